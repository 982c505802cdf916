/*
 * Lets the user pick an institution and fills in what depends on it: contact person, main
 * structure and target folder. It then runs the server job that stores the header of a submission.
 * Changes to the choices go through handlers into protected fields, and APrepareUpdate derives
 * from those fields and the date whether preparing is enabled. APrepareExecute turns the same
 * fields into a reference, a file name and the job's data, which a derived screen continues with
 * for its own job. The document id outlives a single preparation, while the job id is replaced at
 * each one and its job is cleaned when the screen closes. The transfer to the education network
 * uses the file name of the last preparation, so it has to come after one.
 */
#include "Frmzerozuzending.h"

#include "Adminprefs.h"
#include "Dmgotransfer.h"
#include "Zerozuzending.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These names select the server's providers in CreateClientDataSet and GetNewID, so a rename has
// to happen on both sides.
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cHoofdStructuurProvider = "DSPSelectISHoof";
constexpr auto cContactPersoonProvider = "DSPSelectInstellingCP";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
constexpr auto cDocumentenProvider = "DSPDocumenten";
// Value of the TypeCP parameter, which narrows the contact persons that the provider returns.
constexpr auto cContactPersoonType = "EDIS";
// Institutions whose files may also go to the community education network.
constexpr int cISFlagGO = 4;

// Returns empty text for a null dataset or an absent column, so callers can test with isEmpty. Ids
// and flags are read through FieldByName instead.
QString FieldText(TDataSet* dataSet, const char* field)
{
    TField* f = dataSet ? dataSet->FindField(S(field)) : nullptr;
    return f ? f->AsString() : QString();
}

// A parameter that does not hold the id (or a dataset that is closed)
// asks for reading again.
bool ParamDiffers(TQumoClientDataSet* dataSet, int id)
{
    // An unset parameter converts to 0, so without the null test an id of 0 would look as if it
    // had already been read. The same id on an open dataset gives false and spares a trip to the
    // server.
    return !dataSet->Active() || dataSet->ParamByName(S("IS_ID"))->Value().toInt() != id
           || dataSet->ParamByName(S("IS_ID"))->Value().isNull();
}

// Controls follow the dataset again when the reading is done, also after
// an error.
class TControlsDisabled
{
public:
    // DisableControls and EnableControls have to stay paired, so the destructor does the second
    // half on each way out of the scope.
    explicit TControlsDisabled(TDataSet* dataSet) : FDataSet(dataSet) { FDataSet->DisableControls(); }
    ~TControlsDisabled() { FDataSet->EnableControls(); }
    // A copy would enable the controls a second time for one disabling, hence no copying.
    TControlsDisabled(const TControlsDisabled&) = delete;
    TControlsDisabled& operator=(const TControlsDisabled&) = delete;

private:
    TDataSet* FDataSet;
};

