/*
 * Imports pupils from a CSV file of free layout in three pages: linking the file's columns to
 * target fields, checking and ticking the converted rows, and running the import with its log.
 * FLinkObject changes the links held by FQumoFields and FCSVFields, and both lists are redrawn
 * from those objects. FCSVData turns the linked columns into rows of FImportData, and Import sends
 * the ticked rows to the server, one job per row. Actions run through MakeAction, after which
 * UpdateActions recomputes what is enabled. NewImport clears this state together and must precede
 * the reading of another file.
 */
#include "Frmimportleerlingenuitgebreid.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgimportleerlingenuitgebreidconfig.h"
#include "ImportLeerlingenUitgebreid.h"
#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Names of the server's data providers; the constructor binds one client dataset to each.
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cLeerlingProvider = "DSPSelectLeerlingAdres";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cParmtabProvider = "ParmDropDown";
constexpr auto cInstellingParmtabProvider = "DSPSelectISParam";
constexpr auto cGemeenteProvider = "DSPSelectGemeente";
constexpr auto cInschrijvingProvider = "DSPSelectInschrijving";
constexpr auto cLoopbaanProvider = "DSPLoopbaan";
constexpr auto cKGVKAGProvider = "DSPSelectKGVKAG";
constexpr auto cLLWithAddressTypeProvider = "DSPSelectLLMetAdresType";
constexpr auto cConfiguratieProvider = "DSPCSVImportConfiguratie";
constexpr auto cConfiguratieDetailsProvider = "DSPCSVImportConfiguratieDetails";
constexpr auto cLogsProvider = "DSPCSVImportLogs";
constexpr int cJobImportLeerlingenCSV = 491;

// Both roles are stored on column 0 of a list item. The picture role is 1 for a linked CSV column
// and 0 for one still open, and ItemLinked reads it back.
constexpr int cPictureRole = Qt::UserRole;
// The item's own number: a CSV column or the index of a target field. Row positions cannot serve
// for this, as sorting and filtering change them.
constexpr int cIndexRole = Qt::UserRole + 1;
// The CSV list's columns: picture, CSV name, target name, example.
constexpr int cColCSV = 1;
constexpr int cColQumo = 2;
constexpr int cColVoorbeeld = 3;

// An item that sorts its texts without regard to case.
class TListItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // The list being sorted decides the column; an item outside a list compares on column 0.
        // Ignoring case puts adres before Naam, where a plain comparison would put the capital
        // first.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

// The target list's item of a target field: its name, "Ja"/"Nee" and its description.
QTreeWidgetItem* QumoListItem(int index)
{
    // The index on column 0 lets FilterQumoFields recognise entry 0 wherever sorting has put it.
    auto* item = new TListItem;
    item->setData(0, cIndexRole, index);
    item->setText(0, TCSVImportQumoFields::GetFieldName(index));
    item->setText(1, TCSVImportQumoFields::GetMandatoryAsText(index));
    item->setText(2, TCSVImportQumoFields::GetDescription(index));
    return item;
}

// Encodes a 16 by 16 style icon as PNG bytes, because StatusField is a blob field; the grid
// decodes the bytes again when it decorates a cell.
QByteArray PictureBytes(QStyle::StandardPixmap pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QApplication::style()->standardIcon(pixmap).pixmap(16, 16).save(&buffer, "PNG");
    return bytes;
}

} // namespace

// A list the user drags links between; the screen decides what a drop does.
class TImportLeerlingenUitgebreidForm::TLinkList : public QTreeWidget
{
public:
    TLinkList(TImportLeerlingenUitgebreidForm* form) : QTreeWidget(form), FForm(form)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setRootIsDecorated(false);
        // One item per drag, as startDrag records just the current item.
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        setFocus();
        QTreeWidget::enterEvent(event);
    }
    void startDrag(Qt::DropActions supportedActions) override
    {
        // The source list and item are kept in the form, because the receiving list may be the
        // other one and must know where the drag began.
        FForm->FDragDropSource = this;
        FForm->FListItemSource = currentItem();
        QTreeWidget::startDrag(supportedActions);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Without a recorded source the drag began outside these two lists, for example in another
        // program, and is ignored.
        if (FForm->FDragDropSource)
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        // Asks DropItem whether a drop at this position would be allowed, without doing it, so the
        // cursor shows a refusal before the button is released.
        bool accepted = false;
        TQumoForm::RunUserAction([&] {
            accepted = FForm->FDragDropSource
                       && FForm->DropItem(FForm->FDragDropSource, FForm->FListItemSource, this,
                                          itemAt(event->position().toPoint()), false);
        });
        if (accepted)
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        // The screen moves the links; the items are rebuilt, never moved by the view.
        event->setDropAction(Qt::IgnoreAction);
        // The base class is not called, so Qt inserts no copy of the dragged row.
        event->accept();
        QTreeWidget* source = FForm->FDragDropSource;
        QTreeWidgetItem* item = FForm->FListItemSource;
        QTreeWidgetItem* target = itemAt(event->position().toPoint());
        // Cleared before the drop is carried out, because DropItem may delete the source item and
        // a pointer kept in the form would then dangle. The local copies serve this one call.
        FForm->FDragDropSource = nullptr;
        FForm->FListItemSource = nullptr;
        if (source)
            TQumoForm::RunUserAction([&] { FForm->DropItem(source, item, this, target); });
        FForm->UpdateActions();
    }

private:
    TImportLeerlingenUitgebreidForm* FForm;
};

