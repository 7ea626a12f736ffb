// The working income tax benefit on schedule 6, the dependant chart S5A and
// the limits on the number of children and dependants.
#include <algorithm>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "forms/federal/FormS6.h"
#include "forms/common/LineReads.h"
#include "forms/federal/S5AClaims.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// A dependant's name as a message gives it, from the names the copy holds.
std::string dependantName(int copy) {
  return s5a::dependantName(copyText("S5A", copy, "chart2_first_name"), copyText("S5A", copy, "chart2_last_name"));
}

// Minimum working income and income limit of the benefit, by province of
// residence: a single filer's, and a family's (with a spouse or an eligible
// dependant; elsewhere 17,025 + 2,335 / 12 % = 36,483).
struct BenefitLimits {
  const char* province;
  double minimum, limit, minimumFamily, limitFamily;
};

constexpr BenefitLimits kBenefitLimits[] = {
    {"QC", 2400, 23458.40, 2400, 18305}, {"AB", 2760, 25308, 2760, 29341}, {"BC", 4750, 25308, 4750, 36075},
    {"NU", 6000, 47875, 6000, 49000},    {nullptr, 3000, 24111, 3000, 36483},
};

const BenefitLimits& benefitLimits(const std::string& code) {
  for (const BenefitLimits& b : kBenefitLimits)
    if (!b.province || code == b.province) return b;
  return kBenefitLimits[std::size(kBenefitLimits) - 1];
}

bool s6(const char* box) { return ticked("S6", box); }

// The S5A copy whose dependant Schedule 6 counts as the eligible dependant
// while line 38100 is unanswered (forms/federal/FormS6.h), or -1.
int countedDependantCopy() {
  for (int c = 0; c < copies("S5A"); ++c)
    if (s6::countsAsEligibleDependant(copyAmount("S5A", c, "line30400_line1"),
                                      static_cast<int>(copyAmount("S5A", c, "chart2_year")),
                                      copyText("S5A", c, "chart2_relationship")))
      return c;
  return -1;
}

// The return has an eligible dependant for the benefit, as Schedule 6 works
// it out.
bool eligibleDependant() {
  if (s6("line38100_yes")) return true;
  if (s6("line38100_no")) return false;
  return countedDependantCopy() >= 0;
}

// Column 2 of S6: the spouse's amounts.
constexpr const char* kColumn2[] = {"line3_col2", "line38106", "line5_col2", "line38107", "line38109"};

