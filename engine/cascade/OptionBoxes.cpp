/*
 * Keeps groups of tick boxes exclusive within one copy, and adds or drops the child copy that a
 * trigger field stands for. The box functions first check that the changed field is filled and
 * belongs to the group, then empty the others through clearOption, which passes over the changed
 * field itself. coupleForms works on the owner's childForms, the same array that setChildForm and
 * childForm reach by index. It relies on the engine's current copy index and current return,
 * switches both for a new child's start, and puts them back afterwards.
 */
#include "engine/cascade/OptionBoxes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

// A numeric zero counts as empty, but the text "0" counts as filled, since text is judged by its
// length alone.
bool filled(const FieldData& f) {
  const Value v = f.fieldValue();
  return v.isText() ? !v.text().empty() : v.num() != 0;
}

bool oneOf(const std::string& name, std::initializer_list<const std::string*> group) {
  return std::any_of(group.begin(), group.end(), [&](const std::string* n) { return *n == name; });
}


}  // namespace

// ------------------------------------------------------------ option boxes

void clearOption(const std::string& name, FieldData& changed) {
  if (name.empty() || name == changed.fieldName || !changed.parent) return;
  FieldData* box = changed.parent->field(name);
  // Only a filled box is written, so one that is already empty gets no further store.
  if (box && filled(*box)) box->setFieldValue("");
}

void optionBox(const std::string& a, const std::string& b, FieldData& changed) {
  if (!filled(changed)) return;  // emptying a box never fills the other
  if (changed.fieldName == a)
    clearOption(b, changed);
  else if (changed.fieldName == b)
    clearOption(a, changed);
}

void multiOptionBox(const std::string& n1, const std::string& n2, const std::string& n3,
                    const std::string& n4, const std::string& n5, const std::string& n6,
                    FieldData& changed) {
  if (!oneOf(changed.fieldName, {&n1, &n2, &n3, &n4, &n5, &n6})) return;
  if (upperCased(changed.value()) != "X") return;
  // The changed box is in this list too; its tick survives because clearOption returns on the
  // changed field's own name.
  for (const std::string* n : {&n1, &n2, &n3, &n4, &n5, &n6}) clearOption(*n, changed);
}

void multiOptionBox1(FieldData& changed, const std::string& n1, const std::string& n2,
                     const std::string& n3, const std::string& n4, const std::string& n5) {
  const std::array<const std::string*, 5> names = {&n1, &n2, &n3, &n4, &n5};
  // The first empty name from n3 on ends the group: with n3 given and n4 empty the size is 3, and
  // n5 is not looked at.
  const std::size_t size = n3.empty() ? 2 : n4.empty() ? 3 : n5.empty() ? 4 : 5;
  const auto group = std::span(names).first(size);
  if (std::none_of(group.begin(), group.end(), [&](const std::string* n) { return *n == changed.fieldName; }))
    return;
  if (!filled(changed)) return;
  for (const std::string* n : group) clearOption(*n, changed);
}

// ------------------------------------------------------------ child copies

void setChildForm(FormData& owner, int slot, FormDataChild* child) {
  // Overwrites the pointer only: a child held there before is neither unlisted nor recorded as
  // deleted, as coupleForms would do.
  if (slot >= 0 && slot < static_cast<int>(owner.childForms.size()))
    owner.childForms[static_cast<std::size_t>(slot)] = child;
}

// Slots count from 0 here but from 1 in coupleForms, so the child coupled at slot 1 is read with
// slot 0.
FormDataChild* childForm(const FormData& owner, int slot) {
  if (slot < 0 || slot >= static_cast<int>(owner.childForms.size())) return nullptr;
  return owner.childForms[static_cast<std::size_t>(slot)];
}

FormDataChild* getChildForm(const FormData* owner, int slot) { return owner ? childForm(*owner, slot) : nullptr; }

void coupleForms(FieldData& trigger, const std::string& childFormName, int slot) {
  Engine& e = engine();
  FormData* owner = trigger.parent;
  FormBase* ownerType = owner ? owner->parent : nullptr;
  Taxpayer* own = ownerType ? ownerType->parent : nullptr;
  auto* childType = own ? dynamic_cast<FormBaseChild*>(own->form(childFormName)) : nullptr;
  const std::string& value = trigger.value();
  // Only a declared place with this trigger: the file keeps no other child.
  const FormBase::ChildSlot* declared = ownerType ? ownerType->childSlot(slot) : nullptr;
  if (!owner || !childType || slot < 1 || slot > static_cast<int>(owner->childForms.size()) || !declared ||
      trigger.fieldName != declared->trigger) {
    logLine("No child form " + childFormName + " for " + (owner ? owner->formName() : std::string()) +
            " (" + trigger.fieldName + "): its form type declares no such place in childSlots");
    ui().navigatorGenerateFormList();
    return;
  }
  // A reference into the owner's array, so assigning to it below fills or empties the slot itself.
  FormDataChild*& held = owner->childForms[static_cast<std::size_t>(slot - 1)];
  const bool filed = own->isFiled();
  const bool spouseFiled = own->otherReturnFiled();

  if (!value.empty()) {
    MsgBox("Child form " + childFormName + " is added.");
    if (held) {
      // Listed once only, even when the trigger is ticked again.
      if (getFormIndex(childType->formDatas, held) < 0) childType->add_formData(held);
      if (filed) held->add4ReFile = true;
      if (spouseFiled) held->spouse_add4ReFile = true;
    } else if (FormDataChild* child = childType->add_hideFormData()) {
      held = child;
      child->parentForm = owner;
      child->parentFormName = ownerType->formName;
      childType->add_formData(child);
      const int index = static_cast<int>(childType->formDatas.size()) - 1;
      const int savedIndex = e.calculationFormIndex;
      // Declaring sources and setting initial values run with the engine's index on the new copy,
      // the last one listed: with two listed before, index is 2.
      e.calculationFormIndex = index;
      childType->declareAllSources();
      child->init_value();
      e.calculationFormIndex = savedIndex;
      if (filed) child->add4ReFile = true;
      if (spouseFiled) child->spouse_add4ReFile = true;
      const int savedTaxpayer = e.currTaxpayer;
      // The trigger may lie in a return other than the current one, and calExternal works on the
      // current return.
      e.currTaxpayer = own->index;
      calExternal(childFormName, index);
      e.currTaxpayer = savedTaxpayer;
    } else {
      logLine("Child form " + childFormName + " has no child copy class");
    }
  } else if (FormDataChild* child = held) {
    MsgBox("Child form " + childFormName + " is deleted.");
    // The position is looked up before the copy leaves the list. A copy that is not listed gives a
    // negative position and no deletion is recorded; otherwise the recorded number counts from 1.
    const int position = getFormIndex(childType->formDatas, child);
    childType->delete_formData(child);
    if (position >= 0) recordDeletion(*child, position + 1);
    // Whatever the form type's own drop did, the copy is no longer shown and
    // nothing reads it.
    removeCopy(*childType, *child);
    // With the slot empty, the next tick builds a new child instead of listing the dropped one
    // again.
    held = nullptr;
  }
  ui().navigatorGenerateFormList();
}

}  // namespace ledger
