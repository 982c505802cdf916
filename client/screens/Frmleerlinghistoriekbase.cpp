/*
 * Shows the dated history rows of one pupil in a grid, with bound editors below it on the same
 * data source. The constructor prepares the data set, its callbacks and the controls but leaves
 * the list closed. It opens from DoSetMasterBrowser, once a source with LL_ID is found in the
 * master chain, and the order there is fixed: master link, type parameter, opening.
 */
#include "Frmleerlinghistoriekbase.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cHistoriekProvider = "DSPLeerlingHistoriek";
constexpr auto cHistoriekRights = "TLeerlingHistoriekBaseForm";
constexpr auto cHistoriekTypes = "LLHIS";

} // namespace

TLeerlingHistoriekBaseForm::TLeerlingHistoriekBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetRightsKey(S(cHistoriekRights));
    FHistoriek = CreateClientDataSet(S(cHistoriekProvider), S("CDSLeerlingHistoriek"));
    FHistoriek->SetIDField(S("LHI_ID"));
    FHistoriek->SetChangedByField(S("LHI_VERANDERDDOOR"));
    FHistoriek->SetChangedOnField(S("LHI_VERANDERDOP"));
    FHistoriek->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // The labels, hidden fields, date format and sort order are put on the fields after an
    // opening, so they are there again when DoSetMasterBrowser closes and reopens the list for
    // another master.
    FHistoriek->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LHI_TYPE_FKP", "ID Type"},
                                  {"LHI_VAN", "Van"},
                                  {"LHI_TOT", "Tot"},
                                  {"LHI_FLAGS", "Vlaggen"},
                                  {"LHI_CODE", "Code"},
                                  {"LHI_OMSCHRIJVING", "Omschrijving"}});
        // The type is hidden as a grid column but can still be edited, through the combo box bound
        // to the same field below.
        dataSet.HideFields({"LHI_ID", "LHI_LEERLING_FK", "LHI_TYPE_FKP", "LHI_FLAGS", "LHI_VERANDERDDOOR",
                            "LHI_VERANDERDOP"});
        for (const char* date : {"LHI_VAN", "LHI_TOT"})
            dataSet.FieldByName(S(date))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.SetIndexFieldNames(S("LHI_VAN"));
    };
    FSource = CreateDataSource(FHistoriek);
    SetMainDataSource(FSource);

    FTools = Named<QToolBar>(S("TBHistoriek"), this);
    FTools->addActions(RecordActions());
    FGrid = Named<TQumoDBgrid>(S("DBGHistoriek"), this);
    FGrid->SetDataSource(FSource);
    FVan = Named<TQumoDBDateEdit>(S("DEVan"), this);
    FVan->Bind(FSource, S("LHI_VAN"));
    FTot = Named<TQumoDBDateEdit>(S("DETot"), this);
    FTot->Bind(FSource, S("LHI_TOT"));
    FType = Named<TQumoParamLookupCombo>(S("CBType"), this);
    FType->Bind(FSource, S("LHI_TYPE_FKP"));
    FType->SetParamType(S(cHistoriekTypes));

    FEdits = new QGridLayout();
    const auto row = [this](int line, const char* caption, QWidget* editor) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(editor);
        FEdits->addWidget(label, line, 0);
        FEdits->addWidget(editor, line, 1);
    };
    // Rows 0 to 2 of the grid are taken here, so a derived screen that adds editors through
    // EditLayout starts at row 3.
    row(0, "Van", FVan);
    row(1, "Tot", FTot);
    row(2, "Type", FType);
    FEdits->setColumnStretch(1, 1);

    FLayout = new QVBoxLayout(this);
    FLayout->addWidget(FTools);
    FLayout->addWidget(FGrid, 1);
    FLayout->addLayout(FEdits);
    resize(560, 420);
}

TLeerlingHistoriekBaseForm::~TLeerlingHistoriekBaseForm() = default;

void TLeerlingHistoriekBaseForm::InitDataModule()
{
    // The code table takes the connection as it is created, which is why it is made here and not
    // in the constructor.
    FTypes = std::make_unique<TQumoParamClientDataset>(S(cHistoriekTypes), GetConnection());
    FTypes->SetName(S("CDSLLHIS"));
    FTypes->SetIDField(S("P_ID"));
    FTypes->SetReadOnly(true);
}

void TLeerlingHistoriekBaseForm::SetLlHistParamFilter()
{
    // Runs while the list is closed, so an override gives the parameter its value and leaves the
    // opening to DoSetMasterBrowser.
    FHistoriek->ParamByName(S("LHI_TYPE_FKP"))->SetValue(-1);
}

void TLeerlingHistoriekBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* leerling = FindDataSourceWithField(master, S("LL_ID"));
    if (!leerling)
        Qumoutils::RaiseClientError(S("Interne fout: kon datasource met veld LL_ID niet vinden"));
    FHistoriek->Close();
    FHistoriek->SetMasterdataSource(leerling, S("LL_ID"));
    SetLlHistParamFilter();
    FHistoriek->Open();
}

void TLeerlingHistoriekBaseForm::NewRecord(TDataSet& dataSet)
{
    // The pupil is read from the list's own parameter, so a new row belongs to the pupil whose
    // rows were fetched.
    dataSet.FieldByName(S("LHI_LEERLING_FK"))->SetValue(FHistoriek->ParamByName(S("LL_ID"))->Value());
    dataSet.FieldByName(S("LHI_FLAGS"))->SetAsInteger(0);
}
