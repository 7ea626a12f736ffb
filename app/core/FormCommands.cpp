/*
 * Carries out the form editor's commands on the return that is current in the engine, with message
 * boxes for refusals and questions. The commands that change something put their refusals first,
 * then the user's consent where a copy is deleted or split, and only then touch the forms. The
 * form and copy shown are shared state in the engine (currForm, and currCopy counted from 0):
 * captions and deletion work on them, and opening a form compares with them. The search list and
 * the menu check only look values up and change nothing.
 */
#include "app/core/FormCommands.h"

#include <algorithm>
#include <cctype>

#include "app/core/Navigator.h"
#include "app/core/ReFile.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "interview/model/InterviewPages.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

std::string twoDecimals(double value) { return format("%.2f", value); }

}  // namespace

OpenForm selector(const std::string& name) {
  Engine& e = engine();
  Taxpayer& t = e.current();
  formlist& catalogue = *t.formList;
  const int row = catalogue.indexOf(name);
  if (row < 0) return {};
  if (catalogue.getFormType(row) == "C") {
    MsgBox("You cannot directly add a child form (MOTOR, T1139 or T1175).\n\nTo add a child form, turn on the "
           "corresponding flag in its parent form (self-employment or rental).");
    return {};
  }
  // A form not yet in use is reported for loading even when its name equals currForm; the test for
  // the form already shown is reached only by forms in use and by "D" forms, which are never
  // marked used here.
  if (!catalogue.getFormUsed(row) && catalogue.getFormType(row) != "D") {
    catalogue.setFormUsed(row, true);
    // The re-filing marks go on the first copy: one when this return is filed, the other when a
    // couple's other return is. 1 - currTaxpayer turns return 0 into 1 and 1 into 0.
    if (FormBase* type = t.form(name); type && type->copy(0)) {
      if (refile::returnFiled(e.currTaxpayer)) type->copy(0)->add4ReFile = true;
      if (e.taxpayerNumber == 2 && refile::returnFiled(1 - e.currTaxpayer)) type->copy(0)->spouse_add4ReFile = true;
    }
    calExternal(name, 0);
    ui().navigatorGenerateFormList();
    return {true, name};
  }
  if (name != e.currForm) return {true, name};
  MsgBox("You are currently at " + std::string(isSlip(name) ? "slip " : "form ") + name + ".");
  return {};
}

std::string shownCopyCaption() {
  Engine& e = engine();
  const formlist& catalogue = *e.current().formList;
  const int row = catalogue.indexOf(upperCased(e.currForm));
  // The catalogue's multi mark decides, not the number of copies held, so a multi form with a
  // single copy still reads "T5 (1)"; currCopy 1 gives "T5 (2)".
  if (row >= 0 && catalogue.getMulti(row) == "Y") return e.currForm + " (" + std::to_string(e.currCopy + 1) + ")";
  return e.currForm;
}

bool deleteShownCopy() {
  Engine& e = engine();
  if (!validateField()) return false;
  const std::string name = shownCopyCaption();
  if (upperCased(name) == "BLANK") {
    MsgBox("Please first go to the form you want to delete.");
    return false;
  }
  if (!thisWorkBook().deletable(name)) {
    MsgBox("You cannot delete form " + name + ".");
    return false;
  }
  Taxpayer& t = e.current();
  if (t.interviewPages && t.interviewPages->currPage) {
    const InterviewPages& page = *t.interviewPages->currPage;
    // Only the form is compared, not the copy: while the interview page is fixed on one copy, no
    // copy of that form can be deleted.
    if (page.fixFormIndex && page.formName == e.currForm) {
      MsgBox("Cannot delete form " + e.currForm + " while using a copy of the same form in Interview.");
      return false;
    }
  }
  FormBase* type = t.form(e.currForm);
  if (type && type->formType == "C") {
    MsgBox("You cannot directly delete a child form. To remove the child form, turn off the corresponding flag in "
           "its parent form.");
    return false;
  }
  if (endsWith(e.currForm, "MJ") && e.currForm != "S5AMJ") {
    MsgBox("Please clear amounts at column 2 and column 3 in part 1 of form T2203 to delete corresponding "
           "provincial forms in part 4.");
    return false;
  }
  const bool multi = type && type->formMultiFormData;
  const std::string question = multi ? e.currForm + " (" + std::to_string(e.currCopy + 1) +
                                           ") will be permanently deleted."
                                     : e.currForm + " will be permanently deleted.";
  // Any answer but 1 keeps the copy. The question counts copies from 1 while deleForm takes the
  // index from 0, so "(2)" goes with index 1.
  if (getMsgBoxDefaultNo(question) != 1) return false;
  deleForm(e.currForm, e.currCopy);
  return true;
}

