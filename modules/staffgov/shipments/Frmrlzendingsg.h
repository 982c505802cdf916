#pragma once
// The RL shipment of every institution of a school group in one run
// ("Zerozu|Nieuwe zending aanmaken|per scholengemeenschap"): one job 66
// gathers the RL documents of all institutions of the group (a document id
// and reference each; virtual institutions are left out), the user ticks
// rows across institutions, and the create step makes, per institution
// with ticked rows, its own shipment file with the checks, write, commit,
// mail, signing and prints of the shipment per institution. The results of
// all institutions are shown in one message.
//
//     "V&oorbereiden"  job 66 prepared per institution  (idle -> prepared)
//     "Aanma&ken"      per institution: ticks, lines,   (prepared -> done;
//                      read back, check, file, commit    rows stay until
//                                                        "&Leegmaken")
//     "&Leegmaken"     every prepared document cleaned, rows closed

#include "Frmrlzendingbasis.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QFormLayout;
class QLabel;
class QWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoMassMailer;

class TRLZendingPerSGForm : public TRLZendingBasisForm
{
    QUMO_FORM_CLASS(TRLZendingPerSGForm)
public:
    explicit TRLZendingPerSGForm(QWidget* parent = nullptr);
    // Owns: the shipment's server job, whose prepared documents are cleaned
    // with their not-written flags.
    ~TRLZendingPerSGForm() override;

    int SGID() const { return FSGID; }
    const QString& SGZerozuMap() const { return FZerozuMap; }
    // IS_ID=document id and IS_ID=reference per prepared institution.
    const QStringList& DocList() const { return FDocList; }
    const QStringList& RefList() const { return FRefList; }
    const QString& ResultMsg() const { return FResultMsg; }
    // The files written in the last create run, per institution.
    const QMap<int, QString>& WrittenFiles() const { return FWrittenFiles; }

    TQumoClientDataSet* CDSInstellingenInSG() const { return FCDSInstellingenInSG; }
    // The user's choice of a row ("Select"), kept apart from the job's tick
    // that the create run sets per institution.
    bool Selected(int jID) const { return FSelect.value(jID, false); }
    void SetSelected(int jID, bool value);

    // --- digital signing of the current row's RL
    QString PackageName(const QString& reportDefinition) override;
    TField* GetInstellingIDField() override;

    // "Instellingsnummer  <number> :\r\n..." of one institution's result.
    static QString SuccesParagraaf(const QString& instellingsNr, const QString& referentieNr, int waarschuwingen);
    static QString FoutParagraaf(const QString& instellingsNr, int waarschuwingen, int fouten);
    // The report name with its blanks as "_".
    static QString ExportBase(const QString& reportName);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    void showEvent(QShowEvent* event) override;

private:
    void BouwKeuze(QWidget* top, QFormLayout* form) override;
    void UpdateActions() override;
    void SGChange();
    void BepaalZerozuMap();
    void Prepare() override;
    void Create() override;
    bool CreateInstelling();
    void ReadBack(bool& geschreven);
    bool Analyse();
    void Write();
    void Mail();
    void MailLoop(TQumoMassMailer& mailer) override;
    void PrintLoop(TPrintMode mode, const QString& fileName);
    void OverzichtLoop(TPrintMode mode, const QString& fileName);
    bool MarkInstelling(int isID);
    void RestoreTicks();
    void Reset() override;
    void SelectAll(bool ticked) override;
    QString ListValue(const QStringList& list, int isID) const;
    QVariantList JobData(const QString& bestand) const;

    int FSGID = -1;
    int FFlags2 = 0;
    QStringList FDocList;
    QStringList FRefList;
    QHash<int, QString> FRefNrs;
    QSet<int> FWritten;
    QMap<int, QString> FWrittenFiles;
    QHash<int, bool> FSelect;
    bool FPrintCheck = false;
    QString FResultMsg;
    bool FMarking = false;

    TQumoClientDataSet* FCDSSG = nullptr;
    TQumoClientDataSet* FCDSInstellingenInSG = nullptr;
    TQumoClientDataSet* FCDSSelectZerozuMap = nullptr;

    TQumoLookupEdit* FLEScholengemeenschap = nullptr;
    QLabel* FLScholengemeenschap = nullptr;
};
