#pragma once
// What a planner asks of the returns: numbers and shown texts of fields in
// copy 0 of a form, writes that recalculate every dependant at once (outside
// batch work, as an entry does), and keeping the returns aside to put them
// back exactly. The program's is the engine's (EngineReturns); tests give
// returns worked out by hand.

#include <memory>
#include <string>

namespace ledger::planner {

struct FieldRef {
  const char* form;
  const char* field;
};

class ReturnAccess {
 public:
  virtual ~ReturnAccess() = default;
  // The field's number (an empty text reads 0).
  virtual double number(const FieldRef& ref, int ret) = 0;
  // The field's numbers added over every copy of the form.
  virtual double sum(const FieldRef& ref, int ret) = 0;
  // The text the form page shows.
  virtual std::string shown(const FieldRef& ref, int ret) = 0;
  // The text the field holds, as it was stored.
  virtual std::string stored(const FieldRef& ref, int ret) = 0;
  // Stores the text and recalculates what depends on it.
  virtual void write(const FieldRef& ref, int ret, const std::string& text) = 0;
  // Keeps both returns as they stand (every field, the re-file records, the
  // review marks, the file's saved state)...
  virtual void keep() = 0;
  // ...and puts back whatever differs from what was kept.
  virtual void putBack() = 0;
  // The return being edited.
  virtual int current() = 0;
};

// The returns of the engine.
std::unique_ptr<ReturnAccess> engineReturns();

// "%f", as a calculation stores its result.
std::string fixedText(double amount);

// What a planner's actions end with: the form page and the summary chart
// show the returns as they now stand.
void showReturns();
// A filed return changed after its filing: today's amendment date.
void stampAmended(int ret);
// The form taken into use in every return of the file that may use it.
void putInUse(const char* form);

}  // namespace ledger::planner
