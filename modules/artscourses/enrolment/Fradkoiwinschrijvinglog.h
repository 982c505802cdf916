#pragma once
// The execute page of both arts-school enrolment wizards (step 8): every
// time it becomes the current page it commits the pupil, or every pupil of
// the run, through a commit data module of the wizard's decree
// (Dmdkoinschrijfnd.h, Dmdkoinschrijf.h), shows the log and the result,
// prints the enrolment form when asked and, where a MiFare reader is
// available, links a card to the pupil and prints it. "Nieuwe Leerling"
// starts the next pupil, "Nieuw domein" a further domain for the same one.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "devices/Mifare.h"

#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TCustomQumoConnection;
class TDKOInschrijfNDDataModule;

template <class B>
class TDKOInschrijvingLogBase : public B, public TDKOIWExecuteRol
{
public:
    TDKOInschrijvingLogBase(bool nieuwDecreet, QWidget* parent);
    ~TDKOInschrijvingLogBase() override;

    bool GetNextOK() override { return !FBusy; }
    bool GetPreviousOK() override { return false; }
    void GetNextCaption(QString& text) override;
    void GetSpecialCaption(QString& text) override;
    bool GetSpecialOK() override { return true; }
    bool GetSpecialVisible() override { return true; }
    void InitFrame() override;
    void SetMasterBrowser(TDataSource* master) override;
    void SetUserID(int id) override;
    // Runs the commit.
    void LoadData() override;
    void SetOnGenStam(TDKOGenStamboekEvent event);
    void SetOnBroerZus(TDKOBroerZusEvent event);

    // Reads a card, links it to the pupil and prints it when asked.
    void SBZetesClick();

    bool Busy() const { return FBusy; }
    const QStringList& Log() const { return FLog; }

    QPlainTextEdit* MLog = nullptr;
    QWidget* PMetFouten = nullptr;
    QLabel* LMetFouten = nullptr;
    QWidget* PAllesCorrect = nullptr;
    QPushButton* SBZetes = nullptr;
    QLabel* LAllesCorrect = nullptr;
    TMiFareCard MFC;

    bool FClearLog = true;

private:
    std::unique_ptr<TDKOInschrijfNDDataModule> NieuweModule() const;
    std::shared_ptr<TCustomQumoConnection> Connectie() const;
    void ToonLog();
    void Schrijf(const QString& regel);

    bool FNieuwDecreet = true;
    bool FBusy = false;
    TDKOInschrijfNDDataModule* FDM = nullptr;
    std::shared_ptr<TCustomQumoConnection> FRS;
    QStringList FLog;
};

extern template class TDKOInschrijvingLogBase<TDKOInschrijvingNDFrame>;
extern template class TDKOInschrijvingLogBase<TDKOInschrijvingFrame>;

class TDKOInschrijvingLogNDFrame : public TDKOInschrijvingLogBase<TDKOInschrijvingNDFrame>
{
public:
    explicit TDKOInschrijvingLogNDFrame(QWidget* parent = nullptr);
    ~TDKOInschrijvingLogNDFrame() override;
};

class TDKOInschrijvingLogFrame : public TDKOInschrijvingLogBase<TDKOInschrijvingFrame>
{
public:
    explicit TDKOInschrijvingLogFrame(QWidget* parent = nullptr);
    ~TDKOInschrijvingLogFrame() override;
};
