#pragma once
// Writing the returns in use as a tax file, and the XML snapshot of one copy
// kept by the re-filing records.

#include <string>

#include "platform/Files.h"

namespace ledger {

class FormData;

// The whole tax file of the returns in use, as UTF-8 text.
std::string taxFileText();

// Writes the tax file to `path`: the text goes to a temporary file in the
// same folder, is flushed to the disk and then renamed over `path`, so a
// failed write leaves an existing file whole. Marks the workbook saved on
// success; on failure shows "Failed to save file." with the reason and
// changes nothing. Returns that the reader would refuse (a value beyond the
// entry checks, too large a file) are not written. `check` is the writer's
// (platform/Files.h): asked of the file the links of `path` lead to, just
// before it is replaced. `written`, when given, gets the text that was put
// in the file's place (or may have been: `replacing`'s `mayHaveReplaced`,
// when the save says it may not have been made). `replacing`, when given, is the writer's
// (platform/Files.h): a save that finds, at the last moment, that the file
// no longer holds what it was agreed over writes nothing and shows nothing
// (its caller asks).
bool writeXML(const std::string& path, const WriteCheck& check = {}, std::string* written = nullptr,
              Replacing* replacing = nullptr);

// The snapshot of one copy: a "formData" document whose fields carry the
// filed values (from the copy's change list where it records them), as
// UTF-8 text.
std::string xmlByFormData(const FormData& copy);

}  // namespace ledger
