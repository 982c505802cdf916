/*
 * Shows a plan of range changes for confirmation and, separately, carries it out. The dialog only
 * lists texts and changes no data; ApplyActionsAsUnit does the work and needs no dialog.
 */
#include "Dlgactionsvraag.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Rangemanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TActionsVraagForm::TActionsVraagForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TActionsVraagForm"));
    setWindowTitle(S("Bevestig uit te voeren wijzigingen"));
    auto* text = Named<QLabel>(S("LText"),
                               S("Dit zijn de veranderingen die zullen worden uitgevoerd. Doorgaan ?"), this);
    LBActions = new QListWidget(this);
    LBActions->setObjectName(S("LBActions"));
    BOk = AddOkButton(S("&Ok"), S("BOk"));
    BAnnuleren = AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(LBActions, 1);
    layout->addWidget(ButtonRow());
    resize(560, 320);
}

TActionsVraagForm::~TActionsVraagForm() = default;

void TActionsVraagForm::ShowActions(const TRangeActions& actions)
{
    // Emptied first, so a second call replaces the list instead of adding to it.
    LBActions->clear();
    for (int i = 0; i < actions.Count(); ++i)
        LBActions->addItem(actions.Items(i)->AsString());
}

namespace Dlgactionsvraag {

void ApplyActionsAsUnit(TRangeManager& manager, TQumoClientDataSet& rows, TRangeActions& actions, int codeID,
                        const QString& description)
{
    // The caller's setting is remembered and put back on success as well as on failure.
    const bool autoCommit = rows.AutoCommit();
    rows.SetAutoCommit(false);
    try {
        manager.ApplyActions(actions, codeID, description);
        rows.ApplyUpdates(0);
    } catch (...) {
        // An action may fail halfway through a row; that open edit is dropped first, then the
        // changes already posted. Automatic commit returns only once nothing is pending.
        if (rows.State() == dsEdit || rows.State() == dsInsert)
            rows.Cancel();
        rows.CancelUpdates();
        rows.SetAutoCommit(autoCommit);
        throw;
    }
    rows.SetAutoCommit(autoCommit);
}

} // namespace Dlgactionsvraag
