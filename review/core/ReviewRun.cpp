/*
 * Runs a tax return through ordered lists of named checks and gathers their findings in one shared
 * review list. Each list holds only names; a table built on first use turns a name into its
 * function, and the run stops at the first check that answers no. The general list must run first,
 * because it empties the findings and zeroes the counts that the later lists and the filing pass
 * add to. A whole review then writes the summary from those counts and the ticks on the rows, and
 * marks the return as reviewed.
 */
#include "review/core/ReviewRun.h"

#include <string>
#include <unordered_map>

#include "engine/cascade/Access.h"
#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"

namespace ledger::review {

namespace {

using namespace std::string_view_literals;

// Array order is run order, and a check that answers no keeps every name after it from running. A
// name must match the one in its family's table letter for letter, since an unknown name passes
// without a word.
constexpr std::string_view kGeneral[] = {
    "EPSOAS"sv, "EPSCPP"sv, "EPSCPPElection"sv, "EPSCPPRevocation"sv, "EPSSpouseName"sv,
    "EPS121"sv, "EPSDOB"sv, "EPSDeceased"sv, "EPSMoveDate"sv, "EPSEntryDate"sv,
    "EPSMarried"sv, "EPSSpouseIncome"sv, "EPSSpouseUCCB"sv, "EPSSpouseAmount"sv, "EPSRRSP"sv,
    "EPSF208"sv, "EPSDivorced"sv, "EPS240"sv, "EPS324"sv, "EPSS2"sv,
    "EPSS2MJ"sv, "EPSS3"sv, "EPSS6"sv, "EPSS8"sv, "EPSS9"sv, "EPSDonationToSpouse"sv,
    "EPSBC428"sv, "EPSBC428MJ"sv, "EPSBC479"sv, "EPSQC"sv, "EPSON428"sv,
    "EPSON428MJ"sv, "EPSON_BEN"sv, "EPSON479"sv, "EPSMB428"sv, "EPSMB479"sv, "EPSMB479Rent"sv,
    "EPSNS428"sv, "EPSNS428MJ"sv, "EPSNT479"sv, "EPSNU428MJ"sv, "EPSNU479"sv,
    "EPSPE_S2"sv, "EPSPE428"sv, "EPSPE428MJ"sv, "EPSSK428"sv, "EPSYT479"sv,
    "EPSRC360"sv, "EPSRC383"sv, "EPSPeriod1"sv, "EPSPeriodMissing"sv, "EPSSelfEmploy"sv, "EPSCAIS"sv,
    "EPSNoIncome"sv, "EPS6808"sv, "EPSF9922"sv, "EPST936"sv, "EPSF5354"sv,
    "EPSF129"sv, "EPSF305"sv, "EPSRelationship"sv, "EPSF304"sv, "EPSF306"sv, "EPSF313"sv, "EPSF58330"sv,
    "EPSF318"sv, "EPSF232"sv, "EPST691"sv, "EPST1014_1"sv, "EPST1014_2"sv,
    "EPST1212"sv, "EPST1164"sv, "EPST1273"sv, "EPST1274"sv, "EPST224"sv,
    "EPST2125"sv, "EPST4"sv, "EPST4A"sv, "EPSS11"sv, "EPSTuitionToSpouse"sv, "EPSS13"sv,
    "EPSS14"sv, "EPSQCCPP"sv, "EPSF113"sv, "EPSF115"sv, "EPSF116"sv,
    "EPSF11900"sv, "EPSF210"sv, "EPSF10102"sv, "EPSF220"sv, "EPSF244"sv,
    "EPSF253"sv, "EPSF266"sv, "EPSF326"sv, "EPSMedicalPeriod"sv, "EPSF352"sv, "EPSF367"sv,
    "EPSF5112"sv, "EPSF457"sv, "EPSF465"sv, "EPST1206"sv, "EPST1272"sv,
    "EPST2017"sv, "EPSNB428"sv, "EPSNL428"sv, "EPSNL428MJ"sv, "EPSLogging"sv,
    "EPST1032"sv, "EPSRC62"sv, "EPSRC267"sv, "EPSRC268"sv, "EPSRC269"sv,
    "EPSRCForms"sv, "EPSBC"sv, "EPSNT"sv, "EPSYT"sv, "EPSInstalment"sv,
    "EPST2091_IND_"sv, "EPST1255"sv, "EPST2203"sv, "EPSS5AMJ"sv, "EPSDates"sv,
};

// Kept apart from the general names so that a stop in that chain does not keep these from running.
constexpr std::string_view kNetfile[] = {
    "EPSSIN"sv,  "EPSProvince1"sv, "EPST1170"sv, "EPST778"sv,      "EPST89"sv,   "EPST90"sv,
    "EPST1129"sv, "EPST2209"sv,    "EPSF141"sv,  "EPSPriorYear"sv, "EPST1135"sv,
};

constexpr std::string_view kReFile[] = {"EPSReFileNewcomer"sv, "EPSReFileSplitPension"sv};

// Every built check, by name, gathered once from the families.
const std::unordered_map<std::string_view, CheckFn>& builtChecks() {
  // Built once, on the first call. The keys are views, so the names in the families' tables must
  // live as long as the program. On a duplicate name emplace keeps the first entry, so the order
  // of the families decides which check wins.
  static const auto table = [] {
    std::unordered_map<std::string_view, CheckFn> map;
    for (auto family : {netfileChecks(), refileChecks(), identificationChecks(), spouseChecks(), t1LineChecks(),
                        cppChecks(), pensionChecks(), scheduleChecks(), dependantChecks(), provincialChecks(),
                        atlanticTerritorialChecks(), multiJurisdictionChecks(), investmentChecks(),
                        selfEmploymentChecks(), fiscalPeriodChecks(), farmProgramChecks(), dateChecks()})
      for (const ReviewCheck& c : family) map.emplace(c.name, c.run);
    return map;
  }();
  return table;
}

void runChain(std::span<const std::string_view> chain) {
  WorkBook& wb = thisWorkBook();
  for (std::string_view name : chain) {
    // A name with no built check counts as passed and the chain goes on; checkBuilt is the way to
    // find such a name.
    auto it = builtChecks().find(name);
    beginCheck();
    // EPSPassed keeps the answer of the last check run, so after a chain it tells whether the
    // chain reached its end. If the third of ten checks answers no, the other seven do not run.
    wb.EPSPassed = it == builtChecks().end() || it->second();
    endCheck();
    if (!wb.EPSPassed) return;
  }
}

// Holds the one installed pass in a function-local static, which exists from its first use on,
// whatever the start-up order. Until a pass is installed it is empty, and calling an empty
// std::function would throw, so callers test it first.
FilingFieldPass& filingPass() {
  static FilingFieldPass pass;
  return pass;
}

void runFilingPass(int method) {
  if (filingPass()) filingPass()(method);
}

}  // namespace

std::span<const std::string_view> generalChain() { return kGeneral; }
std::span<const std::string_view> netfileChain() { return kNetfile; }
std::span<const std::string_view> refileChain() { return kReFile; }
bool checkBuilt(std::string_view name) { return builtChecks().count(name) > 0; }

std::vector<std::string_view> builtCheckNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, run] : builtChecks()) names.push_back(name);
  return names;
}

