// Form T1273: the harmonized AgriStability and AgriInvest statement of the
// first farming operation (forms/business/Harmonized.h), with the
// participant's identification, the contact person and the program
// information. The T1 return reads its one copy; the T1274 copies take its
// province, participant number and filing mark.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/business/Harmonized.h"

namespace ledger {

class FormT1273 : public HarmonizedCopy {
 public:
  const MethodTable& methods() const override;

  static constexpr int kCaisRows = 50;
  static std::span<const Calc<FormT1273>> ownAtStart() { return {}; }
  static std::span<const Calc<FormT1273>> ownCalcs();

 protected:
  bool additional() const override { return false; }
};

namespace {

using F = FormT1273;

const Calc<F> kOwnCalcs[] = {
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"contact_address1", &F::contact_address1_cal, {"contact_address"}},
    {"contact_address2", &F::contact_address2_cal, {"contact_address"}},
    {"PIN4", &F::your_PIN_cal, {"participant_id"}},
    {"PIN5", &F::your_PIN_cal, {"participant_id"}},
    {"your_PIN", &F::your_PIN_cal, {"participant_id"}},
    {"netfile", &F::netfile_cal, {"line9959", "subtotal2", "line_a", "line9946"}},
};

}  // namespace

std::span<const Calc<F>> FormT1273::ownCalcs() { return kOwnCalcs; }

const MethodTable& FormT1273::methods() const {
  static const MethodTable table = HarmonizedType<FormT1273>::methodTable();
  return table;
}

class FormT1273s : public HarmonizedType<FormT1273> {
 public:
  FormT1273s() : HarmonizedType("T1273", "Harmonized AgriStability and AgriInvest Programs Farming Activity") {}
};

LEDGER_FORM_FACTORY(FormT1273s)

}  // namespace ledger
