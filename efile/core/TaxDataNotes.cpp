/*
 * Turns a value the import has just written into advice for the user, appended to the "AFRMsg"
 * text of the form copy concerned. formFieldNotes and slipFieldNotes run form, field and value
 * through constant tables; a row fires when its form is equal, fieldMatches accepts the field's
 * name and holds accepts the value. textOf then supplies the row's words, building them on the
 * spot when they carry web addresses. The only state is in the return itself: the notes so far are
 * read back from the field before more is added, so text builds up from one write to the next.
 */
#include "efile/core/TaxDataNotes.h"

#include <initializer_list>
#include <string_view>

#include "efile/core/TaxDataRequests.h"
#include "engine/cascade/Access.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"

namespace ledger::taxdata {
namespace {

// Which fields a note is raised for.
enum class Fields {
  Named,      // one of `names`
  // The list must not be empty, since fieldMatches reads its first entry unchecked; further
  // entries are ignored.
  Prefix,     // a name that begins with names[0]
  OtherInfo,  // an other-information code field ("add" ... "num")
  CodeRows,   // "add_box1_num" to "add_box12_num"
};

// What the value must be. Text is compared exactly, a number as a number
// ("078" is the number 78, and the text "078" only).
enum class When { NonZero, NonEmpty, IsText, IsNumber, ProvinceChanged };

// The pages of the agency a note sends the user to.
enum class Page { None, GstHst, DeathBenefit };

// One row of a note table. `names` is only a view of an array, which lives as long as the row
// because the tables are initialised at namespace scope; a row built inside a function and
// returned would point at a dead array.
struct Note {
  const char* form;
  Fields fields;
  std::initializer_list<const char*> names;
  When when;
  // Must be set for those two kinds, because holds compares with it without a null test.
  const char* equals;  // IsText and IsNumber
  // May be nullptr only when `page` is not None: otherwise textOf makes a std::string of it, which
  // a null pointer cannot give.
  const char* text;
  Page page = Page::None;
};

// The paths start with a slash and carry no host, because publicPageAddress puts the configured
// host directly in front.
constexpr const char* kGstHstPath = "/en/revenue-agency/services/tax/businesses/topics/gst-hst-businesses/"
                                    "complete-file-return.html";
constexpr const char* kDeceasedPath = "/en/revenue-agency/services/tax/individuals/life-events/"
                                      "doing-taxes-someone-died.html";
constexpr const char* kFinalReturnPath = "/en/revenue-agency/services/tax/individuals/life-events/"
                                         "doing-taxes-someone-died/final-return.html";

// The table's own wording, used when a form's field was written; formNotes puts kSlipProvinceNote
// in its place for a slip.
constexpr const char* kProvinceNote =
    "We have detected the current province of residence is different from that of the preceding tax year. To "
    "ensure you are correctly including unused amounts in calculating the claim for provincial tuition and "
    "education amounts, please refer to the note at the bottom of the provincial schedule 11 for the current "
    "province of residence.";
// The same note when a slip of the page carried the amount.
constexpr const char* kSlipProvinceNote =
    "The current province of residence (form ID) is different from that of the preceding tax year (form CARRY). "
    "To ensure you are correctly including unused amounts in calculating the claim for provincial tuition and "
    "education amounts, please refer to the note at the bottom of the provincial schedule 11 for the current "
    "province of residence.";

const Note kFormNotes[] = {
    {"CARRY", Fields::Named, {"provincialTuition1"}, When::ProvinceChanged, nullptr, kProvinceNote},
    {"CARRY", Fields::Named, {"gsthstReturn"}, When::NonEmpty, nullptr, nullptr, Page::GstHst},
    {"LOSS", Fields::Prefix, {"capital_amount"}, When::NonZero, nullptr,
     "CRA capital loss data is not exhaustive. Manual adjustment may be required."},
    {"T657", Fields::Named, {"line15", "line16", "line17", "line18", "line19", "line20", "line21", "line22_1"},
     When::NonZero, nullptr, "CRA capital gain data is not exhaustive. Manual adjustment may be required."},
};

// The T4 fishing and business boxes share their advice.
#define LEDGER_FISHING "Use form T2121 to calculate your net fishing income."
// A macro rather than a constant, since only literals can be joined to "Box 81: " at compile time
// to give one const char* for the row.
#define LEDGER_BUSINESS                                                                                          \
  "Use form T2125 to calculate your net business income. Also, select the same Employer ID on this T4 and " \
  "corresponding T2125."

// An IsText row needs the code spelled just as the import delivers it: T4A's "028" is not raised
// by "28", and the T5 row wants the whole string "17-104".
const Note kSlipNotes[] = {
    {"T3", Fields::OtherInfo, {}, When::IsText, "24",
     "Box 24: Please also use form T2125 to add the foreign business income to your tax return. Enter following "
     "info on T2125.\n 1. Business name - your name\n 2. Fiscal period - January 1st to December 31st\n 3. "
     "Industry code - 526912\n 4. Only enter on line 8000 of T2125 the amount from box 24 of T3 and don't enter "
     "other lines on T2125."},
    {"T3", Fields::OtherInfo, {}, When::IsText, "35",
     "Box 35: You may be able to exclude up to $10,000 from income. The total tax-free amount for all years "
     "cannot be more than $10,000.\nEnter death benefits exceed the tax-free amount."},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "78", "Box 78: " LEDGER_FISHING},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "79", "Box 79: " LEDGER_FISHING},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "80", "Box 80: " LEDGER_FISHING},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "81", "Box 81: " LEDGER_BUSINESS},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "82", "Box 82: " LEDGER_BUSINESS},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "83", "Box 83: " LEDGER_BUSINESS},
    {"T4", Fields::OtherInfo, {}, When::IsNumber, "85",
     "Box 85: Use form MEDICAL to enter premiums for private health services plans."},
    {"T4A", Fields::Named, {"box020"}, When::NonZero, nullptr,
     "Box 020: You need to use form T2125 to calculate your net commission income."},
    {"T4A", Fields::Named, {"box048"}, When::NonZero, nullptr,
     "Box 048: You need to use form T2125 to calculate your net business/commission income."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "028",
     "Box 028: If the amount of box 028 has been claimed on a line of T1 other than 13000, check the flag below."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "030",
     "Box 030: Do not enter box 030 if it was for goods or services you consumed and for which you cannot deduct "
     "the cost when you calculate your income."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "104",
     "Box 104: Subtract your expenses from the grant you received and enter the net amount in box 104."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "105",
     "Box 105: If you received the amount in box 105 (other than an artist's project grant) for a program for "
     "which you can claim the education amount for this tax year, you can claim some deduction for the income.\n"
     "To claim the deduction, check box Education Amount Eligible."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "106",
     "Box 106: You may be able to exclude up to $10,000 from income. The total tax-free amount for all years "
     "cannot be more than $10,000.\nEnter in box 106 death benefits exceed the tax-free amount."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "107",
     "Box 107: Enter in box 107 the amount you received, minus contributions you made to the plan after 1967, if "
     "you did not use them on a previous year's return."},
    {"T4A", Fields::CodeRows, {}, When::IsText, "135",
     "Box 135: Please add form MEDICAL to enter the medical expenses."},
    {"T4A(P)", Fields::Named, {"box18"}, When::NonZero, nullptr, nullptr, Page::DeathBenefit},
    {"T4RSP", Fields::Named, {"box24_yes"}, When::NonEmpty, nullptr,
     "Box 24: Your spouse or common-law partner may have to include in income part or all of the amounts in "
     "boxes 20, 22, or 26.\nUse form T2205 to calculate the income."},
    {"T4RSP", Fields::Named, {"box34"}, When::NonEmpty, nullptr,
     "Box 34: The amount reported on the deceased annuitant's final return may be reduced.\nFor more "
     "information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for Retirement."},
    {"T4RIF", Fields::Named, {"box18"}, When::NonZero, nullptr,
     "Box 18: This is the fair market value of all the property held by the RRIF at the time of the annuitant's "
     "death.\nFor more information on how to report this amount, see Guide T4040, RRSPs and Other Registered "
     "Plans for Retirement."},
    {"T4RIF", Fields::Named, {"box26"}, When::NonEmpty, nullptr,
     "Box 26: Your spouse or common-law partner may have to include in income part or all of the amounts in "
     "boxes 20 or 24.\nUse form T2205 to calculate the income."},
    {"T5", Fields::Named, {"add_box1_num", "add_box2_num", "add_box3_num"}, When::IsText, "17-104",
     "Box 17: If royalties are from a work or invention of yours with no associated expenses, enter the amount on "
     "line line10400 of your return.\nEnter on line 13500 your royalties that have expenses associated with them. "
     "You need to use form T2125 to claim your royalties that have expenses associated with them.\nEnter on line "
     "12100 all other royalties."},
};
#undef LEDGER_FISHING
#undef LEDGER_BUSINESS

