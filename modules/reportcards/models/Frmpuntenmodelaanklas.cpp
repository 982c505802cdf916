/*
 * Shows a grid of classes and a grid of points models side by side and writes the key and code of
 * the current model into the current class row. The transfer button and a drop both end in
 * BOverdrachtClick, which looks only at the current record of each data set, so a drop first moves
 * the record of the grid it lands on. An event filter on the two viewports runs the drag: a press
 * arms it, a move starts it and a drop on the other grid completes it. Each data set gets its
 * school year or work date just before it opens.
 */
#include "models/Frmpuntenmodelaanklas.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPKlasPuntenModel";
constexpr auto cPuntenModelProvider = "DSPBrowsePuntenModel";
// The drag's data: the object name of the grid it started from.
constexpr auto cDragFormat = "application/x-qumo-puntenmodelaanklas";
// Counted as horizontal plus vertical pixels: a move of 2 right and 1 down makes 3 and starts a
// drag, 1 and 1 makes 2 and is still a click.
constexpr int cDragAfstand = 3;

} // namespace

TPuntenModelAanKlasForm::TPuntenModelAanKlasForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Modellen Puntenmodel aan klas"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));
    FKlassen = CreateClientDataSet(S(cKlassenProvider));
    FKlassen->SetIDField(S("KL_ID"));
    FKlassen->BeforeOpen = [this](TDataSet&) { KlassenBeforeOpen(); };
    FKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"},
                                  {"KL_PUNTENMODEL_FK", "Puntenmodel"}, {"MU_CODE", "Puntenmodel"}});
        dataSet.FieldByName(S("KL_CODE"))->SetRequired(true);
        // The model's key is hidden and MU_CODE is what the user sees, so assigning or clearing a
        // model has to change both fields.
        dataSet.HideFields({"KL_PUNTENMODEL_FK", "KL_ID", "KL_VERANDERDDOOR", "KL_VERANDERDOP"});
    };
    FKlassen->Sort(S("KL_CODE"));
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);
    SetMasterKey(FKlassen, S("IS_ID"));

    FModellen = CreateClientDataSet(S(cPuntenModelProvider));
    FModellen->SetIDField(S("MU_ID"));
    FModellen->SetReadOnly(true);
    // Read at each opening, so a changed work date takes effect the next time the list opens.
    FModellen->BeforeOpen = [this](TDataSet&) {
        FModellen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    };
    FModellen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MU_CODE", "Puntenmodel"}, {"MU_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"MU_ID", "MU_OPTIES"});
    };
    FModellen->Sort(S("MU_CODE"));
    FDSModellen = CreateDataSource(FModellen);
    SetMasterKey(FModellen, S("IS_ID"));

    // Classes get or lose a model here; they are never made or removed.
    Screenrights::NoInsertOrDelete(*this);

    FGRKlassen = Schermdelen::Grid(this, "GRKlassen", FDSKlassen);
    FGRModellen = Schermdelen::Grid(this, "GRPuntenModellen", FDSModellen);
    for (TQumoDBgrid* grid : {FGRKlassen, FGRModellen}) {
        // Mouse and drop events of an item view arrive at its viewport, not at the grid itself, so
        // both settings belong there.
        grid->viewport()->setAcceptDrops(true);
        grid->viewport()->installEventFilter(this);
    }

    FBOverdracht = Named<QPushButton>(S("BOverdracht"), this);
    FBOverdracht->setToolTip(S("Puntenmodel toekennen aan klas"));
    FBOverdracht->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(ABMLEFTARROW))));
    connect(FBOverdracht, &QPushButton::clicked, this, Guarded([this] { BOverdrachtClick(); }));
    FBClear = Named<QPushButton>(S("BClearPuntenmodel"), this);
    FBClear->setToolTip(S("Puntenmodel uit klas verwijderen"));
    FBClear->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmDelete))));
    connect(FBClear, &QPushButton::clicked, this, Guarded([this] { BClearPuntenmodelClick(); }));

    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(FBOverdracht);
    knoppen->addWidget(FBClear);
    knoppen->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FGRKlassen, 1);
    layout->addLayout(knoppen);
    layout->addWidget(FGRModellen, 1);
}

void TPuntenModelAanKlasForm::InitDataModule()
{
    // Both lists open once the institution list is their master.
}

void TPuntenModelAanKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the browser keeps the group it had.
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

void TPuntenModelAanKlasForm::KlassenBeforeOpen()
{
    FKlassen->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar.ID());
}

