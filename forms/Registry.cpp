/*
 * Keeps the ordered table of form types and builds a return's forms from it. Most rows carry their
 * own maker; the filing tables' rows carry none and get theirs by name from a map filled through
 * installFormMaker, which therefore has to run before registerAllForms. Registration walks the
 * table, finds each row's maker, makes the form and hands it to the taxpayer under the row's name.
 * The same rows, less those with an empty type code, are written out as the catalogue text. The
 * table is constant; the map of installed makers is the only state that changes here.
 */
#include "forms/Registry.h"

#include <map>
#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

// The "BLANK" row is made through makeFormBLANKs() in namespace ledger, like the other rows that
// use FORM. The factory has to stand inside this namespace: the declaration within FORM's lambda
// names a function of ledger, and a factory elsewhere would leave that name undefined at link
// time.
LEDGER_FORM_FACTORY(FormBLANKs)

namespace {

// Used in the second column of the table. The four constants here are plain bools, so the compiler
// does not notice a word put in the wrong column: kMulti in the second place would read as
// deferred. Keep the order name, deferral, type code, copies when adding a row.
constexpr bool kDeferred = true;
// Every row with type code "D", "C" or "" carries this value; deferral is used only among the "N"
// and "P" rows. A form that must be there without a first use, as "APPENDIX" must, has to keep it.
constexpr bool kAtStart = false;
// Used in the fourth column, for a form the return may hold several copies of, such as one "T4"
// for each slip. It comes out as "Y" in the catalogue text.
constexpr bool kMulti = true;
// Comes out as "N" in the catalogue text. That "N" stands in the third place of the line and is
// not the type code "N" of the second place: the "S2" row, for one, gives "S2 N N" before its
// title.
constexpr bool kSingle = false;

}  // namespace

// A form's type class, made through the factory its source file defines
// (the declaration names ledger::make<cls>, so the table stays outside the
// unnamed namespace).
#define FORM(cls)                                    \
  [] {                                               \
    extern std::unique_ptr<FormBase> make##cls();    \
    return make##cls();                              \
  }

