#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/cascade/Validators.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "tests/engine_ops/OpsForms.h"

namespace ledger::testing {
namespace {

// One entry, the rule it goes through and the message it must raise ("" when
// it is accepted).
struct Case {
  const char* rule;
  std::function<bool(const std::string&)> check;
  std::string entry;
  std::string message;
};

class Validators : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngine();
    engine().ui = &platform;
  }
  void TearDown() override { engine().ui = nullptr; }

  // The verdict and the one message shown (none when accepted).
  void expect(const Case& c) {
    platform.clear();
    const bool ok = c.check(c.entry);
    SCOPED_TRACE(std::string(c.rule) + " with [" + c.entry + "]");
    EXPECT_EQ(ok, c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(platform.alerts.empty());
    } else {
      ASSERT_EQ(platform.alerts.size(), 1u);
      EXPECT_EQ(platform.alerts[0].text, c.message);
    }
  }

  ScriptedPlatform platform;
};

auto text(int subType) {
  return [subType](const std::string& s) { return textValid(s, subType); };
}

TEST_F(Validators, TextBySubType) {
  const std::string badA = " found in last field entered.";
  const Case cases[] = {
      // every text: no leading blank or period
      {"general", text(kGeneralText), " Smith", "Can't have leading space."},
      {"free", text(kFreeText), ".net", "Can't have leading period."},
      {"free", text(kFreeText), "anything % goes", ""},
      // a control character would be dropped from the tax file: refused in every text
      {"free", text(kFreeText), "a\x01\x02" "b", "An entry can't hold control characters."},
      {"free", text(kFreeText), "line one\nline two\tend", ""},
      // nor bytes that are no character, which the file would keep as another
      {"free, broken UTF-8", text(kFreeText), "Ab\xFF", "An entry can't hold bytes that are not characters."},
      {"free, a surrogate", text(kFreeText), "a\xED\xA0\x80", "An entry can't hold bytes that are not characters."},
      {"free", text(kFreeText), "Zo\xC3\xAB \xE2\x82\xAC <b>", ""},
      {"name", text(kName), "Smith\x1b", "An entry can't hold control characters."},
      {"general", text(kGeneralText), "Apt. 4 (rear), O'Hara & Sons/Co-op", ""},
      {"general", text(kGeneralText), "50%", "Invalid character \"%\"" + badA},
      {"general sub-type 9", text(9), "a;b", "Invalid character \";\"" + badA},
      {"name", text(kName), "Zoë Lévesque-D'Arcy", ""},
      {"name", text(kName), "Jean2", "Invalid character \"2\"" + badA},
      {"spouse name", text(kSpouseName), "Marie & Paul", "Invalid character \"&\"" + badA},
      {"city", text(kCity), "St. John's 2", ""},
      {"city", text(kCity), "Trois-Rivières", "Invalid character \"-\"" + badA},
      // the accented range is 192 to 255: the euro sign is outside it
      {"name", text(kName), "Ren\xE2\x82\xAC", "Invalid character \"\xE2\x82\xAC\"" + badA},
      {"name, broken UTF-8", text(kName), "Ab\xFF", "Invalid character \"\xEF\xBF\xBD\"" + badA},
      // street lines
      {"street", text(kStreet), "123 Main St.", ""},
      {"street", text(kStreet), "Unit #4, 12 Elm (rear)", ""},
      {"street", text(kStreet), "C/O John Smith", "Invalid string: C/O "},
      {"street", text(kStreet), "PO box c/o", "Invalid string: C/O"},
      {"street", text(kStreet), "12 Elm #", "Can't have leading or trailing pound symbol."},
      {"street", text(kStreet), "-12 Elm", "Can't have leading or trailing hyphen."},
      {"street", text(kStreet), "12 Elm/", "Can't have leading or trailing slash."},
      {"street", text(kStreet), "&12 Elm", "Can't have leading or trailing ampersand."},
      {"street", text(kStreet), ")12 Elm", "Can't have leading right bracket."},
      {"street", text(kStreet), "12 Elm (", "Can't have trailing left bracket."},
      {"street", text(kStreet), "Smith & Sons Rd", "Invalid character \"&\"" + badA},
      {"street", text(kStreet), "12 Elm: rear", "Invalid character \":\"" + badA},
      // care-of lines
      {"care of", text(kCareOf), "Anne & Paul Roy", ""},
      {"care of", text(kCareOf), "Anne & Paul &", "Can't have leading or trailing ampersand."},
      {"care of", text(kCareOf), "'Anne'", "Can't have leading or trailing apostrophe."},
      {"care of", text(kCareOf), "A/S Paul", "Invalid string: A/S "},
      {"care of", text(kCareOf), "Paul (son)", "Invalid character \"(\"" + badA},
      // postal codes
      {"postal code", text(kPostalCode), "k1a 0b1", ""},
      {"postal code", text(kPostalCode), "K1A0B1", ""},
      {"postal code", text(kPostalCode), "K1A0B", "Postal Code must be six characters."},
      {"postal code", text(kPostalCode), "K1A 0B1 ", "Postal Code must be six characters."},
      {"postal code", text(kPostalCode), "KK10B1", "The format of Postal Code must be ANANAN."},
      {"postal code", text(kPostalCode), "K1A-0B1", "Postal Code must be six characters."},
      // e-mail
      {"email", text(kEmail), "anne.roy@mail.example.ca", ""},
      {"email", text(kEmail), "anne@example", "Email must contain at least 1 {.} Period following {@} At Sign."},
      {"email", text(kEmail), "anne@.example.ca", "Email must not have any {.} period adjacent to the {@} At Sign."},
      {"email", text(kEmail), "anne.@example.ca", "Email must not have any {.} period adjacent to the {@} At Sign."},
      {"email", text(kEmail), "an..ne@example.ca", "Email must not contain {..} Adjacent Periods."},
      {"email", text(kEmail), "o'hara@example.ca", "Invalid character: \"'\"" + badA},
      {"email", text(kEmail), "anne.example.ca", "Email must contain 1 and only 1 {@} At Sign."},
      {"email", text(kEmail), "@example.ca", "Email must contain at least 1 character before {@} At Sign."},
      {"email", text(kEmail), "anne@", "Email must contain at least 1 character after {@} At Sign."},
      {"email", text(kEmail), "a@b@c.ca", "Email must contain 1 and only 1 {@} At Sign."},
      {"email", text(kEmail), "anne@example.ca.", "Email must not end with {.} Period."},
      // US ZIP, international telephone and postal codes
      {"zip", text(kZipCode), "12345-6789", ""},
      {"zip", text(kZipCode), "12345-678", "US Zip Code (5 + 4) must be ten characters."},
      {"zip", text(kZipCode), "12345 6789", "The format of US Zip Code (5 + 4) must be 99999-9999."},
      {"international phone", text(kIntlPhone), "011(44)20.7946-0958x12", ""},
      {"international phone", text(kIntlPhone), "+44 20", "Invalid character \"+\"" + badA},
      {"international postal", text(kIntlPostalCode), "SW1A-1aa", ""},
      {"international postal", text(kIntlPostalCode), "SW1A 1AA", "Invalid character: \" \"" + badA},
  };
  for (const Case& c : cases) expect(c);
}

