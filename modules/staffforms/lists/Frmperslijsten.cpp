/*
 * Shows the PERS forms of one institution or one staff member and leads from a row to its detail
 * screen, to the wizard for a new form and to the printed overviews. The shared class does the
 * work; the two derived ones supply the provider, the master key, the columns and the reports. The
 * type in PR_TYPE steers most of it: it gives the type's text, the class of the detail screen and
 * the filter used for printing one type. That filter is switched on before the print and put back
 * after it.
 */
#include "Frmperslijsten.h"

#include "Frmpershoofding.h"
#include "Frmperswizard.h"
#include "Iscolor.h"
#include "Perslijsten.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

namespace {

constexpr auto cDetails = "Details";
constexpr auto cNieuwePers = "Nieuwe PERS";

} // namespace

// --- the institutions

TPersBrowseInstellingenForm::TPersBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Pers overzicht instellingen"));
    SetGroup(S("Pers afdrukken"));
    AddFormLink(S("PERS overzicht"), S("PERS overzicht"), TPersPerInstellingForm::StaticClassName(), true);
    ShowLinkBar();
}

TPersBrowseInstellingenForm::~TPersBrowseInstellingenForm() = default;

// --- the overviews

TPersOverzichtForm::TPersOverzichtForm(QWidget* parent, const char* provider, const char* masterKey)
    : TBrowseBasisForm(parent, S(provider), S("PR_ID")), FMasterKey(S(masterKey))
{
    SetGroup(S("Personeel"));
    TQumoClientDataSet* cds = CDSBrowse();
    cds->AddCalcField(S("PersType"), TFieldType::ftString, 15);
    cds->AddCalcField(S("DetailForm"), TFieldType::ftString, 40);
    // Both fields follow from PR_TYPE alone. DetailForm holds the class name that ZetDetailForm
    // later copies into the link.
    cds->OnCalcFields = [](TDataSet& ds) {
        const int type = ds.FieldByName(S("PR_TYPE"))->AsInteger();
        ds.FieldByName(S("PersType"))->SetAsString(Perslijsten::PersType(type));
        ds.FieldByName(S("DetailForm"))->SetAsString(Perslijsten::DetailForm(type));
    };
    // One filter per type, all in group 1. The position in FilterNamen serves as the type number:
    // DoBeforePrint uses PR_TYPE as an index into the same list.
    const QStringList& namen = Perslijsten::FilterNamen();
    for (int i = 0; i < namen.size(); ++i)
        cds->AddNamedFilter(namen.at(i), Perslijsten::FilterConditie(i), true, 1);
    cds->AfterScroll = [this](TDataSet&) { ZetDetailForm(); };
    SetMasterKey(cds, FMasterKey);
    // The type's screen is chosen per row (ZetDetailForm).
    AddFormLink(S(cDetails), S(cDetails), QString(), true);
    FindFormLink(S(cDetails))->Snapshot = true;
    AddFormLink(S(cNieuwePers), S(cNieuwePers), TPersWizardForm::StaticClassName());
    SetLinkWithoutRecords(S(cNieuwePers));
}

TPersOverzichtForm::~TPersOverzichtForm() = default;

void TPersOverzichtForm::DoAfterOpen()
{
    TBrowseBasisForm::DoAfterOpen();
    ZetDetailForm();
}

void TPersOverzichtForm::ZetDetailForm()
{
    TQumoFormLink* link = FindFormLink(S(cDetails));
    if (!link)
        return;
    const bool rij = CDSBrowse()->Active() && !CDSBrowse()->IsEmpty();
    // Without a current row the class name is emptied, so the link does not keep the screen of a
    // row that is gone.
    link->FormClassName = rij ? CDSBrowse()->FieldByName(S("DetailForm"))->AsString() : QString();
}

void TPersOverzichtForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    // The class is set once more right before the screen is made, so it fits the row that is
    // current now.
    if (link.Name == S(cDetails))
        ZetDetailForm();
    TBrowseBasisForm::DoBeforeCreateLinkForm(link);
}

// Prepares the screen a link has just made. A detail screen is told to open its form; the wizard
// gets a callback and the institution or staff member of this overview. Other screens get just the
// inherited handling.
void TPersOverzichtForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TBrowseBasisForm::DoCreateLinkForm(form, link);
    // A form screen reads the form it was given at once.
    if (auto* scherm = dynamic_cast<TPersHoofdingForm*>(&form)) {
        RunUserAction([scherm] { scherm->OpenPers(); });
        return;
    }
    auto* wizard = dynamic_cast<TPersWizardForm*>(&form);
    if (!wizard)
        return;
    wizard->OnNewPers = [this](TPersWizardForm& sender) { NieuwePers(sender); };
    const QVariant id = CDSBrowse()->ParamByName(FMasterKey)->Value();
    // Without a master record there is nothing to pass on, and the wizard starts without an
    // institution or staff member.
    if (id.isNull() || id.toLongLong() < 0)
        return;
    // The master key tells which overview this is: IS_ID for the one per institution, otherwise
    // the one per staff member.
    if (FMasterKey == S("IS_ID"))
        wizard->SetISID(id.toLongLong());
    else
        wizard->SetPSID(id.toLongLong());
}

// Called by the wizard through OnNewPers. The list is closed and opened to fetch the new form, and
// the cursor then goes to it by its ID.
void TPersOverzichtForm::NieuwePers(TPersWizardForm& wizard)
{
    TQumoClientDataSet* cds = CDSBrowse();
    cds->Close();
    cds->Open();
    cds->Locate(S("PR_ID"), wizard.PersID());
    // Set explicitly, so the link fits the current row whether or not Locate found the new form.
    ZetDetailForm();
}

