#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/cascade/Clearing.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "forms/common/CalcList.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// A form whose wording and default live in texts its program rewrites
// between copies: the same addresses, the same lengths, other words.
char gLabel[] = "Amount of slip A";
char gDefault[] = "1";

class FormRW : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    const FieldSpec rows[] = {{"amount", kMoney, 0, nullptr, 1, gDefault, gLabel}};
    declare(rows);
  }
};
class FormRWs : public FormTypeOf<FormRW> {
 public:
  FormRWs() : FormTypeOf("RW") {}
};

// A form whose declared sources name a dependant and a key held in texts
// its program rewrites between copies, and a source in another form.
char gDependant[] = "total1";
char gSourceKey[] = "a";

class FormRS : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    const FieldSpec rows[] = {{"a", kMoney}, {"b", kMoney}, {"total1", kMoney}, {"total2", kMoney}};
    declare(rows);
  }
};
class FormRSs : public FormTypeOf<FormRS> {
 public:
  FormRSs() : FormTypeOf("RS") {}
  void add_cal_srcs() override {
    add_src_key(gDependant, gSourceKey);
    add_src_key("b", "TOT+line10100");
  }
};

// A form naming sources by the same key bytes in two ways: "+a" is field
// "a" of the same copy to add_src_key (split at its "+"), and the field
// named "+a" to add_field_src with no form (the name whole). Which
// dependant declares which way is switched between copies.
bool gSplitSwapped = false;

class FormSP : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    const FieldSpec rows[] = {{"a", kMoney}, {"+a", kMoney}, {"t1", kMoney}, {"t2", kMoney}, {"t3", kMoney}};
    declare(rows);
  }
};
class FormSPs : public FormTypeOf<FormSP> {
 public:
  FormSPs() : FormTypeOf("SP") {}
  void add_cal_srcs() override {
    add_src_key(gSplitSwapped ? "t2" : "t1", "+a");
    add_field_src(gSplitSwapped ? "t1" : "t2", "+a");
    // One link, named with a form piece by piece and then as one key.
    add_field_src("t3", "line10100", "TOT");
    add_src_key("t3", "TOT+line10100");
  }
};

// A form declaring its sources from a table of calculations kept for the
// process (as the provincial frames do), which a test may change or move
// between starts; its field "c" is made only while `gWithC` says so.
class FormCL : public FormData {
 public:
  void add_fields() override;
  void total_cal() {}
  void other_cal() {}
};
CalcList makeList() {
  CalcList list;
  list.add("total", &FormCL::total_cal, {"a", "b", "TOT+line10100"});
  list.add("other", &FormCL::other_cal, {"total", "SLIP+box14"});
  return list;
}
CalcList gList = makeList();
const CalcList* gDeclared = &gList;
bool gWithC = true;

void FormCL::add_fields() {
  FormData::add_fields();
  for (const char* name : {"a", "b", "total", "other"}) new_field(name, kMoney);
  if (gWithC) new_field("c", kMoney);
}
class FormCLs : public FormTypeOf<FormCL> {
 public:
  FormCLs() : FormTypeOf("CL") {}
  void add_cal_srcs() override { gDeclared->declare(*this); }
};

// Two forms declaring their sources from tables of calculations: CA from a
// constant table (where the program never writes), CS from rows it builds
// on the stack each time, which say what `gStackSource` says now. CA's
// field "c" is made only while `gWithC` says so.
class FormCA : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    for (const char* name : {"a", "b", "c", "total", "other"})
      if (gWithC || std::strcmp(name, "c") != 0) new_field(name, kMoney);
  }
  void total_cal() {}
  void other_cal() {}
};
const Calc<FormCA> kConstantCalcs[] = {
    {"total", &FormCA::total_cal, {"a", "c", "b", "TOT+line10100"}},
    {"other", &FormCA::other_cal, {"total", "SLIP+box14"}},
};
class FormCAs : public FormTypeOf<FormCA> {
 public:
  FormCAs() : FormTypeOf("CA") {}
  void add_cal_srcs() override { declareSources<FormCA>(*this, kConstantCalcs); }
};
const char* gStackSource = "a";
class FormCSs : public FormTypeOf<FormCA> {
 public:
  FormCSs() : FormTypeOf("CS") {}
  void add_cal_srcs() override {
    const Calc<FormCA> rows[] = {{"total", &FormCA::total_cal, {gStackSource}}};
    declareSources<FormCA>(*this, rows);
  }
};

void registerWithRW(Taxpayer& t) {
  registerTestForms(t);
  t.add_form(std::make_unique<FormRWs>(), "RW");
  t.add_form(std::make_unique<FormRSs>(), "RS");
  t.add_form(std::make_unique<FormSPs>(), "SP");
  t.add_form(std::make_unique<FormCLs>(), "CL");
  t.add_form(std::make_unique<FormCAs>(), "CA");
  t.add_form(std::make_unique<FormCSs>(), "CS");
}

