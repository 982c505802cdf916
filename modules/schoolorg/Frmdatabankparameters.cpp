#include "Frmdatabankparameters.h"

#include "Schermdelen.h"
#include "Dmqumoadmin.h"
#include "Modaleknoppen.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaTypes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

constexpr int cJobAgendaNazicht = 486;
constexpr int cAgendaNazichtNamen = 8;
constexpr int cInfoPersonaLogStart = 1005;
constexpr int cInfoPersonaLogStatus = 1006;
constexpr int cBitAgenda = 3;
// Follows the calendar bit on every save.
constexpr int cBitAgendaVolgt = 4;
constexpr auto cSyncFlag = "DBP_SYNCFLAG";
constexpr auto cAgendaConfig = "DBP_AGENDACONFIG";
constexpr auto cPersonaOmgeving = "DBP_PERSONAOMGEVING";

struct TNaamKeuze
{
    const char* Label;
    std::initializer_list<const char*> Items;
};

const TNaamKeuze cNaamKeuzes[AgendaNaamCount] = {
    {"Naam klas agenda samenstellen uit",
     {"Instelling code + Klas Code", "Instelling code + Klas Omschrijving",
      "Instelling code + Klas Code + Klas Omschrijving", "Klas Code", "Klas Omschrijving",
      "Klas Code + Klas Omschrijving"}},
    {"Naam klasgroep agenda samenstellen uit",
     {"Instelling code + Klas Code + Klasgroep code", "Instelling code + Klas Code + Klasgroep omschrijving",
      "Instelling code + Klas Code + Klasgroep Code + Klasgroep Omschrijving", "Klas Code + Klasgroep code",
      "Klas Code + Klasgroep omschrijving", "Klas Code + Klasgroep Code + Klasgroep Omschrijving"}},
    {"Naam leseenheid agenda samenstellen uit",
     {"Instelling code + Klas Code + Leseenheid code", "Instelling code + Klas Code + Leseenheid omschrijving",
      "Instelling code + Klas Code + Leseenheid Code + Leseenheid Omschrijving", "Klas Code + Leseenheid code",
      "Klas Code + Leseenheid omschrijving", "Klas Code + Leseenheid Code + Leseenheid Omschrijving"}},
    {"Naam lokaal agenda samenstellen uit",
     {"Instelling code + Lokaal Code", "Instelling code + Lokaal Omschrijving",
      "Instelling code + Lokaal Code + Lokaal Omschrijving", "Lokaal Code", "Lokaal Omschrijving",
      "Lokaal Code + Lokaal Omschrijving"}},
    {"Naam afwezigkalender agenda samenstellen uit",
     {"Instelling code + Afwezigkalender code ", "Instelling code + Afwezigkalender omschrijving",
      "Instelling code + Afwezigkalender code + omschrijving"}},
};

const char* const cKleurLabels[TDatabankParametersForm::KleurCount] = {
    "Kleur lesuren agendas",        "Kleur afwezigkalender agendas",  "Kleur lesverdeling agendas",
    "Kleur vrije agendas",          "Kleur klas agendas",             "Kleur klasgroep agendas",
    "Kleur leseenheid agendas",     "Kleur leerkracht lesagendas",    "Kleur leerkracht privé agendas",
    "Kleur leerling privé agendas", "Kleur les agendas",              "Kleur lokaal agendas",
    "Kleur materiaal agendas"};

// The value of "name" in lines "name=value"; empty when absent.
QString InfoValue(const QStringList& lines, const QString& name)
{
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (at > 0 && line.left(at).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(at + 1).trimmed();
    }
    return QString();
}

QString DatabaseRegName()
{
    TDMQumo* dm = DMQumo();
    return dm ? dm->DatabaseName() : QString();
}

} // namespace

// --- TAgendaKleurKnop

TAgendaKleurKnop::TAgendaKleurKnop(QWidget* parent) : QPushButton(parent)
{
    setMinimumWidth(80);
    connect(this, &QPushButton::clicked, this, [this] { TQumoForm::RunUserAction([this] { Kies(); }); });
}

void TAgendaKleurKnop::SetKleur(const QColor& kleur, bool notify)
{
    FKleur = kleur;
    setStyleSheet(S("background-color: %1;").arg(kleur.name()));
    setText(kleur.name().toUpper());
    if (notify && OnChange)
        OnChange();
}

void TAgendaKleurKnop::Kies()
{
    const QColor gekozen = QColorDialog::getColor(FKleur, this);
    if (gekozen.isValid() && gekozen != FKleur)
        SetKleur(gekozen, true);
}

// --- TDatabankParametersForm

