// Form NB(S2)MJ, the New Brunswick amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the New Brunswick
// schedule's limits on lines 1 to 9. A resident of New Brunswick takes the
// spouse's amounts from the spouse's NB428 and NB(S11); any other taxpayer
// from the spouse's T2203 block, NB428MJ and NB(S11)MJ. Line 9 goes to
// T2203's New Brunswick block.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/TuitionSchedule11.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9404-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .blockCredits = {"NB_line58040", "NB_line58240", "NB_line58280", "NB_line58300", "NB_line58305",
                     "NB_line58560"},
    .blockAge = "NB_line58080",
    .blockDisability = "line59330",
    .tuitionTransfer = "line16",
    .tuitionMark = "line16_1",
    .tax = "line11",
    .worksheet = &newBrunswickWS,
    .tuitionAmounts = [] { return newBrunswickS11().amounts(); },
};

}  // namespace

class FormNB_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&newBrunswickS2, kFormNumber, kMJ>> {};

class FormNB_S2_MJs : public DeferredType<FormNB_S2_MJ> {
 public:
  FormNB_S2_MJs() : DeferredType("NB(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNB_S2_MJs)

}  // namespace ledger
