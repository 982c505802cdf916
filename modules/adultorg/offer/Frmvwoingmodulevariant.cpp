#include "Frmvwoingmodulevariant.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "classes/Vrijevelden.h"
#include "Dlgdepartementcalls.h"
#include "Dlgvwoannuleerimv.h"
#include "Dlgvwolesuitrecept.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Vwochecks.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cRights = "TVWOIngModuleVariantForm";
constexpr auto cIMVProvider = "DSPVWOINGMODULEVARIANT";
constexpr auto cDoc3BProvider = "DSPVWOIngModuleVariantenDoc3B";
constexpr auto cBevoegdeProvider = "DSPSelectVWOBevoegdeModuleVariant";
constexpr auto cLaatsteProvider = "DSPVWOLASTIMV";
constexpr auto cLesgeversProvider = "DSPSelectPersoneelInPeriode";
constexpr auto cLesplaatsenProvider = "DSPSelectVWOLesplaats";
constexpr auto cLokalenProvider = "DSPSelectLokaalPerIS";
constexpr auto cVakkenProvider = "DSPSelectIngVak";
constexpr auto cGeplandeLestijdenProvider = "DSPVWOGetGeplandeIngModuleVarLestijden";
constexpr auto cLessenProvider = "DSPVWOIngModuleVarLessen";
constexpr auto cVWOParamsProvider = "DSPSelectVWOParamsForCDS";
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cDiscimusCPProvider = "DSPSelectDiscimusCP";
constexpr auto cWebservicecallProvider = "DSPWebservicecallFiche";
constexpr auto cDavinciProvider = "DSPDavinciModuleVar";
constexpr auto cDavinciCursistenProvider = "DSPDavinciModuleVarCursisten";

constexpr int cJobVerwerkenLesmomenten = 316;
constexpr int cJobDoc3B = 325;
constexpr int cJobLesdagen = 352;
constexpr int cJobAflassing = 364;
constexpr int cJobAfstandsLestijden = 368;
constexpr int cCallRaadpleegIMV = 1007;
// Option bit of job 316: compute the registration moment.
constexpr int cOptieRegistratiemoment = 4;

// Bits of IMV_FLAGS.
constexpr int cGebundeld = 1;
constexpr int cGeenEducatiefVerlof = 2;
constexpr int cToegewezen = 3;
constexpr int cOpleidingskompas = 4;
constexpr int cNieuweFlags = (1 << cGeenEducatiefVerlof) | (1 << cOpleidingskompas);
// Bit of VWK_FLAGS: the class is never reported to Davinci.
constexpr int cKlasNooitMelden = 25;
// Bit value of VWK_FLAGS: the class has cancelled module variants.
constexpr int cKlasHeeftAfgelasteIMV = 1 << 27;

constexpr int cSchrijfRechten = TQumoDBForm::RightInsert | TQumoDBForm::RightEdit | TQumoDBForm::RightDelete;

const QDate cDavinciStart(2013, 3, 31);

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

void DavinciKleur(QWidget* control)
{
    control->setStyleSheet(S("background-color: %1").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name()));
}

} // namespace

TVWOIngModuleVariantForm::TVWOIngModuleVariantForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Ingerichte modulevarianten"));
    SetTabCaption(S("Ingerichte modulevarianten"));
    SetGroup(S("VWO Structuur"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TVWOKlasForm"));

    FIMV = CreateClientDataSet(S(cIMVProvider), S("CDSIngModuleVariant"));
    FIMV->SetIDField(S("IMV_ID"));
    FIMV->SetChangedByField(S("IMV_VERANDERDDOOR"));
    FIMV->SetChangedOnField(S("IMV_VERANDERDOP"));
    FIMV->AddCalcField(S("IMV_CURSUSNUMMER"), TFieldType::ftString, 10);
    FIMV->AddCalcField(S("IMV_LESGEVER"), TFieldType::ftString, 120);
    FIMV->AddCalcField(S("IMV_VERIFICATIESTATUS"), TFieldType::ftString, 20);
    FIMV->AddCalcField(S("VERIFICATIESTATUS"), TFieldType::ftString, 60);
    FIMV->AddCalcField(S("VERIFICATIEDATUM"), TFieldType::ftString, 60);
    FIMV->AddCalcField(S("IMV_LESMOMENT"), TFieldType::ftString, 200);
    FIMV->OnCalcFields = [this](TDataSet& dataSet) { IMVCalcFields(dataSet); };
    FIMV->BeforeOpen = [this](TDataSet&) { IMVBeforeOpen(); };
    FIMV->AfterOpen = [this](TDataSet&) { IMVAfterOpen(); };
    FIMV->OnNewRecord = [this](TDataSet& dataSet) {
        const int klas = KlasID();
        if (klas > 0)
            dataSet.FieldByName(S("IMV_VWOKLAS_FK"))->SetAsInteger(klas);
    };
    FIMV->BeforeInsert = [this](TDataSet&) {
        if (FPages)
            FPages->setCurrentIndex(0);
    };
    FIMV->AfterInsert = [this](TDataSet&) { IMVAfterInsert(); };
    FIMV->AfterEdit = [this](TDataSet&) { UpdateActies(); };
    FIMV->BeforePost = [this](TDataSet& dataSet) { IMVBeforePost(dataSet); };
    FIMV->AfterPost = [this](TDataSet&) { IMVAfterPost(); };
    FIMV->AfterCancel = [this](TDataSet&) { IMVAfterCancel(); };
    FIMV->AfterScroll = [this](TDataSet&) { IMVAfterScroll(); };
    FIMV->AfterDelete = [this](TDataSet&) { UpdateActies(); };
    FIMV->AddAppliedNotification([this](TQumoClientDataSet& dataSet) { FLeeg = dataSet.IsEmpty(); });
    FDSIMV = CreateDataSource(FIMV);
    SetMainDataSource(FDSIMV);
    SetMasterKey(FIMV, S("VWK_ID"));
    SetRecordDescriptionEvent(FIMV, [](TDataSet& ds) {
        return ds.FieldByName(S("IMV_AFKORTING"))->AsString() + S(" ") + ds.FieldByName(S("IMV_OMSCHRIJVING"))->AsString();
    });
    SetStatusFields({S("VMV_CODE"), S("VOM_OMSCHRIJVING"), S("IMV_LESVAN"), S("IMV_LESTOT")});
    SetSaveOnPrint(true);
    // A variant Davinci knows is not deleted (the server refuses it too).
    OnCanDelete = [this](TQumoDBForm&) { return !HeeftDavinciID(); };

    FBevoegde = CreateClientDataSet(S(cBevoegdeProvider), S("CDSBevoegdeModuleVarianten"));
    FLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLastIMV"));
    FLesgevers = CreateClientDataSet(S(cLesgeversProvider), S("CDSLesgevers"));
    FLesplaatsen = CreateClientDataSet(S(cLesplaatsenProvider), S("CDSLesplaatsen"));
    FLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalen"));
    FVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSIngVak"));
    FGeplandeLestijden = CreateClientDataSet(S(cGeplandeLestijdenProvider), S("CDSGeplandeLestijden"));
    FLessen = CreateClientDataSet(S(cLessenProvider), S("CDSLessen"));
    FLessen->SetAutoCommit(false);
    FVerificatieStatussen = CreateClientDataSet(S(cVWOParamsProvider), S("CDSVerificatieStatussen"));
    for (int i = 1; i <= 4; ++i)
        FVrijParams << CreateClientDataSet(S(cISParamProvider), S("CDSVrijParam%1").arg(i));
    FLabels = CreateClientDataSet(S(cISParamProvider), S("CDSVrijeVeldLabels"));
    FContactpersoon = CreateClientDataSet(S(cISParamProvider), S("CDSDiscimusContact"));
    FDiscimusCP = CreateClientDataSet(S(cDiscimusCPProvider), S("CDSDiscimusCP"));
    FWebservicecall = CreateClientDataSet(S(cWebservicecallProvider), S("CDSWebservicecall"));
    FWebservicecall->SetIDField(S("WC_ID"));

    FDoc3B = CreateClientDataSet(S(cDoc3BProvider), S("CDSDoc3B"));
    FDoc3B->SetIDField(S("VD3_ID"));
    FDoc3B->SetChangedByField(S("VD3_VERANDERDDOOR"));
    FDoc3B->SetChangedOnField(S("VD3_VERANDERDOP"));
    FDoc3B->AddCalcField(S("VD3_LESGEVER"), TFieldType::ftString, 120);
    FDoc3B->AddCalcField(S("VD3_TITULARIS"), TFieldType::ftString, 120);
    FDoc3B->AddCalcField(S("VD3_OFFICIEELVAK"), TFieldType::ftString, 120);
    FDoc3B->OnCalcFields = [this](TDataSet& ds) {
        const auto naam = [this](const QVariant& id) {
            if (id.isNull() || !FLesgevers->Active() || !FLesgevers->Locate(S("PS_ID"), id))
                return QString();
            return FLesgevers->FieldByName(S("PS_VOORNAAM"))->AsString() + S(" ")
                   + FLesgevers->FieldByName(S("PS_NAAM"))->AsString();
        };
        ds.FieldByName(S("VD3_LESGEVER"))->SetAsString(naam(ds.FieldByName(S("VD3_LESGEVER_FK"))->Value()));
        ds.FieldByName(S("VD3_TITULARIS"))->SetAsString(naam(ds.FieldByName(S("VD3_TITULARIS_FK"))->Value()));
        QString vak;
        const QVariant ov = ds.FieldByName(S("VD3_OFFICIEELVAK_FK"))->Value();
        if (!ov.isNull() && FVakken->Active() && FVakken->Locate(S("IV_OFFICIEELVAK_FK"), ov))
            vak = FVakken->FieldByName(S("IV_CODE"))->AsString() + S(" ")
                  + FVakken->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString();
        ds.FieldByName(S("VD3_OFFICIEELVAK"))->SetAsString(vak);
    };
    FDoc3B->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("VD3_VWOINGMODULEVARIANT_FK"))->SetAsInteger(IMVID());
        ds.FieldByName(S("VD3_UREN"))->SetAsFloat(0);
    };
    FDoc3B->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"VD3_UREN", "Uren"},
                             {"VD3_LESGEVER_FK", "Lesgever"},
                             {"VD3_TITULARIS_FK", "Titularis"},
                             {"VD3_OFFICIEELVAK_FK", "Vak"},
                             {"VD3_LESGEVER", "Lesgever"},
                             {"VD3_TITULARIS", "Titularis"},
                             {"VD3_OFFICIEELVAK", "Vak"}});
        ds.HideFields({"VD3_ID", "VD3_VWOINGMODULEVARIANT_FK", "VD3_LESGEVER_FK", "VD3_TITULARIS_FK",
                       "VD3_OFFICIEELVAK_FK", "VD3_VERANDERDDOOR", "VD3_VERANDERDOP"});
        for (const char* name : {"VD3_UREN", "VD3_LESGEVER_FK", "VD3_TITULARIS_FK"})
            ds.FieldByName(S(name))->SetRequired(true);
        // A teacher chosen for a row without titular teacher is its titular
        // teacher as well.
        ds.FieldByName(S("VD3_LESGEVER_FK"))->OnChange = [](TField& field) {
            TField* titularis = field.DataSet()->FieldByName(S("VD3_TITULARIS_FK"));
            if (titularis->IsNull() && !field.IsNull())
                titularis->SetValue(field.Value());
        };
    };
    FDoc3B->BeforeOpen = [this](TDataSet&) { FDoc3B->ParamByName(S("IMV_ID"))->SetValue(IMVID()); };
    FDSDoc3B = CreateDataSource(FDoc3B);

    AddFormLink(S("Lessen"), S("Lessen"), S("TVWOIngModuleVarLessenForm"));
    AddFormLink(S("Materialen"), S("Materialen"), S("TVWOIngModuleMaterialenForm"));
    AddFormLink(S("Competenties"), S("Competenties"), S("TVWOIngModuleCompetentiesForm"));
    AddFormLink(S("Eindtermen"), S("Eindtermen"), S("TVWOIngModuleVarEindtermenForm"));
    SetFieldsToParams({S("IMV_ID")});
    AddReportDef(S("Fiche"), S("vwoingmodvariantklas.arf"), true);

    BuildControls();
    UpdateActies();
}

