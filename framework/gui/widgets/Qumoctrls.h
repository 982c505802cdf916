#pragma once
// Hooks through which the application gives the framework's controls the
// date the user works on.
//
//     Qumoctrls::OnGetDateFirstTime() = [](QDate& date) { date = WorkDate(); };
//     Qumoctrls::OnGetWerkdatum() = [] { return WorkDate(); };
//
// OnGetDateFirstTime: the date a date editor shows first when its field is
// empty (its calendar opens on it). OnGetWerkdatum: the work date the
// report-parameter pages fill in for a date parameter. Empty hooks leave
// today. User-interface thread only.

#include "qumogui_export.h"

#include <QDate>
#include <QString>

#include <functional>

namespace Qumoctrls {

QUMOGUI_EXPORT std::function<void(QDate& date)>& OnGetDateFirstTime();
QUMOGUI_EXPORT std::function<QDate()>& OnGetWerkdatum();

// What the hooks give: today when they are not set.
QUMOGUI_EXPORT QDate DateFirstTime();
QUMOGUI_EXPORT QDate Werkdatum();

// The skin of the program: a Qt style name ("Fusion"), used while skins are
// on. Setting either raises OnSkinChange when the value changes.
QUMOGUI_EXPORT bool GetUseSkins();
QUMOGUI_EXPORT void SetUseSkins(bool value);
QUMOGUI_EXPORT QString GetSkinName();
QUMOGUI_EXPORT void SetSkinName(const QString& name);
QUMOGUI_EXPORT std::function<void()>& OnSkinChange();

} // namespace Qumoctrls
