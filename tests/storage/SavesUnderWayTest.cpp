// The record of writes under way, kept by every copy of the program running:
// each temporary an atomic write makes is listed while it stands, writes made
// at once keep each other's lines, no copy removes the temporary of a write
// another running copy is making, and a start removes what killed writes
// left. A record that cannot be kept stops the write, with a message.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/model/Engine.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SavesRecord.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

// A write that stops just before its temporary is flushed, as a slow disk
// holds it: it tells the test it is there and goes on only when told (never,
// for a write the test kills).
int ready[2] = {-1, -1};
int go[2] = {-1, -1};
bool holdNextWrite = false;

int holdBeforeFlush(int fd) {
  if (holdNextWrite) {
    holdNextWrite = false;
    (void)!::write(ready[1], "r", 1);
    char c = 0;
    (void)!::read(go[0], &c, 1);
  }
  return ::fsync(fd);
}

// Each flush of the record's own data: what was flushed, and what the
// record held on the disk at that moment.
struct RecordFlush {
  std::string flushed, recordThen;
};
std::vector<RecordFlush> recordFlushes;
std::string recordName;

std::string contentOf(int fd) {
  std::string text;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

int noteRecordFlush(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::ifstream in(recordName, std::ios::binary);
    recordFlushes.push_back({contentOf(fd), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return ::fsync(fd);
}

// A rewrite of the record held in its flush, as a slow disk holds it (for
// a child the test kills there).
int holdRecordFlush(int fd) {
  (void)!::write(ready[1], "r", 1);
  char c = 0;
  (void)!::read(go[0], &c, 1);
  return ::fsync(fd);
}

bool isFolder(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}
// A disk that fails the flush of the record's folder, and one that is full
// when the record's data is flushed (as a disk that allocates late tells).
int folderFlushFails(int fd) {
  if (!isFolder(fd)) return ::fsync(fd);
  errno = EIO;
  return -1;
}
int diskFullOnTheRecordsFlush(int fd) {
  if (isFolder(fd)) return ::fsync(fd);
  errno = ENOSPC;
  return -1;
}

// Puts this process in namespaces of its own (`flags`: CLONE_NEWPID,
// CLONE_NEWNS), in a user namespace of its own too where only that lets it,
// its user the same in both; false where the system lets it make none.
bool ownNamespaces(int flags) {
  if (::unshare(flags) == 0) return true;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | flags) != 0) return false;
  const auto put = [](const char* file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text);
  };
  return put("/proc/self/setgroups", "deny") && put("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
         put("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

class SavesUnderWay : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    const char* previous = std::getenv("XDG_DATA_HOME");
    hadData_ = previous != nullptr;
    if (previous) keptData_ = previous;
    fs::create_directory(path("data"));
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    ASSERT_EQ(userDataDir(), path("data/ledgerline"));
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    setFileSyncForTesting(holdBeforeFlush);
  }
  void TearDown() override {
    for (pid_t pid : children_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    setFileSyncForTesting(nullptr);
    setSavesRecordWaitForTesting(0);
    for (int* p : {ready, go})
      for (int k = 0; k < 2; ++k) ::close(p[k]);
    if (hadData_) ::setenv("XDG_DATA_HOME", keptData_.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    StorageTest::TearDown();
  }
  std::string record() const { return path("data/ledgerline/saves-under-way"); }
  std::string lockFile() const { return record() + ".lock"; }
  // The record's lines: "<process> <identity> <suffix> <whole path>", the
  // path with "%" and control characters as "%XX"; the suffix of a marked
  // temporary has a "~" before it.
  struct Listed {
    std::string pid, identity, suffix, file;
  };
  std::vector<Listed> lines() const {
    std::vector<Listed> out;
    if (!fs::exists(record())) return out;
    std::istringstream in(readFile(record()));
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      Listed l;
      fields >> l.pid >> l.identity >> l.suffix;
      // A line without what tells its process apart: "<process> <suffix> <file>".
      if (l.identity.find('@') == std::string::npos) {
        l.suffix = l.identity;
        l.identity.clear();
      }
      std::string escaped = line.substr(std::min(line.size(), l.pid.size() + l.identity.size() + l.suffix.size() +
                                                                   (l.identity.empty() ? 2 : 3)));
      for (std::size_t k = 0; k < escaped.size(); ++k) {
        if (escaped[k] != '%' || k + 2 >= escaped.size() || l.identity.empty()) {
          l.file += escaped[k];
          continue;
        }
        l.file += static_cast<char>(std::strtol(escaped.substr(k + 1, 2).c_str(), nullptr, 16));
        k += 2;
      }
      out.push_back(l);
    }
    return out;
  }
  // The temporary a line lists: a marked one, ".<name>.~ledgerline.<six
  // letters or digits>", or one an earlier version made, "<file>.<six>".
  static std::string temporaryListed(const Listed& l) {
    return l.suffix.rfind('~', 0) == 0 ? temporaryName(l.file, l.suffix.substr(1)) : l.file + "." + l.suffix;
  }
  std::multiset<std::string> listed() const {
    std::multiset<std::string> out;
    for (const Listed& l : lines()) out.insert(temporaryListed(l));
    return out;
  }
  // The marked temporaries beside `file`.
  static std::vector<std::string> temporariesOf(const std::string& file) {
    std::vector<std::string> out;
    const std::string name = fs::path(file).filename();
    const std::string folder = fs::path(file).parent_path();
    const std::string marked = "." + name + kTemporaryMark;
    for (const std::string& entry : filesIn(folder))
      if (entry.size() == marked.size() + 6 && entry.rfind(marked, 0) == 0) out.push_back(folder + "/" + entry);
    return out;
  }
  // Runs `work` in a child process, which exits 0 when `work` holds.
  pid_t child(const std::function<bool()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(work() ? 0 : 1);
    children_.push_back(pid);
    return pid;
  }
  // Waits for a child; whether it exited 0.
  bool ended(pid_t pid) {
    int status = 0;
    const bool waited = ::waitpid(pid, &status, 0) == pid;
    std::erase(children_, pid);
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  void killed(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::erase(children_, pid);
  }
  // Makes `write` in a child that is held before its first flush, once it
  // stands there.
  pid_t heldInChild(const std::function<bool()>& write) {
    const pid_t pid = child([&] {
      holdNextWrite = true;
      return write();
    });
    awaitHeldWrite();
    return pid;
  }
  // A child's write held before its flush, once it stands there.
  static void awaitHeldWrite() {
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
  }
  static void letHeldWriteGoOn() { ASSERT_EQ(::write(go[1], "g", 1), 1); }
  // Another program that holds the record's lock until the held write is
  // let go on, once it holds it.
  pid_t lockHeldByAnotherProgram() {
    const pid_t holder = child([&] {
      const int fd = ::open(lockFile().c_str(), O_RDWR | O_CREAT, 0600);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return false;
      (void)!::write(ready[1], "r", 1);
      char c = 0;
      return ::read(go[0], &c, 1) == 1;
    });
    awaitHeldWrite();
    return holder;
  }

 private:
  bool hadData_ = false;
  std::string keptData_;
  std::vector<pid_t> children_;
};

// Twelve copies of the program each make twenty writes at once, then one that
// is killed before it ends: the record lists exactly the twelve temporaries
// left, and the next start removes them and the record.
TEST_F(SavesUnderWay, WritesMadeAtOnceByTwelveCopiesKeepEachOthersLines) {
  constexpr int kCopies = 12, kWrites = 20;
  std::vector<pid_t> copies;
  for (int c = 0; c < kCopies; ++c)
    copies.push_back(child([&, c] {
      for (int s = 0; s < kWrites; ++s)
        if (!writeFileAtomically(path("copy" + std::to_string(c) + "-" + std::to_string(s) + ".X19"), "a return"))
          return false;
      holdNextWrite = true;
      return writeFileAtomically(path("left" + std::to_string(c) + ".X19"), "half a return");
    }));
  for (int c = 0; c < kCopies; ++c) awaitHeldWrite();
  std::multiset<std::string> left;
  for (int c = 0; c < kCopies; ++c) {
    const std::vector<std::string> temporaries = temporariesOf(path("left" + std::to_string(c) + ".X19"));
    ASSERT_EQ(temporaries.size(), 1u);
    left.insert(temporaries[0]);
  }
  EXPECT_EQ(listed(), left);
  for (pid_t pid : copies) killed(pid);

  EXPECT_EQ(removeInterruptedSaves(), "");
  for (const std::string& t : left) EXPECT_FALSE(fs::exists(t)) << t;
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
  EXPECT_EQ(filesIn(dir_).size(), std::size_t{kCopies * kWrites + 1}) << "every finished write, and the data folder";
}

// A copy starting while another writes leaves that write's line and its
// temporary alone; the write ends well and takes its line with it.
TEST_F(SavesUnderWay, AStartLeavesTheSaveAnotherRunningCopyMakes) {
  const std::string file = path("busy.X19");
  const pid_t saving = heldInChild([&] { return writeFileAtomically(file, "the save being made"); });
  const std::vector<std::string> temporaries = temporariesOf(file);
  ASSERT_EQ(temporaries.size(), 1u);

  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(listed(), std::multiset<std::string>{temporaries[0]});
  EXPECT_TRUE(fs::exists(temporaries[0]));

  letHeldWriteGoOn();
  EXPECT_TRUE(ended(saving));
  EXPECT_EQ(readFile(file), "the save being made");
  EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
}

// Copy B opens and saves the file copy A is saving: A's temporary is listed
// for a running process, so neither B's open nor B's save removes it, and
// A's save ends well.
TEST_F(SavesUnderWay, AnOpenOrSaveByAnotherCopyDoesNotFailTheSaveUnderWay) {
  const std::string file = path("shared.X19");
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(file));
  EXPECT_TRUE(enter("TOT", "line10100", "20"));
  const pid_t copyA = heldInChild([&] { return writeXML(file); });
  ASSERT_EQ(temporariesOf(file).size(), 1u);

  ASSERT_TRUE(loadXML(file));
  EXPECT_EQ(disp("line10100", "TOT"), "10.00");
  EXPECT_EQ(temporariesOf(file).size(), 1u) << "the open left the save under way alone";
  ASSERT_TRUE(writeXML(file));
  EXPECT_EQ(temporariesOf(file).size(), 1u) << "so did the save";

  letHeldWriteGoOn();
  EXPECT_TRUE(ended(copyA)) << "copy A's save failed";
  ASSERT_TRUE(loadXML(file));
  EXPECT_EQ(disp("line10100", "TOT"), "20.00") << "copy A's save came last";
  EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{});
}

// A print killed while it writes the chosen PDF (a slow disk holds the
// flush) leaves the printed return beside it; the next start removes it.
// Exports and downloaded files take the same write.
TEST_F(SavesUnderWay, APrintKilledWhileWritingThePdfLeavesNothingAfterTheNextStart) {
  const std::string pdf = path("return.pdf");
  const pid_t printing = heldInChild([&] { return writeFileAtomically(pdf, "%PDF-1.4 the printed return, SIN 046 454 286"); });
  const std::vector<std::string> temporaries = temporariesOf(pdf);
  ASSERT_EQ(temporaries.size(), 1u);
  struct stat st {};
  ASSERT_EQ(::stat(temporaries[0].c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  killed(printing);

  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"data"});
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
}

// The program may be killed in the middle of a save and the file never saved
// again: the next start removes the temporary all the same, and only what
// the record lists.
TEST_F(SavesUnderWay, WhatAKilledSaveLeftIsRemovedAtTheNextStart) {
  const std::string file = path("mine.X19");
  writeFile(file + ".notes", "the user's own");
  writeFile(path("ended.X19.Cd4Ef5"), "a file of no save under way");
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  const pid_t saving = heldInChild([&] { return writeXML(file); });
  killed(saving);
  ASSERT_EQ(temporariesOf(file).size(), 1u);
  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"data", "ended.X19.Cd4Ef5", "mine.X19.notes"}));
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{}) << "the note of the save is gone too";
}

