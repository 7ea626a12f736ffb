/*
 * Holds the tables that describe the twelve credit blocks of T2203 and turns each into a list of
 * named fields. A frame such as kNL records how a jurisdiction's calculation departs from the
 * shared pattern, while its kBlocks entry records which T2203 lines it uses and points to that
 * frame. blockField expands short tokens into full names; fieldsOf walks one entry in the form's
 * order, and blockFields keeps the results. Callers must hand blockFields an entry obtained from
 * creditBlocks or blockOf, not a copy, because the entry's address selects the list. Amounts come
 * from the 428 tables through form428, so none are repeated here.
 */
#include "engine/model/Text.h"
#include "forms/provincial/mj/MultiJurisdiction.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "forms/common/LineReads.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/mb/Manitoba.h"
#include "forms/provincial/nb/NewBrunswick.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/nt/NorthwestTerritories.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/on/Ontario.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"
#include "forms/provincial/sk/Saskatchewan.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger::mj {

namespace {

// ---- each block's differences from the pattern

const BlockLine kNLLines[] = {
    {"_58315", "_58305", BlockRule::Copy, {"T1+line31220"}},
    {"_58316", "_58305", BlockRule::Copy, {"T1+line31240"}},
    {"_58320", "_58305", BlockRule::Copy, {"T1+line21400"}},
    {"_58330", "_58305", BlockRule::Adoption,
     {kResidenceSource, "ID+married", "ID+common_law", "S5AMJ+NL_chart2_amount58330_1", "S5AMJ+NL_chart2_amount58330"}},
};
// The frame holds only a span over kNLLines, so the array has to be static and declared first. The
// flags left out keep their defaults; here the spouse amounts stay capped.
const BlockFrame kNL{.lines = kNLLines};

// Both own-rule lines name the role "58200", not a block field, because the T2203 number behind
// that role differs by jurisdiction (line56190 here). They follow it in the order listed, _58210
// and then _58220.
const BlockLine kSKLines[] = {
    {"_58210", "58200", BlockRule::Own,
     {kResidenceSource, LEDGER_DATE_OF_DEATH_SOURCES, "line58209", "ID+rate",
      "APPENDIX+bankruptRate"}},
    {"_58220", "58200", BlockRule::Own, {kResidenceSource, "T1WS+line30100_line1", "ID+rate", "APPENDIX+bankruptRate"}},
    {"_58357", "_58305", BlockRule::Entered},
};
const BlockFrame kSK{.lines = kSKLines, .othersMedicalOnT1 = true};

const BlockLine kABLines[] = {
    {"_58330", "_58305", BlockRule::Adoption,
     {kResidenceSource, "ID+married", "ID+common_law", "S5AMJ+AB_chart2_amount58330_1", "S5AMJ+AB_chart2_amount58330"}},
};
// With no cap the residence factor is no source of the spouse lines, so ID+rate must not be
// expected to recalculate them here. Manitoba is uncapped too, but restores that link through
// triggers.
const BlockFrame kAB{.lines = kABLines, .spouseCapped = false};

// _58330 copies a T1 line for residents here, where NL, AB, ON and MB use the Adoption rule with
// its two S5AMJ chart amounts. The residence source comes first in every ResidentCopy list and the
// copied amount last, since that rule takes its last source.
const BlockLine kBCLines[] = {
    {"_58175", "_58160", BlockRule::Copy, {"S5AMJ+BC_chart2_amount58175"}},
    {"_58315", "_58305", BlockRule::Copy, {"T1+line31220"}},
    {"_58316", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "T1+line31240"}},
    {"_58330", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "T1+line31300"}},
};
// line57870 is this block's line58729. The pair adds the residence as a reason to recalculate it
// and supplies no amount.
constexpr std::pair<const char*, const char*> kBCTriggers[] = {{"line57870", kResidenceSource}};
const BlockFrame kBC{.lines = kBCLines, .farmersDonation = true, .triggers = kBCTriggers};