const std::array<TAgendaType, TDatabankParametersForm::KleurCount>& TDatabankParametersForm::KleurTypes()
{
    static const std::array<TAgendaType, KleurCount> types{
        TAgendaType::atUurschema,      TAgendaType::atVakantie,       TAgendaType::atLessenrooster,
        TAgendaType::atVrijekalender,  TAgendaType::atKlas,           TAgendaType::atKlasgroep,
        TAgendaType::atLeseenheid,     TAgendaType::atLeerkracht,     TAgendaType::atLeerkrachtPrive,
        TAgendaType::atLeerlingprive,  TAgendaType::atLeerlingLes,    TAgendaType::atLokaal,
        TAgendaType::atResource};
    return types;
}

TDatabankParametersForm::TDatabankParametersForm(QWidget* parent)
    : TFRDBParametersForm(parent), FAgendaSettings(std::make_unique<TAgendaSettings>())
{
    TQumoClientDataSet* cds = CDSDBParams();
    cds->AfterOpen = [this](TDataSet&) { CDSDBParamsAfterOpen(); };
    cds->AfterCancel = [this](TDataSet&) {
        ShowAgendaTab();
        ShowPersonaOmschrijving();
        LoadAgendaSettings();
    };
    cds->BeforePost = [](TDataSet& dataSet) {
        TField* flag = dataSet.FieldByName(S(cSyncFlag));
        const int value = flag->AsInteger();
        flag->SetAsInteger(Qumoflags::BitSet(value, cBitAgenda) ? Qumoflags::SetBit(value, cBitAgendaVolgt)
                                                                : Qumoflags::ClearBit(value, cBitAgendaVolgt));
    };
    TDataSource* ds = DSDBParams();

    // --- synchronisations
    auto* sync = Named<QWidget>(S("TSSynchronisaties"), PCParams());
    auto* syncLayout = new QVBoxLayout(sync);
    const struct
    {
        int Bit;
        const char* Caption;
        const char* Name;
    } syncBits[] = {{0, "Diddit", "CBDiddit"},   {1, "Smartschool", "CBSmartschool"}, {2, "Office 365", "CBOffice365"},
                    {3, "Agenda", "CBAgenda"},   {6, "Bingel", "CBBingel"},           {7, "LLinkID", "CBLLinkID"}};
    for (const auto& bit : syncBits) {
        auto* box = Named<TQumoDBCheckFlags>(S(bit.Name), sync);
        box->setText(S(bit.Caption));
        box->Bind(ds, S(cSyncFlag), bit.Bit);
        syncLayout->addWidget(box);
        // Smartschool is not synchronised from here.
        if (bit.Bit == 1)
            box->setVisible(false);
    }
    auto* mijnLL = Named<TQumoDBComboBox>(S("CBVakantieSyncMijnLL"), sync);
    mijnLL->SetItems({S("30/06/xxxx"), S("01/09/xxxx"), S("Automatisch schakelen op 01/08/xxxx")});
    mijnLL->SetStoreIndex(true);
    mijnLL->Bind(ds, S("DBP_VAKANTIESYNCDATEMIJNLL"));
    syncLayout->addWidget(new QLabel(S("Timing van synchronisatie 'Mijn Leerlingen' tijdens grote vakantie:"), sync));
    syncLayout->addWidget(mijnLL);
    syncLayout->addStretch();
    PCParams()->addTab(sync, S("Synchronisaties"));

    // --- options
    auto* opties = Named<QWidget>(S("TSOpties"), PCParams());
    auto* optiesLayout = new QVBoxLayout(opties);
    const struct
    {
        int Bit;
        const char* Caption;
        const char* Hint;
        const char* Name;
    } optieBits[] = {
        {0, "RingRing optie tonen in berichtprofielen",
         "Optie dat bepaalt of Ringring gekozen kan worden bij het aanmaken van sms profielen", "CBRingRing"},
        {1, "Leegmaken login informatie op steekkaart personeel enkel door beheerders",
         "Leegmaken login informatie kan enkel door beheerders", "CBLoginLeegmaken"},
        {4, "WebZerozu calls versturen naar productie-URL", "", "CBWebZerozuProductie"},
        {5, "Dimona calls versturen naar productie-URL", "", "CBDimonaProductie"},
        {6, "Magda calls verstruren naar productie-URL", "", "CBMagdaProductie"}};
    for (const auto& bit : optieBits) {
        auto* box = Named<TQumoDBCheckFlags>(S(bit.Name), opties);
        box->setText(S(bit.Caption));
        box->setToolTip(S(bit.Hint));
        box->Bind(ds, S("DBP_OPTIONS"), bit.Bit);
        optiesLayout->addWidget(box);
        if (bit.Bit == 0)
            FCBRingRing = box;
    }

    // The staff platform's environment and its log on the server.
    auto* persona = new QHBoxLayout();
    persona->addWidget(new QLabel(S("Persona omgeving"), opties));
    FCBPersonaOmgeving = Named<TQumoDBComboBox>(S("CBPersonaOmgeving"), opties);
    QStringList codes;
    QStringList waarden;
    for (const auto& env : PersonaTypes::cPersonaEnvironments) {
        codes << env.Code.toString();
        waarden << QString::number(int(env.Environment));
    }
    FCBPersonaOmgeving->SetItems(codes, waarden);
    FCBPersonaOmgeving->Bind(ds, S(cPersonaOmgeving));
    persona->addWidget(FCBPersonaOmgeving);
    FLPersonaOmschrijving = Named<QLabel>(S("LPersonaOmschrijving"), opties);
    persona->addWidget(FLPersonaOmschrijving, 1);
    optiesLayout->addLayout(persona);
    auto* log = new QHBoxLayout();
    auto* start = Schermdelen::Knop(opties, S("Persona log starten voor "), "BPersonaLog",
                                    [this] { BPersonaLogClick(); });
    FSEMinuten = Named<QSpinBox>(S("SEPersonaLogMinuten"), opties);
    FSEMinuten->setRange(0, 60);
    FSEMinuten->setValue(10);
    FLPersonaLog = Named<QLabel>(S("LPersonaLog"), opties);
    log->addWidget(start);
    log->addWidget(FSEMinuten);
    log->addWidget(new QLabel(S("minuten"), opties));
    log->addWidget(FLPersonaLog, 1);
    optiesLayout->addLayout(log);
    optiesLayout->addStretch();
    PCParams()->addTab(opties, S("Opties"));

    // --- the calendar scheme
    FTSAgenda = Named<QWidget>(S("TSAgenda"), PCParams());
    auto* agendaLayout = new QGridLayout(FTSAgenda);
    for (int i = 0; i < AgendaNaamCount; ++i) {
        auto* combo = Named<QComboBox>(S("CBNaam%1").arg(i + 1), FTSAgenda);
        for (const char* item : cNaamKeuzes[i].Items)
            combo->addItem(S(item));
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this] { RunUserAction([this] { AgendaControlChanged(); }); });
        agendaLayout->addWidget(new QLabel(S(cNaamKeuzes[i].Label), FTSAgenda), i, 0);
        agendaLayout->addWidget(combo, i, 1);
        FNaamCombos[i] = combo;
    }
    for (int i = 0; i < KleurCount; ++i) {
        auto* knop = Named<TAgendaKleurKnop>(S("CBKleur%1").arg(i + 1), FTSAgenda);
        knop->OnChange = [this] { RunUserAction([this] { AgendaControlChanged(); }); };
        const int row = AgendaNaamCount + i / 2;
        const int column = (i % 2) * 2;
        agendaLayout->addWidget(new QLabel(S(cKleurLabels[i]), FTSAgenda), row, column);
        agendaLayout->addWidget(knop, row, column + 1);
        FKleurKnoppen[i] = knop;
    }
    FMAgendaConfig = Named<TQumoDBMemo>(S("MAgendaConfig"), FTSAgenda);
    FMAgendaConfig->Bind(ds, S(cAgendaConfig));
    agendaLayout->addWidget(FMAgendaConfig, AgendaNaamCount + (KleurCount + 1) / 2, 0, 1, 4);
    PCParams()->addTab(FTSAgenda, S("Agenda"));
}

