/*
 * Places pupils in class groups by rewriting their careers in LOOPBAAN, lists class groups to
 * choose from, and gives pupils their class numbers. For a placement, ExecuteLeerlingInKlas reads
 * the job's rows, Plaats changes or splits the career, ZetOverdrachtWaarden lays the transfer's
 * values over it, and the end date and remark go back to the row. A row that is refused gets a
 * remark and the loop goes on with the next. Career periods include both their first and last day.
 * The numbering takes its classes from rows ticked earlier under the same job id by the class list
 * job.
 */
#include "Klasplaatsingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace {

using namespace Klasplaatsingjobs;

using Builtinjobs::DateOf;

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// A bare value becomes a list of one, so job data 2 and [2] give the same mode, and a null gives
// mode 0.
QVariantList Lijst(const QVariant& jobData)
{
    return jobData.typeId() == QMetaType::QVariantList ? jobData.toList() : QVariantList{jobData};
}

// --- job 2 ------------------------------------------------------------------------------

// The counting values of a career that go along to the next one.
const char* const cTelgegevens =
    "LB_GRAAD_FKP, LB_LEERJAAR_FKP, LB_LEERJAARINGRAAD_FKP, LB_GRAADCODE, LB_LJINGRAADCODE, "
    "LB_LEVENSBESCHOUWING_FKP, LB_DOELGROEPLEERLING_FKP, LB_TYPEBO_FKP, LB_TOPSPORTSTATUUT_FKP, "
    "LB_TOPSPORTSOORT_FKP, LB_SPREIDINGLESPROGRAMMA_FKP, LB_ION_FKP, LB_OKAN_FKP, LB_TAALINITIATIEFRANS, "
    "LB_TAALINITIATIEANDERE_FKP, LB_VRIJSTELLINGENVOORTAALVAKKEN, LB_TOELATINGAFWIJKINGAN, "
    "LB_FINANCIEERBAARHEID_FKP, LB_VERBLIJFSREGELING_FKP";

// The edit right on any one of these screens will do. The error names the first, whichever screen
// the user came from.
void RequirePlaatsingRecht(TEmbeddedSession& session)
{
    if (!session.LoggedIn())
        Qumoutils::RaiseServerError(S("Niet aangemeld"));
    for (const char* scherm : {"TPlaatsLeerlingInKlasForm", "TToewijzingLeerlingVakkenpakketForm",
                               "TLeerlingJaarOverdrachtForm", "TLeerlingInstJaarOverdrachtForm",
                               "TLeerlingOverdrachtBinnenSchooljaarForm"})
        if ((session.UserRights(S(scherm)) & urEdit) != 0)
            return;
    Qumoutils::RaiseServerError(S("Onvoldoende rechten: wijzigen voor %s"), {S("TPlaatsLeerlingInKlasForm")});
}

// One placement row as read from JOBDATA. Null means "not given" and leads to a fallback in Plaats
// or leaves the career's value alone in ZetOverdrachtWaarden.
struct TPlaatsing
{
    qint64 JID = 0;
    QVariant Instelling;
    QVariant Klasgroep;
    bool LaterVerwijderen = false;
    QVariant Inschrijving;
    // 0 stands for no package given; the package of the class group is then used.
    int Vakkenpakket = 0;
    QVariant Admgroep;
    QDate Datum;
    // The pupil's career before the transfer (J_INTEGER2): the source of
    // the counting values when the enrolment has no career on the date.
    QVariant Loopbaan;
    // Values a transfer sets on the new career when not null: philosophy
    // (J_INTEGER8), boarding school (J_INTEGER14), regime and midday meal
    // of the source career (J_SHORTTEXT1/2 not null), the newcomer marks
    // (J_BOOLEAN2/3).
    QVariant Levensbeschouwing;
    QVariant Internaat;
    bool LoopbaanInfo = false;
    QVariant Nieuwkomer;
    QVariant GewezenNieuwkomer;
};

// Loopbaan tells whether the pupil was placed: it stays 0 on a refusal. The remark does not tell
// this, because a successful placement can carry one too.
struct TUitkomst
{
    QVariant Tot;
    QString Opmerking;
    qint64 Loopbaan = 0;
};

