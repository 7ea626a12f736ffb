// Writes the print pages from the forms' own declarations: one outer page
// per form (under every page name a print run can ask for) holding each form
// page as an inline frame, with a header block before and a footer block
// after every frame. The T1 pages start with the two identification pages;
// those of the mailing run hold the condensed pages written at print time.
// Usage: printgen <Print output folder>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/core/CoreStartup.h"
#include "app/core/PageNames.h"
#include "engine/Start.h"
#include "engine/field/FieldShow.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "print/core/PrintNames.h"
#include "tools/GeneratedFile.h"
#include "tools/pagegen/PageLayout.h"

namespace fs = std::filesystem;
using namespace ledger;

namespace {

const char* const kFrameStyle =
    "body{margin:8px 12px;font:9pt Arial,sans-serif;color:#000}"
    "h1{font-size:12pt;margin:4px 0}.form-head{border-bottom:2px solid #000;margin-bottom:6px}"
    ".form-number{float:right;font-size:8pt}.form-page{font-size:8pt}"
    "table.lines{border-collapse:collapse;width:100%}"
    "table.lines td{padding:1px 4px;vertical-align:middle}"
    "td.label{width:50%}td.gap{width:44px}"
    "td.line{background:#000;color:#fff;font:bold 8pt Arial,sans-serif;text-align:center;width:44px;"
    "padding:1px 2px}"
    "td.amount{width:124px;text-align:right}td.entry{text-align:left}"
    "td.amount div,td.amount input{margin-left:auto;text-align:right;padding:0 4px;"
    "font-variant-numeric:tabular-nums}"
    "td.entry div,td.entry input{padding:0 4px}"
    "td.entry .datepart{display:inline-block;min-width:3em;margin-right:6px;text-align:center}"
    "tr.section td{font:bold 10pt Arial,sans-serif;border-top:2px solid #000;padding-top:4px}"
    "tr.subhead td{font:bold 9pt Arial,sans-serif;border-bottom:1px solid #000}"
    "input{font:9pt Arial,sans-serif}"
    "div[id^=header]{font:8pt Arial,sans-serif;white-space:nowrap;overflow:hidden;height:14px}"
    "tr.words td{font:8pt Arial,sans-serif}"
    ".grid{display:flex;align-items:center}.grid .jur{flex:0 0 150px}"
    ".grid .cell{flex:1 1 0;text-align:right;padding-left:4px}.gridhead .cell{font-size:7pt;text-align:center}"
    ".grid .cell div,.grid .cell input{display:inline-block;min-width:96px;text-align:right;padding:0 4px}"
    ".gridline{font:bold 7pt Arial,sans-serif;margin-right:3px}"
    "tr.sign td.signature{border-bottom:1px solid #000;vertical-align:bottom}"
    ".barcodes{margin-top:10px}.barcodes>div{display:inline-block;vertical-align:top;margin:0 12px 8px 0}"
    ".barcodes svg{width:360px;height:200px}.barcodes svg:empty{display:none}"
    ".barcodes p.nobarcode{font:bold 9pt Arial,sans-serif;max-width:480px;margin:0}"
    ".watermark{position:fixed;top:40%;left:10%;font:bold 28pt Arial,sans-serif;color:#999;"
    "opacity:0.5;transform:rotate(-30deg)}";

bool isAmount(const FieldData& f) {
  return fieldTypeOf(f) == kMoney || fieldTypeOf(f) == kNumber || fieldTypeOf(f) == kPercent;
}

// The dark box of a line (or a slip's box) number; a row without one keeps
// the place empty, so no black box stands beside an entry that has none.
std::string lineCell(const std::string& line) {
  return line.empty() ? std::string("<td class=\"gap\"></td>")
                      : "<td class=\"line\">" + htmlEscape(line) + "</td>";
}

// One row of a form page on paper: the wording, then the entry with its
// line number in the dark box just left of it; an amount in the inner
// column of the amounts that add up to a total or in the right-hand column
// of the totals, each column's boxes right-aligned to one edge, so that
// their cents separators stand under each other.
std::string lineRow(const FieldData& f) {
  const LineLabel l = lineLabel(f);
  const std::string input = "<input type=\"text\" name=\"" + htmlEscape(nameOf(f)) + "\" size=\"" +
                            std::to_string(inputSize(f)) + "\">";
  std::string cells;
  if (!isAmount(f))
    cells = lineCell(l.line) + "<td class=\"entry\" colspan=\"3\">" + input + "</td>";
  else if (showOf(f).column == Column::Inner)
    cells = lineCell(l.line) + "<td class=\"amount\">" + input + "</td><td class=\"gap\"></td><td class=\"amount\"></td>";
  else
    cells = "<td class=\"gap\"></td><td class=\"amount\"></td>" + lineCell(l.line) + "<td class=\"amount\">" + input + "</td>";
  return "<tr height=\"20\"><td class=\"label\">" + htmlEscape(l.text) + "</td>" + cells + "</tr>";
}

// A date on paper as on the agency's forms: its boxes, year first, side by
// side in one row with the date's own wording, so a date never stands over
// several rows nor across a sheet break.
std::string dateRow(const PageDates& dates, const std::vector<const FieldData*>& fields,
                    const std::vector<std::size_t>& parts) {
  const LineLabel l = dates.wording(parts);
  std::string boxes;
  for (std::size_t j : parts)
    boxes += "<input type=\"text\" class=\"datepart\" name=\"" + htmlEscape(nameOf(fields[j])) + "\" size=\"" +
             std::to_string(PageDates::boxSize(*fields[j])) + "\">";
  return "<tr height=\"20\" class=\"date\"><td class=\"label\">" + htmlEscape(l.text) + "</td>" + lineCell(l.line) +
         "<td class=\"entry\" colspan=\"3\">" + boxes + "</td></tr>";
}

// A heading the declarations open before a field: the form's steps and
// parts, and the headings within them, as rows of the one table, so that a
// page continued on the next sheet is cut between rows as ever.
std::string headingRow(const char* kind, const char* text) {
  return std::string("<tr height=\"20\" class=\"") + kind + "\"><td colspan=\"5\">" + htmlEscape(text) +
         "</td></tr>";
}

// A place to sign on paper: the signer's words, and a line to sign on.
std::string signRow(const std::string& who) {
  return "<tr height=\"36\" class=\"sign\"><td class=\"label\">" + htmlEscape(who) +
         "</td><td colspan=\"4\" class=\"signature\"></td></tr>";
}

std::string wordsRow(const std::string& words) {
  return "<tr height=\"20\" class=\"words\"><td colspan=\"5\">" + htmlEscape(words) + "</td></tr>";
}

// What a paper form says in a section beyond its lines. The return ends
// with the filer's certification and a place to sign it: a return mailed
// without them is not accepted.
std::string printedWords(const std::string& form, const char* heading) {
  if (form != "T1" || std::string(heading) != "Certification") return {};
  return wordsRow("I certify that the information given on this return and in any documents attached is "
                  "correct, complete and fully discloses all of my income.") +
         signRow("Sign here") + wordsRow("It is a serious offence to make a false return.");
}

// What a paper form says after its last line. The joint election to split
// pension income binds only once both spouses have signed and dated it, so
// its paper holds a signature and a date line for each of them.
std::string printedEnd(const std::string& form) {
  if (form != "T1032") return {};
  return wordsRow("We jointly elect to split the pension income as shown on this form. Both spouses or "
                  "common-law partners must sign and date this election.") +
         signRow("Pensioner's signature") + signRow("Date") + signRow("Transferee's signature") + signRow("Date");
}

// The column a field stands in when its form lays a part out as a grid:
// "Column 2" of the wording "Column 2 Alberta: business income"; "" for a
// line of its own.
std::string columnOf(const FieldData& f) {
  const std::string text = lineLabel(f).text;
  if (text.rfind("Column ", 0) != 0 || text.size() < 8 || !std::isdigit(static_cast<unsigned char>(text[7])))
    return {};
  return text.substr(0, text.find(' ', 7));
}

// The end of the section that starts at field `i` (the next field that
// opens a heading).
std::size_t sectionEnd(const std::vector<const FieldData*>& fields, std::size_t i) {
  std::size_t j = i + 1;
  while (j < fields.size() && !showOf(fields[j]).heading && !showOf(fields[j]).subheading) ++j;
  return j;
}

// A run of sections from field `i` that each hold the same columns (one
// section a jurisdiction, each with its columns 2 to 5, then their totals)
// is a grid on paper, as the agency prints it: the end of the run, or `i`
// when no such run starts there.
std::size_t gridEnd(const std::vector<const FieldData*>& fields, std::size_t i) {
  std::vector<std::string> first;
  std::size_t k = i;
  int sections = 0;
  while (k < fields.size() && showOf(fields[k]).heading && !showOf(fields[k]).subheading) {
    const std::size_t end = sectionEnd(fields, k);
    std::vector<std::string> columns;
    for (std::size_t j = k; j < end; ++j) columns.push_back(columnOf(*fields[j]));
    if (columns.size() < 2 || std::count(columns.begin(), columns.end(), std::string()) > 0) break;
    if (sections > 0 && columns != first) break;
    if (sections == 0) first = columns;
    ++sections;
    k = end;
  }
  return sections >= 2 ? k : i;
}

// The grid of the sections [i, end): a head naming each column by the
// first section's wording, then a row a section, its heading first, every
// amount in its column with its line number before it.
std::string gridRows(const std::vector<const FieldData*>& fields, std::size_t i, std::size_t end) {
  const std::string firstHeading = static_cast<const char*>(showOf(fields[i]).heading);
  std::string head = "<span class=\"jur\"></span>";
  for (std::size_t j = i; j < sectionEnd(fields, i); ++j) {
    const std::string column = columnOf(*fields[j]);
    std::string words = lineLabel(*fields[j]).text.substr(column.size());
    if (words.rfind(" " + firstHeading + ": ", 0) == 0) words = words.substr(firstHeading.size() + 3);
    head += "<span class=\"cell\">" + htmlEscape(column) + "<br>" + htmlEscape(words) + "</span>";
  }
  std::string html = "<tr height=\"34\" class=\"gridhead\"><td colspan=\"5\"><div class=\"grid\">" + head +
                     "</div></td></tr>";
  for (std::size_t k = i; k < end; k = sectionEnd(fields, k)) {
    html += "<tr height=\"20\" class=\"gridrow\"><td colspan=\"5\"><div class=\"grid\"><span class=\"jur\">" +
            htmlEscape(static_cast<const char*>(showOf(fields[k]).heading)) + "</span>";
    for (std::size_t j = k; j < sectionEnd(fields, k); ++j) {
      const LineLabel l = lineLabel(*fields[j]);
      html += "<span class=\"cell\">";
      if (!l.line.empty()) html += "<span class=\"gridline\">" + htmlEscape(l.line) + "</span>";
      html += "<input type=\"text\" name=\"" + htmlEscape(nameOf(fields[j])) + "\" size=\"" +
              std::to_string(inputSize(*fields[j])) + "\"></span>";
    }
    html += "</div></td></tr>";
  }
  return html;
}

// One form page as the document of a frame, on the print page `variant` of
// the form `outer` (the T1's pages hold the ID's): the rows of that page's
// jurisdiction, and the form number of that jurisdiction (page p of a copy
// is the header and footer blocks 2p - 1 and 2p).
std::string frameHtml(const PageHeading& h, const FormData& copy, int page,
                      int pages, bool barcodes, const std::string& outer, const std::string& variant) {
  // Every form carries its number in the head, as the agency's do; one
  // without a number of its own is known by its name and year.
  const std::string number = getFormNumber(h.form, h.number, 2 * page, printPageJurisdiction(outer, variant));
  const RowsShown shown = [&](const std::string& jurisdiction) {
    return printPageShowsRowsOf(outer, variant, jurisdiction);
  };
  // No document type: the boxes' widths and heights are written without a
  // unit, as the agency's form pages are.
  std::string html = "<html><head><meta charset=\"utf-8\"><style>";
  html += kFrameStyle;
  html += "</style></head><body>";
  html += "<div class=\"form-head\"><span class=\"form-number\">" + htmlEscape(number) + "</span>";
  html += "<h1>" + htmlEscape(h.title.empty() ? h.form : h.title) + "</h1>";
  html += "<span class=\"form-page\">Page " + std::to_string(page) + " of " +
          std::to_string(pages) + "</span></div>";
  html += "<table class=\"lines\">";
  const std::vector<const FieldData*> fields = pageFields(copy, page, shown);
  const PageDates dates(fields);
  for (std::size_t i = 0; i < fields.size();) {
    if (const std::size_t end = gridEnd(fields, i); end > i) {
      html += gridRows(fields, i, end);
      i = end;
      continue;
    }
    const std::size_t at = i++;
    const FieldData* f = fields[at];
    if (const char* heading = showOf(f).heading) {
      html += headingRow("section", heading);
      html += printedWords(h.form, heading);
    }
    if (const char* subheading = showOf(f).subheading) html += headingRow("subhead", subheading);
    if (!dates.inDateRow(at))
      html += lineRow(*f);
    else if (const std::vector<std::size_t> parts = dates.rowAt(at); !parts.empty())
      html += dateRow(dates, fields, parts);
  }
  if (page == pages) html += printedEnd(h.form);
  html += "</table>";
  // The return's two symbols, then the two of the statements filed with it
  // (one statement in each, or one statement's text over both); a place
  // whose text is empty stays blank.
  if (barcodes)
    html += "<div class=\"barcodes\"><div id=\"PDF41700\"><svg></svg></div>"
            "<div id=\"PDF41701\"><svg></svg></div>"
            "<div id=\"PDF41710\"><svg></svg></div>"
            "<div id=\"PDF41711\"><svg></svg></div></div>";
  return html + "</body></html>";
}

// A frame filled at print time from a page file of the run (condensed T1 pages).
std::string runFrame(int condensed) {
  return "<div id=\"header\"><span></span></div>\n<iframe scrolling=\"no\" data-condensed=\"" +
         std::to_string(condensed) + "\" srcdoc=\"\"></iframe>\n"
         "<div id=\"footer1\"><span></span></div>\n";
}

std::string frame(const std::string& doc, const std::string& footer) {
  return "<div id=\"header\"><span></span></div>\n<iframe scrolling=\"no\" srcdoc=\"" + htmlEscape(doc) +
         "\"></iframe>\n<div id=\"" + footer + "\"><span></span></div>\n";
}

std::string outerPage(const std::string& title, const std::string& frames) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         htmlEscape(title) +
         "</title>\n<link rel=\"stylesheet\" href=\"CSS/PRINT.css\">\n"
         "<link rel=\"stylesheet\" href=\"CSS/STYLE.css\">\n"
         "<script src=\"print.js\"></script>\n</head>\n<body>\n" +
         frames + "</body>\n</html>\n";
}

