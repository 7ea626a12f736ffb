/*
 * Turns a text into a PDF417 symbol drawn as SVG lines. A paint clears the old drawing, builds the
 * Macro control block, converts the UTF-8 text to bytes, packs both into a full codeword list with
 * padding and error correction, and then draws row by row. Each step returns a PDF417Result, and
 * the first failure ends the paint before anything is drawn. The codeword list must fill rows
 * times columns exactly, because the drawing loop indexes it by row and column without further
 * checks. The pattern table is looked up by row cluster (row modulo 3) and codeword.
 */
#include "print/pdf417/PDF417.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "print/pdf417/PDF417Patterns.h"

namespace ledger {

namespace {

constexpr int kModulus = 929;
// One less than the modulus: a Reed-Solomon code over GF(929) has no room for a longer block.
constexpr int kMaxCodewords = 928;
constexpr int kMaxRows = 90;
constexpr int kMaxColumns = 30;
constexpr int kMaxLevel = 8;

// Codewords with a meaning of their own in the data.
constexpr int kPad = 900;
constexpr int kByteLatch = 901;      // byte compaction, count not a multiple of 6
constexpr int kByteLatch6 = 924;     // byte compaction, count a multiple of 6
constexpr int kMacroBegin = 928;     // begins the Macro PDF417 control block
constexpr int kMacroTerminator = 922;

constexpr int kMaxMacroSegment = 99999;  // the segment index is five digits

// Start pattern: widths 8,1,1,1,1,1,1,3. The stop pattern has a ninth
// element (widths 7,1,1,3,1,1,1,2,1, 18 modules) and is followed by three
// white modules that close the row.
constexpr std::uint32_t kStartPattern = 0x1fea8;
constexpr std::array<int, 9> kStopWidths = {7, 1, 1, 3, 1, 1, 1, 2, 1};
constexpr int kStopTrailingSpace = 3;

// Messages are cut at 255 characters. The arguments go straight to snprintf, so their types must
// match the format exactly.
std::string format(const char* fmt, auto... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, fmt, args...);
  return buffer;
}

PDF417Result failure(PDF417Error error, std::string message) {
  return PDF417Result{false, error, std::move(message)};
}

std::vector<int> generatorCoefficients(int level) {
  // g(x) = (x - 3)(x - 3^2)...(x - 3^k), multiplied out one factor at a
  // time; c[j] is the coefficient of x^j, the leading 1 left out at the end.
  const int k = pdf417ErrorCodewordCount(level);
  std::vector<int> c(k + 1, 0);
  c[0] = 1;
  int root = 1;
  for (int i = 1; i <= k; ++i) {
    root = root * 3 % kModulus;
    const int minusRoot = kModulus - root;
    // Runs downwards because c[j] needs the c[j - 1] of the previous round. At level 0 the roots
    // are 3 and 9: after the first factor c is 926, 1, after the second 27, 917, 1.
    for (int j = i; j >= 1; --j) {
      c[j] = (c[j - 1] + c[j] * minusRoot) % kModulus;
    }
    c[0] = c[0] * minusRoot % kModulus;
  }
  c.pop_back();
  return c;
}

}  // namespace

int pdf417ErrorCodewordCount(int level) {
  if (level < 0 || level > kMaxLevel) level = 0;
  return 2 << level;
}

const std::vector<int>& pdf417Coefficients(int level) {
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::array<std::vector<int>, kMaxLevel + 1> tables = [] {
    std::array<std::vector<int>, kMaxLevel + 1> t;
    for (int l = 0; l <= kMaxLevel; ++l) t[l] = generatorCoefficients(l);
    return t;
  }();
  if (level < 0 || level > kMaxLevel) level = 0;
  return tables[level];
}

// ec holds the lowest power first, the result the highest first, and each value is negated modulo
// 929 so that data and correction together divide by g(x). Example at level 0: the single codeword
// 1 leaves ec at 902, 12 and gives 917, 27, the generator's own coefficients. dataCount must not
// exceed the size of codewords.
std::vector<int> genEC(const std::vector<int>& codewords, int dataCount, int level) {
  // The remainder of the data polynomial times x^k divided by g(x), worked
  // out as the standard's shift register does it.
  const std::vector<int>& a = pdf417Coefficients(level);
  const int k = static_cast<int>(a.size());
  std::vector<int> ec(k, 0);
  for (int i = 0; i < dataCount; ++i) {
    const int t1 = (codewords[i] + ec[k - 1]) % kModulus;
    for (int j = k - 1; j >= 1; --j) {
      // A modulus is added before subtracting, since % on a negative number would give a negative
      // codeword.
      ec[j] = (ec[j - 1] + kModulus - t1 * a[j] % kModulus) % kModulus;
    }
    ec[0] = (kModulus - t1 * a[0] % kModulus) % kModulus;
  }
  std::vector<int> out(k);
  for (int j = 0; j < k; ++j) {
    const int v = ec[k - 1 - j];
    out[j] = v == 0 ? 0 : kModulus - v;
  }
  return out;
}

