#pragma once
// Dated notes about a career line and about a pupil: the line's information
// items (type, date, comment, subject and teacher; "LL Steekkaart Loopbaan
// Info") and its memos
// ("LL Steekkaart Loopbaan Memo's"), both details of the career tab. The
// frames are also what the class-council deliberation shows: the items of a
// line, and one memo of one type with a pick of the institution's fixed
// texts ("Keuze").
//
// The types are the institution's own lists ("LBIT" for items, "LBMM" for
// memos) of the institution of the line shown. The pupil's own memos
// ("LL Steekkaart Memo") are the last screen here.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QTabWidget;
class TDMQumo;
class TField;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBgrid;

// The information items of the career line of a master source.
class TLoopbaanInfoFrame : public QFrame
{
public:
    // The owner screen holds the frame's datasets.
    TLoopbaanInfoFrame(TQumoDBForm* owner, QWidget* parent);
    ~TLoopbaanInfoFrame() override;

    // Makes the items the detail of the master's line and follows the
    // master's institution, pupil and class.
    void Initialize(TDataSource* master);
    // "Lesverdeling" (true) or "Vak-Leerkracht" (false).
    void SetUseLesverdeling(bool value);
    bool UseLesverdeling() const;
    void CDSLoopbaanInfoAfterOpen();
    void GetPrintParams(QStringList& params) const;
    QString RecordDescription() const;
    // "[code] first name name" of the teacher, the subject before it.
    QString LeraarVakOmschrijving() const;

    // Set by the deliberation screen when it shows the current year's line.
    bool FUseHuidigeLB = false;

    TQumoClientDataSet* CDSLoopbaanInfo() const { return FCDSLoopbaanInfo; }
    TDataSource* DSLoopbaanInfo() const { return FDSLoopbaanInfo; }
    TQumoClientDataSet* CDSSelectLeraar() const { return FCDSSelectLeraar; }

private:
    void RijVeranderd();

    TQumoDBForm* FOwner = nullptr;
    TQumoClientDataSet* FCDSLoopbaanInfo = nullptr;
    TDataSource* FDSLoopbaanInfo = nullptr;
    TInstellingParamClientDataset* FTypes = nullptr;
    TQumoClientDataSet* FCDSVakken = nullptr;
    TQumoClientDataSet* FCDSSelectLeraar = nullptr;
    TDataSourceWatch FInstelling;
    TDataSource* FMaster = nullptr;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;
    TField* FKLID = nullptr;
    QTabWidget* FPages = nullptr;
    QLabel* FLLeraarVak = nullptr;
};

class TLoopbaanInfoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLoopbaanInfoForm)
public:
    explicit TLoopbaanInfoForm(QWidget* parent = nullptr);
    ~TLoopbaanInfoForm() override;
    TLoopbaanInfoFrame* Frame() const { return FFrame; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TLoopbaanInfoFrame* FFrame = nullptr;
    TField* FISFlags = nullptr;
};

// One memo of one type of the career line of a master source.
class TLBMemoFrame : public QFrame
{
public:
    TLBMemoFrame(TQumoDBForm* owner, QWidget* parent);
    ~TLBMemoFrame() override;

    void Initialize(int tekstType, TDataSource* master, TDMQumo* dataModule, const QString& omschrijving,
                    const QString& memoType);
    // "Keuze": a fixed text appended to the memo, which is then saved.
    void Keuze();

    // The date of a new memo; the work date when unset.
    std::function<void(QDate& datum)> OnGetdatum;
    // The fixed-text picker (institution, text type); empty when cancelled.
    std::function<QString(int isID, const QString& type)> KiesTekst;

    TQumoClientDataSet* CDSMemo() const { return FCDSMemo; }

private:
    TQumoDBForm* FOwner = nullptr;
    TQumoClientDataSet* FCDSMemo = nullptr;
    TDataSource* FDSMemo = nullptr;
    TInstellingParamClientDataset* FTypes = nullptr;
    TDMQumo* FDM = nullptr;
    TField* FISID = nullptr;
    int FTekstType = 0;
    QString FOmschrijving;
    QString FMemoType;
};

class TLoopbaanMemoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLoopbaanMemoForm)
public:
    explicit TLoopbaanMemoForm(QWidget* parent = nullptr);
    ~TLoopbaanMemoForm() override;
    TQumoClientDataSet* CDSMemos() const { return FCDSMemos; }
    QString RecordDescriptionText(TDataSet& dataSet) const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FCDSMemos = nullptr;
    TDataSource* FDSMemos = nullptr;
    TInstellingParamClientDataset* FTypes = nullptr;
    TDataSourceWatch FInstelling;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;
    TField* FLLID = nullptr;
};

class TSearchLoopbaanInfoForm : public TLoopbaanInfoForm
{
    QUMO_FORM_CLASS(TSearchLoopbaanInfoForm)
public:
    explicit TSearchLoopbaanInfoForm(QWidget* parent = nullptr);
};

class TSearchLoopbaanMemoForm : public TLoopbaanMemoForm
{
    QUMO_FORM_CLASS(TSearchLoopbaanMemoForm)
public:
    explicit TSearchLoopbaanMemoForm(QWidget* parent = nullptr);
};

// The memos of a pupil ("LL Steekkaart Memo"), detail "Memo" of the pupil
// lists. The memo types "VRSBSTRUC" and "VRSBLEES" belong to other screens
// and are never shown here.
class TLeerlingMemoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingMemoForm)
public:
    explicit TLeerlingMemoForm(QWidget* parent = nullptr);
    ~TLeerlingMemoForm() override;
    TQumoClientDataSet* CDSMemo() const { return FCDSMemo; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FCDSMemo = nullptr;
    TDataSource* FDSMemo = nullptr;
    class TQumoParamClientDataset* FTypes = nullptr;
};
