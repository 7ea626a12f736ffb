#pragma once
// PDF417 encoder of the printed return's 2D barcodes (ISO/IEC 15438).
//
// The agency's scanners read the return's data from these symbols, so the
// encoder is kept to one narrow, fully checked road: byte compaction only,
// a fixed number of data columns, Reed-Solomon error correction and, for a
// text printed over two symbols, a Macro PDF417 control block that lets a
// reader join them. The symbol is drawn as SVG <line> elements; the print
// page puts svgString() into its <svg> placeholder.
//
// A text that cannot be encoded exactly (a character above code 255, a
// text too long for one symbol, a Macro setting out of range) gives no
// symbol at all and a message saying why: a symbol that scans as something
// else than the return is worse than none.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ledger {

// Why a symbol could not be built.
enum class PDF417Error {
  None,
  CharacterAboveByte,  // a character whose code is above 255
  InvalidText,         // the text is not valid UTF-8
  TooLong,             // more than 90 rows or 928 codewords needed
  MacroSetting,        // segment index or file identifier out of range
};

struct PDF417Result {
  bool ok = true;
  PDF417Error error = PDF417Error::None;
  std::string message;
};

// The codewords of one symbol, row by row (rows × columns of them).
struct PDF417Codewords {
  PDF417Result result;
  int rows = 0;
  int columns = 0;
  std::vector<int> codewords;
};

// Number of error-correction codewords of a level (0 to 8): 2^(level + 1).
int pdf417ErrorCodewordCount(int level);

// Reed-Solomon generator coefficients of a level, lowest power first
// (level 0: 27, 917). Worked out once from the generator polynomial
// (x - 3)(x - 3^2)...(x - 3^k) over GF(929); an unknown level gives level 0.
const std::vector<int>& pdf417Coefficients(int level);

// The error-correction codewords of the first dataCount codewords, in the
// order they follow the data.
std::vector<int> genEC(const std::vector<int>& codewords, int dataCount, int level);

// A decimal digit text as base-900 codewords, most significant first, after
// putting "1" in front of the digits (so that leading zeros survive).
std::vector<int> toBase900(const std::string& digits);

// The eight bar and space widths of a 17-module pattern, bar first.
std::array<int, 8> toXSecuence(std::uint32_t pattern);

// The bytes a text is encoded as: each character of the UTF-8 text gives
// one byte, its code; a character above 255 or malformed UTF-8 is refused.
PDF417Result pdf417TextBytes(const std::string& text, std::vector<std::uint8_t>& bytes);

class PDF417 {
 public:
  PDF417();

  // ---- Settings the caller sets before each paint.
  std::string m_code = "PDF417 Test";  // UTF-8 text to encode
  int m_PDFMacroSegment = -1;          // Macro segment index; -1: no control block
  // Segment count of a split text; the callers pass -1. The optional Macro
  // fields (segment count, file name, ...) are not written into the symbol.
  int m_PDFMacroSegmentCount = 0;
  bool m_PDFMacroLastSegment = false;  // this symbol ends the file (922)
  std::vector<int> m_PDFMacroFileId;   // file identifier, one codeword each
  std::string canvasName;              // id of the placeholder's parent, for the caller

  // ---- Settings that keep their construction values in this program.
  int m_PDFColumns = 14;  // data columns; outside 1 to 30 taken as 1
  int m_pdfRows = 0;      // least number of rows
  int m_pdfMaxRows = 0;   // most rows (0: no limit but 928 codewords; above 90 taken as 90)
  int m_barWidth = 1;     // width of one module, in SVG user units
  int m_barHeight = 3;    // height of one row (0 is taken as 6 when painting)
  int m_leftMargin = 10;
  int m_topMargin = 10;

  // Error-correction level 0 to 8; another value leaves the level as it was.
  void setPdfECLevel(int level);
  int ecLevel() const { return m_PDFECLevel; }

  // Builds the symbol for the current settings into svgString(). On failure
  // svgString() is empty (nothing is drawn) and the result says why.
  PDF417Result UserControl_Paint();
  // Empties the drawing.
  void UserControl_Cls();

  // ---- What the last paint made.
  const std::string& svgString() const { return svgString_; }
  int runtimeRows() const { return m_runtimeRows; }
  const std::vector<std::uint8_t>& codeBinary() const { return m_codeBinary; }
  const std::vector<int>& codewords() const { return codewords_; }

  // ---- Inner steps, public for the tests.
  // The Macro PDF417 control block of the current Macro settings (empty
  // when m_PDFMacroSegment is -1).
  PDF417Result macroControlBlock(std::vector<int>& block) const;
  // The complete codeword list (data, padding, control block, error
  // correction) of a symbol with the given bytes and columns.
  PDF417Codewords PDF417_compact_binary(const std::vector<std::uint8_t>& bytes,
                                        const std::vector<int>& macro, int columns) const;

 private:
  PDF417Result paintBarCode();
  void paintCharWithHeight(std::uint32_t pattern, int& x, int y, int height);
  void addBarWithHeight(bool bar, int modules, int& x, int y, int height);
  void UserControl_Line(int x1, int y1, int x2, int y2, bool bar, int height);

  int m_PDFECLevel = 4;
  int m_runtimeRows = 0;
  std::vector<std::uint8_t> m_codeBinary;
  std::vector<int> codewords_;
  std::string svgString_;
};

}  // namespace ledger
