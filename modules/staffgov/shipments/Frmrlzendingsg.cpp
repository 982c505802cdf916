#include "Frmrlzendingsg.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Docsignutils.h"
#include "Frarlzendingsettings.h"
#include "Frmrlzending.h"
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
#include "rtl/Format.h"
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
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr auto cSGProvider = "DSPOScholenGemeenschap";
constexpr auto cInstellingenProvider = "DSPISOverzichtSG";
constexpr auto cZendingRLProvider = "DSPZendingRL";
constexpr auto cZendingProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
constexpr auto cDocumentenProvider = "DSPDocumenten";
constexpr auto cShowRLProvider = "DSPShowRL";
constexpr auto cRLDetailProvider = "DSPRLDetail";
constexpr auto cDocumentTypes = "DSDT";
constexpr auto cRightsKey = "TRLZendingPerSGForm";
constexpr auto cSection = "Defaults";
// Bit value 1 of IS_FLAGS: a virtual institution, which ships nothing.
constexpr int cVirtueel = 1;

QString FieldText(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

bool Ticked(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString() == S("+");
}

int FieldInt(TDataSet* dataSet, const char* field)
{
    TField* f = dataSet->FindField(S(field));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString SystemErrorText(int code)
{
    return code > 0 ? S(" (%1)").arg(QString::fromLocal8Bit(std::strerror(code))) : QString();
}

QString ReadErrorText()
{
    return S("Er zijn fouten ontdekt tijdens het aanmaken van de zending\r\nEr wordt geen zendingsbestand aangemaakt.");
}

} // namespace

// --- texts

QString TRLZendingPerSGForm::SuccesParagraaf(const QString& instellingsNr, const QString& referentieNr,
                                             int waarschuwingen)
{
    return S("Instellingsnummer  ") + instellingsNr + S(" :\r\nDe zending met ") + referentieNr +
           S(" werd met succes aangemaakt (met ") + QString::number(waarschuwingen) + S(" waarschuwingen)") +
           S("\r\n");
}

QString TRLZendingPerSGForm::FoutParagraaf(const QString& instellingsNr, int waarschuwingen, int fouten)
{
    return S("Instellingsnummer  ") + instellingsNr +
           S(" :\r\nDe zerozu zending kon niet aangemaakt worden, er zijn ") + QString::number(waarschuwingen) +
           S(" waarschuwingen en ") + QString::number(fouten) + S(" fouten") + S("\r\n");
}

QString TRLZendingPerSGForm::ExportBase(const QString& reportName)
{
    QString base = reportName;
    base.replace(QLatin1Char(' '), QLatin1Char('_'));
    return base;
}

// --- the screen

TRLZendingPerSGForm::TRLZendingPerSGForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Zerozu zendingen aanmaken per scholengemeenschap"));
    SetTabCaption(S("Zerozu zendingen aanmaken per SG"));
    SetGroup(S("Zerozu"));
    SetRightsKey(S(cRightsKey));
    SetDefaultBrowserForm(S("TZerozuBrowseSGForm"));
    FMailInhoud = Rlzending::DefaultMailInhoud();

    FCDSSG = CreateClientDataSet(S(cSGProvider), S("CDSSG"));
    FCDSSG->SetIDField(S("SG_ID"));
    FCDSInstellingenInSG = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingenInSG"));
    FCDSInstellingenInSG->SetIDField(S("IS_ID"));
    FCDSInstellingenInSG->SetReadOnly(true);
    FCDSZendingRL = CreateClientDataSet(S(cZendingRLProvider), S("CDSZendingRL"));
    FCDSZendingRL->SetIDField(S("J_ID"));
    FCDSZendingRL->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet.")); };
    FCDSZendingRL->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet.")); };
    FCDSZendingRL->BeforePost = [](TDataSet& dataSet) {
        for (const char* name : {"J_BOOLEAN1", "J_BOOLEAN2", "J_BOOLEAN3", "J_BOOLEAN4", "J_BOOLEAN5"}) {
            TField* field = dataSet.FieldByName(S(name));
            const QString value = field->AsString();
            if (value != S("+") && value != S("-"))
                Qumoutils::RaiseClientError(S("Vul \"+\" of \"-\" in bij \"%s\"."), {field->DisplayLabel()});
        }
    };
    // The user's tick is the row's choice ("Select"), except while a create
    // run marks the rows of one institution after the other.
    FCDSZendingRL->AfterPost = [this](TDataSet& dataSet) {
        if (!FMarking)
            FSelect[FieldInt(&dataSet, "J_ID")] = Ticked(&dataSet, "J_BOOLEAN1");
    };
    FCDSZendingRL->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("Select"))->SetAsString(FSelect.value(FieldInt(&dataSet, "J_ID"), false) ? S("+") : S("-"));
    };
    FCDSZendingRL->AddCalcField(S("Select"), TFieldType::ftString, 1);
    FCDSZendingRL->AddLookupField(S("Instellingsnummer"), TFieldType::ftString, 6, S("J_INTEGER8"),
                                  FCDSInstellingenInSG, S("IS_ID"), S("SC_INSTELLINGSNUMMER"));
    FCDSZendingRL->AddLookupField(S("IS_NAAMGEBRUIKER"), TFieldType::ftString, 80, S("J_INTEGER8"),
                                  FCDSInstellingenInSG, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FCDSZending = CreateClientDataSet(S(cZendingProvider), S("CDSZending"));
    FCDSSelectZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSSelectZerozuMap"));
    FCDSShowRL = CreateClientDataSet(S(cShowRLProvider), S("CDSShowRL"));
    FCDSRLDetail = CreateClientDataSet(S(cRLDetailProvider), S("CDSRLDetail"));
    FDSZendingRL = CreateDataSource(FCDSZendingRL);
    SetMainDataSource(FDSZendingRL);
    SetSaveOnPrint(true);

    AddReportDef(TRLZendingForm::OverzichtReport(), S("orlzend.arf"), true);
    AddReportDef(TRLZendingForm::OfficieleAfdrukReport(), S("rl.arf"));

    BuildLayout();
    UpdateActions();
}