// An entry of ASCII characters alone is checked a character at a time
// against each class's table (the rules that check the class alone); an entry with any other character goes through
// the class's list. Each ASCII character is checked both ways: alone, and
// after a character every accented class admits ("É"), and after one no
// class admits (a broken byte), where the message names that one first.
TEST_F(Validators, AnAsciiCharacterIsAdmittedAsItsClassListSays) {
  struct Rule {
    const char* name;
    std::function<bool(const std::string&)> check;
    bool accented;
  };
  const Rule rules[] = {
      {"general", charValid, true},
      {"name", nameValid, true},
      {"city", cityValid, true},
      {"phone", InternationalPhoneValid, false},
      {"postal", InternationalPostalCodeValid, false},
  };
  const auto verdict = [&](const Rule& r, const std::string& entry) {
    platform.clear();
    const bool ok = r.check(entry);
    return std::make_pair(ok, platform.alerts.empty() ? std::string() : platform.alerts[0].text);
  };
  int admitted = 0;
  for (const Rule& r : rules)
    for (int c = 1; c < 128; ++c) {
      const std::string ch(1, static_cast<char>(c));
      SCOPED_TRACE(std::string(r.name) + " with character " + std::to_string(c));
      const auto alone = verdict(r, ch);
      if (r.accented) { EXPECT_EQ(verdict(r, "\xC3\x89" + ch), alone); }
      const auto broken = verdict(r, "\xFF" + ch);
      EXPECT_FALSE(broken.first);
      EXPECT_NE(broken.second.find("\xEF\xBF\xBD"), std::string::npos) << broken.second;
      admitted += alone.first;
    }
  EXPECT_GT(admitted, 0);
}

