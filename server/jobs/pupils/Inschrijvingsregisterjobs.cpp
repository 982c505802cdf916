#include "pupils/Inschrijvingsregisterjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

namespace {

using namespace Inschrijvingsregisterjobs;

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// The flags of a refused registration: the seven motivation lines.
constexpr int cWeigeringVlaggen = 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x40000;
constexpr int cIndicatorVlag = 0x4;

int Int(const QVariant& value, int leeg = -1)
{
    bool ok = false;
    const int i = value.toInt(&ok);
    return value.isNull() || !ok ? leeg : i;
}

QDate DatumVan(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    const QDateTime dt = value.toDateTime();
    return dt.isValid() ? dt.date() : value.toDate();
}

struct TTelling
{
    int Alle = 0;
    int Indicator = 0;
};

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 13 || Int(data.at(0)) <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobInschrijvingsregister});
    const int instelling = Int(data.at(0));
    QDate moment = DatumVan(data.at(1));
    if (!moment.isValid())
        moment = session.GetServerDateTime().date();
    const QDate inschrijfdatum = DatumVan(data.at(2));
    const int eigenRecord = Int(data.at(4));
    int vestigingsplaats = Int(data.at(5));
    const int klasgroep = Int(data.at(6));
    const int admgroep = Int(data.at(7));
    const QDate geboorte = DatumVan(data.at(12));

    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{S("JOBTYPE"), JobInschrijvingsregister}, {S("JOBID"), jobID}});

    // The register's school year, counted as the register counts a toddler
    // born late in the year.
    const QDate datum = Dbchecks::GetIRDatumInSchooljaarFrom(geboorte, moment, inschrijfdatum);
    if (!datum.isValid())
        return;
    int schooljaar = -1;
    {
        QSqlQuery q = session.Exec(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM "
                                     "ORDER BY SJ_GELDIGVAN DESC"),
                                   {{S("DATUM"), datum}});
        if (q.next())
            schooljaar = q.value(0).toInt();
    }
    if (schooljaar <= 0)
        return;
    if (vestigingsplaats <= 0 && klasgroep > 0) {
        QSqlQuery q = session.Exec(S("SELECT KL_VESTIGINGSPLAATS_FK FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                     "WHERE KG_ID = :KG_ID"),
                                   {{S("KG_ID"), klasgroep}});
        if (q.next())
            vestigingsplaats = Int(q.value(0));
    }

    // The latest status of each record.
    QHash<int, QString> status;
    {
        QSqlQuery q = session.Exec(
            S("SELECT IRS_INSCHRIJVING_FK, P_CODE FROM IRSTATUS JOIN IRINSCHRIJVING ON IRI_ID = IRS_INSCHRIJVING_FK "
              "LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
              "WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID ORDER BY IRS_TIJDSTIP, IRS_ID"),
            {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
        while (q.next())
            status.insert(q.value(0).toInt(), q.value(1).toString().trimmed());
    }
    struct TRecord
    {
        int Admgroep;
        int Vestigingsplaats;
        bool Zittend;
        bool Indicator;
    };
    QList<TRecord> records;
    {
        QSqlQuery q = session.Exec(S("SELECT IRI_ID, IRI_ADMGROEP_FK, IRI_VESTIGINGSPLAATS_FK, IRI_VOORRANGSGROEP, "
                                     "IRI_VLAGGEN FROM IRINSCHRIJVING "
                                     "WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID"),
                                   {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
        while (q.next()) {
            const int id = q.value(0).toInt();
            const int vlaggen = Int(q.value(4), 0);
            const QString code = status.value(id);
            if (id == eigenRecord || (vlaggen & cWeigeringVlaggen) != 0 || code == QLatin1String("N")
                || code == QLatin1String("A"))
                continue;
            records << TRecord{Int(q.value(1)), Int(q.value(2)), Int(q.value(3)) == 0,
                               (vlaggen & cIndicatorVlag) != 0};
        }
    }

    QSqlQuery q = session.Exec(
        S("SELECT IRC_ID, IRC_OMSCHRIJVING, IRC_AANTAL, IRC_AANTALINDICATOR, IRC_VLAGGEN, IRC_DATUMVOLZET, "
          "IRC_DATUMOPHEFFING, IRC_ADMGROEP_FK, IRC_VESTIGINGSPLAATS_FK FROM IRCAPACITEIT "
          "WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID ORDER BY IRC_ID"),
        {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
    QList<TParamValues> rows;
    while (q.next()) {
        const int capAdmgroep = Int(q.value(7));
        const int capVestigingsplaats = Int(q.value(8));
        // A capacity of another group or location is not the pupil's; while
        // the location is still unknown, no location's capacity is.
        if (capAdmgroep > 0 && capAdmgroep != admgroep)
            continue;
        if (capVestigingsplaats > 0 && capVestigingsplaats != vestigingsplaats)
            continue;
        TTelling zittend, ingeschreven;
        for (const TRecord& r : std::as_const(records)) {
            if (capAdmgroep > 0 && r.Admgroep != capAdmgroep)
                continue;
            if (capVestigingsplaats > 0 && r.Vestigingsplaats != capVestigingsplaats)
                continue;
            TTelling& t = r.Zittend ? zittend : ingeschreven;
            ++t.Alle;
            if (r.Indicator)
                ++t.Indicator;
        }
        const int aantal = Int(q.value(2), 0);
        const int indicator = Int(q.value(3), 0);
        rows << TParamValues{{S("J_INTEGER1"), q.value(0).toInt()},
                             {S("J_EXTRALONGTEXT1"), q.value(1).toString().left(255)},
                             {S("J_INTEGER2"), aantal},
                             {S("J_INTEGER3"), indicator},
                             {S("J_INTEGER4"), aantal - indicator},
                             {S("J_INTEGER5"), zittend.Alle},
                             {S("J_INTEGER6"), zittend.Indicator},
                             {S("J_INTEGER7"), zittend.Alle - zittend.Indicator},
                             {S("J_INTEGER8"), ingeschreven.Alle},
                             {S("J_INTEGER9"), ingeschreven.Indicator},
                             {S("J_INTEGER10"), ingeschreven.Alle - ingeschreven.Indicator},
                             {S("J_INTEGER11"), Int(q.value(4), 0)},
                             {S("J_DATE1"), q.value(5)},
                             {S("J_DATE2"), q.value(6)},
                             {S("J_INTEGER12"), schooljaar}};
    }
    q.finish();
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobInschrijvingsregister, jobID, 0, row);
}

} // namespace

namespace Inschrijvingsregisterjobs {

void RegisterInschrijvingsregisterJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = &Prepare;
    handler.RightsKey = S("TInschrijvingsWizardForm");
    server.RegisterJobHandler(JobInschrijvingsregister, std::move(handler));
}

} // namespace Inschrijvingsregisterjobs
