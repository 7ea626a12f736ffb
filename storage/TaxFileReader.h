#pragma once
// Reading a tax file into the two returns. Opening runs in two stages: the
// whole file is parsed and checked first (layout, number of returns, form
// and field names, value sizes, separators), and only a file that passes is
// applied, after the caller has cleared the returns. A bad file therefore
// leaves the work in progress as it was.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field/Limits.h"
#include "platform/FileStamp.h"

namespace ledger {

class DeclTable;

// The names of a file's fields, kept in blocks that never move, so that
// tens of thousands of names take a few allocations.
class TaxFileNames {
 public:
  // A lasting copy of `name`, valid while the names stand.
  std::string_view keep(std::string_view name);

 private:
  static constexpr std::size_t kFirstBlock = 1024;
  static constexpr std::size_t kLargestBlock = 64 * 1024;
  static constexpr std::size_t kLongName = 256;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<std::unique_ptr<char[]>> own_;  // the long names
  std::size_t blockSize_ = 0;                 // of the last block
  std::size_t left_ = 0;                      // the room left in it
};

// A tax file as read, before anything of it reaches the returns.
struct TaxFileField {
  std::string_view name;  // kept by its file's `names` (or a text that lasts)
  // "0" entered, "1" calculated, "2" declared default: a literal (the
  // reader keeps a field of one of these alone).
  std::string_view type;
  std::string text;
  // Where the file check found the name in its form's declarations (a
  // place of the table `placeIn`), so that the copies of that form find the
  // field without looking the name up again; null when the check did not.
  mutable const DeclTable* placeIn = nullptr;
  mutable std::uint32_t place = 0;
};
struct TaxFileChild {
  int slot = 0;  // 1 "T1139", 2 "T1175", 3 "MOTOR"; other slots are passed over
  std::vector<TaxFileField> fields;
  // The calculated fields the copy showed a value in (by name, value unread).
  std::vector<std::string> workedOut;
};
struct TaxFileCopy {
  int spouseForm = 0;  // the principal's copy number (from 1) it is linked with; 0 none
  bool add4ReFile = false;
  bool spouse_add4ReFile = false;
  std::string fields4ReFile;
  std::string spouse_fields4ReFile;
  std::vector<TaxFileField> fields;
  std::vector<TaxFileChild> children;
  // The calculated fields the copy showed a value in (by name, value unread).
  std::vector<std::string> workedOut;
};
struct TaxFileForm {
  std::string name;
  std::string delFormData4ReFile;
  std::string spouse_delFormData4ReFile;
  bool inUse = true;  // false: the form held values without being in use
  std::vector<TaxFileCopy> copies;
};
struct TaxFileFlag {
  std::string name;
  bool set = false;
  bool disabled = false;
};
struct TaxFileReturn {
  std::string NetfileXML;
  std::string ReFileXML;
  std::string NetfileReceiptUnknown;
  std::string ReFileReceiptUnknown;
  std::string T1135ReceiptUnknown;
  std::vector<TaxFileFlag> flags;
  std::vector<std::string> pages;
  std::vector<TaxFileForm> forms;
};
struct TaxFile {
  std::optional<std::string> decimalSep;
  std::optional<std::string> groupSep;
  std::vector<TaxFileReturn> returns;
  // What the fields' names view: shared by every copy of the file.
  std::shared_ptr<TaxFileNames> names;
};

// Stage one: parses the file and checks it against the returns' forms.
// Changes nothing; false with the reason in `message`.
bool readTaxFile(const std::string& path, TaxFile& file, std::string& message);
// The same for a document held in memory.
bool readTaxFileFromMemory(const std::string& bytes, const std::string& name, TaxFile& file,
                           std::string& message);

// Stage two: applies a checked file to returns the caller has just cleared,
// then names the workbook after `path` and marks it saved.
void applyTaxFile(const TaxFile& file, const std::string& path);

// Opens a checked file as the program does: clears the returns, applies the
// file and then the limits held back during batch work. Every open of a
// tax file goes through here, so that none can differ from another.
void openTaxFile(const TaxFile& file, const std::string& path);

// Open: checks the whole file, then clears the returns and reads it. A file
// that fails its check, or is not this year's tax file (`openRefusal`),
// shows why and leaves everything as it was. `stamp`, when given, gets the
// stamp of the bytes read (platform/FileStamp.h).
bool loadXML(const std::string& path, FileStamp* stamp = nullptr);

}  // namespace ledger
