// Adding copies and full recalculation of a return.
#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

// A form of type D, or one already used, gains a new copy at the end; any other form's first use
// only sets the used flag and takes copy 0. A name the form list does not hold changes nothing.
void Taxpayer::addForm(const std::string& name) {
  Engine& e = engine();
  if (!formList) return;
  const int i = formList->indexOf(name);
  if (i < 0) return;
  FormBase* t = form(name);
  if (!t) return;
  auto markReFile = [&](FormData* c) {
    c->add4ReFile = isFiled();
    if (e.taxpayerNumber == 2) c->spouse_add4ReFile = e.taxpayer(index == 0 ? 1 : 0).isFiled();
  };
  if (formList->getFormType(i) == "D" || formList->getFormUsed(i)) {
    t->add_formData();
    FormData* c = t->formDatas.back();
    const int saved = e.calculationFormIndex;
    // The new copy's index, 2 for a third copy, stands only while the sources are declared and is
    // put back before the starting values are set.
    e.calculationFormIndex = static_cast<int>(t->formDatas.size()) - 1;
    markReFile(c);
    t->declareAllSources();
    e.calculationFormIndex = saved;
    c->init_value();
    const int savedTaxpayer = e.currTaxpayer;
    // calExternal looks the form up in the current return, which may be the other spouse's at this
    // point.
    e.currTaxpayer = index;
    calExternal(name, static_cast<int>(t->formDatas.size()) - 1);
    e.currTaxpayer = savedTaxpayer;
  } else {
    formList->setFormUsed(i, true);
    if (FormData* c0 = t->copy(0)) markReFile(c0);
  }
  if (index == e.currTaxpayer) ui().navigatorGenerateFormList();
}

void Taxpayer::check_calculation() {
  Engine& e = engine();
  for (FormBase* t : allForms.values()) {
    if (t->internalField || t->formType == "C") continue;
    for (FormData* c : t->formDatas) {
      for (FieldData* f : c->fields()) {
        if (f->spouse_field && e.taxpayerNumber == 1) continue;
        // A field without sources is an entry and keeps its value.
        if (f->calculationLocal.srcField.empty()) continue;
        f->calculate();
      }
    }
  }
}

void Taxpayer::add_help() {}

}  // namespace ledger
