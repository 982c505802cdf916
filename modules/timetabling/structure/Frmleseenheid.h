#pragma once
// The lesson units of an institution in the work year and those of one
// class: the named parts of a class in one class partition. A unit of an
// institution linked to the learning platform can be queued for it.

#include "Werkjaarid.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TLesEenheidForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesEenheidForm)
public:
    explicit TLesEenheidForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesEenheden = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSPartities = nullptr;
    TQumoClientDataSet* CDSDidditActions = nullptr;
    int SchooljaarId() const { return FSchooljaar.Laatste(); }

    // "Naar Diddit sturen".
    void NaarDiddit();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void VoorOpenen();
    void UpdateActions();
    QString MasterTekst(const char* field) const;

    TDataSource* DSLesEenheden = nullptr;
    TQumoDBgrid* GLesEenheden = nullptr;
    QAction* ADiddit = nullptr;
    TWerkjaarID FSchooljaar;
    TDataSource* FMasterIS = nullptr;
};

class TLesEenheidPerKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesEenheidPerKlasForm)
public:
    explicit TLesEenheidPerKlasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesEenheden = nullptr;
    TQumoClientDataSet* CDSPartities = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* DSLesEenheden = nullptr;
    TQumoDBgrid* GLesEenheden = nullptr;
    TDataSource* FMasterIS = nullptr;
};
