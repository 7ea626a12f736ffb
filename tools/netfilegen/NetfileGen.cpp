// Writes the filing resources of "HelpFiles/" from one description: the
// field templates of the T1 return, T1135 and the amended return with their
// document type, the plain documents and request envelopes they are walked
// into, the section templates of the statements and T1135 categories, and
// the schemas the plain documents are checked against. A template and its
// schema are written from the same rows, so they cannot disagree.
//
// The return's own elements are the template variables of form "X12", each
// conditional on its condition where it has one; a statement's section is
// its form's accessors, its coded lines and, for the farm statements, its
// commodities; a T1135 category's records are the columns T1135 and its
// worksheet answer for it.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/HtmlText.h"
#include "efile/core/NetfileNamespaces.h"
#include "forms/federal/T1135Categories.h"
#include "tools/GeneratedFile.h"

namespace {

using ledger::netfile::namespacePath;

// One element of a template. `value` is its expression ("$" + variable or
// accessor, "(field,form)"); empty for the repeated elements (the return
// lines, the statements, the commodities) and for a category. A length of 0
// sets no bound.
struct Leaf {
  // Namespace prefix. It becomes the template's group attribute, decides which schema declares the
  // element, and qualifies references to it, except "t1135", whose elements are written without a
  // prefix.
  const char* prefix;
  // Element name. Rows from different lists that share a prefix and a name end up as one schema
  // element, so reusing a name means sharing its length bounds.
  const char* name;
  const char* value;
  // "M" is mandatory, "O" optional, and "C:" plus an accessor makes the element depend on that
  // test. The schemas look at the first letter only: anything but "M" or an empty text may be
  // absent there.
  const char* required;
  int minLen = 0;
  int maxLen = 0;
  const char* errMsg = "";
  // Where the entry for this element points: "field,form" in the rows of the return and of T1135,
  // a bare field name in the rows of a statement section.
  const char* fldLoc = "";
};

// Such a row is written as an empty field tag with no lengths or message, and leafElements
// declares no simple type for it; its schema element is written out by hand. A fixed value such as
// the survey's "1" is not empty, so it counts as an ordinary element.
bool repeated(const Leaf& l) { return *l.value == '\0'; }

// ---------------------------------------------------------------- the return

// The product line differs between the return and the amended return.
std::vector<Leaf> surveyLeaves();

// Gives the rows in filing order. The same order drives the template and the xs:sequence of
// t1:Return, so moving a row here moves it in both. The rows that both returns have must keep the
// same relative order, because t1Schema merges the two lists by walking them side by side.
std::vector<Leaf> returnLeaves(bool amended) {
  // Both variants leave `required` empty, which makes the product number a program value: its
  // template field has no required attribute, and its length is held by the schema alone.
  const Leaf product = amended ? Leaf{"t1", "productNumXMLReFile", "$productNumXMLReFile", "", 4, 4,
                                      "certification code of the program", "productNumXMLReFile"}
                               : Leaf{"t1", "productNumXML", "$productNumXML", "", 4, 4,
                                      "certification code of the program", "productNumXML"};
  // The three columns after `value` are the condition and the least and greatest length. For
  // example "SIN" must have exactly 9 characters, while "street" needs at least 1 and has no upper
  // bound.
  std::vector<Leaf> rows = {
      product,
      {"t1", "releaseDateXML", "$releaseDateXML", "", 10, 10, "release date of the program", "releaseDateXML"},
      {"t1", "tax_year", "$tax_year", "", 4, 4, "tax year", "tax_year"},
      {"t1", "SIN", "(SIN,ID)", "M", 9, 9, "Social insurance number on form ID", "SIN,ID"},
      {"t1", "firstName", "$firstName", "M", 1, 30, "First name on form ID", "first_name,ID"},
      {"t1", "lastName", "$lastName", "M", 1, 30, "Last name on form ID", "last_name,ID"},
      {"t1", "birthDate", "$birthDate", "M", 10, 10, "Date of birth on form ID", "DOB_year,ID"},
      {"t1", "language", "$language", "O", 1, 1, "Language of correspondence on form ID", "language_english,ID"},
      {"t1", "care_of_line", "$care_of_line", "O", 1, 26, "In care of on form APPENDIX", "care_of_line,APPENDIX"},
      {"t1", "street", "$street", "O", 1, 0, "Mailing address on form ID", "street,ID"},
      {"t1", "same_address", "$same_address", "O", 1, 1, "Same home address on form ID", "sameAddress_yes,ID"},
      {"t1", "moveDate", "$moveDate", "O", 10, 10, "Date of the move on form ID", "move_year,ID"},
      {"t1", "entryDate", "$entryDate", "O", 10, 10, "Date of entry into Canada on form ID", "entry_month,ID"},
      {"t1", "telephone", "$telephone", "C:IsTelephone", 10, 10, "Telephone number on form T1", "telephone,T1"},
      {"t1", "area_code", "$area_code", "C:IsTelephone", 3, 3, "Telephone area code on form T1", "telephone,T1"},
      {"t1", "local_number", "$local_number", "C:IsTelephone", 7, 7, "Telephone number on form T1", "telephone,T1"},
      {"t1", "maritalStatus", "$maritalStatus", "O", 1, 1, "Marital status on form ID", "married,ID"},
      {"t1", "spouse_first_name", "$spouse_first_name", "C:IsMarried", 4, 4, "Spouse's first name on form ID",
       "spouse_first_name,ID"},
      {"t1", "spouse_SIN", "$spouse_SIN", "C:IsMarried", 9, 9, "Spouse's social insurance number on form ID",
       "spouse_SIN,ID"},
      {"t1", "spouse_net_income", "$spouse_net_income", "C:IsSpouseNetIncome", 1, 0, "Spouse's net income on form ID",
       "spouse_net_income,ID"},
      {"t1", "spouse_UCCB", "$spouse_UCCB", "C:IsSpouseUCCB", 1, 0, "Spouse's UCCB on form ID", "spouse_UCCB,ID"},
      {"t1", "spouse_UCCB_repayment", "$spouse_UCCB_repayment", "C:IsSpouseUCCBRepay", 1, 0,
       "Spouse's UCCB repayment on form ID", "spouse_UCCB_repayment,ID"},
      {"t1", "spouse_self_employed", "$spouse_self_employed", "O", 1, 1, "Spouse self-employed on form ID",
       "spouse_self_employed,ID"},
      {"t1", "canadian_citizen", "$canadian_citizen", "C:IsCanadianCitizen", 1, 1, "Canadian citizenship on form ID",
       "citizen_yes,ID"},
      {"t1", "election_canada", "$election_canada", "C:IsElectionCanada", 2, 2, "Elections Canada on form ID",
       "election_canada_yes,ID"},
      {"t1", "income_exempt", "$income_exempt", "M", 1, 1, "Tax-exempt income on form ID", "taxExempt_income_yes,ID"},
      {"t1", "BC_aboriginal_lands", "$BC_aboriginal_lands", "C:IsBCAboriginalLands", 1, 1,
       "Nisga'a Lands on form ID", "BC_Nisgaa_land_yes,ID"},
      {"t1", "NL_aboriginal_lands", "$NL_aboriginal_lands", "C:IsNLAboriginalLands", 1, 1,
       "Labrador Inuit Lands on form ID", "NL_Inuit_land_yes,ID"},
      {"t1", "YT_aboriginal_lands", "$YT_aboriginal_lands", "C:IsYTAboriginalLands", 1, 1,
       "Yukon First Nation settlement land on form ID", "YT_first_nation_yes,ID"},
      {"t1", "YT_first_nation_citizen", "$YT_first_nation_citizen", "C:IsYTFirstNationCitizen", 1, 1,
       "Yukon First Nation citizen on form ID", "YT_citizen_yes,ID"},
      {"t1", "BC_first_nation_citizen", "$BC_first_nation_citizen", "C:IsBCFirstNationCitizen", 1, 1,
       "Nisga'a citizen on form ID", "BC_Nisgaa_citizen_yes,ID"},
      {"t1", "NT_first_nation", "$NT_first_nation", "C:IsNTFirstNation", 1, 1,
       "Northwest Territories First Nation on form ID", "NT_first_nation_yes,ID"},
      {"t1", "NT_first_nation1", "$NT_first_nation1", "C:IsNTFirstNation1", 1, 1,
       "Northwest Territories First Nation on form ID", "NT_first_nation1_yes,ID"},
      {"t1", "NT_first_nation2", "$NT_first_nation2", "C:IsNTFirstNation2", 1, 1,
       "Northwest Territories First Nation on form ID", "NT_first_nation2_yes,ID"},
      {"t1", "multiple_jurisdiction", "$multiple_jurisdiction", "M", 1, 1, "Multiple jurisdictions on form ID",
       "self_employ_province,ID"},
      {"t1", "taxingProvince", "$taxingProvince", "M", 2, 2, "Province of residence on December 31 on form ID",
       "dec31_province,ID"},
      {"t1", "priorYearReturn", "$priorYearReturn", "O", 1, 1, "Prior year return on form APPENDIX",
       "priorYear,APPENDIX"},
      {"t1", "AFRFlag", "$AFRFlag", "C:IsAFR", 1, 1, "Tax data imported on form ID", "AFRFlag,ID"},
      {"t1", "SFDCountXML", "$SFDCountXML", "C:IsSFD", 2, 2, "Number of financial statements", "netfile,T1"},
      {"comm", "ReturnLine", "", "M"},
      {"sfd", "SelectedFinancialData", "", "C:IsSFD"},
  };
  if (amended) {
    // The survey answers ticked on the ReFILE prompts page come before the lines.
    const std::vector<Leaf> survey = surveyLeaves();
    // The position is looked up by name, so the survey stays in front of the lines when rows are
    // added above. "ReturnLine" has to remain in the list under that name for this to find its
    // place.
    const auto lines = std::find_if(rows.begin(), rows.end(),
                                    [](const Leaf& l) { return std::string(l.name) == "ReturnLine"; });
    // Inserting before the found row keeps ReturnLine and SelectedFinancialData last. The survey
    // adds 27 rows (5 + 7 + 5 + 6 + 4), and t1Schema later takes them in as one run just before
    // ReturnLine.
    rows.insert(lines, survey.begin(), survey.end());
  }
  return rows;
}

// ------------------------------------------------------------------- T1135

const char* const kCategories[] = {"ForeignFunds",          "NonResidentCorporationShare",
                                   "NonResidentIndebtedness", "NonResidentTrustInterest",
                                   "ForeignRealProperty",   "OtherForeignProperty",
                                   "CanadianHeldForeignProperty"};

// Rows of the T1135 statement itself, followed by one holder for each of the seven categories.
// What goes inside a holder is described apart, by recordLeaves and totalLeaves. The row order is
// also the xs:sequence order in t1135Schema.
std::vector<Leaf> t1135Leaves() {
  std::vector<Leaf> l = {
      {"t1135", "productNumT1135", "$productNumT1135", "", 4, 4, "certification code of the program", "productNumT1135"},
      {"t1135", "tax_year", "$tax_year", "", 4, 4, "tax year", "tax_year"},
      {"t1135", "SIN", "(SIN,ID)", "M", 9, 9, "Social insurance number on form ID", "SIN,ID"},
      {"t1135", "firstName", "$firstName", "M", 1, 30, "First name on form ID", "first_name,ID"},
      {"t1135", "lastName", "$lastName", "M", 1, 30, "Last name on form ID", "last_name,ID"},
      {"t1135", "amendedT1135", "$amendedT1135", "M", 1, 1, "Amended statement on form T1135", "amended,T1135"},
      {"t1135", "indiCodeT1135", "$indiCodeT1135", "O", 1, 1, "Kind of individual on form T1135", "individualCode1,T1135"},
      {"t1135", "streetT1135", "$streetT1135", "O", 1, 0, "Address on form T1135", "street,T1135"},
      {"t1135", "period_fromT1135", "$period_fromT1135", "O", 10, 10, "Reporting period on form T1135", "from_year,T1135"},
      {"t1135", "period_toT1135", "$period_toT1135", "O", 10, 10, "Reporting period on form T1135", "to_year,T1135"},
      {"t1135", "fundsType", "$fundsType", "O", 1, 1, "Kind of property on form T1135", "funds,T1135"},
      {"t1135", "sharesType", "$sharesType", "O", 1, 1, "Kind of property on form T1135", "shares,T1135"},
      {"t1135", "indebtednessType", "$indebtednessType", "O", 1, 1, "Kind of property on form T1135", "indebtedness,T1135"},
      {"t1135", "interestsType", "$interestsType", "O", 1, 1, "Kind of property on form T1135", "interests,T1135"},
      {"t1135", "realPropertyType", "$realPropertyType", "O", 1, 1, "Kind of property on form T1135", "real_property,T1135"},
      {"t1135", "otherPropertyType", "$otherPropertyType", "O", 1, 1, "Kind of property on form T1135", "other_property,T1135"},
      {"t1135", "propertyAccountType", "$propertyAccountType", "O", 1, 1, "Kind of property on form T1135",
       "property_account,T1135"},
      {"t1135", "all_income", "$all_income", "O", 1, 0, "Income from all property on form T1135", "all_income,T1135"},
      {"t1135", "all_disposition", "$all_disposition", "O", 1, 0, "Gain or loss on disposition on form T1135",
       "all_disposition,T1135"},
      {"t1135", "certifier_date", "$certifier_date", "O", 10, 10, "Date of certification on form T1135",
       "certifier_year,T1135"},
      {"t1135", "preparer_address", "$preparer_address", "O", 1, 0, "Preparer's address on form T1135",
       "preparer_address1,T1135"},
  };
  // Runs parallel to kCategories: entry i is the test for category i, so a category has to be
  // added or moved in both arrays at the same place.
  static const char* const kConditions[] = {"C:IsForeignFunds",          "C:IsNonResidentCorporationShare",
                                            "C:IsNonResidentIndebtedness", "C:IsNonResidentTrustInterest",
                                            "C:IsForeignRealProperty",   "C:IsOtherForeignProperty",
                                            "C:IsCanadianHeldForeignProperty"};
  // The empty value marks the row as a holder. Index 0 gives element "ForeignFunds" under the
  // condition "C:IsForeignFunds"; since that is not "M", the schema lets the category be absent.
  for (int i = 0; i < 7; ++i) l.push_back({"t1135", kCategories[i], "", kConditions[i]});
  return l;
}

// -------------------------------------------------------------- statements

// The texts the rows made here point into, kept for the run.
struct Kept {
  // A deque leaves its existing elements where they are when it grows at the end. In a vector,
  // growing would move the strings, and the pointers already handed out to rows could dangle,
  // short texts included.
  std::deque<std::string> texts;
  // Takes ownership of the text and returns a pointer that holds until the program ends, provided
  // nothing is ever removed from `texts`. Rows store bare pointers, so a text built at run time
  // has to pass through here before it goes into a Leaf.
  const char* keep(std::string s) { return texts.emplace_back(std::move(s)).c_str(); }
} kept;


struct Section {
  // Also the file name: main writes the section to this name plus ".xml", so two sections must not
  // share a name.
  const char* name;
  std::vector<Leaf> leaves;
};

// Reads the number straight from field SIN of form ID. Sections that take it from their own
// accessor use a row with "$SIN" instead; the element name and lengths are the same, so the schema
// sees one element.
const Leaf kSin = {"sfd", "SIN", "(SIN,ID)", "M", 9, 9, "Social insurance number on form ID", "SIN,ID"};
// Marks the place of the coded lines. Although it says "M", occurs() gives it minOccurs 0 and no
// upper limit wherever a sequence refers to it, because a list of lines may be empty.
const Leaf kLines = {"comm", "ReturnLine", "", "M"};
const Leaf kCommodity = {"sfd", "Commodity", "", "M"};

// One list serves all five T5013 sections. Some elements share a name with those of
// statementLeaves but have other bounds, for instance partnership_id_number with 1 to unbounded
// here and exactly 9 there; leafElements settles on the wider range.
std::vector<Leaf> partnership() {
  return {
      {"sfd", "SIN", "$SIN", "M", 9, 9, "Social insurance number on form ID", "SIN,ID"},
      {"sfd", "BN", "$BN", "C:IsBN", 1, 0, "Business number on form T5013", "business_number"},
      {"sfd", "partnership_id_number", "$partnership_id_number", "C:IsPartnershipId", 1, 0,
       "Partnership's account number on form T5013", "box001"},
      {"sfd", "tax_shelter_id_number", "$tax_shelter_id_number", "C:IsTaxShelterId", 1, 0,
       "Tax shelter identification number on form T5013", "tax_shelter_id"},
      {"sfd", "period_fromXML", "$period_fromXML", "O", 10, 10, "Fiscal period on form T5013", "fiscal_start_year"},
      {"sfd", "period_toXML", "$period_toXML", "O", 10, 10, "Fiscal period on form T5013", "fiscal_end_year"},
      {"sfd", "business_name", "$business_name", "M", 1, 30, "Partnership's name on form T5013", "partnership_name"},
      {"sfd", "business_address", "$business_address", "C:IsBusinessAddress", 1, 30,
       "Partnership's address on form T5013", "partnership_address"},
      {"sfd", "accounting_method", "$accounting_method", "C:IsAccountingMethod", 1, 1,
       "Accounting method on form T5013", "accounting_method_cash"},
      {"sfd", "business_code", "$business_code", "M", 2, 2, "Kind of income on form T5013", "box107"},
      {"sfd", "percentage_of_partnership", "$percentage_of_partnership", "C:IsPercentageOfPartnership", 4, 4,
       "Partner's share on form T5013", "box005"},
      kLines,
  };
}

// What a business, rental, farming, fishing or farm program statement
// files of its identification: the fields each element's review entry
// points to, and the elements only some statements have.
struct Shape {
  // Compared with the name given to shapeOf, and printed in the messages as " on form T776" and
  // the like.
  const char* form;
  bool partnershipAlways;  // nine zeros for none, else only the number entered
  // This and the other text members that follow are field names on the form, used as the location
  // of an entry. The element names stay the same for every statement, for instance
  // "period_fromXML" whether the field is "from_year" or "fiscal_from_year".
  const char* from;
  const char* to;
  const char* name;
  const char* address;
  bool addressTested;    // `IsBusinessAddress`
  // Decides whether the element is there at all, unlike `addressTested`, which only changes the
  // condition on an element that is always listed.
  bool accountingText;   // `accounting_method` (two boxes)
  bool businessType;     // T2125's type of business
  const char* lastYear;  // the yes box
  const char* share;
  bool websites;
  bool program;  // partners by participant number, the telephone, contact and program answers
};

// The values are matched to the members of Shape by position. Neighbouring flags have the same
// type, so two swapped values still compile and would silently change which elements a statement
// files; check a new row against the struct member by member.
constexpr Shape kShapes[] = {
    {"T2125", true, "fiscal_from_year", "fiscal_to_year", "business_name", "business_address", false, true, true,
     "last_year_business_yes", "percentage_of_partnership", true, false},
    {"T776", false, "from_year", "to_year", "business_name", "business_address", true, true, false,
     "final_year_operation_yes", "percentage_of_partnership", false, false},
    {"T2042", true, "fiscal_from_year", "fiscal_to_year", "farm_name", "farm_address", false, true, false,
     "last_year_farming_yes", "percentage_of_partnership", true, false},
    {"T2121", true, "fiscal_from_year", "fiscal_to_year", "boat_name", "person_preparing_form1", true, true, false,
     "final_year_fishing_yes", "percentage_of_partnership", true, false},
    {"T1163", true, "fiscal_from_year", "fiscal_to_year", "farm_name", "address", true, false, false,
     "last_year_farming_yes", "your_share", false, true},
    {"T1164", true, "fiscal_from_year", "fiscal_to_year", "farm_name", "address", true, false, false,
     "last_year_farming_yes", "your_share", false, true},
};

// The reference points into a static table and stays good for the whole run. A name without a row
// gets the first one, T2125, and no error is raised, so a new statement needs its own row before
// sections() asks for it.
const Shape& shapeOf(const std::string& form) {
  for (const Shape& s : kShapes)
    if (form == s.form) return s;
  return kShapes[0];
}

// The statement's identification, its other partners, the farm program
// statements' telephone, contact and program answers, then its coded lines
// (and the farm program statements' commodity sales and purchases).
std::vector<Leaf> statementLeaves(const Shape& f) {
  // Closes each message, so that "Fiscal period" reads "Fiscal period on form T2042". The shape's
  // form is used, not the section's name: T2125B and T2125P both say T2125.
  const std::string on = std::string(" on form ") + f.form;
  const auto msg = [&](const std::string& what) { return kept.keep(what + on); };
  // An element named as its accessor, its condition the accessor "Is" + `test`.
  const auto leaf = [&](const std::string& name, const char* required, int minLen, int maxLen,
                        const std::string& what, const std::string& field) {
    // Copies every text into `kept`, since callers pass temporary strings that are gone once the
    // call's statement ends. For T776, leaf("BN", "C:IsBN", 1, 0, "Business number",
    // "business_number") gives element BN, value "$BN" and the message "Business number on form
    // T776".
    return Leaf{"sfd", kept.keep(name), kept.keep("$" + name), kept.keep(required), minLen, maxLen, msg(what),
                kept.keep(field)};
  };
  // The partnership number is mandatory where the accessor always answers and conditional
  // otherwise; in both cases it has exactly 9 characters. The farm program forms keep it in a
  // differently named field, so only the location changes there, not the element.
  std::vector<Leaf> l = {
      kSin,
      leaf("BN", "C:IsBN", 1, 0, "Business number", "business_number"),
      leaf("partnership_id_number", f.partnershipAlways ? "M" : "C:IsPartnershipId", 9, 9,
           "Partnership's account number", f.program ? "partnership_number" : "partnership_id_number"),
  };
  if (!f.program)
    l.push_back(leaf("tax_shelter_id_number", "C:IsTaxShelterId", 1, 0, "Tax shelter identification number",
                     "tax_shelter_id_number"));
  l.push_back(leaf("period_fromXML", "O", 10, 10, "Fiscal period", f.from));
  l.push_back(leaf("period_toXML", "O", 10, 10, "Fiscal period", f.to));
  l.push_back(leaf("business_name", "M", 1, 30, "Name of the business", f.name));
  // The element is listed for every statement. With the flag it appears when its test holds;
  // without it the row is plainly optional.
  l.push_back(leaf("business_address", f.addressTested ? "C:IsBusinessAddress" : "O", 1, 30, "Address of the business",
                   f.address));
  if (f.accountingText)
    l.push_back(leaf("accounting_method", "C:IsAccountingMethod", 1, 1, "Accounting method", "accounting_method_cash"));
  if (f.businessType) l.push_back(leaf("type_of_business_code", "O", 2, 2, "Type of business", "part1"));
  l.push_back(leaf("last_year_business", "C:IsLastYearBusiness", 1, 1, "Last year of the business", f.lastYear));
  l.push_back(leaf("percentage_of_partnership", "C:IsPercentageOfPartnership", 4, 4,
                   "Your percentage of the partnership", f.share));
  if (f.websites) {
    l.push_back(leaf("website_number", "O", 1, 0, "Number of web sites", "website_number"));
    l.push_back(leaf("website_percentage", "O", 3, 3, "Percentage of gross income from web sites",
                     "website_percentage"));
  }
  // Four rows for each of eight partners, whether or not the partner exists, because each row
  // carries its own test. For partner 3 of T776 they are partner3_first_name, partner3_last_name,
  // partner3_SIN and partner3_percentage, with conditions such as "C:IsPartner3SIN".
  for (int n = 1; n <= 8; ++n) {
    const std::string p = "partner" + std::to_string(n), is = "C:IsPartner" + std::to_string(n);
    const std::string who = "Partner " + std::to_string(n) + "'s ";
    // The pointer from c_str() is valid just until the end of this statement, which is enough
    // because `leaf` copies the text. Putting it directly into a Leaf would leave it dangling.
    l.push_back(leaf(p + "_first_name", (is + "FirstName").c_str(), 1, 0, who + "first name", p + "_first_name"));
    l.push_back(leaf(p + "_last_name", (is + "LastName").c_str(), 1, 0, who + "last name", p + "_last_name"));
    // The farm program forms identify a partner by an 8-character participant number in a field of
    // its own. The others use the 9-character social insurance number, and its entry points to the
    // partner's last name field.
    if (f.program)
      l.push_back(leaf(p + "_PIN", (is + "PIN").c_str(), 8, 8, who + "participant identification number", p + "_PIN"));
    else
      l.push_back(leaf(p + "_SIN", (is + "SIN").c_str(), 9, 9, who + "social insurance number", p + "_last_name"));
    // The element name is the same for both kinds of form; just the field it points to differs,
    // partner1_share or partner1_percentage. The value has a fixed width of 6 characters, while
    // the filer's own percentage has 4.
    l.push_back(leaf(p + "_percentage", (is + "Percentage").c_str(), 6, 6, who + "percentage of the partnership",
                     p + (f.program ? "_share" : "_percentage")));
  }
  if (f.program) {
    // One telephone number that is filed as two elements: `stem` begins the element names, `test`
    // is the shared condition, and `field` is the single field on the form that both point to.
    struct Phone {
      const char* stem;
      const char* test;
      const char* field;
      const char* what;
    };
    // Each entry gives two rows. "fax" becomes fax_area_code with 3 characters and
    // fax_local_number with 7, both under "C:IsFax" and both located at field "fax", so the two
    // halves appear or stay away together.
    for (const Phone& t : {Phone{"evening", "IsEveningTelephone", "telephone_night", "Telephone number (evening)"},
                           Phone{"fax", "IsFax", "fax", "Fax number"},
                           Phone{"contact_day", "IsContactTelephoneDay", "contact_telephone_day",
                                 "Contact person's telephone number"},
                           Phone{"contact_fax", "IsContactFax", "contact_fax", "Contact person's fax number"}}) {
      const std::string c = std::string("C:") + t.test;
      l.push_back(leaf(std::string(t.stem) + "_area_code", c.c_str(), 3, 3, t.what, t.field));
      l.push_back(leaf(std::string(t.stem) + "_local_number", c.c_str(), 7, 7, t.what, t.field));
    }
    l.push_back(leaf("contact_person", "M", 1, 1, "Contact person", "contact_person"));
    l.push_back(leaf("contact_business_name", "C:IsBusinessName", 1, 30, "Contact person's business name",
                     "contact_business_name"));
    l.push_back(leaf("business_type", "O", 1, 1, "Type of operation", "sole_proprietorship"));
    // For these three boxes the element and the field on the form have the same name, so `box`
    // serves as both.
    for (const char* box : {"member_of_feeder_association", "corp_share_landlord", "corp_share_tenant"})
      l.push_back(leaf(box, "O", 1, 1, "Program information", box));
    l.push_back(leaf("number_of_years_farm", "O", 2, 0, "Number of years of farming", "number_of_years_farm"));
    l.push_back(leaf("cycle_once", "O", 1, 1, "Production cycle", "cycle_once_yes"));
    l.push_back(leaf("disaster", "C:IsDisaster", 1, 1, "Disaster circumstances", "disaster_yes"));
    l.push_back(leaf("public_servant", "O", 1, 1, "Public servant", "public_yes"));
  }
  // The lines follow the identification in the template. The order is kept by the template alone,
  // as the schema's choice accepts the elements of a section in any order.
  l.push_back(kLines);
  if (f.program) {
    // These rows have an empty value, so leafElements skips them, and sfdSchema names Commodity
    // once by hand. Listing the row twice therefore adds nothing to the schema.
    l.push_back(kCommodity);
    l.push_back(kCommodity);
  }
  return l;
}

// Lists every section template to write. The same list goes into sfdSchema, so an element added to
// any section is declared without further work. The order affects just the order of the files and
// of the declarations.
std::vector<Section> sections() {
  std::vector<Section> s;
  for (const char* v : {"T5013R", "T5013B", "T5013P", "T5013FI", "T5013FA"}) s.push_back({v, partnership()});
  // Differs from kSin in the value alone: the number comes from an accessor, not from the field on
  // form ID.
  const Leaf ownSin = {"sfd", "SIN", "$SIN", "M", 9, 9, "Social insurance number on form ID", "SIN,ID"};
  s.push_back({"T777", {ownSin, kLines}});
  s.push_back({"TL2", {ownSin, kLines}});
  // Shared by both residence forms. The address is offered as two elements that point to the same
  // field: street1 with up to 60 characters and no test, and street_address with up to 30 under
  // "C:IsCanUsa".
  const std::vector<Leaf> residence = {
      kSin,
      {"sfd", "street1", "$street1", "O", 1, 60, "Address of the property", "street1"},
      {"sfd", "street_address", "$street_address", "C:IsCanUsa", 1, 30, "Address of the property", "street1"},
      kLines};
  s.push_back({"T2091(IND)", residence});
  s.push_back({"T1255", residence});
  // Two sections with the same rows, since both are built from the T2125 shape; they differ in
  // file name only.
  for (const char* f : {"T2125B", "T2125P"}) s.push_back({f, statementLeaves(shapeOf("T2125"))});
  // Here the section name is also the key into kShapes, so each name in this list needs its row
  // there.
  for (const char* f : {"T776", "T2121", "T2042", "T1163", "T1164"}) s.push_back({f, statementLeaves(shapeOf(f))});
  for (const char* f : {"T1273", "T1274"}) s.push_back({f, {kSin, kLines, kCommodity, kCommodity}});
  s.push_back({"CAIS", {kSin}});
  return s;
}

// --------------------------------------------------------------- writing

// A row without `required` (the values the program itself gives: its
// certification code, release date and tax year) is written like a
// mandatory one and never listed; the schema holds its length.
bool programValue(const Leaf& l) { return *l.required == '\0'; }

// Writes one row in one of three forms. A program value has neither condition nor lengths: <field
// group="t1" name="tax_year">$tax_year</field>. An ordinary row carries everything, and a repeated
// one ends after its condition as an empty tag.
std::string field(const Leaf& l, const char* indent = "  ") {
  std::string out = std::string(indent) + "<field group=\"" + l.prefix + "\" name=\"" + l.name + "\"";
  if (!programValue(l)) out += " required=\"" + ledger::htmlText(l.required) + "\"";
  // Tested before repeated(), so for a row without a condition the empty condition decides the
  // form and the value is written as it stands.
  if (programValue(l)) {
    out += ">" + ledger::htmlText(l.value) + "</field>\n";
  } else if (!repeated(l)) {
    // A bound of 0 is left out instead of being written as "0", which could be read as a real
    // limit. For "street" (1, 0) this writes minLen="1" and no maxLen.
    if (l.minLen) out += " minLen=\"" + std::to_string(l.minLen) + "\"";
    if (l.maxLen) out += " maxLen=\"" + std::to_string(l.maxLen) + "\"";
    // Messages, conditions, locations and values go through htmlText because they may hold
    // characters that XML reserves. Group and name are written as they are, so they have to be
    // plain XML names.
    out += " errMsg=\"" + ledger::htmlText(l.errMsg) + "\" fldLoc=\"" + ledger::htmlText(l.fldLoc) + "\">" + ledger::htmlText(l.value) + "</field>\n";
  } else {
    out += "/>\n";
  }
  return out;
}

// Used both for the file main writes and for the DOCTYPE in the templates. The reference is
// relative, so the DTD has to lie in the same folder as the templates that name it.
constexpr const char* kDtdName = "netfiletemplate.dtd";

// The full template of a document, one field for each row in list order. It is used for the
// return, the amended return and T1135, all of which sit beside the DTD.
std::string fieldTemplate(const std::vector<Leaf>& leaves) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE template SYSTEM \"" +
                    std::string(kDtdName) + "\">\n<template>\n";
  for (const Leaf& l : leaves) out += field(l);
  return out + "</template>\n";
}