struct TLoopbaan
{
    qint64 ID = 0;
    QDate Van;
    QDate Tot;
    QVariant Klasgroep;
    QVariant Admgroep;
    bool Nieuwkomer = false;
};

// Finds the career that runs on the date, first and last day included. Should several overlap, the
// one that began last is taken, then the one with the highest id.
std::optional<TLoopbaan> LoopbaanOp(TEmbeddedSession& session, const QVariant& inschrijving, const QDate& datum)
{
    QSqlQuery q = session.Exec(S("SELECT LB_ID, LB_VAN, LB_TOT, LB_KLASGROEP_FK, LB_ADMGROEP_FK, LB_ANDERSTALIGENIEUWKOMER "
                                 "FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                                 "ORDER BY LB_VAN DESC, LB_ID DESC"),
                               {{S("IU_ID"), inschrijving}, {S("DATUM"), datum}});
    if (!q.next())
        return std::nullopt;
    return TLoopbaan{q.value(0).toLongLong(), DateOf(q.value(1)), DateOf(q.value(2)), q.value(3), q.value(4),
                     q.value(5).toString() == QLatin1String("+")};
}

// Every refusal comes before the first write, so a refused row leaves LOOPBAAN as it was. The
// method first checks the enrolment, then settles class group, package and administrative group,
// then works out the end date, and at the end either changes the career that begins that day or
// adds a new one and shortens the old.
TUitkomst Plaats(TEmbeddedSession& session, const TPlaatsing& rij, bool telgegevensMee)
{
    if (!rij.Datum.isValid())
        return {QVariant(), S("Geen datum opgegeven")};
    QSqlQuery iu = session.Exec(S("SELECT IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_SCHOOL_FK FROM INUIT "
                                  "WHERE IU_ID = :IU_ID"),
                                {{S("IU_ID"), rij.Inschrijving}});
    if (!iu.next())
        return {QVariant(), S("Inschrijving niet gevonden")};
    const QDate inschrijving = DateOf(iu.value(0));
    const QDate uitschrijving = DateOf(iu.value(1));
    const QVariant school = iu.value(2);
    iu.finish();
    // Both ends count as enrolled, so a pupil can still be placed on the day of his withdrawal.
    if (rij.Datum < inschrijving || rij.Datum > uitschrijving)
        return {QVariant(), S("Leerling is op %1 niet ingeschreven").arg(Datum(rij.Datum))};
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                                {{S("IS_ID"), rij.Instelling}});
    // Compares schools and not institutions, because an enrolment belongs to a school and several
    // institutions may share one. An unknown institution gets the same remark.
    if (!is.next() || is.value(0).toLongLong() != school.toLongLong())
        return {QVariant(), S("Leerling is niet ingeschreven in deze instelling")};
    is.finish();

    // Read before anything is deleted or added; the fallbacks, the end date and the newcomer mark
    // below all go by this career.
    const std::optional<TLoopbaan> oud = LoopbaanOp(session, rij.Inschrijving, rij.Datum);
    QVariant klasgroep = rij.Klasgroep;
    // With a package and no class group, the first class group by code that has the package is
    // taken, within the institution and a school year that covers the date.
    if (klasgroep.isNull() && rij.Vakkenpakket > 0) {
        QSqlQuery kg = session.Exec(S("SELECT KG_ID FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                      "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                      "WHERE KG_VAKKENPAKKET_FK = :VK_ID AND KL_INSTELLING_FK = :IS_ID "
                                      "AND SJ_GELDIGVAN <= :DATUM AND COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) >= :DATUM "
                                      "ORDER BY KL_CODE, KG_CODE"),
                                    {{S("VK_ID"), rij.Vakkenpakket}, {S("IS_ID"), rij.Instelling}, {S("DATUM"), rij.Datum}});
        if (kg.next())
            klasgroep = kg.value(0);
    }
    // Last resort: the pupil stays in his present class group, for instance when only his
    // administrative group changes.
    if (klasgroep.isNull() && oud)
        klasgroep = oud->Klasgroep;
    if (klasgroep.isNull())
        return {QVariant(), S("Geen klasgroep om de leerling in te plaatsen")};
    // Also tests a class group taken over from the old career: if it belongs to another
    // institution the row is refused here.
    QSqlQuery kg = session.Exec(S("SELECT KG_CODE, KG_VAKKENPAKKET_FK, SJ_GELDIGVAN, SJ_GELDIGTOT, "
                                  "COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) FROM KLASGROEP "
                                  "JOIN KLAS ON KL_ID = KG_KLAS_FK JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                  "WHERE KG_ID = :KG_ID AND KL_INSTELLING_FK = :IS_ID"),
                                {{S("KG_ID"), klasgroep}, {S("IS_ID"), rij.Instelling}});
    if (!kg.next())
        return {QVariant(), S("Klasgroep niet gevonden in deze instelling")};
    const QString kgCode = kg.value(0).toString();
    const int kgPakket = kg.value(1).toInt();
    const QDate jaarBegin = DateOf(kg.value(2));
    // Two ends are kept: the regular one is the default end of a new career, the extended one
    // decides whether a date or an old end still belongs to the year.
    const QDate jaarEinde = DateOf(kg.value(3));
    const QDate jaarVerlengd = DateOf(kg.value(4));
    kg.finish();
    if (rij.Datum < jaarBegin || rij.Datum > jaarVerlengd)
        return {QVariant(), S("Klasgroep %1 hoort niet bij het schooljaar van %2").arg(kgCode, Datum(rij.Datum))};
    // A package on the row goes before that of the class group, so a pupil can follow another
    // package than his group.
    const int pakket = rij.Vakkenpakket > 0 ? rij.Vakkenpakket : kgPakket;
    QVariant admgroep = rij.Admgroep;
    if (pakket > 0) {
        QSqlQuery vk = session.Exec(S("SELECT VK_ADMGROEP_FK FROM VAKKENPAKKET WHERE VK_ID = :VK_ID"),
                                    {{S("VK_ID"), pakket}});
        if (!vk.next())
            return {QVariant(), S("Vakkenpakket %1 niet gevonden").arg(pakket)};
        // The administrative group of the package overrules the one on the row. The row's value
        // counts when the package has none, and the old career's when the row has none either.
        if (!vk.value(0).isNull())
            admgroep = vk.value(0);
    }
    if (admgroep.isNull() && oud)
        admgroep = oud->Admgroep;

    const TParamValues sleutel = {{S("IU_ID"), rij.Inschrijving}, {S("DATUM"), rij.Datum}};
    // Careers that begin on the date itself stay, as those are changed in place further on. The
    // delete has to precede the search for a later career, which would otherwise cut the new
    // career short and deny it the mark of last one.
    if (rij.LaterVerwijderen)
        session.Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN > :DATUM"), sleutel);
    // The new career ends with the old one within the school year, else
    // with the school year; never past the enrolment or into a later career.
    QDate tot = (oud && oud->Tot <= jaarVerlengd) ? oud->Tot : jaarEinde;
    tot = std::min(tot, uitschrijving);
    bool laatste = true;
    {
        QSqlQuery later = session.Exec(S("SELECT MIN(LB_VAN) FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN > :DATUM"),
                                       sleutel);
        if (later.next() && !later.value(0).isNull()) {
            // Example: a placement on 10/01 in a year that ends 30/06, a withdrawal on 15/03 and a
            // later career from 01/02. The end goes from 30/06 to 15/03 and then to 31/01, and the
            // career is not the last.
            tot = std::min(tot, DateOf(later.value(0)).addDays(-1));
            laatste = false;
        }
    }
    // Needed for a date in the extension of the year: with a regular end of 30/06, an extended end
    // of 31/08 and no old career, a placement on 05/07 would end before it begins. It becomes a
    // career of one day.
    if (tot < rij.Datum)
        tot = rij.Datum;

    // The newcomer mark goes along only within one school year of a
    // placement that takes the counting values.
    // A career that begins on the day itself changes in place and keeps
    // its counting values and its newcomer mark.
    const bool opPlaats = oud && oud->Van >= rij.Datum;
    // LoopbaanOp returns careers that began on or before the date, so the test above holds just
    // when the career begins on that very day.
    const bool zelfdeJaar = oud && oud->Van >= jaarBegin;
    // Example: a newcomer whose career began on 01/09 is placed on 10/01 of the same school year.
    // In mode 2 the mark goes along; in mode 3 it does not and he becomes a former newcomer.
    const bool nieuwkomerMee = oud && oud->Nieuwkomer && (opPlaats || (telgegevensMee && zelfdeJaar));
    QString opmerking;
    if (oud && oud->Nieuwkomer && !nieuwkomerMee)
        opmerking = S("was AN/GAN leerling");

    // GAN follows from the remark being filled, so another remark set before this point would also
    // mark the pupil as a former newcomer. A null GAN lets the COALESCE in the statements fall
    // back on the existing value or "-".
    const TParamValues waarden = {{S("KG_ID"), klasgroep},
                                  {S("VK_ID"), pakket > 0 ? QVariant(pakket) : QVariant()},
                                  {S("AG_ID"), admgroep},
                                  {S("VAN"), rij.Datum},
                                  {S("TOT"), tot},
                                  {S("LAATST"), laatste ? S("+") : S("-")},
                                  {S("AN"), nieuwkomerMee ? S("+") : S("-")},
                                  {S("GAN"), opmerking.isEmpty() ? QVariant() : QVariant(S("+"))}};
    if (opPlaats) {
        TParamValues params = waarden;
        params.append({S("LB_ID"), oud->ID});
        // The start date and the counting values are left out on purpose, whatever the mode. No
        // earlier part remains, so there is no old career to close.
        session.Exec(S("UPDATE LOOPBAAN SET LB_KLASGROEP_FK = :KG_ID, LB_VAKKENPAKKET_FK = :VK_ID, "
                       "LB_ADMGROEP_FK = :AG_ID, LB_TOT = :TOT, LB_LAATST = :LAATST, LB_ANDERSTALIGENIEUWKOMER = :AN, "
                       "LB_GEWEZENANDERSTALIG = COALESCE(:GAN, LB_GEWEZENANDERSTALIG), "
                       "LB_VERANDERDDOOR = :QUMO_USER, LB_VERANDERDOP = :QUMO_NOW WHERE LB_ID = :LB_ID"),
                     params);
        return {tot, opmerking, oud->ID};
    }
    TParamValues params = waarden;
    const QVariant nieuw = session.NextGeneratorValue(S("GEN_LOOPBAAN"));
    params.append({S("LB_ID"), nieuw});
    params.append({S("IU_ID"), rij.Inschrijving});
    // The career on the date goes first as source; the career named on the row serves when the
    // enrolment has none yet, as after a move to another institution.
    const QVariant bron = oud ? QVariant(oud->ID) : (rij.Loopbaan.toLongLong() > 0 ? rij.Loopbaan : QVariant());
    if (!bron.isNull() && telgegevensMee) {
        params.append({S("OUD"), bron});
        // The same column list fills %1 in the INSERT and in the SELECT, which keeps columns and
        // values in one order. A counting value added to cTelgegevens is therefore copied without
        // a change here.
        session.Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, "
                       "LB_VAKKENPAKKET_FK, LB_ADMGROEP_FK, LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG, "
                       "LB_VERANDERDDOOR, LB_VERANDERDOP, %1) "
                       "SELECT :LB_ID, :IU_ID, :VAN, :TOT, :LAATST, :KG_ID, :VK_ID, :AG_ID, :AN, "
                       "COALESCE(:GAN, LB_GEWEZENANDERSTALIG), :QUMO_USER, :QUMO_NOW, %1 FROM LOOPBAAN WHERE LB_ID = :OUD")
                         .arg(S(cTelgegevens)),
                     params);
    } else {
        // Without a source or in a mode that leaves them behind, the counting columns are not
        // named and the former newcomer mark starts as "-".
        session.Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, "
                       "LB_VAKKENPAKKET_FK, LB_ADMGROEP_FK, LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG, "
                       "LB_VERANDERDDOOR, LB_VERANDERDOP) "
                       "VALUES (:LB_ID, :IU_ID, :VAN, :TOT, :LAATST, :KG_ID, :VK_ID, :AG_ID, :AN, COALESCE(:GAN, '-'), "
                       ":QUMO_USER, :QUMO_NOW)"),
                     params);
    }
    // Closes the old career the day before, so that the two do not overlap: 01/09 to 30/06 with a
    // placement on 10/01 becomes 01/09 to 09/01 followed by the new career. The old one began
    // before the date, because the same-day case has returned above, so its end cannot fall before
    // its start.
    if (oud)
        session.Exec(S("UPDATE LOOPBAAN SET LB_TOT = :TOT, LB_LAATST = '-', LB_VERANDERDDOOR = :QUMO_USER, "
                       "LB_VERANDERDOP = :QUMO_NOW WHERE LB_ID = :LB_ID"),
                     {{S("TOT"), rij.Datum.addDays(-1)}, {S("LB_ID"), oud->ID}});
    return {tot, opmerking, nieuw.toLongLong()};
}

