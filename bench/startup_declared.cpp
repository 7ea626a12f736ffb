// What start-up will cost when every form is built: each of the registry's
// form types declares a full field table (75 fields, about 37,000 for the
// couple's two returns), with labels, defaults and calculated rows.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/Start.h"
#include "engine/field/FieldDecl.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/IndustryCodes.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "platform/ScriptedPlatform.h"

namespace ledger {
namespace {

// Times startEngine on a registry where every form type carries the same generated table of
// fields. The benchmark hands registerFullForms to the engine as its registry; that adds one
// FormFulls per entry of the form registry to a taxpayer, and each FormFull declares the shared
// table. The names, the specs and the method table are function statics, built on first use and
// then shared by every form and every later start.
constexpr int kFieldsPerForm = 75;
constexpr int kCalculated = 15;  // the last rows, each the sum of two earlier ones

// The field specs keep bare pointers into these strings, so the strings must outlive them; names()
// holds them until the process ends. Row 0 is line10000 and row 74 is line17400.
struct Names {
  std::array<std::string, kFieldsPerForm> name, label;
  Names() {
    for (int i = 0; i < kFieldsPerForm; ++i) {
      name[i] = "line" + std::to_string(10000 + 100 * i);
      label[i] = std::to_string(10000 + 100 * i) + " An amount the form's wording names";
    }
  }
};
const Names& names() {
  static const Names n;
  return n;
}

const std::array<FieldSpec, kFieldsPerForm>& table() {
  static const std::array<FieldSpec, kFieldsPerForm> t = [] {
    std::array<FieldSpec, kFieldsPerForm> rows{};
    static const int kTypes[] = {kMoney, kMoney, kMoney, kText, kNumber, kMoney, kPercent, kYear};
    for (int i = 0; i < kFieldsPerForm; ++i) {
      FieldSpec& s = rows[i];
      s.name = names().name[i].c_str();
      s.type = kTypes[i % 8];
      // Rows 0 to 29 go on page 1, rows 30 to 59 on page 2, and the calculated rows 60 to 74 get
      // page 0.
      s.page = i < 60 ? 1 + i / 30 : 0;
      s.def = i % 10 == 9 ? "1" : nullptr;
      s.label = names().label[i].c_str();
    }
    return rows;
  }();
  return t;
}

class FormFull : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(table());
  }
  void sum_cal() {}
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      for (int i = kFieldsPerForm - kCalculated; i < kFieldsPerForm; ++i)
        m.add(names().name[i] + "_cal", &FormFull::sum_cal);
      return m;
    }();
    return t;
  }
};

class FormFulls : public FormTypeOf<FormFull> {
 public:
  using FormTypeOf::FormTypeOf;
  // Row 60 takes rows 45 and 30 as its sources, row 74 takes 59 and 44. All sources lie in rows 30
  // to 59, so no calculated row feeds another. The range must match the one methods() registers.
  void add_cal_srcs() override {
    for (int i = kFieldsPerForm - kCalculated; i < kFieldsPerForm; ++i) {
      add_src_key(names().name[i], names().name[i - kCalculated]);
      add_src_key(names().name[i], names().name[i - 2 * kCalculated]);
    }
  }
};

void registerFullForms(Taxpayer& t) {
  for (const FormRegistration& r : formRegistry())
    t.add_form(std::make_unique<FormFulls>(r.name, r.number, r.deferred), r.name);
}

void BM_StartupEveryFormDeclared(benchmark::State& state) {
  ScriptedPlatform platform;
  // A start as the program's: its jurisdiction rules and the lists it reads.
  installProvincialRules();
  installStartReader(readIndustryCodes);
  const std::string catalogue = formCatalogueText();
  std::size_t fields = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetEngine();
    Engine& e = engine();
    e.ui = &platform;
    e.registry = registerFullForms;
    e.catalogueText = catalogue;
    platform.clear();
    state.ResumeTiming();
    startEngine();
    state.PauseTiming();
    fields = 0;
    for (auto& t : engine().taxpayers)
      for (FormBase* type : t->allForms.values())
        for (FormData* c : type->formDatas) fields += c->fieldCount();
    state.ResumeTiming();
  }
  state.counters["fields"] = static_cast<double>(fields);
  state.counters["declarations_MB"] = static_cast<double>(declarationBytes()) / 1e6;
  // The inverted rate gives nanoseconds per field: 37,000 fields started in 37 ms come out as
  // 1,000.
  state.counters["per_field_ns"] = benchmark::Counter(
      static_cast<double>(fields) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The platform is a local of this function, so the engine must not keep its address.
  engine().ui = nullptr;
}
BENCHMARK(BM_StartupEveryFormDeclared)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ledger
