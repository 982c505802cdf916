/*
 * Shows the documents that a staff member has in the document cabinets and lets the user add,
 * open, download, change and delete them through the document manager. DoSetMasterBrowser finds
 * the data source with PS_ID, loads the cabinets with their rights and calls OpenList, which ties
 * the list to that staff member. Each move to another row refreshes the detail fields and the
 * enabled actions, which depend on the rights of the row's cabinet. Saving, adding and deleting
 * end in OpenList, so the list is read again after each of them.
 */
#include "Frmpersoneelkastdocumenten.h"

#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Fradocuments.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr auto cDocumentenProvider = "DSPPersoneelKastDocumenten";
// Used both to load the cabinets and as the SCHERM parameter of the list; the two must agree, or
// the K_CODE of a row may not be found among the loaded cabinets.
constexpr auto cScherm = "TPersoneelKastDocumentenForm";

} // namespace

TPersoneelKastDocumentenForm::TPersoneelKastDocumentenForm(QWidget* parent)
    : TQumoDBForm(parent), FKasten(std::make_unique<TKasten>())
{
    SetCaption(S("PS Kastdocumenten"));
    SetTabCaption(S("Kastdocumenten"));
    SetGroup(S("Personeel"));
    Screenrights::NoRecordChanges(*this);

    FDocumenten = CreateClientDataSet(S(cDocumentenProvider), S("CDSDocumenten"));
    FDocumenten->SetIDField(S("D_ID"));
    FDocumenten->SetReadOnly(true);
    FDocumenten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"D_NAAM", "Naam"},
                                  {"D_OMSCHRIJVING", "Omschrijving"},
                                  {"D_REFERENTIE1", "Referentie 1"},
                                  {"D_REFERENTIE2", "Referentie 2"},
                                  {"D_ORIGINELENAAM", "Bestand"},
                                  {"D_AANGEMAAKTOP", "Aangemaakt op"},
                                  {"D_LAATSTEWIJZIGING", "Laatste wijziging"},
                                  {"K_CODE", "Kast"},
                                  {"K_OMSCHRIJVING", "Omschrijving kast"}});
        dataSet.HideFields({"D_ID", "D_VERANDERDDOOR", "D_VERANDERDOP", "D_KAST_FK", "D_BRON_FK", "D_AANGEMAAKTDOOR",
                            "D_OPSLAGNAAM"});
    };
    FDSDocumenten = CreateDataSource(FDocumenten);
    // A null field means that the row or the whole dataset changed, and then the texts are loaded
    // again. A change of one field leaves them as they are.
    FDSDocumenten->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            ToonDetails();
        UpdateActions();
    };
    SetMainDataSource(FDSDocumenten);

    auto* tools = Named<QToolBar>(S("TBDocumenten"), this);
    FANieuw = Basescreens::NewAction(this, S("Nieuw"), S("ANieuw"), [this] {
        // The dialog gives an empty name when the user cancels, and then nothing is added.
        const QString file = QFileDialog::getOpenFileName(this, S("Document toevoegen"));
        if (!file.isEmpty())
            AddFile(file);
    });
    FAOpenen = Basescreens::NewAction(this, S("Openen"), S("AOpenen"), [this] {
        // Opening works on a copy in the temporary folder, which the desktop shows with the
        // program set for its type.
        const QString file = Download(QDir::tempPath());
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
    FADownloaden = Basescreens::NewAction(this, S("Downloaden"), S("ADownloaden"), [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, S("Map kiezen"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (!folder.isEmpty())
            Download(folder);
    });
    FAVerwijderen = Basescreens::NewAction(this, S("Verwijderen"), S("AVerwijderen"), [this] { DeleteCurrent(); });
    FAWijzigen = Basescreens::NewAction(this, S("Wijzigen"), S("AWijzigen"), [this] { SaveCurrent(); });
    tools->addAction(FANieuw);
    tools->addAction(FAWijzigen);
    tools->addAction(FAOpenen);
    tools->addAction(FADownloaden);
    tools->addAction(FAVerwijderen);
    FPBUpdown = Named<QProgressBar>(S("PBUpdown"), this);
    FPBUpdown->setValue(0);
    tools->addWidget(FPBUpdown);

    auto* grid = Schermdelen::Grid(this, "GRDocumenten", FDSDocumenten);
    // Goes through the action and not straight to its code, so a double click does nothing while
    // opening is disabled.
    grid->OnDblClick = Guarded([this] { FAOpenen->trigger(); });

    auto* details = Named<QWidget>(S("PDetails"), this);
    auto* form = new QFormLayout(details);
    // The texts of the current document; "Wijzigen" stores them.
    for (const auto& [naam, titel] : {std::pair{"EOmschrijving", "Omschrijving"}, std::pair{"EReferentie1", "Referentie 1"},
                                     std::pair{"EReferentie2", "Referentie 2"}}) {
        // The order of this list is fixed: ToonDetails and SaveCurrent use position 0 for the
        // description and 1 and 2 for the references.
        auto* edit = Named<QLineEdit>(S(naam), details);
        form->addRow(S(titel), edit);
        FDetails << edit;
    }
    FDetails.at(0)->setMaxLength(80);
    FDetails.at(1)->setMaxLength(80);
    FDetails.at(2)->setMaxLength(160);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(details);
    resize(860, 540);
    UpdateActions();
}

TPersoneelKastDocumentenForm::~TPersoneelKastDocumentenForm() = default;

// The order counts: the staff source and the cabinets must be in place before OpenList, which
// reads the first and, through UpdateActions, the rights of the second. The manager gets the
// connection before it is asked for the cabinets.
void TPersoneelKastDocumentenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster = master;
    FPSSource = master ? FindDataSourceWithField(master, S("PS_ID")) : nullptr;
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    manager.SetConnection(GetConnection());
    manager.GetSchermKasten(S(cScherm), *FKasten, krOphalen);
    // Starts from false at each new master; one cabinet with the right to add is enough to allow
    // adding.
    FAllowAdd = false;
    for (int i = 0; i < FKasten->Count(); ++i)
        if (FKasten->GetKast(i)->HasRecht(krToevoegen))
            FAllowAdd = true;
    OpenList();
}

// Also serves as the refresh after a change. A missing source, a missing dataset or an empty one
// gives PS_ID -1. The parameters are set while the list is closed, so that the open uses them.
void TPersoneelKastDocumentenForm::OpenList()
{
    // Without a staff field the list is that of no one.
    const QVariant ps = FPSSource && FPSSource->DataSet() && !FPSSource->DataSet()->IsEmpty()
                            ? FPSSource->DataSet()->FieldByName(S("PS_ID"))->Value()
                            : QVariant(-1);
    FDocumenten->Close();
    FDocumenten->FetchParams();
    FDocumenten->ParamByName(S("PS_ID"))->SetValue(ps);
    FDocumenten->ParamByName(S("SCHERM"))->SetValue(S(cScherm));
    // The list follows the staff member of the master.
    if (FPSSource && FPSSource->DataSet())
        FDocumenten->SetMasterdataSource(FPSSource, S("PS_ID"));
    FDocumenten->Open();
    UpdateActions();
}

void TPersoneelKastDocumentenForm::UpdateActions()
{
    // Before the actions exist there is nothing to enable, so an early data event ends here.
    if (!FANieuw)
        return;
    const bool rij = FDocumenten->Active() && !FDocumenten->IsEmpty();
    // Adding needs a staff source but no current row, so the first document can be added to an
    // empty list.
    FANieuw->setEnabled(FAllowAdd && FPSSource);
    FAOpenen->setEnabled(rij);
    FADownloaden->setEnabled(rij);
    bool wissen = false;
    // Rights belong to the cabinet, so they can differ from row to row. If K_CODE isn't among the
    // loaded cabinets, deleting and changing both stay off. A cabinet with krWijzigen but without
    // krVerwijderen leaves the texts editable and "Verwijderen" grey.
    if (rij)
        if (TKast* kast = FKasten->FindKast(FDocumenten->FieldByName(S("K_CODE"))->AsString()))
            wissen = kast->HasRecht(krVerwijderen);
    FAVerwijderen->setEnabled(wissen);
    bool wijzigen = false;
    if (rij)
        if (TKast* kast = FKasten->FindKast(FDocumenten->FieldByName(S("K_CODE"))->AsString()))
            wijzigen = kast->HasRecht(krWijzigen);
    FAWijzigen->setEnabled(wijzigen);
    for (QLineEdit* edit : std::as_const(FDetails))
        edit->setReadOnly(!wijzigen);
}

void TPersoneelKastDocumentenForm::ToonDetails()
{
    // Data events can come before the constructor has made the three fields.
    if (FDetails.size() != 3)
        return;
    const bool rij = FDocumenten->Active() && !FDocumenten->IsEmpty();
    const char* velden[] = {"D_OMSCHRIJVING", "D_REFERENTIE1", "D_REFERENTIE2"};
    // Without a current row the fields are emptied, so the texts of an earlier document don't
    // linger.
    for (int i = 0; i < 3; ++i)
        FDetails.at(i)->setText(rij ? FDocumenten->FieldByName(S(velden[i]))->AsString() : QString());
}

void TPersoneelKastDocumentenForm::SaveCurrent()
{
    if (!FDocumenten->Active() || FDocumenten->IsEmpty())
        return;
    TDocument document(FKasten->FindKast(FDocumenten->FieldByName(S("K_CODE"))->AsString()));
    // Loading comes first and the typed texts go over it; the other way round the stored values
    // would replace what the user typed.
    document.LoadFromDataset(*FDocumenten);
    document.SetOmschrijving(FDetails.at(0)->text());
    document.SetReferentie1(FDetails.at(1)->text());
    document.SetReferentie2(FDetails.at(2)->text());
    Mgrdocument::DocumentManager().SaveDocument(document);
    OpenList();
    // The ID comes from the document object, as reopening the list loses the current row.
    FDocumenten->LocateID(document.GetID(), S("D_ID"));
}

// Looks for the name in the staff dataset first and then in a source linked to the master that has
// such a field and a row. The value is passed as text; if neither has it, the caller's value stays
// unchanged.
void TPersoneelKastDocumentenForm::GetExtraParams(const QString& name, QVariant& value)
{
    TDataSet* staff = FPSSource ? FPSSource->DataSet() : nullptr;
    if (staff && staff->FindField(name)) {
        value = staff->FieldByName(name)->AsString();
        return;
    }
    TDataSource* linked = FMaster ? FindDataSourceWithField(FMaster, name) : nullptr;
    if (linked && linked->DataSet() && linked->DataSet()->Active() && !linked->DataSet()->IsEmpty())
        value = linked->DataSet()->FieldByName(name)->AsString();
}

void TPersoneelKastDocumentenForm::DoProgress(TDocumentsProgress kind, int value)
{
    switch (kind) {
    case TDocumentsProgress::dpStart:
        FPBUpdown->reset();
        // A total of 0 becomes 100, because a QProgressBar with minimum and maximum both 0 shows a
        // busy indicator instead of progress.
        FPBUpdown->setMaximum(value > 0 ? value : 100);
        // reset() puts the value below the minimum, so it is set to 0 for the steps to count from
        // there.
        FPBUpdown->setValue(0);
        break;
    case TDocumentsProgress::dpStep:
        // A usable value is shown as it is; another one moves the bar one step, up to its maximum.
        // With maximum 100 and the bar at 40, 60 gives 60, while -1 or 100 gives 41.
        if (value >= 0 && value < FPBUpdown->maximum())
            FPBUpdown->setValue(value);
        else
            FPBUpdown->setValue(std::min(FPBUpdown->value() + 1, FPBUpdown->maximum()));
        break;
    case TDocumentsProgress::dpEnd:
        FPBUpdown->reset();
        FPBUpdown->setValue(0);
        break;
    }
}

void TPersoneelKastDocumentenForm::AddFile(const QString& fileName)
{
    // The code below uses the source and its dataset without testing them again, so it depends on
    // this error ending the call.
    if (!FAllowAdd || !FPSSource || !FPSSource->DataSet())
        Qumoutils::RaiseClientError(S("Je mag geen documenten toevoegen."));
    TKast* kast = nullptr;
    // Takes the first cabinet with the right to add. There is one, since FAllowAdd became true on
    // the same test over the same cabinets.
    for (int i = 0; i < FKasten->Count() && !kast; ++i)
        if (FKasten->GetKast(i)->HasRecht(krToevoegen))
            kast = FKasten->GetKast(i);
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    TDocument document(kast);
    document.SetSourceID(manager.GetLink(*kast, *FPSSource->DataSet()));
    document.SetFileName(QFileInfo(fileName).fileName());
    // For "scan.v2.pdf" the file name stays whole and the document's name becomes "scan.v2", as
    // just the last extension is dropped.
    document.SetNaam(QFileInfo(fileName).completeBaseName());
    DoProgress(TDocumentsProgress::dpStart, 0);
    // The file is copied before the record is saved, so if the copy throws, no record is written
    // for it.
    manager.CopyDocumentToKast(fileName, document);
    manager.SaveDocument(document);
    DoProgress(TDocumentsProgress::dpEnd, 0);
    OpenList();
    FDocumenten->LocateID(document.GetID(), S("D_ID"));
}

// Returns the path that the manager gives for the copy, or an empty string when there is no
// current row. "Openen" uses that path, while "Downloaden" ignores it.
QString TPersoneelKastDocumentenForm::Download(const QString& folder)
{
    if (!FDocumenten->Active() || FDocumenten->IsEmpty())
        return QString();
    TDocument document;
    document.LoadFromDataset(*FDocumenten);
    DoProgress(TDocumentsProgress::dpStart, 0);
    const QString file = Mgrdocument::DocumentManager().CopyDocumentToFolder(folder, document);
    DoProgress(TDocumentsProgress::dpEnd, 0);
    return file;
}

void TPersoneelKastDocumentenForm::DeleteCurrent()
{
    if (!FDocumenten->Active() || FDocumenten->IsEmpty())
        return;
    // An answer other than Yes, closing the dialog included, leaves the document alone.
    if (Qumodlg::MessageDlg(S("Wil je dit document verwijderen?"), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return;
    TDocument document(FKasten->FindKast(FDocumenten->FieldByName(S("K_CODE"))->AsString()));
    document.LoadFromDataset(*FDocumenten);
    Mgrdocument::DocumentManager().DeleteDocument(document, true);
    OpenList();
}
