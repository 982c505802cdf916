#pragma once
// The bulk assignments of target groups: the articles of a rubric (server
// job 201, "Toewijzing artikelen aan doelgroep") and the class groups or
// classes of an institution in a school year (job 210, "Toewijzing
// klasgroepen aan doelgroepen"; the variants K, V and D for CVO, VWO and
// DKO classes). The target group is the master's current row.

#include "Toewijzingbasis.h"

class TQumoClientDataSet;
class TQumoLookupEdit;

class TArtToTGSCForm : public TToewijzingBasisForm
{
    QUMO_FORM_CLASS(TArtToTGSCForm)
public:
    explicit TArtToTGSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoLookupEdit* LERubriek = nullptr;

protected:
    QVariantList JobValues() const override;
    bool CanFetch() const override;
    QString MasterKeyField() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
};

class TGrpToTGSCForm : public TToewijzingBasisForm
{
    QUMO_FORM_CLASS(TGrpToTGSCForm)
public:
    explicit TGrpToTGSCForm(QWidget* parent = nullptr);

    // The kind of group listed and sent to the job: "L", "O", "V" or "D".
    const QString& GroupKind() const { return FKind; }

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;

protected:
    // A variant: its caption, the kind and the institutions' provider.
    TGrpToTGSCForm(QWidget* parent, const QString& caption, const QString& kind, const QString& institutions);

    QVariantList JobValues() const override;
    bool CanFetch() const override;
    QString MasterKeyField() const override;
    void InitDataModule() override;

private:
    QString FKind;
};

class TGrpToTGSCKForm : public TGrpToTGSCForm
{
    QUMO_FORM_CLASS(TGrpToTGSCKForm)
public:
    explicit TGrpToTGSCKForm(QWidget* parent = nullptr);
};

class TGrpToTGSCVForm : public TGrpToTGSCForm
{
    QUMO_FORM_CLASS(TGrpToTGSCVForm)
public:
    explicit TGrpToTGSCVForm(QWidget* parent = nullptr);
};

class TGrpToTGSCDForm : public TGrpToTGSCForm
{
    QUMO_FORM_CLASS(TGrpToTGSCDForm)
public:
    explicit TGrpToTGSCDForm(QWidget* parent = nullptr);
};
