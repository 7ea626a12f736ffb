// T5004, claim for tax shelter loss or deduction: nine rows rebuilt from the
// T5013 and T5003 slips whenever one of their shelter amounts changes. The
// return takes the amounts from the slips themselves; this form lists them
// with the shelter, the line claimed and the year and month the user gives
// for each shelter's acquisition, and totals them.
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/SourceRows.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;

extern const SlipLayout kT5004Layout;

namespace {

constexpr int kRows = 9;

std::string rowField(const char* base, int row) { return base + std::to_string(row); }

// The cells of every row, named once: row by row, a column after the other.
enum class Cell { Id, Name, Year, Month, Loss, Line };
constexpr const char* kCellColumns[] = {"tax_shelter_id_number", "tax_shelter_name", "purchase_year",
                                        "purchase_month", "loss", "line"};
constexpr int kCellCount = static_cast<int>(std::size(kCellColumns));
const NamedFields& rowCells() {
  static const NamedFields cells = [] {
    std::vector<std::string> names;
    for (int n = 1; n <= kRows; ++n)
      for (const char* column : kCellColumns) names.push_back(rowField(column, n));
    return NamedFields("T5004", names);
  }();
  return cells;
}
std::size_t rowCell(int n, Cell c) { return static_cast<std::size_t>((n - 1) * kCellCount + static_cast<int>(c)); }

// One row the slips give: the shelter, the amount and the line it is claimed on.
struct Claim {
  std::string id;
  std::string name;
  double loss = 0;
  std::string line;
};

// The candidates of one T5013 copy, in the form's order: losses of the
// income boxes (negated) and the deductions of boxes 137 and 210.
struct PartnershipCandidate {
  std::initializer_list<const char*> boxes;
  bool loss;  // a row when the sum is below 0 (else above 0)
  const char* line;
};
const PartnershipCandidate kPartnershipRows[] = {
    {{"box104"}, true, "12200"},           {{"box114"}, true, "13000"},
    {{"box116"}, true, "13500"},           {{"box120"}, true, "13700"},
    {{"box122"}, true, "13900"},           {{"box101", "box124"}, true, "14100"},
    {{"box103", "box126"}, true, "14300"}, {{"box107", "box110"}, true, "12600"},
    {{"box137"}, false, "21700"},          {{"box210"}, false, "22100"},
};

// The candidates of one T5003 copy: any amount other than 0, as on the slip.
struct ShelterCandidate {
  const char* box;
  const char* line;  // nullptr: the line box 12 names
};
const ShelterCandidate kShelterRows[] = {
    {"box10", "22100"}, {"box11", nullptr}, {"box13", "34900"}, {"box14", "40900"}};

}  // namespace

