#pragma once
// The calculations of a block that several forms share (the capital cost
// allowance schedule, the vehicle charts) are plain functions of the field
// being calculated. A copy class that carries a block derives from
// BlockCalls<its base>, so that its method table can name those functions as
// members of the copy, the way the engine calls every calculation.

namespace ledger {

template <class Base>
class BlockCalls : public Base {
 public:
  template <void (*Fn)()>
  void blockCall() {
    Fn();
  }
  template <void (*Fn)(int)>
  void blockRow(int row) {
    Fn(row);
  }
};

}  // namespace ledger
