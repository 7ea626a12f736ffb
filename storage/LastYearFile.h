#pragma once
// Last year's tax file (".X18"), open for one carry-forward. It is parsed the
// way a tax file is (no network, no entities, no outside document type, the
// program's own document type, the same size and shape limits) and then read
// through lookups by return, form, copy and field, each numbered from 1 by
// position in the file; names are only compared, never put into a query. Its forms and fields bear last year's names; the kind
// of a value (whether its separators are converted) is taken from this
// year's forms of the return being edited. A file's numbers are read with
// its own separators, the program's when it names none; reading one
// changes nothing of how any other file is read.

#include <libxml/tree.h>

#include <map>
#include <unordered_map>
#include <vector>

#include <string>

#include "storage/TaxFileFormat.h"

namespace ledger {

// A field of one copy of last year's file as the carry reads it. A field
// written more than once in the copy has no one value: `text` is then "",
// and `first` and `second` hold its first two texts to name it with.
struct LastYearText {
  std::string text;
  bool held = false;   // the copy holds the field
  bool twice = false;  // the copy holds it more than once
  std::string first, second;
  // Why the number cannot be read as the file writes it ("" when it can): it
  // holds one of the program's separators that is none of the file's.
  std::string refusal;
};

class LastYearFile {
 public:
  LastYearFile() = default;
  ~LastYearFile() { cleanupXpath(); }
  LastYearFile(const LastYearFile&) = delete;
  LastYearFile& operator=(const LastYearFile&) = delete;

  // Parses and checks the file. False with the reason in `message`; nothing
  // is kept then.
  bool createXpathFromFile(const std::string& path, std::string& message);
  // Releases the document. Never touches the XML library's global state, so
  // nothing else that is parsing at the time is disturbed.
  void cleanupXpath();
  bool isOpen() const { return doc_ != nullptr; }

  int returnCount() const { return returns_; }

  // A field as it was shown last year. The kind of the value is that of
  // `thisField` (or of `field` when none is given) on `thisForm` (or on
  // `form` when none is given) in copy 0 of the return being edited; a line
  // name ("line150") is money whatever this year's forms hold. Numbers are
  // converted to the program's separators.
  LastYearText xmlField(const std::string& field, const std::string& form, int copy, int ret,
                     const std::string& thisForm = {}, const std::string& thisField = {});
  // Its text alone: "" when the file holds no such field, or holds it twice.
  std::string xmlFieldValue(const std::string& field, const std::string& form, int copy, int ret,
                            const std::string& thisForm = {}, const std::string& thisField = {});
  // A field of the child copy that stands in place `slot` (from 1: 1 the
  // reconciliation, 2 the capital cost, 3 the motor vehicle form) of a copy,
  // read as `xmlField` reads its parent's, its kind that of `thisField` (or
  // `field`) on `thisForm`; not held when the copy has no such child.
  LastYearText xmlChildField(const std::string& field, const std::string& form, int copy, int slot, int ret,
                          const std::string& thisForm, const std::string& thisField = {});
  std::string xmlChildFieldValue(const std::string& field, const std::string& form, int copy, int slot, int ret,
                                 const std::string& thisForm, const std::string& thisField = {});
  // Whether that copy holds a child copy in place `slot`.
  bool xmlHasChild(const std::string& form, int copy, int slot, int ret);
  // The number of copies of a form in a return; 0 when it holds none.
  int xmlFormDataCount(const std::string& form, int ret);

 private:
  std::string checkShape();
  // Copy `copy` (from 1) of a form in a return; none when the file holds no such copy.
  const xmlNode* copyNode(const std::string& form, int copy, int ret) const;
  // The child copy in place `slot` of a copy; none when it has none.
  static const xmlNode* childNode(const xmlNode* copy, int slot);
  // A field of one copy, separators converted by this year's kind of
  // `thisField` on `thisForm`.
  LastYearText shownText(const xmlNode* copy, const std::string& field, const std::string& thisForm,
                      const std::string& thisField);
  // The first field of a name in a copy and, when the name stands again, the
  // second.
  struct FieldNodes {
    const xmlNode* first = nullptr;
    const xmlNode* second = nullptr;
  };
  // The fields of one copy by name, made the first time the copy is read.
  const std::unordered_map<std::string, FieldNodes>& fieldsOf(const xmlNode* copy);

  XmlDocPtr doc_;
  // The copies of each form, by return (from 0) and form name, in file order:
  // found once, so that a carry-forward of thousands of copies reads each
  // field without walking the file again.
  std::vector<std::map<std::string, std::vector<const xmlNode*>, std::less<>>> copies_;
  std::unordered_map<const xmlNode*, std::unordered_map<std::string, FieldNodes>> fields_;
  int returns_ = 0;
  // The file's own separators: those its root names, the program's where it
  // names none. Never those of a file read before.
  TaxFileSeparators seps_;
};

// A number of last year's file (`text` as `xmlFieldValue` gives it), read
// the way this year's entry of an amount (`kMoney`, to the nearest cent, one
// "$" first or last left out), a number (`kNumber`) or a percentage
// (`kPercent`, one "%" last left out, the number of per cent) is read: the
// whole text, never the number at its start, and a sign anywhere else is no
// number. When the entry check of that kind refuses the text
// (a negative one too, unless `mayBeNegative`), `refusal` holds its message
// ("Amount must be a number.") and `value` is 0. An empty text is 0.
// `entry` is the text read, without the blanks around it and its sign: what
// this year's field takes.
struct FileNumber {
  double value = 0;
  std::string refusal;
  std::string entry;
};
FileNumber readNumber(const std::string& text, int kind, bool mayBeNegative);
// A line name of last year's return: "line" followed by a number
// ("line101", "line484_485").
bool isLine(const std::string& name);

}  // namespace ledger
