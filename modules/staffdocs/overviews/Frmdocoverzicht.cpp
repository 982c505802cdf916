/*
 * Builds the document lists and the governing-body list, and passes their current keys to the
 * screens, wizards and reports started from them. TDocLijstForm does the common work: its
 * constructor sets up the dataset, links and grid, and InitDataModule later adds the link buttons
 * and opens the rows once the key is known. Opening and scrolling both lead to UpdateDetails,
 * which chooses the class behind the "Details" link. A screen made from a link passes through
 * DoCreateLinkForm, where a wizard gets its ids and a callback to NewDocument, and a document
 * screen is told to read its document. The derived lists supply the key, the columns and the
 * wizard's preparation.
 */
#include "Frmdocoverzicht.h"

#include "Frmdocdetails.h"
#include "Frmdocumentwizard.h"
#include "Imrapporten.h"
#include "Iscolor.h"
#include "Psdocforms.h"
#include "Psdocscreen.h"
#include "Schermdelen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDocPerInstellingProvider = "DSPDocPerInstelling";
constexpr auto cDocPerPersoneelProvider = "DSPDocPerPersoneel";
constexpr auto cIMOverzichtProvider = "DSPIMOverzicht";
// These link names are lookup keys as well as identifiers. AddLinkButtons also builds the action
// names from them, and InitDataModule looks for "ALink_Details" written out, so renaming this link
// means changing that text too.
constexpr auto cDetailsLink = "Details";
constexpr auto cNieuwDocumentLink = "Nieuw document";
constexpr auto cNieuwDocumentSGLink = "Nieuw document per scholengemeenschap";
constexpr auto cWizard = "TDocumentWizardForm";
constexpr auto cWizardSG = "TDocumentWizardperSGForm";
constexpr int cTypeFilterGroup = 1;

} // namespace

namespace Frmdocoverzicht {

const QList<std::pair<QString, QString>>& TypeFilters()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Each pair holds the name the user sees and the code compared with P_CODE.
    static const QList<std::pair<QString, QString>> filters = {
        {S("RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren"), S("RVAC131A")},
        {S("RVA C131B - Verklaring van arbeid als leerkracht"), S("RVAC131B")},
        {S("RVA C4 - Bewijs van werkloosheid-arbeidsbewijs"), S("RVAC4")},
        {S("RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking"), S("RVAC61")},
        {S("RVA C61 SV - Aanvraag voor onderbrekingsuitkeringen palliatieve zorgen, medische bijstand of "
           "ouderschapsverlof"),
         S("RVAC61SV")},
        {S("Overeenkomst"), S("OVEREENK")},
        {S("Dienstattest"), S("DIENSTATT")},
        {S("AL3"), S("AL3")},
        {S("AL3bis"), S("AL3Bis")},
    };
    return filters;
}

QString ShippedReport(const QString& file)
{
    // The print manager is asked for only after this initialisation. If there is none, the file
    // name is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffdocs/reports")) : file;
}

} // namespace Frmdocoverzicht

// --- TDocBrowseInstellingenForm

TDocBrowseInstellingenForm::TDocBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Document overzicht instellingen"));
    SetGroup(S("Documenten"));
}

// --- TDocLijstForm

