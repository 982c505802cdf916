#pragma once
// The attendance of one class: a row per participant, a column per lesson
// moment, the absence code in each cell. A cell is grey where the
// participant may not get a code (no career on that day, or a lesson before
// his enrolment); a code shows on its colour. The filter narrows the lessons
// to a module, a teacher and a period. A double click on a lesson column
// opens the entry of that lesson moment for all participants; the changes
// are saved in one apply that allows no error, optionally copied to the
// lessons of other module variants at the same date and hours.
//
// Opened from a class list it follows the class (and its open class);
// opened from a lesson list it shows that one lesson day of that module,
// without the filter panel. The per-teacher screen is the same screen under
// its own caption and default browser.
//
// The preferences (TVWOOverzichtParticipatiesPrefsFrame) are kept in the
// screen's section: the initial period, the column caption and width, the
// columns "Roepnaam" and "Geboortedatum", the teacher on the print and the
// distance lessons.

#include "Vwoingaveparticipaties.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

class TVWOOverzichtParticipatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOOverzichtParticipatiesForm)
public:
    explicit TVWOOverzichtParticipatiesForm(QWidget* parent = nullptr);

    // The initial period of the date fields.
    enum TDateChoice { vtfOPMaand = 0, vtfOPWeek = 1, vtfOPLeeg = 2, vtfOP15 = 3 };
    // The caption of the lesson columns.
    enum THeaderChoice { hfOPLang = 0, hfOPKort = 1 };

    struct TPrefs
    {
        int DateChoice = vtfOPMaand;
        int HeaderChoice = hfOPLang;
        bool ToonAfstandslesmomenten = false;
        bool ToonRoepnaam = false;
        bool ToonGeboortedatum = false;
        bool PrintLesgever = false;
        int Breedte = 0;
    };
    const TPrefs& Prefs() const { return FPrefs; }
    // Saving the preferences applies the period choice at once.
    void SetPrefs(const TPrefs& prefs);

    Vwoingaveparticipaties::TLessen& Lessen() const { return *FLessen; }
    Vwoingaveparticipaties::TCursisten& Cursisten() const { return *FCursisten; }
    Vwoingaveparticipaties::TVWOAfwezigheidsCodeList& Codes() const { return *FCodes; }
    bool IsOpenKlas() const { return FIsOpenKlas; }
    bool IsFiltered() const { return bFiltered; }
    QTableWidget* Grid() const { return FGrid; }
    // The text the grid shows instead of rows; empty when it has rows.
    QString LeegTekst() const;
    QString FilterTekst() const;
    // The first column of the lessons.
    int EersteLesKolom() const;

    // The filter controls.
    void ZetFilter(int imvID, int psID, const QDate& van, const QDate& tot);
    void Filter();
    void FilterWissen();
    void ToggleFilter();

    // Reads lessons, participants and attendances into the grid.
    void FillGrid();
    // The attendance entry of the lesson moment of that index (a double
    // click on its column).
    void VoerIn(int lesIndex);
    // The lessons at the same date and hours in another organised module
    // variant.
    QList<Vwoingaveparticipaties::TLesItem*> ParalleleLessen(const Vwoingaveparticipaties::TLesItem* les) const;

    // The data set "Afwezigheden" of the print, written to the file; false
    // when the user cancelled the choice of the lessons.
    bool SchrijfAfwezigheden(const QString& fileName);

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ParticipantenGeopend();
    void LesGeopend();
    void VulLookups(const QSet<int>& modules, const QSet<int>& lesgevers);
    bool IsEditable(const Vwoingaveparticipaties::TCursistItem& cursist,
                    const Vwoingaveparticipaties::TLesItem& les) const;
    void BewaarParticipatie(Vwoingaveparticipaties::TParticipatie& p);
    void ToonGrid();
    void PasDatumKeuzeToe();
    void UpdateKnoppen();
    int KolomLes(int column) const;
    QDate Van() const;
    QDate Tot() const;
    int GekozenModule() const;
    int GekozenLesgever() const;

    TQumoClientDataSet* CDSCursisten = nullptr;
    TQumoClientDataSet* CDSLessen = nullptr;
    TQumoClientDataSet* CDSParticipaties = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSLes = nullptr;
    TDataSource* DSLes = nullptr;
    TDataSource* FInstelling = nullptr;

    std::unique_ptr<Vwoingaveparticipaties::TLessen> FLessen;
    std::unique_ptr<Vwoingaveparticipaties::TCursisten> FCursisten;
    std::unique_ptr<Vwoingaveparticipaties::TVWOAfwezigheidsCodeList> FCodes;
    // The participants' career rows of the filtered participants: LL_ID,
    // VL_VAN, VL_TOT, IMV_ID, module variant, in reading order.
    struct TLoopbaanRij
    {
        int LLID;
        QDate Van;
        QDate Tot;
        int IMVID;
        int VMVID;
        int IUID;
        QString Naam;
        QString Voornaam;
        QDateTime InschrijvingOp;
    };
    QList<TLoopbaanRij> FWerk;
    QSet<int> FRegistratieTags;
    bool bFiltered = false;
    bool FIsOpenKlas = false;
    bool FVanLes = false;
    int FKlas = -1;
    TPrefs FPrefs;

    QWidget* FFilterPanel = nullptr;
    QWidget* FFilterLijn = nullptr;
    QLabel* FFilterLabel = nullptr;
    QComboBox* FModule = nullptr;
    QComboBox* FLesgever = nullptr;
    QCheckBox* FVanAan = nullptr;
    QDateEdit* FVan = nullptr;
    QCheckBox* FTotAan = nullptr;
    QDateEdit* FTot = nullptr;
    QCheckBox* FAfstand = nullptr;
    QPushButton* FFilterKnop = nullptr;
    QPushButton* FWisKnop = nullptr;
    QPushButton* FVerbergKnop = nullptr;
    QLabel* FLeeg = nullptr;
    QTableWidget* FGrid = nullptr;
};

// The same screen for the classes a teacher teaches.
class TVWOOverzichtParticipatiesPerLeerkrachtForm : public TVWOOverzichtParticipatiesForm
{
    QUMO_FORM_CLASS(TVWOOverzichtParticipatiesPerLeerkrachtForm)
public:
    explicit TVWOOverzichtParticipatiesPerLeerkrachtForm(QWidget* parent = nullptr);
};

// The choice of the block of 30 lessons to print.
class TVWOSelecteerLessenDlg : public TQumoDlg
{
public:
    explicit TVWOSelecteerLessenDlg(const QStringList& items, QWidget* parent = nullptr);
    int Keuze() const;

private:
    QListWidget* FLijst = nullptr;
};

// The preference tab "VWO Overzicht Participaties".
class TVWOOverzichtParticipatiesPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOOverzichtParticipatiesPrefsFrame(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    TVWOOverzichtParticipatiesForm::TPrefs Waarden() const;

private:
    QRadioButton* FKort = nullptr;
    QRadioButton* FLang = nullptr;
    QRadioButton* FDatum[4] = {};
    QCheckBox* FRoepnaam = nullptr;
    QCheckBox* FGeboortedatum = nullptr;
    QCheckBox* FLesgever = nullptr;
    QCheckBox* FAfstand = nullptr;
    QSpinBox* FBreedte = nullptr;
};
