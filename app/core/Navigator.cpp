/*
 * Builds the navigator's entry texts from the current return's form catalogue and turns such texts
 * back into a form and a copy index. Entries number copies from 1 while the code indexes them from
 * 0, and parseEntry undoes that shift. selectForm either puts an unused form into use or adds a
 * copy, sets its re-filing marks, runs calExternal on it and then has the panel regenerate its
 * list.
 */
#include "app/core/Navigator.h"

#include <algorithm>

#include "app/core/ReFile.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

std::string trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool endsWithMJ(const std::string& name) {
  return name.size() >= 2 && name.compare(name.size() - 2, 2, "MJ") == 0;
}

void append(std::vector<std::string>& list, std::string entry) {
  if (static_cast<int>(list.size()) < kNavigatorCells) list.push_back(std::move(entry));
}

void addChildForms(std::vector<std::string>& list, const FormData& copy) {
  if (!copy.hasChildForm) return;
  for (const FormDataChild* child : copy.childForms) {
    if (!child || !child->parent) continue;
    // The number shown is the child's place among all copies of its own form type, not among the
    // children of this owner.
    const int position = getFormIndex(child->parent->formDatas, child);
    if (position < 0) continue;
    append(list, "  " + child->parent->formName + " (" + std::to_string(position + 1) + ")");
  }
}

// Re-filing marks on a copy added to a filed return.
void markAdded(FormData& copy) {
  Engine& e = engine();
  if (refile::returnFiled(e.currTaxpayer)) copy.add4ReFile = true;
  // Each copy has one mark per return, because either of the two may be the filed one; 1 minus the
  // current index is the other return.
  if (e.taxpayerNumber == 2 && refile::returnFiled(1 - e.currTaxpayer)) copy.spouse_add4ReFile = true;
}

}  // namespace

bool isSlip(const std::string& name) {
  static const char* const kNamed[] = {"PRPP(R)", "RC210", "RC62", "RENTASST", "RL-1",
                                       "RRSP(R)", "T101",  "T1204", "T2202",   "TL11ABCD"};
  // Names beginning with T3 or T4 all count as slips, and so do T5 names apart from T5004. The
  // rest must match kNamed exactly.
  const std::string head = name.substr(0, 2);
  if (head == "T3" || head == "T4") return true;
  if (std::any_of(std::begin(kNamed), std::end(kNamed), [&](const char* n) { return name == n; })) return true;
  return head == "T5" && name != "T5004";
}

std::vector<std::string> generateFormList() {
  Engine& e = engine();
  Taxpayer& t = e.current();
  std::vector<std::string> list;
  const formlist& catalogue = *t.formList;
  for (int i = 0; i < catalogue.iFormcount; ++i) {
    const std::string& type = catalogue.getFormType(i);
    const bool take = type == "D" || ((type == "N" || type == "P") && catalogue.getFormUsed(i));
    if (!take) continue;
    const std::string& name = catalogue.getForm(i);
    FormBase* form = t.form(name);
    if (catalogue.getMulti(i) == "Y") {
      // A multi-copy form is listed by its copies, so without a form object there is nothing to
      // list. A single-copy form below is listed by name even then.
      if (!form) continue;
      for (std::size_t j = 0; j < form->formDatas.size(); ++j) {
        append(list, name + " (" + std::to_string(j + 1) + ")");
        addChildForms(list, *form->formDatas[j]);
      }
      continue;
    }
    append(list, (type == "P" && endsWithMJ(name) ? "  " : "") + name);
    if (form && form->copy(0)) addChildForms(list, *form->copy(0));
  }
  return list;
}

NavigatorLists initFormList() {
  NavigatorLists lists;
  lists.forms = {"", "S3"};
  lists.slips = {""};
  const formlist& catalogue = *engine().current().formList;
  for (int i = 0; i < catalogue.iFormcount; ++i) {
    const std::string& name = catalogue.getForm(i);
    const std::string& type = catalogue.getFormType(i);
    if (type == "D") {
      append(lists.entries, catalogue.getMulti(i) == "Y" ? name + " (1)" : name);
    } else if (type == "N") {
      // Both lists here are filled without append, so the kNavigatorCells limit holds for the
      // entries only.
      if (isSlip(name)) lists.slips.push_back(name);
      else if (name != "S10" && name != "S14") lists.forms.push_back(name);
    }
  }
  return lists;
}

void parseEntry(const std::string& entry, std::string& form, int& copy) {
  // Trimming first lets the indented entries of child copies and MJ forms parse like the others.
  const std::string text = trim(entry);
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    form = text;
    copy = 0;
    return;
  }
  form = text.substr(0, blank);
  std::string number = trim(text.substr(blank + 1));
  const std::size_t next = number.find(' ');
  if (next != std::string::npos) number = number.substr(0, next);
  // The second word is read as "(n)": its first and last characters are cut off and 1 is
  // subtracted, so "(2)" gives index 1. A word shorter than two characters gives copy 0.
  copy = number.size() >= 2 ? std::atoi(number.substr(1, number.size() - 2).c_str()) - 1 : 0;
}

SelectResult selectForm(const std::string& requested) {
  Engine& e = engine();
  SelectResult result;
  const std::string name = trim(requested);
  if (name.empty()) return result;
  Taxpayer& t = e.current();
  const int row = t.formList->indexOf(name);
  FormBase* type = t.form(name);
  if (row < 0 || !type) return result;

  // The first request for an unused form only switches its existing copy 0 into use. "D" forms are
  // listed whether used or not, so they skip this step and go on to the test for a further copy.
  if (!t.formList->getFormUsed(row) && t.formList->getFormType(row) != "D") {
    t.formList->setFormUsed(row, true);
    if (FormData* c0 = type->copy(0)) markAdded(*c0);
    calExternal(name, 0);
    ui().navigatorGenerateFormList();
    result = {true, name, 0, name + " (1)"};
    return result;
  }
  if (t.formList->getMulti(row) != "Y") {
    MsgBox(name + " can't have more than one copy.");
    return result;
  }
  type->add_formData();
  const int index = static_cast<int>(type->formDatas.size()) - 1;
  const int savedIndex = e.calculationFormIndex;
  // The engine's index must point at the new copy while add_cal_srcs and init_value run. It is put
  // back before calExternal, which is given the copy as an argument.
  e.calculationFormIndex = index;
  FormData* added = type->copy(static_cast<std::size_t>(index));
  if (added) markAdded(*added);
  type->add_cal_srcs();
  if (added) added->init_value();
  e.calculationFormIndex = savedIndex;
  calExternal(name, index);
  ui().navigatorGenerateFormList();
  result = {true, name, index, name + " (" + std::to_string(type->formDatas.size()) + ")"};
  return result;
}

}  // namespace ledger
