/*
 * Reads and writes the interview's flags by name, where the name's ending picks the return: "_1"
 * the first, "_2" the second, none the current one. "_3" differs by direction, reading the current
 * return but writing both of a couple. The flags themselves live behind the hooks of
 * interviewLink(), and while a hook is not installed reads answer false and writes do nothing.
 */
#include "engine/model/Flags.h"

#include <optional>

#include "engine/model/Engine.h"
#include "engine/model/InterviewLink.h"
#include "engine/model/Messages.h"

namespace ledger {

namespace {

// Splits off a return suffix ("_1", "_2", "_3"); '\0' when there is none.
char suffixOf(const std::string& name, std::string& base) {
  // "abc_2" gives "abc" and '2', while "abc_12" stays whole, its underscore being third from the
  // end. Any single last character is split off, so "abc_x" gives 'x', which the callers report as
  // a wrong name.
  if (name.size() >= 2 && name[name.size() - 2] == '_') {
    base = name.substr(0, name.size() - 2);
    return name.back();
  }
  base = name;
  return '\0';
}

bool hasReturn(int ret) {
  Engine& e = engine();
  return ret >= 0 && ret < static_cast<int>(e.taxpayers.size());
}

std::optional<InterviewFlagState> flagIn(int ret, const std::string& name) {
  const auto& flag = interviewLink().flag;
  // The index is checked before the hook is called, so the hook is never asked about a return that
  // does not exist.
  if (!flag || !hasReturn(ret)) return std::nullopt;
  return flag(ret, name);
}

std::optional<InterviewFlagState> readableFlag(const std::string& name) {
  std::string base;
  const char s = suffixOf(name, base);
  Engine& e = engine();
  switch (s) {
    case '\0': case '3': return flagIn(e.currTaxpayer, base);
    case '1': return flagIn(0, base);
    // For a single person the second return is not read, even if it exists.
    case '2': return e.taxpayerNumber == 2 ? flagIn(1, base) : std::nullopt;
    default:
      MsgBox("wrong flag name : " + name);
      return std::nullopt;
  }
}

}  // namespace

bool getFlag(const std::string& name) {
  const auto f = readableFlag(name);
  // False stands for a cleared flag as well as for one that could not be read.
  return f && f->flag;
}

bool getDisabled(const std::string& name) {
  const auto f = readableFlag(name);
  return f && f->disabled;
}

void setFlag(const std::string& name, bool value) {
  std::string base;
  const char s = suffixOf(name, base);
  Engine& e = engine();
  switch (s) {
    case '\0': setFlagChild(e.currTaxpayer, base, value); break;
    case '1': setFlagChild(0, base, value); break;
    case '2': setFlagChild(1, base, value); break;
    case '3':
      setFlagChild(0, base, value);
      // The second return is written only for a couple; for a single person "_3" acts as "_1".
      if (e.taxpayerNumber == 2) setFlagChild(1, base, value);
      break;
    default: MsgBox("wrong flag name : " + name); break;
  }
}

void setFlagChild(int ret, const std::string& name, bool value) {
  const auto& setFlag = interviewLink().setFlag;
  if (setFlag && hasReturn(ret)) setFlag(ret, name, value);
}

}  // namespace ledger