// Each source a field of copy `copy` of RS reads, as "key=form:copy:field".
std::vector<std::string> sourcesOf(const std::string& field, int copy, int ret = 0, const char* form = "RS") {
  FormData* c = engine().taxpayer(ret).form(form)->copy(copy);
  std::vector<std::string> out;
  for (const auto& [key, src] : c->field(field)->calculationLocal.srcField)
    out.push_back(key + "=" + src->parent->formName() + ":" + std::to_string(src->parent->copyIndex()) + ":" +
                  src->fieldName);
  std::sort(out.begin(), out.end());
  return out;
}

std::string linksCatalogue() {
  return testCatalogue() + "RW N Y Rewritten\r\nRS N Y Sources\r\nSP N Y Split\r\nCL N Y Calculations\r\n"
         "CA N Y Constant calculations\r\nCS N Y Calculations on the stack\r\n";
}

class Links : public EngineTest {
 protected:
  void SetUp() override {
    std::strcpy(gLabel, "Amount of slip A");
    std::strcpy(gDefault, "1");
    std::strcpy(gDependant, "total1");
    std::strcpy(gSourceKey, "a");
    gSplitSwapped = false;
    gList = makeList();
    gDeclared = &gList;
    gWithC = true;
    gStackSource = "a";
    boot(registerWithRW, linksCatalogue());
  }
  void TearDown() override {
    std::strcpy(gLabel, "Amount of slip A");
    std::strcpy(gDefault, "1");
    std::strcpy(gDependant, "total1");
    std::strcpy(gSourceKey, "a");
    gSplitSwapped = false;
    gList = makeList();
    gDeclared = &gList;
    gWithC = true;
    gStackSource = "a";
    EngineTest::TearDown();
  }
};

