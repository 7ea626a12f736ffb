/*
 * Fills the interview pages from the return and turns clicks on them into page steps, new or
 * deleted copies and moves of the editor. One round runs like this: the host shows a page, hands
 * back its marked elements, gets a patch worked out from them, and the editor is moved to suit
 * before the page's events are registered. Clicks also set session flags, and the next fill reads
 * them to decide whether the editor follows. The current return, form and copy in the engine are
 * shared with the editor, so a change to them has to be followed by a load in the host.
 */
#include "app/core/InterviewPane.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/core/FormCommands.h"
#include "app/core/Navigator.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/GeneratedPages.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "storage/WorkBook.h"

namespace ledger::interview {

namespace {

// These begin with ";" because they are appended to whatever style the element already has.
constexpr const char* kBlue = ";color:#0000FF";
constexpr const char* kGreen = ";color:#00FF00";
constexpr const char* kHidden = ";display:none";
constexpr const char* kSpouseTint = ";background:#FFFFC0";

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}
// A prefix mark: longer than the prefix and beginning with it.
bool hasPrefix(const std::string& id, const std::string& prefix) {
  return id.size() > prefix.size() && startsWith(id, prefix);
}
// The first `n` characters compared, or the whole text when it is no longer.
bool leads(const std::string& text, const std::string& prefix) {
  return text.size() <= prefix.size() ? text == prefix : startsWith(text, prefix);
}
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::vector<std::string> pieces(const std::string& s, char sep) {
  // There is at least one piece, even for an empty text, and two separators in a row give an empty
  // piece. "split_T5_2" gives "split", "T5" and "2".
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}
// A whole number written in the text; none when it holds anything else.
std::optional<int> wholeNumber(const std::string& s) {
  // Six digits at most keep the number well inside an int; a sign or a blank also makes the text
  // no number.
  if (s.empty() || s.size() > 6) return std::nullopt;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return std::atoi(s.c_str());
}
// Every occurrence of `from` (any case) replaced by `to`.
std::string replaceAnyCase(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  // Lowering works byte by byte and keeps the length, so a position found in the lowered text is
  // valid in the original. The search goes on after the replaced part, so a `to` that contains
  // `from` is not replaced again.
  const std::string low = lower(text), key = lower(from);
  std::string out;
  std::size_t at = 0;
  for (std::size_t hit = low.find(key); hit != std::string::npos; hit = low.find(key, at)) {
    out += text.substr(at, hit - at);
    out += to;
    at = hit + from.size();
  }
  return out + text.substr(at);
}
// Stored text shown on a page: never markup.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

InterviewPages* currentTree() {
  Engine& e = engine();
  if (e.taxpayers.empty()) return nullptr;
  return e.current().interviewPages.get();
}
InterviewPages* currentPage() {
  InterviewPages* tree = currentTree();
  return tree ? tree->currPage : nullptr;
}
bool couple() { return engine().taxpayerNumber == 2; }

// The copy the spans of the loaded page use.
FormData* spanCopy(const InterviewPages& loaded) {
  Engine& e = engine();
  FormBase* type = e.current().form(loaded.formName);
  if (!type) return nullptr;
  const InterviewPages* current = currentPage();
  const bool fix = current && current->fixFormIndex;
  // While the page is not fixed on a copy and the editor shows the same form, the spans follow the
  // editor's copy. Otherwise the session's index decides, and with none set, or a negative one,
  // there is no copy and the spans work with nullptr.
  if (!fix && e.currForm == loaded.formName) return type->copy(static_cast<std::size_t>(e.currCopy));
  const std::optional<int> index = session().interviewFormIndex;
  return index && *index >= 0 ? type->copy(static_cast<std::size_t>(*index)) : nullptr;
}

}  // namespace

// ------------------------------------------------------------ captions

std::string getTaxpayerStr(int ret) {
  const std::string r = std::to_string(ret);
  const std::string first = getFieldValue("first_name", "ID", "0", r).text();
  const std::string last = getFieldValue("last_name", "ID", "0", r).text();
  // Both names are needed; with either one empty, return 1 reads "Taxpayer 2".
  if (!first.empty() && !last.empty()) return first + " " + last;
  return "Taxpayer " + std::to_string(ret + 1);
}

std::string getAliasStr(const std::string& pageName) {
  InterviewPages* tree = currentTree();
  InterviewPages* page = tree ? tree->findPage2(pageName) : nullptr;
  if (!page || page->formName.empty()) return {};
  FormBase* type = engine().current().form(page->formName);
  const std::string alias = type ? type->formAlias : std::string();
  // The copy number is joined to the alias without a blank and counts from 1, so an alias "X" at
  // index 1 reads "(X2)". A form that does not exist leaves just the number.
  return "(" + alias + std::to_string(formIndexOrFirst() + 1) + ")";
}

