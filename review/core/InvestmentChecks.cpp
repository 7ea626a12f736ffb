// Investment income, capital property and minimum tax.
#include <string>

#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Line 68100 is worked out from the slips; the row leads to the box where
// the filer enters the other property income instead.
bool EPST936() {
  if (amount("T1", "line13000") != 0 && (amount("T936", "line68110") == 0 || amount("T936", "line68100") == 0))
    add_review_list("You entered line 13000, other income. If the income includes a recovery of exploration and "
                    "development expenses (Field 68110 of Form T936) or other property income (Field 68100 of form "
                    "T936), form T936 should be completed.",
                    kReview, amount("T936", "line68110") == 0 ? "line68110" : "line68100_1", "T936");
  // True comes back whether or not a row was added, here and in the other checks of this table.
  // What a check finds leaves it only through add_review_list.
  return true;
}

bool EPST691() {
  // The two helpers test opposite things: t1 is true when the line has an amount, t691 when the
  // field is zero. So t1(x) && t691(y) reads as claimed on T1 but absent from T691.
  const auto t1 = [](const char* line) { return amount("T1", line) != 0; };
  const auto t691 = [](const char* line) { return amount("T691", line) == 0; };
  const bool deductions = t1("line22100") || t1("line23200");
  if (t1("line12200") && t691("line67840"))
    add_review_list("You entered line 12200, limited partnership income.\nConfirm that you have no claim on tax "
                    "shelters, limited partnerships, and non-active partners (Field 67840 on form T691).",
                    kReview, "line67840", "T691");
  if (deductions && t691("line67820"))
    add_review_list("You entered line 22100, carrying charges and interest expenses, or line 23200, other "
                    "deductions.\nConfirm that you have no CCA and carrying charges claimed on certified film property "
                    "acquired before March 1996 (Field 67820 on form T691).",
                    kReview, "line67820", "T691");
  if (deductions && t691("line67840"))
    add_review_list("You entered line 22100, carrying charges and interest expenses, or line 23200, other "
                    "deductions.\nConfirm that you have no claim on tax shelters, limited partnerships, and non-active "
                    "partners (Field 67840 on form T691).",
                    kReview, "line67840", "T691");
  if ((t1("line12599") || t1("line12600")) && t691("line67830"))
    add_review_list("You claimed line 12600, rental income.\nConfirm that you have no capital cost allowance (CCA) "
                    "and carrying charges on rental and leasing property that create or increase a loss (Field 67830 "
                    "on form T691).",
                    kReview, "line67830", "T691");
  if (deductions && t691("line67860"))
    add_review_list("You entered line 22100 (carrying charges and interest expenses) or line 23200 (other "
                    "deductions).\nConfirm that you have no net resource property/flow-through shares expenditures, "
                    "depletion allowances and carrying charges (Field 67860 on form T691).",
                    kReview, "line67860", "T691");
  if (t1("line22400") && (t691("line15") || t691("line16") || t691("line17")))
    add_review_list("You entered line 22400 (exploration and development expenses).\nPlease check the calculation of "
                    "net resource property/flow-through shares expenditures, depletion allowances and carrying charges "
                    "(Field 67860 on form T691).",
                    kReview, "line15", "T691");
  if (t1("line24900") && t691("line67918"))
    add_review_list("You entered line 24900 (Security options deductions).\nConfirm that you have no specified "
                    "deductions included on line 24900 (Line 67918 on form T691).",
                    kReview, "line67918", "T691");
  if (!t1("line25200")) return true;
  // form and field say which entry must not be blank and where the row leads; line and what only
  // supply words for the message.
  struct Entry {
    const char *form, *field, *line, *what;
  };
  static const Entry kEntries[] = {
      {"T1WS", "carrying_charge11", "67820", "Enter the carry charge fields in part III of T1WS."},
      {"APPENDIX", "line23200_2", "67820",
       "Enter capital cost allowance (CCA) on certified films property for line 23200 of APPENDIX."},
      {"T691", "line3", "67820", "Enter line 3 of T691."},
      {"T691", "line5", "67830", "Enter line 5 of T691."},
      {"T691", "line6", "67830", "Enter line 6 of T691."},
      {"T691", "line8", "67840", "Enter line 8 of T691."},
      {"T691", "line9", "67840", "Enter line 9 of T691."},
      {"T691", "line10", "67840", "Enter line 10 of T691."},
      {"T1WS", "carrying_charge12", "67860", "Enter the carry charge fields in part III of T1WS."},
      {"T691", "line15", "67860", "Enter line 15 of T691."},
      {"T691", "line16", "67860", "Enter line 16 of T691."},
      {"T691", "line17", "67860", "Enter line 17 of T691."},
  };
  // Blank and zero differ here. The message allows 0 as an answer, so the test is on the shown
  // text; comparing the amount with 0 would turn that answer down.
  for (const Entry& e : kEntries)
    if (shown(e.form, e.field).empty())
      add_review_list(std::string("You have non-capital loss for the year available for other years on line 25200 of "
                                  "form T1.\nFor line ") +
                          e.line + " of T691: " + e.what + " (Enter 0 if the amount is zero.)",
                      kError, e.field, e.form);
  return true;
}

