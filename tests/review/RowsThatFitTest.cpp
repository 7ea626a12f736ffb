// A Review row the filer leaves unticked keeps the 2D barcode off the printed
// return, so a row shows only on a return its words fit. These rows once
// showed where they did not: the instalment question on a balance owing, the
// spouse's UCCB on a return that has none, and a landlord told to claim CCA
// on the minimum tax form.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

struct Case {
  const char* start;  // the row's message begins so
  std::vector<Input> inputs;
  bool fits;  // the row's words fit the return the inputs make
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "\"" << c.start << "\" " << (c.fits ? "fits" : "does not fit");
  for (const Input& in : c.inputs) *os << " " << in.form << "+" << in.field << "=" << in.value;
}

class RowsThatFitTest : public ReviewTest, public ::testing::WithParamInterface<Case> {};

const char* const kInstalment = "Instalments are periodic income tax payments";
const char* const kSpouseUCCB = "Your marital status is married or living common-law, or you designate marital status "
                                "change on form APPENDIX. But you don't enter Universal Child Care Benefit (UCCB) "
                                "claimed";
const char* const kSpouseRepayment = "Your marital status is married or living common-law, or you designate marital "
                                     "status change on form APPENDIX. But you don't enter Universal Child Care "
                                     "Benefit (UCCB) repayment";
const char* const kRental = "You claimed line 12600, rental income.";

TEST_P(RowsThatFitTest, ARowShowsOnAReturnItsWordsFitAndOnNoOther) {
  const Case& c = GetParam();
  for (const Input& in : c.inputs) given({in});
  EXPECT_EQ(reviewFor(c.start).size(), c.fits ? 1u : 0u) << c.start;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowsThatFitTest,
    ::testing::Values(
        // A refund to transfer; a balance owing, or neither, has none.
        Case{kInstalment, {{"T1", "line48400", "350"}}, true},
        Case{kInstalment, {{"T1", "line48400", "0.01"}}, true},
        Case{kInstalment, {{"T1", "line48500", "350"}}, false},
        Case{kInstalment, {{"T1", "line10100", "20000"}}, false},
        // The spouse's UCCB asked of a filer who reports UCCB or its
        // repayment, never of one whose return has neither.
        Case{kSpouseUCCB, {{"ID", "married", "X"}, {"T1", "line11700", "300"}}, true},
        Case{kSpouseRepayment, {{"ID", "married", "X"}, {"T1", "line11700", "300"}}, true},
        Case{kSpouseUCCB, {{"ID", "common_law", "X"}, {"T1", "line21300", "120"}}, true},
        Case{kSpouseRepayment,
             {{"ID", "single", "X"}, {"APPENDIX", "marriageChange", "X"}, {"T1", "line21300", "120"}},
             true},
        Case{kSpouseUCCB, {{"ID", "married", "X"}, {"T1", "line10100", "40000"}}, false},
        Case{kSpouseRepayment, {{"ID", "married", "X"}, {"T1", "line10100", "40000"}}, false},
        Case{kSpouseUCCB, {{"ID", "single", "X"}, {"APPENDIX", "marriageChange", "X"}}, false},
        // A landlord, by the net or the gross rental income; no rental, no row.
        Case{kRental, {{"T1", "line12600", "9000"}}, true},
        Case{kRental, {{"T1", "line12599", "14000"}}, true},
        Case{kRental, {{"T1", "line10100", "9000"}}, false}));

// The minimum tax form adds back a loss that CCA and carrying charges create
// on rental property; the allowance itself is claimed on T776.
TEST_F(ReviewTest, TheRentalRowAsksAboutTheMinimumTaxAddBackNotAClaim) {
  given({{"T1", "line12599", "14000"}, {"T1", "line12600", "2500"}});
  EXPECT_EQ(reviewFor(kRental),
            (std::vector<Found>{{"Review",
                                 "You claimed line 12600, rental income.\nConfirm that you have no capital cost "
                                 "allowance (CCA) and carrying charges on rental and leasing property that create or "
                                 "increase a loss (Field 67830 on form T691).",
                                 "T691", "line67830", 0}}));
}

}  // namespace
}  // namespace ledger::testing
