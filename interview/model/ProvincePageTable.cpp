// The page list of each province and territory: a topic page "I4mn40" plus
// the code, its credit pages in walk order and, except for Quebec, the
// summary page "I4mn50" plus the code last. The province of residence's list
// is spliced into the page tree in the province slot.

#include "interview/model/InterviewTables.h"

namespace ledger::interview {
namespace {

using namespace page_attr;

// Row order sets the walk order, not the number in the page name: "I4mn44AB" stands before
// "I4mn43AB" here. The topic page must stay the first row, since linkProvPages puts the entry at
// index 0 of the province's list into the slot. The code ending each name matters too:
// provinceFits compares it with currProvince, so a visited "I4mn41AB" is listed in the outline
// while "AB" is current and left out while "ON" is.
constexpr PageRow kABPages[] = {
    {1, "I4mn40AB", "", "Alberta Tax and Credits Topics", B},
    {2, "I4mn41AB", "AB428", "Alberta Royalty Tax Rebate (Individuals)", S|T, "line63"},
    {2, "I4mn42AB", "AB428", "Alberta Political Contribution Tax Credit", S|T, "line60030"},
    {2, "I4mn44AB", "AB428", "Alberta Investor Tax Credit", S|T, "line63"},
    {2, "I4mn43AB", "T89", "Alberta Stock Savings Plan Tax Credit", S|T},
    {2, "I4mn50AB", "AB428", "Alberta Tax and Credits Summary", S|D},
};

// Each of the two employer credits takes a pair of rows: a level 2 page with no form, such as
// "I4mn51BC", and right after it the level 3 page with its details, "I4mn52BC". A level 3 row
// hangs below the level 2 row before it, so a pair has to move together and nothing of level 2 may
// come between.
constexpr PageRow kBCPages[] = {
    {1, "I4mn40BC", "", "British Columbia Tax and Credits Topics", B},
    {2, "I4mn42BC", "BC428", "British Columbia Political Contribution Tax Credit", S|T, "line60400"},
    {2, "I4mn43BC", "BC428", "British Columbia Employee Investment Tax Credits", S|T, "line60450"},
    {2, "I4mn44BC", "BC479", "British Columbia Sales Tax Credit", S|T},
    {2, "I4mn45BC", "BC479", "British Columbia Venture Capital Tax Credit", S|T, "line60490"},
    {2, "I4mn46BC", "T88", "British Columbia Mining Exploration Tax Credit (Individuals)", S|T},
    {2, "I4mn53BC", "T1249", "British Columbia Mining Exploration Tax Credit Partnership Schedule", S|T},
    {2, "I4mn47BC", "T1231", "British Columbia mining Flow-through Share Tax Credit", S|T},
    {2, "I4mn48BC", "APPENDIX", "British Columbia Logging Tax Credit", S|T},
    {2, "I4mn49BC", "T1014", "British Columbia Training Tax Credit (Individuals)", S|T},
    {2, "I4mn51BC", "", "British Columbia Training Tax Credit (Employers)", S|M|T},
    {3, "I4mn52BC", "", "British Columbia Training Tax Credit (Employers) Details", F|J},
    {2, "I4mn54BC", "BC(S12)", "British Columbia Seniors' Home Renovation Tax Credit", S|T},
    {2, "I4mn55BC", "", "British Columbia Shipbuilding and Ship Repair Industry Tax Credit (Employers)", S|M|T},
    {3, "I4mn56BC", "", "British Columbia Shipbuilding and Ship Repair Industry Tax Credit (Employers) Details", F|J},
    {2, "I4mn58BC", "BC428", "Farmers' food donation tax credit", S|T, "line58980_1"},
    {2, "I4mn50BC", "BC428", "British Columbia Tax and Credits Summary", S|D},
};

// Many rows share the form "MB479", so the form cannot identify a page; the page name does. It has
// to be unique, because the outline's findPage stops at the first entry with a matching name, and
// a second page of the same name would never get its own entry through add_point.
constexpr PageRow kMBPages[] = {
    {1, "I4mn40MB", "", "Manitoba Tax and Credits Topics", B},
    {2, "I4mn59MB", "MB479", "Fitness amount", S|T},
    {2, "I4mn41MB", "MB428", "Manitoba Political Contribution Tax Credit", S|T, "line61794"},
    {2, "I4mn42MB", "MB428", "Manitoba Labour-sponsored Funds Tax Credit", S|T, "line60800"},
    {2, "I4mn43MB", "T1241", "Manitoba Mineral Exploration Tax Credit", S|T},
    {2, "I4mn44MB", "MB479", "Manitoba Personal Tax Credits", S|T},
    {2, "I4mn47MB", "MB479", "Manitoba Education Property Tax Credits", S|T, "line61100"},
    {2, "I4mn45MB", "MB479", "School Tax Credit for Homeowners", S|T, "line61220"},
    {2, "I4mn46MB", "MB428", "Manitoba Family Tax Benefit", S|T, "line60720"},
    {2, "I4mn48MB", "MB479", "Co-operative Education and Apprenticeship Tax Credit", S|T, "line61310"},
    {2, "I4mn49MB", "MB479", "Odour-control Tax Credit", S|T, "line61340"},
    {2, "I4mn52MB", "MB479", "Green Energy Equipment Tax Credit", S|T, "line61380"},
    {2, "I4mn53MB", "T1256", "Community Enterprise Development Tax Credit", S|T},
    {2, "I4mn54MB", "T12561", "Small Business Venture Capital Tax Credit", S|T},
    {2, "I4mn56MB", "MB479", "Primary Caregiver Tax Credit", S|T, "line61260"},
    {2, "I4mn58MB", "MB479", "Fertility Treatment Tax Credit", S|T, "line61268"},
    {2, "I4mn55MB", "T1299", "Book Publishing Tax Credit", S|T},
    {2, "I4mn60MB", "MB479", "Cultural Industries Printing Tax Credit", S|T, "line61480"},
    {2, "I4mn62MB", "T12562", "Employee share purchase tax credit", S|T},
    {2, "I4mn50MB", "MB428", "Manitoba Tax and Credits Summary", S|T|D},
};

// The last value of a row can be left out, as for "I4mn43NB", and then takes its default. Where it
// is given, it need not be a numbered line: "I4mn41NB" names "spouse_in_prison" on NB428.
constexpr PageRow kNBPages[] = {
    {1, "I4mn40NB", "", "New Brunswick Tax and Credits Topics", B},
    {2, "I4mn41NB", "NB428", "New Brunswick Low-income Tax Reduction", S|T, "spouse_in_prison"},
    {2, "I4mn42NB", "NB428", "New Brunswick Political Contribution Tax Credit", S|T, "line61550"},
    {2, "I4mn44NB", "NB428", "Labour-sponsored Venture Capital Tax Credit", S|T, "line61670"},
    {2, "I4mn43NB", "T1258", "Small Business Investor Tax Credit", S|T},
    {2, "I4mn45NB", "NB(S12)", "Seniors' Home Renovation Tax Credit", S|T},
    {2, "I4mn50NB", "NB428", "New Brunswick Tax and Credits Summary", S|D},
};

// The residency page comes ahead of the credit pages and points at "ID", the form getProvince
// reads the province from, rather than at a provincial form. A row's form therefore does not tell
// which province the row belongs to.
constexpr PageRow kNLPages[] = {
    {1, "I4mn40NL", "", "Newfoundland and Labrador Tax and Credits Topics", B},
    {2, "I4mn45NL", "ID", "Residency Information for Tax Administration Agreements", S, "NL_Inuit_land_yes"},
    {2, "I4mn41NL", "NL428", "Newfoundland and Labrador political Contribution Tax Credit", S|T, "line61750"},
    {2, "I4mn44NL", "NL428", "Newfoundland and Labrador Low-income Tax Reduction", S|T, "line61860"},
    {2, "I4mn42NL", "T1272", "Direct Equity Tax Credit", S|T},
    {2, "I4mn46NL", "T1129", "Newfoundland and Labrador Research and Development Tax Credit (Individuals)", S|T},
    {2, "I4mn47NL", "T1297", "Resort property investment tax credit", S|T},
    {2, "I4mn48NL", "NL428", "Dividends paid before July 1, 2016", S|T, "line61520_1"},
    {2, "I4mn49NL", "NL428", "Venture Capital Tax Credit", S|T, "line70"},
    {2, "I4mn50NL", "NL428", "Newfoundland and Labrador Tax and Credits Summary", S|D},
};

// A field name has a meaning only together with its form: "line60999" stands here with NS428 and
// in the Prince Edward Island list with PE428, and "line62150" is used with both NS428 and ON428.
// Copying a row to another province means changing the form and the name's ending as well.
constexpr PageRow kNSPages[] = {
    {1, "I4mn40NS", "", "Nova Scotia Tax and Credits Topics", B},
    {2, "I4mn46NS", "NS428", "Amount for Young Children", S|T, "child1_name"},
    {2, "I4mn41NS", "NS428", "Nova Scotia Low-income Tax Reduction", S|T, "line60999"},
    {2, "I4mn42NS", "NS428", "Nova Scotia Political Contribution Tax Credit", S|T, "line62100"},
    {2, "I4mn43NS", "NS428", "Labour-sponsored Venture Capital Tax Credit", S|T, "line62180"},
    {2, "I4mn44NS", "T1285", "Equity Tax Credit", S|T},
    {2, "I4mn48NS", "NS428", "Nova Scotia Volunteer Firefighters Tax Credit", S|T, "line62400"},
    {2, "I4mn51NS", "NS428", "Food bank tax credit for farmers", S|T, "line62150"},
    {2, "I4mn52NS", "T224", "Venture capital tax credit", S|T},
    {2, "I4mn53NS", "T225", "Innovation equity tax credit", S|T},
    {2, "I4mn50NS", "NS428", "Nova Scotia Tax and Credits Summary", S|T|D},
};

// The taxpayer's and the spouse's cost of living credits sit on different forms, NT479 and
// APPENDIX, which is why they take two rows. On a couple's file, startSpouseReturn writes "0" to
// "line7" of return 2's NT479 when return 1 already has an amount there.
constexpr PageRow kNTPages[] = {
    {1, "I4mn40NT", "", "Northwest Territories Tax and Credits Topics", B},
    {2, "I4mn44NT", "ID", "Residency Information for Tax Administration Agreements", S, "NT_first_nation_yes"},
    {2, "I4mn41NT", "NT479", "Cost of Living Tax Credit", S|T},
    // The spouse's credit the review holds the barcode for, asked on the way.
    {2, "I4mn43NT", "APPENDIX", "Spouse's Cost of Living Tax Credit", S|T},
    {2, "I4mn42NT", "NT428", "Political Contribution Tax Credit", S|T, "line62550"},
    {2, "I4mn50NT", "NT428", "Northwest Territories Tax and Credits Summary", S|T|D},
};

// The walk goes from NU428 pages to three NU479 pages and back to NU428 for the summary. A new
// credit page belongs above the "I4mn50NU" row, whatever its form, or the summary is no longer
// last.
constexpr PageRow kNUPages[] = {
    {1, "I4mn40NU", "", "Nunavut Tax and Credits Topics", B},
    {2, "I4mn44NU", "NU428", "Amount for Young Children", S|T, "child1_name"},
    {2, "I4mn45NU", "NU428", "Volunteer firefighters tax credit", S|T, "line62290"},
    {2, "I4mn41NU", "NU479", "Cost of Living Tax Credit", S|T},
    {2, "I4mn42NU", "NU479", "Political Contribution Tax Credit", S|T},
    {2, "I4mn43NU", "NU479", "Risk Capital Investment Tax Credits", S|T},
    {2, "I4mn50NU", "NU428", "Nunavut Tax and Credits Summary", S|T|D},
};

// "I4mn54ON" is level 3 and hangs below "I4mn46ON"; the level 2 row "I4mn48ON" then ends that
// group. A level 2 row inserted between the first two would take the details page over. "I4mn48ON"
// also points at the federal "T1", not at an Ontario form.
constexpr PageRow kONPages[] = {
    {1, "I4mn40ON", "", "Ontario Tax and Credits Topics", B},
    {2, "I4mn49ON", "ON428", "Ontario tax reduction", S, "line60969"},
    {2, "I4mn51ON", "ON-BEN", "Application for the Ontario Trillium Benefit and Ontario Senior Homeowners' Property Tax Grant", S|T},
    {2, "I4mn43ON", "ON479", "Ontario Political Contribution Tax Credit", S|T},
    {2, "I4mn52ON", "ON479", "Ontario Seniors' Public Transit Tax Credit", S|T},
    {2, "I4mn55ON", "ON428", "Community food program donation tax credit for farmers", S|T, "line62150"},
    {2, "I4mn56ON", "ON479-A", "Childcare Access and Relief from Expenses tax credit", S|T, "column1_line1"},
    {2, "I4mn46ON", "", "Ontario Tax Credits for Self-employed Individuals", S|M|T},
    {3, "I4mn54ON", "", "Apprenticeship Training/Co-operative Education Tax Credit", F|J},
    {2, "I4mn48ON", "T1", "Ontario Opportunities Fund", S|T, "line46500"},
    {2, "I4mn50ON", "ON428", "Ontario  Tax and Credits Summary", S|T|D},
};

// Only the first row's page goes into the slot itself; the level 2 pages come along as its
// children. When the residence changes from Ontario to Prince Edward Island, linkProvPages takes
// the old topic page out and sets this one at the same index, so the top-level pages after the
// slot keep their positions.
constexpr PageRow kPEPages[] = {
    {1, "I4mn40PE", "", "Prince Edward Island Tax and Credits Topics", B},
    {2, "I4mn44PE", "PE428", "Amount for young children", S|T, "child1_name"},
    {2, "I4mn41PE", "PE428", "Teacher School Supply Amount", S|T},
    {2, "I4mn42PE", "PE428", "Prince Edward Island Low-income Tax Reduction", S|T, "line60999"},
    {2, "I4mn43PE", "PE428", "Prince Edward Island Political Contribution Tax Credit", S|T, "line63420"},
    {2, "I4mn45PE", "PE428", "Equity Tax Credit", S|T, "line63500"},
    {2, "I4mn50PE", "PE428", "Prince Edward Island Tax and Credits Summary", S|D},
};

// The last row is an ordinary credit page, so code that works on any province's list cannot take
// the last page for a summary.
constexpr PageRow kQCPages[] = {
    {1, "I4mn40QC", "", "Quebec Tax and Credits Topics", B},
    {2, "I4mn41QC", "T1", "Tax Transfer for Residents of Quebec", S|T, "line43800_QC"},
    {2, "I4mn42QC", "APPENDIX", "Quebec Logging Tax Credit", S|T},
};

// The numbers in the names may have gaps and run out of order: 47 and 53 come before 42 here, and
// 41 is not used. Nothing has to be renumbered when a row is added or dropped, since the order of
// the rows decides.
constexpr PageRow kSKPages[] = {
    {1, "I4mn40SK", "", "Saskatchewan Tax and Credits Topics", B},
    {2, "I4mn47SK", "SK428", "Amount for Dependent Children 18 and under", S|T, "child1_name"},
    {2, "I4mn53SK", "SK428", "Home Buyers' Amount", S|T},
    {2, "I4mn42SK", "SK428", "Political Contribution Tax Credit", S|T, "line63554"},
    {2, "I4mn43SK", "SK428", "Labour-sponsored Venture Capital Tax Credit", S|T, "line63557"},
    {2, "I4mn51SK", "SK428", "Graduate tax exemption", S|T, "line63640"},
    {2, "I4mn49SK", "RC360", "Saskatchewan graduate tuition tax credit", S|T},
    {2, "I4mn45SK", "SK428", "Saskatchewan Mineral Exploration Tax Credit", S|T, "line63600"},
    {2, "I4mn50SK", "SK428", "Saskatchewan Tax and Credits Summary", S|D},
};

// This list is reached from the residence text "Yukon Territory", which getProvince turns into
// "YT". The text "Yukon" would match no name there, come back unchanged and find no list, and the
// slot would get the empty page.
constexpr PageRow kYTPages[] = {
    {1, "I4mn40YT", "", "Yukon Tax and Credits Topics", B},
    {2, "I4mn41YT", "YT428", "Yukon Political Contribution Tax Credit", S|T, "line63850"},
    {2, "I4mn42YT", "YT479", "Small Business Investment Tax Credit", S|T},
    {2, "I4mn43YT", "YT479", "Labour-sponsored Venture Capital Corporation Tax Credit", S|T},
    {2, "I4mn45YT", "T1232", "Yukon Research and Development Tax Credit", S|T},
    {2, "I4mn46YT", "ID", "Yukon First Nations Income Tax Credit", S|T, "YT_first_nation_yes"},
    {2, "I4mn47YT", "YT(S14)", "Yukon Government Carbon Price Rebate", S|T},
    {2, "I4mn50YT", "YT428", "Yukon Tax and Credits Summary", S|T|D},
};

// The codes must be spelled as getProvince returns them, since linkProvPages looks a list up by
// that text. "MJ", the code for "Multiple Jurisdiction", has no entry on purpose of the lookup: it
// finds no list, and the slot falls back to the empty page. A new page array has no effect until
// it is entered here.
constexpr ProvinceList kProvinceLists[] = {
    {"AB", kABPages}, {"BC", kBCPages}, {"MB", kMBPages}, {"NB", kNBPages}, {"NL", kNLPages},
    {"NS", kNSPages}, {"NT", kNTPages}, {"NU", kNUPages}, {"ON", kONPages}, {"PE", kPEPages},
    {"QC", kQCPages}, {"SK", kSKPages}, {"YT", kYTPages},
};

}  // namespace

// The arrays are local to this file, so other code reaches them through this view. It copies
// nothing and stays valid for the whole run, because the table has static storage.
std::span<const ProvinceList> provincePageLists() { return kProvinceLists; }

}  // namespace ledger::interview
