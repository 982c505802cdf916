/*
 * Turns plain values such as ids, dates, flags and names into what an RL shipment needs: job data,
 * reference and file names, mail texts and a summary of the check. The functions keep no state
 * between calls and need no order among themselves. AnalyseBericht reads a message that has
 * already been checked; it counts and words what was found and checks nothing itself.
 */
#include "Rlzendingregels.h"

#include "Zerozuzending.h"
#include "files/Zending.h"
#include "rtl/Literal.h"

#include <QFileInfo>

namespace Rlzending {

const QList<int>& PilotInstellingen()
{
    static const QList<int> list{28531, 29124, 29207, 33555, 36574, 36657, 46532, 115444};
    return list;
}

bool IsPilotInstelling(const QString& instellingsNr)
{
    bool ok = false;
    // Leading zeros do not matter: "028531" reads as 28531 and matches. Text that is no whole
    // number sets ok to false, so its 0 is not looked up.
    const int number = instellingsNr.trimmed().toInt(&ok);
    return ok && PilotInstellingen().contains(number);
}

bool KopijNaarGO(int isFlags)
{
    return (isFlags & 4) != 0;
}

TZendingNamen MaakZendingNamen(const QString& folder, int isID, const QDate& datum, int docID)
{
    const QString extensie = S("RLZ");
    return {Zerozuzending::MakeReferentie(datum, docID, extensie), Zerozuzending::MakeReferentieNr(datum, docID),
            Zerozuzending::MakeReferentieFN(datum, docID, folder, QString::number(isID), extensie)};
}

int JobFlags(bool piloot)
{
    return piloot ? 1 : 0;
}

QVariantList JobData(int isID, int docID, bool commit, bool test, const QString& referentie, int flags,
                     const QString& bestand)
{
    return {isID, docID, commit, test, referentie, flags, true, QFileInfo(bestand).fileName()};
}

QVariantList ResetJobData(int docID, bool nietGeschreven)
{
    return {docID, nietGeschreven};
}

QString DefaultMailInhoud()
{
    return S("Beste,\r\n\r\nGelieve in bijlage de RL voor %s %s te vinden.");
}

namespace {

// The first two "%s" of text take the two values; nothing else changes.
QString FillTwoNames(const QString& text, const QString& first, const QString& second)
{
    QString result;
    result.reserve(text.size() + first.size() + second.size());
    int filled = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The source is read in one pass, so a "%s" inside an inserted name is not filled in turn.
        // The length test keeps a lone "%" at the very end from reading past the text.
        if (filled < 2 && text.at(i) == QLatin1Char('%') && i + 1 < text.size()
            && text.at(i + 1) == QLatin1Char('s')) {
            result += filled == 0 ? first : second;
            ++filled;
            ++i;
            continue;
        }
        result += text.at(i);
    }
    return result;
}

} // namespace

QString MailBody(const QString& instellingTekst, const QString& mailInhoud, const QString& naam,
                 const QString& voornaam)
{
    const QString name = naam.trimmed();
    const QString firstName = voornaam.trimmed();
    QString text;
    if (!instellingTekst.trimmed().isEmpty()) {
        text = instellingTekst;
        // Placeholders do not use up a "%s". With name Smit and first name Jo, "{ps_voornaam}: %s"
        // becomes "Jo: %s" here and "Jo: Smit" in the last step.
        text.replace(S("{PS_NAAM}"), name, Qt::CaseInsensitive);
        text.replace(S("{PS_VOORNAAM}"), firstName, Qt::CaseInsensitive);
    } else {
        text = mailInhoud;
    }
    return FillTwoNames(text, name, firstName);
}

QString MailSubject(const QDate& today, const QString& naam, const QString& voornaam)
{
    // One call with three values fills the places together, so a name holding "%1" is not replaced
    // again.
    return S("Zerozu zending - %1 - %2 %3")
        .arg(today.toString(S("dd/MM/yyyy")), naam.trimmed(), voornaam.trimmed());
}

QString ExportFilename(const QDate& aanmaak, int typeRL, const QDate& geldig, const QString& naam,
                       const QString& voornaam)
{
    return S("Zending_") + aanmaak.toString(S("yyyyMMdd")) + S("_RL") + QString::number(typeRL)
        + S("-") + geldig.toString(S("yyyyMMdd")) + S("-") + naam + S("-") + voornaam + S(".pdf");
}

TBerichtAnalyse AnalyseBericht(const TBericht& bericht)
{
    TBerichtAnalyse result;
    if (bericht.GetLineCount() > 0)
        result.RLID = bericht.GetLine(0)->Private1();
    result.Fouten = bericht.GetErrorCount();
    for (const QString& error : bericht.Errors())
        result.Fouttekst << S("Fout in bericht : %1").arg(error);
    QStringList warningLines;
    for (int i = 0; i < bericht.GetLineCount(); ++i) {
        const TZendingLijn* line = bericht.GetLine(i);
        if (line->GetErrorCount() > 0) {
            result.Fouten += line->GetErrorCount();
            // The joined texts go in with the last arg, since a later arg would also look for its
            // place in text already inserted.
            result.Fouttekst << S("%1 fout(en) in lijn %2: %3")
                                    .arg(line->GetErrorCount())
                                    .arg(i)
                                    .arg(line->Errors().join(S("; ")));
        }
        if (line->GetWarningCount() > 0) {
            result.Waarschuwingen += line->GetWarningCount();
            warningLines << S("%1 waarschuwing(en) in lijn %2: %3 ")
                                .arg(line->GetWarningCount())
                                .arg(i)
                                .arg(line->Warnings().join(S("; ")));
        }
    }
    result.Fouttekst += warningLines;
    return result;
}

QString SuccesBericht(const QString& referentieNr, int waarschuwingen)
{
    return S("De zending met %1 werd met succes aangemaakt(met %2 waarschuwingen).")
        .arg(referentieNr)
        .arg(waarschuwingen);
}

QString FoutBericht(int waarschuwingen, int fouten)
{
    return S("De zerozu zending kon niet aangemaakt worden,\r\ner zijn %1 waarschuwingen en %2 fouten.")
        .arg(waarschuwingen)
        .arg(fouten);
}

} // namespace Rlzending
