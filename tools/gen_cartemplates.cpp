// Writes the carry templates "HelpFiles/<form>.car": for each statement form
// of last year (and the employment expenses and the investment tax credit,
// whose balances open this year's the same way), the fields its statements
// take over into this year's form
// (format in storage/CarryStatements.cpp). What a statement keeps from year
// to year is its identity (names, address, codes, shares, partners), its
// fiscal period moved one year on, and its closing balances as opening
// balances; the amounts of the year itself start empty. A statement's
// motor vehicle and capital cost child copies have templates of their own,
// under the child form's name, applied to the child of this year's copy.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/GeneratedFile.h"

namespace {

using Lines = std::vector<std::string>;

void add(Lines& out, const Lines& more) { out.insert(out.end(), more.begin(), more.end()); }

Lines same(std::initializer_list<const char*> fields) {
  Lines out;
  for (const char* f : fields) out.push_back(std::string(f) + "|0");
  return out;
}

// The fiscal period: the years move on, month and day stay.
Lines fiscalPeriod(const std::string& prefix = "fiscal_") {
  Lines out;
  for (const char* end : {"from_", "to_"}) {
    out.push_back(prefix + end + "year|1");
    out.push_back(prefix + end + "month|0");
    out.push_back(prefix + end + "day|0");
  }
  return out;
}

Lines numbered(const std::string& stem, int rows, const std::string& suffix = "") {
  Lines out;
  for (int i = 1; i <= rows; ++i) out.push_back(stem + std::to_string(i) + suffix + "|0");
  return out;
}

// The class rows of the statements' capital cost allowance schedule: the
// class and its rate stay, last year's closing balance opens this year.
Lines classRows(int rows) {
  Lines out;
  for (int i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    out.push_back("areaA_class_number" + n + "|0");
    out.push_back("rate" + n + "|0");
    out.push_back("end_UCC" + n + "|2|start_UCC" + n);
  }
  return out;
}

// The rows of the capital cost allowance for property acquired before 1972:
// the property, its year, its cost and its rate stay; the months owned and
// the allowance are the year's own.
Lines partXVIIRows(int rows) {
  Lines out;
  for (int i = 1; i <= rows; ++i)
    for (const char* part : {"year", "property", "cost", "rate"})
      out.push_back(std::string("areaA_partXVII_") + part + std::to_string(i) + "|0");
  return out;
}

// What the business-use-of-home expenses could not claim last year is
// carried into this year's.
Lines homeCarried() { return {"home_expense15|2|home_expense12"}; }

// The inventory adjustments included in last year's income are taken back
// into this year's.
Lines inventoryAdjustments() { return {"line9941|2|line9937", "line9942|2|line9938"}; }

// A leased vehicle's chart: the lease payments deducted before this year
// (last year's line 2 plus what line 8 deducted), and the terms of the lease.
// The days leased since the lease began hold this year's days too and are
// left to the user. `second`: the chart's column for a second vehicle.
Lines leaseRows(bool second) {
  Lines out = {"chartC_line2|4|chartC_line2+chartC_line8", "chartC_line4|0", "lease_year|0", "gst|0"};
  if (second) add(out, {"chartC_line2v1|4|chartC_line2v1+chartC_line8v1", "chartC_line4v1|0"});
  return out;
}

// The partners of a partnership: who they are and their shares.
Lines partners(int count) {
  Lines out;
  for (int i = 1; i <= count; ++i)
    for (const char* part : {"_first_name", "_last_name", "_percentage", "_address"})
      out.push_back("partner" + std::to_string(i) + part + "|0");
  return out;
}

// Which line of the return a business statement's income reaches: part 3A
// (business income, on the line it names) or part 3B (professional income).
// A statement that ticks neither reaches none.
Lines incomeLine() { return same({"part1", "part2", "line_in_T1"}); }

// `olderBusiness`: the business statement of earlier years (T2124), which had
// no part 3B: its income is business income, on the line it names or, when
// it names none, on the one this year's statement starts with.
Lines business(bool olderBusiness = false) {
  Lines out = olderBusiness ? Lines{"part1|3|X", "line_in_T1|0"} : incomeLine();
  add(out, same({"business_name", "business_number", "business_address", "city", "postal_code",
                 "main_product", "industry_code", "tax_shelter_id_number", "partnership_id_number",
                 "percentage_of_partnership"}));
  add(out, fiscalPeriod());
  out.push_back("line8500|2|line8300");  // closing inventory, this year's opening
  out.push_back("part1_line_iii|2|part1_line_ii");  // last year's reserve, deducted this year
  out.push_back("part2_line_iii|2|part2_line_ii");  // work in progress at the end opens this year
  add(out, homeCarried());
  add(out, classRows(8));
  add(out, leaseRows(true));
  add(out, same({"motor"}));
  add(out, partners(8));
  return out;
}

// The professional statement of earlier years, under this year's names:
// the work in progress at its year end is this year's at the start.
Lines professional() {
  Lines out = {"part2|3|X",  // professional income, part 3B
               "profession_name|2|business_name",
               "profession_address|2|business_address",
               "profession_city|2|city",
               "profession_postal_code|2|postal_code",
               "main_service|2|main_product",
               "partnership_number|2|partnership_id_number",
               "your_share|2|percentage_of_partnership"};
  add(out, same({"industry_code"}));
  add(out, fiscalPeriod());
  out.push_back("work_in_progress_end|2|part2_line_ii");
  add(out, classRows(8));
  return out;
}

Lines rental() {
  Lines out;
  for (int i = 1; i <= 3; ++i)
    for (const char* part : {"_address", "_postal_code", "_number_of_units"})
      out.push_back("property" + std::to_string(i) + part + "|0");
  add(out, same({"business_name", "partnership_id_number", "percentage_of_partnership"}));
  add(out, fiscalPeriod(""));
  add(out, classRows(8));
  add(out, same({"motor"}));
  return out;
}

Lines farming() {
  Lines out = same({"farm_name", "farm_address", "township", "postal_code", "main_product", "industry_code",
                    "business_number", "tax_shelter_id_number", "partnership_id_number",
                    "percentage_of_partnership"});
  add(out, fiscalPeriod());
  add(out, inventoryAdjustments());
  add(out, homeCarried());
  add(out, classRows(6));
  add(out, partXVIIRows(4));
  add(out, leaseRows(true));
  add(out, same({"motor"}));
  add(out, partners(8));
  return out;
}

Lines fishing() {
  Lines out = same({"boat_name", "CFV_licence", "main_species", "city_province", "person_preparing_form1",
                    "person_preparing_form2", "person_preparing_form3", "postal_code", "industry_code",
                    "business_number", "tax_shelter_id_number", "partnership_id_number",
                    "percentage_of_partnership"});
  add(out, fiscalPeriod());
  add(out, homeCarried());
  add(out, classRows(6));
  add(out, leaseRows(false));
  add(out, partners(8));
  return out;
}

// The farm program statements: the participant, the partners and the
// period; statement A also the main farmstead (and, harmonized, the
// contracts and the contact person).
Lines farmProgram(bool statementA, bool harmonized) {
  Lines out = same({"your_share"});
  // The AgriStability statement works its PIN out from the participant's
  // number, which is what it carries.
  if (statementA) add(out, same({"participant_id", "province_of_main_farmstead"}));
  add(out, fiscalPeriod());
  for (int i = 1; i <= 8; ++i) {
    const std::string n = std::to_string(i);
    if (statementA) out.push_back("partner" + n + "_PIN|0");
    out.push_back("partner" + n + "_share|0");
  }
  add(out, inventoryAdjustments());
  // The capital cost and motor vehicle forms are the statement's children.
  add(out, same({"cca", "motor"}));
  if (harmonized) add(out, numbered("contract_number", 6));
  if (harmonized && statementA)
    add(out, same({"contact_first_name", "contact_last_name", "contact_business_name", "contact_address",
                   "contact_city", "contact_province", "contact_postal_code"}));
  return out;
}

// The employment expenses: the vehicle, the classes of area A and the
// vehicles of area B (class 10.1, one a row), each closing balance opening
// this year, the lease chart, and the work-space expenses carried forward.
Lines employmentExpenses() {
  Lines out = same({"vehicle_model"});
  add(out, classRows(4));
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    add(out, {"partB_date" + n + "|0", "partB_cost_of_vehicle" + n + "|0",
              "partB_end_UCC" + n + "|2|partB_start_UCC" + n});
  }
  add(out, leaseRows(false));
  out.push_back("line25_6|2|line24_1");
  return out;
}

