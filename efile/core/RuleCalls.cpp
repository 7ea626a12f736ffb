/*
 * Answers the names and references written in rule cells from the current return, and turns text
 * into the form the coded file holds. A method name goes to callMethod, whose answer keeps whether
 * the name exists apart from whether its value counts as a yes. A field reference goes through
 * inParentheses, commaParts, firstCopy and fieldText in turn. On the way out a value passes
 * upperLatin while still UTF-8, and a finished segment passes appendWindows1252; both read
 * characters through nextChar. Failures are shared through the workbook's errorno.
 */
#include "efile/core/RuleCalls.h"

#include <cstdint>

#include "efile/core/FormX12.h"
#include "efile/core/NetfileXml.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "forms/common/NamedAccessors.h"
#include "storage/WorkBook.h"

namespace ledger::rules {

namespace {

// One character of UTF-8 text at `i` (moved past it); a byte that does not
// start a well-formed character reads as U+FFFD.
char32_t nextChar(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  // The top bits of the first byte give the number of bytes that follow, -1 for a byte that cannot
  // start a character. For C3 A9 one follows: C3 & 1F is 3, and (3 << 6) | 29 is E9, "é".
  int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b;
  }
  // Only one byte is passed on a failure, so the bytes after it are still read and the callers'
  // loops move on.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

// The code points 0x80 to 0x9F of the page, which are not Latin-1's.
constexpr char32_t kHighRow[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

Called callMethod(const FormData* copy, const std::string& name, std::optional<int> arg) {
  // An X12 copy is answered here to the end: it takes no argument, and a name it lacks is not
  // tried as a named accessor. Text is asked before condition, so a name with both gives its text.
  if (const auto* x12 = dynamic_cast<const FormX12*>(copy)) {
    if (arg) return {};
    if (const auto t = x12->text(name)) return {true, !emptyValue(*t), *t};
    if (const auto c = x12->condition(name)) return {true, *c, *c ? "1" : "0"};
    return {};
  }
  if (const auto* named = dynamic_cast<const NamedAccessors*>(copy)) {
    // With an argument another name is asked: "abc" and 3 become "abc:" and 3.
    const FilingAnswer a = arg ? named->accessor(name + ":", *arg) : named->accessor(name);
    if (a.kind == FilingAnswer::Kind::Text) return {true, !emptyValue(a.text), a.text};
    if (a.kind == FilingAnswer::Kind::YesNo) return {true, a.yes, a.yes ? "1" : "0"};
  }
  return {};
}

void reportMissingMethod(const FormData* copy, const std::string& name) {
  errorMsg("Undefined method in rule file: " + name + (copy ? " on form " + copy->formName() : std::string()));
  thisWorkBook().errorno = 1;
}

std::string fieldText(const FormData* copy, const std::string& field, int decimals) {
  const FieldData* f = copy ? copy->field(field) : nullptr;
  if (!f) return "0";
  const Value v = roundValueOf(f);
  if (v.isText()) return v.text();
  return fixedText(v.num(), decimals);
}

FormData* firstCopy(const std::string& form) {
  Engine& e = engine();
  if (e.currTaxpayer < 0 || static_cast<std::size_t>(e.currTaxpayer) >= e.taxpayers.size()) return nullptr;
  FormBase* type = e.current().form(form);
  return type ? type->copy(0) : nullptr;
}

int wholeCell(const std::string& cell) { return wholeOrZero(leadingNumber(cell)); }

// An empty text gives one empty part and "a," gives two, so parts[0] can be read without a test.
std::vector<std::string> commaParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(netfile::trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::string inParentheses(const std::string& reference) {
  // In "(a,B)" the ")" is at 4, so 3 characters from position 1 give "a,B". The reference must not
  // be empty, as substr(1) would throw.
  const std::size_t close = reference.find(')');
  return reference.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

bool emptyValue(const std::string& value) {
  std::string v = value;
  // One minus is dropped, so a lone "-" is empty too, while "0.0" still counts as a value.
  if (!v.empty() && v[0] == '-') v.erase(0, 1);
  return v.empty() || v == "0" || v == "0.00" || v == "0,00";
}

void errorMsg(const std::string& text) { MsgBox(text); }

std::string upperLatin(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = nextChar(text, i);
    char32_t u = c;
    // Small letters stand 0x20 above their capitals: E9 becomes C9, written C3 89. F7 is the
    // division sign, and the capital of FF lies outside Latin-1.
    if (c >= 'a' && c <= 'z') u = c - 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) u = c - 0x20;
    else if (c == 0xFF) u = 0x178;
    else if (c == 0x161 || c == 0x153 || c == 0x17E) u = c - 1;
    // Copying the original bytes also keeps a malformed byte as it was, instead of writing U+FFFD.
    if (u == c) {
      out.append(text, start, i - start);
      continue;
    }
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

void appendWindows1252(std::string& out, const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextChar(text, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    // U+0080 to U+009F land here as well, since the page holds other characters there. U+201C is
    // at place 19 of the table and becomes byte 0x93; a 0 marks a place without a character.
    char byte = '?';
    for (int k = 0; k < 32; ++k)
      if (kHighRow[k] != 0 && kHighRow[k] == c) byte = static_cast<char>(0x80 + k);
    out += byte;
  }
}

}  // namespace ledger::rules
