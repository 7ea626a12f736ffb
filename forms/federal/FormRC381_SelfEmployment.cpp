// Form RC381, parts 4 and 5: contributions on self-employment and other
// earnings of a worker whose employment income came under both plans. Part 4
// (a resident outside Quebec) charges the CPP at 10.2 %, part 5 (a resident
// of Quebec) the QPP at 11.1 %; both run the same lines, part 5 numbering
// them one lower. Each line is written once, in the numbering of part 4, and
// declared for both parts: in the table below a source "N" is line N of the
// part, "@name" a field each part names on its own, anything else a field
// named as it is. The T1 chooses which part, if any, it reads.
//
// The steps: the contributions that count on employment income are turned
// back into the earnings they cover; the self-employment earnings that fit
// in the room left under the maximum, less the exemption employment did not
// use, carry the self-employed rate; twice the employment overpayment is set
// off against them. A positive balance is payable (half its base part a
// credit, the rest a deduction); a negative one is half refunded, and its
// base and first additional parts reduce the excess contributions carried to
// the credit and the deduction.
#include <algorithm>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/SourceRows.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/FormRC381.h"
#include "forms/common/LineReads.h"

namespace ledger {

namespace {

// The employee rates, in per cent, that turn contributions back into the
// earnings they cover (both parts convert both plans' contributions).
constexpr double kCppEmployeeRate = 5.1;
constexpr double kQppEmployeeRate = 5.55;

// What sets the two parts apart.
struct Part {
  const char* prefix;  // field names of the lines: prefix + number
  int shift;           // part 5 numbers its lines one lower
  int firstPage;       // lines before 24 (part 4 numbering), then the next page
  const char* heading;
  const char* plan;            // "CPP" or "QPP"
  double selfRate;             // employee and employer together
  double baseShare;            // base part of a contribution of the plan
  const char* rateText;
  const char* shareText;
  bool clampEarnings;          // part 4 holds the earnings sum at 0, part 5 does not
  const char* earningsText;
  // The fields each part names on its own ("@" sources).
  const char* maximum;    // the plan's maximum pensionable earnings (part 3)
  const char* exemption;  // the plan's basic exemption (part 3)
  std::initializer_list<const char*> earnings;  // the earnings added on line 4
};

const Part kParts[] = {
    {"part4_line", 0, 5, "Part 4 - CPP contributions on self-employment and other earnings (residents outside Quebec)",
     "CPP", 0.102, 0.970588, "10.2%", "97.0588%", true,
     "line 1 plus line 50373 plus line 50399 (if negative, enter 0)", "part3_line1", "part3_line13",
     {"part4_line1", "line50373", "line50399"}},
    {"part5_line", 1, 7, "Part 5 - QPP contributions on self-employment and other earnings (residents of Quebec)",
     "QPP", 0.111, 0.972973, "11.1%", "97.2973%", false, "line 50371 plus line 50373", "part3_line2",
     "part3_line26", {"line50371_QC", "line50373_QC"}},
};

using F = FormRC381;

// A line of both parts: its number in part 4 (with "_1" for the working
// line before it), its method, its sources and its wording, in which
// "{N}" is line N of the part and "{plan}", "{rate}", "{share}",
// "{earnings}", "{maximum}" and "{exemption}" are the part's own.
struct Line {
  const char* line;
  void (F::*method)();
  std::initializer_list<const char*> sources;
  const char* label;
};

// The nine amounts whose absence leaves no balance.
#define LEDGER_RC381_EARNINGS_TEST                                                                   \
  "T1+line12200", "T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100", "T1+line14300", \
      "S8+part5_line1", "CPT20+line11", "CPT20+line12"

const Line kLines[] = {
    {"4", &F::earnings_cal, {"@earnings"}, "{4} Self-employment and other earnings: {earnings}"},
    {"5", &F::sameAs_cal, {"line50340"}, "{5} CPP contributions deducted (line 50340)"},
    {"6", &F::sameAs_cal, {"5"}, "{6} Amount from line {5}"},
    {"7", &F::sameAs_cal, {"part3_line21"}, "{7} CPP contributions required on employment income (line 21)"},
    {"8_1", &F::excessDeducted_cal, {"part3_line50", "6", "7"},
     "Line {6} minus line {7} when there is an overpayment on line 50"},
    {"8", &F::excessKept_cal, {"8_1"}, "{8} CPP contributions deducted in excess (if negative, enter 0)"},
    {"9", &F::counted_cal, {"8_1", "7", "5", "8"}, "{9} CPP contributions that count on employment income"},
    {"10", &F::cppEarnings_cal, {"9"}, "{10} Employment earnings these cover: line {9} x 100 / 5.1"},
    {"11", &F::sameAs_cal, {"line50330"}, "{11} QPP contributions deducted (line 50330)"},
    {"12", &F::sameAs_cal, {"11"}, "{12} Amount from line {11}"},
    {"13", &F::sameAs_cal, {"part3_line35"}, "{13} QPP contributions required on employment income (line 35)"},
    {"14_1", &F::excessDeducted_cal, {"part3_line50", "12", "13"},
     "Line {12} minus line {13} when there is an overpayment on line 50"},
    {"14", &F::excessKept_cal, {"14_1"}, "{14} QPP contributions deducted in excess (if negative, enter 0)"},
    {"15", &F::counted_cal, {"14_1", "13", "11", "14"}, "{15} QPP contributions that count on employment income"},
    {"16", &F::qppEarnings_cal, {"15"}, "{16} Employment earnings these cover: line {15} x 100 / 5.55"},
    {"17", &F::sum_cal, {"10", "16"}, "{17} Line {10} plus line {16}"},
    {"18", &F::sameAs_cal, {"@maximum"}, "{18} Maximum pensionable earnings (line {maximum})"},
    {"19", &F::sameAs_cal, {"@exemption"}, "{19} Basic exemption (line {exemption})"},
    {"20", &F::excess_cal, {"18", "19"},
     "{20} Maximum contributory earnings: line {18} minus line {19} (if negative, enter 0)"},
    {"21", &F::sameAs_cal, {"17"}, "{21} Amount from line {17}"},
    {"22", &F::excess_cal, {"20", "21"}, "{22} Line {20} minus line {21} (if negative, enter 0)"},
    {"23", &F::lesser_cal, {"4", "22"}, "{23} The lesser of line {4} and line {22}"},
    {"24", &F::sameAs_cal, {"23"}, "{24} Amount from line {23}"},
    {"25", &F::excess_cal, {"@exemption", "part3_line5"},
     "{25} Basic exemption not used by employment income: line {exemption} minus line 5 (if negative, enter 0)"},
    {"26", &F::sameAs_cal, {"4"}, "{26} Amount from line {4}"},
    {"27", &F::sameAs_cal, {"20"}, "{27} Amount from line {20}"},
    {"28_1", &F::excess_cal, {"26", "27"}, "Line {26} minus line {27} (if negative, enter 0)"},
    {"28", &F::sameAs_cal, {"28_1"}, "{28} Earnings above the maximum contributory earnings"},
    {"29_1", &F::excess_cal, {"25", "28"}, "Line {25} minus line {28} (if negative, enter 0)"},
    {"29", &F::sameAs_cal, {"29_1"}, "{29} Basic exemption still to apply"},
    {"30", &F::excess_cal, {"24", "29"},
     "{30} Contributory self-employment and other earnings: line {24} minus line {29} (if negative, enter 0)"},
    {"31", &F::contributions_cal, {"30"}, "{31} {plan} contributions on these earnings: line {30} x {rate}"},
    {"32", &F::overpaymentSetOff_cal, {"part3_line50"}, "{32} Overpayment on employment income (line 50) x 2"},
    {"33", &F::balance_cal, {LEDGER_RC381_EARNINGS_TEST, "31", "32"}, "{33} Line {31} minus line {32}"},
    {"34", &F::sameAs_cal, {"part3_line38"}, "{34} Base contributions deducted (line 38)"},
    {"35", &F::sameAs_cal, {"part3_line45"}, "{35} Base contributions required (line 45)"},
    {"36", &F::excess_cal, {"34", "35"}, "{36} Line {34} minus line {35} (if negative, enter 0)"},
    {"37", &F::sameAs_cal, {"part3_line41"}, "{37} First additional contributions deducted (line 41)"},
    {"38", &F::sameAs_cal, {"part3_line48"}, "{38} First additional contributions required (line 48)"},
    {"39", &F::excess_cal, {"37", "38"}, "{39} Line {37} minus line {38} (if negative, enter 0)"},
    {"40", &F::negativeBalance_cal, {"33"}, "{40} Line {33} when it is negative, as a positive amount"},
    {"41", &F::half_cal, {"40"}, "{41} Overpayment refunded: line {40} / 2"},
    {"42", &F::baseShare_cal, {"41"}, "{42} Base part: line {41} x {share}"},
    {"43", &F::excess_cal, {"41", "42"}, "{43} First additional part: line {41} minus line {42} (if negative, enter 0)"},
    {"44", &F::excess_cal, {"36", "42"}, "{44} Line {36} minus line {42} (if negative, enter 0)"},
    {"45", &F::excess_cal, {"39", "43"}, "{45} Line {39} minus line {43} (if negative, enter 0)"},
    {"46", &F::positiveBalance_cal, {"33"},
     "{46} {plan} contributions payable on self-employment and other earnings: line {33} when it is positive"},
    {"47", &F::baseShare_cal, {"46"}, "{47} Base part: line {46} x {share}"},
    {"48", &F::excess_cal, {"46", "47"}, "{48} First additional part: line {46} minus line {47} (if negative, enter 0)"},
    {"49", &F::half_cal, {"47"}, "{49} Half of the base part: line {47} / 2"},
    {"50", &F::sum_cal, {"48", "49"}, "{50} Line {48} plus line {49}"},
    {"51", &F::sum_cal, {"36", "49"}, "{51} Line {36} plus line {49}"},
    {"52", &F::sum_cal, {"39", "50"}, "{52} Line {39} plus line {50}"},
};

#undef LEDGER_RC381_EARNINGS_TEST

// The first line of the second page of each part, in part 4's numbering.
constexpr int kSecondPageFrom = 24;

bool isLineRef(const char* ref) { return ref[0] >= '0' && ref[0] <= '9'; }

// Line `ref` of a part ("8_1": the working line of line 8) as a field name.
std::string lineName(const Part& p, const std::string& ref) {
  const std::size_t end = ref.find_first_not_of("0123456789");
  const int n = std::stoi(ref.substr(0, end)) - p.shift;
  return p.prefix + std::to_string(n) + (end == std::string::npos ? "" : ref.substr(end));
}

// A source of a line in a part, as field names or source keys.
std::vector<std::string> resolve(const Part& p, const char* ref) {
  if (isLineRef(ref)) return {lineName(p, ref)};
  if (std::strcmp(ref, "@maximum") == 0) return {p.maximum};
  if (std::strcmp(ref, "@exemption") == 0) return {p.exemption};
  if (std::strcmp(ref, "@earnings") == 0) return {p.earnings.begin(), p.earnings.end()};
  return {ref};
}

// A line's wording in a part.
std::string wording(const Part& p, const std::string& label) {
  std::string out;
  for (std::size_t i = 0; i < label.size(); ++i) {
    const std::size_t close = label[i] == '{' ? label.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += label[i];
      continue;
    }
    const std::string name = label.substr(i + 1, close - i - 1);
    if (isLineRef(name.c_str()))
      out += std::to_string(std::stoi(name) - p.shift);
    else if (name == "plan")
      out += p.plan;
    else if (name == "rate")
      out += p.rateText;
    else if (name == "share")
      out += p.shareText;
    else if (name == "earnings")
      out += p.earningsText;
    else if (name == "maximum" || name == "exemption")
      out += std::string(name == "maximum" ? p.maximum : p.exemption).substr(std::strlen("part3_line"));
    i = close;
  }
  return out;
}

// A line of a part as the field being calculated reads it: the part, and
// its sources in the order the line names them, with their keys named once.
struct PartLine {
  const Part* part;
  std::vector<std::string> refs;  // one per key: "@earnings" gives several
  SourceRows keys;
};

const std::deque<PartLine>& partLines() {
  static const std::deque<PartLine> all = [] {
    std::deque<PartLine> lines;
    for (const Line& line : kLines)
      for (const Part& p : kParts) {
        std::vector<std::string> refs, keys;
        for (const char* source : line.sources)
          for (std::string& key : resolve(p, source)) {
            refs.push_back(source);
            keys.push_back(std::move(key));
          }
        lines.push_back(PartLine{&p, std::move(refs), SourceRows(keys)});
      }
    return lines;
  }();
  return all;
}

const PartLine* partLineNamed(const std::string& name) {
  std::size_t at = 0;
  for (const Line& line : kLines)
    for (const Part& p : kParts) {
      if (lineName(p, line.line) == name) return &partLines()[at];
      ++at;
    }
  return nullptr;
}

// The line of the field being calculated, found by its name once a field.
const PartLine& current() {
  static ByFieldPlace<const PartLine*> lines(&partLineNamed);
  return *lines.of(*FormFrame::lineWorkedOut());
}

const Part& part() { return *current().part; }

// The sources of the line being calculated, in the order it names them.
struct Amounts {
  static constexpr std::size_t kMost = 11;  // the balance reads eleven
  double v[kMost] = {};
  std::size_t size = 0;
  double operator[](std::size_t i) const { return v[i]; }
};

Amounts sources() {
  const PartLine& line = current();
  SourceRows::Reads read(line.keys);
  Amounts a;
  a.size = std::min(line.keys.size(), Amounts::kMost);
  for (std::size_t i = 0; i < a.size; ++i) a.v[i] = read.number(i);
  return a;
}

}  // namespace