void spouseColumn() {
  const bool married = ticked("ID", "married") || ticked("ID", "common_law");
  const bool widowed = ticked("ID", "widowed");
  const bool spouse = married || (widowed && amount("APPENDIX", "line55220_1") == 1);
  const bool eligibleSpouse = s6("line38101_yes");
  const bool nonResident = ticked("APPENDIX", "spouseNonResident");
  if ((married || widowed) && !answered("S6", "line38101_yes", "line38101_no"))
    add_review_list("Your marital status is married, living common-law or widowed.\nPlease designate if you have an "
                    "eligible spouse for Working Income Tax Benefit in S6.",
                    kError, "line38101_yes", "S6");
  if (widowed && amount("APPENDIX", "line55220_1") == 0 && eligibleSpouse)
    add_review_list("You are widowed on Dec. 31. You also try to designate an eligible spouse for Working Income Tax "
                    "Benefit in S6.\nIf you are married or living common-law at any time from July 1 to Dec. 31 of the "
                    "tax year, designate your marital status change details on form APPENDIX.",
                    kReview, "marriageChange", "APPENDIX");
  if (!spouse || nonResident) {
    for (const char* f : kColumn2)
      if (amount("S6", f) != 0) {
        add_review_list("Your marital status is NOT married or living common-law, or, your spouse is non-resident "
                        "(form APPENDIX).\nAlso, you are NOT, widowed on Dec. 31 (form ID) and married or living "
                        "common-law at any time from July 1 to Dec. 31 of the tax year (form APPENDIX).\nYou can't "
                        "enter lines on column 2 of S6.",
                        kError, f, "S6");
        break;
      }
  }
  if (spouse && !nonResident && eligibleSpouse) {
    for (const char* f : kColumn2)
      if (shown("S6", f).empty()) {
        add_review_list("You claimed eligible spouse on line 38101 of S6. Please enter all lines on column 2 of S6. "
                        "Enter 0 if an amount is zero.",
                        kError, f, "S6");
        break;
      }
  }
  if (!spouse && eligibleSpouse)
    add_review_list("Your marital status is NOT married or living common-law.\nAlso, you are not, widowed on Dec. 31 "
                    "(form ID) and married or living common-law at any time from July 1 to Dec. 31 of the tax year "
                    "(form APPENDIX).\nYou can't designate an eligible spouse for Working Income Tax Benefit in S6.",
                    kError, "line38101_yes", "S6");
  if (nonResident && eligibleSpouse)
    add_review_list("You indicate that your spouse or common-law partner was a non-resident in year " +
                        std::to_string(currTaxYear) +
                        " on form APPENDIX.\nYou can't designate an eligible spouse for Working Income Tax Benefit in "
                        "S6.",
                    kError, "line38101_yes", "S6");
  if (!eligibleSpouse &&
      (amount("S6", "line38106") != 0 || amount("S6", "line38107") != 0 || amount("S6", "line38109") != 0))
    add_review_list("You don't designate that you have an eligible spouse for Working Income Tax Benefit in S6.\nYou "
                    "can't enter amounts on column 2 of S6.",
                    kError, "line38101_yes", "S6");
  if (s6("line38104_yes") && !eligibleSpouse)
    add_review_list("To designate eligible spouse qualify for disability amount (line 38104 of S6), you first need to "
                    "designate that you have an eligible spouse for Working Income Tax Benefit (line 38101 of S6).",
                    kError, "line38101_yes", "S6");
  if (amount("S6", "line38108") != 0 && ticked("APPENDIX", "spouseNoIncome"))
    add_review_list("You have designated on line 9918 of form APPENDIX that spouse has no income. Don't enter income "
                    "on column 2 for spouse on S6.",
                    kError, "line38108", "S6");
}

void taxExemptIncome() {
  struct Exempt {
    const char* form;
    const char* field;
    const char* message;
  };
  static const Exempt kExempt[] = {
      {"T1", "line10105", "You have entered line 10105 of form T1 for tax-exempt income."},
      {"T90", "line10000", "You have entered line 10000 of form T90 for tax-exempt income."},
      {"T90", "line10026", "You have entered line 10026 of form T90 for tax-exempt income."},
      {"S6", "line38107", "You have entered line 38107 of form S6 for spouse's tax-exempt income."},
      {"S6", "line38109", "You have entered line 38109 of form S6 for spouse's tax-exempt income."},
  };
  const bool include = s6("line38105_yes");
  if (!include && !s6("line38105_no")) {
    for (const Exempt& e : kExempt)
      if (amount(e.form, e.field) != 0)
        add_review_list(std::string(e.message) +
                            " Please designate if you choose to include tax-exempt income in calculating the CWB at "
                            "line 38105 of S6.",
                        kError, "line38105_yes", "S6");
    return;
  }
  if (!include) return;
  for (const Exempt& e : kExempt)
    if (amount(e.form, e.field) != 0) return;
  add_review_list("You have chosen to include tax-exempt income in calculating the CWB at line 38105 of S6. Please "
                  "enter at least one of the following fields:\nFor self: line 10105 of T1, and, lines 10000 and "
                  "10026 of T90\nFor spouse: lines 38107 and 38109 of S6",
                  kError, "line38105_yes", "S6");
}

// Whether the return's family working income and adjusted net income fall
// within the benefit's range for its province, with or without an eligible
// dependant: only then can it qualify.
bool withinBenefitRange(bool withDependant) {
  const BenefitLimits& b = benefitLimits(text("ID", "dec31_province"));
  return amount("S6", "line8") > (withDependant ? b.minimumFamily : b.minimum) &&
         amount("S6", "line15") < (withDependant ? b.limitFamily : b.limit);
}

