#pragma once
// Helpers that the pupil screens share.

class QString;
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

} // namespace Leerling::Utils
