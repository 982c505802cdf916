/*
 * Announces the screens, dialogs and search of the staff module to the form manager, under one
 * module name. Register sets the module's caption and then goes down a fixed list;
 * RegisterModuleScreen and RegisterModuleDialog fill in the module name, and the top menu where it
 * applies, so that a row holds little more than a form class and a path. Three rows call the
 * manager's RegisterForm directly, because their path brings its own top menu. Both helpers return
 * the definition by reference, which lets a row set further properties on it. The search goes to
 * the separate SearchManager.
 */
#include "Regstaffadmin.h"

#include "Dlgnewhandtekening.h"
#include "Frmancienniteitingroep.h"
#include "Frmancsyntheselijst.h"
#include "Dlgnewpersoneelslid.h"
#include "Frmdienstverband.h"
#include "Frmdienstverbandmemo.h"
#include "Frmdienstverbandtaken.h"
#include "Frmdoverlengen.h"
#include "Frmpersoneeladres.h"
#include "Frmpersoneelcumul.h"
#include "Frmpersoneeldo.h"
#include "Frmpersoneelancienniteit.h"
#include "Frmpersoneeldiploma.h"
#include "Frmpersoneelfiche.h"
#include "Frmpersoneelgezin.h"
#include "Frmlesverdelingtoopdracht.h"
#include "Frmpersoneelmemo.h"
#include "Frmpersoneelopdrachten.h"
#include "Frmpersoneelvrijveld.h"
#include "Frmpersoneelmetlogin.h"
#include "Frmpsbrowsealle.h"
#include "Frmpsbrowsejarig.h"
#include "Frmpsbrowsemasters.h"
#include "Frmwizardvervanging.h"
#include "assigned/Dlgsyncmijngroepen.h"
#include "assigned/Frmmijngroepen.h"
#include "assigned/Frmmijnleerlingen.h"
#include "assigned/Frmtoewijzeningroep.h"
#include "file/Frmpersoneelfoto.h"
#include "file/Frmpersoneelfotoinkast.h"
#include "file/Frmpersoneelvormingen.h"
#include "file/Frmpsoverzichtvormingen.h"
#include "file/Frmvormingeningroep.h"
#include "file/Frmhoofdfunctieingroep.h"
#include "file/Frmpsoffice365.h"
#include "file/Frmpersoneelkastdocumenten.h"
#include "file/Frmtaddconcordanties.h"
#include "hourallocation/Frmpersoneeluurverdelingdo.h"
#include "hourallocation/Frmuurverdelingbasisonderwijs.h"
#include "hourallocation/Frmuurverdelingfiche.h"
#include "hourallocation/Frmomzettinguurverdeling.h"
#include "pay/Frmpersoneelbetalinginmaand.h"
#include "pay/Frmpersoneelbezoldiging.h"
#include "pay/Frmpsstakingingroep.h"
#include "pay/Frmpsvoordeelalleaard.h"
#include "pay/Frmvergoedingingroep.h"
#include "pay/Frmserverconversies.h"
#include "policy/Frmaanvangsbegeleiding.h"
#include "policy/Frmbeleidsinformatie.h"
#include "policy/Frminterimseindecontract.h"
#include "policy/Frmnietvervangendos.h"
#include "policy/Frmopvolgingvka.h"
#include "policy/Frmsesparam.h"
#include "widgets/Formmanager.h"
#include "Frmpersoneelsearch.h"
#include "Frmpersoneelklascontactpersoon.h"
#include "Frmpersoneellinkuser.h"
#include "Frmpersoneellogin.h"
#include "widgets/Searchmanager.h"

