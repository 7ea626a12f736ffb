// The real window under the offscreen platform: start-up, the identification
// form, entry through the pages and its recalculation, a refused entry.
#include <QTest>
#include "app/ViewHelp.h"
#include "app/tests/WindowFixture.h"
#include "engine/model/FieldAccess.h"

namespace ledger::testing {
namespace {

TEST_F(WindowTest, StartsOnTheIdentificationFormOfANewReturn) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Ledgerline 2019 - newtaxfile.X19");
  EXPECT_EQ(shown.front(), "ID.htm");
  EXPECT_EQ(engine().currForm, "ID");
  EXPECT_EQ(edit().currPageIndex(), 1);
  EXPECT_TRUE(engine().initDone);
  EXPECT_EQ(engine().taxpayers.size(), 2u);
  EXPECT_EQ(window->lblPage->text().toStdString(), "ID");
  EXPECT_TRUE(edit().editForward().validation);
  // Every input of the page is one of the form's fields, filled from it.
  EXPECT_FALSE(logged("Can't find field"));
  EXPECT_GT(js("document.querySelectorAll('input[name]').length").toInt(), 10);
  screenshot("ID.png");
}

TEST_F(WindowTest, EmploymentIncomeTypedOnASlipRecalculatesTheT1) {
  // Employment income comes from the T4 slips: line 10100 is their box 14.
  show("T4");
  EXPECT_EQ(shown.back(), "T4.htm");
  EXPECT_EQ(window->lblPage->text().toStdString(), "T4 (1)");
  type("box14", "52345.67");
  ASSERT_TRUE(waitFor([&] { return pageValue("box14") == "52,345.67"; }))
      << "box 14 shows " << pageValue("box14").toStdString();
  EXPECT_FALSE(thisWorkBook().saved);

  show("T1");
  EXPECT_EQ(shown.back(), "T1.htm");
  EXPECT_EQ(window->lblPage->text().toStdString(), "T1");
  // Both lines are calculated: locked on the page, with what they read.
  EXPECT_TRUE(js("document.getElementsByName('line10100')[0].readOnly").toBool());
  EXPECT_TRUE(js("document.getElementsByName('line15000')[0].readOnly").toBool());
  EXPECT_EQ(pageValue("line10100").toStdString(), "52,345.67");
  // Total income: employment income 52,345.67 and nothing else.
  EXPECT_EQ(pageValue("line15000").toStdString(), "52,345.67");
  screenshot("T1-page1.png");
}

TEST_F(WindowTest, AnEntryOnTheT1PageRecalculatesTotalIncomeAtOnce) {
  show("T4");
  type("box14", "40000");
  ASSERT_TRUE(waitFor([&] { return pageValue("box14") == "40,000.00"; }));
  show("T1");
  // Line 12800, taxable support payments, is typed on the T1 itself.
  ASSERT_FALSE(js("document.getElementsByName('line12800')[0].readOnly").toBool());
  type("line12800", "2500");
  // 40,000.00 + 2,500.00 = 42,500.00
  ASSERT_TRUE(waitFor([&] { return pageValue("line15000") == "42,500.00"; }))
      << "line 15000 shows " << pageValue("line15000").toStdString();
  EXPECT_EQ(pageValue("line12800").toStdString(), "2,500.00");
}

TEST_F(WindowTest, RefusedEntryShowsItsMessageAndKeepsTheField) {
  show("T1");
  type("line12800", "12abc");
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); })) << "no message for a bad amount";
  EXPECT_FALSE(edit().editForward().validation);
  EXPECT_EQ(edit().editForward().currValidField, "line12800");
  EXPECT_TRUE(engine().validationError);
  EXPECT_EQ(getFieldValue("line12800", "T1").num(), 0.0);
  // The focus comes back to the refused input.
  ASSERT_TRUE(waitFor([&] {
    return js("document.activeElement && document.activeElement.name").toString() == "line12800";
  }));
  // While the refusal stands, committing the entry is refused again.
  const std::size_t shownAlerts = alerts.size();
  EXPECT_FALSE(validateField1());
  EXPECT_GT(alerts.size(), shownAlerts);
  // Only that one message: the page's own blur that follows is not a second entry.
  waitFor([] { return false; }, 300);
  EXPECT_EQ(alerts.size(), shownAlerts + 1);
  ASSERT_TRUE(waitFor([&] {
    return js("document.activeElement && document.activeElement.name").toString() == "line12800";
  }));

  // Correcting it restores the normal state and recalculates.
  type("line12800", "1000");
  ASSERT_TRUE(waitFor([&] { return pageValue("line15000") == "1,000.00"; }));
  EXPECT_TRUE(edit().editForward().validation);
  EXPECT_TRUE(edit().editForward().currValidField.empty());
}

