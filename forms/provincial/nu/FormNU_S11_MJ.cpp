// Form NU(S11)MJ, the Nunavut tuition, education and textbook amounts of a
// multiple-jurisdiction return: the territory's schedule's monthly
// education and textbook amounts and transfer maximum, the room worked out
// from NU428MJ and the credits of T2203's Nunavut block; line 17 goes to the
// block, line 21 (unless marked on line 21_1) to the spouse's NU(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/nu/NunavutS11.h"

namespace ledger {

using namespace prov;

namespace {

const Tuition11MJ kMJ{
    .otherCredits = {"NU_line58040", "NU_line58080", "NU_line58120", "NU_line58160", "line56770", "NU_line58230",
                     "NU_line58240", "NU_line58280", "NU_line58300", "NU_line58305", "NU_line58360", "line56790",
                     "line56810", "line56830"},
    .lines = {.fees = "line2", .transfer = "line21", .transferMark = "line21_1"},
};

const NunavutS11& nunavutS11MJ() {
  static const TuitionSchedule11 tuition = [] {
    TuitionSchedule11 mj = nunavutS11().tuition;
    mj.number = "9414-S11";
    mj.otherCredits = {};
    mj.mj = &kMJ;
    mj.carriedClaimedAtStart = true;
    return mj;
  }();
  static const NunavutS11 s{.tuition = tuition, .partTimeTotal = "line5", .fullTimeTotal = "line8"};
  return s;
}

}  // namespace

class FormNU_S11_MJ : public FrameCopy<FormNunavutS11, &nunavutS11MJ> {};

class FormNU_S11_MJs : public DeferredType<FormNU_S11_MJ> {
 public:
  FormNU_S11_MJs() : DeferredType("NU(S11)MJ", "9414-S11") {}
};

LEDGER_FORM_FACTORY(FormNU_S11_MJs)

}  // namespace ledger
