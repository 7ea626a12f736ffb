/*
 * Defines a set of small forms and adds them to a Taxpayer so that tests can drive calculations
 * between forms, copies and returns. A form comes as two classes: a copy, which declares the
 * fields and holds the calculations, and a type, which links calculated fields to the fields they
 * read. The three parts meet by name: a field "x", a method entered as "x_cal" and the sources
 * given for "x". Registration stores the suite's choices first, because field declaration, method
 * tables, source links and some calculations look them up later. Choices and counters belong to
 * the process, not to one engine.
 */
#include "tests/support/FixtureForms.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Text.h"
#include "forms/common/FieldRows.h"

namespace ledger::testing {

namespace {

// The counters, one slot each; they outlive every engine a test boots.
enum Counter { kTotal, kSum, kLabel, kFloor, kTotReactions, kDoubled, kDiamond, kLaterInit, kCounters };
// kCounters stays last in the enum, since it gives the array its size. Nothing in these forms sets
// a counter back.
int gCounts[kCounters] = {};

}  // namespace

// Returns a reference, as the accessors below do, so a test can assign 0 before the step it
// measures and read the count afterwards.
int& totalRecalculations() { return gCounts[kTotal]; }
int& sumRecalculations() { return gCounts[kSum]; }
int& labelRecalculations() { return gCounts[kLabel]; }
int& floorRecalculations() { return gCounts[kFloor]; }
int& totReactions() { return gCounts[kTotReactions]; }
int& doubledRecalculations() { return gCounts[kDoubled]; }
int& diamondJoins() { return gCounts[kDiamond]; }
int& laterInitCount() { return gCounts[kLaterInit]; }

// Holds the name from the latest reaction until the next one overwrites it, so a test that expects
// no reaction clears it first or compares totReactions().
std::string& totReactedTo() {
  static std::string name;
  return name;
}

namespace {

// The choices of the suite that registered the forms last (one engine runs
// at a time in a test).
FixtureChoices& choices() {
  // One object for the process: a second registration replaces the choices for forms registered
  // earlier as well, because they look here at the time of use.
  static FixtureChoices c;
  return c;
}

// A shared form's copy, with what the registering suite adds to its form.
class SharedCopy : public FormData {
 protected:
  // Shared rows go in first and the suite's rows after them, so an addition doesn't move the
  // shared fields within the order of declaration.
  void declareShared(std::span<const FieldSpec> rows) {
    declare(rows);
    for (const FixtureAddition& a : choices().additions)
      if (formName() == a.form) declare(a.rows);
  }
  // The form's methods and the added calculations; one table for each form
  // and each set of additions, kept for the process (copies keep their
  // methods' places).
  const MethodTable& withAdded(const MethodTable& shared) const {
    // The key is a pair of addresses, not contents, so an addition must keep its address and its
    // calculations unchanged for as long as the process runs. TOT has two shared tables and can
    // thus get two extended ones for the same addition. References handed out stay valid when more
    // tables are added, because a std::map doesn't move its elements.
    static std::map<std::pair<const MethodTable*, const FixtureAddition*>, MethodTable> tables;
    const FixtureAddition* added = additionOf(formName());
    if (!added) return shared;
    // Copies the shared table only when the key is new. `made` then keeps the added methods from
    // being entered again on later calls.
    auto [it, made] = tables.try_emplace({&shared, added}, shared);
    if (made)
      for (const FixtureCalc& c : added->calcs)
        it->second.add(std::string(c.field) + "_cal", &SharedCopy::added_cal);
    return it->second;
  }
  // One method stands in for all added calculations, because a plain function pointer can't be
  // entered as a form method. It finds its work by the name of the field being calculated: for an
  // added field "x", the entry "x_cal" leads here and the row whose field is "x" runs. It depends
  // on the engine having set currCalculationField, and does nothing when no row matches.
  void added_cal() {
    const std::string& name = nameOf(engine().currCalculationField);
    if (const FixtureAddition* added = additionOf(formName()))
      for (const FixtureCalc& c : added->calcs)
        if (name == c.field) return c.calculate();
  }

