// Form "Field": the T1 return lines as the agency's field codes, with the
// value methods that turn what the forms hold into what the agency expects
// (an amount, a choice, an indicator that a pair of lines or a statement
// exists although its amount is zero, or "0" for a line that does not apply
// to the return). The filing, barcode and condensed-return writers read the
// table of copy 0 and call the methods by name.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "efile/core/FilingValues.h"
#include "engine/cascade/Access.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

using filing::amount;
using filing::getProvS2;
using filing::isSet;
using filing::money;

// ---------------------------------------------------------------- the table

// Every code in the order the table declares it (the sort puts them in
// ascending order; a table refilled without a sort keeps this one).
constexpr const char* kCodes[] = {
    "10000", "10019", "10026", "10100", "10120", "10130", "10400", "10105", "10699", "10700", "10999",
    "11000", "11300", "11400", "11500", "11600", "11700", "11900", "11905", "12000", "12100", "12200",
    "12399", "12400", "12500", "12600", "12700", "12800", "12900", "13000", "13010", "13199", "13200",
    "13500", "13599", "13700", "13800", "13900", "14100", "14300", "14400", "14500", "14600", "15000",
    "15199", "11410", "15300", "15499", "15500", "12799", "15800", "15900", "12599", "16100", "13499",
    "13699", "13899", "14099", "14299", "17400", "17600", "17800", "17900", "12010", "11701", "20810",
    "20600", "20700", "20800", "21000", "21200", "21300", "21400", "21500", "21700", "21900", "22000",
    "22100", "22200", "22215", "22300", "22400", "21699", "22900", "21999", "23100", "23200", "23500",
    "24640", "24400", "24500", "24600", "24700", "24900", "25000", "25100", "25200", "25300", "25400",
    "25500", "25600", "25900", "26000", "24620", "26300", "26400", "26600", "26700", "30000", "30100",
    "30300", "30425", "30400", "30450", "30800", "31000", "31200", "31300", "31400", "31600", "31217",
    "31800", "31900", "32000", "32001", "32300", "32400", "32010", "32020", "32600", "32700", "32900",
    "33099", "33199", "33200", "33300", "33400", "33500", "33700", "33800", "33900", "34000", "34200",
    "32005", "34900", "35000", "36100", "30499", "35200", "34210", "35500", "35700", "36000", "35300",
    "31220", "31260", "31270", "30500", "31205", "31210", "31215", "38100", "38105", "38101", "38106",
    "38107", "38108", "38109", "38110", "38102", "38103", "38104", "31240", "31285", "40600", "40900",
    "41000", "41200", "41300", "41400", "41500", "41700", "41800", "40424", "40425", "40427", "42800",
    "43100", "43200", "43300", "43400", "43500", "43700", "43800", "43900", "44000", "44100", "44800",
    "45110", "45000", "45200", "45300", "45400", "45600", "45700", "46500", "46600", "46800", "46900",
    "47600", "47900", "48400", "48500", "48800",
};

// The codes whose value a method of this copy gives ("$line" + code).
constexpr const char* kMethodCodes[] = {
    "10000", "10019", "10026", "10699", "10700", "10999", "11000", "12399", "12400", "12599", "12600",
    "12700", "13199", "13200", "13499", "13500", "13599", "13699", "13700", "13800", "13899", "13900",
    "14099", "14100", "14299", "14300", "15199", "15300", "15499", "15500", "17600", "17900", "22300",
    "25200", "25900", "26400", "26600", "30800", "31000", "31200", "31205", "31210", "31215", "32005",
    "35200", "35300", "35500", "35700", "36000", "36100", "38100", "38101", "38102", "38103", "38104",
    "38105", "38106", "38107", "38108", "38109", "38110", "43100", "43300", "43400", "43700", "43800",
    "43900", "44000", "44100", "44800", "45000", "45200", "45400", "45600", "45700", "46500", "46600",
    "47600", "47900", "48800",
};

// The schedules whose lines the table reads directly ("(line" + code +
// "," + form + ")"); every other code reads the T1's line.
struct FormCodes {
  const char* form;
  std::initializer_list<const char*> codes;
};
const FormCodes kFieldForms[] = {
    {"S3", {"15800", "15900", "16100", "17400", "17800"}},
    {"S7", {"24500", "24600", "24620", "24640", "24700", "26300", "26700"}},
    {"S9", {"32900", "33300", "33400", "33700", "33900", "34000", "34200", "34210"}},
    {"S11", {"32000", "32001", "32010", "32020", "32700"}},
};

