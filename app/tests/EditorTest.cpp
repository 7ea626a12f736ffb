// The form editor around its pages: which page file a form shows, the first
// use of a form, zoom, and the bridge kept to the program's own pages.
#include <QPointer>
#include <QSpinBox>
#include <QUrl>

#include <cmath>

#include "app/EditForward.h"
#include "app/ZoomTable.h"
#include "app/tests/WindowFixture.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using EditorTest = WindowTest;

// The first page has no number in its file name and later pages do. Where no page is laid out for
// the province, the plain file is shown: AB gets ID-2.htm where ON gets ID-2-ON.htm.
TEST_F(EditorTest, ProvinceOfResidenceChoosesThePageFile) {
  engine().currProvince = "ON";
  show("ID");
  EXPECT_EQ(shown.back(), "ID-ON.htm");
  show("ID", 2);
  EXPECT_EQ(shown.back(), "ID-2-ON.htm");
  engine().currProvince = "AB";
  show("ID", 2);
  EXPECT_EQ(shown.back(), "ID-2.htm");
  engine().currProvince = "SK";
  // The suffix need not be the province's code: SK turns page 5 of the T1 into the S14 file.
  show("T1", 5);
  EXPECT_EQ(shown.back(), "T1-5-S14.htm");
}

// An S5AMJ copy's pages follow its own jurisdiction: choosing another on the
// page shows the copy again with the page laid out for it.
TEST_F(EditorTest, AnS5AMJCopyShowsThePageOfTheJurisdictionChosen) {
  setFieldValue("MJ", "self_employ_province", "ID");
  show("S5AMJ");
  EXPECT_EQ(shown.back(), "S5AMJ.htm");
  // Setting a list's value from script raises no event, so the change event is sent by hand. The
  // count taken beforehand tells the page shown for this choice from the ones already in shown.
  const auto choose = [&](const char* code) {
    const std::size_t before = shown.size();
    js(QStringLiteral("var s = document.getElementsByName('part3_province')[0]; s.value = '%1';"
                      "s.dispatchEvent(new Event('change'));")
           .arg(code));
    return waitFor([&] { return shown.size() > before; });
  };
  ASSERT_TRUE(choose("PE"));
  EXPECT_EQ(shown.back(), "S5AMJ-PE.htm");
  EXPECT_EQ(getFieldValue("part3_province", "S5AMJ").text(), "PE");
  EXPECT_EQ(engine().currForm, "S5AMJ");
  ASSERT_TRUE(choose("NS"));
  // NS goes back to the file without a suffix, the same name as at the start, so the value on the
  // page is what proves the choice was kept.
  EXPECT_EQ(shown.back(), "S5AMJ.htm");
  EXPECT_EQ(pageValue("part3_province").toStdString(), "NS");
}

TEST_F(EditorTest, FirstUseOfAFormMarksItUsedAndALaterCopyShowsTheBlankPage) {
  formlist& catalogue = *engine().current().formList;
  const int t4 = catalogue.indexOf("T4");
  ASSERT_GE(t4, 0);
  ASSERT_FALSE(catalogue.getFormUsed(t4));
  // A second copy of a form never opened: the empty page, no label, no tabs.
  const std::size_t before = shown.size();
  // Copies count from 0, so this asks for the second one. The blank page must not mark the form
  // used; only showing copy 0 below does.
  edit().loadForm("T4", 1);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; }));
  EXPECT_EQ(shown.back(), "BLANK.htm");
  EXPECT_EQ(engine().currForm, "BLANK");
  EXPECT_TRUE(window->lblPage->text().isEmpty());
  EXPECT_FALSE(window->tabPage[0]->isVisible());
  EXPECT_FALSE(catalogue.getFormUsed(t4));

  show("T4");
  EXPECT_TRUE(catalogue.getFormUsed(t4));
  EXPECT_EQ(shown.back(), "T4.htm");
  // A copy beyond the last one shows copy 0.
  const std::size_t again = shown.size();
  edit().loadForm("T4", 5, 1);
  ASSERT_TRUE(waitFor([&] { return shown.size() > again; }));
  EXPECT_EQ(engine().currCopy, 0);
  // The label counts copies from 1, so copy 0 reads T4 (1).
  EXPECT_EQ(window->lblPage->text().toStdString(), "T4 (1)");
}

