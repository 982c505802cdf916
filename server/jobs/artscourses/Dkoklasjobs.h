#pragma once
// The server jobs of the arts-school classes and subject groups.
//
// Job 228 "DKO leerling vakken": [KL_ID, the option ids (DKV_ID) of the
// pupils as comma text, option bits, -1, empty]. The course lines of the
// class that belong to the listed options take from the class what the
// bits say: 1 the teacher, 2 the subject (the class's first organised
// subject and its official subject), 4 the teacher's maximum, 8 the jury's,
// 16 the frequency, 32 the lesson periods, 64 the location. Bit 128 (with
// bit 1) moves the evaluation sheets of those options in the class's
// subject to the class's teacher. Needs the edit right of one of the two
// class screens.
//
// Job 250 "Update DKO Vakkengroepen": no data. The official subject groups
// are made anew from the department's table OFFDKOVAKKENGROEP: a group per
// code (its description updated), its members the official arts-education
// subjects of the table's codes; groups the table no longer names keep
// what they had. Needs the edit right of the official groups screen.

#include "serverjobs_export.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace Dkoklasjobs {

constexpr int JobDKOLeerlingVakken = 228;
constexpr int JobUpdateDKOVakkengroepen = 250;
constexpr int JobDKOOverdrachtKlassen = 231;

// The option bits of job 228.
enum TKlasToVakOptie : int {
    kvLeerkracht = 1,
    kvVak = 2,
    kvMaxLeraar = 4,
    kvMaxJury = 8,
    kvFrequentie = 16,
    kvLestijden = 32,
    kvVestigingsplaats = 64,
    kvEvaluatiefiches = 128
};

// The ids of a comma text; raises on anything that is no id.
SERVERJOBS_EXPORT QList<qint64> IdsUitTekst(const QString& tekst);

SERVERJOBS_EXPORT void RegisterDkoklasJobs(TEmbeddedServer& server);

} // namespace Dkoklasjobs
