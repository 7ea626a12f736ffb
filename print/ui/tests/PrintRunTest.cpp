// Prints worked Ontario returns through the real web engine into a PDF and
// reads the text back with pdftotext: the amounts on every page, the name
// and SIN headers, the footers, and the number of pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QPrintDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWidget>

#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include <ZXing/ReadBarcode.h>

#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "print/core/Condense.h"
#include "print/core/PrintLists.h"
#include "print/ui/ViewPrint.h"
#include "storage/WorkBook.h"
#include "tests/print/PrintFixture.h"

namespace ledger {
namespace {

class PrintRun : public testing::PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    const char* config = std::getenv("LEDGER_CONFIG_DIR");
    engine().configDir = std::string(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) + "/";
    ASSERT_TRUE(out.isValid());
  }

  // An Ontario resident born in 1985 with one T4 slip: 50,000 of employment
  // income, 2,371.50 CPP, 810 EI and 7,000 tax withheld, which leaves a
  // balance owing of 608.83 (worked out in tests/provincial/OntarioReturnTest).
  void ontarioReturn(int ret, const char* first, const char* last, const char* sin) {
    engine().currTaxpayer = ret;
    ASSERT_TRUE(enter("ID", "dec31_province", "ON", 0, ret));
    set("ID", "DOB_year", "1985", 0, ret);
    set("ID", "first_name", first, 0, ret);
    set("ID", "last_name", last, 0, ret);
    set("ID", "SIN", sin, 0, ret);
    set("T4", "box14", "50000", 0, ret);
    set("T4", "box14_1", "50000", 0, ret);
    set("T4", "box16", "2371.50", 0, ret);
    set("T4", "box18", "810.00", 0, ret);
    set("T4", "box22", "7000", 0, ret);
    engine().current().returnReviewed = true;
    engine().current().barcodeReviewDone = true;
  }

  // Runs a command to a PDF file; true when the run ended with the document.
  bool run(void (ViewPrint::*command)(), const QString& file, ViewPrint* view = nullptr) {
    QWidget window;
    ViewPrint own(&window);
    ViewPrint& v = view ? *view : own;
    v.setOutputFile(file);
    bool done = false, ended = false;
    QEventLoop loop;
    QObject::connect(&v, &ViewPrint::finished, &loop, [&](bool ok, const QString&) {
      done = ok;
      ended = true;
      loop.quit();
    });
    QTimer::singleShot(150000, &loop, &QEventLoop::quit);
    (v.*command)();
    if (v.busy()) loop.exec();
    return ended && done;
  }

  static QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The document's text, also kept with the build's artifacts under the
  // test's name, so that two builds' prints can be compared line by line.
  static QString text(const QString& pdf) {
    const QString t = tool("pdftotext", {"-layout", pdf, "-"});
    QDir().mkpath(LEDGER_PRINT_ARTIFACT_DIR);
    QFile kept(QString(LEDGER_PRINT_ARTIFACT_DIR) + "/" +
               QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               QFileInfo(pdf).completeBaseName() + ".txt");
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate)) kept.write(t.toUtf8());
    return t;
  }
  static int pages(const QString& pdf) {
    for (const QString& line : tool("pdfinfo", {pdf}).split('\n'))
      if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
  }
  // The sheets a run prints: one for each frame of its print pages that
  // holds a line (a form page with none on this print page prints no sheet).
  static int framesOf(const std::vector<std::string>& pageNames) {
    static const std::string noLines = "&lt;table class=&quot;lines&quot;&gt;&lt;/table&gt;";
    int n = 0;
    for (const std::string& name : pageNames) {
      std::ifstream in(engine().configDir + "Print/" + name + ".htm");
      const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (auto at = html.find("<iframe"); at != std::string::npos; at = html.find("<iframe", at + 1)) {
        const std::string frame = html.substr(at, html.find("</iframe>", at) - at);
        if (frame.find(noLines) == std::string::npos) ++n;
      }
    }
    return n;
  }

  // A T2125 of 60,000 of sales less `advertising`, and a T776 of 15,000 of
  // rents less `insurance` and 7,000 of property taxes.
  void enterStatements(const char* advertising, const char* insurance) {
    for (const auto& [field, value] : {std::pair{"part1", "X"}, {"business_name", "Lee Consulting"},
                                       {"line_A", "60000"}, {"line8521", advertising}})
      ASSERT_TRUE(enter("T2125", field, value)) << field;
    for (const auto& [field, value] :
         {std::pair{"property1_gross_rent", "15000"}, {"line8690", insurance}, {"line9180", "7000"}})
      ASSERT_TRUE(enter("T776", field, value)) << field;
  }
  // A T2125 of 60,000 of sales less 1,200 of advertising, and a T776 of
  // 15,000 of rents less 2,400 of insurance and 7,000 of property taxes.
  void statements() {
    enterStatements("1200", "2400");
    // 60,000 - 1,200 = 58,800 of business income; 15,000 - 9,400 = 5,600 of rent.
    ASSERT_DOUBLE_EQ(getFieldValue("line8299", "T2125").num(), 60000);
    ASSERT_DOUBLE_EQ(getFieldValue("line9946", "T2125").num(), 58800);
    ASSERT_DOUBLE_EQ(getFieldValue("line9946", "T776").num(), 5600);
  }
  static void expectStatementAmounts(const QString& flat) {
    for (const char* words : {"Lee Consulting", "60,000.00", "1,200.00", "58,800.00", "15,000.00", "2,400.00",
                              "7,000.00", "9,400.00", "5,600.00"})
      EXPECT_TRUE(flat.contains(words)) << words;
  }

  // The two returns a couple's, as the window makes them once both IDs say so.
  void marry() {
    ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
    ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
    engine().taxpayerNumber = 2;
  }
  // The all-forms print of return `ret`, reviewed, into `pdf`; true when
  // the document was made.
  bool printAllOf(int ret, const QString& pdf) {
    engine().currTaxpayer = ret;
    engine().current().returnReviewed = true;
    engine().current().barcodeReviewDone = true;
    return run(&ViewPrint::mnuFilePrintAll_Click, pdf);
  }

  // Every sheet of a document as a picture, kept with the build's artifacts.
  static void keepSheets(const QString& pdf, const QString& prefix) {
    QDir().mkpath(LEDGER_PRINT_ARTIFACT_DIR);
    const int sheets = pages(pdf);
    for (int sheet = 1; sheet <= sheets; ++sheet) {
      const QString name = QString(LEDGER_PRINT_ARTIFACT_DIR) + "/" + prefix + "-page" + QString::number(sheet);
      tool("pdftoppm", {"-png", "-r", "60", "-f", QString::number(sheet), "-l", QString::number(sheet),
                        "-singlefile", pdf, name});
    }
  }

  QTemporaryDir out;
};

// The black line-number boxes of a rendered sheet whose white text reaches
// the box's left or right edge: a number cut off by its box. A box is found
// by its top and bottom edges, full black rows the text never reaches.
std::vector<QString> clippedLabels(const QImage& page) {
  auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 60; };
  std::vector<QString> clipped;
  for (int y = 1; y + 1 < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!dark(x, y) || (x > 0 && dark(x - 1, y)) || dark(x, y - 1)) continue;
      int x1 = x;
      while (x1 + 1 < page.width() && dark(x1 + 1, y)) ++x1;
      const int width = x1 - x + 1;
      if (width < 30 || width > 120) { x = x1; continue; }
      // The bottom edge: the next full black row of the same span whose row
      // below is not black.
      int bottom = -1;
      for (int yy = y + 8; yy < std::min(page.height() - 1, y + 60) && bottom < 0; ++yy) {
        bool full = true;
        for (int xx = x; xx <= x1 && full; ++xx) full = dark(xx, yy);
        if (full && !dark(x + width / 2, yy + 1)) bottom = yy;
      }
      if (bottom < 0) { x = x1; continue; }
      bool inked = false;  // the box holds text
      for (int yy = y; yy <= bottom && !inked; ++yy)
        for (int xx = x; xx <= x1 && !inked; ++xx) inked = !dark(xx, yy);
      bool edge = false;
      for (int yy = y; yy <= bottom; ++yy)
        edge = edge || !dark(x, yy) || !dark(x1, yy);
      if (inked && edge) clipped.push_back(QString("box at %1,%2").arg(x).arg(y));
      x = x1;
    }
  }
  return clipped;
}

// What every sheet of a printed return carries: the filer's name and SIN in
// the header and a footer with the page number.
void expectHeadersAndFooters(const QStringList& sheets, const QString& name, const QString& sin) {
  for (int i = 0; i < sheets.size(); ++i) {
    EXPECT_TRUE(sheets[i].contains(name)) << "sheet " << i + 1;
    EXPECT_TRUE(sheets[i].contains(sin)) << "sheet " << i + 1;
    EXPECT_TRUE(sheets[i].contains(QRegularExpression("Page \\d+/\\d+"))) << "sheet " << i + 1;
  }
}

// A word of a sheet where pdftotext places it.
struct Word {
  double x0, y0, x1, y1;
  QString text;
};

