/*
 * Asks for the name and password of the first administrator, and whether to add demo data, while
 * the database has no users. OK goes to TryAccept, which hands the raw fields to
 * CheckAdministrator and either shows the problem inside the dialog or accepts it. The caller
 * reads the choices through the getters afterwards; nothing is stored here.
 */
#include "Firststart.h"

#include "comn/Mgrapp.h"

#include "Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Firststart {

// Returns the first problem found as a text for the user, or an empty string when the input is
// good. The order decides which message appears when several things are wrong.
QString CheckAdministrator(const QString& name, const QString& password, const QString& repeated)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Geef een gebruikersnaam in voor de beheerder.");
    if (password.size() < MinPasswordLength)
        return QStringLiteral("Het wachtwoord moet minstens %1 tekens lang zijn.").arg(MinPasswordLength);
    // Reached by a password that is long enough but consists of whitespace alone. Spaces within or
    // around other characters are allowed.
    if (password.trimmed().isEmpty())
        return QStringLiteral("Het wachtwoord mag niet uit spaties alleen bestaan.");
    if (password != repeated)
        return QStringLiteral("De twee wachtwoorden zijn niet gelijk.");
    return {};
}

} // namespace Firststart

TFirstStartDialog::TFirstStartDialog(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(QStringLiteral("FirstStartDialog"));
    QString title = Mgrapp::ApplicationManager().Title();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Eerste start") : QStringLiteral("Eerste start - %1").arg(title));

    auto* intro = new QLabel(
        QStringLiteral("Deze databank heeft nog geen gebruikers. Kies de naam en het wachtwoord van de "
                       "beheerder; het wachtwoord telt minstens %1 tekens.")
            .arg(Firststart::MinPasswordLength),
        this);
    intro->setWordWrap(true);

    FUser = Named<QLineEdit>(QStringLiteral("EDGebruiker"), QStringLiteral("admin"), this);
    FPassword = Named<QLineEdit>(QStringLiteral("EDWachtwoord"), this);
    FPassword->setEchoMode(QLineEdit::Password);
    FRepeated = Named<QLineEdit>(QStringLiteral("EDHerhaling"), this);
    FRepeated->setEchoMode(QLineEdit::Password);
    FDemo = Named<QCheckBox>(QStringLiteral("CBDemoschool"),
                             QStringLiteral("De &demoschool in de databank zetten"), this);
    FDemo->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Gebruiker:"), FUser);
    form->addRow(QStringLiteral("&Wachtwoord:"), FPassword);
    form->addRow(QStringLiteral("&Herhaal wachtwoord:"), FRepeated);
    form->addRow(QString(), FDemo);

    FMessage = Named<QLabel>(QStringLiteral("LMelding"), this);
    FMessage->setWordWrap(true);
    FMessage->setStyleSheet(QStringLiteral("color: #b00020;"));
    FMessage->hide();

    // The OK button runs TryAccept rather than accept, so a rejected input keeps the dialog open.
    QDialogButtonBox* buttons = Qumodlg::AddOkCancelButtons(this, [this] { TryAccept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(FMessage);
    layout->addWidget(buttons);
    FPassword->setFocus();
}

TFirstStartDialog::~TFirstStartDialog() = default;

// Trimmed, just as the check ignores outer spaces when it looks for an empty name.
QString TFirstStartDialog::UserName() const
{
    return FUser->text().trimmed();
}

// Not trimmed: outer spaces are part of the password, and they counted in the length and in the
// comparison.
QString TFirstStartDialog::Password() const
{
    return FPassword->text();
}

bool TFirstStartDialog::CreateDemoSchool() const
{
    return FDemo->isChecked();
}

QString TFirstStartDialog::Message() const
{
    // isHidden tells whether the label itself was hidden, so a message is also found while the
    // dialog is not on screen; isVisible would be false then.
    return FMessage->isHidden() ? QString() : FMessage->text();
}

bool TFirstStartDialog::TryAccept()
{
    const QString problem = Firststart::CheckAdministrator(FUser->text(), FPassword->text(), FRepeated->text());
    if (!problem.isEmpty()) {
        FMessage->setText(problem);
        FMessage->show();
        // Only the repetition is emptied. The first password stays in its field for correction and
        // must be typed again below it.
        FRepeated->clear();
        FPassword->setFocus();
        return false;
    }
    accept();
    return true;
}
