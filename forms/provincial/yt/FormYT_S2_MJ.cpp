// Form YT(S2)MJ, the Yukon amounts transferred from the spouse or common-law
// partner on a multiple-jurisdiction return: the territory's schedule with
// its limits on lines 1 to 10, line 2 the federal amount for the spouse's
// infirm children counted like the age amount at the share of the year. A
// resident of Yukon takes the spouse's amounts from the spouse's YT428 and
// YT(S11); any other taxpayer from the spouse's T2203 block, YT428MJ and
// YT(S11)MJ, but the disability amount from the spouse's YT428 either way
// (the Yukon block copies it from the T1). Line 10 goes to T2203's line
// 59460.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

namespace {

const Schedule2MJ kMJ{
    .lines = {.age = "line1",
              .pension = "line3",
              .disability = "line4",
              .tuition = "line5",
              .balance = "line9",
              .balanceCopy = "line9_1"},
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58310",
                        "line58326", "line58330", "line58560"},
    .blockCredits = {"YT_line58040", "YT_line58240", "YT_line58280", "YT_line58300", "YT_line58305",
                     "YT_line58310", "YT_line58326", "YT_line58330", "YT_line58560"},
    .blockAge = "YT_line58080",
    .blockDisability = nullptr,
    .tuitionTransfer = "line14",
    .tuitionMark = "line14_1",
    .tax = "line11",
    .keepsZero = "line7",
    .tuitionAmounts = [] { return yukonS11().amounts(); },
};

const Schedule2_428& yukonS2MJ() {
  static const Schedule2_428 s = [] {
    Schedule2_428 mj = schedule2MJ(yukonS2(), "9411-S2", kMJ);
    mj.scaledLine = "line2";
    mj.scaledLabel = "2 Canada caregiver amount for infirm children under 18 years of age";
    return mj;
  }();
  return s;
}

}  // namespace

class FormYT_S2_MJ : public FrameCopy<FormSchedule2_428, &yukonS2MJ> {};

class FormYT_S2_MJs : public DeferredType<FormYT_S2_MJ> {
 public:
  FormYT_S2_MJs() : DeferredType("YT(S2)MJ", "9411-S2") {}
};

LEDGER_FORM_FACTORY(FormYT_S2_MJs)

}  // namespace ledger
