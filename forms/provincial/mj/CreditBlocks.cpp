#include "forms/provincial/mj/CreditBlocks.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldDecl.h"
#include "engine/field/NumberText.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Text.h"
#include "forms/common/LineReads.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/mj/MultiJurisdiction.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger::mj {

using prov::kBankruptRate;
using prov::kRate;

namespace {

using F = CreditBlockLines;
using Method = void (CreditBlockLines::*)();

constexpr double kMedicalShare = 0.03;  // of net income, the medical expense threshold below its maximum
constexpr double kFarmersDonationRate = 0.25;

// The block's lines by what they do; a role the block lacks has no name.
enum Line : int {
  k58040, k58080, k58120_1, k58120_2, k58120_3, k58120, k58160_1, k58160_2, k58160_3, k58160,
  k58240, k58280, k58300, k58305, k58360, k58520, k58560, k58689, k58689_1, kME, k58769, k58769_1,
  kNoSpouse, kDonation1, kSubtotal, kRate1, kLineA, kDonation2, kRate2, kLineB, kLineC, kLine35, k58980,
  k58980_1, r58200, r58400, r58440, r58480, r58600, rSchedule2, r58729, rTotal, rDependent, kLines
};

// The block fields named the same in every block ("_58040" is "XX_line58040").
constexpr std::pair<Line, const char*> kTokens[] = {
    {k58040, "_58040"},     {k58080, "_58080"},       {k58120_1, "_58120_1"}, {k58120_2, "_58120_2"},
    {k58120_3, "_58120_3"}, {k58120, "_58120"},       {k58160_1, "_58160_1"}, {k58160_2, "_58160_2"},
    {k58160_3, "_58160_3"}, {k58160, "_58160"},       {k58240, "_58240"},     {k58280, "_58280"},
    {k58300, "_58300"},     {k58305, "_58305"},       {k58360, "_58360"},     {k58520, "_58520"},
    {k58560, "_58560"},     {k58689, "_58689"},       {k58689_1, "_58689_1"}, {kME, "_lineME"},
    {k58769, "_58769"},     {k58769_1, "_58769_1"},   {kNoSpouse, "_subtotal_noSpouse"},
    {kDonation1, "_donation1"}, {kSubtotal, "_subtotal"}, {kRate1, "_rate1"}, {kLineA, "_lineA"},
    {kDonation2, "_donation2"}, {kRate2, "_rate2"},   {kLineB, "_lineB"},     {kLineC, "_lineC"},
};

// A block made ready for its calculations: its field names, the lists its
// subtotals add and the names of what it reads.
struct Plan {
  const CreditBlock* b = nullptr;
  const BlockFrame* frame = nullptr;
  const prov::Jurisdiction428* j = nullptr;
  std::string alloc, column2;
  std::array<std::string, kLines> name;
  std::vector<std::string> dependent, noSpouse;  // the 58480 subtotal line's and XX_subtotal_noSpouse's
  std::vector<std::string> subtotalAlso;         // what XX_subtotal adds beside the spouse's transfer
  std::array<std::string, kLines> from;          // "FORM+field" a line copies, where it copies one
  std::string ws, s2, s11;                       // XX(WS)MJ, XX(S2)MJ, XX(S11)MJ
  std::string chart58200, chart58400, chart58480, chart58600, chart58729;  // S5AMJ fields

