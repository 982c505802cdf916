#pragma once
// The lesson activities of one staff member in one institution and school
// year (the staff list it opens from), and the dialog that makes them for
// every lesson unit of a lesson group at once (server job 113).

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QDate>

class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLesActiviteitPerPersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesActiviteitPerPersForm)
public:
    explicit TLesActiviteitPerPersForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesActiviteitPerPS = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoClientDataSet* CDSIngVak = nullptr;
    TQumoClientDataSet* CDSLesEenheden = nullptr;
    TQumoClientDataSet* CDSLesuren = nullptr;
    TQumoClientDataSet* CDSLokalen = nullptr;
    TQumoClientDataSet* CDSOpdrachten = nullptr;
    TQumoClientDataSet* CDSLesgroepen = nullptr;

    // "Uit lesgroepen": the dialog, then job 113 and a refresh.
    void UitLesgroepen();
    // Job 113 with the dialog's choices (-1 for none).
    void MaakUitLesgroep(int lesgroep, int vak, int lesuur, int opdracht, int lokaal);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void SchooljaarGekozen();
    void VoorOpenen();
    QVariant MasterWaarde(const QString& field) const;

    TDataSource* DSLesActiviteit = nullptr;
    TQumoDBgrid* GLesActiviteiten = nullptr;
    TQumoLookupEdit* LUSchooljaar = nullptr;
    int FSJID = -1;
    QDate FBegin;
    QDate FEind;
};

class TLesActPerPersUitLesgroepForm : public TQumoDlg
{
public:
    TLesActPerPersUitLesgroepForm(TLesActiviteitPerPersForm& form, QWidget* parent = nullptr);

    TQumoLookupEdit* LULesgroep = nullptr;
    TQumoLookupEdit* LUIngerichtVak = nullptr;
    TQumoLookupEdit* LULesuur = nullptr;
    TQumoLookupEdit* LUOpdracht = nullptr;
    TQumoLookupEdit* LULokaal = nullptr;
};