std::vector<int> toBase900(const std::string& digits) {
  // Long division of the decimal number "1" + digits by 900, repeated.
  std::vector<int> number;
  number.push_back(1);
  for (char d : digits) number.push_back(d - '0');
  std::vector<int> out;
  // Each round yields the next remainder, least significant first, hence the insertion at the
  // front. Dropping the quotient's leading zeros makes the number shrink and the loop end. "00000"
  // is read as 100000 and gives 111, 100. The input must be digits; nothing checks it.
  while (!(number.size() == 1 && number[0] == 0)) {
    std::vector<int> quotient;
    int remainder = 0;
    for (int d : number) {
      remainder = remainder * 10 + d;
      const int q = remainder / 900;
      remainder %= 900;
      if (!quotient.empty() || q != 0) quotient.push_back(q);
    }
    out.insert(out.begin(), remainder);
    number = quotient.empty() ? std::vector<int>{0} : quotient;
  }
  return out;
}

std::array<int, 8> toXSecuence(std::uint32_t pattern) {
  std::array<int, 8> widths{};
  int element = 0;
  bool previous = true;  // a pattern starts with a bar
  for (int bit = 16; bit >= 0; --bit) {
    const bool module = (pattern >> bit) & 1u;
    if (module != previous) {
      ++element;
      previous = module;
    }
    // A pattern with more than eight elements would write past the array without this test; its
    // extra modules are left out.
    if (element < 8) ++widths[element];
  }
  return widths;
}

PDF417Result pdf417TextBytes(const std::string& text, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  bytes.reserve(text.size());
  std::size_t character = 0;
  for (std::size_t i = 0; i < text.size(); ++character) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
      code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      code = lead & 0x07u;
    }
    bool valid = length > 0 && i + length <= text.size();
    for (int j = 1; valid && j < length; ++j) {
      const auto next = static_cast<unsigned char>(text[i + j]);
      valid = (next & 0xc0u) == 0x80u;
      code = (code << 6) | (next & 0x3fu);
    }
    // Overlong forms, surrogates and codes beyond Unicode are malformed.
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (code < kLeast[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)) {
      valid = false;
    }
    if (!valid) {
      // Clearing here keeps a caller from finding the bytes of the part before the error.
      bytes.clear();
      return failure(PDF417Error::InvalidText,
                     format("The barcode text is not valid UTF-8 (byte %zu).", i + 1));
    }
    if (code > 0xff) {
      bytes.clear();
      return failure(PDF417Error::CharacterAboveByte,
                     format("The barcode text holds the character U+%04X (character %zu), which "
                            "the barcode cannot carry: only character codes 0 to 255 can be "
                            "printed in it.",
                            static_cast<unsigned>(code), character + 1));
    }
    bytes.push_back(static_cast<std::uint8_t>(code));
    i += length;
  }
  return {};
}

PDF417::PDF417() = default;

void PDF417::setPdfECLevel(int level) {
  if (level >= 0 && level <= kMaxLevel) m_PDFECLevel = level;
}

void PDF417::UserControl_Cls() { svgString_.clear(); }

PDF417Result PDF417::UserControl_Paint() { return paintBarCode(); }

PDF417Result PDF417::macroControlBlock(std::vector<int>& block) const {
  block.clear();
  if (m_PDFMacroSegment < 0) return {};
  if (m_PDFMacroSegment > kMaxMacroSegment) {
    return failure(PDF417Error::MacroSetting,
                   format("The barcode segment number %d is above %d.", m_PDFMacroSegment,
                          kMaxMacroSegment));
  }
  // Codewords from 900 up have meanings of their own, so an identifier in that range would be read
  // as a command. The checks come before the first push, so a refused setting leaves the block
  // empty.
  for (int id : m_PDFMacroFileId) {
    if (id < 0 || id >= kPad) {
      return failure(PDF417Error::MacroSetting,
                     format("The barcode file identifier %d is not between 0 and 899.", id));
    }
  }
  block.push_back(kMacroBegin);
  // Five digits with "1" in front lie between 100000 and 199999, so the index takes exactly two
  // codewords: segment 1 gives 111, 101.
  for (int cw : toBase900(format("%05d", m_PDFMacroSegment))) block.push_back(cw);
  block.insert(block.end(), m_PDFMacroFileId.begin(), m_PDFMacroFileId.end());
  if (m_PDFMacroLastSegment) block.push_back(kMacroTerminator);
  return {};
}

