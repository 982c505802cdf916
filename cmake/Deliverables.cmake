# The libraries of our own that each deliverable may link directly. The
# framework stand-in sits below everything and may be linked by all of them.
# A target built with qumo_add_library/qumo_add_plugin that links anything
# else of ours fails the configure step, so the layering stays visible.
set(QUMO_ALLOWED_LINKS_qumoframework "")
set(QUMO_ALLOWED_LINKS_qumoserver    qumoframework)
set(QUMO_ALLOWED_LINKS_utilkit       qumoframework)
set(QUMO_ALLOWED_LINKS_reportengine  qumoframework utilkit)
set(QUMO_ALLOWED_LINKS_schoolcore    qumoframework reportengine utilkit)
set(QUMO_ALLOWED_LINKS_deptexchange  qumoframework schoolcore)
set(QUMO_ALLOWED_LINKS_tenantmodel   qumoframework schoolcore)
set(QUMO_ALLOWED_LINKS_cloudapi      qumoframework utilkit)
set(QUMO_ALLOWED_LINKS_uicontrols    qumoframework schoolcore deptexchange utilkit)
set(QUMO_ALLOWED_LINKS_reportbase    qumoframework schoolcore utilkit)
set(QUMO_ALLOWED_LINKS_serverlink    qumoframework schoolcore deptexchange utilkit reportbase uicontrols reportengine)
set(QUMO_ALLOWED_LINKS_basescreens   qumoframework schoolcore deptexchange utilkit reportbase uicontrols
                                     serverlink reportengine tenantmodel)
set(QUMO_ALLOWED_LINKS_qumoadmin     qumoframework qumoserver utilkit reportengine schoolcore deptexchange
                                     uicontrols reportbase serverlink basescreens)

# Every feature plug-in may link these; the few plug-in to plug-in links are
# listed per plug-in below.
set(QUMO_PLUGIN_BASE_LINKS qumoframework schoolcore uicontrols utilkit deptexchange serverlink basescreens
                           reportengine reportbase)
set(QUMO_PLUGIN_EXTRA_LINKS_schoolorg     tenantmodel)
set(QUMO_PLUGIN_EXTRA_LINKS_highered      pupiladmin schoolorg)
set(QUMO_PLUGIN_EXTRA_LINKS_onlinereports reportcards)
set(QUMO_PLUGIN_EXTRA_LINKS_cloudaccounts tenantmodel cloudapi)

function(qumo_check_deliverable_links)
    get_property(targets GLOBAL PROPERTY QUMO_OWN_TARGETS)
    foreach(target IN LISTS targets)
        get_property(kind GLOBAL PROPERTY QUMO_KIND_${target})
        get_property(links GLOBAL PROPERTY QUMO_LINKS_${target})
        if(kind STREQUAL "plugin")
            set(allowed ${QUMO_PLUGIN_BASE_LINKS} ${QUMO_PLUGIN_EXTRA_LINKS_${target}})
        elseif(DEFINED QUMO_ALLOWED_LINKS_${target})
            set(allowed ${QUMO_ALLOWED_LINKS_${target}})
        else()
            message(FATAL_ERROR "${target} is not a known deliverable; add it to cmake/Deliverables.cmake")
        endif()
        foreach(link IN LISTS links)
            if(NOT link IN_LIST allowed)
                message(FATAL_ERROR "${target} may not link ${link} (allowed: ${allowed})")
            endif()
        endforeach()
    endforeach()
endfunction()
