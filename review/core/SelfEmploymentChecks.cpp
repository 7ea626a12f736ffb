// Self-employment income: the T1 lines, every business, farming and fishing
// statement, the T4 and T4A slips, T5013 box 108 and T936 line 68080.
#include <cmath>
#include <string>

#include "engine/model/Engine.h"
#include "forms/common/IndustryCodes.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// What a line of self-employment income on T1 asks for.
void selfEmployField(const std::string& line) {
  // `line` is the bare number for the messages, such as "13500". The missing province is an error;
  // the four questions after it are reviews. They do not depend on the line, so a return with both
  // 13500 and 13700 is asked them for each.
  if (text("ID", "self_employ_province").empty())
    add_review_list("You claimed self-employment income on line " + line +
                        " but did not enter the province or territory of self-employment on form ID.",
                    kError, "self_employ_province", "ID");
  if (amount("APPENDIX", "line55070") == 0)
    add_review_list("You entered field " + line +
                        " as self-employment income.\nPlease check if you should enter field 55070, Self-employment "
                        "income that is not earned-income for calculating RRSP deduction limit, on form APPENDIX.",
                    kReview, "line55070", "APPENDIX");
  if (amount("APPENDIX", "line53450") == 0)
    add_review_list("You entered field " + line +
                        " as self-employment income.\nPlease check if you should enter field 53450, Income with tax "
                        "withheld, on form APPENDIX.",
                    kReview, "line53450", "APPENDIX");
  if (amount("T936", "line68080") == 0)
    add_review_list("You entered field " + line +
                        " as self-employment income.\nPlease check if you should enter field 68080, other investment "
                        "expenses, on form T936.",
                    kReview, "line68080", "T936");
  if (amount("T936", "line68100") == 0)
    add_review_list("You entered field " + line +
                        " as self-employment income.\nPlease check if you should enter field 68100, other property "
                        "income, on form T936.",
                    kReview, "line68100_1", "T936");
}

// Stops at the first field that is not 0, so a negative amount counts too. The copy index `c`
// starts at 0, as in the other helpers here.
bool anyOf(const char* form, int c, std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (copyAmount(form, c, f) != 0) return true;
  return false;
}

// Looks at the text and not the amount, so a text of "0" counts as filled.
bool filled(const char* form, int c, const std::string& field) { return !copyText(form, c, field).empty(); }

// The four lines that may be used only with the cash method. The tests for T2042, T1163 and T1164
// use them directly, and harmonized takes them as one of its signs.
bool programLines(const char* form, int c) { return anyOf(form, c, {"line9937", "line9938", "line9941", "line9942"}); }

void partners(const char* form, int c) {
  // Findings carry the copy number counted from 1, while the reads count from 0.
  const int n = c + 1;
  const std::string name = form;
  // Shares are fractions, with 1 standing for 100%; the filer's own share is added to those of up
  // to eight partners.
  double shares = copyAmount(form, c, "your_share");
  for (int i = 1; i <= 8; ++i) shares += copyAmount(form, c, "partner" + std::to_string(i) + "_share");
  // Adding 1 before comparing drops the last bit of rounding: 0.7 + 0.2 + 0.1 gives
  // 0.9999999999999999 in doubles, yet plus 1 it is exactly 2. Shares of 0.5 and 0.25 give 1.75
  // and are listed. A sum of 0 means no partnership shares were entered and is passed over.
  if (shares != 0 && shares + 1 != 2)
    add_review_list("The sum of the percentage share fields for all fields under the Partnership Information area must "
                    "be 100% (form " + name + ").",
                    kError, "your_share", form, n);
}