// The values a transfer sets on the new career.
void ZetOverdrachtWaarden(TEmbeddedSession& session, const TPlaatsing& rij, qint64 loopbaan)
{
    // Ids of 0 or less and empty texts are passed as null, and COALESCE then keeps what the career
    // has. A transfer can thus set these values but not clear them. It runs after Plaats, so a
    // newcomer mark on the row overrules the one worked out there.
    session.Exec(S("UPDATE LOOPBAAN SET LB_LEVENSBESCHOUWING_FKP = COALESCE(:LV, LB_LEVENSBESCHOUWING_FKP), "
                   "LB_INTERNAAT_FK = COALESCE(:INTERNAAT, LB_INTERNAAT_FK), "
                   "LB_ANDERSTALIGENIEUWKOMER = COALESCE(:AN, LB_ANDERSTALIGENIEUWKOMER), "
                   "LB_GEWEZENANDERSTALIG = COALESCE(:GAN, LB_GEWEZENANDERSTALIG) WHERE LB_ID = :LB_ID"),
                 {{S("LV"), rij.Levensbeschouwing.toLongLong() > 0 ? rij.Levensbeschouwing : QVariant()},
                  {S("INTERNAAT"), rij.Internaat.toLongLong() > 0 ? rij.Internaat : QVariant()},
                  {S("AN"), rij.Nieuwkomer.toString().isEmpty() ? QVariant() : rij.Nieuwkomer},
                  {S("GAN"), rij.GewezenNieuwkomer.toString().isEmpty() ? QVariant() : rij.GewezenNieuwkomer},
                  {S("LB_ID"), loopbaan}});
    // Skipped when the source is the career itself, which happens after a change in place. Unlike
    // the values above, these two are copied even when the source holds a null.
    if (rij.LoopbaanInfo && rij.Loopbaan.toLongLong() > 0 && rij.Loopbaan.toLongLong() != loopbaan)
        session.Exec(S("UPDATE LOOPBAAN SET LB_REGIME_FKP = (SELECT B.LB_REGIME_FKP FROM LOOPBAAN B WHERE B.LB_ID = :BRON), "
                       "LB_MIDDAGMAAL_FKP = (SELECT B.LB_MIDDAGMAAL_FKP FROM LOOPBAAN B WHERE B.LB_ID = :BRON) "
                       "WHERE LB_ID = :LB_ID"),
                     {{S("BRON"), rij.Loopbaan}, {S("LB_ID"), loopbaan}});
}

