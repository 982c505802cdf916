/*
 * Shows a private copy of the staff rows in a grid with tick boxes and turns the ticks into a list
 * of ids. Ticks gather in FGekozen while the dialog is open; OK copies them to FLeerkrachten, so
 * Leerkrachten gives the last confirmed choice and a cancel leaves it alone. SetPersoneel replaces
 * the rows and drops the ticks, but not the confirmed list.
 */
#include "Dlglesverdelingvervanging.h"

#include "Schermdelen.h"
#include "comn/Idlist.h"
#include "db/Appserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

TLesVerdelingVervangingDialog::TLesVerdelingVervangingDialog(QWidget* parent)
    : TQumoDlg(parent), FLeerkrachten(std::make_unique<TIDList>()), FGekozen(std::make_unique<TIDList>())
{
    setObjectName(S("LesVerdelingVervangingDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* uitleg =
        Named<QLabel>(S("Label1"), S("Selecteer de leerkracht(en) die de lessen gaan geven"), this);
    layout->addWidget(uitleg);
    FGrid = Named<TQumoDBgrid>(S("DBGPersoneel"), this);
    // Rows of the dialog's own, so the look-up's fields keep their captions.
    FPersoneel = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FGrid->SetDataSource(FData.CreateDataSource(FPersoneel));
    // The rows are chosen by ticking them; the cursor never walks.
    FGrid->SetCheckList(FGekozen.get(), S("PS_ID"));
    layout->addWidget(FGrid, 1);
    FCBTitularis = Named<QCheckBox>(S("CBTitularis"), S("Huidige leerkracht is titularis uren"), this);
    layout->addWidget(FCBTitularis);
    AddOkButton(S("&OK"), S("BOK"), [this] {
        // GetLeerKrachten appends, so without this a second OK would add to the ids of the first.
        FLeerkrachten->Clear();
        GetLeerKrachten(*FLeerkrachten);
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TLesVerdelingVervangingDialog::SetPersoneel(TDataSet* personeel)
{
    // Clearing and closing come before the test below, so a null or closed source leaves an empty
    // dialog and not the previous rows.
    FGekozen->Clear();
    FPersoneel->Close();
    if (!personeel || !personeel->Active())
        return;
    FPersoneel->LoadFromPacket(personeel->ToPacket());
    // Pairs a field name with its grid caption; a null caption keeps the one the field has, and
    // fields not named here are hidden.
    const std::pair<const char*, const char*> kolommen[] = {{"IS_CODE", "Instelling"},
                                                            {"SC_INSTELLINGSNUMMER", "Instellingsnr"},
                                                            {"PS_CODE", nullptr},
                                                            {"PS_NAAM", nullptr},
                                                            {"PS_VOORNAAM", nullptr}};
    for (int i = 0; i < FPersoneel->FieldCount(); ++i) {
        TField* field = FPersoneel->Fields(i);
        const auto* kolom = std::find_if(std::begin(kolommen), std::end(kolommen), [field](const auto& k) {
            return field->FieldName().compare(S(k.first), Qt::CaseInsensitive) == 0;
        });
        // PS_ID is hidden this way, yet it remains the key by which the grid records the ticks.
        if (kolom == std::end(kolommen))
            field->SetVisible(false);
        else if (kolom->second)
            field->SetGridCaption(S(kolom->second));
    }
    FPersoneel->First();
}

void TLesVerdelingVervangingDialog::GetLeerKrachten(TIDList& list) const
{
    for (int i = 0; i < FGekozen->Count(); ++i)
        list.Add(FGekozen->GetID(i));
}

bool TLesVerdelingVervangingDialog::HuidigeIsTitularis() const
{
    return FCBTitularis->isChecked();
}
