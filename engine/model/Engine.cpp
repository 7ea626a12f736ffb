#include "engine/model/Engine.h"

#include <cstdlib>

namespace ledger {

namespace {

// Alerts answer with their default button; nothing is shown or logged.
class SilentPlatform : public Platform {
 public:
  AlertAnswer alert(const std::string&, const std::string&, AlertButtons buttons) override {
    return buttons == AlertButtons::Ok ? AlertAnswer::Ok : AlertAnswer::Yes;
  }
  void status(const std::string&) override {}
  void log(const std::string&) override {}
};

std::string defaultConfigDir() {
  // A variable set to empty text counts as unset, and the choice falls to the directory built in,
  // or else to "config".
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

std::unique_ptr<Engine>& instance() {
  static std::unique_ptr<Engine> e = std::make_unique<Engine>();
  // Renewed at each call, so that engine() finds the pointer set and need not come here again.
  detail::activeEngine = e.get();
  return e;
}

}  // namespace

Engine::Engine() : configDir(defaultConfigDir()), registry(installedRegistry()) {}

void installFormRegistry(FormRegistry registry) {
  installedRegistry() = registry;
  // An engine that already has a registry keeps it until the next reset; one made by this very
  // call has just copied the new one.
  if (instance() && !instance()->registry) instance()->registry = std::move(registry);
}
Engine::~Engine() = default;

namespace detail {
Engine* activeEngine = nullptr;
Engine& makeEngine() { return *instance(); }
}  // namespace detail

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
  // Surplus ends stop at 0: at -1 the next beginBatch would only reach 0, and inBatch would answer
  // false inside the batch.
  if (engine().batchDepth > 0) --engine().batchDepth;
}

}  // namespace ledger
