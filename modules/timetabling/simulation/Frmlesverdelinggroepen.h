#pragma once
// The dialog in which the user composes the pupil group of a line from the simulation's structure (classes, class groups, lesson units) and its stored lesson groups.
//
//     TLesVerdelingGroepForm dialog(this);
//     dialog.SetInstellingID(lijn.InstellingID);
//     dialog.SetSimulatieModule(dm);                  // fills both trees
//     dialog.SetGroepType(...); dialog.SetGroepPointer(...); dialog.SetGroepOmschr(...);
//     dialog.Init();
//     dialog.SetInstellingen(&lijn.Instellingen); dialog.SetKlassen(&lijn.Klassen);
//     dialog.SetPersoneelID(lijn.PersoneelID);
//     if (dialog.ShowModal() == mrOk) ... dialog.GroepType(), GroepPointer(), GroepOmschr() ...

#include "widgets/Qumoform.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TQumoTreeList;
class TLesgroep;
class TdmLesVerdeling;
class TIDList;
class TQumoClientDataSet;
enum class TMijnGroepType : quint8;

// The level of a node of the dialog's trees.
enum class TNodeType : quint8 { ntInstelling, ntVestigingsplaats, ntKlas, ntKlasgroep, ntLeseenheid, ntLesgroep };

// The data of a node of the dialog's trees.
struct TGroepItem
{
    TNodeType FType = TNodeType::ntKlas;
    int ID = 0;
    // For an institution node: its institution number.
    QString klascode;
    QString code;
    QString omschrijving;

    // The group kind of the level; 4 (no group) for an institution or a
    // location.
    TMijnGroepType MijnGroepType() const;
    QString TypeOmschrijving() const;
};

class TLesVerdelingGroepForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLesVerdelingGroepForm)
public:
    explicit TLesVerdelingGroepForm(QWidget* parent = nullptr);
    ~TLesVerdelingGroepForm() override;

    TdmLesVerdeling* SimulatieModule() const;
    // Builds the structure and the lesson-group trees.
    void SetSimulatieModule(TdmLesVerdeling* value);
    int InstellingID() const { return FInstellingID; }
    void SetInstellingID(int value) { FInstellingID = value; }
    int PersoneelID() const { return FPersoneelID; }
    void SetPersoneelID(int value) { FPersoneelID = value; }
    TMijnGroepType GroepType() const { return FGroepType; }
    void SetGroepType(TMijnGroepType value) { FGroepType = value; }
    int GroepPointer() const { return FGroepPointer; }
    void SetGroepPointer(int value) { FGroepPointer = value; }
    const QString& GroepOmschr() const { return FGroepOmschr; }
    void SetGroepOmschr(const QString& value) { FGroepOmschr = value; }
    // The line's own lists (not owned), overwritten on "&Bewaren".
    void SetInstellingen(TIDList* value) { FInstellingen = value; }
    void SetKlassen(TIDList* value) { FKlassen = value; }
    int AantalVerwijzingen() const { return FAantalVerwijzingen; }
    void SetAantalVerwijzingen(int value);
    bool VeranderAlleVerwijzingen() const;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool IsChanged() const { return FIsChanged; }
    void Init() { FPersoneelID = -1; }

    TQumoClientDataSet* CDSKlas() const;
    TQumoClientDataSet* CDSKlasgroep() const;
    TQumoClientDataSet* CDSLeseenheid() const;
    TQumoClientDataSet* CDSLesverdelingGroepen() const;

    // The elements of the selection, in order.
    std::vector<TGroepItem> Selectie() const;
    // Adds the focused node of the shown choice tree; removes the focused
    // element of the selection; empties it.
    void Toevoegen();
    void Verwijderen();
    void Wissen();
    // Opens the structure tree to a level (0 institution .. 3 class group).
    void OpenTotNiveau(int niveau);
    // The "&Bewaren" button's work.
    void Bewaren();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Null once the module went (it is not owned).
    QPointer<TdmLesVerdeling> FModule;
    int FInstellingID = -1;
    int FPersoneelID = -1;
    TMijnGroepType FGroepType{};
    int FGroepPointer = -1;
    QString FGroepOmschr;
    TIDList* FInstellingen = nullptr;
    TIDList* FKlassen = nullptr;
    int FAantalVerwijzingen = 0;
    bool FReadOnly = false;
    bool FIsChanged = false;
    bool FGetoond = false;
    // The module's datasets whose filter the dialog switched off, to switch
    // back on when it closes.
    std::vector<TQumoClientDataSet*> FGefilterd;

    QTabWidget* FPages = nullptr;
    // A choice tree: the tree list on its own rows (one per node, parents
    // before their children), and those rows as the dialog made them.
    struct TBoomRij
    {
        int Node;
        // 0 for a root.
        int Ouder;
        TGroepItem Item;
    };
    struct TKeuzeBoom
    {
        TQumoTreeList* Tree = nullptr;
        TQumoClientDataSet* Data = nullptr;
        std::vector<TBoomRij> Rijen;
    };
    TKeuzeBoom FStructuur;
    TKeuzeBoom FLesgroepen;
    QTreeWidget* FSelectie = nullptr;
    QLineEdit* FFilter = nullptr;
    QCheckBox* FCBGeenInstelling = nullptr;
    QCheckBox* FCBAlleVerwijzingen = nullptr;
    QPushButton* FBInstelling = nullptr;
    QPushButton* FBVestiging = nullptr;
    QPushButton* FBKlas = nullptr;
    QPushButton* FBKlasgroep = nullptr;

    void BouwStructuur();
    void BouwLesgroepen();
    void Filteren();
    void VoegToe(const TGroepItem& item);
    QTreeWidgetItem* Zoek(QTreeWidget* tree, TNodeType type, int id) const;
    // Shows the rows in the tree, each in the colour of its level.
    void Toon(TKeuzeBoom& boom, std::vector<TBoomRij> rijen);
    const TBoomRij* Zoek(const TKeuzeBoom& boom, TNodeType type, int id) const;
    // The focused node; nullptr when none.
    const TBoomRij* Gefocust(const TKeuzeBoom& boom) const;
    void Focus(TKeuzeBoom& boom, int node);
    void ZetFiltersUit();
    // Replaces class groups and lesson units by their class where the
    // class is in the group or (asked) all of them are; the notes say what
    // was taken out.
    void VervangVolledigeKlassen(TLesgroep& groep, QStringList& notities);
    void HerstelFilters();
};