 public:
  // Null means the suite adds nothing to this form. The search stops at the first match, so the
  // calculations for one form belong together in one addition. It is static and public because
  // declareAdded asks on behalf of a form type, with no copy at hand.
  static const FixtureAddition* additionOf(const std::string& form) {
    for (const FixtureAddition& a : choices().additions)
      if (form == a.form) return &a;
    return nullptr;
  }
};

// Declares the sources of what the registering suite adds to form `type`.
void declareAdded(FormBase& type) {
  // A calculation with a single source leaves the second slot of its array null, and the inner
  // test skips it. Keys have the same form as in the tables below: "box14" for the form's own
  // field, "SLIP+box14" for another form's.
  if (const FixtureAddition* added = SharedCopy::additionOf(type.formName))
    for (const FixtureCalc& c : added->calcs)
      for (const char* key : c.sources)
        if (key) type.add_src_key(c.field, key);
}

// An amount entered in full and held at the copy's percentage.
constexpr FieldSpec scaledMoney(const char* name, int page) { return {name, kMoney, kScaled, nullptr, page}; }

// ---- "ID"

class FormID : public SharedCopy {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        rows::name("first_name", 1),
        rows::name("last_name", 1),
        rows::text("ReFile", 0),
        rows::text("returnNetfiled", 0),
        rows::text("returnAmended", 0),
        rows::text("T1135Netfiled", 0),
        rows::text("T1135Amended", 0),
        rows::text("self_employ_province", 1),
        rows::text("dec31_province", 1),
        rows::date("DOB_year", kYear, 1),
        rows::date("DOB_month", kMonth, 1),
        rows::date("DOB_day", kDay, 1),
        rows::flag("married", 1),
        rows::flag("common_law", 1),
        rows::text("widowed", 1),
        rows::text("divorced", 1),
        rows::text("separated", 1),
        rows::text("single", 1),
        rows::flag("commonLawThisYear", 1),
        rows::text("sameAddress_yes", 1),
        rows::text("sameAddress_no", 1),
        rows::sin("sin", 1),
        rows::text("country", 1),
        rows::spouse(rows::money("spouseSum", 0)),
    };
    declareShared(kFields);
  }
  void init_value() override { setValueOf(field("country"), "CANADA"); }
  // Each change goes to both groups without a test of its name here; the changed field is passed
  // along with the names of the boxes that belong together.
  void Form_Change(FieldData& f) override {
    optionBox("sameAddress_yes", "sameAddress_no", f);
    multiOptionBox("married", "common_law", "widowed", "divorced", "separated", "single", f);
  }
  // The row of spouseSum carries the spouse mark, which directs this read to the other return's
  // TOT.
  void spouseSum_cal() { store(fieldValue("sum", "TOT")); }
  const MethodTable& methods() const override;
};
// Each row gives the field, its method and its sources. The table is used twice, by methods() for
// the method and by add_cal_srcs() for the links, so a calculation added here gets both.
const Calc<FormID> kIDCalcs[] = {{"spouseSum", &FormID::spouseSum_cal, {"TOT+sum"}}};
// The static table is built on the first call and shared by all copies. Additions are looked up on
// each call, since they can differ from one suite to the next.
const MethodTable& FormID::methods() const {
  static const MethodTable t = methodsOf<FormID>(kIDCalcs);
  return withAdded(t);
}
class FormIDs : public FormTypeOf<FormID> {
 public:
  FormIDs() : FormTypeOf("ID") {}
  void add_cal_srcs() override {
    declareSources<FormID>(*this, kIDCalcs);
    declareAdded(*this);
  }
};

// ---- "TOT"

