// Last year's closing balances become this year's opening balances: the
// carry-forward amounts, the loss rows by year, the unclaimed donations, and
// last year's totals in column 4 of the summary.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/federal/LossRates.h"
#include "storage/CarryForward.h"
#include "storage/LastYearFile.h"
#include "storage/TaxFileFormat.h"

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

// Non-capital, farm and restricted farm losses of years ending after 2005
// carry forward twenty years (ITA 111(1)(a), (c), (d)): more years than the
// form has rows, so what the oldest row still holds has not run out. Listed
// personal property losses carry forward seven years, one a row.
bool outlivesRows(const std::string& prefix) { return prefix != "personal"; }

// The rows of a kind of loss other than net capital losses, oldest first:
// the non-capital section's three further rows for older years come before
// its year rows. Each year a row's balance moves to the row before it.
std::vector<std::string> lossRows(const std::string& prefix, int rows) {
  std::vector<std::string> out;
  if (prefix == "nonCapital")
    for (int i = 1; i <= 3; ++i) out.push_back(prefix + "_amount0" + std::to_string(i));
  for (int i = 1; i <= rows; ++i) out.push_back(prefix + "_amount" + std::to_string(i));
  return out;
}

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
// their years; this year's form holds them at their original amounts. Row 4
// is the year 2000's, at the rate (a fraction) this year's form converts it
// back with.
double capitalRowFactor(int row, double year2000Rate) {
  switch (row) {
    case 2: return 1 / 0.75;
    case 3: return 1 / 0.6666666666666666;
    case 4: return year2000Rate * 2;
    default: return 1;
  }
}

std::string amountText(double amount) { return format("%.2f", amount); }

bool blankText(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// What is left of a row of `balance` once the claim still to charge, `used`,
// takes what it can of it; `used` keeps the rest of the claim.
double leftOf(double balance, double& used) {
  const double charged = std::min(balance, used);
  used -= charged;
  return balance - charged;
}

}  // namespace

void CarryForward::setCARRYValues() {
  for (const CarryPair& p : kCarry) {
    const From from{p.lastYear, "CARRY"};
    if (std::string(p.thisYear) != "IR") {
      carryAmount("CARRY", p.thisYear, from);
      continue;
    }
    const std::optional<std::string> carried = carriedText(p.lastYear, "CARRY");
    if (!carried) continue;
    // The year 2000 rate is a blend of that year's rates, so no rate
    // outside them stands (0 stands too: nothing of that year converts).
    const std::optional<double> rate = number(*carried, p.lastYear, "CARRY", kPercent);
    if (!rate) continue;
    if (*rate != 0 && !year2000RateStands(*rate / 100)) {
      notes_.push_back("Field IR of last year's form CARRY: " + readableName(*carried) +
                       " is no inclusion rate of the year 2000 (50% to 75%); it was not carried forward.");
      continue;
    }
    put("CARRY", p.thisYear, *carried, from);
  }
}

std::optional<double> CarryForward::claim(const std::string& field) {
  const std::optional<double> claimed = amount(field, "LOSS", true);
  if (!claimed || *claimed >= 0) return claimed;
  notes_.push_back("Field " + field + " of last year's form LOSS: a claim is never negative; " +
                   amountText(*claimed) + " was taken as 0.");
  return 0.0;
}

std::optional<double> CarryForward::rowBalance(const std::string& row) {
  // Each of the three is read (and named when it cannot be), so a row that
  // cannot be read says why.
  const std::optional<double> whole = amount(row, "LOSS");
  const std::optional<double> less1 = amount(row + "_1", "LOSS");
  const std::optional<double> less2 = amount(row + "_2", "LOSS");
  if (!whole) return std::nullopt;
  if (!less1 || !less2) {
    if (*whole > 0)
      notes_.push_back("Field " + row + " of last year's form LOSS: its balance was not carried forward, as what "
                       "was taken off it cannot be read.");
    return std::nullopt;
  }
  const double balance = *whole - *less1 - *less2;
  if (balance >= 0) return balance;
  notes_.push_back("Field " + row + " of last year's form LOSS: the amounts taken off it (" + row + "_1 and " + row +
                   "_2, " + shownMoney(*less1 + *less2) + ") are more than the row (" + shownMoney(*whole) +
                   "); it was carried forward as 0.");
  return 0.0;
}

void CarryForward::putRow(const std::string& row, double balance, const From& from) {
  putAmount("LOSS", row, balance, from);
  clearTakenOff(row);
}

