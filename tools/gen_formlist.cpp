// Writes the form catalogue "form.lst" from the registry's declarations.
// Usage: gen_formlist <output file>
#include <cstdio>
#include <fstream>
#include <string>

#include "forms/Registry.h"

// Streams the registry's catalogue text into a temporary file beside the target and then renames
// it into place, so a failed write leaves the previous catalogue as it was.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <form.lst>\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << ledger::formCatalogueText();
    // Errors held back by buffering reach the stream state only after this.
    out.flush();
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "cannot replace %s\n", path.c_str());
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
