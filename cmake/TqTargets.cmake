# One library target per source folder: every .cpp/.h in the folder belongs to it, so adding a
# file needs no CMake edit. A subfolder (platform/linux) is a target of its own.
function(tq_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# What every test run under the sanitizers is given: leaks are reported, except the one-time
# allocations of the libraries below us that tests/lsan.supp names.
set(TQ_LSAN_OPTIONS
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
set(TQ_SANITIZER_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" ${TQ_LSAN_OPTIONS})

# One test executable per test folder, linked to the given libraries and the test support.
function(tq_test_folder folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(exe tests_${folder})
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE test_support ${ARGN})
    add_test(NAME ${folder} COMMAND ${exe})
    set_tests_properties(${folder} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;${TQ_SANITIZER_ENVIRONMENT}")
endfunction()

# A static library's whole code as a module the program loads when it first needs it (dlopen),
# with the library's own links; of its symbols only `entry` is seen from outside, so the
# module's copies of the lower layers never stand in for the program's. The library and what
# it links are built position-independent for it.
function(tq_module name library entry)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(WRITE ${stub} "// The module's code is all in its library.\n")
    file(WRITE ${map} "{ global: ${entry}; local: *; };\n")
    add_library(${name} MODULE ${stub})
    set_target_properties(${name} PROPERTIES PREFIX "" LINK_DEPENDS ${map})
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    target_link_options(${name} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
endfunction()
