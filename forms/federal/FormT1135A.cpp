// Form T1135A: the worksheet of further property rows of T1135. Each copy
// holds rows 1 to 5 of every category, entered, and a row 0 that repeats
// T1135's row of the category whenever the worksheet holds rows of it (a
// row counts once it has a country code). T1135 adds rows 1 to 5 of every
// copy into its totals and tests the count fields. The document's property
// records are the copy's named accessors of a row. The form waits for its
// first use; until then only the count fields and the amounts exist.
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/NamedAccessors.h"
#include "forms/federal/T1135Categories.h"
#include "forms/common/CalcList.h"

namespace ledger {

using t1135::Category;
using t1135::Kind;

namespace {

constexpr int kLastRow = t1135::kWorksheetRows;

std::string rowField(const char* column, int row) { return column + std::to_string(row); }
bool inCopy(int row) { return row >= 0 && row <= kLastRow; }

}  // namespace

class FormT1135A : public FormData, public NamedAccessors {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  // An entered 0 stays shown in rows 1 to 5.
  void init_value() override;
  int printNum() override;
  const MethodTable& methods() const override;
  // The property records of a row: a record test per category and the
  // row's amounts, named with a colon. A row outside 0 to 5 holds none.
  FilingAnswer accessor(const std::string& name, int row) const override;
  std::vector<std::string> accessorNames() const override;
  using NamedAccessors::accessor;