TDocLijstForm::TDocLijstForm(QWidget* parent, const QString& providerName, const QString& keyParam)
    : TQumoDBForm(parent), FKeyParam(keyParam)
{
    // Derived constructors run after this one and may still change AfterOpen, add links or sort.
    // Anything that needs the full set of links or the key value therefore waits for
    // InitDataModule.
    SetGroup(S("Documenten"));
    CDSDocumenten = CreateClientDataSet(providerName, S("CDSDocumenten"));
    CDSDocumenten->SetReadOnly(true);
    CDSDocumenten->SetIDField(S("PU_ID"));
    // Each filter is an exact comparison, so "AL3" does not also select "AL3Bis". The code goes
    // between single quotes as it stands, so a code in TypeFilters must not contain a quote
    // itself.
    for (const auto& [name, code] : Frmdocoverzicht::TypeFilters())
        CDSDocumenten->AddNamedFilter(name, S("P_CODE = '%1'").arg(code), true, cTypeFilterGroup);
    CDSDocumenten->AfterScroll = [this](TDataSet&) { UpdateDetails(); };
    // Labels and formats are set here because the fields are looked up in the opened dataset. A
    // derived list that replaces this handler must call it first, or it loses these settings and
    // the update of the link.
    CDSDocumenten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DC_DATUM", "Datum"}, {"DC_OMSCHRIJVING", "Omschrijving"}, {"DC_DIGISIGN", "DigiSign"}});
        dataSet.FieldByName(S("DC_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateDetails();
    };
    DSDocumenten = CreateDataSource(CDSDocumenten);
    SetMainDataSource(DSDocumenten);
    // The current row's ids, under which a linked screen can find its document.
    SetFieldsToParams({S("PU_ID"), S("DC_ID")});
    // The parameter that limits the list to one institution or one staff member. While it is null,
    // InitDataModule leaves the dataset closed.
    SetMasterKey(CDSDocumenten, keyParam);

    // The class follows the current row.
    AddFormLink(S(cDetailsLink), S("&Details"), QString(), true);
    FindFormLink(S(cDetailsLink))->Snapshot = true;
    AddFormLink(S(cNieuwDocumentLink), S("&Nieuw document"), S(cWizard));
    FindFormLink(S(cNieuwDocumentLink))->Modal = true;

    auto* layout = new QVBoxLayout(this);
    // A list of what the wizard made: refresh, print and the links.
    auto* tools = Named<QToolBar>(S("TBDocumenten"), this);
    tools->addAction(RecordAction(S("AVernieuwen")));
    tools->addAction(RecordAction(S("AAfdrukken")));
    // Only the bar is remembered now. Its link buttons come later, because a derived constructor
    // may still add links, as TDocPerPersoneelForm does.
    FLinkBar = tools;
    layout->addWidget(tools);
    FilterBar = Named<TQumoFilterBar>(S("FBDocumenten"), this);
    layout->addWidget(FilterBar);
    DBGDocumenten = Schermdelen::Grid(this, "DBGDocumenten", DSDocumenten);
    DBGDocumenten->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(DBGDocumenten, 1);
    FilterBar->SetDataSet(CDSDocumenten);
    resize(820, 520);
}

// Makes one button per link. InitDataModule calls it once, after the constructors have finished.
void TDocLijstForm::AddLinkButtons()
{
    for (const TQumoFormLink& link : FormLinks()) {
        QAction* action = FLinkBar->addAction(link.Caption);
        action->setObjectName(S("ALink_") + link.Name);
        // The handler keeps the name and looks the link up again at the click. The link's class
        // changes with the current row, so a copy taken here would be out of date.
        const QString name = link.Name;
        connect(action, &QAction::triggered, this, Guarded([this, name] {
                    const TQumoFormLink* l = FormLinkByName(name);
                    // A link that is gone or not visible at that moment is ignored without a
                    // message.
                    if (l && IsLinkVisible(*l))
                        OpenFormLink(name);
                }));
    }
}

void TDocLijstForm::InitDataModule()
{
    // The "Details" button marks the bar as filled, so a second call does not add the buttons
    // twice.
    if (FLinkBar && !FLinkBar->findChild<QAction*>(S("ALink_Details")))
        AddLinkButtons();
    // An open list is left as it is, and a list without a key does not run its query.
    if (!CDSDocumenten->Active() && !CDSDocumenten->ParamByName(FKeyParam)->IsNull())
        CDSDocumenten->Open();
}

QString TDocLijstForm::DetailsClass() const
{
    for (const TQumoFormLink& link : FormLinks())
        if (link.Name == QLatin1String(cDetailsLink))
            return link.FormClassName;
    return QString();
}

void TDocLijstForm::UpdateDetails()
{
    TQumoFormLink* link = FindFormLink(S(cDetailsLink));
    if (!link)
        return;
    // Without a current row the class must be cleared; otherwise the link would still open the
    // screen of the last row shown.
    if (!CDSDocumenten->Active() || CDSDocumenten->IsEmpty()) {
        link->FormClassName.clear();
        return;
    }
    // The description goes along with the type code, so both fields can decide the screen.
    link->FormClassName = Psdocforms::DocCodeToForm(CDSDocumenten->FieldByName(S("P_CODE"))->AsString(),
                                                    CDSDocumenten->FieldByName(S("DC_OMSCHRIJVING"))->AsString());
}

void TDocLijstForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The base class sets the form up first; the steps below build on that.
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The kinds are tested in turn and only the first match is handled. A form that is none of
    // them keeps just what the base class did.
    if (auto* wizard = dynamic_cast<TDocumentWizardForm*>(&form)) {
        // The callback is in place before the wizard is prepared. It holds this list, which must
        // outlive the wizard's use of it.
        wizard->OnNewDoc = [this](TDocumentWizardForm& sender) { NewDocument(sender); };
        PrepareWizard(*wizard);
    } else if (auto* detail = dynamic_cast<TDocDetailsForm*>(&form)) {
        // A snapshot follows no list: it reads its document at once.
        detail->OpenDocument();
    } else if (auto* document = dynamic_cast<IDocumentScreen*>(&form)) {
        document->OpenDocument();
    }
}

