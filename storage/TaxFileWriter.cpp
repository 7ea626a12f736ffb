#include "storage/TaxFileWriter.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <climits>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <string_view>
#include <vector>

#include "base/Utf8Text.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/field/Limits.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/CopyStart.h"
#include "storage/ReFileFormat.h"
#include "storage/TaxFileFormat.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const xmlChar* X(const std::string& s) { return X(s.c_str()); }

// Only what XML 1.0 can carry reaches the file, so that every file written
// can be read back.
std::string xmlText(const std::string& text) { return xmlCarriedText(text); }

void setAttr(xmlNode* node, const char* name, const std::string& value) {
  xmlSetProp(node, X(name), X(xmlText(value)));
}

// The character data of a CDATA section cannot hold "]]>": such a text is
// split over several sections, cut between "]]" and ">", which a reader
// joins back into the same text.
void appendCData(xmlDoc* doc, xmlNode* parent, const std::string& original) {
  const std::string text = xmlText(original);
  std::size_t start = 0;
  for (;;) {
    const std::size_t cut = text.find("]]>", start);
    const std::size_t end = cut == std::string::npos ? text.size() : cut + 2;
    xmlAddChild(parent, xmlNewCDataBlock(doc, X(text.c_str() + start), static_cast<int>(end - start)));
    if (cut == std::string::npos) return;
    start = end;
  }
}

// The "type" of a field: whether its value is the user's.
std::string typeOf(const FieldData& f, bool child) {
  if (isCalculated(f)) {
    if (!child && isSpouseField(f) && engine().taxpayerNumber == 1) return "0";
    return "1";
  }
  return std::to_string(valueTypeOf(f));
}

// A copy is written when it holds something: a value shown, or a declared
// default the user emptied (reopening would otherwise bring it back).
bool holdsSomething(const FieldData& f) {
  return !dispValueOf(f).empty() || (valueTypeOf(f) == 2 && !isCalculated(f));
}


bool copyHoldsSomething(const FormData& copy) {
  for (const FieldData* f : copy.fields())
    if (holdsSomething(*f)) return true;
  return false;
}

// The text a field is saved as: what it shows, except an entered number,
// amount or percentage the page shows rounded (a distance of 60.4 km shown as
// 60, the largest percentage an entry takes shown as the amount limit), whose
// entry is kept as made so that the rules that read it find it again. A
// form put back exactly on opening (`exact`) keeps its calculated amounts
// so as well.
std::string savedText(const FieldData& f, bool exact = false) {
  if (dispValueOf(f).empty() || (isCalculated(f) && !exact) ||
      (fieldTypeOf(f) != kNumber && fieldTypeOf(f) != kMoney && fieldTypeOf(f) != kPercent))
    return dispValueOf(f);
  std::string shown = dispValueOf(f);
  std::erase(shown, engine().groupSep);
  std::erase(shown, '$');
  std::erase(shown, '%');
  const bool plain = !valueOf(f).empty() && valueOf(f).find_first_not_of("-.0123456789") == std::string::npos;
  return !plain || leadingNumber(valueOf(f)) == leadingNumber(shown) ? dispValueOf(f) : valueOf(f);
}

void appendField(xmlNode* parent, const FieldData& f, const std::string& text, bool child) {
  xmlNode* node = xmlNewTextChild(parent, nullptr, X("field"), X(xmlText(text)));
  setAttr(node, "name", nameOf(f));
  setAttr(node, "type", typeOf(f, child));
}

// An entry a user, an import, the interview or a calculation left in a copy
// (not what the copy's own calculations give): a value other than the one
// the copy starts with, an initial value emptied among them. A copy that
// only holds what it started with reopens the same without being written.
bool holdsEntry(FormBase& type, const FormData& copy) {
  const std::map<std::string, std::string>& initial = initialValues(type, copy);
  for (const FieldData* f : copy.fields()) {
    const bool entry = !isCalculated(*f) || (isSpouseField(f) && engine().taxpayerNumber == 1);
    if (!entry) continue;
    auto it = initial.find(nameOf(f));
    const std::string start = it == initial.end() ? std::string() : it->second;
    if (dispValueOf(f) != start && (pageNumOf(f) != 0 || !dispValueOf(f).empty())) return true;
  }
  return false;
}

