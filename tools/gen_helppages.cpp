// Writes the help pages the return's lines name ("Pacewise/ref/<anchor>.htm",
// the page a field's help anchor opens): for each anchor, the lines that
// name it, worded by their own labels, a few sentences of this program's
// own on what the lines hold, and, for a line the program works out, the
// lines of the other forms its amount comes from, read from the
// calculations' declared sources. Each line has a section of its own, where
// its help opens (app/core/LineHelp.h), marked while it is the one asked for.
// Usage: gen_helppages <ref folder>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CoreStartup.h"
#include "app/core/FieldSources.h"
#include "app/core/LineHelp.h"
#include "engine/Start.h"
#include "engine/cascade/Entry.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/HelpAnchors.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "tools/GeneratedFile.h"
#include "tools/pagegen/PageLayout.h"

namespace fs = std::filesystem;
using namespace ledger;

namespace {

// Starts the engine without user data and turns its help anchors into static HTML, one page per
// anchor. The main function completes the forms' declarations first, because the source lists are
// read from them. It then joins each anchor to its text in the table below, finds the anchor's
// fields in the first copy of the form, and builds the title, the text and a section per field.
// The section's content depends on whether the field has sources to list, is entered, or is
// neither. The run stops at the first anchor it cannot serve, and pages finished before that stay
// on disk.
struct Words {
  // Must equal the anchor of a help anchor entry character for character, since main looks the
  // text up by it. A row that matches no entry is simply not used.
  const char* anchor;
  // Plain text: main passes it through htmlEscape, so markup has no place here.
  const char* text;
};

// What each page says, in a sentence or two: the kind of amount the lines
// hold and where a person finds it.
constexpr Words kWords[] = {
    {"s3rf3", "Pay from employment: the salary, wages, commissions and taxable benefits your employers report "
              "on your T4 slips, other employment income no slip reports, and the tax-exempt income of "
              "emergency services volunteers. With them come the employee and partner GST/HST rebate, and the "
              "deductions for CPP or QPP contributions on self-employment and other earnings and for the "
              "enhanced contributions on employment income."},
    {"s3rf5", "Dues you paid in the year to a union or to a professional body to keep a membership your work "
              "requires. Your receipts or your T4 slips show them."},
    {"s3rf6", "The deduction a member of the clergy may claim for a residence, worked out on form T1223."},
    {"s3rf8", "The deductions that go with the employee stock option benefits your T4 slips report."},
    {"s3rf9", "Expenses you paid to earn your employment income, as your employer certifies them, and the "
              "other payments deduction for amounts included in income that are not taxed in the end "
              "(workers' compensation, social assistance and net federal supplements)."},
    {"s3rf13", "The net income (or loss) of a business, a profession or a commission activity you carry on "
               "yourself, worked out on your statements of business or professional activities."},
    {"s3rf14", "The net income (or loss) of your farming or fishing activities, worked out on your farming or "
               "fishing statements."},
    {"s3rf15", "The rent you received and what is left of it after the expenses of the property, worked out on "
               "your statements of real estate rentals."},
    {"s3rf16", "Your share of the income or loss of a partnership in which you are a limited or non-active "
               "partner, as your partnership slips report it."},
    {"s3rf17", "Losses of a limited partnership from earlier years that you may deduct this year."},
    {"s3rf19", "The taxable amount of the dividends Canadian corporations paid you, as your slips report it, "
               "and the federal credit that goes with it."},
    {"s3rf20", "Interest and other income from investments: bank interest, bonds, and the investment income "
               "your slips report."},
    {"s3rf21", "Interest and fees you paid to earn investment income, such as interest on money borrowed to "
               "invest."},
    {"s3rf23", "The taxable part of your capital gains for the year, worked out on Schedule 3, the net capital "
               "losses of other years you may set against them, and the allowable business investment loss: "
               "half of a loss on shares or debts of a small business corporation, worked out on form ABIL."},
    {"s3rf24", "The deduction you may claim for capital gains on qualified property, worked out on form T657."},
    {"s3rf26", "Amounts you took out of a registered retirement savings plan (RRSP), as your slips report "
               "them."},
    {"s3rf27", "Pension and annuity payments other than the federal old age and Canada or Quebec pension "
               "plan benefits."},
    {"s3rf28", "The old age security pension and the federal supplements you received, and the part of the "
               "social benefits you must repay because of your net income."},
    {"s3rf29", "The Canada or Quebec pension plan benefits you received, and the disability benefits among "
               "them."},
    {"s3rf33", "The pension adjustment your employers report on your slips. It is not income: it lowers the "
               "RRSP room of the next year."},
    {"s3rf34", "The RRSP deduction: the contributions to your registered retirement savings plans (and your "
               "spouse's) that you deduct this year, worked out on Schedule 7."},
    {"s3rf35", "The contributions to your employer's registered pension plan that your slips report."},
    {"s3rf37", "Other income that has no line of its own, such as scholarships and grants, and deductions that have "
               "no line of their own."},
    {"s3rf38", "Expenses of moving at least 40 kilometres closer to a new place of work or study, worked out "
               "on form T1-M."},
    {"s3rf41", "The employment insurance benefits your T4E slips report."},
    {"s3rf43", "Social assistance payments you received, as your slips report them."},
    {"s3rf44", "Support payments you received or made. Only support for a spouse or former spouse is taxed "
               "and deducted; child support under an agreement or order made after April 1997 usually is not."},
    {"s3rf45", "Expenses for disability supports you paid so that you could work or study, worked out on "
               "form T929."},
    {"s3rf46", "The cost of child care you paid so that you could work or study, worked out on form T778."},
    {"s3rf47", "The deductions for living in a northern or intermediate zone, worked out on form T2222."},
    {"s3rf48", "Losses of other years from a business or property that you may deduct this year."},
    {"s3rf49", "The universal child care benefit your RC62 slips report."},
    {"s3rf53", "Capital gains from reserves: the part of a gain on property you disposed of in an earlier "
               "year that you held back then as a reserve and bring into this year's capital gains, worked "
               "out on form T2017."},
    {"s4rf3", "The basic amount every person may claim."},
    {"s4rf4", "The age amount, for a person aged 65 or more at the end of the year (born in 1954 or earlier), "
              "reduced as the net income rises."},
    {"s4rf5", "An amount for a person whose disability is certified on an approved form T2201."},
    {"s4rf6", "Tuition fees of the year, with any unused amounts of earlier years, worked out on Schedule 11."},
    {"s4rf7", "Interest you paid on a student loan made under a federal or provincial student loan program."},
    {"s4rf8", "An amount for supporting your spouse or common-law partner, reduced by that person's net "
              "income."},
    {"s4rf9", "An amount for a dependant you supported and lived with when you had no spouse or common-law "
              "partner to claim for."},
    {"s4rf10", "An amount for an infirm dependant aged 18 or more whom you supported."},
    {"s4rf11", "The caregiver amount for an infirm spouse or common-law partner, or an infirm eligible "
               "dependant aged 18 or more, worked out on Schedule 5."},
    {"s4rf12", "The amounts your spouse or common-law partner does not need and transfers to you, worked out "
               "on Schedule 2."},
    {"s4rf13", "The disability amount of a dependant that the dependant does not need."},
    {"s4rf14", "The tuition amount a child transfers to you."},
    {"s4rf15", "Medical expenses you paid in any 12-month period ending in the year, above a share of your net "
               "income, and the refundable supplement for working people with high medical costs."},
    {"s4rf16", "Gifts to registered charities and other qualified donees, worked out on Schedule 9."},
    {"s4rf17", "The base contributions to the Canada or Quebec pension plan your T4 slips report, and any "
               "contributions paid above the year's maximum: the CPP overpayment, which comes back as a "
               "refund."},
    {"s4rf18", "The base contributions you pay on self-employment and other earnings, worked out on "
               "Schedule 8."},
    {"s4rf19", "The employment insurance premiums your slips report or that you pay on self-employment "
               "earnings, and any premiums paid above the year's maximum, which come back as a refund."},
    {"s4rf20", "An amount for eligible pension income you received."},
    {"s4rf23", "The federal tax on split income of a person who has such income, worked out on form T1206."},
    {"s4rf24", "The minimum tax of earlier years that you may deduct this year, worked out on form T691."},
    {"s4rf27", "The credit for contributions to registered federal political parties and candidates."},
    {"s4rf28", "The investment tax credit you claim, worked out on form T2038(IND)."},
    {"s4rf29", "The credit for shares of a labour-sponsored venture capital corporation you bought."},
    {"s4rf30", "Special taxes on certain payments, such as the tax on accumulated income payments from an RESP."},
    {"s4rf40", "Expenses of adopting a child under 18 whose adoption was completed in the year."},
    {"s4rf41", "The Canada employment amount: the smaller of your employment income and the year's maximum."},
    {"s4rf50", "An amount for buying a qualifying home when neither you nor your spouse or common-law partner "
               "lived in a home you owned in the year or the four years before it."},
    {"s5rf2", "The instalments of tax you paid for the year."},
};

// The head of a page and its end.
const char* const kStart =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n"
    "<style>body{font:10pt Arial,sans-serif;margin:12px 18px}h1{font-size:13pt}h2{font-size:11pt;"
    "margin:14px 0 4px}.line{background:#000;color:#fff;font-weight:bold;padding:0 4px}"
    "section:target{background:#ffffcc;outline:2px solid #e0c000;padding:1px 6px}</style>\n"
    "</head>\n<body>\n";

// Plain substitution of the first match only, not printf formatting: other percent signs in the
// page head need no doubling, and a title that itself contained the placeholder would not be
// expanded again. The text is taken by value, so the caller's template stays unchanged and serves
// the next page.
std::string replaced(std::string text, const std::string& what, const std::string& by) {
  const std::size_t at = text.find(what);
  // The test for npos has to come first, because replace throws when its position lies beyond the
  // end of the text.
  return at == std::string::npos ? text : text.replace(at, what.size(), by);
}

// "Line 10100 Employment income": a line's number and its wording.
std::string lineName(const FieldData& f) {
  // A label has two parts, the line number and the wording, and the number may be empty.
  const LineLabel l = lineLabel(f);
  // Both parts are escaped before the span is put around the number; escaping the joined string
  // would turn the span itself into visible text. The class is the one the page head styles white
  // on black. Without a number there is no span, which avoids an empty black box.
  return l.line.empty() ? htmlEscape(l.text)
                        : "<span class=\"line\">" + htmlEscape(l.line) + "</span> " + htmlEscape(l.text);
}

// A page of one line is titled by it; a page several lines share names
// them all, not only the first: "T1 lines 31200, 31217 and 45000".
std::string pageTitle(const std::string& form, const std::vector<FieldData*>& fields) {
  // Happens when none of the anchor's field names exists in the form copy. The page is then still
  // written, with the form's name as its title, its text and no sections.
  if (fields.empty()) return form;
  if (fields.size() == 1) return lineHelpTitle(*fields.front());
  std::string title = form + " lines ";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The last name is joined by "and", those between by commas. With three fields, i = 1 gives ",
    // " because 2 is not 3, and i = 2 gives " and ". With two fields, i = 1 already gives " and ".
    if (i > 0) title += i + 1 == fields.size() ? " and " : ", ";
    const LineLabel l = lineLabel(*fields[i]);
    // A line without a number is named by its wording, so the list has no gap. The title is
    // returned unescaped; main escapes it for both places it appears.
    title += l.line.empty() ? l.text : l.line;
  }
  return title;
}