void TDocLijstForm::NewDocument(TDocumentWizardForm& wizard)
{
    // The dataset is closed first so that opening it runs the query again and brings in the new
    // row.
    CDSDocumenten->Close();
    CDSDocumenten->Open();
    // NewDocumentField names the column searched for the wizard's document id. If no row matches,
    // for example because a filter hides it, the list goes to its first row.
    if (!CDSDocumenten->Locate(NewDocumentField(), wizard.DocID()))
        CDSDocumenten->First();
}

// --- TDocumentenPerInstellingForm

TDocumentenPerInstellingForm::TDocumentenPerInstellingForm(QWidget* parent)
    : TDocLijstForm(parent, S(cDocPerInstellingProvider), S("IS_ID"))
{
    SetCaption(S("PS Document Overzicht per instelling"));
    SetTabCaption(S("Documenten overzicht"));
    SetDefaultBrowserForm(S("TDocBrowseInstellingenForm"));
    SetStatusFields({S("DC_OMSCHRIJVING"), S("PS_NAAM"), S("PS_VOORNAAM")});
    CDSDocumenten->Sort(S("DC_DATUM DESC"));
    const auto kolommen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"}, {"PS_STAMBOEKNUMMER", "Stamboeknr."}, {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"PU_ID", "PU_DOCUMENT_FK", "PU_PERSONEEL_FK", "PU_VERANDERDDOOR", "PU_VERANDERDOP",
                            "DC_ID", "DC_TYPE_FKP", "DC_FLAGS", "P_CODE", "P_OMSCHRIJVING", "IS_ID"});
    };
    // The base handler is copied before it is replaced and then called first. Without that copy
    // the date format, the common labels and the first UpdateDetails would be lost.
    const auto open = CDSDocumenten->AfterOpen;
    CDSDocumenten->AfterOpen = [open, kolommen](TDataSet& dataSet) {
        open(dataSet);
        kolommen(dataSet);
    };
    // Both reports get their values from DoOnGetPrintParams, which adds the type code of the
    // current row to the institution.
    AddReportDef(S("Overzicht alle documenten"), S("oidoc.arf"), true);
    AddReportDef(S("Overzicht alle documenten van dit type"), S("oidocT.arf"));
}

void TDocumentenPerInstellingForm::PrepareWizard(TDocumentWizardForm& wizard)
{
    // The id comes from the list's parameter and not from a row, so the wizard also starts
    // correctly for an institution that has no documents yet.
    wizard.SetSourceID(CDSDocumenten->ParamByName(S("IS_ID"))->AsInteger());
}

QString TDocumentenPerInstellingForm::NewDocumentField() const { return S("PU_ID"); }

void TDocumentenPerInstellingForm::DoOnGetPrintParams(QStringList& params)
{
    // For institution 12 with the cursor on a C4 the list gives "IS_ID=12" and "P_CODE=RVAC4". An
    // empty or closed list gives only the first. The base class comes last and receives a list
    // that already holds these.
    params << S("IS_ID=%1").arg(CDSDocumenten->ParamByName(S("IS_ID"))->AsInteger());
    if (CDSDocumenten->Active() && !CDSDocumenten->IsEmpty())
        params << S("P_CODE=") + CDSDocumenten->FieldByName(S("P_CODE"))->AsString();
    TDocLijstForm::DoOnGetPrintParams(params);
}

QString TDocumentenPerInstellingForm::GetReportFileName(const QString& reportName)
{
    // The base class turns the report name into a file name; only then can the shipped layout be
    // looked up for it.
    return Frmdocoverzicht::ShippedReport(TDocLijstForm::GetReportFileName(reportName));
}

// --- TDocPerPersoneelForm