TJobResult ExecuteLeerlingInKlas(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequirePlaatsingRecht(session);
    // 1 (a transfer to another institution taking the counting values) and
    // 2: the counting values go along; 3 (a year transfer) and Null: not.
    const int modus = Lijst(jobData).value(0).toInt();
    const bool telgegevensMee = modus == 1 || modus == 2;
    // The rows are read completely before the first placement, because the loop below updates
    // these same JOBDATA rows. They are handled in J_ID order, so a second row for one enrolment
    // finds the career that the first one made.
    QList<TPlaatsing> rijen;
    {
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, "
                                     "J_INTEGER10, J_DATE1, J_INTEGER2, J_INTEGER8, J_INTEGER14, J_SHORTTEXT1, "
                                     "J_SHORTTEXT2, J_BOOLEAN2, J_BOOLEAN3 FROM JOBDATA "
                                     "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID ORDER BY J_ID"),
                                   {{S("JOBTYPE"), JobLeerlingInKlas}, {S("JOBID"), jobID}});
        while (q.next()) {
            TPlaatsing rij;
            rij.JID = q.value(0).toLongLong();
            rij.Instelling = q.value(1);
            rij.Klasgroep = q.value(2);
            // Just the value 1 asks for the later careers to be deleted; null and other values
            // leave them.
            rij.LaterVerwijderen = q.value(3).toInt() == 1;
            rij.Inschrijving = q.value(4);
            rij.Vakkenpakket = q.value(5).toInt();
            rij.Admgroep = q.value(6);
            rij.Datum = DateOf(q.value(7));
            rij.Loopbaan = q.value(8);
            rij.Levensbeschouwing = q.value(9);
            rij.Internaat = q.value(10);
            // One filled text is enough to have both the regime and the midday meal copied; the
            // texts themselves are not used.
            rij.LoopbaanInfo = !q.value(11).isNull() || !q.value(12).isNull();
            rij.Nieuwkomer = q.value(13);
            rij.GewezenNieuwkomer = q.value(14);
            rijen << rij;
        }
    }
    for (const TPlaatsing& rij : std::as_const(rijen)) {
        const TUitkomst uitkomst = Plaats(session, rij, telgegevensMee);
        // A refused row has no career to set the values on.
        if (uitkomst.Loopbaan > 0)
            ZetOverdrachtWaarden(session, rij, uitkomst.Loopbaan);
        // Written for refused and placed rows alike: a null remark wipes that of an earlier run,
        // and a refused row gets a null end date.
        session.Exec(S("UPDATE JOBDATA SET J_DATE2 = :TOT, J_LONGTEXT4 = :OPMERKING WHERE J_ID = :J_ID"),
                     {{S("TOT"), uitkomst.Tot},
                      {S("OPMERKING"), uitkomst.Opmerking.isEmpty() ? QVariant() : QVariant(uitkomst.Opmerking)},
                      {S("J_ID"), rij.JID}});
    }
    return TJobResult{};
}

