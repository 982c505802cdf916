# The libraries of our own that each deliverable may link directly. The
# framework's three layers sit below everything: qumobase (QtCore only),
# qumodata (no widgets) and qumogui (widgets). A target built with the
# qumo_add_* functions that links anything else of ours fails the configure
# step, so the layering stays visible.
set(QUMO_ALLOWED_LINKS_qumobase      "")
set(QUMO_ALLOWED_LINKS_qumodata      qumobase)
set(QUMO_ALLOWED_LINKS_qumogui       qumobase qumodata)
set(QUMO_ALLOWED_LINKS_qumoserver    qumobase qumodata)
set(QUMO_ALLOWED_LINKS_qumoservice   qumobase qumodata qumoserver)
set(QUMO_ALLOWED_LINKS_qumoserverd   qumobase qumodata qumoserver qumoservice serverjobs)
set(QUMO_ALLOWED_LINKS_utilkit       qumobase qumodata)
set(QUMO_ALLOWED_LINKS_reportengine  qumobase qumodata utilkit)
set(QUMO_ALLOWED_LINKS_schoolcore    qumobase qumodata reportengine utilkit)
set(QUMO_ALLOWED_LINKS_deptexchange  qumobase qumodata schoolcore)
set(QUMO_ALLOWED_LINKS_tenantmodel   qumobase qumodata schoolcore)
set(QUMO_ALLOWED_LINKS_cloudapi      qumobase qumodata utilkit)
set(QUMO_ALLOWED_LINKS_timetablingimport qumobase qumodata)
set(QUMO_ALLOWED_LINKS_reportbase    qumobase qumodata schoolcore utilkit)
set(QUMO_ALLOWED_LINKS_serverjobs    qumobase qumodata qumoserver schoolcore reportbase deptexchange tenantmodel
                                     cloudapi utilkit)
set(QUMO_ALLOWED_LINKS_uicontrols    qumobase qumodata qumogui schoolcore deptexchange utilkit)
set(QUMO_ALLOWED_LINKS_serverlink    qumobase qumodata qumogui schoolcore deptexchange utilkit reportbase uicontrols
                                     reportengine)
set(QUMO_ALLOWED_LINKS_basescreens   qumobase qumodata qumogui schoolcore deptexchange utilkit reportbase uicontrols
                                     serverlink reportengine tenantmodel)
set(QUMO_ALLOWED_LINKS_qumoadminapp  qumobase qumodata qumogui qumoserver serverjobs utilkit reportengine schoolcore
                                     deptexchange uicontrols reportbase serverlink basescreens)
set(QUMO_ALLOWED_LINKS_qumoadmin     qumoadminapp)
set(QUMO_ALLOWED_LINKS_startup_bare  "")
set(QUMO_ALLOWED_LINKS_qumoadmin_screenshot qumoadminapp)
# Test support may stand on everything below the screens.
set(QUMO_ALLOWED_LINKS_qumotestsupport qumobase qumodata qumoserver serverjobs)
# The shared test main stands on Qt and GoogleTest only.
set(QUMO_ALLOWED_LINKS_qumooraclevectors    "")
set(QUMO_ALLOWED_LINKS_qumotestmaincommon   "")
set(QUMO_ALLOWED_LINKS_qumotestmain         qumotestmaincommon)
# The libraries that make the test programs' shared precompiled headers.
set(QUMO_ALLOWED_LINKS_qumo_test_pch_test    "")
set(QUMO_ALLOWED_LINKS_qumo_test_pch_testgui "")
set(QUMO_ALLOWED_LINKS_qumo_plugin_pch       "")
set(QUMO_ALLOWED_LINKS_qumotestmain_gui     qumotestmaincommon)
set(QUMO_ALLOWED_LINKS_qumotestmain_widgets qumotestmaincommon)

# Every feature plug-in may link these; the few plug-in to plug-in links are
# listed per plug-in below.
set(QUMO_PLUGIN_BASE_LINKS qumobase qumodata qumogui schoolcore uicontrols utilkit deptexchange serverlink
                           basescreens reportengine reportbase)
set(QUMO_PLUGIN_EXTRA_LINKS_schoolorg     tenantmodel)
set(QUMO_PLUGIN_EXTRA_LINKS_highered      pupiladmin schoolorg)
set(QUMO_PLUGIN_EXTRA_LINKS_onlinereports reportcards)
set(QUMO_PLUGIN_EXTRA_LINKS_cloudaccounts tenantmodel cloudapi)
set(QUMO_PLUGIN_EXTRA_LINKS_timetabling   timetablingimport)
# The loader's test modules: one derives from the other.
set(QUMO_PLUGIN_EXTRA_LINKS_qumotestafgeleid qumotestbasis)