// Unlike the full templates, it has no DOCTYPE, and its root names the element that the rows
// belong to.
std::string sectionTemplate(const Section& s) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template group=\"sfd\" name=\"SelectedFinancialData\">\n";
  for (const Leaf& l : s.leaves) out += field(l);
  return out + "</template>\n";
}

// ------------------------------------------------------- T1135 records
//
// A category's records are the statement's own row ("T1135_1" + k), the
// worksheet's rows 1 to 5 ("T1135A_" + k, each row's accessors named with
// a colon) and the statement's totals ("T1135_2" + k), from the accessors
// the two forms answer for the category's columns.

// The ReFILE survey: one element a ticked answer, "1" when ticked, of the
// questions 1 to 5 with their answers A to E, G, E, F and D.
std::vector<Leaf> surveyLeaves() {
  std::vector<Leaf> l;
  // Each pair is a question and its last answer letter; the letters run from A up to and including
  // it. {2, 'G'} gives the seven keys 2A to 2G.
  const std::pair<int, char> questions[] = {{1, 'E'}, {2, 'G'}, {3, 'E'}, {4, 'F'}, {5, 'D'}};
  for (const auto& [q, last] : questions)
    for (char a = 'A'; a <= last; ++a) {
      // The number is turned into text first and the letter then appended, giving "1A". Adding the
      // char to the int would give a number instead.
      const std::string key = std::to_string(q) + a;
      // For key "1A" the element is ReFileQuestion1A with the fixed value "1" under the condition
      // "C:IsQ1A". An answer that is not ticked therefore produces no element, rather than one
      // with another value. The location is the bare key.
      l.push_back({"t1", kept.keep("ReFileQuestion" + key), "1", kept.keep("C:IsQ" + key), 1, 1,
                   kept.keep("ReFILE question " + key), kept.keep(key)});
    }
  return l;
}

