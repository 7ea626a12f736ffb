#pragma once
// The interview's callbacks are reached by name only: a page whose
// condition_show is set is shown when the test named after the page says yes,
// interview pages name tests and value functions in their "span" ids, and a
// button's id names an action. This is the closed table of those names, each
// entry with the family its body follows and that family's values; a name
// outside the table is no callback at all.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ledger {

class FormData;
class InterviewPages;

namespace interview {

enum class CallbackKind {
  Test,   // one argument (a page node or a form copy), answers yes or no
  Value,  // one argument (a form copy), answers a text
  Action  // no argument, starts a command of the form editor
};

// The families callback bodies follow; a, b and c of an entry are the
// family's values.
enum class Family : unsigned char {
  Flag,              // a: flag set in the current return
  CoupleFlag,        // a: set in return 1, or in return 2 of a couple
  FirstReturnFlag,   // a: set in return 1
  SecondReturnFlag,  // a: set in return 2 of a couple
  Alias,             // a: answers as that callback
  Never,             // never shown
  Always,            // always shown, nothing changed
  CurrentForm,       // a: the current page's form; b: then that callback's answer
  RouteSetting,      // a: flag; b: form; c: the page a GO link for the form opens
  FormMarking,       // a: form put into use on the first pass; always shown
  DependantMarks,    // a, b: claim marks of the dependant's "S5A" copy
  CreditTest,        // a: form, b: field of copy 0 not 0
  CreditAmount,      // a: form, b: field of copy 0, as money ("" for 0)
  // a: flag set, or the yes/no question of copy 0 of form b still open (its
  // boxes c, a name ending in "_yes", and the same name ending in "_no"): a
  // question the review holds the barcode for is asked whatever the topics.
  OpenQuestion,
  Custom,            // its own body
  Command            // a: the form editor's command an action starts
};

// What a callback is given: the page node (page conditions), the form copy
// (span tests and values), and whether it may record answers. Only a forward
// step of the walk records (flags, marker fields, forms put into use); every
// other caller is browsing and the callback only reads.
struct CallArg {
  InterviewPages* page = nullptr;
  FormData* copy = nullptr;
  bool mayWrite = false;
};

using TestBody = bool (*)(const CallArg&);
using ValueBody = std::optional<std::string> (*)(const CallArg&);

struct CallbackName {
  std::string_view name;
  CallbackKind kind;
  Family family = Family::Custom;
  std::string_view a{}, b{}, c{};
  TestBody test = nullptr;
  ValueBody value = nullptr;
};

// Every callback, each once.
std::span<const CallbackName> callbackNames();
// The entry of that name, or nullptr when no callback has it.
const CallbackName* findCallback(std::string_view name);

// A test's answer; none when the name is no test of the table.
std::optional<bool> test(std::string_view name, const CallArg& arg);
// A value function's text; none when the name is no value function or it
// has no text to give.
std::optional<std::string> value(std::string_view name, const CallArg& arg);
// Starts the action of that name; false when the name is no action.
bool runAction(std::string_view name);

// The province of residence of the current return as a code ("Alberta" and
// "AB" both give "AB"; "Multiple Jurisdiction" gives "MJ"; any other text
// comes back unchanged).
std::string getProvince();
// Puts the province's page list into the province slot of return `ret`'s
// top-level pages at `position`. An empty province changes nothing; a code
// without a page list ("MJ", an unknown text) puts the empty slot back.
void linkProvPages(const std::string& province, int position, int ret);

// Page show-conditions by name. A body installed here answers in place of
// the table's own (tests drive the walk with it); a name outside the table
// has no answer.
class ShowConditions {
 public:
  using Condition = std::function<bool(InterviewPages& page)>;

  // Installs a body for a test of the table; false (and nothing installed)
  // for any other name.
  bool install(std::string_view name, Condition condition);
  // Takes every installed body out again.
  void removeAll();
  // The answer of the named condition for the page; none when the name is
  // not a test of the table. `mayWrite` as in CallArg.
  std::optional<bool> ask(std::string_view name, InterviewPages& page,
                          bool mayWrite = false) const;

 private:
  std::unordered_map<std::string, Condition> installed_;
};

// The program's one set of show-conditions.
ShowConditions& showConditions();

}  // namespace interview
}  // namespace ledger
