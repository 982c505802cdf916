/*
 * Shows the stored monthly listings and their pay lines in linked screens. An overview opens its
 * dataset with parameters read from its date and type controls, and its "Details" link opens the
 * pay lines of the chosen listing. In the per-school variant an institution list drives both: each
 * move there reopens the overview for the new school and passes the school id on to the details
 * screen, which filters its loaded rows by it. A school id of -1 stands for "no school"
 * throughout. Datasets are opened after the controls exist, because the open handlers read and
 * arrange those controls.
 */
#include "Frmschoollisting.h"

#include "Adminprefs.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The per-school provider takes an SC_ID parameter on top of the BeginDatum and P_ID that both
// overviews fill in BeforeOpen.
constexpr auto cBrowseProvider = "DSPBrowseSchoolListings";
constexpr auto cPerInstellingProvider = "DSPBrowseSchoollistingPerInstelling";
constexpr auto cDetailsProvider = "DSPSchoolListingDetails";
constexpr auto cTypes = "TPSL";
constexpr auto cDetailsLink = "Details";

// Gives an empty string for a column the dataset lacks, so callers can ask for a column without
// checking first. In Accept this means that a missing column can never match a typed text.
QString Tekst(TDataSet* ds, const char* field)
{
    TField* f = ds->FindField(S(field));
    return f ? f->AsString() : QString();
}

} // namespace

// --- the overview

TBrowseSchoolListingForm::TBrowseSchoolListingForm(QWidget* parent) : TBrowseSchoolListingForm(parent, false)
{
    // The captions are set here and not in the shared constructor, because the per-school form
    // calls that one directly and sets its own.
    SetCaption(S("PS Overzicht schoollistings"));
    SetTabCaption(S("Overzicht schoollistings"));
}

// Both overviews are built here; perSchool picks the provider now and later decides whether
// InitDataModule opens the list. BuildLayout comes last because it needs FCDSTypes and the main
// data source. The dataset must not be opened before that, since its handlers use the date edit,
// the type lookup and the grid that BuildLayout creates.
TBrowseSchoolListingForm::TBrowseSchoolListingForm(QWidget* parent, bool perSchool)
    : TQumoDBForm(parent), FPerSchool(perSchool)
{
    SetGroup(S("Personeel"));
    FCDSBrowseSchoolListing =
        CreateClientDataSet(S(perSchool ? cPerInstellingProvider : cBrowseProvider), S("CDSBrowseSchoolListing"));
    FCDSBrowseSchoolListing->SetIDField(S("SL_ID"));
    // Newest period first: month 3 of 2024 comes before month 2 of 2024, which comes before month
    // 12 of 2023.
    FCDSBrowseSchoolListing->Sort(S("SL_JAAR DESC;SL_MAAND DESC"));
    // Hooking the parameters to the open itself means that InitDataModule, TypeChange and
    // ReopenDataset all run with the current choices without setting them.
    FCDSBrowseSchoolListing->BeforeOpen = [this](TDataSet&) { BeforeOpen(); };
    // The overview is for browsing: starting an insert or an edit ends in an error message for the
    // user.
    FCDSBrowseSchoolListing->BeforeInsert = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("Een listing toevoegen kan hier niet."));
    };
    FCDSBrowseSchoolListing->BeforeEdit = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("Een listing wijzigen kan hier niet."));
    };
    // Labels, hidden columns and column order are applied again after each open, so they also hold
    // after a reopen for another type or school.
    FCDSBrowseSchoolListing->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"SL_DATUM", "Ingelezen op"},
                             {"SL_JAAR", "Jaar"},
                             {"SL_MAAND", "Maand"},
                             {"SL_OPMERKING", "Opmerking"},
                             {"SL_TYPE", "Type"},
                             {"SL_TYPELISTING", "Type listing"},
                             {"SL_TYPEOMSCHRIJVING", "Type Omschrijving"}});
        ds.HideFields({"SL_ID", "SL_TYPELISTING", "SL_VERANDERDDOOR", "SL_VERANDERDOP"});
        FGrid->SetColumnOrder({S("SL_JAAR"), S("SL_MAAND"), S("SL_DATUM"), S("SL_OPMERKING"), S("SL_TYPE"),
                               S("SL_TYPEOMSCHRIJVING")});
    };
    // The form takes over the dataset from the unique_ptr; FCDSTypes is a plain pointer to it and
    // must not be deleted here.
    FCDSTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTypes)));
    SetMainDataSource(CreateDataSource(FCDSBrowseSchoolListing));
    // The details screen is named by its class name as text, so renaming that class means changing
    // this string too.
    AddFormLink(S(cDetailsLink), S("Details"), S("TSchoolListingDetailsForm"), true);
    // These two fields correspond to the master key "SL_ID;SL_TYPE" of the details screen. SL_TYPE
    // goes along because a listing without pay lines has no row from which its type could be read.
    SetFieldsToParams({S("SL_ID"), S("SL_TYPE")});
    BuildLayout();
}

