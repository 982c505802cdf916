#pragma once
// The bar above the nursing lists that run over a period: the caption that
// names the period and a drop-down button with the periods as radio items
// (each item's tag is its period). Choosing an item runs `kies` with the
// tag, guarded as a screen's action; each time the menu opens, the item of
// the current period (`huidige`) is ticked.
//
//     FPeriode = new THBOPeriodeBalk(this, S("Klassen op/in/gedurende"), cKlasPeriodes,
//                                    [this](int tag) { KiesPeriode(tag); }, [this] { return FPeriode; });

#include <QList>
#include <QWidget>

#include <functional>

class QAction;
class QDate;
class QLabel;
class QMenu;
class QToolButton;
class TQumoClientDataSet;

struct THBOPeriodeItem
{
    const char* Name;
    const char* Caption;
    int Tag;
};

class THBOPeriodeBalk : public QWidget
{
public:
    THBOPeriodeBalk(QWidget* parent, const QString& caption, const QList<THBOPeriodeItem>& items,
                    std::function<void(int)> kies, std::function<int()> huidige);

    QLabel* Label() const { return FLabel; }
    QToolButton* Knop() const { return FKnop; }
    QMenu* Menu() const { return FMenu; }
    // The item of the tag; nullptr when there is none.
    QAction* Item(int tag) const;
    // Ticks the item of the tag, and only that one.
    void Vink(int tag);

private:
    QLabel* FLabel = nullptr;
    QToolButton* FKnop = nullptr;
    QMenu* FMenu = nullptr;
    QList<QAction*> FItems;
};

namespace Hboperiodebalk {

// Gives the list the period's dates as its parameters BEGINDATUM and
// EINDDATUM: closed, given the dates and opened again only when it was
// open.
void ZetPeriode(TQumoClientDataSet& lijst, const QDate& begin, const QDate& einde);

} // namespace Hboperiodebalk
