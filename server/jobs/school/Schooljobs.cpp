#include "school/Schooljobs.h"

#include "Embeddedserver.h"
#include "absences/Kleuteraanwezigheidjobs.h"
#include "badges/Prikkingjobs.h"
#include "adultcourses/Vwovolgsysteemjobs.h"
#include "adultcourses/Vwomagdajobs.h"
#include "adultcourses/Vwokbijobs.h"
#include "adultcourses/Vwodavincijobs.h"
#include "adultcourses/Vwosaldojobs.h"
#include "adultcourses/Vwoklasherinschrijvenjobs.h"
#include "adultcourses/Vwoklassikaaljobs.h"
#include "adultcourses/Vwoinschrijvingenjobs.h"
#include "adultcourses/Vwocursistselectiejobs.h"
#include "adultcourses/Vwoafdrukresultatenjobs.h"
#include "adultcourses/Vwocursistmodulesjobs.h"
#include "adultcourses/Vwodocumentjobs.h"
#include "adultcourses/Vwogetuiginggroepjobs.h"
#include "adultcourses/Vwoopleidingschequesjobs.h"
#include "adultcourses/Vwoafwezighedenjobs.h"
#include "attendance/Afwezigheidgroepjobs.h"
#include "attendance/Afwezigheidsjobs.h"
#include "attendance/Afwezigheidsverzameljobs.h"
#include "attendance/Opvolgingcodesjobs.h"
#include "attendance/Registratiefichejobs.h"
#include "department/Discimusraadplegingjobs.h"
#include "department/Discimusrrjobs.h"
#include "department/Dubbeleinschrijvingjobs.h"
#include "department/Discimusantwoordjobs.h"
#include "department/Dkotellingjobs.h"
#include "department/Leerlingzendingjobs.h"
#include "department/Middelenzendingjobs.h"
#include "officialtables/Taxonomietaakjobs.h"
#include "department/Rlzendingjobs.h"
#include "department/Toelatingsvoorwaardenjobs.h"
#include "department/Rlterugzendingjobs.h"
#include "department/Schrapzendingjobs.h"
#include "department/Stamboekregisterjobs.h"
#include "grades/Attitudejobs.h"
#include "onlinereports/Webrapportjobs.h"
#include "grades/Puntenjobs.h"
#include "grades/Puntenlijstjobs.h"
#include "grades/Puntenverzameljobs.h"
#include "persona/Personajobs.h"
#include "persona/Personaverzendjobs.h"
#include "persona/Personaoverzichtjobs.h"
#include "platforms/Bingeljobs.h"
#include "platforms/Didditjobs.h"
#include "cloud/O365beheerjobs.h"
#include "cloud/O365groepbeheerjobs.h"
#include "cloud/O365teamjobs.h"
#include "cloud/O365groepjobs.h"
#include "cloud/O365powershelljobs.h"
#include "cloud/O365userjobs.h"
#include "cloud/O365switchjobs.h"
#include "cloud/Tenantgraphjobs.h"
#include "pupils/Csvimportjobs.h"
#include "pupils/Inschrijvingsregisterjobs.h"
#include "pupils/Klassikaaljobs.h"
#include "pupils/Studiebewijsjobs.h"
#include "staff/Ancienniteitjobs.h"
#include "staff/Ancienniteitsynthesejob.h"
#include "attendance/Lesuuraanwezigheidjobs.h"
#include "attendance/Nlpkleuterjobs.h"
#include "staff/Omzettinguurverdelingjob.h"
#include "staff/Serverconversiejobs.h"
#include "staff/Mogelijkerljob.h"
#include "staff/Aanstellingsdocjob.h"
#include "staffdocs/Onkostenjobs.h"
#include "staffdocs/Psdocumentjobs.h"
#include "staffforms/Persjobs.h"
#include "evaluation/Evaluatorjobs.h"
#include "evaluation/Dienstverbandfunctiejobs.h"
#include "evaluation/Functiedefinitiejobs.h"
#include "staff/Doalleinstellingenjob.h"
#include "staff/Schoollistingjobs.h"
#include "billing/Detaillijnjobs.h"
#include "billing/Verzamelfacturatiejobs.h"
#include "billing/Groepsgewijsjobs.h"
#include "billing/Remmicomjobs.h"
#include "billing/Isosimportjobs.h"
#include "billing/Kaartleveringjobs.h"
#include "billing/Activiteitjobs.h"
#include "billing/Leveringidentificatiejobs.h"
#include "billing/Horizontaleleveringjobs.h"
#include "billing/Betalingsjobs.h"
#include "billing/Betaalopdrachtjobs.h"
#include "billing/Csvleveringjobs.h"
#include "billing/Opvangattestjobs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "adultcourses/Vwohvnjobs.h"
#include "adultcourses/Vwoloopbaanjobs.h"
#include "adultcourses/Cursoudemodulejobs.h"
#include "adultcourses/Cursafwezighedenjobs.h"
#include "timetabling/Agendaschedulerjobs.h"
#include "timetabling/Lesverdelingverschiljobs.h"
#include "adultorg/Vwoklasjobs.h"
#include "adultorg/Vworeceptjobs.h"
#include "adultorg/Vwoimvjobs.h"
#include "adultorg/Vwodavincistrucjobs.h"
#include "adultorg/Vwolesjobs.h"
#include "adultorg/Vwolesverdelingjobs.h"
#include "adultorg/Vwoattestjobs.h"
#include "adultorg/Vwoklasoverdrachtjobs.h"
#include "adultorg/Vwoaanbodjobs.h"
#include "artsassess/Dkoevaluatiejobs.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "artscourses/Dkoopleidingsaanbodjobs.h"
#include "artscourses/Dkogsmnummerjobs.h"
#include "artscourses/Dkoaanwlijstjobs.h"
#include "artscourses/Dkostatistiekjobs.h"
#include "artscourses/Dkocontrolefinjobs.h"
#include "artscourses/Dkoinspectiejobs.h"
#include "artscourses/Dkoomkaderingjobs.h"
#include "artscourses/Dkosemujobs.h"
#include "artscourses/Dkoselectiejobs.h"
#include "artscourses/Dkopuntenjobs.h"
#include "artscourses/Dkolegestudiebewijsjobs.h"
#include "artscourses/Dkostudiebewijsjobs.h"
#include "artscourses/Dkocriteriajobs.h"
#include "artscourses/Discimusdkosyncjobs.h"
#include "artscourses/Discimusdkoverwijderjobs.h"
#include "artscourses/Dkoinschrijfgeldjobs.h"
#include "artscourses/Dkoinuitjobs.h"
#include "artscourses/Dkoklasjobs.h"
#include "artscourses/Dkolesverplaatsingjobs.h"
#include "artscourses/Dkouurroosterjobs.h"
#include "artscourses/Dkouitschrijfjobs.h"
#include "artscourses/Dkobetalingsoverzichtjobs.h"
#include "artscourses/Dkocursusjobs.h"
#include "artscourses/Dkowisseladmgroepjobs.h"

