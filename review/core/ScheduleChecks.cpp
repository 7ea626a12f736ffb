// The federal schedules S2, S3, S9 (with the donations worksheet), S11, S13
// and S14, with S2 and S11 against the provincial schedules of the province
// of residence.
#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "forms/common/TuitionTransfer.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Where a provincial S2 carries the transfers, and the two lines it must
// then hold: one entered (an entered zero shows), one not 0.
struct ProvincialS2 {
  // Two-letter codes separated by blanks, searched as one string, so several provinces can share a
  // row.
  const char* codes;
  const char* transfer;
  const char* entered;  // nullptr: none
  // This line is tested by amount, so an entered zero does not satisfy it, unlike the line in
  // `entered`.
  const char* nonZero;
};

// For ON a transfer shows on line4, then line5 must be entered, if only as 0, and line6 must not
// be 0. AB has no line to enter, and NB uses line5 both as the transfer and as the entered line.
// QC has no row, so its lookup gives nullptr.
constexpr ProvincialS2 kProvincialS2[] = {
    {"AB", "line5", nullptr, "line7"},
    {"BC MB NL NS NT PE", "line5", "line6", "line7"},
    {"NB", "line5", "line5", "line6"},
    {"ON", "line4", "line5", "line6"},
    {"NU SK YT", "line6", "line7", "line8"},
};

const ProvincialS2* provincialS2(const std::string& code) {
  // Without the length test an empty code would be found at position 0 of the first row and be
  // taken for AB.
  if (code.size() != 2) return nullptr;
  for (const ProvincialS2& p : kProvincialS2)
    if (std::string(p.codes).find(code) != std::string::npos) return &p;
  return nullptr;
}

// Both amounts 0 or both non-zero.
bool crossCheck(const std::string& formA, const std::string& fieldA, const std::string& formB,
                const std::string& fieldB) {
  // Compares only whether each side holds an amount: 500 against 300 agrees, 500 against 0 does
  // not.
  return (amount(formA, fieldA) != 0) == (amount(formB, fieldB) != 0);
}

// Skips the first four characters of `line`, so a name in the table has to begin with "line".
std::string enterLine(const std::string& code, const char* line) {
  // "line7" -> "7"
  return "You have claimed amount(s) transferred from spouse on S2 or " + code +
         "(S2).\nPlease enter line " + std::string(line + 4) + " of " + code + "(S2).";
}

