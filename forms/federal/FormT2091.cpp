// Forms T2091(IND) and T1255: the designation of a property as a principal
// residence, by the owner (T2091(IND)) or by the legal representative of a
// deceased owner (T1255). One copy per property. The gain on the property
// less its exempt part (the gain times one more than the designated years,
// over the years owned) is the taxable gain; an alternative calculation
// splits the gain in two (lines 24 to 52) and, asked for, the smaller result
// counts; the worksheet of pages 5 to 7 (property held since before 1995)
// takes a further reduction off. Line 56 goes to schedule 3 line 15800.
//
// Each copy with designated years is a statement filed with three coded
// lines (9954 proceeds, 9955 year of acquisition, 9956 designated years).
//
// T1255 differs in a few rules only (`Rules`): the alternative calculation
// is always worked out, and the worksheet takes the designated years, the
// years owned and its two amounts as they stand.
#include <cctype>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "base/Utf8Text.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/FilingLines.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormT2091_IND_ : public FormDataSFD {
 public:
  // What sets the legal representative's form apart.
  struct Rules {
    bool alternativeAlways;    // lines 24, 25 and 33 to 36 whatever part2 holds
    bool worksheetAsEntered;   // ws_line1, ws_line4, ws_line14, ws_line15 not reduced or tested
  };
  static constexpr Rules kOwner{false, false};
  // add_fields recognises the representative's form by the address of this object, not by its
  // values. A copy holding the same two flags would get the calculations of T1255 but the fields
  // and pages of T2091(IND).
  static constexpr Rules kRepresentative{true, true};

  // Only a reference to the rules is kept, so the argument must outlive the form. kOwner and
  // kRepresentative do, being static; a temporary would leave rules_ dangling.
  explicit FormT2091_IND_(const Rules& rules = kOwner) : rules_(rules) {}

  void add_fields() override;
  void add_netfile_fields() override;
  FilingAnswer accessor(const std::string& name) const override;
  // Follows line9956, the sum of line1 and line2, so a copy with amounts but no designated years
  // gives -1.
  int printNum() override { return designatedYears() != 0 ? 0 : -1; }
  bool printsField(const FieldData& f) const override;
  const MethodTable& methods() const override;

  // Identification and main calculation
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }
  // The designated years of both kinds. Besides feeding line3, this total decides printNum, the
  // netfile field and whether accessor gives any text for line9956, so a change here reaches
  // filing and printing too.
  void line9956_cal() { store(amount("line1") + amount("line2")); }
  void line3_cal() { store(amount("line9956")); }
  void line6_cal() { store(amount("line4") + amount("line5")); }
  void line13_cal() { store(amount("line7")); }
  void line14_cal() { store(amount("line9")); }
  void line15_cal() { store(amount("line8")); }
  void line16_1_cal() { store(amount("line14") + amount("line15")); }
  void line16_cal() { store(amount("line16_1")); }
  void line17_cal() { store(atLeastZero(amount("line13") - amount("line16"))); }
  void line18_cal() { store(amount("line17")); }
  // The extra year goes in before the multiplication. With a gain of 100,000, 4 years designated
  // and 10 on line21, line19 is 5, line20 is 500,000, line22 is 50,000 and line23 is 50,000.
  void line19_cal() { store(amount("line3") + 1); }
  void line20_cal() { store(amount("line18") * amount("line19")); }
  void line21_cal() { store(amount("line6")); }
  void line22_1_cal() { divide("line20", "line21"); }
  // The quotient is stored twice, first in line22_1 and then here. Later lines read line22, and
  // the other `_1` fields that are marked as worked out pair up with their line in the same way.
  void line22_cal() { store(amount("line22_1")); }
  // The extra year can push the exempt part above the gain. With 10 years designated out of 10, a
  // gain of 100,000 gives 110,000 on line22, and without the floor this line would be -10,000.
  void line23_cal() { store(atLeastZero(amount("line17") - amount("line22"))); }
  void netfile_cal() {
    // Set under the same condition as printNum, a line9956 other than zero. Going back to no
    // designated years blanks the field again instead of leaving the old mark.
    if (amount("line9956") != 0) return storeWhole(2);
    storeText("");
  }

  // Alternative calculation
  void line24_cal() { alternative("line11"); }
  void line25_cal() { alternative("line10"); }
  void line26_cal() { store(amount("line24") - amount("line25")); }
  void line27_cal() { store(amount("line26")); }
  // In this calculation the extra year is added here alone; line40 takes line1 as it stands. The
  // years of line2 enter neither of the two.
  void line28_cal() { store(amount("line1") + 1); }
  void line29_cal() { store(amount("line27") * amount("line28")); }
  void line30_cal() { store(amount("line5")); }
  void line31_1_cal() { divide("line29", "line30"); }
  void line31_cal() { store(amount("line31_1")); }
  void line32_cal() { store(atLeastZero(amount("line26") - amount("line31"))); }
  void line33_cal() { alternative("line7"); }
  void line34_cal() { alternative("line11"); }
  void line35_cal() { alternative("line12"); }
  void line36_cal() { alternative("line8"); }
  void line37_1_cal() { store(amount("line34") + amount("line35") + amount("line36")); }
  void line37_cal() { store(amount("line37_1")); }
  void line38_cal() { store(amount("line33") - amount("line37")); }
  void line39_cal() { store(amount("line38")); }
  void line40_cal() { store(amount("line1")); }
  void line41_cal() { store(amount("line39") * amount("line40")); }
  void line42_cal() { store(amount("line4")); }
  void line43_1_cal() { divide("line41", "line42"); }
  void line43_cal() { store(amount("line43_1")); }
  void line44_cal() { store(atLeastZero(amount("line38") - amount("line43"))); }
  void line45_cal() { store(amount("line11")); }
  void line46_cal() { store(amount("line7")); }
  void line47_cal() { store(atLeastZero(amount("line45") - amount("line46"))); }
  void line48_cal() { store(amount("line32")); }
  void line49_cal() { store(amount("line44")); }
  void line50_cal() { store(amount("line48") + amount("line49")); }
  void line51_cal() { store(amount("line47")); }
  // Takes the fall in value of line51 off the two gains together: 60,000 on line50 less 10,000
  // gives 50,000. The floor also keeps line52 at zero when line51 is filled but line50 is not.
  void line52_1_cal() { store(atLeastZero(amount("line50") - amount("line51"))); }
  void line52_cal() { store(amount("line52_1")); }

  // Result
  void line53_cal() {
    store(ticked("part2") ? std::min(amount("line23"), amount("line52")) : amount("line23"));
  }
  void line54_cal() { store(amount("line53")); }
  // The one link from the worksheet back to the main calculation. While ws_line66 is zero, line56
  // equals line54.
  void line55_cal() { store(amount("ws_line66")); }
  // A reduction larger than the gain brings the result down to zero and no further: 20,000 on
  // line54 and 25,000 on line55 give 0.
  void line56_cal() { store(atLeastZero(amount("line54") - amount("line55"))); }

  // Worksheet
  void ws_line1_cal() {
    // Returning first also keeps T1255 from reading ws_line1_1, a field that kRows leaves out of
    // that form.
    if (rules_.worksheetAsEntered) return store(amount("line1"));
    // Leaves the designated years up to 1994: 30 on line1 with 20 in ws_line1_1 gives 10. A larger
    // ws_line1_1 gives 0, so ws_line43 can't turn negative.
    store(atLeastZero(amount("line1") - amount("ws_line1_1")));
  }
  void ws_line2_cal() { store(amount("line2")); }
  void ws_line3_cal() { store(amount("ws_line1") + amount("ws_line2")); }
  // The years owned since 1995 do not count here.
  void ws_line4_cal() {
    if (rules_.worksheetAsEntered) return store(amount("line4"));
    // The count includes both 1995 and the current year. In tax year 2000 it is 2000 - 1995 + 1 =
    // 6, so 20 years on line4 leave 14, while 4 years leave 0 instead of -2.
    store(atLeastZero(amount("line4") - (currTaxYear - 1995 + 1)));
  }
  void ws_line5_cal() { store(amount("line5")); }
  void ws_line6_cal() { store(amount("ws_line4") + amount("ws_line5")); }
  void ws_line9_cal() { store(amount("line10")); }
  void ws_line11_cal() { store(amount("line11")); }
  void ws_line14_cal() { worksheetAbove("ws_line10"); }
  void ws_line15_cal() { worksheetAbove("ws_line7"); }
  void ws_line16_cal() { store(amount("ws_line14") * 1.1); }
  void ws_line17_1_cal() { store(atLeastZero(amount("ws_line15") - amount("ws_line16"))); }
  void ws_line17_cal() { store(amount("ws_line17_1")); }
  void ws_line18_cal() { store(atLeastZero(amount("ws_line14") - amount("ws_line17"))); }
  void ws_line19_cal() {
    store(amount("ws_line7") > amount("ws_line10") ? amount("ws_line18") : amount("ws_line10"));
  }
  void ws_line20_cal() { store(amount("ws_line8")); }
  void ws_line21_cal() { store(atLeastZero(amount("ws_line19") - amount("ws_line20"))); }
  void ws_line22_cal() { store(amount("ws_line21")); }
  // The worksheet adds its own extra year, to the years of ws_line3, which on an owner's form are
  // already reduced by ws_line1. It adds one again in ws_line32, but not in ws_line43.
  void ws_line23_cal() { store(amount("ws_line3") + 1); }
  void ws_line24_cal() { store(amount("ws_line22") * amount("ws_line23")); }
  void ws_line25_cal() { store(amount("ws_line6")); }
  void ws_line26_1_cal() { divide("ws_line24", "ws_line25"); }
  void ws_line26_cal() { store(amount("ws_line26_1")); }
  void ws_line27_cal() { store(atLeastZero(amount("ws_line21") - amount("ws_line26"))); }
  void ws_line28_cal() { store(amount("ws_line11")); }
  void ws_line29_cal() { store(amount("ws_line9")); }
  // Can be negative, when ws_line29 is above ws_line28. The sign is kept through ws_line35, and
  // ws_line36 applies the floor.
  void ws_line30_cal() { store(amount("ws_line28") - amount("ws_line29")); }
  void ws_line31_cal() { store(amount("ws_line30")); }
  void ws_line32_cal() { store(amount("ws_line2") + 1); }
  void ws_line33_cal() { store(amount("ws_line31") * amount("ws_line32")); }
  void ws_line34_cal() { store(amount("ws_line5")); }
  void ws_line35_1_cal() { divide("ws_line33", "ws_line34"); }
  void ws_line35_cal() { store(amount("ws_line35_1")); }
  void ws_line36_cal() { store(atLeastZero(amount("ws_line30") - amount("ws_line35"))); }
  void ws_line37_cal() { store(amount("ws_line19")); }
  void ws_line38_cal() { store(amount("ws_line11")); }
  void ws_line39_cal() { store(amount("ws_line12")); }
  void ws_line40_1_cal() { store(amount("ws_line38") + amount("ws_line39")); }
  void ws_line40_cal() { store(amount("ws_line40_1")); }
  void ws_line41_cal() { store(atLeastZero(amount("ws_line37") - amount("ws_line40"))); }
  void ws_line42_cal() { store(amount("ws_line41")); }
  void ws_line43_cal() { store(amount("ws_line1")); }
  void ws_line44_cal() { store(amount("ws_line42") * amount("ws_line43")); }
  void ws_line45_cal() { store(amount("ws_line4")); }
  // On an owner's form ws_line4 can come down to zero after the years since 1995 are taken off.
  // divide() then gives 0 and ws_line47 keeps the whole of ws_line41.
  void ws_line46_1_cal() { divide("ws_line44", "ws_line45"); }
  void ws_line46_cal() { store(amount("ws_line46_1")); }
  void ws_line47_cal() { store(atLeastZero(amount("ws_line41") - amount("ws_line46"))); }
  void ws_line48_cal() { store(amount("ws_line11")); }
  void ws_line49_cal() { store(amount("ws_line19")); }
  void ws_line50_cal() { store(atLeastZero(amount("ws_line48") - amount("ws_line49"))); }
  void ws_line51_cal() { store(amount("ws_line36")); }
  void ws_line52_cal() { store(amount("ws_line47")); }
  void ws_line53_cal() { store(amount("ws_line51") + amount("ws_line52")); }
  void ws_line54_cal() { store(amount("ws_line50")); }
  // The worksheet's counterpart of line52_1: the two partial gains less the fall in value of
  // ws_line54, never below zero.
  void ws_line55_1_cal() { store(atLeastZero(amount("ws_line53") - amount("ws_line54"))); }
  void ws_line55_cal() { store(amount("ws_line55_1")); }
  void ws_line56_cal() { store(amount("ws_line27")); }
  void ws_line57_cal() { store(amount("ws_line55")); }
  void ws_line58_cal() { store(std::min(amount("ws_line56"), amount("ws_line57"))); }
  // The minimum of ws_line58 is worked out whether or not the box is ticked, so the choice has to
  // be made here. It uses the same box as line53, which keeps the reduction and the gain it comes
  // off on the same method.
  void ws_line59_cal() { store(ticked("part2") ? amount("ws_line58") : amount("ws_line27")); }
  // Takes out the share ws_line60 over ws_line62, both of them entered. With 40,000 on ws_line59,
  // 10 years and 40 years, this line is 400,000, ws_line63 is 10,000 and ws_line64 is 30,000.
  void ws_line61_cal() { store(amount("ws_line59") * amount("ws_line60")); }
  void ws_line63_1_cal() { divide("ws_line61", "ws_line62"); }
  void ws_line63_cal() { store(amount("ws_line63_1")); }
  void ws_line64_cal() { store(atLeastZero(amount("ws_line59") - amount("ws_line63"))); }
  void ws_line65_cal() { store(amount("ws_line13")); }
  // The entered ws_line13 is the ceiling: 30,000 on ws_line64 and 25,000 on ws_line65 send 25,000
  // to line55. A zero ws_line13 means no reduction, whatever the rest of the worksheet gives.
  void ws_line66_cal() { store(std::min(amount("ws_line64"), amount("ws_line65"))); }

 private:
  double designatedYears() const {
    // A form without the field counts as having no designated years, so printNum and accessor need
    // no null test of their own.
    const FieldData* f = field("line9956");
    return f ? numValueOf(f) : 0;
  }
  // No divisor: nothing to share out.
  static void divide(const char* dividend, const char* divisor) {
    // The test has to come before the division, as a zero count of years would otherwise give an
    // infinite or undefined amount and spread it down the chain. With the zero stored, no part is
    // exempt and the gain stays whole: line21 at 0 leaves line23 equal to line17.
    if (amount(divisor) == 0) return storeWhole(0);
    store(amount(dividend) / amount(divisor));
  }
  // A line of the alternative calculation, worked out only when asked for.
  void alternative(const char* line) const {
    if (rules_.alternativeAlways || ticked("part2")) return store(amount(line));
    storeWhole(0);
  }
  // ws_line14 and ws_line15 take their line only while ws_line7 is above ws_line10.
  void worksheetAbove(const char* line) const {
    // The representative's rule is tested first and skips the comparison. That is why
    // kRepresentativeSources names a single source for each of these two lines.
    if (rules_.worksheetAsEntered || amount("ws_line7") > amount("ws_line10")) return store(amount(line));
    storeWhole(0);
  }
  std::string text(const char* name) const {
    // Reads the display value and gives an empty string for a field the form doesn't have. Inside
    // the class this name hides rows::text, which builds a field row instead of reading one.
    const FieldData* f = field(name);
    return f ? dispValueOf(f) : std::string();
  }

  const Rules& rules_;
};

