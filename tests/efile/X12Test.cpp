// Form "X12": the templates' variables and conditions, each worked out from
// copy 0 of the current return's forms when asked. The cases set exactly
// what a variable reads; the answers are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "efile/core/FormX12.h"
#include "storage/WorkBook.h"
#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

// Every case reads the templates' names through var and cond, so a name with no answer fails the
// case at the helper. What those names read is shared state: the engine's current return, the
// platform settings, the work book and the clock. Entries add up within a test, so later
// expectations often rest on values set many lines earlier.
class X12 : public FilingTest {
 protected:
  // The clock and the work book are reached through free functions and not held by the fixture, so
  // a case that changes them has to be undone here. GoogleTest runs this after a failed
  // expectation too. The base teardown comes last.
  void TearDown() override {
    x12::setClock({});
    resetWorkBook();
    FilingTest::TearDown();
  }
  // EXPECT_TRUE is used because the ASSERT macros work only in functions returning void. A missing
  // name is therefore reported and the test goes on; the placeholder text keeps the optional from
  // being read empty and makes the caller's comparison fail visibly as well.
  std::string var(const std::string& name) {
    const std::optional<std::string> v = templateText(name);
    EXPECT_TRUE(v.has_value()) << name;
    return v.value_or("<no such variable>");
  }
  // False stands in for a missing name, so a caller's EXPECT_FALSE would pass on it. The has_value
  // check is what still fails the test then.
  bool cond(const std::string& name) {
    const std::optional<bool> c = templateCondition(name);
    EXPECT_TRUE(c.has_value()) << name;
    return c.value_or(false);
  }
};

