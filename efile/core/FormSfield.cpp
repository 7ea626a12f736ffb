// Form "Sfield": the supplementary lines of the return as the agency's
// field codes (CPP, QPP, PPIP and EI details, dependant and spouse amounts,
// the T2203 jurisdictions, provincial tax and credit lines, other federal
// forms and the information codes), with the fields of its own that gather
// slip totals for its methods and for the business statements.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "efile/core/SfieldMethods.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/FilingLines.h"

namespace ledger {

namespace {

// Turns a fixed list of field codes into filing rows, each with a type mark and a text saying
// where its value comes from: a computed method, a field of a named form, or a field of one of
// several candidate provincial forms. The lists are merged once into CodeIndex, which typeOf and
// sourceOf consult while FormSfield adds its rows in kCodes order. Asked for a value by name,
// FormSfield tries the spouse queries first and the sfield method table second. Beside the rows it
// keeps twelve calculated fields, and kCalcs ties each of them to its method and its sources.
struct FormCodes {
  const char* form;  // a form, or a list of candidate forms of a jurisdiction row
  // An initializer_list only refers to its array. The arrays behind the tables below live as long
  // as the tables because each group is written in place at namespace scope; a FormCodes built
  // inside a function and returned would point at a dead array.
  std::initializer_list<const char*> codes;
};
// A field row that reads another field than "line" + code.
struct FieldNamed {
  const char* code;
  const char* field;
};

// Every code in the order the table declares it, in the agency's groups.
constexpr const char* kCodes[] = {
    "50371", "50372", "50373", "50374",

    "54377", "54375", "54388",

    "50399", "50260", "50270", "50280", "50290", "50310", "50320", "50330", "50340", "50410",

    "51106", "51090", "51100", "51120", "51170", "51180", "51190", "51200", "51210", "51220",
    "51230", "51204", "51205",

    "52100", "52110", "52120", "52130", "52140", "52150", "52160", "52170", "52180", "52190",
    "52200", "52210", "52220", "52230", "52300", "52630", "52670", "52730", "52740", "52750",
    "52760", "52770", "52780", "52790", "52800", "52810", "52820", "52830", "52840", "52920",
    "52930",

    "53080", "53210", "53300",

    "68140",

    "53350", "53370", "53440", "53450", "53470", "53490", "53500", "53510", "53530", "53540",
    "53550", "53590",

    "68150",

    "53670", "53680",

    "54780", "54790", "54920", "54493", "54494", "54950", "54960",

    "55070", "55080", "55110", "55220", "55270", "55290", "55300", "55320", "55360", "55370",
    "55380", "55400",

    "50329", "50339",

    "55530", "55550", "55630", "55640", "55660",

    "67910", "67914", "67918",

    "55890",

    "56120", "56150", "56160", "56170", "56190", "56200", "56220", "56230", "56240", "56260",
    "56270", "56290", "56300", "56310", "56320", "56330", "56340", "56350", "56360", "56370",
    "56380", "56390", "56400", "56410", "56420", "56430", "56440", "56450", "56460", "56470",
    "56480", "56490", "56760", "56770", "56780", "56790", "56800", "56810", "56820", "56830",
    "56840", "56850", "56860", "56870", "56880", "56890", "56900", "56910", "56920", "56930",
    "56940", "56950",

    "57460", "57470", "57480", "57730", "57740", "57750", "57760", "57790", "57800", "57810",
    "57820", "57830", "57840", "57850", "57860", "57870", "57880", "57890", "57900", "57910",
    "57920", "57930", "57940", "57950", "57960", "57970", "57980", "57990",

    "58000", "58010", "58040", "58080", "58120", "58170", "58160", "58175", "58180", "58185",
    "58200", "58210", "58220", "58230", "58240", "58189", "58280", "58300", "58305", "58315",
    "58316", "58320", "58330", "58310", "58360", "58357", "58325", "58400", "58326", "58440",
    "58480", "58500", "58520", "58560", "58600", "58640", "58689", "58729", "58750", "58769",
    "58800", "58810", "58820", "58830", "58840", "58969", "58970", "58980",

    "59000", "59010", "59020", "59030", "59040", "59050", "59070", "59090", "59120", "59140",
    "59141", "59160", "59180", "59200", "59310", "59320", "59330", "59340", "59350", "59360",
    "59370", "59430", "59440", "59450", "59460", "59470", "59700", "59710", "59720", "59730",
    "59740", "59750", "59760", "59770", "59780",

    "60030", "60070", "60100", "60101", "60102", "60103", "60104", "60330", "60350", "60360",
    "60400", "60450", "60470", "60480", "60489", "60490", "60491", "60495", "60496", "60510",
    "60530",

    "62450",

    "60550", "60560", "60570", "60700", "60710", "60720", "60740", "60760", "60800", "60920",
    "60830", "60890", "60900", "60855", "60850", "60940", "60950", "60860", "60970",

    "62140", "62150",

    "60999",

    "61050", "61080", "61060", "61100", "61120", "61070", "61140", "61160", "61020", "61040",
    "61200", "61210", "61220", "61230", "61240", "61260", "61250", "61255", "61310", "61340",
    "61484", "61490", "61380", "61390", "61794", "61430", "61268", "61470", "61480", "61170",
    "61500", "61510", "61520", "61540", "61550", "61560", "61570", "61580", "61590", "61670",
    "61690", "61700", "61710", "61720", "61740", "61750", "61770", "61780", "61790", "61800",
    "61830", "61840", "61850", "61860", "61870", "61880", "61890", "61820", "61950", "61970",
    "61990",

    "62100", "62200", "62201", "62202", "62203", "62400", "62290", "62180", "62250", "62300",
    "62470", "62480", "62490", "62460", "62510", "62550",

    "60969",

    "63220", "63045", "63047", "63050", "63100", "63110", "63300", "63280", "63255", "63260",
    "63265", "63270", "63380", "63400", "63420", "63370", "63390", "63410", "63360", "63430",
    "63440", "63450", "63460", "63470", "63480", "63490", "63500", "63510", "63831", "63832",
    "63833",

    "61499",

    "63600", "63601", "63602", "63603", "63640", "63554",

    "58209",

    "63710",

    "58229",

    "63557", "63790", "63811", "63812", "63813", "63830",

    "6384",

    "63850", "63855", "63860", "63810", "63840", "63990", "63991", "63800", "63940",

    "64850", "64860", "64857",

    "65210", "65220",

    "66250", "66260", "66270", "66300", "66310", "66320", "66360", "66370", "66380", "66420",
    "66430", "66440", "66480", "66490", "66500", "66840", "66850", "66910", "66920", "66848",
    "66905", "66960", "66990", "66843", "66844",

    "67030", "67060",

    "66815", "66883",

    "67120", "67195", "67140", "67130", "67170", "67180", "67190", "67200", "67210", "67220",
    "67135", "67193", "67197", "67490", "67520", "67540", "67560", "67507", "67529", "67650",
    "67820", "67830", "67840", "67860", "67870", "67880", "67890", "67930", "67920", "67954",
    "67950", "67960", "67980", "67990",

    "68020", "68030", "68040", "68050", "68026", "68025", "68080", "68100", "68110", "68200",
    "68210", "68220", "68230", "68240", "68250", "68270", "68280", "68340", "68330", "68360",
    "68370", "68380",

    "60835",

    "68800", "68810", "68820", "68830", "68840", "68850",

    "8001",

    "9900", "9901", "9902", "9903", "9904", "9905", "9906", "9907", "9908", "9909", "9910", "9911",
    "9912", "9913", "9914", "9915", "9916", "9917", "9918", "9919", "9921", "9922", "9971", "9972",
};

// Codes marked "$/C". An amount code that should carry the plain "$" mark needs no entry anywhere,
// since that is what typeOf falls back to: 50260 is listed here and gets "$/C", while 50399 is in
// none of the type lists and gets "$".
constexpr const char* kCentsCodes[] = {
    "50260", "50270", "50280", "50310", "50320", "50330", "50340", "52760", "52770", "52780",
    "52790", "52830", "52840", "53080", "53210", "53490", "58240", "58280", "58300", "58305",
    "60450", "60470", "60489", "60490", "60495", "60510", "60560", "60570", "60800", "60920",
    "60830", "60855", "60850", "60940", "62140", "61260", "61310", "61340", "61484", "61490",
    "61380", "61390", "61430", "61480", "61510", "61520", "61540", "61560", "61670", "61690",
    "61700", "61710", "61720", "61770", "61780", "61790", "61800", "61830", "61840", "61850",
    "61860", "61820", "62200", "62201", "62202", "62203", "62180", "62250", "62300", "63050",
    "63300", "63280", "63360", "63470", "63480", "63490", "63831", "63832", "63833", "61499",
    "63600", "63601", "63602", "63603", "63640", "63557", "63811", "63812", "63813", "63830",
    "63855", "63860", "63810", "63840", "63990", "63940", "67200", "67210", "67220", "67135",
    "68040", "68050", "68200", "60835", "68800", "68810", "68820", "68830", "68840", "68850"
};

// Codes marked "N", so that counts, years and other plain numbers do not fall back to the "$"
// mark. The type is independent of the source: 50290 is also a method code, 51120 is read from a
// form field, and both are "N".
constexpr const char* kNumberCodes[] = {
    "50290", "51120", "51170", "53300", "55220", "55270", "55290", "55550", "57730", "59700",
    "59730", "59760", "60103", "60104", "60720", "60740", "60760", "60890", "60950", "60860",
    "60970", "60999", "61080", "61060", "61070", "61020", "61040", "61255", "60969", "63255",
    "63260", "63265", "63270", "63710", "58229", "63790", "68030", "8001", "9902", "9904", "9905",
    "9906", "9914", "9915", "9917", "9918", "9921", "9922"
};

// Codes marked "M". The codes beside them in the table, such as 50371 and 50373, are absent here
// and keep the default "$".
constexpr const char* kMonthCodes[] = {
    "50372", "50374", "58209"
};

constexpr const char* kTextCodes[] = {
    "60491", "60496"
};

// Codes whose value is worked out by a method instead of being read from one field. Membership
// here outranks the form and jurisdiction rows, because sourceOf tests this list first; a code
// added both here and to kFieldRows would be filed as a method and its form row would have no
// effect.
constexpr const char* kMethodCodes[] = {
    "50371", "50372", "50373", "50374", "54377", "54375", "54388", "50399", "50260", "50270",
    "50280", "50290", "50310", "50320", "50330", "50340", "51106", "51090", "51100", "51220",
    "51230", "52100", "52110", "52120", "52130", "52140", "52150", "52160", "52170", "52180",
    "52190", "52200", "52210", "52230", "52300", "52630", "52670", "52730", "52740", "52750",
    "52760", "52770", "52780", "52790", "52800", "52810", "52820", "52830", "52840", "52920",
    "52930", "53080", "53210", "53300", "68140", "53350", "53440", "53450", "53470", "53490",
    "53500", "53510", "53540", "53550", "68150", "53670", "53680", "54780", "54790", "54493",
    "54494", "54950", "54960", "55080", "55110", "55220", "55270", "55290", "55300", "55320",
    "55370", "55380", "55400", "50329", "50339", "55550", "55660", "67910", "67914", "67918",
    "55890", "56120", "57730", "58750", "58810", "59000", "59010", "59020", "59030", "59040",
    "59050", "59070", "59090", "59120", "60100", "60101", "60102", "60103", "60104", "62450",
    "60890", "60855", "60940", "60970", "60999", "61080", "61060", "61120", "61070", "61140",
    "61020", "61040", "61255", "61690", "61700", "61710", "61720", "61740", "61770", "61780",
    "61790", "61800", "61830", "61840", "61850", "62480", "60969", "63045", "63047", "63265",
    "63270", "63430", "63440", "63450", "63460", "63470", "63480", "63490", "63790", "65210",
    "67820", "67830", "67840", "67860", "67870", "67880", "67890", "67930", "67920", "67954",
    "67950", "67960", "67980", "67990", "68020", "68030", "68040", "68050", "68026", "68025",
    "68080", "68100", "68110", "68200", "68220", "68230", "68240", "68250", "68340", "68330",
    "68360", "68370", "68380", "60835", "68800", "68820", "68830", "68840", "68850", "8001", "9900",
    "9901", "9902", "9903", "9904", "9905", "9906", "9908", "9909", "9910", "9911", "9912", "9914",
    "9915", "9917", "9918", "9919", "9921", "9922", "9971", "9972"
};

// Codes read from one fixed form, whatever the province. The field is "line" plus the code unless
// kOtherFields names another, so 51180 becomes "(line51180,RC269)". Where two groups hold the same
// code, the earlier group wins.
const FormCodes kFieldRows[] = {
    {"APPENDIX", {"50410", "53370", "53590", "55070", "55360", "55530", "55630", "55640", "57460",
        "57470", "57480", "9907", "9916"}},
    {"S5", {"51120"}},
    {"T929", {"51170"}},
    {"RC269", {"51180", "51190", "51200", "51210"}},
    {"RC267", {"51204"}},
    {"RC268", {"51205"}},
    {"LOSS", {"53530", "54920"}},
    {"RC383", {"58820", "58830", "58970"}},
    {"RC360", {"59700", "59710", "59720", "59730", "59740", "59750", "59760", "59770", "59780"}},
    {"T1285", {"62200", "62201", "62202", "62203"}},
    {"T225", {"62250"}},
    {"T224", {"62300"}},
    {"GST370", {"64850", "64860", "64857"}},
    {"T1212", {"65220"}},
    {"T1A", {"66250", "66260", "66270", "66300", "66310", "66320", "66360", "66370", "66380",
        "66420", "66430", "66440", "66480", "66490", "66500"}},
    {"T2017", {"66840", "66850", "66910", "66920", "66848", "66905", "66960", "66990", "66843",
        "66844", "67030", "67060", "66815", "66883"}},
    {"T2038(IND)", {"67120", "67195", "67140", "67130", "67170", "67180", "67190", "67200", "67210",
        "67220", "67135", "67193", "67197"}},
    {"T2222", {"67490", "67520", "67540", "67560", "67507", "67529"}},
    {"T5004", {"67650"}},
    {"RC359", {"68210"}},
    {"T1172", {"68270", "68280"}},
    {"T1WS", {"9913"}},
};

// An entry here only changes the field name; the form still comes from kFieldRows. A code named
// here without a row there would be left as if it had no entry. For 51170 the two tables together
// give "(line8_1,T929)".
constexpr FieldNamed kOtherFields[] = {
    {"53370", "line23200_2"}, {"53590", "line23200_1"}, {"55360", "line23200_23"}, {"51170",
    "line8_1"}, {"53530", "limit_amount8687"}, {"54920", "farm_thisyear"}, {"9913",
    "interest_expenses"},
};

// Codes whose form depends on the province. The comma-separated candidates are kept as one string
// and copied unsplit into the row, so spelling, commas and order reach the filing table exactly as
// written. As with the form rows, the first group holding a code wins.
const FormCodes kJurisdictionRows[] = {
    {"T2203NL", {"56150", "56220", "56290", "56360", "56430", "57740", "57810", "57890"}},
    {"T2203PE", {"56160", "56230", "56300", "56370", "56440", "57750", "57820", "57900"}},
    {"T2203NS", {"56170", "56240", "56310", "56380", "56450", "57760", "57830", "57910"}},
    {"T2203SK", {"56190", "56260", "56330", "56400", "56470", "57850", "57930"}},
    {"T2203AB", {"56200", "56270", "56340", "56410", "56480", "57790", "57860", "57940"}},
    {"T2203ON", {"56320", "56390", "56460", "57840", "57880", "57920"}},
    {"T2203BC", {"56350", "56420", "56490", "57800", "57870", "57950"}},
    {"T2203NT", {"56760", "56780", "56800", "56820", "56840", "57960", "57980", "58000"}},
    {"T2203NU", {"56770", "56790", "56810", "56830", "56850", "57970", "57990", "58010"}},
    {"T2203MB", {"56860", "56870", "56880", "56890", "56900", "56910", "56920", "56930"}},
    {"T2203NB", {"56940", "59310", "59320", "59330", "59340", "59350", "59360", "59370"}},
    {"T2203YT", {"56950", "59430", "59440", "59450", "59460", "59470"}},
    {"T2203NR", {"52220"}},
    {"AB428,BC428,MB428,NB428,NL428,NS428,NT428,NU428,ON428,PE428,SK428,YT428", {"58040", "58080",
        "58120", "58160", "58240", "58280", "58300", "58305", "58360", "58440", "58480", "58520",
        "58560", "58640", "58689", "58729", "58769", "58800", "58840", "58969", "61500", "61510",
        "61520", "61540"}},
    {"AB428,MB428,NB428,NL428,NS428,NT428,NU428,PE428,SK428", {"58200", "58400"}},
    {"AB428,BC428,MB428,NB428,NL428,NS428,NT428,NU428,PE428,YT428", {"58600"}},
    {"YT428", {"58170", "58180", "58189", "58310"}},
    {"SK428", {"58210", "58220"}},
    {"NL428", {"58320"}},
    {"NS428,NU428,PE428", {"58230"}},
    {"BC428,T2203-BC", {"58175", "58980"}},
    {"ON428,T2203-ON", {"58185"}},
    {"BC428,MB428,NL428,T2203-NL", {"58315", "58316"}},
    {"MB428,T2203-MB", {"61470"}},
    {"AB428,BC428,MB428,NL428,ON428,YT428,T2203RAB,T2203RBC,T2203RMB,T2203RNL,T2203RON,T2203RYT",
        {"58330"}},
    {"SK428,T2203RSK", {"58357"}},
    {"MB428,T2203RMB", {"58325"}},
    {"MB428,YT428,T2203RMB,T2203RYT", {"58326"}},
    {"PE428,T2203RPE", {"58500"}},
    {"SK428,T2203SK", {"58209"}},
    {"NU428,T2203NU", {"63710"}},
    {"NS428,PE428,T2203NS,T2203PE", {"58229"}},
    {"AB(S11),BC(S11),MB(S11),NB(S11),NL(S11),NS(S11),NT(S11),NU(S11),PE(S11),YT(S11)", {"59140",
        "59200"}},
    {"AB(S11),MB(S11),NL(S11),NS(S11),NT(S11),NU(S11),PE(S11)", {"59160", "59180"}},
    {"NB(S11)", {"59141"}},
    {"NB(S12)", {"60360"}},
    {"AB428,AB428MJ", {"60030", "60070"}},
    {"BC428,BC428MJ", {"60400", "60450", "60470", "68810"}},
    {"MB428,MB428MJ", {"60700", "60710", "60720", "60740", "60760", "60800", "60920", "60830",
        "60850", "60860", "61794"}},
    {"NB428,NB428MJ", {"61550", "61560", "61570", "61580", "61590", "61670"}},
    {"NL428,NL428MJ", {"61750", "61860", "61870", "61880", "61890", "61820"}},
    {"NS428,NS428MJ", {"61950", "61970", "61990", "62100", "62400", "62180"}},
    {"NS428,ON428,NS428MJ,ON428MJ", {"62150"}},
    {"NT428,NT428MJ", {"62550"}},
    {"NU428,NU428MJ", {"62290"}},
    {"ON428,ON428MJ", {"62140"}},
    {"PE428,PE428MJ", {"63380", "63400", "63420", "63370", "63390", "63410", "63360", "63500",
        "63510"}},
    {"SK428,SK428MJ", {"61499", "63600", "63601", "63602", "63603", "63640", "63554", "63557"}},
    {"YT428,YT428MJ", {"63850"}},
    {"BC479", {"60330", "60350", "60480", "60510", "60530", "60550", "60560", "60570"}},
    {"BC479,BC479MJ", {"60489", "60490", "60491", "60495", "60496"}},
    {"MB479", {"60900", "60950", "61050", "61160", "61200", "61220", "61240", "61260", "61250",
        "61380", "61390", "61430", "61268", "61480", "61170"}},
    {"MB479,MB479MJ", {"61310", "61340", "61484", "61490"}},
    {"MB479,ON-BEN", {"61100"}},
    {"ON-BEN", {"61210", "61230"}},
    {"NT479", {"62470", "62490", "62460", "62510"}},
    {"ON479", {"63220", "63050", "63100", "63110"}},
    {"ON479,ON479MJ", {"63300", "63280", "63255", "63260"}},
    {"YT479", {"63831", "63832", "63833", "63811", "63812", "63813", "63855", "63860", "63810",
        "63840", "63800"}},
    {"YT479,YT479MJ", {"63830"}},
    {"NU479", {"63990", "63940"}},
    {"NU479,NU479MJ", {"63991"}},
};

// Yukon's line 6384 has no field on YT428: the row keeps its place in the
// agency's list and files nothing.
const FormCodes kUnfiledRows[] = {{"YT428", {"6384"}}};

// What the lists say of each code, gathered once for the process: the
// table asks of every code, and walking every list for each of them made
// most of a start's work.
struct CodeIndex {
  // The keys are views, not copies, which works because the codes are string literals and outlive
  // the index. Codes built at run time could not be stored this way. Lookups compare the
  // characters, so the caller's text need not be the same literal.
  std::unordered_map<std::string_view, const char*> type;  // the first list a code is in
  std::unordered_set<std::string_view> method;
  // Four separate maps, because the same code may need two answers at once: 53370 has its form in
  // fieldForm and its field name in otherField.
  std::unordered_map<std::string_view, const char*> fieldForm, otherField, candidates, unfiled;