// Owns: the shipment's server job; every prepared document that was not
// written goes with it.
TRLZendingPerSGForm::~TRLZendingPerSGForm()
{
    SilenceData();
    if (FJobID == -1)
        return;
    try {
        if (FDocList.isEmpty())
            CleanJob(JobZending, FJobID, QVariant());
        for (const QString& entry : std::as_const(FDocList)) {
            const int isID = entry.section(QLatin1Char('='), 0, 0).toInt();
            const int docID = entry.section(QLatin1Char('='), 1).toInt();
            CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(docID, !FWritten.contains(isID))));
        }
    } catch (...) {
        // The server drops the job's rows with the session in any case.
    }
}

void TRLZendingPerSGForm::BuildLayout()
{
    auto* top = new QWidget(this);
    top->setObjectName(S("PNTop"));
    auto* form = new QFormLayout(top);

    FLEScholengemeenschap = new TQumoLookupEdit(top);
    FLEScholengemeenschap->setObjectName(S("LEScholengemeenschap"));
    FLEScholengemeenschap->SetLookupDataSet(FCDSSG, S("SG_ID"), S("SG_NUMMER"));
    FLEScholengemeenschap->SetSearchTitle(S("Scholengemeenschap"));
    FLScholengemeenschap = new QLabel(top);
    FLScholengemeenschap->setObjectName(S("LScholengemeenschap"));
    auto* sgRow = new QHBoxLayout;
    sgRow->addWidget(FLEScholengemeenschap, 1);
    sgRow->addWidget(FLScholengemeenschap, 2);
    auto* sgCaption = new QLabel(S("&Scholengemeenschap"), top);
    sgCaption->setBuddy(FLEScholengemeenschap->Editor());
    form->addRow(sgCaption, sgRow);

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
    for (QPushButton* b : {FBMain, FBClear, FBSelectAll, FBSelectNone})
        buttonRow->addWidget(b);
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

    FLEScholengemeenschap->OnChange = [this] { SGChange(); };
    connect(FEZerozuMap, &QLineEdit::textEdited, this, [this](const QString& text) { FSGZerozuMap = text; });
    connect(FBZerozuMap, &QToolButton::clicked, this, Guarded([this] {
                const QString folder = QFileDialog::getExistingDirectory(
                    this, S("Selecteer de map waar de zerozu zending moet komen"), FEZerozuMap->text());
                if (!folder.isEmpty()) {
                    FSGZerozuMap = Adminprefs::WithTrailingSeparator(folder);
                    FEZerozuMap->setText(FSGZerozuMap);
                }
            }));
    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { Prepare(); }));
    connect(FAExecute, &QAction::triggered, this, Guarded([this] { Create(); }));
    connect(FAClear, &QAction::triggered, this, Guarded([this] { Reset(); }));
    connect(FASelectAll, &QAction::triggered, this, Guarded([this] { SelectAll(true); }));
    connect(FASelectNone, &QAction::triggered, this, Guarded([this] { SelectAll(false); }));
    FCDSZendingRL->AfterClose = [this](TDataSet&) { UpdateActions(); };
    resize(950, 600);
}

