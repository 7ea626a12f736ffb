#pragma once
// One copy of a form: its fields and the operations every form overrides
// (declarations, initial values, entry checks, reactions, calculations).

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/field/FieldDecl.h"
#include "engine/field/FieldShow.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/MethodTable.h"

namespace ledger {

class FieldData;
class FieldSpecTable;
class FormBase;
class FormDataChild;
class SrcFields;
class Taxpayer;

// One row of a form's field table.
struct FieldSpec {
  const char* name;
  int type;
  int subType = 0;
  const char* dec = nullptr;  // decimals as text; none: 2 for money, 0 otherwise
  int page = 0;               // 0: internal, on no page
  const char* def = nullptr;  // default value
  const char* label = nullptr;
  bool inChart = false;
  bool spouse = false;
  FieldShow show{};  // how the page shows it

  // How the page shows the row, written after the row:
  // `rows::money("line10100", 1, "...").under("Total income")`.
  constexpr FieldSpec under(const char* heading) const {
    FieldSpec s = *this;
    s.show.heading = heading;
    return s;
  }
  constexpr FieldSpec within(const char* subheading) const {
    FieldSpec s = *this;
    s.show.subheading = subheading;
    return s;
  }
  constexpr FieldSpec among(std::span<const Choice> choices) const {
    FieldSpec s = *this;
    s.show.choices = choices;
    return s;
  }
  constexpr FieldSpec answers(const BoxGroup& group, const char* answer) const {
    FieldSpec s = *this;
    s.show.group = &group;
    s.show.answer = answer;
    return s;
  }
  constexpr FieldSpec inner() const {
    FieldSpec s = *this;
    s.show.column = Column::Inner;
    return s;
  }
  // A text field read as ticked when not empty, shown as a check box.
  constexpr FieldSpec tick() const {
    FieldSpec s = *this;
    s.show.tick = true;
    return s;
  }
  constexpr FieldSpec quebec() const {
    FieldSpec s = *this;
    s.show.quebecOnly = true;
    return s;
  }
  // A row of one jurisdiction's variant of the page ("YT"), as `quebec()` is of Quebec's.
  constexpr FieldSpec onlyIn(const char* jurisdiction) const {
    FieldSpec s = *this;
    s.show.jurisdiction = jurisdiction;
    return s;
  }
};

// What a form reads of the work under way besides its sources and its own
// return, through calls of its own: every form's methods have them (copies
// and form types derive from the frame), a form's free helper names them
// `FormFrame::`. Each is an inline read of the engine's state, defined in
// engine/model/FormFrame.h, which a source that calls one includes.
class FormFrame {
 public:
  // The province or territory of residence on December 31 that form ID
  // worked out last (a couple's two returns hold one).
  static inline const std::string& residenceProvince();
  // Form ID alone: the province its return now resides in (the one before
  // kept as the engine's previous province).
  static inline void setResidenceProvince(const std::string& province);
  // While an entry is checked (form_validate): the text entered.
  static inline const std::string& checkedEntry();
  // While a line is worked out (its `_cal` method): the line's field.
  static inline FieldData* lineWorkedOut();
  // Whether the returns are a couple's (the spouse's return in use).
  static inline bool isCouple();
  // Whether batch work is under way (an open, a clear, an import): no
  // status line, no re-filing records, no writes into other forms from
  // calculations.
  static inline bool inBatch();
  // Whether an import is under way.
  static inline bool importing();
  // The return being worked out (0 the principal, 1 the spouse), and the
  // return itself.
  static inline int returnIndex();
  static inline Taxpayer& returnWorkedOut();
  // The separator of thousands the program shows amounts with.
  static inline char groupSeparator();
  // The program's resource folder ("Forms/", ...).
  static inline const std::string& resourceFolder();
  // The returns in use (1 single, 2 a couple once the spouse's is made), and
  // return `ret` itself (nullptr for one not made).
  static inline int returnCount();
  static inline Taxpayer* returnAt(int ret);
  // While the returns are cleared: the provinces and territories visited
  // since the last clearing, whose forms follow their sources meanwhile.
  static inline bool clearingUnderWay();
  static inline const std::vector<std::string>& provincesVisited();
  // While it stands, the frame's calls work on return `ret` (a rule that puts
  // another return's forms in use works them out there).
  class OnReturn {
   public:
    inline explicit OnReturn(int ret);
    inline ~OnReturn();
    OnReturn(const OnReturn&) = delete;
    OnReturn& operator=(const OnReturn&) = delete;

