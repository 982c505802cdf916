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
set(QUMO_ALLOWED_LINKS_qumoadmin_screenshot qumoadminapp)
# Test support may stand on everything below the screens.
set(QUMO_ALLOWED_LINKS_qumotestsupport qumobase qumodata qumoserver serverjobs)
# The shared test main stands on Qt and GoogleTest only.
set(QUMO_ALLOWED_LINKS_qumotestmain         "")
set(QUMO_ALLOWED_LINKS_qumotestmain_gui     "")
set(QUMO_ALLOWED_LINKS_qumotestmain_widgets "")

# Every feature plug-in may link these; the few plug-in to plug-in links are
# listed per plug-in below.
set(QUMO_PLUGIN_BASE_LINKS qumobase qumodata qumogui schoolcore uicontrols utilkit deptexchange serverlink
                           basescreens reportengine reportbase)
set(QUMO_PLUGIN_EXTRA_LINKS_schoolorg     tenantmodel)
set(QUMO_PLUGIN_EXTRA_LINKS_highered      pupiladmin schoolorg)
set(QUMO_PLUGIN_EXTRA_LINKS_onlinereports reportcards)
set(QUMO_PLUGIN_EXTRA_LINKS_cloudaccounts tenantmodel cloudapi)

# These never show a window: they report problems as values or exceptions.
# Neither they nor anything they link (directly or through our libraries)
# may bring in widgets.
set(QUMO_NO_WIDGETS qumobase qumodata qumoserver qumoservice qumoserverd serverjobs schoolcore reportbase reportengine deptexchange
                    tenantmodel cloudapi utilkit)
set(QUMO_WIDGET_LINKS qumogui Qt6::Widgets Qt::Widgets Qt6::PrintSupport Qt6::PdfWidgets)

# Everything a target links, through our own libraries' link lists.
function(_qumo_link_closure target out)
    set(seen "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        get_property(links GLOBAL PROPERTY QUMO_ALL_LINKS_${current})
        foreach(link IN LISTS links)
            if(NOT link IN_LIST seen)
                list(APPEND seen ${link})
                get_property(is_own GLOBAL PROPERTY QUMO_KIND_${link} SET)
                if(is_own)
                    list(APPEND queue ${link})
                endif()
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(qumo_check_deliverable_links)
    get_property(targets GLOBAL PROPERTY QUMO_OWN_TARGETS)
    foreach(target IN LISTS targets)
        get_property(kind GLOBAL PROPERTY QUMO_KIND_${target})
        get_property(all_links GLOBAL PROPERTY QUMO_ALL_LINKS_${target})
        if(kind STREQUAL "plugin")
            set(allowed ${QUMO_PLUGIN_BASE_LINKS} ${QUMO_PLUGIN_EXTRA_LINKS_${target}})
        elseif(DEFINED QUMO_ALLOWED_LINKS_${target})
            set(allowed ${QUMO_ALLOWED_LINKS_${target}})
        else()
            message(FATAL_ERROR "${target} is not a known deliverable; add it to cmake/Deliverables.cmake")
        endif()
        foreach(link IN LISTS all_links)
            get_property(is_own GLOBAL PROPERTY QUMO_KIND_${link} SET)
            if(is_own AND NOT link IN_LIST allowed)
                message(FATAL_ERROR "${target} may not link ${link} (allowed: ${allowed})")
            endif()
        endforeach()
        if(target IN_LIST QUMO_NO_WIDGETS)
            _qumo_link_closure(${target} closure)
            foreach(link IN LISTS closure)
                if(link IN_LIST QUMO_WIDGET_LINKS)
                    message(FATAL_ERROR "${target} may not link widgets, but links ${link} (directly or through "
                                        "one of our libraries)")
                endif()
            endforeach()
        endif()
    endforeach()
endfunction()
