/*
 * Builds the copies of a form type, hands out the records their fields keep sources and dependants
 * in, links fields to one another, and destroys copies taken out of use. buildCopy makes a copy
 * the engine's current one while its fields are declared. linkSource then writes both ends of a
 * link: the source into the dependant's srcField, the dependant into the source's destField.
 * owned_ keeps built copies alive while formDatas merely points at them, so a retired copy lasts
 * until releaseRetired.
 */
#include "engine/FormBase.h"

#include <algorithm>
#include <unordered_set>

#include "engine/CopySums.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

// Places without a record hold nullptr, so the length of bySlot_ would count too many.
std::size_t RecordTable::size() const {
  std::size_t n = 0;
  for (SrcFields* r : bySlot_) n += r != nullptr;
  return n;
}

void RecordTable::grow(std::uint32_t slot) {
  // With 40 names declared, slot 3 makes 40 places at once; with no table bound it makes 4.
  const std::size_t known = names_ ? declaredNames(*names_) : 0;
  bySlot_.resize(std::max<std::size_t>(slot + 1, known), nullptr);
}

FormBase::FormBase(std::string name, std::string number, bool deferrable)
    : formName(std::move(name)), formNumber(std::move(number)), deferrable(deferrable) {}

FormBase::~FormBase() { forgetCopySums(this); }

void FormBase::init() {
  // Must come before add_formData: buildCopy leaves out the internal fields once this is set.
  if (deferrable && engine().initAllForm == 0) internalField = true;
  if (!childForm_) add_formData();
}

FormData* FormBase::adopt(std::unique_ptr<FormData> copy) {
  owned_.push_back(std::move(copy));
  return owned_.back().get();
}

// Records are handed out by address, so a full run is never resized; a new one of twice the
// capacity is added. Expecting 10 gives runs of 10, 20, 40.
SrcFields* FormBase::newRecord(std::size_t expected) {
  if (records_.empty() || records_.back().used == records_.back().capacity) {
    const std::size_t capacity = records_.empty() ? std::max<std::size_t>(expected, 4) : 2 * records_.back().capacity;
    records_.push_back({std::make_unique<SrcFields[]>(capacity), 0, capacity});
  }
  RecordRun& run = records_.back();
  return &run.records[run.used++];
}

void FormBase::retire(FormData* copy) {
  if (copy && std::find(retired_.begin(), retired_.end(), copy) == retired_.end())
    retired_.push_back(copy);
}

void FormBase::releaseRetired() {
  if (retired_.empty()) return;
  // A copy shown again after it was retired stays.
  std::erase_if(retired_, [&](FormData* c) {
    return std::find(formDatas.begin(), formDatas.end(), c) != formDatas.end();
  });
  std::unordered_set<const FormData*> gone(retired_.begin(), retired_.end());
  // Cleared before the copies are destroyed below, or it would dangle.
  if (gone.count(calculationForm)) calculationForm = nullptr;
  std::erase_if(owned_, [&](const std::unique_ptr<FormData>& c) { return gone.count(c.get()) != 0; });
  retired_.clear();
}

FormData* FormBase::buildCopy(std::unique_ptr<FormData> made) {
  Engine& e = engine();
  tmpForm = adopt(std::move(made));
  tmpForm->parent = this;
  // Fields are declared into currInitForm, so a copy built while another is being built must put
  // the outer one back.
  FormData* saved = e.currInitForm;
  e.currInitForm = tmpForm;
  tmpForm->add_fields();
  if (!internalField) {
    // Set again because storing a default in add_fields can move it.
    e.currInitForm = tmpForm;
    // Fields take the copy's pageNum when made, and add_fields leaves it at the last row's page.
    tmpForm->pageNum = 0;
    tmpForm->add_internal_fields();
  }
  e.currInitForm = saved;
  FormData* built = tmpForm;
  tmpForm = nullptr;
  // From here on, later copies reuse the records the first one made, unless the form is internal.
  calculationInited = true;
  return built;
}

void FormBase::add_formData() { formDatas.push_back(buildCopy(newCopy())); }

void FormBase::add_src_key(std::string_view dependant, std::string_view sourceKey) {
  const auto plus = sourceKey.find('+');
  // "parent+income" gives form "parent" and field "income"; a plain "income" gives an empty form.
  if (plus == std::string_view::npos)
    linkSource(dependant, sourceKey, {}, sourceKey);
  else
    linkSource(dependant, sourceKey.substr(plus + 1), sourceKey.substr(0, plus), sourceKey);
}

void FormBase::add_field_src(std::string_view d, std::string_view s, std::string_view f) {
  if (f.empty()) return linkSource(d, s, f, s);
  // Rebuilds the joined form of the key, so both ways of declaring a source file it under the same
  // words.
  std::string key;
  key.reserve(f.size() + 1 + s.size());
  key.append(f).append(1, '+').append(s);
  linkSource(d, s, f, key);
}