PDF417Codewords PDF417::PDF417_compact_binary(const std::vector<std::uint8_t>& bytes,
                                              const std::vector<int>& macro, int columns) const {
  PDF417Codewords symbol;
  const int n = static_cast<int>(bytes.size());
  const int m = static_cast<int>(macro.size());
  const int ecCount = pdf417ErrorCodewordCount(m_PDFECLevel);
  const int k = (columns < 1 || columns > kMaxColumns) ? 1 : columns;
  const auto tooLong = [&] {
    symbol.result = failure(PDF417Error::TooLong,
                            format("The barcode text (%d characters) is too long for one PDF417 "
                                   "symbol of %d columns.",
                                   n, k));
    symbol.codewords.clear();
    return symbol;
  };

  int cap = kMaxCodewords;
  if (m_pdfMaxRows > 0) cap = k * (m_pdfMaxRows > kMaxRows ? kMaxRows : m_pdfMaxRows);

  // Descriptor and latch, five codewords per six bytes, one per byte left
  // over; the estimate counts the remainder bytes a little generously.
  long estimate = 5L * n / 6 + 2 + n % 6 + ecCount + m;
  if (estimate > cap) estimate = cap;
  int rows = static_cast<int>((estimate + k - 1) / k);
  if (rows < 3) rows = 3;
  if (rows > kMaxRows) return tooLong();
  if (rows < m_pdfRows) rows = m_pdfRows;
  // A raised least row count must stay a readable symbol too.
  if (rows > kMaxRows) return tooLong();

  const int total = rows * k;
  // What is left for descriptor, latch, data and padding: 126 - 32 = 94 in the example. The total
  // is checked again since rounding up to whole rows can pass the limit: at 14 columns 66 rows
  // make 924 codewords, while 67 make 938 and are refused.
  const int capacity = total - ecCount - m;
  if (capacity < 2 || total > kMaxCodewords) return tooLong();

  std::vector<int>& cw = symbol.codewords;
  cw.assign(total, 0);
  cw[1] = kByteLatch;
  int pos = 2;
  int i = 0;
  // Six bytes are a 48-bit number, which fits in five base-900 digits because 256^6 is less than
  // 900^5. The remainders come out lowest first and are therefore written from the fifth place
  // back.
  while (n - i >= 6 && capacity >= pos + 5) {
    std::uint64_t value = 0;
    for (int j = 0; j < 6; ++j) value = (value << 8) | bytes[i + j];
    for (int j = 4; j >= 0; --j) {
      cw[pos + j] = static_cast<int>(value % 900);
      value /= 900;
    }
    pos += 5;
    i += 6;
    cw[1] = kByteLatch6;
  }
  // Left-over bytes take one codeword each, and the latch has to change with them, as 924 promises
  // a multiple of six. In the example 16 groups fill up to position 82, 4 bytes reach 86 and 8
  // pads reach 94.
  if (i < n && pos < capacity) {
    cw[1] = kByteLatch;
    while (i < n && pos < capacity) cw[pos++] = bytes[i++];
  }
  // A byte that does not fit is never dropped: the symbol would scan as a
  // shorter text.
  if (i < n) return tooLong();
  while (pos < capacity) cw[pos++] = kPad;
  for (int c : macro) cw[pos++] = c;
  // The descriptor counts itself, the latch, data, padding and control block, but not the error
  // correction. It must be set before genEC, which covers it as the first codeword.
  cw[0] = pos;

  const std::vector<int> ec = genEC(cw, pos, m_PDFECLevel);
  for (int c : ec) cw[pos++] = c;

  symbol.rows = rows;
  symbol.columns = k;
  return symbol;
}

