# The kinds of target that the project is made of. Each takes its SOURCES as patterns relative to
# the calling folder (default: *.cpp), and the libraries that it LINKS.

macro(_korvanthine_parse_target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES *.cpp)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
endmacro()

# A static library whose headers are included by their path below Sources/.
function(korvanthine_library name)
    _korvanthine_parse_target(${ARGN})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Sources)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# A static library that tests share, whose headers are included by their path below Tests/.
function(korvanthine_test_library name)
    korvanthine_library(${name} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Tests)
endfunction()

# A GoogleTest program on the tests' own clock and generator. CTest runs each case in a process of
# its own, so every case meets fresh singletons. LABELS: "threaded" cases also run under the thread
# sanitizer; "long" ones run on the release build only.
function(korvanthine_test name)
    _korvanthine_parse_target(${ARGN})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} test_support GTest::gmock_main)
    # The graphics driver and the font library would keep their caches in the user's home.
    set(properties TIMEOUT 600 ENVIRONMENT XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/cache)
    if(ARG_LABELS)
        list(APPEND properties LABELS ${ARG_LABELS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
    if("threaded" IN_LIST ARG_LABELS)
        add_dependencies(threaded_tests ${name})
    endif()
endfunction()

# A Google Benchmark program; scripts/bench runs them all.
function(korvanthine_benchmark name)
    _korvanthine_parse_target(${ARGN})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
endfunction()
