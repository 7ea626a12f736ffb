// The tax file as the writer gives it, read without building a parser's
// nodes: plain UTF-8 markup in the program's layout. Whatever it is not
// sure of it leaves to libxml2 (see `readPlainMarkup`), so it only ever
// takes a document libxml2 takes too, and gives the visitor what libxml2's
// streaming read gives.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Utf8Text.h"
#include "engine/field/Limits.h"
#include "storage/TaxFileFormat.h"

namespace ledger {

namespace {

// ------------------------------------------------------------ the layout

// The elements of the program's document type and what each may hold.
enum Element : std::uint8_t {
  kFile,
  kReturn,
  kNetfileResults,
  kNetfileXML,
  kReFileXML,
  kNetfileReceiptUnknown,
  kReFileReceiptUnknown,
  kT1135ReceiptUnknown,
  kInterviewFlag,
  kFlag,
  kInterviewPage,
  kPage,
  kForm,
  kFormData,
  kField,
  kElements
};

enum class Holds : std::uint8_t { Elements, Text, Nothing };

struct ElementRule {
  std::string_view name;
  Holds holds;
  std::string_view required;  // an attribute it must have, or none
  std::string_view attributes[6];
};

constexpr ElementRule kRules[kElements] = {
    {"file", Holds::Elements, {}, {"decimalSep", "groupSep"}},
    {"return", Holds::Elements, {}, {}},
    {"netfileResults", Holds::Elements, {}, {}},
    {"NetfileXML", Holds::Text, {}, {}},
    {"ReFileXML", Holds::Text, {}, {}},
    {"NetfileReceiptUnknown", Holds::Text, {}, {}},
    {"ReFileReceiptUnknown", Holds::Text, {}, {}},
    {"T1135ReceiptUnknown", Holds::Text, {}, {}},
    {"interviewFlag", Holds::Elements, {}, {}},
    {"flag", Holds::Nothing, "name", {"name", "set", "disabled"}},
    {"interviewPage", Holds::Elements, {}, {}},
    {"page", Holds::Nothing, "name", {"name", "showed"}},
    {"form", Holds::Elements, "name", {"name", "delFormData4ReFile", "spouse_delFormData4ReFile", "inUse"}},
    {"formData", Holds::Elements, {}, {"index", "spouseForm", "add4ReFile", "spouse_add4ReFile", "fields4ReFile",
                                        "spouse_fields4ReFile"}},
    {"field", Holds::Text, "name", {"name", "type"}},
};

// An element's required attribute is the first it declares: the bit of
// that place says it was given.
constexpr bool requiredComesFirst() {
  for (const ElementRule& rule : kRules)
    if (!rule.required.empty() && rule.attributes[0] != rule.required) return false;
  return true;
}
static_assert(requiredComesFirst(), "an element's required attribute is the first it declares");
static_assert(kRules[kField].attributes[0] == "name" && kRules[kField].attributes[1] == "type",
              "a field's attributes stand in the order the writer writes them");

// Two names alike: the names compared here are a few bytes long, shorter
// than the call a general compare costs, so a name of four to sixteen bytes
// is compared as two words that overlap where it is shorter than both.
template <class Word>
bool sameWords(const char* a, const char* b, std::size_t n) {
  Word a0, a1, b0, b1;
  std::memcpy(&a0, a, sizeof(Word));
  std::memcpy(&b0, b, sizeof(Word));
  std::memcpy(&a1, a + n - sizeof(Word), sizeof(Word));
  std::memcpy(&b1, b + n - sizeof(Word), sizeof(Word));
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}
bool same(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8) return n <= 16 ? sameWords<std::uint64_t>(a.data(), b.data(), n) : a == b;
  if (n >= 4) return sameWords<std::uint32_t>(a.data(), b.data(), n);
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

std::optional<Element> elementNamed(std::string_view name) {
  // By length first: most elements are fields, copies and forms.
  const auto is = [&](Element e) { return same(kRules[e].name, name); };
  switch (name.size()) {
    case 4:
      if (is(kForm)) return kForm;
      if (is(kFile)) return kFile;
      if (is(kFlag)) return kFlag;
      if (is(kPage)) return kPage;
      break;
    case 5:
      if (is(kField)) return kField;
      break;
    default:
      for (int k = 0; k < kElements; ++k)
        if (is(static_cast<Element>(k))) return static_cast<Element>(k);
  }
  return std::nullopt;
}

// Where a child may stand among its parent's children: its place in the
// parent's sequence, and whether it may come again. -1: not at all.
struct Place {
  int order = -1;
  bool repeats = false;
};
Place placeOf(Element parent, Element child) {
  switch (parent) {
    case kFile:
      return child == kReturn ? Place{0, true} : Place{};
    case kReturn:
      if (child == kNetfileResults) return {0, false};
      if (child == kInterviewFlag) return {1, false};
      if (child == kInterviewPage) return {2, false};
      if (child == kForm) return {3, true};
      return {};
    case kNetfileResults:
      if (child == kNetfileXML) return {0, false};
      if (child == kReFileXML) return {1, false};
      if (child == kNetfileReceiptUnknown) return {2, false};
      if (child == kReFileReceiptUnknown) return {3, false};
      if (child == kT1135ReceiptUnknown) return {4, false};
      return {};
    case kInterviewFlag:
      return child == kFlag ? Place{0, true} : Place{};
    case kInterviewPage:
      return child == kPage ? Place{0, true} : Place{};
    case kForm:
      return child == kFormData ? Place{0, true} : Place{};
    case kFormData:
      if (child == kField) return {0, true};
      if (child == kForm) return {1, false};
      return {};
    default:
      return {};
  }
}

// ------------------------------------------------------------ characters

// Well below what libxml2 takes without its "huge" option, so that nothing
// read here is one libxml2 would refuse for its size or depth.
constexpr std::size_t kMaxPlainRun = 4u << 20;
constexpr std::size_t kMaxPlainDepth = 64;

// Each byte's classes, looked up once a byte.
enum CharClass : std::uint8_t { kSpace = 1, kNameStart = 2, kNameChar = 4 };
struct CharClasses {
  std::uint8_t of[256];
};
constexpr CharClasses charClasses() {
  CharClasses k{};
  for (int c = 0; c < 256; ++c) {
    const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    k.of[c] = static_cast<std::uint8_t>((space ? kSpace : 0) | (start ? kNameStart : 0) | (name ? kNameChar : 0));
  }
  return k;
}
constexpr CharClasses kCharClasses = charClasses();

bool isSpace(char c) { return kCharClasses.of[static_cast<unsigned char>(c)] & kSpace; }
bool isNameStart(char c) { return kCharClasses.of[static_cast<unsigned char>(c)] & kNameStart; }
bool isNameChar(char c) { return kCharClasses.of[static_cast<unsigned char>(c)] & kNameChar; }

// What a byte of character data asks of the read: nothing (it stands as it
// is), a rewrite (a reference, a line end, a blank of a value), a look at
// its sequence (past ASCII), a look at what follows (a "]" may end a
// section, which text may not hold), or the read to stop.
enum ByteKind : std::uint8_t { kStands, kRewrite, kSequence, kBracket, kRefused };
struct ByteKinds {
  ByteKind of[256];
};
constexpr ByteKinds byteKinds(bool attribute) {
  ByteKinds k{};
  for (int c = 0; c < 256; ++c) k.of[c] = c >= 0x80 ? kSequence : c < 0x20 ? kRefused : kStands;
  k.of[static_cast<unsigned char>('\t')] = attribute ? kRewrite : kStands;
  k.of[static_cast<unsigned char>('\n')] = attribute ? kRewrite : kStands;
  k.of[static_cast<unsigned char>('\r')] = kRewrite;
  k.of[static_cast<unsigned char>('&')] = kRewrite;
  k.of[static_cast<unsigned char>('<')] = kRefused;
  if (!attribute) k.of[static_cast<unsigned char>(']')] = kBracket;
  return k;
}
constexpr ByteKinds kTextBytes = byteKinds(false);
constexpr ByteKinds kValueBytes = byteKinds(true);

// Eight bytes at once: whether any of them may be other than `kStands` (a
// control byte, one past ASCII, '&' or '<', and in text ']'). It never
// misses one; a word it names is looked at byte by byte.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;
constexpr std::uint64_t zeroByte(std::uint64_t w) { return (w - kOnes) & ~w & kHighs; }
constexpr bool mayNotStand(std::uint64_t w, bool attribute) {
  const std::uint64_t controlOrHigh = ((w - kOnes * 0x20) | w) & kHighs;
  const std::uint64_t marks = zeroByte(w ^ (kOnes * '&')) | zeroByte(w ^ (kOnes * '<')) |
                              (attribute ? 0 : zeroByte(w ^ (kOnes * ']')));
  return (controlOrHigh | marks) != 0;
}
static_assert(!mayNotStand(0x2020202020202020ull, false) && !mayNotStand(0x7F7E7D7C7B7A7978ull, true));
static_assert(mayNotStand(0x2020202020202019ull, true) && mayNotStand(0x8020202020202020ull, true));
static_assert(mayNotStand(0x2026202020202020ull, true) && mayNotStand(0x202020203C202020ull, true));
static_assert(mayNotStand(0x2020205D20202020ull, false) && !mayNotStand(0x2020205D20202020ull, true));

// Every byte of a text shorter than a word in one word (some twice), the
// rest of it blanks: most amounts are looked over at once so.
std::uint64_t shortWord(std::string_view s) {
  const std::size_t n = s.size();
  if (n >= 4) {
    std::uint32_t lo, hi;
    std::memcpy(&lo, s.data(), 4);
    std::memcpy(&hi, s.data() + n - 4, 4);
    return lo | static_cast<std::uint64_t>(hi) << 32;
  }
  std::uint64_t w = kOnes * ' ';
  if (n == 0) return w;
  const auto byte = [&](std::size_t k, int at) {
    w = (w & ~(0xFFull << (8 * at))) | static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])) << (8 * at);
  };
  byte(0, 0);
  byte(n / 2, 1);
  byte(n - 1, 2);
  return w;
}

