#pragma once
// The register's attendance answers read from their "|" lines: a pupil's
// attendance records (type 3), the counts per attendance code (type 4) and
// the half days present of nursery pupils per school (type 10). No
// widgets: the result screens fill their tables from these.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Discimusaanwezigheden {

struct TAanwezigheid
{
    QString DiscimusID;
    QDate Datum;
    QString Dagdeel;
    QString Code;
    QString Instellingsnummer;
    QString Soortprogramma;
};

struct TTotaal
{
    QString Code;
    int Aantal = 0;
};

struct TKleuter
{
    QString LLID;
    QString Voornaam;
    QString Familienaam;
    int TotaalAanwezig = -1;
};

struct TKleuterSchool
{
    QString LLID;
    QString Instellingsnummer;
    QString SoortProgramma;
    int Aanwezigheden = -1;
};

struct TKleuterAntwoord
{
    // False when the first line's first field is no whole number.
    bool Geldig = true;
    int Schooljaar = 0;
    QList<TKleuter> Leerlingen;
    QList<TKleuterSchool> Scholen;
};

// Every line a record; a missing field is empty.
QList<TAanwezigheid> LeesAanwezigheden(const QStringList& lines);
// Every line a code and its count; a count that is no number gives 0.
QList<TTotaal> LeesTotalen(const QStringList& lines);
// The first line holds the school year (its end year); every further line
// a pupil and its schools. Numbers that are no numbers give -1.
TKleuterAntwoord LeesKleuters(const QStringList& lines);
// The school year as the screen shows it: "2024 - 2025" for 2025,
// "Ongeldige waarde (1950)" for 1950 and earlier.
QString SchooljaarTekst(int jaar);
// Programme kind "1" is full-time education; others as they stand.
QString SoortProgrammaTekst(const QString& soort);
// The type-3 columns "Instellingsnummer" and "Soort programma" show only
// for the overview over all schools.
bool ToonSchoolKolommen(int overzicht);
// The school rows of one pupil, as scrolling the pupils filters them.
QList<TKleuterSchool> ScholenVan(const TKleuterAntwoord& antwoord, const QString& llID);

} // namespace Discimusaanwezigheden
