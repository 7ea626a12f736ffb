#include "storage/TaxFileName.h"

#include <sys/stat.h>

#include "engine/model/Text.h"
#include "platform/Files.h"
#include "storage/TaxFileFormat.h"

namespace ledger {

namespace {

// The extension after the last dot of the file's own name, in capitals.
std::string extensionOf(const std::string& path) {
  const std::string name = lastPartOf(path);
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : upperCased(name.substr(dot + 1));
}

bool hasThisYearsExtension(const std::string& path) { return extensionOf(path) == kTaxFileType; }

// What a refusal says of the file the name leads to: the name alone when it
// is the file, else which file the link leads to.
std::string named(const std::string& path, const std::string& file) {
  const std::string name = nameShown(lastPartOf(path));
  return file == path ? name : name + " (a link to " + nameShown(lastPartOf(file)) + ")";
}

}  // namespace

std::string taxFileBehind(const std::string& path) {
  std::string file;
  return fileBehindLinks(path, file) ? file : std::string();
}

bool isThisYearsTaxFile(const std::string& path) {
  if (!hasThisYearsExtension(path)) return false;
  const std::string file = taxFileBehind(path);
  return !file.empty() && hasThisYearsExtension(file);
}

bool leadsToThisYearsTaxFile(const std::string& path) {
  return hasThisYearsExtension(path) || hasThisYearsExtension(taxFileBehind(path));
}

std::string openRefusal(const std::string& path) {
  // A name ending in "/" names a folder, never a file: it has no last part
  // to speak of, so the folder (or the lack of one) is said as the read
  // would say it.
  if (path.size() > 1 && path.back() == '/') {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return failedToOpen(path) + "It is a folder, not a tax file.";
    // "good.X19/" of a file good.X19: the file is there, the "/" is not.
    std::string named = path;
    while (named.size() > 1 && named.back() == '/') named.pop_back();
    if (::stat(named.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
      return failedToOpen(path) + "There is a file " + nameShown(lastPartOf(named)) +
             ", but the name given ends in \"/\", which names a folder. Open it without the \"/\".";
    return failedToOpen(path) + "There is no file of that name.";
  }
  if (isThisYearsTaxFile(path)) return {};
  const std::string file = taxFileBehind(path);
  if (file.empty())
    return nameShown(lastPartOf(path)) + " is a link that leads to no file: this year's return is opened from the file itself.";
  const std::string name = named(path, file);
  if (extensionOf(file) == kLastYearsTaxFileType || extensionOf(path) == kLastYearsTaxFileType)
    return "Last year's tax file " + name +
           " is not opened as this year's return: it is brought into this year's return with File > Start from "
           "Last Year's Return.";
  return name + " is not a tax file of this year: this year's returns are kept in files ending in \".X19\".";
}

std::string saveRefusal(const std::string& path) { return saveRefusalOf(path, taxFileBehind(path)); }

std::string saveRefusalOf(const std::string& path, const std::string& file) {
  if (hasThisYearsExtension(path) && !file.empty() && hasThisYearsExtension(file)) return {};
  if (file.empty())
    return "This year's return is not saved through " + nameShown(lastPartOf(path)) +
           ", a link that leads to no file: choose another name ending in \".X19\".";
  const std::string name = named(path, file);
  if (extensionOf(file) == kLastYearsTaxFileType || extensionOf(path) == kLastYearsTaxFileType)
    return "This year's return is not saved over last year's tax file " + name +
           ": choose a name ending in \".X19\".";
  return "This year's return is saved in a file ending in \".X19\", not " + name + ": choose a name ending in "
         "\".X19\".";
}

std::string withThisYearsExtension(const std::string& name) {
  if (hasThisYearsExtension(name)) return name;
  const auto slash = name.rfind('/');
  const auto dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? name.substr(0, dot) : name) + "." + kTaxFileType;
}

}  // namespace ledger