// A character XML allows, by its code point.
bool isXmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the UTF-8 sequence at s[i] when it is one character XML
// allows, else 0.
std::size_t charAt(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return isXmlChar(b0) ? 1 : 0;
  std::size_t n;
  std::uint32_t c;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, c = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  if ((n == 3 && c < 0x800) || (n == 4 && c < 0x10000)) return 0;
  return isXmlChar(c) ? n : 0;
}

// ------------------------------------------------------------ the reader

// Thrown (and caught at once) where the document holds anything this reader
// leaves to libxml2.
struct NotPlain {};

class PlainReader {
 public:
  // Without `markup`, the reader finds the document type itself and
  // refuses whatever `precheckMarkup` would.
  PlainReader(std::string_view bytes, const Markup* markup, MarkupVisitor& visitor)
      : b_(bytes), markup_(markup), visitor_(visitor) {}

  void run() {
    std::size_t i = b_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    i = declaration(i);
    if (markup_) {
      i = misc(i, markup_->doctypeBegin);
      if (i != markup_->doctypeBegin) throw NotPlain{};
      i = markup_->doctypeEnd;
    } else {
      i = misc(i, b_.size());
      if (starts(i, "<!DOCTYPE")) i = doctype(i);
    }
    // The file's own document type is put aside unread: the program's
    // stands in its place.
    i = misc(i, b_.size());
    if (i >= b_.size() || b_[i] != '<') throw NotPlain{};
    i = element(i);
    if (misc(i, b_.size()) != b_.size()) throw NotPlain{};
  }