// --- job 13 -----------------------------------------------------------------------------

void BuildKlasgroepSelectielijst(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Lijst(jobData);
    // The size is tested before at(1) is used; a list that is too short leaves the date invalid
    // and ends in the error below.
    const QDate datum = data.size() >= 3 ? DateOf(data.at(1)) : QDate();
    if (data.size() < 3 || !datum.isValid())
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobKlasgroepSelectielijst});
    if (jobID <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d heeft een jobnummer nodig"), {JobKlasgroepSelectielijst});
    const int typeRecord = data.at(2).toInt();
    // Anything but an exact "+", a missing fourth value included, gives rows that are not ticked.
    const QString vink = data.value(3).toString() == QLatin1String("+") ? S("+") : S("-");
    // Limited to the record type asked for, so that lists of other types under the same job id
    // survive.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = :TYPERECORD"),
                 {{S("JOBTYPE"), JobKlasgroepSelectielijst}, {S("JOBID"), jobID}, {S("TYPERECORD"), typeRecord}});
    QList<TParamValues> rijen;
    {
        // The extended end of the school year counts, so a date after the regular end still finds
        // the year's class groups. The LEFT JOIN keeps classes without a location in the list.
        QSqlQuery q = session.Exec(
            S("SELECT KG_ID, KL_CODE, KG_CODE, KL_OMSCHRIJVING, KG_OMSCHRIJVING, VP_CODE FROM KLASGROEP "
              "JOIN KLAS ON KL_ID = KG_KLAS_FK JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
              "LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK "
              "WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :DATUM "
              "AND COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) >= :DATUM ORDER BY KL_CODE, KG_CODE"),
            {{S("IS_ID"), data.at(0).toInt()}, {S("DATUM"), datum}});
        while (q.next())
            rijen << TParamValues{{S("J_INTEGER1"), q.value(0)},      {S("J_SHORTTEXT1"), q.value(1)},
                                  {S("J_SHORTTEXT2"), q.value(2)},    {S("J_LONGTEXT1"), q.value(3)},
                                  {S("J_LONGTEXT2"), q.value(4)},     {S("J_SHORTTEXT3"), q.value(5)},
                                  {S("J_BOOLEAN1"), vink}};
    }
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobKlasgroepSelectielijst, jobID, typeRecord, rij);
}

