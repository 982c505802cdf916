#pragma once
// The rules of the tests module that need no widgets: the grades, the
// filters of the learning-area screens, the quotation of a set-up learning
// domain (its type, letters and appreciation, the defaults of adding all
// domains or one), the check and job data of copying the domains of a
// grade, the limits of the school's symbols, the test period model of a
// school year with its ten standard periods and a new period's defaults,
// and the institution the common selection chooses.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Toetsregels {

// The grades of primary education as the screens offer them.
inline constexpr int MinLeerjaar = -3;
inline constexpr int MaxLeerjaar = 10;
// The grades from -3 to 10 as texts, the lists of the copy dialog.
QStringList Leerjaren();

// --- filters
// "(<field>=<id>)"; empty for -1 (nothing chosen: no filter).
QString VeldFilter(const char* field, qint64 id);
// The non-empty parts joined by " AND ".
QString EnFilter(const QStringList& parts);
// The set-up areas of a grade for the area look-up of the domains:
// "(ILG_LEERJAAR=<grade>)", with the category when one is chosen.
QString LeergebiedLookupFilter(int leerjaar, qint64 categorie);
// The official domains of the set-up areas: category and area, each when
// chosen.
QString OffDomeinenFilter(qint64 categorie, qint64 leergebied);
// The set-up domains: category and set-up area, each when chosen.
QString IngDomeinenFilter(qint64 categorie, qint64 leergebied);

// --- the quotation of a set-up learning domain
enum TTypeQuotering : int { tqPunten = 0, tqLetter = 1, tqSymbool = 2 };
// The items of the type list: "Punten", "Letter", "Symbool".
QStringList TypeQuoteringen();
// The text of a type in the lists: "Punt", "Letter", "Symbool"; another
// value as it is.
QString TypeQuoteringTekst(const QVariant& type);
// "Minstens 1 letter is noodzakelijk!"
QString LetterNodigTekst();
// The letters as the edit leaves them: trimmed and upper-cased; no letter
// raises the client error LetterNodigTekst.
QString VerlaatLetters(const QString& letters);
// The letters a set-up domain stores when it is posted: for type 1 the
// upper-cased letters (none: the client error), for any other type none.
QString BewaarLetters(int type, const QString& letters);

// The defaults the set-up domain screen keeps for adding all domains.
struct TDomeinStandaard
{
    int TypeQuotering = tqPunten;
    bool Appreciatie = false;
    QString Letters;
    bool AddAll = false;
};
// What a new set-up domain gets besides its order, grade and flags.
struct TNieuwDomein
{
    int TypeQuotering = tqPunten;
    QString Appreciatie;
    QString Letters; // empty: none
};
// While adding all: the kept type, "+" or "-" and the letters (type 1
// only); otherwise type 0, "-" and no letters.
TNieuwDomein NieuwDomein(const TDomeinStandaard& standaard);
// What "&OK" of the options dialog keeps: type, appreciation and for type
// 1 the letters (trimmed, upper-cased; none: the client error), otherwise
// no letters; whether all are added stays.
TDomeinStandaard KeuzeStandaard(const TDomeinStandaard& huidig, int type, bool appreciatie, const QString& letters);
// The order of a new set-up area or domain: the number of rows + 2.
int NieuweVolgorde(int aantalRijen);

// --- copying the set-up domains of a grade
// "Van en naar leerjaar moeten verschillend zijn.\n\r\n\rCopieren afgebroken!"
QString KopieZelfdeLeerjaarTekst();
// Raises that client error when the grades are equal.
void CheckKopie(int vanLeerjaar, int naarLeerjaar);
// The three values of job 269: institution, source grade, target grade.
QVariantList KopieJobData(qint64 instelling, int vanLeerjaar, int naarLeerjaar);

// --- symbols
inline constexpr int MaxSymbolen = 5;
inline constexpr int MaxSymboolBreedte = 24;
inline constexpr int MaxSymboolHoogte = 24;
// Whether another symbol may be added to `aantal`.
bool SymboolToevoegenToegestaan(int aantal);
// The quotation value of a new symbol: the number of symbols + 1.
int NieuweSymboolQuotering(int aantal);
// Empty for a picture within 24 × 24 pixels, else "Foutief symbool, mag
// max.  24x24 zijn.".
QString SymboolFout(const QSize& grootte);

// The stream a symbol is stored as (TS_SYMBOOL): the picture as PNG, which
// the result entry reads back as the header of a grid column.
QByteArray SymboolStroom(const QImage& beeld);
// The picture of a stored stream; a null image for none.
QImage SymboolBeeld(const QByteArray& stroom);

// --- the test period model and its report periods
inline constexpr int PeriodeModelFlags = 2;
// "T" and the school year's code read as a number ("2024": "T2024").
QString PeriodeModelCode(const QString& schooljaarCode);
// "Toetsenrapport voor schooljaar 2024 - 2025".
QString PeriodeModelOmschrijving(int jaar);
// The question when the model is missing.
QString PeriodeModelVraag(const QString& schooljaarCode);
// The question when the model has no periods.
QString StandaardPeriodesVraag();
// The texts of the screens when the model of the school year is missing:
// those that keep tests and the report screens.
QString PeriodeModelOntbreektToetsen();
QString PeriodeModelOntbreektRapport();

struct TStandaardPeriode
{
    QString Code;
    QString Omschrijving;
    int Volgorde;
};
// September to June: SEP ... JUN, "Rapport voor de maand september" ...,
// orders 2 to 20.
QList<TStandaardPeriode> StandaardPeriodes();
// The defaults of a new period other than its order and model.
inline constexpr int NieuwePeriodeAfdrukschaal = 10;
// The order of a new period: one after the highest.
int NieuwePeriodeVolgorde(int maxVolgorde);
// The highest order of rows with these orders; 0 for none.
int MaxVolgorde(const QList<int>& volgordes);

// --- the common institution selection
// Of the user's institutions: the only one, else the preferred one when it
// is among them, else none (-1).
qint64 KiesInstelling(const QList<qint64>& instellingen, qint64 voorkeur);

} // namespace Toetsregels
