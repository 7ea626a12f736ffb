#include "engine/FormList.h"

#include <fstream>
#include <sstream>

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
  std::ifstream in(e.configDir + "/form.lst", std::ios::binary);
  if (!in) {
    iFormList.clear();
    iFormcount = 0;
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  loadFromText(text.str());
}

void formlist::loadFromText(const std::string& text) {
  iFormList.clear();
  iFormcount = 0;
  std::size_t pos = 0;
  while (pos <= text.size() && iFormcount < kCapacity) {
    std::size_t end = text.find("\r\n", pos);
    const std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (line.empty()) break;
    FormItem item;
    std::string* parts[] = {&item.formName, &item.formType, &item.formMulti, &item.formTitle};
    std::size_t field = 0, start = 0;
    while (field < 4) {
      const std::size_t blank = line.find(' ', start);
      *parts[field++] = line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
      if (blank == std::string::npos) break;
      start = blank + 1;
    }
    iFormList.push_back(std::move(item));
    ++iFormcount;
    if (end == std::string::npos) break;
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
    if (t && t->internalField && t->copy(0)) {
      Engine& e = engine();
      info("Init form " + item.formName + "...");
      FormData* c0 = t->copy(0);
      FormData* savedInit = e.currInitForm;
      e.currInitForm = c0;
      c0->pageNum = 0;
      c0->add_internal_fields();
      e.currInitForm = savedInit;
      const int savedIndex = e.calculationFormIndex;
      e.calculationFormIndex = 0;
      t->add_internal_srcs();
      e.calculationFormIndex = savedIndex;
      t->internalField = false;
      c0->init_value();
      // calExternal works on the current return: run it on the form's own.
      const int savedTaxpayer = e.currTaxpayer;
      e.currTaxpayer = parent->index;
      calExternal(item.formName, 0);
      e.currTaxpayer = savedTaxpayer;
      info("");
    }
  }
  item.formUsed = used;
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
