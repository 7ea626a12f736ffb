#include "forms/provincial/common/CreditForm.h"

#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/FormBase.h"

namespace ledger::prov {

int creditFormPrintNum(FormData& copy, const char* code, const char* field) {
  return creditFormPrintNum(copy, code, {field});
}

int creditFormPrintNum(FormData& copy, const char* code, std::initializer_list<const char*> fields) {
  if (copy.parent && copy.parent->internalField) return -1;
  if (engine().currProvince != code) return -1;
  for (const char* name : fields)
    if (const FieldData* f = copy.field(name); f && f->numValue != 0) return 0;
  return -1;
}

void storeIdName() {
  FormData::storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
}

void storeIdSIN() { FormData::storeText(fieldValue("SIN", "ID").text()); }

void addTextDateFields(FieldList& f, int page) {
  f.text("year", page, "Date: year").under("Certification");
  f.text("month", page, "Date: month");
  f.text("day", page, "Date: day");
}

void addDateFields(FieldList& f, int page) {
  f.add("year", kYear, nullptr, page, nullptr, "Date: year").under("Certification");
  f.add("month", kMonth, nullptr, page, nullptr, "Date: month");
  f.add("day", kDay, nullptr, page, nullptr, "Date: day");
}

}  // namespace ledger::prov