 private:
  char at(std::size_t i) const {
    if (i >= b_.size()) throw NotPlain{};
    return b_[i];
  }
  bool starts(std::size_t i, std::string_view what) const { return b_.compare(i, what.size(), what) == 0; }
  std::size_t spaces(std::size_t i) const {
    while (i < b_.size() && isSpace(b_[i])) ++i;
    return i;
  }

  // `= "value"` at i (blanks around the sign, either quote): the value as
  // it stands, and the index past it.
  std::size_t assignment(std::size_t i, std::string_view& raw) const {
    i = spaces(i);
    if (at(i) != '=') throw NotPlain{};
    i = spaces(i + 1);
    const char quote = at(i);
    if (quote != '"' && quote != '\'') throw NotPlain{};
    const std::size_t close = b_.find(quote, i + 1);
    if (close == std::string_view::npos) throw NotPlain{};
    raw = b_.substr(i + 1, close - i - 1);
    return close + 1;
  }

  // The XML declaration, when there is one, of version 1.0 and UTF-8.
  std::size_t declaration(std::size_t i) {
    if (!starts(i, "<?xml") || i + 5 >= b_.size() || !isSpace(b_[i + 5])) return i;
    i += 5;
    std::string_view name, value;
    auto pseudo = [&](std::size_t k) {
      const std::size_t from = spaces(k);
      if (from == k) return k;
      std::size_t e = from;
      while (e < b_.size() && isNameChar(b_[e])) ++e;
      if (e == from) return k;
      name = b_.substr(from, e - from);
      return assignment(e, value);
    };
    std::size_t k = pseudo(i);
    if (k == i || name != "version" || value != "1.0") throw NotPlain{};
    std::size_t next = pseudo(k);
    if (next != k && name == "encoding") {
      auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
      if (value.size() != 5) throw NotPlain{};
      for (std::size_t n = 0; n < 5; ++n)
        if (upper(value[n]) != "UTF-8"[n]) throw NotPlain{};
      k = next;
      next = pseudo(k);
    }
    if (next != k && name == "standalone") {
      if (value != "yes" && value != "no") throw NotPlain{};
      k = next;
      next = pseudo(k);
    }
    if (next != k) throw NotPlain{};
    k = spaces(k);
    if (!starts(k, "?>")) throw NotPlain{};
    return k + 2;
  }

