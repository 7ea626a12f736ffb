// Forms T1256, T1256-1 and T1256-2, the Manitoba community enterprise
// development, small business venture capital and employee share purchase
// tax credits. Each claims against the Manitoba tax that the one before it
// on MB428 leaves (lines 68, 70 and 72), and the user may claim less:
// - T1256: the year's credit (at most 27,000) goes whole to MB479; the
//   unclaimed credit of earlier years, within 27,000 for both, is claimed
//   against the tax.
// - T1256-1: lines 1 and 60855 (at most 202,500), claimed up to 67,500.
// - T1256-2: lines 2 (at most 202,500) and 3 (at most 27,000): up to 27,000
//   goes to MB479; the rest, with line 1, is claimed against the tax within
//   what line 11 (67,500 unless the user changes it) leaves after that.
// All three wait for their first use; the lines other forms read exist from
// the start.
#include <algorithm>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;
using lines::amount;

namespace {

constexpr double kCommunityEnterpriseMost = 27000;
constexpr double kVentureCapitalClaimMost = 67500;
constexpr double kShareCreditToMB479Most = 27000;

constexpr EntryCap kT1256Caps[] = {{"line60835", 27000, "Can't be more than $27,000.00."}};
constexpr const char* kT1256Chosen[] = {"line7_1"};
const CreditConstants kT1256{"MB",       "line3",  "line6", {"MB428", "line68", "MB428MJ", "line34"},
                             {"line1", "line7", "line8", "line9", "line10"},
                             kT1256Caps, nullptr,  kT1256Chosen};

constexpr EntryCap kT12561Caps[] = {{"line60855", 202500, "Can't be more than $202,500."}};
constexpr const char* kT12561Chosen[] = {"line6_1"};
const CreditConstants kT12561{"MB",        "line3",  "line5", {"MB428", "line70", "MB428MJ", "line36"},
                              {"line3", "line6", "line7", "line8", "line9"},
                              kT12561Caps, nullptr,  kT12561Chosen};

constexpr EntryCap kT12562Caps[] = {{"line2", 202500, "Can't be more than $202,500.00."},
                                    {"line3", 27000, "Can't be more than $27,000."}};
constexpr const char* kT12562Chosen[] = {"line14_1"};
const CreditConstants kT12562{"MB",        "line5",  "line7", {"MB428", "line72", "MB428MJ", "line38"},
                              {"line10", "line14", "line15", "line16", "line17"},
                              kT12562Caps, nullptr,  kT12562Chosen};

// Builds the label from the same tax member that the credit constants carry, so the wording names
// the line the limit is set up with.
std::string taxWording(const char* line, const CreditConstants& k) {
  return std::string(line) + " Manitoba tax that limits the claim: " + taxLimitWording(k.tax);
}

}  // namespace

class FormT1256 : public DeferredCopy<FormT1256, CreditForm> {
 public:
  FormT1256() : DeferredCopy(kT1256) {}

  static FieldList buildResults() {
    FieldList f;
    f.money("line4", 1, "4 Community enterprise development tax credit of 2019 (line 60835), claimed on Form MB479");
    f.money("line7", 1, "7 Community enterprise development tax credit claimed against the Manitoba tax");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Unclaimed credit from earlier years").under("Credit");
    f.money("line60835", 1, "60835 Community enterprise development tax credit of 2019");
    f.money("line3", 1, "3 Line 1 plus line 60835, at most $27,000");
    f.money("line5", 1, "5 Line 3 minus line 4 (if negative, enter 0)");
    f.money("line6", 1, taxWording("6", kT1256));
    f.money("line7_1", 1, "Claim less than the smaller of lines 5 and 6 (leave empty to claim it all)");
    addCreditLeftFields(f, kT1256.left, 1, "Credit left for later years");
    addDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1256;
    CalcList c;
    // The list names the lines that the method reads; a line read in the method but left out here
    // would not be known as a source of the result.
    c.add("line3", &F::line3_cal, {"line1", "line60835"});
    c.add("line4", &F::line4_cal, {"line60835"});
    c.add("line5", &F::line5_cal, {"line3", "line4"});
    addCreditCalcs(c, kT1256);
    c.add("line7", &F::line7_cal, {"line5", "line6", "line7_1"});
    return c;
  }

  void line3_cal() { store(std::min(amount("line1") + amount("line60835"), kCommunityEnterpriseMost)); }
  void line4_cal() { store(amount("line60835")); }
  void line5_cal() { store(atLeastZero(amount("line3") - amount("line4"))); }
  void line7_cal() { store(claimChosen("line7_1", std::min(amount("line5"), amount("line6")))); }
};

class FormT1256_1 : public DeferredCopy<FormT1256_1, CreditForm> {
 public:
  FormT1256_1() : DeferredCopy(kT12561) {}

  static FieldList buildResults() {
    FieldList f;
    f.money("line6", 1, "6 Small business venture capital tax credit claimed");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Unused credit from earlier years").under("Credit");
    f.money("line60855", 1, "60855 Small business venture capital tax credit of 2019 (at most $202,500)");
    f.money("line3", 1, "3 Line 1 plus line 60855");
    f.money("line4", 1, "4 Line 3, at most $67,500");
    f.money("line5", 1, taxWording("5", kT12561));
    f.money("line6_1", 1, "Claim less than the smaller of lines 4 and 5 (leave empty to claim it all)");
    addCreditLeftFields(f, kT12561.left, 1, "Credit left for later years");
    addDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1256_1;
    CalcList c;
    c.add("line3", &F::line3_cal, {"line1", "line60855"});
    c.add("line4", &F::line4_cal, {"line3"});
    addCreditCalcs(c, kT12561);
    c.add("line6", &F::line6_cal, {"line4", "line5", "line6_1"});
    return c;
  }

