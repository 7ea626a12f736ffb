#pragma once
// A started couple's return for the benchmarks: both returns in Ontario,
// born in 1980, with the named forms in use.

#include <stdlib.h>

#include <initializer_list>
#include <string>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/CoreStartup.h"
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

// A private folder for the files of one benchmark program, made on first use.
inline const std::string& benchFolder(const char* name) {
  static const std::string folder = [name] {
    std::string templ = std::string("/tmp/ledger-bench-") + name + "-XXXXXX";
    return std::string(::mkdtemp(templ.data()));
  }();
  return folder;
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
