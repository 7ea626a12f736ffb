// Files that must not open: each is refused with a message that says why,
// and the work in progress stays exactly as it was.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"
#include "tests/support/AnotherUser.h"
#include "tests/support/ManyAttributes.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string file(const std::string& returns, const std::string& doctype = {}) {
  return kHead + doctype + "<file decimalSep=\".\" groupSep=\",\">" + returns + "</file>";
}
std::string oneReturn(const std::string& forms) { return "<return>" + forms + "</return>"; }
std::string totField(const std::string& field, const std::string& value, const std::string& type = "0") {
  return "<form name=\"TOT\"><formData index=\"1\"><field name=\"" + field + "\" type=\"" + type +
         "\">" + value + "</field></formData></form>";
}

std::string idField(const std::string& field, const std::string& value, const std::string& type = " type=\"0\"") {
  return "<form name=\"ID\"><formData index=\"1\"><field name=\"" + field + "\"" + type + ">" + value +
         "</field></formData></form>";
}

struct BadFile {
  const char* name;
  std::string content;
  const char* reason;  // part of the message
  bool parseFailure;   // "Failed to parse" rather than "Failed to validate"
};

std::vector<BadFile> badFiles() {
  const std::string laughs =
      "<!DOCTYPE file [<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>";
  return {
      {"NotXml", "Name: Smith\nIncome: 1000\n", "not an XML document", true},
      {"Empty", "", "", true},
      {"Truncated", kHead + "<file><return><form name=\"TOT\">", "The file is damaged or incomplete", true},
      {"WrongRoot", kHead + "<returns><return/></returns>", "its root element is \"returns\"", false},
      {"NoReturn", file(""), "", false},
      {"ThirdReturn", file(oneReturn("") + oneReturn("") + oneReturn("")), "holds 3 returns", false},
      {"UnknownElement", file("<return><surprise/></return>"), "", false},
      {"FieldOutsideCopy", file("<return><form name=\"TOT\"><field name=\"x\"/></form></return>"), "",
       false},
      {"UnknownForm",
       file(oneReturn("<form name=\"NOSUCH\"><formData index=\"1\"><field name=\"a\" type=\"0\">1"
                      "</field></formData></form>")),
       "form NOSUCH", false},
      {"UnknownField", file(oneReturn(totField("nosuch", "1"))),
       "Can't find field nosuch on form TOT.", false},
      {"UnknownChildField",
       file(oneReturn("<form name=\"SLIP\"><formData index=\"1\"><field name=\"motor\" type=\"0\">X</field>"
                      "<form name=\"child\"><formData index=\"3\"><field name=\"wheels\" type=\"0\">4</field>"
                      "</formData></form></formData></form>")),
       "Can't find field wheels on form MOTOR.", false},
      // A child only where its parent keeps one, under a trigger that holds a value.
      {"ChildInAPlaceItsParentDoesNotUse",
       file(oneReturn("<form name=\"SLIP\"><formData index=\"1\"><field name=\"motor\" type=\"0\">X</field>"
                      "<form name=\"child\"><formData index=\"1\"><field name=\"km\" type=\"0\">4</field>"
                      "</formData></form></formData></form>")),
       "child form T1139 in place 1 of form SLIP, which has no child form there.", false},
      {"ChildUnderAnEmptyTrigger",
       file(oneReturn("<form name=\"SLIP\"><formData index=\"1\"/><formData index=\"2\">"
                      "<field name=\"box14\" type=\"0\">5</field><form name=\"child\"><formData index=\"3\">"
                      "<field name=\"km\" type=\"0\">4</field></formData></form></formData></form>")),
       "child form MOTOR of form SLIP (copy 2), whose field motor is empty.", false},
      {"HugeAmount", file(oneReturn(totField("line10100", "1" + std::string(40, '0')))),
       "field line10100 on form TOT is refused: Amount must be a number.", false},
      {"InfiniteAmount", file(oneReturn(totField("line10100", "1e400"))), "on form TOT is refused", false},
      {"HugeSin",
       file(oneReturn("<form name=\"ID\"><formData index=\"1\"><field name=\"sin\" type=\"0\">"
                      "99999999999999999999999</field></formData></form>")),
       "field sin on form ID is refused: SIN must be a number.", false},
      {"LongText", file(oneReturn(totField("note", std::string(5000, 'x')))),
       "field note on form TOT is longer than 4096 characters", false},
      {"InternalEntity",
       file(oneReturn(totField("note", "&boom;")), "<!DOCTYPE file [<!ENTITY boom \"BOOM\">]>"),
       "declares entities", false},
      {"EntityExpansion", file(oneReturn(totField("note", "&d;")), laughs), "declares entities", false},
      {"ExternalEntity",
       file(oneReturn(totField("note", "&pw;")),
            "<!DOCTYPE file [<!ENTITY pw SYSTEM \"file:///etc/passwd\">]>"),
       "declares entities", false},
      {"ParameterEntity",
       file(oneReturn(""), "<!DOCTYPE file [<!ENTITY % ext SYSTEM \"http://127.0.0.1:9/x.dtd\"> %ext;]>"),
       "", false},
      {"OutsideDocumentType",
       file(oneReturn(""), "<!DOCTYPE file SYSTEM \"http://127.0.0.1:9/return.dtd\">"),
       "outside document type", false},
      {"DigitSeparator",
       kHead + "<file decimalSep=\"1\" groupSep=\",\">" + oneReturn("") + "</file>", "separators",
       false},
      {"SameSeparators",
       kHead + "<file decimalSep=\",\" groupSep=\",\">" + oneReturn("") + "</file>", "separators",
       false},
      // Markup that would make the parser slow or large is refused before it runs.
      {"ManyAttributes", file(oneReturn("<form name=\"TOT\"><formData><field name=\"note\" type=\"0\"" +
                                        manyAttributes(80000) + ">x</field></formData></form>")),
       "more than 16 attributes", false},
      // The look reads what the parser reads: no encoding nor comment hides
      // an element's attributes from it.
      {"Utf7HidesAnElement",
       "<?xml version=\"1.0\" encoding=\"UTF-7\"?><file><return><form name=\"TOT\"><formData>+ADw-field "
       "name=\"note\" type=\"0\"" + manyAttributes(104000) + ">x</field></formData></form></return></file>",
       "The file is written in UTF-7; the program reads only files written in UTF-8.", true},
      {"QuoteInADocumentTypesComment",
       file(oneReturn("<form name=\"TOT\"><formData><field name=\"note\" type=\"0\"" + manyAttributes(104000) +
                      " zz=\"]>\">x</field><field name=\"line10100\" type=\"0\">1</field></formData></form>"),
            "<!DOCTYPE file [<!-- \" -->]>"),
       "more than 16 attributes", false},
      {"LongElementName", file(oneReturn("<" + std::string(2000, 'f') + "/>")), "longer than 256 characters",
       false},
      // Values meet the rule of their field's type, as typed values do.
      {"SinCheckDigit", file(oneReturn(idField("sin", "046454287"))),
       "field sin on form ID is refused: SIN failed mod 10 test:6<>7.", false},
      {"Month13", file(oneReturn(idField("DOB_month", "13"))),
       "field DOB_month on form ID is refused: Not a valid month.", false},
      {"NegativeSlipBox", file(oneReturn("<form name=\"SLIP\"><formData><field name=\"box14\" type=\"0\">-50.00"
                                         "</field></formData></form>")),
       "field box14 on form SLIP is refused: Amount in this field can't be negative.", false},
      {"AmountAtTheLimit", file(oneReturn(totField("line10100", "10,000,000,000,000.00"))),
       "Amount must be less than 10,000,000,000,000.", false},
      {"TwoCopiesOfId", file(oneReturn("<form name=\"ID\"><formData/><formData/></form>")),
       "2 copies of form ID, which has only one", false},
      // The file's own document type changes nothing of what is valid.
      // What libxml2 finds is said in the program's words, with the line.
      {"ControlCharacterReference", file(oneReturn(totField("line10100", "\n&#0;"))),
       "The file holds a character a tax file cannot hold, a control character or a reference to one at line 3.",
       true},
      {"NotUtf8", file(oneReturn(totField("line10100", "\n\xFF\xFE"))),
       "The file is not UTF-8 text, as a tax file is: it holds bytes that are no character at line 3.", true},
      {"TextLargerThanATaxFileHolds", file(oneReturn(totField("line10100", std::string(11u << 20, '1')))),
       "The file is too large to be read: it holds a text longer than any a tax file holds.", true},
      {"AttributeLargerThanATaxFileHolds",
       file(oneReturn("<form name=\"TOT\" x=\"" + std::string(11u << 20, 'x') + "\"/>")),
       "The file is too large to be read: it holds a part larger than any a tax file holds.", true},
      {"UndeclaredElement", file("<return>\n<surprise/></return>"),
       "The file does not have the layout of a tax file at line 3: it holds an element \"surprise\", which a tax "
       "file does not hold.",
       false},
      {"OwnDocumentTypeAdmitsMore",
       file("<return><surprise/></return>", "<!DOCTYPE file [<!ELEMENT file ANY><!ELEMENT return ANY>"
                                            "<!ELEMENT surprise EMPTY>]>"),
       "surprise", false},
      {"AgencyAnswerTooLong",
       file("<return><netfileResults><NetfileXML><![CDATA[" + std::string(kMaxAgencyAnswerBytes + 1, 'a') +
            "]]></NetfileXML></netfileResults></return>"),
       "answer kept in return 1 is longer than", false},
      // Only the type tells an entry from a worked-out value: a damaged one
      // is named, never passed over with the entry it may be.
      {"TypeOfAnotherDigit", file(oneReturn(idField("first_name", "Ann", " type=\"4\""))),
       "Field first_name on form ID has the type \"4\", which this program never writes", false},
      {"TypeOfTwoDigits", file(oneReturn(idField("first_name", "Ann", " type=\"00\""))),
       "Field first_name on form ID has the type \"00\"", false},
      {"TypeWithABlank", file(oneReturn(idField("first_name", "Ann", " type=' 0'"))),
       "Field first_name on form ID has the type \" 0\"", false},
      {"EmptyType", file(oneReturn(idField("first_name", "Ann", " type=\"\""))),
       "Field first_name on form ID has the type \"\"", false},
      {"NoType", file(oneReturn(idField("first_name", "Ann", ""))),
       "Field first_name on form ID has no type, which this program never writes", false},
      {"ChildFieldWithADamagedType",
       file(oneReturn("<form name=\"SLIP\"><formData index=\"1\"><field name=\"motor\" type=\"0\">X</field>"
                      "<form name=\"child\"><formData index=\"3\"><field name=\"km\" type=\"3\">4</field>"
                      "</formData></form></formData></form>")),
       "Field km on form MOTOR has the type \"3\"", false},
      {"FormTwiceInOneReturn",
       file(oneReturn(totField("line10100", "1") + totField("line10100", "2"))), "form TOT twice",
       false},
  };
}

