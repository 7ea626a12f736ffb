// Form NU(S2)MJ, the Nunavut amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the territory's
// schedule with its limits on lines 1 to 10, line 1 the spouse's amount for
// young children, counted with the age amount at the share of the year. A
// resident of Nunavut takes the spouse's amounts from the spouse's NU428 and
// NU(S11); any other taxpayer from the spouse's T2203 block, NU428MJ and
// NU(S11)MJ. Line 10 goes to T2203's line 56850.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/nu/NunavutS11.h"
#include "forms/provincial/nu/NunavutS2.h"

namespace ledger {

using namespace prov;

namespace {

const Schedule2MJ kMJ{
    .lines = {.age = "line2",
              .pension = "line3",
              .disability = "line4",
              .tuition = "line5",
              .balance = "line9",
              .balanceCopy = "line9_1"},
    .blockCredits = {"NU_line58040", "NU_line58240", "NU_line58280", "NU_line58300", "NU_line58305",
                     "NU_line58560"},
    .blockAge = "NU_line58080",
    .blockDisability = "line56810",
    .tuitionTransfer = "line21",
    .tuitionMark = "line21_1",
    .tax = "line11",
    .blockScaled = "NU_line58230",
    .scaledFirst = true,
    .keepsZero = "line7",
    .worksheet = &nunavutWS,
    .tuitionAmounts = &nunavutTuitionAmounts,
};

const Schedule2_428& nunavutS2MJ() {
  static const Schedule2_428 s = [] {
    Schedule2_428 mj = schedule2MJ(nunavutS2(), "9414-S2", kMJ);
    mj.scaledLine = "line1";
    mj.scaledLabel = "1 Amount for young children less than 6 years of age";
    return mj;
  }();
  return s;
}

}  // namespace

class FormNU_S2_MJ : public FrameCopy<NunavutS2, &nunavutS2MJ> {};

class FormNU_S2_MJs : public DeferredType<FormNU_S2_MJ> {
 public:
  FormNU_S2_MJs() : DeferredType("NU(S2)MJ", "9414-S2") {}
};

LEDGER_FORM_FACTORY(FormNU_S2_MJs)

}  // namespace ledger
