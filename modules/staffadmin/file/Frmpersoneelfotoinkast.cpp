#include "file/Frmpersoneelfotoinkast.h"

#include "Adminprefs.h"
#include "Fotokast.h"
#include "Pstabs.h"
#include "Mgrfoto.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cPersoneelProvider = "DSPPersoneelmetFoto";
constexpr auto cInstellingProvider = "DSPBrowseInstelling";

// The words of the staff's transfer.
const Fotokast::TTeksten& PersoneelTeksten()
{
    static const Fotokast::TTeksten teksten = [] {
        Fotokast::TTeksten t;
        t.Kastnaam = S("[I] Kastnaam foto's: ");
        t.KastOK = S("[I] Kastnaam foto's OK");
        t.KastOntbreekt = S("[E] Kastnaam foto's niet gevonden");
        t.GeenRecords = S("[W] Geen personeelrecords gevonden!");
        t.AantalRecords = S("[I] Aantal personeel records: ");
        t.StartNaarKast = S("[I] Start foto's naar kast");
        t.StartUitKast = S("[I] Start foto's uit kast");
        t.Houder = S("Personeel %1 - ");
        t.GeenFoto = S("Geen foto toegekend aan personeelslid");
        t.GeenFotoUitKast = S("Geen foto toegekend aan personeelsid");
        t.Gekopieerd[0] = S("Foto werd met success naar de kast gekopieerd");
        t.Gekopieerd[1] = S("Foto werd met success naar de fotomap gekopieerd");
        t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor dit personeelslid");
        t.Totalen[0][0] = S("[I] Naar kast gekopieerd. . . . . . .: ");
        t.Totalen[0][1] = S("[I] Fout tijdens kopieeren naar kast.: ");
        t.Totalen[0][2] = S("[I] Personeel zonder foto  . . . . . .: ");
        t.Totalen[0][3] = S("[I] Foto personeel niet in fotomap . .: ");
        t.Totalen[0][4] = S("[I] Totaal  . . . . . . . . . . . . .: ");
        t.Totalen[1][0] = S("[I] Naar fotomap gekopieerd . . . . . . .: ");
        t.Totalen[1][1] = S("[I] Fout tijdens kopieeren naar fotomat .: ");
        t.Totalen[1][2] = S("[I] Personeel zonder foto  . . . . . . . .: ");
        t.Totalen[1][3] = S("[I] Foto personeel niet in kast. . . . . .: ");
        t.Totalen[1][4] = S("[I] Totaal  . . . . . . . . . . . . . . .: ");
        // A stored name outside the photo folder is no usable photo.
        t.OngeldigeNaamIsFout = false;
        return t;
    }();
    return teksten;
}

} // namespace

TPersoneelFotoInKastForm::TPersoneelFotoInKastForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Foto transfer naar kast"));
    SetTabCaption(S("Personeel Foto transfer naar kast"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_GESLACHT", "Geslacht"},
                                  {"PS_FOTO", "Foto"},
                                  {"DV_ACTIEF", "Actief"}});
        dataSet.HideFields({"PS_ID", "DV_ID"});
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        PersoneelOpen();
    };
    TDataSource* source = CreateDataSource(FPersoneel);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    FFotoMgr = new TPersoneelFotoManager(this);
    FFotoMgr->SetFormName(ClassName().toUpper());
    FFotoMgr->SetDataSource(source);

    auto* selectie = new QWidget(this);
    selectie->setObjectName(S("PSelectie"));
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    FRBWerkdatum = new QRadioButton(S("Situatie op &werkdatum"), selectie);
    FRBWerkdatum->setObjectName(S("RBWerkdatum"));
    FRBWerkdatum->setChecked(true);
    FRBJaar = new QRadioButton(S("Situatie in &jaar"), selectie);
    FRBJaar->setObjectName(S("RBJaar"));
    auto* situatie = new QHBoxLayout();
    situatie->addWidget(FRBWerkdatum);
    situatie->addWidget(FRBJaar);
    situatie->addStretch(1);
    auto* form = new QFormLayout(selectie);
    form->addRow(FKeuze->Caption(), FKeuze->Row());
    form->addRow(QString(), situatie);

    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBTransfer"));
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAOphalen->setToolTip(S("Leerling gegevens ophalen"));
    FANaarKast = Basescreens::NewAction(this, S("Fotos &naar kast"), S("ANaarKast"), [this] { NaarKast(); });
    FANaarKast->setToolTip(S("Fotos kopieren naar kast"));
    FAUitKast = Basescreens::NewAction(this, S("Fotos &uit kast"), S("AUitKast"), [this] { UitKast(); });
    FAUitKast->setToolTip(S("Fotos uit kast halen en lokaal bewaren"));
    tools->addAction(FAOphalen);
    tools->addAction(FANaarKast);
    tools->addAction(FAUitKast);

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRPersoneel"));
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(S("MMeldingen"));
    FMemo->setReadOnly(true);
    FProgress = new QProgressBar(this);
    FProgress->setObjectName(S("PBVoortgang"));
    FProgress->setVisible(false);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FMemo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    layout->addWidget(FProgress);
    resize(860, 640);
    UpdateActions();
}

