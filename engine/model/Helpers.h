#pragma once
// Message boxes and small helpers every form uses.

#include <cstdint>
#include <string>
#include <string_view>

// fixedText, which every form writes amounts with.
#include "engine/field/NumberText.h"

namespace ledger {

// The message of a refused entry; gives the focus back to the editor.
void setMsgBox(const std::string& text);
void MsgBox(const std::string& text);
// 1 for "Yes", 0 for "No".
int getMsgBox(const std::string& question);
// 1 for "Yes", 0 for "No", -1 for "Cancel".
int getMsgBox1(const std::string& question);
// The same question whose Yes loses something: No is the default.
int getMsgBox1DefaultNo(const std::string& question);
// The same question where Yes loses something: the alert's default is No.
int getMsgBoxDefaultNo(const std::string& question);

int getSpouse();
int getSavedTaxpayer();

bool isNumeric(const std::string& text);

// A calendar day at midnight in the "EST" zone; out-of-range parts roll over.
struct Date {
  int year = 0, month = 0, day = 0;
  std::int64_t dayNumber = 0;  // days since 1970-01-01
  std::string text() const;    // "yyyy-MM-dd"
  bool operator<(const Date& o) const { return dayNumber < o.dayNumber; }
  bool operator==(const Date& o) const { return dayNumber == o.dayNumber; }
};
Date DateSerial(int year, int month, int day);
bool isDate(int year, int month, int day);
// Why a day and month (and year, when it is known: not 0) name no day of the
// calendar, as a person says it: "April has 30 days", "February 2019 has 28
// days", "a year has 12 months"; "" when they name one. A day or month below
// 1 is not known, and passes.
std::string missingDayReason(int year, int month, int day);
// A date as a person writes it: "April 31, 1980", or "April 31" with no year.
std::string dateWords(int year, int month, int day);
// Today in the "EST" zone.
Date todayEST();

bool getFlag(const std::string& name);
bool getDisabled(const std::string& name);
void setFlag(const std::string& name, bool value);
void setFlagChild(int ret, const std::string& name, bool value);

std::string Space(int count);
// The text ends with `suffix`.
bool endsWith(std::string_view text, std::string_view suffix);
// The text with its ASCII letters in upper case.
std::string upperCased(std::string text);

bool validateField();
bool validateField1();
void openURL(const std::string& url);

std::string lineFromProvMJ(const std::string& code);
// Whether a form belongs to jurisdiction `code` ("AB", "ON", ...) by the
// first two letters of its name, which is how the forms of a province are
// told by name. "ABIL" and "ON-WSA" only begin like a code: they are never
// taken for a jurisdiction's form.
bool namedForJurisdiction(std::string_view formName, std::string_view code);

// printf-style formatting into a std::string, with "." as the decimal point
// whatever the process locale.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The whole part of a number as an int; 0 when it does not fit one (a code
// typed too long must not become undefined behaviour).
int wholeOrZero(double value);
// Writes to the system log.
void logLine(const std::string& line);
// Shows a text in the status line.
void info(const std::string& text);

}  // namespace ledger