// "IsForeignFundsRecord": "ForeignFundsRecord" and "ForeignFundsTotals".
std::string recordName(const ledger::t1135::Category& c) { return std::string(c.record).substr(2); }
std::string totalsName(const ledger::t1135::Category& c) {
  // Relies on the name ending in "Record": those six letters are cut off and "Totals" put in their
  // place. A category whose record name ends otherwise would get a wrong element name here.
  const std::string r = recordName(c);
  return r.substr(0, r.size() - std::string("Record").size()) + "Totals";
}

// One record: its test, the name or description, the country and the amounts.
std::vector<Leaf> recordLeaves(const ledger::t1135::Category& c, int row) {
  // A negative row means the statement's own record on T1135; 1 and up are rows of the worksheet
  // T1135A. Field names get the number appended directly, while accessors get it after a comma,
  // hence the two strings.
  const std::string suffix = row < 0 ? "" : std::to_string(row);
  const std::string at = row < 0 ? "" : "," + suffix;
  const char* form = row < 0 ? "T1135" : "T1135A";
  std::vector<Leaf> l;
  // The head row of the record. For ForeignFunds it is the element ForeignFundsRecord, with
  // "C:IsForeignFundsRecord" on the statement and "C:IsForeignFundsRecord,3" for worksheet row 3,
  // so each row is tested on its own. nested() makes the rows after it its children.
  l.push_back({"t1135", kept.keep(recordName(c)), "", kept.keep("C:" + std::string(c.record) + at)});
  // The element name never carries the row number; only the value, location and test do. That is
  // why t1135Schema can describe the records of all rows from a single call with row -1.
  l.push_back({"t1135", c.firstText, kept.keep("(" + std::string(c.firstText) + suffix + ")"), "M", 1, 0,
               kept.keep(std::string(c.firstTextLabel) + " on form " + form), kept.keep(c.firstText + suffix)});
  l.push_back({"t1135", c.country, kept.keep("(" + std::string(c.country) + suffix + ")"), "M", 1, 0,
               kept.keep(std::string("Country code on form ") + form), kept.keep(c.country + suffix)});
  for (const ledger::t1135::Amount& a : c.amounts)
    l.push_back({"t1135", a.name, kept.keep("$" + std::string(a.name) + at), "O", 1, 0,
                 kept.keep(std::string(a.label) + " on form " + form), kept.keep(a.name + suffix)});
  return l;
}

