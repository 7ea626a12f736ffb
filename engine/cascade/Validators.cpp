#include "engine/cascade/Validators.h"

#include "base/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/field/Limits.h"
#include "engine/model/DateFields.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormData.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"

namespace ledger {

namespace {

constexpr const char* kAmountLayout =
    "Enter the amount with a point before the cents and, if you like, commas between thousands, "
    "as in 1,234.56.";
constexpr const char* kNumberLayout =
    "Enter the number with a point before any decimals and, if you like, commas between thousands, "
    "as in 1,234.5.";

// ------------------------------------------------------------ characters

// The entry as characters (code points). A byte that does not start a valid
// UTF-8 sequence becomes U+FFFD, which no class admits.
std::vector<char32_t> characters(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      ok = (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
               c > 0x10FFFF)) {
      ok = false;  // over-long or out of range
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
    } else {
      out.push_back(c);
      i += static_cast<std::size_t>(len);
    }
  }
  return out;
}

std::string utf8(char32_t c) {
  std::string s;
  appendUtf8(s, c);
  return s;
}

constexpr char32_t upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isLetter(char32_t c) { return upper(c) >= 'A' && upper(c) <= 'Z'; }

// A class of allowed characters, compared without regard to case; an
// accented class also admits every character from 192 to 255.
struct CharClass {
  constexpr CharClass(std::string_view allowedChars, bool accentedToo) : allowed(allowedChars), accented(accentedToo) {
    for (char32_t c = 0; c < 128; ++c)
      if (admitsByList(c)) ascii[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
  std::string_view allowed;
  bool accented;
  // What the list admits of the ASCII characters, by code: an entry is
  // checked a character at a time.
  std::uint64_t ascii[2] = {0, 0};
  bool admits(char32_t c) const { return c < 128 ? (ascii[c >> 6] >> (c & 63)) & 1 : admitsByList(c); }
  constexpr bool admitsByList(char32_t c) const {
    if (accented && c >= 192 && c <= 255) return true;
    const char32_t u = upper(c);
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](char a) { return upper(static_cast<unsigned char>(a)) == u; });
  }
};

enum class Refusal { FormA, FormB };

bool refuse(const std::string& message) {
  setMsgBox(message);
  return false;
}

// Checks every character; the first that fails is named in the message.
bool classValid(const std::string& entry, const CharClass& cls, Refusal form) {
  const auto refused = [&](char32_t c) {
    const char* lead = form == Refusal::FormA ? "Invalid character " : "Invalid character: ";
    return refuse(std::string(lead) + "\"" + utf8(c) + "\" found in last field entered.");
  };
  // An entry of ASCII bytes alone (most are) is its own characters.
  if (std::all_of(entry.begin(), entry.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; })) {
    for (char b : entry)
      if (!cls.admits(static_cast<unsigned char>(b))) return refused(static_cast<unsigned char>(b));
    return true;
  }
  for (char32_t c : characters(entry))
    if (!cls.admits(c)) return refused(c);
  return true;
}

