/*
 * Links pupils to photo files by storing a file name in LL_FOTO, either by hand per class or by a
 * naming rule for a whole selection. A base form lists the picture files of a folder as
 * "name=holder" strings and draws them in a grid; two forms build on it and a preference page sets
 * the grid's sizes. The base loads the folder on first show, so a derived constructor must have
 * called MapRow by then. In the class form, choosing an institution, then a class, opens the
 * pupils, whose photo names are then matched against the list. The flag bVerwerkenFotos marks a
 * running batch.
 */
#include "Frmleerlingfoto.h"

#include "Adminprefs.h"
#include "Fotogrid.h"
#include "Mgrfoto.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The ini section whose grid settings DoRestoreQumoFormSettings moves to the form's own section.
constexpr auto cSection = "FotoGrid";
// The two drag formats tell the directions apart: a picture travels to the pupil grid as its index
// in FPictures, a pupil travels to the picture grid as its grid row.
constexpr auto cFotoMime = "application/x-qumo-llfoto";
constexpr auto cLeerlingMime = "application/x-qumo-leerling";

// An entry of FPictures splits at its first "=": "6A/jan.jpg=Jan Peeters" gives "6A/jan.jpg" here.
// An entry without "=" comes back whole.
QString Naam(const QString& entry)
{
    return entry.section(QLatin1Char('='), 0, 0);
}

// Gives what follows the first "=", so a holder that itself holds a "=" stays in one piece.
// Without "=" the holder is empty.
QString Houder(const QString& entry)
{
    return entry.section(QLatin1Char('='), 1);
}

// A stored photo name as a path relative to the photo folder ("\" read as
// "/"); empty for one that is absolute or climbs out of the folder.
QString RelatieveNaam(const QString& stored)
{
    QString name = stored.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The test on the colon catches "C:/x.jpg" and also "C:x.jpg", which QDir does not call
    // absolute on platforms without drive letters.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return QString();
    // Cleaning comes before the test on "..", because the climb can sit in the middle:
    // "6A/../../x.jpg" becomes "../x.jpg" and is refused, while "6A/../x.jpg" becomes "x.jpg" and
    // stays.
    const QString clean = QDir::cleanPath(name);
    if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        return QString();
    return clean;
}

// Reads the current row, first name before surname. MatchPics and SetPictureName both use it, so a
// holder reads the same after a reload as after an assignment.
QString VolledigeNaam(TDataSet& dataSet)
{
    return dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ") + dataSet.FieldByName(S("LL_NAAM"))->AsString();
}

// Walks the rows with the controls off; the current row comes back after
// the walk, also after an error.
class TWandeling
{
public:
    // The bookmark is taken here, before the caller's loop calls First and loses the place.
    explicit TWandeling(TDataSet& dataSet) : FDataSet(dataSet), FBookmark(dataSet.GetBookmark())
    {
        FDataSet.DisableControls();
    }
    ~TWandeling()
    {
        // An edit left open by an error in the loop is dropped first, so that no half-filled row
        // is carried along by the move back.
        if (FDataSet.State() == dsEdit)
            FDataSet.Cancel();
        // The row may be gone by the end of the walk; then the cursor stays where the loop left
        // it.
        if (FDataSet.BookmarkValid(FBookmark))
            FDataSet.GotoBookmark(FBookmark);
        // Comes last, so that bound controls wake up on the restored row and do not follow the
        // jump.
        FDataSet.EnableControls();
    }
    // A copy would go back to the bookmark and enable the controls a second time, so copying is
    // ruled out.
    TWandeling(const TWandeling&) = delete;
    TWandeling& operator=(const TWandeling&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FBookmark;
};

// GetLookupID later returns the value of idField; displayField is what the user sees. The list
// data set is not opened here, and the caller still sets OnChange and the enabled state.
TQumoLookupEdit* NieuweLookup(QWidget* owner, const char* name, TDataSet* list, const char* idField,
                              const char* displayField, const char* title)
{
    auto* lookup = new TQumoLookupEdit(owner);
    lookup->setObjectName(S(name));
    lookup->SetLookupDataSet(list, S(idField), S(displayField));
    lookup->SetSearchTitle(S(title));
    return lookup;
}

} // namespace

namespace Frmleerlingfoto {

TGridMaat GridMaat(int aantal)
{
    return Fotogrid::GridMaat(aantal);
}

bool InFotoMap(const QString& folder, const QString& fotoMap)
{
    return Fotogrid::InFotoMap(folder, fotoMap);
}

QString MapWaarschuwing(const QString& fotoMap)
{
    return QStringList{S("Opgelet! Het geselecteerde pad van de foto's komt niet"),
                       S("overeen met de fotomap in de voorkeursinstellingen."), QString(),
                       S("Dit zal problemen geven voor andere gebruikers!"), QString(),
                       S("Kopieer eerst je foto's naar de fotomap"), fotoMap,
                       S("van de voorkeursinstellingen, en werk daarna hier verder.")}
        .join(QString(QChar(0x1F)) + S("\n"));
}

} // namespace Frmleerlingfoto

using namespace Frmleerlingfoto;

// --- the shared picture grid

TLLFotoGridForm::TLLFotoGridForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    // The form refuses edit, insert and delete as record actions. The photo names are written all
    // the same, because SetPictureName and SetLLFoto call Edit and Post on the data set
    // themselves.
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    FHouderKop = S("Leerling");
    // The manager gets its form name and data source from the derived constructors, since the
    // pupil data set does not exist yet here.
    fmFotoMgr = new TLeerlingFotoManager(this);
    DGPics = new TQumoDrawGrid(this);
    DGPics->setObjectName(S("DGPics"));
    DGPics->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        DGPicsDrawCell(painter, col, row, rect);
    };
}

TLLFotoGridForm::~TLLFotoGridForm() = default;

