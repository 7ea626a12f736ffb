// Interview page titles a filer reads once carried misspelt words ("Busines",
// "Summury", "ELected"): the pages are titled as they should read.

#include <gtest/gtest.h>

#include <utility>

#include "interview/model/InterviewPages.h"
#include "tests/interview/TreeHelpers.h"

namespace ledger {
namespace {

TEST(MisspeltTitles, InterviewPagesAreTitledAsTheFilerShouldReadThem) {
  InterviewPages root;
  root.init_pages();
  // Each page by its name, with its title.
  const std::pair<const char*, const char*> titles[] = {
      {"I3mn022", "Business/Commission or Professional Activity Type"},
      {"I3mn027", "Business/Commission or Professional Activity Summary"},
      {"I3mn23", "Real Estate Rentals Summary"},
      {"I3mn43", "Deduction for Elected Split-Pension Amount"},
  };
  for (const auto& [page, title] : titles) {
    const InterviewPages* found = testing::pageNamed(root, page);
    ASSERT_NE(found, nullptr) << page;
    EXPECT_EQ(found->title, title) << page;
  }
}

}  // namespace
}  // namespace ledger