// Prefers the library exception's own message, which is already a QString. The text of other
// exceptions is 8-bit and is decoded with the local encoding.
QString ExceptionText(const std::exception& e)
{
    if (const auto* qumo = dynamic_cast<const Exception*>(&e))
        return qumo->Message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

namespace Frmzerozuzending {

// The one placeholder takes the error text.
QString sErrorInlezen()
{
    return S("Er zijn fouten opgetreden bij het ophalen van de zending van de sever:\r\n%s");
}

// Placeholders are filled by position: pupils in total, pupils with messages, errors, warnings.
// With 200, 5, 3 and 4 the text says that 5 of the 200 pupils together have 3 errors and 4
// warnings.
QString sMetErrors()
{
    return S("De zending kon niet aangemaakt worden.\r\nVan de %d leerlingen zijn er %d die samen %d fout(en) en %d "
             "waarschuwing(en) hebben.\r\nU kan deze bekijken en eventueel afdrukken op het tabblad Resultaat.");
}

// Placeholders in order: pupils in the submission, pupils with warnings, number of warnings, file
// name. The last one is text, the others are numbers.
QString sZonderErrors()
{
    return S("De zending werd met success aangemaakt.\r\nDe zending bevat %d leerlingen. Hiervan hebben %d leerlingen "
             "samen %d waarschuwingen.\r\nDe zending is weggeschreven in bestand \"%s\".");
}

QString SErrNoSuchZerozuMap()
{
    return S("De opgegeven zerozu map \"%s\" bestaat niet.\r\nGelieve de correcte map in te stellen");
}

} // namespace Frmzerozuzending

// Builds the datasets first, then the controls that look things up in them, and connects the
// handlers last. The handlers use labels, check boxes and the action, so these have to exist
// before a first change arrives.
TZerozuZendingForm::TZerozuZendingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Zerozu zending"));
    FCDSSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FCDSSelectInstelling->AddCalcField(S("IS_Omschrijving"), TFieldType::ftString, 100);
    // Combines number and name for display: number 012345 and name Example give "(012345)
    // Example". An absent source column leaves its part empty.
    FCDSSelectInstelling->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("IS_Omschrijving"))
            ->SetAsString(Sysutils::Format(S("(%s) %s"), {FieldText(&dataSet, "SC_INSTELLINGSNUMMER"),
                                                          FieldText(&dataSet, "IS_NAAMGEBRUIKER")}));
    };
    FDSSelectInstelling = CreateDataSource(FCDSSelectInstelling);
    FCDSSelectHoofdStructuur = CreateClientDataSet(S(cHoofdStructuurProvider), S("CDSSelectHoofdStructuur"));
    FCDSSelectHoofdStructuur->SetReadOnly(true);
    FDSSelectHoofdStructuur = CreateDataSource(FCDSSelectHoofdStructuur);
    FCDSSelectContactPersoon = CreateClientDataSet(S(cContactPersoonProvider), S("CDSSelectContactPersoon"));
    FDSSelectContactPersoon = CreateDataSource(FCDSSelectContactPersoon);
    FCDSZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSZerozuMap"));
    // Labels and hidden columns are set after each opening, because this dataset is read again for
    // another institution.
    FCDSSelectHoofdStructuur->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"P_ID", "P_EXTRA"});
    };
    FCDSSelectContactPersoon->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"IC_NAAM", "Naam"}, {"IC_TELEFOON", "Telefoon"}, {"IC_ID", "Id"}, {"IC_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"IC_ID", "IC_INSTELLING_FK", "IC_PERSONEEL_FK"});
    };
    FCDSZerozuMap->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IS_ZEROZURECEIVEG", "Zerozu gestructureerde terugzending"},
                                  {"IS_ZEROZURECEIVEL", "Zerozu leesbare terugzending"},
                                  {"IS_ZEROZUTOSEND", "Zerozu verzend"}});
    };

    FPCZending = Named<QTabWidget>(S("PCZending"), this);
    FTSZending = Named<QWidget>(S("TSZending"), FPCZending);
    FPCZending->addTab(FTSZending, S("&Zending"));

    // Institution, main structure, contact person and folder.
    FGBInstelling = Named<QGroupBox>(S("GBInstelling"), S("Instellingsgegevens"), FTSZending);
    auto* instelling = new QFormLayout(FGBInstelling);
    // Adds one lookup row and hands the new edit and label back through the references, which are
    // the form's own members. The label gets twice the stretch of the edit because it shows the
    // longer description.
    const auto lookupRow = [this, instelling](const char* caption, const char* name, const char* labelName,
                                              TQumoLookupEdit*& edit, QLabel*& label) {
        edit = Named<TQumoLookupEdit>(S(name), FGBInstelling);
        label = Named<QLabel>(S(labelName), FGBInstelling);
        auto* row = new QHBoxLayout();
        row->addWidget(edit, 1);
        row->addWidget(label, 2);
        auto* caption_ = new QLabel(S(caption), FGBInstelling);
        // The buddy is the inner editor, so that the caption's Alt key lands in the field where
        // the user types.
        caption_->setBuddy(edit->Editor());
        instelling->addRow(caption_, row);
    };
    lookupRow("&Instelling", "LEinstelling", "LInstelling", FLEinstelling, FLInstelling);
    lookupRow("&Hoofdstructuur", "LEHoofdStructuur", "LHoofdStructuur", FLEHoofdStructuur, FLHoofdStructuur);
    lookupRow("&Contactpersoon", "LEContactPersoon", "LContactPersoon", FLEContactPersoon, FLContactPersoon);
    FLEinstelling->SetLookupDataSet(FCDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
    FLEinstelling->SetSearchTitle(S("Instelling"));
    FLEHoofdStructuur->SetLookupDataSet(FCDSSelectHoofdStructuur, S("P_ID"), S("P_CODE"));
    FLEHoofdStructuur->SetSearchTitle(S("Hoofdstructuur"));
    FLEContactPersoon->SetLookupDataSet(FCDSSelectContactPersoon, S("IC_ID"), S("IC_NAAM"));
    FLEContactPersoon->SetSearchTitle(S("Contactpersoon"));
    FEZerozuMap = Named<QLineEdit>(S("EZerozuMap"), FGBInstelling);
    FBZerozuMap = Named<QToolButton>(S("BZerozuMap"), FGBInstelling);
    FBZerozuMap->setText(S("..."));
    FBZerozuMap->setToolTip(S("Map kiezen"));
    auto* mapRow = new QHBoxLayout();
    mapRow->addWidget(FEZerozuMap, 1);
    mapRow->addWidget(FBZerozuMap);
    auto* mapCaption = new QLabel(S("Edi&sonmap"), FGBInstelling);
    mapCaption->setBuddy(FEZerozuMap);
    instelling->addRow(mapCaption, mapRow);

    // Date, time and reference of the submission.
    FGBZending = Named<QGroupBox>(S("GBZending"), S("Zending"), FTSZending);
    auto* zending = new QFormLayout(FGBZending);
    FDEZending = Named<TQumoDBDateEdit>(S("DEZending"), FGBZending);
    auto* wissen = Named<QToolButton>(S("BDEZendingWissen"), FGBZending);
    wissen->setText(S("X"));
    wissen->setToolTip(S("Datum wissen"));
    auto* vandaag = Named<QToolButton>(S("BDEZendingVandaag"), FGBZending);
    vandaag->setText(S("Vandaag"));
    vandaag->setToolTip(S("Datum van vandaag"));
    auto* dateRow = new QHBoxLayout();
    dateRow->addWidget(FDEZending);
    dateRow->addWidget(wissen);
    dateRow->addWidget(vandaag);
    dateRow->addStretch();
    auto* dateCaption = new QLabel(S("&Datum"), FGBZending);
    dateCaption->setBuddy(FDEZending);
    zending->addRow(dateCaption, dateRow);
    FMETime = Named<QLineEdit>(S("METime"), FGBZending);
    // The mask fixes the colon and lets only digits in, but it does not check the range: 29:70
    // fits. Whether the text is a time is decided by StrToTime in APrepareExecute.
    FMETime->setInputMask(S("90:00;_"));
    FMETime->setMaximumWidth(80);
    auto* timeCaption = new QLabel(S("&Tijd"), FGBZending);
    timeCaption->setBuddy(FMETime);
    zending->addRow(timeCaption, FMETime);
    FLReferentie = Named<QLabel>(S("LReferentie"), FGBZending);
    FLReferentie->setTextInteractionFlags(Qt::TextSelectableByMouse);
    zending->addRow(S("Referentie"), FLReferentie);
    FCBTestZending = Named<QCheckBox>(S("CBTestZending"), S("T&estzending"), FGBZending);
    // Stays disabled, hidden and unchecked here, so FTestZending is false unless a derived screen
    // brings the box into use through CBTestZending.
    FCBTestZending->setEnabled(false);
    FCBTestZending->hide();
    zending->addRow(FCBTestZending);
    FCBGOZending = Named<QCheckBox>(S("CBGOZending"), S("Kopij naar GO"), FGBZending);
    // Hidden until an institution with the matching flag is chosen; GetTransferToGO treats a
    // hidden box as a no.
    FCBGOZending->hide();
    zending->addRow(FCBGOZending);

    auto* tabLayout = new QVBoxLayout(FTSZending);
    tabLayout->addWidget(FGBInstelling);
    tabLayout->addWidget(FGBZending);
    tabLayout->addStretch();

    // The buttons.
    auto* buttons = Named<QWidget>(S("PButtons"), this);
    auto* buttonRow = new QHBoxLayout(buttons);
    FPBTransfer = Named<QProgressBar>(S("PBTransfer"), buttons);
    FPBTransfer->setTextVisible(false);
    FPBTransfer->hide();
    buttonRow->addWidget(FPBTransfer, 1);
    buttonRow->addStretch();
    FAPrepare = Named<QAction>(S("APrepare"), S("&Voorbereiden"), this);
    // Action and button both start disabled. The button follows the action only when the action
    // changes, so it needs the same starting state.
    FAPrepare->setEnabled(false);
    addAction(FAPrepare);
    FBPrepare = Named<QPushButton>(S("BPrepare"), FAPrepare->text(), buttons);
    FBPrepare->setEnabled(false);
    buttonRow->addWidget(FBPrepare);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPCZending, 1);
    layout->addWidget(buttons);

    // A change of institution sets the other two lookups and the folder from code, and their own
    // handlers keep the matching fields up to date.
    FLEinstelling->OnChange = Guarded([this] { LEinstellingChange(); });
    FLEHoofdStructuur->OnChange = Guarded([this] { LEHoofdStructuurChange(); });
    FLEContactPersoon->OnChange = Guarded([this] { LEContactPersoonChange(); });
    connect(FEZerozuMap, &QLineEdit::textChanged, this, [this] { EZerozuMapChange(); });
    connect(FBZerozuMap, &QToolButton::clicked, this, Guarded([this] { EZerozuMapBrowse(); }));
    connect(FDEZending, &QLineEdit::textChanged, this, [this] { APrepareUpdate(); });
    connect(FMETime, &QLineEdit::textChanged, this, [this] { APrepareUpdate(); });
    // Clearing sets an invalid date, which APrepareUpdate takes as a reason to disable preparing.
    connect(wissen, &QToolButton::clicked, this, Guarded([this] { FDEZending->SetDate(QDate()); }));
    connect(vandaag, &QToolButton::clicked, this, Guarded([this] { FDEZending->SetDate(QDate::currentDate()); }));
    connect(FAPrepare, &QAction::triggered, this, Guarded([this] { APrepareExecute(); }));
    // The button mirrors the action's enabled state and its click triggers the action, so code has
    // to enable or disable only FAPrepare.
    connect(FAPrepare, &QAction::changed, this, [this] { FBPrepare->setEnabled(FAPrepare->isEnabled()); });
    connect(FBPrepare, &QPushButton::clicked, FAPrepare, &QAction::trigger);
    resize(640, 420);
}

