# The layers of the program, each one library. A layer sees only the headers
# of the layers it names in USES (and theirs): its include root is a folder
# in the build tree holding links to its own source folders, so an include
# that reaches up or sideways to a layer it does not use fails to compile.
# Includes are written from the source root: "rules/records.h".
#
#   vellamor_layer(<target> FOLDERS <folder>... [USES <target>...] [FORBIDDEN]
#                  [SOURCES <file>...])
#
# Without SOURCES, the library is every .cpp file of its folders. FORBIDDEN
# forces platform/forbidden_symbols.h into each of its sources.
function(vellamor_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FORBIDDEN" "" "FOLDERS;USES;SOURCES")
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  set(sources ${arg_SOURCES})
  foreach(folder ${arg_FOLDERS})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    if(NOT arg_SOURCES)
      file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      list(APPEND sources ${folder_sources})
    endif()
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${arg_USES})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${arg_USES})
  endif()
  if(arg_FORBIDDEN)
    target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/platform/forbidden_symbols.h)
  endif()
endfunction()

# The tests of a folder: the .cpp files of <folder>/tests as one GoogleTest
# program linked with the layers it tests and the test-support library. Its
# tests carry the ctest label `unit` (in-process, seconds: `ctest -L unit`)
# unless LABEL names their lane (`pty` for a real pseudo-terminal, `system`
# for other real parts of the machine). FILES takes only the named files of
# <folder>/tests, EXCLUDE leaves the named ones out.
#
#   vellamor_tests(<name> FOLDER <folder> USES <target>... [LABEL <label>]
#                  [FILES <file>...] [EXCLUDE <file>...])
function(vellamor_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;LABEL" "USES;FILES;EXCLUDE")
  set(dir ${CMAKE_SOURCE_DIR}/${arg_FOLDER}/tests)
  if(arg_FILES)
    list(TRANSFORM arg_FILES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${dir}/${excluded})
  endforeach()
  if(NOT arg_LABEL)
    set(arg_LABEL unit)
  endif()
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES} vellamor_test_support GTest::gtest_main)
    vellamor_fence_test_warnings(${name})
    vellamor_discover_tests(${name} ${arg_LABEL})
  endif()
endfunction()

# Registers a GoogleTest program's tests with ctest under the lane's label.
function(vellamor_discover_tests target label)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
endfunction()

# GCC 12's optimiser reports std::string's own copies as overlapping
# (-Wrestrict) or overflowing (-Wstringop-overflow) where a test joins a
# short literal with a string (GCC bug 105329); the program's code is not
# affected. Fenced for test programs only, and only for that compiler.
function(vellamor_fence_test_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
    target_link_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
endfunction()
