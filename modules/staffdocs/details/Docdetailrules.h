#pragma once
// The rules of the staff-document detail screens, without widgets: the
// header's texts, the C4's forms of three assignments and its quarter
// texts, the C61's durations in hours and minutes, the service
// certificate's days and template, the work-accident declaration's
// attachment captions and bit sets, and what the agreement type decides
// (pages, fields, templates, detail tabs).
//
// Errors are client errors (Qumoutils::RaiseClientError).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Docdetailrules {

// --- the header ------------------------------------------------------------------

// "%:5s - %s - %s %s": the code right-aligned in at least 5 positions.
QString PsDescription(const QString& code, const QString& stamboeknummer, const QString& voornaam,
                      const QString& naam);
// CODE - SC_INSTELLINGSNUMMER NAAMGEBRUIKER.
QString IsOmschrijving(const QString& code, const QString& instellingsnummer, const QString& naamGebruiker);

inline constexpr const char* DocumentNietGevonden =
    "Het gevraagde document werd niet gevonden in de database";

// --- the C4 ----------------------------------------------------------------------

// One form holds three assignment lines.
int C4AantalFormulieren(int rijen);

// The count of printed C4 forms of one screen (0 when the screen is made).
class TC4Formulieren
{
public:
    // Before the first report: restarts at 0 once all forms were printed,
    // steps the count and gives "RVA C4-formulier (%d van %d)".
    QString VoorAfdruk(int aantalFormulieren);
    // Setting the report parameters failed: no further forms.
    void Fout(int aantalFormulieren) { FTeller = aantalFormulieren; }
    // After a print: true while another form is to be produced; false
    // when all are done (the count is back at 0).
    bool NaAfdruk(int aantalFormulieren);
    int Teller() const { return FTeller; }

private:
    int FTeller = 0;
};

// How a print error is shown: class name + " error raised, with message: " + message.
QString C4FoutTekst(const QString& className, const QString& message);

// "%.*d/%d" with 2, the month and the year; empty unless both are filled in.
QString C4Kwartaal(const QVariant& maand, const QVariant& jaar);
// "Ingehouden va&n" and "&Tot" are enabled only for choice 2.
bool C4RszVanTotActief(const QVariant& rszIngehouden);
// The description of the suspension shows only for "Andere" (3).
bool C4TermijnOmschrijvingZichtbaar(const QVariant& termijnGeschorst);
// The choices of RV4D_RSZINGEHOUDEN (stored "1" to "4").
QStringList C4RszKeuzes();
// The signer list keeps only these contact types.
bool C4IsOndertekenaarType(const QString& contactType);
inline constexpr int C4FunctieLengte = 200;

// --- the C61 ---------------------------------------------------------------------

struct TUurMinuut
{
    QString Uur;    // minutes div 60, empty unless > 0
    QString Minuut; // minutes mod 60, empty unless > 0
};
TUurMinuut C61NaarUurMinuut(const QVariant& minutenPerWeek);
// hours x 60 + minutes, or null when both are empty; a text that is no
// whole number raises a client error.
QVariant C61NaarMinuten(const QString& uur, const QString& minuut);

// --- the service certificate -----------------------------------------------------

// end - begin + 1; null when either date is missing.
QVariant DienstattestDagen(const QDate& van, const QDate& tot);
QString DienstattestSjabloon(bool scholengemeenschap);

// --- the work-accident declaration -----------------------------------------------

inline constexpr const char* AangifteNietGevonden = "Aangifte arbeidsongeval niet gevonden.";
// The captions of bits 1 to 5 of AOA_BIJGEVOEGDEDOCUMENTEN by the document date.
QStringList AangifteBijlageOpschriften(const QDate& documentDatum);

struct TBit
{
    int Bit;
    QString Opschrift;
};
// The check boxes of a bit set: "AOA_ONGEVALOPTIES", "AOA_GETUIGENOPTIES",
// "AOA_BESCHERMINGSMIDDELEN" or "AOA_BIJGEVOEGDEDOCUMENTEN" (the latter by
// the document date).
QList<TBit> AangifteBits(const QString& veld, const QDate& documentDatum = QDate());
bool BitAan(const QVariant& bits, int bit);
qint64 ZetBit(const QVariant& bits, int bit, bool aan);

// --- the agreement ---------------------------------------------------------------

enum class TOvereenkomstDetails
{
    W,
    VL
};
// By the first letter of the upper-cased code; any other raises "De
// overeenkomst werd niet gevonden in de parametertabel".
TOvereenkomstDetails OvereenkomstDetails(const QString& code);

struct TOvereenkomstVelden
{
    bool ExtraPagina1 = false;
    bool ExtraPagina2 = false;
    bool DatumWerkingsbudget = false;      // OK_DATUM1
    bool DatumVervangingseenheden = false; // OK_DATUM2
    bool Vervangingseenheden = true;       // "Aangesteld in vervangingseenheden"
    bool Mandaten = true;                  // "Mandaat" and "Voorwaardelijk mandaat"
    bool Bekwaamheidsbewijs = false;       // WRP4
    QString VolumeOpschrift = QStringLiteral("V&olume (uren)");
    QString TitularisVolumeOpschrift = QStringLiteral("Tit&ularis  volume (uren)");
};
TOvereenkomstVelden OvereenkomstVelden(const QString& code);

inline constexpr const char* OvereenkomstStandaard = "Overeenkomst.arf";
// The template of "Overeenkomst" by type code and kind of owner.
QString OvereenkomstSjabloon(const QString& code, bool scholengemeenschap);
// The template of "Bijvoegsel": "RP4Bis.arf"/"RP4BisSG.arf" for VRP4 and
// WRP4; other codes raise "Bijvoegsel niet mogelijk" for an institution
// and keep the report's own file (empty) for a school community.
QString BijvoegselSjabloon(const QString& code, bool scholengemeenschap);

// Signing: "PSOVEREENK", "ADDENDUMOK" and "RVA C4".
QString AddendumPackageName(const QString& naamOfficieel, const QString& naam, const QString& voornaam);
[[noreturn]] void DocumentTypeNietOndersteund(const QString& type);
[[noreturn]] void GeenRapport();

// --- the service-interruption agreement ------------------------------------------

enum class TDOPagina
{
    Ouderschapsverlof,
    Loopbaanonderbreking,
    Algemeen2,
    Algemeen
};
TDOPagina DOPagina(const QString& code);
struct TDOTab
{
    int Soort;
    QString Opschrift;
};
// The detail tabs in kind order (Admtypes::OKDONeedsDetailType).
QList<TDOTab> DODetailTabs(const QString& code);
QString DODetailFilter(int soort);
bool DOKinderenPaneel(const QString& code);      // VVP2K, AVP2K
bool DOKinderenNamenPaneel(const QString& code); // ALDFR
// "okdo-" + the code lower-cased with only digits and letters + ".arf".
QString DOSjabloon(const QString& code);
// "+" when OK_VRIJVELD3 is "-", else "-".
QString DOInverseVrijVeld(const QString& vrijveld3);

} // namespace Docdetailrules
