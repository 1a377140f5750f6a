include(GoogleTest)

# The standard C++ libraries of the calculation logic. A test that links only these gets the label
# "logic" and joins the target korvex_logic_tests: they are what a ThreadSanitizer build can check
# (scripts/test.sh --thread), since Qt's own libraries are not instrumented.
set(KORVEX_LOGIC_LIBRARIES
  korvex_common korvex_startup korvex_standard korvex_expression korvex_mortgage korvex_key_soak
  korvex_recording korvex_fuzz_mortgage_texts)
add_custom_target(korvex_logic_tests)

# korvex_add_test(NAME SOURCES file... LIBS target...)
# Builds one test executable from its own sources, links the libraries under test (never
# recompiling their sources) and registers every GoogleTest case with CTest.
function(korvex_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main korvex_options)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # A test without libraries drives a program (the driver's scenarios), so it is no logic test.
  set(logic_only FALSE)
  if(ARG_LIBS)
    set(logic_only TRUE)
  endif()
  foreach(lib IN LISTS ARG_LIBS)
    if(NOT lib IN_LIST KORVEX_LOGIC_LIBRARIES)
      set(logic_only FALSE)
    endif()
  endforeach()
  if(logic_only)
    list(APPEND properties LABELS logic)
    add_dependencies(korvex_logic_tests ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
