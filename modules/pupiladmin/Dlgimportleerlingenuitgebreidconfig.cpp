/*
 * Lets one user save, rename or delete stored import configurations through a single client
 * dataset that both the grid and the description edit follow. InitConnection has to come before
 * InitScreen, which sets the parameter and the filter and then opens the dataset. From then on,
 * scrolling the dataset fills the edit, and scrolling or typing runs UpdateActions, which decides
 * what may be clicked. In save mode the dialog ends with mrOk and the row's key in FCSV_ID; in
 * manage mode the same button only closes the window.
 */
#include "Dlgimportleerlingenuitgebreidconfig.h"

#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cConfiguratieProvider = "DSPCSVImportConfiguratie";

} // namespace

TImportLeerlingenUitgebreidConfig::TImportLeerlingenUitgebreidConfig(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Import leerlingen uit CSV: configuraties"));
    // The rights key names another form, not this class, so renaming this class must not change
    // it.
    SetRightsKey(S("TImportLeerlingenUitgebreidForm"));
    FCDSImportConfiguratie = CreateClientDataSet(S(cConfiguratieProvider), S("CDSImportConfiguratie"));
    FCDSImportConfiguratie->SetIDField(S("CSV_ID"));
    FCDSImportConfiguratie->SetChangedByField(S("CSV_VERANDERDDOOR"));
    FCDSImportConfiguratie->SetChangedOnField(S("CSV_VERANDERDOP"));
    // Labels and visibility are set after each opening, because the fields belong to the opened
    // dataset.
    FCDSImportConfiguratie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"CSV_VERANDERDOP", "Gewijzigd op"}, {"CSV_OMSCHRIJVING", "Omschrijving"}, {"U_NAAM", "Username"}});
        // Hidden from the grid only: CSV_USER_FK is still read by the filter and CSV_ID after a
        // save.
        dataSet.HideFields({"CSV_ID", "CSV_VERANDERDDOOR", "CSV_INSTELLING_FK", "CSV_USER_FK", "U_NAAM"});
    };
    // The description is copied to the edit only in browse state. Append also moves the dataset,
    // but in insert state, so the text the user typed is not wiped while a new row is being added.
    FCDSImportConfiguratie->AfterScroll = [this](TDataSet& dataSet) {
        if (dataSet.State() == dsBrowse)
            FEOmschrijving->setText(HasConfiguration() ? dataSet.FieldByName(S("CSV_OMSCHRIJVING"))->AsString()
                                                       : QString());
        UpdateActions();
    };
    auto* source = CreateDataSource(FCDSImportConfiguratie);
    SetMainDataSource(source);
    Screenrights::NoRecordChanges(*this);

    FGrid = Named<TQumoDBgrid>(S("GRConfiguraties"), this);
    FGrid->SetDataSource(source);
    FEOmschrijving = Named<QLineEdit>(S("EOmschrijving"), this);
    FEOmschrijving->setMaxLength(80);
    connect(FEOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FBSave = Named<QPushButton>(S("BSave"), S("Bewaar configuratie"), this);
    // FType is read at the click, not when connecting, because InitScreen sets it after the
    // constructor has run.
    connect(FBSave, &QPushButton::clicked, this, Guarded([this] {
                if (FType == tcsuManage)
                    close();
                else
                    SaveConfiguration();
            }));
    FBRename = Named<QPushButton>(S("BRename"), S("Hernoem configuratie"), this);
    connect(FBRename, &QPushButton::clicked, this, Guarded([this] { RenameConfiguration(); }));
    FBDelete = Named<QPushButton>(S("BDelete"), S("Verwijder configuratie"), this);
    connect(FBDelete, &QPushButton::clicked, this, Guarded([this] { DeleteConfiguration(); }));
    // Renaming and deleting stay hidden unless InitScreen is called with tcsuManage.
    FBRename->setVisible(false);
    FBDelete->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FBSave);
    buttons->addWidget(FBRename);
    buttons->addWidget(FBDelete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addWidget(new QLabel(S("Omschrijving"), this));
    layout->addWidget(FEOmschrijving);
    layout->addLayout(buttons);
    resize(520, 380);
    UpdateActions();
}

TImportLeerlingenUitgebreidConfig::~TImportLeerlingenUitgebreidConfig() = default;

void TImportLeerlingenUitgebreidConfig::InitConnection(std::shared_ptr<TCustomQumoConnection> remoteServer)
{
    SetConnection(std::move(remoteServer));
}

