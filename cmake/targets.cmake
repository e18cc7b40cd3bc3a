# Adds every folder below the given ones that has a CMakeLists.txt.
function(korvex_add_folders)
    foreach(root ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
        foreach(list ${lists})
            get_filename_component(folder ${list} DIRECTORY)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# korvex_library(name libraries...): the .cpp files of this folder, and what they may call.
function(korvex_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

# For the layers that every keystroke and every byte passes through. The dialogs only declare and
# wait, so unless a build type says otherwise they are compiled for a short build.
function(korvex_optimise name)
    if(NOT CMAKE_BUILD_TYPE AND NOT KORVEX_SANITIZE AND NOT MSVC)
        target_compile_options(${name} PRIVATE -O2)
    endif()
endfunction()

# korvex_program(name libraries...): bin/<name>, from <name>/main.cpp.
function(korvex_program name)
    add_executable(${name} WIN32 main.cpp)
    set_property(GLOBAL APPEND PROPERTY KORVEX_PROGRAMS ${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# korvex_tests(name libraries...): tests/<name>_tests, from the .cpp files of this folder.
function(korvex_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} test_support)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    get_directory_property(watched KORVEX_HOME_WATCHED)
    if(NOT watched)
        set_directory_properties(PROPERTIES KORVEX_HOME_WATCHED ON)
        cmake_language(DEFER CALL korvex_watch_home)
    endif()
endfunction()

# The tests start with HOME at a folder of the build that is emptied before them, and `home_untouched`, which
# runs after the last of them, fails unless it is still empty: each test process keeps the user's files, Qt's
# settings among them, in a folder of its own (tests/support/gui_thread.cpp), whatever HOME it is given. Set
# at the end of each folder of tests, so that every test of the folder gets it, however it was added.
set(KORVEX_WATCHED_HOME ${PROJECT_BINARY_DIR}/tests/home)
function(korvex_watch_home)
    get_directory_property(tests TESTS)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED home)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION HOME=set:${KORVEX_WATCHED_HOME}
                 XDG_CONFIG_HOME=unset: XDG_CACHE_HOME=unset: XDG_DATA_HOME=unset: XDG_STATE_HOME=unset:)
endfunction()
