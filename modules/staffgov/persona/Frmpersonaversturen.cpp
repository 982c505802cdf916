/*
 * Sends prepared Persona notifications for the chosen item of one organisational level, then
 * prints, mails and offers for signing the ones that were processed. Choosing an item or type has
 * Prepare fill a job and show its rows in FCDSMeldingen. SendSelected runs the job again per
 * ticked row, AfterSend reads the batch back into FCDSVerzondenMeldingen, and ShowResult reloads
 * the grid. The print, mail and sign loops walk FCDSVerzondenMeldingen, and the report and signing
 * methods answer from its current row, so its cursor must stay put during such a call. FJobID
 * links the job calls; FSending blocks reloading and closing meanwhile.
 */
#include "Frmpersonaversturen.h"

#include "Personascherm.h"
#include "Adminprefs.h"
#include "Frapersonameldingviewer.h"
#include "Frapersonaversturensettings.h"
#include "Schermdelen.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "net/Massmailer.h"
#include "persona/PersonaTypes.h"
#include "persona/PersonaUtils.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"
#include "widgets/Settingsframe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Personascherm;

namespace {

constexpr auto cMeldingenProvider = "DSPMeldingenJobdata";
constexpr auto cVerzondenProvider = "DPSPersonaSelectMeldingenVanBatch";
constexpr auto cMailTekstProvider = "DSPSelectISPersonaMailTekst";
constexpr auto cMeldingVraagProvider = "DSPSelectPersonaMeldingComm";
constexpr auto cDocumentTypes = "DSDT";
constexpr auto cReportFile = "PersonaMeldingFiche.arf";
constexpr auto cSection = "Defaults";
// Bit 8 of PEM_FLAGS: the stored request uses the short keys.
constexpr int cCompactVlag = 8;
// In the print mask: two copies.
constexpr int cTweeKopies = 128;
// Given to the provider as Status when AfterSend reads a batch back; an empty answer there means
// that nothing is printed, mailed or signed.
constexpr int cStatusVerwerkt = 2;

// Must hold before a number is cast to TPersonaMeldingTypes or used as a table index. The upper
// bound is exclusive, and -1, the index of the type combo with nothing chosen, is refused.
bool ValidType(int type)
{
    return type >= 0 && type < PersonaTypes::EnumCount<TPersonaMeldingTypes>;
}

// Points into the fixed type table, so callers do not own the result. It is null for a number
// outside the enum, and the loops skip such a notification.
const TPersonaMeldingType* Soort(int type)
{
    return ValidType(type) ? &PersonaTypes::cPersonaMeldingTypes[TPersonaMeldingTypes(type)] : nullptr;
}

} // namespace

// --- texts and rules

QString TPersonaVersturenMeldingenBaseForm::ReportName()
{
    return S("Melding fiche");
}

QString TPersonaVersturenMeldingenBaseForm::ResultMessage(bool errors)
{
    // With errors true this reads "Versturen meldingen beëindigd met fouten.", with false "zonder"
    // takes the place of "met".
    return Sysutils::Format(S("Versturen meldingen beëindigd %s fouten."), {errors ? S("met") : S("zonder")});
}

// The method label goes in front only for the types in MethodMeldingen, since for the others the
// description alone is enough to tell rows apart. An unknown type number returns whatever
// Omschrijving gives for it.
QString TPersonaVersturenMeldingenBaseForm::MeldingtypeText(int type, int method)
{
    const QString omschrijving = Omschrijving(type);
    if (!ValidType(type) || !PersonaTypes::MethodMeldingen.contains(TPersonaMeldingTypes(type)))
        return omschrijving;
    // The method comes straight from a stored number, so it is checked before it indexes cMethod;
    // outside the enum the label stays empty.
    const QString label = method >= 0 && method < PersonaTypes::EnumCount<THTTPMethod>
                              ? PersonaTypes::cMethod[THTTPMethod(method)].toString()
                              : QString();
    return Sysutils::Format(S("%s %s"), {label, omschrijving});
}

// Error statuses are tested first, so a status that is in both sets gets the error colour.
// Everything that is in neither set, including the -1 the grid passes for a null status, ends at
// the last colour.
QColor TPersonaVersturenMeldingenBaseForm::StatusColor(int status)
{
    // The statuses run from 0 to 6. The check comes before the cast because the number may come
    // from the database or be -1.
    const bool known = status >= 0 && status < 7;
    if (known && PersonaTypes::PersonaMeldingFouten.contains(TPersonaMeldingStatus(status)))
        return QColor(0xFF, 0x80, 0x80);
    if (known && PersonaTypes::PersonaSendingStatus.contains(TPersonaMeldingStatus(status)))
        return QColor(0xFF, 0x96, 0x64);
    return QColor(0xB7, 0xFC, 0x96);
}

// A blank institution text gives the standard letter with the type description in it; otherwise
// the institution's own text is used and the type description is not. Placeholders match in any
// case: "Dag {ps_voornaam}" with first name An becomes "Dag An". A text without placeholders is
// returned unchanged.
QString TPersonaVersturenMeldingenBaseForm::MailBody(const QString& institutionText, const QString& typeDescription,
                                                     const QString& naam, const QString& voornaam)
{
    if (institutionText.trimmed().isEmpty())
        return Sysutils::Format(S("Beste,\r\n\r\nGelieve in bijlage de Persona melding %s te vinden"),
                                {typeDescription});
    QString body = institutionText;
    body.replace(S("{PS_NAAM}"), naam, Qt::CaseInsensitive);
    body.replace(S("{PS_VOORNAAM}"), voornaam, Qt::CaseInsensitive);
    return body;
}

// --- the screen

