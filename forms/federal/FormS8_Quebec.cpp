// Schedule 8: the Quebec self-employment summary (the business, professional,
// commission, farming and fishing income of the return) and the worksheet
// that turns the QPP contributions withheld into the earnings they cover;
// the print rule and the one entry check.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/common/LineReads.h"
#include "forms/federal/FormS8.h"

namespace ledger {

using namespace lines;

namespace {

// The summary lines that take a line of the T1 as it stands.
struct T1Line {
  const char* line;
  const char* t1;
};
const T1Line kT1Lines[] = {
    {"sl_line12", "line13499"},  // gross business income
    {"sl_line13", "line14099"},  // gross farming income
    {"sl_line14", "line14299"},  // gross fishing income
    {"sl_line15", "line13699"},  // gross professional income
    {"sl_line16", "line13899"},  // gross commission income
    {"sl_line22", "line13500"},  // net business income
    {"sl_line23", "line14100"},  // net farming income
    {"sl_line24", "line14300"},  // net fishing income
    {"sl_line25", "line13700"},  // net professional income
    {"sl_line26", "line13900"},  // net commission income
};

const char kCPT20Limit[] = "Line 3 can't be greater than the lesser of line 4 and line 10 of form CPT20.";

double countOfCents(double v) { return std::round(v * 100); }

}  // namespace

void FormS8::t1Line_cal() {
  const std::string& name = nameOf(lineWorkedOut());
  for (const T1Line& l : kT1Lines)
    if (name == l.line) return store(amount(l.t1, "T1"));
}

// Net self-employment earnings; a loss stays negative here.
void FormS8::sl_line27_cal() {
  store(amount("sl_line22") + amount("sl_line23") + amount("sl_line24") + amount("sl_line25") +
        amount("sl_line26") - total("T2125", "noLine5554"));
}
void FormS8::sl_line34_cal() { store(amount("sl_line27") + amount("sl_line28") + amount("sl_line29")); }
void FormS8::wc445_line1_cal() { store(amount("sl_line27")); }
void FormS8::wc445_line2_cal() { store(amount("sl_line40")); }
void FormS8::wc445_line4_cal() { store(total("T4", "box17")); }
// Earnings covered by the QPP contributions withheld (1 / 5.55 %).
void FormS8::wc445_line5_cal() { store(amount("wc445_line4") * amount("wc445_line4_1")); }
void FormS8::wc445_line6_cal() { store(amount("CPPStartRate") * 3500 * amount("prorate")); }
void FormS8::wc445_line7_cal() { store(amount("wc445_line5") + amount("wc445_line6")); }
void FormS8::wc445_line15_cal() { store(std::min(amount("wc445_line7"), amount("wc445_line8"))); }

// Printed with the return when it has contributions to report; form RC381
// is printed in its place when contributions went to both plans.
int FormS8::printNum() {
  const auto nonZero = [this](const char* n) { return numValueOf(field(n)) != 0; };
  if (numValueOf(field("RC381")) == 1) return -1;
  if (residenceProvince() != "QC") return nonZero("part3_line11") || nonZero("part5_line42") ? 1 : -1;
  return nonZero("QCpart4_line41") ? 1 : -1;
}

// The other earnings elected for the QPP cannot exceed what form CPT20 allows.
bool FormS8::form_validate(FieldData& f) {
  if (nameOf(f) != "wc445_line3") return true;
  std::string entry = checkedEntry();
  std::erase(entry, groupSeparator());
  std::erase(entry, '$');
  const double limit = std::min(getFieldValue("line4", "CPT20", "0").num(),
                                getFieldValue("line10", "CPT20", "0").num());
  if (countOfCents(leadingNumber(entry)) <= countOfCents(limit)) return true;
  setMsgBox(kCPT20Limit);
  return false;
}

namespace {

using F = FormS8;

std::vector<S8Calc> quebecCalcs() {
  std::vector<S8Calc> calcs;
  for (const T1Line& l : kT1Lines) calcs.push_back({l.line, &F::t1Line_cal, {std::string("T1+") + l.t1}});
  const std::vector<S8Calc> rest = {
      {"sl_line27", &F::sl_line27_cal,
       {"sl_line22", "sl_line23", "sl_line24", "sl_line25", "sl_line26", "T2125+noLine5554"}},
      {"sl_line34", &F::sl_line34_cal, {"sl_line27", "sl_line28", "sl_line29"}},
      {"wc445_line1", &F::wc445_line1_cal, {"sl_line27"}},
      {"wc445_line2", &F::wc445_line2_cal, {"sl_line40"}},
      {"wc445_line4", &F::wc445_line4_cal, {"T4+box17"}},
      {"wc445_line5", &F::wc445_line5_cal, {"wc445_line4", "wc445_line4_1"}},
      {"wc445_line6", &F::wc445_line6_cal, {"CPPStartRate", "prorate"}},
      {"wc445_line7", &F::wc445_line7_cal, {"wc445_line5", "wc445_line6"}},
      {"wc445_line15", &F::wc445_line15_cal, {"wc445_line7", "wc445_line8"}},
  };
  calcs.insert(calcs.end(), rest.begin(), rest.end());
  return calcs;
}

}  // namespace

const std::vector<S8Calc>& s8QuebecCalcs() {
  static const std::vector<S8Calc> calcs = quebecCalcs();
  return calcs;
}

}  // namespace ledger