// Adds no calculation and no field of its own. It hands over kRepresentative itself, the object
// add_fields compares addresses with.
class FormT1255 : public FormT2091_IND_ {
 public:
  FormT1255() : FormT2091_IND_(kRepresentative) {}
};

namespace {

using rows::money;
using rows::number;
using rows::text;
using F = FormT2091_IND_;

// Every field of both forms in declaration order, with its page on each
// form; page -1 is a field the form does not have.
struct Row {
  FieldSpec spec;  // its page is that of T2091(IND)
  int t1255Page;
};

constexpr FieldSpec street(const char* name, int page, const char* label) {
  return {name, kText, kStreet, nullptr, page, nullptr, label};
}
constexpr FieldSpec year(const char* name, int page, const char* label) {
  return {name, kYear, 0, nullptr, page, nullptr, label};
}
// For a field on the same page of both forms: the page is copied from the spec, so it is written
// once.
constexpr Row both(FieldSpec s) { return {s, s.page}; }
constexpr Row on(FieldSpec s, int t1255Page) { return {s, t1255Page}; }

// A name used in a calculation, a source list or a filing line must match its row here exactly, as
// fields are found by name. The order is not that of the calculations: line22 stands before
// line22_1, from which it is filled. Rows without an entry in kCalcs, such as line7 or ws_line60,
// are not worked out by this form.
const Row kRows[] = {
    both(text("netfile", 0)),
    // Page 1: the property and the designation
    both(street("street1", 1, "Address of the property").under("Property")),
    both(text("city1", 1, "City")),
    both(text("province1", 1, "Province or territory")),
    both(text("postal_code1", 1, "Postal code or zip code")),
    both(text("country1", 1, "Country (CAN, USA or other)")),
    both(year("line9955", 1, "9955 Year of acquisition")),
    both(money("line9954", 1, "9954 Proceeds of disposition (or deemed proceeds)")),
    both(text("rep_name", 1, "Name of the legal representative")),
    both(text("name", 1, "Name of the owner")),
    both(FieldSpec{"SIN", kSIN, 0, nullptr, 1, nullptr, "Social insurance number"}),
    both(number("line1", 1, "Line 1 Number of tax years after 1971 designated as principal residence")),
    both(number("line2", 1, "Line 2 Number of tax years designated after 1981 (property of a family member)")),
    both(number("line9956", 1, "9956 Number of tax years designated (line 1 plus line 2)")),
    // Page 2: the main calculation
    both(number("line3", 2, "Line 3 Number of tax years designated").under("Calculation of the gain")),
    both(number("line4", 2, "Line 4 Number of tax years after 1971 the property was owned")),
    both(number("line5", 2, "Line 5 Number of tax years after 1981 the property was owned")),
    both(number("line6", 2, "Line 6 Line 4 plus line 5")),
    both(money("line7", 2, "Line 7 Proceeds of disposition")),
    both(money("line8", 2, "Line 8 Outlays and expenses")),
    both(money("line9", 2, "Line 9 Adjusted cost base")),
    both(money("line10", 2, "Line 10 Adjusted cost base on December 31, 1981")),
    both(money("line11", 2, "Line 11 Fair market value on December 31, 1981")),
    both(money("line12", 2, "Line 12 Outlays and expenses of the part after 1981")),
    both(money("line13", 2, "Line 13 Proceeds of disposition (line 7)")),
    both(money("line14", 2, "Line 14 Adjusted cost base (line 9)")),
    both(money("line15", 2, "Line 15 Outlays and expenses (line 8)")),
    both(money("line16_1", 2, "Line 14 plus line 15 (worked out)")),
    both(money("line16", 2, "Line 16 Line 14 plus line 15")),
    both(money("line17", 2, "Line 17 Gain (line 13 minus line 16)")),
    both(money("line18", 2, "Line 18 Gain (line 17)")),
    both(number("line19", 2, "Line 19 One plus the number of tax years designated")),
    both(money("line20", 2, "Line 20 Line 18 times line 19")),
    both(number("line21", 2, "Line 21 Number of tax years owned (line 6)")),
    both(money("line22", 2, "Line 22 Exempt gain (line 20 divided by line 21)")),
    both(money("line22_1", 2, "Line 20 divided by line 21 (worked out)")),
    both(money("line23", 2, "Line 23 Gain less the exempt gain (line 17 minus line 22)")),
    // Page 3: the alternative calculation
    on(text("part2", 3, "Work out the alternative calculation (property owned before 1982)")
           .under("Alternative calculation"), 2),
    on(money("line24", 3, "Line 24 Fair market value on December 31, 1981"), 2),
    on(money("line25", 3, "Line 25 Adjusted cost base on December 31, 1981"), 2),
    on(money("line26", 3, "Line 26 Line 24 minus line 25"), 2),
    on(money("line27", 3, "Line 27 Line 26"), 2),
    on(number("line28", 3, "Line 28 One plus the tax years designated after 1971"), 2),
    on(money("line29", 3, "Line 29 Line 27 times line 28"), 2),
    on(number("line30", 3, "Line 30 Tax years owned after 1981 (line 5)"), 2),
    on(money("line31_1", 3, "Line 29 divided by line 30 (worked out)"), 2),
    on(money("line31", 3, "Line 31 Line 29 divided by line 30"), 2),
    on(money("line32", 3, "Line 32 Line 26 minus line 31"), 2),
    on(money("line33", 3, "Line 33 Proceeds of disposition"), 3),
    on(money("line34", 3, "Line 34 Fair market value on December 31, 1981"), 3),
    on(money("line35", 3, "Line 35 Outlays and expenses of the part after 1981"), 3),
    on(money("line36", 3, "Line 36 Outlays and expenses"), 3),
    on(money("line37_1", 3, "Line 34 plus line 35 plus line 36 (worked out)"), 3),
    on(money("line37", 3, "Line 37 Line 34 plus line 35 plus line 36"), 3),
    on(money("line38", 3, "Line 38 Line 33 minus line 37"), 3),
    on(money("line39", 3, "Line 39 Line 38"), 3),
    on(number("line40", 3, "Line 40 Tax years designated after 1971 (line 1)"), 3),
    on(money("line41", 3, "Line 41 Line 39 times line 40"), 3),
    on(number("line42", 3, "Line 42 Tax years owned after 1971 (line 4)"), 3),
    on(money("line43_1", 3, "Line 41 divided by line 42 (worked out)"), 3),
    on(money("line43", 3, "Line 43 Line 41 divided by line 42"), 3),
    on(money("line44", 3, "Line 44 Line 38 minus line 43"), 3),
    on(money("line45", 3, "Line 45 Fair market value on December 31, 1981"), 3),
    on(money("line46", 3, "Line 46 Proceeds of disposition"), 3),
    on(money("line47", 3, "Line 47 Line 45 minus line 46"), 3),
    on(money("line48", 3, "Line 48 Line 32"), 3),
    on(money("line49", 3, "Line 49 Line 44"), 3),
    on(money("line50", 3, "Line 50 Line 48 plus line 49"), 3),
    on(money("line51", 3, "Line 51 Line 47"), 3),
    on(money("line52_1", 3, "Line 50 minus line 51 (worked out)"), 3),
    on(money("line52", 3, "Line 52 Line 50 minus line 51"), 3),
    // Page 4: the result
    on(money("line53", 4, "Line 53 Gain (line 23, or the smaller of lines 23 and 52)").under("Taxable gain"), 3),
    on(money("line54", 4, "Line 54 Gain (line 53)"), 3),
    on(money("line55", 4, "Line 55 Reduction of the worksheet (line 66)"), 3),
    on(money("line56", 4, "Line 56 Taxable capital gain (line 54 minus line 55)"), 3),
    // Pages 5 to 7: the worksheet
    on(number("ws_line1_1", 5, "Tax years designated after 1994").under("Worksheet"), -1),
    on(number("ws_line1", 5, "Worksheet line 1"), 4),
    on(number("ws_line2", 5, "Worksheet line 2"), 4),
    on(number("ws_line3", 5, "Worksheet line 3"), 4),
    on(number("ws_line4", 5, "Worksheet line 4"), 4),
    on(number("ws_line5", 5, "Worksheet line 5"), 4),
    on(number("ws_line6", 5, "Worksheet line 6"), 4),
    on(money("ws_line7", 5, "Worksheet line 7 Fair market value on February 22, 1994"), 4),
    on(money("ws_line8", 5, "Worksheet line 8 Reduction of the capital gains election"), 4),
    on(money("ws_line9", 5, "Worksheet line 9"), 4),
    on(money("ws_line10", 5, "Worksheet line 10 Amount elected on form T664"), 4),
    on(money("ws_line11", 5, "Worksheet line 11"), 4),
    on(money("ws_line12", 5, "Worksheet line 12 Outlays and expenses"), 4),
    on(money("ws_line13", 5, "Worksheet line 13 Capital gains election amount"), 4),
    on(money("ws_line14", 5, "Worksheet line 14"), 4),
    on(money("ws_line15", 5, "Worksheet line 15"), 4),
    on(money("ws_line16", 5, "Worksheet line 16"), 4),
    on(money("ws_line17_1", 5, "Worksheet line 15 minus line 16 (worked out)"), 4),
    on(money("ws_line17", 5, "Worksheet line 17"), 4),
    on(money("ws_line18", 5, "Worksheet line 18"), 4),
    on(number("ws_line19", 6, "Worksheet line 19"), 4),
    on(money("ws_line20", 6, "Worksheet line 20"), 4),
    on(money("ws_line21", 6, "Worksheet line 21"), 4),
    on(money("ws_line22", 6, "Worksheet line 22"), 4),
    on(number("ws_line23", 6, "Worksheet line 23"), 4),
    on(money("ws_line24", 6, "Worksheet line 24"), 4),
    on(number("ws_line25", 6, "Worksheet line 25"), 4),
    on(money("ws_line26", 6, "Worksheet line 26"), 4),
    on(money("ws_line26_1", 6, "Worksheet line 24 divided by line 25 (worked out)"), 4),
    on(money("ws_line27", 6, "Worksheet line 27"), 4),
    on(money("ws_line28", 6, "Worksheet line 28"), 5),
    on(money("ws_line29", 6, "Worksheet line 29"), 5),
    on(money("ws_line30", 6, "Worksheet line 30"), 5),
    on(money("ws_line31", 6, "Worksheet line 31"), 5),
    on(number("ws_line32", 6, "Worksheet line 32"), 5),
    on(money("ws_line33", 6, "Worksheet line 33"), 5),
    on(number("ws_line34", 6, "Worksheet line 34"), 5),
    on(money("ws_line35_1", 6, "Worksheet line 33 divided by line 34 (worked out)"), 5),
    on(money("ws_line35", 6, "Worksheet line 35"), 5),
    on(money("ws_line36", 6, "Worksheet line 36"), 5),
    on(money("ws_line37", 6, "Worksheet line 37"), 5),
    on(money("ws_line38", 6, "Worksheet line 38"), 5),
    on(money("ws_line39", 6, "Worksheet line 39"), 5),
    on(money("ws_line40_1", 6, "Worksheet line 38 plus line 39 (worked out)"), 5),
    on(money("ws_line40", 6, "Worksheet line 40"), 5),
    on(money("ws_line41", 6, "Worksheet line 41"), 5),
    on(money("ws_line42", 6, "Worksheet line 42"), 5),
    on(number("ws_line43", 6, "Worksheet line 43"), 5),
    on(money("ws_line44", 6, "Worksheet line 44"), 5),
    on(number("ws_line45", 6, "Worksheet line 45"), 5),
    on(money("ws_line46_1", 6, "Worksheet line 44 divided by line 45 (worked out)"), 5),
    on(money("ws_line46", 6, "Worksheet line 46"), 5),
    on(money("ws_line47", 6, "Worksheet line 47"), 5),
    on(money("ws_line48", 6, "Worksheet line 48"), 5),
    on(money("ws_line49", 6, "Worksheet line 49"), 5),
    on(money("ws_line50", 6, "Worksheet line 50"), 5),
    on(money("ws_line51", 6, "Worksheet line 51"), 5),
    on(money("ws_line52", 6, "Worksheet line 52"), 5),
    on(money("ws_line53", 6, "Worksheet line 53"), 5),
    on(money("ws_line54", 6, "Worksheet line 54"), 5),
    on(money("ws_line55_1", 6, "Worksheet line 53 minus line 54 (worked out)"), 5),
    on(money("ws_line55", 6, "Worksheet line 55"), 5),
    on(money("ws_line56", 6, "Worksheet line 56"), 5),
    on(money("ws_line57", 6, "Worksheet line 57"), 5),
    on(money("ws_line58", 6, "Worksheet line 58"), 5),
    on(money("ws_line59", 7, "Worksheet line 59"), 5),
    on(number("ws_line60", 7, "Worksheet line 60 Number of tax years after 1994 the property was owned"), 5),
    on(money("ws_line61", 7, "Worksheet line 61"), 5),
    on(number("ws_line62", 7, "Worksheet line 62 Number of tax years after 1971 the property was owned"), 5),
    on(money("ws_line63_1", 7, "Worksheet line 61 divided by line 62 (worked out)"), 5),
    on(money("ws_line63", 7, "Worksheet line 63"), 5),
    on(money("ws_line64", 7, "Worksheet line 64"), 5),
    on(money("ws_line65", 7, "Worksheet line 65"), 5),
    on(money("ws_line66", 7, "Worksheet line 66 Reduction (the smaller of lines 64 and 65)"), 5),
};

// Serves twice, for the table of methods and for the declared sources. When a `_cal` method starts
// or stops reading a field, its list here must change with it, or the declared dependencies no
// longer match what is read. `ID+SIN` names the field SIN of the form ID, the same one SIN_cal
// fetches.
const Calc<F> kCalcs[] = {
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line9956", &F::line9956_cal, {"line1", "line2"}},
    {"line3", &F::line3_cal, {"line9956"}},
    {"line6", &F::line6_cal, {"line4", "line5"}},
    {"line13", &F::line13_cal, {"line7"}},
    {"line14", &F::line14_cal, {"line9"}},
    {"line15", &F::line15_cal, {"line8"}},
    {"line16_1", &F::line16_1_cal, {"line14", "line15"}},
    {"line16", &F::line16_cal, {"line16_1"}},
    {"line17", &F::line17_cal, {"line13", "line16"}},
    {"line18", &F::line18_cal, {"line17"}},
    {"line19", &F::line19_cal, {"line3"}},
    {"line20", &F::line20_cal, {"line18", "line19"}},
    {"line21", &F::line21_cal, {"line6"}},
    {"line22_1", &F::line22_1_cal, {"line20", "line21"}},
    {"line22", &F::line22_cal, {"line22_1"}},
    {"line23", &F::line23_cal, {"line17", "line22"}},
    {"netfile", &F::netfile_cal, {"line9956"}},
    {"line24", &F::line24_cal, {"part2", "line11"}},
    {"line25", &F::line25_cal, {"part2", "line10"}},
    {"line26", &F::line26_cal, {"line24", "line25"}},
    {"line27", &F::line27_cal, {"line26"}},
    {"line28", &F::line28_cal, {"line1"}},
    {"line29", &F::line29_cal, {"line27", "line28"}},
    {"line30", &F::line30_cal, {"line5"}},
    {"line31_1", &F::line31_1_cal, {"line29", "line30"}},
    {"line31", &F::line31_cal, {"line31_1"}},
    {"line32", &F::line32_cal, {"line26", "line31"}},
    {"line33", &F::line33_cal, {"part2", "line7"}},
    {"line34", &F::line34_cal, {"part2", "line11"}},
    {"line35", &F::line35_cal, {"part2", "line12"}},
    {"line36", &F::line36_cal, {"part2", "line8"}},
    {"line37_1", &F::line37_1_cal, {"line34", "line35", "line36"}},
    {"line37", &F::line37_cal, {"line37_1"}},
    {"line38", &F::line38_cal, {"line33", "line37"}},
    {"line39", &F::line39_cal, {"line38"}},
    {"line40", &F::line40_cal, {"line1"}},
    {"line41", &F::line41_cal, {"line39", "line40"}},
    {"line42", &F::line42_cal, {"line4"}},
    {"line43_1", &F::line43_1_cal, {"line41", "line42"}},
    {"line43", &F::line43_cal, {"line43_1"}},
    {"line44", &F::line44_cal, {"line38", "line43"}},
    {"line45", &F::line45_cal, {"line11"}},
    {"line46", &F::line46_cal, {"line7"}},
    {"line47", &F::line47_cal, {"line45", "line46"}},
    {"line48", &F::line48_cal, {"line32"}},
    {"line49", &F::line49_cal, {"line44"}},
    {"line50", &F::line50_cal, {"line48", "line49"}},
    {"line51", &F::line51_cal, {"line47"}},
    {"line52_1", &F::line52_1_cal, {"line50", "line51"}},
    {"line52", &F::line52_cal, {"line52_1"}},
    {"line53", &F::line53_cal, {"part2", "line23", "line52"}},
    {"line54", &F::line54_cal, {"line53"}},
    {"line55", &F::line55_cal, {"ws_line66"}},
    {"line56", &F::line56_cal, {"line54", "line55"}},
    {"ws_line1", &F::ws_line1_cal, {"line1", "ws_line1_1"}},
    {"ws_line2", &F::ws_line2_cal, {"line2"}},
    {"ws_line3", &F::ws_line3_cal, {"ws_line1", "ws_line2"}},
    {"ws_line4", &F::ws_line4_cal, {"line4"}},
    {"ws_line5", &F::ws_line5_cal, {"line5"}},
    {"ws_line6", &F::ws_line6_cal, {"ws_line4", "ws_line5"}},
    {"ws_line9", &F::ws_line9_cal, {"line10"}},
    {"ws_line11", &F::ws_line11_cal, {"line11"}},
    {"ws_line14", &F::ws_line14_cal, {"ws_line7", "ws_line10"}},
    {"ws_line15", &F::ws_line15_cal, {"ws_line7", "ws_line10"}},
    {"ws_line16", &F::ws_line16_cal, {"ws_line14"}},
    {"ws_line17_1", &F::ws_line17_1_cal, {"ws_line15", "ws_line16"}},
    {"ws_line17", &F::ws_line17_cal, {"ws_line17_1"}},
    {"ws_line18", &F::ws_line18_cal, {"ws_line14", "ws_line17"}},
    {"ws_line19", &F::ws_line19_cal, {"ws_line7", "ws_line18", "ws_line10"}},
    {"ws_line20", &F::ws_line20_cal, {"ws_line8"}},
    {"ws_line21", &F::ws_line21_cal, {"ws_line19", "ws_line20"}},
    {"ws_line22", &F::ws_line22_cal, {"ws_line21"}},
    {"ws_line23", &F::ws_line23_cal, {"ws_line3"}},
    {"ws_line24", &F::ws_line24_cal, {"ws_line22", "ws_line23"}},
    {"ws_line25", &F::ws_line25_cal, {"ws_line6"}},
    {"ws_line26_1", &F::ws_line26_1_cal, {"ws_line25", "ws_line24"}},
    {"ws_line26", &F::ws_line26_cal, {"ws_line26_1"}},
    {"ws_line27", &F::ws_line27_cal, {"ws_line21", "ws_line26"}},
    {"ws_line28", &F::ws_line28_cal, {"ws_line11"}},
    {"ws_line29", &F::ws_line29_cal, {"ws_line9"}},
    {"ws_line30", &F::ws_line30_cal, {"ws_line28", "ws_line29"}},
    {"ws_line31", &F::ws_line31_cal, {"ws_line30"}},
    {"ws_line32", &F::ws_line32_cal, {"ws_line2"}},
    {"ws_line33", &F::ws_line33_cal, {"ws_line31", "ws_line32"}},
    {"ws_line34", &F::ws_line34_cal, {"ws_line5"}},
    {"ws_line35_1", &F::ws_line35_1_cal, {"ws_line34", "ws_line33"}},
    {"ws_line35", &F::ws_line35_cal, {"ws_line35_1"}},
    {"ws_line36", &F::ws_line36_cal, {"ws_line30", "ws_line35"}},
    {"ws_line37", &F::ws_line37_cal, {"ws_line19"}},
    {"ws_line38", &F::ws_line38_cal, {"ws_line11"}},
    {"ws_line39", &F::ws_line39_cal, {"ws_line12"}},
    {"ws_line40_1", &F::ws_line40_1_cal, {"ws_line38", "ws_line39"}},
    {"ws_line40", &F::ws_line40_cal, {"ws_line40_1"}},
    {"ws_line41", &F::ws_line41_cal, {"ws_line37", "ws_line40"}},
    {"ws_line42", &F::ws_line42_cal, {"ws_line41"}},
    {"ws_line43", &F::ws_line43_cal, {"ws_line1"}},
    {"ws_line44", &F::ws_line44_cal, {"ws_line42", "ws_line43"}},
    {"ws_line45", &F::ws_line45_cal, {"ws_line4"}},
    {"ws_line46_1", &F::ws_line46_1_cal, {"ws_line45", "ws_line44"}},
    {"ws_line46", &F::ws_line46_cal, {"ws_line46_1"}},
    {"ws_line47", &F::ws_line47_cal, {"ws_line41", "ws_line46"}},
    {"ws_line48", &F::ws_line48_cal, {"ws_line11"}},
    {"ws_line49", &F::ws_line49_cal, {"ws_line19"}},
    {"ws_line50", &F::ws_line50_cal, {"ws_line48", "ws_line49"}},
    {"ws_line51", &F::ws_line51_cal, {"ws_line36"}},
    {"ws_line52", &F::ws_line52_cal, {"ws_line47"}},
    {"ws_line53", &F::ws_line53_cal, {"ws_line51", "ws_line52"}},
    {"ws_line54", &F::ws_line54_cal, {"ws_line50"}},
    {"ws_line55_1", &F::ws_line55_1_cal, {"ws_line53", "ws_line54"}},
    {"ws_line55", &F::ws_line55_cal, {"ws_line55_1"}},
    {"ws_line56", &F::ws_line56_cal, {"ws_line27"}},
    {"ws_line57", &F::ws_line57_cal, {"ws_line55"}},
    {"ws_line58", &F::ws_line58_cal, {"ws_line56", "ws_line57"}},
    {"ws_line59", &F::ws_line59_cal, {"part2", "ws_line58", "ws_line27"}},
    {"ws_line61", &F::ws_line61_cal, {"ws_line59", "ws_line60"}},
    {"ws_line63_1", &F::ws_line63_1_cal, {"ws_line62", "ws_line61"}},
    {"ws_line63", &F::ws_line63_cal, {"ws_line63_1"}},
    {"ws_line64", &F::ws_line64_cal, {"ws_line59", "ws_line63"}},
    {"ws_line65", &F::ws_line65_cal, {"ws_line13"}},
    {"ws_line66", &F::ws_line66_cal, {"ws_line64", "ws_line65"}},
};

// T1255's own sources of the lines its rules work out differently.
struct Sources {
  const char* field;
  // The list only refers to its elements. They last as long as kRepresentativeSources, which is
  // initialised as an aggregate at namespace scope.
  std::initializer_list<const char*> sources;
};
// An entry replaces the list of kCalcs as a whole. part2 is absent because `alternativeAlways`
// skips the box, and ws_line1_1 because T1255 has no such field. line53 and ws_line59 have no
// entry: they read part2 on both forms and keep their common sources. A new use of rules_ in a
// `_cal` method may need an entry here.
const Sources kRepresentativeSources[] = {
    {"line24", {"line11"}},   {"line25", {"line10"}},    {"line33", {"line7"}},
    {"line34", {"line11"}},   {"line35", {"line12"}},    {"line36", {"line8"}},
    {"ws_line1", {"line1"}},  {"ws_line4", {"line4"}},   {"ws_line14", {"ws_line10"}},
    {"ws_line15", {"ws_line7"}},
};

}  // namespace

