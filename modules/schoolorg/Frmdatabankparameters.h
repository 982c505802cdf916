#pragma once
// The options of the whole database: its synchronisations, a few
// behaviour options, the environment of the staff platform (Persona) with
// a temporary platform log on the server, and the calendar scheme (how the
// calendars of classes, class groups, lesson units, rooms and absence
// calendars are named, and the colour of every kind of calendar). A save
// that changes the naming has the server rename the existing calendars
// (job 486). Beside it: the configuration dialog of the scheduled job 429
// that turns the queue log into queue actions.

#include "types/Agendasettings.h"
#include "widgets/Dbparametersform.h"
#include "widgets/Scheduledjobform.h"

#include <QColor>
#include <QPushButton>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoDBMemo;

// A button showing a colour; clicking it lets the user choose another.
class TAgendaKleurKnop : public QPushButton
{
public:
    explicit TAgendaKleurKnop(QWidget* parent = nullptr);
    QColor Kleur() const { return FKleur; }
    // Shows the colour; with notify the change is reported as the user's.
    void SetKleur(const QColor& kleur, bool notify = false);
    std::function<void()> OnChange;

private:
    void Kies();
    QColor FKleur;
};

class TDatabankParametersForm : public TFRDBParametersForm
{
    QUMO_FORM_CLASS(TDatabankParametersForm)
public:
    explicit TDatabankParametersForm(QWidget* parent = nullptr);
    ~TDatabankParametersForm() override;

    // The kinds of calendar with a naming, in the order of their mask bits.
    static constexpr std::array<TAgendaType, AgendaNaamCount> NaamTypes{
        TAgendaType::atKlas, TAgendaType::atKlasgroep, TAgendaType::atLeseenheid, TAgendaType::atLokaal,
        TAgendaType::atVakantie};
    static constexpr int KleurCount = 13;
    // The kinds of calendar in the order of the colour boxes.
    static const std::array<TAgendaType, KleurCount>& KleurTypes();

    const TAgendaSettings& AgendaSettings() const { return *FAgendaSettings; }
    const TAgendaSettingsNaamArray& OudeNamen() const { return FOudeNamen; }
    QComboBox* NaamCombo(int index) const { return FNaamCombos.at(index); }
    TAgendaKleurKnop* KleurKnop(int index) const { return FKleurKnoppen.at(index); }

    // "Persona log starten voor " and the refresh of its label.
    void BPersonaLogClick();
    void RefreshPersonaLog();

protected:
    void DoReloadParams() override;
    QString RestartWebMessage() override;
    void showEvent(QShowEvent* event) override;

private:
    void CDSDBParamsAfterOpen();
    void LoadAgendaSettings();
    void AgendaControlChanged();
    void ShowAgendaTab();
    void ShowPersonaOmschrijving();

    std::unique_ptr<TAgendaSettings> FAgendaSettings;
    TAgendaSettingsNaamArray FOudeNamen{};
    bool FLoading = false;
    QWidget* FTSAgenda = nullptr;
    TQumoDBCheckFlags* FCBRingRing = nullptr;
    TQumoDBComboBox* FCBPersonaOmgeving = nullptr;
    QLabel* FLPersonaOmschrijving = nullptr;
    QLabel* FLPersonaLog = nullptr;
    QSpinBox* FSEMinuten = nullptr;
    TQumoDBMemo* FMAgendaConfig = nullptr;
    std::array<QComboBox*, AgendaNaamCount> FNaamCombos{};
    std::array<TAgendaKleurKnop*, KleurCount> FKleurKnoppen{};
};

// The configuration of the scheduled conversion of the queue log into queue
// actions: how many log rows one run handles (at least 100).
class TQueueLogToActionsDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TQueueLogToActionsDialog)
public:
    static constexpr int MinimumRecords = 100;

    explicit TQueueLogToActionsDialog(QWidget* parent = nullptr);
    ~TQueueLogToActionsDialog() override;

    QSpinBox* SEAantal() const { return FSEAantal; }

private:
    QSpinBox* FSEAantal = nullptr;
};
