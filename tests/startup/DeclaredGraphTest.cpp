// The declared graph of the real forms holds no cycle but the known ones: a
// calculation that reads, through any chain of sources, its own result is
// otherwise only cut by the cascade's depth limit at run time. The walk covers both returns with
// every form type in use and a second copy of each multi-copy form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Every cycle of fields among `fields` (each reading its declared sources),
// as the names of its fields ("return form copy field"), one list a strongly
// connected set of two or more fields or a field reading itself.
std::vector<std::vector<std::string>> declaredCycles(const std::vector<FieldData*>& fields,
                                                    const std::map<const FieldData*, int>& returnOf = {}) {
  std::map<const FieldData*, int> index, low;
  std::map<const FieldData*, bool> onStack;
  std::vector<FieldData*> stack;
  std::vector<std::vector<std::string>> cycles;
  int counter = 0;
  auto sources = [](const FieldData* f) {
    std::vector<FieldData*> out;
    for (const auto& [key, src] : sourcesOf(*f).srcField)
      if (src) out.push_back(src);
    return out;
  };
  auto named = [&returnOf](const FieldData* f) {
    const FormData* copy = parentOf(*f);
    const auto ret = returnOf.find(f);
    return (ret == returnOf.end() ? std::string() : std::to_string(ret->second) + " ") +
           (copy ? copy->formName() : std::string("?")) + " " + nameOf(*f);
  };
  struct Frame {
    FieldData* field;
    std::vector<FieldData*> next;
    std::size_t at = 0;
  };
  for (FieldData* start : fields) {
    if (index.count(start)) continue;
    std::vector<Frame> work;
    auto enter = [&](FieldData* f) {
      index[f] = low[f] = counter++;
      stack.push_back(f);
      onStack[f] = true;
      work.push_back({f, sources(f)});
    };
    enter(start);
    while (!work.empty()) {
      Frame& top = work.back();
      if (top.at < top.next.size()) {
        FieldData* child = top.next[top.at++];
        if (!index.count(child))
          enter(child);
        else if (onStack[child])
          low[top.field] = std::min(low[top.field], index[child]);
        continue;
      }
      FieldData* node = top.field;
      const bool readsItself =
          std::find(top.next.begin(), top.next.end(), node) != top.next.end();
      work.pop_back();
      if (!work.empty()) low[work.back().field] = std::min(low[work.back().field], low[node]);
      if (low[node] != index[node]) continue;
      std::vector<std::string> members;
      for (;;) {
        FieldData* member = stack.back();
        stack.pop_back();
        onStack[member] = false;
        members.push_back(named(member));
        if (member == node) break;
      }
      if (members.size() > 1 || readsItself) {
        std::sort(members.begin(), members.end());
        cycles.push_back(members);
      }
    }
  }
  return cycles;
}

// Every field of both returns, and the return each is on.
std::vector<FieldData*> everyField(std::map<const FieldData*, int>& returnOf) {
  std::vector<FieldData*> out;
  for (int r = 0; r < 2; ++r)
    for (FormBase* form : engine().taxpayer(r).allForms.values())
      for (FormData* copy : form->formDatas)
        for (FieldData* f : copy->fields()) {
          out.push_back(f);
          returnOf[f] = r;
        }
  return out;
}

std::string described(const std::vector<std::vector<std::string>>& cycles) {
  std::string s;
  for (const auto& cycle : cycles) {
    s += "a cycle of " + std::to_string(cycle.size()) + " fields:";
    for (const auto& name : cycle) s += " [" + name + "]";
    s += "\n";
  }
  return s;
}

