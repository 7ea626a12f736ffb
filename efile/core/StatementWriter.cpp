/*
 * Selects the copies of the return's forms that belong in the filing document and appends a
 * section for each under a given XML node. For statements, `createXMLSFD1` walks the forms twice,
 * asks `statementTemplate` about each copy and passes the marked ones to `writeSection`, counting
 * as it goes. `createXMLT1135` skips that choice and the limits: its category number alone picks
 * the templates. Both work on the engine's current return and add to the caller's tree, so what
 * was written before an early end stays there.
 */
#include "efile/core/StatementWriter.h"

#include "efile/core/NetfileXml.h"
#include "efile/core/SectionWriter.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "storage/WorkBook.h"

namespace ledger::netfile {

namespace {

// An absent field reads as empty text, so a form without a "netfile" field counts as unmarked.
std::string text(FormData& copy, const char* field) {
  const FieldData* f = copy.field(field);
  return f ? valueOf(f).str() : std::string();
}

bool netfileIs(FormData& copy, const char* mark) { return text(copy, "netfile") == mark; }

// Writes the copy from template `name`; a template that cannot be read
// writes nothing (its message is shown).
void writeSection(const std::string& name, xmlNode* parent, xmlNode* scope, FormData& copy) {
  Doc t = readTemplate(helpDir() + name + ".xml", false);
  if (t) createXMLSFD2(xmlDocGetRootElement(t.get()), parent, scope, copy);
}

std::string t5013Template(FormData& copy) {
  const FilingLines* lines = dynamic_cast<const FilingLines*>(&copy);
  // A copy that is no `FilingLines` gets an empty code, which matches no variant and so yields no
  // template name.
  const FilingAnswer code = lines ? lines->accessor("business_code") : FilingAnswer{};
  static const std::pair<const char*, const char*> kVariants[] = {
      {"01", "T5013R"}, {"02", "T5013B"}, {"03", "T5013P"}, {"04", "T5013FI"}, {"05", "T5013FA"}};
  for (const auto& [c, name] : kVariants)
    if (code.text == c) return name;
  return {};
}

}  // namespace

StatementTemplate statementTemplate(FormData& copy) {
  const std::string& form = copy.formName();
  StatementTemplate t;
  for (const char* f : {"T776", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274"})
    if (form == f) t = {form, netfileIs(copy, "1"), false, true};
  if (form == "T2125") t = {text(copy, "part1").empty() ? "T2125P" : "T2125B", netfileIs(copy, "1"), false, true};
  if (form == "T5013") t = {t5013Template(copy), netfileIs(copy, "1"), false, true};
  // Must follow the loop above, which replaces `t` whole and would drop `cais`.
  if (form == "T1273" || form == "T1274") t.cais = t.marked && text(copy, "CAIS") == "3";
  for (const char* f : {"T777", "TL2", "T2091(IND)", "T1255"})
    if (form == f) t = {form, netfileIs(copy, "2"), false, false};
  return t;
}

void createXMLSFD1(xmlNode* parent, xmlNode* scope) {
  int statements = 0, supplements = 0;
  // The supplements are the farm programs' "CAIS" records, all met in the
  // first pass; the second pass counts its statements in both counters but
  // is held to the statements' limit only.
  const auto overLimit = [&](bool firstPass) {
    // Supplements are tested first because both limits can break on one copy: three farm copies
    // with "CAIS" make 6 statements and 3 supplements, which passes; a fourth makes 8 and 4, and
    // the supplements message is shown.
    const char* message = firstPass && supplements > 3 ? kTooManySupplements
                          : statements > 6             ? kTooManyStatements
                                                       : nullptr;
    if (!message) return false;
    MsgBox(message);
    thisWorkBook().errorno = -1;
    return true;
  };
  for (bool firstPass : {true, false}) {
    for (FormBase* type : engine().current().allForms.values()) {
      if (type->internalField) continue;
      for (FormData* copy : type->formDatas) {
        const std::string& form = type->formName;
        // Reset for each farm copy, marked or not, so that no value from an earlier copy carries
        // over into this one.
        if (form == "T1163" || form == "T1164" || form == "T1273" || form == "T1274") commodityType() = 0;
        const StatementTemplate t = statementTemplate(*copy);
        if (t.marked && t.firstPass == firstPass) {
          if (!t.name.empty()) writeSection(t.name, parent, scope, *copy);
          // Counted even when the template name is empty: a marked T5013 without a variant writes
          // nothing but still uses up one of the six.
          ++statements;
          if (!firstPass) ++supplements;
          if (t.cais) {
            writeSection("CAIS", parent, scope, *copy);
            ++statements;
            ++supplements;
          }
        }
        // Checked after the copy's sections are written; with no return value, `errorno` is what
        // tells the caller.
        if (overLimit(firstPass)) return;
      }
    }
  }
}

void createXMLT1135(xmlNode* element, xmlNode* scope, int category) {
  if (category < 1 || category > 7) return;
  FormBase* t1135 = engine().current().form("T1135");
  FormBase* t1135a = engine().current().form("T1135A");
  const auto each = [&](FormBase* type, const std::string& name) {
    if (!type || type->internalField) return;
    for (FormData* copy : type->formDatas) writeSection(name, element, scope, *copy);
  };
  // Category 3 writes every T1135 copy with "T1135_13", then the T1135A copies with "T1135A_3",
  // then the T1135 copies again with "T1135_23".
  each(t1135, format("T1135_1%d", category));
  if (formUsed("T1135A")) each(t1135a, format("T1135A_%d", category));
  each(t1135, format("T1135_2%d", category));
}

}  // namespace ledger::netfile