// Builds the datasets first, then the field, link and data objects, then the actions and last the
// widgets. The order matters: the data objects keep pointers to the datasets, and a button looks
// up its action by name.
TImportLeerlingenUitgebreidForm::TImportLeerlingenUitgebreidForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FImportData(std::make_unique<TDataSet>())
{
    SetCaption(S("LL Hulpschermen Import leerlingen uit CSV (uitgebreid)"));
    SetTabCaption(S("Import leerlingen (uitgebreid)"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    // Position 0 is the error picture, 1 the tick and 2 the warning; LoadRows passes them on in
    // the order 1, 2, 0.
    FPictures[0] = PictureBytes(QStyle::SP_MessageBoxCritical);
    FPictures[1] = PictureBytes(QStyle::SP_DialogApplyButton);
    FPictures[2] = PictureBytes(QStyle::SP_MessageBoxWarning);

    FCDSInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSInstelling"));
    FDSInstelling = CreateDataSource(FCDSInstelling);
    // The institution is the screen's main record; the rows of the file have a source of their
    // own, FDSImportData.
    SetMainDataSource(FDSInstelling);
    FCDSLeerling = CreateClientDataSet(S(cLeerlingProvider), S("CDSLeerling"));
    FCDSNationaliteit = CreateClientDataSet(S(cNationaliteitProvider), S("CDSNationaliteit"));
    FCDSNationaliteit->SetIndexFieldNames(S("NA_OMSCHRIJVING"));
    FCDSParmtab = CreateClientDataSet(S(cParmtabProvider), S("CDSParmtab"));
    FCDSInstellingParmtab = CreateClientDataSet(S(cInstellingParmtabProvider), S("CDSInstellingParmtab"));
    FCDSGemeente = CreateClientDataSet(S(cGemeenteProvider), S("CDSGemeente"));
    FCDSInschrijving = CreateClientDataSet(S(cInschrijvingProvider), S("CDSInschrijving"));
    FCDSLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    FCDSSelectKGVKAG = CreateClientDataSet(S(cKGVKAGProvider), S("CDSSelectKGVKAG"));
    FCDSLLWithAddressType = CreateClientDataSet(S(cLLWithAddressTypeProvider), S("CDSLLWithAddressType"));
    FCDSConfiguratie = CreateClientDataSet(S(cConfiguratieProvider), S("CDSConfiguratie"));
    FCDSConfiguratie->SetIDField(S("CSV_ID"));
    FCDSConfiguratie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CSV_OMSCHRIJVING", "Omschrijving"}, {"U_NAAM", "Username"}});
        dataSet.HideFields({"CSV_ID", "CSV_VERANDERDDOOR", "CSV_VERANDERDOP", "CSV_USER_FK", "CSV_INSTELLING_FK"});
    };
    FCDSConfiguratieDetails = CreateClientDataSet(S(cConfiguratieDetailsProvider), S("CDSConfiguratieDetails"));
    FCDSConfiguratieDetails->SetIDField(S("CSD_ID"));
    FCDSGetLogs = CreateClientDataSet(S(cLogsProvider), S("CDSGetLogs"));

    // The rows of the file: the fields the screen needs, then those of the
    // row object.
    TFieldDefs& defs = FImportData->FieldDefs();
    // SelectAll, RowHasErrors, the grid and the two memos find these fields by name, so a field
    // renamed here must be renamed there too.
    defs.Add(S("CheckField"), TFieldType::ftBoolean);
    defs.Add(S("StatusField"), TFieldType::ftBlob);
    defs.Add(S("WarningsField"), TFieldType::ftMemo);
    defs.Add(S("ErrorsField"), TFieldType::ftMemo);
    defs.Add(S("LeerlingExistsField"), TFieldType::ftInteger);
    defs.Add(S("InschrijvingExistsField"), TFieldType::ftInteger);
    defs.Add(S("LoopbaanExistsField"), TFieldType::ftInteger);

    FQumoFields = std::make_unique<TCSVImportQumoFields>();
    FCSVFields = std::make_unique<TCSVImportCSVFields>(1);
    // Gets raw pointers to the two field objects and to the dataset of configuration rows, so
    // those must exist first and stay alive as long.
    FLinkObject = std::make_unique<TCSVImportLinkFields>(FQumoFields.get(), FCSVFields.get(), FCDSConfiguratieDetails);
    TCSVImportDataSets sets;
    // The loader gets pointers to the screen's own datasets, so the rows it puts in FImportData
    // are the ones the grid shows.
    sets.Dataset = FImportData.get();
    sets.Leerling = FCDSLeerling;
    sets.Inschrijving = FCDSInschrijving;
    sets.Loopbaan = FCDSLoopbaan;
    sets.Instelling = FCDSInstelling;
    sets.Gemeente = FCDSGemeente;
    sets.Nationaliteit = FCDSNationaliteit;
    sets.KGVKAG = FCDSSelectKGVKAG;
    sets.LLWithAddressType = FCDSLLWithAddressType;
    sets.ParmTab = FCDSParmtab;
    sets.InstellingParmTab = FCDSInstellingParmtab;
    FCSVData = std::make_unique<TCSVImportCSVData>(FQumoFields.get(), FCSVFields.get(), sets, true);
    FCSVData->OnStartLoadCSVData = [this](TCSVImportCSVData&, int recordCount) {
        // With a maximum of 0 QProgressBar would show an endless busy bar, so an empty file gets
        // 1. The bar is made further on in the constructor, which is in time because this handler
        // runs during a load.
        FProgressBar->setMaximum(qMax(recordCount, 1));
        FProgressBar->setValue(0);
        FProgressBar->setFormat(S("Voorbereiden CSV import (%1/%2)").arg(0).arg(recordCount));
        FProgressBar->show();
    };
    FCSVData->OnProgressLoadCSVData = [this](TCSVImportCSVData&, int recordCount, int recordNumber) {
        FProgressBar->setValue(qMin(recordNumber, FProgressBar->maximum()));
        FProgressBar->setFormat(S("Voorbereiden CSV import (%1/%2)").arg(recordNumber).arg(recordCount));
        // Lets the bar repaint during the load but holds back clicks and keys, so the user cannot
        // start an action halfway.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    FCSVData->OnEndLoadCSVData = [this](TCSVImportCSVData&) { FProgressBar->hide(); };
    FDSImportData = CreateDataSource(FImportData.get());
    Screenrights::NoInsertOrDelete(*this);

    // --- actions
    MakeAction("ARead", S("Inlezen CSV-velden"), [this] { ReadCSVFields(); });
    MakeAction("AAutomaticLinking", S("Automatisch linken"), [this] { AutomaticLinking(); })
        ->setToolTip(S("Probeer de velden automatisch op basis van de naam te linken"));
    MakeAction("ALinkViaConfiguration", S("Link via configuratie"), [this] { LinkViaConfiguration(); });
    MakeAction("ASaveConfiguration", S("Configuratie bewaren"), [this] { SaveConfiguration(); });
    MakeAction("AManageConfiguration", S("Configuratie beheren"), [this] { ManageConfiguration(); });
    MakeAction("ADoNotImportRemainingItems", S("Rest niet importeren"), [this] { DoNotImportRemainingItems(); });
    MakeAction("AUndo", S("Ongedaan maken"), [this] { Undo(); });
    MakeAction("AFilterCSVFields", S("Filteren"), [this] { FilterCSVFields(); });
    MakeAction("AFilterQumoFields", S("Filteren"), [this] { FilterQumoFields(); });
    MakeAction("AShowAllCSVFields", S("Alles tonen"), [this] { ShowAllCSVFields(); });
    MakeAction("AShowAllQumoFields", S("Alles tonen"), [this] { ShowAllQumoFields(); });
    MakeAction("AOnlyShowNonCoupledFields", S("Alleen niet-gekoppeldevelden tonen"), [this] { OnlyShowNonCoupledFields(); });
    MakeAction("ANext", S("Volgende"), [this] { Next(); });
    MakeAction("APrevious", S("Vorige"), [this] { Previous(); });
    MakeAction("AImport", S("Importeren"), [this] { Import(); });
    MakeAction("AStopImport", S("STOP"), [this] { StopImport(); });
    MakeAction("ASaveLog", S("Bewaar logfile"), [this] { SaveLog(); });
    MakeAction("ANewImport", S("Nieuwe import"), [this] { NewImport(); });
    // A button mirrors the text and enabled state of its action, so UpdateActions has to touch
    // just the action. The object name follows from it: ARead gives BRead. The action must have
    // been made before.
    const auto button = [this](const char* action) {
        auto* b = new QToolButton(this);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setDefaultAction(Action(action));
        b->setObjectName(S("B") + S(action).mid(1));
        return b;
    };

    // --- top panel
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstelling, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = Guarded([this] { ChooseInstelling(); });
    FWFEImportbestand = Named<QLineEdit>(S("WFEImportbestand"), this);
    // The code page is determined when editing ends rather than at each keystroke; textChanged
    // serves the state of the actions.
    connect(FWFEImportbestand, &QLineEdit::editingFinished, this, Guarded([this] { ChooseFile(); }));
    connect(FWFEImportbestand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    auto* bladeren = Named<QToolButton>(S("BBladeren"), this);
    bladeren->setText(S("..."));
    connect(bladeren, &QToolButton::clicked, this, Guarded([this] {
                const QString file = Qumodlg::OpenFileName(S("Bestand"), FWFEImportbestand->text(),
                                                           S("CSV files (*.csv);;Alle bestanden (*.*)"));
                if (!file.isEmpty()) {
                    // setText does not emit editingFinished, so ChooseFile is called by hand.
                    FWFEImportbestand->setText(file);
                    ChooseFile();
                }
            }));
    FWCBOverschrijven = Named<QCheckBox>(S("WCBOverschrijven"), S("Bestaande gegevens overschrijven"), this);
    // Ticked before the signal is connected, so this first state does not reach FCSVData here;
    // LoadRows passes it on.
    FWCBOverschrijven->setChecked(true);
    connect(FWCBOverschrijven, &QCheckBox::toggled, this, [this](bool checked) { FCSVData->SetOverwrite(checked); });
    FWCBSeparator = Named<QComboBox>(S("WCBSeparator"), this);
    // Separator() translates the position in this list, so the order of the texts is tied to its
    // switch.
    FWCBSeparator->addItems({S("Puntkomma"), S("Komma"), S("Dubbele punt"), S("Gelijkteken"), S("Tab")});
    FWCBCodePage = Named<QComboBox>(S("WCBCodePage"), this);
    FWCBCodePage->addItems({S("ANSI"), S("UTF-8")});
    // Position 1 stands for UTF-8 in CodePage(); ChooseFile selects the other one when the file
    // calls for it.
    FWCBCodePage->setCurrentIndex(1);
    auto* opmerking = new QLabel(S("De geïmporteerde leerlingen worden niet automatisch opgenomen in het "
                                   "inschrijvingsregister en worden niet automatisch naar discimus gestuurd."),
                                 this);
    opmerking->setWordWrap(true);
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(FWFEImportbestand, 1);
    bestand->addWidget(bladeren);
    auto* opties = new QHBoxLayout;
    opties->addWidget(FWCBOverschrijven);
    opties->addWidget(new QLabel(S("Separator"), this));
    opties->addWidget(FWCBSeparator);
    opties->addWidget(new QLabel(S("Codering"), this));
    opties->addWidget(FWCBCodePage);
    opties->addStretch();
    auto* top = new QFormLayout;
    top->addRow(S("Instelling"), FLEInstelling);
    top->addRow(S("Bestand"), bestand);
    top->addRow(QString(), opties);
    top->addRow(S("Opmerking"), opmerking);

    // --- page "Lezen CSV"
    auto* lezen = Named<QWidget>(S("TSLezenCSV"), this);
    FWLCConfiguratie = Named<TQumoLookupEdit>(S("WLCConfiguratie"), this);
    FWLCConfiguratie->SetLookupDataSet(FCDSConfiguratie, S("CSV_ID"), S("CSV_OMSCHRIJVING"));
    FWLCConfiguratie->SetSearchTitle(S("Configuratie"));
    // The choice decides whether ALinkViaConfiguration is enabled.
    FWLCConfiguratie->OnChange = [this] { UpdateActions(); };
    auto* acties = new QHBoxLayout;
    for (const char* name : {"ARead", "AAutomaticLinking", "ALinkViaConfiguration", "ASaveConfiguration",
                             "ADoNotImportRemainingItems", "AUndo"})
        acties->addWidget(button(name));
    acties->addWidget(new QLabel(S("Configuratie"), this));
    acties->addWidget(FWLCConfiguratie, 1);

    FWLVLinking = Named<TLinkList>(S("WLVLinking"), this);
    FWLVLinking->setHeaderLabels({QString(), S("Veldnaam CSV"), S("Veldnaam Qumo"), S("Voorbeeld")});
    FCSVFilter = Named<QLineEdit>(S("ECSVFilter"), this);
    // Enter triggers the action rather than the method, so it does nothing while the action is
    // disabled, and UpdateActions follows.
    connect(FCSVFilter, &QLineEdit::returnPressed, this, [this] { Action("AFilterCSVFields")->trigger(); });
    FCSVFilterColumn = Named<QComboBox>(S("CBCSVFilterColumn"), this);
    // The picture column is left out, so FilterCSVFields adds cColCSV: position 0 here is column 1
    // of the list.
    FCSVFilterColumn->addItems({S("Veldnaam CSV"), S("Veldnaam Qumo"), S("Voorbeeld")});
    auto* csvFilter = new QHBoxLayout;
    csvFilter->addWidget(FCSVFilter, 1);
    csvFilter->addWidget(FCSVFilterColumn);
    csvFilter->addWidget(button("AFilterCSVFields"));
    csvFilter->addWidget(button("AShowAllCSVFields"));
    csvFilter->addWidget(button("AOnlyShowNonCoupledFields"));
    FCSVPanel = new QWidget(this);
    auto* csvLayout = new QVBoxLayout(FCSVPanel);
    csvLayout->setContentsMargins(0, 0, 0, 0);
    csvLayout->addLayout(csvFilter);
    csvLayout->addWidget(FWLVLinking, 1);

    FWLVQumoFieldnames = Named<TLinkList>(S("WLVQumoFieldnames"), this);
    FWLVQumoFieldnames->setHeaderLabels({S("Veldnaam Qumo"), S("Verplicht"), S("Omschrijving")});
    FQumoFilter = Named<QLineEdit>(S("EQumoFilter"), this);
    connect(FQumoFilter, &QLineEdit::returnPressed, this, [this] { Action("AFilterQumoFields")->trigger(); });
    FQumoFilterColumn = Named<QComboBox>(S("CBQumoFilterColumn"), this);
    FQumoFilterColumn->addItems({S("Veldnaam Qumo"), S("Veplicht"), S("Omschrijving")});
    auto* qumoFilter = new QHBoxLayout;
    qumoFilter->addWidget(FQumoFilter, 1);
    qumoFilter->addWidget(FQumoFilterColumn);
    qumoFilter->addWidget(button("AFilterQumoFields"));
    qumoFilter->addWidget(button("AShowAllQumoFields"));
    auto* qumoPanel = new QWidget(this);
    auto* qumoLayout = new QVBoxLayout(qumoPanel);
    qumoLayout->setContentsMargins(0, 0, 0, 0);
    qumoLayout->addLayout(qumoFilter);
    qumoLayout->addWidget(FWLVQumoFieldnames, 1);
    for (QTreeWidget* list : {FWLVLinking, FWLVQumoFieldnames}) {
        list->header()->setSectionsClickable(true);
        connect(list->header(), &QHeaderView::sectionClicked, this, [this, list](int column) { SortList(list, column); });
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    }
    auto* lijsten = new QHBoxLayout;
    lijsten->addWidget(FCSVPanel, 2);
    lijsten->addWidget(qumoPanel, 1);
    auto* lezenLayout = new QVBoxLayout(lezen);
    lezenLayout->addLayout(acties);
    lezenLayout->addLayout(lijsten, 1);

    // --- page "Importeren in database"
    auto* importeren = Named<QWidget>(S("TSImporteren"), this);
    FGrid = Named<TQumoDBgrid>(S("WDBGCSVData"), this);
    FGrid->SetDataSource(FDSImportData);
    FGrid->SetCheckField(S("CheckField"));
    // A row with errors cannot be ticked by hand, the same rule SelectAll keeps for all rows at
    // once.
    FGrid->Model().OnCanCheckRow = [this](int row) { return !RowHasErrors(row); };
    FGrid->Model().OnGetCellDecoration = [](const TGridRow& row, const TField& field) -> QVariant {
        // An empty QVariant leaves the cell without a picture; bytes that cannot be read as PNG
        // give the same result further down.
        if (field.FieldName() != QLatin1String("StatusField"))
            return {};
        QPixmap picture;
        picture.loadFromData(row.Value(S("StatusField")).toByteArray(), "PNG");
        return picture.isNull() ? QVariant() : QVariant(picture);
    };
    // The columns are chosen by the links; a click on a title sorts nothing.
    FGrid->horizontalHeader()->setSectionsClickable(false);
    FDataPanel = FGrid;
    FMWarnings = Named<QPlainTextEdit>(S("MWarnings"), this);
    FMWarnings->setReadOnly(true);
    FMErrors = Named<QPlainTextEdit>(S("MErrors"), this);
    FMErrors->setReadOnly(true);
    // Both memos follow the current row and are emptied when there are no rows. The actions are
    // updated too, as the number of ticked rows may have changed.
    FDSImportData->OnDataChange = [this](TDataSource&, TField*) {
        const bool active = FImportData->Active() && !FImportData->IsEmpty();
        FMWarnings->setPlainText(active ? FImportData->FieldByName(S("WarningsField"))->AsString() : QString());
        FMErrors->setPlainText(active ? FImportData->FieldByName(S("ErrorsField"))->AsString() : QString());
        UpdateActions();
    };
    FCBSelectAll = Named<QCheckBox>(S("CBSelectAll"), S("Alles selecteren"), this);
    // setChecked does not raise clicked, so ShowPage can clear this box without touching the ticks
    // of the rows.
    connect(FCBSelectAll, &QCheckBox::clicked, this, [this](bool checked) {
        RunUserAction([&] { SelectAll(checked); });
        UpdateActions();
    });
    auto* memos = new QHBoxLayout;
    auto* warnings = new QGroupBox(S("Warnings"), this);
    (new QVBoxLayout(warnings))->addWidget(FMWarnings);
    auto* errors = new QGroupBox(S("Errors"), this);
    (new QVBoxLayout(errors))->addWidget(FMErrors);
    memos->addWidget(warnings);
    memos->addWidget(errors);
    auto* importKnoppen = new QHBoxLayout;
    importKnoppen->addWidget(button("AImport"));
    importKnoppen->addWidget(FCBSelectAll);
    importKnoppen->addStretch();
    auto* importLayout = new QVBoxLayout(importeren);
    importLayout->addLayout(importKnoppen);
    importLayout->addWidget(FGrid, 2);
    importLayout->addLayout(memos, 1);

    // --- page "Resultaten"
    auto* resultaten = Named<QWidget>(S("TSResultaten"), this);
    FMLog = Named<QPlainTextEdit>(S("MLog"), this);
    FMLog->setReadOnly(true);
    // This button doubles as the stop button: Import swaps its default action to AStopImport and
    // back.
    FBNewImport = button("ANewImport");
    auto* resultKnoppen = new QHBoxLayout;
    resultKnoppen->addWidget(button("ASaveLog"));
    resultKnoppen->addWidget(FBNewImport);
    resultKnoppen->addStretch();
    auto* resultLayout = new QVBoxLayout(resultaten);
    resultLayout->addWidget(FMLog, 1);
    resultLayout->addLayout(resultKnoppen);

    FPages = Named<QStackedWidget>(S("PCPages"), this);
    // The order of the pages must match TPage, whose values ShowPage uses as index and Previous
    // counts down.
    FPages->addWidget(lezen);
    FPages->addWidget(importeren);
    FPages->addWidget(resultaten);

    // --- bottom panel
    FBottomPanel = new QWidget(this);
    auto* bottom = new QHBoxLayout(FBottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    FProgressBar = Named<QProgressBar>(S("ProgressBar"), this);
    FProgressBar->setTextVisible(true);
    FProgressBar->hide();
    bottom->addWidget(FProgressBar, 1);
    bottom->addStretch();
    bottom->addWidget(button("APrevious"));
    bottom->addWidget(button("ANext"));
    bottom->addWidget(button("AManageConfiguration"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FPages, 1);
    layout->addWidget(FBottomPanel);
    resize(1100, 700);

    // Done last, when the lists and pages exist; ShowPage ends in UpdateActions, which gives the
    // actions their first state.
    RefillQumoList();
    ShowPage(pgLezen);
}

// Owns: the import job's rows on the server.
TImportLeerlingenUitgebreidForm::~TImportLeerlingenUitgebreidForm()
{
    CleanImportJob();
}

// Wraps run in RunUserAction and follows it with UpdateActions, so a method behind an action need
// not refresh the others itself. The action becomes a direct child of the form under the given
// name, which is how Action finds it.
QAction* TImportLeerlingenUitgebreidForm::MakeAction(const char* name, const QString& caption, std::function<void()> run)
{
    auto* action = Named<QAction>(S(name), caption, this);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        RunUserAction(run);
        UpdateActions();
    });
    addAction(action);
    return action;
}

QAction* TImportLeerlingenUitgebreidForm::Action(const char* name) const
{
    // A name that no MakeAction call registered gives null, and callers use the result at once, so
    // a new name needs its MakeAction first.
    return findChild<QAction*>(S(name), Qt::FindDirectChildrenOnly);
}

void TImportLeerlingenUitgebreidForm::InitDataModule()
{
    FCDSInstelling->Open();
    FCDSInstelling->SetDisplayLabels(
        {{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"IS_NAAMGEBRUIKER", "Naam"}});
    FCDSInstelling->HideFields({"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "SC_NAAM", "IS_FLAGS", "IS_FLAGS2"});
}

void TImportLeerlingenUitgebreidForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The lookup finds its institution in this dataset, so it has to be open before the lookup is
    // set.
    if (!FCDSInstelling->Active())
        FCDSInstelling->Open();
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    ChooseInstelling();
}

// Puts the shared dataset on the chosen institution and loads that institution's configurations.
// The configuration picked before is dropped first, as it may belong to another institution.
// Without a choice the query still runs, with the id the lookup gives.
void TImportLeerlingenUitgebreidForm::ChooseInstelling()
{
    const qint64 id = FLEInstelling->GetLookupID();
    if (id > 0 && FCDSInstelling->Active())
        FCDSInstelling->Locate(S("IS_ID"), id);
    FWLCConfiguratie->SetLookupID(-1);
    FCDSConfiguratie->RefreshParam(S("IS_ID"), id);
    UpdateActions();
}

// Presets the code page from the file; the user can still change it afterwards. An empty or
// missing name leaves the choice as it is and gives no message, since ReadCSVFields reports a
// missing file.
void TImportLeerlingenUitgebreidForm::ChooseFile()
{
    const QString fileName = FWFEImportbestand->text();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    // 65001 is the Windows code page number of UTF-8; another outcome selects ANSI.
    FWCBCodePage->setCurrentIndex(TCSVImportCSVFields::GetFileEncoding(fileName) == 65001 ? 1 : 0);
}

// The cases follow the order of the texts in FWCBSeparator. Position 0, and -1 for no choice, give
// the semicolon.
QChar TImportLeerlingenUitgebreidForm::Separator() const
{
    switch (FWCBSeparator->currentIndex()) {
    case 1: return QLatin1Char(',');
    case 2: return QLatin1Char(':');
    case 3: return QLatin1Char('=');
    case 4: return QLatin1Char('\t');
    default: return QLatin1Char(';');
    }
}

int TImportLeerlingenUitgebreidForm::CodePage() const
{
    // 0 is the Windows number for the system's own ANSI code page.
    return FWCBCodePage->currentIndex() == 0 ? 0 : 65001;
}

void TImportLeerlingenUitgebreidForm::ShowPage(TPage page)
{
    FPages->setCurrentIndex(page);
    if (page == pgImporteren)
        FCBSelectAll->setChecked(false);
    UpdateActions();
}

int TImportLeerlingenUitgebreidForm::Page() const
{
    return FPages->currentIndex();
}

// --- the two lists

bool TImportLeerlingenUitgebreidForm::ItemLinked(const QTreeWidgetItem* item)
{
    // The answer is as fresh as the last RefreshCSVItems, so a change of links must be followed by
    // that call before the next drag is judged.
    return item && item->data(0, cPictureRole).toInt() == 1;
}

int TImportLeerlingenUitgebreidForm::CSVColumnOf(const QTreeWidgetItem* item) const
{
    // The stored column number stays right when the list is sorted or filtered; -1 stands for no
    // item.
    return item ? item->data(0, cIndexRole).toInt() : -1;
}

QTreeWidgetItem* TImportLeerlingenUitgebreidForm::CSVItem(const QString& csvFieldName) const
{
    // Searches the items on show, so a column filtered out of the list gives null. The comparison
    // is case-sensitive.
    for (int i = 0; i < FWLVLinking->topLevelItemCount(); ++i)
        if (FWLVLinking->topLevelItem(i)->text(cColCSV) == csvFieldName)
            return FWLVLinking->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* TImportLeerlingenUitgebreidForm::QumoItem(const QString& qumoFieldName) const
{
    for (int i = 0; i < FWLVQumoFieldnames->topLevelItemCount(); ++i)
        if (FWLVQumoFieldnames->topLevelItem(i)->text(0) == qumoFieldName)
            return FWLVQumoFieldnames->topLevelItem(i);
    return nullptr;
}

int TImportLeerlingenUitgebreidForm::QumoIndexOf(const QString& name) const
{
    // Searches the table of target fields and not the list, so a name whose item is filtered out
    // is still found. An unknown name raises an error instead of giving an index.
    for (int i = 0; i < TCSVImportQumoFields::GetQumoFieldCount(); ++i)
        if (TCSVImportQumoFields::GetFieldName(i) == name)
            return i;
    Qumoutils::RaiseClientError(S("Qumo field not found"));
}

// Rebuilds the list from the field object, including columns a filter had removed. Picture and
// target name are left to RefreshCSVItems, so they are set in one place.
void TImportLeerlingenUitgebreidForm::FillCSVList()
{
    FWLVLinking->clear();
    for (int column = 0; column < FCSVFields->Count(); ++column) {
        auto* item = new TListItem(FWLVLinking);
        item->setData(0, cIndexRole, column);
        item->setText(cColCSV, FCSVFields->GetFieldName(column));
        item->setText(cColVoorbeeld, FCSVFields->GetExampleValue(column));
    }
    RefreshCSVItems();
    FWLVLinking->setColumnWidth(0, 28);
    FWLVLinking->resizeColumnToContents(cColCSV);
}

// Every shown CSV item as its column's link is now.
void TImportLeerlingenUitgebreidForm::RefreshCSVItems()
{
    QStyle* style = QApplication::style();
    for (int i = 0; i < FWLVLinking->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FWLVLinking->topLevelItem(i);
        const int column = CSVColumnOf(item);
        // A column set to "* Niet importeren *" counts as linked here.
        const bool linked = FCSVFields->GetLinkedQumoIndex(column) >= 0;
        // ItemLinked reads this value and not the icon, so the two must change together.
        item->setData(0, cPictureRole, linked ? 1 : 0);
        item->setIcon(0, style->standardIcon(linked ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical));
        item->setText(cColQumo, linked ? FCSVFields->GetLinkedQumoFieldName(column)
                                       : TCSVImportCSVFields::GetStillToBeLinked());
    }
    FWLVLinking->resizeColumnToContents(cColQumo);
}

// Shows the target fields that are still free and applies the sort order chosen earlier, as the
// items are added in index order. A filter is not applied again.
void TImportLeerlingenUitgebreidForm::RefillQumoList()
{
    FWLVQumoFieldnames->clear();
    for (int index = 0; index < TCSVImportQumoFields::GetQumoFieldCount(); ++index) {
        if (FQumoFields->GetIsLinked(index))
            continue;
        FWLVQumoFieldnames->addTopLevelItem(QumoListItem(index));
    }
    FWLVQumoFieldnames->resizeColumnToContents(0);
    if (FSortedColumnQumoFieldnames >= 0)
        FWLVQumoFieldnames->sortItems(FSortedColumnQumoFieldnames,
                                      FDescendingQumoFieldnames ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// FUndoList holds one number per user action: how many steps the link object recorded for it.
// Linking 7 columns automatically and then dragging one leaves 7, 1, so the first Undo takes back
// 1 step and the second 7. An action that changed nothing is left out, or Undo would seem to do
// nothing.
void TImportLeerlingenUitgebreidForm::PushUndo(int count)
{
    if (count > 0)
        FUndoList.append(count);
}

// Serves both lists through references to the right pair of fields. With no earlier sort, a click
// on column 2 sorts ascending, a second click descending, and a click on column 1 then starts
// ascending again.
void TImportLeerlingenUitgebreidForm::SortList(QTreeWidget* list, int column)
{
    int& sorted = list == FWLVLinking ? FSortedColumnLinking : FSortedColumnQumoFieldnames;
    bool& descending = list == FWLVLinking ? FDescendingLinking : FDescendingQumoFieldnames;
    descending = sorted == column ? !descending : false;
    sorted = column;
    list->sortItems(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// --- reading and linking

void TImportLeerlingenUitgebreidForm::ReadCSVFields()
{
    // A missing file is reported before NewImport runs, so the links made so far survive a
    // mistyped name.
    const QString fileName = FWFEImportbestand->text();
    if (!QFileInfo(fileName).isFile()) {
        Qumodlg::MessageDlg(S("Bestand '%1' niet gevonden.").arg(fileName), mtError, {mbOK}, 0);
        return;
    }
    // Must come before ReadCSVFile: NewImport resets FCSVFields and would wipe the columns just
    // read.
    NewImport();
    FCSVFields->ReadCSVFile(fileName, Separator(), CodePage());
    FillCSVList();
    // Links the columns with recognised names at once; one Undo takes them all back.
    AutomaticLinking();
}

// Tries each open column on show against the target fields by name. Columns removed by a filter
// are passed over, as the loop runs over the list and not over FCSVFields.
void TImportLeerlingenUitgebreidForm::AutomaticLinking()
{
    FWLVQumoFieldnames->clear();
    int count = 0;
    for (int i = 0; i < FWLVLinking->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FWLVLinking->topLevelItem(i);
        if (ItemLinked(item))
            continue;
        const QString name = item->text(cColCSV);
        const int index = FQumoFields->IndexByName(name);
        // A negative index means no target has that name. LinkFields answers with a text when it
        // refuses, so an empty string means linked.
        if (index >= 0 && FLinkObject->LinkFields(name, index).isEmpty())
            ++count;
    }
    PushUndo(count);
    RefreshCSVItems();
    RefillQumoList();
}

// Replaces the present links by those of the chosen configuration, for filtered-out columns as
// well. With 2 of 3 columns linked beforehand, 2 links are deleted and, if none is refused, 3 are
// made, so a single undo entry of 5 restores the old state.
void TImportLeerlingenUitgebreidForm::LinkViaConfiguration()
{
    const qint64 csvID = FWLCConfiguratie->GetLookupID();
    if (csvID <= 0) {
        Qumodlg::MessageDlg(S("Er is geen configuratie geselecteerd"), mtError, {mbOK}, 0);
        return;
    }
    TCursorGuard wait;
    FWLVQumoFieldnames->clear();
    FCDSConfiguratieDetails->RefreshParam(S("CSV_ID"), csvID);
    int count = 0;
    // The old links go first, so a target held by one column is free when the configuration gives
    // it to another.
    for (int column = 0; column < FCSVFields->Count(); ++column) {
        if (FCSVFields->GetLinkedQumoIndex(column) >= 0) {
            FLinkObject->DeleteLink(FCSVFields->GetFieldName(column), FCSVFields->GetLinkedQumoIndex(column));
            ++count;
        }
    }
    for (int column = 0; column < FCSVFields->Count(); ++column) {
        const QString name = FCSVFields->GetFieldName(column);
        // The configuration's names are compared with the normalised name, while LinkFields gets
        // the name as the file has it.
        const QString normalized = TCSVImportCSVFields::NormalizedFieldName(name);
        // A column the configuration does not know keeps 0, the entry for not importing, and so
        // does not stay open.
        int index = 0;
        for (FCDSConfiguratieDetails->First(); !FCDSConfiguratieDetails->Eof(); FCDSConfiguratieDetails->Next()) {
            if (FCDSConfiguratieDetails->FieldByName(S("CSD_CSVFIELDNAME"))->AsString().compare(normalized, Qt::CaseInsensitive)
                == 0) {
                index = FCDSConfiguratieDetails->FieldByName(S("CSD_QUMOFIELDINDEX"))->AsInteger();
                break;
            }
        }
        if (FLinkObject->LinkFields(name, index).isEmpty())
            ++count;
    }
    PushUndo(count);
    RefreshCSVItems();
    RefillQumoList();
}

// Links each open column to entry 0, filtered-out columns included. Entry 0 can serve many columns
// and stays in the target list, so that list is not refilled.
void TImportLeerlingenUitgebreidForm::DoNotImportRemainingItems()
{
    int count = 0;
    for (int column = 0; column < FCSVFields->Count(); ++column) {
        if (FCSVFields->GetLinkedQumoIndex(column) < 0 && FLinkObject->LinkFields(FCSVFields->GetFieldName(column), 0).isEmpty())
            ++count;
    }
    PushUndo(count);
    RefreshCSVItems();
}

// Takes back the last user action as a whole, by undoing as many steps as PushUndo stored for it.
// Both lists are then redrawn, since a step may free a target or take it again.
void TImportLeerlingenUitgebreidForm::Undo()
{
    if (FUndoList.isEmpty())
        return;
    FWLVQumoFieldnames->clear();
    const int count = FUndoList.takeLast();
    for (int i = 0; i < count; ++i) {
        int index = -1;
        QString name;
        // A negative answer means the link object has nothing left to undo. The index and name it
        // hands back are not needed here.
        if (FLinkObject->UndoMostRecentLink(index, name) < 0)
            break;
    }
    RefreshCSVItems();
    RefillQumoList();
}

// Handles three kinds of drag, told apart by source and target list; another combination returns
// false. With drop false it merely answers whether the drop is allowed, which dragMoveEvent asks
// while the mouse moves.
bool TImportLeerlingenUitgebreidForm::DropItem(QTreeWidget* source, QTreeWidgetItem* sourceItem, QTreeWidget* target,
                                               QTreeWidgetItem* targetItem, bool drop)
{
    if (!source || !sourceItem)
        return false;
    if (source == FWLVQumoFieldnames && target == FWLVLinking) {
        // A target field onto a column not linked yet.
        if (!targetItem || ItemLinked(targetItem))
            return false;
        if (!drop)
            return true;
        const int index = QumoIndexOf(sourceItem->text(0));
        if (!FLinkObject->LinkFields(targetItem->text(cColCSV), index).isEmpty())
            return false;
        PushUndo(1);
        // The target is taken now and leaves the list, except entry 0, which may be given to
        // further columns.
        if (index != 0)
            delete sourceItem;
        RefreshCSVItems();
        return true;
    }
    if (source == FWLVLinking && target == FWLVLinking) {
        // A link moved from one column to another not linked yet.
        if (!ItemLinked(sourceItem) || !targetItem || ItemLinked(targetItem) || targetItem == sourceItem)
            return false;
        if (!drop)
            return true;
        const int index = QumoIndexOf(sourceItem->text(cColQumo));
        // Deleted before it is linked again, so the target is free for its new column.
        FLinkObject->DeleteLink(sourceItem->text(cColCSV), index);
        const QString refused = FLinkObject->LinkFields(targetItem->text(cColCSV), index);
        // A move is two steps, delete and link, which one Undo takes back together. If the new
        // link is refused, the deletion remains as the single step.
        PushUndo(refused.isEmpty() ? 2 : 1);
        RefreshCSVItems();
        return true;
    }
    if (source == FWLVLinking && target == FWLVQumoFieldnames) {
        // A link removed; its target field back in the list.
        if (!ItemLinked(sourceItem))
            return false;
        if (!drop)
            return true;
        const int index = QumoIndexOf(sourceItem->text(cColQumo));
        FLinkObject->DeleteLink(sourceItem->text(cColCSV), index);
        PushUndo(1);
        // Entry 0 was not taken out of the list when it was linked, so adding it here would show
        // it twice.
        if (index != 0) {
            QTreeWidgetItem* item = QumoListItem(index);
            // Dropped on an item, the field comes in before it; dropped on empty space, it goes to
            // the end.
            const int position = targetItem ? FWLVQumoFieldnames->indexOfTopLevelItem(targetItem)
                                            : FWLVQumoFieldnames->topLevelItemCount();
            FWLVQumoFieldnames->insertTopLevelItem(position, item);
        }
        RefreshCSVItems();
        return true;
    }
    return false;
}

// --- filtering

void TImportLeerlingenUitgebreidForm::FilterCSVFields()
{
    // Narrows what is on show now, so successive filters add up until ShowAllCSVFields rebuilds
    // the list. An empty text removes nothing.
    const QString text = FCSVFilter->text();
    const int column = FCSVFilterColumn->currentIndex() + cColCSV;
    // Runs backwards, because deleting an item moves up those after it.
    for (int i = FWLVLinking->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = FWLVLinking->topLevelItem(i);
        if (!text.isEmpty() && !item->text(column).contains(text, Qt::CaseInsensitive))
            delete item;
    }
}

void TImportLeerlingenUitgebreidForm::FilterQumoFields()
{
    const QString text = FQumoFilter->text();
    const int column = FQumoFilterColumn->currentIndex();
    for (int i = FWLVQumoFieldnames->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = FWLVQumoFieldnames->topLevelItem(i);
        // Entry 0 stays on show whatever the filter, so it remains at hand for dragging onto a
        // column.
        if (item->data(0, cIndexRole).toInt() == 0)
            continue;
        if (!text.isEmpty() && !item->text(column).contains(text, Qt::CaseInsensitive))
            delete item;
    }
}

// FillCSVList adds the columns in file order, so a sort chosen earlier is applied again.
void TImportLeerlingenUitgebreidForm::ShowAllCSVFields()
{
    FillCSVList();
    if (FSortedColumnLinking >= 0)
        FWLVLinking->sortItems(FSortedColumnLinking, FDescendingLinking ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TImportLeerlingenUitgebreidForm::ShowAllQumoFields()
{
    RefillQumoList();
}

void TImportLeerlingenUitgebreidForm::OnlyShowNonCoupledFields()
{
    // The items leave the view but the links stay, and ShowAllCSVFields brings the columns back.
    for (int i = FWLVLinking->topLevelItemCount() - 1; i >= 0; --i)
        if (ItemLinked(FWLVLinking->topLevelItem(i)))
            delete FWLVLinking->topLevelItem(i);
}

// --- configurations

void TImportLeerlingenUitgebreidForm::OpenConfigurationDialog(int typeConfig)
{
    // Serves both saving and managing; typeConfig tells the dialog which. Whatever the outcome,
    // the configurations are reloaded afterwards, as the dialog may have changed them.
    TImportLeerlingenUitgebreidConfig dialog;
    dialog.InitConnection(GetConnection());
    // Without a data module the user id comes from GetUID and the user name is left empty.
    TDMQumo* dm = DMQumo();
    dialog.InitScreen(int(FLEInstelling->GetLookupID()), dm ? dm->GetUserID() : GetUID(),
                      static_cast<TCSVImportUitgebreidConfig>(typeConfig), dm ? dm->GetUserName() : QString());
    // The links are written when the dialog was confirmed in save mode and gave a valid id;
    // managing does not write them.
    if (dialog.ShowModal() == mrOk && typeConfig == tcsuSave && dialog.CSV_ID() > 0) {
        TCursorGuard wait;
        FLinkObject->SaveConfiguration(dialog.CSV_ID());
    }
    const qint64 chosen = FWLCConfiguratie->GetLookupID();
    FCDSConfiguratie->Close();
    FCDSConfiguratie->Open();
    // Picks the earlier choice again if it still exists; a configuration that is gone gives -1, no
    // choice.
    FWLCConfiguratie->SetLookupID(chosen > 0 && FCDSConfiguratie->Locate(S("CSV_ID"), chosen) ? chosen : -1);
}

void TImportLeerlingenUitgebreidForm::SaveConfiguration()
{
    OpenConfigurationDialog(tcsuSave);
}

void TImportLeerlingenUitgebreidForm::ManageConfiguration()
{
    OpenConfigurationDialog(tcsuManage);
}

// --- loading and ticking

void TImportLeerlingenUitgebreidForm::Next()
{
    // If LoadRows throws, ShowPage is not reached and the linking page stays, with its links
    // intact.
    if (Page() == pgLezen) {
        LoadRows();
        ShowPage(pgImporteren);
    } else if (Page() == pgImporteren) {
        ShowPage(pgResultaten);
    }
}

void TImportLeerlingenUitgebreidForm::Previous()
{
    // The pages are numbered in order, so one less is the page before; the first page has none.
    if (Page() > pgLezen)
        ShowPage(TPage(Page() - 1));
}

void TImportLeerlingenUitgebreidForm::LoadRows()
{
    TCursorGuard wait;
    // The lookup's choice and the dataset's current record are separate, so the record is put on
    // the chosen institution before the loader uses the dataset.
    if (FLEInstelling->GetLookupID() > 0)
        FCDSInstelling->Locate(S("IS_ID"), FLEInstelling->GetLookupID());
    FCSVData->SetOverwrite(FWCBOverschrijven->isChecked());
    try {
        FCSVData->LoadCSVData(FPictures[1], FPictures[2], FPictures[0]);
    } catch (...) {
        // After a failed load OnEndLoadCSVData may not have come, so the bar is hidden here. The
        // dataset is still set up for the rows that did arrive, and the error goes on to the
        // caller.
        FProgressBar->hide();
        ConfigureRowDataSet();
        throw;
    }
    ConfigureRowDataSet();
}

// Decides the grid's columns after a load: first all fields but the status picture are hidden,
// then the targets linked to a CSV column are shown. A dataset that is not open is left alone.
void TImportLeerlingenUitgebreidForm::ConfigureRowDataSet()
{
    if (!FImportData->Active())
        return;
    for (int i = 0; i < FImportData->FieldCount(); ++i) {
        TField* field = FImportData->Fields(i);
        const QString name = field->FieldName();
        field->SetVisible(name == QLatin1String("StatusField"));
    }
    TField* status = FImportData->FieldByName(S("StatusField"));
    status->SetDisplayLabel(S(" "));
    // The picture only, never the bytes as text.
    status->OnGetText = [](TField&, QString& text, bool) { text.clear(); };
    for (int column = 0; column < FCSVFields->Count(); ++column) {
        const int index = FCSVFields->GetLinkedQumoIndex(column);
        // Below 0 is a column not linked and 0 one not to be imported; neither has a field to
        // show.
        if (index <= 0)
            continue;
        if (TField* field = FImportData->FindField(TCSVImportQumoFields::GetFieldName(index)))
            field->SetVisible(true);
    }
    FImportData->First();
    // The visible fields have changed, so the model is told before the widths of its columns are
    // set.
    FGrid->Model().Invalidate();
    if (FGrid->Model().HasCheckColumn()) {
        if (TField* status = FImportData->FindField(S("StatusField")))
            status->SetDisplayPixels(28);
        FGrid->setColumnHidden(0, false);
        FGrid->setColumnWidth(0, 28);
    }
    FGrid->scrollToTop();
    FGrid->horizontalScrollBar()->setValue(0);
    // The flag is cleared before the message, so a following load does not show it again.
    if (FShowErrorInOnCustomDrawCell && !FGrid->Model().HasCheckColumn()) {
        FShowErrorInOnCustomDrawCell = false;
        Qumodlg::MessageDlg(S("Code error: checkfield niet gevonden in de database grid"), mtError, {mbOK}, 0);
    }
}

// Reads the row from the grid's model and not through the dataset, so asking about a row does not
// move the current record. A row the model does not have counts as free of errors.
bool TImportLeerlingenUitgebreidForm::RowHasErrors(int row) const
{
    const QVariantList* values = FGrid->Model().RowValues(row);
    if (!values)
        return false;
    return !TGridRow(FImportData.get(), row, values).AsString(S("ErrorsField")).isEmpty();
}

// Ticks or unticks the rows in one go, leaving those with errors unticked: of 10 rows with 2 in
// error, 8 get a tick.
void TImportLeerlingenUitgebreidForm::SelectAll(bool checked)
{
    if (!FImportData->Active())
        return;
    TCursorGuard wait;
    // The walk moves the current record, so its number is kept and put back on both ways out, the
    // exception included. EnableControls must run on both as well, or the grid and memos would
    // stop following the dataset.
    const int current = FImportData->RecNo();
    FImportData->DisableControls();
    try {
        for (FImportData->First(); !FImportData->Eof(); FImportData->Next()) {
            const bool errors = !FImportData->FieldByName(S("ErrorsField"))->AsString().isEmpty();
            const bool tick = checked && !errors;
            // Rows already in the wanted state are not edited, which saves a post for each of
            // them.
            if (FImportData->FieldByName(S("CheckField"))->AsBoolean() == tick)
                continue;
            FImportData->Edit();
            FImportData->FieldByName(S("CheckField"))->SetAsBoolean(tick);
            FImportData->Post();
        }
    } catch (...) {
        FImportData->SetRecNo(current);
        FImportData->EnableControls();
        throw;
    }
    FImportData->SetRecNo(current);
    FImportData->EnableControls();
    FGrid->Model().Invalidate();
}

// --- importing

void TImportLeerlingenUitgebreidForm::AddLogLine(const QString& text)
{
    // Same layout as AddJobLog: time, two tabs, text. The time here is that of the user's own
    // computer.
    FMLog->appendPlainText(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
                           + S("\t\t") + text);
}

void TImportLeerlingenUitgebreidForm::AddJobLog(int jobID)
{
    // Copies the server's log of one job to the memo. The suffix tells whether a record was
    // inserted or edited, and a message about the pupil is framed with dashes, like the heading
    // Import writes for a row that failed.
    FCDSGetLogs->RefreshParam(S("JobID"), jobID);
    for (FCDSGetLogs->First(); !FCDSGetLogs->Eof(); FCDSGetLogs->Next()) {
        const int kind = FCDSGetLogs->FieldByName(S("EDITORINSERT"))->AsInteger();
        const QString suffix = kind == ietInsert ? S(" (insert)") : kind == ietEdit ? S(" (edit)") : QString();
        const QString message = FCDSGetLogs->FieldByName(S("LOGMESSAGE"))->AsString();
        const bool leerling = FCDSGetLogs->FieldByName(S("CSVIMPORTTABLE"))->AsInteger() == ittLeerling;
        FMLog->appendPlainText(FCDSGetLogs->FieldByName(S("LOGTIMESTAMP"))->AsString() + suffix + S("\t\t")
                               + (leerling ? S("--- CSV import leerling: %1 ---").arg(message) : message));
    }
    FCDSGetLogs->Close();
}

void TImportLeerlingenUitgebreidForm::CleanImportJob()
{
    if (FJobID <= 0)
        return;
    // The id is forgotten before the call, so the next row or the destructor does not clean the
    // same job a second time.
    const int jobID = FJobID;
    FJobID = -1;
    RunUserAction([&] { CleanJob(cJobImportLeerlingenCSV, jobID); });
}

// Sends the ticked rows one by one, each as a job of its own, so a row that fails is logged and
// the next one still goes ahead. The rows are reached by moving the record of FImportData, which
// is put back afterwards.
void TImportLeerlingenUitgebreidForm::Import()
{
    TCursorGuard wait;
    const int count = FImportData->RecordCount();
    const int current = FImportData->RecNo();
    // The loop lets clicks through, so this flag makes UpdateActions keep a second import, a new
    // read and a change of page disabled meanwhile.
    FImporting = true;
    Action("ANewImport")->setEnabled(false);
    FImportData->DisableControls();
    // Shared by the normal end and the exception path, so flags, button, current record and
    // controls come back either way.
    const auto restore = [&] {
        FImporting = false;
        FStopImport = false;
        // setDefaultAction also adds the action to the button's own list, so the stop action is
        // taken out again.
        FBNewImport->removeAction(Action("AStopImport"));
        FBNewImport->setDefaultAction(Action("ANewImport"));
        // Without a current row at the start there is no record number to return to.
        if (FImportData->Active() && current > 0)
            FImportData->SetRecNo(current);
        FImportData->EnableControls();
        FGrid->Model().Invalidate();
        FProgressBar->hide();
        FProgressBar->setValue(0);
        Action("ANewImport")->setEnabled(true);
        // Whatever ran stays imported: loading again shows what the school now holds.
        FCSVData->SetDataHasBeenImported(true);
        UpdateActions();
    };
    try {
        ShowPage(pgResultaten);
        FProgressBar->setMaximum(qMax(count, 1));
        FProgressBar->setValue(0);
        FProgressBar->setFormat(S("Importeren CSV data (%1/%2)").arg(0).arg(count));
        FProgressBar->show();
        AddLogLine(S("Begin import"));
        FBNewImport->setDefaultAction(Action("AStopImport"));
        UpdateActions();
        int passed = 0;
        // FStopImport is tested between rows, so a job that is already running is finished first.
        for (FImportData->First(); !FImportData->Eof() && !FStopImport; FImportData->Next()) {
            if (FImportData->FieldByName(S("CheckField"))->AsBoolean()) {
                FCSVData->MakeCommonImportObject();
                const TImportLLUitgebreidCommonClass& record = *FCSVData->CommonImportObject();
                TJsonOptions options;
                options.UtcDates = true;
                // The row travels as one JSON text, with its dates in UTC as the options ask.
                const QString json = Jsonmapper::ObjectToJsonString(record, options);
                try {
                    // Cleans the job of the row before, whose log has been copied by now. The last
                    // job stays until a next import or the destructor cleans it.
                    CleanImportJob();
                    FJobID = GetJobID();
                    ExecuteJob(cJobImportLeerlingenCSV, FJobID, CreateJobData({json}));
                } catch (const std::exception& e) {
                    AddLogLine(S("--- CSV import leerling: %1 ---").arg(record.Voornaam() + S(" ") + record.Naam()));
                    // The application's Exception carries its message as a QString; for other
                    // exceptions the text of what() is decoded from the local 8-bit encoding.
                    const auto* error = dynamic_cast<const Exception*>(&e);
                    AddLogLine(error ? error->Message() : QString::fromLocal8Bit(e.what()));
                    AddLogLine(S("Import Rollback"));
                }
                // Also reached after an exception, so what the server logged before the failure is
                // still shown. If no new id was obtained, FJobID is -1 and there is nothing to
                // fetch.
                if (FJobID > 0)
                    AddJobLog(FJobID);
            }
            // Unticked rows count too, so the bar ends full: with 20 rows of which 5 are ticked it
            // still reaches 20/20.
            ++passed;
            FProgressBar->setValue(qMin(passed, FProgressBar->maximum()));
            FProgressBar->setFormat(S("Importeren CSV data (%1/%2)").arg(passed).arg(count));
            // Unlike during the load, clicks are let through here, or the stop button could not
            // work.
            QApplication::processEvents();
        }
        AddLogLine(S("Einde import"));
        FMLog->appendPlainText(QString());
        FMLog->appendPlainText(QString(26, QLatin1Char('-')));
        FMLog->appendPlainText(QString());
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TImportLeerlingenUitgebreidForm::StopImport()
{
    // Sets a flag and returns; the loop in Import tests it, and restore resets it for the next
    // run.
    FStopImport = true;
}

QStringList TImportLeerlingenUitgebreidForm::LogLines() const
{
    return FMLog->toPlainText().split(QLatin1Char('\n'));
}

void TImportLeerlingenUitgebreidForm::SaveLog()
{
    QString fileName = Qumodlg::SaveFileName(S("Bewaar logfile"), QString(), S("Text file (*.txt)"));
    // An empty name means the user cancelled.
    if (fileName.isEmpty())
        return;
    // A name such as log becomes log.txt, while log.csv keeps its own suffix.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += S(".txt");
    QFile file(fileName);
    // Truncate replaces the content of an existing file, and Text turns each newline into the
    // platform's own line end. A file that cannot be opened raises an error with the system's
    // reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Kan het bestand '%1' niet schrijven: %2").arg(fileName, file.errorString()));
    QTextStream stream(&file);
    for (const QString& line : LogLines())
        stream << line << '\n';
}

// Brings the screen back to its first page with nothing read; institution, file name and options
// stay for the next run. FLinkObject and FUndoList are emptied together, since the counts in the
// one refer to steps recorded in the other.
void TImportLeerlingenUitgebreidForm::NewImport()
{
    ShowPage(pgLezen);
    FQumoFields->Reset();
    FCSVFields->Reset();
    FLinkObject->Reset();
    FCSVData->ClearCSVData();
    FUndoList.clear();
    FWLVLinking->clear();
    FWLVQumoFieldnames->clear();
    FMLog->clear();
    // Comes after the reset of FQumoFields, so the links of the former file no longer keep targets
    // out of the list.
    RefillQumoList();
}

// --- state of the actions

void TImportLeerlingenUitgebreidForm::UpdateActions()
{
    // Guards calls that arrive while the constructor is still at work. FBNewImport is made after
    // the actions and the lists, so once it exists they do too.
    if (!FBNewImport)
        return;
    const bool hasItems = FWLVLinking->topLevelItemCount() > 0;
    const bool hasColumns = FCSVFields->Count() > 0;
    // No mandatory target may be without a column, and no CSV column may be left open. Setting a
    // column to entry 0 settles the second condition but not the first.
    const bool allLinked = hasColumns && FQumoFields->MandatoryFieldsNotYetLinkedCount() == 0
                           && FCSVFields->FieldsNotYetLinkedCount() == 0;
    const int page = Page();
    Action("ARead")->setEnabled(!FImporting && FLEInstelling->GetLookupID() > 0 && !FWFEImportbestand->text().isEmpty()
                                && FWCBSeparator->currentIndex() >= 0 && FWCBCodePage->currentIndex() >= 0);
    Action("AAutomaticLinking")->setEnabled(hasItems);
    Action("ALinkViaConfiguration")->setEnabled(hasItems && FWLCConfiguratie->GetLookupID() > 0);
    Action("ASaveConfiguration")->setEnabled(allLinked);
    Action("AManageConfiguration")->setEnabled(!FImporting && FCDSConfiguratie->Active() && !FCDSConfiguratie->IsEmpty());
    Action("ADoNotImportRemainingItems")->setEnabled(hasColumns && FCSVFields->FieldsNotYetLinkedCount() > 0);
    // Both records must hold something: the steps in the link object and the number that says how
    // many of them belong together.
    Action("AUndo")->setEnabled(FLinkObject->UndoListCount() > 0 && !FUndoList.isEmpty());
    Action("AFilterCSVFields")->setEnabled(hasItems);
    FCSVFilter->setEnabled(hasItems);
    const bool hasTargets = FWLVQumoFieldnames->topLevelItemCount() > 0;
    Action("AFilterQumoFields")->setEnabled(hasTargets);
    FQumoFilter->setEnabled(hasTargets);
    Action("AShowAllCSVFields")->setEnabled(hasColumns);
    Action("AShowAllQumoFields")->setEnabled(true);
    Action("AOnlyShowNonCoupledFields")->setEnabled(hasItems);
    // Leaving the linking page needs complete links; leaving the import page needs an import that
    // has run, as the result page has nothing to show before.
    Action("ANext")->setEnabled(!FImporting
                                && ((page == pgLezen && allLinked)
                                    || (page == pgImporteren && FCSVData->DataHasBeenImported())));
    Action("APrevious")->setEnabled(!FImporting && page != pgLezen);
    // One ticked row with errors blocks the whole import, and rows already sent cannot be sent
    // again while the imported mark is set.
    Action("AImport")->setEnabled(!FImporting && FCSVData->CheckedFieldsCount() > 0
                                  && FCSVData->CheckedFieldsWithErrorsCount() == 0 && !FCSVData->DataHasBeenImported());
    Action("AStopImport")->setEnabled(FImporting);
    Action("ASaveLog")->setEnabled(!FImporting && FCSVData->DataHasBeenImported());
    Action("ANewImport")->setEnabled(!FImporting);
}

void TImportLeerlingenUitgebreidForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    // The base class may refuse the close; the rows and the chosen configuration are then kept.
    if (event->isAccepted()) {
        FWLCConfiguratie->SetLookupID(-1);
        FImportData->Close();
    }
}

void TImportLeerlingenUitgebreidForm::resizeEvent(QResizeEvent* event)
{
    TQumoDBForm::resizeEvent(event);
    // The CSV list takes two thirds of the screen's width; the rows of the
    // import page two thirds of the page's height, yet leave 160 pixels and
    // the bottom panel's height free.
    if (FCSVPanel)
        FCSVPanel->setFixedWidth(width() * 2 / 3);
    if (FDataPanel && FPages) {
        const int height = FPages->height();
        // With a bottom panel of 30, a page 900 high gives the grid 600, two thirds; one of 450
        // gives 260, since 300 would leave too little for the memos; and one of 180 gives 0
        // instead of -10.
        FDataPanel->setFixedHeight(qMax(0, qMin(height * 2 / 3, height - FBottomPanel->height() - 160)));
    }
}
