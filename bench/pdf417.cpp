// Encoding and drawing the largest PDF417 symbol the program prints: the
// return's 840-character text, 53 rows of 14 columns at level 4.

#include <benchmark/benchmark.h>

#include <string>

#include "print/pdf417/PDF417.h"

namespace {

std::string returnText(std::size_t length) {
  std::string text = "0840";
  for (int code = 10000; text.size() < length - 4; code += 7) {
    text += "-" + std::to_string(code) + std::to_string(code % 97 * 131);
  }
  text.resize(length - 4);
  return text + "-EOD";
}

void BM_PaintLongestReturnSymbol(benchmark::State& state) {
  ledger::PDF417 pdf;
  pdf.m_code = returnText(840);
  for (auto _ : state) {
    const ledger::PDF417Result r = pdf.UserControl_Paint();
    if (!r.ok) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(pdf.svgString().data());
  }
  state.counters["rows"] = pdf.runtimeRows();
  state.counters["svg_bytes"] = static_cast<double>(pdf.svgString().size());
}
BENCHMARK(BM_PaintLongestReturnSymbol)->Unit(benchmark::kMicrosecond);

// The codewords alone (compaction and error correction), without drawing.
void BM_CodewordsOfLongestReturnSymbol(benchmark::State& state) {
  ledger::PDF417 pdf;
  const std::string text = returnText(840);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  for (auto _ : state) {
    ledger::PDF417Codewords symbol = pdf.PDF417_compact_binary(bytes, {}, pdf.m_PDFColumns);
    benchmark::DoNotOptimize(symbol.codewords.data());
  }
}
BENCHMARK(BM_CodewordsOfLongestReturnSymbol)->Unit(benchmark::kMicrosecond);

}  // namespace
