// Nothing of last year's file is lost without a word: a file in which every
// field the carry reads holds an amount of its own (the loss rows with what
// was taken off them and the claims, CARRY, the donations, T2017, the
// identification form, a dependant and every statement with its children)
// is carried twice into the same return, in the C and the fr_CA locale, and
// each amount either arrives where it belongs or is named in the closing
// note as last year's field of last year's form.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "storage/CarryForward.h"
#include "storage/CarryTemplate.h"
#include "storage/StatementPeriods.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/carryforward/CarryFixture.h"

namespace ledger::testing {
namespace {

// One value of last year's file and where it belongs this year.
struct Sent {
  std::string caption;  // last year's form as the notes name it ("LOSS", "T776 (1)")
  std::string field;    // last year's field
  std::string form;     // this year's form, "" where it belongs nowhere but in a note
  std::size_t copy = 0; // this year's copy, counted from the last (0 the last)
  std::string child;    // this year's child form in that copy, or ""
  std::string into;     // this year's field
  std::string shown;    // the text a money, number or percent field takes, in the program's format
  std::string raw = {}; // the text another field takes: the file's own ("" the same as `shown`)
};

// Last year's file being written: its copies, and what each value is.
class LastYear {
 public:
  explicit LastYear(bool french) : french_(french) {}

  // A distinct whole amount each time.
  double next() { return 1000 + 17 * static_cast<double>(count_++); }
  // An amount as the file writes it.
  std::string written(double v) const {
    std::string s = format("%.2f", v);
    const std::string whole = s.substr(0, s.size() - 3);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (i > 0 && (whole.size() - i) % 3 == 0) grouped += french_ ? " " : ",";
      grouped += whole[i];
    }
    return grouped + (french_ ? "," : ".") + s.substr(s.size() - 2);
  }

  void field(const std::string& name, const std::string& text) {
    body_ += "<field name=\"" + name + "\">" + text + "</field>";
  }
  // An amount of a field of the copy being written, expected in `into`.
  double amount(Sent where, double v) {
    field(where.field, written(v));
    where.shown = shownMoney(v);
    sent.push_back(where);
    return v;
  }
  void open(const std::string& form) {
    if (!form_.empty()) close();
    form_ = form;
    body_ += "<form name=\"" + form + "\"><formData index=\"1\">";
  }
  void close() {
    body_ += "</formData></form>";
    form_.clear();
  }
  std::string text() {
    if (!form_.empty()) close();
    const std::string seps = french_ ? " decimalSep=\",\" groupSep=\" \"" : " decimalSep=\".\" groupSep=\",\"";
    return "<file" + seps + "><return>" + body_ + "</return></file>";
  }

  std::string& body() { return body_; }
  std::vector<Sent> sent;

