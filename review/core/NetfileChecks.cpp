// What keeps a return from being filed over NETFILE, and the entries filing
// needs complete.
#include <string>

#include "engine/model/Engine.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Builds a T2209 field name such as line1_country2; columns are numbered from 0.
std::string countryField(const char* stem, int column) { return stem + std::to_string(column); }

bool EPSSIN() {
  const std::string sin = text("ID", "SIN");
  const bool newcomer = whole("ID", "entry_month") != 0 && whole("ID", "entry_day") != 0;
  // A blank SIN brings no prefix row. Prefixes 01 and 03 are kept from NETFILE only without an
  // entry date, which needs both month and day; 08 and 09 are kept from it with or without one.
  // The email test below stands outside this block, so it runs for a blank SIN too.
  if (!sin.empty()) {
    const std::string prefix = sin.substr(0, 2);
    if ((prefix == "01" || prefix == "03") && !newcomer)
      add_review_list("First two digits of SIN are " + prefix +
                          " (form ID) and you are not a newcomer to Canada (no date of entry on form "
                          "ID). You are not eligible to NETFILE. Please print out your tax return and "
                          "mail it to CRA.",
                      kMailNotice, "SIN", "ID");
    if (prefix == "09" || prefix == "08")
      add_review_list("First two digits of SIN are " + prefix +
                          " (form ID). You are not eligible to NETFILE. Please print out your tax "
                          "return and mail it to CRA.",
                      kMailNotice, "SIN", "ID");
  }
  // An exact comparison: a difference in letter case counts, while two blank fields agree and
  // pass.
  if (text("ID", "email_address") != text("ID", "email_confirm"))
    add_review_list("The confirmation email does not match your email address.", kError, "email_confirm",
                    "ID");
  return true;
}

bool EPSProvince1() {
  const std::string selfEmployed = text("ID", "self_employ_province");
  // A blank field leaves nothing to compare and MJ names no single province, so both are let
  // through before the comparison with the province of December 31.
  if (!selfEmployed.empty() && selfEmployed != "MJ" && selfEmployed != text("ID", "dec31_province"))
    add_review_list("You claimed different province or territory of self-employment than the province or "
                    "territory where you reside on December 31 " +
                        std::to_string(currTaxYear) +
                        ".\nYou are not eligible to NETFILE. Please print out your tax return and mail it "
                        "to CRA.",
                    kMailNotice, "self_employ_province", "ID");
  return true;
}

// Each test reads one pair of fields, but the row leads to the first column 6 box, where the filer
// makes the designation.
bool EPST1170() {
  if (amount("T1170", "line68220") != 0 && amount("T1170", "line68230") == 0)
    add_review_list("You entered line 68220 on form T1170. Please designate eligible amount of gift in column 6.",
                    kError, "mutual_fund_col6_line1", "T1170");
  if (amount("T1170", "line68240") != 0 && amount("T1170", "line68250") == 0)
    add_review_list("You entered line 68240 on form T1170. Please designate eligible amount of gift in column 6.",
                    kError, "bond_col6_line1", "T1170");
  return true;
}

bool EPST778() { return true; }

bool EPST89() {
  if (province() == "AB" && amount("T89", "line3") != 0)
    add_review_list("You are not eligible to NETFILE since you are claiming form T89.  Please print out your tax "
                    "return and mail it to CRA.",
                    kMailNotice, "line3", "T89");
  return true;
}

bool EPST90() {
  const bool exempt = ticked("ID", "taxExempt_income_yes");
  // Any one of the three lines stands for exempt income. The tick on ID and the amounts have to
  // agree, and as the two tests below exclude each other, at most one row is added, leading to the
  // form that lacks its half.
  const bool amounts =
      amount("T90", "line11") != 0 || amount("T90", "line14") != 0 || amount("T90", "line15") != 0;
  if (exempt && !amounts)
    add_review_list("You've selected that you have income that is exempt under the Indian Act on form ID.\nYou "
                    "need to use form T90 to enter the exempt income.",
                    kError, "line1", "T90");
  if (!exempt && amounts)
    add_review_list("You've entered exempt income on form T90.\nYou need to select that you have income that is "
                    "exempt under the Indian Act on form ID.",
                    kError, "taxExempt_income_yes", "ID");
  return true;
}

