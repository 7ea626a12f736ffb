#pragma once
// Puts a value of the right kind into every field a user can enter on a
// copy, for tests and benchmarks that need a return with everything filled.

#include <limits>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {

// A value the entry check of the field's type accepts, as the editor would
// have let it in.
inline std::string sampleText(const FieldData& f, const std::string& n) {
  switch (fieldSubTypeOf(f)) {
    case kName:
    case kSpouseName: return "Entry O'Neil-" + std::string(1, static_cast<char>('A' + n[1] - '0'));
    case kStreet: return n + " Main St.";
    case kCity: return "St. John's";
    case kPostalCode: return "K1A 0B" + n.substr(1);
    case kFreeText: return "Entry " + n + " & <" + nameOf(f) + ">";
    case kCareOf: return "Ann & Bob " + n;
    case kEmail: return "entry" + n + "@example.ca";
    case kZipCode: return "12345-67" + n;
    case kIntlPhone: return "44-20-7946-00" + n;
    case kIntlPostalCode: return "SW1A-" + n;
    case kTickBox: return "X";
    // Outside the country: a code, and no provincial form comes into use.
    case kProvinceCode:
    case kProvinceOrMJ: return "NR";
    default: return "Entry " + n + " & (" + nameOf(f).substr(0, 1) + ")";
  }
}

inline std::string sampleValue(const FieldData& f, int salt) {
  const std::string n = std::to_string(salt % 90 + 10);
  switch (fieldTypeOf(f)) {
    case kMoney: return n + "." + n;
    case kNumber: return n;
    case kPercent: return std::to_string(salt % 50 + 1);
    case kFlagText: return "X";
    case kSIN: return "046454286";
    case kYear: return "1980";
    case kYear2: return "80";
    case kMonth: return std::to_string(salt % 12 + 1);
    case kDay: return std::to_string(salt % 28 + 1);
    case kPhone: return "6135551234";
    case kIdNumber: return "12345674";
    case kPartnership:
    case kPartnership2: return "123456789";
    case kBusinessNumber: return "123456789RC0001";
    case kTaxShelter: return "TS123456";
    case kText: return sampleText(f, n);
    default: return "Entry " + n + " & <" + nameOf(f) + ">";
  }
}

// Puts every form of the catalogue in use in a return, the current one,
// with `copies` copies of each multi-copy form.
inline void useEveryForm(Taxpayer& t, std::size_t copies) {
  for (int k = 0; k < t.formList->iFormcount; ++k) {
    const std::string name = t.formList->getForm(k);
    const std::string& type = t.formList->getFormType(k);
    if (type == "C") continue;
    if (type != "D") t.addForm(name);
    if (t.formList->getMulti(k) != "Y") continue;
    // One addition a copy; the guard stops a form that refuses to add one.
    for (std::size_t guard = 0; guard < copies; ++guard) {
      const FormBase* held = t.form(name);
      if (!held || held->formDatas.size() >= copies) break;
      t.addForm(name);
    }
  }
}

// How the copies of a multi-copy form are filled. A line that reads every
// copy of its form (a count or a sum over them) must be worked out again in
// every copy whatever copy changes it. With every copy holding the same
// entries, filled first to last, no such gap shows: each copy's lines are
// already right from its own entries. `EarlierCopyLast` fills the copies
// after the first with a single entry each, before the first copy is filled
// whole, so the first copy's entries change what the other copies read.
enum class CopyFill { Alike, EarlierCopyLast };

// Every field on a page that has no calculation, up to `most`; returns how many.
inline int fillEntryFields(FormData& copy, int salt, int most = std::numeric_limits<int>::max()) {
  int filled = 0;
  for (FieldData* f : copy.fields()) {
    if (filled >= most) break;
    if (pageNumOf(f) == 0 || !sourcesOf(f).srcField.empty()) continue;
    setValueOf(f, sampleValue(*f, salt + filled));
    ++filled;
  }
  return filled;
}

// A couple with every form of the catalogue in use (two copies of each
// multi-copy form) and every entry field filled; returns how many.
inline int fillEveryForm(CopyFill fill = CopyFill::Alike) {
  Engine& e = engine();
  e.taxpayerNumber = 2;
  int filled = 0;
  for (int ret = 0; ret < 2; ++ret) {
    Taxpayer& t = e.taxpayer(ret);
    e.currTaxpayer = ret;
    useEveryForm(t, 2);
    for (FormBase* type : t.allForms.values()) {
      const std::vector<FormData*> copies = type->formDatas;
      if (fill == CopyFill::Alike || copies.size() < 2) {
        for (FormData* copy : copies) filled += fillEntryFields(*copy, ret * 7 + 3);
        continue;
      }
      for (std::size_t k = copies.size(); k-- > 1;) filled += fillEntryFields(*copies[k], ret * 7 + 3, 1);
      filled += fillEntryFields(*copies.front(), ret * 7 + 3);
    }
  }  e.currTaxpayer = 0;
  return filled;
}

}  // namespace ledger::testing