TDocPerPersoneelForm::TDocPerPersoneelForm(QWidget* parent)
    : TDocLijstForm(parent, S(cDocPerPersoneelProvider), S("PS_ID"))
{
    SetCaption(S("PS Document Overzicht per personeelslid"));
    SetTabCaption(S("Documenten Overzicht"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    CDSDocumenten->Sort(S("DC_DATUM DESC"));
    // Chained as in the list per institution: the common handler runs first, then this list's own
    // labels and hidden columns. P_CODE is hidden in the grid, while UpdateDetails still reads it
    // from the dataset.
    const auto open = CDSDocumenten->AfterOpen;
    CDSDocumenten->AfterOpen = [open](TDataSet& dataSet) {
        open(dataSet);
        dataSet.SetDisplayLabels({{"IS_CODE", "Code Instelling"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"SG_NAAMGEBRUIKER", "Scholengemeenschap"}});
        dataSet.HideFields({"PU_ID", "PU_DOCUMENT_FK", "PU_PERSONEEL_FK", "PU_VERANDERDDOOR", "PU_VERANDERDOP",
                            "DC_ID", "DC_TYPE_FKP", "DC_FLAGS", "P_CODE", "IS_ID", "IS_NAAMGEBRUIKER", "SC_ID",
                            "SG_ID"});
    };
    // Added to the links of the base constructor, early enough to get its button from
    // AddLinkButtons.
    AddFormLink(S(cNieuwDocumentSGLink), S("Nieuw document per &scholengemeenschap"), S(cWizardSG));
    FindFormLink(S(cNieuwDocumentSGLink))->Modal = true;
    Iscolor::UseISColorScheme(*DBGDocumenten);
}

void TDocPerPersoneelForm::PrepareWizard(TDocumentWizardForm& wizard)
{
    // One method prepares both wizards. The community wizard works from a SG_ID and the other from
    // an IS_ID, so the type of the wizard decides which field is searched for below.
    const bool community = dynamic_cast<TDocumentWizardperSGForm*>(&wizard) != nullptr;
    // The staff member is fixed first, since it is known even when no list stands above this one.
    wizard.SetPSID(CDSDocumenten->ParamByName(S("PS_ID"))->AsInteger());
    // Without a master list there is nowhere to take an institution or community from, and the
    // wizard's source id is left unset here.
    if (!CDSDocumenten->MasterSource())
        return;
    const QString field = community ? S("SG_ID") : S("IS_ID");
    // The id comes from the lists above this one, not from the current document, whose institution
    // may be a different one. If no source in the chain has the field, or its dataset is closed or
    // empty, the source id is not set.
    if (TDataSource* source = FindDataSourceInChain(CDSDocumenten->MasterSource(), field))
        if (source->DataSet() && source->DataSet()->Active() && !source->DataSet()->IsEmpty())
            wizard.SetSourceID(source->DataSet()->FieldByName(field)->AsInteger());
}

QString TDocPerPersoneelForm::NewDocumentField() const { return S("DC_ID"); }

// --- TDocBrowseIMForm

TDocBrowseIMForm::TDocBrowseIMForm(QWidget* parent) : TBrowseBasisForm(parent, S(cIMOverzichtProvider), S("IM_ID"))
{
    SetCaption(S("Pers doc Inrichtende Macht Overzicht"));
    SetTabCaption(S("Overzicht"));
    SetGroup(S("Documenten"));
    SetColumns({{S("IM_CODE"), S("Code")},
                {S("IM_NAAMOFFICIEEL"), S("Officiële naam")},
                {S("IM_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("IM_NUMMER"), S("Nummer")},
                {S("IM_GEMEENTE"), S("Gemeente")},
                {S("IM_POSTNUMMER"), S("Postnummer")},
                {S("IM_STRAAT"), S("Straat")},
                {S("IM_STRAATBUS"), S("Bus")},
                {S("IM_STRAATNR"), S("Nr")}});
    SetSortField(S("IM_NAAMOFFICIEEL"));
    SetStatusFields({S("IM_CODE"), S("IM_NAAMOFFICIEEL")});
    SetFieldsToParams({S("IM_ID")});
    // Keeps out the row with id 0, which the filter's name describes as the unknown governing
    // body.
    CDSBrowse()->AddNamedFilter(S("Geen onbekende inrichtende macht"), S("IM_ID <> 0"), true, 0, true);
    Imrapporten::AddRapporten(*this);
}

bool TDocBrowseIMForm::DoBeforePrint(const QString& reportName)
{
    // DoOnGetPrintParams is not told which report is printed, so the name is kept here. It is
    // stored before the base class runs, so it is current whatever that call does.
    FLastReport = reportName;
    return TBrowseBasisForm::DoBeforePrint(reportName);
}

void TDocBrowseIMForm::DoOnGetPrintParams(QStringList& params)
{
    // The parameter depends on the report remembered by DoBeforePrint, which therefore has to run
    // first. A report without such a parameter gives an empty text and adds nothing.
    const QString actief = Imrapporten::ActiefParam(FLastReport);
    if (!actief.isEmpty())
        params << actief;
    // The screen's own parameters first: the print event sees them.
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

QString TDocBrowseIMForm::GetReportFileName(const QString& reportName)
{
    // Same route as the list per institution: first the file name from the base class, then the
    // shipped layout if needed.
    return Frmdocoverzicht::ShippedReport(TBrowseBasisForm::GetReportFileName(reportName));
}
