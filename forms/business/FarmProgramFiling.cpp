// What the farm program statements file besides their identification: the
// coded lines of T1163 and T1164 and the commodity sales and purchases of
// every farm program statement, each entry a code and an amount of the copy.
#include <string>

#include "forms/business/FarmProgram.h"
#include "forms/business/StatementLines.h"
#include "forms/common/RowRuns.h"

namespace ledger {

namespace farm_program {

namespace {

// Declares the coded lines that T1163 and T1164 file, and fills a statement copy's tables of
// commodity sales and purchases. The coded lines are handed on in the order of this array, which
// follows the form and not the numbers (9600 stands after 9614), so it must not be sorted; true
// marks the four that always file. The commodity entries pair a code field with an amount field of
// the same row number. The helpers that add them only append, and the two overrides reset the
// count before calling them.
constexpr statement::CodedLine kCodedLines[] = {
    {"9540", false}, {"9544", false}, {"9574", false}, {"9575", false}, {"9601", false}, {"9605", false},
    {"9607", false}, {"9610", false}, {"9611", false}, {"9612", false}, {"9613", false}, {"9614", false},
    {"9600", false}, {"9661", false}, {"9662", false}, {"9663", false}, {"9665", false}, {"9713", false},
    {"9714", false}, {"9764", false}, {"9799", false}, {"9801", false}, {"9802", false}, {"9815", false},
    {"9822", false}, {"9836", false}, {"9953", false}, {"9760", false}, {"9765", false}, {"9792", false},
    {"9795", false}, {"9796", false}, {"9798", false}, {"9804", false}, {"9805", false}, {"9807", false},
    {"9808", false}, {"9809", false}, {"9810", false}, {"9811", false}, {"9816", false}, {"9819", false},
    {"9820", false}, {"9821", false}, {"9823", false}, {"9824", false}, {"9825", false}, {"9826", false},
    {"9827", false}, {"9829", false}, {"9936", false}, {"9937", false}, {"9938", false}, {"9896", false},
    {"9959", true},  {"9968", false}, {"9969", true},  {"9940", false}, {"9941", false}, {"9942", false},
    {"9944", true},  {"9934", false}, {"9974", false}, {"9946", true},  {"9925", false}, {"9927", false},
    {"9926", false}, {"9928", false}, {"9923", false}, {"9924", false}, {"9929", false}, {"9930", false},
    {"9931", false}, {"9932", false}, {"9933", false},
};

}  // namespace

void addCodedLines(FilingLines& table) { statement::addCodedLines(table, kCodedLines); }

}  // namespace farm_program

using namespace farm_program;

// Appends after whatever the table already holds, so the caller decides whether it starts empty.
// Rows are added without testing their code or amount.
void FarmProgramCopy::addNumberedSales() {
  for (int i = 1; i <= kSales; ++i)
    add_commodity_sale_field("(" + rowName("commodity_sale_code", i) + ")", "$",
                             "(" + rowName("commodity_sale_amount", i) + ")");
}

void FarmProgramCopy::addNumberedPurchases() {
  for (int i = 1; i <= kPurchases; ++i)
    add_commodity_purchase_field("(" + rowName("commodity_purchase_code", i) + ")", "$",
                                 "(" + rowName("commodity_purchase_amount", i) + ")");
}

// Without the reset, a second call would add another 29 entries after the first ones.
void FarmProgramCopy::add_commodity_sale_fields() {
  commoditySaleCount = 0;
  addNumberedSales();
}

// Purchases have their own count, so rebuilding these 14 entries leaves the sales table as it was.
void FarmProgramCopy::add_commodity_purchase_fields() {
  commodityPurchaseCount = 0;
  addNumberedPurchases();
}

}  // namespace ledger
