#include "widgets/Qumoshortcuts.h"

#include <QKeyEvent>

namespace Qumoshortcuts {

QKeySequence RefreshShortCut()
{
    return QKeySequence(Qt::Key_F5);
}

const QList<QKeySequence>& ShortCutTable()
{
    static const QList<QKeySequence> table = [] {
        QList<QKeySequence> keys;
        for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
            keys.append(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key))));
        const Qt::KeyboardModifiers functionMods[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
                                                      Qt::ShiftModifier | Qt::ControlModifier};
        for (const Qt::KeyboardModifiers mods : functionMods)
            for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
                keys.append(QKeySequence(QKeyCombination(mods, Qt::Key(key))));
        for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete})
            for (const Qt::KeyboardModifiers mods :
                 {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                  Qt::KeyboardModifiers(Qt::ControlModifier)})
                keys.append(QKeySequence(QKeyCombination(mods, key)));
        keys.append(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Backspace)));
        keys.append(QKeySequence(QKeyCombination(Qt::ShiftModifier | Qt::AltModifier, Qt::Key_Backspace)));
        return keys;
    }();
    return table;
}

QKeySequence ShortCutEntry(int number)
{
    const QList<QKeySequence>& table = ShortCutTable();
    return number >= 1 && number <= table.size() ? table.at(number - 1) : QKeySequence();
}

QKeySequence KeyOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(mods, Qt::Key(event.key())));
}

bool IsRefreshKey(const QKeyEvent& event)
{
    const QKeySequence key = KeyOf(event);
    return key == RefreshShortCut() || key == ShortCutEntry(18);
}

} // namespace Qumoshortcuts
