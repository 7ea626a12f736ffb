#include "storage/WorkBook.h"

#include <algorithm>
#include <memory>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/JurisdictionNames.h"

namespace ledger {

WorkBook::WorkBook()
    : rulesStruct(150), rules(2000), x12Array(11), varArray(20) {
  // The engine starts on one return, current return 0, batch work off: its
  // own defaults. The workbook does not set them again, since it may be
  // created after the engine is already at work.
}

void WorkBook::initNonDeleteForms() {
  nonDeleteForms = {"ID", "T1", "T1WS", "T1WS", "S2", "S3 (1)", "S5",
                    "S6", "S7", "S8", "S9", "S11", "S13"};
}

bool WorkBook::deletable(const std::string& shownName) const {
  bool answer = true;
  const std::string& province = engine().currProvince;
  if (namedForJurisdiction(shownName, province)) answer = false;
  if (shownName.size() > 6 && shownName.compare(0, 6, "ON-WSA") == 0) answer = true;
  if (std::find(nonDeleteForms.begin(), nonDeleteForms.end(), shownName) != nonDeleteForms.end())
    return false;
  return answer;
}

std::string& WorkBook::getGV(int index) {
  static std::string outside;
  if (index < 0 || index >= static_cast<int>(GV.size())) {
    outside.clear();
    return outside;
  }
  return GV[static_cast<size_t>(index)];
}

void WorkBook::setGV(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(GV.size())) return;
  GV[static_cast<size_t>(index)].assign(text);
}

namespace {
std::unique_ptr<WorkBook>& slot() {
  static std::unique_ptr<WorkBook> book;
  return book;
}
}  // namespace

WorkBook& thisWorkBook() {
  if (!slot()) slot() = std::make_unique<WorkBook>();
  return *slot();
}

void resetWorkBook() { slot() = std::make_unique<WorkBook>(); }

}  // namespace ledger
