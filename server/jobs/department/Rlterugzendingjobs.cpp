/*
 * Records an uploaded shipment as an institution document, and processes stored return files
 * against the shipments they answer. Return files take two phases with the same five values:
 * Prepare clears the document's lines and writes its head record, and Execute reads the lines
 * stored since then. TVerwerking does the second phase: it rebuilds and parses the file, indexes
 * the original shipment by message number and hands each message to a method chosen by its type.
 * One line index runs through all messages in step with the stored lines, so a result row can name
 * its source line. A file that is refused as a whole gives a result row with the reason, not an
 * error.
 */
#include "department/Rlterugzendingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Terugzending.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <utility>

namespace {

using namespace Rlterugzendingjobs;

using Builtinjobs::RaiseBadJobData;

// Creates a document record and nothing else. An id already in use is refused, so running the job
// twice with the same data raises an error and does not overwrite.
TJobResult UploadUitvoeren(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S("TUploadZendingForm|TLeerlingTerugzendingForm"), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobUploadZending);
    bool okIS = false;
    bool okDoc = false;
    const int isID = data.at(0).toInt(&okIS);
    const int docID = data.at(1).toInt(&okDoc);
    const QString type = data.at(2).toString().trimmed();
    const QString referentie = data.at(3).toString();
    if (!okIS || !okDoc || docID <= 0)
        RaiseBadJobData(JobUploadZending);
    // The record with id 0 is excluded, so 0 counts as an unknown institution even though it
    // converts well.
    QSqlQuery instelling =
        session.Exec(S("SELECT 1 FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_ID <> 0"), {{S("IS_ID"), isID}});
    if (!instelling.next())
        Qumoutils::RaiseServerError(S("Onbekende instelling %d."), {isID});
    // MIN returns a row even when nothing matches, so it is the null test that detects an unknown
    // type. With duplicate codes the lowest id is used.
    QSqlQuery soort = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = :CODE"),
                                   {{S("CODE"), type}});
    if (!soort.next() || soort.value(0).isNull())
        Qumoutils::RaiseServerError(S("Onbekend documenttype '%s'."), {type});
    QSqlQuery bestaand =
        session.Exec(S("SELECT 1 FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}});
    if (bestaand.next())
        Qumoutils::RaiseServerError(S("Document %d bestaat al."), {docID});
    // The reference is stored three times, cut to each purpose. The prefix of the description
    // takes 18 characters, which leaves 237 of the 255 for the reference; DC_REFERENTIE keeps 20
    // and DC_BRON 255.
    session.Exec(
        S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
          "DC_MAGBEWERKT, DC_REFERENTIE, DC_BRON, DC_VERZONDEN, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, "
          ":IS_ID, :DATUM, :TYPE, :OMSCHRIJVING, '-', :REFERENTIE, :BRON, '-', :QUMO_USER, :QUMO_NOW)"),
        {{S("DC_ID"), docID},
         {S("IS_ID"), isID},
         {S("DATUM"), QDate::currentDate()},
         {S("TYPE"), soort.value(0)},
         {S("OMSCHRIJVING"), (S("Ingelezen zending ") + referentie.trimmed()).left(255)},
         {S("REFERENTIE"), referentie.left(20)},
         {S("BRON"), referentie.left(255)}});
    return {};
}

// --- job 68: processing a stored return file

// The five values of job 68.
struct TTerugzendingData
{
    int ISID = -1;
    int DocID = -1;
    // Stored without outer blanks, because LeesOrigineel compares it with a trimmed column.
    QString Referentie;
    QString Bestand;
    // May be invalid: TerugzendingData does not refuse that, and Markeer then uses today's date.
    QDateTime Datum;
};

// The job runs for the return-shipment screens and for the staff WebZerozu
// screens, which process what they fetch.
void RequireTerugzendingRight(TEmbeddedSession& session)
{
    // Edit right on one of these screens is enough, so the rights are tested one by one without
    // raising.
    for (const char* key : {"TRLTerugzendingForm", "TRLTerugzendingSGForm", "TWebZerozuVersturenPersoneelForm",
                            "TWebZerozuVersturenPersoneelPerSGForm"}) {
        if ((session.UserRights(S(key)) & urEdit) != 0)
            return;
    }
    // Reached only when none of the screens gave the right; RequireRight then produces the
    // refusal, in the name of the first screen.
    session.RequireRight(S("TRLTerugzendingForm"), urEdit);
}

