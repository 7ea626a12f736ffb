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
      given({{form, (prefix + "year").c_str(), d.substr(0, 4).c_str(), copy}});
      EXPECT_TRUE(enter(form, prefix + "month", d.substr(5, 2), copy));
      set(form, prefix + "day", d.substr(8, 2), copy);  // a case's day 00 is one no page takes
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
  const std::string start = "The fiscal period start date h", order = "The fiscal period start date c";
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

}  // namespace
}  // namespace ledger::testing
