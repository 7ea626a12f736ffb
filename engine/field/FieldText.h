#pragma once
// A stored text of a field (its `value` or its `dispValue`), read like the
// std::string it stands for. A calculation stores hundreds of amounts per
// entry and almost none of their texts is read before the next entry writes
// them again, so the text of a calculated amount is kept as what it is made
// from (the count of units of its last decimal, and for a display the type,
// decimals and separators in force at the store) and written on the first
// read, to exactly the bytes the store would have written.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ledger {

class FieldData;

class FieldText {
 public:
  FieldText() = default;
  // A literal text, as where one stands in for a field's text ("f ? f->value : \"\"").
  FieldText(const char* text) { assign(std::string_view(text ? text : "")); }
  FieldText(const FieldText& other) {
    keepAs(other);
    if (other.text_) text_ = new std::string(*other.text_);
  }
  ~FieldText() {
    if (!shared_) delete text_;
  }
  // Storing a text over another is a plain store of its bytes.
  FieldText& operator=(const FieldText& other) {
    if (this != &other) assign(other.str());
    return *this;
  }
  FieldText& operator=(const std::string& text) { return assign(text); }
  FieldText& operator=(std::string&& text) {
    pending_ = 0;
    held_ = 0;
    drop();
    if (text_)
      *text_ = std::move(text);
    else
      text_ = new std::string(std::move(text));
    return *this;
  }
  FieldText& operator=(std::string_view text) { return assign(text); }
  FieldText& operator=(const char* text) { return assign(std::string_view(text)); }

