/*
 * Builds, in the job's own JOBDATA rows, the list of documents with an open balance and from it
 * the reminder layout per addressee. Execute decodes the job data once into a TKeuze, whose mode
 * picks one of two steps. The list step selects, enriches, filters and sorts documents as TRij
 * values in memory and then writes them. The layout step works from those stored rows and not from
 * the documents, so a list has to be made first, and ticks changed in between count. The two steps
 * share no state but the rows under the job id.
 */
#include "jobs/Aanmaningjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <functional>

namespace {

using Aanmaningjobs::JobOpenstaande;

// The right that Execute asks for before it reads or writes anything.
constexpr auto cRights = "TfDDocSCvForm";
// The job data must have exactly this many values; Keuze relies on it to index up to 16 without
// further checks.
constexpr int cWaarden = 17;

// Reads a whole number from the job data. A null gives the caller's default, while a value that
// does not convert raises the bad job data error, so a typing mistake is not taken for "no
// choice". The caller has checked the size of the list.
int Getal(const QVariantList& data, int index, int none)
{
    const QVariant& v = data.at(index);
    if (v.isNull())
        return none;
    bool ok = false;
    const int waarde = v.toInt(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobOpenstaande);
    return waarde;
}

// The job data decoded once, so that the other functions need not know the positions. Keuze sets
// the fields; ids of 0 or -1 mean that the choice is not made.
struct TKeuze
{
    qint64 Factuurboek = 0;
    qint64 Creditboek = 0;
    int Schooljaar = 0;
    qint64 Rekening = 0;
    // 0 and 1 filter on enrolment; 2 lets everyone through and is also what a null gives.
    int DocumentenVan = 2;
    qint64 Doelgroep = -1;
    bool Selectief = false;
    QDate Werkdatum;
    int Volgorde = 0;
    QString TypeIden;
    qint64 Mededeling = -1;
    bool ZonderBetaalplan = false;
    // Has to stay above zero, because PerIdentificatie divides by it.
    int LijnenPerPagina = 24;
    bool OpVervaldatum = false;
    // Used when OpVervaldatum is set; both days belong to the range.
    QDate Van, Tot;
    int Mode = 0;
};

// Turns the raw values into a TKeuze and repairs the two that later code cannot do without: the
// work date and the lines per page.
TKeuze Keuze(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobOpenstaande);
    TKeuze k;
    k.Factuurboek = Getal(data, 0, 0);
    k.Creditboek = Getal(data, 1, 0);
    k.Schooljaar = Getal(data, 2, 0);
    k.Rekening = Getal(data, 3, 0);
    k.DocumentenVan = Getal(data, 4, 2);
    k.Doelgroep = Getal(data, 5, -1);
    // The value is inverted: 0 switches the selection on, so a null, read as 1, leaves it off.
    k.Selectief = Getal(data, 6, 1) == 0;
    k.Werkdatum = Builtinjobs::DateOf(data.at(7));
    k.Volgorde = Getal(data, 8, 0);
    k.TypeIden = data.at(9).toString().trimmed();
    k.Mededeling = Getal(data, 10, -1);
    k.ZonderBetaalplan = Getal(data, 11, 0) == 1;
    k.LijnenPerPagina = Getal(data, 12, 24);
    k.OpVervaldatum = data.at(13).toBool();
    k.Van = Builtinjobs::DateOf(data.at(14));
    k.Tot = Builtinjobs::DateOf(data.at(16));
    k.Mode = Builtinjobs::JobInt(data, 15, JobOpenstaande);
    // Enrolment and class are looked up on this date, so without a usable one today stands in.
    if (!k.Werkdatum.isValid())
        k.Werkdatum = QDate::currentDate();
    if (k.LijnenPerPagina <= 0)
        k.LijnenPerPagina = 24;
    return k;
}

// A school year is named after the year it starts in, and it starts in September: month 8 of 2024
// gives 2023, month 9 of 2024 gives 2024.
int SchooljaarVan(const QDate& datum)
{
    return datum.month() < 9 ? datum.year() - 1 : datum.year();
}

