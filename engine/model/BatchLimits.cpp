/*
 * Makes each return in use the engine's current one while its forms' copies apply their limits,
 * then puts the caller's current return back.
 */
#include "engine/model/BatchLimits.h"

#include <algorithm>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

void applyLimitsAfterBatch() {
  Engine& e = engine();
  if (e.inBatch()) return;
  const int saved = e.currTaxpayer;
  // The smaller count keeps the index inside the list: with 3 in use but 2 held, only 0 and 1 are
  // visited.
  const int returns = std::min<int>(e.taxpayerNumber, static_cast<int>(e.taxpayers.size()));
  for (int i = 0; i < returns; ++i) {
    e.currTaxpayer = i;
    for (FormBase* type : e.taxpayer(i).allForms.values()) {
      if (!type) continue;
      const std::vector<FormData*> copies = type->formDatas;  // a limit may not add or drop copies
      for (FormData* copy : copies) copy->applyLimits();
    }
  }
  e.currTaxpayer = saved;
}

}  // namespace ledger
