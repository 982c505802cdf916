/*
 * Lets the user choose a record by moving the caller's dataset: the grid is read-only and the
 * choice is simply the current row when the dialog is accepted. The constructor ties the grid to a
 * data source without a dataset, SetD attaches one, and showEvent prepares its columns.
 */
#include "Dlgwebrapselectafdrukmodel.h"

#include "rtl/Literal.h"

#include "db/Db.h"
#include "widgets/Dbgrid.h"

#include <QPushButton>
#include <QVBoxLayout>

TWebRapSelectAfdrukmodelDlg::TWebRapSelectAfdrukmodelDlg(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Selecteer een afdrukmodel"));
    setObjectName(S("WebRapSelectAfdrukmodelDlg"));
    FSource = FData.CreateDataSource(nullptr);
    GModellen = new TQumoDBgrid(this);
    GModellen->setObjectName(S("GModellen"));
    GModellen->SetReadOnly(true);
    GModellen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GModellen->SetDataSource(FSource);
    GModellen->OnDblClick = [this] { accept(); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GModellen, 1);
    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    BAnnuleren = AddCancelButton();
    layout->addWidget(ButtonRow());
    resize(520, 360);
    SetPlacement(TDialogPlacement::Screen);
}

TWebRapSelectAfdrukmodelDlg::~TWebRapSelectAfdrukmodelDlg() = default;

void TWebRapSelectAfdrukmodelDlg::SetD(TDataSet* d)
{
    FD = d;
    FSource->SetDataSet(d);
}

void TWebRapSelectAfdrukmodelDlg::showEvent(QShowEvent* event)
{
    // The column set-up needs an open dataset, so open it before showing the dialog. It changes
    // the dataset's own fields: ones the caller had hidden become visible again, until
    // HideKeyColumns runs.
    if (FD && FD->Active()) {
        for (int i = 0; i < FD->FieldCount(); ++i)
            FD->Fields(i)->SetVisible(true);
        if (TField* code = FD->FindField(S("RA_CODE")))
            code->SetDisplayLabel(S("Code"));
        if (TField* naam = FD->FindField(S("RA_OMSCHRIJVING")))
            naam->SetDisplayLabel(S("Afdrukmodel"));
        GModellen->SetColumnOrder({S("RA_CODE"), S("RA_OMSCHRIJVING")});
        GModellen->HideKeyColumns();
    }
    GModellen->Model().Invalidate();
    TQumoDlg::showEvent(event);
}
