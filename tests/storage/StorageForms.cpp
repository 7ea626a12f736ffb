#include "tests/storage/StorageForms.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/cascade/CalcReads.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/TaxFileFormat.h"
#include "storage/WorkBook.h"

namespace ledger::testing {

namespace {

class FormSID : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"first_name", kText, kName, nullptr, 1},
        {"last_name", kText, kName, nullptr, 1},
        {"dec31_province", kText, 0, nullptr, 1},
        {"married", kFlagText, 0, nullptr, 1},
        {"common_law", kFlagText, 0, nullptr, 1},
        {"commonLawThisYear", kFlagText, 0, nullptr, 1},
        {"sin", kSIN, 0, nullptr, 1},
        {"DOB_month", kMonth, 0, nullptr, 1},
        {"ReFile", kText, 0, nullptr, 0},
        {"country", kText, 0, nullptr, 1},
    };
    declare(kFields);
  }
  void init_value() override { setValueOf(field("country"), "CANADA"); }
};
class FormSIDs : public FormTypeOf<FormSID> {
 public:
  FormSIDs() : FormTypeOf("ID") {}
};

// A return-wide form: an entered amount, a total of the slips, a rate with
// a declared default, a note, and an amount read from the other return.
class FormTOT : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"line10100", kMoney, 0, nullptr, 1},
        {"slips", kMoney, 0, nullptr, 1},
        {"rate", kPercent, 0, nullptr, 1, "50"},
        {"note", kText, kFreeText, nullptr, 1},
        {"count", kNumber, 0, nullptr, 1},
        {"spouseNet", kMoney, 0, nullptr, 1, nullptr, nullptr, false, true},
        {"line67180", kMoney, 0, nullptr, 1},
        {"payable1", kMoney, 0, nullptr, 1},
    };
    declare(kFields);
  }
  void slips_cal() { store(fieldSumValue("share", "SLIP")); }
  void spouseNet_cal() { store(fieldValue("line10100")); }
  void line67180_cal() { store(fieldValue("payable1")); }
  const MethodTable& methods() const override;
};
const Calc<FormTOT> kTotCalcs[] = {
    {"slips", &FormTOT::slips_cal, {"SLIP+share"}},
    {"spouseNet", &FormTOT::spouseNet_cal, {"line10100"}},
    {"line67180", &FormTOT::line67180_cal, {"payable1"}},
};
const MethodTable& FormTOT::methods() const {
  static const MethodTable t = methodsOf<FormTOT>(kTotCalcs);
  return t;
}
class FormTOTs : public FormTypeOf<FormTOT> {
 public:
  FormTOTs() : FormTypeOf("TOT") {}
  void add_cal_srcs() override { declareSources<FormTOT>(*this, kTotCalcs); }
};

// A slip: several copies, each with its share of the amount.
class FormSLIP : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"box14", kMoney, 0, nullptr, 1},
        {"payer", kText, kFreeText, nullptr, 1},
        {"percentage_internal", kPercent, 0, "4", 1, "100"},
        {"share", kMoney, 0, nullptr, 1},
        {"motor", kFlagText, 0, nullptr, 1},
    };
    declare(kFields);
  }
  void share_cal() { store(fieldValue("box14") * fieldValue("percentage_internal")); }
  const MethodTable& methods() const override;
};
const Calc<FormSLIP> kSlipCalcs[] = {
    {"share", &FormSLIP::share_cal, {"box14", "percentage_internal"}},
};
const MethodTable& FormSLIP::methods() const {
  static const MethodTable t = methodsOf<FormSLIP>(kSlipCalcs);
  return t;
}
class FormSLIPs : public FormTypeOf<FormSLIP> {
 public:
  FormSLIPs() : FormTypeOf("SLIP") { childSlots = {{3, "motor"}}; }
  void add_cal_srcs() override { declareSources<FormSLIP>(*this, kSlipCalcs); }
};

// A child of a slip copy.
class FormMOTOR : public FormDataChild {
 public:
  void add_fields() override {
    FormData::add_fields();
    static const FieldSpec kFields[] = {
        {"km", kNumber, 0, nullptr, 1},
        {"payerCopy", kText, 0, nullptr, 1},
    };
    declare(kFields);
  }
  void payerCopy_cal() { storeText(fieldValue("payer", "parent").text()); }
  const MethodTable& methods() const override;
};
const Calc<FormMOTOR> kMotorCalcs[] = {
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
};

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

// A form whose fields wait for its first use.
class FormLATER : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("visible", kMoney);
  }
  void add_internal_fields() override { new_field("hidden", kMoney); }
};
class FormLATERs : public FormTypeOf<FormLATER> {
 public:
  FormLATERs() : FormTypeOf("LATER", "", true) {}
};

// A provincial form: a tax on the total, recalculated when the file's
// province is its own.
class FormPROV : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("tax", kMoney);
  }
  void tax_cal() { store(fieldValue("line10100", "TOT") * 0.1); }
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
  FormPROVs() : FormTypeOf("ON428") {}
  void add_cal_srcs() override { add_field_src("tax", "line10100", "TOT"); }
};

// Forms with answers that older files may hold and this year's forms take
// afresh: emptied before a restored copy's values are applied.
class FormS6 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    pageNum = 1;
    new_field("line38102_yes", kFlagText);
    new_field("amount", kMoney);
  }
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

