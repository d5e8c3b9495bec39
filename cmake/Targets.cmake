# The few kinds of target this project is made of.

set(CMAKE_AUTOMOC ON)

function(_vontarel_add_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;DEPENDS" ${ARGN})
    set(source "${PROJECT_BINARY_DIR}/pch/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(VontarelPch${name} OBJECT "${source}")
    set_target_properties(VontarelPch${name} PROPERTIES AUTOMOC OFF EXCLUDE_FROM_ALL ON)
    target_link_libraries(VontarelPch${name} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(VontarelPch${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    <QCoroTask> <QCoroFuture> <QDateTime> <QDir> <QHash> <QJsonArray> <QJsonObject> <QObject> <QPointer> <QUrl>
    <QVariant> <algorithm> <chrono> <functional> <memory> <optional> <ranges> <variant>)
set(quick_headers ${core_headers} <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>)
set(test_headers <gmock/gmock.h> <gtest/gtest.h>)

_vontarel_add_precompiled_header(Core HEADERS ${core_headers} DEPENDS QCoro6::Core)
_vontarel_add_precompiled_header(Quick HEADERS ${quick_headers} DEPENDS QCoro6::Core Qt6::Quick)
if(BUILD_TESTING)
    _vontarel_add_precompiled_header(Test HEADERS ${quick_headers} ${test_headers}
        DEPENDS QCoro6::Core Qt6::Quick GTest::gmock)
endif()

# Lets those who link `target` include this folder's headers by their path below `root`, and no other folder's.
# That is what enforces the layers: an include of something that is not linked does not compile.
function(_vontarel_export_headers target root)
    file(RELATIVE_PATH folder "${root}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(include_dir "${PROJECT_BINARY_DIR}/include/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${include_dir}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${include_dir}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${include_dir}")
endfunction()

# vontarel_add_library(<Name> [PCH Core|Quick|Test] [ROOT <dir>] SOURCES ... [PUBLIC ...] [PRIVATE ...])
# Makes the static library Vontarel::<Name> of the current folder.
function(vontarel_add_library name)
    cmake_parse_arguments(arg "" "PCH;ROOT" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    if(NOT arg_PCH)
        set(arg_PCH Core)
    endif()
    if(NOT arg_ROOT)
        set(arg_ROOT "${PROJECT_SOURCE_DIR}/src")
    endif()
    set(target Vontarel${name})
    add_library(${target} STATIC ${arg_SOURCES})
    add_library(Vontarel::${name} ALIAS ${target})
    target_link_libraries(${target} PUBLIC QCoro6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM VontarelPch${arg_PCH})
    _vontarel_export_headers(${target} "${arg_ROOT}")
endfunction()

# The languages that the tests named "*.InTheUsersLanguage*" run in, each set through LC_ALL as a desktop session
# can set it, over whatever LANG the machine has: English writes a decimal point, German and French a decimal
# comma, and French groups digits with a narrow no-break space.
set(VONTAREL_TEST_CULTURES en_US de_DE fr_FR)
# Turkish lower-cases "I" to a dotless "ı"; Hebrew writes its dates from right to left.
list(APPEND VONTAREL_TEST_CULTURES tr_TR he_IL)

# vontarel_add_tests(<name> [CULTURES [<culture>...]] LABEL <label> SOURCES ... DEPENDS ...)
# Makes the program <name>-tests. CTest runs each of its tests in a process of its own. With CULTURES, a test whose
# name starts with "InTheUsersLanguage" runs once in each of VONTAREL_TEST_CULTURES and of the cultures named after
# it instead, as "<culture>.<test>".
function(vontarel_add_tests name)
    cmake_parse_arguments(arg "" "LABEL" "CULTURES;SOURCES;DEPENDS" ${ARGN})
    if("CULTURES" IN_LIST arg_KEYWORDS_MISSING_VALUES OR arg_CULTURES)
        set(arg_CULTURES ${VONTAREL_TEST_CULTURES} ${arg_CULTURES})
    endif()
    set(target ${name}-tests)
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(${target} REUSE_FROM VontarelPchTest)
    if(NOT arg_CULTURES)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES LABELS ${arg_LABEL})
        return()
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_FILTER "-*.InTheUsersLanguage*" PROPERTIES LABELS ${arg_LABEL})
    foreach(culture IN LISTS arg_CULTURES)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            TEST_PREFIX "${culture}." TEST_FILTER "*.InTheUsersLanguage*"
            PROPERTIES LABELS ${arg_LABEL} ENVIRONMENT "LC_ALL=${culture}.UTF-8")
    endforeach()
endfunction()

# vontarel_add_benchmark(<name> SOURCES ... DEPENDS ...)
# Makes the program bench-<name>, which prints the figures named "<name>.*".
function(vontarel_add_benchmark name)
    cmake_parse_arguments(arg "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(bench-${name} ${arg_SOURCES})
    target_link_libraries(bench-${name} PRIVATE Vontarel::BenchSupport ${arg_DEPENDS})
    target_precompile_headers(bench-${name} REUSE_FROM VontarelPchTest)
    file(APPEND "${PROJECT_BINARY_DIR}/benchmarks.txt" "${name}\n")
endfunction()
file(REMOVE "${PROJECT_BINARY_DIR}/benchmarks.txt")
