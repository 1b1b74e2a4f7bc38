# Fails when a source file includes a header from a layer above its own.
# Layers, lowest first: base < platform < kit/core < other kit libraries < framework < game < app.
# Tests and benchmarks may include anything.
# Run as: cmake -DROOT=<source root> -P CheckLayers.cmake

function(layer_of path out)
  if(path MATCHES "^base/")
    set(rank 0)
  elseif(path MATCHES "^platform/")
    set(rank 1)
  elseif(path MATCHES "^kit/core/")
    set(rank 2)
  elseif(path MATCHES "^kit/")
    set(rank 3)
  elseif(path MATCHES "^framework/")
    set(rank 4)
  elseif(path MATCHES "^game/")
    set(rank 5)
  elseif(path MATCHES "^app/")
    set(rank 6)
  else()
    set(rank -1)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/base/* ${ROOT}/platform/* ${ROOT}/kit/* ${ROOT}/framework/* ${ROOT}/game/* ${ROOT}/app/*)
list(FILTER files INCLUDE REGEX "\\.(h|cpp|in)$")

set(violations 0)
foreach(file IN LISTS files)
  layer_of(${file} own)
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
    layer_of(${target} theirs)
    if(theirs GREATER own)
      message(SEND_ERROR "${file} includes ${target} from a layer above its own")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} upward include(s)")
endif()
list(LENGTH files count)
message(STATUS "layers: ${count} files include only from their own layer or below")
