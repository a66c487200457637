include(GoogleTest)

# velunar_library(<folder> [PUBLIC ...] [PRIVATE ...])
# The library velunar_<folder>, made of every source under the folder except a main.cpp.
function(velunar_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(velunar_${folder} STATIC ${sources})
    target_include_directories(velunar_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(velunar_${folder} ${ARGN})
endfunction()

# velunar_tests(<folder> <libraries...>)
# The program <folder>_tests, made of every source under the folder. Each case is a CTest test.
function(velunar_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} velunar_test_main)
    # LeakSanitizer can misjudge the thread-local storage of a loaded driver, and then crashes reading it.
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX ${folder}.
                         PROPERTIES TIMEOUT 300 ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
endfunction()