TZerozuZendingForm::~TZerozuZendingForm() = default;

// The base class goes first. The institution list is opened here and keeps its labels and hidden
// columns, unlike the dependent lists, which are set up again at each opening.
void TZerozuZendingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // Opened from the menu the screen has no master: the user chooses from
    // every institution.
    FCDSSelectInstelling->Open();
    FCDSSelectInstelling->SetDisplayLabels({{"IS_CODE", "Code"},
                                            {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                            {"IS_NAAMGEBRUIKER", "Naam"},
                                            {"IS_Omschrijving", "Instelling"}});
    FCDSSelectInstelling->HideFields({"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "SC_NAAM", "IS_FLAGS", "IS_FLAGS2",
                                      "IS_Omschrijving"});
}

// --- the institution and what follows from it

void TZerozuZendingForm::LEinstellingChange()
{
    // An id of -1 means that nothing is chosen. Clearing the institution number is then enough to
    // disable preparing, and zeroed flags make the end of this method hide the copy option.
    const qint64 id = FLEinstelling->GetLookupID();
    if (id == -1) {
        FInstellingsNr.clear();
        FSCID = -1;
        FISFLAGS = 0;
        FISFLAGS2 = 0;
        FLInstelling->clear();
    } else {
        FISID = int(id);
        if (!FCDSSelectInstelling->Active())
            FCDSSelectInstelling->Open();
        // Moves the list to the chosen record, since the fields below are read from the current
        // one. An id that is not in the list raises an error before any of them is taken over.
        if (!FCDSSelectInstelling->LocateID(FISID, S("IS_ID")))
            Qumoutils::RaiseClientError(S("Interne fout, kon de instelling met id %d niet vinden!"), {FISID});
        FInstellingsNr = FieldText(FCDSSelectInstelling, "SC_INSTELLINGSNUMMER");
        FSCID = FCDSSelectInstelling->FieldByName(S("SC_ID"))->AsInteger();
        FISFLAGS = FCDSSelectInstelling->FieldByName(S("IS_FLAGS"))->AsInteger();
        FISFLAGS2 = FCDSSelectInstelling->FieldByName(S("IS_FLAGS2"))->AsInteger();
        const QString isHoofdStructuur = FieldText(FCDSSelectInstelling, "IS_HOOFDSTRUCTUUR");
        ShowInstellingLabel();

        // The contact persons of the institution; one of them is the choice.
        if (ParamDiffers(FCDSSelectContactPersoon, FISID)) {
            // Keeps bound controls still during the reading; the guard ends with this block,
            // before the choice is made.
            const TControlsDisabled disabled(FCDSSelectContactPersoon);
            // Has to be set before RefreshParam, so that the reading it starts already uses the
            // type filter.
            FCDSSelectContactPersoon->ParamByName(S("TypeCP"))->SetValue(S(cContactPersoonType));
            FCDSSelectContactPersoon->RefreshParam(S("IS_ID"), FISID);
        }
        // Only a single contact person is chosen automatically. With none or several the lookup is
        // emptied, so a person of the previous institution does not stay behind.
        if (FCDSSelectContactPersoon->RecordCount() == 1)
            FLEContactPersoon->SetLookupID(FCDSSelectContactPersoon->FieldByName(S("IC_ID"))->AsLargeInt());
        else
            FLEContactPersoon->SetLookupID(-1);

        // Its main structures; the institution's own one when it has several.
        if (ParamDiffers(FCDSSelectHoofdStructuur, FISID))
            FCDSSelectHoofdStructuur->RefreshParam(S("IS_ID"), FISID);
        // Sorting by code makes the partial search below stop at the lowest code that fits.
        FCDSSelectHoofdStructuur->Sort(S("P_CODE"));
        // A single structure wins even when the institution's own code differs from it.
        if (FCDSSelectHoofdStructuur->RecordCount() == 1) {
            FCDSSelectHoofdStructuur->First();
            FLEHoofdStructuur->SetLookupID(FCDSSelectHoofdStructuur->FieldByName(S("P_ID"))->AsLargeInt());
        } else if (!isHoofdStructuur.isEmpty()) {
            // The partial key accepts a code that begins with the institution's value: 31 also
            // finds 311 when no plain 31 comes before it. Without a match the user has to choose.
            if (FCDSSelectHoofdStructuur->Locate(S("P_CODE"), isHoofdStructuur, loPartialKey))
                FLEHoofdStructuur->SetLookupID(FCDSSelectHoofdStructuur->FieldByName(S("P_ID"))->AsLargeInt());
            else
                FLEHoofdStructuur->SetLookupID(-1);
        } else {
            FLEHoofdStructuur->SetLookupID(-1);
        }

        // Comes last because it raises an error when the server has no folder record; the
        // institution's fields and lookups are filled by then.
        GetISZerozuMap();
    }
    // A bit test, so other flags do not matter: 6 contains bit 4 and shows the box, 3 does not.
    // The box is checked again at each change of institution, which replaces an earlier choice by
    // the user.
    const bool go = (FISFLAGS & cISFlagGO) != 0;
    FCBGOZending->setVisible(go);
    FCBGOZending->setChecked(go);
    APrepareUpdate();
}

