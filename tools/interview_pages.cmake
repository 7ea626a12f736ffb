# Interview pages generated at build time into ${CMAKE_BINARY_DIR}/config/Interview:
# one page per page of the interview tree, the templates of the pages built
# anew each time they are shown (templat/), the shared page script and style.

set(LEDGER_INTERVIEW_DIR ${CMAKE_BINARY_DIR}/config/Interview)

add_library(ledger_interview_pages STATIC ${CMAKE_SOURCE_DIR}/tools/interviewgen/InterviewContent.cpp)
target_link_libraries(ledger_interview_pages PUBLIC ledger_core ledger_pages)

add_executable(interviewgen ${CMAKE_SOURCE_DIR}/tools/interviewgen/InterviewGen.cpp)
target_link_libraries(interviewgen PRIVATE ledger_interview_pages)

add_custom_command(
  OUTPUT ${LEDGER_INTERVIEW_DIR}/.pages.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEDGER_INTERVIEW_DIR}/templat
  COMMAND interviewgen ${LEDGER_INTERVIEW_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tools/interviewgen/interview.js
          ${LEDGER_INTERVIEW_DIR}/interview.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tools/interviewgen/interview.css
          ${LEDGER_INTERVIEW_DIR}/interview.css
  COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_INTERVIEW_DIR}/.pages.stamp
  DEPENDS interviewgen ${CMAKE_SOURCE_DIR}/tools/interviewgen/interview.js
          ${CMAKE_SOURCE_DIR}/tools/interviewgen/interview.css
  COMMENT "Generating the interview pages"
  VERBATIM)
add_custom_target(ledger_interview_pages_files ALL DEPENDS ${LEDGER_INTERVIEW_DIR}/.pages.stamp)
if(TARGET ledger_config)
  add_dependencies(ledger_interview_pages_files ledger_config)
endif()

foreach(_t test_interview ledgerline test_ui)
  if(TARGET ${_t})
    add_dependencies(${_t} ledger_interview_pages_files)
  endif()
endforeach()
if(TARGET test_interview)
  target_link_libraries(test_interview PRIVATE ledger_interview_pages)
endif()