// Checks the spouse transfers in three steps: the T2201 answer on APPENDIX, the spouse's income
// lines on the federal S2, then the provincial S2. It answers yes on every path, so its findings
// never stop the chain. A multiple-jurisdiction return is left out from the start.
bool EPSS2() {
  if (text("ID", "self_employ_province") == "MJ") return true;
  // True when neither APPENDIX box is ticked, that is, the question is still open.
  const bool noAnswer = !ticked("APPENDIX", "spouseT2201") && !ticked("APPENDIX", "noSpouseT2201");
  if (couple() && amountIn(otherReturn(), "T1", "line31600") != 0 && noAnswer)
    add_review_list("You might be able to claim line 35700 on S2. Please designate on form APPENDIX if CRA has already "
                    "on your account an approved Form T2201 for your spouse or common-law partner.",
                    kReview, "spouseT2201", "APPENDIX");
  // Here the amount is already claimed, so the open question becomes an error. It cannot be listed
  // together with the next finding, which needs the noSpouseT2201 box ticked.
  if (amount("S2", "line35700") != 0 && noAnswer)
    add_review_list("You claimed line 35700 on S2.\nPlease designate if CRA have already on your account an approved "
                    "Form T2201 for your spouse or common-law partner on form APPENDIX.",
                    kError, "spouseT2201", "APPENDIX");
  if (amount("S2", "line35700") != 0 && ticked("APPENDIX", "noSpouseT2201"))
    add_review_list("You can't claim line 35700 on S2 since CRA has not already on your account an approved Form "
                    "T2201 for your spouse or common-law partner (form APPENDIX).",
                    kError, "spouseT2201", "APPENDIX");

  const std::string code = province();
  const std::string xxS2 = code + "(S2)";
  const ProvincialS2* table = provincialS2(code);
  // A transfer on either schedule is enough. With no row for the province only line6 of the
  // federal S2 counts, and the null test must come before table is used.
  const bool transfers = amount("S2", "line6") != 0 || (table && amount(xxS2, table->transfer) != 0);
  // Uses shown rather than amount because a spouse's income of 0 is a valid answer: an entered
  // zero that stays visible passes, a blank does not.
  if (transfers && shown("S2", "line7").empty())
    add_review_list("You have claimed amount(s) transferred from spouse on S2 or provincial S2.\nPlease enter spouse's "
                    "taxable income on line 7 of S2. If spouse's taxable income is zero, enter 0.",
                    kError, "line7", "S2");
  if (transfers && amount("S2", "line8") == 0)
    add_review_list("You have claimed amount(s) transferred from spouse on S2 or provincial S2.\nPlease enter line 8 "
                    "of S2.",
                    kError, "line8", "S2");

  // What follows is for a return whose spouse is not in the file and whose province has its own
  // S2. The QC test and findForm keep the later lines from pointing at a form that is not there.
  if (couple() || code.empty() || code == "QC" || !findForm(xxS2, engine().currTaxpayer)) return true;
  struct Pair {
    const char* federal;
    const char* provincial;
    int kind;
    const char* message;
  };
  // Each row pairs a federal line with its provincial one. The first pair asks only for a review;
  // the other two are errors.
  static const Pair kPairs[] = {
      {"line35200", "line59020", kReview,
       "A claim at line 35200 (Schedule S2) should require a corresponding claim at field 59020 (provincial Schedule "
       "S2) and vice versa."},
      {"line35500", "line59050", kError,
       "A claim at line 35500 (Schedule S2) requires a corresponding claim at field 59050 (provincial Schedule S2) "
       "and vice versa."},
      {"line35700", "line59070", kError,
       "A claim at line 35700 (Schedule S2) requires a corresponding claim at field 59070 (provincial Schedule S2) "
       "and vice versa."},
  };
  for (const Pair& p : kPairs) {
    if (crossCheck("S2", p.federal, xxS2, p.provincial)) continue;
    // The finding points at the side that is still 0. With 2,000 on line35500 and nothing on
    // line59050, it leads to line59050 of the provincial schedule.
    if (amount("S2", p.federal) == 0)
      add_review_list(p.message, p.kind, p.federal, "S2");
    else
      add_review_list(p.message, p.kind, p.provincial, xxS2);
  }
  // Also guards the uses of table below, which is nullptr for a code without a row.
  if (!transfers || !table) return true;
  if (table->entered && shown(xxS2, table->entered).empty())
    add_review_list(enterLine(code, table->entered), kError, table->entered, xxS2);
  if (amount(xxS2, table->nonZero) == 0) add_review_list(enterLine(code, table->nonZero), kError, table->nonZero, xxS2);
  return true;
}

bool EPSS3() {
  const bool box1 = ticked("S3", "box1"), box2 = ticked("S3", "box2"), box3 = ticked("S3", "box3");
  const double designated = count("T2091(IND)", "line9956");
  // Lists a mismatch in either direction: a box ticked with no designation, or a designation with
  // no box.
  if ((box1 || box2 || box3) != (designated != 0)) {
    add_review_list("An entry at line 17900 on S3 requires form T2091 (IND) to be completed and vice versa.", kError,
                    "box1", "S3");
    // Leaves here so that one mistake gives one finding. With box3 ticked and no T2091(IND), the
    // test for fewer than two forms would otherwise list it again.
    return true;
  }
  const char* onlyOne = "If the entry at field 17900 is 1 or 2, only one form T2091 should be completed.";
  // Each box is tested by itself, so with two designated forms and both box1 and box2 ticked the
  // message is added for each box.
  if (box1 && designated > 1) add_review_list(onlyOne, kError, "box1", "S3");
  if (box2 && designated > 1) add_review_list(onlyOne, kError, "box2", "S3");
  // After the mismatch test above, a ticked box3 means at least one form, so this catches exactly
  // one.
  if (box3 && designated < 2)
    add_review_list("If the entry at field 17900 is 3, two or more forms T2091 (IND) are required.", kError, "box3",
                    "S3");
  return true;
}

bool EPSS9() {
  // Equal amounts pass, and so does a return without S9, where both lines read 0.
  if (amount("S9", "line34210") > amount("S9", "line15"))
    add_review_list("Line 34210 of S9 cannot be greater than line 15 of S9.", kError, "line34210", "S9");
  return true;
}

