// Deleting copies in every order leaves no field reading, or any dependants
// record naming, a removed copy; the sources those copies had keep feeding
// the copies that remain, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/Clearing.h"
#include "engine/FieldData.h"
#include "engine/FormData.h"
#include "tests/engine_ops/OpsForms.h"

namespace ledger::testing {
namespace {

// Every copy that can still take part in a calculation, in both returns.
std::vector<FormData*> liveCopies() {
  std::vector<FormData*> out;
  for (auto& t : engine().taxpayers)
    for (FormBase* type : t->allForms.values()) {
      for (FormData* c : type->formDatas) out.push_back(c);
      if (auto* child = dynamic_cast<FormBaseChild*>(type))
        for (FormData* c : child->hideFormDatas)
          if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
  return out;
}

// Descriptions of every link that touches one of the removed copies.
std::vector<std::string> linksTouching(const std::set<const FormData*>& removed) {
  std::vector<std::string> found;
  auto gone = [&](const FieldData* f) { return f && removed.count(f->parent); };
  for (FormData* c : liveCopies()) {
    if (removed.count(c)) continue;
    for (FieldData* f : c->fields()) {
      for (const auto& [key, src] : f->calculationLocal.srcField)
        if (gone(src)) found.push_back(f->key() + " reads " + key + " of a removed copy");
      if (f->calculation)
        for (const auto& [key, d] : f->calculation->destField)
          if (gone(d)) found.push_back(f->key() + " lists removed dependant " + key);
    }
  }
  for (auto& t : engine().taxpayers)
    for (FormBase* type : t->allForms.values())
      for (const auto& [name, record] : type->calculation)
        for (const auto& [key, d] : record->destField)
          if (gone(d)) found.push_back(type->formName + " record " + name + " lists removed " + key);
  // The removed copies themselves keep no link.
  for (const FormData* c : removed)
    for (FieldData* f : c->fields())
      if (!f->calculationLocal.srcField.empty() || !f->calculationLocal.destField.empty() ||
          f->calculation != &f->calculationLocal)
        found.push_back("removed " + f->key() + " still holds links");
  return found;
}

class DeleteOrder : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    engine().taxpayerNumber = 2;
  }

  // Three slips in return 0: 100, 200, 300 with shares of 50 %, 25 % and
  // 10 % of 1,000; one slip in return 1, whose spouse field reads return
  // 0's first slip.
  void slips() {
    addCopies("SLIP", 3, 0);
    addCopies("SLIP", 1, 1);
    const char* shares[] = {"50", "25", "10"};
    for (int i = 0; i < 3; ++i) {
      set("SLIP", "box14", std::to_string(100 * (i + 1)), i);
      set("SLIP", "percentage_internal", shares[i], i);
      set("SLIP", "scaled", "1000", i);
      set("SLIP", "note", std::string(1, static_cast<char>('a' + i)), i);
    }
    set("TOT", "base", "7");
    recal_spouse();
  }

  // What the forms must show for the slips still there, worked out from
  // their entries.
  void expectTotals(const std::vector<int>& left) {
    const double box[] = {100, 200, 300};
    const double share[] = {0.50, 0.25, 0.10};
    const char notes[] = {'a', 'b', 'c'};
    double sum = 0, doubled = 0;
    for (int i : left) {
      sum += box[i];
      doubled += 2 * box[i];
    }
    const int first = left.front();
    EXPECT_DOUBLE_EQ(num("sum", "TOT"), sum);
    EXPECT_DOUBLE_EQ(num("doubledSum", "TOT"), doubled);
    EXPECT_DOUBLE_EQ(num("fixedSum", "TOT"), 10.0 * static_cast<double>(left.size()));
    EXPECT_DOUBLE_EQ(num("first", "TOT"), box[first]);
    EXPECT_EQ(disp("firstNote", "TOT"), std::string(1, notes[first]));
    EXPECT_DOUBLE_EQ(num("share", "TOT"), 1000 * share[first]);  // 1,000 x the first slip's share
    EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 1), box[first]);
  }
};

