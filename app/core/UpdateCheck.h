#pragma once
// The update check without the network: reading the maker's version page,
// comparing its release with this one, and the messages. The page is fetched
// by the Qt side from the address in the settings.

#include <cstddef>
#include <optional>
#include <string>

namespace ledger::update {

struct Release {
  int major = 0, minor = 0, mini = 0, package = 0;
};

// This program's release: version 1.1.2, package 1.
constexpr Release kThisRelease{1, 1, 2, 1};

// The settings that hold the maker's pages (no address is built in).
constexpr const char* kVersionAddressKey = "UpdateVersionAddress";
constexpr const char* kInstallAddressKey = "UpdateInstallAddress";

// The value of the page's "version" input (the last one when there are
// several; "" when none has that id); none when the page has no input at all.
std::optional<std::string> versionValue(const std::string& html);

// "major.minor.mini (package)": the package number is written with one
// enclosing character on each side. Parts that are missing or not numbers read 0.
Release parseRelease(const std::string& value);

// The page's release is newer: the first number that differs is greater.
bool newer(const Release& page, const Release& ours = kThisRelease);

inline constexpr const char* kAskText =
    "Software is going to check for latest release. Please make sure that you have Internet connection.";
inline constexpr const char* kOfflineText =
    "Unable to check updates. Please verify if Internet connection is available.";
inline constexpr const char* kLatestText = "No update found. You are using the latest version of Ledgerline.";
inline constexpr const char* kUpdateText =
    "An update is ready. Ledgerline will now be closed in order to install the update.";
// The version page is fetched over https only; a test's stand-in of the
// maker's server on this computer may be reached over plain http when this
// setting is "1".
constexpr const char* kAllowLoopbackHttpKey = "UpdateAllowLoopbackHttp";

// A version page is small: an answer larger than this is no version page and
// is not read further.
constexpr std::size_t kMaxVersionPageBytes = 1u << 20;

// The address may be fetched: https, or http to this computer when allowed.
bool fetchableAddress(const std::string& scheme, const std::string& host, bool allowLoopbackHttp);

inline constexpr const char* kNoAddressText =
    "The update check has no address of the version page in its settings.";

// What the check says after the page has been fetched (or failed): the
// message, and whether it asks to install an update.
struct Outcome {
  std::string message;
  bool offersUpdate = false;
};
Outcome outcome(bool fetched, const std::string& html);

}  // namespace ledger::update
