/*
 * Holds four jobs on course enrolments: assigning a register number, working out what was already
 * paid in a school year, withdrawing early and changing class. The last three work on one
 * enrolment moment (OSPINSCHRIJVING), with its curricula, amounts to pay and payments in tables of
 * their own. They load it with LeesMoment, refuse what is not allowed with a text that begins with
 * E, and the two that change lines finish with HerberekenTotalen, because the totals on the moment
 * are sums of those lines. A text that begins with W is a warning after the work is done.
 */
#include "Cursoudemodulejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Cursoudemodulejobs;

constexpr auto cInuitRights = "TCursistInuitForm";
// Register numbers are also assigned by the arts-school enrolment wizards
// and the approval of the arts-school web enrolments.
constexpr auto cStamboekRights =
    "TCursistInuitForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm|TDKOOverzichtWebinschrijvingenForm";
constexpr auto cMomentRights = "TCursistOSPInschrijvingenForm";
// The withdrawal and the class change also run from the own-school curricula.
constexpr auto cMomentOfCurriculumRights = "TCursistOSPInschrijvingenForm|TCursistEigenCurriculumForm";

// Types of an amount to pay.
constexpr int cTypeOfficieel = 0;
// Type 1 has no name here, but it matters: the deletions per curriculum leave lines of that type
// alone.
constexpr int cTypeExtra = 2;

// Tells whether a number has the form this job hands out. Other forms, such as "123456" or
// "A000123", play no part in finding the highest number.
bool ZevenCijfers(const QString& nummer)
{
    return nummer.size() == 7 && std::all_of(nummer.begin(), nummer.end(), [](QChar c) { return c.isDigit(); });
}

// Gives an enrolment its register number in three steps: a number it already has stays, else the
// pupil takes over his number of another enrolment in the same school, else he gets the highest
// number of the school plus one.
TJobResult StamboeknummerToekennen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobStamboeknummerToekennen;
    const QVariantList data = jobData.toList();
    if (data.isEmpty())
        RaiseBadJobData(job);
    const int inuit = JobInt(data, 0, job);
    session.RequireRight(S(cStamboekRights), urEdit);

    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_SCHOOL_FK, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING "
                                 "FROM INUIT WHERE IU_ID = :IU_ID"),
                               {{S("IU_ID"), inuit}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: inschrijving %d bestaat niet"), {job, inuit});
    const int leerling = q.value(0).toInt();
    const int school = q.value(1).toInt();
    const QString huidig = q.value(2).toString().trimmed();
    const QVariant inschrijfdatum = q.value(3);
    q.finish();
    // Not an error: a second run leaves the number as it is.
    if (!huidig.isEmpty())
        return TJobResult{};

    QString nummer;
    // Enrolments on or before the date of this one go first, the latest of them on top; later ones
    // serve only when there is no earlier one. For an enrolment of 2023 next to others of 2020,
    // 2022 and 2024, the number of 2022 is taken. Without an enrolment date the comparison is
    // never true, and simply the latest is used.
    QSqlQuery eerder = session.Exec(
        S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID "
          "AND IU_ID <> :IU_ID AND IU_STAMBOEKNUMMER IS NOT NULL AND IU_STAMBOEKNUMMER <> '' "
          "ORDER BY CASE WHEN IU_DATUMINSCHRIJVING <= :DATUM THEN 0 ELSE 1 END, IU_DATUMINSCHRIJVING DESC, IU_ID DESC"),
        {{S("LL_ID"), leerling}, {S("SC_ID"), school}, {S("IU_ID"), inuit}, {S("DATUM"), inschrijfdatum}});
    if (eerder.next())
        nummer = eerder.value(0).toString().trimmed();
    eerder.finish();
    // Also reached when the number found was nothing but blanks.
    if (nummer.isEmpty()) {
        QSqlQuery alle = session.Exec(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID "
                                        "AND IU_STAMBOEKNUMMER IS NOT NULL"),
                                      {{S("SC_ID"), school}});
        // Stays 0 in a school without any seven-digit number, whose first number is then 0000001.
        qint64 hoogste = 0;
        while (alle.next()) {
            const QString n = alle.value(0).toString().trimmed();
            if (ZevenCijfers(n))
                hoogste = std::max(hoogste, n.toLongLong());
        }
        alle.finish();
        // One more would need eight digits and no longer fit the form that ZevenCijfers accepts,
        // so the job stops.
        if (hoogste >= 9999999)
            Qumoutils::RaiseServerError(S("Er zijn geen vrije stamboeknummers meer in deze school"));
        // Filled with zeros on the left to seven digits: after 0000041 comes 0000042.
        nummer = S("%1").arg(hoogste + 1, 7, 10, QLatin1Char('0'));
    }
    session.Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = :NUMMER, IU_VERANDERDDOOR = :QUMO_USER, "
                   "IU_VERANDERDOP = :QUMO_NOW WHERE IU_ID = :IU_ID"),
                 {{S("NUMMER"), nummer}, {S("IU_ID"), inuit}});
    return TJobResult{};
}

