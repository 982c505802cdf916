#pragma once
// The login dialog: user name, password and, when the server offers more
// than one, the database. OK signs in on the connection; a refused login
// shows the server's reason in the dialog and leaves it open for another
// try, so only a successful login (or Annuleren) closes it.
//
// Controls by name: EDGebruiker, EDWachtwoord, CBDatabank, LMelding, BOK,
// BAnnuleren.

#include "qumogui_export.h"

#include "Qumodlg.h"
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCustomQumoConnection;

class QUMOGUI_EXPORT TLoginDialog : public TQumoDlg
{
public:
    explicit TLoginDialog(std::shared_ptr<TCustomQumoConnection> connection, QWidget* parent = nullptr);
    ~TLoginDialog() override;

    QString UserName() const;
    void SetUserName(const QString& name);
    // The reason of the last refusal, empty when none.
    QString Message() const;
    int Attempts() const { return FAttempts; }

    // Tries the login with what was typed; true when signed in (the dialog
    // is then accepted).
    bool TryLogin();

private:
    void ShowMessage(const QString& text);

    std::shared_ptr<TCustomQumoConnection> FConnection;
    QLineEdit* FUser = nullptr;
    QLineEdit* FPassword = nullptr;
    QComboBox* FDatabase = nullptr;
    QLabel* FDatabaseLabel = nullptr;
    QLabel* FMessage = nullptr;
    QPushButton* FOK = nullptr;
    int FAttempts = 0;
};

namespace Logindialog {

// Shows the login dialog on the connection; true when a user signed in. The
// last user name is remembered in the settings file.
QUMOGUI_EXPORT bool Execute(const std::shared_ptr<TCustomQumoConnection>& connection, QWidget* parent = nullptr);
// The user name the next login dialog starts with (the first start names
// the administrator this way).
QUMOGUI_EXPORT void RememberUser(const QString& name);

} // namespace Logindialog