// A record written by a copy that listed the files it saved, not their
// temporaries: such a line names no temporary, so a start forgets the line
// of a process that is gone and removes nothing beside its file, whatever
// is named like a temporary there; a running copy's line is kept.
TEST_F(SavesUnderWay, ARecordThatListsSavedFilesRemovesNothingBesideThem) {
  const pid_t gone = child([] { return true; });
  ASSERT_TRUE(ended(gone));
  const pid_t running = child([] {
    char c = 0;
    return ::read(go[0], &c, 1) == 1;
  });
  writeFile(record(), std::to_string(gone) + " " + path("old.X19") + "\n" + std::to_string(running) + " " +
                          path("busy.X19") + "\n");
  writeFile(path("old.X19.aB3xY9"), "named like a temporary, listed nowhere");
  writeFile(path("busy.X19.Qw12Er"), "the save being made");
  writeFile(path("old.X19"), "the user's file");

  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"busy.X19.Qw12Er", "data", "old.X19", "old.X19.aB3xY9"}));
  EXPECT_EQ(readFile(record()), std::to_string(running) + " " + path("busy.X19") + "\n");
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(running));
}

// Another program holds the record's lock: a write waits a bounded time,
// then is refused and says why; so does a start. Once the lock is let go,
// writes go through again.
TEST_F(SavesUnderWay, ALockHeldByAnotherProgramIsWaitedForABoundedTimeThenNamed) {
  const std::string file = path("kept.X19");
  writeFile(file, "old");
  const pid_t holder = lockHeldByAnotherProgram();
  setSavesRecordWaitForTesting(200);
  const std::string locked = "The record of saves under way is locked: another program has kept " + lockFile() +
                             " locked for more than 0.2 seconds. Close the other copy of the program, or try again.";

  // The write runs beside the test, so that a wait without end fails the
  // test instead of holding it.
  std::string why;
  auto write = std::async(std::launch::async, [&] { return writeFileAtomically(file, "new", &why); });
  if (write.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    letHeldWriteGoOn();
    write.wait();
    FAIL() << "the write waited for the lock without limit";
  }
  EXPECT_FALSE(write.get());
  EXPECT_EQ(why, locked + " Nothing was written; the file that was there is unchanged.");
  EXPECT_EQ(readFile(file), "old");
  EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  EXPECT_EQ(removeInterruptedSaves(), "What killed saves left beside their files was not removed. " + locked);
  EXPECT_FALSE(writeXML(file));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to save file.\n" + why});

  letHeldWriteGoOn();
  EXPECT_TRUE(ended(holder));
  EXPECT_TRUE(writeFileAtomically(file, "new"));
  EXPECT_EQ(readFile(file), "new");
}

