#pragma once
// The provincial forms of one jurisdiction calculating, with the forms they
// read holding what a test stores (forms that calculate nothing), or the whole program's registry for returns from the slips.
// What a person types is entered (`enter`, `tick`); the lines the other
// forms would work out, and working values on no page, are stored (`set`).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/core/SpouseReturn.h"
#include "engine/model/Engine.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "tests/support/ScheduleFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

class ProvincialTest : public ScheduleTest {
 protected:
  // The jurisdiction's forms and the identification form calculate; every
  // form is put in use in both returns, and the province of residence set.
  void bootProvince(const std::string& code, std::initializer_list<const char*> forms) {
    boot(registryCalculating(forms));
    for (int ret = 0; ret < 2; ++ret) {
      for (const char* f : forms) {
        use(f, ret);
        showMultipleJurisdictionForm(f, ret);
      }
    }
    province(code);
  }
  // A form serving only a multiple-jurisdiction return that a test works
  // out in a return the test does not make one stands in use, as the form
  // does when a user opens it: then it follows its sources there.
  void showMultipleJurisdictionForm(const char* form, int ret) {
    Taxpayer& t = engine().taxpayer(ret);
    const int row = t.formList ? t.formList->indexOf(form) : -1;
    if (row >= 0 && servesMultipleJurisdictions(form, t.formList->getFormType(row)))
      t.formList->setFormUsed(row, true);
  }

  // The spouse's return added as the window adds it (`chooseReturn(2)`): the
  // principal married (unless a marital status is given) and resident, the
  // question answered yes. The principal's return stays the current one.
  void couple() {
    Engine& e = engine();
    const int current = e.currTaxpayer;
    e.currTaxpayer = 0;
    bool status = false;
    for (const char* box : {"married", "common_law", "widowed", "divorced", "separated", "single"})
      status = status || !disp(box, "ID").empty();
    if (!status) { ASSERT_TRUE(enter("ID", "married", "X")); }
    platform.answer(AlertAnswer::Yes);
    ASSERT_EQ(chooseReturn(2), ReturnChoice::Added) << lastAlert();
    e.currTaxpayer = current;
  }
  // A part-year resident's share of the year, which dates of residence give
  // only in whole days: a share such as one half leaves the check out.
  void partYearRate(const char* rate) {
    if (std::string(rate) == "1" && value("ID", "rate") == 1) return;
    noReopenCheck("a part-year share of the year that no dates of residence give");
    set("ID", "rate", rate);
  }

  double value(const std::string& form, const std::string& line, int ret = 0) {
    return num(line, form, 0, ret);
  }
  // Ticks a box as the user does on its page.
  void tick(const std::string& form, const std::string& box, int ret = 0) {
    EXPECT_TRUE(enter(form, box, "X", 0, ret)) << form << "+" << box;
  }
};

// A whole return with every program form calculating: a resident of one
// province (born 1985) with a T4 slip.
class ProvincialReturnTest : public ProvincialTest {
 protected:
  void SetUp() override { boot(); }

  void resident(const char* code, int ret = 0) {
    engine().currTaxpayer = ret;
    ASSERT_TRUE(enter("ID", "dec31_province", code, 0, ret));
    EXPECT_TRUE(enter("ID", "DOB_year", "1985", 0, ret));
    engine().currTaxpayer = 0;
  }
  void slip(const char* employment, const char* cpp, const char* ei, const char* withheld, int ret = 0) {
    EXPECT_TRUE(enter("T4", "box14", employment, 0, ret));
    EXPECT_TRUE(enter("T4", "box16", cpp, 0, ret));
    EXPECT_TRUE(enter("T4", "box18", ei, 0, ret));
    EXPECT_TRUE(enter("T4", "box22", withheld, 0, ret));
  }
  double t1(const std::string& line, int ret = 0) { return value("T1", line, ret); }
  // The refund (line 48400), or the balance owing (line 48500) as a negative amount.
  double refund(int ret = 0) { return t1("line48400", ret) - t1("line48500", ret); }
};

}  // namespace ledger::testing
