/*
 * Both kinds of list are cut at "|" and each entry at its first "=". Changed-field texts are
 * unescaped only after that cut, so an escaped separator cannot split an entry. Deleted-copy XML
 * is handed back as stored, and its character references are resolved when readSnapshot parses it.
 */
#include "storage/ReFileFormat.h"

namespace ledger::refile {

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  // Without this an empty list would give one empty part; "a||b" still gives three, the middle one
  // empty.
  if (text.empty()) return parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

std::vector<std::pair<std::string, std::string>> entries(const std::string& list) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& entry : split(list, '|')) {
    const std::size_t eq = entry.find('=');
    // An entry without "=" is dropped; later "=" signs stay in the value, as XML attributes need.
    if (eq == std::string::npos) continue;
    out.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
  }
  return out;
}

}  // namespace

std::string escapeValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case '|': out += "%7C"; break;
      case '=': out += "%3D"; break;
      default: out += c;
    }
  }
  return out;
}

// A single pass, so a decoded "%" is never read again: "%257C" gives "%7C", not "|". A "%" that
// starts none of the three codes is kept.
std::string unescapeValue(const std::string& text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '%' && k + 2 < text.size()) {
      const std::string code = text.substr(k + 1, 2);
      if (code == "25" || code == "7C" || code == "3D") {
        out += code == "25" ? '%' : code == "7C" ? '|' : '=';
        k += 2;
        continue;
      }
    }
    out += text[k];
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> parseChangedFields(const std::string& list) {
  std::vector<std::pair<std::string, std::string>> out = entries(list);
  // A bare "=" in a text can only come from a list written without escapes:
  // such a text ends there, as it always did.
  for (auto& [name, text] : out) text = unescapeValue(text.substr(0, text.find('=')));
  return out;
}

// `text` is left untouched when the field has no entry; "a=1|a=2" gives "2" for "a".
bool recordedText(const std::string& list, const std::string& field, std::string& text) {
  bool found = false;
  for (const auto& [name, value] : parseChangedFields(list))
    if (name == field) {
      text = value;
      found = true;
    }
  return found;
}

std::string deletionEntry(int number, const std::string& snapshotXml) {
  std::string xml;
  for (char c : snapshotXml) {
    // "=" needs no escape here, since the first one in the entry is always the one after the
    // number.
    if (c == '|') xml += "&#124;";
    else xml += c;
  }
  return std::to_string(number) + "=" + xml;
}

std::vector<std::pair<std::string, std::string>> parseDeletedCopies(const std::string& list) {
  return entries(list);
}

XmlDocPtr readSnapshot(const std::string& xml) {
  OutsideXml read = readOutsideXml(xml, "UTF-8", false);
  if (read.doc && (read.doc->intSubset || read.doc->extSubset)) read.doc.reset();
  return std::move(read.doc);
}

}  // namespace ledger::refile
