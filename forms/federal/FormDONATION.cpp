// Form DONATION: the worksheet of charitable donations and gifts. The user
// lists this year's receipts (row 1 gathers the donations the slips and
// forms report), the cultural and ecological gifts, the unclaimed donations
// of the five previous years, what is carried forward to later years, the
// U.S. donations within their income limit, the transfers between spouses
// and the two charts of gifts of capital and depreciable property. It
// computes no credit itself: Schedule 9 reads its rows and totals.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/EntryCeilings.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

// Gathers donations in two parallel columns, Canadian with no suffix and U.S. with "_1", and works
// out how much of each can be used, carried forward or transferred. Slip amounts enter through
// line1_1 into row 1 of chart 01, and the receipt and earlier-year totals build on that. The
// amount available to carry limits the carry entry, and that entry in turn reduces what may be
// transferred. The methods that store an available amount also lower the entry it limits, and
// form_validate checks entries against the same amounts.
class FormDONATION : public FormData {
 public:
  void add_fields() override;
  bool form_validate(FieldData& f) override;
  const MethodTable& methods() const override;

  void line1_1_cal();
  // This method and the next test the same receipt code, so line1_1 lands in one column and the
  // other gets 0. Without that 0, changing the code would leave the amount in both columns and
  // count it twice.
  void chart01_amount1_cal() { storeWhole(usRowOne() ? 0 : amount("line1_1")); }
  void chart01_amount1_1_cal() { storeWhole(usRowOne() ? amount("line1_1") : 0); }
  void chart01_total_cal() { store(receipts("")); }
  void chart01_total_1_cal() { store(receipts("_1")); }
  void US_donation_limit_cal() { store(amount("US_net_income") * amount("rate")); }
  // What is carried forward or given to the spouse is no longer available this year, and what the
  // spouse gives is: 1,000 of this year and 500 of earlier years, less 200 carried and 300
  // transferred, plus 100 received, make 1,100.
  void total_US_donation_cal() {
    store(amount("chart01_total_1") + amount("chart03_total_1") - amount("chart04_carry_1") -
          amount("transferTo1_1") + amount("transferFrom1_1"));
  }
  void allow_US_donation_cal();
  // The unused part is limited to donations young enough to be kept: rows 2 to 5 and this year's.
  // With 1,000 available, 600 allowed and 300 in those rows and this year, 300 is left and not
  // 400. allow_US_donation never exceeds the total, so the first difference isn't negative.
  void US_donation_carry_cal() {
    store(std::min(amount("total_US_donation") - amount("allow_US_donation"),
                   laterYears("_1") + amount("chart01_total_1")));
  }
  void chart02_total_cal() { store(rowSum("chart02_amount", 1, kGifts)); }
  // Adds all five earlier years, including row 1, the oldest. That year can still be used or
  // transferred now, but laterYears leaves it out of what may be carried on.
  void chart03_total_cal() { store(rowSum("chart03_amount", 1, kEarlierYears)); }
  void chart03_total_1_cal() { store(rowSum("chart03_amount", 1, kEarlierYears, "_1")); }
  void chart04_available_cal();
  void chart04_available_1_cal();
  void transfer1_available_cal();
  void transfer1_available_1_cal();
  void transfer2_available_cal();
  // Each transferFrom field with a method takes the transferTo amount of the same kind, and
  // kFields wraps these three in spouse(). transferFrom2_1 has neither a method nor that wrapper;
  // it is an entered amount.
  void transferFrom1_cal() { store(amount("transferTo1")); }
  void transferFrom1_1_cal() { store(amount("transferTo1_1")); }
  void transferFrom2_cal() { store(amount("transferTo2")); }
  // Half of the gain, and 0 for a loss: a gain of 10,000 gives 5,000, while -4,000 gives 0.
  void chart1_line1_cal() { store(atLeastZero(kTaxableShare * total("S3", "capital_property_gain"))); }
  void chart1_line3_cal() { store(atLeastZero(amount("chart1_line1") - amount("chart1_line2"))); }
  void chart2_line2_cal() { store(std::min(amount("chart2_lineA"), amount("chart2_lineB"))); }
  void chart2_line3_cal() { store(std::min(amount("chart2_line1"), amount("chart2_line2"))); }
  void chart21_line2_cal() { store(std::min(amount("chart21_lineA"), amount("chart21_lineB"))); }
  void chart21_line3_cal() { store(std::min(amount("chart21_line1"), amount("chart21_line2"))); }

