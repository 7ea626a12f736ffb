// Schedule 3: capital gains (or losses). Each copy holds one disposition per
// section; the section totals add every copy of the return (so every copy
// shows the same totals) with the capital gains of the slips, Schedule 3A
// and the investment forms. The summary, lines A to 19900, belongs to the
// first copy: line 19900, half of line 19700, is what T1 line 12700 reads.
#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/provincial/common/CalcList.h"

namespace ledger {

using namespace lines;

class FormS3 : public FormData {
 public:
  void add_fields() override;
  int printNum() override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // The gain of this copy's disposition in section `S` (0-based).
  template <int S>
  void gain_cal();

  // Section `S`'s totals of its proceeds and of its gains over every copy,
  // with what other forms add to them.
  template <int S>
  void proceedsTotal_cal();
  template <int S>
  void gainTotal_cal();
  void line15800_cal();
  void lpp_losses_cal();
  void line15900_cal();

  void lineA_cal();
  void lineB_cal() { store(amount("lineA")); }
  void lineD_cal();
  void line17400_cal();
  void line17600_cal() { store(total("T3", "line17600") - amount("lineF", "T1206")); }
  void lineG_cal();
  void line17800_cal() { store(total("ABIL", "line15")); }
  void line19100_cal();
  void line19200_cal() { store(total("T2017", "line67060")); }
  void line19700_cal();
  void line19900_cal();
  void line52300_cal();

  void capital_property_donation_cal();
  void capital_property_gain_cal();
  void capital_property_gift_cal();