// The vector is taken by value, so the caller's list keeps its order. Duplicates stay in, so a
// name listed twice on one side only makes the comparison fail.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(X12, TheTableAnswersExactlyTheNamesOfTheTemplates) {
  // 78 texts: 62 of the return and 16 of T1135. A text added to or dropped from the form's table
  // must be changed here and in the sum below.
  const std::vector<std::string> texts = {
      // product, release and clock
      "productNumLong", "productNum", "productNumXML", "productNumXMLReFile", "productNumT1135", "productNum_2D",
      "serialNum_2D", "releaseDate", "releaseDateXML", "tax_year", "currDate", "currLongDate", "currTime",
      "priorYearReturn",
      // filing state and statements
      "AFRFlag", "SFDCount", "SFDCountXML", "SFDCount_2D", "multiple_jurisdiction", "taxingProvince",
      // identification, address and telephone
      "firstName", "lastName", "birthDate", "language", "canadian_citizen", "election_canada", "income_exempt",
      "telephone", "area_code", "local_number", "care_of_line", "street", "street_2D", "PO_box_2D",
      "same_address", "same_address_2D", "moveDate", "moveDate_2D", "entryDate", "entryDate_2D",
      // marital status and spouse
      "maritalStatus", "spouse_first_name", "spouse_SIN", "spouse_net_income", "spouse_UCCB",
      "spouse_UCCB_repayment", "spouse_self_employed",
      // First Nations and settlement lands
      "BC_aboriginal_lands", "NL_aboriginal_lands", "YT_aboriginal_lands", "YT_first_nation_citizen",
      "YT_first_nation_citizen_2D", "BC_first_nation_citizen", "BC_first_nation_citizen_2D", "NT_first_nation",
      "NT_first_nation_2D", "NT_first_nation1", "NT_first_nation1_2D", "NT_first_nation2",
      "NT_first_nation_citizen_2D",
      // by province
      "aboriginal_lands", "first_nation_citizen_2D",
      // T1135
      "amendedT1135", "indiCodeT1135", "streetT1135", "period_fromT1135", "period_toT1135", "certifier_date",
      "preparer_address", "all_income", "all_disposition", "fundsType", "sharesType", "indebtednessType",
      "interestsType", "realPropertyType", "otherPropertyType", "propertyAccountType"};
  // 62 conditions: 21 of the return, 14 of T1135 and the 27 questions, which run 5, 7, 5, 6 and 4
  // over the groups 1 to 5. With the 78 texts that makes the 140 of the sum.
  const std::vector<std::string> conditions = {
      "IsAFR", "IsSFD", "IsCurrProvince", "IsMultipleJurisdiction", "IsCanadianCitizen", "IsElectionCanada",
      "IsTelephone", "IsMarried", "IsSpouseNetIncome", "IsSpouseUCCB", "IsSpouseUCCBRepay", "IsAboriginalLands",
      "IsBCAboriginalLands", "IsNLAboriginalLands", "IsYTAboriginalLands", "IsYTFirstNationCitizen",
      "IsYTFirstNationID", "IsBCFirstNationCitizen", "IsNTFirstNation", "IsNTFirstNation1", "IsNTFirstNation2",
      // ReFILE questions
      "IsQ1A", "IsQ1B", "IsQ1C", "IsQ1D", "IsQ1E", "IsQ2A", "IsQ2B", "IsQ2C", "IsQ2D", "IsQ2E", "IsQ2F", "IsQ2G",
      "IsQ3A", "IsQ3B", "IsQ3C", "IsQ3D", "IsQ3E", "IsQ4A", "IsQ4B", "IsQ4C", "IsQ4D", "IsQ4E", "IsQ4F", "IsQ5A",
      "IsQ5B", "IsQ5C", "IsQ5D",
      // T1135
      "IsCANAddressT1135", "IsUSAAddressT1135", "IsOTHAddressT1135", "IsForeignPropertyCostCategoryOne",
      "IsForeignPropertyCostCategoryTwo", "IsForeignPropertySimplifiedData", "IsForeignPropertyDetailedData",
      "IsForeignFunds", "IsNonResidentCorporationShare", "IsNonResidentIndebtedness", "IsNonResidentTrustInterest",
      "IsForeignRealProperty", "IsOtherForeignProperty", "IsCanadianHeldForeignProperty"};
  // 83 of the return (ISQ: aside) and 27 questions; 30 of T1135.
  EXPECT_EQ(texts.size() + conditions.size(), 83u + 27u + 30u);
  // Sorting both sides leaves the table free to hold its names in its own order. The sum above
  // can't notice one name swapped for another; this comparison does.
  EXPECT_EQ(sorted(FormX12::textNames()), sorted(texts));
  EXPECT_EQ(sorted(FormX12::conditionNames()), sorted(conditions));

  // A name the table lacks is no variable; a text is never a condition.
  EXPECT_FALSE(templateText("noSuchVariable").has_value());
  // The separation holds in this direction too: IsMarried is a real condition, yet asking for it
  // as a text gives no value rather than a "0" or "1".
  EXPECT_FALSE(templateText("IsMarried").has_value());
  EXPECT_FALSE(templateCondition("street").has_value());
  EXPECT_FALSE(templateCondition("").has_value());
}

// A barcode or template walk asked while no return stands gets no answer.
TEST_F(X12, NothingAnswersWithoutAReturn) {
  // Both names asked for below are in the table, so the empty answers come from the absent return
  // and not from an unknown name.
  resetEngine();
  EXPECT_FALSE(templateText("street").has_value());
  EXPECT_FALSE(templateCondition("IsMarried").has_value());
  noReopenCheck("the engine is reset");
}

