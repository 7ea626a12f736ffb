// The GO table: which interview page a "GO_" link for a form opens.

#include <gtest/gtest.h>

#include "interview/model/InterviewPages.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

// The table is checked in both directions: each of the 22 forms below must lead to its page, and
// the size must match, so an entry added, dropped or re-pointed in the tree fails here until this
// list follows. Each target page must also exist in the same tree, under the expected title.
TEST(GoTable, HoldsItsEntriesWithTheirDetailPages) {
  InterviewPages root;
  root.init_pages();
  struct Entry {
    const char* form;
    const char* page;
    const char* title;
  };
  const Entry entries[] = {
      {"S5A", "I4mn2", "Dependant/Child's Amounts"},
      {"T777", "I3mn2", "Employment Expenses List"},
      {"TL2", "I3mn8", "Meals and Lodging Expenses Detail"},
      {"T2125", "I3mn022", "Business/Commission or Professional Activity Type"},
      {"T1163", "I3mn0421", "AgriStability and AgriInvest Programs Information"},
      {"T1164", "I3mn0423",
       "Additional AgriStability and AgriInvest Programs Farming Activity Detail"},
      {"T1273", "I3mn0441", "AgriStability and AgriInvest Programs Information"},
      {"T1274", "I3mn0443",
       "Additional AgriStability and AgriInvest Programs Farming Activity Detail"},
      {"T2042", "I3mn0431", "Farming Activity Detail"},
      {"T2121", "I3mn053", "Fishing Activity Detail"},
      {"S3", "I3mn112",
       "Qualified Small Business Corporation Shares and/or Qualified Farm Property"},
      {"S3A", "I3mn118", "Mutual Funds and Stocks Transactions Detail"},
      {"T2091(IND)", "I3mn128", "Principal residence designation on form T2091(IND)"},
      {"T1255", "I3mn129", "Principal residence designation on form T1255"},
      {"T776", "I3mn22", "Real Estate Rental Detail"},
      {"T1-M", "I3mn331", "Move Detail"},
      {"T2209", "I3mn303", "Federal Foreign Tax Credits Detail"},
      {"T2036", "I3mn305", "Provincial / Territorial Foreign Tax Credits Detail"},
      {"MEDICAL", "I4mn27", "Medical Expenses Detail"},
      {"T10141WS", "I4mn52BC", "British Columbia Training Tax Credit (Employers) Details"},
      {"T10142WS", "I4mn56BC",
       "British Columbia Shipbuilding and Ship Repair Industry Tax Credit (Employers) Details"},
      {"ON-WSA", "I4mn54ON", "Apprenticeship Training/Co-operative Education Tax Credit"},
  };
  // The forms listed are all different, so equal sizes plus a successful lookup for each leave no
  // room for an extra entry.
  EXPECT_EQ(root.goPageName.size(), std::size(entries));
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.form);
    EXPECT_EQ(root.goPageFor(e.form), e.page);
    const InterviewPages* target = testing::pageNamed(root, e.page);
    // A null target ends the whole test here, before the dereferences below, so the entries after
    // it go unchecked in that run.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->title, e.title);
    // Both marks are required of every page a GO link can open, so a new target page needs them
    // set too.
    EXPECT_TRUE(target->fixFormIndex);
    EXPECT_TRUE(target->noJump);
  }
}

TEST(GoTable, FormNamesAreTrimmedButOtherwiseExact) {
  InterviewPages root;
  root.init_pages();
  // Spaces, tabs and newlines are dropped at both ends before the lookup.
  EXPECT_EQ(root.goPageFor(" T776 "), "I3mn22");
  EXPECT_EQ(root.goPageFor("\tMEDICAL\n"), "I4mn27");
  // Case counts, and a form without an entry gives an empty string rather than an error.
  EXPECT_EQ(root.goPageFor("medical"), "");
  // Punctuation is part of the key: the entries are "T2091(IND)" and "T1-M", so the bare spellings
  // miss.
  EXPECT_EQ(root.goPageFor("T2091IND"), "");
  EXPECT_EQ(root.goPageFor("T1M"), "");
  EXPECT_EQ(root.goPageFor("   "), "");
  // The whole name must match; "T1" finds nothing although "T1-M" and "T1163" begin with it.
  EXPECT_EQ(root.goPageFor("T1"), "");
}

// Each return has its own table; re-pointing the capital gains entry in one
// leaves the other as built, and the table never gains an entry.
TEST(GoTable, RepointingChangesOneReturnsEntryOnly) {
  InterviewPages one, two;
  one.init_pages();
  two.init_pages();
  EXPECT_EQ(one.goPageFor("S3"), "I3mn112");
  EXPECT_TRUE(one.repointGoPage("S3", "I3mn116"));
  EXPECT_EQ(one.goPageFor("S3"), "I3mn116");
  // A table shared between the two trees would give "I3mn116" here.
  EXPECT_EQ(two.goPageFor("S3"), "I3mn112");
  EXPECT_TRUE(one.repointGoPage("S3", "I3mn112"));
  EXPECT_EQ(one.goPageFor("S3"), "I3mn112");
  // With no entry for "T1" the call reports false and adds none; an insert would make the size
  // below 23.
  EXPECT_FALSE(one.repointGoPage("T1", "I3mn22"));
  EXPECT_EQ(one.goPageName.size(), 22u);
  // Clearing the visited marks leaves the table alone.
  one.repointGoPage("S3", "I3mn116");
  // "S3" is moved off its built page first, since a table rebuilt by this call would otherwise
  // look unchanged.
  one.clearAll();
  EXPECT_EQ(one.goPageFor("S3"), "I3mn116");
}

}  // namespace
}  // namespace ledger