void FormT2091_IND_::add_fields() {
  FormData::add_fields();
  // Compares addresses, so it is true just for forms built with kRepresentative itself.
  const bool representative = &rules_ == &kRepresentative;
  std::vector<FieldSpec> specs;
  for (const Row& r : kRows) {
    // Works on a copy, since kRows is shared by both forms and its page must stay that of
    // T2091(IND).
    FieldSpec s = r.spec;
    if (representative) {
      // Skipped before the page is set, so -1 never reaches a declared field. ws_line1_1 is the
      // one row this leaves out.
      if (r.t1255Page < 0) continue;
      s.page = r.t1255Page;
    }
    specs.push_back(s);
  }
  declare(specs);
  declareClassFilingLines();
}

void FormT2091_IND_::add_netfile_fields() {
  // The counter is static and so outlives the call. It goes back to zero before the first line is
  // added, so that an earlier count doesn't carry on into these three.
  FilingLines::fieldCount = 0;
  add_netfile_field("9954", "$", "(line9954)");
  add_netfile_field("9955", "$", "(line9955)");
  add_netfile_field("9956", "A", "$line9956");
}

// The alternative calculation (its box and lines 24 to 52) is for a
// property owned before 1982, the worksheet of the 1994 capital gains
// election (its "ws_" lines) for one owned on February 22, 1994: neither
// prints for a property acquired later. Without a year of acquisition both
// print, as nothing says they don't apply.
bool FormT2091_IND_::printsField(const FieldData& f) const {
  const FieldData* acquired = field("line9955");
  const double year = acquired ? numValueOf(acquired) : 0;
  if (year == 0) return true;
  const std::string& name = nameOf(f);
  if (name.starts_with("ws_")) return year <= 1994;
  if (name == "part2") return year <= 1981;
  // Picks out names made of `line`, two digits and nothing more or a suffix after an underscore.
  // line24 and line37_1 pass; line9 is too short, and line9956 fails because a digit follows the
  // first two. The length is tested first, so the characters looked at exist, and the casts are
  // there because isdigit is undefined for negative char values.
  if (name.size() >= 6 && name.starts_with("line") && std::isdigit(static_cast<unsigned char>(name[4])) &&
      std::isdigit(static_cast<unsigned char>(name[5])) && (name.size() == 6 || name[6] == '_')) {
    const int line = (name[4] - '0') * 10 + (name[5] - '0');
    // Acquired in 1981, the property prints these lines and the worksheet; in 1985 the worksheet
    // alone; in 1995 neither. Numbers outside 24 to 52 fall through to the last return and print.
    if (line >= 24 && line <= 52) return year <= 1981;
  }
  return true;
}

