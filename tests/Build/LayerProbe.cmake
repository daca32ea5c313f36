# The build holds the layers: a scratch project declares its layers with the
# real cmake/Layers.cmake (and the real third-party setup) over a tiny tree of
# its own, one source per layer, and checks that
#   - each layer's source compiles while it includes the layer beneath it;
#   - a program over every layer runs each layer's static initialiser (the
#     way component types register themselves);
#   - a source compiled as part of any layer that includes any layer above
#     it fails, because the header is not there for it.
#
#   cmake -DLG_SOURCE_DIR=<repo> -DLG_WORK_DIR=<scratch> [-DLG_CXX_COMPILER=..]
#         -P tests/Build/LayerProbe.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var LG_SOURCE_DIR LG_WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "LayerProbe: ${var} is not set")
  endif()
endforeach()

# The order of the layers is the build's own.
include("${LG_SOURCE_DIR}/cmake/Layers.cmake")
set(layers ${LG_LAYER_FOLDERS})
list(LENGTH layers count)

file(REMOVE_RECURSE "${LG_WORK_DIR}")
set(src "${LG_WORK_DIR}/src")
set(tree "${src}/tree")

# One header and one self-registering source per layer; Engine holds the registry.
file(WRITE "${tree}/Engine/Probe/Registry.h"
  "#pragma once\nint RegisterProbe();\nint RegisteredProbes();\n")
file(WRITE "${tree}/Engine/Probe/Registry.cpp"
  "#include \"Engine/Probe/Registry.h\"\n"
  "static int& Count() { static int n = 0; return n; }\n"
  "int RegisterProbe() { return ++Count(); }\n"
  "int RegisteredProbes() { return Count(); }\n")
set(lower "")
foreach(layer IN LISTS layers)
  file(WRITE "${tree}/${layer}/Probe/${layer}Probe.h"
    "#pragma once\ninline const char* ${layer}Probe() { return \"${layer}\"; }\n")
  set(body "#include \"${layer}/Probe/${layer}Probe.h\"\n#include \"Engine/Probe/Registry.h\"\n")
  if(lower)
    string(APPEND body "#include \"${lower}/Probe/${lower}Probe.h\"\n"
      "const char* ${layer}Below() { return ${lower}Probe(); }\n")
  endif()
  string(APPEND body "static const int kRegistered = RegisterProbe();\n"
    "int ${layer}Registered() { return kRegistered; }\n")
  file(WRITE "${tree}/${layer}/Probe/${layer}Probe.cpp" "${body}")
  set(lower ${layer})
endforeach()
file(WRITE "${src}/main.cpp"
  "#include <cstdio>\n#include \"Engine/Probe/Registry.h\"\n"
  "int main() { std::printf(\"%d\\n\", RegisteredProbes()); return RegisteredProbes() == ${count} ? 0 : 1; }\n")

# Upward probes: a source beside the layer's folder, compiled with exactly
# what the layer's own sources are compiled with.
set(probes "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET layers ${i} low)
  math(EXPR first "${i} + 1")
  if(first GREATER last)
    break()
  endif()
  foreach(j RANGE ${first} ${last})
    list(GET layers ${j} high)
    set(name "probe_${low}_includes_${high}")
    file(WRITE "${src}/up/${low}/${name}.cpp"
      "#include \"${high}/Probe/${high}Probe.h\"\nconst char* Up() { return ${high}Probe(); }\n")
    string(TOLOWER "lg_${low}" lowTarget)
    string(APPEND probes "add_library(${name} OBJECT EXCLUDE_FROM_ALL up/${low}/${name}.cpp)\n"
      "target_link_libraries(${name} PRIVATE ${lowTarget})\n")
    list(APPEND upward "${low}:${high}")
  endforeach()
endforeach()

file(WRITE "${src}/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.25)\n"
  "project(LayerProbe LANGUAGES CXX)\n"
  "set(CMAKE_CXX_STANDARD 20)\n"
  "include(\"${LG_SOURCE_DIR}/cmake/Dependencies.cmake\")\n"
  "set(LG_LAYER_SOURCE_ROOT \"${tree}\")\n"
  "include(\"${LG_SOURCE_DIR}/cmake/Layers.cmake\")\n"
  "lg_add_layers()\n"
  "add_executable(probe_program main.cpp)\n"
  "lg_link_layers(probe_program lg_game)\n"
  "${probes}")

set(build "${LG_WORK_DIR}/build")
set(configure "${CMAKE_COMMAND}" -S "${src}" -B "${build}")
if(LG_CXX_COMPILER)
  list(APPEND configure "-DCMAKE_CXX_COMPILER=${LG_CXX_COMPILER}")
endif()
execute_process(COMMAND ${configure} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "LayerProbe: the scratch project does not configure:\n${out}")
endif()

set(faults "")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  string(APPEND faults "downward includes do not build:\n${out}\n")
else()
  execute_process(COMMAND "${build}/probe_program" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(STRIP "${out}" out)
    string(APPEND faults "the program ran ${out} of ${count} layer initialisers\n")
  endif()
endif()

foreach(pair IN LISTS upward)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 low)
  list(GET pair 1 high)
  set(name "probe_${low}_includes_${high}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target ${name}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    string(APPEND faults "${low} compiles a source that includes ${high}\n")
  elseif(NOT out MATCHES "${high}/Probe/${high}Probe.h.*(No such file|not found)")
    string(APPEND faults "${low} including ${high} fails for another reason:\n${out}\n")
  else()
    message(STATUS "refused: ${low} -> ${high}")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "LayerProbe:\n${faults}")
endif()
message(STATUS "LayerProbe: ${count} layers; every upward include refused, downward ones build")
