// A field's stores: the text or amount parsed and shown, the filter and the
// copy sums told, and the change passed on to its dependants (at once, or
// marked for the batch), with the calculations that the change reaches.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/CopySums.h"
#include "engine/cascade/FirstUse.h"
#include "engine/cascade/RecalculationFilter.h"
#include "engine/cascade/Validators.h"
#include "engine/field/Calculations.h"
#include "engine/field/DeclareCheck.h"
#include "engine/field/KeptNumbers.h"
#include "engine/field/NumberText.h"
#include "engine/memory/Bytes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

void removeAll(FieldText& s, char c) {
  std::erase(s.edit(), c);
}

// Pattern "000..." of a whole number: at least `width` digits, sign first.
std::string zeroPadded(double number, int width) {
  const double r = std::round(number);
  const double magnitude = std::fabs(r);
  if (magnitude < 1e18) {
    // A whole number an integer holds exactly: its digits as printf writes
    // them, without printf's cost on every year, month and day stored.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(magnitude));
    const auto n = static_cast<int>(end - digits);
    std::string out;
    out.reserve(static_cast<std::size_t>(std::max(n, width)) + 1);
    if (r < 0) out += '-';
    if (n < width) out.append(static_cast<std::size_t>(width - n), '0');
    out.append(digits, static_cast<std::size_t>(n));
    return out;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%0*.0f", width, magnitude);
  return (r < 0 ? "-" : "") + std::string(buf);
}

// A field's amount changed: the kept sums over copies of its form type, if
// its type may have any, are told (most stores are in forms no total reads).
inline void amountChanged(const FieldData& f) {
  if (f.parent && mayKeepCopySums(f.parent->parent)) copyAmountChanged(f);
}

// A field is written: the recalculation filter counts it when its form is
// one the filter reads.
inline void noteWritten(const FieldData& f) { filterFieldChanged(f.parent ? f.parent->parent : nullptr, f); }

}  // namespace

std::string FieldData::key() const {
  const std::string& form = parent && parent->parent ? parent->parent->formName : std::string();
  return form + "+" + fieldName;
}

bool FieldData::compare(const FieldData& other) const { return key() < other.key(); }

