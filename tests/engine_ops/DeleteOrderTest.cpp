// Deleting copies in every order leaves no field reading, or any dependants
// record naming, a removed copy; the sources those copies had keep feeding
// the copies that remain, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/cascade/Clearing.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "tests/engine_ops/OpsForms.h"

namespace ledger::testing {
namespace {

class DeleteOrder : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    engine().taxpayerNumber = 2;
  }

  struct Run {
    std::vector<FormData*> original;  // the copies as made, by number
    std::vector<int> left;            // the numbers still there, in order
    std::set<const FormData*> removed;
  };

  // For every order of deleting three copies of `form` in return `ret`:
  // a fresh engine, `fill`, then two deletions (the third copy is the last
  // and stays), each followed by the link check and `check`; then `after`.
  void everyOrder(const std::string& form, int ret, const std::function<void()>& fill,
                  const std::function<void(const Run&)>& check, const std::function<void(Run&)>& after) {
    std::vector<int> order = {0, 1, 2};
    do {
      SCOPED_TRACE(form + " deleted in the order " + std::to_string(order[0]) + std::to_string(order[1]) +
                   std::to_string(order[2]));
      SetUp();
      fill();
      Run run{this->form(form, ret)->formDatas, {0, 1, 2}, {}};
      ASSERT_EQ(run.original.size(), 3u);
      engine().currTaxpayer = ret;
      for (std::size_t step = 0; step + 1 < order.size(); ++step) {
        FormData* target = run.original[static_cast<std::size_t>(order[step])];
        run.removed.insert(target);
        for (FormDataChild* child : target->childForms)
          if (child) run.removed.insert(child);
        deleForm(form, target->copyIndex());
        std::erase(run.left, order[step]);
        EXPECT_EQ(linksTouching(run.removed), std::vector<std::string>{});
        check(run);
      }
      engine().currTaxpayer = 0;
      after(run);
      TearDown();
    } while (std::next_permutation(order.begin(), order.end()));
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

TEST_F(DeleteOrder, Slips) {
  everyOrder("SLIP", 0, [&] { slips(); }, [&](const Run& run) { expectTotals(run.left); },
             [&](Run& run) {
               // The former sources of the removed copies change: only what remains follows.
               set("TOT", "base", "8");
               // A removed copy keeps what it last showed (base 7 + 1), recalculated no more.
               for (const FormData* c : run.removed) EXPECT_DOUBLE_EQ(numValueOf(c->field("fromTot")), 8);
               EXPECT_DOUBLE_EQ(num("fromTot", "SLIP"), 9);  // base + 1
               ASSERT_EQ(form("SLIP")->copy(0), run.original[static_cast<std::size_t>(run.left.front())]);
               set("SLIP", "box14", "1000", 0);
               EXPECT_DOUBLE_EQ(num("doubled", "SLIP"), 2000);
               EXPECT_DOUBLE_EQ(num("first", "TOT"), 1000);
               EXPECT_DOUBLE_EQ(num("sum", "TOT"), 1000);
               EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", 0, 1), 1000);
               set("SLIP", "percentage_internal", "20", 0);
               EXPECT_DOUBLE_EQ(num("share", "TOT"), 200);  // 1,000 x 20 %
               for (const FormData* c : run.removed) EXPECT_DOUBLE_EQ(numValueOf(c->field("doubled")), 0);

               // Stores into a removed copy reach nothing.
               for (const FormData* c : run.removed) {
                 setValueOf(c->field("box14"), "5555");
                 setValueOf(c->field("percentage_internal"), "90");
               }
               EXPECT_DOUBLE_EQ(num("sum", "TOT"), 1000);
               EXPECT_DOUBLE_EQ(num("first", "TOT"), 1000);
               EXPECT_DOUBLE_EQ(num("share", "TOT"), 200);

               // The last one is only emptied.
               deleForm("SLIP", 0);
               ASSERT_EQ(copies("SLIP"), 1u);
               EXPECT_DOUBLE_EQ(num("first", "TOT"), 0);
               EXPECT_EQ(linksTouching(run.removed), std::vector<std::string>{});
             });
}

TEST_F(DeleteOrder, SpouseReturnsSlips) {
  // The readers live in the other return: return 0's copies read return 1's
  // first slip through their spouse field.
  everyOrder(
      "SLIP", 1,
      [&] {
        addCopies("SLIP", 2, 0);
        addCopies("SLIP", 3, 1);
        for (int i = 0; i < 3; ++i) set("SLIP", "box14", std::to_string(10 * (i + 1)), i, 1);
        recal_spouse();
      },
      [&](const Run& run) {
        for (int copy = 0; copy < 2; ++copy)
          EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", copy, 0), 10.0 * (run.left.front() + 1));
      },
      [&](Run&) {
        set("SLIP", "box14", "77", 0, 1);
        for (int copy = 0; copy < 2; ++copy) EXPECT_DOUBLE_EQ(num("otherFirst", "SLIP", copy, 0), 77);
      });
}

TEST_F(DeleteOrder, CopyLocalForm) {
  // Each copy of a "C" form keeps its own dependants: TOT's reader of the
  // first copy moves to the new first copy's record.
  everyOrder(
      "CLIST", 0,
      [&] {
        addCopies("CLIST", 3);
        for (int i = 0; i < 3; ++i) set("CLIST", "amount", std::to_string(i + 1), i);
        setValueOf(form("CLIST")->copy(0)->field("amount"), "1");
      },
      [&](const Run& run) { EXPECT_DOUBLE_EQ(num("clistFirst", "TOT"), run.left.front() + 1); },
      [&](Run&) {
        set("CLIST", "amount", "40", 0);
        EXPECT_DOUBLE_EQ(num("clistFirst", "TOT"), 40);
      });
}

TEST_F(DeleteOrder, StatementsWithChildCopies) {
  everyOrder(
      "OWNER", 0,
      [&] {
        addCopies("OWNER", 3);
        for (int i = 0; i < 3; ++i) {
          engine().currCopy = i;
          set("OWNER", "expense", std::to_string(10 * (i + 1)), i);
          set("OWNER", "motor", "X", i);
          form("OWNER")->copy(static_cast<std::size_t>(i))->Form_Change(
              *findField("motor", "OWNER", std::to_string(i)));
          set("MOTOR", "km", "100", i);  // claim: 100 x 0.5 + expense
        }
        ASSERT_EQ(copies("MOTOR"), 3u);
        ASSERT_DOUBLE_EQ(num("motorClaims", "TOT"), 60 + 70 + 80);
      },
      [&](const Run& run) {
        EXPECT_EQ(copies("MOTOR"), run.left.size());
        const auto& hidden = static_cast<FormBaseChild*>(form("MOTOR"))->hideFormDatas;
        for (const FormData* c : run.removed) EXPECT_EQ(std::count(hidden.begin(), hidden.end(), c), 0);
        double claims = 0;
        for (int i : run.left) claims += 50 + 10 * (i + 1);
        EXPECT_DOUBLE_EQ(num("motorClaims", "TOT"), claims);
      },
      [&](Run& run) {
        // The remaining child still follows its own owner, and only it.
        FormData* owner = run.original[static_cast<std::size_t>(run.left.front())];
        FormDataChild* child = owner->childForms[2];
        ASSERT_NE(child, nullptr);
        setValueOf(owner->field("expense"), "500");
        EXPECT_DOUBLE_EQ(numValueOf(child->field("claim")), 550);  // 100 x 0.5 + 500
        EXPECT_DOUBLE_EQ(numValueOf(owner->field("motorClaim")), 550);
        for (const FormData* c : run.removed)
          if (c->formName() == "OWNER") setValueOf(const_cast<FormData*>(c)->field("expense"), "900");
        EXPECT_DOUBLE_EQ(numValueOf(child->field("claim")), 550);
        EXPECT_DOUBLE_EQ(num("motorClaims", "TOT"), 550);
      });
}

}  // namespace
}  // namespace ledger::testing
