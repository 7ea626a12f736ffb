// The look over a document's markup before any parser builds it. It must
// read the bytes as libxml2 will: where the two could see a tag in
// different places, an element's attributes could reach the parser
// uncounted. So it takes only UTF-8 (the one encoding in which it and the
// parser see the same bytes), and it tells comments, processing
// instructions, sections, quoted strings and the declarations of a document
// type apart as XML does. Markup after which it cannot be sure the parser
// reads on from the same place it refuses: the parser refuses nearly all of
// it too (a '<' in a notation's literal aside), and the program writes none
// of it, nor any encoding but UTF-8.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/field/Limits.h"
#include "storage/TaxFileFormat.h"

namespace ledger {

namespace {

// What ends a run of a tag's bytes, looked up once a byte: a blank, and
// (for a name) '/' or '>', and (for an attribute's name) '='; a name ends
// at a byte no name holds ('<', a quote) too, and the tag is then refused.
enum TagByte : std::uint8_t { kBlank = 1, kEndsName = 2, kEndsAttributeName = 4, kNoName = 8 };
struct TagBytes {
  std::uint8_t of[256];
};
constexpr TagBytes tagBytes() {
  TagBytes t{};
  for (const char c : {' ', '\t', '\n', '\r'}) t.of[static_cast<unsigned char>(c)] = kBlank | kEndsName | kEndsAttributeName;
  for (const char c : {'/', '>'}) t.of[static_cast<unsigned char>(c)] = kEndsName | kEndsAttributeName;
  for (const char c : {'<', '"', '\''}) t.of[static_cast<unsigned char>(c)] = kEndsName | kEndsAttributeName | kNoName;
  t.of[static_cast<unsigned char>('=')] = kEndsAttributeName;
  return t;
}
constexpr TagBytes kTagBytes = tagBytes();
bool is(char c, TagByte kind) { return kTagBytes.of[static_cast<unsigned char>(c)] & kind; }
bool isSpace(char c) { return is(c, kBlank); }

constexpr std::size_t npos = std::string_view::npos;

bool startsAt(std::string_view b, std::size_t i, std::string_view what) { return b.compare(i, what.size(), what) == 0; }

std::size_t blanks(std::string_view b, std::size_t i) {
  while (i < b.size() && isSpace(b[i])) ++i;
  return i;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// A refusal and where it stands, or the index past what was read.
struct Step {
  std::size_t next = npos;
  LookRefusal refusal = LookRefusal::None;
  std::string reason;
  bool ok() const { return refusal == LookRefusal::None; }
};
Step to(std::size_t next) { return {next, LookRefusal::None, {}}; }
Step refused(LookRefusal kind, std::string why) { return {npos, kind, std::move(why)}; }
Step notXml(std::string why) { return refused(LookRefusal::NotXml, std::move(why)); }

// The encoding the parser would read the bytes in when it is not UTF-8, as
// libxml2 tells it from a byte-order mark or the first four bytes.
std::string_view encodingOfFirstBytes(std::string_view b) {
  using namespace std::string_view_literals;
  auto starts = [&b](std::string_view p) { return b.substr(0, p.size()) == p; };
  for (const std::string_view p : {"\x00\x00\xFE\xFF"sv, "\xFF\xFE\x00\x00"sv, "\x00\x00\x00\x3C"sv, "\x3C\x00\x00\x00"sv,
                                   "\x00\x00\x3C\x00"sv, "\x00\x3C\x00\x00"sv})
    if (starts(p)) return "UTF-32";
  for (const std::string_view p : {"\xFE\xFF"sv, "\xFF\xFE"sv, "\x00\x3C\x00\x3F"sv, "\x3C\x00\x3F\x00"sv})
    if (starts(p)) return "UTF-16";
  if (starts("\x4C\x6F\xA7\x94"sv)) return "EBCDIC";
  return {};
}

Step encodingRefusal(std::string_view name) {
  return refused(LookRefusal::Encoding, "The file is written in " + readableName(name) +
                                            "; the program reads only files written in UTF-8.");
}

// The XML declaration at i when there is one (the parser takes one only at
// the very start): version, then optionally encoding and standalone, each
// `name = "value"`; an encoding other than UTF-8 is refused, as is a
// declaration of any other shape (the parser would still follow its
// encoding).
Step declaration(std::string_view b, std::size_t i) {
  if (!startsAt(b, i, "<?xml") || i + 5 >= b.size() || !isSpace(b[i + 5])) return to(i);
  const Step malformed = notXml("The XML declaration of the file is not well-formed.");
  std::size_t k = i + 5;
  const char* expected[] = {"version", "encoding", "standalone"};
  std::size_t next = 0;
  for (;;) {
    const std::size_t from = blanks(b, k);
    if (startsAt(b, from, "?>")) return to(from + 2);
    if (from == k || from >= b.size()) return malformed;
    std::size_t e = from;
    while (e < b.size() && b[e] >= 'a' && b[e] <= 'z') ++e;
    const std::string_view name = b.substr(from, e - from);
    while (next < 3 && name != expected[next]) {
      if (next == 0) return malformed;  // the version comes first
      ++next;
    }
    if (next == 3) return malformed;
    e = blanks(b, e);
    if (e >= b.size() || b[e] != '=') return malformed;
    e = blanks(b, e + 1);
    if (e >= b.size() || (b[e] != '"' && b[e] != '\'')) return malformed;
    const std::size_t close = b.find(b[e], e + 1);
    if (close == npos) return malformed;
    const std::string_view value = b.substr(e + 1, close - e - 1);
    if (value.empty() || value.find_first_of("<>?") != npos) return malformed;
    if (next == 1 && !sameLetters(value, "UTF-8") && !sameLetters(value, "UTF8")) return encodingRefusal(value);
    if (next == 2 && value != "yes" && value != "no") return malformed;
    ++next;
    k = close + 1;
  }
}

// A comment at i ("<!--"): it ends at the first "--", which must be
// followed by '>'.
Step comment(std::string_view b, std::size_t i) {
  const std::size_t dashes = b.find("--", i + 4);
  if (dashes == npos) return notXml("The file ends inside a comment.");
  if (dashes + 2 >= b.size() || b[dashes + 2] != '>') return notXml("A comment of the file holds \"--\".");
  return to(dashes + 3);
}

// A processing instruction at i ("<?"), up to its "?>". The declaration has
// its place at the start; a second one anywhere else is refused, as the
// parser refuses it.
Step instruction(std::string_view b, std::size_t i) {
  std::size_t e = i + 2;
  while (e < b.size() && !isSpace(b[e]) && b[e] != '?') ++e;
  if (sameLetters(b.substr(i + 2, e - i - 2), "xml")) return notXml("The XML declaration is in the wrong place.");
  const std::size_t end = b.find("?>", e);
  if (end == npos) return notXml("The file ends inside markup.");
  return to(end + 2);
}

// An element, attribute list or notation declaration at i, whose keyword
// is `keyword` long: up to its '>', with quoted strings where the
// declaration may hold them. No '<' stands in one, nor a reference to a
// parameter entity.
// `literals` counts the quoted strings read.
Step declarationInSubset(std::string_view b, std::size_t i, std::size_t keyword, bool quotes,
                         std::size_t& literals) {
  const Step unclosed = notXml("The document type declaration is not closed.");
  const Step malformed = notXml("A declaration of the file's document type is not well-formed.");
  for (std::size_t k = i + keyword; k < b.size(); ++k) {
    const char c = b[k];
    if (c == '>') return to(k + 1);
    if (c == '%') return refused(LookRefusal::DocumentType, kUsesEntities);
    if (c == '<' || c == ']') return malformed;
    if (c == '"' || c == '\'') {
      if (!quotes) return malformed;
      const std::size_t close = b.find(c, k + 1);
      if (close == npos) return unclosed;
      if (std::memchr(b.data() + k + 1, '<', close - k - 1)) return malformed;
      ++literals;
      k = close;
    }
  }
  return unclosed;
}

// The internal subset from i (past its '['), up to and past its ']'.
Step internalSubset(std::string_view b, std::size_t i) {
  // Each quoted string of an attribute-list declaration is a default value,
  // which the parser adds to every start tag of its element, checking it
  // against those already there: defaults count as attributes, or they
  // would bring back what the limit on an element's attributes keeps out.
  std::size_t defaults = 0;
  std::size_t otherLiterals = 0;
  for (;;) {
    i = blanks(b, i);
    if (i >= b.size()) return notXml("The document type declaration is not closed.");
    Step step;
    if (b[i] == ']') {
      return to(i + 1);
    } else if (startsAt(b, i, "<!--")) {
      step = comment(b, i);
    } else if (startsAt(b, i, "<?")) {
      step = instruction(b, i);
    } else if (startsAt(b, i, "<!ENTITY")) {
      return refused(LookRefusal::DocumentType, kDeclaresEntities);
    } else if (startsAt(b, i, "<!ELEMENT")) {
      step = declarationInSubset(b, i, 9, false, otherLiterals);
    } else if (startsAt(b, i, "<!ATTLIST")) {
      step = declarationInSubset(b, i, 9, true, defaults);
      if (step.ok() && defaults > kMaxAttributesPerElement)
        return refused(LookRefusal::Layout, "The file's document type gives default values to more than " +
                                                std::to_string(kMaxAttributesPerElement) +
                                                " attributes.");
    } else if (startsAt(b, i, "<!NOTATION")) {
      step = declarationInSubset(b, i, 10, true, otherLiterals);
    } else if (b[i] == '%') {
      return refused(LookRefusal::DocumentType, kUsesEntities);
    } else {
      return notXml("The file's document type holds markup a document type never has.");
    }
    if (!step.ok()) return step;
    i = step.next;
  }
}

}  // namespace

DoctypeLook lookAtDoctype(std::string_view b, std::size_t begin) {
  // "<!DOCTYPE" blank name (blank outside identifier)? blank? ("[" subset "]" blank?)? ">"
  DoctypeLook d;
  auto refuse = [&d](Step s) {
    d.refusal = s.refusal;
    d.reason = std::move(s.reason);
    return std::move(d);
  };
  const Step malformed = notXml("The document type declaration of the file is not well-formed.");
  const Step unclosed = notXml("The document type declaration is not closed.");
  std::size_t k = begin + 9;
  if (k >= b.size()) return refuse(unclosed);
  if (!isSpace(b[k])) return refuse(malformed);
  k = blanks(b, k);
  const std::size_t name = k;
  while (k < b.size() && !isSpace(b[k]) && b[k] != '[' && b[k] != '>') {
    if (is(b[k], kNoName) || b[k] == '%') return refuse(malformed);
    ++k;
  }
  if (k == name) return refuse(k >= b.size() ? unclosed : malformed);
  k = blanks(b, k);
  if (startsAt(b, k, "SYSTEM") || startsAt(b, k, "PUBLIC")) return refuse(refused(LookRefusal::DocumentType, kOutsideDocumentType));
  if (k < b.size() && b[k] == '[') {
    const Step subset = internalSubset(b, k + 1);
    if (!subset.ok()) return refuse(subset);
    k = blanks(b, subset.next);
  }
  if (k >= b.size()) return refuse(unclosed);
  if (b[k] != '>') return refuse(malformed);
  d.end = k + 1;
  return d;
}

namespace {

class MarkupScan {
 public:
  MarkupScan(std::string_view b, Markup& m) : b_(b), m_(m) {}

