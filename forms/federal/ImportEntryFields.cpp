#include "forms/federal/ImportEntryFields.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace ledger {

namespace {

constexpr std::string_view kCarryEntries[] = {
    "AFRMsg",   "gsthstReturn",    "onlineEmail",        "directDeposit", "foreignProperty",
    "returnedMail", "dec31_province_prior", "RRSP1",    "HBPDate",       "HBPRepay",
    "HBPBalance", "HBPRepayable",  "LLPDate",            "LLPRepay",      "LLPBalance",
    "LLPRepayable", "moving1",     "moving2",            "GST1",          "federalTuition1",
    "provincialTuition1", "CNIL1", "CNIL3",              "IR",            "AMT1",
};

constexpr std::string_view kLossEntries[] = {
    "AFRMsg",          "limit_amount8687",      "limit_amount1",     "limit_amount8687_1",
    "limit_amount1_1", "limit_amount8687_2",    "limit_amount1_2",   "limit_thisyear",
    "restrictFarm_thisyear", "farm_thisyear",   "nonCapital_thisyear", "capital_thisyear",
    "unused_capital_total",  "personal_thisyear",
};

template <std::size_t N>
bool listed(const std::string_view (&names)[N], std::string_view field) {
  return std::find(std::begin(names), std::end(names), field) != std::end(names);
}

// `field` is stem + a row number first..last (no leading zero) + suffix.
bool numberedRow(std::string_view field, std::string_view stem, int first, int last, std::string_view suffix) {
  if (field.size() <= stem.size() + suffix.size() || !field.starts_with(stem) || !field.ends_with(suffix))
    return false;
  const std::string_view digits = field.substr(stem.size(), field.size() - stem.size() - suffix.size());
  if (digits.empty() || digits.front() == '0') return false;
  int row = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
  return error == std::errc() && end == digits.data() + digits.size() && row >= first && row <= last;
}

// A row of a loss section: the balance and the two amounts subtracted.
bool lossRow(std::string_view field, std::string_view stem, int rows) {
  for (std::string_view suffix : {"", "_1", "_2"})
    if (numberedRow(field, stem, 1, rows, suffix)) return true;
  return false;
}

}  // namespace

bool importMayWrite(std::string_view form, std::string_view field) {
  if (form == "CARRY") return listed(kCarryEntries, field) || numberedRow(field, "unfiledYear", 1, 20, "");
  if (form != "LOSS") return false;
  if (listed(kLossEntries, field)) return true;
  if (lossRow(field, "restrictFarm_amount", 10) || lossRow(field, "farm_amount", 10) ||
      lossRow(field, "nonCapital_amount", 10) || lossRow(field, "personal_amount", 7))
    return true;
  // The three further non-capital rows are named with a 0 before the row.
  if (lossRow(field, "nonCapital_amount0", 3)) return true;
  // Net capital rows: the loss balance and the two amounts applied; the
  // balances left and converted are worked out.
  for (std::string_view suffix : {"_1", "_2", "_3"})
    if (numberedRow(field, "capital_amount", 1, 5, suffix)) return true;
  return false;
}

}  // namespace ledger
