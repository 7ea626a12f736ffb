// What a save that cannot be made says: what is wrong, in the program's
// words, naming the file or folder as the filer gave it.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

class SaveWords : public StorageTest {
 protected:
  // The message of a save under `name`, which must fail.
  std::string refusedSave(const std::string& name) {
    platform.clear();
    EXPECT_FALSE(thisWorkBook().saveTaxFileLocal(name)) << name;
    return platform.lastAlertText();
  }
};

int diskFull(int) {
  errno = ENOSPC;
  return -1;
}
int quotaReached(int) {
  errno = EDQUOT;
  return -1;
}

TEST_F(SaveWords, AFolderThatIsNotThereIsSaidToBeNone) {
  EXPECT_EQ(refusedSave(path("gone/t.X19")),
            "Failed to save file.\nThere is no folder " + path("gone") +
                ": it was moved or removed, or never made. Choose a folder that exists.");
  // A file where a folder is named is no folder either.
  writeFile(path("plain"), "x");
  const std::string said = refusedSave(path("plain/t.X19"));
  EXPECT_NE(said.find("There is no folder " + path("plain") + ":"), std::string::npos) << said;
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"plain"});
}

TEST_F(SaveWords, AFolderWhosePathIsTooLongIsSaidSoNotTheFileName) {
  std::string deep = dir_;
  const std::string part(200, 'd');
  while (deep.size() < 3890) {
    deep += "/" + part;
    ASSERT_TRUE(fs::create_directory(deep));
  }
  // A name the folder takes, whose path is longer than the system's.
  const std::string name = std::string(4100 - deep.size(), 'f') + ".X19";
  EXPECT_EQ(refusedSave(deep + "/" + name),
            "Failed to save file.\nThe folder " + part +
                " lies too deep: its path is too long to save in. Choose a folder nearer the top, or shorter names.");
  // A name too long for any folder is still the name's fault.
  EXPECT_EQ(refusedSave(path(std::string(300, 'f') + ".X19")),
            "Failed to save file.\nThe file name is too long to save under; choose a shorter name.");
}

TEST_F(SaveWords, AFullDiskIsNamed) {
  for (FileSync full : {&diskFull, &quotaReached}) {
    setFileSyncForTesting(full);
    const std::string said = refusedSave(path("t.X19"));
    setFileSyncForTesting(nullptr);
    EXPECT_EQ(said,
              "Failed to save file.\nThe disk is full: the file could not be written whole; the file that was "
              "there is unchanged. Make room on the disk, and save again.");
    EXPECT_TRUE(filesIn(dir_).empty());
  }
}

TEST_F(SaveWords, AControlCharacterInANameIsShownAsTheNamesOwn) {
  EXPECT_EQ(nameShown("a\nb\r\t\x1B\xC2\x85\xE2\x80\xA8\xE2\x80\xA9z \xC3\xA9"), "a\\nb\\r\\t\\x1B\\u0085\\u2028\\u2029z \xC3\xA9");
  EXPECT_EQ(refusedSave(path("gone\n/t.X19")),
            "Failed to save file.\nThere is no folder " + path("gone\\n") +
                ": it was moved or removed, or never made. Choose a folder that exists.");
  platform.clear();
  EXPECT_FALSE(thisWorkBook().openPanelDidEnd(path("new\nline.X19")));
  EXPECT_EQ(platform.lastAlertText(), "Failed to open " + path("new\\nline.X19") + "\nThere is no file of that name.");
}

}  // namespace
}  // namespace ledger::testing