TPersonaVersturenMeldingenBaseForm::TPersonaVersturenMeldingenBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Persona"));
    SetTabCaption(S("Persona meldingen"));

    FCDSMeldingen = CreateClientDataSet(S(cMeldingenProvider), S("CDSMeldingen"));
    FCDSMeldingen->SetIDField(S("J_ID"));
    FCDSMeldingen->SetFilterOptions(TFilterOptions{TFilterOption::foCaseInsensitive});
    // The grid is writable so that rows can be ticked, which would also open the way to adding and
    // deleting rows. Both are refused here with a message, because the rows belong to the job.
    FCDSMeldingen->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet.")); };
    FCDSMeldingen->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet.")); };
    // Has effect only while the data set is filtered, which SetSendingModus switches. It then
    // keeps the ticked rows, and with FFoutFilter on just those of them whose status is an error;
    // ShowResult uses that to find out whether anything failed.
    FCDSMeldingen->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = FieldText(&ds, "J_BOOLEAN1") == S("+");
        if (accept && FFoutFilter) {
            const int status = FieldInt(&ds, "PEM_STATUS");
            accept = status >= 0 && status < 7 &&
                     PersonaTypes::PersonaMeldingFouten.contains(TPersonaMeldingStatus(status));
        }
    };
    // Turns the stored numbers into the texts of the grid. The environment and status numbers are
    // checked against their ranges first and give an empty text outside them, so an unexpected
    // value in the database does not index past a table.
    FCDSMeldingen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Meldingtype"))
            ->SetAsString(MeldingtypeText(FieldInt(&ds, "PEM_TYPEMELDING"), FieldInt(&ds, "PEM_METHOD")));
        const int env = FieldInt(&ds, "PEM_OMGEVING");
        ds.FieldByName(S("Omgeving"))
            ->SetAsString(env >= 0 && env < PersonaTypes::EnumCount<TEnvironment>
                              ? PersonaTypes::cPersonaEnvironments[TEnvironment(env)].Code.toString()
                              : QString());
        const int status = FieldInt(&ds, "PEM_STATUS");
        ds.FieldByName(S("Status"))
            ->SetAsString(status >= 0 && status < 7
                              ? PersonaTypes::cPersonaMeldingStatus[TPersonaMeldingStatus(status)].toString()
                              : QString());
    };
    // OnCalcFields looks these three up by name, so a field renamed here has to be renamed there,
    // and in the labels and column order set in AfterOpen.
    FCDSMeldingen->AddCalcField(S("Meldingtype"), TFieldType::ftString, 50);
    FCDSMeldingen->AddCalcField(S("Omgeving"), TFieldType::ftString, 10);
    FCDSMeldingen->AddCalcField(S("Status"), TFieldType::ftString, 30);
    // Has no provider yet: it differs per level and is filled in by SetNiveau.
    FCDSInstellingPersonaSettings = CreateClientDataSet(QString(), S("CDSInstellingPersonaSettings"));
    FCDSVerzondenMeldingen = CreateClientDataSet(S(cVerzondenProvider), S("CDSVerzondenMeldingen"));
    FCDSVerzondenMeldingen->SetReadOnly(true);
    FCDSInstellingMailTekst = CreateClientDataSet(S(cMailTekstProvider), S("CDSInstellingMailTekst"));
    FCDSInstellingMailTekst->SetReadOnly(true);
    FCDSMeldingVraag = CreateClientDataSet(S(cMeldingVraagProvider), S("CDSMeldingVraag"));
    FCDSMeldingVraag->SetReadOnly(true);
    FDSMeldingen = CreateDataSource(FCDSMeldingen);
    SetMainDataSource(FDSMeldingen);
    SetSaveOnPrint(true);
    AddReportDef(ReportName(), S(cReportFile), true);

    AddFormLink(S("Personeel Persona"), S("Personeel Persona"), S("TPersonaPersoneelForm"));
    AddFormLink(S("Fiche"), S("&Fiche"), S("TPersoneelFicheForm"));
    AddFormLink(S("Adressen"), S("&Adressen"), S("TPersoneelAdresForm"));
    AddFormLink(S("Gezin"), S("&Gezin"), S("TPersoneelGezinForm"));

    // While the sent notifications are open their current row decides which report data sets are
    // on, otherwise the grid's row does. Without a row, or with an unknown type, the data set is
    // off. GetReportDataFile tests the type in the same way.
    OnEnableReportDataset = [this](TQumoForm&, const QString& name) {
        const TDataSet* ds = FCDSVerzondenMeldingen->Active() ? static_cast<TDataSet*>(FCDSVerzondenMeldingen)
                                                              : FCDSMeldingen;
        if (!ds->Active() || ds->IsEmpty())
            return false;
        const int type = FieldInt(ds, "PEM_TYPEMELDING");
        return ValidType(type) && TPersonaUtils::EnableReportDataset(name, TPersonaMeldingTypes(type));
    };
    OnGetReportDataFile = [this](TQumoForm&, const QString& name, QString& fileName) {
        GetReportDataFile(name, fileName);
    };

    // Needs FDSMeldingen, which the grid is bound to, and must be done before a derived
    // constructor calls SetNiveau, because that fills the label and look-up made here.
    BuildLayout();
    UpdateActions();
}

// Owns: job 508 of the screen and the report's temporary data file.
TPersonaVersturenMeldingenBaseForm::~TPersonaVersturenMeldingenBaseForm()
{
    SilenceData();
    // The name is set when GetReportDataFile first writes report data; empty means there is no
    // file to remove.
    if (!FReportCDSFileName.isEmpty())
        QFile::remove(FReportCDSFileName);
}

// To be called by the derived constructor, when the base constructor has already made the label,
// the look-up and the settings data set. The level is kept in FNiveau because InitDataModule opens
// the list with it and SetLookupMaster checks the master with it.
void TPersonaVersturenMeldingenBaseForm::SetNiveau(const TPersonaVerzendNiveau& niveau)
{
    FNiveau = niveau;
    SetCaption(niveau.Caption);
    SetRightsKey(ClassName());
    SetDefaultBrowserForm(niveau.DefaultBrowser);
    SetDefaultBrowserFilters(niveau.DefaultBrowserFilters);
    FLLevel->setText(niveau.LabelText);
    FCDSLookup = CreateClientDataSet(niveau.ListProvider, S("CDSLookup"));
    FCDSLookup->SetIDField(niveau.KeyField);
    FLEMeldingenVan->SetLookupDataSet(FCDSLookup, niveau.KeyField, niveau.LabelField);
    FLEMeldingenVan->SetSearchTitle(niveau.LabelText);
    // The provider differs per level but its rows are identified by institution at all levels,
    // since LocateSettings looks up the settings of the institution of a notification and not
    // those of the chosen group or community.
    FCDSInstellingPersonaSettings->SetProvName(niveau.SettingsProvider);
    FCDSInstellingPersonaSettings->SetIDField(S("IS_ID"));
}

