#pragma once
// The data module every screen that works on one teaching-load simulation makes for itself (its header, look-ups, hour packages, employments and lesson groups), and the sort of a simulation's lines on the user's columns.

#include <QObject>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

class TDataSet;
class TDMQumo;
class TIDList;
class TLesgroep;
class TLesVerdelingDetail;
class TLesverdelingDetails;
class TLVKolomLijst;
class TQumoClientDataSet;
class TSortList;
enum class TMijnGroepType : quint8;

// The data module of one simulation, made by the screen that works on it:
// the simulation's header, the look-ups its editors and filters offer (each
// with a provider-less mirror for look-up fields), the hour packages of its
// institution, the institutions each staff member works in and the lesson
// groups, matched or created.
//
//     auto* dm = new TdmLesVerdeling(this);
//     dm->InitDataModule(&session);
//     dm->SetLTID(id);
//     dm->GetLesVerdelingData();              // Title, Actief, Versleuteld, ...
//     dm->SetCDS(CDSLijnen);                  // the screen's lines
class TdmLesVerdeling : public QObject
{
public:
    explicit TdmLesVerdeling(QObject* owner = nullptr);
    ~TdmLesVerdeling() override;

    // Keeps the session module; every dataset works on its connection.
    void InitDataModule(TDMQumo* DM);
    TDMQumo* DM() const { return FDM; }

    int LTID() const { return FLTID; }
    void SetLTID(int value) { FLTID = value; }
    bool Actief() const { return FActief; }
    // A locked simulation: the screens refuse changes.
    bool Versleuteld() const { return FVersleuteld; }
    int Flags() const { return FFlags; }
    int SchoolJaarID() const { return FSchoolJaarID; }
    int InstellingID() const { return FInstellingID; }
    // The institution the calling screen works for.
    int ISID() const { return FISID; }
    void SetISID(int value) { FISID = value; }
    // "2026 - 2027 : " and the simulation's description.
    const QString& Title() const { return FTitle; }

    // Reads the header of simulation LTID (a client error when there is
    // none) and reopens the lesson groups.
    void GetLesVerdelingData();
    // Opens the look-ups of simulation LTID: institutions, locations,
    // classes, class groups, lesson units, rooms, the hour packages, the
    // staff and their employments in the previous and the current school
    // year of the work date (which rebuild PersoneelList), subjects,
    // administrative groups, study areas, units, the lesson groups and the
    // code tables; the mirrors are refilled after each.
    void OpenLookups(int LTID);
    // The hour package (hours and extra hours) of an institution in the
    // simulation's school year.
    double UrenPerSchool(int ISID);

    // Per staff member id (PS_ID) a TIDList of the institutions he has an
    // employment in; owned here, rebuilt whenever CDSPersListing opens.
    const TIDList& PersoneelList() const { return *FPersoneelList; }
    // Empty when the staff member may teach a group of those institutions
    // (or when he is not listed, so that nothing can be checked); else the
    // reason.
    QString CheckDienstverband(int PSID, const TIDList& instellingen) const;

    // Adds the classes and the institutions a group of that kind covers
    // (a lesson group: those of each of its parts) to the two lists.
    void AddKlasFrom(TMijnGroepType groeptype, int groepID, TIDList& klassen, TIDList& instellingen);
    // Empties the lesson group and gives it the stored parts of the group
    // whose id it carries.
    void ReadLesgroep(TLesgroep& lesgroep);
    // Adds the pupil group of a line (with a group id above 0) as parts.
    void AddGroep(TLesgroep& LG, const TLesVerdelingDetail& d);
    // Finds the stored lesson group with exactly these parts (in any order)
    // or, when there is none, asks its name and stores it with its parts.
    // Refused naming: LesgroepID -1. A name the institution already uses
    // (letter case aside) or a part not in the look-ups is a client error
    // and stores nothing.
    void FindLesgroep(TLesgroep& lesgroep);
    // Only the search of FindLesgroep: true (with the group's id and name)
    // when a stored lesson group has exactly these parts; nothing is asked
    // or stored.
    bool ZoekLesgroep(TLesgroep& lesgroep);
    // Asks the name of a new lesson group; false when the user cancels.
    // Shows TVraagLesgroepOmschrijvingDialog unless replaced.
    std::function<bool(TLesgroep& lesgroep, QString& naam)> OnVraagOmschrijving;

