# Reads every #include under src/ and fails on one that runs against the folders' order
# (platform < model < store < services < ui < screens < app; the screens never include one
# another), on a widget include in the core (model, store, services and the platform outside
# its ui and widgets folders; the platform's ui and widgets folders are widgets too) and on an
# include written relative to the including file instead of rooted at src/. A relative include
# is also checked against the order as the file it names.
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

# True when the include names Qt Widgets or the platform's own widget parts.
function(brings_widgets target out)
    is_widget_header("${target}" widget)
    if(target MATCHES "^platform/(ui|widgets)/")
        set(widget TRUE)
    endif()
    set(${out} ${widget} PARENT_SCOPE)
endfunction()

# The include as a path under src/: a relative one ("../app/x.h", "./x.h") is resolved against
# the including file's folder; `out_relative` tells whether it was written relative.
function(rooted_target relative target out out_relative)
    set(written_relative FALSE)
    set(rooted "${target}")
    if(target MATCHES "^\\.\\.?/")
        set(written_relative TRUE)
        get_filename_component(including_folder "${SOURCE_DIR}/${relative}" DIRECTORY)
        get_filename_component(resolved "${target}" ABSOLUTE BASE_DIR "${including_folder}")
        file(RELATIVE_PATH rooted "${SOURCE_DIR}" "${resolved}")
    endif()
    set(${out} "${rooted}" PARENT_SCOPE)
    set(${out_relative} ${written_relative} PARENT_SCOPE)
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
                written "${line}")
            rooted_target("${relative}" "${written}" target written_relative)
            if(written_relative)
                list(APPEND faults "${relative}: include not rooted at src/: ${written}")
            endif()
            string(REGEX REPLACE "/.*$" "" top "${target}")
            if(file_is_core)
                brings_widgets("${target}" widget)
                if(widget)
                    list(APPEND faults "${relative}: widget include in the core: ${written}")
                endif()
            endif()
            if(DEFINED rank_${top} AND NOT top STREQUAL folder
                AND NOT rank_${top} LESS rank_${folder})
                list(APPEND faults "${relative}: ${folder} may not include ${written}")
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