// The words of every sheet of a document, in reading order.
std::vector<std::vector<Word>> sheetWords(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  p.waitForFinished(60000);
  const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression page("<page [^>]*>(.*?)</page>", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression word(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
  std::vector<std::vector<Word>> sheets;
  for (auto pm = page.globalMatch(boxes); pm.hasNext();) {
    std::vector<Word>& words = sheets.emplace_back();
    const QString body = pm.next().captured(1);
    for (auto wm = word.globalMatch(body); wm.hasNext();) {
      const auto w = wm.next();
      QString t = w.captured(5);
      t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
      words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                       w.captured(4).toDouble(), t});
    }
  }
  return sheets;
}

// What a sheet shows between its head (the name and SIN, the form's title
// and number and its "Page n of m") and its foot (the form number, "Page
// n/m" and the privacy notice): the lines of the form.
QString bodyOf(const std::vector<Word>& words) {
  double top = 0, bottom = 1e9;
  for (std::size_t k = 0; k + 3 < words.size(); ++k)
    if (words[k].text == "Page" && words[k + 2].text == "of") {
      top = words[k].y1;
      break;
    }
  static const QRegularExpression foot("^\\d+/\\d+$");
  for (const Word& w : words)
    if (foot.match(w.text).hasMatch()) bottom = std::min(bottom, w.y0);
  QStringList out;
  for (const Word& w : words)
    if (w.y0 > top + 1 && w.y1 < bottom - 1) out << w.text;
  return out.join(' ');
}

// Every sheet holds a line of a form below its head, and each print page's
// sheets are numbered 1 to m with nothing missing: a form page with no line
// of the return is not printed and not counted.
void expectNoEmptySheet(const QString& pdf, const std::string& what) {
  const std::vector<std::vector<Word>> sheets = sheetWords(pdf);
  ASSERT_FALSE(sheets.empty()) << what;
  int prevN = 0, prevM = 0;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_FALSE(bodyOf(sheets[i]).trimmed().isEmpty()) << what << ": sheet " << i + 1 << " holds only its head and foot";
    int n = -1, m = -1;
    for (const Word& w : sheets[i]) {
      const auto f = QRegularExpression("^(\\d+)/(\\d+)$").match(w.text);
      if (f.hasMatch()) {
        n = f.captured(1).toInt();
        m = f.captured(2).toInt();
      }
    }
    ASSERT_GT(n, 0) << what << ": sheet " << i + 1 << " has no page number";
    const bool next = n == prevN + 1 && m == prevM;
    const bool first = n == 1 && prevN == prevM;
    EXPECT_TRUE(next || first) << what << ": sheet " << i + 1 << " is page " << n << "/" << m << " after " << prevN
                               << "/" << prevM;
    EXPECT_LE(n, m) << what << ": sheet " << i + 1;
    prevN = n;
    prevM = m;
  }
  EXPECT_EQ(prevN, prevM) << what << ": the last page's sheets end short of its count";
}

// One page numbering a reader can follow: a sheet whose form head gives a
// page number gives the one its footer does, continued sheets included.
void expectOneNumbering(const QStringList& sheets) {
  const QRegularExpression head("Page (\\d+) of (\\d+)"), foot("Page (\\d+)/(\\d+)");
  int numbered = 0;
  for (int i = 0; i < sheets.size(); ++i) {
    const auto f = foot.match(sheets[i]);
    ASSERT_TRUE(f.hasMatch()) << "sheet " << i + 1;
    for (auto m = head.globalMatch(sheets[i]); m.hasNext(); ++numbered) {
      const auto h = m.next();
      EXPECT_EQ(h.captured(1) + "/" + h.captured(2), f.captured(1) + "/" + f.captured(2))
          << "sheet " << i + 1 << " head and foot";
    }
  }
  EXPECT_GT(numbered, 0);
}

// No row of another jurisdiction's on an Ontario return's sheets: neither
// Quebec's rows of the T1 nor the identification questions of the Yukon,
// Labrador, the Tlicho and Nisga'a lands.
void expectOntarioRowsOnly(const QString& text) {
  const QString flat = QString(text).replace(QRegularExpression("\\s+"), " ");
  for (const char* words : {"(residents of Quebec)", "PPIP premiums", "Yukon First Nation settlement",
                            "Citizen of a Yukon", "Labrador Inuit", "Tlicho", "Nisga'a"})
    EXPECT_FALSE(flat.contains(words)) << words;
  EXPECT_FALSE(flat.contains("_QC"));
}

// The first PDF417 symbol zxing-cpp finds on a sheet rendered at 300 dpi.
std::string barcodeOnSheet(const QString& pdf, int sheet, const QString& base) {
  const QString n = QString::number(sheet);
  QProcess p;
  p.start("pdftoppm", {"-gray", "-r", "300", "-f", n, "-l", n, "-singlefile", pdf, base});
  p.waitForFinished(60000);
  QImage image(base + ".pgm");
  if (image.isNull()) return "(no image of sheet " + n.toStdString() + ")";
  image = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(image.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::PDF417);
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  if (!r.isValid()) return "(no symbol decoded)";
  return std::string(r.bytes().begin(), r.bytes().end());
}

// Every PDF417 symbol zxing-cpp finds on the sheets of a document rendered
// at 300 dpi, as the bytes each carries.
std::vector<std::string> barcodesOnSheets(const QString& pdf, int sheets, const QString& base) {
  std::vector<std::string> out;
  for (int sheet = 1; sheet <= sheets; ++sheet) {
    const QString n = QString::number(sheet);
    QProcess p;
    p.start("pdftoppm", {"-gray", "-r", "300", "-f", n, "-l", n, "-singlefile", pdf, base});
    p.waitForFinished(60000);
    QImage image(base + ".pgm");
    if (image.isNull()) continue;
    image = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(image.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
      if (r.isValid()) out.emplace_back(r.bytes().begin(), r.bytes().end());
  }
  return out;
}

// The return's barcode text as its symbol carries it: a byte per character.
std::string symbolBytes(const std::string& utf8) {
  const QByteArray latin1 = QString::fromStdString(utf8).toLatin1();
  return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

TEST_F(PrintRun, ReturnForMailingCarriesTheAmountsHeadersAndFooters) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  ASSERT_DOUBLE_EQ(getFieldValue("line48500", "T1").num(), 608.83);
  const QString pdf = out.filePath("mailing.pdf");
  const mode_t umaskBefore = ::umask(022);
  platform.alerts.clear();
  const bool printed = run(&ViewPrint::mnuFilePrint4CRA_Click, pdf);
  ::umask(umaskBefore);
  ASSERT_TRUE(printed);
  // Every line of the condensed layout is one the return's tables know.
  for (const auto& alert : platform.alerts) ADD_FAILURE() << alert.text;
  // The document holds the name and SIN: its owner's only.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const QString t = text(pdf);
  const QStringList sheets = t.split('\f', Qt::SkipEmptyParts);
  const std::vector<std::string> names = thisWorkBook().printFileCol;
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "T1-ON-C4");
  // A form page taller than a sheet goes on to the next: at least a sheet a frame.
  EXPECT_GE(pages(pdf), framesOf(names));
  ASSERT_EQ(sheets.size(), pages(pdf));
  expectHeadersAndFooters(sheets, "Ann Lee", "046454286");
  expectOneNumbering(sheets);
  expectOntarioRowsOnly(t);
  // The T1 sheets carry the Ontario form number in their heads and footers.
  EXPECT_TRUE(sheets[0].contains("5006-R"));
  EXPECT_FALSE(t.contains("5000-R"));
  // Each sheet of the T1 numbered as one of its sheets, continued ones
  // included: no two sheets carry the same number, and the count is the
  // number of sheets the T1 printed, not of its form pages.
  {
    const QRegularExpression number("Page (\\d+)/(\\d+)");
    const int t1Sheets = static_cast<int>(std::count_if(sheets.begin(), sheets.end(),
                                                        [](const QString& s) { return s.contains("5006-R"); }));
    EXPECT_GT(t1Sheets, framesOf({names.front()})) << "a T1 page continued on a sheet of its own";
    for (int k = 0; k < t1Sheets; ++k)
      EXPECT_EQ(number.match(sheets[k]).captured(0), QString("Page %1/%2").arg(k + 1).arg(t1Sheets)) << "sheet " << k + 1;
  }

  // The condensed sheet: the lines that add up to the totals, with the
  // cents separator. Employment income 50,000 less the enhanced CPP
  // deduction of 2,371.50 x 1 / 5.1 x 0.15 = 69.75; the federal tax of
  // 5,156.14 and Ontario's 2,676.69 make the 7,832.83 payable; the 7,000
  // withheld and the climate action incentive of 224 make the 7,224 of
  // credits; 7,832.83 - 7,224 = 608.83 owing.
  int condensed = -1;
  for (int i = 0; i < sheets.size() && condensed < 0; ++i)
    if (sheets[i].contains("Total income")) condensed = i;
  ASSERT_GE(condensed, 0);
  const QString c = sheets[condensed];
  auto line = [&](const char* number, const char* amount) {
    const QRegularExpression row(QString("%1\\s+%2").arg(number, QRegularExpression::escape(QString::fromUtf8(amount))));
    EXPECT_TRUE(c.contains(row)) << number << " " << amount << "\n" << c.toStdString();
  };
  line("10100", "50,000\u250200");
  line("22215", "69\u250275");
  line("23300", "69\u250275");
  line("42800", "2,676\u250269");
  line("42000", "5,156\u250214");
  line("43500", "7,832\u250283");
  line("43700", "7,000\u250200");
  line("45110", "224\u250200");
  line("48200", "7,224\u250200");
  line("48500", "608\u250283");
  // A grid line the tables report in whole dollars prints as the return
  // holds it, to the cent (its cents are not 0 here).
  const double line35000 = getFieldValue("line35000", "T1").num();
  ASSERT_NE(std::round(line35000), line35000);
  line("35000", groupedNumber(line35000, 2).c_str());

  // The T1's last sheets end the document: the refund and balance owing,
  // the form's last line (48800) and, inside the sheet, the 2D barcode,
  // which reads back as the return's barcode text.
  ASSERT_GE(sheets.size(), 2);
  const QString last = sheets.back(), lastTwo = sheets[sheets.size() - 2] + last;
  EXPECT_TRUE(lastTwo.contains(QRegularExpression("48400\\s"))) << lastTwo.toStdString();
  EXPECT_TRUE(lastTwo.contains(QRegularExpression(QString::fromUtf8("48500\\s+608\u250283")))) << lastTwo.toStdString();
  EXPECT_TRUE(last.contains("48800")) << last.toStdString();
  const std::string expected = symbolBytes(barcodes().text[0]);
  ASSERT_FALSE(expected.empty());
  ASSERT_TRUE(barcodes().text[1].empty()) << "the worked return's text fits one symbol";
  EXPECT_EQ(barcodeOnSheet(pdf, static_cast<int>(sheets.size()), out.filePath("barcode")), expected);

  // The return ends with its certification, a place to sign and date it,
  // and the preparer's block, in the order of the agency's form: after the
  // refund or balance owing, before the area the agency keeps for itself.
  {
    const QString flat = QString(lastTwo).replace(QRegularExpression("\\s+"), " ");
    qsizetype at = flat.indexOf(QRegularExpression("48500 608"));
    for (const char* words :
         {"Certification", "I certify that the information given on this return and in any documents attached is correct, complete and fully discloses all of my income.",
          "Sign here", "It is a serious offence to make a false return.", "Telephone number", "Date",
          "For professional tax preparers only", "Name of the preparer", "Preparer's telephone number",
          "EFILE number", "Do not use this area"}) {
      const qsizetype next = flat.indexOf(words, at < 0 ? 0 : at);
      EXPECT_GT(next, at) << words << "\n" << flat.toStdString();
      if (next > at) at = next;
    }
  }

  // Every line number on the condensed sheet shows whole in its black box.
  {
    const QString base = out.filePath("condensed");
    const QString n = QString::number(condensed + 1);
    tool("pdftoppm", {"-png", "-r", "200", "-f", n, "-l", n, "-singlefile", pdf, base});
    QImage page(base + ".png");
    ASSERT_FALSE(page.isNull());
    page = page.convertToFormat(QImage::Format_RGB32);
    const std::vector<QString> cut = clippedLabels(page);
    EXPECT_TRUE(cut.empty()) << cut.size() << " line numbers cut off, first " << cut.front().toStdString();
  }

  // Every sheet as an image, kept with the build's artifacts.
  QDir().mkpath(LEDGER_PRINT_ARTIFACT_DIR);
  for (int sheet = 1; sheet <= sheets.size(); ++sheet) {
    const QString name = QString(LEDGER_PRINT_ARTIFACT_DIR) + "/mailing-page" + QString::number(sheet);
    tool("pdftoppm", {"-png", "-r", "60", "-f", QString::number(sheet), "-l", QString::number(sheet),
                      "-singlefile", pdf, name});
    EXPECT_TRUE(QFile::exists(name + ".png"));
  }
}

