#pragma once
// The filter of a participant's attendance list, built from the ticked
// items of its filter menu: per field the values "(FIELD='value')" joined by
// " OR ", the fields' parts each in parentheses and joined by " AND ". A
// value's apostrophe is doubled, so a class or module named with one still
// filters. The label beside the menu lists the ticked values per group.

#include <QList>
#include <QString>
#include <QStringList>

namespace Vwoparticipatiefilter {

// One group of the menu: its field, caption and the values ticked in it,
// in menu order.
struct TGroep
{
    QString FieldName;
    QString Caption;
    QStringList Aangevinkt;
};

// The fields of the menu's groups, in menu order.
QStringList Velden();

QString Filter(const QList<TGroep>& groepen);
// "caption: a, b, caption: c".
QString Label(const QList<TGroep>& groepen);
// The school year ticked alone in its group, -1 when none or several.
int GekozenSchooljaar(const TGroep& schooljaren);
// The caption of the school-year action.
QString SchooljaarActie(int schooljaar);

} // namespace Vwoparticipatiefilter
