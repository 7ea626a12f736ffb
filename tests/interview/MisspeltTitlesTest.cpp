// Interview page titles a filer reads once carried misspelt words ("Busines",
// "Summury", "ELected"): the pages are titled as they should read.

#include <gtest/gtest.h>

#include "interview/model/InterviewPages.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

TEST(MisspeltTitles, InterviewPagesAreTitledAsTheFilerShouldReadThem) {
  InterviewPages root;
  root.init_pages();
  struct Title {
    const char* page;
    const char* title;
  };
  const Title titles[] = {
      {"I3mn022", "Business/Commission or Professional Activity Type"},
      {"I3mn027", "Business/Commission or Professional Activity Summary"},
      {"I3mn23", "Real Estate Rentals Summary"},
      {"I3mn43", "Deduction for Elected Split-Pension Amount"},
  };
  for (const Title& t : titles) {
    const InterviewPages* found = nullptr;
    for (const InterviewPages* p : testing::everyPage(root))
      if (p->pageName == t.page) found = p;
    ASSERT_NE(found, nullptr) << t.page;
    EXPECT_EQ(found->title, t.title) << t.page;
  }
}

}  // namespace
}  // namespace ledger