void CarryForward::clearTakenOff(const std::string& row) {
  // The balance carried is what is left of last year's row: what this
  // year's row had taken off it is of another year's row.
  FormData* loss = copy0("LOSS");
  if (!loss) return;
  for (const char* suffix : {"_1", "_2"})
    if (const FieldData* f = loss->field(row + suffix); f && !dispValueOf(f).empty()) put(*loss, row + suffix, "");
}

void CarryForward::setLOSSValues() {
  setLPLvalues();
  for (const LossKind& kind : kLosses) {
    const std::optional<double> newestCapital = setCommonValues(kind.prefix, kind.rows);
    const std::string prefix = kind.prefix;
    if (prefix != "capital") {
      const std::string newest = prefix + "_amount" + std::to_string(kind.rows);
      carryAmount("LOSS", newest, {kind.fromT1A, "T1A"});
      clearTakenOff(newest);
      continue;
    }
    // The newest row is what remains of last year's newest row plus last
    // year's new loss, never this year's field plus the loss again: a
    // second run gives the same row.
    const std::optional<double> newLoss = amount(kind.fromT1A, "T1A");
    if (newestCapital && newLoss)
      putAmount("LOSS", "capital_amount5_1", *newLoss + *newestCapital, {"capital_amount5", "LOSS"});
    setCapitalTotal(newLoss);
  }
}

void CarryForward::setCapitalTotal(const std::optional<double>& newLoss) {
  // An entered total (0 included) stands in for the rows' sum on LOSS, last
  // year's as this year's: what it leaves after last year's claim, with last
  // year's new loss, is this year's total, whatever the rows say.
  const std::string field = "unused_capital_total";
  const LastYearText read = file_.xmlField(field, "LOSS", 1, n_);
  const bool entered = read.twice || (read.held && !blankText(read.text));
  if (!entered) {
    // The rows just carried make the total: one left from before (typed, or
    // carried from another file) would stand in for them.
    FormData* loss = copy0("LOSS");
    const FieldData* f = loss ? loss->field(field) : nullptr;
    if (!f || dispValueOf(f).empty()) return;
    const std::string was = dispValueOf(f);
    put(*loss, field, "");
    notes_.push_back("Field " + field + " of form LOSS: " + was + " was emptied, as last year's form LOSS holds no "
                     "such total: the net capital loss rows carried forward make the total.");
    return;
  }
  const std::optional<std::string> t = carried(read, {field, "LOSS"});
  const std::optional<double> total = t ? number(*t, field, "LOSS", kMoney) : std::nullopt;
  if (!total) {
    notes_.push_back("Field " + field + " of last year's form LOSS: the net capital losses total was not carried "
                     "forward. To carry it, enter in field " + field + " of form LOSS what is left of it after "
                     "last year's claim (field capital_thisyear), with last year's net capital loss (form T1A).");
    return;
  }
  if (!capitalClaim_) {
    notes_.push_back("Field " + field + " of last year's form LOSS: the total of " + shownMoney(*total) +
                     " was not carried forward, as last year's claim cannot be read. To carry it, enter in field " +
                     field + " of form LOSS what is left of it after last year's claim (field capital_thisyear).");
    return;
  }
  const double left = std::max(0.0, *total - *capitalClaim_) + newLoss.value_or(0);
  put("LOSS", field, amountText(left), {field, "LOSS"});
}

void CarryForward::setLPLvalues() {
  std::optional<double> claimed = claim("limit_thisyear");
  if (!claimed) {
    notes_.push_back(
        "The limit_amount rows of form LOSS were not carried forward: last year's claim cannot be read.");
    return;
  }
  double used = *claimed;
  // A row that cannot be read is not carried and takes nothing of the claim;
  // every other row is written, one the claim used up as 0.
  for (const char* row : {"limit_amount8687", "limit_amount1"})
    if (const std::optional<double> balance = rowBalance(row)) putRow(row, leftOf(*balance, used), {row, "LOSS"});
}

