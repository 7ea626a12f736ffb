/*
 * Moves the entered values of one form copy out to a text file and back in, by field name. On the
 * way out a description supplies the lines and each field's shown value is put after its "=". On
 * the way in the whole text is checked against the copy first, giving either a list of fields and
 * values or a message, and only a list without a message is stored. Sections are matched by
 * position: the first is the copy itself, the next three its child slots, so both directions must
 * keep the same order.
 */
#include "app/core/FormExchange.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "app/core/ReFile.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Dates.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger::exchange {

namespace {

constexpr char kEnd[] = "\r\n";
// The slot order is part of the file layout: section 1 is slot 0 (T1139), section 2 slot 1 (T1175)
// and section 3 slot 2 (MOTOR). If the names changed places while the child copies did not,
// readImport would refuse the sections as belonging to another form.
constexpr int kChildSlots = 3;
// The child form each slot of a statement copy holds.
constexpr const char* kChildForms[kChildSlots] = {"T1139", "T1175", "MOTOR"};

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The lines of an export, each without its end: the program writes "\r\n",
// but a file passed through another system or an editor may end its lines
// with "\n" alone, which is read the same. (No value holds a line end: the
// entry checks take none.)
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // A line end at the very end of the text adds no empty last line: "a\r\nb\r\n" gives "a" and
  // "b". Empty lines in between are kept, so that line numbers stay right.
  while (at <= text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      if (at < text.size()) out.push_back(text.substr(at));
      break;
    }
    const std::size_t cut = end > at && text[end - 1] == '\r' ? end - 1 : end;
    out.push_back(text.substr(at, cut - at));
    at = end + 1;
  }
  return out;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

enum class Kind { Blank, Comment, Header, Data };
Kind kindOf(const std::string& line) {
  // The blank test comes first, so the tests of line[0] have a character to look at. The mark must
  // stand in the first column: " [T776]" with a blank before it counts as data.
  if (trimmed(line).empty()) return Kind::Blank;
  if (line[0] == '#') return Kind::Comment;
  if (line[0] == '[') return Kind::Header;
  return Kind::Data;
}
std::string headerName(const std::string& line) {
  // Cuts the first and last character without looking at them, "[T776]" to "T776"; the reader
  // checks the closing bracket itself.
  return line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
}

std::string lineText(int n) { return "line " + std::to_string(n); }

}  // namespace

const std::vector<std::string>& exportForms() {
  // The message in exportForm spells out the same nine names by hand, so a form added here has to
  // be added there too.
  static const std::vector<std::string> forms = {"S3A",   "T776",  "T1163", "T1164", "T1273",
                                                 "T1274", "T2042", "T2121", "T2125"};
  return forms;
}

bool exportable(const std::string& form) {
  const auto& forms = exportForms();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

std::string describe(const FormData& copy, const std::vector<const FormData*>& children) {
  auto section = [](std::string& out, const std::string& form, const FormData* c) {
    // Each data line ends in "= ", and that blank is the separator character: exportText appends
    // the value straight after it and readImport skips exactly one character after "=".
    out += "[" + form + "]" + kEnd;
    if (!c) return;
    for (const FieldData* f : c->fields())
      if (enteredField(*f)) out += nameOf(f) + "= " + kEnd;
  };
  const std::string form = copy.parent ? copy.parent->formName : std::string();
  std::string out = "# " + form + ": the entry fields of one copy, exported and imported by name" + kEnd;
  section(out, form, &copy);
  // One child is enough to write all three child headers, empty slots included. Sections are
  // counted, not looked up by name, so leaving out an empty T1139 section would move T1175 into
  // slot 0.
  if (std::any_of(children.begin(), children.end(), [](const FormData* c) { return c != nullptr; })) {
    for (int slot = 0; slot < kChildSlots; ++slot) {
      const FormData* child = slot < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(slot)] : nullptr;
      section(out, kChildForms[slot], child);
    }
  }
  return out;
}

std::string exportText(const std::string& description, const FormData& copy) {
  std::string out;
  int sectionIndex = -1;
  for (const std::string& line : lines(description)) {
    out += line;
    switch (kindOf(line)) {
      case Kind::Header: ++sectionIndex; break;
      case Kind::Data: {
        // Lines before the first header have index -1 and no source, and a child section whose
        // slot is empty has none either; such data lines go out as they stand, without a value.
        const FormData* source = sectionIndex == 0 ? &copy
                                 : sectionIndex >= 1 && sectionIndex <= kChildSlots
                                     ? childForm(copy, sectionIndex - 1)
                                     : nullptr;
        if (!source) break;
        const std::string name = trimmed(line.substr(0, line.find('=')));
        if (const FieldData* f = source->field(name)) out += dispValueOf(f);
        break;
      }
      default: break;
    }
    out += kEnd;
  }
  return out;
}

