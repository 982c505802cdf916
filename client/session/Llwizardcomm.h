#pragma once
// The registration of a pupil in the registration register, as the
// registration-register screens hand it to the enrolment wizard without
// either linking the other: the screen puts the object in its Qt property
// "IRInfo", the wizard reads it back with GetIRInfoFromWizard.
//
//     screen->setProperty("IRInfo", QVariant::fromValue<QObject*>(info));
//     if (TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(screen)) ...

#include "serverlink_export.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class SERVERLINK_EXPORT TInschrijfRegInfo : public QObject
{
public:
    explicit TInschrijfRegInfo(QObject* parent = nullptr);
    ~TInschrijfRegInfo() override;

    int IRIID() const { return FIRIID; }
    void SetIRIID(int value) { FIRIID = value; }
    int aanmeldingsnnr() const { return Faanmeldingsnnr; }
    void Setaanmeldingsnnr(int value) { Faanmeldingsnnr = value; }
    const QDateTime& Tijdstip() const { return FTijdstip; }
    void SetTijdstip(const QDateTime& value) { FTijdstip = value; }
    const QDateTime& BeginDatum() const { return FBeginDatum; }
    void SetBeginDatum(const QDateTime& value) { FBeginDatum = value; }
    int ISID() const { return FISID; }
    void SetISID(int value) { FISID = value; }
    int LLID() const { return FLLID; }
    // Calls LLIDChanged with this object when it is set.
    void SetLLID(int value);
    int Voorrangsgroep() const { return FVoorrangsgroep; }
    void SetVoorrangsgroep(int value) { FVoorrangsgroep = value; }
    int AGID() const { return FAGID; }
    void SetAGID(int value) { FAGID = value; }
    int VPID() const { return FVPID; }
    void SetVPID(int value) { FVPID = value; }
    int KLID() const { return FKLID; }
    void SetKLID(int value) { FKLID = value; }
    bool AnderstaligeNieuwkomer() const { return FAnderstaligeNieuwkomer; }
    void SetAnderstaligeNieuwkomer(bool value) { FAnderstaligeNieuwkomer = value; }
    bool GewezenAnderstaligeNieuwkomer() const { return FGewezenAnderstaligeNieuwkomer; }
    void SetGewezenAnderstaligeNieuwkomer(bool value) { FGewezenAnderstaligeNieuwkomer = value; }
    bool IndicatorLL() const { return FIndicatorLL; }
    void SetIndicatorLL(bool value) { FIndicatorLL = value; }
    const QDateTime& DatumInschrijvingsverslag() const { return FDatumInschrijvingsverslag; }
    void SetDatumInschrijvingsverslag(const QDateTime& value) { FDatumInschrijvingsverslag = value; }
    QChar SoortVerslag() const { return FSoortVerslag; }
    void SetSoortVerslag(QChar value) { FSoortVerslag = value; }

    std::function<void(QObject* sender)> LLIDChanged;

private:
    int FIRIID = 0;
    int Faanmeldingsnnr = 0;
    QDateTime FTijdstip;
    QDateTime FBeginDatum;
    int FISID = 0;
    int FLLID = 0;
    int FVoorrangsgroep = 0;
    int FAGID = 0;
    int FVPID = 0;
    int FKLID = 0;
    bool FAnderstaligeNieuwkomer = false;
    bool FGewezenAnderstaligeNieuwkomer = false;
    bool FIndicatorLL = false;
    QDateTime FDatumInschrijvingsverslag;
    QChar FSoortVerslag;
};

namespace Llwizardcomm {

inline constexpr const char IRInfoProperty[] = "IRInfo";

// The object in the property "IRInfo" of `object`; nullptr when it has no
// such property (or it holds none). Raises Exception "Invalid class
// typecast" when the property holds an object of another class.
SERVERLINK_EXPORT TInschrijfRegInfo* GetIRInfoFromWizard(const QObject* object);

} // namespace Llwizardcomm
