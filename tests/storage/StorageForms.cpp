/*
 * Boots the program for the storage tests and turns its returns into text they can compare. Both
 * fixtures start up in the same order: engine, initDone, a reset workbook, Workbook_Open, then a
 * cleared platform record. Files go to a temporary folder that stands in for the home and data
 * folders until TearDown. The snapshot walks from each return to its forms, copies, fields and
 * child copies, so a test can take it twice and compare the strings.
 */
#include "tests/storage/StorageForms.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/cascade/CalcReads.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "forms/common/FieldRows.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "platform/Files.h"
#include "platform/SavesRecord.h"
#include "storage/TaxFileFormat.h"
#include "storage/WorkBook.h"

namespace ledger::testing {

namespace {

// An amount read from the other return: with a spouse field TOT is worked
// out again whenever a saved file is reopened, so a store the engine tests
// make without passing it on (before start-up ends, say) would come back
// passed on, and their check that every return reopens as saved would fail.
const FieldSpec kTotRows[] = {
    rows::spouse(rows::money("spouseNet", 1)),
};
const FixtureCalc kTotCalcs[] = {
    {"spouseNet", [] { FormData::store(fieldValue("line10100")); }, {"line10100"}},
};
const FixtureAddition kAdditions[] = {
    {"TOT", kTotRows, kTotCalcs},
};

}  // namespace

void registerStorageForms(Taxpayer& t) {
  registerFixtureForms(
      t,
      {.totSumsSlips = false, .provincialBase = "line10100", .shareOfBox14 = true, .additions = kAdditions});
}

std::string storageCatalogue() { return fixtureCatalogue(); }

// MOTOR must be registered as a child form, and the parent copy needs at least three child slots
// and a "motor" field. Parent and child are linked both ways before the child joins its form's
// list.
FormDataChild* addMotorChild(FormData& parentCopy) {
  Engine& e = engine();
  Taxpayer* t = parentCopy.taxpayer();
  auto* type = dynamic_cast<FormBaseChild*>(t->form("MOTOR"));
  FormDataChild* child = type->add_hideFormData();
  setValueOf(parentCopy.field("motor"), "X");
  parentCopy.childForms[2] = child;
  child->parentForm = &parentCopy;
  child->parentFormName = parentCopy.formName();
  type->add_formData(child);
  // The new copy is taken to be the last: with three copies the index is 2. It stays set while
  // sources are declared and the copy is calculated, then goes back to 0, whatever it was before.
  e.calculationFormIndex = static_cast<int>(type->formDatas.size()) - 1;
  type->declareAllSources();
  child->init_value();
  calExternal("MOTOR", e.calculationFormIndex);
  e.calculationFormIndex = 0;
  return child;
}

std::string returnsSnapshot() {
  Engine& e = engine();
  std::ostringstream out;
  out << "returns " << e.taxpayerNumber << "\n";
  for (int i = 0; i < e.taxpayerNumber; ++i) {
    Taxpayer& t = e.taxpayer(i);
    out << "return " << i << " netfile[" << t.NetfileXML << "] refile[" << t.ReFileXML << "]\n";
    t.interviewFlagsTree->forEachFlag([&](const InterviewFlags& f) {
      // A disabled flag is listed even when it is off, so disabling alone changes the text.
      if (f.flag || f.disabled) out << " flag " << f.flagName << " " << f.flag << "\n";
    });
    t.interviewPages->forEachVisitedPage(
        [&](const InterviewPages& p) { out << " page " << p.pageName << "\n"; });
    for (int k = 0; k < t.formList->iFormcount; ++k)
      if (t.formList->getFormUsed(k)) out << " used " << t.formList->getForm(k) << "\n";
    for (FormBase* type : t.allForms.values()) {
      // Child copies are written under the parent copy that holds them, not as forms of their own.
      if (type->isChildForm()) continue;
      out << " form " << type->formName << " del[" << type->delFormData4ReFile << "] sdel["
          << type->spouse_delFormData4ReFile << "]\n";
      for (std::size_t c = 0; c < type->formDatas.size(); ++c) {
        FormData& copy = *type->formDatas[c];
        out << "  copy " << c << " add " << copy.add4ReFile << copy.spouse_add4ReFile << " f4r["
            << copy.fields4ReFile << "] sf4r[" << copy.spouse_fields4ReFile << "]";
        // The spouse's copy is named by its index, since an address would differ from run to run.
        if (copy.spouseForm) out << " spouse " << copy.spouseForm->copyIndex();
        out << "\n";
        // Empty fields are left out, so an emptied field and one never filled read the same.
        for (const FieldData* f : copy.fields())
          if (!dispValueOf(f).empty()) out << "   " << nameOf(f) << "=" << dispValueOf(f) << "\n";
        for (std::size_t s = 0; s < copy.childForms.size(); ++s) {
          // Empty slots are skipped but still counted: a child in childForms[2] alone is written
          // as "child 3".
          if (!copy.childForms[s]) continue;
          out << "   child " << s + 1 << "\n";
          for (const FieldData* f : copy.childForms[s]->fields())
            if (!dispValueOf(f).empty()) out << "    " << nameOf(f) << "=" << dispValueOf(f) << "\n";
        }
      }
    }
  }
  return out.str();
}

void StorageTest::SetUp() {
  // mkdtemp writes the folder's name over the X's, so this has to be a writable array.
  char templ[] = "/tmp/ledger-storage-XXXXXX";
  dir_ = ::mkdtemp(templ);
  ::setenv("HOME", dir_.c_str(), 1);
  // The program's data folder too (the record of saves under way that
  // every write keeps): the test's own, whatever the session names.
  const char* data = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer getenv gave. nullopt records that the
  // variable was unset, so TearDown unsets it rather than leaving it empty.
  dataHome_ = data ? std::optional<std::string>(data) : std::nullopt;
  ::setenv("XDG_DATA_HOME", (dir_ + "/.local/share").c_str(), 1);
  restart();
}

void StorageTest::TearDown() {
  // A test stopped by a failed assertion leaves no hook for the next.
  setCheckedHookForTesting(nullptr);
  setTemporaryMadeHookForTesting(nullptr);
  // The base class finishes while the test's folder and data variable still stand.
  EngineTest::TearDown();
  if (dataHome_)
    ::setenv("XDG_DATA_HOME", dataHome_->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  // With an error code, a folder that can't be removed doesn't throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void StorageTest::restart() {
  boot(registerStorageForms, storageCatalogue());
  engine().initDone = true;
  resetWorkBook();
  taxFileSeparators() = {};  // what a new run starts with
  thisWorkBook().Workbook_Open();
  platform.clear();
}

// The base SetUp makes the folder and boots the storage forms; startAgain then boots once more, on
// the program's own.
void ProgramFormsTest::SetUp() {
  StorageTest::SetUp();
  startAgain();
}

void ProgramFormsTest::startAgain() {
  boot();
  engine().initDone = true;
  resetWorkBook();
  thisWorkBook().Workbook_Open();
  platform.clear();
}

// Binary mode keeps every byte as stored. A file that can't be opened reads as "".
std::string StorageTest::readFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> StorageTest::filesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename() != ".local") out.push_back(e.path().filename());
  // directory_iterator gives no fixed order, so sorting lets tests compare whole lists.
  std::sort(out.begin(), out.end());
  return out;
}

void StorageTest::writeFile(const std::string& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace ledger::testing