// In a copy that is written, a field is written when it holds something, or
// when it is an empty entry field the copy starts with a value in (a
// declared default or an initial value the user emptied), so that it stays
// empty on reopening. Every other empty field reopens empty unwritten: a
// file of thousands of slips holds their amounts, not their empty boxes.
// (A child copy, which starts from its parent, writes every empty entry field.)
bool written(const FieldData& f, const std::map<std::string, std::string>* initial) {
  if (holdsSomething(f)) return true;
  return pageNumOf(f) != 0 && !isCalculated(f) && (!initial || initial->count(nameOf(f)) != 0);
}

bool inCatalogue(const Taxpayer& t, const FormBase& type) {
  const formlist* list = t.formList.get();
  return list && list->indexOf(type.formName) >= 0;
}

// A form of the catalogue that can be in use ("N", "P") and is not.
bool outOfUse(const Taxpayer& t, const FormBase& type) {
  const formlist* list = t.formList.get();
  const int i = list ? list->indexOf(type.formName) : -1;
  if (i < 0) return false;
  const std::string& code = list->getFormType(i);
  return (code == "N" || code == "P") && !list->getFormUsed(i);
}

// Whatever differs from a form's initial state is kept, in use or not: a
// form out of use (or outside the catalogue) is written when one of its
// copies holds an entry (a value set by a calculation of another form, an
// import or the interview, an answer emptied when the spouse's return was
// added), and marked so that it stays out of use on reopening. A provincial
// form that takes no part in the return is written whole unless it stands
// as it did at start-up: opening puts it back exactly either way, so what
// it worked out while its jurisdiction took part comes back too.
bool formWritten(const Taxpayer& t, const FormBase& type) {
  if (type.formName == "CARRY" || type.formName == "T1A" || formVisible(t.index, type.formName)) return true;
  // A form still waiting for its first use ignores every write: it holds
  // only its declared defaults, which reopening gives it again.
  if (type.internalField) return false;
  if (takesNoPart(t, type)) return !standsAsAtStart(type);
  if (inCatalogue(t, type) && !outOfUse(t, type)) return false;
  for (const FormData* c : type.formDatas)
    if (holdsEntry(const_cast<FormBase&>(type), *c)) return true;
  return false;
}

// A copy as the reader will apply it: a value it would refuse (one that
// reached the field without the entry check) stops the save, so that no
// file is written that the program cannot reopen.
std::string refusedValue(const FormData& copy, bool child) {
  for (const FieldData* f : copy.fields()) {
    if (dispValueOf(f).empty()) continue;
    const std::string type = typeOf(*f, child);
    if (pageNumOf(f) == 0) {
      // State the program keeps off the pages is bounded in size, and what
      // the reader puts back holds what the reader accepts.
      if (!textFits(dispValueOf(f)))
        return "The value of field " + nameOf(f) + " on form " + copy.formName() + " is longer than " +
               std::to_string(kMaxTextLength) + " characters.";
      if (type == "0" || type == "2")
        if (const std::string why = heldValueRefusal(xmlText(savedText(*f)), fieldTypeOf(f)); !why.empty())
          return "The value of field " + nameOf(f) + " on form " + copy.formName() + " can't be kept: " + why;
      continue;
    }
    if (type != "0" && type != "2") continue;
    // Checked as it will stand in the file, which carries no control character.
    const std::string why = valueRefusal(xmlText(savedText(*f)), fieldTypeOf(f), fieldSubTypeOf(f),
                                         sourcesOf(f).srcField.size(), isSpouseField(f),
                                         engine().taxpayerNumber);
    if (!why.empty())
      return "The value of field " + nameOf(f) + " on form " + copy.formName() + " can't be kept: " + why +
             " Correct it and save again.";
    if (fieldTypeOf(f) == kMoney || fieldTypeOf(f) == kNumber)
      if (const std::string limit = copy.limitRefusal(nameOf(f), numValueOf(f)); !limit.empty())
        return "The value of field " + nameOf(f) + " on form " + copy.formName() + " can't be kept: " + limit +
               " Correct it and save again.";
  }
  return {};
}