// One open document with what the list shows of it and its addressee.
struct TRij
{
    qint64 Document = 0;
    qint64 Boek = 0;
    QString BoekCode;
    int Jaar = 0, Maand = 0;
    qint64 Nummer = 0;
    // Kept as variants so that a missing due date is stored as null.
    QVariant Datum, Vervaldatum;
    qint64 Totaal = 0, Betaald = 0;
    // With TypeIden this tells whose record to read: the id is one of a pupil for L and D, and of
    // a staff member for P.
    qint64 Iden = 0;
    QString TypeIden;
    QVariant Inschrijving;
    // The delivery address of the document, 0 when it has none. Together with Iden it is the key
    // by which the reminders are grouped.
    qint64 TweedeSleutel = 0;
    QString Naam, Voornaam;
    QString Rekening;
    int Schooljaar = 0;
    // Of the pupil on the work date, else of his last class.
    bool Huidig = false;
    QString Vestiging, SchooljaarCode, Klas, Klasgroep, Instelling;
    QVariant Klasnummer;
    // Not stored in the list; Toegelaten compares it with the target group. It stays 0 when the
    // pupil has no class group.
    qint64 KlasgroepId = 0;
    QString Straat, Nr, Bus, Postnr, Gemeente;
    // The slots are fixed: own address, father, mother, guardian. An address that is not used
    // leaves its slot empty and the others do not move up, since each slot has its own column.
    QString Mail[4];
};

// The first address the query found: street, number, box, postcode and town.
void LeesAdres(QSqlQuery& adres, TRij& rij)
{
    // The callers' queries put the preferred address first, so one row is enough. Without a row
    // the address fields stay empty.
    if (adres.next()) {
        rij.Straat = adres.value(0).toString();
        rij.Nr = adres.value(1).toString();
        rij.Bus = adres.value(2).toString();
        rij.Postnr = adres.value(3).toString();
        rij.Gemeente = adres.value(4).toString();
    }
}

// Fills the row with what is known of a pupil: enrolment, class, name, mail and address. It runs
// before Toegelaten, which needs Huidig and KlasgroepId. When the pupil's record is not found, the
// name that came with the document remains.
void LeesLeerling(TEmbeddedSession& session, TRij& rij, const QDate& datum)
{
    const TParamValues p{{S("ID"), rij.Iden}, {S("D"), datum}};
    // Enrolled means that one enrolment period contains the work date, its first and last day
    // included.
    rij.Huidig = session
                     .Exec(S("SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = :ID AND IU_DATUMINSCHRIJVING <= :D "
                             "AND IU_DATUMUITSCHRIJVING >= :D"),
                           p)
                     .next();
    // The class period that contains the work date comes first, otherwise the one that ends last,
    // and of equal ends the highest id. A pupil who has left thus still shows his last class. The
    // left joins keep a period whose class or institution is absent; those texts are then empty.
    QSqlQuery lb = session.Exec(
        S("SELECT LB_KLASNUMMER, KG_CODE, KL_CODE, IS_CODE, SJ_CODE, KG_ID, VP_CODE FROM INUIT "
          "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK "
          "LEFT JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
          "LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK WHERE IU_LEERLING_FK = :ID "
          "ORDER BY CASE WHEN LB_VAN <= :D AND LB_TOT >= :D THEN 0 ELSE 1 END, LB_TOT DESC, LB_ID DESC"),
        p);
    if (lb.next()) {
        rij.Klasnummer = lb.value(0);
        rij.Klasgroep = lb.value(1).toString();
        rij.Klas = lb.value(2).toString();
        rij.Instelling = lb.value(3).toString();
        rij.SchooljaarCode = lb.value(4).toString();
        rij.KlasgroepId = lb.value(5).toLongLong();
        rij.Vestiging = lb.value(6).toString();
    }
    QSqlQuery ll = session.Exec(
        S("SELECT LL_NAAM, LL_VOORNAAM, LL_EMAIL, LL_FLAGS, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL "
          "FROM LEERLING WHERE LL_ID = :ID"),
        p);
    if (ll.next()) {
        rij.Naam = ll.value(0).toString();
        rij.Voornaam = ll.value(1).toString();
        rij.Mail[0] = ll.value(2).toString().trimmed();
        // The parents' addresses where the family takes its mail.
        const qint64 flags = ll.value(3).toLongLong();
        // Bit 28 gates the parents' addresses and bits 25, 26 and 27 choose father, mother and
        // guardian. Flags of 335544320 (268435456 + 67108864) fill just the mother's slot;
        // 67108864 alone fills none.
        if ((flags & 268435456) != 0) {
            if ((flags & 33554432) != 0)
                rij.Mail[1] = ll.value(4).toString().trimmed();
            if ((flags & 67108864) != 0)
                rij.Mail[2] = ll.value(5).toString().trimmed();
            if ((flags & 134217728) != 0)
                rij.Mail[3] = ll.value(6).toString().trimmed();
        }
    }
    // An address of type O goes before the others, then the lowest id decides. Postcode and town
    // come from the linked municipality where there is one, else from the address itself.
    QSqlQuery adres = session.Exec(
        S("SELECT LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER), "
          "COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) FROM LEERLINGADRES LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK "
          "LEFT JOIN PARMTAB T ON T.P_ID = LA_TYPEADRES_FKP AND T.P_TYPE = 'TPAD' "
          "WHERE LA_LEERLING_FK = :ID ORDER BY CASE WHEN T.P_CODE = 'O' THEN 0 ELSE 1 END, LA_ID"),
        p);
    LeesAdres(adres, rij);
}

