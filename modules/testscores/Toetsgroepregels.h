#pragma once
// The rules of a teacher's pupil groups and tests that need no widgets: the
// school years a service contract overlaps, the code, description and grade
// of a standard group per class, the data of job 184, the filter of a
// teacher's tests, the maximum and desired score of a test, and what the
// result entry accepts (points, letters, the symbol mask).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace Toetsgroepregels {

inline constexpr int MaxGroepCode = 10;
inline constexpr int JobKopieerLeerlingGroep = 184;
inline constexpr int JobToetsResultaten = 185;

// "(SJ_GELDIGVAN <= '<end>') AND (SJ_GELDIGTOT >= '<start>')": the school
// years that overlap the contract, dates as ISO text; a contract without an
// end (or start) is not limited on that side.
QString SchooljaarFilter(const QDate& contractVan, const QDate& contractTot);
// "Opgelet! De klassen in 'Mijn Leerlingen' komen niet overeen met het gekozen schooljaar."
QString KlassenSchooljaarTekst();

// A standard group of a class: "T Klas " and the trimmed class code; a code
// that would not fit the 10 characters of a group code is the class code
// alone. The description always reads "T Klas " and the code.
QString StandaardGroepCode(const QString& klasCode);
QString StandaardGroepOmschrijving(const QString& klasCode);
// The grade of a standard group from the class's grade code: null when the
// class has none (`gevonden` false), "NVT", "?" or no number.
QVariant StandaardGroepLeerjaar(bool gevonden, const QString& code);

// The five values of job 184.
enum TGroepOverdracht : int { goVerplaatsen = 0, goKopieren = 1 };
QVariantList OverdrachtJobData(qint64 vanContract, qint64 groep, qint64 naarContract, TGroepOverdracht modus,
                               const QString& code);
// "Leerlinggroep <code> bestaat reeds!!!"
QString GroepBestaatTekst(const QString& code);

// The filter of a teacher's tests by the chosen group, period and area
// (-1 or 0: not chosen); empty when none is chosen.
QString ToetsFilter(qint64 groep, qint64 periode, qint64 leergebied);

// The grade right-aligned in 3 characters: the last 3 of two spaces and
// the grade.
QString LeerjaarKort(const QVariant& leerjaar);
// A period in the lists: its description and " (geblokkeerd)" when bit 0
// of its options is set, cut to 50 characters.
QString PeriodeOmschrijving(const QString& omschrijving, int opties);
inline bool PeriodeGeblokkeerd(int opties) { return (opties & 1) != 0; }
// "Opgelet :\r\n\r\nVorige doelstelling werd verwijderd.\r\nDeze maakt geen deel uit van het geselecteerde leerdomein."
QString DoelstellingVerwijderdTekst();
// "Kan het leerjaar van de groep niet bepalen", "Kan het leergebied niet bepalen"
QString LeerjaarOnbekendTekst();
QString LeergebiedOnbekendTekst();
// "Kon ingave punten scherm niet vinden !!"
QString IngaveSchermOntbreektTekst();
// "Geen leerlinggroepen gevonden!", "Geen periodes gevonden!", "Geen domeinen gevonden!"
QString GeenGroepenTekst();
QString GeenPeriodesTekst();
QString GeenDomeinenTekst();

// --- copying tests
// The filter of the tests to copy: the area and the group, the domain and
// the period when chosen (-1 or 0: not), joined as the original wrote them
// (the period part after "AND " without a space before it).
QString KopieFilter(qint64 leergebied, qint64 groep, qint64 leerdomein, qint64 periode);
QString GeenToetsenTekst();          // "Er zijn geen toetsen die aan uw selectie voldoen"
QString GeenSelectieTekst();         // "Er zijn geen geselecteerde toetsen om te verwerken."
QString LeergebiedNietIngerichtTekst(const QString& leergebied, const QString& groep);
QString LeerdomeinNietIngerichtTekst(const QString& groep, const QString& periode, const QDate& datum,
                                     const QString& omschrijving, const QString& doelGroep);
