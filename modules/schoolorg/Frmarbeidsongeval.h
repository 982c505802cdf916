#pragma once
// The school and work accidents of an institution. One accident record
// (provider "DSPOngevalOpvolgingFiche") hangs on a document of the
// institution; a staff member's accident is shown by the prevention screen
// (TArbeidsOngevalPreventieForm: victim, causes, the 5 by 5 risk matrix,
// the prevention adviser's part, measures, signature and the declaration
// "Aangifte A"), any other victim's by the school-accident screen
// (TOngevalPreventieForm: the school's declaration in three parts, the
// insurer's information with the invoices, the prevention service's part).
// Both open on the document id their caller sets (SetDocID).

#include "Frmongevalfiche.h"

#include <QDate>

class QColor;
class QComboBox;
class TDataSet;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoDBSpinEdit;

namespace Arbeidsongeval {

// The risk zone (1 to 3) of an expected effect and a chance of recurrence,
// both 1 to 5; 0 outside.
int Zone(int effect, int kans);
// The colour of a zone as the matrix and its legend show it.
QColor ZoneKleur(int zone);
// "first name name" and " (type)" when the person type has a text.
QString PersoonBeschrijving(const QString& voornaam, const QString& naam, int persoonType);
// The internal file number of an accident: the year of its date, "/", its
// id; empty without a date.
QString DossierNummer(const QDate& datum, qint64 roID);
// The calculated RO_PERSOONBESCHRIJVING of a record dataset (closed).
void AddBeschrijving(TDataSet& fiche);
// The name=value items of a staff member's work-accident declaration, from
// the accident record.
QStringList AangifteWaarden(TDataSet& fiche);

} // namespace Arbeidsongeval

class TArbeidsOngevalPreventieForm : public TOngevalFicheForm
{
    QUMO_FORM_CLASS(TArbeidsOngevalPreventieForm)
public:
    explicit TArbeidsOngevalPreventieForm(QWidget* parent = nullptr);
    ~TArbeidsOngevalPreventieForm() override;

    // The school's layout (true) or the prevention adviser's full one.
    void SetSimpleLayout(bool value);
    bool SimpleLayout() const { return FSimpleLayout; }

    // A double click on the matrix cell (column: effect, row: chance).
    void GRRisicoDblClick(int row, int column);
    void BAangifteAClick();
    // The job data of the declaration's job, as last sent.
    const QVariantList& AangifteJobData() const { return FJobData; }

    TQumoClientDataSet* CDSKamer = nullptr;
    TQumoClientDataSet* CDSKorteTermijn = nullptr;
    TQumoClientDataSet* CDSLangeTermijn = nullptr;
    TQumoClientDataSet* CDSPSDocID = nullptr;
    QTabWidget* PCFiche = nullptr;
    QTableWidget* GRRisico = nullptr;
    QPushButton* BAangifteA = nullptr;

protected:
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    void OpenDatasets() override;
    void FicheAfterOpen();
    void FicheAfterScroll();
    void RisicoChanged();
    void UpdateAangifteButton();
    void ApplyLayout();
    void OpenMaatregelen();

    TDataSource* DSKorteTermijn = nullptr;
    TDataSource* DSLangeTermijn = nullptr;
    QWidget* FNummer = nullptr;
    QLabel* FNummerLabel = nullptr;
    QList<QWidget*> FVolledigePages;
    QList<QWidget*> FSlachtofferEdits;
    bool FSimpleLayout = false;
    bool FIgnoreColRow = false;
    bool FVolledigeFicheOffered = false;
    bool FAangifteSchoolOffered = false;
    QVariantList FJobData;
};
