#pragma once
// The certificates the LED database holds for a participant, as last
// fetched, in the tab "Studiebewijzen LED" below a participant: the server
// keeps the last answer of an LED consultation per participant (provider
// "DSPVWOSelectLeerlingLED"), shown as a tree with the supplier and
// authenticity filters of the LED consult dialog. "Raadpleeg &LED
// databank" consults again through that dialog (any write right on the
// screen, an institution from the master and an 11-character national or
// else bis number); then the stored answer is read again. When a
// participant's answer is older than 30 days (or missing) the consultation
// starts by itself once the participant shows, unless the setting
// "ControleLED" (its preference page, TVWOCursistLEDPrefsFrame) is off.

#include "widgets/Qumodbform.h"
#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QDomDocument>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QTreeWidget;
class TDataSource;
class TQumoClientDataSet;

class TVWOCURSISTLEDFORM : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCURSISTLEDFORM)
public:
    explicit TVWOCURSISTLEDFORM(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLED() const { return FLED; }
    QTreeWidget* Tree() const { return FTree; }
    QAction* ARaadpleegLED() const { return FARaadpleeg; }
    // The INSZ of the last consultation.
    const QString& INSZ() const { return FINSZ; }

    bool DoeControleLED() const { return FDoeControleLED; }
    void SetDoeControleLED(bool value) { FDoeControleLED = value; }

    // "Raadpleeg &LED databank": the consult dialog for the participant,
    // then the stored answer read again.
    void RaadpleegLED();
    // Whole days from the stored consultation to `today`; -1 without one.
    static int Ouderdom(const QDate& raadpleging, const QDate& today);

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void AfterOpen();
    void ToonAntwoord();
    void Filter();
    void UpdateActions();
    void Controle();
    // The national number when it has 11 characters, else the bis number
    // when it has, else empty.
    QString BepaalINSZ() const;
    int MasterISID() const;

    TQumoClientDataSet* FLED = nullptr;
    TDataSource* FDSLED = nullptr;
    // The nearest source of the master with "IS_ID".
    std::shared_ptr<TDataSource*> FISDS = std::make_shared<TDataSource*>(nullptr);
    QDomDocument FXML;
    QString FINSZ;
    bool FDoeControleLED = true;
    // The participant whose age of answer was checked (once per showing).
    int FGecontroleerd = 0;
    QAction* FARaadpleeg = nullptr;
    QCheckBox* CBAuthentiek = nullptr;
    QComboBox* CBLeverancier = nullptr;
    QTreeWidget* FTree = nullptr;
};

class TVWOCursistLEDPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOCursistLEDPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Init() override {}
    void Final() override {}
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBControleLED() const { return FControle; }

private:
    QCheckBox* FControle = nullptr;
};