// Creates DEpics and CBShowPictures, which are null until then. Map reads DEpics without a test,
// so a derived constructor calls this before anything that needs the folder.
QWidget* TLLFotoGridForm::MapRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    DEpics = new QLineEdit(row);
    DEpics->setObjectName(S("DEpics"));
    // editingFinished comes on Enter or on leaving the field, so the folder is not read again at
    // each typed character.
    connect(DEpics, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { LoadPictureList(); }); });
    auto* kies = new QPushButton(S("..."), row);
    kies->setObjectName(S("BKiesMap"));
    connect(kies, &QPushButton::clicked, this, Guarded([this] {
                const QString folder = QFileDialog::getExistingDirectory(this, S("Map"), Map());
                // Cancelling the dialog gives an empty string; the current folder and list then
                // stay.
                if (!folder.isEmpty())
                    SetMap(folder);
            }));
    CBShowPictures = new QCheckBox(S("&Foto's tonen."), row);
    CBShowPictures->setObjectName(S("CBShowPictures"));
    // The state is set before the signal is connected, so building the row does not run
    // SetShowPictures.
    CBShowPictures->setChecked(FShowPictures);
    connect(CBShowPictures, &QCheckBox::toggled, this, [this](bool on) { SetShowPictures(on); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DEpics, 1);
    layout->addWidget(kies);
    layout->addWidget(CBShowPictures);
    return row;
}

void TLLFotoGridForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A show event comes again when the form is hidden and shown. Without FShown the folder the
    // user picked would be replaced by the default one. The flag is set before the load, so a
    // failed load is not tried again at the next show.
    if (!FShown) {
        FShown = true;
        RunUserAction([this] { SetMap(Adminprefs::FotoMap()); });
    }
}

QString TLLFotoGridForm::Map() const
{
    return DEpics->text();
}

// setText does not emit editingFinished, so the list has to be loaded explicitly.
void TLLFotoGridForm::SetMap(const QString& folder)
{
    DEpics->setText(folder);
    LoadPictureList();
}

// Rebuilds FPictures from the folder in DEpics. A folder outside the photo folder gives a warning,
// yet its pictures are still listed; an empty folder name gives no warning.
void TLLFotoGridForm::LoadPictureList()
{
    // Emptied before the message opens, so a cell repainted behind the dialog does not show names
    // of the previous folder.
    FPictures.clear();
    const QString folder = Map().trimmed();
    if (!folder.isEmpty() && !InFotoMap(folder, Adminprefs::FotoMap()))
        Qumodlg::ShowMessage(MapWaarschuwing(Adminprefs::FotoMap()));
    FPictures = Fotogrid::FotoBestanden(folder, Adminprefs::FotoMap());
    // The layout depends on the number of pictures, so this follows the filling of the list.
    // AfterLoadPictures comes last and finds both list and grid ready.
    SetRowCols();
    AfterLoadPictures();
}

// Must run after a change in the number of pictures, the display mode or the cell sizes; otherwise
// cells and FPictures no longer correspond.
void TLLFotoGridForm::SetRowCols()
{
    Fotogrid::ZetLayout(*DGPics, int(FPictures.size()), FShowPictures, FDefaultRowHeight, FDefaultColWidth);
}

// Callers take a negative result as "no picture here", as for an empty cell, and test for it
// before they index FPictures.
int TLLFotoGridForm::PictureIndexFromColRow(int col, int row) const
{
    return Fotogrid::FotoIndex(*DGPics, int(FPictures.size()), FShowPictures, col, row);
}

QString TLLFotoGridForm::PictureFileName(int index) const
{
    return index >= 0 && index < FPictures.size() ? Naam(FPictures.at(index)) : QString();
}

// Draws one cell in one of two modes. As a list, row 0 is the header, column 0 holds the file name
// and the other column the holder. With pictures there is no header: the file name stands above,
// the holder below and the image between.
void TLLFotoGridForm::DGPicsDrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    if (!FShowPictures) {
        if (row == 0) {
            TQumoDrawGrid::DrawStr(painter, rect.adjusted(2, 0, -2, 0), col == 0 ? S("Bestand") : FHouderKop,
                                   Qt::AlignLeft);
            return;
        }
        const int index = PictureIndexFromColRow(col, row);
        if (index >= 0)
            TQumoDrawGrid::DrawStr(painter, rect.adjusted(2, 0, -2, 0),
                                   col == 0 ? QFileInfo(Naam(FPictures.at(index))).fileName()
                                            : Houder(FPictures.at(index)),
                                   Qt::AlignLeft);
        return;
    }
    const int index = PictureIndexFromColRow(col, row);
    if (index < 0)
        return;
    const QString bestand = QFileInfo(Naam(FPictures.at(index))).fileName();
    // Both text bands are two lines high. In a cell 200 high starting at 0, with a font height of
    // 15, the bands cover 0 to 29 and 170 to 199, which leaves 30 to 169, 140 high, for the image.
    // In a cell too low for both bands the middle gets height 0 instead of a negative one.
    const int band = 2 * painter.fontMetrics().height();
    const QRect boven(rect.left(), rect.top(), rect.width(), band);
    const QRect onder(rect.left(), rect.bottom() - band + 1, rect.width(), band);
    const QRect midden(rect.left(), boven.bottom() + 1, rect.width(), qMax(0, onder.top() - boven.bottom() - 1));
    TQumoDrawGrid::DrawStr(painter, boven, bestand, Qt::AlignHCenter);
    TQumoDrawGrid::DrawStr(painter, onder, Houder(FPictures.at(index)), Qt::AlignHCenter);
    // The file is read again at each paint and no image is kept. The path is the chosen folder
    // plus the bare file name, so the folder part in the entry plays no role here.
    QImageReader reader(QDir(Map()).filePath(bestand));
    const QImage image = reader.read();
    // An unreadable or missing file shows the reader's message in its own cell; the other cells
    // are drawn as usual.
    if (image.isNull()) {
        painter.drawText(midden, Qt::AlignCenter | Qt::TextWordWrap, reader.errorString());
        return;
    }
    // An image that is too large, or any image under FuseMaxSize, is given the whole middle area.
    // A smaller one keeps its own size and is centred: 100 by 80 in an area of 200 by 140 starts
    // 50 from the left and 30 from the top.
    if (FuseMaxSize || image.width() > midden.width() || image.height() > midden.height()) {
        TQumoDrawGrid::DrawPicture(painter, midden, image);
        return;
    }
    TQumoDrawGrid::DrawPicture(painter,
                               QRect(QPoint(midden.left() + (midden.width() - image.width()) / 2,
                                            midden.top() + (midden.height() - image.height()) / 2),
                                     image.size()),
                               image);
}

