/*
 * Builds the lists of pupils per institution, location, class group, subject package, pupil group,
 * institution group and campus. A shared base form holds the common parts: card links taken from
 * one table and then trimmed or reordered per list, the lookup of main structures, and the
 * printing of pupil cards. The constructors configure the list and set flags such as FOffice365;
 * InitDataModule later acts on those flags with the data module. The working date goes into the
 * query as a parameter, either at construction or before each opening, and the print methods hand
 * dates and keys on to the reports.
 */
#include "Frmllbrowseleerlingen.h"

#include "Adminprefs.h"
#include "Afdruksteekkaart.h"
#include "Iscolor.h"
#include "Leerlingutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Notifyevents.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>

namespace {

// The card tabs of the pupil file, in the order of the list per
// institution: display name and screen.
constexpr std::pair<const char*, const char*> cKaartLinks[] = {
    {"Hoofd", "TLeerlingFicheForm"},
    {"Gezin", "TLeerlingGezinForm"},
    {"Adres", "TLeerlingAdresForm"},
    {"In-uitschrijvingen", "TInUitschrijvingForm"},
    {"Loopbaan", "TLoopbaanForm"},
    {"Overzicht Studiebewijzen", "TLeerlingStudiebewijzenForm"},
    {"Leerlingkenmerken", "TLeerlingkenmerkenForm"},
    {"Verslagen", "TLeerlingVerslagForm"},
    {"Tuchtmeldingen", "TLLDiscimusTuchtmeldingForm"},
    {"Modules", "TLeerlingModulesForm"},
    {"Office 365", "TLLOffice365Form"},
    {"Vervoer", "TLeerlingVervoerForm"},
    {"Vrije velden", "TLeerlingVrijveldForm"},
    {"Memo", "TLeerlingMemoForm"},
    {"IQ testen", "TLeerlingIQTestForm"},
    {"Contracten", "TLeerlingContractForm"},
    {"Externe documenten", "TLLExterneDocumentenForm"},
    {"Onderwijs aan huis", "TLeerlingOnderwijsAanHuisForm"},
    {"Groepen", "TGroepenVanLeerlingForm"},
    {"Opvolging Discimus Aanwezigheden", "TOpvolgingAanwezighedenPerLeerlingForm"},
    {"Contact", "TLeerlingFicheContactForm"},
};

// Callers append with operator+, which makes a new list, so the shared static one stays as it is.
const QStringList& LeerlingStatus()
{
    static const QStringList fields{S("LL_VOORNAAM"), S("LL_NAAM"), S("IU_STAMBOEKNUMMER")};
    return fields;
}

QList<std::pair<QString, QString>> NaamKolommen()
{
    return {{S("LL_NAAM"), S("Naam")}, {S("LL_VOORNAAM"), S("Voornaam")}, {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")}};
}

// Drops the time of day, so query parameters, the school-year end and the report dates are worked
// out from a plain date.
QDate Werkdatum()
{
    return Adminprefs::WerkDatum().date();
}

} // namespace

// --- TLLLeerlingenBrowseForm

TLLLeerlingenBrowseForm::TLLLeerlingenBrowseForm(QWidget* parent, const QString& providerName, const QString& keyField)
    : TBrowseBasisForm(parent, providerName, keyField)
{
    SetGroup(S("Leerlingen"));
    // The base constructor runs first, so a derived list can replace this order with its own, as
    // the one per institution group does.
    SetSortField(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    DBGBrowse()->SetSearchField(S("LL_NAAM"));
    SetSaveOnPrint(true);
}

QStringList TLLLeerlingenBrowseForm::KaartLinks()
{
    QStringList links;
    for (const auto& link : cKaartLinks)
        links << S(link.first);
    return links;
}

// Ignores case because some lists respell a link: "Externe Documenten" still finds
// TLLExterneDocumentenForm. A name that isn't in the table gives an empty string, which
// AddKaartLinks passes on unchecked.
QString TLLLeerlingenBrowseForm::KaartScherm(const QString& linkName)
{
    for (const auto& link : cKaartLinks)
        if (linkName.compare(S(link.first), Qt::CaseInsensitive) == 0)
            return S(link.second);
    return QString();
}

// Adds the links in the order of the list, so trimming and reordering are done beforehand. The
// test for "Hoofd" does look at case, unlike KaartScherm.
void TLLLeerlingenBrowseForm::AddKaartLinks(const QStringList& links)
{
    for (const QString& name : links)
        AddFormLink(name, name, KaartScherm(name), name == QLatin1String("Hoofd"));
}

// Works on its own copy: Hoofd, Gezin, Adres becomes Hoofd, Adres, Gezin through move(2, 1). Both
// names must be in the list, since indexOf gives -1 for a missing one and move needs valid
// positions.
QStringList TLLLeerlingenBrowseForm::AdresVoorGezin(QStringList links)
{
    links.move(links.indexOf(S("Adres")), links.indexOf(S("Gezin")));
    return links;
}

// Names must match exactly, case included; one that isn't in the list is passed over silently. Use
// the spelling of cKaartLinks.
QStringList TLLLeerlingenBrowseForm::Zonder(QStringList links, const QStringList& weg)
{
    for (const QString& name : weg)
        links.removeAll(name);
    return links;
}

void TLLLeerlingenBrowseForm::AddTijdelijkeFilter()
{
    CDSBrowse()->AddUserFilter(S("Tijdelijke filter"), QString(), false);
}

// Has to come after AddKaartLinks, since it does nothing while there is no link named Modules. The
// preference is read at the moment of the call.
void TLLLeerlingenBrowseForm::VolgModulairOnderwijs()
{
    if (TQumoFormLink* link = FindFormLink(S("Modules")))
        link->Hidden = !Adminprefs::ModulairOnderwijs();
}

// One dataset serves every lookup field added this way: the first call creates it, later calls
// reuse it. The value of keyField is sought in P_ID and the field shows the matching P_CODE. The
// dataset isn't opened here but in InitDataModule.
void TLLLeerlingenBrowseForm::AddHoofdstructuur(const QString& field, const QString& keyField)
{
    if (FHoofdstructuren == nullptr)
        FHoofdstructuren = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("HOOF")));
    CDSBrowse()->AddLookupField(field, TFieldType::ftString, 10, keyField, FHoofdstructuren, S("P_ID"), S("P_CODE"));
}

// Gives, for example, "An Maes-12-3B", or "An Maes-12" when the class dataset is null or closed. A
// closed or empty list gives an empty text, as there is no current record to read.
QString TLLLeerlingenBrowseForm::LeerlingKlasOmschrijving(const TDataSet* klas) const
{
    TQumoClientDataSet* cds = CDSBrowse();
    if (!cds->Active() || cds->IsEmpty())
        return QString();
    // Both names go in through a single arg call, so a "%2" inside the first name isn't taken for
    // a placeholder.
    QString text = S("%1 %2").arg(cds->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                  cds->FieldByName(S("LL_NAAM"))->AsString())
                   + S("-") + cds->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
    if (klas != nullptr && klas->Active())
        text += S("-") + klas->FieldByName(S("KL_CODE"))->AsString();
    return text;
}

// With metSessie the card reports are added only in InitDataModule, which can pass the data
// module, so call this before then; otherwise they are added at once with a null one. Setting
// OnClose replaces a handler set earlier. The new handler reads FJobID when the form closes, not
// now.
void TLLLeerlingenBrowseForm::PrintSteekkaarten(bool metSessie)
{
    FSteekkaarten = true;
    FSteekkaartenMetSessie = metSessie;
    if (!metSessie)
        Afdruksteekkaart::AddSteekkaartAfdrukken(*this, nullptr);
    OnClose = [this](TQumoForm&) { Afdruksteekkaart::CleanAfdrukSteekkaart(*this, FJobID); };
}

// Relies on the report name noted by DoBeforePrint, which therefore has to run first for the
// report being printed.
void TLLLeerlingenBrowseForm::PrepareSteekkaart()
{
    Afdruksteekkaart::PrepareAfdrukSteekkaart(*this, FReport, FJobID);
}

bool TLLLeerlingenBrowseForm::DoBeforePrint(const QString& reportName)
{
    // Noted before the base is asked, so the name changes even when the base returns false.
    FReport = reportName;
    return TBrowseBasisForm::DoBeforePrint(reportName);
}

// More than a lookup: once PrintSteekkaarten has been called, asking for the file name also runs
// BeforeAfdrukSteekkaart for the current enrolment. The name itself comes from the base and isn't
// altered by that step.
QString TLLLeerlingenBrowseForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TBrowseBasisForm::GetReportFileName(reportName);
    if (FSteekkaarten) {
        TQumoClientDataSet* cds = CDSBrowse();
        // Zero stands for no current record, when the list is closed or empty.
        const int inschrijving = cds->Active() && !cds->IsEmpty() ? cds->FieldByName(S("IU_ID"))->AsInteger() : 0;
        Afdruksteekkaart::BeforeAfdrukSteekkaart(*this, reportName, FJobID, inschrijving,
                                                 Dbchecks::GetSchooljaarEndFrom(Werkdatum()));
    }
    return fileName;
}