void registerStorageForms(Taxpayer& t) {
  t.add_form(std::make_unique<FormBLANKs>(), "BLANK");
  t.add_form(std::make_unique<FormSIDs>(), "ID");
  t.add_form(std::make_unique<FormTOTs>(), "TOT");
  t.add_form(std::make_unique<FormSLIPs>(), "SLIP");
  t.add_form(std::make_unique<FormMOTORs>(), "MOTOR");
  t.add_form(std::make_unique<FormCARRYs>(), "CARRY");
  t.add_form(std::make_unique<FormLATERs>(), "LATER");
  t.add_form(std::make_unique<FormPROVs>(), "ON428");
  t.add_form(std::make_unique<FormS6s>(), "S6");
  t.add_form(std::make_unique<FormS5As>(), "S5A");
}

std::string storageCatalogue() {
  return "BLANK C N Blank\r\n"
         "ID D N Identification\r\n"
         "TOT D N Total\r\n"
         "SLIP N Y Slip\r\n"
         "MOTOR C Y Motor_vehicle\r\n"
         "CARRY N N Carry_forward\r\n"
         "LATER N N Later\r\n"
         "ON428 P N Ontario_tax\r\n"
         "S6 N N Working_income_tax_benefit\r\n"
         "S5A N Y Dependants\r\n";
}

FormDataChild* addMotorChild(FormData& parentCopy) {
  Engine& e = engine();
  Taxpayer* t = parentCopy.taxpayer();
  auto* type = dynamic_cast<FormBaseChild*>(t->form("MOTOR"));
  FormDataChild* child = type->add_hideFormData();
  setValueOf(parentCopy.field("motor"), "X");
  parentCopy.childForms[2] = child;
  child->parentForm = &parentCopy;
  child->parentFormName = parentCopy.formName();
  type->add_formData(child);
  e.calculationFormIndex = static_cast<int>(type->formDatas.size()) - 1;
  type->declareAllSources();
  child->init_value();
  calExternal("MOTOR", e.calculationFormIndex);
  e.calculationFormIndex = 0;
  return child;
}

std::string returnsSnapshot() {
  Engine& e = engine();
  std::ostringstream out;
  out << "returns " << e.taxpayerNumber << "\n";
  for (int i = 0; i < e.taxpayerNumber; ++i) {
    Taxpayer& t = e.taxpayer(i);
    out << "return " << i << " netfile[" << t.NetfileXML << "] refile[" << t.ReFileXML << "]\n";
    t.interviewFlagsTree->forEachFlag([&](const InterviewFlags& f) {
      if (f.flag || f.disabled) out << " flag " << f.flagName << " " << f.flag << "\n";
    });
    t.interviewPages->forEachVisitedPage(
        [&](const InterviewPages& p) { out << " page " << p.pageName << "\n"; });
    for (int k = 0; k < t.formList->iFormcount; ++k)
      if (t.formList->getFormUsed(k)) out << " used " << t.formList->getForm(k) << "\n";
    for (FormBase* type : t.allForms.values()) {
      if (type->isChildForm()) continue;
      out << " form " << type->formName << " del[" << type->delFormData4ReFile << "] sdel["
          << type->spouse_delFormData4ReFile << "]\n";
      for (std::size_t c = 0; c < type->formDatas.size(); ++c) {
        FormData& copy = *type->formDatas[c];
        out << "  copy " << c << " add " << copy.add4ReFile << copy.spouse_add4ReFile << " f4r["
            << copy.fields4ReFile << "] sf4r[" << copy.spouse_fields4ReFile << "]";
        if (copy.spouseForm) out << " spouse " << copy.spouseForm->copyIndex();
        out << "\n";
        for (const FieldData* f : copy.fields())
          if (!dispValueOf(f).empty()) out << "   " << nameOf(f) << "=" << dispValueOf(f) << "\n";
        for (std::size_t s = 0; s < copy.childForms.size(); ++s) {
          if (!copy.childForms[s]) continue;
          out << "   child " << s + 1 << "\n";
          for (const FieldData* f : copy.childForms[s]->fields())
            if (!dispValueOf(f).empty()) out << "    " << nameOf(f) << "=" << dispValueOf(f) << "\n";
        }
      }
    }
  }
  return out.str();
}

void StorageTest::SetUp() {
  char templ[] = "/tmp/ledger-storage-XXXXXX";
  dir_ = ::mkdtemp(templ);
  ::setenv("HOME", dir_.c_str(), 1);
  // The program's data folder too (the record of saves under way that
  // every write keeps): the test's own, whatever the session names.
  const char* data = std::getenv("XDG_DATA_HOME");
  dataHome_ = data ? std::optional<std::string>(data) : std::nullopt;
  ::setenv("XDG_DATA_HOME", (dir_ + "/.local/share").c_str(), 1);
  restart();
}

void StorageTest::TearDown() {
  EngineTest::TearDown();
  if (dataHome_)
    ::setenv("XDG_DATA_HOME", dataHome_->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void StorageTest::restart() {
  boot(registerStorageForms, storageCatalogue());
  engine().initDone = true;
  resetWorkBook();
  taxFileSeparators() = {};  // what a new run starts with
  thisWorkBook().Workbook_Open();
  platform.clear();
}

void ProgramFormsTest::SetUp() {
  StorageTest::SetUp();
  startAgain();
}

void ProgramFormsTest::startAgain() {
  boot();
  engine().initDone = true;
  resetWorkBook();
  thisWorkBook().Workbook_Open();
  platform.clear();
}

std::string StorageTest::readFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> StorageTest::filesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename() != ".local") out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

void StorageTest::writeFile(const std::string& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace ledger::testing
