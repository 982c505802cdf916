#pragma once
// The rules of the screens that assign evaluation sheets and move their
// points into the courses: the filters and ticks of the job rows per mode,
// the steps of the button that prepares, runs and empties job 288, and the
// job data of job 289.

#include <QDate>
#include <QString>
#include <QVariantList>

namespace Dkotoekenning {

// The rows shown: in assign mode the courses without a sheet, in remove
// mode those with one, of the chosen organised subject (when `vak` > 0).
QString RijenFilter(bool verwijderen, qint64 vak);
// "(IV_ID=vak)"; empty without a subject.
QString VakFilter(qint64 vak);
// Whether a row with J_BOOLEAN2 `reedsToegekend` may be ticked in the mode.
bool MagAanvinken(bool verwijderen, const QString& reedsToegekend);
// The tick column of the mode: J_BOOLEAN3 to remove, J_BOOLEAN1 to assign.
QString TickVeld(bool verwijderen);
QString ActieCaption(bool verwijderen);
// What the screen says once job 286 ran.
QString Afgerond(bool verwijderen);

// A name column sorts on its sort form (LL_NAAM on LL_NAAMSORT, ...).
void NaamSortering(QString& veld);

// The one button of the screen that assigns by organised subject.
enum class TStap { Voorbereiden, Uitvoeren, Leegmaken };
QString StapCaption(TStap stap);

// Which look-up chooses the points to move.
enum class TPuntenKeuze { AdmGroep, Klas, Leerkracht };
// Whether "&Ophalen" can run: an institution and a value in the chosen
// look-up (the other two are disabled and do not count).
bool KanOphalen(qint64 instelling, TPuntenKeuze keuze, qint64 groep, qint64 klas, qint64 leerkracht);
// The five values of job 289: only the chosen look-up's value, the other
// two as -1 whatever they still hold.
QVariantList PuntenJobData(qint64 instelling, const QDate& werkdatum, TPuntenKeuze keuze, qint64 groep, qint64 klas,
                           qint64 leerkracht);

} // namespace Dkotoekenning