const char* const kAmountLayout =
    "Enter the amount with a point before the cents and, if you like, commas between thousands, as in 1,234.56.";
const char* const kNumberLayout =
    "Enter the number with a point before any decimals and, if you like, commas between thousands, as in 1,234.5.";

// An amount is read as the person wrote it or refused saying how to write it:
// never read as another amount ("1.234,56" as 1.23, "1,23" as 123).
TEST_F(Validators, AnAmountWrittenAnotherWayIsRefusedSayingHow) {
  auto money = [](const std::string& s) { return moneyValid(s, kSigned, 0, false); };
  auto number = [](const std::string& s) { return numberValid(s, kPlain, 0, false); };
  const Case cases[] = {
      {"money", money, "1,234.56", ""},
      {"money", money, "1.23", ""},
      {"money", money, "1234.56", ""},
      {"money", money, "1,234,567", ""},
      {"money", money, "-5", ""},
      {"money", money, "-1,234.5", ""},
      {"money", money, "1.234,56", kAmountLayout},
      {"money", money, "1 234,56", kAmountLayout},
      {"money", money, "1,23", kAmountLayout},
      {"money", money, "12 345", kAmountLayout},
      {"money", money, "12,34,567", kAmountLayout},
      {"money", money, "1234,567", kAmountLayout},
      {"money", money, ",5", kAmountLayout},
      {"money", money, "1,", kAmountLayout},
      {"money", money, "1.2.3", kAmountLayout},
      {"money", money, "5-", kAmountLayout},
      {"money", money, "12abc", "Amount must be a number."},
      {"number", number, "1.234,5", kNumberLayout},
      {"number", number, "2,5", kNumberLayout},
      {"number", number, "2.5", ""},
  };
  for (const Case& c : cases) expect(c);
}

TEST_F(Validators, AmountsAndTheirSignRule) {
  auto money = [](int sub, std::size_t sources, bool spouse) {
    return [=](const std::string& s) { return moneyValid(s, sub, sources, spouse); };
  };
  auto number = [](int sub) { return [=](const std::string& s) { return numberValid(s, sub, 0, false); }; };
  auto percent = [](int sub) { return [=](const std::string& s) { return percentValid(s, sub, 0, false); }; };
  const char* negMoney = "Amount in this field can't be negative.";
  const char* negNumber = "Number in this field can't be negative.";
  const Case cases[] = {
      {"money", money(kPlain, 0, false), "1,234.56", ""},
      {"money", money(kPlain, 0, false), "12a", "Amount must be a number."},
      {"money", money(kPlain, 0, false), "$12", "Amount must be a number."},
      {"money", money(kPlain, 0, false), "-5", negMoney},
      {"money signed", money(kSigned, 0, false), "-5", ""},
      {"money scaled signed", money(kScaledSigned, 0, false), "-5", ""},
      {"money decimals signed", money(kDecimalsSigned, 0, false), "-5", ""},
      {"money scaled", money(kScaled, 0, false), "-5", negMoney},
      {"money calculated", money(kPlain, 1, false), "-5", ""},
      {"money calculated spouse field", money(kPlain, 1, true), "-5", negMoney},
      {"number", number(kPlain), "1,000.5", ""},
      {"number", number(kPlain), "ten", "Field must be a number."},
      {"number", number(kPlain), "-1", negNumber},
      {"number signed", number(kSigned), "-1", ""},
      {"percent", percent(kPlain), "12.5%", ""},
      {"percent", percent(kPlain), "-3%", negNumber},
      {"percent", percent(kPlain), "12 %", kNumberLayout},
  };
  for (const Case& c : cases) expect(c);

  // A calculated spouse field takes a negative amount once the spouse's
  // return is prepared too.
  engine().taxpayerNumber = 2;
  expect({"money calculated spouse field, couple", money(kPlain, 1, true), "-5", ""});
}

