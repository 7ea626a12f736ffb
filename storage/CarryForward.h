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

#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ledger {

class FieldData;
class FormData;
class LastYearFile;
class Taxpayer;
struct CopiesTaken;
struct LastYearText;

// One value to enter: this year's field name, the text, and last year's
// field it comes from ("" when it is no field of last year's: a constant).
// A field last year's copy does not hold (`held` false) is not entered:
// this year's stays as the copy starts, a default such as a form's own
// class number kept.
struct CarryWrite {
  std::string field;
  std::string text;
  std::string from;
  bool held = true;
};

class CarryForward {
 public:
  // Where a value comes from in last year's file, to name it: last year's
  // field and form (with the copy's number where the form has several).
  // Empty for a value of this year's own making.
  struct From {
    std::string field;
    std::string form;
  };

  // `n` is the return of last year's file (1 or 2); the values go into the
  // current return.
  CarryForward(LastYearFile& file, int n);

  // Why the carry-forward may not start (the copies it would add are more
  // than a return can hold), or "".
  std::string refusal();
  // The whole run. Ends early, with nothing changed, when the social
  // insurance numbers show another person. What the forms say while last
  // year's values are entered is in the closing note, each once, naming
  // this year's form.
  void openCarryForward1();

  // The steps, in the order the run takes them.
  void setCARRYValues();
  void setLOSSValues();
  void setLPLvalues();
  // For net capital losses, returns the remainder of the newest row (row 5),
  // which the capital step adds last year's new loss to; none when the rows
  // were not carried (last year's claim cannot be read) or that row cannot
  // be read. The other kinds move one row older (`carryRows`) and give 0.
  std::optional<double> setCommonValues(const std::string& prefix, int rows);
  // LOSS's entered total of net capital losses, which stands in for the
  // rows' sum: what last year's leaves after its claim, with last year's
  // new loss (`newLoss`, none when it cannot be read), is this year's.
  void setCapitalTotal(const std::optional<double>& newLoss);
  void setDonationValues();
  void setSUMValues();
  void setSelfEmployValues();

  // What was not taken over, one line each, shown once at the end: the
  // first twelve in the message, every one in the file it names when there
  // are more.
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  bool sinRefused();
  // Whether last year's SIN (as the file writes it) refuses the carry, the
  // refusal shown.
  bool refusesSin(const std::string& lastYearsSin);
  // Asks, when the dates of last year's file name another tax year than
  // last year's, whether to carry it all the same: true when the person
  // declines (nothing is carried).
  bool otherYearDeclined();
  // The amounts the person entered in the return being edited, to name
  // those the run lowers (a claim held within a balance the carry lowered).
  struct Entered {
    FieldData* field;
    double amount;
    std::string shown;
  };
  std::vector<Entered> enteredAmounts() const;
  void noteLowered(const std::vector<Entered>& before);
  void setIdentification();
  // A carried marital status without a spouse leaves none on the return:
  // this year's spouse fields of the identification form are emptied, and
  // the note says which.
  void leaveNoSpouse(FormData& id);
  // Last year's capital gains reserves kept for this year (form T2017)
  // become this year's reserves from last year.
  void setReserveValues();
  // Each balance last year's file holds that this year's return does not
  // take from it (the Home Buyers' and Lifelong Learning Plans' balances,
  // the capital gains deduction's cumulative figures) is named, with where
  // to enter it.
  void noteBalancesNotTaken();
  // A form of one copy is carried from last year's first copy: each further
  // copy the file holds is named, nothing of it having a place this year.
  void noteFurtherCopies(const std::string& form);
  static std::string oneCopyNote(const std::string& form, int copy);
  void setDependants();
  // The copies of `form` that an earlier carry of the session gave and this
  // run did not take: each named, with how to delete it. `placed`: the copy
  // this run gave each copy of last year, by its caption.
  // After last year's copy `where` went into `placed` (a blank or an
  // appended copy): a copy of the form that names the same statement or
  // dependant is named beside it, with how to delete one.
  // Last year's statement `where` (copy `copy` of `form`) had its income
  // reconciled on T1139, which is not carried: named, with what to enter.
  void noteReconciliation(const std::string& form, int copy, const std::string& where, const FormData& placed);
  void noteSameStatement(const std::string& form, const std::vector<CarryWrite>& writes, const CopiesTaken& taken,
                         const FormData& placed, const std::string& where);
  void noteEarlierCopies(const std::string& form, const CopiesTaken& taken,
                         const std::map<std::string, FormData*>& placed);
  // Every step after the checks, up to the closing note.
  void carryAll();
  // A form's message during the run, as a note (once).
  void noteMessage(const std::string& text);
  // This year's copy as the notes name it: the form, and its number from 1
  // where the form takes several copies ("T776 (2)").
  std::string thisYearsCaption(const FormData& c) const;
  void finish();

