#pragma once
// Carrying an institution's classes with their class groups (job 6), or
// its subject packages (job 281), over to another school year: the server
// proposes the rows of the source year, the user ticks those it may copy
// and runs the copy once; every change of institution or year starts a
// new job.

#include "schoolorg_export.h"
#include "widgets/Qumodbform.h"

class QAction;
class QLabel;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TSelectKLasGroepFrame;

class SCHOOLORG_EXPORT TOverdrachtSchooljaarForm : public TQumoDBForm
{
public:
    ~TOverdrachtSchooljaarForm() override;

    TQumoClientDataSet* CDSOverdracht = nullptr;
    int JobID() const { return FJobID; }
    bool Executed() const { return FExecuted; }
    qint64 InstellingID() const { return FInstellingID; }
    qint64 VanJaarID() const { return FVanJaarID; }
    qint64 NaarJaarID() const { return FNaarJaarID; }

    void SelecteerAlles();
    void SelecteerNiets();
    void Verwerken();
    void Annuleren();

protected:
    TOverdrachtSchooljaarForm(QWidget* parent, int jobType, const char* provider, const char* sortFields);
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

    // The overview of what the target year already holds.
    virtual void OpenDoel() = 0;
    virtual void SluitDoel() = 0;
    virtual void NaUitvoeren() {}
    void Bouw(QWidget* doel);

    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LEVanJaar = nullptr;
    TQumoLookupEdit* LENaarJaar = nullptr;
    TQumoDBgrid* GROverdracht = nullptr;
    QDate NaarStart() const { return FNaarStart; }

private:
    void Controle();
    void ForgetJob();
    void ZetStandaardJaar(TQumoClientDataSet* jaren, TQumoLookupEdit* edit, int jaar);
    void JaarGekozen(bool van);
    void UpdateActions();
    void ZetBoolean1(bool naarMag);
    QVariant JobData() const;

    int FJobType;
    int FJobID = -1;
    bool FExecuted = false;
    bool FBezig = false;
    qint64 FInstellingID = -1;
    qint64 FVanJaarID = -1;
    qint64 FNaarJaarID = -1;
    QDate FNaarStart;
    TQumoClientDataSet* CDSVanJaar = nullptr;
    TQumoClientDataSet* CDSNaarJaar = nullptr;
    TDataSource* DSOverdracht = nullptr;
    QAction* AVerwerken = nullptr;
    QAction* AAnnuleren = nullptr;
    QAction* ASelecteerAlles = nullptr;
    QAction* ASelecteerNiets = nullptr;
};

class SCHOOLORG_EXPORT TKlasOverdrachtForm : public TOverdrachtSchooljaarForm
{
    QUMO_FORM_CLASS(TKlasOverdrachtForm)
public:
    explicit TKlasOverdrachtForm(QWidget* parent = nullptr);

    TSelectKLasGroepFrame* FRADoel = nullptr;

protected:
    void OpenDoel() override;
    void SluitDoel() override;
    void showEvent(QShowEvent* event) override;
};

class SCHOOLORG_EXPORT TVakkenPakketOverdrachtForm : public TOverdrachtSchooljaarForm
{
    QUMO_FORM_CLASS(TVakkenPakketOverdrachtForm)
public:
    explicit TVakkenPakketOverdrachtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDestVP = nullptr;

protected:
    void OpenDoel() override;
    void SluitDoel() override;
    void NaUitvoeren() override;
};
