/*
 * Turns a scan of a loaded print page into the list of changes that fill it with the return's
 * values. fillPage drives the work: for each frame it draws the line-number labels, gets the scale
 * and field height, fills selects and inputs, decides which rows drop out, resizes rows and
 * encodes barcodes. It then writes the header and footer blocks and puts one watermark on all
 * frames. Edits refer to the page by index into the scanned lists, so those indexes must stay
 * those of the scan even where an item is skipped. Barcode texts come from the shared barcodes()
 * store, which has to be built before a page is filled.
 */
#include "print/core/PageFill.h"

#include "base/HtmlText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "base/Utf8Text.h"
#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "print/core/PrintLists.h"
#include "print/core/PrintNames.h"
#include "print/core/PrintText.h"
#include "print/pdf417/PDF417.h"

namespace ledger {

namespace {

// Reads the number at the start and stops at the first other character: "100px" gives 100, "12.8"
// gives 12, and text without a leading number gives 0.
int leadingInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// Works byte by byte and keeps the length, which replaceAllNoCase relies on. The cast to unsigned
// char is needed because tolower is undefined for negative values.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}


// UTF-8 code points of a text.
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length of the sequence. A byte that cannot start one counts as a
    // character by itself, so the loop always moves on.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    // A sequence cut off by the end of the text is decoded from the bytes there are; i then passes
    // the end and the outer loop stops.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

std::string utf8(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t c : cps) appendUtf8(out, c);
  return out;
}

bool isBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

// Searches the lower-cased copy but cuts from the original, so text outside the matches keeps its
// case. The text to find must not be empty, or the search would never advance.
std::string replaceAllNoCase(const std::string& s, const std::string& what, const std::string& by) {
  const std::string ls = lower(s), lw = lower(what);
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = ls.find(lw, start);
    if (at == std::string::npos) return out + s.substr(start);
    out += s.substr(start, at - start) + by;
    start = at + what.size();
  }
}

// Gives null when the return has no such form, so the result has to be checked before use.
const FormData* copyOf(const std::string& form) {
  const FormBase* type = engine().current().form(form);
  return type ? type->copy(0) : nullptr;
}

}  // namespace

// The size is converted from px to pt, then each character counts as a fixed share of it, plus
// room at the sides. Ten characters at 16 px: s is 12, so 10 * 12 * 0.6 + 12 * 3.5 gives 114, or
// 10 * 12 * 0.5 + 12 * 1.5 = 78 in Arial Narrow.
int inputWidth(int n, double fontSizePx, const std::string& family) {
  const double s = fontSizePx * 3 / 4;
  double w;
  if (family.find("Arial Narrow") != std::string::npos)
    w = n * s * 0.5 + (n == 1 ? 10 : s * 1.5);
  else
    w = n * s * 0.6 + (n == 1 ? s * 3 : s * 3.5);
  return static_cast<int>(w);
}

std::string boxStyle(const std::string& style, const std::string& fieldHeight,
                     const std::string& computedWidth, int D, int& width) {
  const std::string full = style +
                           ";border-left:thin solid black; border-right:thin solid black; "
                           "border-top:thin solid black; border-bottom:thin solid black;" +
                           "height:" + fieldHeight + ";";
  std::string out;
  bool widthSet = false;
  width = 0;
  for (const std::string& decl : printtext::split(full, ";")) {
    // Spaces are taken out only for the test, so " width: 114px" is recognised. The match must be
    // at the start, which keeps "max-width:" and "border-width:" from being taken for the width.
    std::string compact;
    for (char c : decl)
      if (c != ' ') compact += c;
    if (lower(compact).rfind("width:", 0) == 0) {
      // D is taken off the declared width: "width:114px" with D = 4 gives 110. The caller gets the
      // same number through the reference parameter.
      width = leadingInt(compact.substr(6)) - D;
      out += "width:" + std::to_string(width) + ";";
      widthSet = true;
    } else {
      out += ";" + decl;
    }
    if (!widthSet) {
      width = leadingInt(computedWidth) - D;
      out += ";width:" + std::to_string(width);
    }
  }
  return out;
}

