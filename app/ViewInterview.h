#pragma once
// The interview pane of the main window: a title row with the section tab
// and the collapse and restore buttons, above the web view that shows the
// interview pages. What the pane loads and fills, and what the page's clicks
// do, is worked out in app/core/InterviewPane; this class draws it and is its
// window side. The bridge "InterviewForward" is bound only to the program's
// own interview pages: any other address opens in the system browser or is
// refused.

#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "app/core/InterviewPane.h"

class QButtonGroup;
class QLabel;
class QToolButton;
class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;

namespace ledger {

class InterviewForward;
class InterviewPage;
class MainWindow;

class ViewInterview : public QWidget, public interview::PaneHost {
  Q_OBJECT

 public:
  static constexpr int kSections = 6;

  explicit ViewInterview(MainWindow& window, QWidget* parent = nullptr);
  ~ViewInterview() override;

  // The resources are known once the editor has started.
  void setInterviewDir(const std::string& dir);
  interview::Controller& controller() { return *controller_; }
  InterviewForward& interviewForward() { return *forward_; }

  // ---- the main window's actions
  void cmbUp_Click();    // collapse the pane to its title row
  void cmbDown_Click();  // restore it
  void tbsInterview_Click(int segment);
  bool collapsed() const;
  // Fills the page shown again for the return as it now is, leaving the
  // editor as it is (after the editor or the navigator changed the return).
  void refreshQuietly();
  // Pages filled so far (tests wait on it).
  int fills() const { return fills_; }

  QWebEngineView* viewInterview = nullptr;
  QLabel* lblTitle = nullptr;
  QToolButton* cmbUp = nullptr;
  QToolButton* cmbDown = nullptr;
  QButtonGroup* tbsInterview = nullptr;
  std::array<QToolButton*, kSections> segments{};

  // ---- PaneHost
  void showPage(const std::string& pageName, const std::string& path) override;
  void reloadPage() override;
  void historyBack() override;
  void hidePopups() override;
  void registerEventHandler() override;
  void snapshot(std::function<void(const std::vector<interview::MarkedElement>&)> done) override;
  void applyPatch(const std::vector<interview::PatchItem>& patch) override;
  int selectedSection() const override;
  void selectSection(int segment) override;
  void loadForm(const std::string& form, int copy, int page) override;
  void setNamedSpan(const std::string& block) override;
  void armBlock(const std::string& form, const std::string& block) override;
  std::string editorPageName() const override;
  int currPageIndex() const override;
  void setCurrPageIndex(int page) override;
  void refocusRefused() override;
  void navigatorShowReturn(int item) override;
  bool quickJumpShowed() const override;
  void quickJumpReload() override;
  void quickJumpOpen() override;

 signals:
  // An interview page has loaded and been filled.
  void pageFilled(const QString& pageName);

 private:
  void onLoadFinished(bool ok);
  void callPage(const QString& script);

  MainWindow& window_;
  std::unique_ptr<interview::Controller> controller_;
  InterviewForward* forward_;
  QWebEngineProfile* profile_;
  InterviewPage* page_;
  QWebChannel* channel_;
  std::string interviewDir_;
  std::string loading_;  // the page name of the load under way
  std::string filled_;   // the page name last filled
  // Whether the pane held the focus when the load under way began: a page
  // reached from the pane takes it on, however the view's own widgets came
  // and went while the page loaded.
  bool focusedAtLoad_ = false;
  int serial_ = 0;
  int fills_ = 0;
};

}  // namespace ledger