// The return can have the benefit by its family's amounts: a filer living
// with a spouse counts the spouse's net income from form ID, and the
// family's limits, unless line 38101 says the spouse is no eligible spouse,
// though Schedule 6 leaves its spouse column closed until the question is
// answered. A wife whose family's adjusted net income was far past the
// range was told she may be eligible, by her own income alone.
bool familyWithinBenefitRange() {
  const bool spouse = spouseStatus() && !s6("line38101_no");
  if (!spouse || s6("line38101_yes")) return withinBenefitRange(spouse || eligibleDependant());
  const BenefitLimits& b = benefitLimits(text("ID", "dec31_province"));
  const double family = amount("S6", "line15") + std::max(0.0, amount("ID", "spouse_net_income_TOSI"));
  return amount("S6", "line8") > b.minimumFamily && family < b.limitFamily;
}

// Resident in Canada all year by the identification form's dates of entry
// and departure, and not confined to a prison, as Schedule 6 tests them: a
// newcomer, an emigrant or a prisoner has no benefit whatever line 38100
// says.
bool benefitPossibleForFiler() {
  return !lines::enteredCanadaInYear(whole("ID", "entry_month"), whole("ID", "entry_day")) &&
         !lines::leftCanadaInYear(whole("ID", "departure_month"), whole("ID", "departure_day")) &&
         !s6("self_in_prison");
}

// Whether Schedule 6 works out a benefit for the return (a basic amount or
// a supplement), by its own rates, thresholds and the family's situation.
bool benefitWorkedOut() { return amount("S6", "line28") != 0 || amount("S6", "line42") != 0; }

// The rows of children on form T778.
constexpr int kT778Children = 8;

std::string named(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos ? "" : name; }

// A dependant under 19 at the end of the year that the return names on a
// dependant chart (S5A) or among the children of the child care expenses
// (T778), as the text of the question: "Leo Ray on form T778", or "".
std::string dependantUnder19() {
  const auto under19 = [](long long year) { return year > currTaxYear - 19 && year <= currTaxYear; };
  for (int c = 0; c < copies("S5A"); ++c)
    if (under19(static_cast<long long>(copyAmount("S5A", c, "chart2_year")))) {
      const std::string name = dependantName(c);
      return (name.empty() ? "" : name + " ") + "on form S5A (" + std::to_string(c + 1) + ")";
    }
  for (int c = 0; c < copies("T778"); ++c)
    for (int row = 1; row <= kT778Children; ++row) {
      const std::string n = std::to_string(row);
      if (under19(static_cast<long long>(copyAmount("T778", c, "year_child" + n)))) {
        const std::string name = named(copyText("T778", c, "name_child" + n));
        return (name.empty() ? "" : name + " ") + "on form T778";
      }
    }
  return {};
}

// Line 38100 unanswered on a return that names a dependant under 19: the
// answer decides the benefit's family amounts, so it is asked.
void askEligibleDependant() {
  if (answered("S6", "line38100_yes", "line38100_no")) return;
  // The dependant Schedule 6 counts while the line is unanswered, where the
  // schedule works out a benefit with it.
  if (const int c = countedDependantCopy(); c >= 0) {
    if (!benefitWorkedOut()) return;
    const std::string name = dependantName(c);
    const std::string where = "on form S5A (" + std::to_string(c + 1) + ")";
    const std::string who = copyAmount("S5A", c, "line30400_line1") != 0
                                ? "You claim line 30400" + (name.empty() ? "" : " for " + name) + " " + where
                                : (name.empty() ? "Your child " : name + ", your child ") + where + ", is under 19";
    add_review_list(who + ", and line 38100 of S6 is not answered: Schedule 6 counts this dependant as your "
                          "eligible dependant for the WITB.\nPlease answer line 38100 of S6.",
                    kError, "line38100_yes", "S6");
    return;
  }
  // Any other dependant under 19 the return names, where the family's
  // amounts could give a benefit: Schedule 6 works the return out as a
  // single filer's until the line says.
  if (!benefitPossibleForFiler() || !withinBenefitRange(true)) return;
  const std::string dependant = dependantUnder19();
  if (dependant.empty()) return;
  add_review_list("A dependant under 19 is on your return (" + dependant +
                      "), and line 38100 of S6 is not answered: Schedule 6 works out the WITB as a single filer's "
                      "until you say whether you have an eligible dependant.\nPlease answer line 38100 of S6.",
                  kError, "line38100_yes", "S6");
}


