#pragma once
// The late-arrival desk: a pupil who comes late puts his identity card in
// the reader at the reception. The screen waits for the card, finds the
// pupil's enrolments valid today, checks that no absence covers the current
// half day yet, and "Verwerken" records a late arrival with code "L" (or the
// code chosen), prints a note for the teacher and texts the parents when
// asked. The card drives the screen: nothing is chosen by hand.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QDateTime>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QTimer;
class TBelgIDFrame;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class TTelaatRegistratieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTelaatRegistratieForm)
public:
    explicit TTelaatRegistratieForm(QWidget* parent = nullptr);

    static constexpr int PollInterval = 500;

    TQumoClientDataSet* CDSInstelling() const { return FInstelling; }
    TQumoClientDataSet* CDSAfwezigheden() const { return FAfwezigheden; }
    TQumoClientDataSet* CDSAfwCodes() const { return FCodes; }
    TBelgIDFrame* Kaart() const { return FKaart; }
    QLabel* LBStatus() const { return FStatus; }
    QLabel* LBDatum() const { return FDatumLabel; }
    QLabel* LBDagdeel() const { return FDagdeelLabel; }
    TQumoCustomLookupEdit* LEInschrijving() const { return FInschrijving; }
    QLineEdit* EReden() const { return FReden; }
    TQumoCustomLookupEdit* LECode() const { return FCode; }
    QCheckBox* CBBriefje() const { return FBriefje; }
    QCheckBox* CBSms() const { return FSms; }
    QPushButton* BVerwerken() const { return FVerwerken; }
    QTimer* Timer() const { return FTimer; }

    QDate Werkdatum() const { return FWerkdatum; }
    int Werkuur() const { return FWerkuur; }

    // The clock the desk reads (the computer's own unless a test sets one).
    std::function<QDateTime()> Klok;

    // One tick of the timer: a card put in or taken out is handled once.
    void Tik();
    void Verwerken();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The note prints the current enrolment.
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void NeemMoment();
    void KaartIngestoken();
    void KaartVerwijderd();
    void ControleerInschrijving();
    void ZendSms();
    void Wachten();
    void Status(const QString& text);
    void CentreerKaart();

    TQumoClientDataSet* FInstelling = nullptr;
    TQumoClientDataSet* FAfwezigheden = nullptr;
    TQumoClientDataSet* FCodes = nullptr;
    TDataSource* FDSAfwezigheden = nullptr;
    TBelgIDFrame* FKaart = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FDatumLabel = nullptr;
    QLabel* FDagdeelLabel = nullptr;
    TQumoCustomLookupEdit* FInschrijving = nullptr;
    QLineEdit* FReden = nullptr;
    TQumoCustomLookupEdit* FCode = nullptr;
    QCheckBox* FBriefje = nullptr;
    QCheckBox* FSms = nullptr;
    QPushButton* FVerwerken = nullptr;
    QTimer* FTimer = nullptr;

    QDate FWerkdatum;
    int FWerkuur = 1;
    bool DoHandleInserted = true;
    bool DoHandleRemoved = false;
    // The enrolment look-up is being filled by the screen itself.
    bool FVullen = false;
    // The report being printed (its four parameters of the screen).
    QString FRapport;
};
