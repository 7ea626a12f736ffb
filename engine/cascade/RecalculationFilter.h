#pragma once
// What the cascade asks before it recalculates a dependant in another form:
// whether that form's recalculation group follows its sources now. A
// provincial form of a jurisdiction that takes no part in the return, and a
// form serving only a multiple-jurisdiction return while those do not
// follow, are passed by.
//
// The rules themselves (which jurisdiction a form is of, when one takes
// part) belong to the provincial forms (forms/provincial/mj/OtherJurisdictions.h),
// which install them at start-up (app/core/CoreStartup.h). The engine keeps
// the answers: the filter is asked of nearly every dependant of a cascade,
// and a kept answer is given here without a call into the rules. Until the
// rules are installed every form follows every change.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/model/FilterInputs.h"

namespace ledger {

class FieldData;
class FormBase;
class Taxpayer;

// The group of the forms serving only a multiple-jurisdiction return.
inline constexpr std::string_view kMultipleJurisdictionGroup = "MJ";

// The rules the filter and the rest of the engine ask; any left empty
// answers as for a form that always follows.
struct JurisdictionRules {
  // The group whose filter decides whether a form follows a change made in
  // another form: a jurisdiction's code, kMultipleJurisdictionGroup, or ""
  // for a form that always follows. It depends on the form's name and kind alone.
  std::string_view (*recalculationGroup)(std::string_view name, std::string_view kind) = nullptr;
  // The filter's answer worked out anew.
  bool (*groupCalculates)(std::string_view group, int ret) = nullptr;
  // The jurisdictions whose answers for returns 0 and 1 are kept (the
  // multiple-jurisdiction group's always are); another is worked out at
  // each ask.
  std::span<const std::string_view> keptGroups;
  // The kept answers start a new generation: the rules look again at what
  // they read (the fields of the watched types, detail::filterInputTypes).
  void (*lookAgain)() = nullptr;
  // Whether field `f` of the watched type at `watched` is known to be one
  // the rules never read; every other store into a watched type is counted.
  bool (*unread)(int watched, const FieldData& f) = nullptr;
  // A form type goes away.
  void (*typeGone)(const FormBase* type) = nullptr;
  // Whether `type` takes no part in return `t` (the tax file keeps such a
  // form as it stands).
  bool (*takesNoPart)(const Taxpayer& t, const FormBase& type) = nullptr;
  // Whether the forms serving only a multiple-jurisdiction return of return
  // `ret` follow their sources now, and working them out whole.
  bool (*multipleJurisdictionFormsFollow)(int ret) = nullptr;
  void (*calculateMultipleJurisdictionForms)(Taxpayer& t) = nullptr;
  // T2203 of return `t` was emptied: the forms that come with other
  // jurisdictions taking part follow.
  void (*allocationCleared)(Taxpayer& t) = nullptr;
  // The province of residence a return gives on its ID ("" when none).
  std::string_view (*givenProvince)(int ret) = nullptr;
  // The end of start-up: what the forms that may take no part hold is kept.
  void (*keepStartingState)() = nullptr;
};

void installJurisdictionRules(const JurisdictionRules& rules);
const JurisdictionRules& jurisdictionRules();

std::string_view recalculationGroup(const FormBase& type);
std::string_view recalculationGroup(std::string_view name, std::string_view kind);
// The filter: whether a form of `group` in return `ret` follows its sources
// now. An answer is kept until something it reads may have changed (see
// below), and outside that worked out anew.
bool groupCalculates(std::string_view group, int ret);
bool takesNoPart(const Taxpayer& t, const FormBase& type);
// The province of residence of return `ret` on December 31, as its ID
// gives it (a couple's spouse who gives none lives in the other's), "" when
// neither does.
std::string_view givenProvince(int ret);

// What the filter reads besides the engine's own settings (the couple, the
// program's province, the returns and their catalogues, which it compares
// at each ask): what the province fields of ID and the allocation lines and
// columns of T2203 hold, which copies and fields those forms have, and
// which form types the returns have. A change to any of them is counted; a
// kept answer stands only while the count stays.
namespace detail {
// The form types of ID (returns 0 and 1) and T2203 (returns 0 and 1) the
// rules found; the rules set them, counting a change.
extern const FormBase* filterInputTypes[4];
// A field of the type at `watched` changed: counted unless the rules know
// it is one they never read.
void watchedFieldChanged(int watched, const FieldData& f);
}  // namespace detail
// A form type goes away: the filter no longer watches it.
void filterTypeGone(const FormBase* type);
// Field `f` of a copy of `type` changed what it holds.
inline void filterFieldChanged(const FormBase* type, const FieldData& f) {
  const FormBase* const* t = detail::filterInputTypes;
  if (type && (type == t[0] || type == t[1] || type == t[2] || type == t[3])) [[unlikely]]
    detail::watchedFieldChanged(type == t[0] ? 0 : type == t[1] ? 1 : type == t[2] ? 2 : 3, f);
}

}  // namespace ledger
