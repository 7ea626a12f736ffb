// Form T1221, the Ontario focused flow-through share resource expenses: the
// amounts of the T101 slips (box 145, with the slip's identification
// number) and then of the T5013 slips (box 200), one row each for the first
// ten slips that carry an amount. The rows are rebuilt by `trigger` whenever
// a slip changes; they are written through their own store and calculate
// nothing themselves. Line 11, which ON479 takes its 5 % credit on, is the
// total of every slip, also of those beyond the tenth row, which the page
// counts.
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/cascade/SourceRows.h"
#include "engine/field/NumberText.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

constexpr int kRows = 10;

std::string idName(int row) { return "ID" + std::to_string(row); }
std::string amountName(int row) { return "line" + std::to_string(row); }

// The table of fields, built once: the rows stand between the identification
// and the total, each row's number beside its amount.
std::span<const FieldSpec> fieldTable() {
  using namespace rows;
  static std::deque<std::string> texts;  // the rows' names and labels, kept for the process
  static const std::vector<FieldSpec> table = [] {
    const auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<FieldSpec> t = {
        money("trigger", 0),
        text("name", 1, "Name").under("Identification"),
        text("address", 1, "Address"),
        sin("SIN", 1, "Social insurance number"),
    };
    for (int row = 1; row <= kRows; ++row) {
      FieldSpec id = text(keep(idName(row)), 1, keep(format("Identification number (row %d)", row)));
      if (row == 1) id = id.under("Ontario focused flow-through share resource expenses");
      t.push_back(id);
      t.push_back(money(keep(amountName(row)), 1, keep(format("Amount (row %d)", row))));
    }
    t.push_back(money("line11", 1, "11 Total Ontario focused flow-through share resource expenses of your slips"));
    t.push_back(text("slips_beyond_rows", 1, "Slips included in line 11 beyond the ten rows"));
    return t;
  }();
  return table;
}

}  // namespace

class FormT1221 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(fieldTable());
  }
  int printNum() override {
    if (residenceProvince() != "ON") return -1;
    return numValueOf(field("line11")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void name_cal() { storeNameFromID(); }
  void SIN_cal() { storeFromID("SIN"); }
  // Every slip's amount, whether or not it has a row.
  void line11_cal() { store(total("T101", "box145") + total("T5013", "box200")); }
  void trigger_cal();

 private:
  // Row n (from 1) takes a slip's identification and amount.
  void fillRow(int n, const std::string& id, double amount);
};

void FormT1221::fillRow(int n, const std::string& id, double amount) {
  static const NamedFields names = [] {
    std::vector<std::string> all;
    for (int row = 1; row <= kRows; ++row) {
      all.push_back(idName(row));
      all.push_back(amountName(row));
    }
    return NamedFields("T1221", all);
  }();
  const std::size_t at = static_cast<std::size_t>(n - 1) * 2;
  if (FieldData* f = names.in(*this, at)) setValueOf(f, id);
  if (FieldData* f = names.in(*this, at + 1)) setValueOf(f, fixedText(amount, 6));
}

// The T101 slips first, then the T5013 slips, each in copy order; a slip
// whose amount is 0 takes no row, and the rows after the last filled are
// emptied. A T5013 slip has no identification number: its row shows none.
void FormT1221::trigger_cal() {
  int n = 0;
  const auto slip = [&](double amount, const std::string& id) {
    if (amount == 0) return;
    if (++n <= kRows) fillRow(n, id, amount);
  };
  for (int c = 0, count = formCopyCount("T101"); c < count; ++c)
    slip(fieldValueOfCopy("box145", "T101", c).num(), fieldValueOfCopy("id_number", "T101", c).text());
  for (int c = 0, count = formCopyCount("T5013"); c < count; ++c)
    slip(fieldValueOfCopy("box200", "T5013", c).num(), "");
  for (int row = n + 1; row <= kRows; ++row) fillRow(row, "", 0);
  if (FieldData* beyond = field("slips_beyond_rows"))
    setValueOf(beyond, n > kRows ? format("%d more slips are included in line 11", n - kRows) : "");
}

namespace {

using F = FormT1221;

const Calc<FormT1221> kCalcs[] = {
    {"trigger", &F::trigger_cal, {"T101+id_number", "T101+box145", "T5013+box200"}},
    {"name", &F::name_cal, {"ID+first_name", "ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line11", &F::line11_cal, {"T101+box145", "T5013+box200"}},
};

}  // namespace

const MethodTable& FormT1221::methods() const {
  static const MethodTable table = methodsOf<FormT1221>(kCalcs);
  return table;
}

class FormT1221s : public FormTypeOf<FormT1221> {
 public:
  FormT1221s() : FormTypeOf("T1221") {}
  // The rows and the count beyond them are written only by `trigger`: it is
  // their one source, and they have no calculation of their own.
  void add_cal_srcs() override {
    declareSources<FormT1221>(*this, std::span<const Calc<FormT1221>>(kCalcs).first(1));
    for (int row = 1; row <= kRows; ++row) {
      add_src_key(idName(row), "trigger");
      add_src_key(amountName(row), "trigger");
    }
    add_src_key("slips_beyond_rows", "trigger");
    declareSources<FormT1221>(*this, std::span<const Calc<FormT1221>>(kCalcs).subspan(1));
  }
};

LEDGER_FORM_FACTORY(FormT1221s)

}  // namespace ledger
