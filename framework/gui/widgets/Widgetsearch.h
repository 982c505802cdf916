#pragma once
// Finding a screen's widgets by their class. The widget classes of the
// framework carry no meta-object of their own, so QObject::findChildren<T*>
// and qobject_cast see a TQumoDBgrid as any QTableView and a
// TQumoDBCheckFlags as any QCheckBox; these look at the real class:
//
//     for (TQumoDBgrid* grid : Widgetsearch::Children<TQumoDBgrid>(form)) ...
//     if (Widgetsearch::HasChild<TQumoParamLookupCombo>(form)) ...

#include <QList>
#include <QObject>

namespace Widgetsearch {

// Every descendant of that class, in the order findChildren gives them.
template <class T>
QList<T*> Children(const QObject* parent)
{
    QList<T*> found;
    if (!parent)
        return found;
    const QList<QObject*> all = parent->findChildren<QObject*>();
    for (QObject* object : all)
        if (auto* child = dynamic_cast<T*>(object))
            found << child;
    return found;
}

template <class T>
bool HasChild(const QObject* parent)
{
    if (!parent)
        return false;
    const QList<QObject*> all = parent->findChildren<QObject*>();
    for (QObject* object : all)
        if (dynamic_cast<T*>(object))
            return true;
    return false;
}

} // namespace Widgetsearch
