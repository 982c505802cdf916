#pragma once
// The arts-school pupil lists of the enrolled period ("Ingeschreven &dit
// jaar" / "Ingeschreven op &werkdatum") that open under a structure list or
// need the school: the pupils of a class, of an organised subject and of a
// teacher (with the school of the list's chain, "Kon de school niet
// bepalen" without one), the pupils with exemptions of the school, and the
// former pupils of the school (no period: those whose last enrolment ended
// before the work year).

#include "Frmdkoleerlingen.h"

// "DKO leerlingen per klas": under the classes of the institution.
class TDKOLeerlingenPerKlasForm : public TDKOLeerlingenForm
{
    QUMO_FORM_CLASS(TDKOLeerlingenPerKlasForm)
public:
    explicit TDKOLeerlingenPerKlasForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// "DKO Overzicht leerlingen per vak": under the organised subjects.
class TDKOBrowseLeerlingenPerVakForm : public TDKOLeerlingenForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingenPerVakForm)
public:
    explicit TDKOBrowseLeerlingenPerVakForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// A list that asks its pupils of the school of the master chain's SC_ID.
class TDKOLeerlingenVanSchoolForm : public TDKOLeerlingenForm
{
protected:
    TDKOLeerlingenVanSchoolForm(QWidget* parent, const QString& providerName, const QString& masterKey);

    // The school of the chain; invalid when none.
    QVariant SchoolID() const;
    bool KanOpenen() const override;
    void DoBeforeOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;
};

// "DKO Overzicht leerling per leerkracht": under the teachers of the year.
class TDKOBrowseLeerlingPerLeerkrachtForm : public TDKOLeerlingenVanSchoolForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingPerLeerkrachtForm)
public:
    explicit TDKOBrowseLeerlingPerLeerkrachtForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// "DKO Leerlingen met vrijstellingen".
class TDKOBrowseLeerlingenMetVrijstellingenForm : public TDKOLeerlingenVanSchoolForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingenMetVrijstellingenForm)
public:
    explicit TDKOBrowseLeerlingenMetVrijstellingenForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// "DKO Oud-leerlingen".
class TDKOOudLeerlingenForm : public TDKOLeerlingenForm
{
    QUMO_FORM_CLASS(TDKOOudLeerlingenForm)
public:
    explicit TDKOOudLeerlingenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
