/*
 * Turns the fixed page rows into one return's linked page tree and answers lookups on it.
 * init_pages must run once on an empty root: it adds the federal rows, then the province lists and
 * closing rows, numbers the siblings and fills the GO table. Parents own their sub-pages through
 * shared pointers, while parent and currPage are plain pointers into the same tree. Province pages
 * name the root as parent but sit in their own lists, so searches from the root miss them until a
 * list's topic page is put among its children.
 */
#include "interview/model/InterviewPages.h"

#include <utility>
#include <vector>

#include "interview/model/InterviewTables.h"
#include "interview/model/TreeWalk.h"

namespace ledger {
namespace {

using interview::PageRow;

std::shared_ptr<InterviewPages> pageFromRow(const PageRow& row, InterviewPages* parent) {
  using namespace interview::page_attr;
  const auto on = [&](unsigned bit) { return (row.attrs & bit) != 0; };
  // Bit K wins over V for the child copy number: K gives 1, V alone gives 3, neither gives 0.
  // Either one turns childForm on.
  auto page = InterviewPages::newPage(std::string(row.page), std::string(row.form),
                                      std::string(row.title), parent, on(S), on(M), on(F), on(T),
                                      on(K) || on(V), on(B), on(J), on(K) ? 1 : on(V) ? 3 : 0, on(D),
                                      on(Q));
  page->formLine = std::string(row.line);
  return page;
}

// Makes the pages of the rows, in order: a level-1 page has the root as its
// parent and goes into `top` (the root's children or a province list); a
// deeper page goes into the children of the nearest row above it one level
// up. The empty-named placeholder is stored under the province slot's key.
void addRows(std::span<const PageRow> rows, InterviewPages& root,
             InterviewPages::PageList& top) {
  // levels[n] holds the latest node at level n, with the root at 0. The plain pointers stay valid
  // because each page is stored in its list before the next row is read.
  std::vector<InterviewPages*> levels{&root};
  for (const PageRow& row : rows) {
    // Cutting the path to the row's level leaves its parent last. For levels 1, 2, 2 the path
    // grows to root, A, B; the third row cuts it back to root, A, so A is the parent again. A
    // level must be at least 1 and at most one deeper than the row before, or there is no parent
    // to take.
    levels.resize(static_cast<std::size_t>(row.level));
    InterviewPages* parent = levels.back();
    auto page = pageFromRow(row, parent);
    const std::string key =
        row.page.empty() ? std::string(interview::kProvinceSlotKey) : page->pageName;
    (row.level == 1 ? top : parent->children).setObject(page, key);
    levels.push_back(page.get());
  }
}

// Writes each page's position among its siblings, `depth` levels down.
void numberPositions(const InterviewPages& node, int depth) {
  if (depth == 0) return;
  const auto& pages = node.children.values();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i]->currIndex = static_cast<int>(i);
    numberPositions(*pages[i], depth - 1);
  }
}

}  // namespace

std::shared_ptr<InterviewPages> InterviewPages::newPage(
    const std::string& pageName, const std::string& formName, const std::string& title,
    InterviewPages* parent, bool spousePage, bool multiCopy, bool fixFormIndex,
    bool condition_show, bool childForm, bool bothTaxPayers, bool noJump, int childFormNum,
    bool dynamic, bool QJreRun) {
  auto page = std::make_shared<InterviewPages>();
  page->pageName = pageName;
  page->formName = formName;
  page->title = title;
  page->parent = parent;
  page->spousePage = spousePage;
  page->multiCopy = multiCopy;
  page->fixFormIndex = fixFormIndex;
  page->condition_show = condition_show;
  page->childForm = childForm;
  page->bothTaxPayers = bothTaxPayers;
  page->noJump = noJump;
  page->childFormNum = childFormNum;
  page->dynamic = dynamic;
  page->QJreRun = QJreRun;
  return page;
}

void InterviewPages::init_pages() {
  addRows(interview::federalPageRows(), *this, children);
  // The first federal row becomes the starting page, so the rows must be added before this.
  currPage = children.objectAtIndex(0).get();
  setShowed("I2mn1");
  // The root keeps its own share of the placeholder, so it outlives being replaced in the slot.
  emptySlot = children.objectForKey(std::string(interview::kProvinceSlotKey));
  init_province();
}

