// The notes the tax-data import leaves on a copy after writing an amount:
// which field and value raise which note (text compared as text, numbers as
// numbers), the notes of LOSS and T657 once while none is there, the
// province note of CARRY, and the agency's pages named from the settings.

#include <gtest/gtest.h>

#include "efile/core/TaxDataNotes.h"
#include "efile/core/TaxDataRequests.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using namespace taxdata;

// Checks the notes that slipFieldNotes and formFieldNotes leave in a form's AFRMsg field. Each
// test passes a field name and an amount as text to one of the two calls, then reads the field
// back through notes(). Slip notes go to a given copy and pile up there, so tests empty AFRMsg
// before a check that must start from nothing. The provinces are entered before the call, because
// the CARRY note depends on them as well as on the amount.
class TaxDataNotes : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform.setSetting(kPublicHostSetting, "public.example");
  }
  // Reads the whole accumulated text of one copy, counted from 0. An empty result means that no
  // note was raised.
  std::string notes(const std::string& form, int copy = 0) {
    return getFieldValue("AFRMsg", form, std::to_string(copy)).text();
  }
};

TEST_F(TaxDataNotes, ASlipFieldRaisesTheNoteOfItsCodeOrAmount) {
  // The value stays a string because its exact spelling decides some rows: T3 takes 24 but not
  // 024, T4A takes 028 but not 28, while T4 takes 078 as 78.
  struct Case {
    const char* slip;
    const char* field;
    const char* value;
    const char* note;  // the note's beginning; nullptr: none
  };
  const Case cases[] = {
      {"T3", "add_box1_num", "24", "Box 24: Please also use form T2125"},
      {"T3", "add_box2_num", "024", nullptr},  // compared as text
      {"T3", "add_box6_num", "35", "Box 35: You may be able"},
      {"T4", "add_box1_num", "078", "Box 78: Use form T2121"},  // compared as a number
      {"T4", "add_box3_num", "81", "Box 81: Use form T2125 to calculate your net business income."},
      {"T4", "add_box2_num", "85", "Box 85: Use form MEDICAL"},
      {"T4", "add_box2_num", "84", nullptr},
      {"T4", "box14", "78", nullptr},
      {"T4A", "add_box1_num", "28", nullptr},
      {"T4A", "add_box12_num", "028", "Box 028: If the amount"},
      {"T4A", "add_box13_num", "028", nullptr},  // past the twelve rows
      {"T4A", "add_box4_num", "135", "Box 135: Please add form MEDICAL"},
      {"T4A", "box020", "0", nullptr},
      {"T4A", "box020", "0.00", nullptr},
      {"T4A", "box020", "12.50", "Box 020: You need to use form T2125"},
      {"T4A", "box048", "1", "Box 048:"},
      {"T4RSP", "box24_yes", "x", "Box 24: Your spouse"},
      {"T4RSP", "box24_yes", "", nullptr},
      {"T4RSP", "box34", "0", "Box 34:"},  // any text
      {"T4RIF", "box18", "5", "Box 18: This is the fair market value"},
      {"T4RIF", "box26", "1", "Box 26:"},
      {"T5", "add_box3_num", "17-104", "Box 17: If royalties"},
      {"T5", "add_box3_num", "17", nullptr},
      {"T5", "add_box4_num", "17-104", nullptr},
  };
  for (const Case& c : cases) {
    use(c.slip);
    // Several rows share a slip and notes are appended, so without this reset the note of one row
    // would still be there when the next is checked.
    setFieldValue("", "AFRMsg", c.slip, "0");
    slipFieldNotes(c.slip, c.field, c.value, 0);
    const std::string got = notes(c.slip);
    if (!c.note) {
      EXPECT_EQ(got, "") << c.slip << " " << c.field << " " << c.value;
    } else {
      // The first blank line must also be the last two characters, which proves that exactly one
      // note was written. The ends_with test runs first, so the subtraction can't go below zero.
      EXPECT_TRUE(got.starts_with(c.note) && got.ends_with("\n\n") && got.find("\n\n") == got.size() - 2)
          << c.slip << " " << c.field << " " << c.value << ": " << got;
    }
  }
  setFieldValue("", "AFRMsg", "T4", "0");
  noReopenCheck("a table of notes, no return");
}

TEST_F(TaxDataNotes, NotesOfASlipAccumulateAndGoToTheirCopy) {
  copies("T4", 2);
  slipFieldNotes("T4", "add_box1_num", "78", 1);
  // The same code in a second row of the same copy repeats the note word for word; slip notes are
  // not merged.
  slipFieldNotes("T4", "add_box2_num", "78", 1);
  const std::string note = "Box 78: Use form T2121 to calculate your net fishing income.\n\n";
  EXPECT_EQ(notes("T4", 1), note + note);
  // Copy 0 stays empty, which shows that the copy argument picks the target.
  EXPECT_EQ(notes("T4", 0), "");
}

