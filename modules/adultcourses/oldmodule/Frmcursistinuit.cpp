#include "Frmcursistinuit.h"

#include "Adminprefs.h"
#include "Cursrijkleur.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cProvider = "DSPCursistInuit";
constexpr auto cScholenProvider = "DSPSelectOSPSchool";
constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
constexpr auto cCurriculaProvider = "DSPCurriculaInschrijving";
constexpr int cJobStamboeknummer = 151;

bool IsCVOHoofdstructuur(const QString& code)
{
    return code == S("317") || code == S("417");
}

bool AlleenCijfers(const QString& tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

TCursistInuitForm::TCursistInuitForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist Overzicht CVO inschrijvingen"));
    SetTabCaption(S("Bezochte scholen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSInuit"));
    FCDS->SetIDField(S("IU_ID"));
    FCDS->SetChangedByField(S("IU_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("IU_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("IU_DATUMINSCHRIJVING"));
    FCDS->AddCalcField(S("IU_SCHOOLNR"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("IU_SCHOOLCODE"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("IU_SCHOOLNAAM"), TFieldType::ftString, 120);
    FCDS->OnCalcFields = [this](TDataSet& dataSet) { FScholenTeksten.BerekenVelden(dataSet); };
    FCDS->OnNewRecord = [this](TDataSet& dataSet) { NieuweRij(dataSet); };
    FCDS->AfterScroll = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterPost = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterCancel = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_ID", "Inuit ID"},
                                  {"IU_LEERLING_FK", "Leerling ID"},
                                  {"IU_SCHOOL_FK", "School ID"},
                                  {"IU_DATUMINSCHRIJVING", "Datum eerste &inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum laatste &uitschrijving"},
                                  {"IU_DATUMAANMELDING", "Datum aanmelding"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                  {"IU_FLAGS", "Flags"},
                                  {"IU_SCHOOLNR", "InstellingsNr."},
                                  {"IU_SCHOOLCODE", "Code instelling"},
                                  {"IU_SCHOOLNAAM", "Schoolnaam"},
                                  {"IS_ID", "Instelling ID"}});
        dataSet.SetGridCaptions({{"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                 {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}});
        dataSet.HideFields({"IU_ID", "IU_LEERLING_FK", "IU_SCHOOL_FK", "IU_DATUMAANMELDING", "IU_FLAGS", "IS_ID",
                            "IU_VERANDERDDOOR", "IU_VERANDERDOP"});
        for (const char* veld : {"IU_LEERLING_FK", "IU_SCHOOL_FK", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING",
                                 "IU_FLAGS"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        for (const char* veld : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The register number holds digits only.
        dataSet.FieldByName(S("IU_STAMBOEKNUMMER"))->OnValidate = [](TField& field) {
            if (!AlleenCijfers(field.AsString()))
                Qumoutils::RaiseClientError(S("Het stamboeknummer mag enkel cijfers (0 tot 9) bevatten."));
        };
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("IU_SCHOOLNR"), S("IU_SCHOOLCODE"), S("IU_STAMBOEKNUMMER"),
                                   S("IU_DATUMINSCHRIJVING"), S("IU_DATUMUITSCHRIJVING"), S("IU_SCHOOLNAAM")});
        ZetActies();
    };
    FCDS->AfterClose = [this](TDataSet&) { ZetActies(); };
    FDS = CreateDataSource(FCDS);
    FDS->OnStateChange = [this](TDataSource&) { ZetActies(); };
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    SetFieldsToParams({S("IU_ID"), S("LL_ID=IU_LEERLING_FK")});
    SetStatusFields({S("IU_DATUMINSCHRIJVING"), S("IU_DATUMUITSCHRIJVING"), S("IU_SCHOOLCODE"), S("IU_SCHOOLNR")});
    SetRecordDescriptionEvent(FCDS, [](TDataSet&) { return S("Inschrijvingen cursist"); });

    FScholen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cScholenProvider)));
    FScholen->SetName(S("CDSScholen"));
    FScholen->AfterOpen = [this](TDataSet& dataSet) {
        // The search shows the code, the institution number and the name.
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"SC_NAAM", "Naam"}});
        dataSet.HideFields({"SC_ID", "IS_ID", "IS_NAAMGEBRUIKER", "GM_POSTNUMMER", "GM_DEELGEMEENTE"});
        LeesScholen();
    };
    FInstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider)));
    FInstellingen->SetName(S("CDSInstellingen"));
    FInstellingenLookup = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider)));
    FInstellingenLookup->SetName(S("CDSInstellingenLookup"));
    for (TQumoCachedClientDataSet* lijst : {FInstellingen, FInstellingenLookup}) {
        lijst->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
            accept = IsCVOHoofdstructuur(dataSet.FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString().trimmed());
        };
        lijst->SetFiltered(true);
    }
    FInstellingen->AfterOpen = [this](TDataSet&) { LeesInstellingen(); };
    FInstellingenLookup->AfterOpen = [](TDataSet& dataSet) {
        // The combo shows the code, the institution number and the user name.
        dataSet.SetDisplayLabels(
            {{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"IS_NAAMGEBRUIKER", "Instelling"}});
        dataSet.HideFields({"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "SC_NAAM", "IS_FLAGS", "IS_FLAGS2", "IS_MAILTEKSTRL"});
    };
    FCurricula = CreateClientDataSet(S(cCurriculaProvider), S("CDSCurricula"));

    AddFormLink(S("Vrije velden bezochte scholen"), S("Vrije velden bezochte scholen"),
                S("TCusistInUitVrijVeldForm"), true);
    // Printed by name only: the print menus do not offer them.
    AddUnlistedReportDef(S("Overzicht inschrijvingen"), S("ocursinuit.arf"));
    AddUnlistedReportDef(S("Gevolgde eenheden"), S("oinuiteenh.arf"));

    OnCanInsert = [](TQumoDBForm&) { return true; };
    OnCanEdit = [this](TQumoDBForm&) { return MagBewerken(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagBewerken(); };

    FGenereer = Named<QAction>(S("AGenereer"), S("Nummer &Genereren"), this);
    FGenereer->setEnabled(false);
    connect(FGenereer, &QAction::triggered, this, Guarded([this] { GenereerNummer(); }));

    auto* layout = new QVBoxLayout(this);
    QToolBar* bar = CreateRecordToolBar(S("TBInuit"));
    bar->addSeparator();
    bar->addAction(FGenereer);
    layout->addWidget(bar);
    FGrid = Named<TQumoDBgrid>(S("GRInuit"), this);
    FGrid->SetDataSource(FDS);
    FGrid->SetSearchField(S("IU_STAMBOEKNUMMER"));
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);

    auto* form = new QFormLayout;
    FSchool = Named<TQumoLookupEdit>(S("LUSchool"), this);
    FSchool->SetLookupDataSet(FScholen, S("SC_ID"), S("SC_NAAM"));
    FSchool->SetSearchTitle(S("Selecteer de school"));
    FSchool->Bind(FDS, S("IU_SCHOOL_FK"));
    auto* schoolLabel = Buddylabel::Label(S("&School"), FSchool, this);
    form->addRow(schoolLabel, FSchool);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->SetLookupDataSet(FInstellingenLookup, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->Bind(FDS, S("IU_SCHOOL_FK"));
    form->addRow(S("Instelling"), FInstelling);
    const auto datum = [this, form](const char* veld, const char* naam) {
        auto* editor = Basescreens::DateBox(this, S(naam));
        editor->Bind(FDS, S(veld));
        auto* label = new TQumoFieldLabel(this);
        label->Bind(FDS, S(veld));
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    datum("IU_DATUMINSCHRIJVING", "EDDatumInschrijving");
    datum("IU_DATUMUITSCHRIJVING", "EDDatumUitschrijving");
    FStamboek = Named<TQumoDBEdit>(S("EDStamboeknummer"), this);
    FStamboek->setMaxLength(7);
    FStamboek->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), FStamboek));
    FStamboek->setStyleSheet(
        S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name()));
    FStamboek->Bind(FDS, S("IU_STAMBOEKNUMMER"));
    auto* stamboekLabel = new TQumoFieldLabel(this);
    stamboekLabel->Bind(FDS, S("IU_STAMBOEKNUMMER"));
    stamboekLabel->setBuddy(FStamboek);
    form->addRow(stamboekLabel, FStamboek);
    layout->addLayout(form);
}

