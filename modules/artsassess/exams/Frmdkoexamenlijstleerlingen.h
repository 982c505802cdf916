#pragma once
// From the exam lists to their deliberation: the exam lists of an
// institution for the work year, and the participants of one list in their
// order, ticked to print their certificates (each once, with the template
// of its type) beside the record of the list ("PV").

#include "widgets/Qumodbform.h"

#include <QSet>
#include <QString>

class QAction;
class QLabel;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TDKOInstellingExamenlijstenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOInstellingExamenlijstenForm)
public:
    explicit TDKOInstellingExamenlijstenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSExamenlijsten() const { return FExamenlijsten; }

private:
    TQumoClientDataSet* FExamenlijsten = nullptr;
};

class TDKOExamenlijstLeerlingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOExamenlijstLeerlingenForm)
public:
    explicit TDKOExamenlijstLeerlingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDeelnemers() const { return FDeelnemers; }
    TDataSource* DSDeelnemers() const { return FDSDeelnemers; }
    TQumoCustomLookupEdit* EExamenlijst() const { return FExamenlijst; }
    QAction* AFetch() const { return FFetch; }
    QAction* AClear() const { return FClear; }
    QAction* APrint() const { return FPrint; }
    QAction* ASelectAll() const { return FSelectAll; }
    QAction* ASelectNone() const { return FSelectNone; }
    QToolButton* BFetch() const { return FFetchButton; }
    // The certificates printed in the current run.
    const QSet<qint64>& DKSID() const { return FDKSID; }

    // Prints the certificates of the ticked participants.
    void PrintStudiebewijzen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Ophalen();
    void Leegmaken();
    void Selecteer(bool aan);
    void UpdateActies();

    TQumoClientDataSet* FDeelnemers = nullptr;
    TDataSource* FDSDeelnemers = nullptr;
    TDataSource* FLijstBron = nullptr;
    TQumoCustomLookupEdit* FExamenlijst = nullptr;
    QLabel* FOmschrijving = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FFetchButton = nullptr;
    QAction* FFetch = nullptr;
    QAction* FClear = nullptr;
    QAction* FPrint = nullptr;
    QAction* FSelectAll = nullptr;
    QAction* FSelectNone = nullptr;
    QSet<qint64> FDKSID;
    QString FSjabloon;
    bool FShowDialog = false;
    bool FInRun = false;
};