// Two texts are kept apart: what is shown, trimmed of blanks, and the key, which also loses its
// signs. The cell "10100+" shows six characters, has the key "10100" and gets the id "lbl10100".
std::optional<LabelEdit> labelBox(const ScanCell& cell) {
  if (cell.background != "rgb(0, 0, 0)" && cell.background != "rgb(51, 51, 51)") return {};
  std::vector<char32_t> shown = codePoints(replaceAllNoCase(cell.text, "&nbsp;", " "));
  while (!shown.empty() && isBlank(shown.front())) shown.erase(shown.begin());
  while (!shown.empty() && isBlank(shown.back())) shown.pop_back();
  std::vector<char32_t> key;
  for (char32_t c : shown)
    if (c != '+' && c != '-' && c != '=') key.push_back(c);
  // The typographic minus sign is removed only at the end of the key, unlike the plain signs
  // above, which go wherever they stand.
  if (!key.empty() && key.back() == 0x2212) key.pop_back();
  if (key.size() < 3 || key.size() > 5) return {};
  const std::string k = utf8(key), text = utf8(shown);
  // The box is sized by the shown text, signs included: "10100" gets 32 px, while "10100+" gets 38
  // although its key is no longer.
  const int w = shown.size() == 6 ? 38 : shown.size() == 5 ? 32 : 28;
  LabelEdit e;
  e.id = "lbl" + k;
  // A five-digit number in bold 12 px Arial is a little wider than its 32 px
  // box: the label's text is shrunk to fit, so no digit of the line number
  // is cut off on the printed return. The fit is measured once the page's
  // labels are all drawn, in one layout rather than one a label.
  const std::string W = std::to_string(w);
  // The text is centred at half the width, and fitWidth leaves 3 px spare, so a 32 px box has its
  // text at 16 and fits it to 29. The try block keeps one failed drawing from raising an error in
  // the page.
  e.script = "try { var paper = Raphael(\"lbl" + k + "\", " + W + ",16);var rect1 = paper.rect(0,0," + W +
             ",16).attr({fill: \"black\"});var label = paper.text(" + std::to_string(w / 2) + ",8,\"" +
             text +
             "\").attr({fill: \"white\", \"font-size\": 12, \"font-family\": \"Arial, sans-serif\", "
             "\"font-weight\": \"bold\"}).fitWidth(" + std::to_string(w - 3) + ", 12);}catch (e) {}";
  return e;
}

// Matches the beginning of the class name, so further classes may follow. The field height is
// always set, also for a frame with no known class, whose scale is 1.
double frameScale(const std::string& cls, std::string& fieldHeight) {
  fieldHeight = "10pt";
  if (cls.rfind("small", 0) == 0) return 0.8;
  if (cls.rfind("medium", 0) == 0) return 0.6;
  if (cls.rfind("large", 0) == 0) {
    fieldHeight = "9pt";
    return 0.4;
  }
  return 1;
}

RowEdit scaleRow(const ScanRow& row, double scale) {
  RowEdit e;
  // The new height is cut to a whole number: "20" at scale 0.8 becomes "16". It is set before the
  // element check, so a row without an element still gets it.
  if (row.height) e.height = std::to_string(static_cast<int>(leadingInt(*row.height) * scale));
  if (!row.hasElement) {
    logLine("Form file HTML error.");
    return e;
  }
  if (!row.firstStyle) return e;
  std::string out;
  for (const std::string& decl : printtext::split(*row.firstStyle, ";")) {
    if (lower(decl.substr(0, 7)) == "height:") {
      // Style sizes are written with "." whatever the desktop's locale.
      const double x = leadingNumber(decl.substr(7));
      // The size is turned from pt into px, scaled, cut to whole pixels and turned back. A value
      // of 15 at scale 0.8 goes 20, 16 and then 12.00.
      const double v = static_cast<int>(x / 0.75 * scale) * 0.75;
      out += format(";height:%.2f", v);
    } else {
      out += ";" + decl;
    }
  }
  e.style = out;
  return e;
}

