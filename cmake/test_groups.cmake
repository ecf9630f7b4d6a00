# Read by CTest before it runs the tests: lists a test program's tests and adds one CTest test for each group of up
# to eight tests of one suite, run together in one process. Under the sanitizers a journey's process spends about as
# long starting, mapping fresh memory and checking for leaks at its end as the journey itself takes; in groups, that
# cost is paid once a group. A failing group's output names the test that failed, and
# `PROGRAM --gtest_filter=Suite.Test` runs one test alone.
#
# zedivi_test_groups(PROGRAM PREFIX WORKING_DIRECTORY TESTS_FILE TIMEOUT COST)
# COST orders the programs' groups where CTest has no times of an earlier run: the higher start first.
set(ZEDIVI_GROUP_SIZE 8)
set(ZEDIVI_TEST_GROUPS_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

# Ends the group being gathered, if any, as one more filter of its suite.
macro(zedivi_end_group)
  if(group)
    list(JOIN group ":" filter)
    list(APPEND filters "${filter}")
    set(group "")
  endif()
endmacro()

# Appends to `script` the tests of one suite, given as `filters`, one per group.
macro(zedivi_write_suite)
  list(LENGTH filters groups)
  set(number 0)
  foreach(filter IN LISTS filters)
    math(EXPR number "${number} + 1")
    set(name "${prefix}${suite_name}")
    if(groups GREATER 1)
      string(APPEND name "#${number}")
    endif()
    string(APPEND script "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==] "
           "TIMEOUT ${timeout} COST ${cost})\n")
  endforeach()
  set(filters "")
endmacro()

function(zedivi_test_groups program prefix working_directory tests_file timeout cost)
  if(NOT EXISTS "${program}")
    add_test("${prefix}NotBuilt" "${program}")
    return()
  endif()
  if(EXISTS "${tests_file}" AND "${tests_file}" IS_NEWER_THAN "${program}"
     AND "${tests_file}" IS_NEWER_THAN "${ZEDIVI_TEST_GROUPS_SCRIPT}")
    include("${tests_file}")
    return()
  endif()
  execute_process(
    COMMAND "${program}" --gtest_list_tests
    WORKING_DIRECTORY "${working_directory}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    # A test that fails and says why, rather than tests that go missing without a word.
    add_test("${prefix}ListingTheTests" "${program}" --gtest_list_tests)
    return()
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  set(filters "")
  set(group "")
  set(group_kind "")
  set(suite_name "")
  foreach(line IN LISTS lines)
    # A parameterised test's line ends with its parameter, as a comment.
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^ +(.+)$")
      set(test "${CMAKE_MATCH_1}")
      # The runs of one parameterised test (a monkey's seeds, say) make groups of their own.
      set(kind "")
      if(test MATCHES "^([^/]+)/")
        set(kind "${CMAKE_MATCH_1}")
      endif()
      if(NOT kind STREQUAL group_kind)
        zedivi_end_group()
      endif()
      set(group_kind "${kind}")
      list(APPEND group "${suite_name}.${test}")
      list(LENGTH group size)
      if(size EQUAL ZEDIVI_GROUP_SIZE)
        zedivi_end_group()
      endif()
    else()
      zedivi_end_group()
      if(filters)
        zedivi_write_suite()
      endif()
      string(REGEX REPLACE "\\.$" "" suite_name "${line}")
    endif()
  endforeach()
  zedivi_end_group()
  if(filters)
    zedivi_write_suite()
  endif()
  file(WRITE "${tests_file}" "${script}")
  include("${tests_file}")
endfunction()
