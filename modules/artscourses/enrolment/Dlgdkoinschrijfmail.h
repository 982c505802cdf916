#pragma once
// The content of an e-mail enrolment that the pupil page of the arts-school
// enrolment wizards loaded, read-only: the pupil, the contact data and the
// extra values (the parents' numbers and addresses, the text-message
// choices and the comment fields) as a list of type and value. It shows
// without blocking and frees itself when closed.
//
//     auto* mail = new TDKOInschrijfMailForm(page);
//     mail->SetMailData(emailInschrijving);
//     mail->show();

#include "widgets/Qumodlg.h"

#include <QList>
#include <QString>

#include <utility>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TDKOEmailInschrijving;

namespace Dlgdkoinschrijfmail {
// The extra values in the order the list shows them: the name and the
// value, or the bare text of a text-message choice (empty value).
QList<std::pair<QString, QString>> ExtraGegevens(const TDKOEmailInschrijving& mail);
} // namespace Dlgdkoinschrijfmail

class TDKOInschrijfMailForm : public TQumoDlg
{
public:
    explicit TDKOInschrijfMailForm(QWidget* parent = nullptr);
    ~TDKOInschrijfMailForm() override;

    // Keeps the e-mail enrolment's values and shows them.
    void SetMailData(const TDKOEmailInschrijving& mail);

    QLineEdit* ENaam = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QLineEdit* EGeboortedatum = nullptr;
    QLineEdit* ERijksregisterNummer = nullptr;
    QLineEdit* EGeboorteGemeentePostCode = nullptr;
    QLineEdit* EGeboorteGemeenteNaam = nullptr;
    QLineEdit* EGeboorteLandNisCode = nullptr;
    QLineEdit* EStraat = nullptr;
    QLineEdit* EStraatNr = nullptr;
    QLineEdit* EStraatBus = nullptr;
    QLineEdit* EGemeentePostcode = nullptr;
    QLineEdit* EGemeenteNaam = nullptr;
    QLineEdit* ELandNiscode = nullptr;
    QLineEdit* ETelefoon = nullptr;
    QLineEdit* EGSM = nullptr;
    QLineEdit* EEMail = nullptr;
    QTableWidget* VEComments = nullptr;
    QPushButton* BClose = nullptr;
};