// --- helpers

QString TVWOIngModuleVariantForm::LesdagenAsString(int lesdagen)
{
    static const char* const cDagen[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
    static const char* const cDelen[] = {"VM", "NM", "AV"};
    QStringList delen;
    for (int dag = 0; dag < 7; ++dag)
        for (int deel = 0; deel < 3; ++deel)
            if (lesdagen & (1 << (dag + 7 * deel)))
                delen << S("%1 %2").arg(S(cDagen[dag]), S(cDelen[deel]));
    return delen.join(u',');
}

QDate TVWOIngModuleVariantForm::Registratiemoment(const QDate& van, const QDate& tot)
{
    if (!van.isValid() || !tot.isValid())
        return {};
    const double dag = (2.0 * double(van.toJulianDay()) + double(tot.toJulianDay())) / 3.0;
    return QDate::fromJulianDay(qint64(std::llround(dag)));
}

int TVWOIngModuleVariantForm::IMVID() const
{
    if (!FIMV->Active() || FIMV->IsEmpty())
        return -1;
    return FIMV->FieldByName(S("IMV_ID"))->AsInteger();
}

QVariant TVWOIngModuleVariantForm::KlasVeld(const char* name) const
{
    if (!FKlas || !FKlas->DataSet() || !FKlas->DataSet()->Active() || FKlas->DataSet()->IsEmpty())
        return {};
    TField* field = FKlas->DataSet()->FindField(S(name));
    return field ? field->Value() : QVariant();
}

int TVWOIngModuleVariantForm::KlasID() const
{
    const QVariant id = KlasVeld("VWK_ID");
    return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

int TVWOIngModuleVariantForm::KlasFlags() const
{
    return KlasVeld("VWK_FLAGS").toInt();
}

QVariant TVWOIngModuleVariantForm::InstellingID() const
{
    if (!FInstelling || !FInstelling->DataSet()->Active() || FInstelling->DataSet()->IsEmpty())
        return {};
    return FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value();
}

QVariant TVWOIngModuleVariantForm::SchoolID() const
{
    TDataSource* master = MasterBrowserSource();
    TDataSource* school = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    if (!school || !school->DataSet()->Active() || school->DataSet()->IsEmpty())
        return {};
    return school->DataSet()->FieldByName(S("SC_ID"))->Value();
}

bool TVWOIngModuleVariantForm::Browsing() const
{
    return FIMV->Active() && FIMV->State() == dsBrowse;
}

bool TVWOIngModuleVariantForm::Leeg() const
{
    return !FIMV->Active() || FIMV->IsEmpty();
}

bool TVWOIngModuleVariantForm::Inserting() const
{
    return FIMV->Active() && FIMV->State() == dsInsert;
}

bool TVWOIngModuleVariantForm::HeeftDavinciID() const
{
    return FIMV->Active() && !FIMV->IsEmpty() && !FIMV->FieldByName(S("IMV_DAVINCIID"))->IsNull();
}

QDate TVWOIngModuleVariantForm::ServerDatum()
{
    if (!FServerDatum.isValid() && GetConnection())
        FServerDatum = GetConnection()->GetServerDatum();
    return FServerDatum;
}

void TVWOIngModuleVariantForm::Heropen()
{
    const int id = IMVID();
    FIMV->Reopen();
    if (id > 0)
        FIMV->Locate(S("IMV_ID"), id);
}

// --- the controls

void TVWOIngModuleVariantForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBIngModuleVariant"));
    layout->addWidget(tools);
    BuildActies();

    auto* rooster = Named<QToolButton>(S("TBLessenrooster"), tools);
    rooster->setText(S("Lessenrooster"));
    rooster->setPopupMode(QToolButton::InstantPopup);
    auto* roosterMenu = Named<QMenu>(S("PMLessenrooster"), rooster);
    roosterMenu->addActions({FLessenUitRecept, FLestijdenNagaan, FLesdagenNagaan, FDoc3BUitLessen, FAfstandsmomenten,
                             FBerekenRegistratiemoment});
    auto* kopieer = roosterMenu->addMenu(S("Lesgever kopiëren"));
    kopieer->setObjectName(S("PMLesgeverKopieren"));
    kopieer->addActions({FLesgeverAlle, FLesgeverToekomstig});
    rooster->setMenu(roosterMenu);
    tools->addWidget(rooster);

    auto* davinci = Named<QToolButton>(S("TBDavinci"), tools);
    davinci->setPopupMode(QToolButton::MenuButtonPopup);
    davinci->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(66)))));
    auto* davinciMenu = Named<QMenu>(S("PMDavinci"), davinci);
    davinciMenu->addActions({FDavinci, FDavinciCursisten, FRaadpleeg});
    davinciMenu->addSeparator();
    davinciMenu->addAction(FAnnuleer);
    davinci->setMenu(davinciMenu);
    davinci->setDefaultAction(FDavinci);
    tools->addWidget(davinci);

    FGrid = Schermdelen::Grid(this, "GIngModuleVarianten", FDSIMV);
    FGrid->SetColumnOrder({S("IMV_AFKORTING"), S("VMV_CODE"), S("VOM_OMSCHRIJVING"), S("IMV_LESVAN"), S("IMV_LESTOT"),
                           S("IMV_LESMOMENT"), S("IMV_LESGEVER"), S("VMV_LESTIJDENINSCHRIJVINGSGELD")});
    layout->addWidget(FGrid, 1);

    FPages = Named<QTabWidget>(S("PCIngModuleVariant"), this);
    FPages->addTab(BuildAlgemeen(), S("Algemeen"));
    FPages->addTab(BuildExtraInfo(), S("Extra info"));
    FPages->addTab(BuildKompas(), S("Opleidingskompas"));
    FPages->addTab(BuildLesdagen(), S("Lesdagen"));
    FDoc3BPage = BuildDoc3B();
    FPages->addTab(FDoc3BPage, S("Lesverdeling/Doc 3B"));
    FPages->addTab(BuildVrijeVelden(), S("Vrije velden"));
    FPages->setCurrentIndex(0);
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        Guarded([this, index] { PaginaGewijzigd(index); })();
    });
    layout->addWidget(FPages, 1);
}

