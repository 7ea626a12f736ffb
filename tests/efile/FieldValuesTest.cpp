// The value methods of form "Field", one table of cases per family, worked
// by hand from the agency's rules: amounts with two decimals, "1" for a
// line that must be seen although its amount is zero, "0" for a line that
// does not apply to the return, and the flags of the condensed return.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "storage/WorkBook.h"
#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

class FieldValues : public FilingTest {
 protected:
  std::string value(const std::string& method) { return FilingTest::value(method, "Field"); }
  bool shownAtZero() const { return condenseFlags().condenseField; }
  bool wholeOne() const { return condenseFlags().condenseFieldP; }
};

TEST_F(FieldValues, PairedLinesShowThatThePairExists) {
  given({{"S3", "line10700", "250"}, {"T90", "line10000", "1234.5"}});
  EXPECT_EQ(value("line10699"), "1");
  EXPECT_TRUE(shownAtZero());
  EXPECT_EQ(value("line10700"), "250.00");
  EXPECT_FALSE(shownAtZero());
  // both lines zero and no partner: the amount, not "0"
  EXPECT_EQ(value("line10999"), "0.00");
  EXPECT_FALSE(shownAtZero());
  EXPECT_EQ(value("line10000"), "1234.50");
  EXPECT_EQ(value("line10019"), "0.00");

  // A partner on another form: the recapture on T1170.
  given({{"T1170", "line68220", "100"}});
  EXPECT_EQ(value("line13199"), "1");
  EXPECT_TRUE(shownAtZero());
  EXPECT_EQ(value("line13200"), "1");
  // T90's partners are read in order, the first non-zero one answering.
  given({{"T90", "line15", "20"}});
  EXPECT_EQ(value("line10026"), "1");
  EXPECT_TRUE(shownAtZero());
}

TEST_F(FieldValues, AStatementMarkedForFilingMakesItsLineExistWithoutAFlag) {
  given({{"T2125", "netfile135", "1"}, {"T3", "box30", "10", 1}});
  EXPECT_EQ(value("line13500"), "1");
  EXPECT_FALSE(shownAtZero());
  EXPECT_EQ(value("line13499"), "1");
  EXPECT_EQ(value("line13700"), "0.00");
  // a T3 slip's capital gains, on the second copy
  EXPECT_EQ(value("line17600"), "1");
  EXPECT_FALSE(shownAtZero());
  given({{"T1", "line13500", "4000"}});
  EXPECT_EQ(value("line13500"), "4000.00");
}

TEST_F(FieldValues, ChoicesTakeTheFirstSetField) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> boxes;  // S3 boxes ticked
    const char* line17900;
  };
  const Case cases[] = {{{}, "0"}, {{{"box2", "X"}}, "2"}, {{{"box3", "X"}, {"box1", "X"}}, "1"}};
  for (const Case& c : cases) {
    for (const char* b : {"box1", "box2", "box3"}) EXPECT_TRUE(enter("S3", b, ""));
    for (const auto& [box, v] : c.boxes) EXPECT_TRUE(enter("S3", box, v));
    EXPECT_EQ(value("line17900"), c.line17900);
  }
  EXPECT_EQ(value("line26600"), "0");
  ASSERT_TRUE(enter("ID", "foreign_property_no", "X"));
  EXPECT_EQ(value("line26600"), "2");
  given({{"APPENDIX", "refundCarry", "X"}});
  EXPECT_EQ(value("line48800"), "1");
}

TEST_F(FieldValues, LinesOfTheProvinceOfResidence) {
  given({{"T1", "line31000", "100"},
         {"T1", "line22300", "75.5"},
         {"T1", "line43700", "900"},
         {"T1", "line43700_QC", "1000"},
         {"T1", "line43800_QC", "12"},
         {"T1", "line44100", "30"},
         {"T1", "line30800", "800"},
         {"T1", "line31200", "90"}});
  struct Case {
    const char* province;
    const char *l31000, *l22300, *l43700, *l43800, *l44100;
  };
  const Case cases[] = {
      {"QC", "0", "75.50", "1000.00", "12.00", "0"},
      {"ON", "100.00", "0", "900.00", "0", "0"},
      {"YT", "100.00", "0", "900.00", "0", "30.00"},
  };
  for (const Case& c : cases) {
    resident(c.province);
    EXPECT_EQ(value("line31000"), c.l31000) << c.province;
    EXPECT_EQ(value("line22300"), c.l22300) << c.province;
    EXPECT_EQ(value("line43700"), c.l43700) << c.province;
    EXPECT_EQ(value("line43800"), c.l43800) << c.province;
    EXPECT_EQ(value("line44100"), c.l44100) << c.province;
  }
  // CPP on self-employment and EI: the T1 line unless the slips report it.
  resident("ON");
  EXPECT_EQ(value("line30800"), "800.00");
  EXPECT_EQ(value("line31200"), "90.00");
  given({{"T4", "box17", "10"}, {"T4", "box55", "5", 1}});
  EXPECT_EQ(value("line30800"), "0");
  EXPECT_EQ(value("line31200"), "0");
  resident("QC");
  EXPECT_EQ(value("line30800"), "0");
  EXPECT_EQ(value("line31200"), "90.00");
}

