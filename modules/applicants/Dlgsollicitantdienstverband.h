#pragma once
// Asks the school and the start date of an applicant's new service
// relation: the person's description, a look-up over the schools of the
// governing body (the caller's data source, key SC_ID) and the date.
// "&Ok" is offered once a school is chosen and a date set.

#include "widgets/Qumodlg.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QPushButton;
class TDataSource;
class TQumoLookupEdit;

class TSollicitantNieuwDienstverbandForm : public TQumoDlg
{
public:
    explicit TSollicitantNieuwDienstverbandForm(QWidget* parent = nullptr);

    void Initialize(const QString& persoon, TDataSource* scholen, const QDate& datum);
    QDate GetDatum() const;
    void SetDatum(const QDate& datum);
    // The chosen SC_ID, -1 when none.
    int GetInstelling() const;
    void SetInstelling(int scID);

    QLabel* LPersoon() const { return FPersoon; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    QDateEdit* DEVanaf() const { return FVanaf; }
    QPushButton* BOk() const { return FOk; }

private:
    void UpdateOk();

    QLabel* FPersoon = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    QDateEdit* FVanaf = nullptr;
    QPushButton* FOk = nullptr;
};
