#pragma once
// How a provincial form's copy class and type class are put together from
// the shared frames, so that a jurisdiction writes only its constants and
// its own lines.
//
// A frame (the 428 form, the worksheet, schedules 2 and 11) gives three
// static functions of its constants: `addResultFields` (the lines other forms
// read, declared at registration), `addWorkingFields` (declared at the first
// use of a deferred form) and `addCalcs` (every calculation with its
// sources). `FrameCopy<Frame, spec>` is then the whole copy class of a
// jurisdiction that adds nothing; a form with lines of its own derives from
// `DeferredCopy` or `AtStartCopy` and builds its tables; `DeferredType` and
// `AtStartType` are the type classes.

#include "engine/model/FormBase.h"
#include "forms/common/CalcList.h"

namespace ledger::prov {

// The jurisdiction's name for the page's wording ("MB": "Manitoba").
std::string jurisdictionName(const std::string& code);

// A copy class's tables, built once: `Copy::buildFields()` and
// `Copy::buildCalcs()` make them.
template <class Copy>
struct TablesOf {
  static const FieldList& fields() {
    static const FieldList f = Copy::buildFields();
    return f;
  }
  static const CalcList& calcs() {
    static const CalcList c = Copy::buildCalcs();
    return c;
  }
  static const MethodTable& methods() {
    static const MethodTable m = calcs().methods();
    return m;
  }
};

// A copy class (derived from `Base`) whose tables `Copy` builds with
// `buildResults()` (the lines declared at registration), `buildFields()`
// (the lines declared at first use) and `buildCalcs()`.
template <class Copy, class Base = FormData>
class DeferredCopy : public Base {
 public:
  using Base::Base;
  void add_fields() override {
    FormData::add_fields();
    static const FieldList results = Copy::buildResults();
    this->declare(results.rows());
  }
  void add_internal_fields() override { this->declare(TablesOf<Copy>::fields().rows()); }
  const MethodTable& methods() const override { return TablesOf<Copy>::methods(); }
};

// A copy class whose fields all exist from registration (`buildFields()`).
template <class Copy, class Base = FormData>
class AtStartCopy : public Base {
 public:
  using Base::Base;
  void add_fields() override {
    FormData::add_fields();
    this->declare(TablesOf<Copy>::fields().rows());
  }
  const MethodTable& methods() const override { return TablesOf<Copy>::methods(); }
};

// The copy class of a frame with the constants `spec()`: its result lines at
// registration, its working lines at first use.
template <class Frame, auto spec>
class FrameCopy : public DeferredCopy<FrameCopy<Frame, spec>, Frame> {
 public:
  FrameCopy() : DeferredCopy<FrameCopy<Frame, spec>, Frame>(spec()) {}

  static FieldList buildResults() {
    FieldList f;
    Frame::addResultFields(spec(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    Frame::addWorkingFields(spec(), f);
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    Frame::addCalcs(spec(), c);
    return c;
  }
};

// A form type that waits for its first use: every source is declared then.
template <class Copy>
class DeferredType : public FormTypeOf<Copy> {
 public:
  DeferredType(const char* name, const char* number) : FormTypeOf<Copy>(name, number, true) {}
  void add_internal_srcs() override { TablesOf<Copy>::calcs().declare(*this); }
};

// A form type whose fields and sources all exist from registration.
template <class Copy>
class AtStartType : public FormTypeOf<Copy> {
 public:
  AtStartType(const char* name, const char* number) : FormTypeOf<Copy>(name, number) {}
  void add_cal_srcs() override { TablesOf<Copy>::calcs().declare(*this); }
};

}  // namespace ledger::prov
