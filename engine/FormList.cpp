#include "engine/FormList.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <string_view>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

namespace {
const std::string kEmpty;
}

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
    iFormList.clear();
    iFormcount = 0;
    return;
  }
  loadFromText(text);
}

void formlist::loadFromText(const std::string& text) {
  iFormList.clear();
  iFormcount = 0;
  const std::string_view all(text);
  constexpr std::string_view kLineEnd = "\r\n";
  std::size_t lines = 0;
  for (std::size_t at = all.find(kLineEnd); at != std::string_view::npos && lines < kCapacity;
       at = all.find(kLineEnd, at + 2))
    ++lines;
  iFormList.reserve(lines + 1);
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos < all.size()) {
    const std::size_t end = all.find(kLineEnd, pos);
    const std::string_view line =
        all.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (line.empty()) break;  // an empty line ends the catalogue
    ++lineNo;
    if (iFormcount == kCapacity) {
      logLine("form.lst: more than " + std::to_string(kCapacity) + " lines; the rest is ignored");
      break;
    }
    FormItem item;
    std::string* parts[] = {&item.formName, &item.formType, &item.formMulti, &item.formTitle};
    std::size_t field = 0, start = 0;
    for (; field < 4; ++field) {
      const std::size_t blank = line.find(' ', start);
      parts[field]->assign(
          line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
      if (blank == std::string_view::npos) {
        ++field;
        break;
      }
      start = blank + 1;
    }
    if (field < 4) {
      logLine("form.lst line " + std::to_string(lineNo) + " has fewer than four fields: " +
              std::string(line));
    } else if (parent && !parent->form(item.formName)) {
      // Listing a form that no return holds would offer a form that cannot open.
      logLine("form.lst line " + std::to_string(lineNo) + " names no registered form: " +
              item.formName);
    } else {
      iFormList.push_back(std::move(item));
      ++iFormcount;
    }
    if (end == std::string_view::npos) break;
    pos = end + 2;
  }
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

int formlist::indexOf(const std::string& name) const {
  for (int i = 0; i < iFormcount; ++i)
    if (iFormList[static_cast<size_t>(i)].formName == name) return i;
  return -1;
}

void formlist::setFormUsed(int index, bool used) {
  if (index < 0 || index >= iFormcount) return;
  FormItem& item = iFormList[static_cast<size_t>(index)];
  if (used && parent) {
    FormBase* t = parent->form(item.formName);
    if (t && t->internalField && t->copy(0)) initialiseDeferred(*t, item.formName);
  }
  // Taking a form out of use never undoes its initialisation.
  item.formUsed = used;
}

// The first use of a deferred form type: its internal fields, their sources
// and the initial values of copy 0, then what copy 0 takes from other forms.
void formlist::initialiseDeferred(FormBase& t, const std::string& name) {
  Engine& e = engine();
  info("Init form " + name + "...");
  FormData* c0 = t.copy(0);
  FormData* savedInit = e.currInitForm;
  e.currInitForm = c0;
  // Internal fields lie on no page, as when a whole copy is built.
  c0->pageNum = 0;
  c0->add_internal_fields();
  e.currInitForm = savedInit;
  // Sources are declared while the type is still deferred, so that their
  // dependants are linked as at start-up.
  const int savedIndex = e.calculationFormIndex;
  e.calculationFormIndex = 0;
  t.add_internal_srcs();
  t.internalField = false;
  c0->init_value();
  // calExternal works on the current return: run it on the form's own.
  const int savedTaxpayer = e.currTaxpayer;
  e.currTaxpayer = parent->index;
  calExternal(name, 0);
  e.currTaxpayer = savedTaxpayer;
  e.calculationFormIndex = savedIndex;
  info("");
}

void formlist::completeDeferred(const std::string& name) {
  FormBase* t = parent ? parent->form(name) : nullptr;
  if (t && t->internalField && t->copy(0)) initialiseDeferred(*t, name);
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