class FormT5004 : public SlipForm {
 public:
  FormT5004() : SlipForm(kT5004Layout) {}
  int printNum() override { return numValueOf(field("line67650")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void trigger_cal();
  void investor_name_cal() {
    storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
  }
  void line67650_cal() {
    double s = 0;
    for (int n = 1; n <= kRows; ++n) s += amount(rowField("loss", n).c_str());
    store(s);
  }

 private:
  std::vector<Claim> claims() const;
  // How many candidates the slips gave beyond the nine rows at the last
  // rebuild, so that the user is told once, when rows start to be left out.
  std::size_t dropped_ = 0;
};

namespace {

using rows::money;
using rows::text;

const FieldSpec kPage0[] = {money("trigger", 0)};
const FieldSpec kPage1[] = {
    slipRows::yearText().under("Identification"),
    text("investor_name", 1, "Investor's name"),
    slipRows::sinCopy("investor_id_number"),
    text("address", 1, "Address"),
};
const FieldSpec kRow[] = {
    text("tax_shelter_id_number%d", 1, "Tax shelter identification number")
        .under("Tax shelters, losses and deductions claimed"),
    text("tax_shelter_name%d", 1, "Name of the tax shelter"),
    text("purchase_year%d", 1, "Year of acquisition"),
    text("purchase_month%d", 1, "Month of acquisition"),
    money("loss%d", 1, "Amount of loss or deduction"),
    text("line%d", 1, "Line of the return on which it is claimed"),
};
const SlipRowGroup kRows9[] = {{kRow, kRows, "Tax shelter %d"}};
const FieldSpec kTotal[] = {
    rows::wholeMoney("line67650", 1, "67650 Total").under("Total of the losses and deductions")};

}  // namespace

const SlipLayout kT5004Layout = {
    .sinCopy = "investor_id_number",
    .page0First = kPage0,
    .page1 = kPage1,
    .rowGroups = kRows9,
    .page1AfterPairs = kTotal,
    .printedWhen = "line67650",
};

// Every candidate of the slips of this return, T5013 copies first, then
// T5003 copies, each in copy order.
std::vector<Claim> FormT5004::claims() const {
  std::vector<Claim> out;
  const std::string ret = std::to_string(taxpayer() ? taxpayer()->index : 0);
  const auto copiesOf = [&](const char* form) -> std::size_t {
    const FormBase* t = taxpayer() ? taxpayer()->form(form) : nullptr;
    return t ? t->formDatas.size() : 0;
  };
  for (std::size_t c = 0; c < copiesOf("T5013"); ++c) {
    const std::string copy = std::to_string(c);
    const auto read = [&](const char* f) { return getFieldValue(f, "T5013", copy, ret); };
    const std::string id = read("tax_shelter_id").text();
    if (id.empty()) continue;
    for (const PartnershipCandidate& k : kPartnershipRows) {
      double a = 0;
      for (const char* b : k.boxes) a += read(b).num();
      if (k.loss ? a < 0 : a > 0)
        out.push_back({id, read("partnership_name").text(), k.loss ? -a : a, k.line});
    }
  }
  for (std::size_t c = 0; c < copiesOf("T5003"); ++c) {
    const std::string copy = std::to_string(c);
    const auto read = [&](const char* f) { return getFieldValue(f, "T5003", copy, ret); };
    for (const ShelterCandidate& k : kShelterRows) {
      const double a = read(k.box).num();
      if (a == 0) continue;
      const std::string line = k.line ? k.line : format("%.0f", read("box12").num());
      out.push_back({read("box1").text(), read("tax_shelter_name1").text(), a, line});
    }
  }
  return out;
}

// Rebuilds the rows in this copy. The acquisition dates the user gave stay
// with their shelter when the rows move; a row left empty keeps none.
void FormT5004::trigger_cal() {
  const NamedFields& cells = rowCells();
  const auto cell = [&](int n, Cell c) { return cells.in(*this, rowCell(n, c)); };
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> dates;
  for (int n = 1; n <= kRows; ++n) {
    const std::string id = valueOf(cell(n, Cell::Id));
    const std::string name = valueOf(cell(n, Cell::Name));
    if (id.empty() && name.empty()) continue;
    const std::pair<std::string, std::string> entered{valueOf(cell(n, Cell::Year)), valueOf(cell(n, Cell::Month))};
    // A shelter with several rows keeps the date given on any of them.
    auto [it, added] = dates.try_emplace({id, name}, entered);
    if (!added && it->second.first.empty() && it->second.second.empty()) it->second = entered;
  }
  const std::vector<Claim> all = claims();
  for (int n = 1; n <= kRows; ++n) {
    const bool filled = static_cast<std::size_t>(n) <= all.size();
    const Claim empty;
    const Claim& c = filled ? all[static_cast<std::size_t>(n - 1)] : empty;
    std::pair<std::string, std::string> date;
    if (auto it = dates.find({c.id, c.name}); filled && it != dates.end()) date = it->second;
    setValueOf(cell(n, Cell::Id), c.id);
    setValueOf(cell(n, Cell::Name), c.name);
    setValueOf(cell(n, Cell::Year), date.first);
    setValueOf(cell(n, Cell::Month), date.second);
    setValueOf(cell(n, Cell::Loss), filled ? fixedText(c.loss, 6) : "0");
    setValueOf(cell(n, Cell::Line), c.line);
  }
  const std::size_t over = all.size() > kRows ? all.size() - kRows : 0;
  if (over > 0 && dropped_ == 0 && !inBatch())
    MsgBox(format("Form T5004 has room for nine tax shelter amounts and your slips give %zu: "
                  "only the first nine are listed. Claim the others on a second statement.",
                  all.size()));
  dropped_ = over;
}

namespace {

using F = FormT5004;

const Calc<F> kCalcs[] = {
    {"trigger", &F::trigger_cal,
     {"T5013+partnership_name", "T5013+tax_shelter_id", "T5013+box101", "T5013+box103",
      "T5013+box104", "T5013+box107", "T5013+box110", "T5013+box114", "T5013+box116",
      "T5013+box120", "T5013+box122", "T5013+box124", "T5013+box126", "T5013+box137",
      "T5013+box210", "T5003+box1", "T5003+box10", "T5003+box11", "T5003+box12", "T5003+box13",
      "T5003+box14", "T5003+tax_shelter_name1"}},
    {"investor_name", &F::investor_name_cal, {"ID+first_name", "ID+last_name"}},
    {"line67650", &F::line67650_cal,
     {"loss1", "loss2", "loss3", "loss4", "loss5", "loss6", "loss7", "loss8", "loss9"}},
};

}  // namespace

const MethodTable& FormT5004::methods() const {
  static const MethodTable t = slipMethods<F>(kT5004Layout, kCalcs);
  return t;
}

class FormT5004s : public SlipForms<FormT5004> {
 public:
  FormT5004s() : SlipForms("T5004", kT5004Layout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT5004s)

}  // namespace ledger
