#pragma once
// The tasks of live calls to the department's pupil register (Discimus) and
// the captions the call logs show for them.
//
// The caption lists start empty; each Set... routine fills its list once
// (a later call leaves it as it is). Screens call the routine before they
// index the list by a task's ordinal. The lists belong to the user-interface
// thread.

#include "schoolcore_export.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

enum class TDiscimusLiveCallTaak : quint8
{
    DLCTaakDumpLeerling,
    DLCTaakRaadpleegInschrijvingAdm,
    DLCTaakraadpleegLeerlingenkenmerkenformulier,
    DLCTaakraadpleegAanwezigheidsInformatie,
    DLCTaakraadpleegAanwezigheidsInfoOverzicht,
    DLCTaakZoekleerlingkenmerken,
    DLCDLCTaakRaadpleegINSFromInuit,
    DLCDLCTaakRaadpleegINSADMFromLoopbaan,
    DLCDLCTaakRaadpleegLLKFromLLK,
    DLCDLCTaakRaadpleegSBEigen,
    DLCDLCTaakRaadpleegSBAlle,
    DLCTaakRaadpleegTuchtMelding,
    DLCTaakAnnuleerTuchtMelding,
    DLCTaakRaadpleegInschrijvingenSchoolloopbaan,
    DLCTaakRaadpleegToelatingsVoorwaardenSO,
    DLCTaakRaadpleegLLOndersteuning,
};

// The record kinds of the job rows a live call returns.
enum class TDiscimusLiveCalljobTypeRecords : quint8
{
    DLCJobTYpeRecordDumpSleutelsGRP,
    DLCJobTYpeRecordDumpIns,
    DLCJobTYpeRecordDumpInsAdM,
    DLCJobTYpeRecordRPAWInfo,
    DLCJobTypeRecordRPLLK,
    DLCJobTYpeRecordRPTotAWINfo,
    DLCJobTYpeRecordZoekLLK,
    DLCJobTYpeRecordRPAWInfoOverzicht,
    DLCJobTYpeRecordRPTotAWInfoOverzicht,
    DLCJobTypeRecordStudiebewijs,
    DLCJobTypeRecordClausuleringOndv,
    DLCJobTypeRecordClausuleringUitz,
    DLCJobTypeRecordClausuleringAdmg,
    DLCJobTYpeRecordRPTucht,
    DLCJobTypeRecordRPInschrijvingenSchoolloopbaan,
    DLCJobTypeRecordRPToelatingsVoorwaardenSO,
    DLCJobTypeRecordRPLLOndersteuning,
    DLCJobTypeRecordRPStudiebewijsSleutel,
    DLCJobTypeRecordRPLLOndersteuningSleutel,
    DLCJobTypeRecordRPLLSpecificatieBasisoptie,
    DLCJobTypeRecordRPLLSpecificatiePakket,
    DLCJobTypeRecordRPInschrijvingenInternaat,
    DLCJobTypeRecordClausuleringFinaliteit,
};

enum class TDiscimusLivecallDeleteTaken : quint8
{
    DLCDDumpSleutelsGRP,
    DLCDRaadpleegAanwezigheidsinformatie,
    DLCDAnnuleerAanwezigheid,
    DLCDAnnuleerStudieresultaat,
    DLCDAnnuleerTuchtmelding,
    DLCDAnnuleerOndersteuning,
    DLCDAnnuleerLeerlingKenmerk,
    DLCDAnnuleerInschrijvingAdm,
    DLCDAnnuleerInschrijving,
    DLCDAnnuleerGRP,
};

enum class TDiscimusInternaatLiveCallTaak : quint8
{
    InternaatLCRaadpleegAlles,
    RaadpleegSleutels,
    InternaatLCRaadpleegInschrijvingenInternaat,
    InternaatLCSynchroniseerInschrijvingenInternaat,
};

enum class TDiscimusInternaatLiveCalljobTypeRecords : quint8
{
    DILCJobTypeRecordRPGeregistreerdPersoon,
    DILCJobTypeRecordRPInschrijvingenInternaat,
};

enum class TDiscimusDKOLiveCallTaak : quint8
{
    DKOLCTaakRaadpleegAlles,
    DKOLCTaakRaadpleegInschrijvingen,
    DKOLCTaakAnnuleerInschrijvingen,
    DKOLCTaakAnnuleerGeregistreerdPersoon,
};

namespace Departementconst {

// The caption lists (empty until their Set... routine has run).
SCHOOLCORE_EXPORT QStringList& lcdDiscimusLiveCallOmschrijving();
SCHOOLCORE_EXPORT QStringList& LCDiscimusInternaatOmschrijving();
SCHOOLCORE_EXPORT QStringList& LCDiscimusDKOOmschrijving();
SCHOOLCORE_EXPORT QStringList& LCDiscimusDeleteOmschrijving();

// Fill their list when it is still empty; otherwise do nothing.
SCHOOLCORE_EXPORT void SetlcdDiscimusLiveCallOmschrijvingen();
SCHOOLCORE_EXPORT void SetDiscimusInternaatLivecallOmschrijvingen();
SCHOOLCORE_EXPORT void SetlcdDiscimusDKOLiveCallOmschrijvingen();
SCHOOLCORE_EXPORT void SetLCDiscimusDeleteOmschrijvingen();

// The caption of a register id's status (0 "Nieuw record" to 6
// "Verwijderd"); empty for any other value.
SCHOOLCORE_EXPORT QString GetDiscimusIDStatusdescription(int status);

} // namespace Departementconst
