#pragma once
// What a calculation method reads: its declared sources (through the field
// being calculated) and sums, counts and maxima over every copy of a form.
// Reads never start a calculation.

#include <string>
#include <string_view>

#include "engine/field/FastReadCheck.h"
#include "engine/field/ReadCursor.h"
#include "engine/field/Value.h"

namespace ledger {

class FieldData;
class FormData;

// Whether a calculation reads a source as its text (the text types) or as
// its number (every other type).
bool readsAsText(const FieldData& source);
// How a calculation reads a source it holds: what fieldValue(...).num() and
// fieldValue(...).text() give for it (0 and "" for no source).
double sourceNumber(const FieldData* source);
std::string sourceText(const FieldData* source);
// sourceText(source) == text, without copying a text read as text.
bool sourceTextIs(const FieldData* source, std::string_view text);

// A declared source: "field" in the same copy, or field of form `form`.
Value fieldValue(std::string_view field, std::string_view form = {});
// fieldValue(field, form).text() == text, the source's text compared where
// it stands: a ticked box or a chosen code is read on nearly every entry.
bool fieldTextIs(std::string_view field, std::string_view form, std::string_view text);
// The number of a declared source, as fieldValue(field, form).num() reads it.
double fieldNumber(std::string_view field, std::string_view form = {});
namespace detail {
// The full way of the read below, which notes the link found in the
// calculation's read slots.
double readNumberNoted(const char* field, const char* form);
// The checking build's proof that a read taken at its slot is the full read.
void checkSlotRead(const char* field, const char* form, const double* number);
}  // namespace detail
// The same for names given as NUL-ended texts (a form's literal names): the
// read the calculation's cursor stands at, when its names stand where the
// slot's last read's did, is taken at once, with no call; any other goes
// the full way (engine/field/ReadCursor.h).
inline double fieldNumber(const char* field, const char* form = "") {
  const detail::ReadSlot* slot = detail::readCursor.next;
  if (slot != detail::readCursor.end && slot->field == field && slot->form == form) [[likely]] {
    detail::readCursor.next = slot + 1;
    if constexpr (kCheckFastReads) detail::checkSlotRead(field, form, slot->number);
    return *slot->number;
  }
  return detail::readNumberNoted(field, form);
}
// Over every copy of a form; a literal name builds no text.
double fieldSumValue(std::string_view field, std::string_view form = {});
double fieldCountValue(std::string_view field, std::string_view form = {});
double fieldMaxValue(std::string_view field, std::string_view form = {});
// Over the copies of a form before `copy` (all of them when `copy` is not one
// of that form's): for a limit the copies take in turn.
double fieldSumBeforeCopy(std::string_view field, std::string_view form, const FormData& copy);
// The text a declared source shows on its page ("" when it holds nothing):
// for the few rules that tell an empty field from an entered 0.
std::string fieldShownText(std::string_view field, std::string_view form = {});
// The number of copies of a form in the return being calculated.
int formCopyCount(std::string_view form);
// A field of one copy (from 0) of a form in the return being calculated, read
// as a declared source reads, for a rule that takes a form's copies one by one
// in copy order ("" past the last copy, or where the copy has no such field).
Value fieldValueOfCopy(const std::string& field, std::string_view form, int copy);
// Tells `watch` of each declared source a calculation reads (the field being
// calculated, the source), until called again with nullptr: for tests that
// hold a form's declared sources against what its calculations read.
using SourceReadWatch = void (*)(const FieldData& calculated, const FieldData& source, void* context);
void watchSourceReads(SourceReadWatch watch, void* context);
namespace detail {
extern SourceReadWatch readWatch;
void tellReadWatch(const FieldData& source);
}  // namespace detail
// Each way of reading a declared source tells the watch, when one is set.
inline void noteSourceRead(const FieldData* source) {
  if (detail::readWatch && source) [[unlikely]]
    detail::tellReadWatch(*source);
}
// Tells `watch` of each read a calculation makes of a name it does not
// declare (the field being calculated, the form and field names read), which
// finds nothing and reads as 0 or "": for the test that holds every
// calculation's reads to its declared sources. Asked only where a read has
// found no source, so a read that finds one pays nothing for it.
using UndeclaredReadWatch = void (*)(const FieldData& calculated, std::string_view form, std::string_view field,
                                     void* context);
void watchUndeclaredReads(UndeclaredReadWatch watch, void* context);
namespace detail {
extern UndeclaredReadWatch undeclaredReadWatch;
void tellUndeclaredReadWatch(std::string_view field, std::string_view form);
}  // namespace detail
inline void noteUndeclaredRead(std::string_view field, std::string_view form) {
  if (detail::undeclaredReadWatch) [[unlikely]]
    detail::tellUndeclaredReadWatch(field, form);
}
// Tells `watch` of each field a sum, count or maximum over a form's copies,
// or a read of one copy, walks (the form and field names as given), for the
// same test: such a read finds its copies without the links, so the line must
// declare the field to be worked out again when a copy's field changes.
void watchCopyReads(UndeclaredReadWatch watch, void* context);

class FormData;
// For the interview: a field of the given copy, or, with a form name, of
// copy 0 of that form in the given return ("0" or "1").
Value fieldValue1_Call(const FormData* copy, const std::string& field, std::string_view form = {},
                       std::string_view ret = {});

}  // namespace ledger