TBrowseSchoolListingForm::~TBrowseSchoolListingForm() = default;

// Creates the controls that BeforeOpen and the AfterOpen handler rely on, so it has to run before
// the first open.
void TBrowseSchoolListingForm::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    FDESinds = Named<TQumoDBDateEdit>(S("DESinds"), this);
    auto* sinds = new QLabel(S("&Sinds"), this);
    sinds->setBuddy(FDESinds);
    // P_ID is the key that BeforeOpen sends as the type parameter; P_CODE is the other column
    // given to the lookup.
    FLETypeListing = Schermdelen::Keuze(this, "LETypeListing", FCDSTypes, "P_ID", "P_CODE");
    FLETypeListing->SetSearchTitle(S("Listingen van type"));
    auto* type = new QLabel(S("Listingen van type"), this);
    type->setBuddy(FLETypeListing->Editor());
    top->addWidget(sinds);
    top->addWidget(FDESinds);
    top->addWidget(type);
    top->addWidget(FLETypeListing, 1);
    layout->addLayout(top);
    FGrid = Named<TQumoDBgrid>(S("GSchoolListing"), this);
    FGrid->SetDataSource(MainDataSource());
    layout->addWidget(FGrid, 1);
    FLETypeListing->OnChange = [this] { TypeChange(); };
    resize(800, 500);
}

// The types are opened before the listings, because opening the listings asks the type lookup for
// its id. The per-school list stays closed here: no school is known yet, and ReopenDataset opens
// it once there is one.
void TBrowseSchoolListingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSTypes->Open();
    if (!FPerSchool)
        FCDSBrowseSchoolListing->Open();
}

// Reads the controls at the moment of opening. A changed date therefore counts from the next open,
// for instance the one that follows a change of type.
void TBrowseSchoolListingForm::BeforeOpen()
{
    // Without a valid date the list starts one year before the working date: 15 March 2024 gives
    // 15 March 2023, and 29 February 2024 gives 28 February 2023. A valid date chosen by the user
    // is left alone, and the default is written into the edit so that the user sees the limit in
    // use.
    if (!FDESinds->Date().isValid())
        FDESinds->SetDate(Adminprefs::WerkDatum().date().addYears(-1));
    FCDSBrowseSchoolListing->ParamByName(S("BeginDatum"))->SetValue(FDESinds->Date());
    FCDSBrowseSchoolListing->ParamByName(S("P_ID"))->SetValue(int(FLETypeListing->GetLookupID()));
    // SC_ID belongs to the per-school provider; the general overview does not ask for it.
    if (FPerSchool)
        FCDSBrowseSchoolListing->ParamByName(S("SC_ID"))->SetValue(FSCID);
}

// The type is a query parameter, so a new choice needs a close and an open to fetch other rows. A
// list that is still closed, such as the per-school one before a school is known, stays closed and
// picks up the choice when it is opened.
void TBrowseSchoolListingForm::TypeChange()
{
    if (FCDSBrowseSchoolListing->Active()) {
        FCDSBrowseSchoolListing->Close();
        FCDSBrowseSchoolListing->Open();
    }
}

// The id is stored before the open because BeforeOpen reads FSCID during that open. Unlike
// TypeChange this also opens a list that was closed, and -1 is passed on as the parameter value
// like any other id.
void TBrowseSchoolListingForm::ReopenDataset(int scID)
{
    FSCID = scID;
    FCDSBrowseSchoolListing->Close();
    FCDSBrowseSchoolListing->Open();
}