void TCursistInuitForm::InitDataModule()
{
    OpenLijsten();
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

void TCursistInuitForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] {
        OpenLijsten();
        ZetActies();
    });
}

void TCursistInuitForm::OpenLijsten()
{
    if (!FScholen->Active())
        FScholen->Open();
    if (!FInstellingen->Active())
        FInstellingen->Open();
}

void TCursistInuitForm::LeesInstellingen()
{
    FScholenTeksten.LeesInstellingen(*FInstellingen);
    // The institution look-up reads a copy, refilled after every opening.
    FInstellingenLookup->Close();
    FInstellingenLookup->Open();
}

void TCursistInuitForm::LeesScholen()
{
    FScholenTeksten.LeesScholen(*FScholen);
}

void TCursistInuitForm::NieuweRij(TDataSet& dataSet)
{
    TInschrijvingScholen::NieuweRij(dataSet, FCDS->ParamByName(S("LL_ID"))->Value());
}

bool TCursistInuitForm::MagGenereren() const
{
    return FCDS->Active() && FCDS->State() == dsBrowse && !FCDS->IsEmpty()
        && FCDS->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString().trimmed().isEmpty();
}

void TCursistInuitForm::ZetActies()
{
    if (FGenereer != nullptr)
        FGenereer->setEnabled(MagGenereren());
    UpdateRecordActions();
}

void TCursistInuitForm::GenereerNummer()
{
    if (!MagGenereren())
        return;
    ExecuteJob(cJobStamboeknummer, -1, CreateJobData({FCDS->FieldByName(S("IU_ID"))->AsInteger(), 0}));
    FCDS->Refresh();
    ZetActies();
}

bool TCursistInuitForm::MagBewerken() const
{
    return TInschrijvingScholen::MagBewerken(DMQumo(), FCDS->Active() ? FCDS->FindField(S("IS_ID")) : nullptr);
}

QString TCursistInuitForm::CurriculumIDs()
{
    TIDList ids;
    if (!FCDS->Active() || FCDS->IsEmpty())
        return QString();
    FCurricula->Close();
    FCurricula->ParamByName(S("inuit"))->SetValue(FCDS->FieldByName(S("IU_ID"))->Value());
    FCurricula->Open();
    for (FCurricula->First(); !FCurricula->Eof(); FCurricula->Next())
        ids.Add(FCurricula->FieldByName(S("CU_ID"))->AsInteger());
    FCurricula->Close();
    return ids.GetAsString();
}

void TCursistInuitForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("CU_IDS=") + CurriculumIDs() << S("#Copies=1");
    TQumoDBForm::DoOnGetPrintParams(params);
}
