#pragma once
// What a print run prints: the review question before it starts, the
// barcode gate, and the two page lists of the WorkBook (the return for
// mailing and every form in use), each entry a form copy and the print
// page that shows it.

#include <array>
#include <string>

namespace ledger {

// The 2D barcode texts of the printed return: three pairs (pair 0 the
// return, pair 1 the statements), index pair * 2 + symbol, with the flag
// that a pair's text was split over its two symbols.
struct Barcodes {
  std::array<std::string, 6> text{};
  std::array<bool, 6> split{};
  // Why the return's own barcode is not printed, as the paper says it in its
  // place ("" when it is printed).
  std::string withheld;
};
Barcodes& barcodes();

// Why the current return may not carry its barcode, in the words its paper
// prints ("" when it may): not reviewed since its last change, its review
// left with open items, or a date of entry into Canada.
std::string barcodeWithheld();

// Builds the six texts from the templates of `helpDir` (split flags cleared
// first), or, when `withheld` gives a reason, empties them all and keeps the
// reason. A return's text too long for its symbols is withheld too.
void buildBarcodes(const std::string& withheld, const std::string& helpDir);

// Asks, when the current return was not reviewed since its last change or
// its review was left with open items, whether to print anyway. `barcodes`
// says whether the run prints 2D barcodes (the wording names them). True
// when the run may start.
bool checkReviewed(bool barcodes);

// The barcodes of a run: built, or withheld for the reason
// `barcodeWithheld` gives (a newcomer is told so at once).
void barcodeGate(const std::string& helpDir);

// The page list of the return printed for mailing into the WorkBook's
// formCol and printFileCol; writes the condensed T1 pages first (into
// `condensedDir`, from the templates of `formsDir` and `helpDir`). A return
// printed without its barcode prints the schedules and forms it would carry.
// Neither list holds a form waiting for its first use (not in use).
void print4CRA(const std::string& formsDir, const std::string& helpDir,
               const std::string& condensedDir);
// The page list of every form in use.
void printAll(const std::string& helpDir);

}  // namespace ledger