std::optional<double> CarryForward::setCommonValues(const std::string& prefix, int rows) {
  // What remains of each row depends on the claim: without it no row is
  // carried, rather than rows that may have been claimed already.
  const std::optional<double> claimed = claim(prefix + "_thisyear");
  if (prefix == "capital") capitalClaim_.reset();
  if (!claimed) {
    notes_.push_back("The " + prefix + "_amount rows of form LOSS were not carried forward: last year's claim "
                     "cannot be read.");
    return std::nullopt;
  }
  double used = *claimed;
  if (prefix == "capital") capitalClaim_ = claimed;
  if (prefix != "capital") {
    carryRows(prefix, rows, used);
    return 0.0;
  }
  double newest = 0;
  // Net capital losses stay in their rows, the year 2000's converted at the
  // rate this year's LOSS converts the row back with (CARRY's rate, just
  // carried forward; the highest rate of that year while it holds none), so
  // the row shows last year's balance again.
  const FormData* carry = copy0("CARRY");
  const FieldData* rate = carry ? carry->field("IR") : nullptr;
  const double year2000Rate =
      rate ? year2000InclusionRate(dispValueOf(rate), numValueOf(rate)) : kYear2000HighestRate;
  // No rate of that year in the return: the one LOSS takes is assumed, and
  // the balance shows right only while none is entered.
  const bool rateAssumed = !rate || dispValueOf(rate).empty();
  for (int i = 1; i <= rows; ++i) {
    // A row that cannot be read (or is negative) is not carried and takes
    // nothing of the claim: the claim is charged to the rows after it, so
    // no row carries more than it held.
    const std::string lastYears = prefix + "_amount" + std::to_string(i);
    const std::optional<double> row = amount(lastYears, "LOSS");
    if (!row) {
      if (i == rows) return std::nullopt;
      continue;
    }
    // What is left of the row, 0 for a row the claim used up: it is written
    // all the same, over whatever this year's row held.
    const double a = leftOf(*row, used);
    const From from{lastYears, "LOSS"};
    if (i == 4 && a > 0 && (year2000Rate == 0 || rateAssumed)) {
      // What was done with the year 2000's balance, and what the person
      // enters to convert it at the rate of that year: none converts it at
      // a rate of 0, and an assumed rate holds only while none is entered.
      const std::string balance = shownMoney(a);
      const std::string atTheRate = "that year's rate (50% to 75%) in field IR of form CARRY and the balance at "
                                    "that rate (" + balance + " x 2 x the rate) in field capital_amount4_1 of "
                                    "form LOSS.";
      const std::string field = "Field " + lastYears + " of last year's form LOSS: the balance of " + balance +
                                " of the year 2000 was ";
      if (year2000Rate == 0) {
        notes_.push_back(field + "not carried forward, as the inclusion rate of that year (field IR of form "
                         "CARRY) is 0. To carry it, enter " + atTheRate);
        continue;
      }
      notes_.push_back(field + "converted at " + format("%.0f", kYear2000HighestRate * 100) +
                       "%, the rate form LOSS takes while field IR of form CARRY is empty, as no rate of that "
                       "year was carried forward; it shows as " + balance + " only while that field stays empty. "
                       "To convert it at the rate of that year, enter " + atTheRate);
    }
    const double converted = a * capitalRowFactor(i, year2000Rate);
    if (i == rows)
      newest = converted;  // written together with last year's new loss
    else
      putAmount("LOSS", "capital_amount" + std::to_string(i) + "_1", converted, from);
  }
  return newest;
}

void CarryForward::carryRows(const std::string& prefix, int rows, double& used) {
  const std::vector<std::string> names = lossRows(prefix, rows);
  for (std::size_t k = 0; k < names.size(); ++k) {
    // A row that cannot be read (or is negative) is not carried and takes
    // nothing of the claim: the claim is charged to the rows after it, so
    // no row carries more than it held. Its balance is the row less what
    // last year's form took off it, the claim charged against that.
    const std::optional<double> row = rowBalance(names[k]);
    if (!row) continue;
    const double a = leftOf(*row, used);
    const From from{names[k], "LOSS"};
    // What is left of the row, 0 for a row the claim used up, moves one year
    // older: it is written all the same, over whatever this year's row held.
    if (k > 0) {
      putRow(names[k - 1], a, from);
      continue;
    }
    if (a <= 0 || !outlivesRows(prefix)) continue;  // a listed personal property loss expires
    const std::string balance = shownMoney(a);
    notes_.push_back("Field " + names[k] + " of last year's form LOSS: its balance of " + balance +
                     " can still be claimed in 2019 (a loss of a year ending after 2005 carries forward 20 years), "
                     "but this year's form has no row for a year that old; it was not carried forward. To carry "
                     "it, add " + balance + " to field " + names[0] + " of form LOSS.");
  }
}

