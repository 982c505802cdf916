#include "Regadultcourses.h"

#include "Frmbrowsevwoklasstudiebewijzenleerkracht.h"
#include "Frmvwoafdrukgetuigschrift.h"
#include "Frmvwoannulatiestudiebewijzen.h"
#include "Frmvwogetuigschriftperopleiding.h"
#include "Frmvwostudiebewijzenperleerkracht.h"

#include "Frmbrowsevwoallecursisten.h"
#include "Frmvwokasverslag.h"
#include "Frmvwoterugbetalingen.h"
#include "Frmvwoverzamelstaatopleidingscheques.h"
#include "Frmbrowsevwocursinstelling.h"
#include "Frmbrowsevwoklas.h"
#include "Frmbrowsevwocursistenooitinschool.h"
#include "Frmbrowsevwocursistenpertarief.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmbrowsevwoklascursisten.h"
#include "Frmvwodubbelecursist.h"
#include "Frmvworaadpleegcursistplaatsingen.h"
#include "Frmvwocursistled.h"
#include "Frmvwocursistmagdakbi.h"
#include "Frmvwokbi.h"
#include "Frmvwokbisync.h"
#include "Frmvwobegeleidingtypes.h"
#include "Frmvworollen.h"
#include "Frmvwomijngroepen.h"
#include "Frmvwomijncursisten.h"
#include "Dlgvwovolgjobs.h"
#include "Frmvwocursistbegeleidingen.h"
#include "Frmbrowsevwocursistenbegeleidingen.h"
#include "Frmvwocursisteningeschrevenviaweb.h"
#include "Frmvwocursiststage.h"
#include "Frmbrowsevwolesgevers.h"
#include "Frmbrowsevwoopleidingen.h"
#include "Frmvwoinschrijfwizard.h"
#include "Frmvwobetalingen.h"
#include "Frmvwotebetalen.h"
#include "Frmvwosaldooverzichten.h"
#include "Frmvwoopvolgingexporttallix.h"
#include "Frmbrowsevwoparticipatieklassen.h"
#include "Frmvwooverzichtparticipaties.h"
#include "Frmvwohvnschermen.h"
#include "Frmvwohvnaanmeldingfiche.h"
#include "Frmvwofichecursist.h"
#include "Frmvwocursistinuit.h"
#include "Frmvwocursistvrijveld.h"
#include "Frmvwocursistinuitvrijveld.h"
#include "Frmvwocursistfoto.h"
#include "Frmbrowsecursistenooitinschool.h"
#include "Frmbrowsecursinstellingen.h"
#include "Frmvwocursistvtstatuut.h"
#include "Frmfichecursist.h"
#include "Frmcursistvrijveld.h"
#include "Frmcursistinuitvrijveld.h"
#include "Frmcursistmatrix.h"
#include "Frmcursistinuit.h"
#include "Frmcursistospinschrijvingen.h"
#include "Frmcursiststage.h"
#include "Frmcursistcurriculum.h"
#include "Frmcursistanderecurricula.h"
#include "Frmospvrijstelling.h"
#include "Frmospgetuigschrift.h"
#include "Frmcurriculumafwezigheden.h"
#include "Frmospbetalingen.h"
#include "Frmosptebetalen.h"
#include "Frmvwodavincisync.h"
#include "Frmvwodavincicalls.h"
#include "Frmvwodavincinotificaties.h"
#include "Frmvwodavinciverwijder.h"
#include "Frmvwocursistsearch.h"
#include "Frmvwocursussearch.h"
#include "Frmvwocursistselectie.h"
#include "Frmvwoverificatie.h"
#include "Frmvwogeverifieerdeloopbanen.h"
#include "Frmvwotoelatingsproefingroep.h"
#include "Frmvwocontrolevoorvereisten.h"
#include "Frmvwocursistmodules.h"
#include "Frmvwocontrolescherm.h"
#include "Frmvwoafdrukresultaten.h"
#include "Frmvwodocument2.h"
#include "Frmvwodocument3b.h"
#include "Frmvwopuntenperklas.h"
#include "Frmvwopuntenperleerkracht.h"
#include "Frmvwogetuigschrift.h"
#include "Frmvwogetuigschriftingroep.h"
#include "Frmvwoloopbaan.h"
#include "Frmvwowachtlijstverwerking.h"
#include "Frmvwoklasherinschrijven.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmcursistvwoinschrijvingen.h"
#include "Frmvwoklasherverdelen.h"
#include "Frmvwoklassikaalwijzigen.h"
#include "Frmvwoloopbaneninschrijven.h"
#include "Frmvwovrijstellingen.h"
#include "Frmvwoloopbaanparticipaties.h"
#include "Frmvwocursistparticipaties.h"
#include "Frmvwooverzichtparticipatiesopenklas.h"
#include "Frmvwoloopbanengoedkeurenevalresult.h"
#include "Frmvwoafdrukperklas.h"
#include "Frmvwoafdrukperingopleidingsvariant.h"
#include "Frmvwoklasaanstiplijst.h"
#include "Frmvwoverwerkvwoafwezigheden.h"
#include "rtl/Literal.h"
#include "widgets/Searchmanager.h"
#include "widgets/Moduleinit.h"