int positionIn(const std::vector<FormData*>& copies, const FormData* copy) {
  auto it = std::find(copies.begin(), copies.end(), copy);
  return it == copies.end() ? -1 : static_cast<int>(it - copies.begin());
}

class Writer {
 public:
  explicit Writer(xmlDoc* doc) : doc_(doc) {}

  // Why the file would not reopen; "" when it will.
  std::string refusal;

  void writeReturn(xmlNode* ret, Taxpayer& t) {
    for (const std::string* answer :
         {&t.NetfileXML, &t.ReFileXML, &t.NetfileReceiptUnknown, &t.ReFileReceiptUnknown, &t.T1135ReceiptUnknown})
      if (!agencyAnswerFits(*answer) && refusal.empty())
        refusal = "The agency's answer kept in return " + std::to_string(t.index + 1) + " is longer than " +
                  std::to_string(kMaxAgencyAnswerBytes) + " bytes.";
    xmlNode* results = xmlNewChild(ret, nullptr, X("netfileResults"), nullptr);
    if (!t.NetfileXML.empty())
      appendCData(doc_, xmlNewChild(results, nullptr, X("NetfileXML"), nullptr), t.NetfileXML);
    if (!t.ReFileXML.empty())
      appendCData(doc_, xmlNewChild(results, nullptr, X("ReFileXML"), nullptr), t.ReFileXML);
    // The sendings whose receipt no answer told, in the order the document
    // type gives them.
    for (const auto& [name, text] : {std::pair{"NetfileReceiptUnknown", &t.NetfileReceiptUnknown},
                                     std::pair{"ReFileReceiptUnknown", &t.ReFileReceiptUnknown},
                                     std::pair{"T1135ReceiptUnknown", &t.T1135ReceiptUnknown}})
      if (!text->empty()) appendCData(doc_, xmlNewChild(results, nullptr, X(name), nullptr), *text);

    xmlNode* flags = xmlNewChild(ret, nullptr, X("interviewFlag"), nullptr);
    if (t.interviewFlagsTree)
      t.interviewFlagsTree->forEachFlag([&](const InterviewFlags& f) {
        if (!f.flag && !f.disabled) return;
        xmlNode* node = xmlNewChild(flags, nullptr, X("flag"), nullptr);
        setAttr(node, "name", f.flagName);
        setAttr(node, "set", f.flag ? "-1" : "0");
        setAttr(node, "disabled", f.disabled ? "-1" : "0");
      });

    xmlNode* pages = xmlNewChild(ret, nullptr, X("interviewPage"), nullptr);
    if (t.interviewPages)
      t.interviewPages->forEachVisitedPage([&](const InterviewPages& p) {
        xmlNode* node = xmlNewChild(pages, nullptr, X("page"), nullptr);
        setAttr(node, "name", p.pageName);
        setAttr(node, "showed", "-1");
      });

    for (FormBase* type : t.allForms.values()) writeForm(ret, t, *type);
  }