// Carries out what the constructors only flagged. These steps precede the base's InitDataModule,
// so the links, the card reports and the opened lookup are in place when the base takes over.
void TLLLeerlingenBrowseForm::InitDataModule()
{
    if (FSteekkaartenMetSessie)
        Afdruksteekkaart::AddSteekkaartAfdrukken(*this, DMQumo());
    if (FOffice365)
        Leerling::Utils::SetOffice365Formlink(this, DMQumo());
    if (FHoofdstructuren != nullptr)
        FHoofdstructuren->Open();
    TBrowseBasisForm::InitDataModule();
}

// --- TBrowseLeerlingForm

TBrowseLeerlingForm::TBrowseLeerlingForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPBrowseLLPerInstelling"), S("LL_ID"))
{
    SetCaption(S("LL Steekkaart lln per instelling"));
    SetTabCaption(S("LL per instelling"));
    SetHelpContext(800002);
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    // Creates the lookup field that SetColumns names below.
    AddHoofdstructuur(S("AG_HOOFDSTRUCTUUR"), S("AG_HOOFDSTRUCTUUR_FKP"));
    SetColumns({{S("KL_CODE"), S("Klas")},
                {S("KG_CODE"), S("Groep")},
                {S("LB_KLASNUMMER"), S("Klasnummer")},
                {S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum inschrijving")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")},
                {S("AG_HOOFDSTRUCTUUR"), S("Hoofdstr.")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("IS_ID"), QString()}});
    SetStatusFields(LeerlingStatus() + QStringList{S("KL_CODE")});
    AddKaartLinks(KaartLinks());
    SetLinkWithoutRecords(S("Hoofd"));
    VolgModulairOnderwijs();
    FOffice365 = true;
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("LB_ID")});
    AddTijdelijkeFilter();
    AddReportDef(S("Mededeling schoolverandering"), S("md_schoolva.arf"));
    AddReportDef(S("Steekkaart internaat"), S("StkkrtInternaat.arf"));
    Iscolor::UseISColorScheme(*DBGBrowse());
    PrintSteekkaarten(true);
    ShowLinkBar();
}

