/*
 * Checks in four steps whether the option enrolments of a school are complete and carry the right
 * funding code, and applies the corrections a user ticks. The prepare loads the enrolments running
 * on a date into memory, after which one step function writes its findings with proposed values to
 * JOBDATA. The execute reads the ticked rows of one grouping back and applies the stored proposals
 * without judging again. The grouping number is also the record type of the rows, so the step
 * functions, AantalGroeperingen and UitvoerenToegelaten have to agree on it.
 */
#include "Dkocontrolefinjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>

namespace Dkocontrolefinjobs {

namespace {

constexpr auto cRights = "TDKOControleFinancForm";
// Bits of DKV_FLAGS. The SQL in Uitvoeren writes this first bit out as the literal 1, so the
// constant cannot change without those statements.
constexpr int cTweedeOptie = 0x01;
constexpr int cNietOfficieel = 0x02;
constexpr int cGeenControle = 0x04;

// One option enrolment of an enrolment running on the count date.
struct TOptie
{
    int DKV = 0;
    int Flags = 0;
    // Null while the option has no funding code; Stap3 then lists it whatever the finding,
    // provided the proposed code exists.
    QVariant Fin;
    int AG = 0;
    QString AGCode;
    bool TijdelijkProject = false;
    QVariant Domein;
    // Counts all course lines, exemptions included, whereas GevolgdeLijnen leaves the exemptions
    // out. An option with exemptions only thus passes step 1 but can still end in grouping 7 of
    // step 3.
    int Lijnen = 0;
    int GevolgdeLijnen = 0;
    int Overgezeten = 0;
};

struct TInschrijving
{
    int IU = 0;
    int LL = 0;
    // Null when the enrolment has no DKOINUIT row; the amounts and the number of payments are then
    // 0.
    QVariant DIU;
    QVariant AndereAcademie;
    // In ten-thousandths, like Betaald: 650000 is 65.00.
    qint64 TeBetalen = 0;
    qint64 Betaald = 0;
    int Betalingen = 0;
    // The sources of the fee lines of type 0, compared with the domain of an option. They say what
    // was charged; whether it was paid follows from Betaald and TeBetalen. Duplicates do no harm,
    // since only `contains` is asked.
    QList<int> OfficieelBetaaldeDomeinen;
    QVariant AndereIU;
    QVariant AndereDIU;
    QList<TOptie> Opties;
};

// Builds the list with three queries over the same school and date: the enrolments, then their
// official fees, then their options. The last two find their enrolment through `index`, which maps
// IU_ID to a position in the list, so the list must not be sorted or shortened once the index is
// being filled.
QList<TInschrijving> LeesInschrijvingen(TEmbeddedSession& session, int school, const QDate& datum)
{
    QList<TInschrijving> lijst;
    QHash<int, int> index;
    const TParamValues params{{S("SC"), school}, {S("DATUM"), datum}};
    QSqlQuery q = session.Exec(
        S("SELECT IU_ID, IU_LEERLING_FK, DIU_ID, DIU_ANDEREACADEMIE_FK, "
          "(SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID), "
          "(SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID), "
          "(SELECT COUNT(*) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = DIU_ID) "
          "FROM INUIT LEFT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
          "ORDER BY IU_LEERLING_FK, IU_ID"),
        params);
    while (q.next()) {
        TInschrijving i;
        i.IU = q.value(0).toInt();
        i.LL = q.value(1).toInt();
        i.DIU = q.value(2);
        i.AndereAcademie = q.value(3);
        i.TeBetalen = q.value(4).toLongLong();
        i.Betaald = q.value(5).toLongLong();
        i.Betalingen = q.value(6).toInt();
        // The size before the append is the position the enrolment is about to get, so the insert
        // has to come first.
        index.insert(i.IU, int(lijst.size()));
        lijst << i;
    }
    // Another enrolment of the same pupil at the school on the date.
    for (TInschrijving& i : lijst)
        for (const TInschrijving& ander : std::as_const(lijst))
            if (ander.LL == i.LL && ander.IU != i.IU) {
                // The first match wins, and the query sorts by pupil and then by id. For
                // enrolments 10, 12 and 15 of one pupil, 10 refers to 12, and both 12 and 15 refer
                // to 10.
                i.AndereIU = ander.IU;
                i.AndereDIU = ander.DIU;
                break;
            }
    QSqlQuery fees = session.Exec(
        S("SELECT IU_ID, DKT_SOURCE_FK FROM INUIT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID "
          "JOIN DKOTEBETALEN ON DKT_DKOINUIT_FK = DIU_ID "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
          "AND DKT_TYPE = 0 AND DKT_SOURCE_FK IS NOT NULL"),
        params);
    while (fees.next()) {
        const auto it = index.constFind(fees.value(0).toInt());
        if (it != index.constEnd())
            lijst[*it].OfficieelBetaaldeDomeinen << fees.value(1).toInt();
    }
    // A course line counts as followed unless it is an exemption (any code
    // of "DKVV" but "1", no exemption). An option counts as repeated for
    // every earlier enrolment of the pupil in the same administrative group.
    QSqlQuery opties = session.Exec(
        S("SELECT DKV_INUIT_FK, DKV_ID, DKV_FLAGS, DKV_FINANCIERBAARHEID_FKP, AG_ID, AG_CODE, AG_TIJDELIJKPROJECT, "
          "AG_DKODOMEIN_FKP, "
          "(SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = DKV_ID), "
          "(SELECT COUNT(*) FROM DKOLOOPBAAN LEFT JOIN PARMTAB ON P_ID = DKB_VRIJSTELLING_FKP "
          " WHERE DKB_DKOVERIFICATIE_FK = DKV_ID AND (P_CODE IS NULL OR P_CODE = '1')), "
          "(SELECT COUNT(*) FROM DKOVERIFICATIE V2 JOIN INUIT I2 ON I2.IU_ID = V2.DKV_INUIT_FK "
          " WHERE I2.IU_LEERLING_FK = INUIT.IU_LEERLING_FK AND V2.DKV_ADMGROEP_FK = DKOVERIFICATIE.DKV_ADMGROEP_FK "
          " AND I2.IU_DATUMINSCHRIJVING < INUIT.IU_DATUMINSCHRIJVING) "
          "FROM DKOVERIFICATIE JOIN INUIT ON IU_ID = DKV_INUIT_FK JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
          "ORDER BY DKV_INUIT_FK, DKV_ID"),
        params);
    while (opties.next()) {
        const auto it = index.constFind(opties.value(0).toInt());
        if (it == index.constEnd())
            continue;
        TOptie o;
        o.DKV = opties.value(1).toInt();
        o.Flags = opties.value(2).toInt();
        o.Fin = opties.value(3);
        o.AG = opties.value(4).toInt();
        o.AGCode = opties.value(5).toString();
        // The database keeps booleans as "+" and "-"; null also reads as false.
        o.TijdelijkProject = opties.value(6).toString() == S("+");
        o.Domein = opties.value(7);
        o.Lijnen = opties.value(8).toInt();
        o.GevolgdeLijnen = opties.value(9).toInt();
        o.Overgezeten = opties.value(10).toInt();
        lijst[*it].Opties << o;
    }
    return lijst;
}

// Maps each funding code to its id. The descending order matters because a later insert replaces
// an earlier one: if "01" exists under ids 40 and 12, 12 is read last and stays, so the lowest id
// wins.
QHash<QString, int> FinancieringsCodes(TEmbeddedSession& session)
{
    QHash<QString, int> codes;
    QSqlQuery q = session.Exec(S("SELECT P_CODE, P_ID FROM PARMTAB WHERE P_TYPE = 'FIND' ORDER BY P_ID DESC"));
    while (q.next())
        codes.insert(q.value(0).toString(), q.value(1).toInt());
    return codes;
}

// Searches the map backwards, from id to code. A null id, or one the map does not hold, gives an
// empty text.
QString CodeVan(const QHash<QString, int>& codes, const QVariant& id)
{
    if (id.isNull())
        return QString();
    return codes.key(id.toInt());
}

// Writes the findings of one prepare. It keeps references to the session and the code map, so both
// must outlive it.
class TSchrijver
{
public:
    TSchrijver(TEmbeddedSession& session, int jobID, const QHash<QString, int>& codes)
        : FSession(session), FJobID(jobID), FCodes(codes)
    {
    }