// A lock file or record that is not a regular file of this user (a folder,
// a link, a pipe, a socket that cannot be opened, another user's file) is
// refused: the write is not made unrecorded, and the message names it.
TEST_F(SavesUnderWay, AnOddLockFileOrRecordStopsTheWriteAndSaysWhatIsWrong) {
  const std::string file = path("kept.X19");
  writeFile(file, "old");
  writeFile(path("elsewhere"), "");
  struct Case {
    const char* what;
    std::function<std::string(const std::string& lock, const std::string& record)> make;  // the odd file
    std::string kind;
  };
  const auto socketAt = [](const std::string& at) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(s);
  };
  std::vector<Case> cases = {
      {"a folder for the lock", [](auto& lock, auto&) { fs::create_directory(lock); return lock; },
       "is a folder, not a file. Remove it, then try again."},
      {"a link to a file of the user", [&](auto& lock, auto&) { fs::create_symlink(path("elsewhere"), lock); return lock; },
       "is a symbolic link. Remove it, then try again."},
      {"a link to nothing", [&](auto& lock, auto&) { fs::create_symlink(path("nowhere"), lock); return lock; },
       "is a symbolic link. Remove it, then try again."},
      {"a pipe", [](auto& lock, auto&) { ::mkfifo(lock.c_str(), 0600); return lock; },
       "is not a regular file. Remove it, then try again."},
      {"a socket, which cannot be opened", [&](auto& lock, auto&) { socketAt(lock); return lock; },
       "cannot be opened (" + std::string(std::strerror(ENXIO)) + ")."},
      {"a folder for the record", [](auto&, auto& record) { fs::create_directory(record); return record; },
       "is a folder, not a file. Remove it, then try again."},
      {"a link for the record", [&](auto&, auto& record) { fs::create_symlink(path("elsewhere"), record); return record; },
       "is a symbolic link. Remove it, then try again."},
  };
  // Only the superuser can give a file to another user.
  if (::geteuid() == 0)
    cases.push_back({"another user's lock file", [&](auto& lock, auto&) {
                       writeFile(lock, "");
                       (void)!::chown(lock.c_str(), 65534, 65534);
                       return lock;
                     },
                     "belongs to another user. Remove it, then try again."});
  for (const Case& c : cases) {
    const std::string odd = c.make(lockFile(), record());
    const std::string problem = "The record of saves under way cannot be kept: " + odd + " " + c.kind;
    std::string why;
    EXPECT_FALSE(writeFileAtomically(file, "new", &why)) << c.what;
    EXPECT_EQ(why, problem + " Nothing was written; the file that was there is unchanged.") << c.what;
    EXPECT_EQ(readFile(file), "old") << c.what;
    EXPECT_EQ(temporariesOf(file), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(removeInterruptedSaves(), "What killed saves left beside their files was not removed. " + problem)
        << c.what;
    fs::remove_all(odd);
  }
  EXPECT_TRUE(writeFileAtomically(file, "new"));
  EXPECT_EQ(readFile(file), "new");
}

// One file named by every road a copy may take to it (from its own folder,
// from another, through a link, by a name with spaces, a line end or a "%"
// in it): a second copy saving it by another road while the first saves
// leaves the first one's temporary alone, and a start from another folder
// removes what the first one left when killed.
TEST_F(SavesUnderWay, ASaveOfAFileNamedByAnyRoadIsFoundFromAnyFolder) {
  for (const char* folder : {"a", "a/sub", "b", "x"}) fs::create_directories(path(folder));
  fs::create_directory_symlink(path("a"), path("link"));
  struct Case {
    const char* what;
    std::string file;                  // the file both copies save
    std::string firstFolder, firstName;   // the first copy's folder and name for it
    std::string secondFolder, secondName;
  };
  const Case cases[] = {
      {"a bare name", "a/rel.X19", "a", "rel.X19", "b", "../a/rel.X19"},
      {"a name from the folder itself", "a/dot.X19", "a", "./dot.X19", "a/sub", "../dot.X19"},
      {"a name up and down", "x/rel.X19", "b", "../x/rel.X19", "x", "rel.X19"},
      {"a folder through a link", "a/linked.X19", "", "link/linked.X19", "a", "linked.X19"},
      {"a name given whole through a link", "a/whole.X19", "b", path("link/whole.X19"), "", "a/whole.X19"},
      {"a name with spaces", "a/my return 2019.X19", "a", "my return 2019.X19", "b", "../a/my return 2019.X19"},
      {"a name with a line end", "a/two\nlines.X19", "a", "two\nlines.X19", "b", "../a/two\nlines.X19"},
      {"a name that looks escaped", "a/50%0A %.X19", "a", "50%0A %.X19", "b", "../a/50%0A %.X19"},
  };
  const auto in = [this](const std::string& folder, const std::function<bool()>& work) {
    return [this, folder, work] { return ::chdir(path(folder).c_str()) == 0 && work(); };
  };
  for (const Case& c : cases) {
    const std::string file = path(c.file);
    const pid_t first = heldInChild(in(c.firstFolder, [&] {
      return writeTaxFileAtomically(c.firstName, "the first copy's", nullptr, nullptr, {});
    }));
    const std::vector<std::string> temporaries = temporariesOf(file);
    ASSERT_EQ(temporaries.size(), 1u) << c.what;
    EXPECT_EQ(listed(), std::multiset<std::string>{temporaries[0]}) << c.what;
    EXPECT_TRUE(ended(child(in(c.secondFolder, [&] {
      return writeTaxFileAtomically(c.secondName, "the second copy's", nullptr, nullptr, {});
    }))))
        << c.what;
    EXPECT_EQ(temporariesOf(file), temporaries) << c.what << ": the second copy removed the first one's temporary";
    letHeldWriteGoOn();
    EXPECT_TRUE(ended(first)) << c.what << ": the first copy's save failed";
    EXPECT_EQ(readFile(file), "the first copy's") << c.what;

    killed(heldInChild(in(c.firstFolder, [&] { return writeFileAtomically(c.firstName, "half a return"); })));
    ASSERT_EQ(temporariesOf(file).size(), 1u) << c.what;
    EXPECT_TRUE(ended(child(in(c.secondFolder, [] { return removeInterruptedSaves().empty(); })))) << c.what;
    EXPECT_EQ(temporariesOf(file), std::vector<std::string>{}) << c.what << ": the killed save's temporary stayed";
    EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(readFile(file), "the first copy's") << c.what;
  }
}

