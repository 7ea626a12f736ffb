#include "app/core/PageNames.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"

namespace ledger {

namespace {

bool oneOf(const std::string& value, std::initializer_list<const char*> set) {
  return std::any_of(set.begin(), set.end(), [&](const char* s) { return value == s; });
}

std::string read(const PageSituation& s, const char* form, const char* field, int copy) {
  return s.field ? s.field(form, field, copy) : std::string();
}

// Every province and territory code, and "" for any other residence.
const char* const kProvinces[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                  "NU", "ON", "PE", "QC", "SK", "YT", ""};

}  // namespace

std::string idFormName(const std::string& form, int page, const PageSituation& s) {
  const bool first = page <= 1;
  const std::string& prov = s.province;
  std::string name = first ? form : form + "-" + std::to_string(page);

  // The rules run in order; a later rule that applies wins.
  if (form == "ID" && first && oneOf(prov, {"BC", "NL", "NU", "NT", "ON", "PE", "QC", "SK", "YT"}))
    name = "ID-" + prov;
  if (form == "ID" && page == 2 && oneOf(prov, {"BC", "NL", "NT", "ON", "QC", "YT"}))
    name = "ID-2-" + prov;
  if (form == "T1" && page >= 2 && page <= 4 && prov == "QC")
    name = "T1-" + std::to_string(page) + "-QC";
  if (form == "T1" && page == 5) {
    if (oneOf(prov, {"AB", "MB", "SK"})) name = "T1-5-S14";
    if (oneOf(prov, {"ON", "QC", "YT"})) name = "T1-5-" + prov;
  }
  if (oneOf(form, {"S2", "S8", "S11"}) && prov == "QC") name += "-QC";
  if (form == "S3" && page == 2 && s.copyIndex == 1) name = "S3-21";
  if (form == "S5A" && page == 3 && oneOf(prov, {"BC", "ON"})) name = "S5A-3-" + prov;
  if (form == "S5AMJ" && page == 2) {
    const std::string p = read(s, "S5AMJ", "part3_province", s.copyIndex);
    if (oneOf(p, {"BC", "ON"})) name = "S5AMJ-2" + p;
  }
  if (form == "SUM" && page == 4 &&
      oneOf(prov, {"AB", "BC", "NB", "NL", "NS", "NT", "NU", "ON", "YT"}))
    name = "SUM-4-" + prov;
  if (form == "DONATION" && (page == 2 || page == 3)) name = "DONATE-" + std::to_string(page);
  if (form == "S6" && page <= 3 && oneOf(prov, {"AB", "NU", "QC"}))
    name = (first ? std::string("S6-") : "S6-" + std::to_string(page) + "-") + prov;
  if (form == "S14" && page <= 2 && oneOf(prov, {"AB", "MB", "ON", "SK"}))
    name = (first ? std::string("S14-") : std::string("S14-2-")) + prov;
  if (form == "S5A" && first && oneOf(prov, {"ON", "BC", "MB", "YT"})) name = "S5A-" + prov;
  if (form == "S5AMJ" && first) {
    const std::string p = read(s, "S5AMJ", "part3_province", s.copyIndex);
    if (oneOf(p, {"ON", "BC", "MB", "YT", "PE"})) name = "S5AMJ-" + p;
  }
  if (form == "T1135" && page == 2) {
    auto filled = [&](const char* f) { return !read(s, "T1135", f, 0).empty(); };
    if (filled("simplified") && filled("partA")) name = "T1135-2A";
    if (filled("detailed") || (filled("simplified") && filled("partB"))) name = "T1135-2B";
  }
  return name;
}

namespace {

// Calls `visit(jurisdiction, name)` for every situation the rules look at:
// each residence, the first and a later copy, and for the two forms that
// read their own fields every value those fields can take that a rule tests.
// The jurisdiction a page is for is the residence, but for S5AMJ, whose
// pages follow the copy's own jurisdiction.
template <typename Visit>
void eachSituation(const std::string& form, int page, Visit visit) {
  std::vector<std::map<std::string, std::string>> scenarios{{}};
  if (form == "S5AMJ") {
    scenarios.clear();
    for (const char* p : kProvinces) scenarios.push_back({{"part3_province", p}});
  } else if (form == "T1135") {
    scenarios.clear();
    const char* flags[] = {"simplified", "partA", "partB", "detailed"};
    for (int bits = 0; bits < 16; ++bits) {
      std::map<std::string, std::string> m;
      for (int i = 0; i < 4; ++i)
        if (bits & (1 << i)) m[flags[i]] = "X";
      scenarios.push_back(m);
    }
  }
  for (const auto& scenario : scenarios) {
    for (const char* prov : kProvinces) {
      for (int copy = 0; copy < 2; ++copy) {
        PageSituation s{prov, copy, [&](const std::string&, const std::string& f, int) {
                          auto it = scenario.find(f);
                          return it == scenario.end() ? std::string() : it->second;
                        }};
        const auto own = scenario.find("part3_province");
        visit(form == "S5AMJ" ? own->second : std::string(prov), idFormName(form, page, s));
      }
    }
  }
}

}  // namespace

std::vector<std::string> pageNameVariants(const std::string& form, int page) {
  std::set<std::string> names;
  eachSituation(form, page, [&](const std::string&, const std::string& name) { names.insert(name); });
  return {names.begin(), names.end()};
}

std::vector<std::pair<std::string, std::string>> pageNamesByResidence(const std::string& form,
                                                                      int page) {
  std::set<std::pair<std::string, std::string>> pairs;
  eachSituation(form, page, [&](const std::string& prov, const std::string& n) {
    pairs.insert({prov, n});
  });
  return {pairs.begin(), pairs.end()};
}

bool pageShowsRowsOf(const std::string& form, int page, const std::string& name,
                     const std::string& codes) {
  const std::vector<std::string> list = rowJurisdictions(codes.c_str());
  if (list.size() > 1) {
    // The charts of a line some provinces have (58200 of nine) stand on the
    // pages those provinces see, not on Ontario's page because Alberta has
    // none of its own.
    bool shown = false;
    eachSituation(form, page, [&](const std::string& prov, const std::string& n) {
      shown = shown || (n == name && std::find(list.begin(), list.end(), prov) != list.end());
    });
    return shown;
  }
  const std::string& code = codes;
  std::set<std::string> own, elsewhere;
  eachSituation(form, page, [&](const std::string& prov, const std::string& n) {
    (prov == code ? own : elsewhere).insert(n);
  });
  std::set<std::string> ownOnly;
  for (const std::string& n : own)
    if (!elsewhere.count(n)) ownOnly.insert(n);
  // A page without a variant of its own for the jurisdiction shows its rows to all.
  return ownOnly.empty() || ownOnly.count(name) > 0;
}

bool pageShowsQuebecRows(const std::string& form, int page, const std::string& name) {
  return pageShowsRowsOf(form, page, name, "QC");
}

int formPageCount(const FormData& copy) {
  int pages = 1;
  for (const FieldData* f : copy.fields()) pages = std::max(pages, static_cast<int>(pageNumOf(f)));
  return pages;
}

}  // namespace ledger
