#pragma once
// Where the tax-data import may write: the program's own table of the
// agency's items it knows, each to one form and field. The import page is
// made from it (the style sheet asks it for every item, so a row names the
// form and line it fills) and the walk asks it again before every write, so
// a file, however it is written, never decides which field it fills. An item
// the table does not name is passed over.
//
// The table holds:
//   - the summary's amounts, keyed "FORM.field" as the agency's document
//     keys them: the entry fields of "CARRY" and "LOSS" the import may
//     write (`importMayWrite`, their note field "AFRMsg" aside) and the
//     capital gains deduction history of "T657";
//   - the slips of the kinds the agency sends, each to its slip form, and a
//     slip's boxes: the fields the slip form's pages let the user enter
//     (no calculated field, not the import's own "CRATDDHTML" and "AFRMsg").
// No identification, banking, filing-status or review-mark field is among
// them: form "ID" and the direct deposit's are no form of the table, and the
// import's own record on "ID" ("AFRFlag", "AFRDate") is the program's to
// write, never a file's.

#include <optional>
#include <string>
#include <string_view>

namespace ledger::taxdata {

struct Destination {
  std::string form;
  std::string field;
};

// The slip form of a slip kind of the agency's document ("T4Slip" is "T4",
// "T4AOASSlip" "T4A(OAS)"); "" for a kind the table does not name.
std::string slipFormOfKind(std::string_view kind);
// Whether `form` is one of the slip forms of the table.
bool isSlipForm(std::string_view form);

// The form field of the summary's item keyed `key` ("CARRY.RRSP1"), or of a
// slip's box named by its form ("T5.box13"); none for a key the table does
// not name.
std::optional<Destination> keyDestination(std::string_view key);
// Box `box` of a slip of form `slipForm`; none for a box the table does not
// name.
std::optional<Destination> slipBoxDestination(std::string_view slipForm, std::string_view box);

// The words a page row and the closing message name a destination by: the
// form, the field and the line's own words ("CARRY RRSP1 (Unused RRSP
// contributions from previous years)"); `copy` >= 0 names a slip's copy
// ("T4 (2) box14 (...)").
std::string destinationLine(const Destination& to, int copy = -1);

}  // namespace ledger::taxdata
