// The federal schedules, with S2 and S11 against the provincial schedules.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using SchedulesTest = ReviewTest;
using Targets = std::vector<std::string>;

TEST_F(SchedulesTest, TransfersFromTheSpouseNeedTheSpousesIncome) {
  given({{"S2", "line6", "500"}});
  const char* income = "You have claimed amount(s) transferred from spouse on S2 or provincial S2.";
  EXPECT_EQ(targets(income), (Targets{"S2/line7#0", "S2/line8#0"}));
  // As the spouse's return gives them: the entry check refuses them here.
  set("S2", "line7", "12000");
  set("S2", "line8", "300");
  EXPECT_TRUE(targets(income).empty());
  // The province of self-employment "MJ" leaves S2 to its own check.
  EXPECT_TRUE(enter("S2", "line7", ""));
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(targets(income).empty());
}

TEST_F(SchedulesTest, TheProvincialScheduleOfTheProvinceOfResidence) {
  given({{"S2", "line6", "500"},
         {"S2", "line7", "12000", 0, "as a file may hold it: the entry check refuses it"},
         {"S2", "line8", "300", 0, "as a file may hold it: the entry check refuses it"}});
  struct Case {
    const char* province;
    Targets items;
  } cases[] = {
      {"ON", {"ON(S2)/line5#0", "ON(S2)/line6#0"}},
      {"AB", {"AB(S2)/line7#0"}},
      {"NB", {"NB(S2)/line5#0", "NB(S2)/line6#0"}},
      {"SK", {"SK(S2)/line7#0", "SK(S2)/line8#0"}},
      {"QC", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.province);
    province(c.province);
    EXPECT_EQ(targets("You have claimed amount(s) transferred from spouse on S2 or " + std::string(c.province) +
                      "(S2)."),
              c.items);
  }
  province("ON");
  const auto transferred = reviewFor("You have claimed amount(s) transferred from spouse on S2 or ON(S2).");
  ASSERT_EQ(transferred.size(), 2u);
  EXPECT_EQ(transferred[0].message,
            "You have claimed amount(s) transferred from spouse on S2 or ON(S2).\nPlease enter line 5 of ON(S2).");
  // A couple's provincial schedules are not compared here.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(targets("You have claimed amount(s) transferred from spouse on S2 or ON(S2).").empty());
}

TEST_F(SchedulesTest, FederalAndProvincialTransfersGoTogether) {
  province("MB");
  given({{"S2", "line35200", "100", 0, "as a file may hold it: the entry check refuses it"},
         {"MB(S2)", "line59050", "100"}});
  const std::vector<Found> rows = reviewFor("A claim at line");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "S2/line35500");
  EXPECT_EQ(rows[0].kind, "Error");
  EXPECT_EQ(rows[1].form + "/" + rows[1].field, "MB(S2)/line59020");
  EXPECT_EQ(rows[1].kind, "Review");
}

TEST_F(SchedulesTest, TheDisabilityAmountOfTheSpouseNeedsTheT2201Answer) {
  given({{"S2", "line35700", "800", 0, "as a file may hold it: the entry check refuses it"}});
  EXPECT_EQ(targets("You claimed line 35700 on S2.\n"), (Targets{"APPENDIX/spouseT2201#0"}));
  EXPECT_TRUE(enter("APPENDIX", "noSpouseT2201", "X"));
  EXPECT_TRUE(targets("You claimed line 35700 on S2.\n").empty());
  EXPECT_EQ(targets("You can't claim line 35700 on S2").size(), 1u);
  const char* might = "You might be able to claim line 35700 on S2.";
  EXPECT_TRUE(enter("APPENDIX", "noSpouseT2201", ""));
  EXPECT_TRUE(enter("S2", "line35700", ""));
  EXPECT_TRUE(enter("T1", "line31600", "8000", 0, 1));
  EXPECT_TRUE(targets(might).empty());
  engine().taxpayerNumber = 2;
  EXPECT_EQ(targets(might), (Targets{"APPENDIX/spouseT2201#0"}));
}

