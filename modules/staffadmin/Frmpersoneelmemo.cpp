/*
 * Builds the memo tab: a grid over the memos of one staff member with an editing panel below it,
 * both on the same data source. Opening the memo dataset sets its captions, hidden columns and
 * type rule, and a new memo gets its owner, type and date from the insert handler. Both handlers
 * read the code table of types, so InitDataModule opens that table before the memos.
 */
#include "Frmpersoneelmemo.h"

#include "Pstabs.h"
#include "Schermdelen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cMemoProvider = "DSPPersoneelMemo";

} // namespace

TPersoneelMemoForm::TPersoneelMemoForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Memos"));
    SetTabCaption(S("Memo"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    std::tie(FMemo, FSource) = Pstabs::TabRows(*this, S(cMemoProvider), S("CDSPersoneelMemo"), "PM_");
    FTypes = Pstabs::ParamList(*this, S("PSMM"));
    FMemo->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PM_TYPE", "Type"}, {"PM_TYPE_FKP", "Type"}, {"PM_OMSCHRIJVING", "Omschrijving"},
                                  {"PM_DATUM", "Datum"}, {"PM_MEMO", "Memo"}});
        dataSet.HideFields({"PM_ID", "PM_PERSONEEL_FK", "PM_TYPE_FKP", "PM_MEMO", "PM_VERANDERDDOOR", "PM_VERANDERDOP"});
        dataSet.FieldByName(S("PM_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The grid shows the code in PM_TYPE while the user picks a key, so each change of the key
        // looks the code up again.
        dataSet.FieldByName(S("PM_TYPE_FKP"))->OnChange = [this](TField& field) {
            FMemo->FieldByName(S("PM_TYPE"))->SetAsString(FTypes->CodeFromID(field.AsLargeInt()));
        };
    };
    FMemo->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("PM_PERSONEEL_FK"))->SetValue(FMemo->ParamByName(S("PS_ID"))->Value());
        // A default of -1 leaves the type empty, and a type or date that is already set stays as
        // it is.
        const qint64 type = FTypes->GetDefaultID();
        if (type != -1 && dataSet.FieldByName(S("PM_TYPE_FKP"))->IsNull())
            dataSet.FieldByName(S("PM_TYPE_FKP"))->SetAsLargeInt(type);
        if (dataSet.FieldByName(S("PM_DATUM"))->IsNull())
            dataSet.FieldByName(S("PM_DATUM"))->SetAsDate(QDate::currentDate());
    };

    auto* tools = CreateRecordToolBar(S("TBMemo"));
    auto* grid = Schermdelen::Grid(this, "GRMemo", FSource);
    auto* detail = new QWidget(this);
    Pstabs::TFieldRows rows(detail, FSource);
    rows.Param("PM_TYPE_FKP", "LUType", "PSMM");
    rows.Date("PM_DATUM", "EDDatum");
    rows.Edit("PM_OMSCHRIJVING", "EDOmschrijving");
    rows.Memo("PM_MEMO", "MEMemo");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(detail, 1);
    AddReportDef(S("Lijst van de memo's"), S("OPSMemo.arf"));
    AddReportDef(S("Huidige Memo"), S("FPSMemo.arf"));
    resize(760, 600);
}

void TPersoneelMemoForm::InitDataModule()
{
    FTypes->Open();
    // Without a staff member there is nothing to read, and a list that is already open is not read
    // again.
    if (!FMemo->Active() && !FMemo->ParamByName(S("PS_ID"))->IsNull())
        FMemo->Open();
}

bool TPersoneelMemoForm::ConfirmDelete(TDataSet&)
{
    return true;
}

void TPersoneelMemoForm::DoOnGetPrintParams(QStringList& params)
{
    // With no staff member the null value becomes 0, so the report then gets PS_ID=0.
    params << S("PS_ID=%1").arg(FMemo->ParamByName(S("PS_ID"))->Value().toInt());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}