// --- per school

TSchoolListingperInstellingForm::TSchoolListingperInstellingForm(QWidget* parent)
    : TBrowseSchoolListingForm(parent, true)
{
    SetCaption(S("PS Overzicht schoollisting per instelling"));
    SetTabCaption(S("Overzicht schoollisting per instelling"));
    // The default browser is given by class name as text; it is the institution list that
    // DoSetMasterBrowser looks for.
    SetDefaultBrowserForm(S("TPSBrowseInstellingenSchoollistingForm"));
}

TSchoolListingperInstellingForm::~TSchoolListingperInstellingForm() = default;

// Links the overview to the screen that supplies the school. With the institution list as browser
// the overview registers itself there, which opens it at once and again after each move. With
// another browser it is opened here for the school of the current row.
void TSchoolListingperInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master that is absent or has no dataset leaves the list as it is.
    if (!master || !master->DataSet())
        return;
    // The column is checked before the kind of browser is looked at, so a browser without SC_ID is
    // reported as an internal error in both cases.
    TField* sc = master->DataSet()->FindField(S("SC_ID"));
    if (!sc)
        Qumoutils::RaiseClientError(S("Interne fout: veld SC_ID niet gevonden"));
    if (auto* browser = dynamic_cast<TPSBrowseInstellingenSchoollistingForm*>(GetMasterBrowserForm()))
        browser->SetOverzicht(this);
    else
        ReopenDataset(sc->IsNull() ? -1 : sc->AsInteger());
}

// Ties a details screen opened from here to the institution list, so that it follows the school
// chosen there. With another form or another browser just the inherited work is done.
void TSchoolListingperInstellingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TBrowseSchoolListingForm::DoCreateLinkForm(form, link);
    auto* details = dynamic_cast<TSchoolListingDetailsForm*>(&form);
    auto* browser = dynamic_cast<TPSBrowseInstellingenSchoollistingForm*>(GetMasterBrowserForm());
    if (!details || !browser)
        return;
    // The institution list keeps the callback and may outlive the details screen. The QPointer
    // turns null when that screen is destroyed, and the callback then does nothing; a plain
    // pointer would dangle.
    QPointer<TSchoolListingDetailsForm> target(details);
    browser->SetInstellingChanged([target](int scID) {
        if (target)
            target->FilterInstelling(scID);
    });
    // The callback first runs at the next move, so the filter for the present school has to be set
    // here.
    details->FilterInstelling(browser->CurrentSCID());
}

// --- the institution list of the listings

TPSBrowseInstellingenSchoollistingForm::TPSBrowseInstellingenSchoollistingForm(QWidget* parent)
    : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Schoollistings overzicht instellingen"));
    SetGroup(S("Personeel"));
    FWatch = std::make_unique<TDataSourceWatch>();
    // The handler is in place before the source is set, so events raised while connecting already
    // reach it. Moved does nothing at that point, because no overview or callback has been
    // registered yet. A dataset change counts as well as a scroll, since the current school can
    // then differ without a move by the user.
    FWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetScroll || event == deDataSetChange)
            Moved();
    };
    FWatch->SetSource(MainDataSource());
}

TPSBrowseInstellingenSchoollistingForm::~TPSBrowseInstellingenSchoollistingForm() = default;

// Returns -1 when there is no dataset, when it is closed, when it has no SC_ID column or when the
// value is null, so callers need no checks of their own.
int TPSBrowseInstellingenSchoollistingForm::CurrentSCID() const
{
    TDataSet* ds = MainDataSource() ? MainDataSource()->DataSet() : nullptr;
    TField* sc = ds && ds->Active() ? ds->FindField(S("SC_ID")) : nullptr;
    return sc && !sc->IsNull() ? sc->AsInteger() : -1;
}

// Remembers the overview and opens it for the current school without waiting for a move. A null
// form ends the link.
void TPSBrowseInstellingenSchoollistingForm::SetOverzicht(TBrowseSchoolListingForm* form)
{
    FOverzicht = form;
    if (FOverzicht)
        FOverzicht->ReopenDataset(CurrentSCID());
}

