#include "forms/slips/SlipForm.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/cascade/SourceRows.h"
#include "engine/memory/Bytes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

const char kDownload[] = "CRATDDHTML";
const char kNotes[] = "AFRMsg";
const char kTrigger[] = "trigger";

std::string accumulator(const char* code) { return std::string("ibox") + code; }
std::string published(const char* code) { return std::string("box") + code; }

// The codes of a slip's other-information area as the page's list offers
// them, made once per slip layout and kept for the run.
std::span<const Choice> codeChoices(const SlipLayout& l) {
  static std::map<const SlipLayout*, std::vector<Choice>> made;
  auto [it, fresh] = made.try_emplace(&l);
  if (fresh)
    for (const char* code : l.codes) it->second.push_back({code, code});
  return it->second;
}

// The rows a slip's layout makes of its patterns, named and worded once for
// the process: the numbered rows, the other-information pairs (a box code
// from the slip's list and its amount) and the worked-out boxes of the
// pairs' codes (their accumulators, "trigger" and the published boxes).
struct MadeRows {
  std::deque<std::string> texts;  // never moved: the rows point at them
  std::vector<FieldSpec> numbered, pairs, worked;
  const char* keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

bool splitIn(const SlipLayout& l, const char* code) {
  for (const char* c : l.splitCodes)
    if (std::string_view(code) == c) return true;
  return false;
}

MadeRows makeRows(const SlipLayout& l) {
  MadeRows m;
  // A cell's heading opens before row 1 only; with a row heading each row
  // is a heading of its own and its cells keep their wording, without one
  // the rows after the first are worded "<wording> (line N)".
  for (const SlipRowGroup& g : l.rowGroups)
    for (int row = 1; row <= g.count; ++row)
      for (std::size_t cell = 0; cell < g.cells.size(); ++cell) {
        FieldSpec s = g.cells[cell];
        s.name = m.keep(format(s.name, row));
        if (row > 1) s.show.heading = nullptr;
        if (g.rowHeading && cell == 0) s.show.subheading = m.keep(format(g.rowHeading, row));
        if (s.label && !g.rowHeading && row > 1) s.label = m.keep(format("%s (line %i)", s.label, row));
        m.numbered.push_back(s);
      }
  const int codeType = l.codeKind == SlipCodeKind::Number ? kNumber : kText;
  for (int n = 1; n <= l.pairs; ++n) {
    FieldSpec code{m.keep(SlipForm::codeField(n)), codeType, 0, nullptr, 1, nullptr,
                   m.keep(format("Other information %i: box", n))};
    if (n == 1) code.show.heading = "Other information";
    if (!l.codes.empty()) code.show.choices = codeChoices(l);
    m.pairs.push_back(code);
    m.pairs.push_back({m.keep(SlipForm::amountField(n)), kMoney, 0, nullptr, 1, nullptr,
                       m.keep(format("Other information %i: amount", n))});
  }
  if (l.pairs > 0) {
    if (l.accumulate)
      for (const char* code : l.codes) m.worked.push_back({m.keep(accumulator(code)), kMoney});
    m.worked.push_back({kTrigger, kMoney});
    for (const char* code : l.codes)
      m.worked.push_back({m.keep(published(code)), kMoney, splitIn(l, code) ? kScaled : 0});
  }
  return m;
}

const MadeRows& madeRows(const SlipLayout& l) {
  static std::map<const SlipLayout*, MadeRows> made;
  auto it = made.find(&l);
  if (it == made.end()) it = made.emplace(&l, makeRows(l)).first;
  return it->second;
}

// What the trigger of a slip reads and writes, named once for each slip
// layout and form: the pairs' code and amount (in the order the frame
// declares them), and for each code of the table the field a pair adds into,
// its accumulator and its published box.
struct TriggerNames {
  SourceRows pairs;
  NamedFields targets, accumulators, published;
  std::vector<std::string_view> codes;  // the code table, its lengths known

