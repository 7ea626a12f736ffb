// Writes one HTML page per form page from the forms' own declarations (the
// fields of each page in declaration order, their types, labels, line
// numbers and how the page shows them), under every page name the program
// can ask for, and the zoom table "zoom.lst" beside the Forms folder.
// Usage: pagegen <Forms output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/core/CoreStartup.h"
#include "app/core/PageNames.h"
#include "engine/Start.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "tools/GeneratedFile.h"
#include "tools/pagegen/PageLayout.h"

namespace fs = std::filesystem;
using namespace ledger;

namespace {



}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Forms folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s\n", out.c_str());
    return 1;
  }

  engine().catalogueText = formCatalogueText();
  installLedgerCore();
  startEngine();

  std::map<std::string, const FormRegistration*> rows;
  for (const FormRegistration& r : formRegistry()) rows[r.name] = &r;

  int written = 0;
  Taxpayer& ret = engine().taxpayer(0);
  for (FormBase* type : ret.allForms.values()) {
    FormData* copy = pageDeclarations(ret, *type);
    if (!copy) continue;
    auto row = rows.find(type->formName);
    PageHeading heading{type->formName, type->formNumber, {}};
    if (row != rows.end()) heading.title = row->second->title;
    const int pages = formPageCount(*copy);
    for (int page = 1; page <= pages; ++page) {
      for (const std::string& name : pageNameVariants(type->formName, page)) {
        const RowsShown shown = [&](const std::string& jurisdiction) {
          return pageShowsRowsOf(type->formName, page, name, jurisdiction);
        };
        if (!writeIfChanged(out / (name + ".htm"),
                            formPageHtml(heading, *copy, page, pages, shown))) {
          std::fprintf(stderr, "cannot write %s.htm\n", name.c_str());
          return 1;
        }
        ++written;
      }
    }
  }
  // The zoom table beside the pages: a row for every form, unzoomed, so that
  // the zoom box's choice for a form holds for the rest of the run.
  std::string zoom;
  for (const FormRegistration& r : formRegistry()) zoom += std::string(r.name) + " 0 0\r\n";
  if (!writeIfChanged(out.parent_path() / "zoom.lst", zoom)) {
    std::fprintf(stderr, "cannot write zoom.lst\n");
    return 1;
  }
  std::printf("pagegen: %d form pages in %s\n", written, out.c_str());
  return 0;
}
