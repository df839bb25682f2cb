# Gathers a chart page's browser files in one folder:
#   cmake -DPAGE=<web/page> -DICONS=<app/icons> -DXITE=<node_modules/x_ite> -DLIST=<x_ite-files.txt>
#         -DOUT=<folder> -P CopyPageFiles.cmake
# The page's own files, the view button icons as icons/view1.png ..., and the X_ITE files of the
# list under x_ite/ (with the package's licences).
foreach(var PAGE ICONS XITE LIST OUT)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/icons ${OUT}/x_ite)
file(GLOB page_files ${PAGE}/*)
file(COPY ${page_files} DESTINATION ${OUT})
file(GLOB icons ${ICONS}/view*.png ${ICONS}/plotvane.png)
file(COPY ${icons} DESTINATION ${OUT}/icons)
file(COPY ${XITE}/LICENSES DESTINATION ${OUT}/x_ite)

file(STRINGS ${LIST} entries REGEX "^[^#]")
foreach(entry IN LISTS entries)
    get_filename_component(folder "${entry}" DIRECTORY)
    if(NOT EXISTS "${XITE}/dist/${entry}")
        message(FATAL_ERROR "X_ITE has no file ${entry}")
    endif()
    file(COPY "${XITE}/dist/${entry}" DESTINATION "${OUT}/x_ite/${folder}")
endforeach()
