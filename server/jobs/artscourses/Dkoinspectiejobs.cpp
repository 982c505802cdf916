/*
 * Builds two overviews of the course lines of pupils who follow a given subject, with one column
 * per school year. Both jobs take the same path: Beginjaar turns the school year id into a
 * calendar year, LeesLijnen reads the lines, and Cellen reduces them to one line per pupil and
 * year. Individueel writes a row per pupil with the codes, Collectief a row per grade and year
 * with pupil counts, followed by the pupils behind each count. GraadLeerjaarCode supplies the
 * number that ranks, sorts and displays a grade with its year.
 */
#include "Dkoinspectiejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace Dkoinspectiejobs {

namespace {

constexpr auto cRightsIndividueel = "TDKOInspectieIndividueelForm";
constexpr auto cRightsCollectief = "TDKOInspectieCollectiefForm";
// Columns are J_INTEGER fields, numbered from 1. The individual overview stops at 19 because
// J_INTEGER20 holds the pupil; the collective one uses all 20 for years.
constexpr int cKolommenIndividueel = 19;
constexpr int cKolommenCollectief = 20;

// Every course line of the school in the period, with its option's grade,
// year and section.
constexpr auto cLijnen =
    "SELECT IU_LEERLING_FK, DKB_VAN, DKB_OFFICIEELVAK_FK, G.P_CODE, G.P_OMSCHRIJVING, J.P_CODE, J.P_OMSCHRIJVING, "
    "AG_DKOSECTIE_FKP "
    "FROM DKOLOOPBAAN "
    "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
    "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
    "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
    "LEFT JOIN PARMTAB G ON G.P_ID = AG_DKOGRAAD_FKP "
    "LEFT JOIN PARMTAB J ON J.P_ID = AG_LEERJAAR_FKP "
    "WHERE IU_SCHOOL_FK = :SC AND DKB_VAN >= :VAN AND DKB_VAN <= :TOT "
    "ORDER BY IU_LEERLING_FK, DKB_VAN, DKB_ID";

// One course line, with its year as an offset from the first column; Vak tells whether it is of
// the subject asked for.
struct TLijn
{
    int Leerling = 0;
    int Jaar = 0; // column index from 0
    bool Vak = false;
    QString Graad;
    QString GraadNaam;
    QString Leerjaar;
    QString LeerjaarNaam;
    int Sectie = 0;
    int Code() const { return GraadLeerjaarCode(Graad, Leerjaar); }
};

// Compares the code as text, so it must be written with its leading zero.
bool HogereGraad(const QString& graad)
{
    return graad == QLatin1String("01") || graad == QLatin1String("02") || graad == QLatin1String("06");
}

// The first school year (its code) of the job's school year id.
int Beginjaar(TEmbeddedSession& session, int schooljaar, int jobType)
{
    QSqlQuery q = session.Exec(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = :SJ"), {{S("SJ"), schooljaar}});
    bool ok = false;
    // Without a row ok stays false, so an unknown id and a code that is no number are refused
    // alike.
    const int jaar = q.next() ? q.value(0).toString().trimmed().toInt(&ok) : 0;
    if (!ok)
        Builtinjobs::RaiseBadJobData(jobType);
    return jaar;
}

QList<TLijn> LeesLijnen(TEmbeddedSession& session, int school, int vak, int beginjaar, int kolommen)
{
    QList<TLijn> lijnen;
    // The period ends at the current school year or at the last column, whichever comes first.
    // From 2010 with 19 columns the limit is 2028; run in October 2024 it is 2024, and lines
    // starting from 2010-09-01 to 2025-08-31 are read. A first year that lies in the future gives
    // an empty list.
    const int eindjaar = std::min(SchooljaarVan(QDate::currentDate()), beginjaar + kolommen - 1);
    if (eindjaar < beginjaar)
        return lijnen;
    QSqlQuery q = session.Exec(S(cLijnen), {{S("SC"), school},
                                            {S("VAN"), QDate(beginjaar, 9, 1)},
                                            {S("TOT"), QDate(eindjaar + 1, 8, 31)}});
    while (q.next()) {
        TLijn lijn;
        lijn.Leerling = q.value(0).toInt();
        lijn.Jaar = SchooljaarVan(Builtinjobs::DateOf(q.value(1))) - beginjaar;
        lijn.Vak = !q.value(2).isNull() && q.value(2).toInt() == vak;
        lijn.Graad = q.value(3).toString();
        lijn.GraadNaam = q.value(4).toString();
        lijn.Leerjaar = q.value(5).toString();
        lijn.LeerjaarNaam = q.value(6).toString();
        lijn.Sectie = q.value(7).isNull() ? 0 : q.value(7).toInt();
        // The offset becomes a field number later on, so nothing outside the columns may pass.
        if (lijn.Jaar >= 0 && lijn.Jaar < kolommen)
            lijnen << lijn;
    }
    return lijnen;
}

// Per pupil and year the line that stands for it: the highest code among
// the lines that count.
using TCellen = QMap<int, QMap<int, TLijn>>;

// Works in two passes: the first collects the pupils with at least one line of the subject in the
// period, the second picks their lines that pass telt. The first pass ignores telt, so a pupil can
// qualify through a line that is itself not counted.
TCellen Cellen(const QList<TLijn>& lijnen, const std::function<bool(const TLijn&)>& telt)
{
    QSet<int> leerlingen;
    for (const TLijn& lijn : lijnen)
        if (lijn.Vak)
            leerlingen.insert(lijn.Leerling);
    TCellen cellen;
    for (const TLijn& lijn : lijnen) {
        if (!leerlingen.contains(lijn.Leerling) || !telt(lijn))
            continue;
        QMap<int, TLijn>& rij = cellen[lijn.Leerling];
        const auto bestaand = rij.constFind(lijn.Jaar);
        // On equal codes the line read first stays, which is the one that started earliest. With
        // 203 and 301 in the same year, 301 is kept.
        if (bestaand == rij.constEnd() || bestaand->Code() < lijn.Code())
            rij.insert(lijn.Jaar, lijn);
    }
    return cellen;
}

QVariantList Gegevens(const QVariant& jobData, int aantal, int jobType)
{
    const QVariantList data = jobData.toList();
    if (data.size() != aantal)
        Builtinjobs::RaiseBadJobData(jobType);
    return data;
}

TJobResult Individueel(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, 3, JobInspectieIndividueel);
    const int school = Builtinjobs::JobInt(data, 0, JobInspectieIndividueel);
    const int schooljaar = Builtinjobs::JobInt(data, 1, JobInspectieIndividueel);
    const int vak = Builtinjobs::JobInt(data, 2, JobInspectieIndividueel);
    session.RequireRight(S(cRightsIndividueel), urRead);
    const int beginjaar = Beginjaar(session, schooljaar, JobInspectieIndividueel);
    const TCellen cellen = Cellen(LeesLijnen(session, school, vak, beginjaar, cKolommenIndividueel),
                                  [](const TLijn& lijn) { return lijn.Vak; });
    for (auto it = cellen.constBegin(); it != cellen.constEnd(); ++it) {
        TParamValues velden{{S("J_INTEGER20"), it.key()}};
        // Only years with a line get a field: grade "02", year "04" at offset 3 puts 204 in
        // J_INTEGER4.
        for (auto cel = it->constBegin(); cel != it->constEnd(); ++cel)
            velden << TParamValue{S("J_INTEGER%1").arg(cel.key() + 1), cel->Code()};
        session.InsertJobRow(JobInspectieIndividueel, jobID, 0, velden);
    }
    return {};
}

TJobResult Collectief(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, 5, JobInspectieCollectief);
    const int school = Builtinjobs::JobInt(data, 0, JobInspectieCollectief);
    const int schooljaar = Builtinjobs::JobInt(data, 1, JobInspectieCollectief);
    const int vak = Builtinjobs::JobInt(data, 2, JobInspectieCollectief);
    const int sectie = Builtinjobs::JobInt(data, 3, JobInspectieCollectief);
    const QVariant hogereGraadWaarde = data.at(4);
    // The flag may arrive as text or as another type. As text only "+" and "true" in any case
    // switch it on; other text counts as off.
    const bool hogereGraadOpVak = hogereGraadWaarde.typeId() == QMetaType::QString
                                      ? hogereGraadWaarde.toString() == QLatin1String("+")
                                            || hogereGraadWaarde.toString().compare(S("true"), Qt::CaseInsensitive) == 0
                                      : hogereGraadWaarde.toBool();
    session.RequireRight(S(cRightsCollectief), urRead);
    const int beginjaar = Beginjaar(session, schooljaar, JobInspectieCollectief);
    const TCellen cellen =
        Cellen(LeesLijnen(session, school, vak, beginjaar, cKolommenCollectief), [&](const TLijn& lijn) {
            // A section of 0 or less means no filter. Lines without a section have 0 and so drop
            // out once a section is chosen.
            if (sectie > 0 && lijn.Sectie != sectie)
                return false;
            // With the flag off, lines of other subjects also count when their grade is one
            // HogereGraad accepts.
            return lijn.Vak || (!hogereGraadOpVak && HogereGraad(lijn.Graad));
        });

