#include "storage/TaxFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/Value.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/Flags.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/federal/FormID.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "interview/model/InterviewCallbacks.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/CopyStart.h"
#include "storage/CarryForward.h"
#include "storage/NotTaken.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileName.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

// ------------------------------------------------------------ stage one: parse

const char* const kChildForms[] = {"T1139", "T1175", "MOTOR"};

// Amounts an older file holds as entries where this year's forms calculate:
// each opens in the entry the calculation now takes it from, of copy 0 or of
// the copy itself. SK428's count of children is worked out from its chart,
// with a count entered beside it; Schedule 5A's care expenses of a child
// under 18 add the child care claimed on T778 to the care entered.
struct MovedEntry {
  const char* from;
  const char* to;
  bool sameCopy;
};
constexpr MovedEntry kMovedEntries[] = {
    {"line67180", "payable1", false},
    {"line67190", "line67190_2", false},
    {"line58209", "line58209_1", true},
    {"line31600_line2", "line31600_line2_1", true},
};
const MovedEntry* movedEntryOf(std::string_view field) {
  for (const MovedEntry& m : kMovedEntries)
    if (field == m.from) return &m;
  return nullptr;
}
// The file of the user's data folder that holds every note of the last open
// whose notes are more than its message shows.
constexpr const char* kOpenNotesFile = "openNotes.txt";

struct ParseError {
  std::string reason;
};

int slotOf(std::string_view index) {
  if (index == "1") return 1;
  if (index == "2") return 2;
  if (index == "3") return 3;
  return 0;
}

bool restored(std::string_view type) { return type.size() == 1 && (type[0] == '0' || type[0] == '2'); }

// The types of a field the reader keeps, by their digit.
constexpr std::string_view kTypes[] = {"0", "1", "2"};

// Whether a field's type is one the writer gives: one digit of kTypes, told
// at once (every field of a file is asked).
bool writtenType(std::optional<std::string_view> type) {
  return type && type->size() == 1 && (*type)[0] >= '0' && (*type)[0] <= '2';
}

// An attribute's value kept past the element's start.
std::optional<std::string> kept(std::optional<std::string_view> value) {
  return value ? std::optional<std::string>(std::in_place, *value) : std::nullopt;
}

// Builds the file's returns as the streaming reader meets its elements
// (their order is already checked against the document type). Only what
// the reader may apply is kept, so memory follows what the file restores.
class Builder : public MarkupVisitor {
 public:
  explicit Builder(TaxFile& out) : out_(out) { out_.names = std::make_shared<TaxFileNames>(); }

  std::size_t returns = 0;

  std::string start(int depth, std::string_view name, const Attribute& attribute, bool empty) override {
    // The one parent asked after: an element of a return is its child.
    if (depth == 2) inNetfileResults_ = name == "netfileResults";
    if (depth == 0) {
      out_.decimalSep = kept(attribute("decimalSep"));
      out_.groupSep = kept(attribute("groupSep"));
      return {};
    }
    if (depth == 1) {
      ret_ = ++returns <= 2 ? &out_.returns.emplace_back() : nullptr;
      return {};
    }
    if (!ret_) return {};
    if (depth == 2 && name == "form") {
      form_ = &ret_->forms.emplace_back();
      form_->name = attribute("name").value_or("");
      keepCalculated_ = mayBePutBackExactly(form_->name);
      form_->delFormData4ReFile = attribute("delFormData4ReFile").value_or("");
      form_->spouse_delFormData4ReFile = attribute("spouse_delFormData4ReFile").value_or("");
      form_->inUse = attribute("inUse").value_or("") != "N";
    } else if (depth == 3 && inNetfileResults_) {
      answer_ = name == "NetfileXML"              ? &ret_->NetfileXML
                : name == "ReFileXML"             ? &ret_->ReFileXML
                : name == "NetfileReceiptUnknown" ? &ret_->NetfileReceiptUnknown
                : name == "ReFileReceiptUnknown"  ? &ret_->ReFileReceiptUnknown
                                                  : &ret_->T1135ReceiptUnknown;
      answer_->clear();
    } else if (depth == 3 && name == "flag") {
      const auto set = attribute("set");
      const auto disabled = attribute("disabled");
      ret_->flags.push_back(
          {std::string(attribute("name").value_or("")), set && *set != "0", disabled && *disabled != "0"});
    } else if (depth == 3 && name == "page") {
      ret_->pages.emplace_back(attribute("name").value_or(""));
    } else if (depth == 3 && name == "formData" && form_) {
      copy_ = &form_->copies.emplace_back();
      if (const auto spouse = attribute("spouseForm")) {
        const long n = std::strtol(std::string(*spouse).c_str(), nullptr, 10);
        copy_->spouseForm = n > 0 && n <= static_cast<long>(kMaxCopiesPerForm) ? static_cast<int>(n) : 0;
      }
      copy_->add4ReFile = attribute("add4ReFile").has_value();
      copy_->spouse_add4ReFile = attribute("spouse_add4ReFile").has_value();
      copy_->fields4ReFile = attribute("fields4ReFile").value_or("");
      copy_->spouse_fields4ReFile = attribute("spouse_fields4ReFile").value_or("");
    } else if (name == "field") {
      const std::optional<std::string_view> field = attribute("name"), type = attribute("type");
      if (beginsField(depth, field, type, empty) == FieldStart::DamagedType)
        return damagedTypeRefusal(depth, field, type);
    } else if (depth == 5 && name == "formData" && copy_) {
      child_ = &copy_->children.emplace_back();
      child_->slot = slotOf(attribute("index").value_or(""));
    }
    return {};
  }

  // A field of a copy or of a child copy is read without asking its
  // attributes by name; any other is read as `start` reads it.
  std::string field(int depth, const WholeField& f) override {
    if (!ret_) return MarkupVisitor::field(depth, f);
    switch (beginsField(depth, f.name, f.type, f.empty)) {
      case FieldStart::PassedOver:
        return MarkupVisitor::field(depth, f);
      case FieldStart::DamagedType:
        return damagedTypeRefusal(depth, f.name, f.type);
      case FieldStart::Begun:
        break;
    }
    if (f.empty) return {};
    if (!f.text.empty())
      if (std::string why = Builder::text(depth + 1, f.text); !why.empty()) return why;
    return Builder::end(depth, f.tag);
  }

