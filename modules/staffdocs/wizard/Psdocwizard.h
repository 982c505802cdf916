#pragma once
// The rules of the document wizard, without widgets: the job data of each
// kind of document, the parameter list of the general documents, when
// "Aanmaken" may be pressed, and the filters of the agreement types and
// service interruptions.
//
// Job data: an array of n + 7 values (0 to n + 6). Slots 0 to 4 are the
// same for every kind (Kop); the kinds fill their own slots and leave the
// others unassigned (an invalid QVariant), as the server expects them.

#include "types/Admtypescodes.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>

namespace Psdocwizard {

// The jobs the wizard runs.
inline constexpr int JobC4 = 73;
inline constexpr int JobC131A = 74;
inline constexpr int JobC131B = 75;
inline constexpr int JobC61 = 76;
inline constexpr int JobOvereenkomst = 78;
inline constexpr int JobDienstattest = 79;
inline constexpr int JobAL3 = 82;
inline constexpr int JobAlgemeen = 103;
inline constexpr int JobUitgesteldeBezoldiging = 105;
inline constexpr int JobDOOvereenkomst = 106;
inline constexpr int JobZorgkrediet = 442;
inline constexpr int JobAangifteArbeidsongeval = 476;

// The subtypes of the general documents.
inline constexpr int SubtypeInvulformulier = 0;
inline constexpr int SubtypePensioen = 1;
inline constexpr int SubtypeUitgesteld = 3;
inline constexpr int SubtypeUitgesteldHoofdambt = 4;
inline constexpr int SubtypeZorgkrediet = 6;

// What every document gets: the source (an institution id, or minus a
// school community's id), the new document's id, its type, the staff
// member (-1 none) and the validity date.
struct TKop
{
    qint64 Bron = -1;
    qint64 DocID = -1;
    TDocType Type = TDocType::dtUnknown;
    qint64 PSID = -1;
    QDate Datum;
};

// The array of n + 7 unassigned values with slots 0 to 4 filled.
QVariantList NieuweJobData(const TKop& kop, int n);

// C131A and C131B (n = 0).
QVariantList C131Data(const TKop& kop);
// C4 (n = 2): the signer's staff id (-1 none) and the enterprise number of
// the department (0) or the governing body (1).
QVariantList C4Data(const TKop& kop, qint64 ondertekenaar, int ondernemingsnummer);
// C61 and C61 SV (n = 3); another type raises "Type C61 niet gevonden".
QVariantList C61Data(const TKop& kop, const QDate& begin, const QDate& einde);
// The agreement (n = 7).
struct TOvereenkomst
{
    bool DetailsOverslaan = false;
    qint64 TypeID = -1;
    QString TypeCode;
    QDate Datum;
    QDate MetBegindatum;
    QVariant Ambt; // AM_ID, null when none
    QString Vertegenwoordiger;
    qint64 VertegenwoordigerPS = -1;
};
QVariantList OvereenkomstData(const TKop& kop, const TOvereenkomst& overeenkomst);
// The service certificate (n = 4).
struct TDienstattest
{
    bool GeenDetails = false;
    QDate Vanaf;
    QDate TotEnMet;
    QString Gemandateerde;
    QVariant Handtekening; // the signing contact's id, null when none
};
QVariantList DienstattestData(const TKop& kop, const TDienstattest& attest);
// AL3 and AL3bis (n = 2).
QVariantList AL3Data(const TKop& kop);
// The declaration of a work accident (n = 3).
QVariantList OngevalData(const TKop& kop, const QDate& datum, const QTime& tijd);
// A general document (n = 2): the subtype and the parameter list's comma
// text (empty text without a list).
QVariantList AlgemeenData(const TKop& kop, int subtype, const QString& parameters);
// The service-interruption agreement (n = 8).
struct TDOOvereenkomst
{
    bool DetailsOverslaan = false;
    qint64 TypeID = -1;
    QString TypeCode;
    QDate Datum;
    QDate DOBegin; // of the chosen interruption; invalid when none
    QString Vertegenwoordiger;
    qint64 VertegenwoordigerPS = -1;
    qint64 DOID = -1;
};
QVariantList DOOvereenkomstData(const TKop& kop, const TDOOvereenkomst& overeenkomst);

// The time typed in the mask "!90:00;1;_" ("hh:mm"); raises
// "'<text>' is geen geldige tijd" for a text that is no time, an empty one
// too.
QTime TijdUitTekst(const QString& text);

// The parameter list of a general document: one line name=value per
// entry, as one comma text. Dates are their whole day number, booleans
// "+" or "-", other values their text; an invalid date is 0.
using TParameters = QList<QPair<QString, QVariant>>;
QString ParameterTekst(const TParameters& parameters);

// "Aanmaken": the conditions every kind shares (an institution and a kind
// chosen, a validity date after day 0).
bool BasisKlaar(bool bron, bool soort, const QDate& geldigheid);
// The agreement: staff member, representative and type chosen, and either
// the agreement date with the begin date or "Details overslaan", or a
// function.
bool OvereenkomstKlaar(bool personeelslid, bool vertegenwoordiger, bool type, bool datum, bool metBegindatum,
                       bool overslaan, bool ambt);
// The service-interruption agreement.
bool DOOvereenkomstKlaar(bool personeelslid, bool dienstonderbreking, bool overslaan, bool type,
                         bool vertegenwoordiger, bool datum);
// The service certificate.
bool DienstattestKlaar(bool personeelslid, bool vanaf, bool totEnMet, bool geenDetails);

// The filter on P_EXTRA of the agreement types for the main structure of
// the institution: "P_Extra = 1" before "311", "P_Extra = 4" for "H00",
// else "P_Extra = 2".
QString HoofdstructuurFilter(const QString& hoofdstructuur);

// The first letter of an agreement type's code: V or L the function is
// asked, W the assignments; any other raises "Er werd geen overeenkomst
// gevonden".
enum class TOvereenkomstVorm { Ambt, Opdrachten };
TOvereenkomstVorm OvereenkomstVorm(const QString& code);

// The codes of the service interruptions an agreement type of an
// interruption covers (empty: all but "001").
QStringList DOCodes(const QString& typeCode);
// Whether the interruption of that code (and P_EXTRA) is offered for the
// agreement type; "OV" and "VLBO" only those of P_EXTRA "2".
bool DOGetoond(const QString& typeCode, const QString& doCode, const QString& pExtra);
// The window of the interruptions offered: a week either side of the date.
QDate DOVenster(const QDate& geldigheid, bool einde);

// The warning before an agreement whose representative is no staff member.
QString GeenPersoneelslidWaarschuwing(bool vertegenwoordigerIM);

// The agreement types the school-community wizard offers.
QStringList SGOvereenkomstTypes();
// The user filter that keeps them.
QString SGOvereenkomstFilter();

} // namespace Psdocwizard
