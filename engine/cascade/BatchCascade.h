#pragma once
// Batch work that stores many values at once (a file's open, a clear) holds
// back the recalculations its changes start: while a `BatchCascade` stands,
// a change marks the dependants it would have recalculated at once, and the
// end of the batch (`finish`) calculates every marked field once, after the
// marked fields it reads, instead of once for each source that changed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

class FieldData;
class FormData;

// A value kept for each of many fields, by the field's address: open
// addressing, as a batch asks for tens of thousands (a field's level, its
// mark, whether it had its turn).
template <class V>
class FieldTable {
 public:
  // The value kept for `f`, or nullptr (valid until the next addition).
  V* find(const FieldData* f);
  // Keeps `value` for `f`, which has none.
  void add(const FieldData* f, V value);
  // The value kept for `f`, made (as `V{}`) when it has none: `added` says
  // which (valid until the next addition).
  V& findOrAdd(const FieldData* f, bool& added);
  // Makes room for `n` fields at once in a table holding none.
  void reserve(std::size_t n);
  void erase(const FieldData* f);
  bool empty() const { return live_ == 0; }
  void clear();
  // Empties the table and keeps its room unless it grew large (an open's)
  // and `keepRoom` is false: a small batch made one after another (each
  // entry of a statement) then takes no allocation.
  void reset(bool keepRoom = false);
  // `fn(field, value)` for every field kept, in no particular order.
  template <class Fn>
  void forEach(Fn fn) {
    for (Slot& s : slots_)
      if (s.field && s.field != erased()) fn(const_cast<FieldData*>(s.field), s.value);
  }

 private:
  struct Slot {
    const FieldData* field = nullptr;
    V value{};
  };
  // An erased slot: a look-up goes on past it.
  static const FieldData* erased() { return reinterpret_cast<const FieldData*>(std::uintptr_t{8}); }
  std::size_t at(const FieldData* f) const;
  void grow();
  // A slot taken since the table was last emptied, noted so that emptying
  // a table holding a few fields (a statement entry's marks) writes their
  // slots only.
  void noteTaken(std::size_t i) { taken_.push_back(static_cast<std::uint32_t>(i)); }
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> taken_;  // the slots taken, used_ of them
  std::size_t used_ = 0;  // slots holding a field or an erased one
  std::size_t live_ = 0;  // slots holding a field
};

// Each field's level (how many sources deep it reads).
using FieldLevels = FieldTable<int>;

class BatchCascade {
 public:
  BatchCascade();
  // Finishes the batch if `finish` was not called.
  ~BatchCascade();
  BatchCascade(const BatchCascade&) = delete;
  BatchCascade& operator=(const BatchCascade&) = delete;

  // Calculates what the batch marked, each field once, in dependency order
  // (a field a calculation marks again after its turn, in a cycle of
  // dependants, waits for the next round). Changes from then on are passed
  // on at once, as outside a batch. A batch inside another calculates what
  // both marked, and the outer one goes on marking.
  void finish();

  // The batch that marks, or nullptr: a change is then passed on at once.
  static BatchCascade* active() { return active_; }
  // Marks `dependant` for the end of the batch.
  void mark(FieldData& dependant);
  // Calculates what is marked so far, as the batch's end does (unless the
  // marks are being calculated already); the batch goes on marking.
  void calculateMarked();
  // Makes room at once for the marks of about `fields` fields, which a
  // batch known to reach that many (an open's) would otherwise grow to
  // step by step.
  void makeRoomFor(std::size_t fields);
  // Keeps, while it stands, each field's place in the order of calculation
  // for every batch that ends meanwhile: work of several batch ends (an
  // open and the clear before it) finds the places once. The links a
  // calculation adds on the way seldom move a place; one that does costs a
  // field a second calculation in the next round, never a wrong figure.
  // Given about how many fields the work reaches (an open's entries), the
  // levels, the marks and their order take room for them at once, kept
  // through every batch that ends meanwhile and let go of with it, instead
  // of each batch growing to it step by step and letting it go at its end.
  class KeptLevels {
   public:
    explicit KeptLevels(std::size_t fields = 0);
    ~KeptLevels();
    KeptLevels(const KeptLevels&) = delete;
    KeptLevels& operator=(const KeptLevels&) = delete;