TEST_F(X12, ProductReleaseAndClock) {
  // The certification codes are settings; unset, they answer nothing.
  for (const char* code : {"productNum", "productNumLong", "productNumXML", "productNumXMLReFile",
                           "productNumT1135", "productNum_2D"})
    EXPECT_EQ(var(code), "") << code;
  // Four settings feed six variables: kProductNum answers productNum and productNumLong, and
  // kProductNumXML answers productNumXML and productNum_2D.
  platform.setSetting(x12::kProductNum, "A1B2");
  platform.setSetting(x12::kProductNumXML, "C3D4");
  platform.setSetting(x12::kProductNumXMLReFile, "E5F6");
  platform.setSetting(x12::kProductNumT1135, "G7H8");
  EXPECT_EQ(var("productNum"), "A1B2");
  // The long form is filled with blanks to ten characters: four of "A1B2" and six spaces. An unset
  // code stays "" as checked above and is not filled to ten blanks.
  EXPECT_EQ(var("productNumLong"), "A1B2      ");
  EXPECT_EQ(var("productNumXML"), "C3D4");
  EXPECT_EQ(var("productNum_2D"), "C3D4");
  EXPECT_EQ(var("productNumXMLReFile"), "E5F6");
  EXPECT_EQ(var("productNumT1135"), "G7H8");
  // The width is kept even with nothing to show: 37 blanks, not an empty text.
  EXPECT_EQ(var("serialNum_2D"), std::string(37, ' '));
  EXPECT_EQ(var("releaseDate"), "20200315");
  EXPECT_EQ(var("releaseDateXML"), "2020-03-15");
  EXPECT_EQ(var("tax_year"), "2019");

  // A fixed time makes the three clock variables predictable. In std::tm the year counts from 1900
  // and the month from 0, so 2 is March; the single-digit month, day, hour and minute show whether
  // zeros are put in front.
  x12::setClock([] {
    std::tm t{};
    t.tm_year = 2020 - 1900;
    t.tm_mon = 2;  // March
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
  });
  // The short date has a two-digit year, 20 03 07, the long one a four-digit year. The time is
  // hours and minutes with no separator, 09 05.
  EXPECT_EQ(var("currDate"), "200307");
  EXPECT_EQ(var("currLongDate"), "20200307");
  EXPECT_EQ(var("currTime"), "0905");

  // An unticked box answers "" here, not "0".
  EXPECT_EQ(var("priorYearReturn"), "");
  given({{"APPENDIX", "priorYear", "X"}});
  EXPECT_EQ(var("priorYearReturn"), "1");
}

TEST_F(X12, StatementsSentAsFinancialData) {
  // With no statements the XML form already has two digits, "00", while the other two forms give a
  // plain "0".
  EXPECT_EQ(var("SFDCount"), "0");
  EXPECT_EQ(var("SFDCountXML"), "00");
  EXPECT_EQ(var("SFDCount_2D"), "0");
  EXPECT_FALSE(cond("IsSFD"));

  // A farm program statement with its supplementary data counts twice; an
  // employment expenses statement counts when it is sent as such (2).
  given({{"T1273", "netfile", "1"}, {"T1273", "CAIS", "3"}, {"T777", "netfile", "1"}});
  // 2 from T1273, whose CAIS entry of 3 makes it count twice, and 0 from T777, whose code 1 does
  // not count.
  EXPECT_EQ(var("SFDCount"), "2");
  EXPECT_TRUE(cond("IsSFD"));
  given({{"T777", "netfile", "2"}});
  // The T1273 entries still stand, so the changed T777 code adds 1 to the earlier 2.
  EXPECT_EQ(var("SFDCount"), "3");

  // Twelve in all: nine partnership slips more.
  for (int copy = 0; copy < 9; ++copy) given({{"T5013", "netfile", "1", copy}});
  // The 3 from before and one for each of nine T5013 copies, 0 to 8. This count sums over copies,
  // unlike variables that read copy 0 alone. With two digits the three forms agree.
  EXPECT_EQ(var("SFDCount"), "12");
  EXPECT_EQ(var("SFDCountXML"), "12");
  EXPECT_EQ(var("SFDCount_2D"), "12");
  // A statement that reports nothing, or a code of another kind, adds nothing.
  given({{"T5013", "netfile", "", 8}, {"TL2", "netfile", "1"}});
  // Clearing copy 8 takes one away, 12 - 1 = 11, and TL2 with code 1 leaves the count as it is.
  EXPECT_EQ(var("SFDCount"), "11");
}

