#include "tools/pagegen/PageLayout.h"

#include <cctype>

#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/FormData.h"
#include "forms/standin/StandinForm.h"

namespace ledger {

namespace {

bool isAmount(const FieldData& f) {
  return f.fieldType == kMoney || f.fieldType == kNumber || f.fieldType == kPercent;
}

bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

const char* typeClass(const FieldData& f) {
  if (isAmount(f)) return "amount";
  switch (f.fieldType) {
    case kYear: case kYear2: case kMonth: case kDay: return "date";
    case kFlagText: return "box";
    default: return "text";
  }
}

// A field name as words, for a field declared without a label:
// "first_name" reads "First name", "box14_1" reads "Box 14 1".
std::string wording(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_') {
      out += ' ';
      continue;
    }
    if (i > 0 && std::isdigit(static_cast<unsigned char>(c)) &&
        std::isalpha(static_cast<unsigned char>(name[i - 1])))
      out += ' ';
    out += c;
  }
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace

std::string htmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::vector<const FieldData*> pageFields(const FormBase& type, const FormData& copy, int page) {
  const bool standin = isStandin(type);
  std::vector<const FieldData*> out;
  for (const FieldData* f : copy.fields())
    if (standin ? page == 1 : f->pageNum == page) out.push_back(f);
  return out;
}

int inputSize(const FieldData& f) {
  switch (f.fieldType) {
    case kMoney: return 14;
    case kNumber: case kPercent: return 8;
    case kFlagText: return 1;
    case kSIN: return 11;
    case kYear: return 4;
    case kYear2: case kMonth: case kDay: return 2;
    case kPhone: return 14;
    case kIdNumber: return 10;
    case kPartnership: case kPartnership2: return 12;
    case kBusinessNumber: return 17;
    case kTaxShelter: return 9;
    default: break;
  }
  switch (f.fieldSubType) {
    case kPostalCode: case kZipCode: case kIntlPostalCode: return 8;
    case kName: case kSpouseName: case kCity: return 25;
    case kStreet: case kEmail: case kFreeText: case kCareOf: return 36;
    default: return 30;
  }
}

LineLabel lineLabel(const FieldData& f) {
  LineLabel out;
  std::string label = f.label;
  // "10100 Employment income": the agency's line number leads the wording.
  const std::size_t blank = label.find(' ');
  const std::string head = label.substr(0, blank);
  if (head.size() == 5 && allDigits(head)) {
    out.line = head;
    out.text = blank == std::string::npos ? std::string() : label.substr(blank + 1);
  } else {
    out.text = label;
    if (f.fieldName.size() == 9 && f.fieldName.rfind("line", 0) == 0 &&
        allDigits(f.fieldName.substr(4)))
      out.line = f.fieldName.substr(4);
  }
  if (out.text.empty()) out.text = out.line.empty() ? wording(f.fieldName) : "Line " + out.line;
  return out;
}

std::string formPageHtml(const PageHeading& h, const FormBase& type, const FormData& copy, int page,
                         int pages) {
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<title>" + htmlEscape(h.form) + " - Page " + std::to_string(page) + "</title>\n";
  html += "<link rel=\"stylesheet\" href=\"../CSS/form.css\">\n";
  html += "<script src=\"form.js\"></script>\n</head>\n<body>\n";
  if (h.form == "BLANK") return html + "</body>\n</html>\n";  // the empty page
  html += "<div class=\"form-head\">\n";
  html += "  <div class=\"form-number\">" + htmlEscape(h.number) + "</div>\n";
  html += "  <h1>" + htmlEscape(h.title.empty() ? h.form : h.title) + "</h1>\n";
  html += "  <div class=\"form-page\">Page " + std::to_string(page) + " of " +
          std::to_string(pages) + "</div>\n</div>\n";

  const auto fields = pageFields(type, copy, page);
  if (isStandin(type))
    html += "<p class=\"form-note\">This form is not complete yet: only the amounts that other "
            "forms read from it are shown.</p>\n";
  if (fields.empty()) {
    html += "<p class=\"form-empty\">No entries on this page.</p>\n";
  } else {
    html += "<table class=\"form-lines\">\n";
    for (const FieldData* f : fields) {
      const LineLabel l = lineLabel(*f);
      const std::string name = htmlEscape(f->fieldName);
      html += "<tr class=\"" + std::string(typeClass(*f)) + "\">";
      html += "<td class=\"label\"><label for=\"" + name + "\">" + htmlEscape(l.text) +
              "</label></td>";
      html += "<td class=\"line\">" + htmlEscape(l.line) + "</td>";
      html += "<td class=\"entry\"><input type=\"text\" id=\"" + name + "\" name=\"" + name +
              "\" size=\"" + std::to_string(inputSize(*f)) + "\" class=\"" + typeClass(*f) +
              "\" autocomplete=\"off\"></td>";
      html += "</tr>\n";
    }
    html += "</table>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace ledger
