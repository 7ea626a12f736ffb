#include "interview/model/InterviewSession.h"

#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewPages.h"

namespace ledger::interview {

Session& session() {
  static Session s;
  return s;
}

void resetSession() { session() = Session{}; }

int formIndexOrFirst() { return session().interviewFormIndex.value_or(0); }

int formPageOf(const InterviewPages& page) {
  if (page.formLine.empty()) return 1;
  Taxpayer& ret = engine().current();
  // A form that waits for its first use declares the lines past its first
  // page only then; the editor is about to show it, which completes it too.
  if (ret.formList) ret.formList->completeDeferred(page.formName);
  FormBase* type = ret.form(page.formName);
  const FormData* copy = type ? type->copy(0) : nullptr;
  const FieldData* line = copy ? copy->field(page.formLine) : nullptr;
  const int number = line ? pageNumOf(*line) : 0;
  return number > 1 ? number : 1;
}

void resetEditorPosition() {
  engine().currCopy = 0;
  Session& s = session();
  s.editorOnLinePage = false;
  if (s.currPageIndex != 1) {
    s.pageIndexChanged = true;
    s.currPageIndex = 1;
    if (editorHooks().setPageIndex) editorHooks().setPageIndex(1);
  }
}

}  // namespace ledger::interview
