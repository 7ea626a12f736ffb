#pragma once
// The interview's callbacks are reached by name only: a page whose
// condition_show is set is shown when the test named after the page says yes,
// interview pages name tests and value functions in their "span" ids, and a
// button's id names an action. This is the closed table of those names, and
// the seam through which the page conditions are asked until their bodies
// are written: a name outside the table is no callback at all.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ledger {

class InterviewPages;

namespace interview {

enum class CallbackKind {
  Test,   // one argument (a page node or a form copy), answers yes or no
  Value,  // one argument (a form copy), answers a text
  Action  // no argument, starts a command of the form editor
};

struct CallbackName {
  std::string_view name;
  CallbackKind kind;
};

// Every callback name, each once.
std::span<const CallbackName> callbackNames();
// The entry of that name, or nullptr when no callback has it.
const CallbackName* findCallback(std::string_view name);

// Page show-conditions by name. A test of the table whose body is not
// installed answers yes, so that its page is shown; a name outside the table
// has no answer.
class ShowConditions {
 public:
  using Condition = std::function<bool(InterviewPages& page)>;

  // Installs the body of a test of the table; false (and nothing installed)
  // for any other name.
  bool install(std::string_view name, Condition condition);
  // Takes every installed body out again.
  void removeAll();
  // The answer of the named condition for the page; none when the name is
  // not a test of the table.
  std::optional<bool> ask(std::string_view name, InterviewPages& page) const;

 private:
  std::unordered_map<std::string, Condition> installed_;
};

// The program's one set of show-conditions.
ShowConditions& showConditions();

}  // namespace interview
}  // namespace ledger
