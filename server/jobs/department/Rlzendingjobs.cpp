/*
 * Prepares, builds, confirms and discards shipments of an institution's RL documents. Voorbereiden
 * lists the documents with RL_STATUSVERZENDING 'X' as rows in JOBDATA, and Uitvoeren then either
 * builds a shipment from the ticked rows (Aanmaken) or marks its documents as shipped
 * (Bevestigen). Building puts one message per document in a TRLZending, with a table that links
 * each RL type to its line class, filler and SQL columns, and stores the text lines under a
 * document id. That id ties the steps together: a confirmation finds its documents through the
 * stored lines, so it has to follow the building. Opruimen removes a shipment that was built but
 * not confirmed.
 */
#include "department/Rlzendingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "department/Zendinglijnen.h"
#include "department/Zendingrij.h"
#include "Zerozurl.h"
#include "Zerozurldetail.h"
#include "Zerozurlvullers.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>

namespace {

using namespace Rlzendingjobs;

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;
using Zendingrij::RijVan;

// The job's eight values.
struct TZendingData
{
    int ISID = -1;
    // -1 when the caller sends null. Both branches of Uitvoeren refuse 0 and below.
    int DocID = -1;
    // True confirms a shipment stored earlier, false builds one. A confirmation takes nothing from
    // the ticked job rows.
    bool Commit = false;
    bool Test = false;
    // Has to be the same text when building and when confirming: it is stored as DC_REFERENTIE and
    // later as RL_ZENDING, and Opruimen compares the two to see whether a document was shipped.
    QString Referentie;
    int Flags = 0;
    // Becomes the description of the document row; when empty, the reference is used instead.
    QString Bestand;
};

// Demands exactly eight values, but checks only the institution id for being a number. The other
// values fall back to Qt's conversion defaults, so text in a number's place gives 0 and a missing
// text gives an empty string.
TZendingData ZendingData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 8)
        RaiseBadJobData(JobRLZending);
    bool ok = false;
    TZendingData result;
    result.ISID = data.at(0).toInt(&ok);
    if (!ok)
        RaiseBadJobData(JobRLZending);
    // Null is told apart from a number here because toInt would turn it into 0. Execute refuses -1
    // and 0 alike.
    result.DocID = data.at(1).isNull() ? -1 : data.at(1).toInt();
    result.Commit = data.at(2).toBool();
    result.Test = data.at(3).toBool();
    result.Referentie = data.at(4).toString();
    result.Flags = data.at(5).toInt();
    result.Bestand = data.at(7).toString();
    return result;
}

// The job runs for either shipment screen.
void RequireShipmentRight(TEmbeddedSession& session)
{
    // One of the two rights is enough. A refusal of the first is swallowed and the second is
    // tried; a refusal of the second is not caught and ends the job.
    try {
        session.RequireRight(S("TRLZendingForm"), urEdit);
    } catch (const EQumoError&) {
        session.RequireRight(S("TRLZendingPerSGForm"), urEdit);
    }
}