// Shared by Prepare and Execute, so both refuse the same input. The institution id only has to be
// a number here; whether it exists is left to InstellingBestaat, since that outcome is reported as
// a result row.
TTerugzendingData TerugzendingData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        RaiseBadJobData(JobTerugzending);
    bool okIS = false;
    bool okDoc = false;
    TTerugzendingData result;
    result.ISID = data.at(0).toInt(&okIS);
    result.DocID = data.at(1).toInt(&okDoc);
    if (!okIS || !okDoc || result.DocID <= 0)
        RaiseBadJobData(JobTerugzending);
    result.Referentie = data.at(2).toString().trimmed();
    result.Bestand = data.at(3).toString();
    result.Datum = data.at(4).toDateTime();
    return result;
}

// Ids of 0 and below are answered without a query, so a record with id 0 does not count as an
// institution.
bool InstellingBestaat(TEmbeddedSession& session, int isID)
{
    if (isID <= 0)
        return false;
    QSqlQuery q = session.Exec(S("SELECT 1 FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), isID}});
    return q.next();
}

// Prepare: the document of the file (made or brought up to date) and its
// earlier lines dropped, so the screen stores the file once under it.
void TerugzendingVoorbereiden(TEmbeddedSession& session, int, const QVariant& jobData)
{
    RequireTerugzendingRight(session);
    const TTerugzendingData data = TerugzendingData(jobData);
    // The old lines go before the institution is checked. For an unknown institution Prepare then
    // stops silently, without touching the head record, and Execute reports the reason.
    session.Exec(S("DELETE FROM ZEROZUTERUGZENDING WHERE EZ_DOCUMENT_FK = :DC_ID"), {{S("DC_ID"), data.DocID}});
    if (!InstellingBestaat(session, data.ISID))
        return;
    // The update and the insert use the same placeholders, so one list serves both.
    const TParamValues values{{S("DC_ID"), data.DocID},
                              {S("IS_ID"), data.ISID},
                              {S("BESTAND"), data.Bestand},
                              {S("DATUM"), data.Datum},
                              {S("REFERENTIE"), data.Referentie}};
    // Preparing the same document again updates its head record and keeps its id, to which the
    // lines refer.
    QSqlQuery bestaand =
        session.Exec(S("SELECT 1 FROM ZEROZUTERUGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), data.DocID}});
    if (bestaand.next())
        session.Exec(S("UPDATE ZEROZUTERUGDOCUMENT SET DC_INSTELLING_FK = :IS_ID, DC_BESTAND = :BESTAND, "
                       "DC_DATUM = :DATUM, DC_REFERENTIE = :REFERENTIE, DC_VERANDERDDOOR = :QUMO_USER, "
                       "DC_VERANDERDOP = :QUMO_NOW WHERE DC_ID = :DC_ID"),
                     values);
    else
        session.Exec(S("INSERT INTO ZEROZUTERUGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_BESTAND, DC_DATUM, "
                       "DC_REFERENTIE, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, :IS_ID, :BESTAND, :DATUM, "
                       ":REFERENTIE, :QUMO_USER, :QUMO_NOW)"),
                     values);
}

// A text over two 80-character fields.
void TweeDelen(TParamValues& row, const char* eerste, const char* tweede, const QString& text)
{
    // A text of 200 characters gives characters 0-79 and 80-159; the last 40 are dropped. Up to 80
    // characters the second field is empty.
    row.append({S(eerste), text.left(80)});
    row.append({S(tweede), text.mid(80, 80)});
}

// Reports that the file as a whole was not processed, as a row of its own record type. The callers
// in Run return right after it.
void NietVerwerkt(TEmbeddedSession& session, int jobID, const QString& bestand, const QString& reden)
{
    TParamValues row{{S("J_TEXT5"), bestand}};
    TweeDelen(row, "J_LONGTEXT1", "J_LONGTEXT2", reden);
    session.InsertJobRow(JobTerugzending, jobID, RecordNietVerwerkt, row);
}

// One message of the original shipment: its header line and the RL and
// staff member the shipment noted on its lines.
struct TOrigineelBericht
{
    // The -1 defaults carry meaning: QHash::value returns a default-constructed object for an
    // unknown message number, and the tests on RLID > 0 then take the branch for "no RL found".
    int LijnID = -1;
    int RLID = -1;
    int PSID = -1;
};

// When nobody is found PSID stays -1, the names stay empty and Stamboeknummer holds the number
// that was searched for.
struct TPersoneelslid
{
    int PSID = -1;
    QString Stamboeknummer;
    QString Naam;
    QString Voornaam;
};

// Holds the state of processing one return file and is meant for one Run, as FLijnen is appended
// to and not emptied. The message methods read FLijnen and FBerichten, so Run fills both before it
// calls them.
class TVerwerking
{
public:
    TVerwerking(TEmbeddedSession& session, int jobID, const TTerugzendingData& data)
        : FSession(session), FJobID(jobID), FData(data)
    {
    }

    void Run();

private:
    void LeesOrigineel();
    TPersoneelslid Personeelslid(int psID, const QString& stamboeknummer);
    void Markeer(int rlID, const QString& status, int statusNummer);
    void BewaarFoutLijn(int rlID, const QString& lijn);
    TParamValues Rij(int lijnIndex, int berichtNr, int gebeurtenis, int rlID, int psID,
                     const QString& stamboeknummer);
    // The message methods share a contract on lijnIndex: on entry it points to the message's first
    // line, on return it has moved by exactly GetLineCount, including lines they pass over.
    // Otherwise the rows of later messages would name the wrong source line.
    void Bevestiging(TBericht* bericht, int& lijnIndex);
    void Fout(TBericht* bericht, int& lijnIndex);
    void Persoonsgegevens(TBericht* bericht, int& lijnIndex, int gebeurtenis);

    // Kept as a reference, so the session must outlive this object; the job data is copied.
    TEmbeddedSession& FSession;
    int FJobID;
    TTerugzendingData FData;
    // Stays -1 while no original shipment is found; Run tests for that, and the result rows carry
    // the value in J_INTEGER5.
    int FOrigineelDocID = -1;
    // Keyed by the message number read from the original's 0005 lines, the number by which
    // confirmations and errors refer to a message.
    QHash<int, TOrigineelBericht> FBerichten;
    // The stored lines of the return file: EZ_ID and EZ_VOLGNUMMER.
    QList<std::pair<int, int>> FLijnen;
    // RLs whose error lines from an earlier return have already been removed in this run.
    QSet<int> FFoutRLs;
};

void TVerwerking::LeesOrigineel()
{
    // When several documents of the institution share the reference, the lowest id is taken.
    // Without a match the method returns with FOrigineelDocID at -1 and FBerichten empty.
    QSqlQuery doc = FSession.Exec(S("SELECT MIN(DC_ID) FROM INSTELLINGDOCUMENT WHERE TRIM(DC_REFERENTIE) = :REF "
                                    "AND DC_INSTELLING_FK = :IS_ID"),
                                  {{S("REF"), FData.Referentie}, {S("IS_ID"), FData.ISID}});
    if (!doc.next() || doc.value(0).isNull())
        return;
    FOrigineelDocID = doc.value(0).toInt();
    QSqlQuery lijnen =
        FSession.Exec(S("SELECT EZ_ID, EZ_LIJN, EZ_PRIVATE1, EZ_PRIVATE2 FROM ZEROZUZENDINGLIJN "
                        "WHERE EZ_DOCUMENT_FK = :DC_ID ORDER BY EZ_VOLGNUMMER, EZ_ID"),
                      {{S("DC_ID"), FOrigineelDocID}});
    while (lijnen.next()) {
        const QString lijn = lijnen.value(1).toString();
        // Only lines starting with 0005 are indexed; the others do not carry the number looked up
        // here.
        if (!lijn.startsWith(S("0005")))
            continue;
        bool ok = false;
        // The number is in the six characters from position 6, counted from 0: a line starting
        // "0005", two more characters and "000012" gives 12. A line without a readable number is
        // passed over.
        const int nr = lijn.mid(6, 6).trimmed().toInt(&ok);
        if (!ok)
            continue;
        TOrigineelBericht bericht;
        bericht.LijnID = lijnen.value(0).toInt();
        bericht.RLID = lijnen.value(2).isNull() ? -1 : lijnen.value(2).toInt();
        bericht.PSID = lijnen.value(3).isNull() ? -1 : lijnen.value(3).toInt();
        // If a number occurs twice, the later line replaces the earlier one.
        FBerichten.insert(nr, bericht);
    }
}

// A known staff id takes precedence and the register number is then only the fallback for display.
// Searching by number takes the lowest PS_ID when more than one record matches.
TPersoneelslid TVerwerking::Personeelslid(int psID, const QString& stamboeknummer)
{
    TPersoneelslid result;
    QSqlQuery q = psID > 0 ? FSession.Exec(S("SELECT PS_ID, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM FROM PERSONEEL "
                                             "WHERE PS_ID = :PS_ID"),
                                           {{S("PS_ID"), psID}})
                           : FSession.Exec(S("SELECT PS_ID, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM FROM PERSONEEL "
                                             "WHERE PS_STAMBOEKNUMMER = :NR ORDER BY PS_ID"),
                                           {{S("NR"), stamboeknummer}});
    if (q.next()) {
        result.PSID = q.value(0).toInt();
        result.Stamboeknummer = q.value(1).toString();
        result.Naam = q.value(2).toString();
        result.Voornaam = q.value(3).toString();
    } else {
        result.Stamboeknummer = stamboeknummer;
    }
    return result;
}

// Called with "B" and 3 for an accepted RL and with "F" and 4 for a refused one; text and number
// must stay paired. The file name is cut to 30 characters for its column.
void TVerwerking::Markeer(int rlID, const QString& status, int statusNummer)
{
    FSession.Exec(S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = :STATUS, RL_STATUS = :NR, "
                    "RL_DATUMTERUGZENDING = :DATUM, RL_TERUGZENDING = :BESTAND, RL_VERANDERDDOOR = :QUMO_USER, "
                    "RL_VERANDERDOP = :QUMO_NOW WHERE RL_ID = :RL_ID"),
                  {{S("STATUS"), status},
                   {S("NR"), statusNummer},
                   {S("DATUM"), FData.Datum.isValid() ? FData.Datum.date() : QDate::currentDate()},
                   {S("BESTAND"), FData.Bestand.left(30)},
                   {S("RL_ID"), rlID}});
    // An accepted RL has no open errors, so lines kept from an earlier refusal are removed. For a
    // refusal BewaarFoutLijn does the replacing.
    if (status == S("B"))
        FSession.Exec(S("DELETE FROM RLTERUGZENDINGLIJN WHERE EZ_RL_FK = :RL_ID"), {{S("RL_ID"), rlID}});
}

// The error lines of a refused RL replace those of an earlier return.
void TVerwerking::BewaarFoutLijn(int rlID, const QString& lijn)
{
    // Only the first error line of an RL in this run clears the old ones; later lines are added.
    // Two errors, each with a content line, end up numbered 1 to 4.
    if (!FFoutRLs.contains(rlID)) {
        FFoutRLs.insert(rlID);
        FSession.Exec(S("DELETE FROM RLTERUGZENDINGLIJN WHERE EZ_RL_FK = :RL_ID"), {{S("RL_ID"), rlID}});
    }
    QSqlQuery volgnr = FSession.Exec(
        S("SELECT COALESCE(MAX(EZ_VOLGNUMMER), 0) + 1 FROM RLTERUGZENDINGLIJN WHERE EZ_RL_FK = :RL_ID"),
        {{S("RL_ID"), rlID}});
    // The aggregate query gives one row even for an empty set, with 1 as the next number.
    volgnr.next();
    FSession.Exec(S("INSERT INTO RLTERUGZENDINGLIJN (EZ_ID, EZ_RL_FK, EZ_INSTELLING_FK, EZ_LIJN, EZ_VOLGNUMMER, "
                    "EZ_VERANDERDDOOR, EZ_VERANDERDOP) VALUES (:ID, :RL_ID, :IS_ID, :LIJN, :NR, :QUMO_USER, "
                    ":QUMO_NOW)"),
                  {{S("ID"), FSession.GetNewID(S("GEN_RLTERUGZENDINGLIJN"))},
                   {S("RL_ID"), rlID},
                   {S("IS_ID"), FData.ISID},
                   {S("LIJN"), lijn},
                   {S("NR"), volgnr.value(0)}});
}

// Fills the columns that all processed rows share; the callers append their own before inserting.
// The staff member is looked up by psID if that is positive, else by register number.
TParamValues TVerwerking::Rij(int lijnIndex, int berichtNr, int gebeurtenis, int rlID, int psID,
                              const QString& stamboeknummer)
{
    const TOrigineelBericht origineel = FBerichten.value(berichtNr);
    const TPersoneelslid lid = Personeelslid(psID, stamboeknummer);
    // Past the end of the stored lines the row gets id -1 and the index itself as line number. The
    // pair is id first and number second, while the columns below take them the other way round.
    const std::pair<int, int> lijn = FLijnen.value(lijnIndex, {-1, lijnIndex});
    return {{S("J_TEXT5"), FData.Bestand},
            {S("J_INTEGER1"), lijn.second},
            {S("J_INTEGER2"), lijn.first},
            {S("J_INTEGER3"), berichtNr},
            {S("J_INTEGER4"), origineel.LijnID},
            {S("J_INTEGER5"), FOrigineelDocID},
            {S("J_INTEGER6"), rlID},
            {S("J_INTEGER7"), lid.PSID},
            {S("J_INTEGER8"), gebeurtenis},
            {S("J_TEXT1"), lid.Stamboeknummer},
            {S("J_TEXT2"), lid.Naam},
            {S("J_TEXT3"), lid.Voornaam}};
}

// The RL's event code from the original shipment, else the confirmation's.
int GebeurtenisVan(TEmbeddedSession& session, int rlID, int fallback)
{
    // Without an RL there is nothing to look up. Fout passes -1 as the fallback, so a row without
    // a known event code shows -1 in J_INTEGER8.
    if (rlID <= 0)
        return fallback;
    QSqlQuery q = session.Exec(S("SELECT RL_GEBEURTENISCODE FROM RLPERPERSONEEL WHERE RL_ID = :RL_ID"),
                               {{S("RL_ID"), rlID}});
    return q.next() && !q.value(0).isNull() ? q.value(0).toInt() : fallback;
}

// Shared by confirmations and errors, so both report a missing RL in the same words.
QString GeenRL(int berichtNr)
{
    return S("Geen RL gevonden voor bericht %1 van de oorspronkelijke zending.").arg(berichtNr);
}

// Each confirmation line leads by its message number to the RL of the original shipment, which is
// marked accepted. A result row is written in either case, so a confirmation without an RL stays
// visible.
void TVerwerking::Bevestiging(TBericht* bericht, int& lijnIndex)
{
    // Both counters advance in the loop header, so a continue for another kind of line also moves
    // lijnIndex on.
    for (int l = 0; l < bericht->GetLineCount(); ++l, ++lijnIndex) {
        auto* lijn = dynamic_cast<TBevestigingLijn*>(bericht->GetLine(l));
        if (!lijn)
            continue;
        const TOrigineelBericht origineel = FBerichten.value(lijn->BerichtVolgNummer());
        // A number has lost its leading zeros, so it is padded to the 11 characters used in the
        // search: 123456 becomes "00000123456". Zero or less gives an empty text.
        const QString stamboeknummer =
            lijn->StamboekNummer() > 0 ? QString::number(lijn->StamboekNummer()).rightJustified(11, QLatin1Char('0'))
                                       : QString();
        TParamValues row = Rij(lijnIndex, lijn->BerichtVolgNummer(), lijn->SoortGebeurtenis(), origineel.RLID,
                               origineel.PSID, stamboeknummer);
        if (origineel.RLID > 0) {
            Markeer(origineel.RLID, S("B"), 3);
            row.append({S("J_LONGTEXT5"), S("RL aanvaard")});
        } else {
            row.append({S("J_LONGTEXT5"), GeenRL(lijn->BerichtVolgNummer())});
        }
        FSession.InsertJobRow(JobTerugzending, FJobID, RecordVerwerkt, row);
    }
}

// The error message: every 9011 line, with the 9012 line that follows it
// (the wrong content), is one result row and two kept lines of the RL.
void TVerwerking::Fout(TBericht* bericht, int& lijnIndex)
{
    for (int l = 0; l < bericht->GetLineCount(); ++l, ++lijnIndex) {
        auto* ref = dynamic_cast<TFoutReferentieLijn*>(bericht->GetLine(l));
        if (!ref)
            continue;
        // Looks ahead without moving the counters. The content line gets its own turn in the next
        // round, where the cast to TFoutReferentieLijn passes it over and lijnIndex still counts
        // it. As the last line of the message, an error has no content line.
        TFoutInhoudLijn* inhoud =
            l + 1 < bericht->GetLineCount() ? dynamic_cast<TFoutInhoudLijn*>(bericht->GetLine(l + 1)) : nullptr;
        const int nr = ref->FoutBerichtVolgNummer();
        const TOrigineelBericht origineel = FBerichten.value(nr);
        TParamValues row = Rij(lijnIndex, nr, GebeurtenisVan(FSession, origineel.RLID, -1), origineel.RLID,
                               origineel.PSID, inhoud ? inhoud->StamboekNummer().trimmed() : QString());
        row.append({S("J_INTEGER9"), ref->FoutCode()});
        row.append({S("J_INTEGER10"), ref->FoutRecordNummer()});
        row.append({S("J_INTEGER11"), ref->FoutRecordField()});
        row.append({S("J_TEXT4"), ref->FoutRecordFieldName().trimmed()});
        TweeDelen(row, "J_LONGTEXT3", "J_LONGTEXT4", ref->FoutOmschrijving().trimmed());
        if (inhoud)
            TweeDelen(row, "J_LONGTEXT1", "J_LONGTEXT2", inhoud->inhoud().trimmed());
        // An RL with several errors is marked again for each of them, with the same values; its
        // lines accumulate in BewaarFoutLijn.
        if (origineel.RLID > 0) {
            Markeer(origineel.RLID, S("F"), 4);
            BewaarFoutLijn(origineel.RLID, ref->GetLine());
            if (inhoud)
                BewaarFoutLijn(origineel.RLID, inhoud->GetLine());
            row.append({S("J_LONGTEXT5"), S("RL geweigerd")});
        } else {
            row.append({S("J_LONGTEXT5"), GeenRL(nr)});
        }
        FSession.InsertJobRow(JobTerugzending, FJobID, RecordVerwerkt, row);
    }
}

// National-register and register-number messages: one row per staff member
// named, found by register number.
void TVerwerking::Persoonsgegevens(TBericht* bericht, int& lijnIndex, int gebeurtenis)
{
    for (int l = 0; l < bericht->GetLineCount(); ++l, ++lijnIndex) {
        QString stamboeknummer;
        QString opmerking;
        if (auto* rr = dynamic_cast<TRijksRegisterLijn*>(bericht->GetLine(l))) {
            stamboeknummer = rr->Stamnummer() > 0 ? QString::number(rr->Stamnummer()) : QString();
            opmerking = S("Rijksregisternummer ") + rr->RijksRegisterNummer().trimmed();
        } else if (auto* sb = dynamic_cast<TStamboeknummerLijn*>(bericht->GetLine(l))) {
            stamboeknummer = QString::number(sb->StamboekNummer()).rightJustified(11, QLatin1Char('0'));
            opmerking = S("Stamboeknummer ") + stamboeknummer + S(" voor ") + sb->FamilieNaam().trimmed() + S(" ") +
                        sb->Voornaam().trimmed();
        } else {
            continue;
        }
        // The three -1 values stand for no original message, no RL and no known staff id, which
        // makes Rij search by register number.
        TParamValues row = Rij(lijnIndex, -1, gebeurtenis, -1, -1, stamboeknummer);
        row.append({S("J_LONGTEXT5"), opmerking});
        FSession.InsertJobRow(JobTerugzending, FJobID, RecordVerwerkt, row);
    }
}

// Checks in order of cost and leaves at the first that fails. Up to the loop over the messages
// nothing but a refusal row is written, so a refused file changes no RL.
void TVerwerking::Run()
{
    if (!InstellingBestaat(FSession, FData.ISID)) {
        NietVerwerkt(FSession, FJobID, FData.Bestand, S("Ongekende instelling voor dit terugzendingsbestand."));
        return;
    }
    QByteArray inhoud;
    QSqlQuery lijnen = FSession.Exec(S("SELECT EZ_ID, EZ_VOLGNUMMER, EZ_LIJN FROM ZEROZUTERUGZENDING "
                                       "WHERE EZ_DOCUMENT_FK = :DC_ID ORDER BY EZ_VOLGNUMMER, EZ_ID"),
                                     {{S("DC_ID"), FData.DocID}});
    while (lijnen.next()) {
        FLijnen.append({lijnen.value(0).toInt(), lijnen.value(1).toInt()});
        // The lines are joined without separators, so each must be exactly 210 bytes: one of 180
        // characters gets 30 blanks, one of 230 loses 20. Latin-1 keeps one byte per character.
        // FLijnen grows in the same loop, so its index equals the line's place in the file.
        inhoud += lijnen.value(2).toString().leftJustified(210, QLatin1Char(' '), true).toLatin1();
    }
    if (FLijnen.isEmpty()) {
        NietVerwerkt(FSession, FJobID, FData.Bestand, S("Het terugzendingsbestand bevat geen lijnen."));
        return;
    }
    TTerugzending zending;
    // The buffer reads from inhoud itself, which must stay alive and unchanged while the file is
    // loaded.
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::ReadOnly);
    zending.LoadFromStream(buffer);
    // One parse error refuses the whole file, and only the first is reported.
    if (zending.GetErrorCount() > 0) {
        NietVerwerkt(FSession, FJobID, FData.Bestand, zending.GetError(0));
        return;
    }
    LeesOrigineel();
    const bool rlZending = FData.Referentie.toUpper().contains(S("RLZ"));
    // A reference containing RLZ, in upper or lower case, needs its original shipment. Other files
    // go on without one; their confirmations and errors then report that no RL was found.
    if (rlZending && FOrigineelDocID == -1) {
        NietVerwerkt(FSession, FJobID, FData.Bestand,
                     S("Oorspronkelijke zending %1 niet gevonden.").arg(FData.Referentie));
        return;
    }
    // Line 0 is the header; the messages' lines follow in order.
    int lijnIndex = 1;
    for (int b = 0; b < zending.GetBerichtCount(); ++b) {
        TBericht* bericht = zending.GetBericht(b);
        // TZerozuBericht is tried last, so a message that also has one of the two specific types
        // goes to the method for that type. The final else still counts the lines of an unhandled
        // message, which keeps lijnIndex right for the next.
        if (dynamic_cast<TBevestigingBericht*>(bericht))
            Bevestiging(bericht, lijnIndex);
        else if (dynamic_cast<Terugzending::TFoutBericht*>(bericht))
            Fout(bericht, lijnIndex);
        else if (auto* zb = dynamic_cast<TZerozuBericht*>(bericht))
            Persoonsgegevens(bericht, lijnIndex, zb->GebeurtenisCode());
        else
            lijnIndex += bericht->GetLineCount();
    }
}

TJobResult TerugzendingUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // Checked again here, as Execute is a separate call from Prepare.
    RequireTerugzendingRight(session);
    const TTerugzendingData data = TerugzendingData(jobData);
    TVerwerking(session, jobID, data).Run();
    return {};
}

void TerugzendingOpruimen(TEmbeddedSession&, int, const QVariant&)
{
    // The job's rows go; the documents and their lines stay.
}

} // namespace

namespace Rlterugzendingjobs {

void RegisterRlterugzendingJobs(TEmbeddedServer& server)
{
    // Neither job is tied to one screen by its key, so UploadUitvoeren and the Prepare and Execute
    // of the return job check the rights themselves, as their first step.
    server.RegisterJobHandler(JobUploadZending, {.Execute = &UploadUitvoeren, .RightsKey = S("*")});

    server.RegisterJobHandler(JobTerugzending, {
                                                   .Prepare = &TerugzendingVoorbereiden,
                                                   .Execute = &TerugzendingUitvoeren,
                                                   .Clean = &TerugzendingOpruimen,
                                                   .RightsKey = S("*"),
                                               });
}

} // namespace Rlterugzendingjobs
