#pragma once
// The dialog that runs before a new staff record is made. It looks for the
// person in the whole database (by national number, else by name, first
// name and birth date), optionally from an eID card, and decides: a new
// fiche (OK), only a service contract in the user's school for an existing
// person, or nothing here (an applicant, a person in service elsewhere, or
// a cancel).
//
//     TPersoneelsLid lid;                       // the caller owns it
//     bool kaart = false;
//     if (Dlgnewpersoneelslid::AllowNewPersoneelslid(lid, instellingen, kaart, this)) ...

#include "widgets/Qumodbform.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TDataSet;
class TPersoneelsLid;
class TQumoClientDataSet;
class TQumoDBgrid;

class TNewPersoneelslidForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TNewPersoneelslidForm)
public:
    enum TPage
    {
        pgIdentificatie,
        pgSelectie,
        pgDienstverband,
        pgSollicitant,
        pgGeenDienstverband
    };

    explicit TNewPersoneelslidForm(QWidget* parent = nullptr);
    ~TNewPersoneelslidForm() override;

    // The person the dialog fills (the caller's) and the caller's list of
    // institutions (nullptr: every institution of the database).
    void SetPersoneelsLid(TPersoneelsLid* lid) { FLid = lid; }
    void SetInstellingen(TDataSet* instellingen) { FInstellingen = instellingen; }
    bool CardData() const { return FCardData; }
    // The existing person chosen, -1 for a new person.
    int PSID() const { return FPSID; }
    TPage Page() const;
    // The day the proposed dates are reckoned from (today unless set).
    void SetToday(const QDate& today) { FToday = today; }
    bool OKEnabled() const;
    // OK on the current page.
    void OKClick();
    // Reads an eID card through the card dialog.
    void ReadEID();


protected:
    void InitDataModule() override;

private:
    void ShowPage(TPage page);
    void Search();
    void CopySearchData();
    void HandleExisting(int psID, const QString& code);
    void PrepareGeenDienstverband(bool nieuw);
    void CreateDienstverband();
    void UpdateOK();
    QDate DateOf(const QLineEdit* edit) const;

    TPersoneelsLid* FLid = nullptr;
    TDataSet* FInstellingen = nullptr;
    bool FCardData = false;
    int FPSID = -1;
    QDate FToday;

    TQumoClientDataSet* FSearchByRR = nullptr;
    TQumoClientDataSet* FSearchByName = nullptr;
    TQumoClientDataSet* FSelectGemeente = nullptr;
    TQumoClientDataSet* FDienstverband = nullptr;
    TQumoClientDataSet* FSelectInstelling = nullptr;
    TQumoClientDataSet* FNewDV = nullptr;

    QStackedWidget* FPages = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    QLineEdit* FGeboortedatum = nullptr;
    QLineEdit* FRijksregisternummer = nullptr;
    QComboBox* FGeslacht = nullptr;
    QRadioButton* FNieuw = nullptr;
    QRadioButton* FBestaand = nullptr;
    TQumoDBgrid* FSelectieGrid = nullptr;
    QLabel* FGeenDVLabel = nullptr;
    QComboBox* FInstelling = nullptr;
    QLineEdit* FVan = nullptr;
    QLineEdit* FTot = nullptr;
    QPushButton* FOK = nullptr;
};

namespace Dlgnewpersoneelslid {

// Shows the dialog modally for the person; true when a new fiche is to be
// made from it. cardData: the data came from an eID card. The dialog works
// on the owner's connection.
bool AllowNewPersoneelslid(TPersoneelsLid& lid, TDataSet* instellingen, bool& cardData, QWidget* owner = nullptr);

} // namespace Dlgnewpersoneelslid
