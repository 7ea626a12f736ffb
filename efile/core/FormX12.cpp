/*
 * Answers the names that templates use by looking them up in one process-wide table of functions,
 * split into texts and conditions. The table is built on first use and holds functions rather than
 * values, so settings, clock and return are read at the moment of the call. templateText and
 * templateCondition first find copy 0 of X12 on the current return and then ask it; the barcode
 * takes the same path through a small adapter that the form type installs when it is constructed.
 */
#include "efile/core/FormX12.h"

#include <string>
#include <utility>

#include "efile/core/X12Variables.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "platform/Platform.h"
#include "print/core/Barcode2D.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace x12 {

std::string text(const char* field, const char* form) { return getFieldValue(field, form).text(); }
bool ticked(const char* field, const char* form) { return !text(field, form).empty(); }
double number(const char* field, const char* form) { return getFieldValue(field, form).num(); }

// One zero part makes the whole date empty, so a half-filled date yields no text; 2020, 3, 5 gives
// "2020-03-05".
std::string isoDate(double year, double month, double day) {
  if (year == 0 || month == 0 || day == 0) return {};
  return format("%04i-%02i-%02i", wholeOrZero(year), wholeOrZero(month), wholeOrZero(day));
}

namespace {

// An empty std::function tests false, which is how localNow tells that no clock is installed.
LocalClock& installedClock() {
  static LocalClock clock;
  return clock;
}

std::tm localNow() {
  if (installedClock()) return installedClock()();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

std::string timeText(const char* pattern) {
  const std::tm now = localNow();
  // The expanded pattern must fit in 15 characters plus the terminator; the longest one used here,
  // "%Y%m%d", takes 8.
  char out[16] = {};
  std::strftime(out, sizeof out, pattern, &now);
  return out;
}

std::string productCode(const char* key) { return ui().setting(key, ""); }

// The product, release and clock, and the ReFILE questions.
void addProductVariables(Table& t) {
  t.texts["productNum"] = [] { return productCode(kProductNum); };
  t.texts["productNumLong"] = [] {
    const std::string code = productCode(kProductNum);
    // The six trailing spaces go on a set code only; an unset one stays empty, so it still reads
    // as missing.
    return code.empty() ? code : code + "      ";
  };
  t.texts["productNumXML"] = [] { return productCode(kProductNumXML); };
  t.texts["productNumXMLReFile"] = [] { return productCode(kProductNumXMLReFile); };
  t.texts["productNumT1135"] = [] { return productCode(kProductNumT1135); };
  t.texts["productNum_2D"] = [] { return productCode(kProductNumXML); };
  t.texts["serialNum_2D"] = [] { return std::string(37, ' '); };
  t.texts["releaseDate"] = [] { return std::string("20200315"); };
  t.texts["releaseDateXML"] = [] { return std::string("2020-03-15"); };
  t.texts["tax_year"] = [] { return std::to_string(currTaxYear); };
  t.texts["currDate"] = [] { return timeText("%y%m%d"); };
  t.texts["currLongDate"] = [] { return timeText("%Y%m%d"); };
  t.texts["currTime"] = [] { return timeText("%H%M"); };
  // The questions "1A" to "5D" of the ReFILE terms page, each answered by
  // the box of that name.
  const struct {
    char question;
    char last;
  } questions[] = {{'1', 'E'}, {'2', 'G'}, {'3', 'E'}, {'4', 'F'}, {'5', 'D'}};
  // The key is captured by value because the stored function outlives the loop. '2' with last box
  // 'G' makes IsQ2A to IsQ2G, and the five rows together make 27 conditions.
  for (const auto& q : questions)
    for (char box = 'A'; box <= q.last; ++box) {
      const std::string key{q.question, box};
      t.conditions["IsQ" + key] = [key] { return FormX12::ISQ(key); };
    }
}

const Table& table() {
  static const Table t = [] {
    Table made;
    addProductVariables(made);
    addReturnVariables(made);
    addT1135Variables(made);
    return made;
  }();
  return t;
}

}  // namespace

void setClock(LocalClock clock) { installedClock() = std::move(clock); }

}  // namespace x12

std::optional<std::string> FormX12::text(const std::string& name) const {
  // find leaves the shared table unchanged, and a missing name is told apart from a variable whose
  // text is empty.
  const auto it = x12::table().texts.find(name);
  if (it == x12::table().texts.end()) return std::nullopt;
  return it->second();
}

std::optional<bool> FormX12::condition(const std::string& name) const {
  const auto it = x12::table().conditions.find(name);
  if (it == x12::table().conditions.end()) return std::nullopt;
  return it->second();
}

bool FormX12::ISQ(const std::string& key) { return thisWorkBook().checkBoxes.count(key) != 0; }

std::vector<std::string> FormX12::textNames() {
  std::vector<std::string> names;
  for (const auto& [name, variable] : x12::table().texts) names.push_back(name);
  return names;
}

std::vector<std::string> FormX12::conditionNames() {
  std::vector<std::string> names;
  for (const auto& [name, variable] : x12::table().conditions) names.push_back(name);
  return names;
}

namespace {

// Nothing while no return stands (the engine reset, not yet started).
const FormX12* currentX12() {
  const Engine& e = engine();
  // The index is checked before current() is called, since it may be negative or past the end of
  // taxpayers.
  if (e.currTaxpayer < 0 || static_cast<std::size_t>(e.currTaxpayer) >= e.taxpayers.size()) return nullptr;
  FormBase* type = engine().current().form("X12");
  return type ? dynamic_cast<const FormX12*>(type->copy(0)) : nullptr;
}

// The barcode's kind-2 rows name text variables of the current return.
struct X12BarcodeVariables : BarcodeVariables {
  std::optional<std::string> call(const std::string& name) const override { return templateText(name); }
};

}  // namespace

std::optional<std::string> templateText(const std::string& name) {
  const FormX12* x12 = currentX12();
  return x12 ? x12->text(name) : std::nullopt;
}

std::optional<bool> templateCondition(const std::string& name) {
  const FormX12* x12 = currentX12();
  return x12 ? x12->condition(name) : std::nullopt;
}

// No fields, no sources, no initial values; every entry accepted, never
// printed (the base answers so).
class FormX12s : public FormTypeOf<FormX12> {
 public:
  FormX12s() : FormTypeOf("X12") {
    // barcodeVariables() is handed this object's address, which must stay valid after the
    // constructor returns, hence the static.
    static X12BarcodeVariables variables;
    barcodeVariables() = &variables;
  }
};

LEDGER_FORM_FACTORY(FormX12s)

}  // namespace ledger
