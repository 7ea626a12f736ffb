// Form S5AMJ: the dependant amounts of a multiple-jurisdiction return, one
// copy for each pair of a dependant and a jurisdiction. A copy names the
// dependant (the link to the dependant's S5A copy, whose details and federal
// amounts it takes) and the jurisdiction, works out that jurisdiction's
// dependant charts with S5A's own table and steps, and publishes each result
// into the field of its code ("NL_chart58200_line5"), "0" into every other
// code's, so that a sum over the copies is each jurisdiction's total.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/NumberText.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FederalAmounts.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/S5ARows.h"
#include "forms/common/S5AWorksheets.h"

namespace ledger {

using lines::amount;
using namespace s5a;

namespace {

using rows::money;
using rows::number;
using rows::text;

constexpr int kAdultBirthYear = currTaxYear - 18;  // 2001: born then or earlier is 18 or older

// The twelve jurisdictions a copy may stand for.
constexpr Choice kJurisdictionChoices[] = {
    {"NL", "Newfoundland and Labrador"}, {"PE", "Prince Edward Island"}, {"NS", "Nova Scotia"},
    {"NB", "New Brunswick"},             {"ON", "Ontario"},              {"MB", "Manitoba"},
    {"SK", "Saskatchewan"},              {"AB", "Alberta"},              {"BC", "British Columbia"},
    {"YT", "Yukon"},                     {"NT", "Northwest Territories"}, {"NU", "Nunavut"},
};

// The fields a copy takes from the dependant's S5A copy, as texts and as numbers.
constexpr const char* kCopiedTexts[] = {
    "chart2_address1",   "chart2_address2",   "chart2_relationship", "chart2_infirmity_yes", "chart2_infirmity_no",
    "chart2_claim30400", "chart2_claim30450", "chart2_claim58175",   "chart2_claim58400",    "chart2_claim31800",
    "chart2_claim33199", "chart2_claim32400", "chart2_claim58600",   "chart2_claim31300",    "chart2_claim58330",
    "chart2_claim63800", "chart2_claim30500",
};
constexpr const char* kCopiedNumbers[] = {
    "chart2_year",        "chart2_month",        "chart2_day",         "chart2_net_income_1",
    "chart2_amount30400", "chart2_amount30450",  "chart2_amount31800", "chart2_amount33199",
    "chart2_amount32400", "chart2_amount58600",  "chart2_amount31300", "chart2_amount58330",
    "chart2_amount63800", "chart2_amount30500",  "line31600_line2",    "line31800_line3",
    "line31800_line5",    "line31800_line6",     "line33199_line1",    "line33199_cost1",
    "line33199_van1",     "line33199_moving1",
};

// A result and the jurisdictions whose field of it the copy writes.
struct Published {
  const char* field;
  std::initializer_list<const char*> codes;
};
#define LEDGER_ELEVEN "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK"
const Published kPublished[] = {
    {"chart2_amount58175", {"BC"}},
    {"chart58200_line5", {LEDGER_ELEVEN}},
    {"chart58400_line5", {LEDGER_ELEVEN}},
    {"chart58480_line7_2", {LEDGER_ELEVEN, "YT"}},
    {"chart2_amount58600", {LEDGER_ELEVEN, "YT"}},
    {"chart58729_line3", {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "ON", "PE"}},
    {"chart2_amount58330", {"AB", "MB", "NL", "ON"}},
    {"chart2_amount58330_1", {"AB", "MB", "NL", "ON"}},
    {"chart2_amount58326", {"BC", "MB", "YT"}},
};
#undef LEDGER_ELEVEN

std::string published(const char* code, const char* field) { return std::string(code) + "_" + field; }

// Every jurisdiction field with its code and result, named once: trigger_cal
// writes them all each time one of the copy's results changes.
struct PublishedField {
  std::string name;
  const char* code;
  const char* result;
  mutable FormData::NamePlace place;
};
const std::vector<PublishedField>& publishedFields() {
  static const std::vector<PublishedField> all = [] {
    std::vector<PublishedField> out;
    for (const Published& p : kPublished)
      for (const char* c : p.codes) out.push_back({published(c, p.field), c, p.field, {}});
    return out;
  }();
  return all;
}

// Adoption expenses: the most each jurisdiction allows; none elsewhere.
double adoptionLimit(std::string_view code) {
  if (code == "ON") return 12910;
  if (code == "BC" || code == "YT") return 16255;
  if (code == "AB") return 13247;
  if (code == "MB") return 10000;
  if (code == "NL") return 12704;
  return 0;
}

// The federal bases the charts start from.
constexpr double kEligibleDependantAmount = 12069;
constexpr double kCaregiverBase = 23906;
constexpr double kDisabilitySupplement = federal::kDisabilitySupplement;
constexpr double kDisabilityAmount = federal::kDisabilityAmount;
constexpr double kMedicalCostMaximum = 10000;
constexpr double kMedicalVanRate = 0.2;
constexpr double kMedicalVanMaximum = 5000;
constexpr double kMedicalMovingMaximum = 2000;

const FieldSpec kPage0[] = {
    text("fileName", 0), text("modified", 0),
    money("chart2_amount31300_1", 0), money("chart2_amount58330_1", 0), number("chart2_line30499", 0),
    // 1 for a copy of Ontario that stands for the spouse or common-law
    // partner: T2203 works the spouse's caregiver chart itself only where
    // none does, and reads the sum of these, not every copy.
    number("ontario_spouse_copy", 0),
    money("chart58480_line7_2", 0),
    money("line30400_line1", 0), money("line30450_line1", 0), money("line31600_line1", 0), money("line31800_line1", 0),
    money("line31600_line2", 0), money("line31800_line3", 0), money("line31800_line5", 0), money("line31800_line6", 0),
    money("line33199_line1", 0), money("line33199_cost1", 0), money("line33199_van1", 0), money("line33199_moving1", 0),
    money("line33199_cost", 0), money("line33199_van", 0), money("line33199_moving", 0),
    money("line33199_ONCost", 0), money("line33199_ONVan", 0), money("line33199_ONMoving", 0),
    money("trigger", 0),
};

// Page 1: the copy's own rows around the dependant's rows it shares with
// S5A. The children's arts amount is on the pages of the three jurisdictions
// that have it, the federal disability choice on Prince Edward Island's.
const FieldSpec kOwnFirstRows[] = {
    text("dependent_not_PE", 1, "Take the federal disability amount transferred").under("Prince Edward Island").tick().onlyIn("PE"),
    text("part3_province", 1, "Province or territory of these amounts").under("Dependant").among(kJurisdictionChoices),
};
const FieldSpec kSinRow[] = {rows::sin("chart2_SIN", 1, "Social insurance number")};
constexpr auto kClaimAndAmountRows = claimAndAmountRows("BC MB YT");

// Page 2: the charts, each on the pages of the jurisdictions that have its line.
constexpr auto kPages = provincialChartRows<false>(2);

// The copy's jurisdiction, and its S5A row of amounts.
std::string code() { return fieldValue("part3_province").text(); }
const Jurisdiction& jurisdiction() { return amountsOf(code()); }
bool isCode(const char* c) { return code() == c; }
bool isJurisdiction(std::string_view text) {
  return std::any_of(std::begin(kJurisdictionChoices), std::end(kJurisdictionChoices),
                     [&](const Choice& c) { return text == c.value; });
}

// The dependant's net income as the charts read it: a loss counts as none.
double netIncome() { return atLeastZero(amount("chart2_net_income_1")); }

// The 428 form of the copy's jurisdiction claims an eligible dependant
// amount that charts 58200 and 58400 take off (British Columbia has none).
double eligibleDependantClaimed() {
  if (!ticked("chart2_claim30400")) return 0;
  const std::string c = code();
  if (!isJurisdiction(c) || c == "BC") return 0;
  return amount("line58160", (c + "428").c_str());
}

bool spouseRelationship() { return relationshipIs({"spouse", "common-law partner"}); }

void storeOrZero(bool due, double amountDue) {
  if (due)
    FormData::store(amountDue);
  else
    FormData::storeWhole(0);
}

// The dependant's S5A copy: the last whose first and last names equal this copy's.
const FormData* dependantOnS5A() {
  const std::string first = fieldValue("chart2_first_name").text();
  const std::string last = fieldValue("chart2_last_name").text();
  if (first.empty() || last.empty()) return nullptr;
  const FormBase* s5a = findForm("S5A", FormFrame::returnIndex());
  if (!s5a) return nullptr;
  // Every S5A copy is walked for each copied field of every S5AMJ copy: the
  // names are found by their places, not looked up again, and the first
  // names, which tell a family's dependants apart, are compared first.
  static FormData::NamePlace firstPlace, lastPlace;
  const FormData* found = nullptr;
  for (const FormData* copy : s5a->formDatas) {
    const FieldData* f = copy->field("chart2_first_name", firstPlace);
    if (!f || valueOf(f) != first) continue;
    const FieldData* l = copy->field("chart2_last_name", lastPlace);
    if (l && valueOf(l) == last) found = copy;
  }
  return found;
}

const std::string& beingCalculated() { return nameOf(FormFrame::lineWorkedOut()); }

// Another copy of this return naming the same dependant and jurisdiction:
// its copy number from 1, or 0.
int copyNamingTheSame(const FormData& self, const std::string& first, const std::string& last,
                      const std::string& jurisdiction) {
  if (first.empty() || last.empty() || jurisdiction.empty()) return 0;
  const FormBase* type = findForm("S5AMJ", FormFrame::returnIndex());
  if (!type) return 0;
  for (std::size_t k = 0; k < type->formDatas.size(); ++k) {
    const FormData* other = type->formDatas[k];
    if (other == &self) continue;
    const auto text = [&](const char* n) {
      const FieldData* f = other->field(n);
      return f ? valueOf(f) : std::string();
    };
    if (text("chart2_first_name") == first && text("chart2_last_name") == last &&
        text("part3_province") == jurisdiction)
      return static_cast<int>(k) + 1;
  }
  return 0;
}

bool refuse(const std::string& message) {
  setMsgBox(message);
  return false;
}

}  // namespace

class FormS5AMJ : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kPage0);
    for (const Published& p : kPublished)
      for (const char* c : p.codes) new_field(published(c, p.field), kMoney);
    declare(kOwnFirstRows);
    declare(kDependantNameRows);
    declare(kSinRow);
    declare(kDependantDetailRows);
    declare(kClaimAndAmountRows);
    declare(kPages);
  }
  void init_value() override { noAutoClearOf(field("chart2_net_income")) = true; }
  int printNum() override { return -1; }
  bool form_validate(FieldData& f) override;
  // The pages follow the copy's jurisdiction: a new one shows its own.
  void Form_Change(FieldData& f) override {
    if (nameOf(f) != "part3_province") return;
    if (const auto& reload = editorHooks().loadForm) reload(formName(), copyIndex());
  }
  const MethodTable& methods() const override;
  bool takesChangeOf(const FieldData& source) const override;

  // ---- the dependant on S5A
  void copyText_cal() {
    const FormData* s5a = dependantOnS5A();
    const FieldData* f = s5a ? s5a->field(beingCalculated()) : nullptr;
    storeText(f ? valueOf(f) : std::string());
  }
  void copyNumber_cal() {
    const FormData* s5a = dependantOnS5A();
    const FieldData* f = s5a ? s5a->field(beingCalculated()) : nullptr;
    store(f ? numValueOf(f) : 0);
  }

  // ---- federal bases
  void line30400_line1_cal() {
    storeOrZero(ticked("chart2_claim30400") && eligibleDependantRelative(), kEligibleDependantAmount);
  }
  void line30450_line1_cal() { storeOrZero(infirmAdultClaim(), kCaregiverBase * rate()); }
  void line31600_line1_cal() {
    storeOrZero(ticked("chart2_claim31800") && relationshipIs(kDisabilityTransferRelatives) &&
                    birthYear() > kAdultBirthYear,
                kDisabilitySupplement);
  }
  void line31800_line1_cal() {
    storeOrZero(ticked("chart2_claim31800") && relationshipIs(kDisabilityTransferRelatives), kDisabilityAmount * rate());
  }

  // ---- line 33199
  void line33199_cost_cal() { store(std::min(amount("line33199_cost1"), kMedicalCostMaximum)); }
  void line33199_van_cal() { store(std::min(kMedicalVanRate * amount("line33199_van1"), kMedicalVanMaximum)); }
  void line33199_moving_cal() { store(std::min(amount("line33199_moving1"), kMedicalMovingMaximum)); }
  void line33199_ONCost_cal() { store(ontarioCostExcess()); }
  void line33199_ONVan_cal() { store(ontarioVanExcess()); }
  void line33199_ONMoving_cal() { store(ontarioMovingExcess()); }

  // A negative adoption amount claims nothing.
  void chart2_amount58330_1_cal() {
    store(std::min(atLeastZero(amount("chart2_amount31300")), adoptionLimit(code())));
  }

  // ---- chart 58185, Ontario only
  void chart58185_line1_cal() { storeOrZero(ontarioCaregiverDue(), (isCode("ON") ? kONCaregiverBase : 0) * rate()); }
  void chart58185_line2_cal() {
    store(spouseRelationship() ? atLeastZero(lines::spouseNetIncomeForAmounts()) : netIncome());
  }
  void chart58185_line3_cal() {
    store(cappedLine3("chart58185_line1", "chart58185_line2", isCode("ON") ? kONCaregiverCap : 0));
  }
  void chart58185_line4_cal() {
    if (!isCode("ON"))
      store(0);
    else if (spouseRelationship())
      store(amount("ON_line58120", "T2203"));
    else if (ticked("chart2_claim30400"))
      store(amount("ON_line58160", "T2203"));
    else
      store(0);
  }
  void chart58185_line5_cal() { store(line5("chart58185_line3", "chart58185_line4", "chart58185_line5_1")); }
  void ontario_spouse_copy_cal() { storeOrZero(isCode("ON") && spouseRelationship(), 1); }

  // ---- chart 58200
  void chart58200_line1_cal() {
    storeOrZero(amount("line30450_line1") != 0 && amount("chart58400_line5") == 0, jurisdiction().infirmBase * rate());
  }
  void chart58200_line2_cal() { store(netIncome()); }
  void chart58200_line3_cal() {
    store(cappedLine3("chart58200_line1", "chart58200_line2", jurisdiction().infirmCap));
  }
  void chart58200_line4_cal() { store(eligibleDependantClaimed()); }
  void chart58200_line5_cal() { store(line5("chart58200_line3", "chart58200_line4", "chart58200_line5_1")); }

  // ---- chart 58175, British Columbia
  void chart58175_line1_cal() {
    storeOrZero(caregiverClaim("chart2_claim58175", kCaregiverBCRelatives), kBCCaregiverBase * rate());
  }
  void chart58175_line2_cal() {
    store(spouseRelationship() ? atLeastZero(lines::spouseNetIncomeForAmounts()) : netIncome());
  }
  void chart58175_line3_cal() { store(cappedLine3("chart58175_line1", "chart58175_line2", kBCCaregiverCap)); }
  void chart58175_line4_cal() {
    if (spouseRelationship())
      store(amount("BC_line58120", "T2203"));
    else if (ticked("chart2_claim30400"))
      store(amount("BC_line58160", "T2203"));
    else
      store(0);
  }
  void chart58175_line5_cal() { store(line5("chart58175_line3", "chart58175_line4", "chart58175_line5_1")); }
  void chart2_amount58175_cal() { store(amount("chart58175_line5")); }

  // ---- chart 58400
  void chart58400_line1_cal() {
    storeOrZero(caregiverClaim("chart2_claim58400", kDependantRelatives), jurisdiction().caregiverBase * rate());
  }
  void chart58400_line2_cal() { store(netIncome()); }
  void chart58400_line3_cal() {
    store(cappedLine3("chart58400_line1", "chart58400_line2", jurisdiction().caregiverCap));
  }
  void chart58400_line4_cal() { store(eligibleDependantClaimed()); }
  void chart58400_line5_cal() { store(line5("chart58400_line3", "chart58400_line4", "chart58400_line5_1")); }
  void chart2_amount58400_cal() { store(amount("chart58400_line5")); }

  // ---- chart 58480
  void chart58480_line1_cal() {
    storeOrZero(amount("line31800_line1") != 0, jurisdiction().disabilityBase * rate());
  }
  void chart58480_line2_cal() {
    if (amount("line31800_line1") == 0)
      storeWhole(0);
    else
      store(disabilitySupplement(jurisdiction()));
  }
  void chart58480_line3_cal() { store(amount("chart58480_line1") + amount("chart58480_line2")); }
  void chart58480_line5_cal() { store(amount("chart58480_line3") + amount("chart58480_line4")); }
  void chart58480_line6_cal() { store(amount("line31800_line6")); }
  void chart58480_line7_cal() { store(disabilityLine7(isCode("YT"))); }
  void chart58480_line7_2_cal() { store(disabilityTransferred(isCode("YT"))); }

  // ---- chart 58729
  void chart58729_line1_cal() { store(medicalExpenses(isCode("ON"))); }
  void chart58729_line2_cal() { store(medicalThreshold(jurisdiction(), netIncome())); }
  void chart58729_line3_cal() { store(medicalAllowed(jurisdiction())); }

  // Each result goes to the field of the copy's own jurisdiction, "0" to
  // every other's; Prince Edward Island may take the federal transfer.
  void trigger_cal() {
    for (const PublishedField& p : publishedFields())
      if (FieldData* target = field(p.name, p.place)) setValueOf(target, publishedText(p.code, p.result));
  }
  // A jurisdiction field on its own ("NL_chart58200_line5"), as trigger_cal writes it.
  void published_cal() {
    const std::string& n = beingCalculated();
    storeText(publishedText(n.substr(0, 2), n.substr(3)));
  }

 private:
  // Read from the copy itself: a jurisdiction field's only declared source
  // is the hub, which never holds a value.
  std::string publishedText(std::string_view jurisdiction, std::string_view result) const {
    static NamePlace provincePlace;
    const FieldData* province = field("part3_province", provincePlace);
    if (!province || valueOf(province) != jurisdiction) return "0";
    const FieldData* federalPE = field("dependent_not_PE");
    const bool takeFederal = jurisdiction == "PE" && result == "chart58480_line7_2" && federalPE && !valueOf(federalPE).empty();
    const FieldData* from = field(takeFederal ? "chart2_amount31800" : std::string(result));
    return format("%f", from ? numValueOf(from) : 0);
  }
};

