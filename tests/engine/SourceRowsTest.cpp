// Rows read through lists named once (engine/cascade/SourceRows.h) read what the
// same reads by name read: in both returns, with copies of the source form
// added and removed, rows missing, and an order of adding that changes the
// last bit of a sum.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/SourceRows.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "tests/engine/TestForms.h"
#include "tests/support/AmountText.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

constexpr int kRows = 4;

std::string row(const char* stem, int r, const char* suffix = "") { return stem + std::to_string(r) + suffix; }

// Rows of a code and two amounts, and one field that only looks like a row.
class FormROWS : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
      new_field(row("code", r), kText);
      new_field(row("amount", r), kMoney, kSigned);
      new_field(row("amount", r, "_1"), kMoney, kSigned);
    }
    new_field("amount01", kMoney);
  }
};
class FormROWSs : public FormTypeOf<FormROWS> {
 public:
  FormROWSs() : FormTypeOf("ROWS") {}
};

// Each total twice: through the lists, and by name as forms did before.
class FormREAD : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"coded", "codedIs", "codedByName", "run", "runByName", "runUS", "wide"})
      new_field(f, kNumber, 0, "6");
  }
  // The amounts of the rows coded "2".
  void coded_cal() {
    SourceRows::Reads read(codedRows());
    double sum = 0;
    for (std::size_t i = 0; i < codedRows().size(); i += 2)
      if (read.text(i) == "2") sum += read.number(i + 1);
    store(sum);
  }
  // The same, telling the code without copying its text.
  void codedIs_cal() {
    SourceRows::Reads read(codedRows());
    double sum = 0;
    for (std::size_t i = 0; i < codedRows().size(); i += 2)
      if (read.textIs(i, "2")) sum += read.number(i + 1);
    store(sum);
  }
  void codedByName_cal() {
    double sum = 0;
    for (int r = 1; r <= kRows; ++r)
      if (fieldValue(row("code", r), "ROWS").text() == "2") sum += fieldValue(row("amount", r), "ROWS").num();
    store(sum);
  }
  void run_cal() { store(sourceRunSum("amount", 1, kRows, "", "ROWS")); }
  void runByName_cal() {
    double sum = 0;
    for (int r = 1; r <= kRows; ++r) sum += fieldValue(row("amount", r), "ROWS").num();
    store(sum);
  }
  void runUS_cal() { store(sourceRunSum("amount", 1, kRows, "_1", "ROWS")); }
  // Rows past the last one the form has, and rows 0 and 01 that no row is.
  void wide_cal() { store(sourceRunSum("amount", 0, 9, "", "ROWS")); }

  static const SourceRows& codedRows() {
    static const SourceRows rows = [] {
      std::vector<std::string> keys;
      for (int r = 1; r <= kRows; ++r) {
        keys.push_back("ROWS+" + row("code", r));
        keys.push_back("ROWS+" + row("amount", r));
      }
      return SourceRows(keys);
    }();
    return rows;
  }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.add("coded_cal", &FormREAD::coded_cal);
      m.add("codedIs_cal", &FormREAD::codedIs_cal);
      m.add("codedByName_cal", &FormREAD::codedByName_cal);
      m.add("run_cal", &FormREAD::run_cal);
      m.add("runByName_cal", &FormREAD::runByName_cal);
      m.add("runUS_cal", &FormREAD::runUS_cal);
      m.add("wide_cal", &FormREAD::wide_cal);
      return m;
    }();
    return t;
  }
};
class FormREADs : public FormTypeOf<FormREAD> {
 public:
  FormREADs() : FormTypeOf("READ") {}
  void add_cal_srcs() override {
    for (int r = 1; r <= kRows; ++r)
      for (const char* line : {"coded", "codedIs", "codedByName"}) {
        add_field_src(line, row("code", r), "ROWS");
        add_field_src(line, row("amount", r), "ROWS");
      }
    // The runs' links stand in the reverse of their rows' order.
    for (int r = kRows; r >= 1; --r) {
      for (const char* line : {"run", "runByName", "wide"}) add_field_src(line, row("amount", r), "ROWS");
      add_field_src("runUS", row("amount", r, "_1"), "ROWS");
    }
    add_field_src("wide", "amount01", "ROWS");
  }
};

void registerWithRows(Taxpayer& t) {
  registerTestForms(t);
  t.add_form(std::make_unique<FormROWSs>(), "ROWS");
  t.add_form(std::make_unique<FormREADs>(), "READ");
}

