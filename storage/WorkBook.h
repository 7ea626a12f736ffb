#pragma once
// The application-wide working object: which tax file is open, whether the
// returns in memory differ from it, and the working state of the operations
// that run on the returns as a whole (review, filing, printing, downloads).
// Exactly one exists, reached through thisWorkBook().

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileStamp.h"

namespace ledger {

class FormData;

// A form whose periods the review's period checks compare.
struct EPSPeriodForm {
  std::string sheetName;
  std::string year1, month1, day1, year2, month2, day2;
};

class WorkBook {
 public:
  WorkBook();

  // ---- file state
  std::string taxFileName;    // "newtaxfile.X19" or the full path of the open file
  bool saved = true;          // nothing in memory differs from the file
  bool taxFileSaved = false;  // the returns have a file of their own
  bool ReFile = false;        // a re-file copy is being saved
  std::vector<std::string> nonDeleteForms;
  // What the open file held when this copy last read it (Open) or wrote it
  // (a save), and which of the two (storage/TaxFileOnDisk.cpp).
  FileStamp onDisk;
  bool onDiskWritten = false;
  // What a save whose rename may or may not have been made would have put
  // there: the file holding it holds this copy's own save.
  FileStamp onDiskMaybe;
  // What stands on the disk that the user has already agreed to replace.
  FileStamp replaceAgreed;

  // ---- review state
  std::map<std::string, std::string> added_review_fields;
  int errorNum = 0, reviewNum = 0, reviewIndex = 0;
  bool EPSPassed = false;
  bool inReview = false;
  std::array<EPSPeriodForm, 20> EPSPeriodFormList{};
  int EPSPeriodFormCount = 0;

  // ---- tables of the filing rule generator
  using Row = std::array<std::string, 8>;
  std::vector<Row> rulesStruct;  // 150 rows
  int rulesStructCount = 0;
  std::vector<Row> rules;        // 2,000 rows
  int rulesCount = 0;
  std::vector<Row> x12Array;     // 11 rows
  int currx12arraynum = 0;
  std::vector<std::array<std::string, 3>> varArray;  // 20 rows
  std::array<std::string, 10> GV{};
  std::string output_buff, tmpBuff;
  std::FILE* file2 = nullptr;
  std::FILE* file10 = nullptr;
  std::FILE* file20 = nullptr;
  int X12ReadLine = 0;
  int errorno = 0;
  int level = 0;
  int fieldCurr = 0, subFieldCurr = 0, in_field = 0;
  FormData* currRulesSheet = nullptr;
  FormData* currVarSheet = nullptr;
  int currRuleRow = 0, currVarRow = 0, currMaxVarRow = 0;

  // ---- print state
  std::vector<FormData*> formCol;
  std::vector<std::string> printFileCol;
  int currPrintIndex = 0;
  bool inPrint = false;
  bool printForCRA = false, printForAll = false;
  int pageCount = 0;
  int currCondense = 0;
  bool in2D = false;

  // ---- filing state
  int netfileMethod = 0;
  int agreementIndicator = 0;
  int firstTimeFiler = 0;
  std::string soapFirstName, soapSecondName, soapFamilyName;
  std::map<std::string, std::string> checkBoxes;

  // ---- data-download state
  std::int64_t SecondsSince1970 = 0;
  std::string UTCString, UTCOrigString;
  std::string CRAWebAppURL;
  std::string tokenFromCRA;
  bool TDDResend = false;

  // ---- file commands (each runs after the entry being edited was validated)
  // Once, when the main window is prepared: the program's separators, the
  // forms that may not be deleted, the name of the new return.
  void Workbook_Open();
  // The save question: true when the caller may go on.
  bool checkSaved();
  void newTaxFile();
  // Open: the save question, then the open panel.
  void openTaxFile();
  void openXMLFile();
  // The end of the open panel: reads the chosen file (none: cancelled).
  // True when the file was opened.
  bool openPanelDidEnd(const std::optional<std::string>& path);
  // A tax file handed over by the desktop (the command line, "open with"):
  // unsaved changes are settled first, then the file is opened as File >
  // Open opens the one chosen, and a name that cannot be opened says why in
  // the same words. True when the file was opened.
  bool openHandedOverFile(const std::string& path);
  void saveTaxFile();
  void saveAsTaxFile();
  void saveAsReFile();
  void saveXMLFile();
  bool saveTaxFileLocal(const std::string& path);
  // ---- the file on the disk (storage/TaxFileOnDisk.cpp)
  // Whether a save may replace what `path` leads to: a file changed on the
  // disk since this copy read or wrote it (another copy of the program saved
  // it), or one that is read-only, is replaced only when the user says so.
  // `agreed` gets what stands there now, which the save may replace;
  // `whileSaving`: a save found the file changed at its last moment (from
  // what `agreed` held, or the name's links led elsewhere), and asks
  // whatever the file is.
  bool mayReplace(const std::string& path, FileStamp& agreed, bool whileSaving = false);
  // Keeps what `path` leads to as this copy's own (`stamp`, taken when it was
  // read; `written`: this copy wrote it).
  void rememberOnDisk(const FileStamp& stamp, bool written);
  // The file this copy last saved has been replaced on the disk since, so
  // the return shown is no longer in it.
  bool replacedSinceSaved() const;
  // `now` holds what this copy's last save, which may not have been made,
  // would have put there.
  bool isOwnMaybe(const FileStamp& now) const;
  // What the close question asks when the file open here no longer holds
  // the return shown: another copy's save replaced this copy's, or the file
  // is gone, or something that is no tax return stands in its place (which
  // even a copy that only read the file is asked about, as the return shown
  // is then kept nowhere else). Empty when the file still holds it.
  struct LostOnDisk {
    std::string question;
    bool replaces = false;  // Yes writes over what stands there now: No is the default
  };
  LostOnDisk lostOnDisk() const;
  // A document downloaded from the agency: tax data ("TD9") when `method`
  // is 1, a notice of assessment ("NA9") otherwise.
  void saveTDDFile(int method, const std::string& document);
  bool saveTDDFileLocal(const std::string& path, const std::string& document);
  // ---- carry-forward (storage/CarryForward.cpp)
  // The open panel for last year's file ("X18").
  void openCarryForward();
  // The end of that panel (none: cancelled).
  void openPanelDidEnd1(const std::optional<std::string>& path);
  // Reads last year's file, asks which return to take when it holds two,
  // and carries that return forward into the current one. A file that
  // cannot be read changes nothing and says why.
  void getTaxpayer(const std::string& path);

  // Names the workbook and the main window after a file name or path.
  void changeFileName(const std::string& name);

  // Fills nonDeleteForms; run once when the workbook opens.
  void initNonDeleteForms();
  // False when the user may not delete the copy shown under this name
  // ("T4 (2)" for the second copy of a multi-copy form).
  bool deletable(const std::string& shownName) const;

  // General work values 0 to 9; an index outside gives an empty text and
  // stores nothing.
  std::string& getGV(int index);
  void setGV(int index, const std::string& text);
};

// The one workbook.
WorkBook& thisWorkBook();

// Told when New clears the returns and when Open has read a file, before the
// new work is set up: a subsystem that keeps state about the work left behind
// (the review's list of found items) forgets it. The program installs its
// listeners once at start-up (app/core/CoreStartup.h); a listener installed
// again under the same name replaces the first.
void setNewOrOpenListener(const std::string& name, std::function<void()> listener);
// A fresh workbook (tests, paired with resetEngine).
void resetWorkBook();

}  // namespace ledger
