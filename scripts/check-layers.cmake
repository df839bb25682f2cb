# Fails when a source file includes a header of a folder its layer may not use.
#
#   cmake -DSOURCE_DIR=<repository> -P scripts/check-layers.cmake
#
# The core is one-way: each layer uses only itself and the layers before it. On top of it, the
# tool (cli/) and the windows (app/) use the core, the viewer library and the Qt settings store
# and prompt (platform/); the viewer and platform/ use base/ only; the controls use nothing of the
# program.
# Every include of the form "folder/..." is checked; includes of system and library headers
# (<...>) and of folders that are not layers are not.

set(core base data definition vrml charts wizard)
set(allowed_base base)
set(allowed_data base data)
set(allowed_definition base data definition)
set(allowed_vrml base data definition vrml)
set(allowed_charts base data definition vrml charts)
set(allowed_wizard ${core})
set(allowed_viewer base viewer)
set(allowed_platform base platform)
set(allowed_controls controls)
set(allowed_cli ${core} viewer platform cli)
set(allowed_app ${core} viewer controls platform app)
set(layers ${core} viewer platform controls cli app)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(faults 0)
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
         ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            if(NOT line MATCHES "\"([A-Za-z0-9_]+)/[^\"]*\"")
                continue()
            endif()
            set(target ${CMAKE_MATCH_1})
            list(FIND layers ${target} known)
            list(FIND allowed_${layer} ${target} permitted)
            if(known GREATER -1 AND permitted EQUAL -1)
                string(STRIP "${line}" line)
                message("${source}: ${layer}/ may not use ${target}/: ${line}")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) against the layer order")
endif()
message(STATUS "Every include keeps to the layer order")
