#pragma once
// A fresh engine for each test, talking to a scripted platform.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Start.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "tests/support/ReopenCheck.h"

namespace ledger::testing {

// Resets the engine and installs `platform`; the registry and catalogue are
// the program's own unless given.
void freshEngine(ScriptedPlatform& platform, FormRegistry registry = {},
                 std::optional<std::string> catalogue = std::nullopt);

class EngineTest : public ::testing::Test {
 protected:
  // Boots the program's own registry and catalogue.
  void SetUp() override { boot(); }
  // A test that worked a return also saves and reopens it (ReopenCheck.h),
  // and a field that differs fails the test. A test whose state is no return
  // a user could have turns reopenCheck off, with the reason beside it; one
  // that set() a calculated field or a value the entry check refuses, and
  // left the check on, fails.
  void TearDown() override;

  void boot(FormRegistry registry = {}, std::optional<std::string> catalogue = std::nullopt) {
    freshEngine(platform, std::move(registry), std::move(catalogue));
    startEngine();
  }
  // Value shown on a field's page, "" when it does not exist.
  std::string disp(const std::string& field, const std::string& form, int copy = 0, int ret = 0);
  double num(const std::string& field, const std::string& form, int copy = 0, int ret = 0);
  // Puts a form in use as the user does by opening it: a deferred form type
  // reads as empty and ignores writes until then.
  void use(const std::string& form, int ret = 0);
  // Adds copies of a form until it has `count` (copy 0 exists from the start;
  // the first use of a form the user adds only puts it in use).
  void copies(const std::string& form, std::size_t count, int ret = 0);
  // Enters a value as the user does on the form's page (the entry check, the
  // store, the form's reaction), the form in use first. False when refused.
  bool enter(const std::string& form, const std::string& field, const std::string& value, int copy = 0,
             int ret = 0);
  // Stores a value as the engine itself does (a calculation, the file
  // reader): no entry check, no reaction of the form, the form not put in
  // use. It makes a state no entry makes: a value to start from in a field
  // on no page (a working line, an internal line of the filing), a value the
  // entry check refuses, two boxes of a pair ticked at once, or the engine's
  // own store under test (propagation, clearing, held texts); the test says
  // why beside it when that is not plain. What a person types goes through
  // enter(). Into a calculated field, or a value the entry check refuses,
  // only with reopenCheck off (or in a suite still listed as doing so). A
  // field the copy doesn't have fails the test, as enter() does: a store
  // into nothing would let a case pass on a value it never held.
  void set(const std::string& form, const std::string& field, const std::string& value, int copy = 0,
           int ret = 0);

  // Leaves the worked return out of the save-and-reopen check, for the
  // reason given (a state no user can make).
  void noReopenCheck(const char* why);

  ScriptedPlatform platform;
  bool reopenCheck = true;

 private:
  static bool setsCalculatedLines();
  std::string noEntry_;  // what set() did that no entry could, first only
};

}  // namespace ledger::testing