// _58229 is a count that feeds _58230, which reads it under its full name PE_line58229. It has
// adds set to false so that a number of months never enters a subtotal of dollars. It is also
// absent from the rows of the PE entry, so blockFields does not list it.
const BlockLine kPELines[] = {
    {"_58229", "58200", BlockRule::Copy, {"PE428MJ+total_children_months"}, false},
    {"_58230", "58200", BlockRule::Own, {kResidenceSource, "PE_line58229"}},
    {"_58500", "58480", BlockRule::Entered},
};
const BlockFrame kPE{.lines = kPELines};

// The same two steps as for PE: the month count is copied first, and _58230 is worked out from
// NS_line58229. Only the source form and its field differ.
const BlockLine kNSLines[] = {
    {"_58229", "58200", BlockRule::Copy, {"NS428MJ+total_month"}, false},
    {"_58230", "58200", BlockRule::Own, {kResidenceSource, "NS_line58229"}},
};
const BlockFrame kNS{.lines = kNSLines, .worksheetAmounts = true};

// An empty frame still means something: the block follows the pattern with every default. A null
// frame pointer would instead mean that the block has no calculation.
const BlockFrame kNB{};

// line57880 has no leading underscore, so it is a T2203 line in its own right and gets no ON
// prefix. It stands after the role "total" and has adds set to false, so it is shown below the
// credit total without being added to a subtotal.
const BlockLine kONLines[] = {
    {"_58185", "_58160", BlockRule::Own,
     {kResidenceSource, "S5AMJ+chart58185_line5", "APPENDIX+bankruptRate", "ON_line58120", "ID+married",
      "ID+common_law", "S5+line51090", "ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI",
      "S5AMJ+ontario_spouse_copy"}},
    {"_58330", "_58305", BlockRule::Adoption,
     {kResidenceSource, "ID+married", "ID+common_law", "S5AMJ+ON_chart2_amount58330_1", "S5AMJ+ON_chart2_amount58330"}},
    {"line57880", "total", BlockRule::Copy, {"ON(WS)MJ+lineME_line1"}, false},
};
constexpr const char* kONMedical[] = {"MEDICAL+ONcost", "MEDICAL+ONvan", "MEDICAL+ONmoving"};
const BlockFrame kON{.lines = kONLines, .medicalAlso = kONMedical};

// _58325 has no sources because an Entered line is never calculated; the subtotals still add it,
// as adds keeps its default of true. _61470 follows the role "S2", the spouse transfer, which for
// this block is line56910.
const BlockLine kMBLines[] = {
    {"_58315", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "T1+line31220"}},
    {"_58316", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "T1+line31240"}},
    {"_58325", "_58305", BlockRule::Entered},
    {"_58326", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "S5AMJ+MB_chart2_amount58326"}},
    {"_58330", "_58305", BlockRule::Adoption,
     {kResidenceSource, "ID+married", "ID+common_law", "S5AMJ+MB_chart2_amount58330_1", "S5AMJ+MB_chart2_amount58330"}},
    {"_61470", "S2", BlockRule::Copy, {"MB428MJ+A_line12"}},
};
// Manitoba's amounts have no cap, yet a change of the residence factor
// recalculates them.
constexpr std::pair<const char*, const char*> kMBTriggers[] = {{"MB_line58120_3", "ID+rate"},
                                                              {"MB_line58160", "ID+rate"}};
const BlockFrame kMB{.lines = kMBLines, .spouseCapped = false, .triggers = kMBTriggers};

