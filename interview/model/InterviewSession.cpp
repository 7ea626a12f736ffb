#include "interview/model/InterviewSession.h"

#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"

namespace ledger::interview {

Session& session() {
  static Session s;
  return s;
}

void resetSession() { session() = Session{}; }

int formIndexOrFirst() { return session().interviewFormIndex.value_or(0); }

void resetEditorPosition() {
  engine().currCopy = 0;
  Session& s = session();
  if (s.currPageIndex != 1) {
    s.pageIndexChanged = true;
    s.currPageIndex = 1;
    if (editorHooks().setPageIndex) editorHooks().setPageIndex(1);
  }
}

}  // namespace ledger::interview