# These never show a window: they report problems as values or exceptions.
# Neither they nor anything they link (directly or through our libraries)
# may bring in widgets.
set(QUMO_NO_WIDGETS qumobase qumodata qumoserver qumoservice qumoserverd serverjobs schoolcore reportbase reportengine deptexchange
                    tenantmodel cloudapi utilkit timetablingimport)
set(QUMO_WIDGET_LINKS qumogui Qt6::Widgets Qt6::PrintSupport Qt6::PdfWidgets Qt6::OpenGLWidgets Qt6::SvgWidgets)
# The Qt modules a library may use at all, where it is limited further.
set(QUMO_QT_MODULES_qumobase Qt6::Core)

# The links a target really has: what its LINK_LIBRARIES and
# INTERFACE_LINK_LIBRARIES say, whoever put them there (the qumo_add_*
# functions or a later target_link_libraries). Qt's version-less names count
# as their Qt6 names; generator expressions that only wrap a name are
# unwrapped, others are left out.
function(_qumo_real_links target out)
    set(result "")
    get_target_property(type ${target} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
        get_target_property(links ${target} ${property})
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" link "${link}")
            if(link MATCHES "\\$<")
                continue()
            endif()
            string(REGEX REPLACE "^Qt::" "Qt6::" link "${link}")
            if(NOT link IN_LIST result)
                list(APPEND result ${link})
            endif()
        endforeach()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Everything a target links, followed through our own libraries, each with
# the first of our libraries through which it is reached ("" when the
# target links it itself): two lists of the same length.
function(_qumo_link_closure target out_links out_via)
    set(seen "")
    set(via "")
    set(queue ${target})
    set(queue_via "")
    list(APPEND queue_via "-")
    while(queue)
        list(POP_FRONT queue current)
        list(POP_FRONT queue_via current_via)
        _qumo_real_links(${current} links)
        foreach(link IN LISTS links)
            if(link IN_LIST seen)
                continue()
            endif()
            if(current STREQUAL target)
                set(link_via "-")
            elseif(current_via STREQUAL "-")
                set(link_via ${current})
            else()
                set(link_via ${current_via})
            endif()
            list(APPEND seen ${link})
            list(APPEND via ${link_via})
            get_property(is_own GLOBAL PROPERTY QUMO_KIND_${link} SET)
            if(is_own)
                list(APPEND queue ${link})
                list(APPEND queue_via ${link_via})
            endif()
        endforeach()
    endwhile()
    set(${out_links} ${seen} PARENT_SCOPE)
    set(${out_via} ${via} PARENT_SCOPE)
endfunction()

function(qumo_check_deliverable_links)
    get_property(targets GLOBAL PROPERTY QUMO_OWN_TARGETS)
    foreach(target IN LISTS targets)
        get_property(kind GLOBAL PROPERTY QUMO_KIND_${target})
        if(kind STREQUAL "plugin")
            set(allowed ${QUMO_PLUGIN_BASE_LINKS} ${QUMO_PLUGIN_EXTRA_LINKS_${target}})
        elseif(kind STREQUAL "pluginentry")
            get_property(allowed GLOBAL PROPERTY QUMO_PLUGIN_OF_${target})
        elseif(DEFINED QUMO_ALLOWED_LINKS_${target})
            set(allowed ${QUMO_ALLOWED_LINKS_${target}})
        else()
            message(FATAL_ERROR "${target} is not a known deliverable; add it to cmake/Deliverables.cmake")
        endif()
        _qumo_real_links(${target} direct)
        foreach(link IN LISTS direct)
            get_property(is_own GLOBAL PROPERTY QUMO_KIND_${link} SET)
            if(is_own AND NOT link IN_LIST allowed)
                message(FATAL_ERROR "${target} may not link ${link} (allowed: ${allowed})")
            endif()
        endforeach()

        set(check_widgets OFF)
        if(target IN_LIST QUMO_NO_WIDGETS)
            set(check_widgets ON)
        endif()
        if(NOT check_widgets AND NOT DEFINED QUMO_QT_MODULES_${target})
            continue()
        endif()
        _qumo_link_closure(${target} closure closure_via)
        foreach(link via IN ZIP_LISTS closure closure_via)
            if(via STREQUAL "-")
                set(how "")
            else()
                set(how " through ${via}")
            endif()
            if(check_widgets AND link IN_LIST QUMO_WIDGET_LINKS)
                message(FATAL_ERROR "${target} may not link widgets, but links ${link}${how}")
            endif()
            if(DEFINED QUMO_QT_MODULES_${target} AND link MATCHES "^Qt6::"
               AND NOT link IN_LIST QUMO_QT_MODULES_${target})
                message(FATAL_ERROR "${target} may use only ${QUMO_QT_MODULES_${target}} of Qt, but links ${link}${how}")
            endif()
        endforeach()
    endforeach()
endfunction()
