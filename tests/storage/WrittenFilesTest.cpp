// What the one writer does to the file at the name it is given: a write
// that is no save of the returns (an export, a downloaded file, a printed
// PDF) replaced the open return itself; a replaced return came back 0600
// and its owner's group lost; a pipe, a socket or a device at the name was
// replaced by a regular file without a word; and pages the program names
// itself were written through a link planted at their name.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <functional>
#include <utility>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

class WrittenFiles : public StorageTest {
 protected:
  WorkBook& book() { return thisWorkBook(); }
  mode_t modeOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::stat(path(name).c_str(), &st), 0) << name;
    return st.st_mode & 07777;
  }
  gid_t groupOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::stat(path(name).c_str(), &st), 0) << name;
    return st.st_gid;
  }
  // The roads a write that is no save takes: each the writer's own call, as
  // its command makes it.
  struct Road {
    const char* what;
    std::function<bool(const std::string& name, std::string& said)> write;
  };
  std::vector<Road> roadsThatAreNoSave() {
    return {
        {"the downloaded file's save",
         [this](const std::string& name, std::string& said) {
           platform.clear();
           const bool done = book().saveTDDFileLocal(path(name), "<TDD/>");
           said = platform.alertTexts().empty() ? std::string() : platform.alertTexts().front();
           return done;
         }},
        {"an export or a printed PDF",
         [this](const std::string& name, std::string& said) {
           said.clear();
           return writeFileAtomically(path(name), "%PDF-1.4", &said);
         }},
    };
  }
};

// taxes.X19 open, then File > Export, the downloaded file's save or print
// to PDF onto it: each was reported done and the file then held the
// export, "<TDD/>" or the PDF. A file that holds a tax return of either
// year is replaced by a save of the returns only, whatever its name.
TEST_F(WrittenFiles, NoWriteButASaveReplacesATaxFileWhateverItsName) {
  ASSERT_TRUE(enter("TOT", "line10100", "321"));
  ASSERT_TRUE(writeXML(path("taxes.X19")));
  const std::string taxes = readFile(path("taxes.X19"));
  writeFile(path("taxes.backup"), taxes);
  // Last year's return under a name of no tax file's, with a long comment
  // before its document type (the head is read a piece at a time).
  std::string lastYear = taxes;
  lastYear.insert(lastYear.find("<!DOCTYPE"), "<!-- kept by hand: <file> " + std::string(40000, ' ') + "-->\n");
  writeFile(path("2018 return.txt"), lastYear);
  // A file cut short inside its document type is still one.
  writeFile(path("cut.X19"), taxes.substr(0, taxes.find("]>") - 40));
  ASSERT_EQ(::symlink("taxes.X19", path("taxes.pdf").c_str()), 0);
  struct Case {
    const char* name;
    std::string said;  // how the refusal names the file
  } cases[] = {
      {"taxes.X19", "taxes.X19"},
      {"taxes.backup", "taxes.backup"},
      {"2018 return.txt", "2018 return.txt"},
      {"cut.X19", "cut.X19"},
      {"taxes.pdf", "taxes.pdf (a link to taxes.X19)"},
  };
  for (const Road& road : roadsThatAreNoSave()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(road.what) + " onto " + c.name);
      const std::string before = readFile(path(c.name));
      std::string said;
      EXPECT_FALSE(road.write(c.name, said));
      EXPECT_NE(said.find(c.said + " holds a tax return, which this would replace: only File > Save writes over a "
                                   "return. Choose another name."),
                std::string::npos)
          << said;
      EXPECT_EQ(readFile(path(c.name)), before);
    }
  }
  // Files that hold no return are written over as before, and a new name
  // is written.
  writeFile(path("letter.txt"), "<html><body>my letter</body></html>");
  writeFile(path("notes.X19"), "not a return");
  for (const Road& road : roadsThatAreNoSave())
    for (const char* name : {"letter.txt", "notes.X19", "new.pdf"}) {
      std::string said;
      EXPECT_TRUE(road.write(name, said)) << road.what << " onto " << name << ": " << said;
    }
  // The save of the returns replaces a return.
  EXPECT_TRUE(book().saveTaxFileLocal(path("taxes.X19"))) << platform.alertsSaid();
  EXPECT_TRUE(fs::is_symlink(path("taxes.pdf")));
}

