# The stroked fonts, turned into C++ tables from the Hershey vector font
# data (Debian's hershey-fonts-data) by a small generator at build time, so
# that nothing is read from disk at run time. Shared by the native build
# (platform/fonts/) and the web edition's (web/).
find_path(HERSHEY_FONT_DIR rowmans.jhf
          PATHS /usr/share/hershey-fonts
          NO_CMAKE_FIND_ROOT_PATH
          DOC "Folder of the Hershey .jhf font files (Debian package hershey-fonts-data)")
if(NOT HERSHEY_FONT_DIR)
  message(FATAL_ERROR "Hershey font data not found: install the hershey-fonts-data package")
endif()

# The four faces and the files they come from.
set(VELLAMOR_STROKE_FONT_FILES
    triplex ${HERSHEY_FONT_DIR}/rowmant.jhf
    small ${HERSHEY_FONT_DIR}/rowmans.jhf
    sans_serif ${HERSHEY_FONT_DIR}/futural.jhf
    gothic ${HERSHEY_FONT_DIR}/gothiceng.jhf)

# Generates the tables into <output>. The generator runs on this machine: in
# a native build it is a program of the build (vellamor_make_stroke_fonts);
# in a cross build (the web edition) it is compiled with the machine's own
# compiler.
function(vellamor_stroke_font_data output)
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../platform/fonts/tools/make_stroke_fonts.cpp)
  if(CMAKE_CROSSCOMPILING)
    find_program(HOST_CXX NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(tool ${CMAKE_CURRENT_BINARY_DIR}/make_stroke_fonts)
    add_custom_command(
      OUTPUT ${tool}
      COMMAND ${HOST_CXX} -std=c++20 -O1 -o ${tool} ${source}
      DEPENDS ${source}
      COMMENT "Building the font generator for this machine"
      VERBATIM)
  else()
    add_executable(vellamor_make_stroke_fonts ${source})
    set(tool vellamor_make_stroke_fonts)
  endif()
  set(inputs ${VELLAMOR_STROKE_FONT_FILES})
  list(FILTER inputs INCLUDE REGEX "\\.jhf$")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${tool} ${output} ${VELLAMOR_STROKE_FONT_FILES}
    DEPENDS ${tool} ${inputs}
    COMMENT "Generating the stroked fonts from the Hershey data"
    VERBATIM)
endfunction()