TDatabankParametersForm::~TDatabankParametersForm() = default;

QString TDatabankParametersForm::RestartWebMessage()
{
    return S("Werk je met Velmora websites dan moet de webserver herstart worden voor deze wijzigingen effect "
             "hebben.");
}

void TDatabankParametersForm::showEvent(QShowEvent* event)
{
    TFRDBParametersForm::showEvent(event);
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FCBRingRing->setVisible(session != nullptr &&
                            session->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal);
    // The raw settings text is for the first administrator only.
    FMAgendaConfig->setMaximumHeight(GetUID() == 0 ? QWIDGETSIZE_MAX : 0);
    RunUserAction([this] { RefreshPersonaLog(); });
}

void TDatabankParametersForm::CDSDBParamsAfterOpen()
{
    TDataSet* ds = CDSDBParams();
    ds->FieldByName(S(cSyncFlag))->SetDisplayLabel(S("Syncflag"));
    ds->FieldByName(S("DBP_OPTIONS"))->SetDisplayLabel(S("Opties"));
    ds->FieldByName(S(cPersonaOmgeving))->SetDisplayLabel(S("Persona omgeving"));
    ds->FieldByName(S(cSyncFlag))->OnChange = [this](TField&) { ShowAgendaTab(); };
    ds->FieldByName(S(cPersonaOmgeving))->OnChange = [this](TField&) { ShowPersonaOmschrijving(); };
    ShowAgendaTab();
    LoadAgendaSettings();
    ShowPersonaOmschrijving();
}