// Filled in at each opening, so reopening the list picks up a changed working date. The query
// takes the same date under two parameter names.
void TBrowseLeerlingForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("WerkDatum"))->SetValue(Werkdatum());
    CDSBrowse()->ParamByName(S("Werkdatum2"))->SetValue(Werkdatum());
}

void TBrowseLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    // Gets FJobID to work with, so it runs before JobID() goes into the parameters. The working
    // date is then sent in two notations: for the fifth of March, CurWerkdatum begins with 05/03
    // and CurSQLWerkdatum with 03/05.
    PrepareSteekkaart();
    params << S("IS_ID=") + CDSBrowse()->ParamByName(S("IS_ID"))->AsString() << S("JOBID=%1").arg(JobID())
           << S("CurWerkdatum=") + Werkdatum().toString(S("dd/MM/yyyy"))
           << S("CurSQLWerkdatum=") + Werkdatum().toString(S("MM/dd/yyyy"));
    // The screen's handler sees them all.
    TLLLeerlingenBrowseForm::DoOnGetPrintParams(params);
}

// --- TBrowseLeerlingPerVestigingForm

TBrowseLeerlingPerVestigingForm::TBrowseLeerlingPerVestigingForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPBrowseLeerlingPerVestiging"), S("LL_ID"))
{
    SetCaption(S("LL Steekkaart overzicht lln per vestigingsplaats"));
    SetTabCaption(S("LL per vestigingsplaats"));
    SetHelpContext(800003);
    SetDefaultBrowserForm(S("TLLBrowseVestigingsPlaatsForm"));
    SetMasterKey(CDSBrowse(), S("VP_ID"));
    SetParamValue(S("werkdatum"), Werkdatum());
    SetColumns(NaamKolommen() + QList<std::pair<QString, QString>>{{S("KL_CODE"), S("Klas")},
                                                                  {S("KG_CODE"), S("Klasgroep")}});
    SetStatusFields(LeerlingStatus() + QStringList{S("KL_CODE")});
    QStringList links = AdresVoorGezin(Zonder(KaartLinks(), {S("Tuchtmeldingen")}));
    // The old name is sure to be found, as Zonder took out only Tuchtmeldingen. Just a capital
    // changes, and KaartScherm ignores case, so the link keeps its screen.
    links.replace(links.indexOf(S("Opvolging Discimus Aanwezigheden")), S("Opvolging Discimus aanwezigheden"));
    AddKaartLinks(links);
    VolgModulairOnderwijs();
    FOffice365 = true;
    SetFieldsToParams({S("VP_ID")});
    AddTijdelijkeFilter();
    ShowLinkBar();
}

