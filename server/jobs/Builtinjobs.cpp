#include "jobs/Builtinjobs.h"
#include "Departementjobs.h"
#include "Discimussyncjobs.h"
#include "Dienstonderbrekingjobs.h"
#include "Beleidsinfojobs.h"
#include "Beleidslijstjobs.h"
#include "Vervangingjobs.h"
#include "Lesverdelingjobs.h"
#include "Toegewezenleerlingenjobs.h"
#include "Llolijstenjobs.h"
#include "Uurverdelingjobs.h"
#include "Dimonajobs.h"
#include "Dimonacredentialjobs.h"
#include "Discimuslivejobs.h"
#include "Discimusverwijderjobs.h"
#include "Documentjobs.h"
#include "Gemeentejobs.h"
#include "Inschrijfwizardjobs.h"
#include "Inschrijvingjobs.h"
#include "Groepsinschrijvingjobs.h"
#include "Studiebewijsgroepjobs.h"
#include "Jaaroverdrachtjobs.h"
#include "Vaktitularisjobs.h"
#include "Kalenderjobs.h"
#include "Klasplaatsingjobs.h"
#include "Leerlingimportjobs.h"
#include "Leerlingkaartjobs.h"
#include "Office365jobs.h"
#include "Personeeljobs.h"
#include "Bezoldigingjobs.h"
#include "Stakingvoordeeljobs.h"
#include "Facturatiejobs.h"
#include "Detailboekjobs.h"
#include "Leegmaakjobs.h"
#include "Onderhoudadresjobs.h"
#include "Remapcodesjobs.h"
#include "Remapleerlingjobs.h"
#include "Pomjobs.h"
#include "Domicilnrjobs.h"
#include "Spreidingjobs.h"
#include "Opvragingjobs.h"
#include "Afdrukdocumentjobs.h"
#include "Leveringoverzichtjobs.h"
#include "Totaaljobs.h"
#include "Groepselectiejobs.h"
#include "Aanmaningjobs.h"
#include "Zoekfactuurjobs.h"
#include "Exportfacturenjobs.h"
#include "Boekhoudjobs.h"
#include "Artikellijstjobs.h"
#include "Rapportmodeljobs.h"
#include "Wizardvakkenmodeljobs.h"
#include "Rapportopmerkingjobs.h"
#include "Stamboekjobs.h"
#include "Steekkaartjobs.h"
#include "Structuurbeheerjobs.h"
#include "Studieaanbodjobs.h"
#include "Vragenlijstjobs.h"
#include "Zendingjobs.h"
#include "Leerlingdossierjobs.h"
#include "Afwezigheidsnotajobs.h"
#include "Aanwezigheidsopvolgingjobs.h"
#include "Aanwezigheidsregisterjobs.h"
#include "Deliberatiejobs.h"
#include "Modulairjobs.h"
#include "Arbeidsongevaljobs.h"
#include "Docsignbeheerjobs.h"
#include "Apiexportjobs.h"
#include "Olapjobs.h"
#include "Leerlingaantaljobs.h"
#include "Tenantmailjobs.h"
#include "Persoontestkopiejobs.h"
#include "Personeelloginjobs.h"
#include "Structuurschemajobs.h"

#include "Embeddedserver.h"
#include "Lesstructuurjobs.h"
#include "Toetsenjobs.h"
#include "Toetsgroepjobs.h"
#include "Toetsrapportjobs.h"
#include "Lvsbeheerjobs.h"
#include "Lvsbulkjobs.h"
#include "Lvsgroepjobs.h"
#include "Verdelingjobs.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>

QVariant Builtinjobs::ParamValue(const TParamValues& params, const char* name)
{
    for (const TParamValue& param : params)
        if (param.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return param.Value;
    return QVariant();
}

TPacketField Builtinjobs::PacketField(const char* name, TFieldType type, int size)
{
    TPacketField field;
    field.Name = QString::fromLatin1(name);
    field.DataType = type;
    field.Size = size;
    field.ReadOnly = true;
    return field;
}

QDate Builtinjobs::DateOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QString)
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    return value.toDate();
}

void Builtinjobs::ClearJobRows(TEmbeddedSession& session, int jobType, const QVariant& jobID)
{
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{QStringLiteral("JOBTYPE"), jobType}, {QStringLiteral("JOBID"), jobID}});
}

void Builtinjobs::RaiseBadJobData(int jobType)
{
    Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {jobType});
}

int Builtinjobs::JobInt(const QVariantList& data, int index, int jobType)
{
    bool ok = false;
    const int value = index < data.size() ? data.at(index).toInt(&ok) : 0;
    if (!ok)
        RaiseBadJobData(jobType);
    return value;
}