// The investment tax credit: its balance at the end of last year.
Lines investmentTaxCredit() { return {"col9|2|col1"}; }

struct Template {
  const char* lastYearForm;
  const char* thisYearForm;
  Lines lines;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_cartemplates <HelpFiles folder>\n";
    return 2;
  }
  const std::vector<Template> templates = {
      {"T776", "T776", rental()},
      {"T1163", "T1163", farmProgram(true, false)},
      {"T1164", "T1164", farmProgram(false, false)},
      {"T1273", "T1273", farmProgram(true, true)},
      {"T1274", "T1274", farmProgram(false, true)},
      {"T2032", "T2125", professional()},
      {"T2042", "T2042", farming()},
      {"T2121", "T2121", fishing()},
      {"T2124", "T2125", business(true)},
      {"T2125", "T2125", business()},
      {"T777", "T777", employmentExpenses()},
      {"T2038(IND)", "T2038(IND)", investmentTaxCredit()},
      // The child copies of a statement.
      {"MOTOR", "MOTOR", leaseRows(false)},
      {"T1175", "T1175", [] {
         Lines out = classRows(8);
         add(out, partXVIIRows(4));
         return out;
       }()},
  };
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const Template& t : templates) {
    std::string text = std::string("# Carry template: last year's ") + t.lastYearForm + " into this year's " +
                       t.thisYearForm + "\r\n# field|kind[|field or constant]\r\n";
    for (const std::string& line : t.lines) text += line + "\r\n";
    const std::filesystem::path file = dir / (std::string(t.lastYearForm) + ".car");
    if (!ledger::writeIfChanged(file, text)) {
      std::cerr << "gen_cartemplates: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
