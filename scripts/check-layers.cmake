# The layer rule, checked on the sources and on the build files:
#
#   cmake -DSOURCE_DIR=<repository> -P scripts/check-layers.cmake
#
# - includes: a source file includes headers of its own layer and of the layers it uses only;
# - link lines: each target_link_libraries (and plotvane_layer ... USES) in a layer's
#   CMakeLists.txt names only libraries of the layers it uses (by the table of libraries below),
#   the warnings target, and the outside libraries that layer may link; the core links none;
# - no cycle: no folder of the program reaches itself through the includes of its files,
#   whatever the tables allow (app/ and app/wizard/, the control folders among themselves).
# A file belongs to the longest layer folder its path starts with (app/wizard/frmWizard.h to
# app/wizard, app/frmMain.h to app). Includes of system and library headers (<...>) and of
# folders that are not layers are not checked; tests/ and bench/ may use anything.

cmake_minimum_required(VERSION 3.25)

set(core base data definition vrml charts wizard)
set(layers ${core} viewer platform controls cli app/wizard app)

# The layers each layer uses, itself included. The core is one-way: each layer uses the ones
# before it. Around it: the viewer and the Qt settings store and prompt (platform/) stand on
# base/; the controls use nothing of the program; the tool and the windows use the core and what
# stands beside it, the tool also the windows' Qt-free libraries (the world header, the web
# page); app/ uses the wizard window (app/wizard/), never the reverse.
set(uses_base base)
set(uses_data base data)
set(uses_definition base data definition)
set(uses_vrml base data definition vrml)
set(uses_charts base data definition vrml charts)
set(uses_wizard ${core})
set(uses_viewer base viewer)
set(uses_platform base platform)
set(uses_controls controls)
set(uses_cli ${core} viewer platform app cli)
set(uses_app/wizard ${core} viewer platform controls app/wizard)
set(uses_app ${core} viewer platform controls app/wizard app)

# The libraries each layer builds (plotvane_core is the whole core, so it counts as the top one).
set(libraries_base plotvane_base)
set(libraries_data plotvane_data)
set(libraries_definition plotvane_definition)
set(libraries_vrml plotvane_vrml)
set(libraries_charts plotvane_charts)
set(libraries_wizard plotvane_wizard plotvane_core)
set(libraries_viewer plotvane_picture plotvane_viewer)
set(libraries_platform plotvane_qtsettings plotvane_qtprompt)
set(libraries_controls plotvane_controls plotvane_textarea Strandel Tessaro Marquel)
set(libraries_cli plotvane_cli)
set(libraries_app/wizard plotvane_wizardwindow)
set(libraries_app plotvane_shell plotvane_web plotvane_windows)

# The outside libraries a layer may link, by the start of their names; the core links none.
set(outside_viewer Qt6:: Coin:: OpenGL:: Fontconfig::)
set(outside_platform Qt6::)
set(outside_controls Qt6::)
set(outside_cli CLI11::)
set(outside_app/wizard Qt6::)
set(outside_app Qt6:: PkgConfig::CPPHTTPLIB Threads::)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(faults 0)
# fault(text...): reports one fault, its text given in pieces.
macro(fault)
    string(CONCAT faultText ${ARGV})
    message("${faultText}")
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

# Includes. Each folder with sources becomes a node of the folder graph; edges_<folder> lists
# the folders its files include.
set(sources "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
         ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)

set(folders "")
foreach(source IN LISTS sources)
    layer_of(${source} layer)
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND folders ${folder})
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "\"(([A-Za-z0-9_.]+/)*[A-Za-z0-9_.]+)/[^\"/]+\"")
            continue()
        endif()
        set(included ${CMAKE_MATCH_1})
        layer_of(${included}/ target)
        if(target STREQUAL "")
            continue()
        endif()
        if(NOT target IN_LIST uses_${layer})
            string(STRIP "${line}" line)
            fault("${source}: ${layer}/ may not use ${target}/: ${line}")
        endif()
        if(NOT included STREQUAL folder)
            list(APPEND edges_${folder} ${included})
        endif()
    endforeach()
endforeach()

# Link lines.
foreach(layer IN LISTS layers)
    foreach(library IN LISTS libraries_${layer})
        set(owner_${library} ${layer})
    endforeach()
endforeach()
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE buildFiles RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/CMakeLists.txt)
    foreach(buildFile IN LISTS buildFiles)
        layer_of(${buildFile} owner)
        if(NOT owner STREQUAL layer)
            continue()
        endif()
        file(READ ${SOURCE_DIR}/${buildFile} text)
        string(REGEX REPLACE "#[^\n]*" "" text "${text}")
        string(REGEX MATCHALL "(target_link_libraries|plotvane_layer)[ \t\r\n]*\\([^)]*\\)" calls
               "${text}")
        foreach(call IN LISTS calls)
            string(REGEX REPLACE "^[a-z_]+[ \t\r\n]*\\((.*)\\)$" "\\1" arguments "${call}")
            string(REGEX REPLACE "[ \t\r\n]+" ";" arguments "${arguments}")
            list(FILTER arguments EXCLUDE REGEX "^$")
            list(POP_FRONT arguments target)
            if(call MATCHES "^plotvane_layer")
                # plotvane_layer(name sources... USES libraries...)
                list(FIND arguments USES at)
                if(at EQUAL -1)
                    continue()
                endif()
                math(EXPR at "${at} + 1")
                list(SUBLIST arguments ${at} -1 arguments)
            endif()
            foreach(name IN LISTS arguments)
                if(name MATCHES "^(PUBLIC|PRIVATE|INTERFACE|plotvane_warnings)$")
                    continue()
                endif()
                if(DEFINED owner_${name})
                    if(NOT owner_${name} IN_LIST uses_${layer})
                        fault("${buildFile}: ${target} links ${name}: ${layer}/ may not use "
                              "${owner_${name}}/")
                    endif()
                    continue()
                endif()
                set(outside FALSE)
                foreach(prefix IN LISTS outside_${layer})
                    string(FIND "${name}" "${prefix}" position)
                    if(position EQUAL 0)
                        set(outside TRUE)
                    endif()
                endforeach()
                if(NOT outside)
                    fault("${buildFile}: ${target} links ${name}, which is neither in the table of "
                          "libraries nor an outside library ${layer}/ may link")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

# No cycle among the folders: a folder is on a cycle when it reaches itself through the includes.
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
    set(reach "")
    set(queue ${edges_${folder}})
    while(queue)
        list(POP_FRONT queue next)
        if(NOT next IN_LIST reach)
            list(APPEND reach ${next})
            list(APPEND queue ${edges_${next}})
        endif()
    endwhile()
    set(reach_${folder} ${reach})
endforeach()
foreach(folder IN LISTS folders)
    if(NOT folder IN_LIST reach_${folder})
        continue()
    endif()
    # The includes that lead back to this folder.
    set(back "")
    foreach(next IN LISTS edges_${folder})
        if(folder IN_LIST reach_${next})
            list(APPEND back ${next}/)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES back)
    list(JOIN back ", " back)
    fault("${folder}/ is on a cycle of folders: its includes of ${back} lead back to it")
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} fault(s) against the layer order")
endif()
message(STATUS "Every include and link line keeps to the layer order; no folder cycle")
