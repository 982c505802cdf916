#pragma once
// The preference page "Administratie settings": the work date, the kind of
// school and its education forms, the preferred institution, the lists
// shown after login, the folders, the institutions' colours and the colours
// of synchronised data (Adminprefs.h, Iscolor.h).
//
// Load copies the values into the controls, Modified compares them, Save
// writes them back in a fixed order and then the folder settings
// (Adminprefs::WriteAdminMaps). Colours changed in the grid are kept in a
// working list until Save; only institutions whose colour really changed are
// marked modified. Without a school type Save refuses with "Er is geen
// school type geselecteerd" and changes nothing.

#include "serverlink_export.h"
#include "Adminprefs.h"
#include "widgets/Settingsframe.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TColorButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class SERVERLINK_EXPORT TAdminPrefsFrame : public TSettingsFrame
{
public:
    explicit TAdminPrefsFrame(QWidget* parent = nullptr);
    ~TAdminPrefsFrame() override;

    QString GetTabCaption() override;
    void Init() override;
    void Final() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    // The working colour of the n-th institution of the colour list.
    TColor WorkingColor(int index) const { return FColorList.value(index); }
    void SetWorkingColor(int index, TColor color);
    // A double click on the grid row of an institution (row 1 is the first).
    void GKleurenDblClick(int row);
    // A double click on the unknown-institution label.
    void LAndereInstellingenDblClick();
    // The colour the unknown-institution label shows.
    TColor UnknownColor() const { return FUnknownColor; }

    // The reader id of a scanner-list text: the text before " (".
    static QString ScannerID(const QString& text);
    // The refresh button's work.
    void SBRefreshScannerListClick();

    QTabWidget* PCOpties = nullptr;
    QRadioButton* RBSysteemdatum = nullptr;
    QRadioButton* RBDezeDatum = nullptr;
    QDateEdit* DEWerkDatum = nullptr;
    QCheckBox* CBSysteemDatumBijAanmelden = nullptr;
    QCheckBox* CBGebruikLeerplannen = nullptr;
    QCheckBox* CBUseColors = nullptr;
    QCheckBox* CBGebruikGemeenteLand = nullptr;
    QRadioButton* RBBasisSchool = nullptr;
    QRadioButton* RBSecundaireSchool = nullptr;
    QRadioButton* RBSocialePromotie = nullptr;
    QRadioButton* RBInternaat = nullptr;
    QRadioButton* RBclb = nullptr;
    QRadioButton* RBDKO = nullptr;
    QCheckBox* CBGebruikKlasGroepen = nullptr;
    QCheckBox* CBBuitenGewoonOnderwijs = nullptr;
    QCheckBox* CBDeeltijdsOnderwijs = nullptr;
    QCheckBox* CBModulairOnderwijs = nullptr;
    TQumoCustomLookupEdit* LEInstelling = nullptr;
    QLabel* LInstellingNaam = nullptr;
    QComboBox* CBShowAfterLogin = nullptr;
    QLabel* LScanner = nullptr;
    QComboBox* CBScanner = nullptr;
    QToolButton* SBRefreshScannerList = nullptr;
    QCheckBox* CBShowJarigeleerlingen = nullptr;
    QCheckBox* CBShowJarigePersoneel = nullptr;
    QCheckBox* cbShowHVNInschrijvingen = nullptr;
    QCheckBox* CBShowStatusPersonalia = nullptr;
    QCheckBox* CBshowDiscimusDashboard = nullptr;
    QLineEdit* DEFotoMap = nullptr;
    QLineEdit* DEZerozuMap = nullptr;
    QLineEdit* DEBackupZerozuMap = nullptr;
    QGroupBox* GBKleuren = nullptr;
    QTableWidget* GKleuren = nullptr;
    QLabel* LAndereInstellingen = nullptr;
    TColorButton* BZerozuColor = nullptr;
    TColorButton* BWachtLijstColor = nullptr;
    TColorButton* BMatrixColor = nullptr;
    TColorButton* bDavinciColor = nullptr;
    QCheckBox* CBToonAlleLesplaatsen = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FolderEdit(QLineEdit*& edit, const QString& name);
    void DateButtonClick();
    void SchoolTypeClick();
    void UseColorsClick();
    void FillColorGrid();
    void SizeColorColumns();
    void ShowUnknownColor();
    void ZerozuFolderHint();
    bool CheckedSchoolType(TTypeSchool& type) const;
    QRadioButton* SchoolTypeButton(TTypeSchool type) const;

    std::unique_ptr<TQumoClientDataSet> FInstellingen;
    // The chosen preferred institution.
    int FVoorkeurInstelling = -1;
    QList<TColor> FColorList;
    TColor FUnknownColor = 0;
    QWidget* FVWOPage = nullptr;
};
