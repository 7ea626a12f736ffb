#include "tests/engine_ops/OpsForms.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Helpers.h"

namespace ledger::testing {

int& laterInitCount() {
  static int n = 0;
  return n;
}

namespace {

// ---- forms that only hold fields, each with its own table

const FieldSpec kProvFields[] = {
    {"entered", kMoney, 0, nullptr, 1},
    {"tax", kMoney, 0, nullptr, 1},
};
const FieldSpec kT2203Fields[] = {
    {"line52180", kMoney, 0, nullptr, 1},  // Alberta
    {"line52190", kMoney, 0, nullptr, 1},  // British Columbia
    {"column2_AB", kMoney, 0, nullptr, 1},
    {"column2_BC", kMoney, 0, nullptr, 1},
};
const FieldSpec kPlainFields[] = {
    {"entered", kMoney, 0, nullptr, 1},
};
const FieldSpec kClistFields[] = {
    {"amount", kMoney, 0, nullptr, 1},
};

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
  }
};
class FormPlains : public FormTypeOf<FormPlain> {
 public:
  explicit FormPlains(std::string name, bool deferred = false) : FormTypeOf(std::move(name), "", deferred) {}
};

// A provincial form whose tax follows TOT's base (10 %).
class FormProv : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kProvFields);
  }
  void tax_cal() { store(fieldValue("base", "TOT") * 0.1); }
  const MethodTable& methods() const override;
};
const Calc<FormProv> kProvCalcs[] = {{"tax", &FormProv::tax_cal, {"TOT+base"}}};
const MethodTable& FormProv::methods() const {
  static const MethodTable t = methodsOf<FormProv>(kProvCalcs);
  return t;
}
class FormProvs : public FormTypeOf<FormProv> {
 public:
  explicit FormProvs(std::string name) : FormTypeOf(std::move(name)) {}
  void add_cal_srcs() override { declareSources<FormProv>(*this, kProvCalcs); }
};

// ---- "ID"

class FormIDops : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"ReFile", kText, 0, nullptr, 0},
        {"returnNetfiled", kText, 0, nullptr, 0},
        {"returnAmended", kText, 0, nullptr, 0},
        {"T1135Netfiled", kText, 0, nullptr, 0},
        {"T1135Amended", kText, 0, nullptr, 0},
        {"self_employ_province", kText, 0, nullptr, 1},
        {"dec31_province", kText, 0, nullptr, 1},
        {"DOB_year", kYear, 0, nullptr, 1},
        {"DOB_month", kMonth, 0, nullptr, 1},
        {"DOB_day", kDay, 0, nullptr, 1},
        {"married", kText, 0, nullptr, 1},
        {"common_law", kText, 0, nullptr, 1},
        {"widowed", kText, 0, nullptr, 1},
        {"divorced", kText, 0, nullptr, 1},
        {"separated", kText, 0, nullptr, 1},
        {"single", kText, 0, nullptr, 1},
        {"sameAddress_yes", kText, 0, nullptr, 1},
        {"sameAddress_no", kText, 0, nullptr, 1},
        {"first_name", kText, kName, nullptr, 1},
        {"spouseSum", kMoney, 0, nullptr, 0, nullptr, nullptr, false, true},
    };
    declare(kFields);
  }
  void Form_Change(FieldData& f) override {
    optionBox("sameAddress_yes", "sameAddress_no", f);
    multiOptionBox("married", "common_law", "widowed", "divorced", "separated", "single", f);
  }
  void spouseSum_cal() { store(fieldValue("sum", "TOT")); }
  const MethodTable& methods() const override;
};
const Calc<FormIDops> kIDCalcs[] = {{"spouseSum", &FormIDops::spouseSum_cal, {"TOT+sum"}}};
const MethodTable& FormIDops::methods() const {
  static const MethodTable t = methodsOf<FormIDops>(kIDCalcs);
  return t;
}
class FormIDopss : public FormTypeOf<FormIDops> {
 public:
  FormIDopss() : FormTypeOf("ID") {}
  void add_cal_srcs() override { declareSources<FormIDops>(*this, kIDCalcs); }
};

// ---- "SLIP"

