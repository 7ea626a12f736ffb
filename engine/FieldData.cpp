#include "engine/FieldData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "engine/Access.h"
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

}  // namespace

std::string FieldData::formatNumber(double number, int dec) {
  if (dec < 0) dec = 0;
  const double r = roundTo(number, dec);
  std::string digits = fixedText(std::fabs(r), dec);
  std::string fraction;
  if (auto dot = digits.find('.'); dot != std::string::npos) {
    fraction = digits.substr(dot + 1);
    digits.resize(dot);
  }
  const char group = engine().groupSep;
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    const std::size_t left = n - i - 1;
    if (left > 0 && left % 3 == 0) out += group;
  }
  if (dec > 0) {
    out += engine().decimalSep;
    out += fraction;
  }
  return (r < 0 ? "-" : "") + out;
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
  std::string t = text;
  const char group = engine().groupSep;
  if (fieldType == kText && fieldSubType == kPostalCode) {
    if (t.size() == 7 && t[3] == ' ') t = t.substr(0, 3) + t.substr(4);
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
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
  const double oldNum = numValue;
  const std::string oldValue = value;
  const std::string oldDisp = dispValue;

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
    if (isNumericType())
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

void FieldData::propagate() {
  if (!calculation || calculation->destField.empty()) return;
  // A snapshot: a calculation may add links while the walk runs.
  // A dependant that reads this field in its own copy is named in the
  // record of the copy that declared it; here it is the field of the same
  // name in this copy, and no other copy of the form is touched by the
  // change.
  std::vector<FieldData*> dependants;
  std::vector<char> sameCopy;
  dependants.reserve(calculation->destField.size());
  sameCopy.reserve(calculation->destField.size());
  for (const auto& [key, d] : calculation->destField) {
    dependants.push_back(d);
    sameCopy.push_back(key.find('+') == std::string::npos);
  }

  Engine& e = engine();
  FormBase* ownType = parent ? parent->parent : nullptr;
  for (std::size_t k = 0; k < dependants.size(); ++k) {
    FieldData* d = dependants[k];
    if (d->parent == parent) {
      d->calculate();
      continue;
    }
    FormBase* type = d->parent ? d->parent->parent : nullptr;
    if (!type) continue;
    if (sameCopy[k] && type == ownType && type->formMultiFormData) {
      if (FieldData* own = parent->field(d->fieldName)) own->calculate();
      continue;
    }
    const std::string& name = type->formName;
    const bool mj = name.size() >= 2 && name.compare(name.size() - 2, 2, "MJ") == 0;
    if (type->formType == "P" && !mj) {
      const std::string j = name.substr(0, 2);
      bool run = false;
      if (e.clearing) {
        for (const auto& p : e.visitedProvince) run = run || p == j;
      } else if (j == e.currProvince) {
        run = true;
      } else if (getFieldValue(lineFromProvMJ(j), "T2203").num() != 0) {
        run = true;
      } else if (FieldData* col = findField("column2_" + j, "T2203")) {
        run = !col->dispValue.empty();
      }
      if (run) d->calculate();
    } else if (!type->formMultiFormData) {
      d->calculate();
    } else {
      const std::vector<FormData*> copies = type->formDatas;
      for (FormData* copy : copies)
        if (FieldData* f = copy->field(d->fieldName)) f->calculate();
    }
  }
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
    if (!inChart) {
      if (!parent->methods().call(*parent, fieldName + "_cal"))
        logLine("No calculation method: " + key() + "_cal");
    } else {
      const std::size_t n = fieldName.size();
      std::string stem;
      int row = 0;
      if (n >= 2 && isNumeric(fieldName.substr(n - 2))) {
        stem = fieldName.substr(0, n - 2);
        row = static_cast<int>(leadingNumber(fieldName.substr(n - 2)));
      } else if (n >= 1) {
        stem = fieldName.substr(0, n - 1);
        row = static_cast<int>(leadingNumber(fieldName.substr(n - 1)));
      }
      invoke_remote(stem + "_cal", row);
    }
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
