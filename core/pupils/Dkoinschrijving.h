/*
 * Holds two separate in-memory models: the pupil tree and a small rule model for the fundability
 * check. In the tree a pupil owns enrolments, an enrolment owns options and an option owns subject
 * lines, while amounts, payments and rentals hang on the pupil itself and point to their
 * enrolment. No type here links the rule model to the tree: the caller copies codes in with AddAG,
 * AddVak and AddJarenInGraad, runs Execute and reads the outcome per group code with GetAG.
 * Streaming follows the tree, and an item is told on loading which stream version it reads.
 */
#pragma once
// The arts-school (DKO) pupil being enrolled, as the enrolment wizards and
// the pupil file hold it in memory: the pupil with address and parents, the
// enrolments, per enrolment its options (a course in an administrative
// group), per option its subject lines, the amounts, payments, rented
// instruments and last year's options. The screens fill it page by page and
// hand it to the server jobs as a binary stream (Streamcoll.h).
//
// Beside the model: the second-option and fundability check, which decides
// per domain which course is the funded first option and gives each group its
// fundability code.
//
// Ownership: every object creates the references and sub-objects it holds in
// its constructor and frees them with itself; a collection owns its items.
// Back links (DKOInschrijving, DKOOptie) are plain pointers the screens set.
// A reference setter copies the reference given (nullptr empties it); the
// object never takes over the caller's reference.
//
// Stream versions: version 1 is the layout the server jobs have always read.
// Version 2 appends the values version 1 left out (an enrolment's domain,
// school year and remark, an option's second-option and non-official
// switches, a subject line's DODID, a payment's date and the parents' e-mail
// and mobile numbers), so they no longer get lost on the way to the server.
// Collections whose items gained values write version 2; a version-1 stream
// still reads as before and leaves those values as they were.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "comn/Streamcoll.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class QIODevice;

// Several of these are still incomplete where TDKOLeerling, TDKOInschrijving and TDKOOptie hold
// them in a unique_ptr. That works because those classes declare their constructors and
// destructors here without a body; a destructor defaulted inside the class would need the complete
// type to delete it.
class TDKOInschrijving;
class TDKOInschrijvingen;
class TDKOOptie;
class TDKOOpties;
class TDKOLoopbanen;
class TDKOBedragen;
class TDKOBetalingen;
class TDKOHuurInstrumenten;
class TDKOOptiesVorigJaar;

// The value of a code-table look-up: id, code and description; ID -1 when
// empty. Also the reference of the adult-education enrolment models.
class SCHOOLCORE_EXPORT TReference : public TPersistent
{
    QUMO_CLASS(TReference)
public:
    TReference();
    ~TReference() override;

    int ID() const { return FID; }
    // Changes the ID alone; Code and Description keep the texts of the former value. Use AssignRef
    // or Clear to change the reference as a whole.
    void SetID(int value) { FID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }

    // Code, one space, description ("3A Klas 3A").
    QString Caption() const { return FCode + QLatin1Char(' ') + FDescription; }

    // Looks at the ID alone. An ID of 0 therefore counts as filled, although the plain int IDs in
    // the other classes start at 0, and a reference that is empty by this test can still carry
    // texts given with SetCode or SetDescription.
    bool IsEmpty() const { return FID == -1; }
    void Clear();
    // From another reference; any other source is refused with the
    // platform's assign error (EConvertError).
    void Assign(const TPersistent& source) override;
    // Copies the reference, or empties this one for nullptr.
    void AssignRef(const TReference* source);

    // ID, Code, Description.
    void SaveToStream(QIODevice& stream) const;
    // Takes no version, unlike the items that hold references, so it cannot tell an old layout
    // from a new one. A fourth value in SaveToStream would shift whatever follows a reference in
    // the stream and make existing streams unreadable.
    void LoadFromStream(QIODevice& stream);

    // Compares the texts too, and exactly: ID 7 with code "3A" and ID 7 with code "3a" are not the
    // same. To ask whether two references mean the same record whatever their texts, compare ID()
    // instead.
    bool SameAs(const TReference& other) const
    {
        return FID == other.FID && FCode == other.FCode && FDescription == other.FDescription;
    }

private:
    int FID = -1;
    QString FCode;
    QString FDescription;
};

namespace Dkoinschrijving {

// What an amount is for; streamed as its ordinal.
enum class TTypeBedrag : quint8
{
    // Counts from 0 for this value to 5 for tbAndereReden. Add a new kind at the end: one inserted
    // before tbHuurgeld would turn the 4 in existing streams into tbExperiment or another
    // neighbour.
    tbInschrijvingsgeld,
    tbExtrabedrag,
    tbExtraDMW,
    tbExperiment,
    tbHuurgeld,
    tbAndereReden,
};

// Flags of an enrolment that has not been stored yet.
inline constexpr int NieuweInschrijvingFlags = 0x8000;

// The stream version the collections of changed items write.
inline constexpr int StreamVersie = 2;

} // namespace Dkoinschrijving

// ---------------------------------------------------------------- pupil

class SCHOOLCORE_EXPORT TDKOLeerlingAdres
{
public:
    // The address is no collection item and has no stream methods of its own. A field added here
    // therefore travels to the server only when the owner's stream methods carry it, in both
    // directions.
    TDKOLeerlingAdres();
    TDKOLeerlingAdres(const TDKOLeerlingAdres&) = delete;
    TDKOLeerlingAdres& operator=(const TDKOLeerlingAdres&) = delete;
    ~TDKOLeerlingAdres();

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value) { FStraat = value; }
    const QString& NR() const { return FNR; }
    void SetNR(const QString& value) { FNR = value; }
    const QString& Bus() const { return FBus; }
    void SetBus(const QString& value) { FBus = value; }
    // Hands out the address's own instance, not a copy, even from a const method: a change made
    // through the pointer changes the address. The instance is made once and stays the same for
    // the life of the address, so the caller may keep the pointer that long but must not delete
    // it. The other reference getters in the model work the same way.
    TReference* Gemeente() const { return FGemeente.get(); }
    // Copies into the existing instance instead of swapping it, so pointers obtained earlier from
    // Gemeente() stay valid and show the new value.
    void SetGemeente(const TReference* value) { FGemeente->AssignRef(value); }
    const QString& Telefoon() const { return FTelefoon; }
    void SetTelefoon(const QString& value) { FTelefoon = value; }

private:
    int FID = 0;
    QString FStraat;
    QString FNR;
    QString FBus;
    const std::unique_ptr<TReference> FGemeente;
    QString FTelefoon;
};

// The const unique_ptr members rule out copying and moving a pupil. It is handed over as a
// unique_ptr, as in TDKOLeerlingen::SetLeerling, and otherwise used through the pointer the
// collection gives out. The same holds for the enrolments, options and other items below that have
// such members.
class SCHOOLCORE_EXPORT TDKOLeerling : public TIDCollectionItem
{
public:
    // Has to fill every const unique_ptr member in its initialiser list: they cannot be set
    // afterwards, and the setters below dereference them without a test for null.
    TDKOLeerling();
    ~TDKOLeerling() override;

    // The version is that of the stream being read, not of the program. As a version-1 stream
    // leaves newer values untouched, loading one into a pupil that was filled before keeps that
    // pupil's e-mail and mobile numbers of the parents; load into a new object when they must
    // start blank.
    void LoadFromStream(QIODevice& stream, int version) override;
    // Gets no version, so it writes a single layout, and the number from
    // TDKOLeerlingen::CurrentVersion has to describe exactly that layout. LoadFromStream must read
    // the values in the order written here, since the position in a binary stream is what tells
    // one value from the next.
    void SaveToStream(QIODevice& stream) const override;