// A record written by a copy that named its files from its own folder: such
// a line names no file another folder's copy can find. A start leaves the
// same-named file of its own folder alone and forgets the line of a copy
// that has gone; a running copy's line keeps its temporary from a save of
// that file by another road.
TEST_F(SavesUnderWay, AnEarlierLineNamingItsFileFromItsFolderIsReadAsUnknown) {
  fs::create_directory(path("a"));
  fs::create_directory(path("b"));
  const pid_t gone = child([] { return true; });
  ASSERT_TRUE(ended(gone));
  const pid_t running = child([] {
    char c = 0;
    return ::read(go[0], &c, 1) == 1;
  });
  writeFile(record(), std::to_string(running) + " Qw12Er rel.X19\n" + std::to_string(gone) + " aB3xY9 rel.X19\n");
  writeFile(path("a/rel.X19.Qw12Er"), "the running copy's save");
  writeFile(path("b/rel.X19.aB3xY9"), "a file of the folder the start runs in");
  writeFile(path("a/rel.X19"), "the user's file");

  EXPECT_TRUE(ended(child([&] { return ::chdir(path("b").c_str()) == 0 && removeInterruptedSaves().empty(); })));
  EXPECT_EQ(filesIn(path("b")), std::vector<std::string>{"rel.X19.aB3xY9"});
  EXPECT_EQ(readFile(record()), std::to_string(running) + " Qw12Er rel.X19\n");
  EXPECT_TRUE(ended(child([&] { return ::chdir(path("b").c_str()) == 0 && writeFileAtomically("../a/rel.X19", "saved"); })));
  EXPECT_EQ(filesIn(path("a")), (std::vector<std::string>{"rel.X19", "rel.X19.Qw12Er"}));
  EXPECT_EQ(readFile(path("a/rel.X19")), "saved");
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(running));
}

// A killed save's line whose process number names, at the next start,
// another process (one started since, or the same number and start after a
// reboot) is a killed save's: its temporary goes. A line of the process
// that still makes its write stays.
TEST_F(SavesUnderWay, ALineWhoseNumberNowNamesAnotherProcessIsAKilledSaves) {
  const std::string file = path("reused.X19");
  killed(heldInChild([&] { return writeFileAtomically(file, "half a return"); }));
  ASSERT_EQ(temporariesOf(file).size(), 1u);
  const std::vector<Listed> killedLine = lines();
  ASSERT_EQ(killedLine.size(), 1u);
  // A process started after the killed one, still running.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const pid_t other = child([] {
    char c = 0;
    return ::read(go[0], &c, 1) == 1;
  });
  std::string otherStart;
  {
    std::istringstream stat(readFile("/proc/" + std::to_string(other) + "/stat").substr(
        readFile("/proc/" + std::to_string(other) + "/stat").rfind(')') + 2));
    for (int k = 0; k < 20; ++k) stat >> otherStart;
  }
  const std::string boot = killedLine[0].identity.substr(killedLine[0].identity.find('@') + 1);
  ASSERT_EQ(boot.size(), 36u) << killedLine[0].identity;
  std::string otherBoot = boot;
  otherBoot[0] = otherBoot[0] == '0' ? '1' : '0';
  const std::string rest = " " + killedLine[0].suffix + " " + killedLine[0].file + "\n";
  struct Case {
    const char* what;
    std::string line;
  };
  const Case cases[] = {
      {"a number handed out again", std::to_string(other) + " " + killedLine[0].identity + rest},
      {"the same number and start, after a reboot", std::to_string(other) + " " + otherStart + "@" + otherBoot + rest},
  };
  for (const Case& c : cases) {
    writeFile(temporaryListed(killedLine[0]), "half a return");
    writeFile(record(), c.line);
    EXPECT_EQ(removeInterruptedSaves(), "") << c.what;
    EXPECT_EQ(temporariesOf(file), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{}) << c.what;
  }
  // The other process's own line, as it would write it, stays.
  writeFile(temporaryListed(killedLine[0]), "the save being made");
  writeFile(record(), std::to_string(other) + " " + otherStart + "@" + boot + rest);
  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(temporariesOf(file).size(), 1u);
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(other));
}

// A copy waiting for the record's lock sleeps in the lock call, woken as the
// system hands the lock on, rather than trying again on a clock.
TEST_F(SavesUnderWay, AWriteWaitsForTheRecordsLockInTheLockCall) {
  const pid_t holder = lockHeldByAnotherProgram();
  const std::string file = path("waiting.X19");
  const pid_t writer = child([&] { return writeFileAtomically(file, "saved once the lock is let go"); });
  // What the writer's thread is in, as the system tells it: the number of
  // the call it sleeps in.
  const auto inCall = [&] {
    std::string call;
    std::istringstream(readFile("/proc/" + std::to_string(writer) + "/syscall")) >> call;
    return call;
  };
  const std::string flockCall = std::to_string(SYS_flock);
  for (int k = 0; k < 200 && inCall() != flockCall; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  int seen = 0;
  for (int k = 0; k < 20; ++k, std::this_thread::sleep_for(std::chrono::milliseconds(2)))
    if (inCall() == flockCall) ++seen;
  EXPECT_EQ(seen, 20) << "the writer was found out of the lock call";
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(holder));
  EXPECT_TRUE(ended(writer));
  EXPECT_EQ(readFile(file), "saved once the lock is let go");
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
}

