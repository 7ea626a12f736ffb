#include "tools/interviewgen/InterviewContent.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "tools/pagegen/PageLayout.h"

namespace ledger::interview {
namespace {

using SV = std::string_view;

// A flag the page asks about, with the words of its check box.
struct Question {
  SV flag;
  SV words;
};

// Questions that no sub-page's condition gives by itself: the topics a
// top-level topic page opens, and answers several pages read together.
const std::map<SV, std::vector<Question>>& extraQuestions() {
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
      {"I3mn31", {{"childCare", "I paid child care expenses"}}},
      {"I3mn032", {{"only_person", "I am the only person who supported the child"}}},
      {"I3mn0321", {{"higher_income", "I have the higher net income of the two of us"}}},
      {"I3mn0322", {{"partC_yes", "The person with the lower net income was in a situation of Part C of form T778"}}},
  };
  return q;
}

// Buttons that start a command of the form editor, by page.
const std::map<SV, std::vector<std::pair<SV, SV>>>& buttons() {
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

// Fixed lead texts of pages whose role the title does not tell.
const std::map<SV, SV>& leads() {
  static const std::map<SV, SV> l = {
      {"I1mn1", "Welcome to Ledgerline 2019. This interview leads you through your 2019 income tax and "
                "benefit return one topic at a time and opens the forms your answers call for beside it."},
      {"I1mn2", "Answer the questions on each page, then use the arrows at the bottom of the page to go "
                "on or back. You can change any answer later: the interview remembers the pages you visited."},
      {"I2mn1", "Enter your identification on form ID below: your name, social insurance number, date of "
                "birth, address, marital status and province or territory of residence on December 31, 2019."},
      {"I2mn2", "You can prepare your spouse's or common-law partner's return in the same file. The two "
                "returns then share the amounts that are claimed for a couple."},
      {"I2mn3", "Answer the remaining questions of form ID: residence, elections Canada, the GST/HST credit "
                "and foreign property."},
      {"I3mn001", "Tick each topic that applies to you for 2019. The interview then asks only about the "
                  "topics you ticked."},
      {"I3mn002", "Enter each slip you received (T4, T5, T3 and the others) on its form, one copy per slip."},
      {"I3mn28", "Your total income, line 15000 of your return, is made up of these amounts."},
      {"I3mn50", "Your deductions from total income are these amounts."},
      {"I4mn30", "Your federal non-refundable tax credits are these amounts."},
      {"I4mn35", "Choose your province or territory of residence on December 31, 2019 on form ID."},
      {"I5mn10", "Your return is complete. Check the summary on form T1 beside this page."},
      {"I6mn3", "Thank you for using Ledgerline 2019. Save your file before you close the program."},
  };
  return l;
}

std::string escaped(SV text) { return htmlEscape(std::string(text)); }

// The flag a sub-page's own condition reads, when it is one flag.
SV flagOfCondition(const InterviewPages& page) {
  if (!page.condition_show) return {};
  const CallbackName* c = findCallback(page.pageName);
  if (!c) return {};
  switch (c->family) {
    case Family::Flag:
    case Family::CoupleFlag:
    case Family::RouteSetting: return c->a;
    default: return {};
  }
}

std::vector<Question> questionsOf(const InterviewPages& page) {
  std::vector<Question> out;
  std::set<SV> seen;
  auto add = [&](SV flag, SV words) {
    if (seen.insert(flag).second) out.push_back({flag, words});
  };
  if (auto it = extraQuestions().find(page.pageName); it != extraQuestions().end())
    for (const Question& q : it->second) add(q.flag, q.words);
  for (const auto& child : page.children.values())
    if (SV f = flagOfCondition(*child); !f.empty()) add(f, child->title);
  return out;
}

// The form a multi-copy page lists: the form its detail pages open.
std::string listedForm(const InterviewPages& page, const InterviewPages& root) {
  for (const auto& child : page.children.values())
    for (const auto& [form, target] : root.goPageName)
      if (target == child->pageName) return form;
  for (const auto& child : page.children.values())
    if (!child->formName.empty()) return child->formName;
  return page.formName;
}

const InterviewPages& rootOf(const InterviewPages& page) {
  const InterviewPages* p = &page;
  while (p->parent) p = p->parent;
  return *p;
}

std::string leadOf(const InterviewPages& page, bool asks) {
  if (auto it = leads().find(page.pageName); it != leads().end()) return std::string(it->second);
  if (asks) return "Tick each item that applies to you for 2019.";
  if (page.multiCopy) return "Add a copy for each one you have, then open it to enter its details.";
  if (page.fixFormIndex && !page.formName.empty())
    return "Enter the details on form " + page.formName + " (copy <span id=\"formAlias\"></span>) beside this page.";
  if (!page.formName.empty()) return "Enter the amounts for this topic on form " + page.formName + " beside this page.";
  return "Use the arrows below to go on.";
}

// The lines of a page's body; `sections` are template sections of a
// dynamic page (each a test and the lines it shows).
struct Section {
  std::string opening;  // the "<span ...>" line
  std::vector<std::string> lines;
};

std::vector<std::string> bodyLines(const InterviewPages& page) {
  std::vector<std::string> body;
  const std::vector<Question> asks = questionsOf(page);
  body.push_back("<h1>" + escaped(page.title) + "</h1>");
  body.push_back("<p class=\"lead\">" + leadOf(page, !asks.empty()) + "</p>");
  if (page.pageName == "I2mn2") {
    body.push_back("<p>Do you want to prepare your spouse's or common-law partner's return together with yours?</p>");
    body.push_back("<p><label><input type=\"radio\" name=\"together\" id=\"spouse_togetherYes\"> Yes</label>");
    body.push_back("<label><input type=\"radio\" name=\"together\" id=\"spouse_togetherNo\"> No</label></p>");
  }
  if (!asks.empty()) {
    body.push_back("<ul class=\"questions\">");
    for (const Question& q : asks)
      body.push_back("<li><label><input type=\"checkbox\" id=\"" + std::string(q.flag) + "\"> " + escaped(q.words) +
                     "</label></li>");
    body.push_back("</ul>");
  }
  if (page.multiCopy) {
    const std::string form = listedForm(page, rootOf(page));
    if (!form.empty()) {
      body.push_back("<p>Your " + escaped(form) + " forms:</p>");
      body.push_back("<ul id=\"form_" + form + "\"></ul>");
      body.push_back("<p><a href=\"errorNext.htm\"><img id=\"frm_" + form + "\" title=\"Add a copy\" alt=\"Add a copy of " +
                     escaped(form) + "\"></a>");
      if (!rootOf(page).goPageFor(form).empty())
        body.push_back("<a href=\"errorNext.htm\"><img title=\"GO_" + form + "\" alt=\"Work on the first copy\"></a>");
      body.push_back("<span id=\"bin\" class=\"bin\">Drag a copy here to delete it</span></p>");
    }
  }
  if (auto it = buttons().find(page.pageName); it != buttons().end())
    for (const auto& [id, words] : it->second)
      body.push_back("<p><button id=\"" + std::string(id) + "\">" + escaped(words) + "</button></p>");
  return body;
}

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
  lines.push_back("<div class=\"nav\">");
  lines.push_back("<a href=\"#\"><img title=\"BACK\" alt=\"&#9664; Previous page\"></a>");
  lines.push_back("<a href=\"#\"><img title=\"QUICK JUMP\" alt=\"Visited pages\"></a>");
  lines.push_back("<a href=\"#\"><img title=\"REFRESH\" alt=\"Refresh\"></a>");
  lines.push_back("<a href=\"#\"><img title=\"FORWARD\" alt=\"Next page &#9654;\"></a>");
  lines.push_back("</div></body></html>");
  return lines;
}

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
  out.push_back("<span id=\"" + std::string(marker) + "_" + std::string(name) + "\">");
  out.push_back(line);
  out.push_back("</span>");
}

