#pragma once
// The fiche of one detail book ("Fact : Organisatie-Detailboeken :
// fiche"): code, description and type (3 deliveries, 5 invoices, 6 credit
// notes, 9 payments), whom its documents are for, its target groups and
// sub-dossier, how its documents are numbered (the kengetal), titled,
// printed and paid, and the texts of their mails.
//
// A new book starts with the defaults of the billing; a change of type
// sets the document titles of the type and clears the target groups (a
// financial book gets kengetal 0). The type and the kind of
// identifications stay once the book has a document. An invoice book's
// kengetal is checked against the other invoice books and against the
// dossier's numbering before it is saved; the server checks the same.
// What the fiche shows follows the type and the kind of identifications.

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

class QEvent;
class QGroupBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QShowEvent;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBComboBox;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoFieldLabel;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

class TfDetailboekSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfDetailboekSCForm)
public:
    explicit TfDetailboekSCForm(QWidget* parent = nullptr);

    // The type code of the book on show ("3", "5", "6", "9"; empty for none).
    QString TypeCode() const;
    // The document titles of a type code: Dutch, French, German, English.
    static QStringList Titels(const QString& typeCode);
    // The placeholders of the document mail for a kind of identifications
    // and those of the reminder mail.
    static QStringList Plaatshouders(const QString& typeIden);
    static QStringList PlaatshoudersAanmaning();
    // Whether an editor or group shows, as the layout rules decide.
    bool IsShown(const QString& objectName) const;

    TQumoClientDataSet* CDSDetailboek = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSDocMin = nullptr;
    TQumoClientDataSet* CDSDocFinMin = nullptr;
    TQumoClientDataSet* CDSTstNumber = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoClientDataSet* CDSDoelgroepI = nullptr;
    TQumoClientDataSet* CDSDoelgroepA = nullptr;
    TQumoClientDataSet* CDSPomSenders = nullptr;

    TQumoParamLookupCombo* CBType = nullptr;
    TQumoDBComboBox* CBTypeIden = nullptr;
    TQumoDBEdit* EDCode = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBEdit* EDKengetal = nullptr;
    TQumoDBEdit* EDDecPrijs = nullptr;
    TQumoDBEdit* EDMailTitel = nullptr;
    TQumoDBMemo* MMMailInhoud = nullptr;
    TQumoDBEdit* EDMailTitelAM = nullptr;
    TQumoDBMemo* MMMailInhoudAM = nullptr;
    QListWidget* LBPlaatshouders = nullptr;
    QListWidget* LBPlaatshoudersAM = nullptr;
    QTabWidget* PCAfdruk = nullptr;
    QGroupBox* GBAlgemeen = nullptr;
    QGroupBox* GBAfdruk = nullptr;
    TQumoLookupEdit* LUDoelgroepI = nullptr;
    TQumoLookupEdit* LUDoelgroepA = nullptr;
    TQumoLookupEdit* LUTekstHoofding = nullptr;
    TQumoLookupEdit* LUTekstVoet = nullptr;
    TQumoLookupEdit* LUPom = nullptr;
    QLabel* LBLDoelgroepI = nullptr;
    QLabel* LBLDoelgroepA = nullptr;
    QLabel* LBLMailen = nullptr;
    TQumoDBCheckBox* CBMailen = nullptr;

    // Re-evaluates what shows and what can be changed.
    void UpdateLayout();
    // A double click on a placeholder of the mail (reminder: the reminder's).
    void VoegPlaatshouderIn(const QString& plaatshouder, bool aanmaning);

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TVeld { Geen, Inhoud, Titel, InhoudAM, TitelAM };

    void BeforePostDetailboek(TDataSet& dataSet);
    void NewRecord(TDataSet& dataSet);
    void TypeChanged();
    void TypeIdenChanged();
    void DecPrijsChanged();
    void ReadDocuments();
    void VulPlaatshouders();
    void FilterTeksten();
    void FollowMainGroup();
    QString CodeOfType(const QVariant& typeID) const;
    QVariant DefaultCode(TQumoParamClientDataset* table) const;
    void SetRowShown(const QString& objectName, bool shown);
    void AddRow(QFormLayout* form, QWidget* editor, const char* field, const QString& objectName);

    TQumoParamClientDataset* FTypes = nullptr;
    TQumoParamClientDataset* FGroepering = nullptr;
    TQumoParamClientDataset* FOverschrijving = nullptr;
    TDataSource* FSource = nullptr;
    TQumoClientDataSet* FDeeldossiers = nullptr;
    // The look-ups' rows; those that follow the main group.
    QList<TQumoClientDataSet*> FLookupSets;
    QList<TQumoClientDataSet*> FMainGroupSets;
    QList<TQumoLookupEdit*> FLookups;
    QHash<QString, QPair<QFormLayout*, QWidget*>> FRows;
    QSet<QString> FHidden;
    TVeld FLaatstVerlaten = TVeld::Geen;
    TVeld FLaatstVerlatenAM = TVeld::Geen;
    int FTitelCursor = 0;
    bool FTypeEnabled = true;
    bool FBusy = false;
    QString FDocumentenVan;
};
