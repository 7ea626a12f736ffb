/*
 * Gives the engine's other code its small shared services: printf-style text, message boxes,
 * calendar arithmetic, interview flags and the check of the field being edited. Dialogs and log
 * lines go out through ui(), flags through the callbacks of interviewLink(), and engine() tells
 * which return is current. Dates are worked out by way of a day number counted from 1970-01-01, so
 * that months and days out of range roll over by plain addition. Most functions turn an unusable
 * input into an empty or neutral result instead of throwing.
 */
#include "engine/model/Helpers.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <vector>

#include "engine/field/NumberText.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/InterviewLink.h"

namespace ledger {

namespace {

// printf under the "C" numeric locale: the program writes "." as its decimal
// point whatever locale the desktop gave the process.
class ClassicNumbers {
 public:
  // uselocale changes the calling thread only and returns the locale it replaces. If newlocale
  // failed, nothing is switched and saved_ stays null, so the destructor restores nothing.
  ClassicNumbers() : saved_(classic() ? uselocale(classic()) : nullptr) {}
  ~ClassicNumbers() {
    if (saved_) uselocale(saved_);
  }
  // A copy would restore the saved locale a second time, perhaps after another switch.
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  static locale_t classic() {
    // Made once and kept for the whole run, since a thread may be using it at any time.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t saved_;
};

}  // namespace

namespace {

// A format whose conversions are all a plain "%s", "%d", "%i" or "%%" (no
// flag, width, precision or length) written as printf writes it: the
// names and wordings the forms number row by row. False, with `args`
// untouched, for any other format.
bool writePlain(const char* fmt, va_list args, std::string& out) {
  std::size_t bytes = 0;
  // The whole format is checked before any argument is read, which is what leaves args untouched
  // on false. A lone "%" at the end is refused here too, so neither loop steps past the
  // terminator.
  for (const char* p = fmt; *p; ++p, ++bytes)
    if (*p == '%') {
      const char c = p[1];
      if (c != 's' && c != 'd' && c != 'i' && c != '%') return false;
      ++p;
    }
  out.reserve(bytes + 16);
  for (const char* p = fmt; *p; ++p) {
    if (*p != '%') {
      out.push_back(*p);
      continue;
    }
    ++p;
    if (*p == '%') {
      out.push_back('%');
    } else if (*p == 's') {
      const char* text = va_arg(args, const char*);
      // Appending a null pointer to a string would be undefined, so it is spelled out.
      out.append(text ? text : "(null)");
    } else {
      // Room for the longest 32-bit int, "-2147483648", which takes 11 characters.
      char digits[12];
      const auto made = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
      out.append(digits, made.ptr);
    }
  }
  return true;
}

}  // namespace

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  {
    // Reading arguments uses up a va_list, so each attempt gets its own copy and args still stands
    // at the first argument for the last one.
    va_list plain;
    va_copy(plain, args);
    std::string out;
    const bool written = writePlain(fmt, plain, out);
    va_end(plain);
    if (written) {
      va_end(args);
      return out;
    }
  }
  ClassicNumbers classic;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  // n is the length the full text needs without its terminator, even when it was cut short: 255
  // fits the buffer, 256 does not.
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return {};
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    va_end(args);
    return std::string(small, static_cast<std::size_t>(n));
  }
  std::string out(static_cast<std::size_t>(n), '\0');
  // The extra byte is the terminator, which lands on the string's own closing null.
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  va_end(args);
  return out;
}

// Drops the fraction (-2.7 gives -2). The range is tested first because casting a double that does
// not fit an int is undefined; NaN fails both comparisons and gives 0.
int wholeOrZero(double v) {
  return v > -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : 0;
}

void logLine(const std::string& line) { ui().log(line); }
void info(const std::string& text) { ui().status(text); }

// ---------------------------------------------------------------- messages

void setMsgBox(const std::string& text) {
  Engine& e = engine();
  ui().editorSetFocus();
  const std::string shown =
      e.importing ? "Field validation error: " + e.importField + "\n\n" + text : text;
  ui().alert(" ", shown, AlertButtons::Ok);
}

void MsgBox(const std::string& text) { ui().alert(" ", text, AlertButtons::Ok); }

int getMsgBox(const std::string& question) {
  return ui().alert(" ", question, AlertButtons::YesNo) == AlertAnswer::Yes ? 1 : 0;
}