// Numbering waits for the closing pages, because positions count every sibling, including those
// after the province slot.
void InterviewPages::init_province() {
  for (const interview::ProvinceList& list : interview::provincePageLists())
    addRows(list.rows, *this, *provincePages(list.code));
  addRows(interview::closingPageRows(), *this, children);

  // Topic pages are not yet among the root's children, so this pass misses them. The loop below
  // numbers their sub-pages, one level less deep because a topic page itself is level 1.
  numberPositions(*this, kDepth);
  // A topic page keeps position 0 until a splice puts it into the slot.
  for (const interview::ProvinceList& list : interview::provincePageLists())
    if (auto topic = provincePages(list.code)->objectAtIndex(0)) numberPositions(*topic, kDepth - 1);

  addGoPages();
}

// Entries are assigned over what is there, so a later row for the same form wins, and a reset has
// to empty the table first.
void InterviewPages::addGoPages() {
  for (const interview::GoRow& row : interview::goPageRows())
    goPageName[std::string(row.form)] = std::string(row.page);
}

InterviewPages* InterviewPages::findPage2(std::string_view name) const {
  return interview::findBelow(*this, kDepth,
                               [&](const InterviewPages& p) { return p.pageName == name; });
}

bool InterviewPages::setShowed(std::string_view name) {
  InterviewPages* page = findPage2(name);
  if (!page) return false;
  page->showed = true;
  return true;
}

bool InterviewPages::getShowed(std::string_view name) const {
  const InterviewPages* page = findPage2(name);
  return page && page->showed;
}

// Only the visited marks go; the current page and the GO table keep their values.
void InterviewPages::clearAll() {
  forEachPage([](InterviewPages& page, int) { page.showed = false; });
}

void InterviewPages::forEachPage(const std::function<void(InterviewPages&, int)>& fn) {
  interview::walkBelow(*this, kDepth, fn);
}

void InterviewPages::forEachPage(
    const std::function<void(const InterviewPages&, int)>& fn) const {
  interview::walkBelow(*this, kDepth, fn);
}

void InterviewPages::forEachVisitedPage(
    const std::function<void(const InterviewPages&)>& fn) const {
  forEachPage([&](const InterviewPages& page, int) {
    if (page.showed) fn(page);
  });
}

const InterviewPages::PageList* InterviewPages::provincePages(std::string_view code) const {
  static constexpr std::pair<std::string_view, PageList InterviewPages::*> kLists[] = {
      {"AB", &InterviewPages::ABPages}, {"BC", &InterviewPages::BCPages},
      {"MB", &InterviewPages::MBPages}, {"NB", &InterviewPages::NBPages},
      {"NL", &InterviewPages::NLPages}, {"NS", &InterviewPages::NSPages},
      {"NT", &InterviewPages::NTPages}, {"NU", &InterviewPages::NUPages},
      {"ON", &InterviewPages::ONPages}, {"PE", &InterviewPages::PEPages},
      {"QC", &InterviewPages::QCPages}, {"SK", &InterviewPages::SKPages},
      {"YT", &InterviewPages::YTPages},
  };
  for (const auto& [c, member] : kLists)
    if (c == code) return &(this->*member);
  return nullptr;
}

InterviewPages::PageList* InterviewPages::provincePages(std::string_view code) {
  // Going through the const overload avoids calling this one again; casting const away is sound
  // because this object is not const here.
  return const_cast<PageList*>(std::as_const(*this).provincePages(code));
}

std::string InterviewPages::goPageFor(std::string_view form) const {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = form.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank character exists at this point, so last is found too. For " AB " first is 1 and
  // last is 2, which cuts out two characters; blanks inside the name stay.
  const auto last = form.find_last_not_of(kBlanks);
  auto it = goPageName.find(std::string(form.substr(first, last - first + 1)));
  return it == goPageName.end() ? std::string() : it->second;
}

// The form name is matched exactly here, without the trimming goPageFor does.
bool InterviewPages::repointGoPage(const std::string& form, const std::string& page) {
  auto it = goPageName.find(form);
  if (it == goPageName.end()) return false;
  it->second = page;
  return true;
}

}  // namespace ledger