// The quick acceptance of an amount as the program writes one never takes
// a text the whole check refuses, on any sub-type and sign rule: a table
// of texts at the edges of its layout, then every text of up to seven
// characters of digits, separators and a sign drawn from a fixed seed.
TEST_F(Validators, AQuicklyAcceptedAmountIsOneTheWholeCheckTakes) {
  struct Rule {
    int type, sub;
    std::size_t sources;
    bool spouse;
    int returns;
  };
  const Rule rules[] = {{kMoney, kPlain, 0, false, 1},  {kMoney, kSigned, 0, false, 1},
                        {kMoney, kScaled, 0, false, 1}, {kMoney, kPlain, 2, false, 1},
                        {kMoney, kPlain, 1, true, 1},   {kMoney, kPlain, 1, true, 2},
                        {kNumber, kPlain, 0, false, 1}, {kNumber, kDecimalsSigned, 0, false, 1}};
  auto agrees = [&](const std::string& t) {
    for (const Rule& r : rules) {
      if (!plainAmountAccepted(t, r.sub, r.sources, r.spouse, r.returns)) continue;
      engine().taxpayerNumber = r.returns;
      platform.clear();
      EXPECT_TRUE(typeRuleValid(t, r.type, r.sub, r.sources, r.spouse)) << "[" << t << "] type " << r.type << " sub " << r.sub;
      EXPECT_TRUE(platform.alerts.empty()) << t;
    }
  };
  // Taken quickly: the writer's own amounts.
  for (const char* t : {"0", "7", "0.5", "12.50", "1,234.56", "999,999,999.999999", "123456789", "-0.01", "-1,000"})
    EXPECT_TRUE(plainAmountAccepted(t, kSigned, 0, false, 1)) << t;
  // Left to the whole check: what it may refuse, or read otherwise.
  for (const char* t : {"", "-", ".5", "5.", "05", "-05", "0,123", "1,23", "12,3456", ",123", "1,234,", "1.2.3",
                        "1,000,000,000", "1000000000", "1.1234567", "-0", "-0.00", "+5", " 5", "5 ", "1e5", "$5",
                        "1,234.5,6"})
    EXPECT_FALSE(plainAmountAccepted(t, kSigned, 0, false, 1)) << t;
  // The sign rule: a negative amount only where the field takes one.
  EXPECT_FALSE(plainAmountAccepted("-5", kPlain, 0, false, 1));
  EXPECT_TRUE(plainAmountAccepted("-5", kPlain, 1, false, 1));
  EXPECT_FALSE(plainAmountAccepted("-5", kPlain, 1, true, 1));
  EXPECT_TRUE(plainAmountAccepted("-5", kPlain, 1, true, 2));

  for (const char* t : {"0", "0.5", "12.50", "1,234.56", "999,999,999.999999", "-0.01", "-1,000", "-5", "100.000001",
                        "987,654,321.000001", "1,000", "0.000001"})
    agrees(t);
  std::uint32_t seed = 20191231;
  const char alphabet[] = "0123456789,.-";
  for (int n = 0; n < 60000; ++n) {
    seed = seed * 1664525u + 1013904223u;
    std::string t;
    for (std::uint32_t len = 1 + (seed >> 28) % 7, k = 0; k < len; ++k) {
      seed = seed * 1664525u + 1013904223u;
      t += alphabet[(seed >> 24) % 13];
    }
    agrees(t);
  }
}

