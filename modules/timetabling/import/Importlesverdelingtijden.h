#pragma once
// One run of the weekly timetable import: the school's classes, groups,
// staff, staff groups, subjects and rooms, the teaching-load distribution
// with its substitutions and the distribution's agenda points, loaded from
// the import screen's datasets, and the import lines read from an EDT
// (semicolon-separated) or GP-Untis (XML) export.
//
// Nothing here writes to the database and nothing here uses widgets: the
// run works on the client datasets it is given and on the framework's CSV
// dataset. Every look-up scans from the last item to the first and gives the
// first hit, so among equal items the one loaded last wins, unless the
// look-up says otherwise.

#include "timetablingimport_export.h"
#include "rtl/Datetime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TIDList;
class TQumoClientDataSet;

namespace Importlesverdelingtijden {

enum class TWeektype : quint8 { weekAB = 0, weekA = 1, weekB = 2, weekWillekeur = 3 };

// The bits of APU_FLAGS that the import reads and writes.
constexpr int cApuImport = 0x0001;       // made by the import
constexpr int cApuVervanging = 0x0004;   // substitution hours
constexpr int cApuWees = 0x0200;         // the point it was derived from is gone
constexpr int cApuABWeken = 0x0400;      // A or B weeks only
constexpr int cApuBWeken = 0x0800;       // with 0x0400: B weeks
constexpr int cApuOnregelmatig = 0x1000; // irregular weeks

TIMETABLINGIMPORT_EXPORT TWeektype GetWeekTypeFromFlags(int flags);

// Whole lesson hours of a duration in minutes: the whole part of
// (minutes / 50 + 0.3), so that a remainder of 35 minutes counts as an hour.
TIMETABLINGIMPORT_EXPORT int LesurenVoorMinuten(int minuten);

using TLogFunction = std::function<void(const QString& text)>;

class TIMETABLINGIMPORT_EXPORT TIDItem
{
public:
    TIDItem() = default;
    TIDItem(const TIDItem&) = delete;
    TIDItem& operator=(const TIDItem&) = delete;
    virtual ~TIDItem();

    virtual QString GetOmschrijving() const;
    virtual QString ClassName() const { return QStringLiteral("TIDItem"); }

