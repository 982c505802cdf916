#pragma once
// The class-wise change of adult-education participant data.
//
// "VWO Hulpschermen: Klassikaal gegevens wijzigen" (tab "Klassikaal
// wijzigen") sets one field of the participant record, the school
// enrolment, the career line or the enrolment moment to one value for all
// participants of the classes the user ticks, in server job 323.
// "&Voorbereiden" lists the classes of the institution on the date (with
// their module variants); the user picks table, field, value and which
// records to change, and "&Verwerken" changes them, as often as he likes.
// "&Annuleren" and closing clean the job.
//
// The fields offered and the editor of a field follow the data dictionary
// and the rules of Vwoklassikaalvelden (which the server applies too).

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TVWOParamsClientDataset;

class TVWOKlassikaalWijzigenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlassikaalWijzigenForm)
public:
    static constexpr int JobKlassikaalWijzigen = 323;
    // The editor pages, the same in both editors.
    enum TPagina
    {
        pgTekst,
        pgCode,
        pgDatum,
        pgGetal
    };

    explicit TVWOKlassikaalWijzigenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    TQumoDBDateEdit* DEDatum() const { return FDEDatum; }
    QComboBox* CBTabel() const { return FCBTabel; }
    QComboBox* CBVeld() const { return FCBVeld; }
    QRadioButton* RBWaarde() const { return FRBWaarde; }
    QRadioButton* RBLeegmaken() const { return FRBLeegmaken; }
    QRadioButton* RBAlle() const { return FRBAlle; }
    QRadioButton* RBLeeg() const { return FRBLeeg; }
    QRadioButton* RBMetWaarde() const { return FRBMetWaarde; }
    QStackedWidget* Editor(int i) const { return FEditor[i]; }
    QLineEdit* ETekst(int i) const { return FETekst[i]; }
    TQumoLookupEdit* LUCode(int i) const { return FLUCode[i]; }
    TQumoDBDateEdit* DEWaarde(int i) const { return FDEWaarde[i]; }
    QDoubleSpinBox* SEGetal(int i) const { return FSEGetal[i]; }
    QAction* AVoorbereiden() const { return FAVoorbereiden; }
    QAction* AAnnuleren() const { return FAAnnuleren; }
    int JobID() const { return FJobID; }
    const QString& Hoofdstructuur() const { return FHoofdstructuur; }
    // The code list the editors show now and its code type.
    TQumoClientDataSet* Codes() const { return FCodes; }
    const QString& CodeType() const { return FCodeType; }
    // The fields offered for a table (built once).
    const QStringList& Velden(const QString& table);

    void VoorbereidenVerwerken();
    void Voorbereiden();
    void Verwerken();
    void Annuleren();
    void SelecteerAlles(bool aan);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingGekozen();
    void TabelGekozen();
    void VeldGekozen();
    void KiesVeld(const QString& veld);
    void KeuzeGewijzigd();
    QVariant Waarde(int i) const;
    QVariant JobData(bool uitvoeren) const;
    void ZetVoorbereid(bool voorbereid);
    void UpdateControls();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSelectIS = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TVWOParamsClientDataset* FVWOCodes = nullptr;
    TQumoParamClientDataset* FParmCodes = nullptr;
    TInstellingParamClientDataset* FISCodes = nullptr;
    TQumoClientDataSet* FLookup = nullptr;
    TQumoClientDataSet* FCodes = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QComboBox* FCBTabel = nullptr;
    QComboBox* FCBVeld = nullptr;
    QRadioButton* FRBWaarde = nullptr;
    QRadioButton* FRBLeegmaken = nullptr;
    QRadioButton* FRBAlle = nullptr;
    QRadioButton* FRBLeeg = nullptr;
    QRadioButton* FRBMetWaarde = nullptr;
    QStackedWidget* FEditor[2] = {};
    QLineEdit* FETekst[2] = {};
    TQumoLookupEdit* FLUCode[2] = {};
    TQumoDBDateEdit* FDEWaarde[2] = {};
    QDoubleSpinBox* FSEGetal[2] = {};
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAAnnuleren = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;

    int FInstellingID = 0;
    int FJobID = -1;
    bool FVoorbereid = false;
    QString FHoofdstructuur = QStringLiteral("999");
    QString FTabel;
    QString FVeld;
    QString FCodeType;
    QHash<QString, QStringList> FVelden;
};
