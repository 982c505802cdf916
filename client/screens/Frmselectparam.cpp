/*
 * Lets the user pick one row of a code table in a modal dialog and hands back its id or one of its
 * fields. Both SelectParameter forms build the dialog through NewParamDialog, put the cursor on
 * the caller's current value, show it, and read the answer from the row the cursor is on when OK
 * closes it. The dataset exists only after InitDataModule, so that has to run before OpenCodes.
 * The dialog owns the dataset, so the answer is read while the dialog is still alive.
 */
#include "Frmselectparam.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The spelling p_Code differs in case from the P_CODE used when the columns are set up; both must
// reach the same column. A value outside the enum gives an empty name.
QString ParamFieldName(TParamField field)
{
    switch (field) {
    case pfID:
        return QStringLiteral("p_ID");
    case pfCode:
        return QStringLiteral("p_Code");
    case pfOmschrijving:
        return QStringLiteral("p_Omschrijving");
    case pfExtra:
        return QStringLiteral("p_Extra");
    }
    return QString();
}

TSelectParameterForm::TSelectParameterForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Selecteer de juiste waarde"));
    FGrid = Named<TQumoDBgrid>(QStringLiteral("DBGParam"), this);
    FGrid->OnDblClick = [this] { SetModalResult(mrOk); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FOk = Basescreens::AddButton(this, buttons, QStringLiteral("OK"), QStringLiteral("BOk"), true);
    FCancel = Basescreens::AddButton(this, buttons, QStringLiteral("Annuleren"), QStringLiteral("BCancel"));
    layout->addLayout(buttons);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(520, 420);
}

// Defined here, where the dataset's type is complete, because the unique_ptr member needs that to
// delete it.
TSelectParameterForm::~TSelectParameterForm() = default;

void TSelectParameterForm::InitDataModule()
{
    FParam = std::make_unique<TQumoParamClientDataset>(QString(), GetConnection());
    FParam->SetIDField(QStringLiteral("P_ID"));
    FParam->SetReadOnly(true);
    // Runs at Open and reads FShowExtra then. Every column is hidden first, so a field the
    // provider adds later stays out of the grid until it is named here.
    FParam->AfterOpen = [this](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels(
            {{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}, {"P_EXTRA", "Extra"}, {"P_ID", "ID"}});
        dataSet.FieldByName(QStringLiteral("P_CODE"))->SetVisible(true);
        dataSet.FieldByName(QStringLiteral("P_OMSCHRIJVING"))->SetVisible(true);
        dataSet.FieldByName(QStringLiteral("P_EXTRA"))->SetVisible(FShowExtra);
    };
    TDataSource* source = CreateDataSource(FParam.get());
    SetMainDataSource(source);
    FGrid->SetDataSource(source);
}

void TSelectParameterForm::OpenCodes(const QString& paramType, bool showExtra)
{
    // Must be set before Open, whose AfterOpen handler decides from it whether P_EXTRA is shown.
    FShowExtra = showExtra;
    FParam->SetParamType(paramType);
    FParam->Sort(QStringLiteral("P_Code"));
    FParam->Open();
}

namespace {

std::unique_ptr<TSelectParameterForm> NewParamDialog(TDMQumo* dataModule, const QString& paramType,
                                                     bool showExtra)
{
    auto dialog = std::make_unique<TSelectParameterForm>(nullptr);
    Basescreens::InitDataModule(*dialog, dataModule);
    dialog->OpenCodes(paramType, showExtra);
    return dialog;
}

} // namespace

qint64 SelectParameter(TDMQumo* dataModule, const QString& paramType, qint64 currentID, bool showExtra)
{
    auto dialog = NewParamDialog(dataModule, paramType, showExtra);
    TQumoParamClientDataset* cds = dialog->CDSParam();
    // With 0 or a negative id no search is made; with an id that is not in the list the cursor
    // goes to the first row.
    if (currentID > 0 && !cds->LocateID(currentID))
        cds->First();
    // OK on an empty list counts as a cancel, as there is no current row to read.
    if (dialog->ShowModal() != mrOk || cds->IsEmpty())
        return -1;
    return cds->FieldByName(QStringLiteral("P_ID"))->AsLargeInt();
}

QString SelectParameter(TDMQumo* dataModule, const QString& paramType, TParamField field,
                        const QString& value, bool showExtra)
{
    auto dialog = NewParamDialog(dataModule, paramType, showExtra);
    TQumoParamClientDataset* cds = dialog->CDSParam();
    const QString fieldName = ParamFieldName(field);
    if (!value.isEmpty() && !cds->Locate(fieldName, QVariant(value)))
        cds->First();
    if (dialog->ShowModal() != mrOk || cds->IsEmpty())
        return QString();
    // An empty answer is ambiguous: it stands for cancel, an empty list, or a chosen row whose
    // field is blank.
    return cds->FieldByName(fieldName)->AsString();
}
