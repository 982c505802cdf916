#pragma once
// The rules of an RL shipment per institution that do not need a screen or
// the server: which institutions may send a pilot shipment, when the file
// also goes to the community education network, and the texts and file
// names the shipment screen makes for its messages, mails and exports.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TBericht;

namespace Rlzending {

// Institution numbers that may send the pilot shipment.
const QList<int>& PilotInstellingen();
// True when the trimmed institution number, read as a whole number (0 when
// it is not one), is one of the pilot institutions.
bool IsPilotInstelling(const QString& instellingsNr);
// True when the institution's flags ask for a copy of the file on the
// community education network's server (bit value 4).
bool KopijNaarGO(int isFlags);

// The names of one institution's shipment, made from the date of the
// preparation and the shipment's document id.
struct TZendingNamen
{
    // "yyyymmdd" + the document id in nine digits + "RLZ".
    QString Referentie;
    // "yyyymmdd" + the document id in nine digits.
    QString ReferentieNr;
    // <folder>/<institution id>-yyyymmdd-<document id in nine digits>.RLZ
    QString Bestand;
};
TZendingNamen MaakZendingNamen(const QString& folder, int isID, const QDate& datum, int docID);

// The job flags of a shipment (bit value 1: a pilot shipment).
int JobFlags(bool piloot);
// The shipment job's data of its prepare, execute and commit calls, in its
// order: institution id, document id, commit, test shipment, reference,
// flags, true, and the file's name without its folder.
QVariantList JobData(int isID, int docID, bool commit, bool test, const QString& referentie, int flags,
                     const QString& bestand);
// What the job cleans when the screen resets: the document id, and whether
// the shipment was not written (its unwritten document goes too).
QVariantList ResetJobData(int docID, bool nietGeschreven);

// The mail body's default ("MailInhoud"): its two %s stand for the staff
// member's name and first name.
QString DefaultMailInhoud();
// The body of the mail to one staff member. The institution's own text is
// used when it holds more than blanks, with "{PS_NAAM}" and "{PS_VOORNAAM}"
// (in any case) replaced by the trimmed name and first name; otherwise the
// kept setting. The first two "%s" of the result then take the trimmed
// name and first name; every other "%" stays as typed, so a stray "%d" in
// a text the user typed is sent as it stands.
QString MailBody(const QString& instellingTekst, const QString& mailInhoud, const QString& naam,
                 const QString& voornaam);
// "Zerozu zending - dd/MM/yyyy - <name> <first name>", names trimmed.
QString MailSubject(const QDate& today, const QString& naam, const QString& voornaam);
// The name an RL's official print is exported or attached under:
// "Zending_<made yyyyMMdd>_RL<type>-<valid yyyyMMdd>-<name>-<first name>.pdf",
// names as they stand.
QString ExportFilename(const QDate& aanmaak, int typeRL, const QDate& geldig, const QString& naam,
                       const QString& voornaam);

// What the check of one message of a shipment found, for its RL's row.
struct TBerichtAnalyse
{
    // The RL the message was written from (the first private value of its
    // first line); -1 for a message without lines.
    int RLID = -1;
    // The message's own errors and those of its lines.
    int Fouten = 0;
    // The warnings of its lines.
    int Waarschuwingen = 0;
    // The row's error text, line by line: the message's own errors, then one
    // line per line with errors, then one per line with warnings (lines
    // counted from 0 within the message; a line's several texts joined by
    // "; ").
    QStringList Fouttekst;
};
TBerichtAnalyse AnalyseBericht(const TBericht& bericht);

// The message after a shipment without errors.
QString SuccesBericht(const QString& referentieNr, int waarschuwingen);
// The message after a shipment with errors (nothing written).
QString FoutBericht(int waarschuwingen, int fouten);

} // namespace Rlzending
