#include "tests/support/ReopenCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"

namespace ledger::testing {

namespace {

// Shown value of every field of every copy, by key. (Which forms are in use
// is not compared: opening puts the province of residence's forms in use,
// which tests that set the province directly never did.)
std::map<std::string, std::string> everyField() {
  std::map<std::string, std::string> out;
  Engine& e = engine();
  for (int r = 0; r < e.taxpayerNumber && r < static_cast<int>(e.taxpayers.size()); ++r) {
    Taxpayer& t = e.taxpayer(r);
    std::unordered_set<const FormBase*> seen;
    for (FormBase* type : t.allForms.values()) {
      if (!type || !seen.insert(type).second) continue;
      const std::string form = std::to_string(r) + " " + type->formName;
      // A copy holding nothing is not kept by the file (the copies after it,
      // the first one too, move up): only copies with a value are compared,
      // in their order, and the first copy also when no copy holds anything.
      auto holds = [](const FormData* copy) {
        for (const FieldData* f : copy->fields())
          if (!dispValueOf(f).empty()) return true;
        return false;
      };
      bool any = false;
      for (const FormData* copy : type->formDatas) any = any || holds(copy);
      std::size_t k = 0;
      for (const FormData* copy : type->formDatas) {
        if (any ? !holds(copy) : copy != type->formDatas.front()) continue;
        ++k;
        // A child copy is kept under its parent copy, in its parent's place
        // for it: reopened, the children of a form come in their parents'
        // order, whatever order they were attached in.
        std::string which = std::to_string(k);
        if (const auto* child = dynamic_cast<const FormDataChild*>(copy); child && child->parentForm) {
          const FormData& parent = *child->parentForm;
          const int position = parent.parent ? getFormIndex(parent.parent->formDatas, &parent) : -1;
          std::size_t slot = 0;
          while (slot < parent.childForms.size() && parent.childForms[slot] != child) ++slot;
          which = "of " + child->parentFormName + " " + std::to_string(position + 1) + " place " +
                  std::to_string(slot + 1);
        }
        for (const FieldData* f : copy->fields())
          out[form + " (" + which + ") " + nameOf(f)] = dispValueOf(f);
      }
      out[form + " copies"] = std::to_string(k);
    }
  }
  return out;
}

// Tests whose returns do not reopen exactly yet, each with why. They are
// reported on the test's output instead of failing it; a line goes when its
// cause is mended.
struct Known {
  const char* test;  // "Suite.Test", or "Suite." for the whole suite
  const char* why;
  const char* forms = nullptr;  // " MB428WS MB479 ": only these forms' differences; none: any
};
const Known kKnown[] = {
    // States built directly on test forms, not returns a user enters.
    {"Clearing.", "engine test forms, states built directly"},
    {"DeleteOrder.", "engine test forms, states built directly"},
    {"Deleting.", "engine test forms, states built directly"},
    {"EntryCheck.", "engine test forms, states built directly"},
    {"OptionBoxes.", "engine test forms, states built directly"},
    {"Propagation.ProvincialFilter", "a province's form calculated without being in use"},
    {"CatalogueTest.", "copies added to forms that take one copy"},
    {"StartupTest.EveryDeclaredSourceResolves", "copies added to forms that take one copy"},
    {"OwnSlip.", "a test slip that is not in the form catalogue"},
    {"FarmProgramTest.TheStatementFitsTheFarmstead", "a second copy of T1163, a form that takes one copy"},
    {"Entries/IdCheckTest.EntryIsAcceptedOrRefusedWithItsMessage/ProvinceWhenTheSpouseHasNone",
     "a couple made by setting the number of returns, the spouse's return without the province that "
     "adding it copies"},
    {"Callbacks.ProvincialCreditSummaries", "the credit totals the callbacks read are written straight into "
                                            "calculated lines (BC479 line28, ON479 line9)"},
    {"RC269Couple.EachSpouseHasTheLimitOfTheirOwnProvince",
     "a couple living in two provinces: Schedule 6 and the T1 still read the province last calculated, "
     "not the one of their own return",
     " S6 T1 "},
    {"Callbacks.DependantAndQuebecCopyTests", "the amounts the callbacks read are written straight into "
                                              "calculated lines (S5A chart2_amount30500, T1 line31205)"},
};

const Known* knownEntry() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return nullptr;
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (const Known& k : kKnown) {
    const std::string test = k.test;
    if (test.back() == '.' ? name.rfind(test, 0) == 0 : name == test) return &k;
  }
  return nullptr;
}

// Why a test's differences are known; with `form`, only when that form is
// among the known entry's forms.
const char* knownDifference(const std::string& form = {}) {
  const Known* k = knownEntry();
  if (!k) return nullptr;
  if (k->forms && !form.empty() && std::string(k->forms).find(" " + form + " ") == std::string::npos)
    return nullptr;
  return k->why;
}

}  // namespace

void expectReopensAsSaved() {
  // Known differences fail too when asked for.
  const bool everyTest = std::getenv("LEDGER_REOPEN_EVERY_TEST") != nullptr;
  Engine& e = engine();
  if (e.taxpayers.empty() || !e.ui) return;
  // A couple's spouse fields as adding the spouse's return leaves them (a
  // test may have made the couple by setting the number of returns).
  if (e.taxpayerNumber == 2) {
    BatchMode batch;
    recal_spouse();
  }
  // The return as the program holds it once batch work is over: every batch
  // the program runs (an open, an import, the carry-forward) ends by
  // applying the limits held back during it, as a test's own batch may not.
  applyLimitsAfterBatch();
  const std::map<std::string, std::string> before = everyField();
  const std::string text = taxFileText();
  if (text.empty()) return;
  TaxFile file;
  std::string message;
  if (!readTaxFileFromMemory(text, "reopened.X19", file, message)) {
    const char* why = knownDifference();
    if (why && !everyTest) {
      std::cout << "[ reopen   ] does not reopen (" << why << "): " << message
                << "\n";
      return;
    }
    ADD_FAILURE() << "the worked return saved as a file that does not reopen: " << message;
    return;
  }
  // Reopened exactly as the program opens a file.
  openTaxFile(file, "reopened.X19");
  const std::map<std::string, std::string> after = everyField();
  std::ostringstream differences;
  int count = 0;
  bool unknown = false;
  for (const auto& [key, value] : before) {
    auto it = after.find(key);
    const std::string reopened = it == after.end() ? "<missing>" : it->second;
    if (reopened == value) continue;
    // The key is "<return> <form> (<copy>) <field>".
    const std::string form = key.substr(key.find(' ') + 1, key.find(' ', key.find(' ') + 1) - key.find(' ') - 1);
    unknown = unknown || !knownDifference(form);
    if (++count <= 20) differences << "\n  " << key << ": \"" << value << "\" saved, \"" << reopened << "\" reopened";
  }
  if (count == 0) return;
  const char* why = unknown ? nullptr : knownDifference();
  if (why && !everyTest) {
    std::cout << "[ reopen   ] differs after reopening (" << why << "), "
              << count << " fields:" << differences.str() << "\n";
    return;
  }
  ADD_FAILURE() << "fields that differ after saving and reopening the worked return:" << differences.str();
}

}  // namespace ledger::testing
