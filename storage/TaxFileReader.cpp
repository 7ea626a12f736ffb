#include "storage/TaxFileReader.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "engine/Access.h"
#include "engine/Clearing.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/TaxFileFormat.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

// ------------------------------------------------------------ stage one: parse

const char* const kChildForms[] = {"T1139", "T1175", "MOTOR"};

struct ParseError {
  std::string reason;
};

int slotOf(const std::string& index) {
  if (index == "1") return 1;
  if (index == "2") return 2;
  if (index == "3") return 3;
  return 0;
}

std::vector<TaxFileField> readFields(const xmlNode* copy) {
  std::vector<TaxFileField> out;
  for (const xmlNode* n = copy->children; n; n = n->next)
    if (isElement(n, "field")) out.push_back({attr(n, "name"), attr(n, "type"), textOf(n)});
  return out;
}

TaxFileCopy readCopy(const xmlNode* d) {
  TaxFileCopy c;
  bool present = false;
  const std::string spouse = attr(d, "spouseForm", &present);
  if (present) {
    const long n = std::strtol(spouse.c_str(), nullptr, 10);
    c.spouseForm = n > 0 && n <= static_cast<long>(kMaxCopiesPerForm) ? static_cast<int>(n) : 0;
  }
  attr(d, "add4ReFile", &c.add4ReFile);
  attr(d, "spouse_add4ReFile", &c.spouse_add4ReFile);
  c.fields4ReFile = attr(d, "fields4ReFile");
  c.spouse_fields4ReFile = attr(d, "spouse_fields4ReFile");
  c.fields = readFields(d);
  for (const xmlNode* n = d->children; n; n = n->next) {
    if (!isElement(n, "form")) continue;
    for (const xmlNode* h = n->children; h; h = h->next)
      if (isElement(h, "formData")) c.children.push_back({slotOf(attr(h, "index")), readFields(h)});
  }
  return c;
}

TaxFileReturn readReturn(const xmlNode* r) {
  TaxFileReturn out;
  for (const xmlNode* n = r->children; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (isElement(n, "netfileResults")) {
      for (const xmlNode* x = n->children; x; x = x->next) {
        if (isElement(x, "NetfileXML")) out.NetfileXML = textOf(x);
        if (isElement(x, "ReFileXML")) out.ReFileXML = textOf(x);
      }
    } else if (isElement(n, "interviewFlag")) {
      for (const xmlNode* f = n->children; f; f = f->next) {
        if (!isElement(f, "flag")) continue;
        bool hasSet = false, hasDisabled = false;
        const std::string set = attr(f, "set", &hasSet);
        const std::string disabled = attr(f, "disabled", &hasDisabled);
        out.flags.push_back({attr(f, "name"), hasSet && set != "0", hasDisabled && disabled != "0"});
      }
    } else if (isElement(n, "interviewPage")) {
      for (const xmlNode* p = n->children; p; p = p->next)
        if (isElement(p, "page")) out.pages.push_back(attr(p, "name"));
    } else if (isElement(n, "form")) {
      TaxFileForm form;
      form.name = attr(n, "name");
      form.delFormData4ReFile = attr(n, "delFormData4ReFile");
      form.spouse_delFormData4ReFile = attr(n, "spouse_delFormData4ReFile");
      for (const xmlNode* d = n->children; d; d = d->next)
        if (isElement(d, "formData")) form.copies.push_back(readCopy(d));
      out.forms.push_back(std::move(form));
    }
  }
  return out;
}

// A separator is one character (one UTF-8 sequence), neither a digit nor a sign.
bool goodSeparator(const std::string& s) {
  if (s.empty() || s.size() > 4) return false;
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (len != s.size()) return false;
  return !(len == 1 && (std::isdigit(lead) || lead == '-' || lead == '+'));
}

// What the check needs to know of a form type's fields: name to type.
using FieldTypes = std::map<std::string, int, std::less<>>;

void collect(const FormData& copy, FieldTypes& out) {
  for (const FieldData* f : copy.fields()) out.emplace(f->fieldName, f->fieldType);
}

// The fields every copy of the form type has. A deferred or child form type
// has no complete copy to look at: a detached copy is declared for the
// look-up (no form type, so its fields link to nothing) and dropped.
FieldTypes fieldTypesOf(FormBase& type) {
  FieldTypes out;
  if (FormData* c0 = type.copy(0)) collect(*c0, out);
  if (type.copy(0) && !type.internalField && !type.isChildForm()) return out;
  Engine& e = engine();
  BatchMode batch;
  std::unique_ptr<FormData> probe = type.newCopy();
  FormData* savedInit = e.currInitForm;
  e.currInitForm = probe.get();
  probe->add_fields();
  e.currInitForm = probe.get();
  probe->pageNum = 0;
  probe->add_internal_fields();
  e.currInitForm = savedInit;
  collect(*probe, out);
  return out;
}