  std::string text(int depth, std::string_view content) override {
    if (field_ && depth == fieldDepth_ + 1) {
      if (!keep_) return {};
      field_->text += content;
      // No more bytes than characters can be too many: most values are
      // not counted.
      const bool fits = field_->text.size() <= kMaxTextLength || textFits(field_->text);
      if (!fits && field_->type == "1") {
        // A calculated amount no field could hold is not put back.
        into_->pop_back();
        field_ = &scratch_;
        keep_ = false;
        return {};
      }
      if (!fits)
        return "The value of field " + readableName(field_->name) + " on form " + readableName(fieldForm_) +
               " is longer than " + std::to_string(kMaxTextLength) + " characters.";
    } else if (answer_ && depth == 4) {
      *answer_ += content;
      if (!agencyAnswerFits(*answer_))
        return "The agency's answer kept in return " + std::to_string(returns) + " is longer than " +
               std::to_string(kMaxAgencyAnswerBytes) + " bytes.";
    }
    return {};
  }

  std::string end(int depth, std::string_view name) override {
    if (field_ && depth == fieldDepth_) endField();
    if (depth == 3 && answer_) answer_ = nullptr;
    if (depth == 5 && name == "formData") child_ = nullptr;
    return {};
  }

 private:
  // A provincial form of a jurisdiction that takes no part in its return (or
  // a form serving only a multiple-jurisdiction return, outside one) is put
  // back exactly as the file keeps it, its calculated lines included: those
  // of such a form are kept.
  static bool mayBePutBackExactly(const std::string& form) {
    Engine& e = engine();
    const FormBase* type = e.taxpayers.empty() ? nullptr : e.taxpayer(0).form(form);
    return type && !recalculationGroup(*type).empty();
  }

  // A field's start where the reader keeps its fields (a copy's, at depth
  // 4, or a child copy's, at 6): passed over elsewhere. A field whose type
  // is none the writer gives is begun nowhere (its caller refuses the file).
  // Asked of every field of a file: it stays in its callers, and the
  // refusal's words are made only for a damaged field.
  enum class FieldStart { PassedOver, Begun, DamagedType };
  [[gnu::always_inline]] FieldStart beginsField(int depth, std::optional<std::string_view> name,
                                                std::optional<std::string_view> type, bool empty) {
    const bool ofCopy = depth == 4 && copy_;
    if (!ofCopy && !(depth == 6 && child_)) return FieldStart::PassedOver;
    // The type alone tells an entry from a worked-out value: a field whose
    // type is damaged could be either, and passing it over would lose an
    // entry without a word (and the next save would write the return
    // without it).
    if (!writtenType(type)) [[unlikely]]
      return FieldStart::DamagedType;
    if (ofCopy)
      beginField(depth, name, *type, copy_->fields, form_->name, empty, keepCalculated_, &copy_->workedOut);
    else
      beginField(depth, name, *type, child_->fields, childFormName(), empty, false, &child_->workedOut);
    return FieldStart::Begun;
  }
  std::string_view childFormName() const { return child_->slot ? kChildForms[child_->slot - 1] : "child"; }

  // The refusal of a field `beginsField` found damaged.
  [[gnu::cold, gnu::noinline]] std::string damagedTypeRefusal(int depth, std::optional<std::string_view> name,
                                                              std::optional<std::string_view> type) const {
    const std::string_view formName = depth == 4 ? std::string_view(form_->name) : childFormName();
    return "Field " + readableName(name.value_or("")) + " on form " + readableName(formName) + " has " +
           (type ? "the type \"" + readableName(*type) + "\"" : std::string("no type")) +
           ", which this program never writes: the file was changed outside the program.";
  }

  void beginField(int depth, std::optional<std::string_view> name, std::string_view type,
                  std::vector<TaxFileField>& into, std::string_view formName, bool empty, bool keepCalculated,
                  std::vector<std::string>* workedOut) {
    const bool calculated = type.size() == 1 && type[0] == '1';
    keep_ = restored(type) || (keepCalculated && calculated);
    into_ = &into;
    // A calculated value is written only when it is not empty.
    if (!keep_ && calculated && !empty && workedOut && workedOut->size() < kMaxElements)
      if (name && name->size() <= kMaxNameLength) workedOut->emplace_back(*name);
    if (!keep_) {
      if (!empty) {
        field_ = &scratch_;
        fieldDepth_ = depth;
      }
      return;
    }
    // Made in its place: a field made aside and moved in costs its three
    // texts' moves, tens of thousands of times an open.
    field_ = &into.emplace_back();
    field_->name = out_.names->keep(name.value_or(""));
    field_->type = kTypes[type[0] - '0'];
    fieldForm_ = formName;
    fieldDepth_ = depth;
    if (empty) endField();
  }
  void endField() {
    field_ = nullptr;
    keep_ = false;
  }

  TaxFile& out_;
  bool inNetfileResults_ = false;  // the element of depth 2 being read is the agency's answers
  TaxFileReturn* ret_ = nullptr;
  TaxFileForm* form_ = nullptr;
  TaxFileCopy* copy_ = nullptr;
  TaxFileChild* child_ = nullptr;
  TaxFileField* field_ = nullptr;
  std::vector<TaxFileField>* into_ = nullptr;
  TaxFileField scratch_;
  bool keepCalculated_ = false;
  // The form of the field being read, for a message: its name stays in
  // place while its fields are read.
  std::string_view fieldForm_;
  int fieldDepth_ = 0;
  bool keep_ = false;
  std::string* answer_ = nullptr;
};

// What the check needs to know of a form type's fields: the attributes the
// rule of a field's type depends on.
struct FieldRule {
  int type = kText;
  int subType = 0;
  std::size_t sources = 0;
  bool spouseField = false;
  bool onPage = false;  // an entry the user types; off a page, state the program keeps
};
// By field name: the names are the declarations' own, which live as long as
// the program, so no name is copied.
using FieldRules = std::unordered_map<std::string_view, FieldRule>;

FieldRule ruleOf(const FieldData& f) {
  return {f.fieldType, f.fieldSubType, f.calculationLocal.srcField.size(), f.spouse_field, f.pageNum != 0};
}

void collect(const FormData& copy, FieldRules& out) {
  out.reserve(out.size() + copy.fields().size());
  for (const FieldData* f : copy.fields()) out.emplace(f->fieldName, ruleOf(*f));
}

// Whether the form type's first copy holds every field its copies have, so
// that the check can ask that copy for a field by name.
bool completeFirstCopy(FormBase& type) { return type.copy(0) && !type.internalField && !type.isChildForm(); }

