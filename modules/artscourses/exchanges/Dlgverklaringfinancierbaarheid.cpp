/*
 * Shows the rows of code table "FIND" in a read-only grid, loaded while the form is constructed,
 * and passes the window's geometry to its owner through OnGaatWeg on closing.
 */
#include "Dlgverklaringfinancierbaarheid.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TVerklaringFinancierbaarheidForm::TVerklaringFinancierbaarheidForm(QWidget* owner)
    : TQumoDlg(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(S("VerklaringFinancierbaarheidForm"));
    setWindowTitle(S("Verklaring codes financierbaarheid"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    FCodes = FData.CreateClientDataSet(S("ParmDropDown"), S("CDSCodes"));
    FCodes->SetReadOnly(true);
    FCodes->ParamByName(S("P_TYPE"))->SetAsString(S("FIND"));
    // Must be set before the Open at the end of the constructor, which triggers it. All fields are
    // hidden first, so a field the provider delivers beyond the code and its description stays out
    // of the grid.
    FCodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(S("P_CODE"));
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("P_CODE"))->SetVisible(true);
        dataSet.FieldByName(S("P_OMSCHRIJVING"))->SetVisible(true);
    };
    FGrid = Named<TQumoDBgrid>(S("GRCodes"), this);
    FGrid->SetDataSource(FData.CreateDataSource(FCodes));
    FGrid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid);
    resize(420, 260);
    SetPlacement(TDialogPlacement::Owner);
    FCodes->Open();
}

void TVerklaringFinancierbaarheidForm::closeEvent(QCloseEvent* event)
{
    // Reported before the base class handles the close, while the window still has its geometry.
    if (OnGaatWeg)
        OnGaatWeg(geometry());
    TQumoDlg::closeEvent(event);
}
