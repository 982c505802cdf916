/*
 * Lets the user pick one training variant from a list and returns its id. fillOpleidingen copies
 * the caller's list into an in-memory dataset shown by a read-only grid, and CIOID reads the id
 * from the row under the cursor. KiesOpleiding runs these steps in order and turns a cancelled
 * dialog into -1.
 */
#include "Dlgvwoselectopleiding.h"

#include "Fravwocursussen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QVBoxLayout>

namespace {

constexpr int cOpleidingSize = 80;
constexpr int cOpleidingWidth = 350;

} // namespace

TVWOSelectOpleidingForm::TVWOSelectOpleidingForm(QWidget* parent)
    : TQumoDlg(parent)
{
    FOpleidingen = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    setObjectName(S("VWOSelectOpleidingForm"));
    setWindowTitle(S("Selecteer opleiding"));
    FOpleidingen->SetName(S("CDSOpleidingen"));
    FOpleidingen->FieldDefs().Add(S("Opleiding"), TFieldType::ftString, cOpleidingSize);
    FOpleidingen->FieldDefs().Add(S("Id"), TFieldType::ftInteger);
    FSource = FData.CreateDataSource(FOpleidingen);

    auto* layout = new QVBoxLayout(this);
    GROpleidingen = new TQumoDBgrid(this);
    GROpleidingen->setObjectName(S("GROpleidingen"));
    GROpleidingen->SetReadOnly(true);
    layout->addWidget(GROpleidingen, 1);
    AddOkButton(S("&Ok"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVWOSelectOpleidingForm::fillOpleidingen()
{
    GROpleidingen->SetDataSource(nullptr);
    // Closing and creating the dataset anew drops the rows of an earlier call, so filling again
    // replaces them.
    FOpleidingen->Close();
    FOpleidingen->CreateDataSet();
    // Only the user may not change them.
    FOpleidingen->FieldByName(S("Opleiding"))->SetReadOnly(false);
    FOpleidingen->FieldByName(S("Id"))->SetReadOnly(false);
    if (SLSelectOpleiding != nullptr)
        for (int i = 0; i < SLSelectOpleiding->Count(); ++i) {
            // An entry without an object still gets a row, with an empty name, so that its id can
            // be chosen.
            const TOplObject* opleiding = SLSelectOpleiding->Opl(i);
            FOpleidingen->Append();
            FOpleidingen->FieldByName(S("Id"))->SetAsInteger(SLSelectOpleiding->GetID(i));
            FOpleidingen->FieldByName(S("Opleiding"))->SetAsString(opleiding ? opleiding->VOO_OMSCHRIJVING() : QString());
            FOpleidingen->Post();
        }
    // Back to the first row, so OK without any selection returns the first entry of the list.
    FOpleidingen->First();
    // Hidden from the grid only; CIOID still reads the field.
    FOpleidingen->FieldByName(S("Id"))->SetVisible(false);
    FOpleidingen->FieldByName(S("Opleiding"))->SetReadOnly(true);
    FOpleidingen->FieldByName(S("Id"))->SetReadOnly(true);
    FOpleidingen->FieldByName(S("Opleiding"))->SetDisplayPixels(cOpleidingWidth);
    GROpleidingen->SetDataSource(FSource);
}

int TVWOSelectOpleidingForm::CIOID() const
{
    // The Active test covers a call before fillOpleidingen, when there is no open dataset to read.
    if (!FOpleidingen->Active() || FOpleidingen->IsEmpty())
        return -1;
    return FOpleidingen->FieldByName(S("Id"))->AsInteger();
}

int KiesOpleiding(const TOplObjectList& opleidingen, QWidget* parent)
{
    TVWOSelectOpleidingForm dialog(parent);
    // Only the address is stored, so the list must outlive the dialog; here both last until the
    // function returns.
    dialog.SLSelectOpleiding = &opleidingen;
    dialog.fillOpleidingen();
    // OK on an empty list also gives -1, so a caller cannot tell it from a cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.CIOID() : -1;
}