    TDKOInschrijvingen* Inschrijvingen() const { return FInschrijvingen.get(); }
    // The null character for no gender.
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    int Flags() const { return FFlags; }
    void SetFlags(int value) { FFlags = value; }
    int CreatorID() const { return FCreatorID; }
    void SetCreatorID(int value) { FCreatorID = value; }
    const QString& Creator() const { return FCreator; }
    void SetCreator(const QString& value) { FCreator = value; }
    const QString& VoorNaam() const { return FVoorNaam; }
    void SetVoorNaam(const QString& value) { FVoorNaam = value; }
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    const QString& Roepnaam() const { return FRoepnaam; }
    void SetRoepnaam(const QString& value) { FRoepnaam = value; }
    const QString& RijksregisterNr() const { return FRijksregisterNr; }
    void SetRijksregisterNr(const QString& value) { FRijksregisterNr = value; }
    const QString& Bisnummer() const { return FBisnummer; }
    void SetBisnummer(const QString& value) { FBisnummer = value; }
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& value) { FEmail = value; }
    const QString& GSM() const { return FGSM; }
    void SetGSM(const QString& value) { FGSM = value; }
    const QString& NummerPlaat() const { return FNummerPlaat; }
    void SetNummerPlaat(const QString& value) { FNummerPlaat = value; }
    TDateTime GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(TDateTime value) { FGeboorteDatum = value; }
    bool GeboorteDatumOngekend() const { return FGeboorteDatumOngekend; }
    // Independent of the date itself: setting it does not clear GeboorteDatum, and setting a date
    // does not reset this switch. Code that uses the date has to look at both.
    void SetGeboorteDatumOngekend(bool value) { FGeboorteDatumOngekend = value; }
    TDKOLeerlingAdres* Adres() const { return FAdres.get(); }
    TDKOOptiesVorigJaar* OptiesVorigJaar() const { return FOptiesVorigJaar.get(); }
    TReference* Nationaliteit() const { return FNationaliteit.get(); }
    void SetNationaliteit(const TReference* value) { FNationaliteit->AssignRef(value); }
    TReference* GeboorteGemeente() const { return FGeboorteGemeente.get(); }
    void SetGeboorteGemeente(const TReference* value) { FGeboorteGemeente->AssignRef(value); }
    const QString& Foto() const { return FFoto; }
    void SetFoto(const QString& value) { FFoto = value; }
    bool FotoSet() const { return FFotoSet; }
    // SetFoto does not raise this switch, and setting it does not touch the photo text. A caller
    // that changes the photo sets both.
    void SetFotoSet(bool value) { FFotoSet = value; }
    TDKOBedragen* Bedragen() const { return FBedragen.get(); }
    TDKOBetalingen* Betalingen() const { return FBetalingen.get(); }
    TDKOHuurInstrumenten* HuurInstrumenten() const { return FHuurInstrumenten.get(); }
    const QString& BankIBAN() const { return FBankIBAN; }
    void SetBankIBAN(const QString& value) { FBankIBAN = value; }
    const QString& BankBIC() const { return FBankBIC; }
    void SetBankBIC(const QString& value) { FBankBIC = value; }
    const QString& GSMMoeder() const { return FGSMMoeder; }
    void SetGSMMoeder(const QString& value) { FGSMMoeder = value; }
    const QString& GSMVader() const { return FGSMVader; }
    void SetGSMVader(const QString& value) { FGSMVader = value; }
    const QString& EmailVader() const { return FEmailVader; }
    void SetEmailVader(const QString& value) { FEmailVader = value; }
    const QString& EmailMoeder() const { return FEmailMoeder; }
    void SetEmailMoeder(const QString& value) { FEmailMoeder = value; }
    const QString& NoodTelefoon() const { return FNoodTelefoon; }
    void SetNoodTelefoon(const QString& value) { FNoodTelefoon = value; }
    TReference* NoodTelefoonBij() const { return FNoodTelefoonBij.get(); }
    void SetNoodTelefoonBij(const TReference* value) { FNoodTelefoonBij->AssignRef(value); }
    const QString& VaderNaam() const { return FVaderNaam; }
    void SetVaderNaam(const QString& value) { FVaderNaam = value; }
    const QString& VaderVoornaam() const { return FVaderVoornaam; }
    void SetVaderVoornaam(const QString& value) { FVaderVoornaam = value; }
    const QString& MoederNaam() const { return FMoederNaam; }
    void SetMoederNaam(const QString& value) { FMoederNaam = value; }
    const QString& MoederVoornaam() const { return FMoederVoornaam; }
    void SetMoederVoornaam(const QString& value) { FMoederVoornaam = value; }
    int BroerZusID() const { return FBroerZusID; }
    // An ID and not a pointer, so the brother or sister is neither owned nor looked up here. It
    // starts at 0, not at the -1 of an empty TReference.
    void SetBroerZusID(int value) { FBroerZusID = value; }
    TReference* MBurg() const { return FMBurg.get(); }
    void SetMBurg(const TReference* value) { FMBurg->AssignRef(value); }
    TReference* MNat() const { return FMNat.get(); }
    void SetMNat(const TReference* value) { FMNat->AssignRef(value); }
    TReference* MBer() const { return FMBer.get(); }
    void SetMBer(const TReference* value) { FMBer->AssignRef(value); }
    TReference* VBurg() const { return FVBurg.get(); }
    void SetVBurg(const TReference* value) { FVBurg->AssignRef(value); }
    TReference* VNat() const { return FVNat.get(); }
    void SetVNat(const TReference* value) { FVNat->AssignRef(value); }
    TReference* VBer() const { return FVBer.get(); }
    void SetVBer(const TReference* value) { FVBer->AssignRef(value); }
    int Leeftijd() const { return FLeeftijd; }
    // A stored number that is not worked out from GeboorteDatum. Whoever changes the date of birth
    // must also set the age, or the two drift apart.
    void SetLeeftijd(int value) { FLeeftijd = value; }

private:
    // Declared first, so destroyed last: C++ destroys members in reverse order. The amounts,
    // payments and rentals below hold plain pointers to enrolments, and in this order an enrolment
    // of this pupil outlives them. Moving this member down would leave those pointers dangling
    // during the teardown.
    const std::unique_ptr<TDKOInschrijvingen> FInschrijvingen;
    QChar FGeslacht;
    int FFlags = 0;
    int FCreatorID = 0;
    QString FCreator;
    QString FVoorNaam;
    QString FNaam;
    QString FRoepnaam;
    QString FRijksregisterNr;
    QString FBisnummer;
    QString FEmail;
    QString FGSM;
    QString FNummerPlaat;
    // Starts at 0, and there is no separate mark for a date that was not filled in yet.
    // GeboorteDatumOngekend starts false, so a new pupil does not announce the missing date by
    // itself.
    TDateTime FGeboorteDatum = 0;
    bool FGeboorteDatumOngekend = false;
    const std::unique_ptr<TDKOLeerlingAdres> FAdres;
    const std::unique_ptr<TDKOOptiesVorigJaar> FOptiesVorigJaar;
    const std::unique_ptr<TReference> FNationaliteit;
    const std::unique_ptr<TReference> FGeboorteGemeente;
    QString FFoto;
    bool FFotoSet = false;
    const std::unique_ptr<TDKOBedragen> FBedragen;
    const std::unique_ptr<TDKOBetalingen> FBetalingen;
    const std::unique_ptr<TDKOHuurInstrumenten> FHuurInstrumenten;
    QString FBankIBAN;
    QString FBankBIC;
    QString FGSMMoeder;
    QString FGSMVader;
    QString FEmailVader;
    QString FEmailMoeder;
    QString FNoodTelefoon;
    const std::unique_ptr<TReference> FNoodTelefoonBij;
    QString FVaderNaam;
    QString FVaderVoornaam;
    QString FMoederNaam;
    QString FMoederVoornaam;
    int FBroerZusID = 0;
    const std::unique_ptr<TReference> FMBurg;
    const std::unique_ptr<TReference> FMNat;
    const std::unique_ptr<TReference> FMBer;
    const std::unique_ptr<TReference> FVBurg;
    const std::unique_ptr<TReference> FVNat;
    const std::unique_ptr<TReference> FVBer;
    int FLeeftijd = 0;
};

class SCHOOLCORE_EXPORT TDKOLeerlingen : public TStreamCollectionOf<TDKOLeerling, TIDCollection>
{
public:
    TDKOLeerlingen();
    ~TDKOLeerlingen() override;
    // Belongs together with TDKOLeerling's two stream methods. When a pupil gains a streamed
    // value, raise the version, append the value behind the existing ones and read it only from
    // that version on. StreamVersie is shared by the collections of the changed items, so raising
    // it there concerns their items as well.
    int CurrentVersion() const override;

    // The collection stays the owner. The pointer ends with the pupil, for example when
    // SetLeerling puts another one at this index, so fetch it again after such a change.
    TDKOLeerling* GetLeerling(int index) const { return Items(index); }
    // Puts the item in place of the one at the index, which is freed.
    void SetLeerling(int index, std::unique_ptr<TDKOLeerling> value);
};

// ---------------------------------------------------------------- enrolment

