#pragma once
// A link planted at the name of a file the program writes itself, leading
// to the filer's letter in a folder of the test's own: the write must
// replace the link with its file and leave the letter as it was.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ledger::testing {

class PlantedLink {
 public:
  static constexpr const char* kLetter = "my letter to the agency";

  // Plants the link at `at`, whose folder is made when missing.
  explicit PlantedLink(const std::string& at) : at_(at) {
    std::string pattern = ::testing::TempDir() + "ledger-letter-XXXXXX";
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    letter_ = folder_ + "/letter.txt";
    std::ofstream(letter_) << kLetter;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(at).parent_path(), ec);
    std::filesystem::remove(at, ec);
    std::filesystem::create_symlink(letter_, at, ec);
    planted_ = !ec && !folder_.empty();
  }
  ~PlantedLink() {
    std::error_code ec;
    std::filesystem::remove(at_, ec);
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  PlantedLink(const PlantedLink&) = delete;
  PlantedLink& operator=(const PlantedLink&) = delete;

  bool planted() const { return planted_; }
  // The letter holds what it held, and a file of its own stands at the name.
  bool letterIntact() const {
    std::ifstream in(letter_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str() == kLetter;
  }
  bool replaced() const {
    struct stat st {};
    return ::lstat(at_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

 private:
  std::string at_, folder_, letter_;
  bool planted_ = false;
};

}  // namespace ledger::testing
