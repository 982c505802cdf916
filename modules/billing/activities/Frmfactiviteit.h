#pragma once
// The activity flags of pupils and staff, kept per person from the lists
// "Basisgegevens|Activiteiten|Leerlingen" and "...|Personeel": 31 yes/no
// marks per pupil enrolment (IU_ACTIVITEITEN) and per staff service
// relation (DV_ACTIVITEITEN), bit n-1 for flag n, each named per
// institution by its parameters of type "LAVC" (pupils) or "PAVC" (staff). The lists of pupils and staff of an
// institution open the flag screen of the current person through their
// link "Activiteiten".

#include "payments/Frmopvraging.h"
#include "widgets/Qumodbform.h"

#include <QStringList>

class QLabel;
class TQumoClientDataSet;
class TQumoDBCheckFlags;

// The pupils of the institution above, each opening his enrolment's flags.
class ToLeerlingActForm : public ToLeerlingForm
{
    QUMO_FORM_CLASS(ToLeerlingActForm)
public:
    explicit ToLeerlingActForm(QWidget* parent = nullptr);
};

// The staff members in service at the institution above on the work date,
// one row per service relation, in their institution's colours.
class ToPersoneelActForm : public ToPersoneelForm
{
    QUMO_FORM_CLASS(ToPersoneelActForm)
public:
    explicit ToPersoneelActForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
};

// The 31 flags of one pupil enrolment (the list's current row).
class TfActiviteitForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfActiviteitForm)
public:
    static constexpr int AantalVlaggen = 31;

    explicit TfActiviteitForm(QWidget* parent = nullptr);

    // The institution whose names the boxes carry (-1 at start).
    qint64 SavIS_ID() const { return FSavIS_ID; }
    // Puts the designed captions back and names the boxes after the
    // parameters of the institution.
    void HaalCaptions();

    TQumoClientDataSet* CDSActiviteiten = nullptr;
    TQumoClientDataSet* CDSNamen = nullptr;
    QList<TQumoDBCheckFlags*> CBVlaggen;
    QLabel* LBNota1 = nullptr;
    QLabel* LBNota2 = nullptr;

protected:
    // "L" pupils, "P" staff: the provider, key, flag field and parameter type.
    TfActiviteitForm(QWidget* parent, const QString& typeIden);

private:
    void RecordGelezen();

    QString FTypeIden;
    QString FParameterType;
    qint64 FSavIS_ID = -1;
    QStringList FArrCaptions;
};

// The 31 flags of one staff service relation.
class TfActiviteitPSForm : public TfActiviteitForm
{
    QUMO_FORM_CLASS(TfActiviteitPSForm)
public:
    explicit TfActiviteitPSForm(QWidget* parent = nullptr);
};
