#pragma once
// The attendance of a class in memory: the lesson moments shown as columns,
// the participants shown as rows with one attendance per lesson moment, the
// institution's absence codes with their look-up by character and their
// count summary, and a participant's career periods.
//
// The names live in their own namespace: schoolcore keeps older, flag-based
// classes of the same names (the absence codes of core/pupils/Vwolesmoment.h,
// the staff member of core/staff, the period enum of core/types and the
// taxonomy module of core/exchange). These classes work on the participation
// status of a code instead and share nothing with those.

#include "db/Fieldmap.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <memory>
#include <vector>

class TDataSet;

namespace Vwoingaveparticipaties {

// The participation statuses that carry meaning (list "VWPA").
inline constexpr auto cStatusAanwezig = "AANWEZIG";
inline constexpr auto cStatusAfwezig = "AFWEZIG";
inline constexpr auto cStatusVerantwAfwezig = "VERANTW_AFWEZIG";

// One absence code of an institution.
class TVWOAfwezigheidsCode
{
public:
    bool FGewettigd = false;   // status "VERANTW_AFWEZIG"
    bool FOngewettigd = false; // status "AFWEZIG"
    QChar FCode = QLatin1Char(' ');
    int FKleur = 0;
    QString FCodeDepartement;
    QString FOmschrijving;
    QString FCodeKBI;
    int FID = -1;
    QString FStatus;
    int FAantal = 0;
};

// The columns of "DSPSelectVWOAfwezigcodes" with the status look-up.
class TVWOAfwezigheidsCodeFieldMap : public TFieldMap
{
public:
    explicit TVWOAfwezigheidsCodeFieldMap(TDataSet* dataSet);
    void InitFields() override;

    TField* FIDField = nullptr;
    TField* FCodeField = nullptr;
    TField* FOmschrijvingField = nullptr;
    TField* FKleurField = nullptr;
    TField* FFlagsField = nullptr;
    TField* FStatusField = nullptr;
};

class TVWOAfwezigheidsCodeList
{
public:
    TVWOAfwezigheidsCodeList();
    ~TVWOAfwezigheidsCodeList();
    TVWOAfwezigheidsCodeList(const TVWOAfwezigheidsCodeList&) = delete;
    TVWOAfwezigheidsCodeList& operator=(const TVWOAfwezigheidsCodeList&) = delete;

    int Count() const { return int(FItems.size()); }
    // A new empty code at the end; look-ups made before see it after the
    // next load.
    TVWOAfwezigheidsCode* AddCode();
    TVWOAfwezigheidsCode* GetC(int index) const { return FItems.at(std::size_t(index)).get(); }
    void SetC(int index, const TVWOAfwezigheidsCode& value);

    // Replaces the list by the dataset's rows, from the first.
    void LoadFromDataset(TDataSet* dataSet);

    // Case-insensitive; a later code with the same capital replaces an
    // earlier one. nullptr when unknown.
    TVWOAfwezigheidsCode* FindCode(QChar code);
    bool ValidCode(QChar code) { return FindCode(code) != nullptr; }
    // The code's colour; the window colour when unknown.
    qint64 CodeColor(QChar code);
    QString CodeStatus(QChar code);
    QString DepartementCode(QChar code);
    // The first character of the KBI code; "X" when unknown or empty.
    QChar KBICode(QChar code);

    void ResetAantallen();
    // The count summary for the given number of participants, after
    // ResetAantallen and the counting of each attendance's code; empty when
    // nothing was counted.
    QString GetAantallenPerCodeString(int aantalCursisten) const;

private:
    using TCodeArray = std::array<TVWOAfwezigheidsCode*, 65536>;
    std::vector<std::unique_ptr<TVWOAfwezigheidsCode>> FItems;
    std::unique_ptr<TCodeArray> FCodes;
};

// One lesson moment, a column of the grid.
class TLesItem
{
public:
    QChar fvervalt;
    int fnummer = 0;
    QTime ftotuur;
    QDate fdatum;
    QTime fvanuur;
    int FVWLID = -1;
    float flesuren = 0;
    QString FLN;
    QString FLC;
    QString FGridHeader;
    QString FAfkorting;
    QString FModuleCode;
    QString FModuleomschrijving;
    int FIMVID = -1;
    bool fIsRegistratiemoment = false;
    QString FHeaderHint;
    int FVMVID = -1;
    int FVWKID = -1;
    bool fIsAfstandLesMoment = false;

