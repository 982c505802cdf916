#include "Frmfotobasis.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Mgrfoto.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSection = "FotoGrid";

QString Naam(const QString& entry)
{
    return entry.section(QLatin1Char('='), 0, 0);
}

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
    if (name.isEmpty() || QDir::isAbsolutePath(name) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return QString();
    const QString clean = QDir::cleanPath(name);
    if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        return QString();
    return clean;
}

// Walks the rows with the controls off; the current row comes back after
// the walk, also after an error.
class TWandeling
{
public:
    explicit TWandeling(TDataSet& dataSet) : FDataSet(dataSet), FBookmark(dataSet.GetBookmark())
    {
        FDataSet.DisableControls();
    }
    ~TWandeling()
    {
        if (FDataSet.State() == dsEdit)
            FDataSet.Cancel();
        if (FDataSet.BookmarkValid(FBookmark))
            FDataSet.GotoBookmark(FBookmark);
        FDataSet.EnableControls();
    }
    TWandeling(const TWandeling&) = delete;
    TWandeling& operator=(const TWandeling&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FBookmark;
};

} // namespace

namespace Frmfotobasis {

QString MapWaarschuwing(const QString& fotoMap, const QString& scheiding)
{
    return QStringList{S("Opgelet! Het geselecteerde pad van de foto's komt niet"),
                       S("overeen met de fotomap in de voorkeursinstellingen."), QString(),
                       S("Dit zal problemen geven voor andere gebruikers!"), QString(),
                       S("Kopieer eerst je foto's naar de fotomap"), fotoMap,
                       S("van de voorkeursinstellingen, en werk daarna hier verder.")}
        .join(scheiding);
}

} // namespace Frmfotobasis

// --- the picture grid

TFotoGridBasisForm::TFotoGridBasisForm(QWidget* parent, const TGridOpzet& opzet)
    : TQumoDBForm(parent), FGridOpzet(opzet)
{
    // A photo changes only by giving a picture.
    Screenrights::NoRecordChanges(*this);
    DGPics = new TQumoDrawGrid(this);
    DGPics->setObjectName(S("DGPics"));
    DGPics->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        DGPicsDrawCell(painter, col, row, rect);
    };
}

TFotoGridBasisForm::~TFotoGridBasisForm() = default;

QWidget* TFotoGridBasisForm::MapRow(QWidget* parent, bool metToonKnop)
{
    auto* row = new QWidget(parent);
    DEpics = new QLineEdit(row);
    DEpics->setObjectName(S("DEpics"));
    connect(DEpics, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { LoadPictureList(); }); });
    BKiesMap = new QPushButton(S("..."), row);
    BKiesMap->setObjectName(S("BKiesMap"));
    connect(BKiesMap, &QPushButton::clicked, this, Guarded([this] {
                const QString folder = QFileDialog::getExistingDirectory(this, S("Map"), Map());
                if (!folder.isEmpty())
                    SetMap(folder);
            }));
    CBShowPictures = new QCheckBox(S("&Foto's tonen."), metToonKnop ? row : parent);
    CBShowPictures->setObjectName(S("CBShowPictures"));
    CBShowPictures->setChecked(FShowPictures);
    connect(CBShowPictures, &QCheckBox::toggled, this, [this](bool on) { SetShowPictures(on); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DEpics, 1);
    layout->addWidget(BKiesMap);
    if (metToonKnop)
        layout->addWidget(CBShowPictures);
    return row;
}

void TFotoGridBasisForm::ZetIndeling(QWidget* selectie, QWidget* tools, QWidget* personen)
{
    auto* splitter = new QSplitter(this);
    splitter->addWidget(personen);
    splitter->addWidget(DGPics);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
}

void TFotoGridBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!FShown) {
        FShown = true;
        RunUserAction([this] { SetMap(Adminprefs::FotoMap()); });
    }
}

QString TFotoGridBasisForm::Map() const
{
    return DEpics->text();
}

void TFotoGridBasisForm::SetMap(const QString& folder)
{
    DEpics->setText(folder);
    LoadPictureList();
}

void TFotoGridBasisForm::LoadPictureList()
{
    FPictures.clear();
    const QString folder = Map().trimmed();
    if (!folder.isEmpty() && !Fotogrid::InFotoMap(folder, Adminprefs::FotoMap()))
        Qumodlg::ShowMessage(Frmfotobasis::MapWaarschuwing(Adminprefs::FotoMap(), FGridOpzet.WaarschuwingScheiding));
    FPictures = Fotogrid::FotoBestanden(folder, Adminprefs::FotoMap());
    SetRowCols();
    AfterLoadPictures();
}

