/*
 * Forwards each call to one member or method of the field, so that callers compile against
 * declarations alone. Stores and recalculations go through the field's own methods, while the
 * accessors returning a plain reference hand out the member itself, and a write through them runs
 * no parsing and reaches no dependant.
 */
#include "engine/model/FieldAccess.h"

#include "engine/model/FieldData.h"

namespace ledger {

// Writing here changes the number alone: both texts and the rounded amount stay as they were,
// which setValueOf would have redone.
double& numValueOf(FieldData& f) { return f.numValue; }
double numValueOf(const FieldData& f) { return f.numValue; }
const FieldText& valueOf(const FieldData& f) { return f.value(); }
const FieldText& dispValueOf(const FieldData& f) { return f.dispValue(); }
// The call itself gives the field its own record of texts, even if nothing is then written; to
// read, dispValueOf leaves an unwritten field on the shared empty record.
FieldText& dispValueToWrite(FieldData& f) { return f.texts().dispValue; }
Value fieldValueOf(const FieldData& f) { return f.fieldValue(); }
// Only money gives the rounded amount; a percentage or a year gives its number as it stands, and
// other types their text.
Value roundValueOf(const FieldData& f) { return f.fieldRoundValue(); }

void setValueOf(FieldData& f, const std::string& text) { f.setFieldValue(text); }
void calculateField(FieldData& f) { f.calculate(); }

const std::string& nameOf(const FieldData& f) { return f.fieldName; }
const FieldDecl& declarationOf(const FieldData& f) { return f.declaration(); }
DeclText& labelOf(FieldData& f) { return f.label; }
const DeclText& labelOf(const FieldData& f) { return f.label; }
// The view shares one word with the help anchor (a union in the field), so a view assigned here
// also changes what helpFileOf reads.
ShownAs& showOf(FieldData& f) { return f.show; }
const ShownAs& showOf(const FieldData& f) { return f.show; }
FormData* parentOf(const FieldData& f) { return f.parent; }
int fieldTypeOf(const FieldData& f) { return f.fieldType; }
int fieldSubTypeOf(const FieldData& f) { return f.fieldSubType; }
int valueTypeOf(const FieldData& f) { return f.valueType; }
int fieldDecOf(const FieldData& f) { return f.fieldDec; }
const HelpPage& helpFileOf(const FieldData& f) { return f.helpFile; }
const FieldSources& sourcesOf(const FieldData& f) { return f.calculationLocal; }
SrcFields* calculationOf(const FieldData& f) { return f.calculation; }
std::string keyOf(const FieldData& f) { return f.key(); }
bool isNumericField(const FieldData& f) { return f.isNumericType(); }
bool isPercentScaledField(const FieldData& f) { return f.isPercentScaled(); }
bool inChartOf(const FieldData& f) { return f.inChart; }
bool isSpouseField(const FieldData& f) { return f.spouse_field; }
bool& spouseFieldOf(FieldData& f) { return f.spouse_field; }
bool isTickBoxField(const FieldData& f) {
  // The sub-type counts only together with kText, as its codes are read by type; a field of
  // another type needs kFlagText or the view's tick.
  return (fieldTypeOf(f) == kText && fieldSubTypeOf(f) == kTickBox) || fieldTypeOf(f) == kFlagText ||
         showOf(f).tick;
}
// The reference is to a 16-bit member, so a page number written through it must not pass 32767.
std::int16_t& pageNumOf(FieldData& f) { return f.pageNum; }
int pageNumOf(const FieldData& f) { return f.pageNum; }
bool& noAutoClearOf(FieldData& f) { return f.noAutoClear; }
bool noAutoClearOf(const FieldData& f) { return f.noAutoClear; }
std::string formatNumber(double number, int dec) { return FieldData::formatNumber(number, dec); }

}  // namespace ledger