// Files of the filer's beside a return, named the way people keep copies
// ("taxes.X19.backup", a copy made in April) or the way an earlier version
// named its temporaries, outlive every road that clears what killed writes
// left: an open, a save, a start, a printed PDF, an export and a downloaded
// file. What a killed write of the same file left, which the record names,
// goes on each road all the same; a marked temporary the record does not
// name (a write killed while the record could not be kept), whose lock no
// writer holds, goes too on each road that opens or writes the file, and
// outlives a start, which goes by the record alone.
TEST_F(SavesUnderWay, FilesNamedLikeTemporariesOutliveEveryRoadThatClearsKilledWrites) {
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(path("taxes.X19")));
  struct Road {
    const char* what;
    std::string file;
    std::function<bool()> take;
  };
  const Road roads[] = {
      {"an open", path("taxes.X19"), [&] { return loadXML(path("taxes.X19")); }},
      {"a save", path("taxes.X19"), [&] { return writeXML(path("taxes.X19")); }},
      {"a start", path("taxes.X19"), [] { return removeInterruptedSaves().empty(); }},
      {"a printed PDF", path("taxes.pdf"), [&] { return writeFileAtomically(path("taxes.pdf"), "%PDF-1.4"); }},
      {"an export", path("t2125.IO9"), [&] { return writeFileAtomically(path("t2125.IO9"), "name1= Maple Fund"); }},
      {"a downloaded file", path("slips.TD9"),
       [&] { return thisWorkBook().saveTDDFileLocal(path("slips.TD9"), "<TDD/>"); }},
  };
  for (const Road& r : roads) {
    std::vector<std::string> own;
    for (const char* kept : {".backup", ".before", ".201904", ".old001", ".copy02", ".aB3xY9"}) own.push_back(r.file + kept);
    for (const std::string& f : own) {
      writeFile(f, "the filer's own " + f);
      ::chmod(f.c_str(), 0600);
    }
    killed(heldInChild([&] { return writeTaxFileAtomically(r.file, "half a return", nullptr, nullptr, {}); }));
    const std::string unrecorded = temporaryName(r.file, "Zz9999");
    writeFile(unrecorded, "half a return no line names");
    ::chmod(unrecorded.c_str(), 0600);
    ASSERT_EQ(temporariesOf(r.file).size(), 2u) << r.what;

    EXPECT_TRUE(r.take()) << r.what;
    const bool start = std::string(r.what) == "a start";
    EXPECT_EQ(temporariesOf(r.file), start ? std::vector<std::string>{unrecorded} : std::vector<std::string>{})
        << r.what << ": what the killed write left stayed";
    fs::remove(unrecorded);
    for (const std::string& f : own) {
      ASSERT_TRUE(fs::exists(f)) << r.what << " removed " << f;
      EXPECT_EQ(readFile(f), "the filer's own " + f) << r.what;
    }
  }
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{});
}

// A record line whose path a NUL cuts short names another file than its
// temporary: ".../notes.txt%00" names notes.txt to the system, and so does
// a raw NUL in a line of an earlier form. Such a line is forgotten at a
// start, and nothing is removed on its account.
TEST_F(SavesUnderWay, ARecordLineCutShortByANulIsForgottenAndRemovesNothing) {
  const pid_t gone = child([] { return true; });
  ASSERT_TRUE(ended(gone));
  const std::string g = std::to_string(gone);
  writeFile(path("notes.txt"), "the filer's notes");
  writeFile(path(".notes.txt"), "the filer's hidden notes");
  writeFile(path("notes.txt%00.Ab12Cd"), "named as the line reads without its escape");
  const std::string lines[] = {
      g + " @ Ab12Cd " + path("notes.txt") + "%00",
      g + " @ ~Ab12Cd " + path("notes.txt") + "%00",
      g + " @ Ab12Cd " + path("notes.txt") + "%00/x.X19",
      g + " Ab12Cd " + path("notes.txt") + std::string(1, '\0'),
  };
  for (const std::string& line : lines) {
    writeFile(record(), line + "\n");
    EXPECT_EQ(removeInterruptedSaves(), "") << line;
    EXPECT_EQ(readFile(path("notes.txt")), "the filer's notes") << line;
    EXPECT_EQ(readFile(path(".notes.txt")), "the filer's hidden notes") << line;
    EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{".notes.txt", "data", "notes.txt", "notes.txt%00.Ab12Cd"}))
        << line;
    EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{}) << line << ": the line was kept";
  }
}

// Taking a finished save's line out of the record rewrites it with the
// other saves' lines: that rewrite reaches the disk before it is renamed
// over the record, so that a crash cannot leave an empty record while the
// other save's temporary (a whole return) stands unnamed.
TEST_F(SavesUnderWay, ARecordThatForgetsAFinishedSavesLineIsOnTheDiskBeforeItIsRenamed) {
  std::string why;
  auto first = std::make_unique<TemporaryUnderWay>(path("first.X19"), why);
  ASSERT_GE(first->fd(), 0) << why;
  TemporaryUnderWay second(path("second.X19"), why);
  ASSERT_GE(second.fd(), 0) << why;
  const std::string both = readFile(record());
  ::close(first->fd());
  ::unlink(first->path().c_str());

  recordName = record();
  recordFlushes.clear();
  setRecordSyncForTesting(noteRecordFlush);
  first.reset();
  setRecordSyncForTesting(nullptr);
  EXPECT_EQ(listed(), std::multiset<std::string>{second.path()});
  ASSERT_EQ(recordFlushes.size(), 1u) << "the record's data was not flushed";
  EXPECT_EQ(recordFlushes[0].flushed, readFile(record())) << "the record flushed is the one put in place";
  EXPECT_EQ(recordFlushes[0].recordThen, both) << "the flush came after the rename";
  ::close(second.fd());
  ::unlink(second.path().c_str());
}

