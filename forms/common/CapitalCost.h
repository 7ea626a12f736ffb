#pragma once
// The capital cost allowance schedule of the statements (business, rental,
// farming, fishing, employment expenses): area A, one row per class, and
// areas B to E, the additions and dispositions of the year by property.
//
// Area A, row r: the undepreciated capital cost (UCC) after additions and
// dispositions, the accelerated investment incentive adjustment on the
// additions the user marks as such (AIIP), the half-year adjustment on the
// others, the base, the CCA (the smaller of the base at the rate and an
// entered claim, an empty claim taking the whole, and never more than the
// UCC the class holds) and the closing UCC, never below 0. A form chooses how
// many rows and on which page; its fields are the block's cells
// "<prefix><row>", calculated by one method per prefix.
//
// A statement whose rows together may deduct no more than a limit (the
// rental statement: the net rental income of all its copies) names the
// copy's field holding that limit (`AllowanceLimit`): the rows then take it
// in row order, each its own allowance while the limit lasts, so that each
// row's CCA is what is deducted and its closing UCC falls by that alone.
//
// Areas B to E: each row takes the personal part off its cost (B, C) or its
// proceeds (D, E), never below 0; an area's total is its filing line. The
// forms name the personal and remaining columns (business part, rental
// portion) and the number of rows.

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/BlockCalls.h"
#include "forms/common/RowRuns.h"
#include "forms/common/CalcList.h"