// A return the program wrote, with a processing instruction holding "]>"
// just inside its document type's internal subset, or more than a mebibyte
// of comment or blanks before its document type, opened as a return; yet
// the head check read the instruction's "]>" as the declaration's end (and
// a quote in one as a string), or gave up in the prolog and said "no tax
// file", and the export, the PDF and the downloaded file's save replaced
// it. Whatever the open takes for a return, the check takes for one, or
// cannot judge: either way the write is refused and the return stays.
TEST_F(WrittenFiles, AReturnTheOpenTakesIsNeverReplacedByAWriteThatIsNoSaveWhateverItsHead) {
  ASSERT_TRUE(enter("TOT", "line10100", "321"));
  ASSERT_TRUE(writeXML(path("made.X19")));
  const std::string written = readFile(path("made.X19"));
  const std::size_t subset = written.find('[', written.find("<!DOCTYPE")) + 1;
  const std::size_t doctype = written.find("<!DOCTYPE");
  const auto inSubset = [&](const std::string& what) {
    std::string text = written;
    return text.insert(subset, what);
  };
  const auto beforeDoctype = [&](const std::string& what) {
    std::string text = written;
    return text.insert(doctype, what);
  };
  const std::string mebibyte(1u << 20, ' ');
  const std::string judged = "taxes.X19 holds a tax return, which this would replace: only File > Save writes over a "
                             "return. Choose another name.";
  const std::string unjudged = "taxes.X19 begins with more than a mebibyte before its first element, so it may hold "
                               "a tax return, which this would replace. Choose another name.";
  const struct {
    const char* what;
    std::string text;
    const std::string& said;
  } returns[] = {
      {"an instruction holding \"]>\" in the subset", inSubset("<?pi ]> ?>"), judged},
      {"an instruction holding a quote in the subset", inSubset("<?pi don't ]> ?>"), judged},
      {"a comment holding \"]>\" and a quote in the subset", inSubset("<!-- it's ]> -->"), judged},
      {"an instruction holding \"]>\" before the document type", beforeDoctype("<?pi ]> ?>\n"), judged},
      {"more than a mebibyte of blanks before the document type", beforeDoctype(mebibyte + "\n"), unjudged},
      {"more than a mebibyte of comment before the document type", beforeDoctype("<!--" + mebibyte + "-->\n"),
       unjudged},
  };
  for (const auto& r : returns) {
    SCOPED_TRACE(r.what);
    writeFile(path("taxes.X19"), r.text);
    platform.clear();
    ASSERT_TRUE(book().openPanelDidEnd(path("taxes.X19"))) << platform.alertsSaid();
    EXPECT_EQ(disp("line10100", "TOT"), "321.00");
    EXPECT_NE(holdsTaxFile(path("taxes.X19")), TaxFileLook::No);
    for (const Road& road : roadsThatAreNoSave()) {
      SCOPED_TRACE(road.what);
      std::string said;
      EXPECT_FALSE(road.write("taxes.X19", said));
      EXPECT_NE(said.find(r.said), std::string::npos) << said;
      EXPECT_EQ(readFile(path("taxes.X19")), r.text);
    }
  }
  // A file that holds no return keeps being written over, blanks before
  // its first element and all.
  writeFile(path("page.html"), "<!DOCTYPE html [ <?pi ]> ?> ]>\n<html/>");
  for (const Road& road : roadsThatAreNoSave()) {
    std::string said;
    EXPECT_TRUE(road.write("page.html", said)) << road.what << ": " << said;
  }
}

