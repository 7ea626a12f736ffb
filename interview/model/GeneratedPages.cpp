/*
 * Turns a page template into a finished page by keeping or dropping its marked sections according
 * to the current return. genPage looks the page up, reads its template and hands the text to
 * generatePage, which picks the form copy once and then decides each section through sectionShown.
 * Sections are tested with writing turned off, so generating a page records no answers through the
 * callbacks. The result goes to the folder from generatedPagesDir, and the caller gets its path.
 */
#include "interview/model/GeneratedPages.h"

#include "engine/field/Limits.h"
#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"

namespace fs = std::filesystem;

namespace ledger::interview {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Splits on CR LF pairs only; a lone LF stays inside its line. The rest after the last pair is
// kept even when empty, so "a" followed by CR LF gives two lines, "a" and an empty one.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(kLineEnd, start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + kLineEnd.size();
  }
}

std::string trimmed(const std::string& s) {
  constexpr const char* kBlanks = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool startsWith(const std::string& s, std::string_view head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}

// The name a section line gives: after its first "_", without the two
// closing characters (a quote and ">").
std::string sectionName(const std::string& line) {
  // The first underscore counts, so a name may hold further ones. In showfield_line7 with its two
  // closing characters, 17 in all, the underscore is at 9 and 17 - 9 - 3 = 5 characters from
  // position 10 give line7.
  const auto us = line.find('_');
  if (us == std::string::npos || line.size() < us + 3) return {};
  return line.substr(us + 1, line.size() - us - 3);
}

// The copy the page's sections read: the one the interview works on for a
// page that fixes its copy or whose form the editor does not show, else the
// editor's copy.
FormData* sectionCopy(const InterviewPages& page) {
  if (page.formName.empty()) return nullptr;
  Engine& e = engine();
  InterviewPages* root = e.current().interviewPages.get();
  const InterviewPages* current = root ? root->currPage : nullptr;
  const bool interviewCopy = (current && current->fixFormIndex) || page.formName != e.currForm;
  const int k = interviewCopy ? formIndexOrFirst() : e.currCopy;
  FormBase* type = e.current().form(page.formName);
  return type ? type->copy(static_cast<std::size_t>(k)) : nullptr;
}

bool sectionShown(const std::string& line, FormData* copy, bool previous) {
  const std::string name = sectionName(line);
  if (line.find("showfield") != std::string::npos) {
    // A field the copy does not hold, or no copy at all, shows nothing.
    if (!copy || !copy->parent) return false;
    // The copy is addressed by its position among its form's copies, because getFieldValue takes
    // names and indexes as text. A numeric 0 then hides the section, while any text that is not
    // empty shows it.
    const Value v = getFieldValue(name, copy->parent->formName,
                                  std::to_string(getFormIndex(copy->parent->formDatas, copy)));
    return v.isNumber() ? v.num() != 0 : !v.text().empty();
  }
  if (line.find("showfunction") != std::string::npos)
    return test(name, CallArg{nullptr, copy, false}).value_or(false);
  if (line.find("showpagefunction") != std::string::npos) {
    InterviewPages* root = engine().current().interviewPages.get();
    return test(name, CallArg{root ? root->currPage : nullptr, nullptr, false}).value_or(false);
  }
  // An opening line that names no test takes the result of the section before it; the first
  // section of a page would be hidden.
  return previous;
}

}  // namespace

// An empty interview folder gives the relative path "templat/", with no leading slash that would
// point at the root.
std::string templateDir(const std::string& interviewDir) {
  std::string dir = interviewDir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + "templat/";
}

std::string generatedPagesDir() {
  std::string dir = session().generatedPagesDir;
  if (dir.empty()) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset. With HOME as /home/u the base is
    // then /home/u/.local/share, and without HOME it starts at the working directory.
    const std::string base = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
    dir = base + "/Ledgerline2019/Interview";
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Applied on every call, so an existing folder, the session's own choice included, is also
  // narrowed to its owner. Errors land in ec and do not throw; a folder that could not be made
  // shows up later as a failed write.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string generatePage(const std::string& pageName, const std::string& templateText) {
  InterviewPages* root = engine().current().interviewPages.get();
  const InterviewPages* page = root ? root->findPage2(pageName) : nullptr;
  FormData* copy = page ? sectionCopy(*page) : nullptr;

  std::string out;
  auto write = [&](const std::string& line) {
    out += line;
    out += kLineEnd;
  };
  const std::vector<std::string> lines = splitLines(templateText);
  bool shown = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string t = trimmed(lines[i]);
    // The trimmed text is used only to recognise section lines; what is written is the untrimmed
    // line, so indentation survives.
    if (t.size() < 6 || !startsWith(t, "<span")) {
      write(lines[i]);
      continue;
    }
    shown = sectionShown(t, copy, shown);
    // Shares i with the outer loop, which then resumes after the closing line. Sections do not
    // nest: the first closing line ends the section, and one left open runs to the end of the
    // template.
    for (++i; i < lines.size(); ++i) {
      const std::string inner = trimmed(lines[i]);
      if (inner.size() >= 7 && startsWith(inner, "</span")) break;
      if (shown) write(lines[i]);
    }
  }
  return out;
}

std::string genPage(const std::string& interviewDir, const std::string& pageName) {
  InterviewPages* root = engine().current().interviewPages.get();
  const InterviewPages* page = root ? root->findPage2(pageName) : nullptr;
  // Leaves before any folder is created or file written when the page is unknown or not dynamic.
  if (!page || !page->dynamic) return {};
  std::string templateText;  // a missing template gives an empty page
  readRegularFile(templateDir(interviewDir) + pageName + ".htm", kMaxPageBytes, templateText);
  // The page holds the filer's answers: written privately, like the return,
  // and as itself, so that a link planted at its name sends it nowhere.
  const std::string path = generatedPagesDir() + pageName + ".htm";
  return writeOwnFileAtomically(path, generatePage(pageName, templateText)) ? path : std::string();
}

}  // namespace ledger::interview
