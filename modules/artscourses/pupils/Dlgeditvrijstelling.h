#pragma once
// The exemption dialog of the pupil verification ("Wijziging vrijstelling"):
// the new exemption of a course line. The caller makes the dialog, calls Init, shows it
// modally and, after OK, writes GetNieuweVrijstelling and GetReden into the
// course line itself:
//
//     TEditVrijstellingForm dialog(this);
//     dialog.Init(DSVrijstellingen, GetConnection(), iuID, oudeVrijstelling);
//     if (dialog.exec() == QDialog::Accepted) ...
//
// The code of the new exemption decides on the reason: "1" clears and hides
// it, "2" shows it to be typed, "3" shows it read-only with the school
// button ("...") and fills it with the enrolment's other academy ("School:
// %s (%s)", institution number and municipality, at most 50 characters);
// other codes leave it as it is. OK needs a new exemption.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TCustomQumoConnection;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class TEditVrijstellingForm : public TQumoDlg
{
public:
    explicit TEditVrijstellingForm(QWidget* parent = nullptr);

    // The exemption codes (P_ID, P_CODE, P_OMSCHRIJVING) for the new
    // exemption, the connection of the school list and the other academy,
    // the enrolment (IU_ID) and the text of the old exemption.
    void Init(TDataSource* vrijstellingen, const std::shared_ptr<TCustomQumoConnection>& connection, int iuID,
              const QString& oudeVrijstelling);

    // After OK: the id of the chosen code (-1 for none) and the reason.
    qint64 GetNieuweVrijstelling() const;
    QString GetReden() const;

    // "School: %s (%s)" of the institution number and municipality, cut to
    // 50 characters.
    static QString SchoolTekst(const QString& instellingsnummer, const QString& gemeente);

    QLabel* LOudeVrijstelling = nullptr;
    QLineEdit* EOudeVrijstelling = nullptr;
    TQumoCustomLookupEdit* LUNieuweVrijstelling = nullptr;
    QLabel* LReden = nullptr;
    QLineEdit* EReden = nullptr;
    QToolButton* BSchool = nullptr;
    QPushButton* BOK = nullptr;

    // The school button's work: the look-up over the schools, the reason
    // filled on OK.
    void BSchoolClick();

private:
    void VrijstellingChanged();
    void AndereAcademieInReden();
    void OpenScholen();
    void UpdateOK();

    TDataSource* FVrijstellingen = nullptr;
    int FIUID = -1;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FAndereAcademie = nullptr;
    TScreenData FData{this};
};
