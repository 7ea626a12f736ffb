// The run of the coded filing output and its filing source list.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "efile/core/FilingRoad.h"
#include "efile/core/NetfileXml.h"
#include "efile/core/RuleCalls.h"
#include "efile/core/RuleGenerator.h"
#include "efile/core/RuleTables.h"
#include "efile/core/StatementWriter.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/FilingLines.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "storage/WorkBook.h"

namespace ledger::rules {

namespace {

constexpr const char* kMark = "X12GROUPMARK";

// The entry made current last (its CAIS flag names the rule table).
int& currentEntry() {
  static int entry = 0;
  return entry;
}

std::vector<CodedLine> linesOf(const FormData* copy) {
  std::vector<CodedLine> lines;
  const auto* table = dynamic_cast<const FilingLines*>(copy);
  if (!table) return lines;
  for (int i = 0; i < table->fieldCount; ++i)
    lines.push_back({table->getNetfileFieldName(i), table->getNetfileFieldType(i),
                     table->getNetfileFieldValueType(i), table->getNetfileFieldMandatory(i),
                     table->getNetfileFieldMsg(i), table->getNetfileFieldLocation(i)});
  return lines;
}

std::string textOf(const FormData& copy, const char* field) {
  const FieldData* f = copy.field(field);
  return f ? fieldValueOf(f).text() : std::string();
}

bool startsWithOneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name.rfind(n, 0) == 0) return true;
  return false;
}

// Builds the list while it fits; the counts the limits are told by.
struct ListBuilder {
  WorkBook& wb;
  int next = 0;
  int statements = 0;
  void add(const std::string& form, int copy, const char* cais) {
    if (next >= kSourceRows) return;  // the limits stop a list long before
    WorkBook::Row& row = wb.x12Array[static_cast<std::size_t>(next++)];
    row[0] = form;
    row[1] = std::to_string(copy);
    row[2] = cais;
  }
  void mark() { add(kMark, 0, ""); }
  bool refuse(const char* message) {
    MsgBox(message);
    wb.errorno = -1;
    return false;
  }
};

// Visits every copy of the form types whose names begin with one of
// `names`, in the return's order; `visit` false ends the list.
template <class Visit>
bool eachCopy(std::initializer_list<const char*> names, Visit visit) {
  for (FormBase* type : engine().current().allForms.values()) {
    if (type->internalField || !startsWithOneOf(type->formName, names)) continue;
    for (std::size_t i = 0; i < type->formDatas.size(); ++i)
      if (!visit(type->formName, static_cast<int>(i), *type->formDatas[i])) return false;
  }
  return true;
}

}  // namespace

WorkingTables& working() {
  static WorkingTables tables;
  return tables;
}

void clearX12Array() {
  WorkBook& wb = thisWorkBook();
  wb.x12Array.assign(kSourceRows, WorkBook::Row{});
}