class SCHOOLCORE_EXPORT TDKOInschrijving : public TIDCollectionItem
{
public:
    TDKOInschrijving();
    ~TDKOInschrijving() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    // Frees the options not stored yet; the options kept are not descended
    // into.
    void ClearNew();

    // Read this together with Schooljaar(): the school year's ID follows a change of this date, so
    // the date is more than a plain field.
    TDateTime Van() const { return FVan; }
    // A different date also moves Schooljaar.ID to the school year of it.
    void SetVan(TDateTime value);
    TDateTime Tot() const { return FTot; }
    void SetTot(TDateTime value) { FTot = value; }
    TDateTime Aanmelding() const { return FAanmelding; }
    void SetAanmelding(TDateTime value) { FAanmelding = value; }
    const QString& StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(const QString& value) { FStamboekNummer = value; }
    TReference* Instelling() const { return FInstelling.get(); }
    void SetInstelling(const TReference* value) { FInstelling->AssignRef(value); }
    TReference* School() const { return FSchool.get(); }
    void SetSchool(const TReference* value) { FSchool->AssignRef(value); }
    TReference* AndereAcademie() const { return FAndereAcademie.get(); }
    void SetAndereAcademie(const TReference* value) { FAndereAcademie->AssignRef(value); }
    TReference* Vestigingsplaats() const { return FVestigingsplaats.get(); }
    void SetVestigingsplaats(const TReference* value) { FVestigingsplaats->AssignRef(value); }
    // Plain fields: the callers change the enrolment's own instances.
    TReference* Domein() const { return FDomein.get(); }
    // SetVan writes the ID in this same instance. When the school year has to differ from the one
    // that follows from Van, set Van first and the school year after it; a later change of the
    // date replaces the ID again.
    TReference* Schooljaar() const { return FSchooljaar.get(); }
    TDKOOpties* Opties() const { return FOpties.get(); }
    bool ExtraBedrag() const { return FExtraBedrag; }
    // A plain switch, not derived from the amounts in the options. Filling ExtraBedragVolledig or
    // ExtraBedragReductie on an option does not turn it on, so the caller keeps them in step.
    void SetExtraBedrag(bool value) { FExtraBedrag = value; }
    int DIU_ID() const { return FDIU_ID; }
    void SetDIU_ID(int value) { FDIU_ID = value; }
    // SetTot and SetAanmelding store their date without raising this switch, and Setflags likewise
    // leaves UpdateFlags alone. Code that wants a change to be noticed through these switches must
    // set them itself.
    bool UpdateDatums() const { return FUpdateDatums; }
    void SetUpdateDatums(bool value) { FUpdateDatums = value; }
    bool UpdateFlags() const { return FUpdateFlags; }
    void SetUpdateFlags(bool value) { FUpdateFlags = value; }
    const QString& Info() const { return FInfo; }
    void SetInfo(const QString& value) { FInfo = value; }
    const QString& Opmerking() const { return FOpmerking; }
    void SetOpmerking(const QString& value) { FOpmerking = value; }
    // The whole flag word. A new enrolment starts with the value 0x8000 and not 0, so test the bit
    // you need instead of comparing the word with 0.
    int flags() const { return FFlags; }
    void Setflags(int value) { FFlags = value; }

private:
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    TDateTime FAanmelding = 0;
    QString FStamboekNummer;
    const std::unique_ptr<TReference> FInstelling;
    const std::unique_ptr<TReference> FSchool;
    const std::unique_ptr<TReference> FAndereAcademie;
    const std::unique_ptr<TReference> FVestigingsplaats;
    const std::unique_ptr<TReference> FDomein;
    const std::unique_ptr<TReference> FSchooljaar;
    bool FExtraBedrag = false;
    int FDIU_ID = 0;
    // Declared after the references, so the options are freed while the references of this
    // enrolment still exist. Options point back to the enrolment, which makes this order worth
    // keeping.
    const std::unique_ptr<TDKOOpties> FOpties;
    bool FUpdateDatums = false;
    bool FUpdateFlags = false;
    QString FInfo;
    QString FOpmerking;
    // Equals 32768, that is bit 15 alone. Setflags replaces the whole word, so a caller that
    // changes another flag on a new enrolment has to keep this bit: 0x8000 with bit 0 added is
    // 0x8001, whereas Setflags(1) makes the enrolment look stored.
    int FFlags = Dkoinschrijving::NieuweInschrijvingFlags;
};

class SCHOOLCORE_EXPORT TDKOInschrijvingen : public TStreamCollectionOf<TDKOInschrijving, TIDCollection>
{
public:
    TDKOInschrijvingen();
    ~TDKOInschrijvingen() override;
    int CurrentVersion() const override;

    TDKOInschrijving* GetIns(int index) const { return Items(index); }
    // Takes over the new enrolment, as SetLeerling does with a pupil. Amounts, payments and
    // rentals that pointed to the enrolment replaced must be given the new one with
    // SetDKOInschrijving, because their links are plain pointers that do not follow.
    void SetIns(int index, std::unique_ptr<TDKOInschrijving> value);
};

// ---------------------------------------------------------------- option

class SCHOOLCORE_EXPORT TDKOOptie : public TIDCollectionItem
{
public:
    TDKOOptie();
    ~TDKOOptie() override;

    // A new option keeps false for TweedeOptie and NietOfficieel after a version-1 stream, since
    // those two switches are first carried by version 2. Do not read that false as an answer from
    // the sender.
    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    // Frees the subject lines not stored yet.
    void ClearNew();

    TDKOLoopbanen* Loopbanen() const { return FLoopbanen.get(); }
    // Use this pointer for reading. Changing the group through it, for example with
    // Admgroep()->SetID, goes round SetAdmgroep and leaves the subject lines of the former group
    // in Loopbanen. Through SetAdmgroep, going from ID 12 to ID 12 with another description keeps
    // the lines, and going from 12 to 15 drops them, so choose the group before adding lines.
    TReference* Admgroep() const { return FAdmgroep.get(); }
    // Nothing or a group with another ID empties Loopbanen first: the
    // subject lines belong to the group they were made for.
    void SetAdmgroep(const TReference* value);
    TReference* Graad() const { return FGraad.get(); }
    void SetGraad(const TReference* value) { FGraad->AssignRef(value); }
    TReference* Leerjaar() const { return FLeerjaar.get(); }
    void SetLeerjaar(const TReference* value) { FLeerjaar->AssignRef(value); }
    TReference* Sectie() const { return FSectie.get(); }
    void SetSectie(const TReference* value) { FSectie->AssignRef(value); }
    TReference* Financierbaarheid() const { return FFinancierbaarheid.get(); }
    void SetFinancierbaarheid(const TReference* value) { FFinancierbaarheid->AssignRef(value); }
    TReference* Toelatingsvoorwaarde() const { return FToelatingsvoorwaarde.get(); }
    void SetToelatingsvoorwaarde(const TReference* value) { FToelatingsvoorwaarde->AssignRef(value); }
    TReference* OptieParam() const { return FOptieParam.get(); }
    void SetOptieParam(const TReference* value) { FOptieParam->AssignRef(value); }
    TReference* IngerichtOplAanbod() const { return FIngerichtOplAanbod.get(); }
    void SetIngerichtOplAanbod(const TReference* value) { FIngerichtOplAanbod->AssignRef(value); }
    TReference* Leertraject() const { return FLeertraject.get(); }
    void SetLeertraject(const TReference* value) { FLeertraject->AssignRef(value); }
    TReference* Studierichting() const { return FStudierichting.get(); }
    void SetStudierichting(const TReference* value) { FStudierichting->AssignRef(value); }
    TReference* Onderwijsbehoeften() const { return FOnderwijsbehoeften.get(); }
    void SetOnderwijsbehoeften(const TReference* value) { FOnderwijsbehoeften->AssignRef(value); }
    TDKOInschrijving* DKOInschrijving() const { return FDKOInschrijving; }
    // Stores the pointer and nothing else: the option does not move to another collection, and its
    // subject lines keep their own DKOInschrijving. A pointer cannot travel in a stream, so the
    // link has to be set again after loading.
    void SetDKOInschrijving(TDKOInschrijving* value) { FDKOInschrijving = value; }
    bool TweedeOptie() const { return FTweedeOptie; }
    // Stores the value as given, without looking at NietOfficieel. The rule that the two exclude
    // each other is kept by SetNietOfficieel, so set this switch first and NietOfficieel after it.
    void SetTweedeOptie(bool value) { FTweedeOptie = value; }
    bool NietOfficieel() const { return FNietOfficieel; }
    // A course that is not official is never a second option.
    void SetNietOfficieel(bool value);
    bool TijdelijkProject() const { return FTijdelijkProject; }
    void SetTijdelijkProject(bool value) { FTijdelijkProject = value; }
    bool VoldoetCriteria() const { return FVoldoetCriteria; }
    void SetVoldoetCriteria(bool value) { FVoldoetCriteria = value; }
    bool TweedeDomein() const { return FTweedeDomein; }
    void SetTweedeDomein(bool value) { FTweedeDomein = value; }
    // The full and the reduced amount are two separate values, here as well as for the extra
    // amount below. Neither is computed from the other, so a change of the one does not carry
    // over.
    Currency BedragNtOfficieel() const { return FBedragNtOfficieel; }
    void SetBedragNtOfficieel(Currency value) { FBedragNtOfficieel = value; }
    Currency BedragNtOfficieelRed() const { return FBedragNtOfficieelRed; }
    void SetBedragNtOfficieelRed(Currency value) { FBedragNtOfficieelRed = value; }
    Currency ExtraBedragVolledig() const { return FExtraBedragVolledig; }
    void SetExtraBedragVolledig(Currency value) { FExtraBedragVolledig = value; }
    Currency ExtraBedragReductie() const { return FExtraBedragReductie; }
    void SetExtraBedragReductie(Currency value) { FExtraBedragReductie = value; }
    int RedenExtraBedrag() const { return FRedenExtraBedrag; }
    void SetRedenExtraBedrag(int value) { FRedenExtraBedrag = value; }
    int DOAID() const { return FDOAID; }
    void SetDOAID(int value) { FDOAID = value; }

