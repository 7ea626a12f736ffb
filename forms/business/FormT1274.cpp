// Form T1274: the harmonized AgriStability and AgriInvest statement of each
// further farming operation, one copy per operation
// (forms/business/Harmonized.h). The first T1273 copy gives it the province
// of main farmstead, the participant identification number and whether the
// statements are filed at all: a copy is filed only with a filed T1273,
// while its amounts reach the return in any case.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/business/Harmonized.h"

namespace ledger {

class FormT1274 : public HarmonizedCopy {
 public:
  const MethodTable& methods() const override;

  // The first T1273 copy's answers (the participant's number on every page);
  // none while T1273 holds none.
  void province_of_main_farmstead_cal() { storeText(fieldValue("province_of_main_farmstead", "T1273").text()); }
  void your_PIN_cal() { storeText(fieldValue("participant_id", "T1273").text()); }
  void operation_num_cal() { storeText(fieldValue("operation_num2").text()); }
  void netfile1_cal() { storeText(holdsAmounts() ? "1" : ""); }
  // Filed only along with a filed T1273.
  void netfile_cal() {
    const bool filed = !fieldValue("netfile", "T1273").text().empty() && !fieldValue("netfile1").text().empty();
    storeText(filed ? "1" : "");
  }

  // The totals of the commodity sales and purchases go ahead of their
  // entries, under the lines' own codes.
  void add_commodity_sale_fields() override {
    commoditySaleCount = 0;
    add_commodity_sale_field("9950", "$", "(line9950)");
    addNumberedSales();
  }
  void add_commodity_purchase_fields() override {
    commodityPurchaseCount = 0;
    add_commodity_purchase_field("9960", "$", "(line9960)");
    addNumberedPurchases();
  }

  static constexpr int kCaisRows = 15;
  static std::span<const Calc<FormT1274>> ownAtStart();
  static std::span<const Calc<FormT1274>> ownCalcs();

 protected:
  bool additional() const override { return true; }
};

namespace {

using F = FormT1274;

const Calc<F> kAtStartOwn[] = {
    {"province_of_main_farmstead", &F::province_of_main_farmstead_cal, {"T1273+province_of_main_farmstead"}},
};

const Calc<F> kOwnCalcs[] = {
    {"operation_num3", &F::operation_num_cal, {"operation_num2"}},
    {"operation_num4", &F::operation_num_cal, {"operation_num2"}},
    {"operation_num5", &F::operation_num_cal, {"operation_num2"}},
    {"PIN4", &F::your_PIN_cal, {"T1273+participant_id"}},
    {"PIN5", &F::your_PIN_cal, {"T1273+participant_id"}},
    {"your_PIN", &F::your_PIN_cal, {"T1273+participant_id"}},
    {"netfile1", &F::netfile1_cal, {"line9959", "subtotal2", "line_a", "line9946"}},
    {"netfile", &F::netfile_cal, {"netfile1", "T1273+netfile"}},
};

}  // namespace

std::span<const Calc<F>> FormT1274::ownAtStart() { return kAtStartOwn; }
std::span<const Calc<F>> FormT1274::ownCalcs() { return kOwnCalcs; }

const MethodTable& FormT1274::methods() const {
  static const MethodTable table = HarmonizedType<FormT1274>::methodTable();
  return table;
}

class FormT1274s : public HarmonizedType<FormT1274> {
 public:
  FormT1274s() : HarmonizedType("T1274", "Additional Harmonized AgriStability and AgriInvest Programs Farming Activity") {}
};

LEDGER_FORM_FACTORY(FormT1274s)

}  // namespace ledger
