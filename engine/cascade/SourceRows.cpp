#include "engine/cascade/SourceRows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldDecl.h"
#include "engine/field/Value.h"
#include "engine/memory/Bytes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormData.h"

// LEDGER_CHECK_SOURCE_ROWS: every read is also made the slow way, by its
// name, and the program stops at once where the two differ. For one run of
// the whole test suite after a change here; never in a build that ships.

namespace ledger {

namespace {

// The links of the field being calculated, nullptr outside a calculation.
const LinkMap* calculationLinks() {
  const FieldData* cur = engine().currCalculationField;
  return cur ? &cur->calculationLocal.srcField : nullptr;
}

[[maybe_unused]] void mismatch(const char* what, std::string_view name) {
  std::fprintf(stderr, "source rows: %s of \"%.*s\" differs from the read by name\n", what,
               static_cast<int>(name.size()), name.data());
  std::abort();
}

// The row number `digits` names, as std::to_string(row) writes it; false
// for any other text (a leading zero, a sign on 0, no digit, too long).
bool rowNumber(std::string_view digits, int& row) {
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 9) return false;
  if (digits.size() > 1 && digits[0] == '0') return false;
  if (negative && digits == "0") return false;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  row = negative ? -n : n;
  return true;
}

}  // namespace

// ------------------------------------------------------------------ SourceRows

SourceRows::SourceRows(const std::vector<std::string>& keys) {
  keys_.reserve(keys.size());
  for (const std::string& k : keys) keys_.push_back(LinkKey::of(k));
}

SourceRows::Reads::Reads(const SourceRows& rows) : rows_(rows), links_(calculationLinks()) {}

const FieldData* SourceRows::Reads::find(std::size_t i) {
  const LinkMap* links = links_;
  if (!links) return nullptr;
  const LinkKey& wanted = rows_.keys_[i];
  const std::string_view key = wanted.str();
  const FieldData* found = nullptr;
  const auto [all, count] = links->all();
  if (count != 0) {
    // Every link key is kept once for the process: the same words are the
    // same key, told apart without reading the words.
    std::size_t at = next_ < count ? next_ : 0;
    std::size_t k = 0;
    for (; k < count; ++k, ++at) {
      if (at == count) at = 0;
      if (all[at].first == wanted) break;
    }
    if (k < count) {
      next_ = at + 1;
      found = all[at].second;
    } else if (auto it = links->find(std::string_view(key)); it != links->end()) {
      found = it->second;  // a key its words find where its kept form does not
    }
  }
#ifdef LEDGER_CHECK_SOURCE_ROWS
  checkRead(i, found);
#endif
  noteSourceRead(found);
  return found;
}

void SourceRows::Reads::checkRead(std::size_t i, const FieldData* found) const {
  const std::string_view key = rows_.keys_[i].str();
  const auto plus = key.find('+');
  const FieldData* byName = plus == std::string::npos
                                ? links_->find(std::string_view(), std::string_view(key))
                                : links_->find(std::string_view(key).substr(0, plus),
                                               std::string_view(key).substr(plus + 1));
  if (byName != found) mismatch("the source", key);
}

// ----------------------------------------------------------------- NamedFields

NamedFields::NamedFields(std::string form, std::vector<std::string> names)
    : form_(std::move(form)), names_(std::move(names)), slots_(names_.size(), kUnknown) {}

FieldData* NamedFields::in(const FormData& copy, std::size_t i) const {
  FieldData* found = nullptr;
  if (slots_[i] == kUnknown) {
    if (!table_) table_ = &declTable(form_);
    std::uint32_t slot = 0;
    if (findSlot(*table_, names_[i], slot)) slots_[i] = slot;
  }
  if (slots_[i] != kUnknown) found = copy.fieldAt(slots_[i]);
#ifdef LEDGER_CHECK_SOURCE_ROWS
  if (copy.parent && copy.formName() != form_) mismatch("the form", form_);
  if (copy.field(names_[i]) != found) mismatch("the field", names_[i]);
#endif
  return found;
}

// --------------------------------------------------------------- sourceRunSum

