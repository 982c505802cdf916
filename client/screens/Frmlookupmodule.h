#pragma once
// The look-up window of a module field ("Selecteer een module..."): the
// modules of the caller's dataset that belong to the current training,
// under the training's name. A search control opens it by name:
//
//     ce->SetDataSource(DSModules, "MO_ID", "MO_CODE");
//     ce->SetLookupFicheName("TLookupModuleForm");
//
// The caller's dataset (a client dataset, key MO_ID, display MO_CODE) keeps
// per module whether it belongs to the training (MOInOpleiding, "+") and
// which training that is (MO_OPLEIDING_FK). "&Annuleren" takes the filter
// off the caller's dataset again; F6 reads the modules again.

#include "basescreens_export.h"
#include "widgets/Editfilter.h"
#include "widgets/Searchcontrol.h"
#include "widgets/Screendata.h"

#include <memory>

class QLabel;
class QPushButton;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TLookupModuleForm : public TCustomLookupForm
{
    QUMO_FORM_CLASS(TLookupModuleForm)
public:
    explicit TLookupModuleForm(QWidget* parent = nullptr);
    ~TLookupModuleForm() override;

    QString GetEditFilter() override;
    void SetEditFilter(const QString& filter) override;
    void RestoreGridColumns(const QStringList& columns) override;
    void SaveGridColumns(QStringList& columns) override;
    void Init(TDataSource* source, const QString& displayField, const QString& keyField,
              const QString& addNewFormName) override;
    QString SearchField() override;


    const QString& ModuleFilter() const { return FModuleFilter; }
    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    QLabel* Ltitle() const { return FTitle; }
    TQumoDBgrid* Gdata() const { return FGrid; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BCancel() const { return FCancel; }

private:
    void BCancelClick();

    TField* FKeyField = nullptr;
    TField* FOpleiding = nullptr;
    QString FModuleFilter;
    bool FirstInit = true;
    TEditFilter EditFilter;
    QString FDisplayField;
    TQumoClientDataSet* FOpleidingen = nullptr;
    QLabel* FTitle = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
    // The screen's datasets and sources, on its connection.
    TScreenData FData{this};
};