void TFotoGridBasisForm::SetRowCols()
{
    Fotogrid::ZetLayout(*DGPics, int(FPictures.size()), FShowPictures, FDefaultRowHeight, FDefaultColWidth);
}

int TFotoGridBasisForm::PictureIndexFromColRow(int col, int row) const
{
    return Fotogrid::FotoIndex(*DGPics, int(FPictures.size()), FShowPictures, col, row);
}

QString TFotoGridBasisForm::PictureFileName(int index) const
{
    return index >= 0 && index < FPictures.size() ? Naam(FPictures.at(index)) : QString();
}

void TFotoGridBasisForm::DGPicsDrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    if (!FShowPictures) {
        if (row == 0) {
            TQumoDrawGrid::DrawStr(painter, rect.adjusted(2, 0, -2, 0), col == 0 ? S("Bestand") : FGridOpzet.HouderKop,
                                   Qt::AlignLeft);
            return;
        }
        const int index = PictureIndexFromColRow(col, row);
        if (index >= 0) {
            const QString naam = Naam(FPictures.at(index));
            TQumoDrawGrid::DrawStr(painter, rect.adjusted(2, 0, -2, 0),
                                   col != 0                 ? Houder(FPictures.at(index))
                                   : FGridOpzet.LijstMetPad ? naam
                                                            : QFileInfo(naam).fileName(),
                                   Qt::AlignLeft);
        }
        return;
    }
    const int index = PictureIndexFromColRow(col, row);
    if (index < 0)
        return;
    const QString bestand = QFileInfo(Naam(FPictures.at(index))).fileName();
    const int band = 2 * painter.fontMetrics().height();
    const QRect boven(rect.left(), rect.top(), rect.width(), band);
    const QRect onder(rect.left(), rect.bottom() - band + 1, rect.width(), band);
    const QRect midden(rect.left(), boven.bottom() + 1, rect.width(), qMax(0, onder.top() - boven.bottom() - 1));
    TQumoDrawGrid::DrawStr(painter, boven, bestand, Qt::AlignHCenter);
    TQumoDrawGrid::DrawStr(painter, onder, Houder(FPictures.at(index)), Qt::AlignHCenter);
    QImageReader reader(QDir(Map()).filePath(bestand));
    const QImage image = reader.read();
    if (image.isNull()) {
        painter.drawText(midden, Qt::AlignCenter | Qt::TextWordWrap, reader.errorString());
        return;
    }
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

void TFotoGridBasisForm::SetShowPictures(bool value)
{
    if (CBShowPictures && CBShowPictures->isChecked() != value)
        CBShowPictures->setChecked(value);
    if (FShowPictures == value)
        return;
    FShowPictures = value;
    SetRowCols();
}

void TFotoGridBasisForm::SetRowHeight(int value)
{
    FDefaultRowHeight = value;
    if (FShowPictures)
        SetRowCols();
}

void TFotoGridBasisForm::SetColumnWidth(int value)
{
    FDefaultColWidth = value;
    if (FShowPictures)
        SetRowCols();
}

void TFotoGridBasisForm::SetUseMaxSize(bool value)
{
    FuseMaxSize = value;
    DGPics->InvalidateGrid();
}

void TFotoGridBasisForm::SetGridMaten(int rowHeight, int colWidth, bool useMaxSize)
{
    FDefaultRowHeight = rowHeight;
    FDefaultColWidth = colWidth;
    FuseMaxSize = useMaxSize;
    if (FShowPictures)
        SetRowCols();
    else
        DGPics->InvalidateGrid();
}

void TFotoGridBasisForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".FotoGrid"), S("ShowPictures"), FShowPictures);
    ini.WriteInteger(section + S(".FotoGrid"), S("RowHeight"), FDefaultRowHeight);
    ini.WriteInteger(section + S(".FotoGrid"), S("ColWidth"), FDefaultColWidth);
    ini.WriteBool(section + S(".FotoGrid"), S("UseMaxSize"), FuseMaxSize);
}

void TFotoGridBasisForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S(cSection), section + S(".FotoGrid"),
                    {S("ShowPictures"), S("RowHeight"), S("ColWidth"), S("UseMaxSize")});
    FDefaultRowHeight = ini.ReadInteger(section + S(".FotoGrid"), S("RowHeight"), FDefaultRowHeight);
    FDefaultColWidth = ini.ReadInteger(section + S(".FotoGrid"), S("ColWidth"), FDefaultColWidth);
    FuseMaxSize = ini.ReadBool(section + S(".FotoGrid"), S("UseMaxSize"), FuseMaxSize);
    SetShowPictures(ini.ReadBool(section + S(".FotoGrid"), S("ShowPictures"), FShowPictures));
    SetRowCols();
}

// --- the preference page

bool TFotoBasisSettingsFrame::LeesMaten(TMaten& maten) const
{
    const auto* form = FormAs<TFotoGridBasisForm>();
    if (!form)
        return false;
    maten = {form->ColWidth(), form->RowHeight(), form->UseMaxSize()};
    return true;
}

void TFotoBasisSettingsFrame::ZetMaten(const TMaten& maten)
{
    if (auto* form = FormAs<TFotoGridBasisForm>())
        form->SetGridMaten(maten.RijHoogte, maten.Kolombreedte, maten.Maximaal);
}

// --- the persons beside the pictures

TFotoToekennenBasisForm::TFotoToekennenBasisForm(QWidget* parent, const TGridOpzet& grid, const TToekenOpzet& opzet)
    : TFotoGridBasisForm(parent, grid), FOpzet(opzet)
{
}

TFotoToekennenBasisForm::~TFotoToekennenBasisForm() = default;

QString TFotoToekennenBasisForm::Veld(const char* naam) const
{
    return FOpzet.Veld + S(naam);
}

QString TFotoToekennenBasisForm::VolledigeNaam() const
{
    return FHouders->FieldByName(Veld("VOORNAAM"))->AsString() + S(" ") + FHouders->FieldByName(Veld("NAAM"))->AsString();
}

void TFotoToekennenBasisForm::MaakHouders(const QString& provider, const QString& dataSetName,
                                          TCustomFotoManager* manager)
{
    FHouders = CreateClientDataSet(provider, dataSetName);
    FHouders->SetIDField(Veld("ID"));
    FHouders->AfterOpen = [this](TDataSet& dataSet) {
        HoudersGeopend(dataSet);
        MatchPics();
        UpdateActions();
    };
    TDataSource* source = CreateDataSource(FHouders);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    FFotoMgr = manager;
    FFotoMgr->SetFormName(ClassName().toUpper());
    FFotoMgr->SetDataSource(source);
}

void TFotoToekennenBasisForm::MaakScherm(QWidget* selectie, const QString& gridNaam)
{
    auto* tools = Named<QToolBar>(S("TBFotos"), this);
    AUitKast = Basescreens::NewAction(this, S("&Uit kast"), S("AUitKast"), [this] { AUitKastExecute(); });
    AUitKast->setToolTip(S("Alle ontbrekende fotos uit kast halen"));
    ANaarKast = Basescreens::NewAction(this, S("&Naar kast"), S("ANaarKast"), [this] { ANaarKastExecute(); });
    ANaarKast->setToolTip(S("Alle fotos in kast plaatsen"));
    tools->addAction(AUitKast);
    tools->addAction(ANaarKast);
    tools->addAction(RecordAction(S("AAfdrukken")));

    FHouderGrid = Named<TQumoDBgrid>(gridNaam, this);
    FHouderGrid->SetDataSource(MainDataSource());
    FHouderGrid->SetReadOnly(true);
    FHouderGrid->OnDblClick = Guarded([this] { SetPictureName(); });
    // The pictures are dragged onto persons and back.
    for (QWidget* viewport : {FHouderGrid->viewport(), DGPics->viewport()}) {
        viewport->setAcceptDrops(true);
        viewport->installEventFilter(this);
    }
    OnStartDrag = [this](QMimeData* data) {
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    };
    ZetIndeling(selectie, tools, FHouderGrid);
}

