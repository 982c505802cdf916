/*
 * Declares one frame for each kind of query, all of them answering through the same overrides for
 * readiness, parameter lines and call type. Frames that need pupils by class inherit the selection
 * and change little; the others hold their own datasets and widgets. The accessors expose widgets
 * and datasets that the frame goes on using itself, so changes made through them also affect the
 * request.
 */
#pragma once
// The parameters of the support, certificate, CLB, refusal and
// school-career queries: a school year, the pupil selection with the kind's
// call type, the institution's refusals to ask about, or the pupils whose
// school careers are asked (job 503).

#include "discimus/Fradiscimusjobparams.h"
#include "discimus/Fradiscimusllselectie.h"

class QCheckBox;
class QRadioButton;

namespace Fradiscimusantwoorden {

// A three-digit counter ("000", "001", ...).
QString Teller(int n);

} // namespace Fradiscimusantwoorden

class TLLOndersteuningParamsFrame : public TPupilgovDiscimusJobParamsFrame
{
public:
    explicit TLLOndersteuningParamsFrame(QWidget* owner = nullptr);

    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }

    // Fills the year box, so it has to run before DoJobdataReady can be true.
    void DoInitDataModule(TDMQumo& dataModule) override;
    bool DoJobdataReady() override;
    void DoGetJobParams(QStringList& list) override;
    int GetWebserviceCalltype() override;
    QString DoGetExtraJobInfo() override;

private:
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
};

// The pupil selection with "EnkelEigenSchool" for the certificates.
class TRaadpleegEigenStudiebewijzenParamsFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TRaadpleegEigenStudiebewijzenParamsFrame(QWidget* owner = nullptr);
    int GetWebserviceCalltype() override;
    void DoGetJobParams(QStringList& list) override;
};

// Differs from the own-school frame in the value of its last parameter line only.
class TRaadpleegVorigeStudiebewijzenParamsFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TRaadpleegVorigeStudiebewijzenParamsFrame(QWidget* owner = nullptr);
    int GetWebserviceCalltype() override;
    void DoGetJobParams(QStringList& list) override;
};

// Adds no parameters of its own; the lines are those of the inherited selection.
class TRaadpleegCLBParamsFrame : public TDiscimusLLSelectieParamsFrame
{
public:
    explicit TRaadpleegCLBParamsFrame(QWidget* owner = nullptr);
    int GetWebserviceCalltype() override;
};

// Ticks live in a local dataset and are lost whenever the year or institution changes.
class TRaadpleegWeigeringenParamsFrame : public TPupilgovDiscimusJobParamsFrame
{
public:
    explicit TRaadpleegWeigeringenParamsFrame(QWidget* owner = nullptr);

    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    TQumoDBgrid* GRWeigeringen() const { return FGRWeigeringen; }
    QCheckBox* CBAllesSelecteren() const { return FCBAlles; }
    TQumoClientDataSet* CDSWeigeringen() const { return FCDSWeigeringen; }

    void DoInitDataModule(TDMQumo& dataModule) override;
    bool DoJobdataReady() override;
    void DoGetJobParams(QStringList& list) override;
    void DoSelectInstelling(int ISID, int SCID) override;
    int GetWebserviceCalltype() override;
    QString DoGetExtraJobInfo() override;

private:
    // Needs FISID and the year box to be up to date; it derives FSJID itself.
    void OpenWeigeringen();

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    // Source rows from the server, copied into FCDSWeigeringen on each reload.
    TQumoClientDataSet* FCDSBron = nullptr;
    TQumoClientDataSet* FCDSWeigeringen = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    TQumoDBgrid* FGRWeigeringen = nullptr;
    QCheckBox* FCBAlles = nullptr;
    int FISID = -1;
    // SJ_ID of the chosen year, not the year number; -1 when none is chosen.
    int FSJID = -1;
    // True while the year box is being filled, to hold back reloads.
    bool FBezig = false;
};

// Unlike the refusals, the ticks here are stored with the server under a selection job, whose id
// and type are passed on through DoGetSelectionJobInfo.
class TRaadpleegSchoolloopbanenParamsFrame : public TPupilgovDiscimusJobParamsFrame
{
public:
    explicit TRaadpleegSchoolloopbanenParamsFrame(QWidget* owner = nullptr);

    TQumoDBgrid* GRLeerlingen() const { return FGRLeerlingen; }
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    QRadioButton* RBHuidig() const { return FRBHuidig; }
    QRadioButton* RBNieuw() const { return FRBNieuw; }
    QRadioButton* RBUitgeschreven() const { return FRBUitgeschreven; }
    QPushButton* BAllesSelecteren() const { return FBAlles; }
    QPushButton* BNietsSelecteren() const { return FBNiets; }
    int SelectieJobID() const { return FJobID; }
    // 0 current, 1 new, 2 written-out pupils.
    int Keuze() const;
    // Sets the tick of every shown row and saves them at once.
    void Selecteer(bool aan);

    bool DoJobdataReady() override;
    void DoGetJobParams(QStringList& list) override;
    void DoSelectInstelling(int ISID, int SCID) override;
    int GetWebserviceCalltype() override;
    QString DoGetExtraJobInfo() override;
    void DoGetSelectionJobInfo(int& JobID, int& JobType) override;

private:
    // Unticks the rows of the old choice before switching to the new one.
    void KiesLeerlingen();
    // Applies FKeuze, not the state of the buttons, to the loaded rows.
    void PasFilterToe();

    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QRadioButton* FRBHuidig = nullptr;
    QRadioButton* FRBNieuw = nullptr;
    QRadioButton* FRBUitgeschreven = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    int FISID = -1;
    // Obtained at the first DoSelectInstelling and kept for later institutions; 0 or less means no
    // job yet.
    int FJobID = -1;
    // The choice the rows are filtered by; also sent as TYPE.
    int FKeuze = 0;
    // Bounds of the work year as yyyy-MM-dd text, read once at construction.
    QString FBeginWerkjaar;
    QString FEindWerkjaar;
};
