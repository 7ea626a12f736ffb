/*
 * Chooses, from a form copy, the kind of run, the province and the condensed page count, the print
 * page that shows the copy, and makes the small texts printed with it. printPageName,
 * printPageVariants and the jurisdiction tests share one naming scheme: the form name, then a
 * suffix such as "-ON", "-C5" or "-L". A name that printPageName can return for a listed province
 * must also come out of printPageVariants, because printPageShowsRowsOf reads that list to learn
 * whether a jurisdiction has a page of its own. A change to one therefore needs the same change in
 * the other.
 */
#include "print/core/PrintNames.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/field/RowMarks.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "print/core/PrintText.h"

namespace ledger {

namespace {

// Also decides which two letters after a form name count as a jurisdiction: printPageJurisdiction
// knows no others, so "MJ" has a name in getProvinceLocal but never marks a page.
const char* const kAll[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};

// The provinces that have a T1 page of their own (Nunavut uses the plain one).
bool hasOwnT1Page(const std::string& p) {
  return printtext::oneOf(p, {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "ON", "PE", "QC", "SK", "YT"});
}

std::string provincialVariant(const std::string& form, const std::string& p,
                              std::initializer_list<const char*> provinces) {
  return printtext::oneOf(p, provinces) ? form + "-" + p : form;
}

}  // namespace

// Stops at the first filled code; a code field the copy does not have counts as empty.
bool longStatementPage(const FormData& copy) {
  for (const char* section : {"section7_code", "section8_code"})
    for (int n = 11; n <= 50; ++n) {
      const FieldData* f = copy.field(section + std::to_string(n));
      if (f && !dispValueOf(f).empty()) return true;
    }
  return false;
}

std::string printPageName(const FormData& copy, PrintRun run, const std::string& p, int pageCount) {
  const std::string& form = copy.formName();
  const bool mailing = run == PrintRun::Mailing;
  if (form == "T1273" || form == "T1274") {
    // The current-form command appends "L", the runs "-L".
    if (!longStatementPage(copy)) return form;
    return form + (run == PrintRun::CurrentForm ? "L" : "-L");
  }
  if (form == "T1") {
    if (mailing) {
      // The count becomes the page suffix by adding 3: with 2 condensed pages, "ON" gives
      // "T1-ON-C5" and "NU", which has no T1 page of its own, "T1-C5". Outside 1 to 4 the plain
      // "T1" is used, even for a province with its own page.
      if (pageCount >= 1 && pageCount <= 4) {
        const std::string n = std::to_string(pageCount + 3);
        return hasOwnT1Page(p) ? "T1-" + p + "-C" + n : "T1-C" + n;
      }
      return "T1";
    }
    return hasOwnT1Page(p) ? "T1-" + p : "T1";
  }
  // T1WS joins this rule in the mailing and all-forms runs; for the current form it falls through
  // to the last line and keeps its plain name, in Quebec too.
  if (printtext::oneOf(form, {"S2", "S8", "S11"}) || (run != PrintRun::CurrentForm && form == "T1WS"))
    return p == "QC" ? form + "-QC" : form;
  if (form == "S5A") return mailing ? "S5A-1" : provincialVariant(form, p, {"ON", "BC", "QC", "YT"});
  if (form == "S6") return provincialVariant(form, p, {"AB", "NU", "QC"});
  if (form == "S14") return provincialVariant(form, p, {"AB", "MB", "ON", "SK"});
  if (form == "GST370") return run == PrintRun::CurrentForm ? "GST370-2" : "GST370-1";
  // The first copy has index 0 and gets a page of its own; the later copies share "T1135A".
  if (form == "T1135A") return copy.copyIndex() == 0 ? "T1135A-1" : "T1135A";
  if (run == PrintRun::CurrentForm && form == "SUM") return p.empty() ? "SUM" : "SUM-" + p;
  return form;
}

std::string getProvinceLocal(const std::string& code) {
  static const std::array<std::pair<const char*, const char*>, 14> kNames{{
      {"AB", "Alberta"},
      {"BC", "British Columbia"},
      {"MB", "Manitoba"},
      {"NB", "New Brunswick"},
      {"NL", "Newfoundland and Labrador"},
      {"NS", "Nova Scotia"},
      {"NT", "Northwest Territories"},
      {"NU", "Nunavut"},
      {"ON", "Ontario"},
      {"PE", "Prince Edward Island"},
      {"QC", "Quebec"},
      {"SK", "Saskatchewan"},
      {"YT", "Yukon Territory"},
      {"MJ", "Multiple Jurisdiction"},
  }};
  for (const auto& [c, name] : kNames)
    if (code == c) return name;
  return code;
}

std::string RCCode() { return std::string(10, ' '); }

std::string replaceDecimal(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '.')
      out += "&#9474;";
    else
      out += c;
  }
  return out;
}