TEST_F(SchedulesTest, PrincipalResidenceDesignations) {
  struct Case {
    const char* box;
    int designated;
    Targets items;
  } cases[] = {
      {"box3", 1, {"S3/box3#0"}}, {"box3", 2, {}}, {"box1", 2, {"S3/box1#0"}},
      {"box1", 0, {"S3/box1#0"}}, {"", 1, {"S3/box1#0"}}, {"box2", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.designated));
    for (const char* b : {"box1", "box2", "box3"})
      EXPECT_TRUE(enter("S3", b, std::string(b) == c.box ? "X" : ""));
    given({{"T2091(IND)", "line9956", "", 1}});
    for (int copy = 0; copy < 2; ++copy)
      EXPECT_TRUE(enter("T2091(IND)", "line9956", copy < c.designated ? "1000" : "", copy));
    EXPECT_EQ(targets("An entry at line 17900") .size() + targets("If the entry at field 17900").size(),
              c.items.size());
    std::vector<std::string> all = targets("An entry at line 17900");
    for (const std::string& t : targets("If the entry at field 17900")) all.push_back(t);
    EXPECT_EQ(all, c.items);
  }
}

TEST_F(SchedulesTest, DonationsAndTuitionTransferLimits) {
  given({{"S9", "line34210", "100"}, {"S9", "line15", "100"}});
  EXPECT_TRUE(targets("Line 34210 of S9").empty());
  EXPECT_TRUE(enter("S9", "line34210", "100.01"));
  EXPECT_EQ(targets("Line 34210 of S9"), (Targets{"S9/line34210#0"}));

  given({{"S11", "line32700", "500", 0, "as a file may hold it: the entry check refuses it"}});
  province("AB");
  const auto rows = reviewFor("You entered line 32700");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "AB(S11)/line59200");
  EXPECT_EQ(rows[0].message.substr(rows[0].message.size() - 9), "person.\n\n");
  for (const char* code : {"ON", "SK", "QC"}) {
    province(code);
    EXPECT_TRUE(reviewFor("You entered line 32700").empty()) << code;
  }
}

// A married student's transfer left as it comes goes to the spouse: named
// when the spouse's return in the same file takes none of it, federal or
// provincial, and not when a parent or grandparent is designated.
TEST_F(SchedulesTest, ATuitionTransferTheSpousesReturnTakesNoneOfIsNamed) {
  const char* federal = "You transferred 5,000 of your federal tuition amount on line 32700 of S11";
  const char* provincial = "You transferred 2,000 of your provincial tuition amounts on line 59200 of NS(S11)";
  province("NS");
  province("NS", 1);
  given({{"S11", "line32700", "5000", 0, "as a file may hold it: the entry check refuses it"},
         {"NS(S11)", "line59200", "2000", 0, "as a file may hold it: the entry check refuses it"}});
  const char* fromStudent = "as the couple's schedule works it out from the student's return";
  given({{"S2", "line36000", "5000", 0, fromStudent},
         {"T1", "line32600", "0"},
         {"NS(S2)", "line59090", "2000", 0, fromStudent},
         {"NS428", "line58640", "0"}},
        1);
  // A single return: the spouse's schedules are entered, nothing to compare.
  EXPECT_TRUE(reviewFor("You transferred").empty());
  engine().taxpayerNumber = 2;
  const auto rows = reviewFor(federal);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "S11/line32700");
  EXPECT_EQ(rows[0].kind, "Review");
  EXPECT_EQ(rows[0].message,
            "You transferred 5,000 of your federal tuition amount on line 32700 of S11 to your spouse or common-law "
            "partner, but your spouse's return takes none of it (line 36000 of S2, line 32600 of T1). The amount is "
            "no longer carried forward on your return.\nEnter on line 32700 only what your spouse can claim; if a "
            "parent or grandparent claims it, tick the box beside line 32700.");
  EXPECT_EQ(targets(provincial), (Targets{"NS(S11)/line59200#0"}));
  // Claimed by the spouse, nothing is lost.
  given({{"T1", "line32600", "5000"}, {"NS428", "line58640", "2000"}}, 1);
  EXPECT_TRUE(reviewFor("You transferred").empty());
  // Nothing arrives: a schedule 2 that reads the box otherwise.
  given({{"S2", "line36000", "0", 0, fromStudent}, {"NS(S2)", "line59090", "0", 0, fromStudent}}, 1);
  EXPECT_EQ(targets(federal), (Targets{"S11/line32700#0"}));
  EXPECT_EQ(targets(provincial), (Targets{"NS(S11)/line59200#0"}));
  // Designated to a parent or grandparent, both go to a return the file
  // does not hold.
  EXPECT_TRUE(enter("S11", "line32700_1", "X"));
  EXPECT_TRUE(enter("NS(S11)", "line59200_1", "X"));
  EXPECT_TRUE(reviewFor("You transferred").empty());
}

