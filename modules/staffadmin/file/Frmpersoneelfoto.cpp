#include "file/Frmpersoneelfoto.h"

#include "Adminprefs.h"
#include "Fotogrid.h"
#include "Pstabs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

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
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cPersoneelProvider = "DSPPersoneelFoto";
constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cSection = "FotoGrid";
// What a drag carries: the picture's name, or the staff member's id.
constexpr auto cFotoMime = "application/x-qumo-foto";
constexpr auto cPersoneelMime = "application/x-qumo-personeel";

QString Naam(const QString& entry)
{
    return entry.section(QLatin1Char('='), 0, 0);
}

QString Eigenaar(const QString& entry)
{
    return entry.section(QLatin1Char('='), 1);
}

// A stored file name as a name relative to the photo folder ("\" read as
// "/"); empty for a name that is absolute or climbs out of the folder.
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

// Walks the rows without the grid following; the current row comes back
// when the walk ends, also after an error.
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

QString VolledigeNaam(TDataSet& dataSet)
{
    return dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + S(" ") + dataSet.FieldByName(S("PS_NAAM"))->AsString();
}

} // namespace

namespace Frmpersoneelfoto {

TFotoGridMaat FotoGridMaat(int aantal)
{
    return Fotogrid::GridMaat(aantal);
}

bool InFotoMap(const QString& folder, const QString& fotoMap)
{
    return Fotogrid::InFotoMap(folder, fotoMap);
}

} // namespace Frmpersoneelfoto

using namespace Frmpersoneelfoto;

TPersoneelFotoForm::TPersoneelFotoForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Foto's toekennen"));
    SetTabCaption(S("Fotos toewijzen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FPersoneel->SetIDField(S("PS_ID"));
    FPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_FOTO", "Foto"}});
        dataSet.HideFields({"PS_ID"});
        KoppelEigenaars();
        UpdateActions();
    };
    TDataSource* source = CreateDataSource(FPersoneel);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    // The photo changes only by giving a picture.
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    FFotoMgr = new TPersoneelFotoManager(this);
    FFotoMgr->SetFormName(ClassName().toUpper());
    FFotoMgr->SetDataSource(source);

    auto* selectie = new QWidget(this);
    selectie->setObjectName(S("PSelectie"));
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    FEDMap = new QLineEdit(selectie);
    FEDMap->setObjectName(S("EDMap"));
    connect(FEDMap, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { LaadFotos(); }); });
    auto* kies = new QPushButton(S("..."), selectie);
    kies->setObjectName(S("BKiesMap"));
    connect(kies, &QPushButton::clicked, this, Guarded([this] {
                const QString folder = QFileDialog::getExistingDirectory(this, S("Map"), Map());
                if (!folder.isEmpty())
                    SetMap(folder);
            }));
    FCBShowPictures = new QCheckBox(S("&Foto's tonen."), selectie);
    FCBShowPictures->setObjectName(S("CBShowPictures"));
    FCBShowPictures->setChecked(FShowPictures);
    connect(FCBShowPictures, &QCheckBox::toggled, this, [this](bool on) { SetShowPictures(on); });
    auto* map = new QHBoxLayout();
    map->addWidget(FEDMap, 1);
    map->addWidget(kies);
    auto* form = new QFormLayout(selectie);
    form->addRow(FKeuze->Caption(), FKeuze->Row());
    auto* mapLabel = new QLabel(S("&Map"), selectie);
    mapLabel->setBuddy(FEDMap);
    form->addRow(mapLabel, map);
    form->addRow(QString(), FCBShowPictures);

    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBFotos"));
    FAUitKast = tools->addAction(S("&Uit kast"));
    FAUitKast->setObjectName(S("AUitKast"));
    FAUitKast->setToolTip(S("Alle ontbrekende fotos uit kast halen"));
    connect(FAUitKast, &QAction::triggered, this, Guarded([this] { UitKast(); }));
    FANaarKast = tools->addAction(S("&Naar kast"));
    FANaarKast->setObjectName(S("ANaarKast"));
    FANaarKast->setToolTip(S("Alle fotos in kast plaatsen"));
    connect(FANaarKast, &QAction::triggered, this, Guarded([this] { NaarKast(); }));
    tools->addAction(RecordAction(S("AAfdrukken")));

    FGRPersoneel = new TQumoDBgrid(this);
    FGRPersoneel->setObjectName(S("GRPersoneel"));
    FGRPersoneel->SetDataSource(source);
    FGRPersoneel->SetReadOnly(true);
    FGRPersoneel->OnDblClick = Guarded([this] { KenFotoToe(); });
    FGRFotos = new TQumoDrawGrid(this);
    FGRFotos->setObjectName(S("GRFotos"));
    FGRFotos->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        TekenCel(painter, col, row, rect);
    };
    // The pictures are dragged onto staff members and back.
    for (QWidget* viewport : {FGRPersoneel->viewport(), FGRFotos->viewport()}) {
        viewport->setAcceptDrops(true);
        viewport->installEventFilter(this);
    }
    OnStartDrag = [this](QMimeData* data) {
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    };
    auto* splitter = new QSplitter(this);
    splitter->addWidget(FGRPersoneel);
    splitter->addWidget(FGRFotos);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    AddReportDef(S("Lijst met foto"), S("oPSLijstFoto.arf"), true);
    resize(980, 680);
    ZetGridLayout();
}