// Keeps check box and field equal, whether the call comes from the box, the settings or code.
void TLLFotoGridForm::SetShowPictures(bool value)
{
    // setChecked emits toggled, which calls this method again. That inner call changes the field
    // and the layout; the outer one then finds the value already set and returns below.
    if (CBShowPictures && CBShowPictures->isChecked() != value)
        CBShowPictures->setChecked(value);
    if (FShowPictures == value)
        return;
    FShowPictures = value;
    SetRowCols();
}

// With the list shown the height is just kept; SetShowPictures lays the grid out with it when the
// pictures come on. SetColumnWidth works the same way.
void TLLFotoGridForm::SetRowHeight(int value)
{
    FDefaultRowHeight = value;
    if (FShowPictures)
        SetRowCols();
}

void TLLFotoGridForm::SetColumnWidth(int value)
{
    FDefaultColWidth = value;
    if (FShowPictures)
        SetRowCols();
}

void TLLFotoGridForm::SetUseMaxSize(bool value)
{
    FuseMaxSize = value;
    // The setting changes how an image is painted, not the number or size of the cells, so a
    // repaint is enough.
    DGPics->InvalidateGrid();
}

void TLLFotoGridForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".FotoGrid"), S("ShowPictures"), FShowPictures);
    ini.WriteInteger(section + S(".FotoGrid"), S("RowHeight"), FDefaultRowHeight);
    ini.WriteInteger(section + S(".FotoGrid"), S("ColWidth"), FDefaultColWidth);
    ini.WriteBool(section + S(".FotoGrid"), S("UseMaxSize"), FuseMaxSize);
}

void TLLFotoGridForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to precede the reads, which look in the form's own section and would otherwise miss
    // values still kept in the shared one.
    MoveOldSettings(ini, S(cSection), section + S(".FotoGrid"),
                    {S("ShowPictures"), S("RowHeight"), S("ColWidth"), S("UseMaxSize")});
    // The current values serve as defaults, so a missing key leaves its setting unchanged. The
    // sizes go straight into the fields, before SetShowPictures, so that a layout made there
    // already uses them.
    FDefaultRowHeight = ini.ReadInteger(section + S(".FotoGrid"), S("RowHeight"), FDefaultRowHeight);
    FDefaultColWidth = ini.ReadInteger(section + S(".FotoGrid"), S("ColWidth"), FDefaultColWidth);
    FuseMaxSize = ini.ReadBool(section + S(".FotoGrid"), S("UseMaxSize"), FuseMaxSize);
    SetShowPictures(ini.ReadBool(section + S(".FotoGrid"), S("ShowPictures"), FShowPictures));
    // SetShowPictures returns early when the mode stays the same, and then the restored sizes
    // would not reach the grid without this call.
    SetRowCols();
}

TSettingsFrameClass TLLFotoGridForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TFotoInKlasSettingsFrame>(S("TFotoInKlasSettingsFrame"));
}

// --- photos of a class, by hand

namespace {

// The texts, providers and class fields that the form takes as data. Another set of values may
// name other providers, but the holder data set must deliver LL_ID, LL_NAAM, LL_VOORNAAM and
// LL_FOTO, which the form uses by fixed name.
TFotoKlasOpzet LeerlingOpzet()
{
    TFotoKlasOpzet opzet;
    opzet.Caption = S("LL Hulpschermen Foto's toekennen in groep");
    opzet.TabCaption = S("Foto's toekennen");
    opzet.Group = S("Leerlingen");
    opzet.Browser = S("TLLHulpBrowseISForm");
    opzet.KlasProvider = S("DSPSelectKLasPerSJenSI");
    opzet.KlasID = S("KL_ID");
    opzet.KlasCode = S("KL_CODE");
    opzet.HouderProvider = S("DSPLeerlingFotos");
    opzet.HouderDataSet = S("CDSLeerlingFotos");
    opzet.HouderKop = S("Leerling");
    opzet.Rapport = S("Klaslijst met foto");
    opzet.RapportBestand = S("oklfoto.arf");
    opzet.RapportMap = S(":/pupiladmin/reports");
    return opzet;
}

} // namespace

TLeerlingFotoForm::TLeerlingFotoForm(QWidget* parent) : TLeerlingFotoForm(parent, LeerlingOpzet()) {}

