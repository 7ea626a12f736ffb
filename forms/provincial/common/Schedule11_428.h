#pragma once
// The provincial tuition and education schedule ("MB(S11)", ...), written
// once for the jurisdictions that have this year's amounts and a transfer:
// the unused amounts of earlier years are claimed first, then this year's
// amounts, both within the room the provincial tax leaves after the other
// credit amounts; what this year's amounts leave may be transferred, at most
// the year's maximum; the rest is carried forward.

#include <string>
#include <vector>

#include "engine/FormData.h"
#include "forms/provincial/common/CalcList.h"
#include "forms/provincial/common/Form428.h"

namespace ledger {
class Taxpayer;
}

namespace ledger::prov {

struct Schedule11_428 {
  const Jurisdiction428& form;
  const char* number;
  double partTimeMonthly;   // education amount per part-time month
  double fullTimeMonthly;   // per full-time month
  double transferMax;       // line 17: this year's amounts transferable at most
  // The 428 lines that make the other credit amounts (line 8).
  std::vector<const char*> otherCredits;

  std::string name() const { return form.schedule11(); }
};

class FormSchedule11_428 : public FormData {
 public:
  explicit FormSchedule11_428(const Schedule11_428& s) : s_(s) {}

  static void addResultFields(const Schedule11_428& s, FieldList& out);
  static void addWorkingFields(const Schedule11_428& s, FieldList& out);
  static void addCalcs(const Schedule11_428& s, CalcList& out);

  bool form_validate(FieldData& f) override;
  int printNum() override;

  // Brings an entered transfer above line 19 down to it. The calculation of
  // line 19 does it at once outside batch work; after a file is opened or
  // imported it is done once for the loaded values.
  void holdTransfer();
  // The step run once after a file is opened or imported.
  void applyLimits() override { holdTransfer(); }

  void line1_cal();
  void line59140_cal();
  void line59160_1_cal();
  void line59160_cal();
  void line59180_1_cal();
  void line59180_cal();
  void line5_1_cal();
  void line5_cal();
  void line6_cal();
  void line7_cal();
  void line8_cal();
  void line9_cal();
  void line10_1_cal();
  void line10_cal();
  void line11_cal();
  void line12_cal();
  void line13_cal();
  void line14_cal();
  void line15_cal();
  void line16_cal();
  void line17_cal();
  void line18_cal();
  void line19_cal();
  void line21_cal();

 protected:
  const Schedule11_428& s_;
};

// The wording every provincial tuition schedule shares.
extern const char* const kAvailableHeading;  // the claim's part
extern const char* const kTransferHeading;   // the transfer's and carryforward's part
// "Manitoba tuition and education amounts", or the kind given ("tuition
// amounts").
std::string tuitionAmounts(const Jurisdiction428& form, const char* kind = "tuition and education amounts");
// The heading of the result lines, which stand first on the page.
std::string tuitionResultsHeading(const Jurisdiction428& form);
// Line 59200 and its mark of a transfer not to the spouse.
void addTransferRows(FieldList& out);
// Lines `first` to `first` + 2: the taxable income, the credits claimed
// before the tuition amounts and the room they leave.
void addClaimRoomRows(const Jurisdiction428& form, int first, FieldList& out);

// The schedule of a jurisdiction with no amounts of this year (ON(S11),
// SK(S11)): line 1 carried from earlier years, the room of lines 2 to 4, the
// claim of line 5 and the carryforward of lines 6 to 8. The results (lines
// 5 and 8) stand first on the page.
void addCarriedOnlyResults(const Jurisdiction428& form, FieldList& out);
void addCarriedOnlyWorking(const Jurisdiction428& form, FieldList& out);

// Brings `copy`'s entered transfer (line 59200) above its maximum
// transferable line down to it: the rule of every provincial tuition
// schedule, whatever the line of its maximum is numbered.
void holdTransferWithin(FormData& copy, const char* maximumLine);

// Applies the transfer limit of every provincial tuition schedule of a
// return: the step to run once after a file is opened or imported (batch
// work keeps the loaded transfers).
void holdTuitionTransfers(Taxpayer& taxpayer);

}  // namespace ledger::prov
