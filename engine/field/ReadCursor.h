#pragma once
// Where the calculation under way finds its next declared source with no
// look-up: the read slots of the field's links, one for each read its last
// calculation made, in the order made. A slot holds where that read's names
// stand (NUL-ended literal texts in the program's read-only data, which
// never change, so the same address is the same name) and the address of
// the source's number. A calculation starts at its first slot; a read whose
// names stand at the slot's addresses takes the number and moves on, and
// any other read goes the full way (engine/cascade/CalcReads.cpp), which writes what
// it found into the slot and moves on. A calculation making the same reads
// as the last one takes each at once.
//
// Small on purpose: the forms include it through engine/cascade/CalcReads.h.

#include <cstdint>

namespace ledger::detail {

struct ReadSlot {
  const char* field = nullptr;  // nullptr: no read takes the slot at once
  const char* form = nullptr;
  const double* number = nullptr;
};

struct ReadCursor {
  const ReadSlot* next = nullptr;
  const ReadSlot* end = nullptr;
};

// The calculation under way's cursor, empty outside a calculation (and
// while a watch follows the reads); `readOwner` is the links it walks.
inline ReadCursor readCursor;
inline const void* readOwner = nullptr;
// Counts the slots freed (a block grown or released): a cursor kept aside
// across a nested calculation stands only while no slot was freed since.
inline std::uint64_t readSlotsFreed = 0;

// Set for the calculation of one field, put back as it was after it.
class CalculationReads {
 public:
  CalculationReads(ReadCursor start, const void* owner)
      : saved_(readCursor), savedOwner_(readOwner), freed_(readSlotsFreed) {
    readCursor = start;
    readOwner = owner;
  }
  ~CalculationReads() {
    readCursor = freed_ == readSlotsFreed ? saved_ : ReadCursor{};
    readOwner = savedOwner_;
  }
  CalculationReads(const CalculationReads&) = delete;
  CalculationReads& operator=(const CalculationReads&) = delete;

 private:
  ReadCursor saved_;
  const void* savedOwner_;
  std::uint64_t freed_;
};

}  // namespace ledger::detail
