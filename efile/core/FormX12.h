#pragma once
// Form "X12": the values the filing, barcode and rule templates ask for by
// name and no single field holds (certification codes, today's date, the
// number of statements sent, answers as codes, the spouse's first letters,
// the T1135 filer and categories), and the conditions under which their
// elements are written. A template names a text variable or a condition of
// copy 0 of the current return and never computes it; each is worked out
// afresh from copy 0 of the return's forms on every call, a form not in use
// reading empty. The form has no fields, is never printed and keeps no
// state.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/FormData.h"

namespace ledger {

class FormX12 : public FormData {
 public:
  // A text variable; "no such variable" (nullopt) for a name the table
  // lacks, a condition's name included, which the caller reports.
  std::optional<std::string> text(const std::string& name) const;
  // A condition; nullopt for a name the table lacks.
  std::optional<bool> condition(const std::string& name) const;
  // The condition with an argument "ISQ:": whether `key` is one of the
  // boxes ticked on the ReFILE terms page.
  static bool ISQ(const std::string& key);

  // The names the table answers, in no particular order.
  static std::vector<std::string> textNames();
  static std::vector<std::string> conditionNames();
};

// The variables of copy 0 of "X12" of the current return (nothing when the
// return has none), as the templates' callers ask for them.
std::optional<std::string> templateText(const std::string& name);
std::optional<bool> templateCondition(const std::string& name);

namespace x12 {

// The local date and time that `currDate`, `currLongDate` and `currTime`
// read. Installing an empty clock goes back to the computer's.
using LocalClock = std::function<std::tm()>;
void setClock(LocalClock clock);

// The settings holding the agency-issued certification codes; an unset code
// answers "", which the filing's length and schema checks then list.
inline constexpr const char* kProductNum = "productNum";
inline constexpr const char* kProductNumXML = "productNumXML";
inline constexpr const char* kProductNumXMLReFile = "productNumXMLReFile";
inline constexpr const char* kProductNumT1135 = "productNumT1135";

}  // namespace x12
}  // namespace ledger