TEST_F(DeleteOrder, SlipsInEveryOrder) {
  std::vector<int> order = {0, 1, 2};
  do {
    SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    SetUp();
    slips();
    std::vector<FormData*> original = form("SLIP")->formDatas;
    std::set<const FormData*> removed;
    std::vector<int> left = {0, 1, 2};
    for (std::size_t step = 0; step + 1 < order.size(); ++step) {
      FormData* target = original[static_cast<std::size_t>(order[step])];
      deleForm("SLIP", target->copyIndex());
      removed.insert(target);
      std::erase(left, order[step]);
      EXPECT_EQ(linksTouching(removed), std::vector<std::string>{});
      expectTotals(left);
    }

    // The former sources of the removed copies change: only what remains follows.
    set("TOT", "base", "8");
    // A removed copy keeps what it last showed (base 7 + 1), recalculated no more.
    for (const FormData* c : removed) EXPECT_DOUBLE_EQ(c->field("fromTot")->numValue, 8);
    EXPECT_DOUBLE_EQ(num("fromTot", "SLIP"), 9);  // base + 1
    FormData* last = original[static_cast<std::size_t>(left.front())];
    ASSERT_EQ(form("SLIP")->copy(0), last);
    set("SLIP", "box14", "1000", 0);
    EXPECT_DOUBLE_EQ(num("doubled", "SLIP"), 2000);
    EXPECT_DOUBLE_EQ(num("first", "TOT"), 1000);
    EXPECT_DOUBLE_EQ(num("sum", "TOT"), 1000);
    EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 1), 1000);
    set("SLIP", "percentage_internal", "20", 0);
    EXPECT_DOUBLE_EQ(num("share", "TOT"), 200);  // 1,000 x 20 %
    for (const FormData* c : removed) EXPECT_DOUBLE_EQ(c->field("doubled")->numValue, 0);

    // Stores into a removed copy reach nothing.
    for (const FormData* c : removed) {
      c->field("box14")->setFieldValue("5555");
      c->field("percentage_internal")->setFieldValue("90");
    }
    EXPECT_DOUBLE_EQ(num("sum", "TOT"), 1000);
    EXPECT_DOUBLE_EQ(num("first", "TOT"), 1000);
    EXPECT_DOUBLE_EQ(num("share", "TOT"), 200);

    // The last one is only emptied.
    deleForm("SLIP", 0);
    ASSERT_EQ(copies("SLIP"), 1u);
    EXPECT_DOUBLE_EQ(num("first", "TOT"), 0);
    EXPECT_EQ(linksTouching(removed), std::vector<std::string>{});
    TearDown();
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DeleteOrder, SpouseReturnsSlipsInEveryOrder) {
  // The readers live in the other return: return 0's copies read return 1's
  // first slip through their spouse field.
  std::vector<int> order = {0, 1, 2};
  do {
    SetUp();
    addCopies("SLIP", 2, 0);
    addCopies("SLIP", 3, 1);
    for (int i = 0; i < 3; ++i) set("SLIP", "box14", std::to_string(10 * (i + 1)), i, 1);
    recal_spouse();
    std::vector<FormData*> original = form("SLIP", 1)->formDatas;
    std::set<const FormData*> removed;
    std::vector<int> left = {0, 1, 2};
    engine().currTaxpayer = 1;
    for (std::size_t step = 0; step + 1 < order.size(); ++step) {
      FormData* target = original[static_cast<std::size_t>(order[step])];
      deleForm("SLIP", target->copyIndex());
      removed.insert(target);
      std::erase(left, order[step]);
      EXPECT_EQ(linksTouching(removed), std::vector<std::string>{});
      for (int copy = 0; copy < 2; ++copy)
        EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", copy, 0), 10.0 * (left.front() + 1));
    }
    set("SLIP", "box14", "77", 0, 1);
    for (int copy = 0; copy < 2; ++copy) EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", copy, 0), 77);
    TearDown();
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DeleteOrder, StatementsWithChildCopiesInEveryOrder) {
  std::vector<int> order = {0, 1, 2};
  do {
    SetUp();
    addCopies("OWNER", 3);
    std::vector<FormData*> owners = form("OWNER")->formDatas;
    for (int i = 0; i < 3; ++i) {
      engine().currCopy = i;
      set("OWNER", "expense", std::to_string(10 * (i + 1)), i);
      set("OWNER", "motor", "X", i);
      owners[static_cast<std::size_t>(i)]->Form_Change(*findField("motor", "OWNER", std::to_string(i)));
      set("MOTOR", "km", "100", i);  // claim: 100 x 0.5 + expense
    }
    ASSERT_EQ(copies("MOTOR"), 3u);
    ASSERT_DOUBLE_EQ(num("motorClaims", "TOT"), 60 + 70 + 80);
    std::vector<FormData*> children = form("MOTOR")->formDatas;
    std::set<const FormData*> removed;
    std::vector<int> left = {0, 1, 2};
    for (std::size_t step = 0; step + 1 < order.size(); ++step) {
      const auto gone = static_cast<std::size_t>(order[step]);
      deleForm("OWNER", owners[gone]->copyIndex());
      removed.insert(owners[gone]);
      removed.insert(children[gone]);
      std::erase(left, order[step]);
      EXPECT_EQ(linksTouching(removed), std::vector<std::string>{});
      EXPECT_EQ(copies("MOTOR"), left.size());
      const auto& hidden = static_cast<FormBaseChild*>(form("MOTOR"))->hideFormDatas;
      EXPECT_EQ(std::count(hidden.begin(), hidden.end(), children[gone]), 0);
    }
    // The remaining child still follows its own owner, and only it.
    const auto kept = static_cast<std::size_t>(left.front());
    FieldData* expense = owners[kept]->field("expense");
    expense->setFieldValue("500");
    EXPECT_DOUBLE_EQ(children[kept]->field("claim")->numValue, 550);  // 100 x 0.5 + 500
    EXPECT_DOUBLE_EQ(owners[kept]->field("motorClaim")->numValue, 550);
    for (const FormData* c : removed) {
      if (c->formName() != "OWNER") continue;
      const_cast<FormData*>(c)->field("expense")->setFieldValue("900");
    }
    EXPECT_DOUBLE_EQ(children[kept]->field("claim")->numValue, 550);
    TearDown();
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace ledger::testing
