#pragma once
// The main window: the page label, the page tabs with their arrows and the
// zoom box above the form editor's web view, and the status line.

#include <QMainWindow>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QSpinBox;
class QToolButton;
class QWebEngineView;

namespace ledger {

class MainMenu;
class ViewEdit;
class ViewNavigate;
class ViewQuickJump;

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

  QWebEngineView* webView = nullptr;
  QLabel* lblPage = nullptr;
  QToolButton* pageArrowLeft = nullptr;
  QToolButton* pageArrowRight = nullptr;
  std::array<QToolButton*, kTabs> tabPage{};
  QButtonGroup* tabGroup = nullptr;
  QSpinBox* zoomBox = nullptr;

  // Shows the zoom steps in the zoom box without sending them back.
  void setScrZoom(int steps);

 protected:
  // Closing the window first commits the entry being edited (a refused one
  // keeps the window open), then asks to save unsaved changes.
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<ViewEdit> viewEdit_;
  ViewNavigate* viewNavigate_ = nullptr;
  MainMenu* mainMenu_ = nullptr;
  ViewQuickJump* viewQuickJump_ = nullptr;
};

}  // namespace ledger
