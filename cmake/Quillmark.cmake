# Shared build rules of every area: warnings, one static library per area, tests under CTest.

set(QM_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2)

# Unity builds: each target's sources compile in batches, one compiler run per batch instead of
# one per file, which cuts a clean build on a small machine to a fraction. Names at file scope
# (anonymous namespaces, statics) must therefore differ between the files of one target. Turn it
# off for quick rebuilds of a single file while working on it.
option(QM_UNITY_BUILD "Compile each target's sources in batches" ON)
if(QM_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
  # A batch includes its sources, so GCC takes a type of their anonymous namespaces for one of a
  # header's and warns when a test fixture derives from it.
  list(APPEND QM_WARNINGS -Wno-subobject-linkage)
endif()

# Warnings as errors: the test script turns it on, so that what CI builds is warning-free by
# enforcement. Off by default, so that a newer compiler's new warning does not stop a site's build.
option(QM_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
if(QM_WARNINGS_AS_ERRORS)
  list(APPEND QM_WARNINGS -Werror)
endif()

function(qm_warnings target)
  target_compile_options(${target} PRIVATE ${QM_WARNINGS})
endfunction()

# Precompiled headers: Qt's, the standard library's and the test framework's headers parsed once
# for the whole build, not again for every source. Three sets, each compiled once in a target of
# its own and reused by every target of the same kind: "core" for libraries without widgets,
# "widgets" for those with them, "tests" for test programs and their helpers. A target reuses a
# set only when it has the set's Qt modules, so that the compile flags agree.
option(QM_PRECOMPILED_HEADERS "Precompile the headers of Qt, the standard library and GoogleTest" ON)

set(QM_PCH_CORE
  <algorithm> <array> <functional> <map> <memory> <optional> <stdexcept> <string> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
  <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QTemporaryDir> <QTimer> <QUrl>
  <QVariant> <QVector>)
set(QM_PCH_WIDGETS ${QM_PCH_CORE}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QFont> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMdiArea> <QMenu> <QPainter> <QPushButton>
  <QRadioButton> <QTabWidget> <QToolBar> <QToolButton> <QVBoxLayout> <QWidget>)
set(QM_PCH_TESTS ${QM_PCH_WIDGETS} <gtest/gtest.h> <gmock/gmock.h>)

function(qm_pch_holder kind deps)
  add_library(qm_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
  qm_warnings(qm_pch_${kind})
  target_link_libraries(qm_pch_${kind} PRIVATE ${deps})
  string(TOUPPER ${kind} upper)
  target_precompile_headers(qm_pch_${kind} PRIVATE ${QM_PCH_${upper}})
endfunction()

if(QM_PRECOMPILED_HEADERS)
  qm_pch_holder(core Qt6::Core)
  qm_pch_holder(widgets Qt6::Widgets)
  # Without Qt Test: it defines QT_TESTCASE_BUILDDIR per target, and GCC takes a precompiled
  # header only where every macro defined when it was made has the same value.
  qm_pch_holder(tests "Qt6::Widgets;GTest::gtest;GTest::gmock")
endif()

# qm_precompiled_headers(<target> core|widgets|tests)
function(qm_precompiled_headers target kind)
  if(QM_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM qm_pch_${kind})
  endif()
endfunction()

# qm_add_library(<name> SOURCES ... [DEPS ...] [PCH core|widgets])
# PCH names the precompiled headers: widgets unless the library has no Qt Widgets.
function(qm_add_library name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  qm_warnings(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(NOT ARG_PCH)
    set(ARG_PCH widgets)
  endif()
  qm_precompiled_headers(${name} ${ARG_PCH})
endfunction()

# qm_add_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [OFFICE_SUITES ...] [COST <seconds>])
# One GoogleTest program per area; the shared test main gives it an offscreen QApplication,
# a private settings home and the engines under test. COST, the rough seconds a program takes on
# one core, lets ctest start the long ones first when it has no timings of its own (a fresh build).
#
# Each program that prints starts an office of its own; several at once on a loaded machine have
# dropped their connections, so they take turns. A program labelled office takes its turn as a
# whole; one that names its OFFICE_SUITES runs as two tests: those suites taking turns, the rest
# in parallel with everything else and with no office to reach, so that a test which prints
# outside the listed suites fails (LibreOffice is "not found") instead of racing another office.
# The office tests take turns, so they start first: one slot works through them while the others
# take everything else.
set(QM_OFFICE_TEST_COST 1000)

function(qm_add_test name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;DEPS;LABELS;OFFICE_SUITES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qm_warnings(${name})
  target_link_libraries(${name} PRIVATE qm_testmain qm_testing ${ARG_DEPS})
  qm_precompiled_headers(${name} tests)
  # Reference files and test data lie beside the test sources.
  target_compile_definitions(${name} PRIVATE QM_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(environment "QT_QPA_PLATFORM=offscreen;QUILLMARK_APPDIR=${CMAKE_BINARY_DIR}/bin")
  if(ARG_OFFICE_SUITES)
    set(patterns "")
    foreach(suite IN LISTS ARG_OFFICE_SUITES)
      list(APPEND patterns "${suite}.*" "*/${suite}.*")   # plain and parameterised suites
    endforeach()
    list(JOIN patterns ":" filter)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${filter})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}"
      ENVIRONMENT "${environment};UNO_PATH=${CMAKE_BINARY_DIR}/no-office-outside-the-office-suites")
    add_test(NAME ${name}_office COMMAND ${name} --gtest_filter=${filter})
    set_tests_properties(${name}_office PROPERTIES LABELS "${ARG_LABELS};office"
      ENVIRONMENT "${environment}" RESOURCE_LOCK office COST ${QM_OFFICE_TEST_COST})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${environment}")
    if("office" IN_LIST ARG_LABELS)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK office COST ${QM_OFFICE_TEST_COST})
    endif()
  endif()
  if(ARG_COST)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
endfunction()
