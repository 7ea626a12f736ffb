// The fiscal period of every statement that the return uses.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using Targets = std::vector<std::string>;

class FiscalPeriodTest : public ReviewTest {
 protected:
  void period(const char* form, int copy, const char* from, const char* to, const char* stem = "fiscal_") {
    const std::string s = stem;
    const std::string a = s == "fiscal_start_" ? "fiscal_start_" : s == "" ? "from_" : "fiscal_from_";
    const std::string b = s == "fiscal_start_" ? "fiscal_end_" : s == "" ? "to_" : "fiscal_to_";
    const auto put = [&](const std::string& prefix, const char* date) {
      const std::string d = date;
      // The day of the case before goes first, so that no year or month
      // entered makes a date with it that no calendar has.
      if (findField(prefix + "day", form, std::to_string(copy), "0")) set(form, prefix + "day", "", copy);
      given({{form, (prefix + "year").c_str(), d.substr(0, 4).c_str(), copy}});
      EXPECT_TRUE(enter(form, prefix + "month", d.substr(5, 2), copy));
      // A case's day 00, or a day its month does not have, is one no page
      // takes: a file may hold it.
      set(form, prefix + "day", d.substr(8, 2), copy);
    };
    put(a, from);
    put(b, to);
  }
  std::vector<Found> items() {
    std::vector<Found> out;
    for (const Found& f : review())
      if (f.message.rfind("The fiscal period", 0) == 0 || f.message.rfind("The total number of months", 0) == 0)
        out.push_back(f);
    return out;
  }
  Targets kinds() {
    Targets out;
    for (const Found& f : items()) out.push_back(f.message.substr(0, 30) + "|" + f.field + "#" + std::to_string(f.copy));
    return out;
  }
};

TEST_F(FiscalPeriodTest, PeriodsByTheirDates) {
  // The first 30 characters of each message.
  const std::string start = "The fiscal period start date o", order = "The fiscal period start date c";
  const std::string startYear = "The fiscal period start year c", endYear = "The fiscal period end year can";
  const std::string months = "The total number of months of ";
  struct Case {
    const char *from, *to;
    Targets expected;
  } cases[] = {
      {"2019-01-01", "2019-12-31", {}},
      {"2018-03-01", "2019-02-28", {}},
      {"2018-03-15", "2019-03-14", {months + "|fiscal_to_year#0"}},
      {"2018-12-01", "2020-01-31", {}},
      {"2019-12-31", "2019-12-31", {order + "|fiscal_from_year#0"}},
      {"2017-06-01", "2018-05-31", {startYear + "|fiscal_from_year#0", endYear + "|fiscal_to_year#0"}},
      {"2019-02-30", "2025-12-31", {start + "|fiscal_from_year#0"}},
      {"2019-04-00", "2019-03-31", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    period("T2125", 0, c.from, c.to);
    EXPECT_EQ(kinds(), c.expected);
  }
  period("T2125", 0, "2019-02-30", "2019-12-31");
  EXPECT_EQ(items().at(0).message,
            "The fiscal period start date on form T2125 (1): There is no February 30, 2019: February "
            "2019 has 28 days.");
  period("T2125", 0, "2019-01-01", "2019-04-31");
  EXPECT_EQ(items().at(0).message,
            "The fiscal period end date on form T2125 (1): There is no April 31, 2019: April has 30 "
            "days.");
  period("T2125", 0, "2017-06-01", "2018-05-31");
  const auto rows = items();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].message, "The fiscal period start year can only be 2018 or 2019 on form T2125 (1)");
  EXPECT_EQ(rows[1].message, "The fiscal period end year can only be 2019 or 2020 on form T2125 (1)");
}

TEST_F(FiscalPeriodTest, AWrongDateEndsTheCheck) {
  period("T2125", 0, "2019-02-30", "2019-12-31");
  period("T2125", 1, "2019-01-01", "2025-12-31");
  EXPECT_EQ(kinds().size(), 1u);
  period("T2125", 0, "2019-01-01", "2019-12-31");
  EXPECT_EQ(items().at(0).message, "The fiscal period end year can only be 2019 or 2020 on form T2125 (2)");
  EXPECT_EQ(items().at(0).copy, 1);
}

TEST_F(FiscalPeriodTest, EachFormByItsOwnDateFields) {
  period("T776", 0, "2017-01-01", "2019-12-31", "");
  period("T5013", 0, "2019-01-01", "2021-12-31", "fiscal_start_");
  // Registry order: T5013 is registered before T776. T5013 ends in 2021 and
  // runs January to December over three years; T776 starts in 2017.
  EXPECT_EQ(targets("The fiscal period"), (Targets{"T5013/fiscal_end_year#0", "T776/from_year#0"}));
  EXPECT_EQ(targets("The total number of months"), (Targets{"T5013/fiscal_end_year#0", "T776/to_year#0"}));
  // A form not in use is not examined.
  formlist& list = *engine().current().formList;
  list.setFormUsed(list.indexOf("T776"), false);
  EXPECT_EQ(items().size(), 2u);
  // The table lives only while the check runs.
  EXPECT_EQ(thisWorkBook().EPSPeriodFormCount, 0);
}

// The statement record a filing carries holds the fiscal period: a
// statement with amounts and no period was passed with only the part 3A/3B
// question, the missing period never named.
TEST_F(FiscalPeriodTest, AStatementWithAmountsAndNoFiscalPeriodIsNamed) {
  const auto missing = [&] {
    Targets out;
    for (const Found& f : review())
      if (f.message.rfind("You entered amounts on form", 0) == 0)
        out.push_back(f.kind + " " + f.form + "/" + f.field + "#" + std::to_string(f.copy));
    return out;
  };
  // Expenses alone, no income, no period.
  given({{"T2125", "line8810", "1,500.00"}, {"T2125", "line9270", "700.00"}});
  EXPECT_EQ(missing(), (Targets{"Error T2125/fiscal_from_year#0"}));
  EXPECT_EQ(reviewFor("You entered amounts on form T2125 (1)").at(0).message,
            "You entered amounts on form T2125 (1) but did not enter its fiscal period: the dates it starts and "
            "ends.");
  // The start given, the end still missing; then the whole period.
  period("T2125", 0, "2019-01-01", "2019-12-31");
  set("T2125", "fiscal_to_year", "");
  EXPECT_EQ(missing(), (Targets{"Error T2125/fiscal_to_year#0"}));
  EXPECT_TRUE(enter("T2125", "fiscal_to_year", "2019"));
  EXPECT_TRUE(missing().empty());

  // A rental, farming and fishing statement the same way, each copy by its
  // own number; a copy without amounts, and a partnership's T5013, are not
  // statements to name.
  given({{"T776", "line8521", "250.00", 1}, {"T2042", "line9760", "400.00"}, {"T2121", "line9270", "90.00"},
         {"T5013", "box108", "100.00"}});
  EXPECT_EQ(missing(), (Targets{"Error T776/from_year#1", "Error T2121/fiscal_from_year#0",
                                "Error T2042/fiscal_from_year#0"}));
  period("T776", 1, "2019-01-01", "2019-12-31", "");
  period("T2042", 0, "2019-01-01", "2019-12-31");
  period("T2121", 0, "2019-01-01", "2019-12-31");
  EXPECT_TRUE(missing().empty());
}

}  // namespace
}  // namespace ledger::testing