class FormTOT : public SharedCopy {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        rows::money("line10100", 1),
        rows::money("line10400", 1),
        rows::money("line15000", 1),
        rows::money("first", 1),
        rows::number("calls", 0),
        rows::percent("pct", 1, nullptr),
        rows::flag("flag"),
        rows::sin("sin", 1),
        rows::money("probe", 0),
        rows::money("slipShare", 0),
        rows::text("label", 1),
        rows::money("labelRead", 0),
        rows::money("floor", 0),
        rows::money("afterFloor", 0),
        rows::freeText("note", 1),
        rows::money("base", 1),
        rows::text("firstNote", 1),
        rows::money("share", 1),
        rows::money("sum", 1),
        rows::money("doubledSum", 1),
        rows::money("motorClaims", 1),
        rows::money("clistFirst", 1),
        rows::money("slips", 1),
        rows::percent("rate", 1, nullptr, nullptr, "50"),
        rows::number("count", 1),
        rows::money("line67180", 1),
        rows::money("payable1", 1),
    };
    declareShared(kFields);
    // A text whose blanks are an answer of their own, kept as typed.
    noAutoClearOf(field("note")) = true;
  }
  // Counts a change of any field, with no filter, so one entry can raise the count by more than
  // one if calculated fields react too.
  void Form_Change(FieldData& f) override {
    ++totReactions();
    totReactedTo() = nameOf(f);
  }
  // Takes part only when totSumsSlips is set; otherwise neither the method nor its source is
  // entered and an amount typed in line10100 stands. The field "sum" works out the same total
  // under either choice.
  void line10100_cal() {
    ++sumRecalculations();
    store(fieldSumValue("box14", "SLIP"));
  }
  // With slips of 100 and 50 summed into line10100 and 25 entered in line10400, this stores 175.
  // The count goes up on each run, whether or not the result changes.
  void line15000_cal() {
    ++totalRecalculations();
    store(fieldValue("line10100") + fieldValue("line10400"));
  }
  void first_cal() { store(fieldValue("box14", "SLIP")); }
  // Reads the same amount as share_cal; the fields differ in their rows, slipShare being declared
  // with page 0 and share with page 1.
  void slipShare_cal() { store(fieldValue("scaled", "SLIP")); }
  // Stores nothing on purpose: the field exists so that pct, flag and sin have something that
  // depends on them, and running it leaves probe's value as it was.
  void probe_cal() {}
  // Stores the length of the text, which turns a text read into a number: "abc" gives 3. Changing
  // "abc" to "xyz" needs a new calculation but stores 3 again.
  void labelRead_cal() {
    ++labelRecalculations();
    store(static_cast<double>(fieldValue("label").text().size()));
  }
  // Different entries can give the same result here: line10400 going from -50 to -20 leaves floor
  // at 0. That makes it possible to see what follows from a calculation whose value didn't change.
  void floor_cal() { store(std::max(0.0, fieldValue("line10400").num())); }
  void afterFloor_cal() {
    // The counter named for the floor counts runs of this dependant, not of floor_cal, so it shows
    // whether an unchanged floor was passed on.
    ++floorRecalculations();
    store(fieldValue("floor").num() + 1);
  }
  void firstNote_cal() { storeText(fieldValue("note", "SLIP").text()); }
  void share_cal() { store(fieldValue("scaled", "SLIP")); }
  void sum_cal() { store(fieldSumValue("box14", "SLIP")); }
  void doubledSum_cal() { store(fieldSumValue("doubled", "SLIP")); }
  // OWNER has no calculation for motorClaim; the amounts summed here are written into it by the
  // MOTOR child's claim_cal.
  void motorClaims_cal() { store(fieldSumValue("motorClaim", "OWNER")); }
  void clistFirst_cal() { store(fieldValue("amount", "CLIST")); }
  void slips_cal() { store(fieldSumValue("share", "SLIP")); }
  void line67180_cal() { store(fieldValue("payable1")); }
  const MethodTable& methods() const override;
};
// Kept apart from kTotCalcs because its link is declared only for suites that set totSumsSlips.
const Calc<FormTOT> kTotSlipSum[] = {
    {"line10100", &FormTOT::line10100_cal, {"SLIP+box14"}},
};
const Calc<FormTOT> kTotCalcs[] = {
    {"line15000", &FormTOT::line15000_cal, {"line10100", "line10400"}},
    {"first", &FormTOT::first_cal, {"SLIP+box14"}},
    {"slipShare", &FormTOT::slipShare_cal, {"SLIP+scaled"}},
    {"probe", &FormTOT::probe_cal, {"pct", "flag", "sin"}},
    {"labelRead", &FormTOT::labelRead_cal, {"label"}},
    {"floor", &FormTOT::floor_cal, {"line10400"}},
    {"afterFloor", &FormTOT::afterFloor_cal, {"floor"}},
    {"firstNote", &FormTOT::firstNote_cal, {"SLIP+note"}},
    {"share", &FormTOT::share_cal, {"SLIP+scaled"}},
    {"sum", &FormTOT::sum_cal, {"SLIP+box14"}},
    {"doubledSum", &FormTOT::doubledSum_cal, {"SLIP+doubled"}},
    {"motorClaims", &FormTOT::motorClaims_cal, {"OWNER+motorClaim"}},
    {"clistFirst", &FormTOT::clistFirst_cal, {"CLIST+amount"}},
    {"slips", &FormTOT::slips_cal, {"SLIP+share"}},
    {"line67180", &FormTOT::line67180_cal, {"payable1"}},
};
const MethodTable& FormTOT::methods() const {
  static const MethodTable entered = methodsOf<FormTOT>(kTotCalcs);
  // Differs from `entered` by the one method for line10100. Both tables are built once, and the
  // choice between them is made on each call, so suites with different choices can run in the same
  // process.
  static const MethodTable summed = [] {
    MethodTable m = methodsOf<FormTOT>(kTotCalcs);
    m.add("line10100_cal", &FormTOT::line10100_cal);
    return m;
  }();
  return withAdded(choices().totSumsSlips ? summed : entered);
}
class FormTOTs : public FormTypeOf<FormTOT> {
 public:
  FormTOTs() : FormTypeOf("TOT", "5000-R") {}
  void add_cal_srcs() override {
    // Tests the same choice as FormTOT::methods(). The two must agree, or line10100 would have a
    // source without a method, or a method that no change leads to.
    if (choices().totSumsSlips) declareSources<FormTOT>(*this, kTotSlipSum);
    declareSources<FormTOT>(*this, kTotCalcs);
    declareAdded(*this);
  }
};