  // The file's own document type at i, looked over as `precheckMarkup`
  // does (no other byte the quick read takes can hold a nul); the index
  // past it.
  std::size_t doctype(std::size_t i) const {
    const DoctypeLook d = lookAtDoctype(b_, i);
    if (d.refusal != LookRefusal::None) throw NotPlain{};
    if (b_.substr(i, d.end - i).find('\0') != std::string_view::npos) throw NotPlain{};
    return d.end;
  }

  // Blanks and comments, up to `end`.
  std::size_t misc(std::size_t i, std::size_t end) {
    while (i < end) {
      if (isSpace(b_[i])) {
        ++i;
      } else if (starts(i, "<!--")) {
        i = comment(i);
      } else {
        break;
      }
    }
    return i;
  }

  std::size_t comment(std::size_t i) {
    const std::size_t from = i + 4;
    const std::size_t dashes = b_.find("--", from);
    if (dashes == std::string_view::npos || at(dashes + 1 + 1) != '>') throw NotPlain{};
    chars(b_.substr(from, dashes - from));
    return dashes + 3;
  }

  // Every character of `s` one XML allows.
  static void chars(std::string_view s) {
    for (std::size_t k = 0; k < s.size();) {
      const auto c = static_cast<unsigned char>(s[k]);
      if (c >= 0x20 && c < 0x80) {
        ++k;
        continue;
      }
      const std::size_t n = charAt(s, k);
      if (n == 0) throw NotPlain{};
      k += n;
    }
  }

  // A reference at s[k] ('&'), its text appended to `out`; the index past it.
  static std::size_t reference(std::string_view s, std::size_t k, std::string& out) {
    const std::size_t semi = s.find(';', k + 1);
    if (semi == std::string_view::npos || semi - k > 12) throw NotPlain{};
    const std::string_view ref = s.substr(k + 1, semi - k - 1);
    if (ref == "lt") {
      out += '<';
    } else if (ref == "gt") {
      out += '>';
    } else if (ref == "amp") {
      out += '&';
    } else if (ref == "quot") {
      out += '"';
    } else if (ref == "apos") {
      out += '\'';
    } else if (ref.size() >= 2 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      if (digits.empty() || digits.size() > 7) throw NotPlain{};
      std::uint32_t c = 0;
      for (const char d : digits) {
        int v;
        if (d >= '0' && d <= '9')
          v = d - '0';
        else if (hex && d >= 'a' && d <= 'f')
          v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F')
          v = d - 'A' + 10;
        else
          throw NotPlain{};
        c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
      }
      if (!isXmlChar(c)) throw NotPlain{};
      appendUtf8(out, static_cast<char32_t>(c));
    } else {
      throw NotPlain{};
    }
    return semi + 1;
  }

