#pragma once
// The first start on a new database: nobody can sign in yet, and there is
// no built-in password. The administrator chooses a name and a password
// (typed twice, at least eight characters) and whether the demo school is
// put in the database.
//
// Controls by name: EDGebruiker, EDWachtwoord, EDHerhaling, CBDemoschool,
// LMelding, BOK, BAnnuleren.

#include "qumogui_export.h"
#include "db/Appserver.h"

#include "Qumodlg.h"
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Firststart {

constexpr int MinPasswordLength = ::MinPasswordLength;

// Why the choice cannot be taken (a Dutch text for the user), empty when it can.
QUMOGUI_EXPORT QString CheckAdministrator(const QString& name, const QString& password, const QString& repeated);

} // namespace Firststart

class QUMOGUI_EXPORT TFirstStartDialog : public TQumoDlg
{
public:
    explicit TFirstStartDialog(QWidget* parent = nullptr);
    ~TFirstStartDialog() override;

    QString UserName() const;
    QString Password() const;
    bool CreateDemoSchool() const;
    QString Message() const;

    // Accepts the dialog when the choice can be taken, else shows why.
    bool TryAccept();

private:
    QLineEdit* FUser = nullptr;
    QLineEdit* FPassword = nullptr;
    QLineEdit* FRepeated = nullptr;
    QCheckBox* FDemo = nullptr;
    QLabel* FMessage = nullptr;
};
