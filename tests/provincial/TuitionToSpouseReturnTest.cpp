// A married student's tuition transfer on a couple's two returns, worked out
// by every program form: the student (the spouse's return) has no income and
// a T2202 of 6,000 of fees over 8 part-time months; the principal earns
// 60,000. Her Schedule 11: no room for a claim (taxable income 0), at most
// the lesser of 6,000 and 5,000 transferable, so line 17 is 5,000; she
// transfers 5,000 (line 32700) and carries 6,000 - 5,000 = 1,000 forward.
// Left as it comes, the box beside line 32700 (and beside line 59200 of the
// provincial schedule) sends the transfer to the spouse; ticked, to a parent
// or grandparent, whose return this file does not hold.
#include "tests/provincial/ProvincialFixture.h"

#include <string>

namespace ledger::testing {
namespace {

constexpr int kStudent = 1;

class TuitionToSpouse : public ProvincialReturnTest {
 protected:
  void coupleIn(const char* code, const char* earnings = "60000") {
    resident(code, 0);
    resident(code, kStudent);
    ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
    ASSERT_TRUE(enter("ID", "married", "X", 0, kStudent));
    couple();
    EXPECT_TRUE(enter("T4", "box14", earnings, 0, 0));
    engine().currTaxpayer = kStudent;
    ASSERT_TRUE(enter("T2202", "tuition1", "6000", 0, kStudent));
    ASSERT_TRUE(enter("T2202", "partTime1", "8", 0, kStudent));
    ASSERT_DOUBLE_EQ(value("S11", "line17", kStudent), 5000);
    ASSERT_TRUE(enter("S11", "line32700", "5000", 0, kStudent));
    EXPECT_DOUBLE_EQ(value("S11", "line19", kStudent), 1000);
    engine().currTaxpayer = 0;
  }
  void designateParent(bool federal, bool provincial, const std::string& s11) {
    engine().currTaxpayer = kStudent;
    EXPECT_TRUE(enter("S11", "line32700_1", federal ? "X" : "", 0, kStudent));
    if (!s11.empty()) {
      EXPECT_TRUE(enter(s11, "line59200_1", provincial ? "X" : "", 0, kStudent));
    }
    engine().currTaxpayer = 0;
  }
};

// Nova Scotia: 6,000 of fees and 8 x 60 of part-time education amount give
// 6,480, of which 5,000 may go over; she transfers 5,000 on both schedules.
// The spouse's Schedule 2 takes the federal 5,000 (line 36000 and, with no
// income of hers left after her basic amount, all of it on line 10 and T1
// line 32600: 5,000 x 15 % = 750 of federal credit), and NS(S2) the
// provincial 5,000 (line 9, NS428 line 58640: 5,000 x 8.79 % = 439.50).
TEST_F(TuitionToSpouse, AMarriedStudentsFederalTransferReachesTheSpousesReturn) {
  coupleIn("NS");
  engine().currTaxpayer = kStudent;
  ASSERT_TRUE(enter("NS(S11)", "line59200", "5000", 0, kStudent));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 5000);
  EXPECT_DOUBLE_EQ(value("S2", "line10"), 5000);
  EXPECT_DOUBLE_EQ(value("T1", "line32600"), 5000);
  EXPECT_DOUBLE_EQ(value("NS(S2)", "line59090"), 5000);
  EXPECT_DOUBLE_EQ(value("NS(S2)", "line9"), 5000);
  EXPECT_DOUBLE_EQ(value("NS428", "line58640"), 5000);
  const double federalCredits = value("T1", "line35000");
  const double provincialCredits = value("NS428", "line58840");

  // Designated to a parent on both schedules, neither transfer is the
  // spouse's: 750 of federal and 439.50 of provincial credit less.
  designateParent(true, true, "NS(S11)");
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 0);
  EXPECT_DOUBLE_EQ(value("T1", "line32600"), 0);
  EXPECT_DOUBLE_EQ(value("NS428", "line58640"), 0);
  EXPECT_NEAR(federalCredits - value("T1", "line35000"), 750, 0.005);
  EXPECT_NEAR(provincialCredits - value("NS428", "line58840"), 439.50, 0.005);
  // Her carry-forward is the same either way: the transfer left her return.
  EXPECT_DOUBLE_EQ(value("S11", "line19", kStudent), 1000);
}

// Every jurisdiction whose schedule 11 has a transfer reads its box as the
// federal schedule reads its own: empty, the spouse takes the transfer
// (2,000 provincial, within every schedule's maximum for these fees);
// ticked, the spouse takes none of it, whatever the other box says.
struct Jurisdiction {
  const char* code;
  const char* tuitionLine;  // of XX(S2)
};

class TuitionToSpouseEverywhere : public TuitionToSpouse, public ::testing::WithParamInterface<Jurisdiction> {};

TEST_P(TuitionToSpouseEverywhere, OneMeaningOfTheBoxOnBothSchedules) {
  const Jurisdiction& j = GetParam();
  coupleIn(j.code);
  const std::string s11 = std::string(j.code) + "(S11)", s2 = std::string(j.code) + "(S2)";
  engine().currTaxpayer = kStudent;
  ASSERT_TRUE(enter(s11, "line59200", "2000", 0, kStudent));
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 5000);
  EXPECT_DOUBLE_EQ(value(s2, j.tuitionLine), 2000);
  designateParent(true, true, s11);
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 0);
  EXPECT_DOUBLE_EQ(value(s2, j.tuitionLine), 0);
  // Each box sends its own schedule's transfer: a schedule reading the
  // other's box would move both.
  designateParent(true, false, s11);
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 0);
  EXPECT_DOUBLE_EQ(value(s2, j.tuitionLine), 2000);
  designateParent(false, true, s11);
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 5000);
  EXPECT_DOUBLE_EQ(value(s2, j.tuitionLine), 0);
  designateParent(false, false, s11);
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 5000);
  EXPECT_DOUBLE_EQ(value(s2, j.tuitionLine), 2000);
}

INSTANTIATE_TEST_SUITE_P(Jurisdictions, TuitionToSpouseEverywhere,
                         ::testing::Values(Jurisdiction{"AB", "line59090"}, Jurisdiction{"BC", "line59090"},
                                           Jurisdiction{"MB", "line59090"}, Jurisdiction{"NB", "line59090"},
                                           Jurisdiction{"NL", "line59090"}, Jurisdiction{"NS", "line59090"},
                                           Jurisdiction{"NT", "line59090"}, Jurisdiction{"NU", "line59090"},
                                           Jurisdiction{"PE", "line59090"}, Jurisdiction{"YT", "line59090"}),
                         [](const auto& info) { return std::string(info.param.code); });

// Where the province has no transfer of its own (Ontario), only the federal
// one goes over.
TEST_F(TuitionToSpouse, OntarioTakesTheFederalTransferAlone) {
  coupleIn("ON");
  EXPECT_DOUBLE_EQ(value("S2", "line36000"), 5000);
  EXPECT_DOUBLE_EQ(value("T1", "line32600"), 5000);
  designateParent(true, false, "");
  EXPECT_DOUBLE_EQ(value("T1", "line32600"), 0);
}

}  // namespace
}  // namespace ledger::testing