void TRLZendingPerSGForm::SetMainAction(QAction* action)
{
    FMainAction = action;
    FBMain->setText(action->text());
    FBMain->setEnabled(action->isEnabled());
}

void TRLZendingPerSGForm::UpdateActions()
{
    if (!FAPrepare)
        return;
    const bool open = FCDSZendingRL->Active();
    const bool rows = open && !FCDSZendingRL->IsEmpty();
    FAPrepare->setEnabled(FSGID != -1 && !open);
    FAExecute->setEnabled(rows && FMainAction == FAExecute);
    FAClear->setEnabled(open);
    FASelectAll->setEnabled(rows);
    FASelectNone->setEnabled(rows);
    if (FMainAction)
        FBMain->setEnabled(FMainAction->isEnabled());
}

void TRLZendingPerSGForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSSG->Open();
    FCDSSG->SetFilter(S("SG_ID <> 0"));
    FCDSSG->SetFiltered(true);
    FCDSZendingRL->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"Instellingsnummer", "Instellingsnummer"},
                             {"J_INTEGER4", "Type RL"},
                             {"J_INTEGER5", "Gebeurteniscode"},
                             {"J_DATE2", "Geldigheidsdatum"},
                             {"J_DATE1", "Datum aanmaak"},
                             {"J_LONGTEXT1", "Omschrijving"},
                             {"J_BOOLEAN2", "RL Mailen"},
                             {"J_BOOLEAN3", "Aanstellingsdoc. Mailen"},
                             {"J_SHORTTEXT1", "Code"},
                             {"J_TEXT3", "Stamboeknummer"},
                             {"J_TEXT1", "Naam"},
                             {"J_TEXT2", "Voornaam"},
                             {"J_MEMO", "Fouttekst"},
                             {"J_INTEGER6", "Fouten"},
                             {"J_INTEGER7", "Waarschuwingen"},
                             {"J_EXTRALONGTEXT1", "Email"},
                             {"J_BOOLEAN4", "Digitaal tekenen?"},
                             {"J_BOOLEAN5", "Aanstellingsdoc Digitaal tekenen"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "RL_ID", "PS_ID", "DC_ID", "J_TEXT3", "J_MEMO",
                       "J_INTEGER8", "RL_HANDTEKENINGVAN_FK", "HOOFDSTRUCTUUR", "Select", "IS_NAAMGEBRUIKER"});
        for (const char* name : {"J_DATE1", "J_DATE2"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
        const bool maatwerk = dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
        ds.FieldByName(S("J_BOOLEAN2"))->SetVisible(FMRLAC);
        ds.FieldByName(S("J_BOOLEAN4"))->SetVisible(FSAC);
        ds.FieldByName(S("J_BOOLEAN3"))->SetVisible(maatwerk);
        ds.FieldByName(S("J_BOOLEAN5"))->SetVisible(maatwerk);
        FGZendingRL->SetColumnOrder({S("J_BOOLEAN1"), S("Instellingsnummer"), S("J_INTEGER4"), S("J_INTEGER5"),
                                     S("J_DATE2"), S("J_DATE1"), S("J_LONGTEXT1"), S("J_BOOLEAN2"), S("J_BOOLEAN3"),
                                     S("J_SHORTTEXT1"), S("J_TEXT1"), S("J_TEXT2"), S("J_INTEGER6"), S("J_INTEGER7"),
                                     S("J_EXTRALONGTEXT1"), S("J_BOOLEAN4"), S("J_BOOLEAN5")});
        UpdateActions();
    };
}

void TRLZendingPerSGForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FPNFouten->setVisible(FPNFouten->property("shown").toBool());
    FLBackupMap->setText(Adminprefs::BackupZerozuMap());
}

void TRLZendingPerSGForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    Adminprefs::InitInstellingLookup(FLEScholengemeenschap, master);
    if (FLEScholengemeenschap->GetLookupID() != FSGID)
        SGChange();
}

// --- the school group

