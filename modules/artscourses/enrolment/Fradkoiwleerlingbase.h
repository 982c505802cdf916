#pragma once
// The pupil page of both arts-school enrolment wizards, step 1: the pupil
// is identified by birth date and national number (the screen's search
// finds an existing pupil or accepts a new one), then contacts, address,
// parents, bank account and the enrolment's date and institution are
// filled. The page changes only the wizard's pupil object; the commit
// stores it.
//
// The new-decree page (Fradkoiwleerlingnd.h) and the old-decree page
// (Fradkoiwleerling.h) are this one page on their decree's page base; the
// differences are the decree date they refuse, the age line and who fills
// the institution. The rules are Dkoiwleerlingregels. Three buttons fill
// the page from outside: an e-mail enrolment file (shown beside it in the
// e-mail dialog, Dlgdkoinschrijfmail.h), a Belgian identity card and the
// address and family of a brother or sister already in the database.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TQumoCachedClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TScreenData;
class TDataSource;
class TDKOEmailInschrijving;
class TDKOInschrijfMailForm;
class TEIDAddress;
class TEIDCardDialog;
class TEIDID;
class TQumoClientDataSet;

template <class B>
class TInsLeerlingBase : public B, public TDKOIWLeerlingRol
{
public:
    explicit TInsLeerlingBase(bool nieuwDecreet, QWidget* parent = nullptr);
    ~TInsLeerlingBase() override;

    // --- the page base's operations
    void InitFrame() override;
    void ResetData() override;
    void LoadData() override;
    void CheckData() override;
    void SaveData() override;
    void ReloadFromServer() override;
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void GetNextCaption(QString& text) override;
    bool GetNextDefault() override;
    void SetNextDefault(bool value) override;

    // --- what the wizard reads (the role)
    QDate InschrijfDatum() const override;
    void SetInschrijfDatum(const QDate& datum) override;
    void SetStartDatum(const QDate& datum) override;
    int GekozenInstelling() const override;
    void SetStartInstelling(int instelling) override;
    bool Changed() const override { return FChanged; }
    bool GetChangedInstelling() const override;
    bool Geidentificeerd() const override { return FIDentified; }
    void SetTerugkerend(bool value) override { FReturning = value; }
    bool RRGeweigerd() const override;
    void InitInstellingLookup(TDataSource* master) override;
    TQumoClientDataSet* CDSSelectGemeente() const override;

    // --- own operations
    void FrameToLeerling(bool full);
    void LeerlingToFrame(bool full);
    bool IdentifyStudent();
    void Identificeer();
    void EnableExtraData(bool value);
    void LookupGemeenteData(int id, QString& postnummer, QString& deelgemeente);
    void CompleteGemeenteData(int id, TReference& reference);
    void CheckGemeente(TReference& reference);
    void CheckNationaliteit(TReference& reference);
    void CheckNoodTelefoonBij(TReference& reference);
    bool AdresOk() const;
    void BepaalDatum();
    void BewaarLeeftijd();
    void HintGebDatumGeslacht();
    void CheckInschrijvingsDatum();
    void CheckRijksregNr();
    void InitDefaults();
    void SetDefaults();

    // --- the import sources
    // Picks an e-mail enrolment file in the mail folder and reads it.
    void SBReadMailClick();
    void ReadEmail(const QString& fileName);
    void ShowDKOEmail(const TDKOEmailInschrijving& mail);
    void SBCardReaderClick();
    void ReadIDCard();
    void CopyEID(const TEIDID& id);
    void CopyEIDAddress(const TEIDAddress& adres);
    void CopyEIDPicture();
    void SBBroerZusClick();
    void GetAdresGezinFrom(int leerlingID);
    // The municipality of a postal code and name; -1 when none.
    int LookupGemeenteData(const QString& postcode, const QString& naam);
    // The e-mail window went.
    void ClearForm() { FExtraData = nullptr; }
    TDKOInschrijfMailForm* ExtraData() const { return FExtraData.data(); }
    TEIDCardDialog* EIDDlg() const { return FEIDDlg.get(); }
    bool PictureSet() const { return FPictureSet; }
    const QString& PictureFileName() const { return FPictureFileName; }

    int FDefNatID = -1;
    QDate FStartDatum;

    QToolButton* SBReadMail = nullptr;
    QToolButton* SBCardReader = nullptr;
    QToolButton* SBBroerZus = nullptr;
    TQumoClientDataSet* CDSSelectDeelgemeente = nullptr;
    TDataSource* DSSelectDeelgemeente = nullptr;
    TQumoClientDataSet* CDSAdres = nullptr;
    TQumoClientDataSet* CDSGezin = nullptr;