// Each dependant listed in the records of CL's fields, as "field key=form:field".
std::vector<std::string> dependantsOfCL(int ret) {
  const FormData* c = engine().taxpayer(ret).form("CL")->copy(0);
  std::vector<std::string> out;
  for (const FieldData* f : c->fields()) {
    if (!f->calculation) continue;
    for (const auto& [key, dep] : f->calculation->destField)
      out.push_back(f->fieldName + " " + key + "=" + dep->parent->formName() + ":" + dep->fieldName);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A table of calculations declared again (the other return, the next
// start) links from the sources it went through the first time, without
// its calls: the same links and dependants' records as its calls made.
TEST_F(Links, ATableOfCalculationsLinksEveryReturnAndStartAsItsCallsDo) {
  using V = std::vector<std::string>;
  const V total{"TOT+line10100=TOT:0:line10100", "a=CL:0:a", "b=CL:0:b"};
  const V other{"SLIP+box14=SLIP:0:box14", "total=CL:0:total"};
  const V dependants{"a total=CL:total", "b total=CL:total", "total other=CL:other"};
  for (int start = 0; start < 2; ++start) {
    for (int ret = 0; ret < 2; ++ret) {
      SCOPED_TRACE("start " + std::to_string(start) + ", return " + std::to_string(ret));
      EXPECT_EQ(sourcesOf("total", 0, ret, "CL"), total);
      EXPECT_EQ(sourcesOf("other", 0, ret, "CL"), other);
      EXPECT_EQ(dependantsOfCL(ret), dependants);
      FieldData* line = engine().taxpayer(ret).form("TOT")->copy(0)->field("line10100");
      ASSERT_TRUE(line && line->calculation);
      const LinkMap& readers = line->calculation->destField;
      EXPECT_EQ(std::count_if(readers.begin(), readers.end(),
                              [](const LinkMap::value_type& l) { return l.first.str() == "CL+total"; }),
                1);
    }
    boot(registerWithRW, linksCatalogue());
  }
}

// A constant table of calculations declared again (the other return, an
// added copy, the next start) links as its calls do; declared into a copy
// lacking a field its run names, it links the rest, and a table of rows on
// the stack links what its rows say each time, wherever they stand.
TEST_F(Links, AConstantTableOfCalculationsLinksAsItsCallsDo) {
  using V = std::vector<std::string>;
  auto total = [](int copy, bool withC) {
    const std::string c = std::to_string(copy);
    V v{"TOT+line10100=TOT:0:line10100", "a=CA:" + c + ":a", "b=CA:" + c + ":b"};
    if (withC) v.push_back("c=CA:" + c + ":c");
    return v;
  };
  auto other = [](int copy) { return V{"SLIP+box14=SLIP:0:box14", "total=CA:" + std::to_string(copy) + ":total"}; };
  auto check = [&](int copies, bool withC) {
    for (int ret = 0; ret < 2; ++ret)
      for (int copy = 0; copy < copies; ++copy) {
        SCOPED_TRACE("return " + std::to_string(ret) + ", copy " + std::to_string(copy));
        EXPECT_EQ(sourcesOf("total", copy, ret, "CA"), total(copy, withC));
        EXPECT_EQ(sourcesOf("other", copy, ret, "CA"), other(copy));
        const FormData* c = engine().taxpayer(ret).form("CA")->copy(copy);
        EXPECT_EQ(c->field("a")->calculation->destField.count("total"), 1u);
        EXPECT_EQ(c->field("total")->calculation->destField.count("other"), 1u);
        if (withC) { EXPECT_EQ(c->field("c")->calculation->destField.count("total"), 1u); }
        const LinkMap& readers = engine().taxpayer(ret).form("TOT")->copy(0)->field("line10100")->calculation->destField;
        EXPECT_EQ(readers.count("CA+total"), 1u);
      }
  };
  check(1, true);
  copies("CA", 2, 0);
  copies("CA", 2, 1);
  check(2, true);
  boot(registerWithRW, linksCatalogue());
  check(1, true);
  gWithC = false;
  boot(registerWithRW, linksCatalogue());
  check(1, false);
  copies("CA", 2, 0);
  copies("CA", 2, 1);
  check(2, false);
  gWithC = true;
  boot(registerWithRW, linksCatalogue());
  check(1, true);

  for (const char* source : {"a", "b", "a"}) {
    gStackSource = source;
    boot(registerWithRW, linksCatalogue());
    for (int ret = 0; ret < 2; ++ret)
      EXPECT_EQ(sourcesOf("total", 0, ret, "CS"), V{std::string(source) + "=CS:0:" + source}) << source;
  }
  reopenCheck = false;  // the form's fields differ between starts, which no file holds
}

// The table changed, moved, or declared into a copy lacking one of the
// fields its kept sources name: each start links what the table says now,
// as its calls would.
TEST_F(Links, ATableOfCalculationsChangedMovedOrMissingAFieldLinksWhatItSaysNow) {
  using V = std::vector<std::string>;
  auto both = [](const char* field) {
    const V first = sourcesOf(field, 0, 0, "CL");
    EXPECT_EQ(sourcesOf(field, 0, 1, "CL"), first);
    return first;
  };
  // A source added to a row after the table was declared.
  gList.also("total", {"c"});
  boot(registerWithRW, linksCatalogue());
  EXPECT_EQ(both("total"), (V{"TOT+line10100=TOT:0:line10100", "a=CL:0:a", "b=CL:0:b", "c=CL:0:c"}));
  boot(registerWithRW, linksCatalogue());
  EXPECT_EQ(both("total"), (V{"TOT+line10100=TOT:0:line10100", "a=CL:0:a", "b=CL:0:b", "c=CL:0:c"}));

  // Without the field "c", the rest is linked.
  gWithC = false;
  boot(registerWithRW, linksCatalogue());
  EXPECT_EQ(both("total"), (V{"TOT+line10100=TOT:0:line10100", "a=CL:0:a", "b=CL:0:b"}));
  EXPECT_EQ(both("other"), (V{"SLIP+box14=SLIP:0:box14", "total=CL:0:total"}));
  gWithC = true;

  // The table moved: the one moved from declares nothing, the one moved to
  // what the table said.
  CalcList moved = std::move(gList);
  boot(registerWithRW, linksCatalogue());
  EXPECT_EQ(both("total"), V{});
  EXPECT_EQ(both("other"), V{});
  gDeclared = &moved;
  boot(registerWithRW, linksCatalogue());
  EXPECT_EQ(both("total"), (V{"TOT+line10100=TOT:0:line10100", "a=CL:0:a", "b=CL:0:b", "c=CL:0:c"}));
  EXPECT_EQ(both("other"), (V{"SLIP+box14=SLIP:0:box14", "total=CL:0:total"}));
  reopenCheck = false;  // the form's fields differ between starts, which no file holds
}

// A copy declared from the same texts, rewritten since, takes what they say
// now; the copies declared before keep what they were declared with.
TEST_F(Links, ACopyDeclaredFromRewrittenTextsTakesTheirNewWords) {
  copies("RW", 1);
  std::strcpy(gLabel, "Amount of slip B");
  std::strcpy(gDefault, "2");
  copies("RW", 2);
  FieldData* first = findField("amount", "RW", "0", "0");
  FieldData* second = findField("amount", "RW", "1", "0");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->label, "Amount of slip A");
  EXPECT_EQ(first->dispValue(), "1.00");
  EXPECT_EQ(second->label, "Amount of slip B");
  EXPECT_EQ(second->dispValue(), "2.00");
  EXPECT_EQ(second->defaultValue(), "2");
  EXPECT_NE(&first->declaration(), &second->declaration());
  EXPECT_EQ(first->declaration().slot, second->declaration().slot);
  EXPECT_EQ(findField("amount", "RW", "0", "1")->label, "Amount of slip A");

  // Only the wording rewritten.
  std::strcpy(gLabel, "Amount of slip C");
  copies("RW", 3);
  FieldData* third = findField("amount", "RW", "2", "0");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->label, "Amount of slip C");
  EXPECT_EQ(third->dispValue(), "2.00");
  EXPECT_EQ(second->label, "Amount of slip B");
  reopenCheck = false;  // the form's defaults differ between copies, which no file holds
}

// A copy declaring its sources from texts rewritten since the copies before
// it links what they say now, in both returns and at the next start.
TEST_F(Links, SourcesDeclaredFromRewrittenTextsLinkWhatTheySayNow) {
  using V = std::vector<std::string>;
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_EQ(sourcesOf("total1", 0, ret), V{"a=RS:0:a"});
    EXPECT_EQ(sourcesOf("b", 0, ret), V{"TOT+line10100=TOT:0:line10100"});
  }
  std::strcpy(gSourceKey, "b");
  copies("RS", 2);
  EXPECT_EQ(sourcesOf("total1", 1), V{"b=RS:1:b"});
  std::strcpy(gDependant, "total2");
  std::strcpy(gSourceKey, "a");
  copies("RS", 3);
  EXPECT_TRUE(sourcesOf("total1", 2).empty());
  EXPECT_EQ(sourcesOf("total2", 2), V{"a=RS:2:a"});
  EXPECT_EQ(sourcesOf("b", 2), V{"TOT+line10100=TOT:0:line10100"});
  // The copies declared before keep their links.
  EXPECT_EQ(sourcesOf("total1", 0), V{"a=RS:0:a"});
  EXPECT_EQ(sourcesOf("total1", 1), V{"b=RS:1:b"});
  EXPECT_TRUE(sourcesOf("total2", 1).empty());
  // A record lists each copy's dependant once under its key.
  EXPECT_EQ(engine().taxpayer(0).form("TOT")->copy(0)->field("line10100")->calculation->destField.count("RS+b"), 1u);

  // The next start declares through what this one declared.
  std::strcpy(gDependant, "total1");
  std::strcpy(gSourceKey, "b");
  boot(registerWithRW, linksCatalogue());
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_EQ(sourcesOf("total1", 0, ret), V{"b=RS:0:b"});
    EXPECT_TRUE(sourcesOf("total2", 0, ret).empty());
  }
}