const BlockLine kYTLines[] = {
    {"_58170", "_58120", BlockRule::Copy, {"T1+line30425"}},
    {"_58189", "_58160", BlockRule::ResidentCopy, {kResidenceSource, "T1+line30500"}},
    {"_58180", "_58160", BlockRule::Copy, {"T1+line30450"}},
    {"_58310", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "T1+line31260"}},
    {"_58326", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "S5AMJ+YT_chart2_amount58326"}},
    {"_58330", "_58305", BlockRule::ResidentCopy, {kResidenceSource, "T1+line31300"}},
};
// line59470 is this block's line58729. Its amount comes from the T1 return, and this pair makes a
// change of residence recalculate it as well.
constexpr std::pair<const char*, const char*> kYTTriggers[] = {{"line59470", kResidenceSource}};
const BlockFrame kYT{.lines = kYTLines, .federalAmounts = true, .othersMedicalOnT1 = true, .triggers = kYTTriggers};

const BlockFrame kNT{.spouseCapped = false};

// _63710 lists the name and the year of all ten children, so an edit to either recalculates it.
// Like the month counts of PE and NS it is left out of the subtotals, and _58230 picks it up as
// NU_line63710. A further child row would need both of its fields added here.
const BlockLine kNULines[] = {
    {"_63710", "58200", BlockRule::Own,
     {"NU428MJ+child1_name", "NU428MJ+child1_year", "NU428MJ+child2_name", "NU428MJ+child2_year",
      "NU428MJ+child3_name", "NU428MJ+child3_year", "NU428MJ+child4_name", "NU428MJ+child4_year",
      "NU428MJ+child5_name", "NU428MJ+child5_year", "NU428MJ+child6_name", "NU428MJ+child6_year",
      "NU428MJ+child7_name", "NU428MJ+child7_year", "NU428MJ+child8_name", "NU428MJ+child8_year",
      "NU428MJ+child9_name", "NU428MJ+child9_year", "NU428MJ+child10_name", "NU428MJ+child10_year"},
     false},
    {"_58230", "58200", BlockRule::Own, {kResidenceSource, "NU_line63710", "ID+rate", "APPENDIX+bankruptRate"}},
};
const BlockFrame kNU{.lines = kNULines, .spouseCapped = false, .othersMedicalOnT1 = true};

