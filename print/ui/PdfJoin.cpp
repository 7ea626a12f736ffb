/*
 * Joins PDFs held in memory into one qpdf document, which is then written to disk; exceptions come
 * back as false.
 */
#include "print/ui/PdfJoin.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace ledger {

PdfJoin::PdfJoin() : out_(std::make_unique<QPDF>()) { out_->emptyPDF(); }

// Defaulted here because the header only forward-declares QPDF, and unique_ptr needs the complete
// type to delete it.
PdfJoin::~PdfJoin() = default;

bool PdfJoin::append(std::string bytes) {
  // qpdf reads this memory in place, so the string lives on the heap: its address holds when
  // ownership moves to buffers_.
  auto buffer = std::make_unique<std::string>(std::move(bytes));
  auto source = std::make_unique<QPDF>();
  try {
    source->setSuppressWarnings(true);
    source->processMemoryFile("page", buffer->data(), buffer->size());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*source).getAllPages();
    QPDFPageDocumentHelper into(*out_);
    for (QPDFPageObjectHelper& page : pages) {
      // False adds at the end, keeping call order.
      into.addPage(page, false);
      ++pages_;
    }
  } catch (const std::exception&) {
    return false;
  }
  sources_.push_back(std::move(source));
  buffers_.push_back(std::move(buffer));
  return true;
}

bool PdfJoin::write(const std::string& path) {
  try {
    QPDFWriter w(*out_, path.c_str());
    w.write();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace ledger
