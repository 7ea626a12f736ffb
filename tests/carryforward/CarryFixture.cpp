/*
 * Sets up each carry-forward test with a newly opened workbook and a scratch folder, and drives
 * the carry through the same open panel call a user's choice reaches. Tests write or pick a file,
 * carry it, then compare alerts, field values or whole snapshots taken before and after.
 */
#include "tests/carryforward/CarryFixture.h"

#include <fstream>
#include <random>
#include <vector>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "storage/TaxFileFormat.h"
#include "storage/WorkBook.h"

namespace ledger::testing {

void CarryTest::SetUp() {
  EngineTest::SetUp();
  fresh();
  std::random_device rd;
  // Two random draws in the name keep test processes running at once out of each other's folder.
  dir_ = std::filesystem::temp_directory_path() / ("carry-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
}

void CarryTest::fresh() {
  engine().initDone = true;
  resetWorkBook();
  taxFileSeparators() = {};
  thisWorkBook().Workbook_Open();
  // Comes last, so alerts raised while opening the workbook don't count in a test's own.
  platform.clear();
}

void CarryTest::restart() {
  boot();
  fresh();
}

void CarryTest::TearDown() {
  EngineTest::TearDown();
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of teardown.
  std::filesystem::remove_all(dir_, ec);
}

std::string CarryTest::data(const std::string& name) { return std::string(LEDGER_TEST_DATA_DIR) + "/" + name; }

std::string CarryTest::file(const std::string& name, const std::string& text) {
  const std::string path = (dir_ / name).string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void CarryTest::carry(const std::string& path) {
  // The answer must be queued before the call that asks for it.
  platform.openAnswers.push_back(path);
  thisWorkBook().openCarryForward();
}

std::string CarryTest::closingNote() const {
  const std::vector<std::string> texts = platform.alertTexts();
  return texts.empty() ? std::string() : texts.back();
}

std::string CarryTest::snapshot() {
  std::string out;
  Engine& e = engine();
  for (int r = 0; r < 2; ++r) {
    Taxpayer& t = e.taxpayer(r);
    for (const FormItem& item : t.formList->iFormList) out += item.formName + (item.formUsed ? "+" : "-") + " ";
    for (FormBase* type : t.allForms.values()) {
      // Empty fields are skipped; a filled one gives a line such as "0ID/0/first_name=ANNA":
      // return, form, copy, field.
      for (std::size_t c = 0; c < type->formDatas.size(); ++c)
        for (const FieldData* f : type->formDatas[c]->fields())
          if (!dispValueOf(f).empty())
            out += std::to_string(r) + type->formName + "/" + std::to_string(c) + "/" + nameOf(f) + "=" +
                   dispValueOf(f) + "\n";
    }
  }
  return out;
}

std::size_t CarryTest::copyCount(const std::string& form, int ret) {
  FormBase* type = engine().taxpayer(ret).form(form);
  return type ? type->formDatas.size() : 0;
}

}  // namespace ledger::testing
