/*
 * Shows the roles in a read-only grid with a panel below it that edits the current one, both on
 * the same client dataset. The constructor builds the dataset, its data source and the controls;
 * InitDataModule then opens the dataset and sets what needs existing fields: labels, hidden
 * columns and the check on the code. Whether a role is official governs its code in two places:
 * UpdateCodeReadOnly locks the edit box for the current record, and the field's own validation
 * refuses a changed value however it arrives. GetReportFileName settles which layout the overview
 * report prints with.
 */
#include "Frmvworollen.h"

#include "Screenrights.h"
#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cRollenProvider = "DSPVWORollen";
constexpr auto cRights = "TVWORollenForm";
constexpr auto cOfficieel = "O";

// A closed or empty dataset counts as not official. The test comes before the field is read, as
// the scroll and edit handlers may run without a current record.
bool Officieel(TDataSet& dataSet)
{
    return dataSet.Active() && !dataSet.IsEmpty()
           && dataSet.FieldByName(S("VLR_TYPERECORD"))->AsString() == S(cOfficieel);
}

} // namespace

TVWORollenForm::TVWORollenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: VWO Rollen"));
    SetTabCaption(S("VWO Rollen"));
    SetGroup(S("Officiele tabellen"));
    SetRightsKey(S(cRights));
    AddReportDef(S("Overzicht rollen"), S("oVWORollen.arf"), true);

    CDSRollen = CreateClientDataSet(S(cRollenProvider), S("CDSRollen"));
    CDSRollen->SetIDField(S("VLR_ID"));
    CDSRollen->SetChangedByField(S("VLR_VERANDERDDOOR"));
    CDSRollen->SetChangedOnField(S("VLR_VERANDERDOP"));
    CDSRollen->SetIndexFieldNames(S("VLR_CODE"));
    // The lock depends on the current record, so it is set again on a move to another row and once
    // more when editing starts.
    CDSRollen->AfterScroll = [this](TDataSet&) { UpdateCodeReadOnly(); };
    CDSRollen->AfterEdit = [this](TDataSet&) { UpdateCodeReadOnly(); };
    FDSRollen = CreateDataSource(CDSRollen);
    SetMainDataSource(FDSRollen);
    // The roles are the sixteen bits of the masks: none comes or goes.
    Screenrights::NoInsertOrDelete(*this);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    FGrid = Named<TQumoDBgrid>(S("GRRollen"), this);
    FGrid->SetDataSource(FDSRollen);
    FGrid->SetReadOnly(true);

    auto* panel = Named<QWidget>(S("PNRol"), this);
    auto* form = new QFormLayout(panel);
    FCode = Named<TQumoDBEdit>(S("EDCode"), panel);
    FCode->Bind(FDSRollen, S("VLR_CODE"));
    auto* codeLabel = new TQumoFieldLabel(panel);
    codeLabel->Bind(FDSRollen, S("VLR_CODE"));
    form->addRow(codeLabel, FCode);
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), panel);
    omschrijving->Bind(FDSRollen, S("VLR_OMSCHRIJVING"));
    auto* omschrijvingLabel = new TQumoFieldLabel(panel);
    omschrijvingLabel->Bind(FDSRollen, S("VLR_OMSCHRIJVING"));
    form->addRow(omschrijvingLabel, omschrijving);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(panel);
    resize(700, 500);
}

void TVWORollenForm::InitDataModule()
{
    CDSRollen->Open();
    CDSRollen->SetDisplayLabels({{"VLR_ID", "Id"},
                                 {"VLR_CODE", "Code"},
                                 {"VLR_OMSCHRIJVING", "Omschrijving"},
                                 {"VLR_TYPERECORD", "Type record"},
                                 {"VLR_USERNIVEAU", "MachtigingsNiveau"},
                                 {"VLR_READONLY", "InzageNiveau"}});
    CDSRollen->HideFields({"VLR_ID", "VLR_TYPERECORD", "VLR_FLAGS", "VLR_VERANDERDDOOR", "VLR_VERANDERDOP"});
    // Stays false when the session's data module is of another type, so the two level columns are
    // hidden then too.
    bool niveau = false;
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        niveau = dm->GetDBParams().LVSUseNiveau();
    // Visible or not, both levels are read-only on this screen.
    for (const char* veld : {"VLR_USERNIVEAU", "VLR_READONLY"}) {
        TField* field = CDSRollen->FieldByName(S(veld));
        field->SetVisible(niveau);
        field->SetReadOnly(true);
    }
    // An official role keeps its code, however it is written.
    CDSRollen->FieldByName(S("VLR_CODE"))->OnValidate = [](TField& field) {
        TDataSet* dataSet = field.DataSet();
        if (dataSet && Officieel(*dataSet) && field.AsString() != field.OldValue().toString())
            Qumoutils::RaiseClientError(S("De code van een officieel record mag niet gewijzigd worden"));
    };
    UpdateCodeReadOnly();
}

// The dataset's handlers are hooked up in the constructor before the edit box exists, hence the
// test on FCode.
void TVWORollenForm::UpdateCodeReadOnly()
{
    if (FCode)
        FCode->Link().SetReadOnly(Officieel(*CDSRollen));
}

// The report folder's layout, else the one shipped with the module.
QString TVWORollenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Comes before the manager is asked for. If there still is none, the name found by the base
    // class goes back unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/followup/reports")) : fileName;
}
