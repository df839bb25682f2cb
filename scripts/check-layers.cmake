# Fails when a source file includes a header of a folder its layer may not use.
#
#   cmake -DSOURCE_DIR=<repository> -P scripts/check-layers.cmake
#
# A file belongs to the longest layer folder its path starts with (app/wizard/frmWizard.h to
# app/wizard, app/frmMain.h to app). Every include of the form "folder/..." is checked; includes
# of system and library headers (<...>) and of folders that are not layers are not; tests/ and
# bench/ may use anything.

cmake_minimum_required(VERSION 3.25)

set(core base data definition vrml charts wizard)
set(layers ${core} viewer platform controls cli app/wizard app)

# The layers each layer uses, itself included. The core is one-way: each layer uses the ones
# before it. Around it: the viewer and the Qt settings store and prompt (platform/) stand on
# base/; the controls use nothing of the program; the tool and the windows use the core and what
# stands beside it; app/ uses the wizard window (app/wizard/), never the reverse.
set(uses_base base)
set(uses_data base data)
set(uses_definition base data definition)
set(uses_vrml base data definition vrml)
set(uses_charts base data definition vrml charts)
set(uses_wizard ${core})
set(uses_viewer base viewer)
set(uses_platform base platform)
set(uses_controls controls)
set(uses_cli ${core} viewer platform cli)
set(uses_app/wizard ${core} viewer platform controls app/wizard)
set(uses_app ${core} viewer platform controls app/wizard app)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(faults 0)
macro(fault text)
    message("${text}")
    math(EXPR faults "${faults} + 1")
endmacro()

# The layer of the repository-relative `path` ("" for none): the longest layer folder it lies in.
function(layer_of path result)
    set(best "")
    string(LENGTH "${path}" pathLength)
    foreach(layer IN LISTS layers)
        string(LENGTH "${layer}/" length)
        string(LENGTH "${best}" bestLength)
        if(length GREATER pathLength OR NOT length GREATER bestLength)
            continue()
        endif()
        string(SUBSTRING "${path}" 0 ${length} head)
        if(head STREQUAL "${layer}/")
            set(best ${layer})
        endif()
    endforeach()
    set(${result} "${best}" PARENT_SCOPE)
endfunction()

set(sources "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
         ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)

foreach(source IN LISTS sources)
    layer_of(${source} layer)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "\"([A-Za-z0-9_/.]+/)[^\"/]+\"")
            continue()
        endif()
        layer_of(${CMAKE_MATCH_1} target)
        if(NOT target STREQUAL "" AND NOT target IN_LIST uses_${layer})
            string(STRIP "${line}" line)
            fault("${source}: ${layer}/ may not use ${target}/: ${line}")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) against the layer order")
endif()
message(STATUS "Every include keeps to the layer order")
