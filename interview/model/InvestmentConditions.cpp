// Conditions and amounts of the investment, rental, RRSP, child care and
// deduction pages.

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "interview/model/CallbackBodies.h"
#include "interview/model/CallbackSupport.h"

namespace ledger::interview::body {

using namespace cb;

namespace {

double amount(const CallArg& arg, const char* field) { return copyField(arg.copy, field).num(); }

// RRSP contributions above the deduction limit plus the 2,000 allowance;
// 0 while no limit is known.
double overContributed(const CallArg& arg) {
  double limit = amount(arg, "line13") + amount(arg, "line24600") + amount(arg, "line24620") +
                 amount(arg, "line24640");
  if (limit < 0) limit = 0;
  if (limit == 0) return 0;
  const double over = amount(arg, "line5") - (limit + 2000);
  return over > 0 ? over : 0;
}

double withdrawnAbove(const CallArg& arg, const char* withdrawn, const char* repaid) {
  const double d = amount(arg, withdrawn) - amount(arg, repaid);
  return d > 0 ? d : 0;
}

double pensionPlan() { return fieldOf("line24", "RPP").num(); }

}  // namespace

bool I3mn119(const CallArg&) { return !flag("Qualified") && flag("CNIL"); }
bool I3mn301(const CallArg&) { return !flag("multiCountry") && flag("foreign"); }
bool I3mn302(const CallArg&) { return flag("multiCountry") && flag("foreign"); }
bool I3mn312(const CallArg&) { return flag("RRSPDeduction") || flag("HBPRepay") || flag("LLPRepay"); }

bool I3mn032(const CallArg&) { return flag("childCare") && !couple(); }

// Child care is the couple's one answer: the principal says which of the
// two has the higher net income, so the spouse's return is never asked.
bool I3mn0321(const CallArg&) { return currentReturn() != 1 && flag("childCare") && !flag("only_person"); }

bool I3mn0322(const CallArg& arg) {
  // The spouse has the higher income exactly when the principal has not.
  if (arg.mayWrite && currentReturn() == 0 && flag("childCare"))
    writeFlag(1, "higher_income", !flagOf(0, "higher_income"));
  return flag("childCare") && !flag("only_person") && flag("higher_income");
}

bool I3mn32(const CallArg&) {
  return flag("childCare") && (flag("only_person") || !flag("higher_income") || flag("partC_yes"));
}

bool I3mn321(const CallArg&) {
  return flag("childCare") && (flag("only_person") || (flag("higher_income") && flag("partC_yes")));
}

bool I3mn322(const CallArg&) {
  if (!flag("childCare") || flag("only_person") || flag("higher_income")) return false;
  if (!couple()) return true;
  return flagOf(currentReturn() == 0 ? 1 : 0, "partC_yes");
}

bool RRSPOver(const CallArg& arg) { return overContributed(arg) > 0; }
Text overContribution(const CallArg& arg) { return money(overContributed(arg)); }

bool HBPIncome(const CallArg& arg) { return withdrawnAbove(arg, "line24600_1", "line24600") > 0; }
Text HBPAmount(const CallArg& arg) { return money(withdrawnAbove(arg, "line24600_1", "line24600")); }
bool LLPIncome(const CallArg& arg) { return withdrawnAbove(arg, "line24620_1", "line24620") > 0; }
Text LLPAmount(const CallArg& arg) { return money(withdrawnAbove(arg, "line24620_1", "line24620")); }

bool RPPIncome(const CallArg&) { return pensionPlan() != 0; }
Text RPPAmount(const CallArg&) { return money(pensionPlan()); }

}  // namespace ledger::interview::body