Import readImport(const std::string& text, const std::string& form, FormData& copy) {
  Import r;
  const Engine& e = engine();
  int sectionIndex = -1;
  std::string sectionForm;
  int n = 0;
  // Clears the entries along with setting the message, so a refused file never hands back part of
  // a plan. The form mismatch below does the same for itself.
  auto refuse = [&](int line, std::string why) {
    r.line = line;
    r.message = "The file can't be imported: " + lineText(line) + " " + why;
    r.entries.clear();
    return r;
  };
  // An editor may begin the file with UTF-8's byte-order mark, which is no
  // part of its first line; one of UTF-16 means the file is no longer the
  // UTF-8 text exported.
  std::string_view body = text;
  if (body.starts_with(kUtf8Mark)) body.remove_prefix(kUtf8Mark.size());
  if (body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF")) {
    r.line = 1;
    r.message = "The file can't be imported: it is written in UTF-16, and an export file is UTF-8 text. Save it "
                "again as UTF-8 text, or export the copy again.";
    return r;
  }
  for (const std::string& line : lines(std::string(body))) {
    // Blank and comment lines are counted too, so the number in a message is the one a text editor
    // shows.
    ++n;
    const Kind kind = kindOf(line);
    if (kind == Kind::Blank || kind == Kind::Comment) continue;
    if (kind == Kind::Header) {
      ++sectionIndex;
      sectionForm = headerName(line);
      // Tested before the form name is compared: "[T2125" would otherwise be cut to "T212" and
      // reported as another form instead of a broken header.
      if (line.back() != ']') return refuse(n, "is not a section header.");
      if (sectionIndex == 0 && sectionForm != form) {
        r.formMismatch = true;
        r.message = "Form mismatch.\n\nFirst go to the form to be imported. Add a new " + sectionForm + " if needed.";
        r.line = n;
        r.entries.clear();
        return r;
      }
      if (sectionIndex > kChildSlots) return refuse(n, "opens a section the form does not have.");
      continue;
    }
    if (sectionIndex < 0) return refuse(n, "comes before the form's section header.");
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return refuse(n, "has no \"=\".");
    // Only the name is trimmed. "a= x=y" gives the name "a" and the value "x=y"; "a=" with nothing
    // after it gives an empty value.
    const std::string name = trimmed(line.substr(0, eq));
    // After "=" comes one separator character; the value is the rest of the
    // line, "=" signs included.
    const std::string value = eq + 2 <= line.size() ? line.substr(eq + 2) : std::string();
    FormData* target = &copy;
    if (sectionIndex > 0) {
      // The section's form name is compared only once a data line follows and the slot holds a
      // child, so a child header with no lines under it passes whatever it names.
      target = childForm(copy, sectionIndex - 1);
      if (!target) continue;  // no child copy in that slot: its lines are passed over
      if (!target->parent || target->parent->formName != sectionForm)
        return refuse(n, "belongs to " + sectionForm + ", which is not the child form in that place.");
    }
    FieldData* f = target->field(name);
    if (!f) return refuse(n, "names the field " + name + ", which the form does not have.");
    // A spouse field can be imported only while there is a single return; with two returns it is
    // refused even if it is otherwise an entry field.
    if (!enteredField(*f) || (isSpouseField(f) && e.taxpayerNumber == 2))
      return refuse(n, "names the field " + name + ", which is not entered on the form.");
    // A blank value skips the type check but still joins the entries, so applyImport passes it to
    // the field like the others. The check sees the trimmed text, while the entry keeps the value
    // as written in the file.
    if (!trimmed(value).empty()) {
      const std::string why = valueRefusal(trimmed(value), fieldTypeOf(f), fieldSubTypeOf(f),
                                           sourcesOf(f).srcField.size(), isSpouseField(f), e.taxpayerNumber);
      if (!why.empty()) return refuse(n, "(" + name + "): " + why);
    }
    r.entries.push_back({f, value, n});
  }
  if (sectionIndex < 0) return refuse(n > 0 ? n : 1, "is not an export file: it has no form section.");
  return r;
}

