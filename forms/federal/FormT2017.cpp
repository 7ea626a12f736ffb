// Form T2017: the capital gain reserves brought into income this year. Each
// line A, B, D, E and F is a reserve of last year less the reserve kept for
// this year (either may be the larger, so no line is clamped); line C totals
// the two kinds that the capital gains deduction treats apart (small
// business shares, farm or fishing property), line G every kind, and line
// 67060 adds the other reserves for schedule 3 line 19200.
//
// The form waits for its first use: the lines other forms read exist from
// the start and stay empty (read as 0) until then.
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormT2017 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  int printNum() override { return numValueOf(field("line67060")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void lineA_cal() { store(amount("line66815") - amount("line66840")); }
  void lineB_cal() { store(amount("line66843") - amount("line66844")); }
  void lineC_1_cal() { store(amount("lineA") + amount("lineB")); }
  void lineC_cal() { store(amount("lineC_1")); }
  void lineD_1_cal() { store(amount("line66883") - amount("line66850")); }
  void lineD_cal() { store(amount("lineD_1")); }
  void lineE_1_cal() { store(amount("line66910") - amount("line66920")); }
  void lineE_cal() { store(amount("lineE_1")); }
  void lineF_1_cal() { store(amount("line66960") - amount("line66990")); }
  void lineF_cal() { store(amount("lineF_1")); }
  void lineG_cal() { store(amount("lineC") + amount("lineD") + amount("lineE") + amount("lineF")); }
  void lineG_1_cal() { store(amount("lineG")); }
  void line67060_cal() { store(amount("lineG_1") + amount("line67030")); }
};

namespace {

using rows::money;
using rows::text;
using rows::wholeMoney;

// The lines other forms read, and the pairs the return review checks.
const FieldSpec kReadFields[] = {
    money("lineA", 1,
          "A Qualified farm or fishing property transferred to a child: line 66815 minus line 66840")
        .under("Reserves brought into income"),
    money("lineB", 1, "B Qualified farm or fishing property: line 66843 minus line 66844"),
    money("lineC", 1, "C Line A plus line B"),
    money("lineD", 1, "D Qualified small business corporation shares: line 66883 minus line 66850"),
    money("lineE", 1, "E Other capital property: line 66910 minus line 66920"),
    money("lineF", 1, "F Line 66960 minus line 66990"),
    wholeMoney("line66815", 1, "66815 Qualified farm or fishing property transferred to a child: reserve from last year")
        .within("Qualified farm or fishing property transferred to a child"),
    wholeMoney("line66840", 1, "66840 Qualified farm or fishing property transferred to a child: reserve for this year"),
    wholeMoney("line66843", 1, "66843 Qualified farm or fishing property: reserve from last year")
        .within("Qualified farm or fishing property"),
    wholeMoney("line66844", 1, "66844 Qualified farm or fishing property: reserve for this year"),
    text("lastYear_line66848", 1, "Amount at 66848 on last year's return"),
    wholeMoney("line66848", 1, "66848 Reserve amount reported for 2019"),
    wholeMoney("line66883", 1, "66883 Qualified small business corporation shares: reserve from last year")
        .within("Qualified small business corporation shares"),
    wholeMoney("line66850", 1, "66850 Qualified small business corporation shares: reserve for this year"),
    wholeMoney("line66905", 1, "66905 Qualified small business corporation shares: reserve amount reported for 2019"),
    wholeMoney("line67060", 2, "67060 Capital gains from reserves: line G plus line 67030")
        .under("Amount for schedule 3"),
};

const FieldSpec kInternalPage1[] = {
    money("lineC_1", 1, "Line A plus line B"),
    money("lineD_1", 1, "Line 66883 minus line 66850"),
    wholeMoney("line66910", 1, "66910 Other capital property: reserve from last year").within("Other capital property"),
    wholeMoney("line66920", 1, "66920 Other capital property: reserve for this year"),
    money("lineE_1", 1, "Line 66910 minus line 66920"),
    wholeMoney("line66960", 1, "66960 Reserve from last year").within("Other reserves (line F)"),
    wholeMoney("line66990", 1, "66990 Reserve for this year"),
    money("lineF_1", 1, "Line 66960 minus line 66990"),
    money("lineG", 1, "G Total capital gains from reserves: lines C to F"),
};

const FieldSpec kInternalPage2[] = {
    money("lineG_1", 2, "Amount from line G"),
    wholeMoney("line67030", 2, "67030 Other reserve amounts added to line G"),
};

using F = FormT2017;

const Calc<F> kCalcs[] = {
    {"lineA", &F::lineA_cal, {"line66815", "line66840"}},
    {"lineB", &F::lineB_cal, {"line66843", "line66844"}},
    {"lineC_1", &F::lineC_1_cal, {"lineA", "lineB"}},
    {"lineC", &F::lineC_cal, {"lineC_1"}},
    {"lineD_1", &F::lineD_1_cal, {"line66883", "line66850"}},
    {"lineD", &F::lineD_cal, {"lineD_1"}},
    {"lineE_1", &F::lineE_1_cal, {"line66910", "line66920"}},
    {"lineE", &F::lineE_cal, {"lineE_1"}},
    {"lineF_1", &F::lineF_1_cal, {"line66960", "line66990"}},
    {"lineF", &F::lineF_cal, {"lineF_1"}},
    {"lineG", &F::lineG_cal, {"lineC", "lineD", "lineE", "lineF"}},
    {"lineG_1", &F::lineG_1_cal, {"lineG"}},
    {"line67060", &F::line67060_cal, {"lineG_1", "line67030"}},
};

}  // namespace

void FormT2017::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

void FormT2017::add_internal_fields() {
  declare(kInternalPage1);
  declare(kInternalPage2);
}

const MethodTable& FormT2017::methods() const {
  static const MethodTable table = methodsOf<FormT2017>(kCalcs);
  return table;
}

class FormT2017s : public FormTypeOf<FormT2017> {
 public:
  FormT2017s() : FormTypeOf("T2017", "", true) {}
  void add_internal_srcs() override { declareSources<FormT2017>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT2017s)

}  // namespace ledger
