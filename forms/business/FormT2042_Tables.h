#pragma once
// Form T2042's tables: its income and expense lines, the layout of its
// capital cost allowance areas, vehicle charts and home lines. Internal to
// the form's sources.

#include "forms/business/FormT2042.h"

namespace ledger::t2042 {

using farm::Line;

// The 32 income lines that make gross income (line 9659), in the form's order.
inline constexpr Line kIncomeLines[] = {
    {"line9371", "9371 Wheat", true},
    {"line9372", "9372 Oats", true},
    {"line9373", "9373 Barley", true},
    {"line9374", "9374 Mixed grains", true},
    {"line9375", "9375 Corn", true},
    {"line9376", "9376 Canola", true},
    {"line9377", "9377 Flaxseed", true},
    {"line9378", "9378 Soybeans", true},
    {"line9370", "9370 Other grains and oilseeds"},
    {"line9421", "9421 Fruit"},
    {"line9422", "9422 Potatoes"},
    {"line9423", "9423 Vegetables (excluding potatoes)"},
    {"line9424", "9424 Tobacco"},
    {"line9420", "9420 Other crops"},
    {"line9425", "9425 Greenhouse and nursery products"},
    {"line9426", "9426 Forage crops or seeds"},
    {"line9471", "9471 Cattle"},
    {"line9472", "9472 Swine"},
    {"line9473", "9473 Poultry"},
    {"line9474", "9474 Sheep and lambs"},
    {"line9470", "9470 Other animal specialties"},
    {"line9476", "9476 Milk and cream (excluding dairy subsidies)"},
    {"line9477", "9477 Eggs"},
    {"line9520", "9520 Other commodities"},
    {"line9541", "9541 Dairy subsidies"},
    {"line9542", "9542 Crop insurance"},
    {"line9540", "9540 Other program payments"},
    {"line9570", "9570 Rebates"},
    {"line9601", "9601 Custom or contract work and machine rentals"},
    {"line9604", "9604 Insurance proceeds"},
    {"line9605", "9605 Patronage dividends"},
    {"line9600", "9600 Other income"},
};

// The 27 expense lines of the subtotal (with line 9790, other expenses).
inline constexpr Line kExpenseLines[] = {
    {"line9661", "9661 Containers and twine"},
    {"line9662", "9662 Fertilizers and lime"},
    {"line9663", "9663 Pesticides (herbicides, insecticides, fungicides)"},
    {"line9664", "9664 Seeds and plants"},
    {"line9711", "9711 Feed, supplements, straw and bedding"},
    {"line9712", "9712 Livestock purchased"},
    {"line9713", "9713 Veterinary fees, medicine and breeding fees"},
    {"line9760", "9760 Machinery expenses: repairs, licences and insurance"},
    {"line9764", "9764 Machinery expenses: gasoline, diesel fuel and oil"},
    {"line9795", "9795 Building and fence repairs"},
    {"line9796", "9796 Clearing, levelling and draining land"},
    {"line9797", "9797 Crop insurance, AgriInvest, AgriStability and other program premiums"},
    {"line9798", "9798 Custom or contract work and machinery rental"},
    {"line9799", "9799 Electricity"},
    {"line9802", "9802 Heating fuel"},
    {"line9803", "9803 Insurance program overpayment recapture"},
    {"line9804", "9804 Other insurance premiums"},
    {"line9805", "9805 Interest and bank charges"},
    {"line9808", "9808 Office expenses"},
    {"line9809", "9809 Legal and accounting fees"},
    {"line9810", "9810 Property taxes"},
    {"line9811", "9811 Rent (land, buildings and pasture)"},
    {"line9814", "9814 Salaries, wages and benefits (including employer's contributions)"},
    {"line9819", "9819 Motor vehicle expenses (not including CCA)"},
    {"line9820", "9820 Small tools"},
    {"line9937", "9937 Optional inventory adjustment included in 2018"},
    {"line9938", "9938 Mandatory inventory adjustment included in 2018"},
};

// Areas B to E of four rows on page 5 with whole-dollar totals, the charts
// on page 6 with a second leased vehicle, the home lines on page 4.
inline constexpr capital_cost::AreasLayout kAreas{
    4, "personal_part", "business_part", "Personal part", "Business part", true, {5, 5, 5, 5}};
inline constexpr vehicle::ChartsLayout kCharts{6, true, true, true};
inline constexpr vehicle::HomeLayout kHome{4, "other_home_expenses", true,
                                              "Business-use-of-home expenses", "line f"};

// The fields every copy has from its creation, while the form waits for its
// first use: what the return and the child forms read. The rest is declared
// on first use.
void addFirstFields(FieldList& out);
void addInternalFields(FieldList& out);

}  // namespace ledger::t2042
