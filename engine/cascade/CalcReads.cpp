#include "engine/cascade/CalcReads.h"

#include <algorithm>

#include "engine/cascade/Access.h"
#include "engine/cascade/CopySums.h"
#include "engine/field/FastReadCheck.h"
#include "engine/memory/Bytes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// The types a calculation reads as their text, one bit each; the others
// read as their number.
constexpr std::uint32_t kTextReads = 1u << kText | 1u << kSIN | 1u << kIdNumber | 1u << kPartnership |
                                     1u << kPartnership2 | 1u << kBusinessNumber;
[[gnu::always_inline]] inline bool readAsText(int type) {
  return static_cast<unsigned>(type) < 32 && (kTextReads >> type & 1);
}

}  // namespace

bool readsAsText(const FieldData& f) { return readAsText(f.fieldType); }

namespace {

Value readSource(const FieldData& f) { return readAsText(f.fieldType) ? Value(f.value()) : Value(f.numValue); }

// What fieldValue(...).num() gives for a source it holds.
[[gnu::always_inline]] inline double numberOf(const FieldData& f) {
  return readAsText(f.fieldType) ? leadingNumber(f.value()) : f.numValue;
}

// The form type a sum, count or maximum walks: in the return that owns the
// field being calculated, never the other one.
// The form type of that name in a return, kept for the last names asked
// while the return's forms stay as they were (a dictionary's version names
// one state of one dictionary, so a return made again at the same place
// finds its forms anew).
FormBase* formNamed(const Taxpayer& owner, std::string_view form) {
  struct Kept {
    const Taxpayer* owner = nullptr;
    std::uint64_t version = 0;
    std::string name;
    FormBase* type = nullptr;
  };
  constexpr std::size_t kKept = 8;
  static Kept kept[kKept];
  static std::size_t next = 0;
  const std::uint64_t version = owner.allForms.version();
  FormBase* type = nullptr;
  bool found = false;
  for (const Kept& k : kept)
    if (k.owner == &owner && k.version == version && sameName(k.name, form)) {
      type = k.type;
      found = true;
      break;
    }
  if (!found) {
    type = owner.form(std::string(form));
    kept[next++ % kKept] = {&owner, version, std::string(form), type};
  }
  if constexpr (kCheckFastReads) checkFastRead(type == owner.form(std::string(form)), "kept form", form);
  return type;
}

FormBase* walkedForm(std::string_view form) {
  FieldData* cur = engine().currCalculationField;
  if (!cur || !cur->parent || !cur->parent->parent) return nullptr;
  if (form.empty()) return cur->parent->parent;
  Taxpayer* owner = cur->parent->taxpayer();
  return owner ? formNamed(*owner, form) : nullptr;
}

// A declared source of the field being calculated that literal names
// marked before, found with no call (nullptr: the read takes the full way,
// which finds it all the same, given the names' mark). Not while a watch
// follows the reads, nor in the checking build, which proves every read.
[[gnu::always_inline]] inline const FieldData* markedSource(std::string_view field, std::string_view form,
                                                            std::uint64_t& mark) {
  mark = 0;
  if constexpr (kCheckFastReads) return nullptr;
  const Engine* e = detail::activeEngine;
  const FieldData* cur = e ? e->currCalculationField : nullptr;
  if (!cur || detail::readWatch) return nullptr;
  mark = readMark(field, form);
  return mark ? cur->calculationLocal.srcField.atMark(mark) : nullptr;
}

// The declared source of the field being calculated, nullptr when it has none.
[[gnu::always_inline]] inline const FieldData* declaredSource(std::string_view field, std::string_view form) {
  FieldData* cur = engine().currCalculationField;
  if (!cur) return nullptr;
  const FieldData* source = cur->calculationLocal.srcField.findRead(form, field);
  if (!source) [[unlikely]] noteUndeclaredRead(field, form);
  noteSourceRead(source);
  return source;
}
// The same, the names' mark made already (0 where no mark was made: made now).
[[gnu::always_inline]] inline const FieldData* declaredSource(std::string_view field, std::string_view form,
                                                              std::uint64_t mark) {
  FieldData* cur = engine().currCalculationField;
  if (!cur) return nullptr;
  const FieldData* source =
      cur->calculationLocal.srcField.findRead(form, field, mark ? mark : readMark(field, form));
  if (!source) [[unlikely]] noteUndeclaredRead(field, form);
  noteSourceRead(source);
  return source;
}

// Calls `fn` with the field of that name in each copy of the form type. The
// name holds the same place in every copy of a form: it is looked up once.
template <class Fn>
void forEachCopyField(FormBase* t, std::string_view field, Fn fn) {
  if (!t) return;
  bool found = false;
  std::uint32_t slot = 0;
  for (FormData* c : t->formDatas) {
    FieldData* f = found ? c->fieldAt(slot) : c->field(field);
    if (!f) continue;
    if (!found) {
      slot = f->declaration().slot;
      found = true;
    }
    fn(*f);
  }
}

}  // namespace

