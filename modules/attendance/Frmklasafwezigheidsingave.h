#pragma once
// The absences of a whole class for one date: one row per pupil with a
// code and a remark for the morning and the afternoon. Server job 17
// prepares the rows with what is stored, the user changes them, and
// processing ("Ver&werken", or leaving the class or date, or closing)
// sends the changed rows and lets the job write them as absences.
// "&Leegmaken" throws the entries away. The class must be tied to a
// calendar; a half day the calendar marks as leave, a pedagogical study day
// or an optional leave day shows a grey column instead of its code and
// remark. The codes offered follow the pupil's compulsory-schooling value
// (J_INTEGER13) and the main structures of the class. Opened from the
// class browse (TAfwBrowseKlassenForm), which hands over the class through
// the look-up "LEKlas".

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TRangeManager;
namespace Afwingaverijen {
class TAfwIngaveRijen;
}

class TKlasAfwezigheidsIngaveForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasAfwezigheidsIngaveForm)
public:
    explicit TKlasAfwezigheidsIngaveForm(QWidget* parent = nullptr);
    ~TKlasAfwezigheidsIngaveForm() override;

    TSettingsFrameClass SettingsFrameClass() const override;

    // The button "V&oorbereiden" / "Ver&werken".
    void VoorbereidenOfVerwerken();
    // Prepares the chosen class on the date (when allowed).
    void Voorbereiden();
    // Processes, moves on to the next class when asked and prepares again.
    void Verwerken();
    void Leegmaken();
    void VorigeDag();
    void VolgendeDag();
    void VorigeKlas();
    void VolgendeKlas();
    // Takes over the date (as leaving the date edit does).
    void SetAfwDatum(const QDate& date);

    bool Prepared() const;
    // "V&oorbereiden" allowed: a class chosen and the date from 1 September
    // to 30 June of the work date's school year.
    bool KanVoorbereiden() const;
    int KlasID() const { return FKlasID; }
    const QDate& AfwDatum() const { return FAfwDatum; }
    int JobID() const { return FJobID; }
    const QString& KalenderVM() const { return FKalenderVM; }
    const QString& KalenderNM() const { return FKalenderNM; }
    bool MCodeAvailable() const { return FMCodeAvailable; }
    bool HCodeAvailable() const { return FHCodeAvailable; }
    // The filter of the pupil codes for a compulsory-schooling value.
    QString CodeFilter(int leerplichtig) const;

    // The two options of the settings page (off when the screen opens).
    bool VolgendeKlasNaVerwerken() const { return FVolgendeKlas; }
    void SetVolgendeKlasNaVerwerken(bool value) { FVolgendeKlas = value; }
    bool VerwerkenBijVerlaten() const { return FVerwerk; }
    void SetVerwerkenBijVerlaten(bool value) { FVerwerk = value; }

    TQumoCustomLookupEdit* LEKlas = nullptr;
    QLabel* LKlasOmschrijving = nullptr;
    TQumoDBDateEdit* EDDatum = nullptr;
    QPushButton* BVoorbereiden = nullptr;
    QPushButton* BLeegmaken = nullptr;
    QAction* AVorigeDag = nullptr;
    QAction* AVolgendeDag = nullptr;
    QAction* AVorigeKlas = nullptr;
    QAction* AVolgendeKlas = nullptr;
    QLabel* LSneltoetsen = nullptr;
    TQumoDBgrid* GIngave = nullptr;
    TQumoClientDataSet* CDSIngave = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // Closing processes the entries (a failure keeps the screen open).
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DiscardChanges() override;

private:
    QVariant JobData() const;
    void KlasChange();
    void DatumChange();
    // Steps of processing: post, send and execute, clean and close.
    void Verwerk();
    // Before another class or date: processes when prepared (a failure
    // puts the old value back through `terug` and passes on); whether it
    // was prepared.
    bool VerwerkVoorWissel(const std::function<void()>& terug);
    void SluitJob();
    void ReadHoofdstructuren();
    void ReadKalenderCodes();
    void ShowHalfColumns();
    void ShowBandColumns();
    void SetCodeFilter();
    void MoveKlas(int step);
    void UpdateActions();
    int InstellingID() const;
    TDataSet* Klassen() const;

    TQumoClientDataSet* CDSKalenderCodes = nullptr;
    TQumoClientDataSet* CDSKalDetails = nullptr;
    TQumoClientDataSet* CDSCheckKalender = nullptr;
    TQumoClientDataSet* CDSHoofdstructuren = nullptr;
    TDataSource* DSIngave = nullptr;
    TDataSource* DSKalDetails = nullptr;
    std::unique_ptr<TRangeManager> FRangeManager;
    std::unique_ptr<Afwingaverijen::TAfwIngaveRijen> FRijen;

    int FKlasID = -1;
    QDate FAfwDatum;
    int FJobID = -1;
    int FLastISID = -1;
    TDataSource* FISDS = nullptr;
    QString FKalenderVM;
    QString FKalenderNM;
    int FLastKalenderKlasID = -1;
    int FLastHsKlasID = -1;
    bool FMCodeAvailable = false;
    bool FHCodeAvailable = false;
    bool FKleuter = false;
    bool FVolgendeKlas = false;
    bool FVerwerk = false;
    // The job data the rows were prepared with.
    QVariant FPreparedData;
    // The rows were sent but the job did not write them yet.
    bool FExecutePending = false;
    bool FChangingKlas = false;
};

// The screen's settings page: the two processing options, kept by the
// screen for as long as it lives.
class TAfwIngaveSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TAfwIngaveSettingsFrame(QWidget* parent = nullptr);
    ~TAfwIngaveSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBVerwerk = nullptr;
    QCheckBox* CBVolgendeKlas = nullptr;
};
