/*
 * Divides a farm result into allowed and disallowed parts by loss class, then stores them on the
 * line being calculated and on its sibling field. The parts of a split always add up to the net
 * amount.
 */
#include "forms/common/FarmLoss.h"

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"

namespace ledger::farm_loss {

namespace {

bool restricted(std::string_view lossClass) { return !lossClass.empty() && lossClass.front() == 'P'; }
bool noBusiness(std::string_view lossClass) { return !lossClass.empty() && lossClass.front() == 'N'; }

}  // namespace

Split split(double net, std::string_view lossClass) {
  if (net >= 0) return {net, 0};
  double allowed = net;
  if (noBusiness(lossClass)) {
    allowed = 0;
  } else if (restricted(lossClass)) {
    // Losses are negative, so the tests run downwards: -10,000 gives -2,500 + -7,500 * 0.5 =
    // -6,250, leaving -3,750 disallowed. At -40,000 this step gives -21,250, which the next one
    // holds at -17,500.
    if (allowed <= -kFullyDeductible) allowed = -kFullyDeductible + (allowed + kFullyDeductible) * kShareOfTheRest;
    if (allowed <= -kMostDeductible) allowed = -kMostDeductible;
  }
  return {allowed, net - allowed};
}

void storeNetFarmIncome(double net, std::string_view lossClass) {
  FieldData* calculated = FormFrame::lineWorkedOut();
  if (!calculated) return;
  const Split s = split(net, lossClass);
  FormData::store(s.allowed);
  FieldData* disallowed = parentOf(calculated) ? parentOf(calculated)->field("line14100_1") : nullptr;
  if (!disallowed) return;
  setValueOf(disallowed, s.allowed < 0 ? fixedText(s.disallowed, 6) : std::string("0"));
}

void storeRestrictedLoss(double net, std::string_view lossClass) {
  FormData::storeWhole(restricted(lossClass) && net < 0 ? -net : 0);
}

}  // namespace ledger::farm_loss
