// Writes one HTML page per interview page of the tree (the federal pages and
// every province's list) and, for the pages built anew each time they are
// shown, their templates under "templat/", and the pictures they show under
// "images/".
// Usage: interviewgen <Interview output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/core/CoreStartup.h"
#include "engine/Start.h"
#include "engine/model/Engine.h"
#include "forms/Registry.h"
#include "interview/model/InterviewPages.h"
#include "tools/GeneratedFile.h"
#include "tools/interviewgen/InterviewContent.h"

namespace fs = std::filesystem;
using namespace ledger;


int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Interview folder>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out / "templat", ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s\n", out.c_str());
    return 1;
  }
  // The pages name the forms' lines in the forms' own words.
  engine().catalogueText = formCatalogueText();
  installLedgerCore();
  startEngine();
  fs::create_directories(out / "images", ec);
  bool ok = !ec;
  for (const auto& [name, content] : interview::interviewImages()) ok = writeIfChanged(out / "images" / name, content) && ok;
  InterviewPages root;
  root.init_pages();
  int pages = 0, templates = 0;
  auto write = [&](const InterviewPages& p) {
    if (p.pageName.empty()) return;  // the empty province slot has no page
    if (p.dynamic) {
      ok = writeIfChanged(out / "templat" / (p.pageName + ".htm"), interview::interviewTemplateHtml(p)) && ok;
      ++templates;
    } else {
      ok = writeIfChanged(out / (p.pageName + ".htm"), interview::interviewPageHtml(p)) && ok;
      ++pages;
    }
  };
  root.forEachPage([&](const InterviewPages& p, int) { write(p); });
  for (const char* code : {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"}) {
    for (const auto& topic : root.provincePages(code)->values()) {
      write(*topic);
      topic->forEachPage([&](const InterviewPages& p, int) { write(p); });
    }
  }
  if (!ok) {
    std::fprintf(stderr, "interviewgen: cannot write into %s\n", out.c_str());
    return 1;
  }
  std::printf("interviewgen: %d pages and %d templates in %s\n", pages, templates, out.c_str());
  return 0;
}