// There is room for one callback: a new one replaces the previous one, and an empty function
// switches the notice off.
void TPSBrowseInstellingenSchoollistingForm::SetInstellingChanged(std::function<void(int)> callback)
{
    FInstellingChanged = std::move(callback);
}

// The id is read once, so the overview and the details screen get the same school. FOverzicht is a
// QPointer and is null again once the overview has been destroyed.
void TPSBrowseInstellingenSchoollistingForm::Moved()
{
    const int scID = CurrentSCID();
    if (FOverzicht)
        FOverzicht->ReopenDataset(scID);
    if (FInstellingChanged)
        FInstellingChanged(scID);
}

// --- details

const QStringList& TSchoolListingDetailsForm::SalarisOverzichtVelden()
{
    // Built at the first call and shared afterwards. The names must equal the dataset's column
    // names, including SOD_IND with its different prefix, because AfterOpen skips a name it cannot
    // find without any message. The order has no effect there.
    static const QStringList velden{
        S("SLD_APTL"),       S("SLD_GEHASC"),       S("SLD_ASC"),          S("SLD_GEHKTL"),
        S("SLD_PGHA"),       S("SLD_PINK"),         S("SLD_GEHAPTL"),      S("SLD_BEDRAG"),
        S("SLD_ATO"),        S("SLD_HBO"),          S("SLD_REGULARISATIE"), S("SLD_DO"),
        S("SLD_STAKING"),    S("SLD_AARDWACHTGELD"), S("SLD_LOONRECHT"),   S("SLD_HERKENNING"),
        S("SOD_IND"),        S("SLD_SOCAFH"),       S("SLD_WB"),           S("SLD_BBSZ"),
        S("SLD_NINW"),       S("SLD_GHA"),          S("SLD_SALARISCOMPONENT"), S("SLD_HERKOMST")};
    return velden;
}

// Sets up the dataset and its handlers before the controls; the handlers use the grid and the
// filter action, so the dataset may not be opened until this constructor is done.
TSchoolListingDetailsForm::TSchoolListingDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Schoollisting details"));
    SetTabCaption(S("Schoollisting details"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TBrowseSchoolListingForm"));
    FCDSDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSSchoolListingDetails"));
    FCDSDetails->SetIDField(S("SLD_ID"));
    FCDSDetails->SetReadOnly(true);
    // Keeps the lines of one staff member together, in order of payment year, month and payment
    // number.
    FCDSDetails->Sort(S("PS_STAMBOEKNUMMER;SLD_BETALINGSJAAR;SLD_BETALINGSMAAND;SLD_BETALINGNUMMER"));
    FCDSDetails->AfterOpen = [this](TDataSet&) { AfterOpen(); };
    // Accept has a say once ApplyFilter has switched filtering on.
    FCDSDetails->OnFilterRecord = [this](TDataSet& ds, bool& accept) { accept = Accept(ds); };
    SetMainDataSource(CreateDataSource(FCDSDetails));
    SetMasterKey(FCDSDetails, S("SL_ID;SL_TYPE"));
    // GetReportFileName compares these titles literally, so a title or file name changed here must
    // be changed there too.
    AddReportDef(S("Listing personeelslid"), S("pbetaaltape.arf"));
    AddReportDef(S("Volledige Listing"), S("betaaltape.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* filter = new QHBoxLayout;
    // Makes a labelled edit in the filter bar; a maximum of 0 means that no length limit is set.
    // The label is returned as well because the one for the institution number has to be hidden
    // together with its edit.
    const auto edit = [this, filter](const char* name, const char* caption, int max) {
        auto* e = Named<QLineEdit>(S(name), this);
        if (max > 0)
            e->setMaxLength(max);
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(e);
        filter->addWidget(label);
        filter->addWidget(e);
        return std::make_pair(e, label);
    };
    FENaam = edit("ENaam", "&Naam", 0).first;
    FEVoornaam = edit("EVoornaam", "Vo&ornaam", 0).first;
    FEStamboek = edit("EStamboek", "&Stamboek", 11).first;
    const auto inst = edit("EInst", "&Inst", 6);
    FEInst = inst.first;
    FLInst = inst.second;
    FAFilter = Named<QAction>(S("AFilter"), S("Filter"), this);
    FAFilter->setToolTip(S("Filter listing met opgegeven criteria"));
    FAFilter->setShortcut(QKeySequence(S("Ctrl+Alt+F")));
    FAFilter->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(7)))));
    FAFilter->setCheckable(true);
    addAction(FAFilter);
    FBFilter = Named<QToolButton>(S("BFilter"), this);
    FBFilter->setDefaultAction(FAFilter);
    filter->addWidget(FBFilter);
    filter->addStretch(1);
    layout->addLayout(filter);
    FGrid = Named<TQumoDBgrid>(S("GDetails"), this);
    FGrid->SetDataSource(MainDataSource());
    layout->addWidget(FGrid, 1);
    // Qt flips a checkable action before it sends triggered. AFilterExecute therefore goes by
    // FTextFilter and not by the button, and ApplyFilter puts the button right afterwards.
    connect(FAFilter, &QAction::triggered, this, Guarded([this] { AFilterExecute(); }));
    resize(1000, 600);
}

