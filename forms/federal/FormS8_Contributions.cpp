// Schedule 8 contribution lines. The QPP lines repeat the CPP lines line for
// line with their own field names, rates and base share, so each line is
// written once, against a plan, and registered under both names:
//
//   CPP part 3 (employment)       "part3_lineN"   QPP part 2  "QCpart2_lineN"
//   CPP part 4 (self-employment)  "part4_lineN"   QPP part 3  "QCpart3_lineN"
//   CPP part 5 (besides T4)       "part5_lineN"   QPP part 4  "QCpart4_line(N-1)"
//
// Inside a line, "e:N", "s:N" and "b:N" name line N of these parts by the CPP
// numbering, and "@..." the few lines each plan names on its own; the table
// kLineNames gives each its field in both plans. Every
// contribution splits into the base part (a credit) and the enhanced part (a
// deduction); of the self-employed contributions half the base part is a
// credit and the rest is deducted.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/SourceRows.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/federal/FormS8.h"
#include "forms/common/LineReads.h"

namespace ledger {

using lines::quebec;
using lines::total;

namespace {

struct Plan {
  bool qpp;
  double baseShare;        // base part of the employee contribution
  double employeeRate;     // in percent
  double selfRate;         // employee and employer together
};

const Plan kCpp = {false, 0.970588, 5.1, 0.102};
const Plan kQpp = {true, 0.972973, 5.55, 0.111};

// Every line reference with its field in each plan, written out so that a
// line is found by its name.
struct LineNames {
  const char* ref;
  const char* cpp;
  const char* qpp;
};

const LineNames kLineNames[] = {
    {"e:1", "part3_line1", "QCpart2_line1"},
    {"e:3", "part3_line3", "QCpart2_line3"},
    {"e:4", "part3_line4", "QCpart2_line4"},
    {"e:4_1", "part3_line4_1", "QCpart2_line4_1"},
    {"e:5", "part3_line5", "QCpart2_line5"},
    {"e:5_1", "part3_line5_1", "QCpart2_line5_1"},
    {"e:7", "part3_line7", "QCpart2_line7"},
    {"e:8", "part3_line8", "QCpart2_line8"},
    {"e:9", "part3_line9", "QCpart2_line9"},
    {"e:9_1", "part3_line9_1", "QCpart2_line9_1"},
    {"e:10", "part3_line10", "QCpart2_line10"},
    {"e:11", "part3_line11", "QCpart2_line11"},
    {"e:12", "part3_line12", "QCpart2_line12"},
    {"s:3", "part4_line3", "QCpart3_line3"},
    {"s:4", "part4_line4", "QCpart3_line4"},
    {"s:5", "part4_line5", "QCpart3_line5"},
    {"s:6", "part4_line6", "QCpart3_line6"},
    {"s:7", "part4_line7", "QCpart3_line7"},
    {"s:8", "part4_line8", "QCpart3_line8"},
    {"s:9", "part4_line9", "QCpart3_line9"},
    {"s:10", "part4_line10", "QCpart3_line10"},
    {"s:11", "part4_line11", "QCpart3_line11"},
    {"b:4", "part5_line4", "QCpart4_line3"},
    {"b:5", "part5_line5", "QCpart4_line4"},
    {"b:6", "part5_line6", "QCpart4_line5"},
    {"b:7", "part5_line7", "QCpart4_line6"},
    {"b:8", "part5_line8", "QCpart4_line7"},
    {"b:8_1", "part5_line8_1", "QCpart4_line7_1"},
    {"b:9", "part5_line9", "QCpart4_line8"},
    {"b:10", "part5_line10", "QCpart4_line9"},
    {"b:11", "part5_line11", "QCpart4_line10"},
    {"b:12", "part5_line12", "QCpart4_line11"},
    {"b:13", "part5_line13", "QCpart4_line12"},
    {"b:14", "part5_line14", "QCpart4_line13"},
    {"b:15", "part5_line15", "QCpart4_line14"},
    {"b:16", "part5_line16", "QCpart4_line15"},
    {"b:17", "part5_line17", "QCpart4_line16"},
    {"b:18", "part5_line18", "QCpart4_line17"},
    {"b:19", "part5_line19", "QCpart4_line18"},
    {"b:19_1", "part5_line19_1", "QCpart4_line18_1"},
    {"b:20", "part5_line20", "QCpart4_line19"},
    {"b:21", "part5_line21", "QCpart4_line20"},
    {"b:22", "part5_line22", "QCpart4_line21"},
    {"b:23", "part5_line23", "QCpart4_line22"},
    {"b:23_1", "part5_line23_1", "QCpart4_line22_1"},
    {"b:24", "part5_line24", "QCpart4_line23"},
    {"b:25", "part5_line25", "QCpart4_line24"},
    {"b:26", "part5_line26", "QCpart4_line25"},
    {"b:27", "part5_line27", "QCpart4_line26"},
    {"b:28", "part5_line28", "QCpart4_line27"},
    {"b:29", "part5_line29", "QCpart4_line28"},
    {"b:30", "part5_line30", "QCpart4_line29"},
    {"b:31", "part5_line31", "QCpart4_line30"},
    {"b:32", "part5_line32", "QCpart4_line31"},
    {"b:33", "part5_line33", "QCpart4_line32"},
    {"b:34", "part5_line34", "QCpart4_line33"},
    {"b:35", "part5_line35", "QCpart4_line34"},
    {"b:36", "part5_line36", "QCpart4_line35"},
    {"b:37", "part5_line37", "QCpart4_line36"},
    {"b:38", "part5_line38", "QCpart4_line37"},
    {"b:39", "part5_line39", "QCpart4_line38"},
    {"b:40", "part5_line40", "QCpart4_line39"},
    {"b:41", "part5_line41", "QCpart4_line40"},
    {"b:42", "part5_line42", "QCpart4_line41"},
    {"@earnings", "line50339", "line50329"},
    {"@withheld", "line50340", "line50330"},
    {"@self", "part4_line1", "line50371_QC"},
    {"@elected", "line50373", "line50373_QC"},
    {"@exemption", "part5_line12", "QCpart2_line4"},
};

// A line reference of a plan as a field name or source key; any other text
// (another form's field) is the key itself.
std::string resolve(const Plan& p, const std::string& ref) {
  static const std::unordered_map<std::string, const LineNames*> byRef = [] {
    std::unordered_map<std::string, const LineNames*> m;
    for (const LineNames& n : kLineNames) m[n.ref] = &n;
    return m;
  }();
  auto it = byRef.find(ref);
  if (it == byRef.end()) return ref;
  return p.qpp ? it->second->qpp : it->second->cpp;
}

// One line written for both plans: its reference, its method and the
// references it reads. A source marked "cpp:" is declared by the CPP line only.
struct PlanLine {
  const char* line;
  void (FormS8::*method)();
  std::initializer_list<const char*> sources;
};

using F = FormS8;

#define LEDGER_S8_ZERO_TEST                                                                  \
  "T1+line12200", "T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100", "T1+line14300", \
      "CPT20+line11", "CPT20+line12"

const PlanLine kPlanLines[] = {
    // ---- employment income
    {"e:3", &F::part3_line3_cal, {"e:1", "@earnings"}},
    {"e:4", &F::part3_line4_cal, {"e:4_1"}},
    {"e:5", &F::part3_line5_cal, {"e:3", "e:4", "e:5_1"}},
    {"@withheld", &F::line50340_cal, {"T4+CPPQPPContribution"}},
    {"e:8", &F::part3_line8_cal, {"@withheld", "e:7"}},
    {"e:9", &F::part3_line9_cal, {"e:5", "e:9_1", "ID+dec31_province_internal"}},
    {"e:10", &F::part3_line10_cal, {"e:5"}},
    {"e:11", &F::part3_line11_cal, {"e:9", "e:10"}},
    {"e:12", &F::part3_line12_cal, {"@withheld", "e:11"}},
    // ---- self-employment and other earnings without pensionable employment earnings
    {"s:3", &F::part4_line3_cal, {"@self", "@elected", "CPPContributionLimit", "prorate"}},
    {"s:4", &F::part4_line4_cal, {"b:12"}},
    {"s:5", &F::part4_line5_cal, {"s:3", "s:4"}},
    {"s:7", &F::part4_line7_cal, {"s:5", "s:6"}},
    {"s:8", &F::part4_line8_cal, {"s:7"}},
    {"s:9", &F::part4_line9_cal, {"s:7", "s:8"}},
    {"s:10", &F::part4_line10_cal, {"s:8"}},
    {"s:11", &F::part4_line11_cal, {"s:9", "s:10"}},
    // ---- self-employment and other earnings besides pensionable employment earnings
    {"b:5", &F::part5_line5_cal, {"@withheld"}},
    {"b:6", &F::part5_line6_cal, {"b:5"}},
    {"b:7", &F::part5_line7_cal, {"e:11"}},
    {"b:8_1", &F::part5_line8_1_cal, {"b:6", "b:7"}},
    {"b:8", &F::part5_line8_cal, {"b:8_1"}},
    {"b:9", &F::part5_line9_cal, {"b:5", "b:6", "b:7", "b:8"}},
    {"b:10", &F::part5_line10_cal, {"b:9"}},
    {"b:11", &F::part5_line11_cal, {"e:1"}},
    {"b:13", &F::part5_line13_cal, {"b:11", "b:12"}},
    {"b:14", &F::part5_line14_cal, {"b:10"}},
    {"b:15", &F::part5_line15_cal, {"b:13", "b:14"}},
    {"b:16", &F::part5_line16_cal, {"b:4", "b:15"}},
    {"b:17", &F::part5_line17_cal, {"@exemption", "@earnings", "cpp:ID+dec31_province_internal"}},
    {"b:18", &F::part5_line18_cal, {"b:4", "b:13"}},
    {"b:19_1", &F::part5_line19_1_cal, {"b:17", "b:18"}},
    {"b:19", &F::part5_line19_cal, {"b:19_1"}},
    {"b:20", &F::part5_line20_cal, {"b:16", "b:19", "CPPContributionLimit", "CPPStartRate", "prorate"}},
    {"b:21", &F::part5_line21_cal, {"b:20"}},
    {"b:22", &F::part5_line22_cal, {"e:12"}},
    {"b:23_1", &F::part5_line23_1_cal, {LEDGER_S8_ZERO_TEST, "b:21", "b:22"}},
    {"b:23", &F::part5_line23_cal, {"b:23_1"}},
    {"b:24", &F::part5_line24_cal, {"e:7"}},
    {"b:25", &F::part5_line25_cal, {"e:9"}},
    {"b:26", &F::part5_line26_cal, {"b:24", "b:25"}},
    {"b:27", &F::part5_line27_cal, {"e:8"}},
    {"b:28", &F::part5_line28_cal, {"e:10"}},
    {"b:29", &F::part5_line29_cal, {"b:27", "b:28"}},
    {"b:30", &F::part5_line30_cal, {"b:23_1"}},
    {"b:31", &F::part5_line31_cal, {"b:30"}},
    {"b:32", &F::part5_line32_cal, {"b:31"}},
    {"b:33", &F::part5_line33_cal, {"b:31", "b:32"}},
    {"b:34", &F::part5_line34_cal, {"b:26", "b:32"}},
    {"b:35", &F::part5_line35_cal, {"b:29", "b:33"}},
    {"b:36", &F::part5_line36_cal, {"b:23"}},
    {"b:37", &F::part5_line37_cal, {"b:36"}},
    {"b:38", &F::part5_line38_cal, {"b:36", "b:37"}},
    {"b:39", &F::part5_line39_cal, {"b:37"}},
    {"b:40", &F::part5_line40_cal, {"b:38", "b:39"}},
    {"b:41", &F::part5_line41_cal, {"b:26", "b:39"}},
    {"b:42", &F::part5_line42_cal, {"b:29", "b:40"}},
};

// A line written for both plans, as one field of it reads: its plan, and
// the references of its sources ("cpp:" taken off) with their keys in that
// plan, named once.
struct LineReads {
  const Plan* plan;
  std::vector<const char*> refs;
  SourceRows keys;
};

const std::vector<LineReads>& lineReads() {
  static const std::vector<LineReads> all = [] {
    std::vector<LineReads> reads;
    for (const PlanLine& line : kPlanLines)
      for (const Plan* p : {&kCpp, &kQpp}) {
        std::vector<const char*> refs;
        std::vector<std::string> keys;
        for (const char* source : line.sources) {
          const bool cppOnly = std::strncmp(source, "cpp:", 4) == 0;
          if (cppOnly && p->qpp) continue;
          refs.push_back(cppOnly ? source + 4 : source);
          keys.push_back(resolve(*p, refs.back()));
        }
        reads.push_back({p, std::move(refs), SourceRows(keys)});
      }
    return reads;
  }();
  return all;
}

// The line of a field's name, the last one named so; nullptr for a line of one plan only.
const LineReads* lineNamed(const std::string& name) {
  const LineReads* found = nullptr;
  std::size_t at = 0;
  for (const PlanLine& line : kPlanLines)
    for (const Plan* p : {&kCpp, &kQpp}) {
      if (resolve(*p, line.line) == name) found = &lineReads()[at];
      ++at;
    }
  return found;
}

// The line of the field being calculated, found by its name once for each field.
const LineReads* lineOf(const FieldData& field) {
  static ByFieldPlace<const LineReads*> lines(&lineNamed);
  return lines.of(field);
}

// The plan of the line being calculated; only the lines written for both
// plans ask (the lines of one plan name their sources themselves).
const Plan& plan() {
  const LineReads* line = lineOf(*FormFrame::lineWorkedOut());
  return line ? *line->plan : kCpp;
}

// Line `ref` of the plan of the line being calculated, a declared source:
// one of the line's own references is read through its key named once.
double l(const char* ref) {
  if (const LineReads* line = lineOf(*FormFrame::lineWorkedOut()))
    for (std::size_t i = 0; i < line->refs.size(); ++i)
      if (std::strcmp(line->refs[i], ref) == 0) {
        SourceRows::Reads read(line->keys);
        return read.number(i);
      }
  const std::string key = resolve(plan(), ref);
  const std::size_t plus = key.find('+');
  if (plus == std::string::npos) return fieldValue(key).num();
  return fieldValue(key.substr(plus + 1), key.substr(0, plus)).num();
}


double limit() { return fieldNumber("CPPContributionLimit"); }

}  // namespace

// ------------------------------------------------- lines of one plan only

// CPP pensionable earnings; none when contributions went to both plans
// (form RC381 takes over).
void FormS8::line50339_cal() {
  if (fieldNumber("RC381", "S8") == 1) return storeWhole(0);
  double v = total("T4", "line50339_RC381");
  if (fieldValue("employment_type3", "CPT20").text() == "P")
    v += std::min(fieldNumber("T4_employment_income3", "CPT20"),
                  fieldNumber("CPPContributionLimit", "S8"));
  store(v);
}

void FormS8::line50329_cal() {
  if (fieldNumber("RC381", "S8") == 1) return storeWhole(0);
  store(total("T4", "line50329_RC381"));
}

// Base part withheld: 4.95 of the 5.1 points, or of the Quebec rate for a
// resident of Quebec.
void FormS8::part3_line7_cal() {
  store(fieldNumber("line50340") * (quebec() ? kQpp.baseShare : kCpp.baseShare));
}
void FormS8::QCpart2_line7_cal() { store(fieldNumber("line50330") * kQpp.baseShare); }

void FormS8::line50373_cal() { store(fieldNumber("line11", "CPT20")); }
void FormS8::line50373_QC_cal() { store(fieldNumber("wc445_line3")); }
void FormS8::part4_line1_cal() { store(fieldNumber("part5_line1")); }
void FormS8::line50371_QC_cal() { store(atLeastZero(fieldNumber("sl_line27"))); }

// Self-employment earnings for the CPP, for the months contributions are due.
void FormS8::part5_line1_cal() {
  const double e = fieldNumber("line13500", "T1") + fieldNumber("line13700", "T1") +
                   fieldNumber("line13900", "T1") + fieldNumber("line14100", "T1") +
                   fieldNumber("line14300", "T1") + fieldNumber("line12200", "T1") -
                   total("T2125", "noLine5554");
  if (e <= 0 || fieldNumber("deceased_year", "ID") == currTaxYear || quebec()) return store(e);
  if (fieldNumber("CPPStart") != 1) return store(e * fieldNumber("prorate_selfEmploy"));
  double k = fieldNumber("line_A");
  const int restart = static_cast<int>(fieldNumber("line50374"));
  const int revokeMonth = static_cast<int>(fieldNumber("CPT30_revoke_month"));
  if (restart != 0 && fieldNumber("CPT30_revoke_year") == currTaxYear && revokeMonth != 0 &&
      restart <= revokeMonth)
    k = std::max<double>(13 - restart, k);
  store(e * k / 12);
}

void FormS8::line50399_cal() {
  if (quebec()) return storeWhole(0);
  store(fieldNumber("line12", "CPT20"));
}

void FormS8::part5_line4_cal() {
  store(atLeastZero(fieldNumber("part5_line1") + fieldNumber("line50373") +
                    fieldNumber("line50399")));
}
void FormS8::QCpart4_line3_cal() {
  store(atLeastZero(fieldNumber("line50371_QC") + fieldNumber("line50373_QC")));
}

// The basic exemption besides employment, for the months of self-employment.
void FormS8::part5_line12_cal() {
  double v = fieldNumber("part3_line4");
  if (v > 0 && !quebec()) v = std::min(v, fieldNumber("prorate_selfEmploy") * 3500);
  store(v);
}
void FormS8::QCpart4_line11_cal() { store(fieldNumber("QCpart2_line4")); }

// ------------------------------------------- employment income, both plans

void FormS8::part3_line3_cal() { store(std::min(l("e:1"), l("@earnings"))); }
void FormS8::part3_line4_cal() { store(l("e:4_1")); }
void FormS8::part3_line5_cal() { store(std::min(atLeastZero(l("e:3") - l("e:4")), l("e:5_1"))); }
void FormS8::line50340_cal() { store(total("T4", "CPPQPPContribution")); }
void FormS8::part3_line8_cal() { store(atLeastZero(l("@withheld") - l("e:7"))); }
// Base contributions required: 4.95 % (5.4 % for a resident of Quebec).
void FormS8::part3_line9_cal() {
  store(std::min(l("e:5") * (quebec() ? 0.054 : 0.0495), l("e:9_1")));
}
void FormS8::part3_line10_cal() { store(l("e:5") * 0.0015); }
void FormS8::part3_line11_cal() { store(l("e:9") + l("e:10")); }
void FormS8::part3_line12_cal() { store(atLeastZero(l("@withheld") - l("e:11"))); }

// ------------------------------------ self-employment without employment

void FormS8::part4_line3_cal() {
  store(std::min(l("@self") + l("@elected"), limit() * fieldNumber("prorate")));
}
void FormS8::part4_line4_cal() { store(l("b:12")); }
void FormS8::part4_line5_cal() { store(atLeastZero(l("s:3") - l("s:4"))); }
void FormS8::part4_line7_cal() { store(l("s:5") * l("s:6")); }
void FormS8::part4_line8_cal() { store(l("s:7") * plan().baseShare); }
void FormS8::part4_line9_cal() { store(atLeastZero(l("s:7") - l("s:8"))); }
void FormS8::part4_line10_cal() { store(l("s:8") * 0.5); }
void FormS8::part4_line11_cal() { store(l("s:9") + l("s:10")); }

// ------------------------------------- self-employment besides employment

void FormS8::part5_line5_cal() { store(l("@withheld")); }
void FormS8::part5_line6_cal() { store(l("b:5")); }
void FormS8::part5_line7_cal() { store(l("e:11")); }
void FormS8::part5_line8_1_cal() { store(atLeastZero(l("b:6") - l("b:7"))); }
void FormS8::part5_line8_cal() { store(l("b:8_1")); }
void FormS8::part5_line9_cal() {
  store(atLeastZero(l("b:7") <= l("b:6") ? l("b:5") - l("b:8") : l("b:7")));
}
// Employment earnings the contributions withheld cover.
void FormS8::part5_line10_cal() { store(l("b:9") * 100 / plan().employeeRate); }
void FormS8::part5_line11_cal() { store(l("e:1")); }
void FormS8::part5_line13_cal() { store(atLeastZero(l("b:11") - l("b:12"))); }
void FormS8::part5_line14_cal() { store(l("b:10")); }
void FormS8::part5_line15_cal() { store(atLeastZero(l("b:13") - l("b:14"))); }
void FormS8::part5_line16_cal() { store(std::min(l("b:4"), l("b:15"))); }
void FormS8::part5_line17_cal() { store(atLeastZero(l("@exemption") - l("@earnings"))); }
void FormS8::part5_line18_cal() { store(atLeastZero(l("b:4") - l("b:13"))); }
void FormS8::part5_line19_1_cal() { store(atLeastZero(l("b:17") - l("b:18"))); }
void FormS8::part5_line19_cal() { store(l("b:19_1")); }
void FormS8::part5_line20_cal() {
  const double cap = (limit() - fieldNumber("CPPStartRate") * 3500) * fieldNumber("prorate");
  store(std::min(atLeastZero(l("b:16") - l("b:19")), cap));
}
void FormS8::part5_line21_cal() { store(l("b:20") * plan().selfRate); }
// Twice the employment overpayment is set against the self-employed contributions.
void FormS8::part5_line22_cal() {
  const double v = l("e:12") * 2;
  if (plan().qpp && v <= 0) return storeWhole(0);
  store(v);
}
// Kept negative: a negative balance is an overpayment (line 30).
void FormS8::part5_line23_1_cal() {
  const bool none = l("T1+line12200") == 0 && l("T1+line13500") == 0 && l("T1+line13700") == 0 &&
                    l("T1+line13900") == 0 && l("T1+line14100") == 0 && l("T1+line14300") == 0 &&
                    l("CPT20+line11") == 0 && l("CPT20+line12") == 0;
  store(none ? 0 : l("b:21") - l("b:22"));
}
void FormS8::part5_line23_cal() { store(atLeastZero(l("b:23_1"))); }
void FormS8::part5_line24_cal() { store(l("e:7")); }
void FormS8::part5_line25_cal() { store(l("e:9")); }
void FormS8::part5_line26_cal() { store(atLeastZero(l("b:24") - l("b:25"))); }
void FormS8::part5_line27_cal() { store(l("e:8")); }
void FormS8::part5_line28_cal() { store(l("e:10")); }
void FormS8::part5_line29_cal() { store(atLeastZero(l("b:27") - l("b:28"))); }
void FormS8::part5_line30_cal() { store(l("b:23_1") < 0 ? -l("b:23_1") : 0); }
void FormS8::part5_line31_cal() { store(l("b:30") * 0.5); }
void FormS8::part5_line32_cal() { store(l("b:31") * plan().baseShare); }
void FormS8::part5_line33_cal() { store(atLeastZero(l("b:31") - l("b:32"))); }
void FormS8::part5_line34_cal() { store(atLeastZero(l("b:26") - l("b:32"))); }
void FormS8::part5_line35_cal() { store(atLeastZero(l("b:29") - l("b:33"))); }
void FormS8::part5_line36_cal() { store(l("b:23")); }
void FormS8::part5_line37_cal() { store(l("b:36") * plan().baseShare); }
void FormS8::part5_line38_cal() { store(atLeastZero(l("b:36") - l("b:37"))); }
void FormS8::part5_line39_cal() { store(l("b:37") * 0.5); }
void FormS8::part5_line40_cal() { store(l("b:38") + l("b:39")); }
void FormS8::part5_line41_cal() { store(l("b:26") + l("b:39")); }
void FormS8::part5_line42_cal() { store(l("b:29") + l("b:40")); }

namespace {

std::vector<S8Calc> contributionCalcs() {
  std::vector<S8Calc> calcs = {
      {"line50339", &F::line50339_cal,
       {"S8+RC381", "S8+CPPContributionLimit", "T4+line50339_RC381", "CPT20+employment_type3",
        "CPT20+T4_employment_income3"}},
      {"line50329", &F::line50329_cal, {"S8+RC381", "T4+line50329_RC381"}},
      {"part3_line7", &F::part3_line7_cal, {"line50340", "ID+dec31_province_internal"}},
      {"QCpart2_line7", &F::QCpart2_line7_cal, {"line50330"}},
      {"line50373", &F::line50373_cal, {"CPT20+line11"}},
      {"line50373_QC", &F::line50373_QC_cal, {"wc445_line3"}},
      {"part4_line1", &F::part4_line1_cal, {"part5_line1"}},
      {"line50371_QC", &F::line50371_QC_cal, {"sl_line27"}},
      {"part5_line1", &F::part5_line1_cal,
       {"T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100", "T1+line14300",
        "T1+line12200", "T2125+noLine5554", "ID+deceased_year", "ID+dec31_province_internal",
        "CPPStart", "prorate_selfEmploy", "line_A", "line50374", "CPT30_revoke_year",
        "CPT30_revoke_month"}},
      {"line50399", &F::line50399_cal, {"CPT20+line12", "ID+dec31_province_internal"}},
      {"part5_line4", &F::part5_line4_cal, {"part5_line1", "line50373", "line50399"}},
      {"QCpart4_line3", &F::QCpart4_line3_cal, {"line50371_QC", "line50373_QC"}},
      {"part5_line12", &F::part5_line12_cal,
       {"part3_line4", "prorate_selfEmploy", "ID+dec31_province_internal"}},
      {"QCpart4_line11", &F::QCpart4_line11_cal, {"QCpart2_line4"}},
  };
  for (const PlanLine& line : kPlanLines)
    for (const Plan* p : {&kCpp, &kQpp}) {
      S8Calc c{resolve(*p, line.line), line.method, {}};
      for (std::string ref : line.sources) {
        const bool cppOnly = ref.rfind("cpp:", 0) == 0;
        if (cppOnly && p->qpp) continue;
        c.sources.push_back(resolve(*p, cppOnly ? ref.substr(4) : ref));
      }
      calcs.push_back(std::move(c));
    }
  return calcs;
}

}  // namespace

const std::vector<S8Calc>& s8ContributionCalcs() {
  static const std::vector<S8Calc> calcs = contributionCalcs();
  return calcs;
}

}  // namespace ledger
