#pragma once
// The classes of an institution set up again for a new period
// (TVWOKlasOverdrachtForm, server job 336), either those with a given start
// date later in the same school year or those of one school year in another.
// "&Ophalen" prepares the candidates under a fresh job id (a fetch without
// any leaves the screen as it was), the user ticks those that may be
// carried over, "Ver&werken" asks and makes the new classes; "&Leegmaken"
// and closing clean the job. Beside the candidates, the classes the
// institution already has in the new period.

#include "Vwoklasoverdracht.h"
#include "widgets/Qumodbform.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKlasOverdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlasOverdrachtForm)
public:
    explicit TVWOKlasOverdrachtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKandidaten = nullptr;
    TQumoClientDataSet* CDSBestaand = nullptr;
    TQumoClientDataSet* CDSVanJaren = nullptr;
    TQumoClientDataSet* CDSNaarJaren = nullptr;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QRadioButton* RBItem(int item) const { return item == 0 ? FRBStart : FRBJaar; }
    TQumoDBDateEdit* DEStart() const { return FDEStart; }
    TQumoDBDateEdit* DENieuweStart() const { return FDENieuweStart; }
    TQumoLookupEdit* LEVanJaar() const { return FLEVanJaar; }
    TQumoLookupEdit* LENaarJaar() const { return FLENaarJaar; }
    QSpinBox* SEBeginVerschil() const { return FSEBegin; }
    QSpinBox* SEEindVerschil() const { return FSEEind; }
    QCheckBox* CBKlasmemos() const { return FCBMemos; }
    QCheckBox* CBLesgever() const { return FCBLesgever; }
    QCheckBox* CBContactpersonen() const { return FCBContacten; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }
    TQumoDBgrid* GRKandidaten() const { return FGRKandidaten; }
    int JobID() const { return FJobID; }

    Vwoklasoverdracht::TKlasOverdracht Keuze() const;
    void Ophalen();
    void Verwerken();
    void Annuleren();
    void Selecteer(bool alles);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void KiesInstelling();
    void KiesItem();
    void SelectieAan(bool aan);
    void UpdateKnoppen();
    int JaarID(TQumoLookupEdit* lookup) const;

    TDataSource* FDSKandidaten = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QGroupBox* FGBSelectie = nullptr;
    QRadioButton* FRBStart = nullptr;
    QRadioButton* FRBJaar = nullptr;
    QWidget* FPStart = nullptr;
    QWidget* FPJaar = nullptr;
    TQumoDBDateEdit* FDEStart = nullptr;
    TQumoDBDateEdit* FDENieuweStart = nullptr;
    TQumoLookupEdit* FLEVanJaar = nullptr;
    TQumoLookupEdit* FLENaarJaar = nullptr;
    QSpinBox* FSEBegin = nullptr;
    QSpinBox* FSEEind = nullptr;
    QCheckBox* FCBMemos = nullptr;
    QCheckBox* FCBLesgever = nullptr;
    QCheckBox* FCBContacten = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    TQumoDBgrid* FGRKandidaten = nullptr;
    int FJobID = -1;
    int FISID = -1;
    bool FBezig = false;
};
