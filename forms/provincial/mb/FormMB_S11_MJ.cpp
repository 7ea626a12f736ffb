// Form MB(S11)MJ, the Manitoba tuition and education amounts of a
// multiple-jurisdiction return: the Manitoba schedule's monthly amounts and
// transfer maximum, the room worked out from MB428MJ and the credits of
// T2203's Manitoba block; line 13 goes to the block, line 18 (unless marked
// on line 18_1) to the spouse's MB(S2)MJ. The transfer is held within both
// this schedule's maximum (line 16) and the maximum the spouse's own
// tuition schedule can take (line 17).
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9407-S11";

const Tuition11MJ kMJ{
    .otherCredits = {"MB_line58040", "MB_line58080", "MB_line58120", "MB_line58160", "line56860", "MB_line58240",
                     "MB_line58280", "MB_line58300", "MB_line58305", "MB_line58315", "MB_line58316",
                     "MB_line58325", "MB_line58326", "MB_line58330", "MB_line58360", "line56870", "line56880",
                     "line56890"},
    // The monthly schedule's lines, its transfer on line 18 after the
    // spouse's maximum of line 17.
    .lines = [] {
      TuitionLines l = kMonthlyTuitionLinesMJ;
      l.transfer = "line18";
      l.transferMark = "line18_1";
      return l;
    }(),
};

constexpr auto manitobaS11MJ = &multiJurisdictionScheduleOf<&manitobaS11, kFormNumber, kMJ>;

// The maximum transferable of the spouse's own tuition schedule, by the
// spouse's province of residence: the line of that schedule, or none.
struct SpouseMaximum {
  const char* province;
  const char* form;
  const char* line;
};
constexpr SpouseMaximum kSpouseMaximums[] = {
    {"QC", "S11", "line17"},      {"AB", "AB(S11)", "line19"}, {"BC", "BC(S11)", "line16"},
    {"MB", "MB(S11)", "line19"},  {"NB", "NB(S11)", "line18"}, {"NL", "NL(S11)", "line19"},
    {"NS", "NS(S11)", "line19"},  {"NT", "NT(S11)", "line19"}, {"NU", "NU(S11)", "line23"},
    {"PE", "PE(S11)", "line19"},  {"YT", "YT(S11)", "line16"},
};

const char kTransferRefused[] = "Line 18 can't be greater than the lesser of line 16 and line 17.";

}  // namespace

class FormMB_S11_MJ : public DeferredCopy<FormMB_S11_MJ, FormSchedule11_428> {
 public:
  FormMB_S11_MJ() : DeferredCopy(manitobaS11MJ()) {}

  static FieldList buildResults() {
    FieldList f;
    FormSchedule11_428::addResultFields(manitobaS11MJ(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormSchedule11_428::addWorkingFields(manitobaS11MJ(), f);
    f.add("line17", kMoney, "0", 1, nullptr,
          "17 Maximum transferable on your spouse's or common-law partner's own tuition schedule", true);
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormSchedule11_428::addCalcs(manitobaS11MJ(), c);
    std::vector<std::string> sources{kResidenceSource};
    for (const SpouseMaximum& m : kSpouseMaximums) sources.push_back(std::string(m.form) + "+" + m.line);
    c.add("line17", &FormMB_S11_MJ::line17_cal, sources);
    return c;
  }

  // A spouse field: read in the spouse's return, the maximum of the
  // schedule of the spouse's province (none for Ontario and Saskatchewan,
  // whose schedules carry no amounts of this year).
  void line17_cal() {
    const std::string province = fieldValue("dec31_province_internal", "ID").text();
    double v = 0;
    for (const SpouseMaximum& m : kSpouseMaximums)
      if (province == m.province) v = fieldValue(m.line, m.form).num();
    store(v);
    if (!inBatch()) holdWithinSpouseMaximum();
  }

  bool form_validate(FieldData& f) override {
    if (nameOf(f) != "line18") return true;
    if (leadingNumber(checkedEntry()) > std::min(number("line16"), number("line17"))) {
      setMsgBox(kTransferRefused);
      return false;
    }
    return true;
  }
  // An entered maximum of the spouse's schedule (a single return) brings the
  // transfer down to it.
  void Form_Change(FieldData& f) override {
    if (nameOf(f) == "line17") holdWithinSpouseMaximum();
  }
  // After an open or an import: within both maximums.
  void applyLimits() override {
    holdTransfer();
    holdWithinSpouseMaximum();
  }

 private:
  double number(const char* line) const {
    const FieldData* f = field(line);
    return f ? numValueOf(f) : 0;
  }
  void holdWithinSpouseMaximum() { holdTransferWithin(*this, "line17", "line18"); }
};

class FormMB_S11_MJs : public DeferredType<FormMB_S11_MJ> {
 public:
  FormMB_S11_MJs() : DeferredType("MB(S11)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormMB_S11_MJs)

}  // namespace ledger
