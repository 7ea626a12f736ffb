#pragma once
// Short builders for the rows of a form's field table, one name per kind of
// row, so that a table reads the same in every form:
//   money        money with 2 decimals
//   wholeMoney   whole-dollar money (declared with decimals "0", its rounded
//                value in whole dollars)
//   signedMoney  money that may be entered below zero
//   percent      a rate with its decimals
//   number       a count or a quantity (decimals given when it has some)
//   text         free text of one short line; freeText a longer description
//   box          a tick box ("X" or nothing)
//   name, sin, postalCode  a person's name, social insurance number, postal code
//   date         one part of a date: its type is kYear, kMonth or kDay
//   dateText     a whole date as one text, "yyyy-mm-dd"
// and two marks on any row: spouse(...) for a field whose sources are read in
// the other return, chart(...) for a cell of a chart of repeated rows.
// Every builder takes the name, the page (0: internal, on no page), then the
// label: the form's wording, led by its line number where it has one.

#include "engine/field/FieldTypes.h"
#include "engine/model/FormData.h"

namespace ledger::rows {

constexpr FieldSpec money(const char* name, int page, const char* label = nullptr,
                          const char* def = nullptr) {
  return {name, kMoney, 0, nullptr, page, def, label};
}
constexpr FieldSpec wholeMoney(const char* name, int page, const char* label = nullptr,
                               const char* def = nullptr) {
  return {name, kMoney, 0, "0", page, def, label};
}
constexpr FieldSpec signedMoney(const char* name, int page, const char* label = nullptr) {
  return {name, kMoney, kSigned, nullptr, page, nullptr, label};
}
constexpr FieldSpec percent(const char* name, int page, const char* dec, const char* label = nullptr,
                            const char* def = nullptr) {
  return {name, kPercent, 0, dec, page, def, label};
}
constexpr FieldSpec number(const char* name, int page, const char* label = nullptr,
                           const char* dec = nullptr, const char* def = nullptr) {
  return {name, kNumber, 0, dec, page, def, label};
}
constexpr FieldSpec text(const char* name, int page, const char* label = nullptr,
                         const char* def = nullptr) {
  return {name, kText, 0, nullptr, page, def, label};
}
// The "Tax year" box of a form, holding the return's year from the start
// (shown and printed as every form of the return's year reads it).
inline constexpr const char* kReturnYear = "2019";
constexpr FieldSpec taxYear(const char* name, int page) { return text(name, page, "Tax year", kReturnYear); }
constexpr FieldSpec freeText(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kFreeText, nullptr, page, nullptr, label};
}
constexpr FieldSpec box(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kTickBox, nullptr, page, nullptr, label};
}
constexpr FieldSpec name(const char* field, int page, const char* label = nullptr) {
  return {field, kText, kName, nullptr, page, nullptr, label};
}
constexpr FieldSpec sin(const char* name, int page, const char* label = nullptr) {
  return {name, kSIN, 0, nullptr, page, nullptr, label};
}
constexpr FieldSpec postalCode(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kPostalCode, nullptr, page, nullptr, label};
}
constexpr FieldSpec date(const char* name, int part, int page, const char* label = nullptr) {
  return {name, part, 0, nullptr, page, nullptr, label};
}

constexpr FieldSpec dateText(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kDateText, nullptr, page, nullptr, label};
}

constexpr FieldSpec spouse(FieldSpec row) {
  row.spouse = true;
  return row;
}
constexpr FieldSpec chart(FieldSpec row) {
  row.inChart = true;
  return row;
}

}  // namespace ledger::rows
