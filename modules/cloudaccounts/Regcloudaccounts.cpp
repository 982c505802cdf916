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
    QHash<QString, TQumoFormClass> classes;
    const auto add = [&classes](const TQumoFormClass& formClass) { classes.insert(formClass.ClassName, formClass); };
    add(FormClass<TO365COEInstellingenForm>());
    add(FormClass<TO365LicentieProfielenForm>());
    add(FormClass<TO365InstellingenEntiteitenForm>());
    add(FormClass<TO365InstellingenLLEntiteitenForm>());
    add(FormClass<TO365InstellingenPSEntiteitenForm>());
    add(FormClass<TO365OverzichtAzureActiveDirectoriesForm>());
    add(FormClass<TAzureActiveDirectoriesForm>());
    add(FormClass<TO365COEForm>());
    add(FormClass<TO365InstellingCodesForm>());
    add(FormClass<TO365StandaardGroepsDefinitiesForm>());
    add(FormClass<TO365LLUserBeheerForm>());
    add(FormClass<TO365PSUserBeheerForm>());
    add(FormClass<TO365DomeinSwitchLLForm>());
    add(FormClass<TO365ContactpersonenForm>());
    add(FormClass<TO365IndividuToevoegenForm>());
    add(FormClass<TO365GroepenPerInstellingForm>());
    add(FormClass<TO365GroepenPerTenantForm>());
    add(FormClass<TO365BeheerGroepenPerInstellingForm>());
    add(FormClass<TO365OverzichtUserForm>());
    add(FormClass<TO365TeamsAanmakenInGroepForm>());
    add(FormClass<TO365BeheerTeamsForm>());
    add(FormClass<TO365TeamsPerInstellingForm>());
    add(FormClass<TO365TeamsPerTenantForm>());
    // The PowerShell export, the user import, the scheduled jobs and the logs.
    add(FormClass<TOffice365ScheduleConfigDialog>());
    add(FormClass<TOffice365ScheduleSyncMembersDialog>());
    add(FormClass<TOffice365ScheduleSyncPowerShellDialog>());
    add(FormClass<TO365ExportPowerShellForm>());
    add(FormClass<TO365CommunicatieLogboekLLForm>());
    add(FormClass<TO365CommunicatieLogboekPSForm>());
    add(FormClass<TO365CommunicatieLogboekGroepenForm>());
    add(FormClass<TO365SchedulerLogboekForm>());
    add(FormClass<TO365ImportUsersForm>());
    return classes;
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