int split2Spouse(const std::string& form, int copyIndex) {
  Engine& e = engine();
  if (e.taxpayerNumber == 1) {
    MsgBox("You can use this feature only if you have spousal return.");
    return -1;
  }
  FormBase* type = e.current().form(form);
  FormData* copy = type ? type->copy(static_cast<std::size_t>(copyIndex)) : nullptr;
  if (!copy) return -1;
  if (copy->spouseForm) {
    MsgBox("This form has been split to spousal return already.");
    return -1;
  }
  if (form != "T3" && form != "T5" && form != "S3A") {
    MsgBox("Only T3, T5 and S3A can be split to spouse.");
    return -1;
  }
  if (getMsgBox("Do you want to split the " + form + " between you and your spouse?") != 1) return -1;
  FieldData* share = copy->field("percentage");
  // The share is read as a fraction and written back as a percentage: 0.6 read gives p = 60, and
  // 60 is stored here and 40 in the other return. A missing field and a share of zero both lead to
  // the question and to 50.
  double p = share ? fieldValueOf(share).num() * 100 : 0;
  if (p == 0) {
    if (getMsgBox("You didn't designate Your Percentage on form " + form + ". By default, the " + form +
                  " will be split equally between you and your spouse.\nDo you want to continue?") != 1)
      return -1;
    p = 50;
  }
  const int own = e.currTaxpayer;
  const int other = 1 - own;
  FormData* added = nullptr;
  {
    // From here to the reset below, "current" means the other return, so the form is added and its
    // share set with that return current. The own return must be current again before the code
    // goes on to the messages and the navigator.
    e.currTaxpayer = other;
    Taxpayer& spouse = e.taxpayer(other);
    spouse.addForm(form);
    if (FormBase* spouseType = spouse.form(form); spouseType && !spouseType->formDatas.empty()) {
      // Relies on addForm putting the new copy last in the list.
      added = spouseType->formDatas.back();
      if (FieldData* f = added->field("percentage")) setValueOf(f, fixedText(100 - p, 6));
    }
    e.currTaxpayer = own;
  }
  if (!added) return -1;
  // The two copies point at each other; this link is what makes a second split of the same copy
  // stop at the check above.
  added->spouseForm = copy;
  copy->spouseForm = added;
  // The entered values go to the new copy; what it calculates, reads of the
  // other return, defaults and the share stay its own.
  for (FieldData* from : copy->fields()) {
    if (isSpouseField(from) || !sourcesOf(from).srcField.empty() || valueTypeOf(from) == 2 ||
        nameOf(from) == "percentage")
      continue;
    FieldData* to = added->field(nameOf(from));
    if (!to) continue;
    const Value v = fieldValueOf(from);
    setValueOf(to, v.isNumber() ? fixedText(v.num(), 6) : v.text());
  }
  // When the user accepted the equal split, this is where the 50 first reaches the own copy.
  if (share) setValueOf(share, fixedText(p, 6));
  ui().navigatorGenerateFormList();
  MsgBox("Form " + form + " is copied to spousal return.\n\nYour percentage: " + twoDecimals(p) +
         "%%\n\nYour spouse's percentage: " + twoDecimals(100 - p) + "%%");
  return 0;
}

std::vector<std::pair<std::string, std::string>> searchForms(const std::string& text) {
  Engine& e = engine();
  const formlist& catalogue = *e.current().formList;
  const std::string& province = e.currProvince;
  // An "_" typed stands for the blank it is in the catalogue.
  std::string wanted = upperCased(text);
  std::replace(wanted.begin(), wanted.end(), '_', ' ');
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < catalogue.iFormcount; ++i) {
    const std::string& name = catalogue.getForm(i);
    const std::string& title = catalogue.getFormTitle(i);
    // Schedules 10 and 14 belong to some provinces only, whatever their type code.
    if (name == "S10") {
      if (province != "QC") continue;
    } else if (name == "S14") {
      if (province != "AB" && province != "MB" && province != "ON" && province != "SK") continue;
    } else if (name == "S5AMJ") {
      // One copy per dependant and jurisdiction, added by the user on a
      // multiple-jurisdiction return.
      if (!multipleJurisdictions(e.currTaxpayer)) continue;
    } else if (catalogue.getFormType(i) == "P") {
      // A provincial form is kept when its name begins with the current province's code: with
      // "ON", a name starting "ON" stays and one starting "BC" goes. S5AMJ has its own branch
      // above because this one drops names ending in "MJ".
      if (province.empty() || name.compare(0, 2, province) != 0 || endsWith(name, "MJ")) continue;
    }
    // The catalogue writes a title's blanks as "_": the text typed is matched
    // against the title as the list shows it, with its blanks.
    std::string shown = title;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    // Name and title are searched as one text, so "t5_st" becomes "T5 ST" and can match across the
    // blank between them. An empty search keeps every form that passed the province tests.
    if (!wanted.empty() && upperCased(name + " " + shown).find(wanted) == std::string::npos) continue;
    rows.emplace_back(name, shown);
  }
  return rows;
}

bool menuItemEnabled(const std::string& title) {
  Engine& e = engine();
  if (title == "Split T3/T5/S3A between Spouses") return e.taxpayerNumber != 1;
  if (title != "ReFILE Change List") return true;
  // The change list is closed while ReFileXML holds text; otherwise it opens once the ReFile field
  // has a value. Titles not named here are enabled.
  if (!e.current().ReFileXML.empty()) return false;
  return !getFieldValue("ReFile", "ID").text().empty();
}

}  // namespace ledger