TEST_F(X12, TheTelephoneSplitsIntoAreaCodeAndNumber) {
  // With no number entered the full variable is ten zeros, but the parts are empty. The zeros are
  // a filler in the answer and are not split into "000" and "0000000".
  EXPECT_EQ(var("telephone"), "0000000000");
  EXPECT_FALSE(cond("IsTelephone"));
  EXPECT_EQ(var("area_code"), "");
  EXPECT_EQ(var("local_number"), "");
  const struct {
    const char* phone;
    const char* area;
    const char* local;
  } cases[] = {{"6135551234", "613", "5551234"}};
  for (const auto& c : cases) {
    given({{"T1", "telephone", c.phone}});
    EXPECT_EQ(var("telephone"), c.phone);
    EXPECT_TRUE(cond("IsTelephone"));
    EXPECT_EQ(var("area_code"), c.area) << c.phone;
    EXPECT_EQ(var("local_number"), c.local) << c.phone;
  }
}

// The entry check refuses these numbers; the variables still never cut
// what is not there.
TEST_F(X12, ATelephoneTheEntryCheckRefusesStillSplitsSafely) {
  noReopenCheck("telephone numbers the entry check refuses");
  const struct {
    const char* phone;
    const char* area;
    const char* local;
  } cases[] = {{"0005551234", "", "5551234"}, {"5551234", "", ""}};
  // An area code of 000 answers "" while the seven digits after it are still given. A number of
  // only seven digits has no part to split off, so both parts are empty, and telephone itself
  // returns the digits as stored.
  for (const auto& c : cases) {
    stored({{"T1", "telephone", c.phone}});
    EXPECT_EQ(var("telephone"), c.phone);
    EXPECT_EQ(var("area_code"), c.area) << c.phone;
    EXPECT_EQ(var("local_number"), c.local) << c.phone;
  }
}

TEST_F(X12, TheIdentificationAsCodes) {
  // Names are cut by characters, an accented letter being one.
  const std::string first = "\xC3\x89" + std::string(30, 'a');  // "Éaaa..." of 31 letters
  given({{"ID", "first_name", first.c_str()}, {"ID", "last_name", "Lee"}});
  // The limit is 30 characters: the accented letter and 29 more, which is 31 bytes in UTF-8. A cut
  // at 30 bytes would lose one more letter, and a cut inside the two-byte letter would leave
  // invalid text.
  EXPECT_EQ(var("firstName"), "\xC3\x89" + std::string(29, 'a'));
  EXPECT_EQ(var("lastName"), "Lee");

  // Nothing is ticked yet, and the unanswered values differ by variable: "0" for citizenship and
  // exempt income, "" for language and the election question. Templates rely on the exact text, so
  // the two are not interchangeable.
  EXPECT_EQ(var("canadian_citizen"), "0");
  EXPECT_TRUE(cond("IsCanadianCitizen"));
  EXPECT_EQ(var("election_canada"), "");
  EXPECT_FALSE(cond("IsElectionCanada"));
  EXPECT_EQ(var("language"), "");
  EXPECT_EQ(var("income_exempt"), "0");
  given({{"ID", "citizen_no", "X"}, {"ID", "election_canada_no", "X"}, {"ID", "language_french", "X"},
         {"ID", "taxExempt_income_yes", "X"}});
  EXPECT_EQ(var("canadian_citizen"), "2");
  EXPECT_EQ(var("election_canada"), "02");
  // The condition holds although the ticked box is the "no": it tells that the question was
  // answered, and the variable tells how.
  EXPECT_TRUE(cond("IsElectionCanada"));
  EXPECT_EQ(var("language"), "2");
  EXPECT_EQ(var("income_exempt"), "1");

  // Dates: the plain one only when whole, its twin always eight digits.
  EXPECT_EQ(var("birthDate"), "");
  given({{"ID", "DOB_year", "1960"}, {"ID", "DOB_month", "4"}, {"ID", "DOB_day", "9"}});
  EXPECT_EQ(var("birthDate"), "1960-04-09");
  stored({{"ID", "move_year", "2018"}});  // a year the entry check refuses
  EXPECT_EQ(var("moveDate"), "");
  // The missing month and day become 00 in the eight-digit twin, 2018 00 00, while the plain date
  // is withheld altogether.
  EXPECT_EQ(var("moveDate_2D"), "20180000");
  EXPECT_EQ(var("entryDate"), "");
  // The case has entered no part of this date, yet the year reads 2019, the tax year. Month and
  // day alone therefore complete it below.
  EXPECT_EQ(var("entryDate_2D"), "20190000");
  given({{"ID", "entry_month", "7"}, {"ID", "entry_day", "1"}});
  EXPECT_EQ(var("entryDate"), "2019-07-01");
  EXPECT_EQ(var("entryDate_2D"), "20190701");

  // The same split as for the dates: the plain variable is empty when unanswered, its twin gives a
  // "0".
  EXPECT_EQ(var("same_address"), "");
  EXPECT_EQ(var("same_address_2D"), "0");
  given({{"ID", "sameAddress_yes", "X"}});
  EXPECT_EQ(var("same_address"), "1");

  EXPECT_EQ(var("taxingProvince"), "");
  resident("ON");
  EXPECT_EQ(var("taxingProvince"), "ON");
  EXPECT_EQ(var("multiple_jurisdiction"), "0");
  EXPECT_EQ(var("AFRFlag"), "0");
  EXPECT_FALSE(cond("IsAFR"));
}