  void line3_cal() { store(amount("line1") + amount("line60855")); }
  void line4_cal() { store(std::min(amount("line3"), kVentureCapitalClaimMost)); }
  void line6_cal() {
    const double claim = claimChosen("line6_1", std::min(amount("line4"), amount("line5")));
    store(std::min(claim, kVentureCapitalClaimMost));
  }
};

class FormT1256_2 : public DeferredCopy<FormT1256_2, CreditForm> {
 public:
  FormT1256_2() : DeferredCopy(kT12562) {}

  static FieldList buildResults() {
    FieldList f;
    f.money("line6", 1, "6 Employee share purchase tax credit claimed on Form MB479: line 60940, at most $27,000");
    f.money("line14", 1, "14 Employee share purchase tax credit claimed against the Manitoba tax");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Unused credit from earlier years").under("Credit");
    f.money("line2", 1, "2 Credit of 2019 from the employee share ownership plan (at most $202,500)");
    f.money("line3", 1, "3 Credit of 2019 from the employee share purchase (at most $27,000)");
    f.money("line60940", 1, "60940 Line 2 plus line 3");
    f.money("line60940_1", 1, "Amount from line 60940").inner();
    f.money("line5", 1, "5 Line 1 plus line 60940");
    f.money("line7", 1, taxWording("7", kT12562)).under("Credit claimed against the Manitoba tax");
    f.money("line8", 1, "8 Amount from line 5");
    f.money("line9", 1, "9 Amount from line 6");
    f.money("line10_1", 1, "Line 8 minus line 9 (if negative, enter 0)").inner();
    f.money("line10", 1, "10 Line 8 minus line 9 (if negative, enter 0)");
    f.money("line11", 1, "11 Limit of the credits of the year", "0");
    f.money("line12", 1, "12 Amount from line 6");
    f.money("line13_1", 1, "Line 11 minus line 12 (if negative, enter 0)").inner();
    f.money("line13", 1, "13 Line 11 minus line 12 (if negative, enter 0)");
    f.money("line14_1", 1, "Claim less than the smallest of lines 7, 10 and 13 (leave empty to claim it all)");
    addCreditLeftFields(f, kT12562.left, 1, "Credit left for later years");
    addDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1256_2;
    CalcList c;
    c.add("line60940", &F::line60940_cal, {"line2", "line3"});
    c.add("line60940_1", &F::line60940_1_cal, {"line60940"});
    c.add("line5", &F::line5_cal, {"line1", "line60940_1"});
    c.add("line6", &F::line6_cal, {"line60940_1"});
    addCreditCalcs(c, kT12562);
    c.add("line8", &F::line8_cal, {"line5"});
    c.add("line9", &F::line9_cal, {"line6"});
    c.add("line10_1", &F::line10_1_cal, {"line8", "line9"});
    c.add("line10", &F::line10_cal, {"line10_1"});
    c.add("line12", &F::line12_cal, {"line6"});
    c.add("line13_1", &F::line13_1_cal, {"line11", "line12"});
    c.add("line13", &F::line13_cal, {"line13_1"});
    c.add("line14", &F::line14_cal, {"line7", "line10", "line13", "line14_1"});
    return c;
  }

  void init_value() override {
    CreditForm::init_value();
    if (FieldData* f = field("line11")) setValueOf(f, "67500");
  }

  void line60940_cal() { store(amount("line2") + amount("line3")); }
  void line60940_1_cal() { store(amount("line60940")); }
  void line5_cal() { store(amount("line1") + amount("line60940_1")); }
  void line6_cal() { store(std::min(amount("line60940_1"), kShareCreditToMB479Most)); }
  void line8_cal() { store(amount("line5")); }
  void line9_cal() { store(amount("line6")); }
  void line10_1_cal() { store(atLeastZero(amount("line8") - amount("line9"))); }
  void line10_cal() { store(amount("line10_1")); }
  void line12_cal() { store(amount("line6")); }
  void line13_1_cal() { store(atLeastZero(amount("line11") - amount("line12"))); }
  void line13_cal() { store(amount("line13_1")); }
  void line14_cal() {
    const double most = std::min({amount("line7"), amount("line10"), amount("line13")});
    store(claimChosen("line14_1", most));
  }
};

class FormT1256s : public DeferredType<FormT1256> {
 public:
  FormT1256s() : DeferredType("T1256", "") {}
};
class FormT1256_1s : public DeferredType<FormT1256_1> {
 public:
  // The two names differ on purpose of use: the first, without the hyphen, is the one in the
  // position where other forms give the name their fields are read by.
  FormT1256_1s() : DeferredType("T12561", "T1256-1") {}
};
class FormT1256_2s : public DeferredType<FormT1256_2> {
 public:
  FormT1256_2s() : DeferredType("T12562", "T1256-2") {}
};

LEDGER_FORM_FACTORY(FormT1256s)
LEDGER_FORM_FACTORY(FormT1256_1s)
LEDGER_FORM_FACTORY(FormT1256_2s)

}  // namespace ledger
