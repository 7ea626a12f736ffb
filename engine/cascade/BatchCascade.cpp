#include "engine/cascade/BatchCascade.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/cascade/RecalculationFilter.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// Rounds of a batch's end before what is still marked (a cycle of
// dependants) is worked out as a change outside a batch, which the
// cascade's nesting limit stops and reports.
constexpr int kRounds = 8;

// The return a field belongs to: its calculation reads that return, as
// an entry there would have it, whichever return's change marked it.
int returnOf(const FieldData& f) {
  const Taxpayer* t = f.parent ? f.parent->taxpayer() : nullptr;
  return t ? t->index : engine().currTaxpayer;
}


// The provinces the returns' calculations read while a batch's end runs:
// each field is worked out with its own return's province of residence
// (what the provincial rules and the jurisdiction filter read), whichever
// return's change marked it; a return that gives none reads the program's
// province, or none once the batch has emptied the province the returns
// gave (a clear). The program's province is put back after.
class ReturnProvinces {
 public:
  explicit ReturnProvinces(std::string_view givenAtStart) : before_(engine().currProvince) {
    for (int r = 0; r < 2; ++r) {
      const std::string_view given = givenProvince(r);
      of_[r] = !given.empty() ? std::string(given) : givenAtStart.empty() ? before_ : std::string();
    }
  }
  ~ReturnProvinces() { engine().currProvince = before_; }
  void enter(int ret) {
    std::string& current = engine().currProvince;
    const std::string& own = of_[ret == 1 ? 1 : 0];
    if (current != own) current = own;
  }

 private:
  std::string before_;
  std::string of_[2];
};

}  // namespace

// The turns of a round by level, each level's in the order marked: a
// field marked later has a later order, so it joins its level's end; the
// next turn is the first left at the lowest level holding one.
struct BatchCascade::Round {
  std::vector<std::vector<Turn>> byLevel;
  std::vector<std::size_t> taken;  // of each level, the turns taken
  std::size_t lowest = 0;          // no turn is left below this level
  FieldLevels* levels = nullptr;

  // Ready for the next round, keeping the room of a small one.
  void reset(FieldLevels& kept) {
    if (pushed > kKeptTurns) {
      byLevel = {};
      taken = {};
    } else {
      for (std::vector<Turn>& turns : byLevel) turns.clear();
      std::fill(taken.begin(), taken.end(), 0);
    }
    pushed = 0;
    lowest = 0;
    levels = &kept;
  }
  static constexpr std::size_t kKeptTurns = 4096;
  std::size_t pushed = 0;

  [[gnu::always_inline]] void push(int level, const Turn& t) {
    ++pushed;
    const auto at = static_cast<std::size_t>(level);
    if (at >= byLevel.size()) [[unlikely]]
      addLevels(at);
    byLevel[at].push_back(t);
    lowest = std::min(lowest, at);
  }
  [[gnu::noinline]] void addLevels(std::size_t at) {
    byLevel.resize(at + 1);
    taken.resize(at + 1, 0);
  }
  bool next(Turn& t) {
    for (; lowest < byLevel.size(); ++lowest)
      if (taken[lowest] < byLevel[lowest].size()) {
        t = byLevel[lowest][taken[lowest]++];
        return true;
      }
    return false;
  }
};

BatchCascade::BatchCascade() : outer_(active_) {
  if (!outer_) {
    // Made once and kept, emptied for each batch.
    if (!marks_) marks_ = new FieldTable<Mark>();
    if (!madeInOrder_) madeInOrder_ = new std::vector<Turn>();
    emptyMarks();
    written_.clear();
    givenAtStart_ = givenProvince(0);
  }
  active_ = this;
}

BatchCascade::~BatchCascade() { finish(); }

void BatchCascade::emptyMarks() {
  marks_->reset(roomKept_);
  pendingMarks_ = 0;
  madeInOrder_->clear();
  if (!roomKept_ && madeInOrder_->capacity() > Round::kKeptTurns) std::vector<Turn>().swap(*madeInOrder_);
}