// ---- "SLIP"

class FormSLIP : public SharedCopy {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        rows::money("box14", 1),
        rows::money("box22", 1),
        rows::text("name", 1),
        rows::text("note", 1),
        rows::freeText("payer", 1),
        rows::percent("percentage_internal", 1, "4", nullptr, "100"),
        scaledMoney("scaled", 1),
        rows::money("fixed", 1, nullptr, "10"),
        rows::money("hidden", 0, nullptr, "3"),
        rows::text("percentage", 1),
        rows::money("doubled", 0),
        rows::money("share", 1),
        rows::spouse(rows::money("otherFirst", 0)),
        rows::flag("motor", 1),
    };
    declareShared(kFields);
  }
  void doubled_cal() {
    ++doubledRecalculations();
    store(2 * fieldValue("box14"));
  }
  // Which fields are read depends on shareOfBox14, and add_cal_srcs() picks the source table by
  // the same test. A field newly read in one branch has to go into that branch's table, or a
  // change of it won't recalculate share.
  void share_cal() {
    if (choices().shareOfBox14)
      store(fieldValue("box14") * fieldValue("percentage_internal"));
    else
      store(fieldValue("scaled"));
  }
  // The same call as TOT's first_cal, yet it reads the other return's first slip, because the row
  // of otherFirst carries the spouse mark.
  void otherFirst_cal() { store(fieldValue("box14", "SLIP")); }
  const MethodTable& methods() const override;
};
const Calc<FormSLIP> kSlipCalcs[] = {
    {"doubled", &FormSLIP::doubled_cal, {"box14"}},
    {"otherFirst", &FormSLIP::otherFirst_cal, {"SLIP+box14"}},
};
// share has one method but two possible sets of sources, so it stays out of kSlipCalcs and each
// set has a table of its own.
const Calc<FormSLIP> kShareOfScaled[] = {{"share", &FormSLIP::share_cal, {"scaled"}}};
const Calc<FormSLIP> kShareOfBox14[] = {{"share", &FormSLIP::share_cal, {"box14", "percentage_internal"}}};
const MethodTable& FormSLIP::methods() const {
  static const MethodTable t = [] {
    MethodTable m = methodsOf<FormSLIP>(kSlipCalcs);
    // Entered by hand since kSlipCalcs doesn't list share. One table is enough for both choices,
    // unlike TOT, because the method itself branches.
    m.add("share_cal", &FormSLIP::share_cal);
    return m;
  }();
  return withAdded(t);
}
class FormSLIPs : public FormTypeOf<FormSLIP> {
 public:
  FormSLIPs() : FormTypeOf("SLIP") { childSlots = {{3, "motor"}}; }
  void add_cal_srcs() override {
    declareSources<FormSLIP>(*this, kSlipCalcs);
    if (choices().shareOfBox14)
      declareSources<FormSLIP>(*this, kShareOfBox14);
    else
      declareSources<FormSLIP>(*this, kShareOfScaled);
    declareAdded(*this);
  }
};