  bool has(Line l) const { return l < kLines && !name[l].empty(); }
  const std::string& operator[](Line l) const { return name[l]; }
};

// What the method of a block field finds of it.
struct LineOf {
  const Plan* plan;
  const BlockLine* own;  // a line of the frame, nullptr for the pattern's
  Line line;             // the pattern's line, kLines for a frame's
};

struct Blocks {
  std::vector<Plan> plans;
  std::unordered_map<std::string, LineOf> lines;  // every calculated block field
};

std::string s5amj(const CreditBlock& b, const char* chart) { return std::string(b.code) + "_" + chart; }

Plan planOf(const CreditBlock& b) {
  Plan p;
  p.b = &b;
  p.frame = b.frame;
  p.j = &b.form428();
  const std::string code = b.code;
  p.alloc = lineFromProvMJ(code);
  p.column2 = "column2_" + code;
  for (const auto& [line, token] : kTokens) p.name[line] = blockField(b, token);
  if (p.frame->farmersDonation) {
    p.name[kLine35] = blockField(b, "_line35");
    p.name[k58980] = blockField(b, "_58980");
    p.name[k58980_1] = blockField(b, "_58980_1");
  }
  const std::pair<Line, const char*> roles[] = {{r58200, b.line58200}, {r58400, b.line58400},
                                                {r58440, b.line58440}, {r58480, b.line58480},
                                                {r58600, b.line58600}, {rSchedule2, b.schedule2},
                                                {r58729, b.line58729}, {rTotal, b.total},
                                                {rDependent, b.dependent}};
  for (const auto& [line, field] : roles) p.name[line] = field;
  p.ws = code + "(WS)MJ";
  p.s2 = code + "(S2)MJ";
  p.s11 = code + "(S11)MJ";
  p.chart58200 = s5amj(b, "chart58200_line5");
  p.chart58400 = s5amj(b, "chart58400_line5");
  p.chart58480 = s5amj(b, "chart58480_line7_2");
  p.chart58600 = s5amj(b, "chart2_amount58600");
  p.chart58729 = s5amj(b, "chart58729_line3");
  // Amounts the block takes worked out elsewhere, with no working lines.
  if (p.frame->worksheetAmounts || p.frame->federalAmounts || !b.workingLines)
    for (Line l : {k58120_1, k58120_2, k58120_3, k58160_1, k58160_2, k58160_3}) p.name[l].clear();
  if (p.frame->worksheetAmounts) {
    p.from[k58040] = p.ws + "+line58040_line9";
    p.from[k58080] = p.ws + "+line58080_line15";
    p.from[k58120] = p.ws + "+line58120_line13";
    p.from[k58160] = p.ws + "+line58160_line13";
  }
  if (p.frame->federalAmounts) {
    p.from[k58080] = "T1+line30100";
    p.from[k58120] = "T1+line30300";
    p.from[k58160] = "T1+line30400";
    p.from[r58440] = "T1+line31600";
  }

  // The amounts in the form's order, each frame line right after the line
  // (or the role's place) it follows.
  auto add = [&p](std::vector<std::string>& list, Line line, const char* anchor) {
    if (p.has(line)) list.push_back(p[line]);
    for (const BlockLine& l : p.frame->lines)
      if (l.adds && std::string_view(l.after) == anchor) list.push_back(blockField(*p.b, l.name));
  };
  const std::pair<Line, const char*> head[] = {
      {k58040, "_58040"}, {k58080, "_58080"}, {k58120, "_58120"}, {k58160, "_58160"},
      {r58200, "58200"},  {k58240, "_58240"}, {k58280, "_58280"}, {k58300, "_58300"},
      {k58305, "_58305"}, {k58360, "_58360"}, {r58400, "58400"}};
  const std::pair<Line, const char*> tail[] = {{r58440, "58440"}, {r58480, "58480"}, {k58520, "_58520"},
                                               {k58560, "_58560"}, {r58600, "58600"}, {k58769_1, "_58769_1"}};
  for (const auto& [line, anchor] : head) add(p.dependent, line, anchor);
  p.noSpouse = p.dependent;
  for (const auto& [line, anchor] : tail) add(p.noSpouse, line, anchor);
  add(p.subtotalAlso, kLines, "S2");
  return p;
}

const Blocks& blocks() {
  static const Blocks all = [] {
    Blocks out;
    for (const CreditBlock& b : creditBlocks())
      if (b.frame) out.plans.push_back(planOf(b));
    for (const Plan& p : out.plans) {
      for (Line l = k58040; l < kLines; l = static_cast<Line>(l + 1))
        if (p.has(l) && l != kRate1 && l != kRate2 && l != k58980_1) out.lines.emplace(p[l], LineOf{&p, nullptr, l});
      for (const BlockLine& l : p.frame->lines)
        if (l.rule != BlockRule::Entered) out.lines.emplace(blockField(*p.b, l.name), LineOf{&p, &l, kLines});
    }
    return out;
  }();
  return all;
}

// What a block field is, found by name once and then by the field's place
// among the form's fields, which every copy of the form shares (its
// declaration tells a place taken by another form's field).
const LineOf* lineOf(const FieldData& f) {
  static std::vector<std::pair<const FieldDecl*, const LineOf*>> byPlace;
  const FieldDecl& d = declarationOf(f);
  if (d.slot < byPlace.size() && byPlace[d.slot].first == &d) return byPlace[d.slot].second;
  const auto& lines = blocks().lines;
  const auto it = lines.find(nameOf(f));
  const LineOf* l = it == lines.end() ? nullptr : &it->second;
  if (d.slot >= byPlace.size()) byPlace.resize(d.slot + 1, {nullptr, nullptr});
  byPlace[d.slot] = {&d, l};
  return l;
}

// ---- reads

double num(std::string_view field, std::string_view form = {}) { return fieldNumber(field, form); }

// The block of the field being calculated while its guard lets it compute;
// otherwise the line stores "0".
const LineOf* open() {
  const LineOf* l = lineOf(*FormFrame::lineWorkedOut());
  if (!l) return nullptr;
  const Plan& p = *l->plan;
  if (num(p.alloc) == 0 && fieldShownText(p.column2).empty()) {
    FormData::storeWhole(0);
    return nullptr;
  }
  return l;
}

// The bankruptcy factor of the credit lines other than the spouse and
// dependant amounts (1 where the jurisdiction does not prorate them).
double creditFactor(const Plan& p) { return p.j->bankruptcyOnCredits ? prov::bankruptRate() : 1; }

// The province of residence of the return being calculated is the block's.
bool resident(const Plan& p) { return fieldValue("dec31_province_internal", "ID").text() == p.b->code; }

double sum(const std::vector<std::string>& list) {
  double v = 0;
  for (const std::string& f : list) v += num(f);
  return v;
}

// The form and field of a "FORM+field" source.
std::pair<std::string_view, std::string_view> split(std::string_view key) {
  const std::size_t plus = key.find('+');
  if (plus == std::string_view::npos) return {{}, key};
  return {key.substr(0, plus), key.substr(plus + 1)};
}

// A source's amount: a sum over the copies of an S5AMJ field.
double amountOf(std::string_view key) {
  const auto [form, field] = split(key);
  if (form == "S5AMJ") return fieldSumValue(std::string(field), form);
  return num(field, form);
}

// The amount a frame line reads: its first source that is neither the
// residence (a trigger of the residence test) nor a factor.
double valueOf(const BlockLine& l) {
  for (std::string_view key : l.sources)
    if (key != kResidenceSource && key != kRate && key != kBankruptRate) return amountOf(key);
  return 0;
}

}  // namespace

