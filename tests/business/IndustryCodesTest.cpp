// The farm program code lists and the postal table the program ships: the
// lookups the harmonized statements and the review make, what the shipped
// files hold, and how a damaged file is reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "forms/common/IndustryCodes.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

// Checks the farm program lists and postal table that Industry_code::read loads from a folder of
// text files. The first tests share one object read from the shipped folder and compare its
// lookups, sizes and masks with known values. DamagedLists works on a temporary copy of that
// folder, spoils or rewrites a file and reads the folder into a new object, so nothing it does
// reaches the shared one. A failed read is expected to give a message naming the file and an
// object that finds nothing.
fs::path shippedFolder() { return fs::path(engine().configDir) / "Forms" / "CAIS"; }

// Read on the first call and kept for the rest of the run. The engine's configDir must be right by
// then; a later change has no effect here.
const Industry_code& shipped() {
  static const Industry_code t = Industry_code::read(shippedFolder().string());
  return t;
}

TEST(IndustryCodes, TheShippedFilesRead) {
  EXPECT_TRUE(shipped().readable()) << shipped().damage();
  EXPECT_EQ(shipped().damage(), "");
}

TEST(IndustryCodes, LookUpCodesMasksPerishablesAndPostalCodes) {
  const Industry_code& t = shipped();
  struct Code {
    int list;
    const char* code;
    bool found;
  };
  // Codes are compared as text: 2 and 002 followed by a space are not 002. The empty code is found
  // in lists 4 and 5 but not in 6 or 20, and list numbers 0 and 21 answer false.
  const Code codes[] = {
      {7, "002", true},  {7, "2", false},   {7, "002 ", false}, {12, "002", false}, {20, "", false},
      {4, "", true},     {5, "", true},     {6, "", false},     {2, "111421", true}, {2, "111422", true},
      {3, "114114", true}, {6, "9664", false}, {8, "605", false}, {8, "606", true}, {11, "185", false}, {0, "002", false},
      {21, "002", false},
  };
  for (const Code& c : codes) EXPECT_EQ(t.code_found(c.list, c.code), c.found) << c.list << " '" << c.code << "'";

  struct Mask {
    int list, maskList;
    const char* code;
    int mask;
    bool found;
  };
  // The masks are sets of bits. 8452 answers to 1 but not to 8, which fits 49 (32 + 16 + 1), and
  // 8423 answers to 2 but not to 32, which fits 14 (8 + 4 + 2). Mask 0 has no bit to share, so it
  // is never found, even for 4995, which answers to 63.
  const Mask masks[] = {
      {9, 1, "5105", 4, false}, {9, 1, "5105", 16, true},  {9, 1, "5105", 32, true},
      {10, 2, "8423", 32, false}, {10, 2, "8423", 2, true}, {10, 2, "8452", 1, true},
      {10, 2, "8452", 8, false}, {9, 1, "4995", 0, false},  {9, 1, "4995", 63, true},
      {9, 1, "6725", 16, false}, {9, 1, "6726", 16, true},  {9, 1, "6725", 32, true},
      // Only list 9 with mask list 1 and list 10 with mask list 2 answer.
      {9, 2, "5105", 32, false}, {10, 1, "8423", 2, false}, {7, 1, "002", 63, false},
      {9, 1, "8423", 2, false},
  };
  for (const Mask& m : masks)
    EXPECT_EQ(t.province_bit_found(m.list, m.maskList, m.code, m.mask), m.found)
        << m.list << "/" << m.maskList << " " << m.code << " mask " << m.mask;

  for (const char* code : {"4990", "5022", "7206"}) EXPECT_TRUE(t.perishable_found(9, code)) << code;
  // 5021 stands right before 5022, which is perishable, so a mark that spreads to a neighbour
  // shows up here.
  for (const char* code : {"5001", "5021", "6850", "9999"}) EXPECT_FALSE(t.perishable_found(9, code)) << code;
  // The same code asked for under list 10 is not found: the perishable marks belong to list 9.
  EXPECT_FALSE(t.perishable_found(10, "4990"));

  struct Postal {
    const char* postal;
    const char* province;
  };
  // The first letter is enough for most codes, in either case, and what follows the first three
  // characters doesn't matter. X is shared by NU and NT, so there the next characters decide, and
  // X2A belongs to neither.
  const Postal postal[] = {
      {"X0A", "NU"}, {"X0B", "NU"}, {"X0C", "NU"}, {"X0E", "NT"}, {"X0G", "NT"}, {"X1A", "NT"},
      {"X2A", ""},   {"x0a", "NU"}, {"K1A", "ON"}, {"k1a", "ON"}, {"H2X", "QC"}, {"Y1A", "YT"},
      {"D1A", ""},   {"", ""},      {"A1B", "NL"}, {"V6B 1A1", "BC"}, {"T2P", "AB"},
  };
  for (const Postal& p : postal) EXPECT_EQ(t.province_from_postal_code(p.postal), p.province) << p.postal;
  EXPECT_TRUE(t.postal_code_province_found("T2P", "AB"));
  EXPECT_FALSE(t.postal_code_province_found("T2P", "BC"));
  // A code without a province agrees with an empty province, and with no named one, as X2A shows.
  EXPECT_TRUE(t.postal_code_province_found("Z1A", ""));
  EXPECT_FALSE(t.postal_code_province_found("X2A", "NT"));
}

