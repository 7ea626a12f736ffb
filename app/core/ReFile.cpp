/*
 * Records what changes once a return is filed and reports it as list rows and as an HTML change
 * log. Copies and form types carry two sets of records, one for their own return and one for the
 * other return, so each can be re-filed on its own. recordEntry hands accepted entries to
 * addField4ReFile, which keeps the text from before the first change. changeList and changeLogPage
 * read the current return's own records first, then, with two returns, the spouse records held in
 * the other one.
 */
#include "app/core/ReFile.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/HtmlText.h"
#include "engine/cascade/Entry.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "platform/Paths.h"
#include "storage/ReFileFormat.h"
#include "storage/TaxFileWriter.h"

namespace ledger::refile {

namespace {

const char* const kSpouseSuffix = " (spouse return)";

int otherReturn(int ret) { return ret == 0 ? 1 : 0; }

// Names are compared after parsing, so "line1" is not mistaken for an entry of "line10", nor for
// text inside a stored value.
bool hasEntryFor(const std::string& list, const std::string& name) {
  for (const auto& [entryName, text] : parseChangedFields(list))
    if (entryName == name) return true;
  return false;
}

// Only the first change of a field is stored. Going from 100 to 200 and then to 300 leaves 100 on
// record, so later comparisons are made with the text from before all the changes.
void record(std::string& list, const FieldData& field, const std::string& before) {
  if (hasEntryFor(list, nameOf(field))) return;
  list += (list.empty() ? "" : "|") + nameOf(field) + "=" + escapeValue(before);
}

// The catalogue row of a form type in its return; none for internal forms.
const FormItem* catalogueItem(const Taxpayer& t, const std::string& name) {
  // The pointer leads into the catalogue's own list, so it must not be kept across a change of
  // that list.
  const int row = t.formList ? t.formList->indexOf(name) : -1;
  return row < 0 ? nullptr : &t.formList->iFormList[static_cast<std::size_t>(row)];
}

// Form types in the return's registration order.
template <class Fn>
void forEachFormType(Taxpayer& t, Fn fn) {
  for (std::size_t k = 0; k < t.allForms.count(); ++k)
    if (FormBase* type = t.allForms.objectAtIndex(k)) fn(*type);
}

std::string formCaption(const std::string& form, bool multi, int number) {
  return multi ? form + "(" + std::to_string(number) + ")" : form;
}

bool showsCopyNumber(const std::string& form) { return form != "ID" && form != "T1"; }

// Amount texts compared as numbers, every grouping separator removed.
double amountOf(const std::string& text) {
  // With "," as separator, "1,234.50" is read as 1234.5. An empty text counts as 0, so an amount
  // entered into a blank field shows in full as the difference.
  std::string digits;
  for (char c : text)
    if (c != engine().groupSep) digits += c;
  // Read with "." whatever the desktop's number locale, as the engine does.
  return digits.empty() ? 0.0 : leadingNumber(digits);
}

std::string cell(const std::string& text) { return "\t\t\t<td>" + text + "</td>\n"; }
// Fills an unused column. A field row has the name and three cells (before, after, difference),
// which matches the four columns the heading rows span.
const char* const kEmptyCell = "\t\t\t<td></td>\n";

std::string nameRow(const std::string& form) {
  return "\t\t<tr>\n\t\t\t<td colspan='4'><h3>" + htmlText(form) + "</h3></td>\n\t\t</tr>\n";
}

std::string titleRow(const char* title, const std::string& suffix) {
  return "\t\t<tr>\n\t\t\t<td class='title' colSpan='4'><h2>" + std::string(title) + htmlText(suffix) +
         "</h2></td>\n\t\t</tr>\n";
}

std::string fieldRow(const std::string& name, const std::string& a, const std::string& b,
                     const std::string& c) {
  // Only the name is escaped here. The three cells go in as they stand, so callers must pass
  // finished markup whose text has already been through htmlText.
  return "\t\t<tr>\n\t\t\t<td class='fieldName'>" + htmlText(name) + "</td>\n" + a + b + c + "\t\t</tr>\n";
}

std::string formatDifference(double amount) { return formatNumber(amount, 2); }

// The log rows of one return's own or spouse records. False when a snapshot
// could not be read (the rows of that return end there).
bool logRows(std::string& page, int ret, bool spouseRecords, std::string* error) {
  Engine& e = engine();
  Taxpayer& t = e.taxpayer(ret);
  const std::string suffix = ret == e.currTaxpayer ? "" : kSpouseSuffix;

  // Rows are gathered apart from the page so that the section title appears only when there is at
  // least one row; the two later sections do the same.
  std::string added;
  forEachFormType(t, [&](FormBase& type) {
    for (FormData* copy : type.formDatas) {
      if (!(spouseRecords ? copy->spouse_add4ReFile : copy->add4ReFile)) continue;
      added += nameRow(type.formName);
      for (FieldData* f : copy->fields()) {
        if (dispValueOf(f).empty()) continue;
        // The spouse records list the copy's working values on no page too.
        if (spouseRecords ? calculatedField(*f) : !enteredField(*f)) continue;
        added += fieldRow(nameOf(f), kEmptyCell, cell(htmlText(dispValueOf(f))), kEmptyCell);
      }
    }
  });
  if (!added.empty()) page += titleRow("Added Form", suffix) + added;

  std::string deleted;
  bool ok = true;
  forEachFormType(t, [&](FormBase& type) {
    // forEachFormType cannot be broken off, so after a failed snapshot the remaining types return
    // at once. Rows gathered until then still reach the page, but the changed fields of this
    // return are left out.
    if (!ok) return;
    const std::string& list = spouseRecords ? type.spouse_delFormData4ReFile : type.delFormData4ReFile;
    // Deletions of ID and T1 are left out of a return's own records, while the spouse records do
    // show them.
    if (list.empty() || (!spouseRecords && !showsCopyNumber(type.formName))) return;
    for (const auto& [number, xml] : parseDeletedCopies(list)) {
      const XmlDocPtr doc = readSnapshot(xml);
      if (!doc) {
        if (error && error->empty()) *error = "Failed to parse change log data for " + type.formName + "\n";
        ok = false;
        return;
      }
      deleted += nameRow(type.formName);
      for (xmlNodePtr n = xmlDocGetRootElement(doc.get())->children; n; n = n->next) {
        // Text nodes between the elements, such as line breaks, have no name attribute and would
        // otherwise be reported as an error.
        if (n->type != XML_ELEMENT_NODE) continue;
        xmlChar* name = xmlGetProp(n, reinterpret_cast<const xmlChar*>("name"));
        if (!name) {
          if (error && error->empty()) *error = "Failed to locate field name for " + type.formName + "\n";
          ok = false;
          break;
        }
        xmlChar* text = xmlNodeGetContent(n);
        deleted += fieldRow(reinterpret_cast<const char*>(name), cell(htmlText(text ? reinterpret_cast<const char*>(text) : "")),
                            kEmptyCell, kEmptyCell);
        // libxml2 returns both strings as copies owned by the caller, so they are released once
        // the row has been built from them.
        xmlFree(text);
        xmlFree(name);
      }
      if (!ok) return;
    }
  });
  if (!deleted.empty()) page += titleRow("Deleted Form", suffix) + deleted;
  if (!ok) return false;

  std::string changed;
  forEachFormType(t, [&](FormBase& type) {
    for (FormData* copy : type.formDatas) {
      const std::string& list = spouseRecords ? copy->spouse_fields4ReFile : copy->fields4ReFile;
      bool named = false;
      for (const auto& [name, before] : parseChangedFields(list)) {
        FieldData* f = copy->field(name);
        // A field set back to its recorded text drops out of the log, as does a name the copy does
        // not have. changeListRows makes no such test and still lists the entry.
        if (!f || dispValueOf(f) == before) continue;
        if (!named) changed += nameRow(type.formName);
        named = true;
        std::string diff = kEmptyCell;
        if (fieldTypeOf(f) == kMoney) {
          const double was = amountOf(before);
          const double now = amountOf(dispValueOf(f));
          // The amounts are compared as numbers, so "1,000" against "1000" leaves the difference
          // empty, while 1,000.00 changed to 1,250.50 gives 250.50.
          if (was != now) diff = cell(formatDifference(now - was));
        }
        changed += fieldRow(name, cell(htmlText(before)), cell(htmlText(dispValueOf(f))), diff);
      }
    }
  });
  if (!changed.empty()) page += titleRow("Changed Field", suffix) + changed;
  return true;
}

}  // namespace

bool returnFiled(int ret) {
  Engine& e = engine();
  // An index outside the list counts as not filed, so callers can ask about a return without first
  // checking that it exists.
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return false;
  return e.taxpayer(ret).isFiled();
}

void addField4ReFile(FieldData& field, const std::string& before) {
  Engine& e = engine();
  FormData* copy = parentOf(field);
  // Fields on page 0 are not recorded. Nor are fields of a copy marked as added, since the whole
  // copy is already reported; that mark is tested per return, because a copy may be new to one
  // filing and not to the other.
  if (!copy || pageNumOf(field) == 0) return;
  if (returnFiled(e.currTaxpayer) && !copy->add4ReFile) record(copy->fields4ReFile, field, before);
  if (e.taxpayerNumber == 2 && returnFiled(otherReturn(e.currTaxpayer)) && !copy->spouse_add4ReFile)
    record(copy->spouse_fields4ReFile, field, before);
}

bool recordEntry(FieldData& field, const EntryResult& entry) {
  // True means the entry qualified, not that something was stored: addField4ReFile may still keep
  // nothing, for example when no return is filed.
  if (!entry.accepted || !entry.changed || !enteredField(field)) return false;
  addField4ReFile(field, entry.before);
  return true;
}

int kindRank(const std::string& row) {
  // The kind is the text before the tab and must match the literals in changeListRows to the
  // blank, including the three in "Form   Added:". An unmatched kind gets rank 3 and sorts last.
  const std::string kind = row.substr(0, row.find('\t'));
  if (kind == "Form   Added:") return 0;
  if (kind == "Form Deleted:") return 1;
  if (kind == "Field Changed:") return 2;
  return 3;
}

std::vector<std::string> changeListRows(int ret, bool spouseRecords) {
  Engine& e = engine();
  Taxpayer& t = e.taxpayer(ret);
  const std::string suffix = ret == e.currTaxpayer ? "" : kSpouseSuffix;
  std::vector<std::string> rows;
  // Added copies.
  forEachFormType(t, [&](FormBase& type) {
    const FormItem* item = catalogueItem(t, type.formName);
    if (!item) return;
    const bool multi = item->formMulti == "Y";
    for (std::size_t j = 0; j < type.formDatas.size(); ++j) {
      const FormData& c = *type.formDatas[j];
      if (spouseRecords ? c.spouse_add4ReFile : c.add4ReFile)
        rows.push_back("Form   Added:\t" + formCaption(type.formName, multi, static_cast<int>(j) + 1) + suffix);
    }
  });
  // Deleted copies.
  forEachFormType(t, [&](FormBase& type) {
    const FormItem* item = catalogueItem(t, type.formName);
    if (!item) return;
    const std::string& list = spouseRecords ? type.spouse_delFormData4ReFile : type.delFormData4ReFile;
    if (list.empty() || (!spouseRecords && !showsCopyNumber(type.formName))) return;
    // A single-copy form gives one row without a number, however many deletions its list holds.
    if (item->formMulti != "Y") {
      rows.push_back("Form Deleted:\t" + type.formName + suffix);
      return;
    }
    // The number comes from the record made at deletion, because the copy is no longer in
    // formDatas to be counted.
    for (const auto& [number, xml] : parseDeletedCopies(list))
      rows.push_back("Form Deleted:\t" + type.formName + "(" + number + ")" + suffix);
  });
  // Changed fields.
  forEachFormType(t, [&](FormBase& type) {
    const FormItem* item = catalogueItem(t, type.formName);
    if (!item) return;
    const bool multi = item->formMulti == "Y";
    for (std::size_t j = 0; j < type.formDatas.size(); ++j) {
      const FormData& c = *type.formDatas[j];
      for (const auto& [name, before] : parseChangedFields(spouseRecords ? c.spouse_fields4ReFile : c.fields4ReFile))
        rows.push_back("Field Changed:\t" + formCaption(type.formName, multi, static_cast<int>(j) + 1) + " --> " +
                       name + suffix);
    }
  });
  return rows;
}

std::vector<std::string> changeList() {
  Engine& e = engine();
  std::vector<std::string> rows = changeListRows(e.currTaxpayer, false);
  if (e.taxpayerNumber == 2) {
    std::vector<std::string> spouse = changeListRows(otherReturn(e.currTaxpayer), true);
    rows.insert(rows.end(), spouse.begin(), spouse.end());
  }
  // The sort must be stable: within each kind it keeps the current return's rows ahead of the
  // spouse rows, and both in registration order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const std::string& a, const std::string& b) { return kindRank(a) < kindRank(b); });
  return rows;
}

std::string changeLogPage(const std::string& start, std::string* error) {
  Engine& e = engine();
  std::string page = start;
  // logRows writes a message only into an empty string, so each return gets its own; with a shared
  // one the second message would be lost.
  std::string first, second;
  logRows(page, e.currTaxpayer, false, &first);
  if (e.taxpayerNumber == 2) logRows(page, otherReturn(e.currTaxpayer), true, &second);
  if (error) *error = first + second;
  // The start text has to leave html, body and table open, since they are closed here.
  page += "\t</table>\n</body>\n</html>";
  return page;
}

std::string genLogFile() {
  std::ifstream in(engine().configDir + "/HelpFiles/refile/start.htm", std::ios::binary);
  std::stringstream start;
  start << in.rdbuf();
  std::string error;
  const std::string page = changeLogPage(start.str(), &error);
  // A snapshot error is shown but does not stop the log, which is still written with the rows that
  // could be gathered.
  if (!error.empty()) MsgBox(error);
  return writeUserPage("refile", "changeLog.htm", page);
}

}  // namespace ledger::refile
