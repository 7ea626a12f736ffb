// The program's own start-up: both returns with every form type of the
// registry, the generated catalogue, and every declared source resolving.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "app/core/CoreStartup.h"
#include "engine/Start.h"
#include "engine/cascade/FirstUse.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Names the three form types that exist only under another form. Two tests rely on it: at start-up
// these types hold no copy where other types hold one, and in the catalogue their type must be
// "C".
bool isChild(const std::string& name) {
  return name == "MOTOR" || name == "T1139" || name == "T1175";
}

// Keeps the matching log lines in order and with their repeats. The test with a bad source counts
// on this, since it expects the same line once per return.
std::vector<std::string> missingSourceLines(const ScriptedPlatform& p) {
  std::vector<std::string> out;
  for (const std::string& line : p.logLines)
    if (line.rfind("No object found for key: ", 0) == 0) out.push_back(line);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// Adds nothing to the engine fixture, which has already started the engine when a test body
// begins. Tests that need their own form registration call boot() with a callback instead.
class StartupTest : public EngineTest {};

// The fixed order of the form types, the same in both returns (tax files,
// the catalogue and the print lists follow it).
const char* const kFormOrder[] = {
    "BLANK", "ID", "T1", "T1WS", "S2", "S3", "S3A", "S5", "S5A", "S5AMJ", "S6", "S7", "S8", "S9",
    "S10", "S11", "S13", "S14", "AB428", "AB428WS", "AB(S2)", "AB(S11)", "BC428", "BC479", "BC428WS",
    "BC(S2)", "BC(S11)", "BC(S12)", "MB428", "MB479", "MB428WS", "MB(S2)", "MB(S11)", "NB428",
    "NB428WS", "NB(S2)", "NB(S11)", "NB(S12)", "NL428", "NL428WS", "NL(S2)", "NL(S11)", "NS428",
    "NS428WS", "NS(S2)", "NS(S11)", "NT428", "NT479", "NT428WS", "NT(S2)", "NT(S11)", "NU428",
    "NU479", "NU428WS", "NU(S2)", "NU(S11)", "ON428", "ON428-A", "ON-BEN", "ON479", "ON479-A",
    "ON428WS", "ON479WS", "ON-WSA", "ON(S2)", "ON(S11)", "PE428", "PE428WS", "PE(S2)", "PE(S11)",
    "SK428", "SK428WS", "SK(S2)", "SK(S11)", "YT428", "YT479", "YT432", "YT428WS", "YT(S2)",
    "YT(S11)", "YT(S14)", "ABIL", "APPENDIX", "CARRY", "DONATION", "LOSS", "MEDICAL", "PRPP(R)",
    "RPP", "RRSP(R)", "RRSPHIST", "CPT20", "GST370", "RC210", "RC267", "RC268", "RC269", "RC359",
    "RC360", "RC381", "RC383", "RC62", "RENTASST", "RL-1", "SUM", "T101", "TL11ABCD", "T2202", "T4",
    "T3", "T4A", "T4A(OAS)", "T4A(P)", "T4A-RCA", "T4E", "T4PS", "T4RIF", "T4RSP", "T5", "T5003",
    "T5007", "T5008", "T5013", "T224", "T225", "T1014", "T10141", "T10141WS", "T10142", "T10142WS",
    "T1032", "T1043", "T1129", "T1135", "T1135A", "T1139", "T1163", "T1164", "T1170", "T1172",
    "T1175", "T1204", "T1206", "T1212", "T1221", "T1223", "T1229", "T1231", "T1232", "T1237",
    "T1241", "T1249", "T1255", "T1256", "T12561", "T12562", "T1258", "T1272", "T1273", "T1274",
    "T1285", "T1297", "T1299", "T1A", "T1-DD", "T1-M", "T2017", "T2036", "T2038(IND)", "T2042",
    "T2091(IND)", "T2121", "T2125", "T2203", "AB428MJ", "AB(WS)MJ", "AB(S2)MJ", "AB(S11)MJ",
    "BC428MJ", "BC(WS)MJ", "BC(S2)MJ", "BC(S11)MJ", "MB428MJ", "MB(WS)MJ", "MB(S2)MJ", "MB(S11)MJ",
    "NB428MJ", "NB(WS)MJ", "NB(S2)MJ", "NB(S11)MJ", "NL428MJ", "NL(WS)MJ", "NL(S2)MJ", "NL(S11)MJ",
    "NS428MJ", "NS(WS)MJ", "NS(S2)MJ", "NS(S11)MJ", "NT428MJ", "NT(WS)MJ", "NT(S2)MJ", "NT(S11)MJ",
    "NU428MJ", "NU(WS)MJ", "NU(S2)MJ", "NU(S11)MJ", "ON428MJ", "ON428-AMJ", "ON(WS)MJ", "ON(S2)MJ",
    "ON(S11)MJ", "PE428MJ", "PE(WS)MJ", "PE(S2)MJ", "PE(S11)MJ", "SK428MJ", "SK(WS)MJ", "SK(S2)MJ",
    "SK(S11)MJ", "YT428MJ", "YT(WS)MJ", "YT(S2)MJ", "YT(S11)MJ", "T2204", "T2205", "T2209", "T2222",
    "T5004", "T657", "T691", "T746", "T776", "T777", "T778", "T88", "T89", "T90", "T929", "T936",
    "TL2", "MOTOR", "Field", "Sfield", "Condense", "X12"};

TEST_F(StartupTest, BothReturnsHoldEveryFormTypeInTheFixedOrder) {
  // The array takes its length from its entries, so a dropped or added name shows here first. With
  // both this and the count of each return held to 245, the position loop below stays within both
  // lists.
  ASSERT_EQ(std::size(kFormOrder), 245u);
  const auto registry = formRegistry();
  ASSERT_EQ(registry.size(), 245u);
  std::set<std::string> names;
  // insert().second is false for a name already in the set, so two rows sharing a name fail here
  // even though the total is still 245.
  for (const FormRegistration& row : registry) EXPECT_TRUE(names.insert(row.name).second) << row.name;
  Engine& e = engine();
  ASSERT_EQ(e.taxpayers.size(), 2u);
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = e.taxpayer(r);
    ASSERT_EQ(t.allForms.count(), 245u) << "return " << r;
    for (std::size_t i = 0; i < std::size(kFormOrder); ++i) {
      FormBase* form = t.allForms.objectAtIndex(i);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->formName, kFormOrder[i]) << "position " << i;
      // Lookup by name must lead to the very object found by position, not to an equal one.
      EXPECT_EQ(t.form(kFormOrder[i]), form);
      EXPECT_EQ(form->parent, &t);
      // A child type starts with no copies and any other type with exactly one, deferred types
      // included.
      EXPECT_EQ(form->formDatas.size(), isChild(form->formName) ? 0u : 1u) << form->formName;
    }
  }
  // Return 1 is built last, yet return 0 must be the current one once start-up is over.
  EXPECT_EQ(e.currTaxpayer, 0);
  EXPECT_TRUE(e.calculation_inited);
}

