// libFuzzer target: any bytes given to the tax file reader are either
// refused with a message or read into the returns; a file that was read is
// written again and must read back. The quick read of plain markup takes
// only what libxml2's validating read takes, and gives the same. What the
// look before the parser passes, the parser reads with no element of more
// attributes than the look counts.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include <libxml/tree.h>

#include "app/core/CoreStartup.h"
#include "engine/Start.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "platform/Platform.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/MarkupRecord.h"

namespace {

class QuietPlatform : public ledger::Platform {
 public:
  ledger::AlertAnswer alert(const std::string&, const std::string&, ledger::AlertButtons) override {
    return ledger::AlertAnswer::Ok;
  }
  void status(const std::string&) override {}
  void log(const std::string&) override {}
};

QuietPlatform platform;

void boot() {
  ledger::resetEngine();
  ledger::engine().ui = &platform;
  ledger::installLedgerCore();
  ledger::startEngine();
  ledger::resetWorkBook();
  ledger::thisWorkBook().Workbook_Open();
}

// The most attributes an element of the document holds, its namespace
// declarations among them.
std::size_t mostAttributes(const xmlNode* n) {
  std::size_t most = 0;
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    std::size_t count = 0;
    for (const xmlAttr* a = n->properties; a; a = a->next) ++count;
    for (const xmlNs* ns = n->nsDef; ns; ns = ns->next) ++count;
    most = std::max({most, count, mostAttributes(n->children)});
  }
  return most;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  boot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ledger::Markup markup;
  bool parseFailure = false;
  const bool looked = ledger::precheckMarkup(bytes, markup, parseFailure).empty() && markup.rootName == "file";
  // Read in one pass, looked over as it is read, a document is taken only
  // where the look passes it and the quick read after the look takes it
  // the same.
  ledger::testing::MarkupRecord once;
  const bool onePass = ledger::readPlainMarkup(bytes, once);
  if (onePass && !looked) std::abort();
  if (looked) {
    ledger::testing::MarkupRecord plain;
    const bool quick = ledger::readPlainMarkup(bytes, markup, plain);
    if (quick != onePass) std::abort();
    once.endText();
    if (quick) {
      ledger::testing::MarkupRecord full;
      std::string why;
      auto fresh = [&]() -> ledger::MarkupVisitor& { return full = ledger::testing::MarkupRecord(); };
      if (!ledger::streamTaxFile(bytes, "fuzz.X19", fresh, why, false)) std::abort();
      plain.endText();
      full.endText();
      if (plain.record != full.record || once.record != plain.record) std::abort();
    }
  }
  // The door reads what the look passed: the look saw every element the
  // parser builds.
  if (const ledger::OutsideXml door = ledger::readOutsideXml(bytes, nullptr, false); door.doc)
    if (mostAttributes(xmlDocGetRootElement(door.doc.get())) > ledger::kMaxAttributesPerElement) std::abort();
  ledger::TaxFile file;
  std::string message;
  if (!ledger::readTaxFileFromMemory(bytes, "fuzz.X19", file, message)) {
    if (message.empty()) std::abort();  // every refusal says why
    return 0;
  }
  boot();
  ledger::applyTaxFile(file, "fuzz.X19");
  const std::string again = ledger::taxFileText();
  ledger::TaxFile reread;
  if (!ledger::readTaxFileFromMemory(again, "again.X19", reread, message)) std::abort();
  return 0;
}