void FieldData::parseAndDisplay(const std::string& text, const double* number) {
  noteWritten(*this);
  // A store writes the texts: the field has them from its first store on.
  FieldTexts& written = texts();
  FieldText& value = written.value;
  FieldText& dispValue = written.dispValue;
  double& roundValue = written.roundValue;
  value.held_ = dispValue.held_ = 0;
  const std::uint64_t amountBefore = std::bit_cast<std::uint64_t>(numValue);
  // A copy only where the text is rewritten or is one of the texts stored
  // below (a recalculation stores its own display again).
  const bool postal = fieldType == kText && fieldSubType == kPostalCode;
  const bool own_text = (value.text_ && &text == value.text_) || (dispValue.text_ && &text == dispValue.text_);
  std::string own;
  if (postal || own_text) {
    own = text;
    if (postal) {
      if (own.size() == 7 && own[3] == ' ') own = own.substr(0, 3) + own.substr(4);
      own = upperCased(std::move(own));
    }
  }
  const std::string& t = postal || own_text ? own : text;
  const char group = engine().groupSep;
  const char decimal = engine().decimalSep;
  // An amount's display is made only where the store does not blank it.
  bool shown = false;
  double shownNum = 0, shownRound = 0;
  switch (fieldType) {
    case kText: case kPartnership: case kPartnership2: case kBusinessNumber: case kTaxShelter:
      value = t;
      dispValue = t;
      break;
    case kMoney: {
      value = t;
      std::erase_if(value.edit(), [group](char c) { return c == group || c == '$'; });
      const double v = number ? *number : leadingNumber(value);
      amountNumbers(kMoney, fieldDec, v, numValue, roundValue);
      shown = true;
      shownNum = numValue;
      shownRound = roundValue;
      if (isPercentScaled()) {
        const double p = copyPercentage();
        numValue = roundDecimal(v * p, 4);
        roundValue = roundDecimal(v * p, fieldDec);
      }
      break;
    }
    case kNumber: {
      value = t;
      removeAll(value, group);
      amountNumbers(kNumber, fieldDec, number ? *number : leadingNumber(value), numValue, roundValue);
      shown = true;
      shownNum = numValue;
      shownRound = roundValue;
      break;
    }
    case kPercent: {
      value = t;
      removeAll(value, '%');
      removeAll(value, group);
      amountNumbers(kPercent, fieldDec, number ? *number : leadingNumber(value), numValue, roundValue);
      shown = true;
      shownNum = numValue;
      shownRound = roundValue;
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
      std::erase_if(value.edit(), [](char c) { return c == '(' || c == ')' || c == ' ' || c == '-'; });
      if (value.size() > 10) value.edit().resize(10);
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
  if (std::bit_cast<std::uint64_t>(numValue) != amountBefore) amountChanged(*this);
  // A zero, or nothing, leaves the page blank in the amount-like types.
  const bool blankable = fieldType == kMoney || fieldType == kNumber || fieldType == kYear ||
                         fieldType == kMonth || fieldType == kDay || fieldType == kIdNumber;
  const bool kept =
      (!t.empty() && (!blankable || numValue != 0)) || (noAutoClear && !t.empty() && !engine().clearing);
  if (shown && kept)
    amountDisplay(dispValue.overwrite(), fieldType, fieldSubType, fieldDec, shownNum, shownRound, group, decimal);
  if (kept) return;
  dispValue.clear();
}

double FieldData::copyPercentage() const {
  // The copies of the few forms with scaled amounts share a table: the name
  // keeps its place while the form stays the same.
  static FormData::NamePlace place;
  if (parent)
    if (const FieldData* pf = parent->field("percentage_internal", place)) return pf->numValue;
  return 0;
}

void FieldData::setFieldValue(const std::string& text) { storeText(text, nullptr); }

namespace {

// What a store that changes nothing still does: it counts as a calculation
// begun and ended for the status line.
void storeChangedNothing(Engine& e) {
  if (e.counter != 0) return;
  e.depthLimitReported = false;
  if (e.initDone && !e.inBatch()) {
    info("Calculating...");
    info("");
  }
}

}  // namespace

template <bool kKeptAmount, class Parse>
void FieldData::storeWith(Parse&& parse) {
  Engine& e = engine();
  if (++e.counter == 1) {
    e.depthLimitReported = false;
    if (e.initDone && !e.inBatch()) info("Calculating...");
  }
  // Only what the checks below compare is kept: the text of a text-like
  // field, the display of a numeric one that keeps its zero. A kept amount's
  // field is numeric and keeps no zero: only its number is compared.
  const double oldNum = numValue;
  const bool numeric = kKeptAmount || isNumericType();
  struct Texts {
    std::string value, disp;
  };
  struct NoTexts {};
  std::conditional_t<kKeptAmount, NoTexts, Texts> old;
  if constexpr (!kKeptAmount) {
    if (!numeric)
      old.value = value();
    else if (noAutoClear)
      old.disp = dispValue();
  }

  parse();

  if (e.calculation_inited) {
    bool changed = false;
    bool textChanged = false;
    if constexpr (!kKeptAmount)
      textChanged = (fieldType == kText || fieldType == kPartnership || fieldType == kPartnership2 ||
                     fieldType == kBusinessNumber) &&
                    value() != old.value;
    // A kept amount's field is numeric and passes on only a change.
    if constexpr (kKeptAmount)
      changed = numValue != oldNum;
    else if (textChanged)
      changed = true;
    else if (fieldType != kText && numValue != oldNum)
      changed = true;
    else if (noAutoClear)
      changed = true;
    if (changed) {
      BatchCascade::noteStore(*this);
      if (e.counter > kMaxCascadeDepth) {
        if (!e.depthLimitReported) {
          logLine("Calculation stopped: dependants nest deeper than " +
                  std::to_string(kMaxCascadeDepth) + " levels at " + key());
          e.depthLimitReported = true;
        }
      } else if (e.counter == 1 && !BatchCascade::active() && parent && BatchCascade::passesInOrder(*parent)) {
        BatchCascade::cascadeInOrder(*this, [](FieldData& f) { f.propagate(); });
      } else {
        propagate();
      }
    }
  }

  // A change makes the return's review stale (the owner is looked for only
  // then: most stores change nothing).
  if (e.initDone) {
    bool stale;
    if constexpr (kKeptAmount)
      stale = numValue != oldNum;  // a kept amount's field keeps no zero
    else if (numeric)
      stale = numValue != oldNum || (noAutoClear && dispValue() != old.disp);
    else
      stale = value() != old.value;
    if (stale && parent && parent->parent && parent->parent->parent) {
      Taxpayer* owner = parent->parent->parent;
      owner->returnReviewed = owner->reviewDone = owner->barcodeReviewDone = false;
    }
  }

  if (--e.counter == 0 && e.initDone && !e.inBatch()) info("");
}

void FieldData::storeText(const std::string& text, const double* number) {
  Engine& e = engine();
  if (holdsText(text, e)) {
#ifdef LEDGER_CHECK_HELD_STORES
    checkHeldStore(text, number);
#endif
    storeChangedNothing(e);
    return;
  }
  // A text of the field's own is rewritten by the parse: what it was is gone
  // by the time the store is recorded.
  const bool ownText = (value().text_ && &text == value().text_) || (dispValue().text_ && &text == dispValue().text_);
  storeWith<false>([&] {
    parseAndDisplay(text, number);
    // Recorded before the change is passed on: whatever the cascade writes
    // into this field afterwards lets go of the record.
    if (!ownText) recordText(text, e);
  });
}

// A field is recorded as holding a text's store when the parse kept the text
// as its value: its display and numbers are then what the text, the field's
// type, sub-type and decimals, the separators and (for a percentage-scaled
// amount) its copy's percentage make of it. Nothing else goes in: a
// no-auto-clear field passes every store on, and its display depends on
// whether the returns are being cleared.
void FieldData::recordText(const std::string& text, const Engine& e) {
  const bool recordable = fieldType >= 0 && fieldType <= 127 && fieldDec >= 0 && fieldDec <= 15 &&
                          fieldSubType >= 0 && fieldSubType <= 127;
  FieldTexts& t = texts();
  FieldText& value = t.value;
  FieldText& dispValue = t.dispValue;
  if (noAutoClear || !recordable || value.pending_ || dispValue.pending_ || value.str() != text) return;
  value.held_ = dispValue.held_ = 1;
  value.decimals_ = dispValue.decimals_ = kHeldText;  // never an amount's record
  value.units_ = isPercentScaled() ? std::bit_cast<std::uint64_t>(copyPercentage()) : 0;
  dispValue.units_ = std::bit_cast<std::uint64_t>(t.roundValue);
  dispValue.type_ = static_cast<std::int8_t>(fieldType);
  dispValue.subType_ = static_cast<std::int8_t>(fieldSubType);
  dispValue.fieldDec_ = static_cast<std::int8_t>(fieldDec);
  dispValue.group_ = e.groupSep;
  dispValue.decimal_ = e.decimalSep;
  t.storedNum = numValue;
}

// Both texts untouched since a text's store was recorded, the numbers as it
// left them, and what the parse reads besides the text as it was: storing
// the same text again makes the same texts and numbers, and so passes
// nothing on and leaves the review as it is.
bool FieldData::holdsText(const std::string& text, const Engine& e) const {
  // A field never stored reads the shared record, which holds no store (no `held_`).
  const FieldText& value = texts_->value;
  const FieldText& dispValue = texts_->dispValue;
  return value.held_ && dispValue.held_ && value.decimals_ == kHeldText && dispValue.decimals_ == kHeldText &&
         !value.pending_ && !dispValue.pending_ && !noAutoClear &&
         std::bit_cast<std::uint64_t>(texts_->storedNum) == std::bit_cast<std::uint64_t>(numValue) &&
         dispValue.units_ == std::bit_cast<std::uint64_t>(texts_->roundValue) && dispValue.type_ == fieldType &&
         dispValue.subType_ == fieldSubType && dispValue.fieldDec_ == fieldDec && dispValue.group_ == e.groupSep &&
         dispValue.decimal_ == e.decimalSep &&
         (!isPercentScaled() || value.units_ == std::bit_cast<std::uint64_t>(copyPercentage())) &&
         value.str() == text;
}

// The checking build stores the text the full way on a copy of the field's
// state and stops the program unless both texts and both numbers come out
// the same.
void FieldData::checkHeldStore(const std::string& text, const double* number) {
  const FullStore full = storedAside(text, number);
  if (full.value == value().str() && full.dispValue == dispValue().str() &&
      std::bit_cast<std::uint64_t>(full.numValue) == std::bit_cast<std::uint64_t>(numValue) &&
      std::bit_cast<std::uint64_t>(full.roundValue) == std::bit_cast<std::uint64_t>(roundValue()))
    return;
  std::fprintf(stderr, "Store of \"%s\" in %s taken as held: value \"%s\" against \"%s\", display \"%s\" against \"%s\"\n",
               text.c_str(), key().c_str(), full.value.c_str(), value().str().c_str(), full.dispValue.c_str(),
               dispValue().str().c_str());
  std::abort();
}

FieldData::FullStore FieldData::storedAside(std::string text, const double* number) {
  FieldTexts& t = texts();
  const FieldText valueBefore = t.value, dispBefore = t.dispValue;
  const double numBefore = numValue, roundBefore = t.roundValue;
  parseAndDisplay(text, number);
  FullStore full{t.value.str(), t.dispValue.str(), numValue, t.roundValue};
  t.value.restore(valueBefore);
  t.dispValue.restore(dispBefore);
  numValue = numBefore;
  t.roundValue = roundBefore;
  return full;
}

namespace {

// What the store of a default makes of a field no store has touched: its
// texts as made (held or not), and its numbers.
struct DefaultStore {
  std::string value, dispValue;
  bool valueMade = false, dispMade = false;  // the store left a text, empty or not
  double numValue = 0, roundValue = 0;
};

// A default's kept text (the engine's own, never changed: known by its
// address) with the field's shape and the separators it is stored under.
struct DefaultShape {
  const std::string_view* text;  // a kept text's record: one for each text
  int type, subType, fieldDec;
  char group, decimal;
  bool operator==(const DefaultShape&) const = default;
};
struct DefaultShapeHash {
  std::size_t operator()(const DefaultShape& k) const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.text);
    for (std::uint64_t w : {std::uint64_t(k.type), std::uint64_t(k.subType), std::uint64_t(k.fieldDec),
                            std::uint64_t(static_cast<unsigned char>(k.group)) << 8 |
                                static_cast<unsigned char>(k.decimal)})
      h = (h ^ w) * 0x100000001b3ull;
    return h ^ (h >> 29);
  }
};

struct DefaultStores {
  std::mutex lock;
  std::unordered_map<DefaultShape, DefaultStore, DefaultShapeHash> made;
};

DefaultStores& defaultStores() {
  static DefaultStores* d = new DefaultStores;  // lives to the end of the process
  return *d;
}

}  // namespace

