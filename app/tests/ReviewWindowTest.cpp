// The review window on the real main window: the menu command, the rows,
// ticks, the jump to a field and Done.
#include "app/tests/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/ViewReview.h"
#include "efile/core/DocumentBuilder.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewRun.h"

namespace ledger::testing {
namespace {

class ReviewWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The window shows the chains' findings; what the filing document
    // lacks is listed by the filing-field pass, tested with the document.
    review::setFilingFieldPass({});
    review::resetReview();
    review::setClock([] { return std::int64_t{1584273600}; });  // 2020-03-15
    reviewWindow = std::make_unique<ViewReview>(*window);
    // What the review command asks of form ID before it starts.
    setFieldValue("X", "single", "ID");
    setFieldValue("1980", "DOB_year", "ID");
    setFieldValue("4", "DOB_month", "ID");
    setFieldValue("2", "DOB_day", "ID");
    setFieldValue("ON", "dec31_province", "ID");
    engine().currProvince = "ON";
    // The questions every return answers.
    setFieldValue("X", "noRefundCarry", "APPENDIX");
    setFieldValue("X", "noIncome", "APPENDIX");
    setFieldValue("X", "foreign_property_no", "ID");
    for (const char* q : {"q1_no", "q2_no", "q3_no"}) setFieldValue("X", q, "S6");
  }
  void TearDown() override {
    reviewWindow.reset();
    review::setClock({});
    review::resetReview();
    netfile::installFilingFieldPass();
    WindowTest::TearDown();
  }
  QString cell(int row, int column) { return reviewWindow->table->item(row, column)->text(); }

  std::unique_ptr<ViewReview> reviewWindow;
};

TEST_F(ReviewWindowTest, TheReviewCommandListsTheFindingsAndJumpsToTheirFields) {
  // A name with markup: rows show it as it was typed.
  setFieldValue("<b>pat</b>@example.com", "email_address", "ID");
  setFieldValue("091234567", "SIN", "ID");
  reviewWindow->reviewCommand->trigger();
  ASSERT_TRUE(waitFor([&] { return reviewWindow->isVisible(); }));
  QTableWidget& table = *reviewWindow->table;
  ASSERT_EQ(table.rowCount(), 3);
  // The SIN's prefix sends the return by mail: a notice to read and tick,
  // listed with the Review rows after the Error the filer must mend.
  EXPECT_EQ(cell(0, 1).trimmed(), "Error");
  EXPECT_EQ(cell(1, 1).trimmed(), "Review");
  EXPECT_EQ(cell(2, 1).trimmed(), "Review");
  EXPECT_EQ(cell(0, 2), "The confirmation email does not match your email address.");
  EXPECT_TRUE(cell(1, 2).startsWith("First two digits of SIN are 09")) << cell(1, 2).toStdString();
  EXPECT_EQ(cell(0, 0), "2");
  EXPECT_TRUE(reviewWindow->text1->toPlainText().startsWith("Error:  1      Review:  2"));
  EXPECT_FALSE(reviewWindow->cmdRefresh->isEnabled());
  waitFor([] { return false; }, 300);
  ASSERT_TRUE(saveArtifact(*reviewWindow, "review-window.png"));

  // Selecting a row shows its whole text.
  emit table.cellClicked(2, 2);
  EXPECT_TRUE(reviewWindow->text1->toPlainText().startsWith("NETFILE now accepts"));

  // Ticking the Review row remembers it; an Error row refuses its tick.
  table.item(2, 0)->setCheckState(Qt::Checked);
  EXPECT_EQ(engine().current().reviewedList.size(), 1u);
  table.item(0, 0)->setCheckState(Qt::Checked);
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), review::kErrorTickRefused);
  EXPECT_EQ(table.item(0, 0)->checkState(), Qt::Unchecked);

  // A double click takes the editor to the field.
  const std::size_t loaded = shown.size();
  edit().loadForm("T1");
  ASSERT_TRUE(waitFor([&] { return shown.size() > loaded; }));
  const std::size_t before = shown.size();
  emit table.cellDoubleClicked(1, 2);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "the form never loaded";
  EXPECT_EQ(engine().currForm, "ID");

  // Done with Errors left keeps the return from filing.
  reviewWindow->cmdDone->click();
  EXPECT_FALSE(reviewWindow->isVisible());
  EXPECT_FALSE(engine().current().reviewDone);
  EXPECT_FALSE(engine().current().barcodeReviewDone);
}

