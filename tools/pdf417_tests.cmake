# The PDF417 tests read the printed symbols back with zxing-cpp, a decoder
# written independently of our encoder (Debian's libzxing-dev, tests only).
if(TARGET test_pdf417)
  find_package(ZXing REQUIRED)
  target_link_libraries(test_pdf417 PRIVATE ZXing::ZXing)
endif()
