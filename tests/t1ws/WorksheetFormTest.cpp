// The worksheet as a form: its fields by page, defaults, calculated fields,
// checks and print flag, and the carrying-charge lines that keep an entered
// zero.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "tests/t1ws/WorksheetFixture.h"

namespace ledger::testing {
namespace {

class WorksheetForm : public WorksheetTest {
 protected:
  FormData& sheet(int ret = 0) { return *engine().taxpayer(ret).form("T1WS")->copy(0); }
};

TEST_F(WorksheetForm, DeclaresItsFieldsPageByPageInBothReturns) {
  for (int ret = 0; ret < 2; ++ret) {
    FormBase* type = engine().taxpayer(ret).form("T1WS");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->formNumber, "5000-D1");
    ASSERT_EQ(type->formDatas.size(), 1u);
    FormData& c = sheet(ret);
    ASSERT_EQ(c.fieldCount(), 226u);
    std::map<int, int> perPage;
    for (const FieldData* f : c.fields()) ++perPage[pageNumOf(f)];
    EXPECT_EQ(perPage, (std::map<int, int>{{0, 4}, {1, 54}, {2, 29}, {3, 93}, {4, 6}, {5, 21}, {6, 19}}));
    EXPECT_EQ(nameOf(c.fields().front()), "line31400_line1_1");
    EXPECT_EQ(nameOf(c.fields().back()), "line45200_line16");
  }
  FormData& c = sheet();
  // The expenses list: date, name, GST, description, amount per row.
  EXPECT_NE(c.field("GST16"), nullptr);
  EXPECT_EQ(fieldTypeOf(c.field("amount16")), kMoney);
  EXPECT_EQ(fieldTypeOf(c.field("desc7")), kText);
  // A description without an amount of its own.
  EXPECT_NE(c.field("dividend_desc4"), nullptr);
  EXPECT_EQ(c.field("dividend4"), nullptr);
  EXPECT_EQ(fieldDecOf(c.field("line12100")), 0);
  EXPECT_EQ(fieldTypeOf(c.field("line41000_col3_line4")), kPercent);
}

TEST_F(WorksheetForm, StartsWithTheYearsAmounts) {
  EXPECT_EQ(disp("line23500_line16", "T1WS"), "77,580.00");
  EXPECT_EQ(disp("line30100_line3", "T1WS"), "37,790.00");
  EXPECT_EQ(disp("line31600_line3", "T1WS"), "2,875.00");
  EXPECT_EQ(disp("line45200_line12", "T1WS"), "27,639.00");
  // Political contribution columns: lower bound, rate, credit on the bound.
  EXPECT_DOUBLE_EQ(ws("line41000_col1_line2"), 0);
  EXPECT_DOUBLE_EQ(ws("line41000_col2_line2"), 400);
  EXPECT_DOUBLE_EQ(ws("line41000_col3_line2"), 750);
  EXPECT_DOUBLE_EQ(ws("line41000_col1_line4"), 0.75);
  EXPECT_DOUBLE_EQ(ws("line41000_col2_line4"), 0.5);
  EXPECT_DOUBLE_EQ(ws("line41000_col3_line4"), 0.3333);
  EXPECT_EQ(disp("line41000_col3_line4", "T1WS"), "33.33%");
  EXPECT_DOUBLE_EQ(ws("line41000_col2_line6"), 300);
  EXPECT_DOUBLE_EQ(ws("line41000_col3_line6"), 475);
}

TEST_F(WorksheetForm, EightySixFieldsAreCalculatedEachFromDeclaredSources) {
  FormData& c = sheet();
  std::set<std::string> calculated;
  for (const FieldData* f : c.fields()) {
    const bool hasMethod = c.methods().has(nameOf(f) + "_cal");
    EXPECT_EQ(hasMethod, !sourcesOf(f).srcField.empty()) << nameOf(f);
    if (hasMethod) calculated.insert(nameOf(f));
  }
  EXPECT_EQ(calculated.size(), 86u);
  // Entered lines and constants have no calculation.
  for (const char* entered : {"dividend2", "interest10", "carrying_charge11", "line23500_line16",
                              "amount1", "line3", "line31400_line3", "line31400_line4",
                              "line31600_line2", "line41000_col3_line4", "line45200_line12"})
    EXPECT_EQ(calculated.count(entered), 0u) << entered;
  // Two lines with a default that their calculation replaces.
  EXPECT_EQ(calculated.count("line30100_line3"), 1u);
  EXPECT_EQ(calculated.count("line31600_line3"), 1u);
}

TEST_F(WorksheetForm, AcceptsEveryEntryAndIsNotPrintedAsACopy) {
  FormData& c = sheet();
  for (const char* value : {"-5", "abc", "99999999"}) {
    engine().validValue = value;
    EXPECT_TRUE(c.form_validate(*c.field("line3")));
  }
  EXPECT_EQ(c.printNum(), -1);
  c.Form_Change(*c.field("line3"));
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(WorksheetForm, AnEnteredZeroInTheT691CarryingChargesStaysShownAndPropagates) {
  EXPECT_TRUE(enter("T1WS", "carrying_charge2", "100"));
  ASSERT_DOUBLE_EQ(ws("line22100"), 100);
  // Spoil the total behind the chart's back: only a propagation repairs it.
  setValueOf(findField("line22100", "T1WS", std::string("0"), std::string("0")), "7");
  EXPECT_TRUE(enter("T1WS", "carrying_charge11", "0"));
  EXPECT_EQ(disp("carrying_charge11", "T1WS"), "0.00");
  EXPECT_DOUBLE_EQ(ws("line22100"), 100);  // 0 + 0 + 0 + 100 + 0 + 0

  setValueOf(findField("line22100", "T1WS", std::string("0"), std::string("0")), "7");
  EXPECT_TRUE(enter("T1WS", "carrying_charge12", "0"));
  EXPECT_EQ(disp("carrying_charge12", "T1WS"), "0.00");
  EXPECT_DOUBLE_EQ(ws("line22100"), 100);

  // Other lines blank an entered zero as usual.
  EXPECT_TRUE(enter("T1WS", "interest_expenses", "0"));
  EXPECT_EQ(disp("interest_expenses", "T1WS"), "");
}

}  // namespace
}  // namespace ledger::testing