bool setX12Array() {
  WorkBook& wb = thisWorkBook();
  if (wb.x12Array.size() != static_cast<std::size_t>(kSourceRows)) clearX12Array();
  ListBuilder list{wb};
  list.add("X12", 0, "0");
  working().field = linesOf(firstCopy("Field"));
  working().sfield = linesOf(firstCopy("Sfield"));

  const bool group1 = eachCopy({"T776", "T2125", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274", "T5013"},
                               [&](const std::string& form, int i, const FormData& copy) {
                                 if (textOf(copy, "netfile") == "1") {
                                   list.add(form, i, "0");
                                   ++list.statements;
                                 }
                                 return list.statements <= kMaxStatements ||
                                        list.refuse(netfile::kTooManyStatements);
                               });
  if (!group1) return false;
  list.mark();
  int supplements = 0;
  const bool group2 = eachCopy({"T1273", "T1274"}, [&](const std::string& form, int i, const FormData& copy) {
    if (!textOf(copy, "netfile").empty() && textOf(copy, "CAIS") == "3") {
      list.add(form, i, "1");
      ++supplements;
      ++list.statements;
    }
    if (supplements > kMaxSupplements) return list.refuse(netfile::kTooManySupplements);
    return list.statements <= kMaxStatements || list.refuse(netfile::kTooManyStatements);
  });
  if (!group2) return false;
  list.mark();
  const bool group3 = eachCopy({"T777", "TL2", "T2091(IND)", "T1255"},
                               [&](const std::string& form, int i, const FormData& copy) {
                                 if (textOf(copy, "netfile") == "2") {
                                   list.add(form, i, "0");
                                   ++list.statements;
                                 }
                                 return list.statements <= kMaxStatements ||
                                        list.refuse(netfile::kTooManyStatements);
                               });
  if (!group3) return false;
  list.mark();
  list.add("X12", 0, "0");
  return true;
}

void setCurr(int index) {
  WorkBook& wb = thisWorkBook();
  if (index < 0 || index >= static_cast<int>(wb.x12Array.size())) {
    wb.currRuleRow = 0;
    return;
  }
  const WorkBook::Row& entry = wb.x12Array[static_cast<std::size_t>(index)];
  // Past the list's last entry there is no source: a loop that reaches it
  // ends as at a mark, instead of writing the last source over again.
  if (entry[0] == kMark || entry[0].empty()) {
    wb.currRuleRow = 0;
    return;
  }
  currentEntry() = index;
  wb.currRuleRow = 1;
  FormBase* type = engine().current().form(entry[0]);
  FormData* copy = type ? type->copy(static_cast<std::size_t>(wholeOrZero(leadingNumber(entry[1])))) : nullptr;
  if (!copy) return;
  wb.currRulesSheet = copy;
  wb.currVarSheet = copy;
  working().statement = linesOf(copy);
}

std::string currentRuleFile() {
  WorkBook& wb = thisWorkBook();
  const int i = currentEntry();
  if (i >= 0 && i < static_cast<int>(wb.x12Array.size()) && wb.x12Array[static_cast<std::size_t>(i)][2] == "1")
    return "CAIS";
  return wb.currRulesSheet ? wb.currRulesSheet->formName() : std::string();
}

namespace {

// What a run writes to an output file is kept in memory and written whole
// when the file is closed, by the writer every file the filer names goes
// through: its links are followed once, last year's tax file is never
// replaced, and the file is private to its owner, as the return is.
struct Output {
  std::string path;
  char* bytes = nullptr;
  std::size_t size = 0;
};

std::map<std::FILE**, Output>& outputs() {
  static std::map<std::FILE**, Output> open;
  return open;
}

std::string cannotSave(const std::string& path, const std::string& why) {
  return "Unable to save to file " + path +
         ". Please check file attributes for permissions.\nOr, you can use a different file name." +
         (why.empty() ? std::string() : "\n" + why);
}

// Closes the output in `slot` and writes what it holds; false, with the
// message, when the file could not be written.
bool closeOutput(std::FILE** slot) {
  if (!*slot) return true;
  std::fclose(*slot);
  *slot = nullptr;
  Output out = std::move(outputs()[slot]);
  outputs().erase(slot);
  const std::string bytes(out.bytes ? out.bytes : "", out.size);
  std::free(out.bytes);
  std::string why;
  if (writeFileAtomically(out.path, bytes, &why)) return true;
  errorMsg(cannotSave(out.path, why));
  return false;
}

}  // namespace

int openOutputFile(const std::string& path, int fileNumber) {
  WorkBook& wb = thisWorkBook();
  std::FILE** slot = fileNumber == 2 ? &wb.file2 : fileNumber == 10 ? &wb.file10 : fileNumber == 20 ? &wb.file20 : nullptr;
  if (!slot) {
    errorMsg("Undefined file number");
    return -1;
  }
  closeOutput(slot);
  // The file is cut to nothing at once, so that a name that cannot be
  // written is refused before the run starts.
  std::string why;
  if (!writeFileAtomically(path, std::string(), &why)) {
    errorMsg(cannotSave(path, why));
    return -1;
  }
  Output& out = outputs()[slot];
  out = Output{path};
  *slot = ::open_memstream(&out.bytes, &out.size);
  if (!*slot) {
    outputs().erase(slot);
    errorMsg(cannotSave(path, std::string()));
    return -1;
  }
  return 0;
}

void closeOutputFiles() {
  WorkBook& wb = thisWorkBook();
  for (std::FILE** f : {&wb.file2, &wb.file10, &wb.file20})
    if (!closeOutput(f)) wb.errorno = 1;
}

void output_netfile() {
  WorkBook& wb = thisWorkBook();
  wb.rulesCount = 0;
  wb.errorno = 0;
  if (!wb.inReview && !netfile::reviewGatePassed()) return;
  initVarArray();
  clearX12Array();
  const bool eligible = setX12Array();
  if (!wb.inReview) {
    if (!eligible) {
      ui().status("");
      return;
    }
    ui().status("Enter file name for your netfile");
    const std::optional<std::string> chosen = ui().savePanel(homeFolder(), "", "WS");
    if (!chosen || chosen->empty() || openOutputFile(*chosen, 2) != 0) {
      ui().status("");
      return;
    }
    ui().status("Generating netfile...");
    wb.setGV(2, *chosen);
  }
  clearRulesStructArray();
  const std::string help = netfile::helpDir();
  if (!parseRulesStruct(help)) wb.errorno = 1;
  wb.currx12arraynum = 0;
  clearRulesArray();
  setCurr(0);
  if (wb.errorno <= 0 && !parseRules(help, "X12")) wb.errorno = 1;
  if (wb.errorno > 0) {
    closeOutputFiles();
    ui().status("");
    return;
  }
  extract_X12();
  closeOutputFiles();
  if (!wb.inReview && wb.errorno == 0) {
    const FormData* id = firstCopy("ID");
    const std::string who = id ? textOf(*id, "first_name") + " " + textOf(*id, "last_name") : std::string(" ");
    if (netfile::FilingDesk* desk = netfile::filingDesk()) desk->showResultSheet(true, who, wb.getGV(2));
  }
  ui().status("");
}

}  // namespace ledger::rules