bool EPSS6() {
  const bool claimed = s6("line38102_yes");
  // The claim box starts ticked on every return: the questions are asked
  // only of a return the schedule gives a benefit, not of every return.
  const bool notEligible = s6("q1_yes") || s6("q2_yes") || s6("q3_yes");
  if ((claimed || s6("line38103_yes")) && !notEligible) askEligibleDependant();
  if ((claimed || s6("line38103_yes")) && benefitWorkedOut()) {
    for (const char* q : {"q1", "q2", "q3"})
      if (!answered("S6", std::string(q) + "_yes", std::string(q) + "_no")) {
        add_review_list("Please answer the questions on S6 to determine your eligibility of WITB.", kError,
                        std::string(q) + "_yes", "S6");
        break;
      }
  }
  if (notEligible) {
    if (claimed || s6("line38103_yes"))
      add_review_list("This return is not eligible for the WITB credit. Don't claim line 38102 and 38103 of S6.",
                      kError, claimed ? "line38102_yes" : "line38103_yes", "S6");
  } else {
    const bool newcomer = whole("ID", "entry_month") != 0 && whole("ID", "entry_day") != 0;
    const long long died = whole("ID", "deceased_year");
    if (!newcomer && (died == 0 || (died == currTaxYear && whole("ID", "deceased_month") > 6))) {
      if (familyWithinBenefitRange() && !claimed)
        add_review_list("This return may be eligible for the WITB. Please complete Schedule 6.", kReview,
                        "line38102_yes", "S6");
    }
  }
  if (!claimed || !benefitWorkedOut()) return true;
  if (amount("S6", "line7_col1") < 910)
    add_review_list("Your working income (line 7 of Schedule 6) is less than $910. You can't claim WITB.\nNote: your "
                    "spouse (if applicable) might be able to claim the WITB if his/her working income is greater than "
                    "$910.",
                    kError, "line38102_yes", "S6");
  spouseColumn();
  taxExemptIncome();
  return true;
}

bool EPSF305() {
  if (!inUseOrUnlisted("S5A")) return true;
  const int n = copies("S5A");
  for (int c = 0; c < n; ++c) {
    FieldData* income = copyField("S5A", c, "chart2_net_income");
    if (copyAmount("S5A", c, "chart2_claim30400") != 0 && (!income || dispValueOf(income).empty()))
      add_review_list("You claimed line 30400, amount for an eligible dependant, on form S5A (" + std::to_string(c + 1) +
                          "). Please enter net income of the dependant. If the dependant has no income, enter 0.",
                      kError, "chart2_net_income", "S5A", c + 1);
  }
  return true;
}

bool EPSF306() { return true; }

// The ticked claims of each dependant's S5A copy that give 0, from the
// schedule's own account of them (forms/federal/S5AClaims.h), each on the
// field that mends it: `relationship` the rows the relationship causes,
// otherwise the eligible dependant's other reasons.
void claimsWithoutAmount(bool relationship) {
  if (!inUseOrUnlisted("S5A")) return;
  for (int c = 0; c < copies("S5A"); ++c) {
    FieldData* box = copyField("S5A", c, "chart2_claim30400");
    if (!box) continue;
    const std::string dependant = dependantName(c);
    for (const s5a::ClaimShortfall& s : s5a::claimShortfalls(*parentOf(box))) {
      if (s.relationship != relationship) continue;
      const bool onCopy = std::string(s.form) == "S5A";
      add_review_list(s5a::shortfallMessage(s, dependant, c + 1), kReview, s.field, s.form, onCopy ? c + 1 : 1);
    }
  }
}

