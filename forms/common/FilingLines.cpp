/*
 * Keeps the coded lines and commodity entries of a copy, and reads form values for the accessors
 * those lines name. A declaration fills the tables through the virtual add_ methods and sorts the
 * lines. The tables are either the copy's own or one set shared by its class; getters read
 * whichever is in force, and every change calls own() first so that other copies don't see it.
 * FormDataSFD adds reads of one named copy, and totals over all copies of a form in the owning
 * return.
 */
#include "forms/common/FilingLines.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {
// Versions are unique in the process, so a reader that keeps what it made of
// a table by its address and version never takes a later table for it.
std::uint64_t nextLinesVersion() {
  // The first version given is 1, so 0 is left for a copy whose lines were never touched.
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

// Once in the class map a table is never changed or freed, because any number of copies may point
// to it.
struct FilingLines::Shared {
  std::vector<Line> lines;
  std::vector<Commodity> sales, purchases;
  int lineCount = 0, saleCount = 0, purchaseCount = 0;
  std::uint64_t version = 0;
};

// The table holds the lines up to the last one filled; the lines after it
// read as empty, as the rest of a full table would.
FilingLines::FilingLines() = default;

// While shared_ is set the copy's own vectors are ignored, so code that reads a table goes through
// these three methods.
const std::vector<FilingLines::Line>& FilingLines::lines() const { return shared_ ? shared_->lines : lines_; }
const std::vector<FilingLines::Commodity>& FilingLines::sales() const { return shared_ ? shared_->sales : sales_; }
const std::vector<FilingLines::Commodity>& FilingLines::purchases() const {
  return shared_ ? shared_->purchases : purchases_;
}

// All three tables are copied even when one is about to change, since the single pointer switches
// them together. Counts and version are already held by the copy.
void FilingLines::own() {
  if (!shared_) return;
  lines_ = shared_->lines;
  sales_ = shared_->sales;
  purchases_ = shared_->purchases;
  shared_ = nullptr;
}

void FilingLines::declareFilingLines() {
  fieldCount = 0;
  add_netfile_fields();
  // Only the rows just declared are sorted, so empty rows can't move in front of them.
  if (fieldCount >= 2) QuickSort(0, fieldCount - 1);
  add_commodity_sale_fields();
  add_commodity_purchase_fields();
}

void FilingLines::declareClassFilingLines() {
  struct Kept {
    std::mutex lock;
    std::unordered_map<std::type_index, const Shared*> byClass;
  };
  static Kept* kept = new Kept;  // lives to the end of the process, past every copy
  // During a constructor this is the class being built, the one whose
  // add_… methods a declaration calls.
  const std::type_index cls(typeid(*this));
  const Shared* table = nullptr;
  {
    std::lock_guard<std::mutex> hold(kept->lock);
    if (auto it = kept->byClass.find(cls); it != kept->byClass.end()) table = it->second;
  }
  // The lock is not held while declaring, so two threads may each build the table of a class; the
  // insertion below settles which one is kept.
  if (!table) {
    declareFilingLines();
    auto* made = new Shared{std::move(lines_), std::move(sales_), std::move(purchases_), fieldCount,
                            commoditySaleCount, commodityPurchaseCount, version_};
    // A moved-from vector has no promised content, so each is set back to empty.
    lines_ = {};
    sales_ = {};
    purchases_ = {};
    std::lock_guard<std::mutex> hold(kept->lock);
    // emplace keeps an entry that is already there and returns it; the table made here is then
    // dropped and this copy uses the other.
    table = kept->byClass.emplace(cls, made).first->second;
    if (table != made) delete made;
  }
  shared_ = table;
  // The counts and version are the copy's own members, so they are taken over from the table,
  // which may be one another copy declared.
  fieldCount = table->lineCount;
  commoditySaleCount = table->saleCount;
  commodityPurchaseCount = table->purchaseCount;
  version_ = table->version;
}

bool FilingLines::add_netfile_field(std::string code, std::string type, std::string source, std::string mandatory,
                                    std::string message, std::string location) {
  // Checked before own(), so a refused line leaves a shared table shared.
  if (fieldCount < 0 || fieldCount >= kMaxLines) return false;
  own();
  // The vector grows only when the row is new; after fieldCount is set back to 0, lines overwrite
  // the old rows in place.
  if (lines_.size() <= static_cast<std::size_t>(fieldCount)) lines_.resize(static_cast<std::size_t>(fieldCount) + 1);
  Line& line = lines_[static_cast<std::size_t>(fieldCount)];
  line[0] = std::move(code);
  line[1] = std::move(type);
  line[2] = std::move(source);
  line[3] = std::move(mandatory);
  line[4] = std::move(message);
  line[5] = std::move(location);
  ++fieldCount;
  version_ = nextLinesVersion();
  return true;
}

bool FilingLines::addEntry(std::vector<Commodity>& table, int& count, Commodity entry) {
  if (count < 0 || count >= kMaxCommodities) return false;
  if (table.size() <= static_cast<std::size_t>(count)) table.resize(static_cast<std::size_t>(count) + 1);
  table[static_cast<std::size_t>(count)] = std::move(entry);
  ++count;
  return true;
}

bool FilingLines::add_commodity_sale_field(const std::string& code, const std::string& type,
                                           const std::string& source) {
  // own() must come before sales_ is passed on, or the entry would go into a vector that isn't
  // being read. The lines version stays as it was, as it follows lines only.
  own();
  return addEntry(sales_, commoditySaleCount, {code, type, source});
}

bool FilingLines::add_commodity_purchase_field(const std::string& code, const std::string& type,
                                               const std::string& source) {
  own();
  return addEntry(purchases_, commodityPurchaseCount, {code, type, source});
}

void FilingLines::QuickSort(int first, int last) {
  // With 3 lines filled, a last of 0 sorts rows 0 to 599: the 597 empty rows come first and the
  // filled ones end at 597 to 599, while fieldCount stays 3.
  if (last == 0) {
    first = 0;
    last = kMaxLines - 1;
  }
  first = std::max(first, 0);
  last = std::min(last, kMaxLines - 1);
  if (first >= last) return;
  own();
  // Empty lines sort first: a range past the lines filled sorts them too.
  if (lines_.size() <= static_cast<std::size_t>(last)) lines_.resize(static_cast<std::size_t>(last) + 1);
  // The places are sorted, not the lines (six texts each), and each line
  // is then moved once to where it belongs.
  std::vector<std::uint32_t> order(static_cast<std::size_t>(last - first + 1));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::uint32_t>(first + static_cast<int>(k));
  // Codes compare as text, so "100" comes before "20". No line may be moved until the sort is
  // done, as the comparison reads the codes in place.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return lines_[a][0] < lines_[b][0]; });
  // Lines are gathered here first, since moving them straight to their places would overwrite
  // lines not yet moved.
  std::vector<Line> sorted;
  sorted.reserve(order.size());
  for (std::uint32_t at : order) sorted.push_back(std::move(lines_[at]));
  std::move(sorted.begin(), sorted.end(), lines_.begin() + first);
  version_ = nextLinesVersion();
}

// Only the line is checked; the column must be 0 to 5, as the named getters pass it.
std::string FilingLines::cell(int line, int column) const {
  const std::vector<Line>& all = lines();
  if (line < 0 || static_cast<std::size_t>(line) >= all.size()) return {};
  return all[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
}

bool FilingLines::setCell(int line, int column, const std::string& text) {
  if (line < 0 || line >= kMaxLines) return false;
  own();
  // Writing row 10 of a 4-line table grows it to 11 rows with 4 to 9 empty. fieldCount stays 4, so
  // the next added line still goes to row 4.
  if (lines_.size() <= static_cast<std::size_t>(line)) lines_.resize(static_cast<std::size_t>(line) + 1);
  lines_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] = text;
  version_ = nextLinesVersion();
  return true;
}

std::string FilingLines::entry(const std::vector<Commodity>& table, int i, int column) {
  if (i < 0 || static_cast<std::size_t>(i) >= table.size()) return {};
  return table[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)];
}

