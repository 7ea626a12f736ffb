#include "engine/FieldData.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "engine/NumberText.h"
#include "engine/Access.h"
#include "engine/CopySums.h"
#include "engine/OtherJurisdictions.h"
#include "engine/Taxpayer.h"
#include "engine/Validators.h"

namespace ledger {

namespace {

const double kTensOfDecimals[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

void removeAll(std::string& s, char c) {
  std::erase(s, c);
}

// Pattern "000..." of a whole number: at least `width` digits, sign first.
std::string zeroPadded(double number, int width) {
  const double r = std::round(number);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%0*.0f", width, std::fabs(r));
  return (r < 0 ? "-" : "") + std::string(buf);
}

bool isNumericType(int type) {
  switch (type) {
    case kMoney: case kNumber: case kPercent: case kYear: case kYear2: case kMonth: case kDay:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string FieldData::formatNumber(double number, int dec) {
  if (dec < 0) dec = 0;
  const double r = roundDecimal(number, dec);
  const char group = engine().groupSep;
  const double scale = dec <= 10 ? kTensOfDecimals[dec] : 0;
  if (dec <= 10 && std::fabs(r) * scale < 1125899906842624.0) {
    // r is the double nearest a number of `dec` decimals. Below 2^50 units
    // |r| * scale lies within 0.375 of that number's whole count of units,
    // so rounding it gives the count exactly (up to 2^52 it could be off by
    // one, and show a wrong last digit). Written from the last digit.
    auto units = static_cast<unsigned long long>(std::llround(std::fabs(r) * scale));
    char out[64];
    char* p = out + sizeof out;
    for (int k = 0; k < dec; ++k, units /= 10) *--p = static_cast<char>('0' + units % 10);
    if (dec > 0) *--p = engine().decimalSep;
    int inGroup = 0;
    do {
      if (inGroup == 3) {
        *--p = group;
        inGroup = 0;
      }
      *--p = static_cast<char>('0' + units % 10);
      units /= 10;
      ++inGroup;
    } while (units != 0);
    if (r < 0) *--p = '-';
    return std::string(p, static_cast<std::size_t>(out + sizeof out - p));
  }
  // Larger amounts and more decimals: the digits of |r| as printf writes them.
  char digits[kFixedTextRoom];
  const std::size_t len = writeFixed(std::fabs(r), dec, digits);
  // The whole part runs to the point (none in "inf" or "nan").
  const std::size_t whole = dec > 0 ? std::min(len, std::string_view(digits, len).find('.')) : len;
  char out[kFixedTextRoom + kFixedTextRoom / 3 + 2];
  std::size_t n = 0;
  if (r < 0) out[n++] = '-';
  for (std::size_t i = 0; i < whole; ++i) {
    out[n++] = digits[i];
    const std::size_t left = whole - i - 1;
    if (left > 0 && left % 3 == 0) out[n++] = group;
  }
  if (dec > 0) {
    out[n++] = engine().decimalSep;
    for (std::size_t i = whole + 1; i < len; ++i) out[n++] = digits[i];
  }
  return std::string(out, n);
}

bool FieldData::isNumericType() const { return ledger::isNumericType(fieldType); }

std::string FieldData::key() const {
  const std::string& form = parent && parent->parent ? parent->parent->formName : std::string();
  return form + "+" + fieldName;
}

bool FieldData::compare(const FieldData& other) const { return key() < other.key(); }

Value FieldData::fieldValue() const {
  if (isNumericType()) {
    if (isPercentScaled()) return Value(value);
    return Value(numValue);
  }
  return Value(value);
}

Value FieldData::fieldRoundValue() const {
  if (fieldType == kMoney) return Value(roundValue);
  if (isNumericType()) return Value(numValue);
  return Value(value);
}

void FieldData::parseAndDisplay(const std::string& text, const double* number) {
  stored_.decimals = -1;
  const std::uint64_t amountBefore = std::bit_cast<std::uint64_t>(numValue);
  // A copy only where the text is rewritten or is one of the texts stored
  // below (a recalculation stores its own display again).
  const bool postal = fieldType == kText && fieldSubType == kPostalCode;
  std::string own;
  if (postal || &text == &value || &text == &dispValue) {
    own = text;
    if (postal) {
      if (own.size() == 7 && own[3] == ' ') own = own.substr(0, 3) + own.substr(4);
      for (char& c : own) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  const std::string& t = postal || &text == &value || &text == &dispValue ? own : text;
  const char group = engine().groupSep;
  switch (fieldType) {
    case kText: case kPartnership: case kPartnership2: case kBusinessNumber: case kTaxShelter:
      value = t;
      dispValue = t;
      break;
    case kMoney: {
      value = t;
      std::erase_if(value, [group](char c) { return c == group || c == '$'; });
      const double v = number ? *number : leadingNumber(value);
      numValue = roundDecimal(v, 2);
      roundValue = fieldDec == 2 ? numValue : roundDecimal(v, fieldDec);
      if (fieldSubType == kDecimals || fieldSubType == kDecimalsSigned)
        dispValue = formatNumber(roundValue, fieldDec);
      else
        dispValue = formatNumber(numValue, 2);
      if (isPercentScaled()) {
        double p = 0;
        if (parent)
          if (FieldData* pf = parent->field("percentage_internal")) p = pf->numValue;
        numValue = roundDecimal(v * p, 4);
        roundValue = roundDecimal(v * p, fieldDec);
      }
      break;
    }
    case kNumber: {
      value = t;
      removeAll(value, group);
      numValue = roundValue = roundDecimal(number ? *number : leadingNumber(value), fieldDec);
      dispValue = formatNumber(numValue, fieldDec);
      break;
    }
    case kPercent: {
      value = t;
      removeAll(value, '%');
      removeAll(value, group);
      numValue = roundDecimal((number ? *number : leadingNumber(value)) / 100.0, fieldDec + 2);
      dispValue = formatNumber(100.0 * numValue, fieldDec) + "%";
      break;
    }
    case kFlagText:
      value = t;
      numValue = 0;
      dispValue = t;
      break;
    case kSIN: {
      value = t;
      removeAll(value, '-');
      numValue = std::round(leadingNumber(value));
      const long long n = static_cast<long long>(numValue);
      if (n == 0)
        dispValue.clear();
      else
        dispValue = format("%03lld-%03lld-%03lld", n / 1000000, (n / 1000) % 1000, n % 1000);
      break;
    }
    case kYear:
      value = t;
      numValue = std::round(leadingNumber(t));
      dispValue = zeroPadded(numValue, 4);
      break;
    case kYear2: case kMonth: case kDay:
      value = t;
      numValue = std::round(leadingNumber(t));
      dispValue = zeroPadded(numValue, 2);
      break;
    case kPhone: {
      value = t;
      std::erase_if(value, [](char c) { return c == '(' || c == ')' || c == ' ' || c == '-'; });
      if (value.size() > 10) value.resize(10);
      numValue = std::round(leadingNumber(value));
      std::string d = format("%010.0f", std::fabs(numValue));
      if (d.size() > 10) d = d.substr(d.size() - 10);
      dispValue = "(" + d.substr(0, 3) + ") " + d.substr(3, 3) + "-" + d.substr(6);
      break;
    }
    case kIdNumber:
      if (t.empty()) {
        value.clear();
        dispValue.clear();
        numValue = 0;
      } else {
        numValue = std::round(leadingNumber(t));
        value = dispValue = zeroPadded(numValue, 8);
      }
      break;
    default:
      break;  // unknown type codes store nothing
  }
  if (std::bit_cast<std::uint64_t>(numValue) != amountBefore) copyAmountChanged(*this);
  // A zero, or nothing, leaves the page blank in the amount-like types.
  const bool blankable = fieldType == kMoney || fieldType == kNumber || fieldType == kYear ||
                         fieldType == kMonth || fieldType == kDay || fieldType == kIdNumber;
  if (!t.empty() && (!blankable || numValue != 0)) return;
  if (noAutoClear && !t.empty() && !engine().clearing) return;
  dispValue.clear();
}

void FieldData::setFieldValue(const std::string& text) { storeText(text, nullptr); }

void FieldData::storeText(const std::string& text, const double* number) {
  Engine& e = engine();
  if (++e.counter == 1) {
    e.depthLimitReported = false;
    if (e.initDone && !e.inBatch()) info("Calculating...");
  }
  // Only what the checks below compare is kept: the text of a text-like
  // field, the display of a numeric one that keeps its zero.
  const double oldNum = numValue;
  const bool numeric = isNumericType();
  std::string oldValue, oldDisp;
  if (!numeric)
    oldValue = value;
  else if (noAutoClear)
    oldDisp = dispValue;

  parseAndDisplay(text, number);

  if (e.calculation_inited) {
    bool changed = false;
    if ((fieldType == kText || fieldType == kPartnership || fieldType == kPartnership2 ||
         fieldType == kBusinessNumber) &&
        value != oldValue)
      changed = true;
    else if (fieldType != kText && numValue != oldNum)
      changed = true;
    else if (noAutoClear)
      changed = true;
    if (changed) {
      if (e.counter > kMaxCascadeDepth) {
        if (!e.depthLimitReported) {
          logLine("Calculation stopped: dependants nest deeper than " +
                  std::to_string(kMaxCascadeDepth) + " levels at " + key());
          e.depthLimitReported = true;
        }
      } else {
        propagate();
      }
    }
  }

  if (e.initDone && parent && parent->parent && parent->parent->parent) {
    bool stale;
    if (numeric)
      stale = numValue != oldNum || (noAutoClear && dispValue != oldDisp);
    else
      stale = value != oldValue;
    if (stale) {
      Taxpayer* owner = parent->parent->parent;
      owner->returnReviewed = owner->reviewDone = owner->barcodeReviewDone = false;
    }
  }

  if (--e.counter == 0 && e.initDone && !e.inBatch()) info("");
}

void FieldData::putBack(const Held& h) {
  const auto before = std::bit_cast<std::uint64_t>(numValue);
  value = h.value;
  dispValue = h.dispValue;
  numValue = h.numValue;
  roundValue = h.roundValue;
  stored_.decimals = -1;
  if (std::bit_cast<std::uint64_t>(numValue) != before) copyAmountChanged(*this);
}

void FieldData::putBackText(const std::string& text) { parseAndDisplay(text); }

void FieldData::storeAmount(double amount, int decimals) {
  Engine& e = engine();
  const StoredAmount& s = stored_;
  // Same text as the last store, and the field untouched since: parsing it
  // again would leave every text and number as it is and pass nothing on.
  if (s.decimals == decimals && std::bit_cast<std::uint64_t>(s.amount) == std::bit_cast<std::uint64_t>(amount) &&
      s.num == numValue && s.valueSize == value.size() && s.dispSize == dispValue.size() &&
      s.type == fieldType && s.group == e.groupSep && s.decimal == e.decimalSep && !noAutoClear &&
      !isPercentScaled()) {
    if (e.counter == 0) {
      e.depthLimitReported = false;
      if (e.initDone && !e.inBatch()) {
        info("Calculating...");
        info("");
      }
    }
    return;
  }
  // "%f", "%.0f" or "%.2f" as printf writes them in the C locale. A text of
  // digits, "-" and "." reads as the number written, unless the group
  // separator is one of those (a money field leaves it out).
  char buf[kFixedTextRoom];
  double reads = 0;
  const std::string text(buf, writeFixedAndRead(amount, decimals == 6 ? 6 : decimals == 0 ? 0 : 2, buf, reads));
  const char g = e.groupSep;
  const bool known = !std::isnan(reads) && g != '-' && g != '.' && !(g >= '0' && g <= '9');
  storeText(text, known ? &reads : nullptr);
  // Remembered only when the field holds this very text (not a later store
  // made by the cascade, nor a text the type rewrites).
  if (value == text) stored_ = {amount, numValue, value.size(), dispValue.size(), decimals, fieldType, e.groupSep, e.decimalSep};
}

void FieldData::propagate() {
  if (!calculation || calculation->destField.empty()) return;
  // A snapshot: a calculation may add links while the walk runs.
  // A dependant that reads this field in its own copy is named in the
  // record of the copy that declared it; here it is the field of the same
  // name in this copy, and no other copy of the form is touched by the
  // change.
  // The snapshot lives on the stack unless the field has many dependants.
  struct Dependant {
    FieldData* field;
    bool sameCopy;
  };
  constexpr std::size_t kOnStack = 48;
  Dependant onStack[kOnStack];
  std::vector<Dependant> onHeap;
  const std::size_t count = calculation->destField.size();
  Dependant* dependants = onStack;
  if (count > kOnStack) {
    onHeap.resize(count);
    dependants = onHeap.data();
  }
  // Whether a link names a plain field matters only for a dependant in
  // another copy of this field's own form type.
  FormBase* ownType = parent ? parent->parent : nullptr;
  std::size_t k = 0;
  for (const auto& [key, d] : calculation->destField) {
    const bool otherCopy = d->parent != parent && d->parent && d->parent->parent == ownType;
    dependants[k++] = {d, otherCopy && key.find('+') == std::string::npos};
  }

  Engine& e = engine();
  for (k = 0; k < count; ++k) {
    FieldData* d = dependants[k].field;
    if (d->parent == parent) {
      d->calculate();
      continue;
    }
    FormBase* type = d->parent ? d->parent->parent : nullptr;
    if (!type) continue;
    if (dependants[k].sameCopy && type == ownType && type->formMultiFormData) {
      if (FieldData* own = parent->fieldAt(d->declaration().slot)) own->calculate();
      continue;
    }
    if (const std::string_view j = jurisdictionOfForm(*type); !j.empty()) {
      bool run = false;
      if (e.clearing) {
        for (const auto& p : e.visitedProvince) run = run || p == j;
      } else if (j == e.currProvince) {
        run = true;
      } else {
        run = jurisdictionOnT2203(j, e.currTaxpayer);
      }
      if (run) d->calculate();
    } else if (!type->formMultiFormData) {
      d->calculate();
    } else {
      const std::vector<FormData*> copies = type->formDatas;
      const std::uint32_t slot = d->declaration().slot;
      for (FormData* copy : copies)
        if (FieldData* f = copy->fieldAt(slot)) f->calculate();
    }
  }
}

// A chart cell "<stem><row>": the row is the last two digits when both are
// digits, else the last character.
std::string FieldData::chartMethod(int& row) const {
  const std::size_t n = fieldName.size();
  row = 0;
  if (n >= 2 && isNumeric(fieldName.substr(n - 2))) {
    row = static_cast<int>(leadingNumber(fieldName.substr(n - 2)));
    return fieldName.substr(0, n - 2) + "_cal";
  }
  if (n >= 1) row = static_cast<int>(leadingNumber(fieldName.substr(n - 1)));
  return (n >= 1 ? fieldName.substr(0, n - 1) : std::string()) + "_cal";
}

void FieldData::resolveMethod(const MethodTable& table) {
  methodTable_ = &table;
  methodOfChart_ = inChart;
  if (inChart)
    method_ = table.findChart(chartMethod(chartRow_));
  else
    method_ = table.find(fieldName + "_cal");
}

void FieldData::calculate() {
  Engine& e = engine();
  if (isPercentScaled()) {
    setFieldValue(dispValue);
    return;
  }
  FieldData* saved = e.currCalculationField;
  e.currCalculationField = this;
  if (!(spouse_field && (e.taxpayerNumber == 1 || e.clearing)) && parent) {
    const MethodTable& table = parent->methods();
    if (methodTable_ != &table || methodOfChart_ != inChart) resolveMethod(table);
    int row = 0;
    if (!method_)
      logLine(inChart ? "No calculation method: " + key() + " (" + chartMethod(row) + ")"
                      : "No calculation method: " + key() + "_cal");
    else if (inChart)
      (*static_cast<const MethodTable::Chart*>(method_))(*parent, chartRow_);
    else
      (*static_cast<const MethodTable::Plain*>(method_))(*parent);
  }
  e.currCalculationField = saved;
}

void FieldData::invoke_remote(const std::string& stem, int row) {
  if (!parent) return;
  if (!parent->methods().callChart(*parent, stem, row))
    logLine("No calculation method: " + key() + " (" + stem + ")");
}

bool FieldData::validate() { return validate_call(*this); }

}  // namespace ledger