bool EPST1212() {
  if (amount("T1212", "line65210") != 0 && amount("S3", "line13199") == 0 && amount("S3", "line13200") == 0)
    add_review_list("You cannot make a claim at line 65210 on form T1212 without a value at line 13200 on Schedule 3.",
                    kError, "line65210", "T1212");
  return true;
}

bool EPST1206() {
  if (amount("T1206", "line68340") > amount("T1206", "line68330"))
    add_review_list("Line 68340 on form T1206 can't be greater than line 68330.", kError, "line68340", "T1206");
  if (amount("T1206", "line68340") > amount("T1WS", "line12010"))
    add_review_list("Line 68340 on form T1206 can't be greater than line 12010 on form S4.", kError, "line68340",
                    "T1206");
  if (amount("T1206", "line68330") > amount("T1WS", "line12000"))
    add_review_list("Line 68330 on form T1206 can't be greater than line 12000 on form S4.", kError, "line68330",
                    "T1206");
  return true;
}

bool EPST2017() {
  const auto a = [](const char* line) { return amount("T2017", line); };
  const double s3_11000 = amount("S3", "line11000"), s3_10700 = amount("S3", "line10700");
  if (a("line66840") > a("line66815"))
    add_review_list("Line 66840 cannot be greater than line 66815 (form T2017).", kError, "line66840", "T2017");
  if (a("line66844") > a("line66843") && s3_11000 == 0)
    add_review_list("An entry at field 66844 greater than field 66843 (form T2017) cannot be accepted when there is no "
                    "entry at field 11000 of Schedule 3.",
                    kError, "line66844", "T2017");
  if (a("line66850") > a("line66883") && s3_10700 == 0)
    add_review_list("An entry at field 66850 greater than field 66883 (form T2017) cannot be accepted when there is no "
                    "entry at field 10700 of Schedule 3.",
                    kError, "line66850", "T2017");
  if (a("line66848") > a("line66840"))
    add_review_list("Field 66848 cannot be greater than field 66840 (form T2017).", kError, "line66848", "T2017");
  if (a("line66848") != 0 && text("T2017", "lastYear_line66848").empty())
    add_review_list("Line 66848 can't be claimed unless there was an entry in field 66848 on your return for the first "
                    "previous tax year (form T2017).",
                    kError, "lastYear_line66848", "T2017");
  if (a("line66905") > a("line66850"))
    add_review_list("Field 66905 cannot be greater than field 66850 (form T2017).", kError, "line66905", "T2017");
  // The row leads to the missing 66815, not to the 66848 that was entered. For a positive 66848 it
  // does not come alone: with 66815 at zero, a positive 66840 breaks the 66815 limit above, and a
  // 66840 of zero is less than 66848.
  if (a("line66848") != 0 && a("line66815") == 0)
    add_review_list("An entry in field 66848 requires an entry of fields 66815 (form T2017).", kError, "line66815",
                    "T2017");
  if (a("line66905") != 0 && a("line66883") == 0)
    add_review_list("An entry in field 66905 requires an entry of fields 66883 (form T2017).", kError, "line66883",
                    "T2017");
  if (a("line66843") != 0 && a("line66844") > a("line66843") && s3_11000 != 0 && a("line66848") == 0)
    add_review_list("An entry at field 66844 greater than field 66843, with an entry at field 11000 requires an entry at "
                    "field 66848 (form T2017).",
                    kError, "line66848", "T2017");
  if (a("line66883") != 0 && a("line66850") > a("line66883") && s3_10700 != 0 && a("line66905") == 0)
    add_review_list("An entry at field 66850 greater than field 66883, with an entry at field 10700 requires an entry at "
                    "field 66905.",
                    kError, "line66905", "T2017");
  return true;
}

