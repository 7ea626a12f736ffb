// The update check's reading of the maker's version page and its comparison
// with this release.

#include <gtest/gtest.h>

#include "app/core/UpdateCheck.h"

namespace ledger::update {
namespace {

// Feeds made-up version pages to the update check, so no network is needed. The reading goes in
// steps: versionValue finds the input in the HTML, parseRelease splits its text into four numbers,
// newer compares them with this release, and outcome turns the result into a message.
std::string page(const std::string& inputs) { return "<html><body><form>" + inputs + "</form></body></html>"; }

TEST(UpdateCheck, TheVersionPageIsComparedNumberByNumber) {
  const struct {
    const char* value;
    bool newer;
  } cases[] = {{"1.1.2 (1)", false}, {"1.1.2 (2)", true}, {"1.2.0 (0)", true}, {"1.0.9 (9)", false},
               {"2.0.0 (0)", true},  {"1.1.1 (9)", false}, {"1.1.3 [0]", true}, {"", false}, {"1.1", false}};
  // The first number that differs decides: 1.0.9 (9) is older despite its larger last numbers. An
  // equal release, an empty text and an incomplete "1.1" are not newer.
  for (const auto& c : cases) EXPECT_EQ(newer(parseRelease(c.value)), c.newer) << c.value;
  const Release r = parseRelease("3.14.15 (92)");
  EXPECT_EQ(r.major, 3);
  EXPECT_EQ(r.minor, 14);
  EXPECT_EQ(r.mini, 15);
  EXPECT_EQ(r.package, 92);
}

TEST(UpdateCheck, ThePageGivesItsLastVersionInputAndNoInputMeansNoAnswer) {
  EXPECT_EQ(versionValue(page("<input id=\"version\" value=\"1.0.0 (1)\"><input id=version value=\"1.2.0 (0)\">")),
            "1.2.0 (0)");
  // An input that is not the version gives an empty text, but a page with no input gives no value
  // at all.
  EXPECT_EQ(versionValue(page("<input id=\"other\" value=\"9.9.9 (9)\">")), "");
  EXPECT_EQ(versionValue(page("<p>Not found</p>")), std::nullopt);
  EXPECT_EQ(versionValue(""), std::nullopt);
  // A page whose entities or DTD point elsewhere is read as it stands.
  EXPECT_EQ(versionValue("<!DOCTYPE html SYSTEM \"http://127.0.0.1:1/x.dtd\"><input id=version value=\"1.1.2 (1)\">"),
            "1.1.2 (1)");
}

TEST(UpdateCheck, WhatTheUserIsTold) {
  EXPECT_EQ(outcome(false, "").message, kOfflineText);
  EXPECT_EQ(outcome(true, page("<p>error</p>")).message, kOfflineText);
  // The same distinction as the user sees it: a page without inputs counts as offline, one without
  // a version as up to date.
  EXPECT_EQ(outcome(true, page("<input id=other>")).message, kLatestText);
  EXPECT_EQ(outcome(true, page("<input id=version value=\"1.1.2 (1)\">")).message, kLatestText);
  const Outcome update = outcome(true, page("<input id=version value=\"1.1.2 (2)\">"));
  EXPECT_EQ(update.message, kUpdateText);
  EXPECT_TRUE(update.offersUpdate);
}

}  // namespace
}  // namespace ledger::update
