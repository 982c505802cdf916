#include "Frmrlzending.h"

#include "Adminprefs.h"
#include "Dmgotransfer.h"
#include "Dmqumoadmin.h"
#include "Docsignutils.h"
#include "Frarlzendingsettings.h"
#include "Rlzendingregels.h"
#include "Zerozurl.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"
#include "widgets/Settingsframe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <utility>
#include <cstring>

namespace {

constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cZendingRLProvider = "DSPZendingRL";
constexpr auto cZendingProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
constexpr auto cDocumentenProvider = "DSPDocumenten";
constexpr auto cShowRLProvider = "DSPShowRL";
constexpr auto cRLDetailProvider = "DSPRLDetail";
constexpr auto cDocumentTypes = "DSDT";
constexpr auto cRightsKey = "TRLZendingForm";
constexpr auto cSection = "Defaults";

QString Plus()
{
    return S("+");
}

QString FieldText(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

bool Ticked(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString() == Plus();
}

// The text of an input/output error of the operating system, or nothing.
QString SystemErrorText(int code)
{
    return code > 0 ? S(" (%1)").arg(QString::fromLocal8Bit(std::strerror(code))) : QString();
}

} // namespace

QString TRLZendingForm::OverzichtReport()
{
    return S("Overzicht opgenomen berichten");
}

QString TRLZendingForm::OfficieleAfdrukReport()
{
    return S("Officiële afdruk van berichten in zending");
}

TRLZendingForm::TRLZendingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Zerozu zending aanmaken"));
    SetTabCaption(S("Zerozu zending aanmaken"));
    SetGroup(S("Zerozu"));
    SetHelpContext(900500);
    SetRightsKey(S(cRightsKey));
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
    FMailInhoud = Rlzending::DefaultMailInhoud();

    FCDSSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FCDSSelectInstelling->SetIDField(S("IS_ID"));
    FCDSZendingRL = CreateClientDataSet(S(cZendingRLProvider), S("CDSZendingRL"));
    FCDSZendingRL->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
    };
    FCDSZendingRL->BeforeInsert = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet."));
    };
    FCDSZendingRL->BeforeDelete = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet."));
    };
    // The choices typed in the grid are "+" or "-".
    FCDSZendingRL->BeforePost = [](TDataSet& dataSet) {
        for (const char* name : {"J_BOOLEAN1", "J_BOOLEAN2", "J_BOOLEAN3", "J_BOOLEAN4", "J_BOOLEAN5"}) {
            TField* field = dataSet.FieldByName(S(name));
            const QString value = field->AsString();
            if (value != S("+") && value != S("-"))
                Qumoutils::RaiseClientError(S("Vul \"+\" of \"-\" in bij \"%s\"."), {field->DisplayLabel()});
        }
    };
    FCDSZending = CreateClientDataSet(S(cZendingProvider), S("CDSZending"));
    FCDSZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSZerozuMap"));
    FCDSShowRL = CreateClientDataSet(S(cShowRLProvider), S("CDSShowRL"));
    FCDSRLDetail = CreateClientDataSet(S(cRLDetailProvider), S("CDSRLDetail"));
    FDSZendingRL = CreateDataSource(FCDSZendingRL);
    SetMainDataSource(FDSZendingRL);
    SetSaveOnPrint(true);

    AddReportDef(OverzichtReport(), S("orlzend.arf"), true);
    AddReportDef(OfficieleAfdrukReport(), S("rl.arf"));

    BuildLayout();
    UpdateActions();
}

// Owns: the shipment's server job, cleaned with the not-written flag so an
// unwritten document goes with it.
TRLZendingForm::~TRLZendingForm()
{
    SilenceData();
    if (FJobID != -1) {
        try {
            CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(FDocID, !FZendingWritten)));
        } catch (...) {
            // The server drops the job's rows with the session in any case.
        }
    }
}