void FieldData::storeDeclaredDefault(const std::string_view& kept) {
  // A percentage-scaled amount reads its copy, and only an untouched field
  // is known to be what the store starts from.
  const FieldTexts& was = *texts_;
  const bool fresh = !was.value.text_ && !was.dispValue.text_ && !was.value.pending_ && !was.dispValue.pending_ &&
                     std::bit_cast<std::uint64_t>(numValue) == 0 &&
                     std::bit_cast<std::uint64_t>(was.roundValue) == 0 && !noAutoClear && !isPercentScaled();
  if (!fresh) return setFieldValue(std::string(kept));
  const Engine& e = engine();
  const DefaultShape shape{&kept, fieldType, fieldSubType, fieldDec, e.groupSep, e.decimalSep};
  // The shapes this thread stored last, in front of the process's table.
  struct Recent {
    DefaultShape shape;
    const DefaultStore* made;
  };
  constexpr std::size_t kRecent = 8;
  thread_local Recent recent[kRecent] = {};
  thread_local std::size_t nextRecent = 0;
  const DefaultStore* made = nullptr;
  for (const Recent& r : recent)
    if (r.made && r.shape == shape) {
      made = r.made;
      break;
    }
  DefaultStores& stores = defaultStores();
  if (!made) {
    std::lock_guard<std::mutex> hold(stores.lock);
    auto it = stores.made.find(shape);
    if (it == stores.made.end()) {
      // Made once on a field of the same shape that belongs to no copy.
      FieldData probe;
      probe.fieldType = fieldType;
      probe.fieldSubType = fieldSubType;
      probe.fieldDec = fieldDec;
      probe.parseAndDisplay(std::string(kept));
      DefaultStore d;
      d.valueMade = probe.value().text_ != nullptr;
      d.dispMade = probe.dispValue().text_ != nullptr;
      d.value = probe.value().str();
      d.dispValue = probe.dispValue().str();
      d.numValue = probe.numValue;
      d.roundValue = probe.roundValue();
      it = stores.made.emplace(shape, std::move(d)).first;
    }
    made = &it->second;  // entries never move nor change
    recent[nextRecent++ % kRecent] = {shape, made};
  }
  storeWith<false>([&] {
#ifdef LEDGER_CHECK_DECLARED_FIELDS
    const std::string text(kept);
    parseAndDisplay(text);
    const std::string eagerValue = value().str(), eagerDisp = dispValue().str();
    const double eagerNum = numValue, eagerRound = roundValue();
    const bool eagerValueMade = value().text_ != nullptr, eagerDispMade = dispValue().text_ != nullptr;
    FieldTexts& eager = texts();
    delete eager.value.text_;
    delete eager.dispValue.text_;
    eager.value.text_ = eager.dispValue.text_ = nullptr;
    numValue = eager.roundValue = 0;
#endif
    noteWritten(*this);
    // Every field of this shape reads the one store's texts until it is
    // written. A default that leaves the texts empty and the rounded amount
    // 0 leaves a field that has no texts yet without them.
    if (hasTexts() || made->valueMade || made->dispMade || std::bit_cast<std::uint64_t>(made->roundValue) != 0) {
      FieldTexts& t = texts();
      t.value.held_ = t.dispValue.held_ = 0;
      if (made->valueMade) t.value.share(made->value);
      if (made->dispMade) t.dispValue.share(made->dispValue);
      t.roundValue = made->roundValue;
    }
    numValue = made->numValue;
    if (std::bit_cast<std::uint64_t>(numValue) != 0) amountChanged(*this);
#ifdef LEDGER_CHECK_DECLARED_FIELDS
    if (value().str() != eagerValue || dispValue().str() != eagerDisp || eagerValueMade != made->valueMade ||
        eagerDispMade != made->dispMade ||
        std::bit_cast<std::uint64_t>(numValue) != std::bit_cast<std::uint64_t>(eagerNum) ||
        std::bit_cast<std::uint64_t>(roundValue()) != std::bit_cast<std::uint64_t>(eagerRound))
      declaredFieldDiffers("store of the declared default \"" + text + "\"", key());
#endif
  });
}

