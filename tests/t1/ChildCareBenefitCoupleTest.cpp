// The universal child care benefit of a married couple whose two returns
// both hold RC62 amounts: one return claims it, the same one whichever
// return was worked out first, so the couple's file reopens as it was saved.
#include "tests/t1/T1Fixture.h"

namespace ledger::testing {
namespace {

using ChildCareBenefitCouple = T1Test;

TEST_F(ChildCareBenefitCouple, ThePrincipalClaimsWhicheverReturnHeldItFirst) {
  struct Case {
    int first;  // the return given its benefit first
  };
  for (const Case c : {Case{0}, Case{1}}) {
    SCOPED_TRACE(c.first);
    boot(registryCalculating({"T1", "ID"}));
    couple();
    for (int ret : {0, 1}) set("ID", "married", "X", 0, ret);
    const char* benefit[] = {"1200", "900"};
    for (int ret : {c.first, 1 - c.first}) set("RC62", "line11700", benefit[ret], 0, ret);
    // The principal's 1,200 is claimed; the spouse's 900 is not, and the
    // spouse's return reads the principal's claim.
    EXPECT_DOUBLE_EQ(t1("line11700", 0), 1200);
    EXPECT_DOUBLE_EQ(t1("line11700", 1), 0);
    EXPECT_DOUBLE_EQ(num("spouse_UCCB", "ID", 0, 1), 1200);
    EXPECT_DOUBLE_EQ(num("spouse_UCCB", "ID", 0, 0), 0);
  }
}

// Without the spouse's return prepared, the spouse's claim entered on ID
// still stops the principal's.
TEST_F(ChildCareBenefitCouple, TheSpousesEnteredClaimStopsASingleReturns) {
  set("ID", "married", "X");
  ASSERT_TRUE(enter("ID", "spouse_UCCB", "900"));
  set("RC62", "line11700", "1200");
  EXPECT_DOUBLE_EQ(t1("line11700"), 0);
}

}  // namespace
}  // namespace ledger::testing