// An amount of the job data: a Currency as the client sends it, or a number.
Currency Bedrag(const QVariant& value)
{
    // A missing amount is zero and no error; callers that need an amount have to test for it.
    if (!value.isValid() || value.isNull())
        return Currency();
    // A Currency is taken as it is, without a detour through a floating-point number.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    // A text that is no number also ends up as zero here.
    return Currency::FromDouble(value.toDouble());
}

// The counterpart of Bedrag: amounts go into the SQL parameters as a double.
QVariant Geld(Currency bedrag)
{
    return bedrag.ToDouble();
}

// Reads a date the job cannot do without: a missing position and an invalid date both end the job,
// so callers can compare the result without testing it.
QDate JobDatum(const QVariantList& data, int index, int job)
{
    const QDate datum = index < data.size() ? DateOf(data.at(index)) : QDate();
    if (!datum.isValid())
        RaiseBadJobData(job);
    return datum;
}

// The first year of the school year (1 September to 31 August) of a date.
int Schooljaar(const QDate& datum)
{
    // 31 August 2024 gives 2023 and 1 September 2024 gives 2024.
    return datum.month() >= 9 ? datum.year() : datum.year() - 1;
}

// What the jobs need to know of an enrolment moment and its enrolment. LLID 0 means that the
// moment was not found.
struct TMoment
{
    int LLID = 0;
    int SCID = 0;
    int Opleiding = 0;
    int Flags = 0;
    QDate Ingeschreven;
};

TMoment LeesMoment(TEmbeddedSession& session, int oi)
{
    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_SCHOOL_FK, OI_OPLEIDING_FK, OI_FLAGS, OI_INSCHRIJVINGOP "
                                 "FROM OSPINSCHRIJVING JOIN INUIT ON IU_ID = OI_INUIT_FK WHERE OI_ID = :OI"),
                               {{S("OI"), oi}});
    // The default values tell the caller that there is no such moment; each caller tests LLID
    // before it goes on.
    if (!q.next())
        return TMoment{};
    TMoment m;
    m.LLID = q.value(0).toInt();
    m.SCID = q.value(1).toInt();
    m.Opleiding = q.value(2).toInt();
    m.Flags = q.value(3).toInt();
    m.Ingeschreven = DateOf(q.value(4));
    return m;
}

// What is to be paid and what was paid, read again from the lines.
void HerberekenTotalen(TEmbeddedSession& session, int oi)
{
    // Summing again instead of adding the change keeps the totals right whatever was inserted or
    // deleted before. With lines of 60 and 25 and payments of 85 and -40, there is 85 to pay and
    // 45 paid. COALESCE is needed because a SUM over no lines is null. Call it after the last
    // change to the lines.
    session.Exec(S("UPDATE OSPINSCHRIJVING SET "
                   "OI_TEBETALEN = COALESCE((SELECT SUM(UB_BEDRAG) FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = :OI), 0), "
                   "OI_BETAALD = COALESCE((SELECT SUM(OB_BEDRAG) FROM OSPBETALINGEN WHERE OB_OSPINSCHRIJVING_FK = :OI), 0), "
                   "OI_VERANDERDDOOR = :QUMO_USER, OI_VERANDERDOP = :QUMO_NOW WHERE OI_ID = :OI"),
                 {{S("OI"), oi}});
}

