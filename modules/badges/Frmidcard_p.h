#pragma once
// The items of the identity-card screens: the widgets painted red when the
// record and the card differ, and the item's "Verwerken?" box.

#include <QList>

class QCheckBox;
class QWidget;

namespace Frmidcard {

enum class TStaat { Onbekend, Gelijk, Verschillend };

struct TItem
{
    QList<QWidget*> Widgets;
    QCheckBox* Box = nullptr;
    TStaat Staat = TStaat::Onbekend;
};

} // namespace Frmidcard
