// Schedule 9: donations and gifts. Charitable donations count up to 75 % of
// net income plus 25 % of what the gifts of capital and depreciable
// property produce; cultural and ecological gifts count in full. The first
// 200 dollars are credited at 15 %, the part of the rest that matches
// taxable income above the top bracket threshold at 33 %, and the remainder
// at 29 %. Line 32 is what T1 line 34900 reads.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormS9 : public FormData {
 public:
  void add_fields() override;
  int printNum() override { return numValueOf(field("line32")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void line34200_1_cal() { store(total("T5013", "box183") + amount("chart02_total", "DONATION")); }
  void line1_3_cal();
  void line1_cal() { store(donationRows(kCanadian, false)); }
  void line32900_cal() { store(donationRows(kCanadian, true)); }
  void line33300_cal() { store(allowableUS(true)); }
  void line33400_cal() { store(allowableUS(false)); }
  void line5_cal();
  void line6_cal() { store(amount("line23600", "T1")); }
  void line7_cal() { store(amount("line6") * kNetIncomeLimitRate); }
  void line33700_cal() {
    store(amount("chart2_line3", "DONATION") + amount("chart21_line3", "DONATION"));
  }
  void line33900_cal() { store(amount("chart1_line3", "DONATION")); }
  void line10_cal() { store(amount("line33700") + amount("line33900")); }
  void line11_cal() { store(amount("line10") * kGiftedPropertyRate); }
  void line12_cal() {
    store(std::min(amount("line7") + amount("line11"), amount("line23600", "T1")));
  }
  void line34000_cal();
  void line34200_cal();
  void line15_cal();
  void line16_cal() { store(std::min(amount("line15"), kFirstTier)); }
  void line17_cal() { store(atLeastZero(amount("line15") - amount("line16"))); }
  void line18_cal() { store(amount("line17")); }
  void line20_cal() { store(atLeastZero(amount("line18") - amount("line34210"))); }
  void line21_cal() { store(std::min(amount("line16"), amount("line34210"))); }
  void line22_cal() { store(amount("line20") + amount("line21")); }
  void line23_cal() { store(amount("line26000", "T1")); }
  void line25_cal() { store(atLeastZero(amount("line23") - amount("line24"))); }
  void line26_cal() { store(std::min(amount("line22"), amount("line25"))); }
  void line27_cal() { store(amount("line26") * kTopRate); }
  void line28_cal() { store(atLeastZero(amount("line17") - amount("line26"))); }
  void line29_cal() { store(amount("line28") * kUpperRate); }
  void line30_cal() { store(amount("line16")); }
  void line31_cal() { store(amount("line30") * kLowestRate); }
  void line32_cal() { store(amount("line27") + amount("line29") + amount("line31")); }

  // The 2019 limits and rates of the donation credit.
  static constexpr double kNetIncomeLimitRate = 0.75;
  static constexpr double kGiftedPropertyRate = 0.25;
  static constexpr double kFirstTier = 200;
  static constexpr double kLowestRate = 0.15;
  static constexpr double kUpperRate = 0.29;
  static constexpr double kTopRate = 0.33;

 private:
  enum Column { kCanadian, kUS };
  // The donation rows of both charts of form DONATION whose code is (or,
  // with `coded` false, is not) the column's code: "2" for the Canadian
  // column, "3" for the US column.
  static double donationRows(Column column, bool coded);
  static double allowableUS(bool coded);
  // Last year's unused donations that may still be carried, with this
  // year's donations: the amount the carry-forward is taken from first.
  static double carriable();
};

namespace {

using namespace rows;

const FieldSpec kFields[] = {
    money("line34200_1", 1, "Cultural and ecological gifts of the year").under("Donations and gifts"),
    money("line1_3", 1, "Charitable donations available, less the amount carried forward"),
    money("line1", 1, "1 Total eligible amount of charitable donations"),
    money("line32900", 1, "32900 Eligible amount of donations to government entities"),
    money("line33300", 1, "33300 Eligible amount of gifts to US charities (code 3)"),
    money("line33400", 1, "33400 Eligible amount of gifts to US charities"),
    money("line5", 1, "5 Charitable donations after the transfers with the spouse"),
    money("line6", 1, "6 Net income (line 23600)").under("Donation limit"),
    money("line7", 1, "7 Line 6 x 75%"),
    money("line33700", 1, "33700 Taxable capital gains of gifts of depreciable property"),
    wholeMoney("line33900", 1, "33900 Taxable capital gains of gifts of capital property"),
    money("line10", 1, "10 Line 33700 plus line 33900"),
    money("line11", 1, "11 Line 10 x 25%"),
    money("line12", 1, "12 Total donation limit: line 7 plus line 11 (maximum: line 23600)"),
    wholeMoney("line34000", 1, "34000 Allowable charitable donations and government gifts"),
    wholeMoney("line34200", 1, "34200 Cultural and ecological gifts"),
    money("line15", 1, "15 Total donations and gifts: line 34000 plus line 34200").under("Federal donation and gift tax credit"),
    money("line16", 1, "16 The lesser of line 15 and $200"),
    money("line17", 1, "17 Line 15 minus line 16"),
    money("line18", 1, "18 Amount from line 17"),
    wholeMoney("line34210", 1, "34210 Amount taken out of line 18 before the 33% test"),
    money("line20", 1, "20 Line 18 minus line 34210 (if negative, enter 0)"),
    money("line21", 1, "21 The lesser of line 16 and line 34210"),
    money("line22", 1, "22 Line 20 plus line 21"),
    money("line23", 1, "23 Taxable income (line 26000)"),
    money("line24", 1, "24 Top federal tax bracket threshold", "210371"),
    money("line25", 1, "25 Line 23 minus line 24 (if negative, enter 0)"),
    money("line26", 1, "26 The lesser of line 22 and line 25"),
    money("line27", 1, "27 Line 26 x 33%"),
    money("line28", 1, "28 Line 17 minus line 26"),
    money("line29", 1, "29 Line 28 x 29%"),
    money("line30", 1, "30 Amount from line 16"),
    money("line31", 1, "31 Line 30 x 15%"),
    money("line32", 1, "32 Donation and gift tax credit (to line 34900)"),
};

static_assert(std::size(kFields) == 34, "Schedule 9 declares 34 fields");

// The two donation charts of form DONATION: their field stem and rows.
struct DonationChart {
  const char* stem;
  int rows;
};
constexpr DonationChart kCharts[] = {{"chart01", 12}, {"chart31", 53}};

std::string rowField(const DonationChart& chart, const char* part, int row, const char* suffix = "") {
  return std::string(chart.stem) + part + std::to_string(row) + suffix;
}

// The code and the amount of a column of every row of both charts, in turn:
// the order the lines of that column read them.
SourceRows columnRows(const char* suffix) {
  std::vector<std::string> keys;
  for (const DonationChart& chart : kCharts)
    for (int row = 1; row <= chart.rows; ++row) {
      keys.push_back("DONATION+" + rowField(chart, "_number", row));
      keys.push_back("DONATION+" + rowField(chart, "_amount", row, suffix));
    }
  return SourceRows(keys);
}

// Rows 2 to 5 of the earlier-years chart: the donations that may still be
// carried.
constexpr const char* kCarriableRows[] = {"chart03_amount2", "chart03_amount3", "chart03_amount4",
                                          "chart03_amount5"};

using F = FormS9;

const Calc<F> kCalcs[] = {
    {"line34200_1", &F::line34200_1_cal, {"T5013+box183", "DONATION+chart02_total"}},
    {"line1_3", &F::line1_3_cal,
     {"DONATION+chart01_total", "DONATION+chart03_total", "DONATION+allow_US_donation",
      "DONATION+chart04_carry", "DONATION+chart03_amount2", "DONATION+chart03_amount3",
      "DONATION+chart03_amount4", "DONATION+chart03_amount5", "DONATION+US_donation_carry",
      "DONATION+chart04_carry_1", "DONATION+chart03_amount1", "DONATION+chart03_amount1_1"}},
    // The rows of the charts are declared by the form type (too many to list).
    {"line1", &F::line1_cal, {}},
    {"line32900", &F::line32900_cal, {}},
    {"line33300", &F::line33300_cal, {"DONATION+allow_US_donation", "DONATION+total_US_donation"}},
    {"line33400", &F::line33400_cal, {"DONATION+allow_US_donation", "DONATION+total_US_donation"}},
    {"line5", &F::line5_cal, {"line1_3", "DONATION+transferTo1", "DONATION+transferFrom1"}},
    {"line6", &F::line6_cal, {"T1+line23600"}},
    {"line7", &F::line7_cal, {"line6"}},
    {"line33700", &F::line33700_cal, {"DONATION+chart2_line3", "DONATION+chart21_line3"}},
    {"line33900", &F::line33900_cal, {"DONATION+chart1_line3"}},
    {"line10", &F::line10_cal, {"line33700", "line33900"}},
    {"line11", &F::line11_cal, {"line10"}},
    {"line12", &F::line12_cal, {"line7", "line11", "T1+line23600"}},
    {"line34000", &F::line34000_cal, {"line5", "line7", "line12"}},
    {"line34200", &F::line34200_cal,
     {"line34200_1", "DONATION+chart03_amount2", "DONATION+chart03_amount3",
      "DONATION+chart03_amount4", "DONATION+chart03_amount5", "DONATION+chart01_total",
      "DONATION+chart04_carry", "DONATION+transferTo2", "DONATION+transferFrom2"}},
    {"line15", &F::line15_cal, {"line34000", "line34200"}},
    {"line16", &F::line16_cal, {"line15"}},
    {"line17", &F::line17_cal, {"line15", "line16"}},
    {"line18", &F::line18_cal, {"line17"}},
    {"line20", &F::line20_cal, {"line18", "line34210"}},
    {"line21", &F::line21_cal, {"line16", "line34210"}},
    {"line22", &F::line22_cal, {"line20", "line21"}},
    {"line23", &F::line23_cal, {"T1+line26000"}},
    {"line25", &F::line25_cal, {"line23", "line24"}},
    {"line26", &F::line26_cal, {"line22", "line25"}},
    {"line27", &F::line27_cal, {"line26"}},
    {"line28", &F::line28_cal, {"line17", "line26"}},
    {"line29", &F::line29_cal, {"line28"}},
    {"line30", &F::line30_cal, {"line16"}},
    {"line31", &F::line31_cal, {"line30"}},
    {"line32", &F::line32_cal, {"line27", "line29", "line31"}},
};

}  // namespace

double FormS9::donationRows(Column column, bool coded) {
  static const SourceRows canadian = columnRows("");
  static const SourceRows us = columnRows("_1");
  const SourceRows& rows = column == kCanadian ? canadian : us;
  const char* code = column == kCanadian ? "2" : "3";
  SourceRows::Reads read(rows);
  double sum = 0;
  for (std::size_t i = 0; i < rows.size(); i += 2) {
    const bool isCoded = read.textIs(i, code);
    if (isCoded == coded) sum += read.number(i + 1);
  }
  return sum;
}

// The US donations of the rows, in the share of them that is allowable.
double FormS9::allowableUS(bool coded) {
  const double available = amount("total_US_donation", "DONATION");
  if (available == 0) return 0;
  return donationRows(kUS, coded) * amount("allow_US_donation", "DONATION") / available;
}

double FormS9::carriable() {
  double sum = amount("chart01_total", "DONATION");
  for (const char* row : kCarriableRows) sum += amount(row, "DONATION");
  return sum;
}

// The amount carried forward to a later year comes first out of the
// charitable donations that may still be carried...
void FormS9::line1_3_cal() {
  const double available = amount("chart01_total", "DONATION") +
                           amount("chart03_total", "DONATION") +
                           amount("allow_US_donation", "DONATION");
  store(available - std::min(amount("chart04_carry", "DONATION"), carriable()));
}

// ... and the rest of it out of the cultural and ecological gifts, which
// may then fall below zero.
void FormS9::line34200_cal() {
  const double excess = carriable() - amount("chart04_carry", "DONATION");
  double gifts = amount("line34200_1");
  if (excess < 0) gifts += excess;
  store(gifts - amount("transferTo2", "DONATION") + amount("transferFrom2", "DONATION"));
}

// The gifts may have fallen below zero by the amount carried forward; the
// total claimed never does, so the credit is never negative.
void FormS9::line15_cal() { store(atLeastZero(amount("line34000") + amount("line34200"))); }

void FormS9::line5_cal() {
  store(atLeastZero(amount("line1_3") - amount("transferTo1", "DONATION") +
                    amount("transferFrom1", "DONATION")));
}

// Donations within 75 % of net income count in full; above it, up to the
// donation limit.
void FormS9::line34000_cal() {
  const double donations = amount("line5");
  if (donations < amount("line7"))
    store(donations);
  else
    store(std::min(donations, amount("line12")));
}

void FormS9::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormS9::methods() const {
  static const MethodTable table = methodsOf<FormS9>(kCalcs);
  return table;
}

class FormS9s : public FormTypeOf<FormS9> {
 public:
  FormS9s() : FormTypeOf("S9", "5000-S9") {}
  void add_cal_srcs() override {
    declareSources<FormS9>(*this, kCalcs);
    // Every row of the two donation charts: its code with the Canadian
    // amount for lines 1 and 32900, with the US amount for 33300 and 33400.
    for (const DonationChart& chart : kCharts)
      for (int row = 1; row <= chart.rows; ++row) {
        const std::string code = rowField(chart, "_number", row);
        const std::string canadian = rowField(chart, "_amount", row);
        const std::string us = rowField(chart, "_amount", row, "_1");
        for (const char* line : {"line1", "line32900"}) {
          add_field_src(line, code, "DONATION");
          add_field_src(line, canadian, "DONATION");
        }
        for (const char* line : {"line33300", "line33400"}) {
          add_field_src(line, code, "DONATION");
          add_field_src(line, us, "DONATION");
        }
      }
  }
};

LEDGER_FORM_FACTORY(FormS9s)

}  // namespace ledger