struct FormPages {
  PageHeading heading;
  FormBase* type = nullptr;
  FormData* copy = nullptr;
  int pages = 0;
  std::string page(int p, const std::string& outer, const std::string& variant, bool barcodes = false) const {
    return frameHtml(heading, *copy, p, pages, barcodes, outer, variant);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Print folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s\n", out.c_str());
    return 1;
  }
  installLedgerCore();
  engine().catalogueText = formCatalogueText();
  startEngine();

  std::map<std::string, const FormRegistration*> rows;
  for (const FormRegistration& r : formRegistry()) rows[r.name] = &r;
  std::map<std::string, FormPages> forms;
  Taxpayer& ret = engine().taxpayer(0);
  for (FormBase* type : ret.allForms.values()) {
    // The copy the screen pages are laid out from: a form that declares most
    // of its fields at its first use prints them all too.
    FormData* copy = pageDeclarations(ret, *type);
    if (!copy) continue;
    FormPages fp{{type->formName, type->formNumber, {}}, type, copy, formPageCount(*copy)};
    if (auto row = rows.find(type->formName); row != rows.end()) fp.heading.title = row->second->title;
    forms[type->formName] = fp;
  }

  int written = 0;
  auto emit = [&](const std::string& name, const std::string& html) {
    if (!writeIfChanged(out / (name + ".htm"), html)) {
      std::fprintf(stderr, "cannot write %s.htm\n", name.c_str());
      std::exit(1);
    }
    ++written;
  };

