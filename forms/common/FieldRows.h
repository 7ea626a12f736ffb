#pragma once
// Short builders for the rows of a form's field table, one name per kind of
// row, so that a table reads the same in every form:
//   money        money with 2 decimals
//   wholeMoney   whole-dollar money (declared with decimals "0", its rounded
//                value in whole dollars)
//   signedMoney  money that may be entered below zero
//   decimalMoney, signedDecimalMoney  money shown with its declared decimals
//   percent      a rate with its decimals
//   number       a count or a quantity (decimals given when it has some)
//   text         free text of one short line; freeText a longer description
//   box          a tick box ("X" or nothing)
//   name, sin, postalCode  a person's name, social insurance number, postal code
//   street, city, provinceCode, provinceOrMJ, email, phone, spouseName,
//   careOf, zipCode, intlPhone, intlPostalCode
//                the other parts of an identification: an address line, a
//                city, a province's code (or "MJ" where several are allowed),
//                an email address, a phone number, the spouse's name
//   date         one part of a date: its type is kYear, kMonth or kDay
//   businessNumber, partnership, taxShelter, idNumber  the agency's numbers
//                of a business, a partnership, a tax shelter, a participant
//   flag         an internal mark the form's code sets (on no page)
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
constexpr FieldSpec street(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kStreet, nullptr, page, nullptr, label};
}
constexpr FieldSpec city(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kCity, nullptr, page, nullptr, label};
}
constexpr FieldSpec provinceCode(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kProvinceCode, nullptr, page, nullptr, label};
}
constexpr FieldSpec provinceOrMJ(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kProvinceOrMJ, nullptr, page, nullptr, label};
}
constexpr FieldSpec email(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kEmail, nullptr, page, nullptr, label};
}
constexpr FieldSpec phone(const char* name, int page, const char* label = nullptr) {
  return {name, kPhone, 0, nullptr, page, nullptr, label};
}
constexpr FieldSpec careOf(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kCareOf, nullptr, page, nullptr, label};
}
constexpr FieldSpec zipCode(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kZipCode, nullptr, page, nullptr, label};
}
constexpr FieldSpec intlPhone(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kIntlPhone, nullptr, page, nullptr, label};
}
constexpr FieldSpec intlPostalCode(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kIntlPostalCode, nullptr, page, nullptr, label};
}
// Money shown with its declared decimals (`dec`), signed or not.
constexpr FieldSpec decimalMoney(const char* name, int page, const char* dec, const char* label = nullptr) {
  return {name, kMoney, kDecimals, dec, page, nullptr, label};
}
constexpr FieldSpec signedDecimalMoney(const char* name, int page, const char* dec, const char* label = nullptr) {
  return {name, kMoney, kDecimalsSigned, dec, page, nullptr, label};
}
constexpr FieldSpec spouseName(const char* name, int page, const char* label = nullptr) {
  return {name, kText, kSpouseName, nullptr, page, nullptr, label};
}
constexpr FieldSpec date(const char* name, int part, int page, const char* label = nullptr,
                         const char* def = nullptr) {
  return {name, part, 0, nullptr, page, def, label};
}
constexpr FieldSpec businessNumber(const char* name, int page, const char* label = nullptr) {
  return {name, kBusinessNumber, 0, nullptr, page, nullptr, label};
}
constexpr FieldSpec partnership(const char* name, int page, const char* label = nullptr) {
  return {name, kPartnership, 0, nullptr, page, nullptr, label};
}
constexpr FieldSpec taxShelter(const char* name, int page, const char* label = nullptr) {
  return {name, kTaxShelter, 0, nullptr, page, nullptr, label};
}
constexpr FieldSpec idNumber(const char* name, int page, const char* label = nullptr) {
  return {name, kIdNumber, 0, nullptr, page, nullptr, label};
}
constexpr FieldSpec flag(const char* name, int page = 0) {
  return {name, kFlagText, 0, nullptr, page};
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