// Writes the choice list for the screen. Nothing in the RL documents changes here, so preparing
// again simply gives a fresh list.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireShipmentRight(session);
    const TZendingData data = ZendingData(jobData);
    // Clears the list of an earlier prepare, which would otherwise show its documents twice.
    // J_INTEGER8 holds the institution, so rows of another institution under the same job id stay.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_INTEGER8 = :IS_ID"),
                 {{S("JOB"), jobID}, {S("TYPE"), JobRLZending}, {S("IS_ID"), data.ISID}});
    // The left joins keep an RL that has no document or no HS code yet. Without a document date,
    // the date of the RL's last change is shown. The columns are read by position below, so a new
    // one belongs at the end.
    QSqlQuery q = session.Exec(
        S("SELECT RL_ID, PS_ID, DC_ID, RL_TYPE, RL_GEBEURTENISCODE, RL_GELDIGHEIDSDATUM, "
          "       COALESCE(DC_DATUM, RL_VERANDERDOP), DC_OMSCHRIJVING, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, "
          "       PS_VOORNAAM, PS_EMAIL, HS.IP_CODE, RL_HANDTEKENINGPERSONEEL_FK "
          "FROM RLPERPERSONEEL "
          "JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK "
          "LEFT JOIN INSTELLINGDOCUMENT ON DC_RL_FK = RL_ID "
          "LEFT JOIN INSTELLINGPARMTAB HS ON HS.IP_ID = RL_HOOFDSTRUCTUUR_FKP "
          "WHERE RL_INSTELLING_FK = :IS_ID AND RL_STATUSVERZENDING = 'X' "
          "ORDER BY PS_NAAM, PS_VOORNAAM, RL_GELDIGHEIDSDATUM, RL_ID"),
        {{S("IS_ID"), data.ISID}});
    // All rows are read before the first is written: a connection reads
    // one result at a time.
    QList<TParamValues> rows;
    while (q.next()) {
        // Trimmed first, so an address of only spaces counts as none and J_BOOLEAN2 becomes "-".
        const QString email = q.value(12).toString().trimmed();
        const bool tekenaar = !q.value(14).isNull();
        // Aanmaken depends on three of these: J_BOOLEAN1 is the tick, set to "+" so that each
        // document is chosen at first, J_INTEGER1 is the RL id and J_INTEGER8 the institution. The
        // other values are for display.
        rows.append({{S("J_BOOLEAN1"), S("+")},          {S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), q.value(1)},      {S("J_INTEGER3"), q.value(2)},
                     {S("J_INTEGER4"), q.value(3)},      {S("J_INTEGER5"), q.value(4)},
                     {S("J_DATE2"), DateOf(q.value(5))}, {S("J_DATE1"), DateOf(q.value(6))},
                     {S("J_LONGTEXT1"), q.value(7)},     {S("J_SHORTTEXT1"), q.value(8)},
                     {S("J_TEXT3"), q.value(9)},         {S("J_TEXT1"), q.value(10)},
                     {S("J_TEXT2"), q.value(11)},        {S("J_EXTRALONGTEXT1"), email},
                     {S("J_SHORTTEXT2"), q.value(13)},   {S("J_BOOLEAN2"), email.isEmpty() ? S("-") : S("+")},
                     {S("J_BOOLEAN3"), S("-")},          {S("J_BOOLEAN4"), tekenaar ? S("+") : S("-")},
                     {S("J_BOOLEAN5"), S("-")},          {S("J_INTEGER8"), data.ISID},
                     {S("J_INTEGER9"), q.value(14)}});
    }
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobRLZending, jobID, RecordRL, row);
}


// What one RL type reports: the line class and filler, and the values the
// filler reads (alias = expression over the RL, its detail row D, the staff
// member and the institution). A value the RL documents do not keep is
// NULL, which the filler takes as not given.
struct TRLSoort
{
    // Compared with RL_TYPE; SoortVan returns the first entry that matches, so a type should be
    // listed once.
    int Type;
    std::function<TZendingLijn*(TZending*, TBericht*)> MaakLijn;
    // Gives a new filler at each call, so no filler is shared between documents or sessions
    // although the table itself is.
    std::function<std::unique_ptr<TLijnVuller>()> MaakVuller;
    // Pasted into the SELECT of RLBericht after "RL_ID, PS_ID, ", so it has no comma at either end
    // and may use only the tables joined there: the RL, PERSONEEL, D, OP, AM and VK. Only the
    // pointer is kept, so it must be a string literal.
    const char* Velden;
    // One line per detail row (the assignments of an RL 1); else one line.
    bool PerDetail = false;
};

