# The layers of the program, each one library, as cmake/layers.txt lists
# them: their folders, the layers each may use, and which are compiled with
# the forbidden-symbols header. A layer sees only the headers of the layers
# it uses (and theirs): its include root is a folder in the build tree
# holding links to its own source folders, so an include that reaches up or
# sideways to a layer it does not use fails to compile. Includes are
# written from the source root: "rules/records.h".

# The source tree's root: the top CMakeLists.txt's folder, or the repository
# that holds web/ for the web edition's own configure.
get_filename_component(VELLAMOR_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt vellamor_layer_lines REGEX "^[^#]")
set(VELLAMOR_LAYERS)
set(VELLAMOR_LAYER_FOLDERS)
foreach(line ${vellamor_layer_lines})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "cmake/layers.txt: not four fields: ${line}")
  endif()
  list(GET fields 0 library)
  list(GET fields 1 folders)
  list(GET fields 2 uses)
  list(GET fields 3 kind)
  string(REPLACE "," ";" folders "${folders}")
  list(APPEND VELLAMOR_LAYER_FOLDERS ${folders})
  if(library STREQUAL "-")
    continue()
  endif()
  list(APPEND VELLAMOR_LAYERS ${library})
  set(VELLAMOR_LAYER_${library}_FOLDERS ${folders})
  if(uses STREQUAL "-" OR uses STREQUAL "*")
    set(VELLAMOR_LAYER_${library}_USES)
  else()
    string(REPLACE "," ";" uses "${uses}")
    set(VELLAMOR_LAYER_${library}_USES ${uses})
  endif()
  set(VELLAMOR_LAYER_${library}_KIND ${kind})
endforeach()

# Links `folder` of the source tree into `root`. A folder that holds
# another layer's folder is made a real folder of links to its entries,
# leaving that layer's folder out (platform/ without platform/headless/).
function(vellamor_link_folder root folder)
  set(nested)
  foreach(other ${VELLAMOR_LAYER_FOLDERS})
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(APPEND nested ${other})
    endif()
  endforeach()
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT nested)
    if(NOT IS_SYMLINK ${link})
      file(REMOVE_RECURSE ${link})
      file(CREATE_LINK ${VELLAMOR_SOURCE_ROOT}/${folder} ${link} SYMBOLIC)
    endif()
    return()
  endif()
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
  file(REMOVE_RECURSE ${link})
  file(MAKE_DIRECTORY ${link})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${VELLAMOR_SOURCE_ROOT}/${folder}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    set(inner ${folder}/${name})
    if(inner IN_LIST nested)
      continue()
    endif()
    set(deeper FALSE)
    foreach(other ${nested})
      string(FIND "${other}" "${inner}/" at)
      if(at EQUAL 0)
        set(deeper TRUE)
      endif()
    endforeach()
    if(deeper)
      vellamor_link_folder(${root} ${inner})
    else()
      file(CREATE_LINK ${entry} ${link}/${name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The library of a layer of cmake/layers.txt.
#
#   vellamor_layer(<library> [SOURCES <file>...] [LIBRARIES <target>...])
#
# Without SOURCES, the library is every .cpp file of its folders. It links
# the layers it uses and the LIBRARIES given (outside libraries, or for a
# layer that may use every layer, the ones it does use). The older form
# with FOLDERS, USES and FORBIDDEN is still read, but must agree with the
# table (the table's folders are the layer's either way); targets in USES
# that are no layers count as LIBRARIES.
function(vellamor_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FORBIDDEN" "" "SOURCES;LIBRARIES;FOLDERS;USES")
  if(NOT target IN_LIST VELLAMOR_LAYERS)
    message(FATAL_ERROR "${target} is not a layer of cmake/layers.txt: add it there")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vellamor_layer(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(kind ${VELLAMOR_LAYER_${target}_KIND})
  foreach(folder ${arg_FOLDERS})
    if(NOT folder IN_LIST VELLAMOR_LAYER_${target}_FOLDERS)
      message(FATAL_ERROR "vellamor_layer(${target}): FOLDERS ${folder}, which cmake/layers.txt "
                          "does not give it: add it there")
    endif()
  endforeach()
  if(arg_FORBIDDEN AND NOT kind STREQUAL "forbidden")
    message(FATAL_ERROR "vellamor_layer(${target}): FORBIDDEN, but not in cmake/layers.txt")
  endif()
  foreach(used ${arg_USES})
    if(used IN_LIST VELLAMOR_LAYERS)
      if(NOT used IN_LIST VELLAMOR_LAYER_${target}_USES)
        message(FATAL_ERROR "vellamor_layer(${target}): USES ${used}, which cmake/layers.txt "
                            "does not give it")
      endif()
    else()
      list(APPEND arg_LIBRARIES ${used})
    endif()
  endforeach()
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  set(sources ${arg_SOURCES})
  foreach(folder ${VELLAMOR_LAYER_${target}_FOLDERS})
    vellamor_link_folder(${root} ${folder})
    if(NOT arg_SOURCES)
      file(GLOB folder_sources CONFIGURE_DEPENDS ${VELLAMOR_SOURCE_ROOT}/${folder}/*.cpp)
      list(APPEND sources ${folder_sources})
    endif()
  endforeach()
  set(uses ${VELLAMOR_LAYER_${target}_USES} ${arg_LIBRARIES})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${uses})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${uses})
  endif()
  if(kind STREQUAL "forbidden")
    target_compile_options(${target} PRIVATE -include ${VELLAMOR_SOURCE_ROOT}/platform/forbidden_symbols.h)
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
  set(dir ${VELLAMOR_SOURCE_ROOT}/${arg_FOLDER}/tests)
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