void FieldData::putBack(const Held& h) {
  noteWritten(*this);
  const auto before = std::bit_cast<std::uint64_t>(numValue);
  // Empty texts and a rounded 0 put back on a field without texts leave it
  // without them, as they found it.
  if (hasTexts() || !h.value.empty() || !h.dispValue.empty() || std::bit_cast<std::uint64_t>(h.roundValue) != 0) {
    FieldTexts& t = texts();
    t.value = h.value;
    t.dispValue = h.dispValue;
    t.roundValue = h.roundValue;
  }
  numValue = h.numValue;
  if (std::bit_cast<std::uint64_t>(numValue) != before) amountChanged(*this);
}

void FieldData::putBackText(const std::string& text) { parseAndDisplay(text); }

// The count of units first: a store that changes the field mostly differs there.
inline bool FieldData::holdsAmount(std::uint64_t units, bool negative, int decimals, const Engine& e) const {
  const FieldText& value = texts_->value;
  const FieldText& dispValue = texts_->dispValue;
  return value.units_ == units && value.held_ && dispValue.held_ && value.decimals_ == decimals &&
         value.negative_ == negative && dispValue.type_ == fieldType && dispValue.subType_ == fieldSubType &&
         dispValue.fieldDec_ == fieldDec && dispValue.group_ == e.groupSep &&
         dispValue.decimal_ == e.decimalSep && texts_->storedNum == numValue && !noAutoClear && !isPercentScaled();
}

