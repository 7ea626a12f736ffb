#include "engine/FormData.h"

#include <algorithm>
#include <new>

#include "engine/CopySums.h"
#include "engine/Engine.h"
#include "engine/FastReadCheck.h"
#include "engine/FieldDeclTable.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

// A run of fields made in place, one allocation for many fields.
struct FormData::FieldBlock {
  std::size_t used = 0;
  std::size_t capacity = 0;
  FieldData* fields = nullptr;
};

void FormData::BlockFree::operator()(FieldBlock* b) const {
  for (std::size_t i = b->used; i-- > 0;) b->fields[i].~FieldData();
  ::operator delete(static_cast<void*>(b->fields));
  delete b;
}

FormData::~FormData() { forgetCopySums(parent); }

void FormData::add_fields() {
  hasChildForm = false;
  fields4ReFile.clear();
  spouse_fields4ReFile.clear();
  // Fields declared before stay in their blocks, out of sight: nothing that
  // still links to one can dangle.
  bySlot_.clear();
  fieldOrder_.clear();
}

const MethodTable& FormData::methods() const {
  static const MethodTable none;
  return none;
}

DeclTable& FormData::ownDeclTable_() {
  if (!table_) table_ = &declTable(parent ? std::string_view(parent->formName) : std::string_view());
  return *table_;
}

FieldData* FormData::field(std::string_view name) const {
  std::uint32_t slot = 0;
  if (!table_ || !findSlot(*table_, name, slot) || slot >= bySlot_.size()) return nullptr;
  return bySlot_[slot];
}

FieldData* FormData::field(std::string_view name, NamePlace& place) const {
  FieldData* found = nullptr;
  if (table_) {
    std::uint32_t slot = 0;
    if (place.table == table_)
      found = fieldAt(place.slot);
    else if (findSlot(*table_, name, slot))
      place = {table_, slot}, found = fieldAt(slot);
  }
  if constexpr (kCheckFastReads) checkFastRead(found == field(name), "field by its kept place", name);
  return found;
}

FieldData* FormData::newFieldOf_(FormData& copy, const FieldDecl& decl) {
  auto& blocks = copy.blocks_;
  if (blocks.empty() || blocks.back()->used == blocks.back()->capacity) {
    // The first block of a copy holds every name its form has declared so
    // far (all of them, from the second copy on); later blocks double.
    std::size_t held = 0;
    for (const auto& b : blocks) held += b->capacity;
    const std::size_t known = copy.table_ ? declaredNames(*copy.table_) : 0;
    const std::size_t capacity = held > 0 ? held : known > 0 ? known : 16;
    auto* b = new FieldBlock;
    b->capacity = capacity;
    b->fields = static_cast<FieldData*>(::operator new(capacity * sizeof(FieldData)));
    blocks.emplace_back(b);
  }
  FieldBlock& b = *blocks.back();
  FieldData* f = new (b.fields + b.used) FieldData(decl);
  ++b.used;
  return f;
}

void FormData::new_field(const std::string& name, int type, int subType, const char* dec,
                         const char* def, bool inChart, bool spouse) {
  Engine& e = engine();
  FormData* copy = e.currInitForm ? e.currInitForm : this;
  const FieldDecl& decl =
      declareFieldAt(copy->ownDeclTable_(), copy->fieldOrder_.size(), name, def, nullptr, FieldShow{});
  makeField_(*copy, decl, type, subType, dec, def, inChart, spouse);
}

void FormData::makeField_(FormData& copyRef, const FieldDecl& decl, int type, int subType, const char* dec,
                         const char* def, bool inChart, bool spouse) {
  FormData* copy = &copyRef;
  FieldData* raw = newFieldOf_(*copy, decl);
  FieldData* f = raw;
  f->parent = copy;
  f->pageNum = copy->pageNum;
  f->fieldType = type;
  f->fieldSubType = subType;
  f->fieldDec = dec ? static_cast<int>(leadingNumber(dec)) : (type == kMoney ? 2 : 0);
  f->inChart = inChart;
  f->spouse_field = spouse;
  if (spouse) copy->spouseField = true;

  FormBase* t = copy->parent;
  const bool copyLocal = t && t->formType == "C";
  if (t && !copyLocal) {
    t->calculation.bind(*copy->table_);
    SrcFields*& slot = t->calculation.slot(decl.slot);
    if (!t->calculationInited || t->internalField || !slot) slot = t->newRecord(declaredNames(*copy->table_));
    f->calculation = slot;
  }
  if (!t) f->calculation = &f->calculationLocal;

  // Listed before the default is set, so that a percentage-scaled default
  // finds its copy. A second declaration of a name replaces the first.
  if (copy->bySlot_.size() <= decl.slot) {
    // Room at once for every name the form has declared so far.
    const std::size_t known = declaredNames(*copy->table_);
    copy->bySlot_.resize(std::max<std::size_t>(decl.slot + 1, known), nullptr);
    if (copy->fieldOrder_.empty()) copy->fieldOrder_.reserve(known);
  }
  FieldData*& listed = copy->bySlot_[decl.slot];
  if (listed)
    std::replace(copy->fieldOrder_.begin(), copy->fieldOrder_.end(), listed, raw);
  else
    copy->fieldOrder_.push_back(raw);
  listed = raw;

  if (def) {
    raw->setFieldValue(def);
    raw->valueType = 2;
  }
  if (copyLocal) raw->calculation = &raw->calculationLocal;
}

void FormData::declare(std::span<const FieldSpec> specs) {
  Engine& e = engine();
  for (const FieldSpec& s : specs) {
    pageNum = s.page;
    FormData* copy = e.currInitForm ? e.currInitForm : this;
    const FieldDecl& decl =
        declareFieldAt(copy->ownDeclTable_(), copy->fieldOrder_.size(), s.name, s.def, s.label, s.show);
    makeField_(*copy, decl, s.type, s.subType, s.dec, s.def, s.inChart, s.spouse);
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