// Ties a line class L to its filler V. The lambdas capture nothing, and V has to derive from
// TLijnVuller because it is handed out as one.
template <class L, class V> TRLSoort Soort(int type, const char* velden, bool perDetail = false)
{
    return {type, [](TZending* z, TBericht* b) -> TZendingLijn* { return TZendingLijn::Create<L>(z, b); },
            [] { return std::unique_ptr<TLijnVuller>(new V); }, velden, perDetail};
}

// Built at the first call and kept for the life of the program. Type 3 is left out on purpose:
// RLBericht writes that line itself.
const QList<TRLSoort>& Soorten()
{
    // Hours and amounts are kept in ten-thousandths, so RLD_UREN 185000 is reported as 18.5. The
    // decimal point in 10000.0 matters: an integer division would drop the .5. For RL 14 the
    // detail row's account goes first and the staff member's own account is the fallback.
    static const QList<TRLSoort> soorten{
        Soort<TRL1Lijn, TRL1Vuller>(
            1,
            "D.RLD_CODE AS RL1_ATO, NULL AS RL1_MeldingTAO, NULL AS RL1_KandidaatVevo, NULL AS "
            "RL1_KandidaatHoofdAmbt, "
            "NULL AS RL1_KandidaatTaal, NULL AS RL1_AANSTELLING, NULL AS RL1_Graad, NULL AS RL1_MeldingRW, "
            "D.RLD_UREN / 10000.0 AS RL1_uren, NULL AS RL1_TBSOBAfstand, NULL AS RL1_DOUren, NULL AS "
            "RL1_TBSOB, "
            "NULL AS RL1_VervangtPErsoneel, AM.AM_CODE AS RL1_Ambt, VK.OV_CODE AS RL1_VakCode, "
            "NULL AS RL1_GELIJKGESTELDVAK, NULL AS RL1_opleidingsVorm, NULL AS RL1_Tivoli, NULL AS RL1_TADD, "
            "NULL AS RL1_LeerJaar, NULL AS RL1_HERWAARDERING, NULL AS RL1_DO, NULL AS RL1_VervangtCODEDO, "
            "NULL AS RL1_DOEindDatum, D.RLD_EINDDATUM AS RL1_EindDatum, NULL AS RL1_onderwijsVorm, "
            "NULL AS RL1_GELIJKGESTELDOV, NULL AS RL1_Richtgraad, NULL AS RL1_VWOMODULE, "
            "NULL AS RL1_OSPOFFOPLEIDING, NULL AS RL1_VWOSTUDIEGEBIED, NULL AS RL1_MANDAAT",
            true),
        Soort<TRL2Lijn, TRL2Vuller>(
            2, "NULL AS RL2_StakingDagen, NULL AS RL2_StakingUren, NULL AS RL2_AantalKinderen, NULL AS "
               "RL2_DAGMiskraam, "
               "NULL AS RL2_DatumArbeidsOngeval, D.RLD_EINDDATUM AS RL2_EindDatum, NULL AS "
               "RL2_BevallingEffectief, "
               "NULL AS RL2_BevallingVermoedelijk, NULL AS RL2_DatumMiskraam, NULL AS RL2_OPDRACHTGEVER, "
               "NULL AS RL2_BevallingPrestatie"),
        Soort<TRL4Lijn, TRL4Vuller>(4, "D.RLD_CODE AS RL4_ONTSLAGCODE"),
        Soort<TRL5Lijn, TRL5Vuller>(
            5, "NULL AS RLA_STRAAT, NULL AS RLA_BUSNR, NULL AS RLA_NUMMER, NULL AS RLA_POSTCODE, "
               "'00150' AS RLA_LAND"),
        Soort<TRL6Lijn, TRL6Vuller>(
            6, "NULL AS RLA_STRAAT, NULL AS RLA_BUSNR, NULL AS RLA_NUMMER, NULL AS RLA_POSTCODE, "
               "NULL AS RLA_LAND, NULL AS RLA_GEMEENTE"),
        Soort<TRL7Lijn, TRL7Vuller>(
            7, "NULL AS RL7_PARTNERINKOMEN, NULL AS RL7_BURGSTAAT, NULL AS RL7_ANDEREGEHAND, NULL AS "
               "RL7_ANDERE, "
               "NULL AS RL7_KIND, NULL AS RL7_KINDGEHAND, NULL AS RL7_65PLUS, NULL AS RL7_65PLUSGEHAND, "
               "NULL AS RL7_PARTNEROVERLIJDENSDATUM, PS_PARTNERGEBOORTEDATUM AS RL7_PARTNERGEBOORTEDATUM, "
               "NULL AS RL7_PARTNERGDONBEKEND, PS_PARTNERNAAM AS RL7_PARTNERNAAM, "
               "PS_PARTNERVOORNAAM AS RL7_PARTNERVOORNAAM, PS_PARTNERBEROEP AS RL7_PARTNERBEROEP, "
               "NULL AS RL7_PARTNERGEHAND, NULL AS RL7_PERSONEELSLIDGEHAND"),
        Soort<TRL8Lijn, TRL8Vuller>(
            8, "NULL AS RL8_GRENSBEDRAG, NULL AS RL8_VOLLPRESTBUITENONDW, NULL AS RL8_SCHOOL, "
               "NULL AS RL8_HOOFDSTRUCTUUR"),
        Soort<TRL9Lijn, TRL9Vuller>(
            9, "PS_GEBOORTEDATUMONGEKEND AS RL9_GEBOORTEDATUMONGEKEND, PS_GESLACHT AS RL9_GESLACHT, "
               "PS_RIJKSREGISTERNUMMER AS RL9_RIJKSREGISTERNUMMER, PS_BANKREKENING AS RL9_REKENINGNUMMER, "
               "NULL AS RL9_NATIONALITEITSCODE, PS_GEBOORTEDATUM AS RL9_GEBOORTEDATUM, NULL AS "
               "RL9_DATUMINDIENST, "
               "NULL AS RL9_DATUMUITDIENST, NULL AS RL9_VOORNAAMTWEEDE, PS_VOORNAAM AS RL9_VOORNAAMEERSTE, "
               "NULL AS RL9_STRAATNAAM, NULL AS RL9_BUSNUMMER, PS_NAAM AS RL9_FAMILIENAAM, NULL AS "
               "RL9_HUISNUMMER, "
               "NULL AS RL9_POSTNUMMER"),
        Soort<TRL10Lijn, TRL10Vuller>(10, "D.RLD_AANTAL AS RL10_PLAGEUREN"),
        Soort<TRL11Lijn, TRL11Vuller>(11, "D.RLD_EINDDATUM AS RL11_DATUMUITDIENST"),
        Soort<TRL13Lijn, TRL13Vuller>(13, "D.RLD_AANTAL AS RL13_ADMTOESTAND, D.RLD_CODE AS RL13_TYPEPREMIE, "
                                          "D.RLD_BEDRAG / 10000.0 AS RL13_BEDRAGPREMIE"),
        Soort<TRL14Lijn, TRL14Vuller>(14, "COALESCE(D.RLD_CODE, PS_BANKREKENING) AS RL14_IBAN, "
                                          "COALESCE(D.RLD_OMSCHRIJVING, PS_BANKREKENINGBIC) AS RL14_BIC"),
        Soort<TRL16Lijn, TRL16Vuller>(16, "D.RLD_EINDDATUM AS RL16_EINDDATUM"),
        Soort<TRL17Lijn, TRL17Vuller>(
            17, "NULL AS RL17_TypeVAA, D.RLD_BEDRAG / 10000.0 AS RL17_Bedrag, NULL AS RL17_EigenBijdrage, "
                "NULL AS RL17_SolidariteitsBijdrage, D.RLD_EINDDATUM AS RL17_Einddatum, NULL AS RL17_ATO, "
                "NULL AS RL17_AanduidingOnderzoeker, NULL AS RL17_PriveGebruikTeBetalen, NULL AS "
                "RL17_TypeGebruik, "
                "NULL AS RL17_Nummerplaat"),
        Soort<TRL18Lijn, TRL18Vuller>(18, "D.RLD_CODE AS RL18_REDENSTOPZETTING"),
    };
    return soorten;
}