 private:
  bool french_;
  int count_ = 0;
  std::string body_;
  std::string form_;
};

// The loss rows of a kind but net capital losses, oldest first.
std::vector<std::string> rowsOf(const std::string& prefix, int rows) {
  std::vector<std::string> out;
  if (prefix == "nonCapital")
    for (int i = 1; i <= 3; ++i) out.push_back(prefix + "_amount0" + std::to_string(i));
  for (int i = 1; i <= rows; ++i) out.push_back(prefix + "_amount" + std::to_string(i));
  return out;
}

void writeBalances(LastYear& y) {
  // Each row less its own two amounts taken off; the claim is charged to
  // the oldest row, and what it leaves there has no row this year (named),
  // but for listed personal property, whose oldest row runs out: the claim
  // takes all of it.
  y.open("LOSS");
  struct Kind {
    const char* prefix;
    int rows;
    const char* fromT1A;
  };
  static const Kind kKinds[] = {{"restrictFarm", 10, "sectionV_result"},
                                {"farm", 10, "sectionII_result"},
                                {"nonCapital", 10, "sectionI_result"},
                                {"personal", 7, "sectionIV_result"}};
  for (const Kind& k : kKinds) {
    const std::vector<std::string> rows = rowsOf(k.prefix, k.rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double whole = 100000 + y.next(), less1 = y.next(), less2 = y.next();
      for (const auto& [suffix, v] : {std::pair{"", whole}, std::pair{"_1", less1}, std::pair{"_2", less2}})
        y.field(rows[i] + suffix, y.written(v));
      double balance = whole - less1 - less2;
      if (i == 0) {
        const double claim = std::string(k.prefix) == "personal" ? balance : y.next();
        y.field(std::string(k.prefix) + "_thisyear", y.written(claim));
        balance -= claim;
        if (balance > 0) y.sent.push_back({"LOSS", rows[0], "", 0, "", "", ""});
        continue;
      }
      // The row and its two amounts arrive together, as one balance.
      for (const char* suffix : {"", "_1", "_2"})
        y.sent.push_back({"LOSS", rows[i] + suffix, "LOSS", 0, "", rows[i - 1], shownMoney(balance)});
    }
  }
  // Net capital losses stay in their rows at their original amounts: row 2
  // at 3/4, row 3 at 2/3, row 4 at the year 2000 rate (62.5%) and row 5
  // with last year's new loss; the claim is charged to row 1.
  const double capitalClaim = y.next();
  y.field("capital_thisyear", y.written(capitalClaim));
  const double factors[] = {1, 1 / 0.75, 1 / 0.6666666666666666, 0.625 * 2, 1};
  const double newCapital = 50000 + y.next();
  std::string newestCapital;
  for (int r = 1; r <= 5; ++r) {
    const double v = 100000 + y.next();
    const double left = (r == 1 ? v - capitalClaim : v) * factors[r - 1] + (r == 5 ? newCapital : 0);
    const std::string name = "capital_amount" + std::to_string(r);
    y.field(name, y.written(v));
    y.sent.push_back({"LOSS", name, "LOSS", 0, "", name + "_1", shownMoney(left)});
    newestCapital = shownMoney(left);
  }
  // LOSS's entered total stands in for the rows: what the claim leaves of
  // it, with last year's new loss, is this year's total.
  const double capitalTotal = 200000 + y.next();
  y.field("unused_capital_total", y.written(capitalTotal));
  y.sent.push_back({"LOSS", "unused_capital_total", "LOSS", 0, "", "unused_capital_total",
                    shownMoney(capitalTotal - capitalClaim + newCapital)});
  // Limited partnership losses stay in their two rows.
  const double lpClaim = y.next();
  y.field("limit_thisyear", y.written(lpClaim));
  for (const char* row : {"limit_amount8687", "limit_amount1"}) {
    const double whole = 100000 + y.next(), less1 = y.next(), less2 = y.next();
    for (const auto& [suffix, v] : {std::pair{"", whole}, std::pair{"_1", less1}, std::pair{"_2", less2}})
      y.field(row + std::string(suffix), y.written(v));
    const double balance = whole - less1 - less2 - (std::string(row) == "limit_amount8687" ? lpClaim : 0);
    for (const char* suffix : {"", "_1", "_2"})
      y.sent.push_back({"LOSS", row + std::string(suffix), "LOSS", 0, "", row, shownMoney(balance)});
  }

  // Last year's new losses are this year's newest rows.
  y.open("T1A");
  const std::map<std::string, std::string> newestRow = {{"sectionV_result", "restrictFarm_amount10"},
                                                        {"sectionII_result", "farm_amount10"},
                                                        {"sectionI_result", "nonCapital_amount10"},
                                                        {"sectionIV_result", "personal_amount7"}};
  for (const auto& [section, row] : newestRow) y.amount({"T1A", section, "LOSS", 0, "", row, ""}, y.next());
  y.field("sectionIII_result", y.written(newCapital));
  y.sent.push_back({"T1A", "sectionIII_result", "LOSS", 0, "", "capital_amount5_1", newestCapital});

  y.open("CARRY");
  static const std::pair<const char*, const char*> kCarry[] = {
      {"RRSP3", "RRSP1"}, {"moving3", "moving1"}, {"GST3", "GST1"}, {"federalTuition3", "federalTuition1"},
      {"provincialTuition3", "provincialTuition1"}, {"CNIL2", "CNIL1"}, {"CNIL4", "CNIL3"}, {"AMT3", "AMT1"}};
  for (const auto& [last, now] : kCarry) y.amount({"CARRY", last, "CARRY", 0, "", now, ""}, y.next());
  y.field("IR", y.written(62.5));
  y.sent.push_back({"CARRY", "IR", "CARRY", 0, "", "IR", "62.5"});
  // Balances this year's return does not take from last year's are named.
  for (const char* f : {"HBPBalance", "HBPRepayable", "LLPBalance", "LLPRepayable"}) {
    y.field(f, y.written(y.next()));
    y.sent.push_back({"CARRY", f, "", 0, "", "", ""});
  }
  y.open("T657");
  for (const char* f : {"line15", "line21", "line22_1", "line22", "line24", "line25", "line29", "chart2_line_a",
                        "chart2_line_j"}) {
    y.field(f, y.written(y.next()));
    y.sent.push_back({"T657", f, "", 0, "", "", ""});
  }

  // Donations: rows 2 to 5 move to rows 1 to 4, last year's own to row 5 with
  // the cultural and ecological gifts the carry-forward holds beside them.
  y.open("DONATION");
  for (const char* column : {"", "_1"}) {
    double all = 0;
    for (int k = 2; k <= 5; ++k) {
      const std::string f = "chart03_amount" + std::to_string(k) + column;
      all += y.amount({"DONATION", f, "DONATION", 0, "", "chart03_amount" + std::to_string(k - 1) + column, ""}, y.next());
    }
    const double own = y.next();
    const double gifts = *column ? 0 : y.next();
    y.field(std::string("chart01_total") + column, y.written(own));
    y.sent.push_back({"DONATION", std::string("chart01_total") + column, "DONATION", 0, "",
                      std::string("chart03_amount5") + column, shownMoney(own + gifts)});
    all += own + gifts;
    if (*column) {
      // The U.S. carry-forward is two amounts.
      const double part = y.next();
      y.field("US_donation_carry", y.written(part));
      y.field("chart04_carry_1", y.written(all - part));
    } else {
      y.field("chart02_total", y.written(gifts));
      y.sent.push_back({"DONATION", "chart02_total", "DONATION", 0, "", "chart03_amount5", shownMoney(own + gifts)});
      y.field("chart04_carry", y.written(all));
    }
  }

  // Each reserve kept last year is this year's reserve from last year.
  y.open("T2017");
  static const std::pair<const char*, const char*> kReserves[] = {{"line66840", "line66815"},
                                                                  {"line66844", "line66843"},
                                                                  {"line66850", "line66883"},
                                                                  {"line66920", "line66910"},
                                                                  {"line66990", "line66960"}};
  for (const auto& [last, now] : kReserves) y.amount({"T2017", last, "T2017", 0, "", now, ""}, y.next());
  const double v66848 = y.next();
  y.field("line66848", y.written(v66848));
  // A text field, which takes last year's amount as the program writes it.
  y.sent.push_back({"T2017", "line66848", "T2017", 0, "", "lastYear_line66848", shownMoney(v66848), shownMoney(v66848)});
}

// A text field takes the amount's text as the program writes it.
void writeTexts(LastYear& y, const std::string& caption, const std::string& form, std::size_t copy,
                const std::string& child, const std::vector<std::string>& fields) {
  for (const std::string& f : fields) {
    const double v = y.next();
    y.field(f, y.written(v));
    y.sent.push_back({caption, f, form, copy, child, f, shownMoney(v), y.written(v)});
  }
}

void writeIdentification(LastYear& y) {
  y.open("ID");
  writeTexts(y, "ID", "ID", 0, "",
             {"first_name", "last_name", "street", "PO_box", "city", "prov", "postal_code", "SIN", "DOB_year",
              "DOB_month", "DOB_day", "language_english", "language_french", "email_address", "dec31_province",
              "curr_province", "married", "common_law", "widowed", "divorced", "separated", "single", "spouse_SIN",
              "spouse_first_name", "spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day"});
  y.open("S5A");
  writeTexts(y, "S5A (1)", "S5A", 0, "",
             {"chart2_last_name", "chart2_first_name", "chart2_address1", "chart2_address2", "chart2_relationship",
              "chart2_infirmity_yes", "chart2_year", "chart2_month", "chart2_day"});
  y.close();
}

// Every statement of last year, one copy each, every field its template
// takes an amount of its own but the fiscal period, which is last year's
// (another year's period would stop the carry); each this year's statement
// is counted from the last copy of its form.
void writeStatements(LastYear& y) {
  static const std::map<std::string, std::string> kIncomeLine = {
      {"part1", "X"}, {"part2", ""}, {"line_in_T1", "13900"}};
  std::map<std::string, std::size_t> later;  // copies of this year's form still to come
  for (const CarriedStatement& s : carriedStatements()) ++later[s.thisYear];
  const std::pair<int, const char*> children[] = {{2, "T1175"}, {3, "MOTOR"}};
  for (const CarriedStatement& s : carriedStatements()) {
    const std::size_t copy = --later[s.thisYear];
    const std::string caption = copyCaption(s.lastYear, 1);
    std::map<std::string, std::string> period;
    for (const EPSPeriodForm& p : statementPeriods())
      if (p.sheetName == s.thisYear)
        period = {{p.year1, "2018"}, {p.month1, "1"}, {p.day1, "1"}, {p.year2, "2018"}, {p.month2, "12"}, {p.day2, "31"}};
    // The boxes that keep a child copy are ticked, so that the children come too.
    std::map<std::string, bool> triggers;
    if (const FormBase* type = engine().current().form(s.thisYear))
      for (const FormBase::ChildSlot& c : type->childSlots) triggers[c.trigger] = true;
    auto records = [&](const std::vector<CarryRecord>& rs, const std::string& where, const std::string& child) {
      for (const CarryRecord& r : rs) {
        if (r.kind == 3) continue;  // a constant of this year's own
        const std::string into = r.kind == 2 ? r.third : r.first;
        if (child.empty() && r.kind != 4 && triggers.count(into)) {
          y.field(r.first, "X");
          y.sent.push_back({where, r.first, s.thisYear, copy, child, into, "X", "X"});
          continue;
        }
        // Which line a business statement's income reaches: part 3A, on
        // line 13900 (the line a copy does not start with); 3B is the other
        // choice of the same box and stays empty.
        if (const auto line = kIncomeLine.find(into); line != kIncomeLine.end() && child.empty()) {
          y.field(r.first, line->second);
          y.sent.push_back({where, r.first, s.thisYear, copy, child, into, line->second, line->second});
          continue;
        }
        if (const auto p = period.find(r.first); p != period.end() && child.empty()) {
          y.field(r.first, p->second);
          continue;
        }
        if (r.kind == 4) {
          double sum = 0;
          std::size_t from = 0;
          std::vector<std::string> parts;
          for (std::size_t at; (at = r.third.find('+', from)) != std::string::npos; from = at + 1)
            parts.push_back(r.third.substr(from, at - from));
          parts.push_back(r.third.substr(from));
          const std::size_t first = y.sent.size();
          for (const std::string& part : parts) {
            const double v = y.next();
            y.field(part, y.written(v));
            sum += v;
            y.sent.push_back({where, part, s.thisYear, copy, child, r.first, ""});
          }
          for (std::size_t i = first; i < y.sent.size(); ++i) y.sent[i].shown = shownMoney(sum);
          continue;
        }
        const double v = y.next();
        y.field(r.first, y.written(v));
        if (r.kind == 1) {
          const std::string plus1 = std::to_string(static_cast<long long>(v) + 1);
          y.sent.push_back({where, r.first, s.thisYear, copy, child, into, plus1, plus1});
        } else {
          y.sent.push_back({where, r.first, s.thisYear, copy, child, into, shownMoney(v), y.written(v)});
        }
      }
    };
    y.open(s.lastYear);
    records(readCarryTemplate(s.lastYear), caption, "");
    y.body() += "<form name=\"child\">";
    // Last year's reconciliation of a fiscal period, which is named.
    const FormBase* type = engine().current().form(s.thisYear);
    const FormBase::ChildSlot* first = type ? type->childSlot(1) : nullptr;
    if (first && first->trigger && std::string(first->trigger) == "reconciliation") {
      y.body() += "<formData index=\"1\">";
      y.field("business_lineD", y.written(y.next()));
      y.sent.push_back({caption + " T1139", "business_lineD", "", 0, "", "", ""});
      y.body() += "</formData>";
    }
    for (const auto& [slot, child] : children) {
      y.body() += "<formData index=\"" + std::to_string(slot) + "\">";
      records(readCarryTemplate(child), caption + " " + child, child);
      y.body() += "</formData>";
    }
    y.body() += "</form>";
  }
}

// Every note of the run: those of the message, or of the file it names.
std::string allNotes(const std::string& message) {
  const std::string marker = "every note is in the file ";
  const std::size_t at = message.find(marker);
  if (at == std::string::npos) return message;
  std::string path = message.substr(at + marker.size());
  if (!path.empty() && path.back() == '.') path.pop_back();
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// This year's field a value belongs in, none when the form or copy is not there.
const FieldData* target(const Sent& s) {
  FormBase* type = engine().current().form(s.form);
  if (!type || type->formDatas.size() <= s.copy) return nullptr;
  FormData* c = type->formDatas[type->formDatas.size() - 1 - s.copy];
  if (!s.child.empty()) {
    // The place of each child copy in its statement.
    const std::size_t slot = s.child == "T1175" ? 2 : 3;
    c = c->childForms.size() >= slot ? c->childForms[slot - 1] : nullptr;
  }
  return c ? c->field(s.into) : nullptr;
}

// Every value shown of both returns, each child copy under the statement
// and place it is attached to, and the number of copies of each form: what
// a return is, whatever the order a form's child copies are listed in. A
// form not in use holds nothing of the return (its figures are worked out
// only as a change reaches them, and no file keeps them): only its copies
// are counted.
std::string byStatement() {
  std::string out;
  auto add = [&](const std::string& key, const FormData& c) {
    for (const FieldData* f : c.fields())
      if (!dispValueOf(f).empty()) out += key + nameOf(f) + "=" + dispValueOf(f) + "\n";
  };
  for (int r = 0; r < 2; ++r)
    for (FormBase* type : engine().taxpayer(r).allForms.values()) {
      out += std::to_string(r) + type->formName + " x" + std::to_string(type->formDatas.size()) + "\n";
      const formlist* list = engine().taxpayer(r).formList.get();
      const int item = list ? list->indexOf(type->formName) : -1;
      if (item >= 0 && !list->getFormUsed(item)) continue;
      for (std::size_t i = 0; i < type->formDatas.size(); ++i) {
        const FormData& c = *type->formDatas[i];
        if (const auto* child = dynamic_cast<const FormDataChild*>(&c); child && child->parentForm) continue;
        const std::string key = std::to_string(r) + type->formName + "/" + std::to_string(i) + "/";
        add(key, c);
        for (std::size_t slot = 0; slot < c.childForms.size(); ++slot)
          if (const FormData* child = c.childForms[slot])
            add(key + std::to_string(slot + 1) + child->formName() + "/", *child);
      }
    }
  return out;
}

class EveryField : public CarryTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
    CarryTest::SetUp();
  }
  void TearDown() override {
    CarryTest::TearDown();
    std::setlocale(LC_ALL, saved_.c_str());
  }

