# The editions' version numbers, their one home. The graphics edition
# carries the project's version, which is also the package's; the text
# edition has its own. Read by the top CMakeLists.txt and by the web
# edition's configure (web/CMakeLists.txt).
set(VELLAMOR_VERSION 4.1)
set(VELLAMOR_TEXT_EDITION_VERSION 4.0)

# The rules' version texts (rules/version.h) are made from these.
function(vellamor_edition_versions target)
  target_compile_definitions(${target} PUBLIC VELLAMOR_GRAPHICS_VERSION="${VELLAMOR_VERSION}"
                                              VELLAMOR_TEXT_VERSION="${VELLAMOR_TEXT_EDITION_VERSION}")
endfunction()