// The pointer refers into the static table, so it stays valid and must not be deleted. Null means
// the type has no entry; RLBericht then writes no content line through the table.
const TRLSoort* SoortVan(int type)
{
    for (const TRLSoort& soort : Soorten())
        if (soort.Type == type)
            return &soort;
    return nullptr;
}

// The destination of an RL: its own, else the institution's staff
// workstation; "00" (which the header's check refuses) when neither is set.
QString Bestemming(const QVariant& eigen, const QVariant& werkstation)
{
    // Trimmed, so a destination of only spaces falls through to the workstation.
    const QString rl = eigen.toString().trimmed();
    if (!rl.isEmpty())
        return rl;
    // Padded to at least two digits: workstation 3 gives "PERS03", 12 gives "PERS12" and 123 gives
    // "PERS123". Null, 0 and negative numbers give "00".
    const int nummer = werkstation.isNull() ? 0 : werkstation.toInt();
    return nummer > 0 ? S("PERS%1").arg(nummer, 2, 10, QLatin1Char('0')) : S("00");
}

// Keeps only the digits, so "1.234-56" gives 123456; a minus sign is dropped as well. A null
// value, a text without digits or a number too large for 64 bits gives -1.
qint64 NumberOf(const QVariant& value)
{
    QString text = value.toString();
    text.remove(QRegularExpression(S("[^0-9]")));
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? number : -1;
}

