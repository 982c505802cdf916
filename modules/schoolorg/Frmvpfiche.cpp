/*
 * Builds the edit screen for an institution's locations around one dataset, CDSVPFiche, shown in a
 * grid and in a tab control below it. The constructor creates datasets, event handlers and
 * widgets; some handlers use widgets made further down, so CDSVPFiche and CDSHVN must stay closed
 * until it ends. DoSetMasterBrowser then finds the institution behind the master and makes the
 * lookups, captions and parameter lists follow it. Scrolling and switching tabs both lead to
 * TabChanged, which loads the contact data, logo or stamp for the page in view.
 * CDSVPFicheBeforePost checks the record before it is stored.
 */
#include "Frmvpfiche.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Fraimage.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cVPProvider = "DSPVPFiche";
constexpr auto cISProvider = "DSPISAdres";
constexpr auto cMngiProvider = "DSPSelectMNGIContact";
constexpr auto cHVNProvider = "DSPSelectInstellingCP";
constexpr auto cDavinciProvider = "DSPSelectVWOSchoolVestiging";
// Handed unformatted to ApplyLabelCaptions; the %s is not filled in here.
constexpr auto cLabelNietGevonden = "Kon label met naam %s niet vinden";
constexpr int cImageMaxSize = 100;
// The star also matches an empty text, so the user can clear the box while editing; an empty
// VP_CODE is refused later, when the record is posted.
constexpr auto cNumericChars = "[0-9]*";

// Takes the lowest byte as red and the third as blue: 0x00FF8000 gives red 0, green 128 and blue
// 255.
QColor Kleur(TColor color)
{
    // Delphi colours are 0x00BBGGRR.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Changes the Base role, the background of text entry widgets, in a copy of the widget's own
// palette, so its other colours stay as they were.
void Paint(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Kleur(color));
    widget->setPalette(palette);
}

// Looks at characters and converts nothing, so length and leading zeros do not matter: "007"
// passes, while "", "-5" and "1.0" fail.
bool IsNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