void TFotoToekennenBasisForm::MatchPics()
{
    if (!FHouders->Active() || FPictures.isEmpty()) {
        DGPics->InvalidateGrid();
        return;
    }
    for (QString& entry : FPictures)
        entry = Naam(entry) + S("=");
    {
        const TWandeling wandeling(*FHouders);
        for (FHouders->First(); !FHouders->Eof(); FHouders->Next()) {
            const QString foto = RelatieveNaam(FHouders->FieldByName(Veld("FOTO"))->AsString());
            if (foto.isEmpty())
                continue;
            for (QString& entry : FPictures)
                if (Naam(entry).compare(foto, Qt::CaseInsensitive) == 0)
                    entry = Naam(entry) + S("=") + VolledigeNaam();
        }
    }
    DGPics->InvalidateGrid();
}

void TFotoToekennenBasisForm::SetPictureName()
{
    if (!FHouders->Active() || FHouders->IsEmpty())
        return;
    const int index = PictureIndexFromColRow(DGPics->Col(), DGPics->Row());
    if (index < 0)
        return;
    const QString naam = Naam(FPictures.at(index));
    const QString vorige = RelatieveNaam(FHouders->FieldByName(Veld("FOTO"))->AsString());
    FHouders->Edit();
    FHouders->FieldByName(Veld("FOTO"))->SetAsString(naam);
    FHouders->Post();
    // The earlier picture is free again.
    if (!vorige.isEmpty())
        for (QString& entry : FPictures)
            if (Naam(entry).compare(vorige, Qt::CaseInsensitive) == 0)
                entry = Naam(entry) + S("=");
    FPictures[index] = naam + S("=") + VolledigeNaam();
    DGPics->InvalidateGrid();
}

QMimeData* TFotoToekennenBasisForm::FotoDragData(const QPoint& viewportPos) const
{
    const QModelIndex cell = DGPics->indexAt(viewportPos);
    if (!cell.isValid() || (!ShowPictures() && cell.row() == 0))
        return nullptr;
    const int index = PictureIndexFromColRow(cell.column(), cell.row());
    if (index < 0)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(FOpzet.FotoMime,
                  FOpzet.SleepOpNaam ? Naam(FPictures.at(index)).toUtf8() : QByteArray::number(index));
    return data;
}

QMimeData* TFotoToekennenBasisForm::HouderDragData(const QPoint& viewportPos) const
{
    const QModelIndex cell = FHouderGrid->indexAt(viewportPos);
    if (!cell.isValid() || !FHouders->Active() || FHouders->IsEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(FOpzet.HouderMime, QByteArray::number(cell.row()));
    return data;
}

bool TFotoToekennenBasisForm::DropOpHouder(const QMimeData* data, const QPoint& viewportPos)
{
    if (!data || !data->hasFormat(FOpzet.FotoMime))
        return false;
    // The dragged picture becomes the current cell, the person under the
    // mouse the current row.
    const QByteArray inhoud = data->data(FOpzet.FotoMime);
    for (int i = 0; i < FPictures.size(); ++i)
        if (FOpzet.SleepOpNaam ? Naam(FPictures.at(i)) == QString::fromUtf8(inhoud) : i == inhoud.toInt())
            DGPics->MoveTo(ShowPictures() ? i % DGPics->ColCount() : 0,
                           ShowPictures() ? i / DGPics->ColCount() : i + 1);
    const QModelIndex cell = FHouderGrid->indexAt(viewportPos);
    if (cell.isValid())
        FHouderGrid->GotoRow(cell.row());
    RunUserAction([this] { SetPictureName(); });
    return true;
}

bool TFotoToekennenBasisForm::DropOpFoto(const QMimeData* data, const QPoint& viewportPos)
{
    if (!data || !data->hasFormat(FOpzet.HouderMime))
        return false;
    FHouderGrid->GotoRow(data->data(FOpzet.HouderMime).toInt());
    const QModelIndex cell = DGPics->indexAt(viewportPos);
    if (cell.isValid())
        DGPics->MoveTo(cell.column(), cell.row());
    RunUserAction([this] { SetPictureName(); });
    return true;
}

bool TFotoToekennenBasisForm::eventFilter(QObject* object, QEvent* event)
{
    const bool houder = FHouderGrid && object == FHouderGrid->viewport();
    const bool fotos = object == DGPics->viewport();
    if (!houder && !fotos)
        return TFotoGridBasisForm::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        FDragBron = mouse->button() == Qt::LeftButton ? object : nullptr;
        FDragStart = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (FDragBron == object && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - FDragStart).manhattanLength() >= QApplication::startDragDistance()) {
            FDragBron = nullptr;
            if (QMimeData* data = fotos ? FotoDragData(FDragStart) : HouderDragData(FDragStart)) {
                OnStartDrag(data);
                return true;
            }
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(houder ? FOpzet.FotoMime : FOpzet.HouderMime))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool done = houder ? DropOpHouder(drop->mimeData(), drop->position().toPoint())
                                 : DropOpFoto(drop->mimeData(), drop->position().toPoint());
        if (done)
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (fotos) {
            RunUserAction([this] { SetPictureName(); });
            return true;
        }
        break;
    default:
        break;
    }
    return TFotoGridBasisForm::eventFilter(object, event);
}

