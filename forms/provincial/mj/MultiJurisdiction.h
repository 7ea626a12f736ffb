#pragma once
// The jurisdictions of a multiple-jurisdiction return as form T2203 uses
// them: the fourteen codes of Part 1 in the form's order, and one table per
// jurisdiction with a credit block, naming its T2203 lines by role and the
// line of its multiple-jurisdiction tax form that Part 5 takes. The year's
// amounts and rates a block starts from are its jurisdiction's 428 table's,
// so each amount is written once.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "forms/provincial/common/Form428.h"

namespace ledger::mj {

// Part 1 order: columns 2, 3 and 5 and their totals (Quebec before Prince
// Edward Island, outside Canada last).
constexpr std::array<const char*, 14> kPart1Codes = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                     "NU", "ON", "QC", "PE", "SK", "YT", "NR"};

// How a block works out a line it has beyond the pattern every block shares.
enum class BlockRule : unsigned char {
  Copy,          // its last source as it is (a sum over the copies of an S5AMJ field)
  ResidentCopy,  // the same, for a resident of the jurisdiction only
  Adoption,      // a resident's adoption expenses: the S5AMJ chart of a couple, or of one person
  Entered,       // no calculation: an entry the subtotals add
  Own,           // the jurisdiction's own rule
};

// A line beyond the pattern. It is declared right after `after` and stands
// right after it in the subtotals: `after` is a block field ("_58305"), or a
// role ("58200": the 58200 line, or its place where the block has none).
struct BlockLine {
  const char* name;  // as in `fields`: "_58315" is the block's "XX_line58315"
  const char* after;
  BlockRule rule;
  std::initializer_list<const char*> sources = {};  // after the two jurisdiction sources
  // false: a count the block works with, which no subtotal adds.
  bool adds = true;
};

// A block's differences from the pattern (the amounts are its 428 table's).
struct BlockFrame {
  std::span<const BlockLine> lines;
  // Lines 58120_3 and 58160 at most the 428 table's caps × the residence
  // factor; false: no cap, and the factor is no source of theirs.
  bool spouseCapped = true;
  // Lines 58040 to 58160 are the worksheet's, worked out there (Nova Scotia).
  bool worksheetAmounts = false;
  // Lines 58080, 58120 and 58160 and the 58440 line are the T1 return's
  // (Yukon), with no working lines.
  bool federalAmounts = false;
  // The 58729 line is T1 line 33199 instead of the S5AMJ chart.
  bool othersMedicalOnT1 = false;
  // Amounts of other forms the medical expenses add, each over its copies.
  std::span<const char* const> medicalAlso = {};
  // The total adds the farmers' food donation credit (a quarter of the
  // entered `_58980_1`) to line 35, which holds lines B and C.
  bool farmersDonation = false;
  // Further sources that only make a line recalculate: {field, source}.
  std::span<const std::pair<const char*, const char*>> triggers = {};
};

// A field of a block beyond those every block has: "_58315" is the block's
// "XX_line58315", "_line35" its "XX_line35", any other name is the T2203
// line itself.
struct BlockRow {
  const char* name;
  bool cents = false;  // two decimals; whole dollars otherwise
};

// Where a block's own fields stand among those every block has. In the
// form's order a block holds "_58040" to "_58160", `afterAmounts`, its
// 58200 line, `after58200`, "_58240" to "_58305", `after58305`, "_58360",
// its 58400, 58440 and 58480 lines, `after58480`, "_58520", "_58560", its
// 58600 line and the spouse transfer, `afterSchedule2`, "_58689" to
// "_lineME", its 58729 line, "_58769" to "_subtotal", "_subtotal_1" where
// it has one, the rates and lines A to C, `afterLineC`, its total and
// `afterTotal` (a role line the block lacks is left out).
struct BlockRows {
  std::initializer_list<BlockRow> afterAmounts = {};
  std::initializer_list<BlockRow> after58200 = {};
  std::initializer_list<BlockRow> after58305 = {};
  std::initializer_list<BlockRow> after58480 = {};
  std::initializer_list<BlockRow> afterSchedule2 = {};
  bool subtotal1 = false;     // "_subtotal_1", in cents, after the subtotal
  bool lineCInCents = true;   // "_lineC" in cents
  std::initializer_list<BlockRow> afterLineC = {};
  bool totalInCents = true;   // the total in cents
  std::initializer_list<BlockRow> afterTotal = {};
};

// A field of a block as T2203 declares it.
struct BlockField {
  enum Kind : unsigned char { whole, cents, rate1, rate2 };
  std::string name;  // the full name: "NL_line58040"
  Kind kind;
};

// A jurisdiction's credit block on T2203 and its line of Part 5.
struct CreditBlock {
  const char* code;
  const prov::Jurisdiction428& (*form428)();  // the year's amounts and rates
  int page;
  const char* rate1Decimals;
  const char* rate2Decimals;
  // Its own fields among those every block has.
  BlockRows rows;

  // ---- the T2203 lines by role ("" where the block has none)
  const char* line58200;
  const char* line58400;
  const char* line58440;
  const char* line58480;
  const char* line58600;
  const char* schedule2;   // the spouse transfer from XX(S2)MJ
  const char* s2Line;      // the XX(S2)MJ line it sums
  const char* s11Line;     // the XX(S11)MJ line carried to XX_line58560
  const char* line58729;
  const char* total;       // the credit total, line D of XX428MJ
  const char* dependent;   // the 58480 subtotal working field ("line56360_dependent")

  // Working lines 58120_1 to _3 and 58160_1 to _3 on no page (all but Yukon).
  bool workingLines = true;

  // ---- Part 5
  int part5;            // part5_line<N>
  const char* taxLine;  // the line of XX428MJ that holds the jurisdiction's tax

  // The block's differences from the pattern; nullptr: no calculation yet.
  const BlockFrame* frame = nullptr;

  std::string taxForm() const { return std::string(code) + "428MJ"; }
};

// The twelve blocks in the form's order, NL to NU.
std::span<const CreditBlock> creditBlocks();

// The block of a code, nullptr for "QC", "NR" and any other text.
const CreditBlock* blockOf(const std::string& code);

// The block's fields in the form's order (see BlockRows), made once.
std::span<const BlockField> blockFields(const CreditBlock& b);

// A block field's full name: "_58040" of NL is "NL_line58040".
std::string blockField(const CreditBlock& b, std::string_view token);

// The spouse base of the block's jurisdiction (its 428 table's).
double spouseBase(const CreditBlock& b);

// A rate of the 428 table as the percentage text T2203 declares ("8.7").
std::string rateText(double fraction);

}  // namespace ledger::mj