TVPFicheForm::TVPFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Instellingen Vestigingsplaats"));
    SetTabCaption(S("Vestigingsplaats"));
    SetGroup(S("Instellingen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    CDSVPFiche = CreateClientDataSet(S(cVPProvider), S("CDSVPFiche"));
    CDSVPFiche->SetIDField(S("VP_ID"));
    CDSVPFiche->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VP_CODE", "Code"},
                                  {"VP_NAAM", "Naam"},
                                  {"VP_DISCIMUSNUMMER", "Discimusnummer"},
                                  {"VP_HUISVANHETNEDERLANDS", "Huis v/h Nederlands"},
                                  {"VP_VWOVESTIGINGSPLAATS_FK", "Davincinummer"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"GM_DEELGEMEENTE", "Gemeente"},
                                  {"VP_CONTACTPERSOON", "Contactpersoon"},
                                  {"VP_STRAAT", "Straat"},
                                  {"VP_NUMMER", "Nummer"},
                                  {"VP_BUS", "Bus"},
                                  {"VP_GEMEENTE_FK", "Gemeente"},
                                  {"VP_TEL", "Telefoon"},
                                  {"VP_FAX", "Fax"},
                                  {"VP_EMAIL", "E-mail"},
                                  {"VP_WEBSTEK", "Webstek"},
                                  {"VP_TYPEVESTIGING_FKP", "Type vestiging"},
                                  {"VP_VAN", "Van"},
                                  {"VP_TOT", "Tot"}});
        // Everything is hidden first and then six columns are shown, so a column that the provider
        // gains later stays out of sight until its name is added to the list.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"VP_CODE", "VP_NAAM", "VP_DISCIMUSNUMMER", "GM_POSTNUMMER", "GM_DEELGEMEENTE", "VP_TEL"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        // The institution and the type are normally filled in by OnNewRecord below; the code and
        // the municipality are left to the user or, for the municipality, to
        // BInstellingsgegevensClick.
        Schoolorgutils::SetRequired(dataSet, {"VP_INSTELLING_FK", "VP_CODE", "VP_GEMEENTE_FK", "VP_TYPEVESTIGING_FKP"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("VP_TEL")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("VP_FAX")));
        Schoolorgutils::CheckEmailField(dataSet.FieldByName(S("VP_EMAIL")));
    };
    CDSVPFiche->OnNewRecord = [this](TDataSet& dataSet) {
        // FInstelling is read when the event fires, not when the handler is made, because
        // DoSetMasterBrowser sets it after construction. Without an institution the required
        // VP_INSTELLING_FK stays unfilled.
        if (FInstelling && FInstelling->DataSet())
            dataSet.FieldByName(S("VP_INSTELLING_FK"))
                ->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
        TQumoParamClientDataset types(S("TPVP"), GetConnection());
        const qint64 standaard = types.GetDefaultID();
        // With no positive default the type is left unfilled, and the user has to choose one.
        if (standaard > 0)
            dataSet.FieldByName(S("VP_TYPEVESTIGING_FKP"))->SetAsLargeInt(standaard);
        // Several check boxes share this one integer, so a new record starts with a real zero
        // rather than null.
        dataSet.FieldByName(S("VP_VLAGGEN"))->SetAsInteger(0);
    };
    CDSVPFiche->BeforePost = [this](TDataSet& dataSet) { CDSVPFicheBeforePost(dataSet); };
    // Another record needs another logo, stamp or set of contact data while the tab stays the
    // same, so scrolling runs the same code as a tab change.
    CDSVPFiche->AfterScroll = [this](TDataSet&) { TabChanged(); };
    DSVPFiche = CreateDataSource(CDSVPFiche);
    SetMainDataSource(DSVPFiche);
    // BInstellingsgegevensClick reads the institution back from this dataset's IS_ID parameter, so
    // the name has to stay the same in both places.
    SetMasterKey(CDSVPFiche, S("IS_ID"));
    SetFieldsToParams({S("VP_ID")});

    CDSISData = CreateClientDataSet(S(cISProvider), S("CDSISData"));
    CDSISData->SetReadOnly(true);
    CDSMngiContact = CreateClientDataSet(S(cMngiProvider), S("CDSMngiContact"));
    CDSMngiContact->SetReadOnly(true);
    // Tied to the current location here, but opened and closed by TabChanged alone.
    CDSMngiContact->SetMasterdataSource(DSVPFiche, S("VP_ID"));
    CDSHVN = CreateClientDataSet(S(cHVNProvider), S("CDSHVN"));
    CDSHVN->SetReadOnly(true);
    // Set before each opening, so the restriction to this kind of contact person also holds when
    // the dataset is reopened for another institution.
    CDSHVN->BeforeOpen = [this](TDataSet&) { CDSHVN->ParamByName(S("TypeCP"))->SetAsString(S("HVN")); };
    // The houses offered follow the institution.
    CDSHVN->AfterOpen = [this](TDataSet& dataSet) {
        // The list is built anew at each opening; an institution without such contact persons
        // yields an empty list.
        QStringList huizen;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            huizen << dataSet.FieldByName(S("IC_NAAM"))->AsString();
        CBHVN->SetItems(huizen);
    };
    CDSDavinci = CreateClientDataSet(S(cDavinciProvider), S("CDSDavinci"));
    CDSDavinci->SetReadOnly(true);
    // The first two datasets supply captions to ApplyCaptions; the other two supply the choices of
    // the free parameters on the "Vrije Velden" tab.
    CDSVPFVC = Schoolorgutils::CreateISParam(*this, "VPFVC", "CDSVPFVC");
    CDSVPVVC = Schoolorgutils::CreateISParam(*this, "VPVVC", "CDSVPVVC");
    CDSVrijParam1 = Schoolorgutils::CreateISParam(*this, "VPVP1", "CDSVrijParam1");
    CDSVrijParam2 = Schoolorgutils::CreateISParam(*this, "VPVP2", "CDSVrijParam2");

    // The targets are class names in plain strings, so the compiler does not notice a renamed
    // form. Regschoolorg registers both without a menu path.
    AddFormLink(S("Campussen"), S("Campussen"), S("TCampusPerVPForm"));
    AddFormLink(S("Gebouwen"), S("Gebouwen"), S("TBrowseGebouwPerVPForm"));
    AddReportDef(S("Fiche"), S("FVP.arf"), true);
    AddReportDef(S("Lijst Vestigingsplaatsen per Inst."), S("OInstVP.arf"));
    AddReportDef(S("Lijst Lokalen per Vestigingsplaats"), S("OVPLK.arf"));

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBVP"));
    auto* grid = Schermdelen::Grid(this, "GVP", DSVPFiche);
    PCVP = new QTabWidget(this);
    PCVP->setObjectName(S("PCVP"));

    auto* fiche = new QWidget(PCVP);
    auto* ficheLayout = new QFormLayout(fiche);
    auto* code = Schoolorgutils::AddEdit(ficheLayout, fiche, "EDCode", DSVPFiche, "VP_CODE", "&Code");
    // The validator is a child of the edit box and is deleted with it. It limits typing only;
    // CDSVPFicheBeforePost checks the code again, whatever way the value got into the field.
    code->setValidator(new QRegularExpressionValidator(QRegularExpression(S(cNumericChars)), code));
    Paint(code, Adminprefs::ZerozuKleur());
    auto* discimus =
        Schoolorgutils::AddEdit(ficheLayout, fiche, "EDDiscimusnummer", DSVPFiche, "VP_DISCIMUSNUMMER", "&Discimusnummer");
    discimus->setValidator(new QRegularExpressionValidator(QRegularExpression(S(cNumericChars)), discimus));
    Paint(discimus, Adminprefs::ZerozuKleur());
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDNaam", DSVPFiche, "VP_NAAM", "&Naam");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDContactpersoon", DSVPFiche, "VP_CONTACTPERSOON", "Contactpersoon");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDStraat", DSVPFiche, "VP_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDNummer", DSVPFiche, "VP_NUMMER", "N&ummer");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDBus", DSVPFiche, "VP_BUS", "&Bus");
    Schoolorgutils::AddGemeente(ficheLayout, fiche, DSVPFiche, "VP_GEMEENTE_FK");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDTel", DSVPFiche, "VP_TEL", "&Telefoon");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDFax", DSVPFiche, "VP_FAX", "&Fax");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDEmail", DSVPFiche, "VP_EMAIL", "&E-mail");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDWebstek", DSVPFiche, "VP_WEBSTEK", "&Webstek");
    // The house of Dutch is chosen among the institution's contact persons
    // of that kind, by their name.
    CBHVN = new TQumoDBComboBox(fiche);
    CBHVN->setObjectName(S("CBHVN"));
    // Editable, so a value outside the offered list can be typed; CDSVPFicheBeforePost decides
    // whether it is accepted.
    CBHVN->setEditable(true);
    CBHVN->Bind(DSVPFiche, S("VP_HUISVANHETNEDERLANDS"));
    ficheLayout->addRow(S("Huis v/h Nederlands"), CBHVN);
    auto* type = Schermdelen::Codelijst(fiche, "CBTypeVestiging", "TPVP", DSVPFiche, "VP_TYPEVESTIGING_FKP");
    ficheLayout->addRow(S("T&ype vestiging"), type);
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "DEVan", DSVPFiche, "VP_VAN");
    ficheLayout->addRow(S("&Van"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "DETot", DSVPFiche, "VP_TOT");
    ficheLayout->addRow(S("T&ot"), tot);
    auto* davinci = Schermdelen::Keuze(fiche, "LEDavinci", CDSDavinci, "VVP_ID", "VVP_CODE");
    davinci->Bind(DSVPFiche, S("VP_VWOVESTIGINGSPLAATS_FK"));
    Paint(davinci->Editor(), Adminprefs::DavinciKleur());
    ficheLayout->addRow(S("Davincinummer"), davinci);
    // This box and the free flag boxes on the next tab are all stored in VP_VLAGGEN, so a new flag
    // must not take a position already used by one of them.
    auto* lop = Schermdelen::Vlag(fiche, "CBLOP", S("Behoort tot een LOP-gebied"), DSVPFiche, "VP_VLAGGEN", 1);
    ficheLayout->addRow(QString(), lop);
    BInstellingsgegevens = Schermdelen::Knop(fiche, S("&Instellingsgegevens..."), "BInstellingsgegevens",
                                             [this] { BInstellingsgegevensClick(); });
    ficheLayout->addRow(QString(), BInstellingsgegevens);
    PCVP->addTab(fiche, S("Fiche"));

    auto* vrij = new QWidget(PCVP);
    auto* vrijLayout = new QGridLayout(vrij);
    // One index drives row, widget name and column: i = 1 gives row 0, VELD1 and VP_VRIJVELD1. The
    // three fields take rows 0 to 2, and the two parameters below use i + 2, which gives rows 3
    // and 4.
    for (int i = 1; i <= 3; ++i)
        Schoolorgutils::AddFreeField(vrijLayout, i - 1, S("VELD%1").arg(i), S("Veld%1").arg(i), DSVPFiche,
                                     S("VP_VRIJVELD%1").arg(i));
    TQumoClientDataSet* params[] = {CDSVrijParam1, CDSVrijParam2};
    for (int i = 1; i <= 2; ++i)
        Schoolorgutils::AddFreeParam(vrijLayout, i + 2, S("PARM%1").arg(i), S("Parm%1").arg(i), params[i - 1], DSVPFiche,
                                     S("VP_VRIJPARAM%1_FKP").arg(i));
    Schoolorgutils::AddFlagBoxes(vrijLayout, 5, DSVPFiche, S("VP_VLAGGEN"), 6, 10, S("VLAG"));
    // Leaves rows 5 to 9 for the flag boxes; adding a row above means moving the button too.
    const int row = 10;
    BRefreshCaptions = new QPushButton(S("Benamingen"), vrij);
    BRefreshCaptions->setObjectName(S("BRefreshCaptions"));
    BRefreshCaptions->setToolTip(S("Benamingen vrije velden ophalen"));
    // There is nothing to fetch until DoSetMasterBrowser has found an institution.
    BRefreshCaptions->setEnabled(false);
    connect(BRefreshCaptions, &QPushButton::clicked, this, Guarded([this] { BRefreshCaptionsClick(); }));
    vrijLayout->addWidget(BRefreshCaptions, row, 0);
    PCVP->addTab(vrij, S("Vrije Velden"));

    TSAndere = new QWidget(PCVP);
    auto* andereLayout = new QVBoxLayout(TSAndere);
    andereLayout->addWidget(new QLabel(S("MNGI Contactgegevens"), TSAndere));
    andereLayout->addWidget(Schermdelen::Grid(TSAndere, "GMngiContact", CreateDataSource(CDSMngiContact)));
    PCVP->addTab(TSAndere, S("Andere"));

    TSLogo = new QWidget(PCVP);
    FLogo = new TFrameImageDB(this, TSLogo);
    FLogo->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSLogo))->addWidget(FLogo);
    PCVP->addTab(TSLogo, S("Logo"));
    TSStempel = new QWidget(PCVP);
    FStempel = new TFrameImageDB(this, TSStempel);
    FStempel->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSStempel))->addWidget(FStempel);
    PCVP->addTab(TSStempel, S("Stempel"));
    // Connected after the last tab is added, because QTabWidget already emits currentChanged when
    // its first page goes in; TabChanged would then run with pages and frames that do not exist
    // yet.
    connect(PCVP, &QTabWidget::currentChanged, this, Guarded([this] { TabChanged(); }));

    Schoolorgutils::StackLayout(this, {tools, grid, PCVP});
}