#include <QStringList>

namespace Regadultcourses {

namespace {

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TBrowseVWOAlleCursistenForm", "Cursisten|Alle cursisten", "VWO"},
    {2, "TBrowseVWOInstellingCursistenForm", "Cursisten|Ingeschreven in school (op werkdatum)", "VWO"},
    {3, "TBrowseVWOKlasCursistenForm", "Cursisten|In een klas", "VWO"},
    {4, "TBrowseVWOCursistPerOpleidingForm", "Cursisten|In een opleidingsvariant", "VWO"},
    {5, "TBrowseVWOCursistPerOpleidingsGebiedForm", "Cursisten|In een opleidingsgebied", "VWO"},
    {6, "TBrowseVWOCursistenOoitInSchoolForm", "Cursisten|Ooit ingeschreven in school", "VWO"},
    {7, "TVWOCursistenMetSaldoForm", "Cursisten|Met openstaand saldo", "VWO"},
    {8, "TBrowseVWOCursistenPerTariefForm", "Cursisten|Per tarief", "VWO"},
    {9, "TVWOCursistenIngeschrevenViaWebForm", "Cursisten|Goedkeuren inschrijvingen", "VWO"},
    {10, "TBrowseVWOCursistenBegeleidingenForm", "Cursisten|Begeleidingen", "VWO"},
    {11, "TBrowseCursistenOoitInSchoolForm", "Cursisten|Oude module|Cursisten|Ooit ingeschreven in school", "VWO"},
    {12, "TVWOInschrijfWizardForm", "Hulpschermen|Inschrijfwizard", "VWO"},
    {13, "TVWOKlasHerverdelenForm", "Hulpschermen|Klassikaal|Klas herverdelen", "VWO"},
    {14, "TVWOAfdrukPerKlasForm", "Hulpschermen|Klassikaal|Afdrukken maken", "VWO"},
    {15, "TVWOKlasHerinschrijvenForm", "Hulpschermen|Klassikaal|Herinschrijven", "VWO"},
    {16, "TVWOCursistFotoForm", "Hulpschermen|Klassikaal|Foto's toekennen", "VWO"},
    {17, "TVWOKlassikaalWijzigenForm", "Hulpschermen|Klassikaal|Gegevens wijzigen", "VWO"},
    {18, "TBrowseVWOHulpschermenKlassenForm", "Hulpschermen|Participaties|Ingave", "VWO"},
    {19, "TBrowseVWOKlasParticipatiesLeerkrachtForm", "Hulpschermen|Participaties|Ingave per leerkracht", "VWO"},
    {20, "TBrowseVWOHulpschermenOpenKlassenForm", "Hulpschermen|Participaties|Ingave open klas", "VWO"},
    {21, "TVWOKlasAanstiplijstForm", "Hulpschermen|Participaties|Lege klassikale aanwezigheidslijsten afdrukken", "VWO"},
    {22, "TVWOVerwerkVWOAfwezighedenForm", "Hulpschermen|Participaties|Verwerken participaties", "VWO"},
    {23, "TVWOPuntenPerKlasForm", "Hulpschermen|Resultaten|Ingeven punten", "VWO"},
    {24, "TVWOPuntenPerLeerkachtForm", "Hulpschermen|Resultaten|Ingeven punten voor leerkracht", "VWO"},
    {25, "TVWOToelatingsproefInGroepForm", "Hulpschermen|Resultaten|Ingeven resultaten toelatingsproef", "VWO"},
    {26, "TVWOAfdrukResultatenForm", "Hulpschermen|Resultaten|Afdrukken resultaten", "VWO"},
    {27, "TVWOLoopbanenGoedkeurenEvalResultForm", "Hulpschermen|Resultaten|Goedkeuren evaluatieresultaten", "VWO"},
    {28, "TVWOGetuigschriftInGroepForm", "Hulpschermen|Studiebewijzen|Studiebewijzen toekennen", "VWO"},
    {29, "TVWOStudiebewijzenToekennenPerLeerkrachtForm", "Hulpschermen|Studiebewijzen|Studiebewijzen toekennen per leerkracht", "VWO"},
    {30, "TVWOGetuigschriftPerOpleidingForm", "Hulpschermen|Studiebewijzen|Studiebewijzen toekennen per opleiding", "VWO"},
    {31, "TVWOAfdrukGetuigschriftPerKlasForm", "Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken", "VWO"},
    {32, "TVWOAfdrukGetuigschriftPeriodeForm", "Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken tussen 2 data", "VWO"},
    {33, "TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm", "Hulpschermen|Studiebewijzen|Studiebewijzen afdrukken per leerkracht", "VWO"},
    {34, "TVWOAnnulatieStudiebewijzenForm", "Hulpschermen|Studiebewijzen|Studiebewijzen annuleren - verwijderen ", "VWO"},
    {35, "TVWODocument2Form", "Hulpschermen|VWO Document 2 maken", "VWO"},
    {36, "TVWOVerwerkWachtlijstForm", "Hulpschermen|Wachtlijst", "VWO"},
    {37, "TVWOVerificatieForm", "Hulpschermen|Verificatie|Verificatiescherm", "VWO"},
    {38, "TVWOCursistFotoInKastForm", "Hulpschermen|Foto's van/naar kast overbrengen", "VWO"},
    {39, "TVWOControleVoorvereistenInGroepForm", "Hulpschermen|Controle Voorvereisten In Groep", "VWO"},
    {40, "TVWOControleSchermForm", "Hulpschermen|Controle administratieve taken", "VWO"},
    {41, "TVWODubbeleCursistForm", "Hulpschermen|Overzicht mogelijk dubbele cursisten", "VWO"},
    {42, "TVWOAfdrukPerIngOpleidingsVariantForm", "Hulpschermen|Afdrukken maken per ingerichte opleidingsvariant", "VWO"},
    {43, "TVWOCursistSelectieForm", "Hulpschermen|Selectie en export", "VWO"},
    {44, "TVWOLoopbanenInschrijvenForm", "Hulpschermen|Status loopbanen naar ingeschreven", "VWO"},
    {45, "TBrowseVWOLessenPerLesGeverForm", "Hulpschermen|Overzicht lessen per leerkracht", "VWO"},
    {46, "TBrowseVWOCursussenPerLesgeverForm", "Hulpschermen|Overzicht cursussen per leerkracht", "VWO"},
    {47, "TVWOOverzichtTeBetalenOpReferentienrForm", "Hulpschermen|Export Tallix|Overzicht te betalen per referentienummer", "VWO"},
    {48, "TVWOOpvolgingExportTallixForm", "Hulpschermen|Export Tallix|Opvolging export Tallix", "VWO"},
    {49, "TVWOHVNAanmeldingenForm", "Hulpschermen|HVN|Aanmeldingen", "VWO"},
    {50, "TVWOHVNPlaatsingenForm", "Hulpschermen|HVN|Plaatsingen", "VWO"},
    {51, "TVWOHVNInschrijvingenForm", "Hulpschermen|HVN|Inschrijvingen", "VWO"},
    {52, "TVWOGeverifieerdeLoopbanenForm", "Hulpschermen|Verificatie|Geverifieerde loopbanen", "VWO"},
    {53, "TVWODimonaCursistStagesForm", "Stages|Dimona", "VWO"},
    {54, "TVWODavinciSynchronisatieForm", "Davinci|Synchronisatie", "VWO"},
    {55, "TVWODavinciSyncVerwijderForm", "Davinci|Synchronisatie verwijderingen", "VWO"},
    {56, "TVWODavinciCallsForm", "Davinci|Overzicht calls", "VWO"},
    {57, "TVWODavinciNotificatiesForm", "Davinci|Notificaties", "VWO"},
    {58, "TBrowseVWOLesgeversForm", "", ""},
    {59, "TVWOKBISynchronisatieForm", "KBI|Synchronisatie", "VWO"},
    {60, "TVWOKasVerslagForm", "Hulpschermen|Financieel|Kasverslag bekijken en afdrukken", "VWO"},
    {61, "TVWOTerugbetalingenForm", "Hulpschermen|Financieel|Terugbetalingen", "VWO"},
    {62, "TVWOVerzamelstaatOpleidingschequesForm", "Hulpschermen|Financieel|Verzamelstaat opleidingscheques", "VWO"},
    {63, "TVWOCursistenMetAanpassingForm", "Hulpschermen|Financieel|VWO cursisten met aanpassing te betalen door maximumfactuur", "VWO"},
    {64, "TVWODocument3BForm", "Documenten|VWO|Document 3B", "Personeel"},
    {65, "TVWORollenForm", "Hulpschermen|Cursisten Volgsysteem|Rollen", "VWO"},
    {66, "TVWOBegeleidingTypesForm", "Hulpschermen|Cursisten Volgsysteem|Begeleidingstypes", "VWO"},
    {67, "TVWOMijnGroepenForm", "Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn groepen per instelling", "VWO"},
    {68, "TVWOMijnCursistenForm", "Hulpschermen|Cursisten Volgsysteem|Individueel|Mijn Cursisten", "VWO"},
    {69, "TBrowseVWOKlasForm", "", ""},
    {70, "TBrowseVWOCursInstellingForm", "", ""},
    {71, "TVWOFicheCursistForm", "", ""},
    {72, "TVWOCursistVrijveldForm", "", ""},
    {73, "TVWOCusistInUitVrijVeldForm", "", ""},
    {74, "TVWOCursistInuitForm", "", ""},
    {75, "TVWOLoopbaanForm", "", ""},
    {76, "TVWOCursistVWOInschrijvingenForm", "", ""},
    {77, "TVWOBetalingenForm", "", ""},
    {78, "TVWOTeBetalenForm", "", ""},
    {79, "TVWOGetuigschriftForm", "", ""},
    {80, "TBrowseVWOInstellingWizardForm", "", ""},
    {81, "TBrowseVWOInstellingKlasHulpschermenForm", "", ""},
    {82, "TBrowseVWOInstellingCursistHulpschermenForm", "", ""},
    {83, "TBrowseVWOInstellingenDavinciForm", "", ""},
    {84, "TVWOCursistSearchForm", "", ""},
    {85, "TVWOSearchCursistFicheForm", "", ""},
    {86, "TVWOSearchCursistInuitForm", "", ""},
    {87, "TVWOSearchCursistLoopbaanForm", "", ""},
    {88, "TVWOSearchCursistVWOInschrijvingenForm", "", ""},
    {89, "TVWOSearchInschrijfWizardForm", "", ""},
    {90, "TVWOCursusSearchForm", "", ""},
    {91, "TBrowseVWOIngerichteOpleidingsVariantenForm", "", ""},
    {92, "TBrowseVWOOpleidingsGebiedenForm", "", ""},
    {93, "TVWOVrijstellingenForm", "", ""},
    {94, "TVWOBrowseLeerkrachtenInJaarForm", "", ""},
    {95, "TVWOCursistStageForm", "", ""},
    {96, "TVWOLoopbaanParticipatiesForm", "", ""},
    {97, "TVWOOverzichtParticipatiesPerLeerkrachtForm", "", ""},
    {98, "TBrowseVWOKlasStudiebewijzenLeerkrachtForm", "", ""},
    {99, "TVWOOverzichtParticipatiesForm", "", ""},
    {100, "TVWOCursistKBIForm", "", ""},
    {101, "TVWOHVNAanmeldingFicheForm", "", ""},
    {102, "TVWOHVNKBIForm", "", ""},
    {103, "TVWOCursistStructuurSchemaForm", "", ""},
    {104, "TVWOCursistModulesForm", "", ""},
    {105, "TVWOCURSISTLEDFORM", "", ""},
    {106, "TVWOCursistBegeleidingenForm", "", ""},
    {107, "TVWOCursistInterventiesForm", "", ""},
    {108, "TVWOCursistParticipatiesForm", "", ""},
    {109, "TVWOInschrijfWizardKBIForm", "", ""},
    {110, "TVWOGetuigschriftAndereScholenForm", "", ""},
    {111, "TVWOOverzichtParticipatiesOpenKlasForm", "", ""},
    {112, "TVWOCursistVTStatuutForm", "", ""},
    {113, "TBrowseCursInstellingForm", "", ""},
    {114, "TFicheCursistForm", "", ""},
    {115, "TCursistVrijveldForm", "", ""},
    {116, "TCusistInUitVrijVeldForm", "", ""},
    {117, "TCursistMatrixForm", "", ""},
    {118, "TCursistInuitForm", "", ""},
    {119, "TCursistEigenCurriculumForm", "", ""},
    {120, "TCursistAndereCurriculaForm", "", ""},
    {121, "TCursistOSPInschrijvingenForm", "", ""},
    {122, "TOSPBetalingenForm", "", ""},
    {123, "TOSPTeBetalenForm", "", ""},
    {124, "TOSPGetuigschriftForm", "", ""},
    {125, "TCurriculumAfwezighedenForm", "", ""},
    {126, "TOSPVrijstellingenForm", "", ""},
    {127, "TCursistStageForm", "", ""},
    {128, "TVWORaadpleegCursistPlaatsingenForm", "", ""},
    {129, "TVWOCursistMAGDAKBIForm", "", ""},
};

const QList<TZoekscherm> cZoekschermen = {
    {"Cursist;Cursisten;", "VWO Cursisten", "TVWOCursistSearchForm"},
    {"VWO;VWO Structuur", "VWO Cursussen", "TVWOCursusSearchForm"},
};

const QList<TJobDialoog> cJobDialogen = {
    {"TSyncCursistenMijnGroepenForm", 511},
    {"TVWOMijnUnreadCursistConfigDialog", 515},
    {"TScheduleZendMislukteParticipatiesDialog", 445},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }
const QList<TZoekscherm>& Zoekschermen() { return cZoekschermen; }
const QList<TJobDialoog>& JobDialogen() { return cJobDialogen; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The participant lists and the institution lists that lead to them.
        TBrowseVWOAlleCursistenForm, TBrowseVWOInstellingCursistenForm, TBrowseVWOKlasCursistenForm,
        TBrowseVWOCursistenOoitInSchoolForm, TBrowseVWOCursistenPerTariefForm, TBrowseVWOCursInstellingForm,
        TBrowseVWOInstellingWizardForm,
        // The class list the participants of a class follow.
        TBrowseVWOKlasForm,
        // The placements Davinci knows of a participant, a tab of the lists.
        TVWORaadpleegCursistPlaatsingenForm,
        // The certificates of a participant in the LED database, a tab of the lists.
        TVWOCURSISTLEDFORM,
        // A participant's KBI dossier consulted through MAGDA.
        TVWOCursistMAGDAKBIForm,
        // The KBI exchange of a participant, an HVN row and the participant of
        // the wizard, and the synchronisation of the test results.
        TVWOCursistKBIForm, TVWOHVNKBIForm, TVWOInschrijfWizardKBIForm, TVWOKBISynchronisatieForm,
        // The follow-up system.
        TVWORollenForm, TVWOBegeleidingTypesForm, TVWOMijnGroepenForm, TVWOMijnCursistenForm,
        TSyncCursistenMijnGroepenForm, TVWOMijnUnreadCursistConfigDialog,
        // The records that may describe one participant twice.
        TVWODubbeleCursistForm,
        // A participant's guidance and interventions, the participants with guidance.
        TVWOCursistBegeleidingenForm, TVWOCursistInterventiesForm, TBrowseVWOCursistenBegeleidingenForm,
        // The approval of enrolments.
        TVWOCursistenIngeschrevenViaWebForm,
        // The contracts of a participant's enrolment.
        TVWOCursistStageForm,
        // The payments of an enrolment.
        TVWOBetalingenForm,
        // What an enrolment owes.
        TVWOTeBetalenForm,
        // The balance overviews.
        TVWOCursistenMetSaldoForm, TVWOCursistenMetAanpassingForm, TVWOOverzichtTeBetalenOpReferentienrForm,
        // The cash report, the refunds and their bank files, and the
        // training-voucher summary statement.
        TVWOKasVerslagForm, TVWOTerugbetalingenForm, TVWOVerzamelstaatOpleidingschequesForm,
        // The follow-up of the accounting export.
        TVWOOpvolgingExportTallixForm,
        // The teacher overviews: staff in service, their courses and lessons,
        // the teachers of the year and their institution list.
        TBrowseVWOLesgeversForm, TBrowseVWOCursussenPerLesgeverForm, TBrowseVWOLessenPerLesGeverForm,
        TVWOBrowseLeerkrachtenInJaarForm, TBrowseVWOInstellingCursistHulpschermenForm,
        // The participants per training variant and per training area.
        TBrowseVWOIngerichteOpleidingsVariantenForm, TBrowseVWOCursistPerOpleidingForm,
        TBrowseVWOOpleidingsGebiedenForm, TBrowseVWOCursistPerOpleidingsGebiedForm,
        // The enrolment wizard.
        TVWOInschrijfWizardForm,
        // The class-wise attendance entry and the class lists that lead to it.
        TBrowseVWOHulpschermenKlassenForm, TBrowseVWOKlasParticipatiesLeerkrachtForm,
        TVWOOverzichtParticipatiesForm, TVWOOverzichtParticipatiesPerLeerkrachtForm,
        // The weekly attendance of an open class and the open classes' list.
        TBrowseVWOHulpschermenOpenKlassenForm, TVWOOverzichtParticipatiesOpenKlasForm,
        // The processing of the entered attendances of many classes.
        TVWOVerwerkVWOAfwezighedenForm,
        // The HVN registrations, placements and enrolments and the details of one row.
        TVWOHVNAanmeldingenForm, TVWOHVNPlaatsingenForm, TVWOHVNInschrijvingenForm,
        TVWOHVNAanmeldingFicheForm,
        // The participant file.
        TVWOFicheCursistForm,
        // The schools a participant attended and the free fields of the
        // participant and of his stays.
        TVWOCursistInuitForm, TVWOCursistVrijveldForm, TVWOCusistInUitVrijVeldForm,
        // The participants' class photos and their transfer with the cabinet.
        TVWOCursistFotoForm, TVWOCursistFotoInKastForm,
        // The older course-participant module: its participant list and the
        // institution list that leads to it, the status sheet of the current
        // file, the participant file, the free fields and the M@trix intake.
        TBrowseCursistenOoitInSchoolForm, TVWOCursistVTStatuutForm, TBrowseCursInstellingForm,
        TFicheCursistForm, TCursistVrijveldForm, TCusistInUitVrijVeldForm, TCursistMatrixForm,
        // The older module's visited schools.
        TCursistInuitForm,
        // The older module's enrolment moments.
        TCursistOSPInschrijvingenForm,
        // The older module's curricula in the own school and in other schools,
        // the unit exemptions and the certificates of a school enrolment.
        TCursistEigenCurriculumForm, TCursistAndereCurriculaForm, TOSPGetuigschriftForm,
        TOSPVrijstellingenForm,
        // The older module's absences per curriculum.
        TCurriculumAfwezighedenForm,
        // The older module's contracts and internships of a school enrolment.
        TCursistStageForm,
        // What a moment owes and what was paid for it.
        TOSPBetalingenForm, TOSPTeBetalenForm,
        // The Davinci exchange: synchronisation, calls, notifications, refused
        // deletions, failed participations, the institution list they open
        // beside, and the Dimona declarations of internships.
        TVWODavinciSynchronisatieForm, TVWODavinciCallsForm, TVWODavinciNotificatiesForm,
        TVWODavinciSyncVerwijderForm, TBrowseVWOInstellingenDavinciForm,
        TScheduleZendMislukteParticipatiesDialog, TVWODimonaCursistStagesForm,
        // The participant search of the search function and the screens its
        // links open.
        TVWOCursistSearchForm, TVWOSearchCursistFicheForm, TVWOSearchCursistInuitForm,
        TVWOSearchInschrijfWizardForm,
        // The course search of the search function.
        TVWOCursusSearchForm,
        // The participant selection and export.
        TVWOCursistSelectieForm,
        // The verification screen of an organised module variant.
        TVWOVerificatieForm,
        // The verified careers whose fundable flag is set equal to the decision.
        TVWOGeverifieerdeLoopbanenForm,
        // The class-wise entry of admission-test results (under the institution
        // list of the class-wise auxiliary screens).
        TVWOToelatingsproefInGroepForm, TVWOControleVoorvereistenInGroepForm,
        // How far a participant got in his trainings, and their structure
        // schemas (tabs of the participant lists).
        TVWOCursistModulesForm, TVWOCursistStructuurSchemaForm, TVWOControleSchermForm,
        // The results print of an organised training variant.
        TVWOAfdrukResultatenForm,
        // The department's Document 2 and Document 3B workbooks.
        TVWODocument2Form, TVWODocument3BForm,
        // The points entry per class and per teacher.
        TVWOPuntenPerKlasForm, TVWOPuntenPerLeerkachtForm,
        // The study certificates of a participant, a tab of the participant lists.
        TVWOGetuigschriftForm,
        // The class-wise award of study certificates (under the institution list
        // of the class-wise auxiliary screens, below).
        TVWOGetuigschriftInGroepForm,
        // The bulk prints of study certificates and the teacher's class list.
        TVWOStudiebewijzenToekennenPerLeerkrachtForm, TVWOGetuigschriftPerOpleidingForm,
        TVWOAfdrukGetuigschriftPerKlasForm, TVWOAfdrukGetuigschriftPeriodeForm,
        TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm, TBrowseVWOKlasStudiebewijzenLeerkrachtForm,
        // The cancellation of study certificates and those of other schools.
        TVWOAnnulatieStudiebewijzenForm, TVWOGetuigschriftAndereScholenForm,
        // The career screen of a participant, its tab in the participant search
        // and the attendance list of one career line.
        TVWOLoopbaanForm, TVWOSearchCursistLoopbaanForm, TVWOLoopbaanParticipatiesForm,
        // The attendance list of a participant, a tab of the participant lists.
        TVWOCursistParticipatiesForm,
        // The waiting list of the full module variants.
        TVWOVerwerkWachtlijstForm,
        // The class-wise re-enrolment and the institutions above the class-wise
        // auxiliary screens.
        TVWOKlasHerinschrijvenForm, TBrowseVWOInstellingKlasHulpschermenForm,
        // The participant's enrolments, a tab of the participant lists, and its
        // tab in the participant search.
        TVWOCursistVWOInschrijvingenForm, TVWOSearchCursistVWOInschrijvingenForm,
        // The approval of evaluation results by the evaluation committee.
        TVWOLoopbanenGoedkeurenEvalResultForm,
        // The redistribution of a class's participants.
        TVWOKlasHerverdelenForm,
        // The class-wise change of data.
        TVWOKlassikaalWijzigenForm,
        // The career lines of a class to the placement status enrolled.
        TVWOLoopbanenInschrijvenForm,
        // The exemptions of a participant, a tab of the participant lists.
        TVWOVrijstellingenForm,
        // The enrolment prints per class and per organised training variant,
        // and the empty attendance tick lists per class.
        TVWOAfdrukPerKlasForm, TVWOAfdrukPerIngOpleidingsVariantForm, TVWOKlasAanstiplijstForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(S(entry.ClassName));
        if (found == classes.constEnd())
            continue;
        manager.RegisterModuleForm(*found, module, S(entry.MenuPath), S(entry.TopMenu));
    }
    // The search manager finds the search screens by their names.
    for (const TZoekscherm& zoek : cZoekschermen)
        SearchManager().RegisterSearchForm(S(zoek.Contexts).split(QLatin1Char(';')), S(zoek.Caption),
                                           S(zoek.ClassName));
    for (const TJobDialoog& dialoog : cJobDialogen) {
        const auto found = classes.constFind(S(dialoog.ClassName));
        if (found != classes.constEnd())
            manager.RegisterDialog(*found, module).Number = dialoog.JobType;
    }
    // The enrolments HVN reports open after the login when there are any.
    if (classes.contains(S("TVWOHVNInschrijvingenForm")))
        Frmvwohvnschermen::RegisterLoginEvent(manager, module);
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regadultcourses
