#pragma once
// The engine booted with the program's forms, and an entry made the way the
// form editor makes it: the form's own check, the store, then the copy's
// reaction to the change.

#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

class IdTest : public EngineTest {
 protected:
  // A couple's file: the spouse's return is prepared too.
  void makeCouple() { engine().taxpayerNumber = 2; }
  // Puts a form of a return in use (a deferred form type is initialised).
  void use(const std::string& form, int ret = 0) {
    Engine& e = engine();
    const int saved = e.currTaxpayer;
    e.currTaxpayer = ret;
    e.taxpayer(ret).addForm(form);
    e.currTaxpayer = saved;
  }
  bool inUse(const std::string& form, int ret = 0) {
    formlist* list = engine().taxpayer(ret).formList.get();
    return list && list->getFormUsed(list->indexOf(form));
  }
  std::string lastAlert() const { return platform.alerts.empty() ? "" : platform.lastAlertText(); }
};

}  // namespace ledger::testing
