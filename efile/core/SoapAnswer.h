#pragma once
// The agency's answers to the filing requests (terms and conditions, then the
// return itself): what the terms window and the result page show, and what a
// confirmation records in the return.
//
// The transport lives in efile/services; everything here is plain text in,
// state out, so it is tested without a network.

#include <array>
#include <string>
#include <string_view>

#include "efile/core/FilingMethod.h"

namespace ledger {
class Taxpayer;
}

namespace ledger::netfile {

inline constexpr std::size_t kErrorSlots = 16;

// The request an answer is read as the answer to: the terms request takes
// only the terms (or a system error), the filing request only what the
// agency says of the return it was sent.
enum class Awaited { Terms, Filing };

struct SoapAnswer {
  // True while the exchange may go on; the filing road raises it before the
  // terms request, and any answer reported with a message lowers it.
  bool SoapReceivedOK = false;
  // True when the last filing request went to the file-form service (T1135).
  bool T1135Soap = false;

  std::string SoapResponseType;
  std::string termTextEn, termTextFr;
  std::string ConfirmationCode;
  std::string soapMsgTextEn, soapMsgTextFr;
  std::array<std::string, kErrorSlots> errorCode, errorMsgEn, errorMsgFr;

  // Empties every text of the last answer.
  void clearTexts();

  // Reads one answer to the `awaited` request and applies it: the texts
  // above, and for a confirmation of filing method `netfileMethod` the
  // return's records, answer, filing date and the save. An answer that cannot
  // be read, a fault, an unknown answer, an answer holding more than one
  // answer, an answer to another request than the one sent, or a
  // confirmation without its number (or with one that is no confirmation
  // number, `isConfirmationCode`) shows a message, lowers SoapReceivedOK and
  // files nothing. To the filing request, which went out whole before any
  // answer is read, such an answer leaves the return's receipt unknown
  // (`receiptUnknown`); the agency's own answers (a confirmation, or a
  // rejection, processing error or system error with its codes) make it
  // known again. Comments and processing instructions between the parts are
  // read past. The answer itself is never written to the log.
  void processResponse(std::string_view answer, FilingMethod netfileMethod, Awaited awaited);
};

// What a filing of method `netfileMethod` whose request went out and whose
// answer could not be read adds to its message: the agency may have the
// return (or T1135), and how to find out before filing it again.
std::string mayHaveReceived(FilingMethod netfileMethod);

// The sending of method `netfileMethod` went out whole and `earlierAnswer`
// (what the filer was told of its answer) says nothing of whether the agency
// received it: shows it with `mayHaveReceived`, keeps it with today's date
// in the current return, and saves the tax file as a confirmation is saved,
// so that sending again first asks (`askAfterUnknownReceipt`).
void receiptUnknown(FilingMethod netfileMethod, const std::string& earlierAnswer);

// Where return `t` keeps that of a sending of `netfileMethod`'s kind (the
// return by NETFILE, by ReFILE, or T1135): empty while none is unknown.
std::string& receiptUnknownOf(Taxpayer& t, FilingMethod netfileMethod);

// Before sending by `netfileMethod` again after such an answer: asks whether
// to send, naming the earlier answer and how to find out, No the default.
// True when nothing is unknown or the filer answers Yes.
bool askAfterUnknownReceipt(FilingMethod netfileMethod);

// Records a confirmed filing of method `netfileMethod` (one that sends) in the
// current return: the re-filing starting point on the first filing of its
// kind, the answer, the filing date on form "ID" with the review marks kept,
// then saves the tax file. A save that is cancelled or fails says so.
void applyConfirmation(std::string_view answer, FilingMethod netfileMethod);

// A confirmation number as the agency gives one: letters and digits only,
// bounded in length (blanks around it aside). Anything else (empty, or only
// invisible characters) confirms nothing.
bool isConfirmationCode(const std::string& code);

// The text of a message block as the result page shows it: the agency's text
// escaped, its links made only of http and https addresses.
std::string escapedForPage(std::string_view text);
bool isWebAddress(std::string_view address);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool isUtf8(std::string_view bytes);

}  // namespace ledger::netfile
