#include "engine/FormData.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

FormData::~FormData() = default;

void FormData::add_fields() {
  hasChildForm = false;
  fields4ReFile.clear();
  spouse_fields4ReFile.clear();
  fieldDatas_.clear();
  fieldOrder_.clear();
}

const MethodTable& FormData::methods() const {
  static const MethodTable none;
  return none;
}

FieldData* FormData::field(const std::string& name) const {
  auto it = fieldDatas_.find(name);
  return it == fieldDatas_.end() ? nullptr : it->second.get();
}

void FormData::new_field(const std::string& name, int type, int subType, const char* dec,
                         const char* def, bool inChart, bool spouse) {
  Engine& e = engine();
  FormData* copy = e.currInitForm ? e.currInitForm : this;
  auto f = std::make_unique<FieldData>();
  f->parent = copy;
  f->pageNum = copy->pageNum;
  f->fieldName = name;
  f->fieldType = type;
  f->fieldSubType = subType;
  f->fieldDec = dec ? static_cast<int>(leadingNumber(dec)) : (type == kMoney ? 2 : 0);
  f->inChart = inChart;
  f->spouse_field = spouse;
  if (spouse) copy->spouseField = true;

  FormBase* t = copy->parent;
  const bool copyLocal = t && t->formType == "C";
  if (t && !copyLocal) {
    SrcFields*& slot = t->calculation[name];
    if (!t->calculationInited || t->internalField || !slot) slot = t->newRecord();
    f->calculation = slot;
  }
  FieldData* raw = f.get();
  if (!t) f->calculation = &f->calculationLocal;

  // Stored before the default is set, so that a percentage-scaled default
  // finds its copy.
  auto it = copy->fieldDatas_.find(name);
  if (it != copy->fieldDatas_.end()) {
    std::replace(copy->fieldOrder_.begin(), copy->fieldOrder_.end(), it->second.get(), raw);
    copy->retired_.push_back(std::move(it->second));
    it->second = std::move(f);
  } else {
    copy->fieldOrder_.push_back(raw);
    copy->fieldDatas_.emplace(name, std::move(f));
  }

  if (def) {
    raw->setFieldValue(def);
    raw->valueType = 2;
    raw->defaultValue = def;
  }
  if (copyLocal) raw->calculation = &raw->calculationLocal;
}

void FormData::declare(std::span<const FieldSpec> specs) {
  for (const FieldSpec& s : specs) {
    pageNum = s.page;
    new_field(s.name, s.type, s.subType, s.dec, s.def, s.inChart, s.spouse);
    FieldData* f = field(s.name);
    if (!f) continue;
    if (s.label) f->label = s.label;
    f->show = s.show;
  }
}

void FormData::store(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 6);
}
void FormData::storeWhole(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 0);
}
void FormData::storeCents(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 2);
}
void FormData::storeText(const std::string& text) {
  if (FieldData* f = engine().currCalculationField) f->setFieldValue(text);
}

Taxpayer* FormData::taxpayer() const { return parent ? parent->parent : nullptr; }

int FormData::copyIndex() const {
  if (!parent) return -1;
  auto& v = parent->formDatas;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

const std::string& FormData::formName() const {
  static const std::string none;
  return parent ? parent->formName : none;
}

}  // namespace ledger