void TPersonaVersturenMeldingenBaseForm::BuildLayout()
{
    auto* top = Named<QWidget>(S("PNTop"), this);
    auto* topLayout = new QVBoxLayout(top);
    auto* row = new QHBoxLayout;
    FLLevel = Named<QLabel>(S("LLevel"), top);
    QFont bold = FLLevel->font();
    bold.setBold(true);
    FLLevel->setFont(bold);
    FLEMeldingenVan = Named<TQumoLookupEdit>(S("LEMeldingenVan"), top);
    FLLevel->setBuddy(FLEMeldingenVan->Editor());
    row->addWidget(FLLevel);
    row->addWidget(FLEMeldingenVan, 2);
    auto* typeLabel = new QLabel(S("Type melding"), top);
    FCBTypeMelding = Named<Personascherm::TLeegbareCombo>(S("cbTypeMelding"), top);
    // Items are added in enum order, so the index in the combo is the type number. Prepare and the
    // change handler depend on that; sorting the combo would send wrong types.
    for (int i = 0; i < PersonaTypes::EnumCount<TPersonaMeldingTypes>; ++i)
        FCBTypeMelding->addItem(Omschrijving(i));
    // No type is chosen at the start. This happens before the change signal is connected, so it
    // does not start a Prepare.
    FCBTypeMelding->setCurrentIndex(-1);
    typeLabel->setBuddy(FCBTypeMelding);
    FAleTypeMelding = Named<QLabel>(S("AleTypeMelding"), top);
    row->addWidget(typeLabel);
    row->addWidget(FCBTypeMelding, 1);
    row->addWidget(FAleTypeMelding, 1);
    topLayout->addLayout(row);
    FPBSending = Named<QProgressBar>(S("pbSending"), top);
    FPBSending->setTextVisible(true);
    FPBSending->hide();
    FLPlage = Named<QLabel>(
        S("LPlage"), S("Meldingen van het type plage worden pas getoond in de periode 01/09 t.e.m. 15/11"),
        top);
    topLayout->addWidget(FPBSending);
    topLayout->addWidget(FLPlage);

    FPCMeldingen = Named<QTabWidget>(S("PCMeldingen"), this);
    FGMeldingen = Schermdelen::Grid(FPCMeldingen, "GMeldingen", FDSMeldingen);
    FGMeldingen->SetCheckField(S("J_BOOLEAN1"));
    FGMeldingen->SetReadOnly(false);
    // Rows are coloured by status only once sending has begun; before that an invalid QColor is
    // returned. A null status is passed on as -1, because toInt would make it 0, which is a status
    // of its own.
    FGMeldingen->SetOnGetRowColor([this](const TGridRow& r) {
        if (!FSendingModus)
            return QColor();
        const QVariant status = r.Value(S("PEM_STATUS"));
        return StatusColor(status.isNull() ? -1 : status.toInt());
    });
    FPCMeldingen->addTab(FGMeldingen, S("Selectie"));
    auto* details = Named<QWidget>(S("TSDetails"), FPCMeldingen);
    auto* detailsLayout = new QVBoxLayout(details);
    FLDetails = Named<QLabel>(S("LDetails"), details);
    FViewer = Named<TPersonaMeldingViewerFrame>(S("fraViewer"), details);
    detailsLayout->addWidget(FLDetails);
    detailsLayout->addWidget(FViewer, 1);
    FPCMeldingen->addTab(details, S("Details"));
    FPCMeldingen->setCurrentIndex(0);

    const auto action = [this](const char* name, const QString& text) {
        auto* a = Named<QAction>(S(name), text, this);
        addAction(a);
        return a;
    };
    FASelectAll = action("ASelectAll", S("Selectie &alles"));
    FASelectNone = action("ASelectNone", S("Selectie &niets"));
    FASend = action("ASend", S("&Geselecteerde verzenden"));
    auto* buttons = new QHBoxLayout;
    // The action holds the enabled state and the button copies it through the changed signal, so
    // UpdateActions has to set actions only. Button names replace the leading A by B: ASend gives
    // BSend.
    for (QAction* a : {FASelectAll, FASelectNone, FASend}) {
        auto* b = Named<QPushButton>(S("B") + a->objectName().mid(1), a->text(), this);
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FPCMeldingen, 1);
    layout->addLayout(buttons);

    // The handlers are attached after the widgets have been filled, so building the screen does
    // not start loading rows.
    FLEMeldingenVan->OnChange = [this] { SelectionChange(); };
    connect(FCBTypeMelding, &QComboBox::currentIndexChanged, this, Guarded([this] {
                const int type = FCBTypeMelding->currentIndex();
                FAleTypeMelding->setText(type >= 0 ? Omschrijving(type) : QString());
                SelectionChange();
            }));
    connect(FASelectAll, &QAction::triggered, this, Guarded([this] { SelectAll(true); }));
    connect(FASelectNone, &QAction::triggered, this, Guarded([this] { SelectAll(false); }));
    connect(FASend, &QAction::triggered, this, Guarded([this] { SendSelected(); }));
    // UpdateDetails loads the viewer only while the details tab is in front, so a change of tab
    // has to call it again.
    connect(FPCMeldingen, &QTabWidget::currentChanged, this, [this] { UpdateDetails(); });
    // Labels, hidden fields and column order are set at each opening, because Prepare and
    // ShowResult close and reopen the data set. The actions and details follow last, when there
    // may be rows to act on.
    FCDSMeldingen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"PS_NAAM", "Naam"},
                             {"PS_VOORNAAM", "Voornaam"},
                             {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"PS_CODE", "Code"},
                             {"Meldingtype", "Type melding"},
                             {"IS_CODE", "Instelling"},
                             {"PEM_AANGEMAAKTOP", "Aangemaakt op"},
                             {"AANGEMAAKTDOOR", "Aangemaakt door"},
                             {"Omgeving", "Omgeving"},
                             {"Status", "Status"}});
        ds.HideFields({"J_ID", "PS_ID", "PEM_ID", "PEM_FLAGS", "PEM_HANDTEKENINGVAN_FK", "PEM_INSTELLING_FK",
                       "PEM_OMGEVING", "PEM_STATUS", "PEM_TYPEMELDING", "PEM_VERANDERDDOOR", "PEM_VERANDERDOP",
                       "PEM_METHOD", "BATCHID"});
        // In this format mm is the month and nn the minutes.
        ds.FieldByName(S("PEM_AANGEMAAKTOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        ds.FieldByName(S("Meldingtype"))->SetDisplayWidth(30);
        FGMeldingen->SetColumnOrder({S("J_BOOLEAN1"), S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER"),
                                     S("PS_CODE"), S("Meldingtype"), S("IS_CODE"), S("PEM_AANGEMAAKTOP"),
                                     S("AANGEMAAKTDOOR"), S("Omgeving"), S("Status")});
        UpdateActions();
        UpdateDetails();
    };
    FCDSMeldingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // Keeps the viewer on the same notification as the grid when the user moves to another row.
    FCDSMeldingen->AfterScroll = [this](TDataSet&) { UpdateDetails(); };
    resize(1000, 600);
}

// The list of the level is opened after the base class has set up its part. FCDSLookup exists by
// now because SetNiveau made it in the derived constructor.
void TPersonaVersturenMeldingenBaseForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    Personaniveau::OpenLijst(*FCDSLookup, FNiveau);
}

void TPersonaVersturenMeldingenBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A screen that opens with its look-up already filled, for example from a master browser, gets
    // its rows here. Rows that are already open are left alone, so showing the screen again does
    // not lose the ticks.
    if (FLEMeldingenVan->GetLookupID() != -1 && !FCDSMeldingen->Active() && !FSending)
        RunUserAction([this] { Prepare(); });
}

void TPersonaVersturenMeldingenBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    SetLookupMaster(master);
}

// The master is checked against the level before the look-up takes it over, because the key and
// label fields of the look-up are those of FNiveau.
void TPersonaVersturenMeldingenBaseForm::SetLookupMaster(TDataSource* master)
{
    Personaniveau::ControleerMaster(master, FNiveau);
    // The look-up lists the master's rows and takes its current one.
    Adminprefs::InitInstellingLookup(FLEMeldingenVan, master);
}

void TPersonaVersturenMeldingenBaseForm::UpdateActions()
{
    // Data set and layout code may come here before BuildLayout has made the actions; the send
    // action is the last one made, so when it exists the other two do too.
    if (!FASend)
        return;
    const bool rows = FCDSMeldingen->Active() && !FCDSMeldingen->IsEmpty();
    // FSendingModus stays on after a run while FSending goes off. So the rows just sent cannot be
    // ticked or sent again until SelectionChange leaves the sending mode and prepares new ones.
    const bool on = rows && !FSendingModus && !FSending;
    FASelectAll->setEnabled(on);
    FASelectNone->setEnabled(on);
    FASend->setEnabled(on);
}