void TVWOIngModuleVariantForm::BuildActies()
{
    const auto actie = [this](const char* name, const char* caption, std::function<void()> run) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        if (run)
            connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        return action;
    };
    FLessenUitRecept = actie("ALessenUitRecept", "Lessen uit recept", [this] { LessenUitRecept(); });
    FLestijdenNagaan = actie("ALestijdenNagaan", "Lestijden nagaan", [this] { LestijdenNagaan(); });
    FLesdagenNagaan = actie("ALesdagenNagaan", "Les&dagen nagaan", [this] { LesdagenNagaan(); });
    FDoc3BUitLessen = actie("ADoc3BUitLesmomenten", "Doc 3B info uit lesmomenten", [this] { Doc3BUitLesmomenten(); });
    FDoc3BUitLessen->setVisible(false);
    FAfstandsmomenten = actie("AAfstandsmomenten", "&Afstandsmomenten berekenen", [this] { AfstandsmomentenBerekenen(); });
    FAfstandsmomenten->setVisible(false);
    FBerekenRegistratiemoment = actie("ABerekenRegistratiemoment", "Bereken registratiemoment",
                                      [this] { BerekenRegistratiemoment(); });
    FLesgeverAlle = actie("ALesgeverAlleLessen", "naar alle lessen", [this] { CopyLesgever(false); });
    FLesgeverToekomstig = actie("ALesgeverToekomstigeLessen", "naar toekomstige lessen", [this] { CopyLesgever(true); });
    FDavinci = actie("ADavinciCommunicatie", "&Davinci communicatie", [this] { DavinciCommunicatie(); });
    FDavinciCursisten = actie("ADavinciCursisten", "Davinci communicatie &Cursisten", [this] { DavinciCursisten(); });
    FRaadpleeg = actie("ARaadpleegIMV", "Raadpleeg IMV", [this] { RaadpleegIMV(); });
    FAnnuleer = actie("AAnnuleerIMV", "Annuleer IMV", [this] { AnnuleerIMV(); });
}

namespace {

struct TBouwer
{
    QWidget* Page;
    QGridLayout* Grid;
    TDataSource* Source;
    int Row = 0;

    QLabel* Add(const QString& caption, QWidget* control, int col = 0)
    {
        auto* label = new QLabel(caption, Page);
        label->setBuddy(control);
        Grid->addWidget(label, Row, col * 2);
        Grid->addWidget(control, Row, col * 2 + 1);
        return label;
    }
    TQumoDBEdit* Edit(const char* name, const char* field, bool davinci = false)
    {
        auto* ed = Named<TQumoDBEdit>(S(name), Page);
        ed->Bind(Source, S(field));
        if (davinci)
            DavinciKleur(ed);
        return ed;
    }
    TQumoDBDateEdit* Datum(const char* name, const char* field, bool davinci = false)
    {
        auto* ed = Named<TQumoDBDateEdit>(S(name), Page);
        ed->Bind(Source, S(field));
        if (davinci)
            DavinciKleur(ed);
        return ed;
    }
    TQumoDBMemo* Memo(const char* name, const char* field, bool davinci = false)
    {
        auto* memo = Named<TQumoDBMemo>(S(name), Page);
        memo->Bind(Source, S(field));
        if (davinci)
            DavinciKleur(memo);
        return memo;
    }
    TQumoLookupEdit* Lookup(const char* name, TDataSet* ds, const char* id, const char* display, const char* field,
                            bool davinci = false)
    {
        auto* lu = Named<TQumoLookupEdit>(S(name), Page);
        lu->SetLookupDataSet(ds, S(id), S(display));
        lu->Bind(Source, S(field));
        if (davinci)
            DavinciKleur(lu);
        return lu;
    }
    TQumoDBCheckFlags* Flag(const char* name, const char* caption, int bit)
    {
        auto* box = Named<TQumoDBCheckFlags>(S(name), Page);
        box->setText(S(caption));
        box->Bind(Source, S("IMV_FLAGS"), bit);
        return box;
    }
};

} // namespace

QWidget* TVWOIngModuleVariantForm::BuildAlgemeen()
{
    auto* page = Named<QWidget>(S("TSAlgemeen"), this);
    auto* outer = new QVBoxLayout(page);
    auto* groep = Named<QGroupBox>(S("GBDavinci"), S("Informatie voor Davinci"), page);
    outer->addWidget(groep);
    TBouwer b{groep, new QGridLayout(groep), FDSIMV};

    FModuleVariant = b.Lookup("LUModuleVariant", FBevoegde, "VMV_ID", "VOM_OMSCHRIJVING", "IMV_VWOMODULEVARIANT_FK", true);
    FModuleVariant->SetSearchTitle(S("Selecteer een modulevariant"));
    FModuleVariant->setEnabled(false);
    b.Add(S("&Modulevariant"), FModuleVariant);
    b.Add(S("&Afkorting"), b.Edit("EDAfkorting", "IMV_AFKORTING", true), 1);
    ++b.Row;
    b.Add(S("&Omschrijving"), b.Edit("EDOmschrijving", "IMV_OMSCHRIJVING"));
    b.Add(S("Commerciële naam"), b.Edit("EDCommercieleNaam", "IMV_COMMERCIELENAAM", true), 1);
    ++b.Row;
    b.Add(S("Davinci van"), b.Datum("DEDavinciVan", "IMV_VAN", true));
    b.Add(S("Davinci tot"), b.Datum("DEDavinciTot", "IMV_TOT", true), 1);
    ++b.Row;
    b.Add(S("Les van"), b.Datum("DELesVan", "IMV_LESVAN"));
    b.Add(S("Les tot"), b.Datum("DELesTot", "IMV_LESTOT"), 1);
    ++b.Row;
    FRegistratiemoment = b.Datum("DERegistratiemoment", "IMV_REGISTRATIEMOMENT", true);
    b.Add(S("Registratiemoment"), FRegistratiemoment);
    b.Add(S("Afgelast op"), b.Datum("DEAfgelastOp", "IMV_AFGELASTOP", true), 1);
    ++b.Row;
    auto* financiering = Named<TVWOQumoParamLookupCombo>(S("CBFinancieringsbron"), groep);
    financiering->SetParamType(S("VWFT"));
    financiering->Bind(FDSIMV, S("IMV_FINANCIERINGSBRON_FK"));
    DavinciKleur(financiering);
    b.Add(S("Financieringsbron"), financiering);
    b.Add(S("Lesplaats"), b.Lookup("LULesplaats", FLesplaatsen, "VLP_ID", "VLP_OMSCHRIJVING", "IMV_LESPLAATS_FK", true), 1);
    ++b.Row;
    FLesgever = b.Lookup("LULesgever", FLesgevers, "PS_ID", "PS_NAAM", "IMV_LESGEVER_FK", true);
    FLesgever->SetSearchTitle(S("Selecteer de lesgever"));
    b.Add(S("Lesgever"), FLesgever);
    auto* nummer = b.Edit("EDCursusnummer", "IMV_CURSUSNUMMER");
    nummer->setReadOnly(true);
    b.Add(S("Davinci cursusnummer"), nummer, 1);
    ++b.Row;
    b.Add(S("Max. cursisten"), b.Edit("EDMaxLeerlingen", "IMV_MAXLEERLINGEN", true));
    b.Add(S("Maximum aantal voor derden"), b.Edit("EDPlaatsenDerden", "IMV_PLAATSENVOORDERDEN", true), 1);
    ++b.Row;
    b.Add(S("Lestijden afstandsonderwijs"), b.Edit("EDLestijdenAfstand", "IMV_LESTIJDENAFSTANDSONDERWIJS", true));
    b.Add(S("Lestijden deliberatie"), b.Edit("EDLestijdenDeliberatie", "IMV_LESTIJDENDELIBERATIE", true), 1);
    ++b.Row;
    b.Add(S("Lestijden individuele arbeidservaring"),
          b.Edit("EDLestijdenWerkplek", "IMV_LESTIJDENWERKPLEKLEREN", true));
    b.Add(S("Lestijden duaal"), b.Edit("EDLestijdenDuaal", "IMV_LESTIJDENDUAAL", true), 1);
    ++b.Row;
    auto* synchroon = b.Edit("EDLestijdenSynchroon", "IMV_LESTIJDENSYNCHRAFSTOND", true);
    synchroon->setReadOnly(true);
    b.Add(S("Lestijden synchroon afstandsonderwijs"), synchroon);
    b.Add(S("Extra bedrag"), b.Edit("EDExtraBedrag", "IMV_EXTRABEDRAG", true), 1);
    ++b.Row;
    FDavinciKlaar = Named<TQumoDBCheckBox>(S("CBDavinciKlaar"), groep);
    FDavinciKlaar->setText(S("Klaar voor Davinci"));
    FDavinciKlaar->SetValueChecked(S("+"));
    FDavinciKlaar->SetValueUnchecked(S("-"));
    FDavinciKlaar->Bind(FDSIMV, S("IMV_DAVINCIKLAAR"));
    b.Grid->addWidget(FDavinciKlaar, b.Row, 1);
    b.Grid->addWidget(b.Flag("CBGebundeld", "Gebundelde module", cGebundeld), b.Row, 3);
    ++b.Row;
    b.Grid->addWidget(b.Flag("CBGeenEducatiefVerlof", "Geen educatief verlof mogelijk voor deze module",
                             cGeenEducatiefVerlof),
                      b.Row, 1);
    FToegewezen = b.Flag("CBToegewezen", "Inschrijving melden als 'Toegewezen'", cToegewezen);
    b.Grid->addWidget(FToegewezen, b.Row, 3);
    ++b.Row;
    FVerificatieStatus = Named<QLabel>(S("LVerificatieStatus"), groep);
    FVerificatieDatum = Named<QLabel>(S("LVerificatieDatum"), groep);
    b.Grid->addWidget(FVerificatieStatus, b.Row, 1);
    b.Grid->addWidget(FVerificatieDatum, b.Row, 3);

    // What the lessons of the variant hold.
    auto* info = Named<QGroupBox>(S("GBInfoLesmomenten"), S("Info lesmomenten:"), page);
    auto* grid = new QGridLayout(info);
    grid->addWidget(new QLabel(S("#"), info), 0, 1);
    grid->addWidget(new QLabel(S("h."), info), 0, 2);
    const char* rijen[][3] = {{"Totaal", "VWLT_ALESMOMENTEN", "VWLT_TOTLESUREN"},
                              {"Afstand", "VWLT_AAFST", "VWLT_TOTAFST"},
                              {"Niet afstand", "VWLT_ANTAFST", "VWLT_TOTNTAFST"}};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(S(rijen[i][0]), info), i + 1, 0);
        for (int j = 1; j <= 2; ++j) {
            auto* ed = Named<TQumoDBEdit>(S("ED") + S(rijen[i][j]), info);
            ed->setReadOnly(true);
            ed->Bind(FDSIMV, S(rijen[i][j]));
            grid->addWidget(ed, i + 1, j);
        }
    }
    outer->addWidget(info);
    outer->addStretch(1);
    return page;
}