// Types other than whole dollars ("$").
constexpr const char* kCentsCodes[] = {
    "22200", "22215", "22300", "23500", "30800", "31000", "31200", "31205", "31210", "31215", "31217",
    "40424", "40425", "40427", "40600", "41000", "41200", "41400", "41500", "41700", "41800", "42800",
    "43100", "43200", "43400", "43500", "43700", "43800", "44000", "44100", "44800", "45000", "45110",
    "45200", "45300", "45400", "45600", "45700", "46500", "46600", "46900", "47600", "47900", "48400",
    "48500",
};
constexpr const char* kNumberCodes[] = {
    "17900", "25900", "26400", "26600", "30499", "32005", "32010", "32020",
    "38100", "38101", "38102", "38103", "38104", "38105", "48800",
};

// What the lists say of each code, gathered once for the process: the
// table asks of every code, and walking the lists for each of them was most
// of the table's making.
struct CodeIndex {
  std::unordered_set<std::string_view> method;
  std::unordered_map<std::string_view, const char*> type;  // the first list a code is in
  std::unordered_map<std::string_view, const char*> form;  // the last group holding a code
  CodeIndex() {
    method.insert(std::begin(kMethodCodes), std::end(kMethodCodes));
    for (const char* c : kCentsCodes) type.emplace(c, "$/C");
    for (const char* c : kNumberCodes) type.emplace(c, "N");
    for (const FormCodes& f : kFieldForms)
      for (const char* c : f.codes) form[c] = f.form;
  }
};

const CodeIndex& codeIndex() {
  static const CodeIndex index;
  return index;
}

std::string sourceOf(std::string_view code) {
  const CodeIndex& x = codeIndex();
  if (x.method.count(code)) return "$line" + std::string(code);
  const auto f = x.form.find(code);
  const char* form = f == x.form.end() ? "T1" : f->second;
  return "(line" + std::string(code) + "," + form + ")";
}

std::string typeOf(std::string_view code) {
  const CodeIndex& x = codeIndex();
  const auto t = x.type.find(code);
  return t == x.type.end() ? "$" : t->second;
}

// ---------------------------------------------------------- value methods

class FormField;
using Method = std::function<std::string(const FormField&)>;

class FormField : public FormDataSFD {
 public:
  FormField() { declareClassFilingLines(); }
  void add_netfile_fields() override {
    FilingLines::fieldCount = 0;
    for (const char* code : kCodes) {
      if (std::string_view(code) == "26600")
        add_netfile_field(code, typeOf(code), sourceOf(code), "M", "Field 26600 at top of form T1",
                          "foreign_property_yes,T1");
      else
        add_netfile_field(code, typeOf(code), sourceOf(code));
    }
  }
  FilingAnswer accessor(const std::string& name) const override;
  bool form_validate(FieldData&) override { return true; }
};

double sumOf(const FormField& c, const char* field, const char* form) { return c.roundSumValue(field, form); }

// Family 1: an amount as the form holds it.
struct Plain {
  const char* name;
  const char* form;
  const char* field;
};
constexpr Plain kPlain[] = {
    {"line10000", "T90", "line10000"},
    {"line10019", "T90", "line10019"},
    {"line12700", "T1", "line12700"},
};

// Family 2: a line of a pair. Its own amount when it has one; else "1"
// when a partner holds something (a partner is an amount, or the number of
// copies of a form in which a field is set), with the flag that makes the
// condensed return show the line.
struct Partner {
  const char* form;
  const char* field;
  bool count = false;
};
struct PairLine {
  const char* name;
  Partner own;
  std::initializer_list<Partner> partners;
  bool showOnCondensed;
};
constexpr bool kFlag = true, kNoFlag = false;
const Partner kFarmStatements[] = {
    {"T1163", "netfile", true}, {"T1164", "netfile", true}, {"T1273", "netfile", true}, {"T1274", "netfile", true}};
