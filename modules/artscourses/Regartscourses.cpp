#include "Regartscourses.h"

#include "Dlgraadpleegdiscimusdko.h"
#include "Frmdiscimusdkorpdubbeleins.h"
#include "Frmdiscimusdkosync.h"
#include "Frmleerlinguitdiscimusdkowizard.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkobrowsestructuur.h"
#include "Frmdkocriteria.h"
#include "Frmdkopv.h"
#include "Frmdkoleerlingfoto.h"
#include "Frmdkoaanwezigheidslijsten.h"
#include "Frmdkoingavepunten.h"
#include "Frmdkoingvak.h"
#include "Frmdkoleerlingstudiebewijzen.h"
#include "Frmdkoleerlingenzonderpunten.h"
#include "Frmdkostatistiek.h"
#include "Frmdkostudiebewijzen.h"
#include "Frmdkostudiebewijzeningroep.h"
#include "Frmdkostudiebewijzenafdrukken.h"
#include "Frmdkoafdrukleegstudiebewijs.h"
#include "Frmdkoklas.h"
#include "Frmdkoklassengroep.h"
#include "Frmdkoklasherverdelen.h"
#include "Frmdkoklasoverdracht.h"
#include "Frmdkolesverplaatsingen.h"
#include "Frmingadmgroep.h"
#include "Frmdkovervolgadmgroepen.h"
#include "Frmdkoagconcordantie.h"
#include "Frmdkocapaciteiten.h"
#include "Frmdkoingopleidingsaanbod.h"
#include "Frmdkoopleidingsaanbodoverzicht.h"
#include "Frmdkouurrooster.h"
#include "Frmleerlingterugzending.h"
#include "Frmdkogemaaktetellingen.h"
#include "Frmdkocontrolefinanc.h"
#include "Frmdkoinspectie.h"
#include "Frmdkoomkadering.h"
#include "Frmdkopercentleerlingen.h"
#include "Frmdkotellingensemu.h"
#include "Frmdkoleerlingverificatie.h"
#include "Frmdkoleerlingkastdocverificatie.h"
#include "Frmtellingdkozending.h"
#include "Frmdkovakkengroepen.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Frmdkoklassikaalinschrijven.h"
#include "Frmdkocheckleerlinggsmnummer.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkoleerlingenpercode.h"
#include "Frmdkoleerlingenperstructuur.h"
#include "Frmdkoleerlingverleden.h"
#include "Frmdkobetaling.h"
#include "Frmdkokasverslag.h"
#include "Frmdkosaldoleerlingen.h"
#include "Frmdkoterugtebetalen.h"
#include "Frmdkoverzamelstaatopleidingscheques.h"
#include "Frmdkoinschrijfgelden.h"
#include "Frmdkoinstrumenten.h"
#include "Frmdkoleerlinginstrumenten.h"
#include "Frmdkoinuit.h"
#include "Frmdkovakkenandrescholen.h"
#include "Frmdkowisseladmgroep.h"
#include "Frmdkoleerlingcursussen.h"
#include "Frmdkoleerlingfiche.h"
#include "Frmdkoleerlinggezin.h"
#include "Frmdkoleerlingvtstatuut.h"
#include "Frmdkozoekleerling.h"
#include "Frmdkoleerlingselectie.h"
#include "Frmdkoleerlingselectieexport.h"
#include "Frmdkooverzichtwebinschrijvingen.h"
#include "Dlgdkowebconfig.h"
#include "rtl/Literal.h"
#include "widgets/Searchmanager.h"
#include "widgets/Moduleinit.h"

#include <QStringList>