// The counterpart of LeesLeerling for staff. There is no class to read, and postcode and town come
// from the linked municipality alone.
void LeesPersoneelslid(TEmbeddedSession& session, TRij& rij)
{
    const TParamValues p{{S("ID"), rij.Iden}};
    QSqlQuery ps = session.Exec(S("SELECT PS_NAAM, PS_VOORNAAM, PS_EMAIL FROM PERSONEEL WHERE PS_ID = :ID"), p);
    if (ps.next()) {
        rij.Naam = ps.value(0).toString();
        rij.Voornaam = ps.value(1).toString();
        rij.Mail[0] = ps.value(2).toString().trimmed();
    }
    // Staff have no enrolment to test, so they count as current and the list does not mark them as
    // gone.
    rij.Huidig = true;
    QSqlQuery adres = session.Exec(
        S("SELECT PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, GM_POSTNUMMER, GM_DEELGEMEENTE FROM PERSONEELADRES "
          "LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK "
          "LEFT JOIN PARMTAB T ON T.P_ID = PA_TYPEADRES_FKP AND T.P_TYPE = 'TPAD' "
          "WHERE PA_PERSONEEL_FK = :ID ORDER BY CASE WHEN T.P_CODE = 'O' THEN 0 ELSE 1 END, PA_ID"),
        p);
    LeesAdres(adres, rij);
}

// Applies the choices that need more than the document itself. Each test can only refuse, and a
// choice that is not made skips its test. The row must already have gone through LeesLeerling or
// LeesPersoneelslid.
bool Toegelaten(TEmbeddedSession& session, int jobID, const TKeuze& k, const TRij& rij)
{
    const bool leerling = rij.TypeIden == QLatin1String("L") || rij.TypeIden == QLatin1String("D");
    // With DocumentenVan 0 Huidig must be true, with 1 it must be false. A pupil still enrolled is
    // refused under 1, because true differs from (1 == 0). Staff pass whatever the choice.
    if (leerling && (k.DocumentenVan == 0 || k.DocumentenVan == 1) && rij.Huidig != (k.DocumentenVan == 0))
        return false;
    // The ticks are rows of another job type, 202, under the same job id. Without such rows a
    // selective list is empty.
    if (k.Selectief
        && !session
                .Exec(S("SELECT 1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = 202 AND J_TYPERECORD = 2 "
                        "AND J_INTEGER2 = :ID AND J_BOOLEAN1 = '+'"),
                      {{S("JOBID"), jobID}, {S("ID"), rij.Iden}})
                .next())
        return false;
    // The plan must be active and belong to the book of this document; a plan for another book
    // does not keep the document out.
    if (k.ZonderBetaalplan && rij.TypeIden == QLatin1String("L")
        && session
               .Exec(S("SELECT 1 FROM DEELBETALING WHERE BT_LEERLING_FK = :ID AND BT_DETAILBOOK_FK = :DB_ID "
                       "AND BT_ACTIVE = '+'"),
                     {{S("ID"), rij.Iden}, {S("DB_ID"), rij.Boek}})
               .next())
        return false;
    // A pupil belongs to the target group through his class group, a staff member through one of
    // his staff groups. Other identification types are not tested here.
    if (k.Doelgroep > 0) {
        if (rij.TypeIden == QLatin1String("L")) {
            if (!session
                     .Exec(S("SELECT 1 FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :DG AND GRI_IDENGROUP_FK = :KG"),
                           {{S("DG"), k.Doelgroep}, {S("KG"), rij.KlasgroepId}})
                     .next())
                return false;
        } else if (rij.TypeIden == QLatin1String("P")) {
            if (!session
                     .Exec(S("SELECT 1 FROM PERSGROEPLID JOIN DOELGROEPIDEN ON GRI_IDENGROUP_FK = PGL_PERSGROEP_FK "
                             "WHERE GRI_TARGETGROUP_FK = :DG AND PGL_PERSONEEL_FK = :ID"),
                           {{S("DG"), k.Doelgroep}, {S("ID"), rij.Iden}})
                     .next())
                return false;
        }
    }
    return true;
}