void TRLZendingPerSGForm::SGChange()
{
    const int id = int(FLEScholengemeenschap->GetLookupID());
    if (id == FSGID)
        return;
    if (id == -1) {
        FSGID = -1;
        FSGZerozuMap.clear();
        FEZerozuMap->clear();
        FLScholengemeenschap->clear();
        Reset();
        return;
    }
    Reset();
    FSGID = id;
    FCDSInstellingenInSG->Close();
    FCDSInstellingenInSG->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    FCDSInstellingenInSG->Open();
    TDataSet* list = FLEScholengemeenschap->LookupDataSet();
    FLScholengemeenschap->setText(list && list->FindField(S("SG_NAAMOFFICIEEL")) && list->Locate(S("SG_ID"), id)
                                      ? FieldText(list, "SG_NAAMOFFICIEEL")
                                      : QString());
    FSGZerozuMap.clear();
    FEZerozuMap->clear();
    BepaalZerozuMap();
    UpdateActions();
}

void TRLZendingPerSGForm::BepaalZerozuMap()
{
    FCDSSelectZerozuMap->Close();
    FCDSSelectZerozuMap->ParamByName(S("IS_ID"))->SetAsInteger(-1);
    FCDSSelectZerozuMap->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    FCDSSelectZerozuMap->Open();
    if (FCDSSelectZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor scholengemeenschap %d"), {FSGID});
    FSGZerozuMap = Adminprefs::WithTrailingSeparator(Qumoutils::ExpandFilenameBaseDir(
        FieldText(FCDSSelectZerozuMap, "IS_ZEROZUTOSEND"), Adminprefs::ZerozuMap()));
    FEZerozuMap->setText(FSGZerozuMap);
}

QString TRLZendingPerSGForm::ListValue(const QStringList& list, int isID) const
{
    const QString key = QString::number(isID) + QLatin1Char('=');
    for (const QString& entry : list)
        if (entry.startsWith(key))
            return entry.mid(key.size());
    return QString();
}

QVariantList TRLZendingPerSGForm::JobData(const QString& bestand) const
{
    return Rlzending::JobData(FISID, FDocID, FCommit, false, FReferentie, 0, bestand);
}

void TRLZendingPerSGForm::SetSelected(int jID, bool value)
{
    FSelect[jID] = value;
}

// --- prepare

void TRLZendingPerSGForm::Prepare()
{
    if (FSGID == -1)
        return;
    if (FJobID != -1)
        Reset();
    if (FCDSZendingRL->Active() && FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    const QDate today = QDate::currentDate();
    for (FCDSInstellingenInSG->First(); !FCDSInstellingenInSG->Eof(); FCDSInstellingenInSG->Next()) {
        FISID = FieldInt(FCDSInstellingenInSG, "IS_ID");
        if ((FieldInt(FCDSInstellingenInSG, "IS_FLAGS") & cVirtueel) != 0)
            continue;
        if (FJobID == -1)
            FJobID = GetJobID();
        FDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
        FDocList << S("%1=%2").arg(FISID).arg(FDocID);
        const Rlzending::TZendingNamen namen = Rlzending::MaakZendingNamen(FSGZerozuMap, FISID, today, FDocID);
        FReferentie = namen.Referentie;
        FRefList << S("%1=%2").arg(FISID).arg(FReferentie);
        FRefNrs[FISID] = namen.ReferentieNr;
        PrepareJob(JobZending, FJobID, CreateJobData(JobData(QString())));
    }
    SetMainAction(FAExecute);
    FSelect.clear();
    FCDSZendingRL->Close();
    FCDSZendingRL->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSZendingRL->Open();
    bool warnings = false;
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        FSelect[FieldInt(FCDSZendingRL, "J_ID")] = Ticked(FCDSZendingRL, "J_BOOLEAN1");
        TField* w = FCDSZendingRL->FieldByName(S("J_INTEGER7"));
        warnings = warnings || (!w->IsNull() && w->AsInteger() > 0);
    }
    FCDSZendingRL->Refresh();
    FPNFouten->setProperty("shown", warnings);
    FPNFouten->setVisible(warnings);
    FCDSZendingRL->First();
    UpdateActions();
}

// --- create

// Gives the rows of one institution that the user chose the job's tick,
// every other row none, and sends the ticks to the server; answers whether
// the institution has a chosen row.
bool TRLZendingPerSGForm::MarkInstelling(int isID)
{
    if (FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    FMarking = true;
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FMarking};
    bool any = false;
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        const bool mark = FSelect.value(FieldInt(FCDSZendingRL, "J_ID"), false) &&
                          FieldInt(FCDSZendingRL, "J_INTEGER8") == isID;
        any = any || mark;
        const QString value = mark ? S("+") : S("-");
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    FCDSZendingRL->ApplyUpdates(0);
    FCDSZendingRL->First();
    FCDSZendingRL->EnableControls();
    return any;
}

// The job's ticks follow the user's choice again.
void TRLZendingPerSGForm::RestoreTicks()
{
    if (!FCDSZendingRL->Active())
        return;
    FMarking = true;
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FMarking};
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        const QString value = FSelect.value(FieldInt(FCDSZendingRL, "J_ID"), false) ? S("+") : S("-");
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    FCDSZendingRL->ApplyUpdates(0);
    FCDSZendingRL->First();
    FCDSZendingRL->EnableControls();
}

