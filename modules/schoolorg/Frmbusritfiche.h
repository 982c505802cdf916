#pragma once
// The school's bus rides with their transport company, driver and staff
// guide, and the modal choice of that guide among the staff in service of
// an institution at the work date.

#include "widgets/Qumodbform.h"

class QLineEdit;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoLookupEdit;

namespace Busritten {

// "Name Firstname - Register" without the first-name part when it is
// empty and without the register part when it or the first name is empty;
// empty without a name; cut to size characters.
QString BegeleiderTekst(const QString& naam, const QString& voornaam, const QString& stamboek, int size);

} // namespace Busritten

class TBusritFicheSelectPSForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBusritFicheSelectPSForm)
public:
    explicit TBusritFicheSelectPSForm(QWidget* parent = nullptr);
    ~TBusritFicheSelectPSForm() override;

    // Chooses the institution (when the list holds it) and so opens its
    // staff.
    void Initialize(qint64 instelling);

    // The staff id: written before showing (the staff member to start on),
    // read as the current staff row's PS_ID.
    qint64 PTR() const;
    void SetPTR(qint64 value) { FPTR = value; }
    // Read from the current staff row.
    QString Naam() const;
    QString Voornaam() const;
    QString Stamboek() const;

    TQumoClientDataSet* CDSInstelling = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LEBegeleider = nullptr;
    QPushButton* BOK = nullptr;

private:
    void InstellingChanged();
    QString Current(const char* field) const;

    qint64 FPTR = -1;
};

class TBusritFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBusritFicheForm)
public:
    explicit TBusritFicheForm(QWidget* parent = nullptr);
    ~TBusritFicheForm() override;

    // "...": the guide chosen in the selection screen.
    void BBegeleiderClick();
    // The choice of the selection screen applied to the ride.
    void ApplyBegeleider(qint64 id, const QString& naam, const QString& voornaam, const QString& stamboek);

    TQumoClientDataSet* CDSBusrit = nullptr;
    TQumoClientDataSet* CDSVervoersbedrijven = nullptr;
    TQumoClientDataSet* CDSChauffeurs = nullptr;
    QLineEdit* EDBegeleider = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void InitDataModule() override;

private:
    void ClearBegeleider();
    void ShowBegeleider();

    TDataSource* DSBusrit = nullptr;
};