// The lines of one RL document as one message of the shipment.
void RLBericht(TEmbeddedSession& session, TRLZending& zending, int rlID)
{
    // The detail row with number 1 is joined only for its description, the text of a type 3
    // remark. It is a left join, so an RL without details still gives its header.
    QSqlQuery kop =
        session.Exec(S("SELECT RL_TYPE, RL_GEBEURTENISCODE, RL_GELDIGHEIDSDATUM, RL_BESTEMMING, "
                       "       HS.IP_CODE, PS_ID, PS_STAMBOEKNUMMER, IS_WERKSTATION2, RLD_OMSCHRIJVING "
                       "FROM RLPERPERSONEEL JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK "
                       "JOIN INSTELLING ON IS_ID = RL_INSTELLING_FK "
                       "LEFT JOIN INSTELLINGPARMTAB HS ON HS.IP_ID = RL_HOOFDSTRUCTUUR_FKP "
                       "LEFT JOIN RLDETAIL ON RLD_RL_FK = RL_ID AND RLD_VOLGNUMMER = 1 "
                       "WHERE RL_ID = :RL_ID"),
                     {{S("RL_ID"), rlID}});
    // Also reached when the RL exists but its staff member or institution does not, as both are
    // inner joins.
    if (!kop.next())
        Qumoutils::RaiseServerError(S("Het RL document %d bestaat niet."), {rlID});
    const int type = kop.value(0).toInt();
    const int psID = kop.value(5).toInt();
    // The message is made for the shipment and is not deleted here; Aanmaken walks it later
    // through zending. Its lines are created in the order header, content, end, and nothing sorts
    // them afterwards.
    auto* bericht = new TRLBericht(&zending);
    auto* header = TZendingLijn::Create<TRLBerichtHeader>(&zending, bericht);
    header->SetSoortgebeurtenis(kop.value(1).toInt());
    header->SetTellingsDatum(DateOf(kop.value(2)));
    header->SetHoofdStructuur(Admtypes::StringToHS(kop.value(4).toString()));
    header->SetBestemming(Bestemming(kop.value(3), kop.value(7)));
    header->SetStamboekNummer(NumberOf(kop.value(6)));
    // Each line of the message carries the RL id and the staff id. Aanmaken passes them on with
    // the stored lines, and the RL id is what a confirmation looks for, so a new kind of line
    // needs both as well.
    header->SetPrivate1(rlID);
    header->SetPrivate2(psID);
    if (type == 3) {
        // A remark has no filler: its text is the detail's description.
        auto* lijn = TZendingLijn::Create<TRL3Lijn>(&zending, bericht);
        lijn->SetOpmerking(kop.value(8).toString());
        lijn->SetPrivate1(rlID);
        lijn->SetPrivate2(psID);
    } else if (const TRLSoort* soort = SoortVan(type)) {
        // An RL without detail rows still yields one row, with NULL for the values of D, and so
        // one line. The order decides which detail a single-line type reports: the lowest
        // RLD_VOLGNUMMER, with RLD_ID settling ties.
        QSqlQuery q = session.Exec(S("SELECT RL_ID, PS_ID, ") + QString::fromLatin1(soort->Velden) +
                                       S(" FROM RLPERPERSONEEL JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK "
                                         "LEFT JOIN RLDETAIL D ON D.RLD_RL_FK = RL_ID "
                                         "LEFT JOIN OPDRACHT OP ON OP.OP_ID = D.RLD_OPDRACHT_FK "
                                         "LEFT JOIN AMBT AM ON AM.AM_ID = OP.OP_AMBT_FK "
                                         "LEFT JOIN OFFICIEELVAK VK ON VK.OV_ID = OP.OP_VAK_FK "
                                         "WHERE RL_ID = :RL_ID ORDER BY D.RLD_VOLGNUMMER, D.RLD_ID"),
                                   {{S("RL_ID"), rlID}});
        const std::unique_ptr<TLijnVuller> vuller = soort->MaakVuller();
        while (q.next()) {
            auto rij = RijVan(q);
            TDataSource bron(rij.get());
            // The filler outlives the row and the data source, which are made anew for each
            // record. It is therefore detached below before they are destroyed, or it would keep a
            // dangling pointer.
            vuller->SetDataSource1(&bron);
            TZendingLijn* lijn = soort->MaakLijn(&zending, bericht);
            vuller->VulLijn(*lijn);
            vuller->SetDataSource1(nullptr);
            lijn->SetPrivate1(rlID);
            lijn->SetPrivate2(psID);
            // An RL 1 with three detail rows gives three lines; an RL 16 with three gives one,
            // from the first row.
            if (!soort->PerDetail)
                break;
        }
    }
    auto* einde = TZendingLijn::Create<TBerichtEinde>(&zending, bericht);
    einde->SetPrivate1(rlID);
    einde->SetPrivate2(psID);
}

