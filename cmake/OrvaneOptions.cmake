# Flags shared by every target of ours: warnings on, strict IEEE floating point.
add_library(orvane_options INTERFACE)
target_compile_options(orvane_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -fno-fast-math -ffp-contract=off)
target_compile_definitions(orvane_options INTERFACE
  ORVANE_VERSION="${PROJECT_VERSION}")
if(ORVANE_SANITIZE)
  target_compile_options(orvane_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(orvane_options INTERFACE -fsanitize=address,undefined)
endif()

# Each subsystem folder lists its own files in a sources.cmake, so that
# work in one folder never touches another's list.
function(orvane_add_sources target dir)
  set(ORVANE_SOURCES "")
  include(${dir}/sources.cmake)
  list(TRANSFORM ORVANE_SOURCES PREPEND ${dir}/)
  target_sources(${target} PRIVATE ${ORVANE_SOURCES})
endfunction()