// Each entry's part5 is its position plus one, from NL at 1 to NU at 12, so a reordering has to
// keep the two in step. An empty string marks a role the block lacks, as line58200 does for ON, BC
// and YT; it must not be a null pointer, because fieldsOf reads its first character. Rows marked
// true hold cents, the others whole dollars.
const CreditBlock kBlocks[] = {
    {.code = "NL", .form428 = prov::newfoundland428, .page = 3, .rate1Decimals = "1", .rate2Decimals = "1",
     .rows = {.after58305 = {{"_58315"}, {"_58316"}, {"_58320"}, {"_58330"}}},
     .line58200 = "line56150", .line58400 = "line56220", .line58440 = "line56290", .line58480 = "line56360",
     .line58600 = "line57740", .schedule2 = "line56430", .s2Line = "line9", .s11Line = "line13",
     .line58729 = "line57810", .total = "line57890", .dependent = "line56360_dependent",
     .part5 = 1, .taxLine = "line62", .frame = &kNL},
    {.code = "PE", .form428 = prov::princeEdwardIsland428, .page = 3, .rate1Decimals = "1", .rate2Decimals = "1",
     .rows = {.after58200 = {{"_58230"}}, .after58480 = {{"_58500"}}},
     .line58200 = "line56160", .line58400 = "line56230", .line58440 = "line56300", .line58480 = "line56370",
     .line58600 = "line57750", .schedule2 = "line56440", .s2Line = "line9", .s11Line = "line10",
     .line58729 = "line57820", .total = "line57900", .dependent = "line56370_dependent",
     .part5 = 2, .taxLine = "line69", .frame = &kPE},
    {.code = "NS", .form428 = prov::novaScotia428, .page = 3, .rate1Decimals = "2", .rate2Decimals = "0",
     .rows = {.after58200 = {{"_58230"}}},
     .line58200 = "line56170", .line58400 = "line56240", .line58440 = "line56310", .line58480 = "line56380",
     .line58600 = "line57760", .schedule2 = "line56450", .s2Line = "line9", .s11Line = "line13",
     .line58729 = "line57830", .total = "line57910", .dependent = "line56380_dependent",
     .part5 = 3, .taxLine = "line66", .frame = &kNS},
    {.code = "NB", .form428 = prov::newBrunswick428, .page = 4, .rate1Decimals = "2", .rate2Decimals = "2",
     .rows = {.totalInCents = false},
     .line58200 = "line59310", .line58400 = "line59320", .line58440 = "line59330", .line58480 = "line59340",
     .line58600 = "line59350", .schedule2 = "line59360", .s2Line = "line9", .s11Line = "line12",
     .line58729 = "line59370", .total = "line56940", .dependent = "line59340_dependent",
     .part5 = 4, .taxLine = "line60", .frame = &kNB},
    {.code = "ON", .form428 = prov::ontario428, .page = 4, .rate1Decimals = "2", .rate2Decimals = "2",
     .rows = {.afterAmounts = {{"_58185"}},
              .after58305 = {{"_58330"}},
              .afterSchedule2 = {{"cost_of_attendant_care", true},
                                 {"van_adapted_for_wheelchair", true},
                                 {"moving_expense_for_patient", true}},
              .subtotal1 = true,
              .afterTotal = {{"line57880", true}}},
     .line58200 = "", .line58400 = "", .line58440 = "line56320", .line58480 = "line56390", .line58600 = "",
     .schedule2 = "line56460", .s2Line = "line8", .s11Line = "line5", .line58729 = "line57840",
     .total = "line57920", .dependent = "line56390_dependent",
     .part5 = 5, .taxLine = "line53", .frame = &kON},
    {.code = "MB", .form428 = prov::manitoba428, .page = 4, .rate1Decimals = "1", .rate2Decimals = "1",
     .rows = {.after58305 = {{"_58315", true}, {"_58316", true}, {"_58325"}, {"_58326"}, {"_58330", true}},
              .afterSchedule2 = {{"_61470"}}},
     .line58200 = "line56860", .line58400 = "line56870", .line58440 = "line56880", .line58480 = "line56890",
     .line58600 = "line56900", .schedule2 = "line56910", .s2Line = "line9", .s11Line = "line13",
     .line58729 = "line56920", .total = "line56930", .dependent = "line56890_dependent",
     .part5 = 6, .taxLine = "line42", .frame = &kMB},
    {.code = "SK", .form428 = prov::saskatchewan428, .page = 5, .rate1Decimals = "2", .rate2Decimals = "2",
     .rows = {.after58200 = {{"_58210"}, {"_58220"}}, .after58305 = {{"_58357", true}}, .subtotal1 = true},
     .line58200 = "line56190", .line58400 = "line56260", .line58440 = "line56330", .line58480 = "line56400",
     .line58600 = "", .schedule2 = "line56470", .s2Line = "line10", .s11Line = "line5",
     .line58729 = "line57850", .total = "line57930", .dependent = "line56400_dependent",
     .part5 = 7, .taxLine = "line46", .frame = &kSK},
    {.code = "AB", .form428 = prov::alberta428, .page = 5, .rate1Decimals = "0", .rate2Decimals = "0",
     .rows = {.after58305 = {{"_58330", true}}, .lineCInCents = false},
     .line58200 = "line56200", .line58400 = "line56270", .line58440 = "line56340", .line58480 = "line56410",
     .line58600 = "line57790", .schedule2 = "line56480", .s2Line = "line9", .s11Line = "line13",
     .line58729 = "line57860", .total = "line57940", .dependent = "line56410_dependent",
     .part5 = 8, .taxLine = "line36", .frame = &kAB},
    {.code = "BC", .form428 = prov::britishColumbia428, .page = 5, .rate1Decimals = "2", .rate2Decimals = "1",
     .rows = {.afterAmounts = {{"_58175"}},
              .after58305 = {{"_58315", true},
                             {"_58316", true},
                             {"_58330", true},
                             {"_5842", true},
                             {"_58326", true},
                             {"_5843", true}},
              .subtotal1 = true,
              .afterLineC = {{"_line35", true}, {"_58980_1", true}, {"_58980"}}},
     .line58200 = "", .line58400 = "", .line58440 = "line56350", .line58480 = "line56420",
     .line58600 = "line57800", .schedule2 = "line56490", .s2Line = "line9", .s11Line = "line10",
     .line58729 = "line57870", .total = "line57950", .dependent = "line56420_dependent",
     .part5 = 9, .taxLine = "line52", .frame = &kBC},
    {.code = "YT", .form428 = prov::yukon428, .page = 6, .rate1Decimals = "2", .rate2Decimals = "2",
     .rows = {.afterAmounts = {{"_58170"}, {"_58180"}, {"_58189"}},
              .after58305 = {{"_58310", true}, {"_58326"}, {"_58330", true}},
              .subtotal1 = true},
     .line58200 = "", .line58400 = "", .line58440 = "line59430", .line58480 = "line59440",
     .line58600 = "line59450", .schedule2 = "line59460", .s2Line = "line10", .s11Line = "line10",
     .line58729 = "line59470", .total = "line56950", .dependent = "line59440_dependent",
     .workingLines = false, .part5 = 10, .taxLine = "line31", .frame = &kYT},
    {.code = "NT", .form428 = prov::northwestTerritories428, .page = 6, .rate1Decimals = "1",
     .rate2Decimals = "2",
     .rows = {},
     .line58200 = "line56760", .line58400 = "line56780", .line58440 = "line56800", .line58480 = "line56820",
     .line58600 = "line57960", .schedule2 = "line56840", .s2Line = "line9", .s11Line = "line13",
     .line58729 = "line58000", .total = "line57980", .dependent = "line56820_dependent",
     .part5 = 11, .taxLine = "line31", .frame = &kNT},
    {.code = "NU", .form428 = prov::nunavut428, .page = 6, .rate1Decimals = "0", .rate2Decimals = "1",
     .rows = {.afterAmounts = {{"_58230", true}}},
     .line58200 = "line56770", .line58400 = "line56790", .line58440 = "line56810", .line58480 = "line56830",
     .line58600 = "line57970", .schedule2 = "line56850", .s2Line = "line10", .s11Line = "line17",
     .line58729 = "line58010", .total = "line57990", .dependent = "line56830_dependent",
     .part5 = 12, .taxLine = "line30", .frame = &kNU},
};


}  // namespace