TEST_F(StartupTest, ExactlyTheFixedDeferredFormTypesWaitForFirstUse) {
  const std::set<std::string> deferred = {
      "AB428WS", "AB(S2)", "AB(S11)", "BC479", "BC428WS", "BC(S2)", "BC(S11)", "BC(S12)",
      "MB479", "MB428WS", "MB(S2)", "MB(S11)", "NB428WS", "NB(S2)", "NB(S11)", "NB(S12)",
      "NL428WS", "NL(S2)", "NL(S11)", "NS428WS", "NS(S2)", "NS(S11)", "NT479", "NT428WS",
      "NT(S2)", "NT(S11)", "NU479", "NU428WS", "NU(S2)", "NU(S11)", "ON479", "ON428WS",
      "ON479WS", "ON-WSA", "ON(S2)", "ON(S11)", "PE428WS", "PE(S2)", "PE(S11)", "SK(S2)",
      "SK(S11)", "YT432", "YT428WS", "YT(S2)", "YT(S11)", "MEDICAL", "SUM", "T224", "T225",
      "T1014", "T10141WS", "T10142WS", "T1032", "T1043", "T1129", "T1135", "T1135A", "T1163",
      "T1164", "T1170", "T1223", "T1232", "T1249", "T1256", "T12561", "T12562", "T1258",
      "T1272", "T1273", "T1274", "T1285", "T1297", "T1299", "T1-DD", "T1-M", "T2017",
      "T2038(IND)", "T2042", "T2121", "T2125", "AB(WS)MJ", "AB(S2)MJ", "AB(S11)MJ",
      "BC(WS)MJ", "BC(S2)MJ", "BC(S11)MJ", "MB(WS)MJ", "MB(S2)MJ", "MB(S11)MJ", "NB(WS)MJ",
      "NB(S2)MJ", "NB(S11)MJ", "NL(WS)MJ", "NL(S2)MJ", "NL(S11)MJ", "NS(WS)MJ", "NS(S2)MJ",
      "NS(S11)MJ", "NT(WS)MJ", "NT(S2)MJ", "NT(S11)MJ", "NU(WS)MJ", "NU(S2)MJ", "NU(S11)MJ",
      "ON(WS)MJ", "ON(S2)MJ", "ON(S11)MJ", "PE(WS)MJ", "PE(S2)MJ", "PE(S11)MJ", "SK(S2)MJ",
      "SK(S11)MJ", "YT(WS)MJ", "YT(S2)MJ", "YT(S11)MJ", "T746", "T776", "T777", "T778", "T88",
      "T89", "T929"};
  // A set swallows repeats, so this count catches a name typed twice in the list above.
  ASSERT_EQ(deferred.size(), 122u);
  for (int r = 0; r < 2; ++r) {
    std::set<std::string> found;
    // A form type still waiting for its first use is known by internalField being set; bringing
    // the form into use clears it.
    for (FormBase* form : engine().taxpayer(r).allForms.values())
      if (form->internalField) found.insert(form->formName);
    EXPECT_EQ(found, deferred) << "return " << r;
  }
  // Checks the registry's own flag in both directions: a deferred row that is not listed fails,
  // and so does a listed name whose row is not deferred.
  for (const FormRegistration& row : formRegistry())
    EXPECT_EQ(row.deferred, deferred.count(row.name) == 1) << row.name;
}