    qint64 FID = -1;
};

// An ordered list that owns its items.
template <class T>
class TIDCollection
{
public:
    TIDCollection() = default;
    TIDCollection(const TIDCollection&) = delete;
    TIDCollection& operator=(const TIDCollection&) = delete;
    virtual ~TIDCollection() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    T* Append(std::unique_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return FItems.back().get();
    }
    // Frees the item (and so takes it out of the list).
    void Remove(T* item)
    {
        for (auto it = FItems.begin(); it != FItems.end(); ++it)
            if (it->get() == item) {
                FItems.erase(it);
                return;
            }
    }
    void Clear() { FItems.clear(); }
    T* FindID(qint64 id) const
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (Items(i)->FID == id)
                return Items(i);
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TIMETABLINGIMPORT_EXPORT TCodeItem : public TIDItem
{
public:
    QString GetOmschrijving() const override { return FCode; }
    QString ClassName() const override { return QStringLiteral("TCodeItem"); }

    QString FCode;
    int FISID = 0;
    QString FISCode;
    qint64 FAgendaFK = 0;
};

template <class T>
class TCodeCollection : public TIDCollection<T>
{
public:
    T* Add(qint64 id, int isID, const QString& code, const QString& isCode, qint64 agendaFK)
    {
        auto item = std::make_unique<T>();
        item->FID = id;
        item->FISID = isID;
        item->FCode = code;
        item->FISCode = isCode;
        item->FAgendaFK = agendaFK;
        return this->Append(std::move(item));
    }
    T* GetCodeItem(int index) const { return this->Items(index); }
    // First the code as it stands (case counts); then institution code,
    // space and code, case ignored.
    T* FindCode(const QString& code) const
    {
        for (int i = this->Count() - 1; i >= 0; --i)
            if (this->Items(i)->FCode == code)
                return this->Items(i);
        for (int i = this->Count() - 1; i >= 0; --i) {
            T* item = this->Items(i);
            if ((item->FISCode + QLatin1Char(' ') + item->FCode).compare(code, Qt::CaseInsensitive) == 0)
                return item;
        }
        return nullptr;
    }
    T* FindISCode(int isID, const QString& code) const
    {
        for (int i = this->Count() - 1; i >= 0; --i) {
            T* item = this->Items(i);
            if (item->FISID == isID && item->FCode.compare(code, Qt::CaseInsensitive) == 0)
                return item;
        }
        return nullptr;
    }
};

class TIMETABLINGIMPORT_EXPORT TVak : public TCodeItem
{
public:
    QString GetOmschrijving() const override { return FOMschrijving; }
    QString ClassName() const override { return QStringLiteral("TVak"); }
    QString FOMschrijving;
};
using TVakList = TCodeCollection<TVak>;

class TIMETABLINGIMPORT_EXPORT TLokaal : public TCodeItem
{
public:
    QString GetOmschrijving() const override { return FOmschrijving; }
    QString ClassName() const override { return QStringLiteral("TLokaal"); }
    QString FOmschrijving;
};
using TLokaalList = TCodeCollection<TLokaal>;

class TIMETABLINGIMPORT_EXPORT TKlas : public TCodeItem
{
public:
    QString ClassName() const override { return QStringLiteral("TKlas"); }
};
using TKlasList = TCodeCollection<TKlas>;

class TIMETABLINGIMPORT_EXPORT TKlasGroep : public TCodeItem
{
public:
    QString GetOmschrijving() const override;
    QString ClassName() const override { return QStringLiteral("TKlasGroep"); }
    TKlas* FKlas = nullptr;
};

class TIMETABLINGIMPORT_EXPORT TKlasgroepList : public TCodeCollection<TKlasGroep>
{
public:
    // The group of a class (its code as FindCode compares it) by its code,
    // case ignored.
    TKlasGroep* FindKlasgroep(const QString& klas, const QString& code) const;
};

class TIMETABLINGIMPORT_EXPORT TLeseenheid : public TCodeItem
{
public:
    QString GetOmschrijving() const override;
    QString ClassName() const override { return QStringLiteral("TLeseenheid"); }
    QString FPartitie;
    TKlas* FKlas = nullptr;
};

class TIMETABLINGIMPORT_EXPORT TLeseenheidList : public TCodeCollection<TLeseenheid>
{
public:
    // A lesson unit of a class by its code (case ignored) in the partition
    // (case ignored); without a partition in any.
    TLeseenheid* FindLeseenheid(const QString& klas, const QString* partitie, const QString& code) const;
};

class TIMETABLINGIMPORT_EXPORT TLesGroep : public TCodeItem
{
public:
    QString GetOmschrijving() const override { return FOmschrijving; }
    QString ClassName() const override { return QStringLiteral("TLesGroep"); }
    void AddLeerlingen(const QString& key, TCodeItem* item);
    // Whether the components are exactly these keys, in any order (case
    // ignored).
    bool IsKeys(const QStringList& keys) const;

    QStringList Leerlingen;              // one group key per component
    std::vector<TCodeItem*> LeerlingObjecten; // its class, class group or lesson unit, or none
    QString FOmschrijving;
};

class TIMETABLINGIMPORT_EXPORT TLesgroepList : public TCodeCollection<TLesGroep>
{
public:
    TLesGroep* FindGroep(const QStringList& keys) const;
};

class TIMETABLINGIMPORT_EXPORT TPersoneel : public TIDItem
{
public:
    QString GetOmschrijving() const override { return volledigenaam(); }
    QString ClassName() const override { return QStringLiteral("TPersoneel"); }
    // The call name (else the first name), a space and the name.
    QString volledigenaam() const;

    QString FVoornaam;
    QString FNaam;
    QString FRoepnaam;
    QString FCode;
    qint64 FAgendaFK = 0;
};

class TIMETABLINGIMPORT_EXPORT TPersoneelList : public TIDCollection<TPersoneel>
{
public:
    // By call name and name, then by first name and name, case ignored.
    TPersoneel* FindPersoneel(const QString& voornaam, const QString& naam) const;
    // The staff code as it stands.
    TPersoneel* FindCode(const QString& code) const;
};

class TIMETABLINGIMPORT_EXPORT TPersoneelGroep : public TIDItem
{
public:
    TPersoneelGroep() { FList.reserve(8); }
    QString GetOmschrijving() const override { return FOmschrijving; }
    QString ClassName() const override { return QStringLiteral("TPersoneelGroep"); }