// Removes one curriculum, with what points to it first. Its amount lines of type 1 stay, and since
// they also carry the moment they still count in HerberekenTotalen.
void VerwijderCurriculum(TEmbeddedSession& session, int cu)
{
    session.Exec(S("DELETE FROM CURRICULUMTEBETALEN WHERE UB_CURRICULUM_FK = :CU AND UB_TYPE <> 1"), {{S("CU"), cu}});
    session.Exec(S("DELETE FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK = :CU"), {{S("CU"), cu}});
    session.Exec(S("DELETE FROM CURRICULUM WHERE CU_ID = :CU"), {{S("CU"), cu}});
}

// Everything that hangs on a moment, before the moment itself goes.
void VerwijderOnderdelen(TEmbeddedSession& session, const QVariant& oi)
{
    // The absences have to go before the curricula, as they are found only through the curricula
    // of the moment. Unlike VerwijderCurriculum, this removes amount lines of every type. The
    // moment itself is left to the caller.
    const TParamValues params{{S("OI"), oi}};
    session.Exec(S("DELETE FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = :OI"), params);
    session.Exec(S("DELETE FROM OSPBETALINGEN WHERE OB_OSPINSCHRIJVING_FK = :OI"), params);
    session.Exec(S("DELETE FROM OSPMATERIAAL WHERE ED_OSPINSCHRIJVING_FK = :OI"), params);
    session.Exec(S("DELETE FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK IN "
                   "(SELECT CU_ID FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = :OI)"),
                 params);
    session.Exec(S("DELETE FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = :OI"), params);
}

// Stores on the moment how much the participant already paid for the same training in the same
// school year through his other moments.
TJobResult Maximumfactuur(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobMaximumfactuur;
    const QVariantList data = jobData.toList();
    if (data.size() < 5)
        RaiseBadJobData(job);
    const QDate start = JobDatum(data, 0, job);
    const int opleiding = JobInt(data, 1, job);
    const int leerling = JobInt(data, 2, job);
    const int school = JobInt(data, 3, job);
    const int oi = JobInt(data, 4, job);
    session.RequireRight(S(cMomentRights), urEdit);
    if (LeesMoment(session, oi).LLID == 0)
        return TJobResult{S("EInschrijfmoment %1 bestaat niet.").arg(oi)};
    // Refreshes the totals of this moment only. Its own payments stay out of the sum below, which
    // leaves this moment out.
    HerberekenTotalen(session, oi);
    const int jaar = Schooljaar(start);
    // School -1 looks at the enrolments in all schools; any other value limits the search to that
    // school.
    QSqlQuery q = session.Exec(
        S("SELECT OI_ID, OI_INSCHRIJVINGOP, OI_BETAALD FROM OSPINSCHRIJVING JOIN INUIT ON IU_ID = OI_INUIT_FK "
          "WHERE IU_LEERLING_FK = :LL AND OI_OPLEIDING_FK = :OO AND OI_ID <> :OI AND (:SC = -1 OR IU_SCHOOL_FK = :SC)"),
        {{S("LL"), leerling}, {S("OO"), opleiding}, {S("OI"), oi}, {S("SC"), school}});
    Currency reedsBetaald;
    while (q.next()) {
        // The school year is worked out here and not in the SQL. For a start on 10 January 2025
        // the year is 2024: a moment of 2 September 2024 counts, one of 20 June 2024 does not. A
        // moment without a date is left out.
        const QDate ingeschreven = DateOf(q.value(1));
        if (ingeschreven.isValid() && Schooljaar(ingeschreven) == jaar)
            reedsBetaald += Bedrag(q.value(2));
    }
    q.finish();
    // Overwrites the earlier value, also with 0, so a repeated run gives the same result.
    session.Exec(S("UPDATE OSPINSCHRIJVING SET OI_CORRECTIEPLAFONDBEDRAG = :BEDRAG WHERE OI_ID = :OI"),
                 {{S("BEDRAG"), Geld(reedsBetaald)}, {S("OI"), oi}});
    return TJobResult{};
}

