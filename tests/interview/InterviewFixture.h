#pragma once
// A fresh engine and a fresh interview for each case, with helpers that fill
// the identification form and walk the pages.

#include <string>
#include <utility>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "interview/model/QuickJump.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

class InterviewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    interview::resetSession();
    interview::showConditions().removeAll();
    clearQuickJumpPages();
  }
  void TearDown() override {
    interview::showConditions().removeAll();
    EngineTest::TearDown();
  }

  InterviewPages& tree(int ret) { return *engine().taxpayer(ret).interviewPages; }
  InterviewPages& currentTree() { return *engine().current().interviewPages; }
  InterviewFlags* flagNode(int ret, const std::string& name) {
    return engine().taxpayer(ret).interviewFlags(name);
  }
  void setFlag(int ret, const std::string& name, bool on = true) {
    if (InterviewFlags* f = flagNode(ret, name)) f->flag = on;
  }
  bool flagSet(int ret, const std::string& name) {
    InterviewFlags* f = flagNode(ret, name);
    return f && f->flag;
  }

  // A return that passes the identification check: a status, a date of
  // birth and a province of residence.
  void identify(int ret, const std::string& status = "married", const std::string& province = "ON") {
    for (const auto& [field, value] : {std::pair<const char*, std::string>{status.c_str(), "X"},
                                        {"DOB_year", "1970"},
                                        {"DOB_month", "5"},
                                        {"DOB_day", "12"},
                                        {"dec31_province", province}})
      EXPECT_TRUE(enter("ID", field, value, 0, ret)) << field;
    engine().currProvince = province;
  }
  // A couple's file with both returns identified.
  void coupleFile(const std::string& province = "ON") {
    identify(0, "married", province);
    identify(1, "married", province);
    engine().taxpayerNumber = 2;
  }
  void standOn(const std::string& page, int ret = 0) {
    engine().currTaxpayer = ret;
    tree(ret).currPage = tree(ret).findPage2(page);
  }

  // One step forward (or back) from the page the current return stands on,
  // as the interview's arrows take it: the page and the return it is for.
  std::pair<std::string, int> forward() {
    const std::string from = currentTree().currPage ? currentTree().currPage->pageName : "";
    const std::string page = currentTree().nextPage(from);
    return {page, engine().currTaxpayer};
  }
  std::pair<std::string, int> back() {
    const std::string from = currentTree().currPage ? currentTree().currPage->pageName : "";
    const std::string page = currentTree().priorPage(from);
    return {page, engine().currTaxpayer};
  }
  // The pages of `steps` forward steps.
  std::vector<std::string> walkForward(int steps) {
    std::vector<std::string> pages;
    for (int i = 0; i < steps; ++i) pages.push_back(forward().first);
    return pages;
  }
};

}  // namespace ledger::testing
