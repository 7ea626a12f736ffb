#include "engine/cascade/Clearing.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CopyGone.h"
#include "engine/cascade/RecalculationFilter.h"
#include "engine/field/FastReadCheck.h"
#include "engine/model/Dates.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/InterviewLink.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "engine/model/WorkBookLink.h"

namespace ledger {

void refreshChart() {
  EditorHooks& h = editorHooks();
  if (h.chartSetValues && h.chartSetValues() && h.chartRePaint) h.chartRePaint();
}

EditorHooks& editorHooks() {
  static EditorHooks hooks;
  return hooks;
}

WorkBookLink& workBookLink() {
  static WorkBookLink link;
  return link;
}

namespace {

// ------------------------------------------------------------ work book

void markUnsaved() {
  if (workBookLink().markUnsaved) workBookLink().markUnsaved();
}

// A deleted copy's entry in its form type's deleted-copy list: the copy's
// number and what the tax file would keep of it.
std::string deletionEntry(int number, const FormData& copy) {
  const WorkBookLink& link = workBookLink();
  return link.deletionEntry ? link.deletionEntry(number, copy) : std::to_string(number) + "=";
}

void showPage(int page) {
  if (editorHooks().setPageIndex) editorHooks().setPageIndex(page);
}

// ------------------------------------------------------------ links

bool inCopy(const FieldData* f, const FormData* c) { return f && f->parent == c; }

// Points each source of a field that `leaving` says goes at its heir
// (`heirOf`), or drops it when it has none: true when any was going.
template <class Leaving, class HeirOf>
[[gnu::always_inline]] inline bool relinkSources(LinkMap& sources, Leaving leaving, HeirOf heirOf) {
  bool touched = false;
  sources.keepIf([&](LinkMap::const_iterator it) {
    if (!leaving(it->second)) return true;
    touched = true;
    if (FieldData* to = heirOf(it->second)) {
      sources.setField(it, to);
      return true;
    }
    return false;
  });
  return touched;
}

// A dependant listed under a plain field name reads its source in its own
// copy; in a form with several copies it is named by the copy that declared it.
bool sameCopyLink(std::string_view key, const FieldData& d, const FormBase& type) {
  return key.find('+') == std::string_view::npos && d.parent && d.parent->parent == &type &&
         type.formMultiFormData;
}

// Every copy that can hold links: the visible copies of every form type of
// both returns and the child copies made but not shown.
template <class Fn>
void forEachLiveCopy(Fn fn) {
  for (auto& t : engine().taxpayers) {
    std::unordered_set<const FormBase*> seen;
    for (FormBase* type : t->allForms.values()) {
      if (!type || !seen.insert(type).second) continue;
      for (FormData* c : type->formDatas) fn(*c);
      if (auto* child = dynamic_cast<FormBaseChild*>(type))
        for (FormData* c : child->hideFormDatas)
          if (getFormIndex(type->formDatas, c) < 0) fn(*c);
    }
  }
}

// True when `field` reads a field whose dependants record is `record`.
bool readsThrough(const FieldData& field, const SrcFields& record) {
  for (const auto& [key, src] : field.calculationLocal.srcField)
    if (src && src->calculation == &record) return true;
  return false;
}

// Moves every link that names a field of `gone` to the field of the same
// name in `heir` (the new copy 0), where that field takes the same part, and
// drops the rest; `gone` keeps no link of its own. Returns the fields
// outside `gone` that read one of its fields. Fields elsewhere read only the
// first copy of a form, or their own owner copy, or copies of a form with
// copy-local links; `findReaders` false says `gone` was none of those, and
// spares the walk over both returns.
std::vector<FieldData*> detachCopy(FormData& gone, FormData* heir, bool findReaders) {
  // The field of the same name in another copy of the form, found at the
  // name's place, which every copy of a form shares.
  auto sameIn = [](const FormData& c, const FieldData& f) -> FieldData* {
    FieldData* found = c.fieldAt(f.declaration().slot);
    if constexpr (kCheckFastReads) checkFastRead(found == c.field(f.fieldName), "field at its place", f.fieldName);
    return found;
  };
  auto heirOf = [&](const FieldData* f) -> FieldData* {
    return heir && heir != &gone ? sameIn(*heir, *f) : nullptr;
  };

  // The copy's own dependants records. A record that another copy of the
  // form still uses (the form type's shared record) names the dependants of
  // the copy that declared them: the heir, or that other copy, declares them
  // now. A record the copy used alone passes its outside dependants to the
  // heir's record and is emptied.
  FormBase* type = gone.parent;
  for (FieldData* x : gone.fields()) {
    SrcFields* record = x->calculation;
    if (!record) continue;
    FormData* sharer = nullptr;
    if (type && !gone.ownsRecord(*x, record)) {
      auto uses = [&](const FormData* c) {
        const FieldData* f = c && c != &gone ? sameIn(*c, *x) : nullptr;
        return f && f->calculation == record;
      };
      if (uses(heir)) sharer = heir;
      // Stops at the first sharer: a form of thousands of copies is not
      // walked once per field of each copy removed.
      for (auto c = type->formDatas.begin(); !sharer && c != type->formDatas.end(); ++c)
        if (uses(*c)) sharer = *c;
    }
    FieldData* h = heirOf(x);
    record->destField.keepIf([&](LinkMap::const_iterator it) {
      FieldData* d = it->second;
      if (inCopy(d, &gone)) {
        if (sharer)
          if (FieldData* s = sameIn(*sharer, *d)) {
            record->destField.setField(it, s);
            return true;
          }
        return false;
      }
      if (!sharer && d && h && h->calculation && h->calculation != record)
        h->calculation->destField.try_emplace(it->first, d);
      return true;
    });
    if (!sharer && h) record->destField.clear();
  }

  // Records of outside sources that list a field of the copy as dependant.
  for (FieldData* x : gone.fields()) {
    FieldData* h = heirOf(x);
    for (const auto& [key, src] : x->calculationLocal.srcField) {
      if (!src || inCopy(src, &gone) || !src->calculation) continue;
      SrcFields& record = *src->calculation;
      record.destField.keepIf([&](LinkMap::const_iterator it) {
        if (it->second != x) return true;
        if (!h || !readsThrough(*h, record)) return false;
        record.destField.setField(it, h);
        return true;
      });
    }
  }

  // Fields elsewhere that read the copy.
  std::vector<FieldData*> readers;
  if (findReaders) {
    forEachLiveCopy([&](FormData& c) {
      if (&c == &gone) return;
      for (FieldData* f : c.fields())
        if (relinkSources(
                f->calculationLocal.srcField, [&](const FieldData* src) { return inCopy(src, &gone); }, heirOf))
          readers.push_back(f);
    });
  }

  for (FieldData* x : gone.fields()) x->calculationLocal.srcField.clear();
  gone.takeOwnRecords();
  return readers;
}

// While the whole return is cleared, the readers of the copies removed are
// found in one walk over both returns once every copy is gone, instead of one
// walk per copy: a file of thousands of copies with child copies would take
// a walk per child. A pointer into a removed copy then goes to the field of
// the same name in the form's first copy left, as removing the copies one
// by one would leave it, or is dropped. The removed copies stay allocated
// (retired) until the walk is done.
struct GoneCopies {
  std::vector<FormData*> order;
  std::unordered_set<const FormData*> set;
};
GoneCopies* goneWhileClearing = nullptr;

// Gathers the copies removed while the outermost clearing runs.
struct GatherGone {
  GoneCopies copies;
  const bool outermost = goneWhileClearing == nullptr;
  GatherGone() {
    if (outermost) goneWhileClearing = &copies;
  }
  ~GatherGone() {
    if (outermost) goneWhileClearing = nullptr;
  }
  GatherGone(const GatherGone&) = delete;
  GatherGone& operator=(const GatherGone&) = delete;
};

std::vector<FieldData*> detachReaders(const GoneCopies& gone) {
  std::vector<FieldData*> readers;
  if (gone.order.empty()) return readers;
  auto heirField = [&](const FieldData* src) -> FieldData* {
    const FormBase* type = src->parent ? src->parent->parent : nullptr;
    if (!type || type->formDatas.empty()) return nullptr;
    FormData* heir = type->formDatas.front();
    return gone.set.count(heir) ? nullptr : heir->fieldAt(src->declaration().slot);
  };
  forEachLiveCopy([&](FormData& c) {
    if (gone.set.count(&c)) return;
    for (FieldData* f : c.fields())
      if (relinkSources(
              f->calculationLocal.srcField,
              [&](const FieldData* src) { return src && gone.set.count(src->parent) != 0; }, heirField))
        readers.push_back(f);
  });
  return readers;
}

// Recalculates a dependant the way a change reaches it: in every copy of a
// form type that takes several copies, else in its own copy. Within batch
// work (a clear) it is marked for the batch's end instead: a total over
// thousands of copies removed one by one is worked out once, not once for
// each copy.
void recalcDependant(FieldData& d) {
  FormBase* type = d.parent ? d.parent->parent : nullptr;
  if (type && type->formMultiFormData && getFormIndex(type->formDatas, d.parent) >= 0) {
    const std::vector<FormData*> copies = type->formDatas;
    for (FormData* c : copies)
      if (FieldData* f = c->field(d.fieldName)) BatchCascade::reach(*f);
  } else {
    BatchCascade::reach(d);
  }
}

// ------------------------------------------------------------ copies

void clearReFileMarks(FormData& c) {
  c.add4ReFile = false;
  c.spouse_add4ReFile = false;
  c.fields4ReFile.clear();
  c.spouse_fields4ReFile.clear();
}

// Empties what was entered in a copy (not calculated fields and not the
// defaults shown on a page) and restores its initial values.
void emptyEntries(FormData& c) {
  for (FieldData* f : c.fields()) {
    if (!f->calculationLocal.srcField.empty()) continue;
    if (f->valueType == 2 && f->pageNum != 0) continue;
    if (f->dispValue().empty()) continue;
    f->setFieldValue("");
  }
  c.init_value();
}

// Removes the child copies of a copy: emptied, taken out of their form
// type's copies (shown and hidden) and out of the slot.
void removeChildCopies(FormData& owner, bool keepRecords) {
  for (FormDataChild*& slot : owner.childForms) {
    FormDataChild* child = slot;
    if (!child) continue;
    slot = nullptr;
    auto* type = dynamic_cast<FormBaseChild*>(child->parent);
    if (!type) continue;
    const int index = getFormIndex(type->formDatas, child);
    if (index >= 0) {
      if (keepRecords) recordDeletion(*child, index + 1);
      emptyEntries(*child);
    }
    std::erase(type->hideFormDatas, child);
    removeCopy(*type, *child);
  }
}

}  // namespace

// ------------------------------------------------------------ shared

void recordDeletion(FormData& copy, int number) {
  FormBase* type = copy.parent;
  Taxpayer* own = copy.taxpayer();
  if (!type || !own) return;
  const bool filed = own->isFiled();
  const bool spouseFiled = own->otherReturnFiled();
  if (!filed && !spouseFiled) return;
  const std::string entry = deletionEntry(number, copy);
  auto append = [&](std::string& list) { list += (list.empty() ? "" : "|") + entry; };
  if (filed) {
    if (!copy.add4ReFile) append(type->delFormData4ReFile);
    copy.add4ReFile = false;
    copy.fields4ReFile.clear();
  }
  if (spouseFiled) {
    if (!copy.spouse_add4ReFile) append(type->spouse_delFormData4ReFile);
    copy.spouse_add4ReFile = false;
    copy.spouse_fields4ReFile.clear();
  }
}

void removeCopy(FormBase& type, FormData& copy) {
  // What the copy fed, to be recalculated once it is gone (a sum still held
  // its defaults and calculated values).
  // A dependant of the form's shared record that reads the field in its own
  // copy stands for the field of the removed copy itself: nothing to redo.
  std::vector<FieldData*> fed;
  for (FieldData* x : copy.fields())
    if (x->calculation)
      for (const auto& [key, d] : x->calculation->destField)
        if (d && !inCopy(d, &copy) && !sameCopyLink(key, *d, type)) fed.push_back(d);

  const int index = getFormIndex(type.formDatas, &copy);
  const bool findReaders = index <= 0 || type.formType == "C" || type.isChildForm() || copy.hasChildForm;
  std::erase(type.formDatas, &copy);
  filterInputsChanged();
  FormData* heir = type.formDatas.empty() ? nullptr : type.formDatas.front();
  const bool later = findReaders && goneWhileClearing;
  std::vector<FieldData*> readers = detachCopy(copy, heir, findReaders && !later);
  if (later && goneWhileClearing->set.insert(&copy).second) goneWhileClearing->order.push_back(&copy);

  std::unordered_set<FieldData*> done;
  for (FieldData* d : fed)
    if (done.insert(d).second) recalcDependant(*d);
  for (FieldData* f : readers)
    if (done.insert(f).second) BatchCascade::reach(*f);
  type.retire(&copy);
}

std::size_t shownFields() {
  std::size_t n = 0;
  for (auto& t : engine().taxpayers) {
    std::unordered_set<const FormBase*> seen;
    for (FormBase* type : t->allForms.values())
      if (type && seen.insert(type).second)
        for (const FormData* c : type->formDatas) n += c->fields().size();
  }
  return n;
}

std::size_t heldCopies() {
  std::size_t held = 0;
  for (auto& t : engine().taxpayers) {
    std::unordered_set<const FormBase*> seen;
    for (FormBase* type : t->allForms.values())
      if (type && seen.insert(type).second) held += type->heldCopies();
  }
  return held;
}

// ------------------------------------------------------------ operations

void clearFields(const std::string& formName, int copyIndex) {
  FormBase* type = findForm(formName, engine().currTaxpayer);
  FormData* c = type && copyIndex >= 0 ? type->copy(static_cast<std::size_t>(copyIndex)) : nullptr;
  if (!c) return;
  recordDeletion(*c, copyIndex + 1);
  emptyEntries(*c);
}

void deleForm(const std::string& formName, int copyIndex) {
  Engine& e = engine();
  if (e.taxpayers.empty()) return;
  Taxpayer& t = e.current();
  FormBase* type = t.form(formName);
  FormData* gone = type && copyIndex >= 0 ? type->copy(static_cast<std::size_t>(copyIndex)) : nullptr;
  if (!gone) return;

  removeChildCopies(*gone, true);

  if (FormData* twin = gone->spouseForm) {
    const bool both = getMsgBox("You have split the " + formName +
                                " with your spouse. Do you also want to delete it from your spouse return?") == 1;
    gone->spouseForm = nullptr;
    if (twin->spouseForm == gone) twin->spouseForm = nullptr;
    if (both) {
      Taxpayer* other = twin->taxpayer();
      const int twinIndex = twin->copyIndex();
      if (other && twinIndex >= 0) {
        const int saved = e.currTaxpayer;
        e.currTaxpayer = other->index;
        deleForm(formName, twinIndex);
        e.currTaxpayer = saved;
      }
    } else if (FieldData* share = twin->field("percentage")) {
      share->setFieldValue("");
    }
  }

  formlist* list = t.formList.get();
  if (type->formDatas.size() < 2) {
    // A form always keeps its first copy: it is emptied and taken out of use.
    const int i = list ? list->indexOf(formName) : -1;
    if (i >= 0) {
      clearFields(formName, copyIndex);
      copyGone(*gone);
      list->setFormUsed(i, false);
    }
    if (formName == "T2203" && list) {
      for (int j = 0; j < list->iFormcount; ++j) {
        const std::string& item = list->getForm(j);
        if (endsWith(item, "MJ") && item != "S5AMJ" && list->getFormUsed(j)) {
          clearFields(item, 0);
          list->setFormUsed(j, false);
        }
      }
      // With its columns empty no other jurisdiction takes part.
      if (const auto cleared = jurisdictionRules().allocationCleared) cleared(t);
    }
    e.currCopy = 0;
    e.currForm = list ? list->forwardOne(formName) : std::string("ID");
  } else {
    clearFields(formName, copyIndex);
    if (copyIndex == 0 && !type->calculationForm) type->calculationForm = gone;
    // A child copy deleted on its own leaves its owner too: the child form
    // takes back what it wrote there, and the owner's slot is emptied.
    if (auto* childType = dynamic_cast<FormBaseChild*>(type)) {
      childType->delete_formData(gone);
      std::erase(childType->hideFormDatas, gone);
      if (auto* child = dynamic_cast<FormDataChild*>(gone); child && child->parentForm)
        for (FormDataChild*& slot : child->parentForm->childForms)
          if (slot == child) slot = nullptr;
    }
    removeCopy(*type, *gone);
    const int last = static_cast<int>(type->formDatas.size()) - 1;
    e.currCopy = copyIndex > last ? last : copyIndex;
    e.currForm = formName;
  }
  showPage(1);
  markUnsaved();

  const bool t1135 = formName == "T1135" || formName == "T1135A";
  const FieldData* netfiled = findField(t1135 ? "T1135Netfiled" : "returnNetfiled", "ID");
  if (netfiled && !netfiled->dispValue().empty())
    setFieldValue(todayEST().text(), t1135 ? "T1135Amended" : "returnAmended", "ID");

  refreshChart();
}

void clearForms() {
  Engine& e = engine();
  const bool wasClearing = e.clearing;
  e.clearing = true;
  BatchMode batch;
  GatherGone gone;
  // Each field the clearing changes is recalculated once, at its end.
  BatchCascade::KeptLevels levels;
  BatchCascade cascade;
  info("Clearing forms...");
  if (editorHooks().clearNameBoxes) editorHooks().clearNameBoxes();

  const int inUse = std::min<int>(e.taxpayerNumber, static_cast<int>(e.taxpayers.size()));
  auto formTypes = [](Taxpayer& t) {
    std::vector<FormBase*> types;
    std::unordered_set<FormBase*> seen;
    for (FormBase* type : t.allForms.values())
      if (type && seen.insert(type).second) types.push_back(type);
    return types;
  };

  for (int r = 0; r < inUse; ++r) {
    e.currTaxpayer = r;
    for (FormBase* type : formTypes(e.taxpayer(r))) {
      type->delFormData4ReFile.clear();
      type->spouse_delFormData4ReFile.clear();
      const std::vector<FormData*> copies = type->formDatas;
      for (FormData* c : copies) clearReFileMarks(*c);
      if (type->formType == "C") continue;
      for (FormData* c : copies) {
        for (FieldData* f : c->fields()) {
          const bool calculated = !f->calculationLocal.srcField.empty();
          if (f->valueType == 2 && !calculated && !f->spouse_field) {
            // A declared default the user changed (a slip's share, say) must
            // not carry over into the next file.
            if (f->value() != f->defaultValue()) f->setFieldValue(std::string(f->defaultValue()));
            continue;
          }
          if (f->dispValue().empty()) continue;
          const bool kept = f->valueType == 2 || calculated;
          if (!kept || f->spouse_field) f->setFieldValue("");
        }
        // The file being left behind needs no deletion records.
        removeChildCopies(*c, false);
      }
    }
  }

  for (int r = 0; r < inUse; ++r) {
    e.currTaxpayer = r;
    Taxpayer& t = e.taxpayer(r);
    formlist* list = t.formList.get();
    for (FormBase* type : formTypes(t)) {
      if (type->formType != "C") {
        for (FormData* c : type->formDatas) {
          if (c->spouseForm && c->spouseForm->spouseForm == c) c->spouseForm->spouseForm = nullptr;
          c->spouseForm = nullptr;
        }
        while (type->formDatas.size() > 1) removeCopy(*type, *type->formDatas.back());
        if (!type->formDatas.empty()) copyGone(*type->formDatas.front());
        if (!type->internalField && !type->formDatas.empty()) type->formDatas.front()->init_value();
      }
      const int i = list ? list->indexOf(type->formName) : -1;
      if (i >= 0 && list->getFormType(i) != "D" && list->getFormUsed(i)) list->setFormUsed(i, false);
    }
  }

  if (gone.outermost) {
    goneWhileClearing = nullptr;
    std::unordered_set<FieldData*> done;
    for (FieldData* f : detachReaders(gone.copies))
      if (done.insert(f).second) cascade.mark(*f);
  }
  cascade.finish();

  // The copies of the file left behind (and those deleted while it was open)
  // are linked from nowhere now: they are freed, so that opening file after
  // file holds no more than the open one.
  for (auto& t : e.taxpayers)
    for (FormBase* type : formTypes(*t)) type->releaseRetired();

  resetVisitedProvinces();
  if (const auto& clearTrees = interviewLink().clearTrees)
    for (auto& t : e.taxpayers) clearTrees(*t);
  ui().quickJumpHide();
  e.clearing = wasClearing;
  if (editorHooks().restoreValue) editorHooks().restoreValue();
  refreshChart();
  info("");
}

bool formVisible(int ret, const std::string& formName) {
  Engine& e = engine();
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return false;
  formlist* list = e.taxpayer(ret).formList.get();
  const int i = list ? list->indexOf(formName) : -1;
  if (i < 0) return false;
  const std::string& code = list->getFormType(i);
  if (code == "D") return true;
  if (code == "N" || code == "P") return list->getFormUsed(i);
  return false;
}

void recal_spouse() {
  Engine& e = engine();
  const int saved = e.currTaxpayer;
  for (auto& t : e.taxpayers) {
    // The province filter of the recalculations reads the return calculated.
    e.currTaxpayer = t->index;
    std::unordered_set<FormBase*> seen;
    for (FormBase* type : t->allForms.values()) {
      if (!type || !seen.insert(type).second) continue;
      if (type->formName == "ID") {
        FormData* first = type->copy(0);
        if (!first || !first->spouseField || type->formType == "C" || type->formType == "P") continue;
      }
      const std::vector<FormData*> copies = type->formDatas;
      for (FormData* c : copies) {
        const std::vector<FieldData*> fields = c->fields();
        for (FieldData* f : fields)
          if (f->spouse_field) BatchCascade::reach(*f);
      }
    }
  }
  e.currTaxpayer = saved;
  markUnsaved();
}

// ------------------------------------------------------------ provinces

void resetVisitedProvinces() { engine().visitedProvince.clear(); }

void addProv(const std::string& code) {
  if (code.size() != 2) return;
  const std::string up = upperCased(code);
  auto& visited = engine().visitedProvince;
  if (std::find(visited.begin(), visited.end(), up) == visited.end()) visited.push_back(up);
}

bool foundProv(const std::string& text) {
  if (text.empty()) return false;
  const std::string up = upperCased(text.substr(0, 2));
  const auto& visited = engine().visitedProvince;
  return std::find(visited.begin(), visited.end(), up) != visited.end();
}

}  // namespace ledger