// Withdraws a participant in one of two ways: erasing the whole moment, or closing its curricula
// on the given date, booking a refund and marking the moment as withdrawn.
TJobResult VervroegdUitschrijven(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobVervroegdUitschrijven;
    const QVariantList data = jobData.toList();
    if (data.size() < 7)
        RaiseBadJobData(job);
    const int oi = JobInt(data, 0, job);
    const QDate datum = JobDatum(data, 1, job);
    const bool wissen = JobInt(data, 2, job) == 1;
    const Currency teruggave = Bedrag(data.at(3));
    const int betaalwijze = JobInt(data, 4, job);
    const int reden = JobInt(data, 5, job);
    const int financiering = JobInt(data, 6, job);
    session.RequireRight(S(cMomentOfCurriculumRights), urEdit);
    const TMoment moment = LeesMoment(session, oi);
    if (moment.LLID == 0)
        return TJobResult{S("EInschrijfmoment %1 bestaat niet.").arg(oi)};
    // Refusing a second withdrawal prevents a double refund, and the adding of the flag at the end
    // relies on it.
    if ((moment.Flags & VlagVoortijdigUitgeschreven) != 0)
        return TJobResult{S("EDit inschrijfmoment werd al voortijdig uitgeschreven.")};
    // A moment without an enrolment date skips this check.
    if (moment.Ingeschreven.isValid() && datum < moment.Ingeschreven)
        return TJobResult{S("EDe uitschrijfdatum mag niet voor de inschrijving vallen.")};
    if (wissen) {
        // Erasing a moment without an enrolment date is refused as well, since the given date is
        // always valid and so never equal to it.
        if (datum != moment.Ingeschreven)
            return TJobResult{S("EDe gegevens kunnen enkel gewist worden op de dag van de inschrijving.")};
        // The parts go first, as they are found by the id of the moment. The refund and the reason
        // of the job data are not used on this path.
        VerwijderOnderdelen(session, oi);
        session.Exec(S("DELETE FROM OSPINSCHRIJVING WHERE OI_ID = :OI"), {{S("OI"), oi}});
        return TJobResult{};
    }
    if (teruggave < Currency())
        RaiseBadJobData(job);
    // A refund becomes a payment line, which needs a payment method; with a refund of zero none is
    // asked.
    if (teruggave > Currency() && betaalwijze <= 0)
        return TJobResult{S("EGeen betaalwijze voor de teruggave.")};

    // MIN always answers one row, with null when the code is not in the table. The curricula that
    // should get it then have their funding code emptied.
    QVariant nietFinancierbaar;
    QSqlQuery fino = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FINO' AND UPPER(P_OMSCHRIJVING) = 'NIET FINANCIERBAAR'"));
    if (fino.next())
        nietFinancierbaar = fino.value(0);
    fino.finish();
    // The left join keeps curricula without a class unit; they have no registration moment and so
    // keep the code of the job data.
    QSqlQuery q = session.Exec(S("SELECT CU_ID, CU_TOT, KH_REGISTRATIEMOMENT FROM CURRICULUM "
                                 "LEFT JOIN KLASEENHEID ON KH_ID = CU_KLASEENHEID_FK WHERE CU_OSPINSCHRIJVING_FK = :OI"),
                               {{S("OI"), oi}});
    struct TCurriculum
    {
        int ID;
        QDate Tot;
        QDate Registratie;
    };
    // All curricula are read before the loop starts to update that same table.
    QList<TCurriculum> curricula;
    while (q.next())
        curricula << TCurriculum{q.value(0).toInt(), DateOf(q.value(1)), DateOf(q.value(2))};
    q.finish();
    for (const TCurriculum& cu : std::as_const(curricula)) {
        // A curriculum that ended earlier keeps its end. For a withdrawal on 15 March, an end of
        // 31 January stays and an end of 30 June becomes 15 March.
        const QDate tot = cu.Tot.isValid() && cu.Tot < datum ? cu.Tot : datum;
        QVariant code = financiering > 0 ? QVariant(financiering) : QVariant();
        // Whoever leaves before the registration moment cannot be funded, whatever code was
        // chosen. With a registration on 1 March, an end of 28 February gets this code and an end
        // of 1 March keeps the chosen one.
        if (cu.Registratie.isValid() && tot < cu.Registratie)
            code = nietFinancierbaar;
        session.Exec(S("UPDATE CURRICULUM SET CU_TOT = :TOT, CU_FINANCIERBAARHEID_FKP = :FINO, "
                       "CU_MATRIXUITSTAPREDEN_FKP = :REDEN, CU_VERANDERDDOOR = :QUMO_USER, CU_VERANDERDOP = :QUMO_NOW "
                       "WHERE CU_ID = :CU"),
                     {{S("TOT"), tot}, {S("FINO"), code}, {S("REDEN"), reden > 0 ? QVariant(reden) : QVariant()},
                      {S("CU"), cu.ID}});
    }
    // The refund is stored as a negative payment, so the sum in HerberekenTotalen goes down by
    // itself: 85 paid and 40 refunded leaves 45.
    if (teruggave > Currency())
        session.Exec(S("INSERT INTO OSPBETALINGEN (OB_ID, OB_OSPINSCHRIJVING_FK, OB_DATUM, OB_BEDRAG, OB_BETAALWIJZE_FKP, "
                       "OB_OMSCHRIJVING, OB_ONTVANGENOP, OB_ONTVANGENDOOR, OB_FLAGS, OB_VERANDERDDOOR, OB_VERANDERDOP) "
                       "VALUES (:OB, :OI, :DATUM, :BEDRAG, :BETW, 'Teruggave bij uitschrijving', :OP, :QUMO_USERID, 0, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("OB"), session.NextGeneratorValue(S("GEN_OSPBETALINGEN"))},
                      {S("OI"), oi},
                      {S("DATUM"), datum},
                      {S("OP"), QDateTime(datum, QTime(0, 0))},
                      {S("BEDRAG"), Geld(-teruggave)},
                      {S("BETW"), betaalwijze}});
    // Adding works as setting the bit only because it was found not set above; added twice it
    // would change other flags.
    session.Exec(S("UPDATE OSPINSCHRIJVING SET OI_FLAGS = OI_FLAGS + :VLAG WHERE OI_ID = :OI"),
                 {{S("VLAG"), VlagVoortijdigUitgeschreven}, {S("OI"), oi}});
    // Must follow the insertion of the refund, or the amount paid would still be the old one.
    HerberekenTotalen(session, oi);
    return TJobResult{};
}