void setFilingFieldPass(FilingFieldPass pass) { filingPass() = std::move(pass); }

void EPS() {
  WorkBook& wb = thisWorkBook();
  ReviewList& list = reviewList();
  list.clearReviewList();
  // The summary reads both counts, so they start from 0 together with the emptied list; otherwise
  // a second review would add to the first one's totals.
  wb.errorNum = wb.reviewNum = 0;
  list.jumps.clear();
  runChain(kGeneral);
}

void EPS_netfile() { runChain(kNetfile); }
void EPS_ReFile() { runChain(kReFile); }

void review_return() {
  Engine& e = engine();
  WorkBook& wb = thisWorkBook();
  ReviewList& list = reviewList();
  Taxpayer& reviewed = e.current();

  BatchMode batch;
  info("Please wait while the system is checking your tax return...");
  wb.EPSPassed = true;
  wb.reviewIndex = 0;
  // A return already reviewed keeps its reviewedList for the next run; one not yet marked starts
  // with an empty list.
  if (!reviewed.returnReviewed) reviewed.reviewedList.clear();

  list.created = true;
  list.justShowed = true;
  list.clearReviewList();
  list.reviewedReturn = reviewed.index;
  // The list can exist without a window, so view is tested before each use here.
  if (list.view) list.view->show(true);

  // The chains are independent: a no in EPS ends only EPS, and the next chain still runs. EPS has
  // to come first because it clears what the others add to.
  EPS();
  EPS_netfile();
  if (!getFieldValue("ReFile", "ID").text().empty()) EPS_ReFile();

  // inReview is true only around the filing-field pass, and the fields added by an earlier review
  // are dropped before it begins.
  wb.inReview = true;
  wb.added_review_fields.clear();
  runFilingPass(1);
  if (!getFieldValue("individual", "T1135").text().empty()) runFilingPass(11);

  list.justShowed = false;
  wb.inReview = false;
  info("");

  // Starts true, so a list with no rows gives the "ready" text; a single unticked row switches to
  // the other one.
  bool allTicked = true;
  for (const ReviewRow& r : list.rows) allTicked = allTicked && r.ticked;
  list.text = "Error:  " + std::to_string(wb.errorNum) + "      Review:  " + std::to_string(wb.reviewNum) +
              (allTicked ? "\nPlease click button Done to confirm tax return is ready. You can then "
                           "proceed to send your tax return directly to CRA."
                         : "\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying "
                           "\"Review\" item.");
  list.textBlue = false;
  // Set only after the chains and the pass have run, since the test near the top uses it to decide
  // whether reviewedList is kept.
  reviewed.returnReviewed = true;
  list.refreshEnabled = false;
  if (list.view && !list.byRefresh) list.view->show(true);
  list.redraw();
}

void mnuTaxReturnReviewTaxReturn_Click() {
  // A no from either test leaves before review_return, so the earlier list and its counts stay as
  // they were.
  if (!validateField()) return;
  if (!checkID()) return;
  review_return();
}

}  // namespace ledger::review
