#pragma once
// The learning areas and domains an institution sets up per grade (-3 to
// 10) from the official tables, and the quotation of each set-up domain:
// points, letters (the allowed letters, upper case) or symbols, with or
// without an appreciation text, active or not.
//
// Both screens show the official rows on the left and the set-up rows on
// the right, with the buttons that add and remove between them; a grade
// spin edit and a category look-up above filter both sides. The width of
// the left side is kept ("Width"). The set-up domains add all official
// domains with the quotation chosen in TIngDomeinPrefsDialog and copy the
// set-up domains of another grade (TCopyIngLeerdomeinenDialog, server job
// 269).

#include "Toetsregels.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QSplitter;
class QToolBar;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TRecSelectionManager;

// What the two set-up screens share: the grade, the category, the two
// sides and their width, the print parameter CategorieID.
class TIngLeerBasisForm : public TQumoDBForm
{
public:
    ~TIngLeerBasisForm() override;

    QSpinBox* SELeerjaar() const { return FLeerjaar; }
    TQumoCustomLookupEdit* LUCategorie() const { return FCategorie; }
    QWidget* PNLinks() const { return FLinks; }
    int Leerjaar() const;
    // -1 for none.
    qint64 Categorie() const;

protected:
    TIngLeerBasisForm(QWidget* parent, const QString& linksTitel, const QString& rechtsTitel);

    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    virtual void LeerjaarGewijzigd() = 0;
    virtual void CategorieGewijzigd() = 0;
    // The official rows (`officieel`) and the set-up ones (`ingericht`,
    // whose parameter IS_ID and the grade parameter `leerjaarParam` the
    // prints get): the selection between them and the four buttons of the
    // column between the two sides, "Toevoegen", `allesToevoegen`,
    // "Verwijderen" and `allesVerwijderen`. Adding reads the set-up rows
    // again; `voegAllesToe` replaces adding all.
    void MaakSelectie(TDataSource* officieel, TDataSource* ingericht, const char* leerjaarParam,
                      const char* allesToevoegen, const char* allesVerwijderen,
                      std::function<void()> voegAllesToe = {});
    // Adds every official row the filters show, the list frozen.
    void VoegAllesToe();
    // Enables the four buttons as the selection allows.
    void UpdateActions();
    // Lays out the top row, the two grids with the button column, and below
    // the right one `onder` (may be null).
    void Opbouw(TQumoDBgrid* links, TQumoDBgrid* rechts, QWidget* onder);
    QHBoxLayout* TopRij() const { return FTop; }
    QToolBar* Tools() const { return FTools; }

    std::unique_ptr<TRecSelectionManager> FSelectie;

private:
    void AddKnop(QAction* action, const char* name);

    TDataSet* FBasisOfficieel = nullptr;
    TQumoClientDataSet* FBasisIngericht = nullptr;
    QString FLeerjaarParam;
    QList<QAction*> FSelectieActies;
    QSpinBox* FLeerjaar = nullptr;
    TQumoParamClientDataset* FCategorieen = nullptr;
    TQumoCustomLookupEdit* FCategorie = nullptr;
    QHBoxLayout* FTop = nullptr;
    QToolBar* FTools = nullptr;
    QWidget* FLinks = nullptr;
    QWidget* FKnoppen = nullptr;
    QWidget* FRechts = nullptr;
    QSplitter* FSplitter = nullptr;
    QString FLinksTitel;
    QString FRechtsTitel;
};

class TIngLeerGebiedForm : public TIngLeerBasisForm
{
    QUMO_FORM_CLASS(TIngLeerGebiedForm)
public:
    explicit TIngLeerGebiedForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOffLeergebieden() const { return FOfficieel; }
    TQumoClientDataSet* CDSIngLeergebieden() const { return FIngericht; }

protected:
    void InitDataModule() override;
    void LeerjaarGewijzigd() override;
    void CategorieGewijzigd() override;

private:
    TQumoClientDataSet* FOfficieel = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    int FAantal = 0;
};

class TIngLeerDomeinForm : public TIngLeerBasisForm
{
    QUMO_FORM_CLASS(TIngLeerDomeinForm)
public:
    explicit TIngLeerDomeinForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeergebieden() const { return FLeergebieden; }
    TQumoClientDataSet* CDSOffLeerdomeinen() const { return FOfficieel; }
    TQumoClientDataSet* CDSIngLeerdomeinen() const { return FIngericht; }
    TQumoCustomLookupEdit* LULeergebied() const { return FLeergebied; }
    TQumoDBEdit* EDLetters() const { return FLetters; }
    const Toetsregels::TDomeinStandaard& Standaard() const { return FStandaard; }

protected:
    void InitDataModule() override;
    void LeerjaarGewijzigd() override;
    void CategorieGewijzigd() override;

private:
    void FilterLeergebieden();
    void FilterDomeinen();
    void ToonLetters();
    void AllesToevoegen();
    void Kopieer();

    TQumoClientDataSet* FLeergebieden = nullptr;
    TQumoClientDataSet* FOfficieel = nullptr;
    TQumoClientDataSet* FIngericht = nullptr;
    TQumoCustomLookupEdit* FLeergebied = nullptr;
    QLabel* FLettersLabel = nullptr;
    TQumoDBEdit* FLetters = nullptr;
    Toetsregels::TDomeinStandaard FStandaard;
    int FAantal = 0;
};

// The quotation that "Alle leerdomeinen toevoegen" gives every added
// domain: the type, the appreciation and, for letters, the allowed letters.
class TIngDomeinPrefsDialog : public TQumoDlg
{
public:
    TIngDomeinPrefsDialog(QWidget* parent, const Toetsregels::TDomeinStandaard& standaard);

    QComboBox* CBType() const { return FType; }
    QCheckBox* CBAppreciatie() const { return FAppreciatie; }
    QLineEdit* EDLetters() const { return FLetters; }
    // What "&OK" kept.
    const Toetsregels::TDomeinStandaard& Standaard() const { return FStandaard; }

private:
    void ToonLetters();

    Toetsregels::TDomeinStandaard FStandaard;
    QComboBox* FType = nullptr;
    QCheckBox* FAppreciatie = nullptr;
    QLabel* FLettersLabel = nullptr;
    QLineEdit* FLetters = nullptr;
};

// The grade whose set-up domains are copied into the screen's grade.
class TCopyIngLeerdomeinenDialog : public TQumoDlg
{
public:
    TCopyIngLeerdomeinenDialog(QWidget* parent, int naarLeerjaar);

    QComboBox* CBVanLeerjaar() const { return FVan; }
    QLineEdit* EDNaarLeerjaar() const { return FNaar; }
    int VanLeerjaar() const;

private:
    QComboBox* FVan = nullptr;
    QLineEdit* FNaar = nullptr;
    int FNaarLeerjaar;
};
