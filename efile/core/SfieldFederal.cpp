// The federal lines of "Sfield" from T1212, T691 (minimum tax), T778, T1032
// (pension splitting), T936, T1170, T1206 and the appendix: each applies
// when its threshold line holds something, and four minimum tax lines
// report the marker 1 where T691 holds nothing for them.
#include <initializer_list>
#include <string>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/model/Couple.h"
#include "engine/model/Engine.h"
#include "engine/model/Text.h"
#include "print/core/Condense.h"

namespace ledger::sfield {

namespace {

using filing::amount;
using filing::money;

// A line of the same name on its form, filed when one of its thresholds
// (fields of one form) is not zero, or always where there is none.
struct ThresholdLine {
  std::initializer_list<const char*> names;
  const char* form;
  const char* thresholdForm;
  std::initializer_list<const char*> thresholds;
};
const ThresholdLine kThresholdLines[] = {
    {{"line67870", "line67880", "line67930"}, "T691", "T691", {"line98"}},
    {{"line67890"}, "T691", nullptr, {}},
    {{"line67920"}, "T691", "T1", {"line25100"}},
    {{"line67950", "line67954", "line67960", "line67980", "line67990"}, "T778", "T1", {"line21400"}},
    {{"line68110"}, "T936", "T1", {"line13000"}},
    {{"line68330", "line68340", "line68360", "line68370"}, "T1206", nullptr, {}},
    {{"line68380"}, "T1206", "T1206", {"line68370"}},
    {{"line65210"}, "T1212", "S3", {"line13199", "line13200"}},
    {{"line68080"}, "T936", "T1", {"line14100", "line14300", "line23200"}},
    {{"line68100"}, "T936", "T1", {"line11400", "line11500", "line13000", "line14100", "line14300", "line25100"}},
};

bool anyNonZero(const char* form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (amount(f, form) != 0) return true;
  return false;
}
double t1(const char* field) { return amount(field, "T1"); }
double t691(const char* field) { return amount(field, "T691"); }

std::string markerP() {
  condenseFlags().condenseFieldP = true;
  return "1";
}
bool otherDeductionsDiffer() { return t1("line23200") != amount("line23200_23", "APPENDIX"); }

// Pension splitting: a receiving spouse reports the other return's T1032.
const char* const kSplitLines[] = {"line68020", "line68025", "line68026", "line68030", "line68040", "line68050"};
std::string splitLine(const char* line) {
  double v = 0;
  if (t1("line11600") != 0)
    v = FormDataSFD::getRoundValue(line, "T1032", "0", format("%i", getSpouse()));
  else if (amount("lineG", "T1032") == 0)
    return "0";
  else
    v = amount(line, "T1032");
  return std::string(line) == "line68030" ? format("%.0f", v) : money(v);
}

// Gifts of property on T1170: the zero member of a pair is shown beside its partner.
struct GiftPair {
  const char* line;
  const char* partner;
};
constexpr GiftPair kGiftPairs[] = {
    {"line68220", "line68230"}, {"line68230", "line68220"}, {"line68240", "line68250"}, {"line68250", "line68240"}};

}  // namespace

void addFederalLines(Methods& t) {
  for (const ThresholdLine& l : kThresholdLines)
    for (const char* name : l.names)
      t[name] = [&l, name](const FormDataSFD&) {
        if (l.thresholdForm && !anyNonZero(l.thresholdForm, l.thresholds)) return std::string("0");
        return money(amount(name, l.form));
      };
  t["line68200"] = [](const FormDataSFD&) {
    return engine().currProvince == "QC" ? money(amount("line68200", "APPENDIX")) : std::string("0");
  };
  for (const char* line : kSplitLines) t[line] = [line](const FormDataSFD&) { return splitLine(line); };
  for (const GiftPair& p : kGiftPairs)
    t[p.line] = [&p](const FormDataSFD&) {
      const double own = amount(p.line, "T1170");
      if (own == 0 && amount(p.partner, "T1170") != 0) {
        condenseFlags().condenseField = true;
        return std::string("0");
      }
      return money(own);
    };

  t["line67820"] = [](const FormDataSFD&) {
    if (t1("line22100") == 0 && t1("line23200") == 0) return std::string("0");
    if (const double v = t691("line67820"); v != 0) return money(v);
    if (t691("line2") != 0) return std::string("0");
    if (otherDeductionsDiffer() || t1("line22100") != 0) return markerP();
    return std::string("0");
  };
  t["line67830"] = [](const FormDataSFD&) {
    condenseFlags().condenseFieldP = true;
    if (t1("line12600") < 0 || (t1("line12599") != 0 && t1("line12600") == 0) ||
        (t691("line5") != 0 && t691("line67830") == 0))
      return std::string("1");
    return money(t691("line67830"));
  };
  t["line67840"] = [](const FormDataSFD&) {
    if (const double v = t691("line67840"); v != 0) return money(v);
    if (t1("line12200") < 0 || (amount("line55070", "APPENDIX") > 0 && t1("line14100") < 0) || t1("line22100") != 0)
      return markerP();
    return std::string("0");
  };
  t["line67860"] = [](const FormDataSFD&) {
    if (t1("line22100") == 0 && t1("line22400") == 0 && t1("line23200") == 0) return std::string("0");
    if (const double v = t691("line67860"); v != 0) return money(v);
    if (t691("line14") != 0) return std::string("1");
    if (otherDeductionsDiffer() || t1("line22100") != 0 || t1("line22400") != 0) return markerP();
    return std::string("0");
  };
}

}  // namespace ledger::sfield