// A copy of the program in another PID namespace (a container's desktop
// sharing the home) lists its write under a process number that names, here,
// no process or another one. Its temporary stays while it writes: the writer
// holds its temporary's lock, which a start here tries before it removes
// anything.
TEST_F(SavesUnderWay, ASaveOfACopyInAnotherPidNamespaceOutlivesAStartHere) {
  const std::string file = path("contained.X19");
  const pid_t gone = child([] { return true; });
  ASSERT_TRUE(ended(gone));
  struct Case {
    const char* what;
    std::function<pid_t()> start;  // the saving copy, held in its write
  };
  std::vector<Case> cases = {
      {"a number that names no process here", [&] {
         const pid_t saving = heldInChild([&] { return writeFileAtomically(file, "the contained copy's save"); });
         // The line as the other namespace writes it: its own number for the writer.
         std::string text = readFile(record());
         text.replace(0, text.find(' '), std::to_string(gone));
         writeFile(record(), text);
         return saving;
       }},
  };
  // A namespace of its own, with its own process table as a container's
  // desktop sees it, where the system lets the test make them.
  const auto ownProcessTable = [] {
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0;
  };
  if (ended(child([&] {
        if (!ownNamespaces(CLONE_NEWPID | CLONE_NEWNS)) return false;
        const pid_t init = ::fork();
        if (init == 0) ::_exit(ownProcessTable() ? 0 : 1);
        int status = 0;
        return ::waitpid(init, &status, 0) == init && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      })))
    cases.push_back({"a copy in a PID namespace of its own", [&] {
                       return heldInChild([&] {
                         if (!ownNamespaces(CLONE_NEWPID | CLONE_NEWNS)) return false;
                         // The first process of a namespace is its init; the copy is the second.
                         const pid_t init = ::fork();
                         if (init == 0) {
                           if (!ownProcessTable()) ::_exit(1);
                           const pid_t copy = ::fork();
                           if (copy == 0) ::_exit(writeFileAtomically(file, "the contained copy's save") ? 0 : 1);
                           int status = 0;
                           ::waitpid(copy, &status, 0);
                           ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
                         }
                         int status = 0;
                         return ::waitpid(init, &status, 0) == init && WIFEXITED(status) && WEXITSTATUS(status) == 0;
                       });
                     }});
  for (const Case& c : cases) {
    const pid_t saving = c.start();
    const std::vector<std::string> temporaries = temporariesOf(file);
    ASSERT_EQ(temporaries.size(), 1u) << c.what;

    EXPECT_EQ(removeInterruptedSaves(), "") << c.what;
    EXPECT_EQ(temporariesOf(file), temporaries) << c.what << ": the start removed the running save's temporary";
    EXPECT_EQ(listed(), std::multiset<std::string>{temporaries[0]}) << c.what << ": its line went";
    letHeldWriteGoOn();
    EXPECT_TRUE(ended(saving)) << c.what << ": the save failed";
    EXPECT_EQ(readFile(file), "the contained copy's save") << c.what;
    fs::remove(file);
  }
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
}

// A start that may not read every file: root gives up what lets it read
// files whatever their mode, as a user is.
bool readsOnlyWhatItsModeLets() {
  if (::geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
    data[cap / 32].effective &= ~(1u << (cap % 32));
  return ::syscall(SYS_capset, &header, data) == 0;
}

// A write's temporary takes the mode of the file it replaces, which may be
// one its owner may not read (0000, 0200): a start could not open it to try
// its lock, counted it as no running write's, and removed it while a copy
// in another PID namespace wrote it. What cannot be probed stays.
TEST_F(SavesUnderWay, ARunningWritesTemporaryTheStartCannotOpenOutlivesIt) {
  const std::string file = path("unreadable.X19");
  const pid_t gone = child([] { return true; });
  ASSERT_TRUE(ended(gone));
  const pid_t saving = heldInChild([&] { return writeFileAtomically(file, "the contained copy's save"); });
  // The line as another namespace writes it: a number that names no process here.
  std::string text = readFile(record());
  text.replace(0, text.find(' '), std::to_string(gone));
  writeFile(record(), text);
  const std::vector<std::string> temporaries = temporariesOf(file);
  ASSERT_EQ(temporaries.size(), 1u);
  ASSERT_EQ(::chmod(temporaries[0].c_str(), 0000), 0);
  const std::multiset<std::string> before = listed();

  EXPECT_TRUE(ended(child([&] {
    if (!readsOnlyWhatItsModeLets()) return false;
    // A start that could open the temporary would not show the fault.
    if (const int fd = ::open(temporaries[0].c_str(), O_RDONLY); fd >= 0 || errno != EACCES) {
      if (fd >= 0) ::close(fd);
      return false;
    }
    return removeInterruptedSaves().empty();
  }))) << "the start failed, or could open the temporary";
  EXPECT_EQ(temporariesOf(file), temporaries) << "the start removed the running write's temporary";
  EXPECT_EQ(listed(), before) << "its line went";
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(saving)) << "the write failed";
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  EXPECT_EQ(readFile(file), "the contained copy's save");
  // Once the write has ended, the next start forgets its line.
  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
}

// A rewrite of the record killed before its rename leaves the record's own
// temporary, which lists every save under way: every start removes it,
// whatever the record holds (nothing, or a running save's line).
TEST_F(SavesUnderWay, TheRecordsOwnTemporaryLeftByAKilledRewriteGoesAtEveryStart) {
  const std::string file = path("kept.X19");
  const auto recordTemporaries = [this] {
    std::vector<std::string> out;
    for (const std::string& entry : filesIn(path("data/ledgerline")))
      if (entry.rfind(".saves-under-way" + std::string(kTemporaryMark), 0) == 0) out.push_back(entry);
    return out;
  };
  // Killed while it adds its line: no record stands yet.
  const pid_t adding = child([&] {
    setRecordSyncForTesting(holdRecordFlush);
    return writeFileAtomically(file, "a return");
  });
  awaitHeldWrite();
  killed(adding);
  ASSERT_EQ(recordTemporaries().size(), 1u);
  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{}) << "with no record";

  // A running save's line stands in the record beside the killed rewrite's temporary.
  const pid_t saving = heldInChild([&] { return writeFileAtomically(file, "the save being made"); });
  writeFile(temporaryName(record(), "Ab3xY9"), readFile(record()) + "a line of a rewrite killed\n");
  EXPECT_EQ(removeInterruptedSaves(), "");
  EXPECT_EQ(recordTemporaries(), std::vector<std::string>{}) << "with a running save's line";
  EXPECT_EQ(listed().size(), 1u);
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(saving));
  EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
}

