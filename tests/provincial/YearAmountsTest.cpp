// Each jurisdiction's 2019 amounts, as its 2019 forms print them, held in
// every form that reads one or a sum of them: the 428 form's basic personal
// amount and its disability amount with the worksheet's supplement,
// Schedule 2's limits (the age amount, with Nova Scotia's age supplement;
// the pension amount; the disability amount, and for a spouse under 18 the
// disability amount with the supplement), and form ID's cap of the
// disability amount when the spouse's year makes the spouse an adult. The
// amounts are written here, not read from the program's tables, so a wrong
// amount in a table fails here as a stale one in a form does.
#include <gtest/gtest.h>

#include <string>

#include "engine/field/NumberText.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// The 2019 amounts of one jurisdiction's 428 form, worksheet and Schedule 2.
struct Jurisdiction {
  const char* code;
  double basic;          // line 58040 of a filer with no income
  double age;            // the age amount at its most (Schedule 2 line 59020)
  double pension;        // the pension income amount at its most (line 59050)
  double disability;     // the disability amount (line 59070, an adult)
  double supplement;     // the disability supplement at its most (worksheet, line 58440)
  double withSupplement; // the two together (line 59070, a spouse under 18)
};

const Jurisdiction kJurisdictions[] = {
    {"AB", 19369, 5397, 1491, 14940, 11212, 26152},
    {"BC", 10682, 4791, 1000, 8012, 4674, 12686},
    {"MB", 9626, 3728, 1000, 6180, 3605, 9785},
    {"NB", 10264, 5012, 1000, 8310, 4848, 13158},
    {"NL", 9414, 6009, 1000, 6352, 2989, 9341},
    // Nova Scotia: the basic amount 8,481 with its supplement 3,000, the age
    // amount 4,141 with its supplement 1,465.
    {"NS", 11481, 5606, 1173, 7341, 3449, 10790},
    {"NT", 14811, 7245, 1000, 12011, 4909, 16920},
    {"NU", 16000, 10214, 2000, 13618, 4909, 18527},
    {"ON", 10582, 5166, 1463, 8549, 4987, 13536},
    {"PE", 9160, 3764, 1000, 6890, 4019, 10909},
    {"SK", 16065, 4894, 1000, 9464, 9464, 18928},
};

std::string limitText(const char* line, double limit) {
  return std::string("Line ") + line + " can't be more than $" + formatNumber(limit, 0) + ".";
}

class YearAmounts : public ProvincialTest, public ::testing::WithParamInterface<Jurisdiction> {
 protected:
  void SetUp() override {
    const std::string code = GetParam().code;
    const std::string tax = code + "428", worksheet = code + "428WS", schedule = code + "(S2)";
    bootProvince(code, {"ID", tax.c_str(), worksheet.c_str(), schedule.c_str()});
  }
  std::string form(const char* suffix) const { return std::string(GetParam().code) + suffix; }
  // Refused a dollar above the limit with the message naming it, taken at it.
  void heldTo(const char* line, double limit) {
    const std::string field = std::string("line") + line;
    EXPECT_FALSE(enter(form("(S2)"), field, amountText(limit + 1))) << line;
    EXPECT_EQ(lastAlert(), limitText(line, limit));
    EXPECT_TRUE(enter(form("(S2)"), field, amountText(limit))) << line;
  }
  static std::string amountText(double v) { return fixedText(v, 0); }
};

TEST_P(YearAmounts, SpouseTransferLimitsAreTheJurisdictionsAmounts) {
  const Jurisdiction& c = GetParam();
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  heldTo("59020", c.age);
  heldTo("59070", c.disability);
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2005"));
  heldTo("59070", c.withSupplement);
  // The spouse's year changed to one of 18 or older: the form ID brings the
  // amount down to the adult's limit.
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1960"));
  EXPECT_DOUBLE_EQ(value(form("(S2)"), "line59070"), c.disability);
  // The federal schedule's most, 2,000, is at least every jurisdiction's.
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(value(form("(S2)"), "line59050"), c.pension);
}

// A filer under 18 with no care expenses: the worksheet's whole supplement,
// and the disability amount with it on line 58440.
TEST_P(YearAmounts, DisabilityAmountWithTheWholeSupplement) {
  const Jurisdiction& c = GetParam();
  set("T1WS", "line31600_line1", "8416");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(value(form("428WS"), "line58440_line5"), c.supplement);
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(value(form("428"), "line58440"), c.withSupplement);
}

TEST_P(YearAmounts, BasicPersonalAmount) {
  EXPECT_DOUBLE_EQ(value(form("428"), "line58040"), GetParam().basic);
}

INSTANTIATE_TEST_SUITE_P(Jurisdictions, YearAmounts, ::testing::ValuesIn(kJurisdictions),
                         [](const auto& info) { return std::string(info.param.code); });

// Nova Scotia's worksheet: a filer of 65 with no income takes the age amount
// with its whole supplement and the basic amount with its own, each at most
// their sum, which its labels name.
class NovaScotiaWorksheetAmounts : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NS", {"ID", "NS428", "NS428WS"}); }
  static std::string labelText(const char* field) { return std::string(labelOf(findField(field, "NS428WS")).str()); }
};

TEST_F(NovaScotiaWorksheetAmounts, AmountsWithTheirSupplements) {
  // As the 2019 worksheet prints them: the age amount 4,141 with its
  // supplement 1,465, the basic amount 8,481 with its supplement 3,000, both
  // supplements reduced above 25,000.
  set("T1WS", "line30100_line1", "7494");
  EXPECT_DOUBLE_EQ(value("NS428WS", "line58080_line15"), 5606);
  EXPECT_DOUBLE_EQ(value("NS428WS", "line58040_line9"), 11481);
  EXPECT_DOUBLE_EQ(value("NS428WS", "line58040_line4"), 25000);
  EXPECT_NE(labelText("line58080_line15").find("(maximum $5,606)"), std::string::npos);
  EXPECT_NE(labelText("line58040_line9").find("(maximum $11,481)"), std::string::npos);
}

}  // namespace
}  // namespace ledger::testing
