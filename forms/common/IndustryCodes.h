#pragma once
// The code lists of the farm programs (AgriStability and AgriInvest), against
// which the harmonized statements T1273 and T1274 check the codes a farmer
// enters, with the provinces each inventory code may be used in and which
// crops are perishable; and the table of the province or territory of a
// postal code. They ship as text files in "Forms/CAIS/" of the resource
// folder ("list1.txt" to "list11.txt", "list9-masks.txt",
// "list10-masks.txt", "list9-perishable.txt", "postal.txt",
// "postal-north.txt"), read once at the engine's start-up, before any return
// is built (installLedgerCore installs the reading), and never changed after.
//
// Every file: "#" starts a comment, blank lines are passed over, the first
// line left is "count N" (how many codes, or rows, the file gives), then one
// entry a line. A code list's entry is a code, a range "a-b" (every code from
// a to b, both ends of one width, which every code keeps: "002"), "a-b even"
// or "a-b odd", or "" (the empty code). A mask file gives, in its list's
// order, each code of the list its mask: a code or a range "a-b" (the list's
// codes from a to b) and the mask. The perishable file lists codes of list 9
// as a code list does. The postal files give a first letter, or for the north
// the first three characters, and the province or territory.
//
// A file that is missing or damaged (a line that is not an entry, a range
// whose ends are reversed or of different widths, a count that is not its
// header's, a mask list out of step with its list) is reported once, in a
// message naming the file and line; then nothing is kept, and `readable()`
// says so: every lookup answers no, or "", and the statements refuse a code
// they would have looked up.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ledger {

class Industry_code {
 public:
  // Lists are numbered 1 to 20 by every caller; 12 to 20 are empty.
  static constexpr int kLists = 20;
  // The province masks (British Columbia 32 ... Yukon 1) go with list 9
  // (mask list 1) and list 10 (mask list 2).
  static constexpr int kMaskedLists[2] = {9, 10};
  static constexpr int kPerishableList = 9;

  // Whether list `list` holds `code`, compared as whole texts with case.
  bool code_found(int list, std::string_view code) const;
  // Whether list `list` holds `code` at a place whose mask in mask list
  // `maskList` shares a bit with `mask`; only list 9 with mask list 1 and
  // list 10 with mask list 2 answer.
  bool province_bit_found(int list, int maskList, std::string_view code, int mask) const;
  // Whether list 9 holds `code` as a perishable crop.
  bool perishable_found(int list, std::string_view code) const;
  // The province or territory of a postal code's first three characters
  // (lower case read as upper), or "" when none applies.
  std::string province_from_postal_code(std::string_view postal) const;
  // Whether the postal code gives exactly `province` ("" matches a code of
  // no province).
  bool postal_code_province_found(std::string_view postal, std::string_view province) const;

  // False when the files could not be read; `damage()` then says why.
  bool readable() const { return readable_; }
  const std::string& damage() const { return damage_; }

  // What a list holds, in its order, and the mask of each place.
  const std::vector<std::string>& codes(int list) const;
  int maskAt(int maskList, std::size_t place) const;

  // Reads the files of `folder` (which ends without a separator); on damage
  // the table stays empty and `damage()` names the file and line.
  static Industry_code read(const std::string& folder);

 private:
  struct Facts {
    std::uint8_t masks = 0;   // the masks of every place the code stands at
    bool perishable = false;
  };
  struct List {
    std::vector<std::string> codes;
    std::vector<std::uint8_t> masks;  // parallel to codes in lists 9 and 10
    std::unordered_map<std::string, Facts> index;
  };
  const List* list(int number) const;

  List lists_[kLists];
  std::unordered_map<char, std::string> letters_;
  std::unordered_map<std::string, std::string> north_;
  bool readable_ = false;
  std::string damage_;

  friend class IndustryCodeReader;
};

// The table the engine read at its start-up (read from the resource folder
// on first use when no start-up has read it).
const Industry_code& industry_code();

// Reads the table from "<configDir>/Forms/CAIS"; a damaged file is reported
// once with MsgBox and the table is left empty. The engine's start-up calls
// it before building the returns (installStartReader).
void readIndustryCodes(const std::string& configDir);

// The province or territory of a postal code, and whether a postal code's
// first three characters are of province `code`, by the table read above.
std::string provinceOfPostalCode(const std::string& postal);
bool postalCodeInProvince(const std::string& prefix, const std::string& code);

}  // namespace ledger
