#pragma once
// Reading an identity card into a person's record ("Identiteitskaart
// lezen"): the record beside the card in the reader, every item that
// differs in red with its "Verwerken?" box ticked, and "Bijwerken" copying
// the items left ticked: the chip as the person's eID card definition, the
// national number, the photo and, for pupils and participants, the official
// address matched to a sub-municipality (participants also the
// nationality), for staff the card's number. The name, birth data and
// gender never change; a pupil's differing surname only warns.
//
// The card frame asks the process's card source on a timer: a card put in
// is read into it, a card taken out forgotten. A pupil's card is compared
// once per card number; a staff member's items on every refresh. Each item
// is re-marked only when its state changes, so a box the user unticked
// stays so while the card stays in.

#include "Frmidcard_p.h"

#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QGroupBox;
class QFormLayout;
class TBelgIDFrame;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

// What the identity-card screens share: the card frame and its poll, the
// marking of items, the chip with its check and registration, the photo.
class TIDCardBaseForm : public TQumoDBForm
{
public:
    TBelgIDFrame* BelgIDFrame() const { return FKaart; }
    QLineEdit* EDChipID() const { return FChipID; }
    QLineEdit* EDFoto() const { return FFoto; }
    QLabel* IFoto() const { return FFotoBeeld; }
    QPushButton* BBijwerken() const { return FBijwerken; }
    QCheckBox* CBChip() const { return FItemChip.Box; }
    QCheckBox* CBRijksregister() const { return FItemRR.Box; }
    QCheckBox* CBFoto() const { return FItemFoto.Box; }
    bool EditChipID() const { return FEditChip; }
    bool CarddefRecOK() const { return bCarddefRecOK; }
    // Whether an item is marked as differing (red).
    static bool IsVerschillend(const Frmidcard::TItem& item) { return item.Staat == Frmidcard::TStaat::Verschillend; }
    const Frmidcard::TItem& ItemChip() const { return FItemChip; }
    const Frmidcard::TItem& ItemRijksregister() const { return FItemRR; }
    const Frmidcard::TItem& ItemFoto() const { return FItemFoto; }

    // One tick of the card poll: a card put in is read, one taken out
    // forgotten; then the action is refreshed (and a new card compared).
    void Vernieuwen();
    QTimer* Timer() const { return FTimer; }
    void Bijwerken();
    // Choosing another photo file in the photo dialog.
    void KiesFoto();

protected:
    TIDCardBaseForm(QWidget* parent, const char* className);

    // The refresh of "Bijwerken": its enabling and comparing a new card.
    virtual void UpdateBijwerken() = 0;
    virtual void DoBijwerken() = 0;
    // The person's id, -1 without one.
    virtual qint64 PersoonID() const = 0;
    virtual QString FotoPrefix() const = 0;
    virtual QString OpgeslagenFoto() const = 0;
    virtual int SourceType() const = 0;
    virtual QString DubbelChipTekst() const = 0;
    virtual TQumoClientDataSet* CardDefDataSet() const = 0;

    // The ChipID text when the person has no eID definition.
    virtual QString NietGeregistreerdTekst() const { return S("Niet geregistreerd"); }

    void Markeer(Frmidcard::TItem& item, bool verschillend);
    // Paints the label of an item red or normal without changing its state.
    static void KleurLabel(QLabel* label, bool rood);
    bool Aangevinkt(const Frmidcard::TItem& item) const;
    bool KaartAanwezig() const;
    const struct TEIDCardData& Kaart() const;
    QString KaartChip() const;
    // Enabled by a typed chip number: ChipID editable and valid.
    bool GetypteChipGeldig() const;

    // The card definitions were opened for the person.
    void CardDefGeopend();
    // The chip compared with the card's.
    void VergelijkChip();
    // The photo compared with the card's (the default file when the edit is
    // empty).
    void VergelijkFoto();
    // Shows the stored photo and puts its file into the photo edit.
    void ToonFoto();
    // Registers the chip (card's or typed) unless another person of the
    // kind holds it; false when refused.
    bool RegistreerChip();
    // Saves the card's picture to the photo edit's file; its stored path.
    QString BewaarFoto();
    void SluitPersoon();

    QFormLayout* FGegevens = nullptr;
    QGroupBox* FDatabank = nullptr;
    QGroupBox* FVerwerken = nullptr;
    QGroupBox* FKaartGroep = nullptr;
    TBelgIDFrame* FKaart = nullptr;
    QTimer* FTimer = nullptr;
    QLineEdit* FChipID = nullptr;
    QLineEdit* FFoto = nullptr;
    QToolButton* FFotoKies = nullptr;
    QLabel* FFotoBeeld = nullptr;
    QPushButton* FBijwerken = nullptr;
    TQumoClientDataSet* CDSSelectCarddef = nullptr;
    Frmidcard::TItem FItemChip;
    Frmidcard::TItem FItemRR;
    Frmidcard::TItem FItemFoto;
    bool FEditChip = false;
    bool bCarddefRecOK = false;
    bool FIngevuld = false;
    bool FKaartOnleesbaar = false;

