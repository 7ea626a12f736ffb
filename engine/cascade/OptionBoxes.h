#pragma once
// What change handlers (Form_Change) use beyond plain stores: groups of
// check boxes of one copy of which at most one may be ticked, and the child
// copies ("T1139", "T1175", "MOTOR") that a statement copy owns. The
// provincial forms put in and out of use with the province of residence are
// the provincial forms' own (forms/provincial/mj/ProvincialSheets.h).
//
// The boxes are found in the changed field's own copy.

#include <string>

namespace ledger {

class FieldData;
class FormData;
class FormDataChild;

// Empties box `name` of the changed field's copy when it is another box and
// holds something.
void clearOption(const std::string& name, FieldData& changed);
// An exclusive pair: ticking one empties the other; emptying one never
// fills the other.
void optionBox(const std::string& a, const std::string& b, FieldData& changed);
// An exclusive group of six, ticked by "X" (either case); other marks change
// nothing.
void multiOptionBox(const std::string& n1, const std::string& n2, const std::string& n3,
                    const std::string& n4, const std::string& n5, const std::string& n6,
                    FieldData& changed);
// An exclusive group of two to five boxes (trailing names empty), ticked by
// any mark.
void multiOptionBox1(FieldData& changed, const std::string& n1, const std::string& n2,
                     const std::string& n3 = {}, const std::string& n4 = {},
                     const std::string& n5 = {});

// ---- child copies: slots 0 to 2 hold "T1139", "T1175" and "MOTOR"
void setChildForm(FormData& owner, int slot, FormDataChild* child);
FormDataChild* childForm(const FormData& owner, int slot);
FormDataChild* getChildForm(const FormData* owner, int slot);

// Adds (the trigger holds something) or drops (it is empty) the child copy
// in slot `slot` (1 to 3) of the copy that holds the trigger, in that copy's
// return: an import or the interview changes copies the editor may not show.
void coupleForms(FieldData& trigger, const std::string& childFormName, int slot);

}  // namespace ledger