namespace Regartscourses {

namespace {

constexpr auto M = TSoort::skModuleForm;
constexpr auto F = TSoort::skForm;
constexpr auto D = TSoort::skDialog;
constexpr auto cStructuur = "Schoolstructuur";
constexpr auto cDKO = "DKO";
constexpr auto cPersoneel = "Personeel";

// The order of the menus: each registration of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TDKOWebConfigDialog", D, "", "", 4},
    {2, "TDKOInschrijfgeldenForm", M, cStructuur, "DKO|Inschrijfgelden"},
    {3, "TDKOIngVakForm", M, cStructuur, "DKO|Ingerichte vakken"},
    {4, "TDKOStudiebewijzenForm", M, cStructuur, "DKO|Studiebewijzen"},
    {5, "TDKOKlasNDForm", M, cStructuur, "DKO|Nieuw decreet (vanaf schooljaar 2018)|Klassen"},
    {6, "TDKOIngVakkengroepForm", M, cStructuur, "DKO|Nieuw decreet (vanaf schooljaar 2018)|Ingerichte vakkengroepen"},
    {7, "TDKOIngVakkengroepDetailsForm", M, "", ""},
    {8, "TDKOIngerichtOpleidingsAanbodForm", M, cStructuur,
     "DKO|Nieuw decreet (vanaf schooljaar 2018)|Ingericht opleidingsaanbod"},
    {9, "TDKOIngerichtOpleidingsAanbodOverzichtForm", M, cStructuur,
     "DKO|Nieuw decreet (vanaf schooljaar 2018)|Overzicht opleidingsaanbod"},
    {10, "TDKOCapaciteitenForm", M, cStructuur, "DKO|Nieuw decreet (vanaf schooljaar 2018)|Capaciteiten"},
    {11, "TDKOKlasForm", M, cStructuur, "DKO|Oud decreet (tot en met schooljaar 2017)|Klassen"},
    {12, "TIngerichteAdmGroepForm", M, cStructuur, "DKO|Oud decreet (tot en met schooljaar 2017)|Ingerichte adm. groepen"},
    {13, "TDKOKlassenGroepForm", M, cStructuur, "DKO|Klassengroep"},
    {14, "TDKOInstrumentenForm", M, cStructuur, "DKO|Instrumenten"},
    {15, "TDKOBrowseInstellingenForm", M, "", ""},
    {16, "TDKOStructBrowseInstellingenForm", M, "", ""},
    {17, "TDKOKlasOverdrachtForm", M, cStructuur, "DKO Hulpschermen|Overzetten DKO klassen"},
    {18, "TDKOTellingenSEMUForm", M, cStructuur, "DKO Hulpschermen|Tellingen SEMU"},
    {19, "TDKOBrowseLeerlingInstellingenForm", M, "", ""},
    {20, "TDKOBrowseZerozuInstellingenForm", M, "", ""},
    {21, "TDKOLeerlingenForm", M, "", ""},
    {22, "TDKOBrowseSelectieInstellingenForm", M, "", ""},
    {23, "TDKOBrowseKlassenForm", M, "", ""},
    {24, "TDKOBrowseVakkenForm", M, "", ""},
    {25, "TDKOLeerlingFicheForm", M, "", ""},
    {26, "TDKOLeerlingGezinForm", M, "", ""},
    {27, "TDKOInuitForm", M, "", ""},
    {28, "TDKOBetalingForm", M, "", ""},
    {29, "TDKOLeerlingInstrumentenForm", M, "", ""},
    {30, "TDKOBrowseLeerkrachtenInJaarForm", M, "", ""},
    {31, "TDKOLeerlingCursussenForm", M, "", ""},
    {32, "TDKOVakkenInAndereScholenForm", M, "", ""},
    {33, "TDKOLeerlingStudiebewijzenForm", M, "", ""},
    {34, "TDKOZendingDetailsForm", M, "", ""},
    {35, "TDKOLeerlingKastDocVerificatieForm", M, "", ""},
    {36, "TDKOWisselAdmgroepForm", M, "", ""},
    {37, "TDKOIngeschrevenLeerlingenForm", M, cDKO, "Leerlingen|Overzicht ingeschreven leerlingen"},
    {38, "TDKOLeerlingenPerKlasForm", M, cDKO, "Leerlingen|Overzicht leerlingen in klas"},
    {39, "TDKOBrowseLeerlingenPerVakForm", M, cDKO, "Leerlingen|Overzicht leerlingen per vak"},
    {40, "TDKOBrowseLeerlingPerLeerkrachtForm", M, cDKO, "Leerlingen|Overzicht leerlingen per leerkracht"},
    {41, "TDKOBrowseLeerlingenPerGraadForm", M, cDKO, "Leerlingen|Overzicht leerlingen per graad"},
    {42, "TDKOBrowseLeerlingenPerLeerjaarForm", M, cDKO, "Leerlingen|Overzicht leerlingen per leerjaar"},
    {43, "TDKOBrowseLeerlingenPerOptieForm", M, cDKO, "Leerlingen|Overzicht leerlingen per optie"},
    {44, "TDKOBrowseLeerlingenPerSectieForm", M, cDKO, "Leerlingen|Overzicht leerlingen per sectie"},
    {45, "TDKOOudLeerlingenForm", M, cDKO, "Leerlingen|Overzicht oud-leerlingen"},
    {46, "TDKOPercentLeerlingenForm", M, cDKO, "Leerlingen|Overzicht 50% leerlingen"},
    {47, "TDKOBrowseLeerlingenMetVrijstellingenForm", M, cDKO, "Leerlingen|Overzicht leerlingen met vrijstellingen"},
    {48, "TDKOLeerlingSelectieForm", M, cDKO, "Leerlingen|Overzicht selectie leerlingen"},
    {49, "TDKOAantalLLPerCapaciteitForm", M, cDKO, "Leerlingen|Overzicht aantal leerlingen per capaciteit"},
    {50, "TDKOInschrijfWizardForm", M, cDKO, "Inschrijfadministratie|Inschrijfwizard Oud decreet (tot en met schooljaar 2017)"},
    {51, "TDKOInschrijfWizardNDForm", M, cDKO, "Inschrijfadministratie|Inschrijfwizard Nieuw decreet (vanaf schooljaar 2018)"},
    {52, "TDKOKlasHerverdelenForm", M, cDKO, "Inschrijfadministratie|Klas herverdelen"},
    {53, "TDKOVerzamelstaatOpleidingschequesForm", M, cDKO, "Inschrijfadministratie|Verzamelstaat opleidingscheques"},
    {54, "TDKOKasverslagForm", M, cDKO, "Inschrijfadministratie|Kasverslag"},
    {55, "TDKOSaldoLeerlingenForm", M, cDKO, "Inschrijfadministratie|Overzicht leerlingen met saldo"},
    {56, "TDKOTerugTeBetalenForm", M, cDKO, "Inschrijfadministratie|Overzicht terug te betalen voor opleidingcheques"},
    {57, "TDKOOverzichtWebinschrijvingenForm", M, cDKO, "Inschrijfadministratie|Overzicht webinschrijvingen"},
    {58, "TDKOIngavePuntenPerVakForm", M, cDKO, "Punten en studiebewijzen administratie|Ingave punten per vak"},
    {59, "TDKOIngavePuntenPerLeerkrachtForm", M, cDKO, "Punten en studiebewijzen administratie|Ingave punten per leerkracht"},
    {60, "TDKOLeerlingenZonderPuntenForm", M, cDKO, "Punten en studiebewijzen administratie|Leerlingen zonder punten"},
    {61, "TDKOStudiebewijzenInGroepForm", M, cDKO,
     "Punten en studiebewijzen administratie|Studiebewijzen toekennen in groep"},
    {62, "TDKOStudiebewijzenAfdrukkenForm", M, cDKO,
     "Punten en studiebewijzen administratie|Studiebewijzen afdrukken in groep"},
    {63, "TDKOPVForm", M, cDKO,
     "Punten en studiebewijzen administratie|Proces-verbaal van de overgangs- en eindproeven"},
    {64, "TDKOLeerlingenZonderLeerkrachtForm", M, cDKO, "Hulpschermen|Leerlingen zonder leerkracht"},
    {65, "TDKOLesmomentPerLeerkrachtForm", M, cDKO, "Hulpschermen|Lesmomenten per leerkracht"},
    {66, "TDKOLeerlingSelectieExportForm", M, cDKO, "Hulpschermen|Selectie en export"},
    {67, "TDKOCheckLeerlingGSMNummerForm", M, cDKO, "Hulpschermen|GSM nummers nakijken"},
    {68, "TDKOModellenAanwezigheidslijstenForm", M, cDKO, "Hulpschermen|Modellen aanwezigheidslijsten"},
    {69, "TDKOAanwezigheidslijstenForm", M, cDKO, "Hulpschermen|Aanwezigheidslijsten"},
    {70, "TDKOUurRoosterForm", M, cDKO, "Hulpschermen|Uurrooster afdrukken"},
    {71, "TDKOLeerlingFotoForm", M, cDKO, "Hulpschermen|Foto's toekennen"},
    {72, "TDKOLeerlingFotoInKastForm", M, cDKO, "Hulpschermen|Foto's van/naar kast overbrengen"},
    {73, "TTDKOWijzigNietKlassikaleLessenForm", M, cDKO, "Hulpschermen|Niet-klassikale lessen van leerkracht veranderen"},
    {74, "TDKOBrowseLesverplaatsingenForm", M, cDKO, "Hulpschermen|Lesverplaatsingen"},
    {75, "TDiscimusDKOSyncForm", M, cDKO, "Discimus|Discimus DKO Synchronisatie"},
    {76, "TLeerlingUitDiscimusDKOWizardForm", M, cDKO, "Discimus|Leerling verwijderen uit Discimus DKO"},
    {77, "TDiscimusDKORPDubbeleInsForm", M, cDKO, "Discimus|Raadpleeg dubbele inschrijvingen"},
    {78, "TDKOControleFinancForm", M, cDKO, "Zerozu|Controle financierbaarheid"},
    {79, "TDKOStatistiekForm", M, cDKO, "Zerozu|Telling documenten (A F E D)"},
    {80, "TTellingDKOZendingForm", M, cDKO, "Zerozu|Zerozu Telling aanmaken"},
    {81, "TLeerlingTerugzendingForm", M, cDKO, "Zerozu|Terugzending rijksregisternummers verwerken"},
    {82, "TDKOGemaakteTellingenForm", M, cDKO, "Zerozu|Zerozu Overzicht gemaakte tellingen"},
    {83, "TDKOLeerlingVerificatieForm", M, cDKO, "Verificatie|Verificatie leerlingen"},
    {84, "TDKOBrowseLesverplaatsingenVerificatieForm", M, cDKO, "Verificatie|Lesverplaatsingen"},
    {85, "TDKOInspectieCollectiefForm", M, cDKO, "Inspectie|Inspectie overzicht collectief"},
    {86, "TDKOInspectieIndividueelForm", M, cDKO, "Inspectie|Inspectie overzicht individueel"},
    {87, "TDKOVakkenGroepenForm", F, "", "E&xtra|DKO Gegevens|Vakkengroepen"},
    {88, "TDKOCriteriaForm", F, "", "E&xtra|DKO Gegevens|Criteria"},
    {89, "TDKOAGConcordantieForm", F, "", "E&xtra|DKO Gegevens|Concordantie administratieve groepen"},
    {90, "TDKOVervolgADMGroepenForm", F, "", "E&xtra|DKO Gegevens|Vervolg administratieve groepen"},
    {91, "TDKOVakkengroepDetailsForm", M, "", ""},
    {92, "TDKOBrowseVerificatieInstellingenForm", M, "", ""},
    {93, "TDKOZoekLeerlingForm", M, "", ""},
    {94, "TDKOZoekLeerlingFicheForm", M, "", ""},
    {95, "TDKOZoekLeerlingGezinForm", M, "", ""},
    {96, "TDKOZoekLeerlingInuitForm", M, "", ""},
    {97, "TDKOZoekLeerlingCursussenForm", M, "", ""},
    {98, "TDKOBrowseInstellingenPSForm", M, "", ""},
    {99, "TDKOBestedingUrenpakketForm", M, cPersoneel, "Documenten|DKO|Besteding urenpakket"},
    {100, "TDKOOmkaderingForm", M, cPersoneel, "Documenten|DKO|Berekening omkadering"},
    {101, "TDKOLeerlingVerledenForm", D, "", ""},
    {102, "TDKOLesverplaatsingenForm", M, "", ""},
    {103, "TDKOLeerlingVTStatuutForm", M, "", ""},
    // Our own entry: the blank certificates have none of their own.
    {104, "TDKOAfdrukLeegStudiebewijsForm", M, cDKO,
     "Punten en studiebewijzen administratie|Lege studiebewijzen afdrukken"},
    // Our own entry: the class-wise re-enrolment beside the institutions list.
    {105, "TDKOKlassikaalInschrijven", M, cDKO, "Inschrijfadministratie|Klassikaal inschrijven"},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterScreens(manager); });

