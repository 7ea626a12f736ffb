#pragma once
// Prince Edward Island's schedule 2, shared by PE(S2) and PE(S2)MJ: its
// amounts, and what both add to the frame for the mark `spouse_not_PE` of a
// spouse who does not live on the island (the pension amount uncapped, the
// higher age limit and no disability limit while it is set; clearing it
// brings the entered age and disability amounts back within the limits).
#include "forms/provincial/common/Schedule2_428.h"

namespace ledger::prov {

const Schedule2_428& princeEdwardIslandS2();

class PrinceEdwardIslandS2 : public FormSchedule2_428 {
 public:
  using FormSchedule2_428::FormSchedule2_428;

  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;

  // The pension amount, held to the island's limit for a resident spouse.
  void pension_cal();

 protected:
  double ageLimit() const override;
  double disabilityLimit(bool minorSpouse) const override;
  bool outside() const;
};

}  // namespace ledger::prov