bool EPSS11() {
  const std::string code = province();
  const std::string xxS11 = code + "(S11)";
  // Ontario's and Saskatchewan's schedules have no transfer line.
  if (code.empty() || code == "ON" || code == "SK" || !findForm(xxS11, engine().currTaxpayer)) return true;
  // Only the presence of each transfer is compared, not its size. Each finding points at the side
  // that is 0, and at most one of the two can be listed.
  const double federal = amount("S11", "line32700"), provincial = amount(xxS11, "line59200");
  if (federal != 0 && provincial == 0)
    add_review_list("You entered line 32700, eligible transfer amount claimed by designated individual, on federal "
                    "Schedule 11.\nConfirm that you have no eligible transfer amount on provincial Schedule "
                    "11.\n\nNote: you must transfer both the federal and provincial amount to the same supporting "
                    "person.\n\n",
                    kReview, "line59200", xxS11);
  if (federal == 0 && provincial != 0)
    add_review_list("You entered line 59200, eligible transfer amount claimed by designated individual, on provincial "
                    "Schedule 11.\nPlease confirm that you have no eligible transfer amount on federal Schedule "
                    "11.\n\nNote: you must transfer both the federal and provincial amount to the same supporting "
                    "person.",
                    kReview, "line32700", "S11");
  return true;
}

// The box "Transfer to spouse or common-law partner" on DONATION moves
// nothing: the gifts move only by the transfer lines below it (held within
// what may be transferred, and written by the donation planner too). A
// ticked box with nothing on those lines leaves every gift on this return.
bool EPSDonationToSpouse() {
  if (!ticked("DONATION", "toSpouse")) return true;
  struct Transfer {
    const char* available;
    const char* entered;
  };
  // Row order matters: the first row with something available and nothing transferred becomes the
  // field the finding leads to.
  static constexpr Transfer kTransfers[] = {{"transfer1_available", "transferTo1"},
                                            {"transfer1_available_1", "transferTo1_1"},
                                            {"transfer2_available", "transferTo2"}};
  const char* target = nullptr;
  for (const Transfer& t : kTransfers) {
    // A single transfer on any row ends the check, even when an earlier row has already set
    // target.
    if (amount("DONATION", t.entered) != 0) return true;
    // With 0, 150 and 80 available and nothing entered, target is transferTo1_1, the second row.
    if (!target && amount("DONATION", t.available) > 0) target = t.entered;
  }
  // Nothing is available to transfer, so the ticked box has no effect to warn about, and there is
  // no field to point at.
  if (!target) return true;
  add_review_list("You ticked \"Transfer to spouse or common-law partner\" on form DONATION, but the box moves "
                  "nothing: your donations and gifts stay on this return and are claimed here.\nTo have your "
                  "spouse or common-law partner claim them, enter the amounts to transfer on form DONATION: "
                  "\"Canadian donations transferred to the spouse\", \"U.S. donations transferred to the spouse\" "
                  "or \"Cultural and ecological gifts transferred to the spouse\" (at most what may be "
                  "transferred).",
                  kReview, target, "DONATION");
  return true;
}

// The lines a student's tuition transfer leaves the return by, and the
// spouse's lines that take it: the schedule 2 line the transfer arrives on
// and the line of the spouse's return that claims it.
struct TuitionTransfer {
  // The members are filled by position and are all strings, so two swapped names would still
  // compile. The transfer, arrival and claim names must begin with "line", because the message
  // cuts off four characters.
  std::string schedule, transfer, box;  // the student's schedule 11
  std::string arrival, arrivalForm;     // the spouse's schedule 2 line
  std::string claim, claimForm;         // the spouse's claim of schedule 2
};

// A married student's transfer goes to the spouse unless its box designates
// a parent or grandparent. When the spouse's return in the same file takes
// none of it, the amount has left the student's carry-forward for nothing.
void transferReachesSpouse(const TuitionTransfer& t, const std::string& amountWords) {
  // Ends when nothing is transferred or when the box beside the line designates somebody other
  // than the spouse.
  if (amount(t.schedule, t.transfer) == 0 || !tuition::leftToSpouse(text(t.schedule, t.box))) return;
  const int other = otherReturn();
  // Both lines must hold an amount. If line36000 has 3,000 but line32600 is 0, the transfer has
  // arrived without being claimed and is still listed. The amounts are not compared, so a transfer
  // taken in part passes.
  if (amountIn(other, t.arrivalForm, t.arrival) != 0 && amountIn(other, t.claimForm, t.claim) != 0) return;
  const std::string line = t.transfer.substr(4);
  // Both transfer lines hold whole dollars.
  add_review_list("You transferred " + formatNumber(amount(t.schedule, t.transfer), 0) + " of your " + amountWords + " on line " +
                      line + " of " + t.schedule + " to your spouse or common-law partner, but your spouse's " +
                      "return takes none of it (line " + t.arrival.substr(4) + " of " + t.arrivalForm + ", line " +
                      t.claim.substr(4) + " of " + t.claimForm + "). The amount is no longer carried forward " +
                      "on your return.\nEnter on line " + line + " only what your spouse can claim; if a parent " +
                      "or grandparent claims it, tick the box beside line " + line + ".",
                  kReview, t.transfer, t.schedule);
}