class FormSLIPops : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"box14", kMoney, 0, nullptr, 1},
        {"note", kText, 0, nullptr, 1},
        {"percentage_internal", kPercent, 0, "4", 1, "100"},
        {"scaled", kMoney, kScaled, nullptr, 1},
        {"fixed", kMoney, 0, nullptr, 1, "10"},
        {"hidden", kMoney, 0, nullptr, 0, "3"},
        {"percentage", kText, 0, nullptr, 1},
        {"doubled", kMoney, 0, nullptr, 1},
        {"fromTot", kMoney, 0, nullptr, 1},
        {"otherFirst", kMoney, 0, nullptr, 0, nullptr, nullptr, false, true},
    };
    declare(kFields);
  }
  void doubled_cal() { store(2 * fieldValue("box14")); }
  void fromTot_cal() { store(fieldValue("base", "TOT") + 1); }
  void otherFirst_cal() { store(fieldValue("box14", "SLIP")); }
  const MethodTable& methods() const override;
};
const Calc<FormSLIPops> kSlipCalcs[] = {
    {"doubled", &FormSLIPops::doubled_cal, {"box14"}},
    {"fromTot", &FormSLIPops::fromTot_cal, {"TOT+base"}},
    {"otherFirst", &FormSLIPops::otherFirst_cal, {"SLIP+box14"}},
};
const MethodTable& FormSLIPops::methods() const {
  static const MethodTable t = methodsOf<FormSLIPops>(kSlipCalcs);
  return t;
}
class FormSLIPopss : public FormTypeOf<FormSLIPops> {
 public:
  FormSLIPopss() : FormTypeOf("SLIP") {}
  void add_cal_srcs() override { declareSources<FormSLIPops>(*this, kSlipCalcs); }
};

// ---- "TOT"

class FormTOTops : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"base", kMoney, 0, nullptr, 1},
        {"first", kMoney, 0, nullptr, 1},
        {"firstNote", kText, 0, nullptr, 1},
        {"share", kMoney, 0, nullptr, 1},
        {"sum", kMoney, 0, nullptr, 1},
        {"fixedSum", kMoney, 0, nullptr, 1},
        {"doubledSum", kMoney, 0, nullptr, 1},
        {"motorClaims", kMoney, 0, nullptr, 1},
        {"clistFirst", kMoney, 0, nullptr, 1},
    };
    declare(kFields);
  }
  void first_cal() { store(fieldValue("box14", "SLIP")); }
  void firstNote_cal() { storeText(fieldValue("note", "SLIP").text()); }
  void share_cal() { store(fieldValue("scaled", "SLIP")); }
  void sum_cal() { store(fieldSumValue("box14", "SLIP")); }
  void fixedSum_cal() { store(fieldSumValue("fixed", "SLIP")); }
  void doubledSum_cal() { store(fieldSumValue("doubled", "SLIP")); }
  void motorClaims_cal() { store(fieldSumValue("motorClaim", "OWNER")); }
  void clistFirst_cal() { store(fieldValue("amount", "CLIST")); }
  const MethodTable& methods() const override;
};
const Calc<FormTOTops> kTotCalcs[] = {
    {"first", &FormTOTops::first_cal, {"SLIP+box14"}},
    {"firstNote", &FormTOTops::firstNote_cal, {"SLIP+note"}},
    {"share", &FormTOTops::share_cal, {"SLIP+scaled"}},
    {"sum", &FormTOTops::sum_cal, {"SLIP+box14"}},
    {"fixedSum", &FormTOTops::fixedSum_cal, {"SLIP+fixed"}},
    {"doubledSum", &FormTOTops::doubledSum_cal, {"SLIP+doubled"}},
    {"motorClaims", &FormTOTops::motorClaims_cal, {"OWNER+motorClaim"}},
    {"clistFirst", &FormTOTops::clistFirst_cal, {"CLIST+amount"}},
};
const MethodTable& FormTOTops::methods() const {
  static const MethodTable t = methodsOf<FormTOTops>(kTotCalcs);
  return t;
}
class FormTOTopss : public FormTypeOf<FormTOTops> {
 public:
  FormTOTopss() : FormTypeOf("TOT") {}
  void add_cal_srcs() override { declareSources<FormTOTops>(*this, kTotCalcs); }
};

// ---- "OWNER" and its child "MOTOR"

class FormOWNER : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    hasChildForm = true;
    static const FieldSpec kFields[] = {
        {"motor", kText, 0, nullptr, 1},
        {"expense", kMoney, 0, nullptr, 1},
        {"motorClaim", kMoney, 0, nullptr, 1},
    };
    declare(kFields);
  }
  void Form_Change(FieldData& f) override {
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
        {"km", kMoney, 0, nullptr, 1},
        {"claim", kMoney, 0, nullptr, 1},
    };
    declare(kFields);
  }
  // Half the kilometres at $1 each plus the owner's expense; the claim is
  // carried into the owner copy.
  void claim_cal() {
    const double claim = fieldValue("km") * 0.5 + fieldValue("expense", "parent");
    store(claim);
    if (parentForm)
      if (FieldData* total = parentForm->field("motorClaim")) setValueOf(total, format("%.2f", claim));
  }
  const MethodTable& methods() const override;
};
const Calc<FormMOTOR> kMotorCalcs[] = {{"claim", &FormMOTOR::claim_cal, {"km", "parent+expense"}}};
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
    if (it == formDatas.end()) return;
    if (auto* c = dynamic_cast<FormDataChild*>(child); c && c->parentForm)
      if (FieldData* total = c->parentForm->field("motorClaim")) setValueOf(total, "");
    formDatas.erase(it);
  }
};

// ---- a deferred form that counts its initial values