class BadFileTest : public StorageTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  // Work in progress: a named file with an unsaved change.
  void SetUp() override {
    StorageTest::SetUp();
    EXPECT_TRUE(enter("TOT", "line10100", "777"));
    EXPECT_TRUE(enter("ID", "first_name", "Kept"));
    thisWorkBook().changeFileName(path("work.X19"));
    thisWorkBook().taxFileSaved = true;
    thisWorkBook().saved = false;
    engine().taxpayer(0).addForm("SLIP");
    platform.clear();
  }
};

TEST_P(BadFileTest, IsRefusedWithItsReasonAndChangesNothing) {
  const BadFile& bad = GetParam();
  const std::string before = returnsSnapshot();
  const std::string p = path(std::string(bad.name) + ".X19");
  writeFile(p, bad.content);

  thisWorkBook().openPanelDidEnd(p);

  ASSERT_EQ(platform.alerts.size(), 1u);
  const std::string& text = platform.alerts[0].text;
  EXPECT_EQ(text.rfind(std::string(bad.parseFailure ? "Failed to parse " : "Failed to validate ") + p +
                           "\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find(bad.reason), std::string::npos) << text;
  EXPECT_EQ(text.find("root:"), std::string::npos) << "an outside file was read: " << text;
  EXPECT_EQ(returnsSnapshot(), before);
  EXPECT_EQ(thisWorkBook().taxFileName, path("work.X19"));
  EXPECT_FALSE(thisWorkBook().saved);
  EXPECT_EQ(engine().taxpayerNumber, 1);
  EXPECT_FALSE(engine().inBatch());
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(badFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that could not even be opened was "Failed to parse", and what
// stood at the name (a socket, a file the filer may not read, a file named
// with a "/" after it) was said as "The file cannot be read." or as no file
// at all: each is named as what it is, in words the filer can act on.
TEST_F(StorageTest, AFileThatCannotBeOpenedIsNamedForWhatItIsNotAsParsed) {
  writeFile(path("good.X19"), file(oneReturn(totField("line10100", "5"))));
  const std::string fifo = path("pipe.X19");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(path("folder.X19"));
  const std::string socket = path("socket.X19");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket.size(), sizeof address.sun_path);
  socket.copy(address.sun_path, socket.size());
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string name, says;
  } cases[] = {
      {path("missing.X19"), "There is no file of that name."},
      {fifo, "It is not a regular file."},
      {socket, "It is not a regular file."},
      {path("folder.X19"), "It is a folder, not a tax file."},
      {path("good.X19") + "/",
       "There is a file good.X19, but the name given ends in \"/\", which names a folder. Open it without the "
       "\"/\"."},
  };
  for (const Case& c : cases) {
    platform.clear();
    EXPECT_FALSE(thisWorkBook().openPanelDidEnd(c.name)) << c.name;
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to open " + c.name + "\n" + c.says});
  }
  ::close(listening);
}

// A return in a folder the couple shares, saved last by the spouse, that
// the filer may no longer read: said as "Failed to parse ... The file cannot
// be read.", it is named as a file the filer has no permission to read.
TEST_F(StorageTest, AFileTheFilerMayNotReadIsNamedAsSuchNotAsAParseFailure) {
  writeFile(path("shared.X19"), file(oneReturn(totField("line10100", "5"))));
  ::chmod(path("shared.X19").c_str(), 0);
  EXPECT_EQ(asAnotherUser([&] {
              TaxFile read;
              std::string message;
              return readTaxFile(path("shared.X19"), read, message) ? std::string("read") : message;
            }),
            "Failed to open " + path("shared.X19") + "\nYou do not have permission to read shared.X19.");
}

// A file cut short (a copy or a download stopped, a full disk) said what
// the parser met at the cut ("An attribute in the file has no value."): a
// tax file cut anywhere is said to be damaged or incomplete.
TEST_F(StorageTest, AFileCutShortIsSaidToBeDamagedOrIncomplete) {
  ASSERT_TRUE(enter("TOT", "line10100", "1234.56"));
  ASSERT_TRUE(writeXML(path("whole.X19")));
  const std::string whole = readFile(path("whole.X19"));
  ASSERT_TRUE(whole.ends_with("</file>\n") || whole.ends_with("</file>")) << whole.substr(whole.size() - 20);
  const std::string said = "The file is damaged or incomplete: it stops before the end of the return (it may have "
                           "been cut short while it was copied, downloaded or saved). Open a whole copy of it, a "
                           "backup for example.";
  std::vector<std::size_t> cuts;
  for (std::size_t at = 1; at < whole.size() - 8; at += whole.size() / 97) cuts.push_back(at);
  for (const char* mark : {" name=\"", "=\"", "</form>", "</return>", "<field", "</file>"})
    if (const std::size_t at = whole.rfind(mark); at != std::string::npos) cuts.push_back(at + 2);
  cuts.push_back(whole.rfind("</file>"));
  for (const std::size_t at : cuts) {
    TaxFile read;
    std::string message;
    EXPECT_FALSE(readTaxFileFromMemory(whole.substr(0, at), "cut.X19", read, message)) << at;
    EXPECT_EQ(message, "Failed to parse cut.X19\n" + said) << "cut at " << at << " of " << whole.size();
  }
  // Opened from the disk, and last year's file read the same way.
  writeFile(path("cut.X19"), whole.substr(0, whole.rfind("=\"") + 1));
  platform.clear();
  EXPECT_FALSE(thisWorkBook().openPanelDidEnd(path("cut.X19")));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to parse " + path("cut.X19") + "\n" + said});
  std::string message;
  EXPECT_FALSE(createXMLDocumentFromMemory(whole.substr(0, whole.size() / 2), "cut.X18", message));
  EXPECT_EQ(message, "Failed to parse cut.X18\n" + said);
  // A file that is no markup at all is still said to be none.
  TaxFile read;
  EXPECT_FALSE(readTaxFileFromMemory("my letter", "letter.X19", read, message));
  EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
}

TEST_F(StorageTest, AFileLargerThanAnyTaxFileIsRefusedUnread) {
  // A byte past the bound, left sparse: the file is refused by its size.
  writeFile(path("big.X19"), kHead + "<file><return>");
  std::filesystem::resize_file(path("big.X19"), kMaxTaxFileBytes + 1);
  TaxFile f;
  std::string message;
  EXPECT_FALSE(readTaxFile(path("big.X19"), f, message));
  EXPECT_NE(message.find("larger than a tax file can be"), std::string::npos);
}

TEST_F(StorageTest, TooManyCopiesOfAFormAreRefused) {
  std::string copies;
  for (std::size_t i = 0; i <= kMaxCopiesPerForm; ++i) copies += "<formData/>";
  TaxFile f;
  std::string message;
  EXPECT_FALSE(readTaxFileFromMemory(file(oneReturn("<form name=\"SLIP\">" + copies + "</form>")), "m", f,
                                     message));
  EXPECT_NE(message.find("more copies of form SLIP"), std::string::npos) << message;

  // Forms each within the limit, too many together (a child copy counts).
  std::string copiesEach;
  for (std::size_t i = 0; i < kMaxCopiesPerForm; ++i) copiesEach += "<formData/>";
  const std::string forms = "<form name=\"SLIP\">" + copiesEach + "</form><form name=\"S5A\">" + copiesEach + "</form>";
  const std::string withChild =
      "<form name=\"SLIP\"><formData><field name=\"motor\" type=\"0\">X</field><form name=\"child\">"
      "<formData index=\"3\"/></form></formData>" +
      copiesEach.substr(11) + "</form><form name=\"S5A\">" + copiesEach + "</form>";
  EXPECT_FALSE(readTaxFileFromMemory(file(oneReturn(forms) + oneReturn(withChild)), "m", f, message));
  EXPECT_NE(message.find("more copies than the program can open"), std::string::npos) << message;
}

// Values the reader never applies (calculated values, forms of no interest)
// do not stop a file from opening.
TEST_F(StorageTest, UnknownNamesWithoutEnteredValuesArePassedOver) {
  // Calculated values, and empty entries of a renamed field or form.
  const std::string text =
      file(oneReturn("<form name=\"OLDFORM\"><formData index=\"1\"><field name=\"a\" type=\"1\">5"
                     "</field><field name=\"b\" type=\"0\"></field></formData></form><form name=\"TOT\">"
                     "<formData index=\"1\"><field name=\"oldCalculated\" type=\"1\">9</field><field "
                     "name=\"oldEntry\" type=\"0\"/><field name=\"line10100\" type=\"0\">12</field>"
                     "</formData></form>"));
  writeFile(path("old.X19"), text);
  thisWorkBook().openPanelDidEnd(path("old.X19"));
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  EXPECT_EQ(disp("line10100", "TOT"), "12.00");
  int logged = 0;
  for (const std::string& line : platform.logLines)
    logged += line.find("OLDFORM") != std::string::npos || line.find("oldEntry") != std::string::npos;
  EXPECT_EQ(logged, 2);
}

TEST_F(StorageTest, AMessageQuotingANameFromTheFileStaysReadable) {
  const std::string name(1 << 20, 'n');
  TaxFile f;
  std::string message;
  ASSERT_FALSE(readTaxFileFromMemory(file(oneReturn(totField(name, "1"))), "m", f, message));
  EXPECT_NE(message.find("Can't find field nnnn"), std::string::npos) << message.substr(0, 200);
  EXPECT_LT(message.size(), 200u);

  // Whatever breaks a line in a message box shows as one blank: a line end,
  // a tab, DEL, the C1 next-line U+0085, the line and paragraph separators.
  // A name cut to its length shown ends in an ellipsis, blanked the same.
  const std::string cut = std::string(58, 'n') + "&#x2029;x";
  for (const auto& [given, shown] :
       {std::pair<std::string, std::string>{"a&#10;b&#13;c&#9;d\x7F" "e", "a b c d e"},
        {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xC2\x85" "d&#x9F;e", "a b c d e"},
        {"Ann\xE2\x80\xA8" "Every value of last year was carried forward.",
         "Ann Every value of last year was carried forward."},
        {cut + "&#x2028;tail", std::string(58, 'n') + " x\xE2\x80\xA6"},
        // Other characters of two and three bytes stand as they are.
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE2\x80\xA6", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE2\x80\xA6"}}) {
    ASSERT_FALSE(readTaxFileFromMemory(file(oneReturn(totField(given, "1"))), "m", f, message));
    EXPECT_EQ(message, "Failed to validate m\nCan't find field " + shown + " on form TOT.") << given;
  }
}

// Only the program's document type counts: a default the file's own would
// give (marking every field entered) is not taken, so the field has no type.
TEST_F(StorageTest, TheFilesOwnDocumentTypeAddsNoDefaults) {
  EXPECT_TRUE(enter("TOT", "line10100", "5"));
  const std::string text =
      file(oneReturn("<form name=\"TOT\"><formData><field name=\"line10100\">99</field></formData></form>"),
           "<!DOCTYPE file [<!ATTLIST field type CDATA \"0\">]>");
  writeFile(path("defaults.X19"), text);
  thisWorkBook().openPanelDidEnd(path("defaults.X19"));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Failed to validate " + path("defaults.X19") +
                                     "\nField line10100 on form TOT has no type, which this program never writes: "
                                     "the file was changed outside the program."});
  EXPECT_EQ(disp("line10100", "TOT"), "5.00");
}

}  // namespace
}  // namespace ledger::testing