// The return open here was moved away, then this copy's own export, PDF or
// downloaded file was saved at its name: closing said "another program
// wrote something else over it", its default No giving the return up. It
// names this copy's own write, and its default keeps the return.
TEST_F(WrittenFiles, ClosingOverThisCopysOwnWriteAtTheReturnsNameNamesIt) {
  ASSERT_TRUE(enter("TOT", "line10100", "321"));
  ASSERT_TRUE(writeXML(path("taxes.X19")));
  const struct {
    const char* what;  // as the question names it
    std::function<bool()> write;
  } writes[] = {
      {"a file downloaded from the agency", [this] { return book().saveTDDFileLocal(path("taxes.X19"), "<TDD/>"); }},
      {"a printed PDF",
       [this] { return writeFileAtomically(path("taxes.X19"), "%PDF-1.4", nullptr, nullptr, {}, "a printed PDF"); }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    ASSERT_TRUE(book().openPanelDidEnd(path("taxes.X19")));
    fs::rename(path("taxes.X19"), path("moved.X19"));
    ASSERT_TRUE(w.write());
    const WorkBook::LostOnDisk lost = book().lostOnDisk();
    EXPECT_EQ(lost.question, std::string("taxes.X19 no longer holds the return shown here: this copy of the program "
                                         "wrote ") +
                                 w.what +
                                 " over it since you opened it here, and the return shown here is kept nowhere "
                                 "else. Do you want to save the return shown here over it?");
    EXPECT_FALSE(lost.replaces);
    // Another program's write over it is still another program's.
    writeFile(path("taxes.X19"), "%PDF-1.4 of another program");
    EXPECT_NE(book().lostOnDisk().question.find("another program wrote something else over it"), std::string::npos);
    EXPECT_TRUE(book().lostOnDisk().replaces);
    fs::rename(path("moved.X19"), path("taxes.X19"));
  }
}

// What lands at the name once a write has checked it: another copy's save
// (a return renamed there) or a pipe made there.
std::string landing;   // the file renamed onto the name, or "pipe"
std::string landedAt;  // where it landed
void landAtTheNameChecked(const std::string& file) {
  if (landing.empty()) return;
  landedAt = file;
  const std::string what = std::exchange(landing, {});
  if (what == "pipe") {
    EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
  } else {
    fs::rename(what, file);
  }
}

// An export, a PDF or the downloaded file's save checked its name once and
// then, after the wait for the record, the write and the flushes, renamed
// over whatever stood there by then: another copy's first save landing a
// return at that name meanwhile was replaced without a word. The checks are
// made again at the rename, in the same words.
TEST_F(WrittenFiles, AReturnLandingAtTheNameAfterItsCheckIsNotReplacedByAWriteThatIsNoSave) {
  ASSERT_TRUE(enter("TOT", "line10100", "321"));
  ASSERT_TRUE(writeXML(path("made.X19")));
  const std::string theirs = readFile(path("made.X19"));
  fs::remove(path("made.X19"));
  const std::string holdsAReturn =
      " holds a tax return, which this would replace: only File > Save writes over a return. Choose another name.";
  struct Case {
    const char* name;    // the name written
    const char* before;  // what stood there as it was checked (nullptr: nothing)
    const char* lands;   // "return" or "pipe"
    std::string said;    // the refusal
  } cases[] = {
      {"new.pdf", nullptr, "return", "new.pdf" + holdsAReturn},
      {"letter.txt", "my letter", "return", "letter.txt" + holdsAReturn},
      {"link.pdf", nullptr, "return", "link.pdf (a link to behind.pdf)" + holdsAReturn},
      {"pipe.pdf", nullptr, "pipe", "It is not a regular file."},
  };
  setCheckedHookForTesting(landAtTheNameChecked);
  for (const Road& road : roadsThatAreNoSave()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(road.what) + " onto " + c.name);
      const bool pipe = std::string_view(c.lands) == "pipe";
      if (c.before) writeFile(path(c.name), c.before);
      if (std::string_view(c.name) == "link.pdf") {
        ASSERT_EQ(::symlink("behind.pdf", path("link.pdf").c_str()), 0);
      }
      if (!pipe) writeFile(path("theirs.X19"), theirs);
      landing = pipe ? "pipe" : path("theirs.X19");
      std::string said;
      EXPECT_FALSE(road.write(c.name, said));
      ASSERT_TRUE(landing.empty()) << "nothing landed";
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      if (pipe) {
        EXPECT_EQ(fs::symlink_status(landedAt).type(), fs::file_type::fifo);
      } else {
        EXPECT_EQ(readFile(landedAt), theirs);
      }
      // Nothing but what landed is left: no temporary.
      std::vector<std::string> left = filesIn(dir_);
      std::erase(left, "link.pdf");
      EXPECT_EQ(left, std::vector<std::string>{lastPartOf(landedAt)});
      fs::remove(landedAt);
      fs::remove(path("link.pdf"));
    }
  }
  setCheckedHookForTesting(nullptr);
}