void TRLZendingForm::BuildLayout()
{
    auto* top = new QWidget(this);
    top->setObjectName(S("PNTop"));
    auto* form = new QFormLayout(top);

    FLEInstelling = new TQumoLookupEdit(top);
    FLEInstelling->setObjectName(S("LEInstelling"));
    FLEInstelling->SetLookupDataSet(FCDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLInstelling = new QLabel(top);
    FLInstelling->setObjectName(S("LInstelling"));
    auto* instellingRow = new QHBoxLayout;
    instellingRow->addWidget(FLEInstelling, 1);
    instellingRow->addWidget(FLInstelling, 2);
    auto* instellingCaption = new QLabel(S("&Instelling"), top);
    instellingCaption->setBuddy(FLEInstelling->Editor());
    form->addRow(instellingCaption, instellingRow);

    FCBTestZending = new QCheckBox(S("T&estzending"), top);
    FCBTestZending->setObjectName(S("CBTestZending"));
    FLReferentie = new QLabel(top);
    FLReferentie->setObjectName(S("LReferentie"));
    FLReferentie->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* refRow = new QHBoxLayout;
    refRow->addWidget(FCBTestZending);
    refRow->addWidget(new QLabel(S("Referentie:"), top));
    refRow->addWidget(FLReferentie, 1);
    form->addRow(QString(), refRow);

    FEZerozuMap = new QLineEdit(top);
    FEZerozuMap->setObjectName(S("EZerozuMap"));
    FBZerozuMap = new QToolButton(top);
    FBZerozuMap->setObjectName(S("BZerozuMap"));
    FBZerozuMap->setText(S("..."));
    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(FEZerozuMap, 1);
    mapRow->addWidget(FBZerozuMap);
    auto* mapCaption = new QLabel(S("E&dison map:"), top);
    mapCaption->setBuddy(FEZerozuMap);
    form->addRow(mapCaption, mapRow);

    FLBackupMap = new QLabel(top);
    FLBackupMap->setObjectName(S("LBackupMap"));
    form->addRow(S("Backup map"), FLBackupMap);

    FCBGOZending = new QCheckBox(S("Kopij naar GO"), top);
    FCBGOZending->setObjectName(S("CBGOZending"));
    FCBGOZending->hide();
    FCBPiloot = new QCheckBox(S("Piloot test EPD VWO zending"), top);
    FCBPiloot->setObjectName(S("CBPiloot"));
    FCBPiloot->hide();
    FSBZerozu = new QToolButton(top);
    FSBZerozu->setObjectName(S("SBZerozu"));
    FSBZerozu->setText(S("Zerozu"));
    FSBZerozu->setToolTip(S("Zerozu programma starten"));
    FSBZerozu->setEnabled(false);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(FCBGOZending);
    checkRow->addWidget(FCBPiloot);
    checkRow->addStretch(1);
    checkRow->addWidget(FSBZerozu);
    form->addRow(QString(), checkRow);

    const auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(S(name));
        addAction(a);
        return a;
    };
    FAPrepare = action("APrepare", S("V&oorbereiden"));
    FAExecute = action("AExecute", S("Aanma&ken"));
    FAClear = action("AClear", S("&Leegmaken"));
    FASelectAll = action("ASelectAll", S("&Alles"));
    FASelectNone = action("ASelectNone", S("&Niets"));
    FANextError = action("ANextError", S("Vol&gende"));
    FANextError->setEnabled(false);

    const auto button = [top](const char* name) {
        auto* b = new QPushButton(top);
        b->setObjectName(S(name));
        return b;
    };
    FBMain = button("BMain");
    FBClear = button("BClear");
    FBSelectAll = button("BSelectAll");
    FBSelectNone = button("BSelectNone");
    const auto bindButton = [this](QPushButton* b, QAction* a) {
        b->setText(a->text());
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
    };
    bindButton(FBClear, FAClear);
    bindButton(FBSelectAll, FASelectAll);
    bindButton(FBSelectNone, FASelectNone);
    for (QAction* a : {FAPrepare, FAExecute})
        connect(a, &QAction::changed, this, [this, a] {
            if (FMainAction == a)
                FBMain->setEnabled(a->isEnabled());
        });
    connect(FBMain, &QPushButton::clicked, this, Guarded([this] {
        if (FMainAction)
            FMainAction->trigger();
    }));
    SetMainAction(FAPrepare);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(FBMain);
    buttonRow->addWidget(FBClear);
    buttonRow->addWidget(FBSelectAll);
    buttonRow->addWidget(FBSelectNone);
    buttonRow->addStretch(1);
    form->addRow(QString(), buttonRow);

    FGZendingRL = new TQumoDBgrid(this);
    FGZendingRL->setObjectName(S("GZendingRL"));
    FGZendingRL->SetDataSource(FDSZendingRL);
    FGZendingRL->SetCheckField(S("J_BOOLEAN1"));
    FGZendingRL->SetReadOnly(false);
    for (const char* field : {"J_BOOLEAN2", "J_BOOLEAN3", "J_BOOLEAN4", "J_BOOLEAN5"})
        FGZendingRL->SetEditColumn(S(field));

    FPNFouten = new QWidget(this);
    FPNFouten->setObjectName(S("PNFouten"));
    auto* fouten = new QVBoxLayout(FPNFouten);
    auto* foutenCaption = new QLabel(S("&Fouten"), FPNFouten);
    FMFouten = new TQumoDBMemo(FPNFouten);
    FMFouten->setObjectName(S("MFouten"));
    FMFouten->Bind(FDSZendingRL, S("J_MEMO"));
    FMFouten->setReadOnly(true);
    foutenCaption->setBuddy(FMFouten);
    FBNextError = new QPushButton(FANextError->text(), FPNFouten);
    FBNextError->setObjectName(S("BNextError"));
    FBNextError->setEnabled(false);
    fouten->addWidget(foutenCaption);
    fouten->addWidget(FMFouten, 1);
    fouten->addWidget(FBNextError, 0, Qt::AlignLeft);
    FPNFouten->hide();

    FPBProgress = new QProgressBar(this);
    FPBProgress->setObjectName(S("PBProgress"));
    FPBProgress->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGZendingRL, 3);
    layout->addWidget(FPNFouten, 1);
    layout->addWidget(FPBProgress);

    FLEInstelling->OnChange = [this] { InstellingChange(); };
    connect(FEZerozuMap, &QLineEdit::textEdited, this, [this](const QString& text) { FISZerozuMap = text; });
    connect(FBZerozuMap, &QToolButton::clicked, this, Guarded([this] {
                const QString folder = QFileDialog::getExistingDirectory(
                    this, S("Selecteer de map waar de zerozu zending moet komen"), FEZerozuMap->text());
                if (!folder.isEmpty()) {
                    FISZerozuMap = Adminprefs::WithTrailingSeparator(folder);
                    FEZerozuMap->setText(FISZerozuMap);
                }
            }));
    connect(FSBZerozu, &QToolButton::clicked, this, Guarded([this] { StartZerozu(); }));
    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { Prepare(); }));
    connect(FAExecute, &QAction::triggered, this, Guarded([this] { Create(); }));
    connect(FAClear, &QAction::triggered, this, Guarded([this] { Reset(); }));
    connect(FASelectAll, &QAction::triggered, this, Guarded([this] { SelectAll(true); }));
    connect(FASelectNone, &QAction::triggered, this, Guarded([this] { SelectAll(false); }));
    FCDSZendingRL->AfterOpen = [this](TDataSet&) { UpdateActions(); };
    FCDSZendingRL->AfterClose = [this](TDataSet&) { UpdateActions(); };
    resize(900, 600);
}