// A line of a form shown with its amount, when the amount is not zero.
void amountLine(std::vector<std::string>& out, SV field, SV words) {
  section(out, "showfield", field,
          "<p>" + escaped(words) + ": <span id=\"fieldvalue_" + std::string(field) + "\"></span></p>");
}

void creditLine(std::vector<std::string>& out, SV test, SV words) {
  section(out, "showfunction", test,
          "<p>" + escaped(words) + ": <span id=\"functionvalue_" + std::string(test) + "Amount\"></span></p>");
}

// Per-return answers of a topic shared by a couple.
void perReturn(std::vector<std::string>& out, SV stem, SV words) {
  section(out, "showfunction", std::string(stem) + "1",
          "<p><span id=\"couple1\">Taxpayer 1</span> " + std::string(words) + ".</p>");
  section(out, "showfunction", std::string(stem) + "2",
          "<p><span id=\"couple2\">Taxpayer 2</span> " + std::string(words) + ".</p>");
}

std::vector<std::string> sectionsOf(const InterviewPages& p) {
  std::vector<std::string> s;
  const SV name = p.pageName;
  if (name == "I3mn01") perReturn(s, "employment", "ticked employment topics");
  if (name == "I3mn02") perReturn(s, "selfEmployment", "ticked self-employment topics");
  if (name == "I3mn041") perReturn(s, "CAIS", "reports farming income");
  if (name == "I3mn11") perReturn(s, "investment", "ticked investment topics");
  if (name == "I3mn111") perReturn(s, "capitalGain", "ticked capital gains topics");
  if (name == "I3mn311") perReturn(s, "RRSP", "ticked RRSP, RPP, HBP or LLP topics");
  if (name == "I3mn28") {
    amountLine(s, "line10100", "Employment income (line 10100)");
    amountLine(s, "line11300", "Old age security pension (line 11300)");
    amountLine(s, "line11400", "CPP or QPP benefits (line 11400)");
    amountLine(s, "line11500", "Other pensions and superannuation (line 11500)");
    amountLine(s, "line11900", "Employment insurance benefits (line 11900)");
    amountLine(s, "line12000", "Taxable amount of dividends (line 12000)");
    amountLine(s, "line12100", "Interest and other investment income (line 12100)");
    amountLine(s, "line12600", "Net rental income (line 12600)");
    amountLine(s, "line12700", "Taxable capital gains (line 12700)");
    amountLine(s, "line13000", "Other income (line 13000)");
    amountLine(s, "line13500", "Net business income (line 13500)");
    amountLine(s, "line15000", "Total income (line 15000)");
  }
  if (name == "I3mn50") {
    amountLine(s, "line20700", "Registered pension plan deduction (line 20700)");
    amountLine(s, "line20800", "RRSP deduction (line 20800)");
    amountLine(s, "line21200", "Union and professional dues (line 21200)");
    amountLine(s, "line21400", "Child care expenses (line 21400)");
    amountLine(s, "line21900", "Moving expenses (line 21900)");
    amountLine(s, "line22000", "Support payments made (line 22000)");
    amountLine(s, "line22100", "Carrying charges and interest expenses (line 22100)");
    amountLine(s, "line23300", "Total deductions (line 23300)");
    amountLine(s, "line23600", "Net income (line 23600)");
  }
  if (name == "I4mn30") {
    amountLine(s, "line30000", "Basic personal amount (line 30000)");
    amountLine(s, "line30100", "Age amount (line 30100)");
    amountLine(s, "line30300", "Spouse or common-law partner amount (line 30300)");
    amountLine(s, "line30400", "Amount for an eligible dependant (line 30400)");
    amountLine(s, "line30800", "CPP or QPP contributions (line 30800)");
    amountLine(s, "line31200", "Employment insurance premiums (line 31200)");
    section(s, "showfunction", "line31205", "<p>Provincial parental insurance plan premiums (line 31205): <span id=\"fieldvalue_line31205\"></span></p>");
    section(s, "showfunction", "line31210", "<p>PPIP premiums on self-employment income (line 31210): <span id=\"fieldvalue_line31210\"></span></p>");
    section(s, "showfunction", "line31215", "<p>PPIP premiums on employment income (line 31215): <span id=\"fieldvalue_line31215\"></span></p>");
    amountLine(s, "line31260", "Canada employment amount (line 31260)");
    amountLine(s, "line31900", "Interest paid on student loans (line 31900)");
    amountLine(s, "line32300", "Your tuition, education and textbook amounts (line 32300)");
    amountLine(s, "line33099", "Medical expenses (line 33099)");
    amountLine(s, "line33500", "Total of these amounts (line 33500)");
    amountLine(s, "line35000", "Total federal non-refundable tax credits (line 35000)");
    section(s, "showfunction", "line47900", "<p>Provincial or territorial credits are worked out on your province's pages that follow.</p>");
  }
  if (name == "I3mn318") {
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
    section(s, "showfunction", "noDependantCredit", "<p>No credit is claimed for this dependant.</p>");
    section(s, "showfunction", "dependantCredit", "<p>Credits are claimed for this dependant on Schedule 5.</p>");
    section(s, "showfunction", "claim32400", "<p>Tuition transferred from the child (line 32400): <span id=\"fieldvalue_chart2_amount32400\"></span></p>");
    section(s, "showfunction", "claim31300", "<p>Adoption expenses (line 31300): <span id=\"fieldvalue_chart2_amount31300\"></span></p>");
    section(s, "showfunction", "claim30500", "<p>Canada caregiver amount for infirm children (line 30500): <span id=\"fieldvalue_chart2_amount30500\"></span></p>");
  }
  if (name.size() == 8 && name.substr(0, 6) == "I4mn50") {
    const SV code = name.substr(6);
    struct Credits {
      SV code;
      std::vector<std::pair<SV, SV>> lines;
      SV total;
    };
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
    for (const Credits& c : kCredits) {
      if (c.code != code) continue;
      for (const auto& [test, words] : c.lines) creditLine(s, test, words);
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

std::string interviewPageHtml(const InterviewPages& p) { return joined(page(p, {}), "\n"); }

std::string interviewTemplateHtml(const InterviewPages& p) { return joined(page(p, sectionsOf(p)), "\r\n"); }

}  // namespace ledger::interview
