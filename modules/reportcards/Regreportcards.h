#pragma once
// The registration unit of the report-card module: the loader calls its
// entry point, which registers the module's screens under the top menu
// "Rapporten" in the order of one table, its scheduled-job dialogs with
// their job numbers and, unless another module holds it, the pupil search.

#include <QString>

class TFormManager;

namespace Regreportcards {

inline constexpr const char* ModuleName = "reportcards";
// What the module navigator calls the module.
inline constexpr const char* ModuleCaption = "Rapporten";
inline constexpr const char* TopMenu = "Rapporten";

void Register(TFormManager& manager);

} // namespace Regreportcards
