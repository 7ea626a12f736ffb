#include "engine/model/Text.h"

#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

#include "engine/field/Value.h"

namespace ledger {

namespace {

// printf under the "C" numeric locale: the program writes "." as its decimal
// point whatever locale the desktop gave the process.
class ClassicNumbers {
 public:
  ClassicNumbers() : saved_(classic() ? uselocale(classic()) : nullptr) {}
  ~ClassicNumbers() {
    if (saved_) uselocale(saved_);
  }
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  static locale_t classic() {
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
      out.append(text ? text : "(null)");
    } else {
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
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  va_end(args);
  return out;
}

int wholeOrZero(double v) {
  return v > -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : 0;
}


bool isNumeric(const std::string& text) {
  const std::string r = fixedText(leadingNumber(text), 6);
  std::string t = text;
  std::size_t zeros = 0;
  while (zeros < t.size() && t[zeros] == '0') ++zeros;
  t.erase(0, zeros);
  if (!t.empty() && t[0] == '.') t = "0" + t;
  while (!t.empty() && t.back() == '.') t.pop_back();
  return t.empty() || r.rfind(t, 0) == 0 || t.rfind(r, 0) == 0;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string upperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Space(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "&nbsp;";
  return out;
}

}  // namespace ledger