// The number is formatted without a leading zero, so "add_box1_num" and "add_box12_num" match,
// while "add_box01_num" and "add_box13_num" do not.
bool isCodeRow(std::string_view field) {
  for (int n = 1; n <= 12; ++n)
    if (field == format("add_box%d_num", n)) return true;
  return false;
}

bool fieldMatches(const Note& n, std::string_view field) {
  switch (n.fields) {
    case Fields::Named:
      for (const char* name : n.names)
        if (field == name) return true;
      return false;
    case Fields::Prefix: return field.starts_with(*n.names.begin());
    // Looks at the two ends only, so it is wider than CodeRows: "add_box13_num" passes here, and
    // "add_box1_amount" does not.
    case Fields::OtherInfo: return field.starts_with("add") && field.ends_with("num");
    case Fields::CodeRows: return isCodeRow(field);
  }
  return false;
}

bool nonZero(const std::string& value) { return leadingNumber(value) != 0; }

bool holds(const Note& n, const std::string& value) {
  switch (n.when) {
    case When::NonZero: return nonZero(value);
    // A "0" counts as filled in here, while NonZero turns it down.
    case When::NonEmpty: return !value.empty();
    case When::IsText: return value == n.equals;
    // The isNumeric test comes first so that text which is no number cannot match through whatever
    // leadingNumber makes of it.
    case When::IsNumber: return isNumeric(value) && leadingNumber(value) == leadingNumber(n.equals);
    case When::ProvinceChanged: {
      if (!nonZero(value)) return false;
      // Both provinces are read from the return at this moment, not from the page. A prior
      // province that the same import writes after the tuition amount is therefore not yet seen by
      // this comparison.
      const std::string now = getFieldValue("dec31_province", "ID").text();
      const std::string before = getFieldValue("dec31_province_prior", "CARRY").text();
      // An unknown province on either side is not taken as a move, so no note is raised until both
      // are filled in.
      return !now.empty() && !before.empty() && now != before;
    }
  }
  return false;
}

