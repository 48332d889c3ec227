# One static library per source folder; the shared library links them all.
# The shared precompiled header holds the Qt headers that most units read: the widgets the screens'
# controls are made of come in through the ui headers into some 150 units, and parsing them was
# about a fifth of a screen unit's compile. Only the header search paths of Gui and Widgets are
# taken, not their definitions, so that a library of QtCore alone reuses the same header.
set(VELMO_PCH_HEADERS <QString> <QVariant> <QDate> <QDateTime> <QByteArray> <QStringList> <vector> <string> <memory> <functional>
    <QObject> <QHash> <QList> <QMap> <QSet> <QPointer> <QTime> <QFile> <QDir> <QFileInfo> <QRegularExpression>
    <QWidget> <QPushButton> <QPlainTextEdit> <QLineEdit> <QToolButton> <QTabWidget> <QMenu> <QLabel> <QGroupBox>
    <QFrame> <QCheckBox> <QFont> <QColor> <QAction> <QComboBox> <QImage> <QRectF> <QPageSize> <QPageLayout>
    <QRadioButton> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QApplication> <QTableView> <QListWidget> <QScrollArea>
    <QStyledItemDelegate>)
function(velmo_pch_target name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/velmo_pch.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Core ${ARGN})
  target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# One precompiled header for every library and one for every test binary, reused by each target: a
# copy per target cost some 150 MB of disk and a compile each.
file(WRITE ${CMAKE_BINARY_DIR}/velmo_pch.cpp "// holds the shared precompiled header\n")
velmo_pch_target(velmo_pch)
target_compile_options(velmo_pch PRIVATE -Wall -Wextra -Wno-unused-parameter)
target_precompile_headers(velmo_pch PRIVATE ${VELMO_PCH_HEADERS})
velmo_pch_target(velmo_test_pch GTest::gtest)
# Test code is compiled without optimisation (the libraries it tests keep theirs): it is a large share
# of a clean build, and the tests spend their time in the libraries and the database.
target_compile_options(velmo_test_pch PRIVATE -Wall -Wextra -Wno-unused-parameter -O0)
target_precompile_headers(velmo_test_pch PRIVATE ${VELMO_PCH_HEADERS} <gtest/gtest.h>)
# The application libraries (screens, their steps and queries) spend their time waiting on the
# database and the clerk: unoptimised, they compile in a quarter less time than at -O1, for a test
# run no slower. The platform and the SOAP runtime, whose loops the benchmarks time, keep -O2.
velmo_pch_target(velmo_pch_o0)
target_compile_options(velmo_pch_o0 PRIVATE -Wall -Wextra -Wno-unused-parameter -O0)
target_precompile_headers(velmo_pch_o0 PRIVATE ${VELMO_PCH_HEADERS})

# A unit of an unoptimised library whose loop over rows or documents the benchmarks time: compiled
# alone at -O2 (outside its unity batch and the unoptimised precompiled header), so that the loop
# runs at the speed the benchmark's optimised bare side is compared with.
function(velmo_optimised_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(velmo_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(name MATCHES "^velmo_(boleto|net|ui|fiscal|os|db|rtl|print|serial|soap_.*)$" OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter -Winvalid-pch)
    target_precompile_headers(${name} REUSE_FROM velmo_pch)
  else()
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter -Winvalid-pch -O0)
    target_precompile_headers(${name} REUSE_FROM velmo_pch_o0)
  endif()
  # The service clients and the platform parts that declare no Q_OBJECT skip the moc pass and its
  # empty unit, a build step each for nothing. A Q_OBJECT added to one of them takes it off here.
  if(name MATCHES "^velmo_(soap_.*|rtl|net|os|fiscal|boleto|printing|edoc_acoes)$")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES ${name})
endfunction()

# One test binary per test folder; each runs on its own database cloned from the template.
# SHARDS n runs a long binary as n ctest entries that ctest runs side by side: each process takes
# every n-th case and clones a database of its own (its name carries the process id).
# COST s is about the seconds one process of the binary runs: ctest starts the longest first, so
# a clean checkout, which has no timings of an earlier run, ends without a long binary started last.
function(velmo_test name)
  cmake_parse_arguments(A "" "SHARDS;COST" "SOURCES;DEPS" ${ARGN})
  if(NOT A_COST)
    set(A_COST 0)
  endif()
  add_executable(${name} ${A_SOURCES})
  # Tests declare no Q_OBJECT: the moc pass and its compile (the shared header each time) cost
  # seconds per binary for nothing. A test that needs moc turns it on for its binary.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  # Every binary checks the layout of each screen its tests show (tests/fixtures/LayoutCheck).
  target_link_libraries(${name} PRIVATE velmo_test_fixtures velmo_test_layout ${A_DEPS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter -Winvalid-pch -O0)
  target_precompile_headers(${name} REUSE_FROM velmo_test_pch)
  if(A_SHARDS)
    math(EXPR last "${A_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}_${i} COMMAND ${name})
      set_tests_properties(${name}_${i} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}" TIMEOUT 1200
        COST ${A_COST})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200 COST ${A_COST})
  endif()
endfunction()

# The tests' support code (fixtures, fake peers, the demo's fake servers) compiles without
# optimisation, as the tests do: no test or demo screen waits on a fake's speed. The fake authority
# stays optimised, being a benchmark's peer.
function(velmo_test_support)
  foreach(t ${ARGN})
    target_compile_options(${t} PRIVATE -O0)
  endforeach()
endfunction()

# The tests' support code declares no Q_OBJECT either; its larger units read the shared header of
# their optimisation level (`pch`), as the libraries do.
function(velmo_test_support_pch pch)
  foreach(t ${ARGN})
    set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    target_compile_options(${t} PRIVATE -Winvalid-pch)
    target_precompile_headers(${t} REUSE_FROM ${pch})
  endforeach()
endfunction()

# The sources of a folder: every .cpp in it, so that new modules need no edit here.
macro(velmo_folder_sources var)
  file(GLOB ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
endmacro()