// ------------------------------------------------------------ the pattern

void F::basic_cal() {
  if (const LineOf* l = open()) store(l->plan->j->basic * prov::residenceRate() * creditFactor(*l->plan));
}
void F::age_cal() {
  if (const LineOf* l = open()) store(num("line58080_line7", l->plan->ws));
}
// A line the block copies from the form that works it out.
void F::copyLine_cal() {
  if (const LineOf* l = open()) store(amountOf(l->plan->from[l->line]));
}
void F::spouseBase_cal() {
  if (const LineOf* l = open()) prov::storeRule(prov::claimedSpouseBase(l->plan->j->spouseBase));
}
void F::spouseIncome_cal() {
  if (open()) prov::storeRule(prov::claimedSpouseIncome());
}
void F::spouseLeft_cal() {
  const LineOf* l = open();
  if (!l) return;
  const Plan& p = *l->plan;
  const double cap = p.frame->spouseCapped ? p.j->spouseCap * prov::residenceRate() : 0;
  store(prov::amountLeft(num(p[k58120_1]), num(p[k58120_2]), cap));
}
void F::spouse_cal() {
  if (const LineOf* l = open()) prov::storeRule(prov::spouseAmount(num(l->plan->name[k58120_3]), prov::bankruptRate()));
}
void F::dependantBase_cal() {
  if (const LineOf* l = open()) prov::storeRule(prov::dependantBase(l->plan->j->spouseBase));
}
void F::dependantIncome_cal() {
  if (const LineOf* l = open()) prov::storeRule(prov::dependantNetIncome(l->plan->j->dependantIncomeOnS5A));
}
void F::dependantLeft_cal() {
  const LineOf* l = open();
  if (!l) return;
  const Plan& p = *l->plan;
  const double cap = p.j->dependantLeftCapped ? p.j->dependantCap * prov::residenceRate() : 0;
  store(prov::amountLeft(num(p[k58160_1]), num(p[k58160_2]), cap));
}
void F::dependant_cal() {
  const LineOf* l = open();
  if (!l) return;
  const Plan& p = *l->plan;
  const double cap = p.frame->spouseCapped ? p.j->dependantCap * prov::residenceRate() : 0;
  store(prov::eligibleDependantAmount(num(p[k58120]), num(p[k58160_3]), cap) * prov::bankruptRate());
}