 private:
  void writeForm(xmlNode* ret, Taxpayer& t, FormBase& type) {
    xmlNode* form = nullptr;
    auto formNode = [&] {
      if (!form) {
        form = xmlNewChild(ret, nullptr, X("form"), nullptr);
        setAttr(form, "name", type.formName);
      }
      return form;
    };
    if (!type.delFormData4ReFile.empty())
      setAttr(formNode(), "delFormData4ReFile", type.delFormData4ReFile);
    if (!type.spouse_delFormData4ReFile.empty())
      setAttr(formNode(), "spouse_delFormData4ReFile", type.spouse_delFormData4ReFile);
    if (!formWritten(t, type)) return;
    const bool out = outOfUse(t, type);
    if (out) setAttr(formNode(), "inUse", "N");
    // Put back exactly on opening: every copy holding something is kept
    // whole, calculated amounts as they are held.
    const bool exact = takesNoPart(t, type);

    // A form that takes one copy is read back with one.
    const std::size_t copies = type.formMultiFormData ? type.formDatas.size()
                                                      : std::min<std::size_t>(type.formDatas.size(), 1);
    for (std::size_t k = 0; k < copies; ++k) {
      FormData& copy = *type.formDatas[k];
      xmlNode* data = nullptr;
      auto dataNode = [&] {
        if (!data) data = copyNode(formNode(), t, copy, static_cast<int>(k));
        return data;
      };
      // A copy in use that shows nothing is written too when it started
      // with a value that has since been emptied, or it would reopen with it.
      if (out && !exact ? holdsEntry(type, copy) : copyHoldsSomething(copy) || holdsEntry(type, copy)) {
        if (refusal.empty()) refusal = refusedValue(copy, false);
        const std::map<std::string, std::string>& initial = initialValues(type, copy);
        for (const FieldData* f : copy.fields())
          if (written(*f, &initial)) appendField(dataNode(), *f, savedText(*f, exact), false);
      }

      xmlNode* holder = nullptr;
      for (std::size_t slot = 0; slot < copy.childForms.size(); ++slot) {
        FormDataChild* child = copy.childForms[slot];
        if (!child || !child->parent || positionIn(child->parent->formDatas, child) < 0) continue;
        if (!holder) {
          holder = xmlNewChild(dataNode(), nullptr, X("form"), nullptr);
          setAttr(holder, "name", "child");
        }
        xmlNode* node = xmlNewChild(holder, nullptr, X("formData"), nullptr);
        setAttr(node, "index", std::to_string(slot + 1));
        if (copyHoldsSomething(*child) && refusal.empty()) refusal = refusedValue(*child, true);
        if (copyHoldsSomething(*child))
          for (const FieldData* f : child->fields())
            if (written(*f, nullptr)) appendField(node, *f, savedText(*f), true);
      }
    }
  }

  xmlNode* copyNode(xmlNode* form, Taxpayer& t, const FormData& copy, int k) {
    xmlNode* data = xmlNewChild(form, nullptr, X("formData"), nullptr);
    setAttr(data, "index", std::to_string(k + 1));
    if (t.index == 1 && copy.spouseForm && copy.spouseForm->parent) {
      const int linked = positionIn(copy.spouseForm->parent->formDatas, copy.spouseForm);
      if (linked >= 0) setAttr(data, "spouseForm", std::to_string(linked + 1));
    }
    if (copy.add4ReFile) setAttr(data, "add4ReFile", "Y");
    if (copy.spouse_add4ReFile) setAttr(data, "spouse_add4ReFile", "Y");
    if (!copy.fields4ReFile.empty()) setAttr(data, "fields4ReFile", copy.fields4ReFile);
    if (!copy.spouse_fields4ReFile.empty())
      setAttr(data, "spouse_fields4ReFile", copy.spouse_fields4ReFile);
    return data;
  }

  xmlDoc* doc_;
};

std::string dump(xmlDoc* doc) {
  xmlChar* buf = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &buf, &size, "UTF-8", 0);
  std::string out(buf ? reinterpret_cast<const char*>(buf) : "", buf ? static_cast<std::size_t>(size) : 0);
  xmlFree(buf);
  return out;
}


}  // namespace