std::vector<Leaf> totalLeaves(const ledger::t1135::Category& c) {
  std::vector<Leaf> l;
  // The head row again, as in recordLeaves, but with no test: the totals holder is plainly
  // optional.
  l.push_back({"t1135", kept.keep(totalsName(c)), "", "O"});
  // An amount of kind Maximum gets no total, so the totals element can have fewer children than
  // the record. The schema builds its totals from this function as well and leaves out the same
  // ones.
  for (const ledger::t1135::Amount& a : c.amounts)
    if (a.kind != ledger::t1135::Kind::Maximum) {
      // The name is a local string, so it is copied into `kept` for the element, the value and the
      // location alike.
      const std::string total = ledger::t1135::totalOf(a.name);
      l.push_back({"t1135", kept.keep(total), kept.keep("$" + total), "O", 1, 0,
                   kept.keep(std::string(a.label) + " in total on form T1135"), kept.keep(total)});
    }
  return l;
}

// The leaves after the first become its children.
std::string nested(const std::vector<Leaf>& leaves) {
  // Needs at least one row, since the first supplies the name and the condition of the enclosing
  // field. Its value, lengths and message are not written, and its group is always "t1135".
  std::string out = "  <field group=\"t1135\" name=\"" + std::string(leaves[0].name) + "\" required=\"" +
                    leaves[0].required + "\">\n";
  for (std::size_t i = 1; i < leaves.size(); ++i) out += field(leaves[i], "    ");
  return out + "  </field>\n";
}