    // Subject lines that were not given a DODID share the start value 0, so a count for 0 covers
    // lines that need not concern the same subject. For other numbers a count above 1 means that
    // GetLoopbaanByDODID shows just the first of them.
    int AantalLoopbanenVoorDODID(int ADODID) const;
    bool HeeftAanTeMakenVak() const;
    // One such line is enough to decide the code of the whole option: with five subject lines of
    // which one is not followed, an official option gets fundability code 1, even when it is also
    // a second option.
    bool HeeftNietGevolgdVak() const;
    // Comes last in the order of GetFinancierbaarheidCode. An option that has such a subject gets
    // 4 when it is official, followed in full, meets the criteria and is not a second option; as a
    // second option it gets 3.
    bool HeeftVakGevolgdInAndereAcademie() const;

    // The fundability code as a number: 3 not official, 1 a subject not
    // followed or criteria not met, 3 a second option, 4 a subject followed
    // in another academy, else 2.
    int GetFinancierbaarheidCode() const;

private:
    // Declared first, so the subject lines are destroyed last, after the references of this
    // option. A line's DKOOptie may still point here at that moment, so the destructor of
    // TDKOLoopbaan must not follow that link.
    const std::unique_ptr<TDKOLoopbanen> FLoopbanen;
    const std::unique_ptr<TReference> FAdmgroep;
    const std::unique_ptr<TReference> FGraad;
    const std::unique_ptr<TReference> FLeerjaar;
    const std::unique_ptr<TReference> FSectie;
    const std::unique_ptr<TReference> FFinancierbaarheid;
    const std::unique_ptr<TReference> FToelatingsvoorwaarde;
    const std::unique_ptr<TReference> FOptieParam;
    const std::unique_ptr<TReference> FIngerichtOplAanbod;
    const std::unique_ptr<TReference> FLeertraject;
    const std::unique_ptr<TReference> FStudierichting;
    const std::unique_ptr<TReference> FOnderwijsbehoeften;
    // Null until the screens set it, so test it before following it. The option does not own the
    // enrolment and is not told when it is freed.
    TDKOInschrijving* FDKOInschrijving = nullptr;
    bool FTweedeOptie = false;
    bool FNietOfficieel = false;
    bool FTijdelijkProject = false;
    // Starts false, so a new option counts as not meeting the criteria. For an official option
    // this gives fundability code 1 until the switch is set, even when nothing else is wrong with
    // it.
    bool FVoldoetCriteria = false;
    bool FTweedeDomein = false;
    Currency FBedragNtOfficieel;
    Currency FBedragNtOfficieelRed;
    Currency FExtraBedragVolledig;
    Currency FExtraBedragReductie;
    int FRedenExtraBedrag = 0;
    int FDOAID = 0;
};

class SCHOOLCORE_EXPORT TDKOOpties : public TStreamCollectionOf<TDKOOptie, TIDCollection>
{
public:
    TDKOOpties();
    ~TDKOOpties() override;
    int CurrentVersion() const override;

    TDKOOptie* GetOptie(int index) const { return Items(index); }
    void SetOptie(int index, std::unique_ptr<TDKOOptie> value);

    // True when at least one option is official; false for no options.
    bool GetHeeftNtOfficieleOpties() const;
    // The same answer under a second name; a change of the rule belongs in
    // GetHeeftNtOfficieleOpties, so that both names keep agreeing.
    bool HeefNtOfficieleOpties() const { return GetHeeftNtOfficieleOpties(); }

    // Whether the option at the index forms a specialisation combination
    // with grade 4: a grade-4 option with a specialisation among the
    // options, or a specialisation beside a grade-4 option.
    bool IsSpecialisatieGraad4Combinatie(int CurrentOptieIndex) const;
};

// ---------------------------------------------------------------- subject line

class SCHOOLCORE_EXPORT TDKOLoopbaan : public TIDCollectionItem
{
public:
    TDKOLoopbaan();
    ~TDKOLoopbaan() override;

    // Lines loaded into new objects from a version-1 stream keep DODID 0. A search by DODID does
    // not find them under their real number and HasKeuzeVakken does not see them as chosen
    // subjects.
    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    int Flags() const { return FFlags; }
    // Replaces all bits at once, Proef included. To change one flag and keep the others, use
    // SetFlag.
    void SetFlags(int value) { FFlags = value; }
    // Bit number 0 to 31 of Flags; other numbers test false and set nothing.
    bool GetFlag(int bit) const;
    // Bit 31 is the sign bit of the int, so setting it makes Flags() negative. Test bits with
    // GetFlag and do not compare the word by size.
    void SetFlag(int bit, bool on);
    // Kept inside Flags and not as a field, so it travels and changes with the word. Bit 2 has the
    // value 4: with Flags 1, SetProef(true) gives 5 and SetProef(false) gives 1 again.
    bool Proef() const { return GetFlag(2); }
    void SetProef(bool value) { SetFlag(2, value); }

