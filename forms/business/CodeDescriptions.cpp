#include "forms/business/CodeDescriptions.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"

namespace ledger::code_descriptions {

namespace {

constexpr std::string_view kEntry = "<option value=''>";
constexpr std::string_view kEnd = "</option>";

using Entries = std::unordered_map<std::string, std::string>;

int readCount = 0;

bool codeCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The length of the UTF-8 character that starts at `c`.
std::size_t characterLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Every entry of a list text by its whole code: the code runs to the first
// character that cannot be part of one, which is the separator.
Entries parse(const std::string& text) {
  Entries entries;
  for (std::size_t at = text.find(kEntry); at != std::string::npos; at = text.find(kEntry, at)) {
    at += kEntry.size();
    std::size_t codeEnd = at;
    while (codeEnd < text.size() && codeCharacter(text[codeEnd])) ++codeEnd;
    if (codeEnd == at || codeEnd >= text.size()) continue;
    const std::size_t begin = codeEnd + characterLength(static_cast<unsigned char>(text[codeEnd]));
    const std::size_t end = text.find(kEnd, begin);
    if (end == std::string::npos) break;  // an entry left open ends the list
    entries.emplace(text.substr(at, codeEnd - at), text.substr(begin, end - begin));
    at = end + kEnd.size();
  }
  return entries;
}

const Entries& entriesOf(int file) {
  // Kept by path, so a program reading its pages from another folder (a
  // test's own) reads that folder's files.
  static std::map<std::string, Entries> files;
  const std::string path = FormFrame::resourceFolder() + "/Forms/CAIS/agri" + std::to_string(file) + ".js";
  auto found = files.find(path);
  if (found != files.end()) return found->second;
  Entries entries;
  if (std::ifstream in(path, std::ios::binary); in) {
    ++readCount;
    entries = parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  return files.emplace(path, std::move(entries)).first->second;
}

}  // namespace

std::string describe(int file, const std::string& code) {
  if (code.empty()) return {};
  const Entries& entries = entriesOf(file);
  auto found = entries.find(code);
  return found == entries.end() ? std::string() : found->second;
}

std::string descriptionOf(int file, const std::string& code) {
  const std::string d = describe(file, code);
  return d.substr(0, d.find('\t'));
}

std::string unitOf(int file, const std::string& code) {
  const std::string d = describe(file, code);
  const std::size_t tab = d.find('\t');
  if (tab == std::string::npos) return {};
  const std::size_t next = d.find('\t', tab + 1);
  return d.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1);
}

int filesRead() { return readCount; }

}  // namespace ledger::code_descriptions
