#pragma once
// The contracts and internship agreements of a pupil ("LL Steekkaart
// Contract"): company and project, period, weekly timetable, the data the
// department's internship declarations need, the company's and the
// school's supervisors and the mentor, free fields and the documents of
// each contract in the cabinet "LLWPF". A contract belongs to the pupil's
// enrolment that its period overlaps.
//
// TLeerlingMijnContractForm is the same screen in a staff member's own view
// ("Mijn contracten"): new contracts get the staff member as school
// supervisor or coordinator, and only contracts in which the staff member
// is one of the two can be changed or deleted.

#include "Contractregels.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariant>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class TDataSource;
class TField;
class TDocumentsFrame;
class TKasten;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TLLKastDocumentenFrame : public QWidget
{
public:
    explicit TLLKastDocumentenFrame(QWidget* parent = nullptr);
    ~TLLKastDocumentenFrame() override;

    // Binds the frame to the contracts (the master) and loads the cabinets
    // of the owning screen; raises when the frame is not on a screen.
    void InitFrame(TDataSource* master);
    // The current contract's documents again.
    void Vernieuw();
    TDocumentsFrame* Documents() const { return FDocuments; }

private:
    QVariant ExtraParam(const QString& name) const;

    TDataSource* FMaster = nullptr;
    std::unique_ptr<TKasten> FKasten;
    TDocumentsFrame* FDocuments = nullptr;
    QProgressBar* FProgress = nullptr;
};

class TLeerlingContractForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingContractForm)
public:
    explicit TLeerlingContractForm(QWidget* parent = nullptr);
    ~TLeerlingContractForm() override;

    TQumoClientDataSet* CDSLeerlingContract() const { return FCDS; }
    TQumoClientDataSet* CDSSelectProject() const { return FProjecten; }
    TQumoClientDataSet* CDSSelectBedrijf() const { return FBedrijven; }
    TLLKastDocumentenFrame* KastDocumenten() const { return FKast; }

    // Links the contract to the enrolment its period overlaps; with raise, a
    // period outside every enrolment is refused.
    void CheckIU(bool raise);
    // The declaration codes of the contract (NACE, joint committee,
    // social-security category).
    void CheckCodes();
    // The project list's filter for the contract's company and period.
    QString ProjectFilter() const;
    // Copies the four times of the source day (1 Monday ... 7 Sunday) to
    // every target day (bit d for day d) other than itself.
    void KopieerUurrooster(int dag, quint8 dagen);
    void KopieerenClick();
    void LijstClick();
    // The picker of the company's supervisors for the field (LC_BEGELEIDER1
    // to LC_BEGELEIDER5, or LC_MENTOR).
    void KiesBegeleider(const QString& veld);
    void SetVVCaptions();
    void VernieuwBenamingen();
    // Which staff the school look-ups list: 0 all, 27 coordinators, 28
    // supervisors.
    int FilterPersoneel() const { return FFilterPersoneel; }
    void SetFilterPersoneel(int bit);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    virtual void NieuwContract(TDataSet& dataSet);

private:
    void BindFields(TDataSet& dataSet);
    void BedrijfGewijzigd();
    void RefilterProject();
    void ContractGetoond();
    void TelefoonFormaat(TField& field);
    void ActieveBedrijven(bool aan);

protected:
    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;

private:
    TQumoClientDataSet* FBedrijven = nullptr;
    TQumoClientDataSet* FProjecten = nullptr;
    TQumoClientDataSet* FLookupProject = nullptr;
    TQumoClientDataSet* FInschrijvingen = nullptr;
    TQumoClientDataSet* FCoordinator = nullptr;
    TQumoClientDataSet* FBegeleider = nullptr;
    TQumoParamClientDataset* FNace = nullptr;
    TQumoParamClientDataset* FRsz = nullptr;
    TQumoParamClientDataset* FCaptions = nullptr;
    TDataSource* FLLIDSource = nullptr;
    TDataSource* FISDS = nullptr;
    TDataSource* FSCDS = nullptr;
    TLLKastDocumentenFrame* FKast = nullptr;
    QCheckBox* FAlleenActief = nullptr;
    TContractEditors FVelden;
    int FFilterPersoneel = 0;
    bool FDoFormatTel = false;
    bool fFormatting = false;
    bool FBezig = false;
};

class TLeerlingMijnContractForm : public TLeerlingContractForm
{
    QUMO_FORM_CLASS(TLeerlingMijnContractForm)
public:
    explicit TLeerlingMijnContractForm(QWidget* parent = nullptr);

    int PSID() const { return FPSID; }
    // The staff member whose contracts are his own (from the master's PS_ID
    // when the screen shows).
    void SetPSID(int id) { FPSID = id; }
    void SetDVFlags(int flags) { FDVFlags = flags; }
    bool IsEigenContract() const;

protected:
    void showEvent(QShowEvent* event) override;
    void NieuwContract(TDataSet& dataSet) override;

private:
    int FPSID = -1;
    int FDVFlags = -1;
};
