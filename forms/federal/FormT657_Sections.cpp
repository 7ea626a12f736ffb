// Form T657, the questions and the twelve deduction sections a to l. Each
// section works out the deduction under one lifetime limit: the limit less
// what the earlier sections deducted and less the deductions of other years
// (chart 2), held to half of the section's gains, plus the earlier
// deductions. Sections a, b, c, e, g, i and k have limits of their own;
// sections d, f, h, j and l share the farm and fishing limit of $500,000 and
// apply only when the section before them used up its room. Every section
// is a row of one table, worked by the same lines.
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Text.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/federal/FormT657.h"

namespace ledger {

using namespace lines;

namespace {

// The farm and fishing property limit of the shared sections: half of $1,000,000.
constexpr double kFarmLimit = 500000;

// What a section with a limit of its own subtracts of the earlier sections:
// the total of the latest one answered, or the totals of all of them.
enum class Earlier { None, Latest, Sum };

// A gains line: a line of schedule 3 or of form T2017 ("FORM+line"), less
// the amount entered in `adjustment` when there is one.
struct GainLine {
  const char* field = nullptr;
  const char* source = nullptr;
  const char* adjustment = nullptr;
};

struct Section {
  char letter;
  bool farm;     // shares the farm and fishing limit
  double limit;  // its own limit; kFarmLimit for the shared ones
  const char* yes;
  const char* no;
  const char* limitLine;
  const char* replacement;  // an entered amount used instead of chart 2 (none for k and l)
  const char* chartAmount;
  const char* roomBefore;
  const char* room;
  std::array<GainLine, 5> gains;
  const char* gainsTotal;  // the gains added up, never below 0 (none: the one gains line)
  const char* gainsHalf;
  const char* lesser;      // the lesser of the room and the gains (none for a)
  const char* earlier;     // own limit: the earlier deductions; shared: the section before's total
  Earlier rule;
  const char* sum;  // shared: the lesser line plus the total before (none for l)
  const char* total;
  const char* cap;  // an entered amount the total may not exceed (an entered 0 counts)
  // Section l: its conditions hold on equality, and its limit is what the
  // section before left, not what it deducted.
  bool fromRoomBefore = false;
};

constexpr std::size_t kSectionCount = 12;

constexpr Section kSections[kSectionCount] = {
    {'a', false, 375000, "part3a_yes", "part3a_no", "line32", "line33_1", "line33", "line34_1", "line34",
     {{{"line35", "T2017+lineA", "line35_1"}, {"line36", "T2017+lineD", "line36_1"}}},
     "line37_1", "line37", nullptr, nullptr, Earlier::None, nullptr, "line38", "line38_1"},
    {'b', false, 400000, "part3b_yes", "part3b_no", "line39", "line40_1", "line40", "line41_1", "line41",
     {{{"line42", "T2017+lineA", "line42_1"}, {"line43", "T2017+lineD", "line43_1"}}},
     "line44_1", "line44", "line45", "line46", Earlier::Latest, nullptr, "line47", "line47_1"},
    {'c', false, 406800, "part3c_yes", "part3c_no", "line48", "line49_1", "line49", "line50_1", "line50",
     {{{"line51", "T2017+lineC", "line51_1"}, {"line52", "T2017+lineD", "line52_1"}}},
     "line53_1", "line53", "line54", "line55", Earlier::Latest, nullptr, "line56", "line56_1"},
    {'d', true, kFarmLimit, "part3d_yes", "part3d_no", "line57", "line58_1", "line58", "line59_1", "line59",
     {{{"line60_1", "T2017+lineB", "line60_2"}}},
     nullptr, "line60", "line61", "line62", Earlier::None, "line63", "line64", "line64_1"},
    {'e', false, 412088, "part3e_yes", "part3e_no", "line65", "line66_1", "line66", "line67_1", "line67",
     {{{"line68", "T2017+lineB", "line68_1"}, {"line69", "T2017+lineD", "line69_1"}}},
     "line70_1", "line70", "line71", "line72", Earlier::Latest, nullptr, "line73", "line73_1"},
    {'f', true, kFarmLimit, "part3f_yes", "part3f_no", "line74", "line75_1", "line75", "line76_1", "line76",
     {{{"line77_1", "T2017+lineB", "line77_2"}}},
     nullptr, "line77", "line78", "line79", Earlier::None, "line80", "line81", "line81_1"},
    {'g', false, 417858, "part3g_yes", "part3g_no", "line82", "line83_1", "line83", "line84_1", "line84",
     {{{"line85", "T2017+lineB", "line85_1"}, {"line86", "T2017+lineD", "line86_1"}}},
     "line87_1", "line87", "line88", "line89", Earlier::Sum, nullptr, "line90", "line90_1"},
    {'h', true, kFarmLimit, "part3h_yes", "part3h_no", "line91", "line92_1", "line92", "line93_1", "line93",
     {{{"line94_1", "T2017+lineB", "line94_2"}}},
     nullptr, "line94", "line95", "line96", Earlier::None, "line97", "line98", "line98_1"},
    {'i', false, 424126, "part3i_yes", "part3i_no", "line99", "line100_1", "line100", "line101_1", "line101",
     {{{"line102", "T2017+lineB", "line102_1"}, {"line103", "T2017+lineD", "line103_1"}}},
     "line104_1", "line104", "line105", "line106", Earlier::Sum, nullptr, "line107", "line107_1"},
    {'j', true, kFarmLimit, "part3j_yes", "part3j_no", "line108", "line109_1", "line109", "line110_1", "line110",
     {{{"line111_1", "T2017+lineB", "line111_2"}}},
     nullptr, "line111", "line112", "line113", Earlier::None, "line114", "line115", "line115_1"},
    // Half of the 2019 lifetime limit of $866,912.
    {'k', false, 433456, "part3k_yes", "part3k_no", "line116", nullptr, "line117", "line118_1", "line118",
     {{{"line119_0", "S3+line10700"},
       {"line119_1", "S3+line11000"},
       {"line119_2", "S3+line12400"},
       {"line119_3", "T2017+lineB", "line119_11"},
       {"line119_4", "T2017+lineD", "line119_12"}}},
     "line119_5", "line119", "line120", "line121", Earlier::Latest, nullptr, "line122", "line122_1"},
    {'l', true, kFarmLimit, "part3l_yes", "part3l_no", "line123", nullptr, "line124", "line125_1", "line125",
     {{{"line126_1", "S3+line11000"}, {"line126_2", "S3+line12400"}, {"line126_3", "T2017+lineB", "line126_11"}}},
     "line126_5", "line126", "line127", "line128", Earlier::None, nullptr, "line129", "line129_1", true},
};

std::size_t gainCount(const Section& s) {
  std::size_t n = 0;
  while (n < s.gains.size() && s.gains[n].field) ++n;
  return n;
}

// The line number a label leads with: "39" of "line39", none for the
// working lines ("line41_1").
std::string lineNumber(const char* name) {
  std::string n = std::string(name).substr(4);
  return n.find('_') == std::string::npos ? n : std::string();
}

// "line B of form T2017", "line 10700 of schedule 3"
std::string sourceWording(const char* key) {
  const std::string k = key;
  const std::size_t plus = k.find('+');
  const std::string form = k.substr(0, plus);
  std::string line = k.substr(plus + 5);
  return "line " + line + (form == "S3" ? " of schedule 3" : " of form " + form);
}

std::string dollars(double amount) {
  std::string digits = std::to_string(static_cast<long long>(amount));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return "$" + digits;
}

// The rows of pages 2 to 14, made once for the process with their wording.
struct SectionRows {
  std::deque<std::string> texts;
  std::array<BoxGroup, kSectionCount> questions{};
  std::vector<FieldSpec> rows;