namespace {

using Builtinjobs::DateOf;

void BuildKlasSelectielijst(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Builtinjobs::JobKlasSelectielijst;
    const QVariantList data = jobData.toList();
    const QDate date = data.size() >= 3 ? DateOf(data.at(1)) : QDate();
    if (data.size() < 3 || !date.isValid())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobKlasSelectielijst});
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobKlasSelectielijst});
    const int institution = data.at(0).toInt();
    const int typeRecord = data.at(2).toInt();
    const QString tick = data.size() > 3 && data.at(3).toString() == QLatin1String("+") ? QStringLiteral("+")
                                                                                        : QStringLiteral("-");
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                "AND J_TYPERECORD = :TYPERECORD"),
                 {{QStringLiteral("JOBTYPE"), JobKlasSelectielijst},
                  {QStringLiteral("JOBID"), jobID},
                  {QStringLiteral("TYPERECORD"), typeRecord}});
    struct TKlas
    {
        int ID;
        int Pupils;
        QString Code;
        QString Omschrijving;
    };
    QList<TKlas> classes;
    {
        QSqlQuery q = session.Exec(
            QStringLiteral("SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, "
                           "  (SELECT COUNT(*) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                           "    WHERE KG_KLAS_FK = KL_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM) "
                           "FROM KLAS JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                           "WHERE KL_INSTELLING_FK = :IS_ID "
                           "  AND :DATUM BETWEEN SJ_GELDIGVAN AND COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) "
                           "ORDER BY KL_CODE"),
            {{QStringLiteral("IS_ID"), institution}, {QStringLiteral("DATUM"), date}});
        while (q.next())
            classes << TKlas{q.value(0).toInt(), q.value(3).toInt(), q.value(1).toString(), q.value(2).toString()};
    }
    for (const TKlas& klas : std::as_const(classes)) {
        session.InsertJobRow(JobKlasSelectielijst, jobID, typeRecord,
                             {{QStringLiteral("J_INTEGER1"), klas.ID},
                              {QStringLiteral("J_INTEGER2"), klas.Pupils},
                              {QStringLiteral("J_SHORTTEXT1"), klas.Code},
                              {QStringLiteral("J_LONGTEXT1"), klas.Omschrijving},
                              {QStringLiteral("J_BOOLEAN1"), tick}});
    }
}

} // namespace

