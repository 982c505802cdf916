#pragma once
// Helpers that the pupil screens share.

class QString;
class QWidget;
class TCustomFotoManager;
class TDMQumo;
class TQumoDBForm;

namespace Leerling::Utils {

// The pupil screens' link "Office 365": offered only when the database
// synchronises with Office 365, and leading to the management variant of
// the account screen for users who may open it. Nothing happens without a
// screen, a session module or such a link.
void SetOffice365Formlink(TQumoDBForm* form, TDMQumo* dataModule);

// Tells the user how copying a pupil's photo to or from the photo cabinet
// went: `success` when it did, else the manager's last error, else that
// the pupil has no photo.
void ToonFotoResultaat(bool ok, const QString& success, const TCustomFotoManager& manager);

// Places a dialog in the middle of the window of `on`.
void CentreOn(QWidget* dialog, const QWidget* on);

// Shows the department calls of `provider` (its parameters as a comma text
// of name=value pairs) under the header, modally, centred on `owner`.
void ToonDepartementCalls(QWidget* owner, const QString& header, const QString& provider, const QString& params);

} // namespace Leerling::Utils
