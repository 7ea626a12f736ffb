// T5013 slip: its twelve coded amount rows and four coded text rows spread
// into one field per box code, the foreign amounts by country, and what each
// copy works out from its boxes: gross income by kind, earned income,
// positive self-employment income, the statement mark, the address on one
// line and the parts of boxes 186 and 187.
#include "engine/model/FieldAccess.h"
#include "forms/slips/FormT5013.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/SourceRows.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/common/ShareSplit.h"

namespace ledger {

using namespace lines;

namespace {

constexpr int kAmountRows = 12;
constexpr int kTextRows = 4;
constexpr int kCountries = 3;

// Box codes that take an amount, in the slip's order.
struct CodeRange {
  int first;
  int last;
};
constexpr CodeRange kAmountCodes[] = {{101, 114}, {116, 137}, {142, 146}, {149, 177},
                                      {179, 188}, {190, 204}, {206, 216}, {220, 225}};
// Box codes that take a text; a text row writes into these only.
constexpr const char* kTextCodes[] = {"115", "138", "139", "140", "141", "147", "189"};

// Declaration order of the box fields on page 0: runs of codes with their kind.
enum class Kind { Money, Signed, Text };
struct BoxRun {
  int first;
  int last;
  Kind kind;
};
constexpr BoxRun kBoxOrder[] = {
    {101, 107, Kind::Signed}, {108, 109, Kind::Money},  {113, 113, Kind::Money},
    {116, 116, Kind::Signed}, {120, 120, Kind::Signed}, {122, 122, Kind::Signed},
    {124, 124, Kind::Signed}, {126, 126, Kind::Signed}, {114, 114, Kind::Signed},
    {115, 115, Kind::Text},   {118, 119, Kind::Money},  {121, 121, Kind::Money},
    {123, 123, Kind::Money},  {125, 125, Kind::Money},  {127, 127, Kind::Money},
    {149, 150, Kind::Money},  {110, 110, Kind::Signed}, {111, 112, Kind::Money},
    {117, 117, Kind::Money},  {129, 134, Kind::Money},  {128, 128, Kind::Money},
    {135, 137, Kind::Money},  {138, 141, Kind::Text},   {142, 146, Kind::Money},
    {147, 147, Kind::Text},   {210, 216, Kind::Money},  {151, 151, Kind::Signed},
    {152, 159, Kind::Money},  {222, 225, Kind::Money},  {160, 172, Kind::Money},
    {220, 221, Kind::Money},  {173, 177, Kind::Money},  {179, 186, Kind::Money},
};
// Parts of boxes 186 and 187 by the code in box 189, with the rate claimed.
struct Part {
  const char* suffix;
  const char* code;  // box 189, compared in upper case; "" for an empty box
  double rate;
};
constexpr Part kParts[] = {{"_0", "", 1},      {"_4B", "4B", 1},   {"_5", "5", 0.05},
                           {"_6", "6", 0.10},  {"_7", "7", 0.25},  {"_12", "12", 0.10}};
constexpr BoxRun kBoxOrderAfterParts[] = {
    {206, 209, Kind::Money}, {190, 204, Kind::Money}};

// Foreign amounts by country: the code of the row and the slot field's name.
struct ForeignBox {
  const char* code;
  const char* base;
};
constexpr ForeignBox kForeign[] = {
    {"171", "nonBusi431"}, {"135", "nonBusi433"}, {"172", "busi431"}};

// Provinces, territories and Canada: no foreign country to number.
constexpr const char* kDomestic[] = {"CAD", "AB", "BC", "MB", "NB", "NL", "NS",
                                     "NT", "NU",  "ON", "QC", "PE", "SK", "YT"};

std::string code3(int code) { return std::to_string(code); }
std::string amountRow(const char* what, int n) { return format("add_box%d_%s", n, what); }
std::string textRow(const char* what, int n) {
  return *what ? format("other_box%d_%s", n, what) : format("other_box%d", n);
}
// The place of a text code among kTextCodes, -1 for any other text.
int textCodeIndex(const std::string& code) {
  const auto* at = std::find(std::begin(kTextCodes), std::end(kTextCodes), code);
  return at == std::end(kTextCodes) ? -1 : static_cast<int>(at - std::begin(kTextCodes));
}
template <class Fn>
void forEachAmountCode(Fn fn) {
  for (const CodeRange& r : kAmountCodes)
    for (int c = r.first; c <= r.last; ++c) fn(code3(c));
}
// The place of an amount code among the slip's amount codes in their order,
// -1 for any other text: exactly the texts code3 writes for them.
int amountCodeIndex(const std::string& code) {
  if (code.size() != 3) return -1;
  int c = 0;
  for (char ch : code) {
    if (ch < '0' || ch > '9') return -1;
    c = c * 10 + (ch - '0');
  }
  int index = 0;
  for (const CodeRange& r : kAmountCodes) {
    if (c >= r.first && c <= r.last) return index + (c - r.first);
    index += r.last - r.first + 1;
  }
  return -1;
}

// What the trigger reads and writes, named once: its row sources in the
// order they are declared (the amount rows' box, country code and amount,
// the text rows' box, code and text, the country codes), the accumulator
// and published box of each amount code, the text boxes and the country
// slots of each foreign box.
enum RowPart { kNum, kCode, kWhat };
std::size_t amountRowSource(int n, RowPart part) { return static_cast<std::size_t>(3 * (n - 1) + part); }
std::size_t textRowSource(int n, RowPart part) { return static_cast<std::size_t>(3 * (kAmountRows + n - 1) + part); }
std::size_t countrySource(int j) { return static_cast<std::size_t>(3 * (kAmountRows + kTextRows) + j - 1); }

struct TriggerNames {
  SourceRows rows;
  NamedFields accumulators, boxes, textBoxes, slots;
};
const TriggerNames& triggerNames() {
  static const TriggerNames names = [] {
    std::vector<std::string> rows, accumulators, boxes, textBoxes, slots;
    for (int n = 1; n <= kAmountRows; ++n)
      for (const char* what : {"num", "code", "amount"}) rows.push_back(amountRow(what, n));
    for (int n = 1; n <= kTextRows; ++n)
      for (const char* what : {"num", "code", ""}) rows.push_back(textRow(what, n));
    for (int j = 1; j <= kCountries; ++j) rows.push_back(format("foreign_country_code%d", j));
    forEachAmountCode([&](const std::string& c) {
      accumulators.push_back("ibox" + c);
      boxes.push_back("box" + c);
    });
    for (const char* t : kTextCodes) textBoxes.push_back(std::string("box") + t);
    for (const ForeignBox& f : kForeign)
      for (int k = 0; k < share::kSlots; ++k) slots.push_back(share::slotField(f.base, k));
    return TriggerNames{SourceRows(rows), NamedFields("T5013", accumulators), NamedFields("T5013", boxes),
                        NamedFields("T5013", textBoxes), NamedFields("T5013", slots)};
  }();
  return names;
}

double positive(const char* box) { return atLeastZero(amount(box)); }
bool nonZero(std::initializer_list<const char*> boxes) {
  for (const char* b : boxes)
    if (amount(b) != 0) return true;
  return false;
}

}  // namespace

FormT5013::FormT5013() : SlipForm(kT5013Layout) { declareClassFilingLines(); }

void FormT5013::add_fields() {
  SlipForm::add_fields();
  pageNum = 0;
  new_field("netfile", kText);
  new_field("only_income", kMoney);
  forEachAmountCode([&](const std::string& c) { new_field("ibox" + c, kMoney); });
  new_field("trigger", kMoney);
  for (const char* line : {"line12599", "line13499", "line13699", "line13899", "line14099",
                           "line14299", "earnedIncome"})
    new_field(line, kMoney);
  for (const ForeignBox& f : kForeign)
    for (int k = 0; k < share::kSlots; ++k) new_field(share::slotField(f.base, k), kMoney);
  const auto declareRuns = [&](std::span<const BoxRun> runs) {
    for (const BoxRun& r : runs)
      for (int c = r.first; c <= r.last; ++c)
        new_field("box" + code3(c), r.kind == Kind::Text ? kText : kMoney,
                  r.kind == Kind::Signed ? kSigned : 0);
  };
  declareRuns(kBoxOrder);
  for (const char* box : {"box186", "box187"}) {
    if (std::string(box) == "box187") new_field(box, kMoney);
    for (const Part& p : kParts) new_field(std::string(box) + p.suffix, kMoney);
  }
  new_field("box188", kMoney);
  new_field("box189", kText);
  declareRuns(kBoxOrderAfterParts);

  pageNum = 1;
  new_field("communalOrg", kText);
  for (const char* end : {"start", "end"}) {
    new_field(format("fiscal_%s_year", end), kYear);
    new_field(format("fiscal_%s_month", end), kMonth);
    new_field(format("fiscal_%s_day", end), kDay);
  }
  new_field("box001", kPartnership2);
  new_field("tax_shelter_id", kText);
  for (const char* b : {"box004", "box002", "box003"}) new_field(b, kText);
  new_field("box005", kPercent, 0, "2");
  new_field("box006", kSIN);
  for (const char* t : {"partner_last_name", "partner_first_name", "partner_initiales",
                        "partnership_name", "partnership_address", "partnership_address1",
                        "partnership_address2"})
    new_field(t, kText);
  new_field("postal_code", kText, kPostalCode);
  new_field("industry_code", kText);
  new_field("business_number", kBusinessNumber);
  new_field("accounting_method_cash", kText);
  new_field("accounting_method_accrual", kText);
  for (const char* b : {"box010", "box020", "box030"}) new_field(b, kMoney, kSigned);
  new_field("box040", kMoney);
  for (int n = 1; n <= kAmountRows; ++n) {
    new_field(amountRow("num", n), kText);
    new_field(amountRow("code", n), kText);
    new_field(amountRow("amount", n), kMoney, kSigned);
  }
  for (int n = 1; n <= kTextRows; ++n) {
    new_field(textRow("num", n), kText);
    new_field(textRow("code", n), kText);
    new_field(textRow("", n), kText);
  }
  for (int j = 1; j <= kCountries; ++j) new_field(format("foreign_country_code%d", j), kText);
  wordPage();
}

namespace {

struct Wording {
  const char* field;
  const char* label;
  const char* heading = nullptr;
};

constexpr BoxGroup kAccountingMethod{"Accounting method"};

constexpr Wording kWording[] = {
    {"communalOrg", "Tick if the partnership is a communal organization", "About this slip"},
    {"fiscal_start_year", "Partnership's fiscal period start: year", "Partnership"},
    {"fiscal_start_month", "Partnership's fiscal period start: month"},
    {"fiscal_start_day", "Partnership's fiscal period start: day"},
    {"fiscal_end_year", "Partnership's fiscal period end: year"},
    {"fiscal_end_month", "Partnership's fiscal period end: month"},
    {"fiscal_end_day", "Partnership's fiscal period end: day"},
    {"box001", "001 Partnership's account number"},
    {"tax_shelter_id", "Tax shelter identification number"},
    {"box004", "004 Recipient type", "Recipient"},
    {"box002", "002 Partner code"},
    {"box003", "003 Country code"},
    {"box005", "005 Recipient's share of partnership (%)"},
    {"box006", "006 Recipient's identification number"},
    {"partner_last_name", "Partner's last name"},
    {"partner_first_name", "Partner's first name"},
    {"partner_initiales", "Initials"},
    {"partnership_name", "Partnership's name", "Partnership's name and address"},
    {"partnership_address", "Partnership's address"},
    {"partnership_address1", "Partnership's address (line 1)"},
    {"partnership_address2", "Partnership's address (line 2)"},
    {"postal_code", "Postal code"},
    {"industry_code", "Industry code", "Partnership's business"},
    {"business_number", "Partnership's business number"},
    {"accounting_method_cash", "Accounting method: cash"},
    {"accounting_method_accrual", "Accounting method: accrual"},
    {"box010", "010 Total limited partner's business income (loss)", "Amounts"},
    {"box020", "020 Total business income (loss)"},
    {"box030", "030 Total capital gains (losses)"},
    {"box040", "040 Capital cost allowance"},
};

}  // namespace

// The fields are declared in a loop above, so the page's wording is set
// here on the declared fields; nothing the engine reads changes.
void FormT5013::wordPage() {
  for (const Wording& w : kWording)
    if (FieldData* f = field(w.field)) {
      labelOf(f) = w.label;
      if (w.heading) showOf(f).heading = w.heading;
    }
  if (FieldData* f = field("communalOrg")) showOf(f).tick = true;
  if (FieldData* f = field("accounting_method_cash")) {
    showOf(f).group = &kAccountingMethod;
    showOf(f).answer = "Cash";
  }
  if (FieldData* f = field("accounting_method_accrual")) {
    showOf(f).group = &kAccountingMethod;
    showOf(f).answer = "Accrual";
  }
  for (int n = 1; n <= kAmountRows; ++n) {
    const auto word = [&](const char* what, const std::string& label) {
      if (FieldData* f = field(amountRow(what, n))) labelOf(f) = label;
    };
    word("num", format("Other information %d: box", n));
    word("code", format("Other information %d: country code", n));
    word("amount", format("Other information %d: amount", n));
  }
  for (int n = 1; n <= kTextRows; ++n) {
    const auto word = [&](const char* what, const std::string& label) {
      if (FieldData* f = field(textRow(what, n))) labelOf(f) = label;
    };
    word("num", format("Other information in words %d: box", n));
    word("code", format("Other information in words %d: code", n));
    word("", format("Other information in words %d: text", n));
  }
  if (FieldData* f = field(amountRow("num", 1))) showOf(f).heading = "Other information";
  if (FieldData* f = field(textRow("num", 1))) showOf(f).subheading = "Boxes that hold a text";
  for (int j = 1; j <= kCountries; ++j)
    if (FieldData* f = field(format("foreign_country_code%d", j))) {
      labelOf(f) = format("Foreign country number %d: country code", j);
      if (j == 1) showOf(f).heading = "Foreign countries";
    }
}

// A new slip is marked as kept on the accrual method.
void FormT5013::init_value() { setValueOf(field("accounting_method_accrual"), "X"); }

// The partner's share is a part of the partnership: at most 100 %.
bool FormT5013::form_validate(FieldData& f) {
  if (nameOf(f) != "box005") return true;
  std::string entry = checkedEntry();
  std::erase(entry, '%');
  if (leadingNumber(entry) <= 100) return true;
  setMsgBox("Box 005 can't be greater than 100%.");
  return false;
}

void FormT5013::Form_Change(FieldData& f) {
  SlipForm::Form_Change(f);  // the accounting method's two marks; codes 186 and 187
  const std::string& n = nameOf(f);
  const bool countryCode = n.rfind("add_box", 0) == 0 && n.size() > 5 &&
                           n.compare(n.size() - 5, 5, "_code") == 0;
  if (!countryCode || valueOf(f).empty()) return;
  const std::string c = upperCased(valueOf(f));
  if (std::find(std::begin(kDomestic), std::end(kDomestic), c) == std::end(kDomestic))
    MsgBox("If you have foreign income from more than one country, assign the code a foreign "
           "country number (at bottom of the form).");
}

// Spreads the rows over the boxes. The copy's own box, accumulator and
// country fields are written by name; the rows are read as sources.
void FormT5013::trigger_cal() {
  const TriggerNames& names = triggerNames();
  SourceRows::Reads read(names.rows);
  const auto slotOf = [&](std::size_t foreign, int k) { return names.slots.in(*this, foreign * share::kSlots + k); };
  // 1. Reset.
  for (std::size_t i = 0; i < names.accumulators.size(); ++i) setValueOf(names.accumulators.in(*this, i), "0");
  for (std::size_t i = 0; i < names.textBoxes.size(); ++i) setValueOf(names.textBoxes.in(*this, i), "");
  for (std::size_t f = 0; f < std::size(kForeign); ++f)
    for (int k = 0; k <= kCountries; ++k)
      if (FieldData* slot = slotOf(f, k); slot && numValueOf(slot) != 0) setValueOf(slot, "0");
  // 2. Amount rows into their accumulators; rows of one code add up.
  for (int n = 1; n <= kAmountRows; ++n) {
    const std::string code = read.text(amountRowSource(n, kNum));
    if (code.empty()) continue;
    const int at = amountCodeIndex(code);
    if (FieldData* acc = at < 0 ? nullptr : names.accumulators.in(*this, at))
      setValueOf(acc, fixedText(numValueOf(acc) + read.number(amountRowSource(n, kWhat)), 6));
  }
  // 3. Publish.
  for (std::size_t i = 0; i < names.boxes.size(); ++i)
    storeBoxTotal(*names.boxes.in(*this, i), numValueOf(names.accumulators.in(*this, i)));
  // 4. Text rows, joined in row order, into the slip's text boxes only: a
  // row coded like an amount box or the SIN copy writes nothing.
  for (int n = 1; n <= kTextRows; ++n) {
    const int at = textCodeIndex(read.text(textRowSource(n, kNum)));
    if (at < 0) continue;
    FieldData* box = names.textBoxes.in(*this, at);
    setValueOf(box, valueOf(box) + read.text(textRowSource(n, kWhat)));
  }
  // 5. Foreign amounts by country number: the first country field with the
  // row's code, or 0 for any other country. Rows of one box and country add up.
  std::string countries[kCountries + 1];
  for (int j = 1; j <= kCountries; ++j) countries[j] = upperCased(read.text(countrySource(j)));
  for (int n = 1; n <= kAmountRows; ++n) {
    const std::string country = upperCased(read.text(amountRowSource(n, kCode)));
    if (country.empty()) continue;
    int slot = 0;
    for (int j = 1; j <= kCountries && slot == 0; ++j)
      if (country == countries[j]) slot = j;
    const std::string code = read.text(amountRowSource(n, kNum));
    for (std::size_t f = 0; f < std::size(kForeign); ++f)
      if (code == kForeign[f].code) share::addToSlot(slotOf(f, slot), read.number(amountRowSource(n, kWhat)));
  }
}

// ------------------------------------------------------------ derived amounts

void FormT5013::partnership_address_cal() {
  storeText(fieldValue("partnership_address1").text() + " " +
            fieldValue("partnership_address2").text());
}

void FormT5013::earnedIncome_cal() {
  store(amount("box116") + amount("box120") + amount("box122") + amount("box124") +
        amount("box126"));
}

void FormT5013::only_income_cal() {
  store(positive("box101") + positive("box103") + positive("box116") + positive("box120") +
        positive("box122") + positive("box124") + positive("box126"));
}

void FormT5013::netfile_cal() {
  const bool statement = nonZero({"box101", "box103", "box107", "box110", "box116", "box120",
                                  "box122", "box124", "box126"});
  storeText(statement ? "1" : "");
}

// Gross income on the line of the slip's kind of income: rental apart;
// then business over professional over commission over farming and fishing.
void FormT5013::line12599_cal() {
  nonZero({"box107", "box110"}) ? store(amount("box117")) : storeWhole(0);
}
void FormT5013::line13499_cal() { nonZero({"box116"}) ? store(amount("box118")) : storeWhole(0); }
void FormT5013::line13699_cal() {
  !nonZero({"box116"}) && nonZero({"box120"}) ? store(amount("box121")) : storeWhole(0);
}
void FormT5013::line13899_cal() {
  !nonZero({"box116", "box120"}) && nonZero({"box122"}) ? store(amount("box123")) : storeWhole(0);
}
void FormT5013::line14099_cal() {
  !nonZero({"box116", "box120", "box122"}) && nonZero({"box101", "box124"})
      ? store(amount("box125"))
      : storeWhole(0);
}
void FormT5013::line14299_cal() {
  !nonZero({"box116", "box120", "box122", "box124"}) && nonZero({"box103", "box126"})
      ? store(amount("box127"))
      : storeWhole(0);
}

// box186_0 ... box187_12: the box (the name's first six letters) at the
// rate of the part whose code box 189 holds.
void FormT5013::boxPart_cal() {
  const std::string& name = nameOf(lineWorkedOut());
  const std::string box = name.substr(0, 6);
  const std::string suffix = name.substr(6);
  const std::string selected = fieldValue("box189").text();
  for (const Part& p : kParts) {
    if (suffix != p.suffix) continue;
    const bool match = std::string(p.code) == "4B" ? upperCased(selected) == "4B" : selected == p.code;
    return match ? store(amount(box.c_str()) * p.rate) : storeWhole(0);
  }
  storeWhole(0);
}

// ------------------------------------------------------------ registration

namespace {

const SlipExclusivePair kExclusive[] = {{"accounting_method_cash", "accounting_method_accrual"}};
const SlipCodeAdvice kCodeAdvice[] = {
    {{"186", "187"}, "Please add form T2038(IND) to claim Investment Tax Credit."}};

using F = FormT5013;

#define LEDGER_T5013_PART(box, suffix) {box suffix, &F::boxPart_cal, {"box189", box}}

const Calc<F> kCalcs[] = {
    {"only_income", &F::only_income_cal,
     {"communalOrg", "box101", "box103", "box116", "box120", "box122", "box124", "box126"}},
    LEDGER_T5013_PART("box186", "_0"), LEDGER_T5013_PART("box186", "_4B"),
    LEDGER_T5013_PART("box186", "_5"), LEDGER_T5013_PART("box186", "_6"),
    LEDGER_T5013_PART("box186", "_7"), LEDGER_T5013_PART("box186", "_12"),
    LEDGER_T5013_PART("box187", "_0"), LEDGER_T5013_PART("box187", "_4B"),
    LEDGER_T5013_PART("box187", "_5"), LEDGER_T5013_PART("box187", "_6"),
    LEDGER_T5013_PART("box187", "_7"), LEDGER_T5013_PART("box187", "_12"),
    {"partnership_address", &F::partnership_address_cal,
     {"partnership_address1", "partnership_address2"}},
    {"earnedIncome", &F::earnedIncome_cal, {"box116", "box120", "box122", "box124", "box126"}},
    {"netfile", &F::netfile_cal,
     {"box101", "box103", "box107", "box110", "box116", "box120", "box122", "box124", "box126"}},
    {"line12599", &F::line12599_cal, {"box107", "box110", "box117"}},
    {"line13499", &F::line13499_cal, {"box116", "box118"}},
    {"line13699", &F::line13699_cal, {"box116", "box120", "box121"}},
    {"line13899", &F::line13899_cal, {"box116", "box120", "box122", "box123"}},
    {"line14099", &F::line14099_cal, {"box116", "box120", "box122", "box101", "box124", "box125"}},
    {"line14299", &F::line14299_cal,
     {"box116", "box120", "box122", "box124", "box103", "box126", "box127"}},
};

#undef LEDGER_T5013_PART

}  // namespace

const SlipLayout kT5013Layout = {
    .sinCopy = "box006",
    .codeKind = SlipCodeKind::Text,
    .exclusive = kExclusive,
    .codeAdvice = kCodeAdvice,
};

const MethodTable& FormT5013::methods() const {
  static const MethodTable t = [] {
    MethodTable m = slipMethods<F>(kT5013Layout, kCalcs);
    m.add("trigger_cal", &F::trigger_cal);
    return m;
  }();
  return t;
}

class FormT5013s : public SlipForms<FormT5013> {
 public:
  FormT5013s() : SlipForms("T5013", kT5013Layout, kCalcs) {}
  void add_cal_srcs() override {
    SlipForms::add_cal_srcs();
    for (int n = 1; n <= kAmountRows; ++n)
      for (const char* what : {"num", "code", "amount"}) add_src_key("trigger", amountRow(what, n));
    for (int n = 1; n <= kTextRows; ++n)
      for (const char* what : {"num", "code", ""}) add_src_key("trigger", textRow(what, n));
    for (int j = 1; j <= kCountries; ++j)
      add_src_key("trigger", format("foreign_country_code%d", j));
  }
};

LEDGER_FORM_FACTORY(FormT5013s)

}  // namespace ledger