void TPersOverzichtForm::DoOnGetPrintParams(QStringList& params)
{
    TBrowseBasisForm::DoOnGetPrintParams(params);
    // Gives the report its master record as "key=value", for instance IS_ID=12.
    params << FMasterKey + u'=' + CDSBrowse()->ParamByName(FMasterKey)->Value().toString();
}

bool TPersOverzichtForm::DoBeforePrint(const QString& reportName)
{
    if (!TBrowseBasisForm::DoBeforePrint(reportName))
        return false;
    TQumoClientDataSet* cds = CDSBrowse();
    // Other reports, a closed list and an empty list print with the filters as they are; there is
    // no current row to take a type from.
    if (FTypeRapport.isEmpty() || reportName.compare(FTypeRapport, Qt::CaseInsensitive) != 0 || !cds->Active()
        || cds->IsEmpty())
        return true;
    // The type is read before a filter is touched, because filtering can change which row is
    // current.
    const int type = cds->FieldByName(S("PR_TYPE"))->AsInteger();
    // Remembers which type filters the user had on, so that DoAfterPrint can restore them.
    FFiltersVoorAfdruk.clear();
    for (const TQumoNamedFilter& filter : cds->NamedFilters())
        if (filter.Group == 1 && filter.Active)
            FFiltersVoorAfdruk << filter.Name;
    // A type outside the list has no filter, so none is switched on and the index stays in range.
    if (type >= 0 && type < Perslijsten::FilterNamen().size())
        cds->SetNamedFilterActive(Perslijsten::FilterNamen().at(type), true);
    return true;
}

void TPersOverzichtForm::DoAfterPrint(const QString& reportName)
{
    TBrowseBasisForm::DoAfterPrint(reportName);
    if (FTypeRapport.isEmpty() || reportName.compare(FTypeRapport, Qt::CaseInsensitive) != 0)
        return;
    TQumoClientDataSet* cds = CDSBrowse();
    // Compares each type filter with the remembered set and switches just those that differ, so
    // filters that are already right are not applied again.
    for (const QString& naam : Perslijsten::FilterNamen())
        if (cds->NamedFilterActive(naam) != FFiltersVoorAfdruk.contains(naam))
            cds->SetNamedFilterActive(naam, FFiltersVoorAfdruk.contains(naam));
}

QString TPersOverzichtForm::GetReportFileName(const QString& reportName)
{
    const QString file = TBrowseBasisForm::GetReportFileName(reportName);
    // Comes before the request for the print manager, which may still be absent; in that case the
    // inherited file name is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffforms/reports")) : file;
}

TPersPerInstellingForm::TPersPerInstellingForm(QWidget* parent)
    : TPersOverzichtForm(parent, "DSPPersPerInstelling", "IS_ID")
{
    SetCaption(S("PS Pers per instelling"));
    SetTabCaption(S("Overzicht PERSen"));
    SetDefaultBrowserForm(TPersBrowseInstellingenForm::StaticClassName());
    SetColumns({{S("DC_OMSCHRIJVING"), S("Omschrijving")},
                {S("PR_DATUMGELDIGHEID"), S("Geldigheid")},
                {S("PR_CONTACT"), S("Gemandateerde")},
                {S("PS_CODE"), S("Code")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_NAAM"), S("Naam")}});
    SetSortField(S("DC_OMSCHRIJVING"));
    CDSBrowse()->SetIndexFieldNames(S("DC_OMSCHRIJVING"));
    SetFieldsToParams({S("PR_ID"), S("PR_TYPE")});
    AddReportDef(S("Overzicht alle PERSen"), S("oiPers.arf"), true);
    AddReportDef(S("Overzicht alle PERSen van dit type"), S("oiPersT.arf"));
    // This text must match the name in AddReportDef above: DoBeforePrint and DoAfterPrint
    // recognise the report by it, ignoring case.
    SetTypeRapport(S("Overzicht alle PERSen van dit type"));
    ShowLinkBar();
}

TPersPerInstellingForm::~TPersPerInstellingForm() = default;

// The same overview with PS_ID as master key, so DoCreateLinkForm gives the wizard a staff member
// and the columns describe the institution instead.
TPersPerPersoneelForm::TPersPerPersoneelForm(QWidget* parent)
    : TPersOverzichtForm(parent, "DSPPersPerPersoneel", "PS_ID")
{
    SetCaption(S("PS Steekkaart Pers per personeelslid"));
    SetTabCaption(S("PERSen"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    SetColumns({{S("DC_OMSCHRIJVING"), S("Omschrijving")},
                {S("PR_DATUMGELDIGHEID"), S("Geldigheid")},
                {S("PR_CONTACT"), S("Gemandateerde")},
                {S("IS_CODE"), S("Instelling")},
                {S("SC_INSTELLINGSNUMMER"), S("Instellingsnummer")},
                {S("IS_NAAMGEBRUIKER"), S("Naam instelling")}});
    SetSortField(S("PR_DATUMGELDIGHEID"));
    CDSBrowse()->SetIndexFieldNames(S("PR_DATUMGELDIGHEID"));
    SetFieldsToParams({S("PR_ID"), S("PERS_TYPE")});
    // The link was added by the base constructor, so it can be found here; its name must equal
    // cNieuwePers.
    FindFormLink(S("Nieuwe PERS"))->Snapshot = true;
    Iscolor::UseISColorScheme(*DBGBrowse());
    AddReportDef(S("Overzicht alle aangemaakte persen"), S("oppers.arf"), true);
    // Not offered: the layout per type is not in use.
    AddUnlistedReportDef(S("Overzicht persen van dit type"), S("opperst.arf"));
    SetTypeRapport(S("Overzicht persen van dit type"));
    ShowLinkBar();
}

TPersPerPersoneelForm::~TPersPerPersoneelForm() = default;