TEST(IndustryCodes, TheShippedListsAreTheProgramsLists) {
  const Industry_code& t = shipped();
  // List 1 is consulted by nothing and ships empty.
  const std::size_t counts[] = {0, 40, 2, 1, 1, 14, 248, 111, 690, 342, 84};
  for (int list = 1; list <= Industry_code::kLists; ++list)
    EXPECT_EQ(t.codes(list).size(), list <= 11 ? counts[list - 1] : 0u) << "list " << list;

  // Lists 7 and 11 share 70 codes; no other two lists share one, but for the
  // empty code of lists 4 and 5.
  for (int a = 1; a <= 11; ++a)
    for (int b = a + 1; b <= 11; ++b) {
      // Each pair is taken once, with a below b, and adds 1 for each code of list a that list b
      // also holds.
      std::size_t shared = 0;
      for (const std::string& code : t.codes(a)) shared += t.code_found(b, code);
      const std::size_t expected = a == 7 && b == 11 ? 70 : a == 4 && b == 5 ? 1 : 0;
      EXPECT_EQ(shared, expected) << "lists " << a << " and " << b;
    }
  // Every code keeps its width.
  for (const std::string& code : t.codes(7)) EXPECT_EQ(code.size(), 3u) << code;
  // Lookups compare text, so a code that lost a leading zero would no longer be found.
  for (const std::string& code : t.codes(9)) EXPECT_EQ(code.size(), 4u) << code;
  EXPECT_EQ(t.codes(7).front(), "002");
  EXPECT_EQ(t.codes(9).back(), "7206");
  EXPECT_EQ(t.codes(10).back(), "8976");

  std::size_t perishable = 0;
  for (const std::string& code : t.codes(9)) perishable += t.perishable_found(9, code);
  EXPECT_EQ(perishable, 133u);

  // The masks of lists 9 and 10, counted by value.
  std::map<int, std::size_t> of9, of10;
  // The first argument is the mask list, 1 for list 9 and 2 for list 10; the second is the
  // position of the code. Masks and codes run in parallel, so both have the same length.
  for (std::size_t i = 0; i < t.codes(9).size(); ++i) ++of9[t.maskAt(1, i)];
  for (std::size_t i = 0; i < t.codes(10).size(); ++i) ++of10[t.maskAt(2, i)];
  // The counts add up to 690, the length of list 9, and those of list 10 below to 342.
  const std::map<int, std::size_t> expected9 = {{48, 211}, {47, 8}, {38, 5}, {32, 6}, {31, 3}, {30, 1},
                                                {25, 1},   {57, 1}, {16, 4}, {14, 2}, {6, 5},  {63, 443}};
  EXPECT_EQ(of9, expected9);
  const std::map<int, std::size_t> expected10 = {{14, 11}, {49, 10}, {63, 321}};
  EXPECT_EQ(of10, expected10);
}

// A folder of the shipped files with one of them written anew (or removed).
class DamagedLists : public ::testing::Test {
 protected:
  // Empties the folder before copying, because the damage test calls this again for each of its
  // cases.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("ledger-lists-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& entry : fs::directory_iterator(shippedFolder()))
      if (entry.path().extension() == ".txt") fs::copy_file(entry.path(), dir_ / entry.path().filename());
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << text;
  }
  fs::path dir_;
};

