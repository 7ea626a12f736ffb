#include "engine/model/FormList.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>
#include <string_view>

#include "engine/memory/Bytes.h"
#include "engine/memory/WordHash.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {
const std::string kEmpty;

// Where the fields of each line of a catalogue text stand, up to its first
// empty line. Each return of a start reads the same text: it is cut into
// lines and fields once and cut again only when a text differs (compared
// whole). What a return makes of the lines (the forms it holds, what it
// logs) is worked out for it each time.
struct CutLine {
  std::uint32_t start = 0, size = 0;  // the whole line
  std::uint32_t fields = 0;           // how many of the four it has
  std::uint32_t at[4] = {}, length[4] = {};
};
struct CutText {
  std::string text;
  bool cut = false;
  std::size_t lineEnds = 0;  // the line ends in the text, at most kCapacity
  std::vector<CutLine> lines;
};

const CutText& cutOf(const std::string& text) {
  thread_local CutText c;
  if (c.cut && c.text == text) return c;
  c.text = text;
  c.cut = true;
  c.lines.clear();
  c.lineEnds = 0;
  const std::string_view all(c.text);
  constexpr std::string_view kLineEnd = "\r\n";
  for (std::size_t at = all.find(kLineEnd); at != std::string_view::npos && c.lineEnds < formlist::kCapacity;
       at = all.find(kLineEnd, at + 2))
    ++c.lineEnds;
  std::size_t pos = 0;
  while (pos < all.size()) {
    const std::size_t end = all.find(kLineEnd, pos);
    const std::string_view line =
        all.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (line.empty()) break;  // an empty line ends the catalogue
    CutLine& l = c.lines.emplace_back();
    l.start = static_cast<std::uint32_t>(pos);
    l.size = static_cast<std::uint32_t>(line.size());
    std::size_t field = 0, start = 0;
    for (; field < 4; ++field) {
      const std::size_t blank = line.find(' ', start);
      l.at[field] = static_cast<std::uint32_t>(pos + start);
      l.length[field] =
          static_cast<std::uint32_t>((blank == std::string_view::npos ? line.size() : blank) - start);
      if (blank == std::string_view::npos) {
        ++field;
        break;
      }
      start = blank + 1;
    }
    l.fields = static_cast<std::uint32_t>(field);
    if (end == std::string_view::npos) break;
    pos = end + 2;
  }
  return c;
}
}  // namespace

void FormListDelete::operator()(formlist* l) const { delete l; }

formlist::formlist(Taxpayer* owner) : parent(owner) {}

void formlist::loadFormList() {
  Engine& e = engine();
  if (e.catalogueText) {
    loadFromText(*e.catalogueText);
    return;
  }
  const std::string path = e.configDir + "/form.lst";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  if (in) read << in.rdbuf();
  const std::string text = std::move(read).str();
  if (!in || text.empty()) {
    // No catalogue: no form is listed and every form type keeps an empty code.
    logLine("Form catalogue not found or empty: " + path);
    ++reading_;
    iFormList.clear();
    iFormcount = 0;
    return;
  }
  loadFromText(text);
}

std::uint64_t formlist::marksMade_ = 0;

void formlist::loadFromText(const std::string& text) {
  marks = ++marksMade_;
  ++reading_;
  iFormList.clear();
  iFormcount = 0;
  const CutText& cut = cutOf(text);
  iFormList.reserve(cut.lineEnds + 1);
  const std::string_view all(cut.text);
  int lineNo = 0;
  for (const CutLine& l : cut.lines) {
    ++lineNo;
    if (iFormcount == kCapacity) {
      logLine("form.lst: more than " + std::to_string(kCapacity) + " lines; the rest is ignored");
      break;
    }
    if (l.fields < 4) {
      logLine("form.lst line " + std::to_string(lineNo) + " has fewer than four fields: " +
              std::string(all.substr(l.start, l.size)));
      continue;
    }
    FormItem item;
    std::string* parts[] = {&item.formName, &item.formType, &item.formMulti, &item.formTitle};
    for (std::size_t field = 0; field < 4; ++field) parts[field]->assign(all.substr(l.at[field], l.length[field]));
    if (parent && !parent->form(item.formName)) {
      // Listing a form that no return holds would offer a form that cannot open.
      logLine("form.lst line " + std::to_string(lineNo) + " names no registered form: " +
              item.formName);
    } else {
      iFormList.push_back(std::move(item));
      ++iFormcount;
    }
  }
  // Made with the entries, as every later look-up of a form wants it.
  makeIndex_();
}

const std::string& formlist::getForm(int i) const {
  return i >= 0 && i < iFormcount ? iFormList[static_cast<size_t>(i)].formName : kEmpty;
}
const std::string& formlist::getFormType(int i) const {
  return i >= 0 && i < iFormcount ? iFormList[static_cast<size_t>(i)].formType : kEmpty;
}
const std::string& formlist::getMulti(int i) const {
  return i >= 0 && i < iFormcount ? iFormList[static_cast<size_t>(i)].formMulti : kEmpty;
}
const std::string& formlist::getFormTitle(int i) const {
  return i >= 0 && i < iFormcount ? iFormList[static_cast<size_t>(i)].formTitle : kEmpty;
}
bool formlist::getFormUsed(int i) const {
  return i >= 0 && i < iFormcount && iFormList[static_cast<size_t>(i)].formUsed;
}

void formlist::makeIndex_() const {
  std::size_t room = 16;
  while (room < 2 * iFormList.size()) room *= 2;
  byName_.assign(room, -1);
  const std::size_t mask = room - 1;
  for (std::size_t i = 0; i < iFormList.size(); ++i) {
    const std::string& name = iFormList[i].formName;
    for (std::size_t at = wordHash(name) & mask;; at = (at + 1) & mask) {
      std::int16_t& place = byName_[at];
      if (place < 0) {
        place = static_cast<std::int16_t>(i);
        break;
      }
      if (sameName(iFormList[static_cast<std::size_t>(place)].formName, name)) break;  // the first keeps it
    }
  }
  indexed_ = {iFormList.data(), iFormList.size(), reading_};
}

int formlist::indexOf(const std::string& name) const {
  if (indexed_.at != iFormList.data() || indexed_.size != iFormList.size() || indexed_.reading != reading_ ||
      byName_.empty())
    makeIndex_();
  const std::size_t mask = byName_.size() - 1;
  for (std::size_t at = wordHash(name) & mask;; at = (at + 1) & mask) {
    const int place = byName_[at];
    if (place < 0) return -1;
    if (sameName(iFormList[static_cast<std::size_t>(place)].formName, name)) return place < iFormcount ? place : -1;
  }
}

std::string formlist::forwardOne(const std::string& name) const {
  bool passed = false;
  for (int i = 0; i < iFormcount; ++i) {
    const FormItem& item = iFormList[static_cast<size_t>(i)];
    if (passed && (item.formType == "D" || (item.formUsed && item.formType == "C"))) return item.formName;
    if (item.formName == name) passed = true;
  }
  return "ID";
}

std::string formlist::backOne(const std::string& name) const {
  bool passed = false;
  std::string result = "ID";
  for (int i = iFormcount - 1; i >= 0; --i) {
    const FormItem& item = iFormList[static_cast<size_t>(i)];
    if (passed && (item.formType == "D" || item.formUsed)) result = item.formName;
    if (item.formName == name) passed = true;
  }
  return result;
}

}  // namespace ledger