TVPFicheForm::~TVPFicheForm() = default;

// Runs when the form gets its master, and again for another one. The base class goes first; the
// captions come last, since ApplyCaptions needs FInstelling and caption datasets that already
// follow it.
void TVPFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    Schoolorgutils::FollowInstelling(FInstelling, {CDSHVN, CDSVPFVC, CDSVPVVC, CDSVrijParam1, CDSVrijParam2});
    // The adult-education locations are those of the institution's school.
    TDataSource* school = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    // Follows the school by SC_ID, unlike the datasets above, which use the function's default
    // key. Without a master the source passed is null.
    Schoolorgutils::FollowInstelling(school, {CDSDavinci}, "SC_ID");
    BRefreshCaptions->setEnabled(FInstelling != nullptr);
    ApplyCaptions();
}

void TVPFicheForm::ApplyCaptions()
{
    if (!FInstelling)
        return;
    // Both caption tables are applied to the whole tab control, so labels are found whichever page
    // they are on.
    Schoolorgutils::ApplyLabelCaptions(*PCVP, *CDSVPFVC, S(cLabelNietGevonden));
    Schoolorgutils::ApplyLabelCaptions(*PCVP, *CDSVPVVC, S(cLabelNietGevonden));
}

void TVPFicheForm::BRefreshCaptionsClick()
{
    if (!FInstelling)
        return;
    // An open dataset keeps the rows it has, so each one is closed and opened to fetch them again.
    // The parameter lists are included because their choices may have changed along with the
    // captions.
    for (TQumoClientDataSet* cds : {CDSVPFVC, CDSVPVVC, CDSVrijParam1, CDSVrijParam2}) {
        cds->Close();
        cds->Open();
    }
    ApplyCaptions();
}

