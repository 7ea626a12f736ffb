#include "engine/FormBase.h"

#include <algorithm>
#include <unordered_set>

#include "engine/CopySums.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

std::size_t RecordTable::size() const {
  std::size_t n = 0;
  for (SrcFields* r : bySlot_) n += r != nullptr;
  return n;
}

FormBase::FormBase(std::string name, std::string number, bool deferrable)
    : formName(std::move(name)), formNumber(std::move(number)), deferrable(deferrable) {}

FormBase::~FormBase() { forgetCopySums(this); }

void FormBase::init() {
  if (deferrable && engine().initAllForm == 0) internalField = true;
  if (!childForm_) add_formData();
}

FormData* FormBase::adopt(std::unique_ptr<FormData> copy) {
  owned_.push_back(std::move(copy));
  return owned_.back().get();
}

SrcFields* FormBase::newRecord() {
  return &records_.emplace_back();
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
  if (gone.count(calculationForm)) calculationForm = nullptr;
  std::erase_if(owned_, [&](const std::unique_ptr<FormData>& c) { return gone.count(c.get()) != 0; });
  retired_.clear();
}

FormData* FormBase::buildCopy(std::unique_ptr<FormData> made) {
  Engine& e = engine();
  tmpForm = adopt(std::move(made));
  tmpForm->parent = this;
  FormData* saved = e.currInitForm;
  e.currInitForm = tmpForm;
  tmpForm->add_fields();
  if (!internalField) {
    e.currInitForm = tmpForm;
    tmpForm->pageNum = 0;
    tmpForm->add_internal_fields();
  }
  e.currInitForm = saved;
  FormData* built = tmpForm;
  tmpForm = nullptr;
  calculationInited = true;
  return built;
}

void FormBase::add_formData() { formDatas.push_back(buildCopy(newCopy())); }

void FormBase::add_src_key(const std::string& dependant, const std::string& sourceKey) {
  const auto plus = sourceKey.find('+');
  if (plus == std::string::npos)
    add_field_src(dependant, sourceKey);
  else
    add_field_src(dependant, sourceKey.substr(plus + 1), sourceKey.substr(0, plus));
}

void FormBase::add_field_src(const std::string& d, const std::string& s, const std::string& f) {
  Engine& e = engine();
  FormData* copy = this->copy(static_cast<std::size_t>(e.calculationFormIndex));
  FieldData* dep = copy ? copy->field(d) : nullptr;
  const std::string srcKey = f.empty() ? s : f + "+" + s;
  if (!dep) {
    logLine("No object found for key: " + (f.empty() ? d : formName + "+" + d));
    return;
  }
  const std::string destKey = f.empty() ? d : formName + "+" + d;

  FieldData* src = nullptr;
  auto otherReturn = [&]() -> Taxpayer* {
    if (!parent || e.taxpayers.size() < 2) return nullptr;
    return e.taxpayers[parent->index == 0 ? 1 : 0].get();
  };
  if (f.empty()) {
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
    Taxpayer* where = dep->spouse_field ? otherReturn() : parent;
    if (where)
      if (FormBase* t = where->form(f))
        if (FormData* c0 = t->copy(0)) src = c0->field(s);
  }
  if (!src) {
    logLine("No object found for key: " + srcKey);
    return;
  }

  dep->calculationLocal.srcField[srcKey] = src;
  if (!src->calculation) return;
  if (!e.calculation_inited || internalField) {
    src->calculation->destField[destKey] = dep;
    if (src->isPercentScaled() && src->parent)
      if (FieldData* p = src->parent->field("percentage_internal"))
        addPercentSrcDest(*dep, *src, *p, destKey,
                          f.empty() ? "percentage_internal" : f + "+percentage_internal");
  } else if (f == "parent" ||
             (f.empty() && src->parent && src->parent->parent && src->parent->parent->formType == "C")) {
    src->calculation->destField[destKey] = dep;
  }
}

void FormBase::addPercentSrcDest(FieldData& dependant, FieldData& source, FieldData& percentage,
                                 const std::string& destKey, const std::string& percentKey) {
  dependant.calculationLocal.srcField[percentKey] = &percentage;
  if (!percentage.calculation) return;
  percentage.calculation->destField[destKey] = &dependant;
  percentage.calculation->destField[source.fieldName] = &source;
}

FormBaseChild::FormBaseChild(std::string name, std::string number, bool deferrable)
    : FormBase(std::move(name), std::move(number), deferrable) {
  childForm_ = true;
}

void FormBaseChild::init() { FormBase::init(); }

FormDataChild* FormBaseChild::add_hideFormData() {
  std::unique_ptr<FormData> made = newCopy();
  if (!dynamic_cast<FormDataChild*>(made.get())) return nullptr;
  FormData* built = buildCopy(std::move(made));
  hideFormDatas.push_back(built);
  return static_cast<FormDataChild*>(built);
}

void FormBaseChild::add_formData(FormData* child) { formDatas.push_back(child); }

void FormBaseChild::delete_formData(FormData* child) {}

void FormBaseChild::releaseRetired() {
  for (FormData* c : retired_)
    if (std::find(formDatas.begin(), formDatas.end(), c) == formDatas.end()) std::erase(hideFormDatas, c);
  FormBase::releaseRetired();
}

}  // namespace ledger