void TRLZendingPerSGForm::Create()
{
    SetMainAction(FAPrepare);
    UpdateActions();
    FPrintCheck = true;
    FResultMsg.clear();
    FWrittenFiles.clear();
    struct TEnd
    {
        TRLZendingPerSGForm* Form;
        ~TEnd()
        {
            Form->FPrintCheck = false;
            try {
                Form->RestoreTicks();
            } catch (...) {
            }
            Form->UpdateActions();
        }
    } end{this};
    if (FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    for (FCDSInstellingenInSG->First(); !FCDSInstellingenInSG->Eof(); FCDSInstellingenInSG->Next()) {
        const int isID = FieldInt(FCDSInstellingenInSG, "IS_ID");
        const QString doc = ListValue(FDocList, isID);
        if (doc.isEmpty())
            continue;
        FISID = isID;
        FInstellingsNR = FieldText(FCDSInstellingenInSG, "SC_INSTELLINGSNUMMER");
        FFlags2 = FieldInt(FCDSInstellingenInSG, "IS_FLAGS2");
        if (!MarkInstelling(isID))
            continue;
        const TBookmark institution = FCDSInstellingenInSG->GetBookmark();
        FDocID = doc.toInt();
        FReferentie = ListValue(FRefList, isID);
        FReferentieNr = FRefNrs.value(isID);
        FZendingFilename = Rlzending::MaakZendingNamen(FSGZerozuMap, isID, QDate::currentDate(), FDocID).Bestand;
        ExecuteJob(JobZending, FJobID, CreateJobData(JobData(QFileInfo(FZendingFilename).fileName())));
        FZendingWritten = false;
        bool geschreven = false;
        ReadBack(geschreven);
        FCDSInstellingenInSG->GotoBookmark(institution);
    }
    if (!FResultMsg.isEmpty())
        Qumodlg::ShowMessage(FResultMsg);
}

void TRLZendingPerSGForm::ReadBack(bool& geschreven)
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
        // The institutions done so far are shipped: their results come with
        // the error.
        QString text = ReadErrorText();
        if (!FResultMsg.isEmpty())
            text += S("\r\n\r\n") + FResultMsg;
        FResultMsg.clear();
        Qumoutils::RaiseClientError(text);
    }
    if (Analyse()) {
        Write();
        geschreven = true;
        FResultMsg += SuccesParagraaf(FInstellingsNR, FReferentieNr, FWCount);
    } else {
        FResultMsg += FoutParagraaf(FInstellingsNR, FWCount, FECount);
    }
}