// A call whose key has the bytes of one declared before, but splits it into
// another form and source name, links what it names: the kept source is
// taken only for the same key split the same way.
TEST_F(Links, AKeyOfTheSameBytesSplitAnotherWayLinksWhatItNames) {
  using V = std::vector<std::string>;
  const V whole{"+a=SP:0:+a"}, split{"+a=SP:0:a"};
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_EQ(sourcesOf("t1", 0, ret, "SP"), split);
    EXPECT_EQ(sourcesOf("t2", 0, ret, "SP"), whole);
    EXPECT_EQ(sourcesOf("t3", 0, ret, "SP"), V{"TOT+line10100=TOT:0:line10100"});
  }
  gSplitSwapped = true;
  copies("SP", 2);
  EXPECT_EQ(sourcesOf("t1", 1, 0, "SP"), V{"+a=SP:1:+a"});
  EXPECT_EQ(sourcesOf("t2", 1, 0, "SP"), V{"+a=SP:1:a"});
  EXPECT_EQ(sourcesOf("t3", 1, 0, "SP"), V{"TOT+line10100=TOT:0:line10100"});
  // The records list each dependant under its own key.
  FormData* c1 = engine().taxpayer(0).form("SP")->copy(1);
  EXPECT_EQ(c1->field("+a")->calculation->destField.count("t2"), 1u);
  EXPECT_EQ(c1->field("a")->calculation->destField.count("t1"), 1u);
  EXPECT_EQ(engine().taxpayer(0).form("TOT")->copy(0)->field("line10100")->calculation->destField.count("SP+t3"), 1u);

  // The next start declares swapped from the first copy on, in both returns.
  boot(registerWithRW, linksCatalogue());
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_EQ(sourcesOf("t1", 0, ret, "SP"), whole);
    EXPECT_EQ(sourcesOf("t2", 0, ret, "SP"), split);
  }
}

// The form type's records read as a map from each field name to the record
// its copies share, whatever order the names were declared in.
TEST_F(Links, AFormTypesRecordsAreFoundByFieldName) {
  for (int ret = 0; ret < 2; ++ret) {
    FormBase* slip = engine().taxpayer(ret).form("SLIP");
    ASSERT_TRUE(slip && slip->copy(0));
    std::map<std::string, SrcFields*> byName;
    for (const auto& [name, record] : slip->calculation) EXPECT_TRUE(byName.emplace(name, record).second) << name;
    EXPECT_EQ(byName.size(), slip->calculation.size());
    EXPECT_EQ(byName.size(), slip->copy(0)->fieldCount());
    for (FieldData* f : slip->copy(0)->fields()) {
      ASSERT_TRUE(byName.count(f->fieldName)) << f->fieldName;
      EXPECT_EQ(byName[f->fieldName], f->calculation) << f->fieldName;
    }
    ASSERT_TRUE(byName.count("box14"));
    EXPECT_EQ(byName["box14"]->destField.count("doubled"), 1u);
  }
}

