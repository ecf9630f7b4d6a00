# Compiler flags of each preset, warnings, ccache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Zedivi needs clang 19: g++ 12 miscompiles temporaries passed to awaited coroutines.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(sanitizers "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")
# What only an exception runs, its clean-ups and handlers, goes to a section of its own beside each function, which the
# link places after all the rest: the code that the window runs is then a seventh smaller, and a still screen touches
# fewer of its pages. The precompiled header, which makes no code, is built without it.
add_compile_options("$<$<CONFIG:Release>:-fsplit-machine-functions;SHELL:-mllvm -mfs-split-ehcode>")
# The sanitizers' build is optimised a little: its tests take a fifth of the processor time that they take unoptimised.
# Its checks of each memory access are written in place, not called: the tests take a ninth less time, and the build
# a twenty-fifth more.
set(CMAKE_CXX_FLAGS_CHECK "-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS ${sanitizers}")
set(CMAKE_CXX_FLAGS_COVERAGE "-O0 -fprofile-instr-generate -fcoverage-mapping")
set(CMAKE_CXX_FLAGS_FUZZ "-O1 -gline-tables-only ${sanitizers} -fsanitize=fuzzer-no-link")
# The engine's threads (the rasterizer's helpers, the background threads, the socket watcher, the sound device) under
# the race detector. It cannot be combined with the address sanitizer, so it is a build of its own.
set(CMAKE_CXX_FLAGS_THREADS "-O1 -gline-tables-only -fsanitize=thread -fno-omit-frame-pointer")
# Identical code folding merges the copies of a function that templates leave, when nothing takes their address.
# Relative relocations are packed, which leaves 0.1 MB of them to read at start in place of 0.9 MB.
# The functions that the window runs to the lobby and to a deal come first, together (cmake/code_order.txt, written by
# tools/bench/code_order.sh): a still screen's resident code is the pages that it has touched, and spread among the
# rest they touched nearly every page. A function that the list does not name goes after them.
set(code_order ${CMAKE_CURRENT_LIST_DIR}/code_order.txt)
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,--gc-sections -Wl,--icf=safe -Wl,-z,pack-relative-relocs \
    -Wl,--symbol-ordering-file=${code_order} -Wl,--no-warn-symbol-ordering")
# The sanitizers' programs start once a test: at a fixed address they have no 770,000 relocations to apply first, and
# an empty start takes 93 ms of processor in place of 106.
set(CMAKE_EXE_LINKER_FLAGS_CHECK "-no-pie")

# The standard library's own stable_sort calls a deprecated function.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter
                    -Wno-deprecated-declarations -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=lld-19 -Wl,--as-needed)

# Thin archives only list their objects, so nothing is copied before a link.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# The compiler and the linker ask the C library for their memory in huge pages, where the system gives them on request:
# a source then takes a tenth less processor time to compile, its memory being mapped by far fewer pages.
set(huge_pages GLIBC_TUNABLES=glibc.malloc.hugetlb=1)
set(CMAKE_CXX_COMPILER_LAUNCHER env ${huge_pages})
set(CMAKE_CXX_LINKER_LAUNCHER env ${huge_pages})
find_program(CCACHE ccache)
if(CCACHE)
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
       CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The precompiled header is made of system headers alone and names no file of the checkout, so that the compiler
# cache serves it, and everything built on it, to any checkout.
set(precompiled fmt/format.h algorithm array atomic charconv chrono cmath coroutine cstdint deque exception filesystem
    functional list map memory mutex numeric optional random ranges set span sstream stdexcept string string_view
    tuple typeindex unordered_map unordered_set utility variant vector)
list(TRANSFORM precompiled PREPEND "-include;")
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(preset_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS_${build_type}}")
# The tests' own files are compiled without optimising in the sanitizers' build: what they test, the game's code, is
# optimised there as everywhere, and a test's file takes less than half the time to compile.
set(test_flags)
if(build_type STREQUAL "CHECK")
  set(test_flags -O0)
endif()

# precompile(OUTPUT FLAGS...). The lint runner's newer compiler cannot read this one's precompiled header, so it makes
# its own from the same arguments, which are written one a line beside it (tools/run_tidy.py).
function(precompile output)
  set(arguments -std=c++20 ${ARGN} -DFMT_SHARED -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${precompiled}
      -x c++-header -c /usr/include/stdint.h)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${arguments} -fdebug-compilation-dir=. -MD
            -MF ${output}.d -o ${output}
    DEPFILE ${output}.d
    COMMENT "Precompiling the standard headers")
  list(JOIN arguments "\n" listed)
  file(WRITE ${output}.args "${listed}\n")
endfunction()
set(ZEDIVI_PCH ${CMAKE_BINARY_DIR}/precompiled.pch)
precompile(${ZEDIVI_PCH} ${preset_flags})
add_custom_target(zedivi_pch DEPENDS ${ZEDIVI_PCH})
if(test_flags)
  set(ZEDIVI_TEST_PCH ${CMAKE_BINARY_DIR}/precompiled_tests.pch)
  precompile(${ZEDIVI_TEST_PCH} ${preset_flags} ${test_flags})
  add_custom_target(zedivi_test_pch DEPENDS ${ZEDIVI_TEST_PCH})
else()
  set(ZEDIVI_TEST_PCH ${ZEDIVI_PCH})
  add_custom_target(zedivi_test_pch DEPENDS ${ZEDIVI_PCH})
endif()

# zedivi_defaults(TARGET [TESTS]): gives a target the project's include roots and precompiled header; a target of
# tests gets the tests' flags and theirs.
function(zedivi_defaults target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  if("TESTS" IN_LIST ARGN)
    set(pch ${ZEDIVI_TEST_PCH})
    add_dependencies(${target} zedivi_test_pch)
    target_compile_options(${target} PRIVATE ${test_flags})
  else()
    set(pch ${ZEDIVI_PCH})
    add_dependencies(${target} zedivi_pch)
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
  # A program is linked again when the code order changes, which its link reads as a flag.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${code_order})
  endif()
  get_target_property(sources ${target} SOURCES)
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${pch})
endfunction()

# Sets `variable` to the sources under the given folders.
function(zedivi_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