// Starts over for a new item or type: the old rows are closed, sending mode is left and, if an
// item is chosen, Prepare fills the job again. A missing type does not stop it; then -1 goes to
// the job as type.
void TPersonaVersturenMeldingenBaseForm::SelectionChange()
{
    // SendSelected lets events through while it works. Closing FCDSMeldingen at that moment would
    // take the rows away from under its loop.
    if (FSending)
        return;
    FCDSMeldingen->Close();
    FLEMeldingenVan->setEnabled(true);
    FCBTypeMelding->setEnabled(true);
    SetSendingModus(false);
    if (FLEMeldingenVan->GetLookupID() != -1)
        Prepare();
    UpdateActions();
}

// Serves two kinds of call. Prepare passes the chosen type with both ids 0 to fill the job;
// SendSelected passes type 0 with the J_ID and PEM_ID of one row to send that row. The level and
// the chosen item go along in both.
QString TPersonaVersturenMeldingenBaseForm::RequestJson(int typeMelding, int jID, int pemID) const
{
    TPersonaSendMeldingenJobDataRequest request;
    request.SetMeldingenVan(MeldingenVan());
    request.SetMeldingenVanID(int(FLEMeldingenVan->GetLookupID()));
    request.SetTypeMelding(typeMelding);
    request.SetJID(jID);
    request.SetPEMID(pemID);
    request.SetNeedBatch(true);
    // DMQumo can be null, and then the request carries an empty database name.
    request.SetDatabaseRegName(DMQumo() ? DMQumo()->DatabaseName() : QString());
    return request.ToJsonString(true);
}

void TPersonaVersturenMeldingenBaseForm::Prepare()
{
    // Runs on the way out, also when the job or the opening of the rows throws, so that a failed
    // Prepare does not leave the look-up and type locked.
    struct TEnable
    {
        TPersonaVersturenMeldingenBaseForm* Form;
        ~TEnable()
        {
            Form->FLEMeldingenVan->setEnabled(true);
            Form->FCBTypeMelding->setEnabled(true);
            Form->UpdateActions();
        }
    } enable{this};
    FCDSMeldingen->Close();
    // The screen takes one job ID at its first Prepare and keeps it. Later calls clean the rows
    // under that ID before filling again, otherwise old and new rows would stand together.
    if (FJobID != 0)
        CleanJob508();
    else
        FJobID = GetJobID();
    // The job must have run before the data set is opened, because the rows shown below are the
    // ones it made under this job ID.
    PrepareJob(JobVerzenden, FJobID, CreateJobData({RequestJson(FCBTypeMelding->currentIndex(), 0, 0)}));
    // These parameters stay set, which lets ShowResult close and reopen the data set for the same
    // job without giving them again.
    FCDSMeldingen->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    FCDSMeldingen->ParamByName(S("JOBTYPE"))->SetAsInteger(JobVerzenden);
    FCDSMeldingen->ParamByName(S("PEM_STATUS"))->SetAsInteger(-1);
    FCDSMeldingen->Open();
}

// Empties the run but keeps FJobID, so the next Prepare can use the same number.
void TPersonaVersturenMeldingenBaseForm::CleanJob508()
{
    CleanJob(JobVerzenden, FJobID, QVariant());
}

// On means the grid shows the ticked rows only, coloured by status; off means all rows, without
// status colours. It may be called with the data set closed, as SelectionChange does; the tick
// field is then absent, hence the test for null.
void TPersonaVersturenMeldingenBaseForm::SetSendingModus(bool modus)
{
    FSendingModus = modus;
    // While sending, the tick field's own column ("?") goes; the check
    // column stays.
    if (TField* vink = FCDSMeldingen->FindField(S("J_BOOLEAN1")))
        vink->SetVisible(!modus);
    FCDSMeldingen->DisableControls();
    // Switching the filter off first makes the switch to on a real change, so that the rows are
    // judged again with the present ticks. The controls are disabled meanwhile, so the grid does
    // not show the step in between.
    FCDSMeldingen->SetFiltered(false);
    FCDSMeldingen->SetFiltered(modus);
    FCDSMeldingen->EnableControls();
    // The row colours depend on FSendingModus, which the grid does not watch, so it has to be
    // repainted.
    FGMeldingen->viewport()->update();
    UpdateActions();
}

void TPersonaVersturenMeldingenBaseForm::SelectAll(bool ticked)
{
    if (!FCDSMeldingen->Active())
        return;
    // A tick the user has just set may still be in an open edit; it is posted before the whole
    // column is changed.
    if (FCDSMeldingen->State() == dsEdit)
        FCDSMeldingen->Post();
    FCDSMeldingen->SetSelectedField(S("J_BOOLEAN1"), ticked);
}

// --- sending

void TPersonaVersturenMeldingenBaseForm::SendSelected()
{
    if (!FCDSMeldingen->Active())
        return;
    // Without this the tick of the row being edited would not count yet when the filter picks the
    // rows to send.
    if (FCDSMeldingen->State() == dsEdit)
        FCDSMeldingen->Post();
    // Set before the first processEvents below, so that a close request or a changed selection
    // that arrives meanwhile is refused.
    FSending = true;
    // Restores the screen on each way out, exceptions included. It leaves the sending mode on, so
    // the user keeps seeing the sent rows with their status.
    struct TEnd
    {
        TPersonaVersturenMeldingenBaseForm* Form;
        ~TEnd()
        {
            Form->FSending = false;
            Form->FLEMeldingenVan->setEnabled(true);
            Form->FCBTypeMelding->setEnabled(true);
            Form->FPBSending->hide();
            Form->FLPlage->show();
            Form->UpdateActions();
        }
    } end{this};
    SetSendingModus(true);
    FLEMeldingenVan->setEnabled(false);
    FCBTypeMelding->setEnabled(false);
    FLPlage->hide();
    FPBSending->show();
    QApplication::processEvents();

    FCDSMeldingen->DisableControls();
    // Going to the last row and back before RecordCount is read makes sure that the maximum of the
    // progress bar covers all ticked rows.
    FCDSMeldingen->Last();
    FCDSMeldingen->First();
    FPBSending->setMaximum(FCDSMeldingen->RecordCount());
    FPBSending->setFormat(S("Verzenden geselecteerde Persona meldingen"));
    FPBSending->setValue(0);
    FCDSMeldingen->EnableControls();
    int batchID = 0;
    for (FCDSMeldingen->First(); !FCDSMeldingen->Eof(); FCDSMeldingen->Next()) {
        FPBSending->setValue(FPBSending->value() + 1);
        // The value of the last row visited goes to AfterSend as the batch to read back. Without
        // rows it stays 0.
        batchID = FieldInt(FCDSMeldingen, "BATCHID");
        // The filter already leaves out unticked rows; this test makes sure that no row is sent
        // without its tick.
        if (FieldText(FCDSMeldingen, "J_BOOLEAN1") != S("+"))
            continue;
        // Each notification is sent by its own job call, so an error is shown and the loop goes on
        // with the next row. Such an error does not reach AfterSend; failures count in the end
        // result through the statuses that ShowResult reads back.
        try {
            ExecuteJob(JobVerzenden, FJobID,
                       CreateJobData({RequestJson(0, FieldInt(FCDSMeldingen, "J_ID"),
                                                  FieldInt(FCDSMeldingen, "PEM_ID"))}));
        } catch (const Exception& e) {
            Qumodlg::ShowMessage(e.Message());
        }
        // Lets the progress bar repaint between two calls, which also lets user events in;
        // FSending guards against those.
        QApplication::processEvents();
    }
    // Printing, mailing and signing come before the result message, and FSending is still on
    // during both calls, so the screen cannot be closed halfway.
    AfterSend(batchID);
    ShowResult();
}

