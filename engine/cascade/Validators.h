#pragma once
// Entry checks: the rule of the field's type (and, for text, its sub-type),
// then the form's own check. Each validator works on its own copy of the
// entry; a refusal shows its message (setMsgBox) and answers false.

#include <string>
#include <string_view>

namespace ledger {

class FieldData;

// The whole check of engine().validValue for the field. For money and
// number fields the group separators are removed from validValue before
// the form's own check reads it.
bool validate_call(FieldData& field);
// The first layer only: the rule of the field's type.
bool enterValid(const FieldData& field);
// The same rule for an entry and the attributes of a field that need not
// exist yet (the tax file reader checks a file's values before applying
// them): its type, sub-type, number of declared sources and spouse flag.
bool typeRuleValid(const std::string& entry, int fieldType, int subType, std::size_t sources,
                   bool spouseField);
// The same rule asked quietly, for a value a file or an import brings: ""
// when it passes, else the check's own message, shown nowhere.
// `taxpayerNumber` is that of the file, on which the sign rule of spouse
// fields depends.
std::string valueRefusal(const std::string& text, int fieldType, int subType, std::size_t sources,
                         bool spouseField, int taxpayerNumber);
// The whole check of `validate_call` asked quietly of an entry for a field
// (its type's rule, its date, its form's own check): "" when it passes,
// else the check's own message, shown nowhere. For a road that enters many
// values of a file and names what is refused once, at its end.
std::string entryRefusal(FieldData& field, const std::string& entry);
// Whether the text is an amount or number as the program writes one, with
// the program's separators ("-1,234.56": a sign, whole digits grouped by
// threes or not at all and below a billion, up to six decimals), that the
// rule of a money or number field takes, sign rule included: such a text
// is known to pass without the whole check. False says nothing: the whole
// check decides.
bool plainAmountAccepted(std::string_view text, int subType, std::size_t sources, bool spouseField,
                         int taxpayerNumber);

// ---- text, by sub-type
bool textValid(const std::string& entry, int subType);
bool charValid(const std::string& entry);
bool nameValid(const std::string& entry);
bool spouseNameValid(const std::string& entry);
bool streetValid(const std::string& entry);
bool careOfLineValid(const std::string& entry);
bool cityValid(const std::string& entry);
bool postalCodeValid(const std::string& entry);
bool USZipCode5Plus4Valid(const std::string& entry);
bool InternationalPhoneValid(const std::string& entry);
bool InternationalPostalCodeValid(const std::string& entry);
bool emailValid(const std::string& entry);
bool tickBoxValid(const std::string& entry);
bool provinceCodeValid(const std::string& entry, bool multipleJurisdictions);

// ---- amounts: the sign rule depends on the sub-type, on whether the field
// is calculated (has declared sources) and on whether it is a spouse field
bool moneyValid(const std::string& entry, int subType, std::size_t sources, bool spouseField);
bool numberValid(const std::string& entry, int subType, std::size_t sources, bool spouseField);
bool percentValid(const std::string& entry, int subType, std::size_t sources, bool spouseField);

// ---- numbers with a fixed layout
bool SINValid(const std::string& entry);
bool NISAPINValid(const std::string& entry);
bool phoneNumberValid(const std::string& entry);
bool yearValid(const std::string& entry);
bool year2dValid(const std::string& entry);
bool monthValid(const std::string& entry);
bool dayValid(const std::string& entry);
bool PartnerNumValid(const std::string& entry);
bool PartnerNumDualValid(const std::string& entry);
bool BusinessNumValid(const std::string& entry);
bool TaxShelterNumValid(const std::string& entry);

// Check digits (Luhn). mod10 pads a short text on the left to nine digits
// and doubles the 2nd, 4th, 6th and 8th digits; mod10_1 doubles every second
// digit counting leftwards from the one before the last, for any length.
int mod10(const std::string& digits);
int mod10_1(const std::string& digits);

// Completeness of the current return's identification form: marital
// status, date of birth and province of residence.
bool checkID();

}  // namespace ledger