// The window under a keyboard user's hands: Tab leaves the table for the
// text area and the buttons (and Shift+Tab and Ctrl+Tab too), the arrows
// show each row's text, Return, Enter, Space and F2 jump to the row's
// field, Space on the tick box ticks it, Return on Done is Done, and Escape
// and Ctrl+W close the window.
TEST_F(ReviewWindowTest, TheReviewIsUsableWithTheKeyboardAlone) {
  setFieldValue("<b>pat</b>@example.com", "email_address", "ID");
  setFieldValue("091234567", "SIN", "ID");
  const auto open = [&] {
    reviewWindow->reviewCommand->trigger();
    ASSERT_TRUE(waitFor([&] { return reviewWindow->isVisible(); }));
    reviewWindow->activateWindow();
    QApplication::setActiveWindow(reviewWindow.get());
    reviewWindow->table->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return reviewWindow->table->hasFocus(); }));
  };
  open();
  QTableWidget& table = *reviewWindow->table;
  ASSERT_EQ(table.rowCount(), 3);
  const QString summary = reviewWindow->text1->toPlainText();
  EXPECT_TRUE(summary.startsWith("Error:  1      Review:  2"));
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  };
  // The focus coming in leaves the summary; the arrows show each row.
  table.setCurrentCell(0, 2);
  EXPECT_EQ(reviewWindow->text1->toPlainText(), summary);
  press(Qt::Key_Down);
  EXPECT_EQ(table.currentRow(), 1);
  EXPECT_EQ(reviewWindow->text1->toPlainText().toStdString(), review::reviewList().rows[1].text);
  press(Qt::Key_Down);
  EXPECT_TRUE(reviewWindow->text1->toPlainText().startsWith("NETFILE now accepts"));

  // Tab and Ctrl+Tab walk out of the table to the text area and Done (Refresh is off).
  for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    table.setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (int k = 0; k < 4; ++k) {
      press(Qt::Key_Tab, mods);
      reached.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(reached[0], reviewWindow->text1) << "modifiers " << mods;
    EXPECT_NE(std::find(reached.begin(), reached.end(), reviewWindow->cmdDone), reached.end()) << "modifiers " << mods;
  }
  table.setFocus(Qt::TabFocusReason);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), &table) << "Shift+Tab stayed in the table";

  // Space on the tick box ticks it; the row's text stays where it is.
  table.setFocus(Qt::TabFocusReason);
  table.setCurrentCell(2, 0);
  press(Qt::Key_Space);
  EXPECT_EQ(table.item(2, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(engine().current().reviewedList.size(), 1u);

  // Each jump key takes the editor to the row's field (on form ID).
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F2}) {
    const std::size_t loaded = shown.size();
    edit().loadForm("T1");
    ASSERT_TRUE(waitFor([&] { return shown.size() > loaded && edit().editForward().isReady(); }));
    reviewWindow->activateWindow();
    QApplication::setActiveWindow(reviewWindow.get());
    table.setFocus(Qt::TabFocusReason);
    table.setCurrentCell(1, 2);
    const std::size_t before = shown.size();
    press(key);
    ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "key " << key << " jumped nowhere";
    EXPECT_EQ(engine().currForm, "ID") << "key " << key;
  }

  // Escape and Ctrl+W close the window, without marking the review done.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    open();
    QTest::keySequence(QApplication::focusWidget(), key);
    EXPECT_TRUE(waitFor([&] { return !reviewWindow->isVisible(); })) << key.toString().toStdString() << " left it open";
  }
  EXPECT_FALSE(engine().current().reviewDone);

  // The Errors mended and every row ticked by Space, Return on Done marks
  // the return reviewed, which the barcode and the filing wait for.
  setFieldValue("", "email_address", "ID");
  setFieldValue("046454286", "SIN", "ID");
  open();
  ASSERT_GT(table.rowCount(), 0);
  for (int r = 0; r < table.rowCount(); ++r) {
    ASSERT_NE(cell(r, 1).trimmed(), "Error") << cell(r, 2).toStdString();
    if (table.item(r, 0)->checkState() == Qt::Checked) continue;
    table.setCurrentCell(r, 0);
    press(Qt::Key_Space);
    EXPECT_EQ(table.item(r, 0)->checkState(), Qt::Checked) << "row " << r;
  }
  reviewWindow->cmdDone->setFocus(Qt::TabFocusReason);
  press(Qt::Key_Return);
  EXPECT_TRUE(waitFor([&] { return !reviewWindow->isVisible(); })) << "Return on Done did nothing";
  EXPECT_TRUE(engine().current().reviewDone);
  EXPECT_TRUE(engine().current().barcodeReviewDone);
}

