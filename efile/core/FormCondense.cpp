// Form "Condense": the line numbers whose condensed-T1 value differs from
// their filing value or that have no filing row: the contribution lines in
// their Schedule 8 and RC381 variants, T1 amounts and totals, the jurisdiction
// lines, the loss carry-back date and two indicators. The condensed T1
// looks a number up here before "Field" and "Sfield".
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"

namespace ledger {

namespace {

using filing::amount;
using filing::money;

// The contribution lines, each with a row per variant, S8 first.
struct Contribution {
  const char* code;
  const char* type;
};
constexpr Contribution kContributions[] = {
    {"50371", "$"}, {"50372", "M"}, {"50373", "$"}, {"50374", "M"}, {"50399", "$"},
    {"50330", "$/C"}, {"50340", "$/C"},
};
constexpr Contribution kLateContributions[] = {{"50329", "$"}, {"50339", "$"}};

// The T1's whole-dollar lines whose filing value is not the amount the T1
// shows: a rounded amount, or "1" for a pair's zero line.
constexpr const char* kT1AsHeld[] = {"12599", "12600", "12700", "13499", "13500", "13699", "13700",
                                     "13899", "13900", "14099", "14100", "14299", "14300", "25200"};

// Lines only a Quebec resident's T1 holds, on its Quebec rows ("_QC"),
// which the T1 works out whatever the province.
constexpr const char* kQuebecRows[] = {"43900", "45100"};

// The jurisdiction of residence lines.
struct Jurisdiction {
  const char* code;
  const char* province;
};
constexpr Jurisdiction kJurisdictions[] = {
    {"56000", "NL"}, {"56010", "PE"}, {"56020", "NS"}, {"56030", "NB"}, {"56050", "ON"}, {"56060", "MB"},
    {"56070", "SK"}, {"56080", "AB"}, {"56090", "BC"}, {"56100", "NT"}, {"56110", "YT"}, {"56140", "NU"},
};

const FormDataSFD* sfieldCopy() {
  const FormBase* t = engine().current().form("Sfield");
  return t ? dynamic_cast<const FormDataSFD*>(t->copy(0)) : nullptr;
}
std::string sfieldLine(const std::string& name) {
  const FormDataSFD* c = sfieldCopy();
  return c ? sfield::call(*c, name) : std::string("0");
}
bool rc381() { return amount("RC381", "S8") == 1; }

// Whether the minimum tax form carries anything.
std::string line67900() {
  auto t691 = [](const char* f) { return amount(f, "T691"); };
  if (t691("line67820") != 0) return "1";
  if (const double v = t691("line67830"); v != 0 && v != 1) return "1";
  for (const char* f : {"line67840", "line67860", "line67880", "line67890", "line67870", "line67910", "line67914",
                        "line67918", "line67930"})
    if (t691(f) != 0) return "1";
  // Line 67830 of 1 is the marker that its lines exist, which says nothing
  // of the minimum tax, as on T691 itself.
  for (const char* m : {"line67820", "line67830", "line67840", "line67860"}) {
    const double v = leadingNumber(sfieldLine(m));
    if (v != 0 && !(v == 1 && std::string_view(m) == "line67830")) return "1";
  }
  return "0";
}

class FormCondense : public FormDataSFD {
 public:
  FormCondense() { declareClassFilingLines(); }
  void add_netfile_fields() override {
    FilingLines::fieldCount = 0;
    for (const char* code : {"30800", "31000", "31200"}) add_netfile_field(code, "$/C", "(line" + std::string(code) + ",T1)");
    add_netfile_field("14700", "$", "(line14700,T1)");
    add_netfile_field("23600", "$", "(line23600,T1)");
    // Lines the filing reports in whole dollars, or as the marker "1" of a
    // statement beside a zero line, printed as the T1 holds them: to the
    // cent, so that the sheet adds up to the totals printed beside them.
    for (const char* code : kT1AsHeld) add_netfile_field(code, "$", "(line" + std::string(code) + ",T1)");
    add_netfile_field("46600", "$/C", "(line46600,T1)");
    // The totals and lines the condensed T1 prints that are not filed lines.
    for (const char* code : {"23300", "23400", "25700", "40400", "40500", "41600", "42000", "42100", "42120",
                             "42200", "42900", "48200"})
      add_netfile_field(code, "$/C", "(line" + std::string(code) + ",T1)");
    // A Quebec resident's lines after the tax transfer, kept on the T1's
    // Quebec rows.
    for (const char* code : kQuebecRows) add_netfile_field(code, "$/C", "$line" + std::string(code));
    auto variants = [this](const Contribution& c) {
      for (const char* v : {"_S8", "_RC381"})
        add_netfile_field(c.code + std::string(v), c.type, "$line" + std::string(c.code) + v);
    };
    for (const Contribution& c : kContributions) variants(c);
    add_netfile_field("54780", "N", "$line54780");
    for (const Contribution& c : kLateContributions) variants(c);
    for (const Jurisdiction& j : kJurisdictions) add_netfile_field(j.code, "N", "$line" + std::string(j.code));
    for (const char* code : {"66550", "67900", "68130"}) add_netfile_field(code, "N", "$line" + std::string(code));
  }
  FilingAnswer accessor(const std::string& name) const override;
  bool form_validate(FieldData&) override { return true; }
};

using Methods = std::unordered_map<std::string, std::function<std::string()>>;

const Methods& methodTable() {
  static const Methods table = [] {
    Methods t;
    // Each contribution line is filed under the schedule in use, "0" under the other.
    auto variants = [&t](const Contribution& c) {
      const std::string line = "line" + std::string(c.code);
      t[line + "_S8"] = [line] { return rc381() ? std::string("0") : sfieldLine(line); };
      t[line + "_RC381"] = [line] { return rc381() ? sfieldLine(line) : std::string("0"); };
    };
    for (const Contribution& c : kContributions) variants(c);
    for (const Contribution& c : kLateContributions) variants(c);
    for (const Jurisdiction& j : kJurisdictions)
      t["line" + std::string(j.code)] = [&j] {
        if (engine().currProvince != j.province || FormDataSFD::getStringValue("self_employ_province", "ID") == "MJ")
          return std::string("0");
        condenseFlags().condenseField = true;
        return std::string("1");
      };
    for (const char* code : kQuebecRows)
      t["line" + std::string(code)] = [row = "line" + std::string(code) + "_QC"] {
        return engine().currProvince == "QC" ? money(amount(row.c_str(), "T1")) : std::string("0");
      };
    t["line54780"] = [] { return amount("line9", "S13") != 0 ? money(amount("line54780", "S13")) : std::string("0"); };
    t["line66550"] = [] {
      return format("%04.0f%02.0f%02.0f", amount("line66550_year", "T1A"), amount("line66550_month", "T1A"),
                    amount("line66550_day", "T1A"));
    };
    t["line67900"] = line67900;
    t["line68130"] = [] {
      for (const char* f : {"line68080", "line68100", "line68110", "line68140", "line68150"})
        if (amount(f, "T936") != 0) return std::string("1");
      return std::string("0");
    };
    return t;
  }();
  return table;
}

FilingAnswer FormCondense::accessor(const std::string& name) const {
  const auto& t = methodTable();
  const auto it = t.find(name);
  return it == t.end() ? FilingAnswer{} : FilingAnswer::ofText(it->second());
}

class FormCondenses : public FormTypeOf<FormCondense> {
 public:
  FormCondenses() : FormTypeOf("Condense") {}
  void add_formData() override {
    FormBase::add_formData();
    calculationInited = true;
  }
};

}  // namespace

LEDGER_FORM_FACTORY(FormCondenses)

}  // namespace ledger
