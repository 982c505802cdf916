#pragma once
// A batch of article deliveries as the collective delivery entry keeps it
// between its pages and the server job: per delivery the articles with
// price and characteristic, and per identification (a customer of the
// detail book) the quantities of each document line before and after.
// The batch travels as one binary stream (version 1):
//   batch:          Int32 version, Int32 count, deliveries
//   delivery:       Int32 count, articles; Int32 count, identifications
//   article:        Int32 J_ID, Int32 AR_ID, Currency Prijs, string Kenmerk
//   identification: Int32 J_ID, Int32 ID_ID, byte Modified, Int32 count,
//                   quantities
//   quantity:       Int32 CDD_ID, Currency OudAantal, Currency NieuwAantal,
//                   string AfwVM, string AfwNM
// with the framework's encodings (little-endian, Currency as its 64-bit
// integer, strings as Int32 length + Windows-1252 bytes). Version 0 has the
// same layout.

#include "comn/Qumoutils.h"
#include "comn/Streamcoll.h"
#include "rtl/Currency.h"
#include "schoolcore_export.h"

#include <QString>
#include <memory>

class QIODevice;

// The classes live in the unit's namespace: other units of the library
// already have a global TIdentificatie.
namespace Bleveringen {

class SCHOOLCORE_EXPORT ELeveringen : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~ELeveringen() override;
};

class SCHOOLCORE_EXPORT TArtikel : public TStreamCollectionItem
{
public:
    ~TArtikel() override;

    int J_ID() const { return FJ_ID; }
    void SetJ_ID(int value) { FJ_ID = value; }
    int AR_ID() const { return FAR_ID; }
    void SetAR_ID(int value) { FAR_ID = value; }
    Currency Prijs() const { return FPrijs; }
    void SetPrijs(Currency value) { FPrijs = value; }
    QString Kenmerk() const { return FKenmerk; }
    void SetKenmerk(const QString& value) { FKenmerk = value; }

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    int FJ_ID = 0;
    int FAR_ID = 0;
    Currency FPrijs;
    QString FKenmerk;
};

class SCHOOLCORE_EXPORT TArtikelAantal : public TStreamCollectionItem
{
public:
    ~TArtikelAantal() override;

    int CDD_ID() const { return FCDD_ID; }
    void SetCDD_ID(int value) { FCDD_ID = value; }
    Currency OudAantal() const { return FOudAantal; }
    void SetOudAantal(Currency value) { FOudAantal = value; }
    Currency NieuwAantal() const { return FNieuwAantal; }
    void SetNieuwAantal(Currency value) { FNieuwAantal = value; }
    QString AfwVM() const { return FAfwVM; }
    void SetAfwVM(const QString& value) { FAfwVM = value; }
    QString AfwNM() const { return FAfwNM; }
    void SetAfwNM(const QString& value) { FAfwNM = value; }

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    int FCDD_ID = 0;
    Currency FOudAantal;
    Currency FNieuwAantal;
    QString FAfwVM;
    QString FAfwNM;
};

// The nested collections stream a count and their items, no version of
// their own; LoadItems appends.
class SCHOOLCORE_EXPORT TArtikelen : public TStreamCollectionOf<TArtikel>
{
public:
    ~TArtikelen() override;
    void LoadItems(QIODevice& stream, int version);
    void SaveItems(QIODevice& stream) const;
};

class SCHOOLCORE_EXPORT TArtikelAantallen : public TStreamCollectionOf<TArtikelAantal>
{
public:
    ~TArtikelAantallen() override;
    void LoadItems(QIODevice& stream, int version);
    void SaveItems(QIODevice& stream) const;
};

class SCHOOLCORE_EXPORT TIdentificatie : public TStreamCollectionItem
{
public:
    TIdentificatie();
    ~TIdentificatie() override;

    int J_ID() const { return FJ_ID; }
    void SetJ_ID(int value) { FJ_ID = value; }
    int ID_ID() const { return FID_ID; }
    void SetID_ID(int value) { FID_ID = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    TArtikelAantallen* ArtikelAantallen() const { return FArtikelAantallen.get(); }

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    int FJ_ID = 0;
    int FID_ID = 0;
    bool FModified = false;
    std::unique_ptr<TArtikelAantallen> FArtikelAantallen;
};

class SCHOOLCORE_EXPORT TIdentificaties : public TStreamCollectionOf<TIdentificatie>
{
public:
    ~TIdentificaties() override;
    void LoadItems(QIODevice& stream, int version);
    void SaveItems(QIODevice& stream) const;
};

class SCHOOLCORE_EXPORT TLevering : public TStreamCollectionItem
{
public:
    TLevering();
    ~TLevering() override;

    TArtikelen* Artikelen() const { return FArtikelen.get(); }
    TIdentificaties* Identificaties() const { return FIdentificaties.get(); }

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    std::unique_ptr<TArtikelen> FArtikelen;
    std::unique_ptr<TIdentificaties> FIdentificaties;
};

class SCHOOLCORE_EXPORT TLeveringen : public TStreamCollectionOf<TLevering>
{
public:
    TLeveringen();
    ~TLeveringen() override;

    // Appends the deliveries of the stream to those the batch holds (the
    // entry page adds a saved batch to what is on screen). A version above
    // 1 raises ELeveringen before anything is read; a short or corrupt
    // stream raises the framework's stream error ("Ongeldige
    // gegevensstroom: ..."), the deliveries read before it staying. Counts
    // and lengths are checked against the bytes left before anything is
    // made from them.
    void LoadFromStream(QIODevice& stream);
    // Version 1, the deliveries in order.
    void SaveToStream(QIODevice& stream) const;
};

} // namespace Bleveringen
