// Form NS(WS)MJ, the Nova Scotia worksheet of a multiple-jurisdiction
// return: the Nova Scotia worksheet's sections with their amounts, for
// T2203's Nova Scotia block (the basic, age, spouse and eligible dependant
// amounts and the disability supplement) and NS428MJ line 13 (the dividend
// tax credit), and the block's medical expense lines shown line for line.
// Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/ns/NovaScotiaWorksheet.h"

namespace ledger {

using namespace prov;

namespace {

// The spouse amount that rules out the amount for an eligible dependant is
// the one this worksheet works out for the block: NS428 holds a spouse
// amount only for a resident, so a taxpayer living elsewhere could claim
// both.
const NovaScotiaWorksheet& novaScotiaWSMJ() {
  static const NovaScotiaWorksheet w = [] {
    NovaScotiaWorksheet mj = novaScotiaWS();
    mj.frame.multiJurisdiction = true;
    mj.frame.mirrorsBlock = true;
    mj.frame.mirrorsSpouse = false;  // the worksheet works them out itself
    mj.frame.medicalPage = 3;
    mj.frame.postBankruptcy = "postBankruptcyNetIncome";
    mj.frame.dividendAll = "line13_line0_1";
    mj.frame.dividendAllCredit = "line13_line0";
    mj.frame.dividendLine = "line13_line";
    mj.amountsForm = "Form T2203";
    mj.supplementLine = "56310";
    mj.dividendForm = "Form NS428MJ";
    mj.dividendTaxLine = "13";
    mj.spouseClaimed = "line58120_line13";
    return mj;
  }();
  return w;
}

}  // namespace

class FormNS_WS_MJ : public FrameCopy<FormNovaScotiaWorksheet, &novaScotiaWSMJ> {};

class FormNS_WS_MJs : public DeferredType<FormNS_WS_MJ> {
 public:
  FormNS_WS_MJs() : DeferredType("NS(WS)MJ", "9403-D") {}
};

LEDGER_FORM_FACTORY(FormNS_WS_MJs)

}  // namespace ledger
