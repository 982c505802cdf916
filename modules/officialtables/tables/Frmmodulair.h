#pragma once
// Modular education: modules and modular trainings (one table, told apart
// by their type; "O" and "W" rows are official), clusters and competences,
// and the link screens of the modules of a training, the competences of a
// cluster and the clusters of a module.

#include "Frmofftabel.h"
#include "Frmofftabellink.h"

// Modules (type 1) and modular trainings (type 2).
class TOffModulairForm : public TOffTabelForm
{
protected:
    TOffModulairForm(QWidget* parent, int type);
    void InitDataModule() override;

private:
    int FType;
};

class TModulesForm : public TOffModulairForm
{
    QUMO_FORM_CLASS(TModulesForm)
public:
    explicit TModulesForm(QWidget* parent = nullptr);
};

class TOpleidingenModulairForm : public TOffModulairForm
{
    QUMO_FORM_CLASS(TOpleidingenModulairForm)
public:
    explicit TOpleidingenModulairForm(QWidget* parent = nullptr);
};

class TOffClustersForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOffClustersForm)
public:
    explicit TOffClustersForm(QWidget* parent = nullptr);
};

class TOffCompetentiesForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TOffCompetentiesForm)
public:
    explicit TOffCompetentiesForm(QWidget* parent = nullptr);
};

class TOpleidingModulesForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TOpleidingModulesForm)
public:
    explicit TOpleidingModulesForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
    QString Titel() override;
};

class TOffClusterCompetentiesForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TOffClusterCompetentiesForm)
public:
    explicit TOffClusterCompetentiesForm(QWidget* parent = nullptr);

protected:
    QString Titel() override;
};

class TOffModuleClustersForm : public TOffTabelLinkForm
{
    QUMO_FORM_CLASS(TOffModuleClustersForm)
public:
    explicit TOffModuleClustersForm(QWidget* parent = nullptr);

protected:
    QString Titel() override;
};