  // Rows of the charts.
  static constexpr int kReceipts = 12;       // chart 01
  // Chart 31 continues the receipts of chart 01, which gives 65 rows in each column; receipts()
  // adds both charts.
  static constexpr int kMoreReceipts = 53;   // chart 31
  static constexpr int kGifts = 10;          // chart 02
  static constexpr int kEarlierYears = 5;    // chart 03, oldest first
  static constexpr double kTaxableShare = 0.5;

 private:
  // Row 1 coded "3" or "4" puts the slips' donations in the U.S. column.
  bool usRowOne() const {
    // Compared as text, so an empty code or one other than these two leaves the slips' donations
    // in the Canadian column.
    const std::string code = fieldValue("chart01_number1").text();
    return code == "3" || code == "4";
  }
  // Every receipt row of charts 01 and 31 in one column ("" or "_1").
  static double receipts(const char* column) {
    // The column suffix goes after the row number: "_1" reads chart01_amount1_1, chart01_amount2_1
    // and so on.
    return rowSum("chart01_amount", 1, kReceipts, column) +
           rowSum("chart31_amount", 1, kMoreReceipts, column);
  }
  // Rows 2 to 5 of chart 03: the earlier years' donations that may still
  // be carried forward again.
  static double laterYears(const char* column) { return rowSum("chart03_amount", 2, kEarlierYears, column); }
};

