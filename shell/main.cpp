// QUMO Administratie: the desktop client of the school administration suite.
//
// The main window, login and feature modules are not in this build yet; the
// program starts its runtime layer and reports what it is.

#include "rtl/FormatSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QUMO Administratie"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUMO_VERSION));

    const TFormatSettings& fs = DefaultFormatSettings();
    const QDate today = QDate::currentDate();
    QTextStream out(stdout);
    out << "QUMO Administratie " << QCoreApplication::applicationVersion() << '\n'
        << fs.LongDayNames[today.dayOfWeek() % 7] << ' ' << today.day() << ' '
        << fs.LongMonthNames[today.month() - 1] << ' ' << today.year() << '\n';
    return 0;
}