    TDateTime Van() const { return FVan; }
    void SetVan(TDateTime value) { FVan = value; }
    TDateTime Tot() const { return FTot; }
    void SetTot(TDateTime value) { FTot = value; }
    TReference* Klas() const { return FKlas.get(); }
    void SetKlas(const TReference* value) { FKlas->AssignRef(value); }
    TReference* Leerkracht() const { return FLeerkracht.get(); }
    void SetLeerkracht(const TReference* value) { FLeerkracht->AssignRef(value); }
    TReference* OffVak() const { return FOffVak.get(); }
    void SetOffVak(const TReference* value) { FOffVak->AssignRef(value); }
    TReference* IngVak() const { return FIngVak.get(); }
    void SetIngVak(const TReference* value) { FIngVak->AssignRef(value); }
    TReference* VestigingsPlaats() const { return FVestigingsPlaats.get(); }
    void SetVestigingsPlaats(const TReference* value) { FVestigingsPlaats->AssignRef(value); }
    TReference* Vrijstelling() const { return FVrijstelling.get(); }
    void SetVrijstelling(const TReference* value) { FVrijstelling->AssignRef(value); }
    // The option reference the line carries in its stream.
    TReference* OptieRef() const { return FOptie.get(); }
    TDKOInschrijving* DKOInschrijving() const { return FDKOInschrijving; }
    void SetDKOInschrijving(TDKOInschrijving* value) { FDKOInschrijving = value; }
    // The live link to the owning option, while OptieRef is a reference with ID and texts. They
    // are not tied together: SetDKOOptie does not fill OptieRef, and loading a stream can restore
    // the reference but not this pointer.
    TDKOOptie* DKOOptie() const { return FDKOOptie; }
    // Does not set DKOInschrijving as well. A line carries both links, and the caller sets each of
    // them, also when the option already knows its enrolment.
    void SetDKOOptie(TDKOOptie* value) { FDKOOptie = value; }
    bool NoLeerkracht() const { return FNoLeerkracht; }
    // Does not empty Leerkracht, and choosing a teacher does not reset this switch. A caller that
    // turns it on while a teacher is filled in has to clear the reference itself with
    // SetLeerkracht(nullptr).
    void SetNoLeerkracht(bool value) { FNoLeerkracht = value; }
    bool NietGevolgd() const { return FNietGevolgd; }
    // Setting this back to false leaves the text in Reden, so clear that text separately when it
    // no longer applies.
    void SetNietGevolgd(bool value) { FNietGevolgd = value; }
    const QString& Reden() const { return FReden; }
    void SetReden(const QString& value) { FReden = value; }
    int MaxLeraar() const { return FMaxLeraar; }
    void SetMaxLeraar(int value) { FMaxLeraar = value; }
    int MaxJury() const { return FMaxJury; }
    void SetMaxJury(int value) { FMaxJury = value; }
    int KlasGroep() const { return FKlasGroep; }
    void SetKlasGroep(int value) { FKlasGroep = value; }
    // The sign matters: below 0 marks a chosen subject, while the start value 0 does not. With
    // lines of 15, 0 and -3, HasKeuzeVakken answers true because of the -3 alone.
    int DODID() const { return FDODID; }
    void SetDODID(int value) { FDODID = value; }

private:
    int FFlags = 0;
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    const std::unique_ptr<TReference> FKlas;
    const std::unique_ptr<TReference> FLeerkracht;
    const std::unique_ptr<TReference> FOffVak;
    const std::unique_ptr<TReference> FIngVak;
    const std::unique_ptr<TReference> FVestigingsPlaats;
    const std::unique_ptr<TReference> FVrijstelling;
    const std::unique_ptr<TReference> FOptie;
    TDKOInschrijving* FDKOInschrijving = nullptr;
    TDKOOptie* FDKOOptie = nullptr;
    bool FNoLeerkracht = false;
    bool FNietGevolgd = false;
    QString FReden;
    int FMaxLeraar = 0;
    int FMaxJury = 0;
    int FKlasGroep = 0;
    int FDODID = 0;
};

class SCHOOLCORE_EXPORT TDKOLoopbanen : public TStreamCollectionOf<TDKOLoopbaan, TIDCollection>
{
public:
    TDKOLoopbanen();
    ~TDKOLoopbanen() override;
    int CurrentVersion() const override;

    TDKOLoopbaan* GetLoopbaan(int index) const { return Items(index); }
    // The line replaced is freed, so pointers fetched earlier with GetLoopbaan or
    // GetLoopbaanByDODID for this place must not be used afterwards. The new line needs its
    // DKOOptie and DKOInschrijving set by the caller.
    void SetLoopbaan(int index, std::unique_ptr<TDKOLoopbaan> value);

    // The first line with that DODID, nullptr when none.
    TDKOLoopbaan* GetLoopbaanByDODID(int ADODID) const;
    // Whether some line is a chosen subject (DODID below 0).
    bool HasKeuzeVakken() const;
};

// ---------------------------------------------------------------- amounts

class SCHOOLCORE_EXPORT TDKOBedrag : public TIDCollectionItem
{
public:
    TDKOBedrag();
    ~TDKOBedrag() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    Currency Bedrag() const { return FBedrag; }
    void SetBedrag(Currency value) { FBedrag = value; }
    Dkoinschrijving::TTypeBedrag TypeBedrag() const { return FTypeBedrag; }
    // Leaves Attest and RedenBedragAndere as they are. When an amount changes from tbAndereReden
    // to another kind, the reason stays behind until it is emptied with
    // SetRedenBedragAndere(nullptr).
    void SetTypeBedrag(Dkoinschrijving::TTypeBedrag value) { FTypeBedrag = value; }
    TDKOInschrijving* DKOInschrijving() const { return FDKOInschrijving; }
    // The amounts of a pupil stand in one list for all enrolments, and this link is what tells
    // them apart. It is lost in a stream, like the other pointers, and has to be set again on the
    // receiving side.
    void SetDKOInschrijving(TDKOInschrijving* value) { FDKOInschrijving = value; }
    TReference* Attest() const { return FAttest.get(); }
    void SetAttest(const TReference* value) { FAttest->AssignRef(value); }
    TReference* RedenBedragAndere() const { return FRedenBedragAndere.get(); }
    void SetRedenBedragAndere(const TReference* value) { FRedenBedragAndere->AssignRef(value); }

private:
    Currency FBedrag;
    // The first kind is also the start value, so an amount whose kind was not set passes for an
    // enrolment fee. Set the kind whenever an amount is added.
    Dkoinschrijving::TTypeBedrag FTypeBedrag = Dkoinschrijving::TTypeBedrag::tbInschrijvingsgeld;
    TDKOInschrijving* FDKOInschrijving = nullptr;
    const std::unique_ptr<TReference> FAttest;
    const std::unique_ptr<TReference> FRedenBedragAndere;
};

class SCHOOLCORE_EXPORT TDKOBedragen : public TStreamCollectionOf<TDKOBedrag, TIDCollection>
{
public:
    // Has no CurrentVersion of its own, unlike the collections whose items gained values. A new
    // streamed value in TDKOBedrag needs that override here too, or the reader cannot tell the old
    // layout from the new one.
    TDKOBedragen();
    ~TDKOBedragen() override;

    TDKOBedrag* GetBedrag(int index) const { return Items(index); }
    void SetBedrag(int index, std::unique_ptr<TDKOBedrag> value);

    // Has no parameter for an enrolment or a kind, so it speaks for the whole list of the pupil.
    // For the total of one enrolment, go through the items and compare DKOInschrijving(). No total
    // is stored in this class, so there is nothing to refresh after a change of an amount.
    Currency GetTotaal() const;
    Currency TotaalBedrag() const { return GetTotaal(); }
};

class SCHOOLCORE_EXPORT TDKOBetaling : public TIDCollectionItem
{
public:
    TDKOBetaling();
    ~TDKOBetaling() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    TDKOInschrijving* DKOInschrijving() const { return FDKOInschrijving; }
    void SetDKOInschrijving(TDKOInschrijving* value) { FDKOInschrijving = value; }
    TReference* Wijze() const { return FWijze.get(); }
    void SetWijze(const TReference* value) { FWijze->AssignRef(value); }
    // Stands beside Bedrag and Aantal as a value of its own. The setters do not multiply or add,
    // so changing the number or the cheque amount leaves Bedrag as it was.
    Currency chequebedrag() const { return FChequebedrag; }
    void Setchequebedrag(Currency value) { FChequebedrag = value; }
    Currency Bedrag() const { return FBedrag; }
    void SetBedrag(Currency value) { FBedrag = value; }
    int Aantal() const { return FAantal; }
    void SetAantal(int value) { FAantal = value; }
    const QString& Referentie() const { return FReferentie; }
    void SetReferentie(const QString& value) { FReferentie = value; }
    // Carried from stream version 2 on. A payment loaded into a new object from a version-1 stream
    // has 0 here, which means that the date was not passed on and not that nothing was paid.
    TDateTime BetaaldOp() const { return FBetaaldOp; }
    void SetBetaaldOp(TDateTime value) { FBetaaldOp = value; }

private:
    TDKOInschrijving* FDKOInschrijving = nullptr;
    const std::unique_ptr<TReference> FWijze;
    Currency FChequebedrag;
    Currency FBedrag;
    int FAantal = 0;
    QString FReferentie;
    TDateTime FBetaaldOp = 0;
};

class SCHOOLCORE_EXPORT TDKOBetalingen : public TStreamCollectionOf<TDKOBetaling, TIDCollection>
{
public:
    TDKOBetalingen();
    ~TDKOBetalingen() override;
    int CurrentVersion() const override;

    TDKOBetaling* GetBetaling(int index) const { return Items(index); }
    void SetBetaling(int index, std::unique_ptr<TDKOBetaling> value);

    // The counterpart of TDKOBedragen::GetTotaal. Neither collection knows the other, so the
    // caller works out what is still open: with amounts of 120 and payments of 50 that is 70.
    Currency GetTotaal() const;
    Currency TotaalBetaald() const { return GetTotaal(); }
};