TEST_F(Validators, NumbersWithALayout) {
  const Case cases[] = {
      // 046 454 286: digits 0 4 6 4 5 4 2 8, the 2nd, 4th, 6th and 8th doubled
      // (8, 8, 8, 16 -> 7): 0+8+6+8+5+8+2+7 = 44, check digit (10 - 4) % 10 = 6
      {"SIN", SINValid, "046454286", ""},
      {"SIN", SINValid, "046-454-286", ""},
      {"SIN", SINValid, "046 454 286", "SIN must be a number."},
      {"SIN", SINValid, "046454287", "SIN failed mod 10 test:6<>7."},
      {"SIN", SINValid, "0464542860", "SIN must be 9 digits long."},
      // A SIN has nine digits: a short number that passes its check digit
      // when padded with zeros is still no SIN.
      {"SIN", SINValid, "18", "SIN must be 9 digits long."},
      {"SIN", SINValid, "46454286", "SIN must be 9 digits long."},
      {"SIN", SINValid, "000000000", "SIN can't be 000-000-000."},
      {"SIN", SINValid, "04645428.", "SIN must be 9 digits long."},
      // 1234567: from the right 7 doubled (14 -> 5), 6, 5 doubled (10 -> 1), 4,
      // 3 doubled (6), 2, 1 doubled (2): 26, check digit 4
      {"PIN", NISAPINValid, "12345674", ""},
      {"PIN", NISAPINValid, "12345670", "AgriStability and AgriInvest Programs PIN failed mod 10 test:4<>0."},
      {"PIN", NISAPINValid, "1234567", "AgriStability and AgriInvest Programs PIN must be 8 digits long."},
      {"PIN", NISAPINValid, "1234567a", "AgriStability and AgriInvest Programs PIN must be a number."},
      // 3000000: only the leading 3 counts, doubled: 6, check digit 4
      {"PIN", NISAPINValid, "30000004", "AgriStability and AgriInvest Programs PIN can't be greater than 30000000."},
      {"PIN", NISAPINValid, "30000009", "AgriStability and AgriInvest Programs PIN failed mod 10 test:4<>9."},
      {"telephone", phoneNumberValid, "(613) 555-1234", ""},
      {"telephone", phoneNumberValid, "16135551234", ""},
      {"telephone", phoneNumberValid, "(013) 555-1234", "Area code of telephone number is not valid."},
      {"telephone", phoneNumberValid, "555-1234", "Telephone number must be 10 digits."},
      {"telephone", phoneNumberValid, "613.555.1234", "Telephone number must be a number."},
      {"year", yearValid, "1000", ""},
      {"year", yearValid, "999", "Not a valid year."},
      {"year", yearValid, "19x5", "Year must be a number."},
      {"two-digit year", year2dValid, "0", ""},
      {"two-digit year", year2dValid, "100", "Not a valid year (last 2 digits)."},
      {"month", monthValid, "12", ""},
      {"month", monthValid, "13", "Not a valid month."},
      {"month", monthValid, "0", "Not a valid month."},
      {"day", dayValid, "31", ""},
      {"day", dayValid, "32", "Not a valid day."},
      {"day", dayValid, "first", "Day must be a number."},
      {"partnership", PartnerNumValid, "123456789", ""},
      {"partnership", PartnerNumValid, "12345678", "Partnership Number must be nine digits."},
      {"partnership", PartnerNumDualValid, "12345678A", "The format of Partnership Number must be NNNNNNNNN."},
      {"business", BusinessNumValid, "123456789RT0001", ""},
      {"business", BusinessNumValid, "123456789rt0001", ""},
      {"business", BusinessNumValid, "123456789RT001", "Account Number must be fifteen digits."},
      {"business", BusinessNumValid, "123456789R10001",
       "The format of Account Number must be NNNNNNNNNAANNNN (9Ns-2As-4Ns)."},
      {"tax shelter", TaxShelterNumValid, "TS123456", ""},
      {"tax shelter", TaxShelterNumValid, "TS12345", "Tax Shelter Number must be eight digits."},
      {"tax shelter", TaxShelterNumValid, "T1234567", "The format of Tax Shelter Number must be AANNNNNN (2As-6Ns)."},
  };
  for (const Case& c : cases) expect(c);
}

TEST_F(Validators, CheckDigits) {
  EXPECT_EQ(mod10("046454286"), 6);
  // Short texts are checked as if padded with zeros: 000000018 has the
  // doubled 8th digit 1 -> 2, check digit 8.
  EXPECT_EQ(mod10("18"), 8);
  EXPECT_EQ(mod10_1("12345674"), 4);
  // mod10_1 counts from the right: 79927398713 is the classic Luhn example.
  EXPECT_EQ(mod10_1("79927398713"), 3);
}

TEST_F(Validators, EachFieldTypeHasItsRule) {
  struct Row {
    int type, subType;
    const char* entry;
    const char* message;  // "" when accepted
  };
  const Row rows[] = {
      {kText, kEmail, "anne", "Email must contain 1 and only 1 {@} At Sign."},
      {kText, kPostalCode, "K1A", "Postal Code must be six characters."},
      {kMoney, kPlain, "x", "Amount must be a number."},
      {kNumber, kPlain, "x", "Field must be a number."},
      {kPercent, kPlain, "-1%", "Number in this field can't be negative."},
      // A flag holds the program's words: a general text's characters only.
      {kFlagText, 0, "%%", "Invalid character \"%\" found in last field entered."},
      {kFlagText, 0, "True", ""},
      {kSIN, 0, "12", "SIN must be 9 digits long."},
      {kYear, 0, "999", "Not a valid year."},
      {kYear2, 0, "100", "Not a valid year (last 2 digits)."},
      {kMonth, 0, "13", "Not a valid month."},
      {kDay, 0, "32", "Not a valid day."},
      {kPhone, 0, "123", "Telephone number must be 10 digits."},
      {kIdNumber, 0, "1", "AgriStability and AgriInvest Programs PIN must be 8 digits long."},
      {kPartnership, 0, "1", "Partnership Number must be nine digits."},
      {kPartnership2, 0, "1", "Partnership Number must be nine digits."},
      {kBusinessNumber, 0, "1", "Account Number must be fifteen digits."},
      {kTaxShelter, 0, "1", "Tax Shelter Number must be eight digits."},
      {42, 0, "%%", ""},
  };
  for (const Row& r : rows) {
    FieldData f;
    f.fieldType = r.type;
    f.fieldSubType = r.subType;
    expect({"type", [&](const std::string& s) {
              engine().validValue = s;
              return enterValid(f);
            },
            r.entry, r.message});
  }
}