// Nobody but the owner could read a replaced return or PDF (0644, 0640 and
// 0660 all came back 0600), and its group became the saver's: in a folder a
// couple shares, the spouse's save left the filer unable to open the
// return. A replaced file keeps its permissions and group; a new one is
// its writer's alone.
TEST_F(WrittenFiles, AReplacedFileKeepsItsModeAndGroupANewOneStaysPrivate) {
  // A group the file may be given: any, for the system's administrator,
  // else one of this user's own other than the primary.
  gid_t other = 0;
  bool haveOther = false;
  if (::geteuid() == 0) {
    other = 65534, haveOther = true;
  } else {
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n && !haveOther; ++i)
      if (groups[i] != ::getegid()) other = groups[i], haveOther = true;
  }
  const std::function<bool(const std::string&)> saves[] = {
      [this](const std::string& name) { return book().saveTaxFileLocal(path(name)); },
      [this](const std::string& name) { return writeFileAtomically(path(name), "%PDF-1.4 printed"); },
  };
  for (const auto& save : saves) {
    for (const mode_t mode : {mode_t{0644}, mode_t{0640}, mode_t{0660}, mode_t{0600}, mode_t{0444}}) {
      SCOPED_TRACE(mode);
      writeFile(path("shared.X19"), "old");
      ASSERT_EQ(::chmod(path("shared.X19").c_str(), mode), 0);
      if (haveOther) {
        ASSERT_EQ(::chown(path("shared.X19").c_str(), static_cast<uid_t>(-1), other), 0);
      }
      platform.clear();
      platform.answer(AlertAnswer::Yes);  // the save asks before it replaces a read-only file
      EXPECT_TRUE(save("shared.X19"));
      EXPECT_EQ(modeOf("shared.X19"), mode);
      if (haveOther) {
        EXPECT_EQ(groupOf("shared.X19"), other);
      }
      EXPECT_NE(readFile(path("shared.X19")), "old");
      fs::remove(path("shared.X19"));
    }
    // Through a link, the file it leads to keeps its mode.
    writeFile(path("behind.X19"), "old");
    ASSERT_EQ(::chmod(path("behind.X19").c_str(), 0640), 0);
    ASSERT_EQ(::symlink("behind.X19", path("link.X19").c_str()), 0);
    EXPECT_TRUE(save("link.X19"));
    EXPECT_EQ(modeOf("behind.X19"), 0640u);
    EXPECT_TRUE(fs::is_symlink(path("link.X19")));
    fs::remove(path("link.X19"));
    fs::remove(path("behind.X19"));
    // A new file is private, whatever the umask lets through.
    const mode_t mask = ::umask(0);
    EXPECT_TRUE(save("new.X19"));
    ::umask(mask);
    EXPECT_EQ(modeOf("new.X19"), 0600u);
    fs::remove(path("new.X19"));
  }
}