// The condensed T1 of every mailed return: each line number prints whole in
// its dark box, net income's 23600 (a line the "Condense" table knows, once
// printed as plain text that the amount box cut to "2360") among them, and
// its head carries "Page n of m" as the other sheets do.
TEST_F(PrintRun, TheCondensedReturnsLineNumbersStandWholeInTheirBoxes) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  const QString pdf = out.filePath("mailing.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  const std::vector<std::vector<Word>> sheets = sheetWords(pdf);
  int condensed = -1;
  for (std::size_t i = 0; i < sheets.size() && condensed < 0; ++i)
    for (const Word& w : sheets[i])
      if (w.text == "(condensed)") condensed = static_cast<int>(i);
  ASSERT_GE(condensed, 0);
  const std::vector<Word>& words = sheets[static_cast<std::size_t>(condensed)];
  QStringList flat;
  for (const Word& w : words) flat << w.text;
  EXPECT_TRUE(flat.join(' ').contains(QRegularExpression("Page \\d+ of \\d+"))) << flat.join(' ').toStdString();

  const QString base = out.filePath("condensed");
  const QString n = QString::number(condensed + 1);
  constexpr int kDpi = 200;
  tool("pdftoppm", {"-gray", "-r", QString::number(kDpi), "-f", n, "-l", n, "-singlefile", pdf, base});
  const QImage page = QImage(base + ".pgm").convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(page.isNull());
  const double scale = kDpi / 72.0;
  // A number in its box is white on black: most of the place it takes is dark.
  auto darkShare = [&](const Word& w) {
    int dark = 0, all = 0;
    for (int y = static_cast<int>(w.y0 * scale); y <= static_cast<int>(w.y1 * scale) && y < page.height(); ++y)
      for (int x = static_cast<int>(w.x0 * scale); x <= static_cast<int>(w.x1 * scale) && x < page.width(); ++x) {
        ++all;
        dark += qGray(page.pixel(x, y)) < 100;
      }
    return all ? static_cast<double>(dark) / all : 0.0;
  };
  const QRegularExpression number("^\\d{5}$");
  QStringList boxed, plain;
  for (const Word& w : words) {
    if (!number.match(w.text).hasMatch() || w.text == "046454286") continue;
    (darkShare(w) > 0.5 ? boxed : plain) << w.text;
  }
  EXPECT_TRUE(boxed.contains("23600")) << "boxed: " << boxed.join(' ').toStdString();
  EXPECT_TRUE(boxed.contains("10100"));
  EXPECT_TRUE(plain.isEmpty()) << "line numbers outside their box: " << plain.join(' ').toStdString();
}

// A sole proprietor who lets a flat: the mailed return carries both
// statements whole, every line the return holds for them, and their 2D
// barcodes beside the return's, each reading back as its text.
TEST_F(PrintRun, StatementsPrintWholeWithTheirBarcodes) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  statements();
  const QString pdf = out.filePath("statements.pdf");
  platform.alerts.clear();
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  for (const auto& alert : platform.alerts) ADD_FAILURE() << alert.text;
  const QString t = text(pdf);
  const QString flat = QString(t).replace(QRegularExpression("\\s+"), " ");
  expectStatementAmounts(flat);
  expectOneNumbering(t.split('\f', Qt::SkipEmptyParts));

  ASSERT_FALSE(barcodes().text[2].empty());
  ASSERT_FALSE(barcodes().text[3].empty());
  const std::vector<std::string> read = barcodesOnSheets(pdf, pages(pdf), out.filePath("sheet"));
  for (int slot : {0, 2, 3})
    EXPECT_EQ(std::count(read.begin(), read.end(), symbolBytes(barcodes().text[slot])), 1)
        << "slot " << slot << ", " << read.size() << " symbols read";
  EXPECT_EQ(read.size(), 3u);
  keepSheets(pdf, "statements");
}

