/*
 * Holds the process's one Engine, replaces it on reset and brings it to its starting state. The
 * engine is created on first use, and each access through instance() refreshes
 * detail::activeEngine. The form registry and the start reader are kept outside it, so they
 * outlive a reset; both must be installed before startEngine() to take part in it.
 */
#include "engine/Engine.h"

#include <cstdlib>

#include "engine/Access.h"
#include "engine/FirstUse.h"
#include "engine/Helpers.h"
#include "engine/RecalculationFilter.h"
#include "engine/Taxpayer.h"
#include "engine/field/FieldDeclTable.h"
#include "engine/memory/FirstStartHeap.h"
#include "engine/memory/KeptLock.h"
#include <cstdio>

namespace ledger {

namespace {

// Alerts answer with their default button; nothing is shown or logged.
class SilentPlatform : public Platform {
 public:
  AlertAnswer alert(const std::string&, const std::string&, AlertButtons buttons) override {
    // Any button set other than a lone Ok is answered Yes, so a question asked without a window
    // goes ahead.
    return buttons == AlertButtons::Ok ? AlertAnswer::Ok : AlertAnswer::Yes;
  }
  void status(const std::string&) override {}
  void log(const std::string&) override {}
};

std::string defaultConfigDir() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("LEDGER_CONFIG_DIR"); dir && *dir) return dir;
#ifdef LEDGER_BUILD_CONFIG_DIR
  return LEDGER_BUILD_CONFIG_DIR;
#else
  return "config";
#endif
}

FormRegistry& installedRegistry() {
  static FormRegistry registry;
  return registry;
}

StartReader& startReader() {
  static StartReader read = nullptr;
  return read;
}

std::unique_ptr<Engine>& instance() {
  static std::unique_ptr<Engine> e = std::make_unique<Engine>();
  detail::activeEngine = e.get();
  return e;
}

}  // namespace

Engine::Engine() : configDir(defaultConfigDir()), registry(installedRegistry()) {}

void installFormRegistry(FormRegistry registry) {
  installedRegistry() = registry;
  // A live engine that already has a registry keeps it; the new one then reaches only engines
  // built after a reset.
  if (instance() && !instance()->registry) instance()->registry = std::move(registry);
}
Engine::~Engine() = default;

void installStartReader(StartReader read) { startReader() = read; }

namespace detail {
Engine* activeEngine = nullptr;
Engine& makeEngine() { return *instance(); }
}  // namespace detail

// Only the platform pointer is carried over. The new engine takes its registry from the installed
// one and has to go through startEngine() again.
void resetEngine() {
  Platform* keep = instance() ? instance()->ui : nullptr;
  detail::activeEngine = nullptr;
  instance().reset();
  instance() = std::make_unique<Engine>();
  instance()->ui = keep;
  detail::activeEngine = instance().get();
}

Platform& ui() {
  static SilentPlatform silent;
  Platform* p = engine().ui;
  return p ? *p : silent;
}

void beginBatch() { ++engine().batchDepth; }
void endBatch() {
  // An unmatched end leaves the depth at zero. With two begins, the first end gives 1 and the
  // batch is still open.
  if (engine().batchDepth > 0) --engine().batchDepth;
}

void startEngine() {
  Engine& e = engine();
  // A return with no form type is never what a caller wants; say why at once.
  if (!e.registry) std::fputs("startEngine: no form registry installed (installLedgerCore)\n", stderr);
  forms_init();
  e.version = 1;
  e.subVersion = 1;
  e.miniVersion = 2;
  e.packageCode = 1;
  e.printWatermark = true;
  e.initAllForm = 0;
  // FieldData::storeText passes changes on to dependants only while this is true, so values stored
  // while the forms are being built start no calculations.
  e.calculation_inited = false;
  // Named locals, so that both last until the function returns; unnamed temporaries would end on
  // their own line.
  const FirstStartHeap heap;
  const StartLocks locks;
  // What the forms read of the resource folder, before any form exists.
  if (const StartReader read = startReader()) read(e.configDir);
  e.taxpayers.clear();
  e.taxpayers.push_back(std::make_unique<Taxpayer>(0));
  e.taxpayers.push_back(std::make_unique<Taxpayer>(1));
  for (int i = 0; i < 2; ++i) {
    logLine("init taxpayer " + std::to_string(i));
    // Set before each taxpayer's turn, because code further down, such as FieldData::propagate,
    // reads the current taxpayer from the engine.
    e.currTaxpayer = i;
    e.taxpayer(i).init_taxpayer();
  }
  // A separate pass, so both taxpayers have been through init_taxpayer() before either adds its
  // calculation fields.
  for (int i = 0; i < 2; ++i) {
    e.currTaxpayer = i;
    e.taxpayer(i).add_calculation_fields();
    if (i == 0) closeDeclaredSources();
  }
  trimDeclaredSources();
  // Switched on before init_field_values(), so a starting value that changes a field does reach
  // its dependants.
  e.calculation_inited = true;
  for (int i = 0; i < 2; ++i) e.taxpayer(i).add_help();
  for (int i = 0; i < 2; ++i) {
    e.currTaxpayer = i;
    e.taxpayer(i).init_field_values();
  }
  // After the starting values, which are no amounts sent to a form.
  for (int i = 0; i < 2; ++i) linkFirstUseWatches(e.taxpayer(i));
  e.currTaxpayer = 0;
  if (const auto keep = jurisdictionRules().keepStartingState) keep();
}

}  // namespace ledger