bool EPSRelationship() {
  claimsWithoutAmount(true);
  return true;
}

bool EPSF304() {
  claimsWithoutAmount(false);
  return true;
}

// The other return's S5A copies for the same child (same last and first
// names, exactly), with a claim on `field` that together passes `maximum`.
template <class Add>
void sameChildOverMaximum(const char* field, double maximum, Add add) {
  const int other = otherReturn();
  const int mine = copies("S5A");
  for (int c = 0; c < mine; ++c) {
    const std::string last = copyText("S5A", c, "chart2_last_name");
    const std::string first = copyText("S5A", c, "chart2_first_name");
    const double claim = copyAmount("S5A", c, field);
    for (int o = 0; FieldData* f = copyFieldIn(other, "S5A", o, "chart2_last_name"); ++o) {
      if (fieldValueOf(f).text() != last || copyTextIn(other, "S5A", o, "chart2_first_name") != first) continue;
      if (claim + copyAmountIn(other, "S5A", o, field) > maximum) add(c);
    }
  }
}

bool bothUseS5A() {
  if (!couple() || !inUseOrUnlisted("S5A")) return false;
  return inUseOrUnlistedIn(otherReturn(), "S5A");
}

bool EPSF313() {
  if (!bothUseS5A()) return true;
  sameChildOverMaximum("chart2_amount31300", 16255, [](int c) {
    add_review_list("The combined maximum claim for adoption expenses on line 31300 of S5A from both return is $16,255 "
                    "for each child.",
                    kError, "chart2_amount31300", "S5A", c + 1);
  });
  return true;
}

bool EPSF58330() {
  static const std::pair<const char*, double> kMaximum[] = {{"ON", 12910}, {"BC", 16255}, {"YT", 16255},
                                                            {"AB", 13247}, {"MB", 10000}, {"NL", 12704}};
  double maximum = 0;
  for (const auto& [code, amount] : kMaximum)
    if (province() == code) maximum = amount;
  if (maximum == 0 || !bothUseS5A()) return true;
  const std::string message = "The combined maximum claim for " + province() +
                              " adoption expenses on line 58330 of S5A from both return is $" +
                              formatNumber(maximum, 2) + " for each child.";
  sameChildOverMaximum("chart2_amount58330", maximum,
                       [&](int c) { add_review_list(message, kError, "chart2_amount58330", "S5A", c + 1); });
  return true;
}

bool EPSF318() {
  if (count("S5A", "chart2_amount31800") > 10)
    add_review_list("You cannot make a claim on line 31800 for more than 10 dependants.", kError, "chart2_amount31800",
                    "S5A");
  return true;
}

bool EPSF352() {
  if (amount("T1", "line30499") > 22)
    add_review_list("You are not eligible to NETFILE since you are claiming more than 22 children on line 30499 of "
                    "form S1.  Please print out your tax return and mail it to CRA.",
                    kMailNotice, "line30499", "T1");
  return true;
}

bool EPSF5112() {
  if (amount("S5", "line51120") > 22)
    add_review_list("You are not eligible to NETFILE since you are claiming Canada caregiver amount (CCA) for more than "
                    "22 children on line 30450 of form S1.  Please print out your tax return and mail it to CRA.",
                    kMailNotice, "line30450", "T1");
  return true;
}

constexpr ReviewCheck kChecks[] = {
    {"EPSS6", &EPSS6},     {"EPSF305", &EPSF305},     {"EPSF306", &EPSF306}, {"EPSF313", &EPSF313},
    {"EPSRelationship", &EPSRelationship}, {"EPSF304", &EPSF304},
    {"EPSF58330", &EPSF58330}, {"EPSF318", &EPSF318}, {"EPSF352", &EPSF352}, {"EPSF5112", &EPSF5112},
};

}  // namespace

std::span<const ReviewCheck> dependantChecks() { return kChecks; }

}  // namespace ledger::review
