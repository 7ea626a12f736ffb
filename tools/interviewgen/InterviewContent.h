#pragma once
// What each interview page says and asks: its lead text, its questions (flag
// check boxes and yes/no answers), its form lists, links and buttons, and,
// for a page generated at run time, its template's sections. Shared by the
// page generator and the page tests.

#include <string>
#include <utility>
#include <vector>

namespace ledger {
class InterviewPages;
}

namespace ledger::interview {

// The page file of a static page.
std::string interviewPageHtml(const InterviewPages& page);
// The template of a dynamic page (CR LF lines, sections as genPage reads them).
std::string interviewTemplateHtml(const InterviewPages& page);
// The pictures the pages show, under "images/": file name and content.
std::vector<std::pair<std::string, std::string>> interviewImages();

}  // namespace ledger::interview
