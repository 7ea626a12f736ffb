// Form YT432, Yukon First Nations tax: for a Yukon resident living on the
// settlement land of a self-governing Yukon First Nation, the First Nation's
// share of the basic federal tax (line 3, to T1 line 44100) and of the Yukon
// tax less three Yukon credits (line 8, to YT479), and their total (line 9,
// to T1 line 43200). Without a First Nation code on form ID every line is 0.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
bool firstNation() { return !fieldValue("YT_first_nation_ID", "ID").text().empty(); }
bool multiJurisdictional() { return fieldValue("self_employ_province", "ID").text() == "MJ"; }

}  // namespace

class FormYT432 : public DeferredCopy<FormYT432> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  int printNum() override { return creditFormPrintNum(*this, "YT", "line9"); }

  // The basic federal tax, or with a Yukon additional tax for minimum tax
  // purposes the federal tax of that calculation.
  void line1_cal() {
    if (!firstNation()) {
      storeWhole(0);
      return;
    }
    store(amount("line52", "YT428") != 0 ? amount("line105", "T691") : amount("line42900", "T1"));
  }
  // A multi-jurisdictional return shares only the part allocated to Yukon.
  void line3_1_cal() {
    double v = amount("line1") * amount("line2");
    if (multiJurisdictional()) v *= amount("column5_YT", "T2203");
    store(v);
  }
  void line3_cal() { store(amount("line3_1")); }
  void line4_cal() {
    if (!firstNation()) {
      storeWhole(0);
      return;
    }
    store(multiJurisdictional() ? amount("line28", "YT428MJ") : amount("line55", "YT428"));
  }
  void line5_cal() {
    if (!firstNation()) {
      storeWhole(0);
      return;
    }
    store(amount("line6", "YT479") + amount("line19", "YT479") + amount("line63840", "YT479"));
  }
  void line6_cal() {
    const double v = amount("line4") - amount("line5");
    store(v < 0 ? 0 : v);
  }
  void line8_1_cal() { store(amount("line6") * amount("line7")); }
  void line8_cal() { store(amount("line8_1")); }
  void line9_cal() { store(amount("line3") + amount("line8")); }
};

// The lines other forms read come first (they exist before the form's first
// use); the working lines follow under their own heading.
FieldList FormYT432::buildResults() {
  FieldList f;
  f.add("line2", kPercent, nullptr, 1, "95", "2 Yukon First Nation's share of the basic federal tax")
      .under("Yukon First Nations tax");
  f.money("line3", 1, "3 Federal tax payable to the Yukon First Nation: line 1 multiplied by line 2 (enter on line 44100)");
  f.money("line8", 1, "8 Yukon tax payable to the Yukon First Nation: line 6 multiplied by line 7 (enter on line 63860 of form YT479)");
  f.money("line9", 1, "9 Yukon First Nations tax: line 3 plus line 8 (enter on line 43200)");
  return f;
}

FieldList FormYT432::buildFields() {
  FieldList f;
  f.money("line1", 1, "1 Basic federal tax (line 42900 of your return)")
      .under("Calculation")
      .within("Federal tax");
  f.money("line3_1", 1, "Line 1 multiplied by line 2 (the part allocated to Yukon if you had income from more than one jurisdiction)");
  f.money("line4", 1, "4 Yukon tax (line 55 of form YT428)").within("Yukon tax");
  f.money("line5", 1, "5 Yukon credits (lines 6, 19 and 63840 of form YT479)");
  f.money("line6", 1, "6 Line 4 minus line 5 (if negative, enter 0)");
  f.add("line7", kPercent, nullptr, 1, "95", "7 Yukon First Nation's share of the Yukon tax");
  f.money("line8_1", 1, "Line 6 multiplied by line 7");
  return f;
}

CalcList FormYT432::buildCalcs() {
  using F = FormYT432;
  CalcList c;
  c.add("line1", &F::line1_cal, {"ID+YT_first_nation_ID", "T1+line42900", "YT428+line52", "T691+line105"});
  c.add("line3_1", &F::line3_1_cal, {"ID+self_employ_province", "line1", "line2", "T2203+column5_YT"});
  c.add("line3", &F::line3_cal, {"line3_1"});
  c.add("line4", &F::line4_cal,
        {"ID+YT_first_nation_ID", "ID+self_employ_province", "YT428MJ+line28", "YT428+line55"});
  c.add("line5", &F::line5_cal, {"ID+YT_first_nation_ID", "YT479+line6", "YT479+line19", "YT479+line63840"});
  c.add("line6", &F::line6_cal, {"line4", "line5"});
  c.add("line8_1", &F::line8_1_cal, {"line6", "line7"});
  c.add("line8", &F::line8_cal, {"line8_1"});
  c.add("line9", &F::line9_cal, {"line3", "line8"});
  return c;
}

class FormYT432s : public DeferredType<FormYT432> {
 public:
  FormYT432s() : DeferredType("YT432", "5011-C1") {}
};

LEDGER_FORM_FACTORY(FormYT432s)

}  // namespace ledger