    // --- controls
    QGroupBox* GBPersonalia = nullptr;
    QGroupBox* GBContact = nullptr;
    QGroupBox* GBAndere = nullptr;
    QGroupBox* GBInschrijving = nullptr;
    TQumoDBDateEdit* EGeboortedatum = nullptr;
    QCheckBox* CBGebdatOngekend = nullptr;
    QLineEdit* ERijksregisterNr = nullptr;
    QCheckBox* CBRRgeweigerd = nullptr;
    QAction* ASearch = nullptr;
    QPushButton* BSearch = nullptr;
    QLabel* ELLeeftijd = nullptr;
    QLineEdit* ENaam = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QLineEdit* ERoepnaam = nullptr;
    QComboBox* CBGeslacht = nullptr;
    QLineEdit* EStraat = nullptr;
    QLineEdit* ENr = nullptr;
    QLineEdit* EBus = nullptr;
    TQumoLookupEdit* SCAdresPostCode = nullptr;
    TQumoLookupEdit* SCAdresGemeente = nullptr;
    QLineEdit* ETelefoon = nullptr;
    QLineEdit* EGSM = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* ENOODTELEFOON = nullptr;
    TQumoLookupEdit* SCNoodtelefoonBij = nullptr;
    QLabel* LNOODTELEFOONBIJ = nullptr;
    TQumoLookupEdit* SCGebPostcode = nullptr;
    TQumoLookupEdit* SCGebGemeente = nullptr;
    TQumoLookupEdit* LENationaliteit = nullptr;
    QLabel* LNationaliteit = nullptr;
    QLineEdit* EBanknummer = nullptr;
    QToolButton* SBBBAN = nullptr;
    QLineEdit* EBIC = nullptr;
    QToolButton* SBSelectBIC = nullptr;
    QLineEdit* ENummerplaat = nullptr;
    QCheckBox* CBCarpool = nullptr;
    QLineEdit* ENaamVader = nullptr;
    QLineEdit* EVoornaamVader = nullptr;
    QLineEdit* ENaamMoeder = nullptr;
    QLineEdit* EVoornaamMoeder = nullptr;
    QLineEdit* EGSMVader = nullptr;
    QLineEdit* EGSMMoeder = nullptr;
    QLineEdit* EEmailVader = nullptr;
    QLineEdit* EEmailMoeder = nullptr;
    QCheckBox* CBGSMLeerlingSelect = nullptr;
    QCheckBox* CBGSMVaderSelect = nullptr;
    QCheckBox* CBGSMMoederSelect = nullptr;
    QCheckBox* CBGSMNoodTelefoonSelect = nullptr;
    QCheckBox* CBEmailNaarLeerling = nullptr;
    QCheckBox* CBEmailNaarVader = nullptr;
    QCheckBox* CBEmailNaarMoeder = nullptr;
    TQumoDBDateEdit* EInschrijfDatum = nullptr; // EDatum on the old decree's page
    TQumoLookupEdit* EInstelling = nullptr;

    TQumoCachedClientDataSet* FGemeenten = nullptr;
    TQumoCachedClientDataSet* FNationaliteiten = nullptr;
    TQumoParamClientDataset* CDSNOODTELEFOONBIJ = nullptr;

protected:
    bool FNieuwDecreet = true;
    bool FIDentified = false;
    bool FReturning = false;
    bool FChangingRR = false;
    bool FCheckingGebDatum = false;
    bool FIgnoreGBID = false;
    bool FIgnoreAdresID = false;
    QString FPictureFileName;
    bool FPictureSet = false;
    QPointer<TDKOInschrijfMailForm> FExtraData;
    std::unique_ptr<TDKOEmailInschrijving> FMail;
    std::unique_ptr<TEIDCardDialog> FEIDDlg;

private:
    void Bouw();
    void ChangeID(bool& guard, TQumoLookupEdit* bron, TQumoLookupEdit* doel);
    void RRGewijzigd();
    void RRVerlaten();
    void GeweigerdGewijzigd();
    void GebDatumGewijzigd();
    void OngekendGewijzigd();
    void ZetGeslacht(QChar geslacht);
    QString GeslachtLetter() const;
    static int FlagBits(QCheckBox* box);

    std::unique_ptr<TScreenData> FData;
};
