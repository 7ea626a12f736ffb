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
#include "engine/Access.h"
#include "engine/CopySums.h"
#include "engine/Taxpayer.h"
#include "engine/Validators.h"

namespace ledger {

namespace {

double powerOfTen(int decimals) {
  static const double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  return decimals >= 0 && decimals <= 10 ? kPowers[decimals] : std::pow(10.0, decimals);
}

// Rounds as the number's shortest decimal text reads, halves away from zero:
// 15247.145 is 15247.15, although its binary value lies just below the half.
double roundTo(double v, int decimals) {
  const double scale = powerOfTen(decimals);
  // Already a number of at most `decimals` decimals: below 2^52 units of the
  // last decimal no other such number reads as the same double, so the
  // decimal text below would give v back.
  constexpr double kExactUnits = 4503599627370496.0;  // 2^52
  if (decimals >= 0 && decimals <= 10 && std::fabs(v) * scale < kExactUnits) {
    const double units = std::nearbyint(v * scale);
    if (units / scale == v) return v == 0 ? 0.0 : v;
  }
  double r = std::round(v * scale) / scale;
  if (std::isfinite(v) && std::fabs(v) * scale < 1e17 && decimals >= 0) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    if (ec == std::errc()) {
      const std::string_view text(buf, static_cast<std::size_t>(end - buf));
      const std::size_t dot = text.find('.');
      long long kept = 0;
      bool up = false;
      std::size_t after = 0;
      for (std::size_t k = 0; k < text.size(); ++k) {
        if (k == dot) continue;
        const int digit = text[k] - '0';
        if (dot != std::string_view::npos && k > dot) {
          ++after;
          if (after > static_cast<std::size_t>(decimals)) {
            up = digit >= 5;
            break;
          }
        }
        kept = kept * 10 + digit;
      }
      for (; after < static_cast<std::size_t>(decimals); ++after) kept *= 10;
      if (up) ++kept;
      r = std::copysign(static_cast<double>(kept) / scale, v);
    }
  }
  return r == 0 ? 0.0 : r;  // no negative zero
}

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

// A provincial form of a jurisdiction other than the one of residence works
// out only while the multiple-jurisdiction form gives that jurisdiction an
// amount, or shows something in its column. Both are read on the form's
// first copy in the return being worked on (a form waiting for its first
// use reads as giving nothing).
bool otherJurisdictionWorked(std::string_view j) {
  FormBase* t2203 = findForm("T2203", engine().currTaxpayer);
  FormData* c0 = t2203 ? t2203->copy(0) : nullptr;
  if (!c0) return false;
  if (!t2203->internalField) {
    const std::string line = lineFromProvMJ(std::string(j));
    if (FieldData* f = c0->field(line); f && f->fieldValue().num() != 0) return true;
  }
  std::string column = "column2_";
  column += j;
  FieldData* col = c0->field(column);
  return col && !col->dispValue.empty();
}

}  // namespace

std::string FieldData::formatNumber(double number, int dec) {
  if (dec < 0) dec = 0;
  const double r = roundTo(number, dec);
  // The digits of |r| to `dec` decimals: r is the double nearest a number of
  // `dec` decimals, so below 2^52 units its whole count of units is that
  // number exactly; larger amounts take the general conversion.
  char buf[400];
  std::size_t len = 0;
  const double scale = powerOfTen(dec);
  if (dec <= 10 && std::fabs(r) * scale < 4503599627370496.0) {
    const auto units = static_cast<unsigned long long>(std::llround(std::fabs(r) * scale));
    char whole[32];
    const auto [end, ec] = std::to_chars(whole, whole + sizeof whole, units);
    std::size_t n = static_cast<std::size_t>(end - whole);
    const std::size_t want = static_cast<std::size_t>(dec) + 1;  // at least "0" before the point
    const std::size_t pad = n < want ? want - n : 0;
    for (std::size_t k = 0; k < pad; ++k) buf[len++] = '0';
    for (std::size_t k = 0; k < n; ++k) buf[len++] = whole[k];
    if (dec > 0) {
      for (std::size_t k = 0; k < static_cast<std::size_t>(dec); ++k) buf[len - k] = buf[len - k - 1];
      buf[len - static_cast<std::size_t>(dec)] = '.';
      ++len;
    }
  } else {
    const std::string text = fixedText(std::fabs(r), dec);
    len = std::min(text.size(), sizeof buf);
    std::copy_n(text.data(), len, buf);
  }
  const std::string_view digitsAll(buf, len);
  const std::size_t dot = digitsAll.find('.');
  const std::string_view digits = digitsAll.substr(0, dot);
  const char group = engine().groupSep;
  std::string out;
  out.reserve(len + len / 3 + 2);
  if (r < 0) out += '-';
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    const std::size_t left = n - i - 1;
    if (left > 0 && left % 3 == 0) out += group;
  }
  if (dec > 0) {
    out += engine().decimalSep;
    if (dot != std::string_view::npos) out += digitsAll.substr(dot + 1);
  }
  return out;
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

void FieldData::parseAndDisplay(const std::string& text) {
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
      removeAll(value, group);
      removeAll(value, '$');
      const double v = leadingNumber(value);
      numValue = roundTo(v, 2);
      roundValue = roundTo(v, fieldDec);
      if (fieldSubType == kDecimals || fieldSubType == kDecimalsSigned)
        dispValue = formatNumber(roundValue, fieldDec);
      else
        dispValue = formatNumber(numValue, 2);
      if (isPercentScaled()) {
        double p = 0;
        if (parent)
          if (FieldData* pf = parent->field("percentage_internal")) p = pf->numValue;
        numValue = roundTo(v * p, 4);
        roundValue = roundTo(v * p, fieldDec);
      }
      break;
    }
    case kNumber: {
      value = t;
      removeAll(value, group);
      numValue = roundValue = roundTo(leadingNumber(value), fieldDec);
      dispValue = formatNumber(numValue, fieldDec);
      break;
    }
    case kPercent: {
      value = t;
      removeAll(value, '%');
      removeAll(value, group);
      numValue = roundTo(leadingNumber(value) / 100.0, fieldDec + 2);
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

void FieldData::setFieldValue(const std::string& text) {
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

  parseAndDisplay(text);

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
  const std::string text = decimals == 6 ? fixedText(amount, 6) : format(decimals == 0 ? "%.0f" : "%.2f", amount);
  setFieldValue(text);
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
  std::size_t k = 0;
  for (const auto& [key, d] : calculation->destField)
    dependants[k++] = {d, key.find('+') == std::string::npos};

  Engine& e = engine();
  FormBase* ownType = parent ? parent->parent : nullptr;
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
    const std::string& name = type->formName;
    const bool mj = name.size() >= 2 && name.compare(name.size() - 2, 2, "MJ") == 0;
    if (type->formType == "P" && !mj) {
      const std::string_view j = std::string_view(name).substr(0, 2);
      bool run = false;
      if (e.clearing) {
        for (const auto& p : e.visitedProvince) run = run || p == j;
      } else if (j == e.currProvince) {
        run = true;
      } else {
        run = otherJurisdictionWorked(j);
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
