#pragma once
// The provincial forms put in and out of use with the province of residence
// and with the jurisdictions a multiple-jurisdiction return gives income to,
// and the forms serving only such a return worked out whole.

#include <string>
#include <vector>

namespace ledger {

class Taxpayer;

// Puts the current return's forms of jurisdiction `code` in use and takes
// other jurisdictions' forms out of use ("S10" only for "QC", "S14" only
// for "AB", "MB", "ON", "SK"); multiple-jurisdiction forms, "ABIL" and
// "ON-WSA" keep their marks.
void adjustSheets(const std::string& code);

// The provincial credit forms that come with income allocated to a
// jurisdiction other than the province of residence: "MB479", "BC479",
// "NU479", "YT479" with "YT(S14)", "ON479" with "ON479-A"; none for the
// other codes.
std::vector<std::string> creditForms479(const std::string& code);
// Whether `name` is one of those credit forms.
bool isCreditForm(const std::string& name);
// Puts the jurisdiction's credit forms in use in return `t` (and recalculates
// what they read of other forms), or takes them out of use; nothing is done
// for the province of residence.
void addForm479(Taxpayer& t, const std::string& code);
void delForm479(Taxpayer& t, const std::string& code);
// The same by the one rule: in use while the jurisdiction takes part in the
// return (jurisdictionOnT2203).
void setCreditForms(Taxpayer& t, const std::string& code);
// The same for every jurisdiction but the residence's.
void setEveryCreditForm(Taxpayer& t);

// Takes the catalogue entry `index` of return `t` out of use, its copies and
// entries kept; on a filed return (or a couple's whose other return is
// filed) its first copy is recorded once for the amended return.
void takeOutOfUse(Taxpayer& t, int index);

// The jurisdiction codes with multiple-jurisdiction forms or credit forms
// (every code of T2203 but "NR").
inline constexpr const char* kMultipleJurisdictionCodes[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                            "NU", "ON", "PE", "QC", "SK", "YT"};
// A multiple-jurisdiction form of a jurisdiction: a name ending in "MJ"
// that begins with its code ("S5AMJ" is none).
bool isMultipleJurisdictionForm(const std::string& name);
// Recalculates every copy of jurisdiction `code`'s own forms in return `t`
// (the 428 family, the credit forms, those named apart) from what they read
// of other forms; nothing for the province of residence, whose forms follow
// the return throughout. For a jurisdiction that takes part through T2203:
// while it took no part its forms kept what they last worked out.
void calculateJurisdictionForms(Taxpayer& t, const std::string& code);
// Recalculates every copy of the forms serving only a multiple-jurisdiction
// return (T2203, the multiple-jurisdiction forms) in return `t` from what
// they read of other forms, each following the others meanwhile: outside
// such a return no change made elsewhere reaches them
// (multipleJurisdictionFormsFollow), so they are worked out whole whenever
// that may start or stop.
void calculateMultipleJurisdictionForms(Taxpayer& t);
// Puts jurisdiction `code`'s multiple-jurisdiction forms in use in return
// `t` (each recalculated from the forms it reads) while they apply
// (multipleJurisdictionFormsApply), else out of use with every copy and
// entry kept; then its credit forms by the one rule; then the navigator is
// rebuilt. A jurisdiction taking part has its own forms recalculated first,
// and outside a multiple-jurisdiction return every form serving only one.
// No copy is ever made or deleted.
void setMJForms(Taxpayer& t, const std::string& code);
// The same for every jurisdiction (the "MJ" choice changed), after the
// forms serving only a multiple-jurisdiction return are worked out whole.
void setAllMJForms(Taxpayer& t);

// Installs what form ID asks of the provincial forms (ProvinceLinks).
void installIdentificationLinks();

}  // namespace ledger