  const char* keep(std::string s) { return texts.emplace_back(std::move(s)).c_str(); }
  void add(const char* name, int page, const std::string& wording, const char* heading = nullptr) {
    const std::string number = lineNumber(name);
    FieldSpec row = rows::money(name, page, keep(number.empty() ? wording : number + " " + wording));
    if (heading) row = row.under(heading);
    rows.push_back(row);
  }

  SectionRows() {
    for (std::size_t i = 0; i < kSectionCount; ++i) {
      const Section& s = kSections[i];
      const std::string title = format("Section %c (limit %s)", s.letter, dollars(s.limit).c_str());
      questions[i].question = keep(format("Does section %c (limit %s) apply to you?", s.letter, dollars(s.limit).c_str()));
      FieldSpec yes = rows::box(s.yes, 2, keep(title + " applies to you: yes")).answers(questions[i], "Yes");
      if (i == 0) yes = yes.under("Sections that apply to you");
      rows.push_back(yes);
      rows.push_back(rows::box(s.no, 2, keep(title + " applies to you: no")).answers(questions[i], "No"));
    }
    for (std::size_t i = 0; i < kSectionCount; ++i) addSection(i);
  }

  void addSection(std::size_t i) {
    const Section& s = kSections[i];
    const int page = static_cast<int>(i) + 3;
    const std::string limit = lineNumber(s.limitLine), chart = lineNumber(s.chartAmount);
    std::string limitWording;
    if (!s.farm) {
      limitWording = i == 0 ? "Limit of " + dollars(s.limit)
                            : dollars(s.limit) + " minus the deductions of the earlier sections";
    } else {
      const Section& before = kSections[i - 1];
      limitWording = dollars(s.limit) + " minus line " +
                     lineNumber(s.fromRoomBefore ? before.room : before.total) + ", when lines 14, 31 and " +
                     lineNumber(before.total) + (s.fromRoomBefore ? " each reach line " : " each exceed line ") +
                     lineNumber(before.room);
    }
    const std::string heading = format("Section %c - capital gains deduction within %s%s", s.letter,
                                       dollars(s.limit).c_str(), s.farm ? " (farm or fishing property)" : "");
    add(s.limitLine, page, limitWording, keep(heading));
    if (s.replacement) add(s.replacement, page, "Amount you use instead of line k of chart 2 (if not 0)");
    add(s.chartAmount, page, "Amount from line k of chart 2, or the amount you use instead");
    add(s.roomBefore, page, "Line " + limit + " minus line " + chart);
    add(s.room, page, "Line " + limit + " minus line " + chart + " (if negative, enter 0)");

    const std::size_t n = gainCount(s);
    auto gainLine = [&](const GainLine& g) {
      add(g.field, page, g.adjustment ? "Amount from " + sourceWording(g.source) + " minus the adjustment"
                                      : "Amount from " + sourceWording(g.source));
    };
    auto adjustment = [&](const GainLine& g) {
      add(g.adjustment, page, "Adjustment to " + sourceWording(g.source));
    };
    const std::string half = lineNumber(s.gainsHalf);
    const std::string halfWording = "Gains x 1/2 (if negative, enter 0)";
    const std::string totalWording = "Total of the gains (if negative, enter 0)";
    const bool readsSchedule3 = s.gains[0].adjustment == nullptr;
    if (readsSchedule3) {
      for (std::size_t g = 0; g < n; ++g) gainLine(s.gains[g]);
      add(s.gainsTotal, page, totalWording);
      for (std::size_t g = 0; g < n; ++g)
        if (s.gains[g].adjustment) adjustment(s.gains[g]);
      add(s.gainsHalf, page, halfWording);
    } else if (!s.gainsTotal) {
      add(s.gainsHalf, page, halfWording);
      gainLine(s.gains[0]);
      adjustment(s.gains[0]);
    } else {
      for (std::size_t g = 0; g < n; ++g) {
        gainLine(s.gains[g]);
        adjustment(s.gains[g]);
      }
      add(s.gainsHalf, page, halfWording);
      add(s.gainsTotal, page, totalWording);
    }
    const std::string room = lineNumber(s.room);
    if (s.lesser) add(s.lesser, page, "The lesser of line " + room + " and line " + half);
    if (s.earlier)
      add(s.earlier, page, s.farm ? "Amount from line " + lineNumber(kSections[i - 1].total)
                                  : std::string("Deductions of the earlier sections"));
    if (s.sum) add(s.sum, page, "Line " + lineNumber(s.lesser) + " plus line " + lineNumber(s.earlier));
    add(s.total, page, format("Capital gains deduction under section %c", s.letter));
    add(s.cap, page, "Amount you claim instead (at most the deduction above)");
  }
};

const SectionRows& sectionRows() {
  static const SectionRows rows;
  return rows;
}

// The earlier sections' deductions, and whether any of them is answered.
struct EarlierDeductions {
  double amount = 0;
  bool answered = false;
};

// What a section with a limit of its own subtracts of sections a to the one
// before it.
EarlierDeductions earlierDeductions(std::size_t i) {
  EarlierDeductions d;
  for (std::size_t k = 0; k < i; ++k) {
    if (!ticked(kSections[k].yes)) continue;
    const double total = amount(kSections[k].total);
    d.amount = kSections[i].rule == Earlier::Sum ? d.amount + total : total;
    d.answered = true;
  }
  return d;
}

}  // namespace

// ---- the lines of a section

void FormT657::limit(std::size_t i) {
  const Section& s = kSections[i];
  if (!ticked(s.yes)) return storeWhole(0);
  if (!s.farm) return store(s.limit - earlierDeductions(i).amount);
  // The shared limit applies once the section before used up its room.
  const Section& before = kSections[i - 1];
  const double room = amount(before.room);
  auto reaches = [&](double v) { return s.fromRoomBefore ? v >= room : v > room; };
  if (!reaches(amount("line14")) || !reaches(amount("line31")) || !reaches(amount(before.total)))
    return storeWhole(0);
  store(s.limit - amount(s.fromRoomBefore ? before.room : before.total));
}

void FormT657::chartAmount(std::size_t i) {
  const Section& s = kSections[i];
  if (s.replacement && amount(s.replacement) != 0) return store(amount(s.replacement));
  store(amount("chart2_line_k"));
}

void FormT657::roomBefore(std::size_t i) {
  const Section& s = kSections[i];
  store(atLeastZero(amount(s.limitLine) - amount(s.chartAmount)));
}

void FormT657::gain(std::size_t i, std::size_t g) {
  const GainLine& line = kSections[i].gains[g];
  const std::string key = line.source;
  const std::size_t plus = key.find('+');
  const double v = amount(key.c_str() + plus + 1, key.substr(0, plus).c_str());
  store(line.adjustment ? v - amount(line.adjustment) : v);
}

void FormT657::gainsTotal(std::size_t i) {
  const Section& s = kSections[i];
  double v = 0;
  for (std::size_t g = 0; g < gainCount(s); ++g) v += amount(s.gains[g].field);
  store(atLeastZero(v));
}

void FormT657::gainsHalf(std::size_t i) {
  const Section& s = kSections[i];
  store(atLeastZero(amount(s.gainsTotal ? s.gainsTotal : s.gains[0].field) / 2));
}

void FormT657::lesser(std::size_t i) {
  const Section& s = kSections[i];
  store(std::min(amount(s.room), amount(s.gainsHalf)));
}

// A shared section takes the total of the section before, whatever its
// answer.
void FormT657::earlier(std::size_t i) {
  if (kSections[i].farm) return store(amount(kSections[i - 1].total));
  const EarlierDeductions d = earlierDeductions(i);
  if (!d.answered) return storeWhole(0);
  store(d.amount);
}

void FormT657::sum(std::size_t i) {
  const Section& s = kSections[i];
  store(amount(s.lesser) + amount(s.earlier));
}

void FormT657::total(std::size_t i) {
  const Section& s = kSections[i];
  if (!ticked(s.yes)) return store(0);
  double v = 0;
  if (!s.lesser)
    v = std::min(amount(s.room), amount(s.gainsHalf));
  else if (s.farm && s.sum)
    v = std::min(amount(s.sum), amount(s.gainsHalf));
  else
    v = amount(s.lesser) + amount(s.earlier);
  if (!fieldShownText(s.cap).empty()) v = std::min(v, amount(s.cap));
  store(v);
}

template <std::size_t S> void FormT657::limit_cal() { limit(S); }
template <std::size_t S> void FormT657::chartAmount_cal() { chartAmount(S); }
template <std::size_t S> void FormT657::roomBefore_cal() { roomBefore(S); }
template <std::size_t S> void FormT657::room_cal() { store(amount(kSections[S].roomBefore)); }
template <std::size_t S, std::size_t I> void FormT657::gain_cal() { gain(S, I); }
template <std::size_t S> void FormT657::gainsTotal_cal() { gainsTotal(S); }
template <std::size_t S> void FormT657::gainsHalf_cal() { gainsHalf(S); }
template <std::size_t S> void FormT657::lesser_cal() { lesser(S); }
template <std::size_t S> void FormT657::earlier_cal() { earlier(S); }
template <std::size_t S> void FormT657::sum_cal() { sum(S); }
template <std::size_t S> void FormT657::total_cal() { total(S); }

namespace {

using F = FormT657;

void bind(MethodTable& t, const char* field, void (F::*method)()) {
  if (field) t.add(std::string(field) + "_cal", method);
}

// A line a section does not have gets no method, and none is made for it.
template <std::size_t S, std::size_t I>
void bindGain(MethodTable& t) {
  if constexpr (kSections[S].gains[I].field != nullptr) bind(t, kSections[S].gains[I].field, &F::template gain_cal<S, I>);
}

template <std::size_t S, std::size_t... I>
void bindGains(MethodTable& t, std::index_sequence<I...>) {
  (bindGain<S, I>(t), ...);
}

template <std::size_t S>
void bindSection(MethodTable& t) {
  constexpr const Section& s = kSections[S];
  bind(t, s.limitLine, &F::template limit_cal<S>);
  bind(t, s.chartAmount, &F::template chartAmount_cal<S>);
  bind(t, s.roomBefore, &F::template roomBefore_cal<S>);
  bind(t, s.room, &F::template room_cal<S>);
  bindGains<S>(t, std::make_index_sequence<std::tuple_size_v<decltype(Section::gains)>>{});
  if constexpr (s.gainsTotal != nullptr) bind(t, s.gainsTotal, &F::template gainsTotal_cal<S>);
  bind(t, s.gainsHalf, &F::template gainsHalf_cal<S>);
  if constexpr (s.lesser != nullptr) bind(t, s.lesser, &F::template lesser_cal<S>);
  if constexpr (s.earlier != nullptr) bind(t, s.earlier, &F::template earlier_cal<S>);
  if constexpr (s.sum != nullptr) bind(t, s.sum, &F::template sum_cal<S>);
  bind(t, s.total, &F::template total_cal<S>);
}

template <std::size_t... S>
void bindSections(MethodTable& t, std::index_sequence<S...>) {
  (bindSection<S>(t), ...);
}

}  // namespace

void FormT657::addSectionMethods(MethodTable& table) {
  bindSections(table, std::make_index_sequence<kSectionCount>{});
}

// Each line reads exactly what its rule above reads.
void FormT657::declareSectionSources(FormBase& type) {
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    const Section& s = kSections[i];
    auto from = [&](const char* dependant, std::initializer_list<const char*> sources) {
      for (const char* source : sources)
        if (dependant && source) type.add_src_key(dependant, source);
    };
    auto earlierSections = [&](const char* dependant) {
      for (std::size_t k = 0; k < i; ++k) from(dependant, {kSections[k].yes, kSections[k].total});
    };
    from(s.limitLine, {s.yes});
    if (s.farm) {
      const Section& before = kSections[i - 1];
      from(s.limitLine, {"line14", "line31", before.total, before.room});
    } else {
      earlierSections(s.limitLine);
    }
    from(s.chartAmount, {s.replacement, "chart2_line_k"});
    from(s.roomBefore, {s.limitLine, s.chartAmount});
    from(s.room, {s.roomBefore});
    for (std::size_t g = 0; g < gainCount(s); ++g) from(s.gains[g].field, {s.gains[g].source, s.gains[g].adjustment});
    for (std::size_t g = 0; g < gainCount(s); ++g) from(s.gainsTotal, {s.gains[g].field});
    from(s.gainsHalf, {s.gainsTotal ? s.gainsTotal : s.gains[0].field});
    from(s.lesser, {s.room, s.gainsHalf});
    if (s.farm)
      from(s.earlier, {kSections[i - 1].total});
    else if (s.earlier)
      earlierSections(s.earlier);
    from(s.sum, {s.lesser, s.earlier});
    from(s.total, {s.yes, s.cap});
    if (!s.lesser)
      from(s.total, {s.room, s.gainsHalf});
    else if (s.farm && s.sum)
      from(s.total, {s.sum, s.gainsHalf});
    else
      from(s.total, {s.lesser, s.earlier});
  }
}

// ---- the copy

void FormT657::declareSections() { declare(sectionRows().rows); }

// Every question starts answered yes; an entered 0 in a cap still caps.
void FormT657::initSections() {
  for (const Section& s : kSections) {
    setValueOf(field(s.yes), "X");
    noAutoClearOf(field(s.cap)) = true;
  }
}

void FormT657::reactToAnswer(FieldData& f) {
  for (const Section& s : kSections) optionBox(s.yes, s.no, f);
}

bool FormT657::anySectionTotal() const {
  return std::any_of(std::begin(kSections), std::end(kSections),
                     [this](const Section& s) { return numValueOf(field(s.total)) != 0; });
}

}  // namespace ledger