int getMsgBoxDefaultNo(const std::string& question) {
  return ui().alert(" ", question, AlertButtons::YesNoDefaultNo) == AlertAnswer::Yes ? 1 : 0;
}

namespace {
// Cancel and any answer other than Yes or No come back as -1, so callers must not test the result
// as a bool.
int yesNoCancel(const std::string& question, AlertButtons buttons) {
  switch (ui().alert(" ", question, buttons)) {
    case AlertAnswer::Yes: return 1;
    case AlertAnswer::No: return 0;
    default: return -1;
  }
}
}  // namespace

int getMsgBox1(const std::string& question) { return yesNoCancel(question, AlertButtons::YesNoCancel); }

int getMsgBox1DefaultNo(const std::string& question) {
  return yesNoCancel(question, AlertButtons::YesNoCancelDefaultNo);
}

// ------------------------------------------------------------------ returns

int getSpouse() { return engine().currTaxpayer == 0 ? 1 : 0; }
// -1 means there is no other return, so check it before using the result as an index.
int getSavedTaxpayer() { return engine().taxpayerNumber == 1 ? -1 : getSpouse(); }

// ------------------------------------------------------------------ numbers

bool isNumeric(const std::string& text) {
  // The text is numeric if it agrees with its own leading number written out again. "012.50" is
  // trimmed to "12.50", which begins "12.500000"; "12a" matches neither way. Empty text and plain
  // zeros pass as well.
  const std::string r = fixedText(leadingNumber(text), 6);
  std::string t = text;
  std::size_t zeros = 0;
  while (zeros < t.size() && t[zeros] == '0') ++zeros;
  t.erase(0, zeros);
  if (!t.empty() && t[0] == '.') t = "0" + t;
  while (!t.empty() && t.back() == '.') t.pop_back();
  return t.empty() || r.rfind(t, 0) == 0 || t.rfind(r, 0) == 0;
}

// -------------------------------------------------------------------- dates

namespace {

// Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969, era 4,
// yoe 369, doy 306 and doe 135080, giving 584388 + 135080 - 719468 = 0.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates toward zero, so 399 is taken off first to round negative years down and
  // keep yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil.
Date civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  Date out;
  // January and February belong to the March-based year before, so the calendar year is one
  // higher.
  out.year = static_cast<int>(y + (m <= 2));
  out.month = static_cast<int>(m);
  out.day = static_cast<int>(d);
  out.dayNumber = z - 719468;
  return out;
}

}  // namespace

std::string Date::text() const { return format("%04d-%02d-%02d", year, month, day); }

Date DateSerial(int year, int month, int day) {
  std::int64_t y = year;
  std::int64_t m0 = static_cast<std::int64_t>(month) - 1;  // months from January, may overflow
  // Rounds down for months before January: month 0 gives m0 = -1, hence December of the year
  // before.
  y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  m0 = ((m0 % 12) + 12) % 12;
  const std::int64_t first = daysFromCivil(y, static_cast<unsigned>(m0 + 1), 1);
  // Day 0 is the last day of the month before: (2024, 14, 0) goes to 2025-02-01 and then back to
  // 2025-01-31.
  return civilFromDays(first + static_cast<std::int64_t>(day) - 1);
}

bool isDate(int year, int month, int day) {
  // An impossible date rolls over and no longer matches: 2023-02-29 comes back as 2023-03-01.
  const Date d = DateSerial(year, month, day);
  return d.year == year && d.month == month && d.day == day;
}

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string missingDayReason(int year, int month, int day) {
  // An empty result means no reason to give, also for values below 1. These two checks keep the
  // index into kMonthNames within range.
  if (month < 1 || day < 1) return {};
  if (month > 12) return "a year has 12 months";
  const std::string name = kMonthNames[month - 1];
  if (month == 2 && year == 0)
    return day > 29 ? "February has 29 days at most" : std::string();
  // The last day of the month is the day before the first of the next.
  const int days = DateSerial(year == 0 ? 2000 : year, month + 1, 0).day;
  if (day <= days) return {};
  if (month == 2) return format("February %d has %d days", year, days);
  return format("%s has %d days", name.c_str(), days);
}

std::string dateWords(int year, int month, int day) {
  std::string words = month >= 1 && month <= 12 ? format("%s %d", kMonthNames[month - 1], day)
                                                : format("day %d of month %d", day, month);
  if (year != 0) words += format(", %d", year);
  return words;
}

