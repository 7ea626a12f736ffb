/*
 * Turns a stored amount into its numbers and its text. A text kept as a count of units is written
 * on its first read: make calls makeInto, which writes the plain decimals directly, or for a
 * display goes through keptNumbers and then amountDisplay. The numeric steps share one switch on
 * the field type, and other types set no number and give an empty text.
 */
#include "engine/field/FieldText.h"

#include <cmath>
#include <ostream>

#include "engine/field/FieldTypes.h"
#include "engine/field/KeptNumbers.h"
#include "engine/field/NumberText.h"

namespace ledger {

void amountNumbers(int type, int fieldDec, double amount, double& num, double& round) {
  switch (type) {
    case kMoney:
      num = roundDecimal(amount, 2);
      round = fieldDec == 2 ? num : roundDecimal(amount, fieldDec);
      break;
    case kNumber:
      num = round = roundDecimal(amount, fieldDec);
      break;
    case kPercent:
      // A percentage is held as a fraction, so two more decimals keep its precision: 12.34 with
      // two decimals becomes 0.1234.
      num = roundDecimal(amount / 100.0, fieldDec + 2);
      break;
    default:
      break;
  }
}

void keptNumbers(int type, int fieldDec, std::uint64_t units, bool negative, int decimals, double& num,
                 double& round) {
  amounts::numbers(type, fieldDec, units, negative, decimals, num, round);
}

void amountDisplay(std::string& out, int type, int subType, int fieldDec, double num, double round, char group,
                   char decimal) {
  // The extra byte is for the percent sign appended below.
  char buf[kGroupedTextRoom + 1];
  std::size_t n = 0;
  switch (type) {
    case kMoney:
      if (subType == kDecimals || subType == kDecimalsSigned)
        n = writeGrouped(round, fieldDec, group, decimal, buf);
      else
        n = writeGrouped(num, 2, group, decimal, buf);
      break;
    case kNumber:
      n = writeGrouped(num, fieldDec, group, decimal, buf);
      break;
    case kPercent:
      n = writeGrouped(100.0 * num, fieldDec, group, decimal, buf);
      buf[n++] = '%';
      break;
    default:
      break;
  }
  out.assign(buf, n);
}

void FieldText::makeInto(std::string& out) const {
  if (!shown_) {
    char buf[kFixedTextRoom];
    out.assign(buf, writeUnits(units_, negative_, decimals_, buf));
    return;
  }
  // Both start at zero because a percentage never sets round.
  double num = 0, round = 0;
  keptNumbers(type_, fieldDec_, units_, negative_, decimals_, num, round);
  // A zero leaves the page blank in money and numbers.
  if ((type_ == kMoney || type_ == kNumber) && num == 0)
    out.clear();
  else
    amountDisplay(out, type_, subType_, fieldDec_, num, round, group_, decimal_);
}

// An empty result allocates nothing: text_ stays null and str() falls back to noText().
void FieldText::make() const {
  std::string made;
  makeInto(made);
  pending_ = 0;
  if (text_)
    *text_ = std::move(made);
  else if (!made.empty())
    text_ = new std::string(std::move(made));
}

// Constant initialization makes this readable even from another file's static initializers.
constinit const FieldTexts kNoFieldTexts{};

const std::string& FieldText::noText() {
  static const std::string none;
  return none;
}

std::ostream& operator<<(std::ostream& out, const FieldText& t) { return out << t.str(); }

}  // namespace ledger