// The fields every copy of a deferred or child form type has. Such a type
// has no complete copy to look at: a detached copy is declared for the
// look-up (no form type, so its fields link to nothing) and dropped. Its
// fields then show no sources; a value the writer marks as entered is never
// one of a calculated field, except a spouse field on a single return,
// whose rule is that of an entry anyway.
FieldRules fieldRulesOf(FormBase& type) {
  FieldRules out;
  if (FormData* c0 = type.copy(0)) collect(*c0, out);
  BatchMode batch;
  const std::unique_ptr<FormData> probe = detachedCopy(type);
  collect(*probe, out);
  return out;
}

// A form type's rules: its first copy's fields, found by name, where that
// copy is complete (nothing is gathered for the fields the file leaves
// out); else what a probe copy declares, gathered once.
struct Rules {
  const FormData* copy = nullptr;
  FieldRules gathered;
  // The rule of an entry's field; an entry found in the first copy keeps
  // the place its name was found at.
  std::optional<FieldRule> find(const TaxFileField& entry) const {
    const std::string_view name = entry.name;
    if (copy) {
      FormData::NamePlace at;
      if (const FieldData* f = copy->field(name, at)) {
        entry.placeIn = at.table;
        entry.place = at.slot;
        return ruleOf(*f);
      }
      return std::nullopt;
    }
    auto it = gathered.find(name);
    if (it == gathered.end()) return std::nullopt;
    return it->second;
  }
};

bool restored(const TaxFileField& f) { return restored(f.type); }

// A saved amount as its field reads it: group separators and "$" left out
// (most saved amounts hold neither, and are read as they stand).
double amountOf(const std::string& text) {
  const char group = engine().groupSep;
  if (text.find(group) == std::string::npos && text.find('$') == std::string::npos) return leadingNumber(text);
  std::string plain = text;
  std::erase(plain, group);
  std::erase(plain, '$');
  return leadingNumber(plain);
}

class Checker {
 public:
  explicit Checker(const TaxFile& file) : file_(file) {}

  std::string check() {
    if (file_.returns.empty()) return "The file holds no return.";
    if (file_.decimalSep || file_.groupSep) {
      // A separator the file does not name is the program's own, never that
      // of a file read before.
      const std::string d = file_.decimalSep.value_or(TaxFileSeparators{}.fileDecimalSep);
      const std::string g = file_.groupSep.value_or(TaxFileSeparators{}.fileGroupSep);
      if (!separatorsUsable(d, g))
        return "The file's decimal and group separators (\"" + readableName(d) + "\", \"" +
               readableName(g) + "\") cannot be told apart from the numbers.";
      // Separators the program writes itself need no converting.
      const Engine& e = engine();
      if (d != std::string(1, e.decimalSep) || g != std::string(1, e.groupSep)) {
        decimal_ = d;
        group_ = g;
      }
    }
    Engine& e = engine();
    for (std::size_t i = 0; i < file_.returns.size(); ++i) {
      if (i >= e.taxpayers.size()) return "The file holds more returns than the program can open.";
      if (std::string why = checkReturn(file_.returns[i], e.taxpayer(static_cast<int>(i)));
          !why.empty())
        return why;
    }
    if (file_.returns.size() == 2)
      return coupleProvincesRefusal(provinceOf(file_.returns[0]), provinceOf(file_.returns[1]));
    return {};
  }

 private:
  static bool holdsValue(const std::vector<TaxFileField>& fields) {
    for (const TaxFileField& f : fields)
      if (!f.text.empty()) return true;
    return false;
  }

  // The province of residence the return's form ID gives (of a field given
  // twice, the last).
  static std::string_view provinceOf(const TaxFileReturn& r) {
    std::string_view province;
    for (const TaxFileForm& form : r.forms)
      if (form.name == "ID" && !form.copies.empty())
        for (const TaxFileField& f : form.copies.front().fields)
          if (f.name == "dec31_province" && restored(f)) province = f.text;
    return province;
  }

  // A form this program does not know (renamed or dropped since the file
  // was written) is passed over when it holds no value.
  std::string unknownForm(const std::string& name, bool holds) {
    if (holds) return "The file holds form " + readableName(name) + ", which this program does not know.";
    logLine("Tax file: form " + readableName(name) + ", unknown to this program, holds no value; passed over.");
    return {};
  }

  std::string checkReturn(const TaxFileReturn& r, Taxpayer& t) {
    std::set<std::string> seen;
    for (const TaxFileForm& form : r.forms) {
      FormBase* type = t.form(form.name);
      if (!type) {
        bool holds = false;
        for (const TaxFileCopy& c : form.copies) {
          holds = holds || holdsValue(c.fields);
          for (const TaxFileChild& child : c.children) holds = holds || holdsValue(child.fields);
        }
        if (std::string why = unknownForm(form.name, holds); !why.empty()) return why;
        continue;
      }
      if (!seen.insert(form.name).second)
        return "The file holds form " + readableName(form.name) + " twice in one return.";
      if (form.copies.size() > kMaxCopiesPerForm)
        return "The file holds more copies of form " + form.name + " than the program can open.";
      if (form.copies.size() > 1 && !type->formMultiFormData && !type->isChildForm())
        return "The file holds " + std::to_string(form.copies.size()) + " copies of form " + form.name +
               ", which has only one.";
      copies_ += form.copies.size();
      for (const TaxFileCopy& c : form.copies) copies_ += c.children.size();
      if (copies_ > kMaxCopiesPerFile) return "The file holds more copies than the program can open.";
      const Rules& rules = rulesOf(*type);
      for (std::size_t k = 0; k < form.copies.size(); ++k) {
        const TaxFileCopy& c = form.copies[k];
        if (std::string why = checkFields(c.fields, rules, form.name); !why.empty()) return why;
        std::set<int> slots;
        for (const TaxFileChild& child : c.children) {
          if (child.slot == 0) continue;
          if (!slots.insert(child.slot).second)
            return "The file holds two child copies in one place of form " + form.name + ".";
          const char* childName = kChildForms[child.slot - 1];
          if (std::string why = childPlaceRefusal(*type, form.name, k, c, child.slot, childName); !why.empty())
            return why;
          auto* childType = dynamic_cast<FormBaseChild*>(t.form(childName));
          if (!childType) {
            if (std::string why = unknownForm(childName, holdsValue(child.fields)); !why.empty()) return why;
            continue;
          }
          if (std::string why = checkFields(child.fields, rulesOf(*childType), childName); !why.empty())
            return why;
        }
      }
    }
    return {};
  }

