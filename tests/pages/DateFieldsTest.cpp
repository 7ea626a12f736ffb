// Every date a form's pages take, in boxes or as one text, goes through the
// one entry check of dates: T1-M's boxes took a month 13 and a day "31/06",
// T4RIF's box 30 a day 00 and MEDICAL's rows "15/11/2019", each checked by
// a rule of its own form or by none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/Validators.h"
#include "engine/model/DateFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tools/pagegen/PageLayout.h"

namespace ledger::testing {
namespace {

class DateFieldsTest : public EngineTest {
 protected:
  // The entry check of a field as the editor asks it, without the form's
  // own check or reaction: the message of a refusal, "" when accepted.
  std::string refusal(const FieldData& f, const std::string& text) {
    platform.clear();
    engine().validValue = text;
    const bool accepted = enterValid(f);
    const auto alerts = platform.alertTexts();
    if (accepted) return "";
    return alerts.empty() ? std::string("(refused without a message)") : alerts.back();
  }
};

TEST_F(DateFieldsTest, EveryDateAFormTakesIsRefusedWhenItDoesNotExistOrCannotBeRead) {
  noReopenCheck("the walk stores parts of dates on forms no user has put in use");
  std::set<std::string> seen;  // "FORM+first box" of each date walked
  for (FormBase* type : engine().taxpayer(0).allForms.values()) {
    FormData* copy = pageDeclarations(engine().taxpayer(0), *type);
    ASSERT_NE(copy, nullptr) << type->formName;
    for (FieldData* f : copy->fields()) {
      if (pageNumOf(f) == 0) continue;
      const std::string where = type->formName + "+" + nameOf(f);
      if (isDateText(*f)) {
        seen.insert(where);
        EXPECT_EQ(refusal(*f, "2019-11-15"), "") << where;
        EXPECT_EQ(refusal(*f, "15/11/2019"),
                  "\"15/11/2019\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15.")
            << where;
        EXPECT_EQ(refusal(*f, "2019-04-31"), "There is no April 31, 2019: April has 30 days.") << where;
        continue;
      }
      const DateBoxes boxes = dateBoxesOf(*f);
      if (!boxes.count() || boxes.first() != f) continue;
      seen.insert(where);
      for (const FieldData* box : boxes.box)
        if (box && fieldTypeOf(box) == kText) { EXPECT_NE(refusal(*box, "00"), "") << where << " " << nameOf(box); }
      const FieldData* month = boxes.box[1];
      const FieldData* day = boxes.box[2];
      if (!month) continue;  // a year alone names no month
      EXPECT_EQ(refusal(*month, "13"), "Not a valid month.") << where;
      if (!day) continue;  // a year and a month name no day
      if (boxes.box[0]) setFieldValue("2019", nameOf(boxes.box[0]), type->formName, "0", "0");
      setFieldValue("4", nameOf(month), type->formName, "0", "0");
      EXPECT_EQ(refusal(*day, "31"), "There is no April 31, 2019: April has 30 days.") << where;
      EXPECT_EQ(refusal(*day, "30"), "") << where;
    }
  }
  // The walk reaches the dates of boxes and of text the forms declare.
  for (const char* date : {"T1-M+move_year", "T1-M+start_year", "T4RIF+box30_year", "T101+effective_year",
                           "T2202+toYear1", "T5004+purchase_year1", "T3+trust_year_ending_year",
                           "MB428+child1_year", "ID+DOB_year", "T2125+fiscal_from_year", "MEDICAL+date1",
                           "MEDICAL+period_end", "T1+date"})
    EXPECT_TRUE(seen.count(date)) << date;
  // Neither a year of acquisition beside a number of months owned nor a
  // form's tax year alone is a date's box.
  for (const char* notDate : {"T1175+areaA_partXVII_year1", "T1-M+tax_year"}) EXPECT_FALSE(seen.count(notDate));
  EXPECT_GT(seen.size(), 300u);
}

}  // namespace
}  // namespace ledger::testing
