#pragma once
// Registers the base screens and shared dialogs with the form manager by
// class name, without a menu place (feature screens, default browsers and
// links open them by name), and the signing dialogs with the signing
// registry. The abstract bases (TSelectieLijstForm, TInstellingGroepenForm,
// the class job executors TKlasJobExecutorForm and TVWOKlasJobExecutorForm,
// TDKOLeerlingSelectieBaseForm and TVWODavinciSyncVerwijderBaseForm) are only
// derived from: the feature modules register their screens.

#include "basescreens_export.h"

class TFormManager;

namespace Regbasescreens {

inline constexpr const char* ModuleName = "basescreens";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Algemeen";

BASESCREENS_EXPORT void RegisterBaseScreens(TFormManager& manager);

} // namespace Regbasescreens