  // The text, written first if it is still kept as an amount.
  const std::string& str() const {
    if (pending_) make();
    return text_ ? *text_ : noText();
  }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }

  // The text to change in place; it is a plain text from then on.
  std::string& edit() {
    if (pending_) make();
    held_ = 0;
    if (shared_) {
      shared_ = 0;
      text_ = new std::string(*text_);
    }
    if (!text_) text_ = new std::string;
    return *text_;
  }
  void clear() {
    pending_ = 0;
    held_ = 0;
    drop();
    if (text_) text_->clear();
  }
  FieldText& operator+=(std::string_view more) {
    edit() += more;
    return *this;
  }
  FieldText& operator+=(char c) {
    edit() += c;
    return *this;
  }

  // Most fields hold no text: these answer without reaching the shared empty text.
  bool empty() const {
    if (pending_) make();
    return !text_ || text_->empty();
  }
  std::size_t size() const {
    if (pending_) make();
    return text_ ? text_->size() : 0;
  }
  std::size_t length() const { return str().size(); }
  const char* data() const { return str().data(); }
  const char* c_str() const { return str().c_str(); }
  char operator[](std::size_t at) const { return str()[at]; }
  char front() const { return str().front(); }
  char back() const { return str().back(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  std::size_t find(char c, std::size_t from = 0) const { return str().find(c, from); }
  std::size_t find(std::string_view s, std::size_t from = 0) const { return str().find(s, from); }
  std::size_t rfind(char c, std::size_t from = std::string::npos) const { return str().rfind(c, from); }
  std::size_t find_first_of(std::string_view s, std::size_t from = 0) const { return str().find_first_of(s, from); }
  std::size_t find_first_not_of(std::string_view s, std::size_t from = 0) const {
    return str().find_first_not_of(s, from);
  }
  std::string substr(std::size_t from, std::size_t n = std::string::npos) const { return str().substr(from, n); }
  int compare(std::string_view s) const { return std::string_view(str()).compare(s); }
  bool starts_with(std::string_view s) const { return std::string_view(str()).starts_with(s); }
  bool ends_with(std::string_view s) const { return std::string_view(str()).ends_with(s); }

  friend bool operator==(const FieldText& a, const FieldText& b) { return a.str() == b.str(); }
  friend bool operator==(const FieldText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const FieldText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const FieldText& a, const char* b) { return a.str() == b; }
  friend bool operator<(const FieldText& a, const FieldText& b) { return a.str() < b.str(); }
  friend bool operator<(const FieldText& a, const std::string& b) { return a.str() < b; }
  friend bool operator<(const std::string& a, const FieldText& b) { return a < b.str(); }
  friend std::string operator+(const FieldText& a, const FieldText& b) { return a.str() + b.str(); }
  friend std::string operator+(const FieldText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const std::string& a, const FieldText& b) { return a + b.str(); }
  friend std::string operator+(const FieldText& a, const char* b) { return a.str() + b; }
  friend std::string operator+(const char* a, const FieldText& b) { return a + b.str(); }
  friend std::string operator+(const FieldText& a, char b) { return a.str() + b; }
  friend std::string operator+(char a, const FieldText& b) { return a + b.str(); }
  friend std::string operator+(std::string&& a, const FieldText& b) { return std::move(a) + b.str(); }
  friend std::ostream& operator<<(std::ostream& out, const FieldText& t);

 private:
  friend class FieldData;

  // The text to write anew: what it held is not made first.
  std::string& overwrite() {
    pending_ = 0;
    held_ = 0;
    drop();
    if (!text_) text_ = new std::string;
    return *text_;
  }
  // Most fields of a return hold no text at all: an empty text takes no
  // room beyond the pointer.
  static const std::string& noText();
  // Reads `kept`, which outlives every field and never changes, until a write.
  void share(const std::string& kept) {
    if (!shared_) delete text_;
    text_ = const_cast<std::string*>(&kept);
    shared_ = 1;
    pending_ = 0;
  }
  // Lets go of a shared text before a write that replaces it whole.
  void drop() {
    if (shared_) {
      shared_ = 0;
      text_ = nullptr;
    }
  }
  FieldText& assign(std::string_view text) {
    pending_ = 0;
    held_ = 0;
    drop();
    if (text_)
      text_->assign(text.data(), text.size());
    else if (!text.empty())
      text_ = new std::string(text);
    return *this;
  }
  // Keeps the text as the count of units of an amount stored with
  // `decimals` decimals ("%.*f" of it); a display also keeps how the field
  // showed it at the store.
  void keepAmount(std::uint64_t units, bool negative, int decimals) { keep(units, negative, decimals, false); }
  void keepDisplay(std::uint64_t units, bool negative, int decimals, int type, int subType, int fieldDec,
                   char group, char decimal) {
    keep(units, negative, decimals, true);
    type_ = static_cast<std::int8_t>(type);
    subType_ = static_cast<std::int8_t>(subType);
    fieldDec_ = static_cast<std::int8_t>(fieldDec);
    group_ = group;
    decimal_ = decimal;
  }
  // Every mark of the byte set at once (a shared text let go of first):
  // one store of the byte where each mark written apart would read it again.
  void keep(std::uint64_t units, bool negative, int decimals, bool shown) {
    if (shared_) text_ = nullptr;  // the text will be written into a buffer of its own
    units_ = units;
    pending_ = 1;
    negative_ = negative;
    held_ = 1;
    shown_ = shown;
    shared_ = 0;
    unused_ = 0;
    decimals_ = static_cast<std::int8_t>(decimals);
  }
  // What the kept amount's text is (the whole text the store would make).
  void makeInto(std::string& out) const;
  void make() const;
  // Back exactly as a copy had it, kept amount and all.
  void restore(const FieldText& copy) {
    if (copy.text_)
      edit() = *copy.text_;
    else
      clear();
    keepAs(copy);
  }
  // What the copy keeps of its amount, and whether its text is still to be written.
  void keepAs(const FieldText& copy) {
    units_ = copy.units_;
    pending_ = copy.pending_;
    negative_ = copy.negative_;
    held_ = copy.held_;
    shown_ = copy.shown_;
    decimals_ = copy.decimals_;
    type_ = copy.type_;
    subType_ = copy.subType_;
    fieldDec_ = copy.fieldDec_;
    group_ = copy.group_;
    decimal_ = copy.decimal_;
  }

  // The kept amount: its count of units of the last of decimals_ decimals.
  // It stays after the text is written, to tell a store of the same text.
  // (What a store reads and writes comes first, the text after it.)
  std::uint64_t units_ = 0;
  mutable std::uint8_t pending_ : 1 = 0;  // text_ is still to be written
  std::uint8_t negative_ : 1 = 0;
  // Nothing but the store of this amount has touched the text since.
  std::uint8_t held_ : 1 = 0;
  std::uint8_t shown_ : 1 = 0;  // a display (type_ and what follows are set)
  // The byte's other bits, written with the marks so that a new text is made
  // with whole stores (no read of memory not yet in the cache).
  // text_ is a text the process keeps and never changes (a declared
  // default's store, made once for every field of its shape): it is read
  // in place, and any write first gives the field a text of its own.
  std::uint8_t shared_ : 1 = 0;
  std::uint8_t unused_ : 3 = 0;
  std::int8_t decimals_ = -1;
  std::int8_t type_ = 0;
  std::int8_t subType_ = 0;
  std::int8_t fieldDec_ = 0;
  char group_ = 0;
  char decimal_ = 0;
  mutable std::string* text_ = nullptr;  // nullptr: no text
};

// A field's texts and what its last store left beside them, in a record of
// their own: most fields of a started return have never been stored, and
// hold none of it until their first store.
struct FieldTexts {
  FieldText value;      // cleaned text of the last store
  FieldText dispValue;  // what the page shows and the tax file keeps
  // numValue as the last recorded store left it (an amount's by
  // storeAmount, or a text's that the field keeps as its value), while both
  // texts still hold that store's (their `held_`): a store of the same text
  // again is then known to change nothing.
  double storedNum = 0;
  double roundValue = 0;  // the rounded money amount the filing writers read
};
// What a field that has never been stored holds: empty texts and zeros.
extern const FieldTexts kNoFieldTexts;

// What an amount stored in a numeric field sets: `num` and `round` as
// parsing its text sets numValue and roundValue (a percentage keeps round).
void amountNumbers(int type, int fieldDec, double amount, double& num, double& round);
// The same for the amount a count of units of the last of `decimals`
// decimals reads as.
void keptNumbers(int type, int fieldDec, std::uint64_t units, bool negative, int decimals, double& num,
                 double& round);
// The display of those numbers in the type, before a zero blanks it.
void amountDisplay(std::string& out, int type, int subType, int fieldDec, double num, double round, char group,
                   char decimal);

}  // namespace ledger