void farmstead(const char* form, int c) {
  const int n = c + 1;
  const std::string name = form;
  const std::string home = copyText(form, c, "province_of_main_farmstead");
  // A blank province is not listed, and choosing MJ on form ID settles the difference.
  if (!home.empty() && home != province() && text("ID", "self_employ_province") != "MJ")
    add_review_list("The province of main farmstead on form " + name +
                        " differs from the province of residence.\nSelect Multiple Jurisdiction for Province of "
                        "self-employment on form ID.",
                    kError, "province_of_main_farmstead", form, n);
  // Once a cycle was completed the disaster question must stay blank, so either answer is listed.
  // The finding leads to disaster_yes in both cases.
  if (filled(form, c, "cycle_once_yes") && (filled(form, c, "disaster_yes") || filled(form, c, "disaster_no")))
    add_review_list("You have completed a production cycle on at least one of the commodities you produced (form " +
                        name +
                        ").\nThe question \"were you unable to complete a production cycle due to disaster "
                        "circumstances\" does not apply.",
                    kError, "disaster_yes", form, n);
  const std::string mine = copyText(form, c, "your_PIN");
  const std::string duplicate = "Duplicate partner PIN is found (form " + name + ").";
  for (int i = 1; i <= 8; ++i) {
    const std::string field = "partner" + std::to_string(i) + "_PIN";
    const std::string pin = copyText(form, c, field);
    // The filer's own PIN must be filled before it is compared, or two blanks would count as a
    // duplicate.
    if (!mine.empty() && mine == pin) add_review_list(duplicate, kError, "your_PIN", form, n);
    // An empty partner slot must be skipped for the same reason: it would match each empty slot
    // after it.
    if (pin.empty()) continue;
    // Looks only at later partners, so each pair is compared once. The same PIN on partners 2 and
    // 5 gives one finding, at partner2_PIN; on three partners it gives three, one for each pair.
    for (int j = i + 1; j <= 8; ++j)
      if (copyText(form, c, "partner" + std::to_string(j) + "_PIN") == pin)
        add_review_list(duplicate, kError, field, form, n);
  }
}

// Checks T1273 and T1274 in two steps: duplicate contract numbers, then whether anything on the
// copy calls for the cash method.
void harmonized(const char* form, int c) {
  const int n = c + 1;
  const std::string name = form;
  for (int i = 1; i <= 6; ++i) {
    const std::string field = "contract_number" + std::to_string(i);
    const std::string number = copyText(form, c, field);
    // Blanks are skipped so that unused slots do not match each other; as with the partners' PINs,
    // each pair is compared once and the finding leads to the earlier slot.
    if (number.empty()) continue;
    for (int j = i + 1; j <= 6; ++j)
      if (copyText(form, c, "contract_number" + std::to_string(j)) == number)
        add_review_list("Duplicate contract or identification number is found (form " + name + ").", kError, field,
                        form, n);
  }
  // Collects the signs that call for the cash method. One is enough, so the loops below end as
  // soon as the flag is true.
  bool supplementary = programLines(form, c) || copyAmount(form, c, "section11_ending_receivable1") != 0;
  for (int row = 1; row <= 15 && !supplementary; ++row)
    supplementary = copyAmount(form, c, "section7_endofyear_price" + std::to_string(row)) != 0 ||
                    copyAmount(form, c, "section8_endofyear_price" + std::to_string(row)) != 0;
  // Row 1 of section 11 is judged by its ending receivable, tested above, and not by its code. A
  // code alone in that row therefore does not call for the cash method, while a code in row 2
  // does.
  for (int row = 1; row <= 8 && !supplementary; ++row)
    supplementary = filled(form, c, "section10_code" + std::to_string(row)) ||
                    filled(form, c, "section12_code" + std::to_string(row)) ||
                    (row > 1 && filled(form, c, "section11_code" + std::to_string(row)));
  // A blank method is not "2" either, so it is listed as well.
  if (supplementary && copyText(form, c, "method_of_accounting") != "2")
    add_review_list("Accounting method must = 2 (cash method) if:\n. there are entries at column End of Year Price in "
                    "Section 7 and/or Section 8, or\n. there are entries in Section 10 (Purchase Inputs), Section 11 "
                    "(Deferred Income and Receivables) and/or Section 12 (Accounts Payable), or\n. there are entries "
                    "at fields 9937, 9938, 9941 or 9942 (form " + name + ").",
                    kError, "method_of_accounting", form, n);
}