TLeerlingFotoForm::TLeerlingFotoForm(QWidget* parent, const TFotoKlasOpzet& opzet) : TLLFotoGridForm(parent)
{
    SetCaption(opzet.Caption);
    SetTabCaption(opzet.TabCaption);
    SetGroup(opzet.Group);
    SetDefaultBrowserForm(opzet.Browser);
    FHouderKop = opzet.HouderKop;
    FRapportMap = opzet.RapportMap;

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectKlas = CreateClientDataSet(opzet.KlasProvider, S("CDSSelectKlas"));
    CDSSelectKlas->SetReadOnly(true);
    CDSLeerlingFotos = CreateClientDataSet(opzet.HouderProvider, opzet.HouderDataSet);
    CDSLeerlingFotos->SetIDField(S("LL_ID"));
    // Matching hangs on the opening of the data set, so the holders in the picture list are
    // renewed whenever another class is loaded.
    CDSLeerlingFotos->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"LB_KLASNUMMER", "Nr"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"LL_FOTO", "Foto"}});
        dataSet.HideFields({"LL_ID"});
        MatchPics();
        UpdateActions();
    };
    TDataSource* source = CreateDataSource(CDSLeerlingFotos);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    fmFotoMgr->SetFormName(ClassName().toUpper());
    fmFotoMgr->SetDataSource(source);

    auto* selectie = new QWidget(this);
    selectie->setObjectName(S("PSelectie"));
    LESelectIS = NieuweLookup(selectie, "LESelectIS", CDSSelectIS, "IS_ID", "IS_CODE", "Selecteer een instelling");
    LESelectIS->OnChange = [this] { RunUserAction([this] { LESelectISChange(); }); };
    LEKlas = new TQumoLookupEdit(selectie);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSSelectKlas, opzet.KlasID, opzet.KlasCode);
    LEKlas->SetSearchTitle(S("Selecteer een klas"));
    LEKlas->OnChange = [this] { RunUserAction([this] { LEKlasChange(); }); };
    // Stays off until an institution is chosen, since the class list is opened with that
    // institution's ID.
    LEKlas->setEnabled(false);
    auto* form = new QFormLayout(selectie);
    form->addRow(S("&Instelling"), LESelectIS);
    form->addRow(S("&Klas"), LEKlas);
    form->addRow(S("&Map"), MapRow(selectie));

    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBFotos"));
    AUitKast = Basescreens::NewAction(this, S("&Uit kast"), S("AUitKast"), [this] { AUitKastExecute(); });
    AUitKast->setToolTip(S("Alle ontbrekende fotos uit kast halen"));
    ANaarKast = Basescreens::NewAction(this, S("&Naar kast"), S("ANaarKast"), [this] { ANaarKastExecute(); });
    ANaarKast->setToolTip(S("Alle fotos in kast plaatsen"));
    tools->addAction(AUitKast);
    tools->addAction(ANaarKast);
    tools->addAction(RecordAction(S("AAfdrukken")));

    DBGLeerlingen = new TQumoDBgrid(this);
    DBGLeerlingen->setObjectName(S("DBGLeerlingen"));
    DBGLeerlingen->SetDataSource(source);
    DBGLeerlingen->SetReadOnly(true);
    // A double click on a pupil gives that pupil the current picture. A double click on a picture
    // reaches the same method through eventFilter.
    DBGLeerlingen->OnDblClick = Guarded([this] { SetPictureName(); });
    // In a Qt scroll area the mouse and drop events go to the viewport, not to the grid around it,
    // so the filter and the drop setting belong there.
    for (QWidget* viewport : {DBGLeerlingen->viewport(), DGPics->viewport()}) {
        viewport->setAcceptDrops(true);
        viewport->installEventFilter(this);
    }
    // The QDrag takes ownership of the data. exec returns after the drop, so the drop branch of
    // eventFilter runs while this call is still busy. A replacement for this callback has to take
    // over the data too.
    OnStartDrag = [this](QMimeData* data) {
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    };
    auto* splitter = new QSplitter(this);
    splitter->addWidget(DBGLeerlingen);
    splitter->addWidget(DGPics);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    AddReportDef(opzet.Rapport, opzet.RapportBestand, true);
    resize(980, 680);
    SetRowCols();
    UpdateActions();
}

TLeerlingFotoForm::~TLeerlingFotoForm() = default;

void TLeerlingFotoForm::InitDataModule()
{
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
}

void TLeerlingFotoForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LESelectIS, master);
}

void TLeerlingFotoForm::DoOnGetPrintParams(QStringList& params)
{
    // The class list shows each pupil's photo from the photo folder.
    params << S("IS_ID=%1").arg(LESelectIS->GetLookupID()) << S("KL_ID=%1").arg(LEKlas->GetLookupID())
           << S("FOTOMAP=") + Adminprefs::WithTrailingSeparator(Adminprefs::FotoMap());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Lets the print manager choose between the named report file and the one in FRapportMap. Printing
// is initialised first because the manager is asked for right after; when there is none, the plain
// file name is returned.
QString TLeerlingFotoForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, FRapportMap) : file;
}

// Starts the chain again from the top: the pupils of the old class go, the class list is opened
// for the new institution and the chosen class is cleared.
void TLeerlingFotoForm::LESelectISChange()
{
    // A cabinet run is walking CDSLeerlingFotos; closing it here would take the rows away from
    // under that loop.
    if (bVerwerkenFotos)
        return;
    CDSLeerlingFotos->Close();
    CDSSelectKlas->Close();
    // The parameters are filled between Close and Open, so that the reopened list is fetched with
    // the new institution and the work date.
    KlassenParams();
    CDSSelectKlas->Open();
    LEKlas->SetLookupID(-1);
    LEKlas->setEnabled(true);
    UpdateActions();
}

void TLeerlingFotoForm::LEKlasChange()
{
    if (bVerwerkenFotos)
        return;
    CDSLeerlingFotos->Close();
    HoudersParams();
    // Without a class the pupil list stays closed, and UpdateActions then turns the cabinet
    // buttons off.
    if (LEKlas->GetLookupID() > 0)
        CDSLeerlingFotos->Open();
    UpdateActions();
}

void TLeerlingFotoForm::KlassenParams()
{
    CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectKlas->ParamByName(S("StartDat"))->SetValue(Adminprefs::WerkDatum().date());
}

void TLeerlingFotoForm::HoudersParams()
{
    CDSLeerlingFotos->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSLeerlingFotos->ParamByName(S("KL_ID"))->SetValue(LEKlas->GetLookupID());
}

// Fills the holder part of the picture entries from the pupils' LL_FOTO. It compares each pupil
// with the whole list; when two pupils name the same file, the later row's name is the one shown.
void TLeerlingFotoForm::MatchPics()
{
    if (!CDSLeerlingFotos->Active() || FPictures.isEmpty()) {
        DGPics->InvalidateGrid();
        return;
    }
    // The old holders are wiped first, so that a picture without a pupil in this class does not
    // keep a name from the previous one.
    for (QString& entry : FPictures)
        entry = Naam(entry) + S("=");
    {
        // The inner block ends the walk, and so restores the current row and the controls, before
        // the picture grid is redrawn.
        const TWandeling wandeling(*CDSLeerlingFotos);
        for (CDSLeerlingFotos->First(); !CDSLeerlingFotos->Eof(); CDSLeerlingFotos->Next()) {
            const QString foto = RelatieveNaam(CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->AsString());
            if (foto.isEmpty())
                continue;
            // Upper and lower case count as equal, and RelatieveNaam has turned the slashes: a
            // stored "6A\Jan.JPG" finds the entry "6a/jan.jpg". The entry keeps its own spelling.
            for (QString& entry : FPictures)
                if (Naam(entry).compare(foto, Qt::CaseInsensitive) == 0)
                    entry = Naam(entry) + S("=") + VolledigeNaam(*CDSLeerlingFotos);
        }
    }
    DGPics->InvalidateGrid();
}

