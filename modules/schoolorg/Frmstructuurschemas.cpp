/*
 * Shows the structure schemas of one kind in a grid, with a detail panel below for the code, the
 * description and the picture. The kind, 0 or 1, is fixed on construction. It goes into the query
 * on opening and into each new record, and it picks the screen with the frames. A picture enters
 * through ImageInlezen, which puts the file's bytes and a format number into the current record.
 * ToonSchema draws from those same two fields, whether the record changes or a file was just read.
 */
#include "Frmstructuurschemas.h"

#include "Schermdelen.h"
#include "types/Admtypescodes.h"
#include "Imagehandling.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QSplitter>
#include <QVBoxLayout>


namespace {

constexpr auto cSchemasProvider = "DSPStructuurSchemas";
constexpr auto cSettingsSection = "settings";
constexpr auto cSettingPanel = "panel";
constexpr int cPanelStandaard = 300;

} // namespace

// Kind 0 is the default; the derived form hands 1 to the protected constructor below.
TStructuurSchemasForm::TStructuurSchemasForm(QWidget* parent) : TStructuurSchemasForm(parent, 0) {}

// Every difference between the kinds that is made here hangs on soort; the handlers read FSoort
// later, each time they run.
TStructuurSchemasForm::TStructuurSchemasForm(QWidget* parent, int soort) : TQumoDBForm(parent), FSoort(soort)
{
    SetCaption(S("Extra Structuurschemas secundair overzicht"));
    SetTabCaption(S("Structuurschemas secundair"));
    // Both kinds answer to the same rights.
    SetRightsKey(S("TStructuurSchemasForm"));

    CDSSchemas = CreateClientDataSet(S(cSchemasProvider), S("CDSSchemas"));
    CDSSchemas->SetIDField(S("SS_ID"));
    // Filled in just before opening, so closing and opening the list again keeps the same kind.
    CDSSchemas->BeforeOpen = [this](TDataSet&) { CDSSchemas->ParamByName(S("SS_TYPE"))->SetAsInteger(FSoort); };
    CDSSchemas->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SS_CODE", "Code"}, {"SS_OMSCHRIJVING", "Omschrijving"}});
        // Everything is hidden first, so that the picture and its format stay reachable as fields
        // without becoming grid columns.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"SS_CODE", "SS_OMSCHRIJVING"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"SS_CODE", "SS_OMSCHRIJVING", "SS_SCHEMA"});
    };
    // The kind matches the parameter the list was opened with. Format 0 is only a start value;
    // ImageInlezen replaces it together with the picture.
    CDSSchemas->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("SS_TYPE"))->SetAsInteger(FSoort);
        dataSet.FieldByName(S("SS_SOORTIMAGE"))->SetAsInteger(0);
    };
    DSSchemas = CreateDataSource(CDSSchemas);
    // A change without a field concerns the record as a whole, such as a move to another one.
    // Typing in the code or the description does not decode the picture again.
    DSSchemas->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field || field->FieldName() == S("SS_SCHEMA") || field->FieldName() == S("SS_SOORTIMAGE"))
            RunUserAction([this] { ToonSchema(); });
    };
    SetMainDataSource(DSSchemas);
    // The frames of the current schema, in a screen of their own.
    const QString link = soort == 1 ? S("Modules/Opleidingen") : S("Modules/opleidingen");
    AddFormLink(link, link, soort == 1 ? S("TVWOStructuurSchemaElementenForm") : S("TStructuurSchemaForm"), true);
    // The frames belong to a stored schema, so nothing opens on an empty list or while the record
    // is still being edited or inserted.
    const auto openLink = Guarded([this] {
        if (CDSSchemas->Active() && !CDSSchemas->IsEmpty() && CDSSchemas->State() == dsBrowse)
            OpenDefaultFormLink();
    });

    auto* tools = CreateRecordToolBar(S("TBSchemas"));
    tools->addSeparator();
    QAction* linkAction = tools->addAction(link);
    linkAction->setObjectName(S("ALink_") + link);
    connect(linkAction, &QAction::triggered, this, openLink);
    SPSchema = new QSplitter(Qt::Vertical, this);
    SPSchema->setObjectName(S("SPSchema"));
    auto* grid = Schermdelen::Grid(SPSchema, "GSchemas", DSSchemas);
    // A double click follows the same guarded route as the toolbar action.
    connect(grid, &QAbstractItemView::doubleClicked, this, openLink);
    SPSchema->addWidget(grid);
    PNFiche = new QWidget(SPSchema);
    PNFiche->setObjectName(S("PNFiche"));
    auto* fiche = new QVBoxLayout(PNFiche);
    auto* velden = new QFormLayout;
    Schoolorgutils::AddEdit(velden, PNFiche, "EDCode", DSSchemas, "SS_CODE", "&Code");
    Schoolorgutils::AddEdit(velden, PNFiche, "EDOmschrijving", DSSchemas, "SS_OMSCHRIJVING", "&Omschrijving");
    auto* inlezen = Schermdelen::Knop(PNFiche, S("&Image inlezen"), "BImageInlezen", [this] { BImageInlezenClick(); });
    velden->addRow(QString(), inlezen);
    fiche->addLayout(velden);
    auto* scroller = new QScrollArea(PNFiche);
    IMSchema = new QLabel(scroller);
    IMSchema->setObjectName(S("IMSchema"));
    scroller->setWidget(IMSchema);
    // The label fills the visible area when the picture is small; a larger picture gets scroll
    // bars, because a QLabel asks for at least the size of its pixmap.
    scroller->setWidgetResizable(true);
    fiche->addWidget(scroller, 1);
    SPSchema->addWidget(PNFiche);
    Schoolorgutils::StackLayout(this, {tools, SPSchema});
}

