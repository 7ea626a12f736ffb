#pragma once
// The filing road: from a reviewed return to a NETFILE, ReFILE or T1135
// transmission, or to a request file ("WS") the user chose. Its steps are
// joined by the client's answers and the terms window's buttons, all on the
// main thread.
//
// The methods are FilingMethod's (a request file or a transmission of the
// return, of T1135 alone, or of an amended return).

#include <map>
#include <string>

#include "efile/core/FilingMethod.h"

#include "efile/core/SoapAnswer.h"

namespace ledger::netfile {

// What the road asks of the windows and the agency's services. The program
// installs its windows and client; tests install their own.
class FilingDesk {
 public:
  virtual ~FilingDesk() = default;
  // The client's texts of the last answer.
  virtual SoapAnswer& answer() = 0;
  // Sends a request; false when nothing went out (the client said why). The
  // answer comes back through terms answered/filing answered below.
  virtual bool sendTerms(FilingMethod method, const std::string& request) = 0;
  virtual bool sendFiling(FilingMethod method, const std::string& request) = 0;
  // The terms window: the page of the help folder it loads, whether it is
  // the ReFILE prompts page, and its instruction line.
  virtual void showUploadPage(const std::string& page, bool reFilePrompts, FilingMethod method, const std::string& info) {}
  // The result page of the help window, filled from answer().
  virtual void showResultPage() {}
  virtual void showWait(const std::string& text) {}
  virtual void hideWait() {}
  // The sheet that tells where the request file went: its two labels shown
  // or not, whose return, the file.
  virtual void showResultSheet(bool labels, const std::string& who, const std::string& file) {}
  // The full-name sheet of a first-time filer; its OK calls fullNameEntered.
  virtual void showFullNameSheet() {}
};
void setFilingDesk(FilingDesk* desk);
FilingDesk* filingDesk();

// The review gate every filing output passes outside the review: the
// return reviewed since its last change, with no Errors or unticked items
// left, and no notice of the review that the return is mailed. False after
// its message.
bool reviewGatePassed();

// The agency-issued certification code the documents of `method` carry is
// set; false after a message naming the setting that is missing. Every
// filing output asks before any document is built.
bool certificationCodeSet(FilingMethod method);

// The road's steps, in the order a filing takes them.
void output_netfileXML(FilingMethod method);
void output_netfileXML0(FilingMethod method);
void output_netfileXML1(FilingMethod method);
void output_netfileXML2(FilingMethod method);
// The terms window's Agree (agreement 1).
void sendToCRA(int agreement);
void sendToCRA1();

// The prompts page's Agree for its method (a ReFILE one) with the ids of its
// ticked inputs: false (and the window stays) until "wish" and "correct" are
// both ticked.
bool reFilePromptsAgreed(FilingMethod method, const std::map<std::string, std::string>& ticked);
// The full-name sheet's OK: false (with a message, the sheet stays) when
// the family name is empty.
bool fullNameEntered(const std::string& given, const std::string& second, const std::string& family);

// The originating address every filing request carries.
inline constexpr const char* kExternalIP = "0.0.0.0";

}  // namespace ledger::netfile