  // Character data as the parser gives it: references replaced, line ends
  // made "\n" (and, in an attribute's value, every blank a space). `raw` is
  // given back untouched when it holds neither.
  std::string_view decoded(std::string_view raw, bool attribute, std::string& out) {
    if (raw.size() > kMaxPlainRun) throw NotPlain{};
    const ByteKind* kinds = attribute ? kValueBytes.of : kTextBytes.of;
    // A value of one byte that stands as it is (a field's type) goes by at once.
    if (raw.size() == 1 && kinds[static_cast<unsigned char>(raw[0])] == kStands) return raw;
    bool rewrite = false;
    // Whole words of bytes that stand as they are go by at once, the tail
    // as the last word (over bytes already passed); a word that may hold
    // another goes byte by byte.
    for (std::size_t k = 0; k < raw.size();) {
      std::uint64_t w;
      if (k + 8 <= raw.size()) {
        std::memcpy(&w, raw.data() + k, 8);
        if (!mayNotStand(w, attribute)) {
          k += 8;
          continue;
        }
      } else if (raw.size() >= 8) {
        std::memcpy(&w, raw.data() + raw.size() - 8, 8);
        if (!mayNotStand(w, attribute)) break;
      } else if (!mayNotStand(shortWord(raw), attribute)) {
        break;
      }
      for (const std::size_t stop = std::min(k + 8, raw.size()); k < stop;) {
        switch (kinds[static_cast<unsigned char>(raw[k])]) {
          case kStands:
            ++k;
            break;
          case kRewrite:
            rewrite = true;
            ++k;
            break;
          case kSequence: {
            const std::size_t n = charAt(raw, k);
            if (n == 0) throw NotPlain{};
            k += n;
            break;
          }
          case kBracket:
            if (raw.compare(k, 3, "]]>") == 0) throw NotPlain{};
            ++k;
            break;
          case kRefused:
            throw NotPlain{};
        }
      }
    }
    if (!rewrite) return raw;
    out.clear();
    for (std::size_t k = 0; k < raw.size();) {
      // The bytes up to the next one rewritten go in as one run.
      std::size_t run = k;
      while (run < raw.size() && kinds[static_cast<unsigned char>(raw[run])] != kRewrite) ++run;
      out.append(raw, k, run - k);
      k = run;
      if (k == raw.size()) break;
      const char c = raw[k];
      if (c == '&') {
        k = reference(raw, k, out);
      } else if (c == '\r') {
        out += attribute ? ' ' : '\n';
        k += k + 1 < raw.size() && raw[k + 1] == '\n' ? 2 : 1;
      } else {
        out += ' ';  // a tab or line end in an attribute's value
        ++k;
      }
    }
    return out;
  }

  std::size_t name(std::size_t i) const {
    if (!isNameStart(at(i))) throw NotPlain{};
    while (i < b_.size() && isNameChar(b_[i])) ++i;
    return endOfName(i);
  }
  // The index past a name that ends before i.
  std::size_t endOfName(std::size_t i) const {
    // A prefixed or non-ASCII name is left to the parser.
    if (i < b_.size() && !isSpace(b_[i]) && b_[i] != '>' && b_[i] != '/' && b_[i] != '=') throw NotPlain{};
    return i;
  }
  // The index past `expected` when the name at i is that one (a name the
  // layout knows, so of name bytes only), else 0: what `name` finds there
  // then, without looking at each byte.
  std::size_t nameIs(std::size_t i, std::string_view expected) const {
    const std::size_t end = i + expected.size();
    if (!same(b_.substr(i, expected.size()), expected)) return 0;
    if (end < b_.size() && isNameChar(b_[end])) return 0;  // a longer name
    return endOfName(end);
  }

  struct Open {
    Element element;
    int order = -1;  // the place of its last child
    std::string_view name;
  };