const PairLine kPairs[] = {
    {"line10026", {"T90", "line10026"}, {{"T90", "line14"}, {"T90", "line11"}, {"T90", "line15"}}, kFlag},
    {"line10699", {"S3", "line10699"}, {{"S3", "line10700"}}, kFlag},
    {"line10700", {"S3", "line10700"}, {{"S3", "line10699"}}, kFlag},
    {"line10999", {"S3", "line10999"}, {{"S3", "line11000"}}, kFlag},
    {"line11000", {"S3", "line11000"}, {{"S3", "line10999"}}, kFlag},
    {"line12399", {"S3", "line12399"}, {{"S3", "line12400"}}, kFlag},
    {"line12400", {"S3", "line12400"}, {{"S3", "line12399"}}, kFlag},
    {"line13199", {"S3", "line13199"}, {{"S3", "line13200"}, {"T1170", "line68220"}}, kFlag},
    {"line13200", {"S3", "line13200"}, {{"S3", "line13199"}, {"T1170", "line68220"}}, kFlag},
    {"line13599", {"S3", "line13599"}, {{"S3", "line13800"}}, kFlag},
    {"line13800", {"S3", "line13800"}, {{"S3", "line13599"}}, kFlag},
    {"line15199", {"S3", "line15199"}, {{"S3", "line15300"}, {"T1170", "line68240"}}, kFlag},
    {"line15300", {"S3", "line15300"}, {{"S3", "line15199"}, {"T1170", "line68240"}}, kFlag},
    {"line15499", {"S3", "line15499"}, {{"S3", "line15500"}}, kFlag},
    {"line15500", {"S3", "line15500"}, {{"S3", "line15499"}}, kFlag},
    {"line12599", {"T1", "line12599"}, {{"T1", "line12600"}, {"T776", "netfile", true}}, kNoFlag},
    {"line12600", {"T1", "line12600"}, {{"T1", "line12599"}, {"T776", "netfile", true}}, kNoFlag},
    {"line13499", {"T1", "line13499"}, {{"T1", "line13500"}, {"T2125", "netfile135", true}}, kNoFlag},
    {"line13500", {"T1", "line13500"}, {{"T1", "line13499"}, {"T2125", "netfile135", true}}, kNoFlag},
    {"line13699", {"T1", "line13699"}, {{"T1", "line13700"}, {"T2125", "netfile137", true}}, kNoFlag},
    {"line13700", {"T1", "line13700"}, {{"T1", "line13699"}, {"T2125", "netfile137", true}}, kNoFlag},
    {"line13899", {"T1", "line13899"}, {{"T1", "line13900"}, {"T2125", "netfile139", true}}, kNoFlag},
    {"line13900", {"T1", "line13900"}, {{"T1", "line13899"}, {"T2125", "netfile139", true}}, kNoFlag},
    {"line14099", {"T1", "line14099"}, {{"T1", "line14100"}, kFarmStatements[0], kFarmStatements[1], kFarmStatements[2], kFarmStatements[3]}, kNoFlag},
    {"line14100", {"T1", "line14100"}, {{"T1", "line14099"}, kFarmStatements[0], kFarmStatements[1], kFarmStatements[2], kFarmStatements[3]}, kNoFlag},
    {"line14299", {"T1", "line14299"}, {{"T1", "line14300"}, {"T2121", "netfile", true}}, kNoFlag},
    {"line14300", {"T1", "line14300"}, {{"T1", "line14299"}, {"T2121", "netfile", true}}, kNoFlag},
    {"line17600", {"S3", "line17600"}, {{"T3", "box21", true}, {"T3", "box30", true}, {"T3", "box37", true}}, kNoFlag},
};

std::string pairLine(const PairLine& p) {
  const double own = amount(p.own.field, p.own.form);
  if (own != 0) return money(own);
  for (const Partner& q : p.partners) {
    const double v = q.count ? getFieldCountValue(q.field, q.form) : amount(q.field, q.form);
    if (v == 0) continue;
    if (p.showOnCondensed) condenseFlags().condenseField = true;
    return "1";
  }
  return money(own);
}

// Family 3: a choice, the first set field deciding; "0" when none is set.
struct Answer {
  const char* form;
  const char* field;
  const char* result;
};
struct ChoiceLine {
  const char* name;
  std::initializer_list<Answer> answers;
};
const ChoiceLine kChoices[] = {
    {"line17900", {{"S3", "box1", "1"}, {"S3", "box2", "2"}, {"S3", "box3", "3"}}},
    {"line26600", {{"ID", "foreign_property_yes", "1"}, {"ID", "foreign_property_no", "2"}}},
    {"line25900", {{"S7", "line25900", "1"}}},
    {"line26400", {{"S7", "line26400", "1"}}},
    {"line32005", {{"S11", "line32005", "1"}}},
    {"line48800", {{"APPENDIX", "refundCarry", "1"}}},
};

std::string choice(const ChoiceLine& c) {
  for (const Answer& a : c.answers)
    if (isSet(a.field, a.form)) return a.result;
  return "0";
}

