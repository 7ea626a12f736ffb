// Batch work holds the cascades back: each field the batch's stores reach
// is calculated once at its end, after the fields it reads, to the same
// figures as the stores made one by one.
#include <gtest/gtest.h>

#include "engine/BatchCascade.h"
#include "engine/Calculations.h"
#include "engine/FieldData.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class BatchCascadeTest : public EngineTest {
 protected:
  void SetUp() override { boot(registerTestForms, testCatalogue()); }
};

// Three slips (1,000, 2,000 and 3,000.25) and 250.50 on line 10400: the sum
// 6,000.25 and the total 6,250.75, each worked out once for the batch where
// the stores one by one work the sum out three times.
TEST_F(BatchCascadeTest, EachReachedFieldIsCalculatedOnceAtTheEnd) {
  copies("SLIP", 3);
  const char* boxes[] = {"1000", "2000", "3000.25"};
  sumRecalculations() = totalRecalculations() = 0;
  {
    BatchCascade batch;
    for (int c = 0; c < 3; ++c) set("SLIP", "box14", boxes[c], c);
    set("TOT", "line10400", "250.50");
    EXPECT_EQ(sumRecalculations(), 0);  // held back until the end
    EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 0);
  }
  EXPECT_EQ(sumRecalculations(), 1);
  EXPECT_EQ(totalRecalculations(), 1);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 6000.25);
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 6250.75);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 2), 6000.50);

  // Outside a batch each store passes its change on at once.
  const std::uint64_t before = calculationsRun();
  set("SLIP", "box14", "500", 1);
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 4750.75);
  EXPECT_GT(calculationsRun(), before);
}

// Two fields that read each other: the batch's end gives up after a few
// rounds and works the rest out as a change outside a batch, whose
// nesting limit stops the cycle and logs it.
TEST_F(BatchCascadeTest, ACycleEndsInTheNestingLimit) {
  noReopenCheck("two fields reading each other have no value to come back to");
  {
    BatchCascade batch;
    set("LOOP", "a", "1");
  }
  EXPECT_EQ(engine().counter, 0);
  bool reported = false;
  for (const auto& l : platform.logLines) reported = reported || l.find("Calculation stopped") == 0;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace ledger::testing