// Gives the current picture to the current pupil. Double clicks and drops both end here, so they
// must first make the right row and cell current. Without pupils, or on a cell without a picture,
// nothing happens.
void TLeerlingFotoForm::SetPictureName()
{
    if (!CDSLeerlingFotos->Active() || CDSLeerlingFotos->IsEmpty())
        return;
    const int index = PictureIndexFromColRow(DGPics->Col(), DGPics->Row());
    if (index < 0)
        return;
    const QString naam = Naam(FPictures.at(index));
    // Read before the edit overwrites the field; it is needed below to find the picture the pupil
    // leaves.
    const QString vorige = RelatieveNaam(CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->AsString());
    CDSLeerlingFotos->Edit();
    CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->SetAsString(naam);
    CDSLeerlingFotos->Post();
    // The old picture loses its holder before the new one gets it. In the reverse order, giving a
    // pupil the photo he already has would leave that photo without a name.
    if (!vorige.isEmpty())
        for (QString& entry : FPictures)
            if (Naam(entry).compare(vorige, Qt::CaseInsensitive) == 0)
                entry = Naam(entry) + S("=");
    FPictures[index] = naam + S("=") + VolledigeNaam(*CDSLeerlingFotos);
    DGPics->InvalidateGrid();
}

// Returns null where no drag can start: outside the cells, on the list's header row or on a cell
// without a picture. Otherwise the caller owns the result. The payload is the index as decimal
// text and has meaning only for the list as it is loaded now.
QMimeData* TLeerlingFotoForm::FotoDragData(const QPoint& viewportPos) const
{
    const QModelIndex cell = DGPics->indexAt(viewportPos);
    if (!cell.isValid() || (!ShowPictures() && cell.row() == 0))
        return nullptr;
    const int index = PictureIndexFromColRow(cell.column(), cell.row());
    if (index < 0)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(S(cFotoMime), QByteArray::number(index));
    return data;
}

// The payload is the row number in the pupil grid, which DropOpFoto hands to GotoRow. The caller
// owns the data; null means no drag.
QMimeData* TLeerlingFotoForm::LeerlingDragData(const QPoint& viewportPos) const
{
    const QModelIndex cell = DBGLeerlingen->indexAt(viewportPos);
    if (!cell.isValid() || !CDSLeerlingFotos->Active() || CDSLeerlingFotos->IsEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(S(cLeerlingMime), QByteArray::number(cell.row()));
    return data;
}

// Handles a picture dropped on a pupil by moving both grids to the pair and then calling
// SetPictureName. The result says whether the format was the right one, not whether a name was
// stored.
bool TLeerlingFotoForm::DropOpLeerling(const QMimeData* data, const QPoint& viewportPos)
{
    if (!data || !data->hasFormat(S(cFotoMime)))
        return false;
    const int index = data->data(S(cFotoMime)).toInt();
    // Turns the index back into a cell. With pictures in 3 columns, index 7 is column 1, row 2; in
    // the list it is row 8, because row 0 is the header.
    if (index >= 0 && index < FPictures.size())
        DGPics->MoveTo(ShowPictures() ? index % DGPics->ColCount() : 0,
                       ShowPictures() ? index / DGPics->ColCount() : index + 1);
    const QModelIndex cell = DBGLeerlingen->indexAt(viewportPos);
    if (cell.isValid())
        DBGLeerlingen->GotoRow(cell.row());
    RunUserAction([this] { SetPictureName(); });
    return true;
}

// The mirror of DropOpLeerling: the row comes from the dragged data and the picture from the drop
// position.
bool TLeerlingFotoForm::DropOpFoto(const QMimeData* data, const QPoint& viewportPos)
{
    if (!data || !data->hasFormat(S(cLeerlingMime)))
        return false;
    DBGLeerlingen->GotoRow(data->data(S(cLeerlingMime)).toInt());
    const QModelIndex cell = DGPics->indexAt(viewportPos);
    if (cell.isValid())
        DGPics->MoveTo(cell.column(), cell.row());
    RunUserAction([this] { SetPictureName(); });
    return true;
}

// Turns mouse events on the two viewports into drags, drops and assignments. Events of other
// objects, and the ones not fully handled here, go on to the base class.
bool TLeerlingFotoForm::eventFilter(QObject* object, QEvent* event)
{
    const bool leerling = object == DBGLeerlingen->viewport();
    const bool fotos = object == DGPics->viewport();
    if (!leerling && !fotos)
        return TLLFotoGridForm::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is noted but not swallowed, so the grid still selects the cell. Another button
        // clears the source, and with it the chance of a drag.
        FDragBron = mouse->button() == Qt::LeftButton ? object : nullptr;
        FDragStart = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A drag starts once the mouse has moved Qt's start distance, counted as horizontal plus
        // vertical, from a press in this same viewport. Smaller movements remain an ordinary
        // click.
        if (FDragBron == object && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - FDragStart).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag, which does not return until the drop, so that one press
            // starts at most one drag.
            FDragBron = nullptr;
            // Uses the place of the press and not the present one: by now the mouse may be over a
            // neighbouring cell.
            if (QMimeData* data = fotos ? FotoDragData(FDragStart) : LeerlingDragData(FDragStart)) {
                OnStartDrag(data);
                return true;
            }
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. Each grid
        // accepts just the other grid's format, which also refuses a drop within the same grid.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(S(leerling ? cFotoMime : cLeerlingMime)))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool done = leerling ? DropOpLeerling(drop->mimeData(), drop->position().toPoint())
                                   : DropOpFoto(drop->mimeData(), drop->position().toPoint());
        if (done)
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Handled here for the pictures alone. The pupil grid has its own OnDblClick, and treating
        // it here as well would assign twice.
        if (fotos) {
            RunUserAction([this] { SetPictureName(); });
            return true;
        }
        break;
    default:
        break;
    }
    return TLLFotoGridForm::eventFilter(object, event);
}