TEST_F(X12, TheStreetLineWithPostOfficeBoxAndRuralRoute) {
  const struct {
    const char* street;
    const char* box;
    const char* route;
    const char* line;
    const char* line2D;
  } cases[] = {
      {"12 Elm St", "45", "3", "12 Elm St PO Box 45 RR 3", "12 Elm St RR 3 PO Box 45"},
      {"", "45", "", "PO Box 45", "PO Box 45"},
      {"", "", "3", "RR 3", "RR 3"},
      {"12 Elm St", "", "", "12 Elm St", "12 Elm St"},
  };
  // Each row sets all three fields, empty ones included, so nothing of the row before remains. The
  // plain line puts the box before the rural route and the 2D line puts it after; a missing part
  // leaves no stray space.
  for (const auto& c : cases) {
    given({{"ID", "street", c.street}, {"ID", "PO_box", c.box}, {"ID", "RR", c.route}});
    EXPECT_EQ(var("street"), c.line) << c.line;
    EXPECT_EQ(var("street_2D"), c.line2D) << c.line;
    EXPECT_EQ(var("PO_box_2D"), *c.box ? "PO Box " + std::string(c.box) : "") << c.line;
  }
}

TEST_F(X12, TheSpouseOfAMarriedReturn) {
  // The spouse's details are entered before the marital status on purpose: they are stored, but
  // the variables hold them back until the return counts as married.
  given({{"ID", "spouse_first_name", "Al"}, {"ID", "spouse_net_income", "20500.5"}});
  EXPECT_FALSE(cond("IsMarried"));
  EXPECT_EQ(var("spouse_first_name"), "");
  EXPECT_EQ(var("spouse_SIN"), "");
  EXPECT_EQ(var("spouse_net_income"), "0");
  EXPECT_FALSE(cond("IsSpouseNetIncome"));
  EXPECT_EQ(var("maritalStatus"), "");

  given({{"ID", "married", "X"}});
  EXPECT_TRUE(cond("IsMarried"));
  EXPECT_EQ(var("maritalStatus"), "1");
  // The first name takes exactly four characters: "Al" gets two blanks, and "Christina" is cut to
  // "Chri" below. An empty name stays "" and is not turned into four blanks.
  EXPECT_EQ(var("spouse_first_name"), "Al  ");
  // A married return with no number entered answers nine zeros, whereas the unmarried one above
  // answered "".
  EXPECT_EQ(var("spouse_SIN"), "000000000");
  // 20500.5 tells the rounding rules apart: half to even would give 20500.
  EXPECT_EQ(var("spouse_net_income"), "20501");  // half away from zero
  EXPECT_TRUE(cond("IsSpouseNetIncome"));
  EXPECT_EQ(var("spouse_UCCB"), "0");
  EXPECT_FALSE(cond("IsSpouseUCCB"));
  given({{"ID", "spouse_first_name", "Christina"}, {"ID", "spouse_SIN", "046454286"}});
  EXPECT_EQ(var("spouse_first_name"), "Chri");
  EXPECT_EQ(var("spouse_SIN"), "046454286");
  given({{"ID", "spouse_first_name", ""}});
  EXPECT_EQ(var("spouse_first_name"), "");
}

