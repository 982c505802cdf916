#pragma once
// "Mijn leerlingen synchroniseren": the groups and pupils assigned to the
// user in one institution, and their assignment rebuilt from his groups by
// server job 180, under a wait window ("Even geduld", TWaitForm).

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

class QLabel;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TWaitForm : public TQumoDlg
{
public:
    explicit TWaitForm(QWidget* parent = nullptr);

    QString M() const;
    // The message; the window widens to its text.
    void SetM(const QString& message);

private:
    QLabel* FLabel;
};

class TSynchroniseerMijnLeerlingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSynchroniseerMijnLeerlingenForm)
public:
    static constexpr int JobMijnLeerlingen = 180;

    explicit TSynchroniseerMijnLeerlingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    int InstellingID() const { return FInstellingID; }
    int SchoolID() const { return FSchoolID; }

    void KiesInstelling(int instellingID);
    void Ophalen();
    void Synchroniseren();

protected:
    void InitDataModule() override;

private:
    void ZetRolTitels(TDataSet& dataSet);
    void KnoppenBijwerken();

    TQumoClientDataSet* FInstellingen;
    TDataSource* FDSInstellingen = nullptr;
    TQumoClientDataSet* FGroepen;
    TQumoClientDataSet* FLeerlingen;
    TQumoLookupEdit* FInstelling = nullptr;
    QPushButton* FOphalen = nullptr;
    QPushButton* FSynchroniseren = nullptr;
    int FInstellingID = -1;
    int FSchoolID = -1;
};