// Family 4: lines that depend on the province of residence.
bool inQuebec() { return engine().currProvince == "QC"; }
std::string t1(const char* field) { return money(amount(field, "T1")); }

// Lines only Quebec residents file, and lines they never file.
struct ProvinceLine {
  const char* name;
  const char* field;  // of the T1
  bool quebecOnly;
};
constexpr ProvinceLine kQuebecLines[] = {
    {"line22300", "line22300", true},   {"line31215", "line31215", true},  {"line43800", "line43800_QC", true},
    {"line31000", "line31000", false},  {"line44800", "line44800", false}, {"line47900", "line47900", false},
};
// Lines a Quebec resident files from the T1's Quebec variant (name + "_QC").
constexpr const char* kQuebecVariants[] = {"line43700", "line44000", "line45000", "line45200",
                                          "line45400", "line45600", "line45700", "line47600"};
// Lines of one jurisdiction's residents only: the T1 line of the name.
struct ResidentLine {
  const char* name;
  const char* province;
};
constexpr ResidentLine kResidentLines[] = {{"line44100", "YT"}, {"line46500", "ON"}};

// 402.39 is the most an employee pays in PPIP premiums in 2019.
constexpr double kMaxPpipPremium = 402.39;

// Family 5: T2209 totals over its copies.
struct T2209Line {
  const char* name;
  const char* field;
  const char* gate;  // a total that must be non-zero, or nullptr
};
constexpr T2209Line kT2209[] = {
    {"line43100", "line43100", nullptr},
    {"line43400", "line43400", nullptr},
    {"line43300", "line43300", "line43100"},
    {"line43900", "line43900", "line43400"},
};

// Family 6: schedule 9 lines, filed only with a total of gifts.
constexpr const char* kS9Lines[] = {"line32900", "line33300", "line33400"};

// Family 7: the spouse amounts of schedule 2.
bool spouseTest() {
  return isSet("married", "ID") || isSet("common_law", "ID") ||
         leadingNumber(FormDataSFD::getStringValue("line55220", "APPENDIX")) == 1;
}

struct SpouseLine {
  const char* name;
  bool timesShare;       // × ID rateS2
  bool provincialToo;    // also when the province's schedule 2 transfers
};
constexpr SpouseLine kSpouseLines[] = {
    {"line35200", true, false}, {"line35300", true, false}, {"line35500", false, true},
    {"line35700", false, true}, {"line36000", false, false},
};

std::string spouseLine(const SpouseLine& s) {
  if (!spouseTest()) return "0";
  if (amount("line10", "S2") == 0 && !(s.provincialToo && getProvS2())) return "0";
  return money(amount(s.name, "S2") * (s.timesShare ? amount("rateS2", "ID") : 1));
}

std::string line36100() {
  if (!spouseTest()) return "0";
  const bool federal = amount("line10", "S2") != 0;
  if (!federal && !getProvS2()) return "0";
  if (const double v = amount("line36100", "S2"); v != 0) return money(v);
  const std::string& province = engine().currProvince;
  if (province.empty()) return "0";
  if (province == "QC" || federal || amount("line58640", province + "428") != 0) {
    condenseFlags().condenseFieldP = true;
    return "1";
  }
  return "0";
}

// Family 8: the Canada workers benefit lines of schedule 6, filed with a benefit.
bool benefitTest() { return amount("line28", "S6") != 0 || amount("line42", "S6") != 0; }
constexpr const char* kS6Choices[] = {"line38100", "line38101", "line38102", "line38103", "line38104", "line38105"};
constexpr const char* kS6Amounts[] = {"line38106", "line38107", "line38109", "line38110", "line4_col1"};

// Family 10: direct deposit, as entered on T1-DD.
std::string depositText(const char* field) { return getFieldValue(field, "T1-DD").text(); }
constexpr const char* kDepositAlways[] = {"line471", "line472", "line473", "line493", "line494", "line495"};
// The account of the deposit itself goes into the 2D barcode only.
constexpr const char* kDepositBarcode[] = {"line460", "line461", "line462"};