bool TRLZendingPerSGForm::Analyse()
{
    int errors = FZending->GetErrorCount();
    FZending->Check();
    int warnings = 0;
    FMarking = true;
    FCDSZendingRL->DisableControls();
    struct TEnable
    {
        TRLZendingPerSGForm* Form;
        ~TEnable()
        {
            Form->FCDSZendingRL->EnableControls();
            Form->FMarking = false;
        }
    } enable{this};
    for (int i = 0; i < FZending->GetBerichtCount(); ++i) {
        const Rlzending::TBerichtAnalyse analyse = Rlzending::AnalyseBericht(*FZending->GetBericht(i));
        if (analyse.RLID == -1)
            continue;
        if (!FCDSZendingRL->Locate(S("RL_ID"), analyse.RLID))
            Qumoutils::RaiseClientError(S("interne fout: Kon de RL met ID %d niet vinden"), {analyse.RLID});
        errors += analyse.Fouten;
        warnings += analyse.Waarschuwingen;
        // A message without errors or warnings keeps what its row showed.
        if (analyse.Fouten > 0 || analyse.Waarschuwingen > 0) {
            FCDSZendingRL->Edit();
            FCDSZendingRL->FieldByName(S("J_INTEGER6"))->SetAsInteger(analyse.Fouten);
            FCDSZendingRL->FieldByName(S("J_INTEGER7"))->SetAsInteger(analyse.Waarschuwingen);
            FCDSZendingRL->FieldByName(S("J_MEMO"))->SetAsString(analyse.Fouttekst.join(S("\r\n")));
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

void TRLZendingPerSGForm::Write()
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
    struct TCommitOff
    {
        bool& Flag;
        ~TCommitOff() { Flag = false; }
    } off{FCommit};
    ExecuteJob(JobZending, FJobID, CreateJobData(JobData(QFileInfo(FZendingFilename).fileName())));
    FCommit = false;
    FZendingWritten = true;
    FWritten.insert(FISID);
    FWrittenFiles[FISID] = FZendingFilename;
    if (FMRLAC)
        Mail();
    if (FSAC)
        Sign();
    PrintAfterShipment();
}

// --- mail

void TRLZendingPerSGForm::Mail()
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
    mailer->ShowMailResult(S("Afdruk RL_") + FInstellingsNR);
}

void TRLZendingPerSGForm::MailLoop(TQumoMassMailer& mailer)
{
    FCDSZendingRL->DisableControls();
    const TBookmark here = FCDSZendingRL->GetBookmark();
    struct TRestore
    {
        TRLZendingPerSGForm* Form;
        TBookmark Here;
        ~TRestore()
        {
            Form->FCDSZendingRL->GotoBookmark(Here);
            Form->FCDSZendingRL->EnableControls();
            Form->FPBProgress->hide();
        }
    } restore{this, here};
    FPBProgress->setMaximum(FCDSZendingRL->RecordCount());
    FPBProgress->setValue(0);
    FPBProgress->show();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        FPBProgress->setValue(FPBProgress->value() + 1);
        QApplication::processEvents();
        if (!Ticked(FCDSZendingRL, "J_BOOLEAN1") || !Ticked(FCDSZendingRL, "J_BOOLEAN2"))
            continue;
        const QString naam = FieldText(FCDSZendingRL, "J_TEXT1").trimmed();
        const QString voornaam = FieldText(FCDSZendingRL, "J_TEXT2").trimmed();
        mailer.Addrecipient(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1"), voornaam, naam, true);
        mailer.SetSubject(Sysutils::Format(S("RL - %s %s"), {naam, voornaam}));
        // The kept text only: its first two "%s" take the names.
        mailer.SetBody(Rlzending::MailBody(QString(), FMailInhoud, naam, voornaam)
                           .split(QRegularExpression(S("\r\n|\n|\r"))));
        mailer.CreateAtt(TRLZendingForm::OfficieleAfdrukReport(), S("PDF"), true, S("pdf"), S("RL.pdf"));
        if (!mailer.ExampleConfirmed())
            mailer.ShowExample(false, false);
        if (!mailer.ExampleConfirmed())
            break;
        mailer.SendMail();
    }
}

// --- signing

void TRLZendingPerSGForm::Sign()
{
    FSignLoop = true;
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{FSignLoop};
    Docsign::SignReport(this, TRLZendingForm::OfficieleAfdrukReport(), FCDSZendingRL);
}

bool TRLZendingPerSGForm::GetDoProcessRecord()
{
    return Ticked(FCDSZendingRL, "J_BOOLEAN1") &&
           TQumoEmail::ValidEmail(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1")) &&
           Ticked(FCDSZendingRL, "J_BOOLEAN4");
}

QString TRLZendingPerSGForm::GetEmailAdres()
{
    return FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1");
}

QString TRLZendingPerSGForm::GetLogNaamVoornaam()
{
    return FieldText(FCDSZendingRL, "J_TEXT2") + S(" ") + FieldText(FCDSZendingRL, "J_TEXT1");
}

QString TRLZendingPerSGForm::GetDialogClass()
{
    return S("TDocSignPsSingleDlg");
}

QString TRLZendingPerSGForm::PackageName(const QString&)
{
    return TQumoDocsignUtils::RLDescription(
        FieldText(FCDSZendingRL, "J_LONGTEXT1"), FieldText(FCDSZendingRL, "Instellingsnummer"),
        FieldText(FCDSZendingRL, "J_DATE2"), FieldText(FCDSZendingRL, "IS_NAAMGEBRUIKER"),
        FieldText(FCDSZendingRL, "J_TEXT1"), FieldText(FCDSZendingRL, "J_TEXT2"));
}

QString TRLZendingPerSGForm::DocumentName(const QString&)
{
    return TQumoDocsignUtils::RLDocumentName(FieldText(FCDSZendingRL, "J_INTEGER4"),
                                             FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate());
}

int TRLZendingPerSGForm::GetPersoonID()
{
    return FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger();
}

int TRLZendingPerSGForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(S("RL%1").arg(FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger())));
}

