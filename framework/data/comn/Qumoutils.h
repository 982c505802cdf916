#pragma once
// Common helpers of the client framework: the error classes every layer
// raises, the raise routines, and small services (ages, amounts in words,
// job descriptions, temporary folders and file names).
//
// Errors: throw through RaiseClientError (a check on the client failed: the
// user sees the text, the screen stays as it was), RaiseQumoError (a rule of
// the framework or a shared model failed) or RaiseServerError (the server
// refused or failed). They never return. Catch `Exception` (rtl/Rtlerrors.h)
// at the boundary of a user action and show its Message().

#include "qumodata_export.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QDate;

// Base of the framework's own errors.
class QUMODATA_EXPORT EQumoError : public Exception
{
public:
    using Exception::Exception;
    ~EQumoError() override;
};

// A check on the client refused the user's input or action.
class QUMODATA_EXPORT EClientError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EClientError() override;
};

// The application server reported a failure.
class QUMODATA_EXPORT EServerError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EServerError() override;
};

// The result of ExecuteJobWithResult: an empty text means success; status 0
// is a message to show, status 1 a run with warnings that the screen lists.
struct TJobResult
{
    QString Text;
    quint8 Status = 0;

    bool Succeeded() const { return Text.isEmpty(); }
};

namespace Qumoutils {

[[noreturn]] QUMODATA_EXPORT void RaiseClientError(const QString& message);
[[noreturn]] QUMODATA_EXPORT void RaiseClientError(const QString& format,
                                                        std::initializer_list<Sysutils::FormatArg> args);
[[noreturn]] QUMODATA_EXPORT void RaiseQumoError(const QString& message);
[[noreturn]] QUMODATA_EXPORT void RaiseQumoError(const QString& format,
                                                      std::initializer_list<Sysutils::FormatArg> args);
[[noreturn]] QUMODATA_EXPORT void RaiseServerError(const QString& message);
[[noreturn]] QUMODATA_EXPORT void RaiseServerError(const QString& format,
                                                        std::initializer_list<Sysutils::FormatArg> args);

// The texts of one-character Boolean fields: Boolchars[false] is "-",
// Boolchars[true] is "+".
QUMODATA_EXPORT QString Boolchars(bool value);
// "+" reads as true; anything else as false.
QUMODATA_EXPORT bool BoolcharToBool(const QString& text);

// --- ages and amounts in words

// Age in whole years on the date `on`: the years between the two dates, less
// one while the birthday of that year is still to come. Someone born on
// 29 February turns a year older on 1 March in a year without 29 February
// (28 February is still "before the birthday"). A date before the birth date
// gives a negative age (the whole years counted backwards, rounded down: the
// day before the birth date is -1). A null or invalid date gives 0.
QUMODATA_EXPORT int GetLeeftijd(const QDate& birth, const QDate& on);

// The amount as Dutch words, lower case, as written on a payment order:
//   - numbers are written as one word up to and including "duizend", with a
//     blank after "duizend" ("duizend negenhonderdnegenennegentig"); units
//     go before the tens joined by "en" ("eenentwintig", with a diaeresis
//     after an e: "tweeëntwintig", "drieëntwintig"); "honderd" and
//     "duizend" without "een" before them; "miljoen", "miljard" and
//     "biljoen" are separate words ("een miljoen een", "twee miljard");
//   - a negative amount starts with "min ".
// With `bedrag` true the amount is rounded to cents (halves away from zero)
// and written "<euro's> EUR", followed by " en <cents> cent" when there are
// cents; the euros are always named, also when there are none:
// "eenentwintig EUR en vijftig cent", "nul EUR en vijf cent", "nul EUR".
// With `bedrag` false the number is written with all its decimals (up to
// four, trailing zeros dropped), the decimals digit by digit after "komma":
// 12,05 is "twaalf komma nul vijf", 3,25 "drie komma twee vijf".
QUMODATA_EXPORT QString BedragVoluitNL(Currency amount, bool bedrag);

// --- server-job descriptions

// Registers texts[i] as the description of job first + i, replacing what was
// registered under those numbers. Process-wide and safe from any thread.
QUMODATA_EXPORT void RegisterJobDescriptionArray(int first, const QStringList& texts);
// The registered description of the job; empty when none is registered.
QUMODATA_EXPORT QString GetJobDescription(int job);

// --- files and folders

// The system's folder for temporary files, with a trailing "/".
QUMODATA_EXPORT QString GetTempDirectory();
// Creates a new, empty file with a unique name "<prefix><random>.tmp" in the
// folder (the temporary folder when empty) and returns its full path; the
// caller owns the file and removes it. Characters of the prefix that no file
// name may hold become "_", so the file always lands in the folder. Raises
// EQumoError when no file can be created there.
QUMODATA_EXPORT QString GetTempFileName(const QString& folder, const QString& prefix);
// The text as a file name that both Windows and Linux accept: every
// character / \ : * ? " < > | and every control character becomes "_",
// trailing dots and blanks are removed (so "." and ".." cannot come out),
// and an empty result becomes "_".
QUMODATA_EXPORT QString MakeValidfileName(const QString& text);
// The file or folder name taken under the base folder when it is relative;
// an absolute name ("/...", or a drive path such as "C:\data") stays as it
// is. Both "/" and "\" separate folders (stored folder names were often typed
// on Windows); the result is cleaned ("." and doubled separators removed) and
// has no trailing separator. An empty name gives the base folder. The names
// joined here come from the database, so a relative name whose ".." would
// leave the base folder is refused with EClientError ("De map "..." ligt
// buiten de basismap "..."."), instead of pointing somewhere else.
QUMODATA_EXPORT QString ExpandFilenameBaseDir(const QString& name, const QString& baseDir);

} // namespace Qumoutils