// --- TBrowseLeerlingPerKlasgroepForm

TBrowseLeerlingPerKlasgroepForm::TBrowseLeerlingPerKlasgroepForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPBrowseLeerlingPerKlasGroep"), S("LL_ID"))
{
    SetCaption(S("LL Steekkaart overzicht lln per klasgroep"));
    SetTabCaption(S("LL per klasgroep"));
    SetHelpContext(800004);
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    SetMasterKey(CDSBrowse(), S("KG_ID"));
    SetParamValue(S("werkdatum"), Werkdatum());
    SetColumns(NaamKolommen() + QList<std::pair<QString, QString>>{{S("LB_VAN"), S("Van")}, {S("LB_TOT"), S("Tot")}});
    SetStatusFields(LeerlingStatus());
    AddKaartLinks(AdresVoorGezin(Zonder(KaartLinks(), {S("Tuchtmeldingen"), S("Office 365"), S("Contact")})));
    SetLinkWithoutRecords(S("Hoofd"));
    VolgModulairOnderwijs();
    AddTijdelijkeFilter();
    ShowLinkBar();
}

void TBrowseLeerlingPerKlasgroepForm::DoBeforeOpen()
{
    // The class code must come from a dataset other than the list itself, so a hit on DSBrowse
    // counts as none and FKlas becomes null; RecordDescription then leaves the class off.
    // Searching again at each opening follows a changed master.
    TDataSource* klas = FindDataSourceWithField(DSBrowse(), S("KL_CODE"));
    FKlas = klas != nullptr && klas != DSBrowse() ? klas->DataSet() : nullptr;
}

QString TBrowseLeerlingPerKlasgroepForm::RecordDescription() const
{
    return LeerlingKlasOmschrijving(FKlas);
}

// --- TBrowseLeerlingPerVakkenpakketForm

TBrowseLeerlingPerVakkenpakketForm::TBrowseLeerlingPerVakkenpakketForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPBrowseLLPerVakkenpakket"), S("LL_ID"))
{
    SetCaption(S("LL Steekkaart overzicht lln per vakkenpakket"));
    SetTabCaption(S("LL per vakkenpakket"));
    SetHelpContext(800005);
    SetDefaultBrowserForm(S("TLLBrowseVakkenPakketForm"));
    SetMasterKey(CDSBrowse(), S("VK_ID"));
    SetParamValue(S("werkdatum"), Werkdatum());
    SetColumns(NaamKolommen() + QList<std::pair<QString, QString>>{{S("LB_VAN"), S("Van")}, {S("LB_TOT"), S("Tot")}});
    SetStatusFields(LeerlingStatus());
    AddKaartLinks(AdresVoorGezin(Zonder(KaartLinks(), {S("Tuchtmeldingen")})));
    SetLinkWithoutRecords(S("Hoofd"));
    VolgModulairOnderwijs();
    FOffice365 = true;
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("LB_ID")});
    AddTijdelijkeFilter();
    AddReportDef(S("Overzicht van de leerlingen"), S("ollvp.arf"), true);
    AddReportDef(S("Fiche leerling"), S("LLFiche.arf"));
    ShowLinkBar();
}

void TBrowseLeerlingPerVakkenpakketForm::DoSetMasterBrowser(TDataSource* master)
{
    TLLLeerlingenBrowseForm::DoSetMasterBrowser(master);
    // Kept for DoOnGetPrintParams, which allows for it being null or without an open dataset.
    FVakkenpakket = FindDataSourceInChain(master, S("VK_ID"));
}

