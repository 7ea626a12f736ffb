#pragma once
// Schedule 5A: the dependant chart of Schedule 5, one copy per dependant.
// A copy holds the dependant's identity, the claim boxes, the dependant's net
// income and one worksheet per amount: the federal amounts (FormS5A.cpp) and
// their provincial and territorial counterparts for the province of
// residence (FormS5A_Provincial.cpp). Other forms read the copies only as a
// whole: sums, counts and maxima over every copy of the return.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormS5A : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  bool printsField(const FieldData& f) const override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // ---- page 1: the chart and its worksheet copies
  void line30400_name_cal();
  void line30400_address_cal();
  void line30400_year_cal();
  void line30400_relationship_cal();
  void line30400_infirmity_yes_cal();
  void line30400_infirmity_no_cal();
  void line30450_name_cal();
  void line30450_address_cal();
  void line30450_year_cal();
  void line30450_relationship_cal();
  void chart2_net_income_1_cal();
  void chart2_net_income_2_cal();
  void chart2_amount30400_cal();
  void chart2_amount30450_cal();
  void chart2_amount31800_cal();
  void chart2_amount33199_cal();
  void chart2_amount30500_cal();
  void chart2_line30499_cal();
  void disability_child_cal();
  void dependent_child_cal();
  void workers_dependant_cal();

  // ---- page 2: federal worksheets
  void line30400_line1_cal();
  void line51100_cal();
  void line30400_line3_cal();
  void line51106_cal();
  void line30400_line5_cal();
  void line30425_line1_cal();
  void line30425_line2_cal();
  void line30425_line3_cal();
  void line30425_line4_cal();
  void line30425_line5_cal();
  void line30450_line1_cal();
  void line30450_line2_cal();
  void line30450_line3_cal();
  void line51120_1_cal();
  void line51120_cal();
  void line31600_line1_cal();
  void line31600_line4_1_cal();
  void line31600_line4_cal();
  void line31600_line5_cal();
  void line31800_line1_cal();
  void chart2_amount32400_1_cal();
  void line31800_line2_cal();
  void line31800_line3_cal();
  void line31800_line5_cal();
  void line31800_line7_cal();
  void line33199_cost_cal();
  void line33199_van_cal();
  void line33199_moving_cal();
  void line33199_line2_cal();
  void line33199_line3_cal();
  void line33199_line4_cal();

  // ---- page 3 and the internal provincial lines
  void chart58200_line1_cal();
  void chart58200_line2_cal();
  void chart58200_line3_cal();
  void chart58200_line4_cal();
  void chart58200_line5_cal();
  void chart58400_line1_cal();
  void chart58400_line2_cal();
  void chart58400_line3_cal();
  void chart58400_line4_cal();
  void chart58400_line5_cal();
  void chart2_amount58400_cal();
  void chart58175_line1_cal();
  void chart58175_line2_cal();
  void chart58175_line3_cal();
  void chart58175_line4_cal();
  void chart58175_line5_cal();
  void chart2_amount58175_cal();
  void chart58185_line1_cal();
  void chart58185_line2_cal();
  void ontario_spouse_copy_cal();
  void chart58185_line3_cal();
  void chart58185_line4_cal();
  void chart58185_line5_cal();
  void chart58480_line1_cal();
  void chart58480_line2_cal();
  void chart58480_line3_cal();
  void chart58480_line5_cal();
  void chart58480_line6_cal();
  void chart58480_line7_cal();
  void chart58480_line7_2_cal();
  void line33199_ONCost_cal();
  void line33199_ONVan_cal();
  void line33199_ONMoving_cal();
  void chart58729_line1_cal();
  void chart58729_line2_cal();
  void chart58729_line3_cal();
  void line58180_YT_cal();
  void line58189_YT_cal();
  void chart2_amount58330_1_cal();
};

// The provincial and territorial calculations, with their sources.
std::span<const Calc<FormS5A>> provincialS5ACalcs();

