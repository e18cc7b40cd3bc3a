set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# The tests build with warnings as errors. A build of one's own is not stopped by a warning that another
# compiler or another level of optimisation raises.
set(CMAKE_COMPILE_WARNING_AS_ERROR ${KORVEX_WERROR})

if(MSVC)
    add_compile_options(/utf-8 /W4)
    return()
endif()

add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> # GCC 12 raises it falsely on std::string
                    -ffp-contract=off)                      # the generators see every rounding

if(KORVEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment starts on a page of its own. Otherwise mold 1.10 can start the segment that is made
    # read-only after relocation with a thread-local variable that starts out as zero, a few bytes before
    # the first page that it maps: the loader cannot protect that page, and the program does not start
    # ("cannot apply additional memory protection after relocation"). Whether it happens depends on the
    # lengths of what precedes, down to the paths of the build compiled in.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