// The refresh after an entry can land after the user has moved on and
// started typing in the next input: that text is neither wiped nor lost.
TEST_F(WindowTest, TypingInTheNextInputSurvivesTheRefresh) {
  show("T1");
  js(R"((function () {
    var first = document.getElementsByName('line12800')[0];
    first.focus(); first.value = '2500'; first.dispatchEvent(new Event('input'));
    var next = document.getElementsByName('line12799')[0];
    next.focus(); next.value = '300'; next.dispatchEvent(new Event('input'));
  })())");
  ASSERT_TRUE(waitFor([&] { return pageValue("line12800") == "2,500.00"; }));
  EXPECT_EQ(pageValue("line12799").toStdString(), "300");
  js("document.getElementsByName('line12799')[0].blur()");
  ASSERT_TRUE(waitFor([&] { return getFieldValue("line12799", "T1").num() == 300.0; }))
      << "line 12900 holds " << getFieldValue("line12799", "T1").text();
  ASSERT_TRUE(waitFor([&] { return pageValue("line12799") == "300.00"; }));
}

TEST_F(WindowTest, CommittingAnEntryDoesNotWaitOnThePage) {
  show("T1");
  // Typed but not left: the bridge has the edit and commits it at once.
  js(R"((function () {
    var e = document.getElementsByName('line12800')[0];
    e.focus(); e.value = '700'; e.dispatchEvent(new Event('input'));
  })())");
  ASSERT_TRUE(waitFor([&] { return edit().editForward().hasPendingEntry(); }));
  EXPECT_TRUE(validateField1());
  EXPECT_DOUBLE_EQ(getFieldValue("line15000", "T1").num(), 700.0);
  // The blur the page sends afterwards does not apply the entry twice.
  waitFor([] { return false; }, 300);
  EXPECT_DOUBLE_EQ(getFieldValue("line12800", "T1").num(), 700.0);
}

TEST_F(WindowTest, AChangeToAFiledReturnStampsItsAmendedDate) {
  setFieldValue("2020-03-02", "returnNetfiled", "ID", "0", "0");
  ASSERT_FALSE(getFieldValue("returnNetfiled", "ID").text().empty());
  thisWorkBook().saved = true;
  show("T1");
  // Leaving the input as it was shown changes nothing.
  type("line12800", "");
  waitFor([] { return false; }, 300);
  EXPECT_TRUE(getFieldValue("returnAmended", "ID").text().empty());
  EXPECT_TRUE(thisWorkBook().saved);

  type("line12800", "1000");
  ASSERT_TRUE(waitFor([&] { return pageValue("line12800") == "1,000.00"; }));
  EXPECT_EQ(getFieldValue("returnAmended", "ID").text(), todayEST().text());
  EXPECT_FALSE(thisWorkBook().saved);
}

TEST_F(WindowTest, ClosingTheWindowAsksToSaveAndCancelKeepsItOpen) {
  EXPECT_TRUE(window->close());  // nothing to save
  window->show();
  show("T1");
  type("line12800", "250");
  ASSERT_TRUE(waitFor([&] { return pageValue("line12800") == "250.00"; }));
  answerWith = QMessageBox::Cancel;
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back(),
            "Do you want to save the changes you made to newtaxfile.X19?\n\n"
            "(You will need the .X19 file to review the tax return.)");
  answerWith = QMessageBox::No;  // give the changes up
  EXPECT_TRUE(window->close());
}

TEST_F(WindowTest, AlertsShowTheirButtonsAndALiteralPercentSign) {
  answerWith = QMessageBox::No;
  EXPECT_EQ(platform.alert(" ", "Claim 50%% of the amount?", AlertButtons::YesNo), AlertAnswer::No);
  EXPECT_EQ(alerts.back(), "Claim 50% of the amount?");
  answerWith = QMessageBox::Cancel;
  EXPECT_EQ(platform.alert(" ", "Save?", AlertButtons::YesNoCancel), AlertAnswer::Cancel);
  answerWith = QMessageBox::NoButton;
  EXPECT_EQ(platform.alert(" ", "Done.", AlertButtons::Ok), AlertAnswer::Ok);
  // A question whose Yes loses something answers No by default.
  EXPECT_EQ(platform.alert(" ", "T4 (2) will be permanently deleted.", AlertButtons::YesNoDefaultNo),
            AlertAnswer::No);
  // So does the close question whose Yes writes over another copy's save,
  // which keeps its Cancel.
  EXPECT_EQ(platform.alert(" ", "t.X19 has been changed on the disk since you saved it here.",
                           AlertButtons::YesNoCancelDefaultNo),
            AlertAnswer::No);
  answerWith = QMessageBox::Cancel;
  EXPECT_EQ(platform.alert(" ", "t.X19 has been changed on the disk since you saved it here.",
                           AlertButtons::YesNoCancelDefaultNo),
            AlertAnswer::Cancel);
  answerWith = QMessageBox::NoButton;
  EXPECT_EQ(alertTitles.back(), "Ledgerline 2019") << "an alert names the program";
  EXPECT_EQ(alertIcons.back(), QMessageBox::Question);
  EXPECT_EQ(platform.alert(" ", "Done.", AlertButtons::Ok), AlertAnswer::Ok);
  EXPECT_EQ(alertIcons.back(), QMessageBox::Information);
}

