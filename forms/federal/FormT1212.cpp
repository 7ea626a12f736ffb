// Form T1212: deferred security option benefits. The benefits on hand, the
// part brought into income this year (T1 lines 10100 and 24900 read it),
// and the balance still deferred. The amount brought in needs the
// dispositions of Schedule 3.
#include <algorithm>
#include <iterator>

#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormT1212 : public FormData {
 public:
  void add_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override { return numValueOf(field("line1")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  // With 5,000 on hand, bringing in 2,000 leaves 3,000; bringing in 6,000 leaves 0, not a negative
  // balance.
  void line65220_cal() { store(atLeastZero(amount("line1") - amount("line65210"))); }
};

namespace {

using rows::money;
using rows::text;
using rows::wholeMoney;

const FieldSpec kFields[] = {
    rows::taxYear("tax_year", 1),
    money("line1", 1, "1 Deferred security option benefits on hand"),
    wholeMoney("line65210", 1, "65210 Deferred benefits brought into income this year"),
    wholeMoney("line65220", 1, "65220 Balance of deferred benefits"),
};

using F = FormT1212;

const Calc<F> kCalcs[] = {
    {"line65220", &F::line65220_cal, {"line1", "line65210"}},
};

}  // namespace

bool FormT1212::form_validate(FieldData& f) {
  if (nameOf(f) != "line65210") return true;
  // One non-zero line is enough; the entry is refused only when both read 0.
  if (getFieldValue("line13199", "S3").num() == 0 && getFieldValue("line13200", "S3").num() == 0) {
    setMsgBox("First enter lines 13199 and 13200 in Schedule 3.");
    return false;
  }
  return true;
}

void FormT1212::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormT1212::methods() const {
  static const MethodTable table = methodsOf<FormT1212>(kCalcs);
  return table;
}

class FormT1212s : public FormTypeOf<FormT1212> {
 public:
  FormT1212s() : FormTypeOf("T1212", "") {}
  void add_cal_srcs() override { declareSources<FormT1212>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1212s)

}  // namespace ledger