// A filer with a business and a rental flat, both of whose net incomes
// have cents, who claims for two dependants: an infirm mother of 79 and a
// disabled grandchild of 7, whose copy of Schedule 5A claims only 31800 and
// 30500. The mailed return prints both copies, and its condensed T1 every
// line the T1 holds an amount on, as the T1 holds it: the claimed credits
// among them, the cents of the business and rental income with them.
TEST_F(PrintRun, TheCondensedReturnPrintsEveryLineOfTheT1ThatHasAnAmount) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  enterStatements("1200.35", "2400.25");
  copies("S5A", 2);
  for (const auto& [field, value] :
       {std::pair{"chart2_first_name", "Rose"}, {"chart2_last_name", "Lee"}, {"chart2_relationship", "parent"},
        {"chart2_year", "1940"}, {"chart2_net_income", "5000"}, {"chart2_infirmity_yes", "X"},
        {"chart2_claim30450", "X"}})
    ASSERT_TRUE(enter("S5A", field, value, 0)) << field;
  for (const auto& [field, value] :
       {std::pair{"chart2_first_name", "Maya"}, {"chart2_last_name", "Lee"}, {"chart2_relationship", "grandchild"},
        {"chart2_year", "2012"}, {"chart2_net_income", "0"}, {"FCA_yes", "X"}, {"chart2_claim31800", "X"}})
    ASSERT_TRUE(enter("S5A", field, value, 1)) << field;
  // 60,000 - 1,200.35 = 58,799.65 of business income; 15,000 - 2,400.25 -
  // 7,000 = 5,599.75 of rent. Rose: 23,906 - 5,000 = 18,906, at most 7,140
  // (30450). Maya: 8,416 and the 4,909 supplement of a person under 18
  // (31800 13,325), and 2,230 for an infirm child under 18 (30500).
  ASSERT_DOUBLE_EQ(getFieldValue("line13500", "T1").num(), 58799.65);
  ASSERT_DOUBLE_EQ(getFieldValue("line12600", "T1").num(), 5599.75);
  ASSERT_DOUBLE_EQ(getFieldValue("line30450", "T1").num(), 7140);
  ASSERT_DOUBLE_EQ(getFieldValue("line31800", "T1").num(), 13325);
  ASSERT_DOUBLE_EQ(getFieldValue("line30500", "T1").num(), 2230);
  engine().current().returnReviewed = true;
  engine().current().barcodeReviewDone = true;

  const QString pdf = out.filePath("claims.pdf");
  platform.alerts.clear();
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  const std::vector<std::string> names = thisWorkBook().printFileCol;
  EXPECT_EQ(std::count(names.begin(), names.end(), "S5A-1"), 2) << "both dependants' copies";
  const QString t = text(pdf);
  const QString flat = QString(t).replace(QRegularExpression("\\s+"), " ");
  EXPECT_TRUE(flat.contains("Maya")) << "the disabled grandchild's copy is on paper";
  EXPECT_TRUE(flat.contains("Rose"));

  QString condensed;
  for (const QString& sheet : t.split('\f', Qt::SkipEmptyParts))
    if (sheet.contains("(condensed)")) condensed += sheet;
  ASSERT_FALSE(condensed.isEmpty());
  // The grid lines print the cents after a point, the described lines after
  // the form's cents separator.
  QStringList grid;
  {
    std::ifstream in(engine().configDir + "HelpFiles/CONDENSE");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("5|", 0) == 0) grid << QString::fromStdString(line.substr(2, 5));
  }
  auto onPaper = [&](const QString& number, double amount) {
    QString a = QString::fromStdString(groupedNumber(amount, 2));
    if (!grid.contains(number)) a.replace('.', QChar(0x2502));
    return condensed.contains(QRegularExpression(number + "\\s+" + QRegularExpression::escape(a)));
  };
  EXPECT_TRUE(onPaper("13500", 58799.65)) << condensed.toStdString();
  EXPECT_TRUE(onPaper("12600", 5599.75));
  EXPECT_TRUE(onPaper("30450", 7140));
  EXPECT_TRUE(onPaper("31800", 13325));
  EXPECT_TRUE(onPaper("30500", 2230));
  // Every numbered line of the T1 with an amount, as the full T1 holds it.
  int lines = 0;
  const FormData* t1 = engine().current().form("T1")->copy(0);
  for (const FieldData* f : t1->fields()) {
    const std::string label(labelOf(f).str());
    // A row of Quebec's page is not on an Ontario resident's T1.
    if (fieldTypeOf(f) != kMoney || label.size() < 6 || label[5] != ' ' || showOf(*f).rowOf()) continue;
    if (!QString::fromStdString(label.substr(0, 5)).contains(QRegularExpression("^\\d{5}$"))) continue;
    const double amount = numValueOf(f);
    if (amount == 0) continue;
    ++lines;
    EXPECT_TRUE(onPaper(QString::fromStdString(label.substr(0, 5)), amount)) << label << " " << amount;
  }
  EXPECT_GT(lines, 30);
  keepSheets(pdf, "claims");
}

// An Ontario resident with business income earned in Alberta: T2203 prints
// its Part 1 and the credit blocks of the two jurisdictions the return
// allocates income to; the ten others, which would hold only their preset
// rates, stay off the paper.
TEST_F(PrintRun, MultipleJurisdictionReturnPrintsTheCreditBlocksThatTakePart) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  statements();
  ASSERT_TRUE(enter("T2203", "column2_ON", "30000"));
  ASSERT_TRUE(enter("T2203", "column2_AB", "28800"));
  ASSERT_NE(getFieldValue("column4_total", "T2203").num(), 0);
  const QString pdf = out.filePath("mj.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  ASSERT_NE(std::find(thisWorkBook().printFileCol.begin(), thisWorkBook().printFileCol.end(), "T2203"),
            thisWorkBook().printFileCol.end());
  const QString t = text(pdf);
  const QString flat = QString(t).replace(QRegularExpression("\\s+"), " ");
  EXPECT_TRUE(flat.contains("Part 1 - Allocation of income to jurisdictions"));
  for (const char* taking : {"Ontario", "Alberta"})
    EXPECT_TRUE(flat.contains(QString(taking) + " non-refundable tax credits")) << taking;
  for (const char* none : {"Newfoundland and Labrador", "Prince Edward Island", "Nova Scotia", "New Brunswick",
                           "Manitoba", "Saskatchewan", "British Columbia", "Yukon", "Northwest Territories",
                           "Nunavut"})
    EXPECT_FALSE(flat.contains(QString(none) + " non-refundable tax credits")) << none;
  EXPECT_FALSE(flat.contains("Saskatchewan dependent children"));
  EXPECT_FALSE(flat.contains("Nunavut young children"));
  const QStringList sheets = t.split('\f', Qt::SkipEmptyParts);
  expectOneNumbering(sheets);
  keepSheets(pdf, "mj");
}

// Print All Forms and the mailed return of a single filer, a couple, a
// self-employed filer and one with business income in two jurisdictions:
// no sheet holds only its head and foot (Ontario's Schedule 14 and ON479-A
// have no line on their first page), and "Page n/m" counts the sheets that
// are printed.
enum class Filer { Single, Couple, SelfEmployed, MultipleJurisdictions };

class PrintedSheets : public PrintRun, public ::testing::WithParamInterface<Filer> {
 protected:
  // The filer's returns, worked; the returns to print.
  std::vector<int> make(Filer filer) {
    ontarioReturn(0, "Ann", "Lee", "046454286");
    switch (filer) {
      case Filer::Single:
        break;
      case Filer::Couple:
        ontarioReturn(1, "Bo", "Lee", "130692544");
        marry();
        return {0, 1};
      case Filer::SelfEmployed:
        statements();
        break;
      case Filer::MultipleJurisdictions:
        EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
        statements();
        EXPECT_TRUE(enter("T2203", "column2_ON", "30000"));
        EXPECT_TRUE(enter("T2203", "column2_AB", "28800"));
        break;
    }
    return {0};
  }
};

TEST_P(PrintedSheets, NoSheetHoldsOnlyItsHeadAndFoot) {
  for (int ret : make(GetParam())) {
    for (const auto& [command, name] : {std::pair{&ViewPrint::mnuFilePrintAll_Click, "all forms"},
                                        {&ViewPrint::mnuFilePrint4CRA_Click, "mailed"}}) {
      engine().currTaxpayer = ret;
      engine().current().returnReviewed = true;
      engine().current().barcodeReviewDone = true;
      const std::string what = "return " + std::to_string(ret + 1) + ", " + name;
      const QString pdf = out.filePath(QString::fromStdString(what) + ".pdf");
      ASSERT_TRUE(run(command, pdf)) << what;
      expectNoEmptySheet(pdf, what);
    }
  }
}

const char* filerText(Filer filer) {
  static const char* const kNames[] = {"Single", "Couple", "SelfEmployed", "MultipleJurisdictions"};
  return kNames[static_cast<int>(filer)];
}
void PrintTo(Filer filer, std::ostream* os) { *os << filerText(filer); }
std::string filerName(const ::testing::TestParamInfo<Filer>& info) { return filerText(info.param); }

INSTANTIATE_TEST_SUITE_P(Filers, PrintedSheets,
                         ::testing::Values(Filer::Single, Filer::Couple, Filer::SelfEmployed,
                                           Filer::MultipleJurisdictions),
                         filerName);

