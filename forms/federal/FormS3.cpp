// Schedule 3: capital gains (or losses). Each copy holds one disposition per
// section; the section totals add every copy of the return (so every copy
// shows the same totals) with the capital gains of the slips, Schedule 3A
// and the investment forms. The summary, lines A to 19900, belongs to the
// first copy: line 19900, half of line 19700, is what T1 line 12700 reads.
#include <algorithm>
#include <iterator>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldAccess.h"
#include "engine/field/FieldTypes.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/OptionBoxes.h"
#include "engine/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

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

  void line10699_cal() { storeTotal(total("S3", "first_proceeds")); }
  void line10700_cal() { storeTotal(total("S3", "first_gain") + total("T3", "line10700")); }
  void line10999_cal() { storeTotal(total("S3", "second_farm_proceeds")); }
  void line11000_cal() { storeTotal(total("S3", "second_farm_gain") + total("T3", "line11000")); }
  void line12399_cal() { storeTotal(total("S3", "second_mortgage_proceeds")); }
  void line12400_cal() { storeTotal(total("S3", "second_mortgage_gain")); }
  void line13199_cal() {
    storeTotal(total("S3", "third_proceeds") + total("S3A", "line13199_split") + total("T1170", "line68220"));
  }
  void line13200_cal() {
    storeTotal(total("S3", "third_gain") + total("S3A", "line13200_split") + total("T1170", "line1"));
  }
  void line13599_cal() { storeTotal(total("S3", "forth_proceeds")); }
  void line13800_cal() { storeTotal(total("S3", "forth_gain")); }
  void line15199_cal() { storeTotal(total("S3", "fifth_proceeds") + total("T1170", "line68240")); }
  void line15300_cal() { storeTotal(total("S3", "fifth_gain") + total("T1170", "line2")); }
  void line15499_cal() { storeTotal(total("S3", "sixth_proceeds")); }
  void line15500_cal() { storeTotal(total("S3", "sixth_gain")); }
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
using rows::date;

// Line 17900: at most one of its three boxes, kept so by the form.
constexpr BoxGroup kPrincipalResidence{
    "You disposed of a property in 2019 for which you claim the principal residence "
    "exemption: tick the box that applies"};

