/*
 * Flattens the returns into a sorted map of text, so that a test can compare two states with one
 * equality; re-file records show in it only once they are written into the copies, as the platform
 * override here does through refile.
 */
#include "tests/support/ReturnPicture.h"

#include "app/core/ReFile.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {

void RefileRecordingPlatform::editorAddField4ReFile(FieldData& field, const std::string&,
                                                    const std::string& oldDisplay) {
  refile::addField4ReFile(field, oldDisplay);
}

std::map<std::string, std::string> returnPicture() {
  std::map<std::string, std::string> all;
  // Goes by the taxpayers held, not by taxpayerNumber, so a change to a return not in use shows
  // too.
  for (auto& t : engine().taxpayers)
    for (std::size_t k = 0; k < t->allForms.count(); ++k) {
      FormBase* type = t->allForms.objectAtIndex(k);
      if (!type) continue;
      for (std::size_t c = 0; c < type->formDatas.size(); ++c) {
        const FormData& copy = *type->formDatas[c];
        const std::string at = std::to_string(t->index) + "/" + type->formName + "/" + std::to_string(c) + "/";
        all[at + "#refile"] = copy.fields4ReFile + "|" + copy.spouse_fields4ReFile;
        for (const FieldData* f : copy.fields())
          if (f) all[at + nameOf(f)] = valueOf(f).str() + "|" + dispValueOf(f).str();
      }
    }
  return all;
}

}  // namespace ledger::testing
