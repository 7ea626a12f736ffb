#include "efile/core/TaxDataImport.h"

#include <libxml/xpathInternals.h>
#include <libxslt/extensions.h>

#include <algorithm>
#include <ctime>

#include "efile/core/NetfileXml.h"
#include "efile/core/TaxDataFiles.h"
#include "efile/core/TaxDataNotes.h"
#include "efile/core/TaxDataTable.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/cascade/Validators.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/SrcFields.h"
#include "engine/field/Value.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "engine/model/WorkBookLink.h"
#include "forms/federal/ImportEntryFields.h"
#include "platform/Platform.h"

namespace ledger::taxdata {
namespace {

// Lines of the closing message that name what was passed over, and what
// was written.
constexpr std::size_t kPassedShown = 12;
constexpr std::size_t kWrittenShown = 30;
// The namespace of the functions the import page's style sheet asks the
// table through.
constexpr const char* kTableFunctions = "urn:ledgerline:tax-data-import";
// The longest name of a file's item a message repeats.
constexpr std::size_t kNameShown = 60;

constexpr const char* kNotImported = ": not an item this program imports";

std::function<std::string()>& todayFunction() {
  static std::function<std::string()> today;
  return today;
}

std::string today() {
  if (todayFunction()) return todayFunction()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return format("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string trimmed(const std::string& s, const char* blanks = " \t") {
  const std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(const std::string& s, char at) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = s.find(at, from);
    pieces.push_back(s.substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (to == std::string::npos) return pieces;
    from = to + 1;
  }
}

bool isElement(const PageNode& n, const char* name) { return n.kind == PageNode::Kind::Element && n.name == name; }

// The slip's text as it is kept: no spaces, line breaks as "|".
std::string slipText(const std::string& html) {
  std::string out;
  out.reserve(html.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c == ' ') continue;
    if (c == '\r') {
      out += '|';
      if (i + 1 < html.size() && html[i + 1] == '\n') ++i;
    } else {
      out += c == '\n' ? '|' : c;
    }
  }
  return out;
}

// A name the file gave, as a message repeats it: no control characters,
// and no longer than a line.
std::string shownName(std::string_view name) {
  std::string shown;
  for (const char c : name) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  if (shown.size() > kNameShown) {
    std::size_t cut = kNameShown;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "...";
  }
  return shown;
}

void noteUnknown(std::string item) {
  std::vector<std::string>& unknown = importState().unknownItems;
  item += kNotImported;
  if (std::find(unknown.begin(), unknown.end(), item) == unknown.end()) unknown.push_back(std::move(item));
}

// The texts a table function was called with, last argument first off the
// stack; false (with the error set) when they are not `n`.
bool textArguments(xmlXPathParserContextPtr ctxt, int nargs, int n, std::vector<std::string>& args) {
  if (nargs != n) {
    xmlXPathSetArityError(ctxt);
    return false;
  }
  args.assign(static_cast<std::size_t>(n), std::string());
  for (int k = n - 1; k >= 0; --k) {
    xmlChar* text = xmlXPathPopString(ctxt);
    if (xmlXPathCheckError(ctxt)) {
      xmlFree(text);
      return false;
    }
    args[static_cast<std::size_t>(k)] = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
  }
  return true;
}

void returnText(xmlXPathParserContextPtr ctxt, const std::string& text) {
  valuePush(ctxt, xmlXPathNewString(BAD_CAST text.c_str()));
}

// The destination an item of the file fills: a slip's box of `slip` by its
// name (the title's bare field), or by its key a form field ("FORM.field");
// none for one the table does not name.
std::optional<Destination> itemDestination(const std::string& slip, const std::string& name) {
  return slip.empty() ? keyDestination(name) : slipBoxDestination(slip, name);
}

// tdd:slip-form(kind): the slip form a kind fills, "" for a kind the table
// does not name (and it is noted).
void slipFormFunction(xmlXPathParserContextPtr ctxt, int nargs) {
  std::vector<std::string> args;
  if (!textArguments(ctxt, nargs, 1, args)) return;
  const std::string form = slipFormOfKind(args[0]);
  if (form.empty()) noteUnknown("slips of kind " + shownName(args[0]));
  returnText(ctxt, form);
}

// tdd:item(slip form, name): the key of the item's title ("box14" for a
// slip's box, "CARRY.RRSP1" for a form's field), "" for an item the table
// does not name (and it is noted).
void itemFunction(xmlXPathParserContextPtr ctxt, int nargs) {
  std::vector<std::string> args;
  if (!textArguments(ctxt, nargs, 2, args)) return;
  const std::optional<Destination> to = itemDestination(args[0], args[1]);
  if (!to) {
    const std::string name = args[1].empty() ? std::string("an item without a name") : shownName(args[1]);
    noteUnknown(args[0].empty() ? name : args[0] + " " + name);
  }
  returnText(ctxt, !to ? std::string() : args[0].empty() ? to->form + "." + to->field : to->field);
}

// tdd:line(slip form, name): the words of the form and line the item fills.
void lineFunction(xmlXPathParserContextPtr ctxt, int nargs) {
  std::vector<std::string> args;
  if (!textArguments(ctxt, nargs, 2, args)) return;
  const std::optional<Destination> to = itemDestination(args[0], args[1]);
  returnText(ctxt, to ? destinationLine(*to) : std::string());
}

class Walk {
 public:
  Walk() : state_(importState()), t_(engine().current()) {}

