#pragma once
// The six ways a return or form T1135 leaves the program. The menus start
// the filing road with one, the workbook keeps its code while a filing is
// under way, and the agency's answer is read for it. A "file" method writes
// the checked request to disk for the filer to upload; a "send" method
// transmits it to the agency.

namespace ledger {

enum class FilingMethod : int {
  ReturnFile = 1,   // the return's NETFILE request, to a file
  ReturnSend = 2,   // the return, sent to the agency
  T1135File = 11,   // form T1135 alone, to a file
  T1135Send = 12,   // form T1135 alone, sent
  ReFileFile = 51,  // an amended return's ReFILE request, to a file
  ReFileSend = 52,  // an amended return, sent by ReFILE
};

// The code the workbook keeps (its netfileMethod) while a filing is under way.
constexpr int codeOf(FilingMethod m) { return static_cast<int>(m); }

constexpr bool sends(FilingMethod m) {
  return m == FilingMethod::ReturnSend || m == FilingMethod::T1135Send || m == FilingMethod::ReFileSend;
}
constexpr bool forT1135(FilingMethod m) { return m == FilingMethod::T1135File || m == FilingMethod::T1135Send; }
constexpr bool forReFile(FilingMethod m) { return m == FilingMethod::ReFileFile || m == FilingMethod::ReFileSend; }

}  // namespace ledger
