#pragma once
// Sets a new password of a user account: the new password twice. The owner
// says how the password reaches the server (OnSetPassword, which raises when
// the server refuses); the dialog never keeps or shows it.
//
//     TResetUserWachtwoordForm dialog(this);
//     dialog.SetGebruiker(naam);
//     dialog.OnSetPassword = [&](const QString& wachtwoord) { ExecuteJob(..., {id, wachtwoord}); };
//     if (dialog.ShowModal() == mrOk) ...
//
// Init takes the user's name from a dataset of logins (field U_NAAM);
// SetPasswordRules makes OK check the database's password rules before the
// password is handed on (the server checks them again).

#include "qumogui_export.h"
#include "net/Qumoauthcomn.h"
#include "widgets/Qumoform.h"

#include <functional>

class QLabel;
class QLineEdit;
class TDataSet;

class QUMOGUI_EXPORT TResetUserWachtwoordForm : public TQumoForm
{
    QUMO_FORM_CLASS(TResetUserWachtwoordForm)
public:
    explicit TResetUserWachtwoordForm(QWidget* parent = nullptr);
    ~TResetUserWachtwoordForm() override;

    void SetGebruiker(const QString& naam);
    // The current login of the dataset: its U_NAAM.
    void Init(TDataSet& logins);
    void SetPasswordRules(const TQumoPasswordOptions& rules);
    // Centred on the screen the dialog shows on.
    void CentreOnScreen();
    QLineEdit* EWachtwoord() const { return FWachtwoord; }
    QLineEdit* EHerhaling() const { return FHerhaling; }

    // Checks the two entries ("Het wachtwoord mag niet leeg zijn", "De twee
    // wachtwoorden zijn niet gelijk") and, when set, the password rules
    // (TQumoAuthComn::PolicyMessage), hands the password on and closes
    // with OK.
    void BOKClick();

    std::function<void(const QString& wachtwoord)> OnSetPassword;

private:
    QLabel* FGebruiker = nullptr;
    QLineEdit* FWachtwoord = nullptr;
    QLineEdit* FHerhaling = nullptr;
    bool FCheckRules = false;
    TQumoPasswordOptions FRules;
};