TStructuurSchemasForm::~TStructuurSchemasForm() = default;

void TStructuurSchemasForm::InitDataModule()
{
    CDSSchemas->Open();
}

void TStructuurSchemasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The height of the lower panel is stored, not the splitter's two sizes; the grid's share is
    // worked out again when restoring.
    ini.WriteInteger(section, S(cSettingPanel), PNFiche->height());
}

void TStructuurSchemasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the read below, so that a value kept under the earlier section name is
    // found under the form's own section.
    MoveOldSettings(ini, S(cSettingsSection), section, {S(cSettingPanel)});
    const int hoogte = ini.ReadInteger(section, S(cSettingPanel), cPanelStandaard);
    // The grid gets what the panel leaves, but at least 100. With a splitter of 700 high and a
    // stored 300 the sizes are 400 and 300; with 350 they are 100 and 300, which QSplitter then
    // scales to fit.
    SPSchema->setSizes({qMax(100, SPSchema->height() - hoogte), hoogte});
}

void TStructuurSchemasForm::BImageInlezenClick()
{
    ImageInlezen(Qumodlg::OpenFileName(S("Image inlezen"), QString(),
                                       S("Afbeeldingen (*.png *.bmp *.jpg *.jpeg *.gif)|*.png;*.bmp;*.jpg;*.jpeg;*.gif|"
                                         "Alle bestanden (*.*)|*.*")));
}

void TStructuurSchemasForm::ImageInlezen(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // The file is read completely before the dataset is touched, so a file that cannot be opened
    // leaves the record and its state as they were.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet lezen.").arg(fileName));
    const QByteArray bytes = file.readAll();
    // A record already in edit or insert takes the picture as it stands. From browse, an empty
    // list gets a new record and otherwise the current one is edited; posting is left to the user.
    if (CDSSchemas->State() == dsBrowse) {
        if (CDSSchemas->IsEmpty())
            CDSSchemas->Insert();
        else
            CDSSchemas->Edit();
    }
    // Bytes and format belong together, since the drawing needs both. The call after them draws
    // once the pair is complete.
    CDSSchemas->FieldByName(S("SS_SCHEMA"))->SetAsBytes(bytes);
    CDSSchemas->FieldByName(S("SS_SOORTIMAGE"))->SetAsInteger(Admtypes::SoortImageFromExt(QFileInfo(fileName).suffix()));
    ToonSchema();
}

void TStructuurSchemasForm::ToonSchema()
{
    if (!CDSSchemas->Active() || CDSSchemas->IsEmpty() || CDSSchemas->FieldByName(S("SS_SCHEMA"))->IsNull()) {
        IMSchema->clear();
        return;
    }
    // Cleared before decoding, so that a picture that yields no image leaves an empty label and
    // not the picture of the previous record.
    IMSchema->clear();
    std::unique_ptr<QImage> beeld =
        Imagehandling::CreatePictureFromBlob(CDSSchemas->FieldByName(S("SS_SOORTIMAGE")), CDSSchemas->FieldByName(S("SS_SCHEMA")));
    if (beeld)
        IMSchema->setPixmap(QPixmap::fromImage(*beeld));
}

// The base constructor does all the building with kind 1. Only the captions are replaced
// afterwards; the rights key it set stays in force.
TVWOStructuurSchemasForm::TVWOStructuurSchemasForm(QWidget* parent) : TStructuurSchemasForm(parent, 1)
{
    SetCaption(S("Extra Structuurschemas VWO overzicht"));
    SetTabCaption(S("Structuurschemas VWO"));
}

TVWOStructuurSchemasForm::~TVWOStructuurSchemasForm() = default;
