#pragma once
// The rules of the arts-school class screens, without widgets: the checks
// before a class or a lesson moment is saved, the points maxima, the grade
// and year matrices of both decrees, which subjects a class may get, the
// code lists valid in the new decree and the job data of the copy into the
// pupils' courses.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

namespace Dkoklasregels {

// New decree, before a class is saved: the age limits both filled or both
// empty, each above 5; the OIP limit not above the maximum (empty: 0).
// Raises the client error of the first rule broken.
void ControleerKlasND(const QVariant& leeftijdVan, const QVariant& leeftijdTot, const QVariant& maxLeerlingen,
                      const QVariant& maxLeerlingenOIP);

// A points maximum as entered: above 300 it is 300.
int Max300(int waarde);

// A lesson moment: its end not before its start (equal passes).
void ControleerLesmoment(const QTime& van, const QTime& tot);

// "Maandag" .. "Zondag" for 1 .. 7, "?" otherwise.
QString DagNaam(int dag);
QStringList DagNamen();

// Whether a class may get one more subject: new decree when it has no
// class group or no subject yet; old decree only when it has none.
bool MagVakToevoegen(bool nieuwDecreet, bool heeftKlassengroep, int aantalVakken);
// The class-group field shows while the class has fewer than two subjects.
bool ToonKlassengroep(int aantalVakken);

// A code of a list with validity is offered from 1 September 2018 on:
// its P_GELDIGTOT empty or on or after that date.
bool GeldigeParam(const QDate& geldigTot);

// One row of a grade and year matrix: its caption and the bits of its years.
struct TMatrixRij
{
    QString Graad;   // empty: no caption
    int Graadnummer; // the grade it stands for
    int EersteBit;
    int Jaren;
};
// "Beperken tot" (KL_DKOFLAGSND) and "Graad/Leerjaren" (KL_DKOFLAGS,
// without the read-only "Overgedragen", bit 19).
QList<TMatrixRij> MatrixND();
QList<TMatrixRij> MatrixOD();
constexpr int BitOvergedragen = 19;

// The job data of job 228: class, the course ids as comma text, the option
// bits, -1 and an empty last value.
QVariantList KlasToCursusJobData(qint64 klas, const QStringList& ids, int opties);

} // namespace Dkoklasregels