bool EPST1129() {
  if (province() == "NL" && amount("T1129", "line6") != 0)
    add_review_list("You are not eligible to NETFILE since you are claiming form T1129.  Please print out your "
                    "tax return and mail it to CRA.",
                    kMailNotice, "line6", "T1129");
  return true;
}

// Columns (countries) 0 to 4 with an amount in either line over every copy.
int countriesWith(const char* first, const char* second) {
  int n = 0;
  // A column counts once, whether one or both of its lines have an amount, so the result runs from
  // 0 to 5 and the callers' limit of three is exceeded at 4 or 5. The column position is what
  // counts; the country code is not read.
  for (int d = 0; d < 5; ++d)
    if (sum("T2209", countryField(first, d)) != 0 || sum("T2209", countryField(second, d)) != 0) ++n;
  return n;
}

// Mail notices come first, then the pension reminders, the hint about T2036, and last the tests on
// each copy of T2209. The notices and the hint work on sums over the copies, so their rows carry
// no copy number.
bool EPST2209() {
  if (countriesWith("line1_country", "line2_1_country") > 3)
    add_review_list("You are not eligible to NETFILE since you are claiming non-business foreign income on form "
                    "T2209 for more than three country. Please print out your tax return and mail it to CRA.",
                    kMailNotice, "line12", "T2209");
  if (countriesWith("line4_country", "line5_1_country") > 3)
    add_review_list("You are not eligible to NETFILE since you are claiming business foreign income on form "
                    "T2209 for more than three country. Please print out your tax return and mail it to CRA.",
                    kMailNotice, "line12", "T2209");

  treatyPensionItems();

  int provincial = 0;
  // A column counts when its line1 sum is larger than its line3 sum: 400 against 300 counts, 300
  // against 300 does not. The count only feeds the wording of a single row.
  for (int d = 0; d < 5; ++d)
    if (sum("T2209", countryField("line1_country", d)) > sum("T2209", countryField("line3_country", d)))
      ++provincial;
  if (provincial > 0)
    add_review_list("You might be able to claim provincial foreign tax credit for " + std::to_string(provincial) +
                        " foreign country(s). Use form T2036 for each foreign country to claim the credit.",
                    kReview, "foreign_country", "T2036");

  const int n = copies("T2209");
  for (int c = 0; c < n; ++c) {
    const std::string name = "T2209 (" + std::to_string(c + 1) + ")";
    // Foreign tax needs the matching foreign income on the same copy. The two pairs are tested
    // separately, so one copy can get two rows, each at the missing income line.
    if (copyAmount("T2209", c, "line43100") != 0 && copyAmount("T2209", c, "line43300") == 0)
      add_review_list("You claimed line 43100, non-business income tax paid to a foreign country, on form " + name +
                          ". Please enter line 43300, net foreign non-business income.",
                      kError, "line43300", "T2209", c + 1);
    if (copyAmount("T2209", c, "line43400") != 0 && copyAmount("T2209", c, "line43900") == 0)
      add_review_list("You claimed line 43400, business income tax paid to a foreign country, on form " + name +
                          ". Please enter line 43900, net foreign business income.",
                      kError, "line43900", "T2209", c + 1);
    // Copies with no country yet are not the same country as each other.
    const long long country = static_cast<long long>(copyAmount("T2209", c, "foreign_country"));
    if (country == 0) continue;
    // Each copy is compared with all the others, not just the earlier ones, so two copies for the
    // same country both get a row.
    for (int other = 0; other < n; ++other)
      if (other != c && static_cast<long long>(copyAmount("T2209", other, "foreign_country")) == country)
        add_review_list("Duplicated foreign country found on form T2209.", kError, "foreign_country", "T2209",
                        c + 1);
  }
  return true;
}