// ---- "OWNER" and the child "MOTOR"

class FormOWNER : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    hasChildForm = true;
    static const FieldSpec kFields[] = {
        rows::text("motor", 1),
        rows::money("expense", 1),
        rows::money("motorClaim", 1),
    };
    declare(kFields);
  }
  void Form_Change(FieldData& f) override {
    // Only the "motor" box adds or removes a child; changes of expense and motorClaim need no
    // reaction. The slot number 3 has to match the one in FormOWNERs::childSlots.
    if (nameOf(f) == "motor") coupleForms(f, "MOTOR", 3);
  }
};
class FormOWNERs : public FormTypeOf<FormOWNER> {
 public:
  FormOWNERs() : FormTypeOf("OWNER") { childSlots = {{3, "motor"}}; }
};

class FormMOTOR : public FormDataChild {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        rows::number("km", 1),
        rows::money("claim", 1),
        rows::text("payerCopy", 1),
    };
    declare(kFields);
  }
  // Half the kilometres at $1 each plus the owner's expense; the claim is
  // carried into an owner copy.
  void claim_cal() {
    // "parent" stands for the copy this child hangs on, whatever its form. With 100 km and an
    // expense of 30 the claim is 80, written to the owner as "80.00".
    const double claim = fieldValue("km") * 0.5 + fieldValue("expense", "parent");
    store(claim);
    // The write replaces the owner's amount and doesn't add to it. The inner test matters because
    // a SLIP can be the parent too, and its shared rows have no motorClaim.
    if (parentForm)
      if (FieldData* total = parentForm->field("motorClaim")) setValueOf(total, format("%.2f", claim));
  }
  // Meant for a SLIP parent, which has a payer field; OWNER declares none.
  void payerCopy_cal() { storeText(fieldValue("payer", "parent").text()); }
  const MethodTable& methods() const override;
};
const Calc<FormMOTOR> kMotorCalcs[] = {
    {"claim", &FormMOTOR::claim_cal, {"km", "parent+expense"}},
    {"payerCopy", &FormMOTOR::payerCopy_cal, {"parent+payer"}},
};
const MethodTable& FormMOTOR::methods() const {
  static const MethodTable t = methodsOf<FormMOTOR>(kMotorCalcs);
  return t;
}
class FormMOTORs : public FormBaseChild {
 public:
  FormMOTORs() : FormBaseChild("MOTOR") {}
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<FormMOTOR>(); }
  void add_cal_srcs() override { declareSources<FormMOTOR>(*this, kMotorCalcs); }
  // Takes the child off the list and its claim out of the owner.
  void delete_formData(FormData* child) override {
    auto it = std::find(formDatas.begin(), formDatas.end(), child);
    // A child that isn't on this list is left alone, and so is its owner's claim.
    if (it == formDatas.end()) return;
    // The claim was written straight into the owner, so taking the child away wouldn't remove it;
    // it has to be emptied here. The cast is needed because parentForm belongs to FormDataChild,
    // while the list deals in FormData.
    if (auto* c = dynamic_cast<FormDataChild*>(child); c && c->parentForm)
      if (FieldData* total = c->parentForm->field("motorClaim")) setValueOf(total, "");
    formDatas.erase(it);
  }
};

// ---- forms that only hold fields, each with its own table

const FieldSpec kT2203Fields[] = {
    rows::money("line52180", 1),  // Alberta
    rows::money("line52150", 1),
    rows::money("line52190", 1),  // British Columbia
    rows::money("column2_AB", 1),
    rows::money("column2_BC", 1),
    rows::money("column3_BC", 1),
};
const FieldSpec kPlainFields[] = {
    rows::money("entered", 1),
};
const FieldSpec kClistFields[] = {
    rows::money("amount", 1),
};

// Lets one class serve many forms: the name decides the rows, and a name not tested here gets the
// single field "entered". The spans point at arrays that last for the whole process.
std::span<const FieldSpec> plainFields(const std::string& form) {
  if (form == "T2203") return kT2203Fields;
  if (form == "CLIST") return kClistFields;
  return kPlainFields;
}

