# Warnings, sanitizers and the compiler cache.

set(KORVANTHINE_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")

# Without contraction the board's arithmetic gives the same results on every processor.
add_compile_options(-Wall -Wextra -ffp-contract=off)

if(KORVANTHINE_SANITIZERS)
    add_compile_options(-fsanitize=${KORVANTHINE_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -O1 -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KORVANTHINE_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
