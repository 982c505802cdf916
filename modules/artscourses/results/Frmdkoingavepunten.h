#pragma once
// The points entry of an arts school on the day of the transition and final
// tests: the points of the teacher or the jury, or only the pass mark, for
// the pupils of one organised subject ("DKO Ingave punten per vak") or of
// one teacher ("DKO Ingave punten per leerkracht"), and the maxima of those
// course lines ("Controle maximum"). Both screens prepare server job 230,
// edit its rows, execute it as often as the user wants and clean it on
// "&Leegmaken" or when they close; the teacher screen differs from the
// subject screen in a few overrides (its key, its class list, its filter
// order, its prints).

#include "Dkopuntenregels.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOIngavePuntenForm : public TQumoDBForm
{
public:
    static constexpr int JobIngavePunten = 230;

    TQumoClientDataSet* CDSPunten() const { return FPunten; }
    TQumoClientDataSet* CDSSelectKlas() const { return FKlassen; }
    TQumoClientDataSet* CDSSelectDomein() const { return FDomein; }
    TQumoClientDataSet* CDSSelectLL() const { return FLeerlingen; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QDateEdit* EWerkDatum() const { return FWerkDatum; }
    QRadioButton* RBIngavePunten() const { return FRBPunten; }
    QRadioButton* RBControleMaximum() const { return FRBControle; }
    QRadioButton* RBIngaveGeslaagd() const { return FRBGeslaagd; }
    QRadioButton* RBLeerkracht() const { return FRBLeerkracht; }
    QRadioButton* RBJury() const { return FRBJury; }
    QRadioButton* RBMaxIndividueel() const { return FRBMaxIndividueel; }
    QRadioButton* RBMaxOpgegeven() const { return FRBMaxOpgegeven; }
    QSpinBox* EMax() const { return FEMax; }
    QSpinBox* EMaxIngeven() const { return FEMaxIngeven; }
    QCheckBox* CBOnlyEmpty() const { return FCBOnlyEmpty; }
    QCheckBox* CBPLPV() const { return FCBPLPV; }
    QWidget* PMaximum() const { return FPMaximum; }
    QWidget* PButtons() const { return FPButtons; }
    QToolButton* BVoorbereiden() const { return FBVoorbereiden; }
    QAction* APrepare() const { return FAPrepare; }
    QAction* AExecute() const { return FAExecute; }
    QAction* AClear() const { return FAClear; }
    QAction* AAllesSelecteren() const { return FAAlles; }
    QAction* ANietsSelecteren() const { return FANiets; }
    QAction* AAllesGeslaagd() const { return FAAllesGeslaagd; }
    TQumoLookupEdit* EVak() const { return FEVak; }
    TQumoLookupEdit* EKlas() const { return FEKlas; }
    TQumoLookupEdit* EGraad() const { return FEGraad; }
    TQumoLookupEdit* ELeerjaar() const { return FELeerjaar; }
    TQumoLookupEdit* ESectie() const { return FESectie; }
    TQumoLookupEdit* EOptie() const { return FEOptie; }
    TQumoLookupEdit* EDomein() const { return FEDomein; }
    TQumoLookupEdit* EVestiging() const { return FEVestiging; }
    TQumoLookupEdit* EStudierichting() const { return FEStudierichting; }

    int JobID() const { return FJobID; }
    int InstellingID() const;
    int SchoolID() const;
    int InstellingFlags() const;
    // The chosen subject (subject screen) or teacher (teacher screen).
    int SleutelID() const { return FSleutel; }
    int IngaveMax() const { return FIngaveMax; }
    Dkopuntenregels::TModus Modus() const;
    // Job 230's values as the screen sends them now.
    QVariantList JobWaarden() const;
    // The row filter of the filter look-ups.
    QString RijFilter() const;

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();
    // Printing needs rows and is refused in "Controle maximum".
    bool AllowsPrint() const override;

protected:
    TDKOIngavePuntenForm(QWidget* parent, bool leerkracht);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

    bool Leerkracht() const { return FLeerkrachtScherm; }
    // The look-up of the key: EVak on the subject screen, ELeerkracht on the
    // teacher screen.
    virtual TQumoLookupEdit* SleutelLookup() const = 0;
    // The key chose another subject or teacher.
    virtual void SleutelGewijzigd() = 0;
    // The look-ups opened with the rows besides the location and code tables.
    virtual void OpenRijLookups() = 0;
    // The text of the grid's subject or teacher column of a row.
    virtual void BerekenSleutelKolom(TDataSet& rij) = 0;
    // The filter look-ups in the screen's field order.
    virtual QList<Dkopuntenregels::TFilterTerm> FilterTermen() const = 0;
    // The print parameter that follows SC_ID, and those that follow Filter.
    virtual QString SleutelParam() const = 0;
    virtual QStringList NaFilterParams() const { return {}; }

    // The parameters IS_ID and the date on a look-up's dataset (when it has
    // them) before it opens.
    void ZetInstelling(TQumoClientDataSet* dataSet) const;
    void HeropenKlassen(const QString& sleutelParam);
    void OpenCodes();
    void UpdateActies();
    void PasFilterToe();
    TQumoLookupEdit* NieuweLookup(const QString& naam, TDataSet* lijst, const QString& id, const QString& toon);

    TQumoClientDataSet* FPunten = nullptr;
    TDataSource* FDSPunten = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerkrachten = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FGraad = nullptr;
    TQumoClientDataSet* FLeerjaar = nullptr;
    TQumoClientDataSet* FOptie = nullptr;
    TQumoClientDataSet* FSectie = nullptr;
    TQumoClientDataSet* FDomein = nullptr;
    TQumoClientDataSet* FStudierichting = nullptr;
    QWidget* FSleutelRij = nullptr;
    TQumoLookupEdit* FEVak = nullptr;
    TQumoLookupEdit* FEKlas = nullptr;
    TQumoLookupEdit* FEGraad = nullptr;
    TQumoLookupEdit* FELeerjaar = nullptr;
    TQumoLookupEdit* FESectie = nullptr;
    TQumoLookupEdit* FEOptie = nullptr;
    TQumoLookupEdit* FEDomein = nullptr;
    TQumoLookupEdit* FEVestiging = nullptr;
    TQumoLookupEdit* FEStudierichting = nullptr;
    int FSleutel = -1;

private:
    void Bouw();
    void PuntenGeopend(TDataSet& dataSet);
    void BerekenVelden(TDataSet& dataSet);
    void ZetKolommen();
    void ZetVergrendeld(bool vergrendeld);
    void IngaveMaxGewijzigd();
    QString PuntenTekst(const TField& field, bool display) const;
    void PuntenGetypt(TField& field, const QString& tekst);

    bool FLeerkrachtScherm = false;
    int FJobID = -1;
    int FIngaveMax = 100;
    bool FVoorbereid = false;
    TField* FISIDField = nullptr;
    TField* FSCIDField = nullptr;
    TField* FISFlagsField = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QDateEdit* FWerkDatum = nullptr;
    QRadioButton* FRBPunten = nullptr;
    QRadioButton* FRBControle = nullptr;
    QRadioButton* FRBGeslaagd = nullptr;
    QRadioButton* FRBLeerkracht = nullptr;
    QRadioButton* FRBJury = nullptr;
    QRadioButton* FRBMaxIndividueel = nullptr;
    QRadioButton* FRBMaxOpgegeven = nullptr;
    QSpinBox* FEMax = nullptr;
    QSpinBox* FEMaxIngeven = nullptr;
    QCheckBox* FCBOnlyEmpty = nullptr;
    QCheckBox* FCBPLPV = nullptr;
    QWidget* FPMaximum = nullptr;
    QWidget* FPButtons = nullptr;
    QToolButton* FBVoorbereiden = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QAction* FAAllesGeslaagd = nullptr;
    QPushButton* FBAllesGeslaagd = nullptr;
    QWidget* FFilterGroep = nullptr;
};

// "DKO Ingave punten per vak": the pupils of one organised subject.
class TDKOIngavePuntenPerVakForm : public TDKOIngavePuntenForm
{
    QUMO_FORM_CLASS(TDKOIngavePuntenPerVakForm)
public:
    explicit TDKOIngavePuntenPerVakForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TQumoLookupEdit* SleutelLookup() const override { return FEVak; }
    void SleutelGewijzigd() override;
    void OpenRijLookups() override;
    void BerekenSleutelKolom(TDataSet& rij) override;
    QList<Dkopuntenregels::TFilterTerm> FilterTermen() const override;
    QString SleutelParam() const override;
};

// "DKO Ingave punten per leerkracht": all pupils of one teacher, with the
// teacher's subjects as a filter.
class TDKOIngavePuntenPerLeerkrachtForm : public TDKOIngavePuntenForm
{
    QUMO_FORM_CLASS(TDKOIngavePuntenPerLeerkrachtForm)
public:
    explicit TDKOIngavePuntenPerLeerkrachtForm(QWidget* parent = nullptr);

    TQumoLookupEdit* ELeerkracht() const { return FELeerkracht; }
    TQumoClientDataSet* CDSVakkenLeerkracht() const { return FVakkenLeerkracht; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TQumoLookupEdit* SleutelLookup() const override { return FELeerkracht; }
    void SleutelGewijzigd() override;
    void OpenRijLookups() override;
    void BerekenSleutelKolom(TDataSet& rij) override;
    QList<Dkopuntenregels::TFilterTerm> FilterTermen() const override;
    QString SleutelParam() const override;
    QStringList NaFilterParams() const override;

private:
    TQumoLookupEdit* FELeerkracht = nullptr;
    TQumoClientDataSet* FVakkenLeerkracht = nullptr;
};
