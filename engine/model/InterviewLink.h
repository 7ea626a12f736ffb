#pragma once
// What the engine and the forms need of a return's interview, without
// depending on the interview layer above them: its yes/no flags read and set
// by name, the page it stands on, a page marked as shown, and both of its
// trees cleared when the returns are. The interview installs the link at
// start-up (app/core/CoreStartup.h); until then there are no flags and no page.

#include <functional>
#include <optional>
#include <string>

namespace ledger {

class Taxpayer;

struct InterviewFlagState {
  bool flag = false;
  bool disabled = false;
};

// The interview page a return stands on: its name and the form shown beside it.
struct InterviewPlace {
  std::string pageName;
  std::string formName;
};

struct InterviewLink {
  // The named flag of return `ret`; none when the tree has no such flag.
  std::function<std::optional<InterviewFlagState>(int ret, const std::string& name)> flag;
  // Sets the flag (clearing it clears the flags below it); nothing when unnamed.
  std::function<void(int ret, const std::string& name, bool value)> setFlag;
  // The page the return's interview stands on; none before the first page.
  std::function<std::optional<InterviewPlace>(int ret)> place;
  std::function<void(int ret, const std::string& page)> setShowed;
  // New and Open: every flag cleared, every page unshown, GO links as built.
  std::function<void(Taxpayer&)> clearTrees;
};

InterviewLink& interviewLink();

}  // namespace ledger
