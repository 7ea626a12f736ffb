// Form NB(S11)MJ, the New Brunswick tuition amounts of a
// multiple-jurisdiction return: this year's fees only (no education amount),
// the earlier years' amounts with the entered ones of line 2, the room
// worked out from NB428MJ and the credits of T2203's New Brunswick block;
// line 12 goes to the block, line 16 (unless marked on line 16_1) to the
// spouse's NB(S2)MJ.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {

const Tuition11MJ kMJ{
    .otherCredits = {"NB_line58040", "NB_line58080", "NB_line58120", "NB_line58160", "line59310",
                     "NB_line58240", "NB_line58280", "NB_line58300", "NB_line58305", "NB_line58360",
                     "line59320", "line59330", "line59340"},
    .lines = {.fees = "line4", .transfer = "line16", .transferMark = "line16_1"},
};

const TuitionSchedule11& newBrunswickS11MJ() {
  static const TuitionSchedule11 s = [] {
    TuitionSchedule11 mj = newBrunswickS11();
    mj.number = "9404-S11";
    mj.otherCredits = {};
    mj.enteredEarlier = "line2";
    mj.currentYear = "line4";
    mj.mj = &kMJ;
    return mj;
  }();
  return s;
}

}  // namespace

class FormNB_S11_MJ : public FrameCopy<FormTuitionSchedule11, &newBrunswickS11MJ> {};

class FormNB_S11_MJs : public DeferredType<FormNB_S11_MJ> {
 public:
  FormNB_S11_MJs() : DeferredType("NB(S11)MJ", "9404-S11") {}
};

LEDGER_FORM_FACTORY(FormNB_S11_MJs)

}  // namespace ledger