void BatchCascade::makeRoomFor(std::size_t fields) {
  marks_->reserve(fields);
  madeInOrder_->reserve(fields);
}

void BatchCascade::finish() {
  if (finished_) return;
  finished_ = true;
  calculateMarked();
  active_ = outer_;
  if (!outer_) {
    emptyMarks();
    // A batch that changed the province the returns give leaves the
    // program in the new one (the province of the principal's return, or
    // of the spouse's when it alone gives one), as ID's entry would.
    if (const std::string_view given = givenProvince(0); given != givenAtStart_) engine().currProvince = given;
  }
}

void BatchCascade::mark(FieldData& dependant) {
  bool added = false;
  Mark& m = marks_->findOrAdd(&dependant, added);
  if (!added && m.waiting()) return;
  const bool hadTurn = !added && m.order == (Mark::kTaken | roundsMade_);
  const std::uint64_t order = marksMade_++;
  m.order = order;
  ++pendingMarks_;
  // Marked while the marks are calculated: the field joins this round
  // unless it had its turn in it already; otherwise it waits for the next.
  if (round_ && !hadTurn)
    round_->push(levelKept(&dependant, *round_->levels), {order, &dependant});
  else
    madeInOrder_->push_back({order, &dependant});
}

void BatchCascade::noteWritten(FieldData& f) {
  const FieldData* by = engine().currCalculationField;
  if (by && by != &f) written_.push_back(&f);
}

std::vector<FieldData*> BatchCascade::takeEntriesWritten() {
  std::vector<FieldData*> out;
  std::unordered_set<const FieldData*> seen;
  for (FieldData* f : written_)
    if (seen.insert(f).second) out.push_back(f);
  written_.clear();
  return out;
}

void BatchCascade::reach(FieldData& f) {
  if (active_)
    active_->mark(f);
  else
    f.calculate();
}

BatchCascade::KeptLevels::KeptLevels(std::size_t fields) {
  if (keptLevels_) return;
  keptLevels_ = &levels_;
  keeps_ = true;
  // The marks of a batch standing are its own: the room is made between batches.
  if (fields == 0 || active_) return;
  levels_.reserve(fields);
  if (!marks_) marks_ = new FieldTable<Mark>();
  if (!madeInOrder_) madeInOrder_ = new std::vector<Turn>();
  marks_->reserve(fields);
  madeInOrder_->reserve(fields);
  roomKept_ = keepsRoom_ = true;
}

BatchCascade::KeptLevels::~KeptLevels() {
  if (!keeps_) return;
  keptLevels_ = nullptr;
  if (!keepsRoom_) return;
  roomKept_ = false;
  // The room goes with the work it was made for (a batch still standing
  // lets it go at its end).
  if (!active_) emptyMarks();
}

