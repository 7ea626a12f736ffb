// Every calculation of every form reads only the sources it declares. A read
// of a name the calculation does not declare finds nothing and reads as 0 (or
// ""), and the line is never worked out again when that field changes: a
// wrong figure that says nothing. The returns below put every form in use
// with every entry filled, as one person and as a couple, in each
// jurisdiction and on a multiple-jurisdiction return, aged or not, with every
// box ticked or none, so that the rules' branches run; every calculated line
// of every copy is then worked out once more under the watch.

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/storage/FillFields.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

// "FORM line" of a calculated field.
std::string lineOf(const FieldData& f) {
  const std::string form = f.parent && f.parent->parent ? f.parent->parent->formName : std::string("?");
  return form + " " + f.fieldName;
}

// A source key as a calculation names it: "field" or "FORM+field".
std::string keyOf(std::string_view form, std::string_view field) {
  return form.empty() ? std::string(field) : std::string(form) + "+" + std::string(field);
}

// Reads of a name the calculation does not declare, with the reason each is
// left as it stands. The list only shrinks.
const std::set<std::string>& allowedUndeclared() {
  static const std::set<std::string> allowed = {};
  return allowed;
}

struct Watched {
  // Each read that found no declared source, by "FORM line" and the source's
  // key, with the returns it was seen in.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> undeclared;
  // The same of each field a sum, count or maximum over a form's copies walks.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> overCopies;
  // Declared sources read, by "FORM line", as their keys.
  std::map<std::string, std::set<std::string>> read;
  // Every declared source of every line worked out, by "FORM line".
  std::map<std::string, std::set<std::string>> declared;
  std::string world;
};

void noteUndeclared(const FieldData& calculated, std::string_view form, std::string_view field, void* context) {
  auto& w = *static_cast<Watched*>(context);
  w.undeclared[{lineOf(calculated), keyOf(form, field)}].insert(w.world);
}

void noteCopyRead(const FieldData& calculated, std::string_view form, std::string_view field, void* context) {
  auto& w = *static_cast<Watched*>(context);
  w.overCopies[{lineOf(calculated), keyOf(form, field)}].insert(w.world);
}

void noteDeclared(const FieldData& calculated, const FieldData& source, void* context) {
  auto& w = *static_cast<Watched*>(context);
  for (const auto& [key, s] : calculated.calculationLocal.srcField)
    if (s == &source) w.read[lineOf(calculated)].insert(std::string(key));
}

// One filled return, or a couple, in a jurisdiction ("NR": outside the
// country), or on a multiple-jurisdiction return; born in 1980, or aged
// (born in 1950); every box ticked, or none.
struct World {
  const char* province;
  bool couple;
  bool multiple;
  bool aged = false;
  bool noTicks = false;
};

bool isTick(const FieldData& f) { return f.fieldType == kFlagText || f.fieldSubType == kTickBox; }

class DeclaredReads : public ProgramFormsTest {
 protected:
  void fill(const World& w) {
    Engine& e = engine();
    e.taxpayerNumber = w.couple ? 2 : 1;
    for (int ret = 0; ret < e.taxpayerNumber; ++ret) {
      Taxpayer& t = e.taxpayer(ret);
      e.currTaxpayer = ret;
      useEveryForm(t, 2);
      for (FormBase* type : t.allForms.values())
        for (FormData* copy : type->formDatas) {
          fillEntryFields(*copy, ret * 7 + 3);
          if (w.noTicks)
            for (FieldData* f : copy->fields())
              if (f->pageNum != 0 && f->calculationLocal.srcField.empty() && isTick(*f)) f->setFieldValue("");
        }
      // The filled entries say "NR" for every province: the return's own
      // jurisdiction is entered last.
      if (FormData* id = t.form("ID") ? t.form("ID")->copy(0) : nullptr) {
        if (FieldData* f = id->field("dec31_province")) f->setFieldValue(w.province);
        if (FieldData* f = id->field("self_employ_province")) f->setFieldValue(w.multiple ? "MJ" : w.province);
        if (FieldData* f = id->field("DOB_year"); f && w.aged) f->setFieldValue("1950");
      }
    }
    e.currTaxpayer = 0;
  }

  // Works out every calculated line of every copy in both returns once.
  void calculateEveryLine(Watched& watched) {
    Engine& e = engine();
    for (int ret = 0; ret < e.taxpayerNumber; ++ret) {
      Taxpayer& t = e.taxpayer(ret);
      e.currTaxpayer = ret;
      BatchMode batch;
      for (FormBase* type : t.allForms.values())
        for (FormData* copy : type->formDatas)
          for (FieldData* f : copy->fields()) {
            if (!f->hasCalculation()) continue;
            auto& declared = watched.declared[lineOf(*f)];
            for (const auto& [key, s] : f->calculationLocal.srcField) declared.insert(std::string(key));
            f->calculate();
          }
    }
    e.currTaxpayer = 0;
  }
};

