#pragma once
// The three print commands of the form editor, without the window: the
// checks before a run, the print flags, and the pages of the run. The print
// window (print/ui) loads, fills and prints the pages.

#include <string>
#include <vector>

namespace ledger {

class FormData;

struct PrintPage {
  FormData* copy = nullptr;  // the copy whose values the page shows
  std::string form;          // its form name ("T1" for the identification form)
  std::string page;          // the print page's base name ("T1-ON", "S5A-1")
};

struct PrintJob {
  enum class Outcome {
    Start,          // the run goes ahead with `pages`
    Stopped,        // refused entry, No to a question, or a message shown
    ShowDeathDate,  // the user wants to correct the date of death on form ID
  };
  Outcome outcome = Outcome::Stopped;
  bool collect = false;  // a run over a page list: the pages become one document
  std::vector<PrintPage> pages;
};

// Folders the commands need: the print pages' templates of the condensed T1
// ("Forms/"), the help files ("HelpFiles/") and the run's private folder.
struct PrintFolders {
  std::string forms, help, scratch;
};

PrintJob mnuFilePrint_Click(int copyIndex, const PrintFolders& folders);
PrintJob mnuFilePrint4CRA_Click(const PrintFolders& folders);
PrintJob mnuFilePrintAll_Click(const PrintFolders& folders);

// The name the print dialog proposes for the document printed to a file:
// the return's name, its tax file's name without the folder and the file
// type (".../Smith 2019.X19" gives "Smith 2019.pdf"), and "newtaxfile.pdf"
// for a return never saved.
std::string printFileName(const std::string& taxFileName);

// The prepared style sheet pair for the web engine's user agent text:
// {"CSS/PRINT-Safari5.css", "CSS/STYLE-Safari5.css"} and so on.
std::pair<std::string, std::string> printStyleSheets(const std::string& userAgent);

}  // namespace ledger
