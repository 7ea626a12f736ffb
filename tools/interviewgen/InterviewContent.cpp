/*
 * Builds the HTML of the interview's pages, of its template pages and the pictures they show, all
 * as strings handed back to the caller. A page is assembled from a head, a body and a row of
 * navigation links; the body comes from the page's place in the tree, its form and the fixed
 * tables below, and template pages add sections that a named test shows or hides. Line labels and
 * summary lines are read from the form declarations of taxpayer 0, so the engine has to be started
 * with a return for them: without one, labels fall back to plain names and summaries list no
 * lines. Element ids such as "form_", "fieldvalue_" and "showfunction_" tie the markup to what
 * fills it in and reacts to it, so their spelling is part of the interface.
 */
#include "tools/interviewgen/InterviewContent.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "app/core/Navigator.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewTables.h"
#include "tools/pagegen/PageLayout.h"

namespace ledger::interview {
namespace {

using SV = std::string_view;

// A flag the page asks about, with the words of its check box.
struct Question {
  // Goes into the check box's id letter for letter, bare or with a suffix "_1", "_2" or "_3", so
  // its spelling has to match what reads the answer.
  SV flag;
  // Plain text, escaped when the box is written; markup put here would show as text.
  SV words;
};

// Questions that no sub-page's condition gives by itself: the topics a
// top-level topic page opens, and answers several pages read together.
const std::map<SV, std::vector<Question>>& extraQuestions() {
  // Built on the first call and kept for the whole run. The views point at string literals, so
  // they never dangle. A page without an entry still gets the questions its children's conditions
  // give; an entry only puts more of them in front.
  static const std::map<SV, std::vector<Question>> q = {
      {"I2mn4", {{"maritalStatus", "My marital status changed during 2019"}}},
      {"I3mn001",
       {{"Employement", "I had employment income (T4 slips, tips, other employment income)"},
        {"Self-employement", "I had business, professional, commission, farming or fishing income"},
        {"Investment", "I had investment income or capital gains"},
        {"Rental", "I rented out real estate"}}},
      {"I3mn041", {{"CAIS", "I take part in the AgriStability and AgriInvest programs"}}},
      {"I3mn11", {{"CNIL", "I have a cumulative net investment loss"}}},
      {"I3mn111", {{"CNIL", "I have a cumulative net investment loss"}}},
      {"I3mn30", {{"multiCountry", "I paid foreign tax to more than one country"}}},
      {"I3mn311", {{"RRSPDeduction", "I contributed to an RRSP or PRPP"}}},
      {"I3mn31", {{"childCare", "I paid child care expenses (for a couple: either of us)"}}},
      {"I3mn032", {{"only_person", "I am the only person who supported the child"}}},
      {"I3mn0321", {{"higher_income", "I have the higher net income of the two of us"}}},
      {"I3mn0322", {{"partC_yes", "The person with the lower net income was in a situation of Part C of form T778"}}},
  };
  return q;
}

// Buttons that start a command of the form editor, by page.
const std::map<SV, std::vector<std::pair<SV, SV>>>& buttons() {
  // In each pair the first text becomes the button's id and the second its caption. The vector
  // keeps the order in which the buttons stand on the page.
  static const std::map<SV, std::vector<std::pair<SV, SV>>> b = {
      {"I3mn003",
       {{"carryForward", "Carry forward last year's file"},
        {"downloadData", "Download my tax data from the CRA"},
        {"importData", "Import downloaded tax data"}}},
      {"I3mn318", {{"RRSP", "Open the RRSP planner"}}},
      {"I3mn43", {{"splitPension", "Open the pension splitter"}}},
      {"I4mn21", {{"donation", "Open the donation and gift planner"}}},
      {"I4mn29", {{"medical", "Open the medical expenses planner"}}},
      {"I6mn1", {{"review", "Review the tax return"}}},
      {"I6mn4", {{"CRAWeb", "File the return with NETFILE"}, {"netfile", "Save the NETFILE request to a file"}}},
      {"I6mn5",
       {{"CRAWebT1135", "File form T1135 with the CRA"}, {"netfileT1135", "Save the T1135 request to a file"}}},
      {"I6mn6", {{"downloadNOA", "Download the notice of assessment"}, {"showNOA", "Show a downloaded notice of assessment"}}},
  };
  return b;
}

// Fixed lead texts of pages whose role neither the title nor the form tells.
const std::map<SV, SV>& leads() {
  // An entry here wins over the other rules of leadOf, even on a page with check boxes, so the
  // text itself has to tell the reader to tick them. It is plain text and is escaped on output. An
  // entry can also add a line to the page that links its form, because a fixed text cannot carry
  // that link.
  static const std::map<SV, SV> l = {
      {"I1mn1", "Welcome to Ledgerline 2019. This interview leads you through your 2019 income tax and "
                "benefit return one topic at a time and opens the forms your answers call for beside it."},
      {"I1mn2", "Answer the questions on each page, then use the buttons at the bottom of the page to go "
                "on or back. You can change any answer later: the interview remembers the pages you visited."},
      {"I2mn1", "Enter your identification on form ID beside this page: your name, social insurance number, date of "
                "birth, address, marital status and province or territory of residence on December 31, 2019."},
      {"I2mn2", "You can prepare your spouse's or common-law partner's return in the same file. The two "
                "returns then share the amounts that are claimed for a couple."},
      {"I2mn3", "Answer the remaining questions of form ID beside this page: on its first page, the date you "
                "became or ceased to be a resident of Canada in 2019; on its second page, the residence questions of "
                "your province or territory, Elections Canada and foreign property."},
      {"I2mn31", "You became or ceased to be a resident of Canada in 2019: enter on form APPENDIX beside this page "
                 "your net income of the part of the year you were not resident, earned in Canada (line 52920) and "
                 "outside Canada (line 52930); enter 0 for none. Your credits for the part of the year you were "
                 "resident depend on them."},
      {"I2mn4", "Tick the box if your marital status changed during 2019; the interview then asks for the date "
                "of the change."},
      {"I2mn5", "Enter your spouse's or common-law partner's name, social insurance number and net income on form ID "
                "beside this page."},
      {"I3mn028", "Enter the motor vehicle expenses of this business in chart A of the statement shown beside this "
                  "page. To work them out on form MOTOR instead, tick the box \"Motor vehicle expenses worked out on "
                  "form MOTOR\" on the statement's first page: the next page then shows form MOTOR."},
      {"I3mn0436", "Enter the motor vehicle expenses of this farm in chart A of the statement shown beside this page. "
                   "To work them out on form MOTOR instead, tick the box \"Motor vehicle expenses worked out on form "
                   "MOTOR\" on the statement's first page: the next page then shows form MOTOR."},
      {"I3mn003", "Fill in your return from last year's file or from the tax data the CRA holds for you, or go on "
                  "to enter everything yourself."},
      {"I3mn001", "Tick each topic that applies to you for 2019. The interview then asks only about the "
                  "topics you ticked."},
      {"I3mn002", "Add a copy of the slip's form for each slip you received, one copy per slip, and enter the "
                  "boxes of the slip on the form shown beside this page."},
      {"I3mn24", "Tick each kind of other income you received in 2019."},
      {"I3mn28", "Your total income, line 15000 of your return, is made up of these amounts."},
      {"I3mn31", "Tick each deduction you can claim for 2019."},
      {"I3mn50", "Your deductions from total income, and those from net income down to your taxable income, are these amounts."},
      {"I4mn01", "Tick each special tax that applies to you for 2019."},
      {"I4mn20", "Tick each tax credit you can claim for 2019."},
      {"I4mn1", "Add a copy of Schedule 5A for each dependant or child, then open it to enter the amounts "
                "claimed for that person."},
      {"I4mn30", "Your federal non-refundable tax credits are these amounts."},
      {"I4mn46YT", "Say on form ID beside this page whether you resided on the Settlement Land of a Self-Governing "
                   "Yukon First Nation on December 31, 2019 and, if so, enter the First Nation and say whether you "
                   "are its citizen."},
      {"I4mn47YT", "Say on Schedule YT(S14) beside this page whether you resided outside of Whitehorse on December 31, "
                   "2019."},
      {"I4mn43NT", "Your spouse's or common-law partner's basic cost of living tax credit (line 62480 of form NT479) "
                   "is 0. If that is right, tick the box \"Spouse's credits are zero\" on form APPENDIX beside this "
                   "page; if not, enter your spouse's credit on line 62480 of form NT479."},
      {"I4mn35", "Choose your province or territory of residence on December 31, 2019 on form ID beside this page."},
      {"I4mn36", "The pages of your province or territory of residence come next: go on to its tax and credits."},
      {"I5mn1", "Enter the instalments of tax you paid for 2019 on line 47600 of form T1 beside this page."},
      {"I5mn2", "Enter the answers for the climate action incentive on Schedule 14 beside this page."},
      {"I5mn10", "Your return is worked out: these are its main amounts. Check them on form T1 beside this page."},
      {"I5mn11", "If you held specified foreign property costing more than $100,000 in 2019, enter it on form "
                 "T1135 beside this page."},
      {"I6mn1", "Review the return: the review lists the errors to correct and the items to check before you file."},
      {"I6mn4", "File your reviewed return with the CRA over NETFILE, or save the request to a file."},
      {"I6mn6", "Download your notice of assessment from the CRA once your return is assessed, or show one you "
                "downloaded."},
      {"I6mn5", "File form T1135 on its own with the CRA, or save the request to a file."},
      {"I6mn2", "Keep the confirmation number NETFILE gave you with your file, and your slips and receipts for "
                "six years."},
      {"I6mn3", "Thank you for using Ledgerline 2019. Save your file before you close the program."},
  };
  return l;
}

// What a page reports from its form: the lines shown with their amounts.
const std::map<SV, std::vector<SV>>& reportedLines() {
  // The fields are looked up on the page's own form and shown in the order given here.
  static const std::map<SV, std::vector<SV>> r = {
      {"I5mn1", {"line47600"}},
      // Every line that goes into the total payable stands before it, so that
      // the amounts shown add up to it.
      {"I5mn10",
       {"line15000", "line23600", "line26000", "line35000", "line42000", "line42100", "line42120", "line42200",
        "line42800", "line43200", "line43500", "line48200", "line48400", "line48500"}},
      {"I3mn027", {"line9369", "line9946"}},
      {"I3mn037", {"line9369", "line9946"}},
  };
  return r;
}

// Lead texts of the detail pages of the income statements, whose form a
// link chooses, by the words of their titles.
const std::vector<std::pair<SV, SV>>& topicLeads() {
  // The first entry whose words occur anywhere in the title wins, so the order counts: a title
  // with both "Motor Vehicle Expenses" and "Detail" gets the motor vehicle text. "Summ" is a
  // fragment that also matches "Summary". These texts go into the page unescaped, so they have to
  // be valid HTML as they stand.
  static const std::vector<std::pair<SV, SV>> l = {
      {"Motor Vehicle Expenses", "If you used a motor vehicle to earn this income, tick the box for motor vehicle "
                                 "expenses on the statement shown beside this page: the next page shows its form "
                                 "MOTOR, Motor Vehicle Expenses."},
      {"Fiscal Year End", "Enter the first and the last day of the fiscal period on the statement shown beside "
                          "this page."},
      {"CCA or Business-use-of-home", "Enter the capital cost allowance and the business-use-of-home expenses on "
                                      "the form shown beside this page."},
      {"Additional Expenses", "Enter the expenses the statement lists no line for on the statement shown beside "
                              "this page."},
      {"Summ", "Check the income, the expenses and the net income of the statement shown beside this page."},
      {"Information", "Enter the program participant's information on the statement shown beside this page."},
      {"Detail", "Enter the income and the expenses of this activity on the statement shown beside this page."},
  };
  return l;
}

std::string escaped(SV text) { return htmlEscape(std::string(text)); }

// The catalogue's title of a form; "" for a form it does not list.
std::string formTitle(SV form) {
  // A linear search by exact name. A form that is listed without a title gives the same "" as one
  // that is not listed, and callers then leave the title out.
  for (const FormRegistration& r : formRegistry())
    if (form == r.name) return r.title ? r.title : "";
  return {};
}

// The words of a form's line as the form itself labels it, with its line
// number; `fallback` when the form is not at hand.
std::string lineWords(const std::string& form, const std::string& field, SV fallback) {
  // The words depend on the state of the engine: no taxpayer, no such form, no such field or an
  // empty label each lead to the fallback, so a page can still be built, only with poorer labels.
  Engine& e = engine();
  if (e.taxpayers.empty()) return std::string(fallback);
  Taxpayer& ret = e.taxpayer(0);
  FormBase* type = ret.form(form);
  FormData* copy = type ? pageDeclarations(ret, *type) : nullptr;
  const FieldData* f = copy ? copy->field(field) : nullptr;
  if (!f) return std::string(fallback);
  const LineLabel l = lineLabel(*f);
  if (l.text.empty()) return std::string(fallback);
  return l.line.empty() || l.text.find(l.line) != std::string::npos ? l.text : l.text + " (line " + l.line + ")";
}

// A link that runs one of the page bridge's picture commands: the picture
// carries the command, the caption beside it says what it does.
std::string commandLink(SV icon, SV title, SV id, SV caption) {
  // Only the title and the caption are escaped here; the icon and the id go in as given and must
  // hold no quotes. The id sits on the picture and not on the link around it, unlike the one in
  // formLink. The alt text is empty because the caption already says what the link does.
  std::string img = "<img src=\"images/" + std::string(icon) + "\" alt=\"\"";
  if (!id.empty()) img += " id=\"" + std::string(id) + "\"";
  img += " title=\"" + escaped(title) + "\">";
  return "<a href=\"errorNext.htm\" class=\"command\">" + img + escaped(caption) + "</a>";
}

// The link that opens a form in the editor, as a form list's items do.
std::string formLink(SV form) {
  // Returns finished markup with the word "form" inside the link, so the result must not be
  // escaped again and needs no "form" in front of it.
  return "<a href=\"errorNext.htm\" id=\"form_" + std::string(form) + "\">form " + escaped(form) + "</a>";
}

// The flag a sub-page's own condition reads, when it is one flag.
SV flagOfCondition(const InterviewPages& page) {
  // A page without a condition needs no question, and an empty view tells questionsOf to ask none.
  if (!page.condition_show) return {};
  const CallbackName* c = findCallback(page.pageName);
  if (!c) return {};
  // In these families the callback's first argument is the flag itself. A condition of another
  // family yields no question, so its parent page asks about it only if extraQuestions has an
  // entry.
  switch (c->family) {
    case Family::Flag:
    case Family::CoupleFlag:
    case Family::OpenQuestion:
    case Family::RouteSetting: return c->a;
    default: return {};
  }
}

// Collects the check boxes of a page, with the fixed questions first and then one for each child
// page whose condition reads a single flag. The words can be views into the children's titles, so
// the result must not outlive the page tree.
std::vector<Question> questionsOf(const InterviewPages& page) {
  std::vector<Question> out;
  std::set<SV> seen;
  auto add = [&](SV flag, SV words) {
    // A flag is asked once, and its first wording stays. On I3mn11 the fixed text for CNIL comes
    // first; a child whose condition also reads CNIL would then add nothing, and no two boxes of
    // the list share a flag.
    if (seen.insert(flag).second) out.push_back({flag, words});
  };
  if (auto it = extraQuestions().find(page.pageName); it != extraQuestions().end())
    for (const Question& q : it->second) add(q.flag, q.words);
  // The child's title doubles as the words of the box, so a changed title also changes the
  // question on the parent page.
  for (const auto& child : page.children.values())
    if (SV f = flagOfCondition(*child); !f.empty()) add(f, child->title);
  return out;
}

// The form a multi-copy page lists: the form its detail pages open.
std::string listedForm(const InterviewPages& page, const InterviewPages& root) {
  // Looks for a child that is the target of one of the root's form-to-page links; children are
  // tried in their own order, so the first linked child decides.
  for (const auto& child : page.children.values())
    for (const auto& [form, target] : root.goPageName)
      if (target == child->pageName) return form;
  // Without such a link, the first child that names a form decides.
  for (const auto& child : page.children.values())
    if (!child->formName.empty()) return child->formName;
  // May be empty. leadOf and bodyLines both test for that and then leave the form's name or the
  // list of copies out.
  return page.formName;
}

// Follows the parent pointers up to the page that has none; a page without a parent is its own
// root. The form-to-page links used here are read from that root.
const InterviewPages& rootOf(const InterviewPages& page) {
  const InterviewPages* p = &page;
  while (p->parent) p = p->parent;
  return *p;
}

// "form T777, Statement of Employment Expenses," with the form as a link.
std::string namedForm(SV form, bool link) {
  const std::string title = formTitle(form);
  // The closing comma belongs to the title, because callers go on with words such as "shown beside
  // this page". A form without a title gives just "form X", with no comma left hanging.
  return (link ? formLink(form) : "form " + escaped(form)) + (title.empty() ? "" : ", " + escaped(title) + ",");
}

// Picks the one paragraph under the heading. The first rule that fits wins, so the order runs from
// the most specific to the most general. The result is markup with links and spans in it, which
// the caller inserts without escaping.
std::string leadOf(const InterviewPages& page, bool asks) {
  if (auto it = leads().find(page.pageName); it != leads().end()) return escaped(it->second);
  if (asks) return "Tick each item that applies to you for 2019. The interview then shows a page for each item you ticked.";
  // The list of copies that bodyLines writes further down uses the same listedForm call, so the
  // form named here is the one whose copies are listed there.
  if (page.multiCopy) {
    const std::string form = listedForm(page, rootOf(page));
    if (!form.empty())
      return "Add a copy of " + namedForm(form, false) + " for each one you have, then open it to enter its details.";
    return "Add a copy of the form for each one you have, then open it to enter its details.";
  }
  // Has to come before the general childForm rule, which would send the reader of a motor vehicle
  // page to form T1139. The formAlias span is written empty; it marks the place for the
  // statement's name.
  if (page.childForm && page.childFormNum == 3)
    return "Enter the kilometres driven to earn the income and the vehicle's expenses on " + namedForm("MOTOR", false) +
           " of the statement <span id=\"formAlias\"></span>, shown beside this page.";
  if (page.childForm)
    return "Answer the questions of " + namedForm("T1139", false) +
           " shown beside this page, for the statement <span id=\"formAlias\"></span>.";
  // Meant for income pages that name no form of their own. If no entry matches the title, control
  // falls through to the rules below.
  if (page.formName.empty() && page.pageName.rfind("I3mn", 0) == 0)
    for (const auto& [words, lead] : topicLeads())
      if (page.title.find(words) != std::string::npos) return std::string(lead);
  if (page.fixFormIndex && !page.formName.empty())
    return "Enter the details of this topic on the copy <span id=\"formAlias\"></span> of " +
           namedForm(page.formName, false) + " shown beside this page.";
  // The page is tied to one copy but names no form, so the text can neither name nor link it.
  if (page.fixFormIndex)
    return "Enter the details of this topic on the form shown beside this page.";
  // The only rule here that writes the form as a link. The pages above either list their copies or
  // work on one particular copy.
  if (!page.formName.empty())
    return "Enter your amounts and answers for this topic on " + namedForm(page.formName, true) +
           " shown beside this page.";
  // Reached by a page that asks nothing, lists no copies and names no form.
  return "Go on to the pages of this topic with the buttons below.";
}

// The lines of a page's body; `sections` are template sections of a
// dynamic page (each a test and the lines it shows).
struct Section {
  std::string opening;  // the "<span ...>" line
  std::vector<std::string> lines;
};

// Every slip and receipt of the catalogue, each with its list of copies,
// a link that adds a copy and one that opens the first.
void slipRows(std::vector<std::string>& body) {
  // The slips most returns have come first.
  static const std::vector<SV> kFirst = {"T4",    "T4A",  "T4A(OAS)", "T4A(P)",   "T4E",     "T4RSP",  "T4RIF",
                                         "T4PS",  "T5",   "T3",       "T5008",    "T5013",   "T5003",  "T5007",
                                         "T2202", "TL11ABCD", "RRSP(R)", "PRPP(R)", "RC62", "RC210", "RENTASST"};
  std::vector<const FormRegistration*> slips;
  // A form counts as a slip row only with a non-empty type code as well; the pointer is tested
  // before it is read, since it can be null.
  for (const FormRegistration& r : formRegistry())
    if (r.typeCode && *r.typeCode && isSlip(r.name)) slips.push_back(&r);
  // The rank is the position in kFirst: T4 has 0, T5 has 8. A slip that is not in the list gets
  // 21, the length of the list, because find then returns the end.
  auto rank = [](const FormRegistration* r) {
    return std::find(kFirst.begin(), kFirst.end(), SV(r->name)) - kFirst.begin();
  };
  // The sort has to be stable. The slips outside kFirst share one rank, and only a stable sort
  // keeps them in the catalogue's order.
  std::stable_sort(slips.begin(), slips.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  body.push_back("<table class=\"slips\">");
  for (const FormRegistration* slip : slips) {
    const FormRegistration& r = *slip;
    const std::string form = r.name;
    // This line opens the table row and the last of the four closes it, so the four have to stay
    // together and in order.
    body.push_back("<tr><td class=\"slip\">" + escaped(form) + "</td><td>" + escaped(r.title ? r.title : "") + "</td>");
    // The prefix of the id tells the commands apart: "frm_T4" adds a copy of T4, while "form_T4"
    // in the next cell opens one.
    body.push_back("<td>" + commandLink("add.svg", "Add a copy of " + form, "frm_" + form, "add") + "</td>");
    body.push_back("<td><a href=\"errorNext.htm\" id=\"form_" + form + "\" class=\"command\" title=\"Open the first " +
                   escaped(form) + "\">go</a></td>");
    body.push_back("<td><ul id=\"form_" + form + "\" class=\"copies\"></ul></td></tr>");
  }
  body.push_back("</table>");
}

// Wrapping the box in its label makes the words clickable too. Only the words are escaped; the id
// is used as it stands.
std::string questionBox(const std::string& id, SV words) {
  return "<label><input type=\"checkbox\" id=\"" + id + "\"> " + escaped(words) + "</label>";
}

// A topic page shown once for both returns of a couple asks each person's
// own topics of each spouse: the principal's boxes name the flag with the
// return suffix "_1", the spouse's with "_2" in rows the page hides on a
// single return ("second"), each group under its person's name. A couple's
// one answer (child care) is asked once, above them: "_3" writes it into
// both returns.
void askEachSpouse(std::vector<std::string>& body, const std::vector<Question>& asks) {
  body.push_back("<table class=\"questions\">");
  // The shared answers come in a pass of their own, so they stand above both persons' groups. The
  // loops below skip them with the opposite test, so each question lands in exactly one of the two
  // places.
  for (const Question& q : asks)
    if (coupleAnswer(q.flag)) body.push_back("<tr><td>" + questionBox(std::string(q.flag) + "_3", q.words) + "</td></tr>");
  for (const char* person : {"1", "2"}) {
    const bool spouse = person[0] == '2';
    // The heading and each question row of the spouse's group carry the same mark, so no part of
    // the group is left over on a single return.
    const std::string row = spouse ? "<tr id=\"second\">" : "<tr>";
    body.push_back(row + "<th><span id=\"couple" + person + "\">Taxpayer " + person + "</span></th></tr>");
    for (const Question& q : asks)
      if (!coupleAnswer(q.flag))
        body.push_back(row + "<td>" + questionBox(std::string(q.flag) + "_" + person, q.words) + "</td></tr>");
  }
  body.push_back("</table>");
}

std::vector<std::string> bodyLines(const InterviewPages& page) {
  std::vector<std::string> body;
  // Computed once and used twice: for the choice of the lead and for the boxes. The general "Tick
  // each item" text therefore appears only where boxes follow it.
  const std::vector<Question> asks = questionsOf(page);
  body.push_back("<h1>" + escaped(page.title) + "</h1>");
  body.push_back("<p class=\"lead\">" + leadOf(page, !asks.empty()) + "</p>");
  if (page.pageName == "I2mn2") {
    body.push_back("<p>Do you want to prepare your spouse's or common-law partner's return together with yours?</p>");
    // The shared name makes the browser treat the two as one choice, so ticking one clears the
    // other; the ids tell them apart.
    body.push_back("<p><label><input type=\"radio\" name=\"together\" id=\"spouse_togetherYes\"> Yes</label>");
    body.push_back("<label><input type=\"radio\" name=\"together\" id=\"spouse_togetherNo\"> No</label></p>");
  }
  // A page for both returns needs boxes with a return suffix. On the others the id is the bare
  // flag, with no return named.
  if (!asks.empty() && page.bothTaxPayers) {
    askEachSpouse(body, asks);
  } else if (!asks.empty()) {
    body.push_back("<ul class=\"questions\">");
    for (const Question& q : asks) body.push_back("<li>" + questionBox(std::string(q.flag), q.words) + "</li>");
    body.push_back("</ul>");
  }
  // A page whose own words name no link still opens its form from a link.
  if (leads().count(page.pageName) && !page.formName.empty() && !page.fixFormIndex && !page.childForm)
    body.push_back("<p class=\"form\">The form of this page: " + namedForm(page.formName, true) +
                   " shown beside it.</p>");
  if (page.pageName == "I3mn002") slipRows(body);
  if (page.multiCopy) {
    const std::string form = listedForm(page, rootOf(page));
    // Without a form there are no copies to list or add, so the whole block is left out and only
    // the general lead remains.
    if (!form.empty()) {
      body.push_back("<p>Your copies of form " + escaped(form) + ":</p>");
      body.push_back("<ul id=\"form_" + form + "\" class=\"copies\"></ul>");
      // Opens the paragraph that the line with the bin closes; the link in between is optional.
      body.push_back("<p class=\"commands\">" + commandLink("add.svg", "Add a copy", "frm_" + form, "Add a copy of form " + form));
      // The link to the first copy is offered only if the root knows a page for the form;
      // otherwise it would have nowhere to lead.
      if (!rootOf(page).goPageFor(form).empty())
        body.push_back(commandLink("go.svg", "GO_" + form, "", "Work on the first copy"));
      body.push_back("<span id=\"bin\" class=\"bin\">Drag a copy here to delete it</span></p>");
    }
  }
  if (auto it = reportedLines().find(page.pageName); it != reportedLines().end()) {
    body.push_back("<table class=\"amounts\">");
    // The field's own name is the fallback label, so a row reads "line47600" if the form has no
    // label to offer. The amount's span is written empty and is found by its id, here
    // "fieldvalue_line47600".
    for (SV field : it->second)
      body.push_back("<tr><td>" + escaped(lineWords(page.formName, std::string(field), field)) +
                     "</td><td class=\"amount\"><span id=\"fieldvalue_" + std::string(field) + "\"></span></td></tr>");
    body.push_back("</table>");
  }
  if (auto it = buttons().find(page.pageName); it != buttons().end())
    for (const auto& [id, words] : it->second)
      body.push_back("<p><button id=\"" + std::string(id) + "\">" + escaped(words) + "</button></p>");
  return body;
}

// Wraps the body in the frame that plain and template pages share. The sections follow the body
// and stand before the navigation row; a plain page passes an empty list.
std::vector<std::string> page(const InterviewPages& p, const std::vector<std::string>& sections) {
  std::vector<std::string> lines = {
      "<!DOCTYPE html>",
      "<html><head><meta charset=\"utf-8\"><title>" + escaped(p.title) + "</title>",
      "<link rel=\"stylesheet\" href=\"interview.css\">",
      "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script><script src=\"interview.js\"></script>",
      "</head><body>",
      "<div class=\"who\"><span id=\"couple1\">Taxpayer 1</span><a id=\"couple\"> and <span id=\"couple2\">Taxpayer 2</span></a></div>"};
  for (const std::string& l : bodyLines(p)) lines.push_back(l);
  for (const std::string& l : sections) lines.push_back(l);
  // These links carry no id, so the picture's title (BACK, QUICK JUMP, REFRESH, FORWARD) is the
  // command word. The captions may be reworded freely, but the titles may not.
  lines.push_back("<div class=\"nav\">");
  lines.push_back(commandLink("back.svg", "BACK", "", "Previous page"));
  lines.push_back(commandLink("jump.svg", "QUICK JUMP", "", "Visited pages"));
  lines.push_back(commandLink("refresh.svg", "REFRESH", "", "Refresh"));
  lines.push_back(commandLink("next.svg", "FORWARD", "", "Next page"));
  lines.push_back("</div></body></html>");
  return lines;
}

// The ending follows the last line too, so a non-empty result always ends with a complete line.
std::string joined(const std::vector<std::string>& lines, SV end) {
  std::string out;
  for (const std::string& l : lines) {
    out += l;
    out += end;
  }
  return out;
}

// Template sections: shown when a test of the page's copy holds.
void section(std::vector<std::string>& out, SV marker, SV name, const std::string& line) {
  // Writes the opening, the content and the closing as three entries, which become three lines of
  // the template. The marker says what kind of test is meant and the name says which one:
  // "showfunction" and "HBPIncome" give the id "showfunction_HBPIncome".
  out.push_back("<span id=\"" + std::string(marker) + "_" + std::string(name) + "\">");
  out.push_back(line);
  out.push_back("</span>");
}

// A line of a form shown with its amount, when the amount is not zero.
void amountLine(std::vector<std::string>& out, SV field, SV words) {
  // The same field name serves the test and the amount, so a field "line10100" is shown by
  // "showfield_line10100" and filled in through "fieldvalue_line10100".
  section(out, "showfield", field,
          "<p>" + escaped(lineWords("T1", std::string(field), words)) + ": <span id=\"fieldvalue_" +
              std::string(field) + "\"></span></p>");
}

// A summary's total, shown whatever its amount.
void totalLine(std::vector<std::string>& out, SV field, SV words) {
  // No section surrounds this line, so nothing hides it. The 0.00 is what the reader sees as long
  // as no amount has replaced it.
  out.push_back("<p class=\"total\">" + escaped(lineWords("T1", std::string(field), words)) + ": <span id=\"fieldvalue_" +
                std::string(field) + "\">0.00</span></p>");
}

// A summary page of the return: the T1's lines from `first` to the last of
// `totals`.
struct Summary {
  // The page's name, compared exactly in summaryOf.
  SV page;
  // Has to be a name that returnLine accepts. The range opens only when this very line is met, so
  // a working line here would leave the summary empty.
  SV first;
  // Listed in the form's order, because the last one ends the range.
  std::vector<SV> totals;  // shown whatever their amount, where the T1 has them
};

// Returns a pointer into a static table, which stays valid for the whole run, or null for a page
// that is no summary.
const Summary* summaryOf(SV page) {
  static const Summary kSummaries[] = {
      {"I3mn28", "line10100", {"line15000"}},
      {"I3mn50", "line20700", {"line23600", "line26000"}},
      {"I4mn30", "line30000", {"line35000"}},
  };
  for (const Summary& s : kSummaries)
    if (s.page == page) return &s;
  return nullptr;
}

// A numbered line of the return ("line31400"), not a working line of it
// ("line33200_1") nor an amount of the inner column, which the line after
// it already holds (lines 14400 to 14600 are in line 14700, line 33099 in
// line 33200): the lines listed then add up to the totals beside them.
bool returnLine(const FieldData& f) {
  const std::string& n = nameOf(f);
  // "line" and five digits make nine characters: "line31400" passes, while "line33200_1" has
  // eleven and fails on its length alone.
  return n.size() == 9 && n.rfind("line", 0) == 0 &&
         std::all_of(n.begin() + 4, n.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
         pageNumOf(f) > 0 && showOf(f).column != Column::Inner;
}

// Every line of the T1 in the summary's range, in the T1's order, from the
// form's own declarations: a line shown when it holds an amount, a total
// whatever it holds. A Quebec line is shown by the test of its name, which
// asks the province too.
void summaryLines(std::vector<std::string>& out, const Summary& sum) {
  // Without a taxpayer, a T1 or a copy of it, the function adds nothing, and the page keeps only
  // its other text.
  Engine& e = engine();
  if (e.taxpayers.empty()) return;
  Taxpayer& ret = e.taxpayer(0);
  FormBase* type = ret.form("T1");
  FormData* copy = type ? pageDeclarations(ret, *type) : nullptr;
  if (!copy) return;
  bool inRange = false;
  for (const FieldData* f : copy->fields()) {
    if (!returnLine(*f)) continue;
    const std::string& n = nameOf(*f);
    // Once set, this stays set, so the form's order of fields decides what belongs to the summary
    // and not the size of the line numbers.
    inRange = inRange || n == sum.first;
    if (!inRange) continue;
    // Example I3mn50: lines before line20700 are skipped, those after it are listed if they hold
    // an amount, line23600 is written as a total and the walk goes on, and line26000 is written as
    // a total and ends it.
    if (std::find(sum.totals.begin(), sum.totals.end(), n) != sum.totals.end()) {
      totalLine(out, n, n);
      // If the form lacked the last total, the walk would run on to the end of the form.
      if (n == sum.totals.back()) return;
    } else if (showOf(*f).quebecOnly) {
      // Uses the test named after the line instead of the plain check for an amount, so a function
      // of that name has to exist for each such line.
      section(out, "showfunction", n,
              "<p>" + escaped(lineWords("T1", n, n)) + ": <span id=\"fieldvalue_" + n + "\"></span></p>");
    } else {
      amountLine(out, n, n);
    }
  }
}

// One name gives two ids: "BCSales" is shown by "showfunction_BCSales" and its amount is filled in
// through "functionvalue_BCSalesAmount". A new credit therefore needs both.
void creditLine(std::vector<std::string>& out, SV test, SV words) {
  section(out, "showfunction", test,
          "<p>" + escaped(words) + ": <span id=\"functionvalue_" + std::string(test) + "Amount\"></span></p>");
}

// Per-return answers of a topic shared by a couple.
void perReturn(std::vector<std::string>& out, SV stem, SV words) {
  // The stem and the number of the return form the test's name, as in "employment1" and
  // "employment2", so either line can show without the other. The words are not escaped.
  section(out, "showfunction", std::string(stem) + "1",
          "<p><span id=\"couple1\">Taxpayer 1</span> " + std::string(words) + ".</p>");
  section(out, "showfunction", std::string(stem) + "2",
          "<p><span id=\"couple2\">Taxpayer 2</span> " + std::string(words) + ".</p>");
}

// The tests are independent of each other and add in the order in which they stand. I4mn30, for
// example, collects the note, the summary's lines and the hint about provincial credits.
std::vector<std::string> sectionsOf(const InterviewPages& p) {
  std::vector<std::string> s;
  const SV name = p.pageName;
  if (name == "I3mn01") perReturn(s, "employment", "ticked employment topics");
  if (name == "I3mn02") perReturn(s, "selfEmployment", "ticked self-employment topics");
  if (name == "I3mn041") perReturn(s, "CAIS", "reports farming income");
  if (name == "I3mn11") perReturn(s, "investment", "ticked investment topics");
  if (name == "I3mn111") perReturn(s, "capitalGain", "ticked capital gains topics");
  if (name == "I3mn311") perReturn(s, "RRSP", "ticked RRSP, RPP, HBP or LLP topics");
  // These names repeat the pages of summaryOf. A page added only there would list its lines
  // without this note.
  const bool summary = name == "I3mn28" || name == "I3mn50" || name == "I4mn30";
  if (summary) s.push_back("<p class=\"note\">Lines without an amount are not listed.</p>");
  if (const Summary* sum = summaryOf(name)) summaryLines(s, *sum);
  if (name == "I4mn30") {
    section(s, "showfunction", "line47900", "<p>Provincial or territorial credits are worked out on your province's pages that follow.</p>");
  }
  if (name == "I3mn318") {
    // The texts from here on hold spans for amounts, so they are passed as finished markup and a
    // special character in them has to be written as HTML.
    section(s, "showfunction", "RRSPOver",
            "<p class=\"warn\">Your RRSP contributions are over your deduction limit plus $2,000 by "
            "<span id=\"functionvalue_overContribution\"></span>. The excess may be taxed at 1% a month: see form T1-OVP.</p>");
    section(s, "showfunction", "HBPIncome",
            "<p>Home Buyers' Plan amount not repaid, added to your income: <span id=\"functionvalue_HBPAmount\"></span></p>");
    section(s, "showfunction", "LLPIncome",
            "<p>Lifelong Learning Plan amount not repaid, added to your income: <span id=\"functionvalue_LLPAmount\"></span></p>");
    section(s, "showfunction", "RPPIncome",
            "<p>Registered pension plan deduction: <span id=\"functionvalue_RPPAmount\"></span></p>");
  }
  if (name == "I4mn9") {
    // This section and the next are separate tests and not two branches of one, so which of them
    // shows is left to the two functions.
    section(s, "showfunction", "noDependantCredit", "<p>No credit is claimed for this dependant.</p>");
    section(s, "showfunction", "dependantCredit", "<p>Credits are claimed for this dependant on Schedule 5.</p>");
    section(s, "showfunction", "claim32400", "<p>Tuition transferred from the child (line 32400): <span id=\"fieldvalue_chart2_amount32400\"></span></p>");
    section(s, "showfunction", "claim31300", "<p>Adoption expenses (line 31300): <span id=\"fieldvalue_chart2_amount31300\"></span></p>");
    section(s, "showfunction", "claim30500", "<p>Canada caregiver amount for infirm children (line 30500): <span id=\"fieldvalue_chart2_amount30500\"></span></p>");
  }
  // Matches the pages of single provinces, such as "I4mn50BC". The length is tested first, so
  // "I4mn50" itself is left out and the code below is always two characters long.
  if (name.size() == 8 && name.substr(0, 6) == "I4mn50") {
    const SV code = name.substr(6);
    struct Credits {
      SV code;
      std::vector<std::pair<SV, SV>> lines;
      SV total;
    };
    // Each entry holds the tests with the words of their lines, and then the name of the value
    // that gives the total. Provinces without an entry, such as SK, get no credit lines here.
    static const std::vector<Credits> kCredits = {
        {"BC", {{"BCSales", "Sales tax credit"}, {"BCSenior", "Seniors' home renovation tax credit"},
                {"BCCapital", "Venture capital tax credit"}, {"BCMining", "Mining exploration tax credit"},
                {"BCPartner", "Mining exploration credit from partnerships"}, {"BCTraining1", "Training tax credit"},
                {"BCTraining2", "Training tax credit (employers)"}, {"BCShip", "Shipbuilding and ship repair tax credit"}},
         "BCCreditAmount"},
        {"MB", {{"MBPersonal", "Personal tax credit"}, {"MBEducation", "Education property tax credit"},
                {"MBSeniorRebate", "Seniors' school tax rebate"}, {"MBSchool", "School tax credit for homeowners"},
                {"MBFertility", "Fertility treatment tax credit"}, {"MBCoop", "Co-op education and apprenticeship tax credits"},
                {"MBOdour", "Odour-control tax credit"}, {"MBGreenEnergy", "Green energy equipment tax credit"},
                {"MBBook", "Book publishing tax credit"}, {"MBPrinting", "Paid work experience tax credit"},
                {"MBCaregiver", "Primary caregiver tax credit"}, {"MBCommunity", "Community enterprise development tax credit"},
                {"MBEmployee", "Employee share purchase tax credit"}},
         "MBCredit"},
        {"NT", {{"NTCostSelf", "Cost of living tax credit"}, {"NTCost", "Cost of living supplement"}}, "NTCredit"},
        {"NU", {{"NUCost", "Cost of living tax credit"}, {"NUPolitical", "Political contribution tax credit"}}, "NUCredit"},
        {"ON", {{"ONTransit", "Seniors' public transit tax credit"}, {"ONChildCare", "Childcare access and relief from expenses tax credit"},
                {"ONPolitical", "Political contribution tax credit"}, {"ONShare", "Focused flow-through share tax credit"},
                {"ONApprentice", "Apprenticeship training tax credit"}, {"ONCoop", "Co-operative education tax credit"}},
         "ONCredit"},
        {"YT", {{"YTChildFitness", "Children's fitness tax credit"}, {"YTOther", "Other credits"},
                {"YTRD", "Research and development tax credit"}, {"YTCarbon", "Carbon price rebate for businesses"},
                {"YTFirstNation", "First Nations income tax credit"}},
         "YTCredit"},
    };
    // A code that is not in the table passes through without a line. I4mn50SK then shows only the
    // sections that follow: provS2, provS11 and its own SKS2.
    for (const Credits& c : kCredits) {
      if (c.code != code) continue;
      for (const auto& [test, words] : c.lines) creditLine(s, test, words);
      // The total stands outside the tests, so it shows even when none of the credits above it
      // does.
      s.push_back("<p>Total credits: <span id=\"functionvalue_" + std::string(c.total) + "\"></span></p>");
    }
    section(s, "showfunction", "provS2",
            "<p>Amounts your spouse does not need can be transferred to you on the provincial Schedule 2.</p>");
    section(s, "showfunction", "provS11",
            "<p>Unused provincial tuition and education amounts are worked out on the provincial Schedule 11.</p>");
    if (code == "NU") section(s, "showfunction", "NUS2", "<p>Nunavut: see Schedule NU(S2) for transferred amounts.</p>");
    if (code == "SK") section(s, "showfunction", "SKS2", "<p>Saskatchewan: see Schedule SK(S2) for transferred amounts.</p>");
  }
  return s;
}

}  // namespace

// A plain page carries no test sections, and its lines end in a bare line feed.
std::string interviewPageHtml(const InterviewPages& p) { return joined(page(p, {}), "\n"); }

// The template adds the sections and ends its lines with a carriage return and a line feed. For a
// summary page the sections are read from the T1's declarations, so the engine should hold a
// return before this is called.
std::string interviewTemplateHtml(const InterviewPages& p) { return joined(page(p, sectionsOf(p)), "\r\n"); }

}  // namespace ledger::interview

namespace ledger::interview {
namespace {

// The body is inserted as it is and has to be valid SVG. Its coordinates run from 0 to 16 in both
// directions.
std::string svg(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">" + body +
         "</svg>\n";
}

// A 16 x 16 picture in the BMP format, 24 bits a pixel, drawn by `colour`
// (x, y from the top left; red, green, blue).
std::string bitmap(const std::function<std::array<unsigned char, 3>(int, int)>& colour) {
  // A BMP row has to fill a multiple of four bytes. With 16 pixels a row takes 48 bytes, so no
  // padding is written; a side of 15 would give 45 bytes and need three more. The pixels take 768
  // bytes, and with the 54 bytes of headers the file has 822.
  constexpr int kSide = 16, kRow = kSide * 3, kPixels = kRow * kSide, kHead = 54;
  std::string out;
  // Writes the low byte first, as the format demands, whatever the byte order of the machine. u32
  // builds on it: 822 becomes 36 03 00 00 in hexadecimal.
  auto u16 = [&](unsigned v) { out += static_cast<char>(v & 0xff); out += static_cast<char>((v >> 8) & 0xff); };
  auto u32 = [&](unsigned v) { u16(v & 0xffff); u16(v >> 16); };
  // The fields from here to the pixels have a fixed order and width. A field left out or written
  // in the wrong width shifts all that follow and makes the picture unreadable.
  out += "BM";
  u32(kHead + kPixels);
  u32(0);
  // Where the pixels begin: 14 bytes of file header and the 40 of the header that starts with the
  // next field make 54.
  u32(kHead);
  u32(40);
  u32(kSide);
  // A positive height declares that the rows are stored from the bottom up, which is why the loop
  // below starts at the last row.
  u32(kSide);
  u16(1);
  u16(24);
  u32(0);
  u32(kPixels);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = kSide - 1; y >= 0; --y)  // rows from the bottom up
    for (int x = 0; x < kSide; ++x) {
      const auto [r, g, b] = colour(x, y);
      // The format stores blue first, so the colour's parts are written in reverse.
      out += static_cast<char>(b);
      out += static_cast<char>(g);
      out += static_cast<char>(r);
    }
  return out;
}

// Measures from the centre of the pixel, hence the added 0.5. In the disc around (8, 8) with
// radius 7.5, pixel (1, 8) gives 42.25 + 0.25 = 42.5, within 56.25, while (0, 8) gives 56.5 and
// stays outside.
bool inCircle(int x, int y, double cx, double cy, double radius) {
  const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

// Returns pairs of file name and content. The bitmaps contain zero bytes, so the content has to be
// written by its length and in binary mode.
std::vector<std::pair<std::string, std::string>> interviewImages() {
  using RGB = std::array<unsigned char, 3>;
  const RGB white{255, 255, 255}, green{0x2e, 0x7d, 0x32}, blue{0x15, 0x65, 0xc0};
  // The form lists' picture that leads to a copy's pages: an arrow in a disc.
  const std::string go = bitmap([&](int x, int y) {
    // The format used here has no transparency, so the corners around the disc are painted white.
    if (!inCircle(x, y, 8, 8, 7.5)) return white;
    const bool shaft = y >= 7 && y <= 8 && x >= 4 && x <= 9;
    // The head narrows by one pixel on each side per column: at x = 9 it covers rows 4 to 11, at x
    // = 12 only rows 7 and 8. The shaft meets it at x = 9.
    const bool head = x >= 9 && x <= 12 && std::abs(y - 7.5) <= 12 - x + 0.5;
    return shaft || head ? white : green;
  });
  // The picture that splits a copy between the spouses: two people.
  const std::string couple = bitmap([&](int x, int y) {
    // The bodies fill columns 2 to 7 and 8 to 13, so they touch without overlapping, and the order
    // of the two tests does not matter. Rows 6 and 7 stay white between head and body.
    if (inCircle(x, y, 5, 4, 2.5) || (y >= 8 && y <= 14 && x >= 2 && x <= 7)) return green;
    if (inCircle(x, y, 11, 4, 2.5) || (y >= 8 && y <= 14 && x >= 8 && x <= 13)) return blue;
    return white;
  });
  // Only attributes, to be placed inside an open tag. The fill is switched off because SVG would
  // otherwise fill the open paths with black.
  const std::string stroke = "fill=\"none\" stroke=\"#1b5e20\" stroke-width=\"2\" stroke-linecap=\"round\"";
  // The names of the SVG pictures have to match those passed to commandLink, which looks for them
  // under "images/".
  return {
      {"circle3.bmp", go},
      {"couple6.bmp", couple},
      {"back.svg", svg("<path d=\"M11 2 L4 8 L11 14 Z\" fill=\"#1b5e20\"/>")},
      {"next.svg", svg("<path d=\"M5 2 L12 8 L5 14 Z\" fill=\"#1b5e20\"/>")},
      {"jump.svg", svg("<path d=\"M3 4 H13 M3 8 H13 M3 12 H13\" " + stroke + "/>")},
      {"refresh.svg", svg("<path d=\"M13 8 A5 5 0 1 1 11.5 4.5\" " + stroke +
                          "/><path d=\"M9 2 L13 4 L10 7 Z\" fill=\"#1b5e20\"/>")},
      {"add.svg", svg("<path d=\"M8 3 V13 M3 8 H13\" " + stroke + "/>")},
      {"go.svg", svg("<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#2e7d32\"/><path d=\"M4 8 H11 M8 5 L11 8 L8 11\" "
                     "fill=\"none\" stroke=\"#fff\" stroke-width=\"2\"/>")},
  };
}

}  // namespace ledger::interview