TEST_F(FieldValues, PpipPremiumsAreHeldToTheYearsMaximum) {
  // 402.39: 0.526 % of the maximum insurable earnings of 76,500.
  given({{"T4", "box55", "300"}, {"T4", "box55", "200", 1}, {"S10", "line54388", "450"}, {"S10", "line19", "500"}});
  resident("QC");
  EXPECT_EQ(value("line31205"), "402.39");
  EXPECT_EQ(value("line31210"), "402.39");
  given({{"S10", "line54388", "100"}, {"S10", "line19", "60.255"}});
  EXPECT_EQ(value("line31205"), "100.00");
  EXPECT_EQ(value("line31210"), "60.26");
  resident("ON");
  EXPECT_EQ(value("line31205"), "0");
  EXPECT_EQ(value("line31210"), "0");
}

TEST_F(FieldValues, OntarioHealthPremiumLines) {
  struct Case {
    const char* province;
    const char *l46500, *l46600, *want46600;
  };
  const Case cases[] = {
      {"ON", "0", "50", "0"}, {"ON", "100", "0", "1"}, {"ON", "100", "50", "50.00"}, {"MB", "100", "50", "0"}};
  for (const Case& c : cases) {
    resident(c.province);
    given({{"T1", "line46500", c.l46500}, {"T1", "line46600", c.l46600}});
    EXPECT_EQ(value("line46600"), c.want46600) << c.province << " " << c.l46500 << " " << c.l46600;
  }
  EXPECT_EQ(value("line46500"), "0");
  resident("ON");
  EXPECT_EQ(value("line46500"), "100.00");
}

TEST_F(FieldValues, ForeignTaxCreditsAreTotalledOverT2209Copies) {
  given({{"T2209", "line43100", "100"}, {"T2209", "line43100", "50.25", 1}, {"T2209", "line43300", "20", 1},
         {"T2209", "line43900", "30"}});
  EXPECT_EQ(value("line43100"), "150.25");
  EXPECT_EQ(value("line43300"), "20.00");
  // filed only with the tax paid of its own column
  EXPECT_EQ(value("line43900"), "0");
  given({{"T2209", "line43400", "5", 1}});
  EXPECT_EQ(value("line43400"), "5.00");
  EXPECT_EQ(value("line43900"), "30.00");
}

TEST_F(FieldValues, GiftLinesNeedTheTotalOfSchedule9) {
  given({{"S9", "line32900", "250"}});
  EXPECT_EQ(value("line32900"), "0");
  given({{"S9", "line34000", "250"}});
  EXPECT_EQ(value("line32900"), "250.00");
  EXPECT_EQ(value("line33300"), "0.00");
}

TEST_F(FieldValues, SpouseAmountsOfSchedule2) {
  given({{"S2", "line10", "100"}});
  // Amounts the schedule's check refuses on the single return the case starts from.
  stored({{"S2", "line35200", "1000"}, {"S2", "line35500", "300"}, {"S2", "line36000", "40"}});
  resident("QC");
  // single: nothing, whatever schedule 2 holds
  for (const char* m : {"line35200", "line35300", "line35500", "line35700", "line36000", "line36100"})
    EXPECT_EQ(value(m), "0") << m;
  ASSERT_TRUE(enter("ID", "married", "X"));
  // Resident 73 days (January 1 to March 14), most income earned outside
  // Canada: a fifth of the year's amounts.
  ASSERT_TRUE(enter("ID", "entry_month", "1"));
  ASSERT_TRUE(enter("ID", "entry_day", "1"));
  ASSERT_TRUE(enter("ID", "departure_month", "3"));
  ASSERT_TRUE(enter("ID", "departure_day", "14"));
  ASSERT_TRUE(enter("APPENDIX", "line52920", "100"));
  ASSERT_TRUE(enter("APPENDIX", "line52930", "900"));
  ASSERT_EQ(num("rateS2", "ID"), 0.2);
  EXPECT_EQ(value("line35200"), "200.00");
  EXPECT_EQ(value("line35500"), "300.00");
  EXPECT_EQ(value("line36000"), "40.00");
  // married Quebec resident with a transfer but no amount on line 36100
  EXPECT_EQ(value("line36100"), "1");
  EXPECT_TRUE(wholeOne());
  given({{"S2", "line36100", "1300"}});
  EXPECT_EQ(value("line36100"), "1300.00");
  EXPECT_FALSE(wholeOne());
}

