#pragma once
// The institution overviews of the school structure: the list from which
// the structure screens of an institution open as tabs (its form links),
// and its five variants that differ only in links, provider and captions.
// Other modules derive their own institution overviews from
// TISOverzichtForm.

#include "schoolorg_export.h"
#include "Frmbrowsebasis.h"

class SCHOOLORG_EXPORT TISOverzichtForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TISOverzichtForm)
public:
    explicit TISOverzichtForm(QWidget* parent = nullptr);
    ~TISOverzichtForm() override;

    TQumoClientDataSet* CDSISOverzicht() const { return CDSBrowse(); }

protected:
    // A variant on its own provider, with the parameter it takes from its
    // master (empty: none) and the field it is ordered on; it adds its own
    // form links.
    TISOverzichtForm(QWidget* parent, const QString& providerName, const QString& masterParam,
                     const QString& orderField);
    void DoAfterOpen() override;

private:
    void QumoDBFormAfterOpenDatasets();
    void QumoDBFormGetPrintParams(QStringList& params);
    QString FReportName;
};

class SCHOOLORG_EXPORT TISOverzichtIMForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(TISOverzichtIMForm)
public:
    explicit TISOverzichtIMForm(QWidget* parent = nullptr);
};

class SCHOOLORG_EXPORT TISOverzichtSGForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(TISOverzichtSGForm)
public:
    explicit TISOverzichtSGForm(QWidget* parent = nullptr);
};

class SCHOOLORG_EXPORT TISOrganisatieForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(TISOrganisatieForm)
public:
    explicit TISOrganisatieForm(QWidget* parent = nullptr);

protected:
    void DoAfterOpen() override;
};

class SCHOOLORG_EXPORT TISKeuzelijstenForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(TISKeuzelijstenForm)
public:
    explicit TISKeuzelijstenForm(QWidget* parent = nullptr);
};

class SCHOOLORG_EXPORT TISHulpschermenForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(TISHulpschermenForm)
public:
    explicit TISHulpschermenForm(QWidget* parent = nullptr);
};
