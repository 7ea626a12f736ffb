#pragma once
// One return of the tax file: every registered form type with its copies,
// the return's form catalogue, its interview trees and its review marks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/MutableOrderedDictionary.h"
#include "engine/memory/LinkRun.h"
#include "engine/memory/StartRoom.h"

namespace ledger {

class FormBase;
class InterviewFlags;
class InterviewPages;
class formlist;

// Free a form type and a return's catalogue. Defined with them
// (engine/model/FormBase.cpp, engine/model/FormList.cpp): a return holds them by name
// only, so it sits below the form types, their copies and fields.
struct FormTypeDelete {
  void operator()(FormBase* t) const;
};
struct FormListDelete {
  void operator()(formlist* l) const;
};

// How a tree of type `Tree` is made and dropped: the interview's, installed by
// it (interview::installInterviewLink), so that the engine names nothing of
// the interview's but the trees' types.
template <class Tree>
struct TreeMaker {
  Tree* (*make)() = nullptr;
  void (*drop)(Tree*) = nullptr;
};
template <class Tree>
TreeMaker<Tree>& treeMaker() {
  static TreeMaker<Tree> maker;
  return maker;
}

// One of a return's interview trees, built the first time anything uses it:
// the trees are the same fixed rows for every return, so a start that never
// reaches the interview, a save or a clearing does not pay for them. Reads
// like the owning pointer it stands for (`->`, `*`, `get()`); a return always
// has its tree, so the test for one is always true.
template <class Tree>
class TreeOnFirstUse {
 public:
  TreeOnFirstUse() = default;
  TreeOnFirstUse(const TreeOnFirstUse&) = delete;
  TreeOnFirstUse& operator=(const TreeOnFirstUse&) = delete;
  ~TreeOnFirstUse() {
    if (tree_) treeMaker<Tree>().drop(tree_);
  }

  Tree* get() const { return tree_ ? tree_ : (tree_ = treeMaker<Tree>().make()); }
  Tree* operator->() const { return get(); }
  Tree& operator*() const { return *get(); }
  explicit operator bool() const { return true; }
  // Whether the tree has been built yet (nothing else may depend on it).
  bool made() const { return tree_ != nullptr; }

 private:
  mutable Tree* tree_ = nullptr;
};

class Taxpayer {
 public:
  explicit Taxpayer(int index);
  ~Taxpayer();
  Taxpayer(const Taxpayer&) = delete;
  Taxpayer& operator=(const Taxpayer&) = delete;

  int index;  // 0 principal, 1 spouse
  MutableOrderedDictionary<FormBase*> allForms;
  std::unique_ptr<formlist, FormListDelete> formList;
  TreeOnFirstUse<InterviewFlags> interviewFlagsTree;
  TreeOnFirstUse<InterviewPages> interviewPages;
  bool returnReviewed = false;
  bool reviewDone = false;
  bool barcodeReviewDone = false;
  std::map<std::string, std::string> reviewedList;
  std::string NetfileXML;
  std::string ReFileXML;
  // Set when the last sending of the return (NETFILE, ReFILE) or of T1135
  // went out whole and no answer said whether the agency received it: what
  // that answer was and when. Emptied by the agency's own answer to a later
  // sending of the same kind. Saved with the tax file.
  std::string NetfileReceiptUnknown;
  std::string ReFileReceiptUnknown;
  std::string T1135ReceiptUnknown;
  // The room the links made at start take, for the fields and records of
  // this return's form types (declared before them: it outlives them).
  LinkRun linkRun;
  // The room the start takes the fields of the form types' first copies
  // from (declared before the form types: it outlives them).
  StartRoom startRoom;
  // The start room while the program starts; nullptr once it has started
  // (blocks made later are allocated on their own, so the room never grows
  // after a start and repeated opens hold the same memory).
  StartRoom* startRoomNow();

  // The return's building, defined with the start-up (engine/Start.cpp),
  // but for its help anchors (engine/model/HelpAnchors.cpp).
  void init_taxpayer();
  void init_forms();
  // Registers a form type under its name and runs its set-up.
  FormBase* add_form(std::unique_ptr<FormBase> form, const std::string& name);
  void add_calculation_fields();
  void init_field_values();
  void add_help();
  void add_field_help(const std::string& form, const std::string& field, const std::string& anchor);

  void reset_netfileResults();
  FormBase* form(const std::string& name) const { return allForms.objectForKey(name); }
  // An interview flag of the return's trees (interview/model/InterviewTrees.cpp).
  InterviewFlags* interviewFlags(const std::string& flagName) const;

  // A copy added, the return worked out again and whether it was filed,
  // defined with the cascade (engine/cascade/TaxpayerForms.cpp).
  void addForm(const std::string& formName);
  void check_calculation();
  // A return counts as filed when it has a filing result or a re-file mark.
  bool isFiled() const;
  // On a couple's file, the other return counts as filed.
  bool otherReturnFiled() const;

 private:
  std::vector<std::unique_ptr<FormBase, FormTypeDelete>> owned_;
};

}  // namespace ledger