TEST_F(FieldValues, TheProvincialScheduleTwoAloneCarriesSomeSpouseLines) {
  ASSERT_TRUE(enter("APPENDIX", "line55220", "1"));
  // Amounts the schedule's check refuses without a marital status.
  stored({{"S2", "line35200", "1000"}, {"S2", "line35500", "300"}});
  resident("MB");
  EXPECT_EQ(value("line35500"), "0");
  use("MB(S2)");
  given({{"MB(S2)", "line9", "100"}});
  EXPECT_EQ(value("line35200"), "0");
  EXPECT_EQ(value("line35500"), "300.00");
  // line 36100: the provincial tax form decides when schedule 2 has no transfer
  EXPECT_EQ(value("line36100"), "0");
  use("MB428");
  given({{"MB428", "line58640", "50"}});
  EXPECT_EQ(value("line36100"), "1");
  EXPECT_TRUE(wholeOne());
}

TEST_F(FieldValues, TheProvincialScheduleTwoTotalLine) {
  struct Case {
    const char* province;
    const char* line;
  };
  const Case cases[] = {{"ON", "line8"}, {"SK", "line10"}, {"NS", "line9"}};
  for (const Case& c : cases) {
    resident(c.province);
    const std::string s2 = std::string(c.province) + "(S2)";
    use(s2);
    const FilingAnswer no = dynamic_cast<const FilingLines*>(engine().current().form("Field")->copy(0))->accessor("getProvS2");
    EXPECT_EQ(no.kind, FilingAnswer::Kind::YesNo);
    EXPECT_FALSE(no.yes) << c.province;
    EXPECT_TRUE(enter(s2, c.line, "10"));
    EXPECT_TRUE(dynamic_cast<const FilingLines*>(engine().current().form("Field")->copy(0))->accessor("getProvS2").yes)
        << c.province;
  }
  resident("QC");
  EXPECT_FALSE(dynamic_cast<const FilingLines*>(engine().current().form("Field")->copy(0))->accessor("getProvS2").yes);
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(FieldValues, WorkersBenefitLinesNeedABenefit) {
  given({{"S6", "line38100_no", "X"}, {"S6", "line38106", "1200"}});
  EXPECT_EQ(value("line38100"), "0");
  EXPECT_EQ(value("line38106"), "0");
  given({{"S6", "line42", "500"}});
  EXPECT_EQ(value("line38100"), "2");
  EXPECT_EQ(value("line38101"), "0");
  EXPECT_EQ(value("line38106"), "1200.00");
  EXPECT_EQ(value("line38108"), "0.00");
  EXPECT_FALSE(wholeOne());
  given({{"S6", "line38101_yes", "X"}});
  EXPECT_EQ(value("line38101"), "1");
  EXPECT_EQ(value("line38108"), "1");
  EXPECT_TRUE(wholeOne());
  given({{"S6", "line38108", "75"}});
  EXPECT_EQ(value("line38108"), "75.00");
}

TEST_F(FieldValues, OtherPaymentsDeductionLessWhatItCountsElsewhere) {
  given({{"T1", "line25200", "1000"}, {"APPENDIX", "line11500_1", "300"}});
  EXPECT_EQ(value("line25200"), "700.00");
  stored({{"LOSS", "farm_thisyear", "800"}});  // above the losses listed, which the case leaves out
  EXPECT_EQ(value("line25200"), "0.00");
}

TEST_F(FieldValues, DirectDepositGoesIntoTheBarcodeOnly) {
  use("T1-DD");
  given({{"T1-DD", "line460", "12345"}, {"T1-DD", "line471", "54321"}});
  EXPECT_EQ(value("line460"), "");
  EXPECT_EQ(value("line471"), "54321");
  EXPECT_EQ(value("line492"), "");
  thisWorkBook().in2D = true;
  EXPECT_EQ(value("line460"), "12345");
  thisWorkBook().in2D = false;
  given({{"T1-DD", "line492_same_CCTB_account", "X"}});
  EXPECT_EQ(value("line492"), "1");
}

}  // namespace
}  // namespace ledger::testing
