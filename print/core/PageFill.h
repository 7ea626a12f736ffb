#pragma once
// Filling a loaded print page. The page script reports what the page holds
// (a PageScan: per frame its label cells, value elements, rows and barcode
// placeholders, and the outer document's header and footer blocks); the
// program works out every change from the return (a PageFill) and the page
// script applies it. Everything that depends on the return or on the rules
// of the printed forms is worked out here, without a web engine.

#include <optional>
#include <string>
#include <vector>

namespace ledger {

class FormData;

struct ScanCell {
  std::string background;  // computed background colour, "rgb(0, 0, 0)"
  std::string text;        // innerText
};
struct ScanElement {       // a named select or input
  std::string name;
  std::optional<std::string> style;  // the "style" attribute, when it has one
  std::optional<std::string> size;   // inputs: the "size" attribute
  std::string fontSize;              // computed, "16px"
  std::string fontFamily;            // computed
  std::string width;                 // computed, "100px"
};
struct ScanRow {
  std::optional<std::string> height;      // the "height" attribute
  bool hasElement = true;                 // the row has an element child
  std::optional<std::string> firstStyle;  // that element's "style" attribute
  std::vector<std::string> names{};       // the fields the row's named elements show
  std::string kind{};                     // "section" or "subhead" for a heading row, else ""
};
struct ScanFrame {
  std::string className;
  std::vector<ScanCell> cells;  // every td, in document order
  std::vector<ScanElement> selects, inputs;  // named ones only, in document order
  std::vector<ScanRow> rows;    // every tr
  std::vector<std::string> svgParents;  // the id of each svg's parent element
};
struct PageScan {
  std::vector<ScanFrame> frames;
  std::vector<std::string> blockIds;  // every div of the outer document, in order
};

struct LabelEdit {
  int cell = 0;
  std::string id;      // "lbl10100"
  std::string script;  // the drawing script inserted after the cell
};
struct ElementEdit {
  int index = 0;          // among the frame's named selects (or inputs)
  std::string style;      // the box style
  std::string html;       // the value as it is written into the box
};
struct RowEdit {
  int row = 0;
  std::optional<std::string> height;  // new "height" attribute
  std::optional<std::string> style;   // new style of the first element
  bool drop = false;                  // the row stays out of the print
};
struct BarcodeEdit {
  int svg = 0;       // index among the frame's svg elements
  std::string drawing;  // the symbol's drawing; empty clears the placeholder
  std::string note;     // plain text written in the place instead: why the return has no barcode
};
struct FrameFill {
  std::vector<LabelEdit> labels;
  std::vector<ElementEdit> selects, inputs;
  std::vector<RowEdit> rows;
  std::vector<BarcodeEdit> barcodes;
  std::string watermark;  // "" for none
};
struct BlockEdit {
  int block = 0;
  std::string html;        // the new inner HTML of the block's first child
  bool leftAligned = false;  // a footer: the block's style becomes "text-align:left"
};
struct PageFill {
  std::vector<FrameFill> frames;
  std::vector<BlockEdit> blocks;
};

// Width of a named input from its character count and computed font, in
// px (the style the input gets: old style + "; width:" + width + "px").
int inputWidth(int size, double fontSizePx, const std::string& fontFamily);
// The box style of a value element, and the width it was given (D is 24
// for a select, 4 for an input).
std::string boxStyle(const std::string& style, const std::string& fieldHeight,
                     const std::string& computedWidth, int D, int& width);
// The drawing script of a black line-number cell, or nullopt when the cell
// is not one (its key must have 3 to 5 characters).
std::optional<LabelEdit> labelBox(const ScanCell& cell);
// Scale factor and field height of a frame by its class name.
double frameScale(const std::string& className, std::string& fieldHeight);
// A row's new height and first-cell style in a scaled frame.
RowEdit scaleRow(const ScanRow& row, double scale);

// The rows of a frame that the copy leaves out of its print: a row whose
// fields all stay out (`FormData::printsField`), and a heading all of
// whose rows, up to the next heading of its rank or above, stay out.
std::vector<bool> droppedRows(const ScanFrame& frame, const FormData& source);

// The header text: name, 40 spaces and SIN.
std::string headerText();
// The text a header or footer block receives (nullopt: left alone).
std::optional<BlockEdit> blockText(const std::string& form, int j, int L, const std::string& id);
// The watermark of a filed or amended return ("" when none).
std::string watermarkText(const std::string& form);

// Where a scanned page stands in its print page when the print page is
// worked on in parts: its first frame and first header or footer block, and
// the print page's block count (-1: the scan is the whole page).
struct PagePart {
  int firstFrame = 0;
  int firstBlock = 0;
  int blocks = -1;
};

// Everything the page needs for copy `copy` of form `form` (the page's
// form name: "T1" for the return, whose frames 0 and 1 show form ID).
PageFill fillPage(const PageScan& scan, const FormData& copy, const std::string& form,
                  const PagePart& part = {});

}  // namespace ledger