TEST_F(StartupTest, InitTaxpayerIsLoggedBeforeEachReturnIsBuilt) {
  // Record the last log line at the moment each return registers its forms.
  std::vector<std::string> lastLineAtRegistration;
  // The callback stands in for the usual registration and runs once per return, so it must still
  // call registerAllForms itself. The log is read before that call, as registration may log lines
  // of its own.
  boot([&](Taxpayer& t) {
    // back() on an empty vector is undefined, so an empty log is recorded as an empty string,
    // which then fails the comparison below.
    lastLineAtRegistration.push_back(platform.logLines.empty() ? "" : platform.logLines.back());
    registerAllForms(t);
  });
  ASSERT_EQ(lastLineAtRegistration.size(), 2u);
  EXPECT_EQ(lastLineAtRegistration[0], "init taxpayer 0");
  EXPECT_EQ(lastLineAtRegistration[1], "init taxpayer 1");
}

TEST_F(StartupTest, EveryDeclaredSourceResolves) {
  // This first look covers only the sources declared during start-up. The log is then cleared so
  // that the second look, at the end, reports only what first use and added copies declare.
  EXPECT_TRUE(missingSourceLines(platform).empty()) << joined(missingSourceLines(platform));
  // The deferred form types declare the sources of their internal fields on
  // first use: bring every one into use in both returns.
  platform.logLines.clear();
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = engine().taxpayer(r);
    // The current return is moved along with the loop so that the forms are brought into use with
    // their own return current. It is set back to 0 after the loop.
    engine().currTaxpayer = r;
    // Walks the catalogue by index, not the form types. A deferred type without a catalogue line
    // would never be reached here, and the check that follows would name it.
    for (int i = 0; i < t.formList->iFormcount; ++i) t.formList->setFormUsed(i, true);
    for (FormBase* form : t.allForms.values())
      EXPECT_FALSE(form->internalField) << form->formName << " still deferred in return " << r;
    // A further copy of a multi-copy form declares its own sources.
    for (int i = 0; i < t.formList->iFormcount; ++i)
      if (t.formList->getMulti(i) == "Y" && t.formList->getFormType(i) != "C")
        t.addForm(t.formList->getForm(i));
  }
  engine().currTaxpayer = 0;
  EXPECT_TRUE(missingSourceLines(platform).empty()) << joined(missingSourceLines(platform));
}

