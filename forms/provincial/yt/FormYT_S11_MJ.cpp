// Form YT(S11)MJ, the Yukon tuition amounts of a multiple-jurisdiction
// return: this year's fees only (no education amount), the room worked out
// from YT428MJ and the credits of T2203's Yukon block; line 10 goes to the
// block, line 14 (unless marked on line 14_1) to the spouse's YT(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

namespace {

const Tuition11MJ kMJ{
    .otherCredits = {"YT_line58040", "YT_line58080", "YT_line58120", "YT_line58170", "YT_line58160",
                     "YT_line58189", "YT_line58180", "YT_line58240", "YT_line58280", "YT_line58300",
                     "YT_line58305", "YT_line58310", "YT_line58326", "YT_line58330", "YT_line58360", "line59430",
                     "line59440"},
    .lines = {.fees = "line2", .transfer = "line14", .transferMark = "line14_1"},
};

const TuitionSchedule11& yukonS11MJ() {
  static const TuitionSchedule11 s = [] {
    TuitionSchedule11 mj = yukonS11();
    mj.number = "9411-S11";
    mj.otherCredits = {};
    mj.currentYear = "line2";
    mj.mj = &kMJ;
    mj.carriedClaimedAtStart = true;
    return mj;
  }();
  return s;
}

}  // namespace

class FormYT_S11_MJ : public FrameCopy<FormTuitionSchedule11, &yukonS11MJ> {};

class FormYT_S11_MJs : public DeferredType<FormYT_S11_MJ> {
 public:
  FormYT_S11_MJs() : DeferredType("YT(S11)MJ", "9411-S11") {}
};

LEDGER_FORM_FACTORY(FormYT_S11_MJs)

}  // namespace ledger