// The whole entry check through a field of a form: type rule first, then
// the form's own check on the entry without group separators.
class EntryCheck : public OpsTest {};

class FormCHECK : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    new_field("amount", kMoney);
    new_field("count", kNumber);
    new_field("rate", kPercent);
  }
  bool form_validate(FieldData& f) override {
    seen = engine().validValue;
    ++calls;
    if (seen == "999") {
      setMsgBox("Too much.");
      return false;
    }
    return true;
  }
  std::string seen;
  int calls = 0;
};
class FormCHECKs : public FormTypeOf<FormCHECK> {
 public:
  FormCHECKs() : FormTypeOf("CHECK") {}
};

TEST_F(EntryCheck, TypeRuleThenFormRuleWithoutSeparators) {
  boot([](Taxpayer& t) {
    registerOpsForms(t);
    t.add_form(std::make_unique<FormCHECKs>(), "CHECK");
  }, opsCatalogue());
  auto* copy = static_cast<FormCHECK*>(form("CHECK")->copy(0));
  FieldData& amount = *copy->field("amount");
  FieldData& rate = *copy->field("rate");
  Engine& e = engine();

  e.validValue = "1,234.50";
  EXPECT_TRUE(amount.validate());
  EXPECT_EQ(copy->seen, "1234.50");
  EXPECT_EQ(e.validValue, "1234.50");

  // Percent entries keep their separators for the form's check.
  e.validValue = "1,000%";
  EXPECT_TRUE(rate.validate());
  EXPECT_EQ(copy->seen, "1,000%");

  // A refusal by the type rule never reaches the form.
  copy->calls = 0;
  e.validValue = "-5";
  EXPECT_FALSE(amount.validate());
  EXPECT_EQ(copy->calls, 0);
  EXPECT_EQ(platform.lastAlertText(), "Amount in this field can't be negative.");

  e.validValue = "999";
  EXPECT_FALSE(amount.validate());
  EXPECT_EQ(platform.lastAlertText(), "Too much.");

  // Flag text and unknown type codes pass the first layer.
  FieldData odd;
  odd.fieldType = 42;
  e.validValue = "%%";
  EXPECT_TRUE(enterValid(odd));
}

TEST_F(EntryCheck, CalculatedFieldTakesANegativeEntry) {
  // TOT's "first" reads SLIP: a calculated field may be overridden below zero.
  FieldData& first = *findField("first", "TOT");
  engine().validValue = "-12";
  EXPECT_TRUE(first.validate());
  // ID's spouse field on a single return may not.
  FieldData& spouse = *findField("spouseSum", "ID");
  EXPECT_FALSE(spouse.validate());
}

TEST_F(EntryCheck, IdentificationFormCompleteness) {
  std::vector<std::string> anchors;
  editorHooks().setNamedSpan = [&](const std::string& a) { anchors.push_back(a); };
  EXPECT_FALSE(checkID());
  EXPECT_TRUE(enter("ID", "single", "X"));
  EXPECT_FALSE(checkID());
  EXPECT_TRUE(enter("ID", "DOB_year", "1980"));  // any one part of the date of birth
  EXPECT_FALSE(checkID());
  EXPECT_TRUE(enter("ID", "dec31_province", "ON"));
  EXPECT_TRUE(checkID());
  EXPECT_EQ(anchors, (std::vector<std::string>{"marital_status", "date_of_birth", "province"}));
  EXPECT_EQ(platform.alertTexts(),
            (std::vector<std::string>{"Please select your marital status on Dec. 31.",
                                      "Please enter your date of birth.",
                                      "Please enter your province of residence on Dec. 31."}));
}

}  // namespace
}  // namespace ledger::testing