    // Builds the common controls; the subclass adds its rows between.
    QLineEdit* Regel(const QString& caption, const char* naam, Frmidcard::TItem* item = nullptr);
    QCheckBox* Vak(const QString& caption, const char* naam, Frmidcard::TItem& item);
    void BouwChipEnFoto();
    void BouwRest();
    void ChipIDGewijzigd();
};

// A pupil's card. TSearchLLIDCardForm (the pupil search) and
// TDKOLeerlingIDCardForm (the arts-school file) differ only by their
// registration; TVWOIDCardForm adds the nationality and the stored readings.
class TLeerlingIDCardForm : public TIDCardBaseForm
{
    QUMO_FORM_CLASS(TLeerlingIDCardForm)
public:
    explicit TLeerlingIDCardForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerling() const { return CDSSelectLLReader; }
    TQumoClientDataSet* CDSAdres() const { return CDSSelectLAReader; }
    QCheckBox* CBAdres() const { return FItemAdres.Box; }
    const Frmidcard::TItem& ItemAdres() const { return FItemAdres; }
    QLineEdit* EDDeelgemeente() const { return FDeelgemeente; }
    QLineEdit* EDKaartStraat() const { return FKaartStraat; }
    QLineEdit* EDKaartNr() const { return FKaartNr; }
    QLineEdit* EDKaartBus() const { return FKaartBus; }
    qint64 IDDeelgemeente() const { return FIDDeelgemeente; }

protected:
    TLeerlingIDCardForm(QWidget* parent, const char* className);

    void UpdateBijwerken() override;
    void DoBijwerken() override;
    qint64 PersoonID() const override;
    QString FotoPrefix() const override { return S("LL_"); }
    QString OpgeslagenFoto() const override;
    int SourceType() const override { return 1; }
    QString DubbelChipTekst() const override;
    TQumoClientDataSet* CardDefDataSet() const override { return CDSCardDefLL; }

    virtual QString NietGevondenTekst() const { return S("Niet gevonden in GemeentenTabel."); }
    // Hooks of the participant's screen.
    virtual void LeerlingGeopend() {}
    virtual void KaartAdresGetoond() {}
    virtual void VergelijkExtra() {}
    virtual bool ExtraAangevinkt() const { return false; }
    virtual void SchrijfExtra(TDataSet&) {}
    virtual bool ExtraTeSchrijven() const { return false; }
    virtual void NaBijwerken() {}

    void OpenLeerling();
    void SluitLeerling();
    void VergelijkRijksregister();
    void VergelijkNieuweKaart();
    void ToonKaartAdres();
    qint64 ZoekDeelgemeente();
    void VergelijkAdres();
    void OpenAdres();
    qint64 CodeID(int& cache, const char* type, const char* code);
    void VoegAdresToe();

    TQumoClientDataSet* CDSSelectLLReader = nullptr;
    TQumoClientDataSet* CDSSelectLAReader = nullptr;
    TQumoClientDataSet* CDSCardDefLL = nullptr;
    TQumoClientDataSet* CDSUpdateLLFiche = nullptr;
    TQumoClientDataSet* CDSUpdateLLAdres = nullptr;
    TQumoClientDataSet* CDSAdresInsert = nullptr;
    TQumoClientDataSet* CDSSelectDeelgemeente = nullptr;
    TQumoClientDataSet* CDSSelectGemeente = nullptr;
    TQumoClientDataSet* CDSparameters = nullptr;
    TDataSource* DSSelectLLReader = nullptr;
    TDataSource* DSSelectDeelgemeente = nullptr;

    QLineEdit* FNaam = nullptr;
    QLineEdit* FGeboorte = nullptr;
    QLineEdit* FGeslacht = nullptr;
    QLineEdit* FRijksregister = nullptr;
    QLineEdit* FAdresStraat = nullptr;
    QLineEdit* FAdresNr = nullptr;
    QLineEdit* FAdresBus = nullptr;
    QLineEdit* FAdresPost = nullptr;
    QLineEdit* FAdresGemeente = nullptr;
    QLineEdit* FKaartStraat = nullptr;
    QLineEdit* FKaartNr = nullptr;
    QLineEdit* FKaartBus = nullptr;
    QLineEdit* FKaartPost = nullptr;
    QLineEdit* FKaartGemeente = nullptr;
    QLineEdit* FDeelgemeente = nullptr;
    Frmidcard::TItem FItemAdres;

    bool FHerlezen = false;
    QString KaartNr;
    Dbchecks::TAdres Adres;
    qint64 FIDDeelgemeente = -1;
    int ParmOfficieelAdres = -1;
    int ParmAANSPREKING = -1;
    int ParmADRESBIJ = -1;
    int ParmTelefoonBIJ = -1;
};

class TSearchLLIDCardForm : public TLeerlingIDCardForm
{
    QUMO_FORM_CLASS(TSearchLLIDCardForm)
public:
    explicit TSearchLLIDCardForm(QWidget* parent = nullptr);
};

class TDKOLeerlingIDCardForm : public TLeerlingIDCardForm
{
    QUMO_FORM_CLASS(TDKOLeerlingIDCardForm)
public:
    explicit TDKOLeerlingIDCardForm(QWidget* parent = nullptr);
};
