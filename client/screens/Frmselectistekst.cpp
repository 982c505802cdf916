#include "Frmselectistekst.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoshortcuts.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cTekstProvider = "DSPSelectISTekst";

} // namespace

TSelectISTekstForm::TSelectISTekstForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Vaste tekst selecteren"));
    FGrid = Named<TQumoDBgrid>(QStringLiteral("DBGTeksten"), this);
    FSelection = new TGridSelection(FGrid);
    FScheiding = Named<QLineEdit>(QStringLiteral("EDScheidingstekens"), QStringLiteral(" "), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("S&cheidingstekens"), FScheiding);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FSelecteer = Basescreens::AddButton(this, buttons, QStringLiteral("&Selecteer"),
                                        QStringLiteral("BSelecteer"), true);
    FAnnuleren =
        Basescreens::AddButton(this, buttons, QStringLiteral("&Annuleren"), QStringLiteral("BAnnuleren"));
    layout->addLayout(buttons);
    connect(FSelecteer, &QPushButton::clicked, this, Guarded([this] {
                FResultaat = BuildText();
                SetModalResult(mrOk);
            }));
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(560, 420);
    Basescreens::CenterOnScreen(*this);
}

TSelectISTekstForm::~TSelectISTekstForm() = default;

void TSelectISTekstForm::InitDataModule()
{
    FTeksten =
        std::make_unique<TQumoCachedClientDataSet>(QString::fromLatin1(cTekstProvider), GetConnection());
    FTeksten->SetReadOnly(true);
    FTeksten->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"TC_CODE", "Code"}, {"TC_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(QStringLiteral("TC_CODE"))->SetVisible(true);
        dataSet.FieldByName(QStringLiteral("TC_OMSCHRIJVING"))->SetVisible(true);
    };
    TDataSource* source = CreateDataSource(FTeksten.get());
    SetMainDataSource(source);
    FGrid->SetDataSource(source);
}

void TSelectISTekstForm::OpenTeksten(int isID, const QString& type)
{
    FTeksten->Close();
    FTeksten->ParamByName(QStringLiteral("IS_ID"))->SetValue(isID);
    FTeksten->ParamByName(QStringLiteral("Type"))->SetValue(type);
    FTeksten->Sort(QStringLiteral("TC_CODE"));
    FTeksten->Open();
}

QString TSelectISTekstForm::BuildText() const
{
    QString text;
    for (int row : FSelection->Rows()) {
        const QVariantList* values = FGrid->Model().RowValues(row);
        if (!values)
            continue;
        const TGridRow gridRow(FTeksten.get(), row, values);
        if (!text.isEmpty())
            text += FScheiding->text();
        text += gridRow.AsString(QStringLiteral("TC_OMSCHRIJVING"));
    }
    return text;
}

void TSelectISTekstForm::keyPressEvent(QKeyEvent* event)
{
    if (FTeksten && Qumoshortcuts::IsRefreshKey(*event)) {
        RunUserAction([this] { FTeksten->RefreshCache(); });
        event->accept();
        return;
    }
    TQumoDBForm::keyPressEvent(event);
}

QString SelectISTekst(int isID, const QString& type, TDMQumo* dataModule)
{
    auto* dialog = new TSelectISTekstForm(nullptr);
    std::unique_ptr<TSelectISTekstForm> owner(dialog);
    Basescreens::InitDataModule(*dialog, dataModule);
    dialog->OpenTeksten(isID, type);
    if (dialog->ShowModal() != mrOk)
        return QString();
    return dialog->Resultaat();
}
