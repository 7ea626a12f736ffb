// Form "Field": the T1 return lines as the agency's field codes, checked
// against the agency's list as written out here (not read from the code),
// and every source it names against the forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// The order matters here: one test compares it row by row with a table refilled without a sort,
// another sorts a copy first. 10105 follows 10400, for example, so don't tidy the list into
// numeric order. A new row belongs where the table declares it, and the count of 214 moves with
// it.
const std::vector<std::string> kDeclared = {
    "10000", "10019", "10026", "10100", "10120", "10130", "10400", "10105", "10699", "10700", "10999", "11000", "11300",
    "11400", "11500", "11600", "11700", "11900", "11905", "12000", "12100", "12200", "12399", "12400", "12500", "12600",
    "12700", "12800", "12900", "13000", "13010", "13199", "13200", "13500", "13599", "13700", "13800", "13900", "14100",
    "14300", "14400", "14500", "14600", "15000", "15199", "11410", "15300", "15499", "15500", "12799", "15800", "15900",
    "12599", "16100", "13499", "13699", "13899", "14099", "14299", "17400", "17600", "17800", "17900", "12010", "11701",
    "20810", "20600", "20700", "20800", "21000", "21200", "21300", "21400", "21500", "21700", "21900", "22000", "22100",
    "22200", "22215", "22300", "22400", "21699", "22900", "21999", "23100", "23200", "23500", "24640", "24400", "24500",
    "24600", "24700", "24900", "25000", "25100", "25200", "25300", "25400", "25500", "25600", "25900", "26000", "24620",
    "26300", "26400", "26600", "26700", "30000", "30100", "30300", "30425", "30400", "30450", "30800", "31000", "31200",
    "31300", "31400", "31600", "31217", "31800", "31900", "32000", "32001", "32300", "32400", "32010", "32020", "32600",
    "32700", "32900", "33099", "33199", "33200", "33300", "33400", "33500", "33700", "33800", "33900", "34000", "34200",
    "32005", "34900", "35000", "36100", "30499", "35200", "34210", "35500", "35700", "36000", "35300", "31220", "31260",
    "31270", "30500", "31205", "31210", "31215", "38100", "38105", "38101", "38106", "38107", "38108", "38109", "38110",
    "38102", "38103", "38104", "31240", "31285", "40600", "40900", "41000", "41200", "41300", "41400", "41500", "41700",
    "41800", "40424", "40425", "40427", "42800", "43100", "43200", "43300", "43400", "43500", "43700", "43800", "43900",
    "44000", "44100", "44800", "45110", "45000", "45200", "45300", "45400", "45600", "45700", "46500", "46600", "46800",
    "46900", "47600", "47900", "48400", "48500", "48800"};

// Codes whose row names a method, "$line" plus the code; the others name a field in parentheses.
// 32900, 33300 and 33400 are absent although methods of those names exist, because their rows read
// the Schedule 9 field directly.
const std::set<std::string> kMethods = {
    "10000", "10019", "10026", "10699", "10700", "10999", "11000", "12399", "12400", "12599", "12600", "12700",
    "13199", "13200", "13499", "13500", "13599", "13699", "13700", "13800", "13899", "13900", "14099", "14100",
    "14299", "14300", "15199", "15300", "15499", "15500", "17600", "17900", "22300", "25200", "25900", "26400",
    "26600", "30800", "31000", "31200", "31205", "31210", "31215", "32005", "35200", "35300", "35500", "35700",
    "36000", "36100", "38100", "38101", "38102", "38103", "38104", "38105", "38106", "38107", "38108", "38109",
    "38110", "43100", "43300", "43400", "43700", "43800", "43900", "44000", "44100", "44800", "45000", "45200",
    "45400", "45600", "45700", "46500", "46600", "47600", "47900", "48800"};

// Pairs a form with the codes whose field stands on it. A field code found in no entry is expected
// on T1.
struct Schedule {
  const char* form;
  std::set<std::string> codes;
};
// The entries hold 5 + 7 + 8 + 5 = 25 codes, none of them in kMethods. That is why 109 of the 134
// field sources are left for T1.
const Schedule kSchedules[] = {
    {"S3", {"15800", "15900", "16100", "17400", "17800"}},
    {"S7", {"24500", "24600", "24620", "24640", "24700", "26300", "26700"}},
    {"S9", {"32900", "33300", "33400", "33700", "33900", "34000", "34200", "34210"}},
    {"S11", {"32000", "32001", "32010", "32020", "32700"}},
};

// Codes expected with type "$/C". No code is also in kNumbers, and one in neither set is expected
// as plain "$".
const std::set<std::string> kCents = {
    "22200", "22215", "22300", "23500", "30800", "31000", "31200", "31205", "31210", "31215", "31217", "40424",
    "40425", "40427", "40600", "41000", "41200", "41400", "41500", "41700", "41800", "42800", "43100", "43200",
    "43400", "43500", "43700", "43800", "44000", "44100", "44800", "45000", "45110", "45200", "45300", "45400",
    "45600", "45700", "46500", "46600", "46900", "47600", "47900", "48400", "48500"};