bool applyImport(const Import& import, std::string& refusal) {
  Engine& e = engine();
  struct Stored {
    FieldData* field;
    EntryResult entry;
  };
  std::vector<Stored> stored;
  const bool wasImporting = e.importing;
  // The flag and importField tell the entry code that an import is running and at which field. The
  // former flag value is kept and put back at the end, on success and refusal alike.
  e.importing = true;
  bool ok = true;
  for (const Import::Entry& entry : import.entries) {
    e.importField = nameOf(entry.field);
    // Each result holds the value from before its own entry, which the put-back needs; the refused
    // entry itself is not added to the list.
    const EntryResult result = enterValue(*entry.field, entry.value);
    if (!result.accepted) {
      refusal = "The file can't be imported: " + lineText(entry.line) + " (" + nameOf(entry.field) +
                ") is refused by the form. Nothing was changed.";
      ok = false;
      break;
    }
    stored.push_back({entry.field, result});
  }
  // With A and B stored and C refused, B is put back first and then A, so a field named twice in
  // the file ends at its oldest value. The old values go through enterValue as well, with the
  // importing flag still set.
  if (!ok) {
    // Put back what this import stored, last first.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) enterValue(*it->field, it->entry.before);
  } else {
    // Recorded only once the whole file is in: an import put back leaves no
    // change behind in a filed return's records.
    for (const Stored& s : stored) refile::recordEntry(*s.field, s.entry);
  }
  e.importing = wasImporting;
  e.importField.clear();
  return ok;
}

// ------------------------------------------------------------ commands

namespace {

// Larger than any export file could be: a bigger file is not one.
constexpr std::size_t kMaxFileSize = 1 << 20;

FormData* shownCopy() {
  Engine& e = engine();
  // Gives nullptr when no return is open, when the current form does not exist in it or when it
  // has no such copy; both commands test for this before going on.
  FormBase* type = e.taxpayers.empty() ? nullptr : e.current().form(e.currForm);
  return type ? type->copy(static_cast<std::size_t>(e.currCopy)) : nullptr;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.good() || in.eof();
}

}  // namespace

bool exportForm(const std::string& helpDir) {
  const Engine& e = engine();
  FormData* copy = shownCopy();
  if (!exportable(e.currForm) || !copy) {
    MsgBox("Please first go to the form to be exported.\n\nOnly following forms can be exported:\n\n"
           "S3A, T776, T1163, T1164, T1273, T1274, T2042, T2121, and T2125.");
    return false;
  }
  std::string description;
  // The names are joined as they are, so helpDir must end with its separator. A description that
  // is empty is treated like one that can't be read.
  if (!readFile(helpDir + e.currForm + ".kvs", description) || description.empty()) {
    MsgBox("The export description of " + e.currForm + " is missing.");
    return false;
  }
  const auto path = ui().savePanel(homeFolder(), "", "IO9");
  if (!path) return false;
  const std::string text = exportText(description, *copy);
  // Written like the return itself: a temporary of this user only, flushed,
  // then renamed over the name chosen, so a planted link or a crash never
  // leaves another file overwritten or half an export.
  std::string why;
  if (!writeFileAtomically(*path, text, &why, nullptr, {}, "an export")) {
    MsgBox("Can't write " + nameShown(*path) + "." + (why.empty() ? std::string() : "\n" + why));
    return false;
  }
  if (!why.empty()) MsgBox(why);  // written, but it could not keep all the old file had
  return true;
}

int loadImportFile(const std::string& path) {
  Engine& e = engine();
  FormData* copy = shownCopy();
  if (!copy) return 0;
  std::string text;
  // The size limit of 1 << 20 is 1,048,576 bytes. A file refused for any reason other than reading
  // or permission gets the second message.
  switch (readRegularFile(path, kMaxFileSize, text)) {
    case FileRefusal::None:
      break;
    case FileRefusal::Unreadable:
    case FileRefusal::NoPermission:
      MsgBox("The file can't be imported: " + nameShown(path) + " can't be read.");
      return 0;
    default:
      MsgBox("The file can't be imported: " + nameShown(path) + " can't be read as an export file.");
      return 0;
  }
  // The text is checked to its end before the first value is stored, which is why the messages
  // below can say that nothing was changed.
  const Import plan = readImport(text, e.currForm, *copy);
  if (!plan.message.empty()) {
    // A mismatch has its own full message and the result -1, which lets a caller tell a file for
    // another form from one that failed.
    MsgBox(plan.formMismatch ? plan.message : plan.message + " Nothing was changed.");
    return plan.formMismatch ? -1 : 0;
  }
  std::string refusal;
  if (!applyImport(plan, refusal)) {
    MsgBox(refusal);
    return 0;
  }
  thisWorkBook().saved = false;
  const std::string ret = std::to_string(e.currTaxpayer);
  // A return whose returnNetfiled field holds something gets today's date in returnAmended; `ret`
  // addresses the same return for both fields. This is reached only after every value was stored.
  if (!getFieldValue("returnNetfiled", "ID", "0", ret).text().empty())
    setFieldValue(todayEST().text(), "returnAmended", "ID", "0", ret);
  return 1;
}

bool importForm() {
  const std::string folder = startingFolder(ui());
  const auto path = ui().openPanel(folder, "IO9");
  if (!path) return false;
  // Remembered before the file is looked at, so a refused file still sets the folder for the next
  // time.
  rememberFolderOf(ui(), *path);
  return loadImportFile(*path) == 1;
}

}  // namespace ledger::exchange
