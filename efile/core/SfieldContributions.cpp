// The CPP, QPP, PPIP and EI lines of "Sfield": amounts from schedules 8
// and 10, RC381, T2204 and the T4 slips, an indicator where the agency
// only needs to know that a situation exists, and the marker 0.01 (one
// cent) that a line of contributions is there although it holds nothing.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/cascade/Access.h"
#include "print/core/Condense.h"

namespace ledger::sfield {

namespace {

using filing::amount;
using filing::money;

constexpr double kMarker = 0.01;

bool allZero(const char* form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (amount(f, form) != 0) return false;
  return true;
}
double total(const char* form, std::initializer_list<const char*> fields) {
  double s = 0;
  for (const char* f : fields) s += amount(f, form);
  return s;
}

// The T1's self-employment lines: net business, professional, commission,
// farming and fishing income, and the gross lines of the same.
#define NET_SELF_EMPLOYMENT "line13500", "line13700", "line13900", "line14100", "line14300"
#define GROSS_SELF_EMPLOYMENT "line13499", "line13699", "line13899", "line14099", "line14299"

bool rc381() { return amount("RC381", "S8") == 1; }
bool noEmploymentInsurance() { return allZero("T1", {"line31200", "line45000"}); }

std::string line50371(const FormDataSFD& c) {
  if (!inQuebec()) {
    if (allZero("T1", {NET_SELF_EMPLOYMENT, "line12200", GROSS_SELF_EMPLOYMENT})) return "0";
    if (amount("noLine5554", "T2125") == 0) return "0";
    const double v = amount("part5_line1", "S8");
    return v > 0 ? money(v) : "1";
  }
  const double v = amount("line50371_QC", "S8");
  if (v > 0) return money(v);
  if (v < 0) return "1";
  if (sum(c, "box81", "T4") != 0 && total("T1", {"line13500", "line13700", "line13900"}) == sum(c, "noLine5554", "T2125") &&
      allZero("T1", {"line14100", "line14300", "line12200"}))
    return "1";
  if (allZero("T1", {NET_SELF_EMPLOYMENT, GROSS_SELF_EMPLOYMENT}) && sum(c, "box104", "T5013") == 0 &&
      amount("line12200_1", "APPENDIX") == 0)
    return "0";
  return "1";
}

// The election to stop contributing while receiving a CPP pension, of a
// person 65 to 70 years old with employment income and a CPP pension.
bool stopElectionApplies(const FormDataSFD& c) {
  return !inQuebec() && amount("line11400", "T1") != 0 && sum(c, "box14", "T4A(P)") != 0 &&
         getFieldMaxValue("box23_CPP", "T4A(P)") != 0 && bornForCppElection();
}

std::string line50330(const FormDataSFD& c);
std::string line50340(const FormDataSFD& c);

// The flags of the condensed return for lines 50330 and 50340: a schedule
// that works out the contributions shows a marker of one as "1"; a marker
// the schedule does not carry is left off.
void markerFlags(double v) {
  CondenseFlags& f = condenseFlags();
  const bool shown = inQuebec() ? amount("QCpart4_line41", "S8") != 0
                                : amount("part3_line12", "S8") != 0 || amount("part5_line42", "S8") != 0;
  if (shown)
    f.condenseFieldP = true;
  else if (v == kMarker)
    f.condenseNoField = true;
}

std::string line50330(const FormDataSFD& c) {
  double v = sum(c, "line50330", "T4");
  if (v == 0 && sum(c, "line5548Count", "T4") != 0) v = kMarker;
  markerFlags(v);
  return money(v);
}

// Self-employment contributions reported on schedule 8 itself.
bool selfEmployedOnSchedule8() {
  return (total("T1", {NET_SELF_EMPLOYMENT}) != 0 && amount("part5_line1", "S8") != 0) ||
         amount("line50373", "S8") != 0 || amount("line50399", "S8") != 0;
}

std::string line50340(const FormDataSFD& c) {
  double v = sum(c, "line50340", "T4");
  if (v == 0) {
    if (sum(c, "line50339Count", "T4") != 0 || amount("line65210", "T1212") != 0) v = kMarker;
    if (!inQuebec() && sum(c, "line50330", "T4") != 0 && selfEmployedOnSchedule8()) {
      v = kMarker;
      condenseFlags().condenseNoField = true;
    }
  }
  markerFlags(v);
  return money(v);
}

// The condensed return leaves out a contribution line that holds only the
// marker one when the schedule works out nothing for it.
void leaveOutMarker(double v) {
  const bool nothing = inQuebec() ? amount("QCpart4_line23", "S8") == 0
                                  : amount("part3_line8", "S8") == 0 && amount("part5_line24", "S8") == 0;
  if (nothing && v == 1) condenseFlags().condenseNoField = true;
}

std::string marker() {
  condenseFlags().condenseNoField = true;
  return "1";
}

std::string line50329(const FormDataSFD& c) {
  const double a = sum(c, "line50329_RC381", "T4");
  if (a == 0 && (sum(c, "line50330", "T4") != 0 || sum(c, "line5548Count", "T4") != 0)) return marker();
  leaveOutMarker(a);
  return money(a);
}

std::string line50339(const FormDataSFD& c) {
  double e = sum(c, "line50339_RC381", "T4");
  if (FormDataSFD::getStringValue("employment_type3", "CPT20") == "P")
    e += std::min(amount("T4_employment_income3", "CPT20"), amount("CPPContributionLimit", "S8"));
  if (e == 0) {
    if (sum(c, "line50340", "T4") != 0) return marker();
    if (!inQuebec() && sum(c, "line50330", "T4") != 0 && selfEmployedOnSchedule8()) return marker();
    if (sum(c, "line50339Count", "T4") != 0 || amount("line65210", "T1212") != 0) return marker();
  }
  leaveOutMarker(e);
  return money(e);
}

}  // namespace

void addContributionLines(Methods& t) {
  t["line50371"] = line50371;
  t["line50374"] = [](const FormDataSFD& c) {
    return stopElectionApplies(c) ? money(amount("line50374", "S8")) : std::string("0");
  };
  t["line50372"] = [](const FormDataSFD& c) {
    if (!stopElectionApplies(c) || allZero("T1", {GROSS_SELF_EMPLOYMENT, NET_SELF_EMPLOYMENT})) return std::string("0");
    return money(amount("line50372", "S8"));
  };
  t["line50373"] = [](const FormDataSFD&) { return money(amount(inQuebec() ? "line50373_QC" : "line50373", "S8")); };
  t["line50399"] = [](const FormDataSFD&) {
    return money(rc381() ? amount("line50399", "RC381") : amount("line50399", "S8"));
  };
  t["line54377"] = [](const FormDataSFD&) { return inQuebec() ? money(amount("line54377", "S10")) : std::string("0"); };
  t["line54375"] = [](const FormDataSFD&) {
    if (!inQuebec()) return std::string("0");
    const double v = amount("line54375", "S10");
    if (v > 0) return money(v);
    if (total("S8", {"sl_line12", "sl_line13", "sl_line14", "sl_line15", "sl_line16"}) != 0) return money(1);
    return money(v);
  };
  t["line54388"] = [](const FormDataSFD&) {
    if (!inQuebec() || amount("line10100", "T1") == 0) return std::string("0");
    if (const double v = amount("line54388", "S10"); v != 0) return money(v);
    return marker();
  };
  t["line50260"] = [](const FormDataSFD& c) {
    if (noEmploymentInsurance() || inQuebec() || sum(c, "box55", "T4") == 0) return std::string("0");
    return money(std::min(amount("part2_line4", "T2204"), amount("part2_line10", "T2204")));
  };
  t["line50270"] = [](const FormDataSFD& c) {
    if (inQuebec() || noEmploymentInsurance() || sum(c, "box55", "T4") == 0) return std::string("0");
    return money(sum(c, "line50270", "T4"));
  };
  t["line50280"] = [](const FormDataSFD& c) {
    return noEmploymentInsurance() ? std::string("0") : money(sum(c, "box18", "T4"));
  };
  t["line50290"] = [](const FormDataSFD&) {
    return inQuebec() && amount("line54388", "S10") != 0 && amount("line54377", "S10") == 0 ? std::string("2")
                                                                                            : std::string("0");
  };
  t["line50310"] = [](const FormDataSFD& c) {
    if (!inQuebec() && sum(c, "box17", "T4") == 0) return std::string("0");
    if (!rc381()) return money(std::min(amount("line50330", "S8"), amount("QCpart2_line7", "S8")));
    double selfEmployment = sum(c, "line12200", "T1") + sum(c, "line11", "CPT20") + sum(c, "line12", "CPT20");
    for (const char* line : {NET_SELF_EMPLOYMENT}) selfEmployment += sum(c, line, "T1");
    const double part3 = amount("part3_line38", "RC381");
    return money(selfEmployment != 0 ? part3 : std::min(part3, amount("part3_line45", "RC381")));
  };
  t["line50320"] = [](const FormDataSFD&) { return inQuebec() ? money(amount("line31000", "T1")) : std::string("0"); };
  t["line50330"] = line50330;
  t["line50340"] = line50340;
  t["line50329"] = line50329;
  t["line50339"] = line50339;
}

}  // namespace ledger::sfield