namespace Schooljobs {

void RegisterSchoolJobs(TEmbeddedServer& server)
{
    Agendaschedulerjobs::RegisterAgendaSchedulerJobs(server);
    Lesverdelingverschiljobs::RegisterLesverdelingVerschilJobs(server);
    Afwezigheidsjobs::RegisterAfwezigheidsJobs(server);
    Afwezigheidgroepjobs::RegisterAfwezigheidgroepJobs(server);
    Registratiefichejobs::RegisterRegistratieficheJobs(server);
    Afwezigheidsverzameljobs::RegisterAfwezigheidsverzamelJobs(server);
    Opvolgingcodesjobs::RegisterOpvolgingcodesJobs(server);
    Personajobs::RegisterPersonaJobs(server);
    Personaverzendjobs::RegisterPersonaVerzendJobs(server);
    Personaoverzichtjobs::RegisterPersonaOverzichtJobs(server);
    Middelenzendingjobs::RegisterMiddelenzendingJobs(server);
    Leerlingzendingjobs::RegisterLeerlingzendingJobs(server);
    Dkotellingjobs::RegisterDkotellingJobs(server);
    Discimusraadplegingjobs::RegisterDiscimusraadplegingJobs(server);
    Dubbeleinschrijvingjobs::RegisterDubbeleinschrijvingJobs(server);
    Discimusantwoordjobs::RegisterDiscimusantwoordJobs(server);
    Rlzendingjobs::RegisterRlzendingJobs(server);
    Rlterugzendingjobs::RegisterRlterugzendingJobs(server);
    Csvimportjobs::RegisterCsvimportJobs(server);
    Puntenjobs::RegisterPuntenJobs(server);
    Attitudejobs::RegisterAttitudeJobs(server);
    Webrapportjobs::RegisterWebrapportJobs(server);
    Puntenlijstjobs::RegisterPuntenlijstJobs(server);
    Puntenverzameljobs::RegisterPuntenverzamelJobs(server);
    Studiebewijsjobs::RegisterStudiebewijsJobs(server);
    Inschrijvingsregisterjobs::RegisterInschrijvingsregisterJobs(server);
    Klassikaaljobs::RegisterKlassikaalJobs(server);
    Ancienniteitjobs::RegisterAncienniteitJobs(server);
    Ancienniteitsynthesejob::RegisterAncienniteitSyntheseJob(server);
    Kleuteraanwezigheidjobs::RegisterKleuteraanwezigheidJobs(server);
    Prikkingjobs::RegisterPrikkingJobs(server);
    Lesuuraanwezigheidjobs::RegisterLesuuraanwezigheidJobs(server);
    Nlpkleuterjobs::RegisterNlpkleuterJobs(server);
    Omzettinguurverdelingjob::RegisterOmzettingUurverdelingJob(server);
    Serverconversiejobs::RegisterServerconversieJobs(server);
    Mogelijkerljob::RegisterMogelijkeRLJob(server);
    Aanstellingsdocjob::RegisterAanstellingsDocJob(server);
    Psdocumentjobs::RegisterPsdocumentJobs(server);
    Persjobs::RegisterPersJobs(server);
    Onkostenjobs::RegisterOnkostenJobs(server);
    Functiedefinitiejobs::RegisterFunctiedefinitieJobs(server);
    Dienstverbandfunctiejobs::RegisterDienstverbandfunctieJobs(server);
    Evaluatorjobs::RegisterEvaluatorJobs(server);
    Doalleinstellingenjob::RegisterDOAlleInstellingenJob(server);
    Schoollistingjobs::RegisterSchoollistingJobs(server);
    Detaillijnjobs::RegisterDetaillijnJobs(server);
    Verzamelfacturatiejobs::RegisterVerzamelfacturatieJobs(server);
    Groepsgewijsjobs::RegisterGroepsgewijsJobs(server);
    Isosimportjobs::RegisterIsosimportJobs(server);
    Leveringidentificatiejobs::RegisterLeveringidentificatieJobs(server);
    Horizontaleleveringjobs::RegisterHorizontaleleveringJobs(server);
    Csvleveringjobs::RegisterCsvleveringJobs(server);
    // The direct debits, payment orders and bank statements.
    Betalingsjobs::RegisterBetalingsJobs(server);
    Betaalopdrachtjobs::RegisterBetaalopdrachtJobs(server);
    Remmicomjobs::RegisterRemmicomJobs(server);
    Opvangattestjobs::RegisterOpvangattestJobs(server);
    Kaartleveringjobs::RegisterKaartleveringJobs(server);
    Activiteitjobs::RegisterActiviteitJobs(server);
    Toelatingsvoorwaardenjobs::RegisterToelatingsvoorwaardenJobs(server);
    Discimusrrjobs::RegisterDiscimusrrJobs(server);
    Schrapzendingjobs::RegisterSchrapzendingJobs(server);
    Stamboekregisterjobs::RegisterStamboekregisterJobs(server);
    // The check of the data a Bingel synchronisation would take.
    Bingeljobs::RegisterBingelJobs(server);
    Didditjobs::RegisterDidditJobs(server);
    // The Graph calls of the Office 365 tenants.
    Tenantgraphjobs::RegisterTenantgraphJobs(server);
    // The bulk account actions and the standard groups of Office 365.
    O365beheerjobs::RegisterO365beheerJobs(server);
    // The domain switch of pupils' accounts and the tenant's mail contacts.
    O365switchjobs::RegisterO365switchJobs(server);
    // The school-side members of the Office 365 groups and teams.
    O365groepjobs::RegisterO365groepJobs(server);
    // The bulk maintenance of an institution's Office 365 groups.
    O365groepbeheerjobs::RegisterO365groepbeheerJobs(server);
    // The Office 365 teams: the single-team calls, their bulk creation and management.
    O365teamjobs::RegisterO365teamJobs(server);
    // The Graph calls for one account, in place of the core's answer without tenant.
    O365userjobs::RegisterO365userJobs(server);
    // The user import, the logs and the scheduled Office 365 jobs, in place of
    // the core's refusal of the import.
    O365powershelljobs::RegisterO365powershellJobs(server);
    // The enrolment wizard of adult education.
    Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(server);
    // The HVN screens of adult education.
    Vwohvnjobs::RegisterVwohvnJobs(server);
    // The career manager and the withdrawal cancellation of adult education.
    Vwoloopbaanjobs::RegisterVwoloopbaanJobs(server);
    // The older course-participant module of adult education.
    Cursoudemodulejobs::RegisterCursoudemoduleJobs(server);
    // The absences per curriculum of the older module, to Zerozu and M@trix.
    Cursafwezighedenjobs::RegisterCursafwezighedenJobs(server);
    // The class screen of the adult-education structure.
    Vwoklasjobs::RegisterVwoklasJobs(server);
    Vworeceptjobs::RegisterVworeceptJobs(server);
    // The organised module variant screen.
    Vwoimvjobs::RegisterVwoimvJobs(server);
    // The lesson screens of classes and organised module variants.
    Vwolesjobs::RegisterVwolesJobs(server);
    // The lesson allocation and the check of the planned lesson periods.
    Vwolesverdelingjobs::RegisterVwolesverdelingJobs(server);
    // The certificate structure of adult education.
    Vwoattestjobs::RegisterVwoattestJobs(server);
    // Class transfers and copies, transfers between institutions, class actions.
    Vwoklasoverdrachtjobs::RegisterVwoklasoverdrachtJobs(server);
    // The organised modules and training variants of adult education.
    Vwoaanbodjobs::RegisterVwoaanbodJobs(server);
    // The copies and the transfer of the arts-school evaluation models.
    Dkoevaluatiejobs::RegisterDkoevaluatieJobs(server);
    // The mobile-number check of the arts schools.
    Dkogsmnummerjobs::RegisterDkogsmnummerJobs(server);
    // The attendance lists of the arts schools.
    Dkoaanwlijstjobs::RegisterDkoaanwlijstJobs(server);
    // The statistics of the arts schools (documents A, D, E and F).
    Dkostatistiekjobs::RegisterDkostatistiekJobs(server);
    // The financing check of the arts schools before a count.
    Dkocontrolefinjobs::RegisterDkocontrolefinJobs(server);
    Dkoinspectiejobs::RegisterDkoinspectieJobs(server);
    Dkoomkaderingjobs::RegisterDkoomkaderingJobs(server);
    Dkosemujobs::RegisterDkosemuJobs(server);
    // The pupil selection of the arts schools.
    Dkoselectiejobs::RegisterDkoselectieJobs(server);
    Dkopuntenjobs::RegisterDkopuntenJobs(server);
    Dkostudiebewijsjobs::RegisterDkostudiebewijsJobs(server);
    // The copy of the criteria and the proces-verbaal of the arts schools.
    Dkocriteriajobs::RegisterDkocriteriaJobs(server);
    Dkolegestudiebewijsjobs::RegisterDkolegestudiebewijsJobs(server);
    Discimusdkosyncjobs::RegisterDiscimusdkosyncJobs(server);
    Discimusdkoverwijderjobs::RegisterDiscimusdkoverwijderJobs(server);
    // The count of the arts-school pupils against the capacities.
    Dkocapaciteitjobs::RegisterDkocapaciteitJobs(server);
    // The copy of the subjects of an organised year of an arts school.
    Dkoopleidingsaanbodjobs::RegisterDkoopleidingsaanbodJobs(server);
    // The pupils' courses taken over from their class, and the official
    // subject groups of the arts schools.
    Dkoklasjobs::RegisterDkoklasJobs(server);
    Dkolesverplaatsingjobs::RegisterDkolesverplaatsingJobs(server);
    Dkouurroosterjobs::RegisterDkouurroosterJobs(server);
    // The official fee of an arts-school pupil who paid in another academy,
    // and the arts-school part an enrolment takes with it when it goes.
    Dkoinschrijfgeldjobs::RegisterDkoinschrijfgeldJobs(server);
    // An arts-school enrolment and a course in another school, each saved
    // with what belongs to it in one transaction.
    Dkoinuitjobs::RegisterDkoinuitJobs(server);
    // An arts-school pupil who stops, wholly or for some options and
    // subjects, with the refunds of his amounts due.
    Dkouitschrijfjobs::RegisterDkouitschrijfJobs(server);
    Dkobetalingsoverzichtjobs::RegisterDkobetalingsoverzichtJobs(server);
    // The class change, score recalculation and evaluation sheet of an
    // arts-school pupil's course.
    Dkocursusjobs::RegisterDkocursusJobs(server);
    // The change of an arts-school pupil's administrative group.
    Dkowisseladmgroepjobs::RegisterDkowisseladmgroepJobs(server);
    // The consultation of a participant's KBI dossier through MAGDA.
    Vwomagdajobs::RegisterVwomagdaJobs(server);
    // The KBI exchange: documents, the synchronisation of the test results
    // and the consultation of a dossier.
    Vwokbijobs::RegisterVwokbiJobs(server);
    // The Davinci synchronisation, deletions and failed participations.
    Vwodavincijobs::RegisterVwodavinciJobs(server);
    Vwodavincistrucjobs::RegisterVwodavincistrucJobs(server);
    // The follow-up tasks after a taxonomy import.
    Taxonomietaakjobs::RegisterTaxonomietaakJobs(server);
    // The balance overviews and the accounting export follow-up.
    Vwosaldojobs::RegisterVwosaldoJobs(server);
    // The class-wise re-enrolment.
    Vwoklasherinschrijvenjobs::RegisterVwoklasherinschrijvenJobs(server);
    // The redistribution and the class-wise change of data of classes.
    Vwoklassikaaljobs::RegisterVwoklassikaalJobs(server);
    // The delete rule of a participant's adult-education enrolments.
    Vwoinschrijvingenjobs::RegisterVwoinschrijvingenJobs(server);
    // The participant selection and export.
    Vwocursistselectiejobs::RegisterVwocursistselectieJobs(server);
    // The class-wise award of study certificates.
    Vwogetuiginggroepjobs::RegisterVwogetuiginggroepJobs(server);
    // The results print of an organised training variant.
    Vwoafdrukresultatenjobs::RegisterVwoafdrukresultatenJobs(server);
    Vwocursistmodulesjobs::RegisterVwocursistmodulesJobs(server);
    // The department's Document 2 and Document 3B.
    Vwodocumentjobs::RegisterVwodocumentJobs(server);
    // The training-voucher summary statement.
    Vwoopleidingschequesjobs::RegisterVwoopleidingschequesJobs(server);
    // The leave counters of career lines from their attendance.
    Vwoafwezighedenjobs::RegisterVwoafwezighedenJobs(server);
    // Last: it wraps the jobs of the assigned lists registered before.
    Vwovolgsysteemjobs::RegisterVwovolgsysteemJobs(server);
}

} // namespace Schooljobs