// A form page longer than its sheet goes on to the next sheet only for
// lines that show something: lines left empty that do not fit (the T2125's
// last disposition rows, Schedule 5A's last medical expense rows), their
// line numbers' boxes and all, stay off the paper rather than make a sheet
// of empty boxes, while a page whose last line holds an entry is continued.
TEST_F(PrintRun, EmptyLinesThatDoNotFitMakeNoSheetOfTheirOwn) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  // A print folder of this test's own: the page script and style sheets,
  // and one print page of two long form pages.
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QString from = QString::fromStdString(engine().configDir) + "Print/";
  ASSERT_TRUE(QDir().mkpath(config.filePath("Print/CSS")));
  ASSERT_TRUE(QFile::copy(from + "print.js", config.filePath("Print/print.js")));
  for (const QString& css : QDir(from + "CSS").entryList({"*.css"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(from + "CSS/" + css, config.filePath("Print/CSS/" + css)));
  auto formPage = [](const QString& title, bool entryLast) {
    const QString entry = "<td class=\"line\">14</td><td class=\"amount\"><input type=\"text\" name=\"box14\" size=\"12\"></td>";
    QString rows = "<tr height=\"20\"><td class=\"label\">Employment income</td>" + entry +
                   "<td class=\"gap\"></td><td class=\"amount\"></td></tr>";
    // Each empty row has its line number's box: a box alone is no reason
    // to carry a row on to a sheet of its own.
    for (int k = 1; k <= 50; ++k)
      rows += QString("<tr height=\"20\"><td class=\"label\">%1 row %2</td>").arg(title).arg(k) +
              (entryLast && k == 50 ? entry
                                    : QString("<td class=\"line\">%1</td><td class=\"amount\"></td>").arg(10100 + k)) +
              "<td class=\"gap\"></td><td class=\"amount\"></td></tr>";
    const QString doc = "<html><head><meta charset=\"utf-8\"></head><body><div class=\"form-head\"><h1>" + title +
                        "</h1><span class=\"form-page\">Page 1 of 1</span></div><table class=\"lines\">" + rows +
                        "</table></body></html>";
    return "<div id=\"header\"><span></span></div>\n<iframe scrolling=\"no\" srcdoc=\"" + doc.toHtmlEscaped() +
           "\"></iframe>\n<div id=\"footer1\"><span></span></div>\n";
  };
  {
    QFile page(config.filePath("Print/Lines.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                "<link rel=\"stylesheet\" href=\"CSS/PRINT.css\">\n<link rel=\"stylesheet\" href=\"CSS/STYLE.css\">\n"
                "<script src=\"print.js\"></script>\n</head>\n<body>\n" +
                formPage("Dispositions", false) + formPage("Additions", true) + "</body>\n</html>\n")
                   .toUtf8());
  }
  engine().configDir = config.path().toStdString() + "/";
  PrintJob job;
  job.outcome = PrintJob::Outcome::Start;
  job.pages.push_back({engine().current().form("T4")->copy(0), "T4", "Lines"});
  QWidget window;
  ViewPrint view(&window);
  const QString pdf = out.filePath("lines.pdf");
  view.setOutputFile(pdf);
  bool done = false;
  QEventLoop loop;
  QObject::connect(&view, &ViewPrint::finished, &loop, [&](bool ok, const QString&) {
    done = ok;
    loop.quit();
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  view.start(job);
  if (view.busy()) loop.exec();
  ASSERT_TRUE(done);
  const QStringList sheets = text(pdf).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(sheets.size(), 3) << text(pdf).toStdString();
  // The first page ends on its sheet, its empty last rows left out.
  EXPECT_TRUE(sheets[0].contains("Dispositions row 1"));
  EXPECT_FALSE(text(pdf).contains("Dispositions row 50"));
  // The second goes on to a sheet of its own for the entry of its last row.
  EXPECT_TRUE(sheets[1].contains("Additions row 1"));
  EXPECT_TRUE(sheets[2].contains(QRegularExpression("Additions row 50\\s+14\\s+50,000.00"))) << sheets[2].toStdString();
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(sheets[k].contains(QString("Page %1/3").arg(k + 1))) << k;
}

// A print to a PDF leaves the filer's files beside it alone, however they
// are named ("return.pdf.backup", a name an earlier version gave its
// temporaries); a PDF name that leads to last year's tax file is refused,
// the run says why, and last year's file stays as it was.
TEST_F(PrintRun, APrintToAPdfKeepsTheFilersFilesAndNeverReplacesLastYearsFile) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  const QString pdf = out.filePath("return.pdf");
  const QStringList own = {".backup", ".before", ".201904", ".old001", ".copy02", ".aB3xY9"};
  for (const QString& kept : own) {
    QFile f(pdf + kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the filer's own");
  }
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrintAll_Click, pdf));
  for (const QString& kept : own) EXPECT_TRUE(QFile::exists(pdf + kept)) << kept.toStdString();

  const QString last = out.filePath("2018.X18");
  {
    QFile f(last);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("last year's return");
  }
  const QString link = out.filePath("linked.pdf");
  ASSERT_TRUE(QFile::link(last, link));
  QWidget window;
  ViewPrint view(&window);
  view.setOutputFile(link);
  bool done = true;
  QString said;
  QEventLoop loop;
  QObject::connect(&view, &ViewPrint::finished, &loop, [&](bool ok, const QString& message) {
    done = ok;
    said = message;
    loop.quit();
  });
  QTimer::singleShot(150000, &loop, &QEventLoop::quit);
  view.mnuFilePrintAll_Click();
  if (view.busy()) loop.exec();
  EXPECT_FALSE(done);
  EXPECT_EQ(said.toStdString(), "Cannot write " + link.toStdString() +
                                    ".\nLast year's tax file linked.pdf (a link to 2018.X18) is not written over: it "
                                    "is what File > Start from Last Year's Return reads. Choose another name.");
  QFile kept(last);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll().toStdString(), "last year's return");
}

// Printed without a file given, the document goes to the print dialog, whose
// file field proposes the return's own name in the home folder.
TEST_F(PrintRun, ThePrintDialogProposesTheReturnsNameForAFile) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  thisWorkBook().taxFileName = out.filePath("Ann Lee 2019.X19").toStdString();
  engine().currForm = "S10";
  engine().currCopy = 0;
  bool shown = false;
  QString proposed = "(no file field)";
  QTimer answer;
  answer.setInterval(50);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) proposed = name->text();
    shown = true;
    dialog->reject();  // nothing is printed
  });
  answer.start();
  EXPECT_FALSE(run(&ViewPrint::mnuFilePrint_Click, QString()));
  answer.stop();
  ASSERT_TRUE(shown);
  EXPECT_EQ(proposed, QDir(QDir::homePath()).filePath("Ann Lee 2019.pdf"));
  EXPECT_FALSE(QFile::exists(QDir(QDir::homePath()).filePath("Ann Lee 2019.pdf")));
}

// The T1 printed on its own: every amount of a sheet ends at the right edge
// of its column's boxes, the inner column's or the totals', so that the
// cents separators of a column stand under each other; the amounts sit
// inside their boxes, clear of the edges. Each sheet is kept as a picture.
TEST_F(PrintRun, TheReturnsAmountsLineUpInTwoColumns) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  engine().currForm = "T1";
  engine().currCopy = 0;
  const QString pdf = out.filePath("t1.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint_Click, pdf));
  const int sheets = pages(pdf);
  ASSERT_GE(sheets, 4);
  // Words as pdftotext places them: "xMax" of each amount of the T1, whose
  // separator is the box-drawing bar the T1 prints in place of the point.
  const QString boxes = tool("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>");
  const QRegularExpression amount(QString::fromUtf8("^-?[\\d,]+\u2502\\d\\d$"));
  std::vector<double> rightEdges;
  QStringList seen;
  for (auto m = word.globalMatch(boxes); m.hasNext();) {
    const auto w = m.next();
    if (!amount.match(w.captured(3)).hasMatch()) continue;
    rightEdges.push_back(w.captured(2).toDouble());
    seen << w.captured(3);
  }
  // 50,000 of employment income and the balance owing of 608.83, among others.
  EXPECT_TRUE(seen.contains(QString::fromUtf8("50,000\u250200"))) << seen.join(' ').toStdString();
  EXPECT_TRUE(seen.contains(QString::fromUtf8("608\u250283"))) << seen.join(' ').toStdString();
  std::sort(rightEdges.begin(), rightEdges.end());
  std::vector<double> columns;
  for (double x : rightEdges)
    if (columns.empty() || x - columns.back() > 1.0) columns.push_back(x);
  EXPECT_LE(columns.size(), 2u) << "amounts end at " << columns.size() << " edges";

  QDir().mkpath(LEDGER_PRINT_ARTIFACT_DIR);
  for (int sheet = 1; sheet <= sheets; ++sheet) {
    const QString name = QString(LEDGER_PRINT_ARTIFACT_DIR) + "/t1-page" + QString::number(sheet);
    tool("pdftoppm", {"-png", "-r", "100", "-f", QString::number(sheet), "-l", QString::number(sheet),
                      "-singlefile", pdf, name});
    EXPECT_TRUE(QFile::exists(name + ".png"));
  }
}

TEST_F(PrintRun, EachReturnOfACouplePrintsItsOwnPages) {
  ontarioReturn(1, "Bo", "Lee", "130692544");
  ontarioReturn(0, "Ann", "Lee", "046454286");
  marry();
  for (int ret : {0, 1}) {
    const QString pdf = out.filePath(QString("all-%1.pdf").arg(ret));
    ASSERT_TRUE(printAllOf(ret, pdf));
    EXPECT_GE(pages(pdf), framesOf(thisWorkBook().printFileCol)) << "return " << ret;
    const QString t = text(pdf);
    const QStringList sheets = t.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sheets.size(), pages(pdf));
    // Every sheet, not only the first ones, is this filer's.
    if (ret == 0)
      expectHeadersAndFooters(sheets, "Ann Lee", "046454286");
    else
      expectHeadersAndFooters(sheets, "Bo Lee", "130692544");
    expectOneNumbering(sheets);
    EXPECT_FALSE(t.contains(ret == 0 ? "Bo Lee" : "Ann Lee"));
    expectOntarioRowsOnly(t);
    EXPECT_TRUE(t.contains(QString::fromUtf8("50,000\u250200")));
    // The T1 prints whole: its last lines are on the sheets.
    EXPECT_TRUE(t.contains(QRegularExpression("48400\\s"))) << "return " << ret;
    EXPECT_TRUE(t.contains(QRegularExpression(QString::fromUtf8("48500\\s+608\u250283")))) << "return " << ret;
    // The barcode of each return on its own T1 sheet, with the T1's last line.
    const std::string expected = symbolBytes(barcodes().text[0]);
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> read;
    for (int i = 0; i < sheets.size(); ++i)
      if (sheets[i].contains("48800"))
        read.push_back(barcodeOnSheet(pdf, i + 1, out.filePath(QString("barcode-%1-%2").arg(ret).arg(i))));
    EXPECT_EQ(std::count(read.begin(), read.end(), expected), 1)
        << "return " << ret;
  }
}

// The lines of a document's text, with their runs of blanks made one.
QStringList flatLines(const QString& text) {
  QStringList out;
  for (QString line : text.split('\n')) out << line.replace(QRegularExpression("\\s+"), " ").trimmed();
  return out;
}