// Goes from the T1 lines to the statements behind them. For each copy of six forms it tests the
// postal code and the accounting method, then hands the partnership forms to the helpers above.
// All findings are listed in one run, since it always answers yes.
bool EPSSelfEmploy() {
  // Each row holds two T1 fields and the number used in the messages.
  static const char* const kLines[][3] = {{"line13499", "line13500", "13500"}, {"line13699", "line13700", "13700"},
                                          {"line13899", "line13900", "13900"}, {"line14099", "line14100", "14100"},
                                          {"line14299", "line14300", "14300"}};
  // Either field is enough, and a loss counts because the test is for not 0. A row with both
  // fields filled still asks only once.
  for (const auto& l : kLines)
    if (amount("T1", l[0]) != 0 || amount("T1", l[1]) != 0) selfEmployField(l[2]);

  const std::string home = text("ID", "dec31_province");
  const bool mj = text("ID", "self_employ_province") == "MJ";
  for (const char* form : {"T2125", "T2042", "T1163", "T1164", "T1273", "T1274"}) {
    const std::string name = form;
    for (int c = 0; c < copies(form); ++c) {
      const int n = c + 1;
      const std::string postal = copyText(form, c, "postal_code");
      // Runs only for a copy whose netfile is "1", with a postal code and a two-letter home
      // province, and not for MJ. A code starting with M5V, which is in Ontario, is listed when
      // the home province is BC.
      if (copyText(form, c, "netfile") == "1" && !postal.empty() && home.size() == 2 && !mj &&
          provinceOfPostalCode(postal.substr(0, 3)) != home)
        add_review_list("The first 3 characters of the postal code entered on form " + name +
                            " for the location of the self-employed business must agree with the province or "
                            "territory of residence " + home +
                            " on form ID.\nOtherwise, select Multiple Jurisdiction for Province of self-employment on "
                            "form ID.",
                        kError, "postal_code", form, n);
      const std::string cash = "Accounting method must = 2 (cash method) if there are entries at fields 9937, 9938, 9941 "
                               "or 9942 (form " + name + ").";
      // T2042 records the cash method as a tick box, while T1163 and T1164 hold the code "2";
      // hence two tests with one message. T1273 and T1274 get their wider test in harmonized.
      if (name == "T2042" && programLines(form, c) && !filled(form, c, "accounting_method_cash"))
        add_review_list(cash, kError, "accounting_method_cash", "T2042", n);
      if ((name == "T1163" || name == "T1164") && programLines(form, c) &&
          copyText(form, c, "method_of_accounting") != "2")
        add_review_list(cash, kError, "method_of_accounting", form, n);
      // Leaves the four program forms T1163, T1164, T1273 and T1274, which hold the partners'
      // share fields read there.
      if (name != "T2125" && name != "T2042") partners(form, c);
      // Only these two of the six forms are checked for the main farmstead, the production cycle
      // and duplicate PINs.
      if (name == "T1163" || name == "T1273") farmstead(form, c);
      if (name == "T1273" && filled(form, c, "combined_operation_no"))
        for (int i = 1; i <= 4; ++i) {
          // With "no" to a combined operation the boxes add1 to add4 must stay blank; each filled
          // one gets its own finding.
          const std::string box = "add" + std::to_string(i);
          if (filled(form, c, box))
            add_review_list("You selected that this operation should not be combined with another operation for this "
                            "Program year on form " + name + ".\nYou can't add a PIN.",
                            kError, box, "T1273", n);
        }
      if (name == "T1273" || name == "T1274") harmonized(form, c);
    }
  }
  return true;
}

bool EPS6808() {
  // An amount on any one of the three T1 lines is enough to satisfy the check.
  if (amount("T936", "line68080") != 0 && amount("T1", "line14100") == 0 && amount("T1", "line14300") == 0 &&
      amount("T1", "line23200") == 0)
    add_review_list("You entered field 68080, other investment expenses, on form T936.\nYou didn't enter line 14100, "
                    "14300 and 23200 on form T1.",
                    kError, "line68080", "T936");
  return true;
}

// Whether the partnership or rental income of the return comes from a
// partnership: line 12200, or rental income beside a partnership's slip or
// a rental statement of a partnership. A rental the filer owns directly
// has no limited partnership loss to confirm.
bool partnershipIncome() {
  if (amount("T1", "line12200") != 0) return true;
  // From here on only rental income is left, which must be shown to come from a partnership.
  if (amount("T1", "line12600") == 0) return false;
  if (inUse("T5013")) return true;
  // One rental statement with a partnership number is enough; with none, the rental counts as the
  // filer's own.
  for (int c = 0; c < copies("T776"); ++c)
    if (!copyText("T776", c, "partnership_id_number").empty()) return true;
  return false;
}

bool EPSF5354() {
  // Wider than partnershipIncome(), since a rental the filer owns directly counts here. Such a
  // return is not asked to confirm a missing loss, and its rental income also satisfies the second
  // test.
  const bool income = amount("T1", "line12200") != 0 || amount("T1", "line12600") != 0;
  // Added up over every T5013 copy. The two findings need a loss of 0 and a loss other than 0, so
  // they are never listed together.
  const double loss = sum("T5013", "box108");
  if (partnershipIncome() && loss == 0 && !ticked("APPENDIX", "limitPartnerLoss"))
    add_review_list("You entered line 12200, net partnership income, or line 12600, net rental income.\nTick box for "
                    "line 53540 on form APPENDIX to confirm that you have no Limited Partnership Loss Available for "
                    "Carryforward (Box 108 of form T5013).",
                    kError, "limitPartnerLoss", "APPENDIX");
  if (!income && loss != 0)
    add_review_list("You entered Limited Partnership Loss Available for Carryforward (Box 108 of form T5013).\nEnter "
                    "line 12200, net partnership income, or line 12600, net rental income.",
                    kError, "add_box1_num", "T5013");
  return true;
}