QWidget* TVWOIngModuleVariantForm::BuildExtraInfo()
{
    auto* page = Named<QWidget>(S("TSExtraInfo"), this);
    auto* outer = new QVBoxLayout(page);
    auto* inschrijving = new QGroupBox(S("Inschrijving informatie"), page);
    TBouwer b{inschrijving, new QGridLayout(inschrijving), FDSIMV};
    b.Add(S("Reden extra bedrag"), b.Edit("EDRedenExtraBedrag", "IMV_REDENEXTRABEDRAG"));
    b.Add(S("Gecombineerd onderwijs"), b.Edit("EDGecombineerdOnderwijs", "IMV_GECOMBINEERDONDERWIJSINFO"), 1);
    ++b.Row;
    b.Add(S("Laatste inschrijfdatum"), b.Datum("DELaatsteInschrijfdatum", "IMV_LAATSTEINSCHRIJFDATUM", true));
    outer->addWidget(inschrijving);

    auto* verlof = new QGroupBox(S("Document educatief verlof"), page);
    TBouwer v{verlof, new QGridLayout(verlof), FDSIMV};
    for (int i = 1; i <= 4; ++i) {
        const QByteArray contact = QStringLiteral("IMV_CONTACTLESTIJDEN%1").arg(i).toLatin1();
        const QByteArray gegeven = QStringLiteral("IMV_GEGEVENLESTIJDEN%1").arg(i).toLatin1();
        const QByteArray naamC = QStringLiteral("EDContactLestijden%1").arg(i).toLatin1();
        const QByteArray naamG = QStringLiteral("EDGegevenLestijden%1").arg(i).toLatin1();
        v.Add(S("Contactlestijden periode %1").arg(i), v.Edit(naamC.constData(), contact.constData()));
        v.Add(S("Gegeven lestijden periode %1").arg(i), v.Edit(naamG.constData(), gegeven.constData()), 1);
        ++v.Row;
    }
    outer->addWidget(verlof);

    auto* open = new QGroupBox(S("Open modules"), page);
    TBouwer o{open, new QGridLayout(open), FDSIMV};
    o.Add(S("Extra info open modules"), o.Memo("MEExtraInfoOpenModules", "IMV_EXTRAINFOOPENMODULES", true));
    outer->addWidget(open);
    return page;
}

QWidget* TVWOIngModuleVariantForm::BuildKompas()
{
    auto* page = Named<QWidget>(S("TSOpleidingskompas"), this);
    auto* outer = new QVBoxLayout(page);
    auto* web = new QGroupBox(S("Web"), page);
    TBouwer b{web, new QGridLayout(web), FDSIMV};
    auto* kompas = b.Flag("CBOpleidingskompas", "Opleidingskompas", cOpleidingskompas);
    kompas->setToolTip(S("Cursus tonen in opleidingskompas"));
    b.Grid->addWidget(kompas, b.Row++, 1);
    b.Add(S("URL"), b.Edit("EDURL", "IMV_URL", true));
    ++b.Row;
    b.Add(S("Centrumeigen inhoud"), b.Memo("MECentrumEigenInhoud", "IMV_CENTRUMEIGENINHOUD", true));
    ++b.Row;
    b.Add(S("Extra info prijs cursusmateriaal"), b.Memo("MEExtraInfoPrijs", "IMV_EXTRINFPRIJSCURSMAT", true));
    outer->addWidget(web);
    return page;
}