// Copies removed and added in the spouse's return relink there only.
TEST_F(Links, CopiesRemovedAndAddedInTheSpousesReturnRelinkThere) {
  copies("SLIP", 3, 1);
  copies("SLIP", 2, 0);
  for (int c = 0; c < 3; ++c) set("SLIP", "box14", std::to_string(100 * (c + 1)), c, 1);
  set("SLIP", "box14", "11", 0, 0);
  set("SLIP", "box14", "22", 1, 0);
  engine().currTaxpayer = 1;
  deleForm("SLIP", 0);
  engine().current().addForm("SLIP");
  engine().currTaxpayer = 0;
  ASSERT_EQ(engine().taxpayer(1).form("SLIP")->formDatas.size(), 3u);
  set("SLIP", "box14", "5", 2, 1);
  set("SLIP", "box14", "7", 0, 1);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 0, 1), 14);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 1, 1), 600);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 2, 1), 10);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT", 0, 1), 7 + 300 + 5);
  EXPECT_DOUBLE_EQ(num("first", "TOT", 0, 1), 7);
  // The principal's return is as it was.
  EXPECT_DOUBLE_EQ(num("line10100", "TOT", 0, 0), 33);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 1, 0), 44);
  set("SLIP", "box14", "30", 1, 0);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT", 0, 0), 41);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT", 0, 1), 312);
}

// One kept place serves a name read in the copies of many forms: each copy
// answers with its own field of that name (or none), as a look-up does,
// however the forms follow one another.
TEST_F(Links, AKeptPlaceOfANameFindsTheFieldOfEachFormsCopy) {
  copies("RW", 2);
  std::vector<FormData*> all;
  for (int ret = 0; ret < 2; ++ret)
    for (FormBase* type : engine().taxpayer(ret).allForms.values())
      for (FormData* c : type->formDatas) all.push_back(c);
  ASSERT_GT(all.size(), 4u);
  for (const char* name : {"amount", "box14", "line15000", "no-such-field", ""}) {
    FormData::NamePlace place;
    for (int round = 0; round < 2; ++round)
      for (std::size_t i = 0; i < all.size(); ++i) {
        FormData* c = all[round == 0 ? i : all.size() - 1 - i];
        EXPECT_EQ(c->field(name, place), c->field(name)) << name << " in " << c->formName();
      }
  }
}

// A field's links: kept through growth, found by key and by form and
// field, removed one by one while walking them, and emptied.
TEST(LinkMap, KeepsEachLinkThroughGrowthAndRemoval) {
  std::vector<std::unique_ptr<FieldData>> fields;
  for (int i = 0; i < 7; ++i) fields.push_back(std::make_unique<FieldData>());
  const std::vector<std::string> keys = {"line10100", "T1+line15000", "parent+box14", "a", "FORM+b",
                                         "a-key-longer-than-a-short-string", "Z+z"};
  LinkMap links;
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(links.begin(), links.end());
  EXPECT_EQ(links.find("line10100"), links.end());
  EXPECT_EQ(links.find("T1", "line15000"), nullptr);
  for (std::size_t i = 0; i < keys.size(); ++i) links[keys[i]] = fields[i].get();
  ASSERT_EQ(links.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_NE(links.find(keys[i]), links.end()) << keys[i];
    EXPECT_EQ(links.find(keys[i])->second, fields[i].get()) << keys[i];
  }
  EXPECT_EQ(links.find("T1", "line15000"), fields[1].get());
  EXPECT_EQ(links.find("", "line10100"), fields[0].get());
  EXPECT_EQ(links.find("parent", "box14"), fields[2].get());
  EXPECT_EQ(links.find("FORM", "b"), fields[4].get());
  EXPECT_EQ(links.find("T1", "line1500"), nullptr);
  EXPECT_EQ(links.find("T", "1+line15000"), nullptr);

  // A key given again keeps its one link.
  EXPECT_FALSE(links.try_emplace("a", fields[0].get()).second);
  EXPECT_EQ(links["a"], fields[3].get());
  EXPECT_EQ(links.size(), keys.size());

  // Removing the links of odd places while walking, as relinking does.
  std::size_t place = 0;
  for (auto it = links.begin(); it != links.end(); ++place) {
    if (place % 2 == 1)
      it = links.erase(it);
    else
      ++it;
  }
  std::vector<std::string> left;
  for (const auto& [key, field] : links) left.emplace_back(key.str());
  EXPECT_EQ(left, (std::vector<std::string>{"line10100", "parent+box14", "FORM+b", "Z+z"}));
  EXPECT_EQ(links.find("Z", "z"), fields[6].get());
  EXPECT_EQ(links.erase("FORM+b"), 1u);
  EXPECT_EQ(links.erase("FORM+b"), 0u);
  EXPECT_EQ(links.count("FORM+b"), 0u);
  EXPECT_TRUE(links.try_emplace("FORM+b", fields[5].get()).second);
  EXPECT_EQ(links.find("FORM", "b"), fields[5].get());

  links.clear();
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(links.find("line10100"), links.end());
  links["again"] = fields[0].get();
  EXPECT_EQ(links.size(), 1u);
}