TPersoneelFotoForm::~TPersoneelFotoForm() = default;

void TPersoneelFotoForm::InitDataModule()
{
    if (!FLEInstelling->LookupDataSet()->Active())
        FLEInstelling->LookupDataSet()->Open();
}

void TPersoneelFotoForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TPersoneelFotoForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!FShown) {
        FShown = true;
        RunUserAction([this] { SetMap(Adminprefs::FotoMap()); });
    }
}

QString TPersoneelFotoForm::Map() const
{
    return FEDMap->text();
}

void TPersoneelFotoForm::SetMap(const QString& folder)
{
    FEDMap->setText(folder);
    LaadFotos();
}

void TPersoneelFotoForm::InstellingChanged()
{
    const qint64 id = FKeuze->ToonNaam();
    FPersoneel->Close();
    if (id > 0) {
        FPersoneel->ParamByName(S("IS_ID"))->SetValue(id);
        FPersoneel->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        FPersoneel->Open();
    }
    UpdateActions();
}

void TPersoneelFotoForm::LaadFotos()
{
    FFotos.clear();
    const QString folder = Adminprefs::WithTrailingSeparator(Map());
    if (!folder.isEmpty() && !InFotoMap(folder, Adminprefs::FotoMap()))
        Qumodlg::ShowMessage(QStringList{S("Opgelet! Het geselecteerde pad van de foto's komt niet"),
                                         S("overeen met de fotomap in de voorkeursinstellingen."), QString(),
                                         S("Dit zal problemen geven voor andere gebruikers!"), QString(),
                                         S("Kopieer eerst je foto's naar de fotomap"), Adminprefs::FotoMap(),
                                         S("van de voorkeursinstellingen, en werk daarna hier verder.")}
                                 .join(S("\r\n")));
    FFotos = Fotogrid::FotoBestanden(folder, Adminprefs::FotoMap());
    ZetGridLayout();
    KoppelEigenaars();
}

void TPersoneelFotoForm::KoppelEigenaars()
{
    if (FFotos.isEmpty() || !FPersoneel->Active() || FPersoneel->IsEmpty()) {
        FGRFotos->InvalidateGrid();
        return;
    }
    for (QString& entry : FFotos)
        entry = Naam(entry) + S("=");
    const TWandeling wandeling(*FPersoneel);
    for (FPersoneel->First(); !FPersoneel->Eof(); FPersoneel->Next()) {
        const QString foto = RelatieveNaam(FPersoneel->FieldByName(S("PS_FOTO"))->AsString());
        if (foto.isEmpty())
            continue;
        for (QString& entry : FFotos)
            if (Naam(entry).compare(foto, Qt::CaseInsensitive) == 0)
                entry = Naam(entry) + S("=") + VolledigeNaam(*FPersoneel);
    }
    FGRFotos->InvalidateGrid();
}