bool isTextType(int type) {
  return type == kText || type == kFlagText || type == kPartnership || type == kPartnership2 ||
         type == kBusinessNumber || type == kTaxShelter;
}

bool restored(const TaxFileField& f) { return f.type == "0" || f.type == "2"; }

// A numeric value too large for any amount on a return (or for the number
// types' conversions) is refused with the file.
bool tooLarge(const std::string& text, int type, const TaxFile& file) {
  std::string t = text;
  if (file.decimalSep && file.groupSep)
    t = convertSeparators(t, *file.decimalSep, *file.groupSep);
  std::string digits;
  for (char c : t)
    if (c != engine().groupSep && c != '$' && c != '%' && !(type == kSIN && c == '-')) digits += c;
  const char* begin = digits.c_str();
  while (*begin == ' ') ++begin;
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin) return false;  // not a number: the field's own parsing reads 0
  return !std::isfinite(v) || std::fabs(v) >= kMaxAmount;
}

class Checker {
 public:
  explicit Checker(const TaxFile& file) : file_(file) {}

  std::string check() {
    if (file_.returns.empty()) return "The file holds no return.";
    if (file_.returns.size() > 2)
      return "The file holds " + std::to_string(file_.returns.size()) +
             " returns; a tax file holds the principal's return and at most the spouse's.";
    if (file_.decimalSep || file_.groupSep) {
      const std::string d = file_.decimalSep.value_or(taxFileSeparators().fileDecimalSep);
      const std::string g = file_.groupSep.value_or(taxFileSeparators().fileGroupSep);
      if (!goodSeparator(d) || !goodSeparator(g) || d == g)
        return "The file's decimal and group separators (\"" + d + "\", \"" + g +
               "\") cannot be told apart from the numbers.";
    }
    Engine& e = engine();
    for (std::size_t i = 0; i < file_.returns.size(); ++i) {
      if (i >= e.taxpayers.size()) return "The file holds more returns than the program can open.";
      if (std::string why = checkReturn(file_.returns[i], e.taxpayer(static_cast<int>(i)));
          !why.empty())
        return why;
    }
    return {};
  }

 private:
  std::string checkReturn(const TaxFileReturn& r, Taxpayer& t) {
    std::set<std::string> seen;
    for (const TaxFileForm& form : r.forms) {
      FormBase* type = t.form(form.name);
      if (!type) {
        for (const TaxFileCopy& c : form.copies)
          for (const TaxFileField& f : c.fields)
            if (restored(f)) return "The file holds form " + form.name + ", which this program does not know.";
        continue;
      }
      if (!seen.insert(form.name).second)
        return "The file holds form " + form.name + " twice in one return.";
      if (form.copies.size() > kMaxCopiesPerForm)
        return "The file holds more copies of form " + form.name + " than the program can open.";
      copies_ += form.copies.size();
      for (const TaxFileCopy& c : form.copies) copies_ += c.children.size();
      if (copies_ > kMaxCopiesPerFile) return "The file holds more copies than the program can open.";
      const FieldTypes& types = typesOf(*type);
      for (const TaxFileCopy& c : form.copies) {
        if (std::string why = checkFields(c.fields, types, form.name); !why.empty()) return why;
        std::set<int> slots;
        for (const TaxFileChild& child : c.children) {
          if (child.slot == 0) continue;
          if (!slots.insert(child.slot).second)
            return "The file holds two child copies in one place of form " + form.name + ".";
          const char* childName = kChildForms[child.slot - 1];
          auto* childType = dynamic_cast<FormBaseChild*>(t.form(childName));
          if (!childType) {
            for (const TaxFileField& f : child.fields)
              if (restored(f))
                return std::string("The file holds form ") + childName +
                       ", which this program does not know.";
            continue;
          }
          if (std::string why = checkFields(child.fields, typesOf(*childType), childName);
              !why.empty())
            return why;
        }
      }
    }
    return {};
  }

  std::string checkFields(const std::vector<TaxFileField>& fields, const FieldTypes& types,
                          const std::string& formName) {
    for (const TaxFileField& f : fields) {
      if (f.text.size() > kMaxFieldText)
        return "The value of field " + f.name + " on form " + formName + " is too long.";
      if (!restored(f)) continue;
      auto it = types.find(f.name);
      if (it == types.end()) return format("Can't find field %s on form %s.", f.name.c_str(), formName.c_str());
      if (!isTextType(it->second) && tooLarge(f.text, it->second, file_))
        return "The value of field " + f.name + " on form " + formName + " is too large.";
    }
    return {};
  }

