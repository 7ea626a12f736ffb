// A return's interview trees. The engine's Taxpayer holds them by name only
// (engine/model/Taxpayer.h); how they are built, read and cleared is the
// interview's, and reaches the engine and the forms through the interview
// link installed here.

#include "interview/model/InterviewTrees.h"

#include "engine/model/Engine.h"
#include "engine/model/InterviewLink.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"

namespace ledger {

namespace {
// Building a tree reads only the interview's fixed rows, so a tree built late
// is the tree of a new return.
void buildTree(InterviewFlags& tree) { tree.init_flags(); }
void buildTree(InterviewPages& tree) { tree.init_pages(); }

// A tree made for a return's first use of it.
template <class Tree>
void installTreeMaker() {
  TreeMaker<Tree>& maker = treeMaker<Tree>();
  maker.make = [] {
    Tree* tree = new Tree();
    buildTree(*tree);
    return tree;
  };
  maker.drop = [](Tree* tree) { delete tree; };
}

}  // namespace

InterviewFlags* Taxpayer::interviewFlags(const std::string& flagName) const {
  return interviewFlagsTree->find(flagName);
}

namespace interview {

void installInterviewLink() {
  installTreeMaker<InterviewFlags>();
  installTreeMaker<InterviewPages>();
  InterviewLink& link = interviewLink();
  link.flag = [](int ret, const std::string& name) -> std::optional<InterviewFlagState> {
    const InterviewFlags* f = engine().taxpayer(ret).interviewFlags(name);
    if (!f) return std::nullopt;
    return InterviewFlagState{f->flag, f->disabled};
  };
  link.setFlag = [](int ret, const std::string& name, bool value) {
    if (InterviewFlags* f = engine().taxpayer(ret).interviewFlags(name)) f->setFlagTree(value);
  };
  link.place = [](int ret) -> std::optional<InterviewPlace> {
    const InterviewPages* pages = engine().taxpayer(ret).interviewPages.get();
    const InterviewPages* page = pages ? pages->currPage : nullptr;
    if (!page) return std::nullopt;
    return InterviewPlace{page->pageName, page->formName};
  };
  link.setShowed = [](int ret, const std::string& page) {
    if (InterviewPages* pages = engine().taxpayer(ret).interviewPages.get()) pages->setShowed(page);
  };
  link.clearTrees = [](Taxpayer& t) {
    t.interviewFlagsTree->clearAll();
    t.interviewPages->clearAll();
    // Links a condition re-pointed belong to the file being left.
    t.interviewPages->resetGoPages();
  };
}

}  // namespace interview
}  // namespace ledger
