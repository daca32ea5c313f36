# How the programs are linked, for a small and quick start-up
# (docs/performance.md, "The program's own pages at start-up").
#
# Every function and datum gets a section of its own, so the linker drops
# what nothing uses (--gc-sections; the component types' registrars are
# static initialisers and stay) and can place the functions a start-up runs
# side by side. The kernel maps a program's file pages in blocks of 64 KB
# around the first touch, and the start-up's 1.7 MB of code lay spread over
# nearly every block of the 5.9 MB: all of it became resident. With gold,
# the sections cmake/startup-order.txt lists (made by scripts/startup-order
# from a profiled start) come first, in that order. A function missing from
# the list (new or renamed code) links where it would have anyway.
option(LG_STARTUP_ORDER "Place the start-up's functions together (gold, cmake/startup-order.txt)" ON)

add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-O1)

set(LG_STARTUP_ORDER_FILE "")
if(LG_STARTUP_ORDER AND NOT LG_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=gold" LG_HAVE_GOLD)
  set(LG_STARTUP_ORDER_FILE "${CMAKE_SOURCE_DIR}/cmake/startup-order.txt")
  if(LG_HAVE_GOLD AND EXISTS "${LG_STARTUP_ORDER_FILE}")
    add_link_options(-fuse-ld=gold "-Wl,--section-ordering-file=${LG_STARTUP_ORDER_FILE}")
  else()
    set(LG_STARTUP_ORDER_FILE "")
  endif()
endif()

# A new list relinks the programs whose start-up it is for.
function(lg_link_in_startup_order target)
  if(LG_STARTUP_ORDER_FILE)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${LG_STARTUP_ORDER_FILE}")
  endif()
endfunction()