std::string t1135Record(const std::vector<std::vector<Leaf>>& records) {
  // Wraps one or more records in a single template: one for the statement's own row or the totals,
  // and several, one after the other, for the worksheet rows.
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template group=\"t1135\" name=\"Record\">\n";
  for (const std::vector<Leaf>& r : records) out += nested(r);
  return out + "</template>\n";
}

std::string dtd() {
  // A field may hold text or further fields, which the nested T1135 records need. All attributes
  // except group and name are optional, because program values and repeated rows leave them out.
  return "<!ELEMENT template (field)*>\n"
         "<!ELEMENT field (#PCDATA|field)*>\n"
         "<!ATTLIST field\n"
         "  group CDATA #REQUIRED\n"
         "  name CDATA #REQUIRED\n"
         "  required CDATA #IMPLIED\n"
         "  minLen CDATA #IMPLIED\n"
         "  maxLen CDATA #IMPLIED\n"
         "  errMsg CDATA #IMPLIED\n"
         "  fldLoc CDATA #IMPLIED>\n";
}

// Set once at the start of main. It has to be set before any document or schema is built, because
// ns() reads it each time and the result is fixed in the text.
std::string host;

std::string ns(const std::string& prefix) { return host + namespacePath(prefix); }

// Declares all six prefixes on the root of each document and schema, whether that one uses them or
// not. An element added later, or a ref such as "comm:ReturnLine" in a schema, can then rely on
// its prefix being bound.
std::string declarations() {
  std::string out;
  for (const char* p : {"comm", "netfile", "sdt", "sfd", "t1", "tp"})
    out += std::string(" xmlns:") + p + "=\"" + ns(p) + "\"";
  return out;
}

