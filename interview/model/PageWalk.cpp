// The walk over a return's page tree: which page comes after or before the
// one shown. Pages meant for each spouse are taken once for each return of
// the file, switching the return being edited; a page on a condition is asked
// by name and, when refused, passed over together with the pages below it.

#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "interview/model/SpouseReturn.h"

namespace ledger {
namespace {

// A refused page is replaced through full steps, which may meet refused pages
// again; a tree is far shallower than this, so reaching it means a cycle.
constexpr int kMaxNestedSteps = 256;
int nestedSteps = 0;

struct NestedStep {
  NestedStep() { ++nestedSteps; }
  ~NestedStep() { --nestedSteps; }
  bool tooDeep() const { return nestedSteps > kMaxNestedSteps; }
};

int returns() { return engine().taxpayerNumber; }
int current() { return engine().currTaxpayer; }

void switchTo(int ret, bool reset) {
  engine().currTaxpayer = ret;
  if (reset) interview::resetEditorPosition();
}

bool empty(const char* field, const char* form) {
  return getFieldValue(field, form).text().empty();
}

// The current return's identification shows a spouse: married or
// common-law on December 31, or a marriage or common-law union in the year.
bool showsSpouse() {
  if (!empty("married", "ID") || !empty("common_law", "ID")) return true;
  return !empty("marriageChange", "APPENDIX") &&
         (!empty("marriedThisYear", "APPENDIX") || !empty("commonLawThisYear", "APPENDIX"));
}

// The form a page puts into use: its own, or for a child-copy page the form
// of that child copy of the interview's copy (none when it has no such child).
std::string formOfPage(const InterviewPages& page) {
  if (!page.childForm) return page.formName;
  FormBase* type = engine().current().form(page.formName);
  FormData* copy = type ? type->copy(static_cast<std::size_t>(interview::formIndexOrFirst())) : nullptr;
  const int slot = page.childFormNum - 1;
  if (!copy || slot < 0 || slot >= static_cast<int>(copy->childForms.size())) return {};
  FormData* child = copy->childForms[static_cast<std::size_t>(slot)];
  return child && child->parent ? child->parent->formName : std::string();
}

// A forward step puts the page's form into use and positions the editor.
void formStep(const InterviewPages& page) {
  Engine& e = engine();
  if (page.formName.empty()) {
    e.currForm = "BLANK";
    interview::resetEditorPosition();
    return;
  }
  const std::string form = formOfPage(page);
  if (form.empty()) return;
  formlist* list = e.current().formList.get();
  const int item = list ? list->indexOf(form) : -1;
  if (item < 0) return;
  if (list->getFormType(item) != "D" && !list->getFormUsed(item)) {
    list->setFormUsed(item, true);
    ui().navigatorGenerateFormList();
  }
  if (page.childForm || page.fixFormIndex) return;
  interview::resetEditorPosition();
  interview::session().interviewFormIndex = 0;
}

}  // namespace

void InterviewPages::resetGoPages() {
  goPageName.clear();
  addGoPages();
}

InterviewPages* InterviewPages::decidePage(InterviewPages* x) {
  if (!x || !x->parent) return nullptr;  // above the last page there is nothing
  InterviewPages* up = x->parent;
  const int n = static_cast<int>(up->children.count());
  const int i = x->currIndex;
  if (i >= n - 1) {
    if (up->multiCopy) return up;
    if (x->spousePage && returns() == 2 && current() == 0) {
      switchTo(1, true);
      return x;
    }
    return decidePage(up);
  }
  InterviewPages* next = up->children.objectAtIndex(static_cast<std::size_t>(i + 1)).get();
  if (x->spousePage) {
    if (returns() == 2 && current() == 0) {
      switchTo(1, true);
      return x;
    }
    switchTo(0, true);
    return next;
  }
  if (x->bothTaxPayers) switchTo(0, true);
  if (next && next->bothTaxPayers) switchTo(0, true);
  return next;
}

InterviewPages* InterviewPages::lastChild(InterviewPages* x) {
  if (!x) return nullptr;
  InterviewPages* last = x;
  bool notSpouseOnTheWay = false;
  while (last->children.count() > 0 && !last->multiCopy) {
    if (!last->spousePage) notSpouseOnTheWay = true;
    last = last->children.objectAtIndex(last->children.count() - 1).get();
  }
  if (last->spousePage && last != x && returns() == 2 && current() == 0 && notSpouseOnTheWay)
    switchTo(1, true);
  return last;
}

InterviewPages* InterviewPages::stepBefore(InterviewPages* x) {
  if (!x || !x->parent) return nullptr;
  InterviewPages* up = x->parent;
  const int i = x->currIndex;
  if (i == 0) {
    if (current() == 1 && x->spousePage) {
      switchTo(0, true);
      return lastChild(x);
    }
    // The root is no page: before the first page there is nothing.
    return up->parent ? up : nullptr;
  }
  InterviewPages* before = up->children.objectAtIndex(static_cast<std::size_t>(i - 1)).get();
  if (returns() == 1) return lastChild(before);
  if (x->spousePage && current() == 1) {
    switchTo(0, true);
    return lastChild(x);
  }
  if (before->spousePage) switchTo(1, true);
  return lastChild(before);
}

InterviewPages* InterviewPages::check_condition(InterviewPages* p, int direction) {
  if (!p) return nullptr;
  if (!p->condition_show) return p;
  NestedStep guard;
  if (guard.tooDeep()) return nullptr;
  // A page whose condition cannot be asked (the empty province slot) is not shown.
  const bool forward = direction == 1;
  if (interview::showConditions().ask(p->pageName, *p, forward).value_or(false)) return p;
  if (forward) {
    if (p->spousePage && returns() == 2 && current() == 0) {
      switchTo(1, false);
      return check_condition(p, 1);
    }
    if (p->spousePage && returns() == 1) switchTo(0, false);
    InterviewPages* last = lastChild(p);
    InterviewPages* next = stepForward(last->pageName);
    return next ? findPage2(next->pageName) : nullptr;
  }
  if (p->spousePage && returns() == 2 && current() == 1) {
    switchTo(0, false);
    return check_condition(p->children.count() > 0 ? lastChild(p) : p, 2);
  }
  if (p->spousePage) switchTo(0, false);
  InterviewPages* before = stepBack(p->pageName);
  return before ? findPage2(before->pageName) : nullptr;
}

InterviewPages* InterviewPages::findPage(std::string_view name) {
  InterviewPages* x = findPage2(name);
  if (!x) return nullptr;
  InterviewPages* candidate =
      x->children.count() > 0 && !x->multiCopy ? x->children.objectAtIndex(0).get() : decidePage(x);
  return check_condition(candidate, 1);
}

InterviewPages* InterviewPages::findPage1(std::string_view name) {
  InterviewPages* x = findPage2(name);
  if (!x) return nullptr;
  return check_condition(stepBefore(x), 2);
}

void InterviewPages::moveTo(InterviewPages* page) {
  currPage = page;
  InterviewPages* root = engine().current().interviewPages.get();
  if (root && root != this) {
    InterviewPages* own = root->findPage2(page->pageName);
    root->currPage = own ? own : page;
  }
}

InterviewPages* InterviewPages::stepForward(const std::string& leaving) {
  NestedStep guard;
  if (guard.tooDeep()) return nullptr;
  if (leaving != "I1mn1" && leaving != "I1mn2" && !checkID()) return findPage2("I2mn1");

  const int startReturn = current();
  std::string target;
  if (leaving == "I1mn1") {
    target = "I1mn2";
  } else if (leaving == "I1mn2") {
    target = "I2mn1";
  } else if (leaving == "I2mn1") {
    const bool noSpouseMarked = empty("married", "ID") && empty("common_law", "ID");
    if (noSpouseMarked || returns() == 2) {
      if (current() == 1) {
        switchTo(0, false);
        target = "I2mn3";
      } else if (returns() == 2) {
        switchTo(1, false);
        target = "I2mn1";
      }
    }
  } else if (leaving == "I2mn2") {
    InterviewFlags* together = engine().current().interviewFlags("spouse_together");
    if (together && together->flag && returns() == 1 && showsSpouse()) {
      interview::addSpouseReturn();
      target = "I2mn1";
    }
  }

  InterviewPages* page = target.empty() ? findPage(leaving) : findPage2(target);
  if (!page) {
    engine().currTaxpayer = startReturn;
    return nullptr;
  }
  moveTo(page);
  formStep(*page);
  return page;
}

InterviewPages* InterviewPages::stepBack(const std::string& leaving) {
  NestedStep guard;
  if (guard.tooDeep()) return nullptr;
  const int startReturn = current();
  InterviewPages* page = nullptr;
  if (leaving == "I2mn3") {
    if (returns() == 2) {
      const bool onFirst = current() == 0;
      switchTo(onFirst ? 1 : 0, false);
      page = findPage2(onFirst ? "I2mn1" : "I2mn3");
    } else {
      page = check_condition(findPage2("I2mn5"), 2);
    }
  } else if (leaving == "I2mn1") {
    if (current() == 1) {
      switchTo(0, false);
      page = findPage2("I2mn1");
    } else {
      page = findPage2("I1mn2");
    }
  } else {
    page = findPage1(leaving);
  }
  if (!page) {
    engine().currTaxpayer = startReturn;
    return nullptr;
  }
  moveTo(page);
  return page;
}

std::string InterviewPages::nextPage(const std::string& leaving) {
  InterviewPages* page = stepForward(leaving);
  return page ? page->pageName : leaving;
}

std::string InterviewPages::priorPage(const std::string& leaving) {
  InterviewPages* page = stepBack(leaving);
  return page ? page->pageName : leaving;
}

}  // namespace ledger