// Each check raises an error, which ends the handler at once and keeps the record from being
// posted; the code is tested first.
void TVPFicheForm::CDSVPFicheBeforePost(TDataSet& dataSet)
{
    const QString code = dataSet.FieldByName(S("VP_CODE"))->AsString();
    if (!IsNumber(code))
        Qumoutils::RaiseClientError(
            S("De vestigingsplaats code moet numeriek zijn. \"%1\"  is geen numerieke code").arg(code));
    const QString hvn = dataSet.FieldByName(S("VP_HUISVANHETNEDERLANDS"))->AsString().trimmed();
    // The house is optional, and blanks alone count as empty. Otherwise it must be a whole number
    // with both limits included: "1000" and " 1011 " pass, "1012" and "abc" do not.
    if (!hvn.isEmpty()) {
        bool ok = false;
        const int nummer = hvn.toInt(&ok);
        if (!ok || nummer < 1000 || nummer > 1011)
            Qumoutils::RaiseClientError(S("Huis van het nederlands moet een getal zijn tussen 1000 en 1011"));
    }
}

// Overwrites the fields of the current record but does not post it, so the user can still save or
// cancel the result.
void TVPFicheForm::BInstellingsgegevensClick()
{
    if (!CDSVPFiche->Active())
        return;
    const QVariant instelling = CDSVPFiche->ParamByName(S("IS_ID"))->Value();
    // Closed before the parameter is set, so that Open runs the query for this institution instead
    // of keeping the rows of an earlier click.
    CDSISData->Close();
    CDSISData->ParamByName(S("IS_ID"))->SetValue(instelling);
    CDSISData->Open();
    // Leaves before the record is put in edit mode, so a click without result changes nothing.
    if (CDSISData->IsEmpty())
        return;
    // A record already being edited or inserted stays in that state.
    if (CDSVPFiche->State() == dsBrowse)
        CDSVPFiche->Edit();
    // Source column first, target second. Empty source values are copied as well and clear what
    // the location had; code, name and contact person are not touched.
    const std::pair<const char*, const char*> copies[] = {
        {"SC_STRAAT", "VP_STRAAT"},  {"SC_STRAATNR", "VP_NUMMER"}, {"SC_STRAATBUS", "VP_BUS"},
        {"SC_GEMEENTE_FK", "VP_GEMEENTE_FK"}, {"SC_TELEFOON", "VP_TEL"}, {"SC_FAX", "VP_FAX"},
        {"SC_EMAIL", "VP_EMAIL"}, {"SC_WWW", "VP_WEBSTEK"}};
    for (const auto& [from, to] : copies)
        CDSVPFiche->FieldByName(S(to))->SetValue(CDSISData->FieldByName(S(from))->Value());
}

void TVPFicheForm::TabChanged()
{
    // The contact data are read only while their tab is shown.
    QWidget* page = PCVP->currentWidget();
    // Runs on every scroll as well as on tab changes, so the dataset is opened only when it is
    // still closed and closed only when it is open.
    if (page == TSAndere) {
        if (!CDSMngiContact->Active() && CDSVPFiche->Active())
            CDSMngiContact->Open();
    } else if (CDSMngiContact->Active()) {
        CDSMngiContact->Close();
    }
    // Without a current record there is no VP_ID to load a picture for.
    if (!CDSVPFiche->Active() || CDSVPFiche->IsEmpty())
        return;
    const int id = CDSVPFiche->FieldByName(S("VP_ID"))->AsInteger();
    // Only the picture on the visible page is loaded; the other one waits until its tab is chosen.
    if (page == TSLogo)
        FLogo->InitFrame(TSourceType::stVestigingsplaats, id, TImageType::itLogo);
    else if (page == TSStempel)
        FStempel->InitFrame(TSourceType::stVestigingsplaats, id, TImageType::itStempel);
}
