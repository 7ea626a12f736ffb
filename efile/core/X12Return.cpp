// The return's template variables: the filing state and the statements
// sent, the identification, address and telephone, the marital status and
// the spouse, the First Nations and settlement-land answers, the answers
// that depend on the province.
#include <cmath>
#include <string>

#include "base/Utf8Text.h"
#include "efile/core/SfieldMethods.h"
#include "efile/core/X12Variables.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"

namespace ledger::x12 {

namespace {

std::string id(const char* field) { return text(field, "ID"); }
bool idTicked(const char* field) { return ticked(field, "ID"); }
std::string province() { return engine().currProvince; }

// ---- statements sent as selected financial data

// A copy counts by its form name's beginning and its `netfile` code.
struct StatementRule {
  const char* form;
  int netfile;
  bool supplement;  // a `CAIS` of 3 adds the programs' supplementary data
};
// No name here begins another, so a form type matches at most one row.
constexpr StatementRule kStatements[] = {
    {"T776", 1, false},  {"T2125", 1, false}, {"T2121", 1, false},      {"T2042", 1, false},
    {"T1163", 1, false}, {"T1164", 1, false}, {"T5013", 1, false},      {"T1273", 1, true},
    {"T1274", 1, true},  {"T777", 2, false},  {"TL2", 2, false},        {"T2091(IND)", 2, false},
    {"T1255", 2, false},
};

// The number a code field's text reads as.
double copyNumber(const FormData& copy, const char* field) {
  // A copy without the field reads as 0, which equals neither of the netfile codes in the table,
  // so it is not counted.
  const FieldData* f = copy.field(field);
  return f ? fieldValueOf(f).num() : 0;
}

// Walks every form type of the current taxpayer and adds up the copies whose netfile equals the
// code of the type's row. Worked out afresh on each call, so the count follows later changes to
// the forms.
int statementCount() {
  int count = 0;
  for (FormBase* type : engine().current().allForms.values())
    for (const StatementRule& rule : kStatements) {
      if (!type->formName.starts_with(rule.form)) continue;
      for (const FormData* copy : type->formDatas) {
        if (copyNumber(*copy, "netfile") != rule.netfile) continue;
        // The bool adds as 0 or 1: a T1273 copy with netfile 1 counts 1, and 2 when its CAIS is 3;
        // a T2125 copy counts 1 whatever its CAIS.
        count += 1 + (rule.supplement && copyNumber(*copy, "CAIS") == 3);
      }
      break;
    }
  return count;
}

// ---- dates, names, address

std::string digitsDate(double year, double month, double day) {
  // Zero-padded without separators: 2023, 5, 7 gives "20230507", and three zeros give "00000000"
  // rather than an empty text.
  return format("%04i%02i%02i", wholeOrZero(year), wholeOrZero(month), wholeOrZero(day));
}

// The first of two exclusive boxes as "1" or "2", else `none`.
std::string pairCode(const char* yes, const char* no, const char* none) {
  // The yes box is asked first, so it wins if both are ticked.
  if (idTicked(yes)) return "1";
  if (idTicked(no)) return "2";
  return none;
}

// Puts a space only between two non-empty parts, so calls can be nested without stray blanks: an
// empty street with "RR 2" gives "RR 2", and an empty part leaves the line as it was.
std::string appendPart(std::string line, const std::string& part) {
  if (part.empty()) return line;
  if (!line.empty()) line += ' ';
  return line + part;
}
std::string poBox() { return id("PO_box").empty() ? std::string() : "PO Box " + id("PO_box"); }
std::string ruralRoute() { return id("RR").empty() ? std::string() : "RR " + id("RR"); }

std::string telephone() { return text("telephone", "T1"); }

// ---- marital status

bool spouseAtYearEnd() { return idTicked("married") || idTicked("common_law"); }
bool indicatorSet() { return leadingNumber(sfield::line55220()) != 0; }
// The spouse amounts' test.
bool spouseAmountsApply() { return spouseAtYearEnd() || indicatorSet(); }

// True at once for a spouse at year end or a set indicator. Otherwise the return must show one of
// the four unattached boxes together with a union during the year, and then a spouse claim
// decides, on lines that depend on the 90-day box and on the number of taxpayers.
bool isMarried() {
  // The province's credits for a spouse: the spouse amount and its
  // transfer.
  bool a = false, b = false;
  const std::string p = province();
  // The form name is built from the province, "ON" giving "ON428". For an empty province, QC or a
  // form that is not there, both flags stay false and only the federal lines can decide.
  if (!p.empty() && p != "QC") {
    const std::string form = p + "428";
    if (engine().current().form(form)) {
      a = getFieldValue("line58160", form).num() != 0;
      b = getFieldValue("line58640", form).num() != 0;
    }
  }
  if (spouseAtYearEnd() || indicatorSet()) return true;
  const bool unattached =
      idTicked("widowed") || idTicked("divorced") || idTicked("separated") || idTicked("single");
  // marriageChange alone is not enough: one of the two kinds of union has to be ticked with it.
  const bool unionThisYear = ticked("marriageChange", "APPENDIX") &&
                             (ticked("marriedThisYear", "APPENDIX") || ticked("commonLawThisYear", "APPENDIX"));
  if (!unattached || !unionThisYear) return false;
  const bool single = engine().taxpayerNumber == 1;
  if (ticked("No90DaySeparation", "APPENDIX")) {
    if (single)
      return number("lineG", "T1032") != 0 || number("line30300", "T1") != 0 || number("line32600", "T1") != 0 ||
             a || b;
    // Turns index 0 into 1 and 1 into 0, so that lineG of T1032 is read in the other taxpayer's
    // return too; an amount in either one is enough.
    const std::string other = std::to_string(1 - engine().currTaxpayer);
    return number("lineG", "T1032") != 0 || getFieldValue("lineG", "T1032", "0", other).num() != 0;
  }
  // Without the 90-day box only line30300 and the province's line58160 count, and only with a
  // single taxpayer; lineG, line32600 and line58640 are not asked.
  return single && (number("line30300", "T1") != 0 || a);
}

// A spouse amount in whole dollars, halves away from zero, with a spouse.
std::string spouseAmount(const char* field) {
  if (!spouseAmountsApply()) return "0";
  const double whole = std::round(number(field, "ID"));
  // A small negative such as -0.4 rounds to negative zero, which would print as "-0"; the test
  // replaces it with plain zero. 1234.5 gives "1235" and -1234.5 gives "-1235".
  return format("%.0f", whole == 0 ? 0.0 : whole);
}

// ---- First Nations and settlement lands

struct Answer {
  const char* variable;
  const char* yes;
  const char* no;
  const char* unanswered;
};
// Each row is a template variable of its own and is also looked up by answer. Several rows share
// the same boxes and differ only in the unanswered value: empty, or "0" for the names ending in
// _2D. NT_first_nation_citizen_2D reads the NT_first_nation2 boxes.
constexpr Answer kAnswers[] = {
    {"BC_aboriginal_lands", "BC_Nisgaa_land_yes", "BC_Nisgaa_land_no", ""},
    {"NL_aboriginal_lands", "NL_Inuit_land_yes", "NL_Inuit_land_no", ""},
    {"YT_aboriginal_lands", "YT_first_nation_yes", "YT_first_nation_no", ""},
    {"YT_first_nation_citizen", "YT_citizen_yes", "YT_citizen_no", ""},
    {"YT_first_nation_citizen_2D", "YT_citizen_yes", "YT_citizen_no", "0"},
    {"BC_first_nation_citizen", "BC_Nisgaa_citizen_yes", "BC_Nisgaa_citizen_no", ""},
    {"BC_first_nation_citizen_2D", "BC_Nisgaa_citizen_yes", "BC_Nisgaa_citizen_no", "0"},
    {"NT_first_nation", "NT_first_nation_yes", "NT_first_nation_no", ""},
    {"NT_first_nation_2D", "NT_first_nation_yes", "NT_first_nation_no", "0"},
    {"NT_first_nation1", "NT_first_nation1_yes", "NT_first_nation1_no", ""},
    {"NT_first_nation1_2D", "NT_first_nation1_yes", "NT_first_nation1_no", "0"},
    {"NT_first_nation2", "NT_first_nation2_yes", "NT_first_nation2_no", ""},
    {"NT_first_nation_citizen_2D", "NT_first_nation2_yes", "NT_first_nation2_no", "0"},
};

// The name has to match a row exactly; any other gives the same empty text as an unanswered
// question.
std::string answer(const char* variable) {
  for (const Answer& a : kAnswers)
    if (std::string(variable) == a.variable) return pairCode(a.yes, a.no, a.unanswered);
  return {};
}

// In the province, either box of the pair answered.
bool answeredIn(const char* code, const char* yes, const char* no) {
  return province() == code && (idTicked(yes) || idTicked(no));
}

// Works only with rows whose unanswered value is empty: a _2D row gives "0" when nothing is ticked
// and would always count as answered.
bool landsIn(const char* code, const char* variable) { return province() == code && !answer(variable).empty(); }

}  // namespace

// Only stores functions under the names the templates use. Each one reads the fields when it is
// called, so its answer follows the return that is current then, not the one current at
// registration.
void addReturnVariables(Table& t) {
  auto& v = t.texts;
  auto& c = t.conditions;

  v["priorYearReturn"] = [] { return ticked("priorYear", "APPENDIX") ? std::string("1") : std::string(); };

  // Filing state and statements.
  v["AFRFlag"] = [] { return std::string(idTicked("AFRFlag") ? "1" : "0"); };
  c["IsAFR"] = [] { return idTicked("AFRFlag"); };
  v["SFDCount"] = [] { return format("%i", statementCount()); };
  // The same count padded to two digits: 3 statements give "03" here and "3" in the other two.
  v["SFDCountXML"] = [] { return format("%02i", statementCount()); };
  v["SFDCount_2D"] = [] { return format("%i", statementCount()); };
  c["IsSFD"] = [] { return statementCount() != 0; };
  c["IsCurrProvince"] = [] { return idTicked("curr_province"); };
  c["IsMultipleJurisdiction"] = [] { return id("self_employ_province") == "MJ"; };
  v["multiple_jurisdiction"] = [] { return std::string(id("self_employ_province") == "MJ" ? "1" : "0"); };
  // MJ takes precedence over the province of December 31, which is used for every other value, an
  // empty one included.
  v["taxingProvince"] = [] {
    return id("self_employ_province") == "MJ" ? std::string("MJ") : id("dec31_province");
  };

  // Identification, address and telephone.
  v["firstName"] = [] { return firstChars(id("first_name"), 30); };
  v["lastName"] = [] { return firstChars(id("last_name"), 30); };
  v["birthDate"] = [] {
    return isoDate(number("DOB_year", "ID"), number("DOB_month", "ID"), number("DOB_day", "ID"));
  };
  v["language"] = [] {
    if (idTicked("language_english")) return std::string("1");
    return std::string(idTicked("language_french") ? "2" : "");
  };
  v["canadian_citizen"] = [] { return pairCode("citizen_yes", "citizen_no", "0"); };
  c["IsCanadianCitizen"] = [] { return !pairCode("citizen_yes", "citizen_no", "0").empty(); };
  // Two-digit codes, unlike the "1" and "2" of pairCode, hence the separate tests.
  v["election_canada"] = [] {
    if (idTicked("election_canada_yes")) return std::string("01");
    return std::string(idTicked("election_canada_no") ? "02" : "");
  };
  c["IsElectionCanada"] = [] { return idTicked("election_canada_yes") || idTicked("election_canada_no"); };
  v["income_exempt"] = [] { return std::string(idTicked("taxExempt_income_yes") ? "1" : "0"); };
  v["telephone"] = [] {
    const std::string phone = telephone();
    return phone.empty() ? std::string("0000000000") : phone;
  };
  c["IsTelephone"] = [] { return !telephone().empty(); };
  // Filled only for a number of exactly ten characters that does not start with "000": 4165550123
  // gives "416", while an empty telephone gives an empty text and not the zeros that the telephone
  // variable puts in its place.
  v["area_code"] = [] {
    const std::string phone = telephone();
    if (charCount(phone) != 10 || phone.starts_with("000")) return std::string();
    return firstChars(phone, 3);
  };
  v["local_number"] = [] {
    const std::string phone = telephone();
    if (charCount(phone) != 10) return std::string();
    // Skips the bytes of the first three characters, not three bytes, so a multi-byte character is
    // never cut: 4165550123 leaves "5550123".
    return phone.substr(firstChars(phone, 3).size());
  };
  v["care_of_line"] = [] { return firstChars(text("care_of_line", "APPENDIX"), 26); };
  v["street"] = [] { return appendPart(appendPart(id("street"), poBox()), ruralRoute()); };
  // Same parts as street, but with the rural route before the PO box.
  v["street_2D"] = [] { return appendPart(appendPart(id("street"), ruralRoute()), poBox()); };
  v["PO_box_2D"] = [] { return poBox(); };
  v["same_address"] = [] { return pairCode("sameAddress_yes", "sameAddress_no", ""); };
  v["same_address_2D"] = [] { return pairCode("sameAddress_yes", "sameAddress_no", "0"); };
  v["moveDate"] = [] {
    return isoDate(number("move_year", "ID"), number("move_month", "ID"), number("move_day", "ID"));
  };
  v["moveDate_2D"] = [] {
    return digitsDate(number("move_year", "ID"), number("move_month", "ID"), number("move_day", "ID"));
  };
  // Only month and day are read from the form; the year is always the tax year.
  v["entryDate"] = [] { return isoDate(currTaxYear, number("entry_month", "ID"), number("entry_day", "ID")); };
  v["entryDate_2D"] = [] {
    return digitsDate(currTaxYear, number("entry_month", "ID"), number("entry_day", "ID"));
  };

  // Marital status and spouse.
  v["maritalStatus"] = [] {
    // The order is the code: the position plus one is what gets filed, so married gives "1" and
    // single "6". The first ticked box wins, and none gives an empty text.
    const char* boxes[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
    for (int i = 0; i < 6; ++i)
      if (idTicked(boxes[i])) return std::to_string(i + 1);
    return std::string();
  };
  c["IsMarried"] = [] { return isMarried(); };
  v["spouse_first_name"] = [] {
    if (!isMarried()) return std::string();
    const std::string name = firstChars(id("spouse_first_name"), 4);
    if (name.empty()) return name;
    // Pads to four characters, "Al" becoming "Al" and two spaces. The cut to four above keeps the
    // subtraction from going below zero; an empty name stays empty and is not padded.
    return name + std::string(4 - charCount(name), ' ');
  };
  // Empty means no spouse by isMarried; a spouse whose number is not entered gives nine zeros
  // instead.
  v["spouse_SIN"] = [] {
    if (!isMarried()) return std::string();
    const std::string sin = id("spouse_SIN");
    return sin.empty() ? std::string("000000000") : sin;
  };
  // The amounts follow the narrower spouseAmountsApply: where isMarried holds only through a union
  // during the year, the name is filled but the amounts stay "0".
  v["spouse_net_income"] = [] { return spouseAmount("spouse_net_income"); };
  v["spouse_UCCB"] = [] { return spouseAmount("spouse_UCCB"); };
  v["spouse_UCCB_repayment"] = [] { return spouseAmount("spouse_UCCB_repayment"); };
  // Tests the rounded text rather than the field, so the condition agrees with the amount filed:
  // 0.40 rounds to "0" and counts as none.
  c["IsSpouseNetIncome"] = [] { return leadingNumber(spouseAmount("spouse_net_income")) != 0; };
  c["IsSpouseUCCB"] = [] { return leadingNumber(spouseAmount("spouse_UCCB")) != 0; };
  c["IsSpouseUCCBRepay"] = [] { return leadingNumber(spouseAmount("spouse_UCCB_repayment")) != 0; };
  v["spouse_self_employed"] = [] { return std::string(idTicked("spouse_self_employed") ? "1" : "0"); };

  // First Nations and settlement lands.
  for (const Answer& a : kAnswers) v[a.variable] = [a] { return pairCode(a.yes, a.no, a.unanswered); };
  v["aboriginal_lands"] = [] {
    const std::string p = province();
    if (p == "BC") return answer("BC_aboriginal_lands");
    if (p == "NL") return answer("NL_aboriginal_lands");
    if (p == "YT") return answer("YT_aboriginal_lands");
    return std::string();
  };
  // Any other province gives "0", the same as an unanswered question, whereas aboriginal_lands
  // gives an empty text there.
  v["first_nation_citizen_2D"] = [] {
    const std::string p = province();
    if (p == "BC") return answer("BC_first_nation_citizen_2D");
    if (p == "NT") return answer("NT_first_nation_citizen_2D");
    if (p == "YT") return answer("YT_first_nation_citizen_2D");
    return std::string("0");
  };
  c["IsBCAboriginalLands"] = [] { return landsIn("BC", "BC_aboriginal_lands"); };
  c["IsNLAboriginalLands"] = [] { return landsIn("NL", "NL_aboriginal_lands"); };
  c["IsYTAboriginalLands"] = [] { return landsIn("YT", "YT_aboriginal_lands"); };
  c["IsAboriginalLands"] = [] {
    return landsIn("BC", "BC_aboriginal_lands") || landsIn("NL", "NL_aboriginal_lands") ||
           landsIn("YT", "YT_aboriginal_lands");
  };
  c["IsYTFirstNationCitizen"] = [] { return answeredIn("YT", "YT_citizen_yes", "YT_citizen_no"); };
  // Needs the yes box itself; the citizen conditions beside it hold for a no as well.
  c["IsYTFirstNationID"] = [] { return province() == "YT" && idTicked("YT_first_nation_yes"); };
  c["IsBCFirstNationCitizen"] = [] { return answeredIn("BC", "BC_Nisgaa_citizen_yes", "BC_Nisgaa_citizen_no"); };
  c["IsNTFirstNation"] = [] { return answeredIn("NT", "NT_first_nation_yes", "NT_first_nation_no"); };
  c["IsNTFirstNation1"] = [] { return answeredIn("NT", "NT_first_nation1_yes", "NT_first_nation1_no"); };
  c["IsNTFirstNation2"] = [] { return answeredIn("NT", "NT_first_nation2_yes", "NT_first_nation2_no"); };
}

}  // namespace ledger::x12