    void Add(TPersoneel* ps) { FList.push_back(ps); }
    int Count() const { return static_cast<int>(FList.size()); }
    TPersoneel* GetPers(int index) const { return FList.at(static_cast<size_t>(index)); }
    void SetPers(int index, TPersoneel* value) { FList.at(static_cast<size_t>(index)) = value; }
    void SortPS();
    void MakeOmschrijving();
    bool IsList(const std::vector<TPersoneel*>& list) const;
    bool IsList(const TIDList& ids) const;
    bool IsList(const QStringList& codes) const;

    std::vector<TPersoneel*> FList;
    QString FOmschrijving;
};

class TIMETABLINGIMPORT_EXPORT TPersoneelGroepList : public TIDCollection<TPersoneelGroep>
{
public:
    TPersoneelGroep* Add(qint64 id, const QString& omschrijving);
    TPersoneelGroep* GetGroep(int index) const { return Items(index); }
    // The first group, from first to last, with exactly these members.
    TPersoneelGroep* find(const std::vector<TPersoneel*>& list) const;
    TPersoneelGroep* find(const TIDList& ids) const;
    TPersoneelGroep* find(const QStringList& codes) const;
};

// The pupils of a lesson: 0 class, 1 class group, 2 lesson unit, 3 lesson
// group.
class TIMETABLINGIMPORT_EXPORT TLeerlingGroep
{
public:
    void setklas(TKlas* value);
    void setKlasgroep(TKlasGroep* value);
    void setLeseenheid(TLeseenheid* value);
    void setLesGroep(TLesGroep* value);
    TKlas* klas() const;
    TKlasGroep* Klasgroep() const;
    TLeseenheid* Leseenheid() const;
    TLesGroep* LesGroep() const;
    bool IsIngevuld() const { return FItem != nullptr; }
    QString Omschrijving() const;

    int FGroepType = 0;
    TCodeItem* FItem = nullptr;
};

class TRoosterLijn;

class TIMETABLINGIMPORT_EXPORT TLesuur : public TIDItem
{
public:
    QString ClassName() const override { return QStringLiteral("TLesuur"); }
    QString lokaalCode() const;
    // Irregular weeks when the matched line's mark is "R", else FWeek.
    TWeektype BerekenWeekType() const;

    int FDag = 0;
    bool FQUMO = false;
    TDateTime FEind = 0;
    TDateTime FBegin = 0;
    bool FImport = false;
    int FAantal = 0;
    TWeektype FWeek = TWeektype::weekAB;
    TLokaal* FLokaal = nullptr;
    TRoosterLijn* FRoosterlijn = nullptr;
};

class TIMETABLINGIMPORT_EXPORT TLesuren : public TIDCollection<TLesuur>
{
public:
    TLesuur* Add(qint64 id, int dag, TDateTime begin, TDateTime einde, TWeektype week, TLokaal* lk);
    int Gebruikt() const;
};

class TIMETABLINGIMPORT_EXPORT TUur
{
public:
    int vrijeuren() const { return FAantal - FLesuren.Gebruikt(); }

    qint64 FLTDID = 0;
    int FISID = 0;
    qint64 FVak = 0;
    int FAantal = 0;
    bool FVervanging = false;
    TLesuren FLesuren;
};

class TIMETABLINGIMPORT_EXPORT TUren
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TUur* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TUur* Add(qint64 ltdID, int isID, int aantal, qint64 vakID);
    TUur* findUur(qint64 ltdID) const;

private:
    std::vector<std::unique_ptr<TUur>> FItems;
};

class TIMETABLINGIMPORT_EXPORT TDetail
{
public:
    TPersoneel* FPS = nullptr;
    bool FCoop = false;
    QString FVak;
    TLeerlingGroep FLLgroep;
    TUren FUren;
};

class TIMETABLINGIMPORT_EXPORT TLesverdeling
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TDetail* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TDetail* Add(TPersoneel* ps, bool coop, const QString& vak, const TLeerlingGroep& groep);
    // Subject code ignoring case, staff member and co-teaching exactly, the
    // pupils by kind and record id.
    TDetail* FindDetail(TPersoneel* ps, bool coop, const QString& vak, const TLeerlingGroep& groep) const;
    // Over the details of a staff member from last to first, the first
    // TUur of the line.
    TUur* FindUurFromLTD(qint64 ltdID, qint64 psID) const;

private:
    std::vector<std::unique_ptr<TDetail>> FItems;
};

