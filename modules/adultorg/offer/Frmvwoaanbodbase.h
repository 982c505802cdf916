#pragma once
// The base of the screens of what an adult-education centre organises
// (organised modules, module groups, prerequisites, organised training
// variants): their reports are shipped with the module, their buttons show
// the shared glyphs, and a screen with lists side by side keeps the width
// of its left part in its settings ("<section>.Layout", key "Left").

#include "widgets/Qumodbform.h"

#include <functional>

class QEvent;
class QIcon;
class QPushButton;
class QSplitter;

class TVWOAanbodForm : public TQumoDBForm
{
protected:
    explicit TVWOAanbodForm(QWidget* parent = nullptr);

    // The shared glyph of that number as an icon.
    static QIcon Glyph(int glyph);
    // A button of the column between two lists: its object name, hint and
    // glyph; a click runs `klik` guarded.
    QPushButton* Knop(QWidget* parent, const char* naam, const char* hint, int glyph, std::function<void()> klik);
    // The column of those buttons, centred.
    static QWidget* KnoppenKolom(QWidget* parent, std::initializer_list<QPushButton*> knoppen);
    // The lists side by side: `links`, then the buttons and `rechts`.
    static QSplitter* Naast(QWidget* parent, QWidget* links, QWidget* midden, QWidget* rechts);
    // Enter or Return without Shift, Ctrl or Alt.
    static bool IsEnter(QEvent* event);
    // The splitter whose first part's width the screen keeps.
    void SetLinkerDeel(QSplitter* splitter) { FSplitter = splitter; }
    QSplitter* LinkerDeel() const { return FSplitter; }

    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    QSplitter* FSplitter = nullptr;
};