 private:
  std::string saved_;
};

TEST_P(EveryField, EachValueOfLastYearIsCarriedOrNamed) {
  const bool french = std::string(GetParam()) != "C";
  LastYear y(french);
  writeIdentification(y);
  writeBalances(y);
  writeStatements(y);
  const std::string path = file("every.X18", y.text());
  ASSERT_GT(y.sent.size(), 300u);

  std::map<std::string, std::size_t> copies;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("carry " + std::to_string(run));
    platform.clear();
    {
      // More notes than the message shows: the file they go into is the test's.
      const DataFolderIn folder(dir_);
      carry(path);
    }
    const std::string notes = allNotes(closingNote());
    ASSERT_FALSE(names(notes, "may not hold the return of")) << "the dates are last year's";
    std::size_t arrived = 0, childArrived = 0;
    for (const Sent& s : y.sent) {
      const bool named = names(notes, "Field " + s.field + " of last year's form " + s.caption + ":") ||
                         names(notes, "Last year's form " + s.caption + " was not carried forward");
      const FieldData* f = s.form.empty() ? nullptr : target(s);
      const bool numeric = f && (f->fieldType == kMoney || f->fieldType == kNumber || f->fieldType == kPercent);
      const std::string& expected = numeric || s.raw.empty() ? s.shown : s.raw;
      const bool there = f && f->dispValue() == shownAs(*f, expected);
      arrived += there;
      childArrived += there && !s.child.empty();
      EXPECT_TRUE(there || named) << "field " << s.field << " of last year's form " << s.caption << " ("
                                  << expected << ") is neither in " << s.form << " " << s.child << " " << s.into
                                  << (f ? " (which shows \"" + f->dispValue().str() + "\")" : std::string(" (no field)"));
    }
    // Most values arrive: the amounts all do, only texts a field refuses are named.
    EXPECT_GT(arrived, y.sent.size() / 2);
    EXPECT_GT(childArrived, 20u) << "the children of the statements come with them";
    for (const CarriedStatement& s : carriedStatements()) {
      if (run == 1) copies[s.thisYear] = copyCount(s.thisYear);
      EXPECT_EQ(copyCount(s.thisYear), copies[s.thisYear]) << s.thisYear << ": a second carry adds no copy";
    }
    EXPECT_EQ(copyCount("S5A"), 1u);
  }
}

// What a carry enters is what the writer keeps: the carried return is saved
// and opened again without a word, and holds the same values, each child
// copy under its statement. The program's data folder, where the notes and
// the record of saves go, is the test's own.
TEST_P(EveryField, ACarriedReturnIsSavedAndReopenedAsItWas) {
  LastYear y(std::string(GetParam()) != "C");
  writeIdentification(y);
  writeBalances(y);
  writeStatements(y);
  const DataFolderIn folder(dir_);
  carry(file("every.X18", y.text()));
  platform.clear();
  const std::string carried = byStatement();
  ASSERT_NE(carried.find("LOSS/0/nonCapital_amount"), std::string::npos) << "the balances were carried";
  ASSERT_NE(carried.find("MOTOR/"), std::string::npos) << "the statements' children were carried";
  const std::string saved = (dir_ / "carried.X19").string();
  ASSERT_TRUE(writeXML(saved)) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(saved)) << platform.alertsSaid();
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  EXPECT_EQ(byStatement(), carried);
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryField, ::testing::Values("C", "fr_CA.UTF-8"));

}  // namespace
}  // namespace ledger::testing