class TIMETABLINGIMPORT_EXPORT TLesData : public TIDItem
{
public:
    QString ClassName() const override { return QStringLiteral("TLesData"); }
    // Sets the group and its type from the group's class.
    void SetGroep(TCodeItem* groep);

    TLokaal* Flokaal = nullptr;
    int FGroeptype = 0;
    TVak* FVak = nullptr;
    TCodeItem* FGroep = nullptr;
    TPersoneel* Personeel = nullptr;
    TPersoneelGroep* PersoneelGroep = nullptr;
    TLesuren FLesuren;
};

class TIMETABLINGIMPORT_EXPORT TLesDataList : public TIDCollection<TLesData>
{
public:
    TLesData* Add(qint64 id, TPersoneelGroep* pg, TPersoneel* ps, TVak* vak, TCodeItem* groep, TLokaal* lokaal);
    TLesData* FindLesdata(TPersoneelGroep* pg, TPersoneel* ps, TVak* vak, TCodeItem* groep, TLokaal* lokaal) const;
};

class TIMETABLINGIMPORT_EXPORT TRoosterLijn
{
public:
    QString FNr;
    TPersoneel* FPers = nullptr;
    TPersoneelGroep* FPG = nullptr;
    bool FCoop = false;
    QString FVak;
    QStringList FLL;
    TLeerlingGroep FLLGroep;
    TWeektype FWeek = TWeektype::weekAB;
    int FDag = 0;
    TDateTime FBegin = 0;
    TDateTime FEinde = 0;
    int FDuur = 0;
    QString FLokaal;
    QString FKenmerk;
    TDetail* FDetail = nullptr;
    TLesuur* FLesuur = nullptr;
};

class TIMETABLINGIMPORT_EXPORT TRooster
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TRoosterLijn* GetLijn(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TRoosterLijn* Add(TPersoneelGroep* pg, TPersoneel* ps, bool coop, const QString& vak, const QStringList& ll,
                      TWeektype week, int dag, TDateTime begin, TDateTime einde);
    // Frees the line.
    void Remove(TRoosterLijn* lijn);

private:
    std::vector<std::unique_ptr<TRoosterLijn>> FItems;
};

// A GP-Untis teacher's coupled lessons that wait for their main lesson.
class TIMETABLINGIMPORT_EXPORT TLesItem
{
public:
    QString PScode;
    TPersoneel* PS = nullptr;
    QString vak;
    TWeektype week = TWeektype::weekAB;
    QStringList LL;
};

class TIMETABLINGIMPORT_EXPORT TLesItemCollection
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TLesItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TLesItem* Add();
    TLesItem* FindPersoneel(const QString& psCode) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TLesItem>> FItems;
};

class TIMETABLINGIMPORT_EXPORT TTijdenImport
{
public:
    TTijdenImport();
    TTijdenImport(const TTijdenImport&) = delete;
    TTijdenImport& operator=(const TTijdenImport&) = delete;
    ~TTijdenImport();

    void SetEDT(bool value) { FEDT = value; }
    void SetCDSPGR(TQumoClientDataSet* value) { FCDSPGR = value; }
    void SetCDSPGD(TQumoClientDataSet* value) { FCDSPGD = value; }
    void SetLogger(TLogFunction logger) { FLogger = std::move(logger); }

