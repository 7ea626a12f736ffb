#pragma once
// What a field read hands out: a text, a number, or nothing at all (a field
// that does not exist). Calculations convert it to a double; a text converts
// by its leading number, 0 when it has none.

#include <string>
#include <string_view>

namespace ledger {

// No number of a return comes near this: a text whose number reaches it reads
// as 0, so that no amount overflows into "inf" when it is scaled or rounded
// and every whole number fits the integer types.
inline constexpr double kNumberCeiling = 1e15;

// The leading decimal number of a text (after leading blanks, optional sign,
// "." as the decimal point whatever the process locale); 0 when the text has
// none or its magnitude reaches kNumberCeiling.
double leadingNumberOf(std::string_view text);
inline double leadingNumber(const std::string& text) { return leadingNumberOf(text); }

class Value {
 public:
  Value() = default;
  Value(double number) : kind_(Kind::Number), number_(number) {}
  Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  Value(const char* text) : kind_(Kind::Text), text_(text) {}

  bool absent() const { return kind_ == Kind::None; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isText() const { return kind_ == Kind::Text; }

  // The number, or the leading number of the text; 0 when absent.
  double num() const { return kind_ == Kind::Number ? number_ : leadingNumber(text_); }
  // The text; a number is written with "%f" trimmed of trailing zeros; "" when absent.
  std::string text() const;

  operator double() const { return num(); }

  bool operator==(const char* t) const { return text() == t; }
  bool operator==(const std::string& t) const { return text() == t; }

 private:
  enum class Kind { None, Text, Number };
  Kind kind_ = Kind::None;
  double number_ = 0;
  std::string text_;
};

}  // namespace ledger