namespace {
// The levels the changes made outside batch work find, kept from one change
// to the next: a level gone stale (links made or dropped since) costs a
// field a second calculation in the next round, never a wrong figure.
// Never freed: copies still leave it while the program's statics go.
FieldLevels& entryLevels() {
  static FieldLevels* levels = new FieldLevels();
  return *levels;
}

// The form types named by `passInOrder`, made at start and read after.
std::vector<std::string>& passingInOrder() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

void BatchCascade::passInOrder(std::string_view formName) {
  std::vector<std::string>& names = passingInOrder();
  if (std::find(names.begin(), names.end(), formName) == names.end()) names.emplace_back(formName);
}

bool BatchCascade::passesInOrder(const FormData& copy) {
  const std::vector<std::string>& names = passingInOrder();
  if (names.empty() || !copy.parent || depthFirst_ > 0) return false;
  return std::find(names.begin(), names.end(), copy.parent->formName) != names.end();
}

void BatchCascade::cascadeInOrder(FieldData& changed, void (*propagate)(FieldData&)) {
  FieldLevels& levels = entryLevels();
  FieldLevels* kept = keptLevels_;
  keptLevels_ = &levels;
  {
    BatchCascade cascade;
    propagate(changed);
    cascade.finish();
  }
  keptLevels_ = kept;
}

void BatchCascade::forget(const FormData& copy) {
  if (FieldLevels& levels = entryLevels(); !levels.empty())
    for (FieldData* f : copy.fields()) levels.erase(f);
  if (keptLevels_)
    for (FieldData* f : copy.fields()) keptLevels_->erase(f);
  if (!written_.empty()) std::erase_if(written_, [&copy](const FieldData* f) { return f->parent == &copy; });
  if (!marks_ || marks_->empty()) return;
  // A mark taken goes too: a field made later where one of these stood is
  // a new field, marked as one that has not had its turn.
  for (FieldData* f : copy.fields())
    if (const Mark* m = marks_->find(f)) {
      if (m->waiting()) --pendingMarks_;
      marks_->erase(f);
    }
}

// A field of no source (an entry) comes first; a cycle is cut where the
// walk finds a field it is still walking.
int BatchCascade::levelOf(FieldData* f, FieldLevels& levels) {
  if (f->calculationLocal.srcField.empty()) return 0;
  constexpr int kWalking = -1;
  if (const int* kept = levels.find(f)) return *kept == kWalking ? 0 : *kept;
  levels.add(f, kWalking);
  int level = 0;
  for (const auto& [key, source] : f->calculationLocal.srcField)
    if (source && source != f) level = std::max(level, levelOf(source, levels) + 1);
  *levels.find(f) = level;
  return level;
}

int BatchCascade::levelKept(FieldData* f, FieldLevels& levels) {
  if (f->calculationLocal.srcField.empty()) return 0;
  if (const int* kept = levels.find(f); kept && *kept >= 0) return *kept;
  return levelOf(f, levels);
}

void BatchCascade::calculateMarked() {
  if (calculating_ || !marks_ || pendingMarks_ == 0) return;
  Engine& e = engine();
  const int savedTaxpayer = e.currTaxpayer;
  calculating_ = true;
  // The links change as copies come and go: the levels are found again for
  // each end unless kept for the work the batch belongs to.
  FieldLevels ownLevels;
  FieldLevels& levels = keptLevels_ ? *keptLevels_ : ownLevels;
  ReturnProvinces provinces(givenAtStart_);
  for (int rounds = 0; pendingMarks_ != 0; ++rounds) {
    if (rounds == kRounds) {
      // What is still marked reads itself round after round: worked out as
      // a change outside batch work, whose nesting limit stops and says so.
      std::vector<std::pair<FieldData*, Mark>> left;
      marks_->forEach([&left](FieldData* f, const Mark& m) {
        if (m.waiting()) left.emplace_back(f, m);
      });
      std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
      marks_->clear();
      pendingMarks_ = 0;
      madeInOrder_->clear();
      BatchCascade* was = active_;
      active_ = nullptr;
      for (const auto& [f, m] : left) {
        e.currTaxpayer = returnOf(*f);
        provinces.enter(e.currTaxpayer);
        f->calculate();
      }
      active_ = was;
      break;
    }
    // One round's room serves the next (the marks are calculated by one
    // end at a time).
    static Round* const kept = new Round();
    Round& round = *kept;
    round.reset(levels);
    const std::uint64_t taken = Mark::kTaken | ++roundsMade_;
    // The marks standing, in the order made; what is marked from here on
    // joins the round or, once the field had its turn in it, is noted for
    // the next round.
    std::vector<Turn> made;
    made.swap(*madeInOrder_);
    for (const Turn& t : made)
      if (const Mark* m = marks_->find(t.field); m && m->order == t.order) round.push(levelKept(t.field, levels), t);
    made.clear();
    round_ = &round;
    for (Turn t; round.next(t);) {
      Mark* m = marks_->find(t.field);
      if (!m || m->order != t.order) continue;
      // Kept as taken in this round (the table may move while it calculates).
      m->order = taken;
      --pendingMarks_;
      e.currTaxpayer = returnOf(*t.field);
      provinces.enter(e.currTaxpayer);
      t.field->calculate();
    }
    round_ = nullptr;
    // The room of a large round (an open's) goes with it.
    if (round.pushed > Round::kKeptTurns) round.reset(levels);
  }
  e.currTaxpayer = savedTaxpayer;
  calculating_ = false;
}

template <class V>
std::size_t FieldTable<V>::at(const FieldData* f) const {
  const auto bits = reinterpret_cast<std::uintptr_t>(f);
  return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (slots_.size() - 1);
}

template <class V>
V* FieldTable<V>::find(const FieldData* f) {
  if (slots_.empty()) return nullptr;
  for (std::size_t i = at(f);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].field == f) return &slots_[i].value;
    if (!slots_[i].field) return nullptr;
  }
}