// --- job 3 ------------------------------------------------------------------------------

struct TNummerOpties
{
    QDate Datum;
    // 0 numbers per class, 1 per class group, 2 per administrative group within the class.
    int Groeperen = 0;
    // 0 numbers everyone again from 1; 1 keeps existing numbers and gives one to pupils who have
    // none.
    int Nummering = 0;
    // 0 takes the careers that overlap the school year of the class, 1 those that run on the date.
    int Loopbanen = 0;
};

TNummerOpties NummerOpties(const QVariant& jobData)
{
    const QVariantList data = Lijst(jobData);
    TNummerOpties opties;
    if (data.size() >= 4) {
        opties.Datum = DateOf(data.at(0));
        opties.Groeperen = data.at(1).toInt();
        opties.Nummering = data.at(2).toInt();
        opties.Loopbanen = data.at(3).toInt();
    }
    // The date starts out invalid, so job data with fewer than four values is refused here as
    // well, in one test with the values out of range.
    if (!opties.Datum.isValid() || opties.Groeperen < 0 || opties.Groeperen > 2 || opties.Nummering < 0
        || opties.Nummering > 1 || opties.Loopbanen < 0 || opties.Loopbanen > 1)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobKlasnummer});
    return opties;
}

// Parses the options just to refuse bad data early, and drops the result rows of an earlier run.
// The numbers are given in Execute.
void PrepareKlasnummer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    NummerOpties(jobData);
    Builtinjobs::ClearJobRows(session, JobKlasnummer, jobID);
}

