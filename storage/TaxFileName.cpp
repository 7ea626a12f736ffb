#include "storage/TaxFileName.h"

#include "engine/model/Helpers.h"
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

}  // namespace

bool isThisYearsTaxFile(const std::string& path) { return extensionOf(path) == kTaxFileType; }

std::string openRefusal(const std::string& path) {
  if (isThisYearsTaxFile(path)) return {};
  const std::string name = lastPartOf(path);
  if (extensionOf(path) == kLastYearsTaxFileType)
    return "Last year's tax file " + name +
           " is not opened as this year's return: it is brought into this year's return with File > Start from "
           "Last Year's Return.";
  return name + " is not a tax file of this year: this year's returns are kept in files ending in \".X19\".";
}

std::string saveRefusal(const std::string& path) {
  if (isThisYearsTaxFile(path)) return {};
  const std::string name = lastPartOf(path);
  if (extensionOf(path) == kLastYearsTaxFileType)
    return "This year's return is not saved over last year's tax file " + name +
           ": choose a name ending in \".X19\".";
  return "This year's return is saved in a file ending in \".X19\", not " + name + ": choose a name ending in "
         "\".X19\".";
}

std::string withThisYearsExtension(const std::string& name) {
  if (isThisYearsTaxFile(name)) return name;
  const auto slash = name.rfind('/');
  const auto dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? name.substr(0, dot) : name) + "." + kTaxFileType;
}

}  // namespace ledger