class SCHOOLCORE_EXPORT TDKOHuurInstrument : public TIDCollectionItem
{
public:
    TDKOHuurInstrument();
    ~TDKOHuurInstrument() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    TDKOInschrijving* DKOInschrijving() const { return FDKOInschrijving; }
    void SetDKOInschrijving(TDKOInschrijving* value) { FDKOInschrijving = value; }
    Currency Huurgeld() const { return FHuurgeld; }
    void SetHuurgeld(Currency value) { FHuurgeld = value; }
    TDateTime Datuminlevering() const { return FDatuminlevering; }
    void SetDatuminlevering(TDateTime value) { FDatuminlevering = value; }
    TReference* Soort() const { return FSoort.get(); }
    void SetSoort(const TReference* value) { FSoort->AssignRef(value); }
    TDateTime Datumontlening() const { return FDatumontlening; }
    void SetDatumontlening(TDateTime value) { FDatumontlening = value; }
    Currency Extrabedrag() const { return FExtrabedrag; }
    void SetExtrabedrag(Currency value) { FExtrabedrag = value; }
    Currency Waarborg() const { return FWaarborg; }
    void SetWaarborg(Currency value) { FWaarborg = value; }
    bool Betaald() const { return FBetaald; }
    // Set by hand and not derived from the pupil's payments; adding a TDKOBetaling does not change
    // it.
    void SetBetaald(bool value) { FBetaald = value; }
    TReference* Instrument() const { return FInstrument.get(); }
    void SetInstrument(const TReference* value) { FInstrument->AssignRef(value); }
    const QString& Instrumentnummer() const { return FInstrumentnummer; }
    void SetInstrumentnummer(const QString& value) { FInstrumentnummer = value; }
    int HuurinstrumentID() const { return FHuurinstrumentID; }
    // Not to be confused with the collection item's own ID, with the ID inside Instrument or with
    // the text in Instrumentnummer. These are separate values, and setting one does not fill the
    // others.
    void SetHuurinstrumentID(int value) { FHuurinstrumentID = value; }

private:
    TDKOInschrijving* FDKOInschrijving = nullptr;
    Currency FHuurgeld;
    TDateTime FDatuminlevering = 0;
    const std::unique_ptr<TReference> FSoort;
    TDateTime FDatumontlening = 0;
    Currency FExtrabedrag;
    Currency FWaarborg;
    bool FBetaald = false;
    const std::unique_ptr<TReference> FInstrument;
    QString FInstrumentnummer;
    int FHuurinstrumentID = 0;
};

class SCHOOLCORE_EXPORT TDKOHuurInstrumenten : public TStreamCollectionOf<TDKOHuurInstrument, TIDCollection>
{
public:
    // Writes the version its base class gives, as there is no CurrentVersion here. Keep
    // TDKOHuurInstrument's layout as it is, or add the override together with the change.
    TDKOHuurInstrumenten();
    ~TDKOHuurInstrumenten() override;

    TDKOHuurInstrument* GetHuurInstrument(int index) const { return Items(index); }
    void SetHuurInstrument(int index, std::unique_ptr<TDKOHuurInstrument> value);
};

// ---------------------------------------------------------------- last year

struct TDKODoorstroomWaarden
{
    // Both values start at -1, so a struct that was not filled reads as no result. Compare with -1
    // and not with 0.
    int DoorstroomLJFromStudieAanbod = -1;
    int DoorstroomAGID = -1;
};

// An option the pupil had last year. Streams only the item header.
class SCHOOLCORE_EXPORT TDKOOptieVorigJaar : public TIDCollectionItem
{
public:
    // The class does not override the stream methods, so its own fields do not travel. A copy made
    // through a stream has empty references and zeros in the numbers; the throughput queries then
    // find no domain to match, and they need the list as the screens filled it.
    TDKOOptieVorigJaar();
    ~TDKOOptieVorigJaar() override;

    // Plain fields: the callers change the option's own references.
    TReference* DISDomein() const { return FDISDomein.get(); }
    TReference* DISGraad() const { return FDISGraad.get(); }
    // The Code holds the length of the path in years. With "4" here and "4" in PrevAGLeerjaar the
    // pupil was in the last year; with "4" here and "3" there, one year was still to come.
    TReference* DISLeertraject() const { return FDISLeertraject.get(); }
    // A Code that is not a number has two fallbacks: WasLaatsteLJ takes -1 and VorigLeerjaar takes
    // 11. Keep them apart; using one method's value in the other would change the answer for
    // pupils without a readable year.
    TReference* PrevAGLeerjaar() const { return FPrevAGLeerjaar.get(); }
    TReference* PrevAGDomein() const { return FPrevAGDomein.get(); }
    bool EersteOptie() const { return FEersteOptie; }
    // Starts false, and the throughput queries pass over such options. An option whose switch was
    // forgotten is therefore skipped without any message.
    void SetEersteOptie(bool value) { FEersteOptie = value; }
    bool Geslaagd() const { return FGeslaagd; }
    void SetGeslaagd(bool value) { FGeslaagd = value; }
    int PrevAGID() const { return FPrevAGID; }
    void SetPrevAGID(int value) { FPrevAGID = value; }
    int OpleidingsAanbodID() const { return FOpleidingsAanbodID; }
    void SetOpleidingsAanbodID(int value) { FOpleidingsAanbodID = value; }
    int NextAGID() const { return FNextAGID; }
    void SetNextAGID(int value) { FNextAGID = value; }
    int NextAGGraadID() const { return FNextAGGraadID; }
    void SetNextAGGraadID(int value) { FNextAGGraadID = value; }
    int NextAGLeerTrajectID() const { return FNextAGLeerTrajectID; }
    void SetNextAGLeerTrajectID(int value) { FNextAGLeerTrajectID = value; }

    // The years of the learning path (DISLeertraject.Code); -1 when the code
    // is not a number.
    int AantalJarenOpleiding() const;
    // Whether last year's year (PrevAGLeerjaar.Code, -1 when not a number)
    // was the path's last.
    bool WasLaatsteLJ() const;
    // Last year's year as the throughput rules read it: PrevAGLeerjaar.Code,
    // 11 when it is not a number.
    int VorigLeerjaar() const;

private:
    const std::unique_ptr<TReference> FDISDomein;
    const std::unique_ptr<TReference> FDISGraad;
    const std::unique_ptr<TReference> FDISLeertraject;
    const std::unique_ptr<TReference> FPrevAGLeerjaar;
    const std::unique_ptr<TReference> FPrevAGDomein;
    bool FEersteOptie = false;
    bool FGeslaagd = false;
    int FPrevAGID = 0;
    int FOpleidingsAanbodID = 0;
    // This number and the two next ones start at 0, while an unfilled TDKODoorstroomWaarden has
    // -1. A test for a missing value depends on which of the two is in hand.
    int FNextAGID = 0;
    int FNextAGGraadID = 0;
    int FNextAGLeerTrajectID = 0;
};

class SCHOOLCORE_EXPORT TDKOOptiesVorigJaar : public TStreamCollectionOf<TDKOOptieVorigJaar, TIDCollection>
{
public:
    TDKOOptiesVorigJaar();
    ~TDKOOptiesVorigJaar() override;

    TDKOOptieVorigJaar* GetOptieVorigJaar(int index) const { return Items(index); }
    void SetOptieVorigJaar(int index, std::unique_ptr<TDKOOptieVorigJaar> value);

    // The throughput queries look only at last year's first options of the
    // domain (PrevAGDomein.Code); an empty domain code answers at once.
    bool HasDoorstroomEersteOptie(const QString& ADomeinCode) const;
    // Gives the numbers by value, so the result stays usable after the list changes. Call
    // HasDoorstroomEersteOptie with the same domain code when just the yes or no is needed.
    TDKODoorstroomWaarden GetDoorstroomEersteOptie(const QString& ADomeinCode) const;
    int GetDoorstroomgraad(const QString& ADomeinCode) const;
    // The domain all last year's options share, as a number; -1 for none,
    // several or a code that is not a number.
    int VoorstelDomein() const;
};

// ---------------------------------------------------------------- option parameters

// One distinct option parameter per domain, as the screens gather them.
class SCHOOLCORE_EXPORT TOptieItem
{
public:
    // Forms the key of the item together with Domein. The fields are public, so nothing stops a
    // change afterwards, but then FindOptie no longer finds the item under its old key and
    // AddOptie would add a second one.
    int ParamID = 0;
    QString Domein;
    QString financierbaarheid;
    // Once false, it stays false through later calls of AddOptie, and tijdelijk once true stays
    // true. Adding a parameter as new and not temporary, and then again as not new and temporary,
    // ends with nieuw false and tijdelijk true; a third call that says new changes neither.
    bool nieuw = false;
    bool tijdelijk = false;
    bool nietofficieel = false;
};

