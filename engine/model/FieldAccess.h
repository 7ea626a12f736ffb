#pragma once
// What a form does with a field of its copy (reads its number and texts,
// stores a text, words and shows its line, marks it kept at a clear),
// without the field's layout: the field's full header is the engine's own,
// so a change of the layout rebuilds the engine and not the forms.
//
// Each accessor takes the field by reference or by pointer (never null) and
// reads or writes exactly the member it is named after: `numValueOf(f)` is
// `f->numValue`, `labelOf(f) = "..."` is `f->label = "..."`.

#include <cstdint>
#include <string>

#include "engine/field/FieldDecl.h"
#include "engine/field/FieldShow.h"
#include "engine/field/FieldText.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"

namespace ledger {

class FieldData;
class FormData;
class FieldSources;
class SrcFields;

// ---- numbers and texts
double& numValueOf(FieldData& f);
double numValueOf(const FieldData& f);
// The cleaned text of the last store.
const FieldText& valueOf(const FieldData& f);
// What the page shows and the tax file keeps.
const FieldText& dispValueOf(const FieldData& f);
// The same, to write in place (a field keeps its texts from its first write).
FieldText& dispValueToWrite(FieldData& f);
// The value calculations read (the number for the numeric types), and the
// rounded money amount the filing writers read.
Value fieldValueOf(const FieldData& f);
Value roundValueOf(const FieldData& f);

// Parses and displays `text` by the field's type, then passes a change on.
void setValueOf(FieldData& f, const std::string& text);
// Recalculates the field by its calculation method.
void calculateField(FieldData& f);

// ---- declaration and page
const std::string& nameOf(const FieldData& f);
const FieldDecl& declarationOf(const FieldData& f);
DeclText& labelOf(FieldData& f);
const DeclText& labelOf(const FieldData& f);
ShownAs& showOf(FieldData& f);
const ShownAs& showOf(const FieldData& f);
FormData* parentOf(const FieldData& f);
int fieldTypeOf(const FieldData& f);
int fieldSubTypeOf(const FieldData& f);
int valueTypeOf(const FieldData& f);
int fieldDecOf(const FieldData& f);
// The help page's anchor ("" for none).
const HelpPage& helpFileOf(const FieldData& f);
// The field's own declared sources (engine/field/SrcFields.h).
const FieldSources& sourcesOf(const FieldData& f);
// The record of its dependants (engine/field/SrcFields.h), shared by the copies of
// its form type or its own; nullptr: none.
SrcFields* calculationOf(const FieldData& f);
// "FORM+field".
std::string keyOf(const FieldData& f);
bool isNumericField(const FieldData& f);
bool isPercentScaledField(const FieldData& f);
bool inChartOf(const FieldData& f);
bool isSpouseField(const FieldData& f);
// A box the user ticks ("X") or leaves empty, whatever text it holds inside:
// a tick box text, a flag, or a text declared as ticked.
bool isTickBoxField(const FieldData& f);
// The same flag, to write.
bool& spouseFieldOf(FieldData& f);
std::int16_t& pageNumOf(FieldData& f);
int pageNumOf(const FieldData& f);
// Kept as it stands when its return is cleared.
bool& noAutoClearOf(FieldData& f);
bool noAutoClearOf(const FieldData& f);
// "#,##0" with `dec` decimals, "," grouping and "." decimals
// (FieldData::formatNumber).
std::string formatNumber(double number, int dec);

// The same through a pointer to the field.
inline double& numValueOf(FieldData* f) { return numValueOf(*f); }
inline double numValueOf(const FieldData* f) { return numValueOf(*f); }
inline const FieldText& valueOf(const FieldData* f) { return valueOf(*f); }
inline const FieldText& dispValueOf(const FieldData* f) { return dispValueOf(*f); }
inline FieldText& dispValueToWrite(FieldData* f) { return dispValueToWrite(*f); }
inline Value fieldValueOf(const FieldData* f) { return fieldValueOf(*f); }
inline Value roundValueOf(const FieldData* f) { return roundValueOf(*f); }
inline void setValueOf(FieldData* f, const std::string& text) { setValueOf(*f, text); }
inline void calculateField(FieldData* f) { calculateField(*f); }
inline const std::string& nameOf(const FieldData* f) { return nameOf(*f); }
inline const FieldDecl& declarationOf(const FieldData* f) { return declarationOf(*f); }
inline DeclText& labelOf(FieldData* f) { return labelOf(*f); }
inline const DeclText& labelOf(const FieldData* f) { return labelOf(*f); }
inline ShownAs& showOf(FieldData* f) { return showOf(*f); }
inline const ShownAs& showOf(const FieldData* f) { return showOf(*f); }
inline FormData* parentOf(const FieldData* f) { return parentOf(*f); }
inline int fieldTypeOf(const FieldData* f) { return fieldTypeOf(*f); }
inline int fieldSubTypeOf(const FieldData* f) { return fieldSubTypeOf(*f); }
inline int valueTypeOf(const FieldData* f) { return valueTypeOf(*f); }
inline int fieldDecOf(const FieldData* f) { return fieldDecOf(*f); }
inline const HelpPage& helpFileOf(const FieldData* f) { return helpFileOf(*f); }
inline const FieldSources& sourcesOf(const FieldData* f) { return sourcesOf(*f); }
inline SrcFields* calculationOf(const FieldData* f) { return calculationOf(*f); }
inline std::string keyOf(const FieldData* f) { return keyOf(*f); }
inline bool isNumericField(const FieldData* f) { return isNumericField(*f); }
inline bool isPercentScaledField(const FieldData* f) { return isPercentScaledField(*f); }
inline bool inChartOf(const FieldData* f) { return inChartOf(*f); }
inline bool isSpouseField(const FieldData* f) { return isSpouseField(*f); }
inline bool& spouseFieldOf(FieldData* f) { return spouseFieldOf(*f); }
inline std::int16_t& pageNumOf(FieldData* f) { return pageNumOf(*f); }
inline int pageNumOf(const FieldData* f) { return pageNumOf(*f); }
inline bool& noAutoClearOf(FieldData* f) { return noAutoClearOf(*f); }
inline bool noAutoClearOf(const FieldData* f) { return noAutoClearOf(*f); }

}  // namespace ledger