void TBrowseLeerlingPerVakkenpakketForm::DoOnGetPrintParams(QStringList& params)
{
    // Read back from the query's own parameter, so the report gets the date the list was given,
    // even if the working date has changed since. VK_ID is left out when there is no open master
    // dataset.
    params << S("werkdatum=") + CDSBrowse()->ParamByName(S("werkdatum"))->AsDate().toString(S("dd/MM/yyyy"));
    if (FVakkenpakket != nullptr && FVakkenpakket->DataSet() != nullptr && FVakkenpakket->DataSet()->Active())
        params << S("VK_ID=") + FVakkenpakket->DataSet()->FieldByName(S("VK_ID"))->AsString();
    // The screen's handler sees them all.
    TLLLeerlingenBrowseForm::DoOnGetPrintParams(params);
}

// --- TBrowseleerlingenInGroepForm

TBrowseleerlingenInGroepForm::TBrowseleerlingenInGroepForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPBrowseLeerlingenInGroep"), S("LGL_ID"))
{
    SetCaption(S("LL Overzicht leerlingen in leerlinggroep"));
    SetTabCaption(S("Leerlingen in leerlinggroep"));
    SetDefaultBrowserForm(S("TBrowseLeerlingGroepenForm"));
    TQumoClientDataSet* cds = CDSBrowse();
    // The only list here that is explicitly made writable.
    cds->SetReadOnly(false);
    SetMasterKey(cds, S("LLG_ID"));
    SetColumns({{S("IU_STAMBOEKNUMMER"), S("Stamboeknr")},
                {S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LB_KLASNUMMER"), S("Klasnummer")},
                {S("KL_CODE"), S("Klascode")},
                {S("KL_OMSCHRIJVING"), S("Klas")},
                {S("KG_CODE"), S("Klasgroep")}});
    SetStatusFields(LeerlingStatus());
    // Modules is among the links taken out, so VolgModulairOnderwijs has nothing to do for this
    // list.
    AddKaartLinks(AdresVoorGezin(Zonder(KaartLinks(), {S("Leerlingkenmerken"), S("Verslagen"), S("Tuchtmeldingen"),
                                                       S("Modules"), S("Groepen"),
                                                       S("Opvolging Discimus Aanwezigheden")})));
    SetLinkWithoutRecords(S("Hoofd"));
    FOffice365 = true;
    SetFieldsToParams({S("LGL_ID"), S("LB_ID"), S("LL_ID"), S("IU_ID")});
    // Takes the group from the query parameter, not from a record, so it doesn't depend on a
    // current pupil. Assigning OnGetPrintParams again would drop this parameter from the reports.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("LLG_ID=") + CDSBrowse()->ParamByName(S("LLG_ID"))->AsString();
    };
    AddReportDef(S("Overzicht leerlingen in groep"), S("oLLleerlinggroep.arf"), true);
    ShowLinkBar();
}

void TBrowseleerlingenInGroepForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("WerkDatum"))->SetValue(Werkdatum());
}

// --- TBrowseLeerlingPerInstellingsGroepForm

TBrowseLeerlingPerInstellingsGroepForm::TBrowseLeerlingPerInstellingsGroepForm(QWidget* parent)
    : TBrowseLeerlingPerInstellingsGroepForm(parent, S("DSPBrowseLeerlingPerInstellingsGroep"), true)
{
    SetCaption(S("LL Overzicht Leerlingen per instellingsgroep"));
    SetDefaultBrowserForm(S("TLLBrowseInstellingsGroepForm"));
    SetMasterKey(CDSBrowse(), S("IG_ID"));
    SetFieldsToParams({S("LL_ID"), S("IG_ID"), S("IGD_ID")});
}