const std::set<std::string> kNumbers = {"17900", "25900", "26400", "26600", "30499", "32005", "32010", "32020",
                                        "38100", "38101", "38102", "38103", "38104", "38105", "48800"};

class FieldTable : public EngineTest {
 protected:
  // Copy 0 of form "Field" in the chosen return, as a mutable reference, so that a test can refill
  // the rows in place.
  FormDataSFD& table(int ret = 0) {
    return *dynamic_cast<FormDataSFD*>(engine().taxpayer(ret).form("Field")->copy(0));
  }
};

TEST_F(FieldTable, EveryRowAsTheAgencyListsIt) {
  // The sizes are checked first because a set silently drops a code typed twice; without this a
  // slip in the lists would surface only as puzzling row failures.
  ASSERT_EQ(kDeclared.size(), 214u);
  ASSERT_EQ(kMethods.size(), 80u);
  ASSERT_EQ(kCents.size(), 45u);
  ASSERT_EQ(kNumbers.size(), 15u);
  // A copy is sorted so that kDeclared keeps its order. The codes all have five digits, so string
  // order is also numeric order.
  std::vector<std::string> sorted = kDeclared;
  std::sort(sorted.begin(), sorted.end());
  for (int ret : {0, 1}) {
    FormDataSFD& t = table(ret);
    // Fatal on a mismatch, since the loop below relies on exactly 214 rows.
    ASSERT_EQ(t.FilingLines::fieldCount, 214) << ret;
    int t1 = 0, fieldSources = 0;
    for (int i = 0; i < 214; ++i) {
      const std::string& code = sorted[static_cast<std::size_t>(i)];
      // Fatal too: one missing or extra row shifts those after it, and the checks below all take
      // their expected values from this code.
      ASSERT_EQ(t.getNetfileFieldName(i), code) << i;
      std::string form = "T1";
      for (const Schedule& s : kSchedules)
        if (s.codes.count(code)) form = s.form;
      // 10000 gives "$line10000", 10100 gives "(line10100,T1)" and 24500 gives "(line24500,S7)".
      const std::string source =
          kMethods.count(code) ? "$line" + code : "(line" + code + "," + form + ")";
      EXPECT_EQ(t.getNetfileFieldValueType(i), source) << code;
      if (!kMethods.count(code)) {
        ++fieldSources;
        // Adds one when the comparison is true, so fieldSources minus t1 is the number of fields
        // read from schedules.
        t1 += form == "T1";
      }
      const std::string type = kCents.count(code) ? "$/C" : kNumbers.count(code) ? "N" : "$";
      EXPECT_EQ(t.getNetfileFieldType(i), type) << code;
      // Only 26600 is mandatory; for every other row the flag, message and location must all be
      // empty.
      const bool mandatory = code == "26600";
      EXPECT_EQ(t.getNetfileFieldMandatory(i), mandatory ? "M" : "") << code;
      EXPECT_EQ(t.getNetfileFieldMsg(i), mandatory ? "Field 26600 at top of form T1" : "") << code;
      EXPECT_EQ(t.getNetfileFieldLocation(i), mandatory ? "foreign_property_yes,T1" : "") << code;
    }
    // 214 rows less the 80 that name methods.
    EXPECT_EQ(fieldSources, 134);
    EXPECT_EQ(t1, 109);
    // The two ends are spelled out apart from the lists, and index 214, one past the last row,
    // must answer with an empty name.
    EXPECT_EQ(t.getNetfileFieldName(0), "10000");
    EXPECT_EQ(t.getNetfileFieldValueType(0), "$line10000");
    EXPECT_EQ(t.getNetfileFieldName(213), "48800");
    EXPECT_EQ(t.getNetfileFieldType(213), "N");
    EXPECT_EQ(t.getNetfileFieldName(214), "");
  }
}

TEST_F(FieldTable, RefilledWithoutASortTheRowsStandInDeclarationOrder) {
  FormDataSFD& t = table();
  // The table already holds its rows, so a count still at 214 shows that a refill starts over and
  // does not append. Index 4 then holds 10120, where the sorted table has 10105.
  t.add_netfile_fields();
  ASSERT_EQ(t.FilingLines::fieldCount, 214);
  for (int i = 0; i < 214; ++i) EXPECT_EQ(t.getNetfileFieldName(i), kDeclared[static_cast<std::size_t>(i)]) << i;
}