  // The element whose start tag is at i, all it holds and its end tag;
  // the index past it.
  std::size_t element(std::size_t i) {
    std::vector<Open> open;
    for (;;) {
      // A start tag.
      const std::size_t nameBegin = i + 1;
      std::size_t k = name(nameBegin);
      const std::string_view tag = b_.substr(nameBegin, k - nameBegin);
      const std::optional<Element> which = elementNamed(tag);
      if (!which) throw NotPlain{};
      const ElementRule& rule = kRules[*which];
      if (open.empty()) {
        if (*which != kFile) throw NotPlain{};
      } else {
        Open& parent = open.back();
        const Place place = placeOf(parent.element, *which);
        if (place.order < 0 || place.order < parent.order || (place.order == parent.order && !place.repeats))
          throw NotPlain{};
        parent.order = place.order;
      }
      if (open.size() >= kMaxPlainDepth || ++elements_ > kMaxElements) throw NotPlain{};
      attributes_.count = 0;
      unsigned givenPlaces = 0;  // the places of the declared attributes given
      bool empty = false;
      for (;;) {
        const std::size_t before = k;
        k = spaces(k);
        const char c = at(k);
        if (c == '>') {
          ++k;
          break;
        }
        if (c == '/') {
          if (at(k + 1) != '>') throw NotPlain{};
          k += 2;
          empty = true;
          break;
        }
        if (k == before) throw NotPlain{};  // attributes stand apart
        // The name must be one the element declares: each is tried where
        // the name stands.
        std::string_view attrName;
        unsigned bit = 0;
        for (std::size_t n = 0; n < std::size(rule.attributes); ++n)
          if (const std::string_view a = rule.attributes[n]; !a.empty())
            if (const std::size_t past = nameIs(k, a)) {
              attrName = a;
              bit = 1u << n;
              k = past;
              break;
            }
        if (attrName.empty()) throw NotPlain{};
        // The declared names differ: one given twice is the same place again.
        if (givenPlaces & bit) throw NotPlain{};
        givenPlaces |= bit;
        Attributes& a = attributes_;
        std::string_view raw;
        k = assignment(k, raw);
        // A value that needs no rewriting is the file's own bytes.
        a.values[a.count] = decoded(raw, true, a.rewritten[a.count]);
        a.names[a.count++] = attrName;
      }
      if (!rule.required.empty() && !(givenPlaces & 1u)) throw NotPlain{};
      const int depth = static_cast<int>(open.size());
      if (!visitor_.start(depth, tag, attributes_, empty).empty()) throw NotPlain{};
      i = k;
      if (!empty) open.push_back({*which, -1, tag});
      // The root holds one return at least.
      if (empty && *which == kFile) throw NotPlain{};

      // What it holds, up to the next start tag or the end of an element.
      for (;;) {
        if (open.empty()) return i;
        const Open& in = open.back();
        const Holds holds = kRules[in.element].holds;
        const int textDepth = static_cast<int>(open.size());
        const std::size_t lt = b_.find('<', i);
        if (lt == std::string_view::npos) throw NotPlain{};
        if (lt > i) {
          const std::string_view raw = b_.substr(i, lt - i);
          if (holds == Holds::Nothing) throw NotPlain{};
          std::string_view given = raw;
          if (holds == Holds::Elements) {
            // Blanks only: they stand as they are but for a line end's
            // carriage return.
            if (raw.size() > kMaxPlainRun) throw NotPlain{};
            bool carriageReturn = false;
            for (const char c : raw) {
              if (!isSpace(c)) throw NotPlain{};
              carriageReturn = carriageReturn || c == '\r';
            }
            if (carriageReturn) given = decoded(raw, false, text_);
          } else {
            given = decoded(raw, false, text_);
          }
          if (!visitor_.text(textDepth, given).empty()) throw NotPlain{};
        }
        i = lt;
        const char next = i + 1 < b_.size() ? b_[i + 1] : '\0';
        if (isNameStart(next)) {
          if (holds != Holds::Elements) throw NotPlain{};
          if (in.element == kFormData)
            if (const std::size_t past = writtenField(i, open)) {
              i = past;
              continue;
            }
          break;  // the next child's start tag
        }
        if (next == '/') {
          k = nameIs(i + 2, in.name);
          if (!k) throw NotPlain{};
          k = spaces(k);
          // The blanks before its '>' count in the length the look bounds.
          if (at(k) != '>' || k - i - 2 > kMaxNameLength) throw NotPlain{};
          if (in.element == kFile && in.order < 0) throw NotPlain{};
          if (!visitor_.end(textDepth - 1, in.name).empty()) throw NotPlain{};
          open.pop_back();
          i = k + 1;
        } else if (starts(i, "<!--")) {
          if (holds == Holds::Nothing) throw NotPlain{};
          i = comment(i);
        } else if (starts(i, "<![CDATA[")) {
          if (holds != Holds::Text) throw NotPlain{};
          const std::size_t end = b_.find("]]>", i + 9);
          if (end == std::string_view::npos) throw NotPlain{};
          const std::string_view data = b_.substr(i + 9, end - i - 9);
          if (data.size() > kMaxPlainRun) throw NotPlain{};
          chars(data);
          // libxml2 gives a section's carriage returns as they stand, which
          // the quick read does not follow.
          if (data.find('\r') != std::string_view::npos) throw NotPlain{};
          if (!visitor_.text(textDepth, data).empty()) throw NotPlain{};
          i = end + 3;
        } else {
          throw NotPlain{};
        }
      }
    }
  }

