#pragma once
// The frame every information slip is built on. A slip is one copy per slip
// received; it holds the slip's boxes and a few values it works out for
// itself, and other forms read those as sums over every copy.
//
// A slip describes itself with a `SlipLayout` (its field tables, its code
// table of the other-information area, its exclusive tick boxes, its advice
// messages and whether it is ever printed) and its own calculations; the
// frame adds what all slips share:
//   - "CRATDDHTML" (the downloaded slip's markup) as the first field and
//     "AFRMsg" (notes of the tax-data import) as the last, where the slip has them;
//   - the SIN copy under the slip's own name for it ("SIN", "box12", ...),
//     always the SIN of the identification form;
//   - the other-information pairs "add_boxN_num" / "add_boxN_amount", their
//     accumulators "ibox<code>" (unless the slip adds straight into the
//     published boxes), "trigger" and the published "box<code>";
//   - the entry reactions (exclusive pairs, advice) and the print rule.
#include <initializer_list>
#include <span>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/field/MethodTable.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/common/FieldRows.h"

namespace ledger {

// The code written in an other-information area: a box number (number
// field) or a text code (text field).
enum class SlipCodeKind { Number, Text };

// Two tick boxes of which at most one is ticked.
struct SlipExclusivePair {
  const char* first;
  const char* second;
};

// A plain message shown when the user ticks a box, or enters an amount
// other than 0 in a money box.
struct SlipTickAdvice {
  const char* field;
  const char* message;
};

// A plain message shown when the user writes one of these codes in a pair.
struct SlipCodeAdvice {
  std::initializer_list<const char*> codes;
  const char* message;
};

// Numbered rows of a slip: for row 1 to `count`, each cell, named by its
// pattern with the row number ("tuition%d" gives "tuition1" ...). A cell's
// heading opens before row 1 only. With `rowHeading` ("Study period %d") each
// row is a heading of its own and its cells keep their wording; without it
// the rows are the lines of one block (a name and address), the first worded
// as the cell, the others "<wording> (line N)".
struct SlipRowGroup {
  std::span<const FieldSpec> cells;
  int count = 0;
  const char* rowHeading = nullptr;
};

struct SlipLayout {
  bool download = false;  // has "CRATDDHTML"
  bool notes = false;     // has "AFRMsg"
  // The SIN copy's field name, declared by the slip's page-1 table (slipRows::sinCopy);
  // nullptr when the slip has none.
  const char* sinCopy = nullptr;
  // Other-information pairs and the code table they are distributed by.
  int pairs = 0;
  SlipCodeKind codeKind = SlipCodeKind::Number;
  std::span<const char* const> codes = {};
  // Field tables in declaration order: worked-out values the slip declares
  // first (after "CRATDDHTML"), the slip's boxes before the pairs, those
  // after them, and the worked-out values after the published codes.
  std::span<const FieldSpec> page0First = {};
  std::span<const FieldSpec> page1 = {};
  // Numbered rows, declared row by row after the slip's boxes.
  std::span<const SlipRowGroup> rowGroups = {};
  std::span<const FieldSpec> page1AfterPairs = {};
  std::span<const FieldSpec> page0 = {};
  // Reactions to the user's entries.
  std::span<const SlipExclusivePair> exclusive = {};
  std::span<const SlipTickAdvice> tickAdvice = {};
  std::span<const SlipCodeAdvice> codeAdvice = {};
  // The copy is printed with the return when this line is not 0; nullptr:
  // never printed.
  const char* printedWhen = nullptr;
  // False: a pair adds straight into the published "box<code>" of its code,
  // without the "ibox<code>" accumulators.
  bool accumulate = true;
  // Codes whose published box counts at the copy's share of a slip shared
  // with the spouse (money sub-type 8); the others count in full.
  std::span<const char* const> splitCodes = {};
  // Further sources of "trigger" besides the pairs (a flag, the share).
  std::span<const char* const> triggerAlso = {};
};

// The answers of the code boxes several slips share.
namespace slipCodes {
// Whether the slip is the original, an amended or a cancelled one.
inline constexpr Choice kReport[] = {{"O", "O Original"}, {"A", "A Amended"}, {"C", "C Cancelled"}};
// Who the recipient (or the beneficiary) is.
inline constexpr Choice kRecipientType[] = {
    {"1", "1 Individual (other than a joint account)"},
    {"2", "2 Joint account"},
    {"3", "3 Corporation"},
    {"4", "4 Association, trust, club or partnership"},
    {"5", "5 Government, government enterprise, international organization or agency"},
};
}  // namespace slipCodes

// Rows of the shared fields, for the slips' tables.
namespace slipRows {
// `label` leads with the box number where the slip numbers the box ("12 ...").
constexpr FieldSpec sinCopy(const char* name, const char* label = "Social insurance number") {
  return {name, kSIN, 0, nullptr, 1, nullptr, label};
}
constexpr FieldSpec yearText(int page = 1) {
  return rows::text("year", page, "Year");
}
constexpr FieldSpec yearNumber(int page = 1) {
  return rows::date("year", kYear, page, "Year");
}
}  // namespace slipRows

class SlipForm : public FormData {
 public:
  explicit SlipForm(const SlipLayout& layout) : layout_(layout) {}

  void add_fields() override;
  int printNum() override;
  void Form_Change(FieldData& f) override;

  const SlipLayout& layout() const { return layout_; }

  // The names of the generated fields.
  static std::string codeField(int pair);    // "add_box<N>_num"
  static std::string amountField(int pair);  // "add_box<N>_amount"
  // The field is the code of a pair ("add_box<N>_num").
  static bool isPairCode(const std::string& fieldName);

  // ---- the frame's calculations
  void sinCopy_cal();
  void trigger_cal();
  // Runs at the end of trigger_cal, for a slip that moves published amounts
  // further (T5 box 19 on the spouse's death).
  virtual void afterSpread() {}
  // A published code field is written by trigger_cal; its own recalculation
  // keeps what trigger_cal wrote.
  void published_cal() {}

  // Stores a spread box's total as its "%f" text; the text of a total of
  // nothing (most boxes) is made once.
  static void storeBoxTotal(FieldData& box, double total);

  // The frame's methods and sources, added to those of each slip.
  static void addFrameMethods(MethodTable& table, const SlipLayout& layout);
  static void declareFrameSources(FormBase& type, const SlipLayout& layout);

 private:
  // The code of a pair as the code table writes it; "" when none.
  std::string pairCode(const FieldData& code) const;
  bool isSplit(const char* code) const;

  const SlipLayout& layout_;
};

// The type class of a slip: the form name only (no number, no caption, not
// deferred), and the frame's sources with the slip's own. `Calcs` is the
// class that holds the calculations, when several slips share them.
template <class Copy, class Calcs = Copy>
class SlipForms : public FormTypeOf<Copy> {
 public:
  SlipForms(const char* name, const SlipLayout& layout, std::span<const Calc<Calcs>> calcs)
      : FormTypeOf<Copy>(name), layout_(layout), calcs_(calcs) {}
  void add_cal_srcs() override {
    SlipForm::declareFrameSources(*this, layout_);
    declareSources<Calcs>(*this, calcs_);
  }

 private:
  const SlipLayout& layout_;
  std::span<const Calc<Calcs>> calcs_;
};

// The method table of a slip: its own calculations and the frame's.
template <class Copy>
MethodTable slipMethods(const SlipLayout& layout, std::span<const Calc<Copy>> calcs) {
  MethodTable table = methodsOf<Copy>(calcs);
  SlipForm::addFrameMethods(table, layout);
  return table;
}

}  // namespace ledger
