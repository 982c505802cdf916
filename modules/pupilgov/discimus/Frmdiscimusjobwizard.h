#pragma once
// The wizard that places a query at the department's pupil register: the
// user picks the institution and the kind of query, sets the kind's
// parameters in its frame and places the query ("Raadpleeg Discimus"); the
// server records it and queues its call (job 342). Attendance per pupil
// (call type 103) places one query per pupil.

#include "widgets/Qumodbform.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TDiscimusJobParamsFrame;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDiscimusJobWizardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusJobWizardForm)
public:
    explicit TDiscimusJobWizardForm(QWidget* parent = nullptr);

    QComboBox* CBType() const { return FCBType; }
    TQumoLookupEdit* LEinstelling() const { return FLEinstelling; }
    QPushButton* BRaadpleeg() const { return FBRaadpleeg; }
    TDiscimusJobParamsFrame* Frame() const { return FFrame; }
    const QStringList& Settings() const { return FSettings; }
    int InstellingID() const { return FISID; }
    int SchoolID() const { return FSCID; }

    // Shows the frame of the type at that index of the type box.
    void KiesType(int index);
    // Enables "Raadpleeg Discimus" as the institution and the frame allow.
    void UpdateRaadpleeg();
    // Places the query (or the queries) of the frame's parameters.
    void Raadpleeg();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void LEinstellingChange();
    void PlaatsRaadpleging(int callType, int jobType, const QStringList& params, const QString& extraInfo);

    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoLookupEdit* FLEinstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    QComboBox* FCBType = nullptr;
    QVBoxLayout* FFrameHost = nullptr;
    QPushButton* FBRaadpleeg = nullptr;
    TDiscimusJobParamsFrame* FFrame = nullptr;
    int FFrameIndex = -1;
    QStringList FSettings;
    int FISID = -1;
    int FSCID = -1;
};