std::string jurisdictionFormNumber(const std::string& formNumber, const std::string& province) {
  struct Swap {
    const char* number;
    std::initializer_list<std::pair<const char*, const char*>> by;
  };
  static const Swap kSwaps[] = {
      {"5000-R",
       {{"BC", "5010-R"}, {"NL", "5001-R"}, {"NS", "5003-R"}, {"NT", "5012-R"}, {"ON", "5006-R"},
        {"QC", "5005-R"}, {"SK", "5008-R"}, {"YT", "5011-R"}, {"NB", "5015-R"}, {"MB", "5015-R"}}},
      {"5000-S1", {{"QC", "5005-S1"}}},
      {"5000-S2", {{"QC", "5005-S2"}}},
      {"5000-S6", {{"AB", "5009-S6"}, {"BC", "5010-S6"}, {"NU", "5014-S6"}, {"QC", "5005-S6"}}},
      {"5000-S8", {{"QC", "5005-S8"}}},
      {"5000-S11", {{"QC", "5005-S11"}}},
      {"5000-S14", {{"AB", "5009-S14"}, {"MB", "5007-S14"}, {"ON", "5006-S14"}, {"SK", "5008-S14"}}},
      {"5000-D1", {{"QC", "5005-D1"}}},
  };
  // Form numbers are unique in the table, so the first match settles the answer: "5000-S2" with
  // "QC" gives "5005-S2", with "ON" it stays "5000-S2".
  for (const Swap& s : kSwaps) {
    if (formNumber != s.number) continue;
    for (const auto& [prov, to] : s.by)
      if (province == prov) return to;
    return formNumber;
  }
  return formNumber;
}

// The jurisdiction swap comes first, and the page rules then look at its result. The year is added
// at the end, to numbers starting with "T"; a number such as "5006-R" is returned bare.
std::string getFormNumber(const std::string& formName, const std::string& formNumber, int page,
                          const std::string& p) {
  const std::string year = currFormYear;
  if (formNumber.empty()) return formName + " (" + year + ")";
  std::string n = jurisdictionFormNumber(formNumber, p);
  const int k = page / 2;
  // Numbers that change with the page rather than the jurisdiction.
  if (n == "5007-C") {
    if (k == 3) n = "5007-A";
  } else if (n == "T2091(IND)") {
    n = (k == 4 || k == 5) ? "T2091(IND)WS (" + year + ")" : "T2091(IND) (" + year + ")";
  } else if (n == "T2203") {
    // For k from 3 to 10, two successive values share a number: 3 and 4 give "9400-S1", 9 and 10
    // give "9400-S4". These do not start with "T" and so get no year. With k at 0 or above 11 the
    // number stays "T2203" and gets the year below.
    if (k == 1) n = "T2203 E1 (" + year + ")";
    else if (k == 2) n = "T2203 E2 (" + year + ")";
    else if (k >= 3 && k <= 10) n = "9400-S" + std::to_string((k - 1) / 2);
    else if (k == 11) n = "T2203 E3 (" + year + ")";
  }
  if (n.empty() || n[0] != 'T') return n;
  const std::string tail = "(" + year + ")";
  // Some branches above have already put the year in; without this test "T2203 E1 (19)" would get
  // it twice. The 4 is the length of "(19)", so a longer currFormYear needs this number changed
  // too.
  if (n.size() >= 4 && n.compare(n.size() - 4, 4, tail) == 0) return n;
  return n + " (" + year + ")";
}