std::string plainNetfile() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<netfile:Netfile" + declarations() +
         "><t1:Return/></netfile:Netfile>\n";
}

std::string plainT1135() {
  // The root has no prefix and therefore no namespace, which agrees with t1135Schema, whose schema
  // has no target namespace.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ForeignIncomeVerificationStatement" + declarations() + "/>\n";
}

// The request: five header values by position, then the return holder.
std::string envelope(const std::string& insertion) {
  // `insertion` is markup and goes in unescaped, so it has to be well-formed XML. The header
  // elements are found by position, so their order must not change.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"" + declarations() +
         "><soapenv:Body><FileReturnRequest><SIN/><BirthDate/><TaxYear/><AgreementIndicator/>"
         "<FirstTimeFilerIndicator/><Return>" + insertion + "</Return></FileReturnRequest></soapenv:Body>"
         "</soapenv:Envelope>\n";
}

// ----------------------------------------------------------------- schemas

std::string simpleType(int minLen, int maxLen) {
  // The base is a string even for dates and numbers, so only the number of characters is checked.
  // (9, 9) demands exactly nine, and (1, 0) writes just the lower bound.
  std::string out = "<xs:simpleType><xs:restriction base=\"xs:string\">";
  if (minLen) out += "<xs:minLength value=\"" + std::to_string(minLen) + "\"/>";
  if (maxLen) out += "<xs:maxLength value=\"" + std::to_string(maxLen) + "\"/>";
  return out + "</xs:restriction></xs:simpleType>";
}

std::string schemaHead(const std::string& prefix, const std::vector<std::string>& imports) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"" +
                    declarations();
  // An empty prefix leaves out the target namespace, and the elements declared then belong to
  // none. T1135 uses this.
  if (!prefix.empty()) out += " targetNamespace=\"" + ns(prefix) + "\"";
  out += " elementFormDefault=\"qualified\">\n";
  // Each import expects a neighbouring file called prefix plus ".xsd", so the names main gives the
  // schema files have to match the prefixes.
  for (const std::string& i : imports)
    out += "  <xs:import namespace=\"" + ns(i) + "\" schemaLocation=\"" + i + ".xsd\"/>\n";
  return out;
}

