#pragma once
// The interview's fixed data: the page tables, the province page lists, the
// GO table and the flag table. Each is written once, as rows, in its own
// source file; the tree builders in InterviewPages.cpp and InterviewFlags.cpp
// turn the rows into nodes.

#include <span>
#include <string_view>

namespace ledger::interview {

// Walk attributes of a page, one bit each. The one-letter names are those the
// page tables use.
namespace page_attr {
inline constexpr unsigned S = 1u << 0;  // spousePage: taken for each return
inline constexpr unsigned M = 1u << 1;  // multiCopy: stands for a form with several copies
inline constexpr unsigned F = 1u << 2;  // fixFormIndex: works on the copy current when reached
inline constexpr unsigned T = 1u << 3;  // condition_show: shown only when its condition says yes
inline constexpr unsigned K = 1u << 4;  // childForm on, childFormNum 1
inline constexpr unsigned B = 1u << 5;  // bothTaxPayers: one topic page for both returns
inline constexpr unsigned J = 1u << 6;  // noJump: the quick-jump list does not jump to it
inline constexpr unsigned D = 1u << 7;  // dynamic: generated from its template on each request
inline constexpr unsigned Q = 1u << 8;  // QJreRun: a quick jump reruns its condition first
// childForm on, childFormNum 3: the page shows its statement copy's motor
// vehicle form MOTOR, the form its words are about.
inline constexpr unsigned V = 1u << 9;
}  // namespace page_attr

// One page: its level below the root of the table (1 = top level; a row's
// parent is the nearest row above it with a level one less), its name (also
// its key), the form shown beside it ("" for none), its title, its
// attributes, and the line of the form the page asks about when it lies past
// the form's first page (the editor then shows the page holding it).
struct PageRow {
  int level;
  std::string_view page;
  std::string_view form;
  std::string_view title;
  unsigned attrs;
  std::string_view line = {};
};

// The federal pages in tree order, ending with the empty-named placeholder of
// the province slot.
std::span<const PageRow> federalPageRows();
// The closing top-level pages that follow the province slot.
std::span<const PageRow> closingPageRows();

// The empty page name of the placeholder is stored under this key, which is
// also the key of every province topic page spliced into the slot.
inline constexpr std::string_view kProvinceSlotKey = "I4mn40";

// One jurisdiction's page list: its topic page (level 1) with the pages below.
struct ProvinceList {
  std::string_view code;
  std::span<const PageRow> rows;
};
// The thirteen lists, in build order AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT.
std::span<const ProvinceList> provincePageLists();

// One entry of the GO table: a "GO_" link for the form opens the page.
struct GoRow {
  std::string_view form;
  std::string_view page;
};
// The table in the order its entries are added.
std::span<const GoRow> goPageRows();

// One interview flag: its level below the root (parent as for pages), its
// name, the topic page it carries ("" for none), the callbacks that use it
// by this name, separated by blanks ("" when only pages use it), and whose
// answer it is.
struct FlagRow {
  int level;
  std::string_view name;
  std::string_view page;
  std::string_view callbacks;
  // The couple's one answer for both returns (child care, which the spouse
  // with the lower net income claims whoever of them paid): a topic page
  // asks it once, and a couple's conditions take it from either return.
  // Every other flag is each person's own answer, asked of each spouse.
  bool couple = false;
};
// Every flag, federal topics first, then the provincial credit topics.
std::span<const FlagRow> flagRows();
// The flag of that name is the couple's one answer (`FlagRow::couple`).
bool coupleAnswer(std::string_view flag);

}  // namespace ledger::interview