// ---------------------------------------------------- amounts of Schedule 8

void FormRC381::part4_line1_cal() { store(fieldNumber("part5_line1", "S8")); }
void FormRC381::line50373_cal() { store(fieldNumber("line50373", "S8")); }
void FormRC381::line50399_cal() { store(fieldNumber("line50399", "S8")); }
void FormRC381::line50371_QC_cal() { store(fieldNumber("line50371_QC", "S8")); }
void FormRC381::line50373_QC_cal() { store(fieldNumber("line50373_QC", "S8")); }

// ------------------------------------------------------ lines of both parts

void FormRC381::earnings_cal() {
  const Amounts a = sources();
  double sum = 0;
  for (std::size_t i = 0; i < a.size; ++i) sum += a[i];
  store(part().clampEarnings ? atLeastZero(sum) : sum);
}

// Contributions deducted above those required, when employment shows an
// overpayment at all; kept negative for the line that counts.
void FormRC381::excessDeducted_cal() {
  const Amounts a = sources();  // overpayment, deducted, required
  if (!(a[0] > 0)) return storeWhole(0);
  store(a[1] - a[2]);
}

void FormRC381::excessKept_cal() {
  const double excess = sources()[0];
  if (excess < 0) return storeWhole(0);
  store(excess);
}

// Deducted below required: the contributions required count; otherwise
// those deducted less the excess.
void FormRC381::counted_cal() {
  const Amounts a = sources();  // excess before 0, required, deducted, excess
  store(a[0] < 0 ? a[1] : atLeastZero(a[2] - a[3]));
}