void TRLZendingForm::SetMainAction(QAction* action)
{
    FMainAction = action;
    FBMain->setText(action->text());
    FBMain->setEnabled(action->isEnabled());
}

void TRLZendingForm::UpdateActions()
{
    if (!FAPrepare)
        return;
    const bool open = FCDSZendingRL->Active();
    FAPrepare->setEnabled(FISID != -1);
    FAExecute->setEnabled(open && !FCDSZendingRL->IsEmpty() && !FZendingWritten);
    FAClear->setEnabled(open);
    FASelectAll->setEnabled(open);
    FASelectNone->setEnabled(open);
    if (FMainAction)
        FBMain->setEnabled(FMainAction->isEnabled());
}

void TRLZendingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSSelectInstelling->Open();
    FCDSSelectInstelling->SetDisplayLabels({{"IS_CODE", "Code"},
                                            {"IS_NAAMGEBRUIKER", "Naam"},
                                            {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                            {"SC_NAAM", "Naam school"}});
    FCDSSelectInstelling->HideFields(
        {"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "IS_FLAGS", "IS_FLAGS2", "IS_MAILTEKSTRL"});
    // The rows of the job: the fields as the server gives them, the
    // institution as a calculated field.
    FCDSZendingRL->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FCDSZendingRL->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"J_INTEGER4", "Type RL"},
                             {"J_INTEGER5", "Gebeurteniscode"},
                             {"J_DATE2", "Geldigheidsdatum"},
                             {"J_DATE1", "Datum aanmaak"},
                             {"J_LONGTEXT1", "Omschrijving"},
                             {"J_BOOLEAN2", "RL Mailen"},
                             {"J_BOOLEAN3", "Aanstellingsdoc Mailen"},
                             {"J_SHORTTEXT1", "Code"},
                             {"J_TEXT3", "Stamboeknummer"},
                             {"J_TEXT1", "Naam"},
                             {"J_TEXT2", "Voornaam"},
                             {"J_MEMO", "Fouttekst"},
                             {"J_INTEGER6", "Fouten"},
                             {"J_INTEGER7", "Waarschuwingen"},
                             {"J_EXTRALONGTEXT1", "Email"},
                             {"HOOFDSTRUCTUUR", "Hoofdstructuur"},
                             {"J_BOOLEAN4", "Digitaal tekenen?"},
                             {"J_BOOLEAN5", "Aanstellingsdoc Digitaal tekenen"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "RL_ID", "PS_ID", "DC_ID", "J_TEXT3",
                       "J_MEMO", "J_INTEGER8", "RL_HANDTEKENINGVAN_FK", "IS_ID"});
        for (const char* name : {"J_DATE1", "J_DATE2"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
        const bool maatwerk = dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
        ds.FieldByName(S("J_BOOLEAN2"))->SetVisible(FMRLAC);
        ds.FieldByName(S("J_BOOLEAN4"))->SetVisible(FSAC);
        ds.FieldByName(S("J_BOOLEAN3"))->SetVisible(maatwerk);
        ds.FieldByName(S("J_BOOLEAN5"))->SetVisible(maatwerk);
        FGZendingRL->SetColumnOrder(
            {S("J_BOOLEAN1"), S("J_INTEGER4"), S("J_INTEGER5"), S("J_DATE2"), S("J_DATE1"), S("J_LONGTEXT1"),
             S("J_BOOLEAN2"), S("J_BOOLEAN3"), S("J_SHORTTEXT1"), S("J_TEXT1"), S("J_TEXT2"), S("J_INTEGER6"),
             S("J_INTEGER7"), S("J_EXTRALONGTEXT1"), S("HOOFDSTRUCTUUR"), S("J_BOOLEAN4"), S("J_BOOLEAN5")});
        UpdateActions();
    };
}

void TRLZendingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FPNFouten->setVisible(FPNFouten->property("shown").toBool());
    FLBackupMap->setText(Adminprefs::BackupZerozuMap());
    EnableZerozuButton();
}