void F::infirm_cal() {
  if (const LineOf* l = open()) store(fieldSumValue(l->plan->chart58200, "S5AMJ") * creditFactor(*l->plan));
}
void F::cpp_cal() {
  if (open()) store(num("line30800", "T1"));
}
void F::cppSelf_cal() {
  if (open()) store(num("line31000", "T1"));
}
void F::ei_cal() {
  if (open()) store(num("line31200", "T1"));
}
void F::eiSelf_cal() {
  if (open()) store(num("line31217", "T1"));
}
void F::pension_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (!resident(*l->plan)) return storeWhole(0);
  store(std::min(num("line31400", "T1"), l->plan->j->pensionMax));
}
void F::caregiver_cal() {
  if (const LineOf* l = open()) store(fieldSumValue(l->plan->chart58400, "S5AMJ") * creditFactor(*l->plan));
}

void F::disability_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (num("line31600", "T1") == 0) return store(0);
  const Plan& p = *l->plan;
  const double r = prov::residenceRate();
  store(std::min(p.j->disability * r + num("line58440_line5", p.ws), p.j->disabilityMax * r) * creditFactor(p));
}

void F::dependent_cal() {
  if (const LineOf* l = open()) store(sum(l->plan->dependent));
}
void F::disabilityTransfer_cal() {
  if (const LineOf* l = open()) store(fieldSumValue(l->plan->chart58480, "S5AMJ") * creditFactor(*l->plan));
}
void F::studentLoan_cal() {
  if (open()) store(num("line31900", "T1"));
}
void F::tuition_cal() {
  if (const LineOf* l = open()) store(num(l->plan->b->s11Line, l->plan->s11));
}
void F::otherDependants_cal() {
  const LineOf* l = open();
  if (!l) return;
  store(fieldSumValue(l->plan->chart58600, "S5AMJ") * prov::residenceRate() * creditFactor(*l->plan));
}

void F::spouseTransfer_cal() {
  const LineOf* l = open();
  if (!l) return;
  const Plan& p = *l->plan;
  if (!prov::marriedOnID() && num("line57730", "APPENDIX") != 1) return storeWhole(0);
  store(fieldSumValue(p.b->s2Line, p.s2) * creditFactor(p));
}

void F::medical_cal() {
  const LineOf* l = open();
  if (!l) return;
  double v = num("line33099", "T1");
  for (std::string_view key : l->plan->frame->medicalAlso) {
    const auto [form, field] = split(key);
    v += fieldSumValue(std::string(field), form);
  }
  store(v);
}
void F::medicalThreshold_cal() {
  if (const LineOf* l = open()) store(std::min(kMedicalShare * num("line23600", "T1"), l->plan->j->medicalMax));
}
void F::medicalLeft_cal() {
  if (const LineOf* l = open()) store(std::max(0.0, num(l->plan->name[k58689]) - num(l->plan->name[k58689_1])));
}
void F::othersMedical_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (l->plan->frame->othersMedicalOnT1) return store(num("line33199", "T1"));
  store(fieldSumValue(l->plan->chart58729, "S5AMJ"));
}
void F::medicalTotal_cal() {
  if (const LineOf* l = open()) store(num(l->plan->name[kME]) + num(l->plan->name[r58729]));
}
void F::medicalCopy_cal() {
  if (const LineOf* l = open()) store(num(l->plan->name[k58769]));
}