   private:
    int saved_;
  };
};

// A copy's members that need its form type (the making of its fields, its
// name, index and return) are defined above the type, in
// engine/model/CopyOfType.cpp; its stores with the field's, in
// engine/cascade/FieldStore.cpp; its destructor with what a copy that goes
// takes with it, in engine/cascade/Leaving.cpp.
class FormData : public FormFrame {
 public:
  FormData() = default;
  virtual ~FormData();
  FormData(const FormData&) = delete;
  FormData& operator=(const FormData&) = delete;

  FormBase* parent = nullptr;
  bool hasChildForm = false;
  bool spouseField = false;
  int pageNum = 0;
  FormData* spouseForm = nullptr;
  std::array<FormDataChild*, 3> childForms{};
  bool add4ReFile = false;
  bool spouse_add4ReFile = false;
  std::string fields4ReFile;
  std::string spouse_fields4ReFile;

  // ---- the form contract
  virtual void add_fields();
  virtual void add_internal_fields() {}
  virtual void init_value() {}
  virtual bool form_validate(FieldData& field) { return true; }
  // Why the copy's own limits refuse `value` in field `field` (empty: they
  // accept it); a tax file holding such a value is refused as an entry is.
  virtual std::string limitRefusal(std::string_view field, double value) const { return {}; }
  virtual int printNum() { return -1; }
  // Whether a printed copy shows the row of `field`: a form whose part for
  // one case stays out of the print while the return has nothing for it
  // says no for that part's rows.
  virtual bool printsField(const FieldData& field) const { return true; }
  virtual void Form_Change(FieldData& field) {}
  // Applies, once after batch work, the limits that the copy's calculations
  // apply only outside it (engine/model/BatchLimits.h).
  virtual void applyLimits() {}
  // The copy class's calculation methods by name.
  virtual const MethodTable& methods() const;
  // Whether a change of `source`, a field of another form, can change what
  // this copy works out. A change reaches every copy of a form by default; a
  // copy that reads only one copy of the source's form (the one naming the
  // same dependant) says no for the others, and the cascade passes it by.
  virtual bool takesChangeOf(const FieldData& source) const { return true; }

  // ---- fields
  FieldData* field(std::string_view name) const;
  // A name read again and again (always the same name through one place):
  // the place answers without a look-up while it was found in this copy's
  // table (the copies of a form share one), so a read made for the copies of
  // many forms looks the name up only when the form changes.
  struct NamePlace {
    const DeclTable* table = nullptr;
    std::uint32_t slot = 0;
  };
  FieldData* field(std::string_view name, NamePlace& place) const;
  // The field at a declaration's slot: the field of that name, for a
  // declaration of this copy's form.
  FieldData* fieldAt(std::uint32_t slot) const { return slot < bySlot_.size() ? bySlot_[slot] : nullptr; }
  // The fields by place, as fieldAt reads them.
  const std::vector<FieldData*>& fieldPlaces() const { return bySlot_; }
  // The copy's fields in declaration order.
  const std::vector<FieldData*>& fields() const { return inPlaceOrder_ ? bySlot_ : fieldOrder_; }
  std::size_t fieldCount() const { return fields().size(); }
  // Whether `f` is one of this copy's fields (made in its blocks, listed
  // or not), told by its address alone: the field is not read.
  bool holdsField(const FieldData* f) const;
  // The dependants record of its own of field `f` of this copy (made in
  // its blocks), for a field that keeps its links to itself: a copy of a
  // form of type "C", a copy of no form type, a copy taken out. Made with
  // the first ask; the same record after that, as long as the field lives.
  SrcFields* ownRecord(const FieldData& f);
  // Whether `record` is that record of `f` (made already).
  bool ownsRecord(const FieldData& f, const SrcFields* record) const {
    return ownRecords_ && isOwnRecord_(f, record);
  }
  // Gives every field the copy lists its own dependants record, emptied,
  // as a copy taken out keeps them.
  void takeOwnRecords();
  // The declarations of the copy's form, whose places index its fields;
  // nullptr before its first field.
  DeclTable* fieldDecls() const { return table_; }

  void new_field(const std::string& name, int type, int subType = 0, const char* dec = nullptr,
                 const char* def = nullptr, bool inChart = false, bool spouse = false);
  // Declares the rows of a table, setting `pageNum` from each row.
  void declare(std::span<const FieldSpec> specs);
  // The same for a table that keeps its rows' texts itself, known again by
  // its mark instead of by what its rows say.
  void declare(const FieldSpecTable& table);

  // ---- helpers for calculation methods: store the result of the field being calculated
  static void store(double amount);       // "%f"
  static void storeWhole(double amount);  // "%.0f"
  static void storeCents(double amount);  // "%.2f"
  static void storeText(const std::string& text);