FilingAnswer FormT2091_IND_::accessor(const std::string& name) const {
  if (name == "line9956") {
    const double years = designatedYears();
    // At least two digits with a leading zero and no decimals: 7 years become 07 and 12 stay 12.
    // No years give an empty text, not 00.
    return FilingAnswer::ofText(years == 0 ? std::string() : format("%02.0f", years));
  }
  // Cut by characters, never inside a letter.
  if (name == "street1") return FilingAnswer::ofText(firstChars(text("street1"), 60));
  // The same field as street1 under a second name, with half the length.
  if (name == "street_address") return FilingAnswer::ofText(firstChars(text("street1"), 30));
  if (name == "IsCanUsa") {
    const std::string country = text("country1");
    // An exact match on the two codes. An empty country, lower case or a name written out in full
    // answers no.
    return FilingAnswer::ofYesNo(country == "CAN" || country == "USA");
  }
  // Names not handled above get an answer with nothing set in it.
  return {};
}

const MethodTable& FormT2091_IND_::methods() const {
  // Built on the first call and then shared by every copy of both forms. One table is enough
  // because the methods consult rules_ themselves where the forms differ.
  static const MethodTable table = methodsOf<F>(kCalcs);
  return table;
}

class FormT2091_IND_s : public FormTypeOf<FormT2091_IND_> {
 public:
  FormT2091_IND_s() : FormTypeOf("T2091(IND)", "T2091(IND)") {}
  // The lists of kCalcs fit this form as they stand, since they are written for the owner's rules.
  void add_cal_srcs() override { declareSources<F>(*this, kCalcs); }
};

class FormT1255s : public FormTypeOf<FormT1255> {
 public:
  FormT1255s() : FormTypeOf("T1255", "") {}
  void add_cal_srcs() override {
    // Walks the common table, so a calculation added to kCalcs reaches T1255 without further work,
    // and only the lists that differ need an entry in kRepresentativeSources.
    for (const Calc<F>& c : kCalcs) {
      // The string_view makes this a comparison of the characters. Two `const char*` would compare
      // by address, and equal names from different tables need not share one.
      const auto own = std::find_if(std::begin(kRepresentativeSources), std::end(kRepresentativeSources),
                                    [&](const Sources& s) { return std::string_view(s.field) == c.field; });
      for (const char* key : own != std::end(kRepresentativeSources) ? own->sources : c.sources)
        add_src_key(c.field, key);
    }
  }
};

LEDGER_FORM_FACTORY(FormT2091_IND_s)
LEDGER_FORM_FACTORY(FormT1255s)

}  // namespace ledger