// An Ontario couple, Ann born 1981-03-14 and Bo 1979-03-14, who claim for
// Ann's infirm mother of 79: the mailed return prints each date of birth on
// one row with its wording, the spouse's on the same sheet as its label;
// Schedule 5A's provincial page holds Ontario's chart and no other
// province's, and its first page no claim box of another province's line;
// the paper shows only the claims made, each box as its tick: her 30450 (the
// 30500 box, preset with its line number in every copy, read "Claim line
// 30500 for this dependant X" beside no 30500 amount); and no sheet is spent
// on empty rows.
TEST_F(PrintRun, TheMailedReturnPrintsDatesWholeAndTheDependantsOwnCharts) {
  ontarioReturn(1, "Bo", "Lee", "130692544");
  ontarioReturn(0, "Ann", "Lee", "046454286");
  marry();
  for (const auto& [field, value] : {std::pair{"DOB_year", "1981"}, {"DOB_month", "03"}, {"DOB_day", "14"},
                                     {"spouse_DOB_year", "1979"}, {"spouse_DOB_month", "03"}, {"spouse_DOB_day", "14"}})
    set("ID", field, value, 0, 0);
  for (const auto& [field, value] :
       {std::pair{"chart2_first_name", "Rose"}, {"chart2_last_name", "Lee"}, {"chart2_relationship", "parent"},
        {"chart2_year", "1940"}, {"chart2_net_income", "5000"}, {"chart2_infirmity_yes", "X"},
        {"chart2_claim30450", "X"}})
    ASSERT_TRUE(enter("S5A", field, value, 0, 0)) << field;
  // 23,906 - 5,000 = 18,906, at most 7,140 (30450); Ontario's 58185:
  // 22,051 - 5,000 = 17,051, at most 4,987.
  ASSERT_DOUBLE_EQ(getFieldValue("chart58185_line5", "S5A").num(), 4987);
  ASSERT_EQ(getFieldValue("chart2_claim30500", "S5A").text(), "30500") << "the box's inner value";
  engine().currTaxpayer = 0;
  engine().current().returnReviewed = true;
  engine().current().barcodeReviewDone = true;
  const QString pdf = out.filePath("couple.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  const QString t = text(pdf);
  const QStringList sheets = t.split('\f', Qt::SkipEmptyParts);
  const int birth = sheets.indexOf(QRegularExpression("(?s).*Enter your date of birth.*"));
  ASSERT_GE(birth, 0) << t.toStdString();
  // Each date on one row, year, month and day after its wording.
  EXPECT_TRUE(flatLines(sheets[birth]).contains("Enter your date of birth 1981 03 14")) << sheets[birth].toStdString();
  EXPECT_TRUE(flatLines(sheets[birth]).contains("Their date of birth 1979 03 14")) << sheets[birth].toStdString();
  const QString flat = QString(t).replace(QRegularExpression("\\s+"), " ");
  for (const char* part : {"date of birth: year", "date of birth: month", "date of birth: day"})
    EXPECT_FALSE(flat.contains(part, Qt::CaseInsensitive)) << part;

  QStringList s5a;
  for (const QString& sheet : sheets)
    if (sheet.contains("Schedule 5A")) s5a << sheet;
  ASSERT_FALSE(s5a.isEmpty());
  const QString schedule = s5a.join('\n');
  EXPECT_TRUE(schedule.contains("Ontario caregiver amount (line 58185)"));
  EXPECT_TRUE(schedule.contains(QRegularExpression("Line 58185, Ontario caregiver amount: 5 Line 3 minus line 4 \\(if\\s+4,987.00")))
      << schedule.toStdString();
  // Nor does its first page: no box to claim another province's line.
  for (const char* other : {"British Columbia caregiver amount (line 58175)", "Line 58175,",
                            "Amount for infirm dependants age 18 or older (line 58200)", "Line 58200,",
                            "Caregiver amount (line 58400)", "Line 58400,", "Claim line 58175", "Claim line 58400",
                            "Claim line 63800", "Caregiver amount (British Columbia)",
                            "Caregiver amount (provincial or territorial)", "Children's amounts (Yukon)"})
    EXPECT_FALSE(schedule.contains(other)) << other;
  // The claim rows printed are the claims that give an amount, each ending
  // in its tick.
  std::vector<std::string> claims;
  for (const QString& line : flatLines(schedule)) {
    const auto m = QRegularExpression("^Claim line (\\d{5}) for this dependant(.*)$").match(line);
    if (!m.hasMatch()) continue;
    claims.push_back(m.captured(1).toStdString());
    EXPECT_EQ(m.captured(2).trimmed(), "X") << line.toStdString();
  }
  EXPECT_EQ(claims, std::vector<std::string>{"30450"}) << schedule.toStdString();
  // Every sheet of the schedule holds something of the return: the empty
  // last rows of the medical expenses chart no longer take one of their own.
  static const QRegularExpression amountOrText("\\d,?\\d*\\.\\d\\d|\\bX\\b|Rose|1940");
  for (const QString& sheet : s5a) {
    EXPECT_TRUE(sheet.section("Page", 1).contains(amountOrText)) << sheet.toStdString();
  }
  expectNoEmptySheet(pdf, "couple");
  expectOntarioRowsOnly(t);
  // Ontario's return keeps its opportunities fund.
  EXPECT_TRUE(t.contains(QRegularExpression("Donation to the Ontario opportunities fund\\s+46500")));
}

// A Newfoundland and Labrador couple splitting Bo's pension: the mailed
// return carries T1032 with a signature and a date line for each spouse and
// its tax year; neither it nor the T1 carries Ontario's opportunities fund
// (an Ontario filer's T1 still does: the test before).
TEST_F(PrintRun, APensionSplitElectionPrintsBothSignaturesAndItsYearAndNoOntarioFund) {
  for (const auto& [ret, first, sin] : {std::tuple{1, "Ann", "046454286"}, {0, "Bo", "130692544"}}) {
    ontarioReturn(ret, first, "Lee", sin);
    ASSERT_TRUE(enter("ID", "dec31_province", "NL", 0, ret)) << (platform.alerts.empty() ? "" : platform.alerts.back().text);
  }
  marry();
  engine().currTaxpayer = 0;
  ASSERT_TRUE(enter("ID", "DOB_year", "1950", 0, 0));
  set("ID", "spouse_DOB_year", "1985", 0, 0);
  ASSERT_TRUE(enter("T4A", "box016", "20000", 0, 0));
  use("T1032", 0);
  // 20,000 of eligible pension income: at most half, 10,000, may be split.
  ASSERT_DOUBLE_EQ(getFieldValue("lineF", "T1032").num(), 10000);
  ASSERT_TRUE(enter("T1032", "lineG", "10000", 0, 0)) << (platform.alerts.empty() ? "" : platform.alerts.back().text);
  engine().current().returnReviewed = true;
  engine().current().barcodeReviewDone = true;
  const QString pdf = out.filePath("split.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  ASSERT_NE(std::find(thisWorkBook().printFileCol.begin(), thisWorkBook().printFileCol.end(), "T1032"),
            thisWorkBook().printFileCol.end());
  const QString t = text(pdf);
  QStringList election;
  for (const QString& sheet : t.split('\f', Qt::SkipEmptyParts))
    if (sheet.contains("T1032 (19)") || sheet.contains("Pension Income")) election << flatLines(sheet);
  ASSERT_FALSE(election.isEmpty()) << t.toStdString();
  EXPECT_TRUE(election.contains("Tax year 2019")) << election.join('\n').toStdString();
  const QString words = election.join('\n');
  EXPECT_LT(words.indexOf("Pensioner's signature"), words.indexOf("Transferee's signature"));
  EXPECT_GE(words.indexOf("Pensioner's signature"), 0) << words.toStdString();
  EXPECT_EQ(election.filter(QRegularExpression("^Date$")).size(), 2) << words.toStdString();
  EXPECT_FALSE(t.contains("Ontario opportunities fund"));
  EXPECT_FALSE(t.contains("46500"));
  expectNoEmptySheet(pdf, "split");

}

// An Ontario filer who moved for his work and claims the amount for his
// wife, whose net income is 1,000: the mailed Schedule 5 printed each "Base
// amount" twice (the line and its preset print copy) and, under the
// caregiver amount for a spouse he does not get, a blank row then
// 23,906.00; T1-M printed its "Tax year" box empty. Schedule 5 prints the
// spouse amount's base once, 12,069.00, and 12,069 - 1,000 = 11,069.00, and
// no chart of a line he does not claim; T1-M prints its year.
TEST_F(PrintRun, TheMailedReturnPrintsEachBaseAmountOnceAndTheMovingFormsYear) {
  ontarioReturn(0, "Bo", "Lee", "130692544");
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "1000"));
  ASSERT_TRUE(enter("T1", "claim30300", "X"));
  ASSERT_DOUBLE_EQ(getFieldValue("line30300", "T1").num(), 11069);
  use("T1-M", 0);
  for (const auto& [field, value] :
       {std::pair{"distance_line1", "120"}, {"distance_line2", "5"}, {"line4", "2000"}, {"line22", "20000"}})
    ASSERT_TRUE(enter("T1-M", field, value)) << field;
  ASSERT_GT(getFieldValue("line23", "T1-M").num(), 0) << "the move is claimed, so T1-M prints";
  engine().current().returnReviewed = true;
  engine().current().barcodeReviewDone = true;
  const QString pdf = out.filePath("moved.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  const QString t = text(pdf);
  QStringList s5, moving;
  for (const QString& sheet : t.split('\f', Qt::SkipEmptyParts)) {
    if (sheet.contains("Schedule 5") && !sheet.contains("Schedule 5A")) s5 << flatLines(sheet);
    if (sheet.contains("T1-M")) moving << flatLines(sheet);
  }
  ASSERT_FALSE(s5.isEmpty()) << t.toStdString();
  const QStringList bases = s5.filter("Base amount");
  EXPECT_EQ(bases.size(), 1) << s5.join('\n').toStdString();
  EXPECT_TRUE(!bases.isEmpty() && bases.front().endsWith("12,069.00")) << s5.join('\n').toStdString();
  EXPECT_FALSE(s5.filter("11,069.00").isEmpty()) << s5.join('\n').toStdString();
  EXPECT_TRUE(s5.filter("23,906.00").isEmpty()) << s5.join('\n').toStdString();
  for (const char* unclaimed : {"30425", "30450", "51120"})
    EXPECT_TRUE(s5.filter(unclaimed).isEmpty()) << unclaimed << "\n" << s5.join('\n').toStdString();
  ASSERT_FALSE(moving.isEmpty()) << t.toStdString();
  EXPECT_TRUE(moving.contains("Tax year 2019")) << moving.join('\n').toStdString();
  expectNoEmptySheet(pdf, "moved");
}