// The check above relies on the engine logging every source that names
// nothing; a form declaring one is caught.
class FormBADREAD : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("reads", kMoney);
  }
};
class FormBADREADs : public FormTypeOf<FormBADREAD> {
 public:
  FormBADREADs() : FormTypeOf("BADREAD") {}
  // Declares one source that names nothing and one that exists on the same form. Only the first
  // may be reported, which shows that the message concerns the box and not T4 as a whole.
  void add_cal_srcs() override {
    add_field_src("reads", "nosuchbox", "T4");
    add_field_src("reads", "box14_1", "T4");
  }
};

TEST_F(StartupTest, ASourceThatNamesNothingIsReported) {
  // The extra form type is added after the regular ones, so T4 is already registered when the
  // sources are looked up.
  boot([](Taxpayer& t) {
    registerAllForms(t);
    t.add_form(std::make_unique<FormBADREADs>(), "BADREAD");
  });
  // The callback runs for both returns, so the same line is expected twice. Comparing the whole
  // list also proves that box14_1 was not reported.
  EXPECT_EQ(missingSourceLines(platform),
            (std::vector<std::string>{"No object found for key: T4+nosuchbox",
                                      "No object found for key: T4+nosuchbox"}));
}

// A field whose one source is its own copy's `trigger`: the trigger's method
// writes it, and it has no method of its own (T1221's rows).
bool writtenByTrigger(FieldData& f) {
  if (sourcesOf(f).srcField.size() != 1) return false;
  // The map holds exactly one entry here. Its source may be null, so that is tested before its
  // parent and name are read.
  for (const auto& [key, src] : sourcesOf(f).srcField)
    if (src && parentOf(src) == parentOf(f) && nameOf(src) == "trigger") return parentOf(f)->methods().has("trigger_cal");
  return false;
}

