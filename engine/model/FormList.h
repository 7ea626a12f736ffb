#pragma once
// The form catalogue of one return ("form.lst"): which forms a return can
// hold, in which order they are listed, their type codes and in-use marks.

#include <cstdint>
#include <string>
#include <vector>

namespace ledger {

class FormBase;
class Taxpayer;

struct FormItem {
  std::string formName;
  std::string formType;   // "D", "N", "P" or "C"
  std::string formMulti;  // "N" single copy, "Y" several
  std::string formTitle;  // words joined by "_"
  bool formUsed = false;
};

class formlist {
 public:
  static constexpr int kCapacity = 300;

  explicit formlist(Taxpayer* owner = nullptr);

  // Reads the catalogue: the engine's catalogue text when set, else
  // "form.lst" in the config folder. A missing file gives an empty catalogue.
  void loadFormList();
  // Reads the catalogue from a text: CR LF line ends, an empty line ends it,
  // at most kCapacity entries. Lines with fewer than four fields, and (once
  // the catalogue belongs to a return) lines naming no registered form, are
  // left out and logged.
  void loadFromText(const std::string& text);

  const std::string& getForm(int index) const;
  const std::string& getFormType(int index) const;
  const std::string& getMulti(int index) const;
  const std::string& getFormTitle(int index) const;
  bool getFormUsed(int index) const;
  // Marks an entry in use; the first use of a deferred form type initialises it.
  // Defined with the first uses (engine/cascade/FirstUse.cpp), as are
  // completeDeferred and initialiseDeferred.
  void setFormUsed(int index, bool used);
  // Index of the first entry of that name, or -1: found through an index
  // of the entries by name, made again whenever the entries were read anew.
  int indexOf(const std::string& formName) const;

  // Completes a deferred form type of this return without marking it used
  // (listing the sources of one of its fields needs its internal fields).
  void completeDeferred(const std::string& formName);

  std::string forwardOne(const std::string& formName) const;
  std::string backOne(const std::string& formName) const;

  std::vector<FormItem> iFormList;  // entries in file order, at most kCapacity
  int iFormcount = 0;
  // A number that changes with each reading of a catalogue and each change
  // of a mark in use (setFormUsed), and that no other catalogue's state takes.
  std::uint64_t marks = 0;
  Taxpayer* parent = nullptr;

 private:
  void initialiseDeferred(FormBase& form, const std::string& name);
  // The last `marks` given, to any catalogue.
  static std::uint64_t marksMade_;
  // The entries by name: open addressing over the entries' places (the
  // first entry of a name only), or -1; made for the entries as they stood
  // at `indexed_` (where they were, how many, and which reading).
  struct Indexed {
    const FormItem* at = nullptr;
    std::size_t size = 0;
    std::uint64_t reading = 0;
  };
  void makeIndex_() const;
  mutable std::vector<std::int16_t> byName_;
  mutable Indexed indexed_;
  std::uint64_t reading_ = 0;
};

}  // namespace ledger