// Does its checks and builds the whole shipment in memory before the first write. An error on the
// way, such as an RL that cannot be read, thus leaves the lines and document row of an earlier
// build as they were.
void Aanmaken(TEmbeddedSession& session, int jobID, const TZendingData& data)
{
    if (data.DocID <= 0 || data.Referentie.trimmed().isEmpty())
        RaiseBadJobData(JobRLZending);
    // SCHOOL is a left join, so an institution without a school is still found; its number is then
    // NULL, which NumberOf turns into -1.
    QSqlQuery is =
        session.Exec(S("SELECT SC_INSTELLINGSNUMMER FROM INSTELLING LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                       "WHERE IS_ID = :IS_ID"),
                     {{S("IS_ID"), data.ISID}});
    if (!is.next())
        Qumoutils::RaiseServerError(S("Instelling %d bestaat niet."), {data.ISID});
    // The document id is a new one, or that of this institution's own
    // shipment written before; never another document.
    QSqlQuery doc = session.Exec(S("SELECT DC_INSTELLING_FK, DC_RL_FK, DC_REFERENTIE FROM INSTELLINGDOCUMENT "
                                   "WHERE DC_ID = :DC_ID"),
                                 {{S("DC_ID"), data.DocID}});
    // No row means the id is free. An existing row must belong to this institution, have no RL of
    // its own and carry a reference ending in "RLZ", the mark Opruimen goes by too. A document
    // made for a single RL has DC_RL_FK set and is refused.
    if (doc.next() && (doc.value(0).toInt() != data.ISID || !doc.value(1).isNull() ||
                       !doc.value(2).toString().endsWith(S("RLZ"))))
        Qumoutils::RaiseServerError(S("Document %d is geen RL zending van instelling %d."),
                                    {data.DocID, data.ISID});

    TRLZending zending;
    zending.SetInstellingsNummer(int(NumberOf(is.value(0))));
    zending.SetReferentieNummer(data.Referentie);
    zending.SetTestZending(data.Test);
    // The order here is the order of the messages in the shipment: by name, first name and date,
    // with J_ID making it the same each time. Rows unticked since the prepare drop out.
    QSqlQuery rows = session.Exec(
        S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
          "AND J_TYPERECORD = :REC AND J_INTEGER8 = :IS_ID AND J_BOOLEAN1 = '+' "
          "ORDER BY J_TEXT1, J_TEXT2, J_DATE2, J_ID"),
        {{S("JOB"), jobID}, {S("TYPE"), JobRLZending}, {S("REC"), RecordRL}, {S("IS_ID"), data.ISID}});
    QList<int> rls;
    while (rows.next())
        rls.append(rows.value(0).toInt());
    // Only the institution's RL documents that still wait for a shipment.
    for (int rlID : std::as_const(rls)) {
        // The ticked rows are a snapshot from the prepare. An RL that was confirmed in another
        // shipment since then is passed over without an error, so it is not sent twice.
        QSqlQuery check =
            session.Exec(S("SELECT 1 FROM RLPERPERSONEEL WHERE RL_ID = :RL_ID AND RL_INSTELLING_FK = "
                           ":IS_ID AND RL_STATUSVERZENDING = 'X'"),
                         {{S("RL_ID"), rlID}, {S("IS_ID"), data.ISID}});
        if (check.next())
            RLBericht(session, zending, rlID);
    }

    const QStringList lijnen = Zendinglijnen::Lijnen(zending);
    // The header line is about no record.
    QList<std::array<int, 3>> privates{{0, 0, 0}};
    // Must follow the order of lijnen, as entries and lines are matched by position. Two messages
    // of 3 and 4 lines give 1 + 3 + 4 = 8 entries, the first being the header's.
    for (int b = 0; b < zending.GetBerichtCount(); ++b)
        for (int i = 0; i < zending.GetBericht(b)->GetLineCount(); ++i) {
            const TZendingLijn* lijn = zending.GetBericht(b)->GetLine(i);
            privates.append({lijn->Private1(), lijn->Private2(), 0});
        }
    Zendinglijnen::Bewaar(session, data.DocID, lijnen, privates);
    // A shipment built again under the same id replaces its row; without this the insert below
    // would meet the old one. The condition on DC_RL_FK keeps an RL's own document out of reach.
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID AND DC_RL_FK IS NULL"),
                 {{S("DC_ID"), data.DocID}});
    // MIN makes the subquery yield a single value even if the code occurs more than once, and NULL
    // if it is absent. DC_VERZONDEN starts as '-', which Opruimen requires before it deletes.
    // QUMO_USER and QUMO_NOW are not in the list below, so they rely on Exec to fill them in.
    session.Exec(
        S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
          "DC_MAGBEWERKT, DC_REFERENTIE, DC_VERZONDEN, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, "
          ":IS_ID, :DATUM, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'RLZ'), "
          ":OMSCHRIJVING, '-', :REFERENTIE, '-', :QUMO_USER, :QUMO_NOW)"),
        {{S("DC_ID"), data.DocID},
         {S("IS_ID"), data.ISID},
         {S("DATUM"), QDate::currentDate()},
         {S("OMSCHRIJVING"), data.Bestand.isEmpty() ? data.Referentie : data.Bestand},
         {S("REFERENTIE"), data.Referentie}});
}