// The forms and lines a calculated line's amount comes from, as the source
// sheet lists them, each form once with its lines.
std::string sourcesOf(FieldData& f) {
  // Collects the entries afresh for this one field, so nothing carries over from the line before.
  SourceList list;
  list.genSrcList(f);
  // A form's numbered lines and boxes come first, in number order.
  std::map<std::string, std::set<std::pair<bool, std::string>>> byForm;
  for (const SourceEntry& s : list.entries()) {
    // The order of the tests matters: each pointer is checked before the next one is read through
    // it, and the code below relies on the field, its form copy and the form type all being there.
    // Entries marked as the spouse's are left out too, so a line fed by nothing else gets no list
    // and falls to main's other sentences.
    if (!s.field || !parentOf(s.field) || !parentOf(s.field)->parent || s.spouse) continue;
    const LineLabel l = lineLabel(*s.field);
    // The pair's first part is true for a line without a number, and false sorts before true, so
    // numbered lines lead. Within each group the text decides: "10100 ..." comes before "12000
    // ...". Being a set, it also keeps one entry when several sources carry the same label, as
    // with the same box on several copies of a slip.
    byForm[parentOf(s.field)->parent->formName].insert(
        {l.line.empty(), l.line.empty() ? l.text : l.line + " " + l.text});
  }
  // An empty result is a signal to main, which then chooses between its two other sentences; a
  // heading over an empty list would hide that case.
  if (byForm.empty()) return {};
  std::string out = "<p>The program works this line out from what you enter on:</p>\n<ul>\n";
  // The map hands out the forms sorted by name, so the output does not depend on the order of the
  // source entries and a rebuild gives the same text.
  for (const auto& [form, lines] : byForm) {
    out += "<li>" + htmlEscape(form) + ": ";
    std::size_t n = 0;
    for (const auto& [unnumbered, line] : lines) {
      // At most six lines are shown per form. The test runs before a line is added, so a form with
      // exactly six lines ends the loop without the closing words, while one with nine shows six
      // and then ", and other lines".
      if (n == 6) {
        out += ", and other lines";
        break;
      }
      // The count is read before it is raised: it is 0 for the first line, which gets no
      // separator, and nonzero for the later ones, which get "; ".
      out += (n++ ? "; " : "") + htmlEscape(line);
    }
    out += "</li>\n";
  }
  return out + "</ul>\n";
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when an anchor has no text or form copy or a page
// cannot be written, and 0 once every anchor has its page.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <ref folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  // An existing folder is not an error. The error code overload keeps a real failure from
  // throwing; it then shows when the first page cannot be written.
  fs::create_directories(out, ec);
  // The core is installed and the catalogue text set before the engine starts, and the forms are
  // fetched only after that. Keep this order.
  installLedgerCore();
  // The same text that gen_formlist writes to its file, taken here directly from the registry.
  engine().catalogueText = formCatalogueText();
  startEngine();
  Taxpayer& ret = engine().taxpayer(0);
  // Every form declares its sources, those waiting for their first use too.
  for (FormBase* type : ret.allForms.values()) pageDeclarations(ret, *type);

  // Keyed by std::string so that the lookup compares characters; with const char* keys the map
  // would compare addresses. The values can stay pointers, since they point to string literals
  // that live as long as the program.
  std::map<std::string, const char*> words;
  // If two rows had the same anchor, the later one would win.
  for (const Words& w : kWords) words[w.anchor] = w.text;
  int written = 0;
  for (const HelpAnchor& a : helpAnchors()) {
    FormBase* type = ret.form(a.form);
    // The first copy stands for the form: labels and sources are read from it, and no amounts are
    // entered.
    FormData* copy = type ? type->copy(0) : nullptr;
    const auto said = words.find(a.anchor);
    // Both failures share one message, so "no words" can also mean that the form or its first copy
    // was not found. An anchor added to the engine's list needs a row in the table above, or the
    // run ends here.
    if (!copy || said == words.end()) {
      std::fprintf(stderr, "gen_helppages: no words for %s of %s\n", a.anchor, a.form);
      return 1;
    }
    std::vector<FieldData*> fields;
    // Names the copy does not have are skipped without a message. The order of the anchor's list
    // is kept and becomes the order in the title and of the sections.
    for (const char* name : a.fields)
      if (FieldData* f = copy->field(name)) fields.push_back(f);
    const std::string title = pageTitle(a.form, fields);
    // The title is escaped before it is put in, since it goes straight into markup.
    std::string page = replaced(kStart, "%s", htmlEscape(title));
    page += "<h1>" + htmlEscape(title) + "</h1>\n<p>" + htmlEscape(said->second) + "</p>\n";
    for (FieldData* f : fields) {
      // The id comes from lineHelpSection, shared through LineHelp.h, so it should not be spelled
      // out by hand here. When the address ends in this id, the section:target rule in the page
      // head highlights the section.
      page += "<section id=\"" + htmlEscape(lineHelpSection(*f)) + "\">\n<h2>" + lineName(*f) + "</h2>\n";
      // Sources are tried first, so a line that has any to show is described by them even if
      // enteredField would also accept it. The last branch covers lines that are not entered and
      // have no source left after the filtering in sourcesOf.
      const std::string sources = sourcesOf(*f);
      if (!sources.empty())
        page += sources;
      else if (enteredField(*f))
        page += "<p>You enter this amount on the return itself.</p>\n";
      else
        page += "<p>The program works this line out from other lines of the return.</p>\n";
      page += "</section>\n";
    }
    page += "</body>\n</html>\n";
    // A page whose text is unchanged is left untouched and still counts as success, so false means
    // only that the write or the rename failed.
    if (!writeIfChanged(out / (std::string(a.anchor) + ".htm"), page)) {
      std::fprintf(stderr, "gen_helppages: cannot write %s.htm\n", a.anchor);
      return 1;
    }
    // Counts the pages that are up to date, including those that did not need rewriting.
    ++written;
  }
  std::printf("gen_helppages: %d help pages in %s\n", written, out.c_str());
  return 0;
}