// The cycles the forms declare today, each named by one of its fields and
// its size, with why it settles: the cascade passes a change on only while
// a value changes, and each of these reaches its value in one round. A new
// cycle fails the test, and so does one of these that grows, shrinks or goes.
struct KnownCycle {
  const char* field;  // "<return> <form> <field>"
  std::size_t size;
  const char* why;
};
const KnownCycle kKnownCycles[] = {
    {"0 T1 line11700", 4, "each spouse's UCCB line reads the amount the other designates"},
    {"0 S8 CPPStartRate", 2, "the CPP election and Schedule 8 read each other's start rate"},
    {"1 S8 CPPStartRate", 2, "the CPP election and Schedule 8 read each other's start rate"},
    {"0 T1 line23600", 98,
     "the spouses' net incomes, and the child care, disability supports and EI repayment lines that "
     "enter them and read the other spouse's net income"},
    {"0 T1 line40600", 34, "the foreign tax and minimum tax credits read the federal tax they reduce"},
    {"1 T1 line40600", 34, "the foreign tax and minimum tax credits read the federal tax they reduce"},
    {"0 NL428MJ line42", 8, "Newfoundland and Labrador's allocated credits of the two returns read each other"},
};

class DeclaredGraphTest : public EngineTest {};

TEST_F(DeclaredGraphTest, TheRealFormsDeclareNoCycleButTheKnownOnesInEitherReturn) {
  noReopenCheck("every form type is put in use without entries: no return a user saves");
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = engine().taxpayer(r);
    engine().currTaxpayer = r;
    for (int i = 0; i < t.formList->iFormcount; ++i) t.formList->setFormUsed(i, true);
    for (int i = 0; i < t.formList->iFormcount; ++i)
      if (t.formList->getMulti(i) == "Y" && t.formList->getFormType(i) != "C")
        t.addForm(t.formList->getForm(i));
  }
  engine().currTaxpayer = 0;
  std::map<const FieldData*, int> returnOf;
  const std::vector<FieldData*> fields = everyField(returnOf);
  ASSERT_GT(fields.size(), 10000u);
  std::vector<std::vector<std::string>> unknown;
  std::vector<bool> seen(std::size(kKnownCycles), false);
  for (const auto& cycle : declaredCycles(fields, returnOf)) {
    bool known = false;
    for (std::size_t k = 0; k < std::size(kKnownCycles); ++k)
      if (cycle.size() == kKnownCycles[k].size &&
          std::find(cycle.begin(), cycle.end(), kKnownCycles[k].field) != cycle.end())
        known = seen[k] = true;
    if (!known) unknown.push_back(cycle);
  }
  EXPECT_TRUE(unknown.empty()) << described(unknown);
  for (std::size_t k = 0; k < std::size(kKnownCycles); ++k)
    EXPECT_TRUE(seen[k]) << "no longer a cycle of " << kKnownCycles[k].size << " fields: "
                         << kKnownCycles[k].field << " (" << kKnownCycles[k].why << ")";
}

// The walk finds and names a cycle when there is one: three fields of a
// test form reading each other in a ring, and one reading itself.
class FormRING : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    for (const char* name : {"first", "second", "third", "alone", "reader"}) new_field(name, kMoney);
  }
};
class FormRINGs : public FormTypeOf<FormRING> {
 public:
  FormRINGs() : FormTypeOf("RING") {}
  void add_cal_srcs() override {
    add_field_src("first", "third", "RING");
    add_field_src("second", "first", "RING");
    add_field_src("third", "second", "RING");
    add_field_src("alone", "alone", "RING");
    add_field_src("reader", "first", "RING");
  }
};

TEST_F(DeclaredGraphTest, ARingOfSourcesAndAFieldReadingItselfAreNamed) {
  noReopenCheck("a test form of its own, not a return");
  boot([](Taxpayer& t) { t.add_form(std::make_unique<FormRINGs>(), "RING"); });
  std::vector<FieldData*> fields;
  for (FormData* copy : engine().taxpayer(0).form("RING")->formDatas)
    for (FieldData* f : copy->fields()) fields.push_back(f);
  EXPECT_EQ(declaredCycles(fields),
            (std::vector<std::vector<std::string>>{{"RING first", "RING second", "RING third"}, {"RING alone"}}));
}

}  // namespace
}  // namespace ledger::testing
