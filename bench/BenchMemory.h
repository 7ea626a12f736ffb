#pragma once
// Heap and resident memory of the benchmark process, for counters that show
// what a started engine or a repeated open keeps.

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace ledger::bench {

// Bytes handed out by malloc and not yet freed.
inline double heapInUse() {
  malloc_trim(0);
  return static_cast<double>(mallinfo2().uordblks);
}

// Resident set size in bytes.
inline double residentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace ledger::bench