TEST_F(DamagedLists, ADamagedFileIsNamedWithItsLineAndNothingIsKept) {
  struct Case {
    const char* file;
    const char* text;  // nullptr: the file is removed
    const char* says;
  };
  const Case cases[] = {
      {"list7.txt", "# commodities\ncount 2\n002\nabc\n", "\"list7.txt\", line 4: \"abc\" is not a code"},
      {"list6.txt", "count 3\n9663-9661\n", "\"list6.txt\", line 2: the range \"9663-9661\" ends before it begins"},
      {"list6.txt", "count 3\n099-0101\n", "\"list6.txt\", line 2: the ends of the range \"099-0101\" have different widths"},
      {"list10.txt", "count 3\n7502-7507 even\n", "\"list10.txt\", line 2: the ends of \"7502-7507 even\" are not both even"},
      {"list8.txt", "count 5\n401-402\n", "\"list8.txt\", line 1: the count is 5 but the file gives 2"},
      {"list8.txt", "401-402\n", "\"list8.txt\", line 1: the file must begin with its count"},
      {"list11.txt", nullptr, "\"list11.txt\": the file is missing or can't be read"},
      {"postal.txt", nullptr, "\"postal.txt\": the file is missing or can't be read"},
      {"postal.txt", "count 1\nK Ontario\n", "\"postal.txt\", line 2: \"K Ontario\" is not a first letter"},
      {"list9-perishable.txt", "count 1\n7300\n", "\"list9-perishable.txt\", line 2: \"7300\" is not a code of list 9"},
      {"list9-masks.txt", "count 690\n4995 63\n", "\"list9-masks.txt\", line 2: \"4995\" is not the next code of list 9 (4990)"},
      {"list9-masks.txt", "count 690\n4990-4994 38\n", "\"list9-masks.txt\", line 1: the count is 690 but the file gives 5"},
      // A mask list shorter than its list, and one longer.
      {"list9-masks.txt", "count 5\n4990-4994 38\n",
       "\"list9-masks.txt\", line 1: Count mismatch: industry_code[8] = 690 province_bits[0] = 5"},
      {"list10-masks.txt", "count 1\n7502 63\n",
       "\"list10-masks.txt\", line 1: Ubound mismatch: industry_code[9] = 342 province_bits[1] = 1"},
      {"list10-masks.txt", "count 343\n7502-8976 63\n8977 63\n", "\"list10-masks.txt\", line 3: list 10 has no code left"},
      {"list9-masks.txt", "count 690\n4990-7206 64\n", "\"list9-masks.txt\", line 2: \"4990-7206 64\" is not a code or a range with its mask"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + (c.text ? c.text : "removed"));
    // Brings back all the shipped files, so that a case meets its own damage and not that of the
    // case before.
    SetUp();
    if (c.text)
      write(c.file, c.text);
    else
      fs::remove(dir_ / c.file);
    const Industry_code t = Industry_code::read(dir_.string());
    EXPECT_FALSE(t.readable());
    EXPECT_NE(t.damage().find(c.says), std::string::npos) << t.damage();
    // Finding the text at position 0 means that the message begins with it.
    EXPECT_EQ(t.damage().rfind("The farm program code lists could not be read: ", 0), 0u) << t.damage();
    // Nothing half-read is kept.
    EXPECT_FALSE(t.code_found(7, "002"));
    // One bad file empties everything, including lists and tables whose own files are sound.
    EXPECT_FALSE(t.code_found(4, ""));
    EXPECT_FALSE(t.province_bit_found(9, 1, "4995", 63));
    EXPECT_FALSE(t.perishable_found(9, "4990"));
    EXPECT_EQ(t.province_from_postal_code("K1A"), "");
    for (int list = 1; list <= Industry_code::kLists; ++list) EXPECT_TRUE(t.codes(list).empty());
  }
}

TEST_F(DamagedLists, CommentsBlankLinesAndTheEmptyCodeAreRead) {
  // The range gives three codes and 9665 the fourth, which matches the count. Spaces around a line
  // and a remark after a value are ignored.
  write("list6.txt", "# expense codes\n\ncount 4   # four\n  9661-9663   \n# the last\n9665\n");
  // The empty code is written as two quotation marks, since a blank line is skipped and could not
  // stand for it.
  write("list4.txt", "count 1\n\"\"\n");
  const Industry_code t = Industry_code::read(dir_.string());
  ASSERT_TRUE(t.readable()) << t.damage();
  EXPECT_EQ(t.codes(6), (std::vector<std::string>{"9661", "9662", "9663", "9665"}));
  EXPECT_TRUE(t.code_found(4, ""));
}

}  // namespace
}  // namespace ledger::testing