TEST_F(DeclaredReads, EveryCalculationReadsOnlyTheSourcesItDeclares) {
  noReopenCheck("every line worked out straight from the test, over entries no file holds together");
  static const World kWorlds[] = {
      {"NR", true, false}, {"AB", false, false}, {"BC", true, false}, {"MB", false, false},
      {"NB", true, false}, {"NL", false, false}, {"NS", true, false}, {"NT", false, false},
      {"NU", true, false}, {"ON", false, false}, {"PE", true, false}, {"QC", false, false},
      {"SK", true, false}, {"YT", false, false}, {"ON", true, true},  {"NS", false, true},
      {"ON", true, false, true, true}, {"BC", false, false, true}, {"QC", true, false, false, true},
      {"AB", true, true, true, true},  {"MB", true, false, true},  {"NL", false, false, false, true},
  };
  Watched watched;
  for (const World& w : kWorlds) {
    startAgain();
    watched.world = std::string(w.province) + (w.couple ? " couple" : " single") + (w.multiple ? " MJ" : "") +
                    (w.aged ? " aged" : "") + (w.noTicks ? " no ticks" : "");
    SCOPED_TRACE(watched.world);
    watchUndeclaredReads(&noteUndeclared, &watched);
    watchCopyReads(&noteCopyRead, &watched);
    watchSourceReads(&noteDeclared, &watched);
    fill(w);
    calculateEveryLine(watched);
    watchSourceReads(nullptr, nullptr);
    watchCopyReads(nullptr, nullptr);
    watchUndeclaredReads(nullptr, nullptr);
  }

  // Declared sources no calculation read in any of the returns: listed for
  // review (a branch may not have run), not failed.
  std::size_t unread = 0;
  std::string unreadList;
  for (const auto& [line, keys] : watched.declared) {
    const auto r = watched.read.find(line);
    for (const std::string& key : keys)
      if (r == watched.read.end() || !r->second.count(key)) {
        ++unread;
        unreadList += "\n  " + line + " <- " + key;
      }
  }
  std::cout << "Declared sources never read (" << unread << "), for review:" << unreadList << "\n";

  EXPECT_GT(watched.declared.size(), 5000u) << "too few lines worked out to hold the check";
  EXPECT_GT(watched.overCopies.size(), 100u) << "too few walks over copies watched";
  // A read of a source the line declares that found nothing was made while
  // the line's copy was being built: a declared default stored as the copy's
  // fields are made passes its change on before the copy's sources are
  // linked. Listed, not failed: the line declares what it reads.
  std::string list, early;
  std::size_t count = 0;
  std::set<std::string> seen;
  for (const auto& [read, worlds] : watched.undeclared) {
    const std::string name = read.first + " <- " + read.second;
    seen.insert(name);
    const std::string where = "   (" + *worlds.begin() + (worlds.size() > 1 ? ", ..." : "") + ")";
    if (watched.declared[read.first].count(read.second)) {
      early += "\n  " + name + where;
      continue;
    }
    if (allowedUndeclared().count(name)) continue;
    ++count;
    list += "\n  " + name + where;
  }
  // A walk over a form's copies declares its field by the form's name, or
  // by the field's alone over the line's own form.
  for (const auto& [read, worlds] : watched.overCopies) {
    const auto& declared = watched.declared[read.first];
    const std::string ownForm = read.first.substr(0, read.first.find(' '));
    const std::string& key = read.second;
    if (declared.count(key) || (key.compare(0, ownForm.size() + 1, ownForm + "+") == 0 &&
                                declared.count(key.substr(ownForm.size() + 1))))
      continue;
    const std::string name = read.first + " <- " + key + " (over every copy)";
    seen.insert(name);
    if (allowedUndeclared().count(name)) continue;
    ++count;
    list += "\n  " + name + "   (" + *worlds.begin() + (worlds.size() > 1 ? ", ..." : "") + ")";
  }
  std::cout << "Declared sources read while the copy was being built, before its sources were linked:" << early
            << "\n";
  EXPECT_EQ(count, 0u) << "reads of a source the calculation does not declare (form line <- source):" << list;
  for (const std::string& a : allowedUndeclared())
    EXPECT_TRUE(seen.count(a)) << "allowed but no longer read, take it off the list: " << a;
}

}  // namespace
}  // namespace ledger::testing
