// The workbook's file commands: New, Open, Save, Save As, the re-file copy
// and downloaded files, with the save question that protects unsaved work.

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewPages.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileName.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

std::map<std::string, std::function<void()>>& newOrOpenListeners() {
  static std::map<std::string, std::function<void()>> listeners;
  return listeners;
}

void tellNewOrOpenListeners() {
  for (auto& [name, listener] : newOrOpenListeners()) listener();
}

}  // namespace

void setNewOrOpenListener(const std::string& name, std::function<void()> listener) {
  newOrOpenListeners()[name] = std::move(listener);
}

namespace {

// How many times a save looks again at a file changed while it was saved
// before it gives up.
constexpr int kSaveRounds = 8;

// "Smith.X19" becomes "Smith-R.X19"; the name is cut at its first and last
// dots, so "a.b.X19" becomes "a-R.X19".
std::string reFileName(const std::string& name) {
  const auto first = name.find('.');
  if (first == std::string::npos) return name + "-R";
  return name.substr(0, first) + "-R." + name.substr(name.rfind('.') + 1);
}

}  // namespace

void WorkBook::Workbook_Open() {
  Engine& e = engine();
  BatchMode batch;
  // The program's own number format, which follows no user setting.
  const std::string thousand = formatNumber(1000, 2);  // "1,000.00"
  if (thousand.size() > 5) {
    e.decimalSep = thousand[5];
    e.groupSep = thousand[1];
  }
  initNonDeleteForms();
  changeFileName(kNewTaxFileName);
}

void WorkBook::changeFileName(const std::string& name) {
  // The title names the file; the folder it is in is the save panel's business.
  const std::size_t slash = name.find_last_of('/');
  ui().setWindowTitle("Ledgerline 2019 - " + (slash == std::string::npos ? name : name.substr(slash + 1)));
  taxFileName = name;
}

bool WorkBook::checkSaved() {
  if (const LostOnDisk lost = saved ? lostOnDisk() : LostOnDisk{}; !lost.question.empty()) {
    // What is shown here is no longer in the file: another copy of the
    // program (or another program) has saved over it, or it is gone. Yes
    // writes over what stands there now, another copy's work perhaps: No is
    // the default then, as for Save.
    saved = false;
    const FileStamp now = stampOf(taxFileName, kMaxTaxFileBytes);
    switch (lost.replaces ? getMsgBox1DefaultNo(lost.question) : getMsgBox1(lost.question)) {
      case 0:
        saved = true;  // the return shown is given up
        return true;
      case -1:
        return false;
      default:
        replaceAgreed = now;
        saveTaxFile();
        replaceAgreed = {};
        return saved;
    }
  }
  if (saved) return true;
  std::string question = "Do you want to save the changes you made to " + nameShown(taxFileName) + "?";
  if (taxFileName == kNewTaxFileName)
    question += "\n\n(You will need the .X19 file to review the tax return.)";
  switch (getMsgBox1(question)) {
    case 0:
      saved = true;  // the changes are given up
      return true;
    case -1:
      return false;
    default:
      saveTaxFile();
      return saved;
  }
}

void WorkBook::newTaxFile() {
  if (!checkSaved()) return;
  Engine& e = engine();
  BatchMode batch;
  tellNewOrOpenListeners();
  clearForms();
  ui().setFormSpouseCommandEnabled(false);
  changeFileName(kNewTaxFileName);
  taxFileSaved = false;
  rememberOnDisk({}, false);
  ui().navigatorGenerateFormList();
  e.taxpayerNumber = 1;
  e.currTaxpayer = 0;
  e.maritalStatus = 0;
  e.currCopy = 0;
  if (InterviewPages* pages = e.taxpayer(0).interviewPages.get()) {
    pages->currPage = pages->findPage2("I2mn1");
    pages->setShowed("I1mn2");
    pages->setShowed("I2mn1");
  }
  for (auto& t : e.taxpayers) t->reset_netfileResults();
  ui().interviewLoadPage("I2mn1");
  ui().editorLoadID();
  ui().navigatorSetTaxpayerItems("Taxpayer 1", "Add spouse return");
  saved = true;
}

void WorkBook::openTaxFile() {
  if (!checkSaved()) return;
  openXMLFile();
}

void WorkBook::openXMLFile() {
  const std::string folder = startingFolder(ui());
  openPanelDidEnd(ui().openPanel(folder, kTaxFileType));
}

bool WorkBook::openPanelDidEnd(const std::optional<std::string>& chosen) {
  if (!chosen || chosen->empty()) return false;
  // A name handed over without its folder (the command line's) is the
  // file of the folder it was given in, whatever folder a later save runs in.
  const std::string path = absolutePathOf(*chosen);
  rememberFolderOf(ui(), path);
  // What the file holds is stamped from the bytes read, not read again: a
  // change made since is then one a later save asks about.
  FileStamp stamp;
  // The whole file is read and checked before the returns are cleared: a
  // bad file leaves the work in progress as it was.
  if (!loadXML(path, &stamp)) return false;
  rememberOnDisk(stamp, false);
  tellNewOrOpenListeners();
  Engine& e = engine();
  BatchMode batch;
  if (InterviewPages* pages = e.taxpayer(0).interviewPages.get()) {
    pages->setShowed("I1mn2");
    pages->setShowed("I2mn1");
  }
  saved = true;
  addProv(getFieldValue("dec31_province", "ID", "0", "0").text());
  return true;
}

bool WorkBook::openHandedOverFile(const std::string& path) {
  if (!checkSaved()) return false;
  // No name is no file to open (the desktop gave nothing).
  if (path.empty()) return false;
  return openPanelDidEnd(path);
}