// Besides answering, this moves the settings data set to the institution's row. SettingsMask reads
// that current row, so it may be trusted only after a true result for the same institution.
bool TPersonaVersturenMeldingenBaseForm::LocateSettings(int isID)
{
    return FCDSInstellingPersonaSettings->Active() && FCDSInstellingPersonaSettings->Locate(S("IS_ID"), isID);
}

int TPersonaVersturenMeldingenBaseForm::SettingsMask(const char* field) const
{
    return FieldInt(FCDSInstellingPersonaSettings, field);
}

void TPersonaVersturenMeldingenBaseForm::AfterSend(int batchID)
{
    // The flags still hold the outcome of an earlier run and are built up with "or" below, so they
    // have to start at false.
    FNeedPrintLoop = false;
    FNeedMailLoop = false;
    FNeedDocSignLoop = false;
    FCDSInstellingPersonaSettings->Close();
    FCDSInstellingPersonaSettings->ParamByName(S("AID"))->SetAsInteger(int(FLEMeldingenVan->GetLookupID()));
    FCDSInstellingPersonaSettings->Open();
    // One institution with a mask other than 0 is enough to need a loop: masks 0 and 4 for two
    // institutions give true. Whether a notification itself is handled is decided in the loop,
    // against the mask of its own institution.
    for (FCDSInstellingPersonaSettings->First(); !FCDSInstellingPersonaSettings->Eof();
         FCDSInstellingPersonaSettings->Next()) {
        FNeedPrintLoop = FNeedPrintLoop || SettingsMask("IS_PERSONASENDMELDINGPRINT") != 0;
        FNeedMailLoop = FNeedMailLoop || SettingsMask("IS_PERSONASENDMELDINGMAIL") != 0;
        FNeedDocSignLoop = FNeedDocSignLoop || SettingsMask("IS_PERSONASENDMELDINGDOCSIGN") != 0;
    }
    if (!FNeedPrintLoop && !FNeedMailLoop && !FNeedDocSignLoop)
        return;
    FCDSVerzondenMeldingen->Close();
    FCDSVerzondenMeldingen->ParamByName(S("BatchID"))->SetAsInteger(batchID);
    FCDSVerzondenMeldingen->ParamByName(S("Status"))->SetAsInteger(cStatusVerwerkt);
    FCDSVerzondenMeldingen->Open();
    // Puts the notifications of one institution together, so the loops have to look up settings
    // and mail text only when the institution changes.
    FCDSVerzondenMeldingen->SetIndexFieldNames(S("PEM_INSTELLING_FK"));
    FPBSending->setMaximum(FCDSVerzondenMeldingen->RecordCount());
    // Nothing was processed: nothing to print, mail or sign.
    if (FCDSVerzondenMeldingen->IsEmpty())
        return;
    // The loops run one after the other over the same data set, and each goes back to the first
    // row itself.
    if (FNeedPrintLoop)
        PrintLoop();
    if (FNeedMailLoop)
        MailLoop();
    if (FNeedDocSignLoop)
        SignLoop();
}

void TPersonaVersturenMeldingenBaseForm::PrintLoop()
{
    // Done before the print manager is asked for. The manager can still be null, which is why the
    // options guard is held in a pointer and made only when there is one.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    std::unique_ptr<TPrintOptionsGuard> options;
    if (manager)
        options = std::make_unique<TPrintOptionsGuard>(*manager, true);
    // The dialog is offered at most once per run: the user's setting is taken over here and
    // cleared after the first notification printed, so the rest follow without questions.
    FShowPrintDialogNow = FSPD;
    FPBSending->setFormat(S("Overlopen te printen meldingen"));
    FPBSending->setValue(0);
    // DoPrint uses both fields for ordinary prints as well, so the number of copies and the dialog
    // flag must not outlive the loop, even when a print throws.
    struct TReset
    {
        TPersonaVersturenMeldingenBaseForm* Form;
        ~TReset()
        {
            Form->FCopies = 1;
            Form->FShowPrintDialogNow = false;
        }
    } reset{this};
    // No institution has been looked up yet, so the first row makes the loop locate its settings.
    int vorige = -1;
    bool found = false;
    for (FCDSVerzondenMeldingen->First(); !FCDSVerzondenMeldingen->Eof(); FCDSVerzondenMeldingen->Next()) {
        const int isID = FieldInt(FCDSVerzondenMeldingen, "PEM_INSTELLING_FK");
        if (isID != vorige) {
            found = LocateSettings(isID);
            vorige = isID;
        }
        FPBSending->setValue(FPBSending->value() + 1);
        // Each notification is printed as its own institution asks, in two
        // copies when that institution's mask has the bit 128; one without
        // a settings row is not printed.
        const TPersonaMeldingType* soort = Soort(FieldInt(FCDSVerzondenMeldingen, "PEM_TYPEMELDING"));
        if (!found || !soort)
            continue;
        const int mask = SettingsMask("IS_PERSONASENDMELDINGPRINT");
        if ((mask & soort->PrintAfterSendVlag) == 0)
            continue;
        // For a type whose print flag is 2, a mask of 130 prints two copies, as 130 has both 2 and
        // 128 in it. A mask of 2 prints one copy, and a mask of 128 alone prints nothing because
        // the test above fails.
        FCopies = (mask & cTweeKopies) != 0 ? 2 : 1;
        // The report gets no row passed to it: DoOnGetPrintParams and GetReportDataFile take the
        // notification from the current row of FCDSVerzondenMeldingen.
        Print(ReportName());
        FShowPrintDialogNow = false;
    }
}

void TPersonaVersturenMeldingenBaseForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                                 const QString& fileName)
{
    TPrintManager* manager = Printmanager::PrintManager();
    // Copies and printer dialog matter for a real print only. Other modes, and a print without a
    // manager, go to the base class unchanged.
    if (manager && mode == TPrintMode::pmPrint) {
        TPrintOptionsGuard guard(*manager, true);
        manager->Options().Copies = FCopies;
        manager->Options().ShowPrinterSetup = FShowPrintDialogNow;
        // Keeps copies and dialog of a print in one number: two copies without dialog give 20, one
        // copy with dialog gives 11.
        FPrintedCopies << (FCopies * 10 + (FShowPrintDialogNow ? 1 : 0));
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

void TPersonaVersturenMeldingenBaseForm::MailLoop()
{
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    FCDSVerzondenMeldingen->First();
    FPBSending->setFormat(S("Overlopen te mailen meldingen"));
    FPBSending->setValue(0);
    TCursorGuard cursor;
    mailer->StartSending();
    // StopSending has to follow StartSending on every way out of the block: the normal end, a
    // break or an exception. The block closes before ShowMailResult, so the result is shown after
    // sending has stopped.
    struct TStop
    {
        TQumoMassMailer& Mailer;
        ~TStop() { Mailer.StopSending(); }
    };
    {
        TStop stop{*mailer};
        int vorige = -1;
        bool found = false;
        bool first = true;
        for (; !FCDSVerzondenMeldingen->Eof(); FCDSVerzondenMeldingen->Next()) {
            const int isID = FieldInt(FCDSVerzondenMeldingen, "PEM_INSTELLING_FK");
            if (isID != vorige) {
                found = LocateSettings(isID);
                vorige = isID;
                // The mail text belongs to the institution, so it is fetched again only when the
                // institution changes.
                FCDSInstellingMailTekst->Close();
                FCDSInstellingMailTekst->ParamByName(S("IS_ID"))->SetAsInteger(isID);
                FCDSInstellingMailTekst->Open();
            }
            FPBSending->setValue(FPBSending->value() + 1);
            QApplication::processEvents();
            const int type = FieldInt(FCDSVerzondenMeldingen, "PEM_TYPEMELDING");
            const TPersonaMeldingType* soort = Soort(type);
            // Mailed as the notification's own institution asks; not at all
            // without its settings row.
            if (!found || !soort || (SettingsMask("IS_PERSONASENDMELDINGMAIL") & soort->MailAfterSendVlag) == 0)
                continue;
            // Asked once, at the first notification that really has to be mailed, so a run with
            // nothing to mail does not bother the user about the mailer. Without a direct mailer
            // the whole loop ends.
            if (first && !mailer->HasDirectMailer(S("Persona meldingen versturen via mail kan enkel via:")))
                break;
            first = false;
            const QString naam = FieldText(FCDSVerzondenMeldingen, "PS_NAAM");
            const QString voornaam = FieldText(FCDSVerzondenMeldingen, "PS_VOORNAAM");
            mailer->Addrecipient(FieldText(FCDSVerzondenMeldingen, "PS_EMAIL"), voornaam, naam, true);
            mailer->SetSubject(Sysutils::Format(S("Persona melding %s - %s"),
                                                {soort->Omschrijving.toString(), voornaam + S(" ") + naam}));
            // An institution without a row gives an empty text, for which MailBody falls back on
            // the standard letter.
            const QString tekst = FCDSInstellingMailTekst->IsEmpty()
                                      ? QString()
                                      : FieldText(FCDSInstellingMailTekst, "IS_PERSONAMAILTEKST");
            // The body is passed as separate lines. "\r\n" stands first in the pattern, so that a
            // Windows line end counts as one break and not as two with an empty line between.
            mailer->SetBody(MailBody(tekst, soort->Omschrijving.toString(), naam, voornaam)
                                .split(QRegularExpression(S("\r\n|\r|\n"))));
            // The fiche is attached as a PDF named after the notification: PEM_ID 57 gives
            // PersonaMelding_57.pdf.
            mailer->CreateAtt(S("Melding Fiche"), S("PDF"), true, S("pdf"),
                              Sysutils::Format(S("PersonaMelding_%d.pdf"),
                                               {FieldInt(FCDSVerzondenMeldingen, "PEM_ID")}));
            // The mail is shown as an example as long as none has been confirmed. If it is still
            // not confirmed afterwards, the loop stops before this mail and the ones after it are
            // sent.
            if (!mailer->ExampleConfirmed())
                mailer->ShowExample(false, false);
            if (!mailer->ExampleConfirmed())
                break;
            mailer->SendMail();
        }
    }
    mailer->ShowMailResult(S("Afdruk Persona meldingen_") + FLEMeldingenVan->Text());
}

void TPersonaVersturenMeldingenBaseForm::SignLoop()
{
    FSignLoop = true;
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{FSignLoop};
    FPBSending->hide();
    // The loop goes over the notifications that are to be signed.
    FCDSVerzondenMeldingen->OnFilterRecord = [this](TDataSet&, bool& accept) { accept = GetDoProcessRecord(); };
    // The filter calls GetDoProcessRecord, which reads the row under test and also moves the
    // settings data set to that row's institution.
    FCDSVerzondenMeldingen->SetFiltered(true);
    // Takes the filter and its handler away on every way out, also after the early return below.
    // Otherwise later users of the data set would see only the notifications to be signed.
    struct TUnfilter
    {
        TQumoClientDataSet* DataSet;
        ~TUnfilter()
        {
            DataSet->SetFiltered(false);
            DataSet->OnFilterRecord = nullptr;
        }
    } unfilter{FCDSVerzondenMeldingen};
    FCDSVerzondenMeldingen->First();
    // The loop is started as soon as one institution wants signing, but its notifications may be
    // absent, of another type or without a valid address.
    if (FCDSVerzondenMeldingen->IsEmpty())
        return;
    // The form passes itself along and answers the questions about names, ids, address and signer
    // with the methods further on, from the current row.
    Docsign::SignReport(this, S("Melding Fiche"), FCDSVerzondenMeldingen);
}

void TPersonaVersturenMeldingenBaseForm::ShowResult()
{
    FCDSMeldingen->DisableControls();
    struct TEnable
    {
        TQumoClientDataSet* DataSet;
        ~TEnable() { DataSet->EnableControls(); }
    } enable{FCDSMeldingen};
    // The statuses have changed on the server while sending, so the rows are read again before
    // they are judged.
    FCDSMeldingen->Close();
    FCDSMeldingen->Open();
    // The filter is narrowed for a moment to ticked rows with an error status; rows left over mean
    // that something failed. Then it is widened again to all ticked rows. This relies on the
    // filter that SetSendingModus has left on.
    FFoutFilter = true;
    FCDSMeldingen->RefreshFilter();
    const bool errors = !FCDSMeldingen->IsEmpty();
    FFoutFilter = false;
    FCDSMeldingen->RefreshFilter();
    FCDSMeldingen->First();
    Qumodlg::MessageDlg(ResultMessage(errors), errors ? TMsgDlgType::mtWarning : TMsgDlgType::mtInformation,
                        {TMsgDlgBtn::mbOK});
}

// --- details

void TPersonaVersturenMeldingenBaseForm::UpdateDetails()
{
    // The frame is made in BuildLayout and may not be there yet when an event leads here.
    if (!FViewer)
        return;
    const bool details = FPCMeldingen->currentIndex() == 1;
    const bool row = FCDSMeldingen->Active() && !FCDSMeldingen->IsEmpty();
    // With the selection tab in front or without a row the viewer gets id 0, so scrolling through
    // the grid does not load a notification that nobody sees.
    if (!details || !row) {
        FViewer->SetPemID(0);
        FLDetails->clear();
        return;
    }
    FLDetails->setText(Sysutils::Format(S("%s %s: %s"), {FieldText(FCDSMeldingen, "PS_NAAM"),
                                                         FieldText(FCDSMeldingen, "PS_VOORNAAM"),
                                                         FieldText(FCDSMeldingen, "Meldingtype")}));
    FViewer->SetPemID(FieldInt(FCDSMeldingen, "PEM_ID"));
}

// --- printing

void TPersonaVersturenMeldingenBaseForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The sent notifications go before the grid while they are open. The report gets -1 when
    // neither has a row to offer.
    int pemID = -1;
    if (FCDSVerzondenMeldingen->Active())
        pemID = FieldInt(FCDSVerzondenMeldingen, "PEM_ID");
    else if (FCDSMeldingen->Active() && !FCDSMeldingen->IsEmpty())
        pemID = FieldInt(FCDSMeldingen, "PEM_ID");
    params << S("PEM_ID=%1").arg(pemID);
    AddSignParams(params);
}

QString TPersonaVersturenMeldingenBaseForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Case is ignored on purpose: ReportName gives "Melding fiche", while the mail and sign loops
    // ask for "Melding Fiche". With an exact comparison those would end up in the base class.
    // Without a print manager just the bare file name is returned.
    if (reportName.compare(ReportName(), Qt::CaseInsensitive) == 0)
        return manager ? manager->ReportFileOrShipped(S(cReportFile), S(":/staffgov/reports")) : S(cReportFile);
    return TQumoDBForm::GetReportFileName(reportName);
}

