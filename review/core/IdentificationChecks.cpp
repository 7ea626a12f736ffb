// The answers and dates of form ID, and the questions of APPENDIX every
// return must answer.
#include <string>

#include "engine/model/Dates.h"
#include "engine/model/Engine.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

const std::string kYear = std::to_string(currTaxYear);

// Both tests go by birth year alone, so an age counts from January of the year it is reached. With
// a tax year of 2020, a birth year of 1955 or earlier needs an amount at line11300 or the noOAS
// tick. A birth year of 1960 may have an amount at line14600, but 1961 may not. A year of 0 means
// not entered and satisfies neither condition.
bool EPSOAS() {
  const long long born = whole("ID", "DOB_year");
  if (born != 0 && born <= currTaxYear - 65 && amount("T1", "line11300") == 0 && !ticked("APPENDIX", "noOAS"))
    add_review_list("Confirm you did not receive Old Age Security in this year.", kError, "noOAS", "APPENDIX");
  if (born > currTaxYear - 60 && amount("T1", "line14600") != 0)
    add_review_list("You can only claim net federal supplements when you are 60 or older.", kError, "box21",
                    "T4A(OAS)");
  return true;
}

// A date of birth with a part left out is not judged here; isDate is asked only about three
// non-zero parts.
bool EPSDOB() {
  const long long y = whole("ID", "DOB_year"), m = whole("ID", "DOB_month"), d = whole("ID", "DOB_day");
  if (y && m && d && !isDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)))
    add_review_list(noSuchDate("Date of birth on form ID", static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)),
                    kError, "DOB_year", "ID");
  return true;
}

// One non-zero part is enough, so a date only partly entered already counts. The return is a
// parameter so that the same test serves both spouses.
bool anyDateOfDeath(int ret) {
  return amountIn(ret, "ID", "deceased_year") != 0 || amountIn(ret, "ID", "deceased_month") != 0 ||
         amountIn(ret, "ID", "deceased_day") != 0;
}

// Starts from the current return: a date found only on the spouse's return adds nothing in this
// run. When both have one, the error is added besides the mail notice. couple() is tested before
// otherReturn() is used.
bool EPSDeceased() {
  if (!anyDateOfDeath(engine().currTaxpayer)) return true;
  add_review_list("You have entered date of death on form ID.\nYou are not eligible to NETFILE. Please print out "
                  "your tax return and mail it to CRA.",
                  kMailNotice, "deceased_year", "ID");
  if (couple() && anyDateOfDeath(otherReturn()))
    add_review_list("You have entered date of death on form ID for both your and your spouse's return.\nPlease "
                    "make sure to enter the date only on the correct return.",
                    kError, "deceased_year", "ID");
  return true;
}

// An incomplete date is passed over. The comparison with today comes in the else branch, so it is
// made only for a date that exists.
bool EPSMoveDate() {
  const long long y = whole("ID", "move_year"), m = whole("ID", "move_month"), d = whole("ID", "move_day");
  if (!y || !m || !d) return true;
  if (!isDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)))
    add_review_list(noSuchDate("Date of move on form ID", static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)),
                    kError, "move_year", "ID");
  else if (laterThanToday(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)))
    add_review_list("Date of move on form ID can't be greater than today.", kError, "move_year", "ID");
  return true;
}

// The entry date has no year of its own and is taken to fall in currTaxYear, so 29 February is
// accepted only when that is a leap year. A bad entry date does not end the check; the steps below
// still run.
bool EPSEntryDate() {
  const long long m = whole("ID", "entry_month"), d = whole("ID", "entry_day");
  const bool entry = m && d;
  // An emigrant's part-year amounts turn on the same two figures as a
  // newcomer's: without them the whole year's amounts are claimed.
  const bool departure = whole("ID", "departure_month") && whole("ID", "departure_day");
  if (!entry && !departure) return true;
  if (entry && !isDate(currTaxYear, static_cast<int>(m), static_cast<int>(d)))
    add_review_list(noSuchDate("Date of entry on form ID", currTaxYear, static_cast<int>(m), static_cast<int>(d)),
                    kError, "entry_month", "ID");
  else if (entry && laterThanToday(currTaxYear, static_cast<int>(m), static_cast<int>(d)))
    add_review_list("Date of entry on form ID can't be greater than today.", kError, "entry_month", "ID");

  // The displayed text is tested and not the amount, since the message accepts 0 as an answer and
  // an amount of 0 would look the same as a blank. The finding points at the first blank line of
  // the two, and when both entry and departure are given the wording says entry.
  const bool first = shown("APPENDIX", "line52920").empty();
  if (first || shown("APPENDIX", "line52930").empty())
    add_review_list(std::string("You have entered ") + (entry ? "entry" : "departure") +
                        " date on form ID.\nPlease enter lines 52920 and 52930 on form APPENDIX. If corresponding "
                        "non-resident income is NIL, enter 0.",
                    kError, first ? "line52920" : "line52930", "APPENDIX");
  // A departure alone ends here; what follows concerns newcomers.
  if (!entry) return true;

  // Each of these lines with an amount gets its own finding, to be reviewed and not treated as an
  // error, since income earned after entry may rightly be there.
  for (const char* line : {"11300", "11400", "11500", "11900", "12600", "12900"})
    if (amount("T1", std::string("line") + line) != 0)
      add_review_list(std::string("You have claimed amount on line ") + line +
                          " of form T1.\nSince you have indicated that you are a newcomer to Canada (entry date on "
                          "form ID), please ensure that ONLY the income earned while living in Canada, after your "
                          "date of entry, is claimed at this line.",
                      kReview, std::string("line") + line, "T1");

  // Added for every entry date, even one that passed all the tests above, because the form gives
  // no year to compare.
  add_review_list("Please confirm that the date you immigrated is in tax year " + kYear + ".", kReview,
                  "entry_month", "ID");
  return true;
}