TEST_F(FieldTable, EverySourceNamesAMethodOrADeclaredField) {
  FormDataSFD& t = table();
  for (int i = 0; i < t.FilingLines::fieldCount; ++i) {
    const std::string s = t.getNetfileFieldValueType(i);
    // The accessor takes the name without its "$"; kind None means that it knows no such method.
    if (s[0] == '$') {
      EXPECT_NE(t.accessor(s.substr(1)).kind, FilingAnswer::Kind::None) << s;
      continue;
    }
    ASSERT_EQ(s.front(), '(');
    ASSERT_EQ(s.back(), ')');
    const std::string inner = s.substr(1, s.size() - 2);
    // "(line24500,S7)" splits at the comma into field line24500 and form S7.
    const std::string field = inner.substr(0, inner.find(',')), form = inner.substr(inner.find(',') + 1);
    use(form);
    const FormBase* type = engine().current().form(form);
    ASSERT_NE(type, nullptr) << s;
    EXPECT_NE(type->copy(0)->field(field), nullptr) << s;
  }
  // The fields the methods count, total or read as text over a form's
  // copies, which read a field the form lacks as nothing.
  const std::pair<const char*, const char*> counted[] = {
      {"T776", "netfile"},       {"T2125", "netfile135"}, {"T2125", "netfile137"}, {"T2125", "netfile139"},
      {"T1163", "netfile"},      {"T1164", "netfile"},    {"T1273", "netfile"},    {"T1274", "netfile"},
      {"T2121", "netfile"},      {"T3", "box21"},         {"T3", "box30"},         {"T3", "box37"},
      {"T4", "box17"},           {"T4", "box55"},         {"T2209", "line43100"},  {"T2209", "line43300"},
      {"T2209", "line43400"},    {"T2209", "line43900"},  {"T1-DD", "line460"},    {"T1-DD", "line461"},
      {"T1-DD", "line462"},      {"T1-DD", "line471"},    {"T1-DD", "line472"},    {"T1-DD", "line473"},
      {"T1-DD", "line493"},      {"T1-DD", "line494"},    {"T1-DD", "line495"},
      {"T1-DD", "line492_same_CCTB_account"}};
  // Looks each field up by name, because a misspelt one would otherwise just count as nothing in
  // the methods' totals.
  for (const auto& [form, field] : counted) {
    use(form);
    EXPECT_NE(engine().current().form(form)->copy(0)->field(field), nullptr) << form << " " << field;
  }
  // The methods that no row names, for the barcode's template.
  for (const char* name : {"line32900", "line33300", "line33400", "line4_col1", "line460", "line461", "line462",
                           "line471", "line472", "line473", "line492", "line493", "line494", "line495",
                           "getProvS2"})
    EXPECT_NE(t.accessor(name).kind, FilingAnswer::Kind::None) << name;
  // The names form a closed table.
  EXPECT_EQ(t.accessor("line10100").kind, FilingAnswer::Kind::None);
  // A real member function, yet not reachable by name; line10100 above is a row whose source is a
  // field.
  EXPECT_EQ(t.accessor("add_netfile_fields").kind, FilingAnswer::Kind::None);
}

// Every method reads only fields its forms declare: none of them reports a
// missing field, whatever the province and forms in use.
TEST_F(FieldTable, NoMethodReadsAFieldItsFormLacks) {
  FormDataSFD& t = table();
  std::vector<std::string> names;
  // Collects the 80 row methods; the 14 names added below make 94. getProvS2 is left out because
  // it answers YesNo, while the loop expects Text.
  for (int i = 0; i < t.FilingLines::fieldCount; ++i)
    if (const std::string s = t.getNetfileFieldValueType(i); s[0] == '$') names.push_back(s.substr(1));
  for (const char* n : {"line32900", "line33300", "line33400", "line4_col1", "line460", "line461", "line462",
                        "line471", "line472", "line473", "line492", "line493", "line494", "line495"})
    names.push_back(n);
  for (const char* form : {"S2", "S3", "S6", "S7", "S9", "S10", "S11", "T90", "T1170", "T2209", "T1-DD", "LOSS",
                           "T776", "T2125", "T2121", "T1163", "T1164", "T1273", "T1274", "T3", "T4"})
    use(form);
  // On a single Quebec return the Schedule 2 lines answer "0" whatever the schedule holds, so the
  // return is made married to take them further.
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("S6", "line38101_yes", "X"));
  for (const char* province : {"ON", "QC", "MB", "SK", "YT", "NU", ""}) {
    engine().currProvince = province;
    // The empty province stands for a return with none set and has no provincial Schedule 2 to
    // bring in.
    if (*province) use(std::string(province) + "(S2)");
    for (const std::string& n : names) {
      const FilingAnswer a = t.accessor(n);
      EXPECT_EQ(a.kind, FilingAnswer::Kind::Text) << n;
    }
    EXPECT_TRUE(platform.alertTexts().empty()) << province << ": " << platform.alertsSaid();
    // Cleared after each province so that a failure names only the alerts raised under that one.
    platform.alerts.clear();
  }
  engine().currProvince = "";
}

}  // namespace
}  // namespace ledger::testing
