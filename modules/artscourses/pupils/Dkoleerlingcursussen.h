#pragma once
// The rules of an arts-school pupil's courses, without widgets: the period
// the courses screen shows and its year filter, the colour of a row, the
// class picker's filter, the points as they are typed and stored, the checks
// of a course line, the learning-needs check of an option, the exemption
// panel, the lesson-moment days, and the new-career dialog's copy of the
// current line, its result, its class and subject filters and its checks.

#include "Dkoiwklasregels.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <QVariant>

namespace Dkoleerlingcursussen {

// DKV_FLAGS of an option enrolment.
constexpr int cBitTweedeOptie = 0;
constexpr int cBitNietOfficieel = 1;
constexpr int cBitGeenControleFinancierbaarheid = 2;
constexpr int cBitOptieGeslaagd = 3;
constexpr int cBitWebInschrijving = 4;
constexpr int cBitWebNietGeverifieerd = 5;
// DKB_FLAGS of a course line.
constexpr int cBitToelatingsperiode = 2;
constexpr int cBitVestigingHoofdinschrijving = 4;
constexpr int cBitGeslaagd = 5;

// Teacher and jury points at most 300.00, the score at most 100.00, all
// kept in hundredths; the maxima are whole points.
constexpr int cMaxPunten = 30000;
constexpr int cMaxScore = 10000;
constexpr int cMaxMaximum = 300;

struct TPeriode
{
    QDate Begin;
    QDate Eind;
};

// The period the screen shows: the work year without option enrolments,
// else from the school-year start of the earliest enrolment date to the
// school-year end of the latest leaving date (the two aggregates, in that
// order). Anything but two aggregates raises "No aggregates available".
TPeriode ToonPeriode(bool heeftOpties, const QList<QVariant>& aggregaten, const QDate& werkdatum);
// Whether the teachers read for `geladen` cover `nodig`.
bool PeriodeGedekt(const TPeriode& geladen, const TPeriode& nodig);

// The year filter: 0 the current school year, 1 the current and the
// previous one, 2 all years.
enum TJaarFilterSoort
{
    jfHuidig = 0,
    jfHuidigEnVorig = 1,
    jfAlle = 2
};
struct TJaarFilter
{
    TPeriode Periode;
    QString Loopbanen;
    QString Opties;
    QString VakkenTitel;
    QString OptiesTitel;
};
TJaarFilter JaarFilter(int soort, const QDate& werkdatum);

// 1 when the school year of the date starts in an odd calendar year, 2 when
// it starts in an even one.
int KleurIndex(const QDate& datum);

// A class of the picker's list.
struct TPickerKlas
{
    int KlasID = -1;
    int Flags = 0;
    int FlagsND = 0;
};
// The picker's filter: the classes whose flags share a bit with the grade
// and year mask of the decree of `van` ("(1=0)" when none), then the
// section (`sectieID` 0 or more) and the subject (`vakID` 0 or more).
QString KlasPickerFilter(const QList<TPickerKlas>& klassen, int graad, int leerjaar, const QDate& van, int sectieID,
                         int vakID);
// A grade or year code as a number; -1 when it is none.
int CodeAlsGetal(const QString& code);

// --- points

// Only digits and commas may be typed in a points editor.
bool PuntenTekstToegelaten(const QString& tekst);
// The typed points in hundredths (× 100, truncated); null for an empty
// text. "12,5" is 1250.
QVariant PuntenUitTekst(const QString& tekst);
// Hundredths as they read: "12,5", "7"; empty for null.
QString PuntenTekst(const QVariant& honderdsten);
// Typed teacher or jury points above 300: "Punten kunnen maximaal 300 zijn."
void ControleerGetyptePunten(const QVariant& honderdsten);
// A typed score above 100: "Score kan maximaal 100 zijn."
void ControleerGetypteScore(const QVariant& honderdsten);
// A stored score above 10000 hundredths: "Score kan maximaal 100 zijn".
void ControleerScore(const QVariant& honderdsten);
// A maximum above 300: "Totaal kan niet hoger zijn dan 300".
void ControleerMaximum(const QVariant& maximum);

// A date of a course line against the enrolment it belongs to (found or
// not, with its enrolment and leaving date).
void ControleerDatumInInschrijving(bool gevonden, const QDate& datum, const QDate& inschrijving,
                                   const QDate& uitschrijving);

// A course line as it is posted.
struct TLoopbaanPost
{
    QDate Van;
    QDate Tot;
    QString VrijstellingCode;
    int Flags = 0;
    QVariant PuntJury;
    QVariant MaxJury;
    QVariant PuntLeraar;
    QVariant MaxLeraar;
};
// The checks before a course line is posted, in their order; exemption "2"
// first marks the line passed (Flags changes).
void ControleerLoopbaan(TLoopbaanPost& lijn);

// An option holding a subject with exemption "4" needs other learning needs
// than "GEEN" (compared without case).
bool OnderwijsbehoeftenOngeldig(bool vrijstellingVier, const QString& onderwijsbehoeftenCode);
QString OnderwijsbehoeftenFout(const QString& opleidingsaanbod);

// What the detail panel shows for an exemption code; `Bekend` is false for
// a code that leaves the panel as it is.
struct TVrijstellingPaneel
{
    bool Bekend = false;
    bool RedenZichtbaar = false;
    bool RedenAan = false;
    bool SchoolZichtbaar = false;
};
TVrijstellingPaneel VrijstellingPaneel(const QString& vrijstellingCode);

// "Maandag" to "Zondag" for 1 to 7, "?" for anything else.
QString DagNaam(int dag);
// A lesson moment ends after it starts: "<Tot> moet na <Van> liggen."
void ControleerLesmoment(const QTime& van, const QTime& tot);

// The teacher of a line: code, name and first name joined by blanks when
// name and first name are there, cut to 100 characters.
QString Leerkracht(const QString& code, const QString& naam, const QString& voornaam);
// "%s (%s)": the group's description and code.
QString AGOmschrijving(const QString& omschrijving, const QString& code);

// A new line may be added while the current one starts within the work
// year; from school year 2018 the new-career dialog chooses what it holds.
bool MagInvoegen(const QDate& van, const QDate& werkjaarBegin, const QDate& werkjaarEind);
bool MetNieuweLoopbaanDialoog(const QDate& van);

// --- the new-career dialog

// The current line copied for the dialog; the dialog fills the last five.
struct TInsertKopie
{
    int Freq = -1;
    int VP = -1;
    int DKV = -1;
    int Leerjaar = -1;
    int VrijstellingID = -1;
    int ISID = -1;
    int Leeftijd = 0;
    QDate van;
    QDate tot;
    QString graad;
    QString AGDESC;
    QString AGCode;
    QString AGOptieDesc;
    QString GraadExtraDesc;
    QString LeerjaarDesc;
    QString Opleiding;
    int SchooljaarID = -1;
    int StudierichtingID = -1;
    int OptieID = -1;
    int LeertracjectID = -1;
    int SectieID = -1;
};

// What the dialog gives back.
struct TNewLoopbaan
{
    int IVID = 0;
    int OVID = 0;
    int KLID = 0;
    int PSID = 0;
    int VPID = 0;
    QString Reden;
    int Vrijstelling = 0;
    bool GeenLeerkracht = false;
    QDate Van;
    QDate Tot;
};

// A row of the criterion list: DODID -1 for none chosen, 0 the free choice
// ("keuzevak"); IVID and DIVGID -1 when empty.
struct TCriterium
{
    int DODID = -1;
    int IVID = -1;
    int DIVGID = -1;
};

// The subject-line test: the free choice lets every subject pass; a row
// without a group takes its own subject; a row with a subject and no match
// fails; a group row lets pass every subject of one of the institution's
// subject groups.
bool VakLijnTest(int ivID, const TCriterium& criterium, const QSet<int>& groepVakken);

// What the class filter compares a class with.
struct TNieuweLoopbaanFilter : Dkoiwklasregels::TKlasKenmerkFilter
{
    TCriterium Criterium;
    QSet<int> GroepVakken;
    int Vestigingsplaats = -1;
    bool NegeerKlassengroep = false;
    bool VolleKlassen = false;
};
bool ToonKlas(const Dkoiwklasregels::TKlas& klas, const TNieuweLoopbaanFilter& filter);

// The subject filter of a tab with the tab's search text.
bool ToonVak(const Dkoiwklasregels::TVak& vak, Dkoiwklasregels::TTab tab, const QString& zoek,
             const TCriterium& criterium, const QSet<int>& groepVakken);

// "&OK" is enabled for the tab.
struct TOkStaat
{
    Dkoiwklasregels::TTab Tab = Dkoiwklasregels::tabKlas;
    bool Klassen = false;
    bool Vestiging = false;
    bool Vakken = false;
    bool Leerkracht = false;
    bool GeenLeerkracht = false;
    bool Vrijstelling = false;
};
bool OkMogelijk(const TOkStaat& staat);

// The dialog's date checks against the school year of the copied line.
void ControleerDialoogDatums(const QDate& van, const QDate& tot, const QDate& kopieVan);

} // namespace Dkoleerlingcursussen