  // The code's first place in the table, -1 when not there.
  int codeIndex(std::string_view code) const {
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (sameName(codes[i], code)) return static_cast<int>(i);
    return -1;
  }
};

std::vector<std::string> codeNames(const SlipLayout& l, std::string (*name)(const char*)) {
  std::vector<std::string> names;
  for (const char* code : l.codes) names.push_back(name(code));
  return names;
}

const TriggerNames& triggerNames(const SlipLayout& l, const std::string& form) {
  struct Made {
    const SlipLayout* layout;
    std::string form;
    std::unique_ptr<TriggerNames> names;
  };
  static std::vector<Made> made;
  for (const Made& m : made)
    if (m.layout == &l && m.form == form) return *m.names;
  std::vector<std::string> pairs;
  for (int n = 1; n <= l.pairs; ++n) {
    pairs.push_back(SlipForm::codeField(n));
    pairs.push_back(SlipForm::amountField(n));
  }
  made.push_back({&l, form,
                  std::make_unique<TriggerNames>(TriggerNames{
                      SourceRows(pairs), NamedFields(form, codeNames(l, l.accumulate ? &accumulator : &published)),
                      NamedFields(form, codeNames(l, &accumulator)), NamedFields(form, codeNames(l, &published)),
                      std::vector<std::string_view>(l.codes.begin(), l.codes.end())})});
  return *made.back().names;
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

std::string SlipForm::codeField(int pair) { return format("add_box%i_num", pair); }
std::string SlipForm::amountField(int pair) { return format("add_box%i_amount", pair); }
bool SlipForm::isPairCode(const std::string& name) {
  return startsWith(name, "add_box") && endsWith(name, "_num");
}

void SlipForm::add_fields() {
  FormData::add_fields();
  const SlipLayout& l = layout_;
  const MadeRows& made = madeRows(l);
  if (l.download) {
    pageNum = 0;
    new_field(kDownload, kText);
  }
  declare(l.page0First);
  declare(l.page1);
  declare(made.numbered);
  declare(made.pairs);
  declare(l.page1AfterPairs);
  declare(made.worked);
  declare(l.page0);
  if (l.notes) {
    pageNum = 0;
    new_field(kNotes, kText);
  }
}

// Slips go to the agency in the taxpayer's own hands, not with the return,
// except the few that carry a claim of their own.
int SlipForm::printNum() {
  if (!layout_.printedWhen) return -1;
  const FieldData* f = field(layout_.printedWhen);
  return f && numValueOf(f) != 0 ? 0 : -1;
}

bool SlipForm::isSplit(const char* code) const { return splitIn(layout_, code); }

std::string SlipForm::pairCode(const FieldData& code) const {
  if (layout_.codeKind == SlipCodeKind::Text) return valueOf(code);
  return numValueOf(code) != 0 ? format("%.0f", numValueOf(code)) : std::string();
}

void SlipForm::Form_Change(FieldData& f) {
  for (const SlipExclusivePair& p : layout_.exclusive) optionBox(p.first, p.second, f);
  const bool entered = isNumericField(f) ? numValueOf(f) != 0 : !valueOf(f).empty();
  if (entered)
    for (const SlipTickAdvice& a : layout_.tickAdvice)
      if (nameOf(f) == a.field) MsgBox(a.message);
  if (isPairCode(nameOf(f))) {
    const std::string code = pairCode(f);
    if (code.empty()) return;
    for (const SlipCodeAdvice& a : layout_.codeAdvice)
      for (const char* c : a.codes)
        if (code == c) MsgBox(a.message);
  }
}

void SlipForm::sinCopy_cal() { storeText(fieldValue("SIN", "ID").text()); }

// Distributes the other-information pairs over the code table: the
// accumulators start from zero at every run, so a pair that is cleared or
// given another code drops out of its old total; two pairs with one code add
// up; a code the table lacks is ignored.
void SlipForm::trigger_cal() {
  const SlipLayout& l = layout_;
  const TriggerNames& names = triggerNames(l, formName());
  SourceRows::Reads read(names.pairs);
  for (std::size_t i = 0; i < l.codes.size(); ++i)
    if (FieldData* acc = names.targets.in(*this, i); acc && numValueOf(acc) != 0) setValueOf(acc, "0");
  for (int n = 1; n <= l.pairs; ++n) {
    const std::size_t pair = static_cast<std::size_t>(2 * (n - 1));
    std::string text;
    if (l.codeKind == SlipCodeKind::Text)
      text = read.text(pair);
    else if (const double code = read.number(pair); code != 0)
      text = format("%.0f", code);
    if (text.empty()) continue;
    // A code outside the table adds nowhere, whatever field its name makes.
    const int at = names.codeIndex(text);
    FieldData* acc = at < 0 ? nullptr : names.targets.in(*this, static_cast<std::size_t>(at));
    if (!acc) continue;
    setValueOf(acc, fixedText(numValueOf(acc) + read.number(pair + 1), 6));
  }
  if (l.accumulate)
    for (std::size_t i = 0; i < l.codes.size(); ++i)
      if (FieldData* out = names.published.in(*this, i))
        if (const FieldData* acc = names.accumulators.in(*this, i))
          storeBoxTotal(*out, numValueOf(acc));
  afterSpread();
}

void SlipForm::storeBoxTotal(FieldData& box, double total) {
  static const std::string zero = fixedText(0.0, 6);
  if (std::bit_cast<std::uint64_t>(total) == 0)
    setValueOf(box, zero);
  else
    setValueOf(box, fixedText(total, 6));
}

void SlipForm::addFrameMethods(MethodTable& table, const SlipLayout& l) {
  if (l.sinCopy) table.add(std::string(l.sinCopy) + "_cal", &SlipForm::sinCopy_cal);
  if (l.pairs == 0) return;
  table.add(std::string(kTrigger) + "_cal", &SlipForm::trigger_cal);
  for (const char* code : l.codes) table.add(published(code) + "_cal", &SlipForm::published_cal);
}

void SlipForm::declareFrameSources(FormBase& type, const SlipLayout& l) {
  if (l.sinCopy) type.add_src_key(l.sinCopy, "ID+SIN");
  if (l.pairs == 0) return;
  for (int n = 1; n <= l.pairs; ++n) {
    type.add_src_key(kTrigger, codeField(n));
    type.add_src_key(kTrigger, amountField(n));
  }
  for (const char* also : l.triggerAlso) type.add_src_key(kTrigger, also);
  for (const char* code : l.codes) type.add_src_key(published(code), kTrigger);
}

}  // namespace ledger
