#pragma once
// The small dialog in which the user types a new municipality abroad
// ("Nieuwe buitenlandse gemeente"): its name and postcode, under the name of
// the country it is added to.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class BASESCREENS_EXPORT TNieuweGemeenteForm : public TQumoForm
{
    QUMO_FORM_CLASS(TNieuweGemeenteForm)
public:
    explicit TNieuweGemeenteForm(QWidget* parent = nullptr);
    ~TNieuweGemeenteForm() override;

    QString Gemeente() const;
    // Setting a text puts the cursor after it.
    void SetGemeente(const QString& gemeente);
    QString PostCode() const;
    void SetPostCode(const QString& postCode);
    QString Land() const;
    void SetLand(const QString& land);

    QLineEdit* EGemeente() const { return FGemeente; }
    QLineEdit* EPostNummer() const { return FPostNummer; }
    QLabel* LLand() const { return FLand; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    QLineEdit* FGemeente = nullptr;
    QLineEdit* FPostNummer = nullptr;
    QLabel* FLand = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
