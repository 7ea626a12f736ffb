#pragma once
// The import page as the import window reports it, read here from the page's
// HTML with libxml2's HTML parser the way the window's page script reads the
// browser's DOM: tag names in lower case, a check box ticked by its
// "checked", an input's value, the first line of the text of an element that
// holds items, and the HTML inside an item's fourth child. And the tax-data
// files the tests import, made from a small description.

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <string>
#include <vector>

#include "efile/core/TaxDataImport.h"

namespace ledger::testing {

inline std::string innerHtml(xmlDoc* doc, xmlNode* n) {
  std::string out;
  for (xmlNode* c = n->children; c; c = c->next) {
    xmlBuffer* buffer = xmlBufferCreate();
    htmlNodeDump(buffer, doc, c);
    out += reinterpret_cast<const char*>(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
  }
  return out;
}

inline taxdata::PageNode pageNodeOf(xmlDoc* doc, xmlNode* n) {
  using taxdata::PageNode;
  PageNode p;
  if (n->type == XML_TEXT_NODE) {
    p.kind = PageNode::Kind::Text;
    p.text = n->content ? reinterpret_cast<const char*>(n->content) : "";
    return p;
  }
  if (n->type != XML_ELEMENT_NODE) return p;
  p.kind = PageNode::Kind::Element;
  p.name = reinterpret_cast<const char*>(n->name);
  if (xmlChar* t = xmlGetProp(n, BAD_CAST "title")) {
    p.title = reinterpret_cast<const char*>(t);
    xmlFree(t);
  }
  if (p.name == "input") {
    p.checked = xmlHasProp(n, BAD_CAST "checked") != nullptr;
    if (xmlChar* v = xmlGetProp(n, BAD_CAST "value")) {
      p.value = reinterpret_cast<const char*>(v);
      xmlFree(v);
    }
  }
  bool holdsItems = false;
  int k = 0;
  for (xmlNode* c = n->children; c; c = c->next, ++k) {
    PageNode child = pageNodeOf(doc, c);
    if (child.kind == PageNode::Kind::Element && child.name == "li") holdsItems = true;
    if (p.name == "li" && k == 3)
      child.html = child.kind == PageNode::Kind::Text ? child.text : innerHtml(doc, c);
    p.children.push_back(std::move(child));
  }
  if (holdsItems) {
    xmlChar* all = xmlNodeGetContent(n);
    const std::string text = all ? reinterpret_cast<const char*>(all) : "";
    xmlFree(all);
    p.lead = text.substr(0, text.find('\n'));
  }
  return p;
}

// The page's "body", as the window hands it to the import.
inline taxdata::PageNode pageBody(const std::string& html) {
  htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                                  HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  taxdata::PageNode body;
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  for (xmlNode* c = root ? root->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(c->name)) == "body")
      body = pageNodeOf(doc, c);
  xmlFreeDoc(doc);
  return body;
}

// Ticks the check box of the lists whose text begins with `lead`, as the
// user does on the page.
inline void tick(taxdata::PageNode& n, const std::string& lead) {
  using taxdata::PageNode;
  if (n.kind == PageNode::Kind::Element && (n.name == "ul" || n.name == "ol") && n.lead.starts_with(lead) &&
      !n.children.empty() && !n.children.front().children.empty())
    n.children.front().children.front().checked = true;
  for (PageNode& c : n.children) tick(c, lead);
}

// A slip of a tax-data file: its kind ("T4Slip"), its issuer and currency
// (with its rate), and its fields ("box14", "30000.00") in order; a field
// named "FORM.field" is written as an amount of that key.
struct TdSlip {
  std::string kind;
  std::vector<std::pair<std::string, std::string>> fields;
  std::string issuer = "Issuer";
  std::string currency = {};
  std::string rate = {};
};

// An amount of the summary: its key ("CARRY.RRSP1"), value and group ("" for
// none).
struct TdAmount {
  std::string key, value, group = {};
};

// The agency's get answer holding the tax data: the SIN's hash at its place,
// the slips, then the amounts, each group of them together.
inline std::string td9(const std::string& hash, const std::vector<TdSlip>& slips,
                       const std::vector<TdAmount>& amounts) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header/>"
      "<soapenv:Body><ns:GetTDDNetfileResponse xmlns:ns=\"urn:ledgerline:tdd\"><ns:ReturnCode>20</ns:ReturnCode>"
      "<ns:TaxDataPackage><TaxData><TaxYear>2019</TaxYear><Issued>2020-02-28</Issued><Taxpayer><SINHash>" +
      hash + "</SINHash></Taxpayer><Slips>";
  for (const TdSlip& slip : slips) {
    s += "<" + slip.kind + " issuer=\"" + slip.issuer + "\"";
    if (!slip.currency.empty()) s += " currency=\"" + slip.currency + "\" rate=\"" + slip.rate + "\"";
    s += ">";
    for (const auto& [name, value] : slip.fields)
      s += name.find('.') == std::string::npos ? "<" + name + ">" + value + "</" + name + ">"
                                               : "<Amount key=\"" + name + "\">" + value + "</Amount>";
    s += "</" + slip.kind + ">";
  }
  s += "</Slips><Amounts>";
  std::string group;
  for (const TdAmount& a : amounts) {
    if (a.group != group) {
      if (!group.empty()) s += "</Group>";
      if (!a.group.empty()) s += "<Group label=\"" + a.group + "\">";
      group = a.group;
    }
    s += "<Amount key=\"" + a.key + "\" label=\"" + a.key + "\">" + a.value + "</Amount>";
  }
  if (!group.empty()) s += "</Group>";
  return s + "</Amounts></TaxData></ns:TaxDataPackage></ns:GetTDDNetfileResponse></soapenv:Body></soapenv:Envelope>";
}

}  // namespace ledger::testing
