// The open tax file as it stands on the disk. Two copies of the program may
// hold one file open: a save over a file the other copy has saved since
// this one read or wrote it would lose that copy's work without a word, so
// it asks first, as a save over a file the filer made read-only does.

#include "engine/field/Limits.h"
#include "engine/model/Messages.h"
#include "platform/Files.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

FileStamp stampNow(const std::string& path) { return stampOf(path, kMaxTaxFileBytes); }

}  // namespace

void WorkBook::rememberOnDisk(const FileStamp& stamp, bool written) {
  onDisk = stamp;
  onDiskWritten = written;
  onDiskMaybe = {};
  replaceAgreed = {};
}

WorkBook::LostOnDisk WorkBook::lostOnDisk() const {
  if (!taxFileSaved || onDisk.file.empty()) return {};
  const FileStamp now = stampNow(taxFileName);
  if (now.file != onDisk.file) return {};  // the name leads elsewhere: Save asks then
  const std::string name = nameShown(lastPartOf(taxFileName));
  const std::string since = std::string(" since you ") + (onDiskWritten ? "saved" : "opened") + " it here";
  if (!now.present)
    return {name + " is no longer on the disk: it was moved or removed" + since +
                ", and the return shown here is kept nowhere else. Do you want to save the return shown here "
                "under its name again?",
            false};
  if (now == onDisk || isOwnMaybe(now)) return {};
  if (holdsTaxFile(now.file) == TaxFileLook::No) {
    // This copy's own export, PDF or downloaded file can be made again; the
    // return shown cannot: Yes is the default then.
    if (const std::string own = ownWriteAt(now); !own.empty())
      return {name + " no longer holds the return shown here: this copy of the program wrote " + own + " over it" +
                  since + ", and the return shown here is kept nowhere else. Do you want to save the return shown "
                  "here over it?",
              false};
    return {name + " no longer holds the return shown here: another program wrote something else over it" + since +
                ", and the return shown here is kept nowhere else. Do you want to save the return shown here over it?",
            true};
  }
  if (replacedSinceSaved())
    return {name + " has been changed on the disk" + since +
                ": another copy of the program, or another program, saved it, and the return shown here is no "
                "longer in it. Do you want to save the return shown here over it?",
            true};
  return {};
}

bool WorkBook::replacedSinceSaved() const {
  // A file this copy only read holds nothing of its own that another copy's
  // save could have lost.
  if (!taxFileSaved || !onDiskWritten || onDisk.file.empty()) return false;
  const FileStamp now = stampNow(taxFileName);
  return now.file == onDisk.file && now.present && now != onDisk && !isOwnMaybe(now);
}

bool WorkBook::isOwnMaybe(const FileStamp& now) const { return !onDiskMaybe.file.empty() && now == onDiskMaybe; }

bool WorkBook::mayReplace(const std::string& path, FileStamp& agreed, bool whileSaving) {
  const FileStamp before = agreed;
  const FileStamp now = stampNow(path);
  agreed = now;
  if (!now.present) return true;  // nothing stands there to lose
  const std::string name = nameShown(lastPartOf(path));
  const std::string nowName = nameShown(lastPartOf(now.file));
  if (whileSaving && now.file != before.file && lastPartOf(now.file) == lastPartOf(before.file)) {
    // Only a folder on the way changed (a link to a folder pointed
    // elsewhere): the folders tell the two files apart.
    const std::string nowFolder = nameShown(folderOf(now.file));
    return getMsgBoxDefaultNo("The folder of " + name + " was pointed at " + nowFolder + " (it was " +
                              nameShown(folderOf(before.file)) + ") while the return was being saved here. Replace the " +
                              nowName + " in " + nowFolder + " with the return shown here? What it holds now will be lost.") == 1;
  }
  if (whileSaving && now.file != before.file)
    return getMsgBoxDefaultNo(name + " was pointed at " + nowName + " while the return was being saved here. Replace " +
                              nowName + " with the return shown here? What it holds now will be lost.") == 1;
  if (whileSaving)
    return getMsgBoxDefaultNo(name + " was written on the disk while the return was being saved here: another copy "
                              "of the program, or another program, saved it. Replace it with the return shown "
                              "here? What it holds now will be lost.") == 1;
  const bool agreedBefore = !replaceAgreed.file.empty() && now == replaceAgreed;
  // The name of the file open whose links now lead to another file: that
  // file is none this copy read or wrote, and may be another return.
  const bool ledElsewhere = path == taxFileName && !onDisk.file.empty() && now.file != onDisk.file;
  const std::string own = ownWriteAt(now);
  const std::string wrote =
      own.empty() ? std::string("another copy of the program, or another program, saved it")
                  : "this copy of the program wrote " + own + " over it";
  if (!agreedBefore && (now.file == onDisk.file || ledElsewhere) && now != onDisk && !isOwnMaybe(now) &&
      getMsgBoxDefaultNo(name + " has been changed on the disk since it was " +
                         (onDiskWritten ? "saved" : "opened") + " here: " + wrote +
                         ". Replace it with the return shown here? What it holds now will be lost.") != 1)
    return false;
  if (isReadOnlyFile(path) &&
      getMsgBoxDefaultNo(name + " is read-only: it was locked against changes. Replace it with the return shown "
                         "here all the same?") != 1)
    return false;
  return true;
}

}  // namespace ledger
