#pragma once
// Writing a generated resource file: only when its text changed (so that a
// rebuild does not touch what depends on it), through a temporary file
// renamed over the old one.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ledger {

inline bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == text) return true;
    }
  }
  const std::filesystem::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace ledger