std::span<const CreditBlock> creditBlocks() { return kBlocks; }

// The match is exact and case-sensitive, so "nl" finds nothing. The pointer leads into the static
// table, so it stays valid and can be passed to blockFields.
const CreditBlock* blockOf(const std::string& code) {
  for (const CreditBlock& b : kBlocks)
    if (code == b.code) return &b;
  // Callers must test for this before use: two of the fourteen Part 1 codes, QC and NR, have no
  // entry.
  return nullptr;
}

// Leading '.' and '%' marks are dropped before the name is read, so "%_58040" and "_58040" give
// the same field.
std::string blockField(const CreditBlock& b, std::string_view token) {
  while (!token.empty() && (token[0] == '.' || token[0] == '%')) token.remove_prefix(1);
  // A token without an underscore is already a full T2203 name and comes back as it is, such as
  // "line56150". An empty token gives an empty string.
  if (token.empty() || token[0] != '_') return std::string(token);
  token.remove_prefix(1);
  // The first character after the underscore decides the form. For BC, "_58175" starts with a
  // digit and becomes "BC_line58175", while "_line35" and "_donation1" become "BC_line35" and
  // "BC_donation1".
  const bool number = !token.empty() && token[0] >= '0' && token[0] <= '9';
  return std::string(b.code) + (number ? "_line" : "_") + std::string(token);
}


