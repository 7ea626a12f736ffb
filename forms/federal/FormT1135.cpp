// Form T1135: the foreign income verification statement. The filer (the
// individual's names from the identification form), the cost range and the
// reporting method, Part A's simplified report, Part B's seven categories
// with one property row each, and the certification. Further rows of a
// category go on the worksheet T1135A: the category totals add rows 1 to 5
// of every worksheet copy, and the category's first chart line then reads
// "Worksheet Attached"; without worksheet rows it repeats the form's own row
// once that row has a country. The document's property records are the
// copy's named accessors. The form waits for its first use; until then only
// the boxes, Part A and Part B exist.
#include <string>
#include <vector>

#include "base/Utf8Text.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/CalcList.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/NamedAccessors.h"
#include "forms/federal/T1135Categories.h"

namespace ledger {

using namespace lines;
using t1135::Category;
using t1135::Kind;

namespace {

// form_validate shows this text when it turns away a tick in partA because the detailed box
// already holds something on the same copy.
constexpr const char* kPartBRefusal =
    "Part B must be completed if the total cost of all specified foreign property held at any time during the "
    "year was $250,000 or more.";
// trigger_cal writes this into the first text field of a category's first chart line, in place of
// the form's own row.
constexpr const char* kWorksheetAttached = "Worksheet Attached";

// Subtype for the form's own property row and for the totals. Only a gain may go below zero here,
// while lineSubType lets income go below zero as well, so the two are not interchangeable.
int kindSubType(Kind k) { return k == Kind::Gain ? kDecimalsSigned : kDecimals; }
// The first chart line keeps cents; its income and gains may be below 0.
int lineSubType(Kind k) { return k == Kind::Income || k == Kind::Gain ? kSigned : kPlain; }

// The category a trigger fills: "trigger4" is category 4.
const Category& categoryOf(const std::string& trigger) {
  // Only the last character counts: for "trigger4", '4' - '1' is 3, the index of the fourth
  // category. This holds only while category numbers have a single digit.
  return t1135::categories()[trigger.back() - '1'];
}

// Cuts at every single blank and keeps empty parts, so two blanks in a row leave an empty part
// between them. The result starts with one part and is never empty, which makes index 0 valid even
// for an empty string.
std::vector<std::string> splitAtBlanks(const std::string& s) {
  std::vector<std::string> parts(1);
  for (char c : s) {
    if (c == ' ')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

// The calculations store into whichever line is being worked out. The name lines each have a
// method of their own, while total_cal and trigger_cal serve many lines and find out which one
// they are on from the name of lineWorkedOut(). The field names are therefore part of the logic:
// the "_total" ending, the final "0" of a first chart line and the digit after "trigger" are all
// taken apart or put together in code.
class FormT1135 : public FormData, public NamedAccessors {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  // An entered 0 stays shown in Part A and in the property rows.
  void init_value() override;
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;
  int printNum() override;
  const MethodTable& methods() const override;
  // The property records: a record test per category, the row's amounts
  // and the category totals, by their names.
  FilingAnswer accessor(const std::string& name) const override;
  std::vector<std::string> accessorNames() const override;
  using NamedAccessors::accessor;

  // Keeps what stands before the first blank of the identification form's first name: "Mary Ann"
  // gives "Mary". The rest is picked up by initial_cal.
  void first_name_cal() {
    const std::string first = fieldValue("first_name", "ID").text();
    storeText(first.empty() ? std::string() : splitAtBlanks(first)[0]);
  }
  // Takes the second blank-separated part of the first name: "John Q" gives "Q". A name with no
  // blank has only one part and stores empty text.
  void initial_cal() {
    const std::string first = fieldValue("first_name", "ID").text();
    const std::vector<std::string> parts = splitAtBlanks(first);
    storeText(!first.empty() && parts.size() > 1 ? parts[1] : std::string());
  }
  void last_name_cal() { storeFromID("last_name"); }
  void SIN_cal() { storeFromID("SIN"); }
  // Reads the names from the identification form rather than from this form's first_name, which
  // has lost everything after the first blank. "Mary Ann" therefore stays whole in the
  // certification.
  void certifier_name_cal() {
    storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
  }
  // The first of the three fields that is filled wins, in the order Canada, United States, other
  // country.
  void province_prt_cal() {
    for (const char* province : {"province_CAN", "province_USA", "province_OTH"}) {
      const std::string p = fieldValue(province).text();
      if (!p.empty()) return storeText(p);
    }
    // With all three empty the line is stored as empty text, so a province worked out earlier does
    // not stay behind.
    storeText("");
  }
  void postal_code_prt_cal();
  void total_cal();
  void trigger_cal();

 private:
  // A box or text of this copy holds something.
  bool holds(const char* name) const {
    // A field that does not exist on this copy counts as holding nothing.
    const FieldData* f = field(name);
    return f && !valueOf(f).empty();
  }
};

namespace {

using F = FormT1135;

// Adds one money row whose name and label are built at run time. The spec only points into both
// strings, and callers pass temporaries, so those pointers are good only until the call ends.
RowShow amountRow(FieldList& l, const std::string& name, int subType, const char* dec, int page,
                        const std::string& label) {
  return l.add(FieldSpec{name.c_str(), kMoney, subType, dec, page, nullptr, label.c_str()});
}

// The fields add_fields declares, which exist before the form's first use. Everything
// form_validate and printNum look up is in this list, so both work on a copy that has not been
// opened yet. The list is built on the first call and then shared by every copy.
const FieldList& atStartFields() {
  static const FieldList list = [] {
    FieldList l;
    // One trigger per category gives trigger_cal a line to run on. The names have to match those
    // registered in calcs(), and the digit at the end is what leads back to the category.
    for (int n = 1; n <= t1135::kCategories; ++n) l.add(rows::number(("trigger" + std::to_string(n)).c_str(), 0));
    l.add(rows::box("individual", 1, "Reporting entity: individual")).under("Identification").tick();
    l.add(rows::box("corporation", 1, "Reporting entity: corporation")).tick();
    l.add(rows::box("trust", 1, "Reporting entity: trust")).tick();
    l.add(rows::box("partnership", 1, "Reporting entity: partnership")).tick();
    l.add(rows::box("simplified", 1,
                    "The total cost of all specified foreign property held at any time during the year was more "
                    "than $100,000 but less than $250,000"))
        .under("Cost of specified foreign property")
        .tick();
    l.add(rows::box("detailed", 1,
                    "The total cost of all specified foreign property held at any time during the year was "
                    "$250,000 or more"))
        .tick();
    l.add(rows::box("partA", 1, "Part A Simplified reporting method is completed")).tick();
    l.add(rows::box("partB", 1, "Part B Detailed reporting method is completed")).tick();

    l.add(rows::box("funds", 2, "Funds held outside Canada")).under("Part A - Simplified reporting method").tick();
    l.add(rows::box("shares", 2, "Shares of non-resident corporations (other than foreign affiliates)")).tick();
    l.add(rows::box("indebtedness", 2, "Indebtedness owed by non-residents")).tick();
    l.add(rows::box("interests", 2, "Interests in non-resident trusts")).tick();
    l.add(rows::box("real_property", 2,
                    "Real property outside Canada (other than personal use and real estate used in an active "
                    "business)"))
        .tick();
    l.add(rows::box("other_property", 2, "Other property outside Canada")).tick();
    l.add(rows::box("property_account", 2,
                    "Property held in an account with a Canadian registered securities dealer or a Canadian trust "
                    "company"))
        .tick();
    for (int i = 1; i <= 3; ++i)
      l.text("simplified_country_code" + std::to_string(i), 2, "Country code " + std::to_string(i));
    l.add(rows::decimalMoney("all_income", 2, "0", "Income from all specified foreign property"));
    // Signed, unlike all_income above, because a disposition can end in a loss.
    l.add(rows::signedDecimalMoney("all_disposition", 2, "0", "Gain (loss) from the disposition of all specified foreign property"));

    // For each category this adds the first text, the country, the amounts of the form's own row
    // and then the totals. All names come from the category table, so the calculations and
    // accessors that loop over the same table find the same fields.
    for (const Category& c : t1135::categories()) {
      const std::string title = c.title;
      RowShow name = l.text(c.firstText, 2, title + ": " + c.firstTextLabel);
      // Comparing addresses picks out the first category, so the heading is set once. It works
      // because the loop variable is a reference into the same list that front() reads.
      if (&c == &t1135::categories().front()) name.under("Part B - Detailed reporting method");
      l.text(c.country, 2, title + ": country code");
      for (const t1135::Amount& a : c.amounts)
        amountRow(l, a.name, kindSubType(a.kind), "0", 2, title + ": " + a.label);
      // A Maximum amount has no total field. The loops in internalFields, calcs, accessors and
      // printNum leave out the same kind and must stay in step with this one.
      for (const t1135::Amount& a : c.amounts)
        if (a.kind != Kind::Maximum)
          amountRow(l, t1135::totalOf(a.name), kindSubType(a.kind), "0", 2, title + ": total " + a.label);
    }
    return l;
  }();
  return list;
}

// The fields add_internal_fields declares, also built once. Code that can run before they are
// declared has to expect field() to return null for them, as trigger_cal does.
const FieldList& internalFields() {
  static const FieldList list = [] {
    FieldList l;
    l.text("currency", 1, "Functional currency code").under("Reporting entity");
    l.add(rows::box("amended", 1, "This is an amended statement")).tick();
    l.add(rows::box("individualCode1", 1, "Individual: the filer has no business income")).tick();
    l.add(rows::box("individualCode2", 1, "Individual: the filer has business income")).tick();
    l.text("first_name", 1, "First name");
    l.text("last_name", 1, "Last name");
    l.text("initial", 1, "Initial");
    l.add(rows::sin("SIN", 1, "Social insurance number"));
    l.text("corporation_name", 1, "Corporation's name");
    l.add(rows::businessNumber("business_number", 1, "Business number"));
    l.text("turst_name", 1, "Trust's name");
    l.text("account_number", 1, "Trust account number");
    l.text("partnership_name", 1, "Partnership's name");
    l.add(rows::box("partnership_code1", 1, "Partnership code 1")).tick();
    l.add(rows::box("partnership_code2", 1, "Partnership code 2")).tick();
    l.add(rows::box("partnership_code3", 1, "Partnership code 3")).tick();
    l.add(rows::partnership("partnership_number", 1, "Partnership's account number"));
    l.text("street_number", 1, "Street number").under("Reporting entity's mailing address");
    l.add(rows::street("street", 1, "Street name"));
    l.add(rows::city("city", 1, "City"));
    l.text("province_CAN", 1, "Province or territory (Canada)");
    l.text("province_USA", 1, "State (United States)");
    l.text("province_OTH", 1, "Province or state (other country)");
    l.text("province_prt", 1, "Province, territory or state");
    l.add(rows::postalCode("postal_code_CAN", 1, "Postal code (Canada)"));
    l.add(rows::zipCode("zip_code_USA", 1, "ZIP code (United States)"));
    l.text("postal_code_OTH", 1, "Postal code (other country)");
    l.text("postal_code_prt", 1, "Postal or ZIP code");
    l.text("country_code", 1, "Country code");
    // Read when the list is first built; both the from and the to year take this text, and it
    // stays in the list for the rest of the run.
    const std::string year = std::to_string(currTaxYear);
    l.add(rows::date("from_year", kYear, 1, "Tax year from: year", year.c_str())).under("Tax year");
    l.add(rows::date("from_month", kMonth, 1, "Tax year from: month"));
    l.add(rows::date("from_day", kDay, 1, "Tax year from: day"));
    l.add(rows::date("to_year", kYear, 1, "Tax year to: year", year.c_str()));
    l.add(rows::date("to_month", kMonth, 1, "Tax year to: month"));
    l.add(rows::date("to_day", kDay, 1, "Tax year to: day"));

    // The first chart line repeats the category's fields under the same names with "0" added. A
    // bare name is the form's own row, "0" is the chart line, and 1 up to kWorksheetRows are rows
    // on the worksheet.
    for (const Category& c : t1135::categories()) {
      const std::string title = std::string(c.title) + ", first line: ";
      RowShow name = l.text(std::string(c.firstText) + "0", 2, title + c.firstTextLabel);
      if (&c == &t1135::categories().front()) name.under("Part B - First line of each category");
      l.text(std::string(c.country) + "0", 2, title + "country code");
      // These rows use lineSubType and pass no decimal text, unlike the form's own row, which uses
      // kindSubType and "0".
      for (const t1135::Amount& a : c.amounts)
        amountRow(l, std::string(a.name) + "0", lineSubType(a.kind), nullptr, 2, title + a.label);
      for (const t1135::Amount& a : c.amounts)
        if (a.kind != Kind::Maximum)
          amountRow(l, t1135::totalOf(a.name) + "0", lineSubType(a.kind), nullptr, 2, title + "total " + a.label);
    }

    l.text("certifier_name", 3, "Certifier's name").under("Certification");
    l.text("certifier_position", 3, "Position or title");
    l.add(rows::intlPhone("certifier_telephone", 3, "Telephone number"));
    l.add(rows::date("certifier_year", kYear, 3, "Date: year"));
    l.add(rows::date("certifier_month", kMonth, 3, "Date: month"));
    l.add(rows::date("certifier_day", kDay, 3, "Date: day"));
    l.text("preparer_name", 3, "Preparer's name").under("Preparer");
    l.add(rows::street("preparer_address1", 3, "Address, line 1"));
    l.add(rows::street("preparer_address2", 3, "Address, line 2"));
    l.add(rows::street("preparer_address3", 3, "Address, line 3"));
    l.add(rows::intlPostalCode("preparer_postal_code", 3, "Postal or ZIP code"));
    l.add(rows::intlPhone("preparer_telephone", 3, "Telephone number"));
    return l;
  }();
  return list;
}

// Every calculation with its sources, in the order they are declared.
const CalcList& calcs() {
  // Both methods() and add_internal_srcs() draw on this one list, so a calculation and the sources
  // that set it off are kept together. A source on another form is written as form, plus sign and
  // field, as in "ID+SIN".
  static const CalcList list = [] {
    CalcList l;
    l.add("first_name", &F::first_name_cal, {"ID+first_name"});
    l.add("initial", &F::initial_cal, {"ID+first_name"});
    l.add("last_name", &F::last_name_cal, {"ID+last_name"});
    l.add("SIN", &F::SIN_cal, {"ID+SIN"});
    l.add("certifier_name", &F::certifier_name_cal, {"ID+first_name", "ID+last_name"});
    l.add("province_prt", &F::province_prt_cal, {"province_CAN", "province_USA", "province_OTH"});
    l.add("postal_code_prt", &F::postal_code_prt_cal, {"postal_code_CAN", "zip_code_USA", "postal_code_OTH"});
    for (const Category& c : t1135::categories())
      for (const t1135::Amount& a : c.amounts) {
        // No total field is declared for a Maximum amount, so there is nothing to calculate.
        if (a.kind == Kind::Maximum) continue;
        std::vector<std::string> sources;
        for (int row = 1; row <= t1135::kWorksheetRows; ++row)
          sources.push_back(sourceKey("T1135A", a.name + std::to_string(row)));
        // The form's own amount comes after the worksheet cells. With five worksheet rows, a total
        // has six sources, the same cells that total_cal adds up.
        sources.push_back(a.name);
        l.add(t1135::totalOf(a.name), &F::total_cal, std::move(sources));
      }
    // Categories are numbered from 1 in the trigger and count field names but from 0 in the table,
    // hence the n - 1.
    for (int n = 1; n <= t1135::kCategories; ++n) {
      const Category& c = t1135::categories()[n - 1];
      // The sources cover what trigger_cal decides on: the worksheet's row count, which selects
      // the "Worksheet Attached" text, and the form's own row with its country. A change to one of
      // them rebuilds the first chart line.
      std::vector<std::string> sources{sourceKey("T1135A", t1135::countField(n)), c.firstText, c.country};
      // Maximum amounts are included here, unlike in the totals, because they belong to the
      // property row too.
      for (const t1135::Amount& a : c.amounts) sources.push_back(a.name);
      l.add("trigger" + std::to_string(n), &F::trigger_cal, std::move(sources));
    }
    return l;
  }();
  return list;
}

// The accessors of the document's property records, by name: a record
// test per category, each amount column of the statement's own row and each
// column's total.
const AccessorTable<FormT1135>& accessors() {
  using Table = AccessorTable<FormT1135>;
  // Each entry pairs a name with a reader and an int that is handed back to the reader. The
  // readers capture nothing; the int alone tells them which category or column to answer for.
  static const Table table = [] {
    std::vector<Table::Entry> e;
    // Counts from 0 because the record reader uses it directly as an index into categories(). It
    // is not the 1-based number found in the trigger names.
    int k = 0;
    for (const Category& c : t1135::categories()) {
      e.push_back({c.record,
                   [](const FormT1135& f, int n) {
                     return FilingAnswer::ofYesNo(t1135::holdsRecord(f, t1135::categories()[n], ""));
                   },
                   k});
      for (std::size_t j = 0; j < c.amounts.size(); ++j) {
        const t1135::Amount& a = c.amounts[j];
        // Folds category and column into a single int, which amountAt turns back into the amount
        // inside the readers. The two functions have to agree on the numbering.
        const int place = t1135::amountPlace(k, static_cast<int>(j));
        e.push_back({a.name,
                     [](const FormT1135& f, int at) {
                       return FilingAnswer::ofText(t1135::amountText(f, t1135::amountAt(at).name));
                     },
                     place});
        // The total shares its column's place; the reader rebuilds the total's name from that
        // column.
        if (a.kind != Kind::Maximum)
          e.push_back({t1135::totalOf(a.name),
                       [](const FormT1135& f, int at) {
                         return FilingAnswer::ofText(t1135::totalText(f, t1135::totalOf(t1135::amountAt(at).name)));
                       },
                       place});
      }
      ++k;
    }
    return Table(std::move(e));
  }();
  return table;
}

}  // namespace

// "K1A0B1" is printed "K1A 0B1"; a shorter code (only a file can hold one)
// is printed as it stands.
void FormT1135::postal_code_prt_cal() {
  const std::string canada = fieldValue("postal_code_CAN").text();
  if (!canada.empty()) {
    // Lengths are counted in characters, not bytes, so a code with a multi-byte character is not
    // cut in the middle of it.
    if (charCount(canada) < 3) return storeText(canada);
    const std::string head = firstChars(canada, 3);
    // head.size() is the byte length of the first three characters, so substr picks up exactly
    // where head stops: "K1A" and "0B1" for "K1A0B1".
    return storeText(head + " " + canada.substr(head.size()));
  }
  // Reached only without a Canadian code. The ZIP code goes before the other country's code, and
  // both are stored as entered.
  for (const char* code : {"zip_code_USA", "postal_code_OTH"}) {
    const std::string c = fieldValue(code).text();
    if (!c.empty()) return storeText(c);
  }
  storeText("");
}

// A category total: this form's row plus rows 1 to 5 of every worksheet
// copy (row 0 repeats this form's row).
void FormT1135::total_cal() {
  // The line's own name says which column to add: dropping the six characters of "_total" leaves
  // the amount's name. This method must therefore be registered only under names made by totalOf.
  const std::string& total = nameOf(lineWorkedOut());
  const std::string column = total.substr(0, total.size() - std::string("_total").size());
  double sum = amount(column.c_str());
  // fieldSumValue adds one worksheet row over all copies of T1135A. With 100 on the form's own
  // row, 50 in row 1 of one copy and 25 in row 1 of another, the total is 175.
  for (int row = 1; row <= t1135::kWorksheetRows; ++row) sum += fieldSumValue(column + std::to_string(row), "T1135A");
  store(sum);
}

// The first chart line of a category: "Worksheet Attached" when the
// worksheet holds rows of it, else this form's row once it has a country.
// The trigger itself keeps no value.
void FormT1135::trigger_cal() {
  const std::string& trigger = nameOf(lineWorkedOut());
  const Category& c = categoryOf(trigger);
  // Emptied before any decision, so that amounts from an earlier run do not remain when the
  // country is removed or worksheet rows appear. Each of the exits below relies on this.
  t1135::emptyFirstLine(*this, c);
  // The category number counted from 1, as countField expects it: "trigger4" gives 4, while
  // categoryOf uses index 3.
  const int n = trigger.back() - '0';
  if (fieldSumValue(t1135::countField(n), "T1135A") != 0) {
    // Only the first text is written; the country and amounts of the line stay empty. The field
    // belongs to the internal fields, so it may not exist yet, hence the test.
    if (FieldData* name = field(std::string(c.firstText) + "0")) setValueOf(name, kWorksheetAttached);
    return;
  }
  if (fieldValue(c.country).text().empty()) return;
  // The empty suffix selects the form's own row, whose field names carry no row number.
  t1135::copyRowToFirstLine(*this, c, "");
}

// Sets the flag on the entered amounts only; totals and first chart lines are left as they are.
// Unlike the totals, Maximum amounts are included.
void FormT1135::init_value() {
  for (const char* name : {"all_income", "all_disposition"})
    if (FieldData* f = field(name)) noAutoClearOf(f) = true;
  for (const Category& c : t1135::categories())
    for (const t1135::Amount& a : c.amounts)
      if (FieldData* f = field(a.name)) noAutoClearOf(f) = true;
}

// Refuses a tick in partA while detailed is ticked. An empty entry passes, so partA can still be
// unticked. The opposite order, detailed ticked after partA, is not refused here; Form_Change
// clears partA then.
bool FormT1135::form_validate(FieldData& f) {
  if (nameOf(f) == "partA" && !checkedEntry().empty() && holds("detailed")) {
    setMsgBox(kPartBRefusal);
    return false;
  }
  return true;
}

// Each call names one group of boxes and gets the changed field. The clearing for the detailed
// method comes last, after the groups have been dealt with.
void FormT1135::Form_Change(FieldData& f) {
  optionBox("individualCode1", "individualCode2", f);
  multiOptionBox1(f, "individual", "corporation", "trust", "partnership");
  multiOptionBox1(f, "partnership_code1", "partnership_code2", "partnership_code3");
  optionBox("simplified", "detailed", f);
  optionBox("partA", "partB", f);
  // The detailed method leaves no reporting method chosen on this copy.
  if (nameOf(f) == "detailed" && !valueOf(f).empty()) {
    // This happens only at the moment detailed is ticked, not when it is emptied. Part B can be
    // ticked again afterwards, while form_validate keeps partA from being ticked as long as
    // detailed holds.
    clearOption("partA", f);
    clearOption("partB", f);
  }
}

// Printed when Part A or a category holds an amount, for an individual.
int FormT1135::printNum() {
  // A missing field counts as zero, and a loss counts as an amount because the test is for
  // non-zero, not for above zero.
  const auto nonZero = [this](const std::string& name) {
    const FieldData* f = field(name);
    return f && numValueOf(f) != 0;
  };
  bool any = nonZero("all_income") || nonZero("all_disposition");
  // Every total is tested by itself, so an income of 100 and a loss of 100 do not cancel out. A
  // category with nothing but a Maximum amount does not cause printing.
  for (const Category& c : t1135::categories())
    for (const t1135::Amount& a : c.amounts)
      if (a.kind != Kind::Maximum) any = any || nonZero(t1135::totalOf(a.name));
  if (!any) return -1;
  // Amounts alone are not enough: with a total of 300 but only the corporation box ticked, the
  // result is still -1.
  return holds("individual") ? 0 : -1;
}

FilingAnswer FormT1135::accessor(const std::string& name) const { return accessors().answer(*this, name); }

std::vector<std::string> FormT1135::accessorNames() const { return accessors().names(); }

// Adds the early list to the base class's fields; the internal fields follow separately through
// add_internal_fields.
void FormT1135::add_fields() {
  FormData::add_fields();
  declare(atStartFields().rows());
}

void FormT1135::add_internal_fields() { declare(internalFields().rows()); }

const MethodTable& FormT1135::methods() const {
  // Built from calcs() on the first call and kept, so the returned reference stays valid and all
  // copies share one table.
  static const MethodTable table = calcs().methods();
  return table;
}

class FormT1135s : public FormTypeOf<FormT1135> {
 public:
  // The title carries the last two digits of the tax year, padded with a zero: 2024 gives "T1135 E
  // (24)" and 2005 would give "T1135 E (05)".
  FormT1135s() : FormTypeOf("T1135", format("T1135 E (%02d)", currTaxYear % 100), true) {}
  // Declares the sources from the same list that methods() uses, so a new calculation needs adding
  // only in calcs().
  void add_internal_srcs() override { calcs().declare(*this); }
};

LEDGER_FORM_FACTORY(FormT1135s)

}  // namespace ledger
