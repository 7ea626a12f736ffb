#pragma once
// One field of one form copy: its type, its stored text, its numbers and the
// text the form page shows. Storing a value parses it by type, formats its
// display and passes a change on to every declared dependant at once: the
// stores, the passing on and the calculations are the cascade's, defined in
// engine/cascade/FieldStore.cpp.

#include <cstdint>
#include <string>

#include "engine/field/FieldDecl.h"
#include "engine/field/FieldHeld.h"
#include "engine/field/FieldShow.h"
#include "engine/field/FieldText.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/SrcFields.h"
#include "engine/field/Value.h"

namespace ledger {

struct Engine;
class FormData;
class MethodTable;

class FieldData {
  friend class FormData;  // a copy restarts its fields' count of tables seen

 public:
  // A field of no declaration (no name), as tests and probes make them.
  FieldData() : FieldData(undeclaredField()) {}
  // A field of a form copy; the declaration outlives it.
  explicit FieldData(const FieldDecl& decl) : FieldData(decl, *decl.show) {}
  // The same, with the declaration's page view given (`*decl.show`).
  FieldData(const FieldDecl& decl, const FieldShow& declaredView)
      : fieldName(decl.name), label(decl.label()), show(declaredView) {}
  ~FieldData() {
    show.~ShownAs();
    if (texts_ != &kNoFieldTexts) delete texts_;
  }
  FieldData(const FieldData&) = delete;
  FieldData& operator=(const FieldData&) = delete;

  // The members are ordered by use: what a cascade reads on every field it
  // reaches (its copy, its links, its method, its type and number, then its
  // texts' record) stands together at the front, in as few cache lines as
  // it fits, and what pages and files read comes last. Nothing is lost to
  // padding. (A couple's file holds tens of thousands of fields.)
  FormData* parent = nullptr;
  // Dependants; shared by the copies of a form type, or the field's own,
  // which its copy holds (FormData::ownRecord).
  SrcFields* calculation = nullptr;

 private:
  // The calculation method's entry in its copy's table; nullptr: the table
  // has none. Found again when the copy's table is another than the one it
  // was found in (`methodGen_` against the copy's count of tables seen).
  const void* method_ = nullptr;

 public:
  double numValue = 0;
  // The small codes take two bytes each (a couple's file holds tens of
  // thousands of fields); they read as the ints they stand for.
  std::int16_t fieldType = kText;
  std::int16_t fieldSubType = 0;
  std::int16_t fieldDec = 0;
  std::int16_t valueType = 0;  // 2: declared with a default value
  std::int16_t pageNum = 0;

 private:
  std::uint16_t methodGen_ = 0;  // the copy's table count when the method was found
  // The row a chart method is called with (two digits at most); -1: the
  // method was found for a field not in a chart (what inChart was then).
  std::int8_t chartRow_ = 0;

 public:
  bool inChart = false;
  bool noAutoClear = false;
  bool spouse_field = false;
  FieldSources calculationLocal;  // own sources

 private:
  // The texts and the rounded amount, made with the field's first store
  // (most fields of a started return are never stored). Until then the
  // field reads the one shared record of empty texts and zeros
  // (kNoFieldTexts), so a read takes no test.
  const FieldTexts* texts_ = &kNoFieldTexts;

 public:
  // What the form type declared, shared by every copy: read as members.
  // The name is the declaration's own, its first member: the declaration
  // is found from it.
  const std::string& fieldName;
  // The form's wording for the line, for pages and review texts: the
  // declared one unless the form words this copy's field itself.
  DeclText label;
  // How the page shows it (the page generator reads it; a form may change
  // it), and the help page's anchor, given to the fields that have one:
  // read from one word, the declared view's address until a form gives the
  // field a view or an anchor of its own.
  union {
    ShownAs show;
    HelpPage helpFile;
  };

  // The cleaned text of the last store.
  const FieldText& value() const { return texts_->value; }
  // What the page shows and the tax file keeps.
  const FieldText& dispValue() const { return texts_->dispValue; }
  // The rounded money amount the filing writers read.
  double roundValue() const { return texts_->roundValue; }
  // The texts and the rounded amount to write, made on the first write
  // (the shared record is never written).
  FieldTexts& texts() {
    if (texts_ == &kNoFieldTexts) [[unlikely]]
      texts_ = new FieldTexts;
    return const_cast<FieldTexts&>(*texts_);
  }
  // Whether the field has its texts' record (it has been written).
  bool hasTexts() const { return texts_ != &kNoFieldTexts; }

  const FieldDecl& declaration() const { return *reinterpret_cast<const FieldDecl*>(&fieldName); }
  // The declared default, when valueType is 2.
  const std::string_view& defaultValue() const { return declaration().defaultValue(); }