void FormRC381::cppEarnings_cal() { store(sources()[0] * 100 / kCppEmployeeRate); }
void FormRC381::qppEarnings_cal() { store(sources()[0] * 100 / kQppEmployeeRate); }
void FormRC381::contributions_cal() { store(sources()[0] * part().selfRate); }

void FormRC381::overpaymentSetOff_cal() {
  const double overpayment = sources()[0];
  if (!(overpayment > 0)) return storeWhole(0);
  store(overpayment * 2);
}

// Without any self-employment or other earnings there is no balance;
// otherwise it keeps its sign: negative, the doubled overpayment is more
// than the contributions, and lines 40 to 45 carry the refund.
void FormRC381::balance_cal() {
  const Amounts a = sources();  // the nine earnings, contributions, set-off
  const std::size_t earnings = a.size - 2;
  bool none = true;
  for (std::size_t i = 0; i < earnings; ++i) none = none && a[i] == 0;
  if (none) return storeWhole(0);
  store(a[earnings] - a[earnings + 1]);
}

void FormRC381::negativeBalance_cal() {
  const double balance = sources()[0];
  if (!(balance < 0)) return storeWhole(0);
  store(-balance);
}

void FormRC381::positiveBalance_cal() {
  const double balance = sources()[0];
  if (!(balance > 0)) return storeWhole(0);
  store(balance);
}

