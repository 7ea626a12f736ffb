/*
 * Works out why a claim ticked on a dependant's copy gives no amount, and words the reason as a
 * sentence. The copy's fields and its return's T1 and ID are read through one small reader, the
 * relationship is tested against the relatives each line allows, and every reason found is added
 * to a list in line order: 30400, 30450, the two transfers, then the provincial caregiver lines.
 * Nothing is written to the forms, so the amounts must already be calculated when the list is
 * asked for.
 */
#include "forms/federal/S5AClaims.h"

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "forms/federal/FormS5A.h"
#include "forms/common/S5AWorksheets.h"

namespace ledger::s5a {

namespace {

constexpr int kAdultBirthYear = currTaxYear - 18;   // 2001: born then or earlier is 18 or older
constexpr int kSeniorBirthYear = currTaxYear - 65;  // 1954

// What the copy and its return hold, read once.
class Claim {
 public:
  // Keeps a reference to the copy, so the reader must not outlive it. The copy must belong to a
  // taxpayer: the index taken here is what directs ofReturn to the same return.
  explicit Claim(const FormData& copy) : copy_(copy), ret_(std::to_string(copy.taxpayer()->index)) {}

  // A field the copy does not have reads as empty text, and as 0 in number below, so a missing box
  // counts as not ticked.
  std::string text(const char* name) const {
    const FieldData* f = copy_.field(name);
    return f ? valueOf(f) : std::string();
  }
  double number(const char* name) const {
    const FieldData* f = copy_.field(name);
    return f ? numValueOf(f) : 0;
  }
  bool ticked(const char* box) const { return !text(box).empty(); }
  Value ofReturn(const char* field, const char* form) const { return getFieldValue(field, form, "0", ret_); }
  // The internal province wins when it is set; the one shown on ID is only the fallback.
  std::string province() const {
    const std::string internal = ofReturn("dec31_province_internal", "ID").text();
    return internal.empty() ? ofReturn("dec31_province", "ID").text() : internal;
  }

