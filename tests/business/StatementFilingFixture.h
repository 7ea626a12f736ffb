#pragma once
// The statements as the filing and barcode writers read them: a copy's
// table of coded lines and its named accessors, and what every statement's
// table holds once its copy is made (its rows in code order, each a
// whole-dollar amount read from the copy's own line of the same number or,
// for a line that always files, from its value method of that name).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/common/FilingLines.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {

class StatementFilingTest : public BusinessTest {
 protected:
  FormData& copyAt(const std::string& form, int copy = 0) {
    return *engine().current().form(form)->copy(static_cast<std::size_t>(copy));
  }
  // The copy's tables, the form in use first.
  FilingLines& lines(const std::string& form, int copy = 0) {
    use(form);
    return *dynamic_cast<FilingLines*>(&copyAt(form, copy));
  }
  std::string text(const std::string& form, const std::string& name, int copy = 0) {
    const FilingAnswer a = lines(form, copy).accessor(name);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::Text) << form << " " << name;
    return a.text;
  }
  bool yes(const std::string& form, const std::string& name, int copy = 0) {
    const FilingAnswer a = lines(form, copy).accessor(name);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::YesNo) << form << " " << name;
    return a.yes;
  }
  bool absent(const std::string& form, const std::string& name) {
    return lines(form).accessor(name).kind == FilingAnswer::Kind::None;
  }
  void on(const std::string& form, const std::string& field, const std::string& value, int copy = 0) {
    ASSERT_TRUE(enter(form, field, value, copy)) << form << " " << field << " " << value;
  }
};

struct CodedLinesCase {
  const char* form;
  int rows;
  const char* first;
  const char* last;
  std::vector<std::string> methods;  // the rows whose source is a value method
};

inline std::vector<std::string> codesOf(const FilingLines& t) {
  std::vector<std::string> out;
  for (int i = 0; i < t.fieldCount; ++i) out.push_back(t.getNetfileFieldName(i));
  return out;
}

// `copy` is the statement copy in use whose table `t` is.
inline void expectCodedLines(const FilingLines& t, const FormData& copy, const CodedLinesCase& c) {
  ASSERT_EQ(t.fieldCount, c.rows) << c.form;
  const std::vector<std::string> got = codesOf(t);
  EXPECT_EQ(got.front(), c.first) << c.form;
  EXPECT_EQ(got.back(), c.last) << c.form;
  EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << c.form;
  EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end()) << c.form;
  std::vector<std::string> methods;
  for (int i = 0; i < t.fieldCount; ++i) {
    const std::string code = t.getNetfileFieldName(i), source = t.getNetfileFieldValueType(i);
    EXPECT_EQ(t.getNetfileFieldType(i), "$") << c.form << " " << code;
    EXPECT_EQ(t.getNetfileFieldMandatory(i) + t.getNetfileFieldMsg(i) + t.getNetfileFieldLocation(i), "") << code;
    if (source == "$line" + code) {
      methods.push_back(code);
      continue;
    }
    EXPECT_EQ(source, "(line" + code + ")") << c.form;
    // Every line a row reads is a field of the statement.
    EXPECT_NE(copy.field("line" + code), nullptr) << c.form << " " << code;
  }
  EXPECT_EQ(methods, c.methods) << c.form;
}

}  // namespace ledger::testing
