#pragma once
// The interview pane's controller without the window: which page file a page
// name loads, the fill worked out after a page has loaded, the captions and
// form lists the pages show, and the page bridge's clicks, drags and drops
// with the navigation they start. The Qt pane (app/ViewInterview) draws and
// hands over: it implements PaneHost, passes the page script's element
// descriptors in and applies the patches that come out.
//
// The web engine has no synchronous document: a fill is two steps, a snapshot
// of the page's marked elements (taken by the page script) and a patch worked
// out here, which the page script applies.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ledger {
class InterviewPages;
}

namespace ledger::interview {

// An element of an interview page as the page script describes it (the
// element itself, or the parent of a text node).
struct PageElement {
  std::string tag;         // as the document reports it: "A", "IMG", "INPUT", ...
  std::string id;
  std::string title;
  std::string href;        // the resolved link address
  std::string target;
  std::string parentHref;  // the link address of the parent element
  std::string type;        // of an input
  std::string text;        // the element's text
  bool checked = false;    // of an input, after the click
};

// A marked element of a loaded page, by its position in the snapshot.
struct MarkedElement {
  int index = 0;
  std::string tag;   // "SPAN", "UL", "A", "TR", "INPUT", "BODY"
  std::string id;
  std::string type;  // of an input
  std::string html;  // inner markup, of lists only
};

// One change of a fill, applied by the page script to the element at `index`.
struct PatchItem {
  int index = 0;
  std::optional<std::string> html;         // new inner markup
  std::optional<std::string> styleAppend;  // appended to the element's style
  bool hideChildren = false;               // children get the element's style + ";display:none"
  std::optional<bool> checked;
  std::optional<bool> disabled;
};

// What the controller asks of the window: the pane, the form editor beside it,
// the navigator and the quick-jump drawer.
class PaneHost {
 public:
  virtual ~PaneHost() = default;

  // ---- the pane
  // Shows the page file at `path` under the page name `pageName` (a
  // generated page lies outside the interview folder but resolves its
  // resources inside it).
  virtual void showPage(const std::string& pageName, const std::string& path) = 0;
  virtual void reloadPage() = 0;
  virtual void historyBack() = 0;  // the page function "goBack"
  virtual void hidePopups() = 0;
  virtual void registerEventHandler() = 0;
  // Takes a snapshot of the page's marked elements; the answer comes later.
  virtual void snapshot(std::function<void(const std::vector<MarkedElement>&)> done) = 0;
  virtual void applyPatch(const std::vector<PatchItem>& patch) = 0;
  virtual int selectedSection() const = 0;
  virtual void selectSection(int segment) = 0;

  // ---- the form editor
  virtual void loadForm(const std::string& form, int copy, int page) = 0;
  virtual void setNamedSpan(const std::string& block) = 0;
  // After the next load of `form`, highlight `block`.
  virtual void armBlock(const std::string& form, const std::string& block) = 0;
  // The file name of the editor's page without ".htm"; "BLANK" without a body.
  virtual std::string editorPageName() const = 0;
  virtual int currPageIndex() const = 0;
  virtual void setCurrPageIndex(int page) = 0;
  // Puts the focus back into the editor input whose entry was refused, if any.
  virtual void refocusRefused() = 0;

  // ---- the navigator and the quick-jump drawer
  // Shows return item `item` (return + 1) in the navigator as chosen.
  virtual void navigatorShowReturn(int item) = 0;
  virtual bool quickJumpShowed() const = 0;
  // Reloads the drawer's outline from the quick-jump registry.
  virtual void quickJumpReload() = 0;
  // Narrows the window so that the drawer fits beside it, then opens it.
  virtual void quickJumpOpen() = 0;
};

// ---- captions and form lists

// "first last" of return `ret`, or "Taxpayer 1" / "Taxpayer 2".
std::string getTaxpayerStr(int ret);
// "(" caption copy-number ")" of the page's form, or "" (no page, no form).
std::string getAliasStr(const std::string& pageName);
// The copy list of form `form` in the current return, as interview pages show it.
std::string generateStr(const std::string& form);
// Occurrences of `word` in `text` from the second character on, overlapping.
int countStr(const std::string& text, const std::string& word);
// The new inner markup of a page's list of form `form`, or none when the
// list stays as it is.
std::optional<std::string> formListMarkup(const std::string& currentHtml, const std::string& form);
// The section tab of a page: its name's second character - 1; none when not a digit or 0.
std::optional<int> sectionOf(const std::string& pageName);

// The fill of a loaded page from its snapshot. `ended` is raised when a mark
// needing the page's form met a page without one: nothing after it is done.
struct Fill {
  bool noBody = false;
  bool ended = false;
  std::vector<PatchItem> patch;
  std::optional<int> section;
};
Fill workOutFill(const std::string& pageName, const std::vector<MarkedElement>& marks);

class Controller {
 public:
  explicit Controller(PaneHost& host);

  void setInterviewDir(const std::string& dir);
  const std::string& interviewDir() const { return interviewDir_; }

  // ---- loading
  void loadPage(const std::string& name);   // not when the page is already shown
  void loadPage1(const std::string& name);  // always
  void loadLink(const std::string& address);
  void refresh();
  // The page the pane shows or is loading; "" before the first.
  const std::string& shownPage() const { return shown_; }

  // The pane finished loading a page of this name: the fill, then the editor.
  void pageLoaded(const std::string& pageName);
  void fillFromSnapshot(const std::string& pageName, const std::vector<MarkedElement>& marks);
  // Shows the page's form copy in the editor (a child copy for a child page).
  // Shows copy `copy` of `form` in the editor, at page `formPage` (the
  // first: 1), or the child copy the current page works on.
  void loadFormLocal(const std::string& form, int copy, int formPage = 1);

  // ---- the page bridge
  void eventLinkClick(const PageElement& element);
  void eventDragStart(const PageElement& element);
  void eventDrop(const PageElement& element);
  void setFocus();
  const std::string& dragBuffer() const { return dataBuff_; }

  // ---- the window
  // Closing: the entry being edited passes, then unsaved changes are settled.
  static bool windowShouldClose();

  // ---- navigation (also driven by tests)
  void nextPage();
  void priorPage();
  void goToForm(const std::string& title);
  void quickJump();
  void addCopy(const std::string& id);
  void splitCopy(const std::string& title);
  void formBlock(const std::string& id);

 private:
  bool guarded();
  void openListItem(const PageElement& element);
  void flagBox(const PageElement& element);
  void yesNo(const PageElement& element);
  void editorFollowUp();
  void switchedReturn();
  void addToQuickJump(const std::string& page);

  PaneHost& host_;
  std::string interviewDir_;
  std::string shown_;
  std::string dataBuff_;
};

}  // namespace ledger::interview
