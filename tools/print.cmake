# Printing: the print pages generated at build time into
# ${CMAKE_BINARY_DIR}/config/Print from the forms' own declarations
# (tools/printgen), and the Qt side of the print run (print/ui: the web page
# that fills and prints the pages, the document put together with qpdf).

set(LEDGER_PRINT_DIR ${CMAKE_BINARY_DIR}/config/Print)

add_executable(printgen ${CMAKE_SOURCE_DIR}/tools/printgen/PrintGen.cpp)
target_link_libraries(printgen PRIVATE ledger_pages)

add_custom_command(
  OUTPUT ${LEDGER_PRINT_DIR}/.print.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEDGER_PRINT_DIR}
  COMMAND printgen ${LEDGER_PRINT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tools/printgen/print.js
          ${LEDGER_PRINT_DIR}/print.js
  COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_PRINT_DIR}/.print.stamp
  DEPENDS printgen ${CMAKE_SOURCE_DIR}/tools/printgen/print.js
  COMMENT "Generating the print pages"
  VERBATIM)
add_custom_target(ledger_print_pages ALL DEPENDS ${LEDGER_PRINT_DIR}/.print.stamp)
if(TARGET ledger_config)
  add_dependencies(ledger_print_pages ledger_config)
endif()

if(TARGET ledger_ui)
  find_package(Qt6 REQUIRED COMPONENTS PrintSupport WebEngineCore)
  pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)
  file(GLOB LEDGER_PRINT_UI_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/print/ui/*.cpp ${CMAKE_SOURCE_DIR}/print/ui/*.h)
  add_library(ledger_print_ui STATIC ${LEDGER_PRINT_UI_SOURCES})
  set_target_properties(ledger_print_ui PROPERTIES AUTOMOC ON)
  target_link_libraries(ledger_print_ui PUBLIC ledger_core Qt6::Widgets Qt6::WebEngineCore
                        Qt6::PrintSupport PRIVATE PkgConfig::QPDF)
  target_link_libraries(ledger_ui PUBLIC ledger_print_ui)
  add_dependencies(ledger_print_ui ledger_print_pages)

  # The print run in a real web engine, offscreen: pages filled, printed and
  # joined, read back with pdftotext.
  file(GLOB LEDGER_PRINT_UI_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/print/ui/tests/*.cpp)
  if(LEDGER_PRINT_UI_TESTS)
    add_executable(test_print_ui ${LEDGER_PRINT_UI_TESTS})
    # The barcode is read back from the printed sheet by zxing-cpp, a decoder
    # written independently of our encoder.
    if(NOT TARGET ZXing::ZXing)
      find_package(ZXing REQUIRED)
    endif()
    target_link_libraries(test_print_ui PRIVATE ledger_print_ui ledger_test_support GTest::gtest
                          ZXing::ZXing)
    set(LEDGER_PRINT_ARTIFACTS ${CMAKE_BINARY_DIR}/artifacts/print)
    target_compile_definitions(test_print_ui PRIVATE LEDGER_PRINT_ARTIFACT_DIR="${LEDGER_PRINT_ARTIFACTS}")
    add_dependencies(test_print_ui ledger_print_pages ledger_form_pages)
    gtest_discover_tests(test_print_ui DISCOVERY_TIMEOUT 60
      PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LEDGER_CONFIG_DIR=${CMAKE_BINARY_DIR}/config"
        TIMEOUT 180)
  endif()

  # The whole print run timed in the real web engine, offscreen (bench/ui:
  # the benchmarks that need the Qt side, with a main of their own that makes
  # the application object).
  add_executable(bench_print_run ${CMAKE_SOURCE_DIR}/bench/ui/print_run.cpp)
  target_link_libraries(bench_print_run PRIVATE ledger_print_ui ledger_test_support benchmark::benchmark)
  add_dependencies(bench_print_run ledger_print_pages ledger_form_pages)
endif()

# The page list tests check that every page a run asks for was written, and
# that a form's print pages hold the fields of its screen pages.
if(TARGET test_print)
  add_dependencies(test_print ledger_print_pages ledger_form_pages)
  target_link_libraries(test_print PRIVATE ledger_paths)
endif()