  // Last year's values, copy `copy` (from 1) of return n: "" when the copy
  // does not hold the field or holds it twice.
  std::string text(const std::string& field, const std::string& form, int copy = 1);
  // A value to carry: none for a field written twice in its copy, named in
  // the notes (once) with both its texts, so that neither is carried.
  std::optional<std::string> carried(const LastYearText& read, const From& from);
  // A text of copy 1 of a form of last year, as `carried` gives it.
  std::optional<std::string> carriedText(const std::string& field, const std::string& form);
  // Every amount carried is read here: a text of last year's file read
  // whole by `readNumber` (of `kind`), to the nearest cent for an amount. A
  // text the entry check of that kind refuses is named in the notes (field
  // `field` of last year's form `where`) and gives none.
  std::optional<double> number(const std::string& text, const std::string& field, const std::string& where,
                               int kind, bool mayBeNegative = false);
  // The amount of a field of copy 1 of a form of last year.
  std::optional<double> amount(const std::string& field, const std::string& form, bool mayBeNegative = false);
  // Last year's claim of a kind of loss: a claim that is not a number gives
  // none; a negative one is named and counts 0 (a claim is never negative).
  std::optional<double> claim(const std::string& field);
  // The balance of a loss row of last year: the row less its "_1" and "_2"
  // amounts, as last year's form counted it. None when one of them cannot be
  // read (each named); 0, named, when they are more than the row.
  std::optional<double> rowBalance(const std::string& row);
  // A row of this year's LOSS written with a balance carried into it, what
  // it had taken off it emptied.
  void putRow(const std::string& row, double balance, const From& from);
  void clearTakenOff(const std::string& row);
  // The rows of a kind of loss other than net capital losses, each moved one
  // year older, `used` (last year's claim) charged from the oldest. What
  // the oldest row leaves is named when it has not run out.
  void carryRows(const std::string& prefix, int rows, double& used);

  // Enters a value into a field of a copy of the current return. A value
  // this year's entry check refuses is named as the field it comes from.
  void put(FormData& copy, const std::string& field, const std::string& text, const From& from = {});
  void put(const std::string& form, const std::string& field, const std::string& text, const From& from = {});
  void putAmount(const std::string& form, const std::string& field, double amount, const From& from = {});
  // Last year's amount of `from` (copy 1) into this year's field, read
  // through `number`: an empty text empties the field, one that cannot be
  // read is named and leaves it as it is.
  void carryAmount(const std::string& form, const std::string& field, const From& from);
  FormData* copy0(const std::string& form);
  bool formInUse(const std::string& form) const;

  LastYearFile& file_;
  int n_;
  Taxpayer& t_;
  bool hasID_ = true;
  // Last year's claim of net capital losses, once read (none when it cannot be).
  std::optional<double> capitalClaim_;
  std::vector<std::string> notes_;
  // The fields written twice already named ("form/field").
  std::unordered_set<std::string> twiceNamed_;
  // The fields the run entered a value into (a lowered amount the run did
  // not enter itself is named).
  std::unordered_set<const FieldData*> written_;
  // The copy a value is being entered into, as the notes name it ("" when
  // none is), and the forms' messages already noted.
  std::string speaking_;
  std::unordered_set<std::string> said_;
};

// What this year's entry check says of `value` for a field ("" when it
// takes it), asked quietly; `entry` is then the text to enter. A value of
// last year's file (`lastYears`) in a money, number or percent field is read
// whole as every carried amount is; a date is checked with the other boxes
// of its copy, and the form's own check is asked too.
std::string carryRefusal(FieldData& f, const std::string& value, bool lastYears, std::string& entry);

// A copy's caption in the notes: the form name and the copy number from 1
// in brackets ("T776 (2)").
std::string copyCaption(const std::string& form, std::size_t copy);

// The text a field would show once `text` is entered into it.
std::string shownAs(const FieldData& like, const std::string& text);
// An amount as a money field shows it ("1,000.00").
std::string shownMoney(double amount);

}  // namespace ledger