namespace s5a {

// What the worksheets share: a ticked box of this copy, the year of birth,
// the part-year factor, and the limit the user may enter on a line.
bool ticked(const char* box);
int birthYear();
double rate();
// `value` held to an entered limit: the limit when it is not 0 and at most
// the value; the value otherwise.
double limitedBy(double value, const char* limit);
// The relationship of the copy is one of these values of the list
// (`kRelationships`), read as `knownRelationship` reads it.
bool relationshipIs(std::initializer_list<const char*> names);

// The relatives an amount that tests the relationship is given for, as the
// list's values, and the words a message names them with.
struct Relatives {
  std::span<const char* const> values;
  const char* named;
  bool has(std::string_view known) const;
};
inline constexpr const char* kEligibleDependantValues[] = {"parent", "grandparent", "child",
                                                           "grandchild", "brother", "sister"};
inline constexpr const char* kDependantValues[] = {"child",  "grandchild", "parent", "grandparent", "brother",
                                                   "sister", "uncle",      "aunt",   "niece",       "nephew"};
inline constexpr const char* kDependantOrSpouseValues[] = {
    "child", "grandchild", "parent", "grandparent", "brother", "sister", "uncle",
    "aunt",  "niece",      "nephew", "spouse",      "common-law partner"};
// Line 30400 (and line 30425, which follows it): a parent or grandparent,
// or a child, grandchild, brother or sister under 18 or infirm.
inline constexpr Relatives kEligibleDependantRelatives{
    kEligibleDependantValues, "a parent, grandparent, child, grandchild, brother or sister"};
// Line 30450 and the provincial amounts for an infirm dependant 18 or older
// and the caregiver amounts (58200, 58400): a dependant as the Income Tax
// Act has it, the filer's child or grandchild, or parent, grandparent,
// brother, sister, uncle, aunt, niece or nephew. A spouse or common-law
// partner is claimed on line 30300 or 30425.
inline constexpr Relatives kDependantRelatives{
    kDependantValues,
    "a child or grandchild, or a parent, grandparent, brother, sister, uncle, aunt, niece or nephew"};
// The disability amount transferred from a dependant (line 31800, and the
// provincial line 58480 that follows it) is for the same relatives; a
// spouse's or common-law partner's goes through Schedule 2 (line 32600).
inline constexpr const Relatives& kDisabilityTransferRelatives = kDependantRelatives;
// The tuition amount transferred from a child (line 32400): the filer's
// child or grandchild; a spouse's or common-law partner's goes through
// Schedule 2 (line 32600).
inline constexpr const char* kChildValues[] = {"child", "grandchild"};
inline constexpr Relatives kTuitionTransferRelatives{kChildValues, "a child or grandchild"};
// British Columbia's caregiver amount (line 58175) is for those and for a
// spouse or common-law partner too (Ontario's, line 58185, takes an infirm
// spouse from Schedule 5, whatever this copy claims).
inline constexpr Relatives kCaregiverBCRelatives{
    kDependantOrSpouseValues,
    "a spouse or common-law partner, a child or grandchild, or a parent, grandparent, brother, sister, uncle, "
    "aunt, niece or nephew"};
// The copy's relationship, read as `knownRelationship` reads it, is one of
// `relatives`.
bool relationshipIs(const Relatives& relatives);
// The value of the relationship list that `text` names, ignoring case, the
// blanks around it and a leading "my" ("Child", " CHILD " give "child"), or
// a word an older file holds for one ("Son", "my son" give "child",
// `kRelationshipWords`); "" for a text that names none ("cousin") and for an
// empty one. Every amount that tests the relationship reads it so.
std::string knownRelationship(std::string_view text);
// Whole years of age at the end of the year, from the year of birth alone
// (an empty year gives the tax year itself).
int ageAtYearEnd();
// The relationship and age that line 30400 asks of the dependant: a parent
// or grandparent, or a child, grandchild, brother or sister born in the
// last 18 years or infirm.
bool eligibleDependantRelative();
// The copy claims line 30450 for a dependant it is given for: a relative
// of `relatives`, born 18 or more years before the year's end, infirm.
bool infirmAdultClaim(const Relatives& relatives = kDependantRelatives);

}  // namespace s5a

}  // namespace ledger
