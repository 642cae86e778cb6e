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
# registered one by one with ctest (listed at test time, so that listing the cross-built
# ones runs under Wine only when the tests run).
function(brindlework_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${BRINDLEWORK_TEST_PREFIX}" DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
endfunction()