// Unpacks the stored request of one notification into a data set and saves that for the report. An
// empty fileName on return means there is no data: no row, an unknown type, or a data set that
// this type does not use.
void TPersonaVersturenMeldingenBaseForm::GetReportDataFile(const QString& dataName, QString& fileName)
{
    fileName.clear();
    // The stored request: of the sent notification in the loops, else of
    // the grid's row.
    QString json;
    int type = -1;
    int method = 0;
    int flags = 0;
    if (FCDSVerzondenMeldingen->Active() && !FCDSVerzondenMeldingen->IsEmpty()) {
        json = FieldText(FCDSVerzondenMeldingen, "PEM_REQUESTDATA");
        type = FieldInt(FCDSVerzondenMeldingen, "PEM_TYPEMELDING");
        method = FieldInt(FCDSVerzondenMeldingen, "PEM_METHOD");
        flags = FieldInt(FCDSVerzondenMeldingen, "PEM_FLAGS");
    } else if (FCDSMeldingen->Active() && !FCDSMeldingen->IsEmpty()) {
        // The grid's rows are not used for the request text itself; it is fetched here by PEM_ID,
        // together with the type, method and flags that belong to it.
        FCDSMeldingVraag->Close();
        FCDSMeldingVraag->ParamByName(S("PEM_ID"))->SetAsInteger(FieldInt(FCDSMeldingen, "PEM_ID"));
        FCDSMeldingVraag->Open();
        if (FCDSMeldingVraag->IsEmpty())
            return;
        json = FieldText(FCDSMeldingVraag, "PEM_REQUESTDATA");
        type = FieldInt(FCDSMeldingVraag, "PEM_TYPEMELDING");
        method = FieldInt(FCDSMeldingVraag, "PEM_METHOD");
        flags = FieldInt(FCDSMeldingVraag, "PEM_FLAGS");
    }
    // Also catches the case in which neither source had a row, because the type is then still -1.
    if (!ValidType(type) || !TPersonaUtils::EnableReportDataset(dataName, TPersonaMeldingTypes(type)))
        return;
    TDataSet data;
    data.SetName(dataName);
    // The flag tells how the keys in the request are written: flags 12 contain bit 8 and are read
    // with short keys, flags 4 are not.
    TPersonaUtils::PersonaVraagToDataset(TPersonaMeldingTypes(type), THTTPMethod(method), &data, json,
                                         (flags & cCompactVlag) != 0);
    if (!data.Active())
        return;
    // Folds the changes made while filling into the data, so that the file holds plain rows
    // without a change log.
    data.MergeChangeLog();
    // The name is worked out once and used again, so later calls write over the same file and the
    // destructor has one file to remove. The manager's temporary name lends its folder and base
    // name only: x.tmp becomes x.CDS, and x.tmp itself is removed.
    if (FReportCDSFileName.isEmpty()) {
        Appqumoglue::MaybeInitAppPrint();
        const QString temp = Printmanager::PrintManager()->TempDataFilename();
        const QFileInfo info(temp);
        QFile::remove(temp);
        FReportCDSFileName = info.dir().filePath(info.completeBaseName() + S(".CDS"));
    }
    data.SaveToFile(FReportCDSFileName);
    fileName = FReportCDSFileName;
}

// --- signing answers

QString TPersonaVersturenMeldingenBaseForm::PackageName(const QString&)
{
    // The same text is the name of both the package and the document, because DocumentName passes
    // the question on to this method.
    return Sysutils::Format(S("Persona melding %s - %s"),
                            {Omschrijving(FieldInt(FCDSVerzondenMeldingen, "PEM_TYPEMELDING")),
                             FieldText(FCDSVerzondenMeldingen, "PS_VOORNAAM") + S(" ") +
                                 FieldText(FCDSVerzondenMeldingen, "PS_NAAM")});
}

QString TPersonaVersturenMeldingenBaseForm::DocumentName(const QString& reportDefinition)
{
    return PackageName(reportDefinition);
}

int TPersonaVersturenMeldingenBaseForm::GetPersoonID()
{
    return FieldInt(FCDSVerzondenMeldingen, "PS_ID");
}

int TPersonaVersturenMeldingenBaseForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    // The document type is found by a code made from the notification type: type 3 is looked up as
    // PM3. A new notification type therefore needs its own code in that list.
    return int(types.IDFromCode(S("PM%1").arg(FieldInt(FCDSVerzondenMeldingen, "PEM_TYPEMELDING"))));
}

int TPersonaVersturenMeldingenBaseForm::GetDocumentSourceId()
{
    return FieldInt(FCDSVerzondenMeldingen, "PEM_ID");
}

TField* TPersonaVersturenMeldingenBaseForm::GetInstellingIDField()
{
    // Null while no sent notifications are open, so the caller has to be ready for that.
    return FCDSVerzondenMeldingen->Active() ? FCDSVerzondenMeldingen->FindField(S("PEM_INSTELLING_FK")) : nullptr;
}

int TPersonaVersturenMeldingenBaseForm::GetStafPsID()
{
    // Nobody needs to be filled in as signer; that is reported as -1, as AsInteger alone could not
    // tell it from an id.
    const TField* f = FCDSVerzondenMeldingen->FieldByName(S("PEM_HANDTEKENINGVAN_FK"));
    return f->IsNull() ? -1 : f->AsInteger();
}

// Decides whether the current notification is to be signed: its institution has settings, the
// person has a valid e-mail address and the institution's mask contains the sign flag of this
// type. The settings are located first because SettingsMask reads the row found there.
bool TPersonaVersturenMeldingenBaseForm::GetDoProcessRecord()
{
    if (!LocateSettings(FieldInt(FCDSVerzondenMeldingen, "PEM_INSTELLING_FK")))
        return false;
    if (!TQumoEmail::ValidEmail(FieldText(FCDSVerzondenMeldingen, "PS_EMAIL")))
        return false;
    const TPersonaMeldingType* soort = Soort(FieldInt(FCDSVerzondenMeldingen, "PEM_TYPEMELDING"));
    return soort && (quint32(SettingsMask("IS_PERSONASENDMELDINGDOCSIGN")) & quint32(soort->SignAfterSendVlag)) != 0;
}

