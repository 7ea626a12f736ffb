#pragma once
// A started couple's return for the benchmarks: both returns in Ontario,
// born in 1980, with the named forms in use.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/core/CoreStartup.h"
#include "engine/Start.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/WorkBook.h"

namespace ledger::bench {

// A program started afresh, with its work book opened as at launch.
inline void startProgram(ScriptedPlatform& platform) {
  resetEngine();
  engine().ui = &platform;
  installLedgerCore();
  startEngine();
  resetWorkBook();
  thisWorkBook().Workbook_Open();
}

// A private folder for the files of one benchmark program, made on first use
// in $TMPDIR (else /tmp) and removed with everything in it when the program
// ends.
inline const std::string& benchFolder(const char* name) {
  struct Folder {
    std::string path;
    ~Folder() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder{[name] {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/ledger-bench-" + name + "-XXXXXX";
    const char* made = ::mkdtemp(templ.data());
    return made ? std::string(made) : std::string();
  }()};
  return folder.path;
}

// `each` runs in each return after its identification, the return current.
template <class Each>
void startCouple(ScriptedPlatform& platform, std::initializer_list<const char*> forms, Each each) {
  resetEngine();
  engine().ui = &platform;
  installLedgerCore();
  startEngine();
  Engine& e = engine();
  e.taxpayerNumber = 2;
  for (int ret = 0; ret < 2; ++ret) {
    e.currTaxpayer = ret;
    Taxpayer& t = e.taxpayer(ret);
    for (const char* form : forms)
      if (FormBase* type = t.form(form); type && type->internalField) t.addForm(form);
    setFieldValue("ON", "dec31_province", "ID");
    setFieldValue("1980", "DOB_year", "ID");
    each();
  }
  e.currTaxpayer = 0;
}

}  // namespace ledger::bench
