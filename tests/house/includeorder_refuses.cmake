# Feeds the include check small source trees, each with one include against the order, and
# fails unless the check refuses every one of them and names the line; a tree that keeps the
# order must pass.
#
#   cmake -DCHECK=<includeorder.cmake> -DWORK_DIR=<scratch folder> -P includeorder_refuses.cmake

cmake_policy(SET CMP0007 NEW) # the last field of a case may be empty

if(NOT CHECK OR NOT WORK_DIR)
    message(FATAL_ERROR "includeorder_refuses: pass -DCHECK=<the check> -DWORK_DIR=<a folder>")
endif()

# Each case: a name, the file to write (under src/), the include it holds, and what the
# check must say ("" for a tree it must accept).
set(cases
    "relative_into_app|browse/homevc.cpp|../app/appdelegate.h|include not rooted at src/"
    "relative_resolves_upwards|browse/homevc.cpp|../app/appdelegate.h|browse may not include ../app/appdelegate.h"
    "core_includes_platform_widgets|store/datamanager.cpp|platform/widgets/viewhost.h|widget include in the core"
    "core_includes_ui_kit|services/toasthook.cpp|platform/ui/viewcontroller.h|widget include in the core"
    "platform_core_includes_widgets|platform/log.cpp|platform/widgets/viewhost.h|widget include in the core"
    "model_includes_qt_widgets|model/frame.cpp|QtWidgets/QWidget|widget include in the core"
    "screen_includes_screen|editor/editvc.cpp|browse/homevc.h|editor may not include browse/homevc.h"
    "store_includes_services|store/datamanager.cpp|services/fontmanager.h|store may not include services/fontmanager.h"
    "kept_order|editor/editvc.cpp|platform/widgets/viewhost.h|")

set(failures)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 include)
    list(GET fields 3 expected)
    set(tree "${WORK_DIR}/${name}/src")
    file(REMOVE_RECURSE "${WORK_DIR}/${name}")
    file(WRITE "${tree}/${file}" "#include \"${include}\"\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            list(APPEND failures "${name}: the check refused a tree in order:\n${output}")
        endif()
    elseif(result EQUAL 0)
        list(APPEND failures "${name}: the check accepted #include \"${include}\" in ${file}")
    else()
        string(FIND "${output}" "${file}: ${expected}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name}: expected \"${file}: ${expected}\", got:\n${output}")
        endif()
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" listed)
    message(FATAL_ERROR "${listed}")
endif()
message(STATUS "The include check refuses every include against the order")