TEST_F(EditorTest, ZoomStepsOfAFormApplyToItsPagesOnly) {
  // Each row holds a form's name and two numbers, the first being the zoom steps on screen. ID has
  // no row and so shows at step 0.
  edit().zoomTable().readText("T1 2 0\r\nS2 -1 0\r\n");
  show("T1");
  EXPECT_EQ(edit().currZoomRate(), 2);
  EXPECT_NEAR(edit().view().zoomFactor(), 1.44, 1e-6);  // two steps of 1.2
  EXPECT_EQ(window->zoomBox->value(), 2);
  show("ID");
  EXPECT_EQ(edit().currZoomRate(), 0);
  EXPECT_NEAR(edit().view().zoomFactor(), 1.0, 1e-6);
  show("T1");
  // The zoom box gives T1 one step, for the rest of the run.
  const std::size_t before = shown.size();
  // A change in the box shows the page again, so the test waits for a new entry in shown before it
  // reads the zoom factor.
  window->zoomBox->setValue(1);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; }));
  EXPECT_NEAR(edit().view().zoomFactor(), 1.2, 1e-6);
  // The new step is written to T1's row, from 2 to 1, and not just to the view.
  EXPECT_EQ(edit().zoomTable().row(edit().zoomIndex("T1")).screen, 1);
}

TEST_F(EditorTest, TheEditorStaysOnTheProgramsOwnPages) {
  const QUrl own = edit().view().page()->url();
  ASSERT_TRUE(own.isLocalFile());
  js("location.href = 'https://www.example.com/'");
  js("location.href = 'file:///etc/passwd'");
  // The condition is never true, so this is a plain pause: a refused navigation gives nothing to
  // wait for. The later pauses of this kind give the page time to run its script.
  waitFor([] { return false; }, 500);
  EXPECT_EQ(edit().view().page()->url(), own);
  EXPECT_TRUE(edit().editForward().isReady());
}

TEST_F(EditorTest, CalculatedAndDefaultFieldsAreLockedWithTheirHint) {
  show("T1");
  EXPECT_EQ(js("document.getElementsByName('line15000')[0].title").toString().toStdString(),
            "Double-click to show related fields.");
  // Read from the attribute's text, because hand is no standard cursor value and the parsed style
  // would drop it.
  EXPECT_TRUE(js("document.getElementsByName('line15000')[0].getAttribute('style')")
                  .toString()
                  .contains(";cursor:hand"));
  // An entry field stays open and carries no lock.
  EXPECT_FALSE(js("document.getElementsByName('line12800')[0].readOnly").toBool());
  EXPECT_TRUE(js("document.getElementsByName('line12800')[0].title").toString().isEmpty());
}

TEST_F(EditorTest, OneFieldHighlightAtATimeAndTheLockedBackgroundKept) {
  show("T1");
  edit().showField("T1", "line12800", 1);
  edit().showField("T1", "line15000", 2);
  waitFor([] { return false; }, 200);
  const auto style = [&](const char* name) {
    return js(QStringLiteral("document.getElementsByName('%1')[0].getAttribute('style')").arg(name))
        .toString()
        .toStdString();
  };
  // rfind from position 0 matches only at the very start, where a highlight is put. Showing the
  // second field must have taken the first one's yellow away.
  EXPECT_EQ(style("line12800").rfind("background:#FFFF99;", 0), std::string::npos);
  EXPECT_EQ(style("line15000").rfind("background:#99FF99;", 0), 0u) << style("line15000");
  // A locked spouse input highlighted yellow keeps its lock colour after it,
  // overridden by a trailing copy of the highlight.
  js("var e = document.getElementsByName('line12800')[0];"
     "e.setAttribute('style', 'width:10px;background:#CCFFCC');");
  edit().showField("T1", "LINE12800", 1);  // names match ignoring case
  waitFor([] { return false; }, 200);
  // The highlight is put in front and again at the end, with the old style whole between them. The
  // last background in a style wins, so yellow shows while #CCFFCC is still there to return to.
  EXPECT_EQ(style("line12800"), "background:#FFFF99;width:10px;background:#CCFFCC;background:#FFFF99;");
  EXPECT_EQ(style("line15000").find("#99FF99"), std::string::npos);
}

