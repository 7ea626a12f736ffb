// Form "ID": fields, start values, entry checks and calculations.
#include "forms/federal/FormID.h"

#include <algorithm>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Couple.h"
#include "engine/model/Dates.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

namespace {

constexpr bool kSpouse = true;

// The questions the page asks once for each group of exclusive boxes.
constexpr BoxGroup kSameAddress{"Is your home address the same as your mailing address?"};
constexpr BoxGroup kLanguage{"Your language of correspondence"};
// The year is written out here, as in the other questions and many row labels, and does not follow
// currTaxYear. When the tax year moves, these texts have to be changed along with it. The six
// boxes of this group are labelled 1 to 6, the same numbers checkMSEntry uses for the saved
// status.
constexpr BoxGroup kMaritalStatus{"Your marital status on December 31, 2019"};
constexpr BoxGroup kYukonLand{"Did you reside on Yukon First Nation settlement land on December 31, 2019?"};
constexpr BoxGroup kYukonCitizen{"Are you a citizen of a Yukon First Nation?"};
constexpr BoxGroup kInuitLand{"Did you reside on Labrador Inuit Lands on December 31, 2019?"};
constexpr BoxGroup kTlichoLand{"Did you reside in a Tlicho community or on Tlicho lands on December 31, 2019?"};
constexpr BoxGroup kDelineLand{
    "Did you reside on Deline Settlement Lands or in the community of Deline on December 31, 2019?"};
// This follow-up question is a group apart from kDelineLand, so its Yes and No exclude each other
// without touching the boxes of the question before it.
constexpr BoxGroup kDelineCitizen{
    "If yes, are you a Deline First Nation (DFN) Citizen represented by the Deline Got'ine Government?"};
constexpr BoxGroup kNisgaaLand{"Did you reside on Nisga'a Lands on December 31, 2019?"};
constexpr BoxGroup kNisgaaCitizen{"Are you a citizen of the Nisga'a Nation?"};
constexpr BoxGroup kCitizen{"Are you a Canadian citizen?"};
// The pieces are joined into one string with nothing between them, so each piece but the last has
// to end in a blank.
constexpr BoxGroup kElections{
    "As a Canadian citizen, do you authorize the Canada Revenue Agency to give your name, address, "
    "date of birth and citizenship to Elections Canada to update the National Register of "
    "Electors?"};
constexpr BoxGroup kForeignProperty{
    "Did you own or hold specified foreign property where the total cost amount of all such "
    "property, at any time in 2019, was more than CAN$100,000?"};

// The Yukon First Nations by their number; numbers 11005 and 11008 have no name.
constexpr Choice kYukonFirstNations[] = {
    {"11001", "11001 Carcross/Tagish"},
    {"11002", "11002 Champagne and Aishihik"},
    {"11003", "11003 Kluane"},
    {"11004", "11004 Kwanlin Dun"},
    {"11006", "11006 Little Salmon/Carmacks"},
    {"11007", "11007 Nacho Nyak Dun"},
    {"11009", "11009 Selkirk"},
    {"11010", "11010 Ta\u2019an Kw\u00e4ch\u2019\u00e4n"},
    {"11011", "11011 Teslin Tlingit"},
    {"11012", "11012 Tr\u2019ond\u00ebk Hw\u00ebch\u2019in"},
    {"11013", "11013 Vuntut Gwitchin"},
};

// The fields of ID, page by page (page 0: worked out and kept, shown on no page).
const FieldSpec kFields[] = {
    // On no page: proration, the province copy and the filing status.
    rows::number("arrive", 0),
    rows::number("leave", 0),
    rows::number("diff", 0),
    rows::number("rate", 0, nullptr, "10", "1"),
    rows::spouse(rows::number("rateSpouse", 0, nullptr, "10", "1")),
    rows::number("rateS2", 0, nullptr, "10", "1"),
    rows::spouse(rows::money("spouse_net_income_1", 0)),
    rows::money("adjusted_spouse_UCCB", 0),
    rows::text("dec31_province_internal", 0),
    rows::text("returnNetfiled", 0),
    rows::text("returnAmended", 0),
    rows::text("returnReNetfiled", 0),
    rows::text("T1135Netfiled", 0),
    rows::text("T1135Amended", 0),
    rows::text("T1135ReNetfiled", 0),
    rows::text("ReFile", 0),
    rows::text("AFRFlag", 0),
    rows::text("AFRDate", 0),
    rows::money("spouse_net_income_TOSI", 0),

    // Page 1: identification.
    rows::name("first_name", 1, "First name and initial").under("Identification"),
    rows::name("last_name", 1, "Last name"),
    rows::street("street", 1, "Mailing address: Apt No. - Street No. Street name"),
    rows::text("PO_box", 1, "PO Box"),
    rows::text("RR", 1, "RR (rural route)"),
    rows::city("city", 1, "City"),
    rows::text("prov", 1, "Prov./Terr.").among(provinceChoices()),
    rows::postalCode("postal_code", 1, "Postal code"),
    rows::email("email_address", 1, "Enter an email address").under("Email address"),
    rows::email("email_confirm", 1, "Confirm the email address"),
    rows::provinceCode("dec31_province", 1, "Enter your province or territory of residence on December 31, 2019").under("Residence information"),
    rows::box("sameAddress_yes", 1, "Home address same as mailing address: yes").answers(kSameAddress, "Yes"),
    rows::box("sameAddress_no", 1, "Home address same as mailing address: no").answers(kSameAddress, "No"),
    rows::date("move_year", kYear, 1, "If you moved in 2019, enter the date of your move: year"),
    rows::date("move_month", kMonth, 1, "If you moved in 2019, enter the date of your move: month"),
    rows::date("move_day", kDay, 1, "If you moved in 2019, enter the date of your move: day"),
    rows::provinceCode("curr_province", 1, "Enter the province or territory where you currently reside if it is not the same as your mailing address"),
    rows::provinceOrMJ("self_employ_province", 1, "If you were self-employed in 2019, enter the province or territory of self-employment"),
    rows::date("entry_month", kMonth, 1, "If you became a resident of Canada in 2019, enter the date of entry: month"),
    rows::date("entry_day", kDay, 1, "If you became a resident of Canada in 2019, enter the date of entry: day"),
    rows::date("departure_month", kMonth, 1, "If you ceased to be a resident of Canada in 2019, enter the date of departure: month"),
    rows::date("departure_day", kDay, 1, "If you ceased to be a resident of Canada in 2019, enter the date of departure: day"),
    rows::sin("SIN", 1, "Enter your social insurance number (SIN)").under("Your social insurance number, date of birth and language"),
    rows::date("DOB_year", kYear, 1, "Enter your date of birth: year"),
    rows::date("DOB_month", kMonth, 1, "Enter your date of birth: month"),
    rows::date("DOB_day", kDay, 1, "Enter your date of birth: day"),
    rows::box("language_english", 1, "Language of correspondence: English").answers(kLanguage, "English"),
    rows::box("language_french", 1, "Language of correspondence: French").answers(kLanguage, "Fran\u00e7ais"),
    rows::box("married", 1, "Marital status on December 31: married").under("Marital status").answers(kMaritalStatus, "1 Married"),
    rows::box("common_law", 1, "Marital status on December 31: living common-law").answers(kMaritalStatus, "2 Living common-law"),
    rows::box("widowed", 1, "Marital status on December 31: widowed").answers(kMaritalStatus, "3 Widowed"),
    rows::box("divorced", 1, "Marital status on December 31: divorced").answers(kMaritalStatus, "4 Divorced"),
    rows::box("separated", 1, "Marital status on December 31: separated").answers(kMaritalStatus, "5 Separated"),
    rows::box("single", 1, "Marital status on December 31: single").answers(kMaritalStatus, "6 Single"),
    rows::spouse(rows::sin("spouse_SIN", 1, "Enter their SIN")).under("Information about your spouse or common-law partner (if you ticked box 1 or 2 above)"),
    rows::spouse(rows::spouseName("spouse_first_name", 1, "Enter their first name")),
    rows::spouse(rows::date("spouse_DOB_year", kYear, 1, "Their date of birth: year")),
    rows::spouse(rows::date("spouse_DOB_month", kMonth, 1, "Their date of birth: month")),
    rows::spouse(rows::date("spouse_DOB_day", kDay, 1, "Their date of birth: day")),
    rows::spouse(rows::money("spouse_net_income", 1, "23600 Enter their net income for 2019 to claim certain credits")),
    rows::spouse(rows::money("spouse_UCCB", 1, "11700 Enter the amount of universal child care benefit (UCCB) from line 11700 of their return")),
    rows::spouse(rows::money("spouse_UCCB_repayment", 1, "21300 Enter the amount of UCCB repayment from line 21300 of their return")),
    rows::text("spouse_self_employed", 1, "Tick this box if they were self-employed in 2019").tick(),
    rows::date("deceased_year", kYear, 1, "Enter the date of death: year").under("If this return is for a deceased person"),
    rows::date("deceased_month", kMonth, 1, "Enter the date of death: month"),
    rows::date("deceased_day", kDay, 1, "Enter the date of death: day"),
    // Page 2: residency and questions.
    rows::box("YT_first_nation_yes", 2, "Resided on Yukon First Nation settlement land: yes").under("Yukon First Nations").answers(kYukonLand, "Yes").onlyIn("YT"),
    rows::box("YT_first_nation_no", 2, "Resided on Yukon First Nation settlement land: no").answers(kYukonLand, "No").onlyIn("YT"),
    rows::box("YT_citizen_yes", 2, "Citizen of a Yukon First Nation: yes").answers(kYukonCitizen, "Yes").onlyIn("YT"),
    rows::box("YT_citizen_no", 2, "Citizen of a Yukon First Nation: no").answers(kYukonCitizen, "No").onlyIn("YT"),
    rows::text("YT_first_nation_name", 2, "Name of the Yukon First Nation").onlyIn("YT"),
    rows::text("YT_first_nation_ID", 2, "Enter the number of the Yukon First Nation").among(kYukonFirstNations).onlyIn("YT"),
    rows::box("NL_Inuit_land_yes", 2, "Resided on Labrador Inuit Lands: yes").under("Newfoundland and Labrador: Labrador Inuit Lands").answers(kInuitLand, "Yes").onlyIn("NL"),
    rows::box("NL_Inuit_land_no", 2, "Resided on Labrador Inuit Lands: no").answers(kInuitLand, "No").onlyIn("NL"),
    rows::box("NT_first_nation_yes", 2, "Resided in a Tlicho community or on Tlicho lands: yes").under("Northwest Territories: Tlicho and Deline lands").answers(kTlichoLand, "Yes").onlyIn("NT"),
    rows::box("NT_first_nation_no", 2, "Resided in a Tlicho community or on Tlicho lands: no").answers(kTlichoLand, "No").onlyIn("NT"),
    rows::box("NT_first_nation1_yes", 2, "Resided on Deline Settlement Lands or in the community of Deline: yes").answers(kDelineLand, "Yes").onlyIn("NT"),
    rows::box("NT_first_nation1_no", 2, "Resided on Deline Settlement Lands or in the community of Deline: no").answers(kDelineLand, "No").onlyIn("NT"),
    rows::box("NT_first_nation2_yes", 2, "Deline First Nation (DFN) Citizen: yes").answers(kDelineCitizen, "Yes").onlyIn("NT"),
    rows::box("NT_first_nation2_no", 2, "Deline First Nation (DFN) Citizen: no").answers(kDelineCitizen, "No").onlyIn("NT"),
    rows::box("BC_Nisgaa_land_yes", 2, "Resided on Nisga'a Lands: yes").under("British Columbia: Nisga'a Lands").answers(kNisgaaLand, "Yes").onlyIn("BC"),
    rows::box("BC_Nisgaa_land_no", 2, "Resided on Nisga'a Lands: no").answers(kNisgaaLand, "No").onlyIn("BC"),
    rows::box("BC_Nisgaa_citizen_yes", 2, "Nisga'a citizen: yes").answers(kNisgaaCitizen, "Yes").onlyIn("BC"),
    rows::box("BC_Nisgaa_citizen_no", 2, "Nisga'a citizen: no").answers(kNisgaaCitizen, "No").onlyIn("BC"),
    rows::box("citizen_yes", 2, "Canadian citizen: yes").under("Elections Canada").answers(kCitizen, "Yes"),
    rows::box("citizen_no", 2, "Canadian citizen: no").answers(kCitizen, "No"),
    rows::box("election_canada_yes", 2, "Authorize the CRA to give information to Elections Canada: yes").answers(kElections, "Yes"),
    rows::box("election_canada_no", 2, "Authorize the CRA to give information to Elections Canada: no").answers(kElections, "No"),
    rows::box("foreign_property_yes", 2, "Owned or held specified foreign property costing more than CAN$100,000: yes").under("Foreign property").answers(kForeignProperty, "Yes"),
    rows::box("foreign_property_no", 2, "Owned or held specified foreign property costing more than CAN$100,000: no").answers(kForeignProperty, "No"),
    rows::box("taxExempt_income_yes", 2, "Tick this box if you had income that is exempt under the Indian Act").under("Indian Act - Exempt income"),
};

// Each row gives a field, the method that works it out and the fields that method reads; a plus
// sign sets a form's name before its field. methods() and add_cal_srcs() both use this table, so a
// method that starts reading another field needs that field added to its row. The proration runs
// as a chain: arrive and leave feed diff, diff feeds rate, then come rateSpouse and rateS2.
const Calc<FormID> kCalcs[] = {
    {"YT_first_nation_name", &FormID::YT_first_nation_name_cal, {"YT_first_nation_ID"}},
    {"arrive", &FormID::arrive_cal, {"entry_month", "entry_day"}},
    {"leave", &FormID::leave_cal, {"departure_month", "departure_day"}},
    {"diff", &FormID::diff_cal, {"arrive", "leave"}},
    {"rate", &FormID::rate_cal, {"diff", "APPENDIX+line52920", "APPENDIX+line52930"}},
    {"rateSpouse", &FormID::rateSpouse_cal, {"rate"}},
    {"rateS2", &FormID::rateS2_cal, {"rateSpouse", "rate"}},
    {"dec31_province_internal", &FormID::dec31_province_internal_cal, {"dec31_province"}},
    {"spouse_SIN", &FormID::spouse_SIN_cal, {"SIN"}},
    {"spouse_first_name", &FormID::spouse_first_name_cal, {"first_name"}},
    {"spouse_DOB_year", &FormID::spouse_DOB_year_cal, {"DOB_year"}},
    {"spouse_DOB_month", &FormID::spouse_DOB_month_cal, {"DOB_month"}},
    {"spouse_DOB_day", &FormID::spouse_DOB_day_cal, {"DOB_day"}},
    {"spouse_net_income", &FormID::spouse_net_income_cal, {"T1+line23600"}},
    {"spouse_net_income_1", &FormID::spouse_net_income_1_cal, {"T1+line23600_1"}},
    {"spouse_net_income_TOSI", &FormID::spouse_net_income_TOSI_cal,
     {"spouse_net_income", "APPENDIX+spouse_split_income"}},
    {"spouse_UCCB", &FormID::spouse_UCCB_cal, {"T1+line11700"}},
    {"spouse_UCCB_repayment", &FormID::spouse_UCCB_repayment_cal, {"T1+line21300"}},
    {"adjusted_spouse_UCCB", &FormID::adjusted_spouse_UCCB_cal,
     {"spouse_UCCB", "spouse_net_income", "spouse_UCCB_repayment"}},
};

// Day of the common era (1 January of year 1 is day 1); only differences count.
double dayOfEra(int year, int month, int day) {
  constexpr std::int64_t kEpochDay = 719163;  // 1 January 1970
  // The added constant cancels out in every subtraction made here, so it cannot change a count of
  // days. Two values may be subtracted only if both came from this function, as arrive and leave
  // do.
  return static_cast<double>(DateSerial(year, month, day).dayNumber + kEpochDay);
}


}  // namespace

