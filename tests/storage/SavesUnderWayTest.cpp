// The record of saves under way, kept by every copy of the program running:
// saves made at once keep each other's lines, and a start removes only what
// saves that ended without finishing left.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "storage/TaxFileWriter.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

class SavesUnderWay : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    const char* previous = std::getenv("XDG_DATA_HOME");
    hadData_ = previous != nullptr;
    if (previous) keptData_ = previous;
    fs::create_directory(path("data"));
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
  }
  void TearDown() override {
    if (hadData_) ::setenv("XDG_DATA_HOME", keptData_.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    StorageTest::TearDown();
  }
  std::string journal() const { return path("data/ledgerline/saves-under-way"); }
  // The paths the record lists, one per line after the process number.
  std::multiset<std::string> listed() const {
    std::multiset<std::string> out;
    if (!fs::exists(journal())) return out;
    std::istringstream in(readFile(journal()));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.insert(line.substr(line.find(' ') + 1));
    return out;
  }
  // Runs `work` in a child process; the child's process number.
  template <class Work>
  static pid_t child(Work work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      work();
      ::_exit(0);
    }
    return pid;
  }
  static void waitFor(pid_t pid) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

 private:
  bool hadData_ = false;
  std::string keptData_;
};

// Twelve copies of the program each make forty saves at once and leave one
// under way: the record lists exactly the twelve left, none of the others.
TEST_F(SavesUnderWay, SavesMadeAtOnceByTwelveCopiesKeepEachOthersLines) {
  constexpr int kCopies = 12, kSaves = 40;
  std::vector<pid_t> copies;
  for (int c = 0; c < kCopies; ++c)
    copies.push_back(child([&, c] {
      for (int s = 0; s < kSaves; ++s) {
        const std::string file = path("copy" + std::to_string(c) + "-" + std::to_string(s) + ".X19");
        noteSaveUnderWay(file, true);
        noteSaveUnderWay(file, false);
      }
      noteSaveUnderWay(path("left" + std::to_string(c) + ".X19"), true);
    }));
  for (pid_t pid : copies) waitFor(pid);
  std::multiset<std::string> expected;
  for (int c = 0; c < kCopies; ++c) expected.insert(path("left" + std::to_string(c) + ".X19"));
  EXPECT_EQ(listed(), expected);

  // The copies are gone: their saves never ended, and the next start
  // clears the record with what they left.
  writeFile(path("left3.X19.aB3xY9"), "half a return");
  removeInterruptedSaves();
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(path("left3.X19.aB3xY9")));
}

// A copy starting while another saves leaves that save's line and its
// temporary alone; once that copy is gone, they are removed.
TEST_F(SavesUnderWay, AStartLeavesTheSaveAnotherRunningCopyMakes) {
  int ready[2], finish[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(finish), 0);
  const std::string file = path("busy.X19");
  const pid_t saving = child([&] {
    noteSaveUnderWay(file, true);
    char c = 0;
    (void)!::write(ready[1], "r", 1);
    (void)!::read(finish[0], &c, 1);
  });
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  writeFile(file + ".Qw12Er", "the save being made");

  removeInterruptedSaves();
  EXPECT_EQ(listed(), std::multiset<std::string>{file});
  EXPECT_TRUE(fs::exists(file + ".Qw12Er"));

  ASSERT_EQ(::write(finish[1], "f", 1), 1);
  waitFor(saving);
  removeInterruptedSaves();
  EXPECT_EQ(listed(), std::multiset<std::string>{});
  EXPECT_FALSE(fs::exists(file + ".Qw12Er"));
  for (int fd : {ready[0], ready[1], finish[0], finish[1]}) ::close(fd);
}

}  // namespace
}  // namespace ledger::testing
