#include <gtest/gtest.h>

#include "print/pdf417/PDF417.h"
#include "tests/pdf417/SymbolReader.h"

namespace ledger {
namespace {

TEST(PDF417Smoke, DefaultText) {
  PDF417 pdf;
  ASSERT_TRUE(pdf.UserControl_Paint().ok);
  const test::Decoded d = test::decodeSvg(pdf.svgString());
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(std::string(d.bytes.begin(), d.bytes.end()), "PDF417 Test");
}

}  // namespace
}  // namespace ledger
