#pragma once
// The texts of the 2D barcodes printed on the return for mailing: the
// return's own (a head from the line template "2D" and one record per
// filled line of the filing-code tables) and those of up to two marked
// statements (a head from "<form>.2D" and the statement's own coded
// lines). Each is framed by a 4-digit length and "-EOD" and goes into its
// pair of barcode texts, split over two linked symbols when it is long.

#include <optional>
#include <string>

#include "base/Utf8Text.h"

namespace ledger {

class FormData;

inline constexpr int MAXBARCODELENGTH = 840;     // longest text in one symbol
inline constexpr int BARCODELENGTHLIMIT = 1337;  // longest text printed at all

// The methods of the template variables form that a template's kind "2"
// lines name; nullopt for a name it does not have (the value is then empty).
struct BarcodeVariables {
  virtual ~BarcodeVariables() = default;
  virtual std::optional<std::string> call(const std::string& name) const { return {}; }
};
BarcodeVariables*& barcodeVariables();

// The return's text into barcode slots 0 and 1, from the template "2D" of
// `helpDir` and the tables "Field" and "Sfield".
void generate_2D(const std::string& helpDir);
// The statement texts into slots 2 and 3.
void run_generate_SFD_2D(const std::string& helpDir);
// The text of statement copy `copy`, number n (0 or 1): the symbols it takes
// (1, 2 when split, 0 when too long).
int generate_2D_SFD(FormData& copy, int n, const std::string& helpDir);

}  // namespace ledger
