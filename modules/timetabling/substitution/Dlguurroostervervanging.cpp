/*
 * Shows a read-only grid of timetable entries under a question and reports the answer as accepted
 * or cancelled; the caller supplies the entries through SetDataSource, and the cutting itself is
 * not done here.
 */
#include "Dlguurroostervervanging.h"

#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QLabel>
#include <QVBoxLayout>

TUurroosterVervangingDialoog::TUurroosterVervangingDialoog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Uurrooster vervanging"));
    auto* layout = new QVBoxLayout(this);
    auto* vraag = new QLabel(
        S("     Deze records knippen en de vervanger invullen tijdens de periode van de vervanging ?"), this);
    vraag->setObjectName(S("LVraag"));
    layout->addWidget(vraag);
    GUurrooster = new TQumoDBgrid(this);
    GUurrooster->setObjectName(S("GUurrooster"));
    GUurrooster->SetReadOnly(true);
    // The stretch factor gives the grid the extra height when the dialog grows.
    layout->addWidget(GUurrooster, 1);
    AddCancelButton();
    AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    layout->addWidget(ButtonRow());
    resize(640, 360);
}

void TUurroosterVervangingDialoog::SetDataSource(TDataSource* source)
{
    GUurrooster->SetDataSource(source);
}
