#pragma once
// Carry-forward: one return of last year's file taken over into the return
// being edited, each value entered as the user would enter it (the entry
// check, the store with its recalculation, the form's reaction). It fills
// the identification form and the dependants, the balance forms and the
// summary (CarryBalances.cpp) and the statements (CarryStatements.cpp).
//
// Copies of last year are added as new copies: a copy the user already has
// is never written over. A copy that already holds exactly what a copy of
// last year would bring (the same file carried forward again) takes it
// again, so a second run adds nothing.

#include <string>
#include <utility>
#include <vector>

namespace ledger {

class FieldData;
class FormData;
class LastYearFile;
class Taxpayer;

// One value to enter: this year's field name and the text.
using CarryWrite = std::pair<std::string, std::string>;

class CarryForward {
 public:
  // `n` is the return of last year's file (1 or 2); the values go into the
  // current return.
  CarryForward(LastYearFile& file, int n);

  // Why the carry-forward may not start (the copies it would add are more
  // than a return can hold), or "".
  std::string refusal();
  // The whole run. Ends early, with nothing changed, when the social
  // insurance numbers show another person.
  void openCarryForward1();

  // The steps, in the order the run takes them.
  void setCARRYValues();
  void setLOSSValues();
  void setLPLvalues();
  // Returns the remainder written into the newest row of net capital losses
  // (row 5), which the capital step adds last year's new loss to.
  double setCommonValues(const std::string& prefix, int rows);
  void setDonationValues();
  void setSUMValues();
  void setSelfEmployValues();

  // What was not taken over, one line each (shown once at the end).
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  bool sinRefused();
  void setIdentification();
  void setDependants();
  void finish();

  // Last year's values, copy `copy` (from 1) of return n.
  std::string text(const std::string& field, const std::string& form, int copy = 1);
  double amount(const std::string& field, const std::string& form);

  // Enters a value into a field of a copy of the current return.
  void put(FormData& copy, const std::string& field, const std::string& text);
  void put(const std::string& form, const std::string& field, const std::string& text);
  void putAmount(const std::string& form, const std::string& field, double amount);
  FormData* copy0(const std::string& form);
  bool formInUse(const std::string& form) const;

  LastYearFile& file_;
  int n_;
  Taxpayer& t_;
  bool hasID_ = true;
  std::vector<std::string> notes_;
};

// The text a field would show once `text` is entered into it.
std::string shownAs(const FieldData& like, const std::string& text);

}  // namespace ledger