void FormRC381::sameAs_cal() { store(sources()[0]); }
void FormRC381::lesser_cal() {
  const Amounts a = sources();
  store(std::min(a[0], a[1]));
}
void FormRC381::excess_cal() {
  const Amounts a = sources();
  store(atLeastZero(a[0] - a[1]));
}
void FormRC381::sum_cal() {
  const Amounts a = sources();
  store(a[0] + a[1]);
}
void FormRC381::baseShare_cal() { store(sources()[0] * part().baseShare); }
void FormRC381::half_cal() { store(sources()[0] / 2); }

// ------------------------------------------------------------ declarations

namespace {

std::vector<RC381Calc> selfEmploymentCalcs() {
  std::vector<RC381Calc> calcs = {
      {"part4_line1", &F::part4_line1_cal, {"S8+part5_line1"}},
      {"line50373", &F::line50373_cal, {"S8+line50373"}},
      {"line50399", &F::line50399_cal, {"S8+line50399"}},
      {"line50371_QC", &F::line50371_QC_cal, {"S8+line50371_QC"}},
      {"line50373_QC", &F::line50373_QC_cal, {"S8+line50373_QC"}},
  };
  for (const Line& line : kLines)
    for (const Part& p : kParts) {
      RC381Calc c{lineName(p, line.line), line.method, {}};
      for (const char* source : line.sources)
        for (std::string& key : resolve(p, source)) c.sources.push_back(std::move(key));
      calcs.push_back(std::move(c));
    }
  return calcs;
}

// The texts of the fields of parts 4 and 5, kept for the process.
std::deque<std::string>& keptTexts() {
  static std::deque<std::string> texts;
  return texts;
}

const char* kept(std::string text) { return keptTexts().emplace_back(std::move(text)).c_str(); }

}  // namespace