void TFotoToekennenBasisForm::UpdateActions()
{
    if (!AUitKast)
        return;
    const bool rijen = FHouders->Active() && !FHouders->IsEmpty();
    const bool kast = rijen && !bVerwerkenFotos && FFotoMgr->CheckFotoKast();
    AUitKast->setEnabled(kast);
    ANaarKast->setEnabled(kast);
}

void TFotoToekennenBasisForm::KastRun(bool naarKast)
{
    if (bVerwerkenFotos || !FHouders->Active() || FHouders->IsEmpty())
        return;
    bVerwerkenFotos = true;
    SetKeuzeEnabled(false);
    UpdateActions();
    int gekopieerd = 0;
    int mislukt = 0;
    QString laatsteFout;
    {
        const struct TEinde
        {
            TFotoToekennenBasisForm* Form;
            ~TEinde()
            {
                Form->bVerwerkenFotos = false;
                Form->SetKeuzeEnabled(true);
                Form->UpdateActions();
            }
        } einde{this};
        const TWandeling wandeling(*FHouders);
        for (FHouders->First(); !FHouders->Eof(); FHouders->Next()) {
            if (FHouders->FieldByName(Veld("FOTO"))->AsString().trimmed().isEmpty())
                continue;
            QString bestand;
            try {
                bestand = FFotoMgr->FotoFileName();
            } catch (const std::exception& e) {
                // A name outside the photo folder is no usable photo.
                ++mislukt;
                laatsteFout = Mgrfoto::ErrorText(e);
                continue;
            }
            if (QFileInfo::exists(bestand) != naarKast)
                continue;
            const bool gelukt = naarKast ? FFotoMgr->UploadToKast() : FFotoMgr->DownloadFromKast();
            if (gelukt) {
                ++gekopieerd;
            } else if (!FFotoMgr->LastError().isEmpty()) {
                ++mislukt;
                laatsteFout = FFotoMgr->LastError();
            }
        }
    }
    if (!FOpzet.KastVerslag)
        return;
    // The run says what it did, so a failure does not pass unseen.
    QString tekst = S("%1 foto('s) gekopieerd, %2 mislukt.").arg(gekopieerd).arg(mislukt);
    if (mislukt > 0)
        tekst += S("\r\nLaatste fout: ") + laatsteFout;
    Qumodlg::MessageDlg(tekst, mislukt > 0 ? mtWarning : mtInformation, {mbOK});
    if (!naarKast)
        LoadPictureList();
}

void TFotoToekennenBasisForm::AUitKastExecute()
{
    KastRun(false);
}

void TFotoToekennenBasisForm::ANaarKastExecute()
{
    KastRun(true);
}

// --- the persons' photos to and from the cabinet

TFotoInKastBasisForm::TFotoInKastBasisForm(QWidget* parent, const TKastOpzet& opzet, const Fotokast::TTeksten& teksten)
    : TQumoDBForm(parent), FOpzet(opzet), FTeksten(teksten)
{
}

TFotoInKastBasisForm::~TFotoInKastBasisForm() = default;