// The comparison is made on text, so the code is turned into its digits first.
std::string yukonFirstNationName(int code) {
  const std::string number = std::to_string(code);
  // Every text in the table begins with its number and one blank. For 11001 the pointer moves 5 +
  // 1 = 6 characters on and leaves "Carcross/Tagish"; a row written without that beginning would
  // lose letters of its name.
  for (const Choice& n : kYukonFirstNations)
    if (number == n.value) return n.text + number.size() + 1;  // the name after the number
  // Zero, which stands for no number chosen, ends here too, as do 11005 and 11008.
  return {};
}

// ------------------------------------------------------------------ the copy

void FormID::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

void FormID::init_value() {
  // Two changes of value, so that the proration is worked out once for a new return.
  for (const char* day : {"entry_day", "departure_day"}) {
    if (FieldData* f = field(day)) {
      // On a new return the month is still 0, so this passing 1 does not make a date: arrive_cal
      // and leave_cal need both parts.
      setValueOf(f, "1");
      // The day has to end at 0, which the calculations read as not entered. They then take 1
      // January and 31 December, and diff comes to the whole year.
      setValueOf(f, "0");
    }
  }
  // An entered zero stays shown and always reaches its dependants.
  for (const char* name : {"spouse_net_income", "spouse_UCCB", "spouse_UCCB_repayment"})
    if (FieldData* f = field(name)) noAutoClearOf(f) = true;
}

