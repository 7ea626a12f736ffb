#include "tests/engine/TestForms.h"

#include <algorithm>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"

namespace ledger::testing {

int& totalRecalculations() {
  static int n = 0;
  return n;
}

int& sumRecalculations() {
  static int n = 0;
  return n;
}

int& labelRecalculations() {
  static int n = 0;
  return n;
}

int& floorRecalculations() {
  static int n = 0;
  return n;
}

int& totReactions() {
  static int n = 0;
  return n;
}

std::string& totReactedTo() {
  static std::string name;
  return name;
}

int& doubledRecalculations() {
  static int n = 0;
  return n;
}

int& diamondJoins() {
  static int n = 0;
  return n;
}

namespace {

// A slip: several copies, a percentage share and a scaled amount.
class FormSLIP : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"box14", kMoney, 0, nullptr, 1},
        {"box22", kMoney, 0, nullptr, 1},
        {"name", kText, 0, nullptr, 1},
        {"percentage_internal", kPercent, 0, "4", 1, "100"},
        {"scaled", kMoney, kScaled, nullptr, 1},
        {"doubled", kMoney, 0, nullptr, 0},
        {"share", kMoney, 0, nullptr, 0},
    };
    declare(kFields);
  }
  void doubled_cal() {
    ++doubledRecalculations();
    store(2 * fieldValue("box14"));
  }
  void share_cal() { store(fieldValue("scaled")); }
  const MethodTable& methods() const override;
};

const Calc<FormSLIP> kSlipCalcs[] = {
    {"doubled", &FormSLIP::doubled_cal, {"box14"}},
    {"share", &FormSLIP::share_cal, {"scaled"}},
};
const MethodTable& FormSLIP::methods() const {
  static const MethodTable t = methodsOf<FormSLIP>(kSlipCalcs);
  return t;
}
class FormSLIPs : public FormTypeOf<FormSLIP> {
 public:
  FormSLIPs() : FormTypeOf("SLIP") {}
  void add_cal_srcs() override { declareSources<FormSLIP>(*this, kSlipCalcs); }
};

// A total that reads the first slip and all slips.
class FormTOT : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"line10100", kMoney, 0, nullptr, 1}, {"line10400", kMoney, 0, nullptr, 1},
        {"line15000", kMoney, 0, nullptr, 1}, {"first", kMoney, 0, nullptr, 1},
        {"calls", kNumber, 0, nullptr, 0},    {"pct", kPercent, 0, nullptr, 1},
        {"flag", kFlagText, 0, nullptr, 0},   {"sin", kSIN, 0, nullptr, 1},
        {"probe", kMoney, 0, nullptr, 0},     {"slipShare", kMoney, 0, nullptr, 0},
        {"label", kText, 0, nullptr, 1},      {"labelRead", kMoney, 0, nullptr, 0},
        {"floor", kMoney, 0, nullptr, 0},     {"afterFloor", kMoney, 0, nullptr, 0},
        {"note", kText, 0, nullptr, 1},
    };
    declare(kFields);
    // A text whose blanks are an answer of their own, kept as typed.
    noAutoClearOf(field("note")) = true;
  }
  void Form_Change(FieldData& f) override {
    ++totReactions();
    totReactedTo() = nameOf(f);
  }
  void line10100_cal() {
    ++sumRecalculations();
    store(fieldSumValue("box14", "SLIP"));
  }
  void line15000_cal() {
    ++totalRecalculations();
    store(fieldValue("line10100") + fieldValue("line10400"));
  }
  void first_cal() { store(fieldValue("box14", "SLIP")); }
  void slipShare_cal() { store(fieldValue("scaled", "SLIP")); }
  void probe_cal() {}
  void labelRead_cal() {
    ++labelRecalculations();
    store(static_cast<double>(fieldValue("label").text().size()));
  }
  void floor_cal() { store(std::max(0.0, fieldValue("line10400").num())); }
  void afterFloor_cal() {
    ++floorRecalculations();
    store(fieldValue("floor").num() + 1);
  }
  const MethodTable& methods() const override;
};
const Calc<FormTOT> kTotCalcs[] = {
    {"line10100", &FormTOT::line10100_cal, {"SLIP+box14"}},
    {"line15000", &FormTOT::line15000_cal, {"line10100", "line10400"}},
    {"first", &FormTOT::first_cal, {"SLIP+box14"}},
    {"slipShare", &FormTOT::slipShare_cal, {"SLIP+scaled"}},
    {"probe", &FormTOT::probe_cal, {"pct", "flag", "sin"}},
    {"labelRead", &FormTOT::labelRead_cal, {"label"}},
    {"floor", &FormTOT::floor_cal, {"line10400"}},
    {"afterFloor", &FormTOT::afterFloor_cal, {"floor"}},
};
const MethodTable& FormTOT::methods() const {
  static const MethodTable t = methodsOf<FormTOT>(kTotCalcs);
  return t;
}
class FormTOTs : public FormTypeOf<FormTOT> {
 public:
  FormTOTs() : FormTypeOf("TOT", "5000-R") {}
  void add_cal_srcs() override { declareSources<FormTOT>(*this, kTotCalcs); }
};

