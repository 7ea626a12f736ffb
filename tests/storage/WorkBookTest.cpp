/*
 * Checks a new workbook's state, its numbered work values and which forms may be deleted. The
 * workbook is shared through thisWorkBook(), so each test resets it first.
 */
#include <gtest/gtest.h>

#include "engine/model/Engine.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

TEST(WorkBook, ANewWorkBookHasNoFileYet) {
  resetWorkBook();
  const WorkBook& book = thisWorkBook();
  EXPECT_TRUE(book.saved);
  EXPECT_FALSE(book.taxFileSaved);
  EXPECT_FALSE(book.ReFile);
  EXPECT_EQ(book.taxFileName, "");
  EXPECT_EQ(book.rules.size(), 2000u);
  EXPECT_EQ(book.rulesStruct.size(), 150u);
}

// The reference is taken before the value is set, so setGV has to assign into the same string and
// not replace it.
TEST(WorkBook, AWorkValueKeepsItsIdentity) {
  resetWorkBook();
  WorkBook& book = thisWorkBook();
  std::string& gv2 = book.getGV(2);
  book.setGV(2, "/tmp/request.xml");
  EXPECT_EQ(gv2, "/tmp/request.xml");
  EXPECT_EQ(&book.getGV(2), &gv2);
  book.setGV(10, "outside");  // no such entry: nothing stored
  EXPECT_EQ(book.getGV(10), "");
}

struct Deletion {
  const char* province;
  const char* shownName;
  bool deletable;
};

class Deletable : public ::testing::TestWithParam<Deletion> {};

// The list of forms that can't be deleted is filled after the reset and before deletable is asked.
TEST_P(Deletable, FollowsTheProvinceAndTheListedForms) {
  resetEngine();
  resetWorkBook();
  thisWorkBook().initNonDeleteForms();
  engine().currProvince = GetParam().province;
  EXPECT_EQ(thisWorkBook().deletable(GetParam().shownName), GetParam().deletable);
}

// The province matters: under ON, ON428 stays but AB428 may go. Sharing the province's letters
// isn't enough, as ABIL under AB shows. The copy number counts too: "S3 (1)" stays, "S3 (2)" may
// go.
INSTANTIATE_TEST_SUITE_P(
    Cases, Deletable,
    ::testing::Values(Deletion{"ON", "ON428", false}, Deletion{"ON", "AB428", true},
                      Deletion{"AB", "ABIL", true}, Deletion{"ON", "ON-WSA", true},
                      Deletion{"ON", "ON-WSA (2)", true}, Deletion{"ON", "T1WS", false},
                      Deletion{"ON", "S3 (1)", false}, Deletion{"ON", "S3 (2)", true},
                      Deletion{"ON", "S3", true}, Deletion{"", "ID", false},
                      Deletion{"", "T4 (2)", true}));

}  // namespace
}  // namespace ledger::testing
