#pragma once
// The material purchase and return dialogs of the to-pay tab.
//
// "Toevoegen": what the to-pay tab adds to an enrolment's amounts due. The
// choice "Toevoegen van:" shows one of three pages: a list of material
// purchases ("Materiaal"), an official fee already paid in another centre
// ("Ander Centrum") or an administrative cost ("Administratieve Kost").
// For a purchase or a cost the dialog also asks whether a payment is to be
// registered at once (method and location) and whether an accounting
// reference is to be made. The dialog writes nothing: the tab reads its
// results after OK.
//
//     TVWOAankoopMateriaalForm dialog(this);
//     dialog.SetISID(institution);
//     dialog.SetServerDatum(today);
//     dialog.SetDefTerugbetaling(addPayment);
//     dialog.SetDefRefTallix(makeReference);
//     dialog.Init(-1, session);
//     dialog.SetDefVP(location);
//     dialog.SetDefBW(method);
//     dialog.SetVWIID(enrolment);
//     if (dialog.exec() == QDialog::Accepted) ... dialog.MateriaalLijst() ...
//
// Purchases keep their place in the list when they were added
// (ListIndex); the overview grid carries it in a hidden last column, by
// which a delete finds the purchase.
//
// The return dialog "Terugname materiaal" asks how much of one purchased
// material is given back (at most the balance still to give back, more
// than 0) and whether a pay-back and a reference are to be registered.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class TDMQumo;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

// One material purchase, read-only once made.
class TMateriaalAankoop
{
public:
    TMateriaalAankoop(const QDate& aankoopdatum, int vlID, int imdID, int aantal, Currency totaalBedrag,
                      Currency eenheidsPrijs, const QString& materiaalOmschrijving, const QString& klascode,
                      const QString& klasOmschrijving, const QString& moduleOmschrijving);

    QDate Aankoopdatum() const { return FAankoopdatum; }
    int VLID() const { return FVLID; }
    int IMDID() const { return FIMDID; }
    int Aantal() const { return FAantal; }
    Currency TotaalBedrag() const { return FTotaalBedrag; }
    Currency EenheidsPrijs() const { return FEenheidsPrijs; }
    QString MateriaalOMschrijving() const { return FMateriaalOmschrijving; }
    QString Klascode() const { return FKlascode; }
    QString KlasOmschrijving() const { return FKlasOmschrijving; }
    QString ModuleOmschrijving() const { return FModuleOmschrijving; }
    int ListIndex() const { return FListIndex; }
    void SetListIndex(int index) { FListIndex = index; }

private:
    QDate FAankoopdatum;
    int FVLID;
    int FIMDID;
    int FAantal;
    Currency FTotaalBedrag;
    Currency FEenheidsPrijs;
    QString FMateriaalOmschrijving;
    QString FKlascode;
    QString FKlasOmschrijving;
    QString FModuleOmschrijving;
    int FListIndex = -1;
};

class TVWOAankoopMateriaalForm : public TQumoDlg
{
public:
    // The index of the choice "Toevoegen van:".
    enum TTypeAankoop { taMateriaal = 0, taAnderCentrum = 1, taAdministratieveKost = 2 };

    explicit TVWOAankoopMateriaalForm(QWidget* parent = nullptr);

    void Init(int loopbaanID, TDMQumo& session);
    void SetVWIID(int vwiID);
    void SetDefBW(int id);
    void SetDefVP(int id);
    void SetDefRefTallix(bool value);
    void SetDefTerugbetaling(bool value);

    QDate ServerDatum() const { return FServerDatum; }
    void SetServerDatum(const QDate& datum) { FServerDatum = datum; }
    int VWIID() const { return FVWIID; }
    int ISID() const { return FISID; }
    void SetISID(int id) { FISID = id; }

    // The purchases in list order; owned by the dialog.
    const QList<TMateriaalAankoop*>& MateriaalLijst() const { return FLijstView; }
    Currency TotaalAankoopBedrag() const { return FTotaalAankoopBedrag; }
    int LoopbaanID() const { return FLoopbaanID; }
    int TypeAankoop() const { return FTypeAankoop; }

