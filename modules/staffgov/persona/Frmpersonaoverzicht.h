#pragma once
// The overview of the staff-platform (Persona) notifications of one
// institution, institution group, school group or governing body, filtered
// on the sent and created dates, the users who made and sent them, the
// staff member, type, status and batch. With the status "Communicatie
// fout" job 509 lists the failed ones instead; ticked, they are marked to
// be sent again.
//
//     filtering (filters enabled, no list)
//         -> selection list or communication-error list   on "&Ophalen"
//                                                          when the checks pass
//     a list -> filtering                                 on "&Leeg maken" or
//                                                          after marking
//
// The base holds the behaviour; the four level screens fix the level.

#include "Personaniveau.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TPersonaMeldingViewerFrame;

// What fixes a level of the overview: its look-up and its providers.
struct TPersonaOverzichtNiveau : TPersonaNiveau
{
    QString MeldingenProvider;
    QString CreatorsProvider;
    QString SendersProvider;
    QString PersoneelProvider;
};

class TPersonaOverzichtMeldingenBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersonaOverzichtMeldingenBaseForm)
public:
    static constexpr int JobCommFouten = 509;
    // Days a date range may span at most.
    static constexpr int MaxDagen = 31;
    // The status item that lists the communication errors.
    static constexpr int StatusCommunicatieFout = 5;

    explicit TPersonaOverzichtMeldingenBaseForm(QWidget* parent = nullptr);
    ~TPersonaOverzichtMeldingenBaseForm() override;

    virtual TMeldingenVan MeldingenVan() const = 0;

    // The first failing check of the filter's dates, in the order the
    // screen checks them; empty when they pass. Null dates are empty edits.
    static QString CheckDates(const QDate& verzondenVan, const QDate& verzondenTot, const QDate& aangemaaktVan,
                              const QDate& aangemaaktTot);

    // --- state, for the tests
    int JobID() const { return FJobID; }
    TQumoClientDataSet* CDSMeldingen() const { return FCDSMeldingen; }
    TQumoClientDataSet* CDSCommFout() const { return FCDSCommFout; }
    TQumoClientDataSet* ActiveDataSet() const { return FActiveDataSet; }
    TQumoClientDataSet* CDSCreators() const { return FCDSCreators; }
    TQumoClientDataSet* CDSSenders() const { return FCDSSenders; }
    TQumoClientDataSet* CDSPersoneel() const { return FCDSPersoneel; }
    // The JSON of job 509's request for the filter as it stands.
    QString RequestJson() const;

    TCloseQueryResult CloseQuery() override;

protected:
    void SetNiveau(const TPersonaOverzichtNiveau& niveau);
    const TPersonaOverzichtNiveau& Niveau() const { return FNiveau; }
    // Raises the level's error when the master does not carry its key.
    void SetLookupMaster(TDataSource* master);
    // Every level's screen follows its master through the look-up.
    void DoSetMasterBrowser(TDataSource* master) override;

    void InitDataModule() override;

private:
    void BuildLayout();
    QWidget* DateEdit(QWidget* parent, TQumoDBDateEdit*& edit, const char* name, const QString& hint);
    void SetFields(TDataSet& ds, bool resend);
    void CalcFields(TDataSet& ds, bool methodLabel);
    void UpdateActions();
    void Fetch();
    void OpenSelection();
    void OpenCommFout();
    void Clear();
    void ResetFilters();
    void SelectAll(bool ticked);
    void MarkToSend();
    void SetFiltering(bool enabled);
    void ShowResendButtons(bool visible);
    void RefreshLookupList(TQumoClientDataSet* ds);
    void UpdateDetails();
    qint64 UnitID() const;
    int BatchID() const;

    TPersonaOverzichtNiveau FNiveau;
    int FJobID = 0;
    TQumoClientDataSet* FActiveDataSet = nullptr;

    TQumoClientDataSet* FCDSMeldingen = nullptr;
    TQumoClientDataSet* FCDSCommFout = nullptr;
    TQumoClientDataSet* FCDSCreators = nullptr;
    TQumoClientDataSet* FCDSSenders = nullptr;
    TQumoClientDataSet* FCDSPersoneel = nullptr;
    TQumoClientDataSet* FCDSLookup = nullptr;
    TDataSource* FDSMeldingen = nullptr;
    TDataSource* FDSCommFout = nullptr;

    QWidget* FPanel = nullptr;
    QList<QWidget*> FPanelControls;
    QLabel* FLLevel = nullptr;
    TQumoLookupEdit* FLEMeldingenVan = nullptr;
    TQumoDBDateEdit* FDEVerzondenVan = nullptr;
    TQumoDBDateEdit* FDEVerzondenTot = nullptr;
    TQumoDBDateEdit* FDEAangemaaktVan = nullptr;
    TQumoDBDateEdit* FDEAangemaaktTot = nullptr;
    TQumoLookupEdit* FLEAangemaaktDoor = nullptr;
    TQumoLookupEdit* FLEVerzondenDoor = nullptr;
    TQumoLookupEdit* FLEPersoneel = nullptr;
    QComboBox* FCBTypeMelding = nullptr;
    QComboBox* FCBStatus = nullptr;
    QLineEdit* FEBatchID = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBFilterLeeg = nullptr;
    QPushButton* FBSelectAll = nullptr;
    QPushButton* FBSelectNone = nullptr;
    QPushButton* FBMarkeren = nullptr;
    QTabWidget* FPCOverzicht = nullptr;
    QStackedWidget* FViews = nullptr;
    TQumoDBgrid* FViewSelection = nullptr;
    TQumoDBgrid* FViewResend = nullptr;
    QLabel* FLDetails = nullptr;
    TPersonaMeldingViewerFrame* FViewer = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAFilterLeeg = nullptr;
    bool FListOpen = false;
};

class TPersonaOverzichtMeldingenPerISForm : public TPersonaOverzichtMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPersonaOverzichtMeldingenPerISForm)
public:
    explicit TPersonaOverzichtMeldingenPerISForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvInstelling; }
};

class TPersonaOverzichtMeldingenPerIGForm : public TPersonaOverzichtMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPersonaOverzichtMeldingenPerIGForm)
public:
    explicit TPersonaOverzichtMeldingenPerIGForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvInstellingGroep; }
};

class TPersonaOverzichtMeldingenPerSGForm : public TPersonaOverzichtMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPersonaOverzichtMeldingenPerSGForm)
public:
    explicit TPersonaOverzichtMeldingenPerSGForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvScholenGemeenschap; }
};

class TPersonaOverzichtMeldingenPerIMForm : public TPersonaOverzichtMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPersonaOverzichtMeldingenPerIMForm)
public:
    explicit TPersonaOverzichtMeldingenPerIMForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvInrichtendeMacht; }
};