  // "" when fine; else the reason, with `kind` telling its kind.
  std::string run() {
    if (const std::string_view other = encodingOfFirstBytes(b_); !other.empty()) return take(encodingRefusal(other));
    if (b_.find('\0') != std::string_view::npos) return form("The file is not an XML document.");
    std::size_t i = b_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const Step declared = declaration(b_, i);
    if (!declared.ok()) return take(declared);
    i = declared.next;
    bool rootSeen = false;
    bool placed = false;
    while ((i = b_.find('<', i)) != std::string_view::npos) {
      // Most markup is a start tag: what follows the '<' tells it.
      const char next = i + 1 < b_.size() ? b_[i + 1] : '\0';
      if (next != '!' && next != '?' && next != '/') {
        if (!rootSeen && !placed) {
          m_.doctypeBegin = m_.doctypeEnd = i;
          placed = true;
        }
        if (!rootSeen) {
          std::size_t k = i + 1;
          while (k < b_.size() && k - i <= kMaxNameLength && !isSpace(b_[k]) && b_[k] != '/' && b_[k] != '>') ++k;
          m_.rootName = std::string(b_.substr(i + 1, k - i - 1));
        }
        rootSeen = true;
        if (++elements_ > kMaxElements) return layout("The file holds more elements than a tax file can.");
        std::string why = startTag(i);
        if (!why.empty()) return why;
        continue;
      }
      Step step;
      if (next == '/') {
        step = endTag(i);
      } else if (starts(i, "<!--")) {
        step = comment(b_, i);
      } else if (starts(i, "<![CDATA[")) {
        const std::size_t end = b_.find("]]>", i + 9);
        step = end == npos ? notXml("The file ends inside markup.") : to(end + 3);
      } else if (starts(i, "<?")) {
        step = instruction(b_, i);
      } else if (starts(i, "<!DOCTYPE")) {
        if (rootSeen || placed) return form("The document type is declared in the wrong place.");
        DoctypeLook d = lookAtDoctype(b_, i);
        if (d.refusal != LookRefusal::None) return take(refused(d.refusal, std::move(d.reason)));
        const std::string_view decl = b_.substr(i, d.end - i);
        m_.doctypeBegin = i;
        m_.doctypeEnd = d.end;
        m_.doctypeLineBreaks = static_cast<std::size_t>(std::count(decl.begin(), decl.end(), '\n'));
        placed = true;
        step = to(d.end);
      } else {
        return form("The file holds markup a tax file never has.");
      }
      if (!step.ok()) return take(step);
      i = step.next;
    }
    if (!rootSeen) return form("The file is not an XML document.");
    return {};
  }

