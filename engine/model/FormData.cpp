#include "engine/model/FormData.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/field/FastReadCheck.h"
#include "engine/model/FieldData.h"
#include "engine/model/FilterInputs.h"

namespace ledger {

void FormData::BlockFree::operator()(FieldBlock* b) const {
  for (std::size_t i = b->used; i-- > 0;) b->fields[i].~FieldData();
  delete[] b->ownRecords;
  const bool fromRoom = b->fromRoom;
  b->~FieldBlock();
  if (!fromRoom) ::operator delete(static_cast<void*>(b));
}

void FormData::add_fields() {
  hasChildForm = false;
  fields4ReFile.clear();
  spouse_fields4ReFile.clear();
  // Fields declared before stay in their blocks, out of sight: nothing that
  // still links to one can dangle.
  filterInputsChanged();
  bySlot_.clear();
  fieldOrder_.clear();
  inPlaceOrder_ = true;
}

void FormData::nextMethods_(const MethodTable& table) const {
  methodsSeen_ = &table;
  if (++methodsGen_ != 0) return;
  // The count starts again: no field keeps a count it could be taken to
  // match.
  for (const auto& b : blocks_)
    for (std::size_t i = 0; i < b->used; ++i) b->fields[i].methodGen_ = 0;
  methodsGen_ = 1;
}

const MethodTable& FormData::methods() const {
  static const MethodTable none;
  return none;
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

SrcFields* FormData::ownRecord(const FieldData& f) {
  const auto at = reinterpret_cast<std::uintptr_t>(&f);
  for (const auto& b : blocks_) {
    const auto first = reinterpret_cast<std::uintptr_t>(b->fields);
    if (at < first || at >= first + b->capacity * sizeof(FieldData)) continue;
    if (!b->ownRecords) b->ownRecords = new SrcFields[b->capacity];
    ownRecords_ = true;
    return b->ownRecords + (&f - b->fields);
  }
  // Every field is made in its copy's blocks: asking another copy is a fault.
  std::fprintf(stderr, "A field's own record asked of a copy that does not hold it: %s\n", f.fieldName.c_str());
  std::abort();
}

bool FormData::isOwnRecord_(const FieldData& f, const SrcFields* record) const {
  const auto at = reinterpret_cast<std::uintptr_t>(&f);
  for (const auto& b : blocks_) {
    const auto first = reinterpret_cast<std::uintptr_t>(b->fields);
    if (at >= first && at < first + b->capacity * sizeof(FieldData))
      return b->ownRecords && record == b->ownRecords + (&f - b->fields);
  }
  return false;
}

void FormData::takeOwnRecords() {
  auto holds = [](const FieldBlock& b, const FieldData* f) {
    const auto at = reinterpret_cast<std::uintptr_t>(f), first = reinterpret_cast<std::uintptr_t>(b.fields);
    return at >= first && at < first + b.capacity * sizeof(FieldData);
  };
  // The fields are listed mostly in the order of their blocks: the block
  // of the field before is tried first.
  const FieldBlock* last = nullptr;
  for (FieldData* f : fields()) {
    if (!last || !holds(*last, f)) {
      ownRecord(*f);  // makes the block's records when it has none
      for (const auto& b : blocks_)
        if (holds(*b, f)) last = b.get();
    }
    SrcFields& own = last->ownRecords[f - last->fields];
    if (!own.destField.empty()) own.destField.clear();
    f->calculation = &own;
  }
}

bool FormData::holdsField(const FieldData* f) const {
  const auto at = reinterpret_cast<std::uintptr_t>(f);
  for (const auto& b : blocks_) {
    const auto first = reinterpret_cast<std::uintptr_t>(b->fields);
    if (at >= first && at < first + b->used * sizeof(FieldData)) return true;
  }
  return false;
}

}  // namespace ledger