void TZerozuZendingForm::ShowInstellingLabel()
{
    FLInstelling->setText((FieldText(FCDSSelectInstelling, "SC_INSTELLINGSNUMMER") + S(" ")
                           + FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER"))
                              .trimmed());
}

void TZerozuZendingForm::GetISZerozuMap()
{
    // Closed first so that the opening below runs the query with the new parameters.
    FCDSZerozuMap->Close();
    FCDSZerozuMap->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSZerozuMap->ParamByName(S("SG_ID"))->SetValue(-1);
    FCDSZerozuMap->Open();
    if (FCDSZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor instelling %d"), {FISID});
    // The configured folder is expanded against the general one from the preferences and ends in a
    // separator, ready for a file name to follow.
    const QString map = Adminprefs::WithTrailingSeparator(
        Qumoutils::ExpandFilenameBaseDir(FieldText(FCDSZerozuMap, "IS_ZEROZUTOSEND"), Adminprefs::ZerozuMap()));
    FISZerozuMap = map;
    // Setting a different text also runs EZerozuMapChange, which stores the same path once more.
    FEZerozuMap->setText(map);
}

void TZerozuZendingForm::LEHoofdStructuurChange()
{
    // The code is kept only while a real choice exists. Text typed without a matching record
    // leaves the field empty and so keeps preparing disabled.
    FHoofdStructuur = FLEHoofdStructuur->GetLookupID() == -1 ? QString() : FLEHoofdStructuur->Text();
    FLHoofdStructuur->setText(FLEHoofdStructuur->GetLookupID() == -1 ? QString()
                                                                       : FieldText(FCDSSelectHoofdStructuur,
                                                                                   "P_OMSCHRIJVING"));
    APrepareUpdate();
}

void TZerozuZendingForm::LEContactPersoonChange()
{
    const qint64 id = FLEContactPersoon->GetLookupID();
    // The list may stand on another person, so the record is located by id before its fields are
    // read. A closed list or an unknown id ends in the same cleared state as no choice.
    if (id != -1 && FCDSSelectContactPersoon->Active() && FCDSSelectContactPersoon->LocateID(id, S("IC_ID"))) {
        FContactPersoon = FieldText(FCDSSelectContactPersoon, "IC_NAAM");
        FContactTelefoon = FieldText(FCDSSelectContactPersoon, "IC_TELEFOON");
        FLContactPersoon->setText(FieldText(FCDSSelectContactPersoon, "IC_VOORNAAM"));
    } else {
        FContactPersoon.clear();
        FContactTelefoon.clear();
        FLContactPersoon->clear();
    }
    APrepareUpdate();
}

void TZerozuZendingForm::EZerozuMapChange()
{
    // Keeps the path in step with the edit, whether it was typed, browsed or set from the
    // institution; the next preparation builds the file name from it.
    FISZerozuMap = FEZerozuMap->text();
}

void TZerozuZendingForm::EZerozuMapBrowse()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, S("Edisonmap"), FEZerozuMap->text());
    // Cancelling the dialog returns empty text and leaves the current folder alone.
    if (!chosen.isEmpty())
        FEZerozuMap->setText(Adminprefs::WithTrailingSeparator(chosen));
}

