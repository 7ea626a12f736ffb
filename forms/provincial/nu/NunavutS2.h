#pragma once
// Nunavut's schedule 2, shared by NU(S2) and NU(S2)MJ: its amounts, and the
// entry check of the spouse's amount for young children (NU(S2) line 59000,
// NU(S2)MJ line 1).
#include "forms/provincial/common/Schedule2_428.h"

namespace ledger::prov {

const Schedule2_428& nunavutS2();

class NunavutS2 : public FormSchedule2_428 {
 public:
  using FormSchedule2_428::FormSchedule2_428;
  bool form_validate(FieldData& f) override;
};

}  // namespace ledger::prov
