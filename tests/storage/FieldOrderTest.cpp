// A value a file holds is kept whatever the order its forms and fields
// stand in.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/FillFields.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class FieldOrder : public ProgramFormsTest {};

bool named(const xmlNode* n, const char* name) {
  return n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(name));
}

// The file with the fields of every copy and child copy in the reverse order.
void reverseFields(xmlNode* node) {
  for (xmlNode* c = node->children; c; c = c->next) reverseFields(c);
  if (named(node, "return")) {
    // The forms of a return too.
    std::vector<xmlNode*> forms;
    for (xmlNode* c = node->children; c; c = c->next)
      if (named(c, "form")) forms.push_back(c);
    for (xmlNode* f : forms) xmlUnlinkNode(f);
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) xmlAddChild(node, *it);
    return;
  }
  if (!named(node, "formData")) return;
  std::vector<xmlNode*> fields;
  xmlNode* after = nullptr;  // the copy's child forms stand after its fields
  for (xmlNode* c = node->children; c; c = c->next) {
    if (named(c, "field")) fields.push_back(c);
    else if (named(c, "form") && !after) after = c;
  }
  for (xmlNode* f : fields) xmlUnlinkNode(f);
  for (auto it = fields.rbegin(); it != fields.rend(); ++it)
    after ? xmlAddPrevSibling(after, *it) : xmlAddChild(node, *it);
}

std::string reversed(const std::string& text) {
  xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr);
  if (!doc) return {};
  reverseFields(xmlDocGetRootElement(doc));
  xmlChar* buf = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &buf, &size, "UTF-8", 0);
  std::string out(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(size));
  xmlFree(buf);
  xmlFreeDoc(doc);
  return out;
}

// A couple with every form in use, every entry filled and every amount the
// forms keep off their pages holding a value (a slip's accumulators among
// them): the file with the forms of each return and the fields of each copy
// in the reverse order opens to the same returns.
TEST_F(FieldOrder, ACoupleWithEveryFormFilledOpensTheSameWithItsFormsAndFieldsReversed) {
  ASSERT_GT(fillEveryForm(), 1000);
  for (int ret = 0; ret < 2; ++ret)
    for (FormBase* type : engine().taxpayer(ret).allForms.values())
      for (FormData* copy : type->formDatas)
        for (FieldData* f : copy->fields())
          if (pageNumOf(f) == 0 && sourcesOf(f).srcField.empty() && fieldTypeOf(f) == kMoney)
            setValueOf(f, "46.46");
  ASSERT_TRUE(writeXML(path("every.X19"))) << platform.alertsSaid();
  writeFile(path("reversed.X19"), reversed(readFile(path("every.X19"))));
  startAgain();
  ASSERT_TRUE(loadXML(path("every.X19"))) << platform.alertsSaid();
  const std::string inOrder = returnsSnapshot();
  startAgain();
  ASSERT_TRUE(loadXML(path("reversed.X19"))) << platform.alertsSaid();
  const std::string inReverse = returnsSnapshot();
  EXPECT_EQ(inReverse, inOrder);
}

}  // namespace
}  // namespace ledger::testing