void TPersoneelFotoForm::ZetGridLayout()
{
    Fotogrid::ZetLayout(*FGRFotos, int(FFotos.size()), FShowPictures, FRowHeight, FColWidth);
}

int TPersoneelFotoForm::FotoIndex(int col, int row) const
{
    return Fotogrid::FotoIndex(*FGRFotos, int(FFotos.size()), FShowPictures, col, row);
}

void TPersoneelFotoForm::TekenCel(QPainter& painter, int col, int row, const QRect& rect)
{
    if (!FShowPictures) {
        if (row == 0) {
            TQumoDrawGrid::DrawCellText(painter, rect, col == 0 ? S("Bestand") : S("Personeel"), Qt::AlignLeft);
            return;
        }
        const int index = FotoIndex(col, row);
        if (index >= 0)
            TQumoDrawGrid::DrawCellText(painter, rect, col == 0 ? Naam(FFotos.at(index)) : Eigenaar(FFotos.at(index)),
                                        Qt::AlignLeft);
        return;
    }
    const int index = FotoIndex(col, row);
    if (index < 0)
        return;
    const QString naam = Naam(FFotos.at(index));
    const int band = 2 * painter.fontMetrics().height();
    const QRect boven(rect.left(), rect.top(), rect.width(), band);
    const QRect onder(rect.left(), rect.bottom() - band + 1, rect.width(), band);
    const QRect midden(rect.left(), boven.bottom() + 1, rect.width(), qMax(0, onder.top() - boven.bottom() - 1));
    painter.drawText(boven, Qt::AlignCenter, QFileInfo(naam).fileName());
    painter.drawText(onder, Qt::AlignCenter, Eigenaar(FFotos.at(index)));
    QImageReader reader(QDir(Map()).filePath(QFileInfo(naam).fileName()));
    const QImage image = reader.read();
    if (image.isNull()) {
        painter.drawText(midden, Qt::AlignCenter | Qt::TextWordWrap, reader.errorString());
        return;
    }
    if (FUseMaxSize || image.width() > midden.width() || image.height() > midden.height()) {
        painter.drawImage(midden, image);
        return;
    }
    const QRect plaats(QPoint(midden.left() + (midden.width() - image.width()) / 2,
                              midden.top() + (midden.height() - image.height()) / 2),
                       image.size());
    painter.drawImage(plaats, image);
}

void TPersoneelFotoForm::SetShowPictures(bool value)
{
    FShowPictures = value;
    if (FCBShowPictures->isChecked() != value)
        FCBShowPictures->setChecked(value);
    ZetGridLayout();
}

void TPersoneelFotoForm::SetGridMaten(int rowHeight, int colWidth, bool useMaxSize)
{
    FRowHeight = rowHeight;
    FColWidth = colWidth;
    FUseMaxSize = useMaxSize;
    if (FShowPictures)
        ZetGridLayout();
    else
        FGRFotos->InvalidateGrid();
}

void TPersoneelFotoForm::KenFotoToe()
{
    if (!FPersoneel->Active() || FPersoneel->IsEmpty())
        return;
    const int index = FotoIndex(FGRFotos->Col(), FGRFotos->Row());
    if (index < 0)
        return;
    const QString naam = Naam(FFotos.at(index));
    const QString vorige = RelatieveNaam(FPersoneel->FieldByName(S("PS_FOTO"))->AsString());
    FPersoneel->Edit();
    FPersoneel->FieldByName(S("PS_FOTO"))->SetAsString(naam);
    FPersoneel->Post();
    // The earlier picture is free again.
    for (QString& entry : FFotos)
        if (!vorige.isEmpty() && Naam(entry).compare(vorige, Qt::CaseInsensitive) == 0)
            entry = Naam(entry) + S("=");
    FFotos[index] = naam + S("=") + VolledigeNaam(*FPersoneel);
    FGRFotos->InvalidateGrid();
}

