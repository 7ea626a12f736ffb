#pragma once
// Room in the allocator's heap for a fresh process's first start.

namespace ledger {

// A fresh process's first start makes some 15 MB of small blocks at once
// (declarations, fields, links, texts), each page of it new to the
// process: touched a 4 KB page at a time, the faults cost a quarter of the
// start. While it stands, the allocator's heap grows at once by room for the
// whole start, asked to be backed by huge pages, and grows as usual again
// once it ends. It does nothing on any later start, nor where the heap can't
// be grown so.
class FirstStartHeap {
 public:
  FirstStartHeap();
  FirstStartHeap(const FirstStartHeap&) = delete;
  FirstStartHeap& operator=(const FirstStartHeap&) = delete;
  ~FirstStartHeap();
  // Whether this one grew the heap.
  bool grew() const { return grew_; }

 private:
  bool padded_ = false;
  bool grew_ = false;
};

}  // namespace ledger
