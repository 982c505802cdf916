/*
 * Builds a fixed, numbered table of key sequences and, apart from it, keeps an editable set of
 * named shortcuts. KeyOf brings a key event into the same form as the table entries, so
 * IsRefreshKey can compare them directly. The named set starts as a copy of the defaults, is
 * replaced as a whole by LoadShortCuts and written out by SaveShortCuts; both work on the one
 * static list behind CurrentQumoShortCuts.
 */
#include "widgets/Qumoshortcuts.h"

#include "rtl/Inifiles.h"

#include <QKeyEvent>

namespace Qumoshortcuts {

QKeySequence RefreshShortCut()
{
    return QKeySequence(Qt::Key_F5);
}

// Built on the first call and shared by reference afterwards. The order of the append steps is the
// numbering: letters take 1 to 26, function keys 27 to 74, Insert 75 to 77, Delete 78 to 80,
// Backspace 81 and 82. A key added anywhere but at the end renumbers what follows, and
// IsRefreshKey relies on number 18.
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
    // Number 27 reads table.at(26), which is F1. The range check comes first because QList::at
    // needs a valid index.
    return number >= 1 && number <= table.size() ? table.at(number - 1) : QKeySequence();
}

QKeySequence KeyOf(const QKeyEvent& event)
{
    // Drops the other modifier bits, such as the keypad flag, so that Ctrl+Del on the numeric pad
    // still equals table entry 80.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(mods, Qt::Key(event.key())));
}

bool IsRefreshKey(const QKeyEvent& event)
{
    const QKeySequence key = KeyOf(event);
    return key == RefreshShortCut() || key == ShortCutEntry(18);
}

// The ini functions find an entry by its Name, so a renamed entry no longer picks up the key saved
// for it.
QList<TQumoShortCut> DefaultQumoShortCuts()
{
    const auto key = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };
    return {
        {QStringLiteral("Vorige"), QStringLiteral("Vorig record"), key("Ctrl+PgUp")},
        {QStringLiteral("Volgende"), QStringLiteral("Volgend record"), key("Ctrl+PgDown")},
        {QStringLiteral("Eerste"), QStringLiteral("Eerste record"), key("Ctrl+Home")},
        {QStringLiteral("Laatste"), QStringLiteral("Laatste record"), key("Ctrl+End")},
        {QStringLiteral("Bewaren"), QStringLiteral("Bewaren"), key("Ctrl+S")},
        {QStringLiteral("Verwijderen"), QStringLiteral("Verwijderen"), key("Ctrl+Del")},
        {QStringLiteral("Invoegen"), QStringLiteral("Invoegen"), key("Ctrl+N")},
        {QStringLiteral("Bewerken"), QStringLiteral("Bewerken"), key("Ctrl+E")},
        {QStringLiteral("Vernieuwen"), QStringLiteral("Vernieuwen"), key("F5")},
        {QStringLiteral("Annuleren"), QStringLiteral("Ongedaan maken"), key("Ctrl+Z")},
        {QStringLiteral("Afdrukken"), QStringLiteral("Afdrukken"), key("Ctrl+P")},
        {QStringLiteral("VeldStandaard"), QStringLiteral("Huidig veld standaard"), key("Ctrl+Shift+F")},
        {QStringLiteral("RecordStandaard"), QStringLiteral("Huidig record standaard"), key("Ctrl+Shift+R")},
        {QStringLiteral("Zoeken"), QStringLiteral("Zoeken"), key("Ctrl+F")},
        {QStringLiteral("Filter"), QStringLiteral("Filter"), QKeySequence()},
        {QStringLiteral("Sorteren"), QStringLiteral("Sorteren"), QKeySequence()},
        {QStringLiteral("Velden"), QStringLiteral("Velden in overzicht"), key("Ctrl+Shift+K")},
        {QStringLiteral("AllesSelecteren"), QStringLiteral("Alles selecteren"), QKeySequence()},
        {QStringLiteral("NietsSelecteren"), QStringLiteral("Niets selecteren"), QKeySequence()},
        {QStringLiteral("Afdrukvoorbeeld"), QStringLiteral("Afdrukvoorbeeld"), QKeySequence()},
        {QStringLiteral("ExportWord"), QStringLiteral("Export naar MS Word"), QKeySequence()},
        {QStringLiteral("ExportExcel"), QStringLiteral("Export naar MS Excel"), QKeySequence()},
        {QStringLiteral("Documenten"), QStringLiteral("Documenten"), key("Ctrl+Shift+D")},
        {QStringLiteral("Cache"), QStringLiteral("Cache hernieuwen"), key("Ctrl+F5")},
        {QStringLiteral("SelecteerHuidig"), QStringLiteral("Huidig record in selectie"), key("F7")},
        {QStringLiteral("DeselecteerHuidig"), QStringLiteral("Huidig record uit selectie"), key("Shift+F7")},
    };
}

QList<TQumoShortCut>& CurrentQumoShortCuts()
{
    static QList<TQumoShortCut> set = DefaultQumoShortCuts();
    return set;
}

namespace {
const QString ShortCutSection = QStringLiteral("Sneltoetsen");
} // namespace

void LoadShortCuts(TCustomIniFile& ini)
{
    // Starts from the defaults and not from the current set, so a second load keeps nothing of an
    // earlier one for entries the ini lacks.
    QList<TQumoShortCut> set = DefaultQumoShortCuts();
    for (TQumoShortCut& entry : set)
        if (ini.ValueExists(ShortCutSection, entry.Name))
            entry.Key = QKeySequence(ini.ReadString(ShortCutSection, entry.Name, QString()), QKeySequence::PortableText);
    // The list object stays the same but its elements are replaced: a reference to a single entry
    // must not be kept across a load.
    CurrentQumoShortCuts() = set;
}

void SaveShortCuts(TCustomIniFile& ini)
{
    // Unchanged defaults are written too, so after a save a default changed in the code no longer
    // reaches that ini. An entry without a key gives an empty value, which loads as no key again.
    for (const TQumoShortCut& entry : CurrentQumoShortCuts())
        ini.WriteString(ShortCutSection, entry.Name, entry.Key.toString(QKeySequence::PortableText));
}

} // namespace Qumoshortcuts