// The ids and titles written here are what the click code takes apart later: openListItem reads
// the form from "form_T5" and the copy from the link's text, goToForm reads "go_FORM_2", and
// splitCopy reads "split_T5_2". A change in their shape has to be made on both sides.
std::string generateStr(const std::string& form) {
  FormBase* type = engine().current().form(form);
  std::string out;
  if (type) {
    const std::string caption = type->formAlias.empty() ? form : type->formAlias;
    const bool slip = isSlip(form);
    for (std::size_t i = 0; i < type->formDatas.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      out += "<LI><A href=\"errorNext.htm\" id=form_" + form + ">" + caption + " (" + n + ")</A>\r\n";
      if (!slip && form != "T1135A")
        out += "&nbsp;&nbsp;<A href=\"errorNext.htm\" id=go_" + form +
               "><img border=\"0\" src=\"images/circle3.bmp\" title=\"go_" + form + "_" + n +
               "\" align=\"absmiddle\"></a>";
      // The split button appears only with two returns and for the forms split2Spouse accepts. A
      // copy already linked to the other return shows it in full, one not yet split shows it
      // faded.
      if (couple() && ((!slip && form == "S3A") || (slip && (form == "T3" || form == "T5")))) {
        out += "&nbsp;&nbsp;<A href=\"errorNext.htm\" id=\"split_" + form +
               "\"><img border=\"0\" src=\"images/couple6.bmp\" title=\"split_" + form + "_" + n;
        out += type->formDatas[i]->spouseForm ? "\" align=\"absmiddle\"></a>"
                                               : "\" align=\"absmiddle\" style=\"opacity:.3;\"></a>";
      }
      out += "</li>";
    }
  }
  return out + "<br>";
}