TEST_F(EditorTest, ABlockRunsOverTheCellsOfItsRowUntilItsEnd) {
  show("T1");
  // The ids repeat from row to row on purpose, and one id can hold several names parted by a
  // blank.
  js("var t = document.createElement('table'); t.innerHTML ="
     " '<tr><td id=\"B1\">a</td><td>b</td><td id=\"END\">c</td><td>d</td></tr>'"
     " + '<tr><td id=\"B1 END\">e</td><td>f</td></tr>'"
     " + '<tr><td id=\"B1 B2\">g</td><td id=\"END\">h</td><td id=\"END\">i</td><td>j</td></tr>';"
     " t.id = 'blocks'; document.body.appendChild(t);");
  edit().setNamedSpan("B1");
  waitFor([] { return false; }, 200);
  const QString marked = js(
      "Array.from(document.querySelectorAll('#blocks td')).map(function (c) {"
      " return (c.getAttribute('style') || '').indexOf('#F0C2D2') >= 0 ? c.textContent : ''; }).join('')")
                             .toString();
  // Row 1 runs from a to its END at c and leaves out d. In row 2 the cell e is both start and end,
  // so f stays plain. In row 3 the first cell names two blocks, and the marking goes on past the
  // END at h to the one at i; j is left out.
  EXPECT_EQ(marked.toStdString(), "abceghi");
  edit().clearSpan();
  waitFor([] { return false; }, 200);
  EXPECT_EQ(js("document.querySelectorAll('#blocks td[style*=\"F0C2D2\"]').length").toInt(), 0);
}

TEST_F(EditorTest, InputWidthFollowsItsSizeAndFont) {
  // The probes are added after the page has loaded, so sizeInputs is called by hand. What follows
  // the last width: in the attribute is compared whole, so the width must be the last thing
  // written there.
  const QString widths = js(R"((function () {
    var out = [];
    [[10, 'Arial Narrow'], [10, 'Helvetica'], [1, 'Arial Narrow']].forEach(function (c) {
      var e = document.createElement('input');
      e.setAttribute('name', 'probe');
      e.setAttribute('size', c[0]);
      e.style.fontFamily = c[1];
      e.style.fontSize = '16px';
      document.body.appendChild(e);
    });
    sizeInputs();
    document.getElementsByName('probe').forEach(function (e) {
      out.push(e.getAttribute('style').split('width:').pop());
    });
    return out.join(' ');
  })())")
                            .toString();
  // 16 px is 12 pt: 10 x 12 x 0.5 + 18 = 78; 10 x 12 x 0.6 + 42 = 114; 1 x 12 x 0.5 + 10 = 16
  EXPECT_EQ(widths.toStdString(), "78px 114px 16px");
}

TEST_F(EditorTest, APendingHighlightWaitsForItsOwnForm) {
  show("T1");
  // A highlight for a form not yet on screen is kept in these four fields. Another page of T1 must
  // leave it pending; ID, the form named in formDelay, uses it up and clears the flag.
  edit().showFieldDelay = true;
  edit().formDelay = "ID";
  edit().fieldDelay = "first_name";
  edit().colorDelay = 1;
  show("T1", 2);
  EXPECT_TRUE(edit().showFieldDelay);
  show("ID");
  EXPECT_FALSE(edit().showFieldDelay);
  waitFor([] { return false; }, 200);
  EXPECT_TRUE(js("document.getElementsByName('first_name')[0].getAttribute('style')")
                  .toString()
                  .startsWith("background:#FFFF99;"));
}

TEST_F(EditorTest, ASpouseFieldIsOpenOnASingleReturnAndLockedForACouple) {
  show("T1");
  // Line 11600 reads the spouse's return.
  EXPECT_FALSE(js("document.getElementsByName('line11600')[0].readOnly").toBool());
  engine().taxpayerNumber = 2;
  // Puts the values and locks on the page again without loading it, so the new number of taxpayers
  // shows on the same page.
  edit().restoreValue();
  waitFor([] { return false; }, 200);
  EXPECT_TRUE(js("document.getElementsByName('line11600')[0].readOnly").toBool());
  // Locked like a calculated field, and saying why.
  const QString style =
      js("document.getElementsByName('line11600')[0].getAttribute('style')").toString();
  EXPECT_TRUE(style.contains(";background:#CCFFCC")) << style.toStdString();
  EXPECT_TRUE(style.endsWith(";cursor:hand")) << style.toStdString();
  EXPECT_EQ(js("document.getElementsByName('line11600')[0].title").toString().toStdString(),
            "Double-click to show related fields.");
  engine().taxpayerNumber = 1;
}

