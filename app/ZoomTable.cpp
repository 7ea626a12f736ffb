/*
 * Parses the zoom list into rows and finds a form's row by name. readFile() hands the whole text
 * to readText(), which replaces the earlier rows; zoomIndex() then searches them in file order, so
 * the first of two rows for one form wins.
 */
#include "app/ZoomTable.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ledger {

namespace {

// A whole number from the start of the text; 0 when it does not start with one.
int leadingInt(const std::string& text) {
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Gives at least one part, even for an empty text, so fields[0] exists. Two separators in a row
// give an empty part between them.
std::vector<std::string> splitAt(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + sep.size();
  }
}

}  // namespace

void ZoomTable::readText(const std::string& text) {
  rows_.clear();
  for (const std::string& line : splitAt(text, "\r\n")) {
    if (line.empty() || count() >= kCapacity) break;
    const auto fields = splitAt(line, " ");
    ZoomRow r;
    r.form = fields[0];
    // A missing number leaves the row's 0.
    if (fields.size() > 1) r.screen = leadingInt(fields[1]);
    if (fields.size() > 2) r.print = leadingInt(fields[2]);
    rows_.push_back(r);
  }
}

bool ZoomTable::readFile(const std::string& path) {
  // Binary mode keeps the CR LF pairs that readText() splits at.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    rows_.clear();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  readText(text.str());
  return true;
}

int ZoomTable::zoomIndex(const std::string& formName) const {
  const std::string name = formName.substr(0, formName.find(' '));
  for (int i = 0; i < count(); ++i)
    if (rows_[static_cast<std::size_t>(i)].form == name) return i;
  return -1;
}

}  // namespace ledger