// Matches the amounts in each part of T2125 with the tick box of that part. Each question has its
// own loop, so the findings come grouped by question and not by copy.
bool EPST2125() {
  if (!inUse("T2125")) return true;
  const int n = copies("T2125");
  // Turns the index into the copy number the user sees: c = 0 gives "T2125 (1)".
  const auto label = [](int c) { return "T2125 (" + std::to_string(c + 1) + ")"; };
  // Asked only when the copy is marked for filing and has part1 ticked; a copy with only part2 is
  // not asked here.
  for (int c = 0; c < n; ++c)
    if (filled("T2125", c, "netfile") && filled("T2125", c, "part1") && !filled("T2125", c, "line_in_T1"))
      add_review_list("Designate on form " + label(c) + " to which line of form T1 the result of the form is added.",
                      kError, "line_in_T1", "T2125", c + 1);
  for (int c = 0; c < n; ++c)
    if (anyOf("T2125", c, {"line_A", "part1_line_i", "part1_line_ii"}) && !filled("T2125", c, "part1"))
      add_review_list("Tick box in part 3A of form " + label(c) + " if you have business income.", kError, "part1",
                      "T2125", c + 1);
  for (int c = 0; c < n; ++c)
    if (anyOf("T2125", c, {"line_D", "part2_line_i", "part2_line_ii", "part2_line_iii"}) && !filled("T2125", c, "part2"))
      add_review_list("Tick box in part 3B of form " + label(c) + " if you have professional income.", kError, "part2",
                      "T2125", c + 1);
  for (int c = 0; c < n; ++c)
    if (copyAmount("T2125", c, "line9946") != 0 && !filled("T2125", c, "part1") && !filled("T2125", c, "part2"))
      add_review_list("Tick box in part 3A of form " + label(c) + " if you have business income;\nTick box in part 3B of "
                      "form " + label(c) + " if you have professional income.",
                      kError, "part1", "T2125", c + 1);
  return true;
}

// Some copy of `form` is filed / has this employer.
bool anyFiled(const char* form) {
  for (int c = 0; c < copies(form); ++c)
    if (filled(form, c, "netfile")) return true;
  return false;
}

// An empty id would match a copy that has none, so slipStatement deals with the empty case before
// it calls this.
bool employerOn(const char* form, const std::string& id) {
  for (int c = 0; c < copies(form); ++c)
    if (copyText(form, c, "employer_id") == id) return true;
  return false;
}

// Self-employment boxes of T4 copy `c` need the statement of the same employer.
void slipStatement(int c, std::initializer_list<const char*> boxes, const std::string& employer, const char* statement,
                   const char* income) {
  if (!anyOf("T4", c, boxes)) return;
  // Takes the first three boxes for the message, so the list must hold at least three names
  // beginning with "box": box78, box79 and box80 become "78, 79 or 80".
  const std::string list = std::string(boxes.begin()[0] + 3) + ", " + (boxes.begin()[1] + 3) + " or " +
                           (boxes.begin()[2] + 3);
  const std::string form = statement;
  // Without an employer on the slip there is nothing to look for, so the user is asked to select
  // one. Otherwise some copy of the statement must carry the same id.
  if (employer.empty())
    add_review_list("You have entered box " + list + " of T4. Please make sure to use form " + form +
                        " to calculate your net " + income + " income. Also, select the same Employer ID on the T4 "
                        "and corresponding " + form + ".",
                    kError, "employer_id", "T4", c + 1);
  else if (!employerOn(statement, employer))
    add_review_list("You have entered field Employer ID on T4. You also need to use form " + form +
                        " to provide detail of the " + income + " income. Plus, select the same Employer ID on " + form +
                        ".",
                    kError, "employer_id", "T4", c + 1);
}