// Adds one amount to pay to a curriculum. It does not touch the totals of the moment, so the
// caller has to run HerberekenTotalen afterwards.
void VoegBedragToe(TEmbeddedSession& session, int oi, int cu, int type, Currency bedrag)
{
    session.Exec(S("INSERT INTO CURRICULUMTEBETALEN (UB_ID, UB_OSPINSCHRIJVING_FK, UB_CURRICULUM_FK, UB_TYPE, UB_BEDRAG, "
                   "UB_FLAGS, UB_VERANDERDDOOR, UB_VERANDERDOP) VALUES (:UB, :OI, :CU, :TYPE, :BEDRAG, 0, :QUMO_USER, :QUMO_NOW)"),
                 {{S("UB"), session.NextGeneratorValue(S("GEN_CURRICULUMTEBETALEN"))},
                  {S("OI"), oi},
                  {S("CU"), cu},
                  {S("TYPE"), type},
                  {S("BEDRAG"), Geld(bedrag)}});
}

// Moves a participant to another class: it ends or erases the chosen curricula, makes a curriculum
// with its fees for every unit of the new class, books a correction if there is one and brings the
// totals up to date. A full class gives only a warning at the end.
TJobResult Klaswissel(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobKlaswissel;
    const QVariantList data = jobData.toList();
    if (data.size() < 10)
        RaiseBadJobData(job);
    const int oi = JobInt(data, 0, job);
    const QDate datum = JobDatum(data, 1, job);
    const bool wissen = JobInt(data, 2, job) == 1;
    const int klas = JobInt(data, 3, job);
    const Currency correctie = Bedrag(data.at(5));
    const int betaalwijze = JobInt(data, 6, job);
    const int vrijstelling = JobInt(data, 7, job);
    // The price per lesson period comes from the job data only with an exemption; otherwise it is
    // 1.
    const Currency perLestijd = vrijstelling > 0 ? Bedrag(data.at(8)) : Currency(1);
    TIDList curricula;
    curricula.SetAsString(data.at(9).toString());
    session.RequireRight(S(cMomentOfCurriculumRights), urEdit);
    const TMoment moment = LeesMoment(session, oi);
    if (moment.LLID == 0)
        return TJobResult{S("EInschrijfmoment %1 bestaat niet.").arg(oi)};
    if ((moment.Flags & VlagVoortijdigUitgeschreven) != 0)
        return TJobResult{S("EDit inschrijfmoment werd voortijdig uitgeschreven.")};
    if (klas <= 0)
        return TJobResult{S("EGeen nieuwe klas gekozen.")};
    if (curricula.Count() == 0)
        return TJobResult{S("EGeen te beeindigen curricula geselecteerd.")};
    // The correction may be negative or positive; either needs a payment method.
    if (correctie != Currency() && betaalwijze <= 0)
        return TJobResult{S("EGeen betaalwijze voor de correctie.")};
    // The same rule as for erasing in VervroegdUitschrijven: only on the day of enrolment.
    if (wissen && datum != moment.Ingeschreven)
        return TJobResult{S("EDe curricula kunnen enkel gewist worden op de dag van de inschrijving.")};

    // The class is looked up before any curriculum is changed, so an unknown class leaves
    // everything as it was.
    QSqlQuery k = session.Exec(S("SELECT KL_CODE, KL_MAXLEERLINGEN, KL_LESTOT FROM KLAS WHERE KL_ID = :KL"), {{S("KL"), klas}});
    if (!k.next())
        return TJobResult{S("EKlas %1 bestaat niet.").arg(klas)};
    const QString klasCode = k.value(0).toString();
    const int maximum = k.value(1).toInt();
    const QDate klasTot = DateOf(k.value(2));
    k.finish();

    // Asking for both ids refuses a curriculum that belongs to another moment, since the ids come
    // from the job data as a plain text.
    for (int cu : curricula.IDs()) {
        QSqlQuery c = session.Exec(S("SELECT CU_TOT FROM CURRICULUM WHERE CU_ID = :CU AND CU_OSPINSCHRIJVING_FK = :OI"),
                                   {{S("CU"), cu}, {S("OI"), oi}});
        if (!c.next())
            return TJobResult{S("ECurriculum %1 hoort niet bij dit inschrijfmoment.").arg(cu)};
        const QDate tot = DateOf(c.value(0));
        c.finish();
        if (wissen) {
            VerwijderCurriculum(session, cu);
            continue;
        }
        // The old curriculum ends the day before the change, as the new one may start on the day
        // itself: a change on 10 October ends it on 9 October.
        const QDate einde = datum.addDays(-1);
        // A curriculum that already ended earlier keeps its date; one without an end gets it.
        if (!tot.isValid() || tot > einde)
            session.Exec(S("UPDATE CURRICULUM SET CU_TOT = :TOT, CU_VERANDERDDOOR = :QUMO_USER, CU_VERANDERDOP = :QUMO_NOW "
                           "WHERE CU_ID = :CU"),
                         {{S("TOT"), einde}, {S("CU"), cu}});
        // The enrolment fees go over to the new class.
        session.Exec(S("DELETE FROM CURRICULUMTEBETALEN WHERE UB_CURRICULUM_FK = :CU AND UB_TYPE IN (:T0, :T2)"),
                     {{S("CU"), cu}, {S("T0"), cTypeOfficieel}, {S("T2"), cTypeExtra}});
    }

    // Units without an EENHEID row stay in the list through the left join; their added amount and
    // lesson periods then count as zero.
    QSqlQuery eenheden = session.Exec(
        S("SELECT KH_ID, KH_ZEROZUVAN, KH_ZEROZUTOT, KH_EXTRABEDRAG, EE_BEDRAGTOEGEVOEGD, EE_INSCHRIJVINGSGELDLESTIJDEN "
          "FROM KLASEENHEID LEFT JOIN EENHEID ON EE_ID = KH_EENHEID_FK WHERE KH_KLAS_FK = :KL ORDER BY KH_ID"),
        {{S("KL"), klas}});
    struct TEenheid
    {
        int ID;
        QDate Van;
        QDate Tot;
        Currency Extra;
        Currency Toegevoegd;
        int Lestijden;
    };
    QList<TEenheid> lijst;
    while (eenheden.next())
        lijst << TEenheid{eenheden.value(0).toInt(), DateOf(eenheden.value(1)), DateOf(eenheden.value(2)),
                          Bedrag(eenheden.value(3)), Bedrag(eenheden.value(4)), eenheden.value(5).toInt()};
    eenheden.finish();
    for (const TEenheid& eenheid : std::as_const(lijst)) {
        // The id is drawn beforehand because the amount lines below refer to it.
        const int cu = int(session.NextGeneratorValue(S("GEN_CURRICULUM")));
        // The new curriculum starts with the unit, but not before the change: for a change on 10
        // October, a unit from 1 September starts on 10 October and one from 1 February on 1
        // February.
        const QDate van = eenheid.Van.isValid() && eenheid.Van > datum ? eenheid.Van : datum;
        // Without an end of its own the unit takes that of the class; if that is missing too, the
        // end is stored as null.
        const QDate tot = eenheid.Tot.isValid() ? eenheid.Tot : klasTot;
        const Currency standaard = Currency(eenheid.Lestijden) * perLestijd;
        session.Exec(S("INSERT INTO CURRICULUM (CU_ID, CU_OSPINSCHRIJVING_FK, CU_KLASEENHEID_FK, CU_VAN, CU_TOT, CU_FLAGS, "
                       "CU_OSPVRIJSTELLINGIG_FK, CU_ZEROZUBEDRAG, CU_VERANDERDDOOR, CU_VERANDERDOP) "
                       "VALUES (:CU, :OI, :KH, :VAN, :TOT, 0, :OVI, :ZEROZU, :QUMO_USER, :QUMO_NOW)"),
                     {{S("CU"), cu},
                      {S("OI"), oi},
                      {S("KH"), eenheid.ID},
                      {S("VAN"), van},
                      {S("TOT"), tot.isValid() ? QVariant(tot) : QVariant()},
                      {S("OVI"), vrijstelling > 0 ? QVariant(vrijstelling) : QVariant()},
                      {S("ZEROZU"), Geld(eenheid.Toegevoegd + Currency(eenheid.Lestijden) * perLestijd)}});
        // The official line is always written, also when it is zero; the extra line only when
        // there is something to pay.
        VoegBedragToe(session, oi, cu, cTypeOfficieel, standaard);
        const Currency extra = eenheid.Extra + eenheid.Toegevoegd;
        if (extra != Currency())
            VoegBedragToe(session, oi, cu, cTypeExtra, extra);
    }
    // Stored with the sign it came with, unlike the refund of a withdrawal: a positive correction
    // raises the amount paid, a negative one lowers it.
    if (correctie != Currency())
        session.Exec(S("INSERT INTO OSPBETALINGEN (OB_ID, OB_OSPINSCHRIJVING_FK, OB_DATUM, OB_BEDRAG, OB_BETAALWIJZE_FKP, "
                       "OB_OMSCHRIJVING, OB_VERANDERDDOOR, OB_VERANDERDOP) "
                       "VALUES (:OB, :OI, :DATUM, :BEDRAG, :BETW, 'Correctie klaswissel', :QUMO_USER, :QUMO_NOW)"),
                     {{S("OB"), session.NextGeneratorValue(S("GEN_OSPBETALINGEN"))},
                      {S("OI"), oi},
                      {S("DATUM"), datum},
                      {S("BEDRAG"), Geld(correctie)},
                      {S("BETW"), betaalwijze}});
    // One recalculation at the end covers the removed fees, the new fees and the correction.
    HerberekenTotalen(session, oi);

    // Comes last so that the participant just moved is counted too; the change stands even when
    // the class is over its limit. A maximum of 0 means no limit, and a class that is exactly full
    // gives no warning. DISTINCT is needed because a participant has a curriculum for every unit:
    // three units still make one participant. Curricula that ended before the date of the change
    // do not count.
    if (maximum > 0) {
        QSqlQuery aantal = session.Exec(
            S("SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM CURRICULUM JOIN KLASEENHEID ON KH_ID = CU_KLASEENHEID_FK "
              "JOIN OSPINSCHRIJVING ON OI_ID = CU_OSPINSCHRIJVING_FK JOIN INUIT ON IU_ID = OI_INUIT_FK "
              "WHERE KH_KLAS_FK = :KL AND (CU_TOT IS NULL OR CU_TOT >= :DATUM)"),
            {{S("KL"), klas}, {S("DATUM"), datum}});
        const int cursisten = aantal.next() ? aantal.value(0).toInt() : 0;
        if (cursisten > maximum)
            return TJobResult{S("WDe klas %1 telt nu %2 cursisten, meer dan het maximum van %3.")
                                  .arg(klasCode)
                                  .arg(cursisten)
                                  .arg(maximum)};
    }
    return TJobResult{};
}

} // namespace

