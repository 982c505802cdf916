#pragma once
// The adult-education participant being enrolled, as the two generations of
// the adult-education module hold it: the participant with address and
// registration-matrix data, the periods at an institution (in and out), per
// period the curricula and the enrolment records with their invoicing data,
// the amounts and the payments.
//
// The two generations share this one implementation; Ospinschrijving.h and
// Vwoinschrijving.h name its instantiations (TOSP... and TVWO..., each with
// its TInUit and TInUits in the unit's namespace). A generation differs only
// in its traits: the kinds of amount, and whether a curriculum keeps a main
// structure. Include one of those two headers, not this one.
//
// Fields carry the names they have always had (FVoorNaam, FInschrijvingen);
// owned objects are created with their holder and freed with it, links
// (FOI, FCur, FInuit) are plain pointers the callers set. An item whose id
// is 0 or less is not stored yet (ClearNew frees those).
//
// Every collection streams through the framework's stream collections
// (Streamcoll.h), each item after its id header, in the order of the
// SaveToStream bodies; values not streamed keep their defaults on load.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"
#include "comn/Streamcoll.h"
#include "pupils/Collectieitem.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

class QIODevice;

// A place of establishment: a reference with its id and code in the
// department's register.
class SCHOOLCORE_EXPORT TVestiging : public TReference
{
    QUMO_CLASS(TVestiging)
public:
    TVestiging();
    ~TVestiging() override;

    int FISID = 0;
    QString FISCode;

    // From another TVestiging also FISID and FISCode; from a plain
    // reference only the reference part.
    void Assign(const TPersistent& source) override;
    std::unique_ptr<TVestiging> Clone() const;
};

// Invoicing data of an enrolment.
class SCHOOLCORE_EXPORT TFactuurData
{
public:
    int FVanaf = 0;
    int FDB_ID = 0;
    int FCD_ID = 0;
    int FTot = 0;
    int FYear = 0;
    int FMonth = 0;
    QString FAccount;
    QString FCreditorStreet;
    QString FNameWRP;
    QString FOverschrijving;
    QString FCreditor;
    QString FCreditorTown;
    int FJobID = 0;
};

namespace Cursistinschrijving {

using Collectieitem::ReplaceItem;

template <class Tr> class TCursistT;
template <class Tr> class TCursistenT;
template <class Tr> class TInUitT;
template <class Tr> class TInUitsT;
template <class Tr> class TCurriculumT;
template <class Tr> class TCurriculaT;
template <class Tr> class TInschrijvingT;
template <class Tr> class TInschrijvingenT;
template <class Tr> class TBetalingT;
template <class Tr> class TBetalingenT;
template <class Tr> class TBedragT;
template <class Tr> class TBedragenT;

template <class Tr>
class SCHOOLCORE_EXPORT TCursistAdresT
{
public:
    TCursistAdresT();
    TCursistAdresT(const TCursistAdresT&) = delete;
    TCursistAdresT& operator=(const TCursistAdresT&) = delete;
    ~TCursistAdresT();

    int FID = 0;
    QString FBus;
    QString FStraat;
    QString FNR;
    const std::unique_ptr<TReference> FGemeente;
    QString FTelefoon;
};

// Registration-matrix data: 13 references and the matrix's own values.
template <class Tr>
class SCHOOLCORE_EXPORT TMatrixDataT : public TPersistent
{
public:
    static constexpr int AantalRefs = 13;

    TMatrixDataT();
    ~TMatrixDataT() override;

    // Raises for an index outside 0 to 12.
    TReference* GetRef(int index) const;
    void SetRef(int index, const TReference* ref);

    std::array<std::unique_ptr<TReference>, AantalRefs> FRefs;
    bool FAO = false;
    bool FIKN = false;
    int FJS = 0;
    int FCPM = 0;
    int FCP = 0;
    QString FMatrixID;
    TDateTime FDNT = 0;
    TDateTime FDAB = 0;
    TDateTime FDC = 0;
};

template <class Tr>
class SCHOOLCORE_EXPORT TCursistT : public TIDCollectionItem
{
public:
    TCursistT();
    ~TCursistT() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    void SetGeboorteGemeente(const TReference* value) { FGeboorteGemeente->AssignRef(value); }
    void SetNationaliteit(const TReference* value) { FNationaliteit->AssignRef(value); }
    void SetOpleidingsNiveau(const TReference* value) { FOpleidingsNiveau->AssignRef(value); }
    void SetSocEcStat(const TReference* value) { FSocEcStat->AssignRef(value); }

