#pragma once
// Interview pages whose content depends on the return: generated from their
// template each time the pane asks for them. Templates are resources; the
// pages written from them go to a private folder of the user's, never into
// the program's resource folder.

#include <string>

namespace ledger::interview {

// The folder templates are read from: "templat/" inside the interview folder.
std::string templateDir(const std::string& interviewDir);
// The folder generated pages are written to (created, private to the user):
// the session's choice when set, else the user's data folder.
std::string generatedPagesDir();

// Builds a page's text from its template text: CR LF lines; a line opening a
// section ("<span" ... "showfield_", "showfunction_" or "showpagefunction_"
// and the name) includes the lines up to the section's closing "</span" line
// when its test holds; the opening and closing lines are not written.
std::string generatePage(const std::string& pageName, const std::string& templateText);

// Generates the dynamic page `pageName` of the current return from its
// template in `interviewDir` and answers the path of the file written; an
// empty text when the page is not dynamic or the file could not be written.
std::string genPage(const std::string& interviewDir, const std::string& pageName);

}  // namespace ledger::interview