namespace {

using rows::money;
using rows::percent;
using rows::text;
using rows::spouse;

// The tables and the form type below take their row counts from the class, so changing a count
// there resizes the fields, the sums and the sources together.
constexpr int kReceipts = FormDONATION::kReceipts;
constexpr int kMoreReceipts = FormDONATION::kMoreReceipts;
constexpr int kGifts = FormDONATION::kGifts;
constexpr int kEarlierYears = FormDONATION::kEarlierYears;

// A run gives its first and last row and, for the U.S. column, the suffix. The donee names of
// chart 01 start at row 2 because row 1 holds the donations from slips and forms, which have no
// single donee.
const FieldRun kFields[] = {
    {money("line1_1", 0, "Donations reported on slips and forms")},
    {text("toSpouse", 1, "Transfer to spouse or common-law partner")},
    {text("chart01_number", 1, "Receipt code"), 1, kReceipts},
    {text("chart01_organization", 1, "Name of the donee"), 2, kReceipts},
    {money("chart01_amount", 1, "Canadian donation"), 1, kReceipts},
    {money("chart01_amount", 1, "U.S. donation"), 1, kReceipts, "_1"},
    {money("chart01_total", 1, "Total donations of the year")},
    {money("chart01_total_1", 1, "Total U.S. donations of the year")},
    {money("US_net_income", 1, "Net income for the U.S. limit")},
    {percent("rate", 1, "0", "U.S. limit rate", "75")},
    {money("US_donation_limit", 1, "Limit on U.S. donations")},
    {money("total_US_donation", 1, "U.S. donations available this year")},
    {money("unrestricted_US_donation", 1, "U.S. donations the limit does not restrict")},
    {money("allow_US_donation", 1, "U.S. donations allowed this year")},
    {money("US_donation_carry", 1, "U.S. donations left for later years")},
    {text("chart02_organization", 1, "Donee of the cultural or ecological gift"), 1, kGifts},
    {money("chart02_amount", 1, "Cultural or ecological gift"), 1, kGifts},
    {money("chart02_total", 1, "Total cultural and ecological gifts")},
    {money("chart03_amount", 1, "Unclaimed Canadian donations of an earlier year"), 1, kEarlierYears},
    {money("chart03_amount", 1, "Unclaimed U.S. donations of an earlier year"), 1, kEarlierYears, "_1"},
    {money("chart03_total", 1, "Total unclaimed Canadian donations of earlier years")},
    {money("chart03_total_1", 1, "Total unclaimed U.S. donations of earlier years")},
    {money("chart04_available", 1, "Canadian donations that may be carried forward")},
    {money("chart04_available_1", 1, "U.S. donations that may be carried forward")},
    {money("chart04_carry", 1, "Canadian donations carried forward")},
    {money("chart04_carry_1", 1, "U.S. donations carried forward")},
    {money("transfer1_available", 1, "Canadian donations that may be transferred")},
    {money("transfer1_available_1", 1, "U.S. donations that may be transferred")},
    {money("transferTo1", 1, "Canadian donations transferred to the spouse")},
    {money("transferTo1_1", 1, "U.S. donations transferred to the spouse")},
    {spouse(money("transferFrom1", 1, "Canadian donations transferred from the spouse"))},
    {spouse(money("transferFrom1_1", 1, "U.S. donations transferred from the spouse"))},
    {money("transfer2_available", 1, "Cultural and ecological gifts that may be transferred")},
    {money("transferTo2", 1, "Cultural and ecological gifts transferred to the spouse")},
    {spouse(money("transferFrom2", 1, "Cultural and ecological gifts transferred from the spouse"))},
    {money("transfer2_available_1", 1, "Cultural and ecological gifts that may be transferred, as entered", "0")},
    {money("transferTo2_1", 1, "Cultural and ecological gifts transferred to the spouse, as entered", "0")},
    {money("transferFrom2_1", 1, "Cultural and ecological gifts transferred from the spouse, as entered", "0")},
    {money("chart1_line1", 2, "1 Taxable capital gain on capital property given (Schedule 3)")},
    {money("chart1_line2", 2, "2 Reduction of line 1")},
    {money("chart1_line3", 2, "3 Line 1 minus line 2 (if negative, enter 0)")},
    {text("chart2_class", 2, "Capital cost allowance class")},
    {money("chart2_line1", 2, "1 Limit of the amount of line 2")},
    {money("chart2_lineA", 2, "A")},
    {money("chart2_lineB", 2, "B")},
    {money("chart2_line2", 2, "2 The lesser of A and B")},
    {money("chart2_line3", 2, "3 The lesser of line 1 and line 2")},
    {text("chart21_class", 2, "Capital cost allowance class")},
    {money("chart21_line1", 2, "1 Limit of the amount of line 2")},
    {money("chart21_lineA", 2, "A")},
    {money("chart21_lineB", 2, "B")},
    {money("chart21_line2", 2, "2 The lesser of A and B")},
    {money("chart21_line3", 2, "3 The lesser of line 1 and line 2")},
    {text("chart31_number", 3, "Receipt code"), 1, kMoreReceipts},
    {text("chart31_organization", 3, "Name of the donee"), 1, kMoreReceipts},
    {money("chart31_amount", 3, "Canadian donation"), 1, kMoreReceipts},
    {money("chart31_amount", 3, "U.S. donation"), 1, kMoreReceipts, "_1"},
};

// An entry that its available amount holds within.
const EntryCeiling kCeilings[] = {
    {"chart04_carry", "chart04_available",
     "You can't carry forward more donations than the amount available."},
    {"chart04_carry_1", "chart04_available_1",
     "You can't carry forward more donations than the amount available."},
    {"transferTo1", "transfer1_available",
     "You can't transfer more Canadian donations than the amount available."},
    {"transferTo1_1", "transfer1_available_1",
     "You can't transfer more U.S. donations than the amount available."},
    {"transferTo2", "transfer2_available",
     "You can't transfer more Canadian donations than the amount available."},
};

using F = FormDONATION;

// Sources of rows are declared by the form type (add_cal_srcs).
const Calc<F> kCalcs[] = {
    {"line1_1", &F::line1_1_cal,
     {"T3+box48", "T4+box46", "T4A+box046", "T5013+box182", "T5003+box13",
      "S3+capital_property_donation", "T1170+mutual_fund_col6_line1", "T1170+mutual_fund_col6_line2",
      "T1170+mutual_fund_col6_line3", "T1170+bond_col6_line1", "T1170+bond_col6_line2",
      "T1170+bond_col6_line3", "T1170+land_col6_line4"}},
    {"chart01_amount1", &F::chart01_amount1_cal, {"chart01_number1", "line1_1"}},
    {"chart01_amount1_1", &F::chart01_amount1_1_cal, {"chart01_number1", "line1_1"}},
    {"chart01_total", &F::chart01_total_cal, {}},
    {"chart01_total_1", &F::chart01_total_1_cal, {}},
    {"US_donation_limit", &F::US_donation_limit_cal, {"US_net_income", "rate"}},
    {"total_US_donation", &F::total_US_donation_cal,
     {"chart01_total_1", "chart03_total_1", "chart04_carry_1", "transferTo1_1", "transferFrom1_1"}},
    {"allow_US_donation", &F::allow_US_donation_cal,
     {"US_donation_limit", "total_US_donation", "unrestricted_US_donation"}},
    {"US_donation_carry", &F::US_donation_carry_cal,
     {"total_US_donation", "allow_US_donation", "chart01_total_1"}},
    {"chart02_total", &F::chart02_total_cal, {}},
    {"chart03_total", &F::chart03_total_cal, {}},
    {"chart03_total_1", &F::chart03_total_1_cal, {}},
    {"chart04_available", &F::chart04_available_cal, {"chart01_total", "S9+line34200_1"}},
    {"chart04_available_1", &F::chart04_available_1_cal, {"chart01_total_1"}},
    {"transfer1_available", &F::transfer1_available_cal,
     {"chart03_total", "chart01_total", "chart04_carry"}},
    {"transfer1_available_1", &F::transfer1_available_1_cal,
     {"chart01_total_1", "chart03_total_1", "chart04_carry_1"}},
    {"transfer2_available", &F::transfer2_available_cal,
     {"S9+line34200_1", "chart01_total", "chart04_carry"}},
    {"transferFrom1", &F::transferFrom1_cal, {"transferTo1"}},
    {"transferFrom1_1", &F::transferFrom1_1_cal, {"transferTo1_1"}},
    {"transferFrom2", &F::transferFrom2_cal, {"transferTo2"}},
    {"chart1_line1", &F::chart1_line1_cal, {"S3+capital_property_gain"}},
    {"chart1_line3", &F::chart1_line3_cal, {"chart1_line1", "chart1_line2"}},
    {"chart2_line2", &F::chart2_line2_cal, {"chart2_lineA", "chart2_lineB"}},
    {"chart2_line3", &F::chart2_line3_cal, {"chart2_line1", "chart2_line2"}},
    {"chart21_line2", &F::chart21_line2_cal, {"chart21_lineA", "chart21_lineB"}},
    {"chart21_line3", &F::chart21_line3_cal, {"chart21_line1", "chart21_line2"}},
};

}  // namespace

