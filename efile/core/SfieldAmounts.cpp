// The amount lines of "Sfield" read or totalled from slips, schedules and
// other forms, each with the condition under which it applies, and the
// foreign tax chart of T2209 read country by country.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "efile/core/FilingValues.h"
#include "efile/core/SfieldMethods.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

namespace ledger::sfield {

namespace {

using filing::amount;
using filing::money;

// 53,100 is the maximum insurable earnings of 2019.
constexpr double kMaxInsurableEarnings = 53100;

// A term of a line's amount: a field of copy 0 of a form, or its total over
// the copies.
struct Term {
  const char* form;
  const char* field;
  // A term that leaves this out reads copy 0 alone, so one line can mix both kinds: "line54950"
  // totals T2042, T1164 and T1274 over their copies but takes T1163 and T1273 from copy 0.
  bool total = false;
};
double valueOf(const FormDataSFD& c, std::initializer_list<Term> terms) {
  double v = 0;
  for (const Term& t : terms) v += t.total ? sum(c, t.field, t.form) : amount(t.field, t.form);
  return v;
}
constexpr bool kTotal = true;

// Lines that apply whatever the return holds.
struct AmountLine {
  const char* name;
  std::initializer_list<Term> terms;
};
// This table and the two after it must keep static storage, because the methods registered from
// them hold references to their rows and read the terms at each call.
const AmountLine kAmounts[] = {
    {"line53450", {{"T4", "line53450", kTotal}, {"T4A", "line53450", kTotal}, {"T4RIF", "line53450", kTotal},
                   {"APPENDIX", "line53450", kTotal}}},
    {"line53470", {{"T4", "line53470", kTotal}, {"APPENDIX", "line53470"}}},
    {"line53510", {{"T4A(OAS)", "box20", kTotal}, {"APPENDIX", "line23200_11"}}},
    {"line54790", {{"T4E", "box30", kTotal}, {"APPENDIX", "line23200_21"}}},
    {"line54950", {{"T2042", "line54950", kTotal}, {"T1163", "line54950"}, {"T1164", "line54950", kTotal},
                   {"T1273", "line54950"}, {"T1274", "line54950", kTotal}}},
    {"line55660", {{"T4A(P)", "box14", kTotal}}},
    {"line58750", {{"RC383", "line58750"}}},
    {"line58810", {{"RC383", "line58810"}}},
};

// Lines of one province's residents only ("" in `province`: anywhere but Quebec).
struct ProvinceLine {
  const char* name;
  const char* province;
  std::initializer_list<Term> terms;
};
const ProvinceLine kProvinceLines[] = {
    {"line53080", "BC", {{"APPENDIX", "BCLoggingTax"}}},
    {"line53350", "BC", {{"APPENDIX", "BCLoggingIncome"}}},
    {"line53210", "QC", {{"APPENDIX", "QCLoggingTax"}}},
    {"line53670", "QC", {{"APPENDIX", "QCLoggingIncome"}}},
    {"line53490", "", {{"RL-1", "line53490", kTotal}}},
    {"line53500", "", {{"RL-1", "line53500", kTotal}}},
};

// Lines that apply when one of the gate's fields is not zero.
struct GatedLine {
  const char* name;
  const char* gateForm;
  // All gate fields are read from the one gate form, while the terms may come from other forms:
  // "line53540" is gated by T1 but totals T5013.
  std::initializer_list<const char*> gate;
  std::initializer_list<Term> terms;
};
const GatedLine kGatedLines[] = {
    {"line53540", "T1", {"line12200", "line12600"}, {{"T5013", "box108", kTotal}}},
    {"line53550", "T1", {"line31217"},
     {{"T2125", "line13500fromT4", kTotal}, {"T2125", "line13900fromT4", kTotal}, {"T2125", "line13700fromT4", kTotal},
      {"T2121", "line14300fromT4", kTotal}}},
    {"line54493", "S13", {"line9"}, {{"S13", "line54493"}}},
    {"line54494", "S13", {"line9"}, {{"S13", "line54494"}}},
    {"line55300", "T1", {"line21400"}, {{"T778", "line55300"}}},
    {"line67910", "T1", {"line24900"}, {{"T691", "line67910"}}},
    {"line67914", "T1", {"line24900"}, {{"T691", "line67914"}}},
    {"line67918", "T1", {"line24900"}, {{"T691", "line67918"}}},
};

bool anyNonZero(const char* form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (amount(f, form) != 0) return true;
  return false;
}
double atLeastZero(double v) { return std::max(v, 0.0); }

// An entry into Canada this year: the amount, or 1.00 where there is none.
std::string entryAmount(const char* line) {
  // A month or day that rounds to zero counts as no entry, so both must be filled in before the
  // line applies.
  if (std::round(amount("entry_month", "ID")) == 0 || std::round(amount("entry_day", "ID")) == 0) return "0";
  const double v = amount(line, "APPENDIX");
  // A negative amount is treated like a missing one: -250 gives 1, while 250 is kept.
  return money(v <= 0 ? 1 : v);
}

// 1 with any partnership slip, 2 when one without a tax shelter number
// carries an income box; without T5013 slips, the appendix says which.
std::string line53300() {
  if (amount("line12200", "T1") == 0) return "0";
  if (!formUsed("T5013")) return amount("line12200_2", "APPENDIX") != 0 ? "2" : "1";
  // Stays 0, and is returned as "0", when the current return yields no T5013 form or the form has
  // no copies.
  int result = 0;
  if (const FormBase* t = engine().current().form("T5013"))
    for (std::size_t i = 0; i < t->formDatas.size(); ++i) {
      const std::string copy = std::to_string(i);
      bool income = false;
      for (const char* box : {"box101", "box102", "box103", "box104", "box116", "box120", "box122", "box124", "box126"})
        income = income || FormDataSFD::getRoundValue(box, "T5013", copy) != 0;
      const bool shelter = !FormDataSFD::getStringValue("tax_shelter_id", "T5013", copy).empty();
      // Once a copy has set 2, the maximum keeps it for the rest. With a sheltered slip with
      // income, an unsheltered one with income and an unsheltered one without, the result goes 1,
      // 2, 2.
      result = !shelter && income ? 2 : std::max(result, 1);
    }
  return std::to_string(result);
}

// An amount from T936, or "1" when only a T3 slip shows the line exists.
std::string t3Marker(const char* line) {
  const double v = amount(line, "T936");
  // The slips are looked at only for an amount of exactly zero; a negative one is reported as it
  // stands.
  if (v == 0)
    for (const char* box : {"box21", "box30", "box37"})
      if (getFieldCountValue(box, "T3") != 0) return "1";
  return money(v);
}

}  // namespace

// Finds the k-th filled row of the five, counting from 1, and returns its result column. With rows
// 0, 2 and 3 filled, k = 2 gives row 2. A k below 1 or beyond the filled rows gives a zero amount.
std::string chartEntry(const FormDataSFD& c, const ChartEntry& chart, int k) {
  int n = 0;
  for (int row = 0; row < 5 && k >= 1; ++row) {
    const std::string r = std::to_string(row);
    // A row needs both columns to count. Skipping it before n advances moves the later rows up, so
    // the entries have no gaps.
    if (sum(c, (chart.first + r).c_str(), "T2209") == 0 || sum(c, (chart.second + r).c_str(), "T2209") == 0) continue;
    if (++n == k) return money(sum(c, (chart.result + r).c_str(), "T2209"));
  }
  return money(0);
}

void addAmountLines(Methods& t) {
  for (const AmountLine& l : kAmounts) t[l.name] = [&l](const FormDataSFD& c) { return money(valueOf(c, l.terms)); };
  for (const ProvinceLine& l : kProvinceLines)
    t[l.name] = [&l](const FormDataSFD& c) {
      // The residence is tested when the line is asked for, not when it is registered, so the
      // result follows the current province.
      const bool applies = *l.province ? engine().currProvince == l.province : !inQuebec();
      return applies ? money(valueOf(c, l.terms)) : std::string("0");
    };
  for (const GatedLine& l : kGatedLines)
    t[l.name] = [&l](const FormDataSFD& c) {
      return anyNonZero(l.gateForm, l.gate) ? money(valueOf(c, l.terms)) : std::string("0");
    };
  t["line53440"] = [](const FormDataSFD& c) {
    const FieldData* own = c.field("line53440");
    const double beforeSplit = own ? roundValueOf(own).num() : 0;
    // The split rate is a fraction and reduces only the copy's own amount; the appendix and T4RSP
    // amounts are added whole. With 10,000 at a rate of 0.5 and 300 from T4RSP the line is 5,300.
    // A copy without the field still reports the added amounts.
    return money(beforeSplit * (1 - getFieldValue("split_rate", "T1032").num()) + amount("line53440", "APPENDIX") +
                 sum(c, "box18", "T4RSP") + sum(c, "line12900", "T4RSP"));
  };
  t["line54960"] = [](const FormDataSFD&) {
    // The loss is used only up to the income: 8,000 against 3,000 gives 3,000, and a negative
    // income gives 0.
    return money(atLeastZero(std::min(amount("restrictFarm_thisyear", "LOSS"), amount("line14100", "T1"))));
  };
  t["line55080"] = [](const FormDataSFD& c) {
    // The total over the S7 copies is compared with copy 0's own line, and only an excess is
    // reported: 1,200 against 900 gives 300, 900 against 1,200 gives 0.
    return money(atLeastZero(sum(c, "line24600_1", "S7") - amount("line24600", "S7")));
  };
  t["line55110"] = [](const FormDataSFD& c) {
    return money(atLeastZero(sum(c, "line24620_1", "S7") - amount("line24620", "S7")));
  };
  // Takes the largest value among the slips, not their total, and so does the next line.
  t["line55400"] = [](const FormDataSFD&) { return money(getFieldMaxValue("box23", "T4A(P)")); };
  t["line55550"] = [](const FormDataSFD&) { return money(getFieldMaxValue("box21", "T4A(P)")); };
  t["line55890"] = [](const FormDataSFD&) {
    if (engine().currProvince != "NL" || amount("line31", "T1206") == 0) return std::string("0");
    // The smaller of the two is not held at zero here, so a negative one passes through.
    return money(std::min(amount("line41NL", "T1206"), amount("line41", "T1206")));
  };
  t["line55320"] = [](const FormDataSFD&) {
    if (!anyNonZero("T1", {"line45200", "line45300"})) return std::string("0");
    double selfEmployment = 0;
    for (const char* line : {"line13500", "line13700", "line13900", "line14100", "line14300"})
      selfEmployment += atLeastZero(amount(line, "T1"));
    return money(atLeastZero(amount("line5_col1", "S6") - selfEmployment));
  };
  t["line52920"] = [](const FormDataSFD&) { return entryAmount("line52920"); };
  t["line52930"] = [](const FormDataSFD&) { return entryAmount("line52930"); };
  t["line53300"] = [](const FormDataSFD&) { return line53300(); };
  t["line54780"] = [](const FormDataSFD& c) {
    const double s = sum(c, "line54780", "T4");
    // An indicator replaces a zero total only when there is box 14 income and either box 18 holds
    // a premium or a slip is marked exempt; otherwise the zero is reported as an amount.
    if (sum(c, "box14_1", "T4") != 0 && s == 0 &&
        (sum(c, "box18", "T4") > 0 || getFieldCountValue("EI_exempt", "T4") != 0))
      return std::string("1");
    // The ceiling applies to the total of all slips, not to each: two slips of 30,000 give 53,100.
    return money(std::min(s, kMaxInsurableEarnings));
  };
  t["line68140"] = [](const FormDataSFD&) { return t3Marker("line68140"); };
  t["line68150"] = [](const FormDataSFD&) { return t3Marker("line68150"); };
}

}  // namespace ledger::sfield