std::string headerText() {
  return htmlText(getFieldValue("first_name", "ID").text()) + " " +
         htmlText(getFieldValue("last_name", "ID").text()) + Space(40) +
         htmlText(getFieldValue("SIN", "ID").text());
}

std::optional<BlockEdit> blockText(const std::string& form, int j, int L, const std::string& rawId) {
  const std::string id = lower(rawId);
  const FormBase* type = engine().current().form(form);
  const std::string N =
      getFormNumber(form, type ? type->formNumber : std::string(), j + 1, engine().currProvince);
  // Pads the form number to 25 places so that what follows starts in the same column. Characters
  // are counted rather than bytes, because an accented letter takes two bytes in UTF-8.
  const std::string pad = Space(25 - static_cast<int>(codePoints(N).size()));
  const std::string RC = RCCode();
  const std::string privacy = "See the privacy notice on your return.";
  const std::string act = "<i>Privacy Act</i>, personal information bank number CRA PPU 005";
  // Every frame of a generated page is a page of the form (none is a cover
  // sheet), so each one, a farming statement's first and last included,
  // carries the filer's name and SIN, its page number and the privacy notice.
  BlockEdit e;
  e.block = j;
  // The header returns before leftAligned is set, so the block keeps its own alignment.
  if (id == "header") {
    e.html = headerText();
    return e;
  }
  // Blocks are counted from 0 and two make a page, so the footers at j = 1 and j = 3 belong to
  // pages 1 and 2. With L = 8 the second reads "Page 2/4".
  const int p = (j + 1) / 2;
  const int q = L / 2;
  const std::string page = "Page " + std::to_string(p) + "/" + std::to_string(q);
  const std::string lead = Space(30) + N + pad;
  e.leftAligned = true;
  if (id == "footer") e.html = lead + Space(96) + page + Space(103) + RC + Space(5);
  else if (id == "footer0") e.html = lead + Space(206);
  else if (id == "footer1") e.html = lead + Space(96) + page + Space(32) + privacy + Space(10) + RC + Space(5);
  else if (id == "footer01") e.html = lead + Space(208) + "<br>" + Space(30) + "RC-19-157";
  else if (id == "footer001") e.html = lead + Space(188) + RC;
  else if (id == "footer02") e.html = Space(187) + privacy + Space(20);
  else if (id == "footer2") e.html = lead + Space(81) + page + Space(28) + privacy + Space(10) + RC + Space(1);
  else if (id == "footer3") e.html = lead + Space(81) + page + Space(28) + act + Space(10) + RC + Space(1);
  else if (id == "footer03") e.html = lead + Space(128) + act + Space(10) + RC;
  else return {};
  return e;
}

// The first filled field decides, from the most particular state to the plainest: sent again after
// amendment, amended, then sent. T1135 and T1135A look at their own three fields, while other
// forms use those of the return.
std::string watermarkText(const std::string& form) {
  const bool t1135 = form == "T1135" || form == "T1135A";
  const std::string resent = getFieldValue(t1135 ? "T1135ReNetfiled" : "returnReNetfiled", "ID").text();
  if (!resent.empty())
    return "DUPLICATE OF AMENDED RETURN<br>SENT on " + htmlText(resent) + " - DO NOT<br>SEND BY MAIL";
  const std::string amended = getFieldValue(t1135 ? "T1135Amended" : "returnAmended", "ID").text();
  if (!amended.empty()) return "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;AMENDED on " + htmlText(amended);
  if (!getFieldValue(t1135 ? "T1135Netfiled" : "returnNetfiled", "ID").text().empty())
    return "DUPLICATE - DO NOT SEND BY MAIL";
  return {};
}

