#pragma once
// What the small provincial credit forms (T88, T89, T81(IND), T82) share:
// they are printed only for a resident of their province, once in use, when
// their result holds an amount; some carry the taxpayer's name and SIN from
// form ID.

#include <initializer_list>

#include "engine/FormData.h"
#include "forms/provincial/common/CalcList.h"

namespace ledger::prov {

// 0 (printed) for a copy in use, of a resident of `code`, whose `field` is
// not 0; otherwise -1.
int creditFormPrintNum(FormData& copy, const char* code, const char* field);
// The same for a copy whose result is several lines: printed when any of
// `fields` is not 0.
int creditFormPrintNum(FormData& copy, const char* code, std::initializer_list<const char*> fields);

// Stores the taxpayer's name ("first last") or SIN, as form ID holds them.
void storeIdName();
void storeIdSIN();

// The rules of the copy's `name` and `SIN` fields, the class's one-line
// calls of storeIdName and storeIdSIN.
template <class F>
void addIdCalcs(CalcList& c, void (F::*name)(), void (F::*sin)()) {
  c.add("name", name, {"ID+first_name", "ID+last_name"});
  c.add("SIN", sin, {"ID+SIN"});
}

// The date at the foot of the form: `year`, `month`, `day`.
void addDateFields(FieldList& f, int page);
// The same date as three plain texts, on the forms that keep it so.
void addTextDateFields(FieldList& f, int page);

}  // namespace ledger::prov