void FieldData::storeAmount(double amount, int decimals) {
  // A change reaches the dependants: the first one's field is asked for (its
  // links were asked for as the calculation started).
  if (calculation)
    if (const LinkMap::Span listed = calculation->destField.all(); listed.count != 0)
      __builtin_prefetch(listed.first->second);
  Engine& e = engine();
  const int dec = decimals == 6 ? 6 : decimals == 0 ? 0 : 2;
  // "%f", "%.0f" or "%.2f" as printf writes them in the C locale, as a count
  // of units of the last decimal. Two amounts of one count are one text.
  std::uint64_t units = 0;
  bool negative = false;
  const bool counted = fixedUnits(amount, dec, units, negative);
  // Same text as the last store, and the field untouched since: parsing it
  // again would leave every text and number as it is and pass nothing on.
  if (counted && holdsAmount(units, negative, dec, e)) {
#ifdef LEDGER_CHECK_LAZY_TEXTS
    checkHeldText(amount, dec);
#endif
    storeChangedNothing(e);
    return;
  }
  // A text of digits, "-" and "." reads as the number written, unless the
  // group separator is one of those (a money field leaves it out).
  const char g = e.groupSep;
  const bool plainGroup = g != '-' && g != '.' && !(g >= '0' && g <= '9');
  // In money (unscaled), numbers and percentages the texts are made when
  // read: what they are made from is kept.
  const bool recordable = fieldDec >= 0 && fieldDec <= 15 && fieldSubType >= 0 && fieldSubType <= 127;
  const bool kept = counted && plainGroup && recordable && !noAutoClear &&
                    (fieldType == kNumber || fieldType == kPercent || (fieldType == kMoney && !isPercentScaled()));
  if (kept) {
    // Made once, the record stays the field's for its life.
    FieldTexts& t = texts();
    storeWith<true>([&] {
#ifdef LEDGER_CHECK_LAZY_TEXTS
      const double reads = unitsAmount(units, negative, dec);
      char buf[kFixedTextRoom];
      const FullStore eager = storedAside(std::string(buf, writeFixed(amount, dec, buf)), &reads);
#endif
      const std::uint64_t amountBefore = std::bit_cast<std::uint64_t>(numValue);
      noteWritten(*this);
      t.value.keepAmount(units, negative, dec);
      t.dispValue.keepDisplay(units, negative, dec, fieldType, fieldSubType, fieldDec, g, e.decimalSep);
      amounts::numbers(fieldType, fieldDec, units, negative, dec, numValue, t.roundValue);
      if (std::bit_cast<std::uint64_t>(numValue) != amountBefore) amountChanged(*this);
#ifdef LEDGER_CHECK_LAZY_TEXTS
      checkKeptTexts(eager);
#endif
    });
    t.storedNum = numValue;
    return;
  }
  char buf[kFixedTextRoom];
  double reads = 0;
  const std::string text(buf, writeFixedAndRead(amount, dec, buf, reads));
  storeText(text, !std::isnan(reads) && plainGroup ? &reads : nullptr);
  // Remembered only when the field holds this very text (not a later store
  // made by the cascade, nor a text the type rewrites).
  if (counted && recordable && value() == text) {
    FieldTexts& t = texts();
    FieldText& value = t.value;
    FieldText& dispValue = t.dispValue;
    value.units_ = dispValue.units_ = units;
    value.negative_ = dispValue.negative_ = negative;
    value.decimals_ = dispValue.decimals_ = static_cast<std::int8_t>(dec);
    dispValue.type_ = static_cast<std::int8_t>(fieldType);
    dispValue.subType_ = static_cast<std::int8_t>(fieldSubType);
    dispValue.fieldDec_ = static_cast<std::int8_t>(fieldDec);
    dispValue.group_ = e.groupSep;
    dispValue.decimal_ = e.decimalSep;
    value.held_ = dispValue.held_ = 1;
    t.storedNum = numValue;
  }
}

