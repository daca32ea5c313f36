# One object library per layer folder. Sources are globbed so that a new file
# in a layer needs no edit here. Component types register themselves from
# static initialisers, so every program takes all layer objects
# (lg_link_layers); a static archive would let the linker drop them.
function(lg_add_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    set(stub "${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${folder} has no sources yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC lg_thirdparty)
endfunction()

set(LG_ALL_LAYERS lg_engine lg_framework lg_game lg_sdk lg_mmo)

function(lg_link_layers target)
  foreach(layer IN LISTS LG_ALL_LAYERS)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${layer}>)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
  target_link_libraries(${target} PRIVATE lg_thirdparty)
endfunction()