// Every field with declared sources is recalculated by its own method, found
// by name: "<field>_cal", or for a chart row "<stem>_cal" with the row; only
// the fields a trigger writes have none, and a waiting form's watch on the
// amounts sent to it, which the engine answers itself (engine/cascade/FirstUse.h).
TEST_F(StartupTest, EveryCalculatedFieldHasItsMethod) {
  std::vector<std::string> missing;
  // Deferred forms declare their inner sources only on first use. Without this step those fields
  // would show no sources and be skipped below, and the test would pass without having looked at
  // them.
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = engine().taxpayer(r);
    for (int i = 0; i < t.formList->iFormcount; ++i) t.formList->setFormUsed(i, true);
  }
  for (FormBase* form : engine().taxpayer(0).allForms.values()) {
    for (FormData* copy : form->formDatas) {
      for (FieldData* f : copy->fields()) {
        // A field without sources has nothing to be recalculated from, and percent-scaled fields
        // are left out of the check.
        if (sourcesOf(f).srcField.empty() || isPercentScaledField(f)) continue;
        if (writtenByTrigger(*f) || nameOf(f) == kFirstUseWatch) continue;
        const std::string& n = nameOf(f);
        bool found;
        if (inChartOf(f)) {
          // Cuts the row number off a chart field's name: two characters if the last two are
          // numeric, otherwise one. A field "a12" gives "a_cal", and so does "a7", because "a7" is
          // not a number. The size test comes first because size() - 2 would wrap around for a
          // one-letter name and substr would throw.
          const std::size_t cut = n.size() >= 2 && isNumeric(n.substr(n.size() - 2)) ? 2 : 1;
          found = copy->methods().hasChart(n.substr(0, n.size() - cut) + "_cal");
        } else {
          found = copy->methods().has(n + "_cal");
        }
        // Misses are collected rather than failed one by one, so a single run lists them all with
        // their forms.
        if (!found) missing.push_back(form->formName + " " + n);
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

TEST_F(StartupTest, CatalogueAttributesReachTheFormTypes) {
  for (int r = 0; r < 2; ++r) {
    for (const FormRegistration& row : formRegistry()) {
      FormBase* form = engine().taxpayer(r).form(row.name);
      ASSERT_NE(form, nullptr) << row.name;
      EXPECT_EQ(form->formType, row.typeCode) << row.name;
      // typeCode is a C string, so its first character is zero when the code is empty. A row
      // without a code therefore never allows several copies, whatever its multiCopy says.
      EXPECT_EQ(form->formMultiFormData, *row.typeCode && row.multiCopy) << row.name;
    }
  }
  // The loop above only compares the forms with the registry. These fixed samples, one for each
  // type code, also fail if the registry itself is changed.
  Taxpayer& t = engine().taxpayer(0);
  EXPECT_EQ(t.form("MOTOR")->formType, "C");
  EXPECT_EQ(t.form("T4")->formType, "N");
  EXPECT_TRUE(t.form("T4")->formMultiFormData);
  EXPECT_EQ(t.form("ON428")->formType, "P");
  EXPECT_EQ(t.form("ID")->formType, "D");
  // Forms never listed keep an empty code.
  EXPECT_EQ(t.form("BLANK")->formType, "");
  EXPECT_EQ(t.form("Field")->formType, "");
}

TEST(GeneratedCatalogue, IsTheRegistrysCatalogueWithCrLfLines) {
  const std::string path = std::string(LEDGER_BUILD_CONFIG_DIR) + "/form.lst";
  // Binary mode keeps CR LF as it stands in the file; text mode may turn it into a bare LF on some
  // platforms.
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  EXPECT_EQ(file, formCatalogueText()) << "form.lst is older than the registry";

  std::set<std::string> registered;
  for (const FormRegistration& row : formRegistry()) registered.insert(row.name);
  std::size_t pos = 0;
  int lines = 0;
  while (pos < file.size()) {
    const std::size_t end = file.find("\r\n", pos);
    // This must stop the test. With npos, end + 2 would wrap around to 1 and the loop would start
    // over from there without end.
    ASSERT_NE(end, std::string::npos) << "last line without CR LF";
    const std::string line = file.substr(pos, end - pos);
    // The line was cut at CR LF, so a line end written without its CR would still be inside it.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::istringstream fields(line);
    std::string name, type, multi, title, extra;
    fields >> name >> type >> multi >> title;
    // Fields are split at blanks, so a line holds exactly four words. A title with a blank in it
    // would give a fifth and fail here.
    EXPECT_FALSE(fields >> extra) << line;
    EXPECT_EQ(registered.count(name), 1u) << name;
    EXPECT_TRUE(type == "D" || type == "N" || type == "P" || type == "C") << line;
    EXPECT_TRUE(multi == "Y" || multi == "N") << line;
    EXPECT_FALSE(title.empty()) << line;
    if (isChild(name)) {
      EXPECT_EQ(type, "C") << name;
    }
    // The provincial filter keys on the first two letters: only forms of a
    // jurisdiction, or multiple-jurisdiction forms, may be provincial.
    if (type == "P") {
      static const std::set<std::string> codes = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                  "NU", "ON", "PE", "SK", "YT"};
      // "ON428-AMJ" passes by its ending as well as by "ON". A provincial form whose name begins
      // with no listed code passes only by that ending.
      const bool mj = name.size() > 2 && name.substr(name.size() - 2) == "MJ";
      EXPECT_TRUE(codes.count(name.substr(0, 2)) || mj) << name;
    }
    ++lines;
    // Steps over the CR and the LF: a line of 10 characters starting at 0 ends at 10, and the next
    // one starts at 12.
    pos = end + 2;
  }
  EXPECT_LE(lines, 300);
  // Of the 245 registered types, five are not listed, which leaves 240.
  EXPECT_EQ(lines, 240);  // every form but the blank page and the four filing tables
}

// Uses no fixture, because the catalogue folder must be set between making the engine fresh and
// starting it.
TEST(StartupWithoutCatalogue, BootsWithEmptyTypeCodes) {
  ScriptedPlatform platform;
  freshEngine(platform);
  engine().configDir = "/nonexistent-ledgerline-config";
  installLedgerCore();
  startEngine();
  EXPECT_TRUE(platform.logged("Form catalogue not found or empty: /nonexistent-ledgerline-config/form.lst"));
  Taxpayer& t = engine().taxpayer(0);
  EXPECT_EQ(t.formList->iFormcount, 0);
  // The form types come from the registry, so they all exist without a catalogue; only their codes
  // are missing.
  for (FormBase* form : t.allForms.values()) EXPECT_EQ(form->formType, "") << form->formName;
  // Nothing can be added without a catalogue.
  t.addForm("T4");
  // The one copy is the one made at start-up. A count of 2 would mean that addForm had worked
  // without a catalogue line.
  EXPECT_EQ(t.form("T4")->formDatas.size(), 1u);
  // The platform is local to this test while the engine lives on, so the engine's pointer is
  // cleared before the platform is destroyed.
  engine().ui = nullptr;
}

}  // namespace
}  // namespace ledger::testing