// Works from the lines stored by Aanmaken, not from the ticks, so precisely what was written is
// marked, even if the list changed in between.
void Bevestigen(TEmbeddedSession& session, const TZendingData& data)
{
    if (data.DocID <= 0)
        RaiseBadJobData(JobRLZending);
    // Only documents still on 'X' are touched. Confirming a second time therefore changes nothing
    // and keeps the first shipping date, and an RL with several lines is updated once. RL_ZENDING
    // receives the reference by which Opruimen recognises a shipped document.
    session.Exec(
        S("UPDATE RLPERPERSONEEL SET RL_STATUSVERZENDING = 'Z', RL_STATUS = 1, RL_ZENDING = :REFERENTIE, "
          "RL_DATUMVERZENDING = :QUMO_NOW, RL_VERANDERDDOOR = :QUMO_USER, RL_VERANDERDOP = :QUMO_NOW "
          "WHERE RL_STATUSVERZENDING = 'X' AND RL_INSTELLING_FK = :IS_ID AND RL_ID IN "
          "(SELECT EZ_PRIVATE1 FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = :DC_ID)"),
        {{S("REFERENTIE"), data.Referentie}, {S("IS_ID"), data.ISID}, {S("DC_ID"), data.DocID}});
}

// Checks the right again, as Execute is a separate call from Prepare. The result is empty because
// the outcome is in the tables.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireShipmentRight(session);
    const TZendingData data = ZendingData(jobData);
    if (data.Commit)
        Bevestigen(session, data);
    else
        Aanmaken(session, jobID, data);
    return {};
}

