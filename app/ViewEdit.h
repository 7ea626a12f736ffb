#pragma once
// The form editor's controller: the web view of the form pages, the resource
// folders, the zoom table, the page label and tabs, pending highlights and
// the start-up of the main window. Form pages are generated files in the
// config folder; the bridge object "EditForward" is bound only to them.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

#include <memory>
#include <optional>
#include <string>

#include "app/ZoomTable.h"
#include "app/core/LineHelp.h"

class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;
class QDialog;

namespace ledger {

class EditForward;
class FieldData;
class PDF417;
class FormData;
class FormPage;
class MainWindow;
class SourceSheet;
class TaxDataWindows;
class ViewNavigate;
struct JumpTarget;

class ViewEdit : public QObject {
  Q_OBJECT

 public:
  // Creates the bridge and the program's application-wide objects.
  explicit ViewEdit(MainWindow& window);
  ~ViewEdit() override;

  // The start-up once the main window exists: workbook, engine, resource
  // folders, zoom table, windows, then form "ID".
  void awakeFromNib(const std::string& configDir);

  // ---- choosing and loading pages
  void loadForm(const std::string& form, int copy = 0, int page = 0);
  // Loads a form the filer asked for by name; once shown it takes the
  // focus, at its first field.
  void loadFormFocused(const std::string& form, int copy = 0, int page = 0);
  // The form shown takes the focus at its first field.
  void focusForm();
  void loadUrl(const std::string& path);
  void loadID();
  std::string idFormName(const std::string& form, int page = 0) const;

  // ---- the page shown
  void restoreValue();
  // The head's form number, as the filer's jurisdiction numbers the form.
  void showFormNumber();
  void showField(const std::string& form, const std::string& field, int colour);
  void setNamedSpan(const std::string& block);
  void clearSpan();
  void scrollToTD(const std::string& block);
  void scrollToField(const std::string& field);
  void setFocus();
  void bringToFront();
  // Runs a menu command (by its key or from the menu): the command commits
  // the entry and so takes the focus out of the page; the field it was
  // started in gets the focus back once the window is in front again,
  // which, for a command that opens a window of its own, is when that
  // window goes.
  void runKeepingFocus(const std::function<void()>& command);
  // The main window has come to the front again.
  void windowActivated();
  // Calls a function of the page's shared script with its arguments.
  void callPage(const char* function, const QVariantList& args);
  EditForward& editForward() { return *editForward_; }
  // Shows the help name and sources of a field (double click on its input).
  void showFieldInfo(FieldData& field);
  // F1: the help page of the line being filled in, or a message saying it has none.
  void showHelpOfFocusedField();
  // The help of a line: its help page at the line's own section, the window
  // titled by the line; a message when the line has no page.
  void showLineHelp(const FieldData& field);
  // The help of the field last double-clicked (the source sheet's "Help"),
  // and whether it has a page.
  void showLineHelpOfShownField();
  bool shownFieldHasHelp() const { return shownFieldHelp_.has_value(); }
  // Shows the re-filing change list in the same sheet.
  void showChangeList();
  // Goes to a source or a change-list row: switches returns when it lies in
  // the other one, takes its form into use, loads its page and highlights it.
  void jumpTo(const JumpTarget& target);
  // Shows a page of the help folder, or a page made at run time, as text.
  void showHelpPage(const std::string& path);
  SourceSheet& sourceSheet();
  // The interview page beside the editor shows the return as it now is.
  void refreshInterview();

  // ---- the navigator beside the editor (set by the main window)
  void setNavigator(ViewNavigate* navigator) { navigator_ = navigator; }
  ViewNavigate* navigator() const { return navigator_; }

  // ---- zoom
  void readZoomRate();
  int zoomIndex(const std::string& formName) const { return zoom_.zoomIndex(formName); }
  void setScrRate();
  void setScrRate1(int steps);
  // The page is shown this much smaller than its zoom (at most 1) so that
  // it fits the room the window has for it.
  void setFitRate(double rate);
  void setPrtRate() {}
  int currZoomRate() const { return currZoomRate_; }
  ZoomTable& zoomTable() { return zoom_; }

  // ---- page tabs
  void leftPageButton_Click();
  void rightPageButton_Click();
  void tabPage_Click(int segment);

  // ---- wait panel
  void showViewWait(const std::string& message);
  void hideViewWait();

  // ---- the return's file and summary
  void markUnsaved();
  // The summary chart reads its totals again and redraws when one changed.
  void chartSetValues();

  // ---- what is shown (for the window and the tests)
  int currPageIndex() const { return currPageIndex_; }
  int pageBase() const { return pageBase_; }
  QWebEngineView& view();
  const std::string& formDir() const { return formDir_; }
  const std::string& installDir() const { return installDir_; }
  const std::string& helpDir() const { return helpDir_; }
  const std::string& stepDir() const { return stepDir_; }

  // Pending highlights, carried out after the next load of `formDelay`.
  bool showBlockDelay = false;
  bool showFieldDelay = false;
  std::string formDelay, blockDelay, fieldDelay;
  int colorDelay = 1;

  // The download's windows and its desk, made when first needed.
  TaxDataWindows& taxData();

 signals:
  // A page has loaded and been filled: the window is ready for entry.
  void pageShown(const QString& pageName);

 private:
  void openLineHelp(const LineHelpPlace& place, const std::string& title);
  void init_windows();
  void initWindows();
  void loadPageFile(const std::string& path);
  void onLoadFinished(bool ok);
  void pageInitDone(const QVariant& result, const QString& pageName);
  void drawPageTabs();
  void relabelTabs();
  // The notes sheet of the copy shown, for the forms whose notes are shown.
  void showAFRMessage();
  void applyZoom(int steps);
  FormData* shownCopy() const;
  int shownPageCount() const;

  MainWindow& window_;
  EditForward* editForward_;
  QWebEngineProfile* profile_;
  FormPage* page_;
  QWebChannel* channel_;
  QDialog* alertPanel_ = nullptr;
  ViewNavigate* navigator_ = nullptr;
  SourceSheet* sourceSheet_ = nullptr;

  // Application-wide objects that live from start-up to exit.
  std::unique_ptr<PDF417> encoder_;
  std::unique_ptr<TaxDataWindows> taxData_;
  std::string externalAddress_;

  std::string installDir_, formDir_, helpDir_, stepDir_, interviewDir_, printDir_;
  // Where the help of the field last double-clicked opens, and its title.
  std::optional<LineHelpPlace> shownFieldHelp_;
  // The field a command was started in, on the page of that load.
  struct FocusReturn {
    std::string field;
    int loadSerial = 0;
  };
  std::optional<FocusReturn> focusReturn_;
  void giveFocusBack();
  std::string shownFieldTitle_;

  ZoomTable zoom_;
  int currZoomRate_ = 0;
  double fitRate_ = 1.0;
  // Tells the window how wide the page shown is at its least.
  void measurePageWidth();
  int currPageIndex_ = 1;
  int pageBase_ = 0;
  bool freezePageBase_ = false;
  int loadSerial_ = 0;
  // The load whose page takes the focus at its first field once shown.
  int focusFirstOnLoad_ = -1;
  // The field that had the focus when the page shown was loaded again (a
  // choice that shows another page of the same copy): it takes it back.
  std::string keepFocus_;
  // The form and copy of the page last shown.
  std::string shownForm_;
  int shownCopyIndex_ = -1;
};

}  // namespace ledger
