// A jurisdiction's year amounts are written once, in its tables, and every
// form that reads one or a sum of them takes it from there: Schedule 2's
// limits (the age amount, with Nova Scotia's age supplement; the pension
// amount; the disability amount, and for a spouse under 18 the disability
// amount with the worksheet's supplement), the 428 form's disability amount
// with that supplement, and Nova Scotia's worksheet caps; and form ID's cap
// of the disability amount when the spouse's year makes the spouse an adult. The expected
// figures are the tables' own amounts, so an amount changed in its table and
// left stale in a form fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/field/NumberText.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Helpers.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/mb/Manitoba.h"
#include "forms/provincial/nb/NewBrunswick.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/ns/NovaScotiaWorksheet.h"
#include "forms/provincial/nt/NorthwestTerritories.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/on/Ontario.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"
#include "forms/provincial/sk/Saskatchewan.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

using prov::Jurisdiction428;
using prov::Worksheet428;

const Worksheet428& novaScotiaFrame() { return prov::novaScotiaWS().frame; }

struct Jurisdiction {
  const char* code;
  const Jurisdiction428& (*form)();
  const Worksheet428& (*worksheet)();
  double ageSupplement;  // added to the worksheet's age amount on Schedule 2
};

const Jurisdiction kJurisdictions[] = {
    {"AB", &prov::alberta428, &prov::albertaWS, 0},
    {"BC", &prov::britishColumbia428, &prov::britishColumbiaWS, 0},
    {"MB", &prov::manitoba428, &prov::manitobaWS, 0},
    {"NB", &prov::newBrunswick428, &prov::newBrunswickWS, 0},
    {"NL", &prov::newfoundland428, &prov::newfoundlandWS, 0},
    {"NS", &prov::novaScotia428, &novaScotiaFrame, prov::kNSAgeSupplement},
    {"NT", &prov::northwestTerritories428, &prov::northwestTerritoriesWS, 0},
    {"NU", &prov::nunavut428, &prov::nunavutWS, 0},
    {"ON", &prov::ontario428, &prov::ontarioWorksheet, 0},
    {"PE", &prov::princeEdwardIsland428, &prov::princeEdwardIslandWS, 0},
    {"SK", &prov::saskatchewan428, &prov::saskatchewanWS, 0},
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
  const Jurisdiction428& j = c.form();
  const Worksheet428& ws = c.worksheet();
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  heldTo("59020", ws.ageMax + c.ageSupplement);
  heldTo("59070", j.disability);
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2005"));
  heldTo("59070", j.disability + ws.supplementMax);
  // The spouse's year changed to one of 18 or older: the form ID brings the
  // amount down to the adult's limit.
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1960"));
  EXPECT_DOUBLE_EQ(value(form("(S2)"), "line59070"), j.disability);
  // The federal schedule's most, 2,000, is at least every jurisdiction's.
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(value(form("(S2)"), "line59050"), j.pensionMax);
}

// A filer under 18 with no care expenses: the worksheet's whole supplement,
// and the disability amount with it on line 58440.
TEST_P(YearAmounts, DisabilityAmountWithTheWholeSupplement) {
  const Jurisdiction& c = GetParam();
  const Jurisdiction428& j = c.form();
  const Worksheet428& ws = c.worksheet();
  set("T1WS", "line31600_line1", "8416");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(value(form("428WS"), "line58440_line5"), ws.supplementMax);
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(value(form("428"), "line58440"), j.disability + ws.supplementMax);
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

TEST_F(NovaScotiaWorksheetAmounts, AmountsWithTheirSupplementsAreTheTablesSums) {
  const double age = prov::novaScotiaWS().frame.ageMax + prov::kNSAgeSupplement;
  const double basic = prov::novaScotia428().basic + prov::kNSSupplement;
  // As the 2019 worksheet prints them: the age amount 4,141 with its
  // supplement 1,465, the basic amount 8,481 with its supplement 3,000, both
  // supplements reduced above 25,000.
  EXPECT_DOUBLE_EQ(age, 5606);
  EXPECT_DOUBLE_EQ(basic, 11481);
  EXPECT_DOUBLE_EQ(prov::kNSSupplementThreshold, 25000);
  set("T1WS", "line30100_line1", "7494");
  EXPECT_DOUBLE_EQ(value("NS428WS", "line58080_line15"), age);
  EXPECT_DOUBLE_EQ(value("NS428WS", "line58040_line9"), basic);
  EXPECT_DOUBLE_EQ(value("NS428WS", "line58040_line4"), prov::kNSSupplementThreshold);
  EXPECT_NE(labelText("line58080_line15").find("(maximum $" + formatNumber(age, 0) + ")"), std::string::npos);
  EXPECT_NE(labelText("line58040_line9").find("(maximum $" + formatNumber(basic, 0) + ")"), std::string::npos);
}

}  // namespace
}  // namespace ledger::testing
