#pragma once
// An institution's attitude models: each a chosen subset of the official
// attitudes, with its own print order per attitude, and per chosen
// attitude a chosen subset of its official motivations.
//
// The model screen lists the models of the institution; its links open the
// configured attitudes (read-only, with their groups), the screen that
// chooses them from the official list and, from the configured attitudes,
// the motivations of one attitude. An official attitude or motivation is
// configured at most once per model.

#include "Frmbrowsebasis.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TRecSelectionManager;

class TAttitudeModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAttitudeModelForm)
public:
    explicit TAttitudeModelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAttitudeModellen() const { return FModellen; }

private:
    TQumoClientDataSet* FModellen = nullptr;
};

class TBrowseIngerichteAttitudesForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseIngerichteAttitudesForm)
public:
    explicit TBrowseIngerichteAttitudesForm(QWidget* parent = nullptr);
};

class TSelectIngerichteAttitudesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectIngerichteAttitudesForm)
public:
    explicit TSelectIngerichteAttitudesForm(QWidget* parent = nullptr);
    ~TSelectIngerichteAttitudesForm() override;

    TQumoClientDataSet* CDSOffAttitudes() const { return FOfficieel; }
    TQumoClientDataSet* CDSIngAttitudes() const { return FIngericht; }
    TQumoCustomLookupEdit* LUGroep() const { return FGroep; }
    QAction* AAdd() const { return FAdd; }
    QAction* ADelete() const { return FDelete; }

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void GroepGewijzigd();
    void UpdateActions();

    TQumoClientDataSet* FOfficieel = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    TQumoParamClientDataset* FGroepen = nullptr;
    TQumoCustomLookupEdit* FGroep = nullptr;
    QAction* FAdd = nullptr;
    QAction* FDelete = nullptr;
    std::unique_ptr<TRecSelectionManager> FSelectie;
};

class TIngerichteMotivatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIngerichteMotivatiesForm)
public:
    explicit TIngerichteMotivatiesForm(QWidget* parent = nullptr);
    ~TIngerichteMotivatiesForm() override;

    TQumoClientDataSet* CDSOffMotivaties() const { return FOfficieel; }
    TQumoClientDataSet* CDSIngMotivaties() const { return FIngericht; }
    QAction* AAdd() const { return FAdd; }
    QAction* ADelete() const { return FDelete; }
    QAction* AAddAll() const { return FAddAll; }
    QAction* ADeleteAll() const { return FDeleteAll; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateActions();

    TQumoClientDataSet* FOfficieel = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    TDataSource* FModel = nullptr;
    TQumoDBgrid* FOfficieelGrid = nullptr;
    TQumoDBgrid* FIngerichtGrid = nullptr;
    QAction* FAdd = nullptr;
    QAction* FDelete = nullptr;
    QAction* FAddAll = nullptr;
    QAction* FDeleteAll = nullptr;
    std::unique_ptr<TRecSelectionManager> FSelectie;
};