// The address and lines 9954 to 9956 of every copy of a principal residence
// form; a postal code of the wrong length ends the check.
bool principalResidence(const char* form) {
  if (!inUse(form)) return true;
  for (int c = 0; c < copies(form); ++c) {
    const int n = c + 1;
    const std::string country = copyText(form, c, "country1");
    const std::string postal = copyText(form, c, "postal_code1");
    if (country == "CAN") {
      // The length has to be settled before the loop below indexes positions 0 to 5. A blank code
      // has length 0 and fails here too, as does A1B 2C3, which has seven characters with its
      // space.
      if (postal.size() != 6) {
        add_review_list("Postal Code must be six characters.", kError, "postal_code1", form, n);
        return true;
      }
      // Letters belong at even positions and digits at odd ones, so A1B2C3 passes. A row is added
      // per wrong character: 123456 fails at positions 0, 2 and 4 and gives three.
      for (std::size_t i = 0; i < 6; ++i) {
        const char ch = postal[i];
        const bool ok = i % 2 == 0 ? ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) : (ch >= '0' && ch <= '9');
        if (!ok) add_review_list("The format of Postal Code must be ANANAN.", kError, "postal_code1", form, n);
      }
    } else if (country == "USA") {
      if (postal.size() != 10) {
        add_review_list("Zip Code must be ten characters.", kError, "postal_code1", form, n);
        return true;
      }
      // Position 5 must be the hyphen and the rest digits, as in 12345-6789. With a space in its
      // place the length is still ten, and only position 5 fails.
      for (std::size_t i = 0; i < 10; ++i) {
        const char ch = postal[i];
        const bool ok = i == 5 ? ch == '-' : (ch >= '0' && ch <= '9');
        if (!ok) add_review_list("The format of Postal Code must be 99999-9999.", kError, "postal_code1", form, n);
      }
    }
    // Reached for other countries too, whose postal codes are not tested. An entered 0 counts as
    // missing, because the amount is what is compared. line + 4 skips the word "line", so line9954
    // prints as 9954.
    for (const char* line : {"line9954", "line9955", "line9956"})
      if (copyAmount(form, c, line) == 0)
        add_review_list(std::string("Please enter line ") + (line + 4) + " on form " + form + ".", kError, line, form, n);
  }
  return true;
}

bool EPST2091_IND_() { return principalResidence("T2091(IND)"); }
bool EPST1255() { return principalResidence("T1255"); }

constexpr ReviewCheck kChecks[] = {
    {"EPST936", &EPST936},   {"EPST691", &EPST691},   {"EPST1212", &EPST1212},
    {"EPST1206", &EPST1206}, {"EPST2017", &EPST2017}, {"EPST2091_IND_", &EPST2091_IND_},
    {"EPST1255", &EPST1255},
};

}  // namespace

// The span does not copy the table; it refers to kChecks, which has static storage and so stays
// valid after the return.
std::span<const ReviewCheck> investmentChecks() { return kChecks; }

}  // namespace ledger::review
