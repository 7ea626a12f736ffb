/*
 * Builds the XML documents of a filing by walking a field template and writing what it asks for
 * into a target document. The template, the target and a root in each live in the shared
 * DocumentSlots, so readXML1 and readXML2 must both succeed before createXML1 walks them.
 * buildFilingDocuments does this twice: first for the plain document, which is checked against its
 * schema, then for the document of the method's own code. Failures travel as -1 through the work
 * book's errorno.
 */
#include "efile/core/DocumentBuilder.h"

#include "efile/core/ReturnLines.h"
#include "efile/core/SchemaCheck.h"
#include "efile/core/StatementWriter.h"
#include "efile/core/TemplateLeaf.h"
#include "efile/core/TemplateVariables.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "platform/Files.h"
#include "review/core/ReviewRun.h"
#include "storage/WorkBook.h"

namespace ledger::netfile {

namespace {

constexpr const char* kCategories[] = {"ForeignFunds",          "NonResidentCorporationShare",
                                       "NonResidentIndebtedness", "NonResidentTrustInterest",
                                       "ForeignRealProperty",   "OtherForeignProperty",
                                       "CanadianHeldForeignProperty"};

// The result is the position in kCategories counted from 1, so ForeignRealProperty gives 5 and the
// order of that list matters. Zero means no category, which walk tests for directly.
int categoryOf(const std::string& prefix, const std::string& name) {
  if (prefix != "t1135") return 0;
  for (int i = 0; i < 7; ++i)
    if (name == kCategories[i]) return i + 1;
  return 0;
}

FormData* variablesCopy() {
  FormBase* x12 = engine().current().form("X12");
  return x12 ? x12->copy(0) : nullptr;
}

FilingLines* tableOf(const char* form) {
  FormBase* type = engine().current().form(form);
  FormData* copy = type ? type->copy(0) : nullptr;
  return dynamic_cast<FilingLines*>(copy);
}

void walk(const xmlNode* t, xmlNode* out);

// Every "comm:ReturnLine" of the return: the rows of "Field", then "Sfield".
void returnLines(xmlNode* out, xmlNode* scope) {
  // One unattached element is offered to row after row until a row fills it; only then is it added
  // and a new one made. With three rows of which the second is empty, two elements are added and
  // the third, still empty, is freed at the end.
  xmlNode* e = newElement(out->doc, scope, "comm", "ReturnLine");
  for (const char* form : {"Field", "Sfield"}) {
    const FilingLines* table = tableOf(form);
    if (!table) continue;
    for (int row = 0; row < table->fieldCount; ++row) {
      createXMLField(e, scope, *table, row);
      if (hasContent(e)) {
        xmlAddChild(out, e);
        e = newElement(out->doc, scope, "comm", "ReturnLine");
      }
    }
  }
  xmlFreeNode(e);
}

// Takes over the element: it ends up either in the tree or freed, so a caller must not free it
// again.
void appendOrFree(xmlNode* out, xmlNode* e, bool always) {
  if (always || hasContent(e)) xmlAddChild(out, e);
  else xmlFreeNode(e);
}

// Copies the template's children into the output, depth first. The first letter of "required"
// decides what happens to an element: C keeps it if its condition holds and it has content, O if
// it has content, and anything else keeps it even when empty. The scope comes from rootNode2,
// which must be set before the walk.
void walk(const xmlNode* t, xmlNode* out) {
  xmlNode* scope = documentSlots().rootNode2;
  for (const xmlNode* k = t->children; k; k = k->next) {
    if (k->type == XML_ELEMENT_NODE) {
      const std::string group = attribute(k, "group");
      const std::string name = attribute(k, "name");
      const std::string required = attribute(k, "required");
      xmlNode* e = newElement(out->doc, scope, group, name);
      if (!required.empty() && required[0] == 'C') {
        // Skips the letter and the one character after it. The min keeps a bare "C" from throwing
        // in substr; it leaves an empty condition.
        const std::string condition = trim(required.substr(std::min<std::size_t>(2, required.size())));
        const std::optional<bool> yes = templateVariables().condition(condition);
        if (!yes) logLine("Filing template names an unknown condition: " + condition);
        // An unknown condition counts as false, so its element is left out.
        if (!yes.value_or(false)) {
          xmlFreeNode(e);
          continue;
        }
        walk(k, e);
        // What the walk put into this element is dropped; createXMLSFD1 writes to the parent in
        // its place.
        if (group == "sfd" && name == "SelectedFinancialData") {
          xmlFreeNode(e);
          createXMLSFD1(out, scope);
          continue;
        }
        if (const int category = categoryOf(group, name)) createXMLT1135(e, scope, category);
        appendOrFree(out, e, false);
      } else if (!required.empty() && required[0] == 'O') {
        walk(k, e);
        appendOrFree(out, e, false);
      } else if (group == "comm" && name == "ReturnLine") {
        // The template names this element once but the return may need many or none, so the single
        // one is freed.
        xmlFreeNode(e);
        returnLines(out, scope);
      } else {
        walk(k, e);
        appendOrFree(out, e, true);
      }
      continue;
    }
    if (k->type != XML_TEXT_NODE && k->type != XML_CDATA_SECTION_NODE) continue;
    const std::string text = k->content ? reinterpret_cast<const char*>(k->content) : "";
    if (trim(text).empty()) continue;
    // The text belongs to the template element being walked, so its name attribute is read from
    // that element, not from the text node.
    leafValue(t, out, getNodeValue(text), attribute(t, "name"), variablesCopy(), "X12");
  }
}

void setHeaderValues() {
  setSoapValue(0, getFieldValue("SIN", "ID").text());
  const auto whole = [](const char* f) { return wholeOrZero(getFieldValue(f, "ID").num()); };
  setSoapValue(1, format("%04i-%02i-%02i", whole("DOB_year"), whole("DOB_month"), whole("DOB_day")));
  setSoapValue(2, format("%i", 2019));
}

}  // namespace

DocumentSlots& documentSlots() {
  static DocumentSlots slots;
  return slots;
}

std::string fieldTemplateOf(FilingMethod method) {
  // The T1135 test comes first and wins if a method answers to both.
  if (forT1135(method)) return "xmlT1135.xml";
  return forReFile(method) ? "xmlReFile.xml" : "xml.xml";
}

std::string targetOf(int code) {
  switch (code) {
    case 1: case 2: return "wservice/soap.xml";
    case 11: case 12: return "wservice/soapT1135.xml";
    case 51: case 52: return "wservice/soapReFile.xml";
    case 3: return "netfile.xml";
    case 13: return "netfileT1135.xml";
    default: return {};
  }
}

int plainCodeOf(FilingMethod method) { return forT1135(method) ? 13 : 3; }

std::string schemaOf(int code) {
  return helpDir() + (code == 13 ? "xsd/ForeignIncomeVerificationStatement.xsd" : "xsd/netfile.xsd");
}

bool readXML1(FilingMethod method) {
  DocumentSlots& s = documentSlots();
  // The root points into the document freed on the next line, so it is cleared first and stays
  // null if the read fails.
  s.rootNode1 = nullptr;
  s.fieldTemplate.reset();
  const std::string name = fieldTemplateOf(method);
  s.fieldTemplate = readTemplate(helpDir() + name, true);
  if (s.fieldTemplate) s.rootNode1 = xmlDocGetRootElement(s.fieldTemplate.get());
  return s.rootNode1 != nullptr;
}

// The old target is gone even when this fails. On success rootNode2 is where the walk writes: the
// root itself for code 13, its first child for code 3, and for the others the first child of the
// request's child at position 5.
bool readXML2(int code) {
  DocumentSlots& s = documentSlots();
  s.rootNode2 = nullptr;
  s.target.reset();
  const std::string name = targetOf(code);
  if (name.empty()) return false;
  s.target = readTemplate(helpDir() + name, false);
  if (!s.target) return false;
  xmlNode* root = xmlDocGetRootElement(s.target.get());
  if (code == 13) {
    s.rootNode2 = root;
  } else if (code == 3) {
    s.rootNode2 = elementChild(root, 0);
  } else {
    s.rootNode2 = elementChild(elementChild(requestElement(), 5), 0);
  }
  return s.rootNode2 != nullptr;
}

xmlNode* requestElement() {
  DocumentSlots& s = documentSlots();
  if (!s.target) return nullptr;
  return elementChild(elementChild(xmlDocGetRootElement(s.target.get()), 0), 0);
}

void setSoapValue(int position, const std::string& text) {
  xmlNode* e = elementChild(requestElement(), position);
  if (!e) return;
  // Clears the old content first, so that the text replaces it instead of being added to it.
  xmlNodeSetContent(e, nullptr);
  addText(e, text);
}

void addSoapValue(const std::string& prefix, const std::string& name, const std::string& text) {
  xmlNode* request = requestElement();
  if (request) addChild(request->doc, request, request, prefix, name, text);
}

// The new element goes after the child at the given position, so later siblings move up by one.
// Nothing happens if there is no such child.
void insertSoapValue(const std::string& prefix, const std::string& name, const std::string& text, int position) {
  xmlNode* after = elementChild(requestElement(), position);
  if (!after) return;
  xmlNode* e = newElement(after->doc, after->parent, prefix, name);
  addText(e, text);
  xmlAddNextSibling(after, e);
}

// The first character decides: "$name" reads a template variable, "(field, form)" reads a field of
// the current taxpayer, and other text is taken as it stands. A blank before the sign would make
// it plain text.
std::string getNodeValue(const std::string& expression) {
  std::string v;
  if (!expression.empty() && expression[0] == '$') {
    const std::string name = trim(expression.substr(1));
    const std::optional<std::string> text = templateVariables().text(name);
    // A name the variables do not answer files nothing, so a mandatory value
    // is listed as missing instead of going out as "0".
    if (!text) logLine("Filing template names an unknown variable: " + name);
    v = text.value_or("");
  } else if (!expression.empty() && expression[0] == '(' && expression.size() >= 2) {
    const std::string inner = expression.substr(1, expression.size() - 2);
    const std::size_t comma = inner.find(',');
    const std::string field = trim(inner.substr(0, comma));
    const std::string form = comma == std::string::npos ? std::string() : trim(inner.substr(comma + 1));
    FormBase* type = findForm(form, engine().currTaxpayer);
    FieldData* f = type && !type->internalField && type->copy(0) ? type->copy(0)->field(field) : nullptr;
    const Value read = f ? roundValueOf(f) : Value();
    // Unlike an unknown variable, a field that is missing or holds nothing gives "0". Numbers are
    // written without decimals, so 52371 gives "52371".
    v = read.absent() ? "0" : read.isNumber() ? format("%.0f", read.num()) : read.text();
  } else {
    v = expression;
  }
  return replaceQuotation(v);
}

int createXML1(const std::string& path, int code) {
  DocumentSlots& s = documentSlots();
  WorkBook& wb = thisWorkBook();
  if (!s.rootNode1 || !s.rootNode2) return -1;
  walk(s.rootNode1, s.rootNode2);
  bool ok = true;
  // During a review the walk is all that happens: nothing is written or checked. Codes 2, 12 and
  // 52 likewise stop after the walk.
  if (!wb.inReview) {
    if (code == 1 || code == 11 || code == 51) {
      setHeaderValues();
      setSoapValue(3, "1");
      setSoapValue(4, "0");
      // Moves the child at position 5 to 6. The walk is done by now, and rootNode2 is held by
      // pointer, so neither depends on the old position.
      insertSoapValue("comm", "OriginatingIP", "0.0.0.0", 4);
      if (!writeFileAtomically(path, xmlDocToString(s.target.get()))) {
        MsgBox("Failed to save file.");
        ok = false;
      }
    } else if (code == 3 || code == 13) {
      // Checked as the saved file would be read, without writing it: the
      // document holds the SIN.
      const std::string schema = schemaOf(code);
      const int valid = isValidText(xmlDocToString(s.target.get()), targetOf(code), schema);
      // Only -1 to -4 bring up the message about the schema; any result other than 1 still fails
      // the document.
      if (valid < 0 && valid > -5) MsgBox(schemaUnusableMessage(schema));
      ok = valid == 1;
    }
  }
  return !ok || wb.errorno != 0 ? -1 : 0;
}

int buildFilingDocuments(FilingMethod method, const std::string& requestPath) {
  WorkBook& wb = thisWorkBook();
  wb.errorno = 0;
  wb.netfileMethod = codeOf(method);
  const int plain = plainCodeOf(method);
  // The field template is read once and serves both walks, while readXML2 loads a new target for
  // each. The plain document gets an empty path because its codes never write a file.
  const bool first = readXML1(method) && readXML2(plain);
  wb.errorno = first ? createXML1({}, plain) : -1;
  if (wb.errorno == 0) wb.errorno = readXML2(codeOf(method)) ? createXML1(requestPath, codeOf(method)) : -1;
  return wb.errorno;
}

void installFilingFieldPass() {
  // The result is ignored, but the pass still leaves its method code and errorno in the work book,
  // as a filing does.
  review::setFilingFieldPass([](bool t1135) {
    buildFilingDocuments(t1135 ? FilingMethod::T1135File : FilingMethod::ReturnFile, {});
    info("");
  });
}

}  // namespace ledger::netfile
