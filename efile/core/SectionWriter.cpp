/*
 * Builds the XML of one statement copy by walking a template tree and creating a matching element
 * for each template element. The template's "group" and "name" attributes name the element, and
 * "required" decides whether it is kept. Template text goes through getNodeValueSFD, while the
 * repeated elements are filled from the copy's own line lists by createXMLFieldSFD and
 * createCommodity. A new element is attached to its parent only once it is known to be wanted, and
 * is freed otherwise. The counter behind commodityType is shared by all calls and tells the sales
 * table from the purchase table.
 */
#include "efile/core/SectionWriter.h"

#include <vector>

#include "efile/core/NetfileXml.h"
#include "efile/core/ReturnLines.h"
#include "efile/core/TemplateLeaf.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "forms/common/NamedAccessors.h"

namespace ledger::netfile {

namespace {

// Null when the copy has no filing lines, so each user tests it before reading a list.
const FilingLines* linesOf(FormData& copy) { return dynamic_cast<const FilingLines*>(&copy); }

// The copy's accessor of that name; "name,n" is the accessor of row n,
// named with a colon.
FilingAnswer call(FormData& copy, const std::string& named) {
  const NamedAccessors* accessors = dynamic_cast<const NamedAccessors*>(&copy);
  if (!accessors) return {};
  const std::size_t comma = named.find(',');
  if (comma == std::string::npos) return accessors->accessor(trim(named));
  // "LINE,3" calls the accessor "LINE:" with 3.
  const int n = wholeOrZero(leadingNumber(named.substr(comma + 1)));
  return accessors->accessor(trim(named.substr(0, comma)) + ":", n);
}

// A "no" becomes "0", which sectionZero then treats as nothing to file.
std::string answerText(const FilingAnswer& a) {
  if (a.kind == FilingAnswer::Kind::Text) return a.text;
  if (a.kind == FilingAnswer::Kind::YesNo) return a.yes ? "1" : "0";
  return {};
}

std::string roundedText(const Value& v) {
  if (v.absent()) return {};
  return v.isNumber() ? format("%.0f", v.num()) : v.text();
}

Value ownField(FormData& copy, const std::string& name) {
  // An unknown field gives an absent value, which roundedText turns into empty text.
  FieldData* f = copy.field(trim(name));
  return f ? roundValueOf(f) : Value();
}

// The section writer's own zero: only "0" and "0.00" (also with the file's
// decimal separator) file nothing; "-0" and "0.0" are written.
bool sectionZero(const std::string& v) {
  return v.empty() || v == "0" || v == "0.00" || v == std::string("0") + engine().decimalSep + "00";
}

// A coded line's or commodity column's source: "$" the copy's accessor,
// "(field)" its own field (a form after a comma is not used), a literal.
std::string ownSource(FormData& copy, const std::string& s) {
  if (!s.empty() && s[0] == '$') return answerText(call(copy, s.substr(1)));
  if (!s.empty() && s[0] == '(' && s.size() >= 2) {
    // Drops the first and last characters and then all from the comma on: "(F10,FORM)" reads field
    // F10 of this copy.
    const std::string inner = s.substr(1, s.size() - 2);
    return roundedText(ownField(copy, inner.substr(0, inner.find(','))));
  }
  return s;
}

bool isSection(const xmlNode* t) {
  return attribute(t, "group") == "sfd" && attribute(t, "name") == "SelectedFinancialData";
}

void walk(const xmlNode* t, xmlNode* p, xmlNode* scope, FormData& d);

// A repeated element ("comm:ReturnLine" over the coded lines, "sfd:Commodity"
// over a commodity table): appended each time it received content.
template <class Fill>
void repeat(xmlNode* p, xmlNode* scope, const std::string& prefix, const std::string& name, int count, Fill fill) {
  // One unattached element is kept ready and handed to `fill` until it receives content; only then
  // is it appended and a new one made. With three lines of which the second is empty, two elements
  // are appended and the third spare one is freed. `fill` must therefore leave the element
  // untouched when it has nothing to write.
  xmlNode* e = newElement(p->doc, scope, prefix, name);
  for (int i = 0; i < count; ++i) {
    fill(e, i);
    if (hasContent(e)) {
      xmlAddChild(p, e);
      e = newElement(p->doc, scope, prefix, name);
    }
  }
  xmlFreeNode(e);
}

void walkChildren(const xmlNode* t, xmlNode* p, xmlNode* scope, FormData& d) {
  for (const xmlNode* k = t->children; k; k = k->next) {
    if (k->type == XML_ELEMENT_NODE) {
      walk(k, p, scope, d);
      continue;
    }
    if (k->type != XML_TEXT_NODE && k->type != XML_CDATA_SECTION_NODE) continue;
    const std::string text = reinterpret_cast<const char*>(k->content ? k->content : reinterpret_cast<const xmlChar*>(""));
    // Skips the white space between the template's tags.
    if (trim(text).empty()) continue;
    // The text is passed on untrimmed, so "$" or "(" has to be its very first character to be
    // taken as a source.
    const std::string v = getNodeValueSFD(text, d);
    leafValue(t, p, v, attribute(t, "errMsg"), &d, {});
  }
}

void walk(const xmlNode* k, xmlNode* p, xmlNode* scope, FormData& d) {
  const std::string group = attribute(k, "group");
  const std::string name = attribute(k, "name");
  const std::string r = attribute(k, "required");
  xmlNode* e = newElement(p->doc, scope, group, name);
  // "C" makes the element depend on an accessor whose name starts at the third character:
  // "C:hasSales" asks hasSales. Only a yes keeps the element, and then it is added even if empty;
  // a text answer counts as no.
  if (!r.empty() && r[0] == 'C') {
    const FilingAnswer a = call(d, r.size() > 2 ? r.substr(2) : std::string());
    if (a.kind != FilingAnswer::Kind::YesNo || !a.yes) {
      xmlFreeNode(e);
      return;
    }
    walkChildren(k, e, scope, d);
    xmlAddChild(p, e);
    return;
  }
  // "O" keeps the element only if something was written into it. Elements marked neither "C" nor
  // "O" are added even when empty, apart from the two repeated kinds below.
  if (!r.empty() && r[0] == 'O') {
    walkChildren(k, e, scope, d);
    if (hasContent(e)) xmlAddChild(p, e);
    else xmlFreeNode(e);
    return;
  }
  const FilingLines* lines = linesOf(d);
  if (group == "comm" && name == "ReturnLine") {
    // `repeat` makes its own elements, so this one is not needed.
    xmlFreeNode(e);
    if (lines)
      repeat(p, scope, group, name, lines->fieldCount,
             [&](xmlNode* line, int i) { createXMLFieldSFD(line, scope, d, i); });
    return;
  }
  if (group == "sfd" && name == "Commodity") {
    xmlFreeNode(e);
    // The first sfd:Commodity met since the counter was 0 lists the sales, and any later one the
    // purchases. The walk only counts up, so the counter has to be 0 when a statement's section
    // begins.
    const int table = ++commodityType() == 1 ? 1 : 2;
    const int count = !lines ? 0 : table == 1 ? lines->commoditySaleCount : lines->commodityPurchaseCount;
    repeat(p, scope, group, name, count, [&](xmlNode* entry, int i) { createCommodity(entry, scope, d, i, table); });
    return;
  }
  walkChildren(k, e, scope, d);
  xmlAddChild(p, e);
}

}  // namespace

// Returned by reference so that callers can also set it.
int& commodityType() {
  static int type = 0;
  return type;
}

// Turns template text into its value: "$name" asks the copy's accessor, "(field)" reads the copy's
// field, "(field,form)" reads a field of another form, and anything else stands as written. Unlike
// ownSource, it does use the form after the comma. An unknown field gives empty text.
std::string getNodeValueSFD(const std::string& x, FormData& d) {
  std::string v;
  if (!x.empty() && x[0] == '$') {
    v = answerText(call(d, x.substr(1)));
  } else if (!x.empty() && x[0] == '(' && x.size() >= 2) {
    const std::string inner = x.substr(1, x.size() - 2);
    const std::size_t comma = inner.find(',');
    if (comma == std::string::npos) {
      v = roundedText(ownField(d, inner));
    } else {
      FieldData* f = findField(trim(inner.substr(0, comma)), trim(inner.substr(comma + 1)));
      v = f ? roundedText(roundValueOf(f)) : std::string();
    }
  } else {
    v = x;
  }
  return replaceQuotation(v);
}

void createXMLFieldSFD(xmlNode* e, xmlNode* scope, FormData& d, int i) {
  const FilingLines* lines = linesOf(d);
  if (!lines) return;
  std::string value = ownSource(d, lines->getNetfileFieldValueType(i));
  // Returning before anything is added leaves the element empty, and `repeat` uses it again for
  // the next line.
  if (sectionZero(value)) return;
  const std::string code = lines->getNetfileFieldName(i);
  const std::string type = lines->getNetfileFieldType(i);
  std::string filed;
  if (type == "A") {
    filed = value;
  } else if (type == "N" || type == "$") {
    filed = format("%.0f", leadingNumber(value));
  } else if (type == "$/C") {
    // "$/C" files cents: 12.34 becomes "1234", while "$" files it as "12".
    filed = format("%.0f", leadingNumber(value) * 100);
  } else {
    MsgBox(format("Wrong format %s found in field: %s", type.c_str(), code.c_str()));
  }
  addChild(e->doc, scope, e, "comm", "FieldCode", code);
  addChild(e->doc, scope, e, "comm", "FieldValue", filed);
}

void createCommodity(xmlNode* e, xmlNode* scope, FormData& d, int i, int table) {
  const FilingLines* lines = linesOf(d);
  if (!lines) return;
  const bool sales = table == 1;
  const std::string codeSource = sales ? lines->getCommoditySaleFieldName(i) : lines->getCommodityPurchaseFieldName(i);
  const std::string type = sales ? lines->getCommoditySaleFieldType(i) : lines->getCommodityPurchaseFieldType(i);
  const std::string amountSource =
      sales ? lines->getCommoditySaleFieldValueType(i) : lines->getCommodityPurchaseFieldValueType(i);
  // Amounts read from a method or a field are whole dollars.
  const auto resolve = [&](const std::string& s) {
    const std::string v = ownSource(d, s);
    if (s.empty() || (s[0] != '$' && s[0] != '(') || v.empty()) return v;
    return format("%.0f", leadingNumber(v));
  };
  const std::string amount = resolve(amountSource);
  // Both the amount and the code are tested before the first child is added, so an entry lacking
  // either stays empty and is not filed.
  if (sectionZero(amount)) return;
  const std::string code = resolve(codeSource);
  if (sectionZero(code)) return;
  // Pads the code to at least three digits: 7 becomes "007".
  addChild(e->doc, scope, e, "sfd", "CommodityCode", format("%03d", wholeOrZero(leadingNumber(code))));
  if (type == "N" || type == "$") {
    addChild(e->doc, scope, e, "sfd", "CommodityAmount", format("%.0f", leadingNumber(amount)));
  } else if (type == "$/C") {
    addChild(e->doc, scope, e, "sfd", "CommodityAmount", format("%.0f", leadingNumber(amount) * 100));
  } else {
    MsgBox(format("Wrong format %s found in field: %s", type.c_str(), codeSource.c_str()));
  }
}

// When the template root is the sfd:SelectedFinancialData element itself, that element is created
// and attached at once, so it is present even if nothing fills it. With any other root only the
// root's children are written, straight into `parent`. A null root writes nothing.
void createXMLSFD2(const xmlNode* root, xmlNode* parent, xmlNode* scope, FormData& copy) {
  if (!root) return;
  xmlNode* p = parent;
  if (isSection(root)) {
    p = newElement(parent->doc, scope, "sfd", "SelectedFinancialData");
    xmlAddChild(parent, p);
  }
  walkChildren(root, p, scope, copy);
}

}  // namespace ledger::netfile