// Tests each T4 copy by itself; the tests are independent, so one slip can give several findings.
// Only the search for a statement looks beyond the slip.
bool EPST4() {
  if (!inUse("T4")) return true;
  for (int c = 0; c < copies("T4"); ++c) {
    const int n = c + 1;
    const auto box = [c](const char* f) { return copyAmount("T4", c, f); };
    // Employment code "11" marks a placement agency worker. It makes box 81 required and lifts the
    // later demand for income beside boxes 16 to 18.
    const bool agency = copyText("T4", c, "employment_code") == "11";
    if (box("box81") == 0 && agency)
      add_review_list("Enter the self-employed placement agency income in box 81 of form T4.", kError, "add_box1_num",
                      "T4", n);
    // Any T2125 copy with its netfile field filled satisfies this, whoever the employer is; the
    // matching of employers comes in slipStatement further down.
    if (agency && box("box14") == 0 && box("box81") != 0 && !anyFiled("T2125"))
      add_review_list("You have entered the self-employed placement agency income in box 81 of form T4. You also need to "
                      "use form T2125 to provide detail of the business income.",
                      kError, "add_box1_num", "T4", n);
    if ((box("box14") != 0 || box("box26") != 0) && copyText("T4", c, "province").empty())
      add_review_list("Enter Province of employment on form T4.", kError, "province", "T4", n);
    // Residence and employment must both be in QC. Box 56 decides when it is filled, and box 14
    // stands in when it is 0: 1,500 in box 56 with 50,000 in box 14 is not listed, while 0 in box
    // 56 with 50,000 in box 14 is, if box 55 is 0.
    if (province() == "QC" && copyText("T4", c, "province") == "QC" &&
        (box("box56") > 2000 || (box("box56") == 0 && box("box14") > 2000)) && box("box55") == 0)
      add_review_list("Enter employee's PPIP premiums on box 55 of form T4.", kError, "box55", "T4", n);
    // A contribution needs some income beside it, and any one of the nine boxes will do. The
    // finding leads to the first of box 16, 17 and 18 that is not 0.
    if ((box("box16") != 0 || box("box17") != 0 || box("box18") != 0) &&
        !anyOf("T4", c, {"box14_1", "box71", "box78", "box79", "box80", "box81", "box82", "box83", "box87"}) && !agency)
      add_review_list("You have entered box 16, 17 or 18 of T4. Make sure to enter your employment income in box 14 and "
                      "box 71 (for status Indian employee); or to enter your self-employment income in box 78, 79, 80, "
                      "81, 82 and 83.",
                      kError, box("box16") != 0 ? "box16" : box("box17") != 0 ? "box17" : "box18", "T4", n);
    // Exactly 3,500 passes. Mind the pairing: line50329 asks for box 17, and line50339 below asks
    // for box 16.
    if (box("line50329_RC381") > 3500 && box("box17") == 0)
      add_review_list("Please enter box 17 of T4.", kError, "box17", "T4", n);
    if (box("line50339_RC381") > 3500 && box("box16") == 0)
      add_review_list("Please enter box 16 of T4.", kError, "box16", "T4", n);
    const std::string employer = copyText("T4", c, "employer_id");
    // Fishing boxes need a T2121 and business boxes a T2125. A slip with both kinds is checked
    // twice, against the same employer id.
    slipStatement(c, {"box78", "box79", "box80"}, employer, "T2121", "fishing");
    slipStatement(c, {"box81", "box82", "box83"}, employer, "T2125", "business");
    if (box("box85") != 0)
      add_review_list("You have entered box 85 of T4. Please confirm that you have used form MEDICAL to enter premiums "
                      "for private health services plans.",
                      kReview, "add_box1_num", "T4", n);
  }
  return true;
}

// The three boxes are only reminders to confirm, so they are listed whether or not T2125 or
// MEDICAL has been filled in.
bool EPST4A() {
  if (!inUse("T4A")) return true;
  for (int c = 0; c < copies("T4A"); ++c) {
    if (copyAmount("T4A", c, "box020") != 0)
      add_review_list("You have entered box 020 of T4A. Please confirm that you have used form T2125 to calculate your "
                      "net commission income.",
                      kReview, "box020", "T4A", c + 1);
    if (copyAmount("T4A", c, "box048") != 0)
      add_review_list("You have entered box 048 of T4A. Please confirm that you have used form T2125 to calculate your "
                      "net business/commission income.",
                      kReview, "box048", "T4A", c + 1);
    if (copyAmount("T4A", c, "box135") != 0)
      add_review_list("You have entered box 135 of T4A. Please confirm that you have used form MEDICAL to enter the "
                      "medical expenses.",
                      kReview, "add_box1_num", "T4A", c + 1);
  }
  return true;
}

// runChain finds these by name, so a new check needs its entry here and its name in a chain; with
// only one of the two it never runs.
constexpr ReviewCheck kChecks[] = {
    {"EPSSelfEmploy", &EPSSelfEmploy}, {"EPS6808", &EPS6808}, {"EPSF5354", &EPSF5354},
    {"EPST2125", &EPST2125},           {"EPST4", &EPST4},     {"EPST4A", &EPST4A},
};

}  // namespace

std::span<const ReviewCheck> selfEmploymentChecks() { return kChecks; }

}  // namespace ledger::review
