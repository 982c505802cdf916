#pragma once
// Distributes the pupils of a virtual institution over the class groups of
// a real institution: the user ticks pupils of the virtual institution for
// a school year and places them in a class group ("&Plaats In Klas"), which
// adds rows to the screen's job; "Ver&werken" takes each row's pupil (or
// enrolment) out of the department's register and has server job 160 move
// the pupils that left it. A pupil whose removal fails is announced and
// taken out of the job, so nobody ends removed but not placed.

#include "widgets/Qumodbform.h"

#include "comn/Idlist.h"

#include <QDate>

class QAction;
class QLineEdit;
class QTabWidget;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVerdelingVirtueleInstellingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVerdelingVirtueleInstellingForm)
public:
    static constexpr int JobVerdelen = 160;

    explicit TVerdelingVirtueleInstellingForm(QWidget* parent = nullptr);
    ~TVerdelingVirtueleInstellingForm() override;

    // The filter of the pupil list: the class group, the package (-1: none),
    // the term (used when longer than 2 characters, quotes doubled) and the
    // pupils already added; empty when nothing filters.
    static QString Filter(qint64 klasgroep, qint64 pakket, const QString& term, const TIDList& toegevoegd);

    // Removes a pupil from the department's register: the pupil when the
    // third character of the register number is "5", else the enrolment.
    // Answers whether it worked. Replaceable, as the register is another
    // system's.
    using TVerwijderUitDiscimus = std::function<bool(bool leerling, int llID, int isID, int scID, int iuID)>;
    static void SetVerwijderUitDiscimus(TVerwijderUitDiscimus verwijder);

    TQumoClientDataSet* CDSSelectJaar = nullptr;
    TQumoClientDataSet* CDSSelectVanIS = nullptr;
    TQumoClientDataSet* CDSSelectNaarIS = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingVanIS = nullptr;
    TQumoClientDataSet* CDSSelectVanKlasGroep = nullptr;
    TQumoClientDataSet* CDSSelectVakkenPakket = nullptr;
    TQumoClientDataSet* CDSSelectNaarKlasgroep = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingNaarKlasGroep = nullptr;
    TQumoClientDataSet* CDSTempInKlas = nullptr;

    int JobID() const { return FJobID; }
    QDate JobDatum() const;
    const TIDList& Toegevoegd() const { return FToegevoegd; }
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void JaarGekozen();
    void VanGekozen();
    void NaarGekozen();
    void NaarKlasgroepGekozen();
    void VernieuwLijst(TQumoClientDataSet* lijst, qint64 instelling);
    void VernieuwLeerlingen();
    void VernieuwNaarLeerlingen();
    void PasFilterToe();
    void PlaatsInKlas();
    void Verwerken();
    void Opkuisen();
    void TabGewisseld(int index);

    TDataSource* FDSLeerlingen = nullptr;
    TDataSource* FDSTempInKlas = nullptr;
    TQumoLookupEdit* FLEVanJaar = nullptr;
    TQumoLookupEdit* FLEInstellingVan = nullptr;
    TQumoLookupEdit* FLEVanKlasgroep = nullptr;
    TQumoLookupEdit* FLEVanVakkenPakket = nullptr;
    QLineEdit* FEFilter = nullptr;
    TQumoLookupEdit* FLEInstellingNaar = nullptr;
    TQumoLookupEdit* FLENaarKlasGroep = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSExtra = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QAction* FAPlaatsInKlas = nullptr;
    QAction* FAServerJob = nullptr;
    QAction* FAAlle = nullptr;
    QAction* FAGeen = nullptr;
    int FJaar = -1;
    qint64 FVanIS = -1;
    qint64 FNaarIS = -1;
    qint64 FVanSC = -1;
    qint64 FNaarSC = -1;
    qint64 FDiscimusSchool = -1;
    qint64 FFilterKlasgroep = -1;
    qint64 FFilterPakket = -1;
    qint64 FNaarKlasgroep = -1;
    int FJobID = -1;
    bool FUitgevoerd = false;
    TIDList FToegevoegd;
};