// A kept key offered again finds its one link wherever it stands among
// the links compared four at a time (first, last, either side of a group
// of four, the few after the last whole group) and adds none; a key not
// held is added at the end, in maps of every size around those groups.
TEST(LinkMap, AKeptKeyOfferedAgainFindsItsLinkWhereverItStands) {
  std::vector<std::unique_ptr<FieldData>> fields;
  for (int i = 0; i < 14; ++i) fields.push_back(std::make_unique<FieldData>());
  auto key = [](std::size_t i) { return LinkKey::of("kept-again-" + std::to_string(i)); };
  for (std::size_t n = 1; n <= 13; ++n) {
    LinkMap links;
    for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(links.try_emplace(key(i), fields[i].get()).second) << n;
    for (std::size_t i = 0; i < n; ++i) {
      const auto again = links.try_emplace(key(i), fields[13].get());
      EXPECT_FALSE(again.second) << i << " of " << n;
      EXPECT_EQ(again.first, links.begin() + i) << i << " of " << n;
      EXPECT_EQ(again.first->second, fields[i].get()) << i << " of " << n;
    }
    ASSERT_EQ(links.size(), n);
    const auto added = links.try_emplace(key(n), fields[n].get());
    EXPECT_TRUE(added.second) << n;
    EXPECT_EQ(added.first, links.end() - 1) << n;
    EXPECT_EQ(links.size(), n + 1);
  }
}

// Blocks taken from a run (the links a start makes): a map grows within its
// run, a block it leaves is taken again by another map of that size without
// touching the first map's links, a map grown with another run (or none)
// leaves its block to its own run, and clearing, removing and relinking
// work on a block of a run as on any other.
TEST(LinkMap, BlocksOfARunKeepTheirLinksThroughGrowthReuseAndRelinking) {
  std::vector<std::unique_ptr<FieldData>> fields;
  for (int i = 0; i < 12; ++i) fields.push_back(std::make_unique<FieldData>());
  auto key = [](int i) { return LinkKey::of("run+line" + std::to_string(10000 + 100 * i)); };
  auto holds = [&](const LinkMap& links, int from, int to) {
    if (links.size() != static_cast<std::size_t>(to - from)) return false;
    for (int i = from; i < to; ++i) {
      auto it = links.find(key(i).str());
      if (it == links.end() || it->second != fields[i].get()) return false;
    }
    return true;
  };
  LinkRun mine;  // outlives the maps below
  {
    LinkMap grown, reusing, reserved, moved;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(grown.try_emplace(key(i), fields[i].get(), &mine).second);
    EXPECT_TRUE(holds(grown, 0, 5));
    // The blocks of one, two and four links `grown` left behind.
    for (int i = 5; i < 8; ++i) reusing.try_emplace(key(i), fields[i].get(), &mine);
    EXPECT_TRUE(holds(grown, 0, 5));
    EXPECT_TRUE(holds(reusing, 5, 8));
    reserved.reserve(3, &mine);
    for (int i = 8; i < 11; ++i) reserved.try_emplace(key(i), fields[i].get(), &mine);
    EXPECT_TRUE(holds(reserved, 8, 11));

    // Removing, clearing and relinking with no run.
    EXPECT_EQ(grown.erase(key(2).str()), 1u);
    EXPECT_EQ(grown.find(key(2).str()), grown.end());
    EXPECT_EQ(grown.size(), 4u);
    reusing.clear();
    EXPECT_TRUE(reusing.empty());
    for (int i = 0; i < 3; ++i) reusing[key(i).str()] = fields[i].get();
    EXPECT_TRUE(holds(reusing, 0, 3));
    EXPECT_TRUE(holds(reserved, 8, 11));
  }
  EXPECT_GT(mine.bytes(), 0u);

  // A map grown with another run leaves its block to its own run: `other`
  // must not hand out a block of `mine` (the sanitizer build sees it).
  LinkRun other;
  LinkMap fromOther;
  {
    LinkRun gone;
    LinkMap moved;
    for (int i = 0; i < 4; ++i) moved.try_emplace(key(i), fields[i].get(), &gone);
    moved.try_emplace(key(4), fields[4].get(), &other);
    EXPECT_TRUE(holds(moved, 0, 5));
  }
  for (int i = 5; i < 9; ++i) fromOther.try_emplace(key(i), fields[i].get(), &other);
  EXPECT_TRUE(holds(fromOther, 5, 9));
}


