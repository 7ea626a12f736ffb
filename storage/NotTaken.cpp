#include "storage/NotTaken.h"

#include <unistd.h>

#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace ledger {

namespace {

// Lines of a message that name values not taken over.
constexpr std::size_t kNotesShown = 12;

// Writes the notes into `fileName` of the user's data folder: its path, ""
// when it cannot be written.
std::string writeNotes(const std::vector<std::string>& notes, const char* fileName) {
  const std::string folder = userDataDir();
  if (folder.empty()) return {};
  std::string text;
  for (const std::string& note : notes) text += note + "\n";
  const std::string path = folder + "/" + fileName;
  std::string why;
  // The program names this file itself: a link planted at its name is
  // replaced by the notes, never written through.
  if (writeOwnFileAtomically(path, text, &why)) return path;
  logLine(std::string("The notes could not be written to ") + path + ": " + why);
  return {};
}

void forgetNotes(const char* fileName) {
  const std::string folder = userDataDir();
  if (!folder.empty()) ::unlink((folder + "/" + fileName).c_str());
}

}  // namespace

std::string fieldNote(const std::string& field, const std::string& where, const std::string& why) {
  return "Field " + field + " of " + where + ": " + why;
}

std::string notTakenMessage(const std::string& intro, const std::vector<std::string>& notes, const char* fileName) {
  const std::string listed = notes.size() > kNotesShown ? writeNotes(notes, fileName) : std::string();
  if (listed.empty()) forgetNotes(fileName);
  if (notes.empty()) return {};
  std::string message = intro;
  const std::size_t shown = listed.empty() ? notes.size() : kNotesShown;
  for (std::size_t i = 0; i < shown; ++i) message += "\n" + notes[i];
  if (!listed.empty())
    message += format("\n... and %zu more; every note is in the file %s.", notes.size() - shown, listed.c_str());
  return message;
}

}  // namespace ledger
