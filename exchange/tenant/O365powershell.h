#pragma once
// The texts the server and the client share for the PowerShell side of
// Office 365: a value as a PowerShell string literal, and the split of a
// line of the user-import file.
//
//     const QString line = S("Set-DistributionGroup -Identity ") + O365powershell::PsString(alias);

#include "tenantmodel_export.h"

#include <QString>
#include <QStringList>

namespace O365powershell {

// The value in double quotes, with the back-tick, the dollar sign and every
// double quote (also the typographic ones PowerShell takes for one) escaped
// by a back-tick: the value cannot leave its quotes or be expanded.
TENANTMODEL_EXPORT QString PsString(const QString& value);

// A line split as delimited text on ";" with '"' as quote, not strict:
// blanks and control characters outside quotes end a field too.
TENANTMODEL_EXPORT QStringList SplitsLijn(const QString& line);

} // namespace O365powershell
