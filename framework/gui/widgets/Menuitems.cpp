#include "widgets/Menuitems.h"

TQumoPrintMenuItem::TQumoPrintMenuItem(const QString& reportName, QObject* parent)
    : QAction(reportName, parent)
    , FReportName(reportName)
{
}

TQumoPrintMenuItem::~TQumoPrintMenuItem() = default;
TQumoPrintBarButton::~TQumoPrintBarButton() = default;

TQumoFilterMenuItem::TQumoFilterMenuItem(const QString& filterName, QObject* parent)
    : QAction(filterName, parent)
    , FFilterName(filterName)
{
    setCheckable(true);
}

TQumoFilterMenuItem::~TQumoFilterMenuItem() = default;
TQumoFilterBarButton::~TQumoFilterBarButton() = default;

namespace Menuitems {

QString ReportNameOf(const QObject* item)
{
    if (const auto* print = dynamic_cast<const TQumoPrintMenuItem*>(item))
        return print->ReportName();
    return {};
}

} // namespace Menuitems