   private:
    FieldLevels levels_;
    bool keeps_ = false;
    bool keepsRoom_ = false;
  };

  // Passes the change of `changed`, made outside batch work, on to its
  // dependants (`propagate` reaches them) as a batch's end would: each
  // field reached is calculated once, after the reached fields it reads.
  static void cascadeInOrder(FieldData& changed, void (*propagate)(FieldData&));
  // The form types whose entries pass their change on so (a statement's
  // income reaches the return's income both at once and through the
  // contributions it owes, which the depth-first cascade works out on the
  // way, each time anew): each names itself when made.
  static void passInOrder(std::string_view formName);
  static bool passesInOrder(const FormData& copy);
  // While one stands, a change outside batch work passes depth first on
  // every form type: a copy's starting values and what it takes from other
  // forms when it is first used or added, which reach few fields of a copy
  // still empty (finding the levels of each would cost more than it saves).
  class DepthFirst {
   public:
    DepthFirst() { ++depthFirst_; }
    ~DepthFirst() { --depthFirst_; }
    DepthFirst(const DepthFirst&) = delete;
    DepthFirst& operator=(const DepthFirst&) = delete;
  };

  // Calculates `f` now, or marks it for the end of the batch that stands.
  static void reach(FieldData& f);
  // While a batch's end calculates, what a calculation stores in an entry
  // field (a field of no source: a row a trigger rebuilds) is noted;
  // `takeEntriesWritten` hands the fields noted since the outermost batch
  // began over, each once.
  // (A template, so that the test of the field's sources is made where
  // the field is known, without a call for each store.)
  template <class Field>
  static void noteStore(Field& f) {
    if (calculating_ && f.calculationLocal.srcField.empty()) noteWritten(f);
  }
  static std::vector<FieldData*> takeEntriesWritten();
  // A copy leaving its form type (removed, retired or destroyed): its fields
  // are calculated no more.
  static void forget(const FormData& copy);

 private:
  // A field marked in this batch: waiting for its turn, with when it was
  // marked, or taken (its turn had) in the round told by the low bits.
  struct Mark {
    static constexpr std::uint64_t kTaken = std::uint64_t{1} << 63;
    std::uint64_t order = 0;
    bool waiting() const { return (order & kTaken) == 0; }
  };
  // A marked field's turn: after every source it reads (a lower level),
  // fields of one level in the order they were first marked, as a cascade
  // at each change would have reached them.
  struct Turn {
    std::uint64_t order;
    FieldData* field;
  };
  static int levelOf(FieldData* f, FieldLevels& levels);
  // The same, taking a level kept already without the walk's call.
  static int levelKept(FieldData* f, FieldLevels& levels);
  static void noteWritten(FieldData& f);
  // Empties the marks and their order for the next batch.
  static void emptyMarks();

  BatchCascade* outer_ = nullptr;
  bool finished_ = false;

  static inline BatchCascade* active_ = nullptr;
  static inline int depthFirst_ = 0;  // the DepthFirst scopes standing
  // Shared by nested batches: the outermost one made them.
  static inline FieldTable<Mark>* marks_ = nullptr;
  // Each mark as it was made, in order: a round takes its turns from it
  // in that order (an entry whose field was calculated, forgotten or
  // marked again since is passed over).
  static inline std::vector<Turn>* madeInOrder_ = nullptr;
  static inline std::uint64_t marksMade_ = 0;
  static inline std::size_t pendingMarks_ = 0;  // the marks waiting for their turn
  // Rounds begun in the process: a mark taken in a round keeps its number,
  // so a field marked again knows whether it had its turn in this round.
  static inline std::uint64_t roundsMade_ = 0;
  static inline bool calculating_ = false;
  // While the marks are calculated: a field marked anew that has not had
  // its turn in this round joins the round at its level.
  struct Round;
  static inline Round* round_ = nullptr;
  // Since the outermost batch began.
  static inline std::vector<FieldData*> written_;
  static inline std::string givenAtStart_;  // the couple's province then
  static inline FieldLevels* keptLevels_ = nullptr;
  // A `KeptLevels` given the room of its work stands: a batch's end keeps
  // the room of the marks and of their order.
  static inline bool roomKept_ = false;
};

}  // namespace ledger
