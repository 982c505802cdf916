#pragma once
// The commit data module of the new-decree enrolment wizard: it writes one
// pupil of a wizard run, as the pages built it in memory (Dkoinschrijving.h),
// through the providers of the school database: the pupil's record, pass
// photo and official address, the sibling link (job 8 through the screen),
// the parents, the enrolments with their options and course lines, the
// register number (job 151 through the screen), the amounts to pay, the
// payments, the rented instruments and the return dates of the rentals they
// replace. Every step writes its progress in Dutch to the log; the first
// step that fails ends the commit. Each row is applied as it is posted and
// comes back with the id the server gave it, because later rows refer to
// it; what earlier steps stored stays stored.
//
// It also reads a pupil's stored enrolments at a school (FillInuit), which
// the wizard uses to find the enrolment of the school year, and registers a
// MiFare card for the pupil (RegisterCard).
//
//     TDKOInschrijfNDDataModule module;
//     module.InitConnection(connection);
//     module.SetUserID(userID);
//     module.FCUS = leerlingen;
//     module.FCU = leerling;
//     QStringList log;
//     const bool gelukt = module.DoSubScribe(log);
//
// The old-decree wizard commits with TDKOInschrijfDataModule (Dmdkoinschrijf.h).

#include "Dkoiwrollen.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TCustomQumoConnection;
class TDKOInschrijving;
class TDKOInschrijvingen;
class TDKOLeerling;
class TDKOLeerlingen;
class TDKOLoopbaan;
class TDKOOptie;
class TQumoClientDataSet;
class TQumoParamClientDataset;

namespace Dkoinschrijving {
enum class TTypeBedrag : quint8;
}

namespace Dmdkoinschrijfnd {
// The DKT_TYPE an amount of the kind is stored with; none for the rent,
// which is stored with the rental.
std::optional<int> DKTType(Dkoinschrijving::TTypeBedrag type);
} // namespace Dmdkoinschrijfnd

class TDKOInschrijfNDDataModule
{
public:
    TDKOInschrijfNDDataModule();
    TDKOInschrijfNDDataModule(const TDKOInschrijfNDDataModule&) = delete;
    TDKOInschrijfNDDataModule& operator=(const TDKOInschrijfNDDataModule&) = delete;
    virtual ~TDKOInschrijfNDDataModule();

    bool NieuwDecreet() const { return FNieuwDecreet; }

    // Every dataset of the module works on the connection.
    void InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection);
    // The user who receives the payments. The change stamps of the rows are
    // the server's.
    void SetUserID(int id) { FUserID = id; }
    int UserID() const { return FUserID; }

    // Commits FCU; true when every step succeeded.
    bool DoSubScribe(QStringList& log);
    // Adds one enrolment per stored enrolment of the pupil at the school:
    // its ids (IU_ID, DIU_ID), dates, register number and flags, the school
    // and the institution given.
    void FillInuit(TDKOInschrijvingen& lijst, int leerlingID, int schoolID, int instellingID);
    // Stores a card registration of the card for FCU; its CE_ID.
    int RegisterCard(const QString& cardID, int cardType);

    // --- state
    TDKOLeerlingen* FCUS = nullptr;
    TDKOLeerling* FCU = nullptr;
    // Update the stored pupil's record (the pupil page's changed flag).
    bool FUEx = false;
    // The pupil was created by the last commit.
    bool FNewLeerling = false;
    TDKOGenStamboekEvent FonGenStam;
    TDKOBroerZusEvent FOnBroerZus;

    // --- datasets
    TQumoClientDataSet* CDSLeerlingFiche() const { return FLeerlingFiche.get(); }
    TQumoClientDataSet* CDSAdres() const { return FAdres.get(); }
    TQumoClientDataSet* CDSGezin() const { return FGezin.get(); }
    TQumoClientDataSet* CDSInuit() const { return FInuit.get(); }
    TQumoClientDataSet* CDSInuitDeel() const { return FInuitDeel.get(); }
    TQumoClientDataSet* CDSVerificatie() const { return FVerificatie.get(); }
    TQumoClientDataSet* CDSLoopbaan() const { return FLoopbaan.get(); }
    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen.get(); }
    TQumoClientDataSet* CDSBetaald() const { return FBetaald.get(); }
    TQumoClientDataSet* CDSHuurInstrument() const { return FHuurInstrument.get(); }
    TQumoClientDataSet* CDSCardDefLL() const { return FCardDefLL.get(); }

protected:
    explicit TDKOInschrijfNDDataModule(bool nieuwDecreet);

private:
    bool DoLeerling(QStringList& log);
    void FillLeerling(QStringList& log);
    void SchrijfAdres();
    void BewaarPasfoto(QStringList& log);
    bool DoBroerZussen(QStringList& log);
    void UpdateGezin(QStringList& log);
    bool DoCursus(QStringList& log);
    bool DoInuit(TDKOInschrijving& inschrijving, QStringList& log);
    void KenStamboeknummerToe(TDKOInschrijving& inschrijving, QStringList& log);
    bool DoUpdateInuit(TDKOInschrijving& inschrijving, bool datums, QStringList& log);
    bool DoLoopbanen(TDKOInschrijving& inschrijving, QStringList& log);
    bool DoOptie(const TDKOInschrijving& ins, TDKOOptie& optie, QStringList& log);
    bool DoOptieLoopbanen(const TDKOInschrijving& ins, TDKOOptie& optie, QStringList& log);
    bool DoLoopbaan(TDKOLoopbaan& loopbaan, QStringList& log);
    bool DoTeBetalen(QStringList& log);
    bool DoBetalingen(QStringList& log);
    bool DoHuurinstrumenten(QStringList& log);
    bool ZetDatumIngeleverd(QStringList& log);
    void OpenHuur(int schoolID);
    // The default row of a code list; empty when it has none.
    QVariant Standaard(TQumoParamClientDataset& lijst);

    bool FNieuwDecreet = true;
    int FUserID = -1;
    std::unique_ptr<TQumoClientDataSet> FLeerlingFiche;
    std::unique_ptr<TQumoClientDataSet> FAdres;
    std::unique_ptr<TQumoClientDataSet> FAdresType;
    std::unique_ptr<TQumoClientDataSet> FGezin;
    std::unique_ptr<TQumoClientDataSet> FInuit;
    std::unique_ptr<TQumoClientDataSet> FInuitDeel;
    std::unique_ptr<TQumoClientDataSet> FVerificatie;
    std::unique_ptr<TQumoClientDataSet> FLoopbaan;
    std::unique_ptr<TQumoClientDataSet> FTeBetalen;
    std::unique_ptr<TQumoClientDataSet> FBetaald;
    std::unique_ptr<TQumoClientDataSet> FHuurInstrument;
    std::unique_ptr<TQumoClientDataSet> FCardDefLL;
    std::unique_ptr<TQumoParamClientDataset> FAttest;
    std::unique_ptr<TQumoParamClientDataset> FReden;
    std::unique_ptr<TQumoParamClientDataset> FVrijstelling;
    std::unique_ptr<TQumoParamClientDataset> FFinancierBaarheid;
    std::unique_ptr<TQumoParamClientDataset> FToelatingVW;
    std::unique_ptr<TQumoParamClientDataset> FRedenWijziging;
    std::unique_ptr<TQumoParamClientDataset> FPlaats;
};