TSchoolListingDetailsForm::~TSchoolListingDetailsForm() = default;

// Asks the master browser at each call, so the answer is false until a browser has been set. The
// per-school overview derives from TBrowseSchoolListingForm, so one cast covers both overviews and
// their own flag tells them apart.
bool TSchoolListingDetailsForm::PerSchool() const
{
    auto* master = dynamic_cast<TBrowseSchoolListingForm*>(GetMasterBrowserForm());
    return master && master->PerSchool();
}

void TSchoolListingDetailsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
}

// The listing's and the staff member's ids for the two prints.
void TSchoolListingDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const QString sl = FCDSDetails->Active() ? Tekst(FCDSDetails, "SLD_SCHOOLLISTING_FK") : QString();
    // The values come from the current pay line, and SL_ID and SO_ID get the same listing id:
    // listing 12 gives "SL_ID=12" and "SO_ID=12". With a closed dataset the names are still
    // passed, with nothing after the equals sign.
    params << S("SL_ID=%1").arg(sl) << S("SO_ID=%1").arg(sl)
           << S("PS_ID=%1").arg(FCDSDetails->Active() ? Tekst(FCDSDetails, "SLD_PERSONEEL_FK") : QString())
           << S("SC_ID=%1").arg(FCDSDetails->Active() ? Tekst(FCDSDetails, "SLD_SCHOOL_FK") : QString());
}

// Handles the two report titles of this screen and leaves other names to the base class.
QString TSchoolListingDetailsForm::GetReportFileName(const QString& reportName)
{
    const QString file = reportName == S("Listing personeelslid") ? S("pbetaaltape.arf")
                         : reportName == S("Volledige Listing")   ? S("betaaltape.arf")
                                                                  : QString();
    if (file.isEmpty())
        return TQumoDBForm::GetReportFileName(reportName);
    // The printing part is initialised before its manager is asked for. If there is still no
    // manager, the bare file name is returned.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
}

void TSchoolListingDetailsForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Done at show time because the master browser is not yet known in the constructor. Per school
    // the institution number has no use as a filter, and AFilterExecute ignores it there too.
    FEInst->setVisible(!PerSchool());
    FLInst->setVisible(!PerSchool());
}