void FieldData::checkKeptTexts(const FullStore& eager) const {
  std::string madeValue, madeDisp;
  value().makeInto(madeValue);
  dispValue().makeInto(madeDisp);
  if (madeValue == eager.value && madeDisp == eager.dispValue &&
      std::bit_cast<std::uint64_t>(numValue) == std::bit_cast<std::uint64_t>(eager.numValue) &&
      std::bit_cast<std::uint64_t>(roundValue()) == std::bit_cast<std::uint64_t>(eager.roundValue))
    return;
  std::fprintf(stderr, "Kept texts of %s differ: value \"%s\" against \"%s\", display \"%s\" against \"%s\"\n",
               key().c_str(), madeValue.c_str(), eager.value.c_str(), madeDisp.c_str(), eager.dispValue.c_str());
  std::abort();
}

void FieldData::checkHeldText(double amount, int decimals) const {
  char buf[kFixedTextRoom];
  const std::string text(buf, writeFixed(amount, decimals, buf));
  std::string held;
  if (value().pending_)
    value().makeInto(held);
  else
    held = value().str();
  if (held == text) return;
  std::fprintf(stderr, "Store of %s taken as held: \"%s\" against \"%s\"\n", key().c_str(), text.c_str(),
               held.c_str());
  std::abort();
}