void TRLZendingForm::EnableZerozuButton()
{
    const QString program = Adminprefs::ZerozuProgram();
    FSBZerozu->setEnabled(!program.trimmed().isEmpty() && QFileInfo::exists(program));
}

void TRLZendingForm::StartZerozu()
{
    // The program runs on its own, in the Zerozu folder; no shell is
    // involved, so the path is taken as it stands.
    const QString program = Adminprefs::ZerozuProgram();
    if (program.trimmed().isEmpty() || !QFileInfo::exists(program))
        Qumoutils::RaiseClientError(S("Het Zerozu programma \"%s\" bestaat niet."), {program});
    if (!QProcess::startDetached(program, {}, Adminprefs::ZerozuMap()))
        Qumoutils::RaiseClientError(S("Het Zerozu programma \"%s\" kon niet gestart worden."), {program});
}

void TRLZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// --- the institution

void TRLZendingForm::InstellingChange()
{
    // The pilot box and the copy for the network follow what the screen
    // holds, also when the folder of a new institution cannot be found.
    struct TBoxes
    {
        TRLZendingForm* Form;
        ~TBoxes()
        {
            const bool piloot = Rlzending::IsPilotInstelling(Form->FInstellingsNR);
            Form->FCBPiloot->setVisible(piloot);
            if (!piloot)
                Form->FCBPiloot->setChecked(false);
            const bool go = Rlzending::KopijNaarGO(Form->FISFlags);
            Form->FCBGOZending->setVisible(go);
            Form->FCBGOZending->setChecked(go);
            Form->UpdateActions();
        }
    } boxes{this};
    const int id = int(FLEInstelling->GetLookupID());
    if (FCDSSelectInstelling->Active() && id != -1)
        FCDSSelectInstelling->Locate(S("IS_ID"), id);
    if (id != FISID) {
        // The previous institution's shipment goes first, so that after a
        // failure below nothing of it is left on the screen.
        Reset();
        FISZerozuMap.clear();
        FEZerozuMap->clear();
        FLInstelling->clear();
        FISID = id;
        if (id != -1) {
            const bool found = FCDSSelectInstelling->Active() &&
                               FCDSSelectInstelling->FieldByName(S("IS_ID"))->AsInteger() == id;
            const QString nummer =
                found ? FieldText(FCDSSelectInstelling, "SC_INSTELLINGSNUMMER") : QString();
            const int flags = found ? FCDSSelectInstelling->FieldByName(S("IS_FLAGS"))->AsInteger() : 0;
            const int flags2 = found ? FCDSSelectInstelling->FieldByName(S("IS_FLAGS2"))->AsInteger() : 0;
            BepaalZerozuMap();
            FISFlags = flags;
            FISFlags2 = flags2;
            FInstellingsNR = nummer;
            FLInstelling->setText(found ? FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER") : QString());
        }
    }
    if (id == -1) {
        FISFlags = 0;
        FISFlags2 = 0;
        FInstellingsNR.clear();
        FLInstelling->clear();
    }
}

void TRLZendingForm::BepaalZerozuMap()
{
    FCDSZerozuMap->Close();
    FCDSZerozuMap->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FCDSZerozuMap->ParamByName(S("SG_ID"))->SetAsInteger(-1);
    FCDSZerozuMap->Open();
    if (FCDSZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor instelling %d"), {FISID});
    FISZerozuMap = Adminprefs::WithTrailingSeparator(Qumoutils::ExpandFilenameBaseDir(
        FieldText(FCDSZerozuMap, "IS_ZEROZUTOSEND"), Adminprefs::ZerozuMap()));
    FEZerozuMap->setText(FISZerozuMap);
}

QString TRLZendingForm::InstellingMailTekst()
{
    if (!FCDSSelectInstelling->Active() || !FCDSSelectInstelling->Locate(S("IS_ID"), FISID))
        return QString();
    TField* field = FCDSSelectInstelling->FieldByName(S("IS_MAILTEKSTRL"));
    return field->IsNull() ? QString() : field->AsString();
}

// --- prepare, create, read back, analyse, write

QVariantList TRLZendingForm::JobData() const
{
    return Rlzending::JobData(FISID, FDocID, FCommit, FTestZending, FReferentie, FFlags, FZendingFilename);
}

void TRLZendingForm::Prepare()
{
    if (FISID == -1)
        return;
    if (FCDSZendingRL->Active() && FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    FFlags = 0;
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobZending, FJobID, QVariant());
    if (FDocID == -1)
        FDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
    const Rlzending::TZendingNamen namen =
        Rlzending::MaakZendingNamen(FISZerozuMap, FISID, QDate::currentDate(), FDocID);
    FReferentie = namen.Referentie;
    FReferentieNr = namen.ReferentieNr;
    FZendingFilename = namen.Bestand;
    FLReferentie->setText(FReferentie);
    FTestZending = FCBTestZending->isChecked();
    FFlags = Rlzending::JobFlags(FCBPiloot->isVisible() && FCBPiloot->isChecked());
    PrepareJob(JobZending, FJobID, CreateJobData(JobData()));
    FCBTestZending->setEnabled(false);
    SetMainAction(FAExecute);
    FCDSZendingRL->Close();
    FCDSZendingRL->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSZendingRL->Open();
    bool warnings = false;
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        TField* w = FCDSZendingRL->FieldByName(S("J_INTEGER7"));
        warnings = warnings || (!w->IsNull() && w->AsInteger() > 0);
    }
    FPNFouten->setProperty("shown", warnings);
    FPNFouten->setVisible(warnings);
    FCDSZendingRL->First();
    UpdateActions();
}

void TRLZendingForm::Create()
{
    if (FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    FCDSZendingRL->ApplyUpdates(0);
    FCDSZendingRL->Close();
    FCDSZendingRL->Open();
    ExecuteJob(JobZending, FJobID, CreateJobData(JobData()));
    FZendingWritten = false;
    ReadBack();
}

void TRLZendingForm::ReadBack()
{
    TStatusGuard status(S("Verwerken van de zerozuzending"));
    TCursorGuard cursor;
    FZending = std::make_unique<TRLZending>();
    try {
        FCDSZending->Close();
        FCDSZending->ParamByName(S("DC_ID"))->SetAsInteger(FDocID);
        FCDSZending->Open();
        FCDSZending->SetIndexFieldNames(S("EZ_VOLGNUMMER"));
        FZending->ReadFromDataset(*FCDSZending);
        FCDSZending->Close();
    } catch (const EQumoError& e) {
        FCDSZending->Close();
        FZending.reset();
        Qumoutils::RaiseClientError(S("Fout bij het lezen van de zending:\r\n%s"), {e.Message()});
    }
    if (FZending->GetErrorCount() > 0) {
        FPNFouten->setProperty("shown", true);
        FPNFouten->show();
        for (const QString& error : FZending->Errors())
            FMFouten->appendPlainText(error);
        Qumoutils::RaiseClientError(S("Er zijn fouten ontdekt tijdens het aanmaken van de zending\r\nEr "
                                      "wordt geen zendingsbestand aangemaakt."));
    }
    if (Analyse()) {
        Write();
        Qumodlg::ShowMessage(Rlzending::SuccesBericht(FReferentieNr, FWCount));
    } else {
        Qumodlg::ShowMessage(Rlzending::FoutBericht(FWCount, FECount));
    }
    UpdateActions();
}

bool TRLZendingForm::Analyse()
{
    int errors = FZending->GetErrorCount();
    FZending->Check();
    int warnings = 0;
    FCDSZendingRL->DisableControls();
    struct TEnable
    {
        TDataSet* DataSet;
        ~TEnable() { DataSet->EnableControls(); }
    } enable{FCDSZendingRL};
    for (int i = 0; i < FZending->GetBerichtCount(); ++i) {
        const Rlzending::TBerichtAnalyse analyse = Rlzending::AnalyseBericht(*FZending->GetBericht(i));
        if (analyse.RLID == -1)
            continue;
        if (!FCDSZendingRL->Locate(S("RL_ID"), analyse.RLID))
            Qumoutils::RaiseClientError(S("interne fout: Kon de RL met ID %d niet vinden"), {analyse.RLID});
        errors += analyse.Fouten;
        warnings += analyse.Waarschuwingen;
        if (analyse.Fouten > 0 || analyse.Waarschuwingen > 0) {
            FCDSZendingRL->Edit();
            FCDSZendingRL->FieldByName(S("J_INTEGER6"))->SetAsInteger(analyse.Fouten);
            FCDSZendingRL->FieldByName(S("J_INTEGER7"))->SetAsInteger(analyse.Waarschuwingen);
            FCDSZendingRL->FieldByName(S("J_MEMO"))->SetAsString(analyse.Fouttekst.join(S("\r\n")));
            FCDSZendingRL->Post();
        } else if (!FCDSZendingRL->FieldByName(S("J_INTEGER7"))->IsNull()) {
            FCDSZendingRL->Edit();
            FCDSZendingRL->FieldByName(S("J_INTEGER7"))->Clear();
            FCDSZendingRL->FieldByName(S("J_MEMO"))->Clear();
            FCDSZendingRL->Post();
        }
    }
    if (errors > 0 || warnings > 0) {
        FPNFouten->setProperty("shown", true);
        FPNFouten->show();
    }
    FCDSZendingRL->First();
    FWCount = warnings;
    FECount = errors;
    return errors == 0;
}

void TRLZendingForm::Write()
{
    FZendingWritten = false;
    for (;;) {
        errno = 0;
        try {
            QDir().mkpath(QFileInfo(FZendingFilename).absolutePath());
            FZending->SaveToZipFile(FZendingFilename);
            break;
        } catch (const EQumoError& e) {
            const int code = errno;
            const QString text =
                S("Er is een fout opgetreden bij het schrijven van de zending:\r\n%1%2\r\nWilt u opnieuw "
                  "proberen?")
                    .arg(e.Message(), SystemErrorText(code));
            if (Qumodlg::MessageDlg(text, mtError, {mbYes, mbNo}) != mrYes)
                throw;
        }
    }
    FCommit = true;
    ExecuteJob(JobZending, FJobID, CreateJobData(JobData()));
    FZendingWritten = true;
    UpdateActions();
    if (FMRLAC)
        Mail();
    if (FSAC)
        Sign();
    PrintAfterShipment();
    CopyToGO();
}

// --- mail

void TRLZendingForm::Mail()
{
    if (FMailing)
        return;
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (!mailer->HasDirectMailer(S("Elektronisch versturen van RL's kan enkel via:")))
        return;
    TCursorGuard cursor;
    FMailing = true;
    mailer->StartSending();
    try {
        MailLoop(*mailer);
    } catch (...) {
        mailer->StopSending();
        FMailing = false;
        throw;
    }
    mailer->StopSending();
    FMailing = false;
    mailer->ShowMailResult(S("Afdruk RL_") + FLEInstelling->Text());
}

void TRLZendingForm::MailLoop(TQumoMassMailer& mailer)
{
    const QString sort = FCDSZendingRL->IndexFieldNames();
    FCDSZendingRL->DisableControls();
    FCDSZendingRL->SetIndexFieldNames(S("J_EXTRALONGTEXT1;PS_ID"));
    FCDSZendingRL->SetFilter(S("J_BOOLEAN1='+' and J_BOOLEAN2='+'"));
    FCDSZendingRL->SetFiltered(true);
    struct TRestore
    {
        TRLZendingForm* Form;
        QString Sort;
        ~TRestore()
        {
            TQumoClientDataSet* ds = Form->FCDSZendingRL;
            ds->SetFiltered(false);
            ds->SetFilter(QString());
            ds->SetIndexFieldNames(Sort);
            ds->EnableControls();
            Form->FPBProgress->hide();
        }
    } restore{this, sort};
    FPBProgress->setMaximum(FCDSZendingRL->RecordCount());
    FPBProgress->setValue(0);
    FPBProgress->show();
    const QString instellingTekst = InstellingMailTekst();
    FCDSZendingRL->First();
    while (!FCDSZendingRL->Eof()) {
        FPBProgress->setValue(FPBProgress->value() + 1);
        QApplication::processEvents();
        if (Ticked(FCDSZendingRL, "J_BOOLEAN2") && Ticked(FCDSZendingRL, "J_BOOLEAN1")) {
            const QString naam = FieldText(FCDSZendingRL, "J_TEXT1");
            const QString voornaam = FieldText(FCDSZendingRL, "J_TEXT2");
            mailer.Addrecipient(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1"), voornaam, naam, true);
            mailer.SetSubject(Rlzending::MailSubject(QDate::currentDate(), naam, voornaam));
            mailer.SetBody(Rlzending::MailBody(instellingTekst, FMailInhoud, naam, voornaam)
                               .split(QRegularExpression(S("\r\n|\n|\r"))));
            const auto attach = [&] {
                mailer.CreateAtt(
                    OfficieleAfdrukReport(), S("PDF"), true, S("pdf"),
                    Rlzending::ExportFilename(FCDSZendingRL->FieldByName(S("J_DATE1"))->AsDate(),
                                              FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger(),
                                              FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate(),
                                              FieldText(FCDSZendingRL, "J_TEXT1"),
                                              FieldText(FCDSZendingRL, "J_TEXT2")));
            };
            attach();
            const int psID = FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger();
            // The staff member's other RL's go into the same mail.
            for (;;) {
                const TBookmark here = FCDSZendingRL->GetBookmark();
                FCDSZendingRL->Next();
                if (FCDSZendingRL->Eof() || FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger() != psID) {
                    FCDSZendingRL->GotoBookmark(here);
                    break;
                }
                FPBProgress->setValue(FPBProgress->value() + 1);
                attach();
            }
            if (!mailer.ExampleConfirmed())
                mailer.ShowExample(false, false);
            if (!mailer.ExampleConfirmed())
                break;
            mailer.SendMail();
        }
        FCDSZendingRL->Next();
    }
}

// --- signing

void TRLZendingForm::Sign()
{
    FSignLoop = true;
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{FSignLoop};
    Docsign::SignReport(this, OfficieleAfdrukReport(), FCDSZendingRL);
}

bool TRLZendingForm::GetDoProcessRecord()
{
    return Ticked(FCDSZendingRL, "J_BOOLEAN1") &&
           TQumoEmail::ValidEmail(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1")) &&
           Ticked(FCDSZendingRL, "J_BOOLEAN4");
}

QString TRLZendingForm::GetEmailAdres()
{
    return FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1");
}

QString TRLZendingForm::GetLogNaamVoornaam()
{
    return FieldText(FCDSZendingRL, "J_TEXT2") + S(" ") + FieldText(FCDSZendingRL, "J_TEXT1");
}

QString TRLZendingForm::GetDialogClass()
{
    return S("TDocSignPsSingleDlg");
}

QString TRLZendingForm::PackageName(const QString&)
{
    QString naamGebruiker;
    if (FCDSSelectInstelling->Active() && FCDSSelectInstelling->Locate(S("IS_ID"), FISID))
        naamGebruiker = FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER");
    return TQumoDocsignUtils::RLDescription(
        FieldText(FCDSZendingRL, "J_LONGTEXT1"), FInstellingsNR, FieldText(FCDSZendingRL, "J_DATE2"),
        naamGebruiker, FieldText(FCDSZendingRL, "J_TEXT1"), FieldText(FCDSZendingRL, "J_TEXT2"));
}

QString TRLZendingForm::DocumentName(const QString&)
{
    return TQumoDocsignUtils::RLDocumentName(FieldText(FCDSZendingRL, "J_INTEGER4"),
                                             FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate());
}

int TRLZendingForm::GetPersoonID()
{
    return FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger();
}

int TRLZendingForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(S("RL%1").arg(FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger())));
}

int TRLZendingForm::GetDocumentSourceId()
{
    return FCDSZendingRL->FieldByName(S("RL_ID"))->AsInteger();
}

TField* TRLZendingForm::GetInstellingIDField()
{
    return FCDSZendingRL->Active() ? FCDSZendingRL->FindField(S("IS_ID")) : nullptr;
}

int TRLZendingForm::GetStafPsID()
{
    TField* field = FCDSZendingRL->FieldByName(S("RL_HANDTEKENINGVAN_FK"));
    return field->IsNull() ? -1 : field->AsInteger();
}

// --- printing

void TRLZendingForm::PrintAfterShipment()
{
    if (FPOAC) {
        TStatusGuard status(S("Afdrukken van inhoud van de zending"));
        Print(OverzichtReport());
    }
    if (FPRLAC) {
        FPrintCopies = FNrCopies > 0 ? FNrCopies : 1;
        struct TReset
        {
            int& Copies;
            ~TReset() { Copies = 1; }
        } reset{FPrintCopies};
        TStatusGuard status(S("Afdrukken van de officiële documenten in %1 exemplaren.").arg(FPrintCopies));
        Print(OfficieleAfdrukReport());
    }
}

void TRLZendingForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                             const QString& fileName)
{
    if (FSignLoop || FMailing || FPrintLoop || reportName != OfficieleAfdrukReport()) {
        if (reportName == OverzichtReport() && FCDSZendingRL->Active()) {
            // The overview lists the messages taken into the shipment.
            const TBookmark here = FCDSZendingRL->GetBookmark();
            FCDSZendingRL->SetFilter(S("J_BOOLEAN1='+'"));
            FCDSZendingRL->SetFiltered(true);
            struct TRestore
            {
                TQumoClientDataSet* DataSet;
                TBookmark Here;
                ~TRestore()
                {
                    DataSet->SetFiltered(false);
                    DataSet->SetFilter(QString());
                    DataSet->GotoBookmark(Here);
                }
            } restore{FCDSZendingRL, here};
            TQumoDBForm::DoPrint(reportName, mode, format, fileName);
            return;
        }
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The request itself is replaced by one print per row: it has no
    // after-print of its own.
    PrintLoop(mode, fileName);
    FPrintReplaced = true;
}

void TRLZendingForm::DoAfterPrint(const QString& reportName)
{
    if (std::exchange(FPrintReplaced, false))
        return;
    TQumoDBForm::DoAfterPrint(reportName);
}

void TRLZendingForm::PrintLoop(TPrintMode mode, const QString& fileName)
{
    if (!FCDSZendingRL->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen berichten om af te drukken."));
    FPrintLoop = true;
    FCDSZendingRL->DisableControls();
    const TBookmark here = FCDSZendingRL->GetBookmark();
    struct TRestore
    {
        TRLZendingForm* Form;
        TBookmark Here;
        ~TRestore()
        {
            Form->FCDSZendingRL->GotoBookmark(Here);
            Form->FCDSZendingRL->EnableControls();
            Form->FPrintLoop = false;
        }
    } restore{this, here};
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    std::unique_ptr<TPrintOptionsGuard> options;
    if (manager) {
        options = std::make_unique<TPrintOptionsGuard>(*manager, true);
        manager->Options().ShowPrinterSetup = false;
        manager->Options().PrinterName = manager->GetDefaultPrinterName();
    }
    const QString folder = fileName.isEmpty() ? (manager ? manager->ExportDir() : QDir::tempPath())
                                              : QFileInfo(fileName).absolutePath();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        if (!Ticked(FCDSZendingRL, "J_BOOLEAN1"))
            continue;
        switch (mode) {
        case TPrintMode::pmPrint:
            for (int i = 0; i < FPrintCopies; ++i)
                Print(OfficieleAfdrukReport());
            break;
        case TPrintMode::pmPreview:
            Preview(OfficieleAfdrukReport());
            break;
        case TPrintMode::pmExport:
            ReportExport(OfficieleAfdrukReport(), S("PDF"),
                         QDir(folder).filePath(Rlzending::ExportFilename(
                             FCDSZendingRL->FieldByName(S("J_DATE1"))->AsDate(),
                             FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger(),
                             FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate(),
                             FieldText(FCDSZendingRL, "J_TEXT1"), FieldText(FCDSZendingRL, "J_TEXT2"))),
                         false);
            break;
        }
    }
}

void TRLZendingForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const bool row = FCDSZendingRL->Active() && !FCDSZendingRL->IsEmpty();
    const auto value = [this, row](const char* field) {
        return row ? FCDSZendingRL->FieldByName(S(field))->AsInteger() : -1;
    };
    params << S("Referentie=%1").arg(FLReferentie->text()) << S("IS_ID=%1").arg(FISID)
           << S("PS_ID=%1").arg(value("PS_ID")) << S("RL_ID=%1").arg(value("RL_ID"))
           << S("DC_ID=%1").arg(value("DC_ID")) << S("JobID=%1").arg(FJobID)
           << S("DSD_ID=%1").arg(FCurrentDSDID) << S("DAT_ID=%1").arg(FDocSignTemplateID);
}

// The official print of a row takes the layout of its RL type: the report
// folder's, else the one the module ships.
QString TRLZendingForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (reportName == OfficieleAfdrukReport()) {
        const QString file =
            S("rl%1.arf")
                .arg(FCDSZendingRL->Active() ? FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger() : 0);
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    if (reportName == OverzichtReport())
        return manager ? manager->ReportFileOrShipped(S("orlzend.arf"), S(":/staffgov/reports"))
                       : S("orlzend.arf");
    return TQumoDBForm::GetReportFileName(reportName);
}

// The current row's RL and what it reports, for the official print.
QList<TDataSet*> TRLZendingForm::ExtraReportDataSets() const
{
    if (!FCDSZendingRL->Active() || FCDSZendingRL->IsEmpty())
        return {};
    const int rlID = FCDSZendingRL->FieldByName(S("RL_ID"))->AsInteger();
    FCDSShowRL->Close();
    FCDSShowRL->ParamByName(S("RL_ID"))->SetAsInteger(rlID);
    FCDSShowRL->Open();
    FCDSRLDetail->Close();
    FCDSRLDetail->ParamByName(S("RL_ID"))->SetAsInteger(rlID);
    FCDSRLDetail->Open();
    return {FCDSShowRL, FCDSRLDetail};
}

// --- the copy for the community education network

void TRLZendingForm::CopyToGO()
{
    if (!FCBGOZending->isVisible() || !FCBGOZending->isChecked())
        return;
    TGOTransferDataModule transfer;
    transfer.OnProgress = [this](QObject&) { FPBProgress->setValue(FPBProgress->value() + 1); };
    FPBProgress->setMaximum(0);
    FPBProgress->show();
    struct THide
    {
        QProgressBar* Bar;
        ~THide() { Bar->hide(); }
    } hide{FPBProgress};
    transfer.TransferFile(FInstellingsNR, QFileInfo(FZendingFilename).path() + S("/") +
                                              QFileInfo(FZendingFilename).completeBaseName() + S(".zip"));
    Qumodlg::ShowMessage(S("Het zendingsbestand werd met succes naar de server gekopieerd"));
}

// --- reset, ticks, closing

void TRLZendingForm::Reset()
{
    FZending.reset();
    if (FJobID != -1)
        CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(FDocID, !FZendingWritten)));
    FJobID = -1;
    FDocID = -1;
    FCommit = false;
    FZendingWritten = false;
    FCDSZendingRL->Close();
    SetMainAction(FAPrepare);
    FCBTestZending->setEnabled(true);
    FInstellingsNR.clear();
    FISFlags = 0;
    FISFlags2 = 0;
    FReferentie.clear();
    FReferentieNr.clear();
    FZendingFilename.clear();
    FLReferentie->clear();
    FPNFouten->setProperty("shown", false);
    FPNFouten->hide();
    UpdateActions();
}