namespace {

using F = FormS5AMJ;

#define LEDGER_428_DEPENDANT                                                                               \
  "AB428+line58160", "BC428+line58160", "MB428+line58160", "NB428+line58160", "NL428+line58160",            \
      "NS428+line58160", "NT428+line58160", "NU428+line58160", "ON428+line58160", "PE428+line58160",        \
      "SK428+line58160", "YT428+line58160"

const Calc<F> kCalcs[] = {
    {"trigger", &F::trigger_cal,
     {"part3_province", "chart2_amount31800", "dependent_not_PE", "chart58200_line5", "chart58175_line5",
      "chart58400_line5", "chart58480_line7_2", "chart2_amount58600", "chart58729_line3", "chart2_amount58330",
      "chart2_amount58330_1", "chart2_amount58175", "chart2_amount58326"}},
    {"chart2_amount58175", &F::chart2_amount58175_cal, {"chart58175_line5"}},
    {"chart2_amount58400", &F::chart2_amount58400_cal, {"chart58400_line5"}},

    {"line30400_line1", &F::line30400_line1_cal,
     {"chart2_claim30400", "chart2_relationship", "chart2_infirmity_yes", "chart2_year"}},
    {"line30450_line1", &F::line30450_line1_cal,
     {"chart2_year", "chart2_relationship", "chart2_infirmity_yes", "chart2_claim30450", "ID+rate"}},
    {"line31600_line1", &F::line31600_line1_cal, {"chart2_claim31800", "chart2_relationship", "chart2_year"}},
    {"line31800_line1", &F::line31800_line1_cal, {"chart2_claim31800", "chart2_relationship", "ID+rate"}},
    {"line33199_cost", &F::line33199_cost_cal, {"line33199_cost1"}},
    {"line33199_van", &F::line33199_van_cal, {"line33199_van1"}},
    {"line33199_moving", &F::line33199_moving_cal, {"line33199_moving1"}},
    {"line33199_ONCost", &F::line33199_ONCost_cal, {"line33199_cost1"}},
    {"line33199_ONVan", &F::line33199_ONVan_cal, {"line33199_van1"}},
    {"line33199_ONMoving", &F::line33199_ONMoving_cal, {"line33199_moving1"}},
    {"chart2_amount58330_1", &F::chart2_amount58330_1_cal, {"chart2_amount31300", "part3_province"}},

    {"chart58185_line1", &F::chart58185_line1_cal,
     {"part3_province", "ID+rate", "line30400_line1", "chart2_year", "line30450_line1", "chart2_relationship",
      "S5+line51090"}},
    {"chart58185_line2", &F::chart58185_line2_cal, {"chart2_relationship", "ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI", "chart2_net_income_1"}},
    {"chart58185_line3", &F::chart58185_line3_cal, {"part3_province", "chart58185_line1", "chart58185_line2", "ID+rate"}},
    {"chart58185_line4", &F::chart58185_line4_cal,
     {"part3_province", "T2203+ON_line58120", "T2203+ON_line58160", "chart2_relationship", "chart2_claim30400"}},
    {"chart58185_line5", &F::chart58185_line5_cal, {"chart58185_line3", "chart58185_line4", "chart58185_line5_1"}},
    {"ontario_spouse_copy", &F::ontario_spouse_copy_cal, {"part3_province", "chart2_relationship"}},

    {"chart58200_line1", &F::chart58200_line1_cal, {"part3_province", "ID+rate", "line30450_line1", "chart58400_line5"}},
    {"chart58200_line2", &F::chart58200_line2_cal, {"chart2_net_income_1"}},
    {"chart58200_line3", &F::chart58200_line3_cal, {"part3_province", "chart58200_line1", "chart58200_line2", "ID+rate"}},
    {"chart58200_line4", &F::chart58200_line4_cal, {"part3_province", LEDGER_428_DEPENDANT, "chart2_claim30400"}},
    {"chart58200_line5", &F::chart58200_line5_cal, {"chart58200_line3", "chart58200_line4", "chart58200_line5_1"}},

    {"chart58175_line1", &F::chart58175_line1_cal,
     {"chart2_year", "chart2_relationship", "chart2_infirmity_yes", "chart2_claim58175", "ID+rate"}},
    {"chart58175_line2", &F::chart58175_line2_cal, {"chart2_relationship", "ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI", "chart2_net_income_1"}},
    {"chart58175_line3", &F::chart58175_line3_cal, {"chart58175_line1", "chart58175_line2", "ID+rate"}},
    {"chart58175_line4", &F::chart58175_line4_cal,
     {"chart2_relationship", "T2203+BC_line58120", "chart2_claim30400", "T2203+BC_line58160"}},
    {"chart58175_line5", &F::chart58175_line5_cal, {"chart58175_line3", "chart58175_line4", "chart58175_line5_1"}},

    {"chart58400_line1", &F::chart58400_line1_cal,
     {"chart2_year", "chart2_relationship", "chart2_infirmity_yes", "chart2_claim58400", "part3_province", "ID+rate"}},
    {"chart58400_line2", &F::chart58400_line2_cal, {"chart2_net_income_1"}},
    {"chart58400_line3", &F::chart58400_line3_cal, {"part3_province", "chart58400_line1", "chart58400_line2", "ID+rate"}},
    {"chart58400_line4", &F::chart58400_line4_cal, {"part3_province", LEDGER_428_DEPENDANT, "chart2_claim30400"}},
    {"chart58400_line5", &F::chart58400_line5_cal, {"chart58400_line3", "chart58400_line4", "chart58400_line5_1"}},

    {"chart58480_line1", &F::chart58480_line1_cal, {"line31800_line1", "part3_province", "ID+rate"}},
    {"chart58480_line2", &F::chart58480_line2_cal, {"line31800_line1", "part3_province", "line31600_line2", "line31600_line1"}},
    {"chart58480_line3", &F::chart58480_line3_cal, {"chart58480_line1", "chart58480_line2"}},
    {"chart58480_line5", &F::chart58480_line5_cal, {"chart58480_line3", "chart58480_line4"}},
    {"chart58480_line6", &F::chart58480_line6_cal, {"line31800_line6"}},
    {"chart58480_line7", &F::chart58480_line7_cal,
     {"part3_province", "line31800_line5", "line31800_line6", "chart58480_line5", "chart58480_line6",
      "chart58480_line7_1"}},
    {"chart58480_line7_2", &F::chart58480_line7_2_cal, {"part3_province", "line31800_line3", "chart58480_line3", "chart58480_line7"}},

    {"chart58729_line1", &F::chart58729_line1_cal,
     {"line33199_line1", "line33199_cost", "line33199_van", "line33199_moving", "line33199_ONCost", "line33199_ONVan",
      "line33199_ONMoving", "part3_province"}},
    {"chart58729_line2", &F::chart58729_line2_cal, {"part3_province", "chart2_net_income_1"}},
    {"chart58729_line3", &F::chart58729_line3_cal, {"part3_province", "chart58729_line1", "chart58729_line2", "chart2_claim33199"}},
};

#undef LEDGER_428_DEPENDANT

}  // namespace