namespace {

// A recalculation group as a number: its two bytes above a mark, so that no
// group's number is 0, nor any return's ask; 0 for a group of another
// length (never one: a group is "" or a code of two letters), which is then
// asked again each time.
constexpr std::uint64_t codeOfGroup(std::string_view group) {
  if (group.size() != 2) return 0;
  return 0x10000 | std::uint64_t{static_cast<unsigned char>(group[0])} << 8 | static_cast<unsigned char>(group[1]);
}
constexpr std::uint64_t kMultipleJurisdictionCode = codeOfGroup(kMultipleJurisdictionGroup);
static_assert(kMultipleJurisdictionCode != 0);
// The filter's ask of a group (by its number) in return `ret`; 0 when the
// group has no number.
constexpr std::uint64_t askedOf(std::uint64_t groupCode, int ret) {
  return groupCode == 0 ? 0 : groupCode << 32 | static_cast<std::uint32_t>(ret);
}

// A copy the cascade passed by, worked out all the same: it must hold what
// it held.
void checkPassedCopy(FieldData& f) {
  const std::string before = f.value().str();
  const double number = f.numValue;
  f.calculate();
  checkFastRead(f.value().str() == before && std::bit_cast<std::uint64_t>(f.numValue) ==
                                               std::bit_cast<std::uint64_t>(number),
                "copy passed by", f.key());
}

// Whether a dependant in the changed field's own copy is reached there alone.
// Copies of a form that takes several share one record of dependants: a
// dependant keyed "FORM+name" in it reads the form as a whole (a sum or
// count over its copies), whichever copy the record happens to name, and
// is reached in every copy, even when it stands in the changed one.
bool reachedInItsCopyAlone(const FormData* copy, const LinkMap::value_type& dependant) {
  return dependant.second->parent == copy &&
         !(copy->parent && copy->parent->formMultiFormData && dependant.first.find('+') != std::string::npos);
}

// Passes a change of `changed` on to each of its dependants, in the order of
// its links.
[[gnu::noinline]] void walkDependants(FieldData& changed) {
  FormData* const parent = changed.parent;
  // A snapshot: a calculation may add links while the walk runs.
  // A dependant that reads this field in its own copy is named in the
  // record of the copy that declared it; here it is the field of the same
  // name in this copy, and no other copy of the form is touched by the
  // change.
  // The snapshot lives on the stack unless the field has many dependants.
  using Dependant = LinkMap::value_type;
  constexpr std::size_t kOnStack = 48;
  union Stack {
    Stack() {}
    Dependant links[kOnStack];
  } onStack;
  static_assert(std::is_trivially_copy_constructible_v<Dependant> && std::is_trivially_destructible_v<Dependant>);
  const LinkMap::Span listed = changed.calculation->destField.all();
  const std::size_t count = listed.count;
  std::vector<Dependant> onHeap;
  Dependant* dependants = onStack.links;
  const Dependant* all = listed.first;
  // The dependants are reached one after the other, each after the whole
  // cascade of the one before: asked for at once, they come in side by side.
  // (The first is read at once.)
  for (std::size_t k = 1; k < count && k < 8; ++k) __builtin_prefetch(all[k].second);
  // Most fields have a dependant or two: those are copied in place, not by
  // a call.
  switch (count) {
    case 2:
      new (dependants + 1) Dependant(all[1]);
      [[fallthrough]];
    case 1:
      new (dependants) Dependant(all[0]);
      break;
    default:
      if (count > kOnStack) {
        onHeap.assign(all, all + count);
        dependants = onHeap.data();
      } else {
        std::uninitialized_copy(all, all + count, dependants);
      }
  }
  // Whether a link names a plain field matters only for a dependant in
  // another copy of this field's own form type.
  FormBase* ownType = parent ? parent->parent : nullptr;

  // The jurisdiction (or the group of the forms serving only a
  // multiple-jurisdiction return) the filter last found taking no part, while nothing has
  // been calculated since: the filter reads only the return as it stands, so
  // the next dependant of that jurisdiction is passed by without asking.
  // (Dependants of one provincial form mostly come one after another.)
  // The filter asks of the dependant's own return: a change in one return of
  // a couple reaches the other's forms, which follow that return's T2203.
  // A group is "" or a code of two letters: it and the return asked of are
  // told by one number (`askedOf`), 0 for none.
  std::uint64_t passed = 0;
  // A form type's group depends on its name and kind alone: the last one
  // found serves the dependants of that form type that follow it.
  const FormBase* groupOf = nullptr;
  std::string_view group;
  std::uint64_t groupCode = 0;
  // Batch work marks the dependants instead, for its end (the filter is
  // asked at the change, as the return stands then).
  BatchCascade* batch = BatchCascade::active();
  const auto reach = [batch](FieldData& f) {
    if (batch)
      batch->mark(f);
    else
      f.calculate();
  };
  for (std::size_t k = 0; k < count; ++k) {
    FieldData* d = dependants[k].second;
    // The next dependant's copy, which tells whether it is another form's,
    // comes in while this one is worked out.
    if (k + 1 < count) __builtin_prefetch(dependants[k + 1].second->parent);
    if (reachedInItsCopyAlone(parent, dependants[k])) {
      passed = 0;
      reach(*d);
      continue;
    }
    FormBase* type = d->parent ? d->parent->parent : nullptr;
    if (!type) continue;
    if (type == ownType && type->formMultiFormData && dependants[k].first.find('+') == std::string::npos) {
      passed = 0;
      if (FieldData* own = parent->fieldAt(d->declaration().slot)) reach(*own);
      continue;
    }
    if (type != groupOf) {
      groupOf = type;
      group = recalculationGroup(*type);
      groupCode = codeOfGroup(group);
    }
    if constexpr (kCheckFastReads)
      checkFastRead(sameName(group, recalculationGroup(*type)), "group of a form type", type->formName);
    if (const std::string_view j = group; !j.empty()) {
      bool run = false;
      const int ret = type->parent ? type->parent->index : engine().currTaxpayer;
      const std::uint64_t asked = askedOf(groupCode, ret);
      if (asked != 0 && asked == passed) {
        if constexpr (kCheckFastReads) checkFastRead(!groupCalculates(j, ret), "filter passed", j);
      } else {
        run = groupCalculates(j, ret);
        if (!run) passed = asked;
      }
      if (!run) continue;
      // A jurisdiction's form is one copy; the forms serving a
      // multiple-jurisdiction return are reached as any other form.
      if (groupCode != kMultipleJurisdictionCode) {
        passed = 0;
        reach(*d);
        continue;
      }
    }
    passed = 0;
    if (!type->formMultiFormData) {
      reach(*d);
    } else {
      const std::vector<FormData*> copies = type->formDatas;
      const std::uint32_t slot = d->declaration().slot;
      for (FormData* copy : copies) {
        FieldData* f = copy->fieldAt(slot);
        if (!f) continue;
        if (copy->takesChangeOf(changed))
          reach(*f);
        else if constexpr (kCheckFastReads)
          if (!batch) checkPassedCopy(*f);
      }
    }
  }
}

}  // namespace