void TLeerlingFotoForm::UpdateActions()
{
    // The data source callbacks are set before the actions are made, so a call during construction
    // can find none yet.
    if (!AUitKast)
        return;
    const bool rijen = CDSLeerlingFotos->Active() && !CDSLeerlingFotos->IsEmpty();
    // The cabinet is asked last, and just when there are rows and no run is busy.
    const bool kast = rijen && !bVerwerkenFotos && fmFotoMgr->CheckFotoKast();
    AUitKast->setEnabled(kast);
    ANaarKast->setEnabled(kast);
}

// Walks the pupils of the class and copies their photos one way: to the cabinet with true, from it
// with false.
void TLeerlingFotoForm::KastRun(bool naarKast)
{
    if (bVerwerkenFotos || !CDSLeerlingFotos->Active() || CDSLeerlingFotos->IsEmpty())
        return;
    // Set before UpdateActions, which reads it to turn the buttons off, and before the walk, so
    // that the lookups' handlers leave the data set alone.
    bVerwerkenFotos = true;
    LESelectIS->setEnabled(false);
    LEKlas->setEnabled(false);
    UpdateActions();
    // Restores flag, lookups and buttons on each way out, also after an error in a transfer. It is
    // declared before the walk and so destroyed after it: the pupil row is back in place before
    // the user can choose again.
    const struct TEinde
    {
        TLeerlingFotoForm* Form;
        ~TEinde()
        {
            Form->bVerwerkenFotos = false;
            Form->LESelectIS->setEnabled(true);
            Form->LEKlas->setEnabled(true);
            Form->UpdateActions();
        }
    } einde{this};
    const TWandeling wandeling(*CDSLeerlingFotos);
    for (CDSLeerlingFotos->First(); !CDSLeerlingFotos->Eof(); CDSLeerlingFotos->Next()) {
        if (CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->AsString().trimmed().isEmpty())
            continue;
        QString bestand;
        try {
            bestand = fmFotoMgr->FotoFileName();
        } catch (const std::exception&) {
            continue; // a name outside the photo folder is no usable photo
        }
        // Sending needs a file on disk; fetching is done just for a file that is missing, so a
        // photo already in the folder is not overwritten.
        if (naarKast && QFileInfo::exists(bestand))
            fmFotoMgr->UploadToKast();
        else if (!naarKast && !QFileInfo::exists(bestand))
            fmFotoMgr->DownloadFromKast();
    }
}

void TLeerlingFotoForm::AUitKastExecute()
{
    KastRun(false);
}

void TLeerlingFotoForm::ANaarKastExecute()
{
    KastRun(true);
}

// --- photo names by rule