// The entry checks: the children's fitness amount per child, the
// jurisdiction among the twelve, and one copy per dependant and jurisdiction.
bool FormS5AMJ::form_validate(FieldData& f) {
  const std::string& entry = checkedEntry();
  const std::string& name = nameOf(f);
  if (name == "chart2_amount58326") {
    const double value = leadingNumber(entry);
    const bool disabledMinor =
        !valueOf(field("chart2_claim31800")).empty() && static_cast<int>(numValueOf(field("chart2_year"))) > kAdultBirthYear;
    if (disabledMinor && value > 1000)
      return refuse("The maximum claim for each child with disabilities and under 18 is $1000.");
    if (!disabledMinor && value > 500)
      return refuse(
          "The maximum claim for each child is $500.\n"
          "For child with disabilities and under 18, first claim line 31800.");
    return true;
  }
  if (name == "part3_province" && !entry.empty() && !isJurisdiction(entry))
    return refuse(
        "Please enter one of the provinces and territories with a credit block on form T2203: "
        "NL, PE, NS, NB, ON, MB, SK, AB, BC, YT, NT or NU.");
  if (name == "part3_province" || name == "chart2_first_name" || name == "chart2_last_name") {
    const auto now = [&](const char* n) { return name == n ? entry : valueOf(field(n)); };
    const std::string first = now("chart2_first_name"), last = now("chart2_last_name"),
                      code = now("part3_province");
    if (const int other = copyNamingTheSame(*this, first, last, code))
      return refuse(first + " " + last + " already has form S5AMJ (" + std::to_string(other) + ") for " + code + ".");
  }
  return true;
}