void F::noSpouse_cal() {
  if (const LineOf* l = open()) store(sum(l->plan->noSpouse) + num("line51200", "RC269"));
}
void F::donation1_cal() {
  if (open()) store(num("line16", "S9"));
}
void F::subtotal_cal() {
  const LineOf* l = open();
  if (!l) return;
  const Plan& p = *l->plan;
  double v = num(p[kNoSpouse]) + num(p[rSchedule2]) + num(p[kDonation1]);
  for (const std::string& f : p.subtotalAlso) v += num(f);
  store(v);
}
void F::lineA_cal() {
  if (const LineOf* l = open()) store(num(l->plan->name[kSubtotal]) * num(l->plan->name[kRate1]));
}
void F::donation2_cal() {
  if (open()) store(num("line17", "S9"));
}
void F::lineB_cal() {
  if (const LineOf* l = open()) store(num(l->plan->name[kDonation2]) * num(l->plan->name[kRate2]));
}
void F::lineC_cal() {
  if (const LineOf* l = open()) store(num(l->plan->name[kLineA]));
}
void F::line35_cal() {
  if (const LineOf* l = open()) store(num(l->plan->name[kLineB]) + num(l->plan->name[kLineC]));
}
void F::total_cal() {
  const LineOf* l = open();
  if (!l) return;
  const Plan& p = *l->plan;
  if (p.frame->farmersDonation) return store(num(p[kLine35]) + num(p[k58980]));
  store(num(p[kLineB]) + num(p[kLineC]));
}
void F::farmersCredit_cal() {
  if (const LineOf* l = open()) store(kFarmersDonationRate * num(l->plan->name[k58980_1]));
}

// ------------------------------------------------------------ the frames' lines

void F::copy_cal() {
  if (const LineOf* l = open()) store(valueOf(*l->own));
}
void F::residentCopy_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (!resident(*l->plan)) return storeWhole(0);
  store(valueOf(*l->own));
}
// In a couple the chart's amount of a couple, otherwise the one of a person
// alone: the frame line's last two sources.
void F::adoption_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (!resident(*l->plan)) return storeWhole(0);
  const auto& sources = l->own->sources;
  const auto [form, field] = split(*(sources.end() - (prov::marriedOnID() ? 1 : 2)));
  store(fieldSumValue(std::string(field), form));
}

// Ontario's caregiver amounts: the copies' charts for Ontario, and an infirm
// spouse whom no copy for Ontario stands for.
void F::ON_line58185_cal() {
  const LineOf* l = open();
  if (!l) return;
  const double spouse = prov::ontarioSpouseCaregiver("S5AMJ", num("ON_line58120"));
  store((fieldSumValue("chart58185_line5", "S5AMJ") + spouse) * creditFactor(*l->plan));
}

void F::SK_line58210_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (!resident(*l->plan) || lines::diedInTheYear()) return storeWhole(0);
  store(num("line58209") * prov::kSKChildAmount * prov::residenceRate() * prov::bankruptRate());
}
void F::SK_line58220_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (!resident(*l->plan) || num("line30100_line1", "T1WS") == 0) return storeWhole(0);
  store(prov::kSKSeniorSupplement * prov::residenceRate() * prov::bankruptRate());
}

namespace {
// The amount for young children by the months of the block's own line
// (its first source after the residence), for a resident only.
void youngChildMonths(const LineOf& l, double perMonth) {
  if (!resident(*l.plan)) return FormData::storeWhole(0);
  FormData::store(valueOf(*l.own) * perMonth);
}
}  // namespace

void F::PE_line58230_cal() {
  if (const LineOf* l = open()) youngChildMonths(*l, prov::kPEYoungChildMonth);
}
void F::NS_line58230_cal() {
  if (const LineOf* l = open()) youngChildMonths(*l, prov::kNSYoungChildMonth);
}
void F::NU_line63710_cal() {
  if (open()) storeText(format("%d", prov::youngChildrenNamed("NU428MJ")));
}
void F::NU_line58230_cal() {
  const LineOf* l = open();
  if (!l) return;
  if (!resident(*l->plan)) return storeWhole(0);
  store(num("NU_line63710") * prov::kNUYoungChildAmount * prov::residenceRate() * prov::bankruptRate());
}

// ------------------------------------------------------------ the sources

namespace {

// The jurisdictions' own lines (`BlockRule::Own`).
const std::pair<const char*, Method> kOwnLines[] = {
    {"SK_line58210", &F::SK_line58210_cal}, {"SK_line58220", &F::SK_line58220_cal},
    {"PE_line58230", &F::PE_line58230_cal}, {"NS_line58230", &F::NS_line58230_cal},
    {"NU_line63710", &F::NU_line63710_cal}, {"NU_line58230", &F::NU_line58230_cal},
    {"ON_line58185", &F::ON_line58185_cal},
};

// A block's declarations, each with the block's allocation line and column 2
// first, so that a change of either runs every line's guard again.
class BlockSources {
 public:
  BlockSources(CalcList& c, const Plan& p) : c_(c), p_(p) {}

