/*
 * Keeps a process-wide table of callbacks by name and runs the matching one when a value is asked
 * for. Each entry point trims and upper-cases the name first, so " werkdatum " finds the hook
 * registered as "WerkDatum".
 */
#include "comn/Parameterhooks.h"

#include <QMap>

namespace Parameterhooks {

namespace {

// By name in upper case.
QMap<QString, TParameterHook>& Hooks()
{
    static QMap<QString, TParameterHook> hooks;
    return hooks;
}

} // namespace

void RegisterParameterHook(const QString& name, TParameterHook hook)
{
    const QString key = name.trimmed().toUpper();
    if (key.isEmpty())
        return;
    // An empty std::function acts as a removal, so the table holds no hook that would throw when
    // called.
    if (hook)
        Hooks().insert(key, std::move(hook));
    else
        Hooks().remove(key);
}

void UnRegisterParameterHook(const QString& name)
{
    Hooks().remove(name.trimmed().toUpper());
}

bool HasParameterHook(const QString& name)
{
    return Hooks().contains(name.trimmed().toUpper());
}

QStringList ParameterHookNames()
{
    return Hooks().keys();
}

bool GetParameterValue(const void* sender, const QString& name, bool sqlForm, QString& value)
{
    const auto it = Hooks().constFind(name.trimmed().toUpper());
    if (it == Hooks().constEnd())
        return false;
    // A copy: the hook may register or remove hooks while it runs.
    const TParameterHook hook = it.value();
    // The hook receives the name as asked, not the normalised key.
    value = hook(sender, name, sqlForm);
    return true;
}

} // namespace Parameterhooks