// Follows the federal and then the provincial transfer into the spouse's return, and last compares
// the two boxes. The last test reads only the student's return, so it needs spouseStatus() but not
// a spouse's return in the file.
bool EPSTuitionToSpouse() {
  const std::string code = province();
  const std::string xxS11 = code + "(S11)";
  // Ontario's and Saskatchewan's schedules have no transfer line; Quebec has
  // no schedule here, and a multiple-jurisdiction return transfers on its own.
  const bool provincial = code.size() == 2 && code != "ON" && code != "SK" &&
                          text("ID", "self_employ_province") != "MJ" && findForm(xxS11, engine().currTaxpayer);
  // transferReachesSpouse reads the other return, so it is called only when the file holds one.
  if (couple()) {
    transferReachesSpouse({"S11", "line32700", "line32700_1", "line36000", "S2", "line32600", "T1"},
                          "federal tuition amount");
    // For BC the path runs from line59200 of BC(S11) to line59090 of BC(S2) and is claimed on
    // line58640 of BC428.
    if (provincial)
      transferReachesSpouse(
          {xxS11, "line59200", "line59200_1", "line59090", code + "(S2)", "line58640", code + "428"},
          "provincial tuition amounts");
  }
  // Both transfers go to one person: one box ticked and the other not send
  // them to two.
  if (provincial && spouseStatus() && amount("S11", "line32700") != 0 && amount(xxS11, "line59200") != 0 &&
      tuition::leftToSpouse(text("S11", "line32700_1")) != tuition::leftToSpouse(text(xxS11, "line59200_1")))
    add_review_list("The box beside line 32700 of S11 and the box beside line 59200 of " + xxS11 +
                        " differ: the federal and provincial transfers must go to the same person (your spouse or "
                        "common-law partner, unless you tick both boxes for a parent or grandparent).",
                    kReview, "line32700_1", "S11");
  return true;
}

bool EPSS13() { return true; }

bool EPSS14() {
  const std::string code = province();
  // Only these four provinces are checked; an empty code leaves here as well.
  if (code != "AB" && code != "MB" && code != "ON" && code != "SK") return true;
  const bool first = amount("S14", "line60100") != 0;
  // Each line claimed without the base gets its own finding: amounts on 60101 and 60103 with 60100
  // at 0 give two, both pointing at line60100.
  for (const char* line : {"60101", "60102", "60103"})
    if (!first && amount("S14", std::string("line") + line) != 0)
      add_review_list(std::string("To claim line ") + line + " of Schedule 14, you need to first claim line 60100.",
                      kError, "line60100", "S14");
  if (!first && answered("S14", "line60104_yes", "line60104_no"))
    add_review_list("To claim line 60104 of Schedule 14, you need to first claim line 60100.", kError, "line60100",
                    "S14");
  if (amount("S14", "line60101") != 0 && !spouseStatus())
    add_review_list("To claim line 60101 of Schedule 14, you need to be married or living common-law.", kError,
                    "line60101", "S14");
  if (amount("S14", "line60102") != 0 && spouseStatus() && !ticked("S14", "spouseNotEligible"))
    add_review_list("To claim line 60102 of Schedule 14, you cannot be married or living common-law.", kError,
                    "line60102", "S14");
  return true;
}

// The names must be those of the general chain, whose order decides when each check runs; the
// order in this table has no effect on that.
constexpr ReviewCheck kChecks[] = {
    {"EPSS2", &EPSS2},   {"EPSS3", &EPSS3},   {"EPSS9", &EPSS9}, {"EPSDonationToSpouse", &EPSDonationToSpouse},
    {"EPSS11", &EPSS11}, {"EPSTuitionToSpouse", &EPSTuitionToSpouse}, {"EPSS13", &EPSS13},
    {"EPSS14", &EPSS14},
};

}  // namespace

// The span points at a constant array that lives for the whole program, so callers may keep it and
// the names in it.
std::span<const ReviewCheck> scheduleChecks() { return kChecks; }

}  // namespace ledger::review
