/*
 * Shows the memo rows of one service contract in a grid, with an editor panel for the current row
 * below it. The protected constructor builds the screen for a record kind and its code table, so a
 * derived screen gets the same layout with other rows. The contract reaches the query as the
 * parameter DV_ID, and the record kind is added before each opening. InitDataModule sets FVendal
 * first and then opens the data, because the dataset's handlers and NewRecord depend on that flag.
 */
#include "Frmdienstverbandmemo.h"

#include "Pstabs.h"
#include "Schermdelen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cMemoProvider = "DSPDienstverbandMemo";

} // namespace

TDienstverbandMemoForm::TDienstverbandMemoForm(QWidget* parent) : TDienstverbandMemoForm(parent, 0, "DVMM")
{
    SetCaption(S("PS Dienstverband Memo"));
    SetTabCaption(S("Dienstverband Memo"));
}

TDienstverbandMemoForm::TDienstverbandMemoForm(QWidget* parent, int typeRecord, const char* typeList)
    : TQumoDBForm(parent)
    , FTypeRecord(typeRecord)
{
    SetGroup(S("Dienstverband"));
    SetDefaultBrowserForm(S("TDienstVerbandForm"));
    std::tie(FMemo, FSource) =
        Pstabs::TabRows(*this, S(cMemoProvider), S("CDSDienstverbandMemo"), "DVM_", "DV_ID");
    FTypes = Pstabs::ParamList(*this, S(typeList));
    // Memos and extra tasks share one provider, so the record kind is given again at every
    // opening; NewRecord writes the same kind into a new row.
    FMemo->BeforeOpen = [this](TDataSet&) { FMemo->ParamByName(S("DVM_TYPERECORD"))->SetValue(FTypeRecord); };
    FMemo->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DVM_TYPE", "Type"},
                                  {"DVM_TYPE_FKP", "Type"},
                                  {"DVM_DATUM", FTypeRecord == 0 ? "Datum" : "Van"},
                                  {"DVM_EINDDATUM", "Tot"},
                                  {"DVM_OMSCHRIJVING", "Omschrijving"},
                                  {"DVM_MEMO", "Memo"}});
        dataSet.HideFields({"DVM_ID", "DVM_DIENSTVERBAND_FK", "DVM_TYPERECORD", "DVM_TYPE_FKP", "DVM_MEMO",
                            "DVM_VERANDERDDOOR", "DVM_VERANDERDOP"});
        if (FTypeRecord == 0)
            dataSet.FieldByName(S("DVM_EINDDATUM"))->SetVisible(false);
        for (const char* name : {"DVM_DATUM", "DVM_EINDDATUM"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The row holds its type twice, as an id and as a code. Choosing another id rewrites the
        // code from the code table, so the two stay in step.
        dataSet.FieldByName(S("DVM_TYPE_FKP"))->OnChange = [this](TField& field) {
            FMemo->FieldByName(S("DVM_TYPE"))->SetAsString(FTypes->CodeFromID(field.AsLargeInt()));
        };
        // The medical examinations show the type's description.
        if (FVendal)
            dataSet.FieldByName(S("DVM_OMSCHRIJVING"))->OnGetText = [this](TField& field, QString& text, bool display) {
                // Only the displayed text is replaced by the type's description; when the text is
                // asked for editing, the stored value is given.
                text = display ? FTypes->DescriptionFromID(FMemo->FieldByName(S("DVM_TYPE_FKP"))->AsLargeInt())
                               : field.AsString();
            };
    };
    // NewRecord is virtual and runs only once a row is inserted, so a derived screen's own version
    // is reached although the handler is set in this constructor.
    FMemo->AfterInsert = [this](TDataSet& dataSet) { NewRecord(dataSet); };

    auto* tools = CreateRecordToolBar(S("TBMemo"));
    auto* grid = Schermdelen::Grid(this, "GRMemo", FSource);
    auto* detail = Named<QWidget>(S("PNRecord"), this);
    Pstabs::TFieldRows rows(detail, FSource);
    rows.Param("DVM_TYPE_FKP", "LUType", typeList);
    rows.Edit("DVM_OMSCHRIJVING", "EDOmschrijving");
    rows.Memo("DVM_MEMO", "MEMemo");
    rows.Date("DVM_DATUM", "EDDatum");
    if (typeRecord == 1)
        rows.Date("DVM_EINDDATUM", "EDEinddatum");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(detail, 1);
    AddReportDef(S("Lijst dienstverband memo' s"), S("ODVMemo.arf"), true);
    AddReportDef(S("Fiche dienstverband memo"), S("FDVMEMO.arf"));
    resize(760, 600);
}

void TDienstverbandMemoForm::InitDataModule()
{
    // Must be known before the memos open below, as AfterOpen looks at it when it sets up the
    // description field.
    FVendal = FTypeRecord == 0 && Pstabs::IsVendal(*this);
    if (FVendal) {
        // Only the type and the date of a medical examination.
        for (const char* name : {"EDOmschrijving", "MEMemo", "EDDatum"})
            if (auto* editor = findChild<QWidget*>(S(name))) {
                editor->setVisible(false);
                // The form layout keeps the caption as a separate widget, which would stay on the
                // screen if only its editor were hidden.
                if (auto* rows = findChild<QWidget*>(S("PNRecord")))
                    if (auto* form = qobject_cast<QFormLayout*>(rows->layout()))
                        if (QWidget* label = form->labelForField(editor))
                            label->setVisible(false);
            }
    }
    // The code table opens before the memos, whose handlers look up codes and descriptions in it.
    // Without a contract, DV_ID is null and the memos stay closed.
    FTypes->Open();
    if (!FMemo->Active() && !FMemo->ParamByName(S("DV_ID"))->IsNull())
        FMemo->Open();
}

void TDienstverbandMemoForm::NewRecord(TDataSet& dataSet)
{
    // The contract is taken from the parameter the list was opened with, so a new row belongs to
    // the contract whose memos are shown.
    dataSet.FieldByName(S("DVM_DIENSTVERBAND_FK"))->SetValue(FMemo->ParamByName(S("DV_ID"))->Value());
    dataSet.FieldByName(S("DVM_DATUM"))->SetAsDate(QDate::currentDate());
    dataSet.FieldByName(S("DVM_TYPERECORD"))->SetAsInteger(FTypeRecord);
    if (FVendal)
        dataSet.FieldByName(S("DVM_OMSCHRIJVING"))->SetAsString(S(" "));
}

void TDienstverbandMemoForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a current row no ids are added, and the base class still adds its own parameters.
    if (FMemo->Active() && !FMemo->IsEmpty()) {
        params << S("DVM_ID=%1").arg(FMemo->FieldByName(S("DVM_ID"))->AsInteger());
        params << S("DV_ID=%1").arg(FMemo->FieldByName(S("DVM_DIENSTVERBAND_FK"))->AsInteger());
    }
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}