  // The count of method tables the copy's fields have been calculated
  // through, `table` the last: a field's method found at another count
  // may be another table's. (The copy's class answers `methods()` with its
  // base class's table while it is being made.)
  std::uint16_t methodsGeneration(const MethodTable& table) const {
    if (&table != methodsSeen_) [[unlikely]]
      nextMethods_(table);
    return methodsGen_;
  }

  // ---- navigation
  Taxpayer* taxpayer() const;
  int copyIndex() const;  // position in the form type's copies, -1 when not there
  const std::string& formName() const;

 private:
  // Room in `copy`'s last block for `count` more fields; where the next stands.
  static FieldData* roomFor_(FormData& copy, std::size_t count);
  // How a new field of `copy` is given its dependants record: worked out
  // once for the fields made one after the other, again after a default's
  // store (whose cascade may change the form type).
  // A run of fields made in place, one allocation for many fields: the
  // block's header, then its fields.
  struct FieldBlock {
    std::size_t used = 0;
    std::size_t capacity = 0;
    FieldData* fields = nullptr;
    // The fields' own dependants records, by the fields' places in the
    // block, made for the first field that keeps its own (most copies share
    // their form type's records, and their fields hold none).
    SrcFields* ownRecords = nullptr;
    bool fromRoom = false;  // taken from a start room, which frees it
  };
  struct Making {
    FormBase* type;     // copy's form type; nullptr: the field keeps its own
    bool copyLocal;     // a form of type "C": its own, once its default is set
    bool freshRecord;   // a record of its own from the form type, whatever the name's holds
    // The copy's last block when it is known to have room for the field;
    // nullptr: to be seen.
    FieldBlock* room = nullptr;
  };
  static Making makingOf_(const FormData& copy);
  // Makes a field of `copy` (the copy being built) from its declaration,
  // and lists it there.
  // `slot`, `view` and `keptDefault` are the declaration's (`decl.slot`,
  // `*decl.show`, `*decl.defaultValue`), given by whoever knows them without
  // reading it.
  struct Declared {
    const FieldDecl& decl;
    std::uint32_t slot;
    const FieldShow& view;
    const std::string_view& keptDefault;
  };
  // `row` gives the field's codes as a table's row names them (`type`,
  // `subType`, `dec`, `def`, `inChart`, `spouse`), read where they are used.
  template <class Row>
  static void makeField_(FormData& copy, const Making& m, const Declared& d, const Row& row);
  template <class Row>
  static void giveRowCodes_(FieldData& f, FormData& copy, int page, const Row& row);
  // Makes and lists the fields of a kept run's rows from row `i` on, up to
  // the first that gives a default (whose default the caller stores) or to
  // the end: the row after the last made. The rows are made as makeField_
  // would make them one by one.
  struct KeptRows;
  static std::size_t makeKeptRows_(FormData& copy, const Making& m, KeptRows& rows, std::size_t i);
  // Declares rows given with the mark of their table (FieldSpecTable), 0 for
  // rows known only by what they say.
  void declareRows_(std::span<const FieldSpec> specs, std::uint64_t mark);
  // The copy's table of declarations, found once from its form type.
  DeclTable& ownDeclTable_();

  // The fields live in a few blocks of the copy; a field's place in
  // `bySlot_` is its name's place in the form's table, shared by the copies.
  struct BlockFree {
    void operator()(FieldBlock* b) const;
  };
  std::vector<std::unique_ptr<FieldBlock, BlockFree>> blocks_;
  DeclTable* table_ = nullptr;
  // A copy declares its fields in the order of their places, as a rule: its
  // list by place is then its list in declaration order, with no gap, and
  // `fieldOrder_` stays empty. A field declared past a gap lists them apart
  // from then on.
  std::vector<FieldData*> bySlot_;
  std::vector<FieldData*> fieldOrder_;
  bool inPlaceOrder_ = true;
  bool ownRecords_ = false;  // a field of the copy has its own dependants record
  mutable std::uint16_t methodsGen_ = 0;
  mutable const MethodTable* methodsSeen_ = nullptr;
  // Lists field `f` at `slot`, replacing a field listed there before.
  void listAt_(FieldData* f, std::uint32_t slot);
  // Room in the list by place for the places up to `lastSlot`.
  void roomForPlaces_(std::uint32_t lastSlot);
  void nextMethods_(const MethodTable& table) const;
  bool isOwnRecord_(const FieldData& f, const SrcFields* record) const;
};

// A copy that belongs to a copy of another form (motor vehicle, capital cost).
class FormDataChild : public FormData {
 public:
  FormData* parentForm = nullptr;
  std::string parentFormName;
};

// The empty placeholder copy of "BLANK".
class FormBLANK : public FormData {};

}  // namespace ledger