// The federal and provincial transfers go to one person: a married
// student's boxes that differ send them to two.
TEST_F(SchedulesTest, TheTwoTuitionBoxesOfAMarriedStudentAgree) {
  const char* differ = "The box beside line 32700 of S11 and the box beside line 59200 of MB(S11) differ";
  province("MB");
  given({{"S11", "line32700", "5000", 0, "as a file may hold it: the entry check refuses it"},
         {"MB(S11)", "line59200", "2000", 0, "as a file may hold it: the entry check refuses it"},
         {"S11", "line32700_1", "X"}});
  // Unmarried, both go to a parent or grandparent whatever the boxes say.
  EXPECT_TRUE(reviewFor(differ).empty());
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_EQ(targets(differ), (Targets{"S11/line32700_1#0"}));
  EXPECT_TRUE(enter("MB(S11)", "line59200_1", "X"));
  EXPECT_TRUE(reviewFor(differ).empty());
  EXPECT_TRUE(enter("S11", "line32700_1", ""));
  EXPECT_EQ(targets(differ), (Targets{"S11/line32700_1#0"}));
  // Only one transfer: nothing to agree with.
  given({{"MB(S11)", "line59200", "0"}});
  EXPECT_TRUE(reviewFor(differ).empty());
}

// DONATION's box "Transfer to spouse or common-law partner" moves nothing:
// ticked with no amount on the transfer lines, the review says the gifts
// stay and where to move them, pointing at the first line with something
// to transfer.
TEST_F(SchedulesTest, ADonationsBoxForTheSpouseThatMovesNothingIsNamed) {
  const char* stays = "You ticked \"Transfer to spouse or common-law partner\" on form DONATION";
  const char* worked = "as the worksheet works it out from its receipts";
  given({{"DONATION", "toSpouse", "X"}, {"DONATION", "transfer1_available", "1200", 0, worked}});
  const auto rows = reviewFor(stays);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "DONATION/transferTo1");
  EXPECT_EQ(rows[0].kind, "Review");
  EXPECT_EQ(rows[0].message,
            "You ticked \"Transfer to spouse or common-law partner\" on form DONATION, but the box moves nothing: "
            "your donations and gifts stay on this return and are claimed here.\nTo have your spouse or "
            "common-law partner claim them, enter the amounts to transfer on form DONATION: \"Canadian donations "
            "transferred to the spouse\", \"U.S. donations transferred to the spouse\" or \"Cultural and "
            "ecological gifts transferred to the spouse\" (at most what may be transferred).");
  // Moved by its line, the box and the transfer agree.
  EXPECT_TRUE(enter("DONATION", "transferTo1", "1200"));
  EXPECT_TRUE(reviewFor(stays).empty());
  EXPECT_TRUE(enter("DONATION", "transferTo1", ""));
  // Only U.S. donations, or only cultural gifts, to transfer.
  given({{"DONATION", "transfer1_available", "0", 0, worked}, {"DONATION", "transfer1_available_1", "300", 0, worked}});
  EXPECT_EQ(targets(stays), (Targets{"DONATION/transferTo1_1#0"}));
  given({{"DONATION", "transfer1_available_1", "0", 0, worked}, {"DONATION", "transfer2_available", "500", 0, worked}});
  EXPECT_EQ(targets(stays), (Targets{"DONATION/transferTo2#0"}));
  // Nothing to transfer, or the box left empty: nothing to say.
  given({{"DONATION", "transfer2_available", "0", 0, worked}});
  EXPECT_TRUE(reviewFor(stays).empty());
  given({{"DONATION", "transfer1_available", "1200", 0, worked}, {"DONATION", "toSpouse", ""}});
  EXPECT_TRUE(reviewFor(stays).empty());
}

TEST_F(SchedulesTest, ScheduleFourteenOfTheProvincesThatHaveIt) {
  // Line 60100 starts claimed; here it was taken away.
  given({{"S14", "line60100", ""}, {"S14", "line60104_no", "X"}, {"S14", "line60101", "100"}});
  province("BC");
  EXPECT_TRUE(targets("To claim line").empty());
  province("AB");
  EXPECT_EQ(targets("To claim line 60104 of Schedule 14"), (Targets{"S14/line60100#0"}));
  EXPECT_EQ(targets("To claim line 60101 of Schedule 14, you need to be married"), (Targets{"S14/line60101#0"}));
}

}  // namespace
}  // namespace ledger::testing