// Shared with the list per campus. The calling constructor's body runs after this one and adds
// what differs, such as caption, default browser and master key. The flag werkdatum2 tells whether
// the query has a second date parameter to fill.
TBrowseLeerlingPerInstellingsGroepForm::TBrowseLeerlingPerInstellingsGroepForm(QWidget* parent,
                                                                             const QString& providerName,
                                                                             bool werkdatum2)
    : TLLLeerlingenBrowseForm(parent, providerName, S("IS_ID")), FWerkdatum2(werkdatum2)
{
    SetTabCaption(S("Leerlingen"));
    SetSortField(S("IS_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"));
    AddHoofdstructuur(S("SC_HOOFDSTRUCTUUR"), S("SC_HOOFDSTRUCTUUR_FKP"));
    SetColumns({{S("IS_CODE"), S("Instelling")},
                {S("SC_INSTELLINGSNUMMER"), S("InstellingsNr.")},
                {S("SC_HOOFDSTRUCTUUR"), S("HOOF")},
                {S("IS_NAAMGEBRUIKER"), S("Naam instelling")},
                {S("IU_STAMBOEKNUMMER"), S("StamboekNr.")},
                {S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("KL_CODE"), S("Klas")},
                {S("KG_CODE"), S("Klasgroep")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum inschrijving")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")}});
    SetStatusFields({S("LL_VOORNAAM"), S("LL_NAAM"), S("IS_CODE"), S("IU_STAMBOEKNUMMER")});
    QStringList links = AdresVoorGezin(Zonder(KaartLinks(), {S("Verslagen"), S("Modules"), S("Office 365"), S("Groepen"),
                                                              S("Opvolging Discimus Aanwezigheden")}));
    // After the removals Tuchtmeldingen is at 7 and Onderwijs aan huis at 14 of 16 links. Moving 7
    // to 14 shifts the ones between down by one, so Tuchtmeldingen lands just behind Onderwijs aan
    // huis, before Contact.
    links.move(links.indexOf(S("Tuchtmeldingen")), links.indexOf(S("Onderwijs aan huis")));
    links.replace(links.indexOf(S("Externe documenten")), S("Externe Documenten"));
    AddKaartLinks(links);
    // Keeps out the rows whose IS_ID is 0.
    CDSBrowse()->AddNamedFilter(S("Geen onbekende instelling"), S("IS_ID <> 0"), true, 1, true);
    Iscolor::UseISColorScheme(*DBGBrowse());
    ShowLinkBar();
}

// Puts the working date into the query. An open list is closed first and opened again afterwards,
// so that it is fetched with the new date; a closed one only gets its parameters and stays closed.
void TBrowseLeerlingPerInstellingsGroepForm::SetDateParams()
{
    TQumoClientDataSet* cds = CDSBrowse();
    const bool open = cds->Active();
    // Keeps DoBeforeOpen from calling back into this method while the dataset is being closed and
    // its parameters change.
    FInSetDateParams = true;
    if (open)
        cds->Close();
    cds->ParamByName(S("WerkDatum"))->SetValue(Werkdatum());
    if (FWerkdatum2)
        cds->ParamByName(S("Werkdatum2"))->SetValue(Werkdatum());
    // Cleared before the reopening, so DoBeforeOpen then comes here once more; with the dataset
    // not yet active, that pass merely sets the same dates again and doesn't open anything.
    FInSetDateParams = false;
    if (open)
        cds->Open();
}

void TBrowseLeerlingPerInstellingsGroepForm::DoBeforeOpen()
{
    if (!FInSetDateParams)
        SetDateParams();
}

// Catches the case where the list opens while the lookup is closed, for instance before
// InitDataModule has opened it.
void TBrowseLeerlingPerInstellingsGroepForm::DoAfterOpen()
{
    if (FHoofdstructuren != nullptr && !FHoofdstructuren->Active())
        FHoofdstructuren->Open();
}

// Doesn't look at the kind of event: each one renews the dates, refetches an open list and is
// marked as handled, after the base has had its turn.
void TBrowseLeerlingPerInstellingsGroepForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TLLLeerlingenBrowseForm::NotifyEvent(event);
    SetDateParams();
    event.Handled = true;
}

// --- TBrowseLeerlingPerCampusForm

TBrowseLeerlingPerCampusForm::TBrowseLeerlingPerCampusForm(QWidget* parent)
    : TBrowseLeerlingPerInstellingsGroepForm(parent, S("DSPBrowseLeerlingPerCampus"), false)
{
    // Columns, links and filter come from the shared constructor. The false passed to it makes
    // SetDateParams leave Werkdatum2 alone for this provider.
    SetCaption(S("LL Overzicht Leerlingen per campus"));
    SetDefaultBrowserForm(S("TLLBrowseCampusForm"));
    SetMasterKey(CDSBrowse(), S("CA_ID"));
}
