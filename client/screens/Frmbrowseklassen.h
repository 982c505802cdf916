#pragma once
// The lists of establishment locations, classes and class groups that
// feature screens derive from. The class and class-group lists show the
// school year of the work date (Adminprefs); an open class list reads its
// rows again on every notification (a new work date among them). The lists per
// institution, location or class follow the list they were opened from
// (their default browser screen).

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseVestigingsPlaatsForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseVestigingsPlaatsForm)
public:
    explicit TBrowseVestigingsPlaatsForm(QWidget* parent = nullptr);
};

class BASESCREENS_EXPORT TBrowseKlassenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseKlassenForm)
public:
    explicit TBrowseKlassenForm(QWidget* parent = nullptr);
    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    TBrowseKlassenForm(QWidget* parent, const QString& providerName, const QString& masterParam);
    void DoBeforeOpen() override;
};

class BASESCREENS_EXPORT TBrowseKlassenPerVPForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TBrowseKlassenPerVPForm)
public:
    explicit TBrowseKlassenPerVPForm(QWidget* parent = nullptr);
};

class BASESCREENS_EXPORT TBrowseKlasgroepenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseKlasgroepenForm)
public:
    explicit TBrowseKlasgroepenForm(QWidget* parent = nullptr);

protected:
    TBrowseKlasgroepenForm(QWidget* parent, const QString& providerName, const QString& masterParam);
    void DoBeforeOpen() override;
};

class BASESCREENS_EXPORT TBrowseKlasgroepenPerVPForm : public TBrowseKlasgroepenForm
{
    QUMO_FORM_CLASS(TBrowseKlasgroepenPerVPForm)
public:
    explicit TBrowseKlasgroepenPerVPForm(QWidget* parent = nullptr);
};

class BASESCREENS_EXPORT TBrowseKlasgroepenPerKlasForm : public TBrowseKlasgroepenForm
{
    QUMO_FORM_CLASS(TBrowseKlasgroepenPerKlasForm)
public:
    explicit TBrowseKlasgroepenPerKlasForm(QWidget* parent = nullptr);
};