PDF417Result PDF417::paintBarCode() {
  // The old drawing, codewords and row count go before any check, so a failed paint cannot leave
  // the previous symbol in place.
  UserControl_Cls();
  codewords_.clear();
  m_runtimeRows = 0;
  const int height = m_barHeight == 0 ? 6 : m_barHeight;

  std::vector<int> macro;
  PDF417Result result = macroControlBlock(macro);
  if (!result.ok) return result;
  result = pdf417TextBytes(m_code, m_codeBinary);
  if (!result.ok) return result;

  PDF417Codewords symbol = PDF417_compact_binary(m_codeBinary, macro, m_PDFColumns);
  if (!symbol.result.ok) return symbol.result;
  m_runtimeRows = symbol.rows;
  codewords_ = std::move(symbol.codewords);

  const int rows = symbol.rows;
  const int k = symbol.columns;
  const int level = m_PDFECLevel;
  // Row indicators: the three values that tell a reader the row count, the
  // column count and the error-correction level, rotated through the clusters.
  const int rowsValue = (rows - 1) / 3;
  // Rows can be recovered from the two values: 9 rows at level 4 give 8 / 3 = 2 here above and 12
  // + 2 = 14, and 3 * 2 + 2 + 1 is 9 again. All three values stay below 30, the step of base, so
  // with at most 90 rows an indicator never exceeds 899.
  const int levelValue = 3 * level + (rows - 1) % 3;
  const int columnsValue = k - 1;

  // Just a size hint that saves reallocations; the string still grows if the drawing is longer.
  svgString_.reserve(static_cast<std::size_t>(rows) * (k + 4) * 8 * 80);
  for (int row = 0; row < rows; ++row) {
    const int cluster = row % 3;
    const int base = 30 * (row / 3);
    int left = 0;
    int right = 0;
    // With 9 rows, 14 columns and level 4, row 4 is in cluster 1 with base 30, so its left
    // indicator is 30 + 14 = 44 and its right one 30 + 2 = 32.
    switch (cluster) {
      case 0:
        left = base + rowsValue;
        right = base + columnsValue;
        break;
      case 1:
        left = base + levelValue;
        right = base + rowsValue;
        break;
      default:
        left = base + columnsValue;
        right = base + levelValue;
        break;
    }
    const auto& patterns = kPDF417Patterns[cluster];
    int x = m_leftMargin;
    // SVG centres a stroke on its line, so y is the middle of the row. Stepping by exactly the
    // stroke width makes rows touch without gap or overlap.
    const int y = m_topMargin + row * height;
    paintCharWithHeight(kStartPattern, x, y, height);
    paintCharWithHeight(patterns[left], x, y, height);
    for (int column = 0; column < k; ++column) {
      paintCharWithHeight(patterns[codewords_[row * k + column]], x, y, height);
    }
    paintCharWithHeight(patterns[right], x, y, height);
    // The stop pattern has nine elements and 18 modules, which toXSecuence cannot hold, so it is
    // drawn from its widths. At 14 columns a row is 17 * 17 + 18 + 3 = 310 modules wide.
    for (std::size_t e = 0; e < kStopWidths.size(); ++e) {
      addBarWithHeight(e % 2 == 0, kStopWidths[e], x, y, height);
    }
    addBarWithHeight(false, kStopTrailingSpace, x, y, height);
  }
  return {};
}

void PDF417::paintCharWithHeight(std::uint32_t pattern, int& x, int y, int height) {
  const std::array<int, 8> widths = toXSecuence(pattern);
  for (int e = 0; e < 8; ++e) addBarWithHeight(e % 2 == 0, widths[e], x, y, height);
}

// x is passed by reference and moves on by the drawn width, so the calls within a row must come in
// left-to-right order. Spaces are drawn too, as white lines.
void PDF417::addBarWithHeight(bool bar, int modules, int& x, int y, int height) {
  const int width = modules * m_barWidth;
  UserControl_Line(x, y, x + width, y, bar, height);
  x += width;
}

void PDF417::UserControl_Line(int x1, int y1, int x2, int y2, bool bar, int height) {
  // <line x1="%d" y1="%d" x2="%d" y2="%d" style="stroke:%s;stroke-width:%d;" />,
  // written piecewise: a symbol has thousands of these.
  const auto number = [this](int value) {
    // Sixteen characters hold any 32-bit int with its sign, so the to_chars error code is not
    // looked at.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    svgString_.append(digits, end);
  };
  svgString_ += "<line x1=\"";
  number(x1);
  svgString_ += "\" y1=\"";
  number(y1);
  svgString_ += "\" x2=\"";
  number(x2);
  svgString_ += "\" y2=\"";
  number(y2);
  svgString_ += bar ? "\" style=\"stroke:rgb(0,0,0);stroke-width:"
                    : "\" style=\"stroke:rgb(255,255,255);stroke-width:";
  number(height);
  svgString_ += ";\" />";
}

}  // namespace ledger
