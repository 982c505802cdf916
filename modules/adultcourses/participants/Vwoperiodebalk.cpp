/*
 * Builds the period bar with its menu and search button, and asks for the dates of a free period.
 * Maak wires the widgets to the callbacks of the screen, which itself remembers the chosen period;
 * the bar holds no more than the ticks. The tick is set again from the screen's answer whenever
 * the menu opens, and VraagPeriode puts it back after a cancel.
 */
#include "Vwoperiodebalk.h"

#include "Adminprefs.h"
#include "Frmdaterange.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace Vwoperiodebalk {

namespace {

// Compares the position in Items with the number of the period, so the table in Maak must keep the
// order of TKlasPeriode. A period without an item in the short menu leaves all items unticked.
void Vink(const TBalk& balk, TKlasPeriode periode)
{
    for (int i = 0; i < balk.Items.size(); ++i)
        balk.Items.at(i)->setChecked(i == int(periode));
}

QToolButton* Knop(QWidget* parent, const char* name, const char* text, const char* hint, int bitmap)
{
    auto* knop = Named<QToolButton>(S(name), parent);
    knop->setText(S(text));
    knop->setToolTip(S(hint));
    knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(bitmap)))));
    knop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return knop;
}

} // namespace

TBalk Maak(QWidget* parent, bool metVorigEnVolgend, std::function<void(TKlasPeriode)> kies,
           std::function<TKlasPeriode()> huidige, std::function<void()> zoek)
{
    TBalk balk;
    balk.Balk = Named<QWidget>(S("PNPeriode"), parent);
    auto* layout = new QHBoxLayout(balk.Balk);
    layout->setContentsMargins(0, 0, 0, 0);
    balk.Label = Named<QLabel>(S("LPeriode"), balk.Balk);
    layout->addWidget(balk.Label, 1);

    balk.Filter = Knop(balk.Balk, "SBFilter", "Zet filter...", "Zet filter...", 7);
    balk.Filter->setPopupMode(QToolButton::InstantPopup);
    balk.Menu = Named<QMenu>(S("PMPeriode"), balk.Filter);
    auto* periodes = new QActionGroup(balk.Menu);
    const struct
    {
        const char* Name;
        const char* Caption;
        TKlasPeriode Periode;
    } items[] = {{"miSchooljaar", "School&jaar", kpSchooljaar},
                 {"mi1steSemester", "1&ste semester", kp1steSemester},
                 {"mi2deSemester", "2&de semester", kp2deSemester},
                 {"miHuidig", "&Huidig", kpHuidig},
                 {"miPeriode", "&Periode", kpCustom},
                 {"miVolgend", "&Volgend schooljaar", kpVolgend},
                 {"miVorig", "V&orig schooljaar", kpVorig}};
    for (const auto& item : items) {
        // The two optional periods stand last in the table, so leaving them out doesn't shift the
        // positions Vink relies on.
        if (!metVorigEnVolgend && (item.Periode == kpVolgend || item.Periode == kpVorig))
            continue;
        QAction* action = balk.Menu->addAction(S(item.Caption));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        periodes->addAction(action);
        const TKlasPeriode periode = item.Periode;
        // Each item holds its own copy of `kies` and of its period, because both are needed long
        // after this loop has ended.
        QObject::connect(action, &QAction::triggered, balk.Menu, TQumoForm::Guarded([kies, periode] { kies(periode); }));
        balk.Items << action;
    }
    balk.Items.first()->setChecked(true);
    // The lambda copies `balk` as it is now: Items is complete, but Zoek is still null. Connecting
    // before the loop would give Vink an empty list.
    QObject::connect(balk.Menu, &QMenu::aboutToShow, balk.Menu, [balk, huidige] { Vink(balk, huidige()); });
    balk.Filter->setMenu(balk.Menu);
    layout->addWidget(balk.Filter);

    balk.Zoek = Knop(balk.Balk, "SBZoek", "Zoek", "Zoek op cursusnummer", 10);
    QObject::connect(balk.Zoek, &QToolButton::clicked, balk.Zoek, TQumoForm::Guarded(std::move(zoek)));
    layout->addWidget(balk.Zoek);
    return balk;
}

bool VraagPeriode(QWidget* parent, const TBalk& balk, const char* titel, TKlasPeriode huidige, QDate& begin,
                  QDate& eind)
{
    TDateRangeForm dialog(parent);
    dialog.SetCaption(S(titel));
    dialog.SetDatum(0, begin);
    dialog.SetDatum(1, eind);
    // Clicking the menu item has already moved the tick to it, so a cancel must set it back by
    // hand; `begin` and `eind` have not been written yet.
    if (dialog.ShowModal() != mrOk) {
        Vink(balk, huidige);
        return false;
    }
    begin = dialog.GetDatum(0);
    eind = dialog.GetDatum(1);
    return true;
}

} // namespace Vwoperiodebalk
