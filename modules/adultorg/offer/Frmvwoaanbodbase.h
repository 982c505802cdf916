#pragma once
// The base of the screens of what an adult-education centre organises
// (organised modules, module groups, prerequisites, organised training
// variants): their reports are shipped with the module, their buttons show
// the shared glyphs, and a screen with lists side by side keeps the width
// of its left part in its settings ("<section>.Layout", key "Left").

#include "widgets/Qumodbform.h"

class QIcon;
class QSplitter;

class TVWOAanbodForm : public TQumoDBForm
{
protected:
    explicit TVWOAanbodForm(QWidget* parent = nullptr);

    // The shared glyph of that number as an icon.
    static QIcon Glyph(int glyph);
    // The splitter whose first part's width the screen keeps.
    void SetLinkerDeel(QSplitter* splitter) { FSplitter = splitter; }
    QSplitter* LinkerDeel() const { return FSplitter; }

    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    QSplitter* FSplitter = nullptr;
};
