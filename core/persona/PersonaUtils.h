#pragma once
// Helpers of the staff screens and notification screens around the staff
// platform: which request class serves a notification type and method, a
// stored request as a one-record data set for printing its form, which
// report data sets belong to a notification type, the department's benefit
// codes in the platform's words, the study-leave period, payroll-document
// types no longer in use, and a staff member's fiscal dependants.

#include "schoolcore_export.h"
#include "persona/PersonaTypes.h"
#include "persona/PersonaVaaTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TClassInfo;
class TDataSet;
class TFieldDefs;
class TPersonaBase;

// A staff member's family as the fiscal-state notification counts it.
struct SCHOOLCORE_EXPORT TPersoneelGezinFiscaal
{
    qint32 AantalKinderen = 0;
    qint32 AantalValideKinderenTenlaste = 0;
    qint32 AantalMinderValideKinderenTenLaste = 0;
    qint32 AantalAndereTenlaste = 0;
    qint32 AantalAndereValiden = 0;
    qint32 AantalAndereMinderValiden = 0;
    qint32 Aantal65 = 0;
    qint32 Aantal65Valide = 0;
    qint32 Aantal65Mindervalide = 0;
    qint32 TotaalValidenTenLaste = 0;
    qint32 TotaalMinderValidenTenlaste = 0;
    qint32 ZorgbehoevendTenLaste = 0;
    qint32 ZorgBehoevendValide = 0;
    qint32 ZorgBehoevendMinderValide = 0;

    void Init() { *this = TPersoneelGezinFiscaal(); }
    qint32 GetAantalkinderenTenLaste() const { return AantalValideKinderenTenlaste + AantalMinderValideKinderenTenLaste; }
    qint32 GetAantalZijverwantenTenLaste() const { return Aantal65Valide + Aantal65Mindervalide; }
};

class SCHOOLCORE_EXPORT TPersonaUtils
{
public:
    TPersonaUtils() = delete;

    // The request class (a TPersonaVraag descendant) for the type and
    // method; raises "GetVraagClass: Unsupported meldingtype" when none.
    static const TClassInfo& GetVraagClass(TPersonaMeldingTypes aMeldingType, THTTPMethod aMeldingMethod);

    // Fills aDataset with one record of the request's reportable fields,
    // read from its stored JSON (compact keys when aUseNamedAttributes).
    // An empty text does nothing.
    static void PersonaVraagToDataset(TPersonaMeldingTypes aMeldingType, THTTPMethod aMeldingMethod, TDataSet* aDataset,
                                      const QString& aPersonaVraagJson, bool aUseNamedAttributes);
    // One field definition per reportable property of the class, nested
    // model objects under "<property>." prefixes, then the class-level
    // definitions that are not there yet.
    static void GetDatasetFieldDefs(const TClassInfo* aPersonaClass, TFieldDefs* aFieldDefs,
                                    const QString& aParentPropName, bool aClearDefs);
    // Copies the object's reportable values into the current record.
    static void GetDataSetData(TPersonaBase* aPersonaObject, TDataSet* aDataSet, const QString& aParentPropName);
    // Closes the data set and gives it the fields of the class.
    static void CreateDataSetFields(const TClassInfo* aPersonaClass, TDataSet* aDataSet,
                                    const QString& aParentPropName);
    // Whether the named report data set belongs to the notification type.
    static bool EnableReportDataset(const QString& DatasetName, TPersonaMeldingTypes aMeldingType);

    // "yyyy-mm-dd", empty for no date.
    static QString GetPersonaDate(const QDate& ADate);
    static QDate PersonaVAAIpsDatum();

    // Whether study leave can be reported on aDatum: from 1 September 00:00
    // to 15 November 00:00 of its year, both included. The rule holds for
    // every user; aUserID is kept for the callers' signature and decides
    // nothing (a bypass must follow a rights check on the server).
    static bool PlagePeriodeOpen(int aUserID, const QDateTime& aDatum);

    // Whether a payroll-document (RL) type is no longer in use on aToday
    // (the current date when not given).
    static bool DeprecatedRl(int aRLType);
    static bool DeprecatedRl(int aRLType, const QDate& aToday);

    // The notification type and id kind of a department benefit code; an
    // empty code sets only the id kind (Onbekend); an unknown code raises
    // EClientError "VaaCodeToPersonaType: ongeldige Vaa code".
    static void VaaCodeToPersonaType(const QString& aCode, TPersonaMeldingTypes& aMeldingType,
                                     TPersonaIDType& aPersonaIDType);
    // The department's Zerozu codes (compared without regard to case).
    static bool ZerozuCodeToTypeMultimedia(const QString& aZerozuCode, TTypeMultimedia& aMultimediaType);
    static TSoortGebruik ZerozuCodeToSoortGebruik(const QString& aZerozuCode);
    static bool ZerozuCodeToTypeGebruikWagen(const QString& aZerozuCode, TTypeGebruikBedrijfswagen& aType);

    // Whether the id kind fits the notification type.
    static bool ValidMeldingPersonaIDCombincatie(TPersonaIDType aPersonaIDtype, TPersonaMeldingTypes aMeldingType);
    // Whether it is a consultation of a person's benefits.
    static bool ValidGetMeldingPersonaIDCombincatie(TPersonaIDType aPersonaIDtype, TPersonaMeldingTypes aMeldingType);

    // Counts the family members of the open data set (fields PG_KIND,
    // PG_TENLASTE, PG_FLAGS, PG_VerwantschapExtra, PG_GEBOORTEDATUM); the
    // data set stays on its record and its controls are enabled again,
    // also when the count fails.
    static TPersoneelGezinFiscaal CalculateFiscaal(TDataSet* aDataset, const QDate& aSysteemDatum);
};
