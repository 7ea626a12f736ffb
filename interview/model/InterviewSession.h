#pragma once
// What the interview keeps between its steps beyond the page trees: the copy
// of its form the interview pages are about, the steering marks that every
// action loading an interview page sets for the after-load fill, and the
// editor's page position as the interview last left it. One session lives as
// long as the program; tests start each case from a fresh one.

#include <optional>
#include <string>

namespace ledger {
class InterviewPages;
}

namespace ledger::interview {

struct Session {
  // The copy of its form the interview pages work on; none until a page or a
  // link chooses one.
  std::optional<int> interviewFormIndex;
  bool noEditReload = false;    // the next fill leaves the editor alone
  bool srcFieldSpouse = false;  // the next load comes from a jump into the other return
  bool loadByGo = false;        // the next load comes from a GO link
  bool loadByNavigate = false;  // the next load comes from a step of the walk
  // The editor's page of the form shown (1 = the first) and whether a step
  // of the interview changed it.
  int currPageIndex = 1;
  bool pageIndexChanged = false;
  // The editor stands on the page of a line an interview page asked about
  // (`InterviewPages::formLine`), past the form's first page: the next page
  // about the same form that names no line takes the editor back to the
  // first.
  bool editorOnLinePage = false;
  // The return of the last completed page fill.
  int localTaxpayer = 0;
  // Where generated interview pages are written; the user's data folder when empty.
  std::string generatedPagesDir;
};

Session& session();
void resetSession();

// The interview form index as a copy index: copy 0 while none is chosen.
int formIndexOrFirst();

// The editor position reset of a step: the first copy, the first page.
void resetEditorPosition();

// The page of its form an interview page shows in the editor: the one that
// holds the line the page asks about (`InterviewPages::formLine`), the first
// for a page that names none or a line its form does not have.
int formPageOf(const InterviewPages& page);

}  // namespace ledger::interview