    // The loaders, called in this order.
    void ReadPersoneel(TDataSet& cds, TDataSet& CDSAID);
    void ReadVakken(TDataSet& cds);
    void ReadLokalen(TDataSet& cds);
    void ReadKlassen(TDataSet& cds);
    void ReadKlasgroepen(TDataSet& cds);
    void ReadLeseenheden(TDataSet& cds);
    void ReadLesgroepen(TDataSet& cds, bool GeenPartities);
    void ReadAgendaLesdata(TDataSet& cds);
    void ReadLesverdeling(TDataSet& CDSvervanging);
    void ReadAgendaPunten(TDataSet& cds);

    // The readers of the export files.
    void ReadExportEDT(const QString& bestand);
    void ReadExportGPUntis(const QString& bestand, const QDate& vanafDatum);

    // Resolves the pupils of a line from its keys; false when they stay
    // unresolved.
    bool ConvertLeerlingGroep(TRoosterLijn& lijn);
    TPersoneelGroep* FindPersoneelGroep(int aPGID);
    TPersoneelGroep* FindPersoneelGroep(const TIDList& PSList);

    // Matching (Importlesverdelingkoppelen.cpp): pairs every import line
    // with a lesson hour that already is an agenda point, gives the lines
    // left over a new hour, and logs what saving will change. Nothing is
    // written to the database; each runs once per run.
    void LinkBestaande();
    void LinkNieuwe();
    void OverzichtWrite(TDataSet& CDSAgendaPunten);
    // The log's description of a distribution hour and of an hour of
    // agenda lesson data.
    static QString Omschrijving(const TDetail& detail, const TLesuur& uur);
    static QString Omschrijving(const TLesData& data, const TLesuur& uur);

    // Saving (Importlesverdelingschrijven.cpp): stores the matched run as
    // weekly recurring agenda points from vanafDatum to TotDatum (31 August
    // ending the school year), ends the points of lessons that are gone on
    // the day before vanafDatum, and moves or orphans the points derived
    // from them. Points and lesson data are stored on every post; the items
    // and derived points of one point are applied together. Failures of one
    // point are logged and the walk goes on.
    void WriteTijden(TQumoClientDataSet& CDSagendaPunten, TQumoClientDataSet& CDSItems,
                     TQumoClientDataSet& CDSPuntenAanPunt, TQumoClientDataSet& CDSLesdata, const QDate& vanafDatum,
                     const QDate& TotDatum);
    // The first date on or after vanafdatum on the ISO weekday lesdag
    // (Monday 1 to Sunday 7).
    static QDate GeefStartDatumAgendaPunt(const QDate& vanafdatum, int lesdag);

    void Log(const QString& text);
    void LogLijn(const QString& nr, const QString& text);

    void DebugLesverdeling() {}
    void DebugRooster() {}

    bool FEDT = false;
    TDateTime uurlengte;
    TLokaalList lokaal;
    TVakList vak;
    TPersoneelList pers;
    TKlasList klas;
    TKlasgroepList klasgroep;
    TLeseenheidList leseenheid;
    TLesgroepList lesgroep;
    TLesDataList Lesdata;
    TPersoneelGroepList PersGroepen;
    std::unique_ptr<TIDList> PSingelezenPersgroepen;
    TRooster rooster;
    TLesverdeling lesverdeling;
    std::vector<TLesData*> MultiPersoneel;
    // Sorted, case ignored, without duplicates.
    QStringList LokaalNietGekend;
    // Point ids whose distribution line is gone, each with its TLesData.
    std::unique_ptr<TIDList> FouteAgendapuntenIDs;
    TLogFunction FLogger;
    qint64 FWekenA = 0;
    qint64 FWekenB = 0;
    int FLTID = -1;
    qint64 FLTAgendaFK = 0;
    TQumoClientDataSet* FCDSPGR = nullptr;
    TQumoClientDataSet* FCDSPGD = nullptr;
    TDataSet* cds = nullptr;

private:
    bool ResolveGroep(int groepType, qint64 groepFK, TLeerlingGroep& groep);
    TUur* ResolveUur(qint64 psID, bool coop, const QString& vakCode, const TLeerlingGroep& groep, qint64 ltdID,
                     int isID, qint64 vakID);
    void AddLokaalNietGekend(const QString& code);
    void ReadEDTRecord(TDataSet& data);
    QString CsvRecord() const;
};

} // namespace Importlesverdelingtijden
