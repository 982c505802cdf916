#pragma once
// The lists the staff lists open from: the institutions (all of them,
// primary, secondary, adult education), the governing bodies, the school
// communities, the partitions and the institution groups. Each leads with
// its link "Personeel" to the staff list of its row.

#include "Frmbrowsebasis.h"
#include "Frmbrowseinstelling.h"
#include "Frmbrowsevwoinstelling.h"

class TPSBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPSBrowseInstellingenForm)
public:
    explicit TPSBrowseInstellingenForm(QWidget* parent = nullptr);
};

class TPSBrowseInstellingenBasisForm : public TPSBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPSBrowseInstellingenBasisForm)
public:
    explicit TPSBrowseInstellingenBasisForm(QWidget* parent = nullptr);
};

class TPSBrowseInstellingenSecForm : public TPSBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPSBrowseInstellingenSecForm)
public:
    explicit TPSBrowseInstellingenSecForm(QWidget* parent = nullptr);
};

class TPSBrowseInstellingenVWOForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TPSBrowseInstellingenVWOForm)
public:
    explicit TPSBrowseInstellingenVWOForm(QWidget* parent = nullptr);
};

class TPersoneelBrowseIMForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPersoneelBrowseIMForm)
public:
    explicit TPersoneelBrowseIMForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QString FLastReport;
    bool DoBeforePrint(const QString& reportName) override;
};

class TPersoneelBrowseSGForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPersoneelBrowseSGForm)
public:
    explicit TPersoneelBrowseSGForm(QWidget* parent = nullptr);
};

class TPersoneelBrowsePartitieForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPersoneelBrowsePartitieForm)
public:
    explicit TPersoneelBrowsePartitieForm(QWidget* parent = nullptr);
};

class TPersoneelBrowseInstellingsGroepForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPersoneelBrowseInstellingsGroepForm)
public:
    explicit TPersoneelBrowseInstellingsGroepForm(QWidget* parent = nullptr);
    // The description of a group type (taken modulo 128); empty when unknown.
    static QString TypeDescription(int type);
};
