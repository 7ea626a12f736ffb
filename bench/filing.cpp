// The filing document over a full couple's return: both review-mode passes
// of the T1 return (the plain document and the envelope, every row of
// "Field" and "Sfield" written), per pass and per row, and the review with
// and without its filing-field pass.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchReturns.h"
#include "efile/core/DocumentBuilder.h"
#include "forms/common/FilingLines.h"
#include "review/core/ReviewRun.h"

namespace {

using namespace ledger;

// Declared at namespace scope, so it outlives each benchmark that hands it to startCouple.
ScriptedPlatform platform;

void fullCouple() {
  bench::startCouple(platform, {"T4", "T5", "T777", "S8", "S7", "RRSP(R)"}, [] {
    for (const auto& [form, field, value] : std::vector<std::array<const char*, 3>>{
             {"ID", "first_name", "Marie"}, {"ID", "last_name", "Tremblay"}, {"ID", "SIN", "046454286"},
             {"T4", "box14", "60000"}, {"T4", "box16", "2748.90"}, {"T4", "box18", "860.22"},
             {"T4", "box22", "11000"}, {"T4", "box24", "53100"}, {"T4", "box26", "57400"},
             {"T5", "box13", "1000"}, {"RRSP(R)", "prior_year_amount", "3000"}, {"S7", "RRSPLimit", "10000"},
             {"T777", "line8810", "400"}, {"T777", "line9270", "250"}})
      setFieldValue(value, field, form);
  });
}

// Reads the fieldCount the two forms hold at the moment of the call, so it is called after the
// timed loop. Both forms must exist in the current return, since form() is dereferenced unchecked;
// a copy of another type adds nothing.
int rows() {
  int n = 0;
  for (const char* form : {"Field", "Sfield"})
    if (auto* t = dynamic_cast<FilingLines*>(engine().current().form(form)->copy(0))) n += t->fieldCount;
  return n;
}

void BM_FilingPassesInReview(benchmark::State& state) {
  fullCouple();
  // The flag sits in the shared workbook, so it is lowered again as soon as the loop ends.
  thisWorkBook().inReview = true;
  for (auto _ : state) benchmark::DoNotOptimize(netfile::buildFilingDocuments(FilingMethod::ReturnFile, {}));
  thisWorkBook().inReview = false;
  // One build counts as two passes: a build of 3 ms gives 1500 us per pass and, with 500 rows,
  // 3000 ns per row.
  const double passes = 2;
  state.counters["rows"] = rows();
  state.counters["per_pass_us"] =
      benchmark::Counter(passes * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_row_ns"] = benchmark::Counter(
      passes * rows() * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  platform.clear();
}
BENCHMARK(BM_FilingPassesInReview)->Unit(benchmark::kMicrosecond);

void review(benchmark::State& state, bool withPass) {
  fullCouple();
  // Replaces the pass with an empty one after the couple is started; the install after the loop
  // puts it back for whichever benchmark runs next.
  if (!withPass) review::setFilingFieldPass({});
  for (auto _ : state) {
    review::review_return();
    // What a review leaves on the platform is dropped untimed, so it cannot pile up across
    // iterations.
    state.PauseTiming();
    platform.clear();
    state.ResumeTiming();
  }
  netfile::installFilingFieldPass();
}

void BM_ReviewWithFilingPass(benchmark::State& state) { review(state, true); }
void BM_ReviewWithoutFilingPass(benchmark::State& state) { review(state, false); }
// The difference between these two times is what the pass costs a review.
BENCHMARK(BM_ReviewWithFilingPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewWithoutFilingPass)->Unit(benchmark::kMillisecond);

}  // namespace
