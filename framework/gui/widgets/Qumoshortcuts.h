#pragma once
// The program's keyboard shortcuts: the refresh key and the table of
// shortcuts that menus and screens offer, numbered from 1.
//
//     if (Qumoshortcuts::IsRefreshKey(*event)) { Reload(); event->accept(); }
//
// The table: Ctrl+A to Ctrl+Z (1 to 26, so entry 18 is Ctrl+R), F1 to F12,
// Ctrl+F1 to Ctrl+F12, Shift+F1 to Shift+F12, Shift+Ctrl+F1 to
// Shift+Ctrl+F12, Ins, Shift+Ins, Ctrl+Ins, Del, Shift+Del, Ctrl+Del,
// Alt+Backspace, Shift+Alt+Backspace.

#include "qumogui_export.h"

#include <QKeySequence>
#include <QList>
#include <QString>

class QKeyEvent;
class TCustomIniFile;

// One entry of the shortcut set that the main window's record and export
// actions take (ApplyShortCuts): its name in the settings, its caption on
// the shortcut page, its key (empty: none).
struct TQumoShortCut
{
    QString Name;
    QString Caption;
    QKeySequence Key;
};

namespace Qumoshortcuts {

// F5: read the rows again.
QUMOGUI_EXPORT QKeySequence RefreshShortCut();
QUMOGUI_EXPORT const QList<QKeySequence>& ShortCutTable();
// Entry `number` (1-based) of the table; empty outside it.
QUMOGUI_EXPORT QKeySequence ShortCutEntry(int number);
// The key with its modifiers as one sequence.
QUMOGUI_EXPORT QKeySequence KeyOf(const QKeyEvent& event);
// The refresh key, or entry 18 of the table.
QUMOGUI_EXPORT bool IsRefreshKey(const QKeyEvent& event);

// The current shortcut set, in this order of entries: previous, next,
// first, last, post, delete, insert, edit, refresh, cancel, print, save
// field default, save record default, three entries the main window does not
// use (search, filter, sort), add columns, three more (select all, deselect
// all, print preview), export to Word, export to Excel, documents, refresh
// cache, select current, deselect current.
QUMOGUI_EXPORT QList<TQumoShortCut>& CurrentQumoShortCuts();
// The set as the program ships it.
QUMOGUI_EXPORT QList<TQumoShortCut> DefaultQumoShortCuts();
// Section "Sneltoetsen": each entry's key by its name (portable text; an
// empty value: no key); absent entries keep the default.
QUMOGUI_EXPORT void LoadShortCuts(TCustomIniFile& ini);
QUMOGUI_EXPORT void SaveShortCuts(TCustomIniFile& ini);

} // namespace Qumoshortcuts