bool EPSF141() {
  const double restricted = amount("LOSS", "restrictFarm_thisyear");
  if (restricted != 0 && restricted > amount("T1", "line14100"))
    add_review_list("Restricted farm loss of previous years on form LOSS, cannot exceed line 14100 on form T1, net "
                    "farming income.",
                    kError, "restrictFarm_thisyear", "LOSS");
  return true;
}

bool EPSPriorYear() {
  if (!ticked("APPENDIX", "priorYear") && !ticked("APPENDIX", "NoPriorYear"))
    add_review_list("NETFILE now accepts the current year and up to three prior-year returns. If you intend to "
                    "file more than one of these returns today or within the next two days indicate \"YES\" "
                    "here. Please also tick \"YES\" to this message on EACH prior year return you file. In order "
                    "to accurately assess your returns, please file your returns in order, oldest return "
                    "first.\n(To file prior year return, please use Ledgerline for that year.)",
                    kReview, "priorYear", "APPENDIX");
  return true;
}

bool anyTicked(std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (ticked("T1135", f)) return true;
  return false;
}

// The seven tables have different totals: two for chart1, four for chart4 and three for each of
// the others. EPST1135 sees the tables of Part B only through these names, so a total missing from
// the list would not count towards a completed table.
constexpr const char* kT1135Totals[] = {
    "chart1_year_end_funds_total", "chart1_income_total",         "chart2_year_end_cost_total",
    "chart2_income_total",         "chart2_gain_total",           "chart3_year_end_cost_total",
    "chart3_income_total",         "chart3_gain_total",           "chart4_year_end_cost_total",
    "chart4_income_received_total", "chart4_capital_received_total", "chart4_gain_total",
    "chart5_year_end_cost_total",  "chart5_income_total",         "chart5_gain_total",
    "chart6_year_end_cost_total",  "chart6_income_total",         "chart6_gain_total",
    "chart7_year_end_value_total", "chart7_income_total",         "chart7_gain_total",
};