  // The worksheet rows of a category: rows 1 to 5 that have a country code.
  void count_cal() {
    const int n = nameOf(lineWorkedOut()).back() - '0';
    const Category& c = t1135::categories()[n - 1];
    int count = 0;
    for (int row = 1; row <= kLastRow; ++row) count += !fieldValue(rowField(c.country, row)).text().empty();
    store(count);
  }
  // Row 0 of a category: T1135's row while any copy holds worksheet rows
  // of the category, else nothing. The trigger itself keeps no value.
  void trigger_cal() {
    const int n = nameOf(lineWorkedOut()).back() - '0';
    const Category& c = t1135::categories()[n - 1];
    t1135::emptyFirstLine(*this, c);
    if (fieldSumValue(t1135::countField(n), "T1135A") == 0) return;
    t1135::copyRowToFirstLine(*this, c, "T1135");
  }
};

namespace {

using F = FormT1135A;

// Rows 0 to 5; within a row the categories in order.
const FieldList& atStartFields() {
  static const FieldList list = [] {
    FieldList l;
    for (int n = 1; n <= t1135::kCategories; ++n) l.add(rows::number(t1135::countField(n).c_str(), 0));
    for (int n = 1; n <= t1135::kCategories; ++n) l.add(rows::number(("trigger" + std::to_string(n)).c_str(), 0));
    for (int row = 0; row <= kLastRow; ++row)
      for (const Category& c : t1135::categories())
        for (const t1135::Amount& a : c.amounts) {
          if (a.kind == Kind::Maximum) continue;
          const std::string label = std::string(c.title) + ", row " + std::to_string(row) + ": " + a.label;
          l.add(FieldSpec{rowField(a.name, row).c_str(), kMoney, a.kind == Kind::Gain ? kDecimalsSigned : kDecimals,
                          "0", 1, nullptr, label.c_str()});
        }
    return l;
  }();
  return list;
}

const FieldList& internalFields() {
  static const FieldList list = [] {
    FieldList l;
    for (int row = 0; row <= kLastRow; ++row)
      for (const Category& c : t1135::categories()) {
        const std::string title = std::string(c.title) + ", row " + std::to_string(row) + ": ";
        l.text(rowField(c.firstText, row), 1, title + c.firstTextLabel);
        l.text(rowField(c.country, row), 1, title + "country code");
        const t1135::Amount& maximum = c.amounts.front();
        l.add(FieldSpec{rowField(maximum.name, row).c_str(), kMoney, kDecimals, "0", 1, nullptr,
                        (title + maximum.label).c_str()});
      }
    return l;
  }();
  return list;
}

const CalcList& calcs() {
  static const CalcList list = [] {
    CalcList l;
    for (int n = 1; n <= t1135::kCategories; ++n) {
      const Category& c = t1135::categories()[n - 1];
      std::vector<std::string> countSources;
      for (int row = 1; row <= kLastRow; ++row) countSources.push_back(rowField(c.country, row));
      l.add(t1135::countField(n), &F::count_cal, std::move(countSources));
    }
    for (int n = 1; n <= t1135::kCategories; ++n) {
      const Category& c = t1135::categories()[n - 1];
      std::vector<std::string> sources{sourceKey("T1135A", t1135::countField(n)), sourceKey("T1135", c.firstText),
                                       sourceKey("T1135", c.country)};
      for (const t1135::Amount& a : c.amounts) sources.push_back(sourceKey("T1135", a.name));
      l.add("trigger" + std::to_string(n), &F::trigger_cal, std::move(sources));
    }
    return l;
  }();
  return list;
}

// The accessors of a row's records, named with a colon: a record test per
// category and each amount column. A row outside 0 to 5 holds none.
const AccessorTable<FormT1135A>& accessors() {
  using Table = AccessorTable<FormT1135A>;
  static const Table table = [] {
    std::vector<Table::Entry> e;
    int k = 0;
    for (const Category& c : t1135::categories()) {
      e.push_back(Table::Entry::ofRow(
          std::string(c.record) + ":",
          [](const FormT1135A& f, int n, int row) {
            return FilingAnswer::ofYesNo(inCopy(row) &&
                                         t1135::holdsRecord(f, t1135::categories()[n], std::to_string(row)));
          },
          k));
      for (std::size_t j = 0; j < c.amounts.size(); ++j)
        e.push_back(Table::Entry::ofRow(
            std::string(c.amounts[j].name) + ":",
            [](const FormT1135A& f, int at, int row) {
              const char* column = t1135::amountAt(at).name;
              return FilingAnswer::ofText(inCopy(row) ? t1135::amountText(f, rowField(column, row)) : std::string());
            },
            t1135::amountPlace(k, static_cast<int>(j))));
      ++k;
    }
    return Table(std::move(e));
  }();
  return table;
}

}  // namespace

void FormT1135A::init_value() {
  for (int row = 1; row <= kLastRow; ++row)
    for (const Category& c : t1135::categories())
      for (const t1135::Amount& a : c.amounts)
        if (FieldData* f = field(rowField(a.name, row))) noAutoClearOf(f) = true;
}

// Printed when one of rows 1 to 5 holds an amount (other than a maximum)
// and the statement is an individual's.
int FormT1135A::printNum() {
  for (int row = 1; row <= kLastRow; ++row)
    for (const Category& c : t1135::categories())
      for (const t1135::Amount& a : c.amounts) {
        if (a.kind == Kind::Maximum) continue;
        const FieldData* f = field(rowField(a.name, row));
        if (f && numValueOf(f) != 0) return getFieldValue("individual", "T1135").text().empty() ? -1 : 0;
      }
  return -1;
}

FilingAnswer FormT1135A::accessor(const std::string& name, int row) const {
  return accessors().answer(*this, name, row);
}

std::vector<std::string> FormT1135A::accessorNames() const { return accessors().names(); }

void FormT1135A::add_fields() {
  FormData::add_fields();
  declare(atStartFields().rows());
}

void FormT1135A::add_internal_fields() { declare(internalFields().rows()); }

const MethodTable& FormT1135A::methods() const {
  static const MethodTable table = calcs().methods();
  return table;
}

class FormT1135As : public FormTypeOf<FormT1135A> {
 public:
  FormT1135As() : FormTypeOf("T1135A", "", true) {}
  void init() override {
    FormBase::init();
    formAlias = "Additional Worksheet for Foreign Income Verification Statement";
  }
  void add_internal_srcs() override { calcs().declare(*this); }
};

LEDGER_FORM_FACTORY(FormT1135As)

}  // namespace ledger