TEST_F(TaxDataNotes, LossAndT657NotesComeOnceUntilCleared) {
  use("T657");
  use("LOSS");
  formFieldNotes("T657", "line15", "100");
  formFieldNotes("T657", "line22_1", "50");
  // Three different fields have now raised the same note, yet the text holds it once.
  formFieldNotes("T657", "line23", "50");
  const std::string gain = "CRA capital gain data is not exhaustive. Manual adjustment may be required.\n\n";
  EXPECT_EQ(notes("T657"), gain);
  setFieldValue("", "AFRMsg", "T657", "0");
  // A zero amount raises nothing even with the field empty. The 3 that follows brings the note
  // back, so what holds back a repeat is the note still being there, not a memory of having shown
  // it.
  formFieldNotes("T657", "line16", "0");
  EXPECT_EQ(notes("T657"), "");
  formFieldNotes("T657", "line16", "3");
  EXPECT_EQ(notes("T657"), gain);

  formFieldNotes("LOSS", "capital_amount2_1", "10");
  formFieldNotes("LOSS", "capital_amount3", "10");
  EXPECT_EQ(notes("LOSS"), "CRA capital loss data is not exhaustive. Manual adjustment may be required.\n\n");
}

TEST_F(TaxDataNotes, TheProvinceNoteNeedsBothProvincesAndADifference) {
  struct Case {
    const char* now;
    const char* before;
    const char* tuition;
    bool note;
  };
  // Only the first row meets every condition. Each other row breaks one: equal provinces, a blank
  // prior province, a blank current province, or a zero amount.
  const Case cases[] = {{"ON", "MB", "1200", true}, {"ON", "ON", "1200", false}, {"ON", "", "1200", false},
                        {"", "MB", "1200", false},  {"ON", "MB", "0", false}};
  for (const Case& c : cases) {
    enter("ID", "dec31_province", c.now);
    enter("CARRY", "dec31_province_prior", c.before);
    setFieldValue("", "AFRMsg", "CARRY", "0");
    formFieldNotes("CARRY", "provincialTuition1", c.tuition);
    // The check compares two booleans, so it also fails when a note appears in a row that expects
    // none.
    EXPECT_EQ(notes("CARRY").starts_with("We have detected the current province of residence is different"), c.note)
        << c.now << " " << c.before << " " << c.tuition << ": " << notes("CARRY");
    // The same amount on a slip of the page: the note in its own words.
    setFieldValue("", "AFRMsg", "CARRY", "0");
    slipFieldNotes("CARRY", "provincialTuition1", c.tuition, 0);
    EXPECT_EQ(notes("CARRY").starts_with("The current province of residence (form ID) is different"), c.note);
  }
  setFieldValue("", "AFRMsg", "CARRY", "0");
}

TEST_F(TaxDataNotes, TheAgencysPagesComeFromThePublicPagesSetting) {
  formFieldNotes("CARRY", "gsthstReturn", "Y");
  EXPECT_EQ(notes("CARRY"),
            "Outstanding GST/HST returns:\nAll future refunds will be held until all outstanding returns have been "
            "filed. This may include, but is not limited to any outstanding GST/HST returns.\nFor information on how "
            "to file your business GST/HST returns, visit https://public.example/en/revenue-agency/services/tax/"
            "businesses/topics/gst-hst-businesses/complete-file-return.html.\n\n");
  // A slip of the page raises no GST/HST note.
  setFieldValue("", "AFRMsg", "CARRY", "0");
  // The same field and value that gave the full note through formFieldNotes give nothing here, so
  // the two calls must keep separate rules for CARRY.
  slipFieldNotes("CARRY", "gsthstReturn", "Y", 0);
  EXPECT_EQ(notes("CARRY"), "");

  use("T4A(P)");
  slipFieldNotes("T4A(P)", "box18", "2500", 0);
  const std::string death = notes("T4A(P)");
  // This long note is checked in three pieces: its opening, the middle where both addresses start
  // with the configured host, and its ending.
  EXPECT_TRUE(death.starts_with("Box 18: Note: A T4A(P) slip with an amount in box 18 - Death Benefits")) << death;
  EXPECT_NE(death.find("Preparing Returns for Deceased Persons (https://public.example/en/revenue-agency/services/"
                       "tax/individuals/life-events/doing-taxes-someone-died.html) or how to prepare a final return "
                       "(https://public.example/"),
            std::string::npos)
      << death;
  EXPECT_TRUE(death.ends_with("final-return.html).\n\n")) << death;
  setFieldValue("", "AFRMsg", "CARRY", "0");
  setFieldValue("", "AFRMsg", "T4A(P)", "0");
}

}  // namespace
}  // namespace ledger::testing
