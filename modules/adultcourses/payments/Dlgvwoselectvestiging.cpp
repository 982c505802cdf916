/*
 * Shows a dataset of the caller in a read-only grid and reports the key of its current row. The
 * base class does the work; the two dialogs at the end supply a caption, a key field and the
 * columns. SetLijst has to come before Select, which moves the dataset's own cursor, and Selected
 * reads the key back from that same cursor.
 */
#include "Dlgvwoselectvestiging.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QVBoxLayout>

TVWOSelectLijstDialog::TVWOSelectLijstDialog(QWidget* parent, const QString& caption, const QString& keyField,
                                             std::initializer_list<std::pair<const char*, const char*>> columns)
    : TQumoDlg(parent), FKeyField(keyField)
{
    setWindowTitle(caption);
    for (const auto& [field, title] : columns)
        FColumns.append({S(field), S(title)});
    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRLijst"), this);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = [this] {
        // A double click on an empty or closed list is ignored, as there is no row to choose.
        if (FLijst && FLijst->Active() && !FLijst->IsEmpty())
            accept();
    };
    layout->addWidget(FGrid, 1);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(640, 360);
}

void TVWOSelectLijstDialog::SetLijst(TDataSet* dataSet)
{
    FLijst = dataSet;
    // The data source is created once and pointed at the new dataset on later calls.
    if (!FSource)
        FSource = FData.CreateDataSource(dataSet);
    else
        FSource->SetDataSet(dataSet);
    if (dataSet && !dataSet->Active())
        dataSet->Open();
    if (dataSet) {
        // Hides the dataset's fields first, then shows and labels those in FColumns; a column the
        // dataset lacks is skipped. The changes are made on the caller's own fields, so they
        // outlast the dialog.
        for (int i = 0; i < dataSet->FieldCount(); ++i)
            dataSet->Fields(i)->SetVisible(false);
        for (const auto& [field, title] : FColumns)
            if (TField* f = dataSet->FindField(field)) {
                f->SetVisible(true);
                f->SetDisplayLabel(title);
            }
    }
    FGrid->SetDataSource(FSource);
    QStringList volgorde;
    for (const auto& [field, title] : FColumns)
        volgorde << field;
    FGrid->SetColumnOrder(volgorde);
}

void TVWOSelectLijstDialog::Select(int id)
{
    // Before SetLijst, or with a closed dataset, this does nothing.
    if (FLijst && FLijst->Active())
        FLijst->Locate(FKeyField, id);
}

int TVWOSelectLijstDialog::Selected() const
{
    if (!FLijst || !FLijst->Active() || FLijst->IsEmpty())
        return -1;
    return FLijst->FieldByName(FKeyField)->AsInteger();
}

// The key VP_ID is not among the columns, so SetLijst hides it while Select and Selected still use
// it.
TVWOSelectVestigingDialog::TVWOSelectVestigingDialog(QWidget* parent)
    : TVWOSelectLijstDialog(parent, S("Selecteer een vestiging"), S("VP_ID"),
                            {{"VP_CODE", "Code"},
                             {"VP_NAAM", "Naam"},
                             {"IS_CODE", "Code Instelling"},
                             {"IS_NAAMGEBRUIKER", "Naam instelling"}})
{
    setObjectName(S("VWOSelectVestigingDialog"));
}

TVWOSelectBetaalterminalDialog::TVWOSelectBetaalterminalDialog(QWidget* parent)
    : TVWOSelectLijstDialog(parent, S("Selecteer een bancontact terminal"), S("PT_ID"),
                            {{"PT_CODE", "Code"},
                             {"PT_DESCRIPTION", "Omschrijving"},
                             {"PT_IDENTIFIER", "Identificatie"},
                             {"P_CODE", "type"},
                             {"P_OMSCHRIJVING", "Omschrijving type"},
                             {"PT_PRINTTICKET", "Ticket?"}})
{
    setObjectName(S("VWOSelectBetaalterminalDialog"));
}