  void add_field_src_prov(const std::string& field, Method method, std::vector<std::string> sources) {
    sources.insert(sources.begin(), {p_.alloc, p_.column2});
    for (const auto& [dest, trigger] : p_.frame->triggers)
      if (field == dest) sources.push_back(trigger);
    c_.add(field, method, std::move(sources));
  }
  void add(Line line, Method method, std::vector<std::string> sources) {
    if (!p_.has(line)) return;
    // A line the block copies reads only the line it copies.
    if (!p_.from[line].empty()) return add_field_src_prov(p_[line], &F::copyLine_cal, {p_.from[line]});
    add_field_src_prov(p_[line], method, std::move(sources));
  }
  // The bankruptcy factor is a source of a credit line only where the
  // jurisdiction prorates its credit lines by it.
  std::vector<std::string> credit(std::vector<std::string> sources) const {
    if (!p_.j->bankruptcyOnCredits) std::erase(sources, std::string(kBankruptRate));
    return sources;
  }
  // The frame's lines that follow `anchor`, declared after it.
  void after(std::string_view anchor) {
    for (const BlockLine& l : p_.frame->lines) {
      if (anchor != l.after || l.rule == BlockRule::Entered) continue;
      std::vector<std::string> sources(l.sources.begin(), l.sources.end());
      const std::string name = blockField(*p_.b, l.name);
      add_field_src_prov(name, methodOf(l, name), std::move(sources));
    }
  }

 private:
  static Method methodOf(const BlockLine& l, const std::string& name) {
    switch (l.rule) {
      case BlockRule::Copy: return &F::copy_cal;
      case BlockRule::ResidentCopy: return &F::residentCopy_cal;
      case BlockRule::Adoption: return &F::adoption_cal;
      default: break;
    }
    for (const auto& [line, method] : kOwnLines)
      if (name == line) return method;
    throw std::logic_error("no rule of T2203's " + name);
  }