// A newcomer's reviewed return printed for mailing without its 2D barcode,
// and nothing said why, so the paper looked faulty. The run says so, and
// prints the return whole without the symbol.
TEST_F(PrintRun, ANewcomersReturnPrintedWithoutItsBarcodeSaysWhy) {
  ontarioReturn(0, "Ana", "Roy", "046454286");
  for (const auto& [field, value] : {std::pair{"entry_month", "6"}, {"entry_day", "15"}})
    ASSERT_TRUE(enter("ID", field, value)) << field;
  for (const char* line : {"line52920", "line52930"}) ASSERT_TRUE(enter("APPENDIX", line, "0")) << line;
  engine().current().returnReviewed = true;
  engine().current().barcodeReviewDone = true;
  platform.alerts.clear();
  const QString pdf = out.filePath("newcomer.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrint4CRA_Click, pdf));
  std::vector<std::string> said;
  for (const auto& alert : platform.alerts) said.push_back(alert.text);
  EXPECT_EQ(said, std::vector<std::string>{"Form ID gives a date of entry into Canada in 2019: the 2D barcode is not "
                                           "printed on the return of a newcomer to Canada. Mail the printed return "
                                           "without it."});
  EXPECT_EQ(barcodes().text[0], "");
  const QString t = text(pdf);
  EXPECT_TRUE(t.contains("48800")) << "the return prints whole";
  // The paper says why it has no barcode, and carries what the barcode would
  // have: the provincial form behind line 42800 among them.
  EXPECT_TRUE(t.simplified().contains("No 2D barcode: form ID gives a date of entry into Canada in 2019"))
      << t.toStdString();
  const std::vector<std::string> names = thisWorkBook().printFileCol;
  EXPECT_NE(std::find(names.begin(), names.end(), "ON428"), names.end());
}

// Several pages worked on at once make the document that one page at a time
// makes: the same sheets, each with the same text, in the same order.
TEST_F(PrintRun, PagesPrintedSideBySideMakeTheDocumentOfOneAtATime) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  struct Run {
    void (ViewPrint::*command)();
    const char* name;
  };
  for (const Run& r : {Run{&ViewPrint::mnuFilePrintAll_Click, "all"}, Run{&ViewPrint::mnuFilePrint4CRA_Click, "mailing"}}) {
    std::vector<QStringList> sheets;
    for (int atOnce : {1, 4}) {
      QWidget window;
      ViewPrint view(&window);
      view.setPagesAtOnce(atOnce);
      const QString pdf = out.filePath(QString("%1-%2.pdf").arg(r.name).arg(atOnce));
      ASSERT_TRUE(run(r.command, pdf, &view)) << r.name << " " << atOnce;
      const QStringList t = text(pdf).split('\f', Qt::SkipEmptyParts);
      EXPECT_EQ(t.size(), pages(pdf)) << r.name;
      sheets.push_back(t);
    }
    if (std::string(r.name) == "all") {
      ASSERT_GE(thisWorkBook().printFileCol.size(), 4u) << "a run of a few pages";
      // The Ontario T4 return's sheets, none of them empty: the ID's 2 (its
      // dates on one row each, its first page fits one sheet) and the T1's
      // 7, Schedule 8's 6, Schedule 14's 1, ON428's 6, ON428-A's 2,
      // ON-BEN's 2, ON479's 1 and ON479-A's 1.
      EXPECT_EQ(sheets[0].size(), 2 + 7 + 6 + 1 + 6 + 2 + 2 + 1 + 1) << "the Ontario T4 return prints its 28 sheets";
    }
    ASSERT_EQ(sheets[1].size(), sheets[0].size()) << r.name;
    for (int i = 0; i < sheets[0].size(); ++i) EXPECT_EQ(sheets[1][i], sheets[0][i]) << r.name << " sheet " << i + 1;
  }
}

// The progress of a run with pages side by side counts the pages in the
// document: it never goes back, names the page waited for, and reaches the
// run's count when the document is done.
TEST_F(PrintRun, TheProgressCountsThePagesInTheDocumentToTheEnd) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  QWidget window;
  ViewPrint view(&window);
  view.setPagesAtOnce(4);
  view.setOutputFile(out.filePath("progress.pdf"));
  std::vector<int> values;
  QStringList labels;
  int maximum = -1, last = -1;
  bool ended = false, done = false;
  QEventLoop loop;
  QObject::connect(&view, &ViewPrint::finished, &loop, [&](bool ok, const QString&) {
    if (auto* dialog = window.findChild<QProgressDialog*>()) last = dialog->value();
    ended = true;
    done = ok;
    loop.quit();
  });
  QTimer::singleShot(150000, &loop, &QEventLoop::quit);
  view.mnuFilePrintAll_Click();
  ASSERT_TRUE(view.busy());
  auto* dialog = window.findChild<QProgressDialog*>();
  ASSERT_NE(dialog, nullptr);
  maximum = dialog->maximum();
  auto* bar = dialog->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  auto* label = dialog->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  labels << label->text();
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
    values.push_back(v);
    labels << label->text();
  });
  loop.exec();
  ASSERT_TRUE(ended && done);
  const int count = static_cast<int>(thisWorkBook().printFileCol.size());
  EXPECT_EQ(maximum, count);
  EXPECT_EQ(last, count);
  ASSERT_FALSE(values.empty());
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.back(), count);
  EXPECT_EQ(labels.front(), QString("Printing page 1 of %1: T1").arg(count));
  for (const QString& l : labels)
    EXPECT_TRUE(l.contains(QRegularExpression(QString("^Printing page [1-9]\\d* of %1: \\S+$").arg(count))))
        << l.toStdString();
}

