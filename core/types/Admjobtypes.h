#pragma once
// The numbered server jobs of QUMO Administratie.
//
// When schoolcore loads, the Dutch descriptions of jobs 1 to 516 are
// registered with the framework (Qumoutils::GetJobDescription gives them);
// nothing reads the table directly. Numbers 122 and 382 are no longer used
// but stay reserved. Other code names jobs by these numbers.
//
// Besides the descriptions, a few job-number lists and captions shared by
// several screens.

#include "schoolcore_export.h"

#include <QStringView>

#include <array>

namespace Admjobtypes {

// Registers the descriptions of jobs 1 to JobDescriptionCount again (loading
// the library already did); the program calls it at start so that it links
// the table whatever the linker drops.
SCHOOLCORE_EXPORT void RegisterJobDescriptions();

// How many job numbers have a description (1 to JobDescriptionCount).
inline constexpr int JobDescriptionCount = 516;

// The document-type codes of the register documents.
inline constexpr std::array<QStringView, 2> AfRegDoctypes{u"AANREG", u"VERREG"};

// The jobs that build a selection list per grouping, in this order:
// administrative group, class, class group, study area, dual training,
// institution.
inline constexpr std::array<int, 6> PVjtGroep{20, 14, 13, 21, 485, 118};

// The captions of the kinds of look-up in the department's pupil database.
inline constexpr std::array<QStringView, 11> cDiscimusJobtypes{
    u"Dubbele inschrijvingen",
    u"Alle gekende inschrijvingen",
    u"Aanwezigheidsinformatie",
    u"Totalen aanwezigheidsinformatie",
    u"Leerlingen met ondersteuning",
    u"Eigen studiebewijzen",
    u"Vorige studiebewijzen uit vreemde instellingen",
    u"CLB-Verslagen",
    u"Weigeringen",
    u"Aanwezigheden kleuters",
    u"Raadpleeg schoolloopbanen",
};

} // namespace Admjobtypes