    bool GetHaveMatrixData() const { return FMatrixData != nullptr; }
    // True creates the matrix data when absent, false frees it.
    void SetHaveMatrixData(bool value);
    // nullptr without matrix data.
    TMatrixDataT<Tr>* MatrixData() const { return FMatrixData.get(); }

    const std::unique_ptr<TInUitsT<Tr>> FInschrijvingen;
    QChar FGeslacht;
    int FFLags = 0;
    int FCreatorID = 0;
    QString FVoorNaam;
    QString FNaam;
    QString FCreator;
    QString FRijksRegisterNr;
    QString FEmail;
    QString FNummerPlaat;
    QString FGSM;
    QString FMatrixID;
    TDateTime FGeboorteDatum = 0;
    const std::unique_ptr<TCursistAdresT<Tr>> FAdres;
    const std::unique_ptr<TReference> FSocEcStat;
    const std::unique_ptr<TReference> FNationaliteit;
    const std::unique_ptr<TReference> FOpleidingsNiveau;
    const std::unique_ptr<TReference> FGeboorteGemeente;
    QString FFoto;
    const std::unique_ptr<TBedragenT<Tr>> FBedragen;
    const std::unique_ptr<TBetalingenT<Tr>> FBetalingen;
    bool FGeboorteDatumOngekend = false;
    QString FAndereVoorNaam;

private:
    std::unique_ptr<TMatrixDataT<Tr>> FMatrixData;
};

template <class Tr>
class SCHOOLCORE_EXPORT TCursistenT : public TStreamCollectionOf<TCursistT<Tr>, TIDCollection>
{
public:
    TCursistenT();
    ~TCursistenT() override;

    TCursistT<Tr>* GetCursist(int index) const { return this->Items(index); }
    void SetCursist(int index, std::unique_ptr<TCursistT<Tr>> value) { ReplaceItem(*this, index, std::move(value)); }
};

// One period at an institution.
template <class Tr>
class SCHOOLCORE_EXPORT TInUitT : public TIDCollectionItem
{
public:
    TInUitT();
    ~TInUitT() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    // Frees the enrolments and curricula not stored yet.
    void ClearNew();

    void SetInstelling(const TReference* value) { FInstelling->AssignRef(value); }
    void SetSchool(const TReference* value) { FSchool->AssignRef(value); }

    const std::unique_ptr<TCurriculaT<Tr>> FCurricula;
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    TDateTime FAanmelding = 0;
    const std::unique_ptr<TReference> FInstelling;
    const std::unique_ptr<TReference> FSchool;
    QString FStamboekNummer;
    const std::unique_ptr<TInschrijvingenT<Tr>> FIns;
    bool FAllowFactuur = false;
};

template <class Tr>
class SCHOOLCORE_EXPORT TInUitsT : public TStreamCollectionOf<TInUitT<Tr>, TIDCollection>
{
public:
    TInUitsT();
    ~TInUitsT() override;

    TInUitT<Tr>* GetInuit(int index) const { return this->Items(index); }
    void SetInuit(int index, std::unique_ptr<TInUitT<Tr>> value) { ReplaceItem(*this, index, std::move(value)); }