// The four ways the table registers a screen.
void RegisterModuleForm(TFormManager& manager, const TQumoFormClass& formClass, const QString& topMenu,
                        const QString& path)
{
    // A screen without a path has no menu entry: no top menu either.
    manager.RegisterModuleForm(formClass, S(ModuleName), path, path.isEmpty() ? QString() : topMenu);
}

void RegisterDialog(TFormManager& manager, const TQumoFormClass& formClass, quint8 websiteKind)
{
    manager.RegisterDialog(formClass, S(ModuleName)).WebsiteKind = websiteKind;
}

// The class registered for `name`, compared without regard to case.
const TQumoFormClass* FindClass(const QHash<QString, TQumoFormClass>& classes, const QString& name)
{
    const auto found = classes.constFind(name);
    if (found != classes.constEnd())
        return &*found;
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return &*it;
    return nullptr;
}

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The institution lists the structure and pupil screens open on.
        TDKOBrowseInstellingenForm, TDKOStructBrowseInstellingenForm, TDKOBrowseZerozuInstellingenForm,
        // The classes, organised subjects and teachers of an institution.
        TDKOBrowseKlassenForm, TDKOBrowseVakkenForm, TDKOBrowseLeerkrachtenInJaarForm,
        // The organised subjects and subject groups, and the department's
        // official subject groups.
        TDKOIngVakForm, TDKOIngVakkengroepForm, TDKOIngVakkengroepDetailsForm, TDKOVakkenGroepenForm,
        TDKOVakkengroepDetailsForm,
        // The classes of both decrees and the class groups.
        TDKOKlasNDForm, TDKOKlasForm, TDKOKlassenGroepForm,
        // Moving pupils between classes of a year and copying classes into
        // another year.
        TDKOKlasHerverdelenForm, TDKOKlasOverdrachtForm,
        // The teachers' lesson moves, their lists and the institution list they
        // open beside.
        TDKOBrowseSelectieInstellingenForm, TDKOLesverplaatsingenForm, TDKOBrowseLesverplaatsingenForm,
        TDKOBrowseLesverplaatsingenVerificatieForm,
        // The administrative groups: organised under the old decree, their
        // follow-up groups and the concordance; the organised training offer
        // of the new decree; the capacities and the count of the pupils against
        // them.
        TIngerichteAdmGroepForm, TDKOVervolgADMGroepenForm, TDKOAGConcordantieForm,
        TDKOIngerichtOpleidingsAanbodForm, TDKOCapaciteitenForm, TDKOAantalLLPerCapaciteitForm,
        // The overview of the organised training offer.
        TDKOIngerichtOpleidingsAanbodOverzichtForm,
        // The timetable, the lesson moments per teacher and the teacher change
        // of non-class lessons.
        TDKOUurRoosterForm, TDKOLesmomentPerLeerkrachtForm, TTDKOWijzigNietKlassikaleLessenForm,
        // The return shipment of national register numbers.
        TLeerlingTerugzendingForm,
        // The pupil lists and the institution list they open beside.
        TDKOBrowseLeerlingInstellingenForm, TDKOLeerlingenForm, TDKOIngeschrevenLeerlingenForm,
        TDKOBrowseLeerlingenPerGraadForm, TDKOBrowseLeerlingenPerLeerjaarForm,
        TDKOBrowseLeerlingenPerOptieForm, TDKOBrowseLeerlingenPerSectieForm, TDKOLeerlingenPerKlasForm,
        TDKOBrowseLeerlingenPerVakForm, TDKOBrowseLeerlingPerLeerkrachtForm, TDKOOudLeerlingenForm,
        TDKOBrowseLeerlingenMetVrijstellingenForm,
        // A pupil's course history, opened by the enrolment wizards.
        TDKOLeerlingVerledenForm,
        // A pupil's enrolments.
        TDKOInuitForm,
        // A pupil's amounts due and payments.
        TDKOBetalingForm,
        // The payment overviews: the cash report, the pupils with a balance,
        // the refunds due and the training-voucher statement.
        TDKOKasverslagForm, TDKOSaldoLeerlingenForm, TDKOTerugTeBetalenForm,
        TDKOVerzamelstaatOpleidingschequesForm,
        // The fee amounts per school year, the instrument inventory and a
        // pupil's rentals.
        TDKOInschrijfgeldenForm, TDKOInstrumentenForm, TDKOLeerlingInstrumentenForm,
        // The subjects a pupil followed in other schools.
        TDKOVakkenInAndereScholenForm,
        // A pupil's courses.
        TDKOLeerlingCursussenForm,
        // The change of a pupil's administrative group, opened by the courses.
        TDKOWisselAdmgroepForm,
        // The Zerozu count.
        TTellingDKOZendingForm, TDKOGemaakteTellingenForm, TDKOZendingDetailsForm,
        // The enrolment wizards of both decrees.
        TDKOInschrijfWizardForm, TDKOInschrijfWizardNDForm,
        // The class-wise re-enrolment into the next school year.
        TDKOKlassikaalInschrijven,
        // The pupil file and its full-time status history.
        TDKOLeerlingFicheForm, TDKOLeerlingVTStatuutForm,
        // The pupil's family.
        TDKOLeerlingGezinForm,
        // The pupil search and the screens its links open.
        TDKOZoekLeerlingForm, TDKOZoekLeerlingFicheForm, TDKOZoekLeerlingGezinForm, TDKOZoekLeerlingInuitForm,
        TDKOZoekLeerlingCursussenForm,
        // The mobile-number check of an institution's pupils.
        TDKOCheckLeerlingGSMNummerForm,
        // The synchronisation with Discimus DKO and the double enrolments it
        // reports.
        TDiscimusDKOSyncForm, TLeerlingUitDiscimusDKOWizardForm, TDiscimusDKORPDubbeleInsForm,
        // The points entry per subject and per teacher, the certificate types
        // and a pupil's certificates.
        TDKOStudiebewijzenForm, TDKOLeerlingStudiebewijzenForm, TDKOIngavePuntenPerVakForm,
        TDKOIngavePuntenPerLeerkrachtForm,
        // The course lines without points or teacher.
        TDKOLeerlingenZonderPuntenForm, TDKOLeerlingenZonderLeerkrachtForm,
        // The pupil statistics (documents A, D, E and F).
        TDKOStatistiekForm,
        // The criteria of the administrative groups.
        TDKOCriteriaForm,
        // The proces-verbaal of the transition and final tests.
        TDKOPVForm,
        // The financing check before a count.
        TDKOControleFinancForm,
        // The verification of the enrolments at the counts and its institution list.
        TDKOLeerlingVerificatieForm, TDKOBrowseVerificatieInstellingenForm,
        TDKOLeerlingKastDocVerificatieForm,
        // The group award of the certificates, their reprint and the blank
        // forms.
        TDKOStudiebewijzenInGroepForm, TDKOStudiebewijzenAfdrukkenForm, TDKOAfdrukLeegStudiebewijsForm,
        // The inspection overviews of one subject.
        TDKOInspectieCollectiefForm, TDKOInspectieIndividueelForm,
        // The personnel documents: the institution list beside them, the
        // staffing and the hour package.
        TDKOBrowseInstellingenPSForm, TDKOOmkaderingForm, TDKOBestedingUrenpakketForm,
        // The SEMU counts and the pupils financed at 50%.
        TDKOTellingenSEMUForm, TDKOPercentLeerlingenForm,
        // The pupil selection with its export, prints and fiscal-attest mails,
        // and the selection with the pupils' course lines.
        TDKOLeerlingSelectieExportForm, TDKOLeerlingSelectieForm,
        // The approval of the web enrolments and the arts-school website's
        // configuration.
        TDKOOverzichtWebinschrijvingenForm, TDKOWebConfigDialog,
        // The pupils' photos per class and their transfer to the cabinet.
        TDKOLeerlingFotoForm, TDKOLeerlingFotoInKastForm,
        // The attendance-list models and the attendance lists.
        TDKOModellenAanwezigheidslijstenForm, TDKOAanwezigheidslijstenForm>();
}

void RegisterScreens(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    manager.SetModuleCaption(S(ModuleName), S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        const TQumoFormClass* found = FindClass(classes, S(entry.ClassName));
        if (!found)
            continue;
        switch (entry.Soort) {
        case TSoort::skModuleForm:
            RegisterModuleForm(manager, *found, S(entry.TopMenu), S(entry.MenuPath));
            break;
        case TSoort::skForm:
            manager.RegisterForm(*found, S(ModuleName), S(entry.MenuPath));
            break;
        case TSoort::skDialog:
            RegisterDialog(manager, *found, entry.WebsiteKind);
            break;
        }
        // The pupil search is offered in the arts-school screens as soon as
        // its screen is there.
        if (found->ClassName.compare(S(ZoekKlasse), Qt::CaseInsensitive) == 0)
            SearchManager().RegisterSearchForm(S(ZoekContexten).split(QLatin1Char(';')), S(ZoekCaption),
                                               found->ClassName);
    }
}

void RegisterScreens(TFormManager& manager)
{
    RegisterScreens(manager, Klassen());
    // The pupil file opens the live consultation of Discimus DKO.
    manager.RegisterDialog(FormClass<TRaadpleegDiscimusDKODialog>(), S(ModuleName));
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regartscourses
