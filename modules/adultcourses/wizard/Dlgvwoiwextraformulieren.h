#pragma once
// The enrolment wizard's choice of extra forms ("Extra formulieren") to
// print for one enrolment. The caller hands the wizard screen's report definitions and
// the display names ticked so far, calls Load and, after OK, reads the
// ticked names back:
//
//     TVWOIWExtraFormulierenDlg dialog(this);
//     dialog.ExtraReportDefs = defs;
//     dialog.ExtraReportsChecked = {S("Verklaring op eer")};
//     dialog.Load();
//     if (dialog.exec() == QDialog::Accepted) ... dialog.CheckedNames() ...
//
// Only the visible definitions are offered: the documents the wizard prints
// by itself are hidden and never listed.

#include "widgets/Qumodlg.h"

#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;

// One report of the wizard screen as the dialog sees it.
struct TVWOIWExtraReportDef
{
    QString DisplayName;
    bool Visible = true;
};

class TVWOIWExtraFormulierenDlg : public TQumoDlg
{
public:
    explicit TVWOIWExtraFormulierenDlg(QWidget* parent = nullptr);

    QList<TVWOIWExtraReportDef> ExtraReportDefs;
    QStringList ExtraReportsChecked;

    // Fills the check list from the definitions, in their order.
    void Load();
    // The display names ticked in the list, in its order.
    QStringList CheckedNames() const;

    QListWidget* CLBFormulieren = nullptr;
};
