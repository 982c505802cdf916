#pragma once
// The classes of an institution in the work year: location, room,
// calendar, lesson-hour scheme, the standard class group's subject
// package, free fields and parameters named by the institution's caption
// table, flags, and the request to send the class to Diddit.

#include "widgets/Qumodbform.h"

#include <QDate>

class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TKLFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKLFicheForm)
public:
    explicit TKLFicheForm(QWidget* parent = nullptr);
    ~TKLFicheForm() override;

    TQumoClientDataSet* CDSKLFiche = nullptr;
    TQumoClientDataSet* CDSActions = nullptr;

    // "Naar Diddit sturen": every class group of the class to Diddit.
    void BDidditClick();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void CDSSchooljaarAfterOpen(TDataSet& dataSet);
    void CDSKLFicheAfterPost();
    void UpdateDiddit();

    TDataSource* DSKLFiche = nullptr;
    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSLokalen = nullptr;
    TQumoClientDataSet* CDSVakkenpakket = nullptr;
    TQumoClientDataSet* CDSKalender = nullptr;
    TQumoClientDataSet* CDSTijdsvenster = nullptr;
    TQumoClientDataSet* CDSUurschema = nullptr;
    TQumoClientDataSet* CDSKLVVC = nullptr;
    QList<TQumoClientDataSet*> CDSVrijParams;
    QWidget* PVrijeVelden = nullptr;
    QWidget* PVrijeParameters = nullptr;
    TQumoLookupEdit* CBKalender = nullptr;
    QLabel* LKalender = nullptr;
    QLabel* LKalenderInfo = nullptr;
    QPushButton* BDiddit = nullptr;
    QDate FServerDatum;
    int FSchooljaarID = -1;
    QDate FKalenderVanaf;
    bool FMagKalender = false;
    QVariant FPakketVoorPost;
};