std::vector<std::string> printPageVariants(const std::string& form) {
  std::vector<std::string> out;
  auto with = [&](std::initializer_list<const char*> provinces) {
    out.push_back(form);
    for (const char* p : provinces) out.push_back(form + "-" + p);
  };
  if (form == "T1") {
    out.push_back("T1");
    for (const char* p : kAll)
      if (hasOwnT1Page(p)) out.push_back(std::string("T1-") + p);
    for (int n = 4; n <= 7; ++n) {
      out.push_back("T1-C" + std::to_string(n));
      for (const char* p : kAll)
        if (hasOwnT1Page(p)) out.push_back(std::string("T1-") + p + "-C" + std::to_string(n));
    }
  } else if (form == "T1273" || form == "T1274") {
    // Both long names are listed because the current-form command and the runs spell the suffix
    // differently.
    out = {form, form + "L", form + "-L"};
  } else if (printtext::oneOf(form, {"S2", "S8", "S11", "T1WS"})) {
    with({"QC"});
  } else if (form == "S5A") {
    with({"1", "ON", "BC", "QC", "YT"});
  } else if (form == "S6") {
    with({"AB", "NU", "QC"});
  } else if (form == "S14") {
    with({"AB", "MB", "ON", "SK"});
  } else if (form == "SUM") {
    out.push_back(form);
    for (const char* p : kAll) out.push_back(form + "-" + p);
  } else if (form == "GST370") {
    out = {"GST370-1", "GST370-2"};
  } else if (form == "T1135A") {
    out = {"T1135A", "T1135A-1"};
  } else {
    out.push_back(form);
  }
  return out;
}

// The length test comes first, so the separator and the two letters after it can be read without
// running past the end.
std::string printPageJurisdiction(const std::string& form, const std::string& name) {
  // "<form>-XX" or "<form>-XX-Cn"; other suffixes ("-C5", "-L", "-1") name no jurisdiction.
  if (name.size() < form.size() + 3 || name.compare(0, form.size(), form) != 0 || name[form.size()] != '-')
    return {};
  // "T1-ON-C5" gives "ON". "T1-C5" gets this far with "C5", which the list of codes below turns
  // down.
  const std::string code = name.substr(form.size() + 1, 2);
  if (name.size() > form.size() + 3 && name[form.size() + 3] != '-') return {};
  for (const char* p : kAll)
    if (code == p) return code;
  return {};
}

// The mailed Schedule 5A page has to be settled before the general rule: its suffix "1" names no
// jurisdiction, so the rule would hide the rows of ON, BC, QC and YT, which have pages of their
// own.
bool printPageShowsRowsOf(const std::string& form, const std::string& name, const std::string& code) {
  // The mailed Schedule 5A of every residence prints from one page: it holds
  // every jurisdiction's rows, and the copy leaves out of the print those of
  // the other jurisdictions (FormS5A::printsField).
  if (form == "S5A" && name == "S5A-1") return true;
  // For S14, rows marked "AB MB SK" show on "S14-AB" but not on "S14-ON", nor on the shared "S14",
  // since all three have their own page. Rows marked "AB PE" do show on "S14", because of PE.
  if (code.find(' ') != std::string::npos) {
    const std::vector<std::string> list = rowJurisdictions(code.c_str());
    const std::string page = printPageJurisdiction(form, name);
    return std::any_of(list.begin(), list.end(), [&](const std::string& one) {
      if (page == one) return true;
      // A jurisdiction without a page of its own prints on the shared ones.
      return page.empty() && printPageShowsRowsOf(form, name, one);
    });
  }
  // For S8, "QC" has its own page, so its rows show on "S8-QC" and not on "S8". "ON" has none, so
  // its rows show on both.
  bool own = false;
  for (const std::string& v : printPageVariants(form)) own = own || printPageJurisdiction(form, v) == code;
  return !own || printPageJurisdiction(form, name) == code;
}

}  // namespace ledger