void TRLZendingForm::SelectAll(bool ticked)
{
    if (!FCDSZendingRL->Active())
        return;
    const QString value = ticked ? Plus() : S("-");
    const TBookmark here = FCDSZendingRL->GetBookmark();
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    FCDSZendingRL->GotoBookmark(here);
    FCDSZendingRL->EnableControls();
}

TCloseQueryResult TRLZendingForm::CloseQuery()
{
    if (FMailing)
        return TCloseQueryResult::cqCancel;
    RunUserAction([this] { Reset(); });
    return TCloseQueryResult::cqDiscard;
}

// --- settings

TSettingsFrameClass TRLZendingForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TRLZendingSettingsFrame>(S("TRLZendingSettingsFrame"));
}

void TRLZendingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString s = section + S(".") + S(cSection);
    ini.WriteBool(s, S("PrintContents"), FPOAC);
    ini.WriteBool(s, S("PrintRL"), FPRLAC);
    if (FPRLAC)
        ini.WriteInteger(s, S("Copies"), FNrCopies);
    ini.WriteBool(s, S("MailRL"), FMRLAC);
    ini.WriteBool(s, S("SignRl"), FSAC);
    ini.WriteMultilineString(s, S("MailInhoud"), FMailInhoud);
}

void TRLZendingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString s = section + S(".") + S(cSection);
    FPOAC = ini.ReadBool(s, S("PrintContents"), false);
    FPRLAC = ini.ReadBool(s, S("PrintRL"), false);
    if (FPRLAC)
        FNrCopies = ini.ReadInteger(s, S("Copies"), 1);
    FMRLAC = ini.ReadBool(s, S("MailRL"), false);
    FSAC = ini.ReadBool(s, S("SignRl"), false);
    FMailInhoud = ini.ReadMultilineString(s, S("MailInhoud"), Rlzending::DefaultMailInhoud());
    FPrintCopies = 1;
}