namespace {

// The order of the calls is the order of the result, so moving one moves the field on the form.
// For NL the list opens with NL_line58040 to NL_line58160, then line56150, then NL_line58240. The
// dependent field and the working lines such as 58120_1 are not listed.
std::vector<BlockField> fieldsOf(const CreditBlock& b) {
  std::vector<BlockField> out;
  const auto add = [&](const char* token, BlockField::Kind kind) { out.push_back({blockField(b, token), kind}); };
  // Skips a role given as "". In ON, whose line58200 is empty, ON_line58185 is therefore followed
  // directly by ON_line58240.
  const auto role = [&](const char* line) {
    if (*line) add(line, BlockField::whole);
  };
  const auto own = [&](std::initializer_list<BlockRow> rows) {
    for (const BlockRow& r : rows) add(r.name, r.cents ? BlockField::cents : BlockField::whole);
  };
  const auto whole = [&](std::initializer_list<const char*> tokens) {
    for (const char* t : tokens) add(t, BlockField::whole);
  };
  const auto cents = [&](std::initializer_list<const char*> tokens) {
    for (const char* t : tokens) add(t, BlockField::cents);
  };
  const BlockRows& r = b.rows;
  whole({"_58040", "_58080", "_58120", "_58160"});
  own(r.afterAmounts);
  role(b.line58200);
  own(r.after58200);
  cents({"_58240", "_58280", "_58300", "_58305"});
  own(r.after58305);
  whole({"_58360"});
  role(b.line58400);
  role(b.line58440);
  role(b.line58480);
  own(r.after58480);
  whole({"_58520", "_58560"});
  role(b.line58600);
  role(b.schedule2);
  own(r.afterSchedule2);
  whole({"_58689"});
  cents({"_58689_1", "_lineME"});
  role(b.line58729);
  whole({"_58769"});
  cents({"_58769_1", "_donation1"});
  whole({"_subtotal"});
  if (r.subtotal1) cents({"_subtotal_1"});
  // The rates have kinds of their own because their decimals vary by block and even within one: NS
  // gives "2" for the first rate and "0" for the second.
  add("_rate1", BlockField::rate1);
  whole({"_lineA"});
  cents({"_donation2"});
  add("_rate2", BlockField::rate2);
  whole({"_lineB"});
  // Line C is in whole dollars for AB only, and the total below for NB only; the other blocks keep
  // cents for both.
  add("_lineC", r.lineCInCents ? BlockField::cents : BlockField::whole);
  own(r.afterLineC);
  add(b.total, r.totalInCents ? BlockField::cents : BlockField::whole);
  own(r.afterTotal);
  return out;
}

}  // namespace

std::span<const BlockField> blockFields(const CreditBlock& b) {
  // Built for all twelve blocks on the first call and never changed afterwards, so the returned
  // spans stay valid for the rest of the run.
  static const auto all = [] {
    std::array<std::vector<BlockField>, std::size(kBlocks)> a;
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = fieldsOf(kBlocks[i]);
    return a;
  }();
  // The distance from the start of kBlocks is the index, so PE, the second entry, gets list 1. A
  // copied CreditBlock lies outside the array and would give a meaningless index.
  return all[static_cast<std::size_t>(&b - kBlocks)];
}

double spouseBase(const CreditBlock& b) { return b.form428().spouseBase; }

// Turns a fraction into a percentage without trailing zeros: 0.087 becomes "8.7000" and then
// "8.7".
std::string rateText(double fraction) {
  std::string t = fixedText(fraction * 100, 4);  // "." whatever the desktop's locale
  while (t.back() == '0') t.pop_back();
  // The zeros are stripped only as far as the point, which protects those of the whole part: 0.1
  // gives "10.0000", then "10.", and dropping the point leaves "10". A zero rate ends as "0" in
  // the same way.
  if (t.back() == '.') t.pop_back();
  return t;
}

}  // namespace ledger::mj