// ------------------------------------------------------------ reads

namespace {

int indexOr(const std::optional<std::string>& text, int fallback) {
  if (!text || text->empty()) return fallback;
  return static_cast<int>(leadingNumber(*text));
}

// The copy a read names, or nullptr; `waiting` when its form still waits
// for its first use (its fields are not made yet).
const FormData* namedCopy(const std::string& form, const std::optional<std::string>& copy,
                          const std::optional<std::string>& ret, bool& waiting) {
  waiting = false;
  const FormBase* type = findForm(form, indexOr(ret, FormFrame::returnIndex()));
  if (!type) return nullptr;
  if (type->internalField) {
    waiting = true;
    return nullptr;
  }
  const int c = indexOr(copy, 0);
  // A negative index is caught before the cast, which would turn it into a huge unsigned one.
  return c < 0 ? nullptr : type->copy(static_cast<std::size_t>(c));
}

}  // namespace

double FormDataSFD::getRoundValue(const std::string& field, const std::string& form, OptText copy,
                                  OptText ret) {
  bool waiting = false;
  const FormData* c = namedCopy(form, copy, ret, waiting);
  // A missing form or copy returns here, before the field lookup, so the message appears only when
  // the copy exists and lacks the field.
  if (!c) return 0;
  const FieldData* f = c->field(field);
  if (!f) {
    MsgBox("Can't find field " + field + " on form " + form);
    return 0;
  }
  return roundValueOf(f).num();
}