 private:
  const FormData& copy_;
  std::string ret_;
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The relationship as the reason of a claim's shortfall, or "" when the
// relationship is one of `allowed`.
std::string relationshipReason(const std::string& given, const std::string& known, const Relatives& allowed) {
  // Blanks and tabs alone count as no relationship. This comes before the test of known, which is
  // empty in that case too, so that the message does not quote an empty text.
  if (given.find_first_not_of(" \t") == std::string::npos)
    return "no relationship to you is given; choose it from the list of the relationship row";
  if (known.empty())
    return "the relationship to you, " + quoted(given) +
           ", is none of the relationships of the list; choose it from the list of the relationship row";
  if (allowed.has(known)) return {};
  return std::string("the amount is claimed for ") + allowed.named + ", and the relationship to you is " +
         quoted(known);
}

// Compares with the list's exact words, so it needs the result of knownRelationship, not the text
// as typed.
bool spouse(const std::string& known) { return known == "spouse" || known == "common-law partner"; }

std::string money(double amount) { return "$" + formatNumber(amount, 2); }

}  // namespace

std::vector<ClaimShortfall> claimShortfalls(const FormData& copy) {
  const Claim c(copy);
  std::vector<ClaimShortfall> out;
  // Both forms are kept: the tests use the known relationship, while the message for an
  // unrecognised one quotes what was typed.
  const std::string given = c.text("chart2_relationship");
  const std::string known = knownRelationship(given);
  const bool infirm = c.ticked("chart2_infirmity_yes");
  const int y = static_cast<int>(c.number("chart2_year"));

  if (c.ticked("chart2_claim30400") && c.ofReturn("line30400", "T1").num() == 0) {
    // The copy's own reasons form one chain, relationship, then age or infirmity, then net income,
    // and only the first that applies is given. The later messages can name the relationship
    // because an empty one has already been caught here.
    const std::string relationship = relationshipReason(given, known, kEligibleDependantRelatives);
    if (!relationship.empty()) {
      out.push_back({"30400", true, relationship, "chart2_relationship", "S5A"});
    } else if (c.number("line30400_line1") == 0) {
      // The field to mend follows the cause: without a year of birth it is the year, otherwise the
      // infirmity box. A child born in 2000 without an infirmity is before 2001, so the message
      // names 2000 and points to the box.
      out.push_back({"30400", false,
                     "a " + known + " is claimed only when born in " + std::to_string(kAdultBirthYear) +
                         " or later or infirm, and " +
                         (y == 0 ? std::string("no year of birth is given") : "the year of birth is " + std::to_string(y)),
                     y == 0 ? "chart2_year" : "chart2_infirmity_yes", "S5A"});
    } else if (c.number("chart2_amount30400") == 0) {
      out.push_back({"30400", false,
                     "the dependant's net income of " + money(c.number("line51106")) + " is not less than the amount of " +
                         money(c.number("line30400_line3")),
                     "chart2_net_income", "S5A"});
    }
    // The return's own rules for the line, whatever the copy gives.
    const double spouseAmount = c.ofReturn("line30300", "T1").num();
    if (spouseAmount != 0) {
      out.push_back({"30400", false,
                     "you claim the amount for a spouse or common-law partner on line 30300 of form T1 (" +
                         money(spouseAmount) + "), and line 30400 is not claimed with it",
                     "line30300", "T1"});
    } else if (out.empty() && (c.ofReturn("married", "ID").text().size() || c.ofReturn("common_law", "ID").text().size())) {
      out.push_back({"30400", false,
                     "you are married or living common-law on December 31 with no separation given on form "
                     "APPENDIX, and you did not tick line 55290 of this form (you did not support your spouse "
                     "or common-law partner, nor were supported by them)",
                     "line55290", "S5A"});
    }
  }

  // Only the relationship is explained for this line; a zero with an allowed relationship adds
  // nothing to the list.
  if (c.ticked("chart2_claim30450") && c.number("chart2_amount30450") == 0) {
    std::string relationship = relationshipReason(given, known, kDependantRelatives);
    if (spouse(known))
      relationship += "; a spouse or common-law partner is claimed on line 30300 or 30425 of form T1 instead";
    if (!relationship.empty()) out.push_back({"30450", true, relationship, "chart2_relationship", "S5A"});
  }

  // The amounts transferred from a dependant: a spouse's or common-law
  // partner's unused amounts go through Schedule 2 instead.
  const auto transfer = [&](const char* line, bool claimed, const Relatives& relatives, const char* amounts) {
    if (!claimed) return;
    std::string relationship = relationshipReason(given, known, relatives);
    // Leaves before the spouse wording is appended, so that wording only ever extends a reason
    // already found.
    if (relationship.empty()) return;
    if (spouse(known))
      relationship += std::string("; a spouse's or common-law partner's unused ") + amounts +
                      " is transferred on line 32600 of Schedule 2 instead";
    out.push_back({line, true, relationship, "chart2_relationship", "S5A"});
  };
  transfer("31800", c.ticked("chart2_claim31800"), kDisabilityTransferRelatives, "disability amount");
  // Tuition counts as claimed by an amount other than 0, not by its box, unlike the disability
  // transfer above.
  transfer("32400", c.number("chart2_amount32400") != 0, kTuitionTransferRelatives, "tuition amount");

  // The provincial caregiver amounts, where the province gives one: an adult
  // parent or grandparent of 65 or older, or an infirm adult.
  const std::string province = c.province();
  const auto caregiver = [&](const char* line, const char* claim, const char* amount, bool offered,
                             const Relatives& relatives) {
    // Says nothing where the province has no such line, the box is not ticked or an amount was
    // given, nor when the year of birth is missing or after 2001: those zeros are not due to the
    // relationship.
    if (!offered || !c.ticked(claim) || c.number(amount) != 0 || y == 0 || y > kAdultBirthYear) return;
    // Born in 1954 is 65 in 2019 and counts as senior; a parent born in 1960 does not, and then
    // needs an infirmity.
    const bool senior = (known == "parent" || known == "grandparent") && y <= kSeniorBirthYear;
    std::string relationship = relationshipReason(given, known, relatives);
    // An allowed relationship is not enough by itself: this gives the reason when neither age nor
    // infirmity supports the claim.
    if (relationship.empty() && !senior && !infirm)
      relationship = "the amount is claimed for a parent or grandparent 65 or older, or for an infirm dependant, "
                     "and the relationship to you is " + quoted(known);
    if (!relationship.empty()) out.push_back({line, true, relationship, "chart2_relationship", "S5A"});
  };
  // A base of 0 in the province's row means the line is not offered, which also covers Quebec and
  // unknown codes, whose rows are all zeros.
  caregiver("58400", "chart2_claim58400", "chart2_amount58400", amountsOf(province).caregiverBase != 0,
            kDependantRelatives);
  caregiver("58175", "chart2_claim58175", "chart2_amount58175", province == "BC", kCaregiverBCRelatives);
  return out;
}

std::string dependantName(const std::string& first, const std::string& last) {
  const auto given = [](const std::string& name) { return name.find_first_not_of(' ') != std::string::npos; };
  // A name of blanks alone counts as not given; names that are given are joined as they stand,
  // without trimming.
  if (given(first) && given(last)) return first + " " + last;
  return given(first) ? first : given(last) ? last : std::string();
}

std::string shortfallMessage(const ClaimShortfall& s, const std::string& dependant, int number) {
  // Without a name the words " for ..." drop out, and the copy's number alone tells which
  // dependant is meant. The reason has to be a clause without a final period, since the sentence
  // adds its own.
  std::string who = dependant.find_first_not_of(' ') == std::string::npos ? "" : " for " + dependant;
  return std::string("Line ") + s.line + " claimed" + who + " on form S5A (" + std::to_string(number) +
         ") is 0: " + s.reason + ".";
}

}  // namespace ledger::s5a