// Reads the careers of the ticked classes in list order, divides them into groups, numbers the
// pupils within each group and writes the number to his careers there. The result rows are
// gathered along the way and stored at the end.
TJobResult ExecuteKlasnummer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TNummerOpties opties = NummerOpties(jobData);
    Builtinjobs::ClearJobRows(session, JobKlasnummer, jobID);
    struct TLoopbaanRij
    {
        qint64 LB = 0;
        int Leerling = 0;
        QString Naam, Voornaam, Klas, Klasgroep, Admgroep, Groep;
        int Nummer = 0;
    };
    QList<TLoopbaanRij> loopbanen;
    {
        const QString periode = opties.Loopbanen == 1
                                    ? S("LB_VAN <= :DATUM AND LB_TOT >= :DATUM")
                                    : S("LB_VAN <= SJ_GELDIGTOT AND LB_TOT >= SJ_GELDIGVAN");
        // The sort order decides the numbers: name, first name, then pupil id to separate
        // namesakes. The start date comes last, so a pupil's careers follow one another with the
        // earliest first.
        QSqlQuery q = session.Exec(
            S("SELECT LB_ID, LL_ID, LL_NAAM, LL_VOORNAAM, KL_ID, KL_CODE, KG_ID, KG_CODE, LB_ADMGROEP_FK, AG_CODE, "
              "LB_KLASNUMMER FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK JOIN INUIT ON IU_ID = LB_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
              "WHERE KL_ID IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = :KLASJOB AND J_JOBID = :JOBID "
              "AND J_BOOLEAN1 = '+') AND %1 "
              "ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LL_ID, LB_VAN")
                .arg(periode),
            {{S("KLASJOB"), JobKlasSelectielijst}, {S("JOBID"), jobID}, {S("DATUM"), opties.Datum}});
        while (q.next()) {
            TLoopbaanRij rij;
            rij.LB = q.value(0).toLongLong();
            rij.Leerling = q.value(1).toInt();
            rij.Naam = q.value(2).toString();
            rij.Voornaam = q.value(3).toString();
            rij.Klas = q.value(5).toString();
            rij.Klasgroep = q.value(7).toString();
            rij.Admgroep = q.value(9).toString();
            // For class 12 the key is "12", "12/34" for class group 34, or "12/A7" for
            // administrative group 7. Careers without an administrative group share the key "12/A"
            // and are numbered together.
            rij.Groep = opties.Groeperen == 0   ? q.value(4).toString()
                        : opties.Groeperen == 1 ? q.value(4).toString() + S("/") + q.value(6).toString()
                                                : q.value(4).toString() + S("/A") + q.value(8).toString();
            rij.Nummer = q.value(10).toInt();
            loopbanen << rij;
        }
    }
    // Per group the pupils in the order of the list, each with his careers.
    QMap<QString, QList<int>> volgorde;
    QHash<QString, QList<int>> loopbanenVan; // group + pupil -> careers
    for (int i = 0; i < loopbanen.size(); ++i) {
        // The "#" keeps the parts apart: group "1" with pupil 25 and group "12" with pupil 5 would
        // both give "125" without it.
        const QString sleutel = loopbanen.at(i).Groep + S("#") + QString::number(loopbanen.at(i).Leerling);
        // A pupil enters the order of a group once, at his first career in it. One who changed
        // class group during the year is in two groups when numbering per class group, and is
        // numbered in each.
        if (!loopbanenVan.contains(sleutel))
            volgorde[loopbanen.at(i).Groep] << i;
        loopbanenVan[sleutel] << i;
    }
    QList<TParamValues> resultaat;
    // QMap runs through its keys as text, so the group of class 10 comes before that of class 9.
    // The result rows follow that order.
    for (auto groep = volgorde.cbegin(); groep != volgorde.cend(); ++groep) {
        const auto sleutel = [&](int i) { return groep.key() + S("#") + QString::number(loopbanen.at(i).Leerling); };
        // The highest number on the pupil's careers in this group, or 0 when he has none yet.
        const auto huidig = [&](int i) {
            int nummer = 0;
            for (int j : loopbanenVan.value(sleutel(i)))
                nummer = std::max(nummer, loopbanen.at(j).Nummer);
            return nummer;
        };
        int volgende = 1;
        // New numbers start after the highest one in use: with 3, 0 and 7 the pupil without a
        // number gets 8. Gaps are not filled, so no new number can clash with a kept one.
        if (opties.Nummering == 1)
            for (int i : groep.value())
                volgende = std::max(volgende, huidig(i) + 1);
        for (int i : groep.value()) {
            int nummer = opties.Nummering == 1 ? huidig(i) : 0;
            if (nummer <= 0)
                nummer = volgende++;
            // All the pupil's careers in the group get the number, so careers that held 0 and 7
            // both end up with 7.
            for (int j : loopbanenVan.value(sleutel(i)))
                session.Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = :NR, LB_VERANDERDDOOR = :QUMO_USER, "
                               "LB_VERANDERDOP = :QUMO_NOW WHERE LB_ID = :LB_ID"),
                             {{S("NR"), nummer}, {S("LB_ID"), loopbanen.at(j).LB}});
            // The pupil's first career in the group stands for him in the result, which gives one
            // row per pupil and group even after a change of class group.
            const TLoopbaanRij& rij = loopbanen.at(i);
            resultaat << TParamValues{{S("J_LONGTEXT1"), rij.Naam},        {S("J_LONGTEXT2"), rij.Voornaam},
                                      {S("J_SHORTTEXT1"), rij.Klas},       {S("J_SHORTTEXT2"), rij.Klasgroep},
                                      {S("J_SHORTTEXT3"), rij.Admgroep},   {S("J_INTEGER1"), nummer},
                                      {S("J_INTEGER2"), rij.Leerling}};
        }
    }
    for (const TParamValues& rij : std::as_const(resultaat))
        session.InsertJobRow(JobKlasnummer, jobID, 0, rij);
    return TJobResult{};
}

} // namespace

namespace Klasplaatsingjobs {

void RegisterKlasplaatsingJobs(TEmbeddedServer& server)
{
    // Either screen that places pupils may run it; the handler checks.
    server.RegisterJobHandler(JobLeerlingInKlas, {.Execute = &ExecuteLeerlingInKlas, .RightsKey = S("*")});

    TServerJobHandler klasgroepen;
    klasgroepen.Prepare = &BuildKlasgroepSelectielijst;
    // Builds the list again just as Prepare does; the rows of the record type are deleted first,
    // so this does not double them.
    klasgroepen.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        BuildKlasgroepSelectielijst(session, jobID, jobData);
        return TJobResult{};
    };
    klasgroepen.RightsKey = S("*");
    server.RegisterJobHandler(JobKlasgroepSelectielijst, std::move(klasgroepen));

    // One screen starts this job, so its right is given at registration; the handler itself makes
    // no rights check.
    server.RegisterJobHandler(JobKlasnummer, {
                                                 .Prepare = &PrepareKlasnummer,
                                                 .Execute = &ExecuteKlasnummer,
                                                 .RightsKey = S("TKlasnummersToekennenForm"),
                                             });
}

} // namespace Klasplaatsingjobs