// A return shared with the spouse by an access list ("setfacl -m
// u:<spouse>:rw", listed "-rw-rw----+") and carrying a "user." attribute
// lost both at the filer's save, and the spouse got "permission denied":
// the temporary took the replaced file's mode and group only. It takes its
// access list and extended attributes too, on every road, and where the
// system refuses one the write says so.
std::string xattrOf(const std::string& file, const char* name) {
  std::string value(65536, '\0');
  const ssize_t n = ::getxattr(file.c_str(), name, value.data(), value.size());
  return n < 0 ? std::string("(none: ") + std::strerror(errno) + ")" : value.substr(0, static_cast<std::size_t>(n));
}
// An access list as the system keeps it: a version, then entries of a tag,
// the rights and an id, in the order of their tags.
std::string accessList(uid_t spouse) {
  std::string acl;
  const auto u32 = [&](std::uint32_t v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
  const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    acl.append(reinterpret_cast<const char*>(&tag), 2);
    acl.append(reinterpret_cast<const char*>(&perm), 2);
    u32(id);
  };
  u32(2);
  entry(0x01, 6, ~0u);     // the owner: rw
  entry(0x02, 6, spouse);  // the spouse: rw
  entry(0x04, 0, ~0u);     // the group: none
  entry(0x10, 6, ~0u);     // the mask: rw
  entry(0x20, 0, ~0u);     // others: none
  return acl;
}
// A temporary whose attribute room another attribute fills as its bytes
// are flushed: the system then refuses the kept attribute.
int fillAttributeRoomAtFlush(int fd) {
  const std::string filler(3000, 'f');
  ::fsetxattr(fd, "user.filler", filler.data(), filler.size(), 0);
  return ::fsync(fd);
}