  // A child stands only where its parent form keeps one, under a trigger
  // that holds a value: anywhere else no page shows it and no total reads it.
  static std::string childPlaceRefusal(const FormBase& type, const std::string& formName, std::size_t copy,
                                       const TaxFileCopy& c, int slot, const char* childName) {
    const FormBase::ChildSlot* place = type.childSlot(slot);
    if (!place)
      return "The file holds child form " + std::string(childName) + " in place " + std::to_string(slot) +
             " of form " + formName + ", which has no child form there.";
    auto trigger = std::find_if(c.fields.begin(), c.fields.end(),
                                [&](const TaxFileField& f) { return f.name == place->trigger; });
    if (trigger == c.fields.end() || trigger->text.empty())
      return "The file holds child form " + std::string(childName) + " of form " + formName + " (copy " +
             std::to_string(copy + 1) + "), whose field " + place->trigger + " is empty.";
    return {};
  }

  // Every entry the reader would apply meets the rule of its field's type,
  // as a typed value does.
  std::string checkFields(const std::vector<TaxFileField>& fields, const Rules& rules,
                          const std::string& formName) {
    for (const TaxFileField& f : fields) {
      // A calculated value kept for a form put back exactly is checked as it
      // is put back; one of a field this program no longer has is passed over.
      if (!restored(f)) continue;
      const std::optional<FieldRule> found = rules.find(f);
      if (!found) {
        if (!f.text.empty())
          return format("Can't find field %s on form %s.", readableName(f.name).c_str(), formName.c_str());
        logLine("Tax file: field " + readableName(f.name) + " of form " + formName +
                ", unknown to this program, holds no value; passed over.");
        continue;
      }
      const FieldRule& rule = *found;
      const bool numeric = rule.type == kMoney || rule.type == kNumber || rule.type == kPercent;
      std::string converted;
      if (numeric && !decimal_.empty()) converted = convertSeparators(f.text, decimal_, group_);
      const std::string& value = numeric && !decimal_.empty() ? converted : f.text;
      // What the program keeps off the pages (held entries, internal
      // records) is its own state, never typed: no entry rule applies, but it
      // holds what the writer would have written.
      const std::string why =
          rule.onPage ? valueRefusal(value, rule.type, rule.subType, rule.sources, rule.spouseField,
                                     static_cast<int>(file_.returns.size()))
                      : heldValueRefusal(value, rule.type);
      if (!why.empty())
        return "The value of field " + std::string(f.name) + " on form " + formName + " is refused: " + why;
      if (rule.onPage && (rule.type == kMoney || rule.type == kNumber) && rules.copy && !value.empty())
        if (std::string limit = rules.copy->limitRefusal(f.name, amountOf(value)); !limit.empty())
          return "The value of field " + std::string(f.name) + " on form " + formName + " is refused: " + limit;
    }
    return {};
  }

  const Rules& rulesOf(FormBase& type) {
    auto it = cache_.find(&type);
    if (it == cache_.end()) {
      Rules rules;
      if (completeFirstCopy(type))
        rules.copy = type.copy(0);
      else
        rules.gathered = fieldRulesOf(type);
      it = cache_.emplace(&type, std::move(rules)).first;
    }
    return it->second;
  }

  const TaxFile& file_;
  std::string decimal_, group_;
  std::unordered_map<const FormBase*, Rules> cache_;
  std::size_t copies_ = 0;
};

bool parseTaxFile(const std::string& bytes, TaxFile& file, const std::string& name, std::string& message) {
  TaxFile out;
  std::optional<Builder> builder;
  auto fresh = [&]() -> MarkupVisitor& {
    builder.reset();
    out = TaxFile();
    return builder.emplace(out);
  };
  if (!streamTaxFile(bytes, name, fresh, message)) return false;
  if (builder->returns > 2) {
    message = "Failed to validate " + name + "\nThe file holds " + std::to_string(builder->returns) +
              " returns; a tax file holds the principal's return and at most the spouse's.";
    return false;
  }
  if (std::string why = Checker(out).check(); !why.empty()) {
    message = "Failed to validate " + name + "\n" + why;
    return false;
  }
  file = std::move(out);
  return true;
}

// ------------------------------------------------------------ stage two: apply

// Fields that older files may hold but this year's forms must not take over:
// emptied before a restored copy's values are applied.
struct FixUp {
  std::string_view form;
  bool everyCopy;  // the copy being restored; otherwise copy 0
  std::initializer_list<const char*> fields;
};
const FixUp kFixUps[] = {
    {"S6", false, {"line38102_yes"}},
    {"T657", false, {"part3a_yes", "part3b_yes", "part3c_yes", "part3d_yes", "part3e_yes",
                     "part3f_yes", "part3g_yes", "part3h_yes", "part3i_yes", "part3j_yes",
                     "part3k_yes", "part3l_yes"}},
    {"BC479", false, {"line60330"}},
    {"MB479", false, {"line7"}},
    {"NB428", false, {"line61570"}},
    {"NB428MJ", false, {"line61570"}},
    {"NL428", false, {"line61870"}},
    {"NL428MJ", false, {"line61870"}},
    {"NS428", false, {"line61950"}},
    {"NS428MJ", false, {"line61950"}},
    {"NT479", false, {"line7"}},
    {"PE428", false, {"line63370"}},
    {"PE428MJ", false, {"line63370"}},
    {"S5A", true, {"chart2_claim30500"}},
    {"T1163", true, {"method_of_accounting"}},
    {"T1164", true, {"method_of_accounting"}},
    {"T1273", true, {"method_of_accounting"}},
    {"T1274", true, {"method_of_accounting"}},
    {"T2042", true, {"accounting_method_accrual"}},
    {"T2121", true, {"accounting_method_accrual"}},
    {"T2125", true, {"accounting_method_accrual"}},
    {"T5013", true, {"accounting_method_accrual"}},
};

void runFixUps(FormBase& type, bool everyCopy, int copyIndex) {
  for (const FixUp& fix : kFixUps) {
    if (type.formName != fix.form || fix.everyCopy != everyCopy) continue;
    FormData* c = type.copy(static_cast<std::size_t>(everyCopy ? copyIndex : 0));
    if (!c) continue;
    for (const char* name : fix.fields)
      if (FieldData* f = c->field(name)) f->setFieldValue("");
  }
}

