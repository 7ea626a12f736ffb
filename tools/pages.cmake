# Form pages generated at build time into ${CMAKE_BINARY_DIR}/config/Forms:
# one HTML page per form page, under every page name the program can load,
# written from the forms' own declarations by tools/pagegen, with the shared
# page script (Forms/form.js) and style sheet (CSS/form.css), and the zoom
# table "zoom.lst" with a row for every form.

set(LEDGER_PAGES_DIR ${CMAKE_BINARY_DIR}/config/Forms)

# Page layout, shared by the generator, the program and the tests (the page
# names are the core's: app/core/PageNames.h).
add_library(ledger_pages STATIC
  ${CMAKE_SOURCE_DIR}/tools/pagegen/PageLayout.cpp)
target_link_libraries(ledger_pages PUBLIC ledger_core)

add_executable(pagegen ${CMAKE_SOURCE_DIR}/tools/pagegen/PageGen.cpp)
target_link_libraries(pagegen PRIVATE ledger_pages)

add_custom_command(
  OUTPUT ${LEDGER_PAGES_DIR}/.pages.stamp
  BYPRODUCTS ${CMAKE_BINARY_DIR}/config/zoom.lst
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEDGER_PAGES_DIR} ${CMAKE_BINARY_DIR}/config/CSS
  COMMAND pagegen ${LEDGER_PAGES_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tools/pagegen/form.js
          ${LEDGER_PAGES_DIR}/form.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tools/pagegen/form.css
          ${CMAKE_BINARY_DIR}/config/CSS/form.css
  COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_PAGES_DIR}/.pages.stamp
  DEPENDS pagegen ${CMAKE_SOURCE_DIR}/tools/pagegen/form.js ${CMAKE_SOURCE_DIR}/tools/pagegen/form.css
  COMMENT "Generating the form pages"
  VERBATIM)
add_custom_target(ledger_form_pages ALL DEPENDS ${LEDGER_PAGES_DIR}/.pages.stamp)
if(TARGET ledger_config)
  add_dependencies(ledger_form_pages ledger_config)
endif()

# The page tests and the program read the pages: building them builds the pages.
foreach(_t test_pages ledgerline test_ui)
  if(TARGET ${_t})
    add_dependencies(${_t} ledger_form_pages)
  endif()
endforeach()
if(TARGET test_pages)
  target_link_libraries(test_pages PRIVATE ledger_pages)
endif()
