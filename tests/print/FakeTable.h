#pragma once
// A filing-code table for the print tests: rows whose "$" sources answer
// from a map, and rows with a source of their own.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "print/core/Condense.h"

namespace ledger::testing {

class FakeTable : public FilingCodeTable {
 public:
  void add(const std::string& number, const std::string& type, const std::string& value) {
    rows_.push_back({number, type, "$v" + number});
    values_["v" + number] = value;
  }
  void addSource(const std::string& number, const std::string& type, const std::string& source) {
    rows_.push_back({number, type, source});
  }
  const std::vector<FilingCodeRow>& rows() const override { return rows_; }
  std::optional<std::string> callValue(const std::string& m) const override {
    auto it = values_.find(m);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }

 private:
  std::vector<FilingCodeRow> rows_;
  std::map<std::string, std::string> values_;
};

}  // namespace ledger::testing