// Collects the open documents in the chosen order. Tests on the document's own columns come first,
// because each document that passes them costs several more queries for its addressee.
QList<TRij> OpenDocumenten(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    // A book that is not chosen becomes -1 so that it matches no document. The payments are summed
    // per document, and COALESCE turns the null sum of a document without payments into 0.
    QSqlQuery q = session.Exec(
        S("SELECT CD_ID, CD_DETAILBOOK_FK, DB_CODE, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_SUMTOTAL, "
          "COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = CD_ID), 0), CD_IDEN_FK, "
          "CD_TYPEIDEN, CD_INUIT_FK, COALESCE(CD_DELIVERYADDRESS_FK, 0), ID_NAME, ID_FIRSTNAME, AC_CODE, AC_YEAR, "
          "CD_ACCOUNT_FK FROM COMMDOC JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK "
          "LEFT JOIN REKENINGPERIODE ON AC_ID = CD_ACCOUNT_FK "
          "WHERE CD_DETAILBOOK_FK IN (:FAC, :CRD) ORDER BY CD_DOCUMENT, CD_ID"),
        {{S("FAC"), k.Factuurboek > 0 ? k.Factuurboek : -1}, {S("CRD"), k.Creditboek > 0 ? k.Creditboek : -1}});
    QList<TRij> rijen;
    while (q.next()) {
        TRij rij;
        rij.Totaal = q.value(8).toLongLong();
        rij.Betaald = q.value(9).toLongLong();
        // Just a balance of exactly zero drops out. A total of 100 with 120 paid leaves -20 and
        // stays in the list.
        if (rij.Totaal - rij.Betaald == 0)
            continue;
        rij.Document = q.value(0).toLongLong();
        rij.Boek = q.value(1).toLongLong();
        rij.BoekCode = q.value(2).toString();
        rij.Jaar = q.value(3).toInt();
        rij.Maand = q.value(4).toInt();
        rij.Nummer = q.value(5).toLongLong();
        rij.Datum = Builtinjobs::DateOf(q.value(6));
        rij.Vervaldatum = q.value(7).isNull() ? QVariant() : QVariant(Builtinjobs::DateOf(q.value(7)));
        rij.Iden = q.value(10).toLongLong();
        rij.TypeIden = q.value(11).toString().trimmed();
        rij.Inschrijving = q.value(12);
        rij.TweedeSleutel = q.value(13).toLongLong();
        rij.Naam = q.value(14).toString();
        rij.Voornaam = q.value(15).toString();
        rij.Rekening = q.value(16).toString();
        const QDate datum = Builtinjobs::DateOf(q.value(6));
        // The year of the account period goes before the one derived from the document date.
        rij.Schooljaar = q.value(17).isNull() ? SchooljaarVan(datum) : q.value(17).toInt();
        if (k.Schooljaar != 0 && rij.Schooljaar != k.Schooljaar)
            continue;
        // A document without an account period reads as 0 here and so never matches a chosen one.
        if (k.Rekening > 0 && q.value(18).toLongLong() != k.Rekening)
            continue;
        if (k.OpVervaldatum) {
            const QDate verval = rij.Vervaldatum.toDate();
            // With a range asked for, a document without a due date is left out.
            if (!verval.isValid() || verval < k.Van || verval > k.Tot)
                continue;
        }
        // Other types keep the name that came with the document and have no address or mail.
        if (rij.TypeIden == QLatin1String("L") || rij.TypeIden == QLatin1String("D"))
            LeesLeerling(session, rij, k.Werkdatum);
        else if (rij.TypeIden == QLatin1String("P"))
            LeesPersoneelslid(session, rij);
        if (!Toegelaten(session, jobID, k, rij))
            continue;
        rijen << rij;
    }
    // The order of the list: its parts compared one after the other.
    const auto naam = [](const TRij& r) { return (r.Naam + QLatin1Char(' ') + r.Voornaam).toUpper(); };
    // Years compare as numbers, account codes as text within the same year.
    const auto jaarRekening = [](const TRij& a, const TRij& b) {
        if (a.Schooljaar != b.Schooljaar)
            return a.Schooljaar < b.Schooljaar ? -1 : 1;
        return a.Rekening.compare(b.Rekening);
    };
    // Class codes compare as text, so 10A comes before 2B.
    const auto klas = [](const TRij& a, const TRij& b) { return a.Klas.compare(b.Klas); };
    // A missing class number counts as 0 and comes first in its class.
    const auto klasnummer = [](const TRij& a, const TRij& b) {
        const int x = a.Klasnummer.toInt(), y = b.Klasnummer.toInt();
        return x == y ? 0 : (x < y ? -1 : 1);
    };
    const auto naamVgl = [naam](const TRij& a, const TRij& b) { return naam(a).compare(naam(b)); };
    using TVgl = std::function<int(const TRij&, const TRij&)>;
    // The comparisons of the chosen order, most important first. Choice 0 or an unknown one leaves
    // the list empty, and then the document number alone decides.
    QList<TVgl> delen;
    switch (k.Volgorde) {
    case 1: delen = {naamVgl}; break;
    case 2: delen = {naamVgl, jaarRekening}; break;
    case 3: delen = {klas, naamVgl}; break;
    case 4: delen = {klas, naamVgl, jaarRekening}; break;
    case 5: delen = {klas, klasnummer}; break;
    case 6: delen = {klas, klasnummer, jaarRekening}; break;
    case 7: delen = {jaarRekening}; break;
    case 8: delen = {jaarRekening, klas, naamVgl}; break;
    case 9: delen = {jaarRekening, klas, klasnummer}; break;
    default: break;
    }
    // The first part that differs decides, then the document number. With order 5, class 3A number
    // 12 comes before 3A number 15, and two documents of the same pupil follow their numbers. The
    // stable sort leaves full ties in the order of the query, by document id.
    std::stable_sort(rijen.begin(), rijen.end(), [&delen](const TRij& a, const TRij& b) {
        for (const TVgl& deel : delen)
            if (const int c = deel(a, b); c != 0)
                return c < 0;
        return a.Nummer < b.Nummer;
    });
    return rijen;
}

