#pragma once
// The interview page tree of one return. One node type serves as a page and
// as the root of the tree; the root also holds the thirteen province page
// lists, the GO table and the page the interview stands on. Both returns get
// the same tree, each with its own visited marks, current page and GO table.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/MutableOrderedDictionary.h"

namespace ledger {

class InterviewPages {
 public:
  using PageList = MutableOrderedDictionary<std::shared_ptr<InterviewPages>>;

  InterviewPages() = default;
  InterviewPages(const InterviewPages&) = delete;
  InterviewPages& operator=(const InterviewPages&) = delete;

  std::string title;  // as the quick-jump list shows it; empty on the root
  PageList children;  // sub-pages in storing order, each under its page name
  // The province page lists, filled on the root only.
  PageList ABPages, BCPages, MBPages, NBPages, NLPages, NSPages, NTPages, NUPages, ONPages,
      PEPages, QCPages, SKPages, YTPages;
  InterviewPages* parent = nullptr;  // the node one level up; none on the root
  bool multiCopy = false;            // stands for a form that takes several copies
  std::string pageName;              // the page's identity; empty on the root
  std::string formName;              // the form shown beside the page; empty for none
  // The line of the form the page asks about, when the editor is to show the
  // page of the form that holds it; empty: the form's first page.
  std::string formLine;
  bool showed = false;               // visited in this return
  bool lastInChildren = false;       // reserved
  InterviewPages* currPage = nullptr;  // on the root: the page the interview stands on
  bool spousePage = false;             // taken once for each return of the file
  int currIndex = 0;                   // position among the parent's children
  // On the root: the GO table, form name to page name.
  std::unordered_map<std::string, std::string> goPageName;
  bool fixFormIndex = false;    // works on the copy current when reached
  bool condition_show = false;  // shown only when its condition says yes
  bool childForm = false;       // works on a child copy of its form's copy
  int childFormNum = 0;         // with childForm: which child copy, from 1
  bool bothTaxPayers = false;   // one topic page for both returns
  bool noJump = false;          // the quick-jump list does not jump to it
  bool dynamic = false;         // generated from its template on each request
  bool QJreRun = false;         // a quick jump reruns its condition first
  // On the root: the empty page that holds the province slot until a
  // province's list is put there.
  std::shared_ptr<InterviewPages> emptySlot;

  // Pages lie at most this many levels below the root; every lookup by name,
  // the visited-mark reset and the numbering go exactly this deep.
  static constexpr int kDepth = 4;

  // A new page with these values; the attributes left out are off. The
  // caller stores it in the parent's children under its page name.
  static std::shared_ptr<InterviewPages> newPage(
      const std::string& pageName, const std::string& formName, const std::string& title,
      InterviewPages* parent, bool spousePage = false, bool multiCopy = false,
      bool fixFormIndex = false, bool condition_show = false, bool childForm = false,
      bool bothTaxPayers = false, bool noJump = false, int childFormNum = 0,
      bool dynamic = false, bool QJreRun = false);

  // Builds the whole tree into this (new, empty) root: the federal pages, the
  // province slot, the province lists, the closing pages, every position and
  // the GO table. Afterwards "I1mn1" is the current page and "I2mn1" the only
  // visited one.
  void init_pages();
  // The last step of init_pages: province lists, closing pages, positions, GO table.
  void init_province();
  // Fills the GO table.
  void addGoPages();

  // The page of that name on the four levels below this node, or nullptr;
  // the node itself is never compared.
  InterviewPages* findPage2(std::string_view name) const;
  // Marks the named page visited; false, and nothing changed, when it is not
  // in the tree.
  bool setShowed(std::string_view name);
  // Whether the named page is visited; false when it is not in the tree.
  bool getShowed(std::string_view name) const;
  // Clears the visited mark of every page on the four levels below.
  void clearAll();

  // Every page on the four levels below, each before its sub-pages, in the
  // order of children; level 1 is a child of this node.
  void forEachPage(const std::function<void(InterviewPages& page, int level)>& fn);
  void forEachPage(const std::function<void(const InterviewPages& page, int level)>& fn) const;
  // The visited pages among them, in the same order (what the tax file writes).
  void forEachVisitedPage(const std::function<void(const InterviewPages& page)>& fn) const;

  // The province page list of a jurisdiction code ("AB" ... "YT"), or nullptr.
  PageList* provincePages(std::string_view code);
  const PageList* provincePages(std::string_view code) const;

  // The page a "GO_" link for the form opens (blanks around the form name do
  // not count); empty when the table has no entry for it.
  std::string goPageFor(std::string_view form) const;
  // Points the form's existing entry at another page; the table never gains
  // an entry, so false for a form without one.
  bool repointGoPage(const std::string& form, const std::string& page);
  // Puts the GO table back as the tree was built (New and Open).
  void resetGoPages();

  // ---- the walk (sent to the root of a return's tree)
  // The page to show after the one being left, conditions applied. Moves the
  // current page of this root and of the root of the return current after
  // the step, may switch the current return, puts the page's form into use,
  // and at "I2mn2" may add the spouse's return. A step with nowhere to go
  // (past the last page, an unknown page) stays on the page being left.
  std::string nextPage(const std::string& leaving);
  // The page to show before the one being left, conditions applied; the
  // same moves, no form effects. Before the first page it stays there.
  std::string priorPage(const std::string& leaving);
  // The page after / before the named one, conditions applied; nullptr when
  // the name is not in the tree or the tree gives nothing there.
  InterviewPages* findPage(std::string_view name);
  InterviewPages* findPage1(std::string_view name);
  // The node itself when it may be shown, else the page shown in its place
  // (direction 1 forward, 2 backward).
  InterviewPages* check_condition(InterviewPages* node, int direction);
  // The page after the node's subtree; nullptr past the last page.
  InterviewPages* decidePage(InterviewPages* node);
  // The last page of the node's subtree.
  InterviewPages* lastChild(InterviewPages* node);
  // The page before the node; nullptr before the first page.
  InterviewPages* stepBefore(InterviewPages* node);

  // ---- the quick-jump list (sent to the root of return 1's tree)
  // Rebuilds the whole outline from the visited pages.
  void jumplist1();
  // Adds the named page's entry unless the outline has it already.
  void add_point(const std::string& name);
  // Inserts the page's entry at its place among its visited siblings' entries.
  void addNode(InterviewPages* page);

 private:
  // nextPage and priorPage as nodes; nullptr when there is nowhere to go.
  InterviewPages* stepForward(const std::string& leaving);
  InterviewPages* stepBack(const std::string& leaving);
  // Makes the page current here and, by name, in the return now current.
  void moveTo(InterviewPages* page);
};

}  // namespace ledger