// A saved text as its field takes it: the text itself, or a number written
// with the file's separators rewritten into `converted` with the program's.
const std::string& forField(const FieldData& f, const std::string& text, std::string& converted) {
  const TaxFileSeparators& s = taxFileSeparators();
  if (s.convSep && (f.fieldType == kMoney || f.fieldType == kNumber || f.fieldType == kPercent))
    return converted = convertSeparators(text, s.fileDecimalSep, s.fileGroupSep);
  return text;
}
std::string forField(const FieldData& f, const std::string& text) {
  std::string converted;
  return forField(f, text, converted);
}

void addMaritalStatus(const std::string& name) {
  static constexpr std::pair<std::string_view, int> kCodes[] = {
      {"married", 10},  {"common_law", 20}, {"widowed", 30},        {"divorced", 40},
      {"separated", 50}, {"single", 60},    {"marriedThisYear", 1}, {"commonLawThisYear", 2}};
  for (const auto& [field, code] : kCodes)
    if (name == field) engine().maritalStatus += code;
}

// The second return's status stands for the couple's, but a survivor's own
// widowed status is hers alone: the couple's is then the status the spouse's
// final return keeps, so that the lock holds each return to its own.
void keepCoupleStatusAfterDeath() {
  Engine& e = engine();
  if (e.taxpayerNumber != 2 || e.maritalStatus / 10 != 3 || !spouseDiedInTheYear(1)) return;
  static const char* const kBoxes[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
  for (int i = 0; i < 6; ++i)
    if (!getFieldValue(kBoxes[i], "ID", "0", "0").text().empty()) {
      e.maritalStatus = (i + 1) * 10 + e.maritalStatus % 10;
      return;
    }
}

// The copy's field of an entry's name: at the place the file check found
// the name, while the copy's form declares by that table (the copies of a
// form share one), else looked up by name.
FieldData* fieldOf(const FormData& copy, const TaxFileField& entry) {
  FormData::NamePlace at{entry.placeIn, entry.place};
  return copy.field(entry.name, at);
}

// The entries a file holds, copies and children alike.
std::size_t entriesOf(const TaxFile& file) {
  std::size_t n = 0;
  for (const TaxFileReturn& r : file.returns)
    for (const TaxFileForm& form : r.forms)
      for (const TaxFileCopy& c : form.copies) {
        n += c.fields.size();
        for (const TaxFileChild& child : c.children) n += child.fields.size();
      }
  return n;
}

class Applier {
 public:
  explicit Applier(const TaxFile& file) : file_(file) {}

  void run(const std::string& path) {
    Engine& e = engine();
    info("Opening file...");
    // The file's own separators: the program's where it names none.
    TaxFileSeparators& seps = taxFileSeparators();
    seps = {};
    if (file_.decimalSep) seps.fileDecimalSep = *file_.decimalSep;
    if (file_.groupSep) seps.fileGroupSep = *file_.groupSep;
    seps.convSep = seps.fileDecimalSep != std::string(1, e.decimalSep) ||
                   seps.fileGroupSep != std::string(1, e.groupSep);

    e.taxpayerNumber = static_cast<int>(file_.returns.size());
    BatchMode batch;
    e.maritalStatus = 0;
    if (e.taxpayerNumber == 2) ui().setFormSpouseCommandEnabled(true);

    // Each field the entries reach is worked out once, when both returns
    // are read; then the spouse fields and the forms of the couple's
    // province again from the returns as read, each field once.
    BatchCascade opening;
    opening.makeRoomFor(entriesOf(file_));
    {
      BatchCascade reading;
      for (std::size_t i = 0; i < file_.returns.size(); ++i) {
        e.currTaxpayer = static_cast<int>(i);
        readReturn(file_.returns[i], e.taxpayer(e.currTaxpayer));
      }
    }
    keepCoupleStatusAfterDeath();
    // What the other return reads of a form taking no part (a spouse's
    // unused reduction) is what the file keeps of it.
    putBackOtherJurisdictions();

    if (e.taxpayerNumber == 2) {
      recal_spouse();
      for (int ret = 0; ret < 2; ++ret) {
        setFlagChild(ret, "spouse_together", true);
        if (InterviewFlags* f = e.taxpayer(ret).interviewFlags("spouse_together")) f->disabled = true;
        setFlagChild(ret, "only_person", false);
      }
    }
    // The couple's province: a file whose spouse alone gave it (as an earlier
    // release let the interview do) is worked out for it all the same.
    e.currProvince = getFieldValue("dec31_province", "ID", "0", "0").text();
    if (e.currProvince.empty() && e.taxpayerNumber == 2)
      e.currProvince = getFieldValue("dec31_province", "ID", "0", "1").text();
    for (int i = 0; i < e.taxpayerNumber; ++i) {
      e.currTaxpayer = i;
      recalculate(e.taxpayer(i));
    }
    catchUp(opening);
    opening.finish();
    keepEntriesWritten();
    putBackOtherJurisdictions();
    finish(path);
  }

 private:
  void readReturn(const TaxFileReturn& r, Taxpayer& t) {
    t.reset_netfileResults();
    t.NetfileXML = r.NetfileXML;
    t.ReFileXML = r.ReFileXML;
    t.NetfileReceiptUnknown = r.NetfileReceiptUnknown;
    t.ReFileReceiptUnknown = r.ReFileReceiptUnknown;
    t.T1135ReceiptUnknown = r.T1135ReceiptUnknown;
    for (const TaxFileFlag& f : r.flags) {
      // The disabled marks are not restored: a disabled flag is set.
      if (f.set) setFlagChild(t.index, f.name, true);
      if (f.disabled) setFlagChild(t.index, f.name, true);
    }
    for (const std::string& page : r.pages) {
      if (!t.interviewPages) continue;
      // A visited province topic page brings its province's pages back into
      // the slot, so that its own pages' marks find them.
      if (page.size() > 6 && page.compare(0, 6, "I4mn40") == 0) {
        InterviewPages* init = t.interviewPages->children.objectForKey("I4mn36").get();
        const int slot = init ? init->currIndex + 1 : 0;
        if (init) {
          interview::linkProvPages(page.substr(page.size() - 2), slot, 0);
          interview::linkProvPages(page.substr(page.size() - 2), slot, 1);
        }
      }
      t.interviewPages->setShowed(page);
    }
    for (const TaxFileForm& form : r.forms)
      if (FormBase* type = t.form(form.name)) {
        // The filter of another jurisdiction's forms reads the return's
        // province and T2203: what the entries before them reach is worked
        // out before they are read, as the filter found the return when
        // those entries were made.
        if (BatchCascade* batch = BatchCascade::active(); batch && (form.name == "ID" || form.name == "T2203"))
          batch->calculateMarked();
        readForm(form, *type, t);
      }
  }

  void readForm(const TaxFileForm& form, FormBase& type, Taxpayer& t) {
    Engine& e = engine();
    type.delFormData4ReFile = form.delFormData4ReFile;
    type.spouse_delFormData4ReFile = form.spouse_delFormData4ReFile;
    int j = -1;
    for (const TaxFileCopy& d : form.copies) {
      bool entered = false;
      for (const TaxFileField& f : d.fields) entered = entered || (f.type == std::string_view("0") && !f.text.empty());
      if (!entered && (form.name == "CARRY" || form.name == "T1A")) continue;
      if (form.inUse)
        takeIntoUse(form.name, t);
      else
        completeDeferred(form.name, type, t);
      runFixUps(type, false, 0);
      ++j;
      FormData* copy = nullptr;
      if (j == 0) {
        copy = type.copy(0);
      } else {
        type.add_formData();
        e.calculationFormIndex = static_cast<int>(type.formDatas.size()) - 1;
        copy = type.formDatas.back();
      }
      if (!copy) return;
      copy->add4ReFile = d.add4ReFile;
      copy->spouse_add4ReFile = d.spouse_add4ReFile;
      copy->fields4ReFile = d.fields4ReFile;
      copy->spouse_fields4ReFile = d.spouse_fields4ReFile;
      if (j > 0) {
        type.declareAllSources();
        copy->init_value();
        calExternal(form.name, j);
      }
      runFixUps(type, true, j);
      if (d.spouseForm > 0 && t.index == 1) linkSpouse(form.name, *copy, d.spouseForm - 1);
      for (const TaxFileField& f : d.fields) readField(f, *copy, t);
      noteWorkedOut(*copy, d.workedOut);
      for (const TaxFileChild& child : d.children) readChild(child, *copy, t);
    }
  }

  void takeIntoUse(const std::string& name, Taxpayer& t) {
    formlist* list = t.formList.get();
    if (!list) return;
    // No entry before the name's first one has the name.
    const int first = list->indexOf(name);
    if (first < 0) return;
    for (int k = first; k < list->iFormcount; ++k) {
      if (list->getForm(k) != name) continue;
      const std::string& type = list->getFormType(k);
      if ((type == "N" || type == "P") && !list->getFormUsed(k)) {
        list->setFormUsed(k, true);
        return;
      }
    }
  }

  // A form that held values without being in use stays out of use; a
  // deferred one is completed so that its fields can take them.
  void completeDeferred(const std::string& name, FormBase& type, Taxpayer& t) {
    formlist* list = t.formList.get();
    if (!list || !type.internalField) return;
    const int k = list->indexOf(name);
    if (k < 0 || list->getFormUsed(k)) return;
    list->setFormUsed(k, true);
    list->setFormUsed(k, false);
  }

  void linkSpouse(const std::string& name, FormData& copy, int principalIndex) {
    FormBase* principal = engine().taxpayer(0).form(name);
    FormData* other = principal ? principal->copy(static_cast<std::size_t>(principalIndex)) : nullptr;
    // A principal's copy is linked with one spouse's copy at most.
    if (!other || other->spouseForm) return;
    copy.spouseForm = other;
    other->spouseForm = &copy;
  }

  void readField(const TaxFileField& g, FormData& copy, Taxpayer& t) {
    if (!restored(g)) return;
    FieldData* f = fieldOf(copy, g);
    if (!f) return;  // an empty entry of a field this program no longer has
    if (t.index == 1 && !g.text.empty()) addMaritalStatus(f->fieldName);
    if (isCalculated(*f) && !f->spouse_field) {
      const MovedEntry* moved = movedEntryOf(f->fieldName);
      FormData* into = !moved ? nullptr : moved->sameCopy ? &copy : copy.parent ? copy.parent->copy(0) : nullptr;
      FieldData* to = into ? into->field(moved->to) : nullptr;
      if (!to) {
        if (!g.text.empty()) dropped_.push_back({f, &g});
        return;
      }
      f = to;
    }
    const bool wasBlank = f->value().empty();
    std::string converted;
    f->setFieldValue(forField(*f, g.text, converted));
    entries_.push_back({f, &g, f->dispValue()});
    // An entered 0 where the field was blank changes no number, so the store
    // recalculates nothing; the lines of the copy that tell an entered 0 from
    // no entry (a slip's share of 0 %) are worked out again from it.
    if (wasBlank && f->isNumericType() && f->numValue == 0 && !f->value().empty())
      for (FieldData* d : copy.fields())
        if (d->calculationLocal.srcField.count(f->fieldName)) BatchCascade::reach(*d);
  }

  // A calculated line is worked out when one of its sources changes: one
  // whose sources were entered and emptied again shows what it worked out
  // from nothing (one plus no years is one), which no entry of the file
  // brings about. The file says which lines showed a value; those still
  // empty once the open has worked out what the entries reach are worked
  // out then (`catchUp`).
  void noteWorkedOut(FormData& copy, const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (FieldData* f = copy.field(name); f && !f->spouse_field && isCalculated(*f))
        workedOut_.push_back(f);
  }
  void catchUp(BatchCascade& opening) {
    // What the entries reach is worked out first; the lines still empty are
    // then marked in the same batch, so that an entry a calculation rewrites
    // is noted and put back after.
    opening.calculateMarked();
    for (FieldData* f : workedOut_)
      if (f->dispValue().empty()) opening.mark(*f);
  }

  void readChild(const TaxFileChild& h, FormData& parentCopy, Taxpayer& t) {
    if (h.slot == 0) return;
    const char* childName = kChildForms[h.slot - 1];
    auto* childType = dynamic_cast<FormBaseChild*>(t.form(childName));
    if (!childType) return;
    Engine& e = engine();
    FormDataChild* child = childType->add_hideFormData();
    if (!child) return;
    parentCopy.childForms[static_cast<size_t>(h.slot - 1)] = child;
    child->parentForm = &parentCopy;
    child->parentFormName = parentCopy.formName();
    childType->add_formData(child);
    e.calculationFormIndex = static_cast<int>(childType->formDatas.size()) - 1;
    childType->declareAllSources();
    child->init_value();
    calExternal(childName, e.calculationFormIndex);
    for (const TaxFileField& g : h.fields) {
      if (!restored(g)) continue;
      FieldData* f = child->field(g.name);
      if (!f) continue;  // an empty entry of a field this program no longer has
      if (isCalculated(*f) && !f->spouse_field) {
        if (!g.text.empty()) dropped_.push_back({f, &g});
        continue;
      }
      std::string converted;
      f->setFieldValue(forField(*f, g.text, converted));
      entries_.push_back({f, &g, f->dispValue()});
    }
    noteWorkedOut(*child, h.workedOut);
  }

  // The provincial forms that take no part in the return are put back as
  // they were saved, after what the file's entries reach is worked out:
  // what the file keeps of such a form, every field it leaves out empty; a
  // form it leaves out as it stood at start-up. Nothing is passed on (the
  // spouse fields that read such a form are worked out after).
  void putBackOtherJurisdictions() {
    for (std::size_t i = 0; i < file_.returns.size(); ++i)
      putBackOtherJurisdictions(file_.returns[i], engine().taxpayer(static_cast<int>(i)));
  }
  void putBackOtherJurisdictions(const TaxFileReturn& r, Taxpayer& t) {
    // The file's forms by name, found once (of a name given twice, the last).
    std::unordered_map<std::string_view, const TaxFileForm*> saved;
    saved.reserve(r.forms.size());
    for (const TaxFileForm& f : r.forms) saved[f.name] = &f;
    std::set<const FormBase*> seen;
    for (FormBase* type : t.allForms.values()) {
      if (!type || !seen.insert(type).second || !takesNoPart(t, *type)) continue;
      const auto it = saved.find(type->formName);
      const TaxFileForm* form = it == saved.end() ? nullptr : it->second;
      if (!form) {
        putBackStartingState(*type);
        continue;
      }
      for (std::size_t k = 0; k < type->formDatas.size(); ++k)
        putBackCopy(*type->formDatas[k], k < form->copies.size() ? &form->copies[k] : nullptr);
    }
  }

  void putBackCopy(FormData& copy, const TaxFileCopy* saved) {
    // What the file keeps of each field, by the field's place in its form
    // (a copy has one field of a name; the last entry of a name holds).
    std::vector<const TaxFileField*> kept;
    if (saved)
      for (const TaxFileField& g : saved->fields)
        if (const FieldData* f = fieldOf(copy, g)) {
          const std::uint32_t slot = f->declaration().slot;
          if (slot >= kept.size()) kept.resize(slot + 1, nullptr);
          kept[slot] = &g;
        }
    const int returns = engine().taxpayerNumber;
    static const std::string kNoText;
    std::string converted;
    for (FieldData* f : copy.fields()) {
      const std::uint32_t slot = kept.empty() ? 0 : f->declaration().slot;
      const TaxFileField* g = slot < kept.size() ? kept[slot] : nullptr;
      const std::string& text = g ? forField(*f, g->text, converted) : kNoText;
      if (f->dispValue() == text || (!text.empty() && f->value() == text)) continue;
      // A calculated value meets its field's type as an entry does, any sign allowed.
      if (g && g->type == "1" &&
          !valueRefusal(text, f->fieldType, f->fieldSubType, 1, f->spouse_field, returns).empty())
        continue;
      f->putBackText(text);
    }
  }

  // Forms whose fields read other forms are recalculated where the restored
  // values do not reach them by themselves.
  void recalculate(Taxpayer& t) {
    Engine& e = engine();
    formlist* list = t.formList.get();
    if (!list) return;
    auto recalc = [&](const std::string& name, int k) {
      calExternal(name, 0);
      list->setFormUsed(k, true);
    };
    for (int k = 0; k < list->iFormcount; ++k) {
      const std::string name = list->getForm(k);
      if (name.size() < 2) continue;
      const std::string x = name.substr(0, 2);
      const std::string s = name.substr(name.size() - 2);
      const std::string& type = list->getFormType(k);
      if (s != "MJ" && namedForJurisdiction(name, e.currProvince)) {
        recalc(name, k);
      } else if (isCreditForm(name) && x != e.currProvince) {
        // Another jurisdiction's credit form, as the editor keeps it.
        if (jurisdictionOnT2203(x, t.index)) recalc(name, k);
      } else if (isMultipleJurisdictionForm(name)) {
        // Multiple-jurisdiction forms only on a multiple-jurisdiction return.
        if (multipleJurisdictionFormsApply(x, t.index)) recalc(name, k);
      } else if (type == "P" && name != "S5AMJ") {
        continue;
      } else if (type != "C") {
        FormBase* ft = t.form(name);
        FormData* c0 = ft ? ft->copy(0) : nullptr;
        if (c0 && c0->spouseField) calExternal(name, 0);
      }
    }
    // The forms serving only a multiple-jurisdiction return followed nothing
    // the entries read before ID and T2203 changed: they catch up here.
    if (multipleJurisdictionFormsFollow(t.index)) calculateMultipleJurisdictionForms(t);
    // A jurisdiction that takes part through T2203 alone was not calculating
    // while the forms before T2203 were read: its forms catch up here.
    for (const char* code : kMultipleJurisdictionCodes)
      if (jurisdictionOnT2203(code, t.index)) calculateJurisdictionForms(t, code);
  }

  void finish(const std::string& path) {
    Engine& e = engine();
    WorkBook& book = thisWorkBook();
    e.currTaxpayer = 0;
    ui().navigatorGenerateFormList();
    if (InterviewPages* pages = e.taxpayer(0).interviewPages.get())
      pages->currPage = pages->findPage2("I2mn1");
    ui().interviewLoadPage("I2mn1");
    ui().editorLoadID();
    auto nameOf = [](int ret) {
      const std::string r = std::to_string(ret);
      std::string name = getFieldValue("first_name", "ID", "0", r).text() + " " +
                         getFieldValue("last_name", "ID", "0", r).text();
      const auto first = name.find_first_not_of(" \t\r\n");
      return first == std::string::npos ? std::string() : name;
    };
    const std::string first = nameOf(0).empty() ? "Taxpayer 1" : nameOf(0);
    std::string second = "Add spouse return";
    if (e.taxpayerNumber == 2) second = nameOf(1).empty() ? "Taxpayer 2" : nameOf(1);
    ui().navigatorSetTaxpayerItems(first, second);
    info("");
    book.changeFileName(path);
    book.taxFileSaved = true;
    book.saved = true;
  }

  // An entry of the file that a calculation rewrote at the end of the
  // reading (a row a slip's trigger rebuilds) holds what the file gives, as
  // the entry made after the trigger did when the return was saved: the
  // return opens as it was saved, whatever order its forms come in.
  void keepEntriesWritten() {
    const std::vector<FieldData*> written = BatchCascade::takeEntriesWritten();
    if (written.empty()) return;
    const std::unordered_set<const FieldData*> rewritten(written.begin(), written.end());
    BatchCascade restoring;
    for (const Entry& k : entries_)
      if (rewritten.count(k.field)) k.field->setFieldValue(forField(*k.field, k.entry->text));
  }

 public:
  // Names each entry of the file the open did not take, once the open is
  // complete, the limits held back during batch work applied: an entry on
  // a line the program works out, and one the return works out otherwise
  // than the file gave it (a transfer above what the form lets through, a
  // spouse's field a couple's other return decides). The next save writes
  // the return as it shows, so these are named before it does.
  std::vector<std::string> notTaken() const {
    std::vector<std::string> notes;
    for (const Entry& k : dropped_) {
      const std::string shown = k.field->dispValue();
      // A line showing what was entered there loses nothing.
      if (shown == shownAs(*k.field, forField(*k.field, k.entry->text))) continue;
      notes.push_back(fieldNote(k.field->fieldName, whereOf(*k.field),
                                "the entry " + readableName(k.entry->text) +
                                    " stands on a line the program works out, which shows " + shownText(shown) +
                                    "; it was not taken."));
    }
    for (const Entry& k : entries_) {
      const std::string& shown = k.field->dispValue();
      // Shown as stored, or as the file's own entry once the open is done
      // (a 0 that shows blank while the rest of the copy is read): nothing
      // lost.
      if (shown == k.shown || shown == forField(*k.field, k.entry->text)) continue;
      notes.push_back(fieldNote(k.field->fieldName, whereOf(*k.field),
                                "the entry " + readableName(k.entry->text) + " was not taken: the field shows " +
                                    shownText(shown) + ", as the rest of the return works it out."));
    }
    return notes;
  }

 private:
  static std::string shownText(const std::string& shown) {
    return shown.empty() ? std::string("nothing") : readableName(shown);
  }
  // The copy a field stands in, as the notes name it: the form, its copy
  // number where the form has several, the parent's copy of a child, and
  // the return when it is the spouse's.
  static std::string whereOf(const FieldData& f) {
    const FormData* copy = f.parent;
    if (!copy) return "the file";
    auto caption = [](const FormData& c) {
      const Taxpayer* t = c.taxpayer();
      const FormBase* type = t ? t->form(c.formName()) : nullptr;
      const int k = c.copyIndex();
      return type && type->formMultiFormData && k >= 0 ? copyCaption(c.formName(), static_cast<std::size_t>(k) + 1)
                                                       : c.formName();
    };
    std::string where = "form " + caption(*copy);
    if (const auto* child = dynamic_cast<const FormDataChild*>(copy); child && child->parentForm)
      where += " of " + caption(*child->parentForm);
    if (const Taxpayer* t = copy->taxpayer(); t && t->index == 1) where += " of the spouse's return";
    return where;
  }

  const TaxFile& file_;
  // An entry stored, with what its field showed once it was stored; or,
  // in `dropped_`, one on a line the program works out, never stored.
  struct Entry {
    FieldData* field;
    const TaxFileField* entry;
    std::string shown;
  };
  // Each entry stored, in the order read.
  std::vector<Entry> entries_;
  std::vector<Entry> dropped_;
  // The calculated fields the file says showed a value.
  std::vector<FieldData*> workedOut_;
};

}  // namespace

