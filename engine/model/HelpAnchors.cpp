// The help anchors of the return's lines: a double click on such a field opens
// the help page at its anchor.
#include "engine/model/FormBase.h"
#include "engine/model/HelpAnchors.h"

#include <string_view>

#include "engine/model/FieldData.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// Each row gives one anchor of one form and the fields that take it. Rows of the same form stand
// together because add_help looks a form up only where the name differs from the row before: the
// single S3 row amid the T1 rows costs a second look-up of T1. The order matters in no other way
// while no field is listed twice for a form; of two rows naming the same field, the later anchor
// would stay.
const HelpAnchor kAnchors[] = {
    {"T1", "s3rf3", {"line10100", "line10120", "line10400", "line10105", "line45700", "line22200", "line22215"}},
    {"T1", "s3rf5", {"line21200"}},
    {"T1", "s3rf6", {"line23100"}},
    {"T1", "s3rf8", {"line24900"}},
    {"T1", "s3rf9", {"line22900", "line25000"}},
    {"T1", "s3rf13", {"line13500", "line13700", "line13900"}},
    {"T1", "s3rf14", {"line14100", "line14300"}},
    {"T1", "s3rf15", {"line12600", "line12599"}},
    {"T1", "s3rf16", {"line12200"}},
    {"T1", "s3rf17", {"line25100"}},
    {"T1", "s3rf19", {"line12000", "line40425"}},
    {"T1", "s3rf20", {"line12100"}},
    {"T1", "s3rf21", {"line22100"}},
    {"T1", "s3rf23", {"line12700", "line25300", "line21700"}},
    {"T1", "s3rf24", {"line25400"}},
    {"T1", "s3rf26", {"line12900"}},
    {"T1", "s3rf27", {"line11500"}},
    {"T1", "s3rf28", {"line11300", "line14600", "line23500"}},
    {"T1", "s3rf29", {"line11400", "line11410"}},
    {"T1", "s3rf33", {"line20600"}},
    {"T1", "s3rf34", {"line20800"}},
    {"T1", "s3rf35", {"line20700"}},
    {"T1", "s3rf37", {"line13000", "line13010", "line23200", "line25600"}},
    {"T1", "s3rf38", {"line21900"}},
    {"T1", "s3rf41", {"line11900"}},
    {"T1", "s3rf43", {"line14500"}},
    {"T1", "s3rf44", {"line12800", "line12799", "line22000", "line21999"}},
    {"T1", "s3rf45", {"line21500"}},
    {"T1", "s3rf46", {"line21400"}},
    {"T1", "s3rf47", {"line25500"}},
    {"T1", "s3rf48", {"line25200"}},
    {"T1", "s3rf49", {"line11700"}},
    {"S3", "s3rf53", {"line19200"}},
    {"T1", "s4rf3", {"line30000"}},
    {"T1", "s4rf4", {"line30100"}},
    {"T1", "s4rf5", {"line31600"}},
    {"T1", "s4rf6", {"line32300"}},
    {"T1", "s4rf7", {"line31900"}},
    {"T1", "s4rf8", {"line30300"}},
    {"T1", "s4rf9", {"line30400"}},
    {"T1", "s4rf10", {"line30450"}},
    {"T1", "s4rf11", {"line30425"}},
    {"T1", "s4rf12", {"line32600"}},
    {"T1", "s4rf13", {"line31800"}},
    {"T1", "s4rf14", {"line32400"}},
    {"T1", "s4rf15", {"line33099", "line33199", "line45200"}},
    {"T1", "s4rf16", {"line34900"}},
    {"T1", "s4rf17", {"line30800", "line44800"}},
    {"T1", "s4rf18", {"line31000"}},
    {"T1", "s4rf19", {"line31200", "line31217", "line45000"}},
    {"T1", "s4rf20", {"line31400"}},
    {"T1", "s4rf23", {"line40424"}},
    {"T1", "s4rf24", {"line40427"}},
    {"T1", "s4rf27", {"line41000"}},
    {"T1", "s4rf28", {"line41200"}},
    {"T1", "s4rf29", {"line41300"}},
    {"T1", "s4rf30", {"line41800"}},
    {"T1", "s4rf40", {"line31300"}},
    {"T1", "s4rf41", {"line31260"}},
    {"T1", "s4rf50", {"line31270"}},
    {"T1", "s5rf2", {"line47600"}},
};

}  // namespace

void Taxpayer::add_help() {
  // As add_field_help for each field, with the form found once for a run of
  // anchors of the same form.
  std::string_view formName;
  // Carried from row to row; null before the first look-up and whenever the form or its copy 0 is
  // absent.
  FormData* c0 = nullptr;
  for (const HelpAnchor& a : kAnchors) {
    // Compares the characters, not the pointers. The empty starting name differs from every row's
    // form, so the first row looks its form up.
    if (a.form != formName) {
      formName = a.form;
      FormBase* t = form(a.form);
      c0 = t ? t->copy(0) : nullptr;
    }
    // An absent form has its whole run of rows passed over without being looked up again.
    if (!c0) continue;
    // Only copy 0 gets the anchors; a field name that copy does not find is skipped silently.
    for (const char* field : a.fields)
      if (FieldData* f = c0->field(field)) f->helpFile = a.anchor;
  }
}

// The span views a static array, so it stays valid after the call and the caller owns nothing.
std::span<const HelpAnchor> helpAnchors() { return kAnchors; }

}  // namespace ledger
