/*
 * Supplies two message classes and their records, so that tests can write, register and read back
 * messages without needing a real kind. A message maps the four-character record type to a line
 * class through LineTypeClass; the line class describes its fields by a 1-based index for writing
 * and by fixed character positions for reading, and the two descriptions have to agree.
 * RegisterTestBerichten makes both classes known to Zerozuzending and has to run before a test
 * that depends on that registration.
 */
#pragma once
// Small message kinds for the tests: a kind with its own header (a mark in
// positions 18-28) and one data record, and a kind that uses the plain
// message header.

#include "Zerozuzending.h"

#include <QDate>
#include <QString>

// Inserts "Kenmerk" (11 characters) after the event code and, like the real
// kinds, derives the destination from the main structure.
class TTestBerichtHeader : public TBerichtHeader
{
public:
    using TBerichtHeader::TBerichtHeader;

    QString Kenmerk;

    void SetHoofdStructuur(THoofdStructuur value) override
    {
        // The base setter runs first, so the destination set here is the one that stands. A
        // structure written as 211 gives HS211.
        TBerichtHeader::SetHoofdStructuur(value);
        SetBestemming(QStringLiteral("HS") + HoofdStructuurToStr(value));
    }
    QString GetFieldValues(int index) const override
    {
        // Index 5 is the extra field. Higher indexes move down one so that the base sees its own
        // numbering: 6 asks for base field 5. GetFieldNames must shift in the same way.
        if (index == 5)
            return ZerozuString(Kenmerk, 11);
        return TBerichtHeader::GetFieldValues(index > 5 ? index - 1 : index);
    }
    QString GetFieldNames(int index) const override
    {
        if (index == 5)
            return QStringLiteral("Kenmerk");
        return TBerichtHeader::GetFieldNames(index > 5 ? index - 1 : index);
    }
    int GetFieldCount() const override { return TBerichtHeader::GetFieldCount() + 1; }
    void SetLine(const QString& line) override
    {
        TBerichtHeader::SetLine(line);
        // Start 18 with length 11 covers positions 18 to 28, the width that GetFieldValues writes.
        Kenmerk = ZerozuStringToStr(line, 18, 11);
    }
};

// Record 0100, version 2: a count, an amount, a name, a date and a flag.
class TTestDataLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;

    // -1 is the unset value, distinct from a counted 0.
    int Aantal = -1;
    double Bedrag = -1;
    QString Naam;
    QDate Datum;
    TZerozuBoolean Actief = ebEmpty;

    void InitLine() override
    {
        TZerozuLijn::InitLine();
        // Set after the base call, so that 2 is the version left on a new line.
        SetVersieNummer(2);
    }
    QString LineType() const override { return QStringLiteral("0100"); }
    // Fields 1 to 3 come from the base and fill positions 1 to 12. Fields 4 to 9 add 6 + 9 + 30 +
    // 10 + 1 + 142 = 198, which makes 210 characters.
    int GetFieldCount() const override { return 9; }
    QString GetFieldValues(int index) const override
    {
        switch (index) {
        case 4: return ZerozuNumber(Aantal, 6);           // 13-18
        case 5: return ZerozuDecimal(Bedrag, 9, 2);       // 19-27
        case 6: return ZerozuString(Naam, 30);            // 28-57
        case 7: return ZerozuDate(Datum);                 // 58-67
        case 8: return ZerozuBool(Actief);                // 68
        case 9: return Spaces(142);                       // 69-210
        default: return TZerozuLijn::GetFieldValues(index);
        }
    }
    QString GetFieldNames(int index) const override
    {
        switch (index) {
        case 4: return QStringLiteral("Aantal");
        case 5: return QStringLiteral("Bedrag");
        case 6: return QStringLiteral("Naam");
        case 7: return QStringLiteral("Datum");
        case 8: return QStringLiteral("Actief");
        case 9: return QStringLiteral("Opvulling");
        default: return TZerozuLijn::GetFieldNames(index);
        }
    }
    void SetLine(const QString& line) override
    {
        // The positions below repeat the widths in GetFieldValues: Bedrag starts at 13 + 6 = 19
        // and Naam at 19 + 9 = 28. A changed width moves the positions after it.
        ReadRecordHead(line);
        Aantal = ZerozuNumberToInt(line, 13, 6);
        Bedrag = ZerozuDecimalToDouble(line, 19, 9);
        Naam = ZerozuStringToStr(line, 28, 30);
        Datum = ZerozuDateToDate(line, 58);
        Actief = ZerozuBoolToBool(line, 68);
        CheckTrailer(line, 142);
    }
};

class TTestBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    static constexpr int Code = 99901;

    int GetSoortGebeurtenis() const override { return Code; }
    QString BerichtDescription() const override { return QStringLiteral("Testbericht"); }
    TZendingLijnClass LineTypeClass(const QString& type) override
    {
        if (type == QLatin1String("0005"))
            return LijnClass<TTestBerichtHeader>();
        if (type == QLatin1String("0100"))
            return LijnClass<TTestDataLijn>();
        if (type == QLatin1String("9995"))
            return LijnClass<TBerichtEinde>();
        // A record type outside these three has no line class in this message.
        return nullptr;
    }
    QString LaatsteVersie() const { return FLLTV; }
};

// Uses the plain message header; its header lines are written by the test.
class TKaalBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    static constexpr int Code = 99902;

    int GetSoortGebeurtenis() const override { return Code; }
    QString BerichtDescription() const override { return QStringLiteral("Kaal bericht"); }
    TZendingLijnClass LineTypeClass(const QString& type) override
    {
        if (type == QLatin1String("0005"))
            return LijnClass<TBerichtHeader>();
        if (type == QLatin1String("9995"))
            return LijnClass<TBerichtEinde>();
        return nullptr;
    }
};

// Being inline, the function can be defined in this header and included by several test sources.
inline void RegisterTestBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TTestBericht>();
    Zerozuzending::RegisterZerozuBericht<TKaalBericht>();
}