QMimeData* TPersoneelFotoForm::FotoDragData(const QPoint& viewportPos) const
{
    const QModelIndex cell = FGRFotos->indexAt(viewportPos);
    if (!cell.isValid() || FotoIndex(cell.column(), cell.row()) < 0)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(S(cFotoMime), Naam(FFotos.at(FotoIndex(cell.column(), cell.row()))).toUtf8());
    return data;
}

QMimeData* TPersoneelFotoForm::PersoneelDragData(const QPoint& viewportPos) const
{
    const QModelIndex cell = FGRPersoneel->indexAt(viewportPos);
    if (!cell.isValid() || !FPersoneel->Active() || FPersoneel->IsEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(S(cPersoneelMime), QByteArray::number(cell.row()));
    return data;
}

bool TPersoneelFotoForm::DropOpPersoneel(const QMimeData* data, const QPoint& viewportPos)
{
    if (!data || !data->hasFormat(S(cFotoMime)))
        return false;
    // The dragged picture becomes the current cell, the staff member under
    // the mouse the current row.
    const QString naam = QString::fromUtf8(data->data(S(cFotoMime)));
    for (int i = 0; i < FFotos.size(); ++i)
        if (Naam(FFotos.at(i)) == naam)
            FGRFotos->MoveTo(FShowPictures ? i % FGRFotos->ColCount() : 0,
                             FShowPictures ? i / FGRFotos->ColCount() : i + 1);
    const QModelIndex cell = FGRPersoneel->indexAt(viewportPos);
    if (cell.isValid())
        FGRPersoneel->GotoRow(cell.row());
    RunUserAction([this] { KenFotoToe(); });
    return true;
}

bool TPersoneelFotoForm::DropOpFoto(const QMimeData* data, const QPoint& viewportPos)
{
    if (!data || !data->hasFormat(S(cPersoneelMime)))
        return false;
    const int rij = data->data(S(cPersoneelMime)).toInt();
    FGRPersoneel->GotoRow(rij);
    const QModelIndex cell = FGRFotos->indexAt(viewportPos);
    if (cell.isValid())
        FGRFotos->MoveTo(cell.column(), cell.row());
    RunUserAction([this] { KenFotoToe(); });
    return true;
}

bool TPersoneelFotoForm::eventFilter(QObject* object, QEvent* event)
{
    const bool personeel = object == FGRPersoneel->viewport();
    const bool fotos = object == FGRFotos->viewport();
    if (!personeel && !fotos)
        return TQumoDBForm::eventFilter(object, event);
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
            // Over a picture (not the list's header), or a staff row.
            if (fotos && !FShowPictures && FGRFotos->indexAt(FDragStart).row() == 0)
                break;
            if (QMimeData* data = fotos ? FotoDragData(FDragStart) : PersoneelDragData(FDragStart)) {
                OnStartDrag(data);
                return true;
            }
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(S(personeel ? cFotoMime : cPersoneelMime))) {
            drag->acceptProposedAction();
            return true;
        }
        drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool done = personeel ? DropOpPersoneel(drop->mimeData(), drop->position().toPoint())
                                    : DropOpFoto(drop->mimeData(), drop->position().toPoint());
        if (done)
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (fotos) {
            RunUserAction([this] { KenFotoToe(); });
            return true;
        }
        break;
    default:
        break;
    }
    return TQumoDBForm::eventFilter(object, event);
}