namespace Builtinjobs {

void RegisterBuiltinJobs(TEmbeddedServer& server)
{
    TServerJobHandler klassen;
    klassen.Prepare = &BuildKlasSelectielijst;
    klassen.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        BuildKlasSelectielijst(session, jobID, jobData);
        return TJobResult{};
    };
    klassen.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobKlasSelectielijst, std::move(klassen));
    Documentjobs::RegisterDocumentJobs(server);
    Departementjobs::RegisterDepartementJobs(server);
    Discimussyncjobs::RegisterDiscimusSyncJobs(server);
    Discimuslivejobs::RegisterDiscimusLiveJobs(server);
    Office365jobs::RegisterOffice365Jobs(server);
    Zendingjobs::RegisterZendingJobs(server);
    Gemeentejobs::RegisterGemeenteJobs(server);
    Dimonajobs::RegisterDimonaJobs(server);
    Vragenlijstjobs::RegisterVragenlijstJobs(server);
    Leerlingkaartjobs::RegisterLeerlingkaartJobs(server);
    Steekkaartjobs::RegisterSteekkaartJobs(server);
    Leerlingimportjobs::RegisterLeerlingimportJobs(server);
    Rapportmodeljobs::RegisterRapportmodelJobs(server);
    Rapportopmerkingjobs::RegisterRapportopmerkingJobs(server);
    Personeeljobs::RegisterPersoneelJobs(server);
    Bezoldigingjobs::RegisterBezoldigingJobs(server);
    Stakingvoordeeljobs::RegisterStakingVoordeelJobs(server);
    // The bulk assignments of the billing master data.
    Facturatiejobs::RegisterFacturatieJobs(server);
    Detailboekjobs::RegisterDetailboekJobs(server);
    Leegmaakjobs::RegisterLeegmaakJobs(server);
    // The merge of two records of one pupil.
    Remapleerlingjobs::RegisterRemapLeerlingJobs(server);
    // The code remaps and the bulk address conversions of the server maintenance.
    Remapcodesjobs::RegisterRemapCodesJobs(server);
    Onderhoudadresjobs::RegisterOnderhoudAdresJobs(server);
    Pomjobs::RegisterPomJobs(server);
    Domicilnrjobs::RegisterDomicilNrJobs(server);
    Spreidingjobs::RegisterSpreidingJobs(server);
    // The invoices and payments per pupil and per staff member.
    Opvragingjobs::RegisterOpvragingJobs(server);
    Afdrukdocumentjobs::RegisterAfdrukdocumentJobs(server);
    Groepselectiejobs::RegisterGroepselectieJobs(server);
    Leveringoverzichtjobs::RegisterLeveringoverzichtJobs(server);
    Totaaljobs::RegisterTotaalJobs(server);
    // The reminders of open documents and the invoice search.
    Aanmaningjobs::RegisterAanmaningJobs(server);
    Zoekfactuurjobs::RegisterZoekfactuurJobs(server);
    // The booking lines of the accounting exports of invoices.
    Exportfacturenjobs::RegisterExportfacturenJobs(server);
    // The accounting totals and the outstanding amounts per detail book.
    Boekhoudjobs::RegisterBoekhoudJobs(server);
    // The articles of an article list for the horizontal delivery entry.
    Artikellijstjobs::RegisterArtikellijstJobs(server);
    Kalenderjobs::RegisterKalenderJobs(server);
    // Register numbers and removals from the department's pupil register.
    Stamboekjobs::RegisterStamboekJobs(server);
    Discimusverwijderjobs::RegisterDiscimusVerwijderJobs(server);
    // The distribution of the pupils of a virtual institution.
    Verdelingjobs::RegisterVerdelingJobs(server);
    // The enrolments tab and the withdrawal of a pupil.
    Inschrijvingjobs::RegisterInschrijvingJobs(server);
    // The career lines and sibling links the enrolment wizard makes.
    Inschrijfwizardjobs::RegisterInschrijfwizardJobs(server);

    Dienstonderbrekingjobs::RegisterDienstonderbrekingJobs(server);
    Vervangingjobs::RegisterVervangingJobs(server);
    Lesverdelingjobs::RegisterLesverdelingJobs(server);
    Toegewezenleerlingenjobs::RegisterToegewezenleerlingenJobs(server);
    // The follow-up pupil lists of a login.
    Llolijstenjobs::RegisterLlolijstenJobs(server);
    Structuurbeheerjobs::RegisterStructuurbeheerJobs(server);
    Studieaanbodjobs::RegisterStudieaanbodJobs(server);
    Uurverdelingjobs::RegisterUurverdelingJobs(server);
    // Placing pupils in classes and packages, class groups to choose from
    // and class numbers.
    Klasplaatsingjobs::RegisterKlasplaatsingJobs(server);
    // Withdrawing and enrolling in group, the current pupils of an
    // institution.
    Groepsinschrijvingjobs::RegisterGroepsinschrijvingJobs(server);
    // Awarding certificates in group.
    Studiebewijsgroepjobs::RegisterStudiebewijsgroepJobs(server);
    // The Dimona credentials of a governing body.
    Dimonacredentialjobs::RegisterDimonaCredentialJobs(server);
    // Transfers of pupils to another institution.
    Jaaroverdrachtjobs::RegisterJaaroverdrachtJobs(server);
    // The characteristics search and the parent-website accounts.
    Leerlingdossierjobs::RegisterLeerlingdossierJobs(server);
    Vaktitularisjobs::RegisterVakTitularisJobs(server);
    // The policy information of an institution or a school community.
    Beleidsinfojobs::RegisterBeleidsinfoJobs(server);
    // The policy lists of a school community and the SES counts.
    Beleidslijstjobs::RegisterBeleidslijstJobs(server);
    // The pupils for the absence notes to parents.
    Afwezigheidsnotajobs::RegisterAfwezigheidsnotaJobs(server);
    // A pupil's attendance calls to the department.
    Aanwezigheidsopvolgingjobs::RegisterAanwezigheidsopvolgingJobs(server);
    // The monthly attendance registers.
    Aanwezigheidsregisterjobs::RegisterAanwezigheidsregisterJobs(server);
    // The selection lists and print lines of the deliberation report.
    Deliberatiejobs::RegisterDeliberatieJobs(server);
    // The partial certificates of modular education.
    Modulairjobs::RegisterModulairJobs(server);
    // The subject-model wizard.
    Wizardvakkenmodeljobs::RegisterWizardVakkenmodelJobs(server);
    // The school and work accidents of an institution.
    Arbeidsongevaljobs::RegisterArbeidsongevalJobs(server);
    // The dates and deletions of the signed study certificates' packages.
    Docsignbeheerjobs::RegisterDocsignbeheerJobs(server);
    // The stored queries exported for an institution.
    Apiexportjobs::RegisterApiexportJobs(server);
    // The stored statistics queries shown as a cube.
    Olapjobs::RegisterOlapJobs(server);
    // The pupil counts sent to the maker.
    Leerlingaantaljobs::RegisterLeerlingaantalJobs(server);
    // Mail through an Office 365 tenant (the test mail of the website reminders).
    Tenantmailjobs::RegisterTenantmailJobs(server);
    // Copies of test and questionnaire definitions of persons.
    Persoontestkopiejobs::RegisterPersoontestkopieJobs(server);
    // The login of a staff member.
    Personeelloginjobs::RegisterPersoneelLoginJobs(server);
    // The modules of the trainings placed on an adult-education structure schema.
    Structuurschemajobs::RegisterStructuurschemaJobs(server);
    // The lesson units made for many classes at once and the lesson activities of a lesson group.
    Lesstructuurjobs::RegisterLesstructuurJobs(server);
    Toetsenjobs::RegisterToetsenJobs(server);
    // A teacher's pupil groups moved or copied, and the results of a test.
    Toetsgroepjobs::RegisterToetsgroepJobs(server);
    Toetsrapportjobs::RegisterToetsrapportJobs(server);
    // The rules on the roles and types of pupil tracking.
    Lvsbeheerjobs::RegisterLvsbeheerJobs(server);
    // The bulk management of interventions and guidance records.
    Lvsbulkjobs::RegisterLvsbulkJobs(server);
    Lvsgroepjobs::RegisterLvsgroepJobs(server);
}

} // namespace Builtinjobs
