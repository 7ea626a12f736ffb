#pragma once
// The harmonized AgriStability and AgriInvest statements of a farmer whose
// main farmstead is in British Columbia, Manitoba, New Brunswick, Nova
// Scotia, Newfoundland and Labrador or Yukon: T1273 for the first farming
// operation, T1274 for each further one. They work out the operation's
// lines on the farm program core (forms/business/FarmProgram.h), with one
// more non-allowable expense (line 9935) and the share and net income taken
// without subtotals, and add the program sections 7 to 12: codes with their
// descriptions (forms/business/CodeDescriptions.h), inventories, productive
// capacity, receivables and payables, all entered. CAIS marks a filed copy
// that carries program data.
//
// T1274 has no identification or contact page: the first T1273 copy gives
// it the province of main farmstead, the participant identification number
// and whether the statements are filed at all.

#include <span>
#include <string>
#include <vector>

#include "forms/business/FarmProgram.h"

namespace ledger {

namespace harmonized {

// The rows of sections 7 and 8 the program record holds (the statement's
// page 5 rows); rows 11 to 50 are entered but not counted for CAIS.
inline constexpr int kFiledSectionRows = 10;

// The fields of T1273 (`additional` false) or T1274: those present from the
// statement's creation, and those declared at its first use.
const FieldList& firstFields(bool additional);
const FieldList& internalFields(bool additional);

// The named accessors the filing templates ask of a copy of T1273 or T1274
// (forms/business/HarmonizedAccessors.cpp).
const AccessorTable<FormData>& accessors(bool additional);

}  // namespace harmonized

class HarmonizedCopy : public FarmProgramCopy {
 public:
  const FieldList& firstFields() const override { return harmonized::firstFields(additional()); }
  const FieldList& internalFields() const override { return harmonized::internalFields(additional()); }
  void init_value() override;
  // The program codes of sections 7 to 12 must be in the farm program code
  // lists (an inventory code valid in the province of main farmstead), and a
  // perishable crop keeps no ending inventory. While the province of main
  // farmstead is none these statements serve, every tested entry first
  // reminds the user to designate it (never during batch work or an import).
  bool form_validate(FieldData& f) override;
  // Keeps the yes/no pairs exclusive, couples the children, and empties the
  // ending inventory of a crop row given a perishable code.
  void Form_Change(FieldData& f) override;
  // The coded lines of T1163 and T1164 and the non-allowable expenses of
  // line 9935, which only these statements have.
  void add_netfile_fields() override;
  FilingAnswer accessor(const std::string& name) const override {
    return harmonized::accessors(additional()).answer(*this, name);
  }
  FilingAnswer accessor(const std::string& name, int row) const override {
    return harmonized::accessors(additional()).answer(*this, name, row);
  }
  std::vector<std::string> accessorNames() const override { return harmonized::accessors(additional()).names(); }

  void non_allowable_expenses_totalE_cal();
  void line_b_cal();
  void line9946_cal();
  // The operation's number repeated on the later pages.
  void operation_number_cal();
  void CAIS_cal();
  // The descriptions of a row's code, from the section's list file.
  void commodity_sale_cal(int row);
  void commodity_purchase_cal(int row);
  void section7_description_cal(int row);
  void section8_crop_cal(int row);
  void section9_description_cal(int row);
  void section9_unit_cal(int row);
  void section10_description_cal(int row);
  void section11_description_cal(int row);
  void section12_description_cal(int row);

  // The lines both statements work out alike on top of the core's.
  static std::span<const Calc<HarmonizedCopy>> sharedCalcs();
  // The row-by-row sources of the descriptions, and CAIS over the first
  // `caisRows` rows of sections 7 and 8.
  static void addRowSources(FormBase& type, int caisRows);
  static void addMethods(MethodTable& t);

 protected:
  virtual bool additional() const = 0;
};

// The type class of a harmonized statement whose copy class `Copy` adds its
// own lines (`Copy::ownAtStart()`, `Copy::ownCalcs()`) and reads sections 7
// and 8 over `Copy::kCaisRows` rows for CAIS: the farm program type (its
// first use, its children) with the harmonized lines in place of the net
// income lines of T1163 and T1164.
template <class Copy>
class HarmonizedType : public FarmProgramType<Copy> {
 public:
  HarmonizedType(const char* name, const char* alias) : FarmProgramType<Copy>(name, alias) {
    this->sameInternalSources = true;  // declared from tables fixed for the process
  }
  void add_internal_srcs() override {
    declareSources<FarmProgramCopy>(*this, FarmProgramCopy::internalCalcs());
    FarmProgramCopy::addRowSums(*this);
    declareSources<HarmonizedCopy>(*this, HarmonizedCopy::sharedCalcs());
    declareSources<Copy>(*this, Copy::ownCalcs());
    HarmonizedCopy::addRowSources(*this, Copy::kCaisRows);
  }
  static MethodTable methodTable() {
    MethodTable t = FarmProgramCopy::sharedMethods();
    HarmonizedCopy::addMethods(t);
    for (const Calc<Copy>& c : Copy::ownAtStart()) t.add(std::string(c.field) + "_cal", c.method);
    for (const Calc<Copy>& c : Copy::ownCalcs()) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }
};

}  // namespace ledger