void CarryForward::setDonationValues() {
  // The carry-forward left is shared among the years from the newest back.
  // When it or a row cannot be read, the rows of that column are not
  // carried: a row read as 0 would pass its share on to the older rows.
  struct DonationColumn {
    std::initializer_list<const char*> left;  // the carry-forward left, added
    const char* suffix;
    const char* newest;  // last year's own donations
    const char* name;
    const char* gifts;  // last year's cultural and ecological gifts, none
  };
  static const DonationColumn kColumns[] = {
      {{"chart04_carry"}, "", "chart01_total", "Canadian", "chart02_total"},
      {{"chart04_carry_1", "US_donation_carry"}, "_1", "chart01_total_1", "U.S.", nullptr},
  };
  for (const DonationColumn& c : kColumns) {
    bool readable = true;
    double rest = 0;
    for (const char* f : c.left) {
      const std::optional<double> a = amount(f, "DONATION");
      readable = readable && a.has_value();
      rest += a.value_or(0);
    }
    double rows[5];
    for (int k = 0; k < 5; ++k) {
      const std::string field = k < 4 ? "chart03_amount" + std::to_string(k + 2) + c.suffix : c.newest;
      const std::optional<double> a = amount(field, "DONATION");
      readable = readable && a.has_value();
      rows[k] = a.value_or(0);
    }
    if (!readable) {
      notes_.push_back(std::string("The ") + c.name + " donations of earlier years of form DONATION were not "
                       "carried forward.");
      continue;
    }
    for (int k = 4; k >= 0; --k) {
      if (rest >= rows[k]) {
        rest -= rows[k];
      } else {
        rows[k] = rest;
        rest = 0;
      }
    }
    // A carry-forward beyond the rows holds last year's cultural and
    // ecological gifts, which its form carried with its donations: they are
    // last year's, the newest row's. What even they do not explain is named.
    if (rest > 0.005 && c.gifts) {
      const double gifts = std::max(0.0, amount(c.gifts, "DONATION").value_or(0));
      const double placed = std::min(rest, gifts);
      rows[4] += placed;
      rest -= placed;
    }
    if (rest > 0.005) {
      std::string left;
      for (const char* f : c.left) left += std::string(left.empty() ? "" : " and ") + f;
      const std::string newestRow = "chart03_amount5" + std::string(c.suffix);
      notes_.push_back("Field " + left + " of last year's form DONATION: " + shownMoney(rest) +
                       " of the carry-forward is more than the donations of its rows and was not carried forward. "
                       "To carry it, add it to field " + newestRow + " of form DONATION.");
    }
    for (int k = 0; k < 5; ++k) {
      const std::string lastYears = k < 4 ? "chart03_amount" + std::to_string(k + 2) + c.suffix : c.newest;
      putAmount("DONATION", "chart03_amount" + std::to_string(k + 1) + c.suffix, rows[k], {lastYears, "DONATION"});
    }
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
    // Last year's lines may be negative (a loss, a refund); a row with a
    // line that cannot be read is not written.
    bool readable = true;
    double total = 0;
    for (const char* line : row.lines) {
      const std::optional<double> a = amount(line, form, true);
      readable = readable && a.has_value();
      total += a.value_or(0);
    }
    if (readable) putAmount("SUM", row.field, total);
  }
}

