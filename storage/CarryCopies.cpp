// Placing last year's copies among this year's, and knowing again the
// copies an earlier carry of the session gave.

#include "storage/CarryCopies.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/cascade/CopyGone.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "storage/CopyStart.h"

namespace ledger {

namespace {

// The copies the carries of this session gave, by copy; a copy that goes
// (deleted, or with the file it belongs to) takes its record with it. Never
// destroyed: copies still go as the program ends.
std::unordered_map<const FormData*, CarriedCopy>& carriedCopies() {
  static auto* copies = new std::unordered_map<const FormData*, CarriedCopy>;
  return *copies;
}

void forgetCarried(const FormData& c) {
  auto& copies = carriedCopies();
  if (!copies.empty()) copies.erase(&c);
}

// A value this year's entry refuses is never entered, so a copy carried
// before shows what it held instead: such a value tells nothing of whether
// the copy is last year's. The entry check is asked only of a value the
// copy does not show, so looking over many copies costs little more than
// comparing their texts.
bool holds(FormData& c, const std::vector<CarryWrite>& writes) {
  for (const CarryWrite& w : writes) {
    FieldData* f = c.field(w.field);
    if (!f) return false;
    if (!w.held) {
      if (showsAsItStarts(*f)) continue;
      return false;
    }
    if (shownAs(*f, w.text) == dispValueOf(*f)) continue;
    std::string entry;
    if (carryRefusal(*f, w.text, !w.from.empty(), entry).empty()) return false;
  }
  return true;
}

// Nothing of the user's where the carry writes: a copy the user opened and
// left empty (copy 0 of a form put in use, showing at most the form's own
// defaults, such as a fiscal period ending on December 31) takes a copy of
// last year.
bool blank(const FormData& c, const std::vector<CarryWrite>& writes) {
  for (const CarryWrite& w : writes)
    if (const FieldData* f = c.field(w.field); f && !showsAsItStarts(*f)) return false;
  return true;
}

// A copy an earlier carry gave from the same copy of last year, which still
// shows what that carry wrote, and nothing the person typed where this carry
// writes: the values of a corrected file replace it, and what the person
// typed elsewhere in it stays.
bool replaceable(const FormData& c, const std::string& form, const std::string& source,
                 const std::vector<CarryWrite>& writes) {
  const CarriedCopy* record = source.empty() ? nullptr : carriedInto(c);
  if (!record || record->form != form || record->source != source || !untouched(c, *record)) return false;
  for (const CarryWrite& w : writes) {
    const bool recorded = std::any_of(record->fields.begin(), record->fields.end(), [&](const CarriedField& r) {
      return r.slot == 0 && r.field == w.field;
    });
    const FieldData* f = c.field(w.field);
    if (!recorded && f && !showsAsItStarts(*f)) return false;
  }
  return true;
}

}  // namespace

std::string startText(const FieldData& f) {
  // What the form sets as a copy starts (the line a statement's income goes
  // to) is no more the person's than a declared default.
  if (FormData* copy = parentOf(f); copy && copy->parent) {
    const std::map<std::string, std::string>& start = initialValues(*copy->parent, *copy);
    if (const auto found = start.find(nameOf(f)); found != start.end()) return found->second;
  }
  return std::string(declarationOf(f).defaultValue());
}

bool showsAsItStarts(const FieldData& f) {
  return dispValueOf(f).empty() || shownAs(f, startText(f)) == dispValueOf(f);
}

FieldData* fieldIn(const FormData& c, int slot, const std::string& field) {
  if (slot == 0) return c.field(field);
  const auto place = static_cast<std::size_t>(slot - 1);
  const FormData* child = place < c.childForms.size() ? c.childForms[place] : nullptr;
  return child ? child->field(field) : nullptr;
}

const CarriedCopy* carriedInto(const FormData& c) {
  const auto found = carriedCopies().find(&c);
  return found == carriedCopies().end() || found->second.form != c.formName() ? nullptr : &found->second;
}

bool untouched(const FormData& c, const CarriedCopy& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [&](const CarriedField& r) {
    const FieldData* f = fieldIn(c, r.slot, r.field);
    return f ? dispValueOf(*f) == r.shown : r.shown.empty();
  });
}

void recordCarried(const FormData& c, CarriedCopy record) {
  listenForCopiesGone(&forgetCarried);
  carriedCopies()[&c] = std::move(record);
}

const FormData* sameStatement(Taxpayer& t, const std::string& form, const std::vector<CarryWrite>& writes,
                              const CopiesTaken& taken, const FormData& placed) {
  const FormBase* type = t.form(form);
  if (!type) return nullptr;
  const auto span = taken.forms.find(type);
  const std::size_t existing = span == taken.forms.end() ? 0 : std::min(span->second.existing, type->formDatas.size());
  // What names a statement or a dependant: the texts it is known by (a
  // business's name, a property's address, a child's name), never a box,
  // a choice or an amount.
  auto identity = [&](const FormData& c, const CarryWrite& w) {
    const FieldData* f = c.field(w.field);
    return w.held && f && fieldTypeOf(f) == kText && !showOf(*f).tick && showOf(*f).choices.empty() &&
           w.text.find_first_not_of(" \t\r\n") != std::string::npos;
  };
  for (std::size_t i = 0; i < existing; ++i) {
    const FormData* c = type->formDatas[i];
    if (c == &placed || taken.copies.count(c) || carriedInto(*c)) continue;
    bool named = false, same = true;
    for (const CarryWrite& w : writes) {
      if (!identity(placed, w)) continue;
      named = true;
      const FieldData* f = c->field(w.field);
      const FieldData* now = placed.field(w.field);
      same = same && f && now && dispValueOf(*f) == dispValueOf(*now).str();
    }
    if (named && same) return c;
  }
  return nullptr;
}

FormData* placeCopy(Taxpayer& t, const std::string& form, const std::vector<CarryWrite>& writes,
                    CopiesTaken& taken, const std::string& source, Placement* how) {
  FormBase* type = t.form(form);
  formlist* list = t.formList.get();
  if (!type || !list) return nullptr;
  const int k = list->indexOf(form);
  if (k < 0) return nullptr;
  if (!list->getFormUsed(k)) t.addForm(form);
  const std::vector<FormData*>& copies = type->formDatas;
  CopiesTaken::Span& span = taken.forms.try_emplace(type, CopiesTaken::Span{copies.size(), 0}).first->second;
  const std::size_t existing = std::min(span.existing, copies.size());
  auto isTaken = [&](std::size_t i) { return taken.copies.count(copies[i]) != 0; };
  while (span.firstFree < existing && isTaken(span.firstFree)) ++span.firstFree;
  auto take = [&](FormData* c, Placement placed) {
    taken.copies.insert(c);
    if (how) *how = placed;
    return c;
  };
  // Copies the run appended are all given already: only the earlier ones are looked at.
  for (std::size_t i = span.firstFree; i < existing; ++i)
    if (!isTaken(i) && holds(*copies[i], writes)) return take(copies[i], Placement::Same);
  for (std::size_t i = span.firstFree; i < existing; ++i)
    if (!isTaken(i) && replaceable(*copies[i], form, source, writes)) return take(copies[i], Placement::Replaced);
  for (std::size_t i = span.firstFree; i < existing; ++i)
    if (!isTaken(i) && blank(*copies[i], writes)) return take(copies[i], Placement::Blank);
  if (!type->formMultiFormData) return nullptr;
  const std::size_t before = copies.size();
  t.addForm(form);
  return copies.size() > before ? take(copies.back(), Placement::Appended) : nullptr;
}

}  // namespace ledger