namespace {

void fillElements(const std::vector<ScanElement>& elements, bool select, const FormData& source,
                  const std::string& fieldHeight, std::vector<ElementEdit>& out) {
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const ScanElement& el = elements[k];
    if (el.name.empty()) continue;
    const FieldData* f = source.field(el.name);
    if (!f) {
      // A page that names a field its copy lacks is the program's fault, not
      // one the filer can mend: the box stays empty and the log says which.
      logLine("Can't find field: " + el.name);
      continue;
    }
    ElementEdit e;
    // The index counts skipped elements too, as the page script looks the element up by its place
    // in the scanned list.
    e.index = static_cast<int>(k);
    std::string style = el.style.value_or("");
    if (!select) {
      // The input widths step comes first: every named input has a width.
      style += "; width:" +
               std::to_string(inputWidth(leadingInt(el.size.value_or("0")),
                                         leadingNumber(el.fontSize), el.fontFamily)) +
               "px";
    }
    int w = 0;
    // Has to come before the value is chosen, because the resulting width w decides how a province
    // is written.
    e.style = boxStyle(style, fieldHeight, el.width, select ? 24 : 4, w);
    const std::string& disp = dispValueOf(f);
    if (select) {
      std::string v;
      // The width is compared after the 24 taken off for a select: a 180 px box leaves 156 and
      // gets the text from getProvinceLocal, a 170 px box leaves 146 and shows the stored value.
      if (lower(el.name).find("province") != std::string::npos && w > 150)
        v = getProvinceLocal(disp);
      else
        v = disp == "true" ? "Y" : disp == "false" ? "N" : disp;
      e.html = v == "X" ? "\u2713" : htmlText(v);
    } else if (isTickBoxField(*f)) {
      // A tick box prints as ticked or empty: what it holds inside (a claim
      // box keeps its line number) is not for the paper, nor is a box the
      // copy leaves out of its print (a claim that gives no amount).
      e.html = disp.empty() || !source.printsField(*f) ? "" : "X";
    } else if (fieldSubTypeOf(f) == kPostalCode) {
      // A code of six characters is split in the middle, "A1A1A1" to "A1A 1A1". At another length
      // the box is left empty.
      e.html = disp.size() == 6 ? htmlText(disp.substr(0, 3) + " " + disp.substr(3)) : "";
    } else if (parentOf(f) && parentOf(f)->formName() == "T1") {
      e.html = replaceDecimal(htmlText(disp));
    } else {
      e.html = htmlText(disp);
    }
    out.push_back(std::move(e));
  }
}

void fillBarcodes(const std::vector<std::string>& parents, std::vector<BarcodeEdit>& out) {
  const Barcodes& b = barcodes();
  for (std::size_t j = 0; j < parents.size(); ++j) {
    const std::string& id = parents[j];
    if (id.rfind("PDF417", 0) != 0 || id.size() < 8) continue;
    // The last two characters of the id are the group, 0 to 2, and the symbol in it, 0 or 1.
    // "PDF41721" gives g = 2 and i = 1, thus slot 5; the length test above makes sure both digits
    // follow the prefix.
    const int g = id[id.size() - 2] - '0', i = id[id.size() - 1] - '0';
    if (g < 0 || g > 2 || (i != 0 && i != 1)) continue;
    const std::size_t slot = static_cast<std::size_t>(g * 2 + i);
    BarcodeEdit e;
    e.svg = static_cast<int>(j);
    if (!b.text[slot].empty()) {
      PDF417 enc;
      enc.canvasName = id;
      enc.m_code = b.text[slot];
      // A text split over two symbols is written as Macro PDF417: the shared file id lets a reader
      // join the segments, i gives their order, and the second is marked as the last.
      if (b.split[slot]) {
        enc.m_PDFMacroFileId = {104};
        enc.m_PDFMacroSegment = i;
        enc.m_PDFMacroSegmentCount = -1;
        enc.m_PDFMacroLastSegment = i == 1;
      } else {
        enc.m_PDFMacroFileId.clear();
        enc.m_PDFMacroSegment = -1;
        enc.m_PDFMacroSegmentCount = 0;
        enc.m_PDFMacroLastSegment = false;
      }
      const PDF417Result r = enc.UserControl_Paint();
      if (!r.ok) MsgBox(r.message);
      e.drawing = enc.svgString();
    } else if (slot == 0) {
      e.note = b.withheld;
    }
    out.push_back(std::move(e));
  }
}

}  // namespace