void WorkBook::saveTaxFile() {
  // A file of the returns that is not this year's is never written over:
  // Save asks for a name, as for a return never saved.
  if (taxFileSaved && isThisYearsTaxFile(taxFileName))
    saveTaxFileLocal(taxFileName);
  else
    saveAsTaxFile();
}

void WorkBook::saveAsTaxFile() {
  ReFile = false;
  saveXMLFile();
}

void WorkBook::saveAsReFile() {
  ReFile = true;
  saveXMLFile();
}

void WorkBook::saveXMLFile() {
  std::string proposed = withThisYearsExtension(lastPartOf(taxFileName));
  if (ReFile) proposed = reFileName(proposed);
  std::string folder = homeFolder();
  std::optional<std::string> chosen;
  // A name typed with another extension (last year's "lastyear.X18") passes
  // the panel's filter: it is refused, and the panel asks again in the same
  // folder with this year's extension.
  for (;;) {
    chosen = ui().savePanel(folder, proposed, kTaxFileType);
    if (!chosen || chosen->empty()) return;
    const std::string refusal = saveRefusal(*chosen);
    if (refusal.empty()) break;
    MsgBox(refusal);
    if (chosen->find('/') != std::string::npos) folder = folderOf(*chosen);
    proposed = withThisYearsExtension(lastPartOf(*chosen));
  }
  const std::string path = absolutePathOf(*chosen);
  rememberFolderOf(ui(), path);

  Engine& e = engine();
  // A re-file copy marks each return ready for re-filing; when the copy
  // cannot be written, the marks and agency answers are put back.
  struct Before {
    std::string refile;
    std::string refileXML;
  };
  std::vector<Before> before;
  const bool reFile = ReFile;
  if (reFile) {
    ReFile = false;
    for (int i = 0; i < e.taxpayerNumber; ++i) {
      const std::string r = std::to_string(i);
      FieldData* f = findField("ReFile", "ID", "0", r);
      before.push_back({f ? valueOf(f) : std::string(), e.taxpayer(i).ReFileXML});
      setFieldValue("Ready", "ReFile", "ID", "0", r);
      e.taxpayer(i).ReFileXML.clear();
    }
  }
  if (!saveTaxFileLocal(path)) {
    BatchMode batch;
    for (int i = 0; i < static_cast<int>(before.size()); ++i) {
      setFieldValue(before[static_cast<size_t>(i)].refile, "ReFile", "ID", "0", std::to_string(i));
      e.taxpayer(i).ReFileXML = before[static_cast<size_t>(i)].refileXML;
    }
    return;
  }
  changeFileName(path);
  taxFileSaved = true;
}

bool WorkBook::saveTaxFileLocal(const std::string& given) {
  // Every save of the returns comes through here, and names its file once:
  // the question, the writer's last look and the stamp kept after all go
  // by the same whole path.
  const std::string path = absolutePathOf(given);
  if (const std::string refusal = saveRefusal(path); !refusal.empty()) {
    MsgBox(refusal);
    return false;
  }
  // What the save may replace is agreed first (asking when the file changed
  // since this copy read or wrote it); the writer looks again at the last
  // moment, under the file's lock, and another copy's save that landed
  // meanwhile (or a link pointed elsewhere) is asked about in turn, a
  // bounded number of times: a file that keeps changing stops the save with
  // a word rather than the program.
  FileStamp agreed;
  for (int round = 0;; ++round) {
    const bool whileSaving = round > 0;
    if (round > kSaveRounds) {
      MsgBox("Failed to save file.\n" + nameShown(lastPartOf(path)) +
             " keeps being changed on the disk while the return is saved here; the file is unchanged. Try again.");
      return false;
    }
    if (!mayReplace(path, agreed, whileSaving)) return false;
    Replacing replacing;
    replacing.expected = agreed;
    replacing.maxBytes = kMaxTaxFileBytes;
    // The writer asks again of the file it replaces: a link changed since
    // sends the save nowhere it was not checked for.
    // What this copy wrote is what it notes, of the file it wrote: another
    // copy's save landing just after the rename is then seen as a change,
    // not taken for this one's.
    std::string written;
    const bool done =
        writeXML(path, [&path](const std::string& file) { return saveRefusalOf(path, file); }, &written, &replacing);
    if (replacing.changed) continue;
    const FileStamp mine = stampOfBytes(replacing.file.empty() ? path : replacing.file, written);
    if (!done) {
      // A save that may have been made: the file holding it later is this
      // copy's own save, never another copy's.
      if (replacing.mayHaveReplaced) onDiskMaybe = mine;
      return false;
    }
    rememberOnDisk(mine, true);
    return true;
  }
}

void WorkBook::saveTDDFile(int method, const std::string& document) {
  const std::optional<std::string> chosen =
      ui().savePanel(homeFolder(), "", method == 1 ? "TD9" : "NA9");
  if (!chosen || chosen->empty()) return;
  rememberFolderOf(ui(), *chosen);
  saveTDDFileLocal(*chosen, document);
}

bool WorkBook::saveTDDFileLocal(const std::string& path, const std::string& document) {
  std::string why;
  if (writeFileAtomically(path, document, &why, nullptr, {}, "a file downloaded from the agency")) {
    if (!why.empty()) MsgBox(why);  // written, but it could not keep all the old file had
    return true;
  }
  MsgBox("Failed to save TDD file." + (why.empty() ? std::string() : "\n" + why));
  return false;
}

}  // namespace ledger
