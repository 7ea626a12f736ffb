#include "tests/engine_ops/OpsForms.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/SrcFields.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "forms/common/FieldRows.h"

namespace ledger::testing {

namespace {

// Reads of TOT's base and of the slips' defaults, which the states these
// tests build leave unworked until a save and reopen works them out: the
// other suites' tests check that every return reopens as saved, so these
// stay this suite's.
const FieldSpec kSlipRows[] = {
    rows::money("fromTot", 1),
};
const FixtureCalc kSlipCalcs[] = {
    {"fromTot", [] { FormData::store(fieldValue("base", "TOT") + 1); }, {"TOT+base"}},
};
const FieldSpec kTotRows[] = {
    rows::money("fixedSum", 1),
};
const FixtureCalc kTotCalcs[] = {
    {"fixedSum", [] { FormData::store(fieldSumValue("fixed", "SLIP")); }, {"SLIP+fixed"}},
};
const FixtureAddition kAdditions[] = {
    {"SLIP", kSlipRows, kSlipCalcs},
    {"TOT", kTotRows, kTotCalcs},
};
// Ontario's credits: a second provincial form of the province of residence,
// which a reopened file does not put in use again (the storage tests compare
// what is in use before and after).
const char* const kProvincial[] = {"ON479"};

}  // namespace

void registerOpsForms(Taxpayer& t) {
  registerFixtureForms(t, {.totSumsSlips = false,
                           .provincialBase = "base",
                           .shareOfBox14 = false,
                           .additions = kAdditions,
                           .moreProvincialForms = kProvincial});
}

std::string opsCatalogue() { return fixtureCatalogue() + "ON479 P N Ontario_credits\r\n"; }

// Every copy that can still take part in a calculation, in both returns.
namespace {
std::vector<FormData*> liveCopies() {
  std::vector<FormData*> out;
  for (auto& t : engine().taxpayers)
    for (FormBase* type : t->allForms.values()) {
      for (FormData* c : type->formDatas) out.push_back(c);
      if (auto* child = dynamic_cast<FormBaseChild*>(type))
        for (FormData* c : child->hideFormDatas)
          if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
  return out;
}

}  // namespace

std::vector<std::string> linksTouching(const std::set<const FormData*>& removed) {
  std::vector<std::string> found;
  auto gone = [&](const FieldData* f) { return f && removed.count(parentOf(f)); };
  for (FormData* c : liveCopies()) {
    if (removed.count(c)) continue;
    for (FieldData* f : c->fields()) {
      for (const auto& [key, src] : sourcesOf(f).srcField)
        if (gone(src)) found.push_back(keyOf(f) + " reads " + key + " of a removed copy");
      if (calculationOf(f))
        for (const auto& [key, d] : calculationOf(f)->destField)
          if (gone(d)) found.push_back(keyOf(f) + " lists removed dependant " + key);
    }
  }
  for (auto& t : engine().taxpayers)
    for (FormBase* type : t->allForms.values())
      for (const auto& [name, record] : type->calculation)
        for (const auto& [key, d] : record->destField)
          if (gone(d)) found.push_back(type->formName + " record " + name + " lists removed " + key);
  // The removed copies themselves keep no link.
  for (const FormData* c : removed)
    for (FieldData* f : c->fields())
      if (!sourcesOf(f).srcField.empty() || !c->ownsRecord(*f, calculationOf(f)) ||
          !calculationOf(f)->destField.empty())
        found.push_back("removed " + keyOf(f) + " still holds links");
  return found;
}

void OpsTest::SetUp() {
  editorHooks() = {};
  boot(registerOpsForms, opsCatalogue());
}

void OpsTest::TearDown() {
  editorHooks() = {};
  EngineTest::TearDown();
}

FormBase* OpsTest::form(const std::string& name, int ret) { return engine().taxpayer(ret).form(name); }

std::size_t OpsTest::copies(const std::string& name, int ret) { return form(name, ret)->formDatas.size(); }

void OpsTest::addCopies(const std::string& name, std::size_t n, int ret) {
  Engine& e = engine();
  const int saved = e.currTaxpayer;
  e.currTaxpayer = ret;
  formlist& list = *e.taxpayer(ret).formList;
  const int i = list.indexOf(name);
  if (i >= 0 && !list.getFormUsed(i)) e.taxpayer(ret).addForm(name);  // puts the form in use
  while (copies(name, ret) < n) e.taxpayer(ret).addForm(name);
  e.currTaxpayer = saved;
}

void OpsTest::markFiled(int ret) { engine().taxpayer(ret).NetfileXML = "<filed/>"; }

}  // namespace ledger::testing