void TPersoneelFotoForm::UpdateActions()
{
    if (!FAUitKast)
        return;
    const bool rijen = FPersoneel->Active() && !FPersoneel->IsEmpty();
    const bool kast = rijen && !FBusy && FFotoMgr->CheckFotoKast();
    FAUitKast->setEnabled(kast);
    FANaarKast->setEnabled(kast);
}

void TPersoneelFotoForm::KastRun(bool naarKast)
{
    if (FBusy || !FPersoneel->Active() || FPersoneel->IsEmpty())
        return;
    FBusy = true;
    FLEInstelling->setEnabled(false);
    UpdateActions();
    int gekopieerd = 0;
    int mislukt = 0;
    QString laatsteFout;
    {
        const struct TEinde
        {
            TPersoneelFotoForm* Form;
            ~TEinde()
            {
                Form->FBusy = false;
                Form->FLEInstelling->setEnabled(true);
                Form->UpdateActions();
            }
        } einde{this};
        const TWandeling wandeling(*FPersoneel);
        for (FPersoneel->First(); !FPersoneel->Eof(); FPersoneel->Next()) {
            if (FPersoneel->FieldByName(S("PS_FOTO"))->AsString().trimmed().isEmpty())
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
    // The run says what it did, so a failure does not pass unseen.
    QString tekst = S("%1 foto('s) gekopieerd, %2 mislukt.").arg(gekopieerd).arg(mislukt);
    if (mislukt > 0)
        tekst += S("\r\nLaatste fout: ") + laatsteFout;
    Qumodlg::MessageDlg(tekst, mislukt > 0 ? mtWarning : mtInformation, {mbOK});
    if (!naarKast)
        LaadFotos();
}

void TPersoneelFotoForm::UitKast()
{
    KastRun(false);
}

void TPersoneelFotoForm::NaarKast()
{
    KastRun(true);
}

void TPersoneelFotoForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".FotoGrid"), S("ShowPictures"), FShowPictures);
    ini.WriteInteger(section + S(".FotoGrid"), S("RowHeight"), FRowHeight);
    ini.WriteInteger(section + S(".FotoGrid"), S("ColWidth"), FColWidth);
    ini.WriteBool(section + S(".FotoGrid"), S("UseMaxSize"), FUseMaxSize);
}

void TPersoneelFotoForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S(cSection), section + S(".FotoGrid"),
                    {S("ShowPictures"), S("RowHeight"), S("ColWidth"), S("UseMaxSize")});
    FRowHeight = ini.ReadInteger(section + S(".FotoGrid"), S("RowHeight"), FRowHeight);
    FColWidth = ini.ReadInteger(section + S(".FotoGrid"), S("ColWidth"), FColWidth);
    FUseMaxSize = ini.ReadBool(section + S(".FotoGrid"), S("UseMaxSize"), FUseMaxSize);
    SetShowPictures(ini.ReadBool(section + S(".FotoGrid"), S("ShowPictures"), FShowPictures));
}

void TPersoneelFotoForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FLEInstelling->GetLookupID())
           << S("WerkDatum=%1").arg(Sysutils::DateToStr(Sysutils::QDateToDateTime(Adminprefs::WerkDatum().date())));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TSettingsFrameClass TPersoneelFotoForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TPSFotoSettingsFrame>(S("TPSFotoSettingsFrame"));
}

// --- the preference page

TPSFotoSettingsFrame::TPSFotoSettingsFrame(QWidget* parent) : TFotoGridSettingsFrame(parent, 16, 2000) {}

bool TPSFotoSettingsFrame::LeesMaten(TMaten& maten) const
{
    const auto* form = FormAs<TPersoneelFotoForm>();
    if (!form)
        return false;
    maten = {form->ColWidth(), form->RowHeight(), form->UseMaxSize()};
    return true;
}

void TPSFotoSettingsFrame::ZetMaten(const TMaten& maten)
{
    if (auto* form = FormAs<TPersoneelFotoForm>())
        form->SetGridMaten(maten.RijHoogte, maten.Kolombreedte, maten.Maximaal);
}
