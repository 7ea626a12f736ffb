#pragma once
// What the small provincial credit forms (T88, T89, T81(IND), T82) share:
// they are printed only for a resident of their province, once in use, when
// their result holds an amount; some carry the taxpayer's name and SIN from
// form ID.

#include "engine/FormData.h"

namespace ledger::prov {

// 0 (printed) for a copy in use, of a resident of `code`, whose `field` is
// not 0; otherwise -1.
int creditFormPrintNum(FormData& copy, const char* code, const char* field);

// Stores the taxpayer's name ("first last") or SIN, as form ID holds them.
void storeIdName();
void storeIdSIN();
inline const char* const kIdNameSources[] = {"ID+first_name", "ID+last_name"};

}  // namespace ledger::prov
