// Printing a whole return to a PDF file through the real web engine,
// offscreen: the mailing run (condensed T1, barcodes, every page of the
// return) and the all-forms run of an Ontario resident with one T4 slip.
// Each iteration is one run from the command to the written document, as a
// filer waits for it: with the pages made ready after the run before, after
// those were released (a minute without a print), and one page at a time. Run it beside a build of the commit before a change,
// alternately, and compare the medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWebEnginePage>
#include <QWidget>

#include <unistd.h>

#include <string>

#include "bench/BenchReturns.h"
#include "engine/cascade/Entry.h"
#include "engine/model/FormData.h"
#include "print/ui/ViewPrint.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

// The return the print tests print: born in 1985, living in Ontario, with a
// T4 of 50,000 of employment income, 2,371.50 CPP, 810 EI and 7,000 of tax
// withheld, reviewed so that its barcodes print.
void ontarioReturn() {
  bench::startProgram(platform);
  Engine& e = engine();
  e.currTaxpayer = 0;
  Taxpayer& t = e.taxpayer(0);
  if (FormBase* id = t.form("ID"); id && id->internalField) t.addForm("ID");
  if (FieldData* province = findField("dec31_province", "ID", "0", "0")) enterValue(*province, "ON");
  for (auto [form, field, value] : {std::tuple{"ID", "DOB_year", "1985"}, {"ID", "first_name", "Ann"},
                                    {"ID", "last_name", "Lee"}, {"ID", "SIN", "046454286"},
                                    {"T4", "box14", "50000"}, {"T4", "box14_1", "50000"},
                                    {"T4", "box16", "2371.50"}, {"T4", "box18", "810.00"},
                                    {"T4", "box22", "7000"}})
    setFieldValue(value, field, form, "0", "0");
  e.current().returnReviewed = true;
  e.current().barcodeReviewDone = true;
}

int sheetsOf(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {pdf});
  p.waitForFinished(60000);
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// How the pages of a timed run start out.
enum class Pages {
  Ready,     // the pages made ready after the untimed run, as a second print finds them
  Released,  // released after a while without a print: the run makes its pages anew
};

void printRun(benchmark::State& state, void (ViewPrint::*command)(), const char* file, Pages pages = Pages::Ready,
              int atOnce = 0) {
  ontarioReturn();
  const QString pdf = QString::fromStdString(bench::benchFolder("print") + "/" + file);
  QWidget window;
  ViewPrint view(&window);
  view.setOutputFile(pdf);
  view.setPagesAtOnce(atOnce);
  if (pages == Pages::Released) view.setSpareLifetime(1);
  auto print = [&] {
    bool done = false;
    QEventLoop loop;
    const auto connection = QObject::connect(&view, &ViewPrint::finished, &loop, [&](bool ok, const QString&) {
      done = ok;
      loop.quit();
    });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    (view.*command)();
    if (view.busy()) loop.exec();
    QObject::disconnect(connection);
    return done;
  };
  // The spares made after a run released, their pages deleted and their
  // processes given time to end, as after a minute without a print.
  auto released = [&] {
    QElapsedTimer clock;
    clock.start();
    while ((view.spareCount() > 0 || !view.findChildren<QWebEnginePage*>().isEmpty() || clock.elapsed() < 500) &&
           clock.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };
  // The program's window has started the web engine long before a print:
  // one run untimed starts it here.
  if (!print()) {
    state.SkipWithError("the print run did not end with its document");
    return;
  }
  for (auto _ : state) {
    if (pages == Pages::Released) {
      state.PauseTiming();
      released();
      state.ResumeTiming();
    }
    if (!print()) {
      state.SkipWithError("the print run did not end with its document");
      break;
    }
  }
  state.counters["sheets"] = sheetsOf(pdf);
  state.counters["pages"] = static_cast<double>(thisWorkBook().printFileCol.size());
}

void BM_PrintReturnForMailing(benchmark::State& state) {
  printRun(state, &ViewPrint::mnuFilePrint4CRA_Click, "mailing.pdf");
}
BENCHMARK(BM_PrintReturnForMailing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_PrintAllForms(benchmark::State& state) {
  printRun(state, &ViewPrint::mnuFilePrintAll_Click, "all.pdf");
}
BENCHMARK(BM_PrintAllForms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The print after the spare pages were released (pages side by side, each
// made anew with its web engine process), and one page at a time: on a page
// kept ready, and after it too was released. The print after a release must
// still beat one page at a time.
#define LEDGER_PRINT_BENCH(name, command, file, pages, atOnce)                              \
  BENCHMARK_CAPTURE(printRun, name, &ViewPrint::command, file, Pages::pages, atOnce)        \
      ->Unit(benchmark::kMillisecond)                                                       \
      ->UseRealTime()                                                                       \
      ->Iterations(5)
LEDGER_PRINT_BENCH(MailingAfterRelease, mnuFilePrint4CRA_Click, "mailing.pdf", Released, 0);
LEDGER_PRINT_BENCH(AllFormsAfterRelease, mnuFilePrintAll_Click, "all.pdf", Released, 0);
LEDGER_PRINT_BENCH(MailingOnePageAtATime, mnuFilePrint4CRA_Click, "mailing.pdf", Ready, 1);
LEDGER_PRINT_BENCH(AllFormsOnePageAtATime, mnuFilePrintAll_Click, "all.pdf", Ready, 1);
LEDGER_PRINT_BENCH(MailingOnePageAtATimeAfterRelease, mnuFilePrint4CRA_Click, "mailing.pdf", Released, 1);
LEDGER_PRINT_BENCH(AllFormsOnePageAtATimeAfterRelease, mnuFilePrintAll_Click, "all.pdf", Released, 1);

}  // namespace

// The web engine needs an application object, made before the first run.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