TFotoLeerlingForm::TFotoLeerlingForm(QWidget* parent) : TLLFotoGridForm(parent)
{
    SetCaption(S("LL Hulpschermen Foto's toekennen"));
    SetTabCaption(S("Foto's toekennen"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectVP = CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSSelectVP"));
    CDSSelectVP->SetReadOnly(true);
    CDSSelectKlasPerIS = CreateClientDataSet(S("DSPSelectKlasPerIS"), S("CDSSelectKlasPerIS"));
    CDSSelectKlasPerIS->SetReadOnly(true);
    CDSLeerlingFotos = CreateClientDataSet(S("DSPLLFotosPeriodiek"), S("CDSLeerlingFotos"));
    CDSLeerlingFotos->SetIDField(S("LL_ID"));
    // The names are kept here until the whole run is applied at once.
    CDSLeerlingFotos->SetAutoCommit(false);
    CDSLeerlingFotos->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_FOTO", "Foto"},
                                  {"LB_KLASNUMMER", "Nr"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    TDataSource* source = CreateDataSource(CDSLeerlingFotos);
    SetMainDataSource(source);
    fmFotoMgr->SetFormName(ClassName().toUpper());
    // The manager works on the pupil data set through this source.
    fmFotoMgr->SetDataSource(source);

    auto* selectie = new QWidget(this);
    selectie->setObjectName(S("PSelectie"));
    LESelectIS = NieuweLookup(selectie, "LESelectIS", CDSSelectIS, "IS_ID", "IS_CODE", "Selecteer een instelling");
    LESelectIS->OnChange = [this] { RunUserAction([this] { LESelectISChange(); }); };
    LEVestigingsPlaats =
        NieuweLookup(selectie, "LEVestigingsPlaats", CDSSelectVP, "VP_ID", "VP_CODE", "Selecteer een vestigingsplaats");
    LEVestigingsPlaats->OnChange = [this] { RunUserAction([this] { LEVestigingsPlaatsChange(); }); };
    LEVestigingsPlaats->setEnabled(false);
    LEKlas = NieuweLookup(selectie, "LEKlas", CDSSelectKlasPerIS, "KL_ID", "KL_CODE", "Selecteer een klas");
    LEKlas->OnChange = [this] { RunUserAction([this] { LEKlasChange(); }); };
    LEKlas->setEnabled(false);
    RBWerkdatum = new QRadioButton(S("vandaag"), selectie);
    RBWerkdatum->setObjectName(S("RBWerkdatum"));
    RBWerkdatum->setChecked(true);
    RBSchooljaar = new QRadioButton(S("dit schooljaar"), selectie);
    RBSchooljaar->setObjectName(S("RBSchooljaar"));
    // clicked comes once for the button the user presses. toggled would come from both buttons at
    // a switch and open the list twice.
    connect(RBWerkdatum, &QRadioButton::clicked, this, [this] { RunUserAction([this] { Heropen(); }); });
    connect(RBSchooljaar, &QRadioButton::clicked, this, [this] { RunUserAction([this] { Heropen(); }); });
    auto* periode = new QHBoxLayout();
    periode->addWidget(RBWerkdatum);
    periode->addWidget(RBSchooljaar);
    periode->addStretch(1);

    CBTypeFoto = new QComboBox(selectie);
    CBTypeFoto->setObjectName(S("CBTypeFoto"));
    // The order is fixed: SetLLFoto uses the index of the choice to pick the field from
    // nummerVelden.
    CBTypeFoto->addItems({S("leerling-ID"), S("stamboeknummer"), S("rijksregisternummer")});
    // Adding items to an empty combo box selects the first one. Back at -1, the user has to choose
    // before AVerwerk comes on; the same holds for the extension.
    CBTypeFoto->setCurrentIndex(-1);
    CBExtension = new QComboBox(selectie);
    CBExtension->setObjectName(S("CBExtension"));
    CBExtension->addItems({S("jpg"), S("jpeg"), S("bmp"), S("png")});
    CBExtension->setCurrentIndex(-1);
    CBVoorvoegsel = new QCheckBox(S("Voorvoegsel"), selectie);
    CBVoorvoegsel->setObjectName(S("CBVoorvoegsel"));
    EVoorvoegsel = new QLineEdit(selectie);
    EVoorvoegsel->setObjectName(S("EVoorvoegsel"));
    EVoorvoegsel->setEnabled(false);
    connect(CBVoorvoegsel, &QCheckBox::toggled, this, [this](bool on) {
        EVoorvoegsel->setEnabled(on);
        // Switching the box off empties the prefix, so SetLLFoto can use the text without looking
        // at the box.
        if (!on)
            EVoorvoegsel->clear();
    });
    CBOverschrijven = new QCheckBox(S("Reeds ingevulde fotovelden overschrijven"), selectie);
    CBOverschrijven->setObjectName(S("CBOverschrijven"));
    CBOverschrijven->setChecked(true);
    connect(CBTypeFoto, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    connect(CBExtension, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    auto* voorvoegsel = new QHBoxLayout();
    voorvoegsel->addWidget(CBVoorvoegsel);
    voorvoegsel->addWidget(EVoorvoegsel, 1);

    FPeriode = new QLabel(selectie);
    FPeriode->setObjectName(S("LPeriode"));
    auto* form = new QFormLayout(selectie);
    form->addRow(S("&Instelling"), LESelectIS);
    form->addRow(S("&Vestigingsplaats"), LEVestigingsPlaats);
    form->addRow(S("&Klas"), LEKlas);
    form->addRow(S("Periode"), periode);
    form->addRow(QString(), FPeriode);
    form->addRow(S("&Map"), MapRow(selectie));
    form->addRow(S("&Type"), CBTypeFoto);
    form->addRow(S("&Extensie"), CBExtension);
    form->addRow(QString(), voorvoegsel);
    form->addRow(QString(), CBOverschrijven);
    CBShowPictures->setVisible(false);
    // textChanged also comes from setText, so the button follows a folder picked in the dialog or
    // set at first show, not just a typed one.
    connect(DEpics, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBFotos"));
    // Made after MapRow: once AVerwerk exists, UpdateActions goes on to read the folder field.
    AVerwerk = Basescreens::NewAction(this, S("Verwerken"), S("AVerwerk"), [this] { AVerwerkExecute(); });
    tools->addAction(AVerwerk);
    tools->addAction(RecordAction(S("AAfdrukken")));

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("DBGLeerlingen"));
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(grid);
    splitter->addWidget(DGPics);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(980, 720);
    SetRowCols();
    UpdateActions();
}

TFotoLeerlingForm::~TFotoLeerlingForm() = default;

void TFotoLeerlingForm::InitDataModule()
{
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
}

void TFotoLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LESelectIS, master);
}

void TFotoLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(LESelectIS->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// For today, begin and end are both the work date, a period of one day. For the school year, this
// and EindDatum give the limits of the year in which the work date falls.
QDate TFotoLeerlingForm::BeginDatum() const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    return RBSchooljaar->isChecked() ? Dbchecks::GetSchooljaarStartFrom(werkdatum) : werkdatum;
}

QDate TFotoLeerlingForm::EindDatum() const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    return RBSchooljaar->isChecked() ? Dbchecks::GetSchooljaarEndFrom(werkdatum) : werkdatum;
}

// The handlers for institution, site, class and period all end here. The period label is renewed
// first, also when no institution is chosen; in that case the pupil list stays closed. With work
// year 2024 the label reads "dit schooljaar 2024-2025".
void TFotoLeerlingForm::Heropen()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FPeriode->setText(RBSchooljaar->isChecked()
                          ? S("dit schooljaar %1-%2").arg(Adminprefs::WerkJaar()).arg(Adminprefs::WerkJaar() + 1)
                          : S("vandaag ") + werkdatum.toString(S("dd/MM/yyyy")));
    CDSLeerlingFotos->Close();
    if (LESelectIS->GetLookupID() <= 0)
        return;
    CDSLeerlingFotos->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSLeerlingFotos->ParamByName(S("BEGINDATUM"))->SetValue(BeginDatum());
    CDSLeerlingFotos->ParamByName(S("EINDDATUM"))->SetValue(EindDatum());
    // -1 is passed for a site or class that is not chosen, whatever non-positive ID the lookup
    // holds.
    CDSLeerlingFotos->ParamByName(S("VP_ID"))->SetValue(LEVestigingsPlaats->GetLookupID() > 0 ? LEVestigingsPlaats->GetLookupID() : -1);
    CDSLeerlingFotos->ParamByName(S("KL_ID"))->SetValue(LEKlas->GetLookupID() > 0 ? LEKlas->GetLookupID() : -1);
    CDSLeerlingFotos->Open();
}

void TFotoLeerlingForm::LESelectISChange()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSSelectVP->Close();
    CDSSelectVP->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectVP->Open();
    CDSSelectKlasPerIS->Close();
    CDSSelectKlasPerIS->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectKlasPerIS->ParamByName(S("WERKDATUM"))->SetValue(werkdatum);
    CDSSelectKlasPerIS->Open();
    // The old site and class belong to the previous institution, so both are cleared and opened
    // for choice again before the pupils are fetched.
    LEVestigingsPlaats->SetLookupID(-1);
    LEKlas->SetLookupID(-1);
    LEVestigingsPlaats->setEnabled(true);
    LEKlas->setEnabled(true);
    Heropen();
}