  for (const auto& [name, fp] : forms) {
    if (name == "T1") continue;
    for (const std::string& variant : printPageVariants(name)) {
      std::string frames;
      for (int p = 1; p <= fp.pages; ++p) frames += frame(fp.page(p, name, variant), "footer1");
      emit(variant, outerPage(name, frames));
    }
  }

  // The return: the identification pages, then the T1's own pages, the last
  // one with the 2D barcodes; each page name with its jurisdiction's rows.
  const FormPages& id = forms.at("ID");
  const FormPages& t1 = forms.at("T1");
  for (const std::string& variant : printPageVariants("T1")) {
    std::string frames = frame(id.page(1, "T1", variant), "footer1");
    frames += frame(id.pages >= 2 ? id.page(2, "T1", variant)
                                  : std::string("<!DOCTYPE html><html><body></body></html>"),
                    "footer1");
    const auto c = variant.rfind("-C");
    if (c == std::string::npos || c + 2 >= variant.size()) {
      for (int p = 1; p <= t1.pages; ++p) frames += frame(t1.page(p, "T1", variant, p == t1.pages), "footer1");
    } else {
      // "-C4" ... "-C7": the condensed pages 3 to n - 1, then the T1's last page.
      const int n = std::stoi(variant.substr(c + 2));
      for (int k = 3; k < n; ++k) frames += runFrame(k);
      frames += frame(t1.page(t1.pages, "T1", variant, true), "footer1");
    }
    emit(variant, outerPage(variant, frames));
  }
  std::printf("printgen: %d print pages in %s\n", written, out.c_str());
  return 0;
}