// A provincial form: one field fed by the federal total.
class FormPROV : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("tax", kMoney);
  }
  void tax_cal() { store(fieldValue("line15000", "TOT") * 0.1); }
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
  void add_cal_srcs() override { add_field_src("tax", "line15000", "TOT"); }
};

class FormT2203 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("line52180", kMoney);
    new_field("line52150", kMoney);
    new_field("column2_AB", kMoney);
    // An entered 0 in column 2 stays shown, and counts, as on the real form.
    noAutoClearOf(field("column2_AB")) = true;
    new_field("column3_BC", kMoney);
  }
};
class FormT2203s : public FormTypeOf<FormT2203> {
 public:
  FormT2203s() : FormTypeOf("T2203") {}
};

// The identification form's fields the jurisdiction rule reads: "MJ"
// makes the return a multiple-jurisdiction one; the province of residence.
class FormIDENT : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("self_employ_province", kText);
    new_field("dec31_province", kText);
  }
};
class FormIDENTs : public FormTypeOf<FormIDENT> {
 public:
  FormIDENTs() : FormTypeOf("ID") {}
};

// Spouse fields: reads the other return's total.
class FormSPOUSE : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("spouseNet", kMoney, 0, nullptr, nullptr, false, true);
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

// A chain of 60 fields and a fan of 200 fields, both fed by "in".
constexpr int kChain = 60;
constexpr int kFan = 200;
class FormCHAIN : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("in", kMoney);
    for (int i = 0; i < kChain; ++i) new_field("c" + std::to_string(i), kMoney);
    for (int i = 0; i < kFan; ++i) new_field("f" + std::to_string(i), kMoney);
  }
  void link_cal() {
    const std::string& name = nameOf(engine().currCalculationField);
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
    for (int i = 0; i < kChain; ++i)
      add_field_src("c" + std::to_string(i), i == 0 ? "in" : "c" + std::to_string(i - 1));
    for (int i = 0; i < kFan; ++i) add_field_src("f" + std::to_string(i), "in");
  }
};

// Two fields that feed each other and grow each turn: a declaration cycle.
class FormLOOP : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("a", kNumber);
    new_field("b", kNumber);
  }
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
    ++diamondJoins();
    store(fieldValue("a") + fieldValue("b"));
  }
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

// A deferred form with an internal field.
class FormLATER : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("visible", kMoney);
  }
  void add_internal_fields() override { new_field("hidden", kMoney, 0, nullptr, "5"); }
};
class FormLATERs : public FormTypeOf<FormLATER> {
 public:
  FormLATERs() : FormTypeOf("LATER", "", true) {}
};

}  // namespace

void registerTestForms(Taxpayer& t) {
  t.add_form(std::make_unique<FormBLANKs>(), "BLANK");
  t.add_form(std::make_unique<FormTOTs>(), "TOT");
  t.add_form(std::make_unique<FormSLIPs>(), "SLIP");
  t.add_form(std::make_unique<FormPROVs>("ON428"), "ON428");
  t.add_form(std::make_unique<FormPROVs>("AB428"), "AB428");
  t.add_form(std::make_unique<FormPROVs>("AB428MJ"), "AB428MJ");
  t.add_form(std::make_unique<FormT2203s>(), "T2203");
  t.add_form(std::make_unique<FormIDENTs>(), "ID");
  t.add_form(std::make_unique<FormSPOUSEs>(), "SPOUSE");
  t.add_form(std::make_unique<FormCHAINs>(), "CHAIN");
  t.add_form(std::make_unique<FormLOOPs>(), "LOOP");
  t.add_form(std::make_unique<FormLATERs>(), "LATER");
  t.add_form(std::make_unique<FormDIAMONDs>(), "DIAMOND");
}

std::string testCatalogue() {
  return "BLANK C N Blank\r\n"
         "TOT D N Total\r\n"
         "SLIP N Y Slip\r\n"
         "ON428 P N Ontario_tax\r\n"
         "AB428 P N Alberta_tax\r\n"
         "AB428MJ P N Alberta_MJ\r\n"
         "T2203 N N Multiple_jurisdictions\r\n"
         "ID D N Identification\r\n"
         "SPOUSE D N Spouse\r\n"
         "CHAIN D N Chain\r\n"
         "LOOP D N Loop\r\n"
         "LATER N N Later\r\n"
         "DIAMOND D N Diamond\r\n";
}

}  // namespace ledger::testing