// A process number no process can bear (past what the system's process
// numbers hold) names no running write: such a line is a finished write's,
// and its temporary goes at the next start, in every form of line.
TEST_F(SavesUnderWay, ALineWhoseProcessNumberNoProcessCanBearIsAFinishedWrites) {
  const std::string file = path("odd.X19");
  for (const char* pid : {"4294967296", "4294967295", "4294967297", "2147483648", "9223372036854775807"}) {
    for (const bool marked : {true, false}) {
      SCOPED_TRACE(std::string(pid) + (marked ? ", a marked temporary" : ", an earlier form"));
      const std::string temporary = marked ? temporaryName(file, "Ab12Cd") : file + ".Ab12Cd";
      writeFile(temporary, "half a return");
      ::chmod(temporary.c_str(), 0600);
      writeFile(record(), std::string(pid) + (marked ? " @ ~Ab12Cd " : " Ab12Cd ") + file + "\n");
      EXPECT_EQ(removeInterruptedSaves(), "");
      EXPECT_FALSE(fs::exists(temporary));
      EXPECT_EQ(filesIn(path("data/ledgerline")), std::vector<std::string>{});
    }
  }
}

// The line a write adds must be on the disk before its temporary is made:
// a flush of the data folder that fails stops the write, with a message,
// and leaves the file and the record as they were.
TEST_F(SavesUnderWay, AFailedFlushOfTheDataFolderWhileALineIsAddedStopsTheSave) {
  const std::string file = path("kept.X19");
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(file));
  const std::string before = readFile(file);
  EXPECT_TRUE(enter("TOT", "line10100", "20"));
  setRecordSyncForTesting(folderFlushFails);
  const bool saved = writeXML(file);
  setRecordSyncForTesting(nullptr);
  EXPECT_FALSE(saved);
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Failed to save file.\nThe record of saves under way cannot be kept: " +
                                     path("data/ledgerline") + " could not be written to the disk (" +
                                     std::strerror(EIO) +
                                     "). Nothing was written; the file that was there is unchanged."});
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  EXPECT_EQ(lines().size(), 0u);
}

// The record only helps a later start clean up: a data folder on a full
// disk, or one this user may not write, lets every save go on unrecorded,
// without a word, onto a disk with room.
TEST_F(SavesUnderWay, AFullOrUnwritableDataFolderLetsTheSaveGoOnUnrecorded) {
  const std::string file = path("saved/taxes.X19");
  fs::create_directory(path("saved"));
  ::chmod(path("saved").c_str(), 0777);
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(file));
  ::chmod(file.c_str(), 0666);
  const std::string data = path("data/ledgerline");
  // The save, as it ends in the copy that makes it.
  const auto saves = [&] {
    return enter("TOT", "line10100", "20") && writeXML(file) && platform.alerts.empty() &&
           temporariesOf(file).empty() && readFile(file).find(">20.00<") != std::string::npos &&
           removeInterruptedSaves().empty();
  };
  struct Case {
    const char* what;
    std::function<bool()> in;  // the save made on such a data folder
  };
  std::vector<Case> cases = {
      {"a full disk, as the record's flush tells", [&] {
         setRecordSyncForTesting(diskFullOnTheRecordsFlush);
         const bool done = saves();
         setRecordSyncForTesting(nullptr);
         return done && !fs::exists(record());
       }},
  };
  // A disk that is full: a small one of its own for the data folder, where
  // the system lets the test mount one.
  const auto ownMounts = [] {
    return ownNamespaces(CLONE_NEWNS) && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  };
  if (ended(child(ownMounts)))
    cases.push_back({"a full disk", [&] {
                       return ended(child([&] {
                         if (!ownMounts() || ::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
                           return false;
                         std::ofstream filler(data + "/filler");
                         const std::string block(4096, 'x');
                         for (int k = 0; k < 64 && filler.write(block.data(), block.size()); ++k) filler.flush();
                         return saves();
                       }));
                     }});
  // A data folder of another user, where the test may make one.
  if (::geteuid() == 0)
    cases.push_back({"another user's data folder", [&] {
                       return ended(child([&] {
                         return ::chmod(dir_.c_str(), 0755) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                                saves();
                       }));
                     }});
  for (const Case& c : cases) {
    EXPECT_TRUE(c.in()) << c.what;
    EXPECT_EQ(lines().size(), 0u) << c.what;
  }
}

// What another user of a shared folder puts at a temporary's name just as
// the write has made it, before it takes its lock: a pipe, or a file of
// theirs renamed there.
std::string swappedIn;  // "pipe", or the file renamed there
int madeTemporary = -1; // the temporary the write made, opened before the swap
void swapAtTheTemporarysName(const std::string& temporary) {
  if (swappedIn.empty()) return;
  const std::string what = std::exchange(swappedIn, {});
  madeTemporary = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (what == "pipe") {
    ::unlink(temporary.c_str());
    ::mkfifo(temporary.c_str(), 0600);
  } else {
    ::rename(what.c_str(), temporary.c_str());
  }
}

