// The own fields and value methods of "Sfield" and the value methods of
// "Condense", one table of cases per family, worked by hand from the
// agency's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "efile/core/SfieldMethods.h"
#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

// Every form but the tables, the identification and the slips that work
// out their own totals keeps its lines as set.
class SfieldValues : public FilingTest {
 protected:
  // Asks a method of the "Condense" table for its text; the value() calls without a form name test
  // the filing lines themselves. ContributionLinesUnderTheScheduleInUse and the two tests after it
  // use it.
  std::string condensed(const std::string& method) { return value(method, "Condense"); }
  // The flags describe the value asked for last: in GiftOfPropertyPairs condenseField is true
  // after line68220 and false after line68230. A flag check therefore has to stand directly behind
  // the value() call it belongs to.
  const CondenseFlags& flags() const { return condenseFlags(); }
  // Reads a field of "Sfield" as a number, before any formatting, so cases compare 650.5 here but
  // "660.50" through value().
  double own(const char* field) { return num(field, "Sfield"); }
};

// ---------------------------------------------------------------- own fields

TEST_F(SfieldValues, TheCppElectionOfAPersonSixtyFiveToSeventy) {
  struct Case {
    const char *born, *electYear, *electMonth, *revokeYear, *revokeMonth;
    double stop;
  };
  // Ages count by year of birth against 2019: 1954 gives 65 and stops, 1955 gives 64 and 1948
  // gives 71, and neither stops. A revocation counts only with its month, so 1949 answers 0
  // without it and 1 with month 3. No election and no revocation gives 0.
  const Case cases[] = {
      {"1954", "2019", "6", "", "", 1}, {"1955", "2019", "6", "", "", 0}, {"1949", "", "", "2019", "", 0},
      {"1949", "", "", "2019", "3", 1}, {"1948", "2019", "6", "", "", 0}, {"1952", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    // Entries stay set from one given() to the next within a test, so each case writes all four
    // fields, blanks included, to wipe the dates of the case before.
    given({{"S8", "CPT30_year", c.electYear}, {"S8", "CPT30_month", c.electMonth},
           {"S8", "CPT30_revoke_year", c.revokeYear}, {"S8", "CPT30_revoke_month", c.revokeMonth}});
    ASSERT_TRUE(enter("ID", "DOB_year", c.born));
    EXPECT_EQ(own("stopCPPElection"), c.stop) << c.born << " " << c.electYear << " " << c.revokeYear;
  }
}

TEST_F(SfieldValues, ContributionsOfTheSlipsWithinTheLimitOrTheInterProvincialForm) {
  // The number after a value is the copy of the slip, copy 0 when left out. The two slips add up
  // to 2000 + 1500 = 3500, which the limit of 2748 cuts.
  given({{"S8", "CPPContributionLimit", "2748"}, {"T4", "line50329", "2000"}, {"T4", "line50329", "1500", 1},
         {"T4", "line50339", "100"}, {"RC381", "line50329", "1234"}});
  EXPECT_EQ(own("line50329"), 2748);
  EXPECT_EQ(own("line50339"), 100);
  // The mark on S8 switches the source from the slips to the RC381 form: its 1234 replaces the
  // 2748, and line50339 drops to 0 because the case enters none on that form.
  given({{"S8", "RC381", "1"}});
  EXPECT_EQ(own("line50329"), 1234);
  EXPECT_EQ(own("line50339"), 0);
}

TEST_F(SfieldValues, PremiumsByEmployerNumber) {
  // As T4 works them out: each slip's premiums under its employer number.
  given({{"T4", "EI1", "100"}, {"T4", "EI1", "200", 1}, {"T4", "EI3", "50", 2}, {"T4", "noLine5554_2", "75", 1}});
  // Copies 0 and 1 carry the same employer number, so 100 + 200 = 300. The 50 of copy 2 stays
  // apart under EI3, and a number without premiums answers 0.
  EXPECT_EQ(own("EI1"), 300);
  EXPECT_EQ(own("EI2"), 0);
  EXPECT_EQ(own("EI3"), 50);
  EXPECT_EQ(own("noLine5554_2"), 75);
}

TEST_F(SfieldValues, PensionAmountBeforeSplitting) {
  given({{"T1WS", "line31400_line1", "500"}, {"T1WS", "line31400_line5_1", "2000"}});
  // Only line31400_line1 counts here; the 2000 on line31400_line5_1 leaves the field at 500.
  EXPECT_EQ(own("line53440"), 500);
  EXPECT_EQ(value("line53440"), "500.00");
  given({{"T4RSP", "nonPensionAmount", "100"}, {"T4A", "nonPensionAmount", "40.5"}, {"T2205", "line9", "10"},
         {"T4RSP", "box18", "7"}, {"APPENDIX", "line53440", "3"}});
  // 500 from before + 100 + 40.5 + 10 = 650.5. The 7 of box18 and the 3 of the appendix stay out
  // of the field and come in only on the amount line below, which makes 660.50.
  EXPECT_EQ(own("line53440"), 650.5);
  // the amount line adds what was not split, RRSP income and the appendix's
  EXPECT_EQ(value("line53440"), "660.50");
}

// ----------------------------------------------------- CPP, QPP, PPIP and EI

TEST_F(SfieldValues, SelfEmploymentContributionsIndicator) {
  resident("ON");
  EXPECT_EQ(value("line50371"), "0");
  given({{"T1", "line13500", "1000"}});
  EXPECT_EQ(value("line50371"), "0");  // no earnings left out of CPP
  // Both parts are needed for the marker: the 1000 of line13500, still set from above, and the 500
  // entered here. A computed amount, such as the 900 entered next, takes the marker's place.
  given({{"T2125", "noLine5554", "500"}});
  EXPECT_EQ(value("line50371"), "1");
  given({{"S8", "part5_line1", "900"}});
  EXPECT_EQ(value("line50371"), "900.00");
  // The 900 of part5_line1 is still set, yet Quebec does not show it: the line turns to
  // line50371_QC, and its negative amount gives the marker 1 instead of being printed.
  resident("QC");
  stored({{"S8", "line50371_QC", "-5"}});  // a negative, which no entry accepts
  EXPECT_EQ(value("line50371"), "1");
  // Both entries go to zero together. The 500 on T2125 remains, which shows that it alone does not
  // raise the indicator in Quebec.
  given({{"S8", "line50371_QC", "0"}, {"T1", "line13500", "0"}});
  EXPECT_EQ(value("line50371"), "0");
}

TEST_F(SfieldValues, TheElectionLinesAcceptSixtyFiveToSeventy) {
  resident("ON");
  given({{"T1", "line11400", "100"}, {"T4A(P)", "box14", "100"}, {"T4A(P)", "box23_CPP", "1"},
         {"S8", "line50374", "6"}, {"S8", "line50372", "3"}});
  struct Case {
    const char* born;
    const char *l50374, *l50372;
  };
  const Case cases[] = {{"1949", "6.00", "0"}, {"1954", "6.00", "0"}, {"1948", "0", "0"}, {"1955", "0", "0"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(enter("ID", "DOB_year", c.born));
    EXPECT_EQ(value("line50374"), c.l50374) << c.born;
    EXPECT_EQ(value("line50372"), c.l50372) << c.born;
  }
  // the election on self-employment needs such income
  given({{"T1", "line13699", "10"}});
  // The loop ended on 1955, which is out of range, so a year inside it has to be entered before
  // the new income can show its effect.
  ASSERT_TRUE(enter("ID", "DOB_year", "1950"));
  EXPECT_EQ(value("line50372"), "3.00");
  resident("QC");
  EXPECT_EQ(value("line50374"), "0");
}

TEST_F(SfieldValues, QuebecPensionAndParentalInsuranceLines) {
  resident("QC");
  given({{"S8", "sl_line14", "300"}, {"T1", "line31200", "10"}, {"T4", "box18", "120"}, {"T4", "box18", "80", 1},
         {"T4", "box55", "40"}, {"T4", "line50270", "25"}});
  EXPECT_EQ(value("line54375"), "1.00");
  // Box 18 is added over the two copies: 120 + 80 = 200.
  EXPECT_EQ(value("line50280"), "200.00");  // in every province
  EXPECT_EQ(value("line50270"), "0");
  EXPECT_EQ(value("line50260"), "0");
  // no employment income: no PPIP line, and no flag
  EXPECT_EQ(value("line54388"), "0");
  EXPECT_FALSE(flags().condenseNoField || flags().condenseFieldP);
  // Employment income is what brings the marker 1 and its flag condenseNoField; the S10 amount
  // entered next replaces the marker by "150.00".
  given({{"T1", "line10100", "30000"}});
  EXPECT_EQ(value("line54388"), "1");
  EXPECT_TRUE(flags().condenseNoField);
  given({{"S10", "line54388", "150"}});
  EXPECT_EQ(value("line54388"), "150.00");
  EXPECT_EQ(value("line50290"), "2");
  // No entry changes here, only the residence: the 25 on line50270, hidden in Quebec, now shows,
  // and the two Quebec lines fall back to "0".
  resident("ON");
  EXPECT_EQ(value("line50270"), "25.00");
  EXPECT_EQ(value("line54375"), "0");
  EXPECT_EQ(value("line50290"), "0");
}

TEST_F(SfieldValues, TheOneCentMarkerOfContributionLines) {
  resident("ON");
  given({{"T4", "line5548Count", "1"}});
  EXPECT_EQ(value("line50330"), "0.01");
  EXPECT_TRUE(flags().condenseNoField);
  // The text stays "0.01" but the flag moves from condenseNoField to condenseFieldP, so only the
  // flags tell the two cases apart.
  given({{"S8", "part3_line12", "5"}});
  EXPECT_EQ(value("line50330"), "0.01");
  EXPECT_TRUE(flags().condenseFieldP);
  EXPECT_FALSE(flags().condenseNoField);
  // A true amount takes the place of the one cent marker, although both entries that caused the
  // marker are still set.
  given({{"T4", "line50330", "310.25"}});
  EXPECT_EQ(value("line50330"), "310.25");
  // line 50340: one cent where slips count enhanced contributions
  EXPECT_EQ(value("line50340"), "0.00");
  given({{"T4", "line50339Count", "1"}});
  EXPECT_EQ(value("line50340"), "0.01");
  // 50329: the marker 1 where the base contributions are there
  given({{"S8", "part3_line8", "1"}});
  // This marker is written "1" without decimals, whereas an amount of one dollar reads "1.00".
  EXPECT_EQ(value("line50329"), "1");
  EXPECT_TRUE(flags().condenseNoField);
  given({{"T4", "line50329_RC381", "250"}});
  EXPECT_EQ(value("line50329"), "250.00");
  EXPECT_FALSE(flags().condenseNoField);
  // An amount of exactly 1 prints as an amount but still raises condenseNoField, which the 250
  // above did not. Text and flag need separate checks.
  given({{"T4", "line50329_RC381", "1"}, {"S8", "part3_line8", "0"}});
  EXPECT_EQ(value("line50329"), "1.00");
  EXPECT_TRUE(flags().condenseNoField);
}

TEST_F(SfieldValues, EnhancedContributionsOfACpt20Election) {
  resident("QC");
  given({{"S8", "CPPContributionLimit", "2748"}, {"CPT20", "employment_type3", "P"},
         {"CPT20", "T4_employment_income3", "5000"}, {"T4", "line50330", "80"}});
  // The answer is the limit of 2748, neither the 5000 of income nor the 80 on line50330. Blanking
  // the employment type next removes it while the income stays entered.
  EXPECT_EQ(value("line50339"), "2748.00");
  given({{"CPT20", "employment_type3", ""}});
  EXPECT_EQ(value("line50339"), "0.00");
  stored({{"T1212", "line65210", "20"}});  // refused by its check without the lines the case leaves out
  EXPECT_EQ(value("line50339"), "1");
  EXPECT_TRUE(flags().condenseNoField);
}

// -------------------------------------------------------------- amount lines

TEST_F(SfieldValues, ForeignTaxChartCountryByCountry) {
  // Rows 0 and 2 have tax paid and income; row 1 tax paid only; a second
  // copy adds to row 0 before it is tested.
  given({{"T2209", "line1_country0", "100"}, {"T2209", "line2_1_country0", "15", 1}, {"T2209", "line1_country0", "20", 1},
         {"T2209", "line1_country1", "50"}, {"T2209", "line1_country2", "70"}, {"T2209", "line2_1_country2", "9"}});
  // Chart entries are numbered from 1 and skip rows lacking either part: entry 1 is row 0 with 100
  // + 20 = 120, and entry 2 is row 2 with 70, because row 1 drops out. Entry 3 lies past the last
  // row and entry 0 before the first; both answer "0.00".
  const FormDataSFD& t = table("Sfield");
  EXPECT_EQ(sfield::chartEntry(t, sfield::kLine43100, 1), "120.00");
  EXPECT_EQ(sfield::chartEntry(t, sfield::kLine43300, 1), "15.00");
  EXPECT_EQ(sfield::chartEntry(t, sfield::kLine43100, 2), "70.00");
  EXPECT_EQ(sfield::chartEntry(t, sfield::kLine43100, 3), "0.00");
  EXPECT_EQ(sfield::chartEntry(t, sfield::kLine43400, 1), "0.00");
  EXPECT_EQ(sfield::chartEntry(t, sfield::kLine43100, 0), "0.00");
}

TEST_F(SfieldValues, InsurableEarningsAreHeldToTheYearsMaximum) {
  given({{"T4", "line54780", "40000"}, {"T4", "line54780", "20000", 1}});
  // 40000 + 20000 = 60000 is cut to 53100.
  EXPECT_EQ(value("line54780"), "53100.00");
  // Both copies have to be zeroed, since their earlier amounts would otherwise remain. With no
  // insurable earnings but pay in box14_1 and premiums in box18, the line becomes the marker 1;
  // once box18 is 0 it is the plain amount "0.00".
  given({{"T4", "line54780", "0"}, {"T4", "line54780", "0", 1}, {"T4", "box14_1", "30000"}, {"T4", "box18", "300"}});
  EXPECT_EQ(value("line54780"), "1");
  given({{"T4", "box18", "0"}});
  EXPECT_EQ(value("line54780"), "0.00");
}

TEST_F(SfieldValues, AmountLinesOfOneProvinceOrCondition) {
  // The logging tax is held to the logging income, entered first.
  given({{"RL-1", "line53490", "12.5"}, {"APPENDIX", "QCLoggingIncome", "40"}, {"APPENDIX", "QCLoggingTax", "40"},
         {"APPENDIX", "BCLoggingIncome", "30"}, {"APPENDIX", "BCLoggingTax", "30"}});
  stored({{"LOSS", "restrictFarm_thisyear", "900"}});  // above the losses listed, which the case leaves out
  given({{"T1", "line14100", "600"}, {"T1206", "line41NL", "8"}, {"T1206", "line41", "5"}});
  struct Case {
    const char* province;
    const char *l53490, *l53210, *l53080, *l55890;
  };
  // The same entries are read under each residence: line53490 is blank only in Quebec, line53210
  // shows only there, and line53080 only in BC. Line55890 stays "0" in all three although T1206
  // holds amounts.
  const Case cases[] = {{"QC", "0", "40.00", "0", "0"}, {"ON", "12.50", "0", "0", "0"}, {"BC", "12.50", "0", "30.00", "0"}};
  for (const Case& c : cases) {
    resident(c.province);
    EXPECT_EQ(value("line53490"), c.l53490) << c.province;
    EXPECT_EQ(value("line53210"), c.l53210) << c.province;
    EXPECT_EQ(value("line53080"), c.l53080) << c.province;
    EXPECT_EQ(value("line55890"), c.l55890) << c.province;
  }
  resident("NL");
  EXPECT_EQ(value("line55890"), "0");
  // Residence in NL is not enough without line31. The answer is then the 5 of line41, not the 8 of
  // line41NL.
  given({{"T1206", "line31", "1"}});
  EXPECT_EQ(value("line55890"), "5.00");
  // The line follows the 600 of line14100 and not the 900 stored as the loss; a negative line14100
  // is floored at zero.
  EXPECT_EQ(value("line54960"), "600.00");
  stored({{"T1", "line14100", "-300"}});  // a negative, which no entry accepts
  EXPECT_EQ(value("line54960"), "0.00");
  // 55320: working income less self-employment, a business loss counting as none
  EXPECT_EQ(value("line55320"), "0");
  given({{"T1", "line45200", "100"}, {"S6", "line5_col1", "5000"}});
  stored({{"T1", "line13500", "-2000"}});  // the business loss as its statement carries it: no entry accepts it
  given({{"T1", "line13700", "1000"}});
  // 5000 - 0 - 1000 = 4000. If the loss of 2000 were subtracted as it stands, the result would be
  // 6000.
  EXPECT_EQ(value("line55320"), "4000.00");
}

TEST_F(SfieldValues, ANewcomersEntryAmount) {
  EXPECT_EQ(value("line52920"), "0");
  ASSERT_TRUE(enter("ID", "entry_month", "5"));
  // A month without a day is not an entry date yet. With both, the line answers 1.00 until the
  // appendix gives an amount.
  EXPECT_EQ(value("line52920"), "0");
  ASSERT_TRUE(enter("ID", "entry_day", "12"));
  EXPECT_EQ(value("line52920"), "1.00");
  given({{"APPENDIX", "line52920", "4000"}});
  EXPECT_EQ(value("line52920"), "4000.00");
}

TEST_F(SfieldValues, PartnershipIndicator) {
  EXPECT_EQ(value("line53300"), "0");
  given({{"T1", "line12200", "100"}});
  EXPECT_EQ(value("line53300"), "1");
  given({{"APPENDIX", "line12200_2", "5"}});
  EXPECT_EQ(value("line53300"), "2");
  // slips: a tax shelter, then one carrying an income box, in both orders
  for (int shelter : {0, 1}) {
    // Each pass writes both fields on both copies, blanks included, so the second order starts
    // without leftovers of the first.
    given({{"T5013", "tax_shelter_id", shelter == 0 ? "12345" : ""}, {"T5013", "box104", shelter == 0 ? "" : "500"},
           {"T5013", "tax_shelter_id", shelter == 1 ? "12345" : "", 1},
           {"T5013", "box104", shelter == 1 ? "" : "500", 1}});
    ASSERT_TRUE(formUsed("T5013"));
    EXPECT_EQ(value("line53300"), "2") << shelter;
  }
  // Only the tax shelter on copy 1 is left. The answer falls to 1 although line12200_2 still holds
  // 5, so slips in use decide over the entered lines.
  given({{"T5013", "box104", "", 1}, {"T5013", "box104", ""}, {"T5013", "tax_shelter_id", "12345", 1}});
  EXPECT_EQ(value("line53300"), "1");
}

TEST_F(SfieldValues, T3SlipsMarkTheInvestmentIncomeLines) {
  // The income sits on the second copy, so the search has to go past the first. Later the 250
  // replaces the marker on line68140 only; line68150 keeps its 1.
  given({{"T3", "box21", "10", 1}});
  EXPECT_EQ(value("line68140"), "1");
  given({{"T936", "line68140", "250"}});
  EXPECT_EQ(value("line68140"), "250.00");
  EXPECT_EQ(value("line68150"), "1");
}

// --------------------------------------- minimum tax, split pension, T1170

TEST_F(SfieldValues, MinimumTaxMarkers) {
  // every field zero: line 67830 is its amount, with the flag
  EXPECT_EQ(value("line67830"), "0.00");
  EXPECT_TRUE(flags().condenseFieldP);
  given({{"T691", "line67820", "40"}});
  EXPECT_EQ(value("line67820"), "0");  // no line 22100 or 23200
  // Line67820 goes back to zero so that the other fields decide the markers: line67860 and
  // line67840 both answer 1, but only the second carries condenseFieldP.
  given({{"T1", "line22100", "100"}, {"T691", "line14", "1"}, {"T691", "line67820", "0"}, {"T691", "line2", "3"}});
  EXPECT_EQ(value("line67860"), "1");
  EXPECT_FALSE(flags().condenseFieldP);
  EXPECT_EQ(value("line67820"), "0");
  EXPECT_EQ(value("line67840"), "1");
  EXPECT_TRUE(flags().condenseFieldP);
  stored({{"T1", "line12600", "-5"}});  // a negative, which no entry accepts
  EXPECT_EQ(value("line67830"), "1");
}

TEST_F(SfieldValues, ThresholdLines) {
  given({{"T691", "line67870", "10"}});
  // Refused by their checks without the lines the case enters next.
  stored({{"T936", "line68110", "20"}, {"T1212", "line65210", "30"}});
  EXPECT_EQ(value("line67870"), "0");
  EXPECT_EQ(value("line68110"), "0");
  EXPECT_EQ(value("line65210"), "0");
  // The three conditions are entered together, and the amounts 10, 20 and 30 differ so that a line
  // reading its neighbour's field would fail.
  given({{"T691", "line98", "1"}, {"T1", "line13000", "1"}, {"S3", "line13200", "1"}});
  EXPECT_EQ(value("line67870"), "10.00");
  EXPECT_EQ(value("line68110"), "20.00");
  EXPECT_EQ(value("line65210"), "30.00");
  given({{"APPENDIX", "line68200", "15"}});
  resident("ON");
  EXPECT_EQ(value("line68200"), "0");
  resident("QC");
  EXPECT_EQ(value("line68200"), "15.00");
}

TEST_F(SfieldValues, SplitPensionLinesOfTheReceivingSpouse) {
  stored({{"T1032", "lineG", "1"}});  // refused without the pension and both years of birth
  // The fifth number picks the return: 0 is this one, 1 the spouse's. Both forms hold different
  // figures, so the answer tells which was read.
  given({{"T1032", "line68020", "300"}, {"T1032", "line68030", "2"},
         {"T1032", "line68020", "800", 0, 1}, {"T1032", "line68030", "3", 0, 1}});
  EXPECT_EQ(value("line68020"), "300.00");
  EXPECT_EQ(value("line68030"), "2");
  // receiving: the other return's form, whatever this one holds
  stored({{"T1", "line11600", "800"}});  // refused on a return without the spouse's
  EXPECT_EQ(value("line68020"), "800.00");
  EXPECT_EQ(value("line68030"), "3");
  // Neither line11600 nor lineG is set now, so nothing shows, though line68020 still holds 300
  // here and 800 on the other return.
  given({{"T1", "line11600", "0"}, {"T1032", "lineG", "0"}});
  EXPECT_EQ(value("line68020"), "0");
}

TEST_F(SfieldValues, GiftOfPropertyPairs) {
  EXPECT_EQ(value("line68220"), "0.00");
  EXPECT_FALSE(flags().condenseField);
  given({{"T1170", "line68230", "500"}});
  // An amount on one side of the pair changes the empty side from "0.00" without a flag to "0"
  // with condenseField.
  EXPECT_EQ(value("line68220"), "0");
  EXPECT_TRUE(flags().condenseField);
  EXPECT_EQ(value("line68230"), "500.00");
  EXPECT_FALSE(flags().condenseField);
}

// ------------------------------------------------------------------ Condense

TEST_F(SfieldValues, ContributionLinesUnderTheScheduleInUse) {
  resident("ON");
  given({{"S8", "line50373", "44"}, {"T4", "line50330", "12"}});
  EXPECT_EQ(condensed("line50373_S8"), "44.00");
  EXPECT_EQ(condensed("line50373_RC381"), "0");
  EXPECT_EQ(condensed("line50330_S8"), "12.00");
  // The same two entries move from the S8 names to the RC381 names; at no time do both names of a
  // line show the amount.
  given({{"S8", "RC381", "1"}});
  EXPECT_EQ(condensed("line50373_S8"), "0");
  EXPECT_EQ(condensed("line50373_RC381"), "44.00");
  EXPECT_EQ(condensed("line50330_RC381"), "12.00");
  // A line that Condense does not carry answers with the kind None instead of a value.
  EXPECT_EQ(table("Condense").accessor("line10100").kind, FilingAnswer::Kind::None);
}

TEST_F(SfieldValues, TheJurisdictionLineOfResidence) {
  const std::vector<std::string> lines = {"56000", "56010", "56020", "56030", "56050", "56060",
                                          "56070", "56080", "56090", "56100", "56110", "56140"};
  resident("ON");
  ASSERT_TRUE(enter("ID", "self_employ_province", "ON"));
  for (const std::string& l : lines) {
    // The flag has to be read in the same pass, straight after the value, because the next line
    // asked for replaces it.
    EXPECT_EQ(condensed("line" + l), l == "56050" ? "1" : "0") << l;
    EXPECT_EQ(flags().condenseField, l == "56050") << l;
  }
  // Residence stays in ON, yet all the lines are "0" once the self-employment province differs.
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  for (const std::string& l : lines) EXPECT_EQ(condensed("line" + l), "0") << l;
  resident("QC");
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  for (const std::string& l : lines) EXPECT_EQ(condensed("line" + l), "0") << l;
}

TEST_F(SfieldValues, CondensedIndicatorsAndDate) {
  EXPECT_EQ(condensed("line66550"), "00000000");
  given({{"T1A", "line66550_year", "2019"}, {"T1A", "line66550_month", "3"}, {"T1A", "line66550_day", "7"}});
  // Month and day are padded to two digits, 3 to 03 and 7 to 07; without a date the text is eight
  // zeros.
  EXPECT_EQ(condensed("line66550"), "20190307");
  EXPECT_EQ(condensed("line67900"), "0");
  given({{"T691", "line67830", "1"}});
  EXPECT_EQ(condensed("line67900"), "0");
  // The 1 entered before is not enough for this indicator; 2 is.
  given({{"T691", "line67830", "2"}});
  EXPECT_EQ(condensed("line67900"), "1");
  EXPECT_EQ(condensed("line68130"), "0");
  given({{"T936", "line68150", "3"}});
  EXPECT_EQ(condensed("line68130"), "1");
  EXPECT_EQ(condensed("line54780"), "0");
  given({{"S13", "line9", "1"}, {"S13", "line54780", "321"}});
  EXPECT_EQ(condensed("line54780"), "321.00");
}

}  // namespace
}  // namespace ledger::testing
