// A start declares the same forms as the one before it: what a form type
// builds once for the process (its field and calculation tables, its kept
// texts) gives a second start in the same process exactly the fields,
// wordings, views, defaults and sources the first made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

std::string orNone(const char* text) { return text ? std::string(text) : std::string("(none)"); }

// One line a field: everything its form type declared for it, and where
// each of its sources was linked.
std::string describe(const FieldData& f) {
  const FieldShow& v = showOf(f);
  std::string line = nameOf(f) + " type " + std::to_string(fieldTypeOf(f)) + "/" + std::to_string(fieldSubTypeOf(f)) +
                     " dec " + std::to_string(fieldDecOf(f)) + " valueType " + std::to_string(valueTypeOf(f)) + " page " +
                     std::to_string(pageNumOf(f)) + (inChartOf(f) ? " chart" : "") + (isSpouseField(f) ? " spouse" : "") +
                     (noAutoClearOf(f) ? " kept" : "") + " label [" + labelOf(f) + "] help [" + helpFileOf(f) +
                     "] value [" + valueOf(f).str() + "] shown [" + dispValueOf(f).str() + "] heading [" +
                     orNone(v.heading) + "] sub [" + orNone(v.subheading) + "] column " +
                     std::to_string(static_cast<int>(v.column)) + (v.tick ? " tick" : "") +
                     (v.quebecOnly ? " QC" : "") + " jurisdiction " + orNone(v.jurisdiction) + " answer " +
                     orNone(v.answer) + " choices";
  for (const Choice& c : v.choices) line += " " + orNone(c.value) + ":" + orNone(c.text);
  line += " reads";
  for (const auto& [key, src] : sourcesOf(f).srcField)
    line += " " + key + "=" + (src ? parentOf(src)->formName() + "." + nameOf(src) : std::string("?"));
  line += " feeds";
  if (calculationOf(f))
    for (const auto& [key, dep] : calculationOf(f)->destField)
      line += " " + key + "=" + (dep ? parentOf(dep)->formName() + "." + nameOf(dep) : std::string("?"));
  return line;
}

// Every field of every copy of both returns, every form type in use (the
// deferred ones declare the rest of their fields and sources then).
std::vector<std::string> declarations() {
  std::vector<std::string> out;
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = engine().taxpayer(r);
    engine().currTaxpayer = r;
    for (int i = 0; i < t.formList->iFormcount; ++i) t.formList->setFormUsed(i, true);
  }
  engine().currTaxpayer = 0;
  for (int r = 0; r < 2; ++r)
    for (FormBase* form : engine().taxpayer(r).allForms.values())
      for (std::size_t c = 0; c < form->formDatas.size(); ++c)
        for (const FieldData* f : form->formDatas[c]->fields())
          out.push_back(std::to_string(r) + " " + form->formName + "#" + std::to_string(c) + " " + describe(*f));
  return out;
}

class SecondStart : public EngineTest {};

TEST_F(SecondStart, DeclaresEveryFieldAndSourceAsTheStartBeforeIt) {
  noReopenCheck("every form type is put in use without entries: no return a user saves");
  const std::vector<std::string> first = declarations();
  boot();
  const std::vector<std::string> second = declarations();
  // Thousands of fields with sources: a start that declared nothing, or
  // only a few forms, would compare equal without showing anything.
  ASSERT_GT(first.size(), 20000u);
  ASSERT_EQ(first.size(), second.size());
  // The dependants are part of the record: a record that listed none would
  // compare equal however the second start linked them.
  const auto feedsSome = [](const std::string& line) {
    const std::size_t at = line.rfind(" feeds");
    return at != std::string::npos && at + 6 < line.size();
  };
  ASSERT_GT(std::count_if(first.begin(), first.end(), feedsSome), 10000);
  std::size_t differ = 0;
  for (std::size_t i = 0; i < first.size() && differ < 10; ++i)
    if (first[i] != second[i]) {
      ++differ;
      ADD_FAILURE() << "first:  " << first[i] << "\nsecond: " << second[i];
    }
}

}  // namespace
}  // namespace ledger::testing