// Cancel while several pages are under way stops them all: no document, no
// scratch folder, and the next run prints the whole return again.
TEST_F(PrintRun, CancelStopsEveryPageUnderWayAndTheNextRunPrintsWhole) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  QWidget window;
  ViewPrint view(&window);
  view.setPagesAtOnce(4);
  const QString cancelled = out.filePath("cancelled.pdf");
  view.setOutputFile(cancelled);
  bool ended = false, done = true;
  const auto connection = QObject::connect(&view, &ViewPrint::finished, [&](bool ok, const QString&) {
    ended = true;
    done = ok;
  });
  view.mnuFilePrintAll_Click();
  ASSERT_TRUE(view.busy());
  const QString scratch = view.scratchFolder();
  // Once a page is written out the others are loading or filling beside it.
  QElapsedTimer clock;
  clock.start();
  while (view.busy() && !view.writingPage() && clock.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  ASSERT_TRUE(view.busy() && view.writingPage());
  view.buttonCancel_Click();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(done);
  EXPECT_FALSE(view.busy());
  EXPECT_FALSE(view.writingPage());
  EXPECT_FALSE(QDir(scratch).exists());
  // Late answers of the cancelled pages change nothing.
  QEventLoop settle;
  QTimer::singleShot(1500, &settle, &QEventLoop::quit);
  settle.exec();
  EXPECT_FALSE(QFile::exists(cancelled));
  EXPECT_FALSE(QDir(scratch).exists());
  QObject::disconnect(connection);

  const QString whole = out.filePath("whole.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrintAll_Click, whole, &view));
  EXPECT_FALSE(QFile::exists(cancelled));
  EXPECT_GE(pages(whole), framesOf(thisWorkBook().printFileCol));
  const QStringList sheets = text(whole).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(sheets.size(), pages(whole));
  expectHeadersAndFooters(sheets, "Ann Lee", "046454286");
}

// The pages made ready after a print are kept only while another print is
// likely: once no print has come for the spare lifetime (a minute, shortened
// here), they go with their web engine processes, where before they stayed
// for as long as the program ran; the next print makes its pages anew and
// prints the whole return, and a print within the lifetime finds them ready.
TEST_F(PrintRun, SparePagesGoAfterAWhileWithoutAPrint) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  QWidget window;
  ViewPrint view(&window);
  view.setPagesAtOnce(3);
  view.setSpareLifetime(2000);
  auto waitFor = [](const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
  };
  auto pagesHeld = [&] { return view.findChildren<QWebEnginePage*>().size(); };
  const QString first = out.filePath("first.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrintAll_Click, first, &view));
  ASSERT_TRUE(waitFor([&] { return view.spareCount() == 3; }, 1000)) << view.spareCount();
  EXPECT_EQ(pagesHeld(), 3);
  // A print within the lifetime takes the pages made ready, and leaves
  // spares ready again for the next.
  const QString second = out.filePath("second.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrintAll_Click, second, &view));
  ASSERT_TRUE(waitFor([&] { return view.spareCount() == 3; }, 1000)) << view.spareCount();
  // No print for the lifetime: every spare page goes.
  ASSERT_TRUE(waitFor([&] { return view.spareCount() == 0 && pagesHeld() == 0; }, 10000))
      << view.spareCount() << " spares, " << pagesHeld() << " pages";
  const QString third = out.filePath("third.pdf");
  ASSERT_TRUE(run(&ViewPrint::mnuFilePrintAll_Click, third, &view));
  const QStringList before = text(first).split('\f', Qt::SkipEmptyParts);
  for (const QString& pdf : {second, third}) {
    const QStringList after = text(pdf).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(after.size(), before.size()) << pdf.toStdString();
    for (int i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << pdf.toStdString() << " sheet " << i + 1;
  }
}

// A couple's statements in the all-forms print of each return: Ann's
// business and rental statements, Bo's farm, each whole on its own
// return's sheets with its barcodes, every sheet numbered once.
TEST_F(PrintRun, EachReturnOfACouplePrintsItsOwnStatementsWhole) {
  ontarioReturn(1, "Bo", "Lee", "130692544");
  // Bo farms: 1,000.50 of wheat and 20,000 of other grains less 3,000 of
  // seed leave 21,000.50 - 3,000 = 18,000.50 of farming income.
  for (const auto& [field, value] : {std::pair{"line9371", "1000.50"}, {"line9471", "20000"}, {"line9662", "3000"}})
    ASSERT_TRUE(enter("T2042", field, value, 0, 1)) << field;
  ASSERT_DOUBLE_EQ(getFieldValue("line9659", "T2042").num(), 21000.50);
  ASSERT_DOUBLE_EQ(getFieldValue("line9946", "T2042").num(), 18000.50);
  ontarioReturn(0, "Ann", "Lee", "046454286");
  statements();
  marry();
  for (int ret : {0, 1}) {
    const QString pdf = out.filePath(QString("statements-%1.pdf").arg(ret));
    ASSERT_TRUE(printAllOf(ret, pdf));
    const QString t = text(pdf);
    const QStringList sheets = t.split('\f', Qt::SkipEmptyParts);
    expectOneNumbering(sheets);
    const QString flat = QString(t).replace(QRegularExpression("\\s+"), " ");
    if (ret == 0) {
      expectStatementAmounts(flat);
      EXPECT_FALSE(flat.contains("18,000.50"));
    } else {
      for (const char* words : {"1,000.50", "20,000.00", "21,000.50", "3,000.00", "18,000.50"})
        EXPECT_TRUE(flat.contains(words)) << words;
      EXPECT_FALSE(flat.contains("Lee Consulting"));
    }
    const std::vector<std::string> read = barcodesOnSheets(pdf, pages(pdf), out.filePath(QString("all-%1").arg(ret)));
    for (int slot : {0, 2, 3}) {
      const std::string& symbol = barcodes().text[static_cast<std::size_t>(slot)];
      EXPECT_EQ(symbol.empty(), ret == 1 && slot == 3) << "return " << ret << " slot " << slot;
      if (!symbol.empty()) {
        EXPECT_EQ(std::count(read.begin(), read.end(), symbolBytes(symbol)), 1) << "return " << ret << " slot " << slot;
      }
    }
    keepSheets(pdf, QString("couple-%1").arg(ret));
  }
}

// Cancel pressed while a page is being written out as PDF: the run ends at
// once, and the page goes only when its writing is done (deleting it in the
// middle brought the whole program down).
TEST_F(PrintRun, CancelWhileAPageIsWrittenOut) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  QWidget window;
  QString scratch;
  {
    ViewPrint view(&window);
    view.setOutputFile(out.filePath("cancelled.pdf"));
    view.mnuFilePrintAll_Click();
    ASSERT_TRUE(view.busy());
    scratch = view.scratchFolder();
    QElapsedTimer clock;
    clock.start();
    while (!view.writingPage() && view.busy() && clock.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    ASSERT_TRUE(view.writingPage()) << "no page was ever written out";
    view.buttonCancel_Click();
    EXPECT_FALSE(view.busy());
    EXPECT_FALSE(QDir(scratch).exists());
  }  // the view goes while its cancelled page may still be writing
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_FALSE(QDir(scratch).exists());
  EXPECT_FALSE(QFile::exists(out.filePath("cancelled.pdf")));
}

TEST_F(PrintRun, CancelAndMissingPagesLeaveNoScratchBehind) {
  ontarioReturn(0, "Ann", "Lee", "046454286");
  QWidget window;
  ViewPrint view(&window);
  view.setOutputFile(out.filePath("cancelled.pdf"));
  // One page at a time, so that there is a moment between two pages: with
  // several at once, one may always be writing out until the last is done.
  view.setPagesAtOnce(1);
  bool ended = false, done = true;
  QObject::connect(&view, &ViewPrint::finished, [&](bool ok, const QString&) {
    ended = true;
    done = ok;
  });
  view.mnuFilePrintAll_Click();
  ASSERT_TRUE(view.busy());
  const QString scratch = view.scratchFolder();
  ASSERT_TRUE(QDir(scratch).exists());
  // Cancel between two pages: once the first page has been written out and
  // before the next is. A fixed wait would let a fast machine finish the
  // whole run first.
  QElapsedTimer clock;
  clock.start();
  while (view.busy() && !view.writingPage() && clock.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  ASSERT_TRUE(view.writingPage()) << "no page was ever written out";
  while (view.busy() && view.writingPage() && clock.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  ASSERT_TRUE(view.busy()) << "the run ended before it could be cancelled between pages";
  ASSERT_FALSE(view.writingPage());
  view.buttonCancel_Click();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(done);
  EXPECT_FALSE(view.busy());
  EXPECT_FALSE(QDir(scratch).exists());
  EXPECT_FALSE(QFile::exists(out.filePath("cancelled.pdf")));

  // A page file that is not there ends the run with a message.
  PrintJob job;
  job.outcome = PrintJob::Outcome::Start;
  job.pages.push_back({engine().current().form("T1")->copy(0), "T1", "NoSuchPage"});
  ended = false;
  platform.alerts.clear();
  view.start(job);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(done);
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text, "The print page \"NoSuchPage\" is missing.");
}

TEST(PrintScratch, AKilledRunsFolderIsRemovedAndARunningOnesKept) {
  // A process number no process holds names a run that was killed: one
  // above the largest Linux ever gives. (The number of a child that has just
  // ended can be given to another process at once on a busy machine.)
  constexpr qint64 kNoProcess = (qint64{1} << 22) + 1;
  ASSERT_NE(::kill(static_cast<pid_t>(kNoProcess), 0), 0);
  const QDir temp(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
  const QString killed = temp.filePath(QStringLiteral("ledgerline-print-%1-Ab12Cd").arg(kNoProcess));
  const QString running = temp.filePath(QStringLiteral("ledgerline-print-%1-Ef34Gh").arg(::getpid()));
  for (const QString& folder : {killed, running}) {
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile scratch(folder + "/ALLPRT.pdf");
    ASSERT_TRUE(scratch.open(QIODevice::WriteOnly));
    scratch.write("046454286");
  }
  // Folders only named like a run's: the user's, or another program's.
  const QStringList others = {
      temp.filePath(QStringLiteral("ledgerline-print-notes")),
      temp.filePath(QStringLiteral("ledgerline-print-2019-backup-old")),
      temp.filePath(QStringLiteral("ledgerline-print-%1-Ab12Cd-copy").arg(kNoProcess)),
      temp.filePath(QStringLiteral("ledgerline-print-%1-old").arg(kNoProcess)),
      temp.filePath(QStringLiteral("ledgerline-print-x%1-Ab12Cd").arg(kNoProcess)),
  };
  for (const QString& folder : others) ASSERT_TRUE(QDir().mkpath(folder + "/kept"));
  // A folder made the way a run makes its own.
  QTemporaryDir made(temp.filePath(QStringLiteral("ledgerline-print-%1-XXXXXX").arg(kNoProcess)));
  ASSERT_TRUE(made.isValid());
  made.setAutoRemove(false);
  removeStaleScratchFolders();
  EXPECT_FALSE(QDir(made.path()).exists()) << made.path().toStdString();
  EXPECT_FALSE(QDir(killed).exists());
  EXPECT_TRUE(QDir(running).exists());
  for (const QString& folder : others) {
    EXPECT_TRUE(QDir(folder + "/kept").exists()) << folder.toStdString();
    QDir(folder).removeRecursively();
  }
  QDir(killed).removeRecursively();
  QDir(running).removeRecursively();
}

}  // namespace
}  // namespace ledger
