#pragma once
// The new-career dialog ("Nieuwe loopbaan"), in which the user describes a
// new line before the career tab (Frmloopbaan.h) has server job 7 make it: the
// enrolment, the start date and a class group, a subject package or an
// administrative group. The package follows from the class group, the
// administrative group from the package. The class groups and packages are
// those of the enrolment's institution in the school year of the date; an
// enrolment in another school (no institution of this database) can only
// take an administrative group.

#include "widgets/Qumodbform.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TLoopbaanNieuwForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLoopbaanNieuwForm)
public:
    explicit TLoopbaanNieuwForm(QWidget* parent = nullptr);
    ~TLoopbaanNieuwForm() override;

    // Opens the memory row for the pupil and preselects the enrolment.
    void Initialize(int leerlingID, int inschrijvingID);
    // Inschrijving_FK, Klasgroep_FK, VakkenPakket_FK, AdminGroep_FK, Datum.
    TQumoClientDataSet* Data() const { return FData; }
    TQumoClientDataSet* Inschrijvingen() const { return FInschrijvingen; }
    TQumoClientDataSet* Klasgroepen() const { return FKlasgroepen; }
    TQumoClientDataSet* Vakkenpakketten() const { return FVakkenpakketten; }
    bool VerwijderLater() const;
    int SJID() const { return FSJID; }
    // The enrolment's description: school number and school or institution.
    QString Omschrijving() const;

    void OK();
    void Annuleren();
    void UpdateEnabling();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InschrijvingChanged();
    void DatumChanged();
    void HeropenLijsten();
    void SluitLijsten();
    void WisKeuzes();
    void KlasgroepChanged();
    void PakketChanged();
    int InstellingVanInschrijving() const;

    TQumoClientDataSet* FData = nullptr;
    TDataSource* FDSData = nullptr;
    TQumoClientDataSet* FInschrijvingen = nullptr;
    TQumoClientDataSet* FKlasgroepen = nullptr;
    TQumoClientDataSet* FVakkenpakketten = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    int FSJID = -1;
    bool FBezig = false;

    QComboBox* FCBInschrijving = nullptr;
    QLabel* FLInschrijving = nullptr;
    TQumoDBDateEdit* FEDatum = nullptr;
    TQumoLookupEdit* FEKlasgroep = nullptr;
    TQumoLookupEdit* FEVakkenpakket = nullptr;
    TQumoLookupEdit* FEAdmGroep = nullptr;
    QLabel* FLAdmGroep = nullptr;
    QCheckBox* FCBVerwijder = nullptr;
    QPushButton* FBOk = nullptr;
};
