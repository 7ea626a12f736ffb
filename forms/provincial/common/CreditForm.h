#pragma once
// What the provincial credit forms share: they are printed only for a
// resident of their province, once in use, when their result holds an
// amount; some carry the taxpayer's name and SIN from form ID.
//
// Most of them reduce the province's tax: the frame below reads that tax
// from the 428 form, or from the 428MJ form when self-employment spans
// jurisdictions, lets the user choose a smaller claim, refuses entries above
// their fixed caps, and holds the three amounts a form assigns out of the
// credit left within it. A form is its `CreditConstants` row plus its own
// lines; the credits of the year carried with an earlier balance (T1258,
// T1285, T1272, T1297) are one layout, `CarriedCredit`.

#include <array>
#include <span>
#include <string>
#include <vector>

#include <initializer_list>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"

namespace ledger::prov {

// 0 (printed) for a copy in use, of a resident of `code`, whose `field` is
// not 0; otherwise -1.
int creditFormPrintNum(FormData& copy, const char* code, const char* field);
// The same for a copy whose result is several lines: printed when any of
// `fields` is not 0.
int creditFormPrintNum(FormData& copy, const char* code, std::initializer_list<const char*> fields);

// Stores the taxpayer's name ("first last") or SIN, as form ID holds them.
void storeIdName();
void storeIdSIN();

// The rules of the copy's `name` and `SIN` fields, the class's one-line
// calls of storeIdName and storeIdSIN.
template <class F>
void addIdCalcs(CalcList& c, void (F::*name)(), void (F::*sin)()) {
  c.add("name", name, {"ID+first_name", "ID+last_name"});
  c.add("SIN", sin, {"ID+SIN"});
}

// The date at the foot of the form: `year`, `month`, `day`.
void addDateFields(FieldList& f, int page);
// The same date as three plain texts, on the forms that keep it so.
void addTextDateFields(FieldList& f, int page);

// ---- credits limited by the provincial tax

// The provincial tax a credit may reduce: a line of the 428 form, or of the
// 428MJ form when ID `self_employ_province` is "MJ" (that choice alone; the
// province of residence plays no part).
struct TaxLimit {
  const char* form;    // "NB428"
  const char* line;    // "line86"
  const char* formMJ;  // "NB428MJ"
  const char* lineMJ;  // "line58"
};

// An entry with a fixed ceiling of its own.
struct EntryCap {
  const char* field;
  double most;
  const char* message;
};

// The credit left after the claim: the credit available and the claim
// repeated on two lines of their own, and their difference, not below 0.
struct CreditLeft {
  const char* available;      // "line3"
  const char* claimed;        // "line6"
  const char* availableCopy;  // "line7"
  const char* claimedCopy;    // "line8"
  const char* left;           // "line9"
};

// Three amounts the user assigns out of the credit left after the claim:
// together never more than it, each at most `most` when that is not 0.
struct AssignedAmounts {
  std::array<const char*, 3> lines;
  const char* sum;        // their sum
  const char* total;      // its copy on the outer column
  const char* rest;       // the credit left after them
  double most;
  std::array<const char*, 3> messages;  // the refusal of each line
};

struct CreditConstants {
  const char* province;     // printed only for a resident of it
  const char* printedWhen;  // ... when this line holds an amount
  const char* taxLine;      // the line holding the tax that limits the claim
  TaxLimit tax;
  CreditLeft left = {};     // none where `left.left` is null
  std::span<const EntryCap> caps = {};
  const AssignedAmounts* assigned = nullptr;
  // Entries that choose a claim below its maximum (see claimChosen).
  std::span<const char* const> chosen = {};
};

// The copy class's base: the tax line, the entry checks, the assigned
// amounts' rules, printing.
class CreditForm : public FormData {
 public:
  explicit CreditForm(const CreditConstants& k) : k_(k) {}

  void init_value() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  // A file read in batch work may hold more assigned than is left.
  void applyLimits() override { holdAssigned(); }

  // The rules addCreditCalcs binds.
  void taxLimit_cal();
  void availableCopy_cal();
  void claimedCopy_cal();
  void creditLeft_cal();
  void assignedSum_cal();
  void assignedTotal_cal();
  void assignedRest_cal();

 protected:
  // The claim: `maximum` while the entry shows nothing, else the smaller of
  // the two. The entry is no-auto-clear, so an entered 0 shows and claims
  // nothing.
  double claimChosen(const char* entry, double maximum) const;

 private:
  // When the credit left falls below what is assigned, the third amount
  // comes down first, then the second, then the first (outside batch work).
  void holdAssigned();
  const CreditConstants& k_;
};

// The tax line's sources: the choice on ID, the 428MJ line, the 428 line.
std::vector<std::string> taxLimitSources(const TaxLimit& t);
// "line 86 of Form NB428 (line 58 of Form NB428MJ)", for the tax line's wording.
std::string taxLimitWording(const TaxLimit& t);

// The frame's rules of a form: its tax line, the credit left and, where it
// assigns amounts, their sum, total and rest.
void addCreditCalcs(CalcList& c, const CreditConstants& k);
// The three rows of the credit left, under `heading`.
void addCreditLeftFields(FieldList& f, const CreditLeft& l, int page, const std::string& heading);
// The rows of the assigned amounts out of line `left` (`entries`: the three
// lines; `totals`: their sum, total and rest).
void addAssignedFields(FieldList& f, const AssignedAmounts& a, const char* left, int page, bool entries,
                       bool totals);

// ---- a credit of the year plus an earlier balance

// Line 1 (the year's credit, an agency line) plus line 2 (the balance from
// earlier years) is line 3, at most `most` on line 4; line 5 the tax;
// line 6 the claim, the smaller of lines 4 and 5 (or a smaller `line6_1`
// chosen); lines 7 and 8 repeat lines 3 and 6, line 9 is the credit left,
// assigned on three lines, their total on lines 13_1 and 13, the rest on
// line 14.
inline constexpr CreditLeft kCarriedCreditLeft{"line3", "line6", "line7", "line8", "line9"};

struct CarriedCreditLines {
  CreditConstants credit;
  const char* yearLine;      // "line61690"
  const char* creditName;    // "New Brunswick small business investor tax credit"
  double most;               // line 4; `credit.chosen` naming line6_1 lets the user claim less
  // An entry refused unless the taxpayer is 18 or older (nullptr: none).
  const char* adultEntry;
  const char* adultMessage;
  std::span<const char* const> results;  // the lines other forms read, declared at registration
};

class CarriedCredit : public CreditForm {
 public:
  explicit CarriedCredit(const CarriedCreditLines& k) : CreditForm(k.credit), lines_(k) {}

  static void addResultFields(const CarriedCreditLines& k, FieldList& f);
  static void addWorkingFields(const CarriedCreditLines& k, FieldList& f);
  static void addCalcs(const CarriedCreditLines& k, CalcList& c);

  bool form_validate(FieldData& f) override;

  void line3_cal();
  void line4_cal();
  void line6_cal();

 private:
  bool chosenClaim() const { return !lines_.credit.chosen.empty(); }
  const CarriedCreditLines& lines_;
};

}  // namespace ledger::prov