class FormLATERops : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("visible", kMoney);
  }
  void add_internal_fields() override { new_field("hidden", kMoney, 0, nullptr, "5"); }
  void init_value() override { ++laterInitCount(); }
};
class FormLATERopss : public FormTypeOf<FormLATERops> {
 public:
  FormLATERopss() : FormTypeOf("LATER", "", true) {}
};

}  // namespace

void registerOpsForms(Taxpayer& t) {
  t.add_form(std::make_unique<FormBLANKs>(), "BLANK");
  t.add_form(std::make_unique<FormIDopss>(), "ID");
  t.add_form(std::make_unique<FormSLIPopss>(), "SLIP");
  t.add_form(std::make_unique<FormTOTopss>(), "TOT");
  t.add_form(std::make_unique<FormOWNERs>(), "OWNER");
  t.add_form(std::make_unique<FormMOTORs>(), "MOTOR");
  t.add_form(std::make_unique<FormPlains>("T2203"), "T2203");
  t.add_form(std::make_unique<FormPlains>("CLIST"), "CLIST");
  for (const char* name : {"S5AMJ", "AB428MJ", "ON428MJ", "ON-WSA", "ABIL", "AB479", "BC479", "S10", "S14",
                           "T1135", "T1135A"})
    t.add_form(std::make_unique<FormPlains>(name), name);
  for (const char* name : {"ON428", "ON479", "AB428"}) t.add_form(std::make_unique<FormProvs>(name), name);
  t.add_form(std::make_unique<FormLATERopss>(), "LATER");
}

std::string opsCatalogue() {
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
         "ON479 P N Ontario_credits\r\n"
         "ON-WSA P N Ontario_worksheet_A\r\n"
         "AB428 P N Alberta_tax\r\n"
         "AB479 P N Alberta_credits\r\n"
         "ABIL P N Alberta_loss\r\n"
         "BC479 P N British_Columbia_credits\r\n"
         "S10 N N Schedule_10\r\n"
         "S14 N N Schedule_14\r\n"
         "T1135 N N Foreign_property\r\n"
         "T1135A N N Foreign_property_A\r\n"
         "LATER N N Later\r\n";
}

// Every copy that can still take part in a calculation, in both returns.
namespace {
std::vector<FormData*> liveCopies() {
  std::vector<FormData*> out;
  for (auto& t : engine().taxpayers)
    for (FormBase* type : t->allForms.values()) {
      for (FormData* c : type->formDatas) out.push_back(c);
      if (auto* child = dynamic_cast<FormBaseChild*>(type))
        for (FormData* c : child->hideFormDatas)
          if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
  return out;
}

}  // namespace

std::vector<std::string> linksTouching(const std::set<const FormData*>& removed) {
  std::vector<std::string> found;
  auto gone = [&](const FieldData* f) { return f && removed.count(parentOf(f)); };
  for (FormData* c : liveCopies()) {
    if (removed.count(c)) continue;
    for (FieldData* f : c->fields()) {
      for (const auto& [key, src] : sourcesOf(f).srcField)
        if (gone(src)) found.push_back(keyOf(f) + " reads " + key + " of a removed copy");
      if (calculationOf(f))
        for (const auto& [key, d] : calculationOf(f)->destField)
          if (gone(d)) found.push_back(keyOf(f) + " lists removed dependant " + key);
    }
  }
  for (auto& t : engine().taxpayers)
    for (FormBase* type : t->allForms.values())
      for (const auto& [name, record] : type->calculation)
        for (const auto& [key, d] : record->destField)
          if (gone(d)) found.push_back(type->formName + " record " + name + " lists removed " + key);
  // The removed copies themselves keep no link.
  for (const FormData* c : removed)
    for (FieldData* f : c->fields())
      if (!sourcesOf(f).srcField.empty() || !c->ownsRecord(*f, calculationOf(f)) ||
          !calculationOf(f)->destField.empty())
        found.push_back("removed " + keyOf(f) + " still holds links");
  return found;
}

void OpsTest::SetUp() {
  editorHooks() = {};
  boot(registerOpsForms, opsCatalogue());
}

void OpsTest::TearDown() {
  editorHooks() = {};
  EngineTest::TearDown();
}

FormBase* OpsTest::form(const std::string& name, int ret) { return engine().taxpayer(ret).form(name); }

std::size_t OpsTest::copies(const std::string& name, int ret) { return form(name, ret)->formDatas.size(); }

void OpsTest::addCopies(const std::string& name, std::size_t n, int ret) {
  Engine& e = engine();
  const int saved = e.currTaxpayer;
  e.currTaxpayer = ret;
  formlist& list = *e.taxpayer(ret).formList;
  const int i = list.indexOf(name);
  if (i >= 0 && !list.getFormUsed(i)) e.taxpayer(ret).addForm(name);  // puts the form in use
  while (copies(name, ret) < n) e.taxpayer(ret).addForm(name);
  e.currTaxpayer = saved;
}

void OpsTest::markFiled(int ret) { engine().taxpayer(ret).NetfileXML = "<filed/>"; }

}  // namespace ledger::testing
