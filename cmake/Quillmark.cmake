# Shared build rules of every area: warnings, one static library per area, tests under CTest.

set(QM_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2)

function(qm_warnings target)
  target_compile_options(${target} PRIVATE ${QM_WARNINGS})
endfunction()

# qm_add_library(<name> SOURCES ... [DEPS ...])
function(qm_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  qm_warnings(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# qm_add_test(<name> SOURCES ... [DEPS ...] [LABELS ...])
# One GoogleTest program per area; the shared test main gives it an offscreen QApplication,
# a private settings home and the engines under test.
function(qm_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qm_warnings(${name})
  target_link_libraries(${name} PRIVATE qm_testmain qm_testing ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILLMARK_APPDIR=${CMAKE_BINARY_DIR}/bin")
  # Each program that prints starts an office of its own; several at once on a loaded machine
  # have dropped their connections, so they take turns.
  if("office" IN_LIST ARG_LABELS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK office)
  endif()
endfunction()