namespace Cursoudemodulejobs {

void RegisterCursoudemoduleJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobStamboeknummerToekennen,
                              {
                                  .Execute = StamboeknummerToekennen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cStamboekRights),
                              });

    // The three jobs on a moment differ only in their function and rights. Without a third
    // argument the job gets the right of the enrolment screen alone; withdrawal and class change
    // pass the wider list, the same one they check themselves.
    const auto registreer = [&server](int job, TServerJobHandler::TExecute execute,
                                      const char* rights = cMomentRights) {
        server.RegisterJobHandler(job, {
                                           .Execute = std::move(execute),
                                           .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                           .RightsKey = S(rights),
                                       });
    };
    registreer(JobMaximumfactuur, Maximumfactuur);
    registreer(JobVervroegdUitschrijven, VervroegdUitschrijven, cMomentOfCurriculumRights);
    registreer(JobKlaswissel, Klaswissel, cMomentOfCurriculumRights);

    // Runs the same clean-up as erasing in VervroegdUitschrijven, so a moment deleted this way
    // loses the same parts. A new table that hangs on a moment has to be added in
    // VerwijderOnderdelen to be covered by both.
    server.RegisterDeleteGuard(S("OSPINSCHRIJVING"), [](TEmbeddedSession& session, const QVariant& key) {
        VerwijderOnderdelen(session, key);
    });
}

} // namespace Cursoudemodulejobs