// Takes a list of its own, not the eight values: the document id and whether to delete. With
// {1234, true} document 1234 is a candidate; with false, or a list of another length, nothing
// happens and no error is raised.
void Opruimen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2 || !data.at(1).toBool())
        return;
    RequireShipmentRight(session);
    const int docID = data.at(0).toInt();
    // A document in which an RL was shipped stays.
    QSqlQuery shipped =
        session.Exec(S("SELECT 1 FROM INSTELLINGDOCUMENT JOIN RLPERPERSONEEL ON RL_ZENDING = DC_REFERENTIE "
                       "WHERE DC_ID = :DC_ID AND RL_STATUSVERZENDING <> 'X'"),
                     {{S("DC_ID"), docID}});
    // Bevestigen moves an RL from 'X' to 'Z' under the document's reference, so one confirmed RL
    // is enough to keep the whole document.
    if (shipped.next())
        return;
    // Only an RL shipment that was not sent goes.
    QSqlQuery doc =
        session.Exec(S("SELECT 1 FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID AND DC_RL_FK IS NULL "
                       "AND DC_VERZONDEN = '-' AND DC_REFERENTIE LIKE '%RLZ'"),
                     {{S("DC_ID"), docID}});
    // Covers an unknown id as well as a document of another kind; both end quietly.
    if (!doc.next())
        return;
    // Lines first, then the row they refer to by EZ_DOCUMENT_FK, so no line is left pointing at a
    // document that is gone.
    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = :DC_ID"), {{S("DC_ID"), docID}});
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}});
}

} // namespace

namespace Rlzendingjobs {

// Has to run before the server can take this job. The handlers call RequireShipmentRight
// themselves, since either of two screens gives the right.
void RegisterRlzendingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobRLZending,
        {.Prepare = &Voorbereiden, .Execute = &Uitvoeren, .Clean = &Opruimen, .RightsKey = S("*")});
}

} // namespace Rlzendingjobs