// Tab walks the lines a person fills: a locked, calculated line is no stop.
TEST_F(WindowTest, TabStopsOnlyOnTheFieldsAPersonFills) {
  identify();
  show("T1", 1);
  ASSERT_TRUE(waitFor([&] { return js("document.querySelectorAll('input[readonly]').length").toInt() > 0; }))
      << "the page has no locked line to pass over";
  ASSERT_TRUE(js(R"((function () {
    var inputs = document.querySelectorAll('input[type=text]:not([readonly])');
    if (!inputs.length) return false;
    inputs[0].focus();
    return document.activeElement === inputs[0];
  })())").toBool());
  const auto where = [&] {
    return js("document.activeElement ? document.activeElement.tagName + ':' + "
              "document.activeElement.readOnly + ':' + document.activeElement.name : ''")
        .toString();
  };
  int stops = 0;
  QString at = where();
  for (int k = 0; k < 12; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The page moves the focus in its own time: wait for it to leave.
    QString next;
    if (!waitFor([&] { return (next = where()) != at; }, 3000)) break;  // Tab has left the page
    at = next;
    if (!at.startsWith("INPUT")) continue;
    ++stops;
    EXPECT_FALSE(at.contains(":true:")) << "Tab stopped on locked " << at.toStdString();
  }
  // The page's open lines after the first are all reached (or the first few).
  const int open = js("document.querySelectorAll('input[type=text]:not([readonly])').length").toInt();
  EXPECT_GE(stops, std::min(open - 1, 3));
}

// F1 answers for the line being filled in: its help page, or a message; never nothing.
TEST_F(WindowTest, F1AnswersForTheLineBeingFilledIn) {
  identify();
  show("T1", 1);
  const std::string line = js(R"((function () {
    var e = document.querySelector('input[type=text]:not([readonly])');
    e.focus();
    return e.name;
  })())").toString().toStdString();
  ASSERT_FALSE(line.empty());
  ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName == line; })) << line;
  std::size_t asked = alerts.size();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  ASSERT_TRUE(waitFor([&] { return alerts.size() > asked; })) << "F1 on a line said nothing";
  // No help page ships for this line: the message says so.
  EXPECT_EQ(alerts.back(), "There is no help page for this line.");
  // On a page where no line was chosen yet, F1 says what to do.
  edit().editForward().focusedName.clear();
  asked = alerts.size();
  window->viewEdit().showHelpOfFocusedField();
  ASSERT_EQ(alerts.size(), asked + 1);
  EXPECT_EQ(alerts.back(), "Click in a line of the form first, then press F1 for its help.");
}

