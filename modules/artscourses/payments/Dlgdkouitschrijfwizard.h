#pragma once
// "Leerling stopt lessen": an arts-school pupil stops, wholly or for some
// options and subjects, on a date. The dialog shows the pupil, the options
// and subjects running on the stop date (a tree to tick), the amounts due
// of the enrolment and what of them is refunded, and hands it all to
// server job 252, which ends the enrolment or the courses and books the
// refunds. It closes with OK only after the job ran.
//
//     TDKOUitschrijfWizard wizard(this);
//     wizard.SetDataModule(DMQumo());
//     wizard.FInuitID = iu; wizard.FSCID = sc; wizard.FLLID = ll;
//     wizard.SetDatum(QDate::currentDate());
//     wizard.InitWizard();                     // raises when it cannot open
//     if (wizard.exec() == QDialog::Accepted) ... wizard.GetDatum(),
//         wizard.FUseInschrijfwizard ...
//
// The rules are Dkouitschrijfregels'.

#include "Dkouitschrijfregels.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDMQumo;
class TQumoClientDataSet;

class TDKOUitschrijfWizard : public TQumoDlg
{
public:
    explicit TDKOUitschrijfWizard(QWidget* parent = nullptr);

    void SetDataModule(TDMQumo* dataModule);
    // The stop date: the date edit, the refunds and the rental warning.
    void SetDatum(const QDate& datum);
    QDate GetDatum() const;
    // Reads the pupil, his courses, amounts due and rentals; raises when one
    // of them is missing.
    void InitWizard();

    // Checking or unchecking a node as a click on its box does.
    void ToggleNode(QTreeWidgetItem* item);
    // "Bedrag aanpassen" on the selected line of the refund list.
    void BedragAanpassen();

    const Dkouitschrijfregels::TTebetalenList& TeBetalen() const { return FTeBetalen; }
    const Dkouitschrijfregels::TUitschrijfBoom& Boom() const { return FNodeList; }
    bool OfficieelMag = false;
    bool OfficieelMoet = false;

    int FInuitID = -1;
    int FSCID = -1;
    int FLLID = -1;
    bool FUseInschrijfwizard = false;

    QLabel* LBLeerling = nullptr;
    QLabel* LBTotaalBetaald = nullptr;
    QLabel* LBHuurWaarschuwing = nullptr;
    QDateEdit* EDDatum = nullptr;
    QRadioButton* RBVolledig = nullptr;
    QRadioButton* RBGedeeltelijk = nullptr;
    QTreeWidget* TVVakken = nullptr;
    QCheckBox* CBTweedeOptie = nullptr;
    QCheckBox* CBFinancierbaarheid = nullptr;
    QListWidget* CLBTerugbetaling = nullptr;
    QPushButton* BBedragAanpassen = nullptr;
    QCheckBox* CBInschrijfwizard = nullptr;
    QPushButton* BOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DisplayTree();
    void SyncTree();
    // The rules of the stop date applied, then the list drawn.
    void DisplayTeBetalen();
    // The list drawn as the items are.
    void ToonTeBetalen();
    void CheckHuur();
    void DatumGewijzigd();
    void KeuzeGewijzigd();
    void UpdateOK();
    void UpdateBedragKnop();
    void BOKClick();

    TDMQumo* FDataModule = nullptr;
    TQumoClientDataSet* CDSLeerlingInfo = nullptr;
    TQumoClientDataSet* CDSVakkenInfo = nullptr;
    TQumoClientDataSet* CDSBetalingeninfo = nullptr;
    TQumoClientDataSet* CDSHuurInstrument = nullptr;
    Dkouitschrijfregels::TUitschrijfBoom FNodeList;
    Dkouitschrijfregels::TTebetalenList FTeBetalen;
    QList<QTreeWidgetItem*> FItems;
    bool FGeinitialiseerd = false;
    bool FBezig = false;
    TScreenData FData{this};
};
