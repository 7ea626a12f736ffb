// The Alberta credit form T89 (the stock savings plan credit within the
// Alberta tax), and the two form types no return registers, T81(IND) and
// T82, calculated on a return that registers them for the test. Figures
// worked out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger {
std::unique_ptr<FormBase> makeFormT81_IND_s();
std::unique_ptr<FormBase> makeFormT82s();
}  // namespace ledger

namespace ledger::testing {
namespace {

class T89 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "T89"}); }
  double t89(const std::string& line) { return value("T89", line); }
};

TEST_F(T89, CreditWithinTheAlbertaTax) {
  const struct {
    const char* credit;
    const char* tax;
    double line3, line4;
  } cases[] = {
      {"500", "2000", 500, 0},
      {"500", "300", 300, 200},
      {"500", "0", 0, 500},
      {"500", "500", 500, 0},
  };
  for (const auto& c : cases) {
    set("AB428", "line61", c.tax);
    EXPECT_TRUE(enter("T89", "line1", c.credit));
    EXPECT_DOUBLE_EQ(t89("line2"), amountOf(c.tax)) << c.tax;
    EXPECT_DOUBLE_EQ(t89("line3"), c.line3) << c.tax;
    EXPECT_DOUBLE_EQ(t89("line4"), c.line4) << c.tax;
  }
  EXPECT_EQ(printNum("T89"), 0);
  province("BC");
  EXPECT_EQ(printNum("T89"), -1);
}

// An Alberta resident with tax of 2,744.95 (employment income of 50,000)
// claims 500: T1 line 47900 takes it; for a resident of British Columbia
// it does not.
TEST_F(ProvincialReturnTest, T89ReachesLine47900ForAnAlbertaResidentOnly) {
  resident("AB");
  slip("50000", "2371.50", "810.00", "7000");
  EXPECT_TRUE(enter("T89", "line1", "500"));
  EXPECT_DOUBLE_EQ(value("T89", "line3"), 500);
  EXPECT_DOUBLE_EQ(t1("line47900"), 500);
  resident("BC");
  EXPECT_DOUBLE_EQ(value("BC479", "line28"), 0);  // no sales tax credit at this income
  EXPECT_DOUBLE_EQ(t1("line47900"), 0);
}

// A move away from Nova Scotia: its credit forms named after their agency
// number go out of use with the province's own forms and keep what they
// worked out there, which a save and reopen (the fixture's) leaves as it is.
// Before, T225 line 6 (the credit not claimed) came back as the whole entry.
TEST_F(ProvincialReturnTest, TheNovaScotiaCreditFormsFollowTheProvince) {
  resident("NS");
  slip("60000", "2748.90", "972.00", "9000");
  ASSERT_TRUE(enter("T225", "line62250", "200000"));
  ASSERT_TRUE(enter("T224", "line62300", "5000"));
  const double left = value("NS428", "line80");
  ASSERT_GT(left, 0);
  EXPECT_DOUBLE_EQ(value("T225", "line3"), left);  // all of the tax left, below 112,500
  EXPECT_DOUBLE_EQ(value("T225", "line6"), 200000 - left);
  EXPECT_DOUBLE_EQ(value("T224", "line3"), 0);  // nothing left after T225
  resident("ON");
  const formlist& list = *engine().taxpayer(0).formList;
  for (const char* form : {"T224", "T225"}) EXPECT_FALSE(list.getFormUsed(list.indexOf(form))) << form;
  EXPECT_DOUBLE_EQ(value("T225", "line6"), 200000 - left);
  EXPECT_DOUBLE_EQ(t1("line47900"), 0);
}

