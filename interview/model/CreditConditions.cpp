// Conditions of the federal credit pages, the dependant pages, the closing
// pages and the provincial summary tests that look at the province alone.

#include <initializer_list>

#include "engine/model/Engine.h"
#include "interview/model/CallbackBodies.h"
#include "interview/model/CallbackSupport.h"

namespace ledger::interview::body {

using namespace cb;

namespace {

bool provinceIs(std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (engine().currProvince == c) return true;
  return false;
}

bool anyAmount(const CallArg& arg, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (nonZero(copyField(arg.copy, f))) return true;
  return false;
}

// A line of the T1 return that only a resident of Quebec claims here.
bool quebecLine(const CallArg& arg, const char* field) {
  return provinceIs({"QC"}) && nonZero(copyField(arg.copy, field));
}

}  // namespace

bool I5mn2(const CallArg&) { return provinceIs({"AB", "MB", "ON", "SK"}); }

// A Northwest Territories return living with a spouse is held from its
// barcode until NT479's line 62480, the spouse's cost of living credit,
// holds an amount or its zero is confirmed on APPENDIX: the question is asked
// on the way, as the review asks it. The form is put into use first (the
// summary page after it does so too), so that its lines read what the
// review reads.
bool I4mn43NT(const CallArg& arg) {
  if (!filled(fieldOf("married", "ID")) && !filled(fieldOf("common_law", "ID"))) return false;
  if (arg.mayWrite) useFirstForm("NT479");
  return nonZero(fieldOf("line7", "NT479")) && !nonZero(fieldOf("line62480", "NT479")) &&
         !filled(fieldOf("spouseCreditZero", "APPENDIX"));
}
bool foreignProperty(const CallArg&) { return filled(fieldOf("foreign_property_yes", "ID")); }

bool dependantCredit(const CallArg& arg) {
  for (const char* mark : {"chart2_claim30400", "chart2_claim30450", "chart2_claim58400",
                           "chart2_claim31800", "chart2_claim33199"})
    if (filled(copyField(arg.copy, mark))) return true;
  return anyAmount(arg, {"chart2_amount32400", "chart2_amount58600", "chart2_amount31300",
                         "chart2_amount58330", "chart2_amount30500"});
}
bool noDependantCredit(const CallArg& arg) { return !dependantCredit(arg); }
bool claim32400(const CallArg& arg) { return anyAmount(arg, {"chart2_amount32400", "chart2_amount58600"}); }
bool claim31300(const CallArg& arg) { return anyAmount(arg, {"chart2_amount31300", "chart2_amount58330"}); }
bool claim30500(const CallArg& arg) { return anyAmount(arg, {"chart2_amount30500"}); }

bool line31205(const CallArg& arg) { return quebecLine(arg, "line31205"); }
bool line31210(const CallArg& arg) { return quebecLine(arg, "line31210"); }
bool line31215(const CallArg& arg) { return quebecLine(arg, "line31215"); }
bool line47900(const CallArg&) { return !provinceIs({"QC"}); }

bool provS2(const CallArg&) { return !engine().currProvince.empty() && !provinceIs({"QC"}); }
bool NUS2(const CallArg&) { return provinceIs({"NU"}); }
bool SKS2(const CallArg&) { return provinceIs({"SK"}); }

}  // namespace ledger::interview::body