// Answers false, after a message, when the entry may not stand, and true otherwise. It changes no
// field; what an accepted entry does to the rest of the return is the work of Form_Change.
bool FormID::form_validate(FieldData& f) {
  // The tests look at this text and use `f` only for its name. The fields an entry is compared
  // with are read as they are stored.
  const std::string& entry = checkedEntry();
  const std::string& name = nameOf(f);

  if (name == "SIN" || name == "spouse_SIN") {
    std::string digits = entry;
    // Dashes are taken out of the entry only, so 123-456-789 is compared as 123456789. The stored
    // number is compared as it stands, which relies on its being kept without dashes.
    std::erase(digits, '-');
    // The check works from either side: whichever of the two numbers is being entered is held
    // against the other one on this copy.
    const std::string other = text(name == "SIN" ? "spouse_SIN" : "SIN");
    // An empty entry clears the number; it can equal nothing.
    if (!digits.empty() && digits == other) {
      setMsgBox("Your SIN cannot be same as your spouse's.");
      return false;
    }
  } else if (name == "dec31_province") {
    // Only a couple's file is held to one province; a single return may change it freely.
    // onProvinceChange does the other half by filling the province in on the other return while it
    // is still empty there.
    if (isCouple()) {
      const Value spouseProvince =
          getFieldValue("dec31_province", "ID", std::string("0"), std::to_string(getSavedTaxpayer()));
      // A couple's file started without a province takes one on either
      // return first; from then on the two must agree.
      if (!spouseProvince.text().empty() && entry != spouseProvince.text()) {
        // An empty entry is refused here as well, since "" differs from a province already given.
        setMsgBox("You cannot change province of residence since you have spousal return.");
        return false;
      }
    }
  } else if (name == "spouse_UCCB") {
    const bool partner = !text("married").empty() || !text("common_law").empty();
    if (lines::enteredAmount() != 0 && partner && getFieldValue("line11700", "T1").num() != 0) {
      setMsgBox("Your spouse can't claim UCCB since you've claimed (line 11700 of form T1).");
      return false;
    }
  } else if (name == "DOB_year" || name == "spouse_DOB_year") {
    // An empty entry clears the year; no one filing for 2019 was born later.
    const int year = static_cast<int>(leadingNumber(entry));
    // An empty entry counts as 0 and passes. With a tax year of 2019, 2019 is accepted and 2020 is
    // refused.
    if (year > currTaxYear) {
      setMsgBox(format("A year of birth can't be later than %i.", currTaxYear));
      return false;
    }
  } else if (name == "move_year") {
    // An empty entry clears the year of move.
    const int year = static_cast<int>(leadingNumber(entry));
    // For 2019 this accepts 2019, 2020 and the 0 of an empty entry, and refuses 2018 and 2021.
    if (year != 0 && year != currTaxYear && year != currTaxYear + 1) {
      setMsgBox(format("Year of move can only be %i or %i.", currTaxYear, currTaxYear + 1));
      return false;
    }
  }
  // Fields with no branch above, and entries that passed their branch, are accepted.
  return true;
}