    // The screen's lines dataset (not owned); one without a field of a line
    // is refused with the field-not-found error and not kept.
    void SetCDS(TDataSet* Value);
    TDataSet* CDSLesVerdeling() const { return FCDSLesVerdeling; }

    TQumoClientDataSet* CDSLesVerdelingData() const { return FLesVerdelingData.get(); }
    TQumoClientDataSet* CDSSelectUrenPakket() const { return FUrenPakket.get(); }
    TQumoClientDataSet* CDSPersListing() const { return FPersListing.get(); }
    TQumoClientDataSet* CDSSelectInstelling() const { return FSelectInstelling.get(); }
    TQumoClientDataSet* CDSSelectVestigingsPlaats() const { return FSelectVestigingsPlaats.get(); }
    TQumoClientDataSet* CDSLookupVestigingsPlaats() const { return FLookupVestigingsPlaats.get(); }
    TQumoClientDataSet* CDSSelectKlas() const { return FSelectKlas.get(); }
    TQumoClientDataSet* CDSLookupKlas() const { return FLookupKlas.get(); }
    TQumoClientDataSet* CDSSelectKlasgroep() const { return FSelectKlasgroep.get(); }
    TQumoClientDataSet* CDSlookupKlasgroep() const { return FLookupKlasgroep.get(); }
    TQumoClientDataSet* CDSSelectLesEenheid() const { return FSelectLesEenheid.get(); }
    TQumoClientDataSet* CDSlookupLesEenheid() const { return FLookupLesEenheid.get(); }
    TQumoClientDataSet* CDSSelectLokaal() const { return FSelectLokaal.get(); }
    TQumoClientDataSet* CDSLookupLokaal() const { return FLookupLokaal.get(); }
    TQumoClientDataSet* CDSSelectVak() const { return FSelectVak.get(); }
    TQumoClientDataSet* CDSLookupVak() const { return FLookupVak.get(); }
    TQumoClientDataSet* CDSSelectOffVak() const { return FSelectOffVak.get(); }
    TQumoClientDataSet* CDSlookupOffVak() const { return FLookupOffVak.get(); }
    TQumoClientDataSet* CDSSelectAdmGroep() const { return FSelectAdmGroep.get(); }
    TQumoClientDataSet* CDSLookupAdmGroep() const { return FLookupAdmGroep.get(); }
    // The units of adult education the institution organises, with their
    // official unit and its administrative group.
    TQumoClientDataSet* CDSSelectEenheid() const { return FSelectEenheid.get(); }
    TQumoClientDataSet* CDSLookupEenheid() const { return FLookupEenheid.get(); }
    // The study areas (code table "STGB").
    TQumoClientDataSet* CDSSelectStudiegebied() const { return FSelectStudiegebied.get(); }
    TQumoClientDataSet* CDSLookupStudiegebied() const { return FLookupStudiegebied.get(); }
    TQumoClientDataSet* CDSSelectPersoneel() const { return FSelectPersoneel.get(); }
    TQumoClientDataSet* CDSLookupPersoneel() const { return FLookupPersoneel.get(); }
    // The code tables ("ParmDropDown" of their type).
    TQumoClientDataSet* CDSSelectGraad() const { return FCodeTabellen[0].get(); }
    TQumoClientDataSet* CDSSelectOnderwijsvorm() const { return FCodeTabellen[1].get(); }
    TQumoClientDataSet* CDSSelectRichtGraad() const { return FCodeTabellen[2].get(); }
    TQumoClientDataSet* CDSSelectSoortUur() const { return FCodeTabellen[3].get(); }
    TQumoClientDataSet* CDSSelectLeerjaar() const { return FCodeTabellen[4].get(); }
    TQumoClientDataSet* CDSSelectRubricering() const { return FCodeTabellen[5].get(); }
    TQumoClientDataSet* CDSSelectAdmToestand() const { return FCodeTabellen[6].get(); }
    // The rows of the group-matching dialog of a copy: classes, class
    // groups and lesson units (TypeRecord 0, 1, 2).
    TQumoClientDataSet* CDSCopyKlas() const { return FCopy[0].get(); }
    TQumoClientDataSet* CDSCopyKlasgroep() const { return FCopy[1].get(); }
    TQumoClientDataSet* CDSCopyLeseenheid() const { return FCopy[2].get(); }
    TQumoClientDataSet* CDSLesgroepen() const { return FLesgroepen.get(); }
    TQumoClientDataSet* CDSLesgroepDetails() const { return FLesgroepDetails.get(); }
    TQumoClientDataSet* CDSLesVerdelingGroepen() const { return FLesVerdelingGroepen.get(); }
    TQumoClientDataSet* CDSSelectLesverdelingLesgroepdetails() const { return FLVLesgroepDetails.get(); }

private:
    TDMQumo* FDM = nullptr;
    int FLTID = -1;
    bool FActief = false;
    bool FVersleuteld = false;
    int FFlags = 0;
    int FSchoolJaarID = -1;
    int FInstellingID = -1;
    int FISID = -1;
    QString FTitle;
    TDataSet* FCDSLesVerdeling = nullptr;
    const std::unique_ptr<TQumoClientDataSet> FLesVerdelingData;
    const std::unique_ptr<TQumoClientDataSet> FUrenPakket;
    const std::unique_ptr<TQumoClientDataSet> FPersListing;
    const std::unique_ptr<TQumoClientDataSet> FSelectInstelling;
    const std::unique_ptr<TQumoClientDataSet> FSelectVestigingsPlaats;
    const std::unique_ptr<TQumoClientDataSet> FLookupVestigingsPlaats;
    const std::unique_ptr<TQumoClientDataSet> FSelectKlas;
    const std::unique_ptr<TQumoClientDataSet> FLookupKlas;
    const std::unique_ptr<TQumoClientDataSet> FSelectKlasgroep;
    const std::unique_ptr<TQumoClientDataSet> FLookupKlasgroep;
    const std::unique_ptr<TQumoClientDataSet> FSelectLesEenheid;
    const std::unique_ptr<TQumoClientDataSet> FLookupLesEenheid;
    const std::unique_ptr<TQumoClientDataSet> FSelectLokaal;
    const std::unique_ptr<TQumoClientDataSet> FLookupLokaal;
    const std::unique_ptr<TQumoClientDataSet> FSelectVak;
    const std::unique_ptr<TQumoClientDataSet> FLookupVak;
    const std::unique_ptr<TQumoClientDataSet> FSelectOffVak;
    const std::unique_ptr<TQumoClientDataSet> FLookupOffVak;
    const std::unique_ptr<TQumoClientDataSet> FSelectAdmGroep;
    const std::unique_ptr<TQumoClientDataSet> FLookupAdmGroep;
    const std::unique_ptr<TQumoClientDataSet> FSelectEenheid;
    const std::unique_ptr<TQumoClientDataSet> FLookupEenheid;
    const std::unique_ptr<TQumoClientDataSet> FSelectStudiegebied;
    const std::unique_ptr<TQumoClientDataSet> FLookupStudiegebied;
    const std::unique_ptr<TQumoClientDataSet> FSelectPersoneel;
    const std::unique_ptr<TQumoClientDataSet> FLookupPersoneel;
    std::unique_ptr<TQumoClientDataSet> FCodeTabellen[7];
    std::unique_ptr<TQumoClientDataSet> FCopy[3];
    const std::unique_ptr<TQumoClientDataSet> FLesgroepen;
    const std::unique_ptr<TQumoClientDataSet> FLesgroepDetails;
    const std::unique_ptr<TQumoClientDataSet> FLesVerdelingGroepen;
    const std::unique_ptr<TQumoClientDataSet> FLVLesgroepDetails;
    const std::unique_ptr<TIDList> FPersoneelList;
    std::vector<std::unique_ptr<TIDList>> FInstellingLijsten;

    void VulPersoneelList();
    // All the module's datasets, for the connection.
    std::vector<TQumoClientDataSet*> AlleDataSets() const;
    // Sets LT_ID and opens again; the mirror, when given, is refilled.
    void OpenLookup(TQumoClientDataSet& data, TQumoClientDataSet* mirror);
    void OpenLesgroepen();
    // The part of a new lesson group as stored, from the look-ups; a client
    // error when the class, class group or lesson unit is not there.
    struct TDeelRij
    {
        int Type;
        int ID;
        QString Code, Omschrijving, KlasCode;
    };
    TDeelRij DeelRij(TMijnGroepType type, int id);
};

namespace Dmlesverdelingsimulatie {

// Fills List with the lines of Lijnen in the order of the columns Kolommen
// (a list that does not own its columns). The program-wide column
// "Sortering Coopdracht" is made the last of Kolommen first, so that every
// co-assignment line follows its main line whatever the user sorts on.
void SortDetails(TLesverdelingDetails& Lijnen, TLVKolomLijst& Kolommen, TSortList& List);

} // namespace Dmlesverdelingsimulatie