std::string FormDataSFD::getStringValue(const std::string& field, const std::string& form, OptText copy,
                                        OptText ret) {
  bool waiting = false;
  const FormData* c = namedCopy(form, copy, ret, waiting);
  const FieldData* f = c ? c->field(field) : nullptr;
  // This is the value as held, not the rounded one getRoundValue gives.
  return f ? fieldValueOf(f).text() : std::string();
}

const FormBase* FormDataSFD::ownedForm(const std::string& form) const {
  // A named form is looked up through this copy's taxpayer and not the current return; without an
  // owner the result is null and the totals read 0.
  if (form.empty()) return parent;
  const Taxpayer* owner = taxpayer();
  return owner ? owner->form(form) : nullptr;
}

double FormDataSFD::roundSumValue(const std::string& field, const std::string& form) const {
  const FormBase* type = ownedForm(form);
  double sum = 0;
  if (type)
    for (const FormData* c : type->formDatas)
      if (const FieldData* f = c->field(field)) sum += roundValueOf(f).num();
  return sum;
}

double FormDataSFD::roundMaxValue(const std::string& field, const std::string& form) const {
  const FormBase* type = ownedForm(form);
  double most = 0;
  if (type)
    for (const FormData* c : type->formDatas)
      if (const FieldData* f = c->field(field)) most = std::max(most, fieldValueOf(f).num());
  return most;
}

int FormDataSFD::getCode(int list, const std::string& code) {
  if (code.empty()) return 0;
  std::ifstream in(resourceFolder() + "/Forms/NAICS/inducode" + std::to_string(list) + ".js",
                   std::ios::binary);
  if (!in) return 0;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The closing tab makes the whole code match, so "11" doesn't stop at an entry for "111".
  const std::size_t at = text.find("'>" + code + "\t");
  if (at == std::string::npos) return 0;
  // The position in characters, as the list's page script counts them.
  int chars = 0;
  // UTF-8 continuation bytes (binary 10xxxxxx) are skipped, so a two-byte "é" counts as one
  // character.
  for (std::size_t i = 0; i < at; ++i) chars += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return chars;
}

}  // namespace ledger
