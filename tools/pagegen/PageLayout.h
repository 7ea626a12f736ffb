#pragma once
// The HTML of one generated form page: a heading with the form's number,
// title and page, then one row per field declared on that page, in
// declaration order, with the form's wording and line number beside the
// entry box. Inputs are named after the fields; the shared page script and
// style sheet do the rest.

#include <string>
#include <vector>

namespace ledger {

class FieldData;
class FormData;

struct PageHeading {
  std::string form;    // "T1"
  std::string number;  // the agency's form number, "" when none
  std::string title;   // the catalogue title
};

// The fields a page shows, in declaration order.
std::vector<const FieldData*> pageFields(const FormData& copy, int page);

// Width of a field's entry box in characters (the input's "size").
int inputSize(const FieldData& field);

// Splits a field's label into its line number ("10100") and its wording.
struct LineLabel {
  std::string line;
  std::string text;
};
LineLabel lineLabel(const FieldData& field);

std::string formPageHtml(const PageHeading& heading, const FormData& copy, int page, int pages);

// Text made safe for HTML content and attribute values.
std::string htmlEscape(const std::string& text);

}  // namespace ledger