// Whether another program finds `fd`'s file locked, as a start probing it does.
bool lockedElsewhere(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::flock(fd, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}
int theirFile = -1;
bool ownLockedAtFlush = false, theirsLockedAtFlush = false;
int noteLocksAtFlush(int fd) {
  ownLockedAtFlush = lockedElsewhere(madeTemporary);
  theirsLockedAtFlush = lockedElsewhere(theirFile);
  return ::fsync(fd);
}

// The write took its temporary's lock by opening the temporary again by
// name, the record locked: a pipe put at that name held the open, and with
// it every copy of the program, for ever; a file put there took the lock in
// place of the temporary written, which a start in another PID namespace
// then removed mid-write. The lock is taken on the file the write holds.
TEST_F(SavesUnderWay, TheTemporarysLockStaysOnTheFileWrittenWhateverIsPutAtItsName) {
  setTemporaryMadeHookForTesting(swapAtTheTemporarysName);
  // A file: the temporary written is locked while it is written, theirs is not.
  writeFile(path("theirs.txt"), "their file");
  theirFile = ::open(path("theirs.txt").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(theirFile, 0);
  swappedIn = path("theirs.txt");
  setFileSyncForTesting(noteLocksAtFlush);
  std::string why;
  const bool written = writeFileAtomically(path("swapped.pdf"), "%PDF-1.4", &why);
  setFileSyncForTesting(holdBeforeFlush);
  ASSERT_TRUE(swappedIn.empty()) << "nothing was put at the temporary's name";
  EXPECT_TRUE(ownLockedAtFlush) << "the temporary written was not locked";
  EXPECT_FALSE(theirsLockedAtFlush) << "the file put at its name took the lock";
  // Their file is neither put in place as the one written nor removed.
  EXPECT_FALSE(written) << "their file was renamed as the one written";
  EXPECT_NE(why.find("Another program put a file of its own"), std::string::npos) << why;
  EXPECT_FALSE(fs::exists(path("swapped.pdf")));
  bool theirsKept = false;
  for (const std::string& name : filesIn(dir_))
    if (name.find("swapped.pdf") != std::string::npos) theirsKept = readFile(path(name)) == "their file";
  EXPECT_TRUE(theirsKept) << "their file is gone";
  ::close(std::exchange(theirFile, -1));
  ::close(std::exchange(madeTemporary, -1));
  // A pipe: the write ends, and a start after it finds the record free.
  const pid_t writer = child([&] {
    swappedIn = "pipe";
    const bool pipeRenamed = writeFileAtomically(path("piped.pdf"), "%PDF-1.4");
    return swappedIn.empty() && !pipeRenamed && !fs::exists(path("piped.pdf"));
  });
  bool done = false;
  for (int k = 0; k < 1000 && !done; ++k) {
    siginfo_t info{};
    done = ::waitid(P_PID, static_cast<id_t>(writer), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == writer;
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (done) {
    EXPECT_TRUE(ended(writer)) << "nothing was put at the temporary's name, or the pipe was put in place";
  } else {
    killed(writer);
    ADD_FAILURE() << "the write was held by the pipe at its temporary's name";
  }
  setSavesRecordWaitForTesting(500);
  EXPECT_EQ(removeInterruptedSaves(), "");
  setTemporaryMadeHookForTesting(nullptr);
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

int sweepsLeft = 0;
void sweepAsMade(const std::string& temporary) {
  if (sweepsLeft == 0) return;
  --sweepsLeft;
  const std::string name = fs::path(temporary).filename();
  removeUnheldTemporariesOf(fs::path(temporary).parent_path() /
                            name.substr(1, name.size() - 1 - (sizeof kTemporaryMark - 1) - 6));
}

// With the data folder full the save goes on unrecorded; a save killed then
// left ".t.X19.~ledgerline.XXXXXX" (the return's name and SIN inside), which
// no later start, open or save removed, since each went by the record
// alone. The next open or save of the file removes a marked temporary of it
// whose lock no writer holds, recorded or not; one a running write holds
// stays, and that write ends whole.
TEST_F(SavesUnderWay, AKilledSavesUnrecordedTemporaryGoesAtTheNextOpenOrSave) {
  const std::string file = path("t.X19");
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(file));
  // A save made while the data folder is full, held before its flush.
  const auto unrecordedSave = [&] {
    return heldInChild([&] {
      setRecordSyncForTesting(diskFullOnTheRecordsFlush);
      return writeXML(file);
    });
  };
  const struct {
    const char* what;
    std::function<bool()> take;
  } roads[] = {
      {"an open", [&] { return loadXML(file); }},
      {"a save", [&] { return writeXML(file); }},
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.what);
    killed(unrecordedSave());
    ASSERT_EQ(temporariesOf(file).size(), 1u);
    EXPECT_EQ(lines().size(), 0u) << "the save went on unrecorded";
    EXPECT_TRUE(r.take()) << platform.alertsSaid();
    EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  }
  // A running write's temporary, unrecorded too, stays while its lock is
  // held, and its save ends whole.
  const pid_t running = unrecordedSave();
  ASSERT_EQ(temporariesOf(file).size(), 1u);
  EXPECT_TRUE(loadXML(file)) << platform.alertsSaid();
  EXPECT_TRUE(writeFileAtomically(path("t.pdf"), "%PDF-1.4"));
  EXPECT_EQ(temporariesOf(file).size(), 1u);
  letHeldWriteGoOn();
  EXPECT_TRUE(ended(running));
  EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  EXPECT_TRUE(loadXML(file)) << platform.alertsSaid();

  // Another copy's sweep finds a write's temporary just made, before its
  // writer locks it, and removes it: the write makes another and saves whole.
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded ? "recorded" : "unrecorded");
    setTemporaryMadeHookForTesting(sweepAsMade);
    sweepsLeft = 1;
    if (!recorded) setRecordSyncForTesting(diskFullOnTheRecordsFlush);
    EXPECT_TRUE(enter("TOT", "line10100", recorded ? "30" : "40"));
    const bool saved = writeXML(file);
    setRecordSyncForTesting(nullptr);
    setTemporaryMadeHookForTesting(nullptr);
    EXPECT_TRUE(saved) << platform.alertsSaid();
    EXPECT_EQ(sweepsLeft, 0);
    EXPECT_NE(readFile(file).find(recorded ? ">30.00<" : ">40.00<"), std::string::npos);
    EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
  }
  EXPECT_EQ(lines().size(), 0u);
}

// The sweep of unheld temporaries went by the name, the owner and the lock:
// a hard link the filer gave a file of their own under a temporary's name
// was removed with the rest. A write's temporary has one name until its
// rename, so a name that leads to a file with another (a hard link), or a
// symbolic link, is the filer's, and outlives every open and save.
TEST_F(SavesUnderWay, AFileOfTheFilersUnderATemporarysNameOutlivesTheSweep) {
  const std::string file = path("t.X19");
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(file));
  const std::string own = path("kept.txt");
  writeFile(own, "the filer's own notes");
  ::chmod(own.c_str(), 0600);
  const struct {
    const char* what;
    std::function<int(const char*, const char*)> make;
  } names[] = {
      {"a hard link", [](const char* to, const char* name) { return ::link(to, name); }},
      {"a symbolic link", [](const char* to, const char* name) { return ::symlink(to, name); }},
  };
  const struct {
    const char* what;
    std::function<bool()> take;
  } roads[] = {
      {"an open", [&] { return loadXML(file); }},
      {"a save", [&] { return writeXML(file); }},
  };
  for (const auto& n : names)
    for (const auto& r : roads) {
      SCOPED_TRACE(std::string(n.what) + ", " + r.what);
      const std::string named = temporaryName(file, "Qq1234");
      ASSERT_EQ(n.make(own.c_str(), named.c_str()), 0);
      EXPECT_TRUE(r.take()) << platform.alertsSaid();
      EXPECT_EQ(temporariesOf(file), std::vector<std::string>{named});
      EXPECT_EQ(readFile(own), "the filer's own notes");
      fs::remove(named);
    }
}

}  // namespace
}  // namespace ledger::testing