class SCHOOLCORE_EXPORT TOptieCollection
{
public:
    TOptieCollection();
    // Each item has a single owner in FItems, so copying the list would mean copying the items one
    // by one. Pass the collection by reference.
    TOptieCollection(const TOptieCollection&) = delete;
    TOptieCollection& operator=(const TOptieCollection&) = delete;
    ~TOptieCollection();

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises for an index outside the list.
    TOptieItem* GetOptie(int index) const;
    // Searched from the last item; nullptr when absent.
    TOptieItem* FindOptie(int ID, const QString& Domein) const;
    // Adds the parameter when new; then marks the item temporary when either
    // says so and keeps it new only when both say so.
    TOptieItem* AddOptie(int ID, const QString& Domein, const QString& financierbaarheid, bool tijdelijk,
                         bool IsNieuw, bool IsNietOfficieel);
    // Frees the items, so the pointers that AddOptie, FindOptie and GetOptie gave out before are
    // no longer valid.
    void Clear();

private:
    // Holds pointers and not the items themselves, so an item keeps its address when the vector
    // grows. This lets a caller keep the result of AddOptie while adding more; a vector of plain
    // TOptieItem would move them.
    std::vector<std::unique_ptr<TOptieItem>> FItems;
};

// ---------------------------------------------------------------- second option and fundability

enum class TRedenFinancierbaarheid : quint8
{
    // There are eight reasons against the five code texts defined below, so a code does not lead
    // back to one reason. Keep the reason beside the code wherever the user must be told why.
    rfOnvoldoendebetaald,
    rfTeveelOverzitten,
    rfTijdelijkProject,
    rfTweedeOptie,
    rfAndereAcademy,
    rfFinancierbaar,
    rfInschrijfgeldOntbreekt,
    rfNietOfficieel,
};

enum class TRedenTweedeOptie : quint8
{
    rtEenVerkeerdeTweedeOptie,
    rtMeerdereEersteOpties,
    rtAlleenTweedeOpties,
    rtVerkeerdeEersteOptie,
};

enum class TCheckTweedeOptieMode : quint8
{
    // The check has two parts, the choice of the first option per domain and the fundability
    // codes. This value runs both and the other two run one of them.
    ctoEverything,
    ctoOnlyFinancierbaarheid,
    ctoOnlyTweedeOptie,
};

namespace Dkoinschrijving {

// Texts of the fundability code table.
inline constexpr const char* FinNietRegelmatig = "01";
// The texts "01" to "04" match the numbers 1 to 4 of TDKOOptie::GetFinancierbaarheidCode. "09" for
// a temporary project has no counterpart there. Compare them as two-character texts: "2" is not
// equal to "02".
inline constexpr const char* FinFinancierbaar = "02";
inline constexpr const char* FinNietFinancierbaar = "03";
inline constexpr const char* FinAndereAcademie = "04";
inline constexpr const char* FinTijdelijkProject = "09";

// Exemption code of a subject followed in another academy.
inline constexpr int VrijstellingAndereAcademie = 3;

} // namespace Dkoinschrijving

// Part of the working data of the check, not of the pupil's stream: it derives from
// TCollectionItem, has no stream methods and holds plain numbers where the model has references.
class SCHOOLCORE_EXPORT TEOFVakItem : public TCollectionItem
{
    QUMO_CLASS(TEOFVakItem)
public:
    TEOFVakItem() = default;
    ~TEOFVakItem() override;

    // Decides whether the subject counts when exemptions may not: HeeftVak then accepts 1 and 3,
    // where 3 is VrijstellingAndereAcademie. With 2, or with the start value 0, the subject is
    // treated as if it were not there.
    int Vrijstelling() const { return FVrijstelling; }
    void SetVrijstelling(int value) { FVrijstelling = value; }
    int VakCode() const { return FVakCode; }
    void SetVakCode(int value) { FVakCode = value; }
    int VakID() const { return FVakID; }
    void SetVakID(int value) { FVakID = value; }
    int DKBID() const { return FDKBID; }
    void SetDKBID(int value) { FDKBID = value; }

private:
    int FVrijstelling = 0;
    int FVakCode = 0;
    int FVakID = 0;
    int FDKBID = 0;
};

class SCHOOLCORE_EXPORT TEOFVakken : public TCollectionOf<TEOFVakItem>
{
public:
    TEOFVakken();
    ~TEOFVakken() override;

    // Both parameters are ints, subject code first and exemption second, so the compiler does not
    // notice when they are swapped. If a code stands in the list twice, SearchVak works from the
    // end and finds the later one.
    TEOFVakItem* AddVak(int aVakCode, int aVrijstelling);
    TEOFVakItem* GetVak(int index) const { return Items(index); }
    // From the last subject to the first; nullptr when absent.
    TEOFVakItem* SearchVak(int aCode) const;
    // The subject is there and either exemptions may count or its exemption
    // is 1 or 3.
    bool HeeftVak(int aCode, bool VrijgesteldMag) const;
};

// Carries input and outcome side by side: what AddAG gets, what the caller adds on the item
// returned, and the second-option switch, code and reasons that the check decides.
class SCHOOLCORE_EXPORT TEOFAdmGroepItem : public TCollectionItem
{
    QUMO_CLASS(TEOFAdmGroepItem)
public:
    TEOFAdmGroepItem();
    ~TEOFAdmGroepItem() override;

    bool Regelmatig() const { return FRegelmatig; }
    void SetRegelmatig(bool value) { FRegelmatig = value; }
    bool Experiment() const { return FExperiment; }
    void SetExperiment(bool value) { FExperiment = value; }
    int Code() const { return FCode; }
    // The key by which AddVak and GetAG find the group, so it should be unique within one check.
    // With the same code twice, a search from the last group reaches the later one and the earlier
    // is out of reach by code.
    void SetCode(int value) { FCode = value; }
    int Domein() const { return FDomein; }
    void SetDomein(int value) { FDomein = value; }
    int Leerjaar() const { return FLeerjaar; }
    void SetLeerjaar(int value) { FLeerjaar = value; }
    int Graad() const { return FGraad; }
    void SetGraad(int value) { FGraad = value; }
    int Studierichting() const { return FStudierichting; }
    void SetStudierichting(int value) { FStudierichting = value; }
    int sectie() const { return FSectie; }
    void Setsectie(int value) { FSectie = value; }
    const QString& Optie() const { return FOptie; }
    void SetOptie(const QString& value) { FOptie = value; }
    TEOFVakken* Vakken() const { return FVakken.get(); }
    // The outcome of the check, while HuidigeTweedeOptie is the state the caller brought in. The
    // same pair exists for the fundability code, so comparing both pairs after Execute shows which
    // groups would change.
    bool TweedeOptie() const { return FTweedeOptie; }
    void SetTweedeOptie(bool value) { FTweedeOptie = value; }
    const QString& Financierbaarheid() const { return FFinancierbaarheid; }
    void SetFinancierbaarheid(const QString& value) { FFinancierbaarheid = value; }
    bool HuidigeTweedeOptie() const { return FHuidigeTweedeOptie; }
    void SetHuidigeTweedeOptie(bool value) { FHuidigeTweedeOptie = value; }
    int VerifID() const { return FVerifID; }
    void SetVerifID(int value) { FVerifID = value; }
    const QString& HuidigeFinancierbaarheid() const { return FHuidigeFinancierbaarheid; }
    void SetHuidigeFinancierbaarheid(const QString& value) { FHuidigeFinancierbaarheid = value; }
    int AdmGroepID() const { return FAdmGroepID; }
    void SetAdmGroepID(int value) { FAdmGroepID = value; }
    bool Geverifieerd() const { return FGeverifieerd; }
    void SetGeverifieerd(bool value) { FGeverifieerd = value; }
    int Vlaggen() const { return FVlaggen; }
    void SetVlaggen(int value) { FVlaggen = value; }
    TRedenFinancierbaarheid RedenFin() const { return FRedenFin; }
    void SetRedenFin(TRedenFinancierbaarheid value) { FRedenFin = value; }
    TRedenTweedeOptie RedenOptie() const { return FRedenOptie; }
    void SetRedenOptie(TRedenTweedeOptie value) { FRedenOptie = value; }
    bool NietOfficieel() const { return FNietOfficieel; }
    // Not a parameter of AddAG, so the caller sets it on the group that AddAG returns, before
    // Execute. Left at its start value false, the group takes part as an official one.
    void SetNietOfficieel(bool value) { FNietOfficieel = value; }

