#pragma once
// Text the forms write: printf-style formatting with "." as the decimal
// point, small tests and changes of a text, and fixedText for amounts.

#include <string>
#include <string_view>

// fixedText, which every form writes amounts with.
#include "engine/field/NumberText.h"

namespace ledger {

bool isNumeric(const std::string& text);

std::string Space(int count);
// The text ends with `suffix`.
bool endsWith(std::string_view text, std::string_view suffix);
// The text with its ASCII letters in upper case.
std::string upperCased(std::string text);

// printf-style formatting into a std::string, with "." as the decimal point
// whatever the process locale.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The whole part of a number as an int; 0 when it does not fit one (a code
// typed too long must not become undefined behaviour).
int wholeOrZero(double value);

}  // namespace ledger
