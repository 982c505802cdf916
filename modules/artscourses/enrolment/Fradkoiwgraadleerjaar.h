#pragma once
// The grade page of the old-decree enrolment wizard, step 2: the domain,
// section, grade and year of the option. The page proposes the domain from
// the institution, the next grade and year from the pupil's last career
// line in the domain and the section from the birth date; on leaving it
// asks when the age or the previous year does not fit the choice (No keeps
// the page) and writes the choice into the option. The rules are
// Dkoiwoudregels.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QResizeEvent;
class QWidget;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TDKOGraadLeerjaarFrame : public TDKOInschrijvingFrame, public TDKOIWKeuzeRol
{
public:
    explicit TDKOGraadLeerjaarFrame(QWidget* parent = nullptr);
    ~TDKOGraadLeerjaarFrame() override;

    // --- the page base's operations
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void SetMasterBrowser(TDataSource* master) override;
    void LoadData() override;
    void ResetData() override;
    void SaveData() override;
    void ReloadFromServer() override;

    // --- own operations
    void BepaalDomein();
    void RGDomeinClick();
    // The grade and year that follow a last career line, selected by code.
    void SetGraadLeerjaar(const QString& graad, const QString& leerjaar, const QString& sectie);
    void GraadChanged();
    // The chosen domain index, -1 for none.
    int DomeinIndex() const;
    void SetDomeinIndex(int index);
    // The institution flags (FlagsField, else FFlags).
    int Flags() const;

    // --- state
    QString Domein;
    int FFlags = 0;

    // --- controls
    QGroupBox* RGDomein = nullptr;
    QList<QRadioButton*> RBDomein;
    TQumoDBgrid* GSectie = nullptr;
    TQumoDBgrid* GGraad = nullptr;
    TQumoDBgrid* GLeerjaar = nullptr;
    QCheckBox* CBNietOfficieel = nullptr;
    QWidget* PGraad = nullptr;

    // --- datasets
    TQumoParamClientDataset* CDSSelectSectie = nullptr;
    TDataSource* DSSelectSectie = nullptr;
    TQumoParamClientDataset* CDSGraad = nullptr;
    TDataSource* DSGraad = nullptr;
    TQumoParamClientDataset* CDSLeerjaar = nullptr;
    TDataSource* DSLeerjaar = nullptr;
    TQumoClientDataSet* CDSVorigeLB = nullptr;
    TQumoClientDataSet* CDSVorigJaar = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Bouw();
    void FrameResize();
    void OpenLijsten();
    int Leeftijd() const;
    QDate GeboorteDatum() const;
    QDate StartDatum() const;
    // A question answered otherwise than Yes ends the save silently.
    static void Vraag(const QString& tekst);

    QButtonGroup* FDomeinGroep = nullptr;
    TDataSource* FFlagsBron = nullptr;
    bool FInLoad = false;

    TScreenData FData{this};
};