  CalcList& c_;
  const Plan& p_;
};

void declareBlock(CalcList& c, const Plan& p) {
  BlockSources s(c, p);
  const bool capped = p.frame->spouseCapped;
  const std::string ws = p.ws + "+";
  auto maybeRate = [capped](std::vector<std::string> v) {
    if (!capped) std::erase(v, std::string(kRate));
    return v;
  };
  s.add(k58040, &F::basic_cal, s.credit({kRate, kBankruptRate}));
  s.add(k58080, &F::age_cal, {ws + "line58080_line7"});
  s.add(k58120_1, &F::spouseBase_cal, {kRate, "T1+claim30300", "ID+spouse_net_income"});
  s.add(k58120_2, &F::spouseIncome_cal,
        {kRate, "APPENDIX+line52630", "ID+spouse_net_income_TOSI", "T1+claim30300", "ID+spouse_net_income"});
  s.add(k58120_3, &F::spouseLeft_cal, maybeRate({p[k58120_1], p[k58120_2], kRate}));
  // The spouse amount takes the bankruptcy factor in every jurisdiction, as
  // the resident form of each does.
  s.add(k58120, &F::spouse_cal, {p[k58120_3], "T1+claim30300", "ID+spouse_net_income", kBankruptRate});
  s.after("_58120");
  // The claim mark is a source with the amount, as on the resident form:
  // ticking the box alone brings the base amount (and the dependant's
  // income) in, though the federal amount stays 0.
  s.add(k58160_1, &F::dependantBase_cal, {"S5A+chart2_claim30400", "S5A+chart2_amount30400", kRate});
  if (p.j->dependantIncomeOnS5A)
    s.add(k58160_2, &F::dependantIncome_cal,
          {"S5A+chart2_claim30400", "S5A+chart2_amount30400", "S5A+chart2_net_income_2"});
  else
    s.add(k58160_2, &F::dependantIncome_cal, {"T1+line30400_1"});
  if (p.j->dependantLeftCapped)
    s.add(k58160_3, &F::dependantLeft_cal, {p[k58160_1], p[k58160_2], kRate});
  else
    s.add(k58160_3, &F::dependantLeft_cal, {p[k58160_1], p[k58160_2]});
  s.add(k58160, &F::dependant_cal,
        maybeRate({p[k58120], "ID+married", "ID+common_law", "APPENDIX+marriageChange", "APPENDIX+marriedLastYear",
                   "APPENDIX+commonLawLastYear", p[k58160_3], kRate, "APPENDIX+currYearSeparation",
                   "S5A+line30400_line1", "S5A+line55290", kBankruptRate}));
  s.after("_58160");
  s.add(r58200, &F::infirm_cal, s.credit({"S5AMJ+" + p.chart58200, kBankruptRate}));
  s.after("58200");
  s.add(k58240, &F::cpp_cal, {"T1+line30800"});
  s.add(k58280, &F::cppSelf_cal, {"T1+line31000"});
  s.add(k58300, &F::ei_cal, {"T1+line31200"});
  s.add(k58305, &F::eiSelf_cal, {"T1+line31217"});
  s.after("_58305");
  s.add(k58360, &F::pension_cal, {kResidenceSource, "T1+line31400"});
  s.add(r58400, &F::caregiver_cal, s.credit({"S5AMJ+" + p.chart58400, kBankruptRate}));
  s.add(r58440, &F::disability_cal, s.credit({"T1+line31600", kRate, ws + "line58440_line5", kBankruptRate}));
  s.add(rDependent, &F::dependent_cal, p.dependent);
  s.add(r58480, &F::disabilityTransfer_cal, s.credit({"S5AMJ+" + p.chart58480, kBankruptRate}));
  s.add(k58520, &F::studentLoan_cal, {"T1+line31900"});
  s.add(k58560, &F::tuition_cal, {p.s11 + "+" + p.b->s11Line});
  s.add(r58600, &F::otherDependants_cal, s.credit({"S5AMJ+" + p.chart58600, kRate, kBankruptRate}));
  s.add(rSchedule2, &F::spouseTransfer_cal,
        s.credit({"ID+married", "ID+common_law", "APPENDIX+line57730", p.s2 + "+" + p.b->s2Line, kBankruptRate}));
  s.after("S2");
  std::vector<std::string> medical{"T1+line33099"};
  medical.insert(medical.end(), p.frame->medicalAlso.begin(), p.frame->medicalAlso.end());
  s.add(k58689, &F::medical_cal, medical);
  s.add(k58689_1, &F::medicalThreshold_cal, {"T1+line23600"});
  s.add(kME, &F::medicalLeft_cal, {p[k58689], p[k58689_1]});
  s.add(r58729, &F::othersMedical_cal,
        {p.frame->othersMedicalOnT1 ? std::string("T1+line33199") : "S5AMJ+" + p.chart58729});
  s.add(k58769, &F::medicalTotal_cal, {p[kME], p[r58729]});
  s.add(k58769_1, &F::medicalCopy_cal, {p[k58769]});
  std::vector<std::string> noSpouse = p.noSpouse;
  noSpouse.push_back("RC269+line51200");
  s.add(kNoSpouse, &F::noSpouse_cal, noSpouse);
  s.add(kDonation1, &F::donation1_cal, {"S9+line16"});
  std::vector<std::string> subtotal{p[kNoSpouse], p[rSchedule2]};
  subtotal.insert(subtotal.end(), p.subtotalAlso.begin(), p.subtotalAlso.end());
  subtotal.push_back(p[kDonation1]);
  s.add(kSubtotal, &F::subtotal_cal, subtotal);
  s.add(kLineA, &F::lineA_cal, {p[kSubtotal], p[kRate1]});
  s.add(kDonation2, &F::donation2_cal, {"S9+line17"});
  s.add(kLineB, &F::lineB_cal, {p[kDonation2], p[kRate2]});
  s.add(kLineC, &F::lineC_cal, {p[kLineA]});
  if (p.frame->farmersDonation) {
    s.add(kLine35, &F::line35_cal, {p[kLineB], p[kLineC]});
    s.add(k58980, &F::farmersCredit_cal, {p[k58980_1]});
    s.add(rTotal, &F::total_cal, {p[kLine35], p[k58980]});
  } else {
    s.add(rTotal, &F::total_cal, {p[kLineB], p[kLineC]});
  }
  s.after("total");
}

}  // namespace

bool blockCalculates(const std::string& field) { return blocks().lines.count(field) != 0; }

void CreditBlockLines::addCalcs(CalcList& c) {
  for (const Plan& p : blocks().plans) declareBlock(c, p);
}

}  // namespace ledger::mj
