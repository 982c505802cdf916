#pragma once
// The yearly count of the half days each toddler of a school was present:
// the user fetches the toddlers' career lines of a school year, types the
// absences or the half days present, or has the server count them from the
// absences recorded (job 253), and saves. Numbers below the legal minimum
// stand out in red.

#include "widgets/Qumodbform.h"

#include <QColor>
#include <QDate>

class QAction;
class QToolButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class TKleuterAanwezighedenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKleuterAanwezighedenForm)
public:
    static constexpr int JobBerekenen = 253;
    static constexpr auto Rapport = "Aantal halve dagen aanwezigheid kleuterschool";

    explicit TKleuterAanwezighedenForm(QWidget* parent = nullptr);
    ~TKleuterAanwezighedenForm() override;

    // The legal minimum of half days present in a school year: 250 from
    // 2017 on, 220 before.
    static int Minimum(int schooljaar);
    // The mark of a number of half days in school year `schooljaar`: red
    // below the minimum (zero and empty included), none otherwise.
    static QColor Kleur(const QVariant& halveDagen, int schooljaar);

    TQumoClientDataSet* CDSSelectInstelling = nullptr;
    TQumoClientDataSet* CDSSelectSJ = nullptr;
    TQumoClientDataSet* CDSAanwezigheden = nullptr;

    int JobID() const { return FJobID; }
    int Schooljaar() const { return FSJCode; }
    qint64 InstellingID() const { return FInstellingID; }
    qint64 SchoolID() const { return FSchoolID; }
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TCloseQueryResult CloseQuery() override;
    bool CanClose() override;

private:
    void SchooljaarGekozen();
    void InstellingGekozen();
    void Ophalen();
    void Verwerken();
    void Leegmaken();
    void Berekenen();
    QVariant JobData() const;

    TDataSource* FDSAanwezigheden = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoDBgrid* FGRAanwezigheden = nullptr;
    QToolButton* FBOphalen = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAProcess = nullptr;
    QAction* FAClear = nullptr;
    QAction* FABereken = nullptr;
    qint64 FSchooljaarID = -1;
    int FSJCode = 0;
    QDate FVan;
    QDate FTot;
    qint64 FSchoolID = -1;
    qint64 FInstellingID = -1;
    int FJobID = -1;
    bool FBerekenen = false;
};
