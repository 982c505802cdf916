#pragma once
// Entering the results of one test: a row per pupil of the test's group
// (server job 185 prepares them with the stored results), a column by the
// quotation of the test's domain (points up to the maximum, a valid letter,
// or a symbol of the school) and an appreciation where the domain asks for
// it. "Ver&werken" applies the rows and runs the job, which stores them; the
// screen closes only through its two buttons. Opened from the teacher's
// test list, view only when the test's period is blocked.

#include "widgets/Qumodbform.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TToetsResultaatForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsResultaatForm)
public:
    explicit TToetsResultaatForm(QWidget* parent = nullptr);

    // Set by the opening screen before it shows this one.
    bool PuntenBekijken() const { return FPuntenBekijken; }
    void SetPuntenBekijken(bool value) { FPuntenBekijken = value; }
    bool IngaveChanged() const { return FIngaveChanged; }
    int JobID() const { return FJobID; }
    qint64 ToetsID() const { return FTTID; }

    TQumoClientDataSet* CDSToetsen() const { return FToetsen; }
    TQumoClientDataSet* CDSResultaat() const { return FResultaat; }
    TQumoClientDataSet* CDSToetsSymbolen() const { return FSymbolen; }
    TQumoDBgrid* DBGResultaat() const { return FGrid; }
    QComboBox* CBEnterRichting() const { return FRichting; }
    QLabel* LBExtra() const { return FExtraLabel; }
    QLineEdit* EDExtra() const { return FExtra; }
    QLineEdit* EDType() const { return FType; }
    QAction* AVerwerken() const { return FVerwerken; }
    QAction* AAnnuleren() const { return FAnnuleren; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    TCloseQueryResult CloseQuery() override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toon();
    void ToetsGeopend();
    void ToetsGesloten();
    void SymbolenGeopend();
    void Verwerken();
    void Annuleren();
    void UpdateActies();
    bool EnterNaarOnder();

    TQumoClientDataSet* FToetsen = nullptr;
    TQumoClientDataSet* FResultaat = nullptr;
    TQumoClientDataSet* FSymbolen = nullptr;
    TDataSource* FDSResultaat = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QComboBox* FRichting = nullptr;
    QLabel* FRichtingLabel = nullptr;
    QLineEdit* FPeriode = nullptr;
    QLineEdit* FDomein = nullptr;
    QLineEdit* FToets = nullptr;
    QLineEdit* FType = nullptr;
    QLabel* FExtraLabel = nullptr;
    QLineEdit* FExtra = nullptr;
    QAction* FVerwerken = nullptr;
    QAction* FAnnuleren = nullptr;

    int FJobID = -1;
    qint64 FTTID = -1;
    bool FPuntenBekijken = false;
    bool FIngaveChanged = false;
    bool FCloseOK = false;
    bool FGetoond = false;
    qint64 FBitFlags = 0;
    int FMaximum = 0;
    int FTypeQuotering = 0;
    QString FLetters;
};