FieldData* FormBase::dependantIn(const FormData& copy, std::string_view name) {
  // Every copy of the form type gives a name the same place.
  if (name == lastDependantName_ && !lastDependantName_.empty()) return copy.fieldAt(lastDependant_);
  FieldData* found = copy.field(name);
  if (found) {
    lastDependantName_ = name;
    lastDependant_ = found->declaration().slot;
  }
  return found;
}

void FormBase::linkSource(std::string_view d, std::string_view s, std::string_view f, std::string_view srcKey) {
  Engine& e = engine();
  FormData* copy = this->copy(static_cast<std::size_t>(e.calculationFormIndex));
  FieldData* dep = copy ? dependantIn(*copy, d) : nullptr;
  if (!dep) {
    logLine("No object found for key: " + (f.empty() ? std::string(d) : formName + "+" + std::string(d)));
    return;
  }

  FieldData* src = nullptr;
  // The other taxpayer's return, or nullptr when there are fewer than two.
  auto otherReturn = [&]() -> Taxpayer* {
    if (!parent || e.taxpayers.size() < 2) return nullptr;
    return e.taxpayers[parent->index == 0 ? 1 : 0].get();
  };
  if (f.empty()) {
    // Without a form name, a spouse field reads the same form's first copy in the other return;
    // any other field reads its own copy.
    if (dep->spouse_field) {
      if (Taxpayer* other = otherReturn())
        if (FormBase* t = other->form(formName))
          if (FormData* c0 = t->copy(0)) src = c0->field(s);
    } else {
      src = copy->field(s);
    }
  } else if (f == "parent") {
    if (auto* child = dynamic_cast<FormDataChild*>(copy))
      if (child->parentForm) src = child->parentForm->field(s);
  } else {
    // Another form is always read from its first copy.
    Taxpayer* where = dep->spouse_field ? otherReturn() : parent;
    if (where)
      if (FormBase* t = where->form(std::string(f)))
        if (FormData* c0 = t->copy(0)) src = c0->field(s);
  }
  if (!src) {
    logLine("No object found for key: " + std::string(srcKey));
    return;
  }

  dep->calculationLocal.srcField[srcKey] = src;
  if (!src->calculation) return;
  // The dependant's key: its name, or "FORM+name" from another form.
  auto destKey = [&] { return f.empty() ? std::string(d) : formName + "+" + std::string(d); };
  // Records shared between copies need their dependants listed just while links are first set up.
  // Later copies still list theirs on a parent's field or on a "C" form, whose fields each keep a
  // calculation of their own.
  if (!e.calculation_inited || internalField) {
    const std::string key = destKey();
    src->calculation->destField[key] = dep;
    if (src->isPercentScaled() && src->parent)
      if (FieldData* p = src->parent->field("percentage_internal"))
        addPercentSrcDest(*dep, *src, *p, key,
                          f.empty() ? std::string("percentage_internal") : std::string(f) + "+percentage_internal");
  } else if (f == "parent" ||
             (f.empty() && src->parent && src->parent->parent && src->parent->parent->formType == "C")) {
    src->calculation->destField[destKey()] = dep;
  }
}

void FormBase::addPercentSrcDest(FieldData& dependant, FieldData& source, FieldData& percentage,
                                 std::string_view destKey, std::string_view percentKey) {
  // The dependant also reads the percentage, and the percentage lists both the dependant and the
  // scaled source, so each can be reached from it.
  dependant.calculationLocal.srcField[percentKey] = &percentage;
  if (!percentage.calculation) return;
  percentage.calculation->destField[destKey] = &dependant;
  percentage.calculation->destField[source.fieldName] = &source;
}

FormBaseChild::FormBaseChild(std::string name, std::string number, bool deferrable)
    : FormBase(std::move(name), std::move(number), deferrable) {
  // Keeps init from making a first copy.
  childForm_ = true;
}

void FormBaseChild::init() { FormBase::init(); }

FormDataChild* FormBaseChild::add_hideFormData() {
  std::unique_ptr<FormData> made = newCopy();
  // Checked before buildCopy, so a copy of the wrong kind is dropped without being adopted; it
  // also makes the static_cast below valid.
  if (!dynamic_cast<FormDataChild*>(made.get())) return nullptr;
  FormData* built = buildCopy(std::move(made));
  hideFormDatas.push_back(built);
  return static_cast<FormDataChild*>(built);
}

void FormBaseChild::add_formData(FormData* child) { formDatas.push_back(child); }

void FormBaseChild::delete_formData(FormData* child) {}

void FormBaseChild::releaseRetired() {
  // Done before the base call, which destroys these copies and empties retired_; hideFormDatas
  // would otherwise keep dangling pointers. Copies still in formDatas stay in both lists.
  for (FormData* c : retired_)
    if (std::find(formDatas.begin(), formDatas.end(), c) == formDatas.end()) std::erase(hideFormDatas, c);
  FormBase::releaseRetired();
}

}  // namespace ledger