QString DatumBuitenSchooljaarTekst(); // "Toetsdatum valt niet binnen schooljaar.\rToetsen werden niet gekopieerd."
// The closing text of a copy: "Toetsen met succes gekopieerd." when none
// failed, else how many were copied and how many failed.
QString KopieResultaatTekst(int gekopieerd, int mislukt);

// --- learning-area results
inline constexpr int JobToetsvakResultaten = 186;
// One test of a pupil: its result on the average's scale (null: none) and weight.
struct TToetsPunt
{
    QVariant Punt;
    int Gewicht = 0;
};
struct TGemiddelde
{
    qint32 TotPunt = 0;
    qint32 TotGewicht = 0;
    qint32 Gemiddelde = 0;
};
// The weighted average of a pupil's tests: a test without points or with a
// negative result (read as a 32-bit integer) is left out; 32-bit sums; the
// quotient rounded half to even; 0 when the weights add up to 0 or less.
TGemiddelde GemiddeldeVanToetsen(const QList<TToetsPunt>& toetsen);
// The six values of job 186.
QVariantList VakResultaatJobData(qint64 instelling, qint64 schooljaar, qint64 groep, qint64 periode, qint64 leergebied,
                                 bool herberekenen);
// "Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog verwerken?"
QString NietVerwerktVraag();

// --- the results tree of the report comments
inline constexpr int JobCheckToetsen = 188;
inline constexpr int JobRapportCommentaar = 189;
inline constexpr int AlleLeerjaren = 99;
// One test result of a pupil as the tree reads it.
struct TResultaatRij
{
    QString OlgCode;
    QString OlgOmschrijving;
    QDate Datum;
    QString OlmOmschrijving;
    QString TtOmschrijving;
    int TypeQuotering = 0;
    QVariant Punt;
    QString Tekst;
};
// One node of the tree: level 0 a learning area, 1 a result, 2 its comment.
struct TResultaatKnoop
{
    int Niveau = 0;
    QString Tekst;
};
// The text of a result: points in hundredths with a decimal comma (a space
// for none or a negative one), the letter of a character code, "[value]"
// for a symbol, "-Type error-" for another quotation.
QString ResultaatTekst(int typeQuotering, const QVariant& punt);
// The nodes of a pupil's results in order: a learning-area node whenever
// OLG_CODE changes, the result line "<result>     (<date>) <domain> - <test>"
// under it and the test's comment below that when there is one.
QList<TResultaatKnoop> ResultaatBoom(const QList<TResultaatRij>& rijen);
// The grades of the check: "Alle leerjaren", then "-3" to "10"; the value
// of an item (99 for all grades).
QStringList CheckLeerjaren();
int CheckLeerjaar(const QString& item);
// "Periodemodel niet gevonden voor huidig schooljaar!!!\r\nCheck toetsen kan niet gestart worden."
QString CheckPeriodeModelOntbreektTekst();

// The maximum and desired score after one of them changed.
struct TScore
{
    int Maximum = 10;
    QVariant Gewenst; // a double, or null for none
};
// The maximum set below the desired score: the desired score becomes the maximum.
TScore MaximumGewijzigd(TScore score);
// The desired score set above the maximum: the maximum becomes the desired
// score rounded half to even, then the first rule.
TScore GewenstGewijzigd(TScore score);

// The result entry: the points must lie from 0 to the maximum, else the
// client error "Foutieve ingave punten,\n\rwaarde niet tussen 0 en <max>".
void CheckPunten(double punten, int maximum);
// Whether the character may be typed in the letter column of a test with
// these valid letters (either case).
bool LetterToegestaan(QChar teken, const QString& geldigeLetters);
// The appreciation: more than 125 characters gives the client error
// "U kan maximaal 125 karakters ingeven voor de appreciatie".
void CheckAppreciatie(const QString& tekst);
// The new symbol mask after a tick changed the mask from `vorig` to
// `nieuw`: the absolute difference, so only the box clicked stays ticked.
qint64 SymboolMasker(qint64 vorig, qint64 nieuw);
// "U kan dit scherm alleen verlaten via de knoppen %s".
QString AlleenViaKnoppenTekst(bool alleenBekijken);

} // namespace Toetsgroepregels