    // Writes one finding. Without an option only the enrolment columns are filled. A null proposal
    // means the current value stays, so the row always holds a complete new state; a proposed
    // flags value of 0 is not null and does count. Uitvoeren reads J_INTEGER2, 4, 5 and 7 back,
    // and takes only rows whose J_BOOLEAN3 has turned from "-" to "+".
    void Rij(int groepering, const TInschrijving& i, const TOptie* optie, const QString& omschrijving,
             const QVariant& voorstelFin = QVariant(), const QVariant& voorstelFlags = QVariant())
    {
        TParamValues velden{{S("J_INTEGER1"), i.LL},
                            {S("J_INTEGER6"), groepering},
                            {S("J_INTEGER7"), i.IU},
                            {S("J_INTEGER8"), i.DIU},
                            {S("J_INTEGER9"), i.AndereIU},
                            {S("J_INTEGER10"), i.AndereDIU},
                            {S("J_LONGTEXT1"), omschrijving.left(255)},
                            {S("J_BOOLEAN3"), S("-")}};
        if (optie) {
            const bool tweede = (optie->Flags & cTweedeOptie) != 0;
            const int flags = voorstelFlags.isNull() ? optie->Flags : voorstelFlags.toInt();
            // Current and proposed values stand side by side. An option with flags 1 and proposal
            // 0 gets J_INTEGER5 0, J_BOOLEAN1 "+" and J_BOOLEAN2 "-".
            velden << TParamValues{{S("J_INTEGER2"), optie->DKV},
                                   {S("J_INTEGER3"), optie->Fin},
                                   {S("J_SHORTTEXT1"), CodeVan(FCodes, optie->Fin)},
                                   {S("J_INTEGER4"), voorstelFin.isNull() ? optie->Fin : voorstelFin},
                                   {S("J_SHORTTEXT2"), CodeVan(FCodes, voorstelFin.isNull() ? optie->Fin : voorstelFin)},
                                   {S("J_INTEGER5"), flags},
                                   {S("J_BOOLEAN1"), tweede ? S("+") : S("-")},
                                   {S("J_BOOLEAN2"), (flags & cTweedeOptie) != 0 ? S("+") : S("-")}};
        }
        FSession.InsertJobRow(JobControleFinancierbaarheid, FJobID, groepering, velden);
    }

private:
    TEmbeddedSession& FSession;
    int FJobID;
    const QHash<QString, int>& FCodes;
};

// Groupings 0 and 1 hold enrolments without options, split by whether payments exist, because only
// those without payments may be deleted. Grouping 2 holds options without course lines and
// proposes no change.
void Stap1(TSchrijver& schrijver, const QList<TInschrijving>& lijst)
{
    for (const TInschrijving& i : lijst) {
        if (i.Opties.isEmpty()) {
            schrijver.Rij(i.Betalingen == 0 ? 0 : 1, i, nullptr,
                          i.Betalingen == 0 ? S("Inschrijving zonder opties en zonder betalingen")
                                            : S("Inschrijving zonder opties met betalingen"));
            continue;
        }
        for (const TOptie& o : i.Opties)
            if (o.Lijnen == 0)
                schrijver.Rij(2, i, &o, S("Optie %1 zonder vakken").arg(o.AGCode));
    }
}

// The rule checked is that an enrolment with options has exactly one that is not marked as second.
// A single option marked as second gives grouping 0, several first options grouping 1, and several
// options without a first one grouping 2.
void Stap2(TSchrijver& schrijver, const QList<TInschrijving>& lijst)
{
    for (const TInschrijving& i : lijst) {
        if (i.Opties.isEmpty())
            continue;
        int eerste = 0;
        for (const TOptie& o : i.Opties)
            eerste += (o.Flags & cTweedeOptie) == 0 ? 1 : 0;
        if (i.Opties.size() == 1) {
            const TOptie& o = i.Opties.first();
            if (eerste == 0)
                schrijver.Rij(0, i, &o, S("Enige optie %1 is aangeduid als tweede optie").arg(o.AGCode), QVariant(),
                              o.Flags & ~cTweedeOptie);
        } else if (eerste > 1) {
            // Each first option gets its own row, because the code cannot tell which one should
            // remain first. With two first options among three, two rows appear, and ticking one
            // of them restores the rule.
            for (const TOptie& o : i.Opties)
                if ((o.Flags & cTweedeOptie) == 0)
                    schrijver.Rij(1, i, &o, S("Optie %1 is een van %2 eerste opties").arg(o.AGCode).arg(eerste),
                                  QVariant(), o.Flags | cTweedeOptie);
        } else if (eerste == 0) {
            // Here too each row proposes a change for its own option, and ticking one row is
            // enough to obtain a first option.
            for (const TOptie& o : i.Opties)
                schrijver.Rij(2, i, &o, S("Alle opties aangeduid als tweede optie: %1").arg(o.AGCode), QVariant(),
                              o.Flags & ~cTweedeOptie);
        }
    }
}

// The first finding of an option that takes part in the check, with the
// code it should have: the groupings 0 to 4, 6 and 7 in that order, else 5
// (fully fundable).
struct TBevinding
{
    int Groepering;
    const char* Code;
    QString Omschrijving;
};

// The order of the tests decides, since the first hit returns. A second option in an enrolment
// with 500000 paid of 650000 gets grouping 0 with code "01" and the text "Betaald 50.00 van
// 65.00", not grouping 3 with "03". The payment test looks at the whole enrolment, so all its
// options then land in grouping 0. With nothing due and nothing paid it does not hit.
TBevinding Beoordeel(const TInschrijving& i, const TOptie& o)
{
    if (i.Betaald < i.TeBetalen)
        return {0, "01", S("Betaald %1 van %2").arg(i.Betaald / 10000.0, 0, 'f', 2).arg(i.TeBetalen / 10000.0, 0, 'f', 2)};
    // Two earlier enrolments in the same group are needed, so the present one is at least the
    // third.
    if (o.Overgezeten >= 2)
        return {1, "01", S("%1 al %2 keer gevolgd").arg(o.AGCode).arg(o.Overgezeten)};
    if (o.TijdelijkProject)
        return {2, "01", S("%1 is een tijdelijk project").arg(o.AGCode)};
    if ((o.Flags & (cTweedeOptie | cNietOfficieel)) != 0)
        return {3, "03", S("%1 is een tweede optie of niet officieel").arg(o.AGCode)};
    if (!i.AndereAcademie.isNull())
        return {4, "04", S("Volgt ook in een andere academie")};
    // An option whose group has no domain cannot be matched to a fee and falls under this grouping
    // as well.
    if (o.Domein.isNull() || !i.OfficieelBetaaldeDomeinen.contains(o.Domein.toInt()))
        return {6, "01", S("Geen officieel inschrijfgeld voor het domein van %1").arg(o.AGCode)};
    if (o.GevolgdeLijnen == 0)
        return {7, "01", S("Geen gevolgde vakken in %1").arg(o.AGCode)};
    return {5, "02", S("%1 is volledig financierbaar").arg(o.AGCode)};
}

// Leaves out options that already carry the proposed code, so a corrected option no longer appears
// at the next prepare. An option with the id of "01" whose finding is "02" gets a row proposing
// the id of "02".
void Stap3(TSchrijver& schrijver, const QList<TInschrijving>& lijst, const QHash<QString, int>& codes)
{
    for (const TInschrijving& i : lijst)
        for (const TOptie& o : i.Opties) {
            if ((o.Flags & cGeenControle) != 0)
                continue;
            const TBevinding b = Beoordeel(i, o);
            const auto voorstel = codes.constFind(S(b.Code));
            // Only what is not right yet, and only with a code to put right.
            if (voorstel == codes.constEnd() || (!o.Fin.isNull() && o.Fin.toInt() == *voorstel))
                continue;
            schrijver.Rij(b.Groepering, i, &o, b.Omschrijving, *voorstel);
        }
}

// Lists exactly the options that Stap3 skips. The rows are for information, as UitvoerenToegelaten
// refuses step 4.
void Stap4(TSchrijver& schrijver, const QList<TInschrijving>& lijst)
{
    for (const TInschrijving& i : lijst)
        for (const TOptie& o : i.Opties)
            if ((o.Flags & cGeenControle) != 0)
                schrijver.Rij(0, i, &o, S("Optie %1: geen controle op financierbaarheid").arg(o.AGCode));
}

// Takes three elements: step, school and date. Each run replaces the rows of the job id. They do
// not record which step wrote them, so the step later given to Uitvoeren has to be the one
// prepared last.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobControleFinancierbaarheid);
    const int stap = Builtinjobs::JobInt(data, 0, JobControleFinancierbaarheid);
    const int school = Builtinjobs::JobInt(data, 1, JobControleFinancierbaarheid);
    const QDate datum = Builtinjobs::DateOf(data.at(2));
    // Limiting the step to 1 to 4 is what lets the default branch below stand for step 4.
    if (stap < 1 || stap > 4 || !datum.isValid())
        Builtinjobs::RaiseBadJobData(JobControleFinancierbaarheid);
    session.RequireRight(S(cRights), urRead);
    Builtinjobs::ClearJobRows(session, JobControleFinancierbaarheid, jobID);
    const QList<TInschrijving> lijst = LeesInschrijvingen(session, school, datum);
    const QHash<QString, int> codes = FinancieringsCodes(session);
    // `codes` is declared before the writer, which refers to it, and is therefore destroyed after
    // it.
    TSchrijver schrijver(session, jobID, codes);
    switch (stap) {
    case 1:
        Stap1(schrijver, lijst);
        break;
    case 2:
        Stap2(schrijver, lijst);
        break;
    case 3:
        Stap3(schrijver, lijst, codes);
        break;
    default:
        Stap4(schrijver, lijst);
        break;
    }
}

// Deletes one enrolment with its dependent rows. Options or payments may have been added since the
// prepare, hence the new count; if there are any, it returns silently and leaves the enrolment as
// it is.
void VerwijderInschrijving(TEmbeddedSession& session, const QVariant& inschrijving)
{
    const TParamValues iu{{S("IU"), inschrijving}};
    // Only while it still has neither options nor payments.
    QSqlQuery q = session.Exec(
        S("SELECT (SELECT COUNT(*) FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = :IU), "
          "(SELECT COUNT(*) FROM DKOBETALING JOIN DKOINUIT ON DIU_ID = DIB_DKOINUIT_FK WHERE DIU_INUIT_FK = :IU)"),
        iu);
    if (!q.next() || q.value(0).toInt() != 0 || q.value(1).toInt() != 0)
        return;
    // The fee lines are found through DKOINUIT, so they must go before it. INUIT comes last
    // because the other tables refer to it.
    session.Exec(S("DELETE FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK IN (SELECT DIU_ID FROM DKOINUIT WHERE DIU_INUIT_FK = :IU)"),
                 iu);
    session.Exec(S("DELETE FROM DKOHUURINSTRUMENT WHERE DHI_INUIT_FK = :IU"), iu);
    session.Exec(S("DELETE FROM DKOINUIT WHERE DIU_INUIT_FK = :IU"), iu);
    session.Exec(S("DELETE FROM INUIT WHERE IU_ID = :IU"), iu);
}

// Expects two elements, step and grouping, unlike the three of the prepare; the school and date
// are already settled by the stored rows.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobControleFinancierbaarheid);
    const int stap = Builtinjobs::JobInt(data, 0, JobControleFinancierbaarheid);
    const int groepering = Builtinjobs::JobInt(data, 1, JobControleFinancierbaarheid);
    // Checked before the right, because the step determines which right is needed.
    if (!UitvoerenToegelaten(stap, groepering))
        Qumoutils::RaiseServerError(S("Stap %1, groepering %2 kan niet uitgevoerd worden").arg(stap).arg(groepering));
    // Deleting enrolments needs the delete right, the corrections the edit right.
    session.RequireRight(S(cRights), stap == 1 ? urDelete : urEdit);
    QSqlQuery q = session.Exec(
        S("SELECT J_ID, J_INTEGER2, J_INTEGER4, J_INTEGER5, J_INTEGER7 FROM JOBDATA "
          "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :GROEP AND J_BOOLEAN3 = '+' ORDER BY J_ID"),
        {{S("JOBID"), jobID}, {S("JOBTYPE"), JobControleFinancierbaarheid}, {S("GROEP"), groepering}});
    struct TRij
    {
        QVariant J, DKV, Fin, Flags, IU;
    };
    // The rows are copied first because the loop deletes from JOBDATA, the table the query is
    // reading.
    QList<TRij> rijen;
    while (q.next())
        rijen << TRij{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    for (const TRij& rij : std::as_const(rijen)) {
        if (stap == 1) {
            VerwijderInschrijving(session, rij.IU);
        } else if (stap == 2) {
            // Only the second-option bit changes.
            const bool tweede = (rij.Flags.toInt() & cTweedeOptie) != 0;
            // The test on the bit in the WHERE clause makes adding or subtracting 1 touch nothing
            // else: 4 becomes 5 and 7 becomes 6, while a row that already has the wanted state is
            // not updated. Working on the current flags, instead of writing the stored J_INTEGER5,
            // preserves other bits changed since the prepare.
            session.Exec(tweede ? S("UPDATE DKOVERIFICATIE SET DKV_FLAGS = DKV_FLAGS + 1, DKV_VERANDERDDOOR = :QUMO_USER, "
                                    "DKV_VERANDERDOP = :QUMO_NOW WHERE DKV_ID = :DKV AND (DKV_FLAGS & 1) = 0")
                                : S("UPDATE DKOVERIFICATIE SET DKV_FLAGS = DKV_FLAGS - 1, DKV_VERANDERDDOOR = :QUMO_USER, "
                                    "DKV_VERANDERDOP = :QUMO_NOW WHERE DKV_ID = :DKV AND (DKV_FLAGS & 1) = 1"),
                         {{S("DKV"), rij.DKV}});
        } else {
            // J_INTEGER4 holds the id of the proposed code, looked up during the prepare.
            session.Exec(S("UPDATE DKOVERIFICATIE SET DKV_FINANCIERBAARHEID_FKP = :FIN, "
                           "DKV_VERANDERDDOOR = :QUMO_USER, DKV_VERANDERDOP = :QUMO_NOW WHERE DKV_ID = :DKV"),
                         {{S("FIN"), rij.Fin}, {S("DKV"), rij.DKV}});
        }
        // A handled row disappears even when its enrolment was kept or its update matched nothing,
        // so repeating the execute does not take it up again. A finding that still holds returns
        // with the next prepare.
        session.Exec(S("DELETE FROM JOBDATA WHERE J_ID = :J"), {{S("J"), rij.J}});
    }
    return {};
}

} // namespace

// The number of groupings each step writes, numbered from 0: 0 to 7 in step 3, for instance. A new
// grouping in a step function has to be counted here too, or UitvoerenToegelaten refuses it. An
// unknown step has none.
int AantalGroeperingen(int stap)
{
    switch (stap) {
    case 1:
    case 2:
        return 3;
    case 3:
        return 8;
    case 4:
        return 1;
    default:
        return 0;
    }
}

// In step 1 only grouping 0, the enrolments without options and payments, can be executed. For
// steps 2 and 3 each existing grouping will do: step 3 with 7 is accepted, with 8 refused. Step 4
// never is.
bool UitvoerenToegelaten(int stap, int groepering)
{
    if (stap == 1)
        return groepering == 0;
    return (stap == 2 || stap == 3) && groepering >= 0 && groepering < AantalGroeperingen(stap);
}

// The key covers both phases; on top of it the handlers themselves ask for the read, edit or
// delete right their work needs.
void RegisterDkocontrolefinJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobControleFinancierbaarheid,
                              {
                                  .Prepare = Voorbereiden,
                                  .Execute = Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Dkocontrolefinjobs