class SourceRowsTest : public EngineTest {
 protected:
  void SetUp() override { boot(registerWithRows, testCatalogue() + "ROWS N Y Rows\r\nREAD D N Reader\r\n"); }
  double read(const char* line, int ret) { return num(line, "READ", 0, ret); }
  void fill(int copy, int ret, const std::vector<std::pair<const char*, double>>& rows) {
    for (int r = 1; r <= kRows; ++r) {
      set("ROWS", row("code", r), rows[r - 1].first, copy, ret);
      set("ROWS", row("amount", r), amountText(rows[r - 1].second), copy, ret);
    }
  }
};

TEST_F(SourceRowsTest, ReadsTheRowsOfTheFirstCopyInEachReturnAsTheReadsByName) {
  // Principal: rows coded 2 hold 10 and 40; spouse: 300 only.
  fill(0, 0, {{"2", 10}, {"3", 20}, {"", 30}, {"2", 40}});
  fill(0, 1, {{"", 100}, {"2", 300}, {"1", 500}, {"3", 700}});
  EXPECT_DOUBLE_EQ(read("coded", 0), 50);
  EXPECT_DOUBLE_EQ(read("coded", 1), 300);
  EXPECT_DOUBLE_EQ(read("run", 0), 100);
  EXPECT_DOUBLE_EQ(read("run", 1), 1600);
  EXPECT_DOUBLE_EQ(read("wide", 1), 1600);  // "amount01" is no row
  set("ROWS", "amount01", "1000", 0, 1);
  EXPECT_DOUBLE_EQ(read("wide", 1), 1600);

  // The spouse's second copy, then the first removed: the readers follow
  // the copy that is first now.
  copies("ROWS", 2, 1);
  fill(1, 1, {{"2", 1}, {"2", 2}, {"2", 4}, {"", 8}});
  EXPECT_DOUBLE_EQ(read("coded", 1), 300);
  engine().currTaxpayer = 1;
  deleForm("ROWS", 0);
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(read("coded", 1), 7);
  EXPECT_DOUBLE_EQ(read("run", 1), 15);
  set("ROWS", "code4", "2", 0, 1);
  EXPECT_DOUBLE_EQ(read("coded", 1), 15);
  // A copy added after the removal is no first copy.
  copies("ROWS", 2, 1);
  fill(1, 1, {{"2", 1000}, {"2", 1000}, {"2", 1000}, {"2", 1000}});
  EXPECT_DOUBLE_EQ(read("coded", 1), 15);
  EXPECT_DOUBLE_EQ(read("coded", 0), 50);
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_EQ(disp("coded", "READ", 0, ret), disp("codedByName", "READ", 0, ret));
    EXPECT_EQ(disp("codedIs", "READ", 0, ret), disp("codedByName", "READ", 0, ret));
    EXPECT_EQ(disp("run", "READ", 0, ret), disp("runByName", "READ", 0, ret));
  }
}

// 2^49 + 0.06 rounds back to 2^49, so the rows in their order add up to 0;
// in the order of the links (4, 3, 2, 1) they would give 0.0625.
TEST_F(SourceRowsTest, AddsARunInTheOrderOfItsRows) {
  set("ROWS", "amount1", "562949953421312");
  set("ROWS", "amount2", "0.06");
  set("ROWS", "amount3", "-562949953421312");
  EXPECT_EQ(read("run", 0), 0);
  EXPECT_EQ(disp("run", "READ"), disp("runByName", "READ"));
  set("ROWS", "amount2_1", "-0.5");
  set("ROWS", "amount4_1", "2.25");
  EXPECT_DOUBLE_EQ(read("runUS", 0), 1.75);
}

TEST_F(SourceRowsTest, NamedFieldsAreTheFieldsOfThatNameInEveryCopy) {
  copies("ROWS", 3);
  const NamedFields names("ROWS", {"amount2_1", "code4", "amount01", "amount5", "doubled"});
  FormBase* rows = engine().taxpayer(0).form("ROWS");
  ASSERT_EQ(rows->formDatas.size(), 3u);
  for (int pass = 0; pass < 2; ++pass)
    for (FormData* c : rows->formDatas)
      for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names.in(*c, i), c->field(names.name(i))) << names.name(i);
  EXPECT_NE(names.in(*rows->formDatas[2], 0), nullptr);
  EXPECT_EQ(names.in(*rows->formDatas[2], 3), nullptr);
}

}  // namespace
}  // namespace ledger::testing
