// The filing resources the program is built with: every field template is
// valid against its document type, a plain document walked from the field
// template passes the program's own schema, and every accessor a section
// template names is one its form answers, of the kind the template asks.
#include <filesystem>
#include <set>

#include "efile/core/DocumentBuilder.h"
#include "efile/core/NetfileXml.h"
#include "efile/core/SchemaCheck.h"
#include "efile/core/TemplateVariables.h"
#include "engine/model/FormBase.h"
#include "forms/common/NamedAccessors.h"
#include "storage/WorkBook.h"
#include "tests/efile/NetfileFixture.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;

class FilingResourcesTest : public EngineTest {};

// Every template element below `node`.
void fieldsOf(const xmlNode* node, std::vector<const xmlNode*>& out) {
  for (const xmlNode* k = node->children; k; k = k->next)
    if (k->type == XML_ELEMENT_NODE) {
      out.push_back(k);
      fieldsOf(k, out);
    }
}

// The element's own text, without its child elements'.
std::string textOf(const xmlNode* n) {
  std::string s;
  for (const xmlNode* k = n->children; k; k = k->next)
    if ((k->type == XML_TEXT_NODE || k->type == XML_CDATA_SECTION_NODE) && k->content)
      s += reinterpret_cast<const char*>(k->content);
  return netfile::trim(s);
}

TEST_F(FilingResourcesTest, FieldTemplatesAreValidAgainstTheirDocumentType) {
  for (FilingMethod method : {FilingMethod::ReturnFile, FilingMethod::T1135File, FilingMethod::ReFileFile}) {
    EXPECT_TRUE(netfile::readXML1(method)) << codeOf(method);
    for (int code : {codeOf(method), netfile::plainCodeOf(method)}) EXPECT_TRUE(netfile::readXML2(code)) << code;
  }
  EXPECT_TRUE(platform.alertTexts().empty());
}

// "name" or, for a row's accessor, "name,row".
FilingAnswer ask(const NamedAccessors& a, const std::string& named) {
  const std::size_t comma = named.find(',');
  if (comma == std::string::npos) return a.accessor(named);
  return a.accessor(named.substr(0, comma) + ":", std::stoi(named.substr(comma + 1)));
}

TEST_F(FilingResourcesTest, EveryAccessorASectionNamesIsAnsweredByItsForm) {
  struct Case {
    const char* form;
    std::vector<std::string> templates;
  };
  std::vector<Case> cases = {
      {"T5013", {"T5013R", "T5013B", "T5013P", "T5013FI", "T5013FA"}},
      {"T777", {"T777"}},
      {"TL2", {"TL2"}},
      {"T2091(IND)", {"T2091(IND)"}},
      {"T1255", {"T1255"}},
      {"T2125", {"T2125B", "T2125P"}},
      {"T776", {"T776"}},
      {"T2042", {"T2042"}},
      {"T2121", {"T2121"}},
      {"T1163", {"T1163"}},
      {"T1164", {"T1164"}},
      {"T1135", {}},
      {"T1135A", {}},
  };
  for (int k = 1; k <= 7; ++k) {
    cases[cases.size() - 2].templates.push_back("T1135_1" + std::to_string(k));
    cases[cases.size() - 2].templates.push_back("T1135_2" + std::to_string(k));
    cases[cases.size() - 1].templates.push_back("T1135A_" + std::to_string(k));
  }
  for (const Case& c : cases) {
    use(c.form);
    const NamedAccessors* named = dynamic_cast<const NamedAccessors*>(engine().current().form(c.form)->copy(0));
    ASSERT_TRUE(named) << c.form;
    int asked = 0;
    for (const std::string& name : c.templates) {
      netfile::Doc t = netfile::readTemplate(netfile::helpDir() + name + ".xml", false);
      ASSERT_TRUE(t) << name;
      std::vector<const xmlNode*> fields;
      fieldsOf(xmlDocGetRootElement(t.get()), fields);
      for (const xmlNode* f : fields) {
        const std::string value = textOf(f), required = netfile::attribute(f, "required");
        if (!value.empty() && value[0] == '$') {
          ++asked;
          EXPECT_EQ(ask(*named, value.substr(1)).kind, FilingAnswer::Kind::Text) << name << " " << value;
        }
        if (required.rfind("C:", 0) == 0) {
          ++asked;
          EXPECT_EQ(ask(*named, required.substr(2)).kind, FilingAnswer::Kind::YesNo) << name << " " << required;
        }
      }
    }
    EXPECT_GT(asked, 0) << c.form;
  }
}

TEST_F(FilingResourcesTest, EveryStatementTheWriterChoosesHasItsTemplate) {
  for (const char* name : {"T776", "T2125B", "T2125P", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274",
                           "CAIS", "T5013R", "T5013B", "T5013P", "T5013FI", "T5013FA", "T777", "TL2",
                           "T2091(IND)", "T1255"})
    EXPECT_TRUE(std::filesystem::is_regular_file(netfile::helpDir() + name + ".xml")) << name;
  for (int k = 1; k <= 7; ++k)
    for (const std::string stem : {"T1135_1", "T1135A_", "T1135_2"})
      EXPECT_TRUE(std::filesystem::is_regular_file(netfile::helpDir() + stem + std::to_string(k) + ".xml"))
          << stem << k;
}

// Every variable the templates name answered with a value of its element's
// length, every condition yes: the fullest document a template makes.
struct FullVariables : netfile::TemplateVariables {
  std::map<std::string, std::string> texts;
  std::optional<std::string> text(const std::string& name) const override {
    auto it = texts.find(name);
    return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<bool> condition(const std::string&) const override { return true; }
};

// Each leaf of a field template given a value as long as its lower bound
// (at least one character).
void fill(const xmlNode* root, FullVariables& v) {
  std::vector<const xmlNode*> fields;
  fieldsOf(root, fields);
  for (const xmlNode* f : fields) {
    const std::string value = textOf(f);
    if (value.empty() || value[0] != '$') continue;
    const std::string minLen = netfile::attribute(f, "minLen");
    v.texts[value.substr(1)] = std::string(minLen.empty() ? 1 : std::stoul(minLen), '1');
  }
  // the values the program gives, of their own lengths
  for (const char* code : {"productNumXML", "productNumXMLReFile", "productNumT1135"}) v.texts[code] = "T9Z9";
  v.texts["releaseDateXML"] = "2020-03-15";
  v.texts["tax_year"] = "2019";
}

TEST_F(FilingResourcesTest, EachPlainDocumentAtItsFullestPassesItsSchema) {
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  use("T1135");
  for (FilingMethod method : {FilingMethod::ReturnFile, FilingMethod::T1135File, FilingMethod::ReFileFile}) {
    FullVariables v;
    ASSERT_TRUE(netfile::readXML1(method));
    fill(netfile::documentSlots().rootNode1, v);
    netfile::setTemplateVariables(&v);
    int result = 0;
    const std::string doc = plainPassInReview(method, result);
    EXPECT_EQ(result, 0) << codeOf(method);
    netfile::setTemplateVariables(&netfile::formX12Variables());
    EXPECT_EQ(netfile::isValidText(doc, "plain", netfile::schemaOf(netfile::plainCodeOf(method))), 1)
        << codeOf(method) << "\n" << doc;
  }
  EXPECT_TRUE(platform.alertTexts().empty());
}

}  // namespace
}  // namespace ledger::testing