void TFotoInKastBasisForm::MaakPersonen(TCustomFotoManager* manager)
{
    FPersonen = CreateClientDataSet(FOpzet.Provider, FOpzet.DataSetName);
    FPersonen->SetReadOnly(true);
    FPersonen->AfterOpen = [this](TDataSet& dataSet) {
        PersonenLabels(dataSet);
        dataSet.FieldByName(FOpzet.Veld + S("GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        PersonenOpen();
    };
    TDataSource* source = CreateDataSource(FPersonen);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    FFotoMgr = manager;
    FFotoMgr->SetFormName(ClassName().toUpper());
    FFotoMgr->SetDataSource(source);
}

void TFotoInKastBasisForm::MaakScherm(QWidget* selectie, QFormLayout* form, TQumoLookupEdit* keuze)
{
    FKeuze = keuze;
    RBWerkdatum = new QRadioButton(S("Situatie op &werkdatum"), selectie);
    RBWerkdatum->setObjectName(S("RBWerkdatum"));
    RBWerkdatum->setChecked(true);
    RBJaar = new QRadioButton(S("Situatie in &jaar"), selectie);
    RBJaar->setObjectName(S("RBJaar"));
    auto* situatie = new QHBoxLayout();
    situatie->addWidget(RBWerkdatum);
    situatie->addWidget(RBJaar);
    situatie->addStretch(1);
    form->addRow(QString(), situatie);

    auto* tools = Named<QToolBar>(S("TBTransfer"), this);
    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), FOpzet.AOphalenNaam, [this] { Ophalen(); });
    AOphalen->setToolTip(S("Leerling gegevens ophalen"));
    ANaarKast = Basescreens::NewAction(this, S("Fotos &naar kast"), FOpzet.ANaarKastNaam, [this] { NaarKast(); });
    ANaarKast->setToolTip(S("Fotos kopieren naar kast"));
    AUitKast = Basescreens::NewAction(this, S("Fotos &uit kast"), FOpzet.AUitKastNaam, [this] { UitKast(); });
    AUitKast->setToolTip(S("Fotos uit kast halen en lokaal bewaren"));
    tools->addAction(AOphalen);
    tools->addAction(ANaarKast);
    tools->addAction(AUitKast);

    auto* grid = Named<TQumoDBgrid>(FOpzet.GridNaam, this);
    grid->SetDataSource(MainDataSource());
    grid->SetReadOnly(true);
    FLog = Named<QPlainTextEdit>(FOpzet.LogNaam, this);
    FLog->setReadOnly(true);
    FProgress = Named<QProgressBar>(S("PBVoortgang"), this);
    FProgress->setVisible(false);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FLog);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    layout->addWidget(FProgress);
    resize(860, 640);
    UpdateActions();
}

void TFotoInKastBasisForm::UpdateActions()
{
    if (!AOphalen)
        return;
    const bool rijen = FPersonen->Active() && !FPersonen->IsEmpty();
    AOphalen->setEnabled(!FPersonen->Active() && FKeuze->GetLookupID() > 0);
    const bool schrijven = (RightsMask() & (RightInsert | RightEdit)) != 0;
    ANaarKast->setEnabled(!FBusy && rijen && schrijven && FFotoMgr->AllowUpload());
    AUitKast->setEnabled(!FBusy && rijen && FFotoMgr->CheckFotoKast());
    FKeuze->setEnabled(!FBusy);
}

void TFotoInKastBasisForm::Ophalen()
{
    if (FPersonen->Active() || FKeuze->GetLookupID() <= 0)
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const bool jaar = RBJaar->isChecked();
    FPersonen->ParamByName(FOpzet.KeuzeParam)->SetValue(FKeuze->GetLookupID());
    FPersonen->ParamByName(S("BeginDatum"))->SetValue(jaar ? Dbchecks::GetSchooljaarStartFrom(werkdatum) : werkdatum);
    FPersonen->ParamByName(S("EindDatum"))->SetValue(jaar ? Dbchecks::GetSchooljaarEndFrom(werkdatum) : werkdatum);
    FPersonen->Open();
    UpdateActions();
}

QStringList TFotoInKastBasisForm::Meldingen() const
{
    return FLog->toPlainText().split(QLatin1Char('\n'));
}

Fotokast::TScherm TFotoInKastBasisForm::Scherm()
{
    return {[this](const QString& line) { FLog->appendPlainText(line); }, FProgress, [this](bool bezig) {
                FBusy = bezig;
                UpdateActions();
            }};
}

void TFotoInKastBasisForm::PersonenOpen()
{
    FLog->clear();
    Fotokast::Geopend(*FPersonen, *FFotoMgr, FTeksten, Scherm());
}

void TFotoInKastBasisForm::Run(bool naarKast)
{
    if (FBusy || !FPersonen->Active() || FPersonen->IsEmpty())
        return;
    Fotokast::Kopieer(*FPersonen, *FFotoMgr, naarKast, FOpzet.Veld, FTeksten, Scherm());
}

void TFotoInKastBasisForm::NaarKast()
{
    Run(true);
}

void TFotoInKastBasisForm::UitKast()
{
    Run(false);
}
