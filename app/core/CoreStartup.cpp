/*
 * Plugs the outer layers into the engine by registering functions and callbacks, so that the
 * engine can reach forms, tax file and review list through them. The callbacks run later and look
 * up the current workbook each time they are called.
 */
#include "app/core/CoreStartup.h"

#include "efile/core/DocumentBuilder.h"
#include "efile/core/FilingForms.h"
#include "efile/core/TemplateVariables.h"
#include "engine/Start.h"
#include "engine/model/Engine.h"
#include "engine/model/WorkBookLink.h"
#include "forms/Registry.h"
#include "forms/common/IndustryCodes.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "interview/model/InterviewTrees.h"
#include "review/core/ReviewList.h"
#include "storage/ReFileFormat.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger {

void installLedgerCore() {
  netfile::installFilingForms();
  installFormRegistry(registerAllForms);
  installProvincialRules();
  installStartReader(readIndustryCodes);
  // Taken by reference: the assignments below fill the one shared link, not a copy.
  WorkBookLink& link = workBookLink();
  link.markUnsaved = [] { thisWorkBook().saved = false; };
  link.deletionEntry = [](int number, const FormData& copy) {
    return refile::deletionEntry(number, xmlByFormData(copy));
  };
  // The address is handed over, so the variables must outlive this call.
  netfile::setTemplateVariables(&netfile::formX12Variables());
  netfile::installFilingFieldPass();
  interview::installInterviewLink();
  // A new or opened file makes the review list forget what it held about the one before.
  setNewOrOpenListener("review", [] { review::reviewList().forget(); });
}

}  // namespace ledger
