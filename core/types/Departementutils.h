#pragma once
// Captions of the calls the application server makes to the department's
// registers (pupil register Discimus, adult-education register Davinci,
// learner register KBI, arts-school register) as the call logs show them,
// and the course-code conversions of the adult-education exchanges.
//
// Classes of static functions only; TDiscimusUtils and TDavinciUtils add
// their register's captions to the shared ones of TDepUtils.

#include "schoolcore_export.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class SCHOOLCORE_EXPORT TDepUtils
{
public:
    // The status of a queued call by the upper-cased first character of the
    // text: B, C, R, V, X; otherwise "Onbekend : " and the text in double
    // quotes.
    static QString StatusString(const QString& status);
    // The error code of a call: C, D, F, I, O, X (upper-cased first
    // character); otherwise as StatusString.
    static QString FoutcodeString(const QString& foutcode);
};

class SCHOOLCORE_EXPORT TDiscimusUtils : public TDepUtils
{
public:
    // 0 "Nieuw object" to 6 "Verwijderd"; else "Onbekende status: <n>".
    static QString DiscimusObjectStatusToString(int status);
    // The kinds of register objects of every register (0 to 10, 1000 to
    // 1011, 2001, 2002, 3000, 3001); else "Onbekend type : <n>".
    static QString DiscimusObjectTypeToString(int objectType);
    // The pupil register's call types; empty for a number it does not use.
    static QString DiscimusCallTypeToString(int callType);
    // "yyyy-mm-dd".
    static QString DateTimeToDiscimusDate(const QDate& date);
    // Characters 1-4, 6-7 and 9-10 as year, month and day; a null date when
    // they do not form a valid date.
    static QDate DiscimusDateToDateTime(const QString& text);
};

class SCHOOLCORE_EXPORT TDavinciUtils : public TDepUtils
{
public:
    // The adult-education register's call types (1001 to 1043); empty for a
    // number it does not use.
    static QString DavinciCallTypeToString(int callType);
};

class SCHOOLCORE_EXPORT TMatrixUtils
{
public:
    // Ten upper-case hexadecimal digits, zero-padded.
    static QString ZerozuCursusNummer(int id);
    // Six upper-case hexadecimal digits, zero-padded (255 gives "0000FF").
    static QString MakeCursusCode(int id);
    // The trimmed text read as a hexadecimal number, written in decimal;
    // a text that is not a hexadecimal number comes back as given.
    static QString GetCursusCode(const QString& code);
};
