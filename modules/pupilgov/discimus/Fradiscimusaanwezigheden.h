#pragma once
// The parameters of the attendance queries: a pupil's attendance records
// (type 3, one query per ticked pupil), the half days present of nursery
// pupils (type 10), both on the pupil selection, and the counts per
// attendance code of one pupil found by a search field (type 4).

#include "discimus/Fradiscimusllselectie.h"

class QLabel;
class QRadioButton;
class TCustomSearchControl;

namespace Fradiscimusaanwezigheden {

// The pupils ticked in the selection's pupil list, in ascending id order.
struct TGekozenLeerling
{
    int LLID = -1;
    int IUID = -1;
    QString Naam;
};
QList<TGekozenLeerling> GekozenLeerlingen(TQumoClientDataSet* leerlingen);
// The caption of the overview button: codes named before 2019, the
// problem absences from 2019 on.
QString OverzichtTekst(int schooljaar);
// The pupil as the extra information shows it: no commas, and
// " [overzicht]" for the overview over all schools.
QString ExtraInfo(const QString& leerling, bool overzicht);

} // namespace Fradiscimusaanwezigheden

class TDiscimusRaadpleegAanwezighedenFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TDiscimusRaadpleegAanwezighedenFrame(QWidget* owner = nullptr);

    int GetWebserviceCalltype() override;
    // "Schooljaar", then "InuitID" + n and "Leerling" + n per ticked pupil.
    void DoGetJobParams(QStringList& list) override;
};

class TRaadpleegAanwezighedenKleutersParamsFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TRaadpleegAanwezighedenKleutersParamsFrame(QWidget* owner = nullptr);

    QString FrameClassName() const override { return QStringLiteral("TRaadpleegAanwezighedenKleutersParamsFrame"); }
    int GetWebserviceCalltype() override;
    // The selection's lines plus "InuitID" + n per ticked pupil.
    void DoGetJobParams(QStringList& list) override;
};

class TDiscimusRaadpleegTotalenAanwezighedenFrame : public TDiscimusJobParamsFrame
{
public:
    explicit TDiscimusRaadpleegTotalenAanwezighedenFrame(QWidget* owner = nullptr);

    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    TCustomSearchControl* SCLeerling() const { return FSCLeerling; }
    QLabel* LVoornaam() const { return FLVoornaam; }
    QLabel* LNaam() const { return FLNaam; }
    QRadioButton* RBEigenSchool() const { return FRBEigen; }
    QRadioButton* RBOverzicht() const { return FRBOverzicht; }
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    int Schooljaar() const { return FSJ; }
    // The field the pupil search searches on.
    QString SearchField() const { return FSearchField; }
    void SetSearchField(const QString& field);
    // The chosen enrolment; -1 for none.
    int InuitID() const;
    // The pupil's first name and name as the labels show them.
    QString LeerlingTekst() const;

    void DoInitDataModule(TDMQumo& dataModule) override;
    bool DoJobdataReady() override;
    void DoGetJobParams(QStringList& list) override;
    void DoSelectInstelling(int ISID, int SCID) override;
    int GetWebserviceCalltype() override;
    QString DoGetExtraJobInfo() override;
    void RestoreSettings(QStringList& ASettingsList) override;
    void SaveSettings(QStringList& ASettingsList) override;

private:
    void KiesSchooljaar();
    void LaadLeerlingen();
    void ToonLeerling();

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    TCustomSearchControl* FSCLeerling = nullptr;
    QLabel* FLVoornaam = nullptr;
    QLabel* FLNaam = nullptr;
    QRadioButton* FRBEigen = nullptr;
    QRadioButton* FRBOverzicht = nullptr;
    QString FSearchField = QStringLiteral("LL_NAAM");
    int FSCID = -1;
    int FSJ = -1;
    bool FBezig = false;
};