std::vector<bool> droppedRows(const ScanFrame& frame, const FormData& source) {
  const std::vector<ScanRow>& rows = frame.rows;
  std::vector<bool> drop(rows.size(), false);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A row naming no fields is never dropped here. Otherwise one field that prints, or that the
    // copy does not know, is enough to keep the row.
    bool out = !rows[r].names.empty();
    for (const std::string& name : rows[r].names) {
      const FieldData* f = source.field(name);
      out = out && f && !source.printsField(*f);
    }
    drop[r] = out;
  }
  const auto rank = [](const std::string& kind) { return kind == "section" ? 0 : 1; };
  // Needs the finished first pass, as headings are judged by the rows below them. For a section, a
  // subhead, a dropped row, a second subhead and a kept row, only the first subhead goes: the
  // section reaches past both subheads and finds the kept row.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].kind.empty()) continue;
    bool lines = false, kept = false;
    for (std::size_t k = r + 1; k < rows.size(); ++k) {
      if (!rows[k].kind.empty()) {
        if (rank(rows[k].kind) <= rank(rows[r].kind)) break;
        continue;
      }
      lines = true;
      kept = kept || !drop[k];
    }
    // Replaces what the first pass said about the heading itself. A heading with no rows under it
    // stays.
    drop[r] = lines && !kept;
  }
  return drop;
}

PageFill fillPage(const PageScan& scan, const FormData& copy, const std::string& form, const PagePart& part) {
  PageFill fill;
  const FormData* id = copyOf("ID");
  for (std::size_t i = 0; i < scan.frames.size(); ++i) {
    const ScanFrame& fr = scan.frames[i];
    FrameFill ff;
    std::map<std::string, int> drawn;  // label ids so far, with how often
    for (std::size_t c = 0; c < fr.cells.size(); ++c)
      if (auto l = labelBox(fr.cells[c])) {
        l->cell = static_cast<int>(c);
        // A number standing twice on a page (a line's wording and its
        // amount on rows of their own) gets a box in each: the drawing
        // finds its cell by id, so a repeated one is told apart.
        if (const int seen = drawn[l->id]++; seen > 0) {
          const std::string repeatedId = l->id + "-" + std::to_string(seen + 1);
          l->script = replaceAllNoCase(l->script, "\"" + l->id + "\"", "\"" + repeatedId + "\"");
          l->id = repeatedId;
        }
        ff.labels.push_back(std::move(*l));
      }
    std::string fieldHeight;
    // Must run before fillElements, which uses the field height set here.
    const double scale = frameScale(fr.className, fieldHeight);
    // The frame's place in the whole print page counts, not its place in this scan: a part
    // starting at frame 2 takes nothing from form ID. Without an ID copy, the given copy serves
    // these frames too.
    const FormData& source = form == "T1" && part.firstFrame + static_cast<int>(i) < 2 && id ? *id : copy;
    fillElements(fr.selects, true, source, fieldHeight, ff.selects);
    fillElements(fr.inputs, false, source, fieldHeight, ff.inputs);
    const std::vector<bool> drop = droppedRows(fr, source);
    for (std::size_t r = 0; r < fr.rows.size(); ++r) {
      RowEdit e = scaleRow(fr.rows[r], scale);
      e.row = static_cast<int>(r);
      e.drop = drop[r];
      if (e.height || e.style || e.drop) ff.rows.push_back(std::move(e));
    }
    fillBarcodes(fr.svgParents, ff.barcodes);
    fill.frames.push_back(std::move(ff));
  }
  const int n = static_cast<int>(scan.blockIds.size());
  // The total is that of the whole print page, so a part worked on alone still prints the right
  // page count.
  const int L = part.blocks < 0 ? n : part.blocks;
  for (int j = 0; j < n; ++j)
    if (auto b = blockText(form, part.firstBlock + j, L, scan.blockIds[static_cast<std::size_t>(j)])) {
      // blockText was given the position in the whole page for its page number; the edit needs the
      // position in this scan.
      b->block = j;
      fill.blocks.push_back(std::move(*b));
    }
  const std::string mark = watermarkText(form);
  for (FrameFill& ff : fill.frames) ff.watermark = mark;
  return fill;
}

}  // namespace ledger
