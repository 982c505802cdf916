/*
 * Compares two lesson distributions and records each difference as a row of JOBDATA. Execute
 * checks the job data and both distributions first, then reads the two sides through Lijnen, which
 * folds the identifying fields of a line into one key text. Lines with equal keys are paired one
 * to one through a hash of positions in the destination list. Schrijf stores what differs within a
 * pair and what stays without a partner. Nothing is kept between runs: all state is local to
 * Execute.
 */
#include "timetabling/Lesverdelingverschiljobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

namespace Lesverdelingverschiljobs {

namespace {

// The fields two lines must share to be the same line.
const char* const cSleutelvelden[] = {
    "LTD_INSTELLING_FK", "LTD_VESTIGINGSPLAATS_FK", "LTD_PERSONEEL_FK", "LTD_TITULARIS_FK", "LTD_VAK_FK",
    "LTD_OFFICIEELVAK_FK", "LTD_EENHEID_FK", "LTD_ADMGROEP_FK", "LTD_LEERJAAR_FKP", "LTD_GRAAD_FKP",
    "LTD_RUBRICERING_FKP", "LTD_LOKAAL_FK", "LTD_ONDERWIJSVORM_FKP", "LTD_RICHTGRAAD_FKP", "LTD_SOORTUUR_FKP",
    "LTD_STUDIEGEBIED_FKP", "LTD_ADMTOESTAND", "LTD_DAG", "LTD_VANUUR", "LTD_TOTUUR", "LTD_VAN", "LTD_TOT",
    "LTD_FLAGS"};

// Sleutel decides which lines pair up; Uren, Noemer and Groep are only compared once a pair is
// made.
struct TLijn
{
    int ID = 0;
    QString Sleutel;
    qint64 Uren = 0;
    qint64 Noemer = 0;
    QString Groep;
};

QList<TLijn> Lijnen(TEmbeddedSession& session, int ltID, bool alleenInstelling, int isID)
{
    QStringList velden;
    for (const char* veld : cSleutelvelden)
        velden << S(veld);
    // The loop below reads the key fields by position from column 5, so a column added before them
    // must move that start too.
    QString sql = S("SELECT LTD_ID, LTD_UREN, LTD_NOEMER, LTD_GROEPTYPE, LTD_GROEP_FK, ") + velden.join(S(", ")) +
                  S(" FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID");
    TParamValues params{{S("LT_ID"), ltID}};
    // Without this filter isID is not used at all, so its value does not matter then.
    if (alleenInstelling) {
        sql += S(" AND LTD_INSTELLING_FK = :IS_ID");
        params.append({S("IS_ID"), isID});
    }
    // Execute pairs equal lines in list order, so this order makes the pairing repeatable.
    sql += S(" ORDER BY LTD_ID");
    QList<TLijn> lijnen;
    QSqlQuery q = session.Exec(sql, params);
    while (q.next()) {
        TLijn lijn;
        lijn.ID = q.value(0).toInt();
        lijn.Uren = q.value(1).toLongLong();
        lijn.Noemer = q.value(2).toLongLong();
        // A null part becomes "-": type 2 without a group gives "2|-".
        lijn.Groep = (q.value(3).isNull() ? S("-") : q.value(3).toString()) + S("|") +
                     (q.value(4).isNull() ? S("-") : q.value(4).toString());
        QStringList sleutel;
        // A null gets a mark of its own, so it does not match an empty text.
        for (int i = 5; i < q.record().count(); ++i)
            sleutel << (q.value(i).isNull() ? S("\x01") : q.value(i).toString());
        // The separator keeps neighbouring fields apart: "1","23" and "12","3" would otherwise
        // both read "123".
        lijn.Sleutel = sleutel.join(QChar(0x1f));
        lijnen.append(lijn);
    }
    return lijnen;
}

void Schrijf(TEmbeddedSession& session, int jobID, int soort, int lijn, const QVariant& tweede = QVariant(),
             const QVariant& derde = QVariant(), const QVariant& vierde = QVariant())
{
    session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, "
                   "J_INTEGER4) VALUES (:J_ID, :JOBID, :JOBTYPE, :SOORT, :LIJN, :TWEEDE, :DERDE, :VIERDE)"),
                 {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                  {S("JOBID"), jobID},
                  {S("JOBTYPE"), JobVerschilLesverdelingen},
                  {S("SOORT"), soort},
                  {S("LIJN"), lijn},
                  {S("TWEEDE"), tweede},
                  {S("DERDE"), derde},
                  {S("VIERDE"), vierde}});
}

void MoetBestaan(TEmbeddedSession& session, int ltID)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM LESVERDELING WHERE LT_ID = :LT_ID"), {{S("LT_ID"), ltID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Lesverdeling %d niet gevonden."), {ltID});
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // A value that is no list converts to an empty one and is refused by the size check.
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobVerschilLesverdelingen});
    const int bron = data[0].toInt();
    const int doel = data[1].toInt();
    const int opties = data[2].toInt();
    const int isID = data[3].toInt();
    MoetBestaan(session, bron);
    MoetBestaan(session, doel);
    // The options are bits that combine: 6 turns on both the institution filter and the group
    // comparison.
    const bool alleenInstelling = (opties & 2) != 0;
    const bool klassen = (opties & 4) != 0;
    Builtinjobs::ClearJobRows(session, JobVerschilLesverdelingen, jobID);

    const QList<TLijn> bronLijnen = Lijnen(session, bron, alleenInstelling, isID);
    QList<TLijn> doelLijnen = Lijnen(session, doel, alleenInstelling, isID);
    QHash<QString, QList<int>> vrij; // destination lines by their fields, in id order
    for (qsizetype i = 0; i < doelLijnen.size(); ++i)
        vrij[doelLijnen[i].Sleutel].append(static_cast<int>(i));
    QList<bool> gebruikt(doelLijnen.size(), false);
    for (const TLijn& lijn : bronLijnen) {
        // An unknown key gets an empty list here, so one test covers both no match and all matches
        // used up. With three equal source lines against two destination lines, the third is
        // reported as removed.
        QList<int>& kandidaten = vrij[lijn.Sleutel];
        if (kandidaten.isEmpty()) {
            Schrijf(session, jobID, RecordWeggehaald, lijn.ID);
            continue;
        }
        const int index = kandidaten.takeFirst();
        gebruikt[index] = true;
        const TLijn& ander = doelLijnen[index];
        // Hours and denominator are compared as stored, so 1/2 against 2/4 counts as a difference.
        // The row carries only the hours.
        if (lijn.Uren != ander.Uren || lijn.Noemer != ander.Noemer)
            Schrijf(session, jobID, RecordUren, ander.ID, lijn.ID, lijn.Uren, ander.Uren);
        // Independent of the hours test: one pair can yield both rows.
        if (klassen && lijn.Groep != ander.Groep)
            Schrijf(session, jobID, RecordKlassen, ander.ID, lijn.ID);
    }
    for (qsizetype i = 0; i < doelLijnen.size(); ++i)
        if (!gebruikt[i])
            Schrijf(session, jobID, RecordNieuw, doelLijnen[i].ID);
    return TJobResult{};
}

} // namespace

void RegisterLesverdelingVerschilJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobVerschilLesverdelingen,
                              {
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("TDiffLesverdelingForm"),
                              });
}

} // namespace Lesverdelingverschiljobs
