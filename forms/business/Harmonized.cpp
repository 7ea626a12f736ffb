/*
 * Expands compact tables into the field lists of the T1273 statement and its additional copy,
 * T1274, and gives both their common calculations and entry checks. The lists are built once for
 * each statement and then shared, with one flag choosing the page numbers and a few differences.
 * HarmonizedCopy uses further tables twice: to declare which fields feed a result, and to bind a
 * method to that result, so the two stay in step. On entry, form_validate tests a code against the
 * lists for the farmstead's province and can refuse it. After a change, Form_Change handles the
 * paired boxes and the inventory that depends on a perishable crop's code.
 */
#include "forms/business/Harmonized.h"

#include <charconv>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/business/CodeDescriptions.h"
#include "forms/common/IndustryCodes.h"
#include "forms/business/ShareCheck.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"

namespace ledger {

using namespace lines;

namespace harmonized {

namespace {

// The kinds of field of the statements: type, sub-type and decimals.
enum class Kind {
  // A kind added here also needs a case in specOf, which otherwise treats it as plain text. The
  // kinds name the meaning of a field, so the tables below need not repeat type, sub-type and
  // decimals on every row.
  amount, price, quantity, count, share, text, freeText, name, person, street, city, postalCode,
  email, flag, sin, year, month, day, telephone, id, partnership
};

// The three parts are copied unchanged into the FieldSpec that build makes for each row. dec is a
// text rather than a number, and null where the kind states no decimals of its own.
struct KindSpec {
  int type;
  int subType;
  const char* dec;
};

// The flag matters to one kind only, person; for the others both statements get the same result.
// It has to be the same flag that build uses to choose the page, or a T1274 field would get the
// checks of a T1273 one.
KindSpec specOf(Kind k, bool additional) {
  switch (k) {
    // An amount carries both the kDecimals sub-type and the decimals text "0", while a price is of
    // the same money type with neither. Giving a unit price the kind amount would therefore change
    // how it is specified, not just what it is called.
    case Kind::amount: return {kMoney, kDecimals, "0"};
    case Kind::price: return {kMoney, 0, nullptr};
    case Kind::quantity: return {kNumber, 0, "3"};
    case Kind::count: return {kNumber, 0, nullptr};
    case Kind::share: return {kPercent, 0, "4"};
    case Kind::text: return {kText, 0, nullptr};
    case Kind::freeText: return {kText, kFreeText, nullptr};
    case Kind::name: return {kText, kName, nullptr};
    // A participant's or partner's name: checked as a name on T1273 only.
    case Kind::person: return {kText, additional ? 0 : kName, nullptr};
    case Kind::street: return {kText, kStreet, nullptr};
    case Kind::city: return {kText, kCity, nullptr};
    case Kind::postalCode: return {kText, kPostalCode, nullptr};
    case Kind::email: return {kText, kEmail, nullptr};
    case Kind::flag: return {kFlagText, 0, nullptr};
    case Kind::sin: return {kSIN, 0, nullptr};
    case Kind::year: return {kYear, 0, nullptr};
    case Kind::month: return {kMonth, 0, nullptr};
    case Kind::day: return {kDay, 0, nullptr};
    case Kind::telephone: return {kPhone, 0, nullptr};
    case Kind::id: return {kIdNumber, 0, nullptr};
    case Kind::partnership: return {kPartnership, 0, nullptr};
  }
  // Each kind of the enumeration returns from its own case, so this is reached only by a value
  // outside them. It gives plain text with no sub-type and no decimals.
  return {kText, 0, nullptr};
}

// As a page number this means that the statement does not have the field at all, and build leaves
// it out. Page 0 is different: the field is created and can be read and calculated, but belongs to
// no page.
constexpr int kNone = -1;

// How the page offers a field: as typed, a tick box, or one of its codes.
enum class Show { plain, tick, accounting, province, lossType };

// The first part of each pair is the value held in the field and the second its wording.
// init_value stores "1" in method_of_accounting, so changing the codes here means changing that
// starting value too.
constexpr Choice kAccountingMethods[] = {{"1", "Accrual"}, {"2", "Cash"}};
constexpr Choice kLossTypes[] = {{"P", "Restricted farm loss"}, {"N", "Farm loss not deductible"}};  // the statement has no such field

// One field, or a numbered family "<stem><row><suffix>" for rows first to
// last, with its pages on T1273 and T1274.
struct Family {
  // The name of a single field, or the part of a family's names before the row number. With stem
  // "partner", row 3 and suffix "_share", the name made is partner3_share.
  const char* stem;
  // Both ends of the range are included, so 11 and 50 give forty rows. build recognises a single
  // field by first being 0 and then does not look at last, so a real family has to start at 1 or
  // higher.
  int first, last;  // 0, 0: a single field named `stem`
  Kind kind;
  // The two numbers are independent, as T1274 has no identification page: what stands on page 5 of
  // one is often on page 4 of the other. Either can be 0 for a field on no page, or kNone for a
  // field that statement lacks.
  int page, additionalPage;
  bool chart = false;
  // The same starting value goes to every row of a family. A row that needs its own has to be
  // split off as a single field, as commodity_purchase_code1 is with "575" while rows 2 to 14 have
  // none.
  const char* def = nullptr;
  // Goes after the row number of a family. For a single field build takes the stem alone as the
  // name, so a suffix given there would have no effect.
  const char* suffix = "";
  // Null or empty means that the field gets no wording. In a family the row number is added after
  // a space, so "Contract number" becomes "Contract number 3" for the third row.
  const char* label = nullptr;
  // The table rows fill these members by position, and some stop after the label and leave this
  // one at its default. A new member therefore belongs at the end and needs a default of its own;
  // put in earlier, it would shift the values of the rows that follow the present order.
  Show show = Show::plain;
};

using K = Kind;

// Present from the statement's creation: what the return, the review and
// the children read.
constexpr Family kFirst[] = {
    {"first_name_ID", 0, 0, K::text, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"last_name_ID", 0, 0, K::text, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"deceased_year_ID", 0, 0, K::year, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"deceased_month_ID", 0, 0, K::month, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"deceased_day_ID", 0, 0, K::day, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"netfile", 0, 0, K::text, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"netfile1", 0, 0, K::text, kNone, 0, false, nullptr, "", nullptr, Show::plain},
    {"CAIS", 0, 0, K::text, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"only_income", 0, 0, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"earnedIncome", 0, 0, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"line14100", 0, 0, K::amount, 0, 0, false, nullptr, "", "14100 Net farming income", Show::plain},
    {"line14100_1", 0, 0, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"T1139_lineG", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"T1139_lineL", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"line54950", 0, 0, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"province_of_main_farmstead", 0, 0, K::text, 1, 0, false, nullptr, "",
     "Province or territory of the main farmstead"},
    {"communalOrg", 0, 0, K::text, 1, 1, false, nullptr, "", "Communal organization", Show::tick},
    {"farm_loss_type", 0, 0, K::text, 1, 1, false, nullptr, "", "Type of farm loss", Show::lossType},
    {"reconciliation", 0, 0, K::text, 1, 1, false, nullptr, "",
     "Fiscal period that does not end on December 31 (form T1139)"},
    {"participant_id", 0, 0, K::id, 1, kNone, false, nullptr, "", "Participant identification number (PIN)", Show::plain},
    {"fiscal_to_month", 0, 0, K::month, 2, 1, false, nullptr, "", "Fiscal period to: month", Show::plain},
    {"fiscal_to_day", 0, 0, K::day, 2, 1, false, nullptr, "", "Fiscal period to: day", Show::plain},
    {"line9959", 0, 0, K::amount, 4, 3, false, nullptr, "", "9959 Gross farming income", Show::plain},
    {"line9946", 0, 0, K::amount, 4, 3, false, nullptr, "", "9946 Your net income (loss)", Show::plain},
    {"contract_number", 1, 6, K::text, 5, 4, false, nullptr, "", "Contract number", Show::plain},
};

// Declared at the first use, page by page.
constexpr Family kInternal[] = {
    // On no page: what the children write and read.
    {"SIN", 0, 0, K::text, kNone, 0, false, nullptr, "", nullptr, Show::plain},
    {"T1175_line_i", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"T1175_line_ii", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"T1175_areaB_line8", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"net_income", 0, 0, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"capitalGain_deduction", 0, 0, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    {"motor_expense", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"motor_interest", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"home_expense", 0, 0, K::amount, 0, 0, false, "0", "", nullptr, Show::plain},
    {"line99", 23, 33, K::amount, 0, 0, false, nullptr, "", nullptr, Show::plain},
    // Identification, contact and program information.
    {"cca", 0, 0, K::text, 1, 1, false, nullptr, "", "Capital cost allowance on form T1175", Show::tick},
    {"motor", 0, 0, K::text, 1, 1, false, nullptr, "", "Motor vehicle expenses on form MOTOR", Show::tick},
    {"telephone_day", 0, 0, K::telephone, 1, kNone, false, nullptr, "", "Telephone number (day)", Show::plain},
    {"telephone_night", 0, 0, K::telephone, 1, kNone, false, nullptr, "", "Telephone number (evening)", Show::plain},
    {"fax", 0, 0, K::telephone, 1, kNone, false, nullptr, "", "Fax number", Show::plain},
    {"email_address", 0, 0, K::email, 1, kNone, false, nullptr, "", "Email address", Show::plain},
    {"first_name", 0, 0, K::name, 1, kNone, false, nullptr, "", "First name", Show::plain},
    {"last_name", 0, 0, K::name, 1, kNone, false, nullptr, "", "Last name", Show::plain},
    {"contact_person", 0, 0, K::text, 1, kNone, false, nullptr, "", "Authorize a contact person", Show::tick},
    {"letter2contact_yes", 0, 0, K::text, 1, kNone, false, nullptr, "", "Send the program letters to the contact person: yes", Show::tick},
    {"letter2contact_no", 0, 0, K::text, 1, kNone, false, nullptr, "", "Send the program letters to the contact person: no", Show::tick},
    {"contact_first_name", 0, 0, K::name, 1, kNone, false, nullptr, "", "Contact person: first name", Show::plain},
    {"contact_last_name", 0, 0, K::name, 1, kNone, false, nullptr, "", "Contact person: last name", Show::plain},
    {"contact_business_name", 0, 0, K::text, 1, kNone, false, nullptr, "", "Contact person: business name", Show::plain},
    {"contact_address", 0, 0, K::street, 1, kNone, false, nullptr, "", "Contact person: address", Show::plain},
    {"contact_address1", 0, 0, K::street, 1, kNone, false, nullptr, "", "Contact person: address, line 1", Show::plain},
    {"contact_address2", 0, 0, K::street, 1, kNone, false, nullptr, "", "Contact person: address, line 2", Show::plain},
    {"contact_city", 0, 0, K::city, 1, kNone, false, nullptr, "", "Contact person: city", Show::plain},
    {"contact_province", 0, 0, K::text, 1, kNone, false, nullptr, "", "Contact person: province or territory", Show::province},
    {"contact_postal_code", 0, 0, K::postalCode, 1, kNone, false, nullptr, "", "Contact person: postal code", Show::plain},
    {"contact_telephone_day", 0, 0, K::telephone, 1, kNone, false, nullptr, "", "Contact person: telephone", Show::plain},
    {"contact_fax", 0, 0, K::telephone, 1, kNone, false, nullptr, "", "Contact person: fax", Show::plain},
    {"SIN", 0, 0, K::sin, 1, kNone, false, nullptr, "", "Social insurance number", Show::plain},
    {"business_number", 0, 0, K::text, 1, 1, false, nullptr, "", "Business number", Show::plain},
    {"industry_code", 0, 0, K::text, 1, kNone, false, nullptr, "", "Industry code", Show::plain},
    {"number_of_years_farm", 0, 0, K::count, 1, kNone, false, nullptr, "", "Number of years farming", Show::plain},
    {"last_year_farming_yes", 0, 0, K::text, 1, kNone, false, nullptr, "", "Was 2019 your last year of farming: yes", Show::tick},
    {"last_year_farming_no", 0, 0, K::text, 1, kNone, false, nullptr, "", "Was 2019 your last year of farming: no", Show::tick},
    {"cycle_once_yes", 0, 0, K::text, 1, kNone, false, nullptr, "", "Did you complete a production cycle on at least one of your commodities: yes", Show::tick},
    {"cycle_once_no", 0, 0, K::text, 1, kNone, false, nullptr, "", "Did you complete a production cycle on at least one of your commodities: no", Show::tick},
    {"disaster_yes", 0, 0, K::text, 1, kNone, false, nullptr, "", "Were you unable to complete a production cycle because of disaster circumstances: yes", Show::tick},
    {"disaster_no", 0, 0, K::text, 1, kNone, false, nullptr, "", "Were you unable to complete a production cycle because of disaster circumstances: no", Show::tick},
    {"public_yes", 0, 0, K::text, 1, kNone, false, nullptr, "", "Are you a public servant of a federal or provincial agriculture department: yes", Show::tick},
    {"public_no", 0, 0, K::text, 1, kNone, false, nullptr, "", "Are you a public servant of a federal or provincial agriculture department: no", Show::tick},
    {"district_name", 0, 0, K::text, 1, kNone, false, nullptr, "", "Rural municipality or district: name", Show::plain},
    {"district_number", 0, 0, K::text, 1, kNone, false, nullptr, "", "Rural municipality or district: number", Show::plain},
    {"quarter", 0, 0, K::text, 1, kNone, false, nullptr, "", "Legal land description: quarter", Show::plain},
    {"section", 0, 0, K::text, 1, kNone, false, nullptr, "", "Legal land description: section", Show::plain},
    {"township", 0, 0, K::text, 1, kNone, false, nullptr, "", "Legal land description: township", Show::plain},
    {"range", 0, 0, K::text, 1, kNone, false, nullptr, "", "Legal land description: range", Show::plain},
    {"meridian", 0, 0, K::text, 1, kNone, false, nullptr, "", "Legal land description: meridian", Show::plain},
    {"combined_operation_yes", 0, 0, K::text, 1, kNone, false, nullptr, "", "Combine this operation with another for this program year: yes", Show::tick},
    {"combined_operation_no", 0, 0, K::text, 1, kNone, false, nullptr, "", "Combine this operation with another for this program year: no", Show::tick},
    {"no_longer_combin", 0, 0, K::text, 1, kNone, false, nullptr, "", "The operations are no longer combined", Show::tick},
    {"other_PIN", 1, 4, K::text, 1, kNone, false, nullptr, "", "PIN of a combined operation", Show::plain},
    {"add", 1, 4, K::text, 1, kNone, false, nullptr, "", "PIN of an operation to add", Show::plain},
    {"remove", 1, 4, K::text, 1, kNone, false, nullptr, "", "PIN of an operation to remove", Show::plain},
    {"receipts", 0, 0, K::text, 1, kNone, false, nullptr, "", "Receipts held for the program year", Show::plain},
    {"other_detail", 1, 5, K::text, 1, kNone, false, nullptr, "", "Other details", Show::plain},
    // The farming operation and its income.
    {"operation_num2", 0, 0, K::text, kNone, 1, false, nullptr, "", "Operation number", Show::plain},
    {"operation_number2", 0, 0, K::text, 2, 1, false, nullptr, "", "Operation number", Show::plain},
    {"farm_name", 0, 0, K::text, 2, 1, false, nullptr, "", "Name of the farming operation", Show::plain},
    {"address", 0, 0, K::street, 2, 1, false, nullptr, "", "Address of the farming operation", Show::plain},
    {"postal_code", 0, 0, K::postalCode, 2, 1, false, nullptr, "", "Postal code", Show::plain},
    {"sole_proprietorship", 0, 0, K::text, 2, 1, false, nullptr, "", "Type of operation: sole proprietorship", Show::tick},
    {"partnership", 0, 0, K::text, 2, 1, false, nullptr, "", "Type of operation: partnership", Show::tick},
    {"method_of_accounting", 0, 0, K::text, 2, 1, false, nullptr, "", "Method of accounting", Show::accounting},
    {"fiscal_from_year", 0, 0, K::year, 2, 1, false, nullptr, "", "Fiscal period from: year", Show::plain},
    {"fiscal_from_month", 0, 0, K::month, 2, 1, false, nullptr, "", "Fiscal period from: month", Show::plain},
    {"fiscal_from_day", 0, 0, K::day, 2, 1, false, nullptr, "", "Fiscal period from: day", Show::plain},
    {"fiscal_to_year", 0, 0, K::year, 2, 1, false, "2019", "", "Fiscal period to: year", Show::plain},
    {"member_of_feeder_association", 0, 0, K::text, 2, 1, false, nullptr, "", "Member of a feeder association", Show::tick},
    {"corp_share_landlord", 0, 0, K::text, 2, 1, false, nullptr, "", "Crop share: landlord", Show::tick},
    {"corp_share_tenant", 0, 0, K::text, 2, 1, false, nullptr, "", "Crop share: tenant", Show::tick},
    {"commodity_sale", 1, 29, K::freeText, 2, 1, true, nullptr, "", "Commodity sold", Show::plain},
    {"commodity_sale_code", 1, 29, K::text, 2, 1, true, nullptr, "", "Code of commodity sold", Show::plain},
    {"commodity_sale_amount", 1, 29, K::amount, 2, 1, true, nullptr, "", "Amount of commodity sold", Show::plain},
    {"line9950", 0, 0, K::amount, 2, 1, false, nullptr, "", "9950 Total commodity sales", Show::plain},
    {"line9540", 0, 0, K::amount, 2, 1, false, nullptr, "", "9540 Program payments", Show::plain},
    {"line9544", 0, 0, K::amount, 2, 1, false, nullptr, "", "9544 Insurance proceeds", Show::plain},
    {"line9574", 0, 0, K::amount, 2, 1, false, nullptr, "", "9574 Resales, rebates and GST/HST for allowable expenses", Show::plain},
    {"line9575", 0, 0, K::amount, 2, 1, false, nullptr, "", "9575 Resales, rebates and GST/HST for non-allowable expenses", Show::plain},
    {"line9601", 0, 0, K::amount, 2, 1, false, nullptr, "", "9601 Custom or contract work", Show::plain},
    {"line9605", 0, 0, K::amount, 2, 1, false, nullptr, "", "9605 Patronage dividends", Show::plain},
    {"line9607", 0, 0, K::amount, 2, 1, false, nullptr, "", "9607 Interest income", Show::plain},
    {"line9610", 0, 0, K::amount, 2, 1, false, nullptr, "", "9610 Gravel", Show::plain},
    {"line9611", 0, 0, K::amount, 2, 1, false, nullptr, "", "9611 Trucking", Show::plain},
    {"line9612", 0, 0, K::amount, 2, 1, false, nullptr, "", "9612 Resale of commodities purchased", Show::plain},
    {"line9613", 0, 0, K::amount, 2, 1, false, nullptr, "", "9613 Leases (gas, oil well, surface, etc.)", Show::plain},
    {"line9614", 0, 0, K::amount, 2, 1, false, nullptr, "", "9614 Machine rentals", Show::plain},
    {"line9600", 0, 0, K::amount, 2, 1, false, nullptr, "", "9600 Other income", Show::plain},
    {"other_farming_income", 1, 5, K::text, 2, 1, false, nullptr, "", "Other income: description", Show::plain},
    {"other_farming_income_line", 1, 5, K::text, 2, 1, false, nullptr, "", "Other income: line", Show::plain},
    {"other_farming_income_amount", 1, 5, K::amount, 2, 1, false, nullptr, "", "Other income: amount", Show::plain},
    {"other_farming_income", 1, 5, K::text, 2, kNone, false, nullptr, "prt", "Other income as printed: description", Show::plain},
    {"other_farming_income_amount", 1, 5, K::amount, 2, kNone, false, nullptr, "prt", "Other income as printed: amount", Show::plain},
    {"farming_income_totalB", 0, 0, K::amount, 2, 1, false, nullptr, "", "Total B", Show::plain},
    {"summary_of_income_totalA", 0, 0, K::amount, 2, 1, false, nullptr, "", "Total A", Show::plain},
    {"summary_of_income_totalB", 0, 0, K::amount, 2, 1, false, nullptr, "", "Total B (summary)", Show::plain},
    {"gross_farming_income", 0, 0, K::amount, 2, 1, false, nullptr, "", "Gross farming income", Show::plain},
    // Expenses.
    {"operation_num3", 0, 0, K::text, kNone, 2, false, nullptr, "", "Operation number (program)", Show::plain},
    {"operation_number3", 0, 0, K::text, 3, 2, false, nullptr, "", "Operation number", Show::plain},
    {"commodity_purchase1", 0, 0, K::text, 3, 2, false, "Point of Sale Adjustments", "", "Commodity purchased 1", Show::plain},
    {"commodity_purchase_code1", 0, 0, K::text, 3, 2, false, "575", "", "Code of commodity purchased 1", Show::plain},
    {"commodity_purchase_amount1", 0, 0, K::amount, 3, 2, false, nullptr, "", "Point of sale adjustments", Show::plain},
    {"commodity_purchase", 2, 14, K::freeText, 3, 2, true, nullptr, "", "Commodity purchased", Show::plain},
    {"commodity_purchase_code", 2, 14, K::text, 3, 2, true, nullptr, "", "Code of commodity purchased", Show::plain},
    {"commodity_purchase_amount", 2, 14, K::amount, 3, 2, true, nullptr, "", "Amount of commodity purchased", Show::plain},
    {"line9960", 0, 0, K::amount, 3, 2, false, nullptr, "", "9960 Total commodity purchases", Show::plain},
    {"line9760", 0, 0, K::amount, 3, 2, false, nullptr, "", "9760 Machinery repairs, licences and insurance", Show::plain},
    {"line9765", 0, 0, K::amount, 3, 2, false, nullptr, "", "9765 Machinery lease", Show::plain},
    {"line9792", 0, 0, K::amount, 3, 2, false, nullptr, "", "9792 Advertising, marketing costs and promotion", Show::plain},
    {"line9795", 0, 0, K::amount, 3, 2, false, nullptr, "", "9795 Building and fence repairs", Show::plain},
    {"line9796", 0, 0, K::amount, 3, 2, false, nullptr, "", "9796 Clearing, levelling and draining land", Show::plain},
    {"line9798", 0, 0, K::amount, 3, 2, false, nullptr, "", "9798 Agricultural contract work and custom work", Show::plain},
    {"line9804", 0, 0, K::amount, 3, 2, false, nullptr, "", "9804 Other insurance premiums", Show::plain},
    {"line9805", 0, 0, K::amount, 3, 2, false, nullptr, "", "9805 Interest and bank charges", Show::plain},
    {"line9807", 0, 0, K::amount, 3, 2, false, nullptr, "", "9807 Professional fees", Show::plain},
    {"line9808", 0, 0, K::amount, 3, 2, false, nullptr, "", "9808 Office expenses", Show::plain},
    {"line9809", 0, 0, K::amount, 3, 2, false, nullptr, "", "9809 Memberships and subscriptions", Show::plain},
    {"line9810", 0, 0, K::amount, 3, 2, false, nullptr, "", "9810 Property taxes", Show::plain},
    {"line9811", 0, 0, K::amount, 3, 2, false, nullptr, "", "9811 Rent (land, buildings and pasture)", Show::plain},
    {"line9816", 0, 0, K::amount, 3, 2, false, nullptr, "", "9816 Salaries not at arm's length", Show::plain},
    {"line9819", 0, 0, K::amount, 3, 2, false, nullptr, "", "9819 Motor vehicle expenses", Show::plain},
    {"line9820", 0, 0, K::amount, 3, 2, false, nullptr, "", "9820 Small tools", Show::plain},
    {"line9821", 0, 0, K::amount, 3, 2, false, nullptr, "", "9821 Soil testing", Show::plain},
    {"line9823", 0, 0, K::amount, 3, 2, false, nullptr, "", "9823 Licences and permits", Show::plain},
    {"line9824", 0, 0, K::amount, 3, 2, false, nullptr, "", "9824 Telephone and utilities", Show::plain},
    {"line9825", 0, 0, K::amount, 3, 2, false, nullptr, "", "9825 Quota rental", Show::plain},
    {"line9826", 0, 0, K::amount, 3, 2, false, nullptr, "", "9826 Gravel", Show::plain},
    {"line9827", 0, 0, K::amount, 3, 2, false, nullptr, "", "9827 Purchases of commodities resold", Show::plain},
    {"line9829", 0, 0, K::amount, 3, 2, false, nullptr, "", "9829 Motor vehicle interest and leasing costs", Show::plain},
    {"line9935", 0, 0, K::amount, 3, 2, false, nullptr, "", "9935 Other non-allowable expenses", Show::plain},
    {"line9936", 0, 0, K::amount, 3, 2, false, nullptr, "", "9936 Capital cost allowance", Show::plain},
    {"line9937", 0, 0, K::amount, 3, 2, false, nullptr, "", "9937 Optional inventory adjustment included in 2018", Show::plain},
    {"line9938", 0, 0, K::amount, 3, 2, false, nullptr, "", "9938 Mandatory inventory adjustment included in 2018", Show::plain},
    {"line9896", 0, 0, K::amount, 3, 2, false, nullptr, "", "9896 Other expenses", Show::plain},
    {"other_non_allowable_expenses", 2, 15, K::text, 3, 2, false, nullptr, "", "Other expense: description", Show::plain},
    {"other_non_allowable_expenses_line", 2, 15, K::text, 3, 2, false, nullptr, "", "Other expense: line", Show::plain},
    {"other_non_allowable_expenses_amount", 2, 15, K::amount, 3, 2, false, nullptr, "", "Other expense: amount", Show::plain},
    {"non_allowable_expenses_totalE", 0, 0, K::amount, 3, 2, false, nullptr, "", "Total E", Show::plain},
    {"line9661", 0, 0, K::amount, 3, 2, false, nullptr, "", "9661 Containers, twine and baling wire", Show::plain},
    {"line9662", 0, 0, K::amount, 3, 2, false, nullptr, "", "9662 Fertilizers and lime", Show::plain},
    {"line9663", 0, 0, K::amount, 3, 2, false, nullptr, "", "9663 Pesticides (herbicides, insecticides, fungicides)", Show::plain},
    {"line9665", 0, 0, K::amount, 3, 2, false, nullptr, "", "9665 Production insurance premiums", Show::plain},
    {"line9713", 0, 0, K::amount, 3, 2, false, nullptr, "", "9713 Veterinary fees, medicine and breeding fees", Show::plain},
    {"line9714", 0, 0, K::amount, 3, 2, false, nullptr, "", "9714 Minerals and salts", Show::plain},
    {"line9764", 0, 0, K::amount, 3, 2, false, nullptr, "", "9764 Machinery fuel", Show::plain},
    {"line9799", 0, 0, K::amount, 3, 2, false, nullptr, "", "9799 Electricity", Show::plain},
    {"line9801", 0, 0, K::amount, 3, 2, false, nullptr, "", "9801 Freight and trucking", Show::plain},
    {"line9802", 0, 0, K::amount, 3, 2, false, nullptr, "", "9802 Heating fuel and curing fuel", Show::plain},
    {"line9815", 0, 0, K::amount, 3, 2, false, nullptr, "", "9815 Salaries at arm's length", Show::plain},
    {"line9822", 0, 0, K::amount, 3, 2, false, nullptr, "", "9822 Storage and drying", Show::plain},
    {"line9836", 0, 0, K::amount, 3, 2, false, nullptr, "", "9836 Commissions and levies", Show::plain},
    {"line9953", 0, 0, K::amount, 3, 2, false, nullptr, "", "9953 Other allowable expenses", Show::plain},
    {"allowable_expenses_totalD", 0, 0, K::amount, 3, 2, false, nullptr, "", "Total D", Show::plain},
    {"summary_of_expenses_totalC", 0, 0, K::amount, 3, 2, false, nullptr, "", "Total C: commodity purchases", Show::plain},
    {"summary_of_expenses_totalD", 0, 0, K::amount, 3, 2, false, nullptr, "", "Total D: allowable expenses (summary)", Show::plain},
    {"summary_of_expenses_totalE", 0, 0, K::amount, 3, 2, false, nullptr, "", "Total E: non-allowable expenses (summary)", Show::plain},
    {"total_expenses", 0, 0, K::amount, 3, 2, false, nullptr, "", "Total expenses", Show::plain},
    // Net income and partners.
    {"operation_num4", 0, 0, K::text, kNone, 3, false, nullptr, "", "Operation number (program)", Show::plain},
    {"operation_number4", 0, 0, K::text, 4, 3, false, nullptr, "", "Operation number", Show::plain},
    {"PIN4", 0, 0, K::id, 4, 3, false, nullptr, "", "Participant identification number (PIN)", Show::plain},
    {"line9968", 0, 0, K::amount, 4, 3, false, nullptr, "", "9968 Total farm expenses", Show::plain},
    {"line9969", 0, 0, K::amount, 4, 3, false, nullptr, "", "9969 Net income (loss) before adjustments", Show::plain},
    {"line9940", 0, 0, K::amount, 4, 3, false, nullptr, "", "9940 Other deductions", Show::plain},
    {"subtotal2", 0, 0, K::amount, 4, 3, false, nullptr, "", "Subtotal: line 9969 minus line 9940", Show::plain},
    {"line9941", 0, 0, K::amount, 4, 3, false, nullptr, "", "9941 Optional inventory adjustment included in 2019", Show::plain},
    {"line9942", 0, 0, K::amount, 4, 3, false, nullptr, "", "9942 Mandatory inventory adjustment included in 2019", Show::plain},
    {"inventory_adjustment_total", 0, 0, K::amount, 4, 3, false, nullptr, "", "Total inventory adjustments of 2019", Show::plain},
    {"inventory_adjustment_total_1", 0, 0, K::amount, 4, 3, false, nullptr, "", "Total inventory adjustments of 2019 (lines 9941 and 9942)", Show::plain},
    {"line_a", 0, 0, K::amount, 4, 3, false, nullptr, "", "Line a Net income (loss) after adjustments", Show::plain},
    {"line_b", 0, 0, K::amount, 4, 3, false, nullptr, "", "Line b Your share of line a", Show::plain},
    {"line9944", 0, 0, K::amount, 4, 3, false, nullptr, "", "9944 Your net income (loss)", Show::plain},
    {"line9934", 0, 0, K::amount, 4, 3, false, nullptr, "", "9934 Business-use-of-home expenses", Show::plain},
    {"line9974", 0, 0, K::amount, 4, 3, false, nullptr, "", "9974 GST/HST rebate for partners", Show::plain},
    {"partnership_name", 0, 0, K::text, 4, 3, false, nullptr, "", "Name of the partnership", Show::plain},
    {"partnership_number", 0, 0, K::partnership, 4, 3, false, nullptr, "", "Partnership business number", Show::plain},
    {"your_first_name", 0, 0, K::person, 4, 3, false, nullptr, "", "Your first name", Show::plain},
    {"your_last_name", 0, 0, K::person, 4, 3, false, nullptr, "", "Your last name", Show::plain},
    {"your_share", 0, 0, K::share, 4, 3, false, nullptr, "", "Your percentage share", Show::plain},
    {"your_PIN", 0, 0, K::id, 4, 3, false, nullptr, "", "Your participant identification number (PIN)", Show::plain},
    {"partner", 1, 8, K::person, 4, 3, false, nullptr, "_first_name", "Partner: first name", Show::plain},
    {"partner", 1, 8, K::person, 4, 3, false, nullptr, "_last_name", "Partner: last name", Show::plain},
    {"corporation", 1, 8, K::text, 4, 3, false, nullptr, "_name", "Partner: corporation name", Show::plain},
    {"partner", 1, 8, K::share, 4, 3, false, nullptr, "_share", "Partner: percentage share", Show::plain},
    {"partner", 1, 8, K::id, 4, 3, false, nullptr, "_PIN", "Partner: participant identification number (PIN)", Show::plain},
    {"partner", 1, 8, K::text, 4, 3, false, nullptr, "_other", "Partner: other", Show::plain},
    // Program information and the first rows of sections 7 to 12.
    {"operation_num5", 0, 0, K::text, kNone, 4, false, nullptr, "", "Operation number (program)", Show::plain},
    {"operation_number5", 0, 0, K::text, 5, 4, false, nullptr, "", "Operation number", Show::plain},
    {"PIN5", 0, 0, K::id, 5, 4, false, nullptr, "", "Participant identification number (PIN)", Show::plain},
    {"disaster_decrease_crops_yes", 0, 0, K::text, 5, 4, false, nullptr, "", "Disaster decreased your crops: yes", Show::tick},
    {"disaster_decrease_crops_no", 0, 0, K::text, 5, 4, false, nullptr, "", "Disaster decreased your crops: no", Show::tick},
    {"disaster_decrease_livestock_yes", 0, 0, K::text, 5, 4, false, nullptr, "", "Disaster decreased your livestock: yes", Show::tick},
    {"disaster_decrease_livestock_no", 0, 0, K::text, 5, 4, false, nullptr, "", "Disaster decreased your livestock: no", Show::tick},
    {"section7_code", 1, 10, K::text, 5, 4, true, nullptr, "", "Section 7 code", Show::plain},
    {"section7_description", 1, 10, K::text, 5, 4, true, nullptr, "", "Section 7 description", Show::plain},
    {"section7_ending_inventory", 1, 10, K::quantity, 5, 4, true, nullptr, "", "Section 7 quantity at the end of the year", Show::plain},
    {"section7_endofyear_price", 1, 10, K::price, 5, 4, true, nullptr, "", "Section 7 price at the end of the year", Show::plain},
    {"section8_code", 1, 10, K::text, 5, 4, true, nullptr, "", "Section 8 code", Show::plain},
    {"section8_crop", 1, 10, K::text, 5, 4, true, nullptr, "", "Section 8 crop", Show::plain},
    {"section8_unit", 1, 10, K::text, 5, 4, true, nullptr, "", "Section 8 unit", Show::plain},
    {"section8_acres", 1, 10, K::quantity, 5, 4, true, nullptr, "", "Section 8 acres", Show::plain},
    {"section8_unseedable_acres", 1, 10, K::quantity, 5, 4, true, nullptr, "", "Section 8 unseedable acres", Show::plain},
    {"section8_quantity_produced", 1, 10, K::quantity, 5, 4, true, nullptr, "", "Section 8 quantity produced", Show::plain},
    {"section8_ending_inventory", 1, 10, K::quantity, 5, 4, true, nullptr, "", "Section 8 quantity at the end of the year", Show::plain},
    {"section8_endofyear_price", 1, 10, K::price, 5, 4, true, nullptr, "", "Section 8 price at the end of the year", Show::plain},
    {"section8_summerfallow_acres", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Summerfallow acres", Show::plain},
    {"section8_pasture_acres", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Pasture acres", Show::plain},
    {"section8_wasteland_acres", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Wasteland acres", Show::plain},
    {"section9_line104", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 104", Show::plain},
    {"section9_line105", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 105", Show::plain},
    {"section9_line106", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 106", Show::plain},
    {"section9_line108", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 108", Show::plain},
    {"section9_line109", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 109", Show::plain},
    {"section9_line113", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 113", Show::plain},
    {"section9_line123", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 123", Show::plain},
    {"section9_line124", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 124", Show::plain},
    {"section9_line125", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 125", Show::plain},
    {"section9_line141", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 141", Show::plain},
    {"section9_line142", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 142", Show::plain},
    {"section9_line143", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 143", Show::plain},
    {"section9_line144", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 144", Show::plain},
    {"section9_line145", 0, 0, K::quantity, 5, 4, false, nullptr, "", "Section 9 line 145", Show::plain},
    {"section9_code", 1, 6, K::text, 5, 4, true, nullptr, "", "Section 9 code", Show::plain},
    {"section9_description", 1, 6, K::text, 5, 4, true, nullptr, "", "Section 9 description", Show::plain},
    {"section9_unit", 1, 6, K::text, 5, 4, true, nullptr, "", "Section 9 unit", Show::plain},
    {"section9_number", 1, 6, K::quantity, 5, 4, true, nullptr, "", "Section 9 number", Show::plain},
    {"section10_code", 1, 8, K::text, 5, 4, true, nullptr, "", "Section 10 code", Show::plain},
    {"section11_code1", 0, 0, K::text, 5, 4, true, "", "", "Section 11 code", Show::plain},
    {"section11_code", 2, 8, K::text, 5, 4, true, nullptr, "", "Section 11 code", Show::plain},
    {"section12_code", 1, 8, K::text, 5, 4, true, nullptr, "", "Section 12 code", Show::plain},
    {"section10_description", 1, 8, K::freeText, 5, 4, true, nullptr, "", "Section 10 description", Show::plain},
    {"section11_description", 1, 8, K::freeText, 5, 4, true, nullptr, "", "Section 11 description", Show::plain},
    {"section12_description", 1, 8, K::freeText, 5, 4, true, nullptr, "", "Section 12 description", Show::plain},
    {"section10_endofyear_amount", 1, 8, K::amount, 5, 4, true, nullptr, "", "Section 10 amount at the end of the year", Show::plain},
    {"section11_ending_receivable", 1, 8, K::amount, 5, 4, true, nullptr, "", "Section 11 receivable at the end of the year", Show::plain},
    {"section12_endofyear_amount", 1, 8, K::amount, 5, 4, true, nullptr, "", "Section 12 amount at the end of the year", Show::plain},
    {"Dec31", 0, 0, K::flag, 5, 4, false, nullptr, "", "The fiscal period ends on December 31", Show::plain},
    {"fiscalYearChange", 0, 0, K::flag, 5, 4, false, nullptr, "", "The fiscal period changed in the year", Show::plain},
    // Section 8 rows 11 to 50.
    {"section8_code", 11, 50, K::text, 6, 5, true, nullptr, "", "Section 8 code", Show::plain},
    {"section8_crop", 11, 50, K::text, 6, 5, true, nullptr, "", "Section 8 crop", Show::plain},
    {"section8_unit", 11, 50, K::text, 6, 5, true, nullptr, "", "Section 8 unit", Show::plain},
    {"section8_acres", 11, 50, K::quantity, 6, 5, true, nullptr, "", "Section 8 acres", Show::plain},
    {"section8_unseedable_acres", 11, 50, K::quantity, 6, 5, true, nullptr, "", "Section 8 unseedable acres", Show::plain},
    {"section8_quantity_produced", 11, 50, K::quantity, 6, 5, true, nullptr, "", "Section 8 quantity produced", Show::plain},
    {"section8_ending_inventory", 11, 50, K::quantity, 6, 5, true, nullptr, "", "Section 8 quantity at the end of the year", Show::plain},
    {"section8_endofyear_price", 11, 50, K::price, 6, 5, true, nullptr, "", "Section 8 price at the end of the year", Show::plain},
    // Section 7 rows 11 to 50.
    {"section7_code", 11, 50, K::text, 7, 6, true, nullptr, "", "Section 7 code", Show::plain},
    {"section7_description", 11, 50, K::text, 7, 6, true, nullptr, "", "Section 7 description", Show::plain},
    {"section7_ending_inventory", 11, 50, K::quantity, 7, 6, true, nullptr, "", "Section 7 quantity at the end of the year", Show::plain},
    {"section7_endofyear_price", 11, 50, K::price, 7, 6, true, nullptr, "", "Section 7 price at the end of the year", Show::plain},
};

// Appends to the list in table order, family by family and row by row within each. A family whose
// rows lie on different pages is entered in parts: section 7 has rows 1 to 10 in one entry and 11
// to 50 in another, and the names run on because each part uses the same stem.
void build(FieldList& out, std::span<const Family> families, bool additional) {
  for (const Family& f : families) {
    const int page = additional ? f.additionalPage : f.page;
    // This lets one name have a different definition on each statement. SIN is in the internal
    // table twice: as text with pages kNone and 0, and as a social insurance number with pages 1
    // and kNone. Each statement skips one of the two and so gets a single SIN field.
    if (page == kNone) continue;
    const KindSpec k = specOf(f.kind, additional);
    const bool single = f.first == 0;
    // The null test has to come first, since the second half reads the first character of the
    // label.
    const bool worded = f.label && *f.label;
    // A family's row names and wordings are made in one text each, which
    // the list copies: no text of each row's own.
    RowNames names(f.stem, f.suffix);
    std::string label;
    // For a single field both bounds become 0, so the body runs exactly once and the row number is
    // used neither in the name nor in the wording.
    for (int row = single ? 0 : f.first; row <= (single ? 0 : f.last); ++row) {
      const char* name = single ? f.stem : names.at(row).data();
      if (worded && !single) {
        // The longest int, -2147483648, takes eleven characters, so twelve are enough for any row
        // number. That is why the error code of to_chars is not looked at.
        char digits[12];
        const auto made = std::to_chars(digits, digits + sizeof digits, row);
        // to_chars writes no closing null character. The digits are therefore appended as the
        // range from the start of the buffer to made.ptr; passing the buffer as a plain C string
        // would read past them.
        label.assign(f.label).append(1, ' ').append(digits, made.ptr);
      }
      // For a family this points into label, just as name points into the text held by names. Both
      // are rewritten for the next row, so the spec has to be handed to the list within this pass
      // of the loop.
      const char* wording = !worded ? nullptr : single ? f.label : label.c_str();
      FieldSpec spec{name, k.type, k.subType, k.dec, page, f.def, wording};
      spec.inChart = f.chart;
      // The entry must be in the list before its way of being shown can be set, as the setting is
      // made through what add returns. Show::plain matches none of the tests below and leaves the
      // entry as it was added.
      RowShow shown = out.add(spec);
      if (f.show == Show::tick) shown.tick();
      if (f.show == Show::accounting) shown.among(kAccountingMethods);
      if (f.show == Show::province) shown.among(provinceChoices());
      if (f.show == Show::lossType) shown.among(kLossTypes);
    }
  }
}

// The two lists stay apart because they are handed out separately: first through firstFields, for
// what must exist when the statement is created, and internal through internalFields, for what is
// declared at first use.
struct Tables {
  FieldList first, internal;
};

Tables makeTables(bool additional) {
  Tables t;
  build(t.first, kFirst, additional);
  build(t.internal, kInternal, additional);
  return t;
}

// The first call builds the tables of both statements, whichever is asked for, and later calls
// only choose between them. A static local is initialised once even if several threads arrive
// together, and it lives until the program ends, so references into it can be kept.
const Tables& tables(bool additional) {
  static const Tables t[2] = {makeTables(false), makeTables(true)};
  return t[additional ? 1 : 0];
}

}  // namespace

// Both accessors return references into the static tables, so nothing is copied and each statement
// of the same sort sees the same list. The lists are const and cannot be adjusted for a single
// statement through them.
const FieldList& firstFields(bool additional) { return tables(additional).first; }
const FieldList& internalFields(bool additional) { return tables(additional).internal; }

}  // namespace harmonized

using namespace harmonized;

namespace {

using H = HarmonizedCopy;

constexpr int kPartners = farm_program::kPartners;
// Counts the rows of both table entries of each section, 1 to 10 and 11 to 50. The split between
// pages does not matter to the calculations, which address rows by number alone.
constexpr int kSection7And8Rows = 50;
// This has to match the last row of the section 9 families in the internal table. It must also
// stay at 9 or below, because sectionOfCode removes a single digit from the name to find the
// section.
constexpr int kSection9Rows = 6;
// The one-digit limit applies here as well. A tenth row would be named section10_code10; less its
// last character that is section10_code1, which matches no section, and the code would then pass
// form_validate unchecked.
constexpr int kSection10To12Rows = 8;

// The list files of the code descriptions.
constexpr int kCommodityList = 1;

// The non-allowable expenses of total E; line 9896 (the other expenses)
// closes the list.
constexpr const char* kNonAllowable[] = {
    "line9760", "line9765", "line9792", "line9795", "line9796", "line9798", "line9804",
    "line9805", "line9807", "line9808", "line9809", "line9810", "line9811", "line9816",
    "line9819", "line9820", "line9821", "line9823", "line9824", "line9825", "line9826",
    "line9827", "line9829", "line9935", "line9936", "line9937", "line9938", "line9896"};

// The numbered lines of section 9 that CAIS counts.
constexpr const char* kSection9Lines[] = {
    "section9_line104", "section9_line123", "section9_line145", "section9_line105", "section9_line106",
    "section9_line125", "section9_line124", "section9_line141", "section9_line142", "section9_line113",
    "section9_line108", "section9_line109", "section9_line143", "section9_line144"};

// Each entry gives a field, the method that calculates it and the fields it is calculated from.
// The sources of total E repeat kNonAllowable name for name, as the method adds up that array: a
// line added to one has to be added to the other, or the declared sources and the sum would
// differ. The three operation numbers share one method, which works because it stores into the
// field being calculated without naming it.
const Calc<H> kShared[] = {
    {"non_allowable_expenses_totalE", &H::non_allowable_expenses_totalE_cal,
     {"line9760", "line9765", "line9792", "line9795", "line9796", "line9798", "line9804",
      "line9805", "line9807", "line9808", "line9809", "line9810", "line9811", "line9816",
      "line9819", "line9820", "line9821", "line9823", "line9824", "line9825", "line9826",
      "line9827", "line9829", "line9935", "line9936", "line9937", "line9938", "line9896"}},
    {"line_b", &H::line_b_cal, {"your_share", "line_a"}},
    {"line9946", &H::line9946_cal, {"line9944", "line9934", "line9974"}},
    {"operation_number3", &H::operation_number_cal, {"operation_number2"}},
    {"operation_number4", &H::operation_number_cal, {"operation_number2"}},
    {"operation_number5", &H::operation_number_cal, {"operation_number2"}},
};

// A description family: the row's field, the code it follows, its method.
struct Described {
  // The stem of the calculated field. addRowSources puts the row number after it, and addMethods
  // puts "_cal" after it to form the name of the method, so one registration serves the whole
  // family.
  const char* field;
  const char* code;
  int first, last;
  // The row number comes in as the argument, and the method uses it to read the code from the same
  // row. The fields that are not part of a family use methods without an argument.
  void (H::*method)(int);
};

// Purchases start at row 2 because row 1 is reserved for the point of sale adjustments, with its
// wording and code "575" given as starting values in the internal table. Section 9 is here twice,
// since the description and the unit both follow the one code.
const Described kDescribed[] = {
    {"commodity_sale", "commodity_sale_code", 1, farm_program::kSales, &H::commodity_sale_cal},
    {"commodity_purchase", "commodity_purchase_code", 2, farm_program::kPurchases, &H::commodity_purchase_cal},
    {"section7_description", "section7_code", 1, kSection7And8Rows, &H::section7_description_cal},
    {"section8_crop", "section8_code", 1, kSection7And8Rows, &H::section8_crop_cal},
    {"section9_description", "section9_code", 1, kSection9Rows, &H::section9_description_cal},
    {"section9_unit", "section9_code", 1, kSection9Rows, &H::section9_unit_cal},
    {"section10_description", "section10_code", 1, kSection10To12Rows, &H::section10_description_cal},
    {"section11_description", "section11_code", 1, kSection10To12Rows, &H::section11_description_cal},
    {"section12_description", "section12_code", 1, kSection10To12Rows, &H::section12_description_cal},
};

// Works on any list of names and returns 0 for an empty one. It goes through amount, as the other
// money calculations here do, whereas the tests for entered values below use fieldNumber.
double sumOf(std::span<const char* const> names) {
  double sum = 0;
  for (const char* n : names) sum += amount(n);
  return sum;
}

// The code of the row being described, as entered.
std::string codeOf(const char* stem, int row) { return fieldValue(rowName(stem, row)).text(); }

// Entered here means a number other than 0, so a typed 0 counts the same as an empty field. A
// negative number does count. The search stops at the first hit.
bool anyEntered(std::span<const char* const> names) {
  for (const char* n : names)
    if (fieldNumber(n) != 0) return true;
  return false;
}

// The same test for a numbered family, whose rows are taken from 1 to rows inclusive. With
// "section9_number" and 6 it looks at section9_number1 to section9_number6.
bool anyEntered(const char* stem, int rows) {
  for (int row = 1; row <= rows; ++row)
    if (fieldNumber(rowName(stem, row)) != 0) return true;
  return false;
}

}  // namespace

// Returns a view of the static table, so the caller has nothing to free and the entries stay valid
// while the program runs. The row families and CAIS are not among them; their sources are declared
// in addRowSources.
std::span<const Calc<H>> HarmonizedCopy::sharedCalcs() { return kShared; }

// Declares the sources that kShared does not hold: the code behind each description, and
// everything that CAIS depends on. CAIS_cal itself reads sections 7 and 8 only as far as
// kFiledSectionRows, so caisRows should be chosen with that limit in mind. A field newly read by
// CAIS_cal needs a line here too.
void HarmonizedCopy::addRowSources(FormBase& type, int caisRows) {
  for (const Described& d : kDescribed) {
    // Two name makers are used, one for each stem, so that both names of a row exist at once. For
    // row 12 of section 7 they give section7_description12 and section7_code12.
    RowNames field(d.field), code(d.code);
    for (int row = d.first; row <= d.last; ++row) type.add_field_src(field.at(row), code.at(row));
  }
  type.add_field_src("CAIS", "netfile");
  // The ledger:: prefix is required. Inside this member an unqualified addRowSources would find
  // the member function itself, which hides the function of the same name in the namespace and
  // takes different arguments.
  ledger::addRowSources(type, "CAIS", "section7_endofyear_price", 1, caisRows);
  ledger::addRowSources(type, "CAIS", "section8_endofyear_price", 1, caisRows);
  ledger::addRowSources(type, "CAIS", "section8_unseedable_acres", 1, caisRows);
  ledger::addRowSources(type, "CAIS", "section10_endofyear_amount", 1, kSection10To12Rows);
  ledger::addRowSources(type, "CAIS", "section11_ending_receivable", 1, kSection10To12Rows);
  ledger::addRowSources(type, "CAIS", "section12_endofyear_amount", 1, kSection10To12Rows);
  // The numbered lines of section 9 are not consecutive, so they are declared one at a time from
  // the same array that CAIS_cal tests. Changing that array keeps the sources and the test
  // together.
  for (const char* line : kSection9Lines) type.add_field_src("CAIS", line);
  ledger::addRowSources(type, "CAIS", "section9_number", 1, kSection9Rows);
}

void HarmonizedCopy::addMethods(MethodTable& t) {
  // The name is built from the field, so operation_number3, operation_number4 and
  // operation_number5 are registered under three names that all lead to the same method. The name
  // is a new string because c.field is a plain C string, to which "_cal" could not be added with a
  // plus sign.
  for (const Calc<H>& c : kShared) t.add(std::string(c.field) + "_cal", c.method);
  t.add("CAIS_cal", &H::CAIS_cal);
  // One entry is made for each family, not for each row. This relies on the method taking the row
  // as its argument; section7_description_cal, for instance, serves all 50 rows of section 7.
  for (const Described& d : kDescribed) t.add(std::string(d.field) + "_cal", d.method);
}

// A new statement: a calendar-year period, section 11's first row for the
// accounts receivable of the program year, the accrual method; the
// partners' first names (and on T1273 the participant's numbers) keep an
// entered 0.
void HarmonizedCopy::init_value() {
  // Each field is looked up and tested before use, here and in the lines below. One init_value can
  // then serve both statements, whose lists differ, and a field that is not there is simply passed
  // over.
  if (FieldData* f = field("Dec31")) setValueOf(f, "True");
  if (FieldData* f = field("fiscalYearChange")) setValueOf(f, "False");
  for (int i = 1; i <= kPartners; ++i)
    if (FieldData* f = field("partner" + std::to_string(i) + "_first_name")) noAutoClearOf(f) = true;
  // 4020 is one of the two codes that exempt accepts for section 11 without a search. The starting
  // value therefore stays acceptable if it is typed again, even when the code lists cannot be
  // read.
  if (FieldData* f = field("section11_code1")) setValueOf(f, "4020");
  // T1274 has no participant_id, as its page there is kNone. PIN5 is on both statements, yet gets
  // this setting on T1273 only.
  if (!additional()) {
    if (FieldData* f = field("participant_id")) noAutoClearOf(f) = true;
    if (FieldData* f = field("PIN5")) noAutoClearOf(f) = true;
  }
  // "1" is the accrual entry of kAccountingMethods. It is the code that is stored, not the
  // wording.
  if (FieldData* f = field("method_of_accounting")) setValueOf(f, "1");
}

// ------------------------------------------------------------ entry checks

namespace {

// Shown by form_validate when the province has no bit in kProvinceBits, which covers both an empty
// province and one outside the six listed there. The six named in this text and the six in that
// table have to be kept the same.
constexpr const char* kHarmonizedReminder =
    "Designate your province/territory of main farmstead. Otherwise, you can't input inventory valuation code for "
    "AgriStability and AgriInvest Programs.\nIf your province/territory of main farmstead is not BC, MB, NB, NS, NL "
    "or YT, use form T1163 instead of T1273.";
constexpr const char* kInventoryRefusal =
    "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and AgriInvest "
    "Programs Harmonized Guide for current province.";
// Used when a quantity is entered for a crop whose code is perishable. It is the counterpart of
// Form_Change, which sets that same quantity to 0 when such a code is put in.
constexpr const char* kPerishableRefusal = "Perishable crop inventory valuation codes can't have an ending inventory value.";
constexpr const char* kExpenseRefusal =
    "Code can't be found in Expense Code List and Commodity List in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
constexpr const char* kPaymentRefusal =
    "Code can't be found in Commodity List and Program Payment Lists in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
constexpr const char* kCapacityRefusal =
    "Code can't be found in Productive Capacity Inventory Codes List in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
// The lists could not be read at start-up (the start-up message said why).
constexpr const char* kUnreadableRefusal =
    "The farm program code lists could not be read when the program started, so this code can't be checked. "
    "Install the program again to restore them.";

// The lists (numbered as the code lists are) that hold codes of sections 10
// to 12 and 9.
constexpr int kExpenseCodes = 6, kCommodityCodes = 7, kPaymentCodes = 8, kInventoryA = 9, kInventoryB = 10,
              kCapacityCodes = 11;

struct ProvinceBit {
  const char* province;
  int mask;
};
// Each province has a bit of its own, so the masks never overlap. The value goes straight to
// province_bit_found, so these numbers have to agree with the bits in the inventory lists and
// cannot be renumbered here alone.
constexpr ProvinceBit kProvinceBits[] = {{"BC", 32}, {"MB", 16}, {"NL", 8}, {"NB", 4}, {"NS", 2}, {"YT", 1}};

int provinceMask(const std::string& province) {
  // The comparison is exact, in capitals and without blanks: "MB" gives 16, while "mb" gives 0
  // like a province that is not in the table.
  for (const ProvinceBit& p : kProvinceBits)
    if (province == p.province) return p.mask;
  return 0;
}

// The section a code field belongs to: sections 7 and 8 by the stem (rows of
// one or two digits), 9 to 12 by the name less its one-digit row.
int sectionOfCode(std::string_view name) {
  // The first thirteen characters are exactly the length of "section7_code", so whatever follows
  // is taken as the row: section7_code4 and section7_code37 both give 7. A shorter name is simply
  // cut at its own end and does not match.
  if (name.substr(0, 13) == "section7_code") return 7;
  if (name.substr(0, 13) == "section8_code") return 8;
  // Guards the subtraction below, where the unsigned size of an empty name less 1 would wrap round
  // to the largest value.
  if (name.empty()) return 0;
  // For section11_code1 this leaves section11_code and the result 11. A name such as
  // section11_description1 leaves a stem that equals none of the four, and gives 0, which means
  // that the field holds no code to check.
  const std::string_view stem = name.substr(0, name.size() - 1);
  if (stem == "section10_code") return 10;
  if (stem == "section12_code") return 12;
  if (stem == "section11_code") return 11;
  if (stem == "section9_code") return 9;
  return 0;
}

// Some codes are accepted for their section without a search of the lists. They are tied to the
// section: 4001 passes in section 7 but is looked up like any other code in section 8, where the
// accepted one is 4000. The comparison is exact, so a code typed with a blank is not exempt.
bool exempt(int section, std::string_view code) {
  switch (section) {
    case 7: return code == "4001";
    case 8: return code == "4000";
    case 9: return code == "4005";
    case 10: return code == "4002";
    case 11: return code == "4003" || code == "4020";
    case 12: return code == "4004";
    default: return true;
  }
}

// Whether a section's code is in its lists; the refusal when it is not.
bool listed(int section, std::string_view code, int mask, const char*& refusal) {
  // The refusal is set before the search and so is filled in even when the code is found; the
  // caller may use it only after a false result. The default case leaves it alone and returns
  // true, so a null refusal never reaches the message.
  const Industry_code& lists = industry_code();
  switch (section) {
    case 7:
    case 8:
      refusal = kInventoryRefusal;
      // Only the inventory codes depend on the province; the other sections use lists without a
      // mask. A code is accepted when either list has it for that mask, and the second list is
      // searched only when the first fails.
      return lists.province_bit_found(kInventoryA, 1, code, mask) || lists.province_bit_found(kInventoryB, 2, code, mask);
    case 10:
    case 12:
      refusal = kExpenseRefusal;
      // A code of section 10 or 12 may be an expense or a commodity, while section 11 below pairs
      // the commodities with the payments. That is why the same code can pass in one section and
      // be refused in another.
      return lists.code_found(kExpenseCodes, code) || lists.code_found(kCommodityCodes, code);
    case 11:
      refusal = kPaymentRefusal;
      return lists.code_found(kCommodityCodes, code) || lists.code_found(kPaymentCodes, code);
    case 9:
      refusal = kCapacityRefusal;
      return lists.code_found(kCapacityCodes, code);
    default: return true;
  }
}

// Everything after this prefix is the row, which lets form_validate and Form_Change go from code
// to quantity and back. section8_ending_inventory12 leaves "12" and leads to section8_code12.
constexpr std::string_view kEndingInventory = "section8_ending_inventory";

// Two tick boxes of one question, by field name. Form_Change passes both to optionBox together
// with the field that has changed.
struct Pair {
  const char* a;
  const char* b;
};
// Holds the pairs of T1273. The order of the pairs does not decide which is used, as Form_Change
// goes through the whole list for each change.
constexpr Pair kOwnPairs[] = {
    {"letter2contact_yes", "letter2contact_no"},
    {"last_year_farming_yes", "last_year_farming_no"},
    {"sole_proprietorship", "partnership"},
    {"cycle_once_yes", "cycle_once_no"},
    {"disaster_yes", "disaster_no"},
    {"public_yes", "public_no"},
    {"combined_operation_yes", "combined_operation_no"},
    {"add1", "remove1"},
    {"add2", "remove2"},
    {"add3", "remove3"},
    {"add4", "remove4"},
    {"disaster_decrease_crops_yes", "disaster_decrease_crops_no"},
    {"disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"},
};
// These three are the pairs of the list above whose fields T1274 also has. The others, such as
// public_yes and public_no, have kNone as their additional page and so do not exist there.
constexpr Pair kAdditionalPairs[] = {
    {"sole_proprietorship", "partnership"},
    {"disaster_decrease_crops_yes", "disaster_decrease_crops_no"},
    {"disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"},
};

}  // namespace

// Returns true to accept the entry and false to refuse it. The checks run from the general to the
// particular: the province itself, the reminder, the shares, the inventory of a perishable crop,
// and last the codes of sections 7 to 12. Fields that belong to none of these are accepted. The
// entry under test comes from checkedEntry, while other fields, such as the province or the code
// of the row, are read from their stored values.
bool HarmonizedCopy::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  // Has to come before the reminder: otherwise a user who is just choosing the province would be
  // told to choose one, because the stored value is still the old one.
  if (name == "province_of_main_farmstead") return true;
  const FieldData* province = field("province_of_main_farmstead");
  // A missing province field and an empty one are treated alike, both giving a mask of 0.
  const int mask = provinceMask(province ? valueOf(province).str() : std::string());
  // The reminder only informs; the checks go on after it and may still accept the entry. It is
  // held back in a batch and during an import, where a box for every field without a usable
  // province would interrupt the run.
  if (mask == 0 && !inBatch() && !importing()) MsgBox(kHarmonizedReminder);
  // Runs for every field other than the province, before the name is examined further. On false
  // the entry is refused with no message set here.
  if (!programShareWithin100(f)) return false;
  // The code as typed: neither trimmed nor changed in case.
  const std::string& code = checkedEntry();
  const Industry_code& lists = industry_code();
  if (std::string_view(name).substr(0, kEndingInventory.size()) == kEndingInventory) {
    // The suffix of the quantity's name is joined to the code's stem, so the code is that of the
    // same row. The decision rests on this code alone; neither the province nor the quantity typed
    // plays a part.
    const FieldData* rowCode = field("section8_code" + name.substr(kEndingInventory.size()));
    if (rowCode && lists.perishable_found(kInventoryA, valueOf(rowCode).str())) {
      setMsgBox(kPerishableRefusal);
      return false;
    }
    return true;
  }
  const int section = sectionOfCode(name);
  // Both tests come before the check that the lists are readable. Fields that hold no code, and
  // the exempt codes, can therefore still be entered when the lists failed to load.
  if (section == 0 || exempt(section, code)) return true;
  // Without this test a failed load would look like a wrong code, and the user would be told that
  // it is not in the guide. The refusal given here names the real cause instead.
  if (!lists.readable()) {
    setMsgBox(kUnreadableRefusal);
    return false;
  }
  const char* refusal = nullptr;
  if (listed(section, code, mask, refusal)) return true;
  setMsgBox(refusal);
  return false;
}

void HarmonizedCopy::add_netfile_fields() {
  farm_program::addCodedLines(*this);
  add_netfile_field("9935", "$", "(line9935)");
}

void HarmonizedCopy::Form_Change(FieldData& f) {
  // The two arrays differ in length and so in type, and the conditional needs one common type.
  // Converting one of them to a span makes the other convert as well.
  const std::span<const Pair> pairs = additional() ? std::span<const Pair>(kAdditionalPairs) : kOwnPairs;
  for (const Pair& p : pairs) optionBox(p.a, p.b, f);
  coupleChildren(f);
  const std::string& name = nameOf(f);
  // A match means that the name has at least 13 characters, so the substr(13) that takes the row
  // is always in range. With a perishable code in section8_code7, section8_ending_inventory7
  // becomes "0", replacing any quantity entered earlier. Without this the row could keep a
  // quantity that form_validate would refuse.
  if (name.substr(0, 13) == "section8_code" && industry_code().perishable_found(kInventoryA, valueOf(f).str()))
    if (FieldData* inventory = field(std::string(kEndingInventory) + name.substr(13))) setValueOf(inventory, "0");
}

void HarmonizedCopy::non_allowable_expenses_totalE_cal() { store(sumOf(kNonAllowable)); }
// No share entered means the whole of line a.
void HarmonizedCopy::line_b_cal() {
  // The share is used as a factor and is not divided by 100: with 10,000 on line a, a share of
  // 0.25 gives 2,500. A share of 0 cannot be told from an empty one and gives the full 10,000.
  const double share = amount("your_share");
  store(share != 0 ? amount("line_a") * share : amount("line_a"));
}
void HarmonizedCopy::line9946_cal() { store(amount("line9944") + amount("line9934") + amount("line9974")); }
// One method serves pages 3 to 5 of T1273 and the matching pages of T1274, so the number is
// entered once, in operation_number2. It is copied as text, not passed through amount.
void HarmonizedCopy::operation_number_cal() { storeText(fieldValue("operation_number2").text()); }

// A filed copy carries a program record when any of its inventory prices,
// unseedable acres, productive capacity, receivables or payables is
// entered. Only the rows the record holds count: a price in row 12 of
// section 7 alone would call for a record with nothing in it.
void HarmonizedCopy::CAIS_cal() {
  // The tests are joined by "or", so the first value other than 0 settles the question and the
  // rest are not read. The sources declared in addRowSources do not depend on where the search
  // stops.
  const bool program = anyEntered("section7_endofyear_price", kFiledSectionRows) ||
                       anyEntered("section8_endofyear_price", kFiledSectionRows) ||
                       anyEntered("section8_unseedable_acres", kFiledSectionRows) ||
                       anyEntered("section10_endofyear_amount", kSection10To12Rows) ||
                       anyEntered("section11_ending_receivable", kSection10To12Rows) ||
                       anyEntered("section12_endofyear_amount", kSection10To12Rows) ||
                       anyEntered(kSection9Lines) || anyEntered("section9_number", kSection9Rows);
  // Two conditions have to hold together: some program figure is entered, and netfile is exactly
  // "1". Then the result is "3"; in every other case an empty text is stored, which also removes
  // an earlier "3" once the last figure is taken out.
  storeText(program && fieldValue("netfile").text() == "1" ? "3" : "");
}

// The description methods follow one pattern: read the code in the given row, look it up and store
// the text in the field being calculated. Sales and purchases share the list kCommodityList, while
// each of the sections has a list of its own.
void HarmonizedCopy::commodity_sale_cal(int row) {
  storeText(code_descriptions::describe(kCommodityList, codeOf("commodity_sale_code", row)));
}
void HarmonizedCopy::commodity_purchase_cal(int row) {
  storeText(code_descriptions::describe(kCommodityList, codeOf("commodity_purchase_code", row)));
}
void HarmonizedCopy::section7_description_cal(int row) {
  // The list numbers used for descriptions, here and below, are the section numbers. They are not
  // the numbers form_validate uses: there 7 is the commodity codes and 9 an inventory list, while
  // section 9 is checked against list 11. The two sets must not be exchanged.
  storeText(code_descriptions::describe(7, codeOf("section7_code", row)));
}
void HarmonizedCopy::section8_crop_cal(int row) { storeText(code_descriptions::describe(8, codeOf("section8_code", row))); }
void HarmonizedCopy::section9_description_cal(int row) {
  // Section 9 fills two fields from one code, so it asks for the description alone here and for
  // the unit alone in section9_unit_cal. Both read the same list and row, which keeps the pair in
  // agreement.
  storeText(code_descriptions::descriptionOf(9, codeOf("section9_code", row)));
}
void HarmonizedCopy::section9_unit_cal(int row) { storeText(code_descriptions::unitOf(9, codeOf("section9_code", row))); }
void HarmonizedCopy::section10_description_cal(int row) {
  storeText(code_descriptions::describe(10, codeOf("section10_code", row)));
}
void HarmonizedCopy::section11_description_cal(int row) {
  storeText(code_descriptions::describe(11, codeOf("section11_code", row)));
}
void HarmonizedCopy::section12_description_cal(int row) {
  storeText(code_descriptions::describe(12, codeOf("section12_code", row)));
}

}  // namespace ledger