QWidget* TVWOIngModuleVariantForm::BuildLesdagen()
{
    auto* page = Named<QWidget>(S("TSLesdagen"), this);
    auto* grid = new QGridLayout(page);
    static const char* const cDagen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
    static const char* const cDelen[] = {"Voormiddag", "Namiddag", "Avond"};
    for (int dag = 0; dag < 7; ++dag)
        grid->addWidget(new QLabel(S(cDagen[dag]), page), 0, dag + 1);
    for (int deel = 0; deel < 3; ++deel) {
        grid->addWidget(new QLabel(S(cDelen[deel]), page), deel + 1, 0);
        for (int dag = 0; dag < 7; ++dag) {
            auto* box = Named<TQumoDBCheckFlags>(S("CBLesdag%1").arg(dag + 7 * deel), page);
            box->Bind(FDSIMV, S("IMV_LESDAGEN"), dag + 7 * deel);
            grid->addWidget(box, deel + 1, dag + 1);
        }
    }
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TVWOIngModuleVariantForm::BuildDoc3B()
{
    auto* page = Named<QWidget>(S("TSDoc3B"), this);
    auto* layout = new QVBoxLayout(page);
    auto* grid = Schermdelen::Grid(page, "GDoc3B", FDSDoc3B);
    layout->addWidget(grid, 1);
    TBouwer b{page, new QGridLayout, FDSDoc3B};
    layout->addLayout(b.Grid);
    b.Add(S("Uren"), b.Edit("EDDoc3BUren", "VD3_UREN"));
    b.Add(S("Lesgever"), b.Lookup("LUDoc3BLesgever", FLesgevers, "PS_ID", "PS_NAAM", "VD3_LESGEVER_FK"), 1);
    ++b.Row;
    b.Add(S("Titularis"), b.Lookup("LUDoc3BTitularis", FLesgevers, "PS_ID", "PS_NAAM", "VD3_TITULARIS_FK"));
    auto* vak = b.Lookup("LUDoc3BVak", FVakken, "IV_OFFICIEELVAK_FK", "IV_NAAMGEBRUIKER", "VD3_OFFICIEELVAK_FK");
    vak->SetSearchTitle(S("Selecteer het vak"));
    b.Add(S("Vak"), vak, 1);
    return page;
}

QWidget* TVWOIngModuleVariantForm::BuildVrijeVelden()
{
    auto* page = Named<QWidget>(S("TSVrijeVelden"), this);
    TBouwer b{page, new QGridLayout(page), FDSIMV};
    for (int i = 1; i <= 5; ++i) {
        const QByteArray naam = QStringLiteral("EDVrijVeld%1").arg(i).toLatin1();
        const QByteArray veld = QStringLiteral("IMV_VRIJVELD%1").arg(i).toLatin1();
        QLabel* label = b.Add(S("Vrij veld %1").arg(i), b.Edit(naam.constData(), veld.constData()));
        label->setObjectName(S("VELD%1").arg(i));
        FVrijeLabels << label;
        if (i <= 4) {
            const QByteArray lnaam = QStringLiteral("LUVrijParam%1").arg(i).toLatin1();
            const QByteArray lveld = QStringLiteral("IMV_VRIJPARAM%1_FKP").arg(i).toLatin1();
            QLabel* param = b.Add(S("Vrije keuze %1").arg(i),
                                  b.Lookup(lnaam.constData(), FVrijParams.at(i - 1), "P_ID", "P_OMSCHRIJVING",
                                           lveld.constData()),
                                  1);
            param->setObjectName(S("PARM%1").arg(i));
            FVrijeLabels << param;
        }
        ++b.Row;
    }
    for (int i = 1; i <= 2; ++i) {
        const QByteArray naam = QStringLiteral("DEVrijDatum%1").arg(i).toLatin1();
        const QByteArray veld = QStringLiteral("IMV_VRIJDATUM%1").arg(i).toLatin1();
        QLabel* label = b.Add(S("Vrije datum %1").arg(i), b.Datum(naam.constData(), veld.constData()), i - 1);
        label->setObjectName(S("DATUM%1").arg(i));
        FVrijeLabels << label;
    }
    b.Grid->setRowStretch(b.Row + 1, 1);
    return page;
}

// --- the master and the list

void TVWOIngModuleVariantForm::InitDataModule()
{
    // The lists open with the class of the master browser.
}

void TVWOIngModuleVariantForm::DoSetMasterBrowser(TDataSource* master)
{
    FServerDatum = QDate();
    FAflasGewijzigd = false;
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    FKlas = master ? FindDataSourceWithField(master, S("VWK_ID")) : nullptr;
    if (master && !FKlas)
        Qumoutils::RaiseClientError(S("Kon de VWOKlas ID niet bepalen"));
    if (master && !SchoolID().isValid())
        Qumoutils::RaiseClientError(S("Kon de school niet bepalen"));
    if (FInstelling) {
        for (TQumoClientDataSet* ds : {FLesplaatsen, FLokalen, FVakken}) {
            ds->SetMasterdataSource(FInstelling, S("IS_ID"));
            if (FInstelling->DataSet()->Active() && !ds->Active())
                ds->Open();
        }
        FLabels->ParamByName(S("P_TYPE"))->SetValue(S("IMVVC"));
        FLabels->AfterOpen = [this](TDataSet&) { LabelsVrijeVelden(); };
        FLabels->SetMasterdataSource(FInstelling, S("IS_ID"));
        for (int i = 0; i < FVrijParams.size(); ++i) {
            FVrijParams.at(i)->ParamByName(S("P_TYPE"))->SetValue(S("IMVP%1").arg(i + 1));
            FVrijParams.at(i)->SetMasterdataSource(FInstelling, S("IS_ID"));
        }
        if (FInstelling->DataSet()->Active()) {
            for (TQumoClientDataSet* ds : std::as_const(FVrijParams))
                ds->Open();
        }
    }
    FVerificatieStatussen->ParamByName(S("P_TYPE"))->SetValue(S("VWVS"));
    if (!FVerificatieStatussen->Active())
        FVerificatieStatussen->Open();
    if (FKlas)
        FBevoegde->SetMasterdataSource(FKlas, S("VWK_ID"));
    OpenLesgevers();
    TQumoDBForm::DoSetMasterBrowser(master);
    if (FInstelling && FInstelling->DataSet()->Active())
        Guarded([this] { FLabels->Open(); })();
}

void TVWOIngModuleVariantForm::OpenLesgevers()
{
    // The teachers in service from 15 weeks before the class to its end.
    QDate begin = KlasVeld("VWK_VAN").toDate();
    QDate eind = KlasVeld("VWK_TOT").toDate();
    if (!FKlas || !begin.isValid() || !eind.isValid()) {
        begin = Adminprefs::WerkDatum().date();
        eind = begin;
    }
    begin = begin.addDays(-15 * 7);
    const QVariant is = InstellingID();
    if (FLesgevers->Active() && FLesgevers->ParamByName(S("BeginDatum"))->Value().toDate() == begin
        && FLesgevers->ParamByName(S("EindDatum"))->Value().toDate() == eind
        && FLesgevers->ParamByName(S("IS_ID"))->Value() == is)
        return;
    FLesgevers->Close();
    FLesgevers->ParamByName(S("IS_ID"))->SetValue(is.isValid() ? is : QVariant(-1));
    FLesgevers->ParamByName(S("BeginDatum"))->SetValue(begin);
    FLesgevers->ParamByName(S("EindDatum"))->SetValue(eind);
    FLesgevers->Open();
}

void TVWOIngModuleVariantForm::IMVBeforeOpen()
{
    OpenLesgevers();
    // The module variant of each row shows through the authorised ones.
    if (FKlas && !FBevoegde->Active() && KlasID() > 0)
        FBevoegde->Open();
    FAflasGewijzigd = false;
    FAflasModus = -1;
}

void TVWOIngModuleVariantForm::IMVAfterOpen()
{
    TDataSet& ds = *FIMV;
    FLeeg = ds.IsEmpty();
    ds.SetDisplayLabels({{"IMV_AFKORTING", "Afkorting"},
                         {"IMV_OMSCHRIJVING", "Omschrijving"},
                         {"IMV_COMMERCIELENAAM", "Commerciële naam"},
                         {"IMV_VAN", "Davinci van"},
                         {"IMV_TOT", "Davinci tot"},
                         {"IMV_LESVAN", "Les van"},
                         {"IMV_LESTOT", "Les tot"},
                         {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                         {"IMV_AFGELASTOP", "Afgelast op"},
                         {"IMV_DAVINCIKLAAR", "Klaar voor Davinci"},
                         {"IMV_VWOMODULEVARIANT_FK", "Modulevariant"},
                         {"IMV_FINANCIERINGSBRON_FK", "Financieringsbron"},
                         {"IMV_LESPLAATS_FK", "Lesplaats"},
                         {"IMV_LESGEVER_FK", "Lesgever"},
                         {"IMV_LESGEVER", "Lesgever"},
                         {"IMV_MAXLEERLINGEN", "Max. cursisten"},
                         {"IMV_LESMOMENT", "Lesmoment"},
                         {"IMV_CURSUSNUMMER", "Davinci cursusnummer"},
                         {"VMV_CODE", "Code"},
                         {"VOM_CODE", "Module"},
                         {"VOM_OMSCHRIJVING", "Module omschrijving"},
                         {"VMV_LESTIJDENINSCHRIJVINGSGELD", "Lestijden"},
                         {"IMV_AANTALLEERLINGEN", "Aantal cursisten"}});
    static const QStringList shown{S("IMV_AFKORTING"), S("VMV_CODE"), S("VOM_OMSCHRIJVING"), S("IMV_LESVAN"),
                                   S("IMV_LESTOT"), S("IMV_LESMOMENT"), S("IMV_LESGEVER"),
                                   S("VMV_LESTIJDENINSCHRIJVINGSGELD"), S("IMV_CURSUSNUMMER")};
    for (int i = 0; i < ds.FieldCount(); ++i)
        ds.Fields(i)->SetVisible(shown.contains(ds.Fields(i)->FieldName().toUpper()));
    for (const char* name : {"IMV_VAN", "IMV_TOT", "IMV_LESVAN", "IMV_LESTOT", "IMV_REGISTRATIEMOMENT", "IMV_AFGELASTOP",
                             "IMV_LAATSTEINSCHRIJFDATUM", "IMV_VRIJDATUM1", "IMV_VRIJDATUM2", "IMV_VERIFICATIEDATUM"})
        ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    for (const char* name : {"IMV_VWOMODULEVARIANT_FK", "IMV_AFKORTING", "IMV_VAN", "IMV_TOT", "IMV_LESVAN",
                             "IMV_LESTOT", "IMV_REGISTRATIEMOMENT", "IMV_FINANCIERINGSBRON_FK", "IMV_LESPLAATS_FK"})
        ds.FieldByName(S(name))->SetRequired(true);
    for (const char* name : {"IMV_VAN", "IMV_TOT"})
        ds.FieldByName(S(name))->OnChange = [this](TField&) { SetRegistratieMoment(); };
    ds.FieldByName(S("IMV_DAVINCIKLAAR"))->OnChange = [this](TField&) { CheckDavinciKlaar(); };
    ds.FieldByName(S("IMV_AFGELASTOP"))->OnChange = [this](TField&) {
        if (!FBezig)
            FAflasGewijzigd = true;
    };
    ds.FieldByName(S("IMV_VWOMODULEVARIANT_FK"))->OnChange = [this](TField& field) { ModuleVariantChange(field); };
    IMVAfterScroll();
}

void TVWOIngModuleVariantForm::IMVCalcFields(TDataSet& dataSet)
{
    const int id = dataSet.FieldByName(S("IMV_ID"))->AsInteger();
    dataSet.FieldByName(S("IMV_CURSUSNUMMER"))->SetAsString(Sysutils::Format(S("%.10x"), {id}));
    QString lesgever;
    const QVariant ps = dataSet.FieldByName(S("IMV_LESGEVER_FK"))->Value();
    if (!ps.isNull() && FLesgevers->Active() && FLesgevers->Locate(S("PS_ID"), ps))
        lesgever = FLesgevers->FieldByName(S("PS_VOORNAAM"))->AsString() + S(" ")
                   + FLesgevers->FieldByName(S("PS_NAAM"))->AsString();
    dataSet.FieldByName(S("IMV_LESGEVER"))->SetAsString(lesgever);
    QString status;
    const QVariant vs = dataSet.FieldByName(S("IMV_VERIFICATIESTATUS_FK"))->Value();
    if (!vs.isNull() && FVerificatieStatussen->Active() && FVerificatieStatussen->Locate(S("P_ID"), vs))
        status = FVerificatieStatussen->FieldByName(S("P_CODE"))->AsString();
    dataSet.FieldByName(S("IMV_VERIFICATIESTATUS"))->SetAsString(status);
    dataSet.FieldByName(S("VERIFICATIESTATUS"))->SetAsString(S("Verificatiestatus: ") + status);
    TField* datum = dataSet.FieldByName(S("IMV_VERIFICATIEDATUM"));
    dataSet.FieldByName(S("VERIFICATIEDATUM"))
        ->SetAsString(S("Verificatiedatum: ") + (datum->IsNull() ? QString() : Datum(datum->AsDate())));
    dataSet.FieldByName(S("IMV_LESMOMENT"))->SetAsString(LesdagenAsString(dataSet.FieldByName(S("IMV_LESDAGEN"))->AsInteger()));
}

void TVWOIngModuleVariantForm::ModuleVariantChange(TField& field)
{
    if (field.IsNull() || !FBevoegde->Active() || !FBevoegde->Locate(S("VMV_ID"), field.Value()))
        return;
    const QString omschrijving = FBevoegde->FieldByName(S("VOM_OMSCHRIJVING"))->AsString().left(150);
    TDataSet* ds = field.DataSet();
    ds->FieldByName(S("IMV_OMSCHRIJVING"))->SetAsString(omschrijving);
    ds->FieldByName(S("IMV_COMMERCIELENAAM"))->SetAsString(omschrijving);
    // The new variant belongs to the organised training variant of the class
    // that offers the module variant.
    ds->FieldByName(S("IMV_INGOPLEIDINGSVARIANT_FK"))->SetValue(FBevoegde->FieldByName(S("CIO_ID"))->Value());
}

void TVWOIngModuleVariantForm::IMVAfterInsert()
{
    TDataSet& ds = *FIMV;
    const QVariant vestiging = KlasVeld("VWK_VESTIGINGSPLAATS_FK");
    if (!vestiging.isValid() || vestiging.isNull())
        Qumoutils::RaiseClientError(S("Kon de vestigingsplaats van de klas niet bepalen"));
    FModuleVariant->setEnabled(true);
    if (!FBevoegde->Active())
        FBevoegde->Open();
    {
        FBevoegde->SetFilter(S("(VP_ID=%1) AND (VMV_GEANNULEERD = '-') AND (VOM_GEANNULEERD = '-') AND "
                               "(MIO_GEANNULEERD = '-')")
                                 .arg(vestiging.toInt()));
        FBevoegde->SetFiltered(true);
    }
    if (FLeeg) {
        ds.FieldByName(S("IMV_FLAGS"))->SetAsInteger(cNieuweFlags);
        ds.FieldByName(S("IMV_LESDAGEN"))->SetAsInteger(0);
        for (const char* name : {"IMV_LESTIJDENAFSTANDSONDERWIJS", "IMV_LESTIJDENDELIBERATIE", "IMV_LESTIJDENWERKPLEKLEREN"})
            ds.FieldByName(S(name))->SetAsInteger(0);
        const QVariant van = KlasVeld("VWK_VAN");
        const QVariant tot = KlasVeld("VWK_TOT");
        const QVariant max = KlasVeld("VWK_MAXLEERLINGEN");
        if (van.isValid()) {
            ds.FieldByName(S("IMV_LESVAN"))->SetValue(van);
            ds.FieldByName(S("IMV_VAN"))->SetValue(van);
        }
        if (tot.isValid()) {
            ds.FieldByName(S("IMV_LESTOT"))->SetValue(tot);
            ds.FieldByName(S("IMV_TOT"))->SetValue(tot);
        }
        if (max.isValid())
            ds.FieldByName(S("IMV_MAXLEERLINGEN"))->SetValue(max);
        SetRegistratieMoment();
    } else {
        FLaatste->Close();
        FLaatste->ParamByName(S("VWK_ID"))->SetValue(KlasID());
        FLaatste->Open();
        if (!FLaatste->IsEmpty()) {
            const QScopedValueRollback<bool> bezig(FBezig, true);
            for (const char* name : {"IMV_LESDAGEN", "IMV_FINANCIERINGSBRON_FK", "IMV_LESVAN", "IMV_LESTOT", "IMV_VAN",
                                     "IMV_TOT", "IMV_REGISTRATIEMOMENT", "IMV_LESPLAATS_FK",
                                     "IMV_LESTIJDENAFSTANDSONDERWIJS", "IMV_LESTIJDENDELIBERATIE",
                                     "IMV_LESTIJDENWERKPLEKLEREN", "IMV_FLAGS"})
                ds.FieldByName(S(name))->SetValue(FLaatste->FieldByName(S(name))->Value());
            for (const char* name : {"IMV_MAXLEERLINGEN", "IMV_PLAATSENVOORDERDEN", "IMV_GECOMBINEERDONDERWIJSINFO",
                                     "IMV_LESGEVER_FK", "IMV_EXTRABEDRAG", "IMV_REDENEXTRABEDRAG", "IMV_URL",
                                     "IMV_VRIJVELD1", "IMV_VRIJVELD2", "IMV_VRIJVELD3", "IMV_VRIJVELD4",
                                     "IMV_VRIJVELD5", "IMV_VRIJPARAM1_FKP", "IMV_VRIJPARAM2_FKP", "IMV_VRIJPARAM3_FKP",
                                     "IMV_VRIJPARAM4_FKP", "IMV_VRIJDATUM1", "IMV_VRIJDATUM2"}) {
                TField* bron = FLaatste->FieldByName(S(name));
                if (!bron->IsNull())
                    ds.FieldByName(S(name))->SetValue(bron->Value());
            }
        }
        FLaatste->Close();
    }
    ZetRegistratiemomentReadOnly();
    ZetControles();
    UpdateActies();
}

void TVWOIngModuleVariantForm::SetRegistratieMoment()
{
    if (FBezig || !Inserting())
        return;
    TField* van = FIMV->FieldByName(S("IMV_VAN"));
    TField* tot = FIMV->FieldByName(S("IMV_TOT"));
    if (van->IsNull() || tot->IsNull())
        return;
    FIMV->FieldByName(S("IMV_REGISTRATIEMOMENT"))->SetAsDate(Registratiemoment(van->AsDate(), tot->AsDate()));
}

void TVWOIngModuleVariantForm::CheckDavinciKlaar()
{
    if (FIMV->FieldByName(S("IMV_DAVINCIKLAAR"))->AsString() != S("+"))
        return;
    TField* moment = FIMV->FieldByName(S("IMV_REGISTRATIEMOMENT"));
    if (!moment->IsNull() && moment->AsDate() <= cDavinciStart)
        Qumoutils::RaiseClientError(Sysutils::Format(S("Davinci geldt pas voor cursussen waarvan de registratiedatum "
                                                       "valt na %s"),
                                                     {KorteDatum(cDavinciStart)}));
}

void TVWOIngModuleVariantForm::ZetRegistratiemomentReadOnly()
{
    bool readOnly = false;
    if (FIMV->Active() && !FIMV->IsEmpty() && !Inserting()) {
        TField* moment = FIMV->FieldByName(S("IMV_REGISTRATIEMOMENT"));
        const QDate server = ServerDatum();
        const bool verstreken = moment->IsNull() || !server.isValid() || moment->AsDate() < server;
        readOnly = verstreken && FIMV->FieldByName(S("IMV_DAVINCIKLAAR"))->AsString() == S("+");
    }
    FRegistratiemoment->setReadOnly(readOnly);
}

void TVWOIngModuleVariantForm::ZetControles()
{
    if (!FIMV->Active())
        return;
    const bool klaar = !FIMV->IsEmpty() && FIMV->FieldByName(S("IMV_DAVINCIKLAAR"))->AsString() == S("+");
    FDavinciKlaar->setEnabled(!klaar && (KlasFlags() & (1 << cKlasNooitMelden)) == 0);
    const bool toegewezen = (FIMV->FieldByName(S("IMV_FLAGS"))->AsInteger() & (1 << cToegewezen)) != 0;
    FToegewezen->setEnabled(!(toegewezen && FIMV->FieldByName(S("IMV_AANTALLEERLINGEN"))->AsInteger() != 0));
}

void TVWOIngModuleVariantForm::IMVAfterScroll()
{
    ZetRegistratiemomentReadOnly();
    ZetControles();
    const QString code = FIMV->Active() && !FIMV->IsEmpty() ? FIMV->FieldByName(S("IMV_VERIFICATIESTATUS"))->AsString()
                                                            : QString();
    const bool zichtbaar = !code.isEmpty() && code != S("?");
    FVerificatieStatus->setVisible(zichtbaar);
    FVerificatieDatum->setVisible(zichtbaar);
    if (zichtbaar) {
        FVerificatieStatus->setText(FIMV->FieldByName(S("VERIFICATIESTATUS"))->AsString());
        FVerificatieDatum->setText(FIMV->FieldByName(S("VERIFICATIEDATUM"))->AsString());
    }
    if (FDoc3B->Active() && FPages->currentWidget() == FDoc3BPage) {
        FDoc3B->Close();
        FDoc3B->Open();
    }
    UpdateActies();
}

void TVWOIngModuleVariantForm::IMVBeforePost(TDataSet& dataSet)
{
    // 1. Davinci readiness.
    CheckDavinciKlaar();
    // 2. and 3. The periods.
    if (dataSet.FieldByName(S("IMV_LESVAN"))->AsDate() > dataSet.FieldByName(S("IMV_LESTOT"))->AsDate())
        Qumoutils::RaiseClientError(S("De \"les van\" datum moet voor de \"les tot\" datum liggen."));
    if (dataSet.FieldByName(S("IMV_VAN"))->AsDate() > dataSet.FieldByName(S("IMV_TOT"))->AsDate())
        Qumoutils::RaiseClientError(S("De \"Davinci van\" datum moet voor de \"Davinci tot\" datum liggen."));
    // 4. A new cancellation date is confirmed here; its job runs once the
    // variant is saved.
    if (FAflasGewijzigd) {
        CheckAflasDatum();
        FAflasGewijzigd = false;
    }
    // 5. The careers of a variant reported as assigned.
    if (FToegewezen->isEnabled() && (dataSet.FieldByName(S("IMV_FLAGS"))->AsInteger() & (1 << cToegewezen)) != 0
        && dataSet.FieldByName(S("IMV_AANTALLEERLINGEN"))->AsInteger() > 0)
        Qumodlg::ShowMessage(S("Er zijn reeds loopbanen voor deze ingerichte modulevariant.\r\nDeze zullen automatisch "
                               "geannuleerd en opnieuw aangemaakt worden met status 'TOEGEWEZEN'."));
}

void TVWOIngModuleVariantForm::CheckAflasDatum()
{
    TField* datum = FIMV->FieldByName(S("IMV_AFGELASTOP"));
    FAflasModus = -1;
    if (datum->IsNull())
        return;
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const bool tallix = session && session->AdminDBParams().DoExportTallix();
    QString tekst;
    int modus = 0;
    if (datum->AsDate() >= FIMV->FieldByName(S("IMV_VAN"))->AsDate() || tallix) {
        tekst = S("Volgende acties zullen automatisch worden uitgevoerd:\r\n-Voor alle loopbanen:\r\n   -wordt de "
                  "einddatum aangepast\r\n   -wordt de status plaatsing op uitgeschreven geplaatst\r\n   -wordt de "
                  "financierbaarheid op neen gezet.");
        modus = 1;
    } else {
        tekst = S("De aflasdatum valt voor de startdatum van de cursus.\r\nHierdoor zullen alle loopbanen en "
                  "participaties die gekoppeld zijn aan deze cursus verwijderd worden.");
    }
    tekst += S("\r\nIndien er in de klas enkel afgelaste modulevarianten zitten krijgt de klas een afgelast "
               "kenmerk.\r\nHet vinkje 'inschrijven mag' wordt dan uitgevinkt.\r\nBent u zeker?");
    const TModalResult antwoord = Qumodlg::QuestionDlg(Qumodlg::TypeCaption(mtWarning), tekst, mtWarning,
                                                       {{mrYes, S("Ja")}, {mrNo, S("Neen")}});
    if (antwoord == mrYes) {
        FAflasModus = modus;
    } else {
        const QScopedValueRollback<bool> bezig(FBezig, true);
        datum->Clear();
    }
}

void TVWOIngModuleVariantForm::IMVAfterPost()
{
    FModuleVariant->setEnabled(false);
    if (FBevoegde->Active())
        FBevoegde->SetFiltered(false);
    FAflasGewijzigd = false;
    const int modus = std::exchange(FAflasModus, -1);
    if (modus >= 0) {
        // The variant and its cancellation date are saved: now its careers
        // are ended or deleted. A refusal takes the date away again.
        TField* datum = FIMV->FieldByName(S("IMV_AFGELASTOP"));
        try {
            ExecuteJob(cJobAflassing, 0,
                       CreateJobData({IMVID(), Sysutils::QDateToDateTime(datum->AsDate()), modus}));
        } catch (...) {
            const QScopedValueRollback<bool> bezig(FBezig, true);
            FIMV->Edit();
            FIMV->FieldByName(S("IMV_AFGELASTOP"))->Clear();
            FIMV->Post();
            throw;
        }
        FKlasMarkeren = true;
        MarkeerKlas();
    }
    ZetRegistratiemomentReadOnly();
    ZetControles();
    UpdateActies();
}

void TVWOIngModuleVariantForm::MarkeerKlas()
{
    // The class screen shows the mark the server job has set: the class row
    // takes it locally, without its screen's checks and without a post to
    // the server.
    const bool markeren = std::exchange(FKlasMarkeren, false);
    if (!markeren || !FKlas)
        return;
    auto* klassen = dynamic_cast<TQumoClientDataSet*>(FKlas->DataSet());
    if (!klassen || !klassen->Active() || klassen->IsEmpty() || Editing(*klassen))
        return;
    TField* flags = klassen->FindField(S("VWK_FLAGS"));
    if (!flags)
        return;
    const bool autoCommit = klassen->AutoCommit();
    auto onChange = std::exchange(flags->OnChange, nullptr);
    auto beforePost = std::exchange(klassen->BeforePost, nullptr);
    auto afterPost = std::exchange(klassen->AfterPost, nullptr);
    const auto terug = qScopeGuard([&] {
        if (Editing(*klassen))
            klassen->Cancel();
        klassen->SetAutoCommit(autoCommit);
        flags->OnChange = std::move(onChange);
        klassen->BeforePost = std::move(beforePost);
        klassen->AfterPost = std::move(afterPost);
    });
    klassen->SetAutoCommit(false);
    klassen->Edit();
    flags->SetAsInteger(flags->AsInteger() | cKlasHeeftAfgelasteIMV);
    klassen->Post();
    klassen->MergeChangeLog();
}

void TVWOIngModuleVariantForm::IMVAfterCancel()
{
    FModuleVariant->setEnabled(false);
    if (FBevoegde->Active())
        FBevoegde->SetFiltered(false);
    FAflasGewijzigd = false;
    FAflasModus = -1;
    ZetRegistratiemomentReadOnly();
    ZetControles();
    UpdateActies();
}

void TVWOIngModuleVariantForm::UpdateActies()
{
    if (!FLessenUitRecept)
        return;
    const bool browsing = Browsing() && !Leeg();
    FLessenUitRecept->setEnabled(browsing && FIMV->FieldByName(S("IMV_AFGELASTOP"))->IsNull());
    for (QAction* action : {FLestijdenNagaan, FLesdagenNagaan, FDoc3BUitLessen, FAfstandsmomenten,
                            FBerekenRegistratiemoment, FLesgeverAlle, FLesgeverToekomstig})
        action->setEnabled(browsing);
    const bool davinci = browsing && HeeftDavinciID();
    const bool schrijven = (RightsMask() & cSchrijfRechten) != 0;
    FDavinci->setEnabled(davinci && schrijven);
    FDavinciCursisten->setEnabled(davinci && schrijven);
    FRaadpleeg->setEnabled(davinci && schrijven);
    FAnnuleer->setEnabled(davinci && (RightsMask() & TQumoDBForm::RightDelete) != 0);
}

void TVWOIngModuleVariantForm::PaginaGewijzigd(int index)
{
    if (FPages->widget(index) == FDoc3BPage) {
        if (!FDoc3B->Active() && FIMV->Active())
            FDoc3B->Open();
    } else if (FDoc3B->Active()) {
        if (Editing(*FDoc3B))
            FDoc3B->Post();
        FDoc3B->Close();
    }
}

void TVWOIngModuleVariantForm::LabelsVrijeVelden()
{
    Vrijevelden::ZetLabels(*FLabels, FVrijeLabels);
}

// --- the actions

void TVWOIngModuleVariantForm::LessenUitRecept()
{
    const auto zonderFilter = qScopeGuard([this] {
        FLokalen->SetFiltered(false);
        FLesplaatsen->SetFiltered(false);
    });
    if (!FLokalen->Active())
        FLokalen->Open();
    if (!FLesplaatsen->Active())
        FLesplaatsen->Open();
    const QVariant vestiging = KlasVeld("VWK_VESTIGINGSPLAATS_FK");
    const QVariant davinciVestiging = KlasVeld("VP_VWOVESTIGINGSPLAATS_FK");
    if (Adminprefs::VWOToonAlleLesplaatsen()) {
        const QString filter = S("VP_VWOVESTIGINGSPLAATS_FK = %1").arg(davinciVestiging.toInt());
        FLokalen->SetFilter(filter);
        FLesplaatsen->SetFilter(filter);
    } else {
        FLokalen->SetFilter(S("LK_VESTIGINGSPLAATS_FK = %1").arg(vestiging.toInt()));
        FLesplaatsen->SetFilter(S("VP_ID = %1").arg(vestiging.toInt()));
    }
    FLokalen->SetFiltered(true);
    FLesplaatsen->SetFiltered(true);
    TVWOLesUitReceptDialoog dialog(this);
    dialog.SetBronScherm(this);
    dialog.SetLokalen(FLokalen);
    dialog.SetLesGevers(FLesgevers);
    dialog.SetLesplaatsen(FLesplaatsen);
    dialog.SetKlasID(FIMV->FieldByName(S("IMV_VWOKLAS_FK"))->AsInteger());
    dialog.SetModuleVarianten(QString::number(IMVID()));
    dialog.SetDatum(1, FIMV->FieldByName(S("IMV_LESVAN"))->AsDate());
    dialog.SetDatum(2, FIMV->FieldByName(S("IMV_LESTOT"))->AsDate());
    const int lokaal = KlasVeld("VWK_STANDAARDLOKAAL_FK").toInt();
    TField* lesgever = FIMV->FieldByName(S("IMV_LESGEVER_FK"));
    TField* lesplaats = FIMV->FieldByName(S("IMV_LESPLAATS_FK"));
    dialog.SetStandaard(lesgever->IsNull() ? -1 : lesgever->AsInteger(), lokaal > 0 ? lokaal : -1,
                        lesplaats->IsNull() ? -1 : lesplaats->AsInteger());
    if (dialog.exec() == QDialog::Accepted)
        Heropen();
}

void TVWOIngModuleVariantForm::LestijdenNagaan()
{
    Vwochecks::CheckVWOLesTijden(*FGeplandeLestijden, IMVID());
}

void TVWOIngModuleVariantForm::LesdagenNagaan()
{
    ExecuteJob(cJobLesdagen, 0, CreateJobData({0, IMVID()}));
    Heropen();
}

void TVWOIngModuleVariantForm::Doc3BUitLesmomenten()
{
    ExecuteJob(cJobDoc3B, -1, CreateJobData({IMVID()}));
    if (FDoc3B->Active()) {
        FDoc3B->Close();
        FDoc3B->Open();
    }
}

void TVWOIngModuleVariantForm::AfstandsmomentenBerekenen()
{
    ExecuteJob(cJobAfstandsLestijden, -1, CreateJobData({IMVID()}));
    Heropen();
}

void TVWOIngModuleVariantForm::BerekenRegistratiemoment()
{
    TField* moment = FIMV->FieldByName(S("IMV_REGISTRATIEMOMENT"));
    const QDate server = ServerDatum();
    if (!moment->IsNull() && server.isValid() && moment->AsDate() < server
        && FIMV->FieldByName(S("IMV_DAVINCIKLAAR"))->AsString() == S("+"))
        Qumoutils::RaiseClientError(S("Registratiemoment is reeds verstreken en mag dus niet meer aangepast worden"));
    ExecuteJob(cJobVerwerkenLesmomenten, -1,
               CreateJobData({IMVID(), 1, cOptieRegistratiemoment,
                              Sysutils::QDateToDateTime(Adminprefs::WerkDatum().date())}));
    Heropen();
}

void TVWOIngModuleVariantForm::CopyLesgever(bool toekomstig)
{
    const qint64 lesgever = FLesgever->GetLookupID();
    if (lesgever < 1)
        Qumoutils::RaiseClientError(S("Er is geen lesgever ingevuld voor deze modulevariant."));
    TQumoClientDataSet& lessen = *FLessen;
    const auto sluiten = qScopeGuard([&lessen] {
        lessen.SetFiltered(false);
        lessen.Close();
    });
    lessen.Close();
    lessen.ParamByName(S("IMV_ID"))->SetValue(IMVID());
    lessen.Open();
    if (toekomstig) {
        lessen.SetFilter(S("VWL_DATUM >= '%1'").arg(Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"))));
        lessen.SetFiltered(true);
    }
    // The changes go to the server in one apply, also when the walk stops.
    try {
        for (lessen.First(); !lessen.Eof(); lessen.Next()) {
            lessen.Edit();
            lessen.FieldByName(S("VWL_LESGEVER_FK"))->SetValue(lesgever);
            lessen.Post();
        }
    } catch (...) {
        if (Editing(lessen))
            lessen.Cancel();
        lessen.ApplyUpdates(0);
        throw;
    }
    lessen.ApplyUpdates(0);
}

void TVWOIngModuleVariantForm::DavinciCommunicatie()
{
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Davinci communicatie voor ing. modulevariant %s %s"),
                      {FIMV->FieldByName(S("IMV_AFKORTING"))->AsString(),
                       FIMV->FieldByName(S("IMV_OMSCHRIJVING"))->AsString()});
    dialog->InitData(DMQumo(), S(cDavinciProvider), S("IMV_ID=%1").arg(IMVID()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

void TVWOIngModuleVariantForm::DavinciCursisten()
{
    const QVariant school = SchoolID();
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Davinci cursisten communicatie voor ing. modulevariant %s %s"),
                      {FIMV->FieldByName(S("IMV_AFKORTING"))->AsString(),
                       FIMV->FieldByName(S("IMV_OMSCHRIJVING"))->AsString()});
    dialog->InitData(DMQumo(), S(cDavinciCursistenProvider),
                     S("IMV_ID=%1,SC_ID=%2").arg(IMVID()).arg(school.isValid() ? school.toString() : S("-1")));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

void TVWOIngModuleVariantForm::AnnuleerIMV()
{
    if (!HeeftDavinciID())
        return;
    const QVariant school = SchoolID();
    const QVariant instelling = InstellingID();
    TVWOAnnuleerIMVForm dialog;
    dialog.SetRightsMask(RightsMask());
    dialog.Init(IMVID(), school.isValid() ? school.toInt() : -1, instelling.isValid() ? instelling.toInt() : -1,
                FIMV->FieldByName(S("IMV_AFKORTING"))->AsString(), FIMV->FieldByName(S("VMV_CODE"))->AsString(),
                FIMV->FieldByName(S("IMV_OMSCHRIJVING"))->AsString(), DMQumo());
    Qumodlg::CenterOnScreen(dialog);
    dialog.ShowModal();
    Heropen();
}

void TVWOIngModuleVariantForm::RaadpleegIMV()
{
    const auto sluiten = qScopeGuard([this] {
        FContactpersoon->Close();
        FDiscimusCP->Close();
    });
    const QVariant is = InstellingID();
    FContactpersoon->Close();
    FContactpersoon->ParamByName(S("P_TYPE"))->SetValue(S("TPCP"));
    FContactpersoon->ParamByName(S("IS_ID"))->SetValue(is.isValid() ? is : QVariant(-1));
    FContactpersoon->Open();
    FContactpersoon->SetFilter(S("(P_CODE='CDISC')"));
    FContactpersoon->SetFiltered(true);
    if (FContactpersoon->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen discimus contactpersoon gevonden"));
    FDiscimusCP->Close();
    FDiscimusCP->ParamByName(S("IS_ID"))->SetValue(is.isValid() ? is : QVariant(-1));
    FDiscimusCP->ParamByName(S("IC_TYPE_FKP"))->SetValue(FContactpersoon->FieldByName(S("P_ID"))->Value());
    FDiscimusCP->Open();
    if (FDiscimusCP->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen personeelslid gevonden voor discimus contactpersoon"));
    FDiscimusCP->First();

    if (!FWebservicecall->Active()) {
        FWebservicecall->ParamByName(S("WC_ID"))->SetValue(-1);
        FWebservicecall->Open();
    }
    auto* session = DMQumo();
    FWebservicecall->Append();
    try {
        TDataSet& wc = *FWebservicecall;
        wc.FieldByName(S("WC_CALLFOUTCODE"))->SetAsString(S("X"));
        wc.FieldByName(S("WC_CALLSTATUS"))->SetAsString(S("X"));
        wc.FieldByName(S("WC_CALLTYPE"))->SetAsInteger(cCallRaadpleegIMV);
        wc.FieldByName(S("WC_DISCIMUSID_FK"))->SetAsLargeInt(FIMV->FieldByName(S("IMV_DAVINCIID"))->AsLargeInt());
        wc.FieldByName(S("WC_PERSONEEL_FK"))->SetValue(FDiscimusCP->FieldByName(S("IC_PERSONEEL_FK"))->Value());
        wc.FieldByName(S("WC_SCHOOL_FK"))->SetValue(SchoolID());
        wc.FieldByName(S("WC_AANMAAKDOOR"))->SetAsInteger(session ? session->GetUserID() : 0);
        wc.FieldByName(S("WC_AANMAAKOP"))->SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        wc.FieldByName(S("WC_FLAGS"))->SetAsInteger(0);
        FWebservicecall->Post();
    } catch (...) {
        if (FWebservicecall->State() == dsInsert)
            FWebservicecall->Cancel();
        throw;
    }
    Qumodlg::ShowMessage(S("De raadpleging werd met succes in de wachtrij geplaatst."));
}

// --- printing

void TVWOIngModuleVariantForm::DoOnGetPrintParams(QStringList& params)
{
    const QVariant klas = FIMV->Active() && !FIMV->IsEmpty() ? FIMV->FieldByName(S("IMV_VWOKLAS_FK"))->Value()
                                                             : QVariant(KlasID());
    params << S("VWK_ID=") + klas.toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}