const std::unordered_map<std::string, Method>& methodTable() {
  static const std::unordered_map<std::string, Method> table = [] {
    std::unordered_map<std::string, Method> t;
    for (const Plain& p : kPlain) t[p.name] = [&p](const FormField&) { return money(amount(p.field, p.form)); };
    for (const PairLine& p : kPairs) t[p.name] = [&p](const FormField&) { return pairLine(p); };
    for (const ChoiceLine& c : kChoices) t[c.name] = [&c](const FormField&) { return choice(c); };
    for (const ProvinceLine& p : kQuebecLines)
      t[p.name] = [&p](const FormField&) { return inQuebec() == p.quebecOnly ? t1(p.field) : std::string("0"); };
    for (const char* name : kQuebecVariants)
      t[name] = [name](const FormField&) { return inQuebec() ? t1((std::string(name) + "_QC").c_str()) : t1(name); };
    for (const ResidentLine& r : kResidentLines)
      t[r.name] = [&r](const FormField&) {
        return engine().currProvince == r.province ? t1(r.name) : std::string("0");
      };
    t["line30800"] = [](const FormField& c) {
      return !inQuebec() && sumOf(c, "box17", "T4") == 0 ? t1("line30800") : std::string("0");
    };
    t["line31200"] = [](const FormField&) {
      if (!inQuebec() && getFieldSumValue("box55", "T4") != 0) return std::string("0");
      return t1("line31200");
    };
    t["line31205"] = [](const FormField&) {
      if (!inQuebec()) return std::string("0");
      return money(std::min({getRoundSumValue("box55", "T4"), amount("line54388", "S10"), kMaxPpipPremium}));
    };
    t["line31210"] = [](const FormField&) {
      return inQuebec() ? money(std::min(amount("line19", "S10"), kMaxPpipPremium)) : std::string("0");
    };
    t["line46600"] = [](const FormField&) {
      if (engine().currProvince != "ON" || amount("line46500", "T1") == 0) return std::string("0");
      const double v = amount("line46600", "T1");
      return v != 0 ? money(v) : std::string("1");
    };
    for (const T2209Line& l : kT2209)
      t[l.name] = [&l](const FormField& c) {
        if (l.gate && sumOf(c, l.gate, "T2209") == 0) return std::string("0");
        return money(sumOf(c, l.field, "T2209"));
      };
    for (const char* name : kS9Lines)
      t[name] = [name](const FormField&) {
        return amount("line34000", "S9") != 0 ? money(amount(name, "S9")) : std::string("0");
      };
    for (const SpouseLine& s : kSpouseLines) t[s.name] = [&s](const FormField&) { return spouseLine(s); };
    t["line36100"] = [](const FormField&) { return line36100(); };
    for (const char* name : kS6Choices)
      t[name] = [name](const FormField&) {
        if (!benefitTest()) return std::string("0");
        if (isSet((std::string(name) + "_yes").c_str(), "S6")) return std::string("1");
        return isSet((std::string(name) + "_no").c_str(), "S6") ? std::string("2") : std::string("0");
      };
    for (const char* name : kS6Amounts)
      t[name] = [name](const FormField&) { return benefitTest() ? money(amount(name, "S6")) : std::string("0"); };
    t["line38108"] = [](const FormField&) {
      if (!benefitTest()) return std::string("0");
      const double v = amount("line38108", "S6");
      if (v != 0) return money(v);
      if (!isSet("line38101_yes", "S6")) return money(0);
      condenseFlags().condenseFieldP = true;
      return std::string("1");
    };
    t["line25200"] = [](const FormField&) {
      const double v = amount("line25200", "T1") - amount("line11500_1", "APPENDIX") -
                       amount("line11500_1_1", "APPENDIX") - amount("line23200_1", "APPENDIX") -
                       amount("restrictFarm_thisyear", "LOSS") - amount("farm_thisyear", "LOSS");
      return money(std::max(v, 0.0));
    };
    for (const char* name : kDepositAlways) t[name] = [name](const FormField&) { return depositText(name); };
    for (const char* name : kDepositBarcode)
      t[name] = [name](const FormField&) { return thisWorkBook().in2D ? depositText(name) : std::string(); };
    t["line492"] = [](const FormField&) {
      return depositText("line492_same_CCTB_account").empty() ? std::string() : std::string("1");
    };
    return t;
  }();
  return table;
}

FilingAnswer FormField::accessor(const std::string& name) const {
  if (name == "getProvS2") return FilingAnswer::ofYesNo(getProvS2());
  const auto& t = methodTable();
  const auto it = t.find(name);
  if (it == t.end()) return {};
  return FilingAnswer::ofText(it->second(*this));
}

class FormFields : public FormTypeOf<FormField> {
 public:
  FormFields() : FormTypeOf("Field") {}
  void add_formData() override {
    FormBase::add_formData();
    calculationInited = true;
  }
};

}  // namespace

LEDGER_FORM_FACTORY(FormFields)

}  // namespace ledger