// A field of a dependant's S5A copy reaches only the copies naming that
// dependant: every other copy reads another S5A copy (or none). A change of
// the names themselves reaches every copy, which may find another dependant.
bool FormS5AMJ::takesChangeOf(const FieldData& source) const {
  const FormData* from = parentOf(source);
  if (!from || !from->parent || from->parent->formName != "S5A") return true;
  if (nameOf(source) == "chart2_first_name" || nameOf(source) == "chart2_last_name") return true;
  static NamePlace firstHere, lastHere, firstThere, lastThere;
  const auto same = [](const FieldData* mine, const FieldData* theirs) {
    return !mine || !theirs || valueOf(mine).str() == valueOf(theirs).str();
  };
  return same(field("chart2_first_name", firstHere), from->field("chart2_first_name", firstThere)) &&
         same(field("chart2_last_name", lastHere), from->field("chart2_last_name", lastThere));
}

const MethodTable& FormS5AMJ::methods() const {
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormS5AMJ>(kCalcs);
    for (const Published& p : kPublished)
      for (const char* c : p.codes) t.add(published(c, p.field) + "_cal", &FormS5AMJ::published_cal);
    for (const char* n : kCopiedTexts) t.add(std::string(n) + "_cal", &FormS5AMJ::copyText_cal);
    for (const char* n : kCopiedNumbers) t.add(std::string(n) + "_cal", &FormS5AMJ::copyNumber_cal);
    return t;
  }();
  return table;
}

class FormS5AMJs : public FormTypeOf<FormS5AMJ> {
 public:
  FormS5AMJs() : FormTypeOf("S5AMJ", "5000-S5") { formAlias = "Dependant/Child's Amounts"; }
  void add_cal_srcs() override {
    declareSources<FormS5AMJ>(*this, std::span<const Calc<FormS5AMJ>>(kCalcs).first(1));
    for (const Published& p : kPublished)
      for (const char* c : p.codes) add_src_key(published(c, p.field), "trigger");
    for (const char* n : kCopiedTexts) addS5ASources(n);
    for (const char* n : kCopiedNumbers) addS5ASources(n);
    declareSources<FormS5AMJ>(*this, std::span<const Calc<FormS5AMJ>>(kCalcs).subspan(1));
  }

 private:
  // A copied field follows the names on both forms and its own S5A field.
  void addS5ASources(const char* f) {
    add_src_key(f, "chart2_first_name");
    add_src_key(f, "chart2_last_name");
    add_src_key(f, "S5A+chart2_first_name");
    add_src_key(f, "S5A+chart2_last_name");
    add_src_key(f, std::string("S5A+") + f);
  }
};

LEDGER_FORM_FACTORY(FormS5AMJs)

}  // namespace ledger
