#pragma once
// The engine's process-wide state, kept in one object so that every test can
// start from a fresh engine. The names are the ones every form uses.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace ledger {

class Taxpayer;
class FieldData;
class FormData;

constexpr int currTaxYear = 2019;

// Registers every form type of a return, in the fixed order.
using FormRegistry = std::function<void(Taxpayer&)>;

// Frees a return. Defined with the return (engine/model/Taxpayer.cpp): the state
// knows a return by name only, so it sits below everything a return holds.
struct ReturnDelete {
  void operator()(Taxpayer* r) const;
};

struct Engine {
  Engine();
  ~Engine();

  // The two returns: index 0 the principal, index 1 the spouse.
  std::vector<std::unique_ptr<Taxpayer, ReturnDelete>> taxpayers;
  int taxpayerNumber = 1;  // 1 single, 2 couple
  int currTaxpayer = 0;
  // The principal's marital status as the file gives it: tens the status on
  // December 31 (1 married ... 6 single), units a marriage (1) or common-law
  // union (2) during the year.
  int maritalStatus = 0;

  std::string currProvince;    // province of residence on December 31
  std::string storedProvince;  // the previous one
  std::string currForm;        // form shown in the editor
  std::string currPrintForm;
  int currCopy = 0;            // copy shown in the editor

  FieldData* currCalculationField = nullptr;
  bool calculation_inited = false;
  bool clearing = false;
  bool initDone = false;
  int initAllForm = 0;
  FormData* currInitForm = nullptr;
  int calculationFormIndex = 0;

  std::string validValue;
  bool validationError = false;
  bool importing = false;
  std::string importField;

  char groupSep = ',';
  char decimalSep = '.';

  // Provinces visited by the calculations since the last clearing.
  std::vector<std::string> visitedProvince;

  // Program version, compared by the update check.
  int version = 1, subVersion = 1, miniVersion = 2, packageCode = 1;
  bool printWatermark = true;

  // Where the resources live ("form.lst", "Forms/", ...).
  std::string configDir;
  // When set, the form catalogue is read from this text instead of "form.lst".
  std::optional<std::string> catalogueText;

  FormRegistry registry;
  Platform* ui = nullptr;

  // ---- nesting state (use the helpers below, not these directly)
  int counter = 0;               // depth of nested stores
  int batchDepth = 0;            // nested batch work
  std::vector<int> localTaxpayerStack;
  bool depthLimitReported = false;

  bool inBatch() const { return batchDepth > 0; }
  Taxpayer& taxpayer(int index) { return *taxpayers.at(static_cast<size_t>(index)); }
  Taxpayer& current() { return taxpayer(currTaxpayer); }
};

namespace detail {
// The engine in use once made; read on every field access, so kept where a
// read costs one load.
extern Engine* activeEngine;
Engine& makeEngine();
}  // namespace detail

// The engine in use.
inline Engine& engine() {
  Engine* e = detail::activeEngine;
  return e ? *e : detail::makeEngine();
}
// Replaces the engine by a fresh one (tests and New use the returns again;
// this is for a clean process-like state).
void resetEngine();
// The platform the engine talks to (a silent default when none is installed).
Platform& ui();

// Deepest nesting of stores within one change before the cascade is cut off.
constexpr int kMaxCascadeDepth = 400;

// Batch work (loading, clearing, imports): no status line, no re-filing
// records, no writes into other forms from calculations. Nests.
class BatchMode {
 public:
  BatchMode() { ++engine().batchDepth; }
  ~BatchMode() { --engine().batchDepth; }
  BatchMode(const BatchMode&) = delete;
  BatchMode& operator=(const BatchMode&) = delete;
};
// Explicit begin/end for callers that cannot use a scope; they nest the same way.
void beginBatch();
void endBatch();

// The registry every fresh engine starts with. The engine knows no form: the
// program, each tool and the test support hand it the catalogue's registry
// once at start-up (app/core/CoreStartup.h), and resetEngine keeps it, as it
// keeps the platform.
void installFormRegistry(FormRegistry registry);

}  // namespace ledger
