#pragma once
// The data module every screen that works on one teaching-load simulation makes for itself (its header and hour packages so far), and the sort of a simulation's lines on the user's columns.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class TDataSet;
class TDMQumo;
class TIDList;
class TLesverdelingDetails;
class TLVKolomLijst;
class TQumoClientDataSet;
class TSortList;

// The data module of one simulation, made by the screen that works on it:
// the simulation's header, the hour packages of its institution and the
// institutions each staff member works in.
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

    // Reads the header of simulation LTID; a client error when there is none.
    void GetLesVerdelingData();
    // Opens the look-ups of simulation LTID that are built so far: the hour
    // packages and the employments of the staff in the previous and the
    // current school year of the work date (which rebuild PersoneelList).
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

    // The screen's lines dataset (not owned); one without a field of a line
    // is refused with the field-not-found error and not kept.
    void SetCDS(TDataSet* Value);
    TDataSet* CDSLesVerdeling() const { return FCDSLesVerdeling; }

    TQumoClientDataSet* CDSLesVerdelingData() const { return FLesVerdelingData.get(); }
    TQumoClientDataSet* CDSSelectUrenPakket() const { return FUrenPakket.get(); }
    TQumoClientDataSet* CDSPersListing() const { return FPersListing.get(); }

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
    const std::unique_ptr<TIDList> FPersoneelList;
    std::vector<std::unique_ptr<TIDList>> FInstellingLijsten;

    void VulPersoneelList();
};

namespace Dmlesverdelingsimulatie {

// Fills List with the lines of Lijnen in the order of the columns Kolommen
// (a list that does not own its columns). The program-wide column
// "Sortering Coopdracht" is made the last of Kolommen first, so that every
// co-assignment line follows its main line whatever the user sorts on.
void SortDetails(TLesverdelingDetails& Lijnen, TLVKolomLijst& Kolommen, TSortList& List);

} // namespace Dmlesverdelingsimulatie