void FormDONATION::line1_1_cal() {
  // total() is used for the slips, which can have several copies. A box added to this sum also
  // belongs in the sources of line1_1 in kCalcs.
  const double slips = total("T3", "box48") + total("T4", "box46") + total("T4A", "box046") +
                       total("T5013", "box182") + total("T5003", "box13") +
                       total("S3", "capital_property_donation");
  const double giftsOfSecurities =
      amount("mutual_fund_col6_line1", "T1170") + amount("mutual_fund_col6_line2", "T1170") +
      amount("mutual_fund_col6_line3", "T1170") + amount("bond_col6_line1", "T1170") +
      amount("bond_col6_line2", "T1170") + amount("bond_col6_line3", "T1170") +
      amount("land_col6_line4", "T1170");
  store(slips + giftsOfSecurities);
}

// The unrestricted part counts in full; the rest within the income limit;
// never more than the U.S. donations available.
void FormDONATION::allow_US_donation_cal() {
  const double unrestricted = amount("unrestricted_US_donation");
  // With 10,000 available, 2,000 of it unrestricted and a limit of 5,000, the other 8,000 is cut
  // to 5,000 and the allowed amount is 7,000. The floor at zero covers an unrestricted entry
  // larger than the total.
  const double limited = std::min(atLeastZero(amount("total_US_donation") - unrestricted),
                                  amount("US_donation_limit"));
  // The cap matters when the unrestricted entry exceeds what is available: 12,000 against 10,000
  // makes the limited part 0, and the result is 10,000.
  store(std::min(limited + unrestricted, amount("total_US_donation")));
}

void FormDONATION::chart04_available_cal() {
  // Cultural and ecological gifts, read from Schedule 9, may be carried forward too and are added
  // here. Row 1 of chart 03 is left out.
  const double available = laterYears("") + amount("line34200_1", "S9") + amount("chart01_total");
  store(available);
  // If the available amount falls from 900 to 600, a carry of 800 becomes 600. The transfer
  // methods read that entry, so they rely on it being kept within this ceiling.
  lowerToCeiling(field("chart04_carry"), available);
}

void FormDONATION::chart04_available_1_cal() {
  // There is no Schedule 9 term here: the cultural and ecological gifts are counted with the
  // Canadian donations alone.
  const double available = laterYears("_1") + amount("chart01_total_1");
  store(available);
  lowerToCeiling(field("chart04_carry_1"), available);
}