class FormPlain : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(plainFields(formName()));
    // An entered 0 in column 2 stays shown, and counts, as on the real form.
    if (FieldData* column2 = field("column2_AB")) noAutoClearOf(column2) = true;
  }
};
class FormPlains : public FormTypeOf<FormPlain> {
 public:
  explicit FormPlains(std::string name) : FormTypeOf(std::move(name)) {}
};

// A provincial form whose tax is 10 % of a TOT amount.
class FormPROV : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        rows::money("entered", 1),
        rows::money("tax", 1),
    };
    declare(kFields);
  }
  // Looks the base up at each run, so one method table serves all the forms of this kind. A base
  // of 175 gives a tax of 17.50.
  void tax_cal() { store(fieldValue(choices().provincialBase, "TOT") * 0.1); }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.add("tax_cal", &FormPROV::tax_cal);
      return m;
    }();
    return t;
  }
};
class FormPROVs : public FormTypeOf<FormPROV> {
 public:
  explicit FormPROVs(std::string name) : FormTypeOf(std::move(name)) {}
  // Has to name the same base as tax_cal reads. Both take it from the choices, which therefore
  // must not change between registration and calculation.
  void add_cal_srcs() override { add_field_src("tax", choices().provincialBase, "TOT"); }
};

// ---- "SPOUSE": reads the other return's total

class FormSPOUSE : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("spouseNet", kMoney, 0, nullptr, nullptr, false, true);
    // Declared with the same flags as spouseNet, but its calculation reads a field of its own form
    // instead of TOT.
    new_field("spouseSame", kMoney, 0, nullptr, nullptr, false, true);
    new_field("own", kMoney);
  }
  void spouseNet_cal() {
    reads_ = fieldValue("line15000", "TOT");
    store(reads_);
  }
  void spouseSame_cal() { store(fieldValue("own")); }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.add("spouseNet_cal", &FormSPOUSE::spouseNet_cal);
      m.add("spouseSame_cal", &FormSPOUSE::spouseSame_cal);
      return m;
    }();
    return t;
  }
  double reads_ = 0;
};
class FormSPOUSEs : public FormTypeOf<FormSPOUSE> {
 public:
  FormSPOUSEs() : FormTypeOf("SPOUSE") {}
  void add_cal_srcs() override {
    add_field_src("spouseNet", "line15000", "TOT");
    add_field_src("spouseSame", "own");
  }
};

// ---- "CHAIN": a chain of 60 fields and a fan of 200 fields, both fed by "in"

constexpr int kChain = 60;
// The two sizes drive the loops for fields, methods and sources alike, so a change here keeps the
// three in step.
constexpr int kFan = 200;
class FormCHAIN : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("in", kMoney);
    for (int i = 0; i < kChain; ++i) new_field("c" + std::to_string(i), kMoney);
    for (int i = 0; i < kFan; ++i) new_field("f" + std::to_string(i), kMoney);
  }
  // Serves all 260 calculated fields and works out its source from the field's name: "c12" reads
  // "c11", while "c0" and each "f" field read "in". Each link adds 1, so with 5 in "in", c0 and f7
  // become 6 and c59 becomes 65.
  void link_cal() {
    const std::string& name = nameOf(engine().currCalculationField);
    // std::stoi throws when no digits follow the first letter. Only names made of "c" or "f" and a
    // number are entered in methods(), so "in" doesn't get here.
    const int i = std::stoi(name.substr(1));
    const std::string src = name[0] == 'f' || i == 0 ? "in" : "c" + std::to_string(i - 1);
    store(fieldValue(src) + 1);
  }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      for (int i = 0; i < kChain; ++i) m.add("c" + std::to_string(i) + "_cal", &FormCHAIN::link_cal);
      for (int i = 0; i < kFan; ++i) m.add("f" + std::to_string(i) + "_cal", &FormCHAIN::link_cal);
      return m;
    }();
    return t;
  }
};
class FormCHAINs : public FormTypeOf<FormCHAIN> {
 public:
  FormCHAINs() : FormTypeOf("CHAIN") {}
  void add_cal_srcs() override {
    // Follows the same rule as link_cal; if the two drifted apart, a field would be recalculated
    // for a source it doesn't read.
    for (int i = 0; i < kChain; ++i)
      add_field_src("c" + std::to_string(i), i == 0 ? "in" : "c" + std::to_string(i - 1));
    for (int i = 0; i < kFan; ++i) add_field_src("f" + std::to_string(i), "in");
  }
};

