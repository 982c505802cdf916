#pragma once
// The guidance types of the adult-education follow-up ("VWO
// Begeleidingstypes"): per type the roles that may read and write its
// guidance and the interventions under it (four masks, role n on bit n),
// whether it is active, and which motives (code table "TPMI") and statuses
// ("LIST") it allows: all, none or a selection (bits 4-6 and 7-9 of
// VLT_COMBINATIES). The selections are kept on two pages that the screen
// makes but does not show.

#include "widgets/Qumodbform.h"

#include <QList>

#include <memory>

class QAction;
class QComboBox;
class QCheckBox;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TRecSelectionManager;

class TVWOBegeleidingTypesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOBegeleidingTypesForm)
public:
    explicit TVWOBegeleidingTypesForm(QWidget* parent = nullptr);
    ~TVWOBegeleidingTypesForm() override;

    // Labels the role boxes below `owner` and the role columns of `types`
    // with the roles of `rollen` (one record per role).
    static void SetVWORolCaptions(QWidget* owner, TDataSet& rollen, TDataSet& types);

    // Item 0, 1 or 2 of the motive (kind 0) or status (kind 1) choice: all,
    // none or the selected ones.
    void KiesMotief(int item);
    void KiesStatus(int item);

    TQumoClientDataSet* CDSTypes = nullptr;
    TQumoClientDataSet* CDSRollen = nullptr;
    // The allowed motives and statuses of the current type, and the code
    // tables they are chosen from.
    TQumoClientDataSet* CDSMotieven = nullptr;
    TQumoClientDataSet* CDSStatussen = nullptr;
    TQumoClientDataSet* CDSTPMI = nullptr;
    TQumoClientDataSet* CDSLIST = nullptr;
    TRecSelectionManager& MotiefSelectie() const { return *FMotiefSelectie; }
    TRecSelectionManager& StatusSelectie() const { return *FStatusSelectie; }
    QTabWidget* Pages() const { return FPages; }

protected:
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Kies(int eerste, int item);
    void TypeScrolled();
    void UpdateSelectieActions();
    QWidget* MaakSelectiePagina(const QString& naam, TQumoClientDataSet* lijst, TQumoClientDataSet* selectie,
                                TRecSelectionManager& manager, const QString& hint, QList<QAction*>& acties);

    TDataSource* FDSTypes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QComboBox* FMotief = nullptr;
    QComboBox* FStatus = nullptr;
    QTabWidget* FPages = nullptr;
    std::unique_ptr<TRecSelectionManager> FMotiefSelectie;
    std::unique_ptr<TRecSelectionManager> FStatusSelectie;
    QList<QAction*> FMotiefActies;
    QList<QAction*> FStatusActies;
    bool FTonen = false;
};