void TDatabankParametersForm::ShowAgendaTab()
{
    const TDataSet* ds = CDSDBParams();
    const bool agenda = ds->Active() && !ds->IsEmpty() &&
                        Qumoflags::BitSet(ds->FieldByName(S(cSyncFlag))->AsInteger(), cBitAgenda);
    PCParams()->setTabVisible(PCParams()->indexOf(FTSAgenda), agenda);
}

void TDatabankParametersForm::ShowPersonaOmschrijving()
{
    const TDataSet* ds = CDSDBParams();
    const int omgeving = ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S(cPersonaOmgeving))->AsInteger() : 0;
    QString tekst;
    for (const auto& env : PersonaTypes::cPersonaEnvironments)
        if (int(env.Environment) == omgeving)
            tekst = env.Omschrijving.toString();
    FLPersonaOmschrijving->setText(tekst);
}

void TDatabankParametersForm::LoadAgendaSettings()
{
    FLoading = true;
    try {
        const TDataSet* ds = CDSDBParams();
        const QString text =
            ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S(cAgendaConfig))->AsString() : QString();
        FAgendaSettings->LoadSettingsfromString(text);
        FOudeNamen = FAgendaSettings->SamenstellingNamen();
        for (int i = 0; i < AgendaNaamCount; ++i)
            FNaamCombos[i]->setCurrentIndex(FAgendaSettings->GetAgendaNaamDropDownindex(NaamTypes[i]));
        for (int i = 0; i < KleurCount; ++i)
            FKleurKnoppen[i]->SetKleur(FAgendaSettings->GetAgendaRGBColor(KleurTypes()[i]));
    } catch (...) {
        FLoading = false;
        throw;
    }
    FLoading = false;
}

void TDatabankParametersForm::AgendaControlChanged()
{
    if (FLoading)
        return;
    TQumoClientDataSet* ds = CDSDBParams();
    if (!ds->Active() || ds->IsEmpty())
        return;
    if (ds->State() != dsEdit && ds->State() != dsInsert)
        ds->Edit();
    for (int i = 0; i < AgendaNaamCount; ++i)
        FAgendaSettings->SetAgendaNaamFromIndex(NaamTypes[i], FNaamCombos[i]->currentIndex());
    for (int i = 0; i < KleurCount; ++i)
        FAgendaSettings->SetAgendaRGBColor(KleurTypes()[i], FKleurKnoppen[i]->Kleur());
    ds->FieldByName(S(cAgendaConfig))->SetAsString(FAgendaSettings->GetSettingsString());
    FMAgendaConfig->setFocus();
}

void TDatabankParametersForm::DoReloadParams()
{
    TFRDBParametersForm::DoReloadParams();
    bool changed = false;
    const TAgendaSettingsNaamArray perType = FAgendaSettings->NaamsamenstellingChanged(FOudeNamen, changed);
    if (!changed)
        return;
    int mask = 0;
    for (int i = 0; i < AgendaNaamCount; ++i)
        if (perType[i] == 1)
            mask += 1 << (i + 1);
    ExecuteJob(cJobAgendaNazicht, -1, CreateJobData({cAgendaNazichtNamen, false, -1, -1, -1, mask}));
    Qumodlg::ShowMessage(S("De namen van de agenda's werden aangepast."));
    FOudeNamen = FAgendaSettings->SamenstellingNamen();
}

void TDatabankParametersForm::BPersonaLogClick()
{
    GetConnection()->ServerInfoCall(cInfoPersonaLogStart,
                                    QStringList{S("min=") + QString::number(FSEMinuten->value()),
                                                S("regnamedb=") + DatabaseRegName()});
    RefreshPersonaLog();
}

void TDatabankParametersForm::RefreshPersonaLog()
{
    const QStringList result =
        GetConnection()->ServerInfoCall(cInfoPersonaLogStatus, QStringList{S("regnamedb=") + DatabaseRegName()});
    if (InfoValue(result, S("Active")).compare(S("True"), Qt::CaseInsensitive) == 0)
        FLPersonaLog->setText(S("Actief tot %1").arg(InfoValue(result, S("Untill"))));
}

// --- TQueueLogToActionsDialog

TQueueLogToActionsDialog::TQueueLogToActionsDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Queuelog naar QueueActions"));
    FSEAantal = Named<QSpinBox>(S("SEAantal"), this);
    FSEAantal->setRange(MinimumRecords, 1000000);
    FSEAantal->setValue(MinimumRecords);

    auto* form = new QFormLayout();
    form->addRow(S("Aantal records per run"), FSEAantal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Modaleknoppen::AddOkAnnuleren(*this, layout);

    OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return QVariant(FSEAantal->value()); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (data.isNull())
            return;
        // The spin box raises a smaller stored value to its minimum.
        FSEAantal->setValue(std::max(data.toInt(), int(MinimumRecords)));
    };
}

TQueueLogToActionsDialog::~TQueueLogToActionsDialog() = default;