std::string_view TaxFileNames::keep(std::string_view name) {
  if (name.empty()) return {};
  char* at;
  if (name.size() > kLongName) {
    // A long name takes room of its own, leaving the block's room as it is.
    at = own_.emplace_back(new char[name.size()]).get();
  } else {
    if (name.size() > left_) {
      // Blocks grow with the file: a small file takes a small one.
      blockSize_ = blockSize_ == 0 ? kFirstBlock : std::min(blockSize_ * 2, kLargestBlock);
      blocks_.emplace_back(new char[blockSize_]);
      left_ = blockSize_;
    }
    at = blocks_.back().get() + (blockSize_ - left_);
    left_ -= name.size();
  }
  name.copy(at, name.size());
  return {at, name.size()};
}

bool readTaxFileFromMemory(const std::string& bytes, const std::string& name, TaxFile& file,
                           std::string& message) {
  return parseTaxFile(bytes, file, name, message);
}

namespace {

// Reads the file, and stamps what this copy read (`stamp`, when given).
bool readTaxFileStamped(const std::string& path, TaxFile& file, std::string& message, FileStamp* stamp) {
  std::string bytes;
  if (!readFileBytes(path, bytes, message)) return false;
  if (stamp) *stamp = stampOfBytes(path, bytes);
  return parseTaxFile(bytes, file, path, message);
}

}  // namespace

