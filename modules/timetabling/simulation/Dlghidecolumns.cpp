/*
 * Fills a checkable list from a set of columns and tells afterwards whether a given column was
 * left ticked. initialize adds one list row and one FItems entry per column in the same step, so
 * the row number links the two, and IsSelected uses it to go from a column to its item. Call
 * initialize first and ask with the same column objects, since they are compared by address.
 */
#include "Dlghidecolumns.h"

#include "model/Lesverdeling.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Textutils.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

THideColumnsDialog::THideColumnsDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("HideColumnsDialog"));
    setWindowTitle(S("Selecteer kolommen om te tonen"));
    auto* layout = new QVBoxLayout(this);
    auto* uitleg = new QLabel(S("Selecteer de kolommen die u wenst te verbergen.\n"
                                "Deze kolommen zullen dan niet getoond worden in het rooster."),
                              this);
    uitleg->setObjectName(S("Label1"));
    layout->addWidget(uitleg);
    FKolommen = Named<QListWidget>(S("CLBKolommen"), this);
    layout->addWidget(FKolommen);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void THideColumnsDialog::initialize(const TLVKolomLijst& AllColumns, const TLVKolomLijst& NotSelected,
                                    const TLVKolomLijst& Filtered)
{
    FKolommen->clear();
    FItems.clear();
    for (int i = 0; i < AllColumns.Count(); ++i) {
        const TLVKolom* kolom = AllColumns.Kolom(i);
        auto* item = new QListWidgetItem(kolom->Caption(), FKolommen);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Hidden columns are matched by caption, filters below by property name without regard to
        // case.
        item->setCheckState(NotSelected.FindKolom(kolom->Caption()) ? Qt::Unchecked : Qt::Checked);
        for (int f = 0; f < Filtered.Count(); ++f) {
            if (Sysutils::SameText(Filtered.Kolom(f)->PropertyName(), kolom->PropertyName())) {
                // Only the enabled flag goes, so a filtered column keeps the tick state it was
                // just given.
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                break;
            }
        }
        FItems.append(kolom);
    }
}

bool THideColumnsDialog::IsSelected(const TLVKolom* aKolom) const
{
    const qsizetype index = FItems.indexOf(aKolom);
    return index >= 0 && FKolommen->item(int(index))->checkState() == Qt::Checked;
}
