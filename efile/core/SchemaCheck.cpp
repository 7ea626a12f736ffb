/*
 * Validates a filing document, from a file or from text, against an XSD schema with libxml2. Both
 * public checks share one template that prepares the schema first and then calls the given reader
 * for the document, so no document is read when the schema is unusable. The outcome is a number,
 * and only result 0 shows the validation message.
 */
#include "efile/core/SchemaCheck.h"

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include "efile/core/NetfileXml.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"

namespace ledger::netfile {

namespace {

// Drops libxml2's error details; the callers learn the outcome from return values alone.
void quietStructured(void*, xmlErrorPtr) {}

// While a schema is read and used, nothing outside the local files is fetched:
// an import naming a web address fails instead.
struct NoNetwork {
  // The initializer runs before the constructor body, so this holds the former loader. The loader
  // is global to the process, and the destructor puts it back on every return path.
  xmlExternalEntityLoader before = xmlGetExternalEntityLoader();
  NoNetwork() { xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader); }
  ~NoNetwork() { xmlSetExternalEntityLoader(before); }
};

constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

template <class ReadDocument>
int check(const std::string& schemaPath, ReadDocument readDocument) {
  NoNetwork guard;
  Doc schemaDoc(xmlReadFile(schemaPath.c_str(), nullptr, kOptions));
  if (!schemaDoc) return -1;
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewDocParserCtxt(schemaDoc.get());
  if (!parser) return -2;
  xmlSchemaSetParserStructuredErrors(parser, quietStructured, nullptr);
  xmlSchemaPtr schema = xmlSchemaParse(parser);
  if (!schema) {
    xmlSchemaFreeParserCtxt(parser);
    return -3;
  }
  xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
  if (!valid) {
    xmlSchemaFree(schema);
    xmlSchemaFreeParserCtxt(parser);
    return -4;
  }
  xmlSchemaSetValidStructuredErrors(valid, quietStructured, nullptr);
  // Read last, once the schema is known to work; an empty result leaves -5 standing.
  Doc doc = readDocument();
  int result = -5;
  // xmlSchemaValidateDoc returns 0 only for a valid document; both its error codes and its -1 for
  // an internal failure become 0 here.
  if (doc) result = xmlSchemaValidateDoc(valid, doc.get()) == 0 ? 1 : 0;
  // The validation context refers to the schema, so it is freed first.
  xmlSchemaFreeValidCtxt(valid);
  xmlSchemaFree(schema);
  xmlSchemaFreeParserCtxt(parser);
  if (result == 0) MsgBox("Netfile failed XSD validation." + supportSentence());
  return result;
}

}  // namespace

// Starts with a blank line because it is appended to another message.
std::string supportSentence() {
  const std::string address = ui().setting("SupportAddress", "");
  if (address.empty()) return "\n\nPlease contact the program's support for help.";
  return "\n\nPlease contact " + address + " for help.";
}

std::string schemaUnusableMessage(const std::string& schemaPath) {
  return "The filing document could not be checked: the schema " + schemaPath +
         " cannot be used.\nNothing was sent or saved.";
}

int is_valid(const std::string& documentPath, const std::string& schemaPath) {
  return check(schemaPath, [&]() {
    Doc doc(xmlReadFile(documentPath.c_str(), nullptr, kOptions | XML_PARSE_NOBLANKS));
    if (!doc) MsgBox(format("Failed to parse %s\n", documentPath.c_str()));
    return doc;
  });
}

int isValidText(const std::string& documentText, const std::string& name, const std::string& schemaPath) {
  return check(schemaPath, [&]() { return readText(documentText, name); });
}

}  // namespace ledger::netfile