// Once the form is in use, the tests go from the period, currency and type of filer to the choice
// of method, and that choice decides whether Part A, Part B or both are examined.
bool EPST1135() {
  // The statement is a form the user adds; until then only the question on
  // form ID can point at it.
  if (!inUse("T1135")) {
    if (listed("T1135") && ticked("ID", "foreign_property_yes"))
      add_review_list("You have selected Yes to line 26600 for specified foreign property on form ID. Please "
                      "complete form T1135.",
                      kReview, "foreign_property_yes", "ID");
    return true;
  }
  const long long fromMonth = whole("T1135", "from_month"), fromDay = whole("T1135", "from_day");
  const long long toMonth = whole("T1135", "to_month"), toDay = whole("T1135", "to_day");
  // Zero in any of the four numbers leaves the dates uncompared. Days matter only within the same
  // month: March 15 to March 10 brings the row, and equal dates pass.
  if (fromMonth && fromDay && toMonth && toDay &&
      (fromMonth > toMonth || (fromMonth == toMonth && fromDay > toDay)))
    add_review_list("Taxation year start date can't be greater than taxation year end date on form T1135.", kError,
                    "from_month", "T1135");
  if (ticked("T1135", "currency"))
    add_review_list("Functional currency code on form T1135 can't be used for Netfile. Please print T1135 and "
                    "mail it to CRA.",
                    kError, "currency", "T1135");
  // The order sets which row wins, since the chain adds one at most. A tick for corporation, trust
  // or partnership is reported even if individual is ticked as well; with none of the four ticked,
  // the last branch adds its row.
  if (ticked("T1135", "corporation"))
    add_review_list("Corporation can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.", kError,
                    "corporation", "T1135");
  else if (ticked("T1135", "trust"))
    add_review_list("Trust can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.", kError,
                    "trust", "T1135");
  else if (ticked("T1135", "partnership"))
    add_review_list("Partnership can't use form T1135 for Netfile. Please print T1135 and mail it to CRA.", kError,
                    "partnership", "T1135");
  else if (!ticked("T1135", "individual"))
    add_review_list("Only individual taxpayer can use form T1135 for Netfile. If you don't use form T1135, use "
                    "menu Form->Delete to delete the form.",
                    kError, "individual", "T1135");

  const bool simplified = ticked("T1135", "simplified");
  const bool detailed = ticked("T1135", "detailed");
  // With neither box ticked, both blocks below are skipped, so this row is what tells the filer
  // that a choice is due.
  if (!simplified && !detailed)
    add_review_list("Please check the appropriate box on form T1135; Total Cost of foreign property exceeds "
                    "$100,000 but less than $250,000 OR Total Cost of foreign property is $250,000 or more.",
                    kError, "simplified", "T1135");
  const bool partA = ticked("T1135", "partA"), partB = ticked("T1135", "partB");
  if (simplified && !partA && !partB)
    add_review_list("You have selected total Cost of foreign property exceeds $100,000 but less than $250,000 on "
                    "form T1135. Please select either Part A or Part B.",
                    kError, "partA", "T1135");
  // The four tests are independent, so an empty Part A gives four rows at once.
  if (simplified && partA) {
    if (!anyTicked({"funds", "shares", "indebtedness", "interests", "real_property", "other_property",
                    "property_account"}))
      add_review_list("Part A of form T1135 - at least one type of property must be selected.", kError, "funds",
                      "T1135");
    if (!anyTicked({"simplified_country_code1", "simplified_country_code2", "simplified_country_code3"}))
      add_review_list("Part A of form T1135 - please select at least one country code.", kError,
                      "simplified_country_code1", "T1135");
    // The shown text is tested because a nil amount is to be entered as 0; an amount test would
    // reject that 0.
    if (shown("T1135", "all_income").empty())
      add_review_list("Part A of form T1135 - please enter an amount in the Income from all specified foreign "
                      "property field. If nil enter 0.",
                      kError, "all_income", "T1135");
    if (shown("T1135", "all_disposition").empty())
      add_review_list("Part A of form T1135 - please enter an amount in the Gain/Loss from the disposition from all "
                      "specified foreign property field. If nil enter 0.",
                      kError, "all_disposition", "T1135");
  }
  // The detailed method needs Part B in any case, the simplified one only if partB is ticked. With
  // simplified, partA and partB all ticked, both blocks run.
  if (detailed || (simplified && partB)) {
    bool any = false;
    // Totals are compared with zero, not tested for being positive, so a table holding only a loss
    // counts. Once any is true, the || stops further reads.
    for (const char* total : kT1135Totals) any = any || amount("T1135", total) != 0;
    if (!any)
      add_review_list("Part B of form T1135 - Specified foreign property has been divided into 7 categories. At "
                      "least one row must be fully completed in one of the 7 tables provided.",
                      kError, "chart1_year_end_funds_total", "T1135");
  }
  return true;
}

constexpr ReviewCheck kChecks[] = {
    {"EPSSIN", &EPSSIN},     {"EPSProvince1", &EPSProvince1}, {"EPST1170", &EPST1170},
    {"EPST778", &EPST778},   {"EPST89", &EPST89},             {"EPST90", &EPST90},
    {"EPST1129", &EPST1129}, {"EPST2209", &EPST2209},         {"EPSF141", &EPSF141},
    {"EPSPriorYear", &EPSPriorYear}, {"EPST1135", &EPST1135},
};

}  // namespace

std::span<const ReviewCheck> netfileChecks() { return kChecks; }

void treatyPensionItems() {
  // One of the three APPENDIX amounts is enough to go on; with all of them zero there is no treaty
  // deduction to ask about and no copy is read.
  if (amount("APPENDIX", "line11500_1") == 0 && amount("APPENDIX", "line11500_1_1") == 0 &&
      amount("APPENDIX", "line25600_0") == 0)
    return;
  const int n = copies("T2209");
  for (int c = 0; c < n; ++c)
    if (copyAmount("T2209", c, "line43100") != 0 && copyAmount("T2209", c, "included_in_line25600") == 0)
      add_review_list("You have claimed US and/or other foreign pension income deductions (under tax treaty) on line "
                      "25600 of T1. Please check if you should also enter them on T2209 (" +
                          std::to_string(c + 1) + ").",
                      kReview, "included_in_line25600", "T2209", c + 1);
}

}  // namespace ledger::review