namespace detail {
SourceReadWatch readWatch = nullptr;
void* readWatchContext = nullptr;
UndeclaredReadWatch undeclaredReadWatch = nullptr;
void* undeclaredReadWatchContext = nullptr;

void tellReadWatch(const FieldData& source) {
  if (const FieldData* cur = engine().currCalculationField) readWatch(*cur, source, readWatchContext);
}

void tellUndeclaredReadWatch(std::string_view field, std::string_view form) {
  if (const FieldData* cur = engine().currCalculationField)
    undeclaredReadWatch(*cur, form, field, undeclaredReadWatchContext);
}
}  // namespace detail

void watchUndeclaredReads(UndeclaredReadWatch watch, void* context) {
  detail::undeclaredReadWatch = watch;
  detail::undeclaredReadWatchContext = context;
}

namespace {
UndeclaredReadWatch copyReadWatch = nullptr;
void* copyReadWatchContext = nullptr;

[[gnu::noinline]] void tellCopyReadWatch(std::string_view field, std::string_view form) {
  if (const FieldData* cur = engine().currCalculationField) copyReadWatch(*cur, form, field, copyReadWatchContext);
}
inline void noteCopyRead(std::string_view field, std::string_view form) {
  if (copyReadWatch) [[unlikely]]
    tellCopyReadWatch(field, form);
}
}  // namespace

void watchCopyReads(UndeclaredReadWatch watch, void* context) {
  copyReadWatch = watch;
  copyReadWatchContext = context;
}

void watchSourceReads(SourceReadWatch watch, void* context) {
  detail::readWatch = watch;
  detail::readWatchContext = context;
  // A watched read goes the full way, which tells the watch.
  if (watch) detail::readCursor = {};
}

namespace {

[[gnu::noinline]] double readNumber(std::string_view field, std::string_view form, std::uint64_t mark) {
  const FieldData* source = declaredSource(field, form, mark);
  return source ? numberOf(*source) : 0;
}

}  // namespace

// (fieldValue takes the full way at once: measured on a real entry, the
// inline read found too few of its reads to pay for trying.)
Value fieldValue(std::string_view field, std::string_view form) {
  const FieldData* src = declaredSource(field, form);
  return src ? readSource(*src) : Value("");
}

double sourceNumber(const FieldData* source) {
  if (!source) return 0;  // what the empty text of no source reads as
  return numberOf(*source);
}

// What readSource(...).text() gives, with a text read as text copied once.
std::string sourceText(const FieldData* source) {
  if (!source) return std::string();
  return readsAsText(*source) ? std::string(source->value().str()) : Value(source->numValue).text();
}

bool sourceTextIs(const FieldData* source, std::string_view text) {
  if (!source) return text.empty();
  if (readsAsText(*source)) return std::string_view(source->value().str()) == text;
  // A number's text ("%f" less its trailing zeros) is never empty.
  return !text.empty() && Value(source->numValue).text() == text;
}

bool fieldTextIs(std::string_view field, std::string_view form, std::string_view text) {
  const FieldData* src = declaredSource(field, form);
  const bool is = sourceTextIs(src, text);
  if constexpr (kCheckFastReads)
    checkFastRead(is == ((src ? readSource(*src) : Value("")).text() == text), "text compared in place", field);
  return is;
}