constexpr CharClass kGeneral{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'./&(),", true};
constexpr CharClass kNameClass{"ABCDEFGHIJKLMNOPQRSTUVWXYZ -'.", true};
constexpr CharClass kCityClass{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 '.", true};
constexpr CharClass kStreetClass{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -./,#()", true};
constexpr CharClass kCareOfClass{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'./&", true};
constexpr CharClass kEmailClass{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890@.-_", true};
constexpr CharClass kIntlPhoneClass{"1234567890().-X", false};
constexpr CharClass kIntlPostalClass{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-", false};

bool startsOrEndsWith(const std::string& s, char c) { return !s.empty() && (s.front() == c || s.back() == c); }

std::string upperText(const std::string& s) {
  std::string u = s;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Street and care-of lines may not name a care-of or attention marker.
bool noForbiddenMarker(const std::string& entry) {
  static const char* kMarkers[] = {"A/S: ", "C/O: A/S:", "C/O:", "A/S ", "C/O ", "A/S", "C/O"};
  const std::string u = upperText(entry);
  for (const char* m : kMarkers)
    if (u.find(m) != std::string::npos) return refuse(std::string("Invalid string: ") + m);
  return true;
}

std::string without(std::string s, std::string_view chars) {
  std::erase_if(s, [&](char c) { return chars.find(c) != std::string_view::npos; });
  return s;
}

long long integerValue(const std::string& s) { return static_cast<long long>(leadingNumber(s)); }

bool allDigits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The sign rule of the three amount validators.
// Digits, signs and separators only, placed as another convention places
// them ("1 234,56", "1.2.3", "5-"): a number the person means, written
// otherwise than this program reads numbers.
bool writtenAnotherWay(std::string_view t) {
  const bool onlyNumberCharacters = std::all_of(t.begin(), t.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ' || c == '-' || c == '+';
  });
  if (!onlyNumberCharacters || std::none_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const bool laterSign = t.find_first_of("+-", 1) != std::string_view::npos;
  return t.find_first_of(" ,") != std::string_view::npos || std::count(t.begin(), t.end(), '.') > 1 || laterSign;
}

// Group separators only where a person writing 1,234.56 puts them: between
// groups of three digits before the decimal point. Read otherwise, "1.234,56"
// would become 1.23 and "1,23" 123: another amount than the one meant.
bool groupedAsWritten(std::string_view t, char group, char point) {
  if (t.find(group) == std::string_view::npos) return true;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  const std::size_t dot = t.find(point);
  if (dot != std::string_view::npos && t.find(group, dot) != std::string_view::npos) return false;
  const std::string_view whole = t.substr(0, dot);
  std::size_t run = 0;
  bool first = true;
  for (char c : whole) {
    if (c == group) {
      if (run == 0 || run > 3 || (!first && run != 3)) return false;
      first = false;
      run = 0;
    } else if (c >= '0' && c <= '9') {
      ++run;
    } else {
      return false;
    }
  }
  return run == 3;
}

// A plain decimal number below the amounts' ceiling: a sign, at most
// thirteen whole digits, and a point with up to six decimals. The
// numeric-text test compares the text with its number printed back, which a
// double can no longer match digit for digit from eleven whole digits up
// ("123456789012.34" prints as "...012.339996"): such an amount is still one
// the field holds to the cent, so it is read by its characters. Longer
// texts are left to that test and to the ceiling's check.
bool plainDecimal(std::string_view t) {
  if (!t.empty() && t[0] == '-') t.remove_prefix(1);
  const std::size_t point = t.find('.');
  std::string_view whole = t.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
  auto digits = [](std::string_view d) {
    return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || decimals.size() > 6 || !digits(decimals)) return false;
  while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
  return whole.size() <= 13;
}

bool amountValid(std::string copy, int subType, std::size_t sources, bool spouseField,
                 const char* notNumber, const char* negative, const char* tooLarge, const char* layout) {
  const Engine& e = engine();
  if (!groupedAsWritten(copy, e.groupSep, e.decimalSep)) return refuse(layout);
  const bool numberLike = writtenAnotherWay(copy);
  copy = without(std::move(copy), std::string(1, e.groupSep));
  if (!isNumeric(copy) && !plainDecimal(copy)) return refuse(numberLike ? layout : notNumber);
  // Beyond this no amount of a return goes, and the tax file keeps none.
  if (std::abs(leadingNumber(copy)) >= kMaxAmount)
    return refuse(std::string(tooLarge) + kMaxAmountText + ".");
  if (leadingNumber(copy) < 0) {
    const bool signedSubType = subType == kSigned || subType == kScaledSigned || subType == kDecimalsSigned;
    const bool calculated = sources > 0 && !(spouseField && engine().taxpayerNumber == 1);
    if (!signedSubType && !calculated) return refuse(negative);
  }
  return true;
}

bool rangeValid(const std::string& entry, long long low, long long high, const char* notNumber,
                const char* outOfRange) {
  if (!isNumeric(entry)) return refuse(notNumber);
  const long long v = integerValue(entry);
  if (v < low || v > high) return refuse(outOfRange);
  return true;
}

// A fixed layout of digits ('N') and letters ('A').
bool layoutValid(const std::string& entry, std::string_view layout, const char* lengthMessage,
                 const char* layoutMessage) {
  const std::vector<char32_t> c = characters(entry);
  if (c.size() != layout.size()) return refuse(lengthMessage);
  for (std::size_t i = 0; i < c.size(); ++i) {
    const bool ok = layout[i] == 'N' ? isDigit(c[i]) : isLetter(c[i]);
    if (!ok) return refuse(layoutMessage);
  }
  return true;
}

}  // namespace

// ------------------------------------------------------------ the checks

bool validate_call(FieldData& field) {
  if (!enterValid(field)) return false;
  Engine& e = engine();
  if ((field.fieldType == kMoney || field.fieldType == kNumber) && !e.validValue.empty())
    std::erase(e.validValue, e.groupSep);
  // The copy that owns the field checks it: the copy shown in the editor
  // when the editor asks, the imported copy when an import asks.
  return field.parent ? field.parent->form_validate(field) : true;
}

namespace {

// ------------------------------------------------------------ dates

// Every date a form takes goes through one check, whichever box or text is
// entered last (engine/model/DateFields.h): a box whose text is no part of a
// date, a whole date's text that cannot be read, and a day its month does
// not have ("April 31") are refused with what is wrong. A date whose form
// has no year box is one of the tax year (the date of entry into Canada, of
// a change of marital status).
bool dateValid(const FieldData& field, const std::string& entry) {
  if (!field.parent || entry.empty()) return true;
  if (isDateText(field)) {
    const std::string wrong = dateTextRefusal(entry);
    return wrong.empty() || refuse(wrong);
  }
  const DateBoxes boxes = dateBoxesOf(field);
  if (!boxes.count()) return true;
  // A road that writes a whole date box by box (carry-forward in batch work,
  // a form import) passes through dates of a box new and a box old, which
  // need not exist: such a date is the review's to name. Each box still
  // takes only what is a part of a date.
  const Engine& e = engine();
  if (e.inBatch() || e.importing) {
    if (field.fieldType != kText) return true;
    const std::string wrong = datePartRefusal(datePartName(field.fieldName).part, entry);
    return wrong.empty() || refuse(wrong);
  }
  const std::string wrong = dateBoxesRefusal(boxes, &field, entry);
  return wrong.empty() || refuse(wrong);
}

}  // namespace

bool enterValid(const FieldData& field) {
  const std::string& entry = engine().validValue;
  return typeRuleValid(entry, field.fieldType, field.fieldSubType, field.calculationLocal.srcField.size(),
                       field.spouse_field) &&
         dateValid(field, entry);
}

bool typeRuleValid(const std::string& v, int fieldType, int subType, std::size_t sources,
                   bool spouseField) {
  // No field keeps more than the tax file can carry.
  if (!textFits(v))
    return refuse(format("An entry can't be longer than %zu characters.", kMaxTextLength));
  switch (fieldType) {
    case kText: return textValid(v, subType);
    case kMoney: return moneyValid(v, subType, sources, spouseField);
    case kNumber: return numberValid(v, subType, sources, spouseField);
    case kPercent: return percentValid(v, subType, sources, spouseField);
    case kSIN: return SINValid(v);
    case kYear: return yearValid(v);
    case kYear2: return year2dValid(v);
    case kMonth: return monthValid(v);
    case kDay: return dayValid(v);
    case kPhone: return phoneNumberValid(v);
    case kIdNumber: return NISAPINValid(v);
    case kPartnership: return PartnerNumValid(v);
    case kPartnership2: return PartnerNumDualValid(v);
    case kBusinessNumber: return BusinessNumValid(v);
    case kTaxShelter: return TaxShelterNumValid(v);
    // A flag is a text of the program's own words ("True", "False"): it
    // takes what a general text field takes.
    case kFlagText: return textValid(v, subType);
    default: return true;  // unknown codes
  }
}

bool textValid(const std::string& entry, int subType) {
  // The tax file carries no control character but a tab or a line end: one
  // typed would be lost on saving.
  for (const char c : entry) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') return refuse("An entry can't hold control characters.");
  }
  if (!entry.empty() && entry.front() == ' ') return refuse("Can't have leading space.");
  if (!entry.empty() && entry.front() == '.') return refuse("Can't have leading period.");
  switch (subType) {
    case kName: return nameValid(entry);
    case kSpouseName: return spouseNameValid(entry);
    case kStreet: return streetValid(entry);
    case kCity: return cityValid(entry);
    case kPostalCode: return postalCodeValid(entry);
    // Any character, but not a byte that is none (broken UTF-8, a
    // surrogate's bytes): the file would keep another character in its place.
    // The other sub-types admit only the characters of their class.
    case kFreeText: return xmlCarries(entry) || refuse("An entry can't hold bytes that are not characters.");
    case kCareOf: return careOfLineValid(entry);
    case kEmail: return emailValid(entry);
    case kZipCode: return USZipCode5Plus4Valid(entry);
    case kIntlPhone: return InternationalPhoneValid(entry);
    case kIntlPostalCode: return InternationalPostalCodeValid(entry);
    case kTickBox: return tickBoxValid(entry);
    case kProvinceCode: return provinceCodeValid(entry, false);
    case kProvinceOrMJ: return provinceCodeValid(entry, true);
    default: return charValid(entry);
  }
}

// A tick box is ticked by "X" alone: any other text ("no") would read as ticked.
bool tickBoxValid(const std::string& entry) {
  if (entry.empty() || entry == "X" || entry == "x") return true;
  return refuse("Enter X to tick this box, or leave it empty.");
}

// Only the codes tick a province's lines: "Ontario" or "on" would leave the
// return without any provincial line.
bool provinceCodeValid(const std::string& entry, bool multipleJurisdictions) {
  if (entry.empty() || !lineFromProvMJ(entry).empty()) return true;
  if (multipleJurisdictions && entry == "MJ") return true;
  return refuse(multipleJurisdictions
                    ? "Enter a province or territory code: NL, PE, NS, NB, QC, ON, MB, SK, AB, BC, YT, NT or NU, "
                      "NR for outside Canada, or MJ for more than one."
                    : "Enter a province or territory code: NL, PE, NS, NB, QC, ON, MB, SK, AB, BC, YT, NT or NU, "
                      "or NR for outside Canada.");
}

bool charValid(const std::string& entry) { return classValid(entry, kGeneral, Refusal::FormA); }
bool nameValid(const std::string& entry) { return classValid(entry, kNameClass, Refusal::FormA); }
bool spouseNameValid(const std::string& entry) { return classValid(entry, kNameClass, Refusal::FormA); }
bool cityValid(const std::string& entry) { return classValid(entry, kCityClass, Refusal::FormA); }
bool InternationalPhoneValid(const std::string& entry) {
  return classValid(entry, kIntlPhoneClass, Refusal::FormA);
}
bool InternationalPostalCodeValid(const std::string& entry) {
  return classValid(entry, kIntlPostalClass, Refusal::FormB);
}

bool streetValid(const std::string& entry) {
  if (startsOrEndsWith(entry, '-')) return refuse("Can't have leading or trailing hyphen.");
  if (startsOrEndsWith(entry, '/')) return refuse("Can't have leading or trailing slash.");
  if (startsOrEndsWith(entry, '&')) return refuse("Can't have leading or trailing ampersand.");
  if (startsOrEndsWith(entry, '#')) return refuse("Can't have leading or trailing pound symbol.");
  if (!entry.empty() && entry.front() == ')') return refuse("Can't have leading right bracket.");
  if (!entry.empty() && entry.back() == '(') return refuse("Can't have trailing left bracket.");
  if (!classValid(entry, kStreetClass, Refusal::FormA)) return false;
  return noForbiddenMarker(entry);
}

bool careOfLineValid(const std::string& entry) {
  if (startsOrEndsWith(entry, '-')) return refuse("Can't have leading or trailing hyphen.");
  if (startsOrEndsWith(entry, '\'')) return refuse("Can't have leading or trailing apostrophe.");
  if (startsOrEndsWith(entry, '/')) return refuse("Can't have leading or trailing slash.");
  if (startsOrEndsWith(entry, '&')) return refuse("Can't have leading or trailing ampersand.");
  if (!classValid(entry, kCareOfClass, Refusal::FormA)) return false;
  return noForbiddenMarker(entry);
}

bool emailValid(const std::string& entry) {
  if (!classValid(entry, kEmailClass, Refusal::FormB)) return false;
  const std::size_t at = entry.find('@');
  if (at == std::string::npos) return refuse("Email must contain 1 and only 1 {@} At Sign.");
  if (at == 0) return refuse("Email must contain at least 1 character before {@} At Sign.");
  if (at == entry.size() - 1) return refuse("Email must contain at least 1 character after {@} At Sign.");
  if (entry.find("@.") != std::string::npos || entry.find(".@") != std::string::npos)
    return refuse("Email must not have any {.} period adjacent to the {@} At Sign.");
  if (entry.find('@', at + 1) != std::string::npos)
    return refuse("Email must contain 1 and only 1 {@} At Sign.");
  if (entry.front() == '.') return refuse("Email must not start with {.} Period.");
  if (entry.back() == '.') return refuse("Email must not end with {.} Period.");
  if (entry.find("..") != std::string::npos) return refuse("Email must not contain {..} Adjacent Periods.");
  if (entry.find('.', at + 1) == std::string::npos)
    return refuse("Email must contain at least 1 {.} Period following {@} At Sign.");
  return true;
}

bool postalCodeValid(const std::string& entry) {
  std::vector<char32_t> c = characters(entry);
  if (c.size() == 7 && c[3] == ' ') c.erase(c.begin() + 3);
  if (c.size() != 6) return refuse("Postal Code must be six characters.");
  for (std::size_t i = 0; i < 6; ++i) {
    const bool ok = i % 2 == 0 ? isLetter(c[i]) : isDigit(c[i]);
    if (!ok) return refuse("The format of Postal Code must be ANANAN.");
  }
  return true;
}

bool USZipCode5Plus4Valid(const std::string& entry) {
  const std::vector<char32_t> c = characters(entry);
  if (c.size() != 10) return refuse("US Zip Code (5 + 4) must be ten characters.");
  for (std::size_t i = 0; i < 10; ++i) {
    const bool ok = i == 5 ? c[i] == '-' : isDigit(c[i]);
    if (!ok) return refuse("The format of US Zip Code (5 + 4) must be 99999-9999.");
  }
  return true;
}

bool moneyValid(const std::string& entry, int subType, std::size_t sources, bool spouseField) {
  return amountValid(entry, subType, sources, spouseField, "Amount must be a number.",
                     "Amount in this field can't be negative.", "Amount must be less than ", kAmountLayout);
}
bool numberValid(const std::string& entry, int subType, std::size_t sources, bool spouseField) {
  return amountValid(entry, subType, sources, spouseField, "Field must be a number.",
                     "Number in this field can't be negative.", "Number must be less than ", kNumberLayout);
}
bool percentValid(const std::string& entry, int subType, std::size_t sources, bool spouseField) {
  return amountValid(without(entry, "%"), subType, sources, spouseField, "Field must be a number.",
                     "Number in this field can't be negative.", "Number must be less than ", kNumberLayout);
}

// A social insurance number has exactly nine digits with a valid check
// digit; no SIN is all zeros (that value would also be shown as no SIN).
bool SINValid(const std::string& entry) {
  const std::string digits = without(entry, "-");
  if (!isNumeric(digits)) return refuse("SIN must be a number.");
  if (digits.size() != 9 || !allDigits(digits)) return refuse("SIN must be 9 digits long.");
  if (digits == "000000000") return refuse("SIN can't be 000-000-000.");
  const int check = mod10(digits);
  const int last = digits.back() - '0';
  if (check == last) return true;
  return refuse(format("SIN failed mod 10 test:%d<>%d.", check, last));
}

int mod10(const std::string& digits) {
  std::string d = digits;
  if (d.size() < 9) d.insert(0, 9 - d.size(), '0');
  int sum = 0;
  for (std::size_t i = 0; i + 1 < d.size(); ++i) {
    int v = d[i] - '0';
    if (i % 2 == 1) v *= 2;  // the 2nd, 4th, 6th and 8th digits
    sum += v / 10 + v % 10;
  }
  return (10 - sum % 10) % 10;
}

int mod10_1(const std::string& digits) {
  int sum = 0;
  bool doubled = true;  // the digit just left of the last one
  for (std::size_t i = digits.size(); i-- > 1;) {
    int v = digits[i - 1] - '0';
    if (doubled) v *= 2;
    doubled = !doubled;
    sum += v / 10 + v % 10;
  }
  return (10 - sum % 10) % 10;
}

bool NISAPINValid(const std::string& entry) {
  if (!isNumeric(entry)) return refuse("AgriStability and AgriInvest Programs PIN must be a number.");
  if (entry.size() != 8 || !allDigits(entry))
    return refuse("AgriStability and AgriInvest Programs PIN must be 8 digits long.");
  const int check = mod10_1(entry);
  const int last = entry.back() - '0';
  if (check != last)
    return refuse(format("AgriStability and AgriInvest Programs PIN failed mod 10 test:%d<>%d.", check, last));
  if (integerValue(entry) > 30000000)
    return refuse("AgriStability and AgriInvest Programs PIN can't be greater than 30000000.");
  return true;
}

bool phoneNumberValid(const std::string& entry) {
  const std::string digits = without(entry, "() -");
  if (!isNumeric(digits)) return refuse("Telephone number must be a number.");
  if (digits.size() < 10) return refuse("Telephone number must be 10 digits.");
  if (integerValue(digits.substr(0, 3)) < 100) return refuse("Area code of telephone number is not valid.");
  return true;
}

bool yearValid(const std::string& entry) {
  return rangeValid(entry, 1000, 9999, "Year must be a number.", "Not a valid year.");
}
bool year2dValid(const std::string& entry) {
  return rangeValid(entry, 0, 99, "Year must be a number.", "Not a valid year (last 2 digits).");
}
bool monthValid(const std::string& entry) {
  return rangeValid(entry, 1, 12, "Month must be a number.", "Not a valid month.");
}
bool dayValid(const std::string& entry) {
  return rangeValid(entry, 1, 31, "Day must be a number.", "Not a valid day.");
}

bool PartnerNumValid(const std::string& entry) {
  return layoutValid(entry, "NNNNNNNNN", "Partnership Number must be nine digits.",
                     "The format of Partnership Number must be NNNNNNNNN.");
}
bool PartnerNumDualValid(const std::string& entry) { return PartnerNumValid(entry); }
bool BusinessNumValid(const std::string& entry) {
  return layoutValid(entry, "NNNNNNNNNAANNNN", "Account Number must be fifteen digits.",
                     "The format of Account Number must be NNNNNNNNNAANNNN (9Ns-2As-4Ns).");
}
bool TaxShelterNumValid(const std::string& entry) {
  return layoutValid(entry, "AANNNNNN", "Tax Shelter Number must be eight digits.",
                     "The format of Tax Shelter Number must be AANNNNNN (2As-6Ns).");
}

// ------------------------------------------------- the identification form

bool checkID() {
  auto text = [](const char* field) {
    FieldData* f = findField(field, "ID");
    return f ? f->value() : std::string();
  };
  auto whole = [](const char* field) {
    FieldData* f = findField(field, "ID");
    return f ? static_cast<long long>(f->numValue) : 0LL;
  };
  auto missing = [](const char* anchor, const char* message) {
    if (editorHooks().setNamedSpan) editorHooks().setNamedSpan(anchor);
    MsgBox(message);
    return false;
  };
  static const char* kMarital[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
  if (std::all_of(std::begin(kMarital), std::end(kMarital), [&](const char* n) { return text(n).empty(); }))
    return missing("marital_status", "Please select your marital status on Dec. 31.");
  if (whole("DOB_year") == 0 && whole("DOB_month") == 0 && whole("DOB_day") == 0)
    return missing("date_of_birth", "Please enter your date of birth.");
  if (text("dec31_province").empty())
    return missing("province", "Please enter your province of residence on Dec. 31.");
  return true;
}

namespace {

// Keeps the message of a check instead of showing it.
class KeptMessage : public Platform {
 public:
  std::string text;
  AlertAnswer alert(const std::string&, const std::string& t, AlertButtons) override {
    if (text.empty()) text = t;
    return AlertAnswer::Ok;
  }
  void status(const std::string&) override {}
  void log(const std::string&) override {}
};

}  // namespace

bool plainAmountAccepted(std::string_view t, int subType, std::size_t sources, bool spouseField,
                         int taxpayerNumber) {
  const Engine& e = engine();
  if (e.decimalSep != '.' || e.groupSep != ',') return false;
  std::size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) ++i;
  // The whole part: "0", or digits from 1 to 9 with no leading zero,
  // grouped by threes (the first group of one to three) or not at all.
  const std::size_t wholeBegin = i;
  std::size_t digits = 0, run = 0, groups = 0;
  bool nonzero = false;
  for (; i < t.size() && t[i] != '.'; ++i) {
    const char c = t[i];
    if (c == ',') {
      if (run == 0 || run > 3 || (groups > 0 && run != 3)) return false;
      ++groups;
      run = 0;
    } else if (c >= '0' && c <= '9') {
      if (c == '0' && i == wholeBegin && i + 1 < t.size() && t[i + 1] != '.') return false;
      nonzero = nonzero || c != '0';
      ++digits;
      ++run;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > 9 || (groups > 0 && run != 3)) return false;
  if (i < t.size()) {
    // A point and one to six decimals, ending the text.
    const std::size_t decimals = t.size() - i - 1;
    if (decimals == 0 || decimals > 6) return false;
    for (std::size_t k = i + 1; k < t.size(); ++k) {
      if (t[k] < '0' || t[k] > '9') return false;
      nonzero = nonzero || t[k] != '0';
    }
  }
  if (!negative) return true;
  // A negative zero is left to the whole check; a negative amount passes
  // where the sign rule takes one.
  if (!nonzero) return false;
  const bool signedSubType = subType == kSigned || subType == kScaledSigned || subType == kDecimalsSigned;
  const bool calculated = sources > 0 && !(spouseField && taxpayerNumber == 1);
  return signedSubType || calculated;
}

std::string valueRefusal(const std::string& text, int fieldType, int subType, std::size_t sources,
                         bool spouseField, int taxpayerNumber) {
  if (text.empty()) return {};
  if ((fieldType == kMoney || fieldType == kNumber) &&
      plainAmountAccepted(text, subType, sources, spouseField, taxpayerNumber))
    return {};
  Engine& e = engine();
  KeptMessage kept;
  Platform* const shown = e.ui;
  const int number = e.taxpayerNumber;
  const bool importing = e.importing;
  e.ui = &kept;
  e.taxpayerNumber = taxpayerNumber;
  e.importing = false;
  const bool ok = typeRuleValid(text, fieldType, subType, sources, spouseField);
  e.ui = shown;
  e.taxpayerNumber = number;
  e.importing = importing;
  if (ok) return {};
  return kept.text.empty() ? "The value is not valid." : kept.text;
}

std::string entryRefusal(FieldData& field, const std::string& entry) {
  Engine& e = engine();
  KeptMessage kept;
  Platform* const shown = e.ui;
  const std::string pending = e.validValue;
  e.ui = &kept;
  e.validValue = entry;
  const bool ok = validate_call(field);
  e.ui = shown;
  e.validValue = pending;
  if (ok) return {};
  return kept.text.empty() ? "The value is not valid." : kept.text;
}

}  // namespace ledger