  // Parse and display by type, then propagate a change.
  void setFieldValue(const std::string& text);
  // Stores the declared default, as setFieldValue(defaultValue()) does, on a
  // field just made from its declaration: what a default makes of a field of
  // one type, sub-type and decimals under the separators in force is worked
  // out once for the process and copied.
  // `kept` is the declaration's default (`defaultValue()`), given by
  // whoever knows it without reading the declaration.
  void storeDeclaredDefault(const std::string_view& kept);
  // Stores the text of an amount with `decimals` decimals ("%f", "%.0f",
  // "%.2f"), the way a calculation stores its result. Storing again the
  // amount whose text the field already holds changes nothing, and makes
  // no text.
  void storeAmount(double amount, int decimals);

  // What a field holds (its text, display and numbers), kept aside to be put
  // back exactly.
  using Held = FieldHeld;
  Held held() const { return {value(), dispValue(), numValue, roundValue()}; }
  // Puts back what a field held, or a text parsed by type, passing nothing on:
  // a form that takes no part in its return is restored so when a file opens.
  void putBack(const Held& h);
  void putBackText(const std::string& text);

  // The value calculations and access functions read: the number for the
  // numeric types, the text otherwise (and for percentage-scaled money).
  Value fieldValue() const;
  // What the filing and barcode writers read: the rounded money amount.
  Value fieldRoundValue() const;
  const std::string& fieldDispValue() const { return dispValue(); }

  // "#,##0" with `dec` decimals, "," grouping and "." decimals.
  static std::string formatNumber(double number, int dec);

  // Ordering by "FORM+field", for sorted field lists.
  bool compare(const FieldData& other) const;
  std::string key() const;  // "FORM+field"

  // Runs the entry check of this field on engine().validValue.
  bool validate();

  // Recalculates this field by its calculation method.
  void calculate();
  // Whether the copy class has a calculation method for this field: a field
  // another calculation writes through its own store (a slip row a trigger
  // rebuilds) has sources but none.
  bool hasCalculation();
  // Runs the chart method `stem` on the copy with the row number.
  void invoke_remote(const std::string& stem, int row);

  bool isNumericType() const {
    switch (fieldType) {
      case kMoney: case kNumber: case kPercent: case kYear: case kYear2: case kMonth: case kDay:
        return true;
      default:
        return false;
    }
  }
  bool isPercentScaled() const {
    return fieldType == kMoney && (fieldSubType == kScaled || fieldSubType == kScaledSigned);
  }

 private:
  // `number`, when given, is what the text reads as (leadingNumber), known
  // to whoever made the text; the text holds nothing a numeric type leaves
  // out.
  void parseAndDisplay(const std::string& text, const double* number = nullptr);
  void storeText(const std::string& text, const double* number);
  // The record of a text's store that a store of the same text again
  // leaves as it is (`held_` on both texts, with what the parse read
  // besides the text), and its test. A record of a text, not an amount,
  // carries kHeldText as its decimals.
  static constexpr std::int8_t kHeldText = -2;
  void recordText(const std::string& text, const Engine& e);
  bool holdsText(const std::string& text, const Engine& e) const;
  void checkHeldStore(const std::string& text, const double* number);
  // The percentage a percentage-scaled amount is scaled by: its copy's.
  double copyPercentage() const;
  // A store of what `parse` leaves, passed on when it changes the field;
  // `kKeptAmount`: a kept amount's store (a numeric field keeping no zero).
  template <bool kKeptAmount, class Parse>
  void storeWith(Parse&& parse);
  // Whether an amount of that count of units is kept untouched by both texts.
  bool holdsAmount(std::uint64_t units, bool negative, int decimals, const Engine& e) const;
  // The checking build's proof that kept texts are what the store would
  // have written at once, and that a held store has the same text: either
  // stops the program on a difference.
  // What storing `text` the full way makes of the field as it stands (both
  // texts and both numbers); the field is then put back exactly as it was.
  struct FullStore {
    std::string value, dispValue;
    double numValue = 0, roundValue = 0;
  };
  FullStore storedAside(std::string text, const double* number);
  void checkKeptTexts(const FullStore& eager) const;
  void checkHeldText(double amount, int decimals) const;
  void propagate();
  // Finds the calculation method in the copy class's table, once per table
  // (`generation`: the copy's count of tables seen, with `table` the last).
  void resolveMethod(const MethodTable& table, std::uint16_t generation);

  // A chart cell's method name and row.
  std::string chartMethod(int& row) const;
};

}  // namespace ledger
