/*
 * Lets the user choose a report kind, periods and an output, and hands these choices to the owning
 * screen as plain values. Each change calls OnChange, from which the owner works out whether the
 * run may start, and the button runs whatever action SetExecute stored. The frame opens no dataset
 * and prints nothing itself; it only walks the periods dataset it is given.
 */
#include "Fraafdrukrapport.h"

#include "Frmdkoleerlingselectiebase.h"
#include "Newparts.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Qumoform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TAfdrukRapportFrame::TAfdrukRapportFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("fraAfdrukRapport"));
    auto* layout = new QFormLayout(this);
    auto* soorten = new QHBoxLayout();
    auto* groep = new QButtonGroup(this);
    const auto knop = [&](const char* tekst, const char* naam) {
        auto* rb = Named<QRadioButton>(S(naam), S(tekst), this);
        groep->addButton(rb);
        soorten->addWidget(rb);
        // Switching from one kind to another toggles two buttons, so OnChange runs twice. It is
        // tested at the moment of the call because the owner assigns it after construction.
        connect(rb, &QRadioButton::toggled, this, [this] {
            if (OnChange)
                OnChange();
        });
        return rb;
    };
    FVak = knop("&Vak", "RBVak");
    FAG = knop("&Administratieve groep", "RBAG");
    FDomein = knop("&Domein", "RBDomein");
    soorten->addStretch(1);
    layout->addRow(new QLabel(S("Type"), this), soorten);

    FPeriodes = Named<QListWidget>(S("CLBPeriodes"), this);
    // Also fires while FillLBPeriodes sets up its items, since these are already in the list when
    // their flags and check state are set.
    connect(FPeriodes, &QListWidget::itemChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    auto* periodes = Buddylabel::Label(S("&Periodes"), FPeriodes, this);
    layout->addRow(periodes, FPeriodes);

    FActie = Named<QComboBox>(S("CBActie"), this);
    FActie->addItems({S("Afdruk naar printer"), S("Voorbeeld op scherm"), S("Export als PDF"), S("Mail")});
    // Adding items to an empty combo box selects the first one. Going back to -1 forces a
    // deliberate choice, and the owner allows a run only from index 0 up.
    FActie->setCurrentIndex(-1);
    connect(FActie, &QComboBox::currentIndexChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    auto* actie = Buddylabel::Label(S("A&ctie"), FActie, this);
    layout->addRow(actie, FActie);

    FExecute = Named<QPushButton>(S("BExecute"), S("&Uitvoeren"), this);
    connect(FExecute, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
                if (FExecuteAction)
                    FExecuteAction();
            }));
    layout->addRow(FExecute);
    FBar = Named<QProgressBar>(S("PBBAR1"), this);
    FBar->setVisible(false);
    layout->addRow(FBar);
}

TAfdrukRapportFrame::~TAfdrukRapportFrame() = default;

// Appends without clearing the list first, so a second call would show the periods twice. The
// caller fills it only while it is empty.
void TAfdrukRapportFrame::FillLBPeriodes(TDataSet& periodes)
{
    for (periodes.First(); !periodes.Eof(); periodes.Next()) {
        auto* item = new QListWidgetItem(Sysutils::Format(S("%s - %s"), {periodes.FieldByName(S("P_CODE"))->AsString(),
                                                                         periodes.FieldByName(S("P_OMSCHRIJVING"))->AsString()}),
                                         FPeriodes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, QVariant::fromValue(TIDRecord{int(periodes.FieldByName(S("P_ID"))->AsInteger())}));
    }
}

int TAfdrukRapportFrame::CheckCount() const
{
    int aantal = 0;
    for (int i = 0; i < FPeriodes->count(); ++i)
        if (FPeriodes->item(i)->checkState() == Qt::Checked)
            ++aantal;
    return aantal;
}

int TAfdrukRapportFrame::GetKeuze() const
{
    if (FVak->isChecked())
        return 0;
    if (FAG->isChecked())
        return 1;
    if (FDomein->isChecked())
        return 2;
    return -1;
}

// Reads back the TIDRecord stored by FillLBPeriodes; the type and the role must stay the same in
// both places.
QString TAfdrukRapportFrame::GetPeriodes() const
{
    TIDList ids;
    for (int i = 0; i < FPeriodes->count(); ++i)
        if (FPeriodes->item(i)->checkState() == Qt::Checked)
            ids.Add(FPeriodes->item(i)->data(Qt::UserRole).value<TIDRecord>().FID);
    return ids.GetAsString();
}

QString TAfdrukRapportFrame::GetReportName() const
{
    switch (GetKeuze()) {
    case 0:
        return S("DKOEvaluatieVakRapport.arf");
    case 1:
        return S("DKOEvaluatieAGRapport.arf");
    case 2:
        return S("DKOEvaluatieSRRapport.arf");
    default:
        return {};
    }
}

// The value goes back to 0 first, so that a new run does not start from the old position.
void TAfdrukRapportFrame::ShowPBars(bool visible, int maximum)
{
    FBar->setValue(0);
    FBar->setMaximum(maximum);
    FBar->setVisible(visible);
}

void TAfdrukRapportFrame::StepPBar()
{
    FBar->setValue(FBar->value() + 1);
    // The mail loop keeps the event loop waiting, so without this call the bar would not move. It
    // also delivers clicks, which means that slots can run in the middle of the caller's loop.
    QApplication::processEvents();
}

void TAfdrukRapportFrame::SetExecute(std::function<void()> action)
{
    FExecuteAction = std::move(action);
}
