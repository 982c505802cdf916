#pragma once
// The pupils of a class divided over the lesson units of a class
// partition: fetch the class, choose a unit (which selects the pupils of
// its gender or philosophy code), put the selected pupils in it or let the
// screen divide them, and process the changes.

#include "widgets/Qumodbform.h"

class QPushButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLeerlingInLeseenheidForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingInLeseenheidForm)
public:
    explicit TLeerlingInLeseenheidForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPartities = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSLesEenheden = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSLoopbaanEenheden = nullptr;
    TQumoClientDataSet* CDSSelectie = nullptr;

    TQumoLookupEdit* LUInstelling = nullptr;
    TQumoLookupEdit* LUPartitie = nullptr;
    TQumoLookupEdit* LUKlas = nullptr;
    TQumoLookupEdit* LULesEenheid = nullptr;
    QPushButton* BLeegmaken = nullptr;
    QPushButton* BOphalen = nullptr;
    QPushButton* BVolgendeKlas = nullptr;
    QPushButton* BAllesSelecteren = nullptr;
    QPushButton* BNietsSelecteren = nullptr;
    QPushButton* BInEenheid = nullptr;
    QPushButton* BAutomatisch = nullptr;

    void Ophalen();
    void Verwerken();
    void VolgendeKlas();
    void Leegmaken();
    void InEenheid();
    void AutomatischVerdelen();
    void AllesSelecteren(bool selecteren);
    void UpdateKnoppen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void InstellingGekozen();
    void PartitieGekozen();
    void KlasGekozen();
    void EenheidGekozen();
    void VulSelectie();
    bool Verwerkt() const;
    int PartitieFlags() const;
    void ZetEenheid(int lbID, int leID);

    TDataSource* DSSelectie = nullptr;
    TQumoDBgrid* GSelectie = nullptr;
    int FISID = -1;
    int FKRID = -1;
    int FKLID = -1;
    int FLEID = -1;
    int FSJID = -1;
};
