#include "Regcloudaccounts.h"

#include "Dlgo365schedule.h"
#include "Frmazureactivedirectories.h"
#include "Frmo365beheergroepen.h"
#include "Frmo365coe.h"
#include "Frmo365contactpersonen.h"
#include "Frmo365domeinswitch.h"
#include "Frmo365exportpowershell.h"
#include "Frmo365groepen.h"
#include "Frmo365individutoevoegen.h"
#include "Frmo365licentieprofielen.h"
#include "Frmo365logboeken.h"
#include "Frmo365overzichtuser.h"
#include "Frmo365standaardgroepen.h"
#include "Frmo365teams.h"
#include "Frmo365teamsaanmaken.h"
#include "Frmo365beheerteams.h"
#include "Frmo365userbeheer.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regcloudaccounts {

namespace {

const QList<TRegistratie> cRegistraties = {
    {"TOffice365ScheduleConfigDialog", "", 425},
    {"TOffice365ScheduleSyncMembersDialog", "", 428},
    {"TOffice365ScheduleSyncPowerShellDialog", "", 434},
    {"TO365COEInstellingenForm", ""},
    {"TO365LicentieProfielenForm", ""},
    {"TO365InstellingenEntiteitenForm", ""},
    {"TO365InstellingenLLEntiteitenForm", ""},
    {"TO365InstellingenPSEntiteitenForm", ""},
    {"TO365OverzichtAzureActiveDirectoriesForm", ""},
    {"TAzureActiveDirectoriesForm", "Office 365|Configuratie|Azure active directories"},
    {"TO365COEForm", "Office 365|Configuratie|Communicatie entiteiten"},
    {"TO365InstellingCodesForm", "Office 365|Configuratie|Alternatieve instellingscodes"},
    {"TO365StandaardGroepsDefinitiesForm", "Office 365|Groepen|Beheer standaard groepsdefinities"},
    {"TO365BeheerGroepenPerInstellingForm", "Office 365|Groepen|Beheer groepen per instelling"},
    {"TO365GroepenPerInstellingForm", "Office 365|Groepen|Overzicht groepen per instelling"},
    {"TO365GroepenPerTenantForm", "Office 365|Groepen|Overzicht groepen per tenant"},
    {"TO365TeamsAanmakenInGroepForm", "Office 365|Teams|Teams aanmaken in groep"},
    {"TO365BeheerTeamsForm", "Office 365|Teams|Beheer teams per instelling"},
    {"TO365TeamsPerInstellingForm", "Office 365|Teams|Overzicht teams per instelling"},
    {"TO365TeamsPerTenantForm", "Office 365|Teams|Overzicht teams per tenant"},
    {"TO365LLUserBeheerForm", "Office 365|Gebruikers|Beheer leerling gebruikers per instelling"},
    {"TO365PSUserBeheerForm", "Office 365|Gebruikers|Beheer personeel gebruikers per instelling"},
    {"TO365OverzichtUserForm", "Office 365|Gebruikers|Overzicht gebruikers per tenant"},
    {"TO365IndividuToevoegenForm", "Office 365|Gebruikers|Personeelslid toevoegen aan - verwijderen uit groep"},
    {"TO365DomeinSwitchLLForm", "Office 365|Gebruikers|Domein switch"},
    {"TO365ContactpersonenForm", "Office 365|Contactpersonen|Contactpersonen per tenant"},
    {"TO365ExportPowerShellForm", "Office 365|Powershell|Creatie export bestand Powershell"},
    {"TO365CommunicatieLogboekLLForm", "Office 365|Logboek|Communicatielogboek leerlingen"},
    {"TO365CommunicatieLogboekPSForm", "Office 365|Logboek|Communicatielogboek personeel"},
    {"TO365CommunicatieLogboekGroepenForm", "Office 365|Logboek|Communicatielogboek groepen"},
    {"TO365SchedulerLogboekForm", "Office 365|Logboek|Scheduler logboek"},
    {"TO365ImportUsersForm", "Office 365|Extra|Import gebruikers"},
};

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        TO365COEInstellingenForm, TO365LicentieProfielenForm, TO365InstellingenEntiteitenForm,
        TO365InstellingenLLEntiteitenForm, TO365InstellingenPSEntiteitenForm,
        TO365OverzichtAzureActiveDirectoriesForm, TAzureActiveDirectoriesForm, TO365COEForm,
        TO365InstellingCodesForm, TO365StandaardGroepsDefinitiesForm, TO365LLUserBeheerForm,
        TO365PSUserBeheerForm, TO365DomeinSwitchLLForm, TO365ContactpersonenForm, TO365IndividuToevoegenForm,
        TO365GroepenPerInstellingForm, TO365GroepenPerTenantForm, TO365BeheerGroepenPerInstellingForm,
        TO365OverzichtUserForm, TO365TeamsAanmakenInGroepForm, TO365BeheerTeamsForm,
        TO365TeamsPerInstellingForm, TO365TeamsPerTenantForm,
        // The PowerShell export, the user import, the scheduled jobs and the logs.
        TOffice365ScheduleConfigDialog, TOffice365ScheduleSyncMembersDialog,
        TOffice365ScheduleSyncPowerShellDialog, TO365ExportPowerShellForm, TO365CommunicatieLogboekLLForm,
        TO365CommunicatieLogboekPSForm, TO365CommunicatieLogboekGroepenForm, TO365SchedulerLogboekForm,
        TO365ImportUsersForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    manager.SetModuleCaption(S(ModuleName), S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(S(entry.ClassName));
        if (found == classes.constEnd())
            continue;
        if (entry.Dialog != 0)
            manager.RegisterDialog(*found, S(ModuleName)).Number = entry.Dialog;
        else
            manager.RegisterForm(*found, S(ScreenModule), S(entry.MenuPath));
    }
}

void RegisterForms(TFormManager& manager) { RegisterForms(manager, Klassen()); }

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regcloudaccounts