bool readTaxFile(const std::string& path, TaxFile& file, std::string& message) {
  return readTaxFileStamped(path, file, message, nullptr);
}

void applyTaxFile(const TaxFile& file, const std::string& path) { Applier(file).run(path); }

bool loadXML(const std::string& path, FileStamp* stamp) {
  // Every open comes through here: a file that is not this year's (last
  // year's above all) is never read as this year's return, which the next
  // save would write over in this year's format.
  if (const std::string refusal = openRefusal(path); !refusal.empty()) {
    MsgBox(refusal);
    return false;
  }
  // What an interrupted save of this file left beside it goes first.
  removeStaleTemporaries(path);
  TaxFile file;
  std::string message;
  if (!readTaxFileStamped(path, file, message, stamp)) {
    MsgBox(message);
    return false;
  }
  openTaxFile(file, path);
  return true;
}

void openTaxFile(const TaxFile& file, const std::string& path) {
  Applier applier(file);
  {
    BatchMode batch;
    // Where each field comes in the order of calculation, found once for
    // the clear and the batches of the open, with room made once for the
    // fields the file's entries reach.
    BatchCascade::KeptLevels levels(entriesOf(file));
    clearForms();
    applier.run(path);
  }
  // The limits calculations apply only outside batch work hold for what
  // the file brought as well.
  applyLimitsAfterBatch();
  const std::string message = notTakenMessage(nameShown(path) + " is open, but not everything the file holds was taken:",
                                              applier.notTaken(), kOpenNotesFile);
  if (!message.empty()) MsgBox(message);
}

}  // namespace ledger
