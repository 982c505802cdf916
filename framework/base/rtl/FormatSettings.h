#pragma once
// Locale settings for number, currency and date texts, as the Pascal runtime
// library keeps them. The program formats as a Flemish (nl-BE) desktop does:
// decimal comma, thousands point, "dd/mm/yyyy", Dutch month and day names.
//
// DefaultFormatSettings() is the process-wide record that routines without an
// explicit settings argument use. Code that must write a fixed format (a file
// with a decimal point, say) passes its own TFormatSettings instead of
// changing the process-wide one.

#include "qumobase_export.h"

#include <QChar>
#include <QString>
#include <array>

struct QUMOBASE_EXPORT TFormatSettings
{
    // 0 "€1", 1 "1€", 2 "€ 1", 3 "1 €"
    quint8 CurrencyFormat = 2;
    // 0..15 as the runtime library numbers them; 12 is "€ -1"
    quint8 NegCurrFormat = 12;
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DecimalSeparator = QLatin1Char(',');
    quint8 CurrencyDecimals = 2;
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QChar ListSeparator = QLatin1Char(';');
    QString CurrencyString;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    // Index 0 is January.
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    // Index 0 is Sunday, as the runtime library's DayOfWeek counts (Sunday = 1).
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;
    quint16 TwoDigitYearCenturyWindow = 50;

    // Flemish settings; what a default-constructed record holds too.
    TFormatSettings();

    // The runtime library's invariant settings: decimal point, "MM/dd/yyyy",
    // English names. For files whose format does not follow the user's locale.
    static TFormatSettings Invariant();
};

// The process-wide settings. Not synchronised: written at start-up, or by the
// user-interface thread, as the runtime library's global is.
QUMOBASE_EXPORT TFormatSettings& DefaultFormatSettings();