const FieldSpec kFields[] = {
    // ---- internal
    wholeMoney("line52300", 0, "52300 Taxable capital gains eligible for the deduction"),
    {"capital_property_gift", kNumber, 0, nullptr, 0},
    money("capital_property_donation", 0),
    money("capital_property_gain", 0),

    // ---- page 1: the nine sections
    number("first_no_of_shares", 1, "Qualified small business corporation shares: number of shares").under("1. Qualified small business corporation shares"),
    text("first_name_of_corp", 1, "Qualified small business corporation shares: name of corporation and class of shares"),
    date("first_year", kYear, 1, "Qualified small business corporation shares: year of acquisition"),
    money("first_proceeds", 1, "Qualified small business corporation shares: proceeds of disposition"),
    signedMoney("first_ACB", 1, "Qualified small business corporation shares: adjusted cost base"),
    money("first_expenses", 1, "Qualified small business corporation shares: outlays and expenses (from dispositions)"),
    money("first_gain", 1, "Qualified small business corporation shares: gain (or loss)"),
    wholeMoney("line10699", 1, "10699 Qualified small business corporation shares: proceeds").inner(),
    wholeMoney("line10700", 1, "10700 Qualified small business corporation shares: gain (or loss)"),

    text("second_farm_address", 1, "Qualified farm or fishing property: address or legal description").under("2. Qualified farm or fishing property"),
    text("prov", 1, "Qualified farm or fishing property: province or territory"),
    date("second_farm_year", kYear, 1, "Qualified farm or fishing property: year of acquisition"),
    money("second_farm_proceeds", 1, "Qualified farm or fishing property: proceeds of disposition"),
    signedMoney("second_farm_ACB", 1, "Qualified farm or fishing property: adjusted cost base"),
    money("second_farm_expenses", 1, "Qualified farm or fishing property: outlays and expenses (from dispositions)"),
    money("second_farm_gain", 1, "Qualified farm or fishing property: gain (or loss)"),
    wholeMoney("line10999", 1, "10999 Qualified farm or fishing property: proceeds").inner(),
    wholeMoney("line11000", 1, "11000 Qualified farm or fishing property: gain (or loss)"),

    text("second_mortgage_address", 1, "Farm or fishing property mortgage foreclosures: address or legal description").under("3. Mortgage foreclosures and conditional sales repossessions of qualified farm or fishing property"),
    text("prov1", 1, "Farm or fishing property mortgage foreclosures: province or territory"),
    date("second_mortgage_year", kYear, 1, "Farm or fishing property mortgage foreclosures: year of acquisition"),
    money("second_mortgage_proceeds", 1, "Farm or fishing property mortgage foreclosures: proceeds of disposition"),
    signedMoney("second_mortgage_ACB", 1, "Farm or fishing property mortgage foreclosures: adjusted cost base"),
    money("second_mortgage_expenses", 1, "Farm or fishing property mortgage foreclosures: outlays and expenses (from dispositions)"),
    money("second_mortgage_gain", 1, "Farm or fishing property mortgage foreclosures: gain (or loss)"),
    wholeMoney("line12399", 1, "12399 Farm or fishing property mortgage foreclosures: proceeds").inner(),
    wholeMoney("line12400", 1, "12400 Farm or fishing property mortgage foreclosures: gain (or loss)"),

    number("third_number", 1, "Publicly traded shares, mutual fund units: number of shares or units").under("4. Publicly traded shares, mutual fund units and other shares"),
    text("third_name", 1, "Publicly traded shares, mutual fund units: name of fund, corporation and class of shares"),
    date("third_year", kYear, 1, "Publicly traded shares, mutual fund units: year of acquisition"),
    money("third_proceeds", 1, "Publicly traded shares, mutual fund units: proceeds of disposition"),
    signedMoney("third_ACB", 1, "Publicly traded shares, mutual fund units: adjusted cost base"),
    money("third_expenses", 1, "Publicly traded shares, mutual fund units: outlays and expenses (from dispositions)"),
    money("third_gain", 1, "Publicly traded shares, mutual fund units: gain (or loss)"),
    wholeMoney("line13199", 1, "13199 Publicly traded shares, mutual fund units: proceeds").inner(),
    wholeMoney("line13200", 1, "13200 Publicly traded shares, mutual fund units: gain (or loss)"),

    text("forth_address", 1, "Real estate and depreciable property: address or legal description").under("5. Real estate, depreciable property and other properties"),
    text("prov4", 1, "Real estate and depreciable property: province or territory"),
    date("forth_year", kYear, 1, "Real estate and depreciable property: year of acquisition"),
    money("forth_proceeds", 1, "Real estate and depreciable property: proceeds of disposition"),
    signedMoney("forth_ACB", 1, "Real estate and depreciable property: adjusted cost base"),
    money("forth_expenses", 1, "Real estate and depreciable property: outlays and expenses (from dispositions)"),
    money("forth_gain", 1, "Real estate and depreciable property: gain (or loss)"),
    wholeMoney("line13599", 1, "13599 Real estate and depreciable property: proceeds").inner(),
    wholeMoney("line13800", 1, "13800 Real estate and depreciable property: gain (or loss)"),
    text("giftDonation", 1, "The property was given away").tick(),

    money("fifth_face_value", 1, "Bonds, debentures and similar debt: face value").under("6. Bonds, debentures, promissory notes and other similar properties"),
    text("fifth_matunity_date", 1, "Bonds, debentures and similar debt: maturity date"),
    text("fifth_issuser", 1, "Bonds, debentures and similar debt: name of issuer"),
    date("fifth_year", kYear, 1, "Bonds, debentures and similar debt: year of acquisition"),
    money("fifth_proceeds", 1, "Bonds, debentures and similar debt: proceeds of disposition"),
    signedMoney("fifth_ACB", 1, "Bonds, debentures and similar debt: adjusted cost base"),
    money("fifth_expenses", 1, "Bonds, debentures and similar debt: outlays and expenses (from dispositions)"),
    money("fifth_gain", 1, "Bonds, debentures and similar debt: gain (or loss)"),
    wholeMoney("line15199", 1, "15199 Bonds, debentures and similar debt: proceeds").inner(),
    wholeMoney("line15300", 1, "15300 Bonds, debentures and similar debt: gain (or loss)"),

    text("sixth_address", 1, "Other mortgage foreclosures: address or legal description").under("7. Other mortgage foreclosures and conditional sales repossessions"),
    text("prov6", 1, "Other mortgage foreclosures: province or territory"),
    date("sixth_year", kYear, 1, "Other mortgage foreclosures: year of acquisition"),
    money("sixth_proceeds", 1, "Other mortgage foreclosures: proceeds of disposition"),
    signedMoney("sixth_ACB", 1, "Other mortgage foreclosures: adjusted cost base"),
    money("sixth_expenses", 1, "Other mortgage foreclosures: outlays and expenses (from dispositions)"),
    money("sixth_gain", 1, "Other mortgage foreclosures: gain (or loss)"),
    wholeMoney("line15499", 1, "15499 Other mortgage foreclosures: proceeds").inner(),
    wholeMoney("line15500", 1, "15500 Other mortgage foreclosures: gain (or loss)"),

    text("seventh_desc", 1, "Personal-use property: full description").under("8. Personal-use property"),
    date("seventh_year", kYear, 1, "Personal-use property: year of acquisition"),
    money("seventh_proceeds", 1, "Personal-use property: proceeds of disposition"),
    signedMoney("seventh_ACB", 1, "Personal-use property: adjusted cost base"),
    money("seventh_expenses", 1, "Personal-use property: outlays and expenses (from dispositions)"),
    money("seventh_gain", 1, "Personal-use property: gain (or loss)"),
    text("personalLoss", 1, "A loss on this personal-use property is allowed").tick(),
    wholeMoney("line15800", 1, "15800 Personal-use property: gain"),

    text("eighth_desc", 1, "Listed personal property: full description").under("9. Listed personal property"),
    date("eighth_year", kYear, 1, "Listed personal property: year of acquisition"),
    money("eighth_proceeds", 1, "Listed personal property: proceeds of disposition"),
    signedMoney("eighth_ACB", 1, "Listed personal property: adjusted cost base"),
    money("eighth_expenses", 1, "Listed personal property: outlays and expenses (from dispositions)"),
    money("eighth_gain", 1, "Listed personal property: gain (or loss)"),
    money("lpp_losses", 1, "Listed personal property losses of other years applied"),
    wholeMoney("line15900", 1, "15900 Listed personal property: net gain"),
    money("lineA", 1, "A Total of the gains (or losses) of the sections").under("Total of the sections"),

    // ---- page 2: summary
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

static_assert(std::size(kFields) == 101, "Schedule 3 declares 101 fields");

// The fields of one disposition of a section, and its gain total.
struct Section {
  const char* proceeds;
  const char* acb;
  const char* expenses;
  const char* gain;
};

constexpr Section kSections[] = {
    {"first_proceeds", "first_ACB", "first_expenses", "first_gain"},
    {"second_farm_proceeds", "second_farm_ACB", "second_farm_expenses", "second_farm_gain"},
    {"second_mortgage_proceeds", "second_mortgage_ACB", "second_mortgage_expenses", "second_mortgage_gain"},
    {"third_proceeds", "third_ACB", "third_expenses", "third_gain"},
    {"forth_proceeds", "forth_ACB", "forth_expenses", "forth_gain"},
    {"fifth_proceeds", "fifth_ACB", "fifth_expenses", "fifth_gain"},
    {"sixth_proceeds", "sixth_ACB", "sixth_expenses", "sixth_gain"},
    {"seventh_proceeds", "seventh_ACB", "seventh_expenses", "seventh_gain"},
    {"eighth_proceeds", "eighth_ACB", "eighth_expenses", "eighth_gain"},
};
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
  declare(kFields);
}

