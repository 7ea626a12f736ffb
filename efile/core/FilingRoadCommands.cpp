/*
 * Runs the checks particular to each filing command before handing the method to
 * output_netfileXML, which applies the gates common to them. A check that fails or is declined
 * ends the command there, with nothing built or sent.
 */
#include "efile/core/FilingRoadCommands.h"

#include "efile/core/FilingRoad.h"
#include "engine/cascade/Access.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "platform/Platform.h"

namespace ledger::netfile {
namespace {

// A field that is not found reads as "", so the checks below treat it like an empty one.
std::string text(const char* field, const char* form) {
  const FieldData* f = findField(field, form);
  return f ? valueOf(f).str() : std::string();
}

// False when the return has no T1135 to file (with the message).
bool t1135InUse() {
  if (!text("individual", "T1135").empty()) return true;
  MsgBox("Form T1135 is not used in the tax return.");
  return false;
}

// False when the user would rather not send the return again, or takes up
// the online-mail offer.
bool readyToSendT1(const std::function<void()>& showEmailField) {
  const Taxpayer& t = engine().current();
  if (!t.NetfileXML.empty() &&
      ui().alert("", "Current tax return has been sent to CRA already. Do you want to send it again?\n\n(To Netfile an "
                     "amended tax return by using CRA ReFILE service, please use menu Tax Return->Netfile "
                     "Options->ReFILE Amended Return to CRA.)",
                 AlertButtons::YesNo) != AlertAnswer::Yes)
    return false;
  // The offer appears only when there is no e-mail address and onlineEmail is not "true".
  // Accepting it stops this filing, and the user starts the command again afterwards.
  if (text("email_address", "ID").empty() && text("onlineEmail", "CARRY") != "true" &&
      ui().alertChoice("CRA Online Mail Registration",
                       "Ready to file? Only one more step. Sign up for online mail today.",
                       "Yes, sign me up! It only takes 1 minutes.",
                       "No, I'm not ready to go paperless. Continue to NETFILE.") == AlertAnswer::Yes) {
    // The callback may be empty, and calling an empty std::function throws.
    if (showEmailField) showEmailField();
    return false;
  }
  return true;
}

bool readyForReFile() {
  // Both conditions are needed: the ReFile field filled in, and no ReFileXML kept for this return
  // yet.
  if (engine().current().ReFileXML.empty() && !text("ReFile", "ID").empty()) return true;
  MsgBox("This tax return is not ready for ReFILE.\n\nPlease use menu File->Save for ReFILE to start an amended tax "
         "return.");
  return false;
}

}  // namespace

void filingCommand(FilingMethod method, const std::function<void()>& showEmailField) {
  switch (method) {
    case FilingMethod::ReturnSend:
      if (!readyToSendT1(showEmailField)) return;
      break;
    case FilingMethod::T1135File:
    case FilingMethod::T1135Send:
      if (!t1135InUse()) return;
      break;
    case FilingMethod::ReFileSend:
      if (!readyForReFile()) return;
      break;
    // These two have no check of their own here and rely on the gates in output_netfileXML.
    case FilingMethod::ReturnFile:
    case FilingMethod::ReFileFile:
      break;
  }
  output_netfileXML(method);
}

}  // namespace ledger::netfile
