/*
 * The form keeps two class lists and caches the chosen school, years and number of ticks, which
 * together decide what is open and what is enabled. The target list feeds the codes that filter
 * the source list.
 */
#pragma once
// "DKO Overdracht klassen": copies chosen classes of an arts school from one
// school year into another through server job 231, with their teachers and
// lesson moments when asked. Classes whose code the target year already
// has are hidden from the choice.

#include "widgets/Qumodbform.h"

#include <QStringList>

class QAction;
class QCheckBox;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOKlasOverdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOKlasOverdrachtForm)
public:
    static constexpr int JobDKOOverdrachtKlassen = 231;

    explicit TDKOKlasOverdrachtForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LEVanJaar() const { return FLEVanJaar; }
    TQumoLookupEdit* LENaarJaar() const { return FLENaarJaar; }
    TQumoClientDataSet* CDSVanKlassen() const { return FVanKlassen; }
    TQumoClientDataSet* CDSNaarKlassen() const { return FNaarKlassen; }
    QCheckBox* CBLeerkrachten() const { return FCBLeerkrachten; }
    QCheckBox* CBLesmomenten() const { return FCBLesmomenten; }
    QAction* AAllesSelecteren() const { return FAAlles; }
    QAction* ANietsSelecteren() const { return FANiets; }
    QAction* AVerwerken() const { return FAVerwerken; }
    int Aantal() const { return FAantal; }
    const QStringList& Codes() const { return FCodes; }
    const QVariantList& JobData() const { return FJobData; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void JaarChange(bool van);
    void OpenKlassen();
    void NaarKlassenGeopend();
    void Verwerken();
    void Selecteer(bool aan);
    void UpdateActions();
    // Returns -1 for a year that is not in the year list.
    int JaarID(int jaar);

    TQumoClientDataSet* FJarenVan = nullptr;
    TQumoClientDataSet* FJarenNaar = nullptr;
    TQumoClientDataSet* FVanKlassen = nullptr;
    TQumoClientDataSet* FNaarKlassen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEVanJaar = nullptr;
    TQumoLookupEdit* FLENaarJaar = nullptr;
    QCheckBox* FCBLeerkrachten = nullptr;
    QCheckBox* FCBLesmomenten = nullptr;
    TQumoDBgrid* FGridVan = nullptr;
    TQumoDBgrid* FGridNaar = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QAction* FAVerwerken = nullptr;
    // Sorted class codes of the target year, rebuilt whenever that list opens; Verwerken checks
    // the ticked classes against it.
    QStringList FCodes;
    // Parameters of the last job run, kept afterwards so that they can be read through JobData().
    QVariantList FJobData;
    // In this id and the two years below, -1 means not chosen; the class lists open only when all
    // three are above 0.
    int FISID = -1;
    int FVanJaar = -1;
    int FNaarJaar = -1;
    // Number of ticked source classes; it must be set by hand wherever ticks change while FVult is
    // true.
    int FAantal = 0;
    // True while code fills in years or ticks, so that the change handlers do nothing.
    bool FVult = false;
};