// The amount carried forward is charged first to the ordinary donations
// that may be carried...
void FormDONATION::transfer1_available_cal() {
  // The ordinary donations that could be carried, without row 1. transfer2_available_cal needs
  // exactly the same sum; if the two differed, part of the carry would be charged twice or not at
  // all.
  const double carriable = laterYears("") + amount("chart01_total");
  // With 100 in row 1, 400 in rows 2 to 5, 500 this year and a carry of 950, carriable is 900 and
  // 1,000 less 900 leaves 100 to transfer. The remaining 50 of the carry falls on the gifts.
  const double available = amount("chart03_total") + amount("chart01_total") -
                           std::min(carriable, amount("chart04_carry"));
  store(available);
  lowerToCeiling(field("transferTo1"), available);
}

void FormDONATION::transfer1_available_1_cal() {
  // The whole carry is subtracted, with no split, as this column has no gifts to take an excess.
  // With 300 this year, 200 in earlier years and 50 of that in row 1, the carry can reach 450,
  // which leaves the oldest 50 transferable.
  const double available =
      amount("chart01_total_1") + amount("chart03_total_1") - amount("chart04_carry_1");
  store(available);
  lowerToCeiling(field("transferTo1_1"), available);
}

// ... and only what is above them to the cultural and ecological gifts.
void FormDONATION::transfer2_available_cal() {
  const double carriable = laterYears("") + amount("chart01_total");
  // The second term is 0 while ordinary donations cover the carry, and negative beyond that: 200
  // of gifts, 900 carriable and a carry of 950 leave 150. As chart04_available is carriable plus
  // these gifts, a carry within it can't push the result below zero.
  const double available =
      amount("line34200_1", "S9") + std::min(0.0, carriable - amount("chart04_carry"));
  store(available);
  lowerToCeiling(field("transferTo2"), available);
}

// Covers the moment of entry. When an available amount drops afterwards, the method that stores it
// lowers the entry instead, so a new pair in kCeilings also needs a lowerToCeiling call in its
// method.
bool FormDONATION::form_validate(FieldData& f) { return withinCeiling(*this, f, kCeilings); }

void FormDONATION::add_fields() {
  FormData::add_fields();
  declareRuns(*this, kFields);
}

const MethodTable& FormDONATION::methods() const {
  static const MethodTable table = methodsOf<FormDONATION>(kCalcs);
  return table;
}

// Declares what kCalcs can't list conveniently: the numbered rows behind each sum. The row ranges
// here have to match those the methods read, or a change in an unlisted row would not be known as
// a source of the total.
class FormDONATIONs : public FormTypeOf<FormDONATION> {
 public:
  FormDONATIONs() : FormTypeOf("DONATION", "") {}
  void add_cal_srcs() override {
    declareSources<FormDONATION>(*this, kCalcs);
    // One pass for each column: "" declares the sources of chart01_total, and "_1" those of
    // chart01_total_1, from rows such as chart31_amount53_1.
    for (const char* column : {"", "_1"}) {
      const std::string total = std::string("chart01_total") + column;
      addRowSources(*this, total, "chart01_amount", 1, kReceipts, column);
      addRowSources(*this, total, "chart31_amount", 1, kMoreReceipts, column);
      addRowSources(*this, std::string("chart03_total") + column, "chart03_amount", 1,
                    kEarlierYears, column);
      // Starts at row 2, as laterYears does, while chart03_total above takes all five rows.
      addRowSources(*this, std::string("chart04_available") + column, "chart03_amount", 2,
                    kEarlierYears, column);
    }
    addRowSources(*this, "chart02_total", "chart02_amount", 1, kGifts);
    // These three methods call laterYears, so rows 2 to 5 are declared for them directly. Where
    // row 1 counts, as in transfer1_available, it arrives through chart03_total, which kCalcs
    // lists.
    addRowSources(*this, "US_donation_carry", "chart03_amount", 2, kEarlierYears, "_1");
    addRowSources(*this, "transfer1_available", "chart03_amount", 2, kEarlierYears);
    addRowSources(*this, "transfer2_available", "chart03_amount", 2, kEarlierYears);
  }
};

LEDGER_FORM_FACTORY(FormDONATIONs)

}  // namespace ledger
