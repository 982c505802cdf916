#pragma once
// Entries of the menus the main window fills when they open: report entries
// that carry the report's name and filter entries that carry a named filter
// of a dataset. The "Bar" kinds are the entries of the ribbon's drop-downs,
// the others those of the classic menus.
//
//     auto* item = new TQumoPrintMenuItem(QStringLiteral("Klaslijst"), menu);
//     const QString name = Menuitems::ReportNameOf(item);   // "Klaslijst"

#include "qumogui_export.h"

#include <QAction>
#include <QString>

class QUMOGUI_EXPORT TQumoPrintMenuItem : public QAction
{
public:
    TQumoPrintMenuItem(const QString& reportName, QObject* parent);
    ~TQumoPrintMenuItem() override;
    const QString& ReportName() const { return FReportName; }

private:
    QString FReportName;
};

class QUMOGUI_EXPORT TQumoPrintBarButton : public TQumoPrintMenuItem
{
public:
    using TQumoPrintMenuItem::TQumoPrintMenuItem;
    ~TQumoPrintBarButton() override;
};

class QUMOGUI_EXPORT TQumoFilterMenuItem : public QAction
{
public:
    TQumoFilterMenuItem(const QString& filterName, QObject* parent);
    ~TQumoFilterMenuItem() override;
    const QString& FilterName() const { return FFilterName; }

private:
    QString FFilterName;
};

class QUMOGUI_EXPORT TQumoFilterBarButton : public TQumoFilterMenuItem
{
public:
    using TQumoFilterMenuItem::TQumoFilterMenuItem;
    ~TQumoFilterBarButton() override;
};

namespace Menuitems {

// The report name a report entry carries; empty for any other entry.
QUMOGUI_EXPORT QString ReportNameOf(const QObject* item);

} // namespace Menuitems