// Most maps a start makes hold one link, which stands alone in its run's
// room for one link: removed and added again it keeps that room, a second
// link moves it into a block and leaves the room to the next map's first
// link, and a map reserving room for several takes a block at once. Every
// map keeps its own links throughout (the sanitizer build sees a room freed
// by a map, which only its run may free).
TEST(LinkMap, ALoneLinkOfARunKeepsItsRoomUntilASecondLinkComes) {
  std::vector<std::unique_ptr<FieldData>> fields;
  for (int i = 0; i < 6; ++i) fields.push_back(std::make_unique<FieldData>());
  auto key = [](int i) { return LinkKey::of("T4+lone" + std::to_string(i)); };
  LinkRun run;
  LinkMap one, next, reserved, few;
  EXPECT_TRUE(one.try_emplace(key(0), fields[0].get(), &run).second);
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(one.end() - one.begin(), 1);
  const LinkMap::value_type* room = one.begin();
  EXPECT_EQ(one.find("T4", "lone0"), fields[0].get());
  EXPECT_EQ(one.find("T4+lone0")->second, fields[0].get());
  EXPECT_FALSE(one.try_emplace(key(0), fields[1].get(), &run).second);
  one.setField(one.begin(), fields[1].get());
  EXPECT_EQ(one.find("T4", "lone0"), fields[1].get());

  // Removed, the map keeps its room empty; a link added later takes it.
  EXPECT_EQ(one.erase("T4+lone0"), 1u);
  EXPECT_TRUE(one.empty());
  EXPECT_TRUE(one.hasBlock());
  EXPECT_EQ(one.begin(), one.end());
  EXPECT_EQ(one.find("T4", "lone0"), nullptr);
  EXPECT_TRUE(one.try_emplace(key(2), fields[2].get(), &run).second);
  EXPECT_EQ(one.begin(), room);
  one["T4+lone2"] = fields[0].get();
  EXPECT_EQ(one.begin(), room);
  EXPECT_EQ(one.find("T4", "lone2"), fields[0].get());

  // A second link moves both into a block; the next first link takes the room.
  EXPECT_TRUE(one.try_emplace(key(3), fields[3].get(), &run).second);
  EXPECT_NE(one.begin(), room);
  EXPECT_TRUE(next.try_emplace(key(4), fields[4].get(), &run).second);
  EXPECT_EQ(next.begin(), room);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one.find("T4", "lone2"), fields[0].get());
  EXPECT_EQ(one.find("T4", "lone3"), fields[3].get());
  EXPECT_EQ(next.find("T4", "lone4"), fields[4].get());

  // Room for one is the first link's own; room for several is a block.
  reserved.reserve(1, &run);
  EXPECT_FALSE(reserved.hasBlock());
  few.reserve(3, &run);
  EXPECT_TRUE(few.hasBlock());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(few.try_emplace(key(i), fields[i].get(), &run).second);
  EXPECT_EQ(few.size(), 3u);
  EXPECT_EQ(few.find("T4", "lone1"), fields[1].get());

  // Emptied, a map's next link comes from the heap when no run is given.
  next.clear();
  EXPECT_FALSE(next.hasBlock());
  next["T4+lone5"] = fields[5].get();
  EXPECT_EQ(next.find("T4", "lone5"), fields[5].get());
  EXPECT_EQ(one.find("T4", "lone2"), fields[0].get());
}


// A run told what the last start of its return took makes its last chunk
// just large enough for what is left of the same start, and the one after
// it (a start that takes more) grows as a run that was told nothing does;
// every block keeps its links (the sanitizer build sees a block written
// past its chunk).
TEST(LinkMap, ARunToldWhatTheLastStartTookEndsWithAChunkNoLargerThanNeeded) {
  std::vector<std::unique_ptr<FieldData>> fields;
  for (int i = 0; i < 3; ++i) fields.push_back(std::make_unique<FieldData>());
  auto key = [](int i) { return LinkKey::of("run+start" + std::to_string(i)); };
  // A start's links: `maps` maps of 1, 2, 3... links, in a few chunks.
  auto start = [&](LinkRun& run, int maps) {
    auto links = std::make_unique<LinkMap[]>(static_cast<std::size_t>(maps));
    for (int m = 0; m < maps; ++m) {
      links[m].reserve(1 + m % 100, &run);
      for (int i = 0; i <= m % 100; ++i) links[m].try_emplace(key(i), fields[i % 3].get(), &run);
    }
    for (int m = 0; m < maps; ++m) {
      if (links[m].size() != static_cast<std::size_t>(1 + m % 100)) return false;
      for (int i = 0; i <= m % 100; ++i)
        if (links[m].find(key(i).str())->second != fields[i % 3].get()) return false;
    }
    return true;
  };
  std::atomic<std::size_t> last{0};
  std::size_t untold = 0;
  {
    LinkRun run(last);
    EXPECT_TRUE(start(run, 75));
    untold = run.bytes();
  }
  ASSERT_GT(last.load(), 64u * 1024);
  ASSERT_LT(last.load(), untold);
  {
    LinkRun run(last);
    EXPECT_TRUE(start(run, 75));
    // Beside what the blocks take, only the chunks' headers and the ends
    // of the full chunks no block fitted (each smaller than the largest
    // block, of 128 links).
    EXPECT_LT(run.bytes(), untold);
    EXPECT_LE(run.bytes() - last.load(), 2 * (8 + 128 * sizeof(LinkMap::value_type)) + 3 * 16);
  }
  {
    LinkRun run(last);
    EXPECT_TRUE(start(run, 100));
    EXPECT_GT(run.bytes(), untold);
  }
}


