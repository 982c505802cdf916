#pragma once
// The state of the latest double-enrolment query of the preferred
// institution in this school year, shown once a day after login: how many
// pupils are also enrolled elsewhere and how many of them may be written
// out here.

#include "widgets/Qumodbform.h"

#include <QDate>

class QLabel;
class QPushButton;
class TFormManager;
class TQumoClientDataSet;

namespace Frmdiscimusdashboard {

// The result line for the counts of job 343's rows.
QString ResultaatTekst(qint64 totaal, qint64 subtotaal);
// Whether the login event shows the dashboard: the user may open it, the
// setting is on and it was not shown today.
bool MoetTonen(bool magOpenen, bool tonen, const QDate& laatst, const QDate& vandaag);
// Registers the login event "DiscimusDashboard" of the module.
void RegisterLoginEvent(TFormManager& manager);

} // namespace Frmdiscimusdashboard

class TDiscimusDashboardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusDashboardForm)
public:
    explicit TDiscimusDashboardForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLaatste() const { return FCDSLaatste; }
    QLabel* LLaatsteRaadpleging() const { return FLLaatste; }
    QLabel* LResultaat() const { return FLResultaat; }
    QPushButton* BOverzicht() const { return FBOverzicht; }
    // Reads the latest queries and the counts again (as when shown).
    void Vernieuw();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GaNaarOverzicht();

    TQumoClientDataSet* FCDSLaatste = nullptr;
    TQumoClientDataSet* FCDSTelling = nullptr;
    QLabel* FLLaatste = nullptr;
    QLabel* FLResultaat = nullptr;
    QPushButton* FBOverzicht = nullptr;
};