// A resident of British Columbia earning 16,000 (CPP 637.50, of which 18.75
// enhanced, EI 259.20): net income 15,981.25; the sales tax credit is
// 75 − 2 % of 981.25 (19.625).
TEST_F(ProvincialReturnTest, TheSalesTaxCreditReachesLine47900) {
  resident("BC");
  slip("16000", "637.50", "259.20", "500");
  EXPECT_DOUBLE_EQ(t1("line23600"), 15981.25);
  EXPECT_DOUBLE_EQ(value("BC479", "line13"), 55.37);
  EXPECT_DOUBLE_EQ(t1("line47900"), 55.37);
}

// ---------------------------------------------------- unregistered types

class Unregistered : public ProvincialTest {
 protected:
  void SetUp() override {
    boot([](Taxpayer& t) {
      registerAllForms(t);
      t.add_form(makeFormT81_IND_s(), "T81(IND)");
      t.add_form(makeFormT82s(), "T82");
    });
    province("SK");
    // Not in the catalogue: completed directly, as a first use would.
    engine().taxpayer(0).formList->completeDeferred("T81(IND)");
    engine().taxpayer(0).formList->completeDeferred("T82");
  }
  double t82(const std::string& line) { return value("T82", line); }
};

TEST_F(ProvincialReturnTest, TheUnregisteredTypesAreInNoReturn) {
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(engine().taxpayer(r).form("T81(IND)"), nullptr);
    EXPECT_EQ(engine().taxpayer(r).form("T82"), nullptr);
  }
}

TEST_F(Unregistered, T81LineFourIsLineTwoLessLineThree) {
  EXPECT_TRUE(enter("T81(IND)", "line2", "100"));
  EXPECT_TRUE(enter("T81(IND)", "line3", "250"));
  EXPECT_DOUBLE_EQ(value("T81(IND)", "line4"), -150);  // not clamped
  EXPECT_EQ(printNum("T81(IND)"), -1);                  // not a resident of British Columbia
}

TEST_F(Unregistered, T82Lines) {
  EXPECT_TRUE(enter("T82", "line1", "1000"));
  EXPECT_TRUE(enter("T82", "line2", "1000"));   // line 3: 2000
  EXPECT_TRUE(enter("T82", "line4", "6000"));   // line 6: 4000
  EXPECT_TRUE(enter("T82", "line7", "0"));      // line 8: 4000, line 10: 1000
  EXPECT_TRUE(enter("T82", "line9", "500"));    // line 11: −500
  EXPECT_TRUE(enter("T82", "line12", "300"));
  EXPECT_DOUBLE_EQ(t82("line10"), 1000);
  EXPECT_DOUBLE_EQ(t82("line11"), -500);
  EXPECT_DOUBLE_EQ(t82("line17"), 300);
  EXPECT_DOUBLE_EQ(t82("line16"), 2000);
  EXPECT_DOUBLE_EQ(t82("line18"), 2300);  // line 16 plus 300
  // No share entered: the whole.
  EXPECT_DOUBLE_EQ(t82("line20"), 2300);
  EXPECT_TRUE(enter("T82", "line19_1", "1"));
  EXPECT_TRUE(enter("T82", "line19_2", "4"));
  EXPECT_DOUBLE_EQ(t82("line20"), 575);
  // The rate by the income left: 11 % up to 37,579, 13 % to 107,367.
  const struct {
    const char* taxable;
    double line21;
  } cases[] = {{"39879", 0.11}, {"39879.01", 0.13}, {"109667", 0.13}, {"109667.01", 0.15}};
  noReopenCheck("taxable income set at the cent either side of each rate's threshold");
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);  // less line 18's 2,300
    EXPECT_NEAR(t82("line21"), c.line21, 1e-12) << c.taxable;
  }
  EXPECT_NEAR(t82("line22"), 86.25, 1e-9);  // 575 × 15 %
  EXPECT_TRUE(enter("T82", "line23", "100"));
  set("SK428", "line61", "150");
  EXPECT_DOUBLE_EQ(t82("line26"), 150);
  EXPECT_DOUBLE_EQ(t82("line27"), 36.25);
  EXPECT_EQ(printNum("T82"), 0);
}

}  // namespace
}  // namespace ledger::testing