    // From the last period to the first: a period not stored yet (id 0 or
    // less) is freed, any other has its own new items freed.
    void ClearNew();
};

// The main structure of a curriculum, in the generation that keeps one.
template <bool Heeft>
struct THoofdstructuurVeld
{
};

template <>
struct THoofdstructuurVeld<true>
{
    int FHoofdstructuur = 0;
};

// One module or class a participant follows.
template <class Tr>
class SCHOOLCORE_EXPORT TCurriculumT : public TIDCollectionItem, public THoofdstructuurVeld<Tr::HeeftHoofdstructuur>
{
public:
    TCurriculumT();
    ~TCurriculumT() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    void SetAdmGroep(const TReference* value) { FAdmGroep->AssignRef(value); }
    void SetKlasEenheid(const TReference* value) { FKlasEenheid->AssignRef(value); }
    void SetVerlofType(const TReference* value) { FVerlofType->AssignRef(value); }
    void SetEenheid(const TReference* value) { FEenheid->AssignRef(value); }
    void SetVrijstellingIG(const TReference* value) { FVrijstellingIG->AssignRef(value); }
    void SetTraject(const TReference* value) { FTraject->AssignRef(value); }
    void SetKlas(const TReference* value) { FKlas->AssignRef(value); }

    bool FWachtlijst = false;
    bool FWachtlijstVerplicht = false;
    // Who admitted the participant; "G" when a stream holds none.
    QChar FToelatingDoor;
    bool FAanvraagKredietUren = false;
    Currency FScore;
    QString FScoreTekst;
    int FUrenVrijstelling = 0;
    int FFlags = 0;
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    const std::unique_ptr<TReference> FAdmGroep;
    const std::unique_ptr<TReference> FKlasEenheid;
    const std::unique_ptr<TReference> FVerlofType;
    const std::unique_ptr<TReference> FEenheid;
    const std::unique_ptr<TReference> FVrijstellingIG;
    const std::unique_ptr<TReference> FTraject;
    const std::unique_ptr<TReference> FKlas;
    TInschrijvingT<Tr>* FOI = nullptr;
    Currency FZerozuBedrag;
    bool FVrijeCursist = false;
    bool FAanPassingMaxFactuur = false;
    bool FLaterBegonnen = false;
    QString FMotivatieVrijstelling;
    QString FOpmerkingToelatingsProef;
    bool FVC = false;
    bool FEC = false;
};

template <class Tr>
class SCHOOLCORE_EXPORT TCurriculaT : public TStreamCollectionOf<TCurriculumT<Tr>, TIDCollection>
{
public:
    TCurriculaT();
    ~TCurriculaT() override;

    TCurriculumT<Tr>* GetCurriculum(int index) const { return this->Items(index); }
    void SetCurriculum(int index, std::unique_ptr<TCurriculumT<Tr>> value)
    {
        ReplaceItem(*this, index, std::move(value));
    }
};

template <class Tr>
class SCHOOLCORE_EXPORT TInschrijvingT : public TIDCollectionItem
{
public:
    TInschrijvingT();
    ~TInschrijvingT() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    void SetOpl(const TReference* value) { FOPL->AssignRef(value); }
    void SetIW(const TReference* value) { FIW->AssignRef(value); }

    // Created empty on the first call.
    TFactuurData* GetFactuurData();
    bool HasFactuurData() const { return FFactuurData != nullptr; }

    int FInSchrijvingDoor = 0;
    QString FVV3;
    QString FVV2;
    QString FVV1;
    QString FVV5;
    QString FVV4;
    TDateTime FInSchrijvingOp = 0;
    const std::unique_ptr<TReference> FOPL;
    const std::unique_ptr<TReference> FIW;
    bool FBEVisBVV = false;
    bool FAfdrukBEV = false;
    bool FAIB = false;
    TInUitT<Tr>* FInuit = nullptr;
    bool FIsSemester = false;
    bool FMaxFactuur = false;
    Currency FBetaaldAlleJaren;
    Currency FBetaaldJaar;
    bool FLangerDan4Jaar = false;
    bool FCreateFactuur = false;

private:
    std::unique_ptr<TFactuurData> FFactuurData;
};

template <class Tr>
class SCHOOLCORE_EXPORT TInschrijvingenT : public TStreamCollectionOf<TInschrijvingT<Tr>, TIDCollection>
{
public:
    TInschrijvingenT();
    ~TInschrijvingenT() override;