  const FieldTypes& typesOf(FormBase& type) {
    auto it = cache_.find(&type);
    if (it == cache_.end()) it = cache_.emplace(&type, fieldTypesOf(type)).first;
    return it->second;
  }

  const TaxFile& file_;
  std::map<const FormBase*, FieldTypes> cache_;
  std::size_t copies_ = 0;
};

bool parseDocument(XmlDocPtr doc, TaxFile& file, const std::string& name, std::string& message) {
  if (!doc) return false;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  TaxFile out;
  bool present = false;
  std::string sep = attr(root, "decimalSep", &present);
  if (present) out.decimalSep = sep;
  sep = attr(root, "groupSep", &present);
  if (present) out.groupSep = sep;
  std::size_t returns = 0;
  for (const xmlNode* n = root->children; n; n = n->next)
    if (isElement(n, "return") && ++returns <= 2) out.returns.push_back(readReturn(n));
  if (returns > 2) {
    message = "Failed to validate " + name + "\nThe file holds " + std::to_string(returns) +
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
  const char* form;
  bool everyCopy;  // the copy being restored; otherwise copy 0
  std::initializer_list<const char*> fields;
};
const FixUp kFixUps[] = {
    {"S6", false, {"line38102_yes"}},
    {"S14", false, {"line60100"}},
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

std::string forField(const FieldData& f, const std::string& text) {
  const TaxFileSeparators& s = taxFileSeparators();
  if (s.convSep && (f.fieldType == kMoney || f.fieldType == kNumber || f.fieldType == kPercent))
    return convertSeparators(text, s.fileDecimalSep, s.fileGroupSep);
  return text;
}

void addMaritalStatus(const std::string& name) {
  static const std::pair<const char*, int> kCodes[] = {
      {"married", 10},  {"common_law", 20}, {"widowed", 30},        {"divorced", 40},
      {"separated", 50}, {"single", 60},    {"marriedThisYear", 1}, {"commonLawThisYear", 2}};
  for (const auto& [field, code] : kCodes)
    if (name == field) thisWorkBook().maritalStatus += code;
}

class Applier {
 public:
  explicit Applier(const TaxFile& file) : file_(file) {}

  void run(const std::string& path) {
    Engine& e = engine();
    WorkBook& book = thisWorkBook();
    info("Opening file...");
    TaxFileSeparators& seps = taxFileSeparators();
    if (file_.decimalSep) seps.fileDecimalSep = *file_.decimalSep;
    if (file_.groupSep) seps.fileGroupSep = *file_.groupSep;
    seps.convSep = seps.fileDecimalSep != std::string(1, e.decimalSep) ||
                   seps.fileGroupSep != std::string(1, e.groupSep);

    e.taxpayerNumber = static_cast<int>(file_.returns.size());
    BatchMode batch;
    book.maritalStatus = 0;
    if (e.taxpayerNumber == 2) ui().setFormSpouseCommandEnabled(true);

    for (std::size_t i = 0; i < file_.returns.size(); ++i) {
      e.currTaxpayer = static_cast<int>(i);
      readReturn(file_.returns[i], e.taxpayer(e.currTaxpayer));
    }

    if (e.taxpayerNumber == 2) {
      recal_spouse();
      for (int ret = 0; ret < 2; ++ret) {
        setFlagChild(ret, "spouse_together", true);
        if (InterviewFlags* f = e.taxpayer(ret).interviewFlags("spouse_together")) f->disabled = true;
        setFlagChild(ret, "only_person", false);
      }
    }
    e.currProvince = getFieldValue("dec31_province", "ID", "0", "0").text();
    for (int i = 0; i < e.taxpayerNumber; ++i) {
      e.currTaxpayer = i;
      recalculate(e.taxpayer(i));
    }
    finish(path);
  }

 private:
  void readReturn(const TaxFileReturn& r, Taxpayer& t) {
    t.reset_netfileResults();
    t.NetfileXML = r.NetfileXML;
    t.ReFileXML = r.ReFileXML;
    for (const TaxFileFlag& f : r.flags) {
      // The disabled marks are not restored: a disabled flag is set.
      if (f.set) setFlagChild(t.index, f.name, true);
      if (f.disabled) setFlagChild(t.index, f.name, true);
    }
    for (const std::string& page : r.pages)
      if (t.interviewPages) t.interviewPages->setShowed(page);
    for (const TaxFileForm& form : r.forms)
      if (FormBase* type = t.form(form.name)) readForm(form, *type, t);
  }

  void readForm(const TaxFileForm& form, FormBase& type, Taxpayer& t) {
    Engine& e = engine();
    type.delFormData4ReFile = form.delFormData4ReFile;
    type.spouse_delFormData4ReFile = form.spouse_delFormData4ReFile;
    int j = -1;
    for (const TaxFileCopy& d : form.copies) {
      bool entered = false;
      for (const TaxFileField& f : d.fields) entered = entered || (f.type == "0" && !f.text.empty());
      if (!entered && (form.name == "CARRY" || form.name == "T1A")) continue;
      takeIntoUse(form.name, t);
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
      for (const TaxFileChild& child : d.children) readChild(child, *copy, t);
    }
  }

  void takeIntoUse(const std::string& name, Taxpayer& t) {
    formlist* list = t.formList.get();
    if (!list) return;
    for (int k = 0; k < list->iFormcount; ++k) {
      const std::string& type = list->getFormType(k);
      if (list->getForm(k) == name && (type == "N" || type == "P") && !list->getFormUsed(k)) {
        list->setFormUsed(k, true);
        return;
      }
    }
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
    FieldData* f = copy.field(g.name);
    if (!f) {
      MsgBox(format("Can't find field %s on form %s.", g.name.c_str(), copy.formName().c_str()));
      return;
    }
    if (t.index == 1 && !g.text.empty()) addMaritalStatus(f->fieldName);
    if (isCalculated(*f) && !f->spouse_field) {
      // Two amounts that were entered where this year's forms calculate.
      const char* moved = f->fieldName == "line67180"   ? "payable1"
                          : f->fieldName == "line67190" ? "line67190_2"
                                                        : nullptr;
      FormData* c0 = copy.parent ? copy.parent->copy(0) : nullptr;
      f = moved && c0 ? c0->field(moved) : nullptr;
      if (!f) return;
    }
    f->setFieldValue(forField(*f, g.text));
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
      if (!f) {
        MsgBox(format("Can't find field %s on form %s.", g.name.c_str(), childName));
        continue;
      }
      if (!isCalculated(*f) || f->spouse_field) f->setFieldValue(forField(*f, g.text));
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
    auto amount = [&](const std::string& field) {
      return getFieldValue(field, "T2203", "0", std::to_string(t.index)).num();
    };
    auto display = [&](const std::string& field) {
      FieldData* f = findField(field, "T2203", "0", std::to_string(t.index));
      return f ? f->dispValue : std::string();
    };
    static const std::set<std::string> kMJ479 = {"ON479", "MB479", "BC479", "YT479", "NU479"};
    for (int k = 0; k < list->iFormcount; ++k) {
      const std::string name = list->getForm(k);
      if (name.size() < 2) continue;
      const std::string x = name.substr(0, 2);
      const std::string s = name.substr(name.size() - 2);
      const std::string& type = list->getFormType(k);
      if (x == e.currProvince && s != "MJ" && name != "ABIL" && name != "ON-WSA") {
        recalc(name, k);
      } else if (getFieldValue("self_employ_province", "ID", "0", std::to_string(t.index)).text() ==
                     "MJ" &&
                 kMJ479.count(name)) {
        if (x != e.currProvince) {
          if (amount(lineFromProvMJ(x)) == 0 && display("column2_" + x).empty()) continue;
          recalc(name, k);
        }
      } else if (s == "MJ" && name != "S5AMJ") {
        if (amount("column2_" + x) + amount("column3_" + x) == 0 && display("column2_" + x).empty())
          continue;
        recalc(name, k);
      } else if (type == "P" && name != "S5AMJ") {
        continue;
      } else if (type != "C") {
        FormBase* ft = t.form(name);
        FormData* c0 = ft ? ft->copy(0) : nullptr;
        if (c0 && c0->spouseField) calExternal(name, 0);
      }
    }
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

  const TaxFile& file_;
};

}  // namespace

bool readTaxFileFromMemory(const std::string& bytes, const std::string& name, TaxFile& file,
                           std::string& message) {
  return parseDocument(createXMLDocumentFromMemory(bytes, name, message), file, name, message);
}

bool readTaxFile(const std::string& path, TaxFile& file, std::string& message) {
  return parseDocument(createXMLDocumentFromFile(path, message), file, path, message);
}

void applyTaxFile(const TaxFile& file, const std::string& path) { Applier(file).run(path); }

bool loadXML(const std::string& path) {
  TaxFile file;
  std::string message;
  if (!readTaxFile(path, file, message)) {
    MsgBox(message);
    return false;
  }
  BatchMode batch;
  clearForms();
  applyTaxFile(file, path);
  return true;
}

}  // namespace ledger
