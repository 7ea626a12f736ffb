#pragma once
// The texts a statement files and prints for its identification and coded
// lines, one rule each for every statement form (T2125, T776, T5013, T777
// and the farm statements): whole dollars, shares, periods, the 30-character
// cut, the telephone split and the answers of a pair of yes/no boxes.

#include <string>
#include <utility>

namespace ledger::statement {

// An amount in whole dollars, rounded half away from zero ("-250").
std::string wholeDollars(double amount);
// A line the statement always files: its whole dollars, or "1" for one that
// rounds to nothing, so that it never reads as absent.
std::string filedDollars(double amount);
// A share held as a fraction (0.5 for 50 %), as `digits` digits of the whole
// (4: 5000; 6: 500000); "" for no share. A share is at most 100 %, which is
// the whole business and no partnership share: it files "" too.
std::string shareText(double fraction, int digits);
// A date from its three parts, "20190101" or, with hyphens, "2019-01-01";
// "" when a part is 0 (not entered).
std::string periodText(double year, double month, double day, bool hyphens);
// At most `n` characters (30 for names and addresses), never a part of one.
std::string cutTo(const std::string& utf8, std::size_t n = 30);
// A telephone number of ten digits as its area code and its seven digits;
// any other number (seven digits, nine) as neither, since the agency's
// record takes a whole number or none.
std::pair<std::string, std::string> telephoneParts(const std::string& number);
// The code of a pair of yes/no boxes: "1" for the first ticked, else "2" for
// the second, else "".
std::string pairCode(bool first, bool second);

}  // namespace ledger::statement