bool spouseDiedInTheYear(int ret) {
  // A single return has no other return to look at, so the answer is given before any date is
  // read.
  if (!FormFrame::isCouple()) return false;
  // The two returns are numbered 0 and 1, so the other one follows directly from `ret`.
  const std::string other = ret == 0 ? "1" : "0";
  const auto date = [&](const char* name) { return getFieldValue(name, "ID", "0", other).num(); };
  return lines::diedInTheYear(date("deceased_year"), date("deceased_month"), date("deceased_day"));
}

// False lets the change stand. True means the boxes were put back, and Form_Change then stops
// before it clears claims, indicators or transfers for a status that was not accepted.
bool FormID::checkMSEntry() {
  if (!isCouple()) return false;
  // The order is part of the logic: a box's position plus 1 is its status number, as in the labels
  // "1 Married" to "6 Single". Moving a name would restore the wrong box.
  static const char* const kBoxes[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
  // The saved status is the tens digit of the work book's number: 23 gives 23 / 10 = 2, then 2 %
  // 10 = 2, which is common_law.
  const int status = (ui().workbookMaritalStatus() / 10) % 10;
  // The survivor's status on December 31 is widowed, or still the couple's
  // until the filer says so: either stands, nothing else.
  if (spouseDiedInTheYear(taxpayer() ? taxpayer()->index : returnIndex())) {
    // `ticked` counts the boxes that are filled in, `allowed` those among them that a survivor may
    // have.
    int ticked = 0, allowed = 0;
    for (int i = 0; i < 6; ++i) {
      if (text(kBoxes[i]).empty()) continue;
      ++ticked;
      // Status 3 is widowed. With a saved status of 1, a tick at widowed or married counts as
      // allowed and a tick at divorced does not.
      if (i + 1 == 3 || i + 1 == status) ++allowed;
    }
    // Every ticked box has to be an allowed one. With nothing ticked the change is refused too, so
    // removing the only tick brings the saved status back.
    if (ticked > 0 && ticked == allowed) return false;
  }
  MsgBox("You cannot change marital status since you have spousal return.");
  // All six are emptied first, so that the box refused just now does not stay ticked beside the
  // restored one.
  for (const char* box : kBoxes) write("ID", box, "");
  // The range test guards the index: a digit of 0, 7, 8 or 9 matches no box and leaves all six
  // empty.
  if (status >= 1 && status <= 6) write("ID", kBoxes[status - 1], "X");
  return true;
}

void FormID::write(const std::string& form, const std::string& field, const std::string& value) const {
  const Taxpayer* t = taxpayer();
  // The return is the one this copy belongs to, not whichever is current; returnIndex() serves
  // when no taxpayer is attached.
  const int ret = t ? t->index : returnIndex();
  // setFieldValue takes value, field, form, the reverse of this method's own order. All are
  // strings, so a mix-up would still compile.
  setFieldValue(value, field, form, std::string("0"), std::to_string(ret));
}

std::string FormID::text(const std::string& name) const {
  const FieldData* f = field(name);
  // A name the form does not have reads as empty, just like a field left blank, so a misspelled
  // name gives no error.
  return f ? valueOf(f) : std::string();
}

double FormID::number(const std::string& name) const {
  const FieldData* f = field(name);
  // A field that does not exist counts as 0, the same as one without an entry.
  return f ? numValueOf(f) : 0;
}

// -------------------------------------------------------------- calculations

void FormID::YT_first_nation_name_cal() {
  // The name is stored even when it is empty, so clearing the number, or giving one without a
  // name, also removes the name shown before.
  storeText(yukonFirstNationName(wholeOrZero(fieldNumber("YT_first_nation_ID"))));
}

void FormID::arrive_cal() {
  const int month = static_cast<int>(fieldNumber("entry_month"));
  const int day = static_cast<int>(fieldNumber("entry_day"));
  // A month without a day, or a day without a month, is treated as no date of entry: residence
  // then starts on 1 January.
  if (month != 0 && day != 0)
    store(dayOfEra(currTaxYear, month, day));
  else
    store(dayOfEra(currTaxYear, 1, 1));
}

void FormID::leave_cal() {
  const int month = static_cast<int>(fieldNumber("departure_month"));
  const int day = static_cast<int>(fieldNumber("departure_day"));
  // Half a date of departure is ignored in the same way, and residence runs to 31 December.
  if (month != 0 && day != 0)
    store(dayOfEra(currTaxYear, month, day));
  else
    store(dayOfEra(currTaxYear, 12, 31));
}

// An entry on 1 July 2019 with no departure gives 183 days between the two dates, and 183 + 1 =
// 184 days of residence. With neither date given, 2019 comes to 364 + 1 = 365.
void FormID::diff_cal() {
  // Days of residence, both ends counted.
  const double d = fieldNumber("leave") - fieldNumber("arrive");
  // A departure before the entry gives 0, so the proration cannot turn negative.
  if (d > 0)
    store(d + 1);
  else
    storeText("0");
}

void FormID::rate_cal() {
  // Newcomers' income earned in and outside Canada: 90 % or more in Canada
  // gives the whole-year amounts.
  const double inCanada = fieldNumber("line52920", "APPENDIX");
  const double outside = fieldNumber("line52930", "APPENDIX");
  // This also keeps the division below from having a zero divisor. Without income on these two
  // lines the rate is 1 whatever the dates say, so part-year dates alone do not reduce it.
  if (inCanada + outside <= 0) {
    storeText("1");
  } else if (inCanada / (inCanada + outside) >= 0.9) {
    // Incomes of 9,000 in Canada and 1,000 outside give exactly 0.9 and still count as the whole
    // year.
    storeText("1");
  } else {
    // Both ends are counted, as in diff_cal, so that a full year of residence gives exactly 1. A
    // leap year comes to 366 by itself.
    const double daysInYear = dayOfEra(currTaxYear, 12, 31) - dayOfEra(currTaxYear, 1, 1) + 1;
    // With incomes of 5,000 and 5,000 the share is 0.5, so 184 days of residence in 2019 give 184
    // / 365, about 0.504.
    store(fieldNumber("diff") / daysInYear);
  }
}

// Carries `rate` into a field marked as a spouse field, which rateS2_cal tests beside the return's
// own rate.
void FormID::rateSpouse_cal() { store(fieldNumber("rate")); }

void FormID::rateS2_cal() {
  // A couple whose rateSpouse is 0.6 gets 1 here, even if `rate` is 0.5. With rateSpouse at 1, or
  // on a single return, the result is the return's own rate. The exact comparison works because
  // rate_cal stores a plain 1 for the whole-year cases.
  if (isCouple() && fieldNumber("rateSpouse") != 1)
    storeText("1");
  else
    store(fieldNumber("rate"));
}

void FormID::dec31_province_internal_cal() {
  const std::string province = fieldValue("dec31_province").text();
  // This side effect is why the field matters although no page shows it: the table ties it to
  // dec31_province, so a change of province reaches the engine through this calculation. An empty
  // province is passed on as well.
  setResidenceProvince(province);
  storeText(province);
}

// Read and stored as text, since a number would lose leading zeros.
void FormID::spouse_SIN_cal() { storeText(fieldValue("SIN").text()); }

void FormID::spouse_first_name_cal() {
  std::string name = fieldValue("first_name").text();
  // first_name holds the initial too, so only the part before the first blank is kept: "Anne B"
  // becomes "Anne". A name without a blank is kept whole.
  if (const auto blank = name.find(' '); blank != std::string::npos) name.resize(blank);
  storeText(name);
}

void FormID::spouse_DOB_year_cal() {
  const double year = fieldNumber("DOB_year");
  storeWhole(year);
  // In a batch run only the year is stored here, and the Schedule 2 amounts are left alone.
  if (!inBatch()) {
    // The age amounts belong to the return this field is on.
    setLocalTaxpayer();
    // For 2019 a birth year after 1954 sets the age amounts to 0, and one up to 2001 holds the
    // spouse amounts to their caps. So 1960 does both, 1950 only the caps, 2005 only the zeroes,
    // and 0 for no year does both.
    spouse_DOB(static_cast<int>(year));
    // Has to follow setLocalTaxpayer() on every path; an early return between the two would leave
    // the switched taxpayer in place for later work.
    restoreLocalTaxpayer();
  }
}

// Month and day are only copied, because the age tests in spouse_DOB go by the year alone.
void FormID::spouse_DOB_month_cal() { storeWhole(fieldNumber("DOB_month")); }
void FormID::spouse_DOB_day_cal() { storeWhole(fieldNumber("DOB_day")); }
void FormID::spouse_net_income_cal() { store(fieldNumber("line23600", "T1")); }
void FormID::spouse_net_income_1_cal() { store(fieldNumber("line23600_1", "T1")); }

void FormID::spouse_net_income_TOSI_cal() {
  store(fieldNumber("spouse_net_income") + fieldNumber("spouse_split_income", "APPENDIX"));
}

void FormID::spouse_UCCB_cal() { store(fieldNumber("line11700", "T1")); }
void FormID::spouse_UCCB_repayment_cal() { store(fieldNumber("line21300", "T1")); }

void FormID::adjusted_spouse_UCCB_cal() {
  const double uccb = fieldNumber("spouse_UCCB");
  // The repayment is added back to the net income before the comparison.
  const double income = fieldNumber("spouse_net_income") + fieldNumber("spouse_UCCB_repayment");
  // With a UCCB of 1,200, a net income of 700 and a repayment of 100, the limit is 800 and 800 is
  // stored. With an income of 30,000 the full 1,200 stands.
  store(std::min(uccb, income));
}

const MethodTable& FormID::methods() const {
  // Built at the first call and then shared by all copies of the form, so it must hold nothing
  // that belongs to one return.
  static const MethodTable t = methodsOf<FormID>(kCalcs);
  return t;
}

// ------------------------------------------------------------------ the type

void FormIDs::add_cal_srcs() { declareSources<FormID>(*this, kCalcs); }

// The factory is given FormIDs, the form type, and not FormID, the class of a single copy.
LEDGER_FORM_FACTORY(FormIDs)

}  // namespace ledger