    // "<abbreviation> dd/mm/yyyy hh:nn [teacher code]".
    QString DisplayName() const;
    QString GetModuleOmschrijving() const;
};

class TLessen
{
public:
    TLesItem* Add();
    TLesItem* GetLes(int index) const { return FItems.at(std::size_t(index)).get(); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TLesItem>> FItems;
};

class TCursistItem;

// One attendance of a participant on one lesson moment.
class TParticipatie
{
public:
    QChar FCode; // 0: none
    bool FVerwijder = false;
    int FID = -1;
    int FCodeID = -1;
    int FLesID = -1;
    bool fCanEdit = false;
    bool fChanged = false;
    int FLeerlingID = -1;
    TLesItem* FLes = nullptr;
    TCursistItem* FCursist = nullptr;
    bool FHeeftLoopbaanOpDatumInVMV = false;

    bool HeeftCode() const { return !FCode.isNull(); }
};

class TParticipaties
{
public:
    explicit TParticipaties(TCursistItem* cursist) : FCursist(cursist) {}

    TParticipatie* Add();
    TParticipatie* GetParticipatie(int index) const { return FItems.at(std::size_t(index)).get(); }
    int Count() const { return int(FItems.size()); }
    // The last attendance with that lesson id; nullptr when none.
    TParticipatie* FindlesParticipatie(int lesID) const;
    // The attendance that belongs to the lesson moment; in open-class mode a
    // lesson at the same date and start time in the participant's own
    // organised module variant (or else module variant) wins.
    TParticipatie* GetParticipatieVoorLes(const TLesItem* les, bool openKlas) const;

    TCursistItem* FCursist;

private:
    std::vector<std::unique_ptr<TParticipatie>> FItems;
};

// One participant, a row of the grid.
class TCursistItem
{
public:
    TCursistItem();

    std::unique_ptr<TParticipaties> fParticipaties;
    QString FCaption;
    int FVLID = -1;
    QDate FLoopbaanVan;
    QDate FLoopbaanTot;
    QString FNaam;
    QString FVoornaam;
    QString FRoepnaam;
    QDate FGeboorteDatum;
    int FLLID = -1;
    bool fChanged = false;
    int frowcount = 0;
    QString FKlascode;
    int FIMVID = -1;
    int FVMVID = -1;
    bool FEducatiefVerlof = false;
    int FAantalIMVs = 0;

    QString DisplayName() const { return FCaption; }
    void SetDisplayName(const QString& value) { FCaption = value; }
};

class TCursisten
{
public:
    TCursistItem* Add();
    // A participant made from the current row of a career list (LL_ID,
    // VL_ID, the names, birth date, class code, module variant, tariff and
    // enrolment flags), with the career's dates.
    TCursistItem* AddUitLoopbaan(TDataSet& rij, const QDate& van, const QDate& tot);
    // A participant with the id, names, birth date, row and caption of
    // another, and no attendances yet (the entry dialogs' list).
    TCursistItem* AddPersoon(const TCursistItem& van);
    TCursistItem* GetCursist(int index) const { return FItems.at(std::size_t(index)).get(); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }
    // The last participant with that id; nullptr when none.
    TCursistItem* SearchCursist(int llID) const;
    TParticipatie* SearchParticipatie(int llID, int lesID) const;

private:
    std::vector<std::unique_ptr<TCursistItem>> FItems;
};

// A teacher of the filter look-up.
class TPersoneelsLid
{
public:
    TPersoneelsLid(QString naam, QString voornaam, int id, QString code)
        : fNaam(std::move(naam)), fVoornaam(std::move(voornaam)), fID(id), fCode(std::move(code))
    {
    }
    QString fNaam;
    QString fVoornaam;
    int fID;
    QString fCode;
};

// An organised module variant of the filter look-up.
class TModule
{
public:
    TModule(int id, QString code, QString omschrijving, QString afkorting)
        : fID(id), fCode(std::move(code)), fOmschrijving(std::move(omschrijving)), fAfkorting(std::move(afkorting))
    {
    }
    int fID;
    QString fCode;
    QString fOmschrijving;
    QString fAfkorting;
};

// One career line of a participant.
class TLoopbaanPeriode
{
public:
    QDate FVan;
    QDate FTot;
    int FVMVID = -1;
};

class TLoopbaanPeriodes
{
public:
    TLoopbaanPeriode* Add(const QDate& van, const QDate& tot, int vmvID);
    TLoopbaanPeriode* Get(int index) const { return FItems.at(std::size_t(index)).get(); }
    int Count() const { return int(FItems.size()); }
    bool HasLoopbaanOpDatum(const QDate& datum) const;
    bool HasLoopbaanOpDatumInVMV(int vmvID, const QDate& datum) const;

private:
    std::vector<std::unique_ptr<TLoopbaanPeriode>> FItems;
};

} // namespace Vwoingaveparticipaties
