#pragma once
// The older compressed reports (".wrp"): one zlib stream holding an Int32
// length L (little-endian) and L bytes of a binary component stream.
//
// The catalogue needs four properties of the report's root object; they are
// picked out of the stream's text form without creating the report's classes.
// The password is the report's own, carried in clear by the format: it is
// handed to the code that checks it and to nothing else.

#include "reportengine_export.h"

#include <QString>

class QIODevice;

struct TWRPReportInfo
{
    QString Description; // each line ended by CR LF
    QString Title;
    QString Password;
    QString ReportCode;
};

namespace Reportengine::Wrpreportinfo {

// Most bytes a ".wrp" file may unpack to; a file that unpacks beyond it is
// refused as damaged.
inline constexpr qint64 MaxInflatedSize = 64 * 1024 * 1024;

// Writes the text form of the report's component stream into dest. Raises
// EFOpenError for a file that cannot be opened, ECompressionError for a
// broken zlib stream, EReadError for a bad length or component stream.
REPORTENGINE_EXPORT void ExtractReportSource(const QString& fileName, QIODevice& dest);

// The four properties of the root object that come before its first child.
REPORTENGINE_EXPORT void ExtractReportInfo(const QString& fileName, TWRPReportInfo& info);

// The same walk over a text form already at hand.
REPORTENGINE_EXPORT TWRPReportInfo ReportInfoFromSource(const QString& source);

} // namespace Reportengine::Wrpreportinfo
