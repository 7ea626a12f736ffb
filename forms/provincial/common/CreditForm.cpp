#include "forms/provincial/common/CreditForm.h"

#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/FormBase.h"

namespace ledger::prov {

int creditFormPrintNum(FormData& copy, const char* code, const char* field) {
  if (copy.parent && copy.parent->internalField) return -1;
  if (engine().currProvince != code) return -1;
  const FieldData* f = copy.field(field);
  return f && f->numValue != 0 ? 0 : -1;
}

void storeIdName() {
  FormData::storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
}

void storeIdSIN() { FormData::storeText(fieldValue("SIN", "ID").text()); }

void addDateFields(FieldList& f, int page) {
  f.add("year", kYear, nullptr, page, nullptr, "Date: year").under("Certification");
  f.add("month", kMonth, nullptr, page, nullptr, "Date: month");
  f.add("day", kDay, nullptr, page, nullptr, "Date: day");
}

}  // namespace ledger::prov