namespace {

std::string buildTaxFile(std::string& refusal) {
  const std::string& skeleton = returnXmlSkeleton();
  XmlDocPtr doc(xmlReadMemory(skeleton.data(), static_cast<int>(skeleton.size()), nullptr, "UTF-8",
                              XML_PARSE_NONET));
  if (!doc) return {};
  Engine& e = engine();
  xmlNode* root = xmlDocGetRootElement(doc.get());
  setAttr(root, "decimalSep", std::string(1, e.decimalSep));
  setAttr(root, "groupSep", std::string(1, e.groupSep));
  xmlNode* first = root->children;
  while (first && first->type != XML_ELEMENT_NODE) first = first->next;
  Writer writer(doc.get());
  for (int i = 0; i < e.taxpayerNumber && i < static_cast<int>(e.taxpayers.size()); ++i) {
    xmlNode* ret = i == 0 && first ? first : xmlNewChild(root, nullptr, X("return"), nullptr);
    writer.writeReturn(ret, e.taxpayer(i));
  }
  refusal = writer.refusal;
  if (refusal.empty() && e.taxpayerNumber == 2) {
    const auto province = [](int ret) {
      return getFieldValue("dec31_province", "ID", "0", std::to_string(ret)).text();
    };
    if (const std::string why = coupleProvincesRefusal(province(0), province(1)); !why.empty())
      refusal = why + " Give both returns the same province and save again.";
  }
  std::string text = dump(doc.get());
  if (refusal.empty() && text.size() > kMaxTaxFileBytes)
    refusal = "The returns are larger than a tax file can be.";
  return text;
}

}  // namespace

std::string taxFileText() {
  std::string refusal;
  return buildTaxFile(refusal);
}

bool writeXML(const std::string& path, const WriteCheck& check, std::string* written, Replacing* replacing) {
  std::string refusal;
  const std::string text = buildTaxFile(refusal);
  if (text.empty()) {
    MsgBox("Failed to save file.");
    return false;
  }
  if (!refusal.empty()) {
    MsgBox("Failed to save file.\n" + refusal);
    return false;
  }
  std::string why;
  bool replaced = false;
  const bool whole = writeTaxFileAtomically(path, text, &why, &replaced, check, replacing);
  if (replacing && replacing->changed) return false;
  const bool mayHave = replacing && replacing->mayHaveReplaced;
  if ((replaced || mayHave) && written) *written = text;
  if (mayHave) {
    // Neither saved nor unchanged: the filer saves again to be sure.
    MsgBox("The return may not have been saved to " + nameShown(path) + ". " + why + " Save again to be sure.");
    return false;
  }
  if (!whole && replaced) {
    // The file holds the return; only the disk's confirmation is missing.
    MsgBox("The return was written to " + nameShown(path) + ", but it may not be on the disk yet: " +
           "the disk did not confirm the save. Save again before you turn the computer off.");
    thisWorkBook().saved = true;
    return true;
  }
  if (!whole) {
    MsgBox("Failed to save file." + (why.empty() ? std::string() : "\n" + why));
    return false;
  }
  // Saved whole, but something the replaced file had (its access list) it
  // could not keep: said, as the filer may have to share it again.
  if (!why.empty()) MsgBox(why);
  thisWorkBook().saved = true;
  return true;
}

std::string xmlByFormData(const FormData& copy) {
  XmlDocPtr doc(xmlNewDoc(X("1.0")));
  xmlNode* root = xmlNewNode(nullptr, X("formData"));
  xmlDocSetRootElement(doc.get(), root);
  if (copy.spouseForm) setAttr(root, "spouseForm", "Y");
  const bool child = dynamic_cast<const FormDataChild*>(&copy) != nullptr;
  for (const FieldData* f : copy.fields()) {
    // The filed value: what the change list recorded for the field, else
    // what the field shows.
    std::string filed = dispValueOf(f);
    refile::recordedText(copy.fields4ReFile, nameOf(f), filed);
    if (!filed.empty()) appendField(root, *f, filed, child);
  }
  return dump(doc.get());
}

}  // namespace ledger