// What a screen reader reads: the list of findings and the text area
// below it have names.
TEST_F(ReviewWindowTest, TheReviewsTableAndTextAreaHaveNamesAScreenReaderReads) {
  for (QWidget* part : std::initializer_list<QWidget*>{reviewWindow->table, reviewWindow->text1}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << part->metaObject()->className();
  }
}

TEST_F(ReviewWindowTest, ACompleteReturnIsDoneAfterItsReviewItemsAreTicked) {
  setFieldValue("X", "NoPriorYear", "APPENDIX");
  reviewWindow->reviewCommand->trigger();
  ASSERT_TRUE(waitFor([&] { return reviewWindow->isVisible(); }));
  for (int r = 0; r < reviewWindow->table->rowCount(); ++r) ADD_FAILURE() << cell(r, 2).toStdString();
  EXPECT_EQ(reviewWindow->table->rowCount(), 0);
  EXPECT_TRUE(reviewWindow->text1->toPlainText().endsWith(
      "You can then proceed to send your tax return directly to CRA."));
  reviewWindow->cmdDone->click();
  EXPECT_TRUE(engine().current().reviewDone);
  EXPECT_TRUE(engine().current().barcodeReviewDone);
}

// A first return, the benefit's questions never answered: earning 60,000 it
// is past the benefit and not asked them; earning 8,000 it can have it, and
// the Error's row opens Schedule 6 at the first question.
TEST_F(ReviewWindowTest, TheBenefitsQuestionsAreAskedOnlyOfAReturnThatCanHaveIt) {
  setFieldValue("X", "NoPriorYear", "APPENDIX");
  for (const char* q : {"q1_no", "q2_no", "q3_no"}) setFieldValue("", q, "S6");
  setFieldValue("", "noIncome", "APPENDIX");
  setFieldValue("ON", "province", "T4");
  setFieldValue("60000", "box14", "T4");
  reviewWindow->reviewCommand->trigger();
  ASSERT_TRUE(waitFor([&] { return reviewWindow->isVisible(); }));
  for (int r = 0; r < reviewWindow->table->rowCount(); ++r) ADD_FAILURE() << cell(r, 2).toStdString();
  reviewWindow->cmdDone->click();
  EXPECT_TRUE(engine().current().reviewDone);

  setFieldValue("8000", "box14", "T4");
  reviewWindow->reviewCommand->trigger();
  ASSERT_TRUE(waitFor([&] { return reviewWindow->isVisible(); }));
  QTableWidget& table = *reviewWindow->table;
  ASSERT_EQ(table.rowCount(), 1);
  EXPECT_EQ(cell(0, 1).trimmed(), "Error");
  EXPECT_EQ(cell(0, 2), "Please answer the questions on S6 to determine your eligibility of WITB.");
  const std::size_t loaded = shown.size();
  edit().loadForm("T1");
  ASSERT_TRUE(waitFor([&] { return shown.size() > loaded; }));
  const std::size_t before = shown.size();
  emit table.cellDoubleClicked(0, 2);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "the form never loaded";
  EXPECT_EQ(engine().currForm, "S6");
  reviewWindow->cmdDone->click();
  EXPECT_FALSE(engine().current().reviewDone);
}

}  // namespace
}  // namespace ledger::testing
