/*
 * Holds the closed table of named interview callbacks and answers them by name. Small constexpr
 * builders turn each row into a CallbackName whose family decides how its a, b and c values are
 * read. findCallback resolves a name to its row; test, value and runAction then check the row's
 * kind before using it. test hands the row to familyAnswer, which comes back to test for aliases
 * and chained conditions. ShowConditions stands in front of test for page conditions and lets an
 * installed body answer first.
 */
#include "interview/model/InterviewCallbacks.h"

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/CallbackBodies.h"
#include "interview/model/CallbackSupport.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"

namespace ledger::interview {
namespace {

using SV = std::string_view;

// The three text slots have no meaning of their own: familyAnswer reads them by family, so a
// builder's argument order has to match its case there. They are all string views, so swapping two
// of them still compiles and only shows up as a wrong answer. Both body pointers stay null, as
// these families need no body.
constexpr CallbackName familyTest(SV name, Family f, SV a = {}, SV b = {}, SV c = {}) {
  return CallbackName{name, CallbackKind::Test, f, a, b, c, nullptr, nullptr};
}
// Callback names and flag names are separate sets: I4mn29 asks the flag "medical", while the
// callback called "medical" is an action.
constexpr CallbackName flag(SV name, SV f) { return familyTest(name, Family::Flag, f); }
constexpr CallbackName coupleFlag(SV name, SV f) { return familyTest(name, Family::CoupleFlag, f); }
constexpr CallbackName firstReturnFlag(SV name, SV f) {
  return familyTest(name, Family::FirstReturnFlag, f);
}
constexpr CallbackName secondReturnFlag(SV name, SV f) {
  return familyTest(name, Family::SecondReturnFlag, f);
}
// The last argument must end in "yes", because familyAnswer derives the partner field's name by
// replacing those three letters.
constexpr CallbackName openQuestion(SV name, SV f, SV form, SV yes) {
  return familyTest(name, Family::OpenQuestion, f, form, yes);
}
// The target has to be a Test row; an unknown name, a value function or an action makes the alias
// answer no.
constexpr CallbackName alias(SV name, SV other) { return familyTest(name, Family::Alias, other); }
constexpr CallbackName never(SV name) { return familyTest(name, Family::Never); }
constexpr CallbackName always(SV name) { return familyTest(name, Family::Always); }
// With the last argument left out, a matching form is enough for a yes. Otherwise the named test
// must agree too: I3mn0452 needs a T1163 page and then a yes from IfCCA, which is not asked at all
// on a page of another form.
constexpr CallbackName currentForm(SV name, SV form, SV then = {}) {
  return familyTest(name, Family::CurrentForm, form, then);
}
// I3mn110 and I3mn115 both route form S3, to I3mn112 and I3mn116, so the one that said yes last
// decides where the link leads.
constexpr CallbackName routeSetting(SV name, SV f, SV form, SV page) {
  return familyTest(name, Family::RouteSetting, f, form, page);
}
constexpr CallbackName formMarking(SV name, SV form) {
  return familyTest(name, Family::FormMarking, form);
}
constexpr CallbackName dependantMarks(SV name, SV mark, SV other = {}) {
  return familyTest(name, Family::DependantMarks, mark, other);
}
constexpr CallbackName creditTest(SV name, SV form, SV field) {
  return familyTest(name, Family::CreditTest, form, field);
}
// The kind is Value but there is no body, so value() has to recognise the family before it looks
// for one. Where a creditTest names the same form and field, as BCSales does for BCSalesAmount,
// the text shows the very number that test compared with 0.
constexpr CallbackName creditAmount(SV name, SV form, SV field) {
  return CallbackName{name, CallbackKind::Value, Family::CreditAmount, form, field, {}, nullptr, nullptr};
}
constexpr CallbackName custom(SV name, TestBody body) {
  return CallbackName{name, CallbackKind::Test, Family::Custom, {}, {}, {}, body, nullptr};
}
// Shares Family::Custom with the tests built by custom(); only the kind tells them apart. test()
// turns a Value row away, so the null test pointer here is not reached from there.
constexpr CallbackName valueFn(SV name, ValueBody body) {
  return CallbackName{name, CallbackKind::Value, Family::Custom, {}, {}, {}, nullptr, body};
}
// Slot a holds the editor's name for the command, which differs from the callback's own: "review"
// sends "mnuTaxReturnReviewTaxReturn_Click".
constexpr CallbackName command(SV name, SV editorCommand) {
  return CallbackName{name, CallbackKind::Action, Family::Command, editorCommand, {}, {}, nullptr, nullptr};
}

// Page conditions carry the name of their page; span tests, value functions
// and actions carry the names that the interview pages give in their ids.
constexpr CallbackName kCallbacks[] = {
    // Identification, employment and self-employment
    flag("I2mn41", "maritalStatus"),
    flag("I3mn7", "OtherEmployementIncome"),
    flag("I3mn1", "EmploymentExpenses"),
    flag("I3mn101", "EmploymentExpenses"),
    flag("I3mn3", "ClergyResidenceDeduction"),
    flag("I3mn4", "MealsLodgingExpenses"),
    flag("I3mn5", "ElectPayCPP"),
    flag("I3mn6", "SecurityOptionsBenefits"),
    flag("I3mn9", "SecurityOptionsBenefits"),
    flag("I3mn10", "StopCPPElection"),
    flag("I3mn13", "WageLoss"),
    flag("I3mn021", "Business"),
    flag("I3mn031", "Professional"),
    flag("I3mn041", "Farming"),
    flag("I3mn051", "Fishing"),
    flag("I3mn12", "StopCPPElection1"),
    flag("I3mn060", "selfEmploymentEI"),
    flag("I3mn061", "ITC"),
    coupleFlag("I3mn01", "Employement"),
    coupleFlag("I3mn02", "Self-employement"),
    firstReturnFlag("employment1", "Employement"),
    secondReturnFlag("employment2", "Employement"),
    firstReturnFlag("selfEmployment1", "Self-employement"),
    secondReturnFlag("selfEmployment2", "Self-employement"),
    firstReturnFlag("CAIS1", "Farming"),
    secondReturnFlag("CAIS2", "Farming"),
    custom("I3mn043", &body::I3mn043),
    alias("I3mn034", "I3mn024"),
    alias("I3mn0424", "I3mn024"),
    alias("I3mn0444", "I3mn024"),
    alias("I3mn0432", "I3mn024"),
    alias("I3mn054", "I3mn024"),
    alias("I3mn035", "I3mn025"),
    alias("I3mn0425", "I3mn025"),
    alias("I3mn0445", "I3mn025"),
    alias("I3mn0433", "I3mn025"),
    alias("I3mn055", "I3mn025"),
    alias("I3mn036", "I3mn026"),
    alias("I3mn0426", "I3mn026"),
    alias("I3mn0446", "I3mn026"),
    alias("I3mn0434", "I3mn026"),
    alias("I3mn056", "I3mn026"),
    alias("I3mn029", "IfMotor"),
    alias("I3mn0437", "IfMotor"),
    alias("I3mn0461", "I3mn0451"),
    currentForm("I3mn0421", "T1163"),
    currentForm("I3mn0422", "T1163"),
    currentForm("I3mn0427", "T1163"),
    currentForm("I3mn0423", "T1164"),
    currentForm("I3mn0428", "T1164"),
    currentForm("I3mn0441", "T1273"),
    currentForm("I3mn0442", "T1273"),
    currentForm("I3mn0447", "T1273"),
    currentForm("I3mn0449", "T1273"),
    currentForm("I3mn0443", "T1274"),
    currentForm("I3mn0448", "T1274"),
    currentForm("I3mn0450", "T1274"),
    currentForm("I3mn0452", "T1163", "IfCCA"),
    currentForm("I3mn0453", "T1164", "IfCCA"),
    currentForm("I3mn0462", "T1273", "IfCCA"),
    currentForm("I3mn0463", "T1274", "IfCCA"),
    currentForm("I3mn0454", "T1163", "IfMotor"),
    currentForm("I3mn0455", "T1164", "IfMotor"),
    currentForm("I3mn0464", "T1273", "IfMotor"),
    currentForm("I3mn0465", "T1274", "IfMotor"),
    custom("I3mn024", &body::I3mn024),
    custom("I3mn028", &body::recordMotor),
    custom("I3mn0436", &body::recordMotor),
    custom("I3mn0451", &body::I3mn0451),
    custom("I3mn025", &body::I3mn025),
    custom("I3mn026", &body::I3mn026),
    custom("IfCCA", &body::IfCCA),
    custom("IfMotor", &body::IfMotor),
    custom("I3mn042", &body::I3mn042),
    custom("I3mn044", &body::I3mn044),
    custom("I2mn2", &body::I2mn2),
    custom("I2mn5", &body::I2mn5),
    custom("I2mn31", &body::I2mn31),
    custom("I4mn43NT", &body::I4mn43NT),
    custom("I3mn14", &body::I3mn14),
    custom("Dec31", &body::Dec31),
    custom("election", &body::election),
    valueFn("amountL", &body::amountL),
    valueFn("amountG", &body::amountG),
    // Investment, rental, RRSP and deductions
    flag("I3mn113", "Qualified"),
    flag("I3mn114", "Qualified"),
    flag("I3mn120", "CapitalReserve"),
    flag("I3mn121", "CapitalGift"),
    flag("I3mn122", "Dividends"),
    flag("I3mn123", "Interest"),
    flag("I3mn124", "InterestExpenses"),
    flag("I3mn125", "CCEE"),
    flag("I3mn126", "ITC1"),
    flag("I3mn127", "principalResidence"),
    flag("I3mn130", "capital100"),
    flag("I3mn21", "Rental"),
    flag("I3mn25", "supportPayments"),
    flag("I3mn26", "spouseRRSP"),
    flag("I3mn27", "otherIncome"),
    flag("I3mn30", "foreign"),
    flag("I3mn313", "HBPRepay"),
    flag("I3mn314", "LLPRepay"),
    flag("I3mn315", "HBPWD"),
    flag("I3mn316", "LLPWD"),
    flag("I3mn317", "RPPDeduction"),
    flag("I3mn3111", "foreignPension1"),
    flag("I3mn3112", "foreignPension2"),
    flag("I3mn3113", "foreignPension3"),
    flag("I3mn3114", "PRPPInfo"),
    flag("I3mn318", "RRSP"),
    flag("I3mn33", "moving"),
    flag("I3mn34", "disability"),
    flag("I3mn35", "northern"),
    flag("I3mn36", "taxShelter"),
    flag("I3mn37", "loss"),
    flag("I3mn38", "ABIL"),
    flag("I3mn39", "carryBack"),
    flag("I3mn40", "supportPayment"),
    flag("I3mn41", "otherExpense"),
    flag("I3mn43", "splitPension"),
    coupleFlag("I3mn11", "Investment"),
    coupleFlag("I3mn111", "CapitalGains"),
    coupleFlag("I3mn311", "RRSP"),
    firstReturnFlag("investment1", "Investment"),
    secondReturnFlag("investment2", "Investment"),
    firstReturnFlag("capitalGain1", "CapitalGains"),
    secondReturnFlag("capitalGain2", "CapitalGains"),
    firstReturnFlag("RRSP1", "RRSP"),
    secondReturnFlag("RRSP2", "RRSP"),
    alias("I3mn117", "I3mn115"),
    alias("I3mn222", "IfMotor"),
    alias("I3mn304", "I3mn302"),
    alias("I3mn42", "I3mn33"),
    currentForm("I3mn128", "T2091(IND)"),
    currentForm("I3mn129", "T1255"),
    routeSetting("I3mn110", "Qualified", "S3", "I3mn112"),
    routeSetting("I3mn115", "Stock", "S3", "I3mn116"),
    custom("I3mn221", &body::recordMotor),
    custom("I3mn119", &body::I3mn119),
    custom("I3mn301", &body::I3mn301),
    custom("I3mn302", &body::I3mn302),
    custom("I3mn312", &body::I3mn312),
    custom("I3mn032", &body::I3mn032),
    custom("I3mn0321", &body::I3mn0321),
    custom("I3mn0322", &body::I3mn0322),
    custom("I3mn32", &body::I3mn32),
    custom("I3mn321", &body::I3mn321),
    custom("I3mn322", &body::I3mn322),
    custom("RRSPOver", &body::RRSPOver),
    custom("HBPIncome", &body::HBPIncome),
    custom("LLPIncome", &body::LLPIncome),
    custom("RPPIncome", &body::RPPIncome),
    valueFn("overContribution", &body::overContribution),
    valueFn("HBPAmount", &body::HBPAmount),
    valueFn("LLPAmount", &body::LLPAmount),
    valueFn("RPPAmount", &body::RPPAmount),
    // Province choice
    custom("I4mn35", &body::I4mn35),
    custom("I4mn36", &body::I4mn36),
    // Federal credits and closing pages
    flag("I4mn02", "AMT"),
    flag("I4mn06", "RESPTax"),
    flag("I4mn07", "splitTax"),
    flag("I4mn08", "profitSharing"),
    flag("I4mn09", "box11T5006"),
    flag("I4mn14", "fireFighter"),
    flag("I4mn15", "spouseAmount"),
    flag("I4mn16", "disabilityAmount"),
    flag("I4mn17", "political"),
    flag("I4mn18", "union"),
    flag("I4mn21", "donation"),
    flag("I4mn211", "donation"),
    flag("I4mn22", "studentLoan"),
    flag("I4mn25", "pension"),
    flag("I4mn26", "overseas"),
    flag("I4mn28", "labour"),
    flag("I4mn29", "medical"),
    flag("I4mn32", "spouseTransfer"),
    flag("I4mn33", "tuition"),
    flag("I4mn37", "WITB"),
    flag("I4mn38", "familyCut"),
    flag("I4mn39", "homeBuyer"),
    flag("I4mn40", "educator"),
    flag("I4mn41", "accessibility"),
    alias("I4mn03", "I4mn02"),
    alias("I4mn04", "I4mn02"),
    alias("I4mn05", "I4mn02"),
    never("I4mn31"),
    dependantMarks("I4mn4", "chart2_claim30400"),
    dependantMarks("I4mn5", "chart2_claim30450"),
    dependantMarks("I4mn6", "chart2_claim58400"),
    dependantMarks("I4mn7", "chart2_claim31800"),
    dependantMarks("I4mn8", "chart2_claim33199"),
    dependantMarks("I4mn10", "chart2_claim32400", "chart2_claim58600"),
    dependantMarks("I4mn11", "chart2_claim31300", "chart2_claim58330"),
    custom("I5mn2", &body::I5mn2),
    custom("I5mn11", &body::foreignProperty),
    custom("I6mn5", &body::foreignProperty),
    custom("dependantCredit", &body::dependantCredit),
    custom("noDependantCredit", &body::noDependantCredit),
    custom("claim32400", &body::claim32400),
    custom("claim31300", &body::claim31300),
    custom("claim30500", &body::claim30500),
    custom("line31205", &body::line31205),
    custom("line31210", &body::line31210),
    custom("line31215", &body::line31215),
    custom("line47900", &body::line47900),
    // Provincial credit pages
    flag("I4mn41AB", "ABRoyalty"),
    flag("I4mn42AB", "ABPolitical"),
    flag("I4mn43AB", "ABStock"),
    flag("I4mn44AB", "ABInvestor"),
    flag("I4mn42BC", "BCPolitical"),
    flag("I4mn43BC", "BCITC"),
    flag("I4mn44BC", "BCBasic"),
    flag("I4mn45BC", "BCVenture"),
    flag("I4mn46BC", "BCMining"),
    flag("I4mn47BC", "BCShare"),
    flag("I4mn48BC", "BCLogging"),
    flag("I4mn49BC", "BCTraining1"),
    flag("I4mn51BC", "BCTraining2"),
    flag("I4mn53BC", "BCMining1"),
    flag("I4mn54BC", "BCRenovation"),
    flag("I4mn55BC", "BCShip"),
    flag("I4mn58BC", "BCFood"),
    flag("I4mn41MB", "MBPolitical"),
    flag("I4mn42MB", "MBLabour"),
    flag("I4mn43MB", "MBMineral"),
    flag("I4mn44MB", "MBPersonal"),
    flag("I4mn45MB", "MBSchool"),
    flag("I4mn46MB", "MBFamily"),
    flag("I4mn47MB", "MBEducation"),
    flag("I4mn48MB", "MBCoop"),
    flag("I4mn49MB", "MBOdour"),
    flag("I4mn52MB", "MBGreen"),
    flag("I4mn53MB", "MBDevelopment"),
    flag("I4mn54MB", "MBInvestment"),
    flag("I4mn55MB", "MBBook"),
    flag("I4mn56MB", "MBCaregiver"),
    flag("I4mn58MB", "MBFertility"),
    flag("I4mn59MB", "MBFitness"),
    flag("I4mn60MB", "MBPrinting"),
    flag("I4mn62MB", "MBEmployee"),
    flag("I4mn41NB", "NBLowIncome"),
    flag("I4mn42NB", "NBPolitical"),
    flag("I4mn43NB", "NBSmallBusiness"),
    flag("I4mn44NB", "NBCapital"),
    flag("I4mn45NB", "NBHomeReno"),
    flag("I4mn41NL", "NLPolitical"),
    flag("I4mn42NL", "NLEquity"),
    flag("I4mn44NL", "NLLowIncome"),
    flag("I4mn46NL", "NLRD"),
    flag("I4mn47NL", "NLResort"),
    flag("I4mn48NL", "NLDividend"),
    flag("I4mn49NL", "NLVenture"),
    flag("I4mn41NS", "NSLowIncome"),
    flag("I4mn42NS", "NSPolitical"),
    flag("I4mn43NS", "NSLabour"),
    flag("I4mn44NS", "NSEquity"),
    flag("I4mn46NS", "NSYoungChild"),
    flag("I4mn47NS", "NSGraduate"),
    flag("I4mn48NS", "NSFirefighter"),
    flag("I4mn51NS", "NSFoodBank"),
    flag("I4mn52NS", "NSVenture"),
    flag("I4mn53NS", "NSInnovation"),
    flag("I4mn41NT", "NTCost"),
    flag("I4mn42NT", "NTPolitical"),
    flag("I4mn41NU", "NUCost"),
    flag("I4mn42NU", "NUPolitical"),
    flag("I4mn43NU", "NUITC"),
    flag("I4mn44NU", "NUYoungChild"),
    flag("I4mn45NU", "NUFirefighter"),
    flag("I4mn43ON", "ONPolitical"),
    flag("I4mn46ON", "ONSelfEmploy"),
    flag("I4mn48ON", "ONFund"),
    flag("I4mn51ON", "ONApplication"),
    flag("I4mn52ON", "ONSeniorTransit"),
    flag("I4mn53ON", "ONRenovation"),
    flag("I4mn55ON", "ONFood"),
    flag("I4mn56ON", "ONChildCare"),
    flag("I4mn41PE", "PETeacher"),
    flag("I4mn42PE", "PELowIncome"),
    flag("I4mn43PE", "PEPolitical"),
    flag("I4mn44PE", "PEYoungChild"),
    flag("I4mn45PE", "PEEquity"),
    flag("I4mn41QC", "QCTransfer"),
    flag("I4mn42QC", "QCLogging"),
    flag("I4mn42SK", "SKPolitical"),
    flag("I4mn43SK", "SKLabour"),
    flag("I4mn45SK", "SKMineral"),
    flag("I4mn47SK", "SKChild"),
    flag("I4mn49SK", "SKGraduate1"),
    flag("I4mn51SK", "SKGraduate2"),
    flag("I4mn53SK", "SKHomeBuyer"),
    flag("I4mn41YT", "YTPolitical"),
    flag("I4mn42YT", "YTITC"),
    flag("I4mn43YT", "YTLabour"),
    flag("I4mn44YT", "YTMining"),
    flag("I4mn45YT", "YTRD"),
    openQuestion("I4mn46YT", "YTFirstNation", "ID", "YT_first_nation_yes"),
    openQuestion("I4mn47YT", "YTCarbon", "YT(S14)", "line63790_yes"),
    formMarking("I4mn50MB", "MB479"),
    formMarking("I4mn50NT", "NT479"),
    formMarking("I4mn50NU", "NU479"),
    formMarking("I4mn50ON", "ON479"),
    formMarking("I4mn50YT", "YT479"),
    always("I4mn50NS"),
    // Provincial credit summaries
    creditTest("BCSales", "BC479", "line13"),
    creditAmount("BCSalesAmount", "BC479", "line13"),
    creditTest("BCSenior", "BC479", "line60480_1"),
    creditAmount("BCSeniorAmount", "BC479", "line60480_1"),
    creditTest("BCCapital", "BC479", "line21"),
    creditAmount("BCCapitalAmount", "BC479", "line21"),
    creditTest("BCMining", "BC479", "line60510"),
    creditAmount("BCMiningAmount", "BC479", "line60510"),
    creditTest("BCPartner", "BC479", "line60530"),
    creditAmount("BCPartnerAmount", "BC479", "line60530"),
    creditTest("BCTraining1", "BC479", "line60550"),
    creditAmount("BCTraining1Amount", "BC479", "line60550"),
    creditTest("BCTraining2", "BC479", "line60560"),
    creditAmount("BCTraining2Amount", "BC479", "line60560"),
    creditTest("BCShip", "BC479", "line60570"),
    creditAmount("BCShipAmount", "BC479", "line60570"),
    creditAmount("BCCreditAmount", "BC479", "line28"),
    creditTest("MBPersonal", "MB479", "line19"),
    creditAmount("MBPersonalAmount", "MB479", "line19"),
    creditTest("MBEducation", "MB479", "line30"),
    creditAmount("MBEducationAmount", "MB479", "line30"),
    creditTest("MBSeniorRebate", "MB479", "line40"),
    creditAmount("MBSeniorRebateAmount", "MB479", "line40"),
    creditTest("MBSchool", "MB479", "line55"),
    creditAmount("MBSchoolAmount", "MB479", "line55"),
    creditTest("MBFertility", "MB479", "line61268_1"),
    creditAmount("MBFertilityAmount", "MB479", "line61268_1"),
    creditTest("MBCoop", "MB479", "line61310"),
    creditAmount("MBCoopAmount", "MB479", "line61310"),
    creditTest("MBOdour", "MB479", "line61340"),
    creditAmount("MBOdourAmount", "MB479", "line61340"),
    creditTest("MBGreenEnergy", "MB479", "line71"),
    creditAmount("MBGreenEnergyAmount", "MB479", "line71"),
    creditTest("MBBook", "MB479", "line61430"),
    creditAmount("MBBookAmount", "MB479", "line61430"),
    creditTest("MBPrinting", "MB479", "line61480"),
    creditAmount("MBPrintingAmount", "MB479", "line61480"),
    creditTest("MBCaregiver", "MB479", "line61260"),
    creditAmount("MBCaregiverAmount", "MB479", "line61260"),
    creditTest("MBCommunity", "MB479", "line61484"),
    creditAmount("MBCommunityAmount", "MB479", "line61484"),
    creditTest("MBEmployee", "MB479", "line61490"),
    creditAmount("MBEmployeeAmount", "MB479", "line61490"),
    creditAmount("MBCredit", "MB479", "line80"),
    creditTest("NTCostSelf", "NT479", "line62460"),
    creditAmount("NTCostSelfAmount", "NT479", "line62460"),
    creditTest("NTCost", "NT479", "line62490"),
    creditAmount("NTCostAmount", "NT479", "line62490"),
    creditAmount("NTCredit", "NT479", "line62510"),
    creditTest("NUCost", "NU479", "line63990"),
    creditAmount("NUCostAmount", "NU479", "line63990"),
    creditTest("NUPolitical", "NU479", "line20"),
    creditAmount("NUPoliticalAmount", "NU479", "line20"),
    creditAmount("NUCredit", "NU479", "line21"),
    creditTest("ONTransit", "ON479", "line63100_1"),
    creditAmount("ONTransitAmount", "ON479", "line63100_1"),
    creditTest("ONChildCare", "ON479", "line63050"),
    creditAmount("ONChildCareAmount", "ON479", "line63050"),
    creditTest("ONPolitical", "ON479", "line4"),
    creditAmount("ONPoliticalAmount", "ON479", "line4"),
    creditTest("ONShare", "ON479", "line63220_1"),
    creditAmount("ONShareAmount", "ON479", "line63220_1"),
    creditTest("ONApprentice", "ON479", "line63280"),
    creditAmount("ONApprenticeAmount", "ON479", "line63280"),
    creditTest("ONCoop", "ON479", "line63300"),
    creditAmount("ONCoopAmount", "ON479", "line63300"),
    creditAmount("ONCredit", "ON479", "line9"),
    creditTest("YTChildFitness", "YT479", "line1"),
    creditAmount("YTChildFitnessAmount", "YT479", "line1"),
    creditTest("YTOther", "YT479", "line26"),
    creditAmount("YTOtherAmount", "YT479", "line26"),
    creditTest("YTRD", "YT479", "line63840"),
    creditAmount("YTRDAmount", "YT479", "line63840"),
    creditTest("YTCarbon", "YT479", "line63855"),
    creditAmount("YTCarbonAmount", "YT479", "line63855"),
    creditTest("YTFirstNation", "YT479", "line63860"),
    creditAmount("YTFirstNationAmount", "YT479", "line63860"),
    creditAmount("YTCredit", "YT479", "line31"),
    custom("provS2", &body::provS2),
    alias("provS11", "provS2"),
    custom("NUS2", &body::NUS2),
    custom("SKS2", &body::SKS2),
    never("pensionAmount"),
    // Button actions: each starts a command of the form editor
    command("carryForward", "mnuFileCarryForward_Click"),
    command("review", "mnuTaxReturnReviewTaxReturn_Click"),
    command("medical", "mnuMedical_Click"),
    command("donation", "mnuDonation_Click"),
    command("CRAWeb", "menuTaxReturnCRAWeb_Click"),
    command("CRAWebT1135", "menuT1135CRAWeb_Click"),
    command("netfile", "menuTaxReturnCreateNetfile_Click"),
    command("netfileT1135", "menuTaxReturnCreateT1135_Click"),
    command("RRSP", "mnuRRSP_Click"),
    command("splitPension", "mnuPension_Click"),
    command("downloadData", "mnuTaxReturnCRATDD_Click"),
    command("importData", "mnuTaxReturnImportTDD_Click"),
    command("downloadNOA", "mnuTaxReturnCRANOA_Click"),
    command("showNOA", "mnuTaxReturnShowNOA_Click"),
};

// A credit line of copy 0 of a provincial credit form of the current return,
// read from the field itself: a form not used yet still answers from what
// its declared fields hold (0 for a deferred line).
double creditOf(const CallbackName& c) {
  // The form is looked up in the current return on every call and nothing is cached, so the result
  // follows a switch to another return. When that return has no such form, a null copy goes to
  // copyField, which therefore has to accept one.
  FormBase* type = engine().current().form(std::string(c.a));
  return cb::copyField(type ? type->copy(0) : nullptr, std::string(c.b)).num();
}

// Guards alias chains against a table that names itself.
int aliasDepth = 0;

// Answers a row whose kind the caller has already checked to be Test. Nested tests receive arg
// unchanged, so an alias or chained condition sees the same page, copy and write permission as the
// outer one.
bool familyAnswer(const CallbackName& c, const CallArg& arg) {
  using namespace cb;
  switch (c.family) {
    // The cb:: is needed here: a bare flag would find this file's table builder of the same name
    // instead of the helper.
    case Family::Flag: return cb::flag(c.a);
    // Index 0 is return 1 and index 1 is return 2; couple() comes first so that the second return
    // is not consulted for a single person. With "Investment" set only in return 2 of a couple,
    // I3mn11 and investment2 say yes while investment1 says no.
    case Family::CoupleFlag: return flagOf(0, c.a) || (couple() && flagOf(1, c.a));
    case Family::FirstReturnFlag: return flagOf(0, c.a);
    case Family::SecondReturnFlag: return couple() && flagOf(1, c.a);
    case Family::Alias: {
      // The check comes before the increment, so nine aliases can nest and the tenth answers no. A
      // row that named itself would end there instead of exhausting the stack. Each alias now in
      // the table reaches a row of another family in one step, well below the limit.
      if (aliasDepth > 8) return false;
      ++aliasDepth;
      // Going through test() runs the target's whole case, side effects included: I3mn117 repoints
      // the S3 link just as I3mn115 does. A name that is no test yields nullopt, which counts as
      // no.
      const bool yes = test(c.a, arg).value_or(false);
      // Taken back after the nested call, so the counter measures nesting depth and not how many
      // aliases have been answered. Without this, aliases would start to answer no after nine
      // uses.
      --aliasDepth;
      return yes;
    }
    case Family::Never: return false;
    case Family::Always: return true;
    case Family::CurrentForm: {
      // The page comes from currentPage() and not from arg.page, so the answer depends on where
      // the interview stands, not on the node being asked about. With no current page the answer
      // is no.
      InterviewPages* page = currentPage();
      if (!page || page->formName != c.a) return false;
      return c.b.empty() || test(c.b, arg).value_or(false);
    }
    case Family::RouteSetting: {
      // The flag is checked first so that a no leaves the page links as they are. If the current
      // return has no interview pages, only the repointing is skipped and the answer is still yes.
      if (!cb::flag(c.a)) return false;
      if (InterviewPages* root = engine().current().interviewPages.get())
        root->repointGoPage(std::string(c.b), std::string(c.c));
      return true;
    }
    case Family::FormMarking:
      // Only the write depends on the caller: browsing gets the same yes but does not put the form
      // into use.
      if (arg.mayWrite) useFirstForm(std::string(c.a));
      return true;
    case Family::DependantMarks: {
      // Both marks are read from the same S5A copy, so they concern one dependant. I4mn10 says yes
      // if either chart2_claim32400 or chart2_claim58600 is filled there. A row with a single
      // mark, such as I4mn4, stops at the missing second name instead of looking up a field
      // without one.
      const int copy = formIndexOrFirst();
      if (filled(fieldOf(std::string(c.a), "S5A", copy))) return true;
      return !c.b.empty() && filled(fieldOf(std::string(c.b), "S5A", copy));
    }
    // The comparison is with exactly 0, so a negative amount says yes as well.
    case Family::CreditTest: return creditOf(c) != 0;
    case Family::OpenQuestion: {
      // A set flag settles the matter, whatever the two boxes hold; they are only read when it is
      // not set.
      if (cb::flag(c.a)) return true;
      const std::string yes(c.c);
      // Drops the last three letters and appends "no", so "line63790_yes" gives "line63790_no".
      // Both fields must follow this naming in the form, or the question would be judged by a
      // field that is not its second box.
      const std::string no = yes.substr(0, yes.size() - 3) + "no";
      const std::string form(c.b);
      // The question is open only while neither box is filled. Once one of them is, this test says
      // no unless the flag is set.
      return !filled(fieldOf(yes, form)) && !filled(fieldOf(no, form));
    }
    // A row without a body answers no instead of calling through a null pointer.
    case Family::Custom: return c.test && c.test(arg);
    // test() rejects rows of kind Value and Action, so these families do not arrive here from it.
    // They are listed, with no default label, so that a compiler can warn when a new family is
    // added without a case.
    case Family::CreditAmount:
    case Family::Command: return false;
  }
  return false;
}

}  // namespace

// The span views an array that lives for the whole run, so callers may keep it or pointers into
// it.
std::span<const CallbackName> callbackNames() { return kCallbacks; }

// Tests, value functions and actions share this one name space, so a new action cannot reuse a
// test's name. The returned pointer leads into the static table and stays valid; callers must not
// free it.
const CallbackName* findCallback(std::string_view name) {
  // Built once, on the first lookup. The keys are views of the string literals in the table, so
  // they need no copies and cannot dangle.
  static const std::unordered_map<std::string_view, const CallbackName*> byName = [] {
    std::unordered_map<std::string_view, const CallbackName*> m;
    // emplace keeps the first entry for a key. A second row with the same name would still appear
    // in callbackNames() but could not be reached by name.
    for (const CallbackName& c : kCallbacks) m.emplace(c.name, &c);
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

// nullopt and false mean different things: the first that the name is no test, the second that the
// test said no. Bodies installed in ShowConditions are not consulted here, so a nested test is
// answered from the table.
std::optional<bool> test(std::string_view name, const CallArg& arg) {
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Test) return std::nullopt;
  return familyAnswer(*c, arg);
}

std::optional<std::string> value(std::string_view name, const CallArg& arg) {
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Value) return std::nullopt;
  // Has to come before the body check below, which would report these rows as having no text. arg
  // plays no part: the amount is read from copy 0 of the form in the current return, whichever
  // copy the caller passed.
  if (c->family == Family::CreditAmount)
    return cb::money(creditOf(*c));
  return c->value ? c->value(arg) : std::nullopt;
}

bool runAction(std::string_view name) {
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Action) return false;
  // The result of runAction says only that the command was handed to the editor, not that it
  // succeeded.
  ui().editorCommand(std::string(c->a));
  return true;
}