// Page notes are put together at each call because their addresses depend on a setting, which the
// constant tables cannot hold.
std::string textOf(const Note& n) {
  switch (n.page) {
    case Page::GstHst:
      return "Outstanding GST/HST returns:\nAll future refunds will be held until all outstanding returns have been "
             "filed. This may include, but is not limited to any outstanding GST/HST returns.\nFor information on "
             "how to file your business GST/HST returns, visit " +
             publicPageAddress(kGstHstPath) + ".";
    case Page::DeathBenefit:
      return "Box 18: Note: A T4A(P) slip with an amount in box 18 - Death Benefits and the individual is deceased, "
             "this income should not be claimed on the deceased taxpayer's T1 final return, but on either a T3 "
             "Estate return or the beneficiary\u2019s T1 return.\nFor further information, please visit Preparing "
             "Returns for Deceased Persons (" +
             publicPageAddress(kDeceasedPath) + ") or how to prepare a final return (" +
             publicPageAddress(kFinalReturnPath) + ").";
    case Page::None: break;
  }
  return n.text;
}

// The whole text so far, which both the once-only test in formNotes and the append in appendAFRMsg
// rely on.
std::string afrMsg(const std::string& form, int copy) {
  return getFieldValue("AFRMsg", form, std::to_string(copy)).text();
}

// The form notes of copy 0; `fromSlip` words the province note as for a
// slip and leaves out the GST/HST note.
void formNotes(const std::string& form, const std::string& field, const std::string& value, bool fromSlip) {
  // These forms have several fields that lead to the same advice: with line15 and line16 of T657
  // both non-zero, the first write adds the note and the second finds "AFRMsg" filled and adds
  // nothing. The test is for any text at all, not for this note.
  const bool once = form == "LOSS" || form == "T657";
  for (const Note& n : kFormNotes) {
    if (form != n.form || !fieldMatches(n, field) || !holds(n, value)) continue;
    if (fromSlip && n.page == Page::GstHst) continue;
    if (once && !afrMsg(form, 0).empty()) continue;
    // Copy 0 is fixed here, whichever slip copy the caller was working on.
    appendAFRMsg(fromSlip && n.when == When::ProvinceChanged ? kSlipProvinceNote : textOf(n), form, 0);
  }
}

}  // namespace

// The engine's `ui` is tested before ui() is called, so without a user interface the host counts
// as unset and the bare path is returned. The setting should hold a host name alone: the scheme is
// put before it and the path brings its own slash.
std::string publicPageAddress(const char* path) {
  const std::string host = engine().ui ? ui().setting(kPublicHostSetting, "") : std::string();
  return host.empty() ? std::string(path) : "https://" + host + path;
}

void appendAFRMsg(const std::string& note, const std::string& form, int copy) {
  // The notes are the import's own field, never typed: stored as written,
  // line breaks and all, as a change of the copy.
  const std::string index = std::to_string(copy);
  // A form copy without an "AFRMsg" field gets no note, silently. The field is rewritten whole,
  // old text first, so notes "A" and "B" leave "A", a blank line, "B" and a blank line.
  if (findField("AFRMsg", form, index)) setFieldValue(afrMsg(form, copy) + note + "\n\n", "AFRMsg", form, index);
}

// `value` is what the page assigned, not what the field holds afterwards: for a part "key+25" on a
// field holding 100, the rows test 25 and not 125. The import calls this only after the entry was
// accepted.
void formFieldNotes(const std::string& form, const std::string& field, const std::string& value) {
  formNotes(form, field, value, false);
}

void slipFieldNotes(const std::string& slip, const std::string& field, const std::string& value, int copy) {
  // The scan does not stop at the first hit, so several rows may add notes for one write, in table
  // order.
  for (const Note& n : kSlipNotes)
    if (slip == n.form && fieldMatches(n, field) && holds(n, value)) appendAFRMsg(textOf(n), slip, copy);
  // These three have their rows in kFormNotes; `true` selects the slip wording of the province
  // note and drops the GST/HST one.
  if (slip == "CARRY" || slip == "LOSS" || slip == "T657") formNotes(slip, field, value, true);
}

}  // namespace ledger::taxdata