template <class V>
void FieldTable<V>::add(const FieldData* f, V value) {
  if ((used_ + 1) * 2 > slots_.size()) grow();
  std::size_t i = at(f);
  while (slots_[i].field && slots_[i].field != erased()) i = (i + 1) & (slots_.size() - 1);
  if (!slots_[i].field) {
    ++used_;
    noteTaken(i);
  }
  slots_[i] = {f, value};
  ++live_;
}

template <class V>
V& FieldTable<V>::findOrAdd(const FieldData* f, bool& added) {
  if ((used_ + 1) * 2 > slots_.size()) grow();
  std::size_t i = at(f);
  std::size_t free = slots_.size();  // the first erased slot met
  for (; slots_[i].field; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].field == f) {
      added = false;
      return slots_[i].value;
    }
    if (slots_[i].field == erased() && free == slots_.size()) free = i;
  }
  if (free == slots_.size()) {
    free = i;
    ++used_;
    noteTaken(i);
  }
  slots_[free] = {f, V{}};
  ++live_;
  added = true;
  return slots_[free].value;
}

template <class V>
void FieldTable<V>::reserve(std::size_t n) {
  // A table with no slot used holds empty slots only (`reset`).
  if (used_ != 0 || n == 0) return;
  std::size_t size = 1024;
  while (size < 4 * (n + 1)) size *= 2;
  if (slots_.size() < size) slots_.assign(size, Slot{});
  taken_.clear();
}

template <class V>
void FieldTable<V>::erase(const FieldData* f) {
  if (slots_.empty()) return;
  for (std::size_t i = at(f);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].field == f) {
      slots_[i].field = erased();
      --live_;
      return;
    }
    if (!slots_[i].field) return;
  }
}

template <class V>
void FieldTable<V>::clear() {
  slots_.clear();
  std::vector<std::uint32_t>().swap(taken_);
  used_ = live_ = 0;
}

template <class V>
void FieldTable<V>::reset(bool keepRoom) {
  if (!keepRoom && slots_.size() > 4096) return clear();
  if (used_ == 0) return;
  // The slots taken are at most half the table's.
  for (const std::uint32_t i : taken_) slots_[i] = Slot{};
  taken_.clear();
  used_ = live_ = 0;
}

template <class V>
void FieldTable<V>::grow() {
  std::vector<Slot> old = std::move(slots_);
  std::size_t size = 1024;
  while (size < 4 * (live_ + 1)) size *= 2;
  slots_.assign(size, Slot{});
  taken_.clear();
  used_ = live_ = 0;
  for (const Slot& s : old)
    if (s.field && s.field != erased()) add(s.field, s.value);
}

template class FieldTable<int>;
template class FieldTable<BatchCascade::Mark>;

}  // namespace ledger