  void node(const PageNode& n);
  void finish();

 private:
  void assign(const std::string& title);
  // False: the item is left out, not walked into.
  bool startSlip(const PageNode& list, const PageNode& item);
  void setTDDFieldValue(const std::string& value, const std::string& field, const std::string& form, bool add);
  void setTDDFieldSlipValue(const std::string& value, const std::string& field, const std::string& slip, int copy,
                            bool add);
  // The value as written into a money field of a slip in another currency.
  std::string inCurrency(const std::string& value, const std::string& form, const std::string& field);
  // Enters `text` into `f` as the user would; false (and named in the
  // closing message) when the field may not be written or refuses it.
  // `copy` names the slip copy in what the closing message lists (-1: a
  // form's copy 0); `listed` false for the import's own record on "ID".
  bool enter(FieldData* f, const std::string& form, const std::string& field, std::string text, bool add,
             int copy = -1, bool listed = true);
  // False (and the slip's message shown) when the item's currency rate is
  // given and is no number: the slip is then not taken.
  bool rateTaken(const PageNode& item, const std::string& form);
  bool formInUse(const std::string& form) const;
  void pass(const std::string& what) { passed_.push_back(what); }

  ImportState& state_;
  Taxpayer& t_;
  std::vector<std::string> passed_;
  std::vector<std::string> written_;
  bool wrote_ = false;
};

void Walk::node(const PageNode& n) {
  // The page is taken as it stood when Import was pressed: its children do
  // not change under the walk.
  for (const PageNode& child : n.children) {
    if (child.kind == PageNode::Kind::Text) {
      if (child.text == "Slips") state_.inTDDSlip = true;
      if (child.text == "Summary") state_.inTDDSlip = false;
      continue;
    }
    if (child.kind != PageNode::Kind::Element) continue;
    if (child.name == "ol" || child.name == "ul") {
      if (child.children.empty()) continue;
      const PageNode& first = child.children.front();
      if (isElement(first, "li") && !first.children.empty() && isElement(first.children.front(), "input")) {
        if (!first.children.front().checked) continue;
        state_.TDDChecked = true;
      }
    }
    if (child.name == "span" && child.children.size() >= 2 && isElement(child.children[1], "input") &&
        !child.children[1].value.empty()) {
      const std::string& rate = child.children[1].value;
      if (isNumeric(rate)) {
        state_.currSlipRate = leadingNumber(rate);
      } else {
        // A slip's own rate was looked at before its copy was made; a rate
        // elsewhere belongs to no slip taken, and nothing is written.
        MsgBox(format("Currency rate must be a number. %s is not imported.", state_.currSlipName.c_str()));
        return;
      }
    }
    if (child.title && !child.title->empty()) {
      assign(*child.title);
    } else if (state_.inTDDSlip && child.name == "li" && !startSlip(n, child)) {
      continue;
    }
    node(child);
  }
}

void Walk::assign(const std::string& title) {
  for (const std::string& part : split(trimmed(title), '|')) {
    std::vector<std::string> pieces = split(part, '=');
    bool add = false;
    if (pieces.size() == 1) {
      pieces = split(part, '+');
      add = true;
    }
    if (pieces.size() < 2) continue;  // neither set nor add: nothing to do
    const std::string& key = pieces[0];
    std::string value = pieces[1];
    const std::vector<std::string> names = split(key, '.');
    // Whatever the page says, only a destination of the program's table is
    // written.
    if (names.size() == 2) {
      if (!keyDestination(key)) {
        pass(shownName(key) + kNotImported);
        continue;
      }
      if (state_.inTDDSlip) value = inCurrency(value, names[0], names[1]);
      setTDDFieldValue(value, names[1], names[0], add);
    } else if (state_.inTDDSlip) {
      if (state_.currSlipName.empty()) {
        pass(shownName(key) + ": no slip to write it into");
        continue;
      }
      if (names.size() != 1 || !slipBoxDestination(state_.currSlipName, key)) {
        pass(state_.currSlipName + " " + shownName(key) + kNotImported);
        continue;
      }
      value = inCurrency(value, state_.currSlipName, key);
      setTDDFieldSlipValue(value, key, state_.currSlipName, state_.currSlipIndex, add);
    }
  }
}

std::string Walk::inCurrency(const std::string& value, const std::string& form, const std::string& field) {
  if (state_.currSlipRate == 0) return value;
  const FieldData* f = findField(field, form, "0");
  if (!f || fieldTypeOf(f) != kMoney) return value;
  return fixedText(leadingNumber(value) * state_.currSlipRate, 6);
}

bool Walk::formInUse(const std::string& form) const {
  const formlist* list = t_.formList.get();
  const int k = list ? list->indexOf(form) : -1;
  return k >= 0 && list->getFormUsed(k);
}

bool Walk::startSlip(const PageNode& list, const PageNode& item) {
  const std::string kind = split(split(list.lead, '\n').front(), ' ').front();
  const std::string form = slipFormOfKind(kind);
  // Until a slip is started, what the item holds belongs to no slip.
  state_.currSlipName.clear();
  state_.currSlipRate = 0;
  if (form.empty()) return true;
  if (!rateTaken(item, form)) return false;
  FormBase* type = t_.form(form);
  const formlist* catalogue = t_.formList.get();
  if (!type || !catalogue || catalogue->indexOf(form) < 0) {
    pass("slip " + form + ": this return has no such form");
    return true;
  }
  const std::string text = item.children.size() >= 4 ? slipText(item.children[3].html) : std::string();
  if (!text.empty() && formInUse(form)) {
    bool another = true;
    for (std::size_t i = 0; i < type->formDatas.size(); ++i) {
      const FieldData* held = type->formDatas[i]->field("CRATDDHTML");
      if (!held || valueOf(held) != text) continue;
      const std::string question =
          format("Slip %s (%d) in your tax return has already been created by importing CRA data.\n\nPlease "
                 "confirm to create another %s based on the same CRA data.",
                 form.c_str(), static_cast<int>(i) + 1, form.c_str());
      if (ui().alert(" ", question, AlertButtons::YesNo) != AlertAnswer::Yes) another = false;
    }
    if (!another) return false;
  }
  const bool used = formInUse(form);
  const std::size_t before = type->formDatas.size();
  t_.addForm(form);
  if (used ? type->formDatas.size() == before : !formInUse(form)) {
    pass("slip " + form + ": no copy could be added");
    return true;
  }
  state_.currSlipName = form;
  state_.currSlipIndex = static_cast<int>(type->formDatas.size()) - 1;
  // The slip's text is the import's own field, never typed: stored as it
  // came, markup and all.
  setFieldValue(text, "CRATDDHTML", form, std::to_string(state_.currSlipIndex));
  wrote_ = true;
  return true;
}

bool Walk::rateTaken(const PageNode& item, const std::string& form) {
  for (const PageNode& child : item.children) {
    if (!isElement(child, "span") || child.children.size() < 2 || !isElement(child.children[1], "input")) continue;
    const std::string& rate = child.children[1].value;
    if (rate.empty() || isNumeric(rate)) continue;
    MsgBox(format("Currency rate must be a number. %s is not imported.", form.c_str()));
    return false;
  }
  return true;
}

bool Walk::enter(FieldData* f, const std::string& form, const std::string& field, std::string text, bool add,
                 int copy, bool listed) {
  const std::string name = form + "." + field;
  if (!f) {
    pass(name + ": no such field");
    return false;
  }
  if (calculatedField(*f) || ((form == "CARRY" || form == "LOSS") && !importMayWrite(form, field))) {
    pass(name + ": calculated, not entered");
    return false;
  }
  if (add) text = fixedText(leadingNumber(text) + leadingNumber(valueOf(f)), 6);
  const std::string why = valueRefusal(trimmed(text), fieldTypeOf(f), fieldSubTypeOf(f),
                                       sourcesOf(f).srcField.size(), isSpouseField(f), engine().taxpayerNumber);
  if (!why.empty()) {
    pass(name + ": " + why);
    return false;
  }
  const EntryResult r = enterValue(*f, text);
  if (!r.accepted) {
    pass(name + ": refused");
    return false;
  }
  // A return already sent to the agency keeps the change for re-filing.
  if (r.changed && !engine().inBatch()) ui().editorAddField4ReFile(*f, nameOf(f), r.before);
  wrote_ = true;
  if (listed) written_.push_back(destinationLine({form, field}, copy) + ": " + valueOf(f));
  return true;
}

void Walk::setTDDFieldValue(const std::string& value, const std::string& field, const std::string& form, bool add) {
  formlist* catalogue = t_.formList.get();
  if (!t_.form(form) || !catalogue || catalogue->indexOf(form) < 0) {
    pass(form + "." + field + ": this return has no such form");
    return;
  }
  // The field is looked for before the form is put in use, so that a name
  // the form lacks leaves the return as it was.
  catalogue->completeDeferred(form);
  if (!findField(field, form, "0")) {
    pass(form + "." + field + ": no such field");
    return;
  }
  for (int k = 0; k < catalogue->iFormcount; ++k)
    if (catalogue->getForm(k) == form && !catalogue->getFormUsed(k) && catalogue->getFormType(k) != "D")
      t_.addForm(form);
  if (enter(findField(field, form, "0"), form, field, value, add)) formFieldNotes(form, field, value);
}

void Walk::setTDDFieldSlipValue(const std::string& value, const std::string& field, const std::string& slip, int copy,
                                bool add) {
  if (enter(findField(field, slip, std::to_string(copy)), slip, field, value, add, copy))
    slipFieldNotes(slip, field, value, copy);
}

void Walk::finish() {
  const auto put = [this](const char* field, const std::string& value) {
    enter(findField(field, "ID", "0"), "ID", field, value, false, -1, false);
  };
  if (state_.TDDChecked) {
    if (!getFieldValue("returnNetfiled", "ID").text().empty()) put("returnAmended", today());
    put("AFRFlag", "Done");
    put("AFRDate", today());
  }
  if (state_.TDDChecked || wrote_) {
    if (editorHooks().restoreValue) editorHooks().restoreValue();
    refreshChart();
    ui().navigatorGenerateFormList();
  }
  if (wrote_ && workBookLink().markUnsaved) workBookLink().markUnsaved();
  for (const std::string& item : state_.unknownItems) passed_.push_back(item);
  if (passed_.empty() && written_.empty()) return;
  const auto list = [](std::string& message, const std::vector<std::string>& lines, std::size_t shown) {
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i) message += "\n" + lines[i];
    if (lines.size() > shown) message += format("\n... and %zu more.", lines.size() - shown);
  };
  std::string message = written_.empty() ? "No tax data was written." : "The tax data was imported. Written:";
  list(message, written_, kWrittenShown);
  if (!passed_.empty()) {
    message += written_.empty() ? "\nPassed over:" : "\n\nPassed over:";
    list(message, passed_, kPassedShown);
  }
  MsgBox(message);
}

}  // namespace

ImportState& importState() {
  static ImportState state;
  return state;
}

std::optional<std::string> importPage(const std::string& path, const std::string& sinDigest) {
  importState().unknownItems.clear();
  const netfile::Doc doc =
      readTaxpayersFile(path, sinDigest, "Different SIN found in file. You cannot import the file.\n");
  if (!doc) return std::nullopt;
  std::optional<std::string> page =
      transformed(doc.get(), netfile::helpDir() + "cratdd/tdd.xsl", [](xsltTransformContext* context) {
        const auto name = BAD_CAST kTableFunctions;
        xsltRegisterExtFunction(context, BAD_CAST "slip-form", name, slipFormFunction);
        xsltRegisterExtFunction(context, BAD_CAST "item", name, itemFunction);
        xsltRegisterExtFunction(context, BAD_CAST "line", name, lineFunction);
      });
  if (!page) importState().unknownItems.clear();
  return page;
}

void importTDDFile(const PageNode& body) {
  Walk walk;
  walk.node(body);
  walk.finish();
}

void setImportToday(std::function<std::string()> today) { todayFunction() = std::move(today); }

}  // namespace ledger::taxdata