// --- preparing

bool TZerozuZendingForm::AllowPrepare()
{
    // Hook for an extra condition of a derived screen. It is only asked in APrepareUpdate, so a
    // screen whose condition changes has to call that method itself.
    return true;
}

// Called after each change of a choice, the date or the time. AllowPrepare stands last and is
// asked only when the base conditions hold.
void TZerozuZendingForm::APrepareUpdate()
{
    FAPrepare->setEnabled(!FInstellingsNr.isEmpty() && !FHoofdStructuur.isEmpty() && !FContactPersoon.isEmpty()
                          && !FMETime->text().isEmpty() && FDEZending->Date().isValid() && AllowPrepare());
}

int TZerozuZendingForm::GetDociD()
{
    // Each call takes another id from the server, which is why APrepareExecute calls it only when
    // FDocID is below 1.
    FDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
    return FDocID;
}

void TZerozuZendingForm::ResetDocID()
{
    // Any value below 1 counts as no id; the reference and file name already made stay as they
    // are.
    FDocID = -1;
}

void TZerozuZendingForm::DoCleanJob()
{
    // Uses the derived screen's job number, not that of the preparing job, together with the
    // current job id.
    CleanJob(GetJobType(), FJobID, QVariant());
}

void TZerozuZendingForm::APrepareExecute()
{
    // A time that is no time stops here, before any job is taken.
    const QDate date = FDEZending->Date();
    const QTime time = Sysutils::DateTimeToQTime(Sysutils::StrToTime(FMETime->text()));
    FZendingDatum = QDateTime(date, time);
    FTestZending = FCBTestZending->isChecked();
    // A job id of 0 means that this screen has not prepared anything yet, so there is nothing to
    // clean.
    if (FJobID > 0)
        DoCleanJob();
    FJobID = GetJobID();
    // A second preparation in the same showing reuses the id, so with an unchanged date and
    // extension it gives the same reference.
    if (FDocID < 1)
        GetDociD();
    FReferentie = Zerozuzending::MakeReferentie(date, FDocID, GetFileExt());
    // Name and reference share date, document id and extension, so both have to be made from the
    // same values. The folder is the one in the edit at this moment.
    FZendingFilename = Zerozuzending::MakeReferentieFN(date, FDocID, FISZerozuMap, FInstellingsNr, GetFileExt());
    FLReferentie->setText(FReferentie);
    // A changed label is normally painted later from the event loop; repaint shows the reference
    // before the job starts.
    FLReferentie->repaint();
    // The job data is a list without names, so its order is part of the agreement with the server.
    // The last item tells job 16 which job follows: with GetJobType 15, job 16 runs with 15 as its
    // last value.
    ExecuteJob(Frmzerozuzending::JobZerozuZendingVoorbereiden, FJobID,
               CreateJobData({FInstellingsNr, FReferentie, FTestZending, FHoofdStructuur, FZendingDatum, GetJobType()}));
}