    // The grades and years in the order of their codes.
    struct TGroep
    {
        QString Naam;
        QMap<int, QList<int>> Leerlingen; // year -> pupils
    };
    // The number in the key gives the order, and the text keeps apart codes that yield the same
    // number: "A/01" and "B/01" both give 1 but form two groups.
    QMap<std::pair<int, QString>, TGroep> groepen;
    for (auto it = cellen.constBegin(); it != cellen.constEnd(); ++it)
        for (const TLijn& lijn : *it) {
            TGroep& groep = groepen[{lijn.Code(), lijn.Graad + QLatin1Char('/') + lijn.Leerjaar}];
            if (groep.Naam.isEmpty())
                groep.Naam = (lijn.GraadNaam + S(" / ") + lijn.LeerjaarNaam).left(80);
            // Cellen leaves one line per pupil and year, so a pupil stands in just one group for a
            // year and the list size is a count of pupils.
            groep.Leerlingen[lijn.Jaar] << it.key();
        }
    int rij = 0;
    for (const TGroep& groep : std::as_const(groepen)) {
        ++rij;
        TParamValues velden{{S("J_LONGTEXT1"), groep.Naam}};
        for (auto jaar = groep.Leerlingen.constBegin(); jaar != groep.Leerlingen.constEnd(); ++jaar)
            velden << TParamValue{S("J_INTEGER%1").arg(jaar.key() + 1), int(jaar->size())};
        session.InsertJobRow(JobInspectieCollectief, jobID, 0, velden);
        // The pupil rows, written with 1 where the count row has 0, point back to their cell:
        // group 3 at offset 4 gives 304. Offsets stay below 20, so the cells of two groups cannot
        // share a number. The offset here counts from 0, while the count fields start at 1.
        for (auto jaar = groep.Leerlingen.constBegin(); jaar != groep.Leerlingen.constEnd(); ++jaar)
            for (int leerling : *jaar)
                session.InsertJobRow(JobInspectieCollectief, jobID, 1,
                                     {{S("J_INTEGER1"), leerling},
                                      {S("J_INTEGER2"), 100 * rij + jaar.key()},
                                      {S("J_LONGTEXT1"), groep.Naam}});
    }
    return {};
}