// Call it once per dialog, after InitConnection: the user name is appended to the caption that is
// already there.
void TImportLeerlingenUitgebreidConfig::InitScreen(int instellingID, int userID, TCSVImportUitgebreidConfig typeConfig,
                                                   const QString& userName)
{
    FIS_ID = instellingID;
    FU_ID = userID;
    FType = typeConfig;
    SetCaption(Caption() + S(" van user '") + userName + S("'"));
    if (FType == tcsuManage) {
        FBRename->setVisible(true);
        FBDelete->setVisible(true);
        FBSave->setText(S("Afsluiten"));
    }
    // Closed first so that the new IS_ID and the filter both apply to the rows read by Open.
    FCDSImportConfiguratie->Close();
    FCDSImportConfiguratie->ParamByName(S("IS_ID"))->SetAsInteger(FIS_ID);
    // The dialog shows the user's own configurations; what another user's
    // may be changed is the server's to decide.
    FCDSImportConfiguratie->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("CSV_USER_FK"))->AsInteger() == FU_ID;
    };
    FCDSImportConfiguratie->SetFiltered(true);
    FCDSImportConfiguratie->Open();
    FCDSImportConfiguratie->First();
    UpdateActions();
}

// Tests Active before IsEmpty, so it can also be asked before InitScreen or after closeEvent and
// then answers false.
bool TImportLeerlingenUitgebreidConfig::HasConfiguration() const
{
    return FCDSImportConfiguratie->Active() && !FCDSImportConfiguratie->IsEmpty();
}

void TImportLeerlingenUitgebreidConfig::UpdateActions()
{
    // The edit's textChanged is connected before the buttons are created, so a call may come while
    // FBRename is still null.
    if (!FBRename)
        return;
    // Both buttons need a current row that is not being edited. Renaming also needs a different
    // text: with "Import 1" stored, typing "Import 2" enables it and typing "Import 1" again
    // disables it.
    const bool has = HasConfiguration() && FCDSImportConfiguratie->State() == dsBrowse;
    FBRename->setEnabled(has && FEOmschrijving->text()
                                    != FCDSImportConfiguratie->FieldByName(S("CSV_OMSCHRIJVING"))->AsString());
    FBDelete->setEnabled(has);
}

void TImportLeerlingenUitgebreidConfig::SaveConfiguration()
{
    // Copied before Locate, because a move to another row makes AfterScroll put that row's
    // description in the edit.
    const QString omschrijving = FEOmschrijving->text();
    if (omschrijving.isEmpty()) {
        Qumodlg::ShowMessage(S("Omschrijving is verplicht"));
        return;
    }
    TQumoClientDataSet& cds = *FCDSImportConfiguratie;
    // Case is ignored, so typing "import a" finds an existing "Import A" of this user and
    // institution and asks before going on.
    if (cds.Locate(S("CSV_USER_FK;CSV_INSTELLING_FK;CSV_OMSCHRIJVING"), QVariantList{FU_ID, FIS_ID, omschrijving},
                   loCaseInsensitive)) {
        if (Qumodlg::MessageDlg(S("Er bestaat al een configuratie met deze omschrijving. Overschrijven?"),
                                mtConfirmation, mbYesNo, 0)
            != mrYes)
            return;
        // No field is assigned here, so the stored description keeps its own letter case.
        cds.Edit();
        cds.Post();
    } else {
        cds.Append();
        cds.FieldByName(S("CSV_USER_FK"))->SetAsInteger(FU_ID);
        cds.FieldByName(S("CSV_INSTELLING_FK"))->SetAsInteger(FIS_ID);
        cds.FieldByName(S("CSV_OMSCHRIJVING"))->SetAsString(omschrijving);
        cds.Post();
    }
    // Read after Post, from the row just overwritten or added. A refused overwrite or an empty
    // description returns earlier and leaves FCSV_ID and the modal result as they were.
    FCSV_ID = cds.FieldByName(S("CSV_ID"))->AsLargeInt();
    SetModalResult(mrOk);
}

void TImportLeerlingenUitgebreidConfig::RenameConfiguration()
{
    if (!HasConfiguration())
        return;
    TQumoClientDataSet& cds = *FCDSImportConfiguratie;
    const QString omschrijving = FEOmschrijving->text();
    // This comparison does respect case, so changing "import a" to "Import A" counts as a rename.
    if (omschrijving == cds.FieldByName(S("CSV_OMSCHRIJVING"))->AsString())
        return;
    cds.Edit();
    cds.FieldByName(S("CSV_OMSCHRIJVING"))->SetAsString(omschrijving);
    try {
        cds.Post();
    } catch (...) {
        // Drops the failed edit before passing the error on. Otherwise the dataset would stay in
        // edit state and UpdateActions would keep both buttons disabled.
        cds.Cancel();
        throw;
    }
    UpdateActions();
}

void TImportLeerlingenUitgebreidConfig::DeleteConfiguration()
{
    if (!HasConfiguration())
        return;
    FCDSImportConfiguratie->Delete();
    // Once the last row is gone HasConfiguration is false, and this disables both buttons.
    UpdateActions();
}

// Also reached through the "Afsluiten" button, which calls close().
void TImportLeerlingenUitgebreidConfig::closeEvent(QCloseEvent* event)
{
    FCDSImportConfiguratie->Close();
    TQumoDBForm::closeEvent(event);
}
