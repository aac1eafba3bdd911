# Reads every #include under src/ and fails on one that runs against the folders' order
# (platform < model < store < services < ui < screens < app; the screens never include one
# another) and on a widget include in the core (model, store, services and the platform outside
# its ui and widgets folders).
#
#   cmake -DSOURCE_DIR=<src> [-DWIDGET_HEADERS=<QtWidgets include folder>] -P includeorder.cmake
#
# Without WIDGET_HEADERS the usual widget headers are recognised by name.

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "includeorder: pass -DSOURCE_DIR=<the src folder>")
endif()

set(rank_platform 0)
set(rank_model 1)
set(rank_store 2)
set(rank_services 3)
set(rank_ui 4)
set(rank_editor 5)
set(rank_browse 5)
set(rank_projects 5)
set(rank_settings 5)
set(rank_app 6)
set(folders platform model store services ui editor browse projects settings app)
set(core_folders model store services)

set(widget_headers)
if(WIDGET_HEADERS AND IS_DIRECTORY "${WIDGET_HEADERS}")
    file(GLOB widget_headers RELATIVE "${WIDGET_HEADERS}" "${WIDGET_HEADERS}/*")
endif()

# True when the included name is one of Qt Widgets' headers.
function(is_widget_header name out)
    set(found FALSE)
    if(name MATCHES "^QtWidgets(/|$)")
        set(found TRUE)
    elseif(widget_headers)
        list(FIND widget_headers "${name}" at)
        if(NOT at EQUAL -1)
            set(found TRUE)
        endif()
    elseif(name MATCHES "^Q(Widget|Label|PushButton|Dialog|MainWindow|Application)$")
        set(found TRUE)
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# True when a file of the folder may not include widgets.
function(is_core folder relative out)
    set(core FALSE)
    list(FIND core_folders "${folder}" at)
    if(NOT at EQUAL -1)
        set(core TRUE)
    elseif(folder STREQUAL "platform" AND NOT relative MATCHES "^platform/(ui|widgets)/")
        set(core TRUE)
    endif()
    set(${out} ${core} PARENT_SCOPE)
endfunction()

set(faults)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*")
    foreach(relative IN LISTS files)
        is_core(${folder} "${relative}" file_is_core)
        file(STRINGS "${SOURCE_DIR}/${relative}" includes
            REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1"
                target "${line}")
            string(REGEX REPLACE "/.*$" "" top "${target}")
            if(file_is_core)
                is_widget_header("${target}" widget)
                if(widget)
                    list(APPEND faults "${relative}: widget include in the core: ${target}")
                endif()
            endif()
            if(DEFINED rank_${top} AND NOT top STREQUAL folder
                AND NOT rank_${top} LESS rank_${folder})
                list(APPEND faults "${relative}: ${folder} may not include ${target}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(LENGTH faults count)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR
        "${count} include(s) against the folders' order or bringing widgets into the core:\n  ${listed}")
endif()
message(STATUS "The includes under ${SOURCE_DIR} follow the folders' order")
