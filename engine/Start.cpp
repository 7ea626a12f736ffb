#include "engine/Start.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/FirstUse.h"
#include "engine/cascade/RecalculationFilter.h"
#include "engine/field/FieldDeclTable.h"
#include "engine/memory/FirstStartHeap.h"
#include "engine/memory/KeptLock.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

StartReader& startReader() {
  static StartReader read = nullptr;
  return read;
}

}  // namespace

void installStartReader(StartReader read) { startReader() = read; }

// ---- a return's building: its form types, their catalogue, links and
// starting values

void Taxpayer::init_taxpayer() {
  reviewDone = false;
  barcodeReviewDone = false;
  init_forms();
  formList.reset(new formlist(this));
  formList->loadFormList();
  for (int i = 0; i < formList->iFormcount; ++i) {
    if (FormBase* t = form(formList->getForm(i))) {
      t->formType = formList->getFormType(i);
      t->formMultiFormData = formList->getMulti(i) != "N";
    }
  }
}

void Taxpayer::init_forms() {
  allForms.removeAllObjects();
  if (engine().registry) engine().registry(*this);
}

FormBase* Taxpayer::add_form(std::unique_ptr<FormBase> form, const std::string& name) {
  FormBase* raw = form.get();
  raw->parent = this;
  owned_.emplace_back(form.release());
  raw->init();
  allForms.setObject(raw, name);
  return raw;
}

void Taxpayer::add_calculation_fields() {
  Engine& e = engine();
  // The form types that declare sources now, in order. Each links copy 0,
  // whose fields, records and tables were last touched when it was
  // declared: the memory of the next form types' links is asked for ahead,
  // the tables two form types ahead and what they lead to one ahead.
  std::vector<FormBase*> types;
  types.reserve(allForms.count());
  allForms.objectEnumerator();
  while (FormBase* t = allForms.nextObject())
    if (t->formType != "C") types.push_back(t);
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i + 2 < types.size()) types[i + 2]->prefetchLinks(FormBase::Prefetch::Tables);
    if (i + 1 < types.size()) types[i + 1]->prefetchLinks(FormBase::Prefetch::Fields);
    e.calculationFormIndex = 0;
    if (types[i]->formDatas.empty()) continue;  // a child form type before its first child
    types[i]->declareAllSources();
  }
  e.calculationFormIndex = 0;
}

void Taxpayer::init_field_values() {
  for (FormBase* t : allForms.values()) {
    if (t->internalField || t->formType == "C") continue;
    // The copies as they stand now: a copy's initial values may add or drop
    // copies. Most form types have one copy, which needs no list of its own.
    if (t->formDatas.size() == 1) {
      t->formDatas.front()->init_value();
      continue;
    }
    const std::vector<FormData*> copies = t->formDatas;
    for (FormData* c : copies) c->init_value();
  }
}

void Taxpayer::add_field_help(const std::string& formName, const std::string& field,
                              const std::string& anchor) {
  if (FormBase* t = form(formName))
    if (FormData* c0 = t->copy(0))
      if (FieldData* f = c0->field(field)) f->helpFile = anchor;
}

void startEngine() {
  Engine& e = engine();
  // A return with no form type is never what a caller wants; say why at once.
  if (!e.registry) std::fputs("startEngine: no form registry installed (installLedgerCore)\n", stderr);
  forms_init();
  e.version = 1;
  e.subVersion = 1;
  e.miniVersion = 2;
  e.packageCode = 1;
  e.printWatermark = true;
  e.initAllForm = 0;
  e.calculation_inited = false;
  const FirstStartHeap heap;
  const StartLocks locks;
  // What the forms read of the resource folder, before any form exists.
  if (const StartReader read = startReader()) read(e.configDir);
  e.taxpayers.clear();
  e.taxpayers.emplace_back(new Taxpayer(0));
  e.taxpayers.emplace_back(new Taxpayer(1));
  for (int i = 0; i < 2; ++i) {
    logLine("init taxpayer " + std::to_string(i));
    e.currTaxpayer = i;
    e.taxpayer(i).init_taxpayer();
  }
  for (int i = 0; i < 2; ++i) {
    e.currTaxpayer = i;
    e.taxpayer(i).add_calculation_fields();
    if (i == 0) closeDeclaredSources();
  }
  trimDeclaredSources();
  e.calculation_inited = true;
  for (int i = 0; i < 2; ++i) e.taxpayer(i).add_help();
  for (int i = 0; i < 2; ++i) {
    e.currTaxpayer = i;
    e.taxpayer(i).init_field_values();
  }
  // After the starting values, which are no amounts sent to a form.
  for (int i = 0; i < 2; ++i) linkFirstUseWatches(e.taxpayer(i));
  e.currTaxpayer = 0;
  if (const auto keep = jurisdictionRules().keepStartingState) keep();
}

}  // namespace ledger
