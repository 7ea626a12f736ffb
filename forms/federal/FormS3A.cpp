// Schedule 3A: dispositions of mutual fund units and shares, fifty rows per
// copy and as many copies as needed. Each copy's proceeds and gains feed
// Schedule 3 section 4 at the taxpayer's share of the copy. A copy shared
// with the spouse is linked to the spouse's copy: every row entered on one is
// copied into the other, where the spouse's own share applies.
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/common/ShareSplit.h"

namespace ledger {

using namespace lines;

namespace {

constexpr int kRows = 50;

// The seven fields of a row, in declaration order.
struct RowField {
  const char* base;
  int type;
  int subType;
  const char* words;  // the column's heading on the form
};
constexpr RowField kRowFields[] = {
    {"number", kNumber, 0, "Number of shares or units"},
    {"name", kText, 0, "Name of fund or corporation and class of shares"},
    {"year", kText, 0, "Year of acquisition"},
    {"proceed", kMoney, 0, "Proceeds of disposition"},
    {"ACB", kMoney, kSigned, "Adjusted cost base"},
    {"expense", kMoney, 0, "Outlays and expenses (from dispositions)"},
    {"gain", kMoney, 0, "Gain (or loss)"},
};

std::string rowField(const char* base, int row) { return base + std::to_string(row); }

// A row's proceeds, cost base and outlays, named once for every row.
const SourceRows& gainSources() {
  static const SourceRows sources = [] {
    std::vector<std::string> keys;
    for (int row = 1; row <= kRows; ++row)
      for (const char* base : {"proceed", "ACB", "expense"}) keys.push_back(rowField(base, row));
    return SourceRows(keys);
  }();
  return sources;
}

}  // namespace

class FormS3A : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 0;
    new_field("line13199_split", kMoney, kScaledSigned);
    new_field("line13200_split", kMoney, kScaledSigned);
    new_field("percentage_internal", kPercent, 0, "4");
    pageNum = 1;
    for (int row = 1; row <= kRows; ++row)
      for (const RowField& f : kRowFields) {
        const std::string name = rowField(f.base, row);
        new_field(name, f.type, f.subType, nullptr, nullptr, true);
        FieldData& d = *field(name);
        labelOf(d) = std::string(f.words) + " (row " + std::to_string(row) + ")";
        if (row == 1 && &f == &kRowFields[0]) showOf(d).heading = "Dispositions of shares and mutual fund units";
      }
    new_field("line13199", kMoney);
    labelOf(field("line13199")) = "13199 Publicly traded shares, mutual fund units: proceeds";
    showOf(field("line13199")).heading = "Totals carried to Schedule 3";
    new_field("line13200", kMoney);
    labelOf(field("line13200")) = "13200 Publicly traded shares, mutual fund units: gain (or loss)";
    new_field("percentage", kPercent, 0, "4");
    labelOf(field("percentage")) = "Your share of these dispositions (%)";
  }

  void init_value() override { setValueOf(field("percentage_internal"), "100"); }

  int printNum() override {
    return numValueOf(field("line13199")) != 0 || numValueOf(field("line13200")) != 0 ? 0 : -1;
  }

  bool form_validate(FieldData& f) override { return share::checkEntry(*this, f); }
  void Form_Change(FieldData& f) override { share::afterEntry(*this, f, "S3A"); }
  const MethodTable& methods() const override;

  // A row's gain or loss.
  void gain_cal(int row) {
    SourceRows::Reads read(gainSources());
    const std::size_t at = static_cast<std::size_t>(3 * (row - 1));
    store(read.number(at) - read.number(at + 1) - read.number(at + 2));
  }

  // The copy's totals, also written at the copy's share into the fields that
  // Schedule 3 adds up.
  void line13199_cal() { storeTotalAndShare("proceed", kProceedsSplit); }
  void line13200_cal() { storeTotalAndShare("gain", kGainSplit); }

  void percentage_internal_cal() { share::storeApplied(*this); }

 private:
  // The fields Schedule 3 adds up, by their place in `splits`.
  enum Split : std::size_t { kProceedsSplit, kGainSplit };
  void storeTotalAndShare(const char* base, Split split) {
    store(sourceRunSum(base, 1, kRows));
    static const NamedFields splits("S3A", {"line13199_split", "line13200_split"});
    if (FieldData* total = lineWorkedOut())
      if (FieldData* f = splits.in(*this, split)) setValueOf(f, fixedText(numValueOf(total), 6));
  }
};

const MethodTable& FormS3A::methods() const {
  static const MethodTable table = [] {
    MethodTable t;
    t.add("gain_cal", &FormS3A::gain_cal);
    t.add("line13199_cal", &FormS3A::line13199_cal);
    t.add("line13200_cal", &FormS3A::line13200_cal);
    t.add("percentage_internal_cal", &FormS3A::percentage_internal_cal);
    return t;
  }();
  return table;
}

class FormS3As : public FormTypeOf<FormS3A> {
 public:
  FormS3As() : FormTypeOf("S3A") { formAlias = "Mutual Funds/Stocks Transactions"; }
  void add_cal_srcs() override {
    for (int row = 1; row <= kRows; ++row) {
      const std::string gain = rowField("gain", row);
      add_field_src(gain, rowField("proceed", row));
      add_field_src(gain, rowField("ACB", row));
      add_field_src(gain, rowField("expense", row));
      add_field_src("line13199", rowField("proceed", row));
      add_field_src("line13200", gain);
    }
    add_field_src("percentage_internal", "percentage");
    add_field_src("line13199_split", "line13199");
    add_field_src("line13200_split", "line13200");
  }
};

LEDGER_FORM_FACTORY(FormS3As)

}  // namespace ledger
