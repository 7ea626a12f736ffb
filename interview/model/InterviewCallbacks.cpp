#include "interview/model/InterviewCallbacks.h"

#include "interview/model/InterviewPages.h"

namespace ledger::interview {
namespace {

constexpr CallbackKind kTest = CallbackKind::Test;
constexpr CallbackKind kValue = CallbackKind::Value;
constexpr CallbackKind kAction = CallbackKind::Action;

// Page conditions carry the name of their page; span tests, value functions
// and actions carry the names that the interview pages give in their ids.
constexpr CallbackName kCallbacks[] = {
    // Identification, employment and self-employment: tests
    {"I2mn41", kTest}, {"I3mn7", kTest}, {"I3mn1", kTest}, {"I3mn101", kTest}, {"I3mn3", kTest},
    {"I3mn4", kTest}, {"I3mn5", kTest}, {"I3mn6", kTest}, {"I3mn9", kTest}, {"I3mn10", kTest},
    {"I3mn13", kTest}, {"I3mn021", kTest}, {"I3mn031", kTest}, {"I3mn041", kTest},
    {"I3mn051", kTest}, {"I3mn12", kTest}, {"I3mn060", kTest}, {"I3mn061", kTest},
    {"I3mn01", kTest}, {"I3mn02", kTest}, {"employment1", kTest}, {"employment2", kTest},
    {"selfEmployment1", kTest}, {"selfEmployment2", kTest}, {"CAIS1", kTest}, {"CAIS2", kTest},
    {"I3mn043", kTest}, {"I3mn034", kTest}, {"I3mn0424", kTest}, {"I3mn0444", kTest},
    {"I3mn0432", kTest}, {"I3mn054", kTest}, {"I3mn024", kTest}, {"I3mn035", kTest},
    {"I3mn0425", kTest}, {"I3mn0445", kTest}, {"I3mn0433", kTest}, {"I3mn055", kTest},
    {"I3mn025", kTest}, {"I3mn036", kTest}, {"I3mn0426", kTest}, {"I3mn0446", kTest},
    {"I3mn0434", kTest}, {"I3mn056", kTest}, {"I3mn026", kTest}, {"I3mn029", kTest},
    {"I3mn0437", kTest}, {"IfMotor", kTest}, {"I3mn0461", kTest}, {"I3mn0451", kTest},
    {"I3mn0421", kTest}, {"I3mn0422", kTest}, {"I3mn0427", kTest}, {"I3mn0423", kTest},
    {"I3mn0428", kTest}, {"I3mn0441", kTest}, {"I3mn0442", kTest}, {"I3mn0447", kTest},
    {"I3mn0449", kTest}, {"I3mn0443", kTest}, {"I3mn0448", kTest}, {"I3mn0450", kTest},
    {"I3mn0452", kTest}, {"IfCCA", kTest}, {"I3mn0453", kTest}, {"I3mn0462", kTest},
    {"I3mn0463", kTest}, {"I3mn0454", kTest}, {"I3mn0455", kTest}, {"I3mn0464", kTest},
    {"I3mn0465", kTest}, {"I3mn028", kTest}, {"I3mn0436", kTest}, {"I3mn042", kTest},
    {"I3mn044", kTest}, {"I2mn2", kTest}, {"I2mn5", kTest}, {"I3mn14", kTest}, {"Dec31", kTest},
    {"election", kTest},
    // Identification, employment and self-employment: value functions
    {"amountL", kValue}, {"amountG", kValue},
    // Investment, rental, RRSP and deductions: tests
    {"I3mn113", kTest}, {"I3mn114", kTest}, {"I3mn120", kTest}, {"I3mn121", kTest},
    {"I3mn122", kTest}, {"I3mn123", kTest}, {"I3mn124", kTest}, {"I3mn125", kTest},
    {"I3mn126", kTest}, {"I3mn127", kTest}, {"I3mn130", kTest}, {"I3mn21", kTest},
    {"I3mn25", kTest}, {"I3mn26", kTest}, {"I3mn27", kTest}, {"I3mn30", kTest}, {"I3mn313", kTest},
    {"I3mn314", kTest}, {"I3mn315", kTest}, {"I3mn316", kTest}, {"I3mn317", kTest},
    {"I3mn3111", kTest}, {"I3mn3112", kTest}, {"I3mn3113", kTest}, {"I3mn3114", kTest},
    {"I3mn318", kTest}, {"I3mn33", kTest}, {"I3mn34", kTest}, {"I3mn35", kTest}, {"I3mn36", kTest},
    {"I3mn37", kTest}, {"I3mn38", kTest}, {"I3mn39", kTest}, {"I3mn40", kTest}, {"I3mn41", kTest},
    {"I3mn43", kTest}, {"I3mn11", kTest}, {"I3mn111", kTest}, {"I3mn311", kTest},
    {"investment1", kTest}, {"investment2", kTest}, {"capitalGain1", kTest},
    {"capitalGain2", kTest}, {"RRSP1", kTest}, {"RRSP2", kTest}, {"I3mn117", kTest},
    {"I3mn115", kTest}, {"I3mn222", kTest}, {"I3mn304", kTest}, {"I3mn302", kTest},
    {"I3mn42", kTest}, {"I3mn128", kTest}, {"I3mn129", kTest}, {"I3mn110", kTest},
    {"I3mn221", kTest}, {"I3mn119", kTest}, {"I3mn301", kTest}, {"I3mn312", kTest},
    {"I3mn032", kTest}, {"I3mn0321", kTest}, {"I3mn0322", kTest}, {"I3mn32", kTest},
    {"I3mn321", kTest}, {"I3mn322", kTest}, {"RRSPOver", kTest}, {"HBPIncome", kTest},
    {"LLPIncome", kTest}, {"RPPIncome", kTest},
    // Investment, rental, RRSP and deductions: value functions
    {"overContribution", kValue}, {"HBPAmount", kValue}, {"LLPAmount", kValue},
    {"RPPAmount", kValue},
    // Province choice: tests
    {"I4mn35", kTest}, {"I4mn36", kTest},
    // Federal credits and closing pages: tests
    {"dependantCredit", kTest}, {"noDependantCredit", kTest}, {"claim32400", kTest},
    {"claim31300", kTest}, {"claim30500", kTest}, {"line31205", kTest}, {"line31210", kTest},
    {"line31215", kTest}, {"line47900", kTest}, {"I4mn03", kTest}, {"I4mn04", kTest},
    {"I4mn05", kTest}, {"I4mn02", kTest}, {"I4mn06", kTest}, {"I4mn07", kTest}, {"I4mn08", kTest},
    {"I4mn09", kTest}, {"I4mn14", kTest}, {"I4mn15", kTest}, {"I4mn16", kTest}, {"I4mn17", kTest},
    {"I4mn18", kTest}, {"I4mn21", kTest}, {"I4mn211", kTest}, {"I4mn22", kTest}, {"I4mn25", kTest},
    {"I4mn26", kTest}, {"I4mn28", kTest}, {"I4mn29", kTest}, {"I4mn32", kTest}, {"I4mn33", kTest},
    {"I4mn37", kTest}, {"I4mn38", kTest}, {"I4mn39", kTest}, {"I4mn40", kTest}, {"I4mn41", kTest},
    {"I4mn31", kTest}, {"I4mn4", kTest}, {"I4mn5", kTest}, {"I4mn6", kTest}, {"I4mn7", kTest},
    {"I4mn8", kTest}, {"I4mn10", kTest}, {"I4mn11", kTest}, {"I5mn2", kTest}, {"I5mn11", kTest},
    {"I6mn5", kTest},
    // Provincial credit pages: tests
    {"I4mn41AB", kTest}, {"I4mn42AB", kTest}, {"I4mn43AB", kTest}, {"I4mn44AB", kTest},
    {"I4mn42BC", kTest}, {"I4mn43BC", kTest}, {"I4mn44BC", kTest}, {"I4mn45BC", kTest},
    {"I4mn46BC", kTest}, {"I4mn47BC", kTest}, {"I4mn48BC", kTest}, {"I4mn49BC", kTest},
    {"I4mn51BC", kTest}, {"I4mn53BC", kTest}, {"I4mn54BC", kTest}, {"I4mn55BC", kTest},
    {"I4mn58BC", kTest}, {"I4mn41MB", kTest}, {"I4mn42MB", kTest}, {"I4mn43MB", kTest},
    {"I4mn44MB", kTest}, {"I4mn45MB", kTest}, {"I4mn46MB", kTest}, {"I4mn47MB", kTest},
    {"I4mn48MB", kTest}, {"I4mn49MB", kTest}, {"I4mn52MB", kTest}, {"I4mn53MB", kTest},
    {"I4mn54MB", kTest}, {"I4mn55MB", kTest}, {"I4mn56MB", kTest}, {"I4mn58MB", kTest},
    {"I4mn59MB", kTest}, {"I4mn60MB", kTest}, {"I4mn62MB", kTest}, {"I4mn41NB", kTest},
    {"I4mn42NB", kTest}, {"I4mn43NB", kTest}, {"I4mn44NB", kTest}, {"I4mn45NB", kTest},
    {"I4mn41NL", kTest}, {"I4mn42NL", kTest}, {"I4mn44NL", kTest}, {"I4mn46NL", kTest},
    {"I4mn47NL", kTest}, {"I4mn48NL", kTest}, {"I4mn49NL", kTest}, {"I4mn41NS", kTest},
    {"I4mn42NS", kTest}, {"I4mn43NS", kTest}, {"I4mn44NS", kTest}, {"I4mn46NS", kTest},
    {"I4mn47NS", kTest}, {"I4mn48NS", kTest}, {"I4mn51NS", kTest}, {"I4mn52NS", kTest},
    {"I4mn53NS", kTest}, {"I4mn41NT", kTest}, {"I4mn42NT", kTest}, {"I4mn41NU", kTest},
    {"I4mn42NU", kTest}, {"I4mn43NU", kTest}, {"I4mn44NU", kTest}, {"I4mn45NU", kTest},
    {"I4mn43ON", kTest}, {"I4mn46ON", kTest}, {"I4mn48ON", kTest}, {"I4mn51ON", kTest},
    {"I4mn52ON", kTest}, {"I4mn53ON", kTest}, {"I4mn55ON", kTest}, {"I4mn56ON", kTest},
    {"I4mn41PE", kTest}, {"I4mn42PE", kTest}, {"I4mn43PE", kTest}, {"I4mn44PE", kTest},
    {"I4mn45PE", kTest}, {"I4mn41QC", kTest}, {"I4mn42QC", kTest}, {"I4mn42SK", kTest},
    {"I4mn43SK", kTest}, {"I4mn45SK", kTest}, {"I4mn47SK", kTest}, {"I4mn49SK", kTest},
    {"I4mn51SK", kTest}, {"I4mn53SK", kTest}, {"I4mn41YT", kTest}, {"I4mn42YT", kTest},
    {"I4mn43YT", kTest}, {"I4mn44YT", kTest}, {"I4mn45YT", kTest}, {"I4mn46YT", kTest},
    {"I4mn47YT", kTest}, {"I4mn50MB", kTest}, {"I4mn50NT", kTest}, {"I4mn50NU", kTest},
    {"I4mn50ON", kTest}, {"I4mn50YT", kTest}, {"I4mn50NS", kTest},
    // Provincial credit summaries: tests
    {"provS11", kTest}, {"provS2", kTest}, {"NUS2", kTest}, {"SKS2", kTest}, {"BCSales", kTest},
    {"BCSenior", kTest}, {"BCCapital", kTest}, {"BCMining", kTest}, {"BCPartner", kTest},
    {"BCTraining1", kTest}, {"BCTraining2", kTest}, {"BCShip", kTest}, {"MBPersonal", kTest},
    {"MBEducation", kTest}, {"MBSeniorRebate", kTest}, {"MBSchool", kTest}, {"MBFertility", kTest},
    {"MBCoop", kTest}, {"MBOdour", kTest}, {"MBGreenEnergy", kTest}, {"MBBook", kTest},
    {"MBPrinting", kTest}, {"MBCaregiver", kTest}, {"MBCommunity", kTest}, {"MBEmployee", kTest},
    {"NTCostSelf", kTest}, {"NTCost", kTest}, {"NUCost", kTest}, {"NUPolitical", kTest},
    {"ONTransit", kTest}, {"ONChildCare", kTest}, {"ONPolitical", kTest}, {"ONShare", kTest},
    {"ONApprentice", kTest}, {"ONCoop", kTest}, {"YTChildFitness", kTest}, {"YTOther", kTest},
    {"YTRD", kTest}, {"YTCarbon", kTest}, {"YTFirstNation", kTest}, {"pensionAmount", kTest},
    // Provincial credit summaries: value functions
    {"BCCreditAmount", kValue}, {"MBCredit", kValue}, {"NTCredit", kValue}, {"NUCredit", kValue},
    {"ONCredit", kValue}, {"YTCredit", kValue}, {"BCSalesAmount", kValue},
    {"BCSeniorAmount", kValue}, {"BCCapitalAmount", kValue}, {"BCMiningAmount", kValue},
    {"BCPartnerAmount", kValue}, {"BCTraining1Amount", kValue}, {"BCTraining2Amount", kValue},
    {"BCShipAmount", kValue}, {"MBPersonalAmount", kValue}, {"MBEducationAmount", kValue},
    {"MBSeniorRebateAmount", kValue}, {"MBSchoolAmount", kValue}, {"MBFertilityAmount", kValue},
    {"MBCoopAmount", kValue}, {"MBOdourAmount", kValue}, {"MBGreenEnergyAmount", kValue},
    {"MBBookAmount", kValue}, {"MBPrintingAmount", kValue}, {"MBCaregiverAmount", kValue},
    {"MBCommunityAmount", kValue}, {"MBEmployeeAmount", kValue}, {"NTCostSelfAmount", kValue},
    {"NTCostAmount", kValue}, {"NUCostAmount", kValue}, {"NUPoliticalAmount", kValue},
    {"ONTransitAmount", kValue}, {"ONChildCareAmount", kValue}, {"ONPoliticalAmount", kValue},
    {"ONShareAmount", kValue}, {"ONApprenticeAmount", kValue}, {"ONCoopAmount", kValue},
    {"YTChildFitnessAmount", kValue}, {"YTOtherAmount", kValue}, {"YTRDAmount", kValue},
    {"YTCarbonAmount", kValue}, {"YTFirstNationAmount", kValue},
    // Button actions: each starts a command of the form editor
    {"carryForward", kAction}, {"review", kAction}, {"medical", kAction}, {"donation", kAction},
    {"CRAWeb", kAction}, {"CRAWebT1135", kAction}, {"netfile", kAction}, {"netfileT1135", kAction},
    {"RRSP", kAction}, {"splitPension", kAction}, {"downloadData", kAction},
    {"importData", kAction}, {"downloadNOA", kAction}, {"showNOA", kAction},
};

}  // namespace

std::span<const CallbackName> callbackNames() { return kCallbacks; }

const CallbackName* findCallback(std::string_view name) {
  static const std::unordered_map<std::string_view, const CallbackName*> byName = [] {
    std::unordered_map<std::string_view, const CallbackName*> m;
    for (const CallbackName& c : kCallbacks) m.emplace(c.name, &c);
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

bool ShowConditions::install(std::string_view name, Condition condition) {
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Test || !condition) return false;
  installed_[std::string(name)] = std::move(condition);
  return true;
}

void ShowConditions::removeAll() { installed_.clear(); }

std::optional<bool> ShowConditions::ask(std::string_view name, InterviewPages& page) const {
  const CallbackName* c = findCallback(name);
  if (!c || c->kind != CallbackKind::Test) return std::nullopt;
  auto it = installed_.find(std::string(name));
  if (it == installed_.end()) return true;
  return it->second(page);
}

ShowConditions& showConditions() {
  static ShowConditions conditions;
  return conditions;
}

}  // namespace ledger::interview