std::string occurs(const Leaf& l) {
  // These two may occur any number of times, none included, and this overrides an "M" in their
  // row. T1135 categories are repeated() rows too, but occur once at most.
  const bool many = std::string(l.name) == "ReturnLine" || std::string(l.name) == "SelectedFinancialData";
  // Conditional rows count as optional, since a schema cannot evaluate the condition. Examples:
  // "M" writes nothing, which means exactly once, and "C:IsAFR" writes minOccurs="0".
  const bool mandatory = l.required[0] == 'M' || programValue(l);
  std::string out = mandatory && !many ? "" : " minOccurs=\"0\"";
  if (many) out += " maxOccurs=\"unbounded\"";
  return out;
}

// The global elements of a namespace, each once, within the widest lengths
// its uses give.
std::string leafElements(const std::vector<Leaf>& leaves, const std::string& prefix) {
  // The map collects the bounds by name, while `order` remembers the first appearance, so the
  // output follows the rows and not the alphabet. XML Schema allows a global element to be
  // declared just once in a namespace.
  std::map<std::string, std::pair<int, int>> lengths;
  std::vector<std::string> order;
  for (const Leaf& l : leaves) {
    // Skips elements of other namespaces, which their own schema declares, and holders, whose
    // complex type is written by the caller.
    if (l.prefix != prefix || repeated(l)) continue;
    auto [it, added] = lengths.emplace(l.name, std::make_pair(l.minLen, l.maxLen));
    if (added) order.push_back(l.name);
    it->second.first = std::min(it->second.first, l.minLen);
    // An upper bound of 0 means none and so wins over any number; a plain max would wrongly keep
    // the number. For partnership_id_number, (1, 0) from T5013 and (9, 9) from the statements
    // merge into (1, 0): at least one character, no upper limit.
    it->second.second = it->second.second == 0 || l.maxLen == 0 ? 0 : std::max(it->second.second, l.maxLen);
  }
  std::string out;
  for (const std::string& n : order)
    out += "  <xs:element name=\"" + n + "\">" + simpleType(lengths[n].first, lengths[n].second) + "</xs:element>\n";
  return out;
}

std::string refs(const std::vector<Leaf>& leaves) {
  std::string out;
  for (const Leaf& l : leaves) {
    // T1135 elements have no namespace, so a prefix on them would refer to something that is not
    // declared.
    const std::string qualified = std::string(l.prefix) == "t1135" ? l.name : std::string(l.prefix) + ":" + l.name;
    out += "<xs:element ref=\"" + qualified + "\"" + occurs(l) + "/>";
  }
  return out;
}

// The return's element takes the rows of the return and of the amended
// return, a row mandatory only where both make it so.
std::string t1Schema(const std::vector<Leaf>& netfile, const std::vector<Leaf>& refile) {
  std::vector<Leaf> merged;
  // Names of both lists, to tell in one look whether a row is shared or belongs to one side only.
  std::set<std::string> inRefile, inNetfile;
  for (const Leaf& l : refile) inRefile.insert(l.name);
  for (const Leaf& l : netfile) inNetfile.insert(l.name);
  // Next refile row not yet merged. It moves forward only, which works because shared rows come in
  // the same order in both lists.
  std::size_t r = 0;
  for (const Leaf& l : netfile) {
    // Takes in the rows found only in the amended return at their place before the next shared
    // row. The survey rows are thus put directly before ReturnLine. The loop runs ahead of a
    // netfile row, so the lists must end with a shared row, as they do with SelectedFinancialData.
    while (r < refile.size() && !inNetfile.count(refile[r].name)) {
      Leaf only = refile[r++];
      // Needed even for a program value: productNumXMLReFile has an empty condition, which
      // occurs() takes as mandatory, and an ordinary return does not contain it.
      only.required = "O";
      merged.push_back(only);
    }
    // Steps over the refile twin of a shared row so that it is not added twice. For productNumXML
    // the current refile row is releaseDateXML, so nothing is skipped and it waits for its own
    // turn.
    if (r < refile.size() && std::string(refile[r].name) == l.name) ++r;
    Leaf m = l;
    // A row missing from the amended return becomes optional. Shared rows keep their condition,
    // which is the same in both lists because both come from returnLeaves.
    if (!inRefile.count(l.name)) m.required = "O";
    merged.push_back(m);
  }
  std::string out = schemaHead("t1", {"comm", "sfd"});
  out += "  <xs:element name=\"Return\"><xs:complexType><xs:sequence>" + refs(merged) +
         "</xs:sequence></xs:complexType></xs:element>\n";
  out += leafElements(merged, "t1");
  return out + "</xs:schema>\n";
}

std::string commSchema() {
  std::string out = schemaHead("comm", {});
  // A line is a code followed by its value, in that order. The code must have at least one
  // character; the value may be any string, including an empty one.
  out += "  <xs:element name=\"ReturnLine\"><xs:complexType><xs:sequence><xs:element ref=\"comm:FieldCode\"/>"
         "<xs:element ref=\"comm:FieldValue\"/></xs:sequence></xs:complexType></xs:element>\n"
         "  <xs:element name=\"FieldCode\">" + simpleType(1, 0) + "</xs:element>\n"
         "  <xs:element name=\"FieldValue\" type=\"xs:string\"/>\n";
  return out + "</xs:schema>\n";
}

std::string sfdSchema(const std::vector<Section>& all) {
  // Joins the rows of all sections, as they all file the same element, SelectedFinancialData, and
  // need one common definition.
  std::vector<Leaf> leaves;
  for (const Section& s : all)
    for (const Leaf& l : s.leaves) leaves.push_back(l);
  std::string out = schemaHead("sfd", {"comm"});
  // Lines and commodities are named by hand because the loop below passes over repeated rows.
  std::string choice = "<xs:element ref=\"comm:ReturnLine\"/><xs:element ref=\"sfd:Commodity\"/>";
  std::set<std::string> seen;
  // `seen` keeps each element to one entry in the choice. A second entry with the same name would
  // make it ambiguous which one matches, which XML Schema forbids.
  for (const Leaf& l : leaves)
    if (std::string(l.prefix) == "sfd" && !repeated(l) && seen.insert(l.name).second)
      choice += "<xs:element ref=\"sfd:" + std::string(l.name) + "\"/>";
  // An unbounded choice accepts the elements in any order and number, so one type fits all the
  // statements. The price is that a missing mandatory element is not noticed here; that rule lives
  // in the templates.
  out += "  <xs:element name=\"SelectedFinancialData\"><xs:complexType><xs:choice minOccurs=\"0\" "
         "maxOccurs=\"unbounded\">" + choice + "</xs:choice></xs:complexType></xs:element>\n";
  // The amount may be left out, the code may not. The code has to be three or more digits: "123"
  // and "0123" pass, "12" does not.
  out += "  <xs:element name=\"Commodity\"><xs:complexType><xs:sequence><xs:element ref=\"sfd:CommodityCode\"/>"
         "<xs:element ref=\"sfd:CommodityAmount\" minOccurs=\"0\"/></xs:sequence></xs:complexType></xs:element>\n"
         "  <xs:element name=\"CommodityCode\"><xs:simpleType><xs:restriction base=\"xs:string\">"
         "<xs:pattern value=\"[0-9]{3,}\"/></xs:restriction></xs:simpleType></xs:element>\n"
         "  <xs:element name=\"CommodityAmount\" type=\"xs:string\"/>\n";
  out += leafElements(leaves, "sfd");
  return out + "</xs:schema>\n";
}