Date todayEST() {
  using namespace std::chrono;
  const auto now = system_clock::now() - hours(5);  // "EST": five hours behind UTC all year
  const auto days = duration_cast<hours>(now.time_since_epoch()).count();
  // Rounds down, so that hours before 1970 fall on the earlier day.
  const std::int64_t d = days >= 0 ? days / 24 : (days - 23) / 24;
  return civilFromDays(d);
}

// -------------------------------------------------------------------- flags

namespace {

// Splits off a return suffix ("_1", "_2", "_3"); '\0' when there is none.
char suffixOf(const std::string& name, std::string& base) {
  // Any single character after the underscore is split off; callers report those other than 1, 2
  // and 3.
  if (name.size() >= 2 && name[name.size() - 2] == '_') {
    base = name.substr(0, name.size() - 2);
    return name.back();
  }
  base = name;
  return '\0';
}

bool hasReturn(int ret) {
  Engine& e = engine();
  return ret >= 0 && ret < static_cast<int>(e.taxpayers.size());
}

std::optional<InterviewFlagState> flagIn(int ret, const std::string& name) {
  const auto& flag = interviewLink().flag;
  if (!flag || !hasReturn(ret)) return std::nullopt;
  return flag(ret, name);
}

std::optional<InterviewFlagState> readableFlag(const std::string& name) {
  std::string base;
  const char s = suffixOf(name, base);
  Engine& e = engine();
  switch (s) {
    // A flag set for both returns with "_3" is read from the current one.
    case '\0': case '3': return flagIn(e.currTaxpayer, base);
    case '1': return flagIn(0, base);
    case '2': return e.taxpayerNumber == 2 ? flagIn(1, base) : std::nullopt;
    default:
      MsgBox("wrong flag name : " + name);
      return std::nullopt;
  }
}

}  // namespace

bool getFlag(const std::string& name) {
  const auto f = readableFlag(name);
  // False also stands for a flag that could not be read.
  return f && f->flag;
}

bool getDisabled(const std::string& name) {
  const auto f = readableFlag(name);
  return f && f->disabled;
}

void setFlag(const std::string& name, bool value) {
  std::string base;
  const char s = suffixOf(name, base);
  Engine& e = engine();
  switch (s) {
    case '\0': setFlagChild(e.currTaxpayer, base, value); break;
    case '1': setFlagChild(0, base, value); break;
    case '2': setFlagChild(1, base, value); break;
    case '3':
      setFlagChild(0, base, value);
      if (e.taxpayerNumber == 2) setFlagChild(1, base, value);
      break;
    default: MsgBox("wrong flag name : " + name); break;
  }
}

void setFlagChild(int ret, const std::string& name, bool value) {
  const auto& setFlag = interviewLink().setFlag;
  // Writes to a return that does not exist, or made while no callback is set, are dropped
  // silently.
  if (setFlag && hasReturn(ret)) setFlag(ret, name, value);
}

// --------------------------------------------------------------------- misc

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string upperCased(std::string text) {
  // toupper is undefined for negative values, which a plain char may hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Space(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "&nbsp;";
  return out;
}

bool validateField() {
  ui().closeReviewWindow();
  return validateField1();
}

bool validateField1() {
  Engine& e = engine();
  // Cleared first, or an earlier failure would still count; the answer is the flag as it stands
  // after the blur.
  e.validationError = false;
  ui().editorForceBlur();
  return !e.validationError;
}

void openURL(const std::string& url) { ui().openURL(url); }

std::string lineFromProvMJ(const std::string& code) {
  static const std::pair<const char*, const char*> kLines[] = {
      {"NL", "line52100"}, {"PE", "line52110"}, {"NS", "line52120"}, {"NB", "line52130"},
      {"QC", "line52140"}, {"ON", "line52150"}, {"MB", "line52160"}, {"SK", "line52170"},
      {"AB", "line52180"}, {"BC", "line52190"}, {"NT", "line52200"}, {"YT", "line52210"},
      {"NR", "line52220"}, {"NU", "line52230"},
  };
  for (const auto& [c, line] : kLines)
    if (code == c) return line;
  return {};
}

bool namedForJurisdiction(std::string_view formName, std::string_view code) {
  if (code.size() != 2 || formName.substr(0, 2) != code) return false;
  // These two names merely begin with the letters of a province code.
  return formName != "ABIL" && formName != "ON-WSA";
}

}  // namespace ledger
