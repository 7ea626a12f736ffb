# The tax file's resources and checks.
#
# "HelpFiles/return.xml" (the skeleton of every tax file, with its document
# type) is written into the build's config folder from the program's own text.
set(LEDGER_RETURN_XML ${CMAKE_BINARY_DIR}/config/HelpFiles/return.xml)
add_executable(gen_returnxml ${CMAKE_SOURCE_DIR}/tools/gen_returnxml.cpp)
target_link_libraries(gen_returnxml PRIVATE ledger_core)
add_custom_command(
  OUTPUT ${LEDGER_RETURN_XML}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/config/HelpFiles
  COMMAND gen_returnxml ${LEDGER_RETURN_XML}
  DEPENDS gen_returnxml
  COMMENT "Generating config/HelpFiles/return.xml"
  VERBATIM)
add_custom_target(ledger_return_xml ALL DEPENDS ${LEDGER_RETURN_XML})
foreach(_t test_storage bench_storage ledgerline)
  if(TARGET ${_t})
    add_dependencies(${_t} ledger_return_xml)
  endif()
endforeach()

# The carry templates "HelpFiles/<form>.car" of carry-forward, one per
# statement form of last year, written by tools/gen_cartemplates.cpp.
set(LEDGER_CAR_STAMP ${CMAKE_BINARY_DIR}/config/HelpFiles/.car.stamp)
add_executable(gen_cartemplates ${CMAKE_SOURCE_DIR}/tools/gen_cartemplates.cpp)
target_include_directories(gen_cartemplates PRIVATE ${CMAKE_SOURCE_DIR})
add_custom_command(
  OUTPUT ${LEDGER_CAR_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/config/HelpFiles
  COMMAND gen_cartemplates ${CMAKE_BINARY_DIR}/config/HelpFiles
  COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_CAR_STAMP}
  DEPENDS gen_cartemplates
  COMMENT "Generating the carry templates config/HelpFiles/*.car"
  VERBATIM)
add_custom_target(ledger_car_templates ALL DEPENDS ${LEDGER_CAR_STAMP})
if(TARGET ledger_config)
  add_dependencies(ledger_car_templates ledger_config)
endif()
foreach(_t test_carryforward ledgerline)
  if(TARGET ${_t})
    add_dependencies(${_t} ledger_car_templates)
  endif()
endforeach()

# The tax file reader's fuzz target (libFuzzer, clang only). tests/fuzz/run.sh
# configures a build of its own with the sanitizer flags and runs it for a
# bounded time.
option(LEDGER_FUZZ "Build the libFuzzer targets" OFF)
if(LEDGER_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_executable(fuzz_storage_reader ${CMAKE_SOURCE_DIR}/fuzz/storage/ReaderFuzz.cpp)
  target_link_libraries(fuzz_storage_reader PRIVATE ledger_core)
  target_link_options(fuzz_storage_reader PRIVATE -fsanitize=fuzzer)
  if(TARGET ledger_config)
    add_dependencies(fuzz_storage_reader ledger_config)
  endif()
endif()
