#include "app/core/CoreStartup.h"

#include "efile/core/DocumentBuilder.h"
#include "efile/core/TemplateVariables.h"
#include "engine/Engine.h"
#include "engine/WorkBookLink.h"
#include "forms/Registry.h"
#include "interview/model/InterviewTrees.h"
#include "review/core/ReviewList.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger {

void installLedgerCore() {
  installFormRegistry(registerAllForms);
  WorkBookLink& link = workBookLink();
  link.markUnsaved = [] { thisWorkBook().saved = false; };
  link.snapshot = [](const FormData& copy) { return xmlByFormData(copy); };
  netfile::setTemplateVariables(&netfile::formX12Variables());
  netfile::installFilingFieldPass();
  interview::installInterviewLink();
  setNewOrOpenListener("review", [] { review::reviewList().forget(); });
}

}  // namespace ledger