// Writes the list afresh. The rows get their J_ID in the sorted order, and PerIdentificatie
// depends on that to find the order back.
void Lijst(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    // Clearing goes first so that a second run does not add to the earlier list. It concerns this
    // job type, not the ticks of job 202 that OpenDocumenten still has to read.
    Builtinjobs::ClearJobRows(session, JobOpenstaande, jobID);
    for (const TRij& r : OpenDocumenten(session, jobID, k)) {
        const QString naam = (r.Naam.trimmed() + QLatin1Char(' ') + r.Voornaam.trimmed()).trimmed();
        // Each row starts ticked. Texts are cut to a fixed length, a missing enrolment is stored
        // as 0, and the school year shows as its number when no code was found.
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, "
              "J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER12, "
              "J_TEXT1, J_TEXT2, J_DATE1, J_DATE2, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_LONGTEXT1, J_SHORTTEXT1, "
              "J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT4, J_SHORTTEXT5, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, "
              "J_TEXT8, J_TEXT9, J_TEXT10, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_EXTRALONGTEXT3, J_EXTRALONGTEXT4) "
              "VALUES (:J_ID, :JOBID, :JOBTYPE, 1, '+', :STOP, :CD_ID, :IU_ID, :IDEN, :JAAR, :MAAND, :NUMMER, "
              ":KLASNR, :DB_ID, :SLEUTEL, :DB_CODE, :REKENING, :DATUM, :VERVAL, :TOTAAL, :BETAALD, :SALDO, :NAAM, "
              ":VP, :SJ, :KLAS, :KG, :IS, :STRAAT, :NR, :BUS, :POSTNR, :GEMEENTE, :LLNAAM, :LLVOORNAAM, :TYPEIDEN, "
              ":M1, :M2, :M3, :M4)"),
            {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
             {S("JOBID"), jobID},
             {S("JOBTYPE"), JobOpenstaande},
             {S("STOP"), r.Huidig ? S("-") : S("+")},
             {S("CD_ID"), r.Document},
             {S("IU_ID"), r.Inschrijving.isNull() ? QVariant(0) : r.Inschrijving},
             {S("IDEN"), r.Iden},
             {S("JAAR"), r.Jaar},
             {S("MAAND"), r.Maand},
             {S("NUMMER"), r.Nummer},
             {S("KLASNR"), r.Klasnummer},
             {S("DB_ID"), r.Boek},
             {S("SLEUTEL"), r.TweedeSleutel},
             {S("DB_CODE"), r.BoekCode.left(50)},
             {S("REKENING"), r.Rekening.left(50)},
             {S("DATUM"), r.Datum},
             {S("VERVAL"), r.Vervaldatum},
             {S("TOTAAL"), r.Totaal},
             {S("BETAALD"), r.Betaald},
             {S("SALDO"), r.Totaal - r.Betaald},
             {S("NAAM"), naam.left(80)},
             {S("VP"), r.Vestiging.left(10)},
             {S("SJ"), (r.SchooljaarCode.isEmpty() ? QString::number(r.Schooljaar) : r.SchooljaarCode).left(10)},
             {S("KLAS"), r.Klas.left(10)},
             {S("KG"), r.Klasgroep.left(10)},
             {S("IS"), r.Instelling.left(10)},
             {S("STRAAT"), r.Straat.left(50)},
             {S("NR"), r.Nr.left(50)},
             {S("BUS"), r.Bus.left(50)},
             {S("POSTNR"), r.Postnr.left(50)},
             {S("GEMEENTE"), r.Gemeente.left(50)},
             {S("LLNAAM"), r.Naam.left(50)},
             {S("LLVOORNAAM"), r.Voornaam.left(50)},
             {S("TYPEIDEN"), r.TypeIden},
             {S("M1"), r.Mail[0].left(255)},
             {S("M2"), r.Mail[1].left(255)},
             {S("M3"), r.Mail[2].left(255)},
             {S("M4"), r.Mail[3].left(255)}});
    }
}