// Catalogue type codes: "D" always part of the return, "N" added by the user,
// "P" provincial (first two letters a jurisdiction code, or a
// multiple-jurisdiction form), "C" child forms; "" internal forms that are
// never listed (the blank page and the filing tables).
//
// The recalculation filter of provincial forms keys on the first two letters
// of the name (names ending in "MJ" pass it), so no other form is "P": not
// "S10" and "S14" (put in use by province, yet recalculated like any
// schedule), "ABIL", nor the provincial credit forms named after their agency
// number. "D" forms never wait for a first use, so none of them is deferred;
// "APPENDIX" is "D" because the marks and amounts entered on it must always
// be saved.
const FormRegistration kForms[] = {
    // Identification, return and worksheet
    {"BLANK", kAtStart, "", kSingle, "", "", FORM(FormBLANKs)},
    {"ID", kAtStart, "D", kSingle, "5000-R", "Identification and Other Information", FORM(FormIDs)},
    {"T1", kAtStart, "D", kSingle, "5000-R", "T1 General Income Tax and Benefit Return", FORM(FormT1s)},
    {"T1WS", kAtStart, "D", kSingle, "5000-D1", "Federal Worksheet", FORM(FormT1WSs)},
    // Federal schedules
    {"S2", kAtStart, "N", kSingle, "5000-S2", "Schedule 2 Federal Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormS2s)},
    {"S3", kAtStart, "D", kMulti, "5000-S3", "Schedule 3 Capital Gains or Losses", FORM(FormS3s)},
    {"S3A", kAtStart, "N", kMulti, "", "Schedule 3A Mutual Funds and Stock Transactions", FORM(FormS3As)},
    {"S5", kAtStart, "N", kSingle, "5000-S5", "Schedule 5 Amounts for Spouse or Common-law Partner and Dependants", FORM(FormS5s)},
    {"S5A", kAtStart, "N", kMulti, "5000-S5", "Schedule 5A Dependant and Child Amounts", FORM(FormS5As)},
    {"S5AMJ", kAtStart, "P", kMulti, "5000-S5", "Schedule 5A Dependant Amounts for Multiple Jurisdictions", FORM(FormS5AMJs)},
    {"S6", kAtStart, "N", kSingle, "5000-S6", "Schedule 6 Canada Workers Benefit", FORM(FormS6s)},
    {"S7", kAtStart, "N", kSingle, "5000-S7", "Schedule 7 RRSP and PRPP Unused Contributions Transfers and HBP or LLP Activities", FORM(FormS7s)},
    {"S8", kAtStart, "N", kSingle, "5000-S8", "Schedule 8 CPP and QPP Contributions", FORM(FormS8s)},
    {"S9", kAtStart, "N", kSingle, "5000-S9", "Schedule 9 Donations and Gifts", FORM(FormS9s)},
    {"S10", kAtStart, "N", kSingle, "5000-S10", "Schedule 10 EI and PPIP Premiums of Quebec Residents", FORM(FormS10s)},
    {"S11", kAtStart, "N", kSingle, "5000-S11", "Schedule 11 Federal Tuition Education and Textbook Amounts", FORM(FormS11s)},
    {"S13", kAtStart, "N", kSingle, "5000-S13", "Schedule 13 EI Premiums on Self-employment and Other Eligible Earnings", FORM(FormS13s)},
    {"S14", kAtStart, "N", kSingle, "5000-S14", "Schedule 14 Climate Action Incentive", FORM(FormS14s)},
    // Provincial and territorial forms
    {"AB428", kAtStart, "P", kSingle, "5009-C", "Alberta Tax", FORM(FormAB428s)},
    {"AB428WS", kDeferred, "P", kSingle, "5009-D", "Alberta Worksheet", FORM(FormAB_WS_s)},
    {"AB(S2)", kDeferred, "P", kSingle, "5009-S2", "Alberta Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormAB_S2_s)},
    {"AB(S11)", kDeferred, "P", kSingle, "5009-S11", "Alberta Schedule 11 Tuition and Education Amounts", FORM(FormAB_S11_s)},
    {"BC428", kAtStart, "P", kSingle, "5010-C", "British Columbia Tax", FORM(FormBC428s)},
    {"BC479", kDeferred, "P", kSingle, "5010-TC", "British Columbia Credits", FORM(FormBC479s)},
    {"BC428WS", kDeferred, "P", kSingle, "5010-D", "British Columbia Worksheet", FORM(FormBC_WS_s)},
    {"BC(S2)", kDeferred, "P", kSingle, "5010-S2", "British Columbia Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormBC_S2_s)},
    {"BC(S11)", kDeferred, "P", kSingle, "5010-S11", "British Columbia Schedule 11 Tuition and Education Amounts", FORM(FormBC_S11_s)},
    {"BC(S12)", kDeferred, "P", kSingle, "5010-S12", "British Columbia Schedule 12 Seniors Home Renovation Tax Credit", FORM(FormBC_S12_s)},
    {"MB428", kAtStart, "P", kSingle, "5007-C", "Manitoba Tax", FORM(FormMB428s)},
    {"MB479", kDeferred, "P", kSingle, "5007-TC", "Manitoba Credits", FORM(FormMB479s)},
    {"MB428WS", kDeferred, "P", kSingle, "5007-D", "Manitoba Worksheet", FORM(FormMB_WS_s)},
    {"MB(S2)", kDeferred, "P", kSingle, "5007-S2", "Manitoba Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormMB_S2_s)},
    {"MB(S11)", kDeferred, "P", kSingle, "5007-S11", "Manitoba Schedule 11 Tuition and Education Amounts", FORM(FormMB_S11_s)},
    {"NB428", kAtStart, "P", kSingle, "5004-C", "New Brunswick Tax", FORM(FormNB428s)},
    {"NB428WS", kDeferred, "P", kSingle, "5004-D", "New Brunswick Worksheet", FORM(FormNB_WS_s)},
    {"NB(S2)", kDeferred, "P", kSingle, "5004-S2", "New Brunswick Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormNB_S2_s)},
    {"NB(S11)", kDeferred, "P", kSingle, "5004-S11", "New Brunswick Schedule 11 Tuition and Education Amounts", FORM(FormNB_S11_s)},
    {"NB(S12)", kDeferred, "P", kSingle, "5004-S12", "New Brunswick Schedule 12 Seniors Home Renovation Tax Credit", FORM(FormNB_S12_s)},
    {"NL428", kAtStart, "P", kSingle, "5001-C", "Newfoundland and Labrador Tax", FORM(FormNL428s)},
    {"NL428WS", kDeferred, "P", kSingle, "5001-D", "Newfoundland and Labrador Worksheet", FORM(FormNL_WS_s)},
    {"NL(S2)", kDeferred, "P", kSingle, "5001-S2", "Newfoundland and Labrador Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormNL_S2_s)},
    {"NL(S11)", kDeferred, "P", kSingle, "5001-S11", "Newfoundland and Labrador Schedule 11 Tuition and Education Amounts", FORM(FormNL_S11_s)},
    {"NS428", kAtStart, "P", kSingle, "5003-C", "Nova Scotia Tax", FORM(FormNS428s)},
    {"NS428WS", kDeferred, "P", kSingle, "5003-D", "Nova Scotia Worksheet", FORM(FormNS_WS_s)},
    {"NS(S2)", kDeferred, "P", kSingle, "5003-S2", "Nova Scotia Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormNS_S2_s)},
    {"NS(S11)", kDeferred, "P", kSingle, "5003-S11", "Nova Scotia Schedule 11 Tuition and Education Amounts", FORM(FormNS_S11_s)},
    {"NT428", kAtStart, "P", kSingle, "5012-C", "Northwest Territories Tax", FORM(FormNT428s)},
    {"NT479", kDeferred, "P", kSingle, "5012-TC", "Northwest Territories Credits", FORM(FormNT479s)},
    {"NT428WS", kDeferred, "P", kSingle, "5012-D", "Northwest Territories Worksheet", FORM(FormNT_WS_s)},
    {"NT(S2)", kDeferred, "P", kSingle, "5012-S2", "Northwest Territories Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormNT_S2_s)},
    {"NT(S11)", kDeferred, "P", kSingle, "5012-S11", "Northwest Territories Schedule 11 Tuition and Education Amounts", FORM(FormNT_S11_s)},
    {"NU428", kAtStart, "P", kSingle, "5014-C", "Nunavut Tax", FORM(FormNU428s)},
    {"NU479", kDeferred, "P", kSingle, "5014-TC", "Nunavut Credits", FORM(FormNU479s)},
    {"NU428WS", kDeferred, "P", kSingle, "5014-D", "Nunavut Worksheet", FORM(FormNU_WS_s)},
    {"NU(S2)", kDeferred, "P", kSingle, "5014-S2", "Nunavut Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormNU_S2_s)},
    {"NU(S11)", kDeferred, "P", kSingle, "5014-S11", "Nunavut Schedule 11 Tuition and Education Amounts", FORM(FormNU_S11_s)},
    {"ON428", kAtStart, "P", kSingle, "5006-C", "Ontario Tax", FORM(FormON428s)},
    {"ON428-A", kAtStart, "P", kSingle, "5006-A", "Ontario Low-income Individuals and Families Tax Credit", FORM(FormON428_As)},
    {"ON-BEN", kAtStart, "P", kSingle, "5006-TG", "Ontario Trillium Benefit and Ontario Senior Homeowners Property Tax Grant Application", FORM(FormON_BENs)},
    {"ON479", kDeferred, "P", kSingle, "5006-TC", "Ontario Credits", FORM(FormON479s)},
    {"ON479-A", kAtStart, "P", kSingle, "5006-TCA", "Ontario Childcare Access and Relief from Expenses Tax Credit", FORM(FormON479_As)},
    {"ON428WS", kDeferred, "P", kSingle, "5006-D", "Ontario Worksheet", FORM(FormON_WS_s)},
    {"ON479WS", kDeferred, "P", kSingle, "5006-D1", "Ontario Worksheet ON479", FORM(FormON_WS1_s)},
    {"ON-WSA", kDeferred, "P", kSingle, "5006-D", "Worksheet for Apprenticeship Training and Co-operative Education Tax Credits", FORM(FormON_WS_As)},
    {"ON(S2)", kDeferred, "P", kSingle, "5006-S2", "Ontario Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormON_S2_s)},
    {"ON(S11)", kDeferred, "P", kSingle, "5006-S11", "Ontario Schedule 11 Tuition and Education Amounts", FORM(FormON_S11_s)},
    {"PE428", kAtStart, "P", kSingle, "5002-C", "Prince Edward Island Tax", FORM(FormPE428s)},
    {"PE428WS", kDeferred, "P", kSingle, "5002-D", "Prince Edward Island Worksheet", FORM(FormPE_WS_s)},
    {"PE(S2)", kDeferred, "P", kSingle, "5002-S2", "Prince Edward Island Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormPE_S2_s)},
    {"PE(S11)", kDeferred, "P", kSingle, "5002-S11", "Prince Edward Island Schedule 11 Tuition and Education Amounts", FORM(FormPE_S11_s)},
    {"SK428", kAtStart, "P", kSingle, "5008-C", "Saskatchewan Tax", FORM(FormSK428s)},
    {"SK428WS", kAtStart, "P", kSingle, "5008-D", "Saskatchewan Worksheet", FORM(FormSK_WS_s)},
    {"SK(S2)", kDeferred, "P", kSingle, "5008-S2", "Saskatchewan Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormSK_S2_s)},
    {"SK(S11)", kDeferred, "P", kSingle, "5008-S11", "Saskatchewan Schedule 11 Tuition and Education Amounts", FORM(FormSK_S11_s)},
    {"YT428", kAtStart, "P", kSingle, "5011-C", "Yukon Tax", FORM(FormYT428s)},
    {"YT479", kAtStart, "P", kSingle, "5011-TC", "Yukon Credits", FORM(FormYT479s)},
    {"YT432", kDeferred, "P", kSingle, "5011-C1", "Yukon First Nations Tax", FORM(FormYT432s)},
    {"YT428WS", kDeferred, "P", kSingle, "5011-D", "Yukon Worksheet", FORM(FormYT_WS_s)},
    {"YT(S2)", kDeferred, "P", kSingle, "5011-S2", "Yukon Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", FORM(FormYT_S2_s)},
    {"YT(S11)", kDeferred, "P", kSingle, "5011-S11", "Yukon Schedule 11 Tuition and Education Amounts", FORM(FormYT_S11_s)},
    {"YT(S14)", kAtStart, "P", kSingle, "5011-S14", "Yukon Schedule 14 Business Carbon Price Rebate", FORM(FormYT_S14_s)},
    // Slips, federal forms and statements
    {"ABIL", kAtStart, "N", kSingle, "", "Allowable Business Investment Loss", FORM(FormABILs)},
    {"APPENDIX", kAtStart, "D", kSingle, "", "Appendix Other Lines and Marks", FORM(FormAPPENDIXs)},
    {"CARRY", kAtStart, "N", kSingle, "", "Carry-forward Balances", FORM(FormCARRYs)},
    {"DONATION", kAtStart, "N", kSingle, "", "Charitable Donations and Gifts", FORM(FormDONATIONs)},
    {"LOSS", kAtStart, "N", kSingle, "", "Loss Balances from Other Years", FORM(FormLOSSs)},
    {"MEDICAL", kDeferred, "N", kMulti, "", "Medical Expenses", FORM(FormMEDICALs)},
    {"PRPP(R)", kAtStart, "N", kMulti, "", "PRPP Contribution Receipt", FORM(FormPRPP_R_s)},
    {"RPP", kAtStart, "N", kSingle, "", "Registered Pension Plan Deduction", FORM(FormRPPs)},
    {"RRSP(R)", kAtStart, "N", kMulti, "", "RRSP Contribution Receipt", FORM(FormRRSP_R_s)},
    {"RRSPHIST", kAtStart, "N", kSingle, "", "RRSP Contribution History", FORM(FormRRSPHISTs)},
    {"CPT20", kAtStart, "N", kSingle, "", "Election to Pay CPP Contributions", FORM(FormCPT20s)},
    {"GST370", kAtStart, "N", kMulti, "", "Employee and Partner GST/HST Rebate Application", FORM(FormGST370s)},
    {"RC210", kAtStart, "N", kMulti, "", "Working Income Tax Benefit Advance Payments Statement", FORM(FormRC210s)},
    {"RC267", kAtStart, "N", kSingle, "", "Employee Contributions to a United States Retirement Plan", FORM(FormRC267s)},
    {"RC268", kAtStart, "N", kSingle, "", "Employee Contributions to a United States Retirement Plan Cross-border Commuters", FORM(FormRC268s)},
    {"RC269", kAtStart, "N", kSingle, "", "Employee Contributions to a Foreign Pension Plan or Social Security Arrangement", FORM(FormRC269s)},
    {"RC359", kAtStart, "N", kMulti, "", "Tax on Excess Employees Profit Sharing Plan Amounts", FORM(FormRC359s)},
    {"RC360", kAtStart, "N", kSingle, "", "Saskatchewan Graduate Tuition Tax Credit", FORM(FormRC360s)},
    {"RC381", kAtStart, "N", kSingle, "", "Inter-provincial Calculation for CPP and QPP Contributions and Overpayments", FORM(FormRC381s)},
    {"RC383", kAtStart, "N", kSingle, "", "Tax-exempt Earned Income and Contributions for a PRPP", FORM(FormRC383s)},
    {"RC62", kAtStart, "N", kMulti, "", "Universal Child Care Benefit Statement", FORM(FormRC62s)},
    {"RENTASST", kAtStart, "N", kMulti, "", "Rent Assistance Benefit Statement", FORM(FormRENTASSTs)},
    {"RL-1", kAtStart, "N", kMulti, "", "Relevé 1 Employment and Other Income", FORM(FormRL_1s)},
    {"SUM", kDeferred, "N", kSingle, "", "Summary", FORM(FormSUMs)},
    {"T101", kAtStart, "N", kMulti, "", "Statement of Resource Expenses", FORM(FormT101s)},
    {"TL11ABCD", kAtStart, "N", kMulti, "", "Tuition and Enrolment Certificate Outside Canada", FORM(FormTL11ABCDs)},
    {"T2202", kAtStart, "N", kMulti, "", "Tuition and Enrolment Certificate", FORM(FormT2202s)},
    {"T4", kAtStart, "N", kMulti, "", "Statement of Remuneration Paid", FORM(FormT4s)},
    {"T3", kAtStart, "N", kMulti, "", "Statement of Trust Income Allocations and Designations", FORM(FormT3s)},
    {"T4A", kAtStart, "N", kMulti, "", "Statement of Pension Retirement Annuity and Other Income", FORM(FormT4As)},
    {"T4A(OAS)", kAtStart, "N", kMulti, "", "Statement of Old Age Security", FORM(FormT4A_OAS_s)},
    {"T4A(P)", kAtStart, "N", kMulti, "", "Statement of Canada Pension Plan Benefits", FORM(FormT4A_P_s)},
    {"T4A-RCA", kAtStart, "N", kMulti, "", "Statement of Distributions from a Retirement Compensation Arrangement", FORM(FormT4A_RCAs)},
    {"T4E", kAtStart, "N", kMulti, "", "Statement of Employment Insurance and Other Benefits", FORM(FormT4Es)},
    {"T4PS", kAtStart, "N", kMulti, "", "Statement of Employees Profit Sharing Plan Allocations and Payments", FORM(FormT4PSs)},
    {"T4RIF", kAtStart, "N", kMulti, "", "Statement of Income from a Registered Retirement Income Fund", FORM(FormT4RIFs)},
    {"T4RSP", kAtStart, "N", kMulti, "", "Statement of RRSP Income", FORM(FormT4RSPs)},
    {"T5", kAtStart, "N", kMulti, "", "Statement of Investment Income", FORM(FormT5s)},
    {"T5003", kAtStart, "N", kMulti, "", "Statement of Tax Shelter Information", FORM(FormT5003s)},
    {"T5007", kAtStart, "N", kMulti, "", "Statement of Benefits", FORM(FormT5007s)},
    {"T5008", kAtStart, "N", kMulti, "", "Statement of Securities Transactions", FORM(FormT5008s)},
    {"T5013", kAtStart, "N", kMulti, "", "Statement of Partnership Income", FORM(FormT5013s)},
    {"T224", kDeferred, "N", kSingle, "", "Nova Scotia Venture Capital Tax Credit", FORM(FormT224s)},
    {"T225", kDeferred, "N", kSingle, "", "Nova Scotia Innovation Equity Tax Credit", FORM(FormT225s)},
    {"T1014", kDeferred, "N", kSingle, "", "British Columbia Training Tax Credit", FORM(FormT1014s)},
    {"T10141", kAtStart, "N", kSingle, "T1014-1", "British Columbia Training Tax Credit for Employers", FORM(FormT1014_1s)},
    {"T10141WS", kDeferred, "N", kMulti, "T1014-1", "Worksheet for British Columbia Training Tax Credit for Employers", FORM(FormT1014_1WSs)},
    {"T10142", kAtStart, "N", kSingle, "T1014-2", "British Columbia Shipbuilding and Ship Repair Industry Tax Credit", FORM(FormT1014_2s)},
    {"T10142WS", kDeferred, "N", kMulti, "T1014-2", "Worksheet for British Columbia Shipbuilding and Ship Repair Industry Tax Credit", FORM(FormT1014_2WSs)},
    {"T1032", kDeferred, "N", kSingle, "", "Joint Election to Split Pension Income", FORM(FormT1032s)},
    {"T1043", kDeferred, "N", kSingle, "", "Deduction for Excess Registered Retirement Income Fund Amounts", FORM(FormT1043s)},
    {"T1129", kDeferred, "N", kSingle, "", "Newfoundland and Labrador Research and Development Tax Credit", FORM(FormT1129s)},
    {"T1135", kDeferred, "N", kSingle, "", "Foreign Income Verification Statement", FORM(FormT1135s)},
    {"T1135A", kDeferred, "N", kMulti, "", "Foreign Income Verification Statement Additional Properties", FORM(FormT1135As)},
    {"T1139", kAtStart, "C", kMulti, "", "Reconciliation of Business Income for Tax Purposes", FORM(FormT1139s)},
    {"T1163", kDeferred, "N", kSingle, "", "Statement A AgriStability and AgriInvest Programs Information", FORM(FormT1163s)},
    {"T1164", kDeferred, "N", kMulti, "", "Statement B AgriStability and AgriInvest Programs Information Additional Farming Operations", FORM(FormT1164s)},
    {"T1170", kDeferred, "N", kSingle, "", "Capital Gains on Gifts of Certain Capital Property", FORM(FormT1170s)},
    {"T1172", kAtStart, "N", kSingle, "", "Additional Tax on Accumulated Income Payments from RESPs", FORM(FormT1172s)},
    {"T1175", kAtStart, "C", kMulti, "", "Farming Calculation of Capital Cost Allowance and Business-use-of-home Expenses", FORM(FormT1175s)},
    {"T1204", kAtStart, "N", kMulti, "", "Government Service Contract Payments", FORM(FormT1204s)},
    {"T1206", kAtStart, "N", kSingle, "", "Tax on Split Income", FORM(FormT1206s)},
    {"T1212", kAtStart, "N", kSingle, "", "Statement of Deferred Security Options Benefits", FORM(FormT1212s)},
    {"T1221", kAtStart, "N", kSingle, "", "Ontario Focused Flow-through Share Resource Expenses", FORM(FormT1221s)},
    {"T1223", kDeferred, "N", kSingle, "", "Clergy Residence Deduction", FORM(FormT1223s)},
    {"T1229", kAtStart, "N", kSingle, "", "Statement of Exploration and Development Expenses and Depletion Allowance", FORM(FormT1229s)},
    {"T1231", kAtStart, "N", kSingle, "", "British Columbia Mining Flow-through Share Tax Credit", FORM(FormT1231s)},
    {"T1232", kDeferred, "N", kSingle, "", "Yukon Research and Development Tax Credit", FORM(FormT1232s)},
    {"T1237", kAtStart, "N", kSingle, "", "Saskatchewan Farm and Small Business Capital Gains Tax Credit", FORM(FormT1237s)},
    {"T1241", kAtStart, "N", kSingle, "", "Manitoba Mineral Exploration Tax Credit", FORM(FormT1241s)},
    {"T1249", kDeferred, "N", kSingle, "", "British Columbia Mining Exploration Tax Credit Partnership Schedule", FORM(FormT1249s)},
    {"T1255", kAtStart, "N", kMulti, "", "Designation of a Property as a Principal Residence by the Legal Representative of a Deceased Individual", FORM(FormT1255s)},
    {"T1256", kDeferred, "N", kSingle, "", "Manitoba Community Enterprise Development Tax Credit", FORM(FormT1256s)},
    {"T12561", kDeferred, "N", kSingle, "T1256-1", "Manitoba Small Business Venture Capital Tax Credit", FORM(FormT1256_1s)},
    {"T12562", kDeferred, "N", kSingle, "T1256-2", "Manitoba Employee Share Purchase Tax Credit", FORM(FormT1256_2s)},
    {"T1258", kDeferred, "N", kSingle, "", "New Brunswick Small Business Investor Tax Credit", FORM(FormT1258s)},
    {"T1272", kDeferred, "N", kSingle, "", "Newfoundland and Labrador Direct Equity Tax Credit", FORM(FormT1272s)},
    {"T1273", kDeferred, "N", kSingle, "", "Statement A Harmonized AgriStability and AgriInvest Programs Information", FORM(FormT1273s)},
    {"T1274", kDeferred, "N", kMulti, "", "Statement B Harmonized AgriStability and AgriInvest Programs Information Additional Farming Operations", FORM(FormT1274s)},
    {"T1285", kDeferred, "N", kSingle, "", "Nova Scotia Equity Tax Credit", FORM(FormT1285s)},
    {"T1297", kDeferred, "N", kSingle, "", "Newfoundland and Labrador Resort Property Investment Tax Credit", FORM(FormT1297s)},
    {"T1299", kDeferred, "N", kSingle, "", "Manitoba Book Publishing Tax Credit", FORM(FormT1299s)},
    {"T1A", kAtStart, "N", kSingle, "", "Request for Loss Carryback", FORM(FormT1As)},
    {"T1-DD", kDeferred, "N", kSingle, "", "Direct Deposit Request", FORM(FormT1_DDs)},
    {"T1-M", kDeferred, "N", kMulti, "", "Moving Expenses Deduction", FORM(FormT1_Ms)},
    {"T2017", kDeferred, "N", kSingle, "", "Summary of Reserves on Dispositions of Capital Property", FORM(FormT2017s)},
    {"T2036", kAtStart, "N", kMulti, "", "Provincial or Territorial Foreign Tax Credit", FORM(FormT2036s)},
    {"T2038(IND)", kDeferred, "N", kSingle, "", "Investment Tax Credit", FORM(FormT2038_IND_s)},
    {"T2042", kDeferred, "N", kMulti, "", "Statement of Farming Activities", FORM(FormT2042s)},
    {"T2091(IND)", kAtStart, "N", kMulti, "T2091(IND)", "Designation of a Property as a Principal Residence", FORM(FormT2091_IND_s)},
    {"T2121", kDeferred, "N", kMulti, "", "Statement of Fishing Activities", FORM(FormT2121s)},
    {"T2125", kDeferred, "N", kMulti, "", "Statement of Business or Professional Activities", FORM(FormT2125s)},
    {"T2203", kAtStart, "N", kSingle, "", "Provincial and Territorial Taxes Multiple Jurisdictions", FORM(FormT2203s)},
    // Multiple-jurisdiction forms
    {"AB428MJ", kAtStart, "P", kSingle, "9409-C", "Alberta Tax Multiple Jurisdictions", FORM(FormAB428MJs)},
    {"AB(WS)MJ", kDeferred, "P", kSingle, "9409-D", "Alberta Worksheet Multiple Jurisdictions", FORM(FormAB_WS_MJs)},
    {"AB(S2)MJ", kDeferred, "P", kSingle, "9409-S2", "Alberta Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormAB_S2_MJs)},
    {"AB(S11)MJ", kDeferred, "P", kSingle, "9409-S11", "Alberta Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormAB_S11_MJs)},
    {"BC428MJ", kAtStart, "P", kSingle, "9410-C", "British Columbia Tax Multiple Jurisdictions", FORM(FormBC428MJs)},
    {"BC(WS)MJ", kDeferred, "P", kSingle, "9410-D", "British Columbia Worksheet Multiple Jurisdictions", FORM(FormBC_WS_MJs)},
    {"BC(S2)MJ", kDeferred, "P", kSingle, "9410-S2", "British Columbia Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormBC_S2_MJs)},
    {"BC(S11)MJ", kDeferred, "P", kSingle, "9410-S11", "British Columbia Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormBC_S11_MJs)},
    {"MB428MJ", kAtStart, "P", kSingle, "9407-C", "Manitoba Tax Multiple Jurisdictions", FORM(FormMB428MJs)},
    {"MB(WS)MJ", kDeferred, "P", kSingle, "9407-D", "Manitoba Worksheet Multiple Jurisdictions", FORM(FormMB_WS_MJs)},
    {"MB(S2)MJ", kDeferred, "P", kSingle, "9407-S2", "Manitoba Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormMB_S2_MJs)},
    {"MB(S11)MJ", kDeferred, "P", kSingle, "9407-S11", "Manitoba Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormMB_S11_MJs)},
    {"NB428MJ", kAtStart, "P", kSingle, "9404-C", "New Brunswick Tax Multiple Jurisdictions", FORM(FormNB428MJs)},
    {"NB(WS)MJ", kDeferred, "P", kSingle, "9404-D", "New Brunswick Worksheet Multiple Jurisdictions", FORM(FormNB_WS_MJs)},
    {"NB(S2)MJ", kDeferred, "P", kSingle, "9404-S2", "New Brunswick Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormNB_S2_MJs)},
    {"NB(S11)MJ", kDeferred, "P", kSingle, "9404-S11", "New Brunswick Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormNB_S11_MJs)},
    {"NL428MJ", kAtStart, "P", kSingle, "9401-C", "Newfoundland and Labrador Tax Multiple Jurisdictions", FORM(FormNL428MJs)},
    {"NL(WS)MJ", kDeferred, "P", kSingle, "9401-D", "Newfoundland and Labrador Worksheet Multiple Jurisdictions", FORM(FormNL_WS_MJs)},
    {"NL(S2)MJ", kDeferred, "P", kSingle, "9401-S2", "Newfoundland and Labrador Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormNL_S2_MJs)},
    {"NL(S11)MJ", kDeferred, "P", kSingle, "9401-S11", "Newfoundland and Labrador Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormNL_S11_MJs)},
    {"NS428MJ", kAtStart, "P", kSingle, "9403-C", "Nova Scotia Tax Multiple Jurisdictions", FORM(FormNS428MJs)},
    {"NS(WS)MJ", kDeferred, "P", kSingle, "9403-D", "Nova Scotia Worksheet Multiple Jurisdictions", FORM(FormNS_WS_MJs)},
    {"NS(S2)MJ", kDeferred, "P", kSingle, "9403-S2", "Nova Scotia Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormNS_S2_MJs)},
    {"NS(S11)MJ", kDeferred, "P", kSingle, "9403-S11", "Nova Scotia Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormNS_S11_MJs)},
    {"NT428MJ", kAtStart, "P", kSingle, "9412-C", "Northwest Territories Tax Multiple Jurisdictions", FORM(FormNT428MJs)},
    {"NT(WS)MJ", kDeferred, "P", kSingle, "9412-D", "Northwest Territories Worksheet Multiple Jurisdictions", FORM(FormNT_WS_MJs)},
    {"NT(S2)MJ", kDeferred, "P", kSingle, "9412-S2", "Northwest Territories Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormNT_S2_MJs)},
    {"NT(S11)MJ", kDeferred, "P", kSingle, "9412-S11", "Northwest Territories Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormNT_S11_MJs)},
    {"NU428MJ", kAtStart, "P", kSingle, "9414-C", "Nunavut Tax Multiple Jurisdictions", FORM(FormNU428MJs)},
    {"NU(WS)MJ", kDeferred, "P", kSingle, "9414-D", "Nunavut Worksheet Multiple Jurisdictions", FORM(FormNU_WS_MJs)},
    {"NU(S2)MJ", kDeferred, "P", kSingle, "9414-S2", "Nunavut Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormNU_S2_MJs)},
    {"NU(S11)MJ", kDeferred, "P", kSingle, "9414-S11", "Nunavut Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormNU_S11_MJs)},
    {"ON428MJ", kAtStart, "P", kSingle, "9406-C", "Ontario Tax Multiple Jurisdictions", FORM(FormON428MJs)},
    {"ON428-AMJ", kAtStart, "P", kSingle, "5406-A", "Ontario Low-income Individuals and Families Tax Credit Multiple Jurisdictions", FORM(FormON428_AMJs)},
    {"ON(WS)MJ", kDeferred, "P", kSingle, "9406-D", "Ontario Worksheet Multiple Jurisdictions", FORM(FormON_WS_MJs)},
    {"ON(S2)MJ", kDeferred, "P", kSingle, "9406-S2", "Ontario Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormON_S2_MJs)},
    {"ON(S11)MJ", kDeferred, "P", kSingle, "9406-S11", "Ontario Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormON_S11_MJs)},
    {"PE428MJ", kAtStart, "P", kSingle, "9402-C", "Prince Edward Island Tax Multiple Jurisdictions", FORM(FormPE428MJs)},
    {"PE(WS)MJ", kDeferred, "P", kSingle, "9402-D", "Prince Edward Island Worksheet Multiple Jurisdictions", FORM(FormPE_WS_MJs)},
    {"PE(S2)MJ", kDeferred, "P", kSingle, "9402-S2", "Prince Edward Island Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormPE_S2_MJs)},
    {"PE(S11)MJ", kDeferred, "P", kSingle, "9402-S11", "Prince Edward Island Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormPE_S11_MJs)},
    {"SK428MJ", kAtStart, "P", kSingle, "9408-C", "Saskatchewan Tax Multiple Jurisdictions", FORM(FormSK428MJs)},
    {"SK(WS)MJ", kAtStart, "P", kSingle, "9408-D", "Saskatchewan Worksheet Multiple Jurisdictions", FORM(FormSK_WS_MJs)},
    {"SK(S2)MJ", kDeferred, "P", kSingle, "9408-S2", "Saskatchewan Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormSK_S2_MJs)},
    {"SK(S11)MJ", kDeferred, "P", kSingle, "9408-S11", "Saskatchewan Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormSK_S11_MJs)},
    {"YT428MJ", kAtStart, "P", kSingle, "9411-C", "Yukon Tax Multiple Jurisdictions", FORM(FormYT428MJs)},
    {"YT(WS)MJ", kDeferred, "P", kSingle, "9411-D", "Yukon Worksheet Multiple Jurisdictions", FORM(FormYT_WS_MJs)},
    {"YT(S2)MJ", kDeferred, "P", kSingle, "9411-S2", "Yukon Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner Multiple Jurisdictions", FORM(FormYT_S2_MJs)},
    {"YT(S11)MJ", kDeferred, "P", kSingle, "9411-S11", "Yukon Schedule 11 Tuition and Education Amounts Multiple Jurisdictions", FORM(FormYT_S11_MJs)},
    // Further federal forms, child forms and filing tables
    {"T2204", kAtStart, "N", kSingle, "", "Employee Overpayment of Employment Insurance Premiums", FORM(FormT2204s)},
    {"T2205", kAtStart, "N", kSingle, "", "Amounts from a Spousal or Common-law Partner RRSP RRIF or SPP to Include in Income", FORM(FormT2205s)},
    {"T2209", kAtStart, "N", kMulti, "", "Federal Foreign Tax Credits", FORM(FormT2209s)},
    {"T2222", kAtStart, "N", kSingle, "", "Northern Residents Deductions", FORM(FormT2222s)},
    {"T5004", kAtStart, "N", kSingle, "", "Claim for Tax Shelter Loss or Deduction", FORM(FormT5004s)},
    {"T657", kAtStart, "N", kSingle, "", "Calculation of Capital Gains Deduction", FORM(FormT657s)},
    {"T691", kAtStart, "N", kSingle, "", "Alternative Minimum Tax", FORM(FormT691s)},
    {"T746", kDeferred, "N", kSingle, "", "Calculating Your Deduction for Refund of Unused RRSP PRPP and SPP Contributions", FORM(FormT746s)},
    {"T776", kDeferred, "N", kMulti, "", "Statement of Real Estate Rentals", FORM(FormT776s)},
    {"T777", kDeferred, "N", kSingle, "", "Statement of Employment Expenses", FORM(FormT777s)},
    {"T778", kDeferred, "N", kSingle, "", "Child Care Expenses Deduction", FORM(FormT778s)},
    {"T88", kDeferred, "N", kSingle, "", "British Columbia Mining Exploration Tax Credit", FORM(FormT88s)},
    {"T89", kDeferred, "N", kSingle, "", "Alberta Stock Savings Plan and Political Contributions Credit", FORM(FormT89s)},
    {"T90", kAtStart, "N", kSingle, "", "Income Exempt from Tax under the Indian Act", FORM(FormT90s)},
    {"T929", kDeferred, "N", kSingle, "", "Disability Supports Deduction", FORM(FormT929s)},
    {"T936", kAtStart, "N", kSingle, "", "Calculation of Cumulative Net Investment Loss", FORM(FormT936s)},
    {"TL2", kAtStart, "N", kMulti, "", "Claim for Meals and Lodging Expenses", FORM(FormTL2s)},
    {"MOTOR", kAtStart, "C", kMulti, "", "Motor Vehicle Expenses", FORM(FormMotors)},
    // The filing tables are the filing layer's own form types: it installs
    // their makers at start-up (installFormMaker), so they keep their place
    // in the order without the forms reaching up to it.
    {"Field", kAtStart, "", kSingle, "", "", nullptr},
    {"Sfield", kAtStart, "", kSingle, "", "", nullptr},
    {"Condense", kAtStart, "", kSingle, "", "", nullptr},
    {"X12", kAtStart, "", kSingle, "", "", nullptr},
};

#undef FORM

// A view of the table itself, not a copy: the array lives as long as the program, so the span and
// references to its rows may be kept. The rows come in registration order and include the ones
// with an empty type code, which a caller that lists forms has to pass over as formCatalogueText
// does. A row's own maker may be null, so a caller that wants to make a form should ask makerOf
// rather than read the row.
std::span<const FormRegistration> formRegistry() { return kForms; }

namespace {

// Makers installed for the rows that name none, by the row's name.
std::map<std::string, FormFactory, std::less<>>& installedMakers() {
  // Local to the function so that it is built at the first call, whichever source file makes that
  // call, even one running during static initialisation. The keys are std::string and own their
  // text, so the name handed to installFormMaker need not outlive the call. The std::less<>
  // comparison lets makerOf search with a string_view without building a string for each look-up.
  static std::map<std::string, FormFactory, std::less<>> makers;
  // Returned by reference, since installFormMaker writes through it and makerOf reads the same
  // map. Only the first construction is guarded by the language; the map has no lock, so an
  // install must not run while another thread looks a maker up.
  return makers;
}

}  // namespace

// Stores the maker under a copy of the name; a second install under the same name replaces the
// first. The name is not compared with the table here: it has to match a row's name exactly,
// letter case included, so "Sfield" is found and "SField" would simply never be asked for. An
// install changes nothing for a row that names its own maker, and it does not reach back to
// returns whose forms are already registered.
void installFormMaker(std::string_view name, FormFactory make) { installedMakers()[std::string(name)] = make; }

// Finds the maker in two steps: the row's own, then the one installed under the row's name. The
// answer may be null, and a caller has to test it before calling. For the "T4" row the first step
// answers at once; for "X12" the map decides, so the result depends on whether installFormMaker
// has run by then.
FormFactory makerOf(const FormRegistration& row) {
  // The row's own maker wins, so an installed one can fill an empty place in the table but cannot
  // override a form type the table already makes.
  if (row.make) return row.make;
  // Bound by reference: without the & the whole map would be copied at each look-up, and the
  // iterator below would point into that copy.
  const auto& makers = installedMakers();
  // A find, not operator[], because looking up must not change the map: operator[] would add a
  // null entry for each name asked for. The string_view goes straight to the comparison, which
  // std::less<> allows.
  const auto found = makers.find(std::string_view(row.name));
  // Null stands for two cases alike: nothing was installed under the name, or a null maker was.
  // The caller treats both as a row without a maker.
  return found == makers.end() ? nullptr : found->second;
}

// Gives the taxpayer a form object of its own for each row that has a maker. The forms are newly
// made on every call, so two returns share none of them. Makers for "Field", "Sfield", "Condense"
// and "X12" must be installed first, or the return is built without those types. Nothing stops the
// loop early: problems with a row go to the system log and the next row follows.
void registerAllForms(Taxpayer& taxpayer) {
  // Table order is the order in which add_form receives the types, so moving a row changes the
  // order of registration and, for a listed form, its place in the catalogue text too. The
  // deferral column is not consulted here: a kDeferred row such as "T776" is made and registered
  // in the same pass as a kAtStart one.
  for (const FormRegistration& r : kForms) {
    // Asked through makerOf and not taken from r.make, because the last four rows of the table
    // hold nullptr there and would otherwise be passed over even after their makers were
    // installed.
    const FormFactory make = makerOf(r);
    // A null function pointer must not be called, so this test has to come before make() below. It
    // is the only guard in the loop: a maker that is present is expected to return a form, as the
    // result is used at once without a test.
    if (!make) {
      // Written to the log rather than shown as an alert, so start-up goes on without waiting for
      // the filer. For the "X12" row the line begins "Form type X12 has no maker installed". The
      // std::string around the first words is needed because two plain C strings cannot be joined
      // with +.
      logLine(std::string("Form type ") + r.name + " has no maker installed (installLedgerCore)");
      // Skips this row only. Its name is not handed to add_form, so the return has no type
      // registered by this pass under that name, while the rows after it are registered as usual.
      continue;
    }
    // The loop owns the new form until add_form takes it over; if something throws in between, the
    // unique_ptr frees it.
    std::unique_ptr<FormBase> form = make();
    // The form type's own name must equal the row's, compared as text with letter case counting.
    // The class name in FORM and the form number in the fifth column do not matter: the row
    // "T10141" is made by FormT1014_1s and carries "T1014-1", yet the form has to call itself
    // "T10141" to pass without a log line. A difference is only logged, and the form is still
    // registered below. The test has to stand before the move, which leaves `form` empty.
    if (form->formName != r.name)
      logLine("Form type " + form->formName + " registered as " + r.name);
    // The row's name is the key, even where the form calls itself something else, so look-ups by
    // the names in the table keep working. Ownership passes to the taxpayer with the move, and
    // `form` must not be used after this line. The pointer add_form returns is not needed here.
    taxpayer.add_form(std::move(form), r.name);
  }
}

// Builds one line for each listed form, in table order: name, type code, "Y" or "N" for several
// copies, and title, parted by single spaces and ended by a carriage return and line feed. The
// "T4" row gives "T4 N Y Statement_of_Remuneration_Paid". Form numbers and the deferral flag are
// left out. The text comes from the table alone, so it is the same whether or not the filing
// tables' makers are installed, and it needs no return to exist.
std::string formCatalogueText() {
  std::string text;
  // The first row, "BLANK", is not listed, so the text opens with the line of the second: "ID D N
  // Identification_and_Other_Information".
  for (const FormRegistration& r : kForms) {
    // Tests the first character of the code: an empty C string holds just its terminating zero.
    // This passes over "BLANK", "Field", "Sfield", "Condense" and "X12". Besides keeping internal
    // forms out of the list, it keeps the lines regular, since an empty code would leave two
    // spaces side by side and one part fewer to read. Child forms, with code "C", are not skipped:
    // "MOTOR" gives "MOTOR C Y Motor_Vehicle_Expenses".
    if (!*r.typeCode) continue;
    // A copy, because the table's titles are constant text and the spaces are replaced in place.
    std::string title = r.title;
    // A line is split at its spaces, so the title must hold none to stay one part: "Alberta Tax"
    // becomes "Alberta_Tax". No title in the table has an underscore of its own, so a reader can
    // turn them back into spaces without loss; a new title should keep to that. Names and type
    // codes are written as they stand, and so must not contain a space either. Only the space
    // character is changed: hyphens, slashes and the accented letter of "Relevé" pass through.
    for (char& c : title)
      if (c == ' ') c = '_';
    // The name is made a std::string first because a C string plus ' ' would move the pointer by
    // the character's value instead of joining text. From there each + joins to the string on its
    // left. The parentheses around the choice of "Y" or "N" are needed too, as + binds tighter
    // than ?: and would otherwise take the flag into the sum.
    text += std::string(r.name) + ' ' + r.typeCode + ' ' + (r.multiCopy ? "Y" : "N") + ' ' + title +
            "\r\n";
  }
  // The last line also ends with "\r\n", so a reader that splits the text at line ends gets an
  // empty piece after the final form and has to allow for it.
  return text;
}

}  // namespace ledger
