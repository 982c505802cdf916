/*
 * Supplies the locale records that number, currency and date routines format with. The constructor
 * fills in the Flemish texts and leaves the numeric and separator fields to the defaults in the
 * struct. Invariant() starts from such a record and replaces its fields one by one with English,
 * decimal-point values, returning a separate copy. DefaultFormatSettings() hands out the one
 * shared record by reference, so a change made through it reaches every later caller that formats
 * without settings of its own.
 */
#include "FormatSettings.h"

// Fields missing from this list, such as DecimalSeparator and CurrencyFormat, take their in-class
// initialisers. The day arrays start at Sunday ("zo"), so a Monday-first list would shift every
// day name by one.
TFormatSettings::TFormatSettings()
    : CurrencyString(QStringLiteral("€")),
      ShortDateFormat(QStringLiteral("dd/mm/yyyy")),
      LongDateFormat(QStringLiteral("dddd d mmmm yyyy")),
      TimeAMString(QStringLiteral("AM")),
      TimePMString(QStringLiteral("PM")),
      ShortTimeFormat(QStringLiteral("hh:nn")),
      LongTimeFormat(QStringLiteral("hh:nn:ss")),
      ShortMonthNames{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mrt"),
                      QStringLiteral("apr"), QStringLiteral("mei"), QStringLiteral("jun"),
                      QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                      QStringLiteral("okt"), QStringLiteral("nov"), QStringLiteral("dec")},
      LongMonthNames{QStringLiteral("januari"), QStringLiteral("februari"), QStringLiteral("maart"),
                     QStringLiteral("april"), QStringLiteral("mei"), QStringLiteral("juni"),
                     QStringLiteral("juli"), QStringLiteral("augustus"), QStringLiteral("september"),
                     QStringLiteral("oktober"), QStringLiteral("november"), QStringLiteral("december")},
      ShortDayNames{QStringLiteral("zo"), QStringLiteral("ma"), QStringLiteral("di"), QStringLiteral("wo"),
                    QStringLiteral("do"), QStringLiteral("vr"), QStringLiteral("za")},
      LongDayNames{QStringLiteral("zondag"), QStringLiteral("maandag"), QStringLiteral("dinsdag"),
                   QStringLiteral("woensdag"), QStringLiteral("donderdag"), QStringLiteral("vrijdag"),
                   QStringLiteral("zaterdag")}
{
}

TFormatSettings TFormatSettings::Invariant()
{
    // The record begins as a Flemish one, so a field added to the struct must be set here as well,
    // or the invariant settings would carry its Flemish value.
    TFormatSettings s;
    s.CurrencyFormat = 0;
    s.NegCurrFormat = 0;
    s.ThousandSeparator = QLatin1Char(',');
    s.DecimalSeparator = QLatin1Char('.');
    s.CurrencyDecimals = 2;
    s.DateSeparator = QLatin1Char('/');
    s.TimeSeparator = QLatin1Char(':');
    s.ListSeparator = QLatin1Char(',');
    // U+00A4 is the generic currency sign, which names no particular currency. With CurrencyFormat
    // 0 it stands directly before the amount, as in "¤1".
    s.CurrencyString = QString(QChar(0x00A4));
    s.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, dd MMMMM yyyy HH:mm:ss");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.ShortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                         QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                         QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                         QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    s.LongMonthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    s.ShortDayNames = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                       QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                       QStringLiteral("Sat")};
    s.LongDayNames = {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                      QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                      QStringLiteral("Saturday")};
    s.TwoDigitYearCenturyWindow = 50;
    return s;
}

TFormatSettings& DefaultFormatSettings()
{
    // Constructed on the first call, so constructors of other static objects can use it whatever
    // their initialisation order. Callers that need a stable snapshot must copy the record instead
    // of keeping the reference.
    static TFormatSettings settings;
    return settings;
}