// No amount on any income line of the T1 return.
bool noIncome() {
  for (const char* line : {"line10100", "line10400", "line11300", "line11400", "line11500", "line11900",
                           "line12000", "line12100", "line12200", "line12600", "line12700", "line12800",
                           "line12900", "line13000", "line13010", "line13500", "line13700", "line13900",
                           "line14100", "line14300", "line14700", "line15000"})
    if (amount("T1", line) != 0) return false;
  return true;
}

// The amounts and the noIncome tick must agree. Income without the tick, or the tick without
// income, adds nothing; the two mixed cases exclude each other, so at most one finding results.
bool EPSNoIncome() {
  const bool none = noIncome();
  const bool confirmed = ticked("APPENDIX", "noIncome");
  if (!none && confirmed)
    add_review_list("You indicated you have no income at line 9915 on form APPENDIX but you also claimed income at "
                    "line 10100 to line 15000.",
                    kError, "noIncome", "APPENDIX");
  if (none && !confirmed)
    add_review_list("There is no income from line 10100 to line 15000 of form T1. Please confirm this at line 9915 "
                    "on form APPENDIX.",
                    kError, "noIncome", "APPENDIX");
  return true;
}

// Asked of every return, whatever else it holds. Either answer satisfies it, and the finding stays
// until one box is ticked.
bool EPSF266() {
  if (!answered("ID", "foreign_property_yes", "foreign_property_no"))
    add_review_list("Did you own or hold foreign property at any time in this tax year with a total cost of more "
                    "than CAN$100,000?",
                    kError, "foreign_property_yes", "ID");
  return true;
}

// An unanswered refund question is kReview, where the unanswered foreign property question is
// kError.
bool EPSInstalment() {
  // The question is what to do with a refund: a return with a balance owing,
  // or with neither, has none to transfer.
  if (amount("T1", "line48400") > 0 && !answered("APPENDIX", "refundCarry", "noRefundCarry"))
    add_review_list("Instalments are periodic income tax payments that some individuals have to pay to the Canada "
                    "Revenue Agency. If you have to pay your taxes by instalments and you want to transfer your "
                    "full refund to your CRA 2019 instalment account, select Yes on form APPENDIX.",
                    kReview, "refundCarry", "APPENDIX");
  return true;
}

// The checks share no state in this file, so none relies on another having run first.
constexpr ReviewCheck kChecks[] = {
    {"EPSOAS", &EPSOAS},           {"EPSDOB", &EPSDOB},           {"EPSDeceased", &EPSDeceased},
    {"EPSMoveDate", &EPSMoveDate}, {"EPSEntryDate", &EPSEntryDate}, {"EPSNoIncome", &EPSNoIncome},
    {"EPSF266", &EPSF266},         {"EPSInstalment", &EPSInstalment},
};

}  // namespace

// Refers to the static array without copying it.
std::span<const ReviewCheck> identificationChecks() { return kChecks; }

// ---------------------------------------------------- shared terms of the checks

bool spouseStatus() { return ticked("ID", "married") || ticked("ID", "common_law"); }

// Also true for a return whose present status is neither married nor common-law, when
// marriageChange is ticked.
bool spouseStatusOrChange() { return spouseStatus() || ticked("APPENDIX", "marriageChange"); }

// Tells whether the question was answered, not how. Both boxes ticked counts as answered, so a
// contradiction is not caught here.
bool answered(const std::string& form, const std::string& yes, const std::string& no) {
  return ticked(form, yes) || ticked(form, no);
}

// Stops at the first non-zero field. A negative amount counts, and an empty list gives false.
bool anyAmount(const std::string& form, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (amount(form, f) != 0) return true;
  return false;
}

// The list pairs gross lines such as line13499 with net lines such as line13500, so a business
// whose net comes to 0 still counts through its gross amount.
bool t1SelfEmployment() {
  return anyAmount("T1", {"line13499", "line13699", "line13899", "line14099", "line14299", "line13500", "line13700",
                          "line13900", "line14100", "line14300"});
}

// Puts the question to the return now being worked on; inUseOrUnlistedIn takes any return.
bool inUseOrUnlisted(const std::string& form) { return inUseOrUnlistedIn(engine().currTaxpayer, form); }

}  // namespace ledger::review
