#pragma once
// Texts the program makes, kept once for the process and shared.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ledger {

namespace detail {
// The kept texts stand in runs of kKeptRun, never moved; a text's number
// finds its run and its place there with no look-up.
constexpr std::size_t kKeptRunBits = 10;
constexpr std::size_t kKeptRun = std::size_t{1} << kKeptRunBits;
constexpr std::size_t kKeptRuns = std::size_t{1} << 16;
inline std::atomic<std::string*> keptRuns[kKeptRuns];
// The number of a kept text, the text kept on first use.
std::uint32_t keptTextNumber(std::string_view text);
inline const std::string& keptTextAt(std::uint32_t number) {
  return keptRuns[number >> kKeptRunBits].load(std::memory_order_acquire)[number & (kKeptRun - 1)];
}
}  // namespace detail

// A text kept once for the whole process (a link's key, a wording a form
// gives its fields): every holder of the same text shares it. It lives as
// long as the process, so only texts the program makes, never what a user
// enters, are kept.
const std::string& keptText(std::string_view text);
// The number of no kept text: what holds one of these numbers holds no text.
inline constexpr std::uint32_t kNoKeptText = 0xffffffffu;
// The memory the kept texts of the process hold, for measurement.
std::size_t keptTextBytes();

}  // namespace ledger