void TZerozuZendingForm::CheckZerozuMap()
{
    // An empty path passes the check. APrepareExecute in this class does not call it; a derived
    // screen does so at the point where it needs the folder.
    if (!FISZerozuMap.isEmpty() && !QDir(FISZerozuMap).exists())
        Qumoutils::RaiseClientError(Frmzerozuzending::SErrNoSuchZerozuMap(), {FISZerozuMap});
}

// --- the community education network

bool TZerozuZendingForm::GetTransferToGO() const
{
    // Tests isHidden and not isVisible, because a box on a tab that is not in front is invisible
    // although it was never hidden. The answer thus does not depend on the tab the user is looking
    // at.
    return !FCBGOZending->isHidden() && FCBGOZending->isChecked();
}

void TZerozuZendingForm::TransferZendingToGO()
{
    if (!GetTransferToGO())
        return;
    {
        // The inner block ends before the message, so the transfer object is gone and the bar
        // hidden while the message is open. An error in TransferFile leaves the method and skips
        // the message.
        TGOTransferDataModule transfer(this);
        transfer.OnProgress = [this](QObject&) {
            // Steps the bar by one per report and starts over when full, so it shows activity and
            // not a share of the file. With Qt's default range of 0 to 100, reset puts the value
            // at -1; the maximum with 0 makes the next step 1.
            if (FPBTransfer->value() >= FPBTransfer->maximum())
                FPBTransfer->reset();
            FPBTransfer->setValue(std::max(FPBTransfer->value(), FPBTransfer->minimum()) + 1);
        };
        FPBTransfer->reset();
        FPBTransfer->show();
        // The bar goes again whether the transfer worked or not.
        struct THide
        {
            QProgressBar* Bar;
            ~THide() { Bar->hide(); }
        } hide{FPBTransfer};
        transfer.TransferFile(FInstellingsNr, FZendingFilename);
    }
    Qumodlg::ShowMessage(Dmgotransfer::SFileCopied());
}