// A search passes a link whose tag differs without reading its text, so the
// tag of "form+field" made without the key must be the key's own, whatever
// the lengths (short fields take bytes of the form and the "+").
TEST(LinkMap, AKeysTagIsTheSameMadeWholeOrFromItsFormAndField) {
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"T1", "line15000"}, {"T1", "box14"}, {"T4", ""}, {"A", "b"}, {"AB", "c"}, {"ABCDEF", "g"},
      {"ABCDEFG", ""}, {"parent", "x1234567"}, {"parent", "x123456"}, {"S", "1234567"}, {"FORM", "12345678"},
      {"AB428", "line1"}, {"a-form-longer-than-a-word", "f"}, {"", "line10100"}, {"", "a"}, {"", ""},
      {std::string(70000, 'L'), "long"}};
  for (const auto& [form, field] : parts) {
    const std::string key = form.empty() ? field : form + "+" + field;
    EXPECT_EQ(LinkKey::tagOf(form, field), LinkKey::tagOf(key)) << key.substr(0, 40);
    EXPECT_EQ(LinkKey::of(key).tag(), LinkKey::tagOf(key)) << key.substr(0, 40);
  }
}

// Keys that share their length and their last eight bytes share a tag; they
// are still told apart by their texts.
TEST(LinkMap, KeysOfOneTagAreToldApartByTheirTexts) {
  std::vector<std::unique_ptr<FieldData>> fields;
  for (int i = 0; i < 4; ++i) fields.push_back(std::make_unique<FieldData>());
  const std::vector<std::string> keys = {"S1+line15000", "S2+line15000", "T1+line15000", "XY+line15000"};
  ASSERT_EQ(LinkKey::tagOf(keys[0]), LinkKey::tagOf(keys[3]));
  LinkMap links;
  for (std::size_t i = 0; i < keys.size(); ++i) links[keys[i]] = fields[i].get();
  for (int round = 0; round < 2; ++round)  // the second round starts each walk elsewhere
    for (std::size_t i = keys.size(); i-- > 0;) {
      EXPECT_EQ(links.find(keys[i].substr(0, 2), "line15000"), fields[i].get()) << keys[i];
      EXPECT_EQ(links.find(keys[i])->second, fields[i].get()) << keys[i];
    }
  EXPECT_EQ(links.find("S3", "line15000"), nullptr);
  EXPECT_EQ(links.find("S3+line15000"), links.end());
}

// A kept text is one text for the process: the same words give the same
// text, other words another, past the first run of kept texts.
TEST(LinkMap, KeptTextsAreOneEachAndReadBackThroughGrowth) {
  std::vector<std::string> words;
  for (int i = 0; i < 5000; ++i) words.push_back("kept-text-test-" + std::to_string(i) + (i % 3 ? "" : "-and-longer"));
  std::vector<const std::string_view*> kept;
  for (const std::string& w : words) kept.push_back(&keptText(w));
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(*kept[i], words[i]);
    EXPECT_EQ(&keptText(words[i]), kept[i]);
    EXPECT_EQ(LinkKey::of(words[i]).str(), words[i]);
    EXPECT_TRUE(LinkKey::of(words[i]) == LinkKey::of(std::string(words[i])));
  }
  EXPECT_FALSE(LinkKey::of(words[0]) == LinkKey::of(words[1]));
}

// A kept text reads as a C text wherever its characters stand: a whole
// literal of the program is kept where it stands, anything else is copied
// with a NUL after it (a view that stops inside a literal, a literal with a
// NUL inside, a text made at run time, one longer than the copies' chunks),
// and the copies are counted in the kept texts' memory.
TEST(LinkMap, KeptTextsEndInANulAndCopyOnlyWhatIsNoWholeLiteral) {
  static int round = 0;  // new texts in every round of a repeated run
  const std::string made = "kept-nul-test: made at run time " + std::to_string(++round);
  const std::string longer = "kept-nul-test: long " + std::string(40000, 'x') + std::to_string(round);
  struct Case {
    const char* what;
    std::string_view text;
    bool inPlace;
  };
  const Case cases[] = {
      {"a whole literal", "kept-nul-test: a wording of the program", true},
      {"a literal's head", std::string_view("kept-nul-test: the head, then more", 22), false},
      {"a literal with a NUL inside", std::string_view("kept-nul-test: one\0two", 22), false},
      {"a text made at run time", made, false},
      {"a text longer than a chunk", longer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = keptTextBytes();
    const std::string_view& kept = keptText(c.text);
    if (c.text.data() == longer.data()) { EXPECT_GE(keptTextBytes() - before, longer.size() + 1); }
    EXPECT_EQ(kept, c.text);
    EXPECT_EQ(kept.data()[kept.size()], '\0');
    EXPECT_EQ(kept.data() == c.text.data(), c.inPlace);
    // The same text given again from elsewhere is the same record.
    const std::string again(c.text);
    EXPECT_EQ(&keptText(again), &kept);
    EXPECT_EQ(LinkKey::of(again).c_str(), kept.data());
  }
  const std::string_view& none = keptText(std::string_view());
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.data()[0], '\0');
}

}  // namespace
}  // namespace ledger::testing