// An empty condition is refused too, because ask calls what it finds without checking and calling
// an empty std::function throws.
bool ShowConditions::install(std::string_view name, Condition condition) {
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Test || !condition) return false;
  // The key is an owned string, so the caller's view need not outlive this call. Installing under
  // a name already present replaces the earlier body.
  installed_[std::string(name)] = std::move(condition);
  return true;
}

void ShowConditions::removeAll() { installed_.clear(); }

std::optional<bool> ShowConditions::ask(std::string_view name, InterviewPages& page,
                                        bool mayWrite) const {
  // The table is checked before the installed bodies, so an unknown name gives no answer rather
  // than a no.
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Test) return std::nullopt;
  auto it = installed_.find(std::string(name));
  // The installed body receives only the page and is not told about mayWrite. It also answers for
  // this exact name alone: a body installed for I4mn02 leaves I4mn03, its alias, answering from
  // the table.
  if (it != installed_.end()) return it->second(page);
  // The copy is null on this path, so a test used as a page condition must not rely on being given
  // a form copy.
  return test(name, CallArg{&page, nullptr, mayWrite});
}

// Created on the first call and shared by every caller, so an installed body stays in force until
// it is replaced or removeAll is called.
ShowConditions& showConditions() {
  static ShowConditions conditions;
  return conditions;
}

}  // namespace ledger::interview