std::string netfileSchema() {
  std::string out = schemaHead("netfile", {"t1"});
  // Holds exactly one return, as the ref has no occurrence bounds. The namespace prefix comes from
  // declarations(), the definition from the imported t1.xsd.
  out += "  <xs:element name=\"Netfile\"><xs:complexType><xs:sequence><xs:element ref=\"t1:Return\"/>"
         "</xs:sequence></xs:complexType></xs:element>\n";
  return out + "</xs:schema>\n";
}

std::string t1135Schema(const std::vector<Leaf>& leaves) {
  // No prefix and no imports: every element of this statement is declared in this one file.
  std::string out = schemaHead("", {});
  out += "  <xs:element name=\"ForeignIncomeVerificationStatement\"><xs:complexType><xs:sequence>" + refs(leaves) +
         "</xs:sequence></xs:complexType></xs:element>\n";
  // First of two leafElements calls into the same schema. They do not know of each other, so a
  // name used both among the statement's rows and inside a record would be declared twice, which
  // XML Schema does not allow.
  out += leafElements(leaves, "t1135");
  // A category holds its records, then its totals; each record its leaves.
  std::vector<Leaf> recordParts;
  // Walks kCategories alongside categories(), so both must list the categories in the same order
  // and kCategories must be at least as long. Otherwise a category would be given another one's
  // records.
  int k = 0;
  for (const ledger::t1135::Category& c : ledger::t1135::categories()) {
    const std::string record = recordName(c);
    out += "  <xs:element name=\"" + std::string(kCategories[k++]) + "\"><xs:complexType><xs:sequence>"
           "<xs:element ref=\"" + record + "\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
           "<xs:element ref=\"" + totalsName(c) + "\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
           "</xs:sequence></xs:complexType></xs:element>\n";
    // Any row number would give the same element names; -1 is the statement's own record.
    std::vector<Leaf> parts = recordLeaves(c, -1);
    // The head row is the record element itself, written out just below, so it must not also
    // appear among its children.
    parts.erase(parts.begin());
    std::vector<Leaf> totals = totalLeaves(c);
    totals.erase(totals.begin());
    // Relaxes the name and country rows, which are "M" in the template, so the schema accepts a
    // record without them. The rows of `totals` are optional from the start.
    for (Leaf& l : parts) l.required = "O";
    out += "  <xs:element name=\"" + record + "\"><xs:complexType><xs:sequence>" + refs(parts) +
           "</xs:sequence></xs:complexType></xs:element>\n";
    out += "  <xs:element name=\"" + totalsName(c) + "\"><xs:complexType><xs:sequence>" + refs(totals) +
           "</xs:sequence></xs:complexType></xs:element>\n";
    // Collected over all categories and declared after the loop, so an element that several
    // categories use is declared once, with the widest bounds.
    recordParts.insert(recordParts.end(), parts.begin(), parts.end());
    recordParts.insert(recordParts.end(), totals.begin(), totals.end());
  }
  out += leafElements(recordParts, "t1135");
  return out + "</xs:schema>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: gen_netfile <HelpFiles folder> <stamp file> [namespace host]\n";
    return 2;
  }
  // Comes before any text is built, since the namespace addresses are put into the documents and
  // schemas as they are made.
  host = argc == 4 ? argv[3] : ledger::netfile::kDefaultNamespaceHost;
  const std::filesystem::path dir = argv[1];
  // Creates the missing parent folders too, so `dir` itself needs no call of its own. This form
  // throws on failure, which ends the program before anything is written.
  std::filesystem::create_directories(dir / "wservice");
  std::filesystem::create_directories(dir / "xsd");
  const std::vector<Leaf> netfile = returnLeaves(false);
  const std::vector<Leaf> refile = returnLeaves(true);
  const std::vector<Leaf> t1135 = t1135Leaves();
  const std::vector<Section> all = sections();
  // All texts are built in memory before the first file is written. The two plain return envelopes
  // are the same; they are kept as separate files, one beside each kind of return.
  std::vector<std::pair<std::filesystem::path, std::string>> files = {
      {dir / kDtdName, dtd()},
      {dir / "xml.xml", fieldTemplate(netfile)},
      {dir / "xmlReFile.xml", fieldTemplate(refile)},
      {dir / "xmlT1135.xml", fieldTemplate(t1135)},
      {dir / "netfile.xml", plainNetfile()},
      {dir / "netfileT1135.xml", plainT1135()},
      {dir / "wservice/soap.xml", envelope("<t1:Return/>")},
      {dir / "wservice/soapReFile.xml", envelope("<t1:Return/>")},
      {dir / "wservice/soapT1135.xml", envelope("<ForeignIncomeVerificationStatement/>")},
      {dir / "xsd/netfile.xsd", netfileSchema()},
      {dir / "xsd/t1.xsd", t1Schema(netfile, refile)},
      {dir / "xsd/comm.xsd", commSchema()},
      {dir / "xsd/sfd.xsd", sfdSchema(all)},
      {dir / "xsd/ForeignIncomeVerificationStatement.xsd", t1135Schema(t1135)},
  };
  for (const Section& s : all) files.push_back({dir / (std::string(s.name) + ".xml"), sectionTemplate(s)});
  // File numbers start at 1 while kCategories is indexed from 0. The first category gets
  // T1135_11.xml, T1135A_1.xml and T1135_21.xml; the digit after the underscore tells the
  // statement's own row (1) from the totals (2).
  int k = 1;
  for (const ledger::t1135::Category& c : ledger::t1135::categories()) {
    std::vector<std::vector<Leaf>> rows;
    // The worksheet rows go into one template in ascending order, each as a record with its own
    // test.
    for (int row = 1; row <= ledger::t1135::kWorksheetRows; ++row) rows.push_back(recordLeaves(c, row));
    files.push_back({dir / ("T1135_1" + std::to_string(k) + ".xml"), t1135Record({recordLeaves(c, -1)})});
    files.push_back({dir / ("T1135A_" + std::to_string(k) + ".xml"), t1135Record(rows)});
    files.push_back({dir / ("T1135_2" + std::to_string(k) + ".xml"), t1135Record({totalLeaves(c)})});
    ++k;
  }
  // Stops at the first file that cannot be written; those before it stay on disk and the stamp is
  // not reached.
  for (const auto& [path, text] : files)
    if (!ledger::writeIfChanged(path, text)) {
      std::cerr << "gen_netfile: cannot write " << path << "\n";
      return 1;
    }
  // The stamp comes last, so it is written only after all the files succeeded. Failing to write it
  // fails the run as well.
  return ledger::writeIfChanged(argv[2], "") ? 0 : 1;
}