// A number read by its mark returns at once; anything else (a text, the
// first read, names of no mark) goes the full way.
double fieldNumber(std::string_view field, std::string_view form) {
  std::uint64_t mark;
  if (const FieldData* src = markedSource(field, form, mark); src && !readAsText(src->fieldType))
    return src->numValue;
  return readNumber(field, form, mark);
}

namespace detail {

double readNumberNoted(const char* field, const char* form) {
  const std::string_view f(field), g(form);
  std::uint64_t mark;
  const FieldData* src = markedSource(f, g, mark);
  double number;
  if (src && !readAsText(src->fieldType)) {
    number = src->numValue;
  } else {
    src = declaredSource(f, g, mark);
    number = src ? numberOf(*src) : 0;
  }
  // The read takes the calculation's next slot, so that the next
  // calculation making the same reads takes the number there at once. A
  // calculation that started on no slots records none: most fields an
  // open works out are worked out once, and a field's second calculation
  // records its reads for the third.
  const Engine* e = activeEngine;
  const FieldData* cur = e ? e->currCalculationField : nullptr;
  if (src && cur && readOwner == &cur->calculationLocal.srcField && !readWatch) {
    if (readCursor.next != readCursor.end) {
      // Names that never change: NUL-ended in the read-only image.
      const bool kept = !readAsText(src->fieldType) && !f.empty() && standsInReadOnlyImage(field, f.size() + 1) &&
                        standsInReadOnlyImage(form, g.size() + 1);
      *const_cast<ReadSlot*>(readCursor.next) = kept ? ReadSlot{field, form, &src->numValue} : ReadSlot{};
      ++readCursor.next;
    }
  }
  return number;
}

void checkSlotRead(const char* field, const char* form, const double* number) {
  const FieldData* cur = engine().currCalculationField;
  const FieldData* src = cur ? cur->calculationLocal.srcField.find(std::string_view(form), std::string_view(field))
                             : nullptr;
  checkFastRead(src && !readAsText(src->fieldType) && number == &src->numValue, "read at its slot", field);
}

}  // namespace detail

std::string fieldShownText(std::string_view field, std::string_view form) {
  const FieldData* src = declaredSource(field, form);
  return src ? src->dispValue() : std::string();
}

double fieldSumValue(std::string_view field, std::string_view form) {
  noteCopyRead(field, form);
  const FormBase* t = walkedForm(form);
  return t ? sumOverCopies(*t, field) : 0;
}

double fieldSumBeforeCopy(std::string_view field, std::string_view form, const FormData& copy) {
  noteCopyRead(field, form);
  const FormBase* t = walkedForm(form);
  return t ? sumOverCopiesBefore(*t, field, copy) : 0;
}

int formCopyCount(std::string_view form) {
  FormBase* t = walkedForm(form);
  return t ? static_cast<int>(t->formDatas.size()) : 0;
}

Value fieldValueOfCopy(const std::string& field, std::string_view form, int copy) {
  noteCopyRead(field, form);
  FormBase* t = walkedForm(form);
  FormData* c = t && copy >= 0 ? t->copy(static_cast<std::size_t>(copy)) : nullptr;
  const FieldData* f = c ? c->field(field) : nullptr;
  return f ? readSource(*f) : Value("");
}

double fieldCountValue(std::string_view field, std::string_view form) {
  noteCopyRead(field, form);
  double count = 0;
  forEachCopyField(walkedForm(form), field, [&](const FieldData& f) {
    Value v = f.fieldValue();
    if (v.isText() ? !v.text().empty() : v.num() != 0) count += 1;
  });
  return count;
}

double fieldMaxValue(std::string_view field, std::string_view form) {
  noteCopyRead(field, form);
  const FormBase* t = walkedForm(form);
  return t ? largestOverCopies(*t, field) : 0;
}

Value fieldValue1_Call(const FormData* copy, const std::string& field, std::string_view form,
                       std::string_view ret) {
  FieldData* f = nullptr;
  if (form.empty()) {
    f = copy ? copy->field(field) : nullptr;
  } else {
    f = findField(field, std::string(form), std::string("0"),
                  ret.empty() ? OptText() : OptText(std::string(ret)));
  }
  return f ? f->fieldValue() : Value("");
}

}  // namespace ledger
