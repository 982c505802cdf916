#include "Frmlookupmodule.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cModuleProvider = "DSPSelectModule";
constexpr auto cOpleidingenFilter = "Opleidingen";
constexpr int cTypeOpleiding = 2;

} // namespace

TLookupModuleForm::TLookupModuleForm(QWidget* parent)
    : TCustomLookupForm(parent)
    , FModuleFilter(S("MOInOpleiding = '+'"))
{
    SetCaption(S("Selecteer een module..."));
    FOpleidingen = FData.CreateClientDataSet(S(cModuleProvider));
    FOpleidingen->SetName(S("Modules en opleidingen"));
    FOpleidingen->SetReadOnly(true);
    FOpleidingen->Sort(S("MO_OMSCHRIJVING"));

    auto* top = Named<QWidget>(S("PTop"), this);
    FTitle = Named<QLabel>(S("Ltitle"), S("Modules in de opleiding"), top);
    FTitle->setAlignment(Qt::AlignCenter);
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addWidget(FTitle);
    FGrid = Named<TQumoDBgrid>(S("Gdata"), this);
    SetRefreshGrid(FGrid);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = [this] { SetModalResult(mrOk); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FOk = Basescreens::AddButton(this, buttons, S("&Ok"), S("BOk"), true);
    FCancel = Basescreens::AddButton(this, buttons, S("&Annuleren"), S("BCancel"));
    layout->addLayout(buttons);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, Guarded([this] { BCancelClick(); }));
    resize(520, 420);
}

TLookupModuleForm::~TLookupModuleForm() = default;

QString TLookupModuleForm::GetEditFilter()
{
    return EditFilter.Text();
}

void TLookupModuleForm::SetEditFilter(const QString& filter)
{
    EditFilter.SetText(filter);
}

void TLookupModuleForm::RestoreGridColumns(const QStringList& columns)
{
    RestoreGridColumnsOf(*FGrid, columns);
}

void TLookupModuleForm::SaveGridColumns(QStringList& columns)
{
    SaveGridColumnsOf(*FGrid, columns);
}

QString TLookupModuleForm::SearchField()
{
    return QString();
}

void TLookupModuleForm::Init(TDataSource* source, const QString& displayField, const QString& keyField,
                             const QString& addNewFormName)
{
    if (keyField.compare(S("MO_ID"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseClientError(S("Verkeerde waarde voor keyfield (%s), alleen MO_ID is toegestaan"), {keyField});
    if (displayField.compare(S("MO_CODE"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseClientError(S("Verkeerde waarde voor displayfield (%s), alleen MO_CODE is toegestaan"),
                                    {displayField});
    auto* modules = source ? dynamic_cast<TQumoClientDataSet*>(source->DataSet()) : nullptr;
    if (!modules)
        Qumoutils::RaiseClientError(S("Kan geen connectie met server instellen !"));
    TCustomLookupForm::Init(source, displayField, keyField, addNewFormName);
    FDisplayField = displayField;
    // The fields come with the rows.
    modules->Open();
    FKeyField = modules->FieldByName(S("MO_ID"));
    FOpleiding = modules->FieldByName(S("MO_OPLEIDING_FK"));
    modules->MaybeApplyFilter(FModuleFilter);
    if (FirstInit) {
        FirstInit = false;
        FGrid->SetDataSource(source);
        FOpleidingen->SetConnection(modules->GetConnection());
    }

    FTitle->setText(S("Modules"));
    if (!FOpleiding->IsNull()) {
        FOpleidingen->Close();
        FOpleidingen->AddNamedFilter(S(cOpleidingenFilter),
                                     QStringLiteral("(MO_TYPE = %1) AND (MO_ID = %2)")
                                         .arg(cTypeOpleiding)
                                         .arg(FOpleiding->AsLargeInt()),
                                     false, 0, true);
        FOpleidingen->Open();
        if (!FOpleidingen->IsEmpty())
            FTitle->setText(S("Modules in de opleiding ")
                            + FOpleidingen->FieldByName(S("MO_OMSCHRIJVING"))->AsString());
    }
}

void TLookupModuleForm::BCancelClick()
{
    if (TDataSet* modules = Source() ? Source()->DataSet() : nullptr)
        modules->SetFiltered(false);
    SetModalResult(mrCancel);
}