// ---- "LOOP": two fields that feed each other and grow each turn

class FormLOOP : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("a", kNumber);
    new_field("b", kNumber);
  }
  // The pair has no resting point: starting from 0, a becomes 1, b 2, a 3, b 4 and so on. Nothing
  // in the form ends this, so a limit has to come from the engine.
  void a_cal() { store(fieldValue("b") + 1); }
  void b_cal() { store(fieldValue("a") + 1); }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.add("a_cal", &FormLOOP::a_cal);
      m.add("b_cal", &FormLOOP::b_cal);
      return m;
    }();
    return t;
  }
};
class FormLOOPs : public FormTypeOf<FormLOOP> {
 public:
  FormLOOPs() : FormTypeOf("LOOP") {}
  void add_cal_srcs() override {
    add_field_src("a", "b");
    add_field_src("b", "a");
  }
};

// ---- "DIAMOND"
// A change of "x" reaching "c" both at once and through "b", named so that
// the depth-first way works "c" out before "b" and again after; and two
// fields that feed each other and grow each turn. Its entries pass their
// change on in dependency order.
class FormDIAMOND : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    for (const char* name : {"x", "a", "b", "c", "p", "q"}) new_field(name, kNumber);
  }
  void a_cal() { store(fieldValue("x") + 1); }
  void b_cal() { store(fieldValue("a") * 2); }
  void c_cal() {
    // Tells the two ways of passing a change on apart. With x at 3, a is 4 and b is 8; in
    // dependency order c runs once and gets 12, while depth first it runs with the old b and then
    // again.
    ++diamondJoins();
    store(fieldValue("a") + fieldValue("b"));
  }
  // One round through q and p adds x + 1. With x at 3 and both starting from 0, q becomes 3, p 4,
  // q 7, p 8.
  void p_cal() { store(fieldValue("q") + 1); }
  void q_cal() { store(fieldValue("p") + fieldValue("x")); }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.add("a_cal", &FormDIAMOND::a_cal);
      m.add("b_cal", &FormDIAMOND::b_cal);
      m.add("c_cal", &FormDIAMOND::c_cal);
      m.add("p_cal", &FormDIAMOND::p_cal);
      m.add("q_cal", &FormDIAMOND::q_cal);
      return m;
    }();
    return t;
  }
};
class FormDIAMONDs : public FormTypeOf<FormDIAMOND> {
 public:
  // The form is named for in-order passing as its type is built, so this holds before any of its
  // fields can change. LOOP doesn't ask for it, which leaves its cycle to the other way.
  FormDIAMONDs() : FormTypeOf("DIAMOND") { BatchCascade::passInOrder("DIAMOND"); }
  void add_cal_srcs() override {
    add_field_src("a", "x");
    add_field_src("c", "a");
    add_field_src("b", "a");
    add_field_src("c", "b");
    add_field_src("q", "x");
    add_field_src("q", "p");
    add_field_src("p", "q");
  }
};

// ---- "LATER": a deferred form with an internal field, counting its initial values

class FormLATER : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("visible", kMoney);
  }
  void add_internal_fields() override { new_field("hidden", kMoney, 0, nullptr, "5"); }
  // Sets no value and only counts, so a test can tell whether the initial values were given too
  // early or more than once.
  void init_value() override { ++laterInitCount(); }
};
class FormLATERs : public FormTypeOf<FormLATER> {
 public:
  // The last argument makes the type deferred; the other types here leave it out.
  FormLATERs() : FormTypeOf("LATER", "", true) {}
};

// ---- forms a tax file carries over, or takes afresh

class FormCARRY : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("RRSP1", kMoney);
  }
};
class FormCARRYs : public FormTypeOf<FormCARRY> {
 public:
  FormCARRYs() : FormTypeOf("CARRY") {}
};

// Answers that older files may hold and this year's forms take afresh:
// emptied before a restored copy's values are applied.
class FormS6 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("line38102_yes", kFlagText);
    new_field("amount", kMoney);
  }
  // The mark is set by code after the fields exist, whereas S5A gives its "X" in the field's
  // declaration, so the two forms cover both ways a new copy can start with an answer.
  void init_value() override { setValueOf(field("line38102_yes"), "X"); }
};
class FormS6s : public FormTypeOf<FormS6> {
 public:
  FormS6s() : FormTypeOf("S6") {}
};
class FormS5A : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("chart2_claim30500", kFlagText, 0, nullptr, "X");
    new_field("name", kText);
  }
};
class FormS5As : public FormTypeOf<FormS5A> {
 public:
  FormS5As() : FormTypeOf("S5A") {}
};

}  // namespace

