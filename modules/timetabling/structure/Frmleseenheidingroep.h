#pragma once
// Makes the same lesson unit (one class partition) for many classes of an
// institution at once: "Voorbereiden" lists the classes of the school year
// (job 14) and prepares job 112 under the same job id, the user ticks the
// classes and "Aanmaken" runs job 112.

#include "widgets/Qumodbform.h"

#include <QDate>

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLesEenheidInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesEenheidInGroepForm)
public:
    explicit TLesEenheidInGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoClientDataSet* CDSPartities = nullptr;
    TQumoClientDataSet* CDSKlasSelector = nullptr;
    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    bool Voorbereid() const;

    void Voorbereiden();
    void Aanmaken();
    void Annuleren();
    void AlleKlassen(bool selected);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void InstellingGekozen();
    void SchooljaarGekozen();
    void JobOpkuisen();
    void Gereed();
    void UpdateControls();
    QVariantList Job112Data() const;

    TQumoLookupEdit* LUInstelling = nullptr;
    TQumoLookupEdit* LUSchooljaar = nullptr;
    TQumoLookupEdit* LUPartitie = nullptr;
    TQumoDBgrid* GKlassen = nullptr;
    QPushButton* BVoorbereiden = nullptr;
    QPushButton* BAlleKlassen = nullptr;
    QPushButton* BGeenKlassen = nullptr;
    QPushButton* BAnnuleren = nullptr;
    TDataSource* DSKlasSelector = nullptr;
    int FISID = -1;
    int FSJID = -1;
    QDate FDatum;
    int FJobID = -1;
};