void TPuntenModelAanKlasForm::BOverdrachtClick()
{
    if (!FModellen->Active() || !FKlassen->Active() || FKlassen->IsEmpty() || FModellen->IsEmpty())
        return;
    const int muID = FModellen->FieldByName(S("MU_ID"))->AsInteger();
    const int klID = FKlassen->FieldByName(S("KL_ID"))->AsInteger();
    // A key of 0 counts as no row, on either side.
    if (muID == 0 || klID == 0)
        return;
    // A model is never overwritten: a class with model 5 that is given 7, or 5 again, keeps 5. The
    // user has to clear it first and so passes the warning about what is lost with it.
    if (FKlassen->FieldByName(S("KL_PUNTENMODEL_FK"))->AsInteger() != 0) {
        Qumodlg::ShowMessage(S("Wil eerst puntenmodel uit klas verwijderen"));
        return;
    }
    FKlassen->Edit();
    FKlassen->FieldByName(S("KL_PUNTENMODEL_FK"))->SetAsInteger(muID);
    // Copied along with the key, so the class row shows the code that belongs to its new model.
    FKlassen->FieldByName(S("MU_CODE"))->SetAsString(FModellen->FieldByName(S("MU_CODE"))->AsString());
    FKlassen->Post();
}

void TPuntenModelAanKlasForm::BClearPuntenmodelClick()
{
    if (!FKlassen->Active() || FKlassen->IsEmpty())
        return;
    // Without a model there is nothing to lose, so the question is not asked.
    if (FKlassen->FieldByName(S("KL_PUNTENMODEL_FK"))->AsInteger() == 0
        || FKlassen->FieldByName(S("KL_ID"))->AsInteger() == 0)
        return;
    const QString vraag = Sysutils::Format(S("Puntenmodel en bijhorende vaktitularissen en leerlingpunten van de klas "
                                             "%s zullen worden verwijderd. Verder ?"),
                                           {FKlassen->FieldByName(S("KL_CODE"))->AsString()});
    if (Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}) == mrNo)
        return;
    FKlassen->Edit();
    FKlassen->FieldByName(S("KL_PUNTENMODEL_FK"))->Clear();
    FKlassen->FieldByName(S("MU_CODE"))->Clear();
    FKlassen->Post();
}

TQumoDBgrid* TPuntenModelAanKlasForm::GridOfViewport(QObject* viewport) const
{
    if (viewport == FGRKlassen->viewport())
        return FGRKlassen;
    if (viewport == FGRModellen->viewport())
        return FGRModellen;
    return nullptr;
}

// The point is in viewport coordinates, as indexAt expects.
void TPuntenModelAanKlasForm::DropOn(TQumoDBgrid* target, const QPoint& point)
{
    const QModelIndex index = target->indexAt(point);
    // With several rows selected the current record stays where it is, and the pair is made with
    // that record instead of the row under the pointer.
    const bool oneSelected = target->selectionModel() == nullptr || target->selectionModel()->selectedRows().size() <= 1;
    TDataSet* dataSet = target->DataSet();
    // Rows count from 0 and records from 1: a drop on the third row has index 2 and goes to record
    // 3. A drop below the last row has no valid index and uses the record that was already
    // current.
    if (oneSelected && index.isValid() && dataSet && dataSet->Active() && !dataSet->IsEmpty())
        dataSet->SetRecNo(index.row() + 1);
    BOverdrachtClick();
}

bool TPuntenModelAanKlasForm::eventFilter(QObject* watched, QEvent* event)
{
    TQumoDBgrid* grid = GridOfViewport(watched);
    if (!grid)
        return TQumoDBForm::eventFilter(watched, event);
    TQumoDBgrid* other = grid == FGRKlassen ? FGRModellen : FGRKlassen;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && grid->indexAt(mouse->position().toPoint()).isValid()) {
            FDragStart = mouse->position().toPoint();
            FDragGrid = grid;
        } else {
            FDragGrid = nullptr;
        }
        // The press still goes on to the base class and the grid, so clicking a row keeps its
        // normal effect.
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (FDragGrid == grid && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - FDragStart).manhattanLength() >= cDragAfstand) {
            // Cleared before exec, which runs its own event loop until the drop, so later moves
            // cannot start a second drag from the same press.
            FDragGrid = nullptr;
            auto* drag = new QDrag(grid);
            auto* data = new QMimeData;
            data->setData(QString::fromLatin1(cDragFormat), grid->objectName().toUtf8());
            drag->setMimeData(data);
            drag->exec(Qt::MoveAction);
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    // Enter and move events both derive from QDropEvent, so one cast serves both. Data from
    // elsewhere lacks the format, yields empty bytes and is refused.
    case QEvent::DragMove: {
        // Each grid takes only rows of the other.
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->data(QString::fromLatin1(cDragFormat)) == other->objectName().toUtf8())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->data(QString::fromLatin1(cDragFormat)) != other->objectName().toUtf8())
            return true;
        // Accepted before the pair is tried, so the drag counts as taken even when
        // BOverdrachtClick then declines.
        drop->acceptProposedAction();
        RunUserAction([&] { DropOn(grid, drop->position().toPoint()); });
        return true;
    }
    default:
        break;
    }
    return TQumoDBForm::eventFilter(watched, event);
}