    TInschrijvingT<Tr>* GetIns(int index) const { return this->Items(index); }
    void SetIns(int index, std::unique_ptr<TInschrijvingT<Tr>> value) { ReplaceItem(*this, index, std::move(value)); }
};

template <class Tr>
class SCHOOLCORE_EXPORT TBetalingT : public TIDCollectionItem
{
public:
    TBetalingT();
    ~TBetalingT() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    void SetWijze(const TReference* value) { FWijze->AssignRef(value); }

    Currency FBedrag;
    const std::unique_ptr<TReference> FWijze;
    TInschrijvingT<Tr>* FOI = nullptr;
    int FAantal = 0;
    QString FNummer;
    // Freed with the payment when set.
    std::unique_ptr<TVestiging> FVestiging;
};

template <class Tr>
class SCHOOLCORE_EXPORT TBetalingenT : public TStreamCollectionOf<TBetalingT<Tr>, TIDCollection>
{
public:
    TBetalingenT();
    ~TBetalingenT() override;

    TBetalingT<Tr>* GetBetaling(int index) const { return this->Items(index); }
    void SetBetaling(int index, std::unique_ptr<TBetalingT<Tr>> value) { ReplaceItem(*this, index, std::move(value)); }

    // The sum of FBedrag.
    Currency GetTotaal() const;
};

template <class Tr>
class SCHOOLCORE_EXPORT TBedragT : public TIDCollectionItem
{
public:
    using TTypeBedrag = typename Tr::TTypeBedrag;

    TBedragT();
    ~TBedragT() override;

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

    void SetSource(const TReference* value) { FSource->AssignRef(value); }

    Currency FBedrag;
    int FAantal = 0;
    const std::unique_ptr<TReference> FSource;
    TTypeBedrag FTypeBedrag = TTypeBedrag::tbCursus;
    bool FVerplicht = false;
    bool FGeweigerd = false;
    bool FVrijgesteld = false;
    TCurriculumT<Tr>* FCur = nullptr;
    TInschrijvingT<Tr>* FOI = nullptr;
    Currency FOrigBedrag;
    int FMateriaalID = 0;
};

template <class Tr>
class SCHOOLCORE_EXPORT TBedragenT : public TStreamCollectionOf<TBedragT<Tr>, TIDCollection>
{
public:
    TBedragenT();
    ~TBedragenT() override;

    TBedragT<Tr>* GetBedrag(int index) const { return this->Items(index); }
    void SetBedrag(int index, std::unique_ptr<TBedragT<Tr>> value) { ReplaceItem(*this, index, std::move(value)); }

    // Count times amount over the amounts neither exempted nor refused.
    Currency GetTotaal() const;
    // The index of the last amount with that material id, -1 when none.
    int IndexOfMateriaalID(int AMateriaalID) const;
    // The first amount for that curriculum, nullptr when none.
    TBedragT<Tr>* GetBedragFromCurriculum(const TCurriculumT<Tr>* CU) const;
};

} // namespace Cursistinschrijving

// Declares that a unit instantiates every class of its generation, so that
// users link to the library's copy.
#define CURSISTINSCHRIJVING_EXTERN(Tr)                                   \
    extern template class Cursistinschrijving::TCursistAdresT<Tr>;      \
    extern template class Cursistinschrijving::TMatrixDataT<Tr>;        \
    extern template class Cursistinschrijving::TCursistT<Tr>;           \
    extern template class Cursistinschrijving::TCursistenT<Tr>;         \
    extern template class Cursistinschrijving::TInUitT<Tr>;             \
    extern template class Cursistinschrijving::TInUitsT<Tr>;            \
    extern template class Cursistinschrijving::TCurriculumT<Tr>;        \
    extern template class Cursistinschrijving::TCurriculaT<Tr>;         \
    extern template class Cursistinschrijving::TInschrijvingT<Tr>;      \
    extern template class Cursistinschrijving::TInschrijvingenT<Tr>;    \
    extern template class Cursistinschrijving::TBetalingT<Tr>;          \
    extern template class Cursistinschrijving::TBetalingenT<Tr>;        \
    extern template class Cursistinschrijving::TBedragT<Tr>;            \
    extern template class Cursistinschrijving::TBedragenT<Tr>;
