#pragma once
// The main window: the interview pane on top, then the page label, the page
// tabs with their arrows and the zoom box above the form editor's web view,
// and the status line.

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class QButtonGroup;
class QDockWidget;
class QKeyEvent;
class QVBoxLayout;
class QLabel;
class QSpinBox;
class QToolButton;
class QWebEngineView;

namespace ledger {

class AppDelegate;
class MainMenu;
class ViewHelp;
class ViewEdit;
class ViewInterview;
class ViewNavigate;
class ViewQuickJump;
class ViewChart;
class ViewRRSP;
class ViewPension;
class ViewMedical;
class ViewDonation;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kTabs = 5;

  MainWindow();
  ~MainWindow() override;

  ViewEdit& viewEdit() { return *viewEdit_; }
  ViewNavigate& viewNavigate() { return *viewNavigate_; }
  MainMenu& mainMenu() { return *mainMenu_; }
  ViewQuickJump& viewQuickJump() { return *viewQuickJump_; }
  ViewInterview& viewInterview() { return *viewInterview_; }
  AppDelegate& appDelegate() { return *appDelegate_; }
  // The summary chart beside the editor and the RRSP planner's sheet.
  ViewChart& viewChart() { return *viewChart_; }
  ViewRRSP& viewRRSP() { return *viewRRSP_; }
  ViewPension& viewPension() { return *viewPension_; }
  ViewMedical& viewMedical() { return *viewMedical_; }
  ViewDonation& viewDonation() { return *viewDonation_; }
  // The help window, made when first needed.
  ViewHelp& viewHelp();

  // The interview pane collapsed to its title row gives its room to the editor.
  void interviewCollapsed(bool collapsed);
  // The start-up's first interview page, once the editor knows the resources.
  void startInterview(const std::string& interviewDir);

  QWebEngineView* webView = nullptr;
  QLabel* lblPage = nullptr;
  QToolButton* pageArrowLeft = nullptr;
  QToolButton* pageArrowRight = nullptr;
  std::array<QToolButton*, kTabs> tabPage{};
  QButtonGroup* tabGroup = nullptr;
  QSpinBox* zoomBox = nullptr;

  // Shows the zoom steps in the zoom box without sending them back.
  void setScrZoom(int steps);
  // The page shown needs this many pixels of width at its zoom: the panels
  // beside the editor give up room down to a least width, and a page that
  // still has not room enough is made smaller to fit it.
  void fitPage(int pageWidth);

 protected:
  // Closing the window first commits the entry being edited (a refused one
  // keeps the window open), then asks to save unsaved changes.
  void closeEvent(QCloseEvent* event) override;
  // A window made small while an entry is refused comes back at once.
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The page being typed in would keep F1 as a key; it is the help key.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<ViewEdit> viewEdit_;
  ViewNavigate* viewNavigate_ = nullptr;
  MainMenu* mainMenu_ = nullptr;
  ViewQuickJump* viewQuickJump_ = nullptr;
  ViewInterview* viewInterview_ = nullptr;
  AppDelegate* appDelegate_ = nullptr;
  ViewHelp* viewHelp_ = nullptr;
  ViewChart* viewChart_ = nullptr;
  ViewRRSP* viewRRSP_ = nullptr;
  ViewPension* viewPension_ = nullptr;
  ViewMedical* viewMedical_ = nullptr;
  ViewDonation* viewDonation_ = nullptr;
  QWidget* editorPane_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  // The arrows on a page tab: open the tab they move to.
  bool pageTabKey(QToolButton* tab, QKeyEvent* key);
  // Makes room for the page (`fitPage`) once the window's layout settled.
  void roomForPage();
  void roomForPageLater();
  QDockWidget* navigatorDock_ = nullptr;
  int pageWidth_ = 0;
  bool roomPending_ = false;
};

}  // namespace ledger