// The rights key is the same for both jobs; each one asks for the read right of its own screen
// with RequireRight before its first query.
void Register(TEmbeddedServer& server, int jobType, TServerJobHandler::TExecute execute)
{
    // Reading the overview is all the job does: the read right of the screen.
    server.RegisterJobHandler(jobType, {
                                           .Execute = std::move(execute),
                                           .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                           .RightsKey = S("*"),
                                       });
}

} // namespace

// The factor 100 lets the grade weigh more than the year: "02" and "03" give 203. A part that is
// empty or not a number counts as 0, so "" and "01" give 1.
int GraadLeerjaarCode(const QString& graad, const QString& leerjaar)
{
    bool ok = false;
    int g = graad.trimmed().toInt(&ok);
    if (!ok)
        g = 0;
    int j = leerjaar.trimmed().toInt(&ok);
    if (!ok)
        j = 0;
    return 100 * g + j;
}

// The school year starts on 1 September and is named by its first calendar year: 2024-08-31 gives
// 2023, 2024-09-01 gives 2024. An invalid date gives 0, which LeesLijnen then drops as a negative
// offset.
int SchooljaarVan(const QDate& datum)
{
    if (!datum.isValid())
        return 0;
    return datum.month() >= 9 ? datum.year() : datum.year() - 1;
}

void RegisterDkoinspectieJobs(TEmbeddedServer& server)
{
    Register(server, JobInspectieIndividueel, Individueel);
    Register(server, JobInspectieCollectief, Collectief);
}

} // namespace Dkoinspectiejobs
