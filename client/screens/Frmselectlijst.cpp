#include "Frmselectlijst.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* ArrowButton(QWidget* owner, TAdminBitmapType glyph, const QString& name, const QString& hint)
{
    auto* button = Named<QToolButton>(name, owner);
    button->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph))));
    button->setToolTip(hint);
    return button;
}

// Every row of `from` into `to`, with the same fields.
void CopyRows(TDataSet& from, TDataSet& to)
{
    to.Close();
    to.FieldDefs().Clear();
    for (const TFieldDef& def : from.FieldDefs().List())
        to.FieldDefs().Add(def.Name, def.DataType, def.Size);
    to.CreateDataSet();
    if (from.IsEmpty())
        return;
    const TBookmark mark = from.GetBookmark();
    from.DisableControls();
    for (from.First(); !from.Eof(); from.Next()) {
        to.Append();
        for (const TFieldDef& def : from.FieldDefs().List())
            to.FieldByName(def.Name)->SetValue(from.FieldByName(def.Name)->Value());
        to.Post();
    }
    from.GotoBookmark(mark);
    from.EnableControls();
}

} // namespace

TSelectieLijstForm::TSelectieLijstForm(QWidget* parent)
    : TQumoDBForm(parent), FAvailable(std::make_unique<TDataSet>()), FSelected(std::make_unique<TDataSet>()),
      FLookup(std::make_unique<TDataSet>())
{
    SetCaption(QStringLiteral("rechten titel"));
    SetTabCaption(QStringLiteral("Tabnaam"));
    FAvailable->SetName(QStringLiteral("CDSAvailable"));
    FSelected->SetName(QStringLiteral("CDSSelected"));
    FLookup->SetName(QStringLiteral("CDSLookup"));
    FAvailable->AfterOpen = [this](TDataSet& dataSet) {
        CopyRows(dataSet, *FLookup);
        UpdateButtons();
    };
    FAvailable->AfterClose = [this](TDataSet&) {
        FLookup->Close();
        UpdateButtons();
    };
    for (TDataSet* dataSet : {FAvailable.get(), FSelected.get()}) {
        dataSet->AfterPost = [this](TDataSet&) { UpdateButtons(); };
        dataSet->AfterDelete = [this](TDataSet&) { UpdateButtons(); };
    }
    TDataSource* available = CreateDataSource(FAvailable.get());
    TDataSource* selected = CreateDataSource(FSelected.get());
    CreateDataSource(FLookup.get());
    SetMainDataSource(selected);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    auto* availableLabel = new QLabel(QStringLiteral("&Beschikbare"), left);
    FGridAvailable = Named<TQumoDBgrid>(QStringLiteral("DBGAvailable"), left);
    FGridAvailable->SetDataSource(available);
    availableLabel->setBuddy(FGridAvailable);
    leftLayout->addWidget(availableLabel);
    leftLayout->addWidget(FGridAvailable);

    auto* middle = new QWidget(this);
    auto* buttons = new QVBoxLayout(middle);
    FAdd = ArrowButton(middle, ABMRIGHTARROW, QStringLiteral("BAdd"), QStringLiteral("Toevoegen"));
    FAddAll = ArrowButton(middle, ABMDOUBLERIGHTARROW, QStringLiteral("BAddAll"), QString());
    FRemove = ArrowButton(middle, ABMLEFTARROW, QStringLiteral("BRemove"), QStringLiteral("Verwijderen"));
    FRemoveAll = ArrowButton(middle, ABMDOUBLELEFTARROW, QStringLiteral("BRemoveAll"), QString());
    buttons->addStretch();
    for (QToolButton* button : {FAdd, FAddAll, FRemove, FRemoveAll})
        buttons->addWidget(button);
    buttons->addStretch();
    connect(FAdd, &QToolButton::clicked, this, Guarded([this] { Add(); }));
    connect(FAddAll, &QToolButton::clicked, this, Guarded([this] { AddAll(); }));
    connect(FRemove, &QToolButton::clicked, this, Guarded([this] { Remove(); }));
    connect(FRemoveAll, &QToolButton::clicked, this, Guarded([this] { RemoveAll(); }));

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    auto* selectedLabel = new QLabel(QStringLiteral("&Geselecteerde"), right);
    FGridSelected = Named<TQumoDBgrid>(QStringLiteral("DBGSelected"), right);
    FGridSelected->SetDataSource(selected);
    selectedLabel->setBuddy(FGridSelected);
    rightLayout->addWidget(selectedLabel);
    rightLayout->addWidget(FGridSelected);

    FAvailableSelection = new TGridSelection(FGridAvailable);
    FSelectedSelection = new TGridSelection(FGridSelected);
    connect(FGridAvailable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    connect(FGridSelected->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });

    auto* splitter = Named<QSplitter>(QStringLiteral("Splitter"), Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(middle);
    splitter->addWidget(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(720, 440);
    UpdateButtons();
}

TSelectieLijstForm::~TSelectieLijstForm() = default;

void TSelectieLijstForm::AddCurrent()
{
    FSelected->Append();
    bool wanted = false;
    try {
        wanted = AvailableToSelected();
    } catch (...) {
        FSelected->Cancel();
        throw;
    }
    if (wanted)
        FSelected->Post();
    else
        FSelected->Cancel();
}

void TSelectieLijstForm::Add()
{
    const QList<int> rows = FAvailableSelection->Rows();
    for (int row : rows) {
        FAvailable->SetRecNo(row + 1);
        AddCurrent();
    }
    UpdateButtons();
}

void TSelectieLijstForm::AddAll()
{
    if (!FAvailable->Active() || FAvailable->IsEmpty())
        return;
    const TBookmark mark = FAvailable->GetBookmark();
    FAvailable->DisableControls();
    try {
        for (FAvailable->First(); !FAvailable->Eof(); FAvailable->Next())
            AddCurrent();
    } catch (...) {
        FAvailable->GotoBookmark(mark);
        FAvailable->EnableControls();
        throw;
    }
    FAvailable->GotoBookmark(mark);
    FAvailable->EnableControls();
    UpdateButtons();
}

void TSelectieLijstForm::Remove()
{
    QList<int> rows = FSelectedSelection->Rows();
    // The last row first, so the positions of the others stay.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        FSelected->SetRecNo(row + 1);
        FSelected->Delete();
    }
    FSelectedSelection->Clear();
    UpdateButtons();
}

void TSelectieLijstForm::RemoveAll()
{
    if (!FSelected->Active())
        return;
    FSelected->DisableControls();
    while (!FSelected->IsEmpty()) {
        FSelected->First();
        FSelected->Delete();
    }
    FSelected->EnableControls();
    FSelectedSelection->Clear();
    UpdateButtons();
}

void TSelectieLijstForm::UpdateButtons()
{
    if (!FAdd)
        return;
    FAdd->setEnabled(FAvailableSelection && FAvailableSelection->Count() > 0);
    FAddAll->setEnabled(FAvailable->Active() && !FAvailable->IsEmpty());
    FRemove->setEnabled(FSelectedSelection && FSelectedSelection->Count() > 0);
    FRemoveAll->setEnabled(FSelected->Active() && !FSelected->IsEmpty());
}
