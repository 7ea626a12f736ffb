// What the tax file keeps of the interview: a visited province topic page
// brings that province's pages back into the walk when the file is opened.

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/interview/InterviewFixture.h"

namespace fs = std::filesystem;

namespace ledger {
namespace {

class SavedInterview : public testing::InterviewTest {};

TEST_F(SavedInterview, OpeningSplicesTheSavedProvincesPages) {
  const fs::path file = fs::temp_directory_path() / ("ledger-interview-" + std::to_string(::getpid()) + ".X19");
  identify(0, "married", "NS");
  standOn("I4mn30");
  ASSERT_EQ(forward().first, "I4mn40NS");
  tree(0).setShowed("I4mn40NS");
  tree(0).setShowed("I4mn42NS");
  ASSERT_TRUE(writeXML(file.string()));

  // A fresh run: the slot holds the empty page until the file is read.
  SetUp();
  ASSERT_EQ(tree(0).children.objectForKey("I4mn40")->pageName, "");
  ASSERT_TRUE(loadXML(file.string()));
  fs::remove(file);
  for (int ret : {0, 1})
    EXPECT_EQ(tree(ret).children.objectForKey("I4mn40")->pageName, "I4mn40NS") << ret;
  EXPECT_TRUE(tree(0).getShowed("I4mn42NS"));
  EXPECT_FALSE(tree(0).getShowed("I4mn43NS"));
}

}  // namespace
}  // namespace ledger