namespace ledger::capital_cost {

// The factor of the accelerated investment incentive adjustment, by the class
// exactly as typed: classes 43.1, 43.2, 53 and the zero-emission vehicles of
// classes 54 and 55 are written off in full in the first year (their rate
// times (1 + factor) is 1), any other class at one and a half times its rate.
double classFactor(std::string_view klass);

// A limit on the allowance of the class rows together: the copy's field that
// holds what the rows may deduct in all, and the field that, when not 0,
// stands for the rows' total (a co-owner's or partner's share entered): the
// rows then describe the whole property and are not cut.
struct AllowanceLimit {
  const char* limit;
  const char* share;
};

// Area A, row `row` of the field being calculated.
void afterUCC(int row);
void aiipReduction(int row);
void uccAdjustment(int row);
void halfYearAdjustment(int row);
void baseAmount(int row);
void cca(int row);
void endUCC(int row);
// CCA1 + ... + CCA<rows>, declared as sources of the field being calculated.
double totalCCA(int rows);

// The allowance a row may take before any limit of the statement: the base at
// the rate, or the smaller claim shown (an entered 0 claims nothing), never
// more than the UCC after additions and dispositions. It reads the row's
// `base_amount`, `rate`, `CCA_claim` and `after_UCC`.
double rowAllowance(int row);
// The allowances of rows 1 to `rows` together, before any limit.
double allowanceOfRows(int rows);
// The row's CCA within `limit`: what the rows before it left of the limit,
// at most its own allowance; the whole allowance while the share is entered.
void ccaWithin(const AllowanceLimit& limit, int row);
template <const AllowanceLimit* L>
void ccaWithinOf(int row) {
  ccaWithin(*L, row);
}
// The cells a row's allowance reads ("base_amount<row>", ...).
std::vector<std::string> allowanceSources(int row);

// Declares area A's cells of rows 1 to `rows` on `page`, row by row; a form
// whose class and rate of every row come apart (with defaults of its own)
// leaves them out.
void addAreaAFields(FieldList& out, int rows, int page, bool withClassAndRate = true);

// A row's CCA calculation: within the statement's limit when it has one.
// (Chosen by specialization rather than by comparing `Limit` with nullptr,
// which is no constant expression in a build with the undefined-behaviour
// sanitizer.)
template <class Copy, const AllowanceLimit* Limit>
struct RowCCA {
  static void add(CalcList& calcs, int row) {
    std::vector<std::string> sources = allowanceSources(row);
    sources.push_back(Limit->limit);
    sources.push_back(Limit->share);
    for (int before = 1; before < row; ++before)
      for (std::string& s : allowanceSources(before)) sources.push_back(std::move(s));
    calcs.add(rowName("CCA", row), "CCA", &Copy::template blockRow<&ccaWithinOf<Limit>>, std::move(sources));
  }
};
template <class Copy>
struct RowCCA<Copy, nullptr> {
  static void add(CalcList& calcs, int row) {
    calcs.add(rowName("CCA", row), "CCA", &Copy::template blockRow<&cca>, allowanceSources(row));
  }
};

// The area A calculations of rows 1 to `rows`, each with the cells of its row
// that it reads, bound as members of the copy class `Copy` (a BlockCalls).
// With a limit, each row's CCA also reads the limit, the share and the cells
// of the rows before it.
template <class Copy, const AllowanceLimit* Limit = nullptr>
void addAreaACalcs(CalcList& calcs, int rows) {
  struct Cell {
    const char* stem;
    void (Copy::*method)(int);
    std::initializer_list<const char*> sources;
  };
  const Cell cells[] = {
      {"after_UCC", &Copy::template blockRow<&afterUCC>,
       {"start_UCC", "cost_of_addition", "proceeds_of_disposition"}},
      {"AIIP_reduction", &Copy::template blockRow<&aiipReduction>,
       {"proceeds_of_disposition", "cost_of_addition", "AIIP_addition"}},
      {"UCC_adjustment", &Copy::template blockRow<&uccAdjustment>,
       {"areaA_class_number", "AIIP_addition", "AIIP_reduction"}},
      {"adjustment", &Copy::template blockRow<&halfYearAdjustment>,
       {"cost_of_addition", "AIIP_addition", "proceeds_of_disposition"}},
      {"base_amount", &Copy::template blockRow<&baseAmount>, {"after_UCC", "UCC_adjustment", "adjustment"}},
      {"end_UCC", &Copy::template blockRow<&endUCC>, {"after_UCC", "CCA"}},
  };
  for (const Cell& c : cells)
    for (int row = 1; row <= rows; ++row) {
      std::vector<std::string> sources;
      for (const char* s : c.sources) sources.push_back(rowName(s, row));
      calcs.add(rowName(c.stem, row), c.stem, c.method, std::move(sources));
    }
  for (int row = 1; row <= rows; ++row) RowCCA<Copy, Limit>::add(calcs, row);
}

// The Part XVII rows of the farm statements (property acquired before 1972
// and depreciated by the older rules): year, property, months, cost, rate,
// the row's allowance (entered) and its running total; the area's total is
// the sum of the rows' allowances.
inline constexpr int kPartXVIIRows = 4;
void addPartXVIIFields(FieldList& out, int page);
void partXVIITotal();

template <class Copy>
void addPartXVIICalcs(CalcList& calcs) {
  std::vector<std::string> allowances;
  for (int row = 1; row <= kPartXVIIRows; ++row) allowances.push_back(rowName("areaA_partXVII_CCA", row));
  calcs.add("areaA_partXVII_total_CCA", &Copy::template blockCall<&partXVIITotal>, std::move(allowances));
}

// One of areas B to E: its letter, whether its rows hold proceeds (D, E)
// rather than a cost (B, C), and its total's field.
struct Area {
  char letter;
  bool proceeds;
  const char* total;
};
inline constexpr Area kAreas[] = {
    {'B', false, "line9925"}, {'C', false, "line9927"}, {'D', true, "line9926"}, {'E', true, "line9928"}};

// How a statement lays out areas B to E: rows per area, the names of the
// personal and remaining columns, whole-dollar totals or cents, and the page
// of each area.
struct AreasLayout {
  int rows;
  const char* personal;   // "personal_part": areaB_personal_part1
  const char* remainder;  // "business_part": areaB_business_part1
  const char* personalLabel;   // "Personal part"
  const char* remainderLabel;  // "Business part"
  bool wholeTotals;
  int pages[4];           // areas B, C, D, E
};

// "area<letter>_<column>".
std::string areaStem(const Area& area, const char* column);

// Declares area `area`'s rows and its total; after area E, lines 9923 and
// 9924 (entered, filed with the totals) on area E's page.
void addAreaFields(FieldList& out, const AreasLayout& layout, const Area& area);
// Areas B to E, in their order.
void addAreasBToE(FieldList& out, const AreasLayout& layout);

// The remainder of row `row` of an area: its cost or proceeds less its
// personal part, never below 0.
void areaRemainder(const AreasLayout& layout, const Area& area, int row);

template <const AreasLayout& L, int I>
void areaRemainderOf(int row) {
  areaRemainder(L, kAreas[I], row);
}
template <const AreasLayout& L, int I>
void areaTotalOf() {
  FormData::store(rowSum(areaStem(kAreas[I], L.remainder).c_str(), 1, L.rows));
}

// The calculations of areas B to E: each row's remainder from its cost or
// proceeds and its personal part (one method per area, named after the
// remainder's stem), then each area's total from its remainders.
template <class Copy, const AreasLayout& L, int I = 0>
void addAreaCalcs(CalcList& calcs) {
  if constexpr (I < 4) {
    const Area& area = kAreas[I];
    const std::string amount = areaStem(area, area.proceeds ? "proceed" : "total_cost");
    const std::string personal = areaStem(area, L.personal);
    const std::string remainder = areaStem(area, L.remainder);
    std::vector<std::string> remainders;
    for (int row = 1; row <= L.rows; ++row) {
      calcs.add(rowName(remainder.c_str(), row), remainder, &Copy::template blockRow<&areaRemainderOf<L, I>>,
                {rowName(amount.c_str(), row), rowName(personal.c_str(), row)});
      remainders.push_back(rowName(remainder.c_str(), row));
    }
    calcs.add(area.total, &Copy::template blockCall<&areaTotalOf<L, I>>, std::move(remainders));
    addAreaCalcs<Copy, L, I + 1>(calcs);
  }
}

}  // namespace ledger::capital_cost