int FormS3::printNum() {
  for (const FieldData* f : fields())
    if (fieldTypeOf(f) == kMoney && numValueOf(f) != 0) return 0;
  return -1;
}

void FormS3::storeTotal(double value) {
  store(value);
  const FieldData* self = engine().currCalculationField;
  if (!first() || !self || !parent) return;
  for (std::size_t i = 1; i < parent->formDatas.size(); ++i)
    if (FieldData* same = parent->formDatas[i]->field(nameOf(self))) calculateField(same);
}

// The answers of line 17900 exclude each other.
void FormS3::Form_Change(FieldData& f) { multiOptionBox1(f, "box1", "box2", "box3"); }

namespace {

using F = FormS3;

#define LEDGER_S3_GAIN(S, gainField, p, a, e) {gainField, &F::gain_cal<S>, {p, a, e}}

const Calc<F> kCalcs[] = {
    LEDGER_S3_GAIN(0, "first_gain", "first_proceeds", "first_ACB", "first_expenses"),
    LEDGER_S3_GAIN(1, "second_farm_gain", "second_farm_proceeds", "second_farm_ACB", "second_farm_expenses"),
    LEDGER_S3_GAIN(2, "second_mortgage_gain", "second_mortgage_proceeds", "second_mortgage_ACB",
                   "second_mortgage_expenses"),
    LEDGER_S3_GAIN(3, "third_gain", "third_proceeds", "third_ACB", "third_expenses"),
    LEDGER_S3_GAIN(4, "forth_gain", "forth_proceeds", "forth_ACB", "forth_expenses"),
    LEDGER_S3_GAIN(5, "fifth_gain", "fifth_proceeds", "fifth_ACB", "fifth_expenses"),
    LEDGER_S3_GAIN(6, "sixth_gain", "sixth_proceeds", "sixth_ACB", "sixth_expenses"),
    {"seventh_gain", &F::gain_cal<7>, {"seventh_proceeds", "seventh_ACB", "seventh_expenses", "personalLoss"}},
    LEDGER_S3_GAIN(8, "eighth_gain", "eighth_proceeds", "eighth_ACB", "eighth_expenses"),

    {"capital_property_donation", &F::capital_property_donation_cal, {"giftDonation", "forth_proceeds"}},
    {"capital_property_gain", &F::capital_property_gain_cal, {"giftDonation", "forth_gain"}},
    {"capital_property_gift", &F::capital_property_gift_cal, {"giftDonation", "line13599", "line13800"}},
    {"lpp_losses", &F::lpp_losses_cal, {"eighth_gain", "LOSS+personal_thisyear"}},

    {"line10699", &F::line10699_cal, {"S3+first_proceeds"}},
    {"line10999", &F::line10999_cal, {"S3+second_farm_proceeds"}},
    {"line12399", &F::line12399_cal, {"S3+second_mortgage_proceeds"}},
    {"line13599", &F::line13599_cal, {"S3+forth_proceeds"}},
    {"line15499", &F::line15499_cal, {"S3+sixth_proceeds"}},
    {"line13199", &F::line13199_cal, {"S3+third_proceeds", "S3A+line13199_split", "T1170+line68220"}},
    {"line15199", &F::line15199_cal, {"S3+fifth_proceeds", "T1170+line68240"}},
    {"line10700", &F::line10700_cal, {"S3+first_gain", "T3+line10700"}},
    {"line11000", &F::line11000_cal, {"S3+second_farm_gain", "T3+line11000"}},
    {"line12400", &F::line12400_cal, {"S3+second_mortgage_gain"}},
    {"line13800", &F::line13800_cal, {"S3+forth_gain"}},
    {"line15500", &F::line15500_cal, {"S3+sixth_gain"}},
    {"line13200", &F::line13200_cal, {"S3+third_gain", "S3A+line13200_split", "T1170+line1"}},
    {"line15300", &F::line15300_cal, {"S3+fifth_gain", "T1170+line2"}},
    {"line15800", &F::line15800_cal, {"S3+seventh_gain", "T2091(IND)+line56", "T1255+line56"}},
    {"line15900", &F::line15900_cal, {"S3+eighth_gain", "S3+lpp_losses"}},

    {"lineA", &F::lineA_cal,
     {"line10700", "line11000", "line12400", "line13200", "line13800", "line15300", "line15500",
      "line15800", "line15900"}},
    {"lineB", &F::lineB_cal, {"lineA"}},
    {"lineD", &F::lineD_cal, {"lineB", "line16100"}},
    {"line17400", &F::line17400_cal, {"T5+line17400", "T4PS+box34", "T5013+box151", "APPENDIX+line17400_1"}},
    // T3 box 21 is declared so that a change of it recalculates the line; the
    // slip's own line 17600 already derives from it.
    {"line17600", &F::line17600_cal, {"T3+line17600", "T3+box21", "T1206+lineF"}},
    {"lineG", &F::lineG_cal, {"lineD", "line17400", "line17600"}},
    {"line17800", &F::line17800_cal, {"ABIL+line15"}},
    {"line19100", &F::line19100_cal, {"lineG", "line17800"}},
    {"line19200", &F::line19200_cal, {"T2017+line67060"}},
    {"line19700", &F::line19700_cal, {"line19100", "line19200"}},
    {"line19900", &F::line19900_cal, {"line19700"}},
    {"line52300", &F::line52300_cal, {"line12400", "line15500", "line19900"}},
};

#undef LEDGER_S3_GAIN

}  // namespace

const MethodTable& FormS3::methods() const {
  static const MethodTable table = methodsOf<FormS3>(kCalcs);
  return table;
}

class FormS3s : public FormTypeOf<FormS3> {
 public:
  FormS3s() : FormTypeOf("S3", "5000-S3") { formAlias = "Capital Gain Calculation"; }
  void add_cal_srcs() override { declareSources<FormS3>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS3s)

}  // namespace ledger
