#pragma once
// The filing tables' tests: every form but the tables and the
// identification keeps its lines as set, so a case sets exactly what a
// value method reads, and asks the method by name as the writers do.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {

class FilingTest : public EngineTest {
 protected:
  void SetUp() override { boot(registryCalculating({"Field", "Sfield", "Condense", "ID"})); }
  void TearDown() override {
    condenseFlags() = {};
    EngineTest::TearDown();
  }

  struct Entry {
    const char* form;
    const char* field;
    const char* value;
    int copy = 0;
    int ret = 0;
  };
  // Enters each field as the user does, the form in use and its copy made
  // first. A line on no page (a working line of its form that the filing
  // reads) is one no entry reaches: it is stored as its form would hold it.
  void given(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
      prepare(e);
      const FieldData* f = findField(e.field, e.form, std::to_string(e.copy), std::to_string(e.ret));
      if (f && pageNumOf(f) <= 0)
        set(e.form, e.field, e.value, e.copy, e.ret);
      else
        EXPECT_TRUE(enter(e.form, e.field, e.value, e.copy, e.ret)) << e.form << "+" << e.field << " \"" << e.value << "\"";
    }
  }
  // Stores each field as it stands, without the entry check or the form's
  // reaction: a value no entry makes (an amount the form's check refuses
  // without lines the case leaves out, two boxes of a pair ticked at once,
  // a text the check refuses), which the case says beside it.
  void stored(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
      prepare(e);
      set(e.form, e.field, e.value, e.copy, e.ret);
    }
  }
  // The entry's form in use, with the copy it names.
  void prepare(const Entry& e) {
    use(e.form, e.ret);
    const std::size_t held = engine().taxpayer(e.ret).form(e.form)->formDatas.size();
    if (static_cast<std::size_t>(e.copy) >= held) copies(e.form, static_cast<std::size_t>(e.copy) + 1, e.ret);
  }
  void resident(const char* province) {
    ASSERT_TRUE(enter("ID", "dec31_province", province));
    ASSERT_EQ(engine().currProvince, province);
  }
  const FormDataSFD& table(const char* form) {
    return *dynamic_cast<const FormDataSFD*>(engine().current().form(form)->copy(0));
  }
  // A method's answer, the condensed return's flags cleared first.
  FilingAnswer answer(const std::string& method, const char* form = "Sfield") {
    condenseFlags() = {};
    return table(form).accessor(method);
  }
  std::string value(const std::string& method, const char* form = "Sfield") {
    const FilingAnswer a = answer(method, form);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::Text) << method;
    return a.text;
  }
  // No method read a field its form lacks.
  void expectNoMessages() {
    for (const std::string& text : platform.alertTexts())
      EXPECT_EQ(text.rfind("Can't find field", 0), std::string::npos) << text;
  }
};

}  // namespace ledger::testing
