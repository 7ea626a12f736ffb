#pragma once
// Texts the program makes, kept once for the process and shared.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ledger {

namespace detail {
// A kept text's record is a view of its characters, which never move and
// are followed by a NUL (the arena's copy, or the program's own literal
// when it was given one whole). The records stand in runs of kKeptRun,
// never moved; a text's number finds its run and its place there with no
// look-up.
constexpr std::size_t kKeptRunBits = 10;
constexpr std::size_t kKeptRun = std::size_t{1} << kKeptRunBits;
constexpr std::size_t kKeptRuns = std::size_t{1} << 16;
inline std::atomic<std::string_view*> keptRuns[kKeptRuns];
// The number of a kept text, the text kept on first use.
std::uint32_t keptTextNumber(std::string_view text);
// The record stands where it was made for the life of the process: its
// address is the text's as much as its number is.
inline const std::string_view& keptTextAt(std::uint32_t number) {
  return keptRuns[number >> kKeptRunBits].load(std::memory_order_acquire)[number & (kKeptRun - 1)];
}
// `a` then `b` as a new string: what `+` gives for the holders of kept texts,
// which read like the strings they stand for.
inline std::string joined(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  return s.append(a).append(b);
}
}  // namespace detail

// A text kept once for the whole process (a link's key, a wording a form
// gives its fields): every holder of the same text shares it. It lives as
// long as the process, so only texts the program makes, never what a user
// enters, are kept. The same text gives the same record (and characters)
// each time, and the byte after its characters is a NUL (`data()` reads as
// a C text).
const std::string_view& keptText(std::string_view text);
// The number of no kept text: what holds one of these numbers holds no text.
inline constexpr std::uint32_t kNoKeptText = 0xffffffffu;
// The memory the kept texts of the process hold, for measurement.
std::size_t keptTextBytes();

}  // namespace ledger
