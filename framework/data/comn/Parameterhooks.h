#pragma once
// Named parameter values that the session supplies to reports and queries:
// "WerkDatum", "VoorkeurInstelling", the user's service contracts, ...
//
//     Parameterhooks::RegisterParameterHook(QStringLiteral("WerkDatum"),
//         [](const void* sender, const QString& name, bool sqlForm) { return ...; });
//     QString value;
//     if (Parameterhooks::GetParameterValue(this, QStringLiteral("werkdatum"), true, value)) ...
//
// Whoever fills the parameters of a report or a query asks here for a name
// the report or query does not give a value of itself. The hook gets the
// asker (for a hook that answers per screen), the name as asked and whether
// the value goes into a query (sqlForm: a date then reads "MM/DD/YYYY",
// whatever the locale) and answers the value as text. Names compare without
// regard to case; registering a name again replaces its hook.
//
// User-interface thread only, as the reports and queries that ask.

#include "qumodata_export.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Parameterhooks {

using TParameterHook = std::function<QString(const void* sender, const QString& name, bool sqlForm)>;

QUMODATA_EXPORT void RegisterParameterHook(const QString& name, TParameterHook hook);
QUMODATA_EXPORT void UnRegisterParameterHook(const QString& name);
QUMODATA_EXPORT bool HasParameterHook(const QString& name);
// The names with a hook, sorted.
QUMODATA_EXPORT QStringList ParameterHookNames();
// False (value untouched) when no hook has the name; an exception of the
// hook passes to the caller.
QUMODATA_EXPORT bool GetParameterValue(const void* sender, const QString& name, bool sqlForm, QString& value);

} // namespace Parameterhooks
