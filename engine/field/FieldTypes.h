#pragma once
// Field type and sub-type codes. The numbers are stored in tax files and
// used by the page generator, so they never change.

namespace ledger {

enum FieldType : int {
  kText = 0,
  kMoney = 1,
  kNumber = 2,
  kPercent = 3,
  kFlagText = 4,
  kSIN = 5,
  kYear = 6,
  kYear2 = 7,
  kMonth = 8,
  kDay = 9,
  kPhone = 10,
  kIdNumber = 11,
  kPartnership = 12,
  kPartnership2 = 13,
  kBusinessNumber = 14,
  kTaxShelter = 15,
};

// Text sub-types choose the entry check.
enum TextSubType : int {
  kGeneralText = 0,
  kName = 1,
  kSpouseName = 2,
  kStreet = 3,
  kCity = 4,
  kPostalCode = 5,
  kFreeText = 6,
  kCareOf = 12,
  kEmail = 13,
  kZipCode = 14,
  kIntlPhone = 15,
  kIntlPostalCode = 16,
  kTickBox = 17,        // "X" or nothing
  kProvinceCode = 18,   // a jurisdiction code ("ON"), or "NR" outside the country
  kProvinceOrMJ = 19,   // the same, or "MJ" for more than one jurisdiction
  kDateText = 20,       // a whole date, "yyyy-mm-dd" (engine/model/DateFields.h)
};

// Amount sub-types (money, number, percent) choose the sign rule and, for
// money, scaling and display.
enum AmountSubType : int {
  kPlain = 0,
  kSigned = 7,
  kScaled = 8,         // scaled by the copy's "percentage_internal"
  kScaledSigned = 9,
  kDecimals = 10,      // shown with the field's declared decimals
  kDecimalsSigned = 11,
};

}  // namespace ledger