    // Results after OK, by the page shown.
    int BetaalWijze() const;
    int Vestiging() const;
    bool NogTeOntvangen() const;
    bool DoBetaling() const;
    bool GenereerRefTallix() const;

    // The buttons of the material page and OK, as a user presses them.
    void ToevoegenClick();
    void VerwijderenClick();
    void OKClick();

    QComboBox* CBTypeAankoop = nullptr;
    QStackedWidget* Pages = nullptr;
    TQumoLookupEdit* LUMateriaal = nullptr;
    QLabel* LKlas = nullptr;
    QLabel* LModule = nullptr;
    QLabel* LEenheidsprijs = nullptr;
    QSpinBox* SEAantal = nullptr;
    QLabel* LTotaalTeBetalen = nullptr;
    QLineEdit* EDDatum = nullptr;
    QTableWidget* GRMateriaal = nullptr;
    QLabel* LTotaal = nullptr;
    QCheckBox* CBBetalingToevoegen = nullptr;
    QGroupBox* GBBetaling = nullptr;
    TQumoLookupEdit* LUBetaalwijze = nullptr;
    TQumoLookupEdit* LUVestiging = nullptr;
    QCheckBox* CBRefTallix = nullptr;
    TQumoLookupEdit* LULoopbaanAnderCentrum = nullptr;
    QLineEdit* EDBedragAnderCentrum = nullptr;
    TQumoLookupEdit* LULoopbaanKost = nullptr;
    QLineEdit* EDBedragKost = nullptr;
    QCheckBox* CBBetalingToevoegenKost = nullptr;
    QGroupBox* GBBetalingKost = nullptr;
    TQumoLookupEdit* LUBetaalwijzeKost = nullptr;
    TQumoLookupEdit* LUVestigingKost = nullptr;
    QCheckBox* CBRefTallixKost = nullptr;

private:
    void MateriaalGewijzigd();
    void BerekenTotaal();
    void VulGrid();
    Currency EenheidsPrijs() const;
    int Pagina() const;
    int MethodeVan(const TQumoLookupEdit* lookup) const;

    QDate FServerDatum;
    int FVWIID = -1;
    int FISID = -1;
    int FLoopbaanID = -1;
    int FTypeAankoop = taMateriaal;
    Currency FTotaalAankoopBedrag;
    std::vector<std::unique_ptr<TMateriaalAankoop>> FLijst;
    QList<TMateriaalAankoop*> FLijstView;

    TQumoClientDataSet* FMaterialen = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoParamClientDataset* FMethodes = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TScreenData FData{this};
};

class TVWOTerugnameMateriaalForm : public TQumoDlg
{
public:
    explicit TVWOTerugnameMateriaalForm(QWidget* parent = nullptr);

    void Init(TDMQumo& session);
    void SetDefBW(int id);
    void SetDefVP(int id);
    void SetDefRefTallix(bool value);
    void SetDefTerugbetaling(bool value);

    QString MateriaalOmschrijving() const { return FMateriaalOmschrijving; }
    void SetMateriaalOmschrijving(const QString& text) { FMateriaalOmschrijving = text; }
    Currency Saldo() const { return FSaldo; }
    void SetSaldo(Currency saldo) { FSaldo = saldo; }
    int ISID() const { return FISID; }
    void SetISID(int id) { FISID = id; }

    // Results after OK.
    Currency BedragTerugGave() const { return FBedragTerugGave; }
    int BetaalWijze() const;
    int Vestiging() const;
    bool NogTeOntvangen() const;
    bool DoTerugBetaling() const;
    bool GenereerRefTallix() const;

    void OKClick();

    QLabel* LMateriaal = nullptr;
    QLabel* LSaldo = nullptr;
    QLineEdit* EDBedrag = nullptr;
    QCheckBox* CBTerugbetaling = nullptr;
    QGroupBox* GBBetaling = nullptr;
    TQumoLookupEdit* LUBetaalwijze = nullptr;
    TQumoLookupEdit* LUVestiging = nullptr;
    QCheckBox* CBRefTallix = nullptr;

private:
    QString FMateriaalOmschrijving;
    Currency FSaldo;
    int FISID = -1;
    Currency FBedragTerugGave;

    TQumoParamClientDataset* FMethodes = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TScreenData FData{this};
};