void FieldData::propagate() {
  if (!calculation) return;
  const LinkMap::Span listed = calculation->destField.all();
  if (listed.count == 0) return;
  // Most changes reach a single dependant, in the same copy: it is reached at
  // once, as the walk would, without the walk's room for many and its filter.
  if (listed.count == 1)
    if (FieldData* d = listed.first->second; reachedInItsCopyAlone(parent, *listed.first)) {
      if (BatchCascade* batch = BatchCascade::active())
        batch->mark(*d);
      else
        d->calculate();
      return;
    }
  walkDependants(*this);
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

void FieldData::resolveMethod(const MethodTable& table, std::uint16_t generation) {
  methodGen_ = generation;
  if (inChart) {
    int row = 0;
    method_ = table.findChart(chartMethod(row));
    chartRow_ = static_cast<std::int8_t>(row);
  } else {
    // The method's name made in room kept from one field to the next (of
    // each thread: engines may start side by side): a copy's first
    // calculations find many methods at once.
    thread_local std::string name;
    name.assign(fieldName);
    name += "_cal";
    method_ = table.find(name);
    chartRow_ = -1;
  }
}

namespace detail {
std::uint64_t calculationsMade = 0;
}

void FieldData::calculate() {
  Engine& e = engine();
  ++detail::calculationsMade;
  if (isPercentScaled()) {
    setFieldValue(dispValue());
    return;
  }
  // Asked for together, so that they come in side by side: the method's
  // entry, the links its first read walks, the record a change of its
  // result walks.
  __builtin_prefetch(method_);
  calculationLocal.srcField.prefetch();
  if (calculation) calculation->destField.prefetch();
  FieldData* saved = e.currCalculationField;
  e.currCalculationField = this;
  const detail::CalculationReads reads(detail::readWatch ? detail::ReadCursor{} : calculationLocal.srcField.readRange(),
                                       &calculationLocal.srcField);
  if (!(spouse_field && (e.taxpayerNumber == 1 || e.clearing)) && parent) {
    const MethodTable& table = parent->methods();
    const std::uint16_t generation = parent->methodsGeneration(table);
    if (methodGen_ != generation || (chartRow_ >= 0) != inChart) resolveMethod(table, generation);
    int row = 0;
    if (!method_) {
      // A form's watch on the amounts sent to it before its first use has
      // no method of its own.
      if (!takeFirstUse(*this))
        logLine(inChart ? "No calculation method: " + key() + " (" + chartMethod(row) + ")"
                        : "No calculation method: " + key() + "_cal");
    }
    else if (inChart)
      (*static_cast<const MethodTable::Chart*>(method_))(*parent, chartRow_);
    else
      (*static_cast<const MethodTable::Plain*>(method_))(*parent);
  }
  e.currCalculationField = saved;
}

bool FieldData::hasCalculation() {
  if (!parent) return false;
  const MethodTable& table = parent->methods();
  const std::uint16_t generation = parent->methodsGeneration(table);
  if (methodGen_ != generation || (chartRow_ >= 0) != inChart) resolveMethod(table, generation);
  return method_ != nullptr;
}

void FieldData::invoke_remote(const std::string& stem, int row) {
  if (!parent) return;
  if (!parent->methods().callChart(*parent, stem, row))
    logLine("No calculation method: " + key() + " (" + stem + ")");
}

bool FieldData::validate() { return validate_call(*this); }

// A calculation's stores into the line it works out.
void FormData::store(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 6);
}
void FormData::storeWhole(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 0);
}
void FormData::storeCents(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 2);
}
void FormData::storeText(const std::string& text) {
  if (FieldData* f = engine().currCalculationField) f->setFieldValue(text);
}

}  // namespace ledger
