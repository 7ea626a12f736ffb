/*
 * Builds an unlinked probe of a form type, lets it initialise itself, and caches its non-empty
 * texts by the sample's runtime class, so later calls skip the build.
 */
#include "storage/CopyStart.h"

#include <memory>
#include <typeinfo>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

std::unique_ptr<FormData> detachedCopy(FormBase& type) {
  Engine& e = engine();
  std::unique_ptr<FormData> probe = type.newCopy();
  FormData* savedInit = e.currInitForm;
  e.currInitForm = probe.get();
  probe->add_fields();
  e.currInitForm = probe.get();
  probe->pageNum = 0;
  probe->add_internal_fields();
  // Put back before returning, or the engine would still point at the probe after its owner frees
  // it.
  e.currInitForm = savedInit;
  return probe;
}

const std::map<std::string, std::string>& initialValues(FormBase& type, const FormData& sample) {
  static std::map<std::string, std::map<std::string, std::string>> known;
  const std::string key = typeid(sample).name();
  auto it = known.find(key);
  if (it != known.end()) return it->second;
  std::map<std::string, std::string> values;
  {
    // Declared before the probe, so batch work ends only after the probe is destroyed.
    BatchMode batch;
    // The fields a form declares off its own list start with the copy too
    // (a statement's fiscal period, say): init_value sets them.
    const std::unique_ptr<FormData> probe = detachedCopy(type);
    probe->init_value();
    for (const FieldData* f : probe->fields())
      if (!dispValueOf(f).empty()) values[nameOf(f)] = dispValueOf(f);
  }
  // Map nodes never move, so references returned earlier survive later insertions.
  return known.emplace(key, std::move(values)).first->second;
}

}  // namespace ledger