void registerFixtureForms(Taxpayer& t, const FixtureChoices& chosen) {
  // Comes before the first add_form, so that whatever looks up the choices from then on sees this
  // suite's. The struct is copied but the arrays behind its spans are not, so they must outlive
  // the engine.
  choices() = chosen;
  t.add_form(std::make_unique<FormBLANKs>(), "BLANK");
  t.add_form(std::make_unique<FormIDs>(), "ID");
  t.add_form(std::make_unique<FormSLIPs>(), "SLIP");
  t.add_form(std::make_unique<FormTOTs>(), "TOT");
  t.add_form(std::make_unique<FormOWNERs>(), "OWNER");
  t.add_form(std::make_unique<FormMOTORs>(), "MOTOR");
  // The name is given twice and has to be the same: the type's own name picks the rows in
  // plainFields, and the second is the one it is added under.
  t.add_form(std::make_unique<FormPlains>("T2203"), "T2203");
  t.add_form(std::make_unique<FormPlains>("CLIST"), "CLIST");
  for (const char* name :
       {"S5AMJ", "ON428MJ", "ON-WSA", "ABIL", "AB479", "BC479", "S10", "S14", "T1135", "T1135A"})
    t.add_form(std::make_unique<FormPlains>(name), name);
  for (const char* name : {"ON428", "AB428", "AB428MJ"}) t.add_form(std::make_unique<FormPROVs>(name), name);
  t.add_form(std::make_unique<FormSPOUSEs>(), "SPOUSE");
  t.add_form(std::make_unique<FormCHAINs>(), "CHAIN");
  t.add_form(std::make_unique<FormLOOPs>(), "LOOP");
  t.add_form(std::make_unique<FormDIAMONDs>(), "DIAMOND");
  t.add_form(std::make_unique<FormLATERs>(), "LATER");
  t.add_form(std::make_unique<FormCARRYs>(), "CARRY");
  t.add_form(std::make_unique<FormS6s>(), "S6");
  t.add_form(std::make_unique<FormS5As>(), "S5A");
  for (const char* name : chosen.moreProvincialForms) t.add_form(std::make_unique<FormPROVs>(name), name);
}

// Has one line for each form of the shared set, so a form added there needs a line here too.
// Blanks separate the columns, which is why titles are written with underscores, and each line
// ends in a carriage return and line feed.
std::string fixtureCatalogue() {
  return "BLANK C N Blank\r\n"
         "ID D N Identification\r\n"
         "SLIP N Y Slip\r\n"
         "TOT D N Total\r\n"
         "OWNER N Y Statement\r\n"
         "MOTOR C Y Motor_vehicle\r\n"
         "T2203 N N Multiple_jurisdictions\r\n"
         "CLIST C Y Copy_local_list\r\n"
         "S5AMJ P Y Dependants_MJ\r\n"
         "AB428MJ P N Alberta_MJ\r\n"
         "ON428MJ P N Ontario_MJ\r\n"
         "ON428 P N Ontario_tax\r\n"
         "ON-WSA P N Ontario_worksheet_A\r\n"
         "AB428 P N Alberta_tax\r\n"
         "AB479 P N Alberta_credits\r\n"
         "ABIL P N Alberta_loss\r\n"
         "BC479 P N British_Columbia_credits\r\n"
         "S10 N N Schedule_10\r\n"
         "S14 N N Schedule_14\r\n"
         "T1135 N N Foreign_property\r\n"
         "T1135A N N Foreign_property_A\r\n"
         "SPOUSE D N Spouse\r\n"
         "CHAIN D N Chain\r\n"
         "LOOP D N Loop\r\n"
         "DIAMOND D N Diamond\r\n"
         "LATER N N Later\r\n"
         "CARRY N N Carry_forward\r\n"
         "S6 N N Working_income_tax_benefit\r\n"
         "S5A N Y Dependants\r\n";
}

}  // namespace ledger::testing
