#include "Regadminframes.h"

#include "Fraadminprefs.h"
#include "Fraafwezigsettings.h"
#include "Frallofichesettings.h"

#include <QtGlobal>

namespace Regadminframes {

void RegisterAdminFrames()
{
    // The absence page registers itself first (below); registering it
    // again keeps its first place, so the dialog shows it once.
    RegisterSettings(SettingsFrameClassOf<TAdminPrefsFrame>(QStringLiteral("TAdminPrefsFrame")));
    RegisterSettings(SettingsFrameClassOf<TAfwezigSettingsFrame>(QStringLiteral("TAfwezigSettingsFrame")));
    RegisterSettings(SettingsFrameClassOf<TLLOLeerlingFicheSettingsFrame>(QStringLiteral("TLLOLeerlingFicheSettingsFrame")));
}

} // namespace Regadminframes

namespace {

void RegisterOnLoad()
{
    RegisterSettings(SettingsFrameClassOf<TAfwezigSettingsFrame>(QStringLiteral("TAfwezigSettingsFrame")));
    Regadminframes::RegisterAdminFrames();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(RegisterOnLoad)