  LookRefusal kind = LookRefusal::None;

 private:
  bool starts(std::size_t i, std::string_view what) const { return startsAt(b_, i, what); }
  std::string take(Step s) {
    kind = s.refusal;
    return std::move(s.reason);
  }
  std::string form(std::string why) {
    kind = LookRefusal::NotXml;
    return why;
  }
  std::string layout(std::string why) {
    kind = LookRefusal::Layout;
    return why;
  }
  static std::string longName() {
    return "A name in the file is longer than " + std::to_string(kMaxNameLength) + " characters.";
  }

  // An end tag at i: its name, blanks, '>' and nothing else (the parser
  // would go on reading after anything else, as content).
  Step endTag(std::size_t i) const {
    std::size_t k = i + 2;
    while (k < b_.size() && !is(b_[k], kEndsName)) ++k;
    const bool named = k > i + 2;
    k = blanks(b_, k);
    if (k - i - 2 > kMaxNameLength) return refused(LookRefusal::Layout, longName());
    if (k >= b_.size()) return notXml("The file ends inside a tag.");
    if (!named) return notXml("An end tag of the file is not well-formed.");
    if (b_[k] != '>') return notXml("An end tag of the file is not well-formed.");
    return to(k + 1);
  }

  // A start tag at i: its name, then each attribute name and quoted value.
  std::string startTag(std::size_t& i) {
    std::size_t k = i + 1;
    const std::size_t nameBegin = k;
    while (k < b_.size() && !is(b_[k], kEndsName)) ++k;
    if (k - nameBegin > kMaxNameLength) return layout(longName());
    if (k < b_.size() && is(b_[k], kNoName)) return form("A tag of the file is not well-formed.");
    std::size_t attributes = 0;
    for (;;) {
      while (k < b_.size() && isSpace(b_[k])) ++k;
      if (k >= b_.size()) return form("The file ends inside a tag.");
      if (b_[k] == '>') break;
      if (b_[k] == '/') {
        if (k + 1 >= b_.size() || b_[k + 1] != '>') return form("A tag of the file is not well-formed.");
        ++k;
        break;
      }
      const std::size_t attrBegin = k;
      while (k < b_.size() && !is(b_[k], kEndsAttributeName)) ++k;
      if (k - attrBegin > kMaxNameLength) return layout(longName());
      if (k < b_.size() && is(b_[k], kNoName)) return form("A tag of the file is not well-formed.");
      while (k < b_.size() && isSpace(b_[k])) ++k;
      if (k >= b_.size() || b_[k] != '=') return form("An attribute in the file has no value.");
      ++k;
      while (k < b_.size() && isSpace(b_[k])) ++k;
      if (k >= b_.size() || (b_[k] != '"' && b_[k] != '\'')) return form("An attribute value is not quoted.");
      const std::size_t close = b_.find(b_[k], k + 1);
      if (close == std::string_view::npos) return form("The file ends inside a tag.");
      // The parser stops a value at a '<' and reads on from there.
      if (std::memchr(b_.data() + k + 1, '<', close - k - 1)) return form("An attribute value of the file holds \"<\".");
      k = close + 1;
      if (++attributes > kMaxAttributesPerElement)
        return layout("An element of the file has more than " + std::to_string(kMaxAttributesPerElement) +
                      " attributes.");
    }
    i = k + 1;
    return {};
  }

  std::string_view b_;
  Markup& m_;
  std::size_t elements_ = 0;
};

}  // namespace

std::string precheckMarkup(std::string_view bytes, Markup& markup, LookRefusal& kind) {
  MarkupScan scan(bytes, markup);
  std::string why = scan.run();
  kind = scan.kind;
  return why;
}

std::string precheckMarkup(std::string_view bytes, Markup& markup, bool& parseFailure) {
  LookRefusal kind = LookRefusal::None;
  std::string why = precheckMarkup(bytes, markup, kind);
  // A file in another encoding is no tax file the program can parse.
  parseFailure = kind == LookRefusal::NotXml || kind == LookRefusal::Encoding;
  return why;
}

}  // namespace ledger
