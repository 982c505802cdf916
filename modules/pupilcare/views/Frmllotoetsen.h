#pragma once
// The test results of a pupil ("LLvolg Toetsen overzicht"): for a school
// year (preselected from the work date), a period and a learning area,
// "Ophalen" fills a tree by period or by learning area ("Tonen volgens")
// with the learning areas, domains and tests, under each test its average
// and median (points), the remark and the objective. Results show as
// points, a letter or the school's symbol; the three grouping levels have
// their colours, set on the screen's preference page. The column widths,
// the order and the colours are kept in the screen's section.

#include "Frallobase.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QPixmap>

class QComboBox;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCustomIniFile;
class TQumoClientDataSet;

class TToetsenDrillDownFrame : public QWidget
{
public:
    // The columns of the tree and the item data of a node.
    enum TKolom { kCaption, kDatum, kOmschrijving, kResultaat, kNiveau, kLeerkracht };
    enum TNodeRol { SoortRol = Qt::UserRole + 1, KleurRol, SymboolRol };

    TToetsenDrillDownFrame(TQumoForm* form, QWidget* parent);

    void InitFrame();
    void DestroyFrame();
    // The dates are kept; the lists follow the school year chosen.
    void ShowDataFor(int leerlingID, int schoolID, const QDate& eindDatum, const QDate& beginDatum);
    void RestoreSettings(TCustomIniFile& ini, const QString& section);
    void SaveSettings(TCustomIniFile& ini, const QString& section);
    void ClearTree();
    void FillTheTree();
    // 0 all levels, 1 collapsed, L: depths below L - 1 open, L - 1 closed.
    void ShowTreeviewLevel(int niveau);

    void Ophalen();
    void Leegmaken();
    void SetInstelling(int isID);

    QTreeWidget* TVToetsen() const { return FTree; }
    QComboBox* CBSchooljaar() const { return FSchooljaar; }
    QComboBox* CBPeriode() const { return FPeriode; }
    QComboBox* CBLeergebied() const { return FLeergebied; }
    QRadioButton* RBPeriode() const { return FRBPeriode; }
    QRadioButton* RBLeergebied() const { return FRBLeergebied; }
    QToolButton* BTOphalen() const { return FOphalen; }
    QToolButton* BTLeegmaken() const { return FLeegmaken; }
    TQumoClientDataSet* CDSToetsen() const { return FToetsen; }
    const QList<QPixmap>& Symbolen() const { return FSymbolen; }

    // The colours of the period, learning-area and learning-domain levels.
    int Kleur(int klasse) const { return FKleuren[qBound(0, klasse - 1, 2)]; }
    void SetKleur(int klasse, int kleur);

private:
    void OpenSchooljaren();
    void OpenPeriodes();
    void LaadSymbolen();
    void UpdateKnoppen();
    void VulCombo(QComboBox* combo, TQumoClientDataSet& lijst, const QString& idVeld, const QString& tekstVeld);
    QTreeWidgetItem* Node(QTreeWidgetItem* parent, int soort, const QString& caption, int kleur);

    TQumoForm* FForm;
    TQumoClientDataSet* FSchooljaren;
    TQumoClientDataSet* FPeriodes;
    TQumoClientDataSet* FLeergebieden;
    TQumoClientDataSet* FSymboolLijst;
    TQumoClientDataSet* FToetsen;
    QComboBox* FSchooljaar;
    QComboBox* FPeriode;
    QComboBox* FLeergebied;
    QRadioButton* FRBPeriode;
    QRadioButton* FRBLeergebied;
    QToolButton* FOphalen;
    QToolButton* FLeegmaken;
    QList<QToolButton*> FNiveauKnoppen;
    QTreeWidget* FTree;
    QList<QPixmap> FSymbolen;
    int FKleuren[3];
    int FLeerlingID = -1;
    int FSchoolID = -1;
    int FInstellingID = -1;
    QDate FBeginDatum;
    QDate FEindDatum;
};

class TLLOToetsenFrame : public TLLOBaseFrame
{
public:
    TLLOToetsenFrame(TQumoDBForm* form, QWidget* parent);

    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum) override;
    TToetsenDrillDownFrame* DrillDown() const { return FDrillDown; }

private:
    TToetsenDrillDownFrame* FDrillDown;
    QDate FBeginDatum{1900, 1, 1};
    QDate FEindDatum{2099, 12, 31};
};

class TLLOToetsenForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOToetsenForm)
public:
    explicit TLLOToetsenForm(QWidget* parent = nullptr);
    ~TLLOToetsenForm() override;

    TLLOToetsenFrame* Frame() const { return FFrame; }
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TLLOToetsenFrame* FFrame;
};

// The tests view's preference page: the three level colours.
class TLLOToetsenSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TLLOToetsenSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override { return QStringLiteral("Toetsen"); }
    void Load() override;
    bool Modified() override;
    void Save() override;

    // The colour of a button (1 period, 2 learning area, 3 learning domain).
    int Kleur(int klasse) const { return FKleuren[klasse - 1]; }
    void SetKleur(int klasse, int kleur);
    void Standaardkleuren();

private:
    void ToonKleuren();

    QToolButton* FKnoppen[3];
    int FKleuren[3];
    int FGeladen[3];
};