// F1 in a line that has a help page shows that line's page, whether the line
// is typed in or worked out: one press, one page, and no alert (a calculated
// line left as it shows is no entry to refuse). A page several lines share
// opens at the pressed line's own section, marked, and the window names that
// line, not the first line of the page.
TEST_F(WindowTest, F1OpensTheHelpPageOfTheLineItIsPressedIn) {
  identify();
  struct Case {
    const char* line;
    const char* title;  // what the help window is titled by
    bool scrolled;      // the line's section lies below the page's first screen
  };
  const Case cases[] = {
      {"line10100", "T1: 10100 Employment income", false},  // worked out from the T4 slips
      {"line12000", "T1: 12000 Taxable amount of dividends", false},
      {"line30000", "T1: 30000 Basic personal amount", false},
      // The third and sixth sections of the employment income page.
      {"line10400", "T1: 10400 Other employment income", true},
      {"line22200", "T1: 22200 Deduction for CPP or QPP contributions on self-employment", true},
      // The last section of the employment insurance page.
      {"line45000", "T1: 45000 Employment insurance overpayment", false},
  };
  for (const Case& c : cases) {
    FieldData* f = findField(c.line, "T1");
    ASSERT_NE(f, nullptr) << c.line;
    const std::string anchor(helpFileOf(f).str());
    ASSERT_FALSE(anchor.empty()) << c.line << " names no help page";
    show("T1", pageNumOf(f));
    ASSERT_TRUE(js(QStringLiteral("(function () { var e = document.getElementsByName('%1')[0];"
                                  " if (!e) return false; e.focus(); return true; })()")
                       .arg(c.line))
                    .toBool())
        << c.line << " is not on page " << pageNumOf(f);
    ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName == c.line; })) << c.line;
    ViewHelp& help = window->viewHelp();
    const std::size_t asked = alerts.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The page is loaded and its section for the line is the one marked.
    ASSERT_TRUE(waitFor([&] {
      return help.wbHelpBrowser->url().fragment() == c.line && helpPage(help, "document.readyState") == "complete" &&
             helpPage(help, "(document.querySelector(':target') || {}).id") == c.line;
    })) << "F1 in " << c.line << " shows " << help.wbHelpBrowser->url().toString().toStdString();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.wbHelpBrowser->url().toLocalFile().endsWith(QString::fromStdString("/Pacewise/ref/" + anchor + ".htm")))
        << help.wbHelpBrowser->url().toString().toStdString();
    EXPECT_TRUE(help.windowTitle().startsWith(QString::fromUtf8(c.title)))
        << c.line << " shows " << help.windowTitle().toStdString();
    // The line's section is in view: at the top of the window, or, near the
    // end of a page, on its last screen.
    ASSERT_TRUE(waitFor([&] {
      const double top = helpPage(help, QStringLiteral("document.getElementById('%1').getBoundingClientRect().top").arg(c.line)).toDouble();
      const double height = helpPage(help, "window.innerHeight").toDouble();
      const double scrolled = helpPage(help, "window.scrollY").toDouble();
      return top >= -1 && top < height - 40 && (!c.scrolled || (scrolled > 0 && top < 40));
    })) << c.line << ": its section is not in view";
    // The focus went to the help window: the line's blur came and said nothing.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(alerts.size(), asked) << c.line << ": " << (alerts.empty() ? "" : alerts.back());
    EXPECT_TRUE(edit().editForward().validation);
    EXPECT_FALSE(engine().validationError);
    if (c.line == cases[0].line) ASSERT_TRUE(saveArtifact(help, "help-line10100.png"));
    if (std::string(c.line) == "line22200") ASSERT_TRUE(saveArtifact(help, "help-line22200.png"));
    help.hide();
    window->activateWindow();
  }
}

// The T1 page's head carries the number of the filer's own T1, as the
// printed return does: an Ontario resident files the 5006-R.
TEST_F(WindowTest, TheT1HeadShowsTheFormNumberOfTheFilersJurisdiction) {
  identify();
  struct Case {
    const char* province;
    const char* number;
  };
  for (const Case& c : {Case{"ON", "5006-R"}, Case{"BC", "5010-R"}, Case{"MB", "5015-R"}, Case{"AB", "5000-R"}}) {
    setFieldValue(c.province, "dec31_province", "ID");
    show("T1");
    ASSERT_TRUE(waitFor([&] { return js("document.querySelector('.form-head .form-number').textContent").toString() == c.number; }, 3000))
        << c.province << " shows " << js("document.querySelector('.form-head .form-number').textContent").toString().toStdString();
    if (c.province == std::string("ON")) screenshot("T1-head-ON.png");
    show("ID");
  }
}

TEST_F(WindowTest, PageTabsMoveBetweenThePagesOfAForm) {
  show("T1");
  EXPECT_TRUE(window->tabPage[0]->isChecked());
  EXPECT_TRUE(window->tabPage[1]->isVisible());
  const std::size_t before = shown.size();
  edit().tabPage_Click(1);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; }));
  EXPECT_EQ(shown.back(), "T1-2.htm");
  EXPECT_EQ(edit().currPageIndex(), 2);
  EXPECT_TRUE(window->tabPage[1]->isChecked());
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// T2125's fiscal period end stands in one row, year, month and day beside
// its label, as its start does: a filer sees "Fiscal period to" once, and a
// month typed there is the statement's month.
TEST_F(WindowTest, T2125ShowsEachDateOfItsFiscalPeriodInOneRow) {
  identify();
  show("T2125");
  EXPECT_EQ(js("Array.from(document.querySelectorAll('label')).filter(function (l) {"
               " return l.textContent === 'Fiscal period to'; }).length")
                .toInt(),
            1);
  for (const char* date : {"fiscal_from", "fiscal_to"})
    EXPECT_EQ(js(QStringLiteral("Array.from(document.getElementsByName('%1_year')[0].closest('tr')"
                                ".querySelectorAll('input')).map(function (e) { return e.name; }).join(' ')")
                     .arg(date))
                  .toString()
                  .toStdString(),
              std::string(date) + "_year " + date + "_month " + date + "_day");
  type("fiscal_to_month", "6");
  ASSERT_TRUE(waitFor([&] { return getFieldValue("fiscal_to_month", "T2125").num() == 6.0; }));
  js("document.getElementsByName('fiscal_to_year')[0].scrollIntoView({block: 'center'})");
  screenshot("T2125-fiscal-period.png");
}

}  // namespace
}  // namespace ledger::testing