  // Taking the array by reference lets the compiler deduce its length, so a list can grow or
  // shrink without a count to keep in step.
  template <std::size_t N>
  void types(const char* const (&codes)[N], const char* t) {
    // emplace leaves an existing key alone, so a code repeated in a later list keeps its earlier
    // type.
    for (const char* c : codes) type.emplace(c, t);
  }
  static void groups(std::unordered_map<std::string_view, const char*>& into, std::span<const FormCodes> from) {
    for (const FormCodes& g : from)
      for (const char* c : g.codes) into.emplace(c, g.form);  // the first group holding it
  }
  // The order of the four type calls is the order of precedence: a code put in both the cents and
  // the number list would come out as "$/C". The maps are filled only here and are read through a
  // const reference afterwards.
  CodeIndex() {
    types(kCentsCodes, "$/C");
    types(kNumberCodes, "N");
    types(kMonthCodes, "M");
    types(kTextCodes, "A");
    method.insert(std::begin(kMethodCodes), std::end(kMethodCodes));
    groups(fieldForm, kFieldRows);
    for (const FieldNamed& f : kOtherFields) otherField[f.code] = f.field;  // the last one named
    groups(candidates, kJurisdictionRows);
    groups(unfiled, kUnfiledRows);
  }
  // Returns null for an unknown code, which the callers use as the signal to try the next source
  // or a default. find is used since operator[] would insert a missing key and cannot be called on
  // a const map.
  static const char* in(const std::unordered_map<std::string_view, const char*>& m, std::string_view code) {
    const auto it = m.find(code);
    return it == m.end() ? nullptr : it->second;
  }
};

// Built on the first call, not at program start, and the language guarantees a single construction
// even if several threads arrive together. Later calls cost only the lookup.
const CodeIndex& codeIndex() {
  static const CodeIndex index;
  return index;
}

std::string typeOf(std::string_view code) {
  const char* t = CodeIndex::in(codeIndex().type, code);
  return t ? t : "$";
}

// Writes the source text of a row, trying the method list, then the fixed forms, then the
// provincial candidates. Examples of the three shapes: 50371 gives "$line50371", 53370 gives
// "(line23200_2,APPENDIX)", and 58175 gives "(line58175,province,BC428,T2203-BC)".
std::string sourceOf(std::string_view code) {
  const CodeIndex& x = codeIndex();
  const std::string line = "line" + std::string(code);
  if (x.method.count(code)) return "$" + line;
  if (const char* form = CodeIndex::in(x.fieldForm, code)) {
    // Looked up only once a form is known, so the renaming applies to fixed-form rows and not to
    // method or provincial ones.
    const char* other = CodeIndex::in(x.otherField, code);
    return "(" + (other ? std::string(other) : line) + "," + form + ")";
  }
  const char* candidates = CodeIndex::in(x.candidates, code);
  // The unfiled rows are written in the same shape as the provincial ones: 6384 becomes
  // "(line6384,province,YT428)". A code found in neither map still yields a row, with nothing
  // after the second comma.
  if (!candidates) candidates = CodeIndex::in(x.unfiled, code);
  return "(" + line + ",province," + (candidates ? candidates : "") + ")";
}

using rows::money;
using rows::number;

// The fields of its own, in this order.
const FieldSpec kFields[] = {
    money("spouse_line53440_1", 0), money("spouse_line53440", 0), money("line53440", 0),
    money("line50329", 0),          money("line50339", 0),        money("EI1", 0),
    money("EI2", 0),                money("EI3", 0),              money("noLine5554_1", 0),
    money("noLine5554_2", 0),       money("noLine5554_3", 0),     number("stopCPPElection", 0),
};

// Each copy plays two parts: it answers the filing rows, whose methods are handed the copy and
// read from it, and it holds the calculated totals, whose _cal methods are run through kCalcs. A
// new total needs an entry in kFields, a _cal method and a kCalcs row under the same name.
class FormSfield : public FormDataSFD {
 public:
  FormSfield() { declareClassFilingLines(); }
  void add_fields() override {
    FormData::add_fields();
    declare(kFields);
  }
  // The count goes back to zero before the first row, so the reset must stay ahead of the loop.
  // Rows are added strictly in kCodes order, and a code missing from kCodes gets no row even if
  // the other lists mention it.
  void add_netfile_fields() override {
    FilingLines::fieldCount = 0;
    for (const char* code : kCodes) add_netfile_field(code, typeOf(code), sourceOf(code));
  }
  // A spouse query that gives any answer ends the search, so it takes precedence over a method of
  // the same name. A name known to neither gets an empty answer instead of an error, and a
  // method's result is always passed on as text.
  FilingAnswer accessor(const std::string& name) const override {
    if (FilingAnswer a = sfield::spouseQuery(name); a.kind != FilingAnswer::Kind::None) return a;
    const auto& t = sfield::methods();
    const auto it = t.find(name);
    if (it == t.end()) return {};
    return FilingAnswer::ofText(it->second(*this));
  }
  bool form_validate(FieldData&) override { return true; }
  const MethodTable& methods() const override;