const std::vector<RC381Calc>& rc381SelfEmploymentCalcs() {
  static const std::vector<RC381Calc> calcs = selfEmploymentCalcs();
  return calcs;
}

std::vector<FieldSpec> rc381SelfEmploymentFields() {
  using rows::money;
  static const std::vector<FieldSpec> fields = [] {
    std::vector<FieldSpec> out;
    // The amounts each part takes from Schedule 8.
    const FieldSpec inputs[2][3] = {
        {money("part4_line1", 5, "1 Net self-employment earnings for the months of contributions (Schedule 8)"),
         money("line50373", 5, "50373 Other earnings on which you elect to pay CPP contributions (form CPT20)"),
         money("line50399", 5, "50399 Earnings of your T4 slips on which you elect to pay CPP contributions (form CPT20)")},
        {money("line50371_QC", 7, "50371 Net self-employment earnings in Quebec (Schedule 8)"),
         money("line50373_QC", 7, "50373 Other earnings on which you elect to pay QPP contributions"), {}},
    };
    for (int k = 0; k < 2; ++k) {
      const Part& p = kParts[k];
      const std::size_t count = p.earnings.size();
      for (std::size_t i = 0; i < count; ++i)
        out.push_back(i == 0 ? inputs[k][i].under(p.heading) : inputs[k][i]);
      for (const Line& line : kLines) {
        const bool secondPage = std::stoi(line.line) >= kSecondPageFrom;
        FieldSpec f = money(kept(lineName(p, line.line)), p.firstPage + (secondPage ? 1 : 0),
                            kept(wording(p, line.label)));
        // A working line stands in the inner column beside its line.
        if (std::strchr(line.line, '_')) f = f.inner();
        if (line.line == std::to_string(kSecondPageFrom))
          f = f.under(kept(std::string(k == 0 ? "Part 4" : "Part 5") + " (continued) - contributions payable or refunded"));
        out.push_back(f);
      }
    }
    return out;
  }();
  return fields;
}

}  // namespace ledger
