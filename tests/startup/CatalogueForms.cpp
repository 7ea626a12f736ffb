/*
 * Supplies a handful of tiny forms, with the catalogue text that lists them, so that engine tests
 * can run without the real tax forms. A calculated form keeps one table of calculations, used
 * twice: its copies look up their methods there, and its form type declares the sources from it,
 * so method and sources cannot drift apart. Values flow from SLIPS into T1 and from T1 into LATE.
 */
#include "tests/startup/CatalogueForms.h"

#include "engine/cascade/CalcReads.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"

namespace ledger::testing {

// Returned by reference so that a test can set it back to 0 before booting. One counter serves the
// LATE forms of both returns.
int& lateInitValues() {
  static int n = 0;
  return n;
}

namespace {

class FormID : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {{"ReFile", kText, 0, nullptr, 1}};
    declare(kFields);
  }
};
class FormIDs : public FormTypeOf<FormID> {
 public:
  FormIDs() : FormTypeOf("ID", "5000-R") {}
};

class FormT1 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"line10100", kMoney, 0, nullptr, 1},
        {"total", kMoney, 0, nullptr, 1},
        {"spouse_income", kMoney, 0, nullptr, 0, nullptr, nullptr, false, true},
        {"line22900", kMoney, 0, nullptr, 2},
        {"line31000", kMoney, 0, nullptr, 3},
        {"line30000", kMoney, 0, nullptr, 3},
    };
    declare(kFields);
  }
  void init_value() override { setValueOf(field("line30000"), "12069"); }
  // Adds box14 over the SLIPS copies: 10 on copy 0 and 25 on copy 2 give 35.
  void total_cal() { store(fieldSumValue("box14", "SLIPS")); }
  // Reads as if from its own return, but the field is declared a spouse field: on a couple's file,
  // 900 in the spouse's line10100 gives 900 here.
  void spouse_income_cal() { store(fieldValue("line10100")); }
  const MethodTable& methods() const override;
};
// A source on another form is written form+field; a bare name is a field of the same form.
const Calc<FormT1> kT1Calcs[] = {
    {"total", &FormT1::total_cal, {"SLIPS+box14"}},
    {"spouse_income", &FormT1::spouse_income_cal, {"line10100"}},
};
const MethodTable& FormT1::methods() const {
  static const MethodTable t = methodsOf<FormT1>(kT1Calcs);
  return t;
}
class FormT1s : public FormTypeOf<FormT1> {
 public:
  FormT1s() : FormTypeOf("T1", "5000-R") {}
  void add_cal_srcs() override { declareSources<FormT1>(*this, kT1Calcs); }
};

class FormSLIPS : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"box14", kMoney, 0, nullptr, 1},
        {"doubled", kMoney, 0, nullptr, 1},
        {"atIndex", kNumber, 0, nullptr, 0},
    };
    declare(kFields);
  }
  // Records the index during initialisation, so it shows whether the engine had already pointed it
  // at the new copy.
  void init_value() override {
    setValueOf(field("atIndex"), std::to_string(engine().calculationFormIndex));
  }
  void doubled_cal() { store(2 * fieldValue("box14").num()); }
  const MethodTable& methods() const override;
};
const Calc<FormSLIPS> kSlipCalcs[] = {{"doubled", &FormSLIPS::doubled_cal, {"box14"}}};
const MethodTable& FormSLIPS::methods() const {
  static const MethodTable t = methodsOf<FormSLIPS>(kSlipCalcs);
  return t;
}
class FormSLIPSs : public FormTypeOf<FormSLIPS> {
 public:
  FormSLIPSs() : FormTypeOf("SLIPS") {}
  void add_cal_srcs() override { declareSources<FormSLIPS>(*this, kSlipCalcs); }
};

class FormLATE : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {{"outside", kMoney, 0, nullptr, 1}};
    declare(kFields);
  }
  // Kept apart from add_fields because this form is deferred: the field does not exist until first
  // use, and its sources are therefore declared in add_internal_srcs.
  void add_internal_fields() override {
    static const FieldSpec kFields[] = {{"inner", kMoney, 0, nullptr, 1}};
    declare(kFields);
  }
  void init_value() override { ++lateInitValues(); }
  void inner_cal() { store(fieldValue("line10100", "T1")); }
  const MethodTable& methods() const override;
};
const Calc<FormLATE> kLateCalcs[] = {{"inner", &FormLATE::inner_cal, {"T1+line10100"}}};
const MethodTable& FormLATE::methods() const {
  static const MethodTable t = methodsOf<FormLATE>(kLateCalcs);
  return t;
}
class FormLATEs : public FormTypeOf<FormLATE> {
 public:
  FormLATEs() : FormTypeOf("LATE", "", true) {}
  void add_internal_srcs() override { declareSources<FormLATE>(*this, kLateCalcs); }
};

class FormS3 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {{"line19200", kMoney, 0, nullptr, 1},
                                        {"line19900", kMoney, 0, nullptr, 1}};
    declare(kFields);
  }
};
class FormS3s : public FormTypeOf<FormS3> {
 public:
  FormS3s() : FormTypeOf("S3", "5000-S3") {}
};

class FormKID : public FormDataChild {};
class FormKIDs : public FormBaseChild {
 public:
  FormKIDs() : FormBaseChild("KID") {}
  // Names the copy's class by hand, as FormBaseChild takes no template argument for it.
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<FormKID>(); }
};

}  // namespace

// Names here must match the catalogue text, since an entry naming no registered form is dropped.
// BLANK is registered but deliberately unlisted.
void registerCatalogueForms(Taxpayer& t) {
  t.add_form(std::make_unique<FormBLANKs>(), "BLANK");
  t.add_form(std::make_unique<FormIDs>(), "ID");
  t.add_form(std::make_unique<FormT1s>(), "T1");
  t.add_form(std::make_unique<FormSLIPSs>(), "SLIPS");
  t.add_form(std::make_unique<FormLATEs>(), "LATE");
  t.add_form(std::make_unique<FormS3s>(), "S3");
  t.add_form(std::make_unique<FormKIDs>(), "KID");
}

// Fields are split at blanks, hence the underscores in titles, and lines end only at CR LF.
std::string catalogueFormsList() {
  return "ID D N Identification\r\n"
         "T1 D N T1_Return\r\n"
         "SLIPS N Y Slips\r\n"
         "LATE N N Late_form\r\n"
         "S3 N Y Capital_gains\r\n"
         "KID C Y Child\r\n";
}

}  // namespace ledger::testing