QString TPersonaVersturenMeldingenBaseForm::GetEmailAdres()
{
    return FieldText(FCDSVerzondenMeldingen, "PS_EMAIL");
}

QString TPersonaVersturenMeldingenBaseForm::GetLogNaamVoornaam()
{
    return FieldText(FCDSVerzondenMeldingen, "PS_NAAM") + S(" ") + FieldText(FCDSVerzondenMeldingen, "PS_VOORNAAM");
}

// --- closing and settings

TCloseQueryResult TPersonaVersturenMeldingenBaseForm::CloseQuery()
{
    // Close requests can come in through processEvents during a run, and the loops still need the
    // form and its data sets.
    if (FSending)
        return TCloseQueryResult::cqCancel;
    // The job's rows serve this screen only, so they are cleaned up and the ticks are discarded
    // without a question.
    RunUserAction([this] { CleanJob508(); });
    return TCloseQueryResult::cqDiscard;
}

TSettingsFrameClass TPersonaVersturenMeldingenBaseForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TPersonaVersturenMeldingenSettingsFrame>(
        S("TPersonaVersturenMeldingenSettingsFrame"));
}

void TPersonaVersturenMeldingenBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The setting goes into a subsection: for section X this is "X.Defaults". Reading it back has
    // to build the same name.
    ini.WriteBool(section + S(".") + S(cSection), S("ShowPrintDialog"), FSPD);
}

void TPersonaVersturenMeldingenBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Without a saved value PrintLoop prints without showing the printer dialog.
    FSPD = ini.ReadBool(section + S(".") + S(cSection), S("ShowPrintDialog"), false);
}

// --- the four levels

TPSPersonaVersturenMeldingenPerISForm::TPSPersonaVersturenMeldingenPerISForm(QWidget* parent)
    : TPersonaVersturenMeldingenBaseForm(parent)
{
    // The level is filled in completely before SetNiveau, which makes the look-up list and hands
    // out the settings provider from it at once. The other levels below work in the same way and
    // differ in their values only.
    TPersonaVerzendNiveau n;
    n.Level = TMeldingenVan::mvInstelling;
    n.Caption = S("PS Persona versturen meldingen per instelling");
    n.LabelText = S("Instelling");
    n.KeyField = S("IS_ID");
    n.LabelField = S("IS_NAAMGEBRUIKER");
    n.ListProvider = S("DSPSelectInstellingSchool");
    n.Columns = {{S("IS_CODE"), S("Code")}, {S("IS_NAAMGEBRUIKER"), S("Omschrijving")}};
    n.SettingsProvider = S("DSPSelectInstellingPersonaSettings");
    n.DefaultBrowser = S("TPersonaBrowseInstellingenForm");
    n.DefaultBrowserFilters = {S("Persona")};
    n.MasterError = S("Kon de bovenliggende instelling niet bepalen");
    SetNiveau(n);
}

TPSPersonaVersturenMeldingenPerIGForm::TPSPersonaVersturenMeldingenPerIGForm(QWidget* parent)
    : TPersonaVersturenMeldingenBaseForm(parent)
{
    TPersonaVerzendNiveau n;
    n.Level = TMeldingenVan::mvInstellingGroep;
    n.Caption = S("PS Persona versturen meldingen per instellingsgroep");
    n.LabelText = S("Instellingsgroep");
    n.KeyField = S("IG_ID");
    n.LabelField = S("IG_NAAM");
    n.ListProvider = S("DSPBrowseInstellingGroep");
    // This list needs two parameters of its own, both given as -1; the other levels set none.
    n.ListParams = {{S("IG_TYPE"), -1}, {S("IG_SCHOOLJAAR_FK"), -1}};
    n.ListSort = S("IG_CODE");
    n.Columns = {{S("IG_NAAM"), S("Naam")}, {S("IG_CODE"), S("Code")}};
    // Gives the settings of the institutions in the group, one row each as IS_ID is the key, so
    // every notification follows its own institution.
    n.SettingsProvider = S("DSPSelectIGPersonaSettings");
    n.DefaultBrowser = S("TPersoneelBrowseInstellingsGroepForm");
    n.MasterError = S("Kon de bovenliggende instellingsgroep niet bepalen");
    SetNiveau(n);
}

TPSPersonaVersturenMeldingenPerSGForm::TPSPersonaVersturenMeldingenPerSGForm(QWidget* parent)
    : TPersonaVersturenMeldingenBaseForm(parent)
{
    TPersonaVerzendNiveau n;
    n.Level = TMeldingenVan::mvScholenGemeenschap;
    n.Caption = S("PS Persona versturen meldingen per scholengemeenschap");
    n.LabelText = S("Scholengemeenschap");
    n.KeyField = S("SG_ID");
    n.LabelField = S("SG_NAAMGEBRUIKER");
    n.ListProvider = S("DSPOScholenGemeenschap");
    n.ListSort = S("SG_NUMMER");
    // "Geen onbekende scholengemeenschap"
    n.ListFilter = S("SG_ID <> 0");
    // No captions are given for these columns, unlike those of the institution and group levels.
    n.Columns = {{S("SG_NUMMER"), QString()}, {S("SG_NAAMGEBRUIKER"), QString()}, {S("SG_NAAMOFFICIEEL"), QString()}};
    n.SettingsProvider = S("DSPSelectSGPersonaSettings");
    n.DefaultBrowser = S("TZerozuBrowseSGForm");
    n.MasterError = S("Kon de bovenliggende scholengemeenschap niet bepalen");
    SetNiveau(n);
}

TPSPersonaVersturenMeldingenPerIMForm::TPSPersonaVersturenMeldingenPerIMForm(QWidget* parent)
    : TPersonaVersturenMeldingenBaseForm(parent)
{
    TPersonaVerzendNiveau n;
    // This value also goes into each job request, so the job knows that the id in it is an IM_ID
    // and not the id of another level.
    n.Level = TMeldingenVan::mvInrichtendeMacht;
    n.Caption = S("PS Persona versturen meldingen per inrichtende macht");
    n.LabelText = S("Inrichtende Macht");
    n.KeyField = S("IM_ID");
    n.LabelField = S("IM_NAAMGEBRUIKER");
    n.ListProvider = S("DSPIMOverzicht");
    n.ListSort = S("IM_NAAMOFFICIEEL");
    n.Columns = {{S("IM_CODE"), QString()}, {S("IM_NAAMGEBRUIKER"), QString()}};
    n.SettingsProvider = S("DSPSelectIMPersonaSettings");
    n.DefaultBrowser = S("TPersoneelBrowseIMForm");
    n.MasterError = S("Kon de bovenliggende inrichtende macht niet bepalen");
    SetNiveau(n);
}
