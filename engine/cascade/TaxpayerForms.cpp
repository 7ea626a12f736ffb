// Adding copies and full recalculation of a return, and whether it was filed.
#include <unordered_set>

#include "engine/cascade/Access.h"
#include "engine/cascade/BatchCascade.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

// A copy more than the tax file can keep is refused here, where it is added.
bool roomForACopy(const FormBase& type) {
  Engine& e = engine();
  std::size_t all = 0;
  std::unordered_set<const FormBase*> seen;  // a form type can be listed under two names
  for (int r = 0; r < e.taxpayerNumber && r < static_cast<int>(e.taxpayers.size()); ++r)
    for (FormBase* t : e.taxpayer(r).allForms.values())
      if (seen.insert(t).second) all += t->formDatas.size();
  if (type.formDatas.size() < kMaxCopiesPerForm && all < kMaxCopiesPerFile) return true;
  MsgBox(format("A return can't hold more than %zu copies of form %s, nor a file more than %zu "
                "copies in all.",
                kMaxCopiesPerForm, type.formName.c_str(), kMaxCopiesPerFile));
  return false;
}

}  // namespace

void Taxpayer::addForm(const std::string& name) {
  Engine& e = engine();
  if (!formList) return;
  const int i = formList->indexOf(name);
  if (i < 0) return;  // not in the catalogue: nothing at all
  FormBase* t = form(name);
  if (!t) return;
  // A copy added after this return (or, on a couple's file, the other one)
  // was filed is recorded for the amended return.
  auto markReFile = [&](FormData& c) {
    if (isFiled()) c.add4ReFile = true;
    if (otherReturnFiled()) c.spouse_add4ReFile = true;
  };
  // A child form's copies belong to a copy of their owner and are made by
  // it; a copy made here would have no owner to read from.
  const bool addCopy =
      (formList->getFormType(i) == "D" || formList->getFormUsed(i)) && !t->isChildForm();
  if (addCopy && !roomForACopy(*t)) return;
  if (addCopy) {
    t->add_formData();
    const int newIndex = static_cast<int>(t->formDatas.size()) - 1;
    FormData& c = *t->formDatas.back();
    // The new copy's sources and initial values are set with the index
    // pointing at it, as its init_value may read it.
    e.calculationFormIndex = newIndex;
    markReFile(c);
    t->declareAllSources();
    BatchCascade::DepthFirst starting;
    c.init_value();
    const int savedTaxpayer = e.currTaxpayer;
    e.currTaxpayer = index;
    calExternal(name, newIndex);
    e.currTaxpayer = savedTaxpayer;
  } else if (!formList->getFormUsed(i)) {
    formList->setFormUsed(i, true);
    if (FormData* c0 = t->copy(0)) markReFile(*c0);
  }
  if (index == e.currTaxpayer) ui().navigatorGenerateFormList();
}

void Taxpayer::check_calculation() {
  Engine& e = engine();
  for (FormBase* t : allForms.values()) {
    if (t->internalField || t->formType == "C") continue;
    const std::vector<FormData*> copies = t->formDatas;
    for (FormData* c : copies) {
      const std::vector<FieldData*> fields = c->fields();
      for (FieldData* f : fields) {
        if (f->spouse_field && e.taxpayerNumber == 1) continue;
        if (f->calculationLocal.srcField.empty() || !f->hasCalculation()) continue;
        f->calculate();
      }
    }
  }
}

bool Taxpayer::isFiled() const {
  if (!NetfileXML.empty()) return true;
  if (FormBase* id = form("ID"))
    if (FormData* c0 = id->copy(0))
      if (FieldData* f = c0->field("ReFile")) return !f->value().empty();
  return false;
}

bool Taxpayer::otherReturnFiled() const {
  Engine& e = engine();
  return e.taxpayerNumber == 2 && e.taxpayers.size() == 2 && e.taxpayer(index == 0 ? 1 : 0).isFiled();
}

}  // namespace ledger