TEST_F(WrittenFiles, AReplacedFileKeepsItsAccessListAndExtendedAttributes) {
  const std::string probe = path("probe");
  writeFile(probe, "");
  if (::setxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0)
    GTEST_SKIP() << "the test folder's disk keeps no user attributes: " << std::strerror(errno);
  const uid_t spouse = ::geteuid() == 65534 ? 65533 : 65534;
  const std::string acl = accessList(spouse);
  const bool lists = ::setxattr(probe.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  if (!lists) std::cerr << "the test folder's disk keeps no access lists (" << std::strerror(errno)
                        << "): only the user attributes are tried\n";
  const std::function<bool(const std::string&, std::string&)> roads[] = {
      [this](const std::string& name, std::string& said) {
        platform.clear();
        const bool done = book().saveTaxFileLocal(path(name));
        said = platform.alertTexts().empty() ? std::string() : platform.alertTexts().back();
        return done;
      },
      [this](const std::string& name, std::string& said) {
        said.clear();
        return writeFileAtomically(path(name), "%PDF-1.4 printed", &said);
      },
  };
  for (const auto& write : roads) {
    writeFile(path("shared.X19"), "old");
    ASSERT_EQ(::setxattr(path("shared.X19").c_str(), "user.shared", "with the spouse", 15, 0), 0);
    if (lists) {
      ASSERT_EQ(::setxattr(path("shared.X19").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
    }
    const mode_t mode = modeOf("shared.X19");
    std::string said;
    ASSERT_TRUE(write("shared.X19", said)) << said;
    EXPECT_EQ(said, "");
    EXPECT_NE(readFile(path("shared.X19")), "old");
    EXPECT_EQ(xattrOf(path("shared.X19"), "user.shared"), "with the spouse");
    if (lists) {
      EXPECT_EQ(xattrOf(path("shared.X19"), "system.posix_acl_access"), acl);
    }
    EXPECT_EQ(modeOf("shared.X19"), mode);

    // The system refuses the attribute: the write is made, and says so.
    const std::string big(2500, 'b');
    ASSERT_EQ(::setxattr(path("shared.X19").c_str(), "user.big", big.data(), big.size(), 0), 0);
    ASSERT_EQ(::removexattr(path("shared.X19").c_str(), "user.shared"), 0);
    setFileSyncForTesting(fillAttributeRoomAtFlush);
    const bool done = write("shared.X19", said);
    setFileSyncForTesting(nullptr);
    EXPECT_TRUE(done) << said;
    if (xattrOf(path("shared.X19"), "user.big") != big) {
      EXPECT_NE(said.find("shared.X19 was written, but the system did not let it keep its extended attribute "
                          "user.big ("),
                std::string::npos)
          << said;
    } else {
      std::cerr << "the disk took both attributes: the refusal is not tried\n";
    }
    fs::remove(path("shared.X19"));
  }
}

// A temporary took the mode of the file it replaces as it was made: over a
// return of mode 0000 or 0200 a start could not open a running write's
// temporary to try its lock, and what a killed write left stayed for good.
// It is its writer's own while written, and takes the mode before the rename.
mode_t modeAtFlush = 0;
int noteModeAtFlush(int fd) {
  struct stat st {};
  modeAtFlush = ::fstat(fd, &st) == 0 ? st.st_mode & 07777 : 07777;
  return ::fsync(fd);
}

TEST_F(WrittenFiles, ATemporaryTakesTheModeOfTheFileItReplacesOnlyOnceWritten) {
  for (const mode_t mode : {mode_t{0000}, mode_t{0200}, mode_t{0640}}) {
    SCOPED_TRACE(mode);
    writeFile(path("kept.X19"), "old");
    ASSERT_EQ(::chmod(path("kept.X19").c_str(), mode), 0);
    setFileSyncForTesting(noteModeAtFlush);
    modeAtFlush = 07777;
    std::string why;
    const bool written = writeTaxFileAtomically(path("kept.X19"), "<file/>", &why, nullptr, {});
    setFileSyncForTesting(nullptr);
    EXPECT_TRUE(written) << why;
    EXPECT_EQ(modeAtFlush, 0600u) << "the temporary while it was written";
    EXPECT_EQ(modeOf("kept.X19"), mode);
    ASSERT_EQ(::chmod(path("kept.X19").c_str(), 0600), 0);
    fs::remove(path("kept.X19"));
  }
}

// A pipe, a socket or a device at the name chosen was replaced by a regular
// file without a word: the name is refused in the words Open uses, and what
// stands there stays.
TEST_F(WrittenFiles, APipeASocketOrADeviceAtTheNameChosenIsRefused) {
  ASSERT_EQ(::mkfifo(path("pipe.X19").c_str(), 0600), 0);
  const std::string socketPath = path("socket.X19");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::symlink("/dev/null", path("device.pdf").c_str()), 0);
  ASSERT_EQ(::symlink("pipe.X19", path("topipe.X19").c_str()), 0);
  for (const char* name : {"pipe.X19", "socket.X19", "topipe.X19", "device.pdf"}) {
    SCOPED_TRACE(name);
    const fs::file_type before = fs::status(path(name)).type();
    if (std::string_view(name).ends_with(".X19")) {
      platform.clear();
      EXPECT_FALSE(book().saveTaxFileLocal(path(name)));
      EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to save file.\nIt is not a regular file."});
    }
    std::string why;
    EXPECT_FALSE(writeFileAtomically(path(name), "%PDF-1.4", &why));
    EXPECT_EQ(why, "It is not a regular file.");
    EXPECT_EQ(fs::status(path(name)).type(), before);
  }
  EXPECT_TRUE(fs::is_symlink(path("topipe.X19")));
  ::close(listening);
}

// A page the program names itself in its data folder was written through
// a link planted at its name (onto the filer's letter, with the name and
// SIN the page holds): the link is replaced by the page, and the letter
// stays as it was.
TEST_F(WrittenFiles, APageTheProgramNamesItselfReplacesALinkAtItsName) {
  writeFile(path("letter.txt"), "my letter");
  const std::string folder = userDataDir("pages");
  ASSERT_FALSE(folder.empty());
  ASSERT_EQ(::symlink(path("letter.txt").c_str(), (folder + "/planted.htm").c_str()), 0);
  ASSERT_EQ(::mkfifo((folder + "/pipe.htm").c_str(), 0600), 0);
  for (const char* name : {"planted.htm", "pipe.htm"}) {
    std::string why;
    EXPECT_EQ(writeUserPage("pages", name, "<html>page</html>", &why), folder + "/" + name) << why;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "/" + name))) << name;
    EXPECT_EQ(readFile(folder + "/" + name), "<html>page</html>");
  }
  EXPECT_EQ(readFile(path("letter.txt")), "my letter");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace ledger::testing