// Site and class exclude each other: choosing a site clears the class and locks its field, and
// clearing the site unlocks it. LEKlasChange does the same the other way round.
void TFotoLeerlingForm::LEVestigingsPlaatsChange()
{
    const bool gekozen = LEVestigingsPlaats->GetLookupID() > 0;
    if (gekozen)
        LEKlas->SetLookupID(-1);
    LEKlas->setEnabled(!gekozen);
    Heropen();
}

void TFotoLeerlingForm::LEKlasChange()
{
    const bool gekozen = LEKlas->GetLookupID() > 0;
    if (gekozen)
        LEVestigingsPlaats->SetLookupID(-1);
    LEVestigingsPlaats->setEnabled(!gekozen);
    Heropen();
}

void TFotoLeerlingForm::UpdateActions()
{
    if (!AVerwerk)
        return;
    // SetLLFoto needs a folder, a number type and an extension to build a name; the button stays
    // off until these three are filled in.
    AVerwerk->setEnabled(!Map().trimmed().isEmpty() && !CBTypeFoto->currentText().isEmpty()
                         && !CBExtension->currentText().isEmpty());
}

void TFotoLeerlingForm::AVerwerkExecute()
{
    Qumostatus::PushCursor(crHourGlass);
    // Puts the cursor back on leaving the method, also when SetLLFoto throws.
    const struct TCursor
    {
        ~TCursor() { Qumostatus::PopCursor(); }
    } cursor;
    SetLLFoto();
    if (FZonderNummer > 0)
        Qumodlg::MessageDlg(S("%1 leerling(en) zonder %2 kregen geen fotonaam.")
                                .arg(FZonderNummer)
                                .arg(CBTypeFoto->currentText()),
                            mtWarning, {mbOK});
}

void TFotoLeerlingForm::SetLLFoto()
{
    // Reset before the early returns, since AVerwerkExecute reads the count afterwards and would
    // otherwise report that of a previous run.
    FZonderNummer = 0;
    if (!CDSLeerlingFotos->Active() || CDSLeerlingFotos->IsEmpty())
        return;
    const QString fotoMap = Adminprefs::WithTrailingSeparator(Adminprefs::FotoMap());
    // Cuts the photo folder off the front of the chosen one. With "/fotos/" and "/fotos/6A/" the
    // rest is "6A/"; with the photo folder itself it is empty. The separator on both keeps the
    // lengths comparable and leaves one before the file name.
    QString submap = Adminprefs::WithTrailingSeparator(Map()).mid(fotoMap.size()).trimmed();
    submap.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString voorvoegsel = EVoorvoegsel->text().trimmed();
    const QString extensie = S(".") + CBExtension->currentText();
    static const QStringList nummerVelden{S("LL_ID"), S("IU_STAMBOEKNUMMER"), S("LL_RIJKSREGISTERNR")};
    const int type = CBTypeFoto->currentIndex();
    // Checked before the list is indexed, because an empty choice has index -1.
    if (type < 0 || CBExtension->currentIndex() < 0)
        return;
    const QString veld = nummerVelden.at(type);
    const bool overschrijven = CBOverschrijven->isChecked();
    // Sends the names to the server as one batch at the end of the loop, or drops them as a whole
    // when an error is on its way out.
    struct TToepassen
    {
        TQumoClientDataSet* DataSet;
        // Destructors are noexcept by default, and an error from ApplyUpdates would then end the
        // program. This one may throw, and it applies only when no other exception is under way.
        ~TToepassen() noexcept(false)
        {
            if (DataSet->State() == dsEdit)
                DataSet->Cancel();
            if (std::uncaught_exceptions() == 0)
                DataSet->ApplyUpdates(0);
            else
                DataSet->CancelUpdates();
        }
    };
    bVerwerkenFotos = true;
    const struct TEinde
    {
        TFotoLeerlingForm* Form;
        ~TEinde() { Form->bVerwerkenFotos = false; }
    } einde{this};
    // The guards end in reverse order: the controls come on again, then the changes are applied,
    // then the flag is cleared. Moving a declaration changes that order.
    const TToepassen toepassen{CDSLeerlingFotos};
    CDSLeerlingFotos->DisableControls();
    const struct TControls
    {
        TDataSet& DataSet;
        ~TControls() { DataSet.EnableControls(); }
    } controls{*CDSLeerlingFotos};
    for (CDSLeerlingFotos->First(); !CDSLeerlingFotos->Eof(); CDSLeerlingFotos->Next()) {
        // With overwriting off, a pupil who already has a photo name is skipped before the number
        // is looked at, and so does not count as one without a number.
        if (!overschrijven && !CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->AsString().trimmed().isEmpty())
            continue;
        const QString nummer = CDSLeerlingFotos->FieldByName(veld)->AsString().trimmed();
        if (nummer.isEmpty()) {
            // One name for all of them would give them one shared photo.
            ++FZonderNummer;
            continue;
        }
        CDSLeerlingFotos->Edit();
        // With subfolder "6A/", prefix "ll_", number 1234 and extension jpg this stores
        // "6A/ll_1234.jpg". Whether such a file exists is not checked here.
        CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->SetAsString(submap + voorvoegsel + nummer + extensie);
        CDSLeerlingFotos->Post();
    }
}

// --- the preference page

TFotoInKlasSettingsFrame::TFotoInKlasSettingsFrame(QWidget* parent) : TFotoGridSettingsFrame(parent, 64, 300) {}

// Reads the sizes from the form the page belongs to. False means that this is no photo grid form
// and that maten is left untouched.
bool TFotoInKlasSettingsFrame::LeesMaten(TMaten& maten) const
{
    const auto* form = FormAs<TLLFotoGridForm>();
    if (!form)
        return false;
    maten = {form->ColWidth(), form->RowHeight(), form->UseMaxSize()};
    return true;
}

void TFotoInKlasSettingsFrame::ZetMaten(const TMaten& maten)
{
    // Goes through the setters, so an open grid takes the new sizes at once. Without a photo grid
    // form nothing is changed.
    if (auto* form = FormAs<TLLFotoGridForm>()) {
        form->SetRowHeight(maten.RijHoogte);
        form->SetColumnWidth(maten.Kolombreedte);
        form->SetUseMaxSize(maten.Maximaal);
    }
}
