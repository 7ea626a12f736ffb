// Last year's closing balances become this year's opening balances: the
// carry-forward amounts, the loss rows by year, the unclaimed donations, and
// last year's totals in column 4 of the summary.

#include <cstddef>
#include <initializer_list>
#include <string>

#include "engine/model/FormBase.h"
#include "forms/federal/LossRates.h"
#include "storage/CarryForward.h"
#include "storage/LastYearFile.h"

namespace ledger {

namespace {

// This year's field, last year's field of form "CARRY" that holds the amount
// left for the next year.
struct CarryPair {
  const char* thisYear;
  const char* lastYear;
};
const CarryPair kCarry[] = {
    {"RRSP1", "RRSP3"},
    {"moving1", "moving3"},
    {"GST1", "GST3"},
    {"federalTuition1", "federalTuition3"},
    {"provincialTuition1", "provincialTuition3"},
    {"CNIL1", "CNIL2"},
    {"CNIL3", "CNIL4"},
    {"IR", "IR"},
    {"AMT1", "AMT3"},
};

// Last year's new loss of each kind on "T1A", which becomes the newest row.
struct LossKind {
  const char* prefix;
  int rows;
  const char* fromT1A;
};
const LossKind kLosses[] = {
    {"restrictFarm", 10, "sectionV_result"},
    {"farm", 10, "sectionII_result"},
    {"nonCapital", 10, "sectionI_result"},
    {"capital", 5, "sectionIII_result"},
    {"personal", 7, "sectionIV_result"},
};

// A column-4 field of the summary and the lines of last year's return that
// add up to it (form "T1" unless another is named).
struct SumRow {
  const char* field;
  std::initializer_list<const char*> lines;
  const char* form = "T1";
};
const SumRow kSum[] = {
    {"employment_income4", {"line101", "line104"}},
    {"pension_income4", {"line113", "line114", "line115", "line116"}},
    {"EI4", {"line119"}},
    {"investment_income4", {"line120", "line121"}},
    {"partner_income4", {"line122"}},
    {"rental_income4", {"line126"}},
    {"capital_gain4", {"line127"}},
    {"support_payment4", {"line128"}},
    {"RRSP_income4", {"line129"}},
    {"other_income4", {"line117", "line130", "line125"}},
    {"selfEmployment_income4", {"line135", "line137", "line139", "line141", "line143"}},
    {"social_assistance4", {"line147"}},
    {"total_income4", {"line150"}},
    {"RPP_deduction4", {"line207", "line208", "line210"}},
    {"union4", {"line212"}},
    {"child_care4", {"line214"}},
    {"disability_support4", {"line215"}},
    {"ABIL4", {"line217"}},
    {"moving4", {"line219"}},
    {"supportPayment4", {"line220"}},
    {"carrying_charge4", {"line221"}},
    {"selfEmploy_CPP4", {"line222", "line223"}},
    {"EDE4", {"line224"}},
    {"employment_expenses4", {"line229"}},
    {"clergy_residence4", {"line231"}},
    {"social_benefits4", {"line235"}},
    {"net_income4", {"line236"}},
    {"security_options4", {"line249"}},
    {"other_year_losses4", {"line251", "line252", "line253"}},
    {"capital_gains_deduction4", {"line254"}},
    {"northern_residents4", {"line255"}},
    {"other_deductions4", {"line213", "line232", "line244", "line250", "line256"}},
    {"taxable_income4", {"line260"}},
    {"federal_credits4", {"line350"}, "S1"},
    {"provincial_credits4", {"line6150"}, nullptr},  // last year's province's 428 form
    {"federal_tax4", {"line420"}},
    {"selfEmployment_CPP4", {"line421"}},
    {"socialBenefits_repayment4", {"line422"}},
    {"provincial_tax4", {"line428"}},
    {"total_payable4", {"line435"}},
    {"tax_deducted4", {"line437"}},
    {"cppEI_overpayment4", {"line448", "line450"}},
    {"medial_supplement4", {"line452"}},
    {"other_credits4", {"line441", "line449", "line453", "line454", "line456", "line457"}},
    {"instalments4", {"line476"}},
    {"provincal_credits4", {"line479"}},
    {"total_credits4", {"line482"}},
    {"balance4", {"line484_485"}},
};

// Net capital losses of the older rows were kept at the inclusion rate of
// their years; this year's form holds them at their original amounts.
double capitalRowFactor(int row, double inclusionRate) {
  switch (row) {
    case 2: return 1 / 0.75;
    case 3: return 1 / 0.6666666666666666;
    case 4: return inclusionRate != 0 ? inclusionRate * 2 / 100 : 0;
    default: return 1;
  }
}

}  // namespace

void CarryForward::setCARRYValues() {
  for (const CarryPair& p : kCarry) put("CARRY", p.thisYear, text(p.lastYear, "CARRY"));
}

void CarryForward::setLOSSValues() {
  setLPLvalues();
  for (const LossKind& kind : kLosses) {
    const double newestCapital = setCommonValues(kind.prefix, kind.rows);
    const std::string prefix = kind.prefix;
    if (prefix == "capital") {
      // The newest row is what remains of last year's newest row plus last
      // year's new loss, never this year's field plus the loss again: a
      // second run gives the same row.
      putAmount("LOSS", "capital_amount5_1", amount(kind.fromT1A, "T1A") + newestCapital);
    } else {
      put("LOSS", prefix + "_amount" + std::to_string(kind.rows), text(kind.fromT1A, "T1A"));
    }
  }
}

void CarryForward::setLPLvalues() {
  double used = amount("limit_thisyear", "LOSS");
  const double older = amount("limit_amount8687", "LOSS");
  if (used > older) {
    used -= older;
  } else {
    putAmount("LOSS", "limit_amount8687", older - used);
    used = 0;
  }
  const double newer = amount("limit_amount1", "LOSS");
  if (used <= newer) putAmount("LOSS", "limit_amount1", newer - used);
}

double CarryForward::setCommonValues(const std::string& prefix, int rows) {
  double used = amount(prefix + "_thisyear", "LOSS");
  double newest = 0;
  double inclusionRate = 0;
  if (prefix == "capital") {
    // Last year's file may hold no year-2000 rate; that row's balance is
    // then converted at the highest rate of that year, as this year's LOSS
    // converts it back, rather than dropped. An entered 0 stays 0.
    std::string rate = text("IR", "CARRY");
    std::erase(rate, '%');
    inclusionRate = rate.empty() ? kYear2000HighestRate * 100 : cDbl(rate);
  }
  for (int i = 1; i <= rows; ++i) {
    double a = amount(prefix + "_amount" + std::to_string(i), "LOSS");
    if (used > a) {
      used -= a;  // the row is used up
      continue;
    }
    a -= used;
    used = 0;
    if (prefix != "capital") {
      // Each row moves one year older; what is left of the oldest expires.
      if (i > 1) putAmount("LOSS", prefix + "_amount" + std::to_string(i - 1), a);
      continue;
    }
    const double converted = a * capitalRowFactor(i, inclusionRate);
    if (i == rows)
      newest = converted;  // written together with last year's new loss
    else
      putAmount("LOSS", "capital_amount" + std::to_string(i) + "_1", converted);
  }
  return newest;
}

void CarryForward::setDonationValues() {
  // The carry-forward left is shared among the years from the newest back.
  double rest = cDbl(text("chart04_carry", "DONATION"));
  double restUS = cDbl(text("chart04_carry_1", "DONATION")) + cDbl(text("US_donation_carry", "DONATION"));
  double canadian[5], us[5];
  for (int k = 0; k < 4; ++k) {
    const std::string row = "chart03_amount" + std::to_string(k + 2);
    canadian[k] = cDbl(text(row, "DONATION"));
    us[k] = cDbl(text(row + "_1", "DONATION"));
  }
  canadian[4] = cDbl(text("chart01_total", "DONATION"));
  us[4] = cDbl(text("chart01_total_1", "DONATION"));
  auto share = [](double& left, double& row) {
    if (left >= row) {
      left -= row;
    } else {
      row = left;
      left = 0;
    }
  };
  for (int k = 4; k >= 0; --k) {
    share(rest, canadian[k]);
    share(restUS, us[k]);
  }
  for (int k = 0; k < 5; ++k) {
    const std::string row = "chart03_amount" + std::to_string(k + 1);
    putAmount("DONATION", row, canadian[k]);
    putAmount("DONATION", row + "_1", us[k]);
  }
}

void CarryForward::setSUMValues() {
  const std::string province = text("dec31_province", "ID");
  for (const SumRow& row : kSum) {
    std::string form = row.form ? row.form : "";
    if (!row.form) {
      if (province.empty() || province == "QC") continue;
      form = province + "428";
    }
    double total = 0;
    for (const char* line : row.lines) total += amount(line, form);
    putAmount("SUM", row.field, total);
  }
}

}  // namespace ledger
