#pragma once
// The pupil selection of the queries about chosen pupils: the user picks a
// school year, ticks classes (job 14, record type 100), gets their pupils
// (job 179, record type 101) and ticks pupils. Both lists are job-data rows
// on the server under one job id of the hosting screen. The frame's
// parameters are "Schooljaar" and, unless the call type is 103, one
// "LLID001", "LLID002", ... line per ticked pupil in ascending id order.

#include "Mgrdiscimusjobs.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoDBgrid;
class TQumoForm;

class TDiscimusLLSelectieParamsFrame : public TDiscimusJobParamsFrame
{
public:
    explicit TDiscimusLLSelectieParamsFrame(QWidget* owner = nullptr);

    // The class name the hosting code asks for (the nursery frame's list of
    // classes differs).
    virtual QString FrameClassName() const { return QStringLiteral("TDiscimusLLSelectieParamsFrame"); }

    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    QTabWidget* PCSelectie() const { return FPCSelectie; }
    TQumoDBgrid* GRKlassen() const { return FGRKlassen; }
    TQumoDBgrid* GRLeerlingen() const { return FGRLeerlingen; }
    QCheckBox* CBIngeschrevenVanaf() const { return FCBVanaf; }
    QDateEdit* DEVanaf() const { return FDEVanaf; }
    QPushButton* BSelectieAlles() const { return FBAlles; }
    QPushButton* BSelectieNiets() const { return FBNiets; }
    TQumoClientDataSet* CDSKlassen() const { return FCDSKlassen; }
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    int JobID() const { return FJobID; }
    int Schooljaar() const { return FSJ; }
    // How often the class list was built.
    int KlassenGebouwd() const { return FKlassenGebouwd; }

    // Shows the pupils of the ticked classes (the pupils tab).
    void ToonLeerlingen();
    void SelecteerAlles(bool selected);

    void DoInitDataModule(TDMQumo& dataModule) override;
    bool DoJobdataReady() override;
    void DoGetJobParams(QStringList& list) override;
    void DoSelectInstelling(int ISID, int SCID) override;
    QString DoGetExtraJobInfo() override;

private:
    TQumoForm* Host() const;
    void KiesSchooljaar();
    void BouwKlassen();
    void VanafGewijzigd();
    void UpdateKnoppen();

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSKlassen = nullptr;
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    QTabWidget* FPCSelectie = nullptr;
    TQumoDBgrid* FGRKlassen = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QCheckBox* FCBVanaf = nullptr;
    QDateEdit* FDEVanaf = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    int FISID = -1;
    int FSJ = -1;
    QDate FBegin;
    QDate FEind;
    bool FVanaf = false;
    int FJobID = 0;
    int FKlassenGebouwd = 0;
    bool FBezig = false;
};
