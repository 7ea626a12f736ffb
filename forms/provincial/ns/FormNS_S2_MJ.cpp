// Form NS(S2)MJ, the Nova Scotia amounts transferred from the spouse or
// common-law partner on a multiple-jurisdiction return: the Nova Scotia
// schedule's limits on lines 1 to 9. A resident of Nova Scotia takes the
// spouse's amounts from the spouse's NS428 and NS(S11); any other taxpayer
// from the spouse's T2203 block, NS428MJ and NS(S11)MJ. Line 9 goes to
// T2203's Nova Scotia block.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/ns/NovaScotiaWorksheet.h"

namespace ledger {

using namespace prov;

namespace {

// The age amount of the worksheet's frame (its own supplement apart).
const Worksheet428& novaScotiaFrame() { return novaScotiaWS().frame; }

constexpr char kFormNumber[] = "9403-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .blockCredits = {"NS_line58040", "NS_line58240", "NS_line58280", "NS_line58300", "NS_line58305",
                     "NS_line58560"},
    .blockAge = "NS_line58080",
    .blockDisability = "line56310",
    .tuitionTransfer = "line17",
    .tuitionMark = "line17_1",
    .tax = "line11",
    .worksheet = &novaScotiaFrame,
    // The worksheet's supplements, each amount with its own at most their sum.
    .ageSupplement = {.amount = kNSAgeSupplement,
                      .threshold = kNSSupplementThreshold,
                      .rate = kNSAgeSupplementRate,
                      .cap = novaScotiaAgeWithSupplement()},
    .basicSupplement = {.amount = kNSSupplement,
                        .threshold = kNSSupplementThreshold,
                        .rate = kNSSupplementRate,
                        .cap = novaScotiaBasicWithSupplement()},
    .tuitionAmounts = [] { return novaScotiaS11().amounts(); },
};

}  // namespace

class FormNS_S2_MJ : public FrameCopy<FormSchedule2_428, &schedule2MJOf<&novaScotiaS2, kFormNumber, kMJ>> {};

class FormNS_S2_MJs : public DeferredType<FormNS_S2_MJ> {
 public:
  FormNS_S2_MJs() : DeferredType("NS(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormNS_S2_MJs)

}  // namespace ledger
