// Form T1139 under a T2125 copy: the income of a fiscal period not ending on
// December 31 prorated by calendar days (the stub period to December 31, a
// new period ending next year, or the period to the date of death) and
// carried back into the statement's line 13500. Net income 36,500 in each
// case, so that the amounts are whole days' worth of 100.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Dates.h"
#include "engine/model/Messages.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

struct Period {
  const char* name;
  const char* from, *to;  // "2018-10-01"; an empty part is left out
  const char* died;       // "" for none
  const char* newPeriodIncome;
  double currC, currD, nextC, nextD, deathC, lineD, lineE, lineL, line13500;
};

class T1139 : public BusinessTest, public ::testing::WithParamInterface<Period> {
 protected:
  void date(const std::string& form, const std::string& stem, const std::string& ymd) {
    const std::string parts[] = {ymd.substr(0, 4), ymd.substr(5, 2), ymd.substr(8, 2)};
    const char* names[] = {"_year", "_month", "_day"};
    for (int i = 0; i < 3; ++i) {
      if (parts[i] == "00") continue;
      // A day its month does not have is refused at entry; a file may still
      // hold one, and the statement must not take it for another day.
      if (i == 2 && !isDate(std::stoi(parts[0]), std::stoi(parts[1]), std::stoi(parts[2])))
        set(form, stem + names[i], parts[i]);
      else
        ASSERT_TRUE(enter(form, stem + names[i], parts[i])) << stem << names[i];
    }
  }
};

TEST_P(T1139, ReconciledIncomeReachesTheReturn) {
  const Period& p = GetParam();
  t2125("part1", "X");
  t2125("line_A", "36500");
  date("T2125", "fiscal_from", p.from);
  date("T2125", "fiscal_to", p.to);
  if (*p.died) date("ID", "deceased", p.died);
  t2125("reconciliation", "X");
  EXPECT_EQ(lastAlert(), "Child form T1139 is added.");
  if (*p.newPeriodIncome) { ASSERT_TRUE(enter("T1139", "next_lineA", p.newPeriodIncome)); }
  const auto t1139 = [this](const char* f) { return num(f, "T1139"); };
  EXPECT_DOUBLE_EQ(t1139("curr_lineC"), p.currC);
  EXPECT_DOUBLE_EQ(t1139("curr_lineD"), p.currD);
  EXPECT_DOUBLE_EQ(t1139("next_lineC"), p.nextC);
  EXPECT_DOUBLE_EQ(t1139("next_lineD"), p.nextD);
  EXPECT_DOUBLE_EQ(t1139("death_lineC"), p.deathC);
  EXPECT_NEAR(t1139("business_lineD"), p.lineD, 1e-6);
  EXPECT_NEAR(t1139("business_lineE"), p.lineE, 1e-6);
  EXPECT_NEAR(t1139("business_lineL"), p.lineL, 1e-6);
  EXPECT_NEAR(line("T1139_lineG"), p.lineE, 1e-6);
  EXPECT_NEAR(line("T1139_lineL"), p.lineL, 1e-6);
  EXPECT_NEAR(line("line13500"), p.line13500, 1e-6);
  EXPECT_NEAR(t1("line13500"), p.line13500, 1e-6);
  EXPECT_EQ(printNum("T1139"), p.lineE != 0 || p.lineL != 0 ? 0 : -1);

  // Without the reconciliation the statement's own net income is back.
  t2125("reconciliation", "");
  EXPECT_EQ(lastAlert(), "Child form T1139 is deleted.");
  EXPECT_DOUBLE_EQ(line("T1139_lineG"), 0);
  EXPECT_DOUBLE_EQ(line("T1139_lineL"), 0);
  EXPECT_DOUBLE_EQ(line("line13500"), 36500);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1139,
    ::testing::Values(
        // 92 of 365 days: 9,200.
        Period{"period_ending_september_30", "2018-10-01", "2019-09-30", "", "", 92, 365, 0, 0, 0, 9200, 45700, 0,
               45700},
        // A new period: 275 of its 366 days in 2019, of 36,600.
        Period{"new_period", "2019-04-01", "2020-03-31", "", "36600", 0, 0, 275, 366, 0, 27500, 64000, 0, 64000},
        // Died on June 30: 91 days after the period end, of 365.
        Period{"death_after_the_period", "2018-04-01", "2019-03-31", "2019-06-30", "", 275, 365, 0, 0, 91, 9100, 45600,
               0, 45600},
        // Died on the period end: the stub period to December 31 instead.
        Period{"death_on_the_period_end", "2018-04-01", "2019-03-31", "2019-03-31", "", 275, 365, 0, 0, 0, 27500,
               64000, 0, 64000},
        // December 31: the income is line L's.
        Period{"december_31", "2019-01-01", "2019-12-31", "", "", 0, 365, 0, 0, 0, 0, 0, 36500, 36500},
        Period{"start_day_not_entered", "2018-10-00", "2019-09-30", "", "", 92, 0, 0, 0, 0, 0, 36500, 0, 36500},
        // April 31 is no day: the period counts as incomplete, not as May 1.
        Period{"impossible_end_date", "2018-05-01", "2019-04-31", "", "", 0, 0, 0, 0, 0, 0, 36500, 0, 36500}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