    // Some subject was followed in another academy (exemption 3).
    bool HeeftAndereAcademie() const;

private:
    bool FRegelmatig = false;
    bool FExperiment = false;
    int FCode = 0;
    int FDomein = 0;
    int FLeerjaar = 0;
    int FGraad = 0;
    int FStudierichting = 0;
    int FSectie = 0;
    QString FOptie;
    const std::unique_ptr<TEOFVakken> FVakken;
    bool FTweedeOptie = false;
    QString FFinancierbaarheid;
    bool FHuidigeTweedeOptie = false;
    int FVerifID = 0;
    QString FHuidigeFinancierbaarheid;
    int FAdmGroepID = 0;
    bool FGeverifieerd = false;
    int FVlaggen = 0;
    // This reason and the next start at the first value of their enum, since there is none for
    // undecided. Before Execute they say nothing: a new group would read as insufficiently paid
    // without anyone having looked.
    TRedenFinancierbaarheid FRedenFin = TRedenFinancierbaarheid::rfOnvoldoendebetaald;
    TRedenTweedeOptie FRedenOptie = TRedenTweedeOptie::rtEenVerkeerdeTweedeOptie;
    bool FNietOfficieel = false;
};

class SCHOOLCORE_EXPORT TEOFAdmGroepen : public TCollectionOf<TEOFAdmGroepItem>
{
public:
    TEOFAdmGroepen();
    ~TEOFAdmGroepen() override;

    // Six ints stand in a row here, in the order domain, code, grade, year, section, field of
    // study. Swapping two of them compiles without a warning and lets the check compare the wrong
    // things, so follow the order exactly.
    TEOFAdmGroepItem* AddAdmGroep(const QString& aOptie, int aDomein, int aCode, int aGraad, int aLeerjaar,
                                  int asectie, int aStudierichting, bool aExp, bool aRegelmatigOK);
    // nullptr, and nothing added, when no group has the code.
    TEOFVakItem* AddVak(int aAGCode, int aVak, int aVrijstelling);
    TEOFAdmGroepItem* GetAdmGroep(int index) const { return Items(index); }
    // From the last group; nullptr when absent.
    TEOFAdmGroepItem* SearchAdmGroep(int aCode) const;
    // Every group from the last to the first; the first subject found.
    TEOFVakItem* SearchVak(int aCode) const;
    // Asks over the groups of the whole pupil what TEOFVakken::HeeftVak asks of one group. Use the
    // latter through Vakken() when it matters which group has the subject.
    bool HeeftVak(int aCode, bool VrijgesteldMag) const;
    // The index-th subject counting through the groups in order; nullptr
    // past the last.
    TEOFVakItem* GetVak(int index) const;
};

// One row of a look-up table: option text, domain, grade and field of study together form the key,
// and AantalJaren is the answer. It describes the grade and says nothing about one pupil.
class SCHOOLCORE_EXPORT TEOFGraadJarenItem : public TCollectionItem
{
    QUMO_CLASS(TEOFGraadJarenItem)
public:
    TEOFGraadJarenItem() = default;
    ~TEOFGraadJarenItem() override;

    int AantalJaren() const { return FAantalJaren; }
    void SetAantalJaren(int value) { FAantalJaren = value; }
    int Domein() const { return FDomein; }
    void SetDomein(int value) { FDomein = value; }
    int Graad() const { return FGraad; }
    void SetGraad(int value) { FGraad = value; }
    int Studierichting() const { return FStudierichting; }
    void SetStudierichting(int value) { FStudierichting = value; }
    const QString& Optie() const { return FOptie; }
    void SetOptie(const QString& value) { FOptie = value; }

private:
    int FAantalJaren = 0;
    int FDomein = 0;
    int FGraad = 0;
    int FStudierichting = 0;
    QString FOptie;
};

class SCHOOLCORE_EXPORT TEOFGraadJaren : public TCollectionOf<TEOFGraadJarenItem>
{
public:
    TEOFGraadJaren();
    ~TEOFGraadJaren() override;

    // The number of years comes last and there is no group code, so the order of the ints differs
    // from that of AddAG. If a key is added twice, SearchGraad works from the end and finds the
    // later row.
    TEOFGraadJarenItem* Add(const QString& aOptie, int aDomein, int aGraad, int aStudierichting, int aAantaljaren);
    TEOFGraadJarenItem* GetGraadJaar(int index) const { return Items(index); }
    // From the last record; the option text compared exactly.
    TEOFGraadJarenItem* SearchGraad(const QString& aOptie, int aDomein, int aGraad, int aStudierichting) const;
};

// Decides per domain which of the pupil's groups is the funded first option
// and gives every group its fundability code and reason.
class SCHOOLCORE_EXPORT TDKOCheckTweedeOptie
{
public:
    // Starts with two empty lists that live as long as the check. No method of this class empties
    // them, so use a new object for each pupil; otherwise the groups of the former pupil join in
    // the choice of the first option.
    TDKOCheckTweedeOptie();
    TDKOCheckTweedeOptie(const TDKOCheckTweedeOptie&) = delete;
    TDKOCheckTweedeOptie& operator=(const TDKOCheckTweedeOptie&) = delete;
    ~TDKOCheckTweedeOptie();

    TEOFAdmGroepen* AdmGroepen() const { return FAdmGroepen.get(); }
    TEOFGraadJaren* GraadJaren() const { return FGraadJaren.get(); }

    // The caller sets NietOfficieel and the current state on the group.
    TEOFAdmGroepItem* AddAG(const QString& aOptie, int aDomein, int aCode, int aGraad, int aLeerjaar, int asectie,
                            int aStudierichting, bool aExp, bool aRegelmatigOK);
    // Add the group first: with an unknown group code the subject is not added and the result is
    // nullptr. Test the result before setting anything on it.
    TEOFVakItem* AddVak(int aAGCode, int aVak, int aVrijstelling);
    // Fill these rows before Execute, with the option text spelled exactly as in AddAG. The search
    // compares the text literally, so a difference in case or spacing means that no row is found.
    TEOFGraadJarenItem* AddJarenInGraad(const QString& aOptie, int aDomein, int aGraad, int aStudieRichting,
                                        int aAantaljaren);

    // Works on what has been added up to this moment, so groups, subjects and grade years must be
    // complete. A group added afterwards still has its start values until the check runs again.
    void Execute();
    // When only one part runs, the other part's values on the groups should not be taken for a
    // fresh outcome. The reason fields have no mark that shows whether they were decided.
    void Execute(TCheckTweedeOptieMode aMode);

    // False, outputs untouched, when no group has the code.
    bool GetAG(int aCode, bool& aEersteOptie, QString& aFinancierbaar) const;
    // Give the outputs a value before the call, or test the result, because an unknown code leaves
    // them as they were. Note the sense of the switch: this speaks of a first option, while the
    // group stores TweedeOptie.
    bool GetAG(int aCode, bool& aEersteOptie, QString& aFinancierbaar, TRedenFinancierbaarheid& aRedenFin,
               TRedenTweedeOptie& aRedenOptie) const;

private:
    // Works on one domain at a time, so a pupil with groups in two domains can have a funded first
    // option in each of them.
    void BepaalEersteOptie(int domein);
    // Returns a pointer into FAdmGroepen, which stays the owner. Test it for null, as a domain
    // need not have a group that qualifies, in particular when temporary projects are left out.
    TEOFAdmGroepItem* HoogsteGroep(int domein, bool metTijdelijkeProjecten) const;
    // Changes nothing: it takes the group as const and is const itself. Besides the group it can
    // draw on the two lists of the check, of which GraadJaren gives the length of a grade.
    bool OverzittenOK(const TEOFAdmGroepItem& groep) const;
    // Takes no domain, unlike BepaalEersteOptie, so it serves the groups of the whole pupil. Being
    // a second option is one of the possible reasons, so when both parts run, the first options
    // must be settled before this step.
    void BepaalFinancierbaarheid();

    // Const, so the lists themselves cannot be replaced, but their content can be changed through
    // AdmGroepen(), even on a const check. Pointers from AddAG and AddVak point into this list and
    // end with the check.
    const std::unique_ptr<TEOFAdmGroepen> FAdmGroepen;
    const std::unique_ptr<TEOFGraadJaren> FGraadJaren;
};