// Arranges the columns after each open, since the listing now shown may be of another kind than
// the previous one.
void TSchoolListingDetailsForm::AfterOpen()
{
    FCDSDetails->SetDisplayLabels({{"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                   {"PS_VOORNAAM", "Voornaam"},
                                   {"PS_NAAM", "Naam"},
                                   {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                   {"SC_NAAM", "School"},
                                   {"SLD_BETALINGSJAAR", "Betalingsjaar"},
                                   {"SLD_BETALINGSMAAND", "Betalingsmaand"},
                                   {"SLD_BETALINGNUMMER", "Betalingnummer"},
                                   {"SLD_ANCIENJAAR", "Anc. jaar"},
                                   {"SLD_ANCIENMAAND", "Anc. maand"},
                                   {"SLD_OPDRACHTTELLER", "Teller"},
                                   {"SLD_OPDRACHTNOEMER", "Noemer"},
                                   {"SLD_JAARWEDDE", "Jaarwedde"},
                                   {"SLD_BRUTOMAANDWEDDE", "Bruto maandwedde"},
                                   {"SLD_RSZ", "RSZ"},
                                   {"SLD_TAKS", "Taks"},
                                   {"SLD_TOTAALNETTO", "Netto"},
                                   {"SOORTLISTING", "Soort Listing"},
                                   {"SLD_APTL", "APTL"},
                                   {"SLD_GEHASC", "GEH-ASC"},
                                   {"SLD_ASC", "ASC"},
                                   {"SLD_GEHKTL", "GEH-KTL"},
                                   {"SLD_PGHA", "P-GHA"},
                                   {"SLD_PINK", "P-INK"},
                                   {"SLD_GEHAPTL", "GEH-APTL"},
                                   {"SLD_BEDRAG", "Bedrag"},
                                   {"SLD_ATO", "ATO"},
                                   {"SLD_HBO", "HBO"},
                                   {"SLD_REGULARISATIE", "Regularisatie"},
                                   {"SLD_DO", "DO"},
                                   {"SLD_STAKING", "Staking"},
                                   {"SLD_AARDWACHTGELD", "Aard wachtgeld"},
                                   {"SLD_LOONRECHT", "Loonrecht"},
                                   {"SLD_HERKENNING", "Herkenning"},
                                   {"SOD_IND", "Ind."},
                                   {"SLD_SOCAFH", "Sociale Afhoudingen"},
                                   {"SLD_WB", "WB"},
                                   {"SLD_BBSZ", "BBSZ"},
                                   {"SLD_NINW", "N-INW"},
                                   {"SLD_GHA", "GHA"},
                                   {"SLD_SALARISCOMPONENT", "Salariscomp."},
                                   {"SLD_HERKOMST", "Herkomst"},
                                   {"SLD_INSTELLINGNAAM", "Instellingsnaam"},
                                   {"SLD_TITULARIS", "Titularis"},
                                   {"SLD_REKENINGNUMMER", "Rekeningnummer"},
                                   {"SLD_STRAAT", "Straat"},
                                   {"SLD_POSTCODE", "Postcode"},
                                   {"SLD_GEMEENTE", "Gemeente"},
                                   {"SLD_BIC", "BIC"},
                                   {"SLD_BSOMSCHRIJVING", "BS omschrijving"},
                                   {"SLD_KTL", "KTL"},
                                   {"SLD_ATOOMSCHRIJVING", "ATO omschrijving"},
                                   {"SLD_PC", "PC"},
                                   {"SLD_PCOMSCHRIJVING", "PC omschrijving"},
                                   {"SLD_ANCIEN", "Ancien."},
                                   {"SLD_DOOMSCHRIJVING", "DO omschrijving"},
                                   {"SLD_TYPEVAA", "Type VAA"},
                                   {"SLD_PRIVEGEBRUIK", "Privégebruik te betalen"},
                                   {"SLD_GEBRUIKWAGEN", "Gebruik wagen"},
                                   {"SLD_JBVAA", "JB VAA"},
                                   {"SLD_JBEIGENBIJDRAGE", "JB eigen bijdrage VAA"},
                                   {"SLD_JBSOLIDARITEIT", "JB solidariteitsbijdrage"},
                                   {"SLD_NUMMERPLAAT", "Nummerplaat"},
                                   {"SLD_HS", "H/S"},
                                   {"SLD_NBV", "NBV"},
                                   {"SLD_RSZWG", "RSZ WG"}});
    FCDSDetails->HideFields({"SLD_ID", "SLD_SCHOOLLISTING_FK", "SLD_PERSONEEL_FK", "SLD_SCHOOL_FK", "PS_USER_FK",
                             "SLD_VERANDERDDOOR", "SLD_VERANDERDOP"});
    // The kind is read from the current row. A listing without rows falls back on the SL_TYPE
    // parameter: no rows and "so" still shows the salary overview columns. FindParam is tested
    // first so that ParamByName is not called for a missing parameter.
    const bool so = Tekst(FCDSDetails, "SOORTLISTING").compare(S("SO"), Qt::CaseInsensitive) == 0 ||
                    (FCDSDetails->IsEmpty() && FCDSDetails->FindParam(S("SL_TYPE")) &&
                     FCDSDetails->ParamByName(S("SL_TYPE"))->AsString().compare(S("SO"), Qt::CaseInsensitive) == 0);
    // Visibility is set both ways, so the columns return when a salary overview follows a payment
    // tape. Columns the dataset does not have are skipped.
    for (const QString& veld : SalarisOverzichtVelden())
        if (TField* f = FCDSDetails->FindField(veld))
            f->SetVisible(so);
    FGrid->SetColumnOrder({S("PS_STAMBOEKNUMMER"), S("PS_VOORNAAM"), S("PS_NAAM"), S("SC_INSTELLINGSNUMMER"),
                           S("SC_NAAM"), S("SLD_BETALINGSJAAR"), S("SLD_BETALINGSMAAND")});
    // The 7 frozen columns are the seven named just above; a longer or shorter list there needs
    // another number here.
    FGrid->SetFrozenColumns(7);
    FAFilter->setEnabled(true);
}

// Stores the school that Accept compares with; -1 lifts the school filter and leaves a text filter
// in force.
void TSchoolListingDetailsForm::FilterInstelling(int scID)
{
    FSCID = scID;
    ApplyFilter();
}

bool TSchoolListingDetailsForm::FilterDown() const
{
    return FAFilter->isChecked();
}

// Works as a switch. Turning on copies the typed texts, so later typing has no effect until the
// filter is turned off and on again. With all texts empty FTextFilter stays false and the button
// comes up again.
void TSchoolListingDetailsForm::AFilterExecute()
{
    if (FTextFilter) {
        FTextFilter = false;
    } else {
        FNaam = FENaam->text();
        FVoornaam = FEVoornaam->text();
        FStamboek = FEStamboek->text();
        // Left empty per school, because a text in the hidden edit would otherwise narrow the rows
        // unseen.
        FInst = PerSchool() ? QString() : FEInst->text();
        FTextFilter = !(FNaam.isEmpty() && FVoornaam.isEmpty() && FStamboek.isEmpty() && FInst.isEmpty());
    }
    ApplyFilter();
}

// Filtering is on when there is a text filter, a school filter or both. Turning the text filter
// off for school 12 thus keeps the other schools hidden.
void TSchoolListingDetailsForm::ApplyFilter()
{
    const bool school = PerSchool() && FSCID != -1;
    if (FCDSDetails->Active()) {
        FCDSDetails->SetFiltered(FTextFilter || school);
        // Going from school 12 to school 15 leaves the filtered state on, so the rows have to be
        // tested again explicitly.
        FCDSDetails->RefreshFilter();
    }
    // The button shows the text filter and not the school filter. setChecked does not send
    // triggered, so this does not call AFilterExecute again.
    FAFilter->setChecked(FTextFilter);
}

// Every typed text is looked for as it stands, in any case.
bool TSchoolListingDetailsForm::Accept(TDataSet& ds) const
{
    // The school test comes first and applies with or without typed texts. A row is dropped when
    // the school column is missing or holds another id.
    if (PerSchool() && FSCID != -1) {
        TField* school = ds.FindField(S("SLD_SCHOOL_FK"));
        if (!school || school->AsInteger() != FSCID)
            return false;
    }
    // Reached with FTextFilter false when filtering is on for the school alone.
    if (!FTextFilter)
        return true;
    const std::pair<const char*, const QString*> velden[] = {{"PS_NAAM", &FNaam},
                                                             {"PS_VOORNAAM", &FVoornaam},
                                                             {"PS_STAMBOEKNUMMER", &FStamboek},
                                                             {"SC_INSTELLINGSNUMMER", &FInst}};
    // All filled-in texts must be found, each anywhere in its own column: "jan" as name keeps both
    // "Janssens" and "Verjans", and adding a first name narrows that further. Empty texts are
    // skipped.
    for (const auto& [veld, tekst] : velden)
        if (!tekst->isEmpty() && !Tekst(&ds, veld).contains(*tekst, Qt::CaseInsensitive))
            return false;
    return true;
}