  // The pension income behind line 53440, before pension splitting: the
  // slips' amounts that are not pension, T2205's line 9 and the smaller of
  // the two T1WS amounts of line 31400.
  double pensionAmount(const char* slipField) const {
    return roundSumValue(slipField, "T4RSP") + roundSumValue(slipField, "T4A") + roundSumValue("line9", "T2205") +
           std::min(ownRoundValue("line31400_line1", "T1WS"), ownRoundValue("line31400_line5_1", "T1WS"));
  }
  // A field of copy 0 of a form in this copy's own return: a change in the
  // other return of a couple reaches these lines while that return is the
  // current one.
  double ownRoundValue(const char* field, const char* form) const { return getRoundValue(field, form, "0", ownReturn()); }
  // Gives the return's index as text, the form in which getRoundValue is told which return to
  // read. A copy with no taxpayer attached falls back to the engine's current one, so its result
  // can then change with the return being worked on.
  std::string ownReturn() const {
    const Taxpayer* t = taxpayer();
    return std::to_string(t ? t->index : engine().currTaxpayer);
  }
  void line53440_cal() { storeCents(pensionAmount("nonPensionAmount")); }
  void spouse_line53440_1_cal() { storeCents(pensionAmount("spouse_nonPensionAmount")); }
  // Works from the unsplit amount already stored in spouse_line53440_1, which must therefore be
  // calculated first; kCalcs names it as a source for that reason. With 6200 stored and a split
  // rate of 0.4 the result is 2480.
  void spouse_line53440_cal() {
    storeCents(fieldNumber("spouse_line53440_1") * fieldNumber("split_rate", "T1032"));
  }
  // Contributions of the slips held within the year's limit, or the
  // inter-provincial form's when it applies.
  void contributions(const char* line) {
    // When the S8 flag is 1, the RC381 figure is taken as it stands: neither the T4 sum nor the
    // limit is applied to it here.
    if (fieldNumber("RC381", "S8") == 1) return storeWhole(fieldNumber(line, "RC381"));
    storeWhole(std::min(fieldSumValue(line, "T4"), fieldNumber("CPPContributionLimit", "S8")));
  }
  void line50329_cal() { contributions("line50329"); }
  void line50339_cal() { contributions("line50339"); }
  // The T4 field and the field of this form share one name, so each caller passes its own field's
  // name.
  void slipTotal(const char* field) { storeWhole(roundSumValue(field, "T4")); }
  void EI1_cal() { slipTotal("EI1"); }
  void EI2_cal() { slipTotal("EI2"); }
  void EI3_cal() { slipTotal("EI3"); }
  void noLine5554_1_cal() { slipTotal("noLine5554_1"); }
  void noLine5554_2_cal() { slipTotal("noLine5554_2"); }
  void noLine5554_3_cal() { slipTotal("noLine5554_3"); }
  // The CPT30 election (or its revocation) of a person 65 to 70 years old.
  void stopCPPElection_cal() {
    // Age is tested first: outside the range the result is 0 even when the S8 dates are filled in.
    if (!sfield::bornForCppElection(ownReturn())) return storeWhole(0);
    // A date counts only when both its parts are there: a revocation year with month 0 is ignored,
    // and so is a month without a year. The next line treats the election date the same way.
    const bool revoked = fieldNumber("CPT30_revoke_year", "S8") != 0 && fieldNumber("CPT30_revoke_month", "S8") != 0;
    const bool elected = fieldNumber("CPT30_year", "S8") != 0 && fieldNumber("CPT30_month", "S8") != 0;
    storeWhole(revoked || elected ? 1 : 0);
  }
};

// The sources shared by both pension calculations, as a macro because they are spliced into the
// middle of two braced lists. A new read added to pensionAmount belongs here too, so that both
// rows declare it. The name is dropped again after the table.
#define PENSION_SOURCES "T4RSP+box18", "T4RSP+box28", "T4RSP+line12900", "T2205+line9", \
    "T1WS+line31400_line1", "T1WS+line31400_line5_1"
// Each row holds a field, the method that fills it and the cells it depends on, written
// "FORM+field", or just the field name for one of this form's own. The table feeds both methods()
// and add_cal_srcs, so a calculation and its declared sources stay side by side. When a _cal
// method starts reading another cell, its row has to name that cell as well.
const Calc<FormSfield> kCalcs[] = {
    {"spouse_line53440_1", &FormSfield::spouse_line53440_1_cal,
     {"T4RSP+spouse_nonPensionAmount", "T4A+spouse_nonPensionAmount", PENSION_SOURCES}},
    {"spouse_line53440", &FormSfield::spouse_line53440_cal, {"spouse_line53440_1", "T1032+split_rate"}},
    {"line53440", &FormSfield::line53440_cal, {"T4RSP+nonPensionAmount", "T4A+nonPensionAmount", PENSION_SOURCES}},
    {"line50329", &FormSfield::line50329_cal,
     {"S8+RC381", "RC381+line50329", "T4+line50329", "S8+CPPContributionLimit"}},
    {"line50339", &FormSfield::line50339_cal,
     {"S8+RC381", "RC381+line50339", "T4+line50339", "S8+CPPContributionLimit"}},
    {"EI1", &FormSfield::EI1_cal, {"T4+EI1"}},
    {"EI2", &FormSfield::EI2_cal, {"T4+EI2"}},
    {"EI3", &FormSfield::EI3_cal, {"T4+EI3"}},
    {"noLine5554_1", &FormSfield::noLine5554_1_cal, {"T4+noLine5554_1"}},
    {"noLine5554_2", &FormSfield::noLine5554_2_cal, {"T4+noLine5554_2"}},
    {"noLine5554_3", &FormSfield::noLine5554_3_cal, {"T4+noLine5554_3"}},
    {"stopCPPElection", &FormSfield::stopCPPElection_cal,
     {"ID+DOB_year", "S8+CPT30_revoke_year", "S8+CPT30_revoke_month", "S8+CPT30_year", "S8+CPT30_month"}},
};
#undef PENSION_SOURCES

// Defined after the class because kCalcs takes the addresses of its members. One table serves all
// copies. It holds the calculations of the form's fields and is distinct from sfield::methods(),
// which holds the filing-line methods that accessor looks up.
const MethodTable& FormSfield::methods() const {
  static const MethodTable t = methodsOf<FormSfield>(kCalcs);
  return t;
}

class FormSfields : public FormTypeOf<FormSfield> {
 public:
  FormSfields() : FormTypeOf("Sfield") {}
  // The flag is set after the base has done its own work, so keep this order.
  void add_formData() override {
    FormBase::add_formData();
    calculationInited = true;
  }
  void add_cal_srcs() override { declareSources<FormSfield>(*this, kCalcs); }
};

}  // namespace

namespace sfield {

// Looks at the engine's current province and not at a particular copy, so the answer follows
// whatever the engine is working on.
bool inQuebec() { return engine().currProvince == "QC"; }

// Compares years only and includes both ends: for tax year 2024, births from 1954 to 1959 pass,
// whatever the month. A birth year that reads as 0 fails the test. The return to look in is the
// caller's choice and is handed straight on to the read.
bool bornForCppElection(std::optional<std::string> ret) {
  const double born = FormDataSFD::getRoundValue("DOB_year", "ID", "0", std::move(ret));
  return born >= currTaxYear - 70 && born <= currTaxYear - 65;
}

// Filled by the seven helpers on the first call and constant from then on. A helper must not use
// methods() or call() while it is filling the table, since re-entering the initialisation of a
// static is undefined; the methods it stores may do so later, when they run.
const Methods& methods() {
  static const Methods table = [] {
    Methods t;
    addContributionLines(t);
    addAmountLines(t);
    addFederalLines(t);
    addSpouseLines(t);
    addDependantLines(t);
    addInformationCodes(t);
    addProvincialCredits(t);
    return t;
  }();
  return table;
}

// Runs a filing-line method by name on a given copy, which lets one method build on another's
// result. An unknown name gives an empty string, so a misspelt one shows up as a blank value and
// not as an error. Unlike accessor, it does not try the spouse queries.
std::string call(const FormDataSFD& copy, const std::string& name) {
  const auto& t = methods();
  const auto it = t.find(name);
  return it == t.end() ? std::string() : it->second(copy);
}

}  // namespace sfield

LEDGER_FORM_FACTORY(FormSfields)

}  // namespace ledger