void CarryForward::setReserveValues() {
  // Each reserve kept last year is this year's reserve from last year; the
  // amount reported at 66848 is kept as last year's entry, which the review
  // asks for before a claim there.
  struct Reserve {
    const char* thisYear;
    const char* lastYear;
  };
  static const Reserve kReserves[] = {
      {"line66815", "line66840"}, {"line66843", "line66844"}, {"line66883", "line66850"},
      {"line66910", "line66920"}, {"line66960", "line66990"},
  };
  if (!formInUse("T2017")) {
    bool any = false;
    for (const Reserve& r : kReserves) any = any || !blankText(text(r.lastYear, "T2017"));
    any = any || !blankText(text("line66848", "T2017"));
    if (any) t_.addForm("T2017");
  }
  if (formInUse("T2017")) {
    for (const Reserve& r : kReserves)
      if (file_.xmlField(r.lastYear, "T2017", 1, n_).held) carryAmount("T2017", r.thisYear, {r.lastYear, "T2017"});
    if (file_.xmlField("line66848", "T2017", 1, n_).held)
      if (const std::optional<std::string> v = carriedText("line66848", "T2017"))
        put("T2017", "lastYear_line66848", *v, {"line66848", "T2017"});
  }
  // This year's form has one copy: a reserve a further copy of last year
  // kept still comes into this year's income, so it is named with where to
  // add it; what else such a copy holds is named with the copy.
  const int count = file_.xmlFormDataCount("T2017", n_);
  for (int j = 2; j <= count; ++j) {
    const std::string where = copyCaption("T2017", static_cast<std::size_t>(j));
    bool named = false;
    for (const Reserve& r : kReserves) {
      const LastYearText read = file_.xmlField(r.lastYear, "T2017", j, n_);
      if (!read.held) continue;
      const std::optional<std::string> t = carried(read, {r.lastYear, where});
      const std::optional<double> a = t ? number(*t, r.lastYear, where, kMoney, true) : std::nullopt;
      named = true;
      if (!a || *a == 0) continue;
      const std::string reserve = shownMoney(*a);
      notes_.push_back("Field " + std::string(r.lastYear) + " of last year's form " + where + ": its reserve of " +
                       reserve + " was not carried forward, as this year's form T2017 has one copy. To carry it, "
                       "add " + reserve + " to field " + r.thisYear + " of form T2017.");
    }
    if (!named) notes_.push_back(oneCopyNote("T2017", j));
  }
}

void CarryForward::noteBalancesNotTaken() {
  // Balances last year's file keeps that this year's return is not given:
  // the plans' balances are this year's from the agency's statement, the
  // capital gains deduction's cumulative figures are entered on T657.
  struct NotTaken {
    std::string form, field, what, where;
  };
  static const std::vector<NotTaken> kNotTaken = [] {
    std::vector<NotTaken> out;
    for (const auto& [plan, name] : {std::pair{"HBP", "Home Buyers' Plan"}, std::pair{"LLP", "Lifelong Learning Plan"}}) {
      const std::string where = std::string("enter this year's balance in field ") + plan + "Balance of form CARRY "
                                "and the repayment your notice of assessment names in field " + plan + "Repay";
      for (const auto& [suffix, what] : {std::pair{"Balance", "balance"}, std::pair{"Repayable", "amount repayable"}})
        out.push_back({"CARRY", std::string(plan) + suffix, std::string("the ") + name + " " + what, where});
    }
    for (const char* line : {"line15", "line16", "line17", "line18", "line19", "line20", "line21", "line22_1"})
      out.push_back({"T657", line, "the cumulative gains of earlier years",
                     std::string("enter it in field ") + line + " of form T657"});
    out.push_back({"T657", "line22", "last year's net taxable capital gains",
                   "add it to the cumulative gains of earlier years in field line22_1 of form T657"});
    for (const char* line : {"line24", "line25", "line29"})
      out.push_back({"T657", line, "a deduction from the cumulative gains limit",
                     std::string("enter it in field ") + line + " of form T657"});
    for (const char* line : {"chart2_line_a", "chart2_line_b", "chart2_line_d", "chart2_line_f", "chart2_line_h",
                             "chart2_line_j"})
      out.push_back({"T657", line, "capital gains deductions claimed in earlier years",
                     std::string("enter it in field ") + line + " of form T657"});
    return out;
  }();
  for (const NotTaken& n : kNotTaken) {
    const LastYearText read = file_.xmlField(n.field, n.form, 1, n_);
    if (!read.held || blankText(read.text)) continue;
    const std::optional<std::string> t = carried(read, {n.field, n.form});
    const std::optional<double> a = t ? number(*t, n.field, n.form, kMoney, true) : std::nullopt;
    if (!a || *a == 0) continue;
    notes_.push_back("Field " + n.field + " of last year's form " + n.form + ": " + n.what + " of " +
                     shownMoney(*a) + " was not carried forward, as this year's return does not take it from "
                     "last year's. To take it, " + n.where + ".");
  }
}

std::string CarryForward::oneCopyNote(const std::string& form, int copy) {
  return "Last year's form " + copyCaption(form, static_cast<std::size_t>(copy)) +
         " was not carried forward: this year's form " + form + " has one copy.";
}

void CarryForward::noteFurtherCopies(const std::string& form) {
  const int count = file_.xmlFormDataCount(form, n_);
  for (int j = 2; j <= count; ++j) notes_.push_back(oneCopyNote(form, j));
}

}  // namespace ledger