  // A field at i as the writer writes it, `<field name="…" type="…">…</field>`
  // or `<field name="…" type="…"/>`, read at once: most of a file's elements
  // are, and the general way tries each of its names and attributes in turn.
  // The index past it, or 0 when it is written any other way, which the
  // general way then reads. What it takes, refuses and gives the visitor is
  // what the general way does: the same checks of its place and count, the
  // same reading of each value and of the text (`decoded`), the same calls.
  std::size_t writtenField(std::size_t i, std::vector<Open>& open) {
    static constexpr std::string_view kStart = "<field name=\"";
    static constexpr std::string_view kType = "\" type=\"";
    static constexpr std::string_view kEnd = "</field>";
    Open& parent = open.back();
    // After a child form the general way refuses it.
    if (parent.order > 0 || !same(b_.substr(i, kStart.size()), kStart)) return 0;
    const std::size_t nameBegin = i + kStart.size();
    const std::size_t nameEnd = b_.find('"', nameBegin);
    if (nameEnd == std::string_view::npos || !same(b_.substr(nameEnd, kType.size()), kType)) return 0;
    const std::size_t typeBegin = nameEnd + kType.size();
    const std::size_t typeEnd = b_.find('"', typeBegin);
    if (typeEnd == std::string_view::npos) return 0;
    std::size_t k = typeEnd + 1;
    bool empty = false;
    std::size_t textEnd = k;
    if (k + 1 < b_.size() && b_[k] == '/' && b_[k + 1] == '>') {
      empty = true;
      k += 2;
    } else if (k < b_.size() && b_[k] == '>') {
      textEnd = b_.find('<', ++k);
      if (textEnd == std::string_view::npos || !same(b_.substr(textEnd, kEnd.size()), kEnd)) return 0;
    } else {
      return 0;
    }
    parent.order = 0;
    if (open.size() >= kMaxPlainDepth || ++elements_ > kMaxElements) throw NotPlain{};
    Attributes& a = attributes_;
    a.count = 2;
    a.names[0] = kRules[kField].attributes[0];
    a.names[1] = kRules[kField].attributes[1];
    a.values[0] = decoded(b_.substr(nameBegin, nameEnd - nameBegin), true, a.rewritten[0]);
    a.values[1] = decoded(b_.substr(typeBegin, typeEnd - typeBegin), true, a.rewritten[1]);
    const std::string_view text = textEnd > k ? decoded(b_.substr(k, textEnd - k), false, text_) : std::string_view();
    const std::string_view tag = b_.substr(i + 1, kRules[kField].name.size());
    if (!visitor_.field(static_cast<int>(open.size()), {tag, a, a.values[0], a.values[1], text, empty}).empty())
      throw NotPlain{};
    return empty ? k : textEnd + kEnd.size();
  }

  std::string_view b_;
  const Markup* markup_;
  MarkupVisitor& visitor_;
  std::size_t elements_ = 0;
  // The attributes of the start tag being read: the file's bytes, or the
  // rewritten text of a value that needed it.
  struct Attributes final : MarkupVisitor::Attribute {
    std::optional<std::string_view> operator()(std::string_view wanted) const override {
      for (std::size_t n = 0; n < count; ++n)
        if (same(names[n], wanted)) return values[n];
      return std::nullopt;
    }
    std::size_t count = 0;
    std::string_view names[6];
    std::string_view values[6];
    std::string rewritten[6];  // the values that needed rewriting
  };
  Attributes attributes_;
  std::string text_;
};

}  // namespace

bool readPlainMarkup(std::string_view bytes, const Markup& markup, MarkupVisitor& visitor) {
  try {
    PlainReader(bytes, &markup, visitor).run();
    return true;
  } catch (const NotPlain&) {
    return false;
  }
}

bool readPlainMarkup(std::string_view bytes, MarkupVisitor& visitor) {
  try {
    PlainReader(bytes, nullptr, visitor).run();
    return true;
  } catch (const NotPlain&) {
    return false;
  }
}

}  // namespace ledger