TEST_F(EditorTest, ARefusedChoiceInAListPutsTheListBackAndLeavesNoRefusal) {
  show("T1");
  // A list bound to line 11600, which a single return may not claim.
  js("var s = document.createElement('select'); s.setAttribute('name', 'line11600');"
     "s.innerHTML = '<option value=\"\"></option><option value=\"5.00\">5.00</option>';"
     "document.getElementsByName('line11600')[0].replaceWith(s); s.value = '5.00';");
  std::vector<std::pair<std::string, EditForward::Kind>> elements = edit().editForward().elements();
  for (auto& [name, kind] : elements)
    if (name == "line11600") kind = EditForward::kSelect;
  edit().editForward().pageReady(elements);
  // Called from C++ because the page itself cannot reach processEvent.
  edit().editForward().processEvent("line11600", "5.00", EditForward::kSelect);
  ASSERT_FALSE(alerts.empty());
  // The refusal stays noted in the bridge, with the field's name, while the engine's own error
  // flag is already cleared.
  EXPECT_TRUE(edit().editForward().validation);
  EXPECT_FALSE(engine().validationError);
  EXPECT_EQ(edit().editForward().currValidField, "line11600");
  EXPECT_EQ(getFieldValue("line11600", "T1").num(), 0.0);
  // The return never took the 5.00, and the list on the page follows a little later, so its
  // emptying is waited for.
  ASSERT_TRUE(waitFor([&] { return pageValue("line11600").isEmpty(); }));
  // Other entries go on as usual once the page has the focus back from the alert.
  window->activateWindow();
  edit().setFocus();
  ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); }));
  type("line12800", "10");
  ASSERT_TRUE(waitFor([&] { return pageValue("line12800") == "10.00"; }));
}

TEST_F(EditorTest, ThePageSeesOnlyTheBridgesEventCalls) {
  const QString kinds = js("['eventBlur', 'eventFocus', 'eventInput', 'eventSelect', 'eventDblclick',"
                           " 'processEvent', 'pageReady', 'forceBlur', 'setInputElementFocus']"
                           ".map(function (m) { return typeof EditForward[m]; }).join(' ')")
                            .toString();
  // The five event calls come first in the list and are functions; the other four are known to C++
  // only and read undefined.
  EXPECT_EQ(kinds.toStdString(),
            "function function function function function undefined undefined undefined undefined");
  // The channel keeps a registered object alive whatever a page asks.
  QPointer<EditForward> bridge(&edit().editForward());
  js("EditForward.deleteLater()");
  waitFor([] { return false; }, 300);
  EXPECT_FALSE(bridge.isNull());
}

// One table text with the number of rows it should give, the form looked up, the row expected for
// it from 0, or -1 for none, and that row's screen steps.
struct ZoomCase {
  const char* text;
  int rows;
  const char* form;
  int index;
  int screen;
};

TEST(ZoomTableTest, ReadsRowsUntilAnEmptyLine) {
  const ZoomCase cases[] = {
      {"T1 2 0\r\nS5A -1 3\r\n", 2, "S5A", 1, -1},
      {"T1 2 0\r\nS5A -1 3\r\n\r\nS2 4 4\r\n", 2, "S2", -1, 0},  // an empty line ends the table
      {"T1 x 0\r\n", 1, "T1", 0, 0},                              // not a number reads 0
      {"T1\r\n", 1, "T1", 0, 0},                                  // fewer fields: no zoom
      {"T1 3 1\r\n", 1, "T1 (2)", 0, 3},                          // the name before a blank
      {"t1 3 1\r\n", 1, "T1", -1, 0},                             // case matters
      {"", 0, "T1", -1, 0},
  };
  for (const ZoomCase& c : cases) {
    ZoomTable t;
    t.readText(c.text);
    EXPECT_EQ(t.count(), c.rows) << c.text;
    EXPECT_EQ(t.zoomIndex(c.form), c.index) << c.text;
    // Without a row there is no index to ask row() for, so screen counts only where the form is
    // found.
    if (c.index >= 0) { EXPECT_EQ(t.row(c.index).screen, c.screen) << c.text; }
  }
  std::string many;
  // More rows than the table holds: those past kCapacity are dropped and the reading does not
  // fail.
  for (int i = 0; i < 310; ++i) many += "F" + std::to_string(i) + " 1 1\r\n";
  ZoomTable t;
  t.readText(many);
  EXPECT_EQ(t.count(), ZoomTable::kCapacity);
  EXPECT_FALSE(t.readFile("/nonexistent/zoom.lst"));
  // A file that cannot be read leaves the table empty instead of keeping the rows read before it.
  EXPECT_EQ(t.count(), 0);
}

}  // namespace
}  // namespace ledger::testing