TPersoneelFotoInKastForm::~TPersoneelFotoInKastForm() = default;

void TPersoneelFotoInKastForm::InitDataModule()
{
    TDataSet* list = FLEInstelling->LookupDataSet();
    if (!list->Active()) {
        list->Open();
        InstellingenOpen(*list);
    }
}

void TPersoneelFotoInKastForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    if (TDataSet* list = FLEInstelling->LookupDataSet(); list && list->Active() && FLEInstelling->GetLookupID() <= 0)
        InstellingenOpen(*list);
}

void TPersoneelFotoInKastForm::InstellingenOpen(TDataSet& list)
{
    // One institution is chosen by itself; else the preferred one.
    if (list.RecordCount() == 1)
        FLEInstelling->SetLookupID(list.FieldByName(S("IS_ID"))->AsLargeInt());
    else if (Adminprefs::VoorkeurInstelling() > 0
             && list.Lookup(S("IS_ID"), Adminprefs::VoorkeurInstelling(), S("IS_ID")).isValid())
        FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
}

void TPersoneelFotoInKastForm::InstellingChanged()
{
    FKeuze->ToonNaam({S("SC_INSTELLINGSNUMMER"), S("IS_NAAMGEBRUIKER")});
    if (!FBusy)
        FPersoneel->Close();
    UpdateActions();
}

void TPersoneelFotoInKastForm::UpdateActions()
{
    if (!FAOphalen)
        return;
    const bool rijen = FPersoneel->Active() && !FPersoneel->IsEmpty();
    FAOphalen->setEnabled(!FPersoneel->Active() && FLEInstelling->GetLookupID() > 0);
    const bool schrijven = (RightsMask() & (RightInsert | RightEdit)) != 0;
    FANaarKast->setEnabled(!FBusy && rijen && schrijven && FFotoMgr->AllowUpload());
    FAUitKast->setEnabled(!FBusy && rijen && FFotoMgr->CheckFotoKast());
    FLEInstelling->setEnabled(!FBusy);
}

void TPersoneelFotoInKastForm::Ophalen()
{
    if (FPersoneel->Active() || FLEInstelling->GetLookupID() <= 0)
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const bool jaar = FRBJaar->isChecked();
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(FLEInstelling->GetLookupID());
    FPersoneel->ParamByName(S("BeginDatum"))->SetValue(jaar ? Dbchecks::GetSchooljaarStartFrom(werkdatum) : werkdatum);
    FPersoneel->ParamByName(S("EindDatum"))->SetValue(jaar ? Dbchecks::GetSchooljaarEndFrom(werkdatum) : werkdatum);
    FPersoneel->Open();
    UpdateActions();
}

void TPersoneelFotoInKastForm::Melding(const QString& line)
{
    FMemo->appendPlainText(line);
}

QStringList TPersoneelFotoInKastForm::Meldingen() const
{
    return FMemo->toPlainText().split(QLatin1Char('\n'));
}

Fotokast::TScherm TPersoneelFotoInKastForm::Scherm()
{
    return {[this](const QString& line) { Melding(line); }, FProgress, [this](bool bezig) {
                FBusy = bezig;
                UpdateActions();
            }};
}

void TPersoneelFotoInKastForm::PersoneelOpen()
{
    FMemo->clear();
    Fotokast::Geopend(*FPersoneel, *FFotoMgr, PersoneelTeksten(), Scherm());
}

void TPersoneelFotoInKastForm::Run(bool naarKast)
{
    if (FBusy || !FPersoneel->Active() || FPersoneel->IsEmpty())
        return;
    Fotokast::Kopieer(*FPersoneel, *FFotoMgr, naarKast, S("PS_"), PersoneelTeksten(), Scherm());
}

void TPersoneelFotoInKastForm::NaarKast()
{
    Run(true);
}

void TPersoneelFotoInKastForm::UitKast()
{
    Run(false);
}
