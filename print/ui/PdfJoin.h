#pragma once
// The document of a print run: the pages of each printed page file appended
// in order, written out as one PDF (qpdf).

#include <memory>
#include <string>
#include <vector>

class QPDF;

namespace ledger {

class PdfJoin {
 public:
  PdfJoin();
  ~PdfJoin();
  PdfJoin(const PdfJoin&) = delete;
  PdfJoin& operator=(const PdfJoin&) = delete;

  // Appends every page of the PDF document in `bytes`; false (and nothing
  // appended) when it is not a readable PDF.
  bool append(std::string bytes);
  int pageCount() const { return pages_; }
  // Writes the document; false when it cannot be written.
  bool write(const std::string& path);

 private:
  std::unique_ptr<QPDF> out_;
  // The sources stay open until the document is written: their pages are
  // copied from them then.
  std::vector<std::unique_ptr<QPDF>> sources_;
  std::vector<std::unique_ptr<std::string>> buffers_;
  int pages_ = 0;
};

}  // namespace ledger