// Gives the extra message as one text with line breaks. An id of zero or less means no message and
// gives an empty text.
QString Mededeling(TEmbeddedSession& session, qint64 tekst)
{
    if (tekst <= 0)
        return {};
    QStringList lijnen;
    QSqlQuery q = session.Exec(
        S("SELECT TID_DESCRIPTION FROM FACTTEKSTLIJN WHERE TID_TEXTINVOICE_FK = :TX_ID ORDER BY TID_SERIAL, TID_ID"),
        {{S("TX_ID"), tekst}});
    while (q.next())
        lijnen << q.value(0).toString();
    // A text without lines of its own falls back on its description.
    if (lijnen.isEmpty()) {
        QSqlQuery t = session.Exec(S("SELECT TX_DESCRIPTION FROM FACTTEKST WHERE TX_ID = :TX_ID"), {{S("TX_ID"), tekst}});
        if (t.next())
            lijnen << t.value(0).toString();
    }
    return lijnen.join(QLatin1Char('\n'));
}

// Groups the ticked list rows per addressee and copies each one to a reminder row with line, page,
// sequence and total. Without list rows it just removes the earlier reminders.
void PerIdentificatie(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    const TParamValues job{{S("JOBID"), jobID}, {S("JOBTYPE"), JobOpenstaande}};
    // Only the reminder rows go; the list rows, with the ticks the user set, are the input of this
    // step.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 2"), job);
    struct TLijn
    {
        qint64 Id;
        qint64 Saldo;
    };
    // The hash has no order of its own, so the keys are also kept in order of first appearance.
    // Rows for (7,0), (9,0), (7,0) give addressee 7 with two lines as sequence 1, then addressee 9
    // as sequence 2.
    QList<QPair<qint64, qint64>> volgorde;
    QHash<QPair<qint64, qint64>, QList<TLijn>> perSleutel;
    // Reading by J_ID restores the order of the list. All rows are in memory before the first
    // insert.
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER3, J_INTEGER12, J_CURRENCY3 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                 "AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               job);
    while (q.next()) {
        const QPair<qint64, qint64> sleutel{q.value(1).toLongLong(), q.value(2).toLongLong()};
        if (!perSleutel.contains(sleutel))
            volgorde << sleutel;
        perSleutel[sleutel].append({q.value(0).toLongLong(), q.value(3).toLongLong()});
    }
    const QString memo = Mededeling(session, k.Mededeling);
    int volgnummer = 0;
    for (const auto& sleutel : std::as_const(volgorde)) {
        const QList<TLijn>& lijnen = perSleutel.value(sleutel);
        // The total is needed before the first insert, since each row of the addressee carries it.
        // Negative balances count too: 100 and -30 give 70.
        qint64 totaal = 0;
        for (const TLijn& l : lijnen)
            totaal += l.Saldo;
        ++volgnummer;
        int lijn = 0;
        for (const TLijn& l : lijnen) {
            session.Exec(
                S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, "
                  "J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER12, "
                  "J_INTEGER13, J_INTEGER14, J_INTEGER15, J_TEXT1, J_TEXT2, J_DATE1, J_DATE2, J_CURRENCY1, J_CURRENCY2, "
                  "J_CURRENCY3, J_CURRENCY4, J_LONGTEXT1, J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT4, "
                  "J_SHORTTEXT5, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, J_TEXT8, J_TEXT9, J_TEXT10, "
                  "J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_EXTRALONGTEXT3, J_EXTRALONGTEXT4, J_MEMO) "
                  "SELECT :NIEUW, J_JOBID, J_JOBTYPE, 2, J_BOOLEAN1, J_BOOLEAN2, J_INTEGER1, J_INTEGER2, J_INTEGER3, "
                  "J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER12, :LIJN, :PAGINA, :VOLGNR, "
                  "J_TEXT1, J_TEXT2, J_DATE1, J_DATE2, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, :TOTAAL, J_LONGTEXT1, "
                  "J_SHORTTEXT1, J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT4, J_SHORTTEXT5, J_TEXT3, J_TEXT4, J_TEXT5, "
                  "J_TEXT6, J_TEXT7, J_TEXT8, J_TEXT9, J_TEXT10, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_EXTRALONGTEXT3, "
                  "J_EXTRALONGTEXT4, :MEMO FROM JOBDATA WHERE J_ID = :OUD"),
                {{S("NIEUW"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                 {S("LIJN"), lijn + 1},
                 {S("PAGINA"), lijn / k.LijnenPerPagina + 1},
                 {S("VOLGNR"), volgnummer},
                 {S("TOTAAL"), totaal},
                 {S("MEMO"), memo.isEmpty() ? QVariant() : QVariant(memo)},
                 {S("OUD"), l.Id}});
            ++lijn;
        }
    }
}

// The right is checked before the job data is even decoded. A mode other than the two known ones
// raises the bad job data error before any row is touched. The result itself is empty, as the
// outcome is in the rows.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urRead);
    const TKeuze k = Keuze(jobData);
    if (k.Mode == Aanmaningjobs::ModeLijst)
        Lijst(session, jobID, k);
    else if (k.Mode == Aanmaningjobs::ModePerIdentificatie)
        PerIdentificatie(session, jobID, k);
    else
        Builtinjobs::RaiseBadJobData(JobOpenstaande);
    return TJobResult{};
}

// The job data plays no part here; type and job id are enough to find the rows.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobOpenstaande, jobID);
}

} // namespace

namespace Aanmaningjobs {

void RegisterAanmaningJobs(TEmbeddedServer& server)
{
    // The handler carries "*" as its rights key; the right on the document fiche is asked for in
    // Execute.
    server.RegisterJobHandler(JobOpenstaande, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Aanmaningjobs
