// Form RC383, tax-exempt earned income and contributions for a pooled
// registered pension plan: the tax-exempt income of the T4 slips (and of the
// appendix), the earned income and the contributions, each pair totalled. The
// limits between them are the review's to report; the form refuses nothing.
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

using namespace rows;

// The whole-dollar lines are filed rounded; they are worked in cents.
const FieldSpec kFields[] = {
    wholeMoney("line58750", 1, "58750 Tax-exempt employment income (code 71 of your T4 slips)")
        .under("Tax-exempt earned income"),
    wholeMoney("line58810", 1, "58810 Tax-exempt self-employment and other earned income"),
    money("line3", 1, "3 Line 58750 plus line 58810"),
    wholeMoney("line4", 1, "4 Tax-exempt earned income for the year"),
    wholeMoney("line5", 1, "5 Other tax-exempt earned income"),
    money("line58820", 1, "58820 Total tax-exempt earned income: line 4 plus line 5"),
    wholeMoney("line58830", 1, "58830 Contributions made from tax-exempt earned income in 2019")
        .under("Contributions"),
    wholeMoney("line58970", 1, "58970 Contributions made from tax-exempt earned income in the first 60 days of 2020"),
    money("line9", 1, "9 Line 58830 plus line 58970"),
    text("last_name", 1, "Last name").under("Identification"),
    text("first_name", 1, "First name"),
    sin("SIN", 1, "Social insurance number"),
};

}  // namespace

class FormRC383 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kFields);
  }
  int printNum() override {
    for (const char* line : {"line3", "line58820", "line9"})
      if (numValueOf(field(line)) != 0) return 0;
    return -1;
  }
  const MethodTable& methods() const override;

  void first_name_cal() { storeFromID("first_name"); }
  void last_name_cal() { storeFromID("last_name"); }
  void SIN_cal() { storeFromID("SIN"); }
  void line58750_cal() { store(total("T4", "box71")); }
  void line58810_cal() { store(total("T4", "box88") + amount("line58810", "APPENDIX")); }
  void line3_cal() { store(amount("line58750") + amount("line58810")); }
  void line58820_cal() { store(amount("line4") + amount("line5")); }
  void line9_cal() { store(amount("line58830") + amount("line58970")); }
};

namespace {

using F = FormRC383;

const Calc<FormRC383> kCalcs[] = {
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line58750", &F::line58750_cal, {"T4+box71"}},
    {"line58810", &F::line58810_cal, {"T4+box88", "APPENDIX+line58810"}},
    {"line3", &F::line3_cal, {"line58750", "line58810"}},
    {"line58820", &F::line58820_cal, {"line4", "line5"}},
    {"line9", &F::line9_cal, {"line58830", "line58970"}},
};

}  // namespace

const MethodTable& FormRC383::methods() const {
  static const MethodTable table = methodsOf<FormRC383>(kCalcs);
  return table;
}

class FormRC383s : public FormTypeOf<FormRC383> {
 public:
  FormRC383s() : FormTypeOf("RC383") {}
  void add_cal_srcs() override { declareSources<FormRC383>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormRC383s)

}  // namespace ledger
