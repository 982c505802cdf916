#pragma once
// "Eigenschappen inschrijving voor cursus": one course row of the
// enrolment wizard's courses page in detail (funding, waiting list,
// reporting, admission, entrance-test score, exemption, tariff and the
// payments of another payer). The courses page fills it from the row and
// writes the row back on OK:
//
//     TVWOIWCursusDetailsForm dialog(page);
//     dialog.SetVrijstellingIGData(tarieven);   // the page's tariff list
//     dialog.SetKlas(...); ... dialog.SetHVN(callFromHVN);
//     switch (dialog.exec()) {
//     case QDialog::Accepted: ... read the properties ...
//     case TVWOIWCursusDetailsForm::mrVerwijderen: ... delete the row ...
//     }
//
// OK is refused while exactly one of the amount paid by another payer and
// the arrangements with other payers is filled.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class TCustomQumoConnection;
class TDataSet;
class TQumoLookupEdit;

// Page Up, Page Down, End, Home and the arrows do nothing in the editor
// (a closed tariff look-up that browsing must not change).
void NegeerBladertoetsen(QLineEdit* editor);

class TVWOIWCursusDetailsForm : public TQumoDlg
{
public:
    // "Verw&ijderen": the row is to be deleted.
    static constexpr int mrVerwijderen = 5;

    explicit TVWOIWCursusDetailsForm(QWidget* parent = nullptr);

    static QString FoutDerdeBetaler();

    QString Klas() const;
    void SetKlas(const QString& value);
    QString Cursus() const;
    void SetCursus(const QString& value);
    bool Financierbaar() const;
    void SetFinancierbaar(bool value);
    bool Wachtlijst() const;
    void SetWachtlijst(bool value);
    bool WachtlijstEnabled() const;
    void SetWachtlijstEnabled(bool value);
    bool ExplicietToegewezen() const;
    void SetExplicietToegewezen(bool value);
    bool NietMeldenDaVinci() const;
    void SetNietMeldenDaVinci(bool value);
    void SetNietMeldenEnabled(bool value);
    int ToelatingDoor() const;
    void SetToelatingDoor(int id);
    void SetToelatingDoorData(TDataSet* list);
    bool CopyToelatingDoor() const;
    void SetCopyToelatingDoor(bool value);
    // Enabled and ticked together.
    void SetCopyToelatingDoorEnabled(bool value);
    // An empty or unreadable text is 0.
    Currency ProefResultaat() const;
    void SetProefResultaat(Currency value);
    QString OpmerkingToelatingsProef() const;
    void SetOpmerkingToelatingsProef(const QString& value);
    QString MotivatieVrijStelling() const;
    void SetMotivatieVrijStelling(const QString& value);
    int VrijstellingIG() const;
    void SetVrijstellingIG(int id);
    void SetVrijstellingIGData(TDataSet* list);
    double Betaald3dePartij() const;
    void SetBetaald3dePartij(double value);
    QString Regelingen3deBetaler() const;
    void SetRegelingen3deBetaler(const QString& value);
    void SetDatamodule(const std::shared_ptr<TCustomQumoConnection>& connection) { FConnection = connection; }
    QDate StartDatumCursus() const { return FStartDatum; }
    void SetStartDatumCursus(const QDate& value) { FStartDatum = value; }
    bool HVN() const { return FHVN; }
    void SetHVN(bool value);

    // The tariff look-up's drop-down opens and closes.
    void VrijstellingOpent();
    void VrijstellingSluit();
    // "...": the arrangements with other payers.
    void KiesRegelingen();
    // OK: refused (the message shown, the dialog open) by the outside-payer
    // rule.
    void Bevestig();

    QCheckBox* CBFinancierbaar = nullptr;
    QCheckBox* CBWachtlijst = nullptr;
    QCheckBox* CBExplicietToegewezen = nullptr;
    QCheckBox* CBNietMeldenDaVinci = nullptr;
    QCheckBox* CBCopyToelatingDoor = nullptr;
    QLabel* LKlas = nullptr;
    QLabel* LCursus = nullptr;
    QLabel* LToelatingDoor = nullptr;
    QLabel* LVrijstellingIG = nullptr;
    TQumoLookupEdit* LEToelatingDoor = nullptr;
    TQumoLookupEdit* LEVrijstellingIG = nullptr;
    QLineEdit* EProefResultaat = nullptr;
    QLineEdit* EOpmerking = nullptr;
    QLineEdit* EMotivatie = nullptr;
    QDoubleSpinBox* EBetaald3dePartij = nullptr;
    QLineEdit* ERegelingen = nullptr;
    QAction* ARegelingen = nullptr;

private:
    void UpdateToegewezen();
    void WachtlijstGeklikt();

    TDataSet* FTarieven = nullptr;
    TDataSet* FToelatingen = nullptr;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    QDate FStartDatum;
    bool FHVN = false;
    int FVrijstellingID = -1;
    bool FVrijstellingGekozen = false;
    bool FVrijstellingLaden = false;
};