 private:
  bool first() const { return copyIndex() == 0; }
  // A section total: every copy shows the total of all copies, so the first
  // copy's result is the other copies' too, whatever wrote the amounts (an
  // entry, an import, the interview or carry-forward).
  void storeTotal(double value);
  // A summary line: calculated in the first copy, 0 in every other.
  template <class Fn>
  void summary(Fn value) {
    if (first())
      store(value());
    else
      storeWhole(0);
  }
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::signedMoney;
using rows::number;
using rows::text;
using rows::dateText;
using rows::date;

// Line 17900: at most one of its three boxes, kept so by the form.
constexpr BoxGroup kPrincipalResidence{
    "You disposed of a property in 2019 for which you claim the principal residence "
    "exemption: tick the box that applies"};

const FieldSpec kInternal[] = {
    wholeMoney("line52300", 0, "52300 Taxable capital gains eligible for the deduction"),
    {"capital_property_gift", kNumber, 0, nullptr, 0},
    money("capital_property_donation", 0),
    money("capital_property_gain", 0),
};

// Each section's rows after its disposition (and its totals).
const FieldSpec kGift[] = {
    text("giftDonation", 1, "The property was given away").tick(),
};
const FieldSpec kPersonalUseGain[] = {
    text("personalLoss", 1, "A loss on this personal-use property is allowed").tick(),
    wholeMoney("line15800", 1, "15800 Personal-use property: gain"),
};
const FieldSpec kListedGain[] = {
    money("lpp_losses", 1, "Listed personal property losses of other years applied"),
    wholeMoney("line15900", 1, "15900 Listed personal property: net gain"),
    money("lineA", 1, "A Total of the gains (or losses) of the sections").under("Total of the sections"),
};

const FieldSpec kSummary[] = {
    money("lineB", 2, "B Amount from line A").under("Capital gains (or losses)"),
    wholeMoney("line16100", 2, "16100 Capital gains reduction on flow-through entities"),
    money("lineD", 2, "D Line B minus line 16100"),
    wholeMoney("line276", 2, "276"),
    wholeMoney("line17400", 2, "17400 Capital gains from T4PS, T5, T5013 slips"),
    wholeMoney("line17600", 2, "17600 Capital gains from T3 slips"),
    money("lineG", 2, "G Line D plus line 17400 plus line 17600"),
    wholeMoney("line17800", 2, "17800 Capital gains deduction for ABIL"),
    money("line19100", 2, "19100 Line G minus line 17800"),
    money("line19200", 2, "19200 Capital gains from reserves (T2017)"),
    money("line19700", 2, "19700 Total capital gains (or losses): line 19100 plus line 19200"),
    money("line19900", 2, "19900 Taxable capital gains: line 19700 x 50 %"),
    text("box1", 2, "17900 Box 1").under("Principal residence").answers(kPrincipalResidence,
        "1 The property was your principal residence for every year you owned it"),
    text("box2", 2, "17900 Box 2").answers(kPrincipalResidence,
        "2 The property was not your principal residence for every year you owned it: "
        "complete Form T2091(IND)"),
    text("box3", 2, "17900 Box 3").answers(kPrincipalResidence,
        "3 You were not resident in Canada in the year you acquired the property: "
        "complete Form T2091(IND)"),
};

// An amount of another form that a section's total adds, over its copies.
struct Addend {
  const char* form = nullptr;
  const char* line = nullptr;
};

// A row that describes a section's property, worded as the section's words
// and `ending`.
struct PropertyRow {
  enum Kind { none, text, number, money, date } kind = none;
  const char* name = nullptr;
  const char* ending = nullptr;
};

// A section of page 1 under its heading: the rows that describe its
// property, then one disposition (the year of acquisition, proceeds,
// adjusted cost base, outlays and the gain, each worded by what the section
// holds), then the two totals over every copy with what other forms add to
// them (sections 8 and 9 total their gains by rules of their own), then the
// rows that follow.
struct Section {
  const char* heading;
  const char* what;  // the words that open each label
  std::array<PropertyRow, 3> property;
  const char* year;
  const char* proceeds;
  const char* acb;
  const char* expenses;
  const char* gain;
  const char* proceedsLine;  // none for sections 8 and 9
  const char* gainLine;
  std::array<Addend, 2> proceedsAlso;
  std::array<Addend, 2> gainAlso;
  std::span<const FieldSpec> after;
};

using Row = PropertyRow;

constexpr Section kSections[] = {
    {"1. Qualified small business corporation shares", "Qualified small business corporation shares",
     {{{Row::number, "first_no_of_shares", "number of shares"},
       {Row::text, "first_name_of_corp", "name of corporation and class of shares"}}},
     "first_year", "first_proceeds", "first_ACB", "first_expenses", "first_gain", "line10699", "line10700", {},
     {{{"T3", "line10700"}}}, {}},
    {"2. Qualified farm or fishing property", "Qualified farm or fishing property",
     {{{Row::text, "second_farm_address", "address or legal description"},
       {Row::text, "prov", "province or territory"}}},
     "second_farm_year", "second_farm_proceeds", "second_farm_ACB", "second_farm_expenses", "second_farm_gain",
     "line10999", "line11000", {}, {{{"T3", "line11000"}}}, {}},
    {"3. Mortgage foreclosures and conditional sales repossessions of qualified farm or fishing property",
     "Farm or fishing property mortgage foreclosures",
     {{{Row::text, "second_mortgage_address", "address or legal description"},
       {Row::text, "prov1", "province or territory"}}},
     "second_mortgage_year", "second_mortgage_proceeds", "second_mortgage_ACB", "second_mortgage_expenses",
     "second_mortgage_gain", "line12399", "line12400", {}, {}, {}},
    {"4. Publicly traded shares, mutual fund units and other shares", "Publicly traded shares, mutual fund units",
     {{{Row::number, "third_number", "number of shares or units"},
       {Row::text, "third_name", "name of fund, corporation and class of shares"}}},
     "third_year", "third_proceeds", "third_ACB", "third_expenses", "third_gain", "line13199", "line13200",
     {{{"S3A", "line13199_split"}, {"T1170", "line68220"}}}, {{{"S3A", "line13200_split"}, {"T1170", "line1"}}},
     {}},
    {"5. Real estate, depreciable property and other properties", "Real estate and depreciable property",
     {{{Row::text, "forth_address", "address or legal description"}, {Row::text, "prov4", "province or territory"}}},
     "forth_year", "forth_proceeds", "forth_ACB", "forth_expenses", "forth_gain", "line13599", "line13800", {}, {},
     kGift},
    {"6. Bonds, debentures, promissory notes and other similar properties", "Bonds, debentures and similar debt",
     {{{Row::money, "fifth_face_value", "face value"},
       {Row::date, "fifth_matunity_date", "maturity date"},
       {Row::text, "fifth_issuser", "name of issuer"}}},
     "fifth_year", "fifth_proceeds", "fifth_ACB", "fifth_expenses", "fifth_gain", "line15199", "line15300",
     {{{"T1170", "line68240"}}}, {{{"T1170", "line2"}}}, {}},
    {"7. Other mortgage foreclosures and conditional sales repossessions", "Other mortgage foreclosures",
     {{{Row::text, "sixth_address", "address or legal description"}, {Row::text, "prov6", "province or territory"}}},
     "sixth_year", "sixth_proceeds", "sixth_ACB", "sixth_expenses", "sixth_gain", "line15499", "line15500", {}, {},
     {}},
    {"8. Personal-use property", "Personal-use property", {{{Row::text, "seventh_desc", "full description"}}},
     "seventh_year", "seventh_proceeds", "seventh_ACB", "seventh_expenses", "seventh_gain", nullptr, nullptr, {}, {},
     kPersonalUseGain},
    {"9. Listed personal property", "Listed personal property", {{{Row::text, "eighth_desc", "full description"}}},
     "eighth_year", "eighth_proceeds", "eighth_ACB", "eighth_expenses", "eighth_gain", nullptr, nullptr, {}, {},
     kListedGain},
};
constexpr int kSectionCount = static_cast<int>(std::size(kSections));

constexpr std::size_t fieldCount() {
  std::size_t n = std::size(kInternal) + std::size(kSummary);
  for (const Section& s : kSections) {
    for (const PropertyRow& row : s.property) n += row.kind != PropertyRow::none;
    n += 5 + (s.proceedsLine ? 2 : 0) + s.after.size();
  }
  return n;
}
static_assert(fieldCount() == 101, "Schedule 3 declares 101 fields");

// The rows of every section, in the order of the page.
void addSectionRows(prov::FieldList& out) {
  for (const Section& s : kSections) {
    const auto words = [&s](const char* ending) { return std::string(s.what) + ": " + ending; };
    bool first = true;
    for (const PropertyRow& row : s.property) {
      if (row.kind == Row::none) break;
      const std::string label = words(row.ending);
      const FieldSpec spec = row.kind == Row::number ? number(row.name, 1, label.c_str())
                             : row.kind == Row::money ? money(row.name, 1, label.c_str())
                             : row.kind == Row::date  ? dateText(row.name, 1, label.c_str())
                                                      : text(row.name, 1, label.c_str());
      auto added = out.add(spec);
      if (first) added.under(s.heading);
      first = false;
    }
    out.add(date(s.year, kYear, 1, words("year of acquisition").c_str()));
    out.add(money(s.proceeds, 1, words("proceeds of disposition").c_str()));
    out.add(signedMoney(s.acb, 1, words("adjusted cost base").c_str()));
    out.add(money(s.expenses, 1, words("outlays and expenses (from dispositions)").c_str()));
    out.add(money(s.gain, 1, words("gain (or loss)").c_str()));
    if (s.proceedsLine) {
      // The line's number, then the section's words.
      const auto total = [&words](const char* line, const char* ending) {
        return std::string(line + 4) + " " + words(ending);
      };
      out.add(wholeMoney(s.proceedsLine, 1, total(s.proceedsLine, "proceeds").c_str())).inner();
      out.add(wholeMoney(s.gainLine, 1, total(s.gainLine, "gain (or loss)").c_str()));
    }
    for (const FieldSpec& row : s.after) out.add(row);
  }
}

const prov::FieldList& fieldList() {
  static const prov::FieldList list = [] {
    prov::FieldList l;
    for (const FieldSpec& row : kInternal) l.add(row);
    addSectionRows(l);
    for (const FieldSpec& row : kSummary) l.add(row);
    return l;
  }();
  return list;
}

constexpr int kPersonalUse = 7;  // section 8: no loss unless allowed

constexpr double kInclusionRate = 0.5;

}  // namespace

template <int S>
void FormS3::gain_cal() {
  const Section& s = kSections[S];
  const double gain = amount(s.proceeds) - amount(s.acb) - amount(s.expenses);
  if (S == kPersonalUse && gain < 0 && !ticked("personalLoss"))
    store(0);
  else
    store(gain);
}

namespace {

// A section's field over every copy, and what other forms add to it.
double totalWith(const char* field, const std::array<Addend, 2>& also) {
  double sum = total("S3", field);
  for (const Addend& a : also)
    if (a.form) sum += total(a.form, a.line);
  return sum;
}

}  // namespace

template <int S>
void FormS3::proceedsTotal_cal() {
  storeTotal(totalWith(kSections[S].proceeds, kSections[S].proceedsAlso));
}
template <int S>
void FormS3::gainTotal_cal() {
  storeTotal(totalWith(kSections[S].gain, kSections[S].gainAlso));
}

// Gains designated on principal residence forms count only when positive.
void FormS3::line15800_cal() {
  storeTotal(total("S3", "seventh_gain") + atLeastZero(total("T2091(IND)", "line56")) +
        atLeastZero(total("T1255", "line56")));
}

// Listed personal property losses of other years only reduce net gains.
void FormS3::lpp_losses_cal() {
  store(std::min(atLeastZero(total("S3", "eighth_gain")), amount("personal_thisyear", "LOSS")));
}

void FormS3::line15900_cal() {
  storeTotal(atLeastZero(total("S3", "eighth_gain") - amount("lpp_losses", "S3")));
}

void FormS3::lineA_cal() {
  summary([] {
    return amount("line10700") + amount("line11000") + amount("line12400") + amount("line13200") +
           amount("line13800") + amount("line15300") + amount("line15500") + amount("line15800") +
           atLeastZero(amount("line15900"));
  });
}

void FormS3::lineD_cal() { summary([] { return amount("lineB") - total("S3", "line16100"); }); }

void FormS3::line17400_cal() {
  store(total("T5", "line17400") + total("T4PS", "box34") + amount("line17400_1", "APPENDIX") +
        total("T5013", "box151"));
}

void FormS3::lineG_cal() {
  summary([] { return amount("lineD") + amount("line17400") + amount("line17600"); });
}
void FormS3::line19100_cal() { summary([] { return amount("lineG") - amount("line17800"); }); }
void FormS3::line19700_cal() { summary([] { return amount("line19100") + amount("line19200"); }); }
// Not clamped: a net loss gives a negative line 19900.
void FormS3::line19900_cal() { summary([] { return kInclusionRate * amount("line19700"); }); }

// Half of the positive gains of the foreclosure sections, at most the
// taxable capital gains (so 0 outside the first copy and for a net loss).
void FormS3::line52300_cal() {
  store(std::min(kInclusionRate * (atLeastZero(amount("line12400")) + atLeastZero(amount("line15500"))),
                 atLeastZero(amount("line19900"))));
}

// A section 5 property given away feeds the donations form.
void FormS3::capital_property_donation_cal() {
  store(ticked("giftDonation") ? atLeastZero(amount("forth_proceeds")) : 0);
}
void FormS3::capital_property_gain_cal() {
  store(ticked("giftDonation") ? atLeastZero(amount("forth_gain")) : 0);
}
void FormS3::capital_property_gift_cal() {
  const bool gift =
      ticked("giftDonation") && (amount("line13599") != 0 || amount("line13800") != 0);
  storeWhole(gift ? 1 : 0);
}

void FormS3::add_fields() {
  FormData::add_fields();
  declare(fieldList().rows());
}

int FormS3::printNum() {
  for (const FieldData* f : fields())
    if (fieldTypeOf(f) == kMoney && numValueOf(f) != 0) return 0;
  return -1;
}

void FormS3::storeTotal(double value) {
  store(value);
  const FieldData* self = lineWorkedOut();
  if (!first() || !self || !parent) return;
  for (std::size_t i = 1; i < parent->formDatas.size(); ++i)
    if (FieldData* same = parent->formDatas[i]->field(nameOf(self))) calculateField(same);
}

// The answers of line 17900 exclude each other.
void FormS3::Form_Change(FieldData& f) { multiOptionBox1(f, "box1", "box2", "box3"); }

namespace {

using F = FormS3;

std::vector<std::string> gainSources(const Section& s) {
  std::vector<std::string> sources = {s.proceeds, s.acb, s.expenses};
  if (&s == &kSections[kPersonalUse]) sources.push_back("personalLoss");
  return sources;
}

std::vector<std::string> totalSources(const char* field, const std::array<Addend, 2>& also) {
  std::vector<std::string> sources = {prov::src("S3", field)};
  for (const Addend& a : also)
    if (a.form) sources.push_back(prov::src(a.form, a.line));
  return sources;
}

template <std::size_t... S>
void addGains(prov::CalcList& l, std::index_sequence<S...>) {
  (l.add(kSections[S].gain, &F::gain_cal<S>, gainSources(kSections[S])), ...);
}

template <std::size_t... S>
void addTotals(prov::CalcList& l, std::index_sequence<S...>) {
  const auto proceeds = [&l](const Section& s, void (F::*method)()) {
    if (s.proceedsLine) l.add(s.proceedsLine, method, totalSources(s.proceeds, s.proceedsAlso));
  };
  const auto gains = [&l](const Section& s, void (F::*method)()) {
    if (s.gainLine) l.add(s.gainLine, method, totalSources(s.gain, s.gainAlso));
  };
  (proceeds(kSections[S], &F::proceedsTotal_cal<S>), ...);
  (gains(kSections[S], &F::gainTotal_cal<S>), ...);
}

const prov::CalcList& calcs() {
  static const prov::CalcList list = [] {
    prov::CalcList l;
    constexpr auto kEvery = std::make_index_sequence<kSectionCount>();
    addGains(l, kEvery);
    l.add("capital_property_donation", &F::capital_property_donation_cal, {"giftDonation", "forth_proceeds"});
    l.add("capital_property_gain", &F::capital_property_gain_cal, {"giftDonation", "forth_gain"});
    l.add("capital_property_gift", &F::capital_property_gift_cal, {"giftDonation", "line13599", "line13800"});
    l.add("lpp_losses", &F::lpp_losses_cal, {"eighth_gain", "LOSS+personal_thisyear"});

    addTotals(l, kEvery);
    l.add("line15800", &F::line15800_cal, {"S3+seventh_gain", "T2091(IND)+line56", "T1255+line56"});
    l.add("line15900", &F::line15900_cal, {"S3+eighth_gain", "S3+lpp_losses"});

    l.add("lineA", &F::lineA_cal,
          {"line10700", "line11000", "line12400", "line13200", "line13800", "line15300", "line15500", "line15800",
           "line15900"});
    l.add("lineB", &F::lineB_cal, {"lineA"});
    l.add("lineD", &F::lineD_cal, {"lineB", "line16100"});
    l.add("line17400", &F::line17400_cal, {"T5+line17400", "T4PS+box34", "T5013+box151", "APPENDIX+line17400_1"});
    // T3 box 21 is declared so that a change of it recalculates the line; the
    // slip's own line 17600 already derives from it.
    l.add("line17600", &F::line17600_cal, {"T3+line17600", "T3+box21", "T1206+lineF"});
    l.add("lineG", &F::lineG_cal, {"lineD", "line17400", "line17600"});
    l.add("line17800", &F::line17800_cal, {"ABIL+line15"});
    l.add("line19100", &F::line19100_cal, {"lineG", "line17800"});
    l.add("line19200", &F::line19200_cal, {"T2017+line67060"});
    l.add("line19700", &F::line19700_cal, {"line19100", "line19200"});
    l.add("line19900", &F::line19900_cal, {"line19700"});
    l.add("line52300", &F::line52300_cal, {"line12400", "line15500", "line19900"});
    return l;
  }();
  return list;
}

}  // namespace

const MethodTable& FormS3::methods() const {
  static const MethodTable table = calcs().methods();
  return table;
}

class FormS3s : public FormTypeOf<FormS3> {
 public:
  FormS3s() : FormTypeOf("S3", "5000-S3") { formAlias = "Capital Gain Calculation"; }
  void add_cal_srcs() override { calcs().declare(*this); }
};

LEDGER_FORM_FACTORY(FormS3s)

}  // namespace ledger
