/*
 * Resolves a click on a visited page to a return and makes that page current there. Every check
 * that can refuse the jump comes before the first change to engine or session, so a refused jump
 * leaves both as they were.
 */
#include "app/core/QuickJump.h"

#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"

namespace ledger {

QuickJumpTarget quickJump(const std::string& pageName) {
  Engine& e = engine();
  QuickJumpTarget t;
  if (pageName.empty() || e.taxpayers.size() < 2) return t;
  InterviewPages* principalTree = e.taxpayer(0).interviewPages.get();
  InterviewPages* page = principalTree ? principalTree->findPage2(pageName) : nullptr;
  if (!page || page->noJump) return t;
  ui().closeReviewWindow();
  // Return 1 is the fallback when the principal's tree does not report the page as showed, which
  // is why two returns are required above.
  t.ret = principalTree->getShowed(pageName) ? 0 : 1;
  t.page = pageName;
  t.jump = true;
  e.currTaxpayer = t.ret;
  e.currCopy = 0;
  // The page loads as a step of the interview on the first copy of its form.
  interview::Session& s = interview::session();
  s.interviewFormIndex = 0;
  s.loadByNavigate = true;
  s.loadByGo = false;
  s.noEditReload = false;
  // Each return has its own tree, so the node found above cannot serve for return 1 and is looked
  // up again.
  InterviewPages* tree = e.taxpayer(t.ret).interviewPages.get();
  InterviewPages* node = tree ? tree->findPage2(pageName) : nullptr;
  if (tree && node) {
    tree->currPage = node;
    if (node->QJreRun) interview::test(pageName, interview::CallArg{node, nullptr, true});
  }
  return t;
}

std::string quickJumpText(const std::string& title) {
  return title.empty() ? "Interview Pages (visited)" : title;
}

}  // namespace ledger
