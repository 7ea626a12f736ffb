#pragma once
// Who may claim the refundable medical expense supplement (line 45200): a
// resident of Canada all year, 18 or older at the end of the year, with
// medical expenses or the disability supports deduction, and earned income
// of at least 3,645. A newcomer or emigrant whose part-year rate the 90 %
// rule keeps at 1 is still not resident all year. The T1 line and the
// worksheet's last line both ask it, so that neither shows a supplement the
// filer can't claim.

namespace ledger::medical_supplement {

// `t1` names the form the T1 lines are read from, as the caller's sources
// name it: "" on the T1 itself, "T1" on another form. The sources: the T1's
// lines 21500, 33200, 10100, 10400, 20700, 21200, 22900, 23100, 13500, 13700,
// 13900, 14100 and 14300; ID's rate, DOB_year, entry_month, entry_day,
// departure_month and departure_day; T4A's box107 (over every copy).
bool claimable(const char* t1);

}  // namespace ledger::medical_supplement