int countStr(const std::string& text, const std::string& word) {
  if (text.size() <= 1 || word.empty()) return 0;
  int count = 0;
  // The search starts at the second character, so a word at the very start of the text is not
  // counted. Stepping on by one character means that overlapping hits count separately.
  for (std::size_t at = text.find(word, 1); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

std::optional<std::string> formListMarkup(const std::string& currentHtml, const std::string& form) {
  formlist& catalogue = *engine().current().formList;
  const int row = catalogue.indexOf(form);
  if (row < 0) return std::nullopt;
  // A "D" form gets its list without being marked used; other forms must be in use first.
  if (catalogue.getFormType(row) != "D" && !catalogue.getFormUsed(row)) return std::nullopt;
  std::string fresh = generateStr(form);
  // The number of times the form's name occurs stands in for the number of copies. For a form
  // without an alias that is neither a slip nor splittable, each copy mentions the name four
  // times, so a page listing one copy has 4 against 8 once there are two, and the list is
  // replaced.
  if (countStr(currentHtml, form) == countStr(fresh, form)) return std::nullopt;
  return fresh;
}

std::optional<int> sectionOf(const std::string& pageName) {
  if (pageName.size() < 2 || !std::isdigit(static_cast<unsigned char>(pageName[1]))) return std::nullopt;
  // The section is the digit in second place, counted from 0: "I4mn30" gives 3. A "0" there, or no
  // digit, names no section and the selection stays.
  const int n = pageName[1] - '0';
  if (n == 0) return std::nullopt;
  return n - 1;
}

// ------------------------------------------------------------ the fill

Fill workOutFill(const std::string& pageName, const std::vector<MarkedElement>& marks) {
  // Nothing on the page is changed here; the result is a list of patches for the host, each tied
  // to its element by index. Spans come first because a span that can't be served ends the fill at
  // once, with only the patches collected so far and no section.
  Fill fill;
  const auto body = std::find_if(marks.begin(), marks.end(), [](const MarkedElement& m) { return m.tag == "BODY"; });
  if (body == marks.end()) {
    fill.noBody = true;
    return fill;
  }
  Engine& e = engine();
  const bool two = couple();
  const bool spouse = e.currTaxpayer == 1;
  auto add = [&](PatchItem p) { fill.patch.push_back(std::move(p)); };

  // Spans first, in document order.
  InterviewPages* tree = currentTree();
  InterviewPages* loaded = tree ? tree->findPage2(pageName) : nullptr;
  for (const MarkedElement& m : marks) {
    if (m.tag != "SPAN") continue;
    const std::string& id = m.id;
    PatchItem p{m.index};
    if (id == "couple") {
      if (!two) continue;
      p.html = escaped(getTaxpayerStr(e.currTaxpayer));
      p.styleAppend = spouse ? kBlue : kGreen;
    } else if (id == "couple1") {
      p.html = escaped(getTaxpayerStr(0));
      p.styleAppend = kGreen;
    } else if (id == "couple2") {
      if (!two) continue;
      p.html = escaped(getTaxpayerStr(1));
      p.styleAppend = kBlue;
    } else if (id == "formAlias") {
      p.html = escaped(getAliasStr(pageName));
      p.styleAppend = spouse ? kBlue : kGreen;
    } else {
      const bool showField = hasPrefix(id, "showfield"), fieldValue = hasPrefix(id, "fieldvalue");
      const bool functionValue = hasPrefix(id, "functionvalue"), showFunction = hasPrefix(id, "showfunction");
      if (!showField && !fieldValue && !functionValue && !showFunction) continue;
      // The data spans need a page known to the interview tree and tied to a form. Without either,
      // the whole fill ends here, whereas a span that merely has nothing to show is passed over.
      if (!loaded || loaded->formName.empty()) {
        fill.ended = true;
        return fill;
      }
      FormData* copy = spanCopy(*loaded);
      if (showField) {
        // One character separates the mark from the name, so the name starts at 9 + 1 = 10 after
        // "showfield", at 11 after "fieldvalue", at 14 after "functionvalue" and at 13 after
        // "showfunction".
        const Value v = fieldValue1_Call(copy, id.size() > 10 ? id.substr(10) : std::string());
        // The value is cut to a whole number before the test, so 0.75 counts as zero and hides the
        // section just as 0 does.
        if (static_cast<long long>(v.num()) != 0) continue;
        p.hideChildren = true;
      } else if (fieldValue) {
        FieldData* f = copy && id.size() > 11 ? copy->field(id.substr(11)) : nullptr;
        // A field that is missing or shows nothing leaves the page's own text in the span.
        if (!f || dispValueOf(f).empty()) continue;
        p.html = escaped(dispValueOf(f));
      } else if (functionValue) {
        const auto text = value(id.size() > 14 ? id.substr(14) : std::string(), CallArg{nullptr, copy, false});
        if (!text) continue;
        p.html = escaped(*text);
      } else {
        // A name that is no test of the table leaves the section shown.
        const auto yes = test(id.size() > 13 ? id.substr(13) : std::string(), CallArg{nullptr, copy, false});
        if (!yes || *yes) continue;
        p.hideChildren = true;
      }
    }
    add(std::move(p));
  }

  if (spouse) add(PatchItem{body->index, std::nullopt, kSpouseTint});

  for (const MarkedElement& m : marks) {
    // The form's name follows "form_". A list whose copies are already all on the page yields no
    // markup and so no patch.
    if (m.tag == "UL" && startsWith(m.id, "form_")) {
      if (auto html = formListMarkup(m.html, m.id.substr(5))) add(PatchItem{m.index, std::move(*html)});
    }
  }
  if (!two) {
    for (const MarkedElement& m : marks)
      if ((m.tag == "A" && m.id == "couple") || (m.tag == "TR" && m.id == "second"))
        add(PatchItem{m.index, std::nullopt, kHidden});
  }
  fill.section = sectionOf(pageName);

  for (const MarkedElement& m : marks) {
    if (m.tag != "INPUT" || m.id.empty()) continue;
    PatchItem p{m.index};
    if (m.type == "checkbox") {
      p.checked = getFlag(m.id);
      p.disabled = getDisabled(m.id);
    } else if (m.type == "radio") {
      // Of a pair such as "xYes" and "xNo", the one that agrees with flag "x" is marked and the
      // other is left alone. yesNo takes the ids apart in the same way, so both have to use the
      // same endings.
      if (endsWith(m.id, "No")) {
        if (getFlag(m.id.substr(0, m.id.size() - 2))) continue;
      } else if (endsWith(m.id, "Yes")) {
        if (!getFlag(m.id.substr(0, m.id.size() - 3))) continue;
      } else {
        continue;
      }
      p.checked = true;
    } else {
      continue;
    }
    add(std::move(p));
  }
  return fill;
}

// ------------------------------------------------------------ controller

Controller::Controller(PaneHost& host) : host_(host) {}

void Controller::setInterviewDir(const std::string& dir) {
  interviewDir_ = dir;
  // The closing "/" is needed twice: page names are added straight to this text, and loadLink
  // compares addresses with it.
  if (!interviewDir_.empty() && interviewDir_.back() != '/') interviewDir_ += '/';
}

void Controller::loadPage(const std::string& name) {
  // A page already shown is not loaded again. Callers that need it redrawn, because the data or
  // the return changed under the same name, use loadPage1.
  if (name == shown_) return;
  loadPage1(name);
}

void Controller::loadPage1(const std::string& name) {
  shown_ = name;
  std::string path = interviewDir_ + name + ".htm";
  // A page built from the return is written from its template just before
  // it is shown.
  InterviewPages* tree = currentTree();
  InterviewPages* node = tree ? tree->findPage2(name) : nullptr;
  if (node && node->dynamic) {
    // When no page could be generated, the file of that name in the interview folder is shown
    // instead.
    const std::string generated = genPage(interviewDir_, name);
    if (!generated.empty()) path = generated;
  }
  host_.showPage(name, path);
}

void Controller::loadLink(const std::string& address) {
  // The pane shows the program's own interview pages only; a page of the
  // web opens in the system browser.
  const std::string ownPrefix = "file://" + interviewDir_;
  if (startsWith(address, ownPrefix) && endsWith(address, ".htm")) {
    const std::string name = address.substr(ownPrefix.size(), address.size() - ownPrefix.size() - 4);
    if (!name.empty() && name.find('/') == std::string::npos) {
      loadPage1(name);
      return;
    }
  }
  if (startsWith(address, "https://") || startsWith(address, "http://")) {
    ledger::openURL(address);
    return;
  }
  logLine("Interview: refused to open " + address);
}

void Controller::refresh() {
  if (!shown_.empty()) loadPage1(shown_);
}

void Controller::pageLoaded(const std::string& pageName) {
  // The callback holds `this` and its own copy of the page name, so the controller has to exist
  // until the host has called it.
  host_.snapshot([this, pageName](const std::vector<MarkedElement>& marks) { fillFromSnapshot(pageName, marks); });
}

void Controller::fillFromSnapshot(const std::string& pageName, const std::vector<MarkedElement>& marks) {
  const Fill fill = workOutFill(pageName, marks);
  // A snapshot without a BODY is no finished page: it is loaded again, and neither the editor nor
  // the events are touched for it.
  if (fill.noBody) {
    host_.reloadPage();
    return;
  }
  if (!fill.patch.empty()) host_.applyPatch(fill.patch);
  if (fill.ended) {
    // The fill stops at a mark the page cannot serve, but the page keeps its
    // arrows: a page that answered no click would leave the user stuck.
    host_.registerEventHandler();
    return;
  }
  if (fill.section && host_.selectedSection() != *fill.section) host_.selectSection(*fill.section);

  // The editor is read before the follow-up may move it.
  const std::string editorPage = host_.editorPageName();
  editorFollowUp();
  Engine& e = engine();
  Session& s = session();
  // Stored only after the follow-up, which compares the current return with this value to notice
  // that the return was switched.
  s.localTaxpayer = e.currTaxpayer;
  // goToForm has set the copy already and turned loadByNavigate off, so the editor is placed here.
  // A page tied to no form falls back to the one the editor showed before, on its first page.
  if (s.loadByGo) {
    // A GO link reaches a detail page as a step of the walk would: on the
    // page of the form holding the fields it asks about.
    InterviewPages* page = currentPage();
    e.currForm = page && !page->formName.empty() ? page->formName : editorPage;
    const int formPage = page && page->formName == e.currForm ? formPageOf(*page) : 1;
    host_.setCurrPageIndex(formPage);
    loadFormLocal(e.currForm, e.currCopy, formPage);
    s.editorOnLinePage = formPage > 1;
  }
  host_.registerEventHandler();
}

// Decides whether the editor has to move to the form of the page just filled. The tests run from
// the strongest reason to stay to the weaker reasons to move, and the first that applies ends the
// method, so their order matters.
void Controller::editorFollowUp() {
  Engine& e = engine();
  Session& s = session();
  if (s.noEditReload) return;
  InterviewPages* page = currentPage();
  if (!page) return;
  // A page that asks about no form clears the editor to "BLANK", whatever form was shown before.
  if (page->formName.empty()) {
    e.currCopy = 0;
    host_.setCurrPageIndex(1);
    loadFormLocal("BLANK", 0);
    s.editorOnLinePage = false;
    return;
  }
  // Works once: the mark is used up here, and noEditReload then keeps the editor where it is on
  // later fills until a click or a drop clears it.
  if (s.srcFieldSpouse) {
    s.srcFieldSpouse = false;
    s.noEditReload = true;
    return;
  }
  // The page of the form the interview page needs shown: the one holding
  // the line it asks about, or the first once the editor stands on a line's
  // page an earlier interview page asked for.
  const int formPage = formPageOf(*page);
  const bool otherFormPage =
      host_.currPageIndex() != formPage && (!page->formLine.empty() || s.editorOnLinePage);
  // Any one of these counts as a move: another form, a page index marked as changed, another
  // return since the last fill, or another page of the same form that a line asks for. The editor
  // moves only if the page was reached by walking and shows no child form; child pages are served
  // at the end.
  const bool moved = e.currForm != page->formName || s.pageIndexChanged || e.currTaxpayer != s.localTaxpayer ||
                     otherFormPage;
  if (moved && s.loadByNavigate && !page->childForm) {
    e.currForm = page->formName;
    int shownPage = formPage;
    // With no index chosen in the interview, the first copy is shown.
    if (!s.interviewFormIndex) {
      e.currCopy = 0;
      host_.setCurrPageIndex(formPage);
    } else {
      const int index = *s.interviewFormIndex;
      FormBase* type = e.current().form(e.currForm);
      bool found = false;
      FormData* first = type ? type->copy(0) : nullptr;
      FormData* copy = type && index >= 0 ? type->copy(static_cast<std::size_t>(index)) : nullptr;
      if (first && first->hasChildForm && copy) {
        for (int k = 0; k < 3; ++k) {
          FormData* child = copy->childForms[static_cast<std::size_t>(k)];
          if (!child || !child->parent) continue;
          for (FormData* c : child->parent->formDatas) {
            if (c == child && k == e.currCopy) {
              e.currCopy = index;
              shownPage = 1;
              host_.setCurrPageIndex(1);
              found = true;
            }
          }
        }
      }
      if (!found) {
        // The session's index is used only for a form with several copies on a page fixed to one;
        // in every other case the editor goes to copy 0.
        e.currCopy = type && type->formMultiFormData && page->fixFormIndex ? index : 0;
        host_.setCurrPageIndex(formPage);
      }
    }
    loadFormLocal(e.currForm, e.currCopy, shownPage);
    s.editorOnLinePage = shownPage > 1;
    return;
  }
  // Reached when nothing above moved the editor: the form is right but the page is fixed on
  // another copy. This does not ask for loadByNavigate, so the copy is corrected after other kinds
  // of loading too.
  if (e.currForm == page->formName && page->fixFormIndex && s.interviewFormIndex &&
      e.currCopy != *s.interviewFormIndex) {
    e.currCopy = *s.interviewFormIndex;
    host_.setCurrPageIndex(formPage);
    loadFormLocal(e.currForm, e.currCopy, formPage);
    s.editorOnLinePage = formPage > 1;
    return;
  }
  // The page's form is the parent here; loadFormLocal finds the child copy that belongs to it.
  if (page->childForm && s.loadByNavigate) loadFormLocal(page->formName, formIndexOrFirst());
}

void Controller::loadFormLocal(const std::string& form, int copy, int formPage) {
  InterviewPages* page = currentPage();
  if (!page || !page->childForm) {
    // Page 1 is passed to the host as 0, so only a later page is asked for by number.
    host_.loadForm(form, copy, formPage > 1 ? formPage : 0);
    return;
  }
  Engine& e = engine();
  FormBase* type = e.current().form(form);
  FormData* parent = type && copy >= 0 ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
  // On a child page, `form` and `copy` name the parent, and childFormNum counts the slots from 1:
  // number 2 is slot 1. A number outside 1 to 3 or an empty slot leaves the editor as it is.
  const int slot = page->childFormNum - 1;
  if (!parent || slot < 0 || slot > 2) return;
  FormData* child = parent->childForms[static_cast<std::size_t>(slot)];
  if (!child || !child->parent) return;
  // The engine is switched to the child before the host loads it, so the form and copy recorded as
  // current match what is shown. A child not found in its own list is shown as copy 0.
  e.currForm = child->parent->formName;
  e.currCopy = getFormIndex(child->parent->formDatas, child);
  if (e.currCopy < 0) e.currCopy = 0;
  host_.setCurrPageIndex(1);
  host_.loadForm(e.currForm, e.currCopy, 0);
}

// The open entry is checked first; if it is refused, checkSaved is not asked at all.
bool Controller::windowShouldClose() { return validateField() && thisWorkBook().checkSaved(); }

// ------------------------------------------------------------ the bridge

bool Controller::guarded() {
  // True means that the event must be dropped: while an entry stands refused, the host puts the
  // focus back on it and the click, drag or drop does nothing else.
  if (!engine().validationError) return false;
  host_.refocusRefused();
  return true;
}

void Controller::setFocus() { host_.refocusRefused(); }

void Controller::eventLinkClick(const PageElement& el) {
  if (guarded()) return;
  // Links for a new window are handled before any session flag changes, so opening a web page
  // leaves the interview's state alone. Addresses other than http and https are only logged.
  if (el.tag == "A" && el.target == "_blank") {
    if (startsWith(el.href, "https://") || startsWith(el.href, "http://"))
      ledger::openURL(el.href);
    else
      logLine("Interview: refused to open " + el.href);
    return;
  }
  Session& s = session();
  // Lets the editor follow the page again after an earlier fill told it to stay.
  s.noEditReload = false;
  ui().closeReviewWindow();

  if (el.tag == "A") {
    s.loadByGo = false;
    // The links written by generateStr point to "errorNext.htm", which does not contain
    // "error.htm", so they get past this test and are recognised by their "form_" id.
    if (el.href.find("error.htm") != std::string::npos) {
      formBlock(el.id);
    } else if (startsWith(el.id, "form_")) {
      openListItem(el);
    } else {
      host_.hidePopups();
      loadLink(el.href);
    }
    return;
  }
  if (el.tag == "IMG") {
    // Titles are compared in capitals, so their case on the page does not matter. They are tested
    // before the ids, and an image whose title names an action never reaches the "frm_" test.
    const std::string title = upperCased(el.title);
    if (el.parentHref == "javascript:history.back()")
      host_.historyBack();
    else if (title == "REFRESH")
      refresh();
    else if (title == "FORWARD")
      nextPage();
    else if (el.title.size() <= 3 ? el.title == "GO_" : startsWith(title, "GO_"))
      goToForm(el.title);
    else if (title == "BACK")
      priorPage();
    else if (title == "QUICK JUMP")
      quickJump();
    else if (leads(el.id, "frm_"))
      addCopy(el.id);
    else if (leads(el.title, "split_"))
      splitCopy(el.title);
    return;
  }
  if (el.tag == "INPUT") {
    if (el.type == "checkbox")
      flagBox(el);
    else if (el.type == "radio")
      yesNo(el);
    return;
  }
  // An id that names no action does nothing.
  if (el.tag == "BUTTON") runAction(el.id);
}

void Controller::openListItem(const PageElement& el) {
  const std::string form = el.id.substr(5);
  // The number in the link's text counts copies from 1, so 2 loads copy 1. A text without a number
  // or without a blank loads the first copy.
  const int number = extractNumber(el.text);
  if (number != 0 && el.text.find(' ') != std::string::npos)
    host_.loadForm(form, number - 1, 0);
  else
    host_.loadForm(form, 0, 0);
}

void Controller::flagBox(const PageElement& el) {
  // `checked` is the state after the click, so only clearing a box asks for confirmation.
  if (el.checked) {
    setFlag(el.id, true);
  } else if (getMsgBox("Uncheck a flag will NOT clear corresponding data you entered in tax return. You should "
                       "clear data from tax return before unchecking the flag.\nConfirm to uncheck the flag?") == 1) {
    setFlag(el.id, false);
  }
  // The reload shows the box as the flag now stands.
  refresh();
}

void Controller::yesNo(const PageElement& el) {
  if (endsWith(el.id, "Yes"))
    setFlag(el.id.substr(0, el.id.size() - 3), true);
  else if (endsWith(el.id, "No"))
    setFlag(el.id.substr(0, el.id.size() - 2), false);
  refresh();
}

void Controller::eventDragStart(const PageElement& el) {
  if (guarded()) return;
  // Six characters are "form_" and at least one for the form's name.
  if (el.id.size() < 6 || !startsWith(el.id, "form_")) return;
  const std::string form = el.id.substr(5);
  dataBuff_ = el.text;
  FormBase* type = engine().current().form(form);
  // eventDrop looks the form up by the text before the first blank, so the alias shown on the page
  // is turned back into the form's name: with the alias "Slip A" for T5, "Slip A (2)" becomes "T5
  // (2)".
  if (type && !type->formAlias.empty()) dataBuff_ = replaceAnyCase(dataBuff_, type->formAlias, form);
}

void Controller::eventDrop(const PageElement& el) {
  if (guarded()) return;
  // A drop acts on the item dragged for it, once: a later drop without a new
  // drag finds nothing to delete.
  std::string item;
  std::swap(item, dataBuff_);
  if (el.id != "bin" || item.empty()) return;
  // "T5 (2)" gives the form T5 and copy 1; an item without a blank means the first copy. The index
  // is checked against the list below, because the copies may have changed since the drag began.
  const std::size_t blank = item.find(' ');
  const std::string form = blank == std::string::npos ? item : item.substr(0, blank);
  const int copy = blank == std::string::npos ? 0 : extractNumber(item) - 1;
  FormBase* type = engine().current().form(form);
  if (!type || copy < 0 || copy >= static_cast<int>(type->formDatas.size())) return;
  if (!thisWorkBook().deletable(item)) {
    MsgBox("You can't delete " + item);
    return;
  }
  // Only the question uses the alias; the deletable check and the deletion work with the form's
  // own name.
  const std::string shown = type->formAlias.empty() ? item : replaceAnyCase(item, form, type->formAlias);
  if (getMsgBoxDefaultNo(shown + " will be permanently deleted.") != 1) return;
  deleForm(form, copy);
  Session& s = session();
  // Both flags are set before the reload so that its fill may move the editor. loadPage1 is needed
  // because the same page is loaded again, which loadPage would skip.
  s.loadByNavigate = true;
  s.noEditReload = false;
  if (InterviewPages* page = currentPage()) loadPage1(page->pageName);
  ui().navigatorGenerateFormList();
}

// ------------------------------------------------------------ navigation

void Controller::switchedReturn() { host_.navigatorShowReturn(engine().currTaxpayer + 1); }

void Controller::addToQuickJump(const std::string& page) {
  if (!host_.quickJumpShowed()) return;
  // The visited pages are kept in the tree of return 0, whichever return is current, and quickJump
  // builds its list from that same tree.
  if (InterviewPages* first = engine().taxpayer(0).interviewPages.get()) first->add_point(page);
  host_.quickJumpReload();
}

void Controller::nextPage() {
  Engine& e = engine();
  InterviewPages* tree = currentTree();
  if (!tree) return;
  const std::string name = shown_;
  const int before = e.currTaxpayer;
  session().pageIndexChanged = false;
  // The step may pass into the other return and change currTaxpayer. That is why the return is
  // compared afterwards and the tree fetched anew before the page is marked as shown.
  const std::string next = tree->nextPage(name);
  const bool changed = e.currTaxpayer != before;
  if (changed) switchedReturn();
  if (InterviewPages* now = currentTree()) now->setShowed(next);
  addToQuickJump(next);
  // After a change of return the page may have the same name but must show other data, so it is
  // loaded without the check for a page already shown.
  if (changed)
    loadPage1(next);
  else
    loadPage(next);
  // Marks the page as reached by walking: the next fill lets editorFollowUp move the editor and
  // leaves out the handling of GO links.
  session().loadByNavigate = true;
  session().loadByGo = false;
}

void Controller::priorPage() {
  Engine& e = engine();
  InterviewPages* tree = currentTree();
  if (!tree) return;
  const std::string name = shown_;
  const int before = e.currTaxpayer;
  session().pageIndexChanged = false;
  std::string prior = tree->priorPage(name);
  const std::string& province = e.currProvince;
  // The page before "I5mn1" is expected to end in the province's code: with "ON", a page ending in
  // "BC" or a name shorter than two characters leads to the relinking.
  if (name == "I5mn1" && (prior.size() < 2 || prior.substr(prior.size() - 2) != province)) {
    // The pages before the closing pages belong to another province: put the
    // province of residence's pages into the slot and step back to the
    // federal credits, from which the walk goes through them.
    InterviewPages* topic = currentTree()->children.objectForKey("I4mn36").get();
    // The province's pages go right after the current place of topic "I4mn36", or at position 0
    // when the tree has no such topic.
    const int position = topic ? topic->currIndex + 1 : 0;
    linkProvPages(province, position, 0);
    linkProvPages(province, position, 1);
    prior = "I4mn30";
    // The page to show was picked by hand and not by the tree's own step, so the tree's current
    // page has to be set to match it.
    if (InterviewPages* now = currentTree())
      if (InterviewPages* node = now->findPage2(prior)) now->currPage = node;
  }
  if (e.currTaxpayer != before) {
    switchedReturn();
    loadPage1(prior);
  } else {
    loadPage(prior);
  }
  session().loadByNavigate = true;
  session().loadByGo = false;
}

void Controller::goToForm(const std::string& title) {
  Engine& e = engine();
  InterviewPages* tree = currentTree();
  if (!tree || title.size() <= 3) return;
  // "go_T2125_2" leaves "T2125_2": the form T2125 and copy 1. A missing or unreadable number
  // counts as 1 and so gives copy 0, and a written 0 is raised to copy 0 as well.
  const std::string rest = title.substr(3);
  const std::size_t cut = rest.find('_');
  std::string form = rest;
  int copy = 0;
  if (cut != std::string::npos) {
    form = rest.substr(0, cut);
    copy = wholeNumber(rest.substr(cut + 1)).value_or(1) - 1;
    if (copy < 0) copy = 0;
  }
  const std::string pageName = tree->goPageFor(form);
  InterviewPages* page = pageName.empty() ? nullptr : tree->findPage2(pageName);
  if (!page) return;
  e.currCopy = copy;
  host_.setCurrPageIndex(1);
  session().interviewFormIndex = copy;
  tree->currPage = page;
  // The detail pages under one parent serve whichever form the link named, so all of them are tied
  // to it; the spans and the editor take the form from the page's formName.
  if (page->parent)
    for (const auto& sibling : page->parent->children.values()) sibling->formName = form;
  loadPage(pageName);
  tree->setShowed(pageName);
  addToQuickJump(pageName);
  // The opposite of a walk: editorFollowUp's main move is held back, and fillFromSnapshot places
  // the editor on the form and copy set here.
  session().loadByNavigate = false;
  session().loadByGo = true;
}

void Controller::quickJump() {
  if (InterviewPages* first = engine().taxpayer(0).interviewPages.get()) first->jumplist1();
  host_.quickJumpOpen();
}

void Controller::addCopy(const std::string& id) {
  session().loadByNavigate = false;
  // "frm_T5" names the form T5; a bare "frm_" or a form outside the catalogue ends the command
  // without a message.
  const std::string form = id.size() > 4 ? id.substr(4) : std::string();
  Taxpayer& ret = engine().current();
  formlist& catalogue = *ret.formList;
  if (form.empty() || catalogue.indexOf(form) < 0) return;
  for (int i = 0; i < catalogue.iFormcount; ++i) {
    // A single-copy form is refused only when it is already in use, so its first copy can still be
    // added here.
    if (catalogue.getForm(i) == form && catalogue.getFormUsed(i) && catalogue.getMulti(i) != "Y") {
      MsgBox(form + " can't have more than one copy.");
      return;
    }
  }
  ret.addForm(form);
  ui().navigatorGenerateFormList();
  // The editor shows the copy just added, ready for its entries.
  FormBase* type = ret.form(form);
  // The new copy is taken to be the last in the list, so its index is the count less one.
  const int added = type && !type->formDatas.empty() ? static_cast<int>(type->formDatas.size()) - 1 : 0;
  host_.loadForm(form, added, 0);
  // The page stays loaded and only the list of this form is replaced in it. The events are
  // registered after the patch, once the new links are in the page.
  host_.snapshot([this, form](const std::vector<MarkedElement>& marks) {
    for (const MarkedElement& m : marks) {
      if (m.tag != "UL" || m.id.size() <= 4 || m.id != "form_" + form) continue;
      if (auto html = formListMarkup(m.html, form)) host_.applyPatch({PatchItem{m.index, std::move(*html)}});
      break;
    }
    host_.registerEventHandler();
  });
}

void Controller::splitCopy(const std::string& title) {
  const std::vector<std::string> parts = pieces(title, '_');
  if (parts.size() < 3) return;
  const std::optional<int> number = wholeNumber(parts[2]);
  if (!number || *number < 1) return;
  // The title counts copies from 1, split2Spouse from 0: "split_T5_2" splits copy 1. A refusal or
  // a declined question gives -1 and the page stays as it is.
  if (split2Spouse(parts[1], *number - 1) < 0) return;
  if (InterviewPages* page = currentPage()) loadPage1(page->pageName);
}

void Controller::formBlock(const std::string& id) {
  Engine& e = engine();
  // The id reads "form_block" or "form_block_page"; with fewer than two parts, or with either of
  // the first two empty, nothing happens.
  const std::vector<std::string> parts = pieces(id, '_');
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
  std::string form = parts[0];
  const std::string& block = parts[1];
  if (form.substr(0, 4) == "prov") {
    if (e.currProvince == "QC") {
      setMsgBox("Ledgerline does not support QC provincial forms.");
      return;
    }
    // The digits after "prov" go into brackets behind the province's code: "prov428" becomes
    // "ON(428)" in Ontario.
    form = e.currProvince + "(" + form.substr(4) + ")";
  }
  FormBase* linked = e.current().form(form);
  if (!linked) return;
  InterviewPages* page = currentPage();
  const bool fix = page && page->fixFormIndex;
  const std::optional<int> index = session().interviewFormIndex;
  bool copyChanged = false;
  if (index && page && !page->formName.empty()) {
    const int count = static_cast<int>(linked->formDatas.size());
    if (linked->formType != "C" && *index > count) {
      MsgBox("Can't locate " + form + " (" + std::to_string(*index) + ")");
      return;
    }
    int copyIndex = *index;
    FormBase* own = e.current().form(page->formName);
    FormData* ownCopy = own && *index >= 0 ? own->copy(static_cast<std::size_t>(*index)) : nullptr;
    if (ownCopy) {
      // The session's index counts copies of the page's own form. When the linked form is one of
      // that copy's children, the index is exchanged for the child's place in its own list, which
      // can be a different number.
      for (FormData* child : ownCopy->childForms) {
        if (!child || child->parent != linked) continue;
        copyIndex = getFormIndex(linked->formDatas, child);
        if (copyIndex < 0) {
          MsgBox("Can't find child form " + form + ".");
          return;
        }
        break;
      }
    }
    // Only a page fixed on a copy carries the copy over to the linked form; otherwise currCopy is
    // set to 0 further down before the form is loaded.
    if (fix) {
      if (count < copyIndex + 1) {
        MsgBox("Can't locate " + form + " (" + std::to_string(copyIndex + 1) + ")");
        return;
      }
      if (e.currCopy != copyIndex) {
        e.currCopy = copyIndex;
        copyChanged = true;
      }
    }
  }
  const std::optional<int> pageNumber = parts.size() == 3 ? wholeNumber(parts[2]) : std::nullopt;
  // An unreadable page number becomes -1, which matches no page shown, so the form is then loaded
  // at page 1. Without a third part the block is looked for on page 1.
  const bool sameView = e.currForm == form && host_.currPageIndex() == (parts.size() == 3 ? pageNumber.value_or(-1) : 1);
  // With the form, page and copy already in view, marking the block is enough and the form is not
  // loaded again.
  if (sameView && !copyChanged) {
    host_.setNamedSpan(block);
    return;
  }
  if (!fix) e.currCopy = 0;
  const int target = parts.size() == 3 ? std::max(1, pageNumber.value_or(1)) : 1;
  // The block is handed over before the load, so that the host already knows what to mark when the
  // form appears.
  host_.armBlock(form, block);
  host_.loadForm(form, e.currCopy, target);
}

}  // namespace ledger::interview