// A field a case sets: form, field, value, return.
struct Given {
  const char* form;
  const char* field;
  const char* value;
  // Which return of a couple gets the value, counted from 0, so 1 is the second. Rows that leave
  // it out write to the first.
  int ret = 0;
};

// A union this year of a filer marked otherwise at the end of the year.
struct MarriedCase {
  // One row: what is claimed, and whether IsMarried then holds for a single return and for a
  // couple. The name becomes part of the test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  const char* province;
  bool noSeparation;
  std::vector<Given> entries;
  bool single;
  bool couple;
};

class X12Married : public X12, public ::testing::WithParamInterface<MarriedCase> {};

TEST_P(X12Married, AUnionThisYearCountsByItsClaims) {
  const MarriedCase& c = GetParam();
  resident(c.province);
  // Single is ticked so that the status box can't make the condition true; only the marriage this
  // year and the claims are left to decide it.
  given({{"ID", "single", "X"}, {"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "marriedThisYear", "X"}});
  if (c.noSeparation) given({{"APPENDIX", "No90DaySeparation", "X"}});
  for (const Given& e : c.entries) given({{e.form, e.field, e.value, 0, e.ret}});
  EXPECT_EQ(cond("IsMarried"), c.single);
  // The same entries are asked about twice, first as a single return and then as a couple. The
  // number is put back to 1 so that teardown finds the engine as the test did; the expectations
  // don't stop the test, so that line is reached.
  engine().taxpayerNumber = 2;
  EXPECT_EQ(cond("IsMarried"), c.couple);
  engine().taxpayerNumber = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, X12Married,
    ::testing::Values(
        // Nothing claimed for the spouse.
        MarriedCase{"nothing", "ON", false, {}, false, false},
        // The spouse amount, with an eligible dependant claimed too (so the
        // marital-status indicator stays 0).
        MarriedCase{"spouse_amount",
                    "ON",
                    false,
                    {{"T1", "line30300", "2000"}, {"T1", "line30400", "1000"}},
                    true,
                    false},
        // The province's spouse amount.
        MarriedCase{"provincial_amount", "ON", false, {{"ON428", "line58160", "900"}}, true, false},
        // The spouse amount alone sets the marital-status indicator, which
        // answers for a couple too.
        MarriedCase{"indicator", "ON", false, {{"T1", "line30300", "2000"}}, true, true},
        // Quebec has no such form: another province's amount is not read.
        MarriedCase{"quebec", "QC", false, {{"ON428", "line58160", "900"}}, false, false},
        // Not separated 90 days: the pension split, on either return of a couple.
        // (the split asks for both years of birth and the pension it splits)
        MarriedCase{"split_pension",
                    "ON",
                    true,
                    {{"ID", "DOB_year", "1950"},
                     {"ID", "spouse_DOB_year", "1950"},
                     {"T1032", "lineF", "5000"},
                     {"T1032", "lineG", "5000"}},
                    true,
                    true},
        MarriedCase{"spouse_split_pension",
                    "ON",
                    true,
                    {{"ID", "DOB_year", "1950", 1},
                     {"ID", "spouse_DOB_year", "1950", 1},
                     {"T1032", "lineF", "5000", 1},
                     {"T1032", "lineG", "5000", 1}},
                    false,
                    true},
        MarriedCase{"provincial_transfer", "ON", true, {{"ON428", "line58640", "300"}}, true, false}),
    [](const ::testing::TestParamInfo<MarriedCase>& info) { return std::string(info.param.name); });

TEST_F(X12, FirstNationsAnswersByProvince) {
  EXPECT_EQ(var("YT_first_nation_citizen"), "");
  EXPECT_EQ(var("YT_first_nation_citizen_2D"), "0");
  EXPECT_EQ(var("first_nation_citizen_2D"), "0");
  // Boxes of three jurisdictions are ticked together while no residence is set by this case. The
  // variables that name a province answer from their own boxes regardless.
  given({{"ID", "YT_citizen_no", "X"}, {"ID", "BC_Nisgaa_land_yes", "X"}, {"ID", "NT_first_nation2_yes", "X"}});
  EXPECT_EQ(var("YT_first_nation_citizen"), "2");
  EXPECT_EQ(var("BC_aboriginal_lands"), "1");
  EXPECT_EQ(var("NT_first_nation2"), "1");
  EXPECT_EQ(var("NT_first_nation_citizen_2D"), "1");
  const struct {
    const char* province;
    const char* lands;
    const char* citizen2D;
    bool isLands, isYTCitizen, isNT2;
  } cases[] = {
      {"BC", "1", "0", true, false, false},
      {"YT", "", "2", false, true, false},
      {"NT", "", "1", false, false, true},
      {"ON", "", "0", false, false, false},
  };
  // Only the province of residence changes from row to row; the ticked boxes stay. For YT the
  // general citizen variable gives "2" from the ticked "no", for NT "1" from the second NT
  // question, and for ON "0" because no box applies.
  for (const auto& c : cases) {
    resident(c.province);
    EXPECT_EQ(var("aboriginal_lands"), c.lands) << c.province;
    EXPECT_EQ(var("first_nation_citizen_2D"), c.citizen2D) << c.province;
    EXPECT_EQ(cond("IsAboriginalLands"), c.isLands) << c.province;
    // Although its box stays ticked throughout, the BC condition holds only for the BC resident.
    // The conditions that name a province depend on residence, unlike the texts checked above.
    EXPECT_EQ(cond("IsBCAboriginalLands"), c.isLands) << c.province;
    EXPECT_EQ(cond("IsYTFirstNationCitizen"), c.isYTCitizen) << c.province;
    EXPECT_EQ(cond("IsNTFirstNation2"), c.isNT2) << c.province;
    EXPECT_FALSE(cond("IsNTFirstNation1")) << c.province;
  }
}

TEST_F(X12, TheReFileQuestionsAreTheTickedBoxes) {
  EXPECT_FALSE(cond("IsQ1A"));
  // The keys are the question codes without the "IsQ" of the condition names, so IsQ1A looks for
  // "1A". ISQ takes such a key directly and also answers for "wish", which has no condition in the
  // table.
  thisWorkBook().checkBoxes = {{"wish", "wish"}, {"1A", "1A"}};
  EXPECT_TRUE(cond("IsQ1A"));
  EXPECT_FALSE(cond("IsQ1B"));
  EXPECT_TRUE(FormX12::ISQ("wish"));
  EXPECT_FALSE(FormX12::ISQ("5D"));
}

TEST_F(X12, TheForeignPropertyStatement) {
  // A statement not in use reads empty.
  EXPECT_EQ(var("all_income"), "");
  // No country code counts as another country, as FRA does further on, so one of the three address
  // forms applies even to an empty statement.
  EXPECT_TRUE(cond("IsOTHAddressT1135"));
  EXPECT_FALSE(cond("IsCANAddressT1135"));
  EXPECT_FALSE(cond("IsUSAAddressT1135"));
  given({{"T1135", "country_code", "CAN"}});
  EXPECT_TRUE(cond("IsCANAddressT1135"));
  EXPECT_FALSE(cond("IsOTHAddressT1135"));
  given({{"T1135", "country_code", "FRA"}});
  EXPECT_TRUE(cond("IsOTHAddressT1135"));

  // The cost category follows the simplified box, but the kind of data follows the part boxes:
  // with part B filled the data is detailed even in category one.
  given({{"T1135", "simplified", "X"}, {"T1135", "partB", "X"}});
  EXPECT_TRUE(cond("IsForeignPropertyCostCategoryOne"));
  EXPECT_FALSE(cond("IsForeignPropertySimplifiedData"));
  EXPECT_TRUE(cond("IsForeignPropertyDetailedData"));
  given({{"T1135", "partB", ""}, {"T1135", "partA", "X"}});
  EXPECT_TRUE(cond("IsForeignPropertySimplifiedData"));
  EXPECT_FALSE(cond("IsForeignPropertyDetailedData"));
  stored({{"T1135", "detailed", "X"}});  // both boxes of the pair, which no entry leaves
  EXPECT_TRUE(cond("IsForeignPropertyCostCategoryOne"));
  EXPECT_TRUE(cond("IsForeignPropertyCostCategoryTwo"));
  // Part A is still ticked here, so with both category boxes set the data counts as detailed.
  EXPECT_TRUE(cond("IsForeignPropertyDetailedData"));

  EXPECT_EQ(var("sharesType"), "");
  given({{"T1135", "shares", "X"}, {"T1135", "individualCode2", "X"}, {"T1135", "amended", "X"}});
  EXPECT_EQ(var("sharesType"), "1");
  EXPECT_EQ(var("fundsType"), "");
  EXPECT_EQ(var("indiCodeT1135"), "2");
  EXPECT_EQ(var("amendedT1135"), "1");

  // The categories: a total not 0, or other property described with a country.
  EXPECT_FALSE(cond("IsNonResidentIndebtedness"));
  // A loss is used because the test is for a total other than 0: -40 counts just as 40 would.
  given({{"T1135", "chart3_gain_total", "-40"}});
  EXPECT_TRUE(cond("IsNonResidentIndebtedness"));
  // A description without a country is not enough; the condition turns true only when the country
  // code follows.
  given({{"T1135", "chart6_description", "Gold"}});
  EXPECT_FALSE(cond("IsOtherForeignProperty"));
  given({{"T1135", "chart6_country_code", "CHE"}});
  EXPECT_TRUE(cond("IsOtherForeignProperty"));
  EXPECT_FALSE(cond("IsForeignFunds"));

  // Part A amounts: never entered "", an entered 0 "0".
  EXPECT_EQ(var("all_income"), "");
  // enter is called directly so that its result can be checked: a 0 has to be accepted as an entry
  // for the variable to tell it from a blank.
  EXPECT_TRUE(enter("T1135", "all_income", "0"));
  EXPECT_EQ(var("all_income"), "0");
  EXPECT_TRUE(enter("T1135", "all_disposition", "-1250"));
  EXPECT_EQ(var("all_disposition"), "-1250");

  given({{"T1135", "street", "Main St"}});
  EXPECT_EQ(var("streetT1135"), "Main St");
  given({{"T1135", "street_number", "12"}});
  EXPECT_EQ(var("streetT1135"), "12 Main St");
  given({{"T1135", "preparer_address1", "Suite 4"}, {"T1135", "preparer_address3", "Ottawa"}});
  // The second address line is empty but keeps its separator, hence the two spaces between "Suite
  // 4" and "Ottawa".
  EXPECT_EQ(var("preparer_address"), "Suite 4  Ottawa");

  // Dates only when whole.
  given({{"T1135", "from_month", "1"}});
  EXPECT_EQ(var("period_fromT1135"), "");
  // The case enters no year; the period takes 2019. With only the month given the start date above
  // was still "", and the day completes it.
  given({{"T1135", "from_day", "1"}, {"T1135", "to_month", "12"}, {"T1135", "to_day", "31"}});
  EXPECT_EQ(var("period_fromT1135"), "2019-01-01");
  EXPECT_EQ(var("period_toT1135"), "2019-12-31");
  EXPECT_EQ(var("certifier_date"), "");
}

}  // namespace
}  // namespace ledger::testing
