# GoogleTest for both builds: Debian's prebuilt library natively, built from
# /usr/src/googletest for the cross build, whose tests run under Wine.
include(GoogleTest)
if(WIN32)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set(BRINDLEWORK_TEST_PREFIX "wine.")
else()
  find_package(GTest REQUIRED)
  set(BRINDLEWORK_TEST_PREFIX "")
endif()

# brindlework_test(name [OWN_MAIN] SOURCES ... LIBS ...): one GoogleTest executable, its cases
# registered one by one with ctest under their GoogleTest names (listed at test time, so that
# listing the cross-built ones runs under Wine only when the tests run).
# A cross-built executable runs once under Wine, as the test wine.<name>.exe; its cases' tests
# read their results from that run (tools/wine-gtest), and ctest runs it first whenever one of
# them is chosen.
function(brindlework_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(case_properties TIMEOUT 300)
  if(WIN32)
    set(runner ${PROJECT_SOURCE_DIR}/tools/wine-gtest)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${runner})
    add_test(NAME wine.${name}.exe COMMAND ${runner} $<TARGET_FILE:${name}> --run-once)
    set_tests_properties(wine.${name}.exe PROPERTIES FIXTURES_SETUP ${name}.run TIMEOUT 300)
    list(APPEND case_properties FIXTURES_REQUIRED ${name}.run)
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${BRINDLEWORK_TEST_PREFIX}" NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 120 PROPERTIES ${case_properties})
endfunction()