// --- life of the screen

void TZerozuZendingForm::QumoDBFormShow()
{
    // Each new showing starts with the current time, the first tab and no document id, so the next
    // preparation takes a fresh one.
    FMETime->setText(Sysutils::FormatDateTime(S("hh:nn"), QDateTime::currentDateTime()));
    FPCZending->setCurrentIndex(0);
    FDocID = -1;
}

void TZerozuZendingForm::QumoDBFormSetMasterBrowser(TDataSource* master)
{
    // The list has to be open before the lookup is set from the master's institution.
    if (!FCDSSelectInstelling->Active())
        FCDSSelectInstelling->Open();
    Adminprefs::InitInstellingLookup(FLEinstelling, master);
}

void TZerozuZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    QumoDBFormSetMasterBrowser(master);
}

void TZerozuZendingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // Only a form that already carries the property gets the school id; others are left untouched.
    if (!form.property("UseSC_ID").isValid())
        return;
    // Reads the current record of the institution list. Without a dataset or the column the form
    // keeps the value it set itself.
    TField* field = FLEinstelling->LookupDataSet() ? FLEinstelling->LookupDataSet()->FindField(S("SC_ID")) : nullptr;
    if (field)
        form.setProperty("UseSC_ID", field->AsInteger());
}

void TZerozuZendingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the entered time and the document id.
    if (!event->spontaneous())
        QumoDBFormShow();
}

void TZerozuZendingForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    // The base class may refuse the close; the job is then still in use and must stay.
    if (!event->isAccepted() || FJobID <= 0)
        return;
    // An exception must not escape from an event handler into Qt, so a failed cleaning is reported
    // and the screen closes all the same.
    try {
        DoCleanJob();
    } catch (const std::exception& e) {
        Qumodlg::ShowMessage(S("Onverwachte fout: ") + ExceptionText(e));
    }
}
