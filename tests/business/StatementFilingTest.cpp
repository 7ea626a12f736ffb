// The filing lines and named accessors of the business and rental
// statements: each copy's table of coded lines, the flags that say whether
// it is filed and on which T1 line, the whole-dollar texts of the lines that
// always file, and the identification texts the templates ask for by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "efile/core/NetfileXml.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/FilingLines.h"
#include "forms/common/NamedAccessors.h"
#include "forms/common/StatementTexts.h"
#include "print/core/Barcode2D.h"
#include "print/core/PrintLists.h"
#include "tests/business/StatementFilingFixture.h"

namespace ledger::testing {
namespace {

using StatementFiling = StatementFilingTest;

TEST_F(StatementFiling, EachCopyHasItsTableOfCodedLinesInCodeOrder) {
  // Rows listed under methods must have "$line" plus their code as source, such as "$line8299";
  // the others must read a field, as "(line8141)" does. expectCodedLines gathers the "$" rows in
  // table order, so each list here has to stay in code order too.
  const CodedLinesCase cases[] = {
      {"T2125", 48, "8000", "9974",
       {"8299", "8300", "8320", "8340", "8360", "8450", "8500", "8518", "8519", "9369", "9946"}},
      {"T776", 31, "8141", "9974", {"8299", "9369", "9946"}},
  };
  for (const CodedLinesCase& c : cases) {
    copies(c.form, 2);
    // lines() puts the form in use before it returns the table, which expectCodedLines relies on,
    // so it comes ahead of copyAt.
    const FilingLines& t = lines(c.form);
    expectCodedLines(t, copyAt(c.form), c);
    // A second copy's table is its own.
    const FilingLines& second = lines(c.form, 1);
    // A table is the copy object itself seen as FilingLines, so different addresses mean that two
    // copies are being compared and the equal codes below say something.
    EXPECT_NE(&second, &t);
    EXPECT_EQ(codesOf(second), codesOf(t)) << c.form;
  }
}

// Filed when one of the tested lines is not 0, a loss included.
TEST_F(StatementFiling, TheFlagsSayWhetherAndWhereTheStatementIsFiled) {
  use("T2125");
  const auto flags = [&] {
    return disp("netfile", "T2125") + "|" + disp("netfile135", "T2125") + "|" + disp("netfile137", "T2125") + "|" +
           disp("netfile139", "T2125");
  };
  EXPECT_EQ(flags(), "|||");
  on("T2125", "part1", "X");
  EXPECT_EQ(flags(), "|||");  // nothing to file, whatever the boxes say
  on("T2125", "line8810", "250");  // only a loss
  EXPECT_DOUBLE_EQ(line("line9946"), -250);
  EXPECT_EQ(flags(), "1|1||");
  // The same loss of 250 moves from the 135 flag to the 139 flag; netfile itself depends on the
  // amounts and stays "1".
  on("T2125", "line_in_T1", "13900");
  EXPECT_EQ(flags(), "1|||1");
  on("T2125", "part2", "X");  // professional income: line 13700, whatever line_in_T1 says
  EXPECT_EQ(flags(), "1||1|");
  // With the only amount gone the flags empty again, although part2 and line_in_T1 are still
  // filled in.
  on("T2125", "line8810", "");
  EXPECT_EQ(flags(), "|||");

  use("T776");
  EXPECT_EQ(disp("netfile", "T776"), "");
  on("T776", "line8810", "100");  // expenses alone: line 17 is a loss
  EXPECT_DOUBLE_EQ(num("line17", "T776"), -100);
  EXPECT_EQ(disp("netfile", "T776"), "1");
  on("T776", "line8810", "");
  EXPECT_EQ(disp("netfile", "T776"), "");
}

// Mend: the zero test and the text round alike, half away from zero; both
// statements answer whole dollars.
TEST_F(StatementFiling, TheLinesThatAlwaysFileAnswerWholeDollarsAndOneForNothing) {
  struct Case {
    const char* entered;
    const char* answer;
  };
  const Case cases[] = {{"", "1"},           {"0.40", "1"},       {"0.50", "1"},
                        {"1234.50", "1235"}, {"1234.56", "1235"}, {"2.49", "2"}};
  for (const char* form : {"T2125", "T776"}) {
    for (const Case& c : cases) {
      on(form, "line8230", c.entered);  // other income: line 8299 with nothing else
      EXPECT_EQ(text(form, "line8299"), c.answer) << form << " " << c.entered;
    }
    // The loop leaves 2.49 in line8230. Were it kept, the loss below would be 2.49 - 250 =
    // -247.51, answered as "-248" instead of "-250".
    on(form, "line8230", "");
    on(form, "line8810", "250");
    EXPECT_EQ(text(form, "line9369"), "-250") << form;
    EXPECT_EQ(text(form, "line9946"), "-250") << form;
    on(form, "line8810", "");
  }
  // Part 3A's lines file only for a business income.
  on("T2125", "line8300", "500");
  // The field holds 500 all along; only the part1 box changes the answer. Before it the text is
  // "0", not the "1" that line8299 gives for nothing. After it, with no sales, 8518 is 500 and
  // 8519 is 0 - 500 = -500.
  EXPECT_EQ(text("T2125", "line8300"), "0");
  on("T2125", "part1", "X");
  EXPECT_EQ(text("T2125", "line8300"), "500");
  EXPECT_EQ(text("T2125", "line8518"), "500");
  EXPECT_EQ(text("T2125", "line8519"), "-500");
}

// Both forms run through the same steps, and each step builds on the fields the earlier ones left.
// The accessor names are shared; `rental` picks the entry fields that are named differently and
// the answers that differ.
TEST_F(StatementFiling, TheIdentificationTextsOfBothStatements) {
  for (const char* form : {"T2125", "T776"}) {
    const bool rental = std::string(form) == "T776";
    const std::string from = rental ? "from_" : "fiscal_from_";
    on(form, from + "year", "2019");
    on(form, from + "month", "1");
    on(form, from + "day", "1");
    EXPECT_EQ(text(form, "period_from"), "20190101") << form;
    EXPECT_EQ(text(form, "period_fromXML"), "2019-01-01") << form;
    // Year and day are still entered here: a date lacking one part gives no text at all, in either
    // format, rather than a shortened one.
    on(form, from + "month", "");
    EXPECT_EQ(text(form, "period_from"), "") << form;
    EXPECT_EQ(text(form, "period_fromXML"), "") << form;

    // An empty name answers a single blank, not an empty text.
    EXPECT_EQ(text(form, "business_name"), " ") << form;
    on(form, "business_name", "Les Entreprises Tremblay et Fils Ltee");  // 37 characters
    EXPECT_EQ(text(form, "business_name"), "Les Entreprises Tremblay et Fi") << form;
    // Mend: characters are counted, never bytes, and none is split.
    on(form, "business_name", "Ferme laitiere Saint-Hyacinthé");
    // This name is exactly 30 characters but 31 bytes in UTF-8, so a limit of 30 counted in bytes
    // would cut through the last letter.
    EXPECT_EQ(text(form, "business_name"), "Ferme laitiere Saint-Hyacinthé") << form;

    if (rental) {  // T2125 starts with the accrual method
      EXPECT_EQ(text(form, "accounting_method"), "") << form;
      EXPECT_FALSE(yes(form, "IsAccountingMethod")) << form;
      on(form, "accounting_method_accrual", "X");
    }
    EXPECT_EQ(text(form, "accounting_method"), "1") << form;
    // Accrual is ticked at this point in both forms, so the answer "2" shows that ticking cash
    // takes its place.
    on(form, "accounting_method_cash", "X");
    EXPECT_EQ(text(form, "accounting_method"), "2") << form;
    EXPECT_TRUE(yes(form, "IsAccountingMethod")) << form;

    const char* lastYes = rental ? "final_year_operation_yes" : "last_year_business_yes";
    EXPECT_FALSE(yes(form, "IsLastYearBusiness")) << form;
    on(form, lastYes, "X");
    EXPECT_EQ(text(form, "last_year_business"), "1") << form;
    EXPECT_TRUE(yes(form, "IsLastYearBusiness")) << form;

    // With no number entered, T2125 answers nine zeros and T776 an empty text, yet the flag is
    // false for both. The flag, not the text, tells whether there is a number.
    EXPECT_EQ(text(form, "partnership_id_number"), rental ? "" : "000000000") << form;
    EXPECT_FALSE(yes(form, "IsPartnershipId")) << form;
    EXPECT_FALSE(yes(form, "IsBN")) << form;

    struct Share {
      const char* entered;
      const char* four;
      const char* six;
    };
    // The share is filed as a fraction without its decimal point: 12.5 % is 0.125, so "1250" in
    // four digits and "125000" in six. A full 100 % answers an empty text, just as no entry does.
    for (const Share& s : {Share{"50", "5000", "500000"}, Share{"12.5", "1250", "125000"},
                           Share{"33.3333", "3333", "333333"}, Share{"100", "", ""}, Share{"", "", ""}}) {
      on(form, "percentage_of_partnership", s.entered);
      on(form, "partner4_percentage", s.entered);
      EXPECT_EQ(text(form, "percentage_of_partnership"), s.four) << form << " " << s.entered;
      // `*s.four` is the first character of the expected text, 0 only when that text is empty, so
      // the flag must be true exactly when there is a text to file.
      EXPECT_EQ(yes(form, "IsPercentageOfPartnership"), *s.four != 0) << form << " " << s.entered;
      EXPECT_EQ(text(form, "partner4_percentage"), s.six) << form << " " << s.entered;
    }
    // Mend: a share above 100 % is refused, the partners' too.
    for (const char* field : {"percentage_of_partnership", "partner4_percentage"}) {
      // Calls enter directly because the refusal is the expected result; on() would report it as a
      // failure.
      EXPECT_FALSE(enter(form, field, "150")) << form << " " << field;
      EXPECT_EQ(lastAlert(), "Percentage of partnership can't be greater than 100%.");
    }

    // Mend: the partner's SIN placeholder has nine digits.
    EXPECT_EQ(text(form, "partner3_SIN"), "000000000") << form;
    // Nothing is entered for partner 3, so the flag is false even though the text above is filled
    // with zeros.
    EXPECT_FALSE(yes(form, "IsPartner3SIN")) << form;
    // A last name alone makes partner 2 present. IsPartner2SIN then turns true without any SIN
    // entered, and T776 gives a blank for the missing first name where T2125 gives an empty text.
    on(form, "partner2_last_name", "Roy");
    EXPECT_EQ(text(form, "partner2_first_name"), rental ? " " : "") << form;
    EXPECT_EQ(yes(form, "IsPartner2FirstName"), rental) << form;
    EXPECT_TRUE(yes(form, "IsPartner2")) << form;
    EXPECT_TRUE(yes(form, "IsPartner2SIN")) << form;
    on(form, "partner4_first_name", "Luc");
    // Partner 4 exists but a 100 % share has no text, so the percentage flag stays false until 25
    // is entered.
    on(form, "partner4_percentage", "100");
    EXPECT_TRUE(yes(form, "IsPartner4")) << form;
    EXPECT_FALSE(yes(form, "IsPartner4Percentage")) << form;
    on(form, "partner4_percentage", "25");
    EXPECT_TRUE(yes(form, "IsPartner4Percentage")) << form;
  }
}

TEST_F(StatementFiling, TheAddressOfEachStatement) {
  on("T2125", "business_address", "12 Main St");
  on("T2125", "city", "Ottawa");
  EXPECT_EQ(text("T2125", "business_address_long"), "12 Main St Ottawa");
  EXPECT_EQ(text("T2125", "business_address"), "12 Main St Ottawa");
  EXPECT_EQ(text("T2125", "street_address"), "12 Main St");
  // Kind None means that T2125 has no such name, which differs from a No. yes() expects a YesNo
  // answer, so the accessor is asked directly.
  EXPECT_EQ(lines("T2125").accessor("IsBusinessAddress").kind, FilingAnswer::Kind::None);

  EXPECT_EQ(text("T776", "street_address"), "");
  EXPECT_FALSE(yes("T776", "IsBusinessAddress"));
  on("T776", "business_address", "12 Main St, Unit 4");
  // T776's street address stops at the comma, while the long address keeps the whole entry; T2125
  // instead builds its long address by adding the city.
  EXPECT_EQ(text("T776", "street_address"), "12 Main St");
  EXPECT_EQ(text("T776", "business_address_long"), "12 Main St, Unit 4");
  EXPECT_TRUE(yes("T776", "IsBusinessAddress"));
}

TEST_F(StatementFiling, TheBusinessTypeAndWebSites) {
  EXPECT_EQ(text("T2125", "type_of_business_code"), "");
  on("T2125", "part2", "X");
  EXPECT_EQ(text("T2125", "type_of_business_code"), "03");
  on("T2125", "part1", "X");
  EXPECT_EQ(text("T2125", "type_of_business_code"), "02");

  EXPECT_EQ(text("T2125", "website_number"), "");
  // An entered 0 is an answer of its own and must not be taken for an empty field.
  on("T2125", "website_number", "0");
  EXPECT_EQ(text("T2125", "website_number"), "0");
  on("T2125", "website_number", "3");
  EXPECT_EQ(text("T2125", "website_number"), "3");
  EXPECT_EQ(text("T2125", "website_number_2D"), disp("website_number", "T2125"));
  EXPECT_EQ(text("T2125", "website_percentage"), "");
  on("T2125", "website_percentage", "25");
  // The plain text is padded to three digits, "025", while the _2D one keeps the number as
  // entered, "25".
  EXPECT_EQ(text("T2125", "website_percentage"), "025");
  EXPECT_EQ(text("T2125", "website_percentage_2D"), "25");
  EXPECT_FALSE(yes("T2125", "IsUrl2"));
  on("T2125", "url2", "www.example.ca");
  EXPECT_TRUE(yes("T2125", "IsUrl2"));
  EXPECT_EQ(lines("T776").accessor("website_number").kind, FilingAnswer::Kind::None);
}

// Every value method a statement's table names, and every name its accessor
// table lists (a row's with a row), answers; a name outside the table
// answers nothing.
TEST_F(StatementFiling, EveryNameAStatementListsOrItsLinesNameAnswers) {
  std::vector<std::string> forms;
  for (const FormRegistration& row : formRegistry()) {
    FormBase* type = engine().current().form(row.name);
    FormData* copy = type ? type->copy(0) : nullptr;
    // A dynamic_cast of a null pointer gives null, so a form without a type or a first copy is
    // skipped by the same test as one without named accessors.
    const NamedAccessors* named = dynamic_cast<const NamedAccessors*>(copy);
    if (!named || named->accessorNames().empty()) continue;
    forms.push_back(row.name);
    if (const FilingLines* t = dynamic_cast<const FilingLines*>(copy))
      for (int i = 0; i < t->fieldCount; ++i) {
        const std::string source = t->getNetfileFieldValueType(i);
        // A "$" source names a value method: "$line8299" asks the accessor for "line8299". Other
        // sources read fields and are passed over.
        if (!source.empty() && source[0] == '$') {
          EXPECT_NE(t->accessor(source.substr(1)).kind, FilingAnswer::Kind::None) << row.name << " " << source;
        }
      }
    for (const std::string& name : named->accessorNames()) {
      const bool ofRow = isRowAccessorName(name);
      EXPECT_NE((ofRow ? named->accessor(name, 1) : named->accessor(name)).kind, FilingAnswer::Kind::None)
          << row.name << " " << name;
      // A name answers in its own form only: a row's name asks for a row.
      EXPECT_EQ((ofRow ? named->accessor(name) : named->accessor(name, 1)).kind, FilingAnswer::Kind::None)
          << row.name << " " << name;
    }
    EXPECT_EQ(named->accessor("add_netfile_fields").kind, FilingAnswer::Kind::None) << row.name;
  }
  // The loop skips forms silently, so this list makes sure that these eleven were really visited;
  // a form that lost its accessor table would otherwise go unnoticed.
  for (const char* form : {"T2125", "T776", "T5013", "T1135", "T1135A", "T2042", "T2121", "T1163", "T1164",
                           "T1273", "T1274"})
    EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end()) << form;
}

// The barcode templates of the statements name only accessors their tables
// hold.
TEST_F(StatementFiling, TheBarcodeTemplatesNameOnlyTheStatementsAccessors) {
  for (const char* form : {"T2125", "T776", "T2042", "T2121"}) {
    std::ifstream in(netfile::helpDir() + form + ".2D");
    ASSERT_TRUE(in) << form;
    int named = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> parts;
      for (std::size_t at = 0;;) {
        // Splits at each bar and keeps empty parts, so "a|2||name" gives four. At the last part
        // find returns npos, and the substr length, npos - at, reaches to the end of the line.
        const std::size_t bar = line.find('|', at);
        parts.push_back(line.substr(at, bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
      }
      ASSERT_EQ(parts.size(), 4u) << form << " " << line;
      // Only rows with "2" in the second part carry an accessor name in the fourth; it is trimmed
      // below because getline may leave a carriage return.
      if (parts[1] != "2") continue;
      ++named;
      std::string name = parts[3];
      while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
      EXPECT_NE(lines(form).accessor(name).kind, FilingAnswer::Kind::None) << form << " " << name;
    }
    // Guards against a template whose rows were all skipped, which would pass without checking a
    // name.
    EXPECT_GT(named, 5) << form;
  }
}

TEST(StatementTexts, TheRulesEveryStatementFilesBy) {
  using namespace statement;
  EXPECT_EQ(wholeDollars(0.5), "1");  // half away from zero, where "%.0f" gives 0
  EXPECT_EQ(wholeDollars(-0.4), "0");
  EXPECT_EQ(wholeDollars(-2.5), "-3");
  EXPECT_EQ(filedDollars(-0.49), "1");
  // 0.005 in four digits is 50, padded in front to "0050"; a whole share of 1 gives an empty text.
  EXPECT_EQ(shareText(0.005, 4), "0050");
  EXPECT_EQ(shareText(1, 6), "");
  EXPECT_EQ(periodText(2019, 12, 31, false), "20191231");
  EXPECT_EQ(periodText(2019, 12, 0, true), "");
  EXPECT_EQ(cutTo("Érable et fils, producteurs de sirop"), "Érable et fils, producteurs de");
  EXPECT_EQ(telephoneParts("(613) 555-0199"), std::make_pair(std::string("613"), std::string("5550199")));
  // Ten digits split into three and seven. With seven or nine digits both parts are empty, never
  // just one of them.
  EXPECT_EQ(telephoneParts("555-0199"), std::make_pair(std::string(), std::string()));
  EXPECT_EQ(telephoneParts("613555019"), std::make_pair(std::string(), std::string()));
  // When both boxes are set, the first one wins.
  EXPECT_EQ(pairCode(true, true), "1");
  EXPECT_EQ(pairCode(false, true), "2");
  EXPECT_EQ(pairCode(false, false), "");
}

// A worked statement's barcode: its head from the template, then its coded
// lines, 8299, 9369 and 9946 among them, with the copy's whole dollars.
TEST_F(StatementFiling, TheBarcodeTextOfAWorkedBusinessStatement) {
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  on("T2125", "part1", "X");
  on("T2125", "business_name", "Atelier Roy");
  on("T2125", "line_A", "50000.40");  // sales
  on("T2125", "line8810", "2000");    // office expenses
  ASSERT_EQ(disp("netfile", "T2125"), "1");
  FormData* copy = engine().current().form("T2125")->copy(0);
  // The barcode texts are shared state that generate_2D_SFD writes to, so they are emptied first
  // and the searches below see this statement alone.
  barcodes() = {};
  generate_2D_SFD(*copy, 0, netfile::helpDir());
  // Joined so that a piece running from one text into the next is still found.
  const std::string body = barcodes().text[2] + barcodes().text[3];
  const std::string head = std::string("1") + "T2125" + "046454286";
  EXPECT_NE(body.find(head), std::string::npos) << body;
  EXPECT_NE(body.find("Atelier Roy"), std::string::npos) << body;
  EXPECT_NE(body.find("8299" "50000"), std::string::npos) << body;  // 50,000.40 in whole dollars
  // 50,000.40 less 2,000 is 48,000.40, filed as 48000. Code and amount follow each other without a
  // separator, hence the adjoining literals.
  EXPECT_NE(body.find("9369" "48000"), std::string::npos) << body;
  EXPECT_NE(body.find("9946" "48000"), std::string::npos) << body;
  EXPECT_NE(body.find("8810" "2000"), std::string::npos) << body;
  // Searches the whole text, so no amount or name entered above may contain the digits 8300.
  EXPECT_EQ(body.find("8300"), std::string::npos) << body;  // a zero line is left out
}

}  // namespace
}  // namespace ledger::testing