namespace Regstaffadmin {

// Registers one screen of this module and decides by menuPath alone whether it gets a place in the
// menu. A bar separates the levels of the path, and TopMenu is passed beside it, not put in front:
// "Steekkaarten|Per partitie" is the item "Per partitie" in "Steekkaarten" under TopMenu. The
// caller may change the definition through the result or ignore it.
TQumoFormDef& RegisterModuleScreen(TFormManager& manager, const TQumoFormClass& formClass, const QString& menuPath)
{
    const QString module = QString::fromLatin1(ModuleName);
    // An empty path also leaves the top menu empty; passing TopMenu here would name a menu for a
    // screen that has no item in it.
    if (menuPath.isEmpty())
        return manager.RegisterModuleForm(formClass, module, QString(), QString());
    return manager.RegisterModuleForm(formClass, module, menuPath, QString::fromLatin1(TopMenu));
}

// Dialogs take neither a path nor a top menu. The reference returned is the way to set a property,
// as Register does with Number for two of them.
TQumoFormDef& RegisterModuleDialog(TFormManager& manager, const TQumoFormClass& formClass)
{
    return manager.RegisterDialog(formClass, QString::fromLatin1(ModuleName));
}

// Makes the module's registrations in one run. The search is entered in SearchManager(), so the
// function also changes state outside its argument. A new screen needs its header included above,
// since FormClass is given the type itself, and a row in this list.
void Register(TFormManager& manager)
{
    // The caption is read as UTF-8, so it may hold letters outside Latin-1; the module name is
    // read as Latin-1 here and in the other registrations, and has to stay the same text to keep
    // the rows under one module.
    manager.SetModuleCaption(QString::fromLatin1(ModuleName), QString::fromUtf8(ModuleCaption));
    // The staff file's entry points and tabs, in the order of the menu; a
    // screen of the module that is not built into it yet has no row.
    RegisterModuleScreen(manager, FormClass<TPersoneelOverzichtForm>(), QStringLiteral("Steekkaarten|Alle personeelsleden"));
    RegisterModuleScreen(manager, FormClass<TPersoneelFicheForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelAdresForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelVrijveldForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelMemoForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelGezinForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelDiplomaForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelCumulForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelOpdrachtenForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelDOForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelAncienniteitForm>());
    RegisterModuleScreen(manager, FormClass<TIndividueleConcordantiesForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelTADDBeoordelingForm>());
    RegisterModuleScreen(manager, FormClass<TVergoedingInGroepForm>(), QStringLiteral("Documenten|Vergoedingen toekennen in groep"));
    RegisterModuleScreen(manager, FormClass<TPersoneelBezoldigingAlleScholenForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelBezoldigingPerSchoolForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelBetalingInMaandForm>());
    RegisterModuleScreen(manager, FormClass<TPSVoordeelAlleAardForm>());
    RegisterModuleScreen(manager, FormClass<TPSFietsLeaseForm>());
    RegisterModuleScreen(manager, FormClass<TPSStakingInGroepForm>(), QStringLiteral("Hulpschermen|Staking in groep aanmaken"));
    // These lists are registered without a path. The lists under "Steekkaarten" further down are
    // other classes, so a path added here would bring a further item instead of moving one.
    RegisterModuleScreen(manager, FormClass<TPSBrowseInstellingenForm>());
    RegisterModuleScreen(manager, FormClass<TPSBrowseInstellingenBasisForm>());
    RegisterModuleScreen(manager, FormClass<TPSBrowseInstellingenSecForm>());
    RegisterModuleScreen(manager, FormClass<TPSBrowseInstellingenVWOForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelBrowseIMForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelBrowseSGForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelBrowsePartitieForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelBrowseInstellingsGroepForm>());
    RegisterModuleScreen(manager, FormClass<TjarigPersoneelForm>());
    RegisterModuleScreen(manager, FormClass<TDienstVerbandForm>());
    RegisterModuleScreen(manager, FormClass<TDienstverbandMemoForm>());
    RegisterModuleScreen(manager, FormClass<TDienstverbandTakenForm>());
    // The first part is repeated letter for letter in each row of the same submenu; in this list
    // nothing but that text ties the rows together.
    RegisterModuleScreen(manager, FormClass<TPersoneelPerInstellingForm>(), QStringLiteral("Steekkaarten|In dienst in instelling"));
    RegisterModuleScreen(manager, FormClass<TPersoneelOoitIndienstForm>(),
                         QStringLiteral("Steekkaarten|Ooit in dienst in instelling"));
    // The trailing full stops belong to the two paths.
    RegisterModuleScreen(manager, FormClass<TPersoneelPerHoofdInstellingForm>(),
                         QStringLiteral("Steekkaarten|Per hoofdinstelling."));
    RegisterModuleScreen(manager, FormClass<TJarigPersoneelPerISForm>(), QStringLiteral("Steekkaarten|Jarigen in instelling."));
    RegisterModuleScreen(manager, FormClass<TAncienniteitInGroepForm>(), QStringLiteral("Ancienniteiten|Uitrekenen in groep"));
    RegisterModuleScreen(manager, FormClass<TAncienniteitSyntheseForm>(),
                         QStringLiteral("Ancienniteiten|Ancienniteit syntheselijst"));
    RegisterModuleScreen(manager, FormClass<TPersoneelIndienstInIMForm>(), QStringLiteral("Steekkaarten|Per inrichtende macht"));
    RegisterModuleScreen(manager, FormClass<TPersoneelIndienstInSGForm>(), QStringLiteral("Steekkaarten|Per scholengemeenschap"));
    RegisterModuleScreen(manager, FormClass<TPersoneelIndienstInPartitieForm>(), QStringLiteral("Steekkaarten|Per partitie"));
    RegisterModuleScreen(manager, FormClass<TPersoneelIndienstInInstellingsgroepForm>(),
                         QStringLiteral("Steekkaarten|Per instellingsgroep"));
    RegisterModuleScreen(manager, FormClass<TPersoneelMetLoginForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelVormingenForm>());
    RegisterModuleScreen(manager, FormClass<TPSOffice365Form>());
    RegisterModuleScreen(manager, FormClass<TPSOffice365BeheerForm>());
    // Three parts put the item one level deeper: "Beleidsinformatie", then the type of education,
    // then the item. The last part is not unique: "Ambtsverdeling" ends five paths, each with a
    // form class of its own, so only the whole path tells them apart.
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieBOForm>(),
                         QStringLiteral("Beleidsinformatie|Basisonderwijs|Ambtsverdeling"));
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieBOSESparamForm>(),
                         QStringLiteral("Beleidsinformatie|Basisonderwijs|Basisonderwijs leerlingaantallen SES parameters"));
    // The first of three registrations of TNietVervangenDOsForm: the same class also gets an item
    // under "Secundair onderwijs" and one directly under "Hulpschermen". The path is the only
    // difference between the rows, so a change to the item's text has to be made in each of them.
    RegisterModuleScreen(manager, FormClass<TNietVervangenDOsForm>(),
                         QStringLiteral("Beleidsinformatie|Basisonderwijs|Lijst niet volledig vervangen dienstonderbrekingen"));
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieSOForm>(),
                         QStringLiteral("Beleidsinformatie|Secundair onderwijs|Ambtsverdeling"));
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieSOSESparamForm>(),
                         QStringLiteral("Beleidsinformatie|Secundair onderwijs|Secundair onderwijs leerlingaantallen SES parameters"));
    RegisterModuleScreen(manager, FormClass<TNietVervangenDOsForm>(),
                         QStringLiteral("Beleidsinformatie|Secundair onderwijs|Lijst niet volledig vervangen dienstonderbrekingen"));
    RegisterModuleScreen(manager, FormClass<TPSOverzichtVormingenForm>(),
                         QStringLiteral("Hulpschermen|Vormingen en opleidingen|Overzicht"));
    RegisterModuleScreen(manager, FormClass<TVormingenInGroepForm>(),
                         QStringLiteral("Hulpschermen|Vormingen en opleidingen|Aanmaken in groep"));
    RegisterModuleScreen(manager, FormClass<TPersoneelFotoForm>(), QStringLiteral("Hulpschermen|Foto's toekennen"));
    RegisterModuleScreen(manager, FormClass<TPersoneelFotoInKastForm>(),
                         QStringLiteral("Hulpschermen|Foto's van/naar kast overbrengen"));
    RegisterModuleScreen(manager, FormClass<TPSHoofdfunctieInGroepForm>(),
                         QStringLiteral("Hulpschermen|Hoofdfuncties toekennen in groep"));
    RegisterModuleScreen(manager, FormClass<TUurverdelingFicheForm>(),
                         QStringLiteral("Hulpschermen|Uurverdeling Basisonderwijs"));
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieSGForm>(),
                         QStringLiteral("Beleidsinformatie|Scholengemeenschap|Overzicht ambten"));
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieVWOForm>(),
                         QStringLiteral("Beleidsinformatie|Volwassenenonderwijs|Ambtsverdeling"));
    RegisterModuleScreen(manager, FormClass<TInterimsEindeContractForm>(),
                         QStringLiteral("Beleidsinformatie|Scholengemeenschap|Interims einde contract"));
    RegisterModuleScreen(manager, FormClass<TAanvangsbegeleidingForm>(),
                         QStringLiteral("Beleidsinformatie|Scholengemeenschap|Aanvangsbegeleiding"));
    RegisterModuleScreen(manager, FormClass<TOpvolgingVKAForm>(),
                         QStringLiteral("Beleidsinformatie|Scholengemeenschap|Opvolging VKA"));
    // Third path of the same class, here with two parts: the item belongs to no type of education.
    RegisterModuleScreen(manager, FormClass<TNietVervangenDOsForm>(),
                         QStringLiteral("Hulpschermen|Lijst niet volledig vervangen dienstonderbrekingen"));
    RegisterModuleScreen(manager, FormClass<TPersoneelUurverdelingDOForm>());
    RegisterModuleScreen(manager, FormClass<TUurverdelingBasisonderwijsForm>());
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieLCForm>(),
                         QStringLiteral("Beleidsinformatie|Leersteuncentra|Ambtsverdeling"));
    RegisterModuleScreen(manager, FormClass<TBeleidsInformatieInternatenForm>(),
                         QStringLiteral("Beleidsinformatie|Internaten|Ambtsverdeling"));
    // "Mijn leerlingen" stands both under "Individueel" and under "In groep", with
    // TMijnLeerlingenForm and TMijnLeerlingenInGroepForm behind them. Take care to pair class and
    // middle part when copying a row: the compiler accepts any form class with any path.
    RegisterModuleScreen(manager, FormClass<TMijnLeerlingenForm>(),
                         QStringLiteral("Beheer toegewezen leerlingen|Individueel|Mijn leerlingen"));
    RegisterModuleScreen(manager, FormClass<TMijnGroepenForm>(),
                         QStringLiteral("Beheer toegewezen leerlingen|Individueel|Mijn groepen per instelling"));
    RegisterModuleScreen(manager, FormClass<TMijnGroepenAlleScholenForm>(),
                         QStringLiteral("Beheer toegewezen leerlingen|Individueel|Mijn groepen alle instellingen"));
    RegisterModuleScreen(manager, FormClass<TMijnLeerlingenInGroepForm>(),
                         QStringLiteral("Beheer toegewezen leerlingen|In groep|Mijn leerlingen"));
    RegisterModuleScreen(manager, FormClass<TMijnGroepenInGroepForm>(),
                         QStringLiteral("Beheer toegewezen leerlingen|In groep|Mijn groepen"));
    RegisterModuleScreen(manager, FormClass<TPSOmzettingUurverdelingToOpdracht>(),
                         QStringLiteral("Hulpschermen|Omzetting uurverdeling naar opdracht"));
    // RegisterForm is called on the manager itself, since this path brings its own top menu
    // "E&xtra"; through RegisterModuleScreen it would be passed together with TopMenu. The & marks
    // the shortcut letter, here x, and is part of the path text. The module name is still given,
    // so the screen stays with this module.
    manager.RegisterForm(FormClass<TConvertBBANToIBANForm>(), QString::fromLatin1(ModuleName),
                         QStringLiteral("E&xtra|&Onderhoud server|Omzetting BBAN naar IBAN"));
    manager.RegisterForm(FormClass<TConvertTelGsmFaxForm>(), QString::fromLatin1(ModuleName),
                         QStringLiteral("E&xtra|&Onderhoud server|Conversie Tel, Gsm en Fax-nummers"));
    RegisterModuleScreen(manager, FormClass<TPersoneelKastDocumentenForm>());
    // The staff search and the tabs it opens on a found member.
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelForm>());
    // The contexts come as one text and are split at each semicolon, so "a;b" registers the search
    // for two contexts; split keeps empty parts, so a semicolon at the end would add an empty one.
    // The search refers to its form by class name, and the row above registers that same class
    // with the form manager.
    SearchManager().RegisterSearchForm(QString::fromLatin1(PersoneelSearchContexts).split(QLatin1Char(';')),
                                       QString::fromLatin1(PersoneelSearchCaption),
                                       TSearchPersoneelForm::StaticClassName());
    // The tabs opened from a search are classes of their own beside those of the staff file:
    // TSearchPersoneelFicheForm here, TPersoneelFicheForm above. A row added for the staff file
    // therefore does not add a tab to the search.
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelFicheForm>());
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelAdresForm>());
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelGezinForm>());
    RegisterModuleScreen(manager, FormClass<TSearchDienstVerbandForm>());
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelOpdrachtenForm>());
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelDOForm>());
    RegisterModuleScreen(manager, FormClass<TSearchPersoneelDiplomaForm>());
    // The staff member as contact person of classes.
    RegisterModuleScreen(manager, FormClass<TPersoneelKlasContactPersoonForm>());
    RegisterModuleScreen(manager, FormClass<TPersoneelVWOKlasContactPersoonForm>());
    // The login of a staff member, a tab of the staff file.
    RegisterModuleScreen(manager, FormClass<TPersoneelLoginForm>());
    // Linking users that no staff member has to staff members.
    manager.RegisterForm(FormClass<TPersoneelLinkUserForm>(), QString::fromLatin1(ModuleName),
                         QStringLiteral("E&xtra|Beveiliging|&Gebruikers|Gebruiker koppelen aan PS fiche"));

    RegisterModuleDialog(manager, FormClass<TDOVerlengenForm>());
    RegisterModuleDialog(manager, FormClass<TDOVerlengenAlleInstellingenForm>());
    RegisterModuleDialog(manager, FormClass<TLesVerdelingNaarOpdrachtForm>());
    RegisterModuleDialog(manager, FormClass<TNewPersoneelslidForm>());
    RegisterModuleDialog(manager, FormClass<TNewHandtekeningForm>());
    RegisterModuleDialog(manager, FormClass<TWizardVervangingForm>());
    // Number is set on the definition itself, through the reference returned; on a copy the value
    // would be lost at the end of the statement. Only this dialog and the next get a number here,
    // 180 and 448; the other dialogs keep what RegisterDialog gave them.
    RegisterModuleDialog(manager, FormClass<TSyncLeerlingenMijnGroepenForm>()).Number = 180;
    RegisterModuleDialog(manager, FormClass<TSyncMijnGroepenUitLesverdelingForm>()).Number = 448;
    // The last step names no form class: Frmpsbrowsejarig gets the manager and registers its login
    // event there itself.
    Frmpsbrowsejarig::RegisterLoginEvent(manager);
}

} // namespace Regstaffadmin