int TRLZendingPerSGForm::GetDocumentSourceId()
{
    return FCDSZendingRL->FieldByName(S("RL_ID"))->AsInteger();
}

TField* TRLZendingPerSGForm::GetInstellingIDField()
{
    return FCDSZendingRL->Active() ? FCDSZendingRL->FindField(S("J_INTEGER8")) : nullptr;
}

int TRLZendingPerSGForm::GetStafPsID()
{
    TField* field = FCDSZendingRL->FieldByName(S("RL_HANDTEKENINGVAN_FK"));
    return field->IsNull() ? -1 : field->AsInteger();
}

// --- printing

void TRLZendingPerSGForm::PrintAfterShipment()
{
    if (FPOAC) {
        TStatusGuard status(S("Afdrukken van inhoud van de zending"));
        Print(TRLZendingForm::OverzichtReport());
    }
    if (FPRLAC) {
        FPrintCopies = FNrCopies > 0 ? FNrCopies : 1;
        struct TReset
        {
            int& Copies;
            ~TReset() { Copies = 1; }
        } reset{FPrintCopies};
        TStatusGuard status(S("Afdrukken van de officiële documenten in %1 exemplaren.").arg(FPrintCopies));
        Print(TRLZendingForm::OfficieleAfdrukReport());
    }
}

void TRLZendingPerSGForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                  const QString& fileName)
{
    const bool official = reportName == TRLZendingForm::OfficieleAfdrukReport();
    const bool overview = reportName == TRLZendingForm::OverzichtReport();
    if (!FSignLoop && !FMailing && !FPrintLoop && (official || (overview && !FPrintCheck))) {
        // The request is replaced by one print per row, or per institution.
        if (official)
            PrintLoop(mode, fileName);
        else
            OverzichtLoop(mode, fileName);
        FPrintReplaced = true;
        return;
    }
    if (overview && FCDSZendingRL->Active()) {
        // The overview lists the messages of the institution being printed.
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
}

void TRLZendingPerSGForm::DoAfterPrint(const QString& reportName)
{
    if (std::exchange(FPrintReplaced, false))
        return;
    TQumoDBForm::DoAfterPrint(reportName);
}

void TRLZendingPerSGForm::PrintLoop(TPrintMode mode, const QString& fileName)
{
    if (!FCDSZendingRL->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen berichten om af te drukken."));
    FPrintLoop = true;
    FCDSZendingRL->DisableControls();
    const TBookmark here = FCDSZendingRL->GetBookmark();
    struct TRestore
    {
        TRLZendingPerSGForm* Form;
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
    const QString report = TRLZendingForm::OfficieleAfdrukReport();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        // In a create run the rows of the institution being shipped, else
        // the user's choice.
        const bool takesPart = FPrintCheck ? Ticked(FCDSZendingRL, "J_BOOLEAN1")
                                           : FSelect.value(FieldInt(FCDSZendingRL, "J_ID"), false);
        if (!takesPart)
            continue;
        FISID = FieldInt(FCDSZendingRL, "J_INTEGER8");
        switch (mode) {
        case TPrintMode::pmPrint:
            for (int i = 0; i < FPrintCopies; ++i)
                Print(report);
            break;
        case TPrintMode::pmPreview:
            Preview(report);
            break;
        case TPrintMode::pmExport:
            ReportExport(report, S("PDF"),
                         QDir(folder).filePath(ExportBase(report) + S("_") + FieldText(FCDSZendingRL, "J_TEXT1") +
                                               S("-") + FieldText(FCDSZendingRL, "J_TEXT2") + S("-") + S(".pdf")),
                         false);
            break;
        }
    }
}

void TRLZendingPerSGForm::OverzichtLoop(TPrintMode mode, const QString& fileName)
{
    if (!FCDSZendingRL->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen berichten om af te drukken."));
    FPrintLoop = true;
    const int wasIS = FISID;
    const QString wasNR = FInstellingsNR;
    struct TRestore
    {
        TRLZendingPerSGForm* Form;
        int IS;
        QString NR;
        ~TRestore()
        {
            Form->FPrintLoop = false;
            Form->FISID = IS;
            Form->FInstellingsNR = NR;
            try {
                Form->RestoreTicks();
            } catch (...) {
            }
        }
    } restore{this, wasIS, wasNR};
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
    const QString report = TRLZendingForm::OverzichtReport();
    for (FCDSInstellingenInSG->First(); !FCDSInstellingenInSG->Eof(); FCDSInstellingenInSG->Next()) {
        const int isID = FieldInt(FCDSInstellingenInSG, "IS_ID");
        FISID = isID;
        FInstellingsNR = FieldText(FCDSInstellingenInSG, "SC_INSTELLINGSNUMMER");
        const TBookmark institution = FCDSInstellingenInSG->GetBookmark();
        const bool marked = MarkInstelling(isID);
        FCDSInstellingenInSG->GotoBookmark(institution);
        if (!marked)
            continue;
        switch (mode) {
        case TPrintMode::pmPrint:
            for (int i = 0; i < FPrintCopies; ++i)
                Print(report);
            break;
        case TPrintMode::pmPreview:
            Preview(report);
            break;
        case TPrintMode::pmExport:
            ReportExport(report, S("pdf"),
                         QDir(folder).filePath(ExportBase(report) + S("_") + FInstellingsNR + S("-") + S(".pdf")),
                         false);
            break;
        }
    }
}

void TRLZendingPerSGForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const bool row = FCDSZendingRL->Active() && !FCDSZendingRL->IsEmpty();
    const auto value = [this, row](const char* field) {
        return row ? FCDSZendingRL->FieldByName(S(field))->AsInteger() : -1;
    };
    params << S("IS_ID=%1").arg(FISID) << S("Referentie=%1").arg(ListValue(FRefList, FISID))
           << S("PS_ID=%1").arg(value("PS_ID")) << S("RL_ID=%1").arg(value("RL_ID"))
           << S("DC_ID=%1").arg(value("DC_ID")) << S("JobID=%1").arg(FJobID)
           << S("DSD_ID=%1").arg(FCurrentDSDID) << S("DAT_ID=%1").arg(FDocSignTemplateID);
}

QString TRLZendingPerSGForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (reportName == TRLZendingForm::OfficieleAfdrukReport()) {
        const QString file =
            S("rl%1.arf")
                .arg(FCDSZendingRL->Active() ? FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger() : 0);
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    if (reportName == TRLZendingForm::OverzichtReport())
        return manager ? manager->ReportFileOrShipped(S("orlzend.arf"), S(":/staffgov/reports"))
                       : S("orlzend.arf");
    return TQumoDBForm::GetReportFileName(reportName);
}

QList<TDataSet*> TRLZendingPerSGForm::ExtraReportDataSets() const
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

// --- reset, ticks, closing

void TRLZendingPerSGForm::Reset()
{
    FZending.reset();
    if (FJobID != -1) {
        // Every prepared document of the run: one not written goes.
        if (FDocList.isEmpty())
            CleanJob(JobZending, FJobID, QVariant());
        for (const QString& entry : std::as_const(FDocList)) {
            const int isID = entry.section(QLatin1Char('='), 0, 0).toInt();
            const int docID = entry.section(QLatin1Char('='), 1).toInt();
            CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(docID, !FWritten.contains(isID))));
        }
    }
    FDocID = -1;
    FCommit = false;
    FZendingWritten = false;
    FCDSZendingRL->Close();
    SetMainAction(FAPrepare);
    FInstellingsNR.clear();
    FDocList.clear();
    FRefList.clear();
    FRefNrs.clear();
    FWritten.clear();
    FSelect.clear();
    FPNFouten->setProperty("shown", false);
    FPNFouten->hide();
    UpdateActions();
}

void TRLZendingPerSGForm::SelectAll(bool ticked)
{
    if (!FCDSZendingRL->Active())
        return;
    const QString value = ticked ? S("+") : S("-");
    const TBookmark here = FCDSZendingRL->GetBookmark();
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        FSelect[FieldInt(FCDSZendingRL, "J_ID")] = ticked;
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    FCDSZendingRL->GotoBookmark(here);
    FCDSZendingRL->EnableControls();
}

TCloseQueryResult TRLZendingPerSGForm::CloseQuery()
{
    if (FMailing)
        return TCloseQueryResult::cqCancel;
    RunUserAction([this] { Reset(); });
    return TCloseQueryResult::cqDiscard;
}

// --- settings

TSettingsFrameClass TRLZendingPerSGForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TRLZendingSettingsFrame>(S("TRLZendingSettingsFrame"));
}

void TRLZendingPerSGForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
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

void TRLZendingPerSGForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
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
