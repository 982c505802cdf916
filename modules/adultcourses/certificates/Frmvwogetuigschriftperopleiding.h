#pragma once
// The award of study certificates for one organised training variant over
// a chosen set of its classes at once: the class-wise award job runs on the
// ticked classes (their ids at the prepare step, an empty text at the
// execute step), the classes can be narrowed to those ending between two
// dates, the result rows are all editable.

#include "Frmvwogetuigschriftingroep.h"

class QTabWidget;
class TQumoDBDateEdit;

namespace Vwogetuigschriftperopleiding {
// Whether a class ending on `tot` is shown: always unless both dates are
// filled; then from `van` to `totEn`, both included.
bool KlasZichtbaar(const QDate& tot, const QDate& van, const QDate& totEn);
} // namespace Vwogetuigschriftperopleiding

class TVWOGetuigschriftPerOpleidingForm : public TVWOGetuigschriftInGroepForm
{
    QUMO_FORM_CLASS(TVWOGetuigschriftPerOpleidingForm)
public:
    explicit TVWOGetuigschriftPerOpleidingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoClientDataSet* CDSKlassenInOpleiding() const { return FKlassenOpl; }
    QTabWidget* Tabs() const { return FTabs; }
    // The ids of the ticked classes, comma-separated.
    QString AangevinkteKlassen() const;
    void FilterKlassen();

    // Every result row can be edited.
    bool RijSelecteerbaar() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool KanVoorbereiden() const override;
    QVariant MaakJobData() const override;
    QVariant JobDataUitvoeren() const override;
    void VoorVoorbereiden() override;
    void NaVoorbereiden() override;
    void NaLeegmaken() override;
    int CIOID() const override;
    QString BatchGroep() const override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void OpleidingGewijzigd();
    void OpenKlassen();

    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FKlassenOpl = nullptr;
    TDataSource* FDSKlassenOpl = nullptr;
    TQumoLookupEdit* FOpleiding = nullptr;
    TQumoDBDateEdit* FKlasVan = nullptr;
    TQumoDBDateEdit* FKlasTot = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTabKlassen = nullptr;
    QWidget* FTabCursisten = nullptr;
    QProgressBar* FKlasVoortgang = nullptr;
    QLabel* FKlasVoortgangLabel = nullptr;
};
