#pragma once
// A fresh engine with the program's registry, a fresh review list and a
// fixed clock, with helpers that read the rows a review made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"
#include "review/core/ReviewRun.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

// 2020-03-15 12:00:00 UTC, a day of the filing season.
constexpr std::int64_t kMarch15 = 1584273600;

struct Found {
  std::string kind;
  std::string message;  // without the Review suffix
  std::string form;
  std::string field;
  int copy;  // 0-based
  bool operator==(const Found&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Found& f) {
  return os << f.kind << " " << f.form << "/" << f.field << "#" << f.copy << " \"" << f.message << "\"";
}

// One entry a case makes before it reviews: entered as the user types it, or
// set as its form holds it when it is a working value on no page, or when
// the case stores what no page takes (`stored` says why).
struct Input {
  const char* form;
  const char* field;
  const char* value;
  int copy = 0;
  // Why the value is stored as a file may hold it, not entered: set only for
  // a value the entry check refuses in the case's return.
  const char* stored = nullptr;
};

class ReviewTest : public EngineTest {
 protected:
  // Makes the entries, putting each form in use and adding the copies named.
  void given(std::initializer_list<Input> inputs, int ret = 0) {
    for (const Input& in : inputs) {
      copies(in.form, std::max<std::size_t>(static_cast<std::size_t>(in.copy) + 1,
                                             engine().taxpayer(ret).form(in.form)->formDatas.size()),
             ret);
      // In use, as a form the user opened.
      formlist& list = *engine().taxpayer(ret).formList;
      if (const int index = list.indexOf(in.form); index >= 0 && !list.getFormUsed(index))
        list.setFormUsed(index, true);
      const FieldData* field = findField(in.field, in.form, std::to_string(in.copy), std::to_string(ret));
      if (std::string(in.form) == "ID" && std::string(in.field) == "dec31_province")
        province(in.value, ret);
      else if (!in.stored && field && enteredField(*field))
        EXPECT_TRUE(enter(in.form, in.field, in.value, in.copy, ret))
            << in.form << "+" << in.field << " " << in.value;
      else
        set(in.form, in.field, in.value, in.copy, ret);
    }
  }
  // The targets ("FORM/field#copy") of the items whose message begins so.
  std::vector<std::string> targets(const std::string& start) {
    std::vector<std::string> out;
    for (const Found& f : reviewFor(start)) out.push_back(f.form + "/" + f.field + "#" + std::to_string(f.copy));
    return out;
  }

  // Every form keeps its fields as inputs: a check's case sets the lines it
  // reads as the forms would have calculated them. A suite of whole returns
  // sets `programForms`, and its forms work their lines out as the program's do.
  void SetUp() override {
    if (programForms)
      boot();
    else
      boot(registryCalculating({}));
    // The chains' own findings: the filing-field pass, which lists what the
    // filing document lacks, has its tests with the document.
    review::setFilingFieldPass({});
    resetWorkBook();
    review::resetReview();
    review::clearUnresolvedReads();
    at(kMarch15);
    engine().initDone = true;
  }
  void TearDown() override {
    review::setClock({});
    review::resetReview();
    EngineTest::TearDown();
  }

  bool programForms = false;

  void at(std::int64_t seconds) {
    review::setClock([seconds] { return seconds; });
  }

  // Reviews the current return and gives its rows in window order.
  std::vector<Found> review() {
    review::review_return();
    return found();
  }

  static std::vector<Found> found() {
    std::vector<Found> out;
    const review::ReviewList& list = review::reviewList();
    for (const review::ReviewRow& r : list.rows) {
      const review::FieldKey& k = list.jumps.at(static_cast<std::size_t>(r.item - 1));
      std::string message = r.text;
      const std::string suffix = review::kReviewSuffix;
      if (r.kind == "Review" && message.size() >= suffix.size() &&
          message.compare(message.size() - suffix.size(), suffix.size(), suffix) == 0)
        message.resize(message.size() - suffix.size());
      out.push_back({r.kind, message, k.form, k.field, k.copy});
    }
    return out;
  }

  // The rows a review gives whose message begins with `start`.
  std::vector<Found> reviewFor(const std::string& start) {
    std::vector<Found> out;
    for (const Found& f : review())
      if (f.message.rfind(start, 0) == 0) out.push_back(f);
    return out;
  }

  // The rows whose item points at this form.
  std::vector<Found> reviewOn(const std::string& form) {
    std::vector<Found> out;
    for (const Found& f : review())
      if (f.form == form) out.push_back(f);
    return out;
  }

  // Answers the questions every return is asked, so that an empty return
  // has no findings: prior-year filing, refund to instalments, foreign
  // property, no income, and the eligibility questions of the working
  // income benefit.
  void quiet(int ret = 0) {
    EXPECT_TRUE(enter("APPENDIX", "NoPriorYear", "X", 0, ret));
    EXPECT_TRUE(enter("APPENDIX", "noRefundCarry", "X", 0, ret));
    EXPECT_TRUE(enter("APPENDIX", "noIncome", "X", 0, ret));
    EXPECT_TRUE(enter("ID", "foreign_property_no", "X", 0, ret));
    for (const char* q : {"q1_no", "q2_no", "q3_no"}) EXPECT_TRUE(enter("S6", q, "X", 0, ret));
  }

  // Entered as the user does, so that form ID's reaction puts the
  // province's forms in use. The province of the return being edited is
  // set first: with no form calculating, the identification's internal
  // province does not set it. A province the entry check refuses (one
  // return of a couple moved apart from the other) is stored as it is,
  // and the return is then no one a user could make, not one to reopen.
  void province(const std::string& code, int ret = 0) {
    if (ret == engine().currTaxpayer) engine().currProvince = code;
    if (enter("ID", "dec31_province", code, 0, ret)) return;
    reopenCheck = false;
    setFieldValue(code, "dec31_province", "ID", "0", std::to_string(ret));
  }
};

}  // namespace ledger::testing