namespace {

// A run of rows named once: the source keys of rows first..last in row order.
struct NamedRun {
  std::string stem, suffix, form;
  int first = 0, last = 0;
  std::unique_ptr<SourceRows> rows;
};

// The runs asked last, found again by what they name (compared in full);
// a run no longer asked gives its place to a new one.
const SourceRows& namedRun(std::string_view stem, int first, int last, std::string_view suffix,
                           std::string_view form) {
  constexpr std::size_t kKept = 32;
  static NamedRun kept[kKept];
  static std::size_t next = 0;
  for (const NamedRun& r : kept)
    if (r.rows && r.first == first && r.last == last && r.stem == stem && r.suffix == suffix && r.form == form)
      return *r.rows;
  std::vector<std::string> keys;
  const std::string head = form.empty() ? std::string(stem) : std::string(form) + "+" + std::string(stem);
  for (int row = first; row <= last; ++row) keys.push_back(head + std::to_string(row) + std::string(suffix));
  NamedRun& r = kept[next++ % kKept];
  r = {std::string(stem), std::string(suffix), std::string(form), first, last, std::make_unique<SourceRows>(keys)};
  return *r.rows;
}

// The same sum from one walk of the links, each key read for its row.
double walkedRunSum(std::string_view stem, int first, int last, std::string_view suffix, std::string_view form);

}  // namespace

double sourceRunSum(std::string_view stem, int first, int last, std::string_view suffix,
                    std::string_view form) {
  if (last < first) return 0;
  if (first >= 0) {
    // Row r's source is the link keyed by the row's number as written
    // (no sign, no leading zero), the one key the walk below takes for it:
    // the rows are read in their order through a run named once.
    const SourceRows& rows = namedRun(stem, first, last, suffix, form);
    SourceRows::Reads read(rows);
    double sum = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) sum += read.number(r);
#ifdef LEDGER_CHECK_SOURCE_ROWS
    if (const double walked = walkedRunSum(stem, first, last, suffix, form); std::memcmp(&walked, &sum, sizeof sum) != 0)
      mismatch("the run read in order", stem);
#endif
    return sum;
  }
  return walkedRunSum(stem, first, last, suffix, form);
}

namespace {

double walkedRunSum(std::string_view stem, int first, int last, std::string_view suffix, std::string_view form) {
  // Each row's amount, found in one walk of the links (a key appears once),
  // then added in row order as reading the rows one by one does: a row with
  // no source adds 0 like the empty text it reads.
  const std::size_t rows = static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1;
  double local[128];
  std::vector<double> more;
  double* amounts = local;
  if (rows > std::size(local)) {
    more.assign(rows, 0.0);
    amounts = more.data();
  } else {
    std::fill(local, local + rows, 0.0);
  }
  const std::size_t head = form.empty() ? stem.size() : form.size() + 1 + stem.size();
  if (const LinkMap* links = calculationLinks())
    for (const auto& [linkKey, source] : *links) {
      const std::string_view key = linkKey;
      if (key.size() <= head + suffix.size()) continue;
      if (!form.empty() && (key[form.size()] != '+' || !sameBytes(key.data(), form.data(), form.size()))) continue;
      if (!sameBytes(key.data() + head - stem.size(), stem.data(), stem.size())) continue;
      if (!sameBytes(key.data() + key.size() - suffix.size(), suffix.data(), suffix.size())) continue;
      int row = 0;
      if (!rowNumber(key.substr(head, key.size() - head - suffix.size()), row)) continue;
      if (row < first || row > last) continue;
      noteSourceRead(source);
      amounts[row - first] = sourceNumber(source);
    }
  double sum = 0;
  for (std::size_t r = 0; r < rows; ++r) sum += amounts[r];
#ifdef LEDGER_CHECK_SOURCE_ROWS
  double byName = 0;
  for (int row = first; row <= last; ++row)
    byName += fieldNumber(std::string(stem) + std::to_string(row) + std::string(suffix), form);
  if (std::memcmp(&byName, &sum, sizeof sum) != 0) mismatch("the sum", stem);
#endif
  return sum;
}

}  // namespace

}  // namespace ledger
