# The layers, each one object library over its folder (docs/architecture.md):
#
#   Engine <- Framework <- MMO <- SDK <- Game <- App and tools
#
# A layer sees only itself and the layers beneath it. No layer has the
# repository root on its include path: each gets an include root of its own
# in the build tree, holding one link to its folder, and inherits the roots
# of the layers it links. So "Game/..." from SDK is "no such file".
#
# Sources are globbed, so a new file in a layer needs no edit here. Component
# types register themselves from static initialisers, so a program takes every
# object of each layer it uses (lg_link_layers); a static archive would let the
# linker drop them.
#
# LG_LAYER_SOURCE_ROOT is where the layer folders are (the repository; the
# build's own test points it at a scratch tree).

set(LG_LAYER_FOLDERS Engine Framework MMO SDK Game)
if(NOT DEFINED LG_LAYER_SOURCE_ROOT)
  set(LG_LAYER_SOURCE_ROOT "${CMAKE_SOURCE_DIR}")
endif()

# An include root holding only `folder`: the compiler finds "<folder>/..." and
# nothing beside it. (A folder not made yet is a dangling link until it is.)
function(lg_folder_include_root out folder)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${LG_LAYER_SOURCE_ROOT}/${folder}" "${root}/${folder}" SYMBOLIC)
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# The target lg_<folder> over <folder>/, linking the layer just beneath it.
function(lg_add_layer folder)
  string(TOLOWER "lg_${folder}" name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${LG_LAYER_SOURCE_ROOT}/${folder}/*.cpp")
  # A Jni/ folder needs a JDK and is built apart when there is one (cmake/Jni.cmake).
  list(FILTER sources EXCLUDE REGEX "/Jni/")
  if(NOT sources)
    set(stub "${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${folder} has no sources yet.\n")
    set(sources "${stub}")
  endif()
  lg_folder_include_root(root ${folder})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC lg_thirdparty)
  list(FIND LG_LAYER_FOLDERS ${folder} index)
  if(index GREATER 0)
    math(EXPR below "${index} - 1")
    list(GET LG_LAYER_FOLDERS ${below} lower)
    string(TOLOWER "lg_${lower}" lower)
    target_link_libraries(${name} PUBLIC ${lower})
  endif()
endfunction()

function(lg_add_layers)
  foreach(folder IN LISTS LG_LAYER_FOLDERS)
    lg_add_layer(${folder})
  endforeach()
endfunction()

# Every object of `top` (lg_engine ... lg_game) and of each layer beneath it.
# A directly linked object library gives its objects; one reached through
# another gives only its include roots, hence one link per layer.
function(lg_link_layers target top)
  foreach(folder IN LISTS LG_LAYER_FOLDERS)
    string(TOLOWER "lg_${folder}" layer)
    target_link_libraries(${target} PRIVATE ${layer})
    if(layer STREQUAL top)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "lg_link_layers: ${top} is not a layer (${LG_LAYER_FOLDERS})")
endfunction()
